/*
 * Opens the QApplication with a temporary message handler that holds Qt's log lines while the
 * display is opened, then prints them to stderr. A fatal message is replaced by the program's own
 * line. Reading the font configuration starts first, on a detached thread, so it overlaps the
 * display opening.
 */
#include "application.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <thread>
#include <utility>

namespace forms {

namespace {

constexpr char noDisplay[] = "Немає графічного сеансу: програмі ніде показати вікно. Запустіть її на робочому "
                             "столі (потрібен DISPLAY або WAYLAND_DISPLAY).\n";

// Qt's messages while it opens the display, held back so that a failure
// shows the program's own line alone.
QStringList heldMessages;

void holdMessageOrReportNoDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        // _Exit ends the process at once with status 1, before Qt can abort, so the held messages
        // are never printed.
        std::_Exit(1);
    }
    heldMessages.append(qFormatLogMessage(type, context, message));
}

} // namespace

std::unique_ptr<QApplication> openApplication(int& argc, char** argv)
{
    startReadingFontConfiguration();
    const QtMessageHandler previous = qInstallMessageHandler(holdMessageOrReportNoDisplay);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // std::exchange empties the list while replaying it, so a later call starts with nothing held.
    for (const QString& message : std::exchange(heldMessages, {}))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    return application;
}

void startReadingFontConfiguration()
{
    std::thread(FcInit).detach();
}

} // namespace forms
