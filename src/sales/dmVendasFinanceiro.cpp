// The receivable routines the sales rules call, filled from the finance part (created before this one).
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/db.h"
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

void TdmVendas::LigaServicosFinanceiro()
{
    TdmFinanceiro* f = dmFinanceiro();
    if (!f)
        return;
    TServicosVendas& s = ServicosVendas();
    s.DesdobraContasReceber = [f](QVariantList& a) {
        f->DesdobraContasReceber(ArgumentosDesdobra::DaLista(a));
        return QVariant();
    };
    s.MostraDesdobramento = [f](QVariantList& a) {
        f->MostraDesdobramento(a.value(0).toString(), a.value(1).toString(), a.value(2).toString(),
                               a.value(3).toString(), false, true);
        return QVariant();
    };
    s.RetornaLimiteCompras = [f](QVariantList& a) {
        return QVariant(f->RetornaLimiteCompras(a.value(0).toString(), a.value(1).toString()));
    };
    s.RetornaCreditoDisponivelVendedor = [f](QVariantList& a) {
        return QVariant(f->RetornaCreditoDisponivelVendedor(a.value(0).toString(), a.value(1).toDate()));
    };
    s.RetornaQtdeDiasAtraso = [f](QVariantList& a) {
        int dias = 0, quantidade = 0;
        f->RetornaQtdeDiasAtraso(a.value(0).toString(), dias, quantidade);
        return QVariant(QVariantList{dias, quantidade});
    };
    s.ValidaLimCredPorUsuario = [f](const QString&, double) { return f->ValidaLimCredPorUsuario(); };
    s.ValidaCreditoDesconto = [this, f](db::DataSet&) {
        f->ValidaCreditoDesconto(quVenda.FieldByName("CODIGO_VENDEDOR").AsString(),
                                 quVenda.FieldByName("NUMERO_PEDIDO").AsString(),
                                 quVenda.FieldByName("DATA_EMISSAO").AsDateTime().date(), false);
    };
    s.ExcluirParcelaReceber = [f](QVariantList& a) {
        f->ExcluirParcelaReceber(a.value(0).toString(), a.value(1).toString(), a.value(2).toString(),
                                 a.value(3).toDouble());
        return QVariant();
    };
}

void TdmVendas::DesligaServicosFinanceiro()
{
    TServicosVendas& s = ServicosVendas();
    s.DesdobraContasReceber = nullptr;
    s.MostraDesdobramento = nullptr;
    s.RetornaLimiteCompras = nullptr;
    s.RetornaCreditoDisponivelVendedor = nullptr;
    s.RetornaQtdeDiasAtraso = nullptr;
    s.ValidaLimCredPorUsuario = nullptr;
    s.ValidaCreditoDesconto = nullptr;
    s.ExcluirParcelaReceber = nullptr;
}
