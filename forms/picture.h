#pragma once

#include "blit/bitmap.h"

#include <string_view>

class QImage;

namespace forms {

/// Decodes an uncompressed 24-bit picture or icon that is compiled into the program, or throws an
/// error that names it.
QImage load_image(std::string_view name);

/// The same, as a bitmap for the blits.
blit::Bitmap load_picture(std::string_view name);

} // namespace forms
