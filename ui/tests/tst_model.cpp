#include "FormsFixture.h"
#include "ModalScript.h"
#include "expected.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>

// A model-based test: a seeded random sequence of user actions goes to the real main window,
// through its real widgets and modal dialogs, and to a small reference model of the window,
// which asks the rules' own oracle (expected.h) what the bands and the text should be; after
// every action the two must agree.

using colourcode::Colour;

namespace {

constexpr quint32 DefaultSeed = 20240611;
constexpr int DefaultSteps = 5000;
// Shrinking replays the sequence many times; past this budget the shortest sequence found so
// far is reported.
constexpr int ShrinkBudgetMilliseconds = 60000;

// ---------------------------------------------------------------------------------------------
// What the windows show of the rules.

using expected::FiveBands;
using expected::FourBands;

const QStringList ColourItems = {QStringLiteral("0 Black"),  QStringLiteral("1 Brown"),
                                 QStringLiteral("2 Red"),    QStringLiteral("3 Orange"),
                                 QStringLiteral("4 Yellow"), QStringLiteral("5 Green"),
                                 QStringLiteral("6 Blue"),   QStringLiteral("7 Violet"),
                                 QStringLiteral("8 Grey"),   QStringLiteral("9 White")};
const QStringList ToleranceItems = {QStringLiteral("1% Brown"), QStringLiteral("2% Red"),
                                    QStringLiteral("5% Gold"), QStringLiteral("10% Silver")};
const QStringList TypeItems = {QStringLiteral("4 Band"), QStringLiteral("5 Band")};

const QString ColourTitle = QStringLiteral("Colour Selector");
const QString ToleranceTitle = QStringLiteral("Tolerance Selector");
const QString SetupTitle = QStringLiteral("Setup Resistor Type");
const QString AboutTitle = QStringLiteral("About");
const QString AboutIgnoredEscape = QStringLiteral("About stays open on Esc");
const QString MultiplierWarning =
    QStringLiteral("Warning: Multiplier band cannot have a value greater than 6");
const QString FirstBandWarning = QStringLiteral("Warning: First band cannot have a value of 0");

constexpr std::array<const char*, 4> BandNames = {"Band1", "Band2", "Band3", "Band4"};
constexpr int Band4 = 3;

// A character the user can type and how the field must show it.
struct Keystroke {
    char32_t typed;
    char32_t shown;
};

// Besides the letters of the value text in both cases: letters whose capital lies outside
// Latin-1 or is plain ASCII, look-alikes of K and M that must not read as them, a digit of
// another script, which reads as 0, and characters beyond the BMP that count once.
constexpr std::array<Keystroke, 30> NonDigitKeystrokes = {{
    {U'k', U'K'},
    {U'm', U'M'},
    {U'K', U'K'},
    {U'M', U'M'},
    {U'l', U'L'},
    {U'o', U'O'},
    {U'a', U'A'},
    {U'd', U'D'},
    {U's', U'S'},
    {U'L', U'L'},
    {U'O', U'O'},
    {U'A', U'A'},
    {U'D', U'D'},
    {U'S', U'S'},
    {U'x', U'X'},
    {U'Q', U'Q'},
    {U'.', U'.'},
    {U' ', U' '},
    {U'\u00E9', U'\u00C9'},         // e acute
    {U'\u00FF', U'\u0178'},         // y diaeresis, capital beyond Latin-1
    {U'\u017F', U'S'},              // long s, capital S
    {U'\u00B5', U'\u039C'},         // micro sign, capital Greek mu: not M
    {U'\u212A', U'\u212A'},         // Kelvin sign: not K
    {U'\u0436', U'\u0416'},         // Cyrillic zhe
    {U'\u03C9', U'\u03A9'},         // Greek omega
    {U'\u0969', U'\u0969'},         // Devanagari three
    {U'\u00B2', U'\u00B2'},         // superscript two
    {U'\U0001F600', U'\U0001F600'}, // emoji
    {U'\U0001D458', U'\U0001D458'}, // mathematical italic k, which has no capital
    {U'\U0001F4A1', U'\U0001F4A1'}, // emoji
}};

// Characters that never show on one line, as a paste may bring them: the field drops them.
constexpr std::array<char32_t, 8> UnshownCharacters = {
    U'\t', U'\n', U'\r', U'\u200B', U'\u202E', U'\u2028', U'\uFE0F', U'\U000E0041'};

char32_t ShownAs(char32_t typed)
{
    for (const Keystroke& keystroke : NonDigitKeystrokes) {
        if (keystroke.typed == typed) {
            return keystroke.shown;
        }
    }
    return typed;
}

QString ToQString(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(std::u32string_view text)
{
    return ToQString(text).toStdString();
}

std::u32string FromUtf8(const std::string& text)
{
    const QList<uint> characters = QString::fromStdString(text).toUcs4();
    return {characters.cbegin(), characters.cend()};
}

// ASCII as it is and everything else as a code point, so a report reads the same anywhere.
QString Quoted(std::u32string_view text)
{
    QString quoted = QStringLiteral("\"");
    for (const char32_t character : text) {
        if (character >= 0x20 && character < 0x7F) {
            quoted += QChar(static_cast<char16_t>(character));
        } else {
            quoted += QStringLiteral("\\u{%1}").arg(static_cast<uint>(character), 4, 16,
                                                    QLatin1Char('0'));
        }
    }
    return quoted + QLatin1Char('"');
}

QString Quoted(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return Quoted(std::u32string(characters.cbegin(), characters.cend()));
}

QString ColourName(Colour colour)
{
    static const std::array<const char*, expected::DigitCount> DigitNames = {
        "black", "brown", "red", "orange", "yellow", "green", "blue", "violet", "grey", "white"};
    if (const std::optional<int> digit = expected::DigitOf(colour)) {
        return QString::fromLatin1(DigitNames.at(static_cast<std::size_t>(*digit)));
    }
    if (colour == colourcode::Silver) {
        return QStringLiteral("silver");
    }
    return QStringLiteral("0x%1").arg(colour, 6, 16, QLatin1Char('0'));
}

QString DialogShown(const QString& title, const QString& selected)
{
    return QStringLiteral("%1 [%2]").arg(title, selected);
}

// ---------------------------------------------------------------------------------------------
// The actions.

enum class ActionKind {
    Type,
    Paste,
    Backspace,
    Home,
    End,
    SelectToStart,
    SelectToEnd,
    PressBand,
    PressTolerance,
    Setup,
    About
};

enum class Closing { OkButton, EnterKey, CancelButton, EscapeKey, TitleBar };

struct Action {
    ActionKind kind = ActionKind::Type;
    // The character typed, or the clipboard's text for a paste.
    std::u32string text;
    // The band at whose place a press lands; the body lies there when Band4 is hidden.
    int band = 0;
    Qt::MouseButton button = Qt::LeftButton;
    // The item picked in whichever selection dialog opens.
    int item = 0;
    Closing closing = Closing::OkButton;
    // How a warning, if the choice raises one, is dismissed.
    Closing warningClosing = Closing::OkButton;
};

bool Accepts(Closing closing)
{
    return closing == Closing::OkButton || closing == Closing::EnterKey;
}

QString ClosingName(Closing closing)
{
    switch (closing) {
    case Closing::OkButton:
        return QStringLiteral("OK button");
    case Closing::EnterKey:
        return QStringLiteral("Enter");
    case Closing::CancelButton:
        return QStringLiteral("Cancel button");
    case Closing::EscapeKey:
        return QStringLiteral("Esc");
    case Closing::TitleBar:
        break;
    }
    return QStringLiteral("title bar close");
}

QString ButtonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton:
        return QStringLiteral("right");
    case Qt::MiddleButton:
        return QStringLiteral("middle");
    default:
        break;
    }
    return QStringLiteral("left");
}

