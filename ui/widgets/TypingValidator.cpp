#include "TypingValidator.h"

#include <QList>
#include <QStringView>

namespace {

qsizetype CharacterCount(QStringView text)
{
    return text.toUcs4().size();
}

} // namespace

QValidator::State TypingValidator::validate(QString& input, int& position) const
{
    if (input == current_) {
        return Acceptable;
    }
    if (restoring_) {
        current_ = input;
        return Acceptable;
    }
    QList<uint> characters = input.toUcs4();
    auto cursor = CharacterCount(QStringView(input).left(position));
    for (uint& character : characters) {
        character = QChar::toUpper(character);
    }

    const auto textOf = [&characters](qsizetype count) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), count);
    };
    const auto length = characters.size();
    const auto previousLength = CharacterCount(current_);
    if (length > limit_ && length >= previousLength) {
        if (previousLength > limit_) {
            // Already past the limit (a long composed value): only shortening is allowed.
            return Invalid;
        }
        // What was just inserted ends at the cursor: drop its tail beyond the limit.
        const auto excess = length - limit_;
        if (cursor < excess) {
            return Invalid;
        }
        characters.remove(cursor - excess, excess);
        cursor -= excess;
        if (textOf(characters.size()) == current_) {
            // Nothing of the insertion fitted: refuse it, so that no change is reported.
            return Invalid;
        }
    }

    input = textOf(characters.size());
    position = static_cast<int>(textOf(cursor).size());
    current_ = input;
    return Acceptable;
}
