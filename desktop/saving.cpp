#include "saving.h"

#include "app/display_copy.h"
#include "app/panel_picture.h"
#include "image_files/gif_animation.h"
#include "image_files/png_file.h"
#include "render/zoom.h"

#include <algorithm>

namespace desktop {

image_files::WriteResult savePicture(const TForm1& form, int zoom,
                                     const std::filesystem::path& path) {
    return image_files::replaceFile(
        path, image_files::encodePng(render::enlarged(panelPicture(form), zoom)));
}

std::vector<std::uint8_t> animationFrom(const TForm1& form, int seconds, int zoom, bool slow) {
    const std::unique_ptr<TForm1> copy = copyOfDisplay(form);
    components::Timer& timer = *copy->Timer1;
    const bool moving = timer.running();
    const int period = (slow ? components::Timer::SlowFactor : 1) * std::max(timer.interval(), 1);
    const int frames = moving ? std::max(1, seconds * 1000 / period) : 1;
    pictures::Image picture = panelPicture(*copy);
    image_files::GifAnimation gif(picture.width(), picture.height(), zoom);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame > 0) {
            timer.tick();
            picture = panelPicture(*copy);
        }
        gif.addFrame(picture, moving ? period : 0);
    }
    return gif.finish();
}

image_files::WriteResult saveAnimation(const TForm1& form, int seconds, int zoom, bool slow,
                                       const std::filesystem::path& path) {
    return image_files::replaceFile(path, animationFrom(form, seconds, zoom, slow));
}

} // namespace desktop
