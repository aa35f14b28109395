// The order search's popup commands (prints, exports, stock update, selection filter, serial numbers, merge)
// and the import of a result item into the open order, with the undelivered-items use of the window.
#include "sales/uPesquisaVendas.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "sales/uEntradasVendas.h"
#include "sales/uVendas.h"
#include "sales/uVendasEstoque.h"
#include "admin/uPermissaoMenu.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "reports/uRelatorio.h"
#include "prompts/uAutorizacao.h"
#include "shared/uXls.h"
#include "ui_uPesquisaVendas.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QStringList>
#include <QDateTime>
#include <QVariant>
#include <QVariantList>
#include <exception>

namespace {

// Acts on the rows of two result grids: orders in dbgdConsulta over quConsulta, and items in
// dbgdItens over quAux. The stock update and the merge run bbOkClick again afterwards so that the
// grid shows the new state, while the item import writes into the open order of dmVendas and
// leaves the result as it is. SelecionaVendaItemNaoEntregue prepares that import: it sets
// bItemNaoEntregue and a bound condition before the window is shown. The import then reads the
// flag to ask for a quantity and to charge it to the source line.
TdmGlobal& Dm() { return *dmGlobal; }

// The columns an imported item never takes from its source.
const QSet<QString> colunasNaoCopiadas{"NUMERO_PEDIDO", "UGINSERIDO", "COD", "VEITENTREGA"};

// The pending item is posted before the order header and the confirmation comes last, so that it
// covers both posts. A dataset that is not in edit is skipped, and the item query may even be
// closed.
void SalvaPedidoCorrente()
{
    TdmVendas& v = *dmVendas();
    if (v.quVendaItem.Active() && vendas::EmEdicao(v.quVendaItem))
        v.quVendaItem.Post();
    if (vendas::EmEdicao(v.quVenda))
        v.quVenda.Post();
    Dm().ConfirmaRetendo();
}

} // namespace


// ---------------------------------------------------------------- prints and exports
void TfmPesquisaVendas::Imprime(bool visualizar)
{
    BloquearPermissaoUsuarioComum();
    const QString texto = ui_->edTexto->text().trimmed();
    // A text made only of slashes, as an unfilled date leaves it, counts as empty: "/  /" without
    // its slashes trims to "" and gives no subtitle, while "12/05" becomes "1205" and does.
    if (!texto.isEmpty() && QString(texto).remove('/').trimmed().size() > 0)
        for (QRadioButton* r : ui_->rgCampo->findChildren<QRadioButton*>())
            if (r->isChecked())
                sGridToRelSubTitulo = r->text() + ": " + texto;
    if (visualizar && ItensVisiveis())
        GridtoRelatorioComTotal(*ui_->dbgdItens, true, "sum(quAux.TOTAL_UNIT)", "sum(quAux.VEITENTREGASALDOVALOR)",
                                150, 180, 30, 30);
    else
        GridtoRelatorio(visualizar && ItensVisiveis() ? *ui_->dbgdItens : *ui_->dbgdConsulta, visualizar);
}

void TfmPesquisaVendas::miVisualizarClick() { Imprime(true); }
void TfmPesquisaVendas::miImprimirClick() { Imprime(false); }

void TfmPesquisaVendas::Exporta(bool excel)
{
    BloquearPermissaoUsuarioComum();
    TdmGlobal::DialogoSalvar& d = Dm().s_SalvarArquivo;
    // The dialog belongs to the data module and is shared, so its filter is put back right after
    // Execute, before the early return for a cancelled choice.
    const QString anterior = d.Filter;
    d.Filter = excel ? "Excel (*.xlsx)|*.xlsx" : "Texto (*.txt)|*.txt";
    const bool escolheu = d.Execute();
    d.Filter = anterior;
    if (!escolheu || d.FileName.trimmed().isEmpty())
        return;
    QString arquivo = d.FileName;
    const QString extensao = excel ? ".xlsx" : ".txt";
    // The test ignores case: "lista" becomes "lista.xlsx", "LISTA.XLSX" stays as typed, and
    // "lista.v2" becomes "lista.v2.xlsx".
    if (!arquivo.endsWith(extensao, Qt::CaseInsensitive))
        arquivo += extensao;
    if (excel)
        GridToExcelFile(ItensVisiveis() ? ui_->dbgdItens : ui_->dbgdConsulta, arquivo);
    else if (quConsulta.Active())
        Dm().GeraTexto(quConsulta, arquivo, 2, 8, true);
}

