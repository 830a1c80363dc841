#include "lookups.h"

#include <cstddef>

namespace colourcode {

namespace {

// The lowest matching index wins, so gold reads as tolerance 2 and yellow as digit 4 although
// both are the same colour; an unknown entry reads as index 0.
template <typename Table, typename Value> int LowestIndexOf(const Table& table, const Value& value)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (table[index] == value) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

} // namespace

int ColourToDigit(Colour colour)
{
    return LowestIndexOf(DigitColours, colour);
}

int ColourToTolerance(Colour colour)
{
    return LowestIndexOf(ToleranceColours, colour);
}

Colour MultiplierColour(std::string_view suffix)
{
    return DigitColours.at(static_cast<std::size_t>(LowestIndexOf(MultiplierSuffixes, suffix)));
}

} // namespace colourcode
