/*
 * Loads pictures and icons that are embedded as Qt resources. Both loaders turn a name into a
 * resource path, let QImage decode the file, and throw the same error, naming the picture, if that
 * fails.
 */
#include "forms/picture.h"

#include "blit/blit.h"

#include <QFile>
#include <QIcon>
#include <QImage>

#include <stdexcept>
#include <string>

namespace forms {
namespace {

QString path_of(std::string_view name)
{
    return ":/" + QString::fromUtf8(name);
}

std::runtime_error unreadable(std::string_view name)
{
    return std::runtime_error("The picture \"" + std::string(name) + "\" cannot be read.");
}

/// Qt takes a .bmp file that is cut short for a whole one, and makes up the missing rows.
bool holds_every_row(const QFile& bmp, QSize size)
{
    constexpr qint64 header_bytes = 54;
    // Rows are padded to a multiple of four bytes: a width of 229 needs 687 bytes and takes 688.
    const qint64 row_bytes = (qint64{3} * size.width() + 3) / 4 * 4;
    return bmp.size() >= header_bytes + row_bytes * size.height();
}

} // namespace

QIcon load_icon(std::string_view name)
{
    const QImage image(path_of(name));
    if (image.isNull()) {
        throw unreadable(name);
    }
    return QPixmap::fromImage(image);
}

blit::Bitmap load_bitmap(std::string_view name)
{
    const QString path = path_of(name);
    // RGB32 takes four bytes a pixel, so rows have no padding and one copy moves them all.
    const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || !holds_every_row(QFile(path), image.size())) {
        throw unreadable(name);
    }
    blit::Bitmap bitmap({image.width(), image.height()});
    blit::RtlMoveMemory(bitmap.device_context().at(0, 0), image.constBits(),
                        bitmap.pixels().size_bytes());
    return bitmap;
}

} // namespace forms
