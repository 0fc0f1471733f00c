// window_probe: what Windows itself reports of mosfet.exe's window, for the tests that look at it
// from outside Wine. Prints one line:
//   window LEFT TOP WIDTH HEIGHT client LEFT TOP WIDTH HEIGHT style STATE bars ACROSS DOWN
// the outer rectangle, the client area on the screen, "normal", "maximized" or "popup", and
// whether the horizontal and the vertical scroll bar show (1) or not (0). Exit status 1 when no
// such window is open. With "maximize" or "restore" it first asks the window to change its
// state, as the title bar's buttons do; with "size WIDTH HEIGHT" it first resizes the window as
// a drag of its frame does.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    // Rectangles in the screen's own pixels, whatever the program's scale.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const HWND window = FindWindowW(L"MosfetDisplayWindow", nullptr);
    if (window == nullptr) {
        std::puts("no window");
        return 1;
    }
    if (argc == 4 && std::strcmp(argv[1], "size") == 0) {
        SetWindowPos(window, nullptr, 0, 0, std::atoi(argv[2]), std::atoi(argv[3]),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (argc > 1) {
        const bool maximize = std::strcmp(argv[1], "maximize") == 0;
        SendMessageW(window, WM_SYSCOMMAND, maximize ? SC_MAXIMIZE : SC_RESTORE, 0);
    }
    RECT outer{};
    RECT client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const char* state = (style & WS_POPUP) != 0 ? "popup"
                        : IsZoomed(window)      ? "maximized"
                                                : "normal";
    std::printf("window %ld %ld %ld %ld client %ld %ld %ld %ld style %s bars %d %d\n", outer.left,
                outer.top, outer.right - outer.left, outer.bottom - outer.top, origin.x, origin.y,
                client.right, client.bottom, state, (style & WS_HSCROLL) != 0 ? 1 : 0,
                (style & WS_VSCROLL) != 0 ? 1 : 0);
    return 0;
}
