// The payables of a purchase order: provisions generated from its payment terms as one unit with their split,
// the check of an entry document that names an order (delete, link or replace its provisions), the item
// provisions shrinking as the items arrive, and the reload of an order's payables.
#include "finance/dmFinanceiro.h"
#include "finance/dmFinanceiroInterno.h"
#include "finance/uPacoteFaturamento.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

using namespace financeiro;

namespace {

QString TextoFlag(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

} // namespace

// Order 123 becomes "1000123"; one with more than six digits is kept whole, 1234567 giving
// "11234567". Provisions are searched by this number, so a changed format would no longer find the
// rows already stored.
QString TdmFinanceiro::DocumentoOrdemCompra(int ordem) { return "1" + QString("%1").arg(ordem, 6, 10, QChar('0')); }

// Loads the payables stored under the order's number, then links the picked ones (atualizar) or
// deletes them all (sobrescrever), and generates a new split only when none is left loaded. With
// both flags set, atualizar wins. A refused question throws EAbort to the caller, while a missing
// order or a value that is not positive ends in a plain return.
void TdmFinanceiro::OCGerarContasPagar(int ordem, bool previsao, bool apenasSaldo, bool sobrescrever,
                                       const QString& data, bool atualizar)
{
    TraceScope t("[TdmGlobal.OCGerarContasPagar]");
    t("bPrevisao:" + TextoFlag(previsao));
    t("bApenasSaldo:" + TextoFlag(apenasSaldo));
    t("bSobreEscrever:" + TextoFlag(sobrescrever));
    t("bAtualizar:" + TextoFlag(atualizar));
    // Closes quPagar on every way out from here, early returns and exceptions included.
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{quPagar};
    // 1., 2. the order as it is stored
    const Registro oc = LeRegistro(dm_, "select * from ACOC8001 where NUMERO_PEDIDO = :N", {ordem});
    if (oc.Vazio())
        return;
    // V marks a provision and a blank an open payable; linking a provision to an entry document
    // turns the first into the second.
    const QString situacao = previsao ? "V" : " ";
    double valor = oc.Numero("TOTAL_DOCUMENTO");
    if (!previsao &&
        MostraPergunta("Tem certeza de que deseja gerar contas a pagar para ordem de compra?", {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    const QString documento = DocumentoOrdemCompra(ordem);
    const QString fornecedor = oc.Texto("CODIGO_FORNECEDOR");
    try {
        // An EAbort from this load ends the routine quietly; the reload after the linking stands
        // outside the try, so an EAbort there reaches the caller.
        CarregaParcelasPagar(fornecedor, documento, {}, {});
    } catch (const db::EAbort&) {
        return;
    }
    // 5. the picked provisions take the entry document's number
    if (!quPagar.IsEmpty() && atualizar) {
        QStringList escolhidas;
        // The first field list sets the layout of each returned key: k[0] PGLOCAL, k[1] LOCAL,
        // k[2] CODIGO_FORNECEDOR, k[3] NUMERO_DOCUMENTO, k[4] SEQUENCIA_DOCUMENTO. The three
        // updates bind by these positions, so a change to the list must be carried into them.
        if (SelecionaMultiplaSelecao("Previsão da Ordem de Compra - Contas a Pagar",
                                     " Selecione as Previsões que Você Deseja Vincular ao Documento de Entrada ",
                                     {"PGLOCAL", "LOCAL", "CODIGO_FORNECEDOR", "NUMERO_DOCUMENTO", "SEQUENCIA_DOCUMENTO"},
                                     {"NUMERO_DOCUMENTO", "SEQUENCIA_DOCUMENTO", "NomeFornecedor", "PGLOCAL"}, quPagar,
                                     escolhidas)) {
            db::DataSet* mov = dm_.DataSetPorNome("quMov");
            const QString entrada = mov && mov->Active() ? mov->FieldByName("DOCUMENTO").AsString() : QString();
            const QString serie = mov && mov->Active() ? mov->FieldByName("SERIE_DOC").AsString() : QString();
            // Three tables hold the document number, so they change as one unit; otherwise
            // ACXC94XP or ACXM9201 could keep a number that ACPC6001 no longer has.
            UmaUnidade(dm_, "SP_OC_ATUALIZA", [&] {
                for (const QString& linha : escolhidas) {
                    // the keys the list itself gave, bound
                    const QStringList k = linha.split(';');
                    // The split keeps empty parts, so "1;;77;1000123;2" still has five and passes
                    // with an empty LOCAL; a line with fewer separators is skipped.
                    if (k.size() < 5)
                        continue;
                    t("Vai ajustar conta selecionado de acordo com o documento");
                    Executa(dm_,
                            "update ACXC94XP set XPDOCUMENTO = :N where XPID = 'P' and XPDOCUMENTO = :D and XPEMITENTE = "
                            ":C and CPSEQUENCIA = :S and XPLOCAL = :F",
                            {entrada, k[3], k[2], k[4], k[0]});
                    Executa(dm_,
                            "update ACXM9201 set NUMERO_DOCUMENTO = :N where NUMERO_DOCUMENTO = :D and CLFOCODIGO = :C "
                            "and CPSEQUENCIA = :S and LOCAL = :F",
                            {entrada, k[3], k[2], k[4], k[0]});
                    // Only V becomes blank; a row in another situation keeps it. The series is cut
                    // to its first two characters.
                    Executa(dm_,
                            "update ACPC6001 set NUMERO_DOCUMENTO = :N, SERIE_DCTO = :E, SITUACAO = iif(SITUACAO = 'V', "
                            "' ', SITUACAO) where PGLOCAL = :F and LOCAL = :L and CODIGO_FORNECEDOR = :C and "
                            "NUMERO_DOCUMENTO = :D and SEQUENCIA_DOCUMENTO = :S",
                            {entrada, serie.left(2), k[0], k[1], k[2], k[3], k[4]});
                }
            });
            // Linked rows now carry the entry's number and drop out of this load. Provisions left
            // unpicked lead to the question below; if all were picked, quPagar is empty and a new
            // split follows.
            CarregaParcelasPagar(fornecedor, documento, {}, {});
        }
    } else if (!quPagar.IsEmpty() && sobrescrever) {
        // 6. through the dataset, so that each deletion's rules run
        UmaUnidade(dm_, "SP_OC_SOBRESCREVE", [&] {
            // Each Delete removes the current row and leaves the cursor on a neighbour, so the
            // loop ends without a Next, which would skip rows.
            while (!quPagar.IsEmpty())
                quPagar.Delete();
        });
    }
    // Rows still loaded mean the order keeps its split, and no second one is generated beside it.
    if (!quPagar.IsEmpty()) {
        if (MostraPergunta("Já existe previsão para essa ordem de compra! Deseja visualizar parcelamento?",
                           {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        pacotefaturamento::AbrirEntradaImprimeParcelamento();
        return;
    }
    // The balance replaces the order's total. For an item with VALOR_TOTAL 1000, OCITVALORIPI 100,
    // OCITVALORSUBST 50 and 400 received, OCTOTALITEM "S" gives 750 and any other setting 600.
    // With no items the sum is null and counts as 0, which stops the routine just below.
    if (apenasSaldo)
        valor = Valor(dm_,
                      dm_.ParamEmpresa("OCTOTALITEM") == "S"
                          ? "select sum((coalesce(VALOR_TOTAL, 0) + coalesce(OCITVALORIPI, 0) + "
                            "coalesce(OCITVALORSUBST, 0)) - coalesce(OCITVALORTOTALRECEBIDO, 0)) from ACOC80IT where "
                            "NUMERO_PEDIDO = :N"
                          : "select sum(coalesce(VALOR_TOTAL, 0) - coalesce(OCITVALORTOTALRECEBIDO, 0)) from ACOC80IT "
                            "where NUMERO_PEDIDO = :N",
                      {ordem})
                    .toDouble();
    if (!(valor > 0)) {
        dm_.MostraAviso("Ordem de compra não possui valor para geração das contas!");
        return;
    }
    // 10., 11., 12. the split and its audit row, as one unit
    QDate dataDocumento = QDate::fromString(data.trimmed(), "dd/MM/yyyy");
    // An empty or unreadable date falls back to the order's issue date, as happens when
    // VerificaPrevisaoPagarOC calls with none.
    if (!dataDocumento.isValid())
        dataDocumento = oc.Valor("DATA_EMISSAO").toDate();
    UmaUnidade(dm_, "SP_OC_GERA", [&] {
        ArgumentosDesdobraPagar a;
        a.filial = oc.Texto("LOCAL_PEDIDO");
        a.documento = documento;
        a.fornecedor = fornecedor;
        a.tabela = oc.Texto("CONDICAO_PAGAMENTO");
        a.tipoDocumento = "D";
        a.dataDocumento = QDateTime(dataDocumento, QTime(0, 0));
        a.valor = valor;
        a.situacao = situacao;
        a.observacao = "Previsão de OC. " + oc.Texto("OCOBSERVACAOPAGAMENTO");
        a.emissao = oc.Valor("DATA_EMISSAO").toDateTime();
        a.moeda = oc.Texto("MOMOEDA");
        a.centroCusto = oc.Valor("CCCODIGO").toInt();
        a.operacao = oc.Texto("OFCODIGO");
        a.ordemCompra = ordem;
        DesdobraContasPagar(a);
        Audita(dm_, "Gerou Previsão de Contas à Pagar", "O.C.:" + QString::number(ordem), "ACPC6001");
    });
}

// The reference resposta works both ways: empty, it receives the user's answer; filled, it is
// obeyed without a question, so a caller that keeps the string asks only once. "Não" changes
// nothing.
void TdmFinanceiro::VerificaPrevisaoPagarOC(int ordem, const QString& fornecedor, QString& resposta)
{
    TraceScope t("[TdmGlobal.VerificaPrevisaoPagarOC]");
    t("Ordem de Compra:" + QString::number(ordem));
    t("Fornecedor:" + fornecedor);
    if (ordem <= 0)
        return;
    const QString documento = DocumentoOrdemCompra(ordem);
    // A row carrying OCCODIGO counts whatever its SITUACAO; one found only by supplier and number
    // must still be V.
    const QString onde = "(OCCODIGO = :O) or (SITUACAO = 'V' and CODIGO_FORNECEDOR = :C and NUMERO_DOCUMENTO = :D)";
    if (Valor(dm_, "select count(*) from ACPC6001 where " + onde, {ordem, fornecedor, documento}).toInt() == 0)
        return;
    if (resposta.isEmpty())
        resposta = MostraPergunta("Ordem de Compra possui previsão no contas a pagar. Deseja excluir previsão, atualizar saldo ou Sobrescrever o parcelamento para posteriormente gerar contas a pagar na entrada de mercadoria?",
                                  {"Excluir", "Atualizar", "Sobrescrever", "Não"});
    if (resposta == "Excluir") {
        // the payables go with their forecasts, as their deletion through the dataset would take them
        UmaUnidade(dm_, "SP_OC_EXCLUI", [&] {
            const QString pagaveis =
                "from ACPC6001 where OCCODIGO = :O or (SITUACAO = 'V' and CODIGO_FORNECEDOR = :C and NUMERO_DOCUMENTO "
                "= :D)";
            // The keys are read before the payables are deleted, because the ACXC94XP rows are
            // found only through them.
            for (const QVariantList& p : Todas(dm_,
                                               "select CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, PGLOCAL, SEQUENCIA_DOCUMENTO " +
                                                   pagaveis,
                                               {ordem, fornecedor, documento}))
                Executa(dm_,
                        "delete from ACXC94XP where XPID = 'P' and XPEMITENTE = :C and XPDOCUMENTO = :D and XPLOCAL = "
                        ":F and CPSEQUENCIA = :S",
                        {p.value(0), p.value(1), p.value(2), p.value(3)});
            Executa(dm_, "delete from ACPC6001 where OCCODIGO = :O", {ordem});
            Executa(dm_,
                    "delete from ACPC6001 where SITUACAO = 'V' and CODIGO_FORNECEDOR = :C and NUMERO_DOCUMENTO = :D",
                    {fornecedor, documento});
        });
    } else if (resposta == "Sobrescrever" || resposta == "Atualizar") {
        // Asks for provisions of the balance only, which also passes over the confirmation for
        // real payables. An EAbort from there skips the closing of the two datasets below.
        OCGerarContasPagar(ordem, true, true, resposta == "Sobrescrever", {}, resposta == "Atualizar");
        for (const char* nome : {"quCompra", "quCompraItem"})
            if (db::DataSet* d = dm_.DataSetPorNome(nome))
                d->Close();
    }
}

// Recomputes the provisions of each order item named in the open entry document. The quantities
// come from ACOC80IT, so the receipt must already be stored there; otherwise the provisions keep
// the amount from before it.
void TdmFinanceiro::DeletaProvisaoOCPagar()
{
    TraceScope t("[TdmGlobal.DeletaProvisaoOCPagar]");
    db::DataSet* itens = dm_.DataSetPorNome("quMovItem");
    if (!itens || !itens->Active())
        return;
    itens->DisableControls();
    // Switches the controls back on even when a statement throws; without it the screen would stay
    // detached from the entry items.
    struct Religa {
        db::DataSet& d;
        ~Religa() { d.EnableControls(); }
    } religa{*itens};
    for (itens->First(); !itens->Eof(); itens->Next()) {
        const int ordem = itens->FieldByName("OCCODIGO").AsInteger();
        const int item = itens->FieldByName("OCITSEQUENCIA").AsInteger();
        const QString filial = itens->FieldByName("MELOCAL").AsString();
        const QString fornecedor = itens->FieldByName("COD_CLI").AsString();
        const Registro oc = LeRegistro(dm_,
                                       "select QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO from ACOC80IT where "
                                       "NUMERO_PEDIDO = :N and SEQ = :S",
                                       {ordem, item});
        if (oc.Vazio())
            continue;
        // the item's own branch and supplier only, as the deletion of a fully received item
        const QString onde = " from ACPC6001 where PGLOCAL = :F and CODIGO_FORNECEDOR = :C and OCCODIGO = :O and "
                             "OCITSEQUENCIA = :I";
        const QVariantList chave{filial, fornecedor, ordem, item};
        UmaUnidade(dm_, "SP_OC_ITEM", [&] {
            // With nothing left to arrive, the item's provisions go. The return leaves only the
            // lambda, and the loop continues with the next item.
            if (oc.Numero("QUANTIDADE") == oc.Numero("QUANTIDADE_RECEBIDA")) {
                Executa(dm_, "delete" + onde, chave);
                Audita(dm_, "Deletou Previsão de Contas à Pagar", "O.C.:" + QString::number(ordem), "ACPC6001");
                return;
            }
            // The sort fixes which row is last and so takes the remainder. An empty list has to
            // leave before the division by its size.
            const QList<QVariantList> provisoes =
                Todas(dm_, "select LOCAL, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO" + onde + " order by SEQUENCIA_DOCUMENTO",
                      chave);
            if (provisoes.isEmpty())
                return;
            // to the cent, the last row taking what the division leaves
            const double total = Trunc2Casas((oc.Numero("QUANTIDADE") - oc.Numero("QUANTIDADE_RECEBIDA")) *
                                             oc.Numero("VALOR_UNITARIO"));
            // Ten ordered and five received at 20.00 leave 100.00; over three rows cada is 33.33
            // and the last row takes 100.00 less 66.66, that is 33.34, so the rows still add up to
            // the balance.
            const double cada = Trunc2Casas(total / provisoes.size());
            for (int i = 0; i < provisoes.size(); ++i) {
                const double v = i + 1 < provisoes.size() ? cada : Trunc2Casas(total - cada * (provisoes.size() - 1));
                Executa(dm_,
                        "update ACPC6001 set VALOR_DCTO = :V where PGLOCAL = :F and CODIGO_FORNECEDOR = :C and LOCAL = :L "
                        "and NUMERO_DOCUMENTO = :D and SEQUENCIA_DOCUMENTO = :S",
                        {v, filial, fornecedor, provisoes[i].value(0), provisoes[i].value(1), provisoes[i].value(2)});
            }
            Audita(dm_, "Atualizou Previsão de Contas à Pagar", "O.C.:" + QString::number(ordem), "ACPC6001");
        });
    }
}

// Leaves quPagar open on the order's payables for one supplier. Both filters travel in the
// condition text, with "*" in the other arguments, and the unnamed third parameter is ignored.
void TdmFinanceiro::CarregaProvisaoOCPagar(const QString& fornecedor, const QString& ordem, const QString&,
                                           const QString& serie)
{
    TraceScope t("[TdmGlobal.CarregaProvisaoOCPagar]");
    try {
        // The order goes through toInt, so " 45 " gives 45 and text that is not a number gives 0.
        QString condicao = " and Pag.OCCODIGO = " + QString::number(ordem.trimmed().toInt());
        // The series narrows the load only when it is given and the company's CPSERIE is "S".
        if (Preenchido(serie) && dm_.ParamEmpresa("CPSERIE") == "S")
            condicao += " and pag.SERIE_DCTO = " + StrToSQL(serie);
        quPagar.Close();
        CarregaParcelasPagar("*", "*", " and Pag.CODIGO_FORNECEDOR = " + StrToSQL(fornecedor) + condicao, "*");
    } catch (const db::EAbort&) {
        // The abort stops here as a message, so the caller gets no sign of the failure beyond
        // quPagar itself.
        dm_.MostraErro("Não foi possível abrir contas à Pagar. Número do Documento ou Código do Fornecedor Inválidos.");
    }
}

// Forwards to the finance module and does nothing when there is none.
void CarregaProvisaoOCPagar(const QString& fornecedor, const QString& ordem, const QString& naoUsado,
                            const QString& serie)
{
    if (TdmFinanceiro* f = dmFinanceiro())
        f->CarregaProvisaoOCPagar(fornecedor, ordem, naoUsado, serie);
}
