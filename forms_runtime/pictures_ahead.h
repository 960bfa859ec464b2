#pragma once

#include "design.h"

namespace forms {

// Pictures decoded in idle time, one per turn of the event loop, so that a
// window shown later, or a hidden control that a click shows, finds its
// picture decoded (loadPicture keeps it) and its first paint or that click
// waits for no decoder.
void decodeWhenIdle(const char* resourcePath);
// What a window shows as it opens: its own picture and those of its visible
// controls. Hidden controls' pictures wait for the window's first paint.
void decodeShownPicturesWhenIdle(const FormDesign& design);
// The pictures of a window's hidden controls.
void decodeHiddenPicturesWhenIdle(const FormDesign& design);

} // namespace forms