QString Describe(const Action& action)
{
    switch (action.kind) {
    case ActionKind::Type:
        return QStringLiteral("type %1").arg(Quoted(action.text));
    case ActionKind::Paste:
        return QStringLiteral("paste %1 (%2 characters)")
            .arg(Quoted(action.text))
            .arg(action.text.size());
    case ActionKind::Backspace:
        return QStringLiteral("Backspace");
    case ActionKind::Home:
        return QStringLiteral("Home");
    case ActionKind::End:
        return QStringLiteral("End");
    case ActionKind::SelectToStart:
        return QStringLiteral("Shift+Home");
    case ActionKind::SelectToEnd:
        return QStringLiteral("Shift+End");
    case ActionKind::PressBand:
        return QStringLiteral("%1 press at %2: pick %3, %4; a warning: %5")
            .arg(ButtonName(action.button), QString::fromLatin1(BandNames.at(action.band)),
                 Quoted(ColourItems.at(action.item)), ClosingName(action.closing),
                 ClosingName(action.warningClosing));
    case ActionKind::PressTolerance:
        return QStringLiteral("%1 press at ToleranceBand: pick %2, %3")
            .arg(ButtonName(action.button), Quoted(ToleranceItems.at(action.item)),
                 ClosingName(action.closing));
    case ActionKind::Setup:
        return QStringLiteral("Setup: pick %1, %2")
            .arg(Quoted(TypeItems.at(action.item)), ClosingName(action.closing));
    case ActionKind::About:
        break;
    }
    return QStringLiteral("About: %1").arg(ClosingName(action.closing));
}

// Draws actions from a seed. No action depends on the window's state, so any subsequence of a
// sequence is a valid sequence too, which is what shrinking needs.
class ActionSource {
public:
    explicit ActionSource(quint32 seed)
        : random_(seed)
    {
    }

    Action next()
    {
        Action action;
        action.kind = kind();
        switch (action.kind) {
        case ActionKind::Type:
            action.text = std::u32string(1, character());
            break;
        case ActionKind::Paste:
            action.text = clipboardText();
            break;
        case ActionKind::PressBand:
            action.band = below(static_cast<int>(BandNames.size()));
            action.button = button();
            action.item = below(static_cast<int>(ColourItems.size()));
            action.closing = dialogClosing();
            action.warningClosing = closingWithoutCancel();
            break;
        case ActionKind::PressTolerance:
            action.button = button();
            action.item = below(static_cast<int>(ToleranceItems.size()));
            action.closing = dialogClosing();
            break;
        case ActionKind::Setup:
            action.item = below(static_cast<int>(TypeItems.size()));
            action.closing = dialogClosing();
            break;
        case ActionKind::About:
            action.closing = closingWithoutCancel();
            break;
        case ActionKind::Backspace:
        case ActionKind::Home:
        case ActionKind::End:
        case ActionKind::SelectToStart:
        case ActionKind::SelectToEnd:
            break;
        }
        return action;
    }

private:
    int below(int bound) { return random_.bounded(bound); }

