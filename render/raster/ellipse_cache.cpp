#include "ellipse_cache.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace render::raster {

namespace {

// Larger ellipses are rare and would make large entries; the channel view's electrons are 2 x 2.
constexpr int MaxKeptSide = 64;
// More than the channel view's places under one clip (83 x 31), few enough to stay small (about a
// megabyte). When full, the cache starts over rather than keeping count of use.
constexpr std::size_t MaxKept = 4096;

struct Key {
    Rect box;
    int penWidth;
    simulation::Point origin;
    Rect clip;
    int frameWidth;
    int frameHeight;

    friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        // FNV-1a over the fields.
        std::uint64_t h = 0xcbf29ce484222325ULL;
        for (const int part :
             {k.box.x, k.box.y, k.box.width, k.box.height, k.penWidth, k.origin.X, k.origin.Y,
              k.clip.x, k.clip.y, k.clip.width, k.clip.height, k.frameWidth, k.frameHeight}) {
            h = (h ^ static_cast<std::uint32_t>(part)) * 0x100000001b3ULL;
        }
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
};

struct Cache {
    std::unordered_map<Key, WideEllipse, KeyHash> kept;
    WideEllipse fresh;
};

} // namespace

const WideEllipse& cachedWideEllipse(const Surface& surface, simulation::Point origin, Rect box,
                                     int penWidth) {
    // One per thread, so that canvases on different threads never share it.
    thread_local Cache cache;
    if (box.width > MaxKeptSide || box.height > MaxKeptSide || penWidth > MaxKeptSide) {
        cache.fresh = wideEllipse(surface, origin, box, penWidth);
        return cache.fresh;
    }
    const Key key{
        box, penWidth, origin, surface.clip(), surface.frame().width(), surface.frame().height()};
    if (const auto found = cache.kept.find(key); found != cache.kept.end()) {
        return found->second;
    }
    if (cache.kept.size() >= MaxKept) {
        cache.kept.clear();
    }
    return cache.kept.emplace(key, wideEllipse(surface, origin, box, penWidth)).first->second;
}

} // namespace render::raster
