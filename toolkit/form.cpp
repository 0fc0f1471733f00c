#include "form.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace toolkit {

Form::Form(QWidget* parent) : QWidget(parent), scrollArea_(new QScrollArea(this)) {
    setFocusPolicy(Qt::NoFocus);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea_->setWidgetResizable(false);
    scrollArea_->setBackgroundRole(QPalette::Window);
    scrollArea_->viewport()->setAutoFillBackground(true);
    scrollArea_->viewport()->setPalette(white);
}

void Form::setOuterGeometry(QPoint position, QSize size) {
    outerPosition_ = position;
    outerSize_ = size;
    move(position);
    resize(size);
}

void Form::setContent(QWidget* content) {
    scrollArea_->setWidget(content);
}

void Form::showAtStoredPlace() {
    setWindowState(Qt::WindowNoState);
    show();
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame's size is known only once the window system has framed the window; then the
    // client area shrinks so that the outer size is the stored one.
    if (!framed_) {
        framed_ = true;
        QTimer::singleShot(0, this, [this] { fitOuterSize(); });
    }
}

void Form::fitOuterSize() {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QSize margins = frame.size() - client.size();
    if (margins == QSize(0, 0) || isMaximized() || isMinimized()) {
        return;
    }
    resize(outerSize_ - margins);
    move(outerPosition_);
}

} // namespace toolkit
