// The entry document search: the window, its search and commands, and the pickers.
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocInterno.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include "ui_uPesqDocEnt.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <exception>
#include <utility>

// Searches entry documents by header or by item and lets other modules pick from the result.
// Criterio reads the filters, Pesquisar turns them into a list and a count, and bbOkClick runs it
// for the document list and, in item mode, first for the item list. The picker functions at the
// end share one window pointer: each passes a step that prepares the window and, except for the
// online one, a step that reads the chosen row. A selection made in the item list is carried back
// to quConsulta before the window confirms, since the document picker reads there. The menu
// commands for imports are shown by the picker that needs them.
TfmPesquisaDocumentosEntrada* fmPesquisaDocumentosEntrada = nullptr;

using namespace pesqdoc;

namespace {

// The comma expression registers the window under its class name while the program's statics are
// initialised; the value true merely gives the constant something to hold.
const bool fmPesquisaDocumentosEntradaRegistrada =
    (RegistrarJanelaModulo("TfmPesquisaDocumentosEntrada", fmPesquisaDocumentosEntrada), true);

// The captions double as state: Criterio finds the chosen kind of search by comparing the label's
// current text with them. A caption changed here must be changed there too. Monta keeps pointers
// to these lists, which therefore live as long as the program.
const QStringList rotulosDocumento{"Documento", "Documento NFe"};
const QStringList rotulosSerie{"Série", "Modelo"};
const QStringList rotulosProduto{"Código Produto", "Cód. No Fornecedor"};

// The first text of each pair is the field the column reads, the second its title. Monta adds the
// columns in this order.
const std::pair<const char*, const char*> colunasDocumentos[] = {
    {"DOCUMENTO", "Documento"}, {"SERIE_DOC", "Série"}, {"DATA", "Data"}, {"HORA_SAIDA", "Hora Entrada"},
    {"CONDICAOPAGAMENTO", "Tabela Vencimento"}, {"DESCRICAOOPERACAO", "Operação"}, {"NOMEFORNECEDOR", "Fornecedor"},
    {"VENDEDOR_DOC", "Vendedor"}, {"TOTAL_DOC", "Total"}, {"OBSERVACAO_NF", "Observação"}, {"TOTAL_ICMS", "ICMS"},
    {"TOTAL_IPI", "IPI"}, {"ORDEM_COMPRA", "Ordem Compra"}, {"LOCAL_DOC", "Local"},
};
// PRDESCRICAOCOMERCIAL has a column of its own here, apart from the DESCRICAO column that
// IniciaMostra may point at the same field.
const std::pair<const char*, const char*> colunasItensEntrada[] = {
    {"DOCUMENTO", "Documento"}, {"SERIE", "Série"}, {"CODIGOPRODUTO", "Código"}, {"DESCRICAO", "Descrição"},
    {"DATA", "Data"}, {"HORAMOVIMENTO", "Hora"}, {"DESCONTOPRODUTO", "Desconto"}, {"QUNATIDADEPRODUTO", "Qtde."},
    {"VALOR_UNITARIOPRODUTO", "Valor Unitário"}, {"VALOR_TOTAL_UNIT", "Valor Total"},
    {"OBSERVACAO_PRODUTO", "Observação"}, {"PRDESCRICAOCOMERCIAL", "Descrição Com."}, {"PRCMV", "CMV"},
};

} // namespace

