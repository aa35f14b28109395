/*
 * Assigns lot and serial numbers in AUGC50NS to order lines, service orders and contracts, and
 * looks up where returned numbers were bought. For an order line, InformaNumeroSerieNF keeps a
 * window of the recorded numbers open while PassoLote or PassoSerie adds entries until the total
 * matches. The settlement and available-lot routines fill a memory table, let the user type
 * quantities in a modal grid, and repeat until the sum matches or the user cancels. The
 * double-click handlers work on the row under the cursor. Shared queries of dmGlobal carry the
 * data, so they are closed before being given new text.
 */
#include "search/uPesquisaNumeroSerie.h"
#include "core/uChaves.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uEntradasPacotes.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "prompts/uAutorizacao.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaInterno.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QPointer>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cmath>
#include <exception>
#include <memory>
#include <QStringLiteral>

namespace {

// Up to four decimals, with unneeded zeros left out. IguaisQuatroCasas compares texts made with
// this format, so changing it also changes when an order line counts as complete.
const QString cFormatoQtde = "###,###,###,###,##0.####";

QString ParamNS(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

QString QtdeNS(double v) { return db::FormatFloat(cFormatoQtde, v); }

// Equal as the user reads them: to four decimals.
bool IguaisQuatroCasas(double a, double b) { return QtdeNS(a) == QtdeNS(b); }

QString PalavraLoteNS()
{
    // A registered service decides the word; the parameter is asked only without one. Both L and V
    // read as Lote here, while InformaNumeroSerieNF sums quantities for L alone.
    if (ServicosPesquisa().RetornaDescricaoLoteOuNs)
        return ServicosPesquisa().RetornaDescricaoLoteOuNs();
    const QString modo = ParamNS("UGNSPORUNIDADE");
    return modo == "L" || modo == "V" ? QStringLiteral("Lote") : QStringLiteral("Número de Série");
}

QString DescricaoProdutoNS(const QString& produto)
{
    return dmGlobal->CarregaDado("descricao", "acec1101", "where codigo = " + StrToSQL(produto));
}

QString LegendaNS(const QString& produto, double quantidade)
{
    return "Qtde: " + QtdeNS(quantidade) + " Item: " + produto + " - " + DescricaoProdutoNS(produto);
}

// In serial mode a row stands for one unit, in lot mode for its NSQUANTIDADE: two rows of 2.5 and
// 4 give 2 or 6.5. A closed dataset counts as 0. The lot sum leaves the cursor at the end.
double TotalNS(db::DataSet& ds, bool porLote)
{
    if (!ds.Active())
        return 0;
    if (!porLote)
        return ds.RecordCount();
    double soma = 0;
    for (ds.First(); !ds.Eof(); ds.Next())
        soma += ds.FieldByName("NSQUANTIDADE").AsFloat();
    return soma;
}

void ReabreNS(db::Query& q)
{
    q.Close();
    q.Open();
}

QString DataOuNuloNS(const QString& texto)
{
    // Only the first ten characters are read, so a time after the date is ignored. Text that is
    // not a date, empty text included, becomes Null in the statement.
    const QDate d = QDate::fromString(texto.trimmed().left(10), "dd/MM/yyyy");
    return d.isValid() ? DateToSQL(d) : QStringLiteral(" Null ");
}

// The lines of an order line that are free again once detached: '' and null both count as no order.
QString CondicaoLinha(const QString& pedido, const QString& produto, int sequencia)
{
    // The text closes a bracket that the caller must have opened, as in "(veCodigo = ". A null
    // VEITSEQUENCIA is accepted because PassoSerie sets the order on a number without writing the
    // line's sequence.
    return StrToSQL(pedido) + ") and prCodigo = " + StrToSQL(produto) + " and (VEITSEQUENCIA = " + QString::number(sequencia) +
           " or VEITSEQUENCIA is null)";
}

// One pass of the lot mode; false when nothing was recorded.
void PassoLote(const QString& produto, const QString& pedido, int sequencia, double quantidade, double registrado,
               const QString& palavra, db::Query& laco)
{
    sPesqEdit1Default = DescricaoProdutoNS(produto);
    sPesqEdit2Default = produto;
    sPesqInfoDefault = "Quantidade Necessária:" + QtdeNS(quantidade - registrado);
    // The chosen row comes back as one text joined by ^, in the order listed here, and the
    // PegaValorColuna calls below rely on that order. Giving up raises EAbort, which ends the
    // whole run, not just this pass.
    if (!SelecionaPesquisaGeral(tpNumeroSerieProduto,
                                {"NSPOSICIONAMENTO", "NSNUMERO", "NSVENCIMENTO", "NSFABRICACAO", "NSNUMEROCOMPLEMENTAR"}, "^",
                                sAuxiliarGeral2))
        throw db::EAbort();
    const QString posicao = PegaValorColuna(sAuxiliarGeral2, "^", 1);
    const QString lote = PegaValorColuna(sAuxiliarGeral2, "^", 2);
    const QString vencimento = PegaValorColuna(sAuxiliarGeral2, "^", 3);
    const QString fabricacao = PegaValorColuna(sAuxiliarGeral2, "^", 4);
    const QString complementar = PegaValorColuna(sAuxiliarGeral2, "^", 5);
    // A starting 1 is offered where UGNSESPECIFICO is L. Cancelling the prompt sets 0, so nothing
    // is recorded and the loop in InformaNumeroSerieNF asks again.
    double informada = ParamNS("UGNSESPECIFICO") == "L" ? 1 : 0;
    if (!SelecionaValorNumerico(palavra, "Informe a quantidade do Lote", informada))
        informada = 0;
    const double disponivel = pacotes::RetornaLoteEmEstoque(produto, lote, " ");
    // what remains of the line, not its whole quantity, and both at four decimals
    const double restante = quantidade - registrado;
    // The second test lets rounding residue pass: with 10 needed and 9.9 recorded, the rest is
    // 0.0999999..., so a typed 0.1 is greater as a double yet equal at four decimals. With 7.5
    // recorded, 3 exceeds the rest of 2.5 and is refused.
    const bool acimaDisponivel = informada > disponivel && !IguaisQuatroCasas(informada, disponivel);
    const bool acimaRestante = informada > restante && !IguaisQuatroCasas(informada, restante);
    if (acimaDisponivel || acimaRestante) {
        if (MostraPergunta("Quantidade do Lote disponível é insuficiente ou é maior que a quantidade requisitada!\rInformada: " +
                               QtdeNS(informada) + "\r" + "Requisitada: " + QtdeNS(quantidade) + "\r" + "Disponível: " +
                               QtdeNS(disponivel),
                           {"OK", "Abortar"}) == "Abortar")
            throw db::EAbort();
        return;
    }
    if (informada <= 0 || lote.trimmed().isEmpty())
        return;
    // Records the lot as a new row tied to the order line, with its code drawn from the generator.
    // It is committed at once, so lots already entered remain if the user aborts later.
    dmGlobal->ExecutaSQLComita(
        " INSERT INTO AUGC50NS (NSNUMERO, NSCODIGO, VECODIGO,  PRCODIGO, NSQUANTIDADE, NSVENCIMENTO,  VEITSEQUENCIA, NSPosicionamento,NSFABRICACAO, NSNUMEROCOMPLEMENTAR)  VALUES (" +
        StrToSQL(lote) + ", Gen_ID(GEN_NSCODIGO, 1) , " + StrToSQL(pedido) + " , " + StrToSQL(produto) + " , " +
        ValueToSQL(informada) + ", " + DataOuNuloNS(vencimento) + " , " + QString::number(sequencia) + "," + StrToSQL(posicao) +
        " , " + DataOuNuloNS(fabricacao) + " , " + StrToSQL(complementar) + " )");
    ReabreNS(laco);
}

// Takes one existing serial number for the order. Unlike PassoLote it inserts nothing: the number
// must already be in the table, and the update marks that row with the order.
void PassoSerie(const QString& produto, const QString& pedido, const QString& palavra, db::Query& laco)
{
    QString numero;
    if (!Seleciona1Texto(palavra, "Informe " + palavra + ":", numero))
        throw db::EAbort();
    // a number detached by "Limpar" holds '' and must count as free again
    const QString condicao = " Where nsStatus = 'D' and (coalesce(veCodigo, '') = '') and NSNUMERO = " + StrToSQL(numero) +
                             " and prCodigo = " + StrToSQL(produto);
    // The update below uses this same condition, so what is counted is what gets marked. A count
    // of zero covers an unknown number, another product's number and one already on an order.
    if (dmGlobal->CarregaNumero("count(*)", "Augc50ns", condicao) == 0) {
        dmGlobal->MostraAviso(palavra + " não disponível no sistema!");
        return;
    }
    dmGlobal->UpdateCampo("AUGC50NS", "VECODIGO", StrToSQL(pedido), condicao);
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
    ReabreNS(laco);
}

// The window of one InformaNumeroSerieNF run: destroyed, with the hook back, however the run ends.
struct JanelaNF {
    QPointer<TfmPesquisa> janela;   // the window releases itself when the user closes it
    std::unique_ptr<ui::HookModeScope> gancho;
    TfmPesquisa* anterior = fmPesquisa;
    ~JanelaNF()
    {
        // The hook is released while the window still exists, and the global pointer is put back
        // last so that it does not keep pointing at a destroyed window. If the window is already
        // gone, data() is null and the delete does nothing.
        gancho.reset();
        delete janela.data();
        fmPesquisa = anterior;
    }
};

// Rows of the memory table as the user left them: an edit its check refused is dropped.
void DescartaEdicaoRecusada(db::MemTable& m)
{
    // Called after the window closes and before the quantities are added up, so a row left in edit
    // does not enter the sum. Rows already posted are not touched.
    if (m.State() == db::DataSetState::dsEdit || m.State() == db::DataSetState::dsInsert)
        m.Cancel();
}

} // namespace

TContextoNumeroSerie& ContextoNumeroSerie()
{
    // Created on first use and shared from then on. It is returned by reference, so what a caller
    // sets in it is what dbgdPesquisaDblClickSelecaoNSOrdemServico later writes.
    static TContextoNumeroSerie contexto;
    return contexto;
}

// ---------------------------------------------------------------- order lines

void InformaNumeroSerieNF(const QString& produto, const QString& pedido, int sequencia, double quantidade)
{
    // One round checks the product, opens the window and collects numbers until the total fits. A
    // round that ends with a different total starts over with a fresh window, or raises EAbort so
    // that the caller does not go on with an incomplete line.
    for (;;) {
        TraceScope t("[InformaNumeroSerieNF]");
        // The negated form also catches a value that is not a number, along with zero and
        // negatives.
        if (!(quantidade > 0)) {
            t("Saiu do procedimento pois a quantidade está zerada");
            return;
        }
        if (dmGlobal->CarregaDado("PRGERANS", "ACEC1101", "Where codigo = " + StrToSQL(produto)) != "O") {
            t("Saiu do procedimento pois não é obrigatorio o uso do lote no produto");
            return;
        }
        const QString palavra = PalavraLoteNS();
        const bool porLote = ParamNS("UGNSPORUNIDADE") == "L";
        db::Query& laco = dmGlobal->quLaco;
        double final = 0;
        {
            JanelaNF j;
            j.janela = new TfmPesquisa();
            TfmPesquisa& f = *j.janela;
            laco.Close();
            laco.SetSQLText(" Select NSCODIGO, NSNUMERO, NSQUANTIDADE, NSVENCIMENTO, NSFABRICACAO from AUGC50NS  WHERE VECODIGO = " +
                            StrToSQL(pedido) + " and prCodigo = " + StrToSQL(produto) + " and (VEITSEQUENCIA = " +
                            QString::number(sequencia) + " or VEITSEQUENCIA is null)" +
                            " and ((NSMOVIMENTO = 'N')or(NSMOVIMENTO = 'B')) ");
            try {
                laco.Open();
            } catch (const std::exception& e) {
                TratarExcecaoBanco("InformaNumeroSerieNF", e);
            }
            f.SetCaption(LegendaNS(produto, quantidade));
            f.SetToolWindow(false);
            f.SetDataSet(&laco);
            f.PopupPesq = true;
            f.dbgdPesquisa->AddColumn("NSNUMERO", palavra);
            if (porLote)
                f.dbgdPesquisa->AddColumn("NSQUANTIDADE", "Qtde.");
            f.tpdTipoCorrente = tpdNumeroSerieNF;
            f.SetStayOnTop(true);
            fmPesquisa = &f;
            // Shown without blocking, so that the prompts below can run while the user sees the
            // numbers recorded so far. The hook set next is released by JanelaNF.
            f.Show();
            j.gancho = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);

            double registrado = TotalNS(laco, porLote);
            // The question comes up when the line already has its full quantity. Limpar detaches
            // the numbers by writing '' to the order; in serial mode this is limited to rows with
            // status D.
            if (!(registrado < quantidade) &&
                MostraPergunta(f.Caption() + " já conferido. Deseja continuar?", {"Sim", "Limpar"}) == "Limpar") {
                dmGlobal->UpdateCampoCommit("AUGC50NS", "VECODIGO", "''",
                                            porLote ? "Where  (veCodigo = " + CondicaoLinha(pedido, produto, sequencia)
                                                    : "Where nsStatus = 'D' and (veCodigo = " +
                                                          CondicaoLinha(pedido, produto, sequencia));
                ReabreNS(laco);
            }
            // Compared at four decimals because sums of doubles can miss the exact value: 0.1
            // added three times is not equal to 0.3 but reads the same.
            while (!IguaisQuatroCasas(registrado, quantidade)) {
                if (porLote)
                    PassoLote(produto, pedido, sequencia, quantidade, registrado, palavra, laco);
                else
                    PassoSerie(produto, pedido, palavra, laco);
                registrado = TotalNS(laco, porLote);
                DefineTextoPainel(f, 0, "Quantidade: " + QString::number(quantidade) + "   Conferidos: " +
                                            QString::number(laco.Active() ? laco.RecordCount() : 0));
                f.repaint();
            }
            // Taken before the query closes, because TotalNS gives 0 for a closed dataset.
            final = TotalNS(laco, porLote);
            laco.Close();
        }
        if (IguaisQuatroCasas(final, quantidade))
            return;
        if (MostraPergunta("Quantidade de " + palavra + " informado é diferente da quantidade de produto movimentada!" + "\r" +
                               "Informada: " + QtdeNS(final) + "\r" + "Requisitada: " + QtdeNS(quantidade),
                           {"OK", "Abortar"}) == "Abortar") {
            t("***FIM");
            throw db::EAbort();
        }
    }
}

