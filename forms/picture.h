#pragma once

#include "blit/bitmap.h"

#include <string_view>

namespace forms {

/// Decodes an uncompressed 24-bit picture or icon that is compiled into the program, or throws an
/// error that names it.
blit::Bitmap load_picture(std::string_view name);

} // namespace forms
