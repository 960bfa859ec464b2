#include "click_points.h"

#include "form1_design.h"
#include "form2_design.h"

#include <QRect>
#include <stdexcept>
#include <string>
#include <string_view>

namespace clicks {

namespace {

// The control's rectangle in pixels, as its window places it.
QRect rectOf(const forms::FormDesign& design, std::string_view name, int index = forms::noIndex)
{
    for (const forms::ControlDesign& c : design.controls)
        if (c.name == name && c.index == index)
            return {forms::toPixels(c.left), forms::toPixels(c.top), forms::toPixels(c.width),
                    forms::toPixels(c.height)};
    throw std::invalid_argument(std::string(design.name) + " has no control " + std::string(name));
}

} // namespace

QPoint blueButtonCaption()
{
    return rectOf(form1Design, "Label1").center();
}

QPoint blueButtonArrowCorner()
{
    // Just inside the arrow's top left corner, which the caption's box does not reach.
    return rectOf(form1Design, "Image3").topLeft() + QPoint(2, 2);
}

QPoint answerLine(int index)
{
    return rectOf(form1Design, "Label3", index).center();
}

QPoint helpIcon()
{
    return rectOf(form1Design, "Image5").center();
}

QPoint startLine(int index)
{
    return rectOf(form2Design, "Label1", index).center();
}

QPoint countdownLine()
{
    return startLine(6);
}

QPoint startHelpLine()
{
    return rectOf(form2Design, "Label2").center();
}

} // namespace clicks
