// The files that are compiled into the program. One that cannot be read throws an error that
// names it.
#pragma once

#include "blit/bitmap.h"

#include <string_view>

class QIcon;

namespace forms {

/// An .ico file, as an icon for a window.
QIcon load_icon(std::string_view name);

/// An uncompressed 24-bit .bmp file, as a bitmap for the blits.
blit::Bitmap load_bitmap(std::string_view name);

} // namespace forms
