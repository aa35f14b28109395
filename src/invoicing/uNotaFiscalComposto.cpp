// An order whose services, substitution-tax items or immune items go on invoices of their own: several calls of
// the exit builder on the run's unit, the order put back into the queue between them. And the copy of the
// current invoice's additional data to every listed invoice.
#include "invoicing/uNotaFiscalRegras.h"
#include "core/uChaves.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "search/uPesquisaGeral.h"
#include "treasury/uReceberAcerto.h"

using nf::N;
using nf::P;
using nf::T;

namespace {

// The calls of each split, in the order they run (filters, operation, instalments and freight).
enum class CompOperacao { Pedido, Complementar, Servico };
// Pedido bills the freight in AUX1 of the order's row and Zero bills none. In the pairs 4c/4d,
// 5c/5d and 6b/6c the first call takes Zero and the second takes Pedido, so the freight falls on
// the second invoice of the pair.
enum class CompFrete { Zero, Pedido };
// One call of EmissaoNotaFiscalSaida: subst, imune and servico are handed over as its filters,
// while operacao, parcelas and frete are resolved by the gera lambda at the moment of the call.
// passo goes to the trace only.
struct CompChamada {
    const char* passo;
    const char* subst;
    const char* imune;
    const char* servico;
    CompOperacao operacao;
    bool parcelas;
    CompFrete frete;
};
// The false for instalments is not what counts here: for a Servico row gera ignores this field and
// decides by the NFSE parameter.
const CompChamada compServicoNFSe{"3b", "", "", "S", CompOperacao::Servico, false, CompFrete::Pedido};
const CompChamada compServicoApenas{"3c", "", "", "S", CompOperacao::Pedido, true, CompFrete::Pedido};
const CompChamada compServicoParte{"3c", "", "", "S", CompOperacao::Pedido, false, CompFrete::Pedido};
const CompChamada compServicoProdutos{"3d", "", "", "N", CompOperacao::Pedido, true, CompFrete::Pedido};
// The rows come in pairs with opposite filters, here "N" and then "S". The first leaves the
// instalments out and the second writes them, so a split order gets its instalments once.
const CompChamada compSubstOutros{"4c", "N", "", "", CompOperacao::Pedido, false, CompFrete::Zero};
const CompChamada compSubst{"4d", "S", "", "", CompOperacao::Complementar, true, CompFrete::Pedido};
const CompChamada compItemOutros{"5c", "NI", "", "", CompOperacao::Pedido, false, CompFrete::Zero};
const CompChamada compItem{"5d", "SI", "", "", CompOperacao::Complementar, true, CompFrete::Pedido};
const CompChamada compImuneOutros{"6b", "", "S", "", CompOperacao::Pedido, false, CompFrete::Zero};
// Used when all items are immune: nothing is left to separate, so the immunity filter stays empty
// and this single call carries instalments and freight.
const CompChamada compImuneApenas{"6c", "", "", "", CompOperacao::Pedido, true, CompFrete::Pedido};
const CompChamada compImune{"6c", "", "N", "", CompOperacao::Pedido, true, CompFrete::Pedido};

const char* const compNaoSaida = "Operação selecionada não refere-se a saída de mercadoria. Operação abortada.";

bool CompTipoEntrada(const QString& tipo) { return tipo == "5" || tipo == "A" || tipo == "D"; }

// The eleven columns "Repetir Dados Adicionais" copies.
// Written in this order: the carrier first, since a new carrier brings its own plate, which the copied
// plate then overwrites.
const char* const compDadosAdicionais[] = {"TRANSPORTADORA", "OBSERVACAO_NF", "QTDE_ANTERIOR_BALANCO", "PESO_BRUTO",
                                           "PESO_LIQ",       "VOLUME",        "MARCA",                 "ESPECIE",
                                           "DATA_BALANCO",   "FRETE1_2",      "COD_MENSAGEM"};

} // namespace

