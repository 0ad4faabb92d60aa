// What Form1 looks like when it opens. At 96 dots per inch a pixel is 15 twips.
#pragma once

#include "forms/layout.h"

#include <array>

namespace app {

// Form1 finds these entries by name, so a name changed here must change there too. Picture1,
// Picture2 and Picture3 share one size, 3495 / 15 = 233 pixels a side: the backdrop is copied
// unstretched, so a smaller Picture3 would leave part of the stage uncleared. The timer starts
// disabled and waits for Check1; its 20 ms make 50 frames a second.
constexpr auto form1_controls = [] {
    using namespace forms;
    using namespace std::chrono_literals;
    // clang-format off
    return std::to_array<ControlLayout>({
        // name       Left   Top Width Height TabIndex
        {"Picture1", { 360,  240, 3495, 3495},  1, PictureBoxLayout{"clouds.bmp"}},
        {"Picture2", {4200,  240, 3495, 3495},  0, PictureBoxLayout{"sunburst.bmp"}},
        {"Picture3", { 360, 4680, 3495, 3495},  5, PictureBoxLayout{.Picture = "sunburst.bmp", .Visible = false}},
        {"Picture4", { 360, 4680, 1980, 1980}, 12, PictureBoxLayout{.Picture = "saucer.bmp",   .Visible = false, .AutoSize = true}},
        {"Picture5", {3960, 5280, 3435, 3435}, 13, PictureBoxLayout{.Picture = "button.bmp",   .Visible = false, .AutoSize = true}},
        {"Command1", {1560, 4080, 1095,  495},  2, ButtonLayout{"Transparent"}},
        {"Command2", { 360, 4080, 1095,  495},  3, ButtonLayout{"Alphablend"}},
        {"Command3", {2760, 4080, 1095,  495},  4, ButtonLayout{"Bitblt"}},
        {"Command4", {3960, 4080,  975,  495},  6, ButtonLayout{"ScrollH"}},
        {"Command5", {5040, 4080,  975,  495},  7, ButtonLayout{"ScrollV"}},
        {"Command6", {5040, 4680,  975,  495},  8, ButtonLayout{"ScrollV"}},
        {"Command7", {3960, 4680,  975,  495},  9, ButtonLayout{"ScrollH"}},
        {"Command8", {2760, 4680, 1095,  495}, 11, ButtonLayout{"Sprite"}},
        {"Check1",   {6480, 4080, 1095,  255}, 10, CheckBoxLayout{"Animation"}},
        {"Timer1",   {},                       {}, TimerLayout{.Enabled = false, .Interval = 20ms}},
    });
    // clang-format on
}();

// The client area is 8145 / 15 = 543 by 5265 / 15 = 351 pixels. It must reach past the lowest
// buttons, which end at 4680 + 495 = 5175 twips. The hidden pictures may run beyond it.
constexpr forms::FormLayout form1_layout{
    .Caption = "Blitvane",
    .Icon = "blitvane.ico",
    .client_area = {8145, 5265},
    .controls = form1_controls,
};

} // namespace app
