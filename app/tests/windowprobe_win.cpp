// Reads what Windows itself knows of a program's window, for the tests under Wine:
//   windowprobe TITLE   waits up to 20 s for a shown top-level window of exactly that title and
//                       prints "LEFT TOP RIGHT BOTTOM STYLE EXSTYLE WORKLEFT WORKTOP WORKRIGHT
//                       WORKBOTTOM": its whole rectangle, its style bits in hexadecimal, and
//                       the work area of its monitor
// It needs nothing of Qt, so that what it reads is Windows', not Qt's idea of the window.

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    if (IsWindowVisible(window) == FALSE) {
        return TRUE;
    }
    std::wstring title(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(
        static_cast<size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    if (title != search->title) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::fputs("usage: windowprobe TITLE\n", stderr);
        return 2;
    }
    Search search{argv[1]};
    constexpr int Tries = 200;
    constexpr DWORD PauseMs = 100;
    for (int tries = 0; tries < Tries && search.found == nullptr; ++tries) {
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) {
            Sleep(PauseMs);
        }
    }
    if (search.found == nullptr) {
        std::fputs("windowprobe: no such window\n", stderr);
        return 1;
    }
    RECT rectangle{};
    GetWindowRect(search.found, &rectangle);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(search.found, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    std::printf("%ld %ld %ld %ld %08lx %08lx %ld %ld %ld %ld\n", rectangle.left, rectangle.top,
                rectangle.right, rectangle.bottom,
                static_cast<unsigned long>(GetWindowLongPtrW(search.found, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongPtrW(search.found, GWL_EXSTYLE)), work.left,
                work.top, work.right, work.bottom);
    return 0;
}
