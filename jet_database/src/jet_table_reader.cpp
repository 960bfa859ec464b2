#include "jet_table_reader.h"

#include "database_error.h"
#include "jet_catalog_check.h"
#include "jet_database_file.h"
#include "jet_table_scan.h"

#include <cassert>
// glib first: mdbtools.h includes it inside extern "C", where its C++ parts do not compile.
#include <glib.h>
#include <mdbtools.h>

namespace jetdb {
namespace {

using check::Damaged;

// Values are read whole up to this many bytes of UTF-8: a memo of 65,535
// characters, the most that can be typed into one.
constexpr std::size_t valueBufferSize = 3 * 65536;

// libmdb opens the very file checked, under a name of its own.
MdbHandle* openDatabase(const QString& path)
{
    const DatabaseFile file(path);
    MdbHandle* mdb = mdb_open(file.nameOfOpenFile().constData(), MDB_NOFLAGS);
    if (mdb && file.isSameFile(fileno(mdb->f->stream)))
        return mdb;
    if (mdb)
        mdb_close(mdb);
    throw notADatabase(path);
}

const MdbColumn& columnOf(const MdbTableDef& table, int i)
{
    return *static_cast<const MdbColumn*>(g_ptr_array_index(table.columns, guint(i)));
}

// A table read through libmdb, with every structure that libmdb is about to
// read checked first: libmdb trusts the file and can crash or hang on damage.
class MdbTableReader final : public JetTableReader {
public:
    MdbTableReader(const QString& path, const QString& tableName)
        : path_(path), tableName_(tableName), mdb_(openDatabase(path), mdb_close), pages_(mdb_.get()),
          definition_(readDefinition()), table_(readTable(), mdb_free_tabledef),
          scan_(pages_, definition_, std::vector<bool>(definition_.columns.size(), true))
    {
        bindColumns();
        moveNext();
    }

    QStringList fieldNames() const override
    {
        QStringList names;
        for (int i = 0; i < columnCount(); ++i)
            names.append(QString::fromUtf8(columnOf(*table_, i).name));
        return names;
    }

    bool hasCurrentRecord() const override { return current_; }

    QString value(int field) const override
    {
        // libmdb gives an OLE value's raw header, which is no text.
        if (!current_ || field < 0 || field >= columnCount() || columnOf(*table_, field).col_type == MDB_OLE)
            return {};
        return QString::fromUtf8(buffers_.get() + std::size_t(field) * valueBufferSize, lengths_[std::size_t(field)]);
    }

    void moveNext() override
    {
        if (started_ && !current_)
            return;
        started_ = true;
        current_ = false;
        bool expected = false;
        try {
            expected = scan_.next();
        } catch (const Damaged&) {
            throw damagedRecord(recordsRead_ + 1);
        }
        const bool fetched = mdb_fetch_row(table_.get()) != 0;
        // The checks follow libmdb step by step; a difference is a fault in them.
        const bool agree =
            fetched == expected &&
            (!fetched || (table_->cur_phys_pg == scan_.physicalPage() && table_->cur_row == scan_.nextRow()));
        assert(agree);
        if (!agree)
            throw damagedRecord(recordsRead_ + 1);
        current_ = fetched;
        recordsRead_ += fetched;
    }

    int countRecords(int atMost) override
    {
        check::TableScan counter(pages_, definition_, {});
        int count = 0;
        try {
            while (count < atMost && counter.skip())
                ++count;
        } catch (const Damaged&) {
            throw damagedRecord(count + 1);
        }
        return count;
    }

private:
    int columnCount() const { return int(table_->num_cols); }

    DatabaseError damagedRecord(int number) const
    {
        return {3343, QStringLiteral("Файл бази даних %1 пошкоджений: запис №%2 таблиці «%3» не вдається прочитати.")
                          .arg(describeDatabaseFile(path_))
                          .arg(number)
                          .arg(tableName_)};
    }

    // The catalog and the table's definition, checked before libmdb reads
    // them. The catalog is read once: reading it again would leave the entry
    // that the table keeps dangling.
    check::TableDefinition readDefinition()
    {
        try {
            check::checkCatalog(pages_);
            if (!mdb_read_catalog(mdb_.get(), MDB_TABLE))
                throw notADatabase(path_);
            entry_ = mdb_get_catalogentry_by_name(mdb_.get(), tableName_.toUtf8().constData());
            if (!entry_)
                throw DatabaseError(
                    3078,
                    QStringLiteral("У базі даних %1 немає таблиці «%2».").arg(describeDatabaseFile(path_), tableName_));
            return check::readTableDefinition(pages_, std::uint32_t(entry_->table_pg));
        } catch (const Damaged&) {
            throw notADatabase(path_);
        }
    }

    MdbTableDef* readTable()
    {
        MdbTableDef* table = mdb_read_table(entry_);
        if (table && mdb_read_columns(table) && table->num_cols == definition_.columns.size())
            return table;
        mdb_free_tabledef(table);
        assert(!"libmdb read a checked table definition otherwise");
        throw notADatabase(path_);
    }

    void bindColumns()
    {
        mdb_set_bind_size(mdb_.get(), valueBufferSize);
        const auto count = std::size_t(columnCount());
        buffers_ = std::make_unique_for_overwrite<char[]>(count * valueBufferSize);
        lengths_.assign(count, 0);
        for (std::size_t i = 0; i < count; ++i)
            mdb_bind_column(table_.get(), int(i + 1), buffers_.get() + i * valueBufferSize, &lengths_[i]);
        mdb_rewind_table(table_.get());
    }

    QString path_;
    QString tableName_;
    std::unique_ptr<MdbHandle, void (*)(MdbHandle*)> mdb_;
    check::Pages pages_;
    MdbCatalogEntry* entry_ = nullptr;
    check::TableDefinition definition_;
    std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> table_;
    check::TableScan scan_;
    std::unique_ptr<char[]> buffers_;
    std::vector<int> lengths_;
    bool started_ = false;
    bool current_ = false;
    int recordsRead_ = 0;
};

} // namespace

int JetTableReader::fieldIndex(const QString& name) const
{
    const QStringList names = fieldNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::unique_ptr<JetTableReader> JetTableReader::open(const QString& path, const QString& tableName)
{
    return std::make_unique<MdbTableReader>(path, tableName);
}

} // namespace jetdb
