#pragma once

#include "app/display.h"
#include "image_files/gif_frames.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace web {

// What the page's "Save picture" and "Save animation" save: a copy of the live display
// (app::copyOf), showing what the screen shows at the moment of the press, electrons and all,
// and going on from there as the live display would. The live display goes on beside it
// untouched: each holds its own state. In slow motion each frame of the animation lasts four
// periods, as on the screen.
class Export {
public:
    Export(const app::Display& live, int zoom, bool slow);

    // The panel as it was shown, with every pixel a zoom x zoom block, goes to the page as a PNG
    // file's parts: the page compresses the image data of each way worth trying (webDeflate),
    // and the rule that the command's PNG follows chooses among them (webSavedPng), so that the
    // file is the command's.
    void savePicture();

    // How many frames an animation of `seconds` has: one per period of the timer that fits (per
    // four periods in slow motion), and one picture where the timer stands. The animation's frames
    // start here.
    int animationFrames(int seconds);
    // The animation's next frame goes to the GIF: the picture now for the first, then the
    // picture one period later for each next one. The GIF's image blocks (image_files::GifFrames)
    // go to the page's encoder as each is ready (webGifBlock).
    void addAnimationFrame();
    // The last frame goes out; nothing may follow.
    void finishAnimation();

private:
    std::unique_ptr<app::Display> display_;
    int zoom_;
    int periodsPerFrame_;
    std::optional<app::AnimationFrames> frames_;
    image_files::GifFrames gif_;
};

} // namespace web
