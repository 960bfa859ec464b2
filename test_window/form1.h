#pragma once

#include "data_control.h"
#include "fixed_array.h"
#include "form.h"
#include "variant.h"

#include <QString>
#include <cstdint>

// The state of a test run, in the order the window keeps it.
struct TestRunState {
    double score = 0;
    forms::Variant selectedAnswer;
    forms::Variant phase;
    forms::Variant loopIndex;
    forms::Variant questionIndex;
    forms::FixedArray<QString, 0, 10> results;
};

// The test window: one question at a time, the answer choice, and the state
// of a test run.
class Form1 : public forms::Form, private TestRunState {
public:
    Form1();

private:
    // A window loaded anew starts a fresh run, as its record set starts again
    // at the first record.
    void resetInstanceFields() override { static_cast<TestRunState&>(*this) = {}; }

    static forms::EventTable events();

    void Form_Load();
    void Label3_Click(std::int16_t& Index);
    void Image3_MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void Label1_MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void Timer1_Timer();
    void Image3_MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void Label1_MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void Timer2_Timer();
    void Form_KeyPress(std::int16_t& KeyAscii);
    void Text1_KeyPress(std::int16_t& KeyAscii);
    void Image5_Click();

    QString summaryLine() const;

    // The controls that the handlers use, and what each is on screen.
    forms::ControlArray<forms::Label> Label3{*this, "Label3"}; // the answer lines, а, б, в (and a fourth unseen)
    forms::ControlRef<forms::Label> Label1{*this, "Label1"};   // the blue button's caption, across the arrow
    forms::ControlRef<forms::Label> Label4{*this, "Label4"};   // the score figure
    forms::ControlRef<forms::Label> Label7{*this, "Label7"};   // the words "right answer:", shown at the reveal
    forms::ControlRef<forms::Label> Label8{*this, "Label8"};   // the right answer's letter beside it
    forms::ControlRef<forms::Label> Label11{*this, "Label11"}; // the summary of ten verdicts, under the answers
    forms::ControlRef<forms::Image> Image2{*this, "Image2"};   // the grey background, shown after a wrong answer
    forms::ControlRef<forms::Image> Image4{*this, "Image4"};   // the pressed look of the blue button, a green arrow
    forms::ControlRef<forms::TextBox> Text1{*this, "Text1"};   // the hidden right-answer box, top left
    forms::ControlRef<forms::TextBox> Text2{*this, "Text2"};   // the question counter, below the window, never seen
    forms::ControlRef<forms::Timer> Timer1{*this, "Timer1"};   // runs the judging step of a press
    forms::ControlRef<forms::Timer> Timer2{*this, "Timer2"};   // runs the reveal or advance step of a release
    forms::ControlRef<forms::Data> Data1{*this, "Data1"};      // the question database, never seen
};
