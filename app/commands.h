#pragma once

#include "pictures/language.h"

#include <array>
#include <string>
#include <string_view>

namespace commands {

// What the desktop shells' keys and their menus (right-click on the panel) do. One table holds
// each command's key and words: the menus list them, `mosfet --help` and the manual page too.
enum class Command {
    PlayPause,
    Step,
    SlowMotion,
    DrainUp,
    DrainDown,
    GateUp,
    GateDown,
    FullScreen,
    Fit,
    Language,
    CopyPicture,
    SavePicture,
    SaveAnimation,
    Readings,
    Licence,
};

struct CommandEntry {
    Command command;
    // In the form Qt's key sequences read ("Ctrl+S", "PgUp"), which the Windows shell reads too;
    // empty for none.
    std::string_view key;
    // The menu's entry.
    std::string_view english;
    std::string_view czech;
    // What the key does, for --help and the manual page.
    std::string_view help;
};

inline constexpr std::array<CommandEntry, 15> Commands{{
    {Command::PlayPause, "Space", "Pause", "Pozastavit", "pause and play"},
    {Command::Step, ".", "Step", "Krok", "step: one tick of the paused display"},
    {Command::SlowMotion, "S", "Slow motion", "Zpomalený pohyb",
     "slow motion on and off: a quarter of the speed"},
    {Command::DrainUp, "Up", "Raise the drain-source voltage", "Zvýšit napětí drain–source",
     "raise the drain-source voltage"},
    {Command::DrainDown, "Down", "Lower the drain-source voltage", "Snížit napětí drain–source",
     "lower the drain-source voltage"},
    {Command::GateUp, "PgUp", "Raise the gate-source voltage", "Zvýšit napětí gate–source",
     "raise the gate-source voltage"},
    {Command::GateDown, "PgDown", "Lower the gate-source voltage", "Snížit napětí gate–source",
     "lower the gate-source voltage"},
    {Command::FullScreen, "F11", "Full screen", "Celá obrazovka",
     "switch between full screen and the window"},
    {Command::Fit, "Z", "Sharp pixels / Fill the screen", "Ostré pixely / Vyplnit obrazovku",
     "full screen or maximised: sharp pixels or filling the screen"},
    {Command::Language, "L", "Česky", "English", "switch between Czech and English"},
    {Command::CopyPicture, "Ctrl+C", "Copy picture", "Kopírovat obrázek",
     "copy the picture on the screen"},
    {Command::SavePicture, "Ctrl+S", "Save picture…", "Uložit obrázek…",
     "save the picture on the screen as PNG"},
    {Command::SaveAnimation, "Ctrl+Shift+S", "Save animation…", "Uložit animaci…",
     "save an animation from here on as GIF"},
    {Command::Readings, "R", "Readings", "Údaje", "show or hide the readings"},
    {Command::Licence, "", "Licence", "Licence", "show the licence"},
}};

// The menu's entries in groups, a separator between them: time, voltages, the view, pictures,
// the rest. A group of fewer than four repeats an entry, which the menu lists once.
inline constexpr std::array<std::array<Command, 4>, 5> MenuGroups{{
    {Command::PlayPause, Command::Step, Command::SlowMotion, Command::PlayPause},
    {Command::DrainUp, Command::DrainDown, Command::GateUp, Command::GateDown},
    {Command::FullScreen, Command::Fit, Command::Readings, Command::Language},
    {Command::CopyPicture, Command::SavePicture, Command::SaveAnimation, Command::CopyPicture},
    {Command::Licence, Command::Licence, Command::Licence, Command::Licence},
}};

// Whether the entry is shown ticked when its state is on: paused, slow, full screen, readings.
inline constexpr bool checkable(Command command) {
    return command == Command::PlayPause || command == Command::SlowMotion ||
           command == Command::FullScreen || command == Command::Readings;
}

const CommandEntry& entryOf(Command command);

std::string_view wordsOf(const CommandEntry& entry, pictures::Language language);

// The keys for --help: one line each, the key and what it does, in English; no newline after
// the last.
std::string keysHelp();

} // namespace commands
