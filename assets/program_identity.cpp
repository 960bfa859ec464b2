#include "program_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

void setProgramIdentity()
{
    // One folder per pixel size, each holding the same picture.
    const QDir sizes(QStringLiteral(":/program_icon"));
    QIcon icon;
    for (const QString& size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QStringLiteral("/naxo-test.png")));
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PROGRAM_ID));
}
