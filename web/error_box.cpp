/*
 * Sends each error text that the components report, worded by errorBoxText, to the page's box.
 */
#include "error_box.h"

#include "components/dispatch.h"
#include "page_bridge.h"

namespace web {

void installErrorBox() {
    components::setErrorReporter([](const std::string& errorText) {
        webShowErrorBox(ApplicationTitle, components::errorBoxText(errorText).c_str());
    });
}

} // namespace web
