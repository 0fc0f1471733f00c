#pragma once

#include "image_files/gif_frames.h"
#include "snapshot/snapshot.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace web {

struct ExportWords;

// The display at a setting for the page's "Save picture" and "Save animation": a form of its own,
// started afresh and walked to the setting as the snapshot command walks there, so that the saved
// files equal the command's. The live display goes on beside it: the unit's words, the runtime's
// generator and Form1 are the live form's except while an export step runs (see export.cpp).
class Export {
public:
    Export(const snapshot::Setting& setting, int zoom);
    ~Export();
    Export(const Export&) = delete;
    Export& operator=(const Export&) = delete;

    // The panel now, with every pixel a zoom x zoom block, goes to the page as a PNG file's
    // parts (webSavedPng): a palette image with the same palette and indices as the command's
    // PNG, its rows unfiltered and their repeats filtered to zeros.
    void savePicture();

    // How many frames an animation of `seconds` has: one per period of the timer that fits, and
    // one picture where the timer stands.
    int animationFrames(int seconds) const { return panel_->animationFrames(seconds); }
    // The animation's next frame goes to the GIF: the picture now for the first, then the
    // picture one period later for each next one. The GIF's image blocks (image_files::GifFrames)
    // go to the page's encoder as each is ready (webGifBlock).
    void addAnimationFrame();
    // The last frame goes out; nothing may follow.
    void finishAnimation();

private:
    std::unique_ptr<ExportWords> own_;
    std::unique_ptr<snapshot::PanelAtSetting> panel_;
    int zoom_;
    std::vector<std::uint8_t> scanlines_;

    int framesAdded_ = 0;
    image_files::GifFrames gif_;
};

} // namespace web
