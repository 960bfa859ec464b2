#pragma once

#include "controls.h"
#include "events.h"

#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

namespace forms {

class Form;

// The native window of a loaded form. It owns the controls, draws the
// lightweight ones in stacking order and turns Qt's input into the form's
// events: presses, releases and clicks to the topmost visible control under
// the pointer, the release to the control that took the press, typed
// characters to the window when no control of it has the focus. The first
// button that goes down owns the press until it comes up again: other
// buttons' presses and releases meanwhile go nowhere.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    Control* find(std::string_view name, int index) const;
    // The topmost visible lightweight control at a point of the client area.
    Control* controlAt(QPoint point) const;
    QWidget* firstFocusableControl() const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // Stops the timers and hides the window at once; the window and its
    // controls are deleted once the running handler has returned.
    void unload();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createControls();
    void paint(const QRegion& region);
    void orderTabStops();
    void placeOnScreen();
    void centreOnScreen(QSize outerSize);
    void press(QMouseEvent* event);
    void raiseMouse(Control* target, EventKind kind, QMouseEvent* event);

    Form& form_;
    std::vector<std::unique_ptr<Control>> controls_; // topmost first
    QPixmap picture_;
    bool centringWithFrame_ = false;            // centred before the window manager framed the window
    Qt::MouseButton heldButton_ = Qt::NoButton; // the button that owns the press
    Control* pressTarget_ = nullptr;            // nullptr: the window itself
};

} // namespace forms
