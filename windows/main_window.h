#pragma once

#include "app/display.h"
#include "components/timer.h"
#include "render/selector_look.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

namespace windows {

// TForm1 in a Win32 window: the stored outer place and size, a resizable frame whose client
// area scrolls once it is smaller than the panel, the panel's frame shown through GDI with every
// panel pixel an exact block of screen pixels, the selectors' arrows drawn by the renderer, and
// the timer's clock. The zoom is the one asked for, else the monitor's scale factor rounded
// down, followed when the window moves to a monitor of another scale. Maximised or full screen
// (F11), the panel stands centred at the largest zoom that fits; Escape leaves full screen.
class MainWindow : public components::TimerDriver {
public:
    // zoom: screen pixels per panel pixel, 0 for the monitor's own.
    MainWindow(app::Display& display, int zoom);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window and shows it, at its stored place and size or full screen. False when
    // the system would not create it.
    bool show(bool fullScreen);
    HWND handle() const { return window_; }

    bool start(int milliseconds) override;
    void stop() override;

private:
    struct Arrow {
        components::UpDown* selector;
        components::UpDownButton button;
        render::ArrowPointing pointing;
        render::Rect bounds; // on the panel
    };

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handleMessage(UINT message, WPARAM w, LPARAM l);

    void placeAtStoredGeometry();
    void setZoom(int zoom);
    void fitToState();
    void updateScrollBars();
    void scrollTo(int bar, int position);
    void onScroll(int bar, WPARAM w);
    void showChanged(const render::Rect& area);
    RECT onClient(const render::Rect& area) const;
    int arrowAt(LPARAM point) const;
    void pressArrow(int arrow);
    void releaseArrow();
    void paint();
    void enterFullScreen();
    void leaveFullScreen();
    int monitorZoom() const;

    app::Display& display_;
    TForm1& form_;
    std::array<Arrow, 4> arrows_;
    HWND window_ = nullptr;
    const int askedZoom_;
    int windowZoom_ = 1;
    int zoom_ = 0;
    // The panel as the window shows it: the frame with the arrows over it.
    drawing::Image shown_;
    // The shown panel enlarged, as 32-bit pixels in a bitmap that GDI copies from.
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    // Where the panel's top-left corner stands in the client area before scrolling.
    POINT origin_{0, 0};
    POINT scroll_{0, 0};
    int held_ = -1;           // the arrow held down with the mouse, -1 for none
    bool heldInside_ = false; // the pointer still over it
    bool fullScreen_ = false;
    bool neverAWindow_ = false;
    bool fitting_ = false;
    LONG windowStyle_ = 0;
    WINDOWPLACEMENT windowPlacement_{};
};

// Text between the program's UTF-8 and Windows' UTF-16.
std::wstring wide(const std::string& text);
std::string utf8(const std::wstring& text);

// The application's title: the program file's name without its extension.
std::wstring applicationTitle();

} // namespace windows