TfmPesquisaDocumentosEntrada::TfmPesquisaDocumentosEntrada(QWidget* parent)
    : TfmPesquisaDocumentos("fmPesquisaDocumentosEntrada", "trConsultaDocumentosEntrada", "quLaco", parent),
      ui_(std::make_unique<Ui::TfmPesquisaDocumentosEntrada>())
{
    // Must come first: the controls that ControlesDe collects for Monta do not exist before it.
    ui_->setupUi(this);
    // Runs at each opening of the list. The general masks are applied first and the format of
    // ORDEM_COMPRA after them, so that the order number stays a plain integer. FindField gives
    // null for a field the statement lacks, so the same handler serves different statements.
    quConsulta.AfterOpen = [](db::DataSet& ds) {
        if (dmGlobal) {
            dmGlobal->SetaMascaraFieldSemDisplay(ds);
            dmGlobal->SetaMascaraField(ds);
        }
        MascaraDinheiro(ds);
        if (db::Field* f = ds.FindField("ORDEM_COMPRA"))
            f->DisplayFormat = "0";
        // captions the list lacks come from the data module's document fields of the same origin
        if (TdmFiscal* fiscal = dmFiscal())
            TdmGlobal::SetaDisplayLabel(fiscal->quMov, ds);
    };
    // The label of DATA_SAIDA is set last, so that the caption copied from the fiscal module's
    // item fields does not replace it.
    quAux.AfterOpen = [](db::DataSet& ds) {
        if (dmGlobal)
            dmGlobal->SetaMascaraField(ds);
        MascaraDinheiro(ds);
        if (TdmFiscal* fiscal = dmFiscal())
            TdmGlobal::SetaDisplayLabel(fiscal->quMovItem, ds);
        // the entry's issue date, kept as text
        if (db::Field* f = ds.FindField("DATA_SAIDA"))
            f->DisplayLabel = "Data  Emissão";
    };
    Monta(ControlesDe(*ui_), "Pesquisa Documentos de Entrada", colunasDocumentos, colunasItensEntrada,
          {{ui_->laDocumento, &rotulosDocumento}, {ui_->laSerie, &rotulosSerie}, {ui_->laProduto, &rotulosProduto}});
    ui::DBGrid& g = *ui_->dbgdConsulta;
    ui::DBGrid& it = *ui_->dbgdItens;
    // cancelled white on red; imported into an order black on yellow, which wins
    g.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& estilo) {
        // The field is read from the current record and the row and column arguments are ignored,
        // so all cells of a row get the same colour. A cancelled document, OPERACAOP "CA", that
        // was also imported takes the first branch and shows yellow.
        if (!TextoCampo(quConsulta, "VECODIGOIMPORTADO").trimmed().isEmpty()) {
            estilo.Background = Qt::yellow;
            estilo.Foreground = Qt::black;
        } else if (TextoCampo(quConsulta, "OPERACAOP").trimmed().toUpper() == "CA") {
            estilo.Background = Qt::red;
            estilo.Foreground = Qt::white;
        }
    };
    // Only the background is set, so the item's text keeps the colour the grid gave it.
    it.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& estilo) {
        if (!TextoCampo(quAux, "VECODIGOIMPORTADO").trimmed().isEmpty())
            estilo.Background = Qt::yellow;
    };
    g.OnDblClick = [this] { miSelecionarDocumentoClick(); };
    // Outside the warranty search a double click on an item does nothing; the item's document is
    // chosen through the menu.
    it.OnDblClick = [this] {
        if (bGarantia)
            Confirma();
    };
    ui::OnClick(ui_->sbCliente, this, [this] {
        QString codigo, tipo;
        // The picker returns a code, but the filter holds the supplier's name, so the name is
        // looked up by fcod. StrToSQL makes the code a literal for the where clause.
        if (SelecionaFornecedor(codigo, tipo, ParametroEmpresa("UGRECUPERAPESQ") != "N") && dmGlobal)
            ui_->edCliente->setText(dmGlobal->CarregaDado("fnome", "AUGC0501", "where fcod = " + StrToSQL(codigo)));
    });
    // One table ties the menu actions to their methods. The export commands come from the base
    // class; a pointer to a base method converts to one of the derived class, so they fit the same
    // type.
    const std::pair<QAction*, void (TfmPesquisaDocumentosEntrada::*)()> comandos[] = {
        {ui_->miSelecionarDocumento, &TfmPesquisaDocumentosEntrada::miSelecionarDocumentoClick},
        {ui_->miVisualizarItens, &TfmPesquisaDocumentosEntrada::miVisualizarItensClick},
        {ui_->miVisualizarDocumentos, &TfmPesquisaDocumentosEntrada::miVisualizarDocumentosClick},
        {ui_->miImprimirDocumentoItens, &TfmPesquisaDocumentosEntrada::miImprimirDocumentoItensClick},
        {ui_->miImprimirDocumentos, &TfmPesquisaDocumentosEntrada::miImprimirDocumentosClick},
        {ui_->miExportarTexto, &TfmPesquisaDocumentosEntrada::miExportarTextoClick},
        {ui_->miExportarExcel, &TfmPesquisaDocumentosEntrada::miExportarExcelClick},
        {ui_->miImportarPedidoVenda, &TfmPesquisaDocumentosEntrada::ImportarItemSelecaoPedidoVenda},
        {ui_->miImportarItem, &TfmPesquisaDocumentosEntrada::miImportarItemClick},
        {ui_->miImportarOrdemCompra, &TfmPesquisaDocumentosEntrada::miImportarOrdemCompraClick},
        {ui_->miImportarTodosItens, &TfmPesquisaDocumentosEntrada::miImportarTodosItensClick},
        {ui_->miGerarCredito, &TfmPesquisaDocumentosEntrada::miGerarCreditoClick},
        {ui_->miGerarDevolucao, &TfmPesquisaDocumentosEntrada::miGerarDevolucaoClick},
        {ui_->miImportarDevolucao, &TfmPesquisaDocumentosEntrada::ImportarItemDevolucaoCorrente},
    };
    // The method pointer is copied into the lambda, as the loop variable is gone when the action
    // fires. The checked flag of the signal is dropped.
    for (const auto& [acao, metodo] : comandos)
        ui::Connect(acao, &QAction::triggered, this, [this, m = metodo](bool) { (this->*m)(); });
    // This is panel 2, because Monta has already added panels 0 and 1. SelecionaDocumentoEntradaOC
    // writes its own hint over this text.
    ui_->stbStatus->AddPanel(250, "Amarelo: Importado P.V.");
}

