#pragma once

#include "design.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;
class QRegion;
class QWidget;
class QLineEdit;

namespace forms {

class Form;
class TimerScheduler;

// A control made from one row of its window's design. Labels and images are
// lightweight: their window draws them and hit-tests them. Text boxes and
// picture boxes are real child widgets that lie above every lightweight one.
class Control {
public:
    Control(Form& form, const ControlDesign& design);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlDesign& design() const { return design_; }
    Form& form() const { return form_; }
    std::int16_t Index() const { return std::int16_t(design_.index); }
    QRect rect() const; // in pixels, in the window's client area

    bool Visible() const { return visible_; }
    virtual void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    virtual bool isLightweight() const { return false; }
    virtual void paint(QPainter&) const {}
    // Whether painting this control leaves nothing of the region showing beneath.
    virtual bool hides(const QRegion&) const { return false; }

protected:
    void repaint() const; // the window redraws this control's rectangle

private:
    Form& form_;
    const ControlDesign& design_;
    bool visible_;
    bool enabled_;
};

class Label : public Control {
public:
    static constexpr ControlClass kind = ControlClass::Label;
    Label(Form& form, const ControlDesign& design);

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    Colour ForeColor() const { return foreColor_; }
    void setForeColor(Colour colour);

    bool isLightweight() const override { return true; }
    void paint(QPainter& painter) const override;

private:
    QString caption_;
    Colour foreColor_;
    StandInFont font_; // made once, at load
};

class Image : public Control {
public:
    static constexpr ControlClass kind = ControlClass::Image;
    Image(Form& form, const ControlDesign& design);

    void setVisible(bool visible) override;
    bool isLightweight() const override { return true; }
    void paint(QPainter& painter) const override;
    bool hides(const QRegion& region) const override;

private:
    void takePicture();

    QPixmap picture_;
};

class TextBox : public Control {
public:
    static constexpr ControlClass kind = ControlClass::TextBox;
    TextBox(Form& form, const ControlDesign& design, QWidget* window);
    ~TextBox() override;

    QString Text() const;
    void setText(const QString& text);
    void setVisible(bool visible) override;
    void setEnabled(bool enabled) override;

    QWidget* widget() const;

private:
    QPointer<QLineEdit> edit_;
};

class PictureBox : public Control {
public:
    static constexpr ControlClass kind = ControlClass::PictureBox;
    PictureBox(Form& form, const ControlDesign& design, QWidget* window);
    ~PictureBox() override;

    void setVisible(bool visible) override;

private:
    QPointer<QWidget> widget_;
};

class Timer : public Control {
public:
    static constexpr ControlClass kind = ControlClass::Timer;
    Timer(Form& form, const ControlDesign& design, TimerScheduler& scheduler);
    ~Timer() override;

    int Interval() const { return design().interval; }
    // Enabled True starts a new interval; False stops the ticks.
    void setEnabled(bool enabled) override;
    // No more ticks, whatever Enabled says: its window is unloading.
    void stopTicking();
    void tick();

private:
    TimerScheduler& scheduler_;
};

// A picture of the designs: an icon's first image, stored pixels, or any
// other picture through Qt's readers.
QImage readPicture(const char* resourcePath);
// A picture of the designs, read once per process.
QPixmap loadPicture(const char* resourcePath);
// All the images of an icon of the designs.
QIcon loadIcon(const char* resourcePath);

} // namespace forms
