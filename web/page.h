#pragma once

#include "app/unit1.h"
#include "interval_clock.h"
#include "screen.h"

namespace web {

// TForm1 on a web page: the canvas shows the panel's frame at a whole-number zoom, the page's
// buttons forward presses of the selectors' arrows, and the page's interval is the timer's clock.
// After each event, press or tick, the page gets what it changed on its canvas.
class Page {
public:
    explicit Page(TForm1& form);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    TForm1& form() const { return form_; }
    IntervalClock& clock() { return clock_; }

    // The whole frame anew, with every panel pixel as a zoom x zoom block; false, with nothing
    // changed, when there is no memory for the frame at that zoom.
    bool setZoom(int zoom);

    // One press of an arrow by the user.
    void press(components::UpDown& selector, components::UpDownButton button);

    // The display's texts in another language, at the setting it shows.
    void setLanguage(pictures::Language language);

private:
    void present();

    TForm1& form_;
    Screen screen_;
    IntervalClock clock_;
};

} // namespace web
