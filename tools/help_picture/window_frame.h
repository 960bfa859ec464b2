#pragma once

#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QString>

// A plain light window frame around a client area: a title bar with the icon,
// the caption and a close button, and a thin border.
struct FramedWindow {
    QImage image;
    QPoint clientOrigin; // where the client area starts in the image
};

FramedWindow frameWindow(const QImage& client, const QString& caption, const QIcon& icon);
