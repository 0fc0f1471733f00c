#pragma once

#include <string>

namespace desktop {

// Until the application object has its window system, a failure to reach one (no display, a
// display that does not answer, a platform plugin that is missing) ends the program with one
// line that says what is missing and what to do, and exit status 1, instead of Qt's abort and
// the lines that Qt and the libraries below it write on the way there.
// displayOption: Qt's -display option from the command line, empty when not given.
void reportMissingDisplayInsteadOfAborting(std::string displayOption = {});

// The window system is there; Qt's messages go their usual way again.
void displayFound();

} // namespace desktop
