#include "panel_view.h"

#include "image_view.h"
#include "render/zoom.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace toolkit {

PanelView::PanelView(render::Panel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), image_(imageView(panel.frame())),
      scaler_(panel.width(), panel.height(), {1, 1}) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setZoom(1, 1.0);
    panel_.onChanged = [this](const render::Rect& area) {
        enlarge(area);
        update(onView(area));
        emit frameChanged(area.x, area.y, area.width, area.height);
    };
}

PanelView::~PanelView() {
    panel_.onChanged = nullptr;
}

void PanelView::setScale(render::Scale scale, qreal devicePixelRatio) {
    scaler_ = render::Scaler(panel_.width(), panel_.height(), scale);
    devicePixelRatio_ = devicePixelRatio;
    if (scale == render::Scale{1, 1} && devicePixelRatio_ == 1.0) {
        enlarged_ = QImage();
    } else {
        enlarged_ = QImage(scaler_.width(), scaler_.height(), QImage::Format_RGB32);
        enlarged_.setDevicePixelRatio(devicePixelRatio_);
    }
    setFixedSize(static_cast<int>(std::ceil(scaler_.width() / devicePixelRatio_)),
                 static_cast<int>(std::ceil(scaler_.height() / devicePixelRatio_)));
    enlarge(panel_.bounds());
    update();
}

// The logical pixels that hold the device pixels a rectangle of the frame affects.
QRect PanelView::onView(const render::Rect& area) const {
    const render::Rect device = scaler_.affected(area);
    const qreal r = devicePixelRatio_;
    const int left = static_cast<int>(std::floor(device.x / r));
    const int top = static_cast<int>(std::floor(device.y / r));
    return QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(device.right() / r)),
                                           static_cast<int>(std::ceil(device.bottom() / r))))
        .adjusted(0, 0, -1, -1);
}

void PanelView::enlarge(const render::Rect& area) {
    if (enlarged_.isNull() || area.empty()) {
        return;
    }
    // Qt's RGB32 is the word 0xffRRGGBB, the scaler's own layout of a word.
    const render::WordPixels target{reinterpret_cast<std::uint32_t*>(enlarged_.bits()),
                                    enlarged_.bytesPerLine() / 4,
                                    {0, 0, enlarged_.width(), enlarged_.height()},
                                    {}};
    scaler_.update(panel_.frame(), area, target);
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
