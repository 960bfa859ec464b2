#include "quiz_database.h"

#include <jet/question_table.hpp>

std::vector<Question> numberedQuestions(int count, const QString& rightLetters)
{
    static const QString letters[4] = {QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в"),
                                       QStringLiteral("г")};
    std::vector<Question> questions;
    for (int k = 1; k <= count; ++k) {
        Question q{k, QStringLiteral("Питання %1").arg(k), {}, rightLetters.at((k - 1) % rightLetters.size())};
        for (int a = 0; a < 4; ++a)
            q.answers[a] = QStringLiteral("%1) відповідь %2.%3").arg(letters[a]).arg(k).arg(a + 1);
        questions.push_back(q);
    }
    return questions;
}

jet::Table questionTable(const std::vector<Question>& questions)
{
    jet::Table table{jet::questionTableName, jet::questionColumns(), {}};
    for (const Question& q : questions) {
        table.rows.push_back({std::int32_t(q.id), q.text.toStdString(), q.answers[0].toStdString(),
                              q.answers[1].toStdString(), q.answers[2].toStdString(), q.answers[3].toStdString(),
                              q.right.toStdString()});
    }
    return table;
}

QuizFolder::QuizFolder(const std::vector<Question>& questions, jet::Format format)
    : QuizFolder(questionTable(questions), format)
{
}

QuizFolder::QuizFolder(const jet::Table& table, jet::Format format)
{
    jet::writeDatabaseFile(databasePath().toStdString(), table, {.format = format});
    QDir::setCurrent(dir_.path());
}

QuizFolder::~QuizFolder()
{
    QDir::setCurrent(previous_);
}
