// Starts the program: the runtime shows the first window; everything after
// that is the windows' handlers.
#include "application.h"
#include "form2.h"
#include "program.h"
#include "program_identity.h"

#include <QApplication>

int main(int, char** argv)
{
    int qtArgc = 1; // the program reads no command line
    const auto application = forms::openApplication(qtArgc, argv);
    setProgramIdentity();
    forms::Program program(QStringLiteral("Тест з теорії ймовірності"));
    program.start<Form2>();
    return program.exec();
}
