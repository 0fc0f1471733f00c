#pragma once

#include "app/commands.h"
#include "app/display.h"
#include "app/running_commands.h"
#include "components/timer.h"
#include "render/fit.h"
#include "render/scaler.h"
#include "render/selector_look.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace windows {

// TForm1 in a Win32 window: the stored outer place and size, a resizable frame whose client
// area scrolls once it is smaller than the panel, the panel's frame shown through GDI, the
// selectors' arrows drawn by the renderer on it, and the timer's clock. In the normal state every
// panel pixel is an exact block of screen pixels: the zoom asked for, else the monitor's scale
// factor rounded down, followed when the window moves to a monitor of another scale. Maximised
// or full screen (F11), the panel stands centred, fitted to the room by the core's rule (the
// largest whole zoom where it fills three quarters of the room, else the room filled through the
// scaler), or as the user switches with Z ("Sharp pixels" or "Fill the screen"); the arrows
// press where they are drawn at either scale. Escape leaves full screen.
//
// Keys press the selectors' arrows (held, the arrows' own repeat), pause, step and slow the
// display, copy and save what it shows; a right-click opens a menu of the same commands with
// their keys, from the core's one table. The readings line under the panel is off unless asked
// for, so that the window keeps its stored size.
class MainWindow : public components::TimerDriver, private commands::Shell {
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

    // How full screen and maximised fit the panel: by the rule, or as the user chose.
    render::FitMode fitMode() const { return fitMode_; }

    // Runs a command as its key or its menu entry does; the voltages press their arrow once.
    void run(commands::Command command);
    bool readingsShown() const override { return readingsShown_; }
    void setReadingsShown(bool shown) override;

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
    void setScale(render::Scale scale);
    void fitToState();
    void updateScrollBars();
    void scrollTo(int bar, int position);
    void onScroll(int bar, WPARAM w);
    void showChanged(const render::Rect& area);
    RECT onClient(const render::Rect& device) const;
    int arrowAt(LPARAM point) const;
    void pressArrow(int arrow);
    void releaseArrow();
    void paint();
    void enterFullScreen();
    void leaveFullScreen();
    int monitorZoom() const;
    bool onKey(WPARAM key, LPARAM flags);
    void holdArrowByKey(int arrow, UINT key);
    void showMenu(LPARAM point);
    int arrowFor(commands::Command command) const;
    std::wstring words(commands::Command command) const;
    // The picture on the screen, at the largest whole zoom of the scale: exact pixels.
    drawing::Image screenPicture() const;

    // What the commands do in Windows.
    void pressArrow(components::UpDown& selector, components::UpDownButton button) override;
    void showStepRefusal(const std::string& why) override;
    void showLanguage() override;
    bool fullScreen() const override { return fullScreen_; }
    void setFullScreen(bool on) override;
    bool fitted() const override;
    render::Scale scale() const override;
    void setFitMode(render::FitMode mode) override;
    void copyPicture() override;
    void savePictureAs() override;
    void saveAnimationAs() override;
    void showLicence() override;

    std::wstring chosenPath(commands::Command command, const wchar_t* name, const wchar_t* filter,
                            const wchar_t* extension);
    void reportError(const std::wstring& text);
    // The readings line under the panel, in screen pixels: its height at the scale, where it
    // stands on the client area, and what it says.
    int readingsHeight() const;
    RECT readingsRect() const;
    void updateReadings();
    void paintReadings(HDC device);
    int lineHeight() const;

    app::Display& display_;
    TForm1& form_;
    std::array<Arrow, 4> arrows_;
    HWND window_ = nullptr;
    const int askedZoom_;
    int windowZoom_ = 1;
    render::FitMode fitMode_ = render::FitMode::Rule;
    // The panel as the window shows it: the frame with the arrows over it.
    drawing::Image shown_;
    // Screen pixels per panel pixel; none until the window has a bitmap.
    std::optional<render::Scaler> scaler_;
    // The shown panel scaled, as 32-bit pixels in a bitmap that GDI copies from.
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previousBitmap_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    // Where the panel's top-left corner stands in the client area before scrolling, in screen
    // pixels.
    POINT origin_{0, 0};
    POINT scroll_{0, 0};
    int held_ = -1;           // the arrow held down with the mouse or a key, -1 for none
    UINT heldKey_ = 0;        // the key that holds it, 0 for the mouse
    bool heldInside_ = false; // the pointer still over it
    bool fullScreen_ = false;
    bool neverAWindow_ = false;
    bool fitting_ = false;
    LONG windowStyle_ = 0;
    WINDOWPLACEMENT windowPlacement_{};
    bool readingsShown_ = false;
    std::wstring readingsText_;
    HFONT readingsFont_ = nullptr;
    int readingsFontPixels_ = 0;
};

// Text between the program's UTF-8 and Windows' UTF-16.
std::wstring wide(const std::string& text);
std::string utf8(const std::wstring& text);

// The application's title: the program file's name without its extension.
std::wstring applicationTitle();

} // namespace windows