// Counts the order's items that meet the condition and compares the count with iQuantidade, the
// total the caller took before. With 3 items, 3 matches give True and 2 give False; an order with
// no items gives True for a total of 0. The join is an inner one, so an item with no matching row
// is not counted and turns the answer to False. Only pedido is bound: juncao and condicao become
// part of the SQL and must be fixed text.
bool TRegrasNotaFiscal::ContaItensPedido(const QString& pedido, int iQuantidade, const QString& juncao,
                                         const QString& condicao)
{
    TraceScope t("TfmNotaFiscal.PossuiApenas");
    db::Query& q = dmGlobal->quTmp;
    // quTmp is shared through dmGlobal, so it is closed on every way out, including an exception
    // from the select.
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{q};
    q.Close();
    nf::Abre(q, "select count(*) from AVEC85IT It " + juncao + " where It.NUMERO_PEDIDO = ? and " + condicao, {pedido});
    const bool r = q.Fields(0).AsInteger() == iQuantidade;
    t(QString("Result:") + (r ? "True" : "False"));
    return r;
}

bool TRegrasNotaFiscal::PossuiApenasSubstituicaoTributaria(const QString& pedido, int iQuantidade)
{
    return ContaItensPedido(pedido, iQuantidade, "join ACEC1101 Prod on Prod.CODIGO = It.CODIGO",
                            "Prod.TIPO_SUB_TRIB = 'F'");
}

bool TRegrasNotaFiscal::PossuiApenasSubstituicaoTributariaItem(const QString& pedido, int iQuantidade)
{
    // Judged by the operation on the item itself, VEITCFOP, and not by the product's register as
    // in the test above. A null OFICMSSUBST counts as 0, hence as no substitution.
    return ContaItensPedido(pedido, iQuantidade, "join AFVC0901 Op on Op.COD_OP = " + chaves::SQLOperacao("It.VEITCFOP"),
                            "coalesce(Op.OFICMSSUBST, 0) > 0");
}

bool TRegrasNotaFiscal::PossuiApenasProdutoImune(const QString& pedido, int iQuantidade)
{
    return ContaItensPedido(pedido, iQuantidade, "join ACEC1101 Prod on Prod.CODIGO = It.CODIGO",
                            "Prod.PRIMUNE = 'S'");
}

