#pragma once
// The in-memory dataset (client dataset, memory table): declared fields, same API as every dataset.
#include "DataSet.h"
#include <vector>
#include <QString>
#include <QVariant>
#include <QVector>

namespace db {

class MemTable : public DataSet {
public:
    explicit MemTable(QString name = {});
    // Fields are declared with AddField (fkData) before Open, or with CreateDataSet.
    void CreateDataSet();                          // opens with the declared fields, no rows
    void EmptyTable();                             // removes every row, stays open
    // "A;B" ascending; a field name followed by " DESC" sorts that field descending. Empty = insertion order.
    void SetIndexFieldNames(const QString& fields);
    QString IndexFieldNames() const;
    // Copies the structure and rows of another dataset (its current filter applied).
    void CopyFrom(DataSet& source);

protected:
    void InternalOpen() override;
    void InternalPost(RowBuffer& row, const RowBuffer* oldRow, bool inserting) override;
private:
    QString indexFieldNames_;
    std::vector<QVector<QVariant>> pendingRows_;   // rows CopyFrom hands to the next open
    void ApplyIndex();
};

} // namespace db
