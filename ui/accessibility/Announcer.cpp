#include "Announcer.h"

#include "PageAccessibility.h"

#include <chrono>
#include <utility>

#include <QAccessible>
#include <QEvent>
#include <QWidget>

namespace {

// Long enough for the screen reader to have echoed the last key typed.
constexpr std::chrono::milliseconds TypingPause{1000};
// Where nothing activates the window again, as on a desktop without a window manager, the
// announcement is made anyway after this.
constexpr std::chrono::milliseconds LongestWaitForWindow{500};

} // namespace

Announcer::Announcer(QWidget& window, std::function<QString()> compose)
    : QObject(&window)
    , window_(window)
    , compose_(std::move(compose))
{
    setObjectName(QStringLiteral("Announcer"));
    pause_.setSingleShot(true);
    pause_.setInterval(TypingPause);
    connect(&pause_, &QTimer::timeout, this, &Announcer::announceSoon);
    windowWait_.setSingleShot(true);
    connect(&windowWait_, &QTimer::timeout, this, &Announcer::announceNow);
    window.installEventFilter(this);
}

void Announcer::announceSoon()
{
    pause_.stop();
    if (window_.isActiveWindow()) {
        announceNow();
    } else {
        windowWait_.start(LongestWaitForWindow);
    }
}

void Announcer::announceAfterPause()
{
    pause_.start();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // After the activation has moved the focus back, which the screen reader hears first.
    if (watched == &window_ && event->type() == QEvent::WindowActivate && windowWait_.isActive()) {
        windowWait_.start(std::chrono::milliseconds::zero());
    }
    return QObject::eventFilter(watched, event);
}

void Announcer::announceNow()
{
    windowWait_.stop();
    const QString text = compose_();
    if (text.isEmpty()) {
        return;
    }
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text_);
    PageAccessibility::Announce(text_);
}
