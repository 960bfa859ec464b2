// make-question-db INPUT.tsv OUTPUT.mdb [--jet3 [--code-page N]]
// Builds the quiz's question database: table "Test", one row for each line of a UTF-8
// TSV file whose first line names the columns.

#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "jet/question_tsv.hpp"
#include "jet/writer.hpp"

namespace {

// Printed under the message of every UsageError, never after other failures.
const char* const usage = "usage: make-question-db INPUT.tsv OUTPUT.mdb [--jet3 [--code-page N]]";

struct Arguments {
    std::string input;
    std::string output;
    jet::Options options;
};

// Sets command-line mistakes apart from read and write failures, which main reports without the
// usage line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Options may come in any order and between the file names. The checks that need every argument
// run after the loop, so "--code-page 1252 --jet3 in.tsv out.mdb" is accepted.
Arguments parseArguments(int argc, char** argv)
{
    Arguments arguments;
    std::vector<std::string> positional;
    bool jet3 = false;
    bool codePageGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--jet3") {
            jet3 = true;
        } else if (arg == "--code-page") {
            // Takes the next argument as the value. A trailing --code-page, or a value that is not
            // decimal digits with an optional minus sign, gives nullopt.
            const auto codePage = i + 1 < argc ? jet::parseWholeNumber(argv[++i]) : std::nullopt;
            if (!codePage)
                throw UsageError("--code-page needs a number");
            arguments.options.codePage = *codePage;
            codePageGiven = true;
        } else if (arg.starts_with("--")) {
            throw UsageError("unknown option " + std::string(arg));
        } else {
            positional.emplace_back(arg);
        }
    }
    // Exactly one input and one output: a third file name, or a missing one, is an error.
    if (positional.size() != 2)
        throw UsageError("expected an input and an output file");
    if (codePageGiven && !jet3)
        throw UsageError("--code-page applies to --jet3 only");
    arguments.input = positional[0];
    arguments.output = positional[1];
    arguments.options.format = jet3 ? jet::Format::Jet3 : jet::Format::Jet4;
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Arguments arguments = parseArguments(argc, argv);
        const jet::Table table = jet::readQuestionTsv(arguments.input);
        // Only the writer's std::invalid_argument, which names the row and column, gets the output
        // file prefixed. Its other failures, such as a file that cannot be written, reach the
        // outer handler as they are.
        try {
            jet::writeDatabaseFile(arguments.output, table, arguments.options);
        } catch (const std::invalid_argument& e) {
            // The writer counts rows from 1: row N is the N-th question line.
            throw std::runtime_error("cannot write " + arguments.output + ": " + e.what());
        }
    } catch (const UsageError& e) {
        std::cerr << "make-question-db: " << e.what() << "\n" << usage << "\n";
        return EXIT_FAILURE;
    } catch (const std::exception& e) {
        std::cerr << "make-question-db: " << e.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
