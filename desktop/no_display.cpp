#include "no_display.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace desktop {

namespace {

// What Qt's platform layer said first when it gave up: it names the display or the plugin.
std::string& lastPlatformWarning() {
    static std::string warning;
    return warning;
}

std::string whatIsMissing() {
    const std::string& said = lastPlatformWarning();
    if (!said.empty()) {
        return said;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
        return "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)";
    }
    return "the window system could not be reached";
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "mosfet: cannot open the window: %s. Start it inside a desktop session, or "
                     "under a virtual X server: xvfb-run -a mosfet\n",
                     whatIsMissing().c_str());
        std::fflush(stderr);
        // No abort, so no core file: this is a missing display, not a fault of the program.
        std::_Exit(1);
    }
    const char* category = context.category != nullptr ? context.category : "";
    if (std::string(category).starts_with("qt.qpa")) {
        // The first complaint names the cause; the ones after it only say that Qt gives up.
        if (lastPlatformWarning().empty()) {
            lastPlatformWarning() = message.trimmed().toStdString();
            while (!lastPlatformWarning().empty() && lastPlatformWarning().back() == '.') {
                lastPlatformWarning().pop_back();
            }
        }
        return;
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void reportMissingDisplayInsteadOfAborting() {
    qInstallMessageHandler(handler);
}

void displayFound() {
    qInstallMessageHandler(nullptr);
}

} // namespace desktop
