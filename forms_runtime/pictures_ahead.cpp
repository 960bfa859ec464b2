/*
 * Keeps a queue of resource paths and decodes them through loadPicture, one per turn of the event
 * loop. decodeWhenIdle queues a path and starts the chain only when the queue was empty.
 * decodeNext posts itself again while paths remain. The two design walkers queue a window's own
 * picture and its visible controls' pictures, or else its hidden controls' pictures.
 */
#include "pictures_ahead.h"

#include "controls.h"

#include <QTimer>
#include <deque>

namespace forms {

namespace {

// Paths are queued as given; a path queued twice is passed to loadPicture twice.
std::deque<const char*> waiting;

void decodeNext()
{
    if (waiting.empty())
        return;
    loadPicture(waiting.front());
    waiting.pop_front();
    if (!waiting.empty())
        QTimer::singleShot(0, decodeNext);
}

// Only Image and PictureBox controls count; a picture set on any other kind of control is never
// queued.
bool hasPicture(const ControlDesign& control)
{
    return control.picture && (control.kind == ControlClass::Image || control.kind == ControlClass::PictureBox);
}

} // namespace

void decodeWhenIdle(const char* resourcePath)
{
    waiting.push_back(resourcePath);
    if (waiting.size() == 1)
        QTimer::singleShot(0, decodeNext);
}

void decodeShownPicturesWhenIdle(const FormDesign& design)
{
    if (design.picture)
        decodeWhenIdle(design.picture);
    for (const ControlDesign& control : design.controls)
        if (hasPicture(control) && control.visible)
            decodeWhenIdle(control.picture);
}

void decodeHiddenPicturesWhenIdle(const FormDesign& design)
{
    for (const ControlDesign& control : design.controls)
        if (hasPicture(control) && !control.visible)
            decodeWhenIdle(control.picture);
}

} // namespace forms
