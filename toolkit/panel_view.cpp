/*
 * Shows the panel's frame in a widget and repaints the areas that the panel reports as changed. At
 * zoom 1 and pixel ratio 1 it paints from the frame's own memory; otherwise from a second image,
 * kept up to date area by area, in which each panel pixel is a zoom x zoom block. Whether that
 * image is null selects the mode.
 */
#include "panel_view.h"

#include "image_view.h"
#include "render/zoom.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace toolkit {

PanelView::PanelView(render::Panel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), image_(imageView(panel.frame())) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setZoom(1, 1.0);
    panel_.onChanged = [this](const render::Rect& area) {
        // The enlarged copy must be current before the paint that update() schedules reads it.
        enlarge(area);
        update(onView(area));
    };
}

PanelView::~PanelView() {
    // The callback captures this view, so it must not stay behind in the panel.
    panel_.onChanged = nullptr;
}

void PanelView::setZoom(int zoom, qreal devicePixelRatio) {
    zoom_ = zoom;
    devicePixelRatio_ = devicePixelRatio;
    if (zoom_ == 1 && devicePixelRatio_ == 1.0) {
        enlarged_ = QImage();
    } else {
        enlarged_ = QImage(panel_.width() * zoom_, panel_.height() * zoom_, QImage::Format_RGB32);
        enlarged_.setDevicePixelRatio(devicePixelRatio_);
    }
    setFixedSize(static_cast<int>(std::ceil(panel_.width() * scale())),
                 static_cast<int>(std::ceil(panel_.height() * scale())));
    enlarge(panel_.bounds());
    update();
}

// Rounds outward so that partly covered pixels are repainted too. With x 3, right() 7 and s 1.5,
// 4.5 floors to 4 and 10.5 rises to 11; QRect's corners are inclusive, so the last column is 10.
QRect PanelView::onView(const render::Rect& area) const {
    const qreal s = scale();
    const int left = static_cast<int>(std::floor(area.x * s));
    const int top = static_cast<int>(std::floor(area.y * s));
    return QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(area.right() * s)),
                                           static_cast<int>(std::ceil(area.bottom() * s))))
        .adjusted(0, 0, -1, -1);
}

void PanelView::enlarge(const render::Rect& area) {
    if (enlarged_.isNull() || area.empty()) {
        return;
    }
    auto* const out = reinterpret_cast<QRgb*>(enlarged_.scanLine(area.y * zoom_)) + area.x * zoom_;
    // Counted in pixels, not bytes, to match the QRgb pointer.
    const auto stride = static_cast<std::size_t>(enlarged_.bytesPerLine()) / sizeof(QRgb);
    const int zoom = zoom_;
    render::enlargeArea(panel_.frame(), area, zoom, out, stride,
                        [zoom](const drawing::Color* in, int count, QRgb* row) {
                            render::widenPixels(in, count, zoom, row, [](drawing::Color c) {
                                return qRgb(c.r, c.g, c.b);
                            });
                        });
}

void PanelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (enlarged_.isNull()) {
        painter.drawImage(event->rect(), image_, event->rect());
    } else {
        // An image whose pixel ratio is the screen's lands on the device pixels one to one.
        painter.drawImage(QPoint(0, 0), enlarged_);
    }
}

} // namespace toolkit
