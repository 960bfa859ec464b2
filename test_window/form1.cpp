#include "form1.h"

#include "form1_design.h"
#include "form3.h"
#include "program.h"
#include "text_conversion.h"

namespace {

// The chosen answer is painted cyan, the others black.
constexpr forms::Colour chosenAnswerColour = 0xFFFF00;
constexpr forms::Colour otherAnswerColour = 0x000000;

// The digit that shows the hidden right-answer box, and the one that hides it.
constexpr std::int16_t revealKey = '5';
constexpr std::int16_t hideKey = '0';

const QString rightVerdict = QStringLiteral("вірно");
const QString wrongVerdict = QStringLiteral("не вірно");

} // namespace

Form1::Form1() : Form(form1Design, events()) {}

forms::EventTable Form1::events()
{
    return {
        forms::onLoad(&Form1::Form_Load),
        forms::onClick("Label3", &Form1::Label3_Click),
        forms::onMouseDown("Image3", &Form1::Image3_MouseDown),
        forms::onMouseDown("Label1", &Form1::Label1_MouseDown),
        forms::onTimer("Timer1", &Form1::Timer1_Timer),
        forms::onMouseUp("Image3", &Form1::Image3_MouseUp),
        forms::onMouseUp("Label1", &Form1::Label1_MouseUp),
        forms::onTimer("Timer2", &Form1::Timer2_Timer),
        forms::onKeyPress(forms::formEvents, &Form1::Form_KeyPress),
        forms::onKeyPress("Text1", &Form1::Text1_KeyPress),
        forms::onClick("Image5", &Form1::Image5_Click),
    };
}

void Form1::Form_Load()
{
    Label3(selectedAnswer.toInt16()).setForeColor(chosenAnswerColour);
}

void Form1::Label3_Click(std::int16_t& Index)
{
    Label3(selectedAnswer.toInt16()).setForeColor(otherAnswerColour);
    selectedAnswer = Label3(Index).Index();
    Label3(Index).setForeColor(chosenAnswerColour);
}

// A press on the blue button judges in Timer1's tick, a release reveals or
// advances in Timer2's: the press's tick always runs first.
void Form1::Image3_MouseDown(std::int16_t&, std::int16_t&, float&, float&)
{
    Timer1->setEnabled(true);
}

void Form1::Label1_MouseDown(std::int16_t&, std::int16_t&, float&, float&)
{
    Timer1->setEnabled(true);
}

// Judges the chosen answer while the right answer is not yet shown, and
// always shows the button's pressed look.
void Form1::Timer1_Timer()
{
    QString letter;
    if (selectedAnswer == 0)
        letter = QStringLiteral("а");
    else if (selectedAnswer == 1)
        letter = QStringLiteral("б");
    else if (selectedAnswer == 2)
        letter = QStringLiteral("в");

    // Once the summary has appeared, the record on show follows the tenth
    // question: it is not a question of the test, so nothing is judged.
    if (phase == 0 && questionIndex < 10) {
        const bool right = Text1->Text() == letter;
        const std::int32_t position = questionIndex.toInt32();
        if (right) {
            results[position] = rightVerdict;
            score += 2.0;
            Label4->setCaption(forms::toText(score));
            Image2->setVisible(false);
        } else {
            results[position] = wrongVerdict;
            Image2->setVisible(true);
        }
    }
    Image4->setVisible(true);
    Timer1->setEnabled(false);
}

void Form1::Image3_MouseUp(std::int16_t&, std::int16_t&, float&, float&)
{
    Timer2->setEnabled(true);
}

void Form1::Label1_MouseUp(std::int16_t&, std::int16_t&, float&, float&)
{
    Timer2->setEnabled(true);
}

// Reveals the right answer, or advances to the next question; after the
// tenth question shows the summary, and one advance later ends the program.
void Form1::Timer2_Timer()
{
    if (phase == 1) {
        for (loopIndex = 0; loopIndex < 4; loopIndex = loopIndex + 1)
            Label3(loopIndex.toInt16()).setForeColor(otherAnswerColour);
        Label7->setVisible(false);
        Label8->setVisible(false);
        Label3(selectedAnswer.toInt16()).setForeColor(chosenAnswerColour);
        if (questionIndex < 10)
            Data1->Recordset().MoveNext();
        phase = 0;
        Label1->setCaption(QStringLiteral("Перевірити"));
        questionIndex = questionIndex + 1;
    } else if (phase == 0) {
        phase = 1;
        Label7->setVisible(true);
        Label8->setVisible(true);
        Label1->setCaption(questionIndex < 9 ? QStringLiteral("Далі") : QStringLiteral("Закінчити"));
    }
    Text2->setText(questionIndex.toText());
    if (questionIndex == 10) {
        Label11->setVisible(true);
        Label11->setCaption(QString());
        for (loopIndex = 1; loopIndex < 11; loopIndex = loopIndex + 1)
            Label11->setCaption(Label11->Caption() + summaryLine());
    }
    if (questionIndex == 11)
        forms::End();
    Image4->setVisible(false);
    Timer2->setEnabled(false);
}

// Line loopIndex of the summary: " 3-е питання - вірно" and a carriage return.
QString Form1::summaryLine() const
{
    return QLatin1Char(' ') + loopIndex.toText() + QStringLiteral("-е питання - ") + results[loopIndex.toInt32() - 1] +
           QLatin1Char('\r');
}

// The reveal key shows the right-answer box and gives it the focus; while it
// shows, every key typed to the window puts the focus back into it.
void Form1::Form_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii == revealKey)
        Text1->setVisible(true);
    if (Text1->Visible())
        forms::global<Form1>().SetFocus();
}

void Form1::Text1_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii == hideKey)
        Text1->setVisible(false);
}

void Form1::Image5_Click()
{
    forms::global<Form3>().Show();
}
