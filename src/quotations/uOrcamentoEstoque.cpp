// The no-deduction operation written into a quotation.
#include "quotations/uOrcamentoEstoque.h"
#include "quotations/dmOrcamento.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "sales/uVendasEstoque.h"

void orcamento::PVTrocarOperacaoSemBaixa(const QString& numero)
{
    TraceScope t("TfmOrcamento.PVTrocarOperacaoSemBaixa");
    bool escolhida = false;
    const QString operacao = estoquevendas::OperacaoSemBaixa("AOSBPV.TXT", escolhida);
    if (operacao.isEmpty())
        throw db::EAbort();
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText("update AVEC85OR set OPERACAO = :OPERACAO where NUMERO_PEDIDO = :NUMERO");
    q->ParamByName("OPERACAO").SetAsString(operacao);
    q->ParamByName("NUMERO").SetAsString(numero);
    q->ExecSQL();
    dmGlobal->ConfirmaRetendo();
    if (TdmOrcamento* o = dmOrcamento())
        o->CarregaOrcamento(numero);
}
