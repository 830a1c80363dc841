#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// Tells a screen reader what a window has to say that no control would: what the resistor has
// become after a choice or a pause in typing, wherever the focus is. A screen reader sees the
// announcer as a notification that is shown for each announcement, and speaks it as such;
// nothing appears on the screen. An announcement made while a dialog is closing waits until
// the window is active again, so that it comes after the screen reader has said where the
// focus is rather than being cut short by it (but no longer than half a second).
//
// announceNow is the one place that hands an announcement to the platform's accessibility.
class Announcer : public QObject {
    Q_OBJECT

public:
    // Parented to window. Each announcement is composed when it is made; an empty one is not
    // made.
    Announcer(QWidget& window, std::function<QString()> compose);

    // As soon as the window is active: at once if it is.
    void announceSoon();
    // Once a pause without another call has passed: a pause in typing.
    void announceAfterPause();

    // The last announcement made.
    [[nodiscard]] QString text() const { return text_; }
    // Whether an announcement waits for a pause in typing or for the window.
    [[nodiscard]] bool pending() const { return pause_.isActive() || windowWait_.isActive(); }

signals:
    // Each announcement, as it is handed to the screen reader.
    void announced(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announceNow();

    QWidget& window_;
    std::function<QString()> compose_;
    QTimer pause_;
    // Runs while an announcement waits for the window to be active again.
    QTimer windowWait_;
    QString text_;
};