    ActionKind kind()
    {
        struct Weighted {
            ActionKind kind;
            int weight;
        };
        // Backspace is common enough that the text often drops below the limit again.
        static constexpr std::array<Weighted, 11> Weights = {{{ActionKind::Type, 36},
                                                              {ActionKind::Paste, 8},
                                                              {ActionKind::Backspace, 14},
                                                              {ActionKind::Home, 3},
                                                              {ActionKind::End, 3},
                                                              {ActionKind::SelectToStart, 3},
                                                              {ActionKind::SelectToEnd, 2},
                                                              {ActionKind::PressBand, 22},
                                                              {ActionKind::PressTolerance, 6},
                                                              {ActionKind::Setup, 7},
                                                              {ActionKind::About, 1}}};
        int total = 0;
        for (const Weighted& entry : Weights) {
            total += entry.weight;
        }
        int drawn = below(total);
        for (const Weighted& entry : Weights) {
            if (drawn < entry.weight) {
                return entry.kind;
            }
            drawn -= entry.weight;
        }
        return ActionKind::Type;
    }

    char32_t character()
    {
        // Digits half the time, so that typed values often make sense.
        if (below(2) == 0) {
            return U'0' + static_cast<char32_t>(below(10));
        }
        return NonDigitKeystrokes.at(static_cast<std::size_t>(below(NonDigitKeystrokes.size())))
            .typed;
    }

    std::u32string clipboardText()
    {
        const int lengthClass = below(10);
        const int length = lengthClass < 7   ? below(7)
                           : lengthClass < 9 ? 7 + below(9)
                                             : 16 + below(25);
        std::u32string text;
        for (int i = 0; i < length; ++i) {
            // Now and then a tab, a line feed or an invisible character, as copied from elsewhere.
            text += below(8) == 0 ? UnshownCharacters.at(static_cast<std::size_t>(
                                        below(static_cast<int>(UnshownCharacters.size()))))
                                  : character();
        }
        return text;
    }

    Qt::MouseButton button()
    {
        static constexpr std::array<Qt::MouseButton, 3> Buttons = {Qt::LeftButton, Qt::RightButton,
                                                                   Qt::MiddleButton};
        return Buttons.at(static_cast<std::size_t>(below(Buttons.size())));
    }

    // Accepted a little more often than not.
    Closing dialogClosing()
    {
        static constexpr std::array<Closing, 7> Closings = {
            Closing::OkButton,     Closing::OkButton,  Closing::EnterKey, Closing::EnterKey,
            Closing::CancelButton, Closing::EscapeKey, Closing::TitleBar};
        return Closings.at(static_cast<std::size_t>(below(Closings.size())));
    }

    // For the windows without a Cancel button: the About box and the warnings.
    Closing closingWithoutCancel()
    {
        static constexpr std::array<Closing, 4> Closings = {Closing::OkButton, Closing::EnterKey,
                                                            Closing::EscapeKey, Closing::TitleBar};
        return Closings.at(static_cast<std::size_t>(below(Closings.size())));
    }

    QRandomGenerator random_;
};

QList<Action> GenerateActions(quint32 seed, int count)
{
    ActionSource source(seed);
    QList<Action> actions;
    actions.reserve(count);
    for (int i = 0; i < count; ++i) {
        actions.append(source.next());
    }
    return actions;
}

// ---------------------------------------------------------------------------------------------
// What both sides show after an action.

struct Snapshot {
    std::array<Colour, 4> bands{};
    Colour toleranceBand = 0;
    bool band4Visible = false;
    QString text;
    // In UTF-16 units, as the field counts: a cursor inside an emoji would show.
    int cursor = 0;
    // -1 when nothing is selected.
    int selectionStart = -1;
    int selectionLength = 0;
    int typingLimit = 0;
    QString toleranceFigure;
    // What each modal window that the action opened showed, in order.
    QStringList modals;
};

