// These run twice: at 15 twips per pixel and, with QT_FONT_DPI=120, at 12.

#include "app/form1.h"
#include "tests/offscreen.h"
#include "tests/scene.h"

#include <QAbstractButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <random>

namespace {
// The count runs on from program start, so a test that wants its own total must set it to zero
// first.
int allocations = 0;
} // namespace

// The linker sends this program's own calls of operator new here, but not Qt's.
extern void* real_new(std::size_t size) asm("__real_" OPERATOR_NEW);
// The asm labels give these functions the symbol names that the linker's wrap option looks for. A
// call of the wrapped symbol lands in the __wrap_ function, and only the __real_ name still
// reaches the allocator. Calling plain operator new in the body would therefore recurse.
extern void* counted_new(std::size_t size) asm("__wrap_" OPERATOR_NEW);
void* counted_new(std::size_t size)
{
    ++allocations;
    return real_new(size);
}

namespace {

using namespace model;

// The base class holds the Application, so it is built before the form and destroyed after it. Qt
// needs that order, because no widget may exist without a QApplication.
class Form1 : public Offscreen {
protected:
    void SetUp() override
    {
        window().show();
        // A fatal failure here makes GoogleTest skip the test body, so no test goes on to grab a
        // window that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    // QTimer::timeout is a private signal, so it is emitted by name. A frame then needs neither
    // the 20 ms wait nor a timer that is switched on.
    static void tick() { QMetaObject::invokeMethod(&control<QTimer>("Timer1"), "timeout"); }

    /// What has been painted so far. Taking it paints nothing, so a missing Refresh shows.
    static Image screen()
    {
        const QImage image = window().screen()->grabWindow(window().winId()).toImage();
        return Image({image.width(), image.height()},
                     [&](int x, int y) { return unpack(image.pixel(x, y)); });
    }

    // Reads a picture box's own surface instead of the screen, for boxes that the scene does not
    // compare.
    Image surface(const char* name) const { return Image(forms::PictureBox(form, name).hDC()); }

    // An inch has 1440 twips, so the default of 96 gives 15 twips per pixel and 120 gives 12.
    int dots_per_inch = qEnvironmentVariable("QT_FONT_DPI", "96").toInt();
    app::Form1 form;
};

TEST_F(Form1, OpensAsLaidOut)
{
    EXPECT_EQ(window().windowTitle(), "Blitvane");
    // At 120 dots per inch the factor is 1.25, and 678.75 x 438.75 rounds to 679 x 439.
    EXPECT_EQ(window().size(), QSize(543, 351) * (dots_per_inch / 96.0));
    // QImage's comparison includes the pixel format, so the icon is converted before it is
    // compared with the file.
    EXPECT_EQ(window().windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_RGB32),
              QImage(ASSETS_DIR "/blitvane.png"));

