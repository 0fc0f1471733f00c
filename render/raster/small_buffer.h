#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace render::raster {

// Room for a number of items fixed when it is made: inside the buffer itself for up to Inline of
// them, on the heap only beyond. A shape's few vertices, edges and crossings then cost no
// allocation each time one is drawn.
template <class T, std::size_t Inline = 8>
class SmallBuffer {
public:
    explicit SmallBuffer(std::size_t size) : size_(size) {
        if (size_ > Inline) {
            heap_.resize(size_);
        }
    }
    SmallBuffer(const SmallBuffer&) = delete;
    SmallBuffer& operator=(const SmallBuffer&) = delete;

    T* data() { return size_ > Inline ? heap_.data() : inline_.data(); }
    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return data()[i]; }
    std::span<T> items() { return {data(), size_}; }

private:
    std::size_t size_;
    std::array<T, Inline> inline_{};
    std::vector<T> heap_;
};

} // namespace render::raster
