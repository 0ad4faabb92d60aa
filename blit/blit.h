// The three blits. For all of them:
//
// - Any coordinates are safe. Target pixels outside the target are not drawn, and those whose
//   source pixel lies outside the source keep their colour.
// - Source and target may be one surface; the source is read as it was before the call.
// - A stretch gives each target pixel the source pixel under its centre.
// - They return false, having drawn nothing, for a null device context, an extent that is not
//   positive, or a raster operation or blend function other than those below.
// - Only a keyed copy or a blend that stretches, or reads its own target, allocates.
#pragma once

#include "blit/bitmap.h"

#include <cstddef>
#include <cstdint>

namespace blit {

/// The raster operation that copies pixels unchanged.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;

/// How AlphaBlend mixes. It takes these four bytes packed into one 32-bit value.
struct BlendFunction {
    std::uint8_t operation = 0;      ///< 0: source over target.
    std::uint8_t flags = 0;          ///< Always 0.
    std::uint8_t constant_alpha = 0; ///< The source's share of the mix, out of 255.
    std::uint8_t alpha_format = 0;   ///< 0: pixels have no alpha of their own.
};

/// Copies a rectangle.
bool BitBlt(DeviceContext target, int x, int y, int width, int height, DeviceContext source,
            int source_x, int source_y, std::uint32_t raster_operation);

/// Copies a rectangle, stretched to fit, leaving out the source pixels that equal `key`.
bool GdiTransparentBlt(DeviceContext target, int x, int y, int width, int height,
                       DeviceContext source, int source_x, int source_y, int source_width,
                       int source_height, Colour key);

/// Mixes a rectangle, stretched to fit, into the target. Red, green and blue are each rounded to
/// the nearest integer.
bool AlphaBlend(DeviceContext target, int x, int y, int width, int height, DeviceContext source,
                int source_x, int source_y, int source_width, int source_height,
                std::uint32_t blend_function);

/// Copies `count` bytes, which may overlap.
void RtlMoveMemory(void* target, const void* source, std::size_t count);

} // namespace blit
