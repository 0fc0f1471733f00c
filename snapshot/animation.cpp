#include "animation.h"

#include "image_files/gif_animation.h"
#include "render/zoom.h"

#include <algorithm>

namespace snapshot {

int animationFrames(int seconds, int period) {
    return std::max(1, seconds * 1000 / std::max(period, 1));
}

std::vector<std::uint8_t> animationGif(const Setting& setting, int seconds, int zoom) {
    PanelAtSetting panel(setting);
    const int frames = panel.moving() ? animationFrames(seconds, panel.period()) : 1;
    const int milliseconds = panel.moving() ? panel.period() : 0;
    pictures::Image picture = render::enlarged(panel.picture(), zoom);
    image_files::GifAnimation gif(picture.width(), picture.height());
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) {
            panel.tick();
            picture = render::enlarged(panel.picture(), zoom);
        }
        gif.addFrame(picture, milliseconds);
    }
    return gif.finish();
}

} // namespace snapshot
