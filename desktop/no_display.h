#pragma once

namespace desktop {

// Until the application object has its window system, a failure to reach one (no display, a
// display that does not answer, a platform plugin that is missing) ends the program with one
// line that says what is missing and what to do, and exit status 1, instead of Qt's abort and
// the lines that Qt and the libraries below it write on the way there.
void reportMissingDisplayInsteadOfAborting();

// The window system is there; Qt's messages go their usual way again.
void displayFound();

} // namespace desktop
