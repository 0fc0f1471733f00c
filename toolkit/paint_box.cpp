#include "paint_box.h"

#include "application.h"

#include <QPainter>

namespace toolkit {

// No background fill of its own: Qt draws the parent and the siblings beneath first.
PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::Repaint() {
    repaint();
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.setFont(font());
    canvas_.begin(painter);
    if (onPaint) {
        dispatch(onPaint);
    }
    canvas_.end();
}

} // namespace toolkit
