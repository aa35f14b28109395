#pragma once
// The update statements of a table known only at run time (the dynamic registrations), written line by line
// from the table and its column lists, and the column names of a dataset. Each generator clears `sql` first.
// `aspas` is the identifier quote character, possibly empty.
#include <QString>
#include <QStringList>

namespace db {
class DataSet;
}

// The data columns of the dataset, in order (an unopened dataset is opened and closed to learn them). A
// failure is reported under "GetDataFieldNames" and shown as a warning; the list keeps what was added.
void GetDataFieldNames(db::DataSet& ds, QStringList& nomes);
void GenInsertSQL(const QString& tabela, const QString& aspas, const QStringList& campos, QStringList& sql);
void GenModifySQL(const QString& tabela, const QString& aspas, const QStringList& chaves, const QStringList& campos,
                  QStringList& sql);
void GenRefreshSQL(const QString& tabela, const QString& aspas, const QStringList& chaves, const QStringList& campos,
                   QStringList& sql);
void GenDeleteSQL(const QString& tabela, const QString& aspas, const QStringList& chaves, QStringList& sql);
