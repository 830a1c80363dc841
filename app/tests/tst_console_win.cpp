#include <string>
#include <vector>
#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The command line as a user of the command prompt meets it on Windows. Bandivo is a program of
// the desktop, with no console of its own; started from a prompt, it answers in the prompt's
// console. This test is that prompt: it has a console of its own, starts the program in the ways
// a desktop program is started from one, and reads back what the console shows, which must be
// what a pipe receives.
class TestConsole : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answersInThePromptsConsole_data();
    void answersInThePromptsConsole();

private:
    HANDLE screen_ = INVALID_HANDLE_VALUE;
};

namespace {

// How the program is started from the prompt.
enum class Start {
    // As Windows starts a desktop program: without the console and with no handle to write to.
    // The prompt is already back on the last line when the answer comes.
    Detached,
    // With the console but with no handle to write to, as Wine starts a desktop program that is
    // given no handles.
    WithoutHandles,
    // Through the command prompt itself, which waits for the program and hands it its handles.
    CommandPrompt,
};

// Wide enough that no line of the help wraps.
constexpr SHORT ScreenWidth = 250;
constexpr SHORT ScreenHeight = 200;
constexpr DWORD PatienceMs = 20000;

// The program's environment, without the Unix locale, which Qt would read instead of Windows'
// display language.
QProcessEnvironment Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

// Each NAME=VALUE ended by a null, and a null after the last, as CreateProcessW takes them.
std::wstring EnvironmentBlock(const QProcessEnvironment& environment)
{
    std::wstring block;
    for (const QString& entry : environment.toStringList()) {
        block += entry.toStdWString();
        block += L'\0';
    }
    block += L'\0';
    return block;
}

QString ProgramPath()
{
    return QDir::toNativeSeparators(
        QFileInfo(QStringLiteral(BANDIVO_EXECUTABLE)).absoluteFilePath());
}

// Starts the program and waits for it to end, with its processes in a job, so that a program
// that shows a message box instead of answering is ended with whatever started it. Its exit
// code, or -1 when it did not end by itself.
int StartAndWait(Start start, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QString command = u'"' + ProgramPath() + u'"';
    for (const QString& argument : arguments) {
        command += u' ' + argument;
    }
    DWORD flags = CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    switch (start) {
    case Start::Detached:
        flags |= DETACHED_PROCESS;
        startup.dwFlags = STARTF_USESTDHANDLES;
        break;
    case Start::WithoutHandles:
        startup.dwFlags = STARTF_USESTDHANDLES;
        break;
    case Start::CommandPrompt:
        command = QStringLiteral("cmd.exe /d /s /c \"%1\"").arg(command);
        break;
    }
    std::wstring line = command.toStdWString();
    std::wstring block = EnvironmentBlock(environment);
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits));
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, block.data(), nullptr,
                       &startup, &process) == 0) {
        CloseHandle(job);
        return -1;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    DWORD exitCode = 0;
    const bool ended = WaitForSingleObject(process.hProcess, PatienceMs) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(process.hProcess, &exitCode) != 0;
    CloseHandle(process.hProcess);
    CloseHandle(job);
    return ended ? static_cast<int>(exitCode) : -1;
}

// What the program writes to its output and error streams when they are pipes.
QString ThroughPipes(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(ProgramPath(), arguments);
    if (!program.waitForFinished(static_cast<int>(PatienceMs))) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
}

// The screen's lines down to the cursor.
QString Shown(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(screen, &info) == 0) {
        return {};
    }
    QStringList lines;
    std::vector<wchar_t> row(static_cast<size_t>(info.dwSize.X));
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
        const DWORD length = y < info.dwCursorPosition.Y ? info.dwSize.X : info.dwCursorPosition.X;
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, row.data(), length, COORD{0, y}, &read);
        lines.append(QString::fromWCharArray(row.data(), static_cast<int>(read)));
    }
    return lines.join(u'\n');
}

// The same text with no blanks at the ends of its lines, which a console cannot tell from the
// rest of the row.
QString WithoutTrailingBlanks(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
    }
    return lines.join(u'\n');
}

} // namespace

Q_DECLARE_METATYPE(Start)

void TestConsole::initTestCase()
{
    // A console of the test's own, as a command prompt has, whatever it was started from.
    FreeConsole();
    QVERIFY(AllocConsole() != 0);
    screen_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(screen_ != INVALID_HANDLE_VALUE);
    QVERIFY(SetConsoleScreenBufferSize(screen_, COORD{ScreenWidth, ScreenHeight}) != 0);
}

void TestConsole::answersInThePromptsConsole_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Part of the answer, which says that it is the one asked for.
    QTest::addColumn<QString>("says");

    const QString version = QStringLiteral("Bandivo " BANDIVO_VERSION "\n");
    const QString beyondAscii = QStringLiteral("47\u00A0k\u03A9");
    QTest::newRow("--version, detached")
        << Start::Detached << QStringList{QStringLiteral("--version")} << 0 << version;
    QTest::newRow("unknown option, detached")
        << Start::Detached << QStringList{QStringLiteral("--bogus")} << 1
        << QStringLiteral("Unknown option 'bogus'.");
    QTest::newRow("--version, without handles")
        << Start::WithoutHandles << QStringList{QStringLiteral("--version")} << 0 << version;
    QTest::newRow("argument beyond ASCII, without handles")
        << Start::WithoutHandles << QStringList{beyondAscii} << 1
        << QStringLiteral("Unexpected argument '%1'.").arg(beyondAscii);
    QTest::newRow("--version, through the prompt")
        << Start::CommandPrompt << QStringList{QStringLiteral("--version")} << 0 << version;
    QTest::newRow("--help, through the prompt")
        << Start::CommandPrompt << QStringList{QStringLiteral("--help")} << 0
        << QStringLiteral("Translates between resistor colour bands and values.");
}

void TestConsole::answersInThePromptsConsole()
{
    QFETCH(Start, start);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);

    DWORD written = 0;
    FillConsoleOutputCharacterW(screen_, L' ', ScreenWidth * ScreenHeight, COORD{0, 0}, &written);
    QVERIFY(SetConsoleCursorPosition(screen_, COORD{0, 0}) != 0);
    const QProcessEnvironment environment = Environment();
    // A program that ends by itself has not waited for a click in a message box.
    QCOMPARE(StartAndWait(start, arguments, environment), exitCode);
    const QString shown = WithoutTrailingBlanks(Shown(screen_));
    QVERIFY2(shown.contains(says), qPrintable(shown));
    // Started from a prompt that does not wait, the answer begins on a line of its own.
    const QString newLine = start == Start::CommandPrompt ? QString() : QStringLiteral("\n");
    QCOMPARE(shown, WithoutTrailingBlanks(newLine + ThroughPipes(arguments, environment)));
}

QTEST_MAIN(TestConsole)
#include "tst_console_win.moc"
