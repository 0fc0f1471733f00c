// The walk of the selectors to a setting, as every edition takes it.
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

} // namespace
