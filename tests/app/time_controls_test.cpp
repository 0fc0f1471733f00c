#include "app/display.h"

#include <gtest/gtest.h>

namespace {

using components::StepOutcome;
using components::UpDownButton;

void press(components::UpDown& selector, UpDownButton button, int times) {
    for (int i = 0; i < times; ++i) {
        selector.press(button);
    }
}

// The display started afresh and walked to 6 V, 0 V, as a user walks it; the clock is the
// test's own, delivering ticks by hand.
struct FreshDisplay {
    app::Display display;
    TForm1* form = &display.form();
    FreshDisplay() {
        display.show();
        press(*form->UpDown1, UpDownButton::btNext, 6);
    }
};

drawing::Image commandPicture(int drain, int gateStep, long ticks) {
    return app::pictureAt({drain, gateStep, ticks});
}

// Paused after 20 ticks, queued ticks are dropped and step shows exactly the 21st: the picture
// that mosfet-snapshot --ticks 21 writes (the command's own picture of a setting).
TEST(PausedDisplay, StepShowsTheNextTick) {
    const drawing::Image expected = commandPicture(6, 0, 21);
    const drawing::Image twenty = commandPicture(6, 0, 20);
    FreshDisplay d;
    for (int tick = 0; tick < 20; ++tick) {
        d.form->Timer1->tick();
    }
    d.form->Timer1->setPaused(true);
    for (int tick = 0; tick < 5; ++tick) {
        d.form->Timer1->tick();
    }
    EXPECT_EQ(d.display.picture(), twenty) << "a tick reached the paused display";
    EXPECT_EQ(d.form->Timer1->step(), StepOutcome::Stepped);
    EXPECT_EQ(d.display.picture(), expected);
}

// While paused the selectors still work: the labels, the timer's switch and period, the needle
// and the cross-hair follow the setting, and the electrons keep their places until play.
TEST(PausedDisplay, SelectorsStillWork) {
    FreshDisplay d;
    d.form->Timer1->tick();
    d.form->Timer1->setPaused(true);
    const auto electrons = d.form->Electrons;
    press(*d.form->UpDown2, UpDownButton::btNext, 1); // +2 V
    EXPECT_EQ(d.form->Label2->Caption(), "+2 V");
    EXPECT_EQ(d.form->Timer1->interval(), 40);
    EXPECT_TRUE(d.form->Timer1->running());
    press(*d.form->UpDown2, UpDownButton::btPrev, 5); // -4 V: the timer switches off
    EXPECT_FALSE(d.form->Timer1->enabled());
    EXPECT_EQ(d.form->Timer1->step(), StepOutcome::NoTimerRuns);
    press(*d.form->UpDown2, UpDownButton::btNext, 4); // back to 0 V
    EXPECT_EQ(d.form->Electrons, electrons) << "the electrons moved while paused";
    EXPECT_TRUE(d.form->Timer1->paused());

    // What a fresh display shows at 6 V, 0 V after one tick, the gate having gone round.
    d.form->Timer1->setPaused(false);
    d.form->Timer1->tick();
    EXPECT_EQ(d.display.picture(), commandPicture(6, 0, 2));
}

} // namespace
