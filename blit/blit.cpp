#include "blit/blit.h"

#include "blit/clip.h"

#include <bit>
#include <cstring>
#include <vector>

namespace blit {
namespace {

std::size_t bytes_of(int pixels)
{
    return static_cast<std::size_t>(pixels) * sizeof(Pixel);
}

void key_row(Pixel* target, const Pixel* source, int width, Pixel key)
{
    // Storing every pixel, changed or not, leaves no branch, so the loop can be vectorised.
    for (int x = 0; x < width; ++x) {
        const Pixel under = target[x];
        const Pixel over = source[x];
        target[x] = over == key ? under : over;
    }
}

void blend_row(Pixel* target, const Pixel* source, int width, std::uint8_t alpha)
{
    // All four bytes of a pixel mix alike: the spare one is 255 on both sides and stays 255.
    auto* under = reinterpret_cast<std::uint8_t*>(target);
    const auto* over = reinterpret_cast<const std::uint8_t*>(source);
    const auto rest = static_cast<std::uint8_t>(255 - alpha);
    for (std::size_t i = 0; i < bytes_of(width); ++i) {
        // Adding 127 makes the division round. The sum fits 16 bits, and saying so lets a vector
        // register hold twice as many.
        const auto sum = static_cast<std::uint16_t>(over[i] * alpha + under[i] * rest + 127);
        under[i] = static_cast<std::uint8_t>(sum / 255);
    }
}

/// The source pixel of each drawn pixel, as a bitmap of the drawn size.
Bitmap sample(DeviceContext source, const Clip& area)
{
    const Rect drawn = area.drawn;
    // Each lookup costs a division, and every row wants the same columns.
    std::vector<int> columns;
    columns.reserve(static_cast<std::size_t>(drawn.width));
    for (int x = drawn.x; x < drawn.x + drawn.width; ++x) {
        columns.push_back(area.source_x(x));
    }

    Bitmap samples(drawn.size());
    for (int row = 0; row < drawn.height; ++row) {
        const Pixel* from = source.at(0, area.source_y(drawn.y + row));
        Pixel* to = samples.device_context().at(0, row);
#pragma GCC unroll 8 // This loop cannot be vectorised, and is the dearer half of a stretched blend.
        for (const int column : columns) {
            *to++ = from[column];
        }
    }
    return samples;
}

/// Calls draw_row(target pixels, source pixels, width) for each drawn row. The two runs match
/// pixel for pixel and never overlap.
void for_each_row(DeviceContext target, DeviceContext source, const Clip& area, auto draw_row)
{
    const Rect to = area.drawn;
    Point from = area.source_corner();
    Bitmap samples;
    if (area.stretched() || source == target) {
        samples = sample(source, area);
        source = samples.device_context();
        from = {0, 0};
    }
    for (int row = 0; row < to.height; ++row) {
        draw_row(target.at(to.x, to.y + row), source.at(from.x, from.y + row), to.width);
    }
}

} // namespace

bool BitBlt(DeviceContext target, int x, int y, int width, int height, DeviceContext source,
            int source_x, int source_y, std::uint32_t raster_operation)
{
    const auto area =
        clip(target, {x, y, width, height}, source, {source_x, source_y, width, height});
    if (!area || raster_operation != SRCCOPY) {
        return false;
    }
    const Rect to = area->drawn;
    const Point from = area->source_corner();

    // Whole rows lie end to end in memory, so one move takes them all.
    if (to.width == target.size().width && to.width == source.size().width) {
        std::memmove(target.at(0, to.y), source.at(0, from.y),
                     bytes_of(to.width) * static_cast<std::size_t>(to.height));
        return true;
    }
    // A copy down one surface starts at the bottom, so that no row is overwritten before it is
    // read. Within a row, memmove takes the same care.
    const bool bottom_first = to.y > from.y;
    for (int i = 0; i < to.height; ++i) {
        const int row = bottom_first ? to.height - 1 - i : i;
        std::memmove(target.at(to.x, to.y + row), source.at(from.x, from.y + row),
                     bytes_of(to.width));
    }
    return true;
}

bool GdiTransparentBlt(DeviceContext target, int x, int y, int width, int height,
                       DeviceContext source, int source_x, int source_y, int source_width,
                       int source_height, Colour key)
{
    const auto area = clip(target, {x, y, width, height}, source,
                           {source_x, source_y, source_width, source_height});
    if (!area) {
        return false;
    }
    for_each_row(target, source, *area, [key](Pixel* to, const Pixel* from, int count) {
        key_row(to, from, count, to_pixel(key));
    });
    return true;
}

bool AlphaBlend(DeviceContext target, int x, int y, int width, int height, DeviceContext source,
                int source_x, int source_y, int source_width, int source_height,
                std::uint32_t blend_function)
{
    const auto area = clip(target, {x, y, width, height}, source,
                           {source_x, source_y, source_width, source_height});
    const auto blend = std::bit_cast<BlendFunction>(blend_function);
    if (!area || blend.operation != 0 || blend.flags != 0 || blend.alpha_format != 0) {
        return false;
    }
    for_each_row(target, source, *area, [blend](Pixel* to, const Pixel* from, int count) {
        blend_row(to, from, count, blend.constant_alpha);
    });
    return true;
}

void RtlMoveMemory(void* target, const void* source, std::size_t count)
{
    std::memmove(target, source, count);
}

} // namespace blit