void TfmPesquisaVendas::miExportarTextoClick() { Exporta(false); }
void TfmPesquisaVendas::miExportarExcelClick() { Exporta(true); }

// ---------------------------------------------------------------- order commands
void TfmPesquisaVendas::miAtualizarEstoqueClick()
{
    // The number is taken before the update because the search at the end replaces the rows it
    // comes from.
    const QString numero = PedidoAtual();
    if (numero.isEmpty())
        return;
    // the plain stock update serves without the order window too
    const OpcoesEstoque o = OpcoesDaChamada(ChamadaEstoque::Pesquisa);
    if (fmVendas)
        fmVendas->Estoque(numero, o);
    else
        ::Estoque(numero, o);
    bbOkClick();
}

// Keeps the columns and the sort of the last search and replaces its conditions by the marked
// order numbers. Two marked rows give "where Ped.numero_pedido in (?,?)" with two values; no
// marked row gives "where 1 = 0", an empty result, because an empty "in ()" is not valid SQL.
void TfmPesquisaVendas::miFiltrarSelecionadosClick()
{
    if (ultima_.selecao.isEmpty() || !quConsulta.Active())
        return;
    SQLPesquisaVendas s;
    QStringList marcas;
    for (const db::Bookmark b : ui_->dbgdConsulta->SelectedRows()) {
        // The query must stand on the marked row before its number is read; one "?" and one value
        // are added per row, so both lists keep the same length and order.
        quConsulta.GotoBookmark(b);
        marcas << "?";
        s.valores << quConsulta.FieldByName("NUMERO_PEDIDO").AsString();
    }
    s.selecao = ultima_.selecao;
    s.ordem = ultima_.ordem;
    s.sql = s.selecao + (marcas.isEmpty() ? QString("where 1 = 0") : "where Ped.numero_pedido in (" + marcas.join(",") + ")") +
            s.ordem;
    // The marks refer to rows of the result about to be replaced, so they go before the new
    // statement is opened.
    ui_->dbgdConsulta->ClearSelectedRows();
    AbrePesquisa(s, false, "Consulta Pedido");
}

void TfmPesquisaVendas::miApenasEntreguesClick()
{
    ui_->ckPesquisaItem->setChecked(true);
    apenasEntregues_ = true;
    const bool saldo = ui_->ckApenasSaldo->isChecked();
    // The balance filter is off for this one search and then gets back the state the user left it
    // in; the item box stays checked.
    ui_->ckApenasSaldo->setChecked(false);
    PesquisarPorItem();
    ui_->ckApenasSaldo->setChecked(saldo);
}

void TfmPesquisaVendas::miApenasComSaldoClick()
{
    ui_->ckPesquisaItem->setChecked(true);
    const bool saldo = ui_->ckApenasSaldo->isChecked();
    // Forced on for this search only: a box that was clear is clear again afterwards.
    ui_->ckApenasSaldo->setChecked(true);
    PesquisarPorItem();
    ui_->ckApenasSaldo->setChecked(saldo);
}

void TfmPesquisaVendas::miMostrarNumeroSerieClick()
{
    if (!ItensVisiveis() || !quAux.Active() || quAux.IsEmpty())
        return;
    // the product and the order; the line's other keys empty or zero
    QVariantList a{quAux.FieldByName("CODIGO").AsString(), quAux.FieldByName("NUMERO_PEDIDO").AsString()};
    for (int i = 0; i < 9; ++i)
        a << QString();
    // The entry takes its arguments by position, 21 in all: product, order, nine empty texts, six
    // zeros, an empty date, two zeros and one empty text. Adding or dropping one here shifts those
    // after it.
    a << 0 << 0 << 0 << 0 << 0 << 0 << QDateTime() << 0 << 0 << QString();
    vendas::ChamaEntrada("AbreNumeroSerie", a);
}

// Turns the item under the cursor into an order search: field 0 is the order number and mode 3 is
// "Igual", so "123" does not also bring "1234". The other criteria stay as the window has them.
// The window then closes with mrOk.
void TfmPesquisaVendas::miAbrirPedidoClick()
{
    if (!ItensVisiveis() || !quAux.Active() || quAux.IsEmpty())
        return;
    CriterioPesquisaVendas c = Criterio();
    c.texto = quAux.FieldByName("NUMERO_PEDIDO").AsString();
    c.campo = 0;
    c.modo = 3;
    // Cleared before bbOkClick, which would run the item search while the box is checked.
    ui_->ckPesquisaItem->setChecked(false);
    DefineCriterio(c);
    bbOkClick();
    SetModalResult(ui::mrOk);
}

