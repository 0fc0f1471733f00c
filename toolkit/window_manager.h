#pragma once

#include <QMargins>
#include <QWindow>

#include <optional>

namespace toolkit {

// Whether a request for full screen is carried out by the window system. On X11 that takes a
// window manager that announces full screen among the states it handles (_NET_SUPPORTED, under
// a live _NET_SUPPORTING_WM_CHECK window); on a bare X server nobody answers the request. On
// other platforms (Wayland, Qt's offscreen platform) Qt's own platform layer carries it out.
bool fullScreenIsManaged();

// The frame that the window manager announces around a window on X11 (_NET_FRAME_EXTENTS), in
// device pixels, as it stands now; none where nothing is announced or on other platforms. Qt
// reads the property again only after the window is moved or resized, so its frame lags behind
// a manager that announces the frame afterwards (icewm, leaving full screen).
std::optional<QMargins> announcedFrame(WId window);

// Qt reads a window's state again whenever its _NET_WM_STATE changes, but not when the property
// is deleted, which is how some managers (fluxbox) say that the window has left its last state.
// Qt would keep the state from before and take the manager's next announcement of it for no
// change: full screen again by the manager's keys would go unnoticed. Given an X event of the
// window (xcb_generic_event_t), where it is that deletion, this sends the window a notice of a
// new value, on which Qt reads the state again and finds none.
void lookAgainAtDeletedState(const void* event);

} // namespace toolkit
