#pragma once

#include <QString>
#include <stdexcept>

namespace jetdb {

// Why a database file cannot be read: an error number and a clear Ukrainian
// message that names the file and what is wrong with it.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int number, const QString& message);

    int number() const { return number_; }
    const QString& message() const { return message_; }

private:
    int number_;
    QString message_;
};

// How messages name a database file: «name» у теці «folder».
QString describeDatabaseFile(const QString& path);

} // namespace jetdb