QStringList Differences(const Snapshot& expected, const Snapshot& actual)
{
    QStringList differences;
    const auto compare = [&differences](const QString& what, const QString& wanted,
                                        const QString& shown) {
        if (wanted != shown) {
            differences.append(QStringLiteral("%1: model %2, window %3").arg(what, wanted, shown));
        }
    };
    for (std::size_t band = 0; band < expected.bands.size(); ++band) {
        compare(QString::fromLatin1(BandNames.at(band)), ColourName(expected.bands.at(band)),
                ColourName(actual.bands.at(band)));
    }
    compare(QStringLiteral("ToleranceBand"), ColourName(expected.toleranceBand),
            ColourName(actual.toleranceBand));
    const auto shown = [](bool visible) {
        return visible ? QStringLiteral("shown") : QStringLiteral("hidden");
    };
    compare(QStringLiteral("Band4"), shown(expected.band4Visible), shown(actual.band4Visible));
    compare(QStringLiteral("value text"), Quoted(expected.text), Quoted(actual.text));
    compare(QStringLiteral("cursor"), QString::number(expected.cursor),
            QString::number(actual.cursor));
    compare(QStringLiteral("selection start"), QString::number(expected.selectionStart),
            QString::number(actual.selectionStart));
    compare(QStringLiteral("selection length"), QString::number(expected.selectionLength),
            QString::number(actual.selectionLength));
    compare(QStringLiteral("typing limit"), QString::number(expected.typingLimit),
            QString::number(actual.typingLimit));
    compare(QStringLiteral("tolerance figure"), expected.toleranceFigure, actual.toleranceFigure);
    compare(QStringLiteral("modal windows"), expected.modals.join(QStringLiteral(" | ")),
            actual.modals.join(QStringLiteral(" | ")));
    return differences;
}

// ---------------------------------------------------------------------------------------------
// The reference model.

// Situations a run should reach at least once to count as a thorough one.
enum class Event {
    CapitalisedLetter,
    SelectionReplaced,
    PasteCut,
    TypingRefusedAtLimit,
    LongTextRefusedGrowth,
    LongTextShortened,
    UnshownDropped,
    PressOnHiddenBand4,
    PressOnBand4,
    DigitAccepted,
    MultiplierWarning,
    FirstBandWarning,
    ColourCancelled,
    ToleranceAccepted,
    ToleranceCancelled,
    SetupAccepted,
    SetupCancelled,
    AboutShown,
    Count
};
constexpr auto EventCount = static_cast<std::size_t>(Event::Count);
constexpr std::array<const char*, EventCount> EventNames = {"capitalised letter",
                                                            "selection replaced",
                                                            "paste cut at the limit",
                                                            "typing refused at the limit",
                                                            "long text kept from growing",
                                                            "long text shortened",
                                                            "unshown characters dropped",
                                                            "press on the hidden Band4",
                                                            "press on Band4",
                                                            "digit accepted",
                                                            "multiplier warning",
                                                            "first band warning",
                                                            "colour cancelled",
                                                            "tolerance accepted",
                                                            "tolerance cancelled",
                                                            "setup accepted",
                                                            "setup cancelled",
                                                            "About shown"};
using Coverage = std::array<int, EventCount>;

class ResistorModel {
public:
    // The window as the program starts: red digits, gold tolerance, four bands, and the value
    // selected, so that typing replaces it.
    ResistorModel()
    {
        composeText();
        anchor_ = 0;
    }

    void apply(const Action& action)
    {
        modals_.clear();
        switch (action.kind) {
        case ActionKind::Type:
        case ActionKind::Paste:
            insert(action.text);
            return;
        case ActionKind::Backspace:
            backspace();
            return;
        case ActionKind::Home:
            moveCursor(0);
            return;
        case ActionKind::End:
            moveCursor(text_.size());
            return;
        case ActionKind::SelectToStart:
            cursor_ = 0;
            return;
        case ActionKind::SelectToEnd:
            cursor_ = text_.size();
            return;
        case ActionKind::PressBand:
            pressBand(action);
            return;
        case ActionKind::PressTolerance:
            pressTolerance(action);
            return;
        case ActionKind::Setup:
            setup(action);
            return;
        case ActionKind::About:
            about(action);
            return;
        }
    }

    [[nodiscard]] Snapshot snapshot() const
    {
        Snapshot snapshot;
        snapshot.bands = bands_;
        snapshot.toleranceBand = toleranceBand_;
        snapshot.band4Visible = bandCount_ == FiveBands;
        snapshot.text = ToQString(text_);
        snapshot.cursor = utf16Length(cursor_);
        if (selectionLength() > 0) {
            snapshot.selectionStart = utf16Length(selectionStart());
            snapshot.selectionLength = utf16Length(selectionEnd()) - snapshot.selectionStart;
        }
        snapshot.typingLimit = typingLimit_;
        const std::string_view figure = expected::ToleranceCaption(toleranceBand_);
        snapshot.toleranceFigure =
            QString::fromLatin1(figure.data(), static_cast<qsizetype>(figure.size()));
        snapshot.modals = modals_;
        return snapshot;
    }

    [[nodiscard]] const Coverage& coverage() const { return coverage_; }

private:
    void note(Event event) { ++coverage_.at(static_cast<std::size_t>(event)); }

    [[nodiscard]] std::size_t limit() const { return static_cast<std::size_t>(typingLimit_); }

    [[nodiscard]] int utf16Length(std::size_t characters) const
    {
        return static_cast<int>(ToQString(text_.substr(0, characters)).size());
    }

    // The selection runs from the anchor to the cursor, either way round.
    [[nodiscard]] std::size_t selectionStart() const { return std::min(anchor_, cursor_); }
    [[nodiscard]] std::size_t selectionEnd() const { return std::max(anchor_, cursor_); }
    [[nodiscard]] std::size_t selectionLength() const { return selectionEnd() - selectionStart(); }

    void moveCursor(std::size_t position) { cursor_ = anchor_ = position; }

