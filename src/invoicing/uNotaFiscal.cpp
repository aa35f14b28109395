/*
 * Runs the invoice window: a queue of orders or returns, the items of the queued orders, and the
 * note being issued. The handlers hold little logic of their own: LeFiltros copies the filter
 * widgets into Regras, a Regras method does the work, and MostraEstado copies the result back to
 * the screen. Regras reaches the window the other way through the callbacks set in Liga.
 * AbreNotaFiscal is the entry for other windows: it creates or reuses the single instance,
 * searches for the number given, moves the queue to that exact row and generates its note.
 */
#include "invoicing/uNotaFiscal.h"
#include <algorithm>
#include "printing/uNotaFiscalParam.h"
#include "printing/uNotaFicalParc.h"
#include "invoicing/uNotaFiscalRomaneioImpressao.h"
#include "reports/uVisualizadorRelatorio.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "search/uGradeLayout.h"
#include "ui_uNotaFiscal.h"
#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

TfmNotaFiscal* fmNotaFiscal = nullptr;

namespace {

// The comma expression is there for its side effect: the registration runs during static
// initialisation, and the bool only gives it a variable to hang on.
const bool fmNotaFiscalRegistrada = (RegistrarJanelaModulo("TfmNotaFiscal", fmNotaFiscal), true);

// "&Imprimir" and "&Reimpressão" by the electronic documents the company issues.
struct BotoesImpressao {
    const char* nfe;
    const char* nfse;
    const char* imprimir;
    const char* reimprimir;
};
// A company with neither document has no row, so its buttons keep the captions of the form. That
// matters beyond the text: the click handler of bbReimprimir decides what to do by comparing its
// caption with "&Reimpressão".
const BotoesImpressao botoesImpressao[] = {
    {"S", "N", "Processar NF-e", "Situação NF-e"},
    {"N", "S", "Processar NFS-e", "Situação NFS-e"},
    {"S", "S", "Processar NF", "Situação NF"},
};

// Each text must begin with its one-character code, because FormCreate takes the first character
// as the stored value: "4 - Sem Ocorrência de Transporte" gives "4". A two-digit code would be cut
// to its first digit.
const char* const modosFrete[] = {
    "1 - Contratação do Frete por Conta do Remetente (CIF)", "2 - Contratação do Frete por Conta do Destinatário (FOB)",
    "3 - Contratação do Frete por Conta de Terceiros", "4 - Sem Ocorrência de Transporte",
    "5 - Transporte Próprio por Conta do Remetente", "6 - Transporte Próprio por Conta do Destinatário"};

const char* const estados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                               "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

struct ColunaGrade {
    const char* campo;
    const char* titulo;
};
const ColunaGrade colunasPedido[] = {
    {"NUMERO_PEDIDO", "Pedido"}, {"NOME", "Cliente"}, {"DATA_EMISSAO", "Emissão"}, {"VALOR_TOTAL", "Valor Total"},
    {"DESC_OP_NF", "Operação"}, {"ENTREGUE", "Observações"}, {"CONDICAOPAGAMENTO", "Tab.Venc."}, {"VELOCAL", "Filial"}};
// Same number and order of columns as colunasPedido, with the field names of the returns query.
// ColunasFila swaps the two tables when the queue changes kind.
const ColunaGrade colunasDevolucao[] = {
    {"DECODIGO", "Pedido"}, {"FNNOME", "Fornecedor"}, {"DEDATAEMISSAO", "Emissão"}, {"DEVALORTOTAL", "Valor Total"},
    {"OFDESCRICAO", "Operação"}, {"DEOBSERVACAO", "Observações"}, {"TVDESCRICAO", "Tab.Venc."}, {"DELOCAL", "Filial"}};
const ColunaGrade colunasItens[] = {{"CODIGO", "Código"}, {"DESCRICAO", "Descrição"}, {"QUANTIDADE", "Qtde."},
                                    {"VALOR", "Valor Unit."}, {"DESCONTO", "Desconto"}, {"TOTAL_UNIT", "Valor Total"}};
const ColunaGrade colunasNota[] = {
    {"ENTRADA_SAIDA", "Tipo"}, {"DOCUMENTO", "Documento"}, {"SERIE_DOC", "Série"}, {"DATA", "Emissão"},
    {"TAB_VENC", "Condição Pagamento"}, {"OPERACAO_DOC", "Operação"}, {"VENDEDOR_DOC", "Vendedor"},
    {"COD_PEDIDO", "Pedido"}, {"DESCONTO_GERAL", "Desconto"}, {"TOTAL_DOC", "Total"}, {"OPERACAOP", "Situação"},
    {"LOCAL_DOC", "Filial"}};

template <size_t N>
void Colunas(ui::DBGrid& g, const ColunaGrade (&c)[N])
{
    // The array is taken by reference so that its length N is deduced, and a row added to a table
    // needs no count changed elsewhere. Existing columns are cleared first, so widths or positions
    // set earlier are lost.
    g.BeginUpdateColumns();
    g.ClearColumns();
    for (const ColunaGrade& k : c)
        g.AddColumn(k.campo, k.titulo);
    g.EndUpdateColumns();
}

int Marcado(QWidget* grupo)
{
    // The index follows the order in which findChildren lists the radio buttons, the same order
    // Marca uses, so a value read here can be written back there. With nothing checked the answer
    // is 0, which cannot be told from the first button.
    int i = 0;
    for (QRadioButton* r : grupo->findChildren<QRadioButton*>()) {
        if (r->isChecked())
            return i;
        ++i;
    }
    return 0;
}

void Marca(QWidget* grupo, int indice)
{
    const QList<QRadioButton*> r = grupo->findChildren<QRadioButton*>();
    // An index outside the group leaves the current choice alone. A button that becomes checked
    // emits toggled, so marking rgTipo also runs the handler connected in Liga.
    if (indice >= 0 && indice < r.size())
        r[indice]->setChecked(true);
}

} // namespace

