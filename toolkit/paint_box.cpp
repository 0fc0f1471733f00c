#include "paint_box.h"

#include "application.h"

#include <QPainter>

namespace toolkit {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground, false);
    setAutoFillBackground(false);
}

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