// Defined here and not in the header because destroying ui_ needs the full Ui class, which
// ui_uPesqDocEnt.h brings into this file.
TfmPesquisaDocumentosEntrada::~TfmPesquisaDocumentosEntrada() = default;

void TfmPesquisaDocumentosEntrada::FormShow()
{
    if (!dmGlobal)
        return;
    IniciaMostra();
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo);
    SalvarConfiguracaoDBGrid(*ui_->dbgdConsulta, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItens, true);
    // PreparaGarantia has already filled the filters and shown both grids; the steps below would
    // switch back to the document search and replace the period.
    if (bGarantia)
        return;
    ui_->ckPesquisarPorItem->setChecked(false);
    // Called after the box is cleared because it reads the box to decide which filters and which
    // grid to show.
    PesquisarPorItemClick();
    PeriodoDoMes(false);
    if (ParametroEmpresa("UGRECUPERAPESQ") == "N")
        TdmGlobal::LimpaEdit(this, true);
    // Comes after the clearing of the edits, which could otherwise wipe the branch just written.
    // With the parameter at "N" no branch is proposed here.
    if (ParametroEmpresa("UGFILTRAFILIAL") != "N")
        ui_->edFilial->setText(dmGlobal->FilialAtual());
    // the classic layout's nudge of the branch edit
    const int x = ui_->edFilial->x();
    // Applies only when the check box stands at 237 and the edit between 321 and 329. An edit at
    // 325 moves to 205, which is outside that range, so showing the window again does not move it
    // a second time.
    if (!ui_->ckOcultarCancelados->isHidden() && ui_->ckOcultarCancelados->x() == 237 && x >= 321 && x <= 329) {
        ui_->edFilial->move(205, ui_->edFilial->y());
        ui_->laFilial->move(176, ui_->laFilial->y());
    }
    update();
}

