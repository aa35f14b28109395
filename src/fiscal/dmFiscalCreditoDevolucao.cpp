// An entry item returned by a customer (operation kind "D") turned into a credit for the customer (a
// receivable of situation "C") or into a return exit document of series "F"; each entry item keeps the link
// to what it generated, so that a second run cancels instead of repeating, and the two exclude each other.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uPrincipal.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaGeral.h"
#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>
#include <vector>

using documento::Codigo;
using documento::NumeroDocumento;
using documento::TextoM;

namespace {

// Kept as plain UTF-8 bytes because of the accents; both methods convert it with fromUtf8 before
// showing it.
const char* const tipoDevolucao = "Opção válida apenas para tipo de operação \"D - Entrada para Devolução (+)\".";

// The entry item and what it generated.
struct ItemEntrada {
    // The raw row stays available because cancelling a credit needs the key of the receivable
    // exactly as stored on the item.
    QVariantMap linha;
    // The first three name the sale the item came from; cliente is the supplier's code as a
    // customer. An empty referencia or cliente makes both methods refuse.
    QString referencia, serieReferencia, filialReferencia, cliente;
    bool credito = false;
    // Quantity already sent back over all return documents of this item, 0 when there are none.
    double devolvido = 0;
};

} // namespace

namespace {

// Collects what decides whether the item may produce a credit, a return or a cancellation. It
// reads the entry item, the customer record behind its supplier and the exit items that point back
// to it, and changes nothing. Both public methods call it before they write, so they judge the
// item by the same facts.
ItemEntrada LerItemEntrada(TdmFiscal& f, const QString& sDocumento, const QString& sSerie, const QString& sFilial,
                           const QString& sOperacao, const QString& sFornecedor, int iSequencia)
{
    ItemEntrada e;
    e.linha = f.Ler("select MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, CRCREDITOID,"
                    " CRCREDITODOCUMENTO, CRCREDITOCLIENTE, CRCREDITOSEQUENCIA, CRCREDITOLOCAL, QUNATIDADEPRODUTO"
                    " from ACEM14IT where DOCUMENTO = :D and SERIE = :S and COD_CLI = :C and COD_OP = :O and"
                    " MELOCAL = :F and SEQUENCIA = :Q",
                    {Codigo(sDocumento), sSerie, sFornecedor, Codigo(sOperacao), sFilial, iSequencia});
    e.referencia = TextoM(e.linha, "MEITREFERENCIADOCUMENTO");
    e.serieReferencia = TextoM(e.linha, "MEITREFERENCIASERIE");
    e.filialReferencia = TextoM(e.linha, "MEITREFERENCIALOCAL");
    // The entry is keyed by supplier but credit and return go to a customer, so the code is
    // translated through FOCODIGO. If several customers share the supplier, the lowest code is
    // taken.
    e.cliente = TextoM(f.Ler("select first 1 CODIGO_CLIENTE from AUGC0301 where FOCODIGO = :F order by CODIGO_CLIENTE",
                             {sFornecedor}),
                       "CODIGO_CLIENTE");
    // The CRCREDITO columns serve two directions, told apart by CRCREDITOID: 'R' on an entry item
    // points to its receivable, 'M' on an exit item points back to the entry item it returns.
    e.credito = TextoM(e.linha, "CRCREDITOID") == "R" && !TextoM(e.linha, "CRCREDITODOCUMENTO").isEmpty();
    // The filter repeats the key that NFGerarDevolucaoItem writes on the exit items, with the
    // document passed through NumeroDocumento in both places. If one side changed its form, past
    // returns would no longer be found and the item could be returned twice.
    e.devolvido = f.Ler("select sum(QUNATIDADEPRODUTO) as Q from ACEM14IT where CRCREDITOID = 'M' and"
                        " CRCREDITOSEQUENCIA = :Q and CRCREDITODOCUMENTO = :D and CRCREDITOCLIENTE = :C and"
                        " CRCREDITOLOCAL = :F and CRCREDITOOPERACAO = :O and CRCREDITOSERIE = :S",
                        {iSequencia, NumeroDocumento(sDocumento), sFornecedor, sFilial, sOperacao, sSerie})
                      .value("Q")
                      .toDouble();
    return e;
}

} // namespace

