// A Bitmap owns pixels; a DeviceContext borrows them, and is what the blits draw through.
#pragma once

#include "blit/geometry.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace blit {

/// A colour as callers name it: 0x00BBGGRR, red in the low byte.
enum class Colour : std::uint32_t {};

/// A colour as a bitmap stores it: 0xFFRRGGBB, which a screen can show without conversion.
enum class Pixel : std::uint32_t {};

constexpr Pixel to_pixel(Colour colour)
{
    const auto bits = static_cast<std::uint32_t>(colour);
    const std::uint32_t red = bits & 0xFF;
    const std::uint32_t green = bits >> 8 & 0xFF;
    const std::uint32_t blue = bits >> 16 & 0xFF;
    return Pixel{0xFF000000 | red << 16 | green << 8 | blue};
}

/// A handle on a bitmap's pixels: cheap to copy, and valid for as long as the bitmap lives.
/// The default one is null.
class DeviceContext {
public:
    DeviceContext() = default;

    explicit operator bool() const { return pixels_ != nullptr; }
    bool operator==(const DeviceContext&) const = default;

    Size size() const { return size_; }

    /// The address of a pixel, which must exist. Rows follow one another with no gap.
    Pixel* at(int x, int y) const { return pixels_ + std::ptrdiff_t{y} * size_.width + x; }

private:
    friend class Bitmap;
    DeviceContext(Pixel* pixels, Size size) : pixels_(pixels), size_(size) {}

    Pixel* pixels_ = nullptr;
    Size size_;
};

/// A rectangle of pixels, stored from the top row down. Its size must not be negative.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Size size, Colour fill = {})
        : size_(size),
          pixels_(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height),
                  to_pixel(fill))
    {
    }

    Size size() const { return size_; }
    std::span<const Pixel> pixels() const { return pixels_; }
    DeviceContext device_context() { return {pixels_.data(), size_}; }

private:
    Size size_;
    std::vector<Pixel> pixels_;
};

} // namespace blit
