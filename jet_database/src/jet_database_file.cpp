#include "jet_database_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// glib first: mdbtools.h includes it inside extern "C", where its C++ parts do not compile.
#include <glib.h>
#include <mdbtools.h>

namespace jetdb {
namespace {

DatabaseError cannotOpen(const QString& path, const QString& why)
{
    return {3051, QStringLiteral("Не вдається відкрити базу даних %1: %2.").arg(describeDatabaseFile(path), why)};
}

// Why open() failed with `error`, in words.
DatabaseError openFailed(const QString& path, int error)
{
    switch (error) {
    case ENOENT: {
        const QFileInfo file(path);
        return {3024, QStringLiteral("Файл бази даних «%1» не знайдено в теці «%2».")
                          .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()))};
    }
    case EACCES:
    case EPERM: {
        // stat() needs leave to enter every folder on the way, not to read the file.
        struct stat ignored;
        const bool folderShut = stat(QFile::encodeName(path).constData(), &ignored) != 0 && errno == EACCES;
        return cannotOpen(path, folderShut ? QStringLiteral("немає дозволу увійти до теки на шляху до нього")
                                           : QStringLiteral("немає дозволу на читання"));
    }
    case ELOOP:
        return cannotOpen(path, QStringLiteral("символьні посилання на шляху до нього замикаються в коло або "
                                               "їх забагато"));
    case ENOTDIR:
        return cannotOpen(path, QStringLiteral("на шляху до нього стоїть файл, а не тека"));
    case ENAMETOOLONG:
        return cannotOpen(path, QStringLiteral("шлях до нього задовгий"));
    case ENXIO:
        return cannotOpen(path, QStringLiteral("це не звичайний файл, а сокет або пристрій"));
    default:
        return cannotOpen(
            path, QStringLiteral("системна помилка %1 (%2)").arg(error).arg(QString::fromUtf8(strerrorname_np(error))));
    }
}

// The header names the engine and the version; libmdb reads the version alone
// and complains on stderr about one it does not know.
bool hasJetHeader(int descriptor)
{
    static constexpr std::size_t headerSize = 0x15;
    char header[headerSize];
    if (pread(descriptor, header, headerSize, 0) != ssize_t(headerSize) || header[0] != 0)
        return false;
    const QByteArray engine(header + 4, 16);
    return (engine == QByteArray("Standard Jet DB", 16) || engine == QByteArray("Standard ACE DB", 16)) &&
           std::uint8_t(header[0x14]) <= MDB_VER_ACCDB_2019;
}

} // namespace

DatabaseError notADatabase(const QString& path)
{
    return {3343,
            QStringLiteral("Файл %1 не є базою даних Jet (.mdb) або пошкоджений.").arg(describeDatabaseFile(path))};
}

DatabaseFile::DatabaseFile(const QString& path)
    // Without blocking: opening a FIFO for reading would wait for a writer.
    : descriptor_(open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
{
    if (descriptor_ < 0)
        throw openFailed(path, errno);
    struct stat file;
    try {
        if (fstat(descriptor_, &file) != 0)
            throw openFailed(path, errno);
        if (S_ISDIR(file.st_mode))
            throw cannotOpen(path, QStringLiteral("це тека, а не файл"));
        if (!S_ISREG(file.st_mode))
            throw cannotOpen(path, QStringLiteral("це не звичайний файл, а канал, пристрій або сокет"));
        if (!hasJetHeader(descriptor_))
            throw notADatabase(path);
    } catch (...) {
        close(descriptor_);
        throw;
    }
}

DatabaseFile::~DatabaseFile()
{
    close(descriptor_);
}

QByteArray DatabaseFile::nameOfOpenFile() const
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(descriptor_);
}

bool DatabaseFile::isSameFile(int descriptor) const
{
    struct stat mine;
    struct stat other;
    return fstat(descriptor_, &mine) == 0 && fstat(descriptor, &other) == 0 && mine.st_dev == other.st_dev &&
           mine.st_ino == other.st_ino;
}

} // namespace jetdb
