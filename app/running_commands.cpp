/*
 * Turns a Command into its effect: arrowOf names the arrow of a voltage command, run acts on the
 * form's timer and language or calls the Shell, and isOn reads back the state that a menu entry
 * shows ticked. No state is kept here: a switch reads the present value from the timer, the form
 * or the shell and sets the opposite.
 */
#include "running_commands.h"

#include "components/dispatch.h"
#include "readings.h"

namespace commands {

std::optional<SelectorArrow> arrowOf(Command command, const TForm1& form) {
    using components::UpDownButton;
    switch (command) {
    case Command::DrainUp:
        return SelectorArrow{form.UpDown1, UpDownButton::btNext};
    case Command::DrainDown:
        return SelectorArrow{form.UpDown1, UpDownButton::btPrev};
    case Command::GateUp:
        return SelectorArrow{form.UpDown2, UpDownButton::btNext};
    case Command::GateDown:
        return SelectorArrow{form.UpDown2, UpDownButton::btPrev};
    default:
        return std::nullopt;
    }
}

void run(Command command, TForm1& form, Shell& shell) {
    components::Timer& timer = *form.Timer1;
    // There is no default, so a Command added without a case here would do nothing.
    switch (command) {
    case Command::PlayPause:
        // Where no timer can be had, the error is shown as a handler's is, the display paused.
        components::dispatch([&timer] { timer.setPaused(!timer.paused()); });
        break;
    case Command::Step:
        // The step is tried first; only when it was not taken is the reason worked out, from the
        // selectors' present positions.
        shell.showStepRefusal(timer.step() == components::StepOutcome::Stepped
                                  ? std::string()
                                  : readings::stepRefusal(form.UpDown1->Position(),
                                                          form.UpDown2->Position(),
                                                          form.language()));
        break;
    case Command::SlowMotion:
        components::dispatch([&timer] { timer.setSlow(!timer.slow()); });
        break;
    case Command::DrainUp:
    case Command::DrainDown:
    case Command::GateUp:
    case Command::GateDown: {
        // Dereferenced unchecked, so these four cases must stay ones for which arrowOf gives an
        // arrow; GateDown, for example, gives UpDown2 with btPrev.
        const SelectorArrow arrow = *arrowOf(command, form);
        shell.pressArrow(*arrow.selector, arrow.button);
        break;
    }
    case Command::FullScreen:
        shell.setFullScreen(!shell.fullScreen());
        break;
    case Command::Fit:
        // The normal window keeps its own zoom.
        if (shell.fitted()) {
            // The choice follows the scale in use, not a remembered mode: a whole scale goes to
            // Fill, any other to Whole.
            shell.setFitMode(shell.scale().whole() ? render::FitMode::Fill
                                                   : render::FitMode::Whole);
        }
        break;
    case Command::Language:
        form.setLanguage(form.language() == pictures::Language::Czech ? pictures::Language::English
                                                                      : pictures::Language::Czech);
        // Comes after setLanguage, so that a shell reading the form's language here gets the new
        // one.
        shell.showLanguage();
        break;
    case Command::Readings:
        shell.setReadingsShown(!shell.readingsShown());
        break;
    case Command::CopyPicture:
        shell.copyPicture();
        break;
    case Command::SavePicture:
        shell.savePictureAs();
        break;
    case Command::SaveAnimation:
        shell.saveAnimationAs();
        break;
    case Command::Licence:
        shell.showLicence();
        break;
    }
}

bool isOn(Command command, const TForm1& form, const Shell& shell) {
    // The cases match those of checkable(); a new checkable command needs one here too, or its
    // entry is never ticked.
    switch (command) {
    case Command::PlayPause:
        return form.Timer1->paused();
    case Command::SlowMotion:
        return form.Timer1->slow();
    case Command::FullScreen:
        return shell.fullScreen();
    case Command::Readings:
        return shell.readingsShown();
    default:
        return false;
    }
}

} // namespace commands
