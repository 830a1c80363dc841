// The cost of one call of each colour-code rule the window runs on a user action, over a table
// of typical and awkward inputs.

#include "colourcode.h"
#include "plaincontrols.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace colourcode;

using Bands = std::array<Colour, 4>;

// The rules wired to the controls as the window wires them, set to a band count.
class WiredResistor {
public:
    explicit WiredResistor(int bandCount)
    {
        controls.changed = [this] { resistor.EditValueChange(); };
        resistor.FormActivate();
        resistor.TypeChoice(true, bandCount == 5 ? 1 : 0);
        // The controls are reached through the library, which the compiler cannot see into;
        // escaping them keeps it from assuming they stay as they are.
        auto* escaped = &controls;
        benchmark::DoNotOptimize(escaped);
    }

    PlainControls controls;
    Resistor resistor{controls};
};

void BM_UpdateValueText(benchmark::State& state, int bandCount, Bands bands)
{
    WiredResistor wired(bandCount);
    wired.controls.state.bands = bands;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop counts itself
        wired.resistor.UpdateValueText();
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(BM_UpdateValueText, FourBands_47K, 4, Bands{Yellow, Violet, Orange, Red});
BENCHMARK_CAPTURE(BM_UpdateValueText, FourBands_10, 4, Bands{Brown, Black, Black, Red});
BENCHMARK_CAPTURE(BM_UpdateValueText, FiveBands_999LOADS, 5, Bands{White, White, White, White});

// The text is set as the user left it; the real field would cut a long paste to the typing
// limit first, so the long text bounds the cost from above.
void BM_EditValueChange(benchmark::State& state, int bandCount, const std::string& typed)
{
    WiredResistor wired(bandCount);
    wired.controls.state.text = typed;
    wired.controls.state.modified = true;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop counts itself
        wired.resistor.EditValueChange();
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(BM_EditValueChange, FourBands_TooShort, 4, std::string("4"));
BENCHMARK_CAPTURE(BM_EditValueChange, FourBands_47K, 4, std::string("47K"));
BENCHMARK_CAPTURE(BM_EditValueChange, FiveBands_470K, 5, std::string("470K"));
BENCHMARK_CAPTURE(BM_EditValueChange, FourBands_AccentAndDigits, 4,
                  std::string("\xC3\xA9"
                              "7K"));
BENCHMARK_CAPTURE(BM_EditValueChange, FiveBands_Emoji, 5,
                  std::string("47\xF0\x9F\x98\x80"
                              "0K"));
BENCHMARK_CAPTURE(BM_EditValueChange, FourBands_PastedLongText, 4, "47K" + std::string(500, 'x'));

void BM_DigitChoice(benchmark::State& state, int bandCount, Band band, int chosenDigit)
{
    WiredResistor wired(bandCount);
    int digit = chosenDigit;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop counts itself
        // Read afresh every time, so the choice is not folded into a constant.
        benchmark::DoNotOptimize(digit);
        wired.resistor.DigitChoice(band, digit);
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(BM_DigitChoice, Accepted_FourBands_Band2, 4, Band::Band2, 7);
BENCHMARK_CAPTURE(BM_DigitChoice, Accepted_FiveBands_Multiplier, 5, Band::Band4, 3);
BENCHMARK_CAPTURE(BM_DigitChoice, Refused_MultiplierAbove6, 4, Band::Band3, 9);
BENCHMARK_CAPTURE(BM_DigitChoice, Refused_FirstBandZero, 5, Band::Band1, 0);
BENCHMARK_CAPTURE(BM_DigitChoice, Ignored_OutOfRange, 4, Band::Band2, 10);

} // namespace
