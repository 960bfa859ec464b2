#pragma once

#include "program.h"
#include "quiz_database.h"
#include "quiz_input.h"
#include "quiz_view.h"

#include <vector>

namespace model {

// The real program on its real windows, offscreen, in a folder holding the
// given question records, on a test clock; started at its start window.
// Steps arrive as real input: presses, releases, clicks and typed characters
// through the window system interface.
class ProgramDriver {
public:
    explicit ProgramDriver(const std::vector<Question>& records);

    void apply(const Step& step);
    View view();

private:
    QuizFolder folder_; // first: the program opens the database from the current folder
    forms::Program program_;
};

} // namespace model
