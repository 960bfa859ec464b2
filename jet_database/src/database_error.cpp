/*
 * Builds DatabaseError, which keeps its number and message besides the std::runtime_error text,
 * and names database files for messages.
 */
#include "database_error.h"

#include <QDir>
#include <QFileInfo>

namespace jetdb {

DatabaseError::DatabaseError(int number, const QString& message)
    : std::runtime_error(message.toStdString()), number_(number), message_(message)
{
}

QString describeDatabaseFile(const QString& path)
{
    const QFileInfo file(path);
    // For /data/a.mdb the text is «a.mdb» у теці «/data».
    return QStringLiteral("«%1» у теці «%2»").arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

} // namespace jetdb
