#pragma once

#include "qt_canvas.h"

#include <QWidget>

#include <functional>

namespace toolkit {

// A transparent drawing surface: it paints no background, so the panel and the pictures beneath
// show wherever its paint event draws nothing. Its canvas has its origin at the box's top-left
// corner and is clipped to the box.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    QtCanvas& canvas() { return canvas_; }

    // Redraws the box's rectangle at once: the panel's white, the pictures and boxes beneath,
    // then this box's paint event, all before the call returns.
    void Repaint();

    std::function<void()> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QtCanvas canvas_;
};

} // namespace toolkit
