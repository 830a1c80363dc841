// Starts a program once on the X display and measures its start-up from outside, so the program
// itself needs no code for it:
//   measure_startup X Y RRGGBB PROGRAM [ARGUMENT...]
// waits until the program maps a top-level window, then until the pixel at X,Y of that window
// shows RRGGBB (the first paint), lets it settle and reads its resident memory, then ends it.
// Prints one line of name-value pairs, the times in milliseconds from just before the fork:
//   mapped_ms M painted_ms P poll_gap_ms G vmrss_kib R rss_anon_kib A
// where the paint happened within the last G ms before P.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto Timeout = 20s;
// Lets the program finish what follows its first paint (posted events, plug-ins loaded on first
// use) before its memory is read; short enough to keep a run of many starts brief.
constexpr auto Settle = 300ms;
// Each poll is a round trip to the server, which serves the program too: polling without a
// pause would slow the very start-up it measures. While the program draws, the server answers
// later, which the printed poll gap shows.
constexpr auto PollPause = 200us;

bool xErrorSeen = false;

int NoteXError(Display* /*display*/, XErrorEvent* /*error*/)
{
    xErrorSeen = true;
    return 0;
}

double MillisecondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

std::optional<unsigned long> WindowPid(Display* display, Window window)
{
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> pid;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 1) {
        // Xlib hands 32-bit properties back as longs.
        pid = *reinterpret_cast<unsigned long*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

bool ChildHasExited(pid_t child)
{
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

// False when no event came before the deadline.
bool NextEvent(Display* display, Clock::time_point deadline, XEvent& event)
{
    while (XPending(display) == 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, &event);
    return true;
}

std::optional<Window> WaitForMappedWindow(Display* display, pid_t child, Clock::time_point deadline)
{
    // A program that exits instead should be noticed within this.
    constexpr auto ExitCheck = 10ms;
    XEvent event;
    while (!ChildHasExited(child) && Clock::now() < deadline) {
        if (NextEvent(display, std::min(Clock::now() + ExitCheck, deadline), event) &&
            event.type == MapNotify &&
            WindowPid(display, event.xmap.window) == static_cast<unsigned long>(child)) {
            return event.xmap.window;
        }
    }
    return std::nullopt;
}

std::optional<unsigned long> PixelColour(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return std::nullopt;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    // Scales each channel by its mask, so any true-colour depth reads as 0xRRGGBB.
    const auto channel = [pixel](unsigned long mask) {
        unsigned long value = pixel & mask;
        while (mask != 0 && (mask & 1U) == 0) {
            mask >>= 1U;
            value >>= 1U;
        }
        return mask == 0 ? 0 : value * 0xFFU / mask;
    };
    const unsigned long colour = channel(image->red_mask) << 16U |
                                 channel(image->green_mask) << 8U | channel(image->blue_mask);
    XDestroyImage(image);
    return colour;
}

struct PaintTime {
    Clock::time_point seen;
    Clock::time_point lastUnpainted;
};

std::optional<PaintTime> WaitForPaint(Display* display, pid_t child, Window window, int x, int y,
                                      unsigned long expected, Clock::time_point deadline)
{
    Clock::time_point previous = Clock::now();
    while (!xErrorSeen && !ChildHasExited(child) && previous < deadline) {
        const std::optional<unsigned long> colour = PixelColour(display, window, x, y);
        const Clock::time_point now = Clock::now();
        if (colour == expected) {
            return PaintTime{now, previous};
        }
        previous = now;
        std::this_thread::sleep_for(PollPause);
    }
    return std::nullopt;
}

// The value in kB of one "Name:   123 kB" line of /proc/PID/status.
long StatusKib(pid_t pid, const std::string& name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, name.size() + 1, name + ":") == 0) {
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

// Ends the child and waits until its window is gone, so that the next start finds the screen
// as this one did.
void EndChild(Display* display, pid_t child, std::optional<Window> window)
{
    // A signal that cannot be caught or blocked, so that no program, or wrapper such as a
    // tracer, keeps the run waiting.
    kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const Clock::time_point deadline = Clock::now() + Timeout;
    XEvent event;
    while (window && NextEvent(display, deadline, event)) {
        if (event.type == DestroyNotify && event.xdestroywindow.window == *window) {
            return;
        }
    }
}

int Fail(const char* what, Display* display, pid_t child, std::optional<Window> window)
{
    std::fprintf(stderr, "measure_startup: %s\n", what);
    EndChild(display, child, window);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5) {
        std::fputs("usage: measure_startup X Y RRGGBB PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long expected = std::strtoul(argv[3], nullptr, 16);

    // A server that is busy starting, or serving other clients, may refuse a connection for a
    // moment; one refusal should not end a run of many starts.
    constexpr int ConnectionAttempts = 50;
    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 1; display == nullptr && attempt < ConnectionAttempts; ++attempt) {
        std::this_thread::sleep_for(100ms);
        display = XOpenDisplay(nullptr);
    }
    if (display == nullptr) {
        std::fputs("measure_startup: cannot open the display\n", stderr);
        return 1;
    }
    XSetErrorHandler(NoteXError);
    // The program must not inherit this connection.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[4], argv + 4);
        std::perror(argv[4]);
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    const Clock::time_point deadline = start + Timeout;

    const std::optional<Window> window = WaitForMappedWindow(display, child, deadline);
    const Clock::time_point mapped = Clock::now();
    if (!window) {
        return Fail("no window was mapped", display, child, window);
    }
    const std::optional<PaintTime> painted =
        WaitForPaint(display, child, *window, x, y, expected, deadline);
    if (!painted) {
        return Fail("the window never showed the expected colour", display, child, window);
    }
    std::this_thread::sleep_for(Settle);
    const long vmRss = StatusKib(child, "VmRSS");
    const long rssAnon = StatusKib(child, "RssAnon");
    if (vmRss < 0 || rssAnon < 0) {
        return Fail("the program's memory could not be read", display, child, window);
    }
    EndChild(display, child, window);
    XCloseDisplay(display);

    std::printf("mapped_ms %.2f painted_ms %.2f poll_gap_ms %.3f vmrss_kib %ld rss_anon_kib %ld\n",
                MillisecondsSince(start, mapped), MillisecondsSince(start, painted->seen),
                MillisecondsSince(painted->lastUnpainted, painted->seen), vmRss, rssAnon);
    return 0;
}
