#pragma once
// The database file as the reader opens it: once, without blocking, checked to
// be a regular file that starts with a Jet header. libmdb then reads that same
// file, never whatever a name may lead to by the time it opens it.

#include "database_error.h"

#include <QByteArray>
#include <QString>

namespace jetdb {

// The error for a file that is not a Jet database or is damaged.
DatabaseError notADatabase(const QString& path);

class DatabaseFile {
public:
    // Raises a DatabaseError naming the file and why it cannot be opened: not
    // found, a folder, not a regular file (a FIFO never blocks), no permission,
    // a loop of symbolic links, and the like, or not a Jet database.
    explicit DatabaseFile(const QString& path);
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    // A name that opens this very file, whatever has become of its own name.
    QByteArray nameOfOpenFile() const;
    // Whether the open file `descriptor` is this file.
    bool isSameFile(int descriptor) const;

private:
    int descriptor_;
};

} // namespace jetdb
