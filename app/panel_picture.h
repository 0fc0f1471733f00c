#pragma once

#include "pictures/image.h"
#include "unit1.h"

// The panel as the window shows it now, with the selectors' arrows drawn on it released: what a
// saved or copied picture holds.
pictures::Image panelPicture(const TForm1& form);
