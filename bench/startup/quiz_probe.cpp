// The program's own start-up, as in its main(), on an application object that
// reports when each window is first on screen. The same windows, runtime and
// libraries as the program; only the clock is added.
#include "application.h"
#include "form2.h"
#include "paint_clock.h"
#include "program.h"
#include "program_identity.h"

int main(int, char** argv)
{
    forms::startReadingFontConfiguration();
    int qtArgc = 1;
    PaintClockApplication app(qtArgc, argv);
    setProgramIdentity();
    forms::Program program(QStringLiteral("Тест з теорії ймовірності"));
    program.start<Form2>();
    return program.exec();
}
