#include "animation.h"

#include "image_files/gif_animation.h"

namespace snapshot {

std::vector<std::uint8_t> animationGif(const Setting& setting, int seconds, int zoom) {
    PanelAtSetting panel(setting);
    const int frames = panel.animationFrames(seconds);
    const int milliseconds = panel.moving() ? panel.period() : 0;
    drawing::Image picture = panel.picture();
    image_files::GifAnimation gif(picture.width(), picture.height(), zoom);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) {
            panel.tick();
            picture = panel.picture();
        }
        gif.addFrame(picture, milliseconds);
    }
    return gif.finish();
}

} // namespace snapshot
