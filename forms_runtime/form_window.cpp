/*
 * Builds a loaded form's native window from its design: window flags from the border style, a
 * fixed client size, the controls made and linked, the text boxes put into tab order and the
 * window centred. It then turns Qt's paint, mouse, key, tool-tip, hide and close events into
 * drawing of the lightweight controls and into raised form events. Each raise that a handler could
 * follow with an Unload is guarded, because the window may be unloaded inside it. Its own state is
 * the press (held button and target) and the background picture, loaded on show and dropped on
 * hide.
 */
#include "form_window.h"

#include "data_control.h"
#include "form.h"
#include "key_codes.h"
#include "program.h"
#include "resource_pages.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

namespace forms {

namespace {

Qt::WindowFlags flagsFor(BorderStyle style)
{
    switch (style) {
    case BorderStyle::None:
        return Qt::Window | Qt::FramelessWindowHint;
    case BorderStyle::FixedToolWindow:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case BorderStyle::FixedDialog:
        break;
    }
    // FixedDialog and any style not listed above get the dialog flags.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

std::unique_ptr<Control> makeControl(Form& form, const ControlDesign& design, QWidget* window)
{
    switch (design.kind) {
    case ControlClass::Label:
        return std::make_unique<Label>(form, design);
    case ControlClass::Image:
        return std::make_unique<Image>(form, design);
    case ControlClass::TextBox:
        return std::make_unique<TextBox>(form, design, window);
    case ControlClass::PictureBox:
        return std::make_unique<PictureBox>(form, design, window);
    case ControlClass::Timer:
        return std::make_unique<Timer>(form, design, form.program().timers());
    case ControlClass::Data:
        return std::make_unique<Data>(form, design);
    }
    // A kind without its own class still gets a plain Control, so every row has an entry.
    return std::make_unique<Control>(form, design);
}

// Mouse buttons and shift keys as the handlers' arguments code them.
std::int16_t buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        // Buttons other than these three are coded 0.
        return 0;
    }
}

std::int16_t shiftCode(Qt::KeyboardModifiers modifiers)
{
    // The codes add up: Shift with Ctrl gives 1 + 2 = 3.
    return std::int16_t((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                        (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace

FormWindow::FormWindow(Form& form) : QWidget(nullptr, flagsFor(form.design().borderStyle)), form_(form)
{
    const FormDesign& design = form.design();
    setFixedSize(toPixels(design.clientWidth), toPixels(design.clientHeight));
    setWindowTitle(QString::fromUtf8(design.caption));
    if (design.icon)
        setWindowIcon(loadIcon(design.icon));
    setFocusPolicy(Qt::NoFocus);
    // The controls must exist before the tab order is set, since that order is read from their
    // widgets.
    createControls();
    orderTabStops();
    placeOnScreen();
}

FormWindow::~FormWindow()
{
    controls_.clear(); // the controls' widgets go before the window's own teardown
}

void FormWindow::createControls()
{
    const auto& rows = form_.design().controls;
    // The vector is sized first and filled from the back, so entry i still matches design row i.
    controls_.resize(rows.size());
    // Later siblings lie above earlier ones, so the widgets are made bottom first.
    for (std::size_t i = rows.size(); i-- > 0;)
        controls_[i] = makeControl(form_, rows[i], this);
    // Data controls are opened only after every control exists, since each gets the whole list.
    for (const auto& c : controls_)
        if (auto* data = dynamic_cast<Data*>(c.get()))
            data->open(controls_);
}

void FormWindow::orderTabStops()
{
    std::vector<std::pair<int, QWidget*>> stops;
    for (const auto& c : controls_)
        if (auto* box = dynamic_cast<TextBox*>(c.get()))
            stops.emplace_back(c->design().tabIndex, box->widget());
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Consecutive pairs are chained: tab indexes 2, 0, 1 sort to 0, 1, 2, then 0 leads to 1 and 1
    // to 2.
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1].second, stops[i].second);
}

// The frame is known only once the window manager has framed the shown
// window: the window is centred by its client area first and centred again,
// frame included, at the move that framing makes.
void FormWindow::placeOnScreen()
{
    if (form_.design().startUpPosition != StartUpPosition::CentreScreen)
        return;
    centreOnScreen(size());
    // A frameless window gets no frame, so no second centring is needed.
    centringWithFrame_ = form_.design().borderStyle != BorderStyle::None;
}

void FormWindow::centreOnScreen(QSize outerSize)
{
    // Without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect outer({}, outerSize);
        outer.moveCenter(screen->availableGeometry().center());
        move(outer.topLeft());
    }
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (centringWithFrame_ && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        // The flag is cleared before moving, so the move that centring causes does not centre
        // again.
        centringWithFrame_ = false;
        centreOnScreen(frameGeometry().size());
    }
}

Control* FormWindow::find(std::string_view name, int index) const
{
    for (const auto& c : controls_)
        if (c->design().name == name && c->design().index == index)
            return c.get();
    return nullptr;
}

Control* FormWindow::controlAt(QPoint point) const
{
    for (const auto& c : controls_)
        if (c->isLightweight() && c->Visible() && c->rect().contains(point))
            return c.get();
    return nullptr;
}

QWidget* FormWindow::firstFocusableControl() const
{
    const TextBox* first = nullptr;
    for (const auto& c : controls_)
        if (auto* box = dynamic_cast<const TextBox*>(c.get()); box && box->Visible() && box->Enabled())
            if (!first || box->design().tabIndex < first->design().tabIndex)
                first = box;
    return first ? first->widget() : nullptr;
}

void FormWindow::unload()
{
    for (const auto& c : controls_)
        if (auto* timer = dynamic_cast<Timer*>(c.get()))
            timer->stopTicking();
    hide();
    deleteLater();
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    paint(event->region());
    giveBackResourcePages();
}

void FormWindow::paint(const QRegion& region)
{
    QPainter painter(this);
    painter.setClipRegion(region);
    // Drawing starts at the topmost control that hides all of the region
    // (a background picture), not at the ones it would paint over.
    std::size_t bottom = 0;
    // The scan runs from the top. With [label, picture, box] and the picture covering the region,
    // bottom becomes 1 and then 2, so the picture and then the label are drawn, while the box
    // below and the background are skipped.
    while (bottom < controls_.size() && !(controls_[bottom]->Visible() && controls_[bottom]->hides(region)))
        ++bottom;
    if (bottom == controls_.size()) {
        // No control hides the region: the back colour and the window's own picture form the base,
        // and every control is drawn over them.
        painter.fillRect(rect(), toQColor(form_.design().backColor));
        painter.drawPixmap(0, 0, picture_);
    } else {
        // Moved one past the hiding control, so the loop below draws that control too.
        ++bottom;
    }
    // Drawing goes in reverse, from the bottom up, so upper controls paint over lower ones.
    for (std::size_t i = bottom; i-- > 0;)
        if (controls_[i]->isLightweight() && controls_[i]->Visible() && region.intersects(controls_[i]->rect()))
            controls_[i]->paint(painter);
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    press(event);
}

// The second press of a double click is a press like any other.
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event);
}

