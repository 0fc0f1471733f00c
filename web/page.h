#pragma once

#include "app/display.h"
#include "drawing/image.h"
#include "interval_clock.h"
#include "render/rect.h"
#include "screen.h"

#include <array>

namespace web {

// TForm1 on a web page: the canvas shows the panel's frame with the selectors' arrows drawn on it
// as the window draws them, at a whole-number zoom; the page's buttons over the arrows forward
// presses and say when an arrow is held down, and the page's interval is the timer's clock.
// After each event, press or tick, the page gets what it changed on its canvas.
class Page {
public:
    explicit Page(app::Display& display);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    TForm1& form() const { return form_; }
    IntervalClock& clock() { return clock_; }

    // The whole frame anew at a scale of device pixels per panel pixel, through the core's scaler;
    // false, with nothing changed, when there is no memory for the frame at that scale.
    bool setScale(render::Scale scale);

    // The selectors walked to a setting by presses, as a link asks; false where a position is
    // out of its selector's range, which stops the walk there.
    bool walkTo(int drain, int gateStep);

    // One press of an arrow by the user.
    void press(components::UpDown& selector, components::UpDownButton button);

    // The arrow shows held down, or released again.
    void hold(components::UpDown& selector, components::UpDownButton button, bool held);
    // The panel as the canvas shows it, arrows and all, with every pixel a zoom x zoom block, to
    // the page for print. False where the memory for it cannot be had.
    bool print(int zoom);
    // The display's texts in another language, at the setting it shows.
    void setLanguage(pictures::Language language);

    // One tick of the paused display (pausing it first); false where no timer runs.
    bool step();
    // `ticks` periods of the timer pass at once, while it runs and plays, shown once at the end.
    void advance(long ticks);
    // Ticks the display has shown since the start, from the clock and from steps; -1 once a
    // press has changed the setting since the last of them, when the picture is no longer the
    // one that the start, the walk to the setting and that many ticks give.
    long ticksFromStart() const;

private:
    struct Arrow {
        components::UpDown* selector;
        components::UpDownButton button;
        bool held = false;
        // Its picture as it shows, laid over the canvas's pixels at a whole zoom: made once, its
        // bounds' size, so that showing a press or a tick allocates nothing.
        drawing::Image picture{0, 0};
    };

    static render::Rect bounds(const Arrow& arrow);
    // The arrow as it shows, released or held, drawn into the image at `place`.
    static void draw(drawing::Image& image, const Arrow& arrow, const render::Rect& place);
    // The shown frame is made at its first need, at a fractional scale or for print.
    bool shownMade() const;
    void makeShown();
    // Whether the area, grown by `margin` panel pixels on every side, touches an arrow.
    bool touchesArrow(const render::Rect& area, int margin) const;
    // A changed rectangle of the panel's frame is due on the canvas. Where it touches an arrow it
    // goes into the shown frame at once, with the arrows over it; elsewhere the panel's frame
    // shows as it is, and the shown frame takes it only when something reads it there.
    void takePanel(const render::Rect& area);
    // The shown frame takes what the panel's frame has newer.
    void catchUp();
    void present();

    app::Display& display_;
    TForm1& form_;
    std::array<Arrow, 4> arrows_;
    // The panel's frame with the arrows on it: what the canvas shows. Empty until first needed.
    drawing::Image shown_;
    // Where the panel's frame is newer than the shown frame: a rectangle that touches no arrow,
    // so that there the panel's frame is what the canvas shows. Everywhere else the two differ
    // only in the arrows.
    render::Rect behind_;
    Screen screen_;
    IntervalClock clock_;
    long steps_ = 0;
    bool movedSinceTick_ = false;
};

} // namespace web
