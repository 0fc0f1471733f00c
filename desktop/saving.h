#pragma once

#include "app/display.h"
#include "image_files/replace_file.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace desktop {

// How long a saved animation runs, as mosfet-snapshot's animations do by default.
inline constexpr int AnimationSeconds = app::LiveAnimationSeconds;

// The panel on the screen now, every pixel a zoom x zoom block, as a PNG file: the same writer
// and the same bytes as mosfet-snapshot's for the same state.
image_files::WriteResult savePicture(const app::Display& display, int zoom,
                                     const std::filesystem::path& path);

// The display going on from what it shows now, electrons and all, as an animated GIF: the
// picture on the screen, then one frame per tick for `seconds`, each lasting the timer's period,
// four periods in slow motion. Where no timer runs, the one picture. The live display does not
// move meanwhile.
std::vector<std::uint8_t> animationFrom(const app::Display& display, int seconds, int zoom,
                                        bool slow);

image_files::WriteResult saveAnimation(const app::Display& display, int seconds, int zoom,
                                       bool slow, const std::filesystem::path& path);

} // namespace desktop
