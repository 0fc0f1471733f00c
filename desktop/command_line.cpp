#include "command_line.h"

#include "cli/escaped.h"
#include "cli/language_option.h"
#include "cli/questions.h"
#include "cli/usage.h"
#include "keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace desktop {

namespace {

// Qt's standard options that take a value in the next argument, and those that stand alone.
// Qt reads them with one dash or two.
constexpr std::array<std::string_view, 12> QtOptionsWithValue{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "geometry"};
constexpr std::array<std::string_view, 5> QtFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                  "sync"};
// Qt's options written with their value after "=".
constexpr std::array<std::string_view, 6> QtOptionsWithJoinedValue{
    "style=", "stylesheet=", "platform=", "dialogs=", "fontengine=", "qmljsdebugger="};

std::string_view withoutDashes(std::string_view arg) {
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    return arg;
}

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool startsWithOneOf(std::string_view name, std::span<const std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [name](std::string_view prefix) { return name.starts_with(prefix); });
}

CommandLine failure(std::string message) {
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.message = "mosfet: " + std::move(message) + "; see 'mosfet --help'";
    result.exitStatus = 2;
    return result;
}

// A whole number from 1 to MaxZoom, written plainly.
bool readZoom(std::string_view text, int& zoom) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, zoom);
    return error == std::errc{} && stop == end && zoom >= 1 && zoom <= MaxZoom;
}

} // namespace

std::string usage() {
    static const std::string footer = "Qt's standard options, such as -platform or -style, are "
                                      "accepted as well.\n\n" +
                                      keysHelp();
    constexpr std::array<std::string_view, 2> Synopses{
        "[--zoom N] [--fullscreen] [--language L] [--readings]", "--help | --version"};
    constexpr std::array<cli::OptionHelp, 6> Options{{
        {"--zoom N", "show every pixel of the display as an N x N block of screen\n"
                     "pixels, N a whole number from 1 to 8 (default: the screen's\n"
                     "pixel ratio, rounded down)"},
        {"--fullscreen", "open full screen, enlarged as far as the screen allows\n"
                         "(F11 switches between full screen and the window,\n"
                         "Escape leaves full screen)"},
        cli::LanguageHelp,
        {"--readings", "show the drain current, the region and the channel in a\n"
                       "line under the display (R switches it)"},
        {"--help, -h", "show this help and exit"},
        {"--version", "show the version and exit"},
    }};
    return cli::formatUsage({"mosfet", Synopses,
                             "An interactive teaching display of a depletion-type N-channel "
                             "MOSFET.",
                             Options, footer});
}

CommandLine parseCommandLine(std::span<const std::string_view> args) {
    CommandLine result;
    switch (cli::askedQuestion(args)) {
    case cli::Question::Help:
        result.action = CommandLine::Action::Help;
        result.message = usage();
        return result;
    case cli::Question::Version:
        result.action = CommandLine::Action::Version;
        return result;
    case cli::Question::None:
        break;
    }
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
        if (arg == "--zoom" || arg.starts_with("--zoom=")) {
            std::string_view value;
            if (arg == "--zoom") {
                if (i + 1 == args.size()) {
                    return failure("--zoom needs a value, a whole number from 1 to 8");
                }
                value = args[++i];
            } else {
                value = arg.substr(7);
            }
            if (!readZoom(value, result.zoom)) {
                return failure("--zoom " + cli::escaped(value) +
                               ": not a whole number from 1 to 8");
            }
            continue;
        }
        if (arg == cli::LanguageOption || arg.starts_with("--language=")) {
            std::string_view value;
            if (arg == cli::LanguageOption) {
                if (i + 1 == args.size()) {
                    return failure("--language needs a value, cs or en");
                }
                value = args[++i];
            } else {
                value = arg.substr(cli::LanguageOption.size() + 1);
            }
            if (value.empty()) {
                return failure("--language needs a value, cs or en");
            }
            const std::optional<pictures::Language> language = pictures::languageOfCode(value);
            if (!language) {
                return failure(cli::languageRefused("--language " + cli::escaped(value)));
            }
            result.language = *language;
            continue;
        }
        if (arg.size() > 1 && arg.front() == '-') {
            const std::string_view name = withoutDashes(arg);
            if (isOneOf(name, QtOptionsWithValue)) {
                if (name == "display" && i + 1 < args.size()) {
                    result.display = args[i + 1];
                }
                ++i;
                continue;
            }
            if (isOneOf(name, QtFlags) || startsWithOneOf(name, QtOptionsWithJoinedValue)) {
                continue;
            }
            return failure("unknown option '" + cli::escaped(arg) + "'");
        }
        return failure("unexpected argument '" + cli::escaped(arg) + "'");
    }
    return result;
}

} // namespace desktop
