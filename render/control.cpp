/*
 * Registers the control while its derived part is still unbuilt, so draw must not be called from
 * here.
 */
#include "control.h"

#include "panel.h"

namespace render {

Control::Control(Panel& parent) : panel_(parent) {
    parent.add(*this);
}

} // namespace render
