#pragma once

// What the five windows and the two warnings say, gathered from the real widgets, for the
// language tests.

#include "FormsFixture.h"
#include "ModalScript.h"

#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

// Every text a user can see or hear, keyed by window, control and property, such as
// "ColourSelector/OKBtn/toolTip". Accessible names and descriptions are left out: they are read
// out, never laid out, and the accessibility tests check them.
inline QMap<QString, QString> WindowTexts(Forms& forms)
{
    BuildDialogs(forms);
    QMap<QString, QString> texts;
    const QList<const QWidget*> windows = {&forms.Bandivo, &forms.AboutBox, &forms.ColourSelector,
                                           &forms.ToleranceSelector, &forms.SetupBox};
    for (const QWidget* window : windows) {
        const QString prefix = window->objectName() + u'/';
        texts.insert(prefix + QStringLiteral("windowTitle"), window->windowTitle());
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            // The radio items have no names of their own: their group and place name them.
            // The dialogs are the main window's children, but windows of their own.
            if (control->window() != window) {
                continue;
            }
            QString name = control->objectName();
            if (const auto* item = qobject_cast<const QRadioButton*>(control)) {
                const QWidget* group = item->parentWidget();
                name = QStringLiteral("%1[%2]")
                           .arg(group->objectName())
                           .arg(group->findChildren<QRadioButton*>().indexOf(item));
            }
            if (name.isEmpty()) {
                continue;
            }
            const QString key = prefix + name + u'/';
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                texts.insert(key + QStringLiteral("text"), label->text());
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
                texts.insert(key + QStringLiteral("text"), button->text());
            } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
                texts.insert(key + QStringLiteral("title"), group->title());
            }
            if (!control->toolTip().isEmpty()) {
                texts.insert(key + QStringLiteral("toolTip"), control->toolTip());
            }
        }
    }
    return texts;
}

// What one warning box showed.
struct WarningShown {
    QString title;
    QString text;
    QString button;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Presses a band, picks the digit in the colour dialog, accepts it, and notes the warning that
// the choice brings up.
inline WarningShown ChooseAndNoteWarning(const FormsFixture& fixture, const char* band, int digit)
{
    WarningShown shown;
    ModalScript script;
    script
        .then([digit](QWidget& dialog) {
            const QList<QRadioButton*> items = dialog.findChildren<QRadioButton*>();
            QVERIFY(digit < items.size());
            QTest::mouseClick(items.at(digit), Qt::LeftButton);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")),
                              Qt::LeftButton);
        })
        .then([&shown](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            QVERIFY(box != nullptr);
            shown.title = box->windowTitle();
            shown.text = box->text();
            shown.icon = box->icon();
            QVERIFY(box->button(QMessageBox::Ok) != nullptr);
            shown.button = box->button(QMessageBox::Ok)->text();
        });
    script.run([&] { QTest::mouseClick(fixture.band(band), Qt::LeftButton); });
    return shown;
}