// Runs the splits in a fixed order: service, substitution by product, substitution by item,
// immunity. Each one changes the order's row in AVEC8501 where needed, finds the order again with
// pesquisa and then calls gera, because the values for the next invoice are read from the current
// row of quPedido.
void TRegrasNotaFiscal::EmissaoNotaFiscalComposto(bool bSubstituicao, bool bImune, bool bSubstituicaoItem,
                                                  bool bServico)
{
    TraceScope t("TfmNotaFiscal.EmissaoNotaFiscalComposto");
    const QString pedido = Pedido();
    // Total of items against which the PossuiApenas tests below compare their counts; it is read
    // once, before any invoice is built.
    const int n = nf::Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = ?", {pedido}).toInt();
    QString cliente;
    // Runs the screen's own search for the order and places quPedido on it. It has to follow each
    // change to AVEC8501 that the next call depends on, since AUX1, OPERACAO and VELOCAL are read
    // from that row.
    auto pesquisa = [&] {
        edTexto = pedido;
        rgCampo = 0;
        bbPesquisarClick();
        if (!quPedido.Active() || !quPedido.Locate("NUMERO_PEDIDO", pedido))
            MostraAviso("Pedido " + pedido + " não está na fila de impressão.", true);
    };
    if (bSubstituicao || bImune || bSubstituicaoItem || bServico) {
        cliente = T(quPedido, "CODIGO_CLIENTE");
        pesquisa();
    }
    // Only whether this is zero matters: desiste uses it to tell a run that has written nothing
    // from one that has.
    int geradas = 0;
    // Captured by reference in gera, so it must be filled before a Complementar row is passed.
    QString complementar;
    auto gera = [&](const CompChamada& c, const QString& operacaoPedido) {
        t("Passo " + QString(c.passo));
        const QString op = c.operacao == CompOperacao::Pedido       ? operacaoPedido
                           : c.operacao == CompOperacao::Complementar ? complementar
                                                                      : P("NFOPERACAOSRV").trimmed();
        // A service invoice with its own operation gets instalments when NFSE is "S"; the other
        // rows use the value in the table.
        const bool parcelas = c.operacao == CompOperacao::Servico ? P("NFSE") == "S" : c.parcelas;
        const double frete = c.frete == CompFrete::Pedido ? N(quPedido, "AUX1") : 0.0;
        EmissaoNotaFiscalSaida(pedido, c.subst, op, c.imune, c.servico, parcelas, frete, false);
        geradas += int(sDocumentosRun.size());
    };
    // The second call of a split depends on this mark, because pesquisa looks for the order in the
    // print queue.
    auto reenfileira = [&] { nf::Executa("update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = ?", {pedido}); };
    auto operacaoPedido = [&](const QString& op) {
        nf::Executa("update AVEC8501 set OPERACAO = ? where NUMERO_PEDIDO = ?", {op, pedido});
    };
    // "Não" or a cancelled pick after an earlier split wrote invoices keeps them; at the first split the run ends
    auto desiste = [&] {
        // When it returns normally, the callers' "return desiste()" still leaves the whole method,
        // so the splits further down and the settlement at the end are skipped as well.
        if (geradas == 0)
            throw db::EAbort();
    };
    // The complementary operation of the order's, or one the clerk picks; empty when the pick was cancelled.
    auto escolheComplementar = [&](const QString& operacao) {
        // Both an empty reference and "0" count as no complementary operation and lead to the
        // pick.
        QString op = nf::Texto("select OFCODIGOREFERENTEST from AFVC0901 where COD_OP = ?", {operacao.toInt()}).trimmed();
        if (op.isEmpty() || op == "0") {
            QStringList r;
            if (!Pesquisa(tpOperacao, {"cod_op", "tipo_op"}, r))
                return QString();
            if (CompTipoEntrada(r.value(1).trimmed()))
                MostraAviso(compNaoSaida, true);
            op = r.value(0).trimmed();
        }
        return op;
    };
    if (bServico) {
        // Operation and branch are kept before the update below replaces VELOCAL with the service
        // branch; the products' invoice needs the original branch back.
        const QString operacao = T(quPedido, "OPERACAO");
        const QString filial = T(quPedido, "VELOCAL");
        if (!P("NFFILIALSERVICO").trimmed().isEmpty())
            nf::Executa("update AVEC8501 set VELOCAL = ? where NUMERO_PEDIDO = ?", {P("NFFILIALSERVICO").trimmed(), pedido});
        pesquisa();
        const bool apenas = PossuiApenasServico(pedido, n);
        // The service operation is used when NFE or NFSE is on, the order has a service and
        // NFOPERACAOSRV is filled. Otherwise the services go out under the order's own operation,
        // with instalments only if they are the whole order.
        if ((P("NFE") == "S" || P("NFSE") == "S") && PossuiServico(pedido) && !P("NFOPERACAOSRV").trimmed().isEmpty())
            gera(compServicoNFSe, operacao);
        else
            gera(apenas ? compServicoApenas : compServicoParte, operacao);
        if (!apenas) {
            reenfileira();
            nf::Executa("update AVEC8501 set VELOCAL = ? where NUMERO_PEDIDO = ?", {filial, pedido});
            pesquisa();
            gera(compServicoProdutos, operacao);
        }
    }
    if (bSubstituicao) {
        const QString operacao = T(quPedido, "OPERACAO");
        if (MostraPergunta("Será gerada uma nota fiscal complementar constando itens com substituição tributária. A "
                           "seguir selecione uma operação para esta nota fiscal (caso não haja relação no cadastro da "
                           "mesma). Deseja continuar?",
                           {"Sim", "Não"}) == "Não")
            return desiste();
        complementar = escolheComplementar(operacao);
        if (complementar.isEmpty())
            return desiste();
        // With 2 taxed items out of 5, step 4c bills the other 3 and step 4d the 2. With 5 out of
        // 5, only 4d runs, and the order needs no return to the queue.
        if (!PossuiApenasSubstituicaoTributaria(pedido, n)) {
            gera(compSubstOutros, operacao);
            reenfileira();
        }
        // the order's own operation is written back by the unit's rollback when this fails
        operacaoPedido(complementar);
        pesquisa();
        gera(compSubst, operacao);
        // The complementary operation is on the order just for the call above; later splits read
        // OPERACAO again and must find the order's own.
        operacaoPedido(operacao);
    }
    if (bSubstituicaoItem) {
        const QString operacao = T(quPedido, "OPERACAO");
        const bool todas = PossuiApenasSubstituicaoTributariaItem(pedido, n);
        // When all items have substitution there is nothing to split: no question is asked, and
        // the order's own operation serves as the complementary one.
        if (todas)
            complementar = operacao;
        else {
            if (MostraPergunta(
                    "Será gerada uma nota fiscal complementar constando itens com substituição tributária. Deseja continuar?",
                    {"Sim", "Não"}) == "Não")
                return desiste();
            complementar = escolheComplementar(operacao);
            if (complementar.isEmpty())
                return desiste();
        }
        // The type is checked here for every source of the code, as escolheComplementar looks at
        // it only for an operation the clerk picked. An empty type, as for a code without a
        // register entry, is refused too.
        const QString tipo = nf::Texto("select TIPO_OP from AFVC0901 where COD_OP = ?", {complementar.toInt()}).trimmed();
        if (CompTipoEntrada(tipo) || tipo.isEmpty())
            MostraAviso(compNaoSaida, true);
        if (!todas) {
            gera(compItemOutros, operacao);
            reenfileira();
        }
        operacaoPedido(complementar);
        pesquisa();
        gera(compItem, operacao);
        operacaoPedido(operacao);
    }
    if (bImune) {
        if (MostraPergunta("Será gerada uma nota fiscal complementar constando itens com imunidade. Deseja continuar?",
                           {"Sim", "Não"}) == "Não")
            return desiste();
        const QString operacao = T(quPedido, "OPERACAO");
        const bool apenas = PossuiApenasProdutoImune(pedido, n);
        if (!apenas) {
            gera(compImuneOutros, operacao);
            reenfileira();
        }
        pesquisa();
        gera(apenas ? compImuneApenas : compImune, operacao);
    }
    // 7. after the commit and the receivables
    if (P("NFDADOSRODAPE") == "R") {
        // cliente is copied into the closure because the method's locals are gone when it runs;
        // the dates are taken at that later moment.
        dmGlobal->AposConfirmar([cliente] { AbreAcertoNotaFiscal(cliente, QDate::currentDate(), QDate::currentDate()); });
    }
}