// The flag makes FormShow leave these filters alone. The box is checked before
// PesquisarPorItemClick, which reads it, and the product is written after, because that method
// clears the edit.
void TfmPesquisaDocumentosEntrada::PreparaGarantia(const QString& produto)
{
    bGarantia = true;
    TdmGlobal::LimpaEdit(this, false);
    ui_->ckPesquisarPorItem->setChecked(true);
    PesquisarPorItemClick();
    ui_->edProduto->setText(produto);
    const QDate hoje = QDate::currentDate();
    // The period covers the last twelve months: on 15/03/2024 it runs from 15/03/23 to 15/03/24.
    ui_->edDataInicial->setText(hoje.addMonths(-12).toString("dd/MM/yy"));
    ui_->edDataFinal->setText(hoje.toString("dd/MM/yy"));
    // PesquisarPorItemClick has just hidden the document grid, so both grids are shown again here.
    ui_->dbgdConsulta->setVisible(true);
    ui_->dbgdItens->setVisible(true);
    ui_->dbgdItens->SetMultiSelect(true);
}

// Product and serial number are cleared on a switch in either direction, so that a value typed in
// one mode does not linger in an edit now hidden.
void TfmPesquisaDocumentosEntrada::PesquisarPorItemClick()
{
    const bool item = ModoItem();
    ui_->edProduto->clear();
    ui_->edNumeroSerie->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laProduto, ui_->edProduto, ui_->sbProduto,
                                                       ui_->laNumeroSerie, ui_->edNumeroSerie})
        w->setVisible(item);
    // The stock location needs both the item mode and PRSALVARPOSICAO "S". Criterio relies on this
    // visibility to decide whether the filter counts.
    const bool local = item && ParametroEmpresa("PRSALVARPOSICAO") == "S";
    ui_->laLocalEstoque->setVisible(local);
    ui_->edLocalEstoque->setVisible(local);
    MostraGrade(item);
    ui_->paFiltro->setFixedHeight(item ? 200 : 150);
}

CriterioDocumentos TfmPesquisaDocumentosEntrada::Criterio(bool itens) const
{
    CriterioDocumentos c;
    c.entrada = true;
    c.itens = itens;
    c.documento = ui_->edDocumento->text();
    // The index of the caption selects the number searched: 0 for "Documento", 1 for "Documento
    // NFe", and -1 for a text not in the list.
    c.rotuloDocumento = rotulosDocumento.indexOf(ui_->laDocumento->text());
    c.serie = ui_->edSerie->text();
    c.modelo = ui_->laSerie->text() == "Modelo";
    c.filial = ui_->edFilial->text();
    c.operacao = ui_->edOperacao->text();
    c.parceiro = ui_->edCliente->text();
    // Both the edit and the calendar are handed over because F5 switches the period between the
    // two.
    c.inicio = TextoParaData(DataPeriodo(ui_->edDataInicial, ui_->dtpDataInicial));
    c.fim = TextoParaData(DataPeriodo(ui_->edDataFinal, ui_->dtpDataFinal));
    // For the document list these fields keep their defaults, so a product or serial number does
    // not narrow it.
    if (itens) {
        c.produto = ui_->edProduto->text();
        // Any caption other than "Código Produto" counts as the supplier's code, so a third
        // caption in the list would fall on that side.
        c.codigoFornecedor = ui_->laProduto->text() != "Código Produto";
        c.numeroSerie = ui_->edNumeroSerie->text();
        // Text left in a hidden edit must not filter, so it is replaced by an empty string.
        c.localEstoque = ui_->edLocalEstoque->isHidden() ? QString() : ui_->edLocalEstoque->text();
    }
    c.ocultarCancelados = ui_->ckOcultarCancelados->isChecked();
    c.onde = MarcadoGrupo(*this, "rgOnde");
    c.ordem = MarcadoGrupo(*this, "rgOrdem");
    return c;
}

