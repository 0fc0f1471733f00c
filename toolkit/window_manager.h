#pragma once

namespace toolkit {

// Whether a request for full screen is carried out by the window system. On X11 that takes a
// window manager that announces full screen among the states it handles (_NET_SUPPORTED, under
// a live _NET_SUPPORTING_WM_CHECK window); on a bare X server nobody answers the request. On
// other platforms (Wayland, Qt's offscreen platform) Qt's own platform layer carries it out.
bool fullScreenIsManaged();

} // namespace toolkit
