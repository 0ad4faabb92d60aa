#include "forms/picture_widget.h"

#include "blit/blit.h"
#include "forms/picture.h"

#include <QPainter>

namespace forms {
namespace {

constexpr QMargins border{2, 2, 2, 2};
constexpr blit::Colour default_background{0xF0E6DC}; // A pale blue-grey.

blit::Bitmap start_content(const PictureBoxLayout& layout, QSize outer)
{
    blit::Bitmap picture = load_bitmap(layout.Picture);
    if (layout.AutoSize) {
        return picture;
    }
    const QSize inner = outer.shrunkBy(border);
    blit::Bitmap content({inner.width(), inner.height()}, default_background);
    blit::BitBlt(content.device_context(), 0, 0, picture.size().width, picture.size().height,
                 picture.device_context(), 0, 0, blit::SRCCOPY);
    return content;
}

/// Shows a bitmap's pixels without copying them, so it must not outlive the bitmap.
QImage borrow_image(const blit::Bitmap& bitmap)
{
    return {reinterpret_cast<const uchar*>(bitmap.pixels().data()), bitmap.size().width,
            bitmap.size().height, QImage::Format_RGB32};
}

} // namespace

PictureWidget::PictureWidget(const PictureBoxLayout& layout, QRect bounds, QWidget* parent)
    : QWidget(parent), bitmap_(start_content(layout, bounds.size())), image_(borrow_image(bitmap_))
{
    setGeometry({bounds.topLeft(), image_.size().grownBy(border)});
    setFocusPolicy(Qt::TabFocus);
    setVisible(layout.Visible);
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/)
{
    // Lines would leave gaps on a desktop scaled by a fraction. Filled rectangles, each on top of
    // the last, cannot.
    QPainter painter(this);
    painter.fillRect(rect(), palette().light());
    painter.fillRect(rect().adjusted(0, 0, -1, -1), palette().dark());
    painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().midlight());
    painter.fillRect(rect().adjusted(1, 1, -2, -2), palette().shadow());
    painter.drawImage(rect().marginsRemoved(border), image_);
}

} // namespace forms
