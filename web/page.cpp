#include "page.h"

#include "page_bridge.h"
#include "render/selector_look.h"

#include <algorithm>
#include <new>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace web {

Page::Page(app::Display& display)
    : display_(display),
      form_(display.form()), arrows_{{{display.form().UpDown1, components::UpDownButton::btNext},
                                      {display.form().UpDown1, components::UpDownButton::btPrev},
                                      {display.form().UpDown2, components::UpDownButton::btNext},
                                      {display.form().UpDown2, components::UpDownButton::btPrev}}},
      shown_(0, 0), screen_(display.frame()), clock_(*form_.Timer1, [this] {
          movedSinceTick_ = false;
          present();
      }) {
    for (Arrow& arrow : arrows_) {
        const render::Rect place = bounds(arrow);
        arrow.picture = drawing::Image(place.width, place.height);
    }
    display_.setOnChanged([this](const render::Rect& area) { takePanel(area); });
}

Page::~Page() {
    display_.setOnChanged(nullptr);
}

bool Page::walkTo(int drain, int gateStep) {
    bool reached = true;
    try {
        display_.walkTo(drain, gateStep);
    } catch (const app::Unreachable&) {
        reached = false;
    }
    present();
    return reached;
}

bool Page::setScale(render::Scale scale) {
    if (!screen_.setScale(scale)) {
        return false;
    }
    present();
    return true;
}

void Page::press(components::UpDown& selector, components::UpDownButton button) {
    const int before = selector.Position();
    selector.press(button);
    // Every tick moves each electron two columns whatever the setting, and puts it on the row
    // that the setting gives: after a tick at the setting shown, the electrons are where the
    // same number of ticks from the start puts them.
    if (selector.Position() != before && clock_.ticksDelivered() + steps_ > 0) {
        movedSinceTick_ = true;
    }
    present();
}

bool Page::step() {
    if (form_.Timer1->step() != components::StepOutcome::Stepped) {
        return false;
    }
    ++steps_;
    movedSinceTick_ = false;
    present();
    return true;
}

void Page::advance(long ticks) {
    if (const long passed = display_.passTicks(ticks); passed > 0) {
        steps_ += passed;
        movedSinceTick_ = false;
    }
    present();
}

long Page::ticksFromStart() const {
    return movedSinceTick_ ? -1 : clock_.ticksDelivered() + steps_;
}

void Page::hold(components::UpDown& selector, components::UpDownButton button, bool held) {
    for (Arrow& arrow : arrows_) {
        if (arrow.selector == &selector && arrow.button == button && arrow.held != held) {
            arrow.held = held;
            if (shownMade()) {
                draw(shown_, arrow, bounds(arrow));
            }
            screen_.markChanged(bounds(arrow));
            present();
        }
    }
}

render::Rect Page::bounds(const Arrow& arrow) {
    const components::UpDown& selector = *arrow.selector;
    const render::Rect whole{selector.Left(), selector.Top(), selector.Width(), selector.Height()};
    return arrow.button == components::UpDownButton::btNext ? render::upperArrowBounds(whole)
                                                            : render::lowerArrowBounds(whole);
}

void Page::draw(drawing::Image& image, const Arrow& arrow, const render::Rect& place) {
    render::drawArrowButton(image, place,
                            arrow.button == components::UpDownButton::btNext
                                ? render::ArrowPointing::Up
                                : render::ArrowPointing::Down,
                            arrow.held);
}

bool Page::shownMade() const {
    return shown_.width() != 0;
}

void Page::makeShown() {
    if (shownMade()) {
        return;
    }
    shown_ = display_.frame();
    behind_ = {};
    for (const Arrow& arrow : arrows_) {
        draw(shown_, arrow, bounds(arrow));
    }
}

