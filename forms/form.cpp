/*
 * Connects a form's handlers and control objects to the Qt objects that its Window holds. A Qt
 * signal runs a guarded handler, which reaches its controls by name through Control::as. An
 * exception from a handler is kept in failure_, stops the event loop and is thrown again by run.
 */
#include "forms/form.h"

#include "forms/picture_widget.h"
#include "forms/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include <utility>

namespace forms {

Form::Form(const FormLayout& layout) : window_(std::make_unique<Window>(layout)) {}

// Defined here because unique_ptr needs the complete Window type to delete it.
Form::~Form() = default;

void Form::run()
{
    window_->show();
    QApplication::exec();
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void Form::on_click(std::string_view button, Handler handler)
{
    // QAbstractButton is the base of push buttons and check boxes alike, so Check1 connects here
    // too.
    QObject::connect(&window_->control<QAbstractButton>(button), &QAbstractButton::clicked,
                     guarded(std::move(handler)));
}

void Form::on_timer(std::string_view timer, Handler handler)
{
    QObject::connect(&window_->control<QTimer>(timer), &QTimer::timeout,
                     guarded(std::move(handler)));
}

/// No exception may cross Qt's event loop, so one is held here until the loop has ended.
Form::Handler Form::guarded(Handler handler)
{
    return [this, handler = std::move(handler)] {
        if (failure_) {
            return; // The loop still hands out the events that it had already fetched.
        }
        try {
            handler();
        } catch (...) {
            failure_ = std::current_exception();
            // Only asks the loop to stop; exec returns once control is back there, and run then
            // rethrows.
            QApplication::exit();
        }
    };
}

template <class Kind>
Kind& Control::as() const
{
    return window_.control<Kind>(name_);
}

blit::DeviceContext PictureBox::hDC() const
{
    return as<PictureWidget>().bitmap().device_context();
}

float PictureBox::ScaleWidth() const
{
    return static_cast<float>(hDC().size().width);
}

float PictureBox::ScaleHeight() const
{
    return static_cast<float>(hDC().size().height);
}

void PictureBox::Refresh() const
{
    // repaint draws at once, whereas update would wait for the event loop.
    as<PictureWidget>().repaint();
}

CheckBox::State CheckBox::Value() const
{
    const Qt::CheckState state = as<QCheckBox>().checkState();
    if (state == Qt::PartiallyChecked) {
        return State::grayed;
    }
    return state == Qt::Checked ? State::checked : State::unchecked;
}

void Timer::Enabled(bool enabled) const
{
    if (enabled) {
        // Starting a QTimer that is already running begins its interval afresh.
        as<QTimer>().start();
    } else {
        as<QTimer>().stop();
    }
}

} // namespace forms
