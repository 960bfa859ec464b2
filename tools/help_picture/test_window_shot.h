#pragma once

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

// The test window as the user sees it while checking question 2 of the sample
// questions: the first answer chosen and the blue button held down.
struct TestWindowShot {
    QImage client; // the client area as the window draws it
    QString caption;
    QIcon icon;
    QPoint pointer; // where the button is held, in client pixels
    // What the help picture points at, in client pixels.
    QRect question;
    QRect score;
    std::array<QRect, 3> answers;
};

// Runs the test window on the questions of a TSV file: answers question 1
// right, goes on to question 2, chooses its first answer and presses the blue
// button without releasing it. Needs a QApplication.
TestWindowShot shootTestWindow(const QString& questionsTsv);
