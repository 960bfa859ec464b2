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

} // namespace

void DataRecordset::MoveNext()
{
    data_.moveNext();
}

Data::Data(Form& form, const ControlDesign& design) : Control(form, design), recordset_(*this) {}

Data::~Data() = default;

QString Data::describeTable() const
{
    return QStringLiteral("таблиці «%1» бази даних «%2»").arg(text(design().recordSource), text(design().databaseName));
}

void Data::open(const std::vector<std::unique_ptr<Control>>& controls)
{
    reader_ = JetTableReader::open(QDir::current().absoluteFilePath(text(design().databaseName)),
                                   text(design().recordSource));
    const QStringList fields = reader_->fieldNames();
    for (const auto& c : controls) {
        if (design().name != std::string_view(c->design().dataSource))
            continue;
        const QString field = text(c->design().dataField);
        const int column = int(fields.indexOf(field));
        if (column < 0)
            throw RuntimeError(3265, QStringLiteral("У %1 немає поля «%2».").arg(describeTable(), field));
        bindings_.push_back({c.get(), column});
    }

    const int wanted = std::max(1, design().minimumRecords);
    while (int(ahead_.size()) < wanted && reader_->hasCurrentRecord())
        readOneAhead();
    if (int(ahead_.size()) < design().minimumRecords)
        throw RuntimeError(3021, QStringLiteral("У %1 записів лише %2, а потрібно щонайменше %3.")
                                     .arg(describeTable())
                                     .arg(ahead_.size())
                                     .arg(design().minimumRecords));
    showCurrentRecord();
}

void Data::readOneAhead()
{
    QStringList values;
    for (const Binding& b : bindings_)
        values.append(reader_->value(b.field));
    ahead_.push_back(std::move(values));
    reader_->moveNext();
}

void Data::moveNext()
{
    if (ahead_.empty())
        throw RuntimeError(3021, QStringLiteral("Немає поточного запису: записи %1 закінчилися.").arg(describeTable()));
    ahead_.pop_front();
    if (ahead_.empty() && reader_->hasCurrentRecord())
        readOneAhead();
    showCurrentRecord();
}

void Data::showCurrentRecord()
{
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const QString value = ahead_.empty() ? QString() : ahead_.front()[qsizetype(i)];
        if (auto* label = dynamic_cast<Label*>(bindings_[i].control))
            label->setCaption(value);
        else if (auto* box = dynamic_cast<TextBox*>(bindings_[i].control))
            box->setText(value);
    }
}

} // namespace forms
