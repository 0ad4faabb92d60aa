// All the bounds checking of the blits, done once before any pixel moves.
#pragma once

#include "blit/bitmap.h"

#include <optional>

namespace blit {

/// What is left of a blit after clipping. Every pixel of `drawn` lies inside the target, and its
/// source pixel inside the source. If nothing is left, `drawn` is 0 x 0.
struct Clip {
    Rect drawn;
    // The rectangles as the caller gave them, so that clipping never changes a stretch.
    Rect to;
    Rect from;

    bool stretched() const { return to.size() != from.size(); }

    /// The source pixel under the centre of a drawn pixel.
    int source_x(int x) const;
    int source_y(int y) const;
    Point source_corner() const { return {source_x(drawn.x), source_y(drawn.y)}; }
};

/// Clips a blit to both of its surfaces. Any coordinates are safe. Gives nothing if a device
/// context is null or an extent is not positive.
std::optional<Clip> clip(DeviceContext target, Rect to, DeviceContext source, Rect from);

} // namespace blit
