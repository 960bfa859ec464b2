#pragma once

#include "design.h"

#include <QRect>
#include <QString>

class QPainter;

namespace forms {

// Draws a label's caption inside its fixed box: from the top edge, wrapped
// between words (a word wider than the box breaks anywhere), aligned left or
// centred. Lines stand the font's full line height apart; only the lines
// that begin inside the box are drawn, and the box's bottom edge cuts the
// last of them. A carriage return, alone or followed by a line feed, breaks
// the line.
void drawLabelText(QPainter& painter, const QRect& box, const QString& text, const StandInFont& font,
                   Alignment alignment);

// The number of lines that a caption takes in a box `width` pixels wide,
// however tall the box.
int labelLineCount(const QString& text, int width, const StandInFont& font);

} // namespace forms
