#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <jet/writer.hpp>
#include <vector>

// A question record as the test window reads it.
struct Question {
    int id;
    QString text;
    QString answers[4];
    QString right; // the right answer's letter, as stored
};

// `count` questions numbered from 1; question k's right letter is
// rightLetters[k - 1] (cycling), its answers "а) answer k.1" and so on.
std::vector<Question> numberedQuestions(int count, const QString& rightLetters = QStringLiteral("абв"));

// The "Test" table of a question database holding these records.
jet::Table questionTable(const std::vector<Question>& questions);

// Damages record `record` (from 1) of a question database that the writer
// made: its question text names a part of itself on a page beyond the end of
// the file, so that record alone cannot be read.
void damageQuestionText(const QString& databasePath, jet::Format format, int record);

// A temporary folder holding NAXO_test.mdb, made the current directory for
// the folder's lifetime.
class QuizFolder {
public:
    explicit QuizFolder(const std::vector<Question>& questions, jet::Format format = jet::Format::Jet4);
    explicit QuizFolder(const jet::Table& table, jet::Format format = jet::Format::Jet4);
    ~QuizFolder();
    QuizFolder(const QuizFolder&) = delete;
    QuizFolder& operator=(const QuizFolder&) = delete;

    QString path() const { return dir_.path(); }
    QString databasePath() const { return dir_.filePath(QStringLiteral("NAXO_test.mdb")); }

private:
    QTemporaryDir dir_;
    QString previous_ = QDir::currentPath();
};
