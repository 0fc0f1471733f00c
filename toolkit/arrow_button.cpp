#include "arrow_button.h"

#include "image_view.h"
#include "render/zoom.h"

#include <QPainter>

namespace toolkit {

ArrowButton::ArrowButton(render::ArrowPointing pointing, QWidget* parent)
    : QAbstractButton(parent), pointing_(pointing) {
    setAutoRepeat(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ArrowButton::setLook(QSize panelSize, int zoom, qreal devicePixelRatio) {
    if (panelSize == panelSize_ && zoom == zoom_ && devicePixelRatio == devicePixelRatio_ &&
        !released_.isNull()) {
        return;
    }
    panelSize_ = panelSize;
    zoom_ = zoom;
    devicePixelRatio_ = devicePixelRatio;
    released_ = drawn(false);
    pressed_ = drawn(true);
    update();
}

QImage ArrowButton::drawn(bool pressed) const {
    drawing::Image arrow(panelSize_.width(), panelSize_.height());
    render::drawArrowButton(arrow, {0, 0, arrow.width(), arrow.height()}, pointing_, pressed);
    if (zoom_ > 1) {
        arrow = render::enlarged(arrow, zoom_);
    }
    // A copy of its own: the drawn picture goes when this returns.
    QImage shown = imageView(arrow).convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(devicePixelRatio_);
    return shown;
}

void ArrowButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An image at the screen's pixel ratio lands on the device pixels one to one.
    painter.drawImage(QPoint(0, 0), look(isDown()));
}

} // namespace toolkit
