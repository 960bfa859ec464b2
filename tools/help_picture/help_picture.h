#pragma once

#include "test_window_shot.h"

#include <QByteArray>
#include <QImage>

// The help window's picture: the test window, scaled down and framed, with
// red words and arrows that name the question, the score and the answers.
// Everything else is transparent.
QImage composeHelpPicture(const TestWindowShot& shot);

// The picture as a GIF: 255 colours and a transparent white at index 255.
QByteArray encodeHelpPicture(const QImage& picture);
