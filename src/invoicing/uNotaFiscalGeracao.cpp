// The generation run: the checks of a queued sales order, its claim, and the exit invoices it becomes, as one
// unit of work on the main transaction; receivables, prints and the sibling's movements follow the commit.
#include "invoicing/uNotaFiscalRegras.h"
#include "core/uChaves.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "admin/uPermissoes.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uValorItem.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QDateTime>
#include <QWidget>
#include <QApplication>
#include <cmath>

using nf::N;
using nf::P;
using nf::T;

namespace {


// The order-item predicates: one count statement each over the items and their products.
const char* const deItens = " from AVEC85IT Item left join ACEC1101 Prod on Prod.CODIGO = Item.CODIGO "
                            "where Item.NUMERO_PEDIDO = ?";
// Prod comes from a left join, so an item whose product is missing has null in COM_FAB_S_FS and
// counts as a service only through its own VEITSERVICO flag. The outer parentheses are needed
// because callers join this text to other conditions with "and".
const char* const servico = "(Prod.COM_FAB_S_FS = '7' or Item.VEITSERVICO = 'S')";
// Null means not yet marked. The coalesce is needed because in SQL null <> 'S' is unknown, and
// such a row would drop out of the count.
const char* const semControle = "coalesce(Item.VEITCONTROLENF, '') <> 'S'";
// The order number must come first in valores, because deItens holds the first placeholder and
// condicao is appended after it. An empty condicao counts every item of the order, including those
// without a product row.
int Conta(const QString& condicao, const QVariantList& valores)
{
    return nf::Valor("select count(*)" + QString(deItens) + (condicao.isEmpty() ? QString() : " and " + condicao),
                     valores)
        .toInt();
}

// Matches on the object name among the top-level widgets. A window that exists but is hidden does
// not count as open.
bool JanelaAberta(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible())
            return true;
    return false;
}

// Series rules in order, each overriding the ones before it.
struct RegraSerie {
    // The label goes to the trace alone, so the log shows each rule that fired and the last one
    // named is the one that decided.
    const char* origem;
    // atual is the series chosen by the rules before this one, which lets a rule step aside for a
    // series already set.
    std::function<bool(const QString& servicos, bool apenasServicos, const QString& atual)> aplica;
    std::function<QString()> serie;
};


} // namespace

// ---------------------------------------------------------------- predicates

bool TRegrasNotaFiscal::PossuiServico(const QString& pedido) { return Conta("Prod.COM_FAB_S_FS = '7'", {pedido}) > 0; }

// Compares the service items with all items: 2 services out of 3 gives 2 == 3, false. An order
// without items gives 0 == 0 and counts as services only. The item's VEITSERVICO flag counts here,
// whereas PossuiServico looks at the product code alone, so the two can differ for the same order.
bool TRegrasNotaFiscal::PossuiApenasServico(const QString& pedido, int /*iQuantidade*/)
{
    // counted again: the count the caller passes is not used
    return Conta(servico, {pedido}) == Conta({}, {pedido});
}

void TRegrasNotaFiscal::RestantesSemControle(const QString& pedido, bool& soServicos, bool& soProdutos)
{
    // both kinds of the items not yet invoiced in one read: the item step asks before every line
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRestantesSemControle");
    // The second sum is the exact complement of servico. Its coalesces turn a missing product or
    // flag into "not a service", so each row lands in one of the two sums. With 3 items left, 2 of
    // them services, the row reads 3, 2, 1 and both answers are false.
    nf::Abre(q, "select count(*), sum(case when " + QString(servico) + " then 1 else 0 end), "
                "sum(case when coalesce(Prod.COM_FAB_S_FS, '') <> '7' and coalesce(Item.VEITSERVICO, '') <> 'S' then 1 "
                "else 0 end)" + deItens + " and " + semControle,
             {pedido});
    const int total = q.Fields(0).AsInteger();
    soServicos = q.Fields(1).AsInteger() == total;
    soProdutos = q.Fields(2).AsInteger() == total;
}

// Reads the database on each call because the answer changes as items are marked with
// VEITCONTROLENF during the run. Do not keep the result across items.
bool TRegrasNotaFiscal::PossuiApenasServicoSemControle(const QString& pedido)
{
    bool servicos = false, produtos = false;
    RestantesSemControle(pedido, servicos, produtos);
    return servicos;
}

