// What each command of the table does to the display, for every shell: run over a shell that
// notes what it is asked and presses the arrows it is given.
#include "app/display.h"
#include "app/readings.h"
#include "app/running_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using commands::Command;

class NotingShell : public commands::Shell {
public:
    std::vector<std::string> asked;
    bool full = false;
    bool isFitted = false;
    render::Scale at{1, 1};
    bool readings = false;

    void pressArrow(components::UpDown& selector, components::UpDownButton button) override {
        selector.press(button);
    }
    void showStepRefusal(const std::string& why) override { asked.push_back("step: " + why); }
    void showLanguage() override { asked.push_back("language"); }
    bool fullScreen() const override { return full; }
    void setFullScreen(bool on) override {
        full = on;
        asked.push_back(on ? "full screen" : "window");
    }
    bool fitted() const override { return isFitted; }
    render::Scale scale() const override { return at; }
    void setFitMode(render::FitMode mode) override {
        asked.push_back("fit " + std::string(render::fitModeName(mode)));
    }
    bool readingsShown() const override { return readings; }
    void setReadingsShown(bool shown) override {
        readings = shown;
        asked.push_back(shown ? "readings" : "no readings");
    }
    void copyPicture() override { asked.push_back("copy"); }
    void savePictureAs() override { asked.push_back("save picture"); }
    void saveAnimationAs() override { asked.push_back("save animation"); }
    void showLicence() override { asked.push_back("licence"); }
};

struct Started {
    app::Display display;
    TForm1& form = display.form();
    NotingShell shell;
    Started() { display.show(); }
    void run(Command command) { commands::run(command, form, shell); }
};

// The voltages press their own selector's arrow once, as a click does; nothing else is asked
// of the shell.
TEST(RunningCommands, VoltagesPressTheirArrow) {
    const struct {
        Command command;
        int drain;
        int gate;
    } cases[] = {
        {Command::DrainUp, 1, 0},
        {Command::DrainDown, 0, 0},
        {Command::GateUp, 0, 1},
        {Command::GateDown, 0, 0},
    };
    Started s;
    for (const auto& c : cases) {
        s.run(c.command);
        EXPECT_EQ(s.form.UpDown1->Position(), c.drain) << commands::entryOf(c.command).help;
        EXPECT_EQ(s.form.UpDown2->Position(), c.gate) << commands::entryOf(c.command).help;
    }
    s.run(Command::DrainDown);
    EXPECT_EQ(s.form.UpDown1->Position(), 0);
    EXPECT_TRUE(s.shell.asked.empty());
}

// Pause and slow motion switch the timer, as the ticked entries show them; a step ticks the
// paused display, or says why not where nothing moves.
TEST(RunningCommands, TimeControls) {
    Started s;
    for (int i = 0; i < 6; ++i) {
        s.run(Command::DrainUp);
    }
    s.run(Command::PlayPause);
    EXPECT_TRUE(s.form.Timer1->paused());
    EXPECT_TRUE(commands::isOn(Command::PlayPause, s.form, s.shell));
    s.run(Command::SlowMotion);
    EXPECT_TRUE(s.form.Timer1->slow());
    EXPECT_TRUE(commands::isOn(Command::SlowMotion, s.form, s.shell));

    const drawing::Image before = s.display.picture();
    s.run(Command::Step);
    EXPECT_NE(s.display.picture(), before) << "the step showed nothing new";
    for (int i = 0; i < 4; ++i) {
        s.run(Command::GateDown); // -4 V: the electrons stand still
    }
    s.run(Command::Step);
    const std::string why = readings::stepRefusal(6, -4, pictures::Language::Czech);
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(s.shell.asked, (std::vector<std::string>{"step: ", "step: " + why}));

    s.run(Command::PlayPause);
    s.run(Command::SlowMotion);
    EXPECT_FALSE(s.form.Timer1->paused());
    EXPECT_FALSE(s.form.Timer1->slow());
}

// The view's commands: full screen and the readings switch; Fit switches a fitted panel at a
// whole zoom to filling the room and a filling one to sharp pixels, and leaves the normal window
// at its own zoom; the language switches both ways, the shell's words following.
TEST(RunningCommands, View) {
    Started s;
    s.run(Command::Fit);
    s.shell.isFitted = true;
    s.run(Command::Fit);
    s.shell.at = {3, 2};
    s.run(Command::Fit);
    s.run(Command::FullScreen);
    EXPECT_TRUE(commands::isOn(Command::FullScreen, s.form, s.shell));
    s.run(Command::FullScreen);
    s.run(Command::Readings);
    EXPECT_TRUE(commands::isOn(Command::Readings, s.form, s.shell));
    s.run(Command::Readings);
    s.run(Command::Language);
    EXPECT_EQ(s.form.language(), pictures::Language::English);
    s.run(Command::Language);
    EXPECT_EQ(s.form.language(), pictures::Language::Czech);
    EXPECT_EQ(s.shell.asked,
              (std::vector<std::string>{"fit fill", "fit whole", "full screen", "window",
                                        "readings", "no readings", "language", "language"}));
    EXPECT_FALSE(commands::isOn(Command::Fit, s.form, s.shell));
}

// The pictures' commands and the licence are the shell's alone.
TEST(RunningCommands, ShellsOwn) {
    Started s;
    for (const Command command :
         {Command::CopyPicture, Command::SavePicture, Command::SaveAnimation, Command::Licence}) {
        s.run(command);
    }
    EXPECT_EQ(s.shell.asked,
              (std::vector<std::string>{"copy", "save picture", "save animation", "licence"}));
}

} // namespace
