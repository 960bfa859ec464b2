#pragma once

#include "database_error.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace jetdb {

// One table of a Jet database file (Jet 3 or Jet 4), read forward one record
// at a time. The file is opened read-only and never written. Opening and each
// move cost the same whatever the number of records. Whatever the bytes of
// the file, a damaged or foreign file gives a DatabaseError with a clear
// Ukrainian message naming the file, never a crash.
class JetTableReader {
public:
    // Opens `path` and the table `tableName` and makes its first record
    // current (or none, for an empty table). Raises a DatabaseError for a
    // missing or unreadable file, a file that is not a Jet database or is
    // damaged, and a missing table.
    static std::unique_ptr<JetTableReader> open(const QString& path, const QString& tableName);
    virtual ~JetTableReader() = default;

    // The table's field names, in column order.
    virtual QStringList fieldNames() const = 0;
    // The column of the field `name`, matched as the format matches field
    // names, whatever their case (Cyrillic letters too); -1 for none.
    int fieldIndex(const QString& name) const;
    // False once the reader has moved past the last record.
    virtual bool hasCurrentRecord() const = 0;
    // The text of a field of the current record: text and memo as stored,
    // whole numbers in plain decimal ("7", "-12"), NULL as the empty text.
    // The empty text when there is no current record.
    virtual QString value(int field) const = 0;
    // Makes the next record current, or none after the last one. Raises a
    // DatabaseError when the file turns out to be damaged on the way.
    virtual void moveNext() = 0;
    // How many records the table holds, counted from the first up to `atMost`
    // without reading any of them: a damaged record counts, and its damage
    // shows only once it becomes current. Raises a DatabaseError when the pages
    // on the way are damaged.
    virtual int countRecords(int atMost) = 0;
};

} // namespace jetdb
