/*
 * Runs programs as child processes and drives one window on a virtual X server as a user would.
 * Process collects a child's output in a memory file, and Desktop reads the server's display
 * number from there before it connects. Call attach() before the methods that act on a window.
 * Input and window changes end with a sync, so the server has handled them on return, but the
 * program may still be reacting and its results have to be waited for.
 */
#include "tests/desktop.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<char*> pointers_to(Strings& strings)
{
    // The extra element stays null and ends the list, as exec requires. The pointers lead into the
    // strings, which must outlive them.
    std::vector<char*> pointers(strings.size() + 1);
    std::ranges::transform(strings, pointers.begin(), [](std::string& s) { return s.data(); });
    return pointers;
}

} // namespace

// Members are set in the order they are declared, so the file exists before the fork and both
// processes share it. The flag closes the child's original descriptor at exec; the copies made by
// dup2 stay open.
Process::Process(Strings command, Strings environment)
    : output_file_(memfd_create("output", MFD_CLOEXEC)), id_(fork())
{
    if (id_ < 0) {
        throw std::runtime_error("Cannot start " + command[0]);
    }
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // Do not outlive a test that crashes.
        dup2(output_file_, STDOUT_FILENO);
        dup2(output_file_, STDERR_FILENO);
        execvpe(command[0].c_str(), pointers_to(command).data(), pointers_to(environment).data());
        // Reached only if exec fails. Standard error already leads to the file, so the reason
        // appears in output().
        std::perror(command[0].c_str());
        // Leaves without running the exit handlers or flushing the buffers that were copied from
        // the parent.
        _exit(127);
    }
}

Process::~Process()
{
    // The id is 0 once exit_status() has collected the child. Passing 0 to kill would signal the
    // test's own process group.
    if (id_ != 0) {
        kill(id_, SIGTERM);
        waitpid(id_, nullptr, 0);
    }
    ::close(output_file_);
}

