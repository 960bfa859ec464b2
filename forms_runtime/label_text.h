#pragma once

#include "design.h"

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace forms {

// Draws a label's caption inside its fixed box: from the top edge, wrapped
// between words (a word wider than the box breaks anywhere), aligned left or
// centred, cut off at the bottom edge. A carriage return, alone or followed
// by a line feed, breaks the line.
void drawLabelText(QPainter& painter, const QRect& box, const QString& text, const QFont& font, Alignment alignment);

} // namespace forms