// ---------------------------------------------------------------- consignment settlement

void InformaNSLoteAcertoConsignacao(const QString& produto, const QString& pedidoConsignacao, const QString& pedidoAcerto,
                                    int sequenciaConsignacao, int sequenciaAcerto, double quantidade,
                                    const QString& condicaoExtra)
{
    if (!(quantidade > 0))
        return;
    // The memory table filled below belongs to this window, so the window must stay in existence
    // until the inserts at the end have read it.
    TfmPesquisa f;
    db::Query& laco = dmGlobal->quLaco;
    laco.Close();
    const QString colunas = " Select NSCODIGO, NSNUMERO, NSQUANTIDADE, NSVENCIMENTO,MEDOCUMENTO,MESERIE,MELOCAL from AUGC50NS ";
    // With a consignment order and a sequence of 0 or more, the lots of that line are offered;
    // otherwise those of the product. condicaoExtra is appended as it stands, so it has to bring
    // its own leading "and".
    if (!pedidoConsignacao.isEmpty() && sequenciaConsignacao >= 0)
        laco.SetSQLText(colunas + " WHERE VECODIGO = " + StrToSQL(pedidoConsignacao) + " and prCodigo = " + StrToSQL(produto) +
                        " and (VEITSEQUENCIA = " + QString::number(sequenciaConsignacao) + " or VEITSEQUENCIA is null)" +
                        condicaoExtra);
    else
        laco.SetSQLText(colunas + " WHERE prCodigo = " + StrToSQL(produto) + condicaoExtra);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Lotes Encontrados da Nota", laco.SQLText(), false, "Confirmação");
    laco.Open();
    db::MemTable& m = f.JvMdGeral;
    m.EmptyTable();
    for (laco.First(); !laco.Eof(); laco.Next()) {
        const QString lote = laco.FieldByName("NSNUMERO").AsString();
        // What settlements already took of this lot: the sum over orders that refer to the same
        // document, series and branch as the row.
        const double acertado = dmGlobal->CarregaNumero(
            " sum(nsquantidade) ", " augc50ns ns ",
            " join avec8501 ped on (ped.numero_pedido=ns.vecodigo)  where ped.veReferenciaDocumento = " +
                StrToSQL(laco.FieldByName("MEDOCUMENTO").AsString()) +
                " and ped.veReferenciaSerie = " + StrToSQL(laco.FieldByName("MESERIE").AsString()) +
                " and ped.veLocal = " + StrToSQL(laco.FieldByName("MELOCAL").AsString()) + " and ns.NSNUMERO = " +
                StrToSQL(lote) + " and ns.nsstatus is null " + " and ns.nsmovimento in ('N','C')");
        m.Append();
        m.FieldByName("Coluna1").SetAsString(lote);
        m.FieldByName("Coluna2").SetAsString(laco.FieldByName("NSQUANTIDADE").AsString());
        m.FieldByName("nColuna1").SetAsFloat(0);
        m.FieldByName("nColuna2").SetAsFloat(0);
        // The open balance: a lot of 10 with 4 already settled shows 6.
        m.FieldByName("nColuna3").SetAsFloat(laco.FieldByName("NSQUANTIDADE").AsFloat() - acertado);
        m.Post();
    }
    laco.Close();
    f.SetToolWindow(false);
    f.SetCaption(LegendaNS(produto, quantidade));
    f.SetDataSet(&m);
    f.PopupPesq = true;
    const struct {
        const char* campo;
        const char* titulo;
        bool somenteLeitura;
    } colunasGrade[] = {{"Coluna1", "Lote", true}, {"Coluna2", "Qtde. Pedido", true}, {"nColuna3", "Saldo", true},
                        {"nColuna1", "Qtde. Utilizada", false}};
    for (const auto& c : colunasGrade)
        f.dbgdPesquisa->AddColumn(c.campo, QString::fromUtf8(c.titulo), 70).ReadOnly = c.somenteLeitura;
    f.tpdTipoCorrente = tpdNSLoteAcertoConsignacao;
    f.SetStayOnTop(true);
    // The table keeps the quantities between rounds, so the user corrects them instead of starting
    // over.
    for (;;) {
        f.ShowModal();
        DescartaEdicaoRecusada(m);
        double soma = 0;
        for (m.First(); !m.Eof(); m.Next())
            soma += m.FieldByName("nColuna1").AsFloat();
        if (soma == quantidade)
            break;
        // the user may give up: the caller takes the abort as cancelling its line
        if (MostraPergunta("Quantidade informada diferente da quantidade requisitada.\rQuantidade requisitada:" +
                               db::FormatFloat("#,##0.00", quantidade) + "\r" + "Quantidade informada:" +
                               db::FormatFloat("#,##0.00", soma),
                           {"OK", "Cancelar"}) == "Cancelar")
            throw db::EAbort();
    }
    // Reached only with a matching total, so a cancelled line writes nothing. Lots with a quantity
    // above 0 are inserted, tied to the settlement order and its sequence.
    for (m.First(); !m.Eof(); m.Next())
        if (m.FieldByName("nColuna1").AsFloat() > 0)
            dmGlobal->ExecutaSQL("INSERT INTO AUGC50NS (NSNUMERO, NSCODIGO, VECODIGO, PRCODIGO, NSQUANTIDADE, VEITSEQUENCIA, NSMOVIMENTO) VALUES (" +
                                 StrToSQL(m.FieldByName("Coluna1").AsString()) + ", Gen_ID(GEN_NSCODIGO, 1) , " +
                                 StrToSQL(pedidoAcerto) + " , " + StrToSQL(produto) + " , " +
                                 ValueToSQL(m.FieldByName("nColuna1").AsFloat()) + ", " + QString::number(sequenciaAcerto) +
                                 ",'N' )");
}