TfmNotaFiscal::TfmNotaFiscal(QWidget* parent)
    : ui::Form("fmNotaFiscal", parent), ui_(std::make_unique<Ui::TfmNotaFiscal>())
{
    ui_->setupUi(this);
    BindFields({&Regras.quPedido, &Regras.quPedidoItem, &Regras.qnota});
    KeyPreview = true;
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    // FormCreate has to come before Liga: it may replace the caption of bbImprimir, and Liga
    // copies that caption into Regras.sCaptionImprimir. Both need the widgets that setupUi
    // creates.
    FormCreate();
    Liga();
}

// Defined here because std::unique_ptr needs the complete Ui type to delete it, and the generated
// header is included in this source.
TfmNotaFiscal::~TfmNotaFiscal() = default;

void TfmNotaFiscal::FormCreate()
{
    TraceScope t("TfmNotaFiscal.FormCreate");
    dmGlobal->CarregarConfiguracaoJanela(this);
    QStringList fretes, codigos;
    for (const char* m : modosFrete) {
        fretes << QString::fromUtf8(m);
        codigos << QString(m).left(1);
    }
    ui_->dbcbFrete->SetItems(fretes, codigos);
    QStringList ufs;
    for (const char* e : estados)
        ufs << e;
    ui_->dbcbEstado->SetItems(ufs, ufs);
    // Either data module may be absent; its combo is then left without a list source, and FormShow
    // makes the same tests before opening the datasets.
    if (dmParceiros)
        ui_->dblcTransportadora->SetListSource(&dmParceiros->quTransportador, "FCOD", "FNOME");
    if (dmFiscal())
        ui_->dblcMensagem->SetListSource(&dmFiscal()->quMensagem, "CODIGO", "DESCRICAO");
    TRegrasNotaFiscal::RemoveArquivoChequeRestante();   // a cheque file the last session's tool left
    ui_->dbgdNotaFiscalPedido->SetMultiSelect(true);
    ui_->dbgdNotaFiscalPedido->ReadOnly = true;
    ui_->dbgdItensPedido->ReadOnly = true;
    ui_->dbgdNota->ReadOnly = true;
    Colunas(*ui_->dbgdNotaFiscalPedido, colunasPedido);
    Colunas(*ui_->dbgdItensPedido, colunasItens);
    Colunas(*ui_->dbgdNota, colunasNota);
    // the coded columns show texts longer than their codes ("Entrada", "Cancelada"): room for the longest
    for (const auto& [campo, textos] : {std::pair{"ENTRADA_SAIDA", QStringList{"Saída", "Entrada"}},
                                        std::pair{"OPERACAOP", QStringList{"Cancelada", "OK"}}})
        if (ui::GridColumn* c = ui_->dbgdNota->FindColumn(campo)) {
            // The result is the widest text in the grid's font plus 12 pixels: if "Entrada"
            // measured 50 and "Saída" 35, the column would get 62. A column missing from the grid
            // is skipped.
            int largura = 0;
            for (const QString& t : textos)
                largura = std::max(largura, ui_->dbgdNota->fontMetrics().horizontalAdvance(t) + 12);
            c->Width = largura;
        }
    ui_->dbgdNota->ApplyColumns();
    // The layout name ends in the queue kind, so orders (0) and returns (1) keep separate layouts,
    // "dbgdNotaFiscalPedido0" and "dbgdNotaFiscalPedido1". FormClose builds the name the same way;
    // the two must stay equal.
    SalvarConfiguracaoDBGridComNome(*ui_->dbgdNotaFiscalPedido, true, "dbgdNotaFiscalPedido" + QString::number(Regras.rgTipo));
    // Whatever is not "S", an empty parameter included, becomes "N", because the table below is
    // compared with exactly these two values.
    const QString nfe = dmGlobal->ParamEmpresa("NFE") == "S" ? "S" : "N";
    const QString nfse = dmGlobal->ParamEmpresa("NFSE") == "S" ? "S" : "N";
    for (const BotoesImpressao& b : botoesImpressao)
        if (nfe == b.nfe && nfse == b.nfse) {
            ui_->bbImprimir->setText(QString::fromUtf8(b.imprimir));
            ui_->bbReimprimir->setText(QString::fromUtf8(b.reimprimir));
        }
    // This is only a warning: the window still opens. The break keeps it to one message when both
    // windows are visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((w->objectName() == "fmSaida" || w->objectName() == "fmEntrada") && w->isVisible()) {
            MostraAviso("As janelas de entrada e saída devem se fechadas para uso da nota fiscal!");
            break;
        }
    // the popups, in the order the user reads them
    puNota_ = new QMenu(this);
    for (QAction* a : {ui_->miNovo, ui_->miImprimir, ui_->miConfigurarImpressao, ui_->miReimpressao,
                       ui_->miContasReceber, ui_->miAltNumero, ui_->miAltNumeroSerie, ui_->miRepetirDados,
                       ui_->miRelatorioRomaneio, ui_->miPesquisarSaida, ui_->miPesquisarEntrada, ui_->miTransLocal,
                       ui_->Conferncia1, ui_->AbrirPeido1, ui_->miSelecionarLote, ui_->miSelecaoMultipla,
                       ui_->miEtiquetaEntrega, ui_->miEtiquetaVolume, ui_->miEtiquetaEndereco,
                       ui_->miImpressoraCheque, ui_->miMensagemCorpo, ui_->miAbrirDocumento, ui_->miComprovanteNS,
                       ui_->Observaodopedido1, ui_->miEnviarEmail})
        puNota_->addAction(a);
    puNota_->addSeparator();
    puNota_->addAction(ui_->miSair);
    // The tag marks the five commands that puNotaPopup leaves visible when PVCONTACOMISSAO is "6".
    // A new command that must stay available in that mode has to be added here.
    for (QAction* a : {ui_->miAltNumero, ui_->miPesquisarSaida, ui_->miPesquisarEntrada, ui_->AbrirPeido1,
                       ui_->miAbrirDocumento})
        a->setProperty("tag", 1);
    puVendas_ = new QMenu(this);
    for (QAction* a : {ui_->AbrirPedidodeVenda1, ui_->miMostrarProdutos, ui_->miMostrarPedidos, ui_->miPedRetirarFila,
                       ui_->miPedRetirarTodosFila, ui_->miPedConferencia, ui_->miPedUnirPedidos,
                       ui_->miPedUnirPedidosMarcaImp, ui_->miPedSeparaLocal, ui_->miPedGerarRecibo, ui_->miPedTabVenc,
                       ui_->AtualizarEstoque1, ui_->AtualizarEstoqueSrie1, ui_->miPedContasReceber,
                       ui_->MostrarTotalSelecionado1, ui_->GerarNFTodaSeleo1, ui_->miPedConferirLote, ui_->miPVObsAdic,
                       ui_->miFilial})
        puVendas_->addAction(a);
    puVendas_->addSeparator()->setVisible(false);
    puVendas_->addAction(ui_->miPedNumeroSerie);
    ui_->miPedNumeroSerie->setVisible(false);
    puVendas_->addSeparator();
    puVendas_->addAction(ui_->GerarSequnciadeCarga1);
    puVendas_->addAction(ui_->miPedSair);
    // The queue and its items share one popup. The pointer g is captured by value, since the loop
    // variable is gone when the menu is requested, and the point is mapped through the viewport
    // because a scroll area reports it in viewport coordinates.
    for (ui::DBGrid* g : {ui_->dbgdNotaFiscalPedido, ui_->dbgdItensPedido}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        ui::Connect(g, &QWidget::customContextMenuRequested, this,
                    [this, g](const QPoint& p) { puVendas_->popup(g->viewport()->mapToGlobal(p)); });
    }
    ui_->dbgdNota->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(ui_->dbgdNota, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // Visibility is settled just before the menu opens, so it follows the queue kind and
        // parameter of that moment.
        puNotaPopup();
        puNota_->popup(ui_->dbgdNota->viewport()->mapToGlobal(p));
    });
}

