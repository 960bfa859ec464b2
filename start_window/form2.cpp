#include "form2.h"

#include "form1.h"
#include "form2_design.h"
#include "form3.h"
#include "program.h"

namespace {

constexpr int countdownLine = 6;
constexpr forms::Colour launchColour = 0x0000FF; // red

} // namespace

Form2::Form2() : Form(form2Design, events()) {}

forms::EventTable Form2::events()
{
    return {
        forms::onLoad(&Form2::Form_Load),
        forms::onTimer("Timer1", &Form2::Timer1_Timer),
        forms::onKeyPress(forms::formEvents, &Form2::Form_KeyPress),
        forms::onMouseDown(forms::formEvents, &Form2::Form_MouseDown),
        forms::onClick("Label1", &Form2::Label1_Click),
        forms::onClick("Label2", &Form2::Label2_Click),
    };
}

void Form2::Form_Load()
{
    countdown = 25;
}

// Once a second: 24 down to 1, then "ЗАПУСК" in red, then the test window.
void Form2::Timer1_Timer()
{
    countdown = forms::checkedInt16(countdown - 1);
    Label1(countdownLine)
        .setCaption(QStringLiteral("тест буде запущено автоматично через: -->") + QString::number(countdown) +
                    QStringLiteral(" сек."));
    if (countdown == 0) {
        Label1(countdownLine).setForeColor(launchColour);
        Label1(countdownLine).setCaption(QStringLiteral("ЗАПУСК"));
    }
    if (countdown == -1) {
        forms::global<Form2>().Hide();
        forms::global<Form1>().Show();
        Timer1->setEnabled(false);
        forms::Unload(*this);
    }
}

// A key, a press on the bare window or a click on a line opens the test at
// once; the hidden start window counts on and ends the countdown unseen.
void Form2::launch()
{
    forms::global<Form2>().Hide();
    forms::global<Form1>().Show();
}

void Form2::Form_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii != 0)
        launch();
}

void Form2::Form_MouseDown(std::int16_t&, std::int16_t&, float&, float&)
{
    launch();
}

void Form2::Label1_Click(std::int16_t&)
{
    launch();
}

// The help line stops the countdown and opens the test window, then the help
// window above it.
void Form2::Label2_Click()
{
    Timer1->setEnabled(false);
    forms::Unload(*this);
    forms::global<Form1>().Show();
    forms::global<Form3>().Show();
}
