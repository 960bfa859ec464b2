// Opens arbitrary bytes as a question database and reads what the quiz reads:
// up to eleven records, every field of each. Any outcome but an error report
// or a clean read (a crash, a hang, a sanitizer report) is a fault.

#include "jet_table_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The reader takes a path: every input goes through the same file.
const QString& databasePath()
{
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("NAXO_test.mdb"));
    return path;
}

void write(const std::uint8_t* data, std::size_t size)
{
    QFile file(databasePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    write(data, size);
    // The quiz's table first; the seeds' real files have others.
    for (const char* table : {"Test", "Categories", "Employees", "DateTest", "Asset Items"}) {
        try {
            const auto reader = jetdb::JetTableReader::open(databasePath(), QString::fromUtf8(table));
            const qsizetype fields = reader->fieldNames().size();
            for (int record = 0; record < 11 && reader->hasCurrentRecord(); ++record, reader->moveNext()) {
                for (int field = 0; field < fields; ++field)
                    reader->value(field);
            }
            return 0;
        } catch (const jetdb::DatabaseError& error) {
            if (error.number() != 3078)
                return 0;
        }
    }
    return 0;
}