void TfmNotaFiscal::puNotaPopup()
{
    // The order counts: under "6" the loop below decides last and hides this command again, as it
    // has no tag. A missing property reads as 0, so an action without a tag is hidden, miSair
    // among them.
    ui_->miAltNumeroSerie->setVisible(Marcado(ui_->rgTipo) == 1);
    if (dmGlobal->ParamEmpresa("PVCONTACOMISSAO") == "6")
        for (QAction* a : puNota_->actions())
            if (!a->isSeparator())
                a->setVisible(a->property("tag").toInt() == 1);
}

void TfmNotaFiscal::Liga()
{
    TRegrasNotaFiscal& r = Regras;
    // Through these callbacks Regras can refresh, close or minimise the window and ask which rows
    // are selected without knowing its widgets.
    r.AtualizarTela = [this] { MostraEstado(); };
    r.FecharJanela = [this] { Close(); };
    r.MinimizarJanela = [this] { setWindowState(Qt::WindowMinimized); };
    r.LinhasSelecionadas = [this] {
        QList<db::Bookmark> s = ui_->dbgdNotaFiscalPedido->SelectedRows();
        return s;
    };
    ui::OnClick(ui_->bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(ui_->bbGeraNota, this, [this] { bbGeraNotaClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { bbSairClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { Regras.SalvarNF(); });
    ui::OnClick(ui_->sbPesqTrans, this, [this] { Regras.sbPesqTransClick(); });
    ui::OnClick(ui_->sbPesqDocSaidConsig, this, [this] { Regras.sbPesqDocSaidConsigClick(); });
    // Disabling the button also stops the popup's miImprimir, because that command goes through
    // click(), which does nothing on a disabled button.
    r.HabilitaImprimir = [this](bool b) { ui_->bbImprimir->setEnabled(b); };
    r.TextoMensagem = [this] { return ui_->dblcMensagem->currentText(); };
    r.sCaptionImprimir = ui_->bbImprimir->text();
    ui::OnClick(ui_->bbImprimir, this, [this] { Regras.bbImprimirClick(); });
    ui::OnClick(ui_->bbReimprimir, this, [this] {
        // The caption acts as the mode. Any text FormCreate took from botoesImpressao opens the
        // situation screen, for NFS-e as well as NF-e; only the form's own caption leads to the
        // plain reprint. Changing the caption in the form without changing this text would
        // redirect the button.
        if (ui_->bbReimprimir->text() != "&Reimpressão")
            ExecutarItemPrincipal("miPrincFaturamentoSituacaoNFe");
        else
            Regras.bbReimprimirClick();
    });
    ui::OnClick(ui_->bbConfiguracao, this, [] { AbrirConfiguracaoNotaFiscal(); });
    ui::OnClick(ui_->bbContasReceber, this, [this] { Regras.bbContasReceberClick(); });
    ui::OnClick(ui_->bbOutrosDados, this, [this] { bbOutrosDadosClick(); });
    for (QRadioButton* b : ui_->rgTipo->findChildren<QRadioButton*>())
        ui::Connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the choice emits toggled twice, once for the button going off and once for
            // the one going on. Only the second is handled, after LeFiltros has put the new kind
            // in Regras, so rgTipoClick runs once and sees it.
            if (!on)
                return;
            LeFiltros();
            Regras.rgTipoClick();
            ui_->miPedUnirPedidos->setText(Regras.sUnirPedidos);
        });
    // editingFinished fires on Enter and when the field loses focus, so with this parameter value
    // leaving the field is enough to search. An empty text does not start one.
    ui::Connect(ui_->edTexto, &QLineEdit::editingFinished, this, [this] {
        if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 18 && !ui_->edTexto->text().isEmpty())
            bbPesquisarClick();
    });
    ui_->dbgdNotaFiscalPedido->OnDblClick = [this] { Regras.dbgdNotaFiscalPedidoDblClick(); };
    ui_->dbgdItensPedido->OnDblClick = [this] { Regras.dbgdItensPedidoDblClick(); };
    ui_->dbgdNotaFiscalPedido->OnTitleClick = [this](ui::GridColumn& c) { dbgdNotaFiscalPedidoTitleClick(c); };
    ui_->dbgdItensPedido->OnTitleClick = [this](ui::GridColumn& c) { dbgdItensPedidoTitleClick(c); };
    ui_->dbgdNotaFiscalPedido->OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& estilo) {
        dbgdNotaFiscalPedidoDrawColumnCell(estilo);
    };
    // the popups' commands
    struct Comando {
        QAction* acao;
        std::function<void()> fn;
    };
    const Comando comandos[] = {
        {ui_->miNovo, [this] { Regras.qnota.Close(); }},
        {ui_->miAltNumero, [this] { Regras.miAltNumeroClick(); }},
        {ui_->miAltNumeroSerie, [this] { Regras.miAltNumeroSerieClick(); }},
        {ui_->miPesquisarSaida, [this] { Regras.miPesquisarSaidaClick(); }},
        {ui_->miPesquisarEntrada, [this] { Regras.miPesquisarEntradaClick(); }},
        {ui_->miTransLocal, [this] { Regras.miTransLocalClick(); }},
        {ui_->miSair, [this] { miSairClick(); }},
        {ui_->miPedSair, [this] { miSairClick(); }},
        {ui_->miMostrarProdutos, [this] { Regras.dbgdNotaFiscalPedidoDblClick(); }},
        {ui_->miMostrarPedidos, [this] { Regras.dbgdItensPedidoDblClick(); }},
        {ui_->miPedRetirarFila, [this] { Regras.miPedRetirarFilaClick(); }},
        {ui_->miPedRetirarTodosFila, [this] { Regras.miPedRetirarTodosFilaClick(); }},
        {ui_->miPedUnirPedidos, [this] { Regras.miPedUnirPedidosClick(false); }},
        {ui_->miPedUnirPedidosMarcaImp, [this] { Regras.miPedUnirPedidosClick(true); }},
        {ui_->miPedSeparaLocal, [this] {
             // Tested before the question is asked, because only the order queue has
             // NUMERO_PEDIDO; the rows of a returns queue are keyed by DECODIGO.
             if (Regras.rgTipo == 0 &&
                 MostraPergunta("Tem certeza de que deseja dividir o pedidos por locais de estoque?", {"Sim", "Não"}) ==
                     "Sim")
                 Regras.SepararPedidoLocalEstoque(Regras.quPedido.FieldByName("NUMERO_PEDIDO").AsString());
         }},
        {ui_->miPedTabVenc, [this] { Regras.miPedTabVencClick(); }},
        {ui_->AtualizarEstoque1, [this] { Regras.AtualizarEstoque1Click(false); }},
        {ui_->AtualizarEstoqueSrie1, [this] { Regras.AtualizarEstoque1Click(true); }},
        {ui_->MostrarTotalSelecionado1, [this] { Regras.MostraPedidoTotalSelecionado(); }},
        {ui_->GerarNFTodaSeleo1, [this] {
             // Regras works on its own copies of the filters. Without this call the command would
             // run with the values of the last read, not with what the user sees in the widgets
             // now.
             LeFiltros();
             Regras.GerarNFTodaSeleo1Click();
         }},
        {ui_->miFilial, [this] { Regras.miFilialClick(); }},
        {ui_->miPedConferencia, [this] { Regras.miPedConferenciaClick(); }},
        {ui_->Conferncia1, [this] { Regras.Conferncia1Click(); }},
        {ui_->Observaodopedido1, [this] { Regras.Observaodopedido1Click(); }},
        {ui_->GerarSequnciadeCarga1, [this] { Regras.GerarSequnciadeCarga1Click(); }},
        {ui_->miImprimir, [this] { ui_->bbImprimir->click(); }},
        {ui_->miReimpressao, [this] { ui_->bbReimprimir->click(); }},
        {ui_->miConfigurarImpressao, [this] { ui_->bbConfiguracao->click(); }},
        {ui_->miContasReceber, [this] { ui_->bbContasReceber->click(); }},
        {ui_->miRepetirDados, [this] { Regras.miRepetirClick(); }},
        {ui_->miEnviarEmail, [this] { Regras.EnviarEmail1Click(); }},
        {ui_->miPedGerarRecibo, [this] {
             LeFiltros();
             Regras.GerarRecibo1Click();
         }},
        {ui_->miSelecionarLote, [this] { Regras.miSelecionaLoteClick(); }},
        {ui_->miSelecaoMultipla, [this] { Regras.SeleoMltipla1Click(); }},
        {ui_->miAbrirDocumento, [this] { Regras.AbrirDocumento1Click(); }},
        {ui_->miPedNumeroSerie, [this] { Regras.miItemNSClick(); }},
        {ui_->miComprovanteNS, [this] { Regras.ComprovanteNdeSrie1Click(); }},
        {ui_->miPedConferirLote, [this] { Regras.ConferirLoteNS1Click(); }},
        {ui_->miEtiquetaEntrega, [this] { Regras.EtiquetaEntrega(false, false); }},
        {ui_->miEtiquetaVolume, [this] { Regras.EtiquetaEntrega(true, false); }},
        {ui_->miEtiquetaEndereco, [this] { Regras.EtiquetaEntrega(false, true); }},
        {ui_->miImpressoraCheque, [this] { Regras.ImpressoraCheque1Click(); }},
        {ui_->miMensagemCorpo, [this] { Regras.MensagemnoCorpo1Click(); }},
        {ui_->miPedContasReceber, [this] {
             LeFiltros();
             Regras.ContasaReceber1Click();
             MostraEstado();
         }},
    };
    for (const Comando& c : comandos)
        ui::OnTriggered(c.acao, this, c.fn);
    ui::OnTriggered(ui_->miRelatorioRomaneio, this, [this] { miRelRomaneioClick(); });
    ui::OnTriggered(ui_->AbrirPedidodeVenda1, this, [this] { Regras.AbrirPedidodeVenda1Click(); });
    ui::OnTriggered(ui_->AbrirPeido1, this, [this] {
        LeFiltros();
        Regras.AbrirPeido1Click();
    });
    ui::OnTriggered(ui_->miPVObsAdic, this, [this] { Regras.miPVObsAdicClick(); });
    ui_->dbgdNota->OnDblClick = [this] { Regras.AbrirDocumento1Click(); };
    // the header box's labels
    const std::pair<QLabel*, std::function<void()>> rotulos[] = {
        {ui_->laObservacao, [this] { Regras.laOutros2Click(); }},
        {ui_->laMensagem, [this] { Regras.laOutros3Click(); }},
        {ui_->laEspecie, [this] { Regras.laOutros6Click(); }}};
    for (const auto& [rotulo, fn] : rotulos) {
        rotulo->setCursor(Qt::PointingHandCursor);
        ui::OnMouseClick(rotulo, fn);
    }
}

