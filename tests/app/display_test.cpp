// The window as every edition drives it: the walk of the selectors to a setting, and displays
// that run side by side.
#include "app/display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A display walked to a setting and then ticked one period at a time, each tick drawn: what
// ticks passed at once must give.
struct TickedOneByOne {
    app::Display display;
    TickedOneByOne(const app::Setting& setting, bool shown = true) : display(setting.language) {
        if (shown) {
            display.show();
        }
        display.walkTo(setting.drain, setting.gateStep);
        for (long tick = 0; tick < setting.ticks; ++tick) {
            display.tick();
        }
    }
};

// Everything a tick decides: the electrons, their entry rows and the words the drift and the
// paint read.
void expectSameState(const TForm1& fast, const TForm1& slow, const std::string& where) {
    EXPECT_EQ(fast.Electrons, slow.Electrons) << where;
    EXPECT_EQ(fast.ElectronBaseY, slow.ElectronBaseY) << where;
    EXPECT_EQ(fast.ChannelOpen, slow.ChannelOpen) << where;
    EXPECT_EQ(fast.GateLevel, slow.GateLevel) << where;
}

// Ticks that pass unshown (mosfet-snapshot --ticks, a link's ticks=N) leave the frame and the
// state byte for byte as ticks drawn one by one do, and both go on alike tick by tick after:
// pinched off, open, a gate that draws like the one below it, the fastest drift, the channel
// closed with no drift at all, in both languages, from none to a hundred thousand ticks.
TEST(PassedTicks, LeaveWhatTicksOneByOneLeave) {
    const app::Setting settings[] = {
        {6, 0, 0},
        {6, 0, 1},
        {6, 0, 2},
        {6, 0, 37},
        {6, 0, 20001},
        {8, 1, 1},
        {8, 1, 41},
        {8, 1, 42},
        {8, 1, 100000},
        {2, -1, 43},
        {8, -3, 9},
        {3, -2, 250},
        {5, -4, 50},
        {0, 1, 20},
        {4, 0, 1001, pictures::Language::English},
    };
    for (const app::Setting& setting : settings) {
        const std::string where = "drain " + std::to_string(setting.drain) + ", gate " +
                                  std::to_string(setting.gateStep) + ", ticks " +
                                  std::to_string(setting.ticks);
        app::Display fast(setting);
        TickedOneByOne slow(setting);
        ASSERT_EQ(fast.frame(), slow.display.frame()) << where;
        ASSERT_EQ(fast.picture(), slow.display.picture()) << where;
        expectSameState(fast.form(), slow.display.form(), where);
        for (int tick = 1; tick <= 3; ++tick) {
            fast.tick();
            slow.display.tick();
            ASSERT_EQ(fast.frame(), slow.display.frame()) << where << ", then " << tick;
        }
        expectSameState(fast.form(), slow.display.form(), where + ", then 3");
    }
}

// Passed at once, the ticks report the channel view's rectangle once, and every pixel that they
// changed lies in it; passes in parts add up to the whole; nothing passes where the timer is off
// or paused.
TEST(PassedTicks, ChangedRectangleAndWhereNothingPasses) {
    app::Display display({6, 0, 0});
    const drawing::Image before = display.frame();
    std::vector<render::Rect> changed;
    display.setOnChanged([&](const render::Rect& area) { changed.push_back(area); });
    EXPECT_EQ(display.passTicks(30), 30);
    ASSERT_EQ(changed.size(), 1U);
    const TForm1& form = display.form();
    EXPECT_EQ(changed[0], (render::Rect{form.PaintBox1->Left(), form.PaintBox1->Top(),
                                        form.PaintBox1->width(), form.PaintBox1->height()}));
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            ASSERT_TRUE(render::intersects(changed[0], {x, y, 1, 1}) ||
                        before.at(x, y) == display.frame().at(x, y))
                << "pixel " << x << "," << y;
        }
    }
    display.setOnChanged(nullptr);
    EXPECT_EQ(display.passTicks(12), 12);
    EXPECT_EQ(display.frame(), TickedOneByOne({6, 0, 42}).display.frame());

    const drawing::Image at42 = display.frame();
    const auto electrons = display.form().Electrons;
    EXPECT_EQ(display.passTicks(0), 0);
    EXPECT_EQ(display.passTicks(-5), 0);
    display.form().Timer1->setPaused(true);
    EXPECT_EQ(display.passTicks(10), 0);
    EXPECT_EQ(display.form().Electrons, electrons);
    EXPECT_EQ(display.frame(), at42);

    app::Display closed({5, -4, 0});
    EXPECT_EQ(closed.passTicks(10), 0);
}

// A window not yet shown paints nothing, so its ticks drift with the ChannelOpen it started with;
// passed at once they do the same, and the first paint then shows the same frame.
TEST(PassedTicks, BeforeTheFirstPaintAsOneByOne) {
    for (const app::Setting setting : {app::Setting{6, 0, 25}, app::Setting{3, 1, 60}}) {
        app::Display fast(setting.language);
        fast.walkTo(setting.drain, setting.gateStep);
        EXPECT_EQ(fast.passTicks(setting.ticks), setting.ticks);
        TickedOneByOne slow(setting, false);
        expectSameState(fast.form(), slow.display.form(), "unshown");
        EXPECT_EQ(fast.form().ChannelOpen, 0) << "no paint has decided it yet";
        fast.show();
        slow.display.show();
        EXPECT_EQ(fast.frame(), slow.display.frame());
    }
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