// Criterio supplies what the arguments do not cover, such as the caption choices, branch, stock
// location and order; the arguments then replace the rest. A caller can thus search by other
// values without touching the screen. The result is the count text, or empty after a failure.
QString TfmPesquisaDocumentosEntrada::Pesquisar(db::Query& query, bool itens, const QString& documento,
                                                const QString& serie, const QString& fornecedor,
                                                const QString& operacao, const QString& inicio, const QString& fim,
                                                const QString& produto, const QString& numeroSerie,
                                                bool ocultarCancelados)
{
    TraceScope t("[TfmPesquisaDocumentosEntrada.Pesquisar]");
    CriterioDocumentos c = Criterio(itens);
    c.documento = documento;
    c.serie = serie;
    c.parceiro = fornecedor;
    c.operacao = operacao;
    c.inicio = TextoParaData(inicio);
    c.fim = TextoParaData(fim);
    c.produto = produto;
    c.numeroSerie = numeroSerie;
    c.ocultarCancelados = ocultarCancelados;
    return Pesquisa("TfmPesquisaDocumentosEntrada.Pesquisar", "Falha ao realizar pesquisa.\n", query, [&] {
        // The statement is built inside the lambda, so an error in building it is also reported by
        // Pesquisa. The busy cursor lasts until the lambda ends and so covers the count as well.
        const SQLDocumentos s = MontaSQLDocumentos(c);
        ui::BusyCursor ampulheta;
        AbreLista(query, s.sql, s.tabela, s.alias);
        t(GetSQLtextComParametros(query));
        // Kept only after the list has opened, so a failed search does not replace the statement
        // of the previous one.
        if (itens)
            sqlItens_ = s.sql;
        return Contagem(s.contagem);
    });
}

void TfmPesquisaDocumentosEntrada::bbOkClick()
{
    const bool itens = ModoItem();
    MostraGrade(itens);
    // Both lists are closed before either search starts, so a search that fails does not leave old
    // rows that could be chosen as its result.
    quConsulta.Close();
    quAux.Close();
    const QString inicio = DataPeriodo(ui_->edDataInicial, ui_->dtpDataInicial);
    const QString fim = DataPeriodo(ui_->edDataFinal, ui_->dtpDataFinal);
    QString r;
    // Runs before the document search; the two share quContagem, which Contagem closes after each
    // use.
    if (itens)
        r = Pesquisar(quAux, true, ui_->edDocumento->text(), ui_->edSerie->text(), ui_->edCliente->text(),
                      ui_->edOperacao->text(), inicio, fim, ui_->edProduto->text(), ui_->edNumeroSerie->text(),
                      ui_->ckOcultarCancelados->isChecked());
    // the document list always holds what the header filters find
    const QString documentos = Pesquisar(quConsulta, false, ui_->edDocumento->text(), ui_->edSerie->text(),
                                         ui_->edCliente->text(), ui_->edOperacao->text(), inicio, fim, {}, {},
                                         ui_->ckOcultarCancelados->isChecked());
    // The count shown belongs to the grid on screen. A failed search returns an empty text, which
    // clears the panel.
    ui_->stbStatus->Panels(1).SetText(itens ? r : documentos);
    // The total of the table does not depend on the filters, so it is counted while panel 0 is
    // empty and then kept for later searches.
    if (ui_->stbStatus->Panels(0).Text().isEmpty() && ParametroEmpresa("UGCONTAREGISTROPESQ") != "S")
        ui_->stbStatus->Panels(0).SetText("Total de Registros: " + QString::number(TotalRegistros("ACEM1401")));
}

void TfmPesquisaDocumentosEntrada::miSelecionarDocumentoClick()
{
    // With the item grid alone on screen, the current row of quConsulta need not be the item's
    // document, so it is loaded from the item first. In the warranty search both grids are visible
    // and the picker reads quAux itself, so this is skipped.
    if (ItensVisiveis() && ui_->dbgdConsulta->isHidden() && quAux.Active() && !quAux.IsEmpty())
        CarregaDocumentoPeloItemCorrente();
    Confirma();
}

