// What the blits should do, worked out one pixel at a time with no thought for speed. It shares
// no logic with the code that it checks.
#pragma once

#include "blit/bitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace model {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, Rgb colour);

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb pure_blue{0, 0, 255};

/// The colour of a 0x??RRGGBB value.
Rgb unpack(unsigned long bits);

class Image {
public:
    Image(blit::Size size, const std::function<Rgb(int x, int y)>& colour_at);
    explicit Image(blit::DeviceContext surface);

    blit::Size size() const { return size_; }
    const std::vector<Rgb>& pixels() const { return pixels_; }
    bool contains(long long x, long long y) const;
    Rgb at(long long x, long long y) const;
    Image part(blit::Rect area) const;

private:
    blit::Size size_;
    std::vector<Rgb> pixels_;
};

/// Succeeds if the images are equal; otherwise names the first pixel that differs.
testing::AssertionResult same(const Image& actual, const Image& expected);

/// How a source pixel changes the target pixel under it.
using Rule = std::function<Rgb(Rgb over, Rgb under)>;
Rule copied();
Rule keyed(Rgb key);
Rule blended(int alpha);

/// The target after a blit.
Image draw(const Image& target, blit::Rect to, const Image& source, blit::Rect from,
           const Rule& rule);

} // namespace model