namespace {

// The header box's twelve places: their label and edit, and what each shows in either view.
struct CampoCaixa {
    // Pointers to members let the table be a constant outside the class; they are resolved against
    // the ui_ of the window when the box is drawn.
    QLabel* Ui::TfmNotaFiscal::*rotulo;
    QWidget* Ui::TfmNotaFiscal::*controle;
    const char* tituloDados;
    const char* campoDados;
    const char* tituloImpostos;
    const char* campoImpostos;
};
// The rows must keep the order of the edicoes array in OutrosDadosNotaFiscal, which pairs label
// and edit by position. Column names do not always fit the caption: "Placa" is bound to
// DATA_BALANCO and "Referente à NF" to QTDE_ANTERIOR_BALANCO, so follow this table when looking
// for a value.
const CampoCaixa camposCaixa[] = {
    {&Ui::TfmNotaFiscal::laTransportadora, nullptr, "Transportadora", "TRANSPORTADORA", "BCI", "BCI"},
    {&Ui::TfmNotaFiscal::laObservacao, nullptr, "Observações", "OBSERVACAO_NF", "Valor ICMS", "TOTAL_ICMS"},
    {&Ui::TfmNotaFiscal::laMensagem, nullptr, "Mensagem", "COD_MENSAGEM", "BCI Substituição", "SUBST_TRIB"},
    {&Ui::TfmNotaFiscal::laPlaca, nullptr, "Placa", "DATA_BALANCO", "Valor ICMS Subst.", "ICMS_SUBST"},
    {&Ui::TfmNotaFiscal::laEspecie, nullptr, "Espécie", "ESPECIE", "Valor Tot.Produtos", "TOTAL_PRODUTOS"},
    {&Ui::TfmNotaFiscal::laVolume, nullptr, "Volume (Número)", "VOLUME", "Valor Frete", "FRETE"},
    {&Ui::TfmNotaFiscal::laMarca, nullptr, "Marca", "MARCA", "Valor Seguro", "VALOR_SEGURO"},
    {&Ui::TfmNotaFiscal::laDataSaida, nullptr, "Data Saída", "DATA_SAIDA", "Outras Despesas", "DESPESAS"},
    {&Ui::TfmNotaFiscal::laPesoBruto, nullptr, "Peso Bruto", "PESO_BRUTO", "Valor Tot.IPI", "TOTAL_IPI"},
    {&Ui::TfmNotaFiscal::laPesoLiq, nullptr, "Peso Líquido", "PESO_LIQ", "Total NF", "TOTAL_DOC"},
    {&Ui::TfmNotaFiscal::laRefNF, nullptr, "Referente à NF", "QTDE_ANTERIOR_BALANCO", "Valor ISSQN", "METOTALISSQN"},
    {&Ui::TfmNotaFiscal::laHora, nullptr, "Hora", "HORA_SAIDA", "Total Serviços", "MEVALORSERVICO"},
};

} // namespace

