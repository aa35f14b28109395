#pragma once
// A document typed as the windows type it: the header row written, loaded into quMov with its items in
// quMovItem, and items appended through quMovItem so that every save rule runs.
#include "BancoDocumentos.h"
#include "platform/db/db.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class DocumentoRegras : public BancoDocumentos {
protected:
    void SetUp() override;

public:
    using Campos = std::vector<std::pair<const char*, QVariant>>;
    // The header (exit operation 1 unless given), loaded with its items.
    void Abre(int numero = 123, int operacao = 1, const QString& serie = "01", const QString& extra = {});
    void Recarrega(int numero = 123, int operacao = 1, const QString& serie = "01");
    // A new item typed and saved: product, quantity, unit value and any further columns.
    void NovoItem(const QString& produto, double quantidade, double valor, const Campos& campos = {});
    // The saved item's column read back from the database.
    QVariant ItemGravado(int sequencia, const QString& coluna, int numero = 123);
    db::Query& M() { return Fiscal().quMov; }
    db::Query& I() { return Fiscal().quMovItem; }
    int numeroAtual = 123, operacaoAtual = 1;
    QString serieAtual = "01";
};
