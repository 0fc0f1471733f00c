/*
 * Fills the rectangle that needs repainting with white, which is what lets the widget declare its
 * painting opaque.
 */
#include "panel.h"

#include <QPaintEvent>
#include <QPainter>

namespace toolkit {

Panel::Panel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
}

} // namespace toolkit
