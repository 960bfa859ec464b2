#pragma once

#include <QPoint>

// Where tests, benchmarks and fuzz targets click, in pixels of a window's
// client area. Each point is taken from its window's design table, so a
// change of the design moves the click with the control it aims at.
namespace clicks {

// The test window (Form1).
QPoint blueButtonCaption();     // the caption Label1 over the blue arrow
QPoint blueButtonArrowCorner(); // a corner of the arrow Image3, off the caption
QPoint answerLine(int index);   // the answer Label3(index)
QPoint helpIcon();              // Image5

// The start window (Form2).
QPoint startLine(int index); // the text line Label1(index)
QPoint countdownLine();      // Label1(6)
QPoint startHelpLine();      // Label2

} // namespace clicks
