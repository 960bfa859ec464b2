// Lays out the whole file:
//   page 0  header
//   page 1  the usage-map rows: database-wide, catalog owned/free, user table owned/free
//   page 2  TDEF of the catalog MSysObjects (readers look for it here)
//   page 3  the catalog's one row, naming the user table
//   page 4  TDEF of the user table
//   5 ...   the user table's data pages, then the 0x05 bitmap pages of a type 1 map

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "data_pages.hpp"
#include "format.hpp"
#include "header_page.hpp"
#include "jet/writer.hpp"
#include "row_encoding.hpp"
#include "table_definition.hpp"
#include "table_layout.hpp"
#include "text_encoding.hpp"
#include "usage_map.hpp"

namespace jet {
namespace {

using namespace detail;

// These numbers must match the order in which writeDatabase appends pages. That holds only while
// the usage-map rows and the catalog row each fit on one page.
constexpr std::uint32_t mapPage = 1;
constexpr std::uint32_t catalogDefinitionPage = 2;
constexpr std::uint32_t catalogDataPage = 3;
constexpr std::uint32_t userDefinitionPage = 4;
constexpr std::uint32_t firstUserDataPage = 5;

// Each value is a row index on the map page, so this order must match the five maps.add calls in
// writeDatabase.
enum MapRow : std::uint8_t { DatabaseMap, CatalogOwned, CatalogFree, UserOwned, UserFree };

constexpr std::int32_t tableObjectType = 1;
constexpr const char* catalogName = "MSysObjects";

// The final throw is reached only by a value outside the enum.
StoredType storedTypeOf(ColumnType type)
{
    switch (type) {
    case ColumnType::LongInteger:
        return StoredType::LongInteger;
    case ColumnType::Text:
        return StoredType::Text;
    case ColumnType::Memo:
        return StoredType::Memo;
    }
    throw std::invalid_argument("unknown column type");
}

TableLayout userLayout(const Table& table)
{
    std::vector<StoredColumn> columns;
    for (const Column& column : table.columns)
        columns.push_back({column.name, storedTypeOf(column.type)});
    TableLayout layout(table.name, std::move(columns));
    // Compared through nameKey rather than as raw strings, so a name equal to the catalog's under
    // nameKey is refused even if its bytes differ.
    if (nameKey(table.name) == nameKey(catalogName))
        throw std::invalid_argument("table name \"" + table.name + "\" is taken by the catalog");
    return layout;
}

// libmdb binds these five catalog columns by name and refuses the file without any of them.
TableLayout catalogLayout()
{
    return TableLayout(catalogName, {{"Id", StoredType::LongInteger},
                                     {"Name", StoredType::Text},
                                     {"Type", StoredType::Integer},
                                     {"Flags", StoredType::LongInteger},
                                     {"LvProp", StoredType::Ole}});
}

// maxFileSize >> 30 turns the limit into whole GiB: 1 for Jet 3, 2 for Jet 4.
void checkFileSize(const FormatConstants& format, std::uint64_t bytes)
{
    if (bytes > format.maxFileSize)
        throw std::invalid_argument("the table does not fit the " + std::to_string(format.maxFileSize >> 30) +
                                    " GiB that a file of this format can hold");
}

DataPageBuilder userDataPages(const FormatConstants& format, const Table& table, const TableLayout& layout,
                              TextEncoder& encoder)
{
    RowEncoder rows(format, layout, encoder);
    DataPageBuilder pages(format, userDefinitionPage);
    // Row numbers in messages count from 1. The size check after each row stops a table too big
    // for the format before all of it is paged; writeDatabase checks the complete file again.
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        try {
            pages.add(rows.encode(table.rows[i]));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("row " + std::to_string(i + 1) + ": " + e.what());
        }
        checkFileSize(format, pages.pages().size());
    }
    return pages;
}

void append(Bytes& file, const Bytes& pages)
{
    file.insert(file.end(), pages.begin(), pages.end());
}

} // namespace

std::vector<std::uint8_t> writeDatabase(const Table& table, const Options& options)
{
    const FormatConstants& format = constantsOf(options.format);
    TextEncoder encoder(options.format, options.codePage);
    const TableLayout user = userLayout(table);
    const TableLayout catalog = catalogLayout();

    // The user pages are built first because their count decides where the bitmap pages start.
    // With 3 data pages they are pages 5 to 7, and the bitmaps begin at page 8.
    const DataPageBuilder userPages = userDataPages(format, table, user, encoder);
    const std::uint32_t bitmapPagesStart = firstUserDataPage + userPages.pageCount();
    const UsageMap userMap = usageMap(format, firstUserDataPage, userPages.pageCount(), bitmapPagesStart);
    // Checks the whole file: every page before the bitmaps plus the bitmap bytes.
    checkFileSize(format, std::uint64_t{bitmapPagesStart} * format.pageSize + userMap.bitmapPages.size());

    // Owned by the catalog definition page 2.
    DataPageBuilder catalogPages(format, catalogDefinitionPage);
    RowEncoder catalogRows(format, catalog, encoder);
    try {
        // Values follow catalogLayout: Id is the user definition page 4, Type 1 marks a table,
        // Flags is 0 and LvProp is NULL.
        catalogPages.add(catalogRows.encode({Value{static_cast<std::int32_t>(userDefinitionPage)}, Value{table.name},
                                             Value{tableObjectType}, Value{0}, std::nullopt}));
    } catch (const std::invalid_argument& e) {
        // Only the table name varies here, so any encoding failure, such as a character the code
        // page lacks, is reported against it.
        throw std::invalid_argument("table name \"" + table.name + "\": " + e.what());
    }

    DataPageBuilder maps(format, 0);
    maps.add(emptyUsageMap(format));
    // The catalog's owned map covers only page 3, its single data page.
    maps.add(usageMap(format, catalogDataPage, 1, 0).row);
    maps.add(emptyUsageMap(format));
    maps.add(userMap.row);
    maps.add(emptyUsageMap(format));

    const auto pointer = [](MapRow row) { return pageRowPointer(mapPage, row); };
    // Pages are appended in page-number order: header, map page, catalog definition, catalog data,
    // user definition, user data, then bitmaps.
    Bytes file = headerPage(format, options.codePage);
    append(file, maps.pages());
    append(file,
           tableDefinitionPage(
               format, {catalog, TableKind::System, 1, pointer(CatalogOwned), pointer(CatalogFree), options.codePage},
               encoder));
    append(file, catalogPages.pages());
    append(file, tableDefinitionPage(format,
                                     {user, TableKind::User, static_cast<std::uint32_t>(table.rows.size()),
                                      pointer(UserOwned), pointer(UserFree), options.codePage},
                                     encoder));
    append(file, userPages.pages());
    append(file, userMap.bitmapPages);
    return file;
}

// The whole file is built in memory first, so an error in the table throws before anything is
// created on disk. The temporary is the target path with ".partial" appended.
void writeDatabaseFile(const std::filesystem::path& path, const Table& table, const Options& options)
{
    const Bytes bytes = writeDatabase(table, options);
    std::filesystem::path temporary = path;
    temporary += ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Testing after close also catches a failed flush. A removal error is ignored so that the
        // write failure is what gets reported.
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace jet