// ---------------------------------------------------------------- available lots

QString RetornaNumeroSerieDisponivel(const QString& produto, double quantidade)
{
    TraceScope t("[RetornaNumeroSerieDisponivel]");
    QString resultado;
    if (!(quantidade > 0)) {
        t("Quantidade=0");
        return resultado;
    }
    TfmPesquisa f;
    db::Query& q = dmGlobal->quLacoAux;
    q.Close();
    // Availability is computed per lot and dates from rows with status D: movement E adds, S and B
    // subtract, so 10 in and 3 out leave 7. Sorting by expiry date puts lots that expire sooner
    // ahead of later ones.
    q.SetSQLText(" select num.nsnumero, num.prcodigo, num.nsvencimento, coalesce(num.nssequencia, 0) as nssequencia, "
                 "num.NSFABRICACAO, \rSum(  case when (num.nsstatus = 'D' and num.nsMovimento = 'E') then (num.nsQuantidade) "
                 "else (0) end) - Sum(  case when (num.nsstatus = 'D' and num.nsMovimento in('S', 'B')) then "
                 "(num.nsQuantidade) else (0) end) as QtdeDisponivel \r from augc50ns num \r where num.nsmovimento <> 'N' and "
                 "prcodigo = " +
                 StrToSQL(produto) + "\r" + " Group by 1,2,3,4,5 " + "\r" + " Order by num.nsvencimento ");
    t(q.SQLText());
    q.Open();
    db::MemTable& m = f.JvMdGeral;
    m.EmptyTable();
    for (q.First(); !q.Eof(); q.Next()) {
        // A lot used up, or with more going out than came in, is not offered.
        if (!(q.FieldByName("QtdeDisponivel").AsFloat() > 0))
            continue;
        t("Adicionado item no memorydata");
        m.Append();
        m.FieldByName("Coluna1").SetAsString(q.FieldByName("nsnumero").AsString());
        m.FieldByName("dColuna1").SetValue(q.FieldByName("nsvencimento").Value());
        m.FieldByName("dColuna2").SetValue(q.FieldByName("NSFABRICACAO").Value());
        m.FieldByName("nColuna1").SetAsFloat(q.FieldByName("QtdeDisponivel").AsFloat());
        m.FieldByName("nColuna2").SetAsFloat(0);
        m.Post();
    }
    q.Close();
    f.SetToolWindow(false);
    f.SetCaption(LegendaNS(produto, quantidade));
    f.resize(474, f.height());
    f.SetDataSet(&m);
    f.PopupPesq = true;
    const struct {
        const char* campo;
        const char* titulo;
        bool somenteLeitura;
    } colunasGrade[] = {{"Coluna1", "Lote", true}, {"dColuna1", "Data Venc.", true}, {"dColuna2", "Data Fabric.", true},
                        {"nColuna1", "Qnt. Disp.", true}, {"nColuna2", "Utilizar", false}};
    for (const auto& c : colunasGrade)
        f.dbgdPesquisa->AddColumn(c.campo, QString::fromUtf8(c.titulo), 70).ReadOnly = c.somenteLeitura;
    f.tpdTipoCorrente = tpdSelecionaLote;
    f.SetStayOnTop(true);
    double escolhido = -1;
    while (escolhido != quantidade) {
        f.ShowModal();
        DescartaEdicaoRecusada(m);
        escolhido = 0;
        for (m.First(); !m.Eof(); m.Next())
            escolhido += m.FieldByName("nColuna2").AsFloat();
        if (escolhido != quantidade &&
            MostraPergunta("Quantidade informada diferente da quantidade requisitada.\rQuantidade requisitada:" +
                               db::FormatFloat("#,##0.00", quantidade) + "\r" + "Quantidade informada:" +
                               db::FormatFloat("#,##0.00", escolhido),
                           {"Escolher Novamente", "Cancelar"}) == "Cancelar") {
            // Emptying the table makes the result an empty text, which is what the caller receives
            // for a cancelled choice.
            m.EmptyTable();
            break;
        }
    }
    const auto data = [](const db::Field& campo) {
        const QDateTime d = campo.AsDateTime();
        // A missing date is written as 30/12/1899, the zero date of Delphi date values, so the
        // entry keeps its four parts.
        return (d.isValid() ? d.date() : QDate(1899, 12, 30)).toString("dd/MM/yyyy");
    };
    QStringList entradas;
    // An entry has the form lot#quantity#expiry#manufacture, and entries are joined by a
    // semicolon. Lot A7 with 3 taken and no dates gives A7#3.00#30/12/1899#30/12/1899 where the
    // decimal mark is a point.
    for (m.First(); !m.Eof(); m.Next())
        if (m.FieldByName("nColuna2").AsFloat() > 0)
            entradas << m.FieldByName("Coluna1").AsString() + "#" + db::FormatFloat("0.00#,##", m.FieldByName("nColuna2").AsFloat()) +
                            "#" + data(m.FieldByName("dColuna1")) + "#" + data(m.FieldByName("dColuna2"));
    resultado = entradas.join(";");
    t("Resultado:" + resultado);
    return resultado;
}

