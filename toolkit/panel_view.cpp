#include "panel_view.h"

#include "image_view.h"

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
        enlarge(area);
        update(onView(area));
    };
}

PanelView::~PanelView() {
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

QRect PanelView::onView(const render::Rect& area) const {
    const qreal s = scale();
    const int left = static_cast<int>(std::floor(area.x * s));
    const int top = static_cast<int>(std::floor(area.y * s));
    return QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(area.right() * s)),
                                           static_cast<int>(std::ceil(area.bottom() * s))))
        .adjusted(0, 0, -1, -1);
}

void PanelView::enlarge(const render::Rect& area) {
    if (enlarged_.isNull()) {
        return;
    }
    const drawing::Image& frame = panel_.frame();
    for (int y = area.y * zoom_; y < area.bottom() * zoom_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(enlarged_.scanLine(y));
        if (y % zoom_ != 0) {
            // Every row of a block is the same as its first.
            const auto* first = reinterpret_cast<const QRgb*>(enlarged_.constScanLine(y - y % zoom_));
            std::copy(first + area.x * zoom_, first + area.right() * zoom_, line + area.x * zoom_);
            continue;
        }
        const drawing::Color* source = frame.row(y / zoom_);
        for (int x = area.x; x < area.right(); ++x) {
            std::fill(line + x * zoom_, line + (x + 1) * zoom_,
                      qRgb(source[x].r, source[x].g, source[x].b));
        }
    }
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
