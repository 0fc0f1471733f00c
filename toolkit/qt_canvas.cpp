/*
 * Turns canvas calls into QPainter calls while a paint is under way. begin() borrows the painter
 * and end() lets go of it. Between the two a setting reaches the painter at once; outside them it
 * is only stored, and shapes draw nothing. moveTo() and lineTo() share a pen position, which
 * begin() leaves as it was.
 */
#include "qt_canvas.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace toolkit {

namespace {

QColor toQColor(simulation::Color color) {
    return QColor(color.r, color.g, color.b);
}

} // namespace

void QtCanvas::setPenColor(simulation::Color color) {
    penColor_ = toQColor(color);
    applyPen();
}

void QtCanvas::setPenWidth(int width) {
    penWidth_ = width;
    applyPen();
}

void QtCanvas::setBrushColor(simulation::Color color) {
    brushColor_ = toQColor(color);
    applyBrush();
}

void QtCanvas::setBrushSolid() {
    brushSolid_ = true;
    applyBrush();
}

void QtCanvas::begin(QPainter& painter) {
    painter_ = &painter;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    brushColor_ = Qt::white;
    brushSolid_ = true;
    applyPen();
    applyBrush();
}

void QtCanvas::end() {
    painter_ = nullptr;
}

void QtCanvas::applyPen() {
    if (painter_ == nullptr) {
        return;
    }
    QPen pen(penColor_);
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
}

void QtCanvas::applyBrush() {
    if (painter_ == nullptr) {
        return;
    }
    painter_->setBrush(brushSolid_ ? QBrush(brushColor_) : QBrush());
}

void QtCanvas::polygon(std::span<const simulation::Point> vertices) {
    if (painter_ == nullptr) {
        return;
    }
    QPolygon polygon;
    for (const simulation::Point& vertex : vertices) {
        polygon << QPoint(vertex.X, vertex.Y);
    }
    painter_->drawPolygon(polygon, Qt::OddEvenFill);
}

void QtCanvas::moveTo(simulation::Point to) {
    penPosition_ = to;
}

void QtCanvas::lineTo(simulation::Point to) {
    const simulation::Point from = penPosition_;
    // Moved before the painter is checked, so the position follows the calls even when nothing is
    // drawn.
    penPosition_ = to;
    if (painter_ == nullptr) {
        return;
    }
    // The pixels of the line from its start up to, but not including, its end, whichever way it
    // runs; a wider pen covers a square of its width around each of them.
    const int width = std::max(penWidth_, 1);
    // Width 3 covers x - 1 to x + 1; an even width leans to the left and top, so width 2 covers x
    // - 1 and x.
    const int reach = width / 2;
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    // Bresenham's algorithm, with one error term for both axes. From (0, 0) to (3, 1), dx is 3, dy
    // is -1 and the error starts at 2; the loop paints (0, 0), (1, 0) and (2, 1), then stops on
    // the end. Equal start and end paint nothing.
    int error = dx + dy;
    int x = from.X;
    int y = from.Y;
    while (x != to.X || y != to.Y) {
        painter_->fillRect(QRect(x - reach, y - reach, width, width), penColor_);
        // Taken once before either step, so both tests judge the same error and one pass can step
        // diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void QtCanvas::ellipse(int left, int top, int right, int bottom) {
    if (painter_ == nullptr) {
        return;
    }
    // QRect's corner points are inclusive, so taking 1 off makes the width right - left: 0 and 10
    // give a rectangle 10 wide.
    painter_->drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

} // namespace toolkit
