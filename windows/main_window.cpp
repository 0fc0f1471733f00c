#include "main_window.h"

#include "app/licence_text.h"
#include "app/readings.h"
#include "components/dispatch.h"
#include "image_files/gif_writer.h"
#include "picture_files.h"
#include "render/fit.h"
#include "render/zoom.h"

#include <commdlg.h>

#include <dwmapi.h>
#include <windowsx.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace windows {

namespace {

constexpr wchar_t ClassName[] = L"MosfetDisplayWindow";
constexpr UINT_PTR AnimationTimer = 1;
constexpr UINT_PTR RepeatTimer = 2;
constexpr int DesignDpi = USER_DEFAULT_SCREEN_DPI;
constexpr int IconResource = 1;
// The menu's entries: this plus the command's place in the table.
constexpr UINT FirstMenuEntry = 100;

// A key of the commands' table, in the form "Ctrl+Shift+S", "PgUp", "F11", ".", as a Windows
// virtual key with its modifiers; no key for a name that is not one.
struct KeyStroke {
    UINT key = 0;
    bool control = false;
    bool shift = false;
};

KeyStroke keyStroke(std::string_view name) {
    KeyStroke stroke;
    for (;;) {
        if (name.starts_with("Ctrl+")) {
            stroke.control = true;
            name.remove_prefix(5);
        } else if (name.starts_with("Shift+")) {
            stroke.shift = true;
            name.remove_prefix(6);
        } else {
            break;
        }
    }
    static constexpr std::pair<std::string_view, UINT> Named[] = {
        {"Space", VK_SPACE}, {".", VK_OEM_PERIOD}, {"Up", VK_UP},     {"Down", VK_DOWN},
        {"PgUp", VK_PRIOR},  {"PgDown", VK_NEXT},  {"Left", VK_LEFT}, {"Right", VK_RIGHT},
    };
    for (const auto& [text, key] : Named) {
        if (name == text) {
            stroke.key = key;
            return stroke;
        }
    }
    if (name.size() == 1 &&
        ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
        stroke.key = static_cast<UINT>(name[0]);
    } else if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        const int number = std::atoi(std::string(name.substr(1)).c_str());
        if (number >= 1 && number <= 24) {
            stroke.key = static_cast<UINT>(VK_F1 + number - 1);
        }
    }
    return stroke;
}

bool held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

// How long a held arrow waits before it repeats, and then between repeats: the keyboard's own
// delay and rate from the control panel, as a user knows them from a held key.
UINT repeatDelay() {
    int delay = 1; // 0..3: 250 to 1000 ms
    SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0);
    return static_cast<UINT>((std::clamp(delay, 0, 3) + 1) * 250);
}

UINT repeatInterval() {
    DWORD speed = 31; // 0..31: about 2.5 to 30 repeats a second
    SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
    const double perSecond = 2.5 + std::min<DWORD>(speed, 31) * (27.5 / 31.0);
    return static_cast<UINT>(1000.0 / perSecond);
}

// The panel pixel under a client coordinate at a scale, rounding towards minus infinity: screen
// pixel d from the panel's edge shows panel pixels from d / scale on.
int panelCoordinate(int client, int origin, render::Scale scale) {
    const long long offset = static_cast<long long>(client - origin) * scale.denominator;
    const long long per = scale.numerator;
    return static_cast<int>(offset >= 0 ? offset / per : -((-offset + per - 1) / per));
}

} // namespace

std::wstring wide(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length);
    return result;
}

std::string utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length, nullptr, nullptr);
    return result;
}

std::wstring applicationTitle() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return L"mosfet";
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring name(path.begin(), path.end());
    name = name.substr(name.find_last_of(L"\\/") + 1);
    const std::size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos || dot == 0 ? name : name.substr(0, dot);
}

