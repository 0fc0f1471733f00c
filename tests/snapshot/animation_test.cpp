// The panel's animation as a GIF, against the still pictures of the same setting.
#include "image_files/gif_animation.h"
#include "render/zoom.h"
#include "snapshot/animation.h"
#include "support/decode_gif.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The channel view's box in the panel: where the electrons drift.
render::Rect channelView() {
    return app::Display().form().PaintBox1->bounds();
}

// Frame k is exactly the picture after k more periods, each lasts the timer's period with the
// rounding carried, and the animation loops; a second's frames are one per whole period. Each
// frame after the first stores no more than the channel view, where the electrons move.
TEST(SnapshotAnimation, FrameKIsThePictureAfterKMorePeriods) {
    const struct {
        app::Setting setting;
        int zoom;
    } cases[] = {
        {{6, 0, 20}, 1},
        {{2, -2, 0}, 2},
    };
    for (const auto& c : cases) {
        const app::Display panel(c.setting);
        ASSERT_TRUE(panel.moving());
        const int period = panel.period();
        const testsupport::DecodedGif gif =
            testsupport::decodeGif(snapshot::animationGif(c.setting, 1, c.zoom));
        ASSERT_EQ(static_cast<int>(gif.frames.size()), 1000 / period)
            << c.setting.drain << " V, step " << c.setting.gateStep;
        EXPECT_EQ(gif.loopCount, 0);
        long hundredths = 0;
        for (std::size_t k = 0; k < gif.frames.size(); ++k) {
            app::Setting later = c.setting;
            later.ticks += static_cast<long>(k);
            EXPECT_EQ(gif.frames[k].picture, render::enlarged(app::pictureAt(later), c.zoom))
                << c.setting.drain << " V, step " << c.setting.gateStep << ", frame " << k;
            const testsupport::DecodedFrame& f = gif.frames[k];
            if (k > 0) {
                const render::Rect box = channelView();
                EXPECT_TRUE(f.left >= box.x * c.zoom && f.top >= box.y * c.zoom &&
                            f.left + f.width <= (box.x + box.width) * c.zoom &&
                            f.top + f.height <= (box.y + box.height) * c.zoom)
                    << "frame " << k << " stores " << f.width << " x " << f.height << " at ("
                    << f.left << ", " << f.top << ")";
            }
            hundredths += f.delayHundredths;
            EXPECT_LE(std::labs(hundredths * 10 - static_cast<long>(k + 1) * period), 5)
                << "after frame " << k;
        }
    }
}

// Where no current flows the timer stands and so does the display: one picture.
TEST(SnapshotAnimation, AStandingDisplayIsOnePicture) {
    for (const app::Setting setting : {app::Setting{0, 0, 0}, {5, -3, 0}}) {
        const testsupport::DecodedGif gif =
            testsupport::decodeGif(snapshot::animationGif(setting, 5, 1));
        ASSERT_EQ(gif.frames.size(), 1U) << setting.drain << " V, step " << setting.gateStep;
        EXPECT_EQ(gif.frames[0].picture, app::pictureAt(setting));
    }
}

} // namespace
