/*
 * Asks the X server what the window manager has announced, and answers one kind of property event
 * with an event of its own. The queries wait for the server's reply, and a failed or malformed
 * reply counts as nothing announced. Where xcb is not built in or there is no X11 connection,
 * there is no frame to report, events are left alone and full screen counts as managed.
 */
#include "window_manager.h"

#include <QGuiApplication>

#ifdef MOSFET_WITH_XCB
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace toolkit {

#ifdef MOSFET_WITH_XCB

namespace {

// xcb allocates replies with malloc and leaves them to the caller, so they go back through free,
// not delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The 1 asks for an existing atom only: a name that no client has used yet gives XCB_ATOM_NONE
// instead of being created, and so does a failed request.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Reads from the start of the property, at most `longs` units of 4 bytes, and leaves it in place.
// A missing property, or one of another type, still brings a reply, but without a value, so
// callers check format and length.
ReplyPtr<xcb_get_property_reply_t> property(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t name, xcb_atom_t type,
                                            std::uint32_t longs) {
    return ReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, longs), nullptr));
}

// The window that a window manager names on the root window, if it names itself on that window
// too: a manager that has quit leaves the root's property behind, pointing at nothing.
xcb_window_t liveManagerWindow(xcb_connection_t* connection, xcb_window_t root,
                               xcb_atom_t check) {
    const auto named = [&](xcb_window_t on) -> xcb_window_t {
        const auto reply = property(connection, on, check, XCB_ATOM_WINDOW, 1);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
            return XCB_WINDOW_NONE;
        }
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    };
    const xcb_window_t manager = named(root);
    // If the named window is gone, the second read fails and gives XCB_WINDOW_NONE, which does not
    // match.
    if (manager == XCB_WINDOW_NONE || named(manager) != manager) {
        return XCB_WINDOW_NONE;
    }
    return manager;
}

bool managedOnX11(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) {
        return false;
    }
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    // Checked before the list of states, because a manager that has quit can leave _NET_SUPPORTED
    // behind as well.
    if (liveManagerWindow(connection, screen->root, check) == XCB_WINDOW_NONE) {
        return false;
    }
    const xcb_atom_t fullScreen = atom(connection, "_NET_WM_STATE_FULLSCREEN");
    constexpr std::uint32_t MaxAtoms = 1024;
    const auto supported =
        property(connection, screen->root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
                 MaxAtoms);
    if (!supported || supported->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The length is in bytes and an atom takes 4: 240 bytes are 60 atoms. Atoms past MaxAtoms are
    // not read.
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == fullScreen) {
            return true;
        }
    }
    return false;
}

} // namespace

#endif

std::optional<QMargins> announcedFrame([[maybe_unused]] WId window) {
#ifdef MOSFET_WITH_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Qt's offscreen platform answers as an X11 application, without a connection.
    if (xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr) {
        const auto reply = property(connection, static_cast<xcb_window_t>(window),
                                    atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
        // Four values of 4 bytes each; anything else is no usable frame.
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
            return std::nullopt;
        }
        // left, right, top, bottom
        const auto* extents =
            static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        // QMargins takes left, top, right, bottom, hence the order 0, 2, 1, 3: extents 1, 2, 30, 4
        // become left 1, top 30, right 2, bottom 4.
        return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                        static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
#endif
    return std::nullopt;
}

void lookAgainAtDeletedState([[maybe_unused]] const void* event) {
#ifdef MOSFET_WITH_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // The top bit marks an event that a client sent; without it, sent and real events compare
    // alike.
    constexpr std::uint8_t ResponseTypeMask = 0x7f;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(event);
    // The order matters: `state` means something only once the type is known to be a property
    // notice.
    if (connection == nullptr ||
        (notify->response_type & ResponseTypeMask) != XCB_PROPERTY_NOTIFY ||
        notify->state != XCB_PROPERTY_DELETE) {
        return;
    }
    // Static, so the round trip to the server is made at the first deletion only, not at each
    // event.
    static const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    if (notify->atom != state || state == XCB_ATOM_NONE) {
        return;
    }
    // An event sent is 32 bytes long, whatever its type.
    std::array<char, 32> sent{};
    xcb_property_notify_event_t renewed = *notify;
    renewed.response_type = XCB_PROPERTY_NOTIFY;
    // Besides telling Qt to read again, this ends the matter: when the sent event comes through
    // here, it is no deletion and is not answered.
    renewed.state = XCB_PROPERTY_NEW_VALUE;
    std::memcpy(sent.data(), &renewed, sizeof renewed);
    xcb_send_event(connection, 0, notify->window, XCB_EVENT_MASK_PROPERTY_CHANGE, sent.data());
    // xcb buffers requests; unflushed, the event could wait until something else is sent.
    xcb_flush(connection);
#endif
}

bool fullScreenIsManaged() {
#ifdef MOSFET_WITH_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr) {
        return managedOnX11(connection);
    }
#endif
    return true;
}

} // namespace toolkit
