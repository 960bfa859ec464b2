/*
 * Builds numbered question records, turns them into a question table, and writes that table as a
 * Jet database in a temporary folder, which becomes the current directory while a QuizFolder
 * lives. The vector constructor goes through questionTable to the table constructor. The
 * destructor restores the directory that was current when the folder was made. damageQuestionText
 * edits a file already written by walking its data pages to the wanted record.
 */
#include "quiz_database.h"

#include <QFile>
#include <jet/question_table.hpp>
#include <stdexcept>

std::vector<Question> numberedQuestions(int count, const QString& rightLetters)
{
    static const QString letters[4] = {QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в"),
                                       QStringLiteral("г")};
    std::vector<Question> questions;
    for (int k = 1; k <= count; ++k) {
        // The right letters cycle: with the default "абв", question 4 gets "а" again, and with "а"
        // every question's right answer is the first.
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
        // Column order: ID, question text, the four answers, then the right letter.
        table.rows.push_back({std::int32_t(q.id), q.text.toStdString(), q.answers[0].toStdString(),
                              q.answers[1].toStdString(), q.answers[2].toStdString(), q.answers[3].toStdString(),
                              q.right.toStdString()});
    }
    return table;
}

void damageQuestionText(const QString& databasePath, jet::Format format, int record)
{
    // The writer puts the table's definition on page 4 and its rows from page 5 on.
    constexpr qsizetype tableDefinitionPage = 4;
    constexpr qsizetype firstDataPage = 5;
    const bool jet3 = format == jet::Format::Jet3;
    const qsizetype pageSize = jet3 ? 2048 : 4096;
    const qsizetype rowCountOffset = jet3 ? 8 : 12;
    const qsizetype columnCountSize = jet3 ? 1 : 2;
    constexpr qsizetype idSize = 4; // the row's fixed part: the ID alone, before the question's memo

    QFile file(databasePath);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + databasePath.toStdString());
    QByteArray bytes = file.readAll();
    const auto u16 = [&](qsizetype at) { return int(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8); };
    // The record counts from 1. The loop subtracts each page's row count until the remaining index
    // falls inside a page; record 12 with 10 rows on the first page becomes row 1 of the next.
    int row = record - 1;
    for (qsizetype page = firstDataPage * pageSize; page + pageSize <= bytes.size(); page += pageSize) {
        if (bytes[page] != 1 || u16(page + 4) != tableDefinitionPage)
            break; // past the question table's data pages
        const int rows = u16(page + rowCountOffset);
        if (row >= rows) {
            row -= rows;
            continue;
        }
        // The row's offset comes from the page's table of row offsets, keeping its low 13 bits.
        // The column count and the ID are then skipped to reach the question's memo field.
        const qsizetype memo = page + (u16(page + rowCountOffset + 2 + 2 * row) & 0x1FFF) + columnCountSize + idSize;
        bytes[memo + 3] = char(0x40);                          // kept in one row elsewhere...
        bytes.replace(memo + 4, 4, QByteArray(4, char(0xFF))); // ...on the last page there could be
        // readAll left the position at the end, and the replacement keeps the file's length, so
        // rewriting from the start overwrites it in place.
        file.seek(0);
        file.write(bytes);
        return;
    }
    // Reached when the record number exceeds the rows on the table's data pages.
    throw std::logic_error("no record " + std::to_string(record) + " in " + databasePath.toStdString());
}

QuizFolder::QuizFolder(const std::vector<Question>& questions, jet::Format format)
    : QuizFolder(questionTable(questions), format)
{
}

QuizFolder::QuizFolder(const jet::Table& table, jet::Format format)
{
    // databasePath is inside the temporary folder, so the file is written before the directory
    // changes. previous_ has already captured the old current directory by this point.
    jet::writeDatabaseFile(databasePath().toStdString(), table, {.format = format});
    QDir::setCurrent(dir_.path());
}

QuizFolder::~QuizFolder()
{
    QDir::setCurrent(previous_);
}
