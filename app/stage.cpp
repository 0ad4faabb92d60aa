/*
 * Supplies each stage blit with its rectangles and its colour key or mix, so that callers pass
 * only surfaces and, for the sprite, a corner.
 */
#include "app/stage.h"

#include "blit/blit.h"

namespace app {
namespace {

constexpr blit::Colour black{0x000000};
// Blue is the high byte of a Colour, so this matches stored pixels of exactly 0xFF0000FF; a shade
// one step off is drawn.
constexpr blit::Colour pure_blue{0xFF0000};
constexpr std::uint8_t half_opaque = 128;

} // namespace

void copy_backdrop(Surface stage, blit::DeviceContext backdrop)
{
    blit::BitBlt(stage.dc, 0, 0, stage.width, stage.height, backdrop, 0, 0, blit::SRCCOPY);
}

void copy_clouds(Surface stage, Surface clouds)
{
    blit::GdiTransparentBlt(stage.dc, 0, 0, stage.width, stage.height, //
                            clouds.dc, 0, 0, clouds.width, clouds.height, black);
}

void copy_sprite(blit::DeviceContext stage, Surface sprite, blit::Point corner)
{
    blit::GdiTransparentBlt(stage, corner.x, corner.y, sprite.width, sprite.height, //
                            sprite.dc, 0, 0, sprite.width, sprite.height, pure_blue);
}

void blend_over(Surface stage, Surface source)
{
    const blit::BlendFunction function{.constant_alpha = half_opaque};
    std::uint32_t packed = 0;
    // Packs the four bytes in memory order; on a little-endian machine an alpha of 128 gives
    // 0x00800000.
    blit::RtlMoveMemory(&packed, &function, sizeof packed);
    blit::AlphaBlend(stage.dc, 0, 0, stage.width, stage.height, //
                     source.dc, 0, 0, source.width, source.height, packed);
}

} // namespace app
