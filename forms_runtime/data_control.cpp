/*
 * Implements the read-only data control. open resolves the database path, opens a jetdb reader on
 * the record source, binds each control whose data source names this control to a field column,
 * checks the record count and shows the first record. MoveNext on the record set forwards to
 * Data::moveNext, which advances the reader and refreshes the bound labels and text boxes.
 * Database errors become run-time errors with the same number and message.
 */
#include "data_control.h"

#include "jet_table_reader.h"
#include "runtime_error.h"

#include <QDir>

namespace forms {

namespace {

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Runs `read` on the database; what goes wrong there is a run-time error of
// the program, with the same number and message.
template <typename Read>
auto fromDatabase(Read&& read)
{
    try {
        // The lambda's result passes straight through, so one wrapper serves both reads that
        // return a value and those that return void.
        return read();
    } catch (const jetdb::DatabaseError& error) {
        throw RuntimeError(error.number(), error.message());
    }
}

} // namespace

void DataRecordset::MoveNext()
{
    data_.moveNext();
}

Data::Data(Form& form, const ControlDesign& design) : Control(form, design), recordset_(*this) {}

Data::~Data() = default;

QString Data::describeTable() const
{
    return QStringLiteral("таблиці «%1» бази даних %2")
        .arg(text(design().recordSource), jetdb::describeDatabaseFile(path_));
}

void Data::open(const std::vector<std::unique_ptr<Control>>& controls)
{
    // The path is resolved against the current directory now and kept, so later error messages
    // name the file that was opened.
    path_ = QDir::current().absoluteFilePath(text(design().databaseName));
    reader_ = fromDatabase([&] { return jetdb::JetTableReader::open(path_, text(design().recordSource)); });
    for (const auto& c : controls) {
        if (design().name != std::string_view(c->design().dataSource))
            continue;
        const QString field = text(c->design().dataField);
        const int column = reader_->fieldIndex(field);
        // A bound field missing from the table is error 3265, and the load stops.
        if (column < 0)
            throw RuntimeError(3265, QStringLiteral("У %1 немає поля «%2».").arg(describeTable(), field));
        bindings_.push_back({c.get(), column});
    }

    // Counted, not read: no record is read before it becomes current.
    const int minimum = design().minimumRecords;
    const int count = fromDatabase([&] { return reader_->countRecords(minimum); });
    // For example, minimumRecords 11 against a table that counts 10 raises error 3021.
    if (count < minimum)
        throw RuntimeError(3021, QStringLiteral("У %1 записів лише %2, а потрібно щонайменше %3.")
                                     .arg(describeTable())
                                     .arg(count)
                                     .arg(minimum));
    showCurrentRecord();
}

void Data::moveNext()
{
    // Past the last record the reader is not touched; error 3021 is raised instead.
    if (!reader_->hasCurrentRecord())
        throw RuntimeError(3021, QStringLiteral("Немає поточного запису: записи %1 закінчилися.").arg(describeTable()));
    fromDatabase([&] { reader_->moveNext(); });
    showCurrentRecord();
}

void Data::showCurrentRecord()
{
    for (const Binding& b : bindings_) {
        const QString value = reader_->value(b.field);
        // Only labels and text boxes show values; a bound control of any other kind is skipped.
        if (auto* label = dynamic_cast<Label*>(b.control))
            label->setCaption(value);
        else if (auto* box = dynamic_cast<TextBox*>(b.control))
            box->setText(value);
    }
}

} // namespace forms
