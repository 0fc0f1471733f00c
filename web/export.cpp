#include "export.h"

#include "page_bridge.h"
#include "screen.h"

#include <algorithm>

namespace web {

Export::Export(const app::Setting& setting, int zoom)
    : display_(setting), zoom_(std::max(1, zoom)),
      gif_(zoom_, [](const image_files::GifBlock& block) {
          webGifBlock(block.first ? 1 : 0, block.loops ? 1 : 0, block.area.left, block.area.top,
                      block.area.width, block.area.height, block.delayHundredths,
                      block.indices.data(), block.palette.data(),
                      static_cast<int>(block.palette.size()), block.ownPalette ? 1 : 0);
      }) {}

void Export::savePicture() {
    const drawing::Image picture = display_.picture();
    canvas_.resize(static_cast<std::size_t>(picture.width() * zoom_) *
                   static_cast<std::size_t>(picture.height() * zoom_));
    canvasBlocks(picture, {0, 0, picture.width(), picture.height()}, zoom_, canvas_.data());
    webSavedPicture(reinterpret_cast<const std::uint8_t*>(canvas_.data()), picture.width() * zoom_,
                    picture.height() * zoom_);
}

int Export::animationFrames(int seconds) {
    frames_.emplace(display_, seconds);
    return frames_->count();
}

void Export::addAnimationFrame() {
    if (!frames_) {
        animationFrames(0);
    }
    gif_.add(frames_->next(), frames_->milliseconds());
}

void Export::finishAnimation() {
    gif_.finish();
}

} // namespace web