void FormWindow::press(QMouseEvent* event)
{
    if (heldButton_ != Qt::NoButton)
        return;
    heldButton_ = event->button();
    // A null target means the press went to the window itself.
    pressTarget_ = controlAt(event->position().toPoint());
    raiseMouse(pressTarget_, EventKind::MouseDown, event);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != heldButton_)
        return;
    heldButton_ = Qt::NoButton;
    Control* target = pressTarget_;
    // The MouseUp handler may unload the window; the guard notices a deleted window, and
    // form_.window() != this notices one that is unloaded but not yet deleted.
    QPointer<FormWindow> alive(this);
    raiseMouse(target, EventKind::MouseUp, event);
    if (!alive || form_.window() != this || !target)
        return;
    // Click needs the release inside the control that took the press; a press on the window itself
    // never yields a Click.
    if (target->rect().contains(event->position().toPoint())) {
        EventArgs args;
        form_.raise(*target, EventKind::Click, args);
    }
}

void FormWindow::raiseMouse(Control* target, EventKind kind, QMouseEvent* event)
{
    // Coordinates are measured from the target's top-left (or from the client area's) and scaled
    // by twipsPerPixel.
    const QPoint origin = target ? target->rect().topLeft() : QPoint();
    const QPointF at = event->position() - origin;
    EventArgs args;
    args.button = buttonCode(event->button());
    args.shift = shiftCode(event->modifiers());
    args.x = float(at.x() * twipsPerPixel);
    args.y = float(at.y() * twipsPerPixel);
    if (target)
        form_.raise(*target, kind, args);
    else
        form_.raiseFormEvent(kind, args);
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    const QString typed = typedText(*event);
    if (typed.isEmpty()) {
        // Ignored, the key stays unhandled by this window.
        event->ignore();
        return;
    }
    QPointer<FormWindow> alive(this);
    // Each typed character raises its own KeyPress; the rest are dropped once a handler unloads
    // the window.
    for (const QChar ch : typed) {
        EventArgs args;
        args.keyAscii = keyAsciiOf(ch);
        form_.raiseFormEvent(EventKind::KeyPress, args);
        if (!alive || form_.window() != this)
            return;
    }
}

void FormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The picture is reloaded only when a hide has dropped it, so a show without a hide costs
    // nothing.
    if (picture_.isNull() && form_.design().picture)
        picture_ = loadPicture(form_.design().picture);
}

// A hidden window may stay loaded for long (the start window counts on
// unseen): it gives back its picture at once, before the window shown in its
// place takes memory of its own, and its native window once the handler that
// hid it has returned; it takes them again when it is shown.
void FormWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    heldButton_ = Qt::NoButton; // the held button's release may never reach a hidden window
    picture_ = QPixmap();
    if (form_.design().picture)
        QPixmapCache::remove(QString::fromLatin1(form_.design().picture));
    // Queued so destroy runs after the hiding handler returns; the visibility test skips it when
    // the window was shown again meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!isVisible())
                destroy();
        },
        Qt::QueuedConnection);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Only the form's current window unloads it; a window already unloaded and awaiting deletion
    // leaves a newer load alone.
    if (form_.window() == this)
        Unload(form_);
}

bool FormWindow::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const Control* c = controlAt(help->pos());
    // A control with an empty tool tip hides any shown tip; the event counts as handled either
    // way.
    if (c && *c->design().toolTip)
        QToolTip::showText(help->globalPos(), QString::fromUtf8(c->design().toolTip), this, c->rect());
    else
        QToolTip::hideText();
    return true;
}

} // namespace forms
