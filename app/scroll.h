#pragma once

#include "app/surface.h"

namespace app {

/// One pixel's travel along one axis.
struct Direction {
    int x;
    int y;
};

constexpr Direction left{-1, 0};
constexpr Direction right{1, 0};
constexpr Direction up{0, -1};
constexpr Direction down{0, 1};

/// Moves the whole layer two pixels. The strip that leaves one edge comes back at the opposite
/// one, by way of `scratch`, which must be at least as large as the layer.
void wrap_scroll(Surface layer, Direction direction, blit::DeviceContext scratch);

} // namespace app