void TfmNotaFiscal::HabilitacaoAlteracaoImpostos(bool bHabilitado)
{
    // The edits are shared by both views, so this also decides whether tax values can be typed:
    // dbedTransportadora shows BCI in the tax view, dbedObservacao TOTAL_ICMS and dbedPesoLiq
    // TOTAL_DOC. Edits not listed here, such as dbedEspecie and dbedVolume, keep their state.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->dbedTransportadora, ui_->dbedMensagem, ui_->dbedObservacao,
                                                      ui_->dbedDataSaida, ui_->dbedPlaca, ui_->dbcbFrete,
                                                      ui_->dbedPesoBruto, ui_->dbedPesoLiq})
        w->setEnabled(bHabilitado);
}

void TfmNotaFiscal::bbOutrosDadosClick()
{
    db::Query& nota = Regras.qnota;
    // The lines below read the current note without another test, so they depend on the true
    // argument making MostraAviso end the click.
    if (!nota.Active() || nota.IsEmpty())
        MostraAviso("Não há nota fiscal selecionada!", true);
    const QString tipo = dmVendas()->TipoOperacao(nota.FieldByName("OPERACAO_DOC").AsString());
    HabilitacaoAlteracaoImpostos(tipo == "9" || tipo == "D" || tipo == "5" || tipo == "A");
    OutrosDadosNotaFiscal();
    dmGlobal->GravaLog(IbUserName, "Verificou impostos na Nota Fiscal", nota.FieldByName("DOCUMENTO").AsString(),
                       "ACEM1401", QDate::currentDate(), QTime::currentTime());
}

