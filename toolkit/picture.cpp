/*
 * Keeps its bitmap converted to RGB32, a format without alpha, so that drawing it replaces what
 * lies beneath instead of blending with it.
 */
#include "picture.h"

#include <QPaintEvent>
#include <QPainter>

namespace toolkit {

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::setBitmap(const QImage& bitmap) {
    bitmap_ = bitmap.convertToFormat(QImage::Format_RGB32);
    update();
}

void Picture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.drawImage(QPoint(0, 0), bitmap_);
}

} // namespace toolkit
