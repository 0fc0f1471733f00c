/*
 * Turns what was gathered before Qt gave up into one line that gives a cause and a remedy.
 * startFailureLine tests the causes in a fixed order and returns at the first that fits, so a
 * later test may rely on the earlier ones having failed. The small helpers search the messages for
 * known wording and cut names or lists out of them; a helper that finds nothing returns nullptr or
 * an empty string. When no known cause fits, the first message itself serves as the cause.
 */
#include "start_failure.h"

#include <algorithm>
#include <string_view>

namespace desktop {

namespace {

constexpr std::string_view VirtualServer = "under a virtual X server: xvfb-run -a mosfet";

// The first message that holds `part`, or nullptr.
const std::string* said(const StartFailure& failure, std::string_view part) {
    const auto found = std::find_if(
        failure.messages.begin(), failure.messages.end(),
        [part](const std::string& message) { return message.find(part) != std::string::npos; });
    // The pointer leads into failure.messages, so it holds only while that vector is left
    // unchanged.
    return found == failure.messages.end() ? nullptr : &*found;
}

// The text between the first pair of double quotes after `after` in the message.
std::string quotedAfter(const std::string& message, std::string_view after) {
    const std::size_t from = message.find(after);
    // Without `after` in the message the search starts at its beginning. A missing quote, opening
    // or closing, gives an empty string: npos is carried from open to close.
    const std::size_t open = message.find('"', from == std::string::npos ? 0 : from);
    const std::size_t close = open == std::string::npos ? open : message.find('"', open + 1);
    return close == std::string::npos ? std::string() : message.substr(open + 1, close - open - 1);
}

// Qt's fatal message lists the plugins it has: "Available platform plugins are: a, b, c."
std::string availablePlugins(const StartFailure& failure) {
    constexpr std::string_view Lead = "Available platform plugins are: ";
    const std::string* listed = said(failure, Lead);
    if (listed == nullptr) {
        return {};
    }
    std::string list = listed->substr(listed->find(Lead) + Lead.size());
    // Only the rest of that line counts; without a newline find gives npos and substr keeps
    // everything. "a, b, c.\nmore" becomes "a, b, c".
    list = list.substr(0, list.find('\n'));
    while (!list.empty() && (list.back() == '.' || list.back() == ' ')) {
        list.pop_back();
    }
    return list;
}

// The first of the platform layer's own words, without Qt's closing full stop.
std::string firstPlatformWords(const StartFailure& failure) {
    std::string words = failure.messages.empty() ? std::string() : failure.messages.front();
    words = words.substr(0, words.find('\n'));
    while (!words.empty() && (words.back() == '.' || words.back() == ' ')) {
        words.pop_back();
    }
    return words;
}

std::string line(std::string_view cause, std::string_view remedy) {
    return "mosfet: cannot open the window: " + std::string(cause) + ". " + std::string(remedy) +
           "\n";
}

} // namespace

std::string startFailureLine(const StartFailure& failure) {
    // This comes before the look at the display variables, so that a wrong platform name is
    // reported even where no display is set.
    if (const std::string* missing = said(failure, "Could not find the Qt platform plugin")) {
        const std::string name = quotedAfter(*missing, "plugin");
        const std::string available = availablePlugins(failure);
        return line("Qt has no platform plugin \"" + name + "\"",
                    "Name one that it has with -platform or QT_QPA_PLATFORM" +
                        (available.empty() ? std::string() : " (" + available + ")") +
                        ", or leave both out");
    }
    if (failure.display.empty() && failure.displayOption.empty() &&
        failure.waylandDisplay.empty()) {
        return line("no display is set (neither DISPLAY nor WAYLAND_DISPLAY)",
                    "Start it inside a desktop session, or " + std::string(VirtualServer));
    }
    // The quote after wayland is left open on purpose, so that longer plugin names beginning with
    // it match too.
    if (said(failure, "wl_display") != nullptr ||
        said(failure, "platform plugin \"wayland") != nullptr) {
        if (!failure.runtimeDirSet) {
            return line("XDG_RUNTIME_DIR is not set, so the Wayland display cannot be found",
                        "Start it inside the Wayland session, or on X11 with -platform xcb");
        }
        // libwayland itself falls back to wayland-0 when WAYLAND_DISPLAY is unset.
        const std::string name =
            failure.waylandDisplay.empty() ? std::string("wayland-0") : failure.waylandDisplay;
        return line("no Wayland compositor answers at " + name,
                    "Start it inside the Wayland session, or on X11 with -platform xcb");
    }
    // The option is tested before DISPLAY because it wins: with -display :5 and DISPLAY=:0, the
    // line must name :5.
    if (said(failure, "could not connect to display") != nullptr &&
        !failure.displayOption.empty()) {
        return line("no X server answers at -display " + failure.displayOption,
                    "Name a display that runs with -display, or leave the option out");
    }
    if (said(failure, "could not connect to display") != nullptr && !failure.display.empty()) {
        return line("no X server answers at DISPLAY=" + failure.display,
                    "Start it inside the desktop session that DISPLAY names, or " +
                        std::string(VirtualServer));
    }
    const std::string words = firstPlatformWords(failure);
    return line(words.empty() ? std::string("the window system could not be reached") : words,
                "Start it inside a desktop session, or " + std::string(VirtualServer));
}

} // namespace desktop
