/*
 * Compares the view the model expects against the one read back from the real windows, and
 * collects one line per field that differs. Each line is named by control and property, such as
 * "test.Label1.Caption". The Comparison functor does the comparing, and the text overloads format
 * each value type. A window's controls are compared only when both sides have it loaded, so a
 * window missing on one side reports only its presence.
 */
#include "quiz_view.h"

namespace model {

namespace {

std::string text(bool value)
{
    return value ? "yes" : "no";
}

std::string text(int value)
{
    return std::to_string(value);
}

// The value is padded to eight lowercase hex digits, so cyan 0xFFFF00 shows as 0x00ffff00. A
// system colour keeps its top bit, as in 0x80000012.
std::string text(Colour value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0')).toStdString();
}

// The copy is needed because replace changes the string in place and value is const.
std::string text(const QString& value)
{
    // A carriage return shows as \r, so that a summary fits on one line.
    return '"' + QString(value).replace(QLatin1Char('\r'), QLatin1String("\\r")).toStdString() + '"';
}

class Comparison {
public:
    // Both values must have the same type T, which needs operator== and a text overload. A
    // mismatch between int and Colour would fail to deduce.
    template <class T>
    void operator()(const std::string& name, const T& expected, const T& actual)
    {
        if (!(expected == actual))
            lines.push_back(name + ": expected " + text(expected) + ", got " + text(actual));
    }

    // These lines accumulate across every comparison, in call order.
    std::vector<std::string> lines;
};

// Compares presence; tells whether both are loaded, so that their controls can be compared.
bool comparePresence(Comparison& compare, const std::string& window, const WindowPresence& expected,
                     const WindowPresence& actual)
{
    compare(window + ".loaded", expected.loaded, actual.loaded);
    compare(window + ".shown", expected.shown, actual.shown);
    // If one side is unloaded, its control fields keep their defaults, so comparing them would
    // only add noise.
    return expected.loaded && actual.loaded;
}

void compareStart(Comparison& compare, const StartView& expected, const StartView& actual)
{
    if (!comparePresence(compare, "start", expected.window, actual.window))
        return;
    compare("start.Label1(6).Caption", expected.countdownCaption, actual.countdownCaption);
    compare("start.Label1(6).ForeColor", expected.countdownColour, actual.countdownColour);
    compare("start.Timer1.Enabled", expected.counting, actual.counting);
}

void compareTest(Comparison& compare, const TestView& expected, const TestView& actual)
{
    if (!comparePresence(compare, "test", expected.window, actual.window))
        return;
    compare("test.Label9.Caption", expected.recordId, actual.recordId);
    compare("test.Label2.Caption", expected.question, actual.question);
    // Each answer's caption and colour are reported under the same Label3(i) prefix.
    for (std::size_t i = 0; i < expected.answers.size(); ++i) {
        const std::string label = "test.Label3(" + std::to_string(i) + ")";
        compare(label + ".Caption", expected.answers[i], actual.answers[i]);
        compare(label + ".ForeColor", expected.answerColours[i], actual.answerColours[i]);
    }
    compare("test.Label8.Caption", expected.rightLetter, actual.rightLetter);
    compare("test.Text1.Text", expected.boxText, actual.boxText);
    compare("test.Label1.Caption", expected.buttonCaption, actual.buttonCaption);
    compare("test.Label4.Caption", expected.scoreCaption, actual.scoreCaption);
    compare("test.Text2.Text", expected.counterText, actual.counterText);
    compare("test.Label11.Caption", expected.summaryCaption, actual.summaryCaption);
    compare("test.Label7.Visible", expected.rightAnswerShown, actual.rightAnswerShown);
    compare("test.Label8.Visible", expected.rightLetterShown, actual.rightLetterShown);
    compare("test.Label11.Visible", expected.summaryShown, actual.summaryShown);
    compare("test.Image2.Visible", expected.grey, actual.grey);
    compare("test.Image4.Visible", expected.pressedLook, actual.pressedLook);
    compare("test.Text1.Visible", expected.boxShown, actual.boxShown);
    compare("test.Text1.focused", expected.boxFocused, actual.boxFocused);
    compare("test.Timer1.Enabled", expected.judgingDue, actual.judgingDue);
    compare("test.Timer2.Enabled", expected.releaseDue, actual.releaseDue);
}

} // namespace

// Lines come out in a fixed order: the program, then the start window, the test window and the
// help window. An empty result means the views agree.
std::vector<std::string> differences(const View& expected, const View& actual)
{
    Comparison compare;
    compare("program.ended", expected.ended, actual.ended);
    compare("program.exitStatus", expected.exitStatus, actual.exitStatus);
    compareStart(compare, expected.start, actual.start);
    compareTest(compare, expected.test, actual.test);
    // The help window has only its presence to compare, so the returned flag goes unused.
    comparePresence(compare, "help", expected.help, actual.help);
    return compare.lines;
}

} // namespace model
