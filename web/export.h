#pragma once

#include "app/display.h"
#include "image_files/gif_frames.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace web {

// The display at a setting for the page's "Save picture" and "Save animation": a display of its
// own, started afresh and walked to the setting as the snapshot command walks there, so that the
// saved files equal the command's. The live display goes on beside it untouched: each window
// holds its own state.
class Export {
public:
    Export(const app::Setting& setting, int zoom);

    // The panel now, with every pixel a zoom x zoom block, goes to the page as a PNG file's
    // parts (webSavedPng): a palette image with the same palette and indices as the command's
    // PNG, its rows unfiltered and their repeats filtered to zeros.
    void savePicture();

    // How many frames an animation of `seconds` has: one per period of the timer that fits, and
    // one picture where the timer stands. The animation's frames start here.
    int animationFrames(int seconds);
    // The animation's next frame goes to the GIF: the picture now for the first, then the
    // picture one period later for each next one. The GIF's image blocks (image_files::GifFrames)
    // go to the page's encoder as each is ready (webGifBlock).
    void addAnimationFrame();
    // The last frame goes out; nothing may follow.
    void finishAnimation();

private:
    app::Display display_;
    int zoom_;
    std::vector<std::uint8_t> scanlines_;
    std::optional<app::AnimationFrames> frames_;
    image_files::GifFrames gif_;
};

} // namespace web
