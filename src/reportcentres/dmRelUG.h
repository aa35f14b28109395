#pragma once
// The report module of the sales and billing reports: the report datasets, the templates (JSON resources
// ":/relatorios/<name>.json") and the openers that fill the datasets and show a template in the viewer.
// dmRelUG is null or the one instance; each opener says who creates and frees it.
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include <QString>
#include <QStringList>
#include <memory>

// The filter fields of the order report centre that the commission receipt prints and applies.
struct FiltroComissao {
    QString filial, clienteDe, clienteAte, pedidoDe, pedidoAte, vendedorDe, vendedorAte, produtoDe, produtoAte;
};

class TdmRelUG {
public:
    TdmRelUG();
    ~TdmRelUG();
    TdmRelUG(const TdmRelUG&) = delete;
    TdmRelUG& operator=(const TdmRelUG&) = delete;

    // A fresh report of one of the module's templates, bound to the module's datasets, its rules attached.
    std::unique_ptr<report::Report> ModeloRelatorio(const QString& nome);
    static QStringList NomesModelos();

    // Order lists: the caller's statement copied, the matching template shown.
    void AbreFrPedidoPorNro(db::Query& consulta);
    void AbreFrPedidoPorCliente(db::Query& consulta);
    void AbreFrPedidoPorItem(db::Query& consulta);
    void AbreFrPedidoPorEmissao(db::Query& consulta);
    void AbreFrPedidoPorVendedor(db::Query& consulta);
    void AbreFrPedidoPorEntrega(db::Query& consulta);
    // Commission receipts of an emission period, with the centre's filters.
    void AbreFrVendaComissao(const QString& dataIni, const QString& dataFim, const FiltroComissao& filtro);
    // Fills the receipts table without showing it.
    void CarregaComissao(const QString& dataIni, const QString& dataFim, const FiltroComissao& filtro);

    db::Query quPedidoPorNro, quPedidoPorCliente, quPedidoPorItem, quPedidoPorEmissao, quPedidoPorVendedor,
        quPedidoPorEntrega;
    db::Query quRelVenda;
    db::MemTable jvmdRelVenda;
    db::MemTable mtSituacao;
    QString EnderecoImpressao;

private:
    void AbreLista(db::Query& destino, db::Query& origem, const QString& modelo);
    db::DataSet* DataSetDoModelo(const QString& nomeUsuario);
};

extern TdmRelUG* dmRelUG;

// The order situation print over the centre's situation table (creates and frees the module; errors traced).
void AbreFrVendaSituacao(db::DataSet& tabela);
// The fields of the situation table, shared by the centre and the module.
void DefineCamposSituacao(db::MemTable& tabela);