bool Page::touchesArrow(const render::Rect& area, int margin) const {
    const render::Rect near{area.x - margin, area.y - margin, area.width + 2 * margin,
                            area.height + 2 * margin};
    return std::any_of(arrows_.begin(), arrows_.end(),
                       [&](const Arrow& arrow) { return intersects(bounds(arrow), near); });
}

void Page::takePanel(const render::Rect& area) {
    const drawing::Image& panel = display_.frame();
    const render::Rect inside = intersected(area, {0, 0, panel.width(), panel.height()});
    if (inside.empty()) {
        return;
    }
    screen_.markChanged(inside);
    if (!shownMade()) {
        return;
    }
    const render::Rect behind = render::united(behind_, inside);
    if (!touchesArrow(behind, 0)) {
        behind_ = behind;
        return;
    }
    catchUp();
    for (int y = inside.y; y < inside.bottom(); ++y) {
        std::copy_n(panel.row(y) + inside.x, inside.width, shown_.row(y) + inside.x);
    }
    for (const Arrow& arrow : arrows_) {
        if (intersects(bounds(arrow), inside)) {
            draw(shown_, arrow, bounds(arrow));
            screen_.markChanged(bounds(arrow));
        }
    }
}

void Page::catchUp() {
    const drawing::Image& panel = display_.frame();
    for (int y = behind_.y; y < behind_.bottom(); ++y) {
        std::copy_n(panel.row(y) + behind_.x, behind_.width, shown_.row(y) + behind_.x);
    }
    behind_ = {};
}

bool Page::print(int zoom) {
    makeShown();
    catchUp();
    try {
        const render::Scaler scaler(shown_.width(), shown_.height(), {zoom, 1});
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(scaler.width()) *
                                          static_cast<std::size_t>(scaler.height()));
        const render::Rect all{0, 0, scaler.width(), scaler.height()};
        scaler.paint(shown_, all, render::WordPixels{pixels.data(), all.width, all, CanvasPixel});
        webPrintPicture(reinterpret_cast<const std::uint8_t*>(pixels.data()), all.width,
                        all.height);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::invalid_argument&) {
        return false;
    }
    return true;
}

void Page::setLanguage(pictures::Language language) {
    form_.setLanguage(language);
    present();
}

// At a whole zoom every device pixel shows one panel pixel: what changed comes from the panel's
// frame, and the arrows that it reaches are put over it from pictures of their own, so that the
// start needs no second copy of the whole frame. At a fraction the device pixels at an arrow's
// edge mix it with the panel around it, and they come from the shown frame, which differs from
// the panel's frame, caught up, only in the arrows: what changed comes from the panel's frame
// where the device pixels to paint read no arrow's pixel, as for a tick. Below a scale of 1 a
// device pixel reads the panel pixels that it covers, and at any fraction those beside it too.
void Page::present() {
    const auto show = [this](const Screen::Part& part) {
        webShowFrame(part.pixels, part.left, part.rowPixels, part.area.x, part.area.y,
                     part.area.width, part.area.height, screen_.width(), screen_.height(),
                     part.last ? 1 : 0);
    };
    const render::Scale scale = screen_.scale();
    if (scale.whole()) {
        const render::Rect area = screen_.changed();
        std::array<Screen::Cover, std::tuple_size_v<decltype(arrows_)>> covers;
        std::size_t met = 0;
        for (Arrow& arrow : arrows_) {
            const render::Rect place = bounds(arrow);
            if (intersects(place, area)) {
                draw(arrow.picture, arrow, {0, 0, place.width, place.height});
                covers[met++] = {&arrow.picture, place.x, place.y};
            }
        }
        screen_.takeChanged(display_.frame(), std::span<const Screen::Cover>(covers.data(), met),
                            show);
        return;
    }
    const bool fromPanel =
        !touchesArrow(screen_.changed(), scale.denominator / scale.numerator + 1);
    if (!fromPanel) {
        makeShown();
        catchUp();
    }
    screen_.takeChanged(fromPanel ? display_.frame() : shown_, {}, show);
}

} // namespace web
