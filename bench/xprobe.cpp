// A small X client for the benchmark and the installation test: it times a
// program from its start to the first frame it shows, and asks a window to
// close the way a window manager's close button does.
//
//   plusszo_xprobe first-frame X Y W H RRGGBB -- PROGRAM [ARGUMENT...]
//       starts PROGRAM and waits until a pixel of colour RRGGBB appears in the
//       screen rectangle (X, Y, W, H); prints "<pid> <milliseconds>" and leaves
//       the program running.
//   plusszo_xprobe shown-after X Y W H RRGGBB -- COMMAND [ARGUMENT...]
//       runs COMMAND (an xdotool key or click given to a running program) and
//       waits until a pixel of colour RRGGBB appears in the rectangle; prints
//       the milliseconds from COMMAND's start (its own start included).
//   plusszo_xprobe gone-after X Y W H RRGGBB -- COMMAND [ARGUMENT...]
//       the same until no pixel of that colour is left in the rectangle.
//   plusszo_xprobe close WINDOW
//       sends WM_DELETE_WINDOW to the window (decimal or 0x-hexadecimal id).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto PollPause = std::chrono::milliseconds(2);   // between two looks at the screen
constexpr auto FirstFrameTimeout = std::chrono::seconds(30);

int usage()
{
    std::fprintf(stderr,
                 "usage: plusszo_xprobe first-frame X Y W H RRGGBB -- PROGRAM [ARGUMENT...]\n"
                 "       plusszo_xprobe shown-after|gone-after X Y W H RRGGBB -- COMMAND [ARGUMENT...]\n"
                 "       plusszo_xprobe close WINDOW\n");
    return 2;
}

bool showsColour(Display* display, Window root, int x, int y, int w, int h, unsigned long colour)
{
    XImage* image = XGetImage(display, root, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    bool found = false;
    for (int row = 0; row < h && !found; ++row)
        for (int column = 0; column < w && !found; ++column)
            found = (XGetPixel(image, column, row) & 0xFFFFFFu) == colour;
    XDestroyImage(image);
    return found;
}

// A rectangle of the screen, the colour watched for in it, and the command
// whose start the watch is timed from: X Y W H RRGGBB -- COMMAND ...
struct Watch {
    int x = 0, y = 0, w = 0, h = 0;
    unsigned long colour = 0;
    char** command = nullptr;
    Display* display = nullptr;

    // Whether the colour stands in the rectangle now.
    bool Shown() const { return showsColour(display, DefaultRootWindow(display), x, y, w, h, colour); }
};

// The watch the arguments give, on the display opened: 0, or the exit code after saying why.
int openWatch(int argc, char** argv, Watch& watch)
{
    if (argc < 7 || std::strcmp(argv[5], "--") != 0)
        return usage();
    watch.x = std::atoi(argv[0]);
    watch.y = std::atoi(argv[1]);
    watch.w = std::atoi(argv[2]);
    watch.h = std::atoi(argv[3]);
    watch.colour = std::strtoul(argv[4], nullptr, 16);
    watch.command = argv + 6;
    watch.display = XOpenDisplay(nullptr);
    if (watch.display != nullptr)
        return 0;
    std::fprintf(stderr, "plusszo_xprobe: cannot open the display\n");
    return 1;
}

// Starts the watch's command; its pid, or 0 after saying why.
pid_t startCommand(const Watch& watch)
{
    pid_t pid = 0;
    if (posix_spawnp(&pid, watch.command[0], nullptr, nullptr, watch.command, environ) != 0) {
        std::fprintf(stderr, "plusszo_xprobe: cannot start %s\n", watch.command[0]);
        return 0;
    }
    return pid;
}

// Waits until the colour is shown (or gone, shown false); false at the time limit.
bool waitFor(const Watch& watch, bool shown, Clock::time_point start)
{
    while (watch.Shown() != shown) {
        if (Clock::now() - start > FirstFrameTimeout)
            return false;
        std::this_thread::sleep_for(PollPause);
    }
    return true;
}

int firstFrame(int argc, char** argv)
{
    Watch watch;
    if (const int problem = openWatch(argc, argv, watch); problem != 0)
        return problem;
    if (watch.Shown()) {
        std::fprintf(stderr, "plusszo_xprobe: the colour is on the screen before the start\n");
        return 1;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = startCommand(watch);
    if (pid == 0)
        return 1;
    if (!waitFor(watch, true, start)) {
        std::fprintf(stderr, "plusszo_xprobe: no frame within the time limit\n");
        std::printf("%d -1\n", static_cast<int>(pid));
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("%d %.1f\n", static_cast<int>(pid), ms);
    XCloseDisplay(watch.display);
    return 0;
}

// shown-after (appear true) and gone-after: the colour's change timed from the command's start.
int changeAfter(int argc, char** argv, bool appear)
{
    Watch watch;
    if (const int problem = openWatch(argc, argv, watch); problem != 0)
        return problem;
    if (watch.Shown() == appear) {
        std::fprintf(stderr, "plusszo_xprobe: the colour is %s before the command\n", appear ? "there" : "not there");
        return 1;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = startCommand(watch);
    if (pid == 0)
        return 1;
    if (!waitFor(watch, appear, start)) {
        std::fprintf(stderr, "plusszo_xprobe: no change within the time limit\n");
        std::printf("-1\n");
        return 1;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    int status = 0;
    waitpid(pid, &status, 0);  // the command is short: an xdotool key or click
    std::printf("%.1f\n", ms);
    XCloseDisplay(watch.display);
    return 0;
}

int closeWindow(const char* id)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "plusszo_xprobe: cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(id, nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "first-frame") == 0)
        return firstFrame(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "shown-after") == 0)
        return changeAfter(argc - 2, argv + 2, true);
    if (argc >= 2 && std::strcmp(argv[1], "gone-after") == 0)
        return changeAfter(argc - 2, argv + 2, false);
    if (argc == 3 && std::strcmp(argv[1], "close") == 0)
        return closeWindow(argv[2]);
    return usage();
}