// Not the opposite of PossuiApenasServicoSemControle: with services and products both left, the
// two return false.
bool TRegrasNotaFiscal::PossuiApenasProdutoSemControle(const QString& pedido)
{
    bool servicos = false, produtos = false;
    RestantesSemControle(pedido, servicos, produtos);
    return produtos;
}

// Decides by the product's TIPO_SUB_TRIB. An operation of type 6 answers false before any item is
// read.
bool TRegrasNotaFiscal::PossuiSubstituicaoTributaria(const QString& pedido, const QString& operacao)
{
    if (dmVendas()->TipoOperacao(operacao) == "6")
        return false;
    return Conta("Prod.TIPO_SUB_TRIB = 'F'", {pedido}) > 0;
}

// Decides by the operation stored on each item (VEITCFOP) and its OFICMSSUBST, not by the product.
// The operacao argument serves just for the type 6 exception, so one order can answer differently
// here and in PossuiSubstituicaoTributaria.
bool TRegrasNotaFiscal::PossuiSubstituicaoTributariaItem(const QString& pedido, const QString& operacao)
{
    if (dmVendas()->TipoOperacao(operacao) == "6")
        return false;
    return Conta("exists (select 1 from AFVC0901 Ope where Ope.COD_OP = " + chaves::SQLOperacao("Item.VEITCFOP") + " and Ope.OFICMSSUBST > 0)",
                 {pedido}) > 0;
}

// Two conditions must hold: the customer has CLINSCRICAOGP filled in and at least one product is
// marked PRIMUNE. A blank registration answers false without counting items.
bool TRegrasNotaFiscal::PossuiProdutoImune(const QString& pedido, const QString& cliente)
{
    if (nf::Texto("select CLINSCRICAOGP from AUGC0301 where CODIGO_CLIENTE = ?", {cliente}).trimmed().isEmpty())
        return false;
    return Conta("Prod.PRIMUNE = 'S'", {pedido}) > 0;
}

// Counts distinct stock locations. Items with a null LECODIGO are left out, so one location plus
// some items without any passes, while two different locations raise the error.
void TRegrasNotaFiscal::VerificaSeDividiLocal(const QString& pedido)
{
    if (nf::Valor("select count(distinct LECODIGO) from AVEC85IT where NUMERO_PEDIDO = ? and LECODIGO is not null",
                  {pedido})
            .toInt() > 1)
        MostraErro("Pedido deve ser dividido em locais de estoque!");
}

// The alternative operation is used when the customer's state differs from the ESTADO parameter
// and OFCODIGOALTERNATIVO is filled in. In all other cases the operation passed in comes back
// unchanged, so callers can use the result directly.
QString TRegrasNotaFiscal::NFRetornarOperacaoServicoReferente(const QString& operacao, const QString& cliente)
{
    const QString estado = nf::Texto("select ESTADO from AUGC0301 where CODIGO_CLIENTE = ?", {cliente});
    const QString alternativa = nf::Texto("select OFCODIGOALTERNATIVO from AFVC0901 where COD_OP = ?", {operacao});
    if (estado != P("ESTADO") && !alternativa.trimmed().isEmpty())
        return alternativa.trimmed();
    return operacao;
}

// The two ways out differ. Answering no throws EAbort and ends the run that called it, while
// leaving the search without a choice just returns, so the items keep their operation and the run
// goes on.
void TRegrasNotaFiscal::PVAtualizaItemST(const QString& pedido)
{
    const QString pergunta =
        "Será gerada uma nota fiscal constando itens com substituição tributária, a seguir selecione uma operação para este itens. Deseja continuar?";
    if (MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    QString operacao, cst, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, operacao, cst, r3, "COD_OP", "COD_TRIB"))
        return;
    if (cst.trimmed() != "60")
        MostraErro("Informe uma operação com CST 60");
    dmGlobal->GravaComitando("TfmNotaFiscal.PVAtualizaItemST", [&](db::Transaction& tr) {
        db::Query q(&dmGlobal->Database1, &tr, "quItemST");
        // Changes just the items whose product has TIPO_SUB_TRIB 'F', the same test
        // PossuiSubstituicaoTributaria makes. Other items of the order keep their VEITCFOP.
        nf::Prepara(q, "update AVEC85IT Item set VEITCFOP = ? where NUMERO_PEDIDO = ? and exists (select 1 from "
                       "ACEC1101 Prod where Prod.CODIGO = Item.CODIGO and Prod.TIPO_SUB_TRIB = 'F')",
                    {operacao, pedido});
        q.ExecSQL();
    });
    MostraAviso("Operação efetuada com sucesso!");
}

