#include "no_display.h"

#include "start_failure.h"

#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace desktop {

namespace {

// Everything Qt said while it looked for the window system.
StartFailure& startFailure() {
    static StartFailure failure;
    return failure;
}

// While Qt opens the window system, what is written to standard error is held back in a file:
// libraries below Qt (libwayland, for one) write there directly. A failed start replaces it all
// with one line; a good start passes it on.
struct HeldBackErrors {
    int terminal = -1; // the real standard error, while held back
    std::FILE* held = nullptr;
};

HeldBackErrors& heldBack() {
    static HeldBackErrors errors;
    return errors;
}

void holdBackErrors() {
    HeldBackErrors& errors = heldBack();
    std::fflush(stderr);
    errors.held = std::tmpfile();
    if (errors.held == nullptr) {
        return;
    }
    errors.terminal = ::dup(STDERR_FILENO);
    if (errors.terminal < 0 || ::dup2(::fileno(errors.held), STDERR_FILENO) < 0) {
        if (errors.terminal >= 0) {
            ::close(errors.terminal);
        }
        errors.terminal = -1;
        std::fclose(errors.held);
        errors.held = nullptr;
    }
}

void passOnHeldErrors() {
    HeldBackErrors& errors = heldBack();
    if (errors.held == nullptr) {
        return;
    }
    std::fflush(stderr);
    ::dup2(errors.terminal, STDERR_FILENO);
    ::close(errors.terminal);
    errors.terminal = -1;
    std::rewind(errors.held);
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, errors.held)) > 0) {
        std::fwrite(buffer, 1, read, stderr);
    }
    std::fflush(stderr);
    std::fclose(errors.held);
    errors.held = nullptr;
}

std::string& namedDisplay() {
    static std::string option;
    return option;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string text = message.trimmed().toStdString();
    // Qt looks for a runtime directory the program never uses; its default serves.
    if (type != QtFatalMsg && text.starts_with("QStandardPaths: XDG_RUNTIME_DIR not set")) {
        return;
    }
    StartFailure& failure = startFailure();
    failure.messages.push_back(text);
    if (type == QtFatalMsg) {
        failure.display = environment("DISPLAY");
        failure.displayOption = namedDisplay();
        failure.waylandDisplay = environment("WAYLAND_DISPLAY");
        failure.runtimeDirSet = !environment("XDG_RUNTIME_DIR").empty();
        const std::string line = startFailureLine(failure);
        const int terminal = heldBack().terminal >= 0 ? heldBack().terminal : STDERR_FILENO;
        [[maybe_unused]] const ::ssize_t written = ::write(terminal, line.data(), line.size());
        // No abort, so no core file: this is a missing display, not a fault of the program.
        std::_Exit(1);
    }
    const char* category = context.category != nullptr ? context.category : "";
    // The platform layer's complaints name the cause of a failure to come; the line that then
    // says so replaces them. After a good start they were only the way to it.
    if (std::string(category).starts_with("qt.qpa")) {
        return;
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void reportMissingDisplayInsteadOfAborting(std::string displayOption) {
    namedDisplay() = std::move(displayOption);
    holdBackErrors();
    qInstallMessageHandler(handler);
}

void displayFound() {
    qInstallMessageHandler(nullptr);
    passOnHeldErrors();
}

} // namespace desktop