// ---------------------------------------------------------------- the credit
void TdmFiscal::NFGerarCreditoItem(const QString& sDocumento, const QString& sSerie, const QString& sFilial,
                                   const QString& sOperacao, const QString& sFornecedor, int iSequencia, double rValor)
{
    TraceScope t("[TdmGlobal.NFGerarCreditoItem]");
    documento::Ampulheta ampulheta;
    // every refusal ends the run, also while the messages are off
    auto recusa = [](const QString& texto) {
        MostraAviso(texto, true);
        throw db::EAbort();
    };
    // Needs no query, so it comes before the checks that read the database.
    if (rValor <= 0)
        recusa(QStringLiteral("Valor para crédito inválido!"));
    if (TextoM(Operacao(sOperacao, "TIPO_OP"), "TIPO_OP") != "D")
        recusa(QString::fromUtf8(tipoDevolucao));
    const ItemEntrada e = LerItemEntrada(*this, sDocumento, sSerie, sFilial, sOperacao, sFornecedor, iSequencia);
    if (e.referencia.isEmpty())
        recusa(QStringLiteral("Não é possível gerar conta de crédito! Item não originou-se de uma venda."));
    if (e.cliente.isEmpty())
        recusa(QStringLiteral("Não é possível gerar conta de crédito! Prestador não encontrado no cadastro de Cliente."));
    // Any quantity returned blocks the credit, even part of the item: with 1 of 10 units sent back
    // this refuses.
    if (e.devolvido > 0)
        recusa(QStringLiteral("Não é possível gerar crédito! Item já gerou uma devolução para o cliente."));
    // Values in the order of the placeholders in the condition below. Both updates of the item
    // append this pair, so the two must be changed together.
    const QVariantList chaveItem{Codigo(sDocumento), sSerie, sFornecedor, Codigo(sOperacao), sFilial, iSequencia};
    const QString ondeItem = " where DOCUMENTO = :D and SERIE = :S and COD_CLI = :C and COD_OP = :O and MELOCAL = :F"
                             " and SEQUENCIA = :Q";
    // A second run on an item with a credit offers to cancel it and never reaches the creation
    // code; any answer but "Sim" leaves everything as it was.
    if (e.credito) {
        if (MostraPergunta("Tem certeza de que deseja cancelar crédito \"" + TextoM(e.linha, "CRCREDITODOCUMENTO") +
                               "\" do item?",
                           {"Sim", "Não"}) != "Sim")
            return;
        // Deleting the receivable and freeing the item form one unit. Done separately, a failure
        // between them could leave an item pointing to a receivable that is gone.
        dm_.UmaUnidade("SP_CANCELA_CREDITO_ITEM", [&] {
            // The receivable is addressed by the key stored on the item, not by the customer just
            // looked up, which may have changed since the credit was made.
            Executa("delete from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_FILIAL = :F and SEQUENCIA = :S and"
                    " CODIGO_CLIENTE = :C",
                    {TextoM(e.linha, "CRCREDITODOCUMENTO"), TextoM(e.linha, "CRCREDITOLOCAL"),
                     e.linha.value("CRCREDITOSEQUENCIA"), TextoM(e.linha, "CRCREDITOCLIENTE")});
            // Clearing CRCREDITOID and CRCREDITODOCUMENTO makes the item count as free again, so a
            // later run can create a new credit or a return.
            Executa("update ACEM14IT set CRCREDITODOCUMENTO = null, CRCREDITOCLIENTE = null, CRCREDITOLOCAL = null,"
                    " CRCREDITOID = null, CRCREDITOSEQUENCIA = 0" + ondeItem,
                    chaveItem);
        });
        // the run ends with the cancellation, whatever the message mode
        MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
        return;
    }
    // The routine is supplied from outside and may be unset in this module, so it is checked
    // before anything is numbered or written.
    const auto& insere = ServicosFinanceiro().InseriParcelaReceber;
    if (!insere)
        recusa(QStringLiteral("Rotina não disponível neste módulo: InseriParcelaReceber"));
    // The credit is filed under the original sale, so it takes the next free sequence there: after
    // instalments 1 to 3 it becomes 4, and with none it becomes 1.
    const int sequencia = Ler("select max(SEQUENCIA) as M from ACRC5001 where CODIGO_FILIAL = :F and"
                              " NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C",
                              {e.filialReferencia, e.referencia, e.cliente})
                              .value("M")
                              .toInt() +
                          1;
    const QDate hoje = QDate::currentDate();
    // Set only as the last step of the unit, so the success message cannot appear when the
    // receivable was refused.
    bool gerado = false;
    dm_.UmaUnidade("SP_CREDITO_ITEM", [&] {
        // The credit falls due on the day it is made and its value is rounded to cents. As it
        // carries the number of the sale, CRDOCUMENTOORIGINAL keeps the number of the entry
        // document that caused it.
        if (!insere(e.referencia, e.cliente, sequencia, e.filialReferencia, "C", "CR", e.serieReferencia,
                    Arredonda2Monetario(rValor), hoje, hoje, QStringLiteral("Saldo de crédito"),
                    {{"CRVENCIMENTOORIGINAL", hoje}, {"DATA10", hoje}, {"CRORIGEM", "S"},
                     {"CRDOCUMENTOORIGINAL", NumeroDocumento(sDocumento)}}))
            return;   // the receivable was not written: the item stays free
        // The four new values must precede the item key, because the SET placeholders come before
        // those of the condition.
        Executa("update ACEM14IT set CRCREDITODOCUMENTO = :R, CRCREDITOCLIENTE = :CL, CRCREDITOSEQUENCIA = :SQ,"
                " CRCREDITOLOCAL = :L, CRCREDITOID = 'R'" + ondeItem,
                QVariantList{e.referencia, e.cliente, sequencia, e.filialReferencia} + chaveItem);
        gerado = true;
    });
    if (gerado)
        MostraAviso("Operação efetuada com sucesso!\rCrédito gerado: " + e.referencia + "/" + QString::number(sequencia));
}