MainWindow::MainWindow(app::Display& display, int zoom)
    : display_(display), form_(display.form()), askedZoom_(zoom),
      shown_(form_.Panel1->width(), form_.Panel1->height()) {
    const TForm1& form = form_;
    const auto selectorBounds = [](const components::UpDown& s) {
        return render::Rect{s.Left(), s.Top(), s.Width(), s.Height()};
    };
    const render::Rect first = selectorBounds(*form.UpDown1);
    const render::Rect second = selectorBounds(*form.UpDown2);
    using components::UpDownButton;
    using render::ArrowPointing;
    arrows_ = {{
        {form.UpDown1, UpDownButton::btNext, ArrowPointing::Up, render::upperArrowBounds(first)},
        {form.UpDown1, UpDownButton::btPrev, ArrowPointing::Down, render::lowerArrowBounds(first)},
        {form.UpDown2, UpDownButton::btNext, ArrowPointing::Up, render::upperArrowBounds(second)},
        {form.UpDown2, UpDownButton::btPrev, ArrowPointing::Down, render::lowerArrowBounds(second)},
    }};
    display_.setOnChanged([this](const render::Rect& area) { showChanged(area); });
}

MainWindow::~MainWindow() {
    form_.Timer1->setDriver(nullptr);
    display_.setOnChanged(nullptr);
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
    if (memory_ != nullptr) {
        SelectObject(memory_, previousBitmap_);
        DeleteDC(memory_);
    }
    if (bitmap_ != nullptr) {
        DeleteObject(bitmap_);
    }
    if (readingsFont_ != nullptr) {
        DeleteObject(readingsFont_);
    }
}

bool MainWindow::show(bool fullScreen) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &MainWindow::procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IconResource), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IconResource),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.lpszClassName = ClassName;
    RegisterClassExW(&windowClass);

    // Created hidden at the stored place, so that it lies on the monitor whose scale it takes.
    window_ = CreateWindowExW(
        0, ClassName, wide(form_.title()).c_str(), WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL,
        TForm1::Left, TForm1::Top, TForm1::Width, TForm1::Height, nullptr, nullptr, instance, this);
    if (window_ == nullptr) {
        return false;
    }
    windowZoom_ = askedZoom_ > 0 ? askedZoom_ : monitorZoom();
    setScale({windowZoom_, 1});
    form_.Timer1->setDriver(this);
    if (fullScreen) {
        neverAWindow_ = true;
        enterFullScreen();
        ShowWindow(window_, SW_SHOW);
    } else {
        placeAtStoredGeometry();
        // The frame's invisible borders are known for certain once the window is on the screen:
        // it is shown cloaked (drawn by nobody) until it stands at its place.
        BOOL cloaked = TRUE;
        DwmSetWindowAttribute(window_, DWMWA_CLOAK, &cloaked, sizeof cloaked);
        ShowWindow(window_, SW_SHOWNORMAL);
        placeAtStoredGeometry();
        cloaked = FALSE;
        DwmSetWindowAttribute(window_, DWMWA_CLOAK, &cloaked, sizeof cloaked);
    }
    // Windows sends no size to a window created at its size: the scroll bars are set here.
    fitToState();
    // The first paint draws the whole panel, with every paint handler, for the state that
    // FormCreate and nothing else has left.
    if (!form_.Panel1->shown()) {
        display_.show();
    }
    UpdateWindow(window_);
    return true;
}

int MainWindow::monitorZoom() const {
    return std::max(1, static_cast<int>(GetDpiForWindow(window_)) / DesignDpi);
}

