// The stored layout: plain data from which the run time builds a window and its controls.
#pragma once

#include <chrono>
#include <span>
#include <string_view>
#include <variant>

namespace forms {

/// Layouts are measured in twips, and become pixels by the display's logical resolution.
constexpr double twips_per_inch = 1440;

struct TwipsSize {
    int Width = 0;
    int Height = 0;
};

/// Measured from the top-left corner of the window's client area.
struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

/// Every picture box keeps its pixels in a bitmap of its own (AutoRedraw) and measures them in
/// pixels (ScaleMode 3).
struct PictureBoxLayout {
    std::string_view Picture;
    bool Visible = true;
    bool AutoSize = false; ///< Fit the picture, whatever the stored size.
};

struct ButtonLayout {
    std::string_view Caption;
};

struct CheckBoxLayout {
    std::string_view Caption;
};

struct TimerLayout {
    bool Enabled = false;
    std::chrono::milliseconds Interval{};
};

struct ControlLayout {
    std::string_view name;
    TwipsRect bounds;
    int TabIndex = 0;
    std::variant<PictureBoxLayout, ButtonLayout, CheckBoxLayout, TimerLayout> kind;
};

/// Every form is resizable and opens wherever the desktop puts it (StartUpPosition 3).
struct FormLayout {
    std::string_view Caption;
    std::string_view Icon;
    TwipsSize client_area;
    std::span<const ControlLayout> controls;
};

} // namespace forms