void TRegrasNotaFiscal::miRepetirClick()
{
    if (!qnota.Active() || qnota.IsEmpty())
        return;
    // Anything other than "Sim" cancels, so an unanswered question copies nothing.
    if (MostraPergunta(
            "Tem certeza de que deseja repetir dados adicionais desta nota fiscal corrente para todas as demais geradas?",
            {"Sim", "Não"}) != "Sim")
        return;
    SalvarNF();
    // Read after SalvarNF and in the order of compDadosAdicionais, because RepetirDadosAdicionais
    // matches values to columns by position alone.
    QVariantList v;
    for (const char* c : compDadosAdicionais)
        v << qnota.FieldByName(c).AsVariant();
    RepetirDadosAdicionais(v);
    MostraAviso("Operação efetuada com sucesso!");
}

void TRegrasNotaFiscal::RepetirDadosAdicionais(const QVariantList& valores)
{
    TraceScope t("TfmNotaFiscal.RepetirDadosAdicionais");
    const db::Bookmark b = qnota.GetBookmark();
    qnota.DisableControls();
    // Puts the cursor back on the invoice the user was on and switches the controls on again, even
    // if a Post fails halfway.
    struct Volta {
        db::Query& q;
        db::Bookmark b;
        ~Volta()
        {
            // An exception leaving a destructor would end the program, so a bookmark that no
            // longer resolves is ignored and EnableControls still runs.
            try {
                q.GotoBookmark(b);
            } catch (...) {
            }
            q.EnableControls();
        }
    } volta{qnota, b};
    for (qnota.First(); !qnota.Eof(); qnota.Next()) {
        qnota.Edit();
        int i = 0;
        for (const char* c : compDadosAdicionais) {
            // value() gives a null variant past the end of the list, so a missing value clears its
            // column just as a null one does.
            const QVariant& x = valores.value(i++);
            if (x.isNull())
                qnota.FieldByName(c).Clear();
            else
                qnota.FieldByName(c).SetAsVariant(x);
        }
        qnota.Post();
    }
}
