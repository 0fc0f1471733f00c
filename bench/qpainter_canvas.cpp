#include "qpainter_canvas.h"

#include <QPolygon>

#include <algorithm>
#include <cstdlib>

namespace bench {

namespace {

QColor toQColor(drawing::Color color) {
    return QColor(color.r, color.g, color.b);
}

} // namespace

void QPainterCanvas::begin(QImage& frame, int originX, int originY, QRect clip) {
    painter_.emplace(&frame);
    // The clip is set before the translation, so it is taken in frame coordinates, as a paint
    // box's clip ends up in the window's backing store.
    painter_->setClipRect(clip);
    painter_->translate(originX, originY);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    brushColor_ = Qt::white;
    brushSolid_ = true;
    applyPen();
    applyBrush();
}

void QPainterCanvas::end() {
    painter_.reset();
}

void QPainterCanvas::setPenColor(drawing::Color color) {
    penColor_ = toQColor(color);
    applyPen();
}

void QPainterCanvas::setPenWidth(int width) {
    penWidth_ = width;
    applyPen();
}

void QPainterCanvas::setBrushColor(drawing::Color color) {
    brushColor_ = toQColor(color);
    applyBrush();
}

void QPainterCanvas::setBrushSolid() {
    brushSolid_ = true;
    applyBrush();
}

void QPainterCanvas::applyPen() {
    if (!painter_) {
        return;
    }
    QPen pen(penColor_);
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
}

void QPainterCanvas::applyBrush() {
    if (!painter_) {
        return;
    }
    painter_->setBrush(brushSolid_ ? QBrush(brushColor_) : QBrush());
}

void QPainterCanvas::polygon(std::span<const simulation::Point> vertices) {
    if (!painter_) {
        return;
    }
    QPolygon polygon;
    for (const simulation::Point& vertex : vertices) {
        polygon << QPoint(vertex.X, vertex.Y);
    }
    painter_->drawPolygon(polygon, Qt::OddEvenFill);
}

void QPainterCanvas::moveTo(simulation::Point to) {
    penPosition_ = to;
}

void QPainterCanvas::lineTo(simulation::Point to) {
    const simulation::Point from = penPosition_;
    penPosition_ = to;
    if (!painter_) {
        return;
    }
    // QPainter's own aliased lines leave out the last pixel only when they run right or down, so
    // the pixels are laid here: from the start up to, but not including, the end, each a square
    // of the pen's width.
    const int width = std::max(penWidth_, 1);
    const int reach = width / 2;
    const int dx = std::abs(to.X - from.X);
    const int dy = -std::abs(to.Y - from.Y);
    const int stepX = from.X < to.X ? 1 : -1;
    const int stepY = from.Y < to.Y ? 1 : -1;
    int error = dx + dy;
    int x = from.X;
    int y = from.Y;
    while (x != to.X || y != to.Y) {
        painter_->fillRect(QRect(x - reach, y - reach, width, width), penColor_);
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

void QPainterCanvas::ellipse(int left, int top, int right, int bottom) {
    if (!painter_) {
        return;
    }
    painter_->drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

} // namespace bench
