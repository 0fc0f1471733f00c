#pragma once

#include "pictures/language.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// The window program's command line, which every shell of it reads alike: the options, their
// usage, their faults' messages and exit status. A shell adds only its own words for its screen
// and the arguments of its window system.
namespace cli {

// What the window program was asked to do. --help, -h and --version win over anything else
// before "--", as with mosfet-snapshot.
struct WindowOptions {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // Screen pixels per panel pixel; 0 leaves it to the screen's own scale.
    int zoom = 0;
    bool fullscreen = false;
    // The readings line under the panel, from the start.
    bool readings = false;
    pictures::Language language = pictures::Language::Czech;
    // Error: one line naming the argument. Help: the usage.
    std::string message;
    int exitStatus = 0;
};

// What a shell has of its own on the command line.
struct WindowShell {
    // What full screen fills, in --fullscreen's text: "screen", "monitor".
    std::string_view screen;
    // Where the zoom comes from without --zoom, its line broken where the usage's column wraps:
    // "the screen's\npixel ratio".
    std::string_view zoomDefault;
    // A paragraph of the shell's own between the options and the keys; empty for none.
    std::string_view note;
    // Asked about an argument at args[i] that starts with "-" and is none of the program's
    // options: whether the shell takes it (its window system's own option), moving `i` past any
    // value it takes. Without it every such argument is an unknown option.
    std::function<bool(std::span<const std::string_view> args, std::size_t& i)> takeOwn;
};

std::string windowUsage(const WindowShell& shell);

// The arguments without the program's name.
WindowOptions readWindowOptions(std::span<const std::string_view> args, const WindowShell& shell);

} // namespace cli