// The stored place and size are those of the frame as the user sees it. Windows 10 and 11 count
// invisible resize borders into a window's rectangle, which the desktop's compositor reports.
void MainWindow::placeAtStoredGeometry() {
    // The readings line, where asked for, makes the window taller by its height.
    const int line = readingsShown_ ? readings::LineRows : 0;
    RECT outer{TForm1::Left * windowZoom_, TForm1::Top * windowZoom_,
               (TForm1::Left + TForm1::Width) * windowZoom_,
               (TForm1::Top + TForm1::Height + line) * windowZoom_};
    RECT window{};
    RECT visible{};
    if (GetWindowRect(window_, &window) &&
        SUCCEEDED(DwmGetWindowAttribute(window_, DWMWA_EXTENDED_FRAME_BOUNDS, &visible,
                                        sizeof visible)) &&
        visible.right > visible.left) {
        outer.left -= visible.left - window.left;
        outer.top -= visible.top - window.top;
        outer.right += window.right - visible.right;
        outer.bottom += window.bottom - visible.bottom;
    }
    SetWindowPos(window_, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::setScale(render::Scale scale) {
    if (scaler_ && scaler_->scale() == scale) {
        return;
    }
    render::Scaler scaler(shown_.width(), shown_.height(), scale);
    if (memory_ == nullptr) {
        memory_ = CreateCompatibleDC(nullptr);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = scaler.width();
    info.bmiHeader.biHeight = -scaler.height(); // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // Without a bitmap the window keeps its scale, and the one it had.
    if (bitmap == nullptr) {
        throw std::runtime_error("Not enough memory to show the display at this zoom");
    }
    const HGDIOBJ previous = SelectObject(memory_, bitmap);
    if (bitmap_ == nullptr) {
        previousBitmap_ = previous;
    } else {
        DeleteObject(bitmap_);
    }
    bitmap_ = bitmap;
    scaler_ = std::move(scaler);
    bits_ = static_cast<std::uint32_t*>(bits);
    if (form_.Panel1->shown()) {
        showChanged(form_.Panel1->bounds());
    } else {
        // Before the first paint the panel holds nothing yet: the window's white.
        std::fill(bits_, bits_ + static_cast<std::size_t>(scaler_->width()) * scaler_->height(),
                  0xffffffffU);
    }
}

// A rectangle of the panel changed: the arrows over it are drawn again, and the screen pixels
// that both affect are scaled into the bitmap and sent to the screen.
void MainWindow::showChanged(const render::Rect& changed) {
    const drawing::Image& frame = display_.frame();
    render::Rect area = render::intersected(changed, form_.Panel1->bounds());
    for (int y = area.y; y < area.bottom(); ++y) {
        std::copy(frame.row(y) + area.x, frame.row(y) + area.right(), shown_.row(y) + area.x);
    }
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        if (render::intersects(arrows_[i].bounds, area) || static_cast<int>(i) == held_) {
            render::drawArrowButton(shown_, arrows_[i].bounds, arrows_[i].pointing,
                                    static_cast<int>(i) == held_ && heldInside_);
            area = render::united(area, arrows_[i].bounds);
        }
    }
    if (area.empty() || bits_ == nullptr) {
        return;
    }
    GdiFlush();
    // A 32-bit DIB's pixel is the word 0x??RRGGBB, the scaler's own layout.
    const render::WordPixels target{
        bits_, scaler_->width(), {0, 0, scaler_->width(), scaler_->height()}, {}};
    const render::Rect device = scaler_->update(shown_, area, target);
    if (window_ != nullptr && !device.empty()) {
        const RECT client = onClient(device);
        InvalidateRect(window_, &client, FALSE);
    }
    updateReadings();
}

RECT MainWindow::onClient(const render::Rect& device) const {
    const int left = origin_.x - scroll_.x;
    const int top = origin_.y - scroll_.y;
    return RECT{left + device.x, top + device.y, left + device.right(), top + device.bottom()};
}

void MainWindow::paint() {
    PAINTSTRUCT paintStruct;
    const HDC device = BeginPaint(window_, &paintStruct);
    const RECT panel = onClient({0, 0, scaler_->width(), scaler_->height()});
    BitBlt(device, panel.left, panel.top, panel.right - panel.left, panel.bottom - panel.top,
           memory_, 0, 0, SRCCOPY);
    paintReadings(device);
    // The window's white beside and below the panel and its readings line.
    const RECT line = readingsRect();
    ExcludeClipRect(device, panel.left, panel.top, panel.right, panel.bottom);
    ExcludeClipRect(device, line.left, line.top, line.right, line.bottom);
    FillRect(device, &paintStruct.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EndPaint(window_, &paintStruct);
}

// Full screen and maximised show the panel centred, fitted to the room by the core's rule or the
// user's choice; in the normal state, however large, at the window's own zoom in the top-left
// corner.
void MainWindow::fitToState() {
    if (fitting_ || window_ == nullptr) {
        return;
    }
    fitting_ = true;
    // Showing or hiding a scroll bar changes the client area: a second look settles it.
    for (int pass = 0; pass < 3; ++pass) {
        RECT client{};
        GetClientRect(window_, &client);
        const bool centred = fullScreen_ || IsZoomed(window_);
        render::Scale scale{windowZoom_, 1};
        if (centred) {
            // Never more room than the monitor has for windows (all of it in full screen).
            MONITORINFO monitor{};
            monitor.cbSize = sizeof monitor;
            GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
            const RECT& room = fullScreen_ ? monitor.rcMonitor : monitor.rcWork;
            const LONG width = std::min(client.right, room.right - room.left);
            const LONG height = std::min(client.bottom, room.bottom - room.top);
            // The readings line, where shown, stands under the panel at the same scale.
            scale = render::fitPanel(shown_.width(),
                                     shown_.height() + (readingsShown_ ? readings::LineRows : 0),
                                     static_cast<int>(width), static_cast<int>(height), fitMode_)
                        .scale;
        }
        setScale(scale);
        const POINT origin =
            centred ? POINT{std::max<LONG>(0, (client.right - scaler_->width()) / 2),
                            std::max<LONG>(
                                0, (client.bottom - scaler_->height() - readingsHeight()) / 2)}
                    : POINT{0, 0};
        if (origin.x != origin_.x || origin.y != origin_.y) {
            origin_ = origin;
        }
        updateScrollBars();
        RECT after{};
        GetClientRect(window_, &after);
        if (after.right == client.right && after.bottom == client.bottom) {
            break;
        }
    }
    InvalidateRect(window_, nullptr, FALSE);
    fitting_ = false;
}

// Each scroll bar shows when the panel does not fit beside the other one: the client area is
// measured as it would be without either, and one bar may make the other needed.
void MainWindow::updateScrollBars() {
    RECT client{};
    GetClientRect(window_, &client);
    const LONG style = GetWindowLongW(window_, GWL_STYLE);
    const UINT dpi = GetDpiForWindow(window_);
    const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);
    const int barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, dpi);
    const int fullWidth = client.right + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
    const int fullHeight = client.bottom + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
    const int sizes[2] = {origin_.x + scaler_->width(),
                          origin_.y + scaler_->height() + readingsHeight()};
    bool across = sizes[SB_HORZ] > fullWidth;
    const bool down = sizes[SB_VERT] > fullHeight - (across ? barHeight : 0);
    across = sizes[SB_HORZ] > fullWidth - (down ? barWidth : 0);
    const int pages[2] = {fullWidth - (down ? barWidth : 0), fullHeight - (across ? barHeight : 0)};
    for (const int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        info.nMax = sizes[bar] - 1;
        info.nPage = static_cast<UINT>(std::max(0, pages[bar]));
        SetScrollInfo(window_, bar, &info, TRUE);
        info.fMask = SIF_POS;
        GetScrollInfo(window_, bar, &info);
        (bar == SB_HORZ ? scroll_.x : scroll_.y) = info.nPos;
    }
}

void MainWindow::scrollTo(int bar, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
    GetScrollInfo(window_, bar, &info);
    LONG& current = bar == SB_HORZ ? scroll_.x : scroll_.y;
    if (info.nPos != current) {
        current = info.nPos;
        InvalidateRect(window_, nullptr, FALSE);
    }
}

void MainWindow::onScroll(int bar, WPARAM w) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window_, bar, &info);
    const int line = lineHeight();
    int position = info.nPos;
    switch (LOWORD(w)) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    scrollTo(bar, position);
}

