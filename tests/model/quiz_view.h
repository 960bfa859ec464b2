#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What can be seen of the running quiz: filled in by the reference model and
// read back from the real windows, then compared field by field.
namespace model {

using Colour = std::uint32_t; // 0x00BBGGRR; the top bit names a system colour

struct WindowPresence {
    bool loaded = false;
    bool shown = false;
};

struct StartView {
    WindowPresence window;
    // The rest only while loaded.
    QString countdownCaption; // Label1(6)
    Colour countdownColour = 0;
    bool counting = false; // Timer1.Enabled
};

struct TestView {
    WindowPresence window;
    // The rest only while loaded. The current record, as the bound controls show it:
    QString recordId;               // Label9
    QString question;               // Label2
    std::array<QString, 4> answers; // Label3(0) to Label3(3)
    QString rightLetter;            // Label8
    QString boxText;                // Text1
    // What the handlers change:
    std::array<Colour, 4> answerColours{}; // Label3(i).ForeColor
    QString buttonCaption;                 // Label1
    QString scoreCaption;                  // Label4
    QString counterText;                   // Text2
    QString summaryCaption;                // Label11
    bool rightAnswerShown = false;         // Label7
    bool rightLetterShown = false;         // Label8
    bool summaryShown = false;             // Label11
    bool grey = false;                     // Image2
    bool pressedLook = false;              // Image4
    bool boxShown = false;                 // Text1
    bool boxFocused = false;               // Text1 is the window's focused control
    bool judgingDue = false;               // Timer1.Enabled
    bool releaseDue = false;               // Timer2.Enabled
};

struct View {
    bool ended = false;
    int exitStatus = 0;
    StartView start;
    TestView test;
    WindowPresence help;
};

// One line per field that differs: "test.Label1.Caption: expected "Далі", got "Перевірити"".
std::vector<std::string> differences(const View& expected, const View& actual);

} // namespace model