void TfmPesquisaVendas::miUnirPedidosClick()
{
    ui::DBGrid& g = *ui_->dbgdConsulta;
    if (!quConsulta.Active() || g.SelectedCount() < 2) {
        MostraAviso(QString::fromUtf8("Selecione mais de um pedido para realizar união."));
        return;
    }
    // The merge finds its orders through the bookmarks of the current result, so the marks are
    // cleared and the search repeated only after it.
    dmVendas()->UnirPedidos(quConsulta, g.SelectedRows(), false, false, false);
    g.ClearSelectedRows();
    bbOkClick();
}

// ---------------------------------------------------------------- the item import
void TfmPesquisaVendas::miImportarItemClick()
{
    // Works in three stages: the new item is filled and posted, then the source's delivered
    // quantity and the copied measures are written as one unit, and last the open order is saved.
    // Only the undelivered-items use asks for a quantity and charges the source; otherwise the
    // item keeps the quantity it was copied with.
    TraceScope t("[TfmPesquisaVendas.miImportarItemClick]");
    if (!fmVendas || !ItensVisiveis() || !quAux.Active() || quAux.IsEmpty())
        return;
    TdmVendas& v = *dmVendas();
    // These three identify the source line from here on: they find its balance and its measures,
    // and the order and sequence are written into the new item as its origin.
    const QString origem = quAux.FieldByName("NUMERO_PEDIDO").AsString();
    const int sequencia = quAux.FieldByName("COD").AsInteger();
    const QString produto = quAux.FieldByName("CODIGO").AsString();
    double quantidade = 0;
    if (bItemNaoEntregue) {
        // A cancelled prompt, zero or a negative quantity ends here, before anything has been
        // changed.
        if (!SelecionaValorNumerico("Quantidade", "Informe a quantidade desejada:", quantidade) || quantidade <= 0)
            return;
        // the balance as stored now, not as the grid read it
        const double saldo = vendas::NumeroDe(vendas::Valor(
            Dm(), "select coalesce(VEITENTREGATOTAL, 0) - coalesce(VEITENTREGAQUANTIDADE, 0) from AVEC85IT where "
                  "NUMERO_PEDIDO = ? and COD = ?",
            {origem, sequencia}));
        // The small margin absorbs floating-point rounding, so that asking for exactly the balance
        // passes: with a balance of 5, 5 is accepted and 5.01 is refused. The code below counts on
        // MostraErro not returning.
        if (quantidade > saldo + 1e-9)
            MostraErro(QString::fromUtf8("Quantidade é maior que o total requerido no pedido de origem!"));
    }
    db::Query& item = v.quVendaItem;
    item.Append();
    for (int i = 0; i < quAux.FieldCount(); ++i) {
        db::Field& f = quAux.Fields(i);
        // A null is not copied, so that whatever value the new item received on Append stays.
        if (colunasNaoCopiadas.contains(f.FieldName.toUpper()) || f.IsNull())
            continue;
        db::Field* destino = item.FindField(f.FieldName);
        // Result columns with no counterpart in the item, calculated fields and read-only fields
        // cannot be written and are passed over.
        if (!destino || destino->Kind != db::FieldKind::fkData || destino->ReadOnly)
            continue;
        try {
            destino->SetValue(f.Value());
        } catch (const std::exception&) {
            // a column the item's rules refuse (a stock location gone, say) is left as they set it
        }
    }
    // Must follow the copy, which brought the source's own quantities. Taking 3 from a balance of
    // 5 gives a new line with quantity 3, total to deliver 3 and delivered 0.
    if (bItemNaoEntregue) {
        item.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
        item.FieldByName("VEITENTREGATOTAL").SetAsFloat(quantidade);
        item.FieldByName("VEITENTREGAQUANTIDADE").SetAsFloat(0);
    }
    item.FieldByName("VEITSEQUENCIAORIGEM").SetAsInteger(sequencia);
    item.FieldByName("VEPEDIDOORIGEM").SetAsString(origem);
    item.Post();
    const QString pedido = v.quVenda.FieldByName("NUMERO_PEDIDO").AsString();
    // COD was kept out of the copy, so this is the new line's own number and not the source's
    // sequence.
    const int novo = item.FieldByName("COD").AsInteger();
    // the item's rules commit its post: a failure of the source's balance or of the measures takes the new item
    // back out, so that the source never stays open for an item already imported
    try {
        Dm().UmaUnidade("SP_IMPORTA_ITEM", [&] {
            if (bItemNaoEntregue)
                vendas::Executa(Dm(),
                                "update AVEC85IT set VEITENTREGAQUANTIDADE = coalesce(VEITENTREGAQUANTIDADE, 0) + ? "
                                "where NUMERO_PEDIDO = ? and COD = ?",
                                {quantidade, origem, sequencia});
            // The new order and line are bound twice because the table holds them both as
            // VECODIGO/VEITCODIGO and as NUMERO_PEDIDO/COD; the last three values pick the
            // source's measures. A source without measures inserts no row.
            vendas::Executa(Dm(),
                            "insert into AVEC85VEME (VEMECODIGO, VECODIGO, VEITCODIGO, PRCODIGO, VEMEMEDIDA1, "
                            "VEMEMEDIDA2, VEMEMEDIDA3, NUMERO_PEDIDO, COD) select VEMECODIGO, ?, ?, PRCODIGO, "
                            "VEMEMEDIDA1, VEMEMEDIDA2, VEMEMEDIDA3, ?, ? from AVEC85VEME where VECODIGO = ? and "
                            "PRCODIGO = ? and VEITCODIGO = ?",
                            {pedido, novo, pedido, novo, origem, produto, sequencia});
        });
    } catch (...) {
        try {
            // Undoes the import by hand, the measures before the item they belong to, and reopens
            // the item query so that the deleted row leaves the screen.
            vendas::Executa(Dm(), "delete from AVEC85VEME where VECODIGO = ? and VEITCODIGO = ?", {pedido, novo});
            vendas::Executa(Dm(), "delete from AVEC85IT where NUMERO_PEDIDO = ? and COD = ?", {pedido, novo});
            Dm().ConfirmaRetendo();
            item.Close();
            item.Open();
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmPesquisaVendas.miImportarItemClick", e, pedido);
        }
        // Rethrows the failure of the import itself; one raised by the cleanup has only been
        // recorded by then.
        throw;
    }
    SalvaPedidoCorrente();
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

bool SelecionaVendaItemNaoEntregue(const QString& cliente, const QString& nome)
{
    TraceScope t("[SelecionaVendaItemNaoEntregue]");
    if (!dmVendas())
        return false;
    // an order without customer could not be saved anyway: say what is missing first
    if (cliente.trimmed().isEmpty())
        MostraErro(QString::fromUtf8("Cliente Inválido. Selecione um cliente no pedido de venda corrente!"));
    // Pending edits of the order are stored first, since the imports made from the window go into
    // that same order.
    SalvaPedidoCorrente();
    TfmPesquisaVendas* janela = new TfmPesquisaVendas();
    janela->BindGlobal(&fmPesquisaVendas);
    fmPesquisaVendas = janela;
    janela->SetCaption(janela->Caption() + QString::fromUtf8(" - Itens não-entregues do Cliente: ") + nome);
    janela->bItemNaoEntregue = true;
    // A line with 10 to deliver and 7 delivered is listed with 3 left; one with 10 of 10 is not.
    // The "?" here take vCondicaoItem in order, the customer first.
    janela->sCondicaoItem = "Ped.CODIGO_CLIENTE = ? and (it.VEITENTREGA is null or it.VEITENTREGA in ('F', 'I')) "
                            "and coalesce(it.VEITENTREGATOTAL, 0) - coalesce(it.VEITENTREGAQUANTIDADE, 0) > 0";
    janela->vCondicaoItem = {cliente.trimmed()};
    // a new order has no number yet: every other order is another
    if (const QString atual = dmVendas()->quVenda.FieldByName("NUMERO_PEDIDO").AsString(); !atual.isEmpty()) {
        // Condition and value are added together, so that the number of "?" keeps matching the
        // values.
        janela->sCondicaoItem += " and it.NUMERO_PEDIDO <> ?";
        janela->vCondicaoItem << atual;
    }
    const bool ok = janela->ShowModal() == ui::mrOk;
    // Both queries are closed while the window that owns them still exists.
    janela->Consulta().Close();
    janela->Itens().Close();
    delete janela;
    return ok;
}
