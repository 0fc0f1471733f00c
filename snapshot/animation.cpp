/*
 * Builds the animation by drawing pictures one at a time from the frame source until it is done,
 * and handing the encoder each picture with its duration and the rectangle that changed.
 */
#include "animation.h"

#include "image_files/gif_animation.h"

namespace snapshot {

std::vector<std::uint8_t> animationGif(const app::Setting& setting, int seconds, int zoom) {
    app::Display display(setting);
    app::AnimationFrames frames(display, seconds);
    const drawing::Image& frame = display.frame();
    image_files::GifAnimation gif(frame.width(), frame.height(), zoom);
    while (!frames.done()) {
        const drawing::Image& picture = frames.next();
        const render::Rect& changed = frames.changed();
        gif.addFrame(picture, frames.milliseconds(),
                     {changed.x, changed.y, changed.width, changed.height});
    }
    return gif.finish();
}

} // namespace snapshot
