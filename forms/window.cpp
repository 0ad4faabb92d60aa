/*
 * Builds a working window from a stored layout. The constructor sets the title, icon and size,
 * then visits the controls in tab order with a maker that creates a child widget or timer for
 * each. Stored twips become pixels by the screen's logical resolution. Captions are fitted last,
 * because that needs every button to exist with its final geometry.
 */
#include "forms/window.h"

#include "forms/convert.h"
#include "forms/picture.h"
#include "forms/picture_widget.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace forms {
namespace {

QString to_text(std::string_view text)
{
    return QString::fromUtf8(text);
}

// At 96 dots per inch a pixel is 15 twips, so 1500 twips become 100 pixels. Width and height are
// converted by themselves, not as the difference of two converted edges.
QRect to_pixels(TwipsRect twips, const QScreen& screen)
{
    const double per_pixel_x = twips_per_inch / screen.logicalDotsPerInchX();
    const double per_pixel_y = twips_per_inch / screen.logicalDotsPerInchY();
    return {to_int32(twips.Left / per_pixel_x), to_int32(twips.Top / per_pixel_y),
            to_int32(twips.Width / per_pixel_x), to_int32(twips.Height / per_pixel_y)};
}

/// Some desktops let Enter press the focused button. Here only the space bar does.
template <class QtButton>
class Button : public QtButton {
public:
    Button(std::string_view caption, QRect bounds, QWidget* parent)
        : QtButton(to_text(caption), parent)
    {
        this->setGeometry(bounds);
    }

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Qt has separate codes for the main key and the one on the keypad, so both are tested.
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QtButton::keyPressEvent(event);
        }
    }
};

/// Makes a control of any kind. The window owns it.
struct ControlMaker {
    QRect bounds;
    QWidget* window;

    QObject* operator()(const PictureBoxLayout& box) const
    {
        return new PictureWidget(box, bounds, window);
    }
    QObject* operator()(const ButtonLayout& button) const
    {
        return new Button<QPushButton>(button.Caption, bounds, window);
    }
    QObject* operator()(const CheckBoxLayout& box) const
    {
        return new Button<QCheckBox>(box.Caption, bounds, window);
    }
    // A timer has no place on the screen, so the bounds go unused. One that starts disabled still
    // gets its interval, ready for a later start.
    QObject* operator()(const TimerLayout& layout) const
    {
        auto* timer = new QTimer(window);
        timer->setTimerType(Qt::PreciseTimer); // The default kind may be off by 5%.
        timer->setInterval(layout.Interval);
        if (layout.Enabled) {
            timer->start();
        }
        return timer;
    }
};

QSize room_for_caption(const QAbstractButton& button)
{
    // The option takes its rectangle from the button, so the geometry must be set before this is
    // called.
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle& style = *button.style();
    if (qobject_cast<const QCheckBox*>(&button)) {
        return style.subElementRect(QStyle::SE_CheckBoxContents, &option, &button).size();
    }
    const QSize margin(style.pixelMetric(QStyle::PM_ButtonMargin, &option, &button), 0);
    return style.subElementRect(QStyle::SE_PushButtonContents, &option, &button).size() - margin;
}

bool caption_fits(const QAbstractButton& button, const QFont& font)
{
    const QSize caption = QFontMetrics(font).size(Qt::TextSingleLine, button.text());
    const QSize room = room_for_caption(button);
    return caption.width() <= room.width() && caption.height() <= room.height();
}

} // namespace

Window::Window(const FormLayout& layout)
{
    setWindowTitle(to_text(layout.Caption));
    setWindowIcon(load_icon(layout.Icon));
    const auto [width, height] = layout.client_area;
    // Only the size is set, which leaves the position to the desktop.
    resize(to_pixels({0, 0, width, height}, *screen()).size());

    // Qt tabs through widgets in the order they were made, and starts on the first.
    std::vector controls(layout.controls.begin(), layout.controls.end());
    // The layout is read-only, so a copy is sorted. Controls with equal tab indexes may come out
    // in either order.
    std::ranges::sort(controls, {}, &ControlLayout::TabIndex);
    for (const ControlLayout& control : controls) {
        const ControlMaker make{to_pixels(control.bounds, *screen()), this};
        // Window::control finds a control by this object name.
        std::visit(make, control.kind)->setObjectName(to_text(control.name));
    }
    fit_captions();
}

/// The rectangles are fixed, so the desktop's font shrinks until every caption fits.
void Window::fit_captions()
{
    const auto buttons = findChildren<QAbstractButton*>();
    QFont fitted = font();
    // The font is captured by reference, so each check sees the size just set. If no size fits,
    // the loop ends with one pixel; with no buttons, the first size passes.
    const auto fits = [&](const QAbstractButton* button) { return caption_fits(*button, fitted); };
    for (int size = fontInfo().pixelSize(); size > 0; --size) {
        fitted.setPixelSize(size);
        if (std::ranges::all_of(buttons, fits)) {
            break;
        }
    }
    for (QAbstractButton* button : buttons) {
        button->setFont(fitted);
    }
}

} // namespace forms
