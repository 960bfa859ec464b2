/*
 * Helpers for tests that inspect raw files: a whole file read at once, and unsigned 16- and 32-bit
 * numbers taken from a byte array at a given offset.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>

// Reading files and the little- and big-endian numbers inside them.

inline QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    // A file that fails to open is recorded as a test failure, not an exception.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

inline std::uint16_t readU16(const QByteArray& bytes, qsizetype at)
{
    return std::uint16_t(std::uint8_t(bytes.at(at)) | std::uint8_t(bytes.at(at + 1)) << 8);
}

inline std::uint32_t readU32(const QByteArray& bytes, qsizetype at)
{
    // The first two bytes give the low half, so bytes 01 02 03 04 read as 0x04030201.
    return readU16(bytes, at) | std::uint32_t(readU16(bytes, at + 2)) << 16;
}

inline std::uint16_t readU16BigEndian(const QByteArray& bytes, qsizetype at)
{
    return std::uint16_t(std::uint8_t(bytes.at(at)) << 8 | std::uint8_t(bytes.at(at + 1)));
}
