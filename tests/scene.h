// What the window should hold after any presses and frames, built on the per-pixel model.
#pragma once

#include "tests/model.h"

#include <array>
#include <string>
#include <string_view>

namespace model {

/// The bytes of a file in assets/.
std::vector<unsigned char> read_asset(const std::string& name);

/// The little-endian number at an offset.
int number_at(const std::vector<unsigned char>& bytes, int offset, int length);

/// A 24-bit .bmp file in assets/, read without the program's help.
Image read_picture(const std::string& name);

constexpr Rgb default_background{220, 230, 240};

/// The start content of a square surface that does not fit itself to its picture.
Image start_content(const std::string& picture, int side);

struct Control {
    const char* name;
    const char* caption;
    blit::Rect bounds; ///< In pixels at 96 dots per inch.

    blit::Rect bounds_at(int dots_per_inch) const;
    /// A picture box's rectangle less its border.
    blit::Rect inside_at(int dots_per_inch) const;

    bool operator==(const Control& other) const { return std::string_view(name) == other.name; }
};

constexpr Control stage_box{"Picture2", "", {280, 16, 233, 233}};
constexpr Control cloud_box{"Picture1", "", {24, 16, 233, 233}};
constexpr Control transparent{"Command1", "Transparent", {104, 272, 73, 33}};
constexpr Control alphablend{"Command2", "Alphablend", {24, 272, 73, 33}};
constexpr Control bitblt{"Command3", "Bitblt", {184, 272, 73, 33}};
constexpr Control scroll_left{"Command4", "ScrollH", {264, 272, 65, 33}};
constexpr Control scroll_down{"Command5", "ScrollV", {336, 272, 65, 33}};
constexpr Control scroll_up{"Command6", "ScrollV", {336, 312, 65, 33}};
constexpr Control scroll_right{"Command7", "ScrollH", {264, 312, 65, 33}};
constexpr Control animation{"Check1", "Animation", {432, 272, 73, 17}};
constexpr Control sprite{"Command8", "Sprite", {184, 312, 73, 33}};

inline constexpr std::array tab_order{stage_box,    cloud_box,   transparent, alphablend,
                                      bitblt,       scroll_left, scroll_down, scroll_up,
                                      scroll_right, animation,   sprite};
inline constexpr std::array buttons{transparent, alphablend, bitblt,       scroll_left,
                                    scroll_down, scroll_up,  scroll_right, sprite};

class Scene {
public:
    explicit Scene(int dots_per_inch);

    void press(const Control& control);
    /// A frame is these two. Of several frames in a row, only the last needs drawing.
    void advance();
    void draw_frame();

    bool has_clouds(const Image& layer) const;
    /// Compares both surfaces with a picture of the window's client area.
    testing::AssertionResult is_shown_in(const Image& window) const;
    const Image& stage() const { return stage_; }

private:
    Rgb cloud_at(int x, int y) const;
    Image clouds() const;
    void cover_stage(const Image& source, const Rule& rule);
    void draw_sprite(int x, int y);

    int dots_per_inch_;
    int side_ = stage_box.inside_at(dots_per_inch_).width;
    Image start_clouds_ = start_content("clouds.bmp", side_);
    Image backdrop_ = start_content("sunburst.bmp", side_);
    Image saucer_ = read_picture("saucer.bmp");
    Image button_ = read_picture("button.bmp");
    Image stage_ = backdrop_;
    blit::Point drift_;
    double angle_ = 0;
};

} // namespace model
