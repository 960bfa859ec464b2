#include "paint_clock.h"

#include "monotonic_clock.h"

#include <QEvent>
#include <cstdio>
#include <unistd.h>

namespace {

// Straight to the pipe, unbuffered: the parent reads each line as it comes.
void writeLine(const QByteArray& line)
{
    const QByteArray text = line + '\n';
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t n = write(STDOUT_FILENO, text.constData() + done, std::size_t(text.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

} // namespace

PaintClockApplication::PaintClockApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool PaintClockApplication::notify(QObject* receiver, QEvent* event)
{
    noteArrival(receiver, *event);
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    // Paints are sent inside the handling of an expose or update request,
    // which flushes once they are all done.
    if (--depth_ == 0 && !paintedNow_.empty())
        reportPaintedWindows();
    return handled;
}

void PaintClockApplication::noteArrival(QObject* receiver, const QEvent& event)
{
    // A typed key reaches the program as a shortcut check, then as the key.
    if (!keySeen_ && (event.type() == QEvent::ShortcutOverride || event.type() == QEvent::KeyPress)) {
        keySeen_ = true;
        writeLine("key " + QByteArray::number(monotonicNanoseconds()));
    }
    if (event.type() != QEvent::Paint || !receiver->isWidgetType())
        return;
    auto* widget = static_cast<QWidget*>(receiver);
    if (widget->isWindow() && !painted_.contains(widget->winId())) {
        painted_.insert(widget->winId());
        paintedNow_.emplace_back(widget);
    }
}

void PaintClockApplication::reportPaintedWindows()
{
    const long long now = monotonicNanoseconds();
    const std::vector<QPointer<QWidget>> windows = std::move(paintedNow_);
    paintedNow_.clear();
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        writeLine("painted " + QByteArray::number(now) + ' ' + QByteArray::number(window->winId()) + ' ' +
                  window->windowTitle().toUtf8());
        if (onFirstPaint)
            onFirstPaint(*window);
    }
}