// ---------------------------------------------------------------- a lot list

void LoteComposicaoGenericaPV(db::MemTable& tabela)
{
    TraceScope t("[LoteComposicaoGenericaPV]");
    try {
        auto* f = new TfmPesquisa();   // releases itself when closed
        f->resize(300, f->height());
        f->tpdTipoCorrente = tpdLoteCompGenerica;
        f->SetCaption(R"(Nº Lote\Série)");
        f->SetDataSet(&tabela);
        f->dbgdPesquisa->AddColumn("NSNUMERO", "Número", 140);
        f->dbgdPesquisa->AddColumn("NSQUANTIDADE", "Quantidade", 100);
        SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, true, "dbgdPesquisa_tpdLoteCompGenerica");
        f->ShowModal();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("LoteComposicaoGenericaPV", e);
        // An operation the user aborted is not reported as a failure.
        if (!OperacaoAbortada(e))
            MostraAviso("Falha ao carregar lotes\r" + TraduzirExcecao(e));
    }
}

// ---------------------------------------------------------------- the serial-number window's lists

void TrocaListaNumeroSerie(TfmPesquisa& f, const QStringList& linhas, const QString& textoPainel,
                           void (TfmPesquisa::*duploClique)(), const QString& tituloColuna, const QString& campoColuna)
{
    // Appending SQL lines needs a db::Query; with another kind of dataset, or none, the window is
    // left unchanged.
    auto* q = dynamic_cast<db::Query*>(f.DataSet());
    if (!q)
        return;
    q->Close();
    TdmGlobal::LimpaFiltro(*q);
    // Since the new lines go to the end of the text, an order clause left in place would end up
    // before them; it is removed first, with the query closed.
    TdmGlobal::LimpaOrderBy(*q, false);
    q->SQL << linhas;
    q->Open();
    DefineTextoPainel(f, 0, textoPainel);
    DefineTextoPainel(f, 1, QString());
    f.dbgdPesquisa->ReadOnly = true;
    f.dbgdPesquisa->SetMultiSelect(false);
    f.dbgdPesquisa->SetRowSelect(true);
    f.dbgdPesquisa->ConfirmDelete = true;
    f.UsarDuploClique(duploClique);
    f.dbgdPesquisa->AddColumn(campoColuna, tituloColuna);
}

