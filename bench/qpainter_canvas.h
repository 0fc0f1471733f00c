#pragma once

#include "simulation/canvas.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <optional>

namespace bench {

// The paint boxes' drawing through QPainter, the way the program drew before it had a renderer of
// its own: aliased; a line leaves out its end pixel, whichever way it runs, and a wider pen covers
// a square of its width around each pixel; polygons are filled odd-even and outlined with the pen;
// ellipses are QPainter's. Pen settings and the pen position carry over from one paint to the
// next; begin() resets the brush to solid white.
class QPainterCanvas : public simulation::Canvas {
public:
    // The same placement as the raster canvas's: origin and clip in frame coordinates.
    void begin(QImage& frame, int originX, int originY, QRect clip);
    void end();

    void setPenColor(drawing::Color color) override;
    void setPenWidth(int width) override;
    void setBrushColor(drawing::Color color) override;
    void setBrushSolid() override;

    void polygon(std::span<const simulation::Point> vertices) override;
    void moveTo(simulation::Point to) override;
    void lineTo(simulation::Point to) override;
    void ellipse(int left, int top, int right, int bottom) override;

private:
    void applyPen();
    void applyBrush();

    std::optional<QPainter> painter_;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    QColor brushColor_ = Qt::white;
    bool brushSolid_ = true;
    simulation::Point penPosition_{};
};

} // namespace bench
