/*
 * Turns button clicks and timer ticks into blits between the bitmaps of the picture boxes. A
 * drawing handler changes a bitmap first and then calls Refresh, since drawing alone leaves the
 * screen as it was. Results stay in the bitmaps, so clicks build on one another until a backdrop
 * copy wipes the stage. The scroll buttons and the timer share the cloud layer and scratch_.
 */
#include "app/form1.h"

#include "app/form1_layout.h"
#include "app/scroll.h"
#include "app/stage.h"
#include "forms/convert.h"

#include <cmath>

namespace app {
namespace {

using forms::to_int32;

constexpr blit::Point sprite_at_rest{66, 66};
constexpr int orbit_radius = 100;
constexpr double angle_per_frame = 0.1;

Surface surface(const forms::PictureBox& box)
{
    return {box.hDC(), to_int32(box.ScaleWidth()), to_int32(box.ScaleHeight())};
}

/// The sprite circles the stage's top-left corner, so it spends much of each turn out of sight.
blit::Point sprite_position(double angle)
{
    // Angle 0 lies straight below the stage's corner and y grows downward, so the sprite runs
    // anticlockwise: the first tick's 0.1 gives {10, 100}.
    return {to_int32(std::sin(angle) * orbit_radius), to_int32(std::cos(angle) * orbit_radius)};
}

} // namespace

Form1::Form1() : Form(form1_layout)
{
    on_click("Command1", [this] { Command1_Click(); });
    on_click("Command2", [this] { Command2_Click(); });
    on_click("Command3", [this] { Command3_Click(); });
    on_click("Command4", [this] { Command4_Click(); });
    on_click("Command5", [this] { Command5_Click(); });
    on_click("Command6", [this] { Command6_Click(); });
    on_click("Command7", [this] { Command7_Click(); });
    on_click("Command8", [this] { Command8_Click(); });
    on_click("Check1", [this] { Check1_Click(); });
    on_timer("Timer1", [this] { Timer1_Timer(); });
}

void Form1::Command1_Click()
{
    copy_clouds(surface(Picture2), surface(Picture1));
    Picture2.Refresh();
}

void Form1::Command2_Click()
{
    blend_over(surface(Picture2), surface(Picture5));
    Picture2.Refresh();
}

void Form1::Command3_Click()
{
    copy_backdrop(surface(Picture2), Picture3.hDC());
    Picture2.Refresh();
}

void Form1::Command4_Click()
{
    wrap_scroll(surface(Picture1), left, scratch_.device_context());
    Picture1.Refresh();
}

void Form1::Command5_Click()
{
    wrap_scroll(surface(Picture1), down, scratch_.device_context());
    Picture1.Refresh();
}

void Form1::Command6_Click()
{
    wrap_scroll(surface(Picture1), up, scratch_.device_context());
    Picture1.Refresh();
}

void Form1::Command7_Click()
{
    wrap_scroll(surface(Picture1), right, scratch_.device_context());
    Picture1.Refresh();
}

void Form1::Command8_Click()
{
    copy_sprite(Picture2.hDC(), surface(Picture4), sprite_at_rest);
    Picture2.Refresh();
}

void Form1::Check1_Click()
{
    // A grayed box counts as on. Stopping the timer keeps angle_, so the sprite resumes where it
    // paused.
    Timer1.Enabled(Check1.Value() != forms::CheckBox::State::unchecked);
}

void Form1::Timer1_Timer()
{
    const Surface stage = surface(Picture2);
    const Surface clouds = surface(Picture1);

    // Goes first because it wipes out the last frame's sprite and clouds.
    copy_backdrop(stage, Picture3.hDC());
    wrap_scroll(clouds, left, scratch_.device_context());
    Picture1.Refresh();

    angle_ += angle_per_frame;
    copy_sprite(stage.dc, surface(Picture4), sprite_position(angle_));
    // Clouds go over the sprite, which then shows only through their black parts.
    copy_clouds(stage, clouds);
    Picture2.Refresh(); // Only now, so that a half-drawn stage is never seen.
}

} // namespace app
