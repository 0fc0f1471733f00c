#include "gif_frames.h"

#include <algorithm>

namespace image_files {

Area changedArea(const pictures::Image& before, const pictures::Image& after) {
    int left = after.width(), right = -1, top = after.height(), bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const pictures::Rgb* a = before.row(y);
        const pictures::Rgb* b = after.row(y);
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
