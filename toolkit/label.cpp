/*
 * Keeps a one-line text widget as large as its text: a new caption or a changed font measures the
 * text again and resizes the widget, and painting fills and draws within that rectangle.
 */
#include "label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace toolkit {

Label::Label(QWidget* parent) : QWidget(parent) {}

void Label::setCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    fitToText();
    // A new text of the same extent resizes nothing, so the repaint is asked for explicitly.
    update();
}

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        fitToText();
    }
    QWidget::changeEvent(event);
}

void Label::fitToText() {
    const QFontMetrics metrics(font());
    // Resizing a child widget invalidates both its old and its new rectangle on the parent.
    resize(metrics.horizontalAdvance(caption_), metrics.height());
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

} // namespace toolkit
