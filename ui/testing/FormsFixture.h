#pragma once

#include "Forms.h"
#include "Shape.h"
#include "ValueEdit.h"

#include <initializer_list>
#include <memory>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

// The radio item of a dialog that carries this caption.
inline QRadioButton* Item(QWidget& dialog, const QString& caption)
{
    for (auto* item : dialog.findChildren<QRadioButton*>()) {
        if (item->text() == caption) {
            return item;
        }
    }
    return nullptr;
}

// The caption of the dialog's selected radio item, or empty when none is selected.
inline QString SelectedItem(QWidget& dialog)
{
    for (auto* item : dialog.findChildren<QRadioButton*>()) {
        if (item->isChecked()) {
            return item->text();
        }
    }
    return {};
}

// Presses a control the way a screen reader does, through its accessible press action.
// False if it offers none.
inline bool PressAccessibly(QObject* object)
{
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(object)->actionInterface();
    if (actions == nullptr ||
        !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        return false;
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// Types each character of the text as a key press of its own; unlike QTest::keyClicks this
// also types characters beyond Latin-1, such as an emoji.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        const QString typed = QString::fromUcs4(&character, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &release);
    }
}

// Opens the value field's context menu as the menu key does and triggers the action whose
// caption starts with the given one, if it is enabled; the menu closes either way.
inline void TriggerContextMenuAction(ValueEdit& edit, const char* caption)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, edit.rect().center(),
                            edit.mapToGlobal(edit.rect().center()));
    QApplication::sendEvent(&edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        QFAIL("no context menu");
    }
    QAction* action = nullptr;
    for (QAction* candidate : menu->actions()) {
        if (candidate->text().startsWith(QLatin1String(caption))) {
            action = candidate;
        }
    }
    if (action == nullptr) {
        menu->close();
        QFAIL(caption);
    }
    const bool enabled = action->isEnabled();
    menu->close();
    if (enabled) {
        action->trigger();
    }
}

// Builds the dialogs' controls, which they otherwise build when first shown, for tests that read
// every control without showing the dialogs.
inline void BuildDialogs(Forms& forms)
{
    for (DeferredDialog* dialog : std::initializer_list<DeferredDialog*>{
             &forms.AboutBox, &forms.ColourSelector, &forms.ToleranceSelector, &forms.SetupBox}) {
        dialog->ensureBuilt();
    }
}

// The five forms as the program creates them, with the main window shown, and ways to reach
// their controls by the names the program gives them.
class FormsFixture {
public:
    void open()
    {
        // As the program's entry does, before it creates the forms.
        QCoreApplication::setApplicationVersion(QStringLiteral(BANDIVO_VERSION));
        forms_ = std::make_unique<Forms>();
        forms_->Bandivo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&forms_->Bandivo));
    }
    void close() { forms_.reset(); }

    [[nodiscard]] Forms& forms() const { return *forms_; }
    [[nodiscard]] TBandivo& window() const { return forms_->Bandivo; }

    template <typename Control = QWidget> Control* control(const char* name) const
    {
        return window().findChild<Control*>(QString::fromLatin1(name));
    }
    [[nodiscard]] Shape* band(const char* name) const { return control<Shape>(name); }
    [[nodiscard]] ValueEdit* edit() const { return control<ValueEdit>("EditValue"); }
    // Replaces the field's text by typing, as the user would.
    void typeValue(const QString& text) const
    {
        ValueEdit* field = edit();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        TypeText(field, text);
    }
    [[nodiscard]] QString toleranceFigure() const
    {
        return control<QLabel>("ToleranceDisplay")->text();
    }

private:
    std::unique_ptr<Forms> forms_;
};