    // Typing and pasting both replace the selection, if any, or insert at the cursor.
    void insert(const std::u32string& typed)
    {
        const std::size_t selected = selectionLength();
        if (typed.empty() && selected == 0) {
            return;
        }
        std::u32string shown;
        for (const char32_t character : typed) {
            if (std::find(UnshownCharacters.begin(), UnshownCharacters.end(), character) ==
                UnshownCharacters.end()) {
                shown += character;
            }
        }
        if (shown.size() < typed.size()) {
            note(Event::UnshownDropped);
        }
        if (shown.empty() && selected == 0) {
            return;
        }
        // Whatever stays of the text counts against the limit, even of a composed text past it,
        // which may therefore only shrink.
        const std::size_t remaining = text_.size() - selected;
        const std::size_t room = limit() > remaining ? limit() - remaining : 0;
        if (!shown.empty() && room == 0) {
            note(text_.size() > limit() ? Event::LongTextRefusedGrowth
                                        : Event::TypingRefusedAtLimit);
            return;
        }
        if (text_.size() > limit()) {
            note(Event::LongTextShortened);
        }
        const std::u32string kept = shown.substr(0, room);
        if (kept.size() < shown.size()) {
            note(Event::PasteCut);
        }
        replaceSelection(kept);
    }

    void replaceSelection(std::u32string kept)
    {
        for (char32_t& character : kept) {
            if (ShownAs(character) != character) {
                note(Event::CapitalisedLetter);
            }
            character = ShownAs(character);
        }
        if (selectionLength() > 0) {
            note(Event::SelectionReplaced);
        }
        // Even a character typed over the same character replaces the selection.
        const std::size_t start = selectionStart();
        text_.replace(start, selectionLength(), kept);
        moveCursor(start + kept.size());
        paintBandsFromText();
    }

    void backspace()
    {
        if (selectionLength() == 0 && cursor_ == 0) {
            return;
        }
        if (text_.size() > limit()) {
            note(Event::LongTextShortened);
        }
        // The selection goes, or else the character before the cursor.
        const bool selected = selectionLength() > 0;
        const std::size_t start = selected ? selectionStart() : cursor_ - 1;
        const std::size_t end = selected ? selectionEnd() : cursor_;
        text_.erase(start, end - start);
        moveCursor(start);
        paintBandsFromText();
    }

    // The bands follow every edit of the user's, never a text the program wrote.
    void paintBandsFromText()
    {
        bands_ = expected::BandsAfterTyping(bands_, bandCount_, ToUtf8(text_));
    }

    void composeText()
    {
        text_ = FromUtf8(expected::ValueText(bands_, bandCount_));
        // Writing the whole text puts the cursor after it and selects nothing.
        moveCursor(text_.size());
    }

    void pressBand(const Action& action)
    {
        if (action.band == Band4 && bandCount_ == FourBands) {
            note(Event::PressOnHiddenBand4);
            return;
        }
        if (action.band == Band4) {
            note(Event::PressOnBand4);
        }
        Colour& band = bands_.at(static_cast<std::size_t>(action.band));
        modals_.append(DialogShown(ColourTitle, ColourItems.at(expected::DigitOf(band).value())));
        if (!Accepts(action.closing)) {
            note(Event::ColourCancelled);
            return;
        }
        const auto warning =
            expected::Refusal(static_cast<colourcode::Band>(action.band), action.item, bandCount_);
        if (warning == colourcode::Warning::MultiplierTooHigh) {
            note(Event::MultiplierWarning);
            modals_.append(MultiplierWarning);
            return;
        }
        if (warning == colourcode::Warning::FirstBandZero) {
            note(Event::FirstBandWarning);
            modals_.append(FirstBandWarning);
            return;
        }
        note(Event::DigitAccepted);
        band = expected::DigitColour(action.item);
        composeText();
    }

    void pressTolerance(const Action& action)
    {
        modals_.append(DialogShown(
            ToleranceTitle, ToleranceItems.at(expected::ToleranceOf(toleranceBand_).value())));
        if (!Accepts(action.closing)) {
            note(Event::ToleranceCancelled);
            return;
        }
        note(Event::ToleranceAccepted);
        toleranceBand_ = expected::ToleranceColour(action.item);
    }

    // A push button takes the focus when clicked, and the value field gives up its selection
    // when it loses the focus to another control.
    void clickPushButton() { moveCursor(cursor_); }

    // Cancelled or not, the layout is applied again and the text written anew.
    void setup(const Action& action)
    {
        clickPushButton();
        modals_.append(DialogShown(SetupTitle, TypeItems.at(bandCount_ - FourBands)));
        if (Accepts(action.closing)) {
            note(Event::SetupAccepted);
            bandCount_ = FourBands + action.item;
        } else {
            note(Event::SetupCancelled);
        }
        typingLimit_ = bandCount_;
        composeText();
    }

    void about(const Action& action)
    {
        clickPushButton();
        note(Event::AboutShown);
        modals_.append(AboutTitle);
        if (action.closing == Closing::EscapeKey) {
            modals_.append(AboutIgnoredEscape);
        }
    }

