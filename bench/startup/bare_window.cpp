// The yardstick of the start-up benchmark: the least a Qt 6 program does to
// show a window like the start window (frameless, 634 x 438, one label), on
// the same clock; it quits once the window is on screen.
#include "paint_clock.h"

#include <QLabel>
#include <QVBoxLayout>

int main(int, char** argv)
{
    int qtArgc = 1;
    PaintClockApplication app(qtArgc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(634, 438);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Навчальний тест з теорії ймовірності")), 0, Qt::AlignCenter);
    app.onFirstPaint = [](QWidget&) { QCoreApplication::quit(); };
    window.show();
    return app.exec();
}
