/*
 * Reads the pictures byte by byte and tracks what both picture boxes should show. Presses redraw
 * the stage image, while the clouds stay as they were read and only an offset moves, which
 * cloud_at applies on each look-up. A frame is advance, which shifts the clouds and the angle,
 * followed by draw_frame, which builds the stage afresh from them. is_shown_in then compares both
 * with a picture of the window.
 */
#include "tests/scene.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace model {
namespace {

int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

std::vector<unsigned char> read_asset(const std::string& name)
{
    std::ifstream file(ASSETS_DIR "/" + name, std::ios::binary);
    // A missing file gives an empty vector, and number_at then throws on its first read.
    return {std::istreambuf_iterator<char>(file), {}};
}

int number_at(const std::vector<unsigned char>& bytes, int offset, int length)
{
    int number = 0;
    // Goes from the last byte to the first, as the highest comes last: bytes 44 and 1 give 1 * 256
    // + 44 = 300.
    for (int i = offset + length - 1; i >= offset; --i) {
        number = number * 256 + bytes.at(static_cast<std::size_t>(i));
    }
    return number;
}

Image read_picture(const std::string& name)
{
    const auto file = read_asset(name);
    const blit::Size size{number_at(file, 18, 4), number_at(file, 22, 4)};
    // Rows in the file are padded to a multiple of four bytes, so 229 pixels take 687 bytes and
    // fill 688.
    const int row_bytes = (3 * size.width + 3) / 4 * 4;
    return Image(size, [&](int x, int y) {
        // The file stores its bottom row first, after 54 bytes of headers. Each pixel is blue,
        // green, red, which reads as 0xRRGGBB in little-endian order.
        const int offset = 54 + (size.height - 1 - y) * row_bytes + 3 * x;
        return unpack(static_cast<unsigned>(number_at(file, offset, 3)));
    });
}

Image start_content(const std::string& picture, int side)
{
    const Image source = read_picture(picture);
    return Image({side, side}, [&](int x, int y) {
        return source.contains(x, y) ? source.at(x, y) : default_background;
    });
}

blit::Rect Control::bounds_at(int dots_per_inch) const
{
    const double zoom = dots_per_inch / 96.0;
    // At 120 dots per inch a width of 233 becomes 291.25 and rounds to 291.
    return {rounded(bounds.x * zoom), rounded(bounds.y * zoom), rounded(bounds.width * zoom),
            rounded(bounds.height * zoom)};
}

blit::Rect Control::inside_at(int dots_per_inch) const
{
    const blit::Rect outer = bounds_at(dots_per_inch);
    // The border stays two pixels wide at any resolution, so 233 leaves 229 inside and 291 leaves
    // 287.
    return {outer.x + 2, outer.y + 2, outer.width - 4, outer.height - 4};
}

// The remaining members are initialised in the order of their declaration, since the side depends
// on the resolution and the pictures on the side.
Scene::Scene(int dots_per_inch) : dots_per_inch_(dots_per_inch) {}

void Scene::press(const Control& control)
{
    // A control that matches no branch, such as a picture box or the check box, changes nothing.
    if (control == transparent) {
        cover_stage(clouds(), keyed(black));
    } else if (control == alphablend) {
        cover_stage(button_, blended(128));
    } else if (control == bitblt) {
        stage_ = backdrop_;
    } else if (control == sprite) {
        draw_sprite(66, 66);
    } else if (control == scroll_left) {
        drift_.x -= 2;
    } else if (control == scroll_right) {
        drift_.x += 2;
    } else if (control == scroll_up) {
        drift_.y -= 2;
    } else if (control == scroll_down) {
        drift_.y += 2;
    }
}

void Scene::advance()
{
    press(scroll_left);
    angle_ += 0.1;
}

void Scene::draw_frame()
{
    press(bitblt);
    // The sprite circles with a radius of 100. The first frame has angle 0.1 and puts it at (10,
    // 100).
    draw_sprite(rounded(100 * std::sin(angle_)), rounded(100 * std::cos(angle_)));
    // The clouds go on last, so they cover the sprite except where they are black.
    press(transparent);
}

Rgb Scene::cloud_at(int x, int y) const
{
    // The remainder of a negative number is negative in C++, so the side is added: -2 becomes 227
    // when the side is 229.
    const auto wrapped = [this](int value) { return (value % side_ + side_) % side_; };
    return start_clouds_.at(wrapped(x - drift_.x), wrapped(y - drift_.y));
}

bool Scene::has_clouds(const Image& layer) const
{
    // Compares without building an image and stops at the first difference, because catch_up may
    // ask this for hundreds of frames.
    for (int i = 0; i < side_ * side_; ++i) {
        if (layer.at(i % side_, i / side_) != cloud_at(i % side_, i / side_)) {
            return false;
        }
    }
    return true;
}

testing::AssertionResult Scene::is_shown_in(const Image& window) const
{
    if (auto result = same(window.part(cloud_box.inside_at(dots_per_inch_)), clouds()); !result) {
        return result << " in the cloud layer";
    }
    return same(window.part(stage_box.inside_at(dots_per_inch_)), stage_) << " on the stage";
}

Image Scene::clouds() const
{
    return Image({side_, side_}, [this](int x, int y) { return cloud_at(x, y); });
}

void Scene::cover_stage(const Image& source, const Rule& rule)
{
    const auto [width, height] = source.size();
    stage_ = draw(stage_, {0, 0, side_, side_}, source, {0, 0, width, height}, rule);
}

void Scene::draw_sprite(int x, int y)
{
    // Both rectangles have the same size, so nothing is stretched, and what lies beyond the stage
    // is cut off.
    stage_ = draw(stage_, {x, y, 128, 128}, saucer_, {0, 0, 128, 128}, keyed(pure_blue));
}

} // namespace model
