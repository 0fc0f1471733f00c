#include "export.h"

#include "app/unit1.h"
#include "image_files/gif_frames.h"
#include "image_files/indexed_picture.h"
#include "page_bridge.h"
#include "simulation/runtime_random.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace web {

// The words of the running program that every form shares: the unit's two, the runtime's
// generator and Form1. The export's form keeps its own copy; each step of the export puts its
// copy in, and the live display's back afterwards, so that each form goes on as if it were alone.
struct ExportWords {
    std::int32_t gateLevel = 0;
    std::int32_t channelOpen = 0;
    simulation::RuntimeRandom random;
    TForm1* form = nullptr;

    static ExportWords current() {
        return {GateLevel, ChannelOpen, simulation::runtimeRandom(), Form1};
    }
    void install() const {
        GateLevel = gateLevel;
        ChannelOpen = channelOpen;
        simulation::runtimeRandom() = random;
        Form1 = form;
    }
};

namespace {

// For the length of one export step: the export's words in, the live display's back at the end,
// also when the step throws.
class ExportStep {
public:
    explicit ExportStep(ExportWords& own) : own_(own), live_(ExportWords::current()) {
        own_.install();
    }
    ~ExportStep() {
        own_ = ExportWords::current();
        live_.install();
    }
    ExportStep(const ExportStep&) = delete;
    ExportStep& operator=(const ExportStep&) = delete;

private:
    ExportWords& own_;
    ExportWords live_;
};

} // namespace

Export::Export(const snapshot::Setting& setting, int zoom)
    : own_(std::make_unique<ExportWords>()), zoom_(std::max(1, zoom)),
      gif_(zoom_, [](const image_files::GifBlock& block) {
          webGifBlock(block.first ? 1 : 0, block.loops ? 1 : 0, block.area.left, block.area.top,
                      block.area.width, block.area.height, block.delayHundredths,
                      block.transparentIndex, block.codeSize, block.data.data(),
                      static_cast<int>(block.data.size()), block.palette.data(),
                      static_cast<int>(block.palette.size()), block.ownPalette ? 1 : 0);
      }) {
    // The walk starts the form afresh, which sets the words as a new program has them.
    ExportStep step(*own_);
    panel_ = std::make_unique<snapshot::PanelAtSetting>(setting);
}

Export::~Export() {
    ExportStep step(*own_);
    panel_.reset();
}

void Export::savePicture() {
    const pictures::Image picture = panel_->picture();
    const int width = picture.width() * zoom_;
    const int height = picture.height() * zoom_;
    const std::optional<image_files::IndexedPicture> indexed = image_files::indexedPicture(picture);
    if (!indexed) {
        // The panel never has more than a few dozen colours.
        throw std::runtime_error("a picture of more than 256 colours");
    }
    scanlines_ = image_files::pngScanlines(*indexed, zoom_);
    webSavedPng(width, height, indexed->bitDepth(), 3, indexed->colours.data(),
                static_cast<int>(indexed->colours.size()), scanlines_.data(),
                static_cast<int>(scanlines_.size()));
}

// As the snapshot command's animation.
void Export::addAnimationFrame() {
    const int milliseconds = panel_->moving() ? panel_->period() : 0;
    if (framesAdded_++ > 0) {
        ExportStep step(*own_);
        panel_->tick();
    }
    gif_.add(panel_->picture(), milliseconds);
}

void Export::finishAnimation() {
    gif_.finish();
}

} // namespace web
