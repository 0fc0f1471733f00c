#pragma once

namespace web {

// The application's title: the error box's caption, as the desktop's is its program's name.
inline constexpr const char* ApplicationTitle = "mosfet";

// Handlers' errors go to an error box in the page from now on.
void installErrorBox();

} // namespace web