// Gives the fraction to take off each value so that the general discount is spread in proportion.
// valorTotal is already net of the discount and includes freight, so the discount is added back
// and the freight removed. With discount 10, total 100 and freight 10 the base is 100 and the
// ratio 0.1.
double TRegrasNotaFiscal::RazaoDesconto(double descontoGeral, double valorTotal, double freteTotal)
{
    // Written as a negated comparison so that a NaN discount also returns 0, along with zero and
    // negative ones.
    if (!(descontoGeral > 0))
        return 0;
    const double base = freteTotal > 0 ? valorTotal + descontoGeral - freteTotal : valorTotal + descontoGeral;
    // an order whose totals leave nothing to spread the discount over keeps its values
    return base == 0 ? 0 : descontoGeral / base;
}

// Walks the whole table and lets the last matching rule win. With NFE = "S", UGSERIENFE = "E2", an
// empty s and apenas false, the series goes "01", then "E1", then "E2", and later rules may still
// replace it. A new rule's place in the table is therefore its priority.
QString TRegrasNotaFiscal::SerieNotaFiscal(const QString& s, bool apenas)
{
    TraceScope t("TfmNotaFiscal.SerieNotaFiscal");
    // With quPedido closed, these three values are empty or 0, so the rules that depend on the
    // order's own series, contract or receipt flag do not fire and the parameters alone decide.
    const QString veSerie = quPedido.Active() ? nf::T(quPedido, "VESERIENF") : QString();
    const int acCodigo = quPedido.Active() ? int(nf::N(quPedido, "ACCODIGO")) : 0;
    const QString veRecibo = quPedido.Active() ? nf::T(quPedido, "VERECIBO") : QString();
    const RegraSerie regras[] = {
        {"padrão", [](const QString&, bool, const QString&) { return true; }, [] { return QString("01"); }},
        {"NFE", [](const QString& sv, bool ap, const QString&) {
             return P("NFE") == "S" && ((sv != "S" && !ap) || P("NFDADOSRODAPE") == "P"); },
         [] { return QString("E1"); }},
        {"UGSERIENFE", [](const QString& sv, bool ap, const QString&) {
             return P("NFE") == "S" && !P("UGSERIENFE").trimmed().isEmpty() && sv != "S" && !ap; },
         [] { return P("UGSERIENFE").trimmed(); }},
        {"VESERIENF", [&](const QString&, bool, const QString&) {
             return P("UGESCOLHESERIE") == "S" && !veSerie.trimmed().isEmpty(); },
         [&] { return veSerie.trimmed(); }},
        {"SERIENFSE", [](const QString& sv, bool ap, const QString&) { return P("NFSE") == "S" && (ap || sv == "S"); },
         [] { return P("SERIENFSE").trimmed().isEmpty() ? QString("S1") : P("SERIENFSE").trimmed(); }},
        {"NFSERIE", [](const QString&, bool, const QString& atual) {
             // A fixed NFSERIE must not replace an electronic series, so this rule looks at the
             // series chosen so far. It has to stay after the NFE and SERIENFSE rules for that
             // test to see their result.
             return !P("NFSERIE").trimmed().isEmpty() && !SerieNFe(atual) && !SerieNFSe(atual); },
         [] { return P("NFSERIE").trimmed(); }},
        {"ATSERIECONTRATO", [&](const QString&, bool, const QString&) {
             return !P("ATSERIECONTRATO").isEmpty() && acCodigo > 0; },
         [] { return P("ATSERIECONTRATO"); }},
        {"RC", [&](const QString&, bool, const QString&) {
             if (P("ATNOTARECIBO") != "S" && P("ATNOTARECIBO") != "C")
                 return false;
             // The contract is looked up just when there is one and the parameter turns receipts
             // on. Any ACCOMPROVANTE other than "N", blank included, makes it a receipt. Without a
             // contract, the order's VERECIBO decides.
             const bool contrato = acCodigo > 0 &&
                 nf::Texto("select ACCOMPROVANTE from AATC05AC where ACCODIGO = ?", {acCodigo}) != "N";
             return contrato || veRecibo == "S"; },
         [] { return QString("RC"); }},
    };
    QString serie;
    // serie is passed into each test before it is overwritten, so aplica sees the previous result.
    // The first rule always applies, so the returned series starts from "01".
    for (const RegraSerie& r : regras)
        if (r.aplica(s, apenas, serie)) {
            serie = r.serie();
            t("sSerie:=" + QString(r.origem));
        }
    return serie;
}

