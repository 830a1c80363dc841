/*
 * Lets a screen reader read and edit the value field through Qt's text and editable-text
 * interfaces. Queries are answered from the live ValueEdit, so nothing is cached here. Every
 * change of text, whether a whole new value, an insertion or a deletion, ends in replaceText,
 * which decides whether editing is allowed and then edits as the user would. Offsets from clients
 * are mostly clamped to the text rather than trusted.
 */
#include "ValueEditAccessible.h"

#include "ModalWindows.h"
#include "ValueEdit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QStyle>

namespace {

// QLineEdit keeps this many pixels free between its frame and its text.
constexpr int InnerMargin = 2;

} // namespace

ValueEditAccessible::ValueEditAccessible(ValueEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

ValueEdit* ValueEditAccessible::edit() const
{
    return static_cast<ValueEdit*>(widget());
}

// Qt sends no event for an object whose interface is not valid.
bool ValueEditAccessible::isValid() const
{
    // While the program itself writes the text, this turns false and the change raises no events;
    // it must turn true again for the user's edits to be heard.
    return QAccessibleWidget::isValid() && !edit()->writingProgramText();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ValueEditAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    // Labels are dropped whatever match asks for, so a request for Label alone gets an empty list.
    related.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
    return related;
}

void* ValueEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The casts matter: the result is a void pointer, so it must already point at the base the
    // caller will treat it as.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ValueEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString ValueEditAccessible::text(QAccessible::Text textType) const
{
    if (textType == QAccessible::Value) {
        return edit()->text();
    }
    return QAccessibleWidget::text(textType);
}

void ValueEditAccessible::setText(QAccessible::Text textType, const QString& text)
{
    if (textType == QAccessible::Value) {
        // Goes through replaceText so that a new value meets the same refusals and validation as
        // any other edit.
        replaceText(0, characterCount(), text);
        return;
    }
    QAccessibleWidget::setText(textType, text);
}

void ValueEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // A line edit has one selection at most, so index 0 is the only one; otherwise both offsets
    // stay 0.
    if (selectionIndex == 0 && edit()->hasSelectedText()) {
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
}

int ValueEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void ValueEditAccessible::addSelection(int startOffset, int endOffset)
{
    // With room for one selection only, adding one replaces the one there.
    setSelection(0, startOffset, endOffset);
}

void ValueEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        edit()->deselect();
    }
}

void ValueEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        const int length = characterCount();
        // Start is clamped first because it is the lower bound for the end, and std::clamp needs
        // its bounds in order. With 4 characters, 5 to 2 becomes 4 to 4, an empty selection.
        const int start = std::clamp(startOffset, 0, length);
        edit()->setSelection(start, std::clamp(endOffset, start, length) - start);
    }
}

int ValueEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void ValueEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString ValueEditAccessible::text(int startOffset, int endOffset) const
{
    const QString text = edit()->text();
    const int length = static_cast<int>(text.size());
    const int start = std::clamp(startOffset, 0, length);
    // For "4700", offsets 1 to 9 give "700"; an end before the start gives an empty string.
    return text.mid(start, std::clamp(endOffset, start, length) - start);
}

int ValueEditAccessible::characterCount() const
{
    return static_cast<int>(edit()->text().size());
}

// The field's text is left-aligned and never scrolled: it is drawn smaller when it would not
// fit (see ValueEdit).
QRect ValueEditAccessible::characterRect(int offset) const
{
    const QString text = edit()->text();
    // The position after the last character is a valid cursor place but has no character, so it
    // gets an empty rectangle too.
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    const QFontMetrics metrics(edit()->font());
    const int frame =
        edit()->hasFrame() ? edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect contents = edit()->rect().marginsRemoved(edit()->textMargins());
    // The width of the text before the character gives its left edge; at offset 0 that width is
    // nothing.
    const int left =
        contents.left() + frame + InnerMargin + metrics.horizontalAdvance(text.left(offset));
    // The line is centred vertically: a height of 24 with a font height of 16 puts the top 4
    // pixels down.
    const int top = contents.top() + (contents.height() - metrics.height()) / 2;
    const QRect local(left, top, metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
    return local.translated(edit()->mapToGlobal(QPoint(0, 0)));
}

int ValueEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void ValueEditAccessible::scrollToSubstring(int /*startIndex*/, int endIndex)
{
    // Moving the cursor to the end of the range is what brings it into view; the start plays no
    // part.
    edit()->setCursorPosition(endIndex);
}

QString ValueEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int length = characterCount();
    // The offset just past the last character is accepted. The whole text counts as one run
    // without attributes, so a client need ask only once.
    if (offset < 0 || offset > length) {
        *startOffset = -1;
        *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = length;
    return {};
}

void ValueEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void ValueEditAccessible::insertText(int offset, const QString& text)
{
    // An empty range selects nothing, so the text goes in at offset and replaces nothing.
    replaceText(offset, offset, text);
}

void ValueEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    QLineEdit& field = *edit();
    // A client's call does not pass through the window system as a key press does, so the
    // conditions that stop typing, an open modal window among them, are checked here.
    if (field.isReadOnly() || !field.isEnabled() || AnyModalWindowOpen()) {
        return;
    }
    const int length = characterCount();
    const int start = std::clamp(startOffset, 0, length);
    // For "4700", replacing 1 to 2 with an empty string selects the 7 and leaves "400".
    const int end = std::clamp(endOffset, start, length);
    field.setSelection(start, end - start);
    // insert() replaces the selection and validates the result as typing does, and the change
    // goes out as the user's edit.
    field.insert(text);
}
