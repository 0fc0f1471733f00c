#include "export.h"

#include "app/unit1.h"
#include "image_files/gif_frames.h"
#include "page_bridge.h"
#include "simulation/runtime_random.h"

#include <algorithm>
#include <cstring>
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

constexpr std::uint32_t key(pictures::Rgb colour) {
    return std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
}

} // namespace

// The colours of a picture's area in the order they are first met, at most 256: a panel has far
// fewer, so the colours stay exact, with no quantising and no dithering.
class Export::Palette {
public:
    bool has(pictures::Rgb colour) const { return index_.count(key(colour)) != 0; }

    std::uint8_t indexOf(pictures::Rgb colour) {
        const auto found = index_.find(key(colour));
        if (found != index_.end()) {
            return found->second;
        }
        if (colours_.size() == 256) {
            throw std::runtime_error("more than 256 colours in one frame");
        }
        const auto index = static_cast<std::uint8_t>(colours_.size());
        index_.emplace(key(colour), index);
        colours_.push_back(key(colour));
        return index;
    }

    // The colours as 0xRRGGBB, padded with black to the next power of two (at least 2), as a
    // GIF's colour table is.
    void fill(std::vector<std::uint32_t>& table) const {
        std::size_t size = 2;
        while (size < colours_.size()) {
            size *= 2;
        }
        table.assign(size, 0);
        std::copy(colours_.begin(), colours_.end(), table.begin());
    }

private:
    std::vector<std::uint32_t> colours_;
    std::unordered_map<std::uint32_t, std::uint8_t> index_;
};

Export::Export(const snapshot::Setting& setting, int zoom)
    : own_(std::make_unique<ExportWords>()), zoom_(std::max(1, zoom)) {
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
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width() * zoom_) * 4;
    canvas_.resize(rowBytes * static_cast<std::size_t>(picture.height() * zoom_));
    std::uint8_t* out = canvas_.data();
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* rowStart = out;
        const pictures::Rgb* in = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            for (int repeat = 0; repeat < zoom_; ++repeat) {
                *out++ = in[x].r;
                *out++ = in[x].g;
                *out++ = in[x].b;
                *out++ = 255;
            }
        }
        for (int repeat = 1; repeat < zoom_; ++repeat) {
            std::memcpy(out, rowStart, rowBytes);
            out += rowBytes;
        }
    }
    webSavedPicture(canvas_.data(), picture.width() * zoom_, picture.height() * zoom_);
}

int Export::animationFrames(int seconds) const {
    return panel_->moving() ? std::max(1, seconds * 1000 / std::max(panel_->period(), 1)) : 1;
}

// As the snapshot command's animation: a frame equal to the one before lengthens that one, and a
// frame is written once the next differing one (or the end) says how long it lasts.
void Export::addAnimationFrame() {
    if (finished_) {
        throw std::logic_error("the animation is finished already");
    }
    const int milliseconds = panel_->moving() ? panel_->period() : 0;
    if (framesAdded_++ == 0) {
        shown_ = panel_->picture();
        pendingArea_ = {0, 0, shown_->width(), shown_->height()};
        pendingMilliseconds_ = milliseconds;
        return;
    }
    {
        ExportStep step(*own_);
        panel_->tick();
    }
    next_ = panel_->picture();
    const image_files::Area changed = image_files::changedArea(*shown_, *next_);
    if (changed.empty()) {
        pendingMilliseconds_ += milliseconds;
        return;
    }
    writePending(true);
    std::swap(shown_, next_);
    pendingArea_ = {changed.left, changed.top, changed.width, changed.height};
    pendingMilliseconds_ = milliseconds;
}

void Export::finishAnimation() {
    if (finished_ || framesAdded_ == 0) {
        throw std::logic_error(finished_ ? "the animation is finished already"
                                         : "an animation needs a frame");
    }
    writePending(false);
    finished_ = true;
}

// The rounding of each delay is carried into the next, so that after any frame the GIF's clock
// is within 5 ms of the timer's.
void Export::writePending(bool moreFollow) {
    const bool first = !global_;
    if (first) {
        global_ = std::make_unique<Palette>();
        for (int y = 0; y < shown_->height(); ++y) {
            const pictures::Rgb* row = shown_->row(y);
            for (int x = 0; x < shown_->width(); ++x) {
                global_->indexOf(row[x]);
            }
        }
    }
    totalMilliseconds_ += pendingMilliseconds_;
    const long hundredths = image_files::nearestHundredths(totalMilliseconds_);
    const long delay = hundredths - writtenHundredths_;
    writtenHundredths_ = hundredths;

    const render::Rect area = pendingArea_;
    bool inGlobal = true;
    for (int y = area.y; y < area.bottom() && inGlobal; ++y) {
        const pictures::Rgb* row = shown_->row(y);
        inGlobal = std::all_of(row + area.x, row + area.right(),
                               [this](pictures::Rgb colour) { return global_->has(colour); });
    }
    Palette local;
    Palette& palette = inGlobal ? *global_ : local;

    // Each pixel of the area a zoom x zoom block: a row of indices, repeated zoom times.
    const std::size_t rowLength = static_cast<std::size_t>(area.width * zoom_);
    indices_.resize(rowLength * static_cast<std::size_t>(area.height * zoom_));
    std::uint8_t* out = indices_.data();
    for (int y = area.y; y < area.bottom(); ++y) {
        const std::uint8_t* rowStart = out;
        const pictures::Rgb* row = shown_->row(y);
        for (int x = area.x; x < area.right(); ++x) {
            const std::uint8_t index = palette.indexOf(row[x]);
            out = std::fill_n(out, zoom_, index);
        }
        for (int repeat = 1; repeat < zoom_; ++repeat) {
            out = std::copy_n(rowStart, rowLength, out);
        }
    }
    palette.fill(paletteColours_);
    webGifBlock(first ? 1 : 0, moreFollow ? 1 : 0, area.x * zoom_, area.y * zoom_,
                area.width * zoom_, area.height * zoom_, static_cast<int>(delay), indices_.data(),
                paletteColours_.data(), static_cast<int>(paletteColours_.size()), inGlobal ? 0 : 1);
}

} // namespace web
