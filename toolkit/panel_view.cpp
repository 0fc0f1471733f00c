#include "panel_view.h"

#include <QPainter>
#include <QPaintEvent>

namespace toolkit {

PanelView::PanelView(render::Panel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel),
      image_(panel.width(), panel.height(), QImage::Format_RGB32) {
    setFixedSize(panel.width(), panel.height());
    setAttribute(Qt::WA_OpaquePaintEvent);
    copy(panel.bounds());
    panel_.onChanged = [this](const render::Rect& area) {
        copy(area);
        update(area.x, area.y, area.width, area.height);
    };
}

PanelView::~PanelView() {
    panel_.onChanged = nullptr;
}

void PanelView::copy(const render::Rect& area) {
    const pictures::Image& frame = panel_.frame();
    for (int y = area.y; y < area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = area.x; x < area.right(); ++x) {
            const pictures::Rgb pixel = frame.at(x, y);
            line[x] = qRgb(pixel.r, pixel.g, pixel.b);
        }
    }
}

void PanelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

} // namespace toolkit
