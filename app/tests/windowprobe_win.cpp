// Reads what Windows itself knows of a program's windows, for the tests under Wine:
//   windowprobe TITLE           waits up to 20 s for a shown top-level window of exactly that
//                               title and prints "LEFT TOP RIGHT BOTTOM STYLE EXSTYLE WORKLEFT
//                               WORKTOP WORKRIGHT WORKBOTTOM": its whole rectangle, its style
//                               bits in hexadecimal, and the work area of its monitor
//   windowprobe --texts TITLE   waits the same way for one whose title starts with TITLE, then
//                               prints the text of each static control of every such shown
//                               window, one a line, such as a message box's message
// It needs nothing of Qt, so that what it reads is Windows', not Qt's idea of the window.

#include <cstdio>
#include <string>
#include <vector>
#include <windows.h>

namespace {

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

struct Search {
    std::wstring title;
    // Whether a title that starts with the one searched for will do.
    bool prefix = false;
    std::vector<HWND> found;
};

BOOL CALLBACK Visit(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    const std::wstring title = TextOf(window);
    if (IsWindowVisible(window) != FALSE &&
        (search->prefix ? title.rfind(search->title, 0) == 0 : title == search->title)) {
        search->found.push_back(window);
    }
    return TRUE;
}

BOOL CALLBACK PrintStaticText(HWND control, LPARAM /*parameter*/)
{
    constexpr int KindLength = 16;
    wchar_t kind[KindLength] = {};
    GetClassNameW(control, kind, KindLength);
    std::wstring text = TextOf(control);
    if (_wcsicmp(kind, L"Static") == 0 && !text.empty()) {
        for (wchar_t& character : text) {
            if (character == L'\r' || character == L'\n') {
                character = L' ';
            }
        }
        std::printf("%ls\n", text.c_str());
    }
    return TRUE;
}

void PrintRectangle(HWND window)
{
    RECT rectangle{};
    GetWindowRect(window, &rectangle);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    std::printf("%ld %ld %ld %ld %08lx %08lx %ld %ld %ld %ld\n", rectangle.left, rectangle.top,
                rectangle.right, rectangle.bottom,
                static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE)), work.left,
                work.top, work.right, work.bottom);
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    const bool texts = argc == 3 && std::wstring(argv[1]) == L"--texts";
    if (argc != 2 && !texts) {
        std::fputs("usage: windowprobe TITLE | windowprobe --texts TITLE\n", stderr);
        return 2;
    }
    Search search{argv[argc - 1], texts, {}};
    constexpr int Tries = 200;
    constexpr DWORD PauseMs = 100;
    for (int tries = 0; tries < Tries && search.found.empty(); ++tries) {
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        if (search.found.empty()) {
            Sleep(PauseMs);
        }
    }
    if (search.found.empty()) {
        std::fputs("windowprobe: no such window\n", stderr);
        return 1;
    }
    if (texts) {
        for (HWND window : search.found) {
            EnumChildWindows(window, PrintStaticText, 0);
        }
    } else {
        PrintRectangle(search.found.front());
    }
    return 0;
}
