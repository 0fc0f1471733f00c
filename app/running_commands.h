#pragma once

#include "commands.h"
#include "components/up_down.h"
#include "render/fit.h"
#include "render/scaler.h"
#include "unit1.h"

#include <optional>
#include <string>

namespace commands {

// What a command does on the screen of a shell, for the commands of the table: the parts that
// need a window system. What a command means for the display (the timer, the selectors, the
// language, which state an entry's tick shows) is run's and isOn's, the same for every shell.
class Shell {
public:
    virtual ~Shell() = default;

    // One press of a selector's arrow, as a click on it presses: the step at once.
    virtual void pressArrow(components::UpDown& selector, components::UpDownButton button) = 0;
    // Why the step asked for was not taken, in the display's language; empty when it was, which
    // clears what an earlier refusal showed.
    virtual void showStepRefusal(const std::string& why) = 0;
    // The display's language has changed: the title, the menu's words and the readings follow.
    virtual void showLanguage() = 0;

    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    // Whether the panel is fitted to the room, full screen or maximised, and at what scale.
    virtual bool fitted() const = 0;
    virtual render::Scale scale() const = 0;
    virtual void setFitMode(render::FitMode mode) = 0;

    virtual bool readingsShown() const = 0;
    virtual void setReadingsShown(bool shown) = 0;

    virtual void copyPicture() = 0;
    virtual void savePictureAs() = 0;
    virtual void saveAnimationAs() = 0;
    virtual void showLicence() = 0;
};

// The arrow that a voltage command presses: the drain's selector (UpDown1) or the gate's
// (UpDown2), up (btNext) or down.
struct SelectorArrow {
    components::UpDown* selector;
    components::UpDownButton button;
};

// None for the commands that are not a voltage's.
std::optional<SelectorArrow> arrowOf(Command command, const TForm1& form);

// Runs a command as its key or its menu entry does: pause and slow motion switch the timer's
// state, a step ticks the paused display (or says why not), the voltages press their arrow once,
// Fit switches a fitted panel between sharp pixels and filling the room, the language and the
// readings switch, and the rest is the shell's.
void run(Command command, TForm1& form, Shell& shell);

// Whether a checkable command's state is on (paused, slow, full screen, readings shown), which
// its menu entry shows ticked; false for the others.
bool isOn(Command command, const TForm1& form, const Shell& shell);

} // namespace commands
