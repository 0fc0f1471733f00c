/*
 * Composes the chart by passing one image through four painters in turn; the boundary curve comes
 * last, over what the others have drawn.
 */
#include "output_characteristics.h"

#include "boundary_curve.h"
#include "chart_axes.h"
#include "chart_curves.h"
#include "chart_geometry.h"
#include "chart_texts.h"

namespace pictures {

drawing::Image outputCharacteristics(Language language) {
    drawing::Image image(chart::PictureWidth, chart::PictureHeight);
    chart::drawAxes(image);
    chart::drawTexts(image, language);
    chart::drawCharacteristicCurves(image);
    chart::drawBoundaryCurve(image);
    return image;
}

} // namespace pictures