void TfmPesquisaDocumentosEntrada::CarregaDocumentoPeloItemCorrente()
{
    TraceScope t("[TfmPesquisaDocumentosEntrada.CarregaDocumentoPeloItemCorrente]");
    // Entry documents, without the user-defined fields. DocumentoDoItem leaves the list closed, so
    // it is opened here; quAux stays open on the item.
    DocumentoDoItem(true, false);
    quConsulta.Open();
}

void TfmPesquisaDocumentosEntrada::miVisualizarItensClick()
{
    TraceScope t("[TfmPesquisaDocumentosEntrada.VisualizarItens1Click]");
    if (!quConsulta.Active() || quConsulta.IsEmpty())
        return;
    try {
        MostraGrade(true);
        quAux.Close();
        // The test for null is written out because in SQL a comparison with null is not true, and
        // items without a remark would drop out of the list. The five parameters are the ones
        // ItensDoDocumento binds when its second argument is true.
        sqlItens_ = SelecaoItens(true, false) +
                    " and It.COD_CLI = :cli and It.DOCUMENTO = :doc and It.SERIE = :ser and It.COD_OP = :op and "
                    "It.MELOCAL = :meLocal and (upper(It.OBSERVACAO_PRODUTO) <> 'COLECAO FECHADA' or "
                    "It.OBSERVACAO_PRODUTO is null) order by It.SEQUENCIA";
        ItensDoDocumento(sqlItens_, true);
        quAux.Open();
        // The formats are set after Open because AfterOpen has by then applied the general masks,
        // which these must replace.
        if (db::Field* f = quAux.FindField("HORAMOVIMENTO"))
            f->DisplayFormat = "hh:mm";
        for (const char* nome : {"VALOR_UNITARIOPRODUTO", "VALOR_TOTAL_UNIT"})
            if (db::Field* f = quAux.FindField(nome))
                f->DisplayFormat = "###,###,###,###,##0.00";
    } catch (const db::EAbort&) {
        // A deliberate abort passes on silently; other errors are logged and shown, and the window
        // stays usable.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaDocumentosEntrada.VisualizarItens1Click", e);
        MostraAviso("Não foi possível visualizar itens do documento.\n" + TratarExcecao(e));
    }
}

void TfmPesquisaDocumentosEntrada::miVisualizarDocumentosClick() { MostraSoDocumentos(); }

// The item list again on its statement, after a command that changed its rows.
void TfmPesquisaDocumentosEntrada::ReabreItens()
{
    // Only tells whether an item list was ever built; the statement run again is the one quAux
    // still holds, with any user-defined fields added to it.
    if (sqlItens_.isEmpty())
        return;
    // Position and parameter values are read before the close and put back around the reopening.
    // Zero stands for no position. The bookmark is tested again afterwards because the command may
    // have removed the row.
    const db::Bookmark b = quAux.Active() ? quAux.GetBookmark() : 0;
    QList<std::pair<QString, QVariant>> valores;
    for (int i = 0; i < quAux.ParamCount(); ++i)
        valores << std::pair{quAux.GetParams()[i].Name, quAux.GetParams()[i].Value};
    quAux.Close();
    for (const auto& [nome, valor] : valores)
        quAux.ParamByName(nome).SetValue(valor);
    quAux.Open();
    if (b && quAux.BookmarkValid(b))
        quAux.GotoBookmark(b);
}