void TfmNotaFiscal::OutrosDadosNotaFiscal()
{
    // Each call flips the view and then sets titles, bindings and visibility from the new value,
    // so two calls bring the box back to where it was.
    impostos_ = !impostos_;
    Ui::TfmNotaFiscal& u = *ui_;
    QWidget* edicoes[] = {u.dbedTransportadora, u.dbedObservacao, u.dbedMensagem, u.dbedPlaca,
                          u.dbedEspecie,        u.dbedVolume,     u.dbedMarca,    u.dbedDataSaida,
                          u.dbedPesoBruto,      u.dbedPesoLiq,    u.dbedRefNF,    u.dbedHora};
    int i = 0;
    for (const CampoCaixa& c : camposCaixa) {
        (u.*c.rotulo)->setText(QString::fromUtf8(impostos_ ? c.tituloImpostos : c.tituloDados));
        const QString campo = impostos_ ? c.campoImpostos : c.campoDados;
        QWidget* w = edicoes[i++];
        // The two edit classes are bound through different members, hence the casts. A control of
        // another class would get its new label but keep its old field, without any error.
        if (auto* e = dynamic_cast<ui::DBEdit*>(w))
            e->Bind(&Regras.qnota, campo);
        else if (auto* n = dynamic_cast<ui::DBNumberEdit*>(w))
            n->Link().Bind(&Regras.qnota, campo);
    }
    // These controls have no counterpart in the tax view, so they are hidden there instead of
    // being bound to another field.
    for (QWidget* w : std::initializer_list<QWidget*>{u.dbcbEstado, u.sbPesqDocSaidConsig, u.laQtde, u.dbedQtde,
                                                      u.dblcTransportadora, u.dblcMensagem, u.sbPesqTrans, u.laFrete,
                                                      u.dbcbFrete})
        w->setVisible(!impostos_);
    // The title names the view on screen and the button the one a click leads to, so their texts
    // are always opposite.
    u.gbOutrosDados->setTitle(impostos_ ? "Cálculo dos Impostos" : "Dados Adicionais");
    u.bbOutrosDados->setText(impostos_ ? "Dados Adicionais" : "Impostos");
}

