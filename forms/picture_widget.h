// Private to forms/.
#pragma once

#include "blit/bitmap.h"
#include "forms/layout.h"

#include <QImage>
#include <QWidget>

namespace forms {

/// A picture box: one bitmap, made once, inside a sunken border. The screen is always painted
/// from the bitmap.
class PictureWidget : public QWidget {
public:
    PictureWidget(const PictureBoxLayout& layout, QRect bounds, QWidget* parent);

    blit::Bitmap& bitmap() { return bitmap_; }

private:
    void paintEvent(QPaintEvent* event) override;

    blit::Bitmap bitmap_;
    QImage image_;
};

} // namespace forms
