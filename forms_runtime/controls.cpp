/*
 * Implements the controls built from design rows, and picture loading from Qt resources. Labels
 * and images only keep state and ask their window to repaint their rectangle; the window then
 * calls paint to draw them. Text boxes and picture boxes own real child widgets of the window,
 * kept in step by setVisible and setEnabled. Typed characters and timer ticks reach handlers
 * through Form::raise. Pictures are read by file extension in readPicture and cached in
 * QPixmapCache under their resource path.
 */
#include "controls.h"

#include "form.h"
#include "form_window.h"
#include "icon_file.h"
#include "key_codes.h"
#include "label_text.h"
#include "stored_pixels.h"
#include "timer_scheduler.h"

#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QRegion>

namespace forms {

namespace {

QByteArray readResource(const QString& path)
{
    QFile file(path);
    // A resource that cannot be opened gives an empty array rather than an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QImage readPicture(const char* resourcePath)
{
    const QString path = QString::fromLatin1(resourcePath);
    // The extension picks the reader: the first image of an icon, the stored-pixel reader, or Qt's
    // image plugins; an icon with no images gives a null image.
    if (path.endsWith(QLatin1String(".ico"))) {
        std::vector<QImage> images = readIconImages(readResource(path));
        return images.empty() ? QImage() : std::move(images.front());
    }
    if (path.endsWith(QLatin1String(".pixels")))
        return readStoredPicture(path);
    return QImageReader(path).read();
}

QPixmap loadPicture(const char* resourcePath)
{
    const QString key = QString::fromLatin1(resourcePath);
    QPixmap picture;
    // The resource path is the cache key, so controls with the same picture share one pixmap; an
    // evicted entry is simply decoded again.
    if (!QPixmapCache::find(key, &picture)) {
        // Decoded here, not by QPixmap::load(), which would keep a second cache entry.
        picture = QPixmap::fromImage(readPicture(resourcePath));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

QIcon loadIcon(const char* resourcePath)
{
    QIcon icon;
    // Each image of the icon becomes one pixmap, so the icon holds every size the file has.
    for (const QImage& image : readIconImages(readResource(QString::fromLatin1(resourcePath))))
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

Control::Control(Form& form, const ControlDesign& design)
    : form_(form), design_(design), visible_(design.visible), enabled_(design.enabled)
{
}

QRect Control::rect() const
{
    // Each value is rounded on its own; for example, left 1447 twips gives (1447+7)/15 = 96
    // pixels, and width 2400 twips gives 160.
    return {toPixels(design_.left), toPixels(design_.top), toPixels(design_.width), toPixels(design_.height)};
}

void Control::setVisible(bool visible)
{
    // Setting the same visibility again requests no repaint.
    if (visible_ == visible)
        return;
    visible_ = visible;
    repaint();
}

void Control::setEnabled(bool enabled)
{
    // Only the flag changes here and no repaint is asked for; subclasses with widgets or timers
    // extend this.
    enabled_ = enabled;
}

void Control::repaint() const
{
    // A form with no window yet gets no update; update only queues a paint of this rectangle.
    if (QWidget* window = form_.window())
        window->update(rect());
}

// --- Label

Label::Label(Form& form, const ControlDesign& design)
    : Control(form, design), caption_(QString::fromUtf8(design.text)),
      foreColor_(design.foreColor.value_or(SystemButtonText)), font_(standInFont(design.font))
{
}

void Label::setCaption(const QString& caption)
{
    // Assigning the same caption again does not repaint.
    if (caption_ == caption)
        return;
    caption_ = caption;
    repaint();
}

void Label::setForeColor(Colour colour)
{
    if (foreColor_ == colour)
        return;
    foreColor_ = colour;
    repaint();
}

void Label::paint(QPainter& painter) const
{
    const QRect box = rect();
    painter.save();
    // The clip keeps overflowing text inside the box, and save/restore hands the next control an
    // unchanged pen and clip.
    painter.setClipRect(box, Qt::IntersectClip);
    // A transparent label fills nothing, so whatever lies beneath shows around its text.
    if (design().backStyle == BackStyle::Opaque)
        painter.fillRect(box, toQColor(design().backColor.value_or(SystemButtonFace)));
    painter.setPen(toQColor(foreColor_));
    drawLabelText(painter, box, caption_, font_, design().alignment);
    painter.restore();
}

// --- Image

// A hidden image takes its picture when it is first shown.
Image::Image(Form& form, const ControlDesign& design) : Control(form, design)
{
    if (design.visible)
        takePicture();
}

void Image::takePicture()
{
    // The picture is loaded at most once; with no picture in the design it stays null and paints
    // nothing.
    if (picture_.isNull() && design().picture)
        picture_ = loadPicture(design().picture);
}

void Image::setVisible(bool visible)
{
    if (visible)
        takePicture();
    Control::setVisible(visible);
}

void Image::paint(QPainter& painter) const
{
    const QRect box = rect();
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.drawPixmap(box.topLeft(), picture_);
    painter.restore();
}

bool Image::hides(const QRegion& region) const
{
    // The picture is drawn at its own size from the top left, so only its overlap with the box
    // counts; a 32×32 picture in a 100×50 box covers only that corner. A null picture, or one with
    // alpha, hides nothing.
    const QRect painted = QRect(rect().topLeft(), picture_.size()).intersected(rect());
    return !picture_.isNull() && !picture_.hasAlphaChannel() && painted.contains(region.boundingRect());
}

// --- TextBox

namespace {

// Raises KeyPress for each typed character before the box takes it in; a
// key that types nothing puts no character into the box either.
class TextBoxEdit : public QLineEdit {
public:
    TextBoxEdit(TextBox& owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = typedText(*event);
        // A KeyPress handler may unload the window and delete this widget; the QPointer then turns
        // null and the loop returns without touching members.
        QPointer<TextBoxEdit> alive(this);
        for (const QChar ch : typed) {
            EventArgs args;
            args.keyAscii = keyAsciiOf(ch);
            owner_.form().raise(owner_, EventKind::KeyPress, args);
            if (!alive)
                return;
        }
        // A copy carrying only the typed text goes to QLineEdit, and its accepted state is copied
        // back so that an unhandled key still reaches the parent.
        QKeyEvent typing(event->type(), event->key(), event->modifiers(), typed, event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&typing);
        event->setAccepted(typing.isAccepted());
    }

private:
    TextBox& owner_;
};

void applyColours(QWidget* widget, QColor text, QColor back)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, text);
    // Base is what the line edit fills behind its text.
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Window, back);
    widget->setPalette(palette);
}

} // namespace

TextBox::TextBox(Form& form, const ControlDesign& design, QWidget* window)
    : Control(form, design), edit_(new TextBoxEdit(*this, window))
{
    // As a child widget of the window, the line edit lies above every lightweight control that the
    // window paints.
    edit_->setGeometry(rect());
    edit_->setFont(standInFont(design.font).font);
    applyColours(edit_, toQColor(design.foreColor.value_or(SystemWindowText)),
                 toQColor(design.backColor.value_or(SystemWindow)));
    edit_->setText(QString::fromUtf8(design.text));
    // setText leaves the cursor at the end, so it is moved back to show a long text from its
    // start.
    edit_->setCursorPosition(0);
    edit_->setEnabled(design.enabled);
    edit_->setReadOnly(design.locked);
    edit_->setFocusPolicy(Qt::StrongFocus);
    if (design.mousePointer == MousePointer::Arrow)
        edit_->setCursor(Qt::ArrowCursor);
    // An empty tool tip in the design sets none.
    if (*design.toolTip)
        edit_->setToolTip(QString::fromUtf8(design.toolTip));
    edit_->setVisible(design.visible);
}

TextBox::~TextBox()
{
    // If the window has already deleted its child, the QPointer is null, and deleting null does
    // nothing.
    delete edit_;
}

QString TextBox::Text() const
{
    return edit_->text();
}

void TextBox::setText(const QString& text)
{
    edit_->setText(text);
    edit_->setCursorPosition(0);
}

void TextBox::setVisible(bool visible)
{
    Control::setVisible(visible);
    // A hidden control that held the focus passes it on as SetFocus would.
    const bool hadFocus = edit_->hasFocus();
    // The focus is read before hiding, because hiding moves Qt's focus away.
    edit_->setVisible(visible);
    if (!visible && hadFocus)
        form().passFocus();
}

void TextBox::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    edit_->setEnabled(enabled);
}

QWidget* TextBox::widget() const
{
    return edit_;
}

// --- PictureBox

namespace {

// Shows its picture at its own size from the top left corner over its back
// colour, and keeps the mouse from reaching the window beneath.
class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(QPixmap picture, QColor back, QWidget* parent)
        : QWidget(parent), picture_(std::move(picture)), back_(back)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The back colour is filled first, then the picture is drawn unscaled; a larger picture is
        // cut off at the widget's edges.
        painter.fillRect(QWidget::rect(), back_);
        painter.drawPixmap(0, 0, picture_);
    }
    // Accepted presses do not propagate to the window beneath, where lightweight controls are
    // hit-tested.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

private:
    QPixmap picture_;
    QColor back_;
};

} // namespace

