// The program's identity: the icon, version and desktop name it sets at start-up,
// and the resource script that gives a Windows build the same icon and version,
// compiled by the MinGW resource compiler and read back from its bytes.

#include "program_identity.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVersionNumber>

#include <gtest/gtest.h>

#include "file_bytes.h"
#include "window_test.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

// Texts in failure messages as text, not as UTF-16 units.

namespace {

qsizetype alignTo4(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

// A zero-terminated UTF-16 string from `at`; `end` gets the offset after its terminator.
QString readUtf16(const QByteArray& bytes, qsizetype at, qsizetype* end)
{
    QString text;
    for (; readU16(bytes, at) != 0; at += 2)
        text.append(QChar(readU16(bytes, at)));
    *end = at + 2;
    return text;
}

TEST(ProgramIdentity, SetsTheVersionAndDesktopEntryName)
{
    setProgramIdentity();
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("1.00"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("ua.naxo.ProbabilityQuiz"));
}

// ---------------------------------------------------------------------------
// The resource script, compiled to a .res file: a list of resources, each a
// header (sizes, numeric type and id, language) followed by its data.

constexpr uint16_t kIconType = 3;
constexpr uint16_t kIconGroupType = 14;
constexpr uint16_t kVersionType = 16;
constexpr uint16_t kUsEnglish = 1033;

struct Resource {
    uint16_t type;
    uint16_t id;
    uint16_t language;
    QByteArray data;
};

// Reads a type or id field, which the script gives as a number (0xFFFF, then the number).
uint16_t readOrdinal(const QByteArray& bytes, qsizetype at)
{
    EXPECT_EQ(readU16(bytes, at), 0xFFFF) << "a resource named by text at " << at;
    return readU16(bytes, at + 2);
}

std::vector<Resource> readResources(const QByteArray& res)
{
    std::vector<Resource> resources;
    for (qsizetype at = 0; at + 32 <= res.size();) {
        const uint32_t dataSize = readU32(res, at);
        const uint32_t headerSize = readU32(res, at + 4);
        Resource resource{readOrdinal(res, at + 8), readOrdinal(res, at + 12), readU16(res, at + 22),
                          res.mid(at + headerSize, dataSize)};
        if (resource.type != 0) // the file opens with an empty entry
            resources.push_back(resource);
        at = alignTo4(at + headerSize + dataSize);
    }
    return resources;
}

// One node of a version block: a key, a value (text or bytes) and child nodes.
struct VersionNode {
    QString key;
    bool isText;
    QByteArray value;
    std::vector<VersionNode> children;

    const VersionNode& child(const QString& childKey) const
    {
        for (const VersionNode& node : children)
            if (node.key == childKey)
                return node;
        ADD_FAILURE() << "no node " << childKey.toStdString() << " under " << key.toStdString();
        static const VersionNode none{};
        return none;
    }

    QString text() const
    {
        QString result;
        for (qsizetype at = 0; at + 1 < value.size() && readU16(value, at) != 0; at += 2)
            result.append(QChar(readU16(value, at)));
        return result;
    }
};

VersionNode readVersionNode(const QByteArray& block, qsizetype at)
{
    const uint16_t length = readU16(block, at);
    const uint16_t valueLength = readU16(block, at + 2);
    VersionNode node;
    node.isText = readU16(block, at + 4) == 1;
    qsizetype next = 0;
    node.key = readUtf16(block, at + 6, &next);
    next = alignTo4(next);
    // A text value's length counts UTF-16 units, any other its bytes.
    const qsizetype valueBytes = node.isText ? 2 * valueLength : valueLength;
    node.value = block.mid(next, valueBytes);
    for (next = alignTo4(next + valueBytes); next < at + length;) {
        node.children.push_back(readVersionNode(block, next));
        next = alignTo4(next + readU16(block, next));
    }
    return node;
}

class ResourceScript : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString windres = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
        ASSERT_FALSE(windres.isEmpty()) << "x86_64-w64-mingw32-windres is missing (binutils-mingw-w64-x86-64)";
        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("naxo-test.res"));
        QProcess process;
        // The host's preprocessor: the script needs no Windows headers.
        process.start(windres, {QStringLiteral("--preprocessor=cpp"), QStringLiteral("-O"), QStringLiteral("res"),
                                QStringLiteral(ASSETS_DIR "/naxo-test.rc"), output});
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        resources = readResources(readFileBytes(output));
    }

    static const Resource& find(uint16_t type, uint16_t id)
    {
        for (const Resource& resource : resources)
            if (resource.type == type && resource.id == id)
                return resource;
        ADD_FAILURE() << "no resource of type " << type << " with id " << id;
        static const Resource none{};
        return none;
    }

    static inline std::vector<Resource> resources;
};

