#pragma once
// What only the auxiliary folder shares between its files.
#include "auxiliary/uDataOut.h"
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <vector>

class TfmPesquisa;
struct TJanelaGrade;
namespace db {
class DataSet;
}

// A new grid window per call into fmPesquisa, with a sizeable border and the shared popup menu.
TfmPesquisa* NovaJanelaGrade(const TJanelaGrade& d, db::DataSet* ds);
// The window freed and its dataset closed (when given), also after a failure.
struct LiberaJanelaGrade {
    QPointer<TfmPesquisa> f;
    db::DataSet* ds = nullptr;
    ~LiberaJanelaGrade();
};
// The first column of the first row of a statement with its values bound (on quTmp); null when none.
QVariant PrimeiroValorNS(const QString& sql, const QVariantMap& valores = {});
// quNumSer's selection of the rows of a document line.
QString SelecaoLinhaNS(const LinhaNS& l);
// TIPO_OP of an operation; "" for an empty code.
QString TipoOperacaoNS(const QString& operacao);
// "Lote" or "Número de Série", as the company controls them.
QString PalavraLoteOuNS();

// The grid windows the dispatcher builds on the fly.
void AbreProdutoVendedor();
void AbreOperacaoUF();
void AbreOperacaoProduto();
void AbreOperacaoXProdutoXFilial();
// The module's own rows of the entry table.
std::vector<EntradaOut> EntradasOutDoModulo();