    std::array<Colour, 4> bands_ = {colourcode::Red, colourcode::Red, colourcode::Red,
                                    colourcode::Red};
    Colour toleranceBand_ = colourcode::Gold;
    int bandCount_ = FourBands;
    int typingLimit_ = FourBands;
    std::u32string text_;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    QStringList modals_;
    Coverage coverage_{};
};

// ---------------------------------------------------------------------------------------------
// The real window, driven as the user would.

QWidget* FocusTarget(QWidget& window)
{
    QWidget* focus = window.focusWidget();
    return focus != nullptr ? focus : &window;
}

QString SelectedCaption(QWidget& dialog)
{
    for (auto* item : dialog.findChildren<QRadioButton*>()) {
        if (item->isChecked()) {
            return item->text();
        }
    }
    return QStringLiteral("nothing selected");
}

// Clicks the button, or notes that the window lacks it.
void ClickButton(const QWidget& window, QAbstractButton* button, const char* caption,
                 QStringList& modals)
{
    if (button == nullptr) {
        modals.append(QStringLiteral("%1 has no %2 button").arg(window.windowTitle(), caption));
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

QAbstractButton* OkButtonOf(const QWidget& window)
{
    if (const auto* box = qobject_cast<const QMessageBox*>(&window)) {
        return box->button(QMessageBox::Ok);
    }
    // The selection dialogs and the About box name their buttons differently.
    if (auto* ok = window.findChild<QAbstractButton*>(QStringLiteral("OKBtn"))) {
        return ok;
    }
    return window.findChild<QAbstractButton*>(QStringLiteral("OKButton"));
}

void CloseWindow(QWidget& window, Closing closing, QStringList& modals)
{
    switch (closing) {
    case Closing::OkButton:
        ClickButton(window, OkButtonOf(window), "OK", modals);
        return;
    case Closing::EnterKey:
        QTest::keyClick(FocusTarget(window), Qt::Key_Return);
        return;
    case Closing::CancelButton:
        ClickButton(window, window.findChild<QAbstractButton*>(QStringLiteral("CancelBtn")),
                    "Cancel", modals);
        return;
    case Closing::EscapeKey:
        QTest::keyClick(FocusTarget(window), Qt::Key_Escape);
        return;
    case Closing::TitleBar:
        window.close();
        return;
    }
}

void CloseAbout(QWidget& about, Closing closing, QStringList& modals)
{
    modals.append(about.windowTitle());
    CloseWindow(about, closing, modals);
    if (closing == Closing::EscapeKey && about.isVisible()) {
        modals.append(AboutIgnoredEscape);
        ClickButton(about, OkButtonOf(about), "OK", modals);
    }
}

const QStringList* ItemsOf(const QWidget& dialog)
{
    if (dialog.objectName() == QLatin1String("ColourSelector")) {
        return &ColourItems;
    }
    if (dialog.objectName() == QLatin1String("ToleranceSelector")) {
        return &ToleranceItems;
    }
    if (dialog.objectName() == QLatin1String("SetupBox")) {
        return &TypeItems;
    }
    return nullptr;
}

void ChooseInDialog(QWidget& dialog, const Action& action, QStringList& modals)
{
    const QStringList* items = ItemsOf(dialog);
    if (items == nullptr) {
        // Left open: the script closes it.
        modals.append(QStringLiteral("unknown window %1").arg(dialog.windowTitle()));
        return;
    }
    modals.append(DialogShown(dialog.windowTitle(), SelectedCaption(dialog)));
    // Should the wrong dialog open, an item drawn for another one still picks one of its own.
    const QString& caption = items->at(action.item % items->size());
    QRadioButton* item = Item(dialog, caption);
    if (item == nullptr) {
        modals.append(QStringLiteral("no item %1").arg(caption));
        return;
    }
    QTest::mouseClick(item, Qt::LeftButton);
    CloseWindow(dialog, action.closing, modals);
}

class WindowDriver {
public:
    explicit WindowDriver(const FormsFixture& fixture)
        : fixture_(fixture)
    {
    }

    void apply(const Action& action)
    {
        modals_.clear();
        // A closed dialog stays the active window on the offscreen platform; a window manager
        // would give the activation, and with it the focus, back to the main window.
        QApplication::setActiveWindow(&fixture_.window());
        switch (action.kind) {
        case ActionKind::Type:
            focusValueField();
            TypeText(fixture_.edit(), ToQString(action.text));
            return;
        case ActionKind::Paste:
            QApplication::clipboard()->setText(ToQString(action.text));
            pressKey(Qt::Key_V, Qt::ControlModifier);
            return;
        case ActionKind::Backspace:
            pressKey(Qt::Key_Backspace);
            return;
        case ActionKind::Home:
            pressKey(Qt::Key_Home);
            return;
        case ActionKind::End:
            pressKey(Qt::Key_End);
            return;
        case ActionKind::SelectToStart:
            pressKey(Qt::Key_Home, Qt::ShiftModifier);
            return;
        case ActionKind::SelectToEnd:
            pressKey(Qt::Key_End, Qt::ShiftModifier);
            return;
        case ActionKind::PressBand:
            withModals(action, [&] {
                pressAtPlaceOf(*fixture_.band(BandNames.at(action.band)), action.button);
            });
            return;
        case ActionKind::PressTolerance:
            withModals(action,
                       [&] { pressAtPlaceOf(*fixture_.band("ToleranceBand"), action.button); });
            return;
        case ActionKind::Setup:
            withModals(action, [&] { clickButton("bSetup"); });
            return;
        case ActionKind::About:
            withModals(action, [&] { clickButton("bAbout"); });
            return;
        }
    }

    [[nodiscard]] Snapshot snapshot() const
    {
        Snapshot snapshot;
        for (std::size_t band = 0; band < BandNames.size(); ++band) {
            snapshot.bands.at(band) = fixture_.band(BandNames.at(band))->fillColour();
        }
        snapshot.toleranceBand = fixture_.band("ToleranceBand")->fillColour();
        snapshot.band4Visible = fixture_.band("Band4")->isVisibleTo(&fixture_.window());
        const ValueEdit* edit = fixture_.edit();
        snapshot.text = edit->text();
        snapshot.cursor = edit->cursorPosition();
        snapshot.selectionStart = edit->selectionStart();
        snapshot.selectionLength = edit->selectionLength();
        snapshot.typingLimit = edit->typingLimit();
        snapshot.toleranceFigure = fixture_.toleranceFigure();
        snapshot.modals = modals_;
        return snapshot;
    }

private:
    // Back to the field after a button took the focus, without moving the cursor.
    void focusValueField() const { fixture_.edit()->setFocus(); }

    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        focusValueField();
        QTest::keyClick(fixture_.edit(), key, modifiers);
    }

    // Presses whatever lies at the centre of the shape's place, as a real press would.
    void pressAtPlaceOf(const QWidget& shape, Qt::MouseButton button) const
    {
        TBandivo& window = fixture_.window();
        const QPoint place = shape.mapTo(&window, shape.rect().center());
        QWidget* target = window.childAt(place);
        if (target == nullptr) {
            return;
        }
        QTest::mouseClick(target, button, {}, target->mapFrom(&window, place));
    }

    void clickButton(const char* name) const
    {
        QTest::mouseClick(fixture_.control<QPushButton>(name), Qt::LeftButton);
    }

    // Runs the opening with each modal window it raises handled in turn; one beyond the two an
    // action can raise is closed and noted.
    void withModals(const Action& action, const std::function<void()>& opening)
    {
        const auto handle = [this, &action](QWidget& modal) {
            if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                modals_.append(QStringLiteral("%1: %2").arg(box->windowTitle(), box->text()));
                CloseWindow(*box, action.warningClosing, modals_);
            } else if (modal.objectName() == QLatin1String("AboutBox")) {
                CloseAbout(modal, action.closing, modals_);
            } else {
                ChooseInDialog(modal, action, modals_);
            }
            // The script closes it, but a window that ignored its closing must show.
            if (modal.isVisible()) {
                modals_.append(QStringLiteral("%1 stayed open").arg(modal.windowTitle()));
            }
        };
        ModalScript script;
        script.then(handle).then(handle);
        script.run(opening);
        if (script.unexpected() > 0) {
            modals_.append(QStringLiteral("%1 more modal windows").arg(script.unexpected()));
        }
    }

    const FormsFixture& fixture_;
    QStringList modals_;
};

