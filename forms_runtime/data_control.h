#pragma once

#include "controls.h"

#include <QString>

#include <memory>
#include <vector>

namespace jetdb {
class JetTableReader;
}

namespace forms {

class Data;

// The record set of a data control: the only move is to the next record.
class DataRecordset {
public:
    explicit DataRecordset(Data& data) : data_(data) {}
    // Raises "no current record" when the record set already stands past its
    // last record.
    void MoveNext();

private:
    Data& data_;
};

// A data control: opens its database when its window loads (a relative name
// is looked for in the current directory at that moment), and shows the
// current record in every control bound to it, by field name. It only reads.
class Data : public Control {
public:
    static constexpr ControlClass kind = ControlClass::Data;
    Data(Form& form, const ControlDesign& design);
    ~Data() override;

    // Opens the database and shows the first record in the bound controls
    // among `controls`.
    void open(const std::vector<std::unique_ptr<Control>>& controls);

    DataRecordset& Recordset() { return recordset_; }

private:
    friend class DataRecordset;

    struct Binding {
        Control* control;
        int field;
    };

    void moveNext();
    void showCurrentRecord();
    QString describeTable() const;

    DataRecordset recordset_;
    QString path_;
    std::unique_ptr<jetdb::JetTableReader> reader_;
    std::vector<Binding> bindings_;
};

} // namespace forms