    // Each pass checks the focused control and then presses Tab, so the order of the array is
    // itself under test.
    for (const Control& expected : tab_order) {
        const QWidget& focused = *window().focusWidget();
        const auto [x, y, width, height] = expected.bounds_at(dots_per_inch);
        EXPECT_EQ(focused.objectName().toStdString(), expected.name);
        EXPECT_EQ(focused.property("text").toString().toStdString(), expected.caption);
        EXPECT_EQ(focused.geometry(), QRect(x, y, width, height)) << expected.name;
        QTest::keyClick(window().focusWidget(), Qt::Key_Tab);
    }
    // After the last control, Tab must wrap round to the first.
    EXPECT_EQ(window().focusWidget()->objectName(), stage_box.name);
}

TEST_F(Form1, IsANormalWindowThatIsFreeToGrowAndShrink)
{
    EXPECT_EQ(window().windowType(), Qt::Window);
    for (const Qt::WindowType part :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
        EXPECT_TRUE(window().windowFlags().testFlag(part)) << std::hex << part;
    }
    // One size is far larger than the layout and the other smaller, so a minimum or maximum size
    // on the window would show up here.
    for (const QSize size : {QSize(4000, 3000), QSize(120, 90)}) {
        window().resize(size);
        EXPECT_EQ(window().size(), size);
    }
}

TEST_F(Form1, PictureBoxesHaveABorderTwoPixelsWide)
{
    const Image shown = screen();
    const Rgb background = shown.at(0, 0);
    for (const char* name : {cloud_box.name, stage_box.name}) {
        const QRect outer = control<QWidget>(name).geometry();
        const QRect inner = outer.adjusted(2, 2, -2, -2);
        // The scan starts one pixel outside the box, so it catches a border that spills over as
        // well as one with gaps. QRect's bottom and right are the last pixels inside, hence the
        // <=.
        for (int y = outer.top() - 1; y <= outer.bottom() + 1; ++y) {
            for (int x = outer.left() - 1; x <= outer.right() + 1; ++x) {
                if (!inner.contains(x, y)) {
                    ASSERT_EQ(shown.at(x, y) != background, outer.contains(x, y))
                        << "pixel (" << x << ", " << y << ") is " << shown.at(x, y);
                }
            }
        }
    }
}

TEST_F(Form1, CheckBoxSwitchesTheTimerAndDrawsNothing)
{
    const auto& timer = control<QTimer>("Timer1");
    EXPECT_EQ(timer.interval(), 20);
    EXPECT_FALSE(timer.isActive());
    // No event loop runs between the clicks, so the running timer has no chance to fire and draw a
    // frame.
    for (const bool on : {true, false}) {
        control<QAbstractButton>("Check1").click();
        EXPECT_EQ(timer.isActive(), on);
    }
    EXPECT_TRUE(Scene(dots_per_inch).is_shown_in(screen()));
}

TEST_F(Form1, FollowsTheModelThroughRandomPressesAndFrames)
{
    Scene scene(dots_per_inch);
    // The standard fixes this generator's sequence for a given seed, and the plain remainder below
    // keeps the choices the same with every library.
    std::mt19937 random(1);
    // Enough frames for the sprite to go right round.
    for (int step = 0; step < 240; ++step) {
        // With eight buttons the choice runs from 0 to 11, and 8 to 11 mean a frame. About 80 of
        // the 240 steps are frames, and a full turn at 0.1 radians each takes 63.
        const std::size_t choice = random() % (buttons.size() + 4);
        if (choice < buttons.size()) {
            control<QAbstractButton>(buttons[choice].name).click();
            scene.press(buttons[choice]);
        } else {
            tick();
            scene.advance();
            scene.draw_frame();
        }
        ASSERT_TRUE(scene.is_shown_in(screen())) << "after step " << step << ", choice " << choice;
    }
    // These three surfaces must still hold their start content after all the steps.
    EXPECT_TRUE(
        same(surface("Picture3"), start_content("sunburst.bmp", dots_per_inch == 96 ? 229 : 287)));
    EXPECT_TRUE(same(surface("Picture4"), read_picture("saucer.bmp")));
    EXPECT_TRUE(same(surface("Picture5"), read_picture("button.bmp")));
}

TEST_F(Form1, FramePaintsTheStageOnceAndAllocatesNothing)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            // Returning false lets the event go on to the widget, so counting does not stop the
            // painting.
            return false;
        }
    } counter;
    control<QWidget>(stage_box.name).installEventFilter(&counter);

    // Building the form has already allocated, so a zero here would mean that the wrapping is not
    // linked in and the check below proves nothing.
    ASSERT_GT(allocations, 0) << "allocations are not being counted";
    allocations = 0;
    // Seventy frames turn the angle by 7 radians, more than a full circle, so each part of the
    // sprite's path is covered.
    for (int i = 0; i < 70; ++i) {
        tick();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(counter.paints, 70);
}

// This does not build on the Form1 fixture, because that creates its form before a test could
// change the font.
class Captions : public Offscreen {};

TEST_F(Captions, FitWhateverTheDesktopFont)
{
    for (const QFont& font : {QFont("DejaVu Sans", 9), QFont("DejaVu Serif", 30, QFont::Bold),
                              QFont("DejaVu Sans Mono", 12)}) {
        QApplication::setFont(font);
        // The form lives for one pass only, so window() finds a single top-level widget each time.
        const app::Form1 form;
        for (const auto* button : window().findChildren<QAbstractButton*>()) {
            SCOPED_TRACE((font.family() + ": " + button->text()).toStdString());
            const int beside_caption = button->isCheckable() ? 18 : 8;
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + beside_caption,
                      button->width());
            // Without this floor, a caption could pass the width check by shrinking until nobody
            // could read it.
            EXPECT_GE(button->fontInfo().pixelSize(), 8);
        }
    }
}

} // namespace