// Works as a switch: a number that carries an order is taken off it, a free one is put on the
// current sales order. Without an open sales order or a number in the row nothing happens.
void TfmPesquisa::dbgdPesquisaDblClickSelecaoNS()
{
    db::DataSet* ds = DataSet();
    db::DataSet* venda = PedidoVendaCabecalho();
    const QString pedido = venda && venda->Active() ? venda->FieldByName("NUMERO_PEDIDO").AsString().trimmed() : QString();
    if (!ds || pedido.isEmpty() || ds->FieldByName("NSNUMERO").AsString().isEmpty())
        return;
    const QString numero = ds->FieldByName("NSNUMERO").AsString();
    if (!ds->FieldByName("VECODIGO").AsString().trimmed().isEmpty()) {
        EditaSeNavegando(*ds);
        ds->FieldByName("VECODIGO").SetAsString(QString());
        dmGlobal->MostraAviso("Número de Série " + numero + " retirado do pedido de venda.");
        return;
    }
    // The service gets field names and values paired by position. After the commit the same order
    // is set in the row, so the grid agrees with the table.
    if (ServicosPesquisa().AtualizarNumeroSerieTabela)
        ServicosPesquisa().AtualizarNumeroSerieTabela(ds->FieldByName("NSCODIGO").AsInteger(), numero, {"VECODIGO", "PRCODIGO"},
                                                      {pedido, ds->FieldByName("PRCODIGO").AsString()});
    else
        Log("[TfmPesquisa.dbgdPesquisaDblClickSelecaoNS]", "AtualizarNumeroSerieTabela ausente: só a gravação da linha");
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
    EditaSeNavegando(*ds);
    ds->FieldByName("VECODIGO").SetAsString(pedido);
    dmGlobal->MostraAviso("Número de Série " + numero + " inserido no pedido de venda.");
}

