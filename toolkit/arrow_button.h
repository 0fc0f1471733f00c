#pragma once

#include "render/selector_look.h"

#include <QAbstractButton>
#include <QImage>

namespace toolkit {

// One arrow of an up/down selector as a real button (clicks, auto-repeat, an accessible name)
// that shows the renderer's own arrow, released or held down, every pixel of it an exact block
// of device pixels, as the panel's pixels are.
class ArrowButton : public QAbstractButton {
    Q_OBJECT
public:
    ArrowButton(render::ArrowPointing pointing, QWidget* parent = nullptr);

    // The button measures `panelSize` panel pixels, each shown as zoom x zoom device pixels on a
    // screen with the given device pixel ratio.
    void setLook(QSize panelSize, int zoom, qreal devicePixelRatio);

    // What the button shows, in device pixels.
    const QImage& look(bool pressed) const { return pressed ? pressed_ : released_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage drawn(bool pressed) const;

    render::ArrowPointing pointing_;
    QSize panelSize_;
    int zoom_ = 1;
    qreal devicePixelRatio_ = 1.0;
    QImage released_;
    QImage pressed_;
};

} // namespace toolkit