void TfmPesquisaDocumentosEntrada::AtualizaMenu()
{
    // The credit and return commands need the focus on the item grid and a current item whose
    // TIPO_OP is "D"; a right click elsewhere hides them.
    const bool devolucao = ui_->dbgdItens->hasFocus() && quAux.Active() && !quAux.IsEmpty() &&
                           TextoCampo(quAux, "TIPO_OP").trimmed().toUpper() == "D";
    ui_->miGerarCredito->setVisible(devolucao);
    ui_->miGerarDevolucao->setVisible(devolucao);
    // One menu item serves both directions. A return item with a credit document and CRCREDITOID
    // "R" offers "Cancelar Crédito"; if either condition fails it offers "Gerar Crédito".
    const bool cancelar = devolucao && !TextoCampo(quAux, "CRCREDITODOCUMENTO").trimmed().isEmpty() &&
                          TextoCampo(quAux, "CRCREDITOID").trimmed().toUpper() == "R";
    ui_->miGerarCredito->setText(cancelar ? "Cancelar Crédito" : "Gerar Crédito");
}

void TfmPesquisaDocumentosEntrada::miImprimirDocumentoItensClick() { Imprime(true); }
void TfmPesquisaDocumentosEntrada::miImprimirDocumentosClick() { Imprime(false); }

// ---------------------------------------------------------------- pickers
namespace {

// Binds the shared search routine to this window's global pointer. prepara receives the window to
// set it up, le to read the choice from it; the result of le is how a picker reports that nothing
// usable was chosen.
bool ExecutaPesquisaEntrada(const std::function<void(TfmPesquisaDocumentosEntrada&)>& prepara, const std::function<bool(TfmPesquisaDocumentosEntrada&)>& le)
{
    return ExecutaPesquisa(fmPesquisaDocumentosEntrada, prepara, le);
}

} // namespace

bool SelecionaDocumentoEntrada(QString& Documento, QString& Serie, QString& Operacao, QString& Fornecedor,
                               QString& Filial, QString& Situacao, double& Total, QDateTime& Data)
{
    TraceScope t("[SelecionaDocumentoEntrada]");
    return ExecutaPesquisaEntrada([](TfmPesquisaDocumentosEntrada&) {}, [&](TfmPesquisaDocumentosEntrada& j) {
        db::Query& d = j.quConsulta;
        // Without an open list the function returns before any assignment, so the caller's
        // variables keep their values and must not be read as a result.
        if (!Aberta(d))
            return false;
        Documento = NumeroDocumento(d.FieldByName("DOCUMENTO").AsString());
        Serie = d.FieldByName("SERIE_DOC").AsString();
        Operacao = d.FieldByName("OPERACAO_DOC").AsString();
        Fornecedor = d.FieldByName("COD_CLI").AsString();
        Filial = d.FieldByName("LOCAL_DOC").AsString();
        // The same field that colours a row red: "CA" tells the caller that the document is
        // cancelled.
        Situacao = d.FieldByName("OPERACAOP").AsString();
        Total = d.FieldByName("TOTAL_DOC").AsFloat();
        Data = d.FieldByName("DATA").AsDateTime();
        return true;
    });
}

bool SelecionaDocumentoEntradaMultiplaItem(const QString& NumeroPedido)
{
    TraceScope t("[SelecionaDocumentoEntradaMultiplaItem]");
    return ExecutaPesquisaEntrada(
        [&](TfmPesquisaDocumentosEntrada& j) {
            // The order number is stored in the window for the import command of the menu. The
            // reading step has nothing to fetch and simply returns true, which therefore does not
            // prove that an item was imported.
            j.sNumeroPedido = NumeroPedido;
            j.Tela().miImportarPedidoVenda->setVisible(true);
            j.GradeItens().SetMultiSelect(true);
        },
        [](TfmPesquisaDocumentosEntrada&) { return true; });
}

bool SelecionaDocumentoEntradaDevolucaoItem()
{
    TraceScope t("[SelecionaDocumentoEntradaDevolucaoItem]");
    const char* const aviso =
        "Para importar itens para devolução selecione a opção usando o clique inverso em cima do registro desejado.";
    // Shown before the window opens, because the import is reached through the popup menu and not
    // through the OK button.
    MostraAviso(aviso);
    return ExecutaPesquisaEntrada(
        [](TfmPesquisaDocumentosEntrada& j) {
            j.Tela().miImportarDevolucao->setVisible(true);
            j.GradeItens().SetMultiSelect(true);
        },
        [](TfmPesquisaDocumentosEntrada&) { return true; });
}

