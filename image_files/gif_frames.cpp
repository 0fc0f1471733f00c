#include "gif_frames.h"

#include "gif_lzw.h"

#include <algorithm>
#include <array>

namespace image_files {

Area changedArea(const drawing::Image& before, const drawing::Image& after) {
    return changedArea(before, after, {0, 0, after.width(), after.height()});
}

Area changedArea(const drawing::Image& before, const drawing::Image& after, const Area& within) {
    const int from = std::max(0, within.left);
    const int to = std::min(after.width(), within.left + within.width);
    int left = to, right = -1, top = after.height(), bottom = -1;
    for (int y = std::max(0, within.top); y < std::min(after.height(), within.top + within.height);
         ++y) {
        const drawing::Color* a = before.row(y);
        const drawing::Color* b = after.row(y);
        int x = from;
        while (x < to && a[x] == b[x]) {
            ++x;
        }
        if (x == to) {
            continue;
        }
        int last = to - 1;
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
    // 25 ms gives 2 and 35 ms gives 4, both halves going to the even number, while 26 ms gives 3.
    // Expects a time of 0 or more.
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

// The colours of a picture's area in the order they are first met, at most 256. Runs of one
// colour are the rule, so the colour last asked for is looked at first.
class GifFrames::Palette {
public:
    bool has(drawing::Color colour) const { return find(key(colour)) < colours_.size(); }

    // `tooMany` is the error's message for a 257th entry.
    std::uint8_t indexOf(drawing::Color colour, const char* tooMany) {
        return indexOf(key(colour), tooMany);
    }
    std::uint8_t indexOf(std::uint32_t colour, const char* tooMany) {
        const std::size_t found = find(colour);
        if (found < colours_.size()) {
            return static_cast<std::uint8_t>(found);
        }
        if (colours_.size() == 256) {
            throw GifError(tooMany);
        }
        colours_.push_back(colour);
        return static_cast<std::uint8_t>(colours_.size() - 1);
    }

    std::size_t size() const { return colours_.size(); }
    std::uint32_t colour(std::size_t index) const { return colours_[index]; }

    void fill(std::vector<std::uint32_t>& table) const {
        std::size_t size = 2;
        // Five colours give a table of 8, and a single colour gives 2; 256 is itself a power of
        // two, so the table never exceeds it.
        while (size < colours_.size()) {
            size *= 2;
        }
        // Overwrites the previous block's colours too, as the same table is reused.
        table.assign(size, 0);
        std::copy(colours_.begin(), colours_.end(), table.begin());
    }

private:
    std::size_t find(std::uint32_t colour) const {
        if (last_ < colours_.size() && colours_[last_] == colour) {
            return last_;
        }
        for (std::size_t i = 0; i < colours_.size(); ++i) {
            if (colours_[i] == colour) {
                last_ = i;
                return i;
            }
        }
        return colours_.size();
    }

    std::vector<std::uint32_t> colours_;
    mutable std::size_t last_ = 0;
};

GifFrames::GifFrames(int zoom, Sink sink) : zoom_(zoom), sink_(std::move(sink)) {
    if (zoom < 1) {
        throw GifError("a zoom of less than 1");
    }
}

GifFrames::~GifFrames() = default;

void GifFrames::add(const drawing::Image& frame, int milliseconds) {
    add(frame, milliseconds, {0, 0, frame.width(), frame.height()});
}

void GifFrames::add(const drawing::Image& frame, int milliseconds, const Area& mayDiffer) {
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
    const Area changed = changedArea(*shown_, frame, mayDiffer);
    if (changed.empty()) {
        pendingMilliseconds_ += milliseconds;
        return;
    }
    sendPending(true, &frame, changed);
    // Outside the change the frames are alike.
    for (int y = changed.top; y < changed.top + changed.height; ++y) {
        std::copy_n(frame.row(y) + changed.left, changed.width, shown_->row(y) + changed.left);
    }
    pendingArea_ = changed;
    pendingMilliseconds_ = milliseconds;
}

void GifFrames::finish() {
    if (finished_ || !shown_) {
        throw GifError(finished_ ? "the animation is finished already"
                                 : "an animation needs a frame");
    }
    sendPending(false, nullptr, {});
    finished_ = true;
}

namespace {

// The positions 0 .. weights.size() - 1, the heaviest first, ties in their order: an insertion
// sort, as there are at most 256.
std::vector<std::size_t> heaviestFirst(const std::vector<std::size_t>& weights) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        std::size_t at = order.size();
        order.push_back(i);
        for (; at > 0 && weights[order[at - 1]] < weights[i]; --at) {
            order[at] = order[at - 1];
        }
        order[at] = i;
    }
    return order;
}

} // namespace

// The global palette: first the colours of the area that changes next (where the later blocks
// mostly lie, so that their indices, and with them their codes, stay small), then the first
// frame's other colours, each group the most frequent first.
void GifFrames::makeGlobalPalette(const drawing::Image* next, const Area& nextArea) {
    Palette met;
    std::vector<std::size_t> counts;
    for (const drawing::Color colour : shown_->pixels()) {
        const std::uint8_t index = met.indexOf(colour, "the first frame has more than 256 colours");
        counts.resize(std::max<std::size_t>(counts.size(), index + 1U));
        ++counts[index];
    }
    // Colours of the next frame that the first lacks go into that block's own palette.
    std::vector<std::size_t> moving(counts.size());
    const std::array<const drawing::Image*, 2> both{&*shown_, next};
    for (const drawing::Image* picture : both) {
        for (int y = nextArea.top; picture != nullptr && y < nextArea.top + nextArea.height; ++y) {
            const drawing::Color* row = picture->row(y);
            for (int x = nextArea.left; x < nextArea.left + nextArea.width; ++x) {
                if (met.has(row[x])) {
                    ++moving[met.indexOf(row[x], "")];
                }
            }
        }
    }
    global_ = std::make_unique<Palette>();
    for (const std::size_t i : heaviestFirst(moving)) {
        if (moving[i] > 0) {
            global_->indexOf(met.colour(i), "");
        }
    }
    for (const std::size_t i : heaviestFirst(counts)) {
        global_->indexOf(met.colour(i), "");
    }
}

void GifFrames::sendPending(bool moreFollow, const drawing::Image* next, const Area& nextArea) {
    const bool first = !global_;
    if (first) {
        makeGlobalPalette(next, nextArea);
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

    // Each pixel of the area a zoom x zoom block: a row of indices, repeated zoom times; beside
    // it the transparent index wherever the pixel is as the blocks before left it.
    const std::size_t rowLength = static_cast<std::size_t>(area.width) * zoom_;
    const std::size_t size = rowLength * static_cast<std::size_t>(area.height) * zoom_;
    indices_.resize(size);
    unchanged_.resize(size);
    std::uint8_t* out = indices_.data();
    std::uint8_t* other = unchanged_.data();
    bool anyUnchanged = false;
    for (int y = area.top; y < area.top + area.height; ++y) {
        const std::uint8_t* rowStart = out;
        const std::uint8_t* otherStart = other;
        const drawing::Color* row = shown_->row(y);
        const drawing::Color* under = first ? nullptr : drawn_->row(y);
        for (int x = area.left; x < right; ++x) {
            const std::uint8_t index =
                palette.indexOf(row[x], "a frame's change has more than 256 colours");
            out = std::fill_n(out, zoom_, index);
            const bool unchanged = under != nullptr && under[x] == row[x];
            anyUnchanged = anyUnchanged || unchanged;
            other = std::fill_n(other, zoom_, std::uint8_t{unchanged});
        }
        for (int repeat = 1; repeat < zoom_; ++repeat) {
            out = std::copy_n(rowStart, rowLength, out);
            other = std::copy_n(otherStart, rowLength, other);
        }
    }
    // The transparent index: the lowest that no changed pixel needs, so that the indices stay
    // small. An unchanged pixel of that very colour stays right whichever it takes.
    std::array<bool, 256> needed{};
    int largest = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (unchanged_[i] == 0) {
            needed[indices_[i]] = true;
            largest = std::max(largest, int{indices_[i]});
        }
    }
    int transparent = -1;
    if (!first && anyUnchanged) {
        const auto free = std::find(needed.begin(), needed.end(), false);
        transparent = free == needed.end() ? -1 : static_cast<int>(free - needed.begin());
    }
    if (transparent < 0) {
        largest = *std::max_element(indices_.begin(), indices_.end());
    }
    largest = std::max(largest, transparent);
    palette.fill(table_);
    // The fewest bits that hold every index the block needs: a block of the few colours at the
    // global palette's start codes with short codes. A block's own palette goes with it, and its
    // size says the code size.
    int codeSize = 2;
    while ((1 << codeSize) <= largest ||
           (!inGlobal && (std::size_t{1} << codeSize) < table_.size())) {
        ++codeSize;
    }
    // An unchanged pixel may be transparent, and must be where its index does not fit the codes.
    alternatives_ = indices_;
    if (transparent >= 0) {
        for (std::size_t i = 0; i < size; ++i) {
            if (unchanged_[i] != 0) {
                alternatives_[i] = static_cast<std::uint8_t>(transparent);
                if (indices_[i] >> codeSize != 0) {
                    indices_[i] = static_cast<std::uint8_t>(transparent);
                }
            }
        }
    }
    // The shortest of three codings: each unchanged pixel as it codes shorter, every one
    // transparent, every one its own index (where that fits the codes).
    data_ = lzwCode(indices_, alternatives_, codeSize);
    if (transparent >= 0) {
        const auto keepShorter = [this](std::vector<std::uint8_t> other) {
            if (other.size() < data_.size()) {
                data_ = std::move(other);
            }
        };
        keepShorter(lzwCode(indices_, indices_, codeSize));
        keepShorter(lzwCode(alternatives_, alternatives_, codeSize));
    }

    if (first) {
        drawn_ = *shown_;
    } else {
        for (int y = area.top; y < area.top + area.height; ++y) {
            std::copy(shown_->row(y) + area.left, shown_->row(y) + right,
                      drawn_->row(y) + area.left);
        }
    }
    sink_({first,
           first && moreFollow,
           {area.left * zoom_, area.top * zoom_, area.width * zoom_, area.height * zoom_},
           static_cast<int>(delay),
           transparent,
           codeSize,
           data_,
           table_,
           !inGlobal});
}

} // namespace image_files
