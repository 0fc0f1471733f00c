#pragma once

#include "pictures/image.h"
#include "pictures/language.h"
#include "render/rect.h"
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

    // The panel now, with every pixel a zoom x zoom block, goes to the page as RGBA bytes
    // (webSavedPicture).
    void savePicture();

    // How many frames an animation of `seconds` has: one per period of the timer that fits, and
    // one picture where the timer stands.
    int animationFrames(int seconds) const;
    // The animation's next frame goes to the GIF: the picture now for the first, then the
    // picture one period later for each next one. The GIF's image blocks go to the page's
    // encoder as each is ready (webGifBlock): the first with the global palette, the first
    // frame's colours, and whether the GIF loops; the later ones only the rectangle that
    // changed, with a palette of their own where the global one lacks a colour of the change.
    // Their delays count hundredths of a second.
    void addAnimationFrame();
    // The last frame goes out; nothing may follow.
    void finishAnimation();

private:
    class Palette;
    void writePending(bool moreFollow);

    std::unique_ptr<ExportWords> own_;
    std::unique_ptr<snapshot::PanelAtSetting> panel_;
    int zoom_;
    std::vector<std::uint8_t> canvas_;

    int framesAdded_ = 0;
    bool finished_ = false;
    std::optional<pictures::Image> shown_;
    std::optional<pictures::Image> next_;
    render::Rect pendingArea_;
    long pendingMilliseconds_ = 0;
    long totalMilliseconds_ = 0;
    long writtenHundredths_ = 0;
    std::unique_ptr<Palette> global_;
    std::vector<std::uint8_t> indices_;
    std::vector<std::uint32_t> paletteColours_;
};

} // namespace web
