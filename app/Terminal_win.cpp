#include "Terminal.h"

// With shellapi.h, for CommandLineToArgvW.
#include <windows.h>

#include <QCoreApplication>

namespace {

// Writes the text to a console or to a file or pipe; false when the handle is neither.
bool WriteTo(HANDLE handle, const QString& text)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    if (DWORD mode = 0; GetConsoleMode(handle, &mode) != 0) {
        // The console takes the text as it is, whatever its code page.
        return WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written,
                             nullptr) != 0;
    }
    if (GetFileType(handle) == FILE_TYPE_UNKNOWN) {
        return false;
    }
    // Read by another program: UTF-8, which keeps every character.
    const QByteArray bytes = text.toUtf8();
    return WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) != 0;
}

// A program of the Windows desktop started from a command prompt has no console of its own:
// it writes to the prompt's. Wine hands a desktop program its starter's console all the same,
// with no handle to write to it by: then that console is the prompt's.
bool WriteToParentConsole(const QString& text)
{
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (!attached && GetLastError() != ERROR_ACCESS_DENIED) {
        return false;
    }
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    // The prompt is already back on the last line: start on a line of its own.
    const bool written = WriteTo(console, u'\n' + text);
    if (console != INVALID_HANDLE_VALUE) {
        CloseHandle(console);
    }
    if (attached) {
        FreeConsole();
    }
    return written;
}

} // namespace

QStringList Terminal::Arguments(int argc, char** argv)
{
    QStringList arguments;
    int count = 0;
    LPWSTR* const wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        // Only where Windows cannot split its own command line: the narrow arguments, which hold
        // only what the ANSI code page can say.
        for (int index = 0; index < argc; ++index) {
            arguments.append(QString::fromLocal8Bit(argv[index]));
        }
    } else {
        for (int index = 0; index < count; ++index) {
            arguments.append(QString::fromWCharArray(wide[index]));
        }
        LocalFree(static_cast<HLOCAL>(wide));
    }
    // Windows' own way to ask a program for help reads as the option that does.
    for (QString& argument : arguments) {
        if (argument == QLatin1String("/?")) {
            argument = QStringLiteral("-?");
        }
    }
    return arguments;
}

void Terminal::Show(Stream stream, const QString& text)
{
    const DWORD which = stream == Stream::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
    if (WriteTo(GetStdHandle(which), text) || WriteToParentConsole(text)) {
        return;
    }
    // Started from the desktop or a shortcut, with no console anywhere: a message box.
    const QString title = QCoreApplication::applicationName();
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.trimmed().utf16()),
                reinterpret_cast<LPCWSTR>(title.utf16()),
                MB_OK | (stream == Stream::Error ? MB_ICONWARNING : MB_ICONINFORMATION));
}
