// A form and the controls that its handlers use. An operation that fails throws, which ends the
// handler and then the program.
#pragma once

#include "blit/bitmap.h"
#include "forms/layout.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

namespace forms {

class Window;

/// A window built from a layout. Its handlers run one at a time, each to its end.
class Form {
public:
    using Handler = std::function<void()>;

    explicit Form(const FormLayout& layout);
    ~Form();

    /// Shows the window and delivers its events until it is closed. If a handler throws, no
    /// further event is delivered and the exception comes out of here.
    void run();

protected:
    void on_click(std::string_view button, Handler handler);
    void on_timer(std::string_view timer, Handler handler);

private:
    friend class Control;

    Handler guarded(Handler handler);

    std::unique_ptr<Window> window_;
    std::exception_ptr failure_;
};

/// Stands for one of a form's controls, which each operation looks up by name. The form and the
/// name's text must outlive it.
class Control {
public:
    Control(const Form& form, std::string_view name) : window_(*form.window_), name_(name) {}

protected:
    template <class Kind>
    Kind& as() const;

private:
    const Window& window_;
    std::string_view name_;
};

class PictureBox : public Control {
public:
    using Control::Control;

    /// Drawing through this changes the box's bitmap, not the screen.
    blit::DeviceContext hDC() const;
    /// The size inside the border, in pixels.
    float ScaleWidth() const;
    float ScaleHeight() const;
    /// Paints the bitmap on the screen before it returns, and delivers no event.
    void Refresh() const;
};

class CheckBox : public Control {
public:
    using Control::Control;

    enum class State : std::int16_t { unchecked = 0, checked = 1, grayed = 2 };

    /// A click changes this first and calls its handler afterwards.
    State Value() const;
};

class Timer : public Control {
public:
    using Control::Control;

    /// An enabled timer ticks every Interval, without drift. A disabled one costs nothing.
    void Enabled(bool enabled) const;
};

} // namespace forms
