#pragma once

#include "render/scaler.h"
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
    // At a scale that is not whole: the button covers `device`, the device pixels of the view
    // that the arrow at `bounds` reaches, and shows them as the scaler shows `withArrows`, the
    // panel's frame with the selector's arrows released on it, this arrow held down or not. The
    // pixels on the arrow's edge mix it with what lies beside it in that frame.
    void setScaledLook(const drawing::Image& withArrows, const render::Rect& bounds,
                       const render::Scaler& scaler, const render::Rect& device,
                       qreal devicePixelRatio);

    // What the button shows, in device pixels.
    const QImage& look(bool pressed) const { return pressed ? pressed_ : released_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage drawn(bool pressed) const;
    static QImage scaled(const drawing::Image& frame, const render::Scaler& scaler,
                         const render::Rect& device, qreal devicePixelRatio);

    render::ArrowPointing pointing_;
    QSize panelSize_;
    int zoom_ = 1;
    qreal devicePixelRatio_ = 1.0;
    QImage released_;
    QImage pressed_;
};

} // namespace toolkit
