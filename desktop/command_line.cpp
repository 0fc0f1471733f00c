#include "command_line.h"

#include <algorithm>
#include <array>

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

// Needs an argument that begins with a dash: "-style" and "--style" both give "style".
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

// Qt's option at args[i], its value passed over and -display's kept in `display` where given.
bool takeQtOption(std::span<const std::string_view> args, std::size_t& i, std::string* display) {
    const std::string_view qtName = withoutDashes(args[i]);
    if (isOneOf(qtName, QtOptionsWithValue)) {
        if (qtName == "display" && display != nullptr && i + 1 < args.size()) {
            *display = args[i + 1];
        }
        ++i;
        return true;
    }
    return isOneOf(qtName, QtFlags) || startsWithOneOf(qtName, QtOptionsWithJoinedValue);
}

cli::WindowShell shell(std::string* display) {
    return {"screen", "the screen's\npixel ratio",
            "Qt's standard options, such as -platform or -style, are accepted as well.",
            [display](std::span<const std::string_view> args, std::size_t& i) {
                return takeQtOption(args, i, display);
            }};
}

} // namespace

std::string usage() {
    return cli::windowUsage(shell(nullptr));
}

CommandLine parseCommandLine(std::span<const std::string_view> args) {
    CommandLine result;
    std::string display;
    static_cast<cli::WindowOptions&>(result) = cli::readWindowOptions(args, shell(&display));
    if (result.action == CommandLine::Action::Run) {
        result.display = std::move(display);
    }
    return result;
}

} // namespace desktop