int MainWindow::arrowAt(LPARAM point) const {
    if (!scaler_) {
        return -1; // nothing shown yet
    }
    const int x = panelCoordinate(GET_X_LPARAM(point), origin_.x - scroll_.x, scaler_->scale());
    const int y = panelCoordinate(GET_Y_LPARAM(point), origin_.y - scroll_.y, scaler_->scale());
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        if (arrows_[i].bounds.contains(x, y)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// One press of an arrow: the step, and its handler's repaints, happen at once.
void MainWindow::pressArrow(int arrow) {
    arrows_[static_cast<std::size_t>(arrow)].selector->press(
        arrows_[static_cast<std::size_t>(arrow)].button);
}

void MainWindow::releaseArrow() {
    if (held_ < 0) {
        return;
    }
    const int released = held_;
    held_ = -1;
    heldKey_ = 0;
    heldInside_ = false;
    KillTimer(window_, RepeatTimer);
    showChanged(arrows_[static_cast<std::size_t>(released)].bounds);
}

// A scroll bar's line: 16 panel pixels on the screen.
int MainWindow::lineHeight() const {
    const render::Scale scale = scaler_ ? scaler_->scale() : render::Scale{};
    return std::max(1, 16 * scale.numerator / scale.denominator);
}

bool MainWindow::fitted() const {
    return (fullScreen_ || IsZoomed(window_)) && scaler_;
}

render::Scale MainWindow::scale() const {
    return scaler_ ? scaler_->scale() : render::Scale{};
}

void MainWindow::setFitMode(render::FitMode mode) {
    fitMode_ = mode;
    fitToState();
}

void MainWindow::setFullScreen(bool on) {
    if (on) {
        enterFullScreen();
    } else {
        leaveFullScreen();
    }
}

void MainWindow::enterFullScreen() {
    if (fullScreen_) {
        return;
    }
    if (!neverAWindow_) {
        windowPlacement_.length = sizeof windowPlacement_;
        GetWindowPlacement(window_, &windowPlacement_);
    }
    windowStyle_ = GetWindowLongW(window_, GWL_STYLE);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    fullScreen_ = true;
    SetWindowLongW(window_, GWL_STYLE, (windowStyle_ & ~WS_OVERLAPPEDWINDOW) | WS_POPUP);
    const RECT& screen = monitor.rcMonitor;
    SetWindowPos(window_, HWND_TOP, screen.left, screen.top, screen.right - screen.left,
                 screen.bottom - screen.top, SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
    fitToState();
}

void MainWindow::leaveFullScreen() {
    if (!fullScreen_) {
        return;
    }
    fullScreen_ = false;
    SetWindowLongW(window_, GWL_STYLE, windowStyle_ & ~WS_POPUP);
    if (neverAWindow_) {
        // Started full screen: the window comes at its stored place and size.
        neverAWindow_ = false;
        SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
        ShowWindow(window_, SW_SHOWNORMAL);
        placeAtStoredGeometry();
    } else {
        SetWindowPlacement(window_, &windowPlacement_);
        SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    }
    fitToState();
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
        auto* self = static_cast<MainWindow*>(create->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, w, l);
    }
    if (message == WM_NCDESTROY) {
        self->window_ = nullptr;
        return DefWindowProcW(window, message, w, l);
    }
    // What fails in the shell itself (a bitmap the system would not give) is shown in the error
    // box as a handler's error is, and the program goes on.
    LRESULT result = 0;
    components::dispatch([&] { result = self->handleMessage(message, w, l); });
    return result;
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case WM_PAINT:
        paint();
        return 0;
    case WM_SIZE:
        if (w != SIZE_MINIMIZED) {
            fitToState();
        }
        return 0;
    case WM_HSCROLL:
        onScroll(SB_HORZ, w);
        return 0;
    case WM_VSCROLL:
        onScroll(SB_VERT, w);
        return 0;
    case WM_MOUSEWHEEL: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_POS;
        GetScrollInfo(window_, SB_VERT, &info);
        scrollTo(SB_VERT, info.nPos - GET_WHEEL_DELTA_WPARAM(w) * 3 * lineHeight() / WHEEL_DELTA);
        return 0;
    }
    case WM_LBUTTONDOWN: {
        const int arrow = arrowAt(l);
        if (arrow >= 0) {
            releaseArrow();
            SetCapture(window_);
            held_ = arrow;
            heldInside_ = true;
            showChanged(arrows_[static_cast<std::size_t>(arrow)].bounds);
            SetTimer(window_, RepeatTimer, repeatDelay(), nullptr);
            pressArrow(arrow);
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (held_ >= 0) {
            const bool inside = arrowAt(l) == held_;
            if (inside != heldInside_) {
                heldInside_ = inside;
                showChanged(arrows_[static_cast<std::size_t>(held_)].bounds);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (held_ >= 0) {
            ReleaseCapture(); // WM_CAPTURECHANGED releases the arrow
            releaseArrow();
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (heldKey_ == 0) {
            releaseArrow();
        }
        return 0;
    case WM_KILLFOCUS:
        // A key let go in another window sends no release here.
        if (heldKey_ != 0) {
            releaseArrow();
        }
        return 0;
    case WM_KEYUP:
        if (heldKey_ != 0 && w == heldKey_) {
            releaseArrow();
        }
        return 0;
    case WM_CONTEXTMENU:
        showMenu(l);
        return 0;
    case WM_TIMER:
        if (w == AnimationTimer) {
            form_.Timer1->tick();
        } else if (w == RepeatTimer && held_ >= 0) {
            SetTimer(window_, RepeatTimer, repeatInterval(), nullptr);
            if (heldInside_) {
                pressArrow(held_);
            }
        }
        return 0;
    case WM_KEYDOWN:
        if (w == VK_ESCAPE) {
            leaveFullScreen();
        } else if (!onKey(w, l)) {
            return DefWindowProcW(window_, message, w, l);
        }
        return 0;
    case WM_DPICHANGED: {
        // The window moved to a monitor of another scale: it takes that monitor's zoom, in the
        // rectangle that Windows suggests for it.
        if (askedZoom_ == 0) {
            windowZoom_ = std::max(1, static_cast<int>(HIWORD(w)) / DesignDpi);
        }
        const RECT* suggested = reinterpret_cast<const RECT*>(l);
        if (!fullScreen_) {
            SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        fitToState();
        return 0;
    }
    case WM_DESTROY:
        KillTimer(window_, AnimationTimer);
        KillTimer(window_, RepeatTimer);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, w, l);
    }
}

// The system's own answer decides: SetTimer gives 0 when it has no timer left.
bool MainWindow::start(int milliseconds) {
    return SetTimer(window_, AnimationTimer, static_cast<UINT>(std::max(milliseconds, 1)),
                    nullptr) != 0;
}

void MainWindow::stop() {
    KillTimer(window_, AnimationTimer);
}

// A key of the commands' table runs its command: the voltages' keys hold their arrow until the
// key is let go (one press, one step; held, the arrow's own repeat, not the keyboard's).
bool MainWindow::onKey(WPARAM key, LPARAM flags) {
    const bool repeated = (flags & (LPARAM{1} << 30)) != 0;
    for (const commands::CommandEntry& entry : commands::Commands) {
        const KeyStroke stroke = keyStroke(entry.key);
        if (stroke.key == 0 || stroke.key != key || stroke.control != held(VK_CONTROL) ||
            stroke.shift != held(VK_SHIFT)) {
            continue;
        }
        const int arrow = arrowFor(entry.command);
        if (arrow >= 0) {
            if (!repeated) {
                holdArrowByKey(arrow, static_cast<UINT>(key));
            }
        } else if (!repeated || entry.command == commands::Command::Step) {
            run(entry.command);
        }
        return true;
    }
    return false;
}

void MainWindow::holdArrowByKey(int arrow, UINT key) {
    releaseArrow();
    held_ = arrow;
    heldInside_ = true;
    heldKey_ = key;
    showChanged(arrows_[static_cast<std::size_t>(arrow)].bounds);
    SetTimer(window_, RepeatTimer, repeatDelay(), nullptr);
    pressArrow(arrow);
}

// The place in arrows_ of the arrow that a voltage command presses; -1 for the other commands.
int MainWindow::arrowFor(commands::Command command) const {
    const std::optional<commands::SelectorArrow> pressed = commands::arrowOf(command, form_);
    for (std::size_t i = 0; pressed && i < arrows_.size(); ++i) {
        if (arrows_[i].selector == pressed->selector && arrows_[i].button == pressed->button) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::wstring MainWindow::words(commands::Command command) const {
    return wide(std::string(commands::wordsOf(commands::entryOf(command), form_.language())));
}

// The menu of every command in the display's language, each with its key beside it, the states
// that are on ticked.
void MainWindow::showMenu(LPARAM point) {
    const HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return;
    }
    std::vector<commands::Command> listed;
    for (const auto& group : commands::MenuGroups) {
        if (!listed.empty()) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        for (const commands::Command command : group) {
            if (std::find(listed.begin(), listed.end(), command) != listed.end()) {
                continue;
            }
            listed.push_back(command);
            const commands::CommandEntry& entry = commands::entryOf(command);
            std::wstring text = words(command);
            if (!entry.key.empty()) {
                text += L'\t' + wide(std::string(entry.key));
            }
            const auto place = static_cast<UINT>(&entry - commands::Commands.data());
            AppendMenuW(menu,
                        MF_STRING |
                            (commands::isOn(command, form_, *this) ? MF_CHECKED : MF_UNCHECKED),
                        FirstMenuEntry + place, text.c_str());
        }
    }
    POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    if (point == -1) {
        // From the keyboard (the menu key, Shift+F10): at the client area's middle.
        RECT client{};
        GetClientRect(window_, &client);
        at = {client.right / 2, client.bottom / 2};
        ClientToScreen(window_, &at);
    }
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window_, nullptr));
    DestroyMenu(menu);
    if (chosen >= FirstMenuEntry && chosen < FirstMenuEntry + commands::Commands.size()) {
        run(commands::Commands[chosen - FirstMenuEntry].command);
    }
}

void MainWindow::run(commands::Command command) {
    commands::run(command, form_, *this);
}

// From the menu: one press, the step and its handler's repaints at once.
void MainWindow::pressArrow(components::UpDown& selector, components::UpDownButton button) {
    selector.press(button);
}

void MainWindow::showStepRefusal(const std::string& why) {
    if (!why.empty()) {
        MessageBoxW(window_, wide(why).c_str(), wide(form_.title()).c_str(),
                    MB_OK | MB_ICONINFORMATION);
    }
}

void MainWindow::showLanguage() {
    SetWindowTextW(window_, wide(form_.title()).c_str());
    readingsText_.clear();
    updateReadings();
}

drawing::Image MainWindow::screenPicture() const {
    return render::enlarged(display_.picture(), scaler_ ? scaler_->scale().wholeZoom() : 1);
}

void MainWindow::reportError(const std::wstring& text) {
    MessageBoxW(window_, text.c_str(), applicationTitle().c_str(), MB_OK | MB_ICONERROR);
}

void MainWindow::copyPicture() {
    const std::wstring error = copyToClipboard(window_, screenPicture());
    if (!error.empty()) {
        reportError(error);
    }
}

// The system's own dialogue for saving, starting with `name`; empty where the user cancels.
std::wstring MainWindow::chosenPath(commands::Command command, const wchar_t* name,
                                    const wchar_t* filter, const wchar_t* extension) {
    std::vector<wchar_t> file(32768, L'\0');
    std::wcsncpy(file.data(), name, file.size() - 1);
    const std::wstring title = words(command);
    OPENFILENAMEW dialogue{};
    dialogue.lStructSize = sizeof dialogue;
    dialogue.hwndOwner = window_;
    dialogue.lpstrFilter = filter;
    dialogue.lpstrFile = file.data();
    dialogue.nMaxFile = static_cast<DWORD>(file.size());
    dialogue.lpstrTitle = title.c_str();
    dialogue.lpstrDefExt = extension;
    dialogue.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialogue)) {
        return {};
    }
    return file.data();
}

// The picture is taken at the key press: what was on the screen then.
void MainWindow::savePictureAs() {
    const std::vector<std::uint8_t> png = encodePng(screenPicture());
    const std::wstring path =
        chosenPath(commands::Command::SavePicture, L"mosfet.png", L"PNG (*.png)\0*.png\0", L"png");
    if (path.empty()) {
        return;
    }
    if (const std::wstring error = replaceFile(path, png); !error.empty()) {
        reportError(path + L": " + error);
    }
}

// The animation starts from the live state at the key press: while the dialogue is open the
// display goes on, the file does not.
void MainWindow::saveAnimationAs() {
    const drawing::Image& frame = display_.frame();
    image_files::GifWriter gif(frame.width(), frame.height(),
                               scaler_ ? scaler_->scale().wholeZoom() : 1);
    app::animateFrom(
        display_, app::LiveAnimationSeconds, form_.Timer1->slow(),
        [&gif](const drawing::Image& next, int milliseconds) { gif.addFrame(next, milliseconds); });
    const std::vector<std::uint8_t> bytes = gif.finish();
    const std::wstring path = chosenPath(commands::Command::SaveAnimation, L"mosfet.gif",
                                         L"GIF (*.gif)\0*.gif\0", L"gif");
    if (path.empty()) {
        return;
    }
    if (const std::wstring error = replaceFile(path, bytes); !error.empty()) {
        reportError(path + L": " + error);
    }
}

void MainWindow::showLicence() {
    const std::string text =
        std::string(LicenceText) +
        "\n\nLinked into mosfet.exe: the MinGW-w64 runtime and winpthreads under their licences, "
        "and GCC's runtime libraries under the GPL with the GCC Runtime Library Exception; their "
        "notices are in the licenses folder beside the program.";
    MessageBoxW(window_, wide(text).c_str(), words(commands::Command::Licence).c_str(), MB_OK);
}

int MainWindow::readingsHeight() const {
    if (!readingsShown_ || !scaler_) {
        return 0;
    }
    const render::Scale scale = scaler_->scale();
    return (readings::LineRows * scale.numerator + scale.denominator - 1) / scale.denominator;
}

RECT MainWindow::readingsRect() const {
    const int left = origin_.x - scroll_.x;
    const int top = origin_.y - scroll_.y + (scaler_ ? scaler_->height() : 0);
    return RECT{left, top, left + (scaler_ ? scaler_->width() : 0), top + readingsHeight()};
}

void MainWindow::setReadingsShown(bool shown) {
    if (shown == readingsShown_) {
        return;
    }
    const int before = readingsHeight();
    readingsShown_ = shown;
    readingsText_.clear();
    if (window_ == nullptr) {
        return; // the window is placed with the line when it is shown
    }
    if (!fullScreen_ && !IsZoomed(window_)) {
        // The window grows by the line, and shrinks again, so that the panel stays whole.
        RECT outer{};
        GetWindowRect(window_, &outer);
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left,
                     outer.bottom - outer.top + readingsHeight() - before,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    fitToState();
    updateReadings();
}

// The line says the readings at the selectors' setting; it is drawn again only when its words
// change.
void MainWindow::updateReadings() {
    if (!readingsShown_ || window_ == nullptr) {
        return;
    }
    const readings::Readings r = readings::readingsAt(form_.UpDown1->Position(),
                                                      form_.UpDown2->Position(), form_.language());
    std::wstring text = wide(r.line);
    if (text != readingsText_) {
        readingsText_ = std::move(text);
        const RECT line = readingsRect();
        InvalidateRect(window_, &line, FALSE);
    }
}

void MainWindow::paintReadings(HDC device) {
    if (!readingsShown_ || !scaler_) {
        return;
    }
    const RECT line = readingsRect();
    FillRect(device, &line, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const render::Scale scale = scaler_->scale();
    const int pixels =
        std::max(1, (2 * readings::LineLetterPixels * scale.numerator + scale.denominator) /
                        (2 * scale.denominator));
    if (readingsFont_ == nullptr || pixels != readingsFontPixels_) {
        if (readingsFont_ != nullptr) {
            DeleteObject(readingsFont_);
        }
        readingsFont_ = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
        readingsFontPixels_ = pixels;
    }
    const HGDIOBJ previous = SelectObject(device, readingsFont_);
    SetBkMode(device, TRANSPARENT);
    SetTextColor(device, RGB(0, 0, 0));
    RECT text = line;
    text.left +=
        (readings::LineMargin * scale.numerator + scale.denominator / 2) / scale.denominator;
    DrawTextW(device, readingsText_.c_str(), static_cast<int>(readingsText_.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(device, previous);
}

} // namespace windows
