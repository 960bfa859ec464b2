#include "program_identity.h"

#include <QGuiApplication>

void setProgramIdentity()
{
    QGuiApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
    // Lets the desktop match the windows to the installed entry and its icon
    // in the hicolor theme; each window that has an icon brings its own.
    QGuiApplication::setDesktopFileName(QStringLiteral(PROGRAM_ID));
}
