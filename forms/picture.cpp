#include "forms/picture.h"

#include "blit/blit.h"

#include <QFile>
#include <QImage>

#include <stdexcept>
#include <string>

namespace forms {
namespace {

/// Qt takes a file that is cut short for a whole one, and makes up the missing rows.
bool holds_every_row(const QFile& file, QSize size)
{
    constexpr qint64 header_bytes = 54;
    const qint64 row_bytes = (qint64{3} * size.width() + 3) / 4 * 4;
    return file.size() >= header_bytes + row_bytes * size.height();
}

} // namespace

QImage load_image(std::string_view name)
{
    const QString path = QString::fromStdString(":/" + std::string(name));
    QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || !holds_every_row(QFile(path), image.size())) {
        throw std::runtime_error("The picture \"" + std::string(name) + "\" cannot be read.");
    }
    return image;
}

blit::Bitmap load_picture(std::string_view name)
{
    const QImage image = load_image(name);
    blit::Bitmap bitmap({image.width(), image.height()});
    blit::RtlMoveMemory(bitmap.device_context().at(0, 0), image.constBits(),
                        bitmap.pixels().size_bytes());
    return bitmap;
}

} // namespace forms
