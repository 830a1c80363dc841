#include "FormsFixture.h"
#include "ModalScript.h"
#include "TypeAhead.h"

#include <optional>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {

// How long a dialog may stay open once the whole burst has been given out.
constexpr int StuckDialogTime = 2000;

// A step of a burst: a key named as in "Alt+S", or "click:" and a band's name.
QStringList Steps(const char* burst)
{
    return QString::fromLatin1(burst).split(QLatin1Char(' '));
}

// The text a key types: a letter or a digit, nothing for the keys that are not characters.
QString TextOf(const QKeyCombination& key)
{
    const int code = key.key();
    if (code >= Qt::Key_0 && code <= Qt::Key_9) {
        return QChar(code);
    }
    if (code >= Qt::Key_A && code <= Qt::Key_Z) {
        return QChar(code).toLower();
    }
    return {};
}

// Activates the main window whenever a dialog of it closes, as window managers do; Qt's offscreen
// platform leaves no window active then.
class WindowManager : public QObject {
public:
    explicit WindowManager(QWidget& mainWindow)
        : mainWindow_(mainWindow)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~WindowManager() override { QCoreApplication::instance()->removeEventFilter(this); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    WindowManager(WindowManager&&) = delete;
    WindowManager& operator=(WindowManager&&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched != &mainWindow_) {
            mainWindow_.activateWindow();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& mainWindow_;
};

} // namespace

// Input that Qt holds when a dialog opens, as a burst typed faster than the windows open leaves
// it: every event of the burst is queued for the control that had it when typed, before the
// first is delivered. Each must reach the window that has the keyboard when the program gets to
// it, however many windows the burst opens and closes.
class TestTypeAhead : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        typeAhead_.emplace();
        fixture_.open();
        QVERIFY(QTest::qWaitForWindowActive(&fixture_.window()));
    }
    void cleanup()
    {
        fixture_.close();
        typeAhead_.reset();
    }

    void burstsReachTheWindowWithTheKeyboard_data();
    void burstsReachTheWindowWithTheKeyboard();

private:
    void post(const QString& step) const;

    std::optional<TypeAhead> typeAhead_;
    FormsFixture fixture_;
};

void TestTypeAhead::post(const QString& step) const
{
    if (step.startsWith(QLatin1String("click:"))) {
        Shape* band = fixture_.band(qPrintable(step.mid(6)));
        const QPointF centre = QRectF(band->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QCoreApplication::postEvent(
                band,
                new QMouseEvent(type, centre, band->mapToGlobal(centre), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
        }
        return;
    }
    const QKeyCombination key = QKeySequence::fromString(step, QKeySequence::PortableText)[0];
    // Queued for the control that has the keyboard as the burst is typed.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, qPrintable(step));
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QCoreApplication::postEvent(
            focus, new QKeyEvent(type, key.key(), key.keyboardModifiers(), TextOf(key)));
    }
}

void TestTypeAhead::burstsReachTheWindowWithTheKeyboard_data()
{
    QTest::addColumn<QStringList>("burst");
    QTest::addColumn<QString>("value");

    // Each burst ends with keys for the value field, which take the last character.
    QTest::newRow("a second Setup dialog takes the keys after its Alt+S")
        << Steps("Alt+S Esc Alt+S Tab Tab Down Return End Backspace") << "2220";
    QTest::newRow("two Setup dialogs, each closed by its own Escape")
        << Steps("Alt+S Esc Alt+S Esc End Backspace") << "220";
    QTest::newRow("the About box after a switch to 5 bands takes its Enter")
        << Steps("Alt+S Tab Tab Down Return Alt+A Return End Backspace") << "2220";
    QTest::newRow("Escape does nothing in the About box, a Setup dialog follows")
        << Steps("Alt+A Esc Return Alt+S Esc End Backspace") << "220";
    QTest::newRow("a press on a band after a dialog opens the Colour Selector")
        << Steps("Alt+S Esc click:Band1 Tab Tab Down Return End Backspace") << "320";
    QTest::newRow("a press on a band while a dialog is open does nothing")
        << Steps("Alt+S click:Band1 Esc End Backspace") << "220";
}

void TestTypeAhead::burstsReachTheWindowWithTheKeyboard()
{
    QFETCH(QStringList, burst);
    QFETCH(QString, value);

    // The main window becomes active again as a dialog closes, as a window manager makes it.
    const WindowManager windowManager(fixture_.window());

    // A dialog left with nothing more to take is closed, and named.
    QStringList stuck;
    QTimer watchdog;
    watchdog.setInterval(StuckDialogTime);
    connect(&watchdog, &QTimer::timeout, this, [&stuck] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            stuck.append(modal->objectName());
            CloseModal(*modal);
        }
    });
    watchdog.start();
    for (const QString& step : burst) {
        post(step);
    }
    QTRY_COMPARE(fixture_.edit()->text(), value);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(stuck, QStringList());
}

QTEST_MAIN(TestTypeAhead)
#include "tst_typeahead.moc"
