/*
 * Turns a private copy of the display into a PNG or a GIF and hands the results to the page
 * through the web functions. A picture takes one call of savePicture; an animation takes
 * animationFrames, then addAnimationFrame for each frame, then finishAnimation.
 */
#include "export.h"

#include "components/timer.h"
#include "image_files/indexed_picture.h"
#include "image_files/png_image_data.h"
#include "page_bridge.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>

namespace web {

// A zoom below 1 counts as 1. gif_ is built from zoom_, so zoom_ has to stay declared before it.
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
    // Only sizes come back from webDeflate; the winner is passed on below as a number, not as
    // data.
    const std::size_t chosen = image_files::smallestPngChoice(
        *indexed, zoom_,
        [](const image_files::PngChoice& choice, std::span<const std::uint8_t> scanlines) {
            return static_cast<std::size_t>(webDeflate(
                scanlines.data(), static_cast<int>(scanlines.size()), image_files::ZlibLevel,
                image_files::ZlibWindowBits, image_files::ZlibMemoryLevel, choice.strategy));
        });
    constexpr int PaletteType = 3;
    // The size is that of the enlarged picture: 200 x 100 at zoom 3 is announced as 600 x 300.
    webSavedPng(picture.width() * zoom_, picture.height() * zoom_, indexed->bitDepth(),
                PaletteType, indexed->colours.data(), static_cast<int>(indexed->colours.size()),
                static_cast<int>(chosen), static_cast<int>(image_files::PngIdatBytes));
}

int Export::animationFrames(int seconds) {
    frames_.emplace(*display_, seconds, periodsPerFrame_);
    return frames_->count();
}

void Export::addAnimationFrame() {
    if (!frames_) {
        // Without a call of animationFrames before, a sequence of 0 seconds is started, so that
        // there is one to take a frame from.
        animationFrames(0);
    }
    // next() comes first: the rectangle and the duration are read for the picture it gives.
    const drawing::Image& picture = frames_->next();
    const render::Rect& changed = frames_->changed();
    gif_.add(picture, frames_->milliseconds(),
             {changed.x, changed.y, changed.width, changed.height});
}

void Export::finishAnimation() {
    gif_.finish();
}

} // namespace web
