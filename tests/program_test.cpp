// Runs the built program on a real X server and compares the screen with the model.

#include "tests/desktop.h"
#include "tests/scene.h"

#include <algorithm>
#include <cmath>

#include <X11/keysym.h>

namespace {

using namespace model;

/// The program on a desktop of its own, beside the model of what it should show.
struct Running {
    explicit Running(int resolution = 96, const std::string& setting = "LANG=C.UTF-8")
        : dots_per_inch(resolution),
          // The arguments would stop Qt if the program handed them on.
          program({PROGRAM, "-platform", "none"}, desktop.environment(setting))
    {
        // This has to follow the start of the program, which creates the window to attach to.
        desktop.attach("Blitvane");
    }

    void click(const Control& control) const
    {
        // Aims at the middle of the control. At 96 dots per inch the check box is clicked at (468,
        // 280).
        const blit::Rect bounds = control.bounds_at(dots_per_inch);
        desktop.click({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }

    testing::AssertionResult shows_the_scene() const
    {
        // Each try takes a new screenshot, since the program paints in its own time.
        return eventually([this] { return scene.is_shown_in(desktop.screenshot()); });
    }

    /// Succeeds once the stage has gone through a run of frames by itself.
    testing::AssertionResult is_animating() const
    {
        // Asking for ten changes in a row rules out a single late repaint being taken for
        // animation.
        constexpr int run_of_frames = 10;
        const blit::Rect stage = stage_box.inside_at(dots_per_inch);
        for (int frames = 0; frames < run_of_frames; ++frames) {
            const Image before = desktop.screenshot().part(stage);
            if (!eventually([&] { return !same(desktop.screenshot().part(stage), before); })) {
                return testing::AssertionFailure() << "it froze after " << frames << " changes";
            }
        }
        return testing::AssertionSuccess();
    }

    /// How many frames ran depends on timing, so this accepts any number. The stage button is
    /// one pressed after switching off: once its effect shows, no more frames can come.
    testing::AssertionResult shows_some_frames_and_then(const Control& stage_button)
    {
        return eventually([&] { return catch_up(desktop.screenshot(), stage_button); });
    }

    // Finds the number of frames that explains a screenshot, and moves the scene on to that state.
    // The clouds narrow the count down but do not settle it: each frame shifts them by 2 pixels,
    // so in a layer 229 wide they look the same again after 229 frames. The sprite's angle differs
    // by then, so the search goes on until the stage matches as well.
    testing::AssertionResult catch_up(const Image& window, const Control& stage_button)
    {
        const Image clouds = window.part(cloud_box.inside_at(dots_per_inch));
        auto result = testing::AssertionFailure() << "no number of frames explains the clouds";
        // The search works on a copy, so a failed try leaves the scene as it was for the next
        // screenshot.
        Scene later = scene;
        for (int frames = 1; frames < 1000; ++frames) {
            later.advance();
            if (later.has_clouds(clouds)) {
                // Drawing is put off until the clouds fit. It starts by restoring the backdrop, so
                // frames that were skipped, or a stage drawn for an earlier candidate, leave no
                // trace.
                later.draw_frame();
                later.press(stage_button);
                result = later.is_shown_in(window);
                if (result) {
                    scene = later;
                    break;
                }
            }
        }
        return result;
    }

    // The order of these members matters. The resolution is needed to build the desktop and the
    // scene, and the program needs the desktop's environment. Destruction runs the other way, so
    // the program goes before its desktop.
    int dots_per_inch;
    Desktop desktop{dots_per_inch};
    Process program;
    Scene scene{dots_per_inch};
};

// Walks through the controls in tab order, with the caller deciding how one is pressed. Pressing a
// picture box changes nothing in the scene, so the program must not react to it either.
void press_every_control(Running& it, const std::function<void(const Control&)>& press)
{
    ASSERT_TRUE(it.shows_the_scene());
    for (const Control& control : tab_order) {
        SCOPED_TRACE(control.name);
        press(control);
        if (control == animation) {
            ASSERT_TRUE(it.is_animating());
            // The second press switches the animation off. The number of frames is unknown at this
            // point, so the comparison waits for the sprite button.
            press(control);
        } else if (control == sprite) { // It comes straight after the check box.
            ASSERT_TRUE(it.shows_some_frames_and_then(sprite));
        } else {
            it.scene.press(control);
            ASSERT_TRUE(it.shows_the_scene());
        }
        // Moves the focus to the next control, which a keyboard press depends on.
        it.desktop.type(XK_Tab);
    }
}

TEST(Program, OpensWhereTheDesktopPutsIt)
{
    const Running it;
    EXPECT_FALSE(it.desktop.asks_for_a_position());
}

TEST(Program, AnswersTheMouse)
{
    Running it;
    press_every_control(it, [&](const Control& control) { it.click(control); });
}

TEST(Program, AnswersTheMouseAt12TwipsPerPixel)
{
    // With Qt's own scaling off, the program has to lay itself out for 120 dots per inch.
    Running it(120, "QT_ENABLE_HIGHDPI_SCALING=0");
    press_every_control(it, [&](const Control& control) { it.click(control); });
}

TEST(Program, AnswersTheSpaceBarButNotEnterOrEscape)
{
    Running it(96, "XDG_CURRENT_DESKTOP=GNOME"); // There, Qt would let Enter press a button.
    press_every_control(it, [&](const Control& /*focused*/) {
        // The scene counts one press for all four keys, so a button that also answered Enter or
        // Escape would usually give a different picture.
        for (const int key : {XK_Return, XK_KP_Enter, XK_Escape, XK_space}) {
            it.desktop.type(static_cast<KeySym>(key));
        }
    });
}

TEST(Program, AnimationResumesLosesNoPressAndEndsWithTheWindow)
{
    Running it;
    ASSERT_TRUE(it.shows_the_scene());
    // The first two rounds show that the animation starts again after a stop. The third adds
    // presses while frames are running.
    for (const int presses : {0, 0, 25}) {
        it.click(animation);
        for (int i = 0; i < presses; ++i) {
            // This button moves the clouds only down and frames move them only left, so it does
            // not matter how the two interleave. After 25 presses the clouds must be 50 pixels
            // lower, and if one were lost no number of frames would fit.
            it.click(scroll_down);
            it.scene.press(scroll_down);
        }
        ASSERT_TRUE(it.is_animating());
        it.click(animation);
        // The last frame may have come before the last press, so wipe it out.
        const Control& last = presses > 0 ? bitblt : sprite;
        it.click(last);
        ASSERT_TRUE(it.shows_some_frames_and_then(last));
    }

    // The window is closed while the timer is still running, and the program must end normally and
    // print nothing.
    it.click(animation);
    ASSERT_TRUE(it.is_animating());
    it.desktop.close();
    EXPECT_EQ(it.program.exit_status(), 0);
    EXPECT_EQ(it.program.output(), "");
}

TEST(Program, DrawingSurvivesCoveringHidingAndResizing)
{
    Running it;
    ASSERT_TRUE(it.shows_the_scene());
    // One button changes the stage and the other the clouds, so a surface that fell back to its
    // start content would be noticed.
    for (const Control& button : {sprite, scroll_up}) {
        it.click(button);
        it.scene.press(button);
    }
    ASSERT_TRUE(it.shows_the_scene());
    it.desktop.cover_and_uncover();
    ASSERT_TRUE(it.shows_the_scene());
    it.desktop.hide_and_show();
    ASSERT_TRUE(it.shows_the_scene());
    it.desktop.resize({120, 90});
    // The small size cuts off most of both picture boxes. The window has to be large again before
    // the comparison, which reads them whole.
    it.desktop.resize({900, 700});
    ASSERT_TRUE(it.shows_the_scene());
}

/// Succeeds if each screen pixel of the stage has the very colour of a pixel that it touches.
testing::AssertionResult is_enlarged(const Image& window, const Image& stage, double zoom)
{
    const blit::Rect box = stage_box.inside_at(96);
    const auto on_screen = [zoom](int value) {
        return static_cast<int>(std::lround(value * zoom));
    };
    // Maps a screen position back to a stage pixel, held within the 229 pixels of a side. At zoom
    // 1.25 the box starts at 282, and screen pixel 353 begins at 282.4, in stage pixel 0, and ends
    // at 283.2, in stage pixel 1. Either colour is accepted there.
    const auto on_stage = [zoom](double value, int origin) {
        return std::clamp(static_cast<int>(value / zoom) - origin, 0, 228);
    };
    for (int y = on_screen(box.y); y < on_screen(box.y + box.height); ++y) {
        for (int x = on_screen(box.x); x < on_screen(box.x + box.width); ++x) {
            const auto is = [&](double dx, double dy) {
                return window.at(x, y) ==
                       stage.at(on_stage(x + dx, box.x), on_stage(y + dy, box.y));
            };
            // The four corners are enough, because at these zooms a screen pixel touches at most
            // two stage pixels along each axis. 0.99 keeps the far corner from counting a
            // neighbour that is merely adjacent.
            if (!is(0, 0) && !is(0.99, 0) && !is(0, 0.99) && !is(0.99, 0.99)) {
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << window.at(x, y);
            }
        }
    }
    return testing::AssertionSuccess();
}

TEST(Program, ScaledDesktopEnlargesPixelsWithHardEdges)
{
    // The scene stays at 96 dots per inch, because here the program's drawing is enlarged rather
    // than laid out anew.
    Scene scene(96);
    scene.press(alphablend);
    for (const int dots_per_inch : {120, 144, 192}) {
        const Running it(dots_per_inch);
        it.click(alphablend);
        EXPECT_TRUE(eventually([&] {
            return is_enlarged(it.desktop.screenshot(), scene.stage(), dots_per_inch / 96.0);
        })) << " at "
            << dots_per_inch;
    }
}

TEST(Program, SaysWhyItCannotStart)
{
    const Desktop desktop(96);
    const std::vector<std::pair<Strings, std::string>> failures{
        {{}, "could not connect to display"},
        {desktop.environment("QT_QPA_PLATFORM=mistyped"), "mistyped"},
    };
    for (const auto& [environment, cause] : failures) {
        Process program({PROGRAM}, environment);
        EXPECT_EQ(program.exit_status(), 1) << cause;
        const std::string output = program.output();
        EXPECT_NE(output.find(cause), std::string::npos) << output;
        EXPECT_TRUE(output.ends_with("on a display. Qt's messages above say why.\n")) << output;
    }
}

TEST(Program, PassesOnWarningsFromAStartThatSucceeds)
{
    // Qt tries the platforms in the list in turn, so the first name causes a warning and xcb then
    // opens the window.
    const Running it(96, "QT_QPA_PLATFORM=mistyped;xcb");
    EXPECT_NE(it.program.output().find("mistyped"), std::string::npos);
}

} // namespace