// ---------------------------------------------------------------- the return document
void TdmFiscal::NFGerarDevolucaoItem(const QString& sProduto, const QString& sDocumento, const QString& sSerie,
                                     const QString& sFilial, const QString& sOperacao, const QString& sFornecedor,
                                     const QString& sUnidade, int iSequencia, double rQuantidade, double rValorUnitario,
                                     double rDesconto, double rValorTotal, double rAliqIPI, double rAliqICMS,
                                     double rCusto)
{
    TraceScope t("[TdmGlobal.NFGerarDevolucaoItem]");
    // The total passed in serves only this trace; the value of the return is worked out below from
    // quantity, price and discount.
    t("Total do item de entrada: " + QString::number(rValorTotal, 'f', 2));
    documento::Ampulheta ampulheta;
    auto recusa = [](const QString& texto) {
        MostraAviso(texto, true);
        throw db::EAbort();
    };
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    if (TextoM(Operacao(sOperacao, "TIPO_OP"), "TIPO_OP") != "D")
        recusa(QString::fromUtf8(tipoDevolucao));
    const ItemEntrada e = LerItemEntrada(*this, sDocumento, sSerie, sFilial, sOperacao, sFornecedor, iSequencia);
    if (e.referencia.isEmpty())
        recusa(QStringLiteral("Não é possível gerar devolução! Item não originou-se de uma venda."));
    if (e.cliente.isEmpty())
        recusa(QStringLiteral("Não é possível gerar devolução! Prestador não encontrado no cadastro de Cliente."));
    // The other half of the exclusion: an item with a credit must have it cancelled before it can
    // be returned.
    if (e.credito)
        recusa(QStringLiteral("Não é possível gerar devolução! Item já gerou um crédito para o cliente."));
    // When nothing is left to return, the run turns into a cancellation. An entry item of 10 with
    // returns of 4 and 6 comes here; with only the 4 it goes on and offers the remaining 6.
    if (e.devolvido >= rQuantidade) {
        if (MostraPergunta(QStringLiteral("Item já foi totalmente devolvido!\rDeseja Cancelar Devoluções do item?"),
                           {"Sim", "Não"}) != "Sim")
            return;
        struct Devolucao {
            QString documento, cliente, serie, operacao, filial;
        };
        // The keys are gathered and the cursor closed before the first deletion, since deleting
        // the documents removes the very rows this query reads.
        std::vector<Devolucao> devolucoes;
        {
            db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quDevolucoesItem");
            // One return document may hold more than one matching line, so distinct keeps it from
            // being loaded and deleted twice.
            q.SetSQLText("select distinct DOCUMENTO, COD_CLI, SERIE, COD_OP, MELOCAL from ACEM14IT where"
                         " CRCREDITOID = 'M' and CRCREDITOSEQUENCIA = :Q and CRCREDITODOCUMENTO = :D and"
                         " CRCREDITOCLIENTE = :C and CRCREDITOLOCAL = :F and CRCREDITOOPERACAO = :O and"
                         " CRCREDITOSERIE = :S");
            const QVariantList v{iSequencia, NumeroDocumento(sDocumento), sFornecedor, sFilial, sOperacao, sSerie};
            for (int i = 0; i < v.size(); ++i)
                q.GetParams()[i].SetValue(v[i]);
            q.Open();
            for (; !q.Eof(); q.Next())
                devolucoes.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                                      q.Fields(3).AsString(), q.Fields(4).AsString()});
            q.Close();
        }
        // each through the deletion rules of its header
        for (const Devolucao& d : devolucoes) {
            CarregarDocumento(d.documento, d.cliente, d.serie, d.operacao, d.filial);
            // A key whose header is not found leaves quMov empty and is passed over, so one
            // missing document does not stop the others.
            if (quMov.Active() && !quMov.IsEmpty())
                quMov.Delete();
            quMov.Close();
        }
        // Confirmed once after the loop, and not reached if a deletion raises an exception.
        dm_.ConfirmaRetendo();
        MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
        return;
    }
    if (MostraPergunta(QStringLiteral("Tem certeza de que deseja emitir devolução desse item ao cliente?"), {"Sim", "Não"}) !=
        "Sim")
        return;
    const double restante = rQuantidade - e.devolvido;
    // Preset to all that remains; the prompt replaces it with the quantity the user enters.
    double quantidade = restante;
    if (!SelecionaValorNumerico(QStringLiteral("Devolução"), QStringLiteral("Informe a quantidade a devolver:"), quantidade))
        return;
    // The preset does not limit what is typed, so the range is checked here: with 6 remaining, 6
    // is accepted while 7, 0 and negative values are refused.
    if (quantidade > restante || quantidade <= 0)
        recusa(QStringLiteral("Não é possível devolver essa quantidade!"));
    QString operacao, tipo, naoUsado;
    if (!SelecionaPesquisaGeral(tpOperacao, operacao, tipo, naoUsado, "cod_op", "tipo_op"))
        return;
    // The document is written as an exit ("S"), so an entry operation chosen in the search cannot
    // be used for it.
    if (documento::TipoEntrada(TextoM(Operacao(operacao, "TIPO_OP"), "TIPO_OP")))
        recusa(QStringLiteral("Não é possível devolver com esse tipo de operação!"));
    // The return leaves from the branch of the original sale, which may differ from the branch of
    // the entry item.
    const QString filial = e.filialReferencia;
    const QString serie = QStringLiteral("F");
    QString local;
    if (P("LOCALESTOQUE") == "S")
        local = TextoM(Ler("select first 1 CODIGO from ACEC1401 where LEFILIAL = :F order by CODIGO", {filial}), "CODIGO");
    const QString verifica = P("OFVERIFICA");
    // Same priority as in DocumentoRetornaLocalEstoque: the location of the chosen operation
    // replaces the branch's first one, unless it is blank.
    if (verifica == "L" || verifica == "A") {
        const QString daOperacao = TextoM(Operacao(operacao, "LECODIGO"), "LECODIGO");
        if (!daOperacao.isEmpty())
            local = daOperacao;
    }
    const QString aviso = P("PRAVISALOCAL");
    // Stock is checked only when a location was resolved and the parameter asks for it; without a
    // location there is no single balance to compare with.
    if (!local.isEmpty() && (aviso == "S" || aviso == "B")) {
        double saldo = 0, entrada = 0, saida = 0;
        // Only the returned quantity is used; the three variables are there because the call needs
        // somewhere to put its other results.
        const double noLocal = QuantidadeLocalProduto(local, sProduto, saldo, entrada, saida);
        // Returning exactly what the location holds is allowed; only more than that is refused.
        if (quantidade > noLocal)
            recusa("Local de Estoque " + local + " não possui quantidade suficiente " +
                   db::FormatFloat("###,###,###,###,##0.00########", noLocal) + ".");
    }
    // the part returned carries its share of the entry item's value, not the whole item's
    const double total = Arredonda2Monetario(quantidade * rValorUnitario * (1 - rDesconto / 100));
    const QDate hoje = QDate::currentDate();
    const QTime agora = QTime::currentTime();
    // Declared outside the unit because the closing question and the reopening below still need
    // the number.
    QString numero;
    // Header, item and totals are written as one unit; the throws inside it leave the unit, so a
    // header without its item is not kept.
    dm_.UmaUnidade("SP_DEVOLUCAO_ITEM", [&] {
        DocumentoNovo d;
        d.data = hoje;
        d.dataSaida = hoje;
        d.serie = serie;
        d.filial = filial;
        d.entradaSaida = "S";
        d.horaSaida = agora.toString("HH:mm");
        d.cliente = e.cliente;
        d.operacao = operacao;
        d.tipoFrete = "1";
        d.observacao = QStringLiteral("Devolução de item");
        // Comes first because the item is keyed by the number this call returns.
        numero = InseriDocumentoAcem1401(d);
        if (numero.isEmpty())
            throw db::EAbort();   // its failure was shown: nothing of the return stays
        ItemDocumentoNovo i;
        i.filial = filial;
        i.documento = numero;
        // The document is new and gets this one item, so the sequence needs no lookup.
        i.sequencia = 1;
        i.quantidade = quantidade;
        i.cliente = e.cliente;
        i.data = hoje;
        i.serie = serie;
        i.operacao = operacao;
        i.produto = sProduto;
        i.valorUnitario = rValorUnitario;
        i.precoVenda = rValorUnitario;
        i.precoCusto = rCusto;
        i.unidade = sUnidade;
        i.ipi = rAliqIPI;
        i.icms = rAliqICMS;
        // Covers just the quantity sent back: 2 units at 50.00 with a 10% discount give 2 x 50.00
        // x 0.90 = 90.00, however many the entry item had.
        i.total = total;
        i.hora = agora;
        i.desconto = rDesconto;
        i.local = local;
        i.documentoReferente = NumeroDocumento(sDocumento);
        i.serieReferente = sSerie;
        // The link back to the entry item, marked 'M'. LerItemEntrada sums by these columns and
        // the cancellation searches by them, so an exit item written without them would not count
        // as a return.
        i.colunasExtras = ",CRCREDITODOCUMENTO,CRCREDITOCLIENTE,CRCREDITOSEQUENCIA,CRCREDITOLOCAL,CRCREDITOOPERACAO,"
                          "CRCREDITOSERIE,CRCREDITOID";
        // Same order as the columns above. The sequence goes in as a bare number and the other key
        // parts through StrToSQL.
        i.valoresExtras = "," + StrToSQL(NumeroDocumento(sDocumento)) + "," + StrToSQL(sFornecedor) + "," +
                          QString::number(iSequencia) + "," + StrToSQL(sFilial) + "," + StrToSQL(sOperacao.trimmed()) +
                          "," + StrToSQL(sSerie) + ",'M'";
        if (!InseriItemAcem14it(i))
            throw db::EAbort();
        // The new document is loaded before its items are summed and the header saved, so the
        // steps after it work on this document and not on the one quMov held before.
        CarregarDocumento(numero, e.cliente, serie, operacao, filial);
        SomaMovItem(numero, serie, e.cliente, operacao, filial, true);
        SalvaMovimentoSemEnventos();
        bAtualizarEstoque = false;
        quMov.Close();
    });
    if (MostraPergunta("Operação efetuada com sucesso!\rDevolução gerada: " + numero + "\r" + " Série: " + "F" + "\r" +
                           "Deseja abrir documento?",
                       {"Sim", "Não"}) != "Sim")
        return;
    // The window the command came from is closed so that the document can be shown, but never the
    // main window. Without an application object there is no active window and the step is
    // skipped.
    if (QWidget* w = qApp ? QApplication::activeWindow() : nullptr; w && w != JanelaPrincipal())
        w->close();
    ExecutarItemPrincipal("miPrincFaturamentoSaida");
    // Loaded again because quMov was closed at the end of the unit, and after the menu item has
    // run so that the new return is the current document.
    CarregarDocumento(numero, e.cliente, serie, operacao, filial);
}
