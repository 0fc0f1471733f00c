#include "gif_lzw.h"

#include <cstdlib>
#include <stdexcept>

namespace image_files {

namespace {

constexpr int MaxCodes = 4096;
constexpr int MaxWidth = 12;

// Codes packed least significant bit first into sub-blocks of up to 255 bytes.
class CodeWriter {
public:
    explicit CodeWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void put(int code, int width) {
        bits_ |= std::uint32_t(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            byte(static_cast<std::uint8_t>(bits_));
            bits_ >>= 8;
            count_ -= 8;
        }
        written_ += width;
    }

    void finish() {
        if (count_ > 0) {
            byte(static_cast<std::uint8_t>(bits_));
        }
        if (blockStart_ != None) {
            out_[blockStart_] = static_cast<std::uint8_t>(out_.size() - blockStart_ - 1);
        }
        out_.push_back(0);
    }

    std::uint64_t written() const { return written_; }

private:
    static constexpr std::size_t None = ~std::size_t{0};

    void byte(std::uint8_t value) {
        if (blockStart_ == None || out_.size() - blockStart_ - 1 == 255) {
            if (blockStart_ != None) {
                out_[blockStart_] = 255;
            }
            blockStart_ = out_.size();
            out_.push_back(0);
        }
        out_.push_back(value);
    }

    std::vector<std::uint8_t>& out_;
    std::uint32_t bits_ = 0;
    int count_ = 0;
    std::size_t blockStart_ = None;
    std::uint64_t written_ = 0;
};

// The string table as a trie: child(code, index) is the code of the string one index longer, or
// 0 where the table lacks it (no string's code is 0 but the first index's, which is no child).
class Table {
public:
    explicit Table(int codeSize)
        : alphabet_(1 << codeSize), children_(std::size_t(MaxCodes) * alphabet_, 0) {}

    std::uint16_t child(int code, std::uint8_t index) const {
        return children_[std::size_t(code) * alphabet_ + index];
    }
    void add(int code, std::uint8_t index, int newCode) {
        children_[std::size_t(code) * alphabet_ + index] = static_cast<std::uint16_t>(newCode);
        touched_.push_back(std::size_t(code) * alphabet_ + index);
    }
    // Takes back the latest add.
    void undo() {
        children_[touched_.back()] = 0;
        touched_.pop_back();
    }
    void clear() {
        for (const std::size_t at : touched_) {
            children_[at] = 0;
        }
        touched_.clear();
    }

private:
    std::size_t alphabet_;
    std::vector<std::uint16_t> children_;
    std::vector<std::size_t> touched_;
};

// The longest string from `start` on that the table holds, where each pixel may take its index
// or its alternative: a depth-first search that follows both only where both strings exist,
// within a budget of such forks, so that its cost stays near that of one plain walk.
struct Match {
    int code = 0;
    std::size_t length = 0;
    // The index that the string's first pixel and its last pixel took.
    std::uint8_t first = 0;
    std::uint8_t last = 0;
};

class Matcher {
public:
    Matcher(const Table& table, std::span<const std::uint8_t> indices,
            std::span<const std::uint8_t> alternatives)
        : table_(table), indices_(indices), alternatives_(alternatives) {}

    // The index that the pixel at `start` takes when a string starts there: `preferred` (the one
    // the string before ended with) where the pixel may take it, so that runs stay runs, and
    // otherwise the alternative.
    std::uint8_t startOf(std::size_t start, std::uint8_t preferred) const {
        return indices_[start] == preferred ? preferred : alternatives_[start];
    }

    // The longest string from `start` on that begins with `first`.
    Match longest(std::size_t start, std::uint8_t first) {
        best_ = {};
        forks_ = MaxForks;
        root_ = first;
        search(first, start + 1, 1, first);
        return best_;
    }

private:
    static constexpr int MaxForks = 48;

