// The four ways to draw on the stage. Each is one blit on top of what the stage already holds,
// and none of them touches the screen.
#pragma once

#include "app/surface.h"

namespace app {

/// A plain copy over the whole stage, which wipes out all that was drawn on it.
void copy_backdrop(Surface stage, blit::DeviceContext backdrop);

/// A keyed copy over the whole stage that leaves out the black sky.
void copy_clouds(Surface stage, Surface clouds);

/// A keyed copy that leaves out the pure blue around the sprite. `corner` is where its top-left
/// pixel goes, and may be off the stage.
void copy_sprite(blit::DeviceContext stage, Surface sprite, blit::Point corner);

/// Mixes the source, stretched over the whole stage, half and half with what is there.
void blend_over(Surface stage, Surface source);

} // namespace app
