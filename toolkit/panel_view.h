#pragma once

#include "render/panel.h"
#include "render/scaler.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace toolkit {

// Shows a panel's frame at a scale of device pixels per panel pixel: at a whole zoom every pixel
// as an exact zoom x zoom block, at any other scale through the area-weighted scaler. It draws
// nothing of its own: whenever the panel reports a changed rectangle, the device pixels that it
// affects are put on the screen, straight from the frame's own pixels, or from a scaled copy of
// them.
class PanelView : public QWidget {
    Q_OBJECT
public:
    PanelView(render::Panel& panel, QWidget* parent = nullptr);
    ~PanelView() override;

    // Device pixels per panel pixel, on a screen with the given device pixel ratio.
    void setZoom(int zoom, qreal devicePixelRatio) { setScale({zoom, 1}, devicePixelRatio); }
    void setScale(render::Scale scale, qreal devicePixelRatio);
    render::Scale deviceScale() const { return scaler_.scale(); }
    // The scaler that the view shows the frame through.
    const render::Scaler& scaler() const { return scaler_; }
    qreal devicePixelRatio() const { return devicePixelRatio_; }
    // Logical pixels per panel pixel: where a control at panel point p stands on the view.
    qreal scale() const {
        return scaler_.scale().numerator / (scaler_.scale().denominator * devicePixelRatio_);
    }

    // The frame as this view shows it, one pixel per panel pixel: the frame's own memory.
    const QImage& image() const { return image_; }

signals:
    // A rectangle of the panel's frame has changed and is being shown.
    void frameChanged(int x, int y, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void enlarge(const render::Rect& area);
    QRect onView(const render::Rect& area) const;

    render::Panel& panel_;
    QImage image_;
    render::Scaler scaler_;
    // The frame scaled to device pixels, when it is shown scaled at all.
    QImage enlarged_;
    qreal devicePixelRatio_ = 1.0;
};

} // namespace toolkit
