// A private X server with a mouse and a keyboard, and programs to run on it.
#pragma once

#include "tests/model.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <X11/Xlib.h>

/// Tries a check until it holds or patience runs out, and gives its last result.
auto eventually(const auto& check)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 20s;
    auto result = check();
    while (!result && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(2ms);
        result = check();
    }
    return result;
}

using Strings = std::vector<std::string>;

/// A child process with only the given environment. It is ended when this object goes.
class Process {
public:
    Process(Strings command, Strings environment);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// All that it has printed so far, on either stream.
    std::string output() const;
    /// Waits for its end. Gives nothing if it crashed or would not end.
    std::optional<int> exit_status();

private:
    int output_file_;
    pid_t id_;
};

/// An empty directory that only this user may enter. It is removed when this object goes.
class PrivateDirectory {
public:
    PrivateDirectory();
    PrivateDirectory(const PrivateDirectory&) = delete;
    PrivateDirectory& operator=(const PrivateDirectory&) = delete;
    ~PrivateDirectory();

    const std::string& path() const { return path_; }

private:
    std::string path_ = testing::TempDir() + "blitvane-XXXXXX";
};

class Desktop {
public:
    explicit Desktop(int dots_per_inch);

    /// The environment of a program on this desktop, with one more setting.
    Strings environment(const std::string& setting) const;

    /// Waits for a window, moves it to the screen's corner and gives it the keyboard. The calls
    /// below act on that window.
    void attach(const std::string& title);

    /// Whether the window asks for a position, rather than leaving that to the desktop.
    bool asks_for_a_position() const;
    model::Image screenshot() const;
    void click(blit::Point point) const;
    void type(KeySym key) const;
    void resize(blit::Size size) const;
    void cover_and_uncover() const;
    void hide_and_show() const;
    /// Does what the title bar's close button does.
    void close() const;

private:
    Window find(const std::string& title) const;
    XWindowAttributes attributes(Window window) const;
    void sync() const { XSync(display_.get(), False); }

    PrivateDirectory runtime_directory_;
    Process server_;
    std::unique_ptr<Display, int (*)(Display*)> display_{nullptr, XCloseDisplay};
    Window root_ = 0;
    Window window_ = 0;
};
