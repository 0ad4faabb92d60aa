/*
 * Checks how forms round numbers, report failures, refresh picture boxes and keep time. SmallForm
 * supplies the controls, and each test wires handlers to them before the event loop starts. Tests
 * of failure hand their form class to errors_of, which runs it through the application and
 * dismisses its message boxes from a timer of its own. The other form tests run the form directly,
 * and their timer handler must close the window, or run would not return.
 */
#include "forms/convert.h"
#include "forms/form.h"
#include "tests/offscreen.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

using namespace forms;
using namespace std::chrono_literals;

TEST(Conversion, RoundsHalvesToEven)
{
    // Halves go to the even neighbour, so 2.5 gives 2 where std::lround would give 3. The last two
    // values are no ties and go to the nearest number.
    for (const auto& [value, nearest] :
         {std::pair{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.51, 3}, {-99.83, -100}}) {
        EXPECT_EQ(to_int32(value), nearest) << value;
    }
}

/// A picture box, a button and a running timer, for each test to wire as it likes.
struct SmallForm : Form {
    explicit SmallForm(std::string_view picture = "saucer.bmp",
                       std::string_view icon = "blitvane.ico")
        : Form({"Small",
                icon,
                {3000, 3000},
                std::to_array<ControlLayout>({
                    {"Box", {0, 0, 1500, 1500}, 0, PictureBoxLayout{picture}},
                    {"Button", {0, 1500, 1500, 450}, 1, ButtonLayout{"Press"}},
                    {"Timer", {}, {}, TimerLayout{true, 20ms}},
                })})
    {
    }
    using Form::on_click;
    using Form::on_timer;
};

class Forms : public Offscreen {
protected:
    static void queue_click()
    {
        // Queued, so the click waits for the event loop instead of running inside the caller.
        QMetaObject::invokeMethod(&control<QAbstractButton>("Button"), "click",
                                  Qt::QueuedConnection);
    }

    /// Runs a form that should fail, and gives the text of each message box that it shows.
    template <class FailingForm>
    QStringList errors_of()
    {
        QStringList messages;
        QTimer user;
        user.callOnTimeout([&] {
            // With no box open, the cast gives null and the tick does nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
            }
        });
        user.start(100ms); // Slow enough for several ticks to fall due behind the box.
        EXPECT_EQ(application.run<FailingForm>(), 1);
        return messages;
    }
};

TEST_F(Forms, FailingOperationEndsItsHandlerAndTheProgram)
{
    // Static, because a local class cannot use its function's ordinary variables and errors_of
    // builds the form without arguments.
    static std::string trace;
    trace.clear();
    struct Failing : SmallForm {
        Failing()
        {
            on_click("Button", [this] {
                trace += "click ";
                // The name belongs to a button, not a picture box, so this must fail and the next
                // line must not run.
                PictureBox(*this, "Button").Refresh();
                trace += "went on ";
            });
            // Ticks before the first click add nothing, while one after it would leave its mark in
            // the trace.
            on_timer("Timer", [] { trace += trace.empty() ? "" : "late tick "; });
            queue_click();
            // The second click is already waiting when the first one fails, and it must not be
            // handled.
            queue_click();
        }
    };
    const QStringList errors = errors_of<Failing>();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Button"));
    EXPECT_EQ(trace, "click ");
}

TEST_F(Forms, UnreadablePictureIsAnErrorThatNamesIt)
{
    static std::string_view file;
    struct Failing : SmallForm {
        // Only the file under test replaces a default, so the other one still loads.
        Failing()
            : SmallForm(file.ends_with(".bmp") ? file : "saucer.bmp",
                        file.ends_with(".ico") ? file : "blitvane.ico")
        {
            // Ends the run if the form opens after all, so the test fails instead of hanging.
            on_timer("Timer", [] { window().close(); });
        }
    };
    for (const char* name : {"missing.bmp", "cut_short.bmp", "missing.ico"}) {
        file = name;
        EXPECT_EQ(errors_of<Failing>().filter(name).size(), 1) << name;
    }
}

TEST_F(Forms, RefreshDeliversNoEvent)
{
    SmallForm form;
    bool delivered = false;
    form.on_click("Button", [&] { delivered = true; });
    form.on_timer("Timer", [&] {
        // The click is pending before Refresh starts, so a Refresh that processed events would
        // deliver it.
        queue_click();
        PictureBox(form, "Box").Refresh();
        EXPECT_FALSE(delivered);
        Timer(form, "Timer").Enabled(false);
        window().close();
    });
    form.run();
}

TEST_F(Forms, TimerKeepsTimeThroughSlowHandlersAndWhileMinimised)
{
    SmallForm form;
    QElapsedTimer clock;
    std::vector<qint64> gaps;
    clock.start();
    form.on_timer("Timer", [&] {
        gaps.push_back(clock.restart());
        window().showMinimized();
        // If the interval began only after the handler, the gaps would be about 28 ms, well
        // outside the tolerance of 2.
        QThread::msleep(8);
        if (gaps.size() == 25) {
            window().close();
        }
    });
    form.run();

    // The median, so that a busy machine's hiccups do not count.
    std::ranges::sort(gaps);
    // Of 25 sorted gaps, index 12 is the middle one. The first gap also includes the start of the
    // form, and the median discounts that too.
    EXPECT_NEAR(static_cast<double>(gaps.at(12)), 20, 2);
}

} // namespace