void TfmPesquisa::dbgdPesquisaDblClickSelecaoNSOrdemServico()
{
    db::DataSet* ds = DataSet();
    if (!ds || OrdemServicoNS <= 0 || ds->FieldByName("NSNUMERO").AsString().isEmpty())
        return;
    const QString numero = ds->FieldByName("NSNUMERO").AsString();
    const TContextoNumeroSerie& c = ContextoNumeroSerie();
    dmGlobal->quExec.Close();
    // Copies the number's D row into a new row with status R for the service order: product,
    // quantity and dates come from the row found, customer, document, branch and series from the
    // context. The source row is not changed.
    dmGlobal->quExec.SetSQLText(
        "Insert into AUGC50NS (CLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, NSCODIGO, NSNUMERO, NSSTATUS, OFCODIGO, NSMOVIMENTO "
        ",PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, AOCODIGO, ACCODIGO, ACITCODIGO, NSFABRICACAO) Select " +
        StrToSQL(c.cliente) + "," + StrToSQL(c.documento) + "," + StrToSQL(c.local) + "," + StrToSQL(c.serie) +
        ", Gen_ID(GEN_NSCODIGO, 1), NSNUMERO, 'R', " + StrToSQL("") + "," + StrToSQL("N") +
        ", PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, " + QString::number(OrdemServicoNS) + "," + ValueToSQL(ContratoNS) +
        "," + ValueToSQL(ItemNS) + ", NSFABRICACAO From  AUGC50NS " + " Where prcodigo =" +
        StrToSQL(ds->FieldByName("PRCODIGO").AsString()) + " and nsnumero =" + StrToSQL(numero) + " and NSSTATUS = 'D'");
    dmGlobal->quExec.ExecSQL();
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
    dmGlobal->MostraAviso("Número de Série " + numero + " inserido na Ordem de Serviço.");
}

