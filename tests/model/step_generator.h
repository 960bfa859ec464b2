#pragma once

#include "quiz_database.h"
#include "quiz_input.h"

#include <cstdint>
#include <vector>

namespace model {

// A random run of the quiz: eleven question records and 20 to 120 legal
// steps. Each seed gives its own run, the same one every time. Runs lean
// towards playing the test to its summary and its end, some strongly and
// some hardly at all.
struct Scenario {
    std::vector<Question> records;
    std::vector<Step> steps;
};

Scenario makeScenario(std::uint64_t seed);

} // namespace model