TEST_F(ResourceScript, IconGroupOneHoldsTheIconFilesSixImagesInOrder)
{
    const QByteArray iconFile = readFileBytes(QStringLiteral(ASSETS_DIR "/app_icon.ico"));
    const QByteArray group = find(kIconGroupType, 1).data;
    ASSERT_EQ(group.size(), 6 + 6 * 14);
    EXPECT_EQ(readU16(group, 2), 1); // an icon, not a cursor
    ASSERT_EQ(readU16(group, 4), 6);
    ASSERT_EQ(readU16(iconFile, 4), 6);

    const int sizes[] = {256, 128, 48, 32, 24, 16};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const qsizetype entry = 6 + 14 * i;
        EXPECT_EQ(static_cast<uint8_t>(group.at(entry)), sizes[i] % 256); // 0 stands for 256
        EXPECT_EQ(readU16(group, entry + 6), 32);                         // bits per pixel
        EXPECT_EQ(readU16(group, entry + 12), i + 1);                     // the image's id
        const qsizetype fileEntry = 6 + 16 * i;
        const QByteArray image = iconFile.mid(readU32(iconFile, fileEntry + 12), readU32(iconFile, fileEntry + 8));
        EXPECT_EQ(readU32(group, entry + 8), image.size());
        EXPECT_EQ(find(kIconType, i + 1).data, image);
    }
    EXPECT_TRUE(find(kIconType, 1).data.startsWith("\x89PNG\r\n\x1a\n"));
}

TEST_F(ResourceScript, VersionBlockGivesTheProjectVersion)
{
    const Resource& resource = find(kVersionType, 1);
    EXPECT_EQ(resource.language, kUsEnglish);
    const VersionNode root = readVersionNode(resource.data, 0);
    EXPECT_EQ(root.key, QStringLiteral("VS_VERSION_INFO"));
    ASSERT_EQ(root.value.size(), 52);

    const QByteArray& fixed = root.value;
    EXPECT_EQ(readU32(fixed, 0), 0xFEEF04BDu); // the fixed part's signature
    const QVersionNumber project = QVersionNumber::fromString(QStringLiteral(PROJECT_VERSION));
    const uint32_t high = project.segmentAt(0) << 16 | project.segmentAt(1);
    const uint32_t low = project.segmentAt(2) << 16 | project.segmentAt(3);
    EXPECT_EQ(high, 0x00010000u);
    EXPECT_EQ(low, 0u);
    EXPECT_EQ(readU32(fixed, 8), high); // file version
    EXPECT_EQ(readU32(fixed, 12), low);
    EXPECT_EQ(readU32(fixed, 16), high); // product version
    EXPECT_EQ(readU32(fixed, 20), low);
    EXPECT_EQ(readU32(fixed, 28), 0u); // no file flags
    EXPECT_EQ(readU32(fixed, 32), 4u); // 32-bit Windows
    EXPECT_EQ(readU32(fixed, 36), 1u); // an application

    const VersionNode& translation = root.child(QStringLiteral("VarFileInfo")).child(QStringLiteral("Translation"));
    EXPECT_EQ(translation.value, QByteArray("\x09\x04\xB0\x04", 4)); // 0x409, code page 1200
}

TEST_F(ResourceScript, VersionBlockTextsAreTheProgramsOwn)
{
    setProgramIdentity();
    const VersionNode root = readVersionNode(find(kVersionType, 1).data, 0);
    const VersionNode& stringInfo = root.child(QStringLiteral("StringFileInfo"));
    ASSERT_EQ(stringInfo.children.size(), 1u);
    const VersionNode& table = stringInfo.child(QStringLiteral("040904B0"));

    std::map<QString, QString> texts;
    for (const VersionNode& field : table.children) {
        EXPECT_TRUE(field.isText) << field.key.toStdString();
        texts[field.key] = field.text();
    }
    std::vector<QString> keys;
    for (const auto& [key, text] : texts) {
        keys.push_back(key);
        EXPECT_FALSE(text.isEmpty()) << key.toStdString();
    }
    const std::vector<QString> expectedKeys = {"Comments",     "CompanyName",    "FileDescription", "FileVersion",
                                               "InternalName", "LegalCopyright", "LegalTrademarks", "OriginalFilename",
                                               "ProductName",  "ProductVersion"};
    EXPECT_EQ(keys, expectedKeys);
    // The same version as the running program reports.
    EXPECT_EQ(texts["FileVersion"], QCoreApplication::applicationVersion());
    EXPECT_EQ(texts["ProductVersion"], QCoreApplication::applicationVersion());
    // Ukrainian text survives the script's UTF-8.
    EXPECT_EQ(texts["FileDescription"], QStringLiteral("Тест з теорії ймовірності"));
    EXPECT_TRUE(texts["LegalCopyright"].contains(QStringLiteral("2026")));
}

} // namespace
