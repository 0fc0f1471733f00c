#include "page.h"

#include "page_bridge.h"

namespace web {

Page::Page(TForm1& form)
    : form_(form), screen_(form.Panel1->frame()), clock_(*form.Timer1, [this] { present(); }) {
    form_.Panel1->onChanged = [this](const render::Rect& area) { screen_.markChanged(area); };
}

Page::~Page() {
    form_.Panel1->onChanged = nullptr;
}

bool Page::setZoom(int zoom) {
    if (!screen_.setZoom(zoom)) {
        return false;
    }
    present();
    return true;
}

void Page::press(components::UpDown& selector, components::UpDownButton button) {
    selector.press(button);
    present();
}

void Page::setLanguage(pictures::Language language) {
    form_.setLanguage(language);
    present();
}

void Page::present() {
    const Screen::Part changed = screen_.takeChanged();
    if (!changed.area.empty()) {
        webShowFrame(changed.pixels, changed.area.x, changed.area.y, changed.area.width,
                     changed.area.height, screen_.width(), screen_.height());
    }
}

} // namespace web
