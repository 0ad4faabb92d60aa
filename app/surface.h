#pragma once

#include "blit/bitmap.h"

namespace app {

/// A picture box's pixels and inner size, borrowed for one operation.
struct Surface {
    blit::DeviceContext dc;
    int width = 0;
    int height = 0;
};

} // namespace app
