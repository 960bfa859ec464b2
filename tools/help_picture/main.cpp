// help-picture OUTPUT.gif
// Draws the help window's picture from a real screenshot of the test window,
// run offscreen on the sample questions.

#include "help_picture.h"
#include "test_window_shot.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: help-picture OUTPUT.gif\n");
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    try {
        const TestWindowShot shot = shootTestWindow(QStringLiteral(SAMPLE_QUESTIONS));
        const QByteArray gif = encodeHelpPicture(composeHelpPicture(shot));
        QFile out(QString::fromLocal8Bit(argv[1]));
        if (!out.open(QIODevice::WriteOnly) || out.write(gif) != gif.size())
            throw std::runtime_error("cannot write " + out.fileName().toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "help-picture: %s\n", e.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
