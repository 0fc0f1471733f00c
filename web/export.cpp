#include "export.h"

#include "components/timer.h"
#include "image_files/indexed_picture.h"
#include "page_bridge.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace web {

Export::Export(const app::Display& live, int zoom, bool slow)
    : display_(app::copyOf(live)), zoom_(std::max(1, zoom)),
      periodsPerFrame_(slow ? components::Timer::SlowFactor : 1),
      gif_(zoom_, [](const image_files::GifBlock& block) {
          webGifBlock(block.first ? 1 : 0, block.loops ? 1 : 0, block.area.left, block.area.top,
                      block.area.width, block.area.height, block.delayHundredths,
                      block.transparentIndex, block.codeSize, block.data.data(),
                      static_cast<int>(block.data.size()), block.palette.data(),
                      static_cast<int>(block.palette.size()), block.ownPalette ? 1 : 0);
      }) {}

void Export::savePicture() {
    const drawing::Image picture = display_->picture();
    const std::optional<image_files::IndexedPicture> indexed = image_files::indexedPicture(picture);
    if (!indexed) {
        // The panel never has more than a few dozen colours.
        throw std::runtime_error("a picture of more than 256 colours");
    }
    scanlines_ = image_files::pngScanlines(*indexed, zoom_);
    webSavedPng(picture.width() * zoom_, picture.height() * zoom_, indexed->bitDepth(), 3,
                indexed->colours.data(), static_cast<int>(indexed->colours.size()),
                scanlines_.data(), static_cast<int>(scanlines_.size()));
}

int Export::animationFrames(int seconds) {
    frames_.emplace(*display_, seconds, periodsPerFrame_);
    return frames_->count();
}

void Export::addAnimationFrame() {
    if (!frames_) {
        animationFrames(0);
    }
    const drawing::Image& picture = frames_->next();
    const render::Rect& changed = frames_->changed();
    gif_.add(picture, frames_->milliseconds(),
             {changed.x, changed.y, changed.width, changed.height});
}

void Export::finishAnimation() {
    gif_.finish();
}

} // namespace web