std::string Process::output() const
{
    // Opening the file anew gives a read position of its own. The descriptor itself shares its
    // position with the child, so reading through it would disturb where the child writes next.
    std::ifstream file("/proc/self/fd/" + std::to_string(output_file_));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::optional<int> Process::exit_status()
{
    int status = 0;
    // WNOHANG returns 0 while the child runs, so this polls. On a timeout the id is kept, and the
    // destructor ends the child.
    if (!eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) {
        return std::nullopt;
    }
    id_ = 0;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

PrivateDirectory::PrivateDirectory()
{
    // Replaces the X's in path_ with the name it chose.
    if (!mkdtemp(path_.data())) {
        throw std::runtime_error("Cannot make " + path_);
    }
}

PrivateDirectory::~PrivateDirectory()
{
    // With an error code the removal does not throw, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// Members go in reverse order: the connection closes, then the server ends, then the runtime
// directory is removed.
Desktop::Desktop(int dots_per_inch)
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x960x24", "-noreset"}, {})
{
    // The server picks a free display number, and prints it on a line of its own once it is ready.
    eventually([this] {
        std::istringstream lines(server_.output());
        // A line that ends at the end of the file has no newline yet and may be half a number,
        // such as the 1 of 12, so it waits for the next try. Lines that do not start with a digit
        // are skipped.
        for (std::string line; !display_ && std::getline(lines, line) && !lines.eof();) {
            display_.reset(std::isdigit(line[0]) ? XOpenDisplay((":" + line).c_str()) : nullptr);
        }
        return display_ != nullptr;
    });
    if (!display_) {
        throw std::runtime_error("Xvfb did not start: " + server_.output());
    }
    root_ = DefaultRootWindow(display_.get());

    // Qt takes its logical resolution from this resource, so it has to be set before a program
    // starts.
    const std::string resources = "Xft.dpi:\t" + std::to_string(dots_per_inch) + "\n";
    XChangeProperty(display_.get(), root_, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()),
                    static_cast<int>(resources.size()));
    sync();
}

Strings Desktop::environment(const std::string& setting) const
{
    return {
        std::string("DISPLAY=") + DisplayString(display_.get()),
        "XDG_RUNTIME_DIR=" + runtime_directory_.path(), // Qt warns if there is none.
        "DBUS_SESSION_BUS_ADDRESS=disabled:", // Or libdbus tries to start a bus, and leaks.
        "QT_NO_XDG_DESKTOP_PORTAL=1",         // Or Qt asks for a portal without a bus, and leaks.
        setting,
    };
}

XWindowAttributes Desktop::attributes(Window window) const
{
    XWindowAttributes result{};
    XGetWindowAttributes(display_.get(), window, &result);
    return result;
}

Window Desktop::find(const std::string& title) const
{
    // Hold the server, so that no window goes away between being listed and being asked about.
    XGrabServer(display_.get());
    Window unused = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display_.get(), root_, &unused, &unused, &children, &count);
    Window found = 0;
    // Children are listed from the bottom up, so the topmost of several windows with one title
    // wins.
    for (const Window child : std::span(children, count)) {
        char* text = nullptr;
        // The order matters: text is null for a window without a name, and must not be compared.
        if (XFetchName(display_.get(), child, &text) && text == title &&
            attributes(child).map_state == IsViewable) {
            found = child;
        }
        XFree(text);
    }
    XFree(children);
    XUngrabServer(display_.get());
    // The release waits in a buffer until this sends it, and other programs stay blocked until
    // then.
    sync();
    return found;
}

void Desktop::attach(const std::string& title)
{
    window_ = eventually([&] { return find(title); });
    if (!window_) {
        throw std::runtime_error("No window is called " + title);
    }
    // In the corner, window and screen coordinates are the same, which click() and screenshot()
    // rely on.
    XMoveWindow(display_.get(), window_, 0, 0);
    XSetInputFocus(display_.get(), window_, RevertToParent, CurrentTime);
    sync();
}

bool Desktop::asks_for_a_position() const
{
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(display_.get(), window_, &hints, &supplied);
    // Without any hints the flags stay zero, and the answer is no.
    return hints.flags & (USPosition | PPosition);
}

model::Image Desktop::screenshot() const
{
    const XWindowAttributes window = attributes(window_);
    // Read from the root window, so anything lying on top is in the picture too. The area must fit
    // on the screen, or the request fails.
    XImage* image = XGetImage(display_.get(), root_, 0, 0, static_cast<unsigned>(window.width),
                              static_cast<unsigned>(window.height), AllPlanes, ZPixmap);
    model::Image result({window.width, window.height},
                        [image](int x, int y) { return model::unpack(XGetPixel(image, x, y)); });
    XDestroyImage(image);
    return result;
}

void Desktop::click(blit::Point point) const
{
    // The pointer moves first, because a button event carries no position.
    XTestFakeMotionEvent(display_.get(), 0, point.x, point.y, CurrentTime);
    XTestFakeButtonEvent(display_.get(), Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_.get(), Button1, False, CurrentTime);
    sync();
}

void Desktop::type(KeySym key) const
{
    // No modifier is held, so a symbol that needs Shift comes out as its key's plain one.
    const KeyCode code = XKeysymToKeycode(display_.get(), key);
    XTestFakeKeyEvent(display_.get(), code, True, CurrentTime);
    XTestFakeKeyEvent(display_.get(), code, False, CurrentTime);
    sync();
}

void Desktop::resize(blit::Size size) const
{
    XResizeWindow(display_.get(), window_, static_cast<unsigned>(size.width),
                  static_cast<unsigned>(size.height));
    sync();
}

void Desktop::cover_and_uncover() const
{
    constexpr unsigned long magenta = 0xFF00FF;
    const Window cover = XCreateSimpleWindow(display_.get(), root_, 99, 77, 300, 99, 0, 0, magenta);
    XMapRaised(display_.get(), cover);
    // Taking the cover away exposes the window beneath. If the program does not repaint, magenta
    // may remain for a screenshot to show.
    XDestroyWindow(display_.get(), cover);
    sync();
}

void Desktop::hide_and_show() const
{
    XUnmapWindow(display_.get(), window_);
    XMapWindow(display_.get(), window_);
    sync();
}

void Desktop::close() const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(display_.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(display_.get(), "WM_DELETE_WINDOW", False));
    // With no event mask the message goes to the program that created the window. It is a request,
    // so the program closes the window itself.
    XSendEvent(display_.get(), window_, False, NoEventMask, &event);
    sync();
}
