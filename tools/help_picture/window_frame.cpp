/*
 * Draws a plain light frame around an already rendered client image and reports where the client
 * lands. The result is two border pixels wider and a title bar plus two border pixels taller. It
 * is filled with the border grey, then the white title bar gets the icon, caption and close cross,
 * and the client is copied in last at clientOrigin. Callers add clientOrigin to client-pixel
 * coordinates to find them in the framed image.
 */
#include "window_frame.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int kBorder = 1;
constexpr int kTitleHeight = 22;
constexpr int kIconSize = 16;
constexpr int kCloseButtonWidth = 34;
const QColor kTitleBar(255, 255, 255);
const QColor kBorderColour(120, 120, 120);
const QColor kCaptionColour(0, 0, 0);

void drawCloseButton(QPainter& painter, QRect button)
{
    const QPointF centre = QRectF(button).center();
    const double half = 4.5;
    painter.setPen(QPen(kCaptionColour, 1.2));
    painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
}

} // namespace

FramedWindow frameWindow(const QImage& client, const QString& caption, const QIcon& icon)
{
    // With a one-pixel border and a 22-pixel title bar, the client starts at (1, 23).
    const QPoint clientOrigin(kBorder, kBorder + kTitleHeight);
    QImage image(client.width() + 2 * kBorder, client.height() + kTitleHeight + 2 * kBorder,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(kBorderColour);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect titleBar(kBorder, kBorder, client.width(), kTitleHeight);
    painter.fillRect(titleBar, kTitleBar);
    // (22 - 16) / 2 = 3, so the icon sits 3 pixels below the title bar's top, at y = 4.
    const int iconTop = titleBar.top() + (kTitleHeight - kIconSize) / 2;
    painter.drawPixmap(titleBar.left() + 4, iconTop, icon.pixmap(kIconSize, kIconSize));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(kCaptionColour);
    const QRect captionArea = titleBar.adjusted(4 + kIconSize + 2, 0, -kCloseButtonWidth, 0);
    painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignVCenter, caption);
    drawCloseButton(painter,
                    QRect(titleBar.right() + 1 - kCloseButtonWidth, titleBar.top(), kCloseButtonWidth, kTitleHeight));

    painter.drawImage(clientOrigin, client);
    return {image, clientOrigin};
}
