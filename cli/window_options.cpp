/*
 * Turns the window program's arguments into a WindowOptions and builds its usage text. A question
 * for the help or the version is settled first; otherwise one pass over the arguments fills the
 * result, and the first fault ends it with an Error. An argument that starts with a dash and
 * matches no option here is offered to the shell's takeOwn before it is refused.
 */
#include "window_options.h"

#include "app/commands.h"
#include "escaped.h"
#include "language_option.h"
#include "options.h"
#include "questions.h"
#include "render/zoom.h"
#include "usage.h"

#include <array>

namespace cli {

namespace {

constexpr std::string_view ZoomOption = "--zoom";

// Starts from a fresh result, so the options read before the fault are dropped: the caller gets
// the defaults with the message and exit status 2.
WindowOptions failure(std::string message) {
    WindowOptions result;
    result.action = WindowOptions::Action::Error;
    result.message = "mosfet: " + std::move(message) + "; see 'mosfet --help'";
    result.exitStatus = 2;
    return result;
}

} // namespace

std::string windowUsage(const WindowShell& shell) {
    const std::string keys = commands::keysHelp();
    const std::string footer = shell.note.empty() ? keys : std::string(shell.note) + "\n\n" + keys;
    constexpr std::array<std::string_view, 2> Synopses{
        "[--zoom N] [--fullscreen] [--language L] [--readings]", "--help | --version"};
    // OptionHelp holds views, not copies, so the texts put together at run time need named strings
    // that live until formatUsage has returned.
    const std::string zoom = "show every pixel of the display as an N x N block of screen\n"
                             "pixels, N a whole number from " +
                             std::to_string(render::MinZoom) + " to " +
                             std::to_string(render::MaxZoom) +
                             " (default: " + std::string(shell.zoomDefault) + ", rounded down)";
    const std::string fullscreen = "open full screen, enlarged as far as the " +
                                   std::string(shell.screen) +
                                   " allows\n"
                                   "(F11 switches between full screen and the window,\n"
                                   "Escape leaves full screen, Z switches between sharp\n"
                                   "pixels and filling the screen)";
    const std::array<OptionHelp, 6> Options{{
        {"--zoom N", zoom},
        {"--fullscreen", fullscreen},
        LanguageHelp,
        {"--readings", "show the drain current, the region and the channel in a\n"
                       "line under the display (R switches it)"},
        {"--help, -h", "show this help and exit"},
        {"--version", "show the version and exit"},
    }};
    return formatUsage({"mosfet", Synopses,
                        "An interactive teaching display of a depletion-type N-channel MOSFET.",
                        Options, footer});
}

WindowOptions readWindowOptions(std::span<const std::string_view> args, const WindowShell& shell) {
    WindowOptions result;
    switch (askedQuestion(args)) {
    case Question::Help:
        result.action = WindowOptions::Action::Help;
        result.message = windowUsage(shell);
        return result;
    case Question::Version:
        result.action = WindowOptions::Action::Version;
        return result;
    case Question::None:
        break;
    }
    // Settings are overwritten as they come, so of two --zoom options the last one counts.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--fullscreen") {
            result.fullscreen = true;
            continue;
        }
        if (arg == "--readings") {
            result.readings = true;
            continue;
        }
        const std::string_view name = optionName(arg);
        if (name == ZoomOption || name == LanguageOption) {
            // takeOption leaves i on the last argument it used, and the loop's own step goes past
            // it: with "--zoom 3 --readings" i moves from 0 to 1 here, then to 2.
            const GivenOption given = takeOption(args, i);
            // Both "--zoom" at the end of the line and "--zoom=" arrive here with an empty value.
            if (given.value.empty()) {
                return failure(missingValue(name));
            }
            long zoom = 0;
            const std::string problem =
                name == ZoomOption ? readWholeNumber(given, render::MinZoom, render::MaxZoom, zoom)
                                   : readLanguage(given, result.language);
            if (!problem.empty()) {
                return failure(problem);
            }
            if (name == ZoomOption) {
                result.zoom = static_cast<int>(zoom);
            }
            continue;
        }
        // A lone "-" is too short for an option and is refused below as an unexpected argument.
        // "--fullscreen=1" does get here, since the flags above match only as whole arguments.
        if (arg.size() > 1 && arg.front() == '-') {
            if (shell.takeOwn && shell.takeOwn(args, i)) {
                continue;
            }
            return failure(unknownOption(name));
        }
        return failure("unexpected argument '" + escaped(arg) + "'");
    }
    return result;
}

} // namespace cli