void TfmNotaFiscal::LeFiltros()
{
    // Not everything read here is written back by MostraEstado: rgTipo and ckCargas go only from
    // the widgets to Regras, so a change Regras made to them would not show.
    Regras.rgCampo = Marcado(ui_->rgCampo);
    Regras.rgOrdem = Marcado(ui_->rgOrdem);
    Regras.rgTipo = Marcado(ui_->rgTipo);
    Regras.edTexto = ui_->edTexto->text();
    Regras.edFilial = ui_->edFilial->text();
    Regras.ckCargas = ui_->ckCargas->isChecked();
}

void TfmNotaFiscal::ColunasFila()
{
    // The kind is taken from the fields of the open query, not from rgTipo, because the user can
    // change the radio button before a new search replaces the rows. A closed queue counts as
    // orders.
    const bool devolucao = Regras.quPedido.Active() && Regras.quPedido.FindField("DECODIGO");
    // Columns are rebuilt only when the kind changes; doing it at each refresh would throw away
    // widths and positions the user has set.
    if (devolucao != filaDevolucao_) {
        filaDevolucao_ = devolucao;
        if (devolucao)
            Colunas(*ui_->dbgdNotaFiscalPedido, colunasDevolucao);
        else
            Colunas(*ui_->dbgdNotaFiscalPedido, colunasPedido);
    }
}

void TfmNotaFiscal::MostraEstado()
{
    ui_->edTexto->setText(Regras.edTexto);
    ui_->edFilial->setText(Regras.edFilial);
    Marca(ui_->rgCampo, Regras.rgCampo);
    Marca(ui_->rgOrdem, Regras.rgOrdem);
    ui_->laRegEnc->setText(Regras.laRegEnc);
    ui_->gbPesquisaPedido->setTitle(Regras.gbPesquisaPedido);
    // The two grids are shown in turn: while the items are visible the queue is hidden, and the
    // other way round.
    ui_->dbgdItensPedido->setVisible(Regras.bItensVisiveis);
    ui_->dbgdNotaFiscalPedido->setVisible(!Regras.bItensVisiveis);
    ColunasFila();
}

void TfmNotaFiscal::bbPesquisarClick()
{
    LeFiltros();
    Regras.bbPesquisarClick();
    SalvarConfiguracaoDBGridComNome(*ui_->dbgdNotaFiscalPedido, true, "dbgdNotaFiscalPedido" + QString::number(Regras.rgTipo));
    MostraEstado();
}

void TfmNotaFiscal::dbgdNotaFiscalPedidoTitleClick(ui::GridColumn& coluna)
{
    ui::DBGrid& g = *ui_->dbgdNotaFiscalPedido;
    int indice = 0;   // taken first: the search may lay the columns out again
    // The column is found by address. If it is not in the grid, indice ends equal to ColumnCount,
    // and the last test then skips the title click; that test also covers a search that left fewer
    // columns.
    while (indice < g.ColumnCount() && &g.Columns(indice) != &coluna)
        ++indice;
    // With the queue still closed, a title click first runs the search. That can destroy the
    // object coluna refers to, so only the index is used from here on.
    if (!Regras.quPedido.Active())
        bbPesquisarClick();
    if (indice < g.ColumnCount())
        dbgdGeralTitleClick(g, indice);
}

void TfmNotaFiscal::dbgdItensPedidoTitleClick(ui::GridColumn& coluna)
{
    dbgdGeralTitleClick(*ui_->dbgdItensPedido, coluna);
}

void TfmNotaFiscal::dbgdNotaFiscalPedidoDrawColumnCell(ui::CellStyle& estilo)
{
    // clSkyBlue
    static const QColor azulCeu(0xA6, 0xCA, 0xF0);
    db::Query& fila = Regras.quPedido;
    // Only the order queue is coloured. FindField returning null is accepted, so a query without
    // VESEQCONTCARGA just leaves the rows plain; a value of 3 paints the cell and 0 does not.
    if (Regras.rgTipo != 0 || !fila.Active() || fila.IsEmpty())
        return;
    if (db::Field* carga = fila.FindField("VESEQCONTCARGA"); carga && carga->AsInteger() > 0)
        estilo.Background = azulCeu;
}

void TfmNotaFiscal::bbGeraNotaClick()
{
    LeFiltros();
    // The rules may have changed their state before failing, so the screen is refreshed on that
    // path too, and the exception then goes on to the caller.
    try {
        Regras.bbGeraNotaClick();
    } catch (...) {
        MostraEstado();
        throw;
    }
    MostraEstado();
}

void TfmNotaFiscal::bbSairClick()
{
    Regras.SalvarNF();
    Close();
}

