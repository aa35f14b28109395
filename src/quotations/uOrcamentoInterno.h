#pragma once
// What the quotation window's sources share inside the folder: its state, the form and small helpers.
#include "quotations/uOrcamento.h"
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "quotations/dmOrcamento.h"
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <exception>

struct TfmOrcamento::Impl {
    struct Observador final : db::DataSetObserver {
        TfmOrcamento* janela = nullptr;
        void DataChanged(db::DataSet&, db::DataEvent ev, db::Field*) override;
    } observador;
    struct ObservadorItem final : db::DataSetObserver {
        TfmOrcamento* janela = nullptr;
        void DataChanged(db::DataSet&, db::DataEvent ev, db::Field*) override;
    } observadorItem;
    struct ObservadorVendedor final : db::DataSetObserver {
        TfmOrcamento* janela = nullptr;
        void DataChanged(db::DataSet&, db::DataEvent ev, db::Field*) override;
    } observadorVendedor;
    // the operation and the customer the header data change last dealt with
    QString sCodigoAnterior, sCodigoClienteAnterior;
    QString revisoesDe;   // the number and row count the revision selector was filled for
    bool ativo = false;
    bool fechando = false;
    bool localVisivel = true;
    QTimer tmrCodigoBarras;
};

namespace orcjanela {

TdmOrcamento& O();
db::Query& Cabecalho();
db::Query& Itens();
// A company option, trimmed and in upper case.
QString OpcaoOrc(const char* nome);
int EspecificoOrc();                  // UGESPECIFICOEMPRESA
bool EmEdicao(const db::DataSet& ds);
void EmEdicaoCabecalho();          // the header into edit when it is browsing
QString NumeroOrc();                  // the header's NUMERO_PEDIDO
QString NumeroItem();              // the current item's NUMERO_PEDIDO ("" without items)
// The statement with each "?" written as the parameter :P1, :P2, … in order.
QString ComParametros(const QString& sql);
// One value of a statement on the main transaction; "?" bound in order.
QVariant Valor(const QString& sql, const QVariantList& valores = {});
void Executa(const QString& sql, const QVariantList& valores = {});
inline QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
inline double NumeroOrc(const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); }
// A main-menu item, or a trace line when no main window runs (tests, a sibling host).
void ExecutaMenu(const char* item);
// The exception's class name as the messages show it.
QString ClasseExcecao(const std::exception& e);
// The item grid's handlers: ellipsis, title clicks, cell colours, leaving the code column.
void LigaGrade(TfmOrcamento& f, ui::DBGrid& g);

} // namespace orcjanela
