/*
 * Works out the expected result of a blit on plain images of Rgb values. draw visits each target
 * pixel, finds the source pixel that falls on it, and lets a Rule combine the two colours. No
 * function changes an image that it is given, so a caller must keep the returned one. same then
 * compares such a result with pixels taken from a surface or a screen.
 */
#include "tests/model.h"

#include <cmath>

namespace model {
namespace {

/// The source pixel under the centre of a target pixel, along one axis.
long long nearest(int target, long long to_start, long long to_length, long long from_start,
                  long long from_length)
{
    // Counting in half pixels keeps the centres whole numbers. Stretching 2 source pixels over 4
    // gives half_pixels 1, 3, 5, 7, which become 0, 1, 2, 3 after scaling and 0, 0, 1, 1 after
    // halving. The target must lie inside its range, so that nothing here is negative and division
    // rounds down.
    const long long half_pixels = 2 * (target - to_start) + 1;
    return from_start + half_pixels * from_length / to_length / 2;
}

bool within(int coordinate, long long start, long long length)
{
    // The end is exclusive, so a zero or negative length contains nothing, and draw then never
    // divides by it. The long long sum cannot overflow for int-sized values.
    return start <= coordinate && coordinate < start + length;
}

} // namespace

std::ostream& operator<<(std::ostream& out, Rgb colour)
{
    return out << "rgb(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

Rgb unpack(unsigned long bits)
{
    // Shifts bind tighter than &, so each byte is moved down and then masked: 0xFFDCE6F0 gives
    // 220, 230, 240.
    return {static_cast<int>(bits >> 16 & 255), static_cast<int>(bits >> 8 & 255),
            static_cast<int>(bits & 255)};
}

Image::Image(blit::Size size, const std::function<Rgb(int, int)>& colour_at) : size_(size)
{
    // Pixels are stored row by row, and at() relies on that order for its index.
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            pixels_.push_back(colour_at(x, y));
        }
    }
}

Image::Image(blit::DeviceContext surface)
    : Image(surface.size(), [surface](int x, int y) {
          const auto bits = static_cast<std::uint32_t>(*surface.at(x, y));
          // A pixel that has lost its opaque top byte equals no colour.
          return bits >> 24 == 0xFF ? unpack(bits) : Rgb{-1, -1, -1};
      })
{
}

bool Image::contains(long long x, long long y) const
{
    return 0 <= x && x < size_.width && 0 <= y && y < size_.height;
}

Rgb Image::at(long long x, long long y) const
{
    // Only the whole index is checked, so x must lie within the row: in an image 10 wide, (10, 0)
    // would read (0, 1).
    return pixels_.at(static_cast<std::size_t>(y * size_.width + x));
}

Image Image::part(blit::Rect area) const
{
    return Image(area.size(), [&](int x, int y) { return at(area.x + x, area.y + y); });
}

testing::AssertionResult same(const Image& actual, const Image& expected)
{
    const blit::Size size = expected.size();
    // Sizes are compared first, so that the loops below read both images within bounds.
    if (actual.size() != size) {
        return testing::AssertionFailure()
               << "the size is " << actual.size().width << " x " << actual.size().height << ", not "
               << size.width << " x " << size.height;
    }
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (actual.at(x, y) != expected.at(x, y)) {
                return testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << actual.at(x, y) << ", not "
                       << expected.at(x, y);
            }
        }
    }
    return testing::AssertionSuccess();
}

Rule copied()
{
    return [](Rgb over, Rgb /*under*/) { return over; };
}

Rule keyed(Rgb key)
{
    return [key](Rgb over, Rgb under) { return over == key ? under : over; };
}

Rule blended(int alpha)
{
    // An alpha of 128 gives a share of about 0.502, so 100 over 200 mixes to 149.8 and rounds to
    // 150.
    const auto mix = [share = alpha / 255.0](int over, int under) {
        return static_cast<int>(std::lround(over * share + under * (1 - share)));
    };
    return [mix](Rgb over, Rgb under) {
        return Rgb{mix(over.red, under.red), mix(over.green, under.green),
                   mix(over.blue, under.blue)};
    };
}

Image draw(const Image& target, blit::Rect to, const Image& source, blit::Rect from,
           const Rule& rule)
{
    return Image(target.size(), [&](int x, int y) {
        const Rgb under = target.at(x, y);
        if (!within(x, to.x, to.width) || !within(y, to.y, to.height)) {
            return under;
        }
        const long long source_x = nearest(x, to.x, to.width, from.x, from.width);
        const long long source_y = nearest(y, to.y, to.height, from.y, from.height);
        // A target pixel whose source pixel falls outside the source image keeps its colour.
        return source.contains(source_x, source_y) ? rule(source.at(source_x, source_y), under)
                                                   : under;
    });
}

} // namespace model