// Unlike bbSairClick, this closes without calling Regras.SalvarNF.
void TfmNotaFiscal::miSairClick() { Close(); }

void TfmNotaFiscal::FormShow()
{
    // what the activation opens: the lookups, the connected branch, the list refreshed
    if (dmParceiros)
        dmGlobal->AbreComInstrucaoPropria(dmParceiros->quTransportador);
    if (dmFiscal() && !dmFiscal()->quMensagem.Active())
        dmFiscal()->quMensagem.Open();
    // The lists are reloaded after both datasets have been opened, since they are filled from
    // them.
    ui_->dblcTransportadora->ReloadList();
    ui_->dblcMensagem->ReloadList();
    const QString filtra = dmGlobal->ParamEmpresa("UGFILTRAFILIAL");
    if (filtra == "T" || filtra == "E")
        ui_->edFilial->setText(dmGlobal->FilialAtual());
    if (Regras.qnota.Active() && !Regras.qnota.IsEmpty())
        Regras.qnota.Refresh();
}

void TfmNotaFiscal::FormClose(ui::CloseAction& action)
{
    // The layout is stored under the kind last read into Regras, the same name used after a
    // search.
    SalvarConfiguracaoDBGridComNome(*ui_->dbgdNotaFiscalPedido, false, "dbgdNotaFiscalPedido" + QString::number(Regras.rgTipo));
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

bool TfmNotaFiscal::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && ui_->dbedTransportadora->hasFocus()) {
        Regras.sbPesqTransClick();
        return true;
    }
    // Delete is the way to empty the state, because the combo's list holds no blank entry. The
    // note must be in edit before the field is cleared; with no note loaded the key is left to the
    // control.
    if (event->key() == Qt::Key_Delete && ui_->dbcbEstado->hasFocus() && Regras.qnota.Active() &&
        !Regras.qnota.IsEmpty()) {
        Regras.qnota.Edit();
        Regras.qnota.FieldByName("MEPLACAESTADO").Clear();
        return true;
    }
    return false;
}

void AbreNotaFiscal(int tipoFila, const QString& numero, const QString& filial)
{
    // The test relies on the pointer being null again once caFree has freed a closed window;
    // BindGlobal receives its address for that. A window still open is reused with its current
    // state.
    if (!fmNotaFiscal) {
        fmNotaFiscal = new TfmNotaFiscal();
        fmNotaFiscal->BindGlobal(&fmNotaFiscal);
    }
    TfmNotaFiscal& f = *fmNotaFiscal;
    // The filters are written after Show because FormShow may put the connected branch in
    // edFilial, and the branch given by the caller has to win.
    f.Show();
    f.setWindowState(Qt::WindowNoState);
    f.Tela().edTexto->setText(numero);
    f.Tela().edFilial->setText(filial);
    Marca(f.Tela().rgCampo, 0);
    Marca(f.Tela().rgTipo, tipoFila == 1 ? 1 : 0);
    f.bbPesquisarClick();
    // the exact row of the number given, never the first that contains it
    db::Query& fila = f.Regras.quPedido;
    // Returns are keyed by DECODIGO and, when a branch is given, must match DELOCAL as well;
    // orders are matched by number alone. The break leaves the cursor on the row found, ready for
    // bbGeraNotaClick.
    const char* chave = tipoFila == 1 ? "DECODIGO" : "NUMERO_PEDIDO";
    bool achou = false;
    if (fila.Active())
        for (fila.First(); !fila.Eof(); fila.Next())
            if (fila.FieldByName(chave).AsString().trimmed() == numero.trimmed() &&
                (tipoFila != 1 || filial.isEmpty() || fila.FieldByName("DELOCAL").AsString() == filial)) {
                achou = true;
                break;
            }
    // The search may have filled the queue with other rows, so the true argument must end the call
    // here; otherwise the note would be generated for a row nobody asked for.
    if (!achou)
        MostraAviso("Pedido " + numero + " não está na fila de impressão.", true);
    f.bbGeraNotaClick();
}

namespace {

// The order window hands its queued order over by number.
const bool servicoNotaFiscal = [] {
    ServicosVendas().TfmNotaFiscal = [](const QString& pedido) { AbreNotaFiscal(0, pedido); };
    // the instalment slip heads with the window's document when it is on the split one
    ServicosParcelamento().DocumentoJanela = []() -> db::DataSet* {
        // The answer is null while the window is not open. Otherwise it points into the window, so
        // a caller must not keep it after the window closes.
        return fmNotaFiscal ? &fmNotaFiscal->Regras.qnota : nullptr;
    };
    return true;
}();

} // namespace

void TfmNotaFiscal::miRelRomaneioClick()
{
    // freed also after a failure
    auto relatorio = std::make_unique<TqrNotaFiscalRomaneioImpressao>();
    // Without a current note the selection gets an empty document. The report is destroyed when
    // this method ends, so VisualizaRelatorio must be done with it by the time it returns.
    relatorio->SelecaoRomaneio(Regras.qnota.Active() && !Regras.qnota.IsEmpty()
                                   ? Regras.qnota.FieldByName("DOCUMENTO").AsString()
                                   : QString());
    VisualizaRelatorio(*relatorio);
}
