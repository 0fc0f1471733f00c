#pragma once

#include "simulation/canvas.h"

#include <QColor>

class QPainter;

namespace toolkit {

// The drawing canvas of a paint box, over QPainter. Its pen and brush settings live here, not in
// the painter, so they carry over from one paint to the next; the paint box resets only the brush
// before each paint. Drawing is aliased; a line leaves out its end pixel, whichever way it runs;
// polygons are filled odd-even and outlined with the pen.
class QtCanvas : public simulation::Canvas {
public:
    void setPenColor(simulation::Color color) override;
    void setPenWidth(int width) override;
    void setBrushColor(simulation::Color color) override;
    void setBrushSolid() override;

    void polygon(std::span<const simulation::Point> vertices) override;
    void moveTo(simulation::Point to) override;
    void lineTo(simulation::Point to) override;
    void ellipse(int left, int top, int right, int bottom) override;

    // Called by the paint box around its paint event.
    void begin(QPainter& painter);
    void end();

private:
    void applyPen();
    void applyBrush();

    QPainter* painter_ = nullptr;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    QColor brushColor_ = Qt::white;
    bool brushSolid_ = true;
    simulation::Point penPosition_{};
};

} // namespace toolkit