// ---------------------------------------------------------------- the run

void TRegrasNotaFiscal::bbGeraNotaClick()
{
    TrimAppMemorySize();
    // The union of the customer's open orders is tried just when PVUNIRSOMAR is "A". If it returns
    // true the normal run is skipped, and if it returns false the selected order is invoiced as
    // usual.
    if (P("PVUNIRSOMAR") != "A" || !ExecutarUniaoPedidoEmAbertoCliente())
        GerarNotaFiscal(false);
    TrimAppMemorySize();
}

// Puts back exactly the serial numbers this run released, found by their own codes and not by
// order, so rows that were already 'N' before the run are not turned into reservations.
void TRegrasNotaFiscal::DevolveReservas()
{
    // An empty list would build "in ()", which is not valid SQL.
    if (nsLiberados.isEmpty())
        return;
    QVariantList codigos;
    QStringList marcas;
    for (int c : nsLiberados) {
        codigos << c;
        marcas << "?";
    }
    // The codes are already copied to codigos. Clearing the member first makes a second call do
    // nothing, so the same reservations are not put back twice.
    nsLiberados.clear();
    dmGlobal->GravaComitando("TfmNotaFiscal.DevolveReservas", [&](db::Transaction& tr) {
        db::Query q(&dmGlobal->Database1, &tr, "quDevolveReservas");
        nf::Prepara(q, "update AUGC50NS set NSMOVIMENTO = 'B' where NSCODIGO in (" + marcas.join(", ") + ")", codigos);
        q.ExecSQL();
    });
}

