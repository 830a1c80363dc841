#include "ValueEdit.h"

#include "EditHistory.h"
#include "FittingStyle.h"
#include "ValueCharacters.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int InnerMargin = 2;
constexpr int SmallestPixelSize = 7;

// Which keys make one step of the history when pressed one after another.
colourcode::EditKind KindOf(const QKeyEvent& key)
{
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return colourcode::EditKind::Other;
    }
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
        return colourcode::EditKind::Deleting;
    }
    const std::u32string typed = CodePoints(key.text());
    if (!typed.empty() && QChar::isPrint(typed.front())) {
        return colourcode::EditKind::Typing;
    }
    return colourcode::EditKind::Other;
}

} // namespace

ValueEdit::ValueEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // A style's roomy frame would leave a five-character value too little room at full size.
    setStyle(FittingStyle::forApplication());
    setValidator(&validator_);
    // As the desktop's own edit fields do when a key cannot go in.
    validator_.onRefusal([this] {
        QApplication::beep();
        emit refused();
    });
    new EditHistory(*this);
    // textEdited, which only the user's edits raise, goes out before textChanged and so before
    // the bands follow the new text: the state before the edit is still whole.
    connect(this, &QLineEdit::textEdited, this, &ValueEdit::noteUserEdit);
    connect(this, &QLineEdit::textChanged, this, &ValueEdit::fitText);
    // Every change that passed the gate is the field's state until the next edit.
    connect(this, &QLineEdit::textChanged, this, &ValueEdit::settle);
    connect(this, &QLineEdit::cursorPositionChanged, this, &ValueEdit::settleSelection);
    connect(this, &QLineEdit::selectionChanged, this, &ValueEdit::settleSelection);
}

void ValueEdit::keepBandsInStep(std::function<Bands()> read,
                                std::function<void(const Bands&)> write)
{
    readBands_ = std::move(read);
    writeBands_ = std::move(write);
}

void ValueEdit::setTextPixelSize(int pixelSize)
{
    textPixelSize_ = pixelSize;
    fitText();
}

void ValueEdit::fitText()
{
    if (textPixelSize_ <= 0) {
        return;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // One pixel more for the text cursor after the last character.
    const int available = contents.width() - 2 * InnerMargin - 1;

    QFont fitted = font();
    int pixelSize = textPixelSize_;
    for (;; --pixelSize) {
        fitted.setPixelSize(pixelSize);
        if (pixelSize == SmallestPixelSize ||
            QFontMetrics(fitted).horizontalAdvance(text()) <= available) {
            break;
        }
    }
    if (font().pixelSize() != pixelSize) {
        setFont(fitted);
    }
}

void ValueEdit::settle()
{
    const int cursor = cursorPosition();
    int anchor = cursor;
    if (hasSelectedText()) {
        anchor = selectionStart() == cursor ? selectionEnd() : selectionStart();
    }
    settledCursor_ = cursor;
    settledAnchor_ = anchor;
    validator_.settle(text(), std::min(cursor, anchor), std::max(cursor, anchor));
}

void ValueEdit::settleSelection()
{
    // An input method moves the cursor before its edit has been validated: only a selection in
    // the text that passed the gate settles.
    if (text() == validator_.settledText()) {
        settle();
    }
}

colourcode::ValueState ValueEdit::settledState() const
{
    colourcode::ValueState state;
    state.text = validator_.settledText().toStdString();
    state.cursor = settledCursor_;
    state.anchor = settledAnchor_;
    state.modified = userModified_;
    if (readBands_) {
        state.bands = readBands_();
    }
    return state;
}

colourcode::ValueState ValueEdit::presentState() const
{
    colourcode::ValueState state;
    state.text = text().toStdString();
    state.cursor = cursorPosition();
    state.anchor = state.cursor;
    if (hasSelectedText()) {
        state.anchor = selectionStart() == state.cursor ? selectionEnd() : selectionStart();
    }
    state.modified = userModified_;
    if (readBands_) {
        state.bands = readBands_();
    }
    return state;
}

void ValueEdit::noteUserEdit()
{
    // Runs before the text settles, so the settled state is still the one before the edit.
    // A character typed over itself changes nothing worth undoing, nor makes a composed value
    // the user's.
    if (text() == validator_.settledText()) {
        return;
    }
    colourcode::ValueState after = presentState();
    after.modified = true;
    history_.record(settledState(), after, editKind_);
    userModified_ = true;
}

bool ValueEdit::event(QEvent* event)
{
    // Keys typed one after another are one step of the history; Undo and Redo never are.
    const colourcode::EditKind outer = editKind_;
    editKind_ = event->type() == QEvent::KeyPress ? KindOf(*static_cast<QKeyEvent*>(event))
                                                  : colourcode::EditKind::Other;
    const bool handled = QLineEdit::event(event);
    editKind_ = outer;
    return handled;
}

void ValueEdit::focusOutEvent(QFocusEvent* event)
{
    // The selection stays while another window has the keyboard, so that typing replaces it
    // once the user is back; only a move to another control of this window drops it. Qt keeps
    // it when this window is deactivated first, but drops it when a control of another window
    // takes the focus straight from the field: a popup's, or a dialog's on Windows, where the
    // dialog counts as active as it appears, before Qt has handled its activation.
    const QWidget* next = QApplication::focusWidget();
    if (next != nullptr && next->window() != window()) {
        QFocusEvent leavingTheWindow(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QLineEdit::focusOutEvent(&leavingTheWindow);
        return;
    }
    QLineEdit::focusOutEvent(event);
}

void ValueEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // The text being composed shows in the field before it is committed; its unshown
    // characters must not show there either. The committed text goes through the gate.
    const ShownText preedit(event->preeditString());
    if (!preedit.droppedAny()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QList<QInputMethodEvent::Attribute> attributes = event->attributes();
    for (QInputMethodEvent::Attribute& attribute : attributes) {
        // Selections count in the field's text, the rest in the text being composed.
        if (attribute.type != QInputMethodEvent::Selection) {
            const int start = preedit.positionOf(attribute.start);
            attribute.length = preedit.positionOf(attribute.start + attribute.length) - start;
            attribute.start = start;
        }
    }
    QInputMethodEvent shown(preedit.text(), attributes);
    shown.setCommitString(event->commitString(), event->replacementStart(),
                          event->replacementLength());
    QLineEdit::inputMethodEvent(&shown);
    event->setAccepted(shown.isAccepted());
}

void ValueEdit::writeText(const QString& text)
{
    validator_.expect(text);
    QLineEdit::setText(text);
    // An unchanged text is not validated: the expectation must not outlive this write.
    validator_.expect(std::nullopt);
}

void ValueEdit::setProgramText(const QString& text)
{
    userModified_ = false;
    history_.clear();
    writingProgramText_ = true;
    writeText(text);
    writingProgramText_ = false;
}

void ValueEdit::restore(const colourcode::ValueState& state)
{
    // The bands come back as they were rather than decoded again from the text. Like a text of
    // the program's, the state comes back in silence: a screen reader would read the change
    // piecemeal ("M", "selected"), and is told the value whole instead.
    userModified_ = false;
    writingProgramText_ = true;
    writeText(QString::fromStdString(state.text));
    setSelection(state.anchor, state.cursor - state.anchor);
    writingProgramText_ = false;
    if (writeBands_) {
        writeBands_(state.bands);
    }
    userModified_ = state.modified;
}

void ValueEdit::undo()
{
    if (const auto state = history_.undo(presentState())) {
        restore(*state);
    }
}

void ValueEdit::redo()
{
    if (const auto state = history_.redo(presentState())) {
        restore(*state);
    }
}
