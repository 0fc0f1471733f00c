#include "dispatch.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace components {

namespace {

ErrorReporter& reporter() {
    static ErrorReporter current;
    return current;
}

void report(const std::string& errorText) {
    if (reporter()) {
        reporter()(errorText);
    } else {
        // The C library's stream, not iostream: the web edition would carry all of iostream for
        // this one line.
        const std::string line = errorBoxText(errorText) + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

} // namespace

void setErrorReporter(ErrorReporter newReporter) {
    reporter() = std::move(newReporter);
}

// In UTF-8 a character above U+007F ends in a byte above 0x7F, so looking at the last byte
// decides as looking at the last character would.
std::string errorBoxText(const std::string& errorText) {
    if (!errorText.empty() && static_cast<unsigned char>(errorText.back()) > '.') {
        return errorText + '.';
    }
    return errorText;
}

void dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("Unknown error");
    }
}

} // namespace components
