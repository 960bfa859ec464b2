#include "colour.h"

namespace forms {

namespace {

// The standard colour scheme, so that every window looks the same on every desktop.
QColor systemColour(std::uint32_t number)
{
    switch (number) {
    case 0x04: // menu
    case 0x0F: // button face
        return {240, 240, 240};
    case 0x05: // window background
        return Qt::white;
    default: // window text, button text and the rest
        return Qt::black;
    }
}

} // namespace

QColor toQColor(Colour colour)
{
    if (colour & 0x80000000u)
        return systemColour(colour & 0xFFu);
    return {int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)};
}

} // namespace forms
