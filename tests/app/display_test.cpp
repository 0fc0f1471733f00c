// The window as every edition drives it: the walk of the selectors to a setting, and displays
// that run side by side.
#include "app/display.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A position a selector cannot reach ends the walk with an error that names the selector and
// where it stopped, instead of pressing for ever.
TEST(SnapshotWalk, UnreachablePositionsFail) {
    const struct {
        app::Setting setting;
        const char* message;
    } cases[] = {
        {{9, 0, 0}, "the drain selector stops at 8 and cannot reach 9"},
        {{-1, 0, 0}, "the drain selector stops at 0 and cannot reach -1"},
        {{3, 2, 0}, "the gate selector stops at 1 and cannot reach 2"},
        {{3, -5, 0}, "the gate selector stops at -4 and cannot reach -5"},
    };
    for (const auto& c : cases) {
        try {
            app::pictureAt(c.setting);
            ADD_FAILURE() << c.message << ": no error";
        } catch (const app::Unreachable& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// The ends of both ranges are reached, and a failed walk leaves the next snapshot as a fresh
// start would give it.
TEST(SnapshotWalk, EndsOfTheRangesAreReached) {
    const drawing::Image before = app::pictureAt({8, -4, 3});
    EXPECT_THROW(app::pictureAt({8, -5, 0}), app::Unreachable);
    EXPECT_TRUE(app::pictureAt({8, -4, 3}) == before);
    EXPECT_FALSE(app::pictureAt({0, 1, 3}) == before);
}

// Each display holds its own words and generator: one started, walked and ticked in the middle
// of another's animation (as the page's export runs beside its live display) changes nothing of
// the other's frames. The second stands where the gate's level differs (-3 V draws like -4 V)
// and the channel is pinched off.
TEST(Display, DisplaysSideBySideRunAsIfAlone) {
    app::Display alone({6, 0, 2});
    for (int tick = 0; tick < 5; ++tick) {
        alone.tick();
    }

    app::Display live({6, 0, 2});
    live.tick();
    live.tick();
    app::Display beside({8, -3, 0});
    app::Display moving({3, -1, 4});
    ASSERT_TRUE(moving.moving());
    for (int tick = 0; tick < 3; ++tick) {
        moving.tick();
        live.tick();
    }
    EXPECT_TRUE(live.picture() == alone.picture());
    EXPECT_EQ(live.form().GateLevel, 0);
    EXPECT_EQ(beside.form().GateLevel, -4);
    EXPECT_EQ(live.form().ChannelOpen, alone.form().ChannelOpen);
    EXPECT_TRUE(moving.picture() == app::pictureAt({3, -1, 7}));
}

// An animation's pictures, each kept up to date from the rectangles that its period changed,
// are the whole pictures of a display ticked alike, and `changed` holds every pixel in which a
// picture differs from the one before: where the electrons drift fast and where they are few.
TEST(AnimationFrames, PicturesFollowTheChangedRectangles) {
    for (const app::Setting setting : {app::Setting{8, 1, 0}, app::Setting{3, 0, 5}}) {
        app::Display animated(setting);
        app::Display alike(setting);
        app::AnimationFrames frames(animated, 3);
        ASSERT_GT(frames.count(), 10);
        drawing::Image before = alike.picture();
        for (int i = 0; !frames.done(); ++i) {
            const drawing::Image& picture = frames.next();
            if (i > 0) {
                alike.tick();
            }
            const drawing::Image whole = alike.picture();
            ASSERT_EQ(picture, whole) << "frame " << i;
            const render::Rect& changed = frames.changed();
            for (int y = 0; y < whole.height(); ++y) {
                for (int x = 0; x < whole.width(); ++x) {
                    const bool inside = x >= changed.x && x < changed.x + changed.width &&
                                        y >= changed.y && y < changed.y + changed.height;
                    ASSERT_TRUE(inside || whole.at(x, y) == before.at(x, y))
                        << "frame " << i << ", pixel " << x << "," << y;
                }
            }
            before = whole;
        }
    }
}

} // namespace