void TfmPesquisa::dbgdPesquisaDblClickSelecaoNSContrato()
{
    db::DataSet* ds = DataSet();
    if (!ds || ContratoNS <= 0 || ds->FieldByName("NSNUMERO").AsString().isEmpty())
        return;
    const QString numero = ds->FieldByName("NSNUMERO").AsString();
    const QString produto = ds->FieldByName("PRCODIGO").AsString();
    // Customer and branch are read from the contract itself, not from ContextoNumeroSerie as for
    // service orders.
    const QString condicao = "WHERE ACCODIGO=" + QString::number(ContratoNS);
    const QString cliente = dmGlobal->CarregaDado("ACCONTRATANTE", "AATC05AC", condicao);
    const QString local = dmGlobal->CarregaDado("ACLOCAL", "AATC05AC", condicao);
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
    dmGlobal->quExec.Close();
    // The copy must be made before the source is marked, because the select looks for status D.
    // "first 1" limits it to one new row even if several rows match.
    dmGlobal->quExec.SetSQLText(
        "Insert into AUGC50NS (CLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, NSCODIGO, NSNUMERO, NSSTATUS, OFCODIGO, NSMOVIMENTO "
        ",PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, ACCODIGO, ACITCODIGO, NSFABRICACAO) Select first 1 " +
        StrToSQL(cliente) + "," + StrToSQL("") + "," + StrToSQL(local) + "," + StrToSQL("") +
        ", Gen_ID(GEN_NSCODIGO, 1), NSNUMERO, 'I', " + StrToSQL("") + "," + StrToSQL("S") +
        ", PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, " + QString::number(ContratoNS) + "," + QString::number(ItemNS) +
        ", NSFABRICACAO From  AUGC50NS " + " Where prcodigo =" + StrToSQL(produto) + " and nsnumero =" + StrToSQL(numero) +
        " and NSSTATUS = 'D'");
    dmGlobal->quExec.ExecSQL();
    dmGlobal->UpdateCampoCommit("AUGC50NS", "NSSTATUS", "'I'",
                                " Where prcodigo =" + StrToSQL(produto) + " and nsnumero =" + StrToSQL(numero) +
                                    " and NSSTATUS = 'D'");
    dmGlobal->MostraAviso("Número de Série " + numero + " inserido no Contrado.");
}

