/*
 * Draws the panel out of Qt widgets for the benchmark. The panel, picture and label each open a
 * QPainter on themselves, while the paint box hands its canvas the window's image itself, so its
 * drawing has to be moved and clipped to the widget's place here.
 */
#include "qt_widget_panel.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

namespace bench {

WhitePanel::WhitePanel() {
    // Tells Qt not to erase the background before paintEvent, which must therefore cover the whole
    // exposed rectangle itself, as the white fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WhitePanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
}

PictureWidget::PictureWidget(QWidget* parent, const QRect& bounds, QImage bitmap)
    : QWidget(parent), bitmap_(std::move(bitmap).convertToFormat(QImage::Format_RGB32)) {
    setGeometry(bounds);
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRect(event->rect());
    // The constructor converted the image to RGB32, which has no alpha, so the picture covers what
    // lies beneath it.
    painter.drawImage(QPoint(0, 0), bitmap_);
}

PaintBoxWidget::PaintBoxWidget(QWidget* parent, const QRect& bounds) : QWidget(parent) {
    setGeometry(bounds);
}

void PaintBoxWidget::paintEvent(QPaintEvent* event) {
    // The device and offset that a QPainter opened on this widget would be sent to: the window's
    // backing store, with the widget's place in it.
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (device == nullptr || device->devType() != QInternal::Image) {
        qFatal("a paint box is painted on something other than an image");
    }
    auto& frame = static_cast<QImage&>(*device);
    // For a box at (40, 30) the offset is (-40, -30), so the origin is (40, 30); the exposed
    // rectangle, measured from the widget's corner, needs the same shift.
    const QPoint origin = -offset;
    canvas_.begin(frame, origin.x(), origin.y(), event->rect().translated(origin));
    if (onPaint) {
        onPaint(canvas_);
    }
    canvas_.end();
}

LabelWidget::LabelWidget(QWidget* parent, QPoint topLeft, const QFont& font, const QString& caption)
    : QWidget(parent), caption_(caption) {
    setFont(font);
    const QFontMetrics metrics(font);
    setGeometry(QRect(topLeft, QSize(metrics.horizontalAdvance(caption_), metrics.height())));
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

} // namespace bench
