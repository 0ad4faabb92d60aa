#include "app/scroll.h"

#include "blit/blit.h"

namespace app {

void wrap_scroll(Surface layer, Direction direction, blit::DeviceContext scratch)
{
    constexpr int scroll_step = 2;

    // The result is two copies of the layer side by side: one moved by the step, and one
    // following a whole layer behind it. Clipping cuts the second down to the strip.
    const blit::Point moved{direction.x * scroll_step, direction.y * scroll_step};
    const blit::Point behind{moved.x - direction.x * layer.width,
                             moved.y - direction.y * layer.height};

    const auto copy = [&](blit::DeviceContext target, blit::Point to, blit::DeviceContext source,
                          blit::Point from) {
        blit::BitBlt(target, to.x, to.y, layer.width, layer.height, source, from.x, from.y,
                     blit::SRCCOPY);
    };
    copy(scratch, behind, layer.dc, {0, 0}); // Save the strip before the move overwrites it.
    copy(layer.dc, moved, layer.dc, {0, 0});
    copy(layer.dc, behind, scratch, behind);
}

} // namespace app
