#include "help_picture.h"

#include "mouse_pointer.h"
#include "red_marks.h"
#include "window_frame.h"

#include <gif_writer.h>
#include <palette_reducer.h>

#include <QPainter>

namespace {

constexpr QSize kPictureSize{625, 416};
constexpr int kClientWidth = 470; // the client area, scaled down
constexpr QPoint kWindowAt{62, 26};
constexpr int kTransparentIndex = 255;
const QRgb kTransparentWhite = qRgb(255, 255, 255);
// The help window's grey, which shows through the transparent pixels.
const QColor kButtonFace(240, 240, 240);
// Edge pixels at least this opaque are kept, blended onto the grey.
constexpr int kKeptEdgeAlpha = 48;

// Client pixels of the screenshot to picture pixels.
class ClientMap {
public:
    ClientMap(QPoint clientOrigin, double scale) : origin_(clientOrigin), scale_(scale) {}
    QPointF operator()(QPointF clientPoint) const { return origin_ + clientPoint * scale_; }

private:
    QPointF origin_;
    double scale_;
};

// The word at the top left, its arrow down to the question's first letter.
void annotateQuestion(QPainter& painter, const ClientMap& map, const QRect& question)
{
    const QPainterPath words = red_marks::words({QStringLiteral("Питання")}, {6, 2});
    const QRectF area = words.boundingRect();
    red_marks::paint(painter, words);
    red_marks::paint(painter,
                     red_marks::arrow({area.left() + 30, area.bottom() + 4}, map(question.topLeft() + QPoint(-2, 6))));
}

// The words right of the window, level with the score, their arrow pointing
// left at the figure.
void annotateScore(QPainter& painter, const ClientMap& map, const QRect& score)
{
    QPainterPath words = red_marks::words({QStringLiteral("Набрані"), QStringLiteral("бали")}, {});
    words.translate(kPictureSize.width() - 5 - words.boundingRect().right(), map(score.topLeft()).y() - 8);
    const QRectF area = words.boundingRect();
    red_marks::paint(painter, words);
    red_marks::paint(painter,
                     red_marks::arrow({area.left() + 12, area.bottom() + 8}, map(score.center() + QPoint(30, 0))));
}

// A bar down the left margin with an arrow to each answer's first letter,
// and the words under the window.
void annotateAnswers(QPainter& painter, const ClientMap& map, const std::array<QRect, 3>& answers, const QRect& window)
{
    const QPainterPath words = red_marks::words({QStringLiteral("Варіанти відповіді")}, {6, window.bottom() + 3.0});
    std::array<QPointF, 3> letters;
    for (std::size_t i = 0; i < answers.size(); ++i)
        letters[i] = map(answers[i].topLeft() + QPoint(-6, 11));
    const double barX = 30;
    // One shape, so no outline runs across the joints.
    QPainterPath bracket = red_marks::bar({barX, letters.front().y()}, {barX, words.boundingRect().top() - 2});
    for (const QPointF& letter : letters)
        bracket = bracket.united(red_marks::arrow({barX, letter.y()}, letter));
    red_marks::paint(painter, bracket);
    red_marks::paint(painter, words);
}

// A GIF pixel is either solid or transparent: the soft edges of the red
// marks are blended onto the grey they will stand on, or left to drop out.
void settleEdgesOnto(QImage& premultiplied, const QColor& backdrop)
{
    for (int y = 0; y < premultiplied.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(premultiplied.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha < kKeptEdgeAlpha || alpha == 255)
                continue;
            const auto over = [&](int own, int behind) { return own + behind * (255 - alpha) / 255; };
            line[x] = qRgb(over(qRed(line[x]), backdrop.red()), over(qGreen(line[x]), backdrop.green()),
                           over(qBlue(line[x]), backdrop.blue()));
        }
    }
}

} // namespace

QImage composeHelpPicture(const TestWindowShot& shot)
{
    const double scale = double(kClientWidth) / shot.client.width();
    const QImage client = shot.client.scaledToWidth(kClientWidth, Qt::SmoothTransformation);
    const FramedWindow window = frameWindow(client, shot.caption, shot.icon);
    const ClientMap map(kWindowAt + window.clientOrigin, scale);

    QImage picture(kPictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(kWindowAt, window.image);
    drawArrowPointer(painter, map(shot.pointer));
    annotateQuestion(painter, map, shot.question);
    annotateScore(painter, map, shot.score);
    annotateAnswers(painter, map, shot.answers, QRect(kWindowAt, window.image.size()));
    painter.end();
    settleEdgesOnto(picture, kButtonFace);
    return picture;
}

QByteArray encodeHelpPicture(const QImage& picture)
{
    QImage indexed = image_writers::reduceToPalette(picture, kTransparentIndex, kTransparentWhite);
    // White is the transparent colour alone: an opaque white entry (the
    // heading's letters) becomes off-white, or viewers that go by colour
    // would punch holes in it.
    QList<QRgb> palette = indexed.colorTable();
    for (int i = 0; i < kTransparentIndex; ++i) {
        if (palette[i] == kTransparentWhite)
            palette[i] = qRgb(254, 254, 254);
    }
    indexed.setColorTable(palette);
    return image_writers::encodeGif(indexed, kTransparentIndex);
}
