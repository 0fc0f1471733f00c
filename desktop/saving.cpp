/*
 * Both saves build the whole file in memory first and only then hand the bytes to replaceFile, so
 * an encoder that throws leaves path untouched. The picture is enlarged before encoding, while the
 * animation's frames go in unscaled and the encoder gets the zoom.
 */
#include "saving.h"

#include "components/timer.h"
#include "image_files/gif_animation.h"
#include "image_files/png_file.h"
#include "render/zoom.h"

namespace desktop {

image_files::WriteResult savePicture(const app::Display& display, int zoom,
                                     const std::filesystem::path& path) {
    return image_files::replaceFile(
        path, image_files::encodePng(render::enlarged(display.picture(), zoom)));
}

std::vector<std::uint8_t> animationFrom(const app::Display& display, int seconds, int zoom,
                                        bool slow) {
    // Fixes the animation's size: addFrame throws on a frame from animateFrom that differs from
    // it.
    const drawing::Image& frame = display.frame();
    image_files::GifAnimation gif(frame.width(), frame.height(), zoom);
    app::animateFrom(display, seconds, slow, [&gif](const drawing::Image& next, int milliseconds) {
        gif.addFrame(next, milliseconds);
    });
    return gif.finish();
}

image_files::WriteResult saveAnimation(const app::Display& display, int seconds, int zoom,
                                       bool slow, const std::filesystem::path& path) {
    return image_files::replaceFile(path, animationFrom(display, seconds, zoom, slow));
}

} // namespace desktop