// ---------------------------------------------------------------------------------------------
// Running, and shrinking a failing run.

struct Discrepancy {
    // How many actions had been applied; 0 for a difference at start-up.
    qsizetype applied = 0;
    QStringList differences;
};

struct RunResult {
    std::optional<Discrepancy> discrepancy;
    Coverage coverage{};
};

// Applies the actions in order to fresh forms and a fresh model, up to the first difference.
RunResult RunOnFreshForms(FormsFixture& fixture, const QList<Action>& actions)
{
    fixture.close();
    fixture.open();
    WindowDriver window(fixture);
    ResistorModel model;
    RunResult result;
    for (qsizetype applied = 0;; ++applied) {
        const QStringList differences = Differences(model.snapshot(), window.snapshot());
        if (!differences.isEmpty()) {
            result.discrepancy = Discrepancy{applied, differences};
            break;
        }
        if (applied == actions.size()) {
            break;
        }
        window.apply(actions.at(applied));
        model.apply(actions.at(applied));
    }
    result.coverage = model.coverage();
    return result;
}

struct Shrunk {
    QList<Action> actions;
    Discrepancy discrepancy;
    int replays = 0;
    bool complete = true;
};

// Replays a candidate; if it fails, keeps it, cut after its first difference.
bool KeepIfFailing(FormsFixture& fixture, QList<Action> candidate, Shrunk& shrunk)
{
    ++shrunk.replays;
    const RunResult result = RunOnFreshForms(fixture, candidate);
    if (!result.discrepancy) {
        return false;
    }
    candidate.resize(result.discrepancy->applied);
    shrunk.actions = candidate;
    shrunk.discrepancy = *result.discrepancy;
    return true;
}