// Works in three stages: questions and checks that may stop the run, then the reservations and
// order checks under a try that can undo the release, then the claim and the invoices inside one
// unit. A stop is signalled by an exception. The batch passes true in bTodaSelecao, which skips
// the per-order confirmation.
void TRegrasNotaFiscal::GerarNotaFiscal(bool bTodaSelecao)
{
    TraceScope t("TfmNotaFiscal.GerarNotaFiscal");
    bLote = bTodaSelecao;
    sListaDocumentos.clear();
    SalvarNF();
    if (JanelaAberta("fmSaida") || JanelaAberta("fmEntrada"))
        MostraAviso("As janelas de entrada e saída devem se fechadas para uso da nota fiscal!", true);
    if (TdmVendas* vendas = dmVendas())
        vendas->quVendaItem.Close();
    if (!quPedido.Active() || quPedido.IsEmpty()) {
        MostraAviso("Não há pedido de venda selecionado na fila de impressão.");
        if (MostraPergunta("Deseja emitir pedido de venda para gerar nota fiscal?", {"Sim", "Não"}) == "Sim") {
            AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, "Pedido de Vendas & Orçamento");
            if (FecharJanela)
                FecharJanela();
        }
        // Thrown whatever the answer was: opening the sales window does not make an order
        // available to this run, so the user has to start again.
        throw db::EAbort();
    }
    ui::BusyCursor ampulheta;
    // The search title tells which kind of list quPedido holds. The item-total title is compared
    // by its first 33 characters, the full length of that text, so anything appended after it is
    // ignored. Any other title is treated as a list of returns.
    if (gbPesquisaPedido != "Pedidos de Vendas na Fila de Impressão" &&
        gbPesquisaPedido.left(33) != "Total de Itens do Pedido de Venda") {
        const QString devolucao = quPedido.FieldByName("DECODIGO").AsString();
        if (MostraPergunta("Deseja Gerar Nota Fiscal do Pedido de Devolução \"" + devolucao + "\" ?", {"Sim", "Não"}) ==
            "Sim") {
            EmissaoNotaFiscalEntrada(devolucao, quPedido.FieldByName("DELOCAL").AsString());
        }
        return;
    }
    const QString pedido = Pedido();
    const QString cliente = quPedido.FieldByName("CODIGO_CLIENTE").AsString();
    const QString operacao = quPedido.FieldByName("OPERACAO").AsString();
    // AUX2 is compared with QUANTIDADE item by item, with null read as 0 on both sides. One item
    // ordered as 5 and checked as 4 is enough to require the login.
    if (P("NFBLOQUEIAEMISSAOCONF").toUpper() == "SIM" &&
        nf::Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = ? and coalesce(AUX2, 0) <> coalesce(QUANTIDADE, 0)",
                  {pedido})
                .toInt() > 0) {
        if (MostraPergunta("Pedido não finalizou a conferência, deseja prosseguir", {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        QString usuario, senha;
        if (!SelecionaLogin("Senha de Lib. do Usuário", usuario, senha))
            MostraAviso("Operação Abortada: Senha Incorreta!", true);
        if (!LiberaComSenha(usuario, senha, "NFBLOQUEIAEMISSAOCONF"))
            MostraAviso("Usuário não encontrado ou sem permissão para continuar a operação!", true);
        dmGlobal->GravaLog(usuario.toUpper(), "Liberou geração da nota sem conferência para: " + IbUserName, pedido,
                           "AVEC85IT", QDate::currentDate(), QTime::currentTime());
        dmGlobal->ConfirmaRetendo();
    }
    const int quantidadeItens = nf::Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = ?", {pedido}).toInt();
    // 9. released for the run; put back when the order stays queued
    nsLiberados.clear();
    // The codes are read into nsLiberados before the update, because afterwards the released rows
    // can no longer be told apart from others that are 'N'.
    if (P("PRLOTERESERVA") == "S") {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quReservasPedido");
        nf::Abre(q, "select NSCODIGO from AUGC50NS where NSMOVIMENTO = 'B' and VECODIGO = ?", {pedido});
        for (; !q.Eof(); q.Next())
            nsLiberados << q.Fields(0).AsInteger();
        q.Close();
        if (!nsLiberados.isEmpty())
            dmGlobal->GravaComitando("TfmNotaFiscal.GerarNotaFiscal", [&](db::Transaction& tr) {
                db::Query u(&dmGlobal->Database1, &tr, "quLiberaReservas");
                nf::Prepara(u, "update AUGC50NS set NSMOVIMENTO = 'N' where NSMOVIMENTO = 'B' and VECODIGO = ?",
                            {pedido});
                u.ExecSQL();
            });
    }
    // Declared outside the try so that the catch can tell a failure before invoicing from one
    // after it.
    bool faturado = false;
    try {
        // The list on screen may be older than the database, so the status is read again. This
        // read holds no lock; the claim inside the unit repeats the test with an update that
        // writes the value already there, to take the row and count it.
        if (nf::Texto("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = ?", {pedido}) != "N")
            MostraAviso("Pedido de venda foi retirado da fila de impressão enquanto aguardava a emissão da nota fiscal!",
                        true);
        if (P("NFAVISOIMPRESSO") == "F" && quPedido.FieldByName("VELOCAL").AsString() != dmGlobal->FilialAtual() &&
            MostraPergunta("Pedido de venda não pertence a filial conectada! Tem certeza de que deseja continuar?",
                           {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        if (P("UGNSPORUNIDADE") == "F" || P("UGNSPORUNIDADE") == "L")
            dmFiscal()->PVValidaNumeroSerie(pedido);
        if (P("NFCONTINUA") == "D")
            VerificaSeDividiLocal(pedido);
        const QString simula = P("CRSALVASIMULA");
        if (simula == "S" || simula == "I" || simula == "R" || simula == "V")
            dmVendas()->PVVerificaSimulacaoDiferenteCR(pedido);
        if (!P("OFCODIGOPERMITIDO").trimmed().isEmpty() && P("OFCODIGOPERMITIDO").trimmed() != operacao.trimmed())
            MostraAviso("Sistema está configurado para aceitar somente pedido de venda de operação " +
                            P("OFCODIGOPERMITIDO") + "\r" + "Operação abortada!",
                        true);
        if (!P("CLCLIENTECF").trimmed().isEmpty() && P("CLCLIENTECF").trimmed() == cliente.trimmed())
            MostraAviso("Foi configurado nos dados da empresa para não emitir nota fiscal para cliente código " +
                            P("CLCLIENTECF") + "!",
                        true);
        const QString tipoCliente = nf::Texto("select TIPO_CLIENTE from AUGC0301 where CODIGO_CLIENTE = ?", {cliente});
        if (P("NFBLOQUEIAEMISSAOCLIBLOQ") == "S" && tipoCliente == "3") {
            t("Cliente com Tipo/Classificacao= 3 - Bloqueado");
            MostraAviso("Cliente Bloqueado. Não é possível gerar nota fiscal de venda, verifique o cadastro do mesmo.",
                        true);
        }
        if (P("NFAVISOIMPRESSO") == "R")
            dmVendas()->PVVerificaBloqueioAtraso(cliente, true);
        if (P("NFTRANSACAO") == "S" && PossuiServico(pedido))
            dmVendas()->PVClienteVerificaRetencaoServico(pedido, cliente);
        struct ConferenciaEstoque {
            bool verificar, abortar, porLocal;
        };
        // "S" checks the stock without asking for an abort, "A" asks for one, and "P" does so per
        // location. "E" behaves like "A" except for a master user, who gets no check. Any other
        // value skips the check.
        const QString confere = P("NFCONFEREESTOQUE");
        ConferenciaEstoque c{false, false, false};
        if (confere == "S")
            c = {true, false, false};
        else if (confere == "A")
            c = {true, true, false};
        else if (confere == "P")
            c = {true, true, true};
        else if (confere == "E" && !UsuarioMestre())
            c = {true, true, false};
        if (c.verificar)
            dmVendas()->VerificaPedidoVendaQuantidadeEstoque(pedido, c.abortar, false, c.porLocal);
        // The batch has already asked once for the whole selection, so it is not asked again for
        // each order.
        if (!bTodaSelecao &&
            MostraPergunta("Deseja Gerar Nota Fiscal do Pedido de Venda \"" + pedido + "\" ?", {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        t("INICIOU GERAÇÃO DA NOTA");
        if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 27 && (tipoCliente == "5" || tipoCliente == "8")) {
            if (MostraPergunta("A Situação do Cliente é Inativo/Prospecto. Deseja gerar Nota Fiscal mesmo assim?",
                               {"Sim", "Não"}) != "Sim")
                throw db::EAbort();
            if (P("SENHACLIENTELIBERA").isEmpty())
                MostraAviso("Senha para liberação de venda não configurada. Favor contate o suporte.", true);
            VerificaValidadeSenha(P("SENHACLIENTELIBERA"), "Senha de Liberação de Venda");
            // Clearing TIPO_CLIENTE takes the customer out of types 5 and 8, so the next run for
            // the same customer does not ask for this password again.
            dmGlobal->UpdateCampoCommit("AUGC0301", "TIPO_CLIENTE", "", " where CODIGO_CLIENTE = " + StrToSQL(cliente));
        }
        if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 47) {
            t("UGESPECIFICOEMPRESA=47");
            NFAtualizarEstoquePorFaixa(pedido, {}, {}, {}, {}, {});
        }
        // the receivables' questions, while no row is locked: the operation, series and branch the run takes
        {
            // Repeats the choice made inside the unit between the service operation and the
            // order's own. The two must stay in step, or the questions would be answered for a
            // different operation than the one invoiced.
            const bool soServicos = PossuiApenasServico(pedido, quantidadeItens);
            const bool servicoReferente = !P("NFOPERACAOSRV").trimmed().isEmpty() && soServicos;
            PerguntasReceber(pedido,
                             servicoReferente
                                 ? NFRetornarOperacaoServicoReferente(P("NFOPERACAOSRV").trimmed(), cliente)
                                 : operacao,
                             SerieNotaFiscal({}, soServicos),
                             P("NFAVISOIMPRESSO") == "A" ? dmGlobal->FilialAtual()
                                                         : quPedido.FieldByName("VELOCAL").AsString());
        }
        // 25 to the end: one unit
        dmGlobal->UmaUnidade("SP_GERA_NOTA_FISCAL", [&] {
            // the order is claimed first: a second station's run fails here rather than inventing a number
            if (nf::Reivindica("update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = ? and IMPRESSO_NF = 'N'",
                               {pedido}) != 1)
                MostraAviso("Pedido de venda foi retirado da fila de impressão enquanto aguardava a emissão da nota "
                            "fiscal!",
                            true);
            // Marks left from an earlier attempt are wiped so that every item starts as not
            // invoiced. RestantesSemControle would otherwise skip the items still marked 'S'.
            nf::Executa("update AVEC85IT set VEITCONTROLENF = null where NUMERO_PEDIDO = ?", {pedido});
            const bool bIndividualImune = P("NFIMUNE") == "S" && PossuiProdutoImune(pedido, cliente);
            const bool bIndividualSubstituicao = P("ATSEPARARSUBST") == "S" && PossuiSubstituicaoTributaria(pedido, operacao);
            const bool bIndividualSubstituicaoItem =
                P("ATSEPARARSUBST") == "I" && PossuiSubstituicaoTributariaItem(pedido, operacao);
            bool bIndividualServico = !P("NFFILIALSERVICO").trimmed().isEmpty() && PossuiServico(pedido) &&
                                      P("UGUTILIZAINTEGRA") != "A";
            // The customer's setting matters when UGUTILIZAINTEGRA is "A". "C" keeps services with
            // the products, blank or "I" separates them, and any other value separates them just
            // when NFSE is "S".
            const QString modo = nf::Texto("select CLNFFILIALSERVICO from AUGC0301 where CODIGO_CLIENTE = ?", {cliente});
            if (modo != "C" && P("UGUTILIZAINTEGRA") == "A" && PossuiServico(pedido) &&
                (modo.trimmed().isEmpty() || modo == "I" || P("NFSE") == "S")) {
                bIndividualServico = true;
                t("bIndividualServico := True (CLNFFILIALSERVICO=" + modo + ")");
            }
            if (P("ATSEPARARSUBST") == "A" && PossuiSubstituicaoTributaria(pedido, operacao))
                PVAtualizaItemST(pedido);
            // A further reason to separate services, for electronic invoices without the
            // integration. It can turn the flag on but never off, so it does not undo the
            // decisions above.
            if (P("NFE") == "S" && PossuiServico(pedido) && P("NFDADOSRODAPE") != "P" && P("NFDADOSRODAPE") != "L" &&
                P("UGUTILIZAINTEGRA") != "A")
                bIndividualServico = true;
            t("Verificou serviços e produtos.");
            const double frete = quPedido.FieldByName("AUX1").AsFloat();
            // The order of the branches is the priority. A services-only order with NFOPERACAOSRV
            // set becomes a single invoice even when a split flag is on; next, any flag sends the
            // order to the composed run; otherwise the whole order goes out under its own
            // operation.
            if (!P("NFOPERACAOSRV").trimmed().isEmpty() && PossuiApenasServico(pedido, quantidadeItens)) {
                EmissaoNotaFiscalSaida(pedido, {}, NFRetornarOperacaoServicoReferente(P("NFOPERACAOSRV").trimmed(), cliente),
                                       {}, {}, true, frete, false);
            } else if (bIndividualImune || bIndividualSubstituicao || bIndividualServico || bIndividualSubstituicaoItem) {
                auto v = [](bool b) { return QString(b ? "True" : "False"); };
                t("bIndividualImune: " + v(bIndividualImune));
                t("bIndividualSubstituicao: " + v(bIndividualSubstituicao));
                t("bIndividualServico: " + v(bIndividualServico));
                t("bIndividualSubstituicaoItem: " + v(bIndividualSubstituicaoItem));
                EmissaoNotaFiscalComposto(bIndividualSubstituicao, bIndividualImune, bIndividualSubstituicaoItem,
                                          bIndividualServico);
            } else {
                t("ELSE");
                EmissaoNotaFiscalSaida(pedido, {}, operacao, {}, {}, true, frete, false);
            }
            // Evaluated as the last step of the unit, so an exception in the steps above leaves
            // faturado false. Either a status other than "N" or a document made in this run counts
            // as invoiced.
            faturado = nf::Texto("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = ?", {pedido}) != "N" ||
                       !sDocumentosRun.empty();
        });
    } catch (...) {
        // Reservations go back when nothing was invoiced, or when a unit is still open at this
        // point. Once the order is invoiced and no unit is open, a later error leaves them
        // released, since the invoice stands.
        if (!faturado || dmGlobal->EmUnidade())
            DevolveReservas();
        // Rethrown so the caller still learns of the failure; the batch relies on it to report the
        // order and go on.
        throw;
    }
    nsLiberados.clear();
    if (P("NFIMPRESSAO") == "D" && qnota.Active() && !qnota.IsEmpty())
        bbImprimirClick();
}

// Runs GerarNotaFiscal(true) once per queued order and searches again after each one. The outcome
// is gathered in two lists: the orders tried, and those still queued afterwards, which are shown
// to the user at the end.
void TRegrasNotaFiscal::GerarNFTodaSeleo1Click()
{
    if (MostraPergunta("Tem certeza de que deseja gerar nota fiscal de todos pedidos pesquisados?", {"Sim", "Não"}) !=
        "Sim")
        return;
    // The search criteria are kept here and written back before every new search, so each refresh
    // uses the selection the user confirmed even if a run changed the fields.
    const QString texto = edTexto, filial = edFilial;
    const int campo = rgCampo;
    pedidosTentados.clear();
    pedidosNaoFaturados.clear();
    QString primeiro, filialUltima;
    QStringList pedidosLote;
    // the progress window, modal while it runs; its cancel stops between two orders: the invoice under way has
    // finished or gone back whole in its own unit, those made stay, the orders not reached stay queued
    int total = 0;
    // Counted by walking the rows, for the progress text. The total is fixed at the start, while
    // the list itself is rebuilt after each order.
    if (quPedido.Active())
        for (quPedido.First(); !quPedido.Eof(); quPedido.Next())
            ++total;
    ui::ProgressWindow& progresso = ui::progress();
    progresso.Start(total, "Gerando notas fiscais da seleção");
    // The destructor closes the progress window on every way out of the method, exceptions
    // included.
    struct Fecha {
        ui::ProgressWindow& p;
        ~Fecha() { p.Finish(); }
    } fecha{progresso};
    quPedido.First();
    for (;;) {
        if (progresso.AbortRequested()) {
            Log("[TfmNotaFiscal.GerarNFTodaSeleo1Click]", "Cancelado pelo usuário depois de " +
                                                              QString::number(pedidosTentados.size()) + " pedidos");
            break;
        }
        // the first order of the queue not yet attempted in this run
        bool achou = false;
        // The scan restarts from the first row because the search has rebuilt the list. An order
        // that failed is still in it, and pedidosTentados is what keeps the loop from picking it
        // again forever.
        if (quPedido.Active())
            for (quPedido.First(); !quPedido.Eof(); quPedido.Next())
                if (!pedidosTentados.contains(Pedido())) {
                    achou = true;
                    break;
                }
        if (!achou)
            break;
        const QString pedido = Pedido();
        // Recorded before the attempt, so an order that throws counts as tried too.
        pedidosTentados.insert(pedido);
        pedidosLote << pedido;
        progresso.Step("Pedido " + pedido + QString(" (%1 de %2)").arg(pedidosTentados.size()).arg(total));
        try {
            GerarNotaFiscal(true);
            // Keeps the first document of the first order that produced one. Together with
            // sUltimoDocumento it bounds the range selected at the end.
            if (primeiro.isEmpty() && !sDocumentosRun.empty())
                primeiro = sDocumentosRun.front();
            if (qnota.Active() && !qnota.IsEmpty())
                filialUltima = qnota.FieldByName("LOCAL_DOC").AsString();
        } catch (const db::EAbort&) {
        } catch (const std::exception& e) {
            // the order stays queued: the user reads why, and the next order goes on
            TratarExcecaoBanco("TfmNotaFiscal.GerarNFTodaSeleo1Click", e, pedido);
            MostraAviso(TratarExcecao(e));
        }
        // The database status decides, not the exception: an order the user declined, one that
        // failed and one that ended without an invoice are all listed if they are still "N".
        if (nf::Texto("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = ?", {pedido}) == "N")
            pedidosNaoFaturados << pedido;
        try {
            edTexto = texto;
            edFilial = filial;
            rgCampo = campo;
            bbPesquisarClick();
        } catch (...) {
        }
    }
    edTexto.clear();
    edFilial.clear();
    // With no document made there is no range to select, so the batch selection is skipped.
    if (!primeiro.isEmpty())
        NFSelecionaLote(primeiro, sUltimoDocumento, filialUltima, {}, pedidosLote);
    if (!pedidosNaoFaturados.isEmpty())
        MostraAviso("Pedidos não faturados: " + pedidosNaoFaturados.join(", "));
}

void TRegrasNotaFiscal::TravaNumeracao(const QString& serie, const QString& filial)
{
    // The numbering is locked per series and branch, and the text is what the user reads when
    // another station holds it.
    dmFiscal()->TravaNumeracaoDocumento(serie, filial,
                                        "Outra estação está gerando notas fiscais desta série. Tente novamente.");
}
