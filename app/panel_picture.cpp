/*
 * Copies the panel's frame and draws both selectors onto the copy at their bounds, leaving the
 * frame itself untouched.
 */
#include "panel_picture.h"

#include "render/selector_look.h"

pictures::Image panelPicture(const TForm1& form) {
    pictures::Image image = form.Panel1->frame();
    for (const components::UpDown* selector : {form.UpDown1, form.UpDown2}) {
        render::drawUpDown(
            image, {selector->Left(), selector->Top(), selector->Width(), selector->Height()});
    }
    return image;
}