// ---------------------------------------------------------------- purchase data of returned numbers

void MostrarNSDocumentoCompraDevolucao(const QString& produto, const QString& devolucao, const QString& local, bool novaJanela)
{
    Log("[MostrarNSDocumentoCompraDevolucao]", "***INICIO");
    bool inteiro = false;
    const int numero = devolucao.trimmed().toInt(&inteiro);
    if (!inteiro) {
        Log("[MostrarNSDocumentoCompraDevolucao]", "***FIM");
        MostraAviso("Não é possível realizar a pesquisa, pois número da devolução não foi informado", true);
    }
    try {
        std::unique_ptr<TfmPesquisa> propria;
        TfmPesquisa* f = fmPesquisa;
        // The routine makes and owns a window when a new one is asked for or none is current;
        // otherwise it takes over the current one, whose dataset is closed and columns cleared
        // first.
        if (novaJanela || !f) {
            propria = std::make_unique<TfmPesquisa>();
            f = propria.get();
        } else {
            if (f->DataSet())
                f->DataSet()->Close();
            f->dbgdPesquisa->ClearColumns();
        }
        db::Query& q = dmGlobal->quAux;
        q.Close();
        // Both subqueries look for the number's row with the lowest NSCODIGO whose operation has
        // type '5', one for its document and one for its supplier. A number with no such row is
        // still listed, with both fields empty.
        q.SetSQLText(
            "select ns.NSNUMERO,\r"
            " (select first 1 c.MEDOCUMENTO from AUGC50NS c join AFVC0901 op on (op.COD_OP = " + chaves::SQLOperacao("c.OFCODIGO") + ") where c.NSNUMERO = "
            "ns.NSNUMERO and c.PRCODIGO = ns.PRCODIGO and op.TIPO_OP = '5' order by c.NSCODIGO) as DOCUMENTOCOMPRA,\r"
            " (select first 1 fo.FNOME from AUGC50NS c join AFVC0901 op on (op.COD_OP = " + chaves::SQLOperacao("c.OFCODIGO") + ") join AUGC0501 fo on "
            "(fo.FCOD = c.CLCODIGO) where c.NSNUMERO = ns.NSNUMERO and c.PRCODIGO = ns.PRCODIGO and op.TIPO_OP = '5' order by "
            "c.NSCODIGO) as FORNECEDORCOMPRA\r"
            "from AUGC50NS ns\r"
            "where ns.deCodigo = " +
            QString::number(numero) + "\r" + " AND ns.meLocal = " + StrToSQL(local) + " AND ns.PRCODIGO = " + StrToSQL(produto));
        q.Open();
        f->SetDataSet(&q);
        f->PopupPesq = true;
        f->dbgdPesquisa->ReadOnly = true;
        f->dbgdPesquisa->SetRowSelect(true);
        f->SetCaption("Dados de Compra por NS do Produto Código: " + produto);
        f->dbgdPesquisa->AddColumn("NSNUMERO", "Nº Série", 150);
        f->dbgdPesquisa->AddColumn("DOCUMENTOCOMPRA", "Documento ", 60);
        f->dbgdPesquisa->AddColumn("FORNECEDORCOMPRA", "Fornecedor ", 250);
        DefineTextoPainel(*f, 0, QString());
        // Only a window made here is run; a reused one is already in use, and quAux stays open
        // because its grid shows the rows.
        if (propria) {
            // The unique_ptr owns this window, so closing must hide it; a window that released
            // itself on closing would be deleted twice.
            propria->DefaultCloseAction = ui::CloseAction::caHide;
            propria->ShowModal();
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("MostrarNSDocumentoCompraDevolucao", e);
        MostraAviso("Falha ao mostrar Documentos de Compra de Devolução");
    }
    Log("[MostrarNSDocumentoCompraDevolucao]", "***FIM");
}