PictureBox::PictureBox(Form& form, const ControlDesign& design, QWidget* window)
    : Control(form, design),
      widget_(new PictureBoxWidget(design.picture ? loadPicture(design.picture) : QPixmap(),
                                   toQColor(design.backColor.value_or(SystemButtonFace)), window))
{
    widget_->setGeometry(rect());
    widget_->setVisible(design.visible);
}

PictureBox::~PictureBox()
{
    delete widget_;
}

void PictureBox::setVisible(bool visible)
{
    Control::setVisible(visible);
    widget_->setVisible(visible);
}

// --- Timer

Timer::Timer(Form& form, const ControlDesign& design, TimerScheduler& scheduler)
    : Control(form, design), scheduler_(scheduler)
{
    // A timer designed as disabled is armed only when Enabled later becomes True.
    if (design.enabled)
        scheduler_.arm(*this);
}

Timer::~Timer()
{
    // Disarming here means the scheduler is no longer armed with this timer once it is destroyed.
    stopTicking();
}

void Timer::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    // arm runs even when the timer was already enabled, which starts a new interval.
    if (enabled)
        scheduler_.arm(*this);
    else
        stopTicking();
}

void Timer::stopTicking()
{
    scheduler_.disarm(*this);
}

void Timer::tick()
{
    EventArgs args;
    // The Timer event is raised on the form with default arguments.
    form().raise(*this, EventKind::Timer, args);
}

} // namespace forms
