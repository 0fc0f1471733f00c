#pragma once

#include "qpainter_canvas.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace bench {

// The panel as the program drew it before it had a renderer: Qt widgets that Qt stacks in
// creation order and composes into the window's backing store. Only what the paint cost depends
// on is kept: the geometry, the background each widget paints and the drawing it does.

// The white panel beneath everything.
class WhitePanel : public QWidget {
public:
    WhitePanel();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A bitmap, unscaled and opaque from the widget's top-left corner.
class PictureWidget : public QWidget {
public:
    PictureWidget(QWidget* parent, const QRect& bounds, QImage bitmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
};

// A transparent paint box: Qt paints the panel and the widgets beneath first, then the handler
// draws through the QPainter canvas straight into the device that Qt paints the widget on.
class PaintBoxWidget : public QWidget {
public:
    PaintBoxWidget(QWidget* parent, const QRect& bounds);

    std::function<void(simulation::Canvas&)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterCanvas canvas_;
};

// An opaque white label as wide as its text in its font.
class LabelWidget : public QWidget {
public:
    LabelWidget(QWidget* parent, QPoint topLeft, const QFont& font, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace bench
