#include "gif_frames.h"

#include <algorithm>
#include <unordered_map>

namespace image_files {

Area changedArea(const drawing::Image& before, const drawing::Image& after) {
    int left = after.width(), right = -1, top = after.height(), bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const drawing::Color* a = before.row(y);
        const drawing::Color* b = after.row(y);
        int x = 0;
        while (x < after.width() && a[x] == b[x]) {
            ++x;
        }
        if (x == after.width()) {
            continue;
        }
        int last = after.width() - 1;
        while (a[last] == b[last]) {
            --last;
        }
        left = std::min(left, x);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) {
        return {};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

long nearestHundredths(long milliseconds) {
    long hundredths = milliseconds / 10;
    const long rest = milliseconds % 10;
    if (rest > 5 || (rest == 5 && hundredths % 2 == 1)) {
        ++hundredths;
    }
    return hundredths;
}

} // namespace image_files

namespace image_files {

namespace {

constexpr std::uint32_t key(drawing::Color colour) {
    return std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
}

} // namespace

// The colours of a picture's area in the order they are first met, at most 256.
class GifFrames::Palette {
public:
    bool has(drawing::Color colour) const { return index_.count(key(colour)) != 0; }

    // `tooMany` is the error's message for a 257th colour.
    std::uint8_t indexOf(drawing::Color colour, const char* tooMany) {
        const auto found = index_.find(key(colour));
        if (found != index_.end()) {
            return found->second;
        }
        if (colours_.size() == 256) {
            throw GifError(tooMany);
        }
        const auto index = static_cast<std::uint8_t>(colours_.size());
        index_.emplace(key(colour), index);
        colours_.push_back(key(colour));
        return index;
    }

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

GifFrames::GifFrames(int zoom, Sink sink) : zoom_(zoom), sink_(std::move(sink)) {
    if (zoom < 1) {
        throw GifError("a zoom of less than 1");
    }
}

GifFrames::~GifFrames() = default;

void GifFrames::add(const drawing::Image& frame, int milliseconds) {
    if (finished_) {
        throw GifError("the animation is finished already");
    }
    if (milliseconds < 0) {
        throw GifError("a frame cannot last less than no time");
    }
    if (!shown_) {
        shown_ = frame;
        pendingArea_ = {0, 0, frame.width(), frame.height()};
        pendingMilliseconds_ = milliseconds;
        return;
    }
    if (frame.width() != shown_->width() || frame.height() != shown_->height()) {
        throw GifError("a frame of another size than the animation's");
    }
    const Area changed = changedArea(*shown_, frame);
    if (changed.empty()) {
        pendingMilliseconds_ += milliseconds;
        return;
    }
    sendPending(true);
    *shown_ = frame;
    pendingArea_ = changed;
    pendingMilliseconds_ = milliseconds;
}

void GifFrames::finish() {
    if (finished_ || !shown_) {
        throw GifError(finished_ ? "the animation is finished already"
                                 : "an animation needs a frame");
    }
    sendPending(false);
    finished_ = true;
}

void GifFrames::sendPending(bool moreFollow) {
    const bool first = !global_;
    if (first) {
        global_ = std::make_unique<Palette>();
        for (int y = 0; y < shown_->height(); ++y) {
            const drawing::Color* row = shown_->row(y);
            for (int x = 0; x < shown_->width(); ++x) {
                global_->indexOf(row[x], "the first frame has more than 256 colours");
            }
        }
    }
    totalMilliseconds_ += pendingMilliseconds_;
    const long hundredths = nearestHundredths(totalMilliseconds_);
    const long delay = hundredths - sentHundredths_;
    if (delay > 0xFFFF) {
        throw GifError("a frame lasts longer than a GIF can say");
    }
    sentHundredths_ = hundredths;

    const Area& area = pendingArea_;
    const int right = area.left + area.width;
    bool inGlobal = true;
    for (int y = area.top; y < area.top + area.height && inGlobal; ++y) {
        const drawing::Color* row = shown_->row(y);
        inGlobal = std::all_of(row + area.left, row + right,
                               [this](drawing::Color colour) { return global_->has(colour); });
    }
    Palette local;
    Palette& palette = inGlobal ? *global_ : local;

    // Each pixel of the area a zoom x zoom block: a row of indices, repeated zoom times.
    const std::size_t rowLength = static_cast<std::size_t>(area.width) * zoom_;
    indices_.resize(rowLength * static_cast<std::size_t>(area.height) * zoom_);
    std::uint8_t* out = indices_.data();
    for (int y = area.top; y < area.top + area.height; ++y) {
        const std::uint8_t* rowStart = out;
        const drawing::Color* row = shown_->row(y);
        for (int x = area.left; x < right; ++x) {
            out = std::fill_n(
                out, zoom_, palette.indexOf(row[x], "a frame's change has more than 256 colours"));
        }
        for (int repeat = 1; repeat < zoom_; ++repeat) {
            out = std::copy_n(rowStart, rowLength, out);
        }
    }
    palette.fill(table_);
    sink_({first,
           first && moreFollow,
           {area.left * zoom_, area.top * zoom_, area.width * zoom_, area.height * zoom_},
           static_cast<int>(delay),
           indices_,
           table_,
           !inGlobal});
}

} // namespace image_files