bool SelecionaDocumentoEntradaGarantiaItem(const QString& Produto, QString& Documento, QString& Serie,
                                           QString& Operacao, QString& Fornecedor, QString& Filial, int& Sequencia)
{
    TraceScope t("[SelecionaDocumentoEntradaGarantiaItem]");
    // Unlike the document picker, this one reads the item list, as the caller needs the item's
    // sequence besides the document key. If quAux is not open, the output arguments stay
    // unchanged.
    return ExecutaPesquisaEntrada([&](TfmPesquisaDocumentosEntrada& j) { j.PreparaGarantia(Produto); },
                                  [&](TfmPesquisaDocumentosEntrada& j) {
                                      db::Query& i = j.quAux;
                                      if (!Aberta(i))
                                          return false;
                                      Documento = NumeroDocumento(i.FieldByName("DOCUMENTO").AsString());
                                      Serie = i.FieldByName("SERIE").AsString();
                                      Operacao = i.FieldByName("COD_OP").AsString();
                                      Fornecedor = i.FieldByName("COD_CLI").AsString();
                                      Filial = i.FieldByName("MELOCAL").AsString();
                                      Sequencia = i.FieldByName("SEQUENCIA").AsInteger();
                                      return true;
                                  });
}

bool SelecionaDocumentoEntradaOC()
{
    TraceScope t("[SelecionaDocumentoEntradaOC]");
    return ExecutaPesquisaEntrada(
        [](TfmPesquisaDocumentosEntrada& j) {
            // The selection here is of whole documents, so the document grid allows several rows,
            // where the item imports set this on the item grid.
            j.Tela().miImportarOrdemCompra->setVisible(true);
            j.GradeDocumentos().SetMultiSelect(true);
            j.Status().Panels(2).SetText("Clique inverso para importar para OC");
        },
        [](TfmPesquisaDocumentosEntrada&) { return true; });
}

void SelecionaEntradaOnLine()
{
    TraceScope t("[SelecionaEntradaOnLine]");
    AbreOnLine(fmPesquisaDocumentosEntrada);
}

bool EntradaImportarItemCodigo(const QString& produto, const QString& quantidade, const QString&, const QString&,
                               const QString&, const QString&, const QString& documento, const QString& serie,
                               const QString& filial, const QString& sequencia, db::DataSet& destino)
{
    TraceScope t("[EntradaImportarItemCodigo]");
    return ExecutaPesquisaEntrada(
        [&](TfmPesquisaDocumentosEntrada& j) {
            // The order is fixed: product, quantity, document, series, branch, sequence, as the
            // header lists it. These are field names of the target, and the four unnamed
            // parameters are not used.
            j.camposImportacao = {produto, quantidade, documento, serie, filial, sequencia};
            // Only the address is kept, so the caller's data set must stay alive for as long as
            // the window can import into it.
            j.dsImportacao = &destino;
            j.Tela().miImportarItem->setVisible(true);
            j.Tela().miImportarTodosItens->setVisible(true);
        },
        [](TfmPesquisaDocumentosEntrada&) { return true; });
}

namespace {
// Registers, under the form's name, a function that builds the search statements without any
// filter set. The criterion is reused: the document statement is built first, then itens is
// switched on for the item statement, so the order of these lines matters.
const RegistroInstrucoes instrucoesPesquisaDocumentosEntrada{"TfmPesquisaDocumentosEntrada", [] {
    CriterioDocumentos c;
    c.entrada = true;
    const SQLDocumentos d = MontaSQLDocumentos(c);
    c.itens = true;
    const SQLDocumentos i = MontaSQLDocumentos(c);
    return QStringList{d.sql, d.contagem, i.sql, i.contagem, SelecaoDocumentos(true), SelecaoItens(true, true)};
}};
} // namespace
