#include "jet_catalog_check.h"

#include "jet_property_block.h"
#include "jet_table_scan.h"

namespace jetdb::check {
namespace {

constexpr std::uint32_t catalogPage = 2;
// libmdb keeps a 16 KiB buffer for each text property of each table. The
// sample database nwind.mdb has about 300; this many is 160 MiB at most,
// however many a damaged catalog claims.
constexpr std::size_t mostTextProperties = 10000;

// The column libmdb binds for `name`: the first whose name matches, ignoring ASCII case.
std::size_t boundColumn(const TableDefinition& catalog, const char* name)
{
    for (std::size_t i = 0; i < catalog.columns.size(); ++i) {
        if (g_ascii_strcasecmp(catalog.columns[i].name.c_str(), name) == 0)
            return i;
    }
    throw Damaged{}; // libmdb cannot bind the catalog and says so on stderr
}

bool isWholeNumber(std::uint8_t type)
{
    return type == MDB_BYTE || type == MDB_INT || type == MDB_LONGINT || type == MDB_COMPLEX;
}

// The object type as libmdb takes it: the text of the value through atoi(),
// 0 for NULL.
long objectType(std::uint8_t type, const Page& page, const Field& field)
{
    if (field.null || field.size == 0)
        return 0;
    const auto start = std::size_t(field.start);
    switch (type) {
    case MDB_BYTE:
        return page.u8(start);
    case MDB_INT:
        return std::int16_t(page.u16(start));
    default:
        return std::int32_t(page.u32(start));
    }
}

} // namespace

void checkCatalog(Pages& pages)
{
    const TableDefinition catalog = readTableDefinition(pages, catalogPage);
    const auto& columns = catalog.columns;
    const std::size_t id = boundColumn(catalog, "Id");
    const std::size_t name = boundColumn(catalog, "Name");
    const std::size_t type = boundColumn(catalog, "Type");
    const std::size_t flags = boundColumn(catalog, "Flags");
    const std::size_t properties = boundColumn(catalog, "LvProp");
    // libmdb reads the first four as C strings (an OLE value is a raw header
    // with no end) and the last as an OLE value.
    for (const std::size_t text : {id, name, flags}) {
        if (columns[text].type == MDB_OLE)
            throw Damaged{};
    }
    if (!isWholeNumber(columns[type].type) || columns[properties].type != MDB_OLE)
        throw Damaged{};

    std::vector<bool> bound(columns.size());
    for (const std::size_t column : {id, name, type, flags, properties})
        bound[column] = true;
    TableScan scan(pages, catalog, bound);
    std::size_t textPropertiesLeft = mostTextProperties;
    while (scan.next()) {
        const auto& fields = scan.fields();
        if (objectType(columns[type].type, scan.page(), fields[type]) == MDB_TABLE && !fields[properties].null)
            checkPropertyBlock(readOleValue(pages, scan.page(), fields[properties]), textPropertiesLeft);
    }
}

} // namespace jetdb::check
