#include "forms/picture.h"

#include "blit/blit.h"

#include <QImage>

#include <stdexcept>
#include <string>

namespace forms {

blit::Bitmap load_picture(std::string_view name)
{
    const std::string path = ":/" + std::string(name);
    const QImage image = QImage(path.c_str()).convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) {
        throw std::runtime_error("The picture \"" + std::string(name) + "\" cannot be read.");
    }
    blit::Bitmap bitmap({image.width(), image.height()});
    blit::RtlMoveMemory(bitmap.device_context().at(0, 0), image.constBits(),
                        bitmap.pixels().size_bytes());
    return bitmap;
}

} // namespace forms