    void search(int code, std::size_t at, std::size_t length, std::uint8_t last) {
        while (true) {
            if (length > best_.length) {
                best_ = {code, length, root_, last};
            }
            if (at == indices_.size()) {
                return;
            }
            const std::uint8_t a = indices_[at];
            const std::uint8_t b = alternatives_[at];
            const std::uint16_t viaA = table_.child(code, a);
            const std::uint16_t viaB = a == b ? 0 : table_.child(code, b);
            if (viaA != 0 && viaB != 0 && forks_ > 0) {
                --forks_;
                search(viaB, at + 1, length + 1, b);
            }
            if (viaA != 0) {
                code = viaA;
                last = a;
            } else if (viaB != 0) {
                code = viaB;
                last = b;
            } else {
                return;
            }
            ++at;
            ++length;
        }
    }

    const Table& table_;
    std::span<const std::uint8_t> indices_;
    std::span<const std::uint8_t> alternatives_;
    Match best_;
    int forks_ = 0;
    std::uint8_t root_ = 0;
};

} // namespace

std::vector<std::uint8_t> lzwCode(std::span<const std::uint8_t> indices,
                                  std::span<const std::uint8_t> alternatives, int codeSize) {
    if (codeSize < 2 || codeSize > 8 || alternatives.size() != indices.size()) {
        throw std::runtime_error("LZW coding: a code size of 2 to 8 and one alternative a pixel");
    }
    std::vector<std::uint8_t> out;
    CodeWriter writer(out);
    const int clearCode = 1 << codeSize;
    const int endCode = clearCode + 1;
    Table table(codeSize);
    int width = codeSize + 1;
    int next = endCode + 1;

    const auto put = [&](int code) {
        writer.put(code, width);
        if (next >= (1 << width) && width < MaxWidth) {
            ++width;
        }
    };
    const auto clear = [&]() {
        put(clearCode);
        table.clear();
        width = codeSize + 1;
        next = endCode + 1;
    };

    put(clearCode);
    if (indices.empty()) {
        put(endCode);
        writer.finish();
        return out;
    }
    Matcher matcher(table, indices, alternatives);
    // While the table is full: the pixels and bits since it filled, and over the latest stretch.
    std::uint64_t fullPixels = 0;
    std::uint64_t fullBits = 0;
    std::uint64_t stretchPixels = 0;
    std::uint64_t stretchBits = 0;
    constexpr std::uint64_t Stretch = 512;

    std::size_t at = 0;
    Match match = matcher.longest(0, matcher.startOf(0, indices[0]));
    while (true) {
        const std::uint64_t before = writer.written();
        put(match.code);
        at += match.length;
        if (at == indices.size()) {
            break;
        }
        // The string that follows starts with the index that the new entry ends with, so the
        // entry goes in first: the following string may be that very entry.
        const std::uint8_t first = matcher.startOf(at, match.last);
        if (next < MaxCodes) {
            // Where the pixel may start either way, the way with the longer string, each
            // tried with the entry that it makes.
            const std::uint8_t other = indices[at] == first ? alternatives[at] : indices[at];
            if (other != first && table.child(match.code, other) == 0 &&
                table.child(match.code, first) == 0) {
                table.add(match.code, first, next);
                const Match one = matcher.longest(at, first);
                table.undo();
                table.add(match.code, other, next);
                const Match two = matcher.longest(at, other);
                if (two.length > one.length) {
                    ++next;
                    match = two;
                    continue;
                }
                table.undo();
            }
            table.add(match.code, first, next++);
        } else {
            const std::uint64_t bits = writer.written() - before;
            fullPixels += match.length;
            fullBits += bits;
            stretchPixels += match.length;
            stretchBits += bits;
            if (stretchPixels >= Stretch) {
                // Clearly worse: three times the bits a pixel that it took on average since it
                // filled.
                if (stretchBits * fullPixels > 3 * fullBits * stretchPixels) {
                    clear();
                    fullPixels = fullBits = 0;
                    stretchPixels = stretchBits = 0;
                }
                stretchPixels = stretchBits = 0;
            }
        }
        match = matcher.longest(at, first);
    }
    put(endCode);
    writer.finish();
    return out;
}

} // namespace image_files
