#include "screen.h"

#include "render/zoom.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace web {

Screen::Screen(const drawing::Image& frame)
    : frame_(frame), scaler_(frame.width(), frame.height(), {1, 1}) {}

// The whole frame's pixels are reserved here, so that no later change, which is never larger,
// has to allocate: a press or a tick can then never fail for memory. Where the frame's own rows
// are shown, nothing is needed.
bool Screen::setScale(render::Scale scale) {
    if (scale.numerator > render::MaxZoom * scale.denominator) {
        scale = {render::MaxZoom, 1};
    }
    try {
        render::Scaler scaler(frame_.width(), frame_.height(), scale);
        if (!ownRows(scaler.scale())) {
            pixels_.reserve(static_cast<std::size_t>(scaler.width()) *
                            static_cast<std::size_t>(scaler.height()));
        }
        scaler_ = std::move(scaler);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::invalid_argument&) {
        return false;
    }
    changed_ = {0, 0, frame_.width(), frame_.height()};
    return true;
}

void Screen::markChanged(const render::Rect& area) {
    changed_ = render::united(changed_, intersected(area, {0, 0, frame_.width(), frame_.height()}));
}

Screen::Part Screen::paint(const drawing::Image& source, const render::Rect& device) {
    taken_ = device;
    if (device.empty()) {
        return {};
    }
    pixels_.resize(static_cast<std::size_t>(device.width) *
                   static_cast<std::size_t>(device.height));
    scaler_.paint(source, device,
                  render::WordPixels{pixels_.data(), device.width, device, CanvasPixel});
    return {device, reinterpret_cast<const std::uint8_t*>(pixels_.data()), false, device.x,
            device.width};
}

render::Rect Screen::place(const Cover& cover) const {
    const render::Scale scale = scaler_.scale();
    if (!scale.whole()) {
        throw std::logic_error("a picture covers the screen's pixels only at a whole zoom");
    }
    const int zoom = scale.numerator;
    return {cover.left * zoom, cover.top * zoom, cover.picture->width() * zoom,
            cover.picture->height() * zoom};
}

void Screen::cover(const Cover& cover) {
    const render::Rect place = this->place(cover);
    const render::Rect device = intersected(place, taken_);
    if (device.empty()) {
        return;
    }
    // The picture's own scaler: at a whole zoom a device pixel shows the one panel pixel under
    // it, so the picture's blocks are those that the frame's scaler gives there.
    const drawing::Image& picture = *cover.picture;
    const render::Scaler scaler(picture.width(), picture.height(), scaler_.scale());
    std::uint32_t* words = pixels_.data() +
                           static_cast<std::ptrdiff_t>(device.y - taken_.y) * taken_.width +
                           (device.x - taken_.x);
    const render::Rect local{device.x - place.x, device.y - place.y, device.width,
                             device.height};
    scaler.paint(picture, local, render::WordPixels{words, taken_.width, local, CanvasPixel});
}

} // namespace web