// First the shortest failing tail of the sequence, since a difference seldom needs much of the
// history and short replays are cheap; then ever smaller runs of actions are removed while the
// rest still fails on fresh forms.
Shrunk Shrink(FormsFixture& fixture, const QList<Action>& failing, const Discrepancy& discrepancy)
{
    const QDeadlineTimer deadline(ShrinkBudgetMilliseconds);
    Shrunk shrunk{failing, discrepancy};
    for (qsizetype length = 1; length < shrunk.actions.size(); length *= 2) {
        if (KeepIfFailing(fixture, shrunk.actions.last(length), shrunk)) {
            break;
        }
    }
    for (qsizetype chunk = shrunk.actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (qsizetype start = 0; start < shrunk.actions.size();) {
            if (deadline.hasExpired()) {
                shrunk.complete = false;
                return shrunk;
            }
            QList<Action> candidate = shrunk.actions;
            candidate.remove(start, qMin(chunk, candidate.size() - start));
            if (!KeepIfFailing(fixture, candidate, shrunk)) {
                start += chunk;
            }
        }
    }
    return shrunk;
}

void PrintActions(const QList<Action>& actions)
{
    for (qsizetype i = 0; i < actions.size(); ++i) {
        qInfo().noquote() << QStringLiteral("  %1. %2").arg(i + 1).arg(Describe(actions.at(i)));
    }
}

void PrintDifferences(const Discrepancy& discrepancy)
{
    qInfo().noquote() << QStringLiteral("Differences after action %1:").arg(discrepancy.applied);
    for (const QString& difference : discrepancy.differences) {
        qInfo().noquote() << QStringLiteral("  ") + difference;
    }
}

// A number from the environment, or the default when the variable is unset.
template <typename Number>
std::optional<Number> EnvironmentNumber(const char* name, Number fallback)
{
    if (!qEnvironmentVariableIsSet(name)) {
        return fallback;
    }
    bool ok = false;
    const qulonglong value = qgetenv(name).trimmed().toULongLong(&ok, 0);
    if (!ok || value == 0 || value > std::numeric_limits<Number>::max()) {
        return std::nullopt;
    }
    return static_cast<Number>(value);
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { fixture_.close(); }

    void windowFollowsTheModel();

private:
    void reportDiscrepancy(quint32 seed, const QList<Action>& actions,
                           const Discrepancy& discrepancy);

    FormsFixture fixture_;
};

void TestModel::windowFollowsTheModel()
{
    const std::optional<quint32> seed =
        EnvironmentNumber<quint32>("BANDIVO_MODEL_SEED", DefaultSeed);
    const std::optional<int> steps = EnvironmentNumber<int>("BANDIVO_MODEL_STEPS", DefaultSteps);
    QVERIFY2(seed.has_value(), "BANDIVO_MODEL_SEED must be a positive 32-bit number");
    QVERIFY2(steps.has_value(), "BANDIVO_MODEL_STEPS must be a positive number");
    qInfo("Seed %u, %d actions (set BANDIVO_MODEL_SEED and BANDIVO_MODEL_STEPS to change them)",
          *seed, *steps);

    const QList<Action> actions = GenerateActions(*seed, *steps);
    QElapsedTimer clock;
    clock.start();
    const RunResult result = RunOnFreshForms(fixture_, actions);
    qInfo("Ran in %lld ms", clock.elapsed());
    if (result.discrepancy) {
        reportDiscrepancy(*seed, actions, *result.discrepancy);
        return;
    }

    QStringList reached;
    for (std::size_t event = 0; event < EventCount; ++event) {
        reached.append(
            QStringLiteral("%1 %2").arg(EventNames.at(event)).arg(result.coverage.at(event)));
    }
    qInfo().noquote() << QStringLiteral("Reached: ") + reached.join(QStringLiteral(", "));
    // A shorter run chosen for exploring need not reach everything.
    if (*steps >= DefaultSteps) {
        for (std::size_t event = 0; event < EventCount; ++event) {
            QVERIFY2(result.coverage.at(event) > 0, EventNames.at(event));
        }
    }
}

void TestModel::reportDiscrepancy(quint32 seed, const QList<Action>& actions,
                                  const Discrepancy& discrepancy)
{
    qInfo("Seed %u: the window and the model disagree after action %lld of %lld", seed,
          static_cast<long long>(discrepancy.applied), static_cast<long long>(actions.size()));
    PrintDifferences(discrepancy);
    const QList<Action> prefix = actions.first(discrepancy.applied);
    const RunResult replay = RunOnFreshForms(fixture_, prefix);
    if (!replay.discrepancy) {
        qInfo("The prefix does not fail on fresh forms; its last actions were:");
        PrintActions(prefix.last(qMin<qsizetype>(prefix.size(), 20)));
        QFAIL(qPrintable(QStringLiteral("seed %1: window and model disagree, not reproducible "
                                        "on fresh forms")
                             .arg(seed)));
    }
    const Shrunk shrunk = Shrink(fixture_, prefix, *replay.discrepancy);
    qInfo("Shortest failing sequence found on fresh forms in %d replays%s:", shrunk.replays,
          shrunk.complete ? "" : " (stopped at the time limit)");
    PrintActions(shrunk.actions);
    PrintDifferences(shrunk.discrepancy);
    QFAIL(qPrintable(QStringLiteral("seed %1: window and model disagree after action %2")
                         .arg(seed)
                         .arg(discrepancy.applied)));
}

QTEST_MAIN(TestModel)
#include "tst_model.moc"
