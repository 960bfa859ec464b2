#pragma once

#include "form.h"

#include <cstdint>

// The start window: the title screen with a countdown that opens the test
// window by itself; a key, a mouse press or a click on a line opens it at once.
class Form2 : public forms::Form {
public:
    Form2();

private:
    static forms::EventTable events();

    void Form_Load();
    void Timer1_Timer();
    void Form_KeyPress(std::int16_t& KeyAscii);
    void Form_MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void Label1_Click(std::int16_t& Index);
    void Label2_Click();

    void launch();

    // The controls that the handlers use, and what each is on screen.
    forms::ControlArray<forms::Label> Label1{*this, "Label1"}; // the text lines; Label1(6) is the countdown line
    forms::ControlRef<forms::Timer> Timer1{*this, "Timer1"};   // the countdown's one-second tick

    std::int16_t countdown = 0; // seconds until the test window opens by itself
};
