#pragma once

#include <functional>
#include <string>

namespace components {

// Runs one event handler. An exception that escapes it ends the handler there and goes to the
// error reporter; the caller, and with it the event loop, goes on. This is the one place where
// handlers' errors are caught.
void dispatch(const std::function<void()>& handler);

// Where escaped errors are shown: the shell puts up its error box here. Without one, the text goes
// to the standard error stream.
using ErrorReporter = std::function<void(const std::string& errorText)>;
void setErrorReporter(ErrorReporter reporter);

// The error box's message: the error's text, with a full stop added when its last character's
// code lies above that of ".".
std::string errorBoxText(const std::string& errorText);

} // namespace components
