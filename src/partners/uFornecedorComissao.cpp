// The seller commission tool: filters and options, the calculation, the lower tabs' lists and the keys.
#include "partners/uFornecedorComissao.h"
#include "core/uChaves.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/uFornecedorComissaoImpressao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "reports/uRelatorio.h"
#include "prompts/uAutorizacao.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uServicosPesquisa.h"
#include "partners/uServicosParceiros.h"
#include "core/uDataSetAcima.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uFornecedorComissao.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QTabWidget>
#include <utility>

// Gathers the filters of the window, has calc_ work out the commission from them, and lists the
// result, prints it or starts its payment. LerFiltros copies the widgets into calc_.filtros, which
// PesquisarComissao reads to build its SQL, so it has to run before each search. The lower tabs
// share the single query quPesq, so a search there replaces the rows of the one before; the report
// has its own quRelCom. semPesquisaAba_ keeps tab changes made by code from starting a search, and
// vendedorTravado_ keeps the seller fixed once TravaVendedor has found one. The receipt and the
// listing print calc_.cdsComissao, that is, what the last calculation left there.
TfmFornecedorComissao* fmFornecedorComissao = nullptr;

namespace {

// Initialised when the program loads, so the window is registered before any instance exists; the
// pointer above is still null then. The constructor mentions the constant only to keep the
// compiler from reporting it as unused.
const bool comissaoFornecedorRegistrada = [] {
    RegistrarJanelaModulo("TfmFornecedorComissao", fmFornecedorComissao);
    RegistrarJanelaTeste("TfmFornecedorComissao", fmFornecedorComissao);
    return true;
}();

// The grids' columns: caption, field.
using Colunas = std::vector<std::pair<const char*, const char*>>;
const Colunas colunasComissao = {
    {"Código", "foCodigo"},           {"Nome", "foNome"},
    {"Comissão", "cvDescricao"},      {"Valor da Comissão", "cvValor"},
    {"     Vendido Produtos", "cvMontante"}, {"Vendido Serviços", "cvMontanteServico"},
    {"  Itens", "cvItens"},           {"Valor Devolucao/Aberto", "cvValorDevolvido"},
    {"Pagamento", "cvPagamento"},     {"Pagamento Gerado", "cvComissaoEmPagamento"},
    {"Comissão Paga", "cvComissaoPaga"}};
// The field names must match the aliases in aliasItensVendidos apart from letter case, odd
// spelling included: "Qunatidadeproduto" is the column's name there too.
const Colunas colunasItens = {{"Documento", "documento"}, {"Data ", "Data"},         {"Código", "CodigoProduto"},
                              {"Descrição", "Descricao"}, {"Qtde.", "Qunatidadeproduto"},
                              {"Valor Unitário", "Valor_unitarioproduto"}, {"Valor Total", "valor_total_unit"},
                              {"Comissão", "Comissao"},   {"Vendedor", "Vendedor"}};
// These fields come from the tpcPagamento query, which also selects sequencia_documento and
// data_vcto without showing them here.
const Colunas colunasPagamentos = {{"Documento", "numero_documento"}, {"Vendedor", "fnome"},
                                   {"Situação", "situacao"},          {"Emissão", "data_emissao"},
                                   {"Pagamento", "data_pgto"},        {"Valor Documento", "valor_dcto"},
                                   {"Valor Pago", "valor_pago"}};
// MECOMISSAODOCUMENTO is an alias: with ckCalcVendedorAux on, PesquisarComissao fills it from
// Doc.MECOMISSAODOCUMENTOAUX, so the column list serves both cases.
const Colunas colunasDocumento = {{"Documento", "documento"}, {"Data ", "Data"},
                                  {"Vendedor", "VENDEDOR"},   {"Valor Total", "TOTAL_DOC"},
                                  {"Comissão", "COMISSAOCALCULADA"}, {"Conta Pagar", "MECOMISSAODOCUMENTO"}};
const Colunas colunasParcela = {{"Doc.", "documento"},       {"Seq", "SEQUENCIA"},
                                {"Emissão", "Data"},         {"Pagamento", "data_pagamento"},
                                {"Vendedor", "FNOME"},       {"Valor Total", "TOTAL_DOC"},
                                {"Valor Parcela", "Valor_Documento"}, {"Comissão", "COMISSAOCALCULADA"},
                                {"Conta Pagar", "CRCOMISSAODOCUMENTO"}};

// Replaces whatever columns the grid has, so a user's widths and order are lost. For that reason
// the two payment grids get this call once, in the constructor, while the other grids get it again
// after a search. Captions are decoded as UTF-8 because they carry accents; field names have to
// stay plain.
void PoeColunas(ui::DBGrid* grade, const Colunas& colunas)
{
    grade->ClearColumns();
    for (const auto& [titulo, campo] : colunas)
        grade->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    grade->ApplyColumns();
}

// The 38 columns of the sold items' list (also its group-by).
const char* const colunasItensVendidos =
    "Item.sequencia, Item.codigoproduto, Prod.descricao, Prod.prCMV, Prod.prCodigoFornecedor, "
    "Item.qunatidadeproduto, Item.Valor_unitarioproduto, Item.data, Item.documento, Item.serie, Item.Comissao, "
    "Item.meitComissaoPer, Item.meitComissaoDEVVALOR, Item.Valor_total_unit, "
    "Item.valor_total_unit * Comi.cvMonPercentual / 100, Item.DESCONTOPRODUTO, Cli.NOME, Forn.fNome, "
    "Cli.CLCOMISSAO, Forn.fComissao, Comi.cvMonPercentual, Comi.cvMonTipo, Comi.cvAliquota, Comi.cvCodigo, "
    "Comi.cvServico, Comi.cvServicoCom, Comi.cvvarmaiorque, Comi.cvvarmenorque, Prod.Com_Fab_s_Fs, {PRECO}, "
    "Item.Pco_Custo, Doc.Total_Doc, Tab.Descricao, Comi.CVPAGAMENTO, Doc.MECOMISSAOTMP, "
    "Doc.Total_Doc - Doc.Total_ipi, Item.meitcomissaoaux, Forn.fcod";
// One name per expression of the list above, in the same order. The fifteenth, ValorTotalMontante,
// is computed: an item total of 200 with cvMonPercentual 5 gives 10.
const char* const aliasItensVendidos =
    "sequencia, codigoproduto, descricao, prCMV, prCodigoFornecedor, qunatidadeproduto, Valor_unitarioproduto, "
    "data, documento, serie, Comissao, meitComissaoPer, meitComissaoDEVVALOR, Valor_total_unit, ValorTotalMontante, "
    "DESCONTOPRODUTO, Cliente, Vendedor, CLCOMISSAO, fComissao, cvMonPercentual, cvMonTipo, cvAliquota, cvCodigo, "
    "cvServico, cvServicoCom, cvvarmaiorque, cvvarmenorque, Com_Fab_s_Fs, PCO_VENDA, Pco_Custo, Total_Doc, "
    "TabelaVencimento, CVPAGAMENTO, MECOMISSAOTMP, Total_Sem_ipi, meitcomissaoaux, fcod";

// Pairs the lists by position: "Prod.descricao, Cli.NOME" with "descricao, Cliente" gives
// "Prod.descricao as descricao, Cli.NOME as Cliente". The split is on comma plus space, so no
// expression may contain that pair, the text put in for {PRECO} included; otherwise the later
// aliases shift. An expression without a name ends in a bare "as", which is invalid SQL.
QString SelectComAlias(const QString& colunas, const QString& nomes)
{
    const QStringList c = colunas.split(", "), n = nomes.split(", ");
    QStringList r;
    for (int i = 0; i < c.size(); ++i)
        r << c[i] + " as " + n.value(i);
    return r.join(", ");
}

} // namespace

// Both queries work on the same database and transaction. The order of the body matters: defaults
// first, then the saved configuration, and the signal connections last.
TfmFornecedorComissao::TfmFornecedorComissao(QWidget* parent)
    : ui::Form("fmFornecedorComissao", parent), quPesq(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesq"),
      quRelCom(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelCom"),
      ui_(std::make_unique<Ui::fmFornecedorComissao>()), calc_(*dmGlobal)
{
    (void)comissaoFornecedorRegistrada;
    ui_->setupUi(this);
    SetCaption("Ferramenta de Controle de Comissão");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    KeyPreview = true;
    dmGlobal->LigarTrace(quPesq);
    // Runs each time quPesq opens, whichever tab asked for it. Formats that PesquisarComissao sets
    // after Open are therefore applied on top of this.
    quPesq.AfterOpen = [](db::DataSet& ds) { dmGlobal->SetaMascaraField(ds); };
    dmGlobal->LigarTrace(quRelCom);
    BindFields({&calc_.cdsComissao, &quPesq});
    PoeColunas(ui_->dbgdComissao, colunasComissao);
    // Both payment grids let several rows be marked; TotalizaSelecionado adds up the marked rows
    // of the second one.
    ui_->dbgdFornecedorComissao->SetMultiSelect(true);
    ui_->dbgdFornecedorComissaoPorParcela->SetMultiSelect(true);
    // the payment grids keep the columns the user left them with: set once, then their layout files
    PoeColunas(ui_->dbgdFornecedorComissao, colunasDocumento);
    PoeColunas(ui_->dbgdFornecedorComissaoPorParcela, colunasParcela);
    for (ui::DBGrid* grade : {ui_->dbgdFornecedorComissao, ui_->dbgdFornecedorComissaoPorParcela})
        grade->OnTitleClick = [this, grade](ui::GridColumn& coluna) {
            // The title handler is given the column object, but dbgdGeralTitleClick wants its
            // index, so the column is found by address.
            for (int i = 0; i < grade->ColumnCount(); ++i)
                if (&grade->Columns(i) == &coluna) {
                    dbgdGeralTitleClick(*grade, i);
                    break;
                }
            SalvarConfiguracaoDBGrid(*ui_->dbgdFornecedorComissao, false);
        };
    // The window starts with the seller range; laCodigoVendedorClick swaps this field with the two
    // range fields.
    ui_->edVendAleatorio->setVisible(false);
    // the option boxes as the calculation knows them
    for (const OpcaoComissao& o : OpcoesComissao())
        if (auto* ck = findChild<QCheckBox*>(o.nome))
            ck->setChecked(o.inicial);
    // The default period runs from the first of the month to today: opened on 17 March, it is 1 to
    // 17 March. Reading the date once keeps both ends in the same month even around midnight.
    const QDate hoje = QDate::currentDate();
    ui_->mdDataInicial->SetDate(QDate(hoje.year(), hoje.month(), 1));
    ui_->mdDataFinal->SetDate(hoje);
    ui_->edIRRF->Decimals = 2;
    // A QLabel has no clicked signal, so eventFilter turns the mouse release on these two labels
    // into a click.
    ui_->laCodigoVendedor->installEventFilter(this);
    ui_->laFiltroOperacao->installEventFilter(this);
    // Comes after the defaults, so that they don't overwrite restored values, and before the
    // toggled connections below, so that restoring a check box neither starts a search nor unticks
    // another option.
    dmGlobal->CarregarConfiguracaoJanela(this);
    // The flag is true where a layout is restored, here and in FormShow, and false where it is
    // stored, after a title click and in FormClose. The default columns must already be in place.
    SalvarConfiguracaoDBGrid(*ui_->dbgdFornecedorComissao, true);

    ui::OnClick(ui_->btPesquisar, this, [this] { btPesquisarClick(); });
    DefaultButton = ui_->btPesquisar;
    ui::OnClick(ui_->btSair, this, [this] { close(); });
    ui::OnClick(ui_->btImprimir, this, [this] { ImprimirOuVisualizar(false); });
    ui::OnClick(ui_->btVisualizar, this, [this] { ImprimirOuVisualizar(true); });
    ui::OnClick(ui_->btGerarPagamentos, this, [this] { GerarPagamentoComissao(); });
    ui::OnClick(ui_->btSeries, this, [this] { AdicionaSerie(ui_->edSeries); });
    ui::OnClick(ui_->btExcetoSeries, this, [this] { AdicionaSerie(ui_->edExcetoSeries); });
    ui::OnClick(ui_->btPesquisarVendedor, this, [this] { PesquisarVendedor(); });
    ui::OnClick(ui_->btPesquisarOperacao, this, [this] { PesquisarOperacao(); });
    ui::OnClick(ui_->btPesquisarCliente, this, [this] {
        QString nome, codigo, tipo;
        // The fields change only when a client was picked. Both ends get the same code, which
        // narrows the range to that one client.
        if (SelecionaCliente(nome, codigo, tipo, false)) {
            ui_->edCliIni->setText(codigo);
            ui_->edCliFim->setText(codigo);
        }
    });
    ui::OnClick(ui_->btPesquisarProduto, this, [this] {
        QString codigo, descricao;
        // The product picker is a service that may not be set; the test before the call makes the
        // button do nothing in that case.
        if (ServicosPesquisa().SelecionaProduto && ServicosPesquisa().SelecionaProduto(codigo, descricao)) {
            ui_->edProdIni->setText(codigo);
            ui_->edProdFim->setText(codigo);
        }
    });
    for (QLineEdit* e : {ui_->edCodOp, ui_->edSeries, ui_->edExcetoSeries})
        ui::Connect(e, &QLineEdit::editingFinished, this, [this] { AspasOperacao(); });
    // Only ticking a box has an effect. OpcaoExclusiva unticks the others, which fires
    // toggled(false) on them, and without the test those signals would untick the box just chosen.
    // Having none ticked is allowed.
    for (QCheckBox* ck : {ui_->ckCalcOperador, ui_->ckApenasVendedor, ui_->ckCalcVendedorAux})
        ui::Connect(ck, &QCheckBox::toggled, this, [this, ck](bool marcada) {
            if (marcada)
                OpcaoExclusiva(ck);
        });
    // currentChanged also fires when code calls setCurrentIndex, so the flag tells the user's tab
    // change from the window's own.
    ui::Connect(ui_->pcInferior, &QTabWidget::currentChanged, this, [this](int i) {
        if (!semPesquisaAba_)
            pcInferiorChange(i);
    });
    ui::Connect(ui_->ckOcultarComissaoPagaParcela, &QCheckBox::toggled, this,
                [this](bool) { PesquisaParcela(ui_->ckOcultarComissaoPagaParcela->isChecked(), true); });
    ui::Connect(ui_->ckOcultarComissaoPagaDocumento, &QCheckBox::toggled, this, [this](bool) {
        PesquisarComissao(quPesq, TTipoPesquisaComissao::tpcPagamentoDocumento, false, false);
    });
}

TfmFornecedorComissao::~TfmFornecedorComissao() = default;

// Runs after the constructor has restored the saved configuration, so the seller set by
// TravaVendedor replaces a restored one.
void TfmFornecedorComissao::FormShow()
{
    // Going back to tab 0 starts no search in pcInferiorChange anyway; the flag keeps this
    // independent of what that switch does for tab 0.
    semPesquisaAba_ = true;
    ui_->pcInferior->setCurrentIndex(0);
    ui_->pcSuperior->setCurrentIndex(0);
    semPesquisaAba_ = false;
    SalvarConfiguracaoDBGridComNome(*ui_->dbgdFornecedorComissaoPorParcela, true, "dbgdFornecedorComissaoPorParcela");
    // Filled once only: showing the window again neither doubles the entries nor loses the chosen
    // field.
    if (ui_->cbCampos->count() == 0)
        CarregaCamposTabela(DataSetAcima(ServicosParceiros().ItensDocumento), ui_->cbCampos);
    TravaVendedor();
}

void TfmFornecedorComissao::FormClose(ui::CloseAction& action)
{
    calc_.cdsComissao.Close();
    quPesq.Close();
    SalvarConfiguracaoDBGridComNome(*ui_->dbgdFornecedorComissaoPorParcela, false, "dbgdFornecedorComissaoPorParcela");
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

// ---------------------------------------------------------------- filters into the calculation
void TfmFornecedorComissao::LerFiltros()
{
    TFiltrosComissao& f = calc_.filtros;
    f.dataInicial = ui_->mdDataInicial->Date();
    f.dataFinal = ui_->mdDataFinal->Date();
    // The label's caption is the state itself: laCodigoVendedorClick changes the text and this
    // comparison reads it. Changing the caption in one place only would break the random seller
    // mode. laFiltroOperacao works the same way below.
    f.vendedorAleatorio = ui_->laCodigoVendedor->text() == "Vendedor Aleatório";
    f.vendIni = ui_->edVendIni->text();
    f.vendFim = ui_->edVendFim->text();
    f.vendAleatorio = ui_->edVendAleatorio->text();
    f.vendedorFuncao = ui_->edVendedorFuncao->text();
    f.cliIni = ui_->edCliIni->text();
    f.cliFim = ui_->edCliFim->text();
    f.prodIni = ui_->edProdIni->text();
    f.prodFim = ui_->edProdFim->text();
    f.docIni = ui_->edDocIni->text();
    f.docFim = ui_->edDocFim->text();
    f.filialDocIni = ui_->edFilialDocIni->text();
    f.filialDocFim = ui_->edFilialDocFim->text();
    // Cleared first because it is set only when the item data set is there and a field is chosen.
    // An empty campoItem makes PesquisarComissao leave out the altIni and altFim filter.
    f.campoItem.clear();
    if (db::DataSet* itens = DataSetAcima(ServicosParceiros().ItensDocumento);
        itens && ui_->cbCampos->currentIndex() >= 0) {
        // The combo box shows display labels, so the label is turned back into a field name. The
        // field's type goes along because AdicionaFiltro needs it to write the range for that
        // column.
        f.campoItem = GetFieldbyDisplay(ui_->cbCampos->currentText(), *itens);
        if (db::Field* campo = itens->FindField(f.campoItem))
            f.tipoCampoItem = campo->DataType;
    }
    f.altIni = ui_->edAltIni->text();
    f.altFim = ui_->edAltFim->text();
    f.codOp = ui_->edCodOp->text();
    f.apenasOperacoes = ui_->laFiltroOperacao->text() == "Apenas Operações";
    f.series = ui_->edSeries->text();
    f.exetoSeries = ui_->edExcetoSeries->text();
    f.vencIni = ui_->DeVencIni->Date();
    f.vencFim = ui_->DeVencfim->Date();
    f.pagIni = ui_->DePagIni->Date();
    f.pagFim = ui_->Depagfim->Date();
    // Options and check boxes are tied by object name. An option without a box of that name is
    // skipped and keeps its previous mark in the filters.
    for (const OpcaoComissao& o : OpcoesComissao())
        if (auto* ck = findChild<QCheckBox*>(o.nome))
            f.Marca(o.nome, ck->isChecked());
}

// The one place where the commission is calculated; the tabs and prints that read cdsComissao
// depend on this having run.
void TfmFornecedorComissao::btPesquisarClick()
{
    semPesquisaAba_ = true;
    ui_->pcInferior->setCurrentIndex(0);
    semPesquisaAba_ = false;
    LerFiltros();
    calc_.CalcularComissao();
    ui_->dbgdComissao->ApplyColumns();
}

// ---------------------------------------------------------------- the lower tabs
void TfmFornecedorComissao::pcInferiorChange(int indice)
{
    using T = TTipoPesquisaComissao;
    switch (indice) {
    case 1: PesquisarComissao(quPesq, T::tpcProduto, false, false); break;
    case 2: PesquisarComissao(quPesq, T::tpcPagamento, false, false); break;
    case 3: PesquisarComissao(quPesq, T::tpcPagamentoDocumento, false, false); break;
    case 4: PesquisaParcela(ui_->ckOcultarComissaoPagaParcela->isChecked(), false); break;
    default: break;
    }
}

// Fills quPesq through calc_ instead of building SQL here. With sempreMontanteVendedor true, as
// the check box passes it, the seller's type isn't looked up and the extra sale types are left out
// of the call; a tab change passes false and uses both.
void TfmFornecedorComissao::PesquisaParcela(bool ocultarPaga, bool sempreMontanteVendedor)
{
    if (ui_->edVendIni->text().trimmed().isEmpty())
        MostraAviso("Selecione um vendedor para essa pesquisa!", true);
    LerFiltros();
    // The type is taken from the seller on the current row of the calculation, or from the first
    // seller field when nothing has been calculated. The call below still filters by the field,
    // not by the row.
    const QString vendedorLinha =
        calc_.cdsComissao.Active() && !calc_.cdsComissao.IsEmpty() ? calc_.cdsComissao.FieldByName("foCodigo").AsString()
                                                                 : ui_->edVendIni->text().trimmed();
    const bool montanteVendedor = sempreMontanteVendedor || calc_.RetornaTipoMontanteVendedor(vendedorLinha) == "V";
    // The call needs somewhere to write its two totals, but they aren't used here; what matters is
    // the result in quPesq.
    double comissao = 0, base = 0;
    calc_.DescontarDocumentoAberto(0, {}, calc_.SetarCampoVendedor(), comissao, base, 100,
                                   ui_->edVendIni->text().trimmed(),
                                   sempreMontanteVendedor ? QString() : calc_.TiposVendaExtras(), "C", quPesq, true,
                                   ocultarPaga, false, montanteVendedor);
    ui_->dbgdFornecedorComissaoPorParcela->ApplyColumns();
}

// Builds and opens one of three queries by tipo: commission payables, items sold, or totals per
// document. The caller passes the query, so the tabs use quPesq and the report quRelCom. receber
// joins Rec and moves the period from the item date to Rec.data_pagamento; itensDescendentes
// replaces the seller filter with one seller and his descendants.
void TfmFornecedorComissao::PesquisarComissao(db::Query& query, TTipoPesquisaComissao tipo, bool itensDescendentes,
                                              bool receber)
{
    using T = TTipoPesquisaComissao;
    TraceScope t("[TfmFornecedorComissao.PesquisarComissao]");
    // Read again at every search, so a tab change uses edits made since the last calculation.
    LerFiltros();
    const TFiltrosComissao& f = calc_.filtros;
    TdmGlobal& dm = *dmGlobal;
    query.Close();
    // A local object, so it lasts until the method ends, also when Open throws.
    ui::BusyCursor ampulheta;

    // 2.2 the seller column: the last option that applies wins
    QString campoVendedor = f.ck("ckVendedorCliente") ? "Cli.CODIGO_REPRESENTACAO" : "Doc.VENDEDOR_DOC";
    if (f.ck("ckCalcOperador"))
        campoVendedor = "Doc.meOperador";
    if (f.ck("ckCalcVendedorAux"))
        campoVendedor = "Doc.FOVENDEDORAUX";
    const QString campoConta = f.ck("ckCalcVendedorAux") ? "Doc.MECOMISSAODOCUMENTOAUX" : "Doc.MECOMISSAODOCUMENTO";
    const QString extras = calc_.TiposVendaExtras();
    // {C} stands for a column not settled yet: it becomes Forn.fCod for the payables and
    // campoVendedor for the other two queries. The random mode uses a list of codes, the normal
    // one a range.
    const QString faixaVendedor =
        f.vendedorAleatorio ? CondicaoListaComissao("{C}", f.vendAleatorio, false)
                            : dm.AdicionaFiltro("{C}", f.vendIni, f.vendFim, db::FieldType::ftString, "F");

    QString sql;
    if (tipo == T::tpcPagamento) {
        // 2.3 the commission payables
        sql = "select Forn.fnome, cp.numero_documento, cp.sequencia_documento, cp.data_emissao, cp.data_vcto, "
              "cp.valor_dcto, cp.data_pgto, cp.valor_pago, cp.situacao from ACPC6001 cp "
              "left join AUGC0501 Forn on cp.codigo_fornecedor = Forn.fcod where cp.Tipo_dcto = 'O'" +
              QString(faixaVendedor).replace("{C}", "Forn.fCod") +
              FiltroPeriodo(dm, "cp.data_emissao", f.dataInicial, f.dataFinal);
    } else {
        // Item and Doc are joined on five columns, since the document number alone doesn't
        // identify a document. Comi is joined for the item list only, so no condition on it may
        // reach the document query; CVSEQUENCIA = 0 keeps the other rows of a rule from
        // multiplying the items.
        const bool itens = tipo == T::tpcProduto;
        const QString tabelas =
            " from ACEM14IT Item"
            " join ACEM1401 Doc on Doc.DOCUMENTO = Item.DOCUMENTO and Doc.COD_CLI = Item.COD_CLI"
            " and Doc.OPERACAO_DOC = Item.COD_OP and Doc.SERIE_DOC = Item.SERIE and Doc.LOCAL_DOC = Item.MELOCAL"
            " left join ACEC1101 Prod on Prod.CODIGO = Item.CODIGOPRODUTO"
            " left join AFVT0101 Tab on Tab.CODIGO = Doc.TAB_VENC"
            " left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Doc.COD_CLI"
            " left join AUGC0501 Forn on Forn.FCOD = " + campoVendedor +
            (itens ? QString(" left join AUGC05CV Comi on Comi.CVCODIGO = Forn.CVCODIGO and Comi.CVSEQUENCIA = 0") : QString()) +
            " join AFVC0901 Op on Op.COD_OP = Doc.OPERACAO_DOC" +
            (receber ? QString(" left join ACRC5001 Rec on Rec.NUMERO_DOCUMENTO = " + chaves::SQLTextoDocumento("Doc.DOCUMENTO") + " and "
                               "Rec.CODIGO_CLIENTE = Doc.COD_CLI and Rec.CODIGO_FILIAL = Doc.LOCAL_DOC")
                     : QString());
        // The price column is put in before the list is used, because the same text serves the
        // select, with aliases, and the group by, without them. The two must stay identical or the
        // database rejects the query.
        const QString colunasItem = QString(colunasItensVendidos).replace("{PRECO}", calc_.SetarCampoPrecoVenda());
        // total_comissao is the commission of the whole document, repeated on each of its items.
        // max() is there because the sub-select isn't part of the group by.
        if (itens)
            sql = "select " + SelectComAlias(colunasItem, aliasItensVendidos) +
                  ", max((select sum(I2.COMISSAO) from ACEM14IT I2 where I2.DOCUMENTO = Doc.DOCUMENTO and "
                  "I2.COD_CLI = Doc.COD_CLI and I2.COD_OP = Doc.OPERACAO_DOC and I2.SERIE = Doc.SERIE_DOC and "
                  "I2.MELOCAL = Doc.LOCAL_DOC)) as total_comissao" + tabelas;
        else
            sql = "select Item.data, Item.documento, Item.Serie, Item.melocal, Item.cod_op, Item.cod_cli, "
                  "Cli.NOME as Cliente, Cli.CODIGO_REPRESENTACAO, Forn.fNome as Vendedor, Doc.Total_Doc, "
                  "Doc.meOperador, Doc.VENDEDOR_DOC, Doc.FOVENDEDORAUX, Tab.Descricao as TabelaVencimento, " +
                  campoConta + " AS MECOMISSAODOCUMENTO, Doc.MECOMISSAODOCUMENTOAUX as CONTAAUX, "
                  "Sum(Item.Comissao) AS COMISSAO, Sum(Item.Comissao) AS COMISSAOCALCULADA, "
                  "Sum(Item.Valor_total_unit) as Valor_total_unit, min(" + campoVendedor + ") as CODIGOVENDEDOR" + tabelas;
        // extras continues the list of types, so it has to be empty or begin with a comma. Type
        // '8' passes only through OFTIPOOUTRO. The "is null" test is needed because a comparison
        // with null is never true in SQL, and documents without OperacaoP would drop out.
        sql += " where (Op.TIPO_OP in ('1', '2', '4', '7' " + extras +
               ") or (Op.TIPO_OP = '8' and Op.OFTIPOOUTRO in ('1', '2', '4', '7')))"
               " and Item.SERIE <> 'AC' and (Doc.OperacaoP <> 'CA' or Doc.OperacaoP is null)"
               " and Item.valor_total_unit > 0";
        if (!itens) {
            sql += " and Item.Comissao > 0";
            // This box is read from the window, not from the filters. A document counts as paid
            // once campoConta holds a value.
            if (ui_->ckOcultarComissaoPagaDocumento->isChecked())
                sql += " and " + campoConta + " is null";
        }
        // These two periods name Rec columns, so they may be added only when Rec is joined.
        if (receber) {
            sql += FiltroPeriodo(dm, "Rec.DATA_VENCIMENTO", f.vencIni, f.vencFim);
            sql += FiltroPeriodo(dm, "Rec.DATA_PAGAMENTO", f.pagIni, f.pagFim);
        }
        // The last argument selects the sense: false keeps the listed series, true excludes them.
        sql += CondicaoListaComissao("Item.serie", f.series, false);
        sql += CondicaoListaComissao("Item.serie", f.exetoSeries, true);
        sql += dm.AdicionaFiltro("doc.cod_cli", f.cliIni, f.cliFim, db::FieldType::ftString, "F");
        sql += dm.AdicionaFiltro("doc.documento", f.docIni, f.docFim, db::FieldType::ftString, "F");
        sql += dm.AdicionaFiltro("doc.Local_doc", f.filialDocIni, f.filialDocFim, db::FieldType::ftString, "F");
        sql += FiltroPeriodo(dm, receber ? "Rec.data_pagamento" : "item.data", f.dataInicial, f.dataFinal);
        sql += dm.AdicionaFiltro("item.codigoproduto", f.prodIni, f.prodFim, db::FieldType::ftString, "F");
        if (!f.campoItem.isEmpty())
            sql += dm.AdicionaFiltro("Item." + f.campoItem, f.altIni, f.altFim, f.tipoCampoItem, "F");
        // 2.8 the sellers
        const QString agrupaItens = " group by " + colunasItem;
        // Positions 1 to 16 are the plain columns, from Item.data to CONTAAUX; the three sums and
        // the min come after them. A new plain column must go before the sums, and its position be
        // added here.
        const QString agrupaDocumentos = " group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16";
        const QString agrupa = itens ? agrupaItens : agrupaDocumentos;
        const QString vendedorUnico = f.vendIni.trimmed();
        if (itensDescendentes) {
            // The seller is the one on the current row of the calculation, or the first seller
            // field when there is no calculation.
            const QString vendedor = calc_.cdsComissao.Active() && !calc_.cdsComissao.IsEmpty()
                                         ? calc_.cdsComissao.FieldByName("foCodigo").AsString()
                                         : vendedorUnico;
            // Seller 10 with descendants 11 and 12 gives IN ('10','11','12'); without descendants
            // it is IN ('10'), and the test below avoids a trailing comma. The seller range and
            // the CVPAGAMENTO condition aren't applied on this path.
            const QString descendentes = dm.CarregaVariosDadosAspas(
                "FOCODIGODESCENDENTE", "AUGC05VD", "where FOCODIGO = " + StrToSQL(vendedor), ",", &dm.quExec);
            sql += " and " + campoVendedor + " IN (" + StrToSQL(vendedor) +
                   (descendentes.trimmed().isEmpty() ? QString() : "," + descendentes) + ")" + agrupa +
                   " order by Forn.fnome, item.data, item.Documento";
        } else if (!f.vendedorAleatorio && !vendedorUnico.isEmpty() && vendedorUnico == f.vendFim.trimmed() &&
                   calc_.RetornaTipoMontanteVendedor(vendedorUnico).trimmed() == "E") {
            // Reached when both seller fields hold the same code, say 15 and 15, and that seller's
            // type is "E". No seller condition is added, so the items of all sellers are listed,
            // by date rather than by seller name.
            sql += agrupa + " order by item.data, item.Documento";
        } else {
            // Forn is a left join, so documents without a seller would otherwise come through.
            sql += " and " + campoVendedor + " is not null and " + campoVendedor + " <> ''" +
                   QString(faixaVendedor).replace("{C}", campoVendedor);
            // By Rec payment date, sellers whose CVPAGAMENTO is 'V' are left out; by item date
            // they are included.
            if (itens)
                sql += receber ? " and comi.CVPAGAMENTO in ('C', 'F')" : " and comi.CVPAGAMENTO in ('C', 'F','V')";
            sql += agrupa + " order by Forn.fnome, item.data, item.Documento";
        }
    }
    query.SetSQLText(sql);
    Log("[TfmFornecedorComissao.PesquisarComissao]", GetSQLtextComParametros(query, true));
    // Compares addresses, so with the flag on the SQL is shown for the report's query but not for
    // tab searches.
    if (bDetectarErroSQL && &query == &quRelCom)
        MostraAvisoExtenso("quRelCom", GetSQLtextComParametros(query, true), false, "Confirmação");
    query.Open();
    // The display settings come after Open because they are made on the fields of the opened
    // result.
    if (tipo == T::tpcPagamento) {
        for (const char* c : {"valor_pago", "valor_dcto"})
            query.FieldByName(c).DisplayFormat = "###,###,###,###,##0.00";
        for (const char* c : {"data_emissao", "data_vcto", "data_pgto"})
            query.FieldByName(c).DisplayFormat = "dd/mm/yy";
        PoeColunas(ui_->dbgdPagamentos, colunasPagamentos);
    } else if (tipo == T::tpcProduto) {
        PoeColunas(ui_->dbgdItens, colunasItens);
    } else {
        // ApplyColumns, not PoeColunas: this grid keeps the columns the user has arranged.
        ui_->dbgdFornecedorComissao->ApplyColumns();
    }
}

// ---------------------------------------------------------------- keys
bool TfmFornecedorComissao::FormKeyDown(QKeyEvent* event)
{
    const int aba = ui_->pcInferior->currentIndex();
    switch (event->key()) {
    case Qt::Key_F9:
    case Qt::Key_F8:
        ComissaoGeraPagamentoItem(*ui_->dbgdFornecedorComissao);
        return true;
    case Qt::Key_F7:
        ComissaoGeraPagamentoParcela(*ui_->dbgdFornecedorComissaoPorParcela);
        return true;
    case Qt::Key_F6:
        if (aba != 4)
            return false;
        // The expressions address the data set as quPesq, the name given to the query in the
        // constructor; the two have to change together.
        GridtoRelatorioCom4Totais(*ui_->dbgdFornecedorComissaoPorParcela, true, "sum(quPesq.Total_Doc)",
                                  "sum(quPesq.Valor_Documento)", "sum(quPesq.ComissaoCalculada)", {}, 110, 140, 170,
                                  0, 28, 28, 28, 0);
        return true;
    case Qt::Key_F5:
        if (aba != 4)
            return false;
        TotalizaSelecionado();
        return true;
    case Qt::Key_F4:
        if (aba != 0)
            return false;
        ItensVendedorDescendentes();
        return true;
    default:
        return false;
    }
}

// Adds COMISSAOCALCULADA over the marked rows of the instalment grid: 12.50 and 7.25 give 19.75.
// It reads quPesq, so it makes sense only while tab 4's rows are loaded, which FormKeyDown checks.
void TfmFornecedorComissao::TotalizaSelecionado()
{
    const double soma = TdmGlobal::LacoDeSomaSelecionado(
        quPesq, ui_->dbgdFornecedorComissaoPorParcela->SelectedRows(), "COMISSAOCALCULADA");
    MostraAviso("Valor Comissão Selecionada:" + db::FormatFloat("###,###,###,###,##0.00", soma));
}

// Searches first and changes the tab afterwards with the flag set. Without it, pcInferiorChange
// would run the normal product search for tab 1 and replace the descendants' rows just loaded.
void TfmFornecedorComissao::ItensVendedorDescendentes()
{
    PesquisarComissao(quPesq, TTipoPesquisaComissao::tpcProduto, true, false);
    semPesquisaAba_ = true;
    ui_->pcInferior->setCurrentIndex(1);
    semPesquisaAba_ = false;
}

// ---------------------------------------------------------------- the seller lock and the editing aids
void TfmFornecedorComissao::TravaVendedor()
{
    if (!dmGlobal->ParamEmpresa("UGCONTROLECOMISSAO").startsWith('S'))
        return;
    const QString vendedor = dmGlobal->CarregaDado(
        "FCOD", "AUGC0501", "where FOVENDOPR = 'S' and upper(FOUSUARIO) = " + StrToSQL(IbUserName.toUpper()));
    if (vendedor.trimmed().isEmpty())
        return;
    // Ticking the box also runs OpcaoExclusiva through its toggled signal, which clears the other
    // two options. Once disabled, it is no longer changed by that method.
    ui_->ckCalcOperador->setChecked(true);
    ui_->ckCalcOperador->setEnabled(false);
    for (QLineEdit* e : {ui_->edVendIni, ui_->edVendFim}) {
        e->setText(vendedor);
        e->setEnabled(false);
    }
    ui_->edVendAleatorio->setEnabled(false);
    ui_->btPesquisarVendedor->setEnabled(false);
    // Stops laCodigoVendedorClick from switching to the random mode, which would take the seller
    // from another field.
    vendedorTravado_ = true;
}

// Returning true ends the handling of the release on the two labels; all other events go on to the
// form.
bool TfmFornecedorComissao::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease) {
        if (objeto == ui_->laCodigoVendedor) {
            laCodigoVendedorClick();
            return true;
        }
        if (objeto == ui_->laFiltroOperacao) {
            laFiltroOperacaoClick();
            return true;
        }
    }
    return ui::Form::eventFilter(objeto, evento);
}

// Any caption other than "Vendedor Aleatório" counts as the range mode, so the first click always
// leads to the random one. The hidden fields keep their text, and LerFiltros ignores them by mode.
void TfmFornecedorComissao::laCodigoVendedorClick()
{
    if (vendedorTravado_)
        return;
    const bool aleatorio = ui_->laCodigoVendedor->text() != "Vendedor Aleatório";
    ui_->laCodigoVendedor->setText(aleatorio ? "Vendedor Aleatório" : "Código Vendedor");
    ui_->edVendAleatorio->setVisible(aleatorio);
    ui_->edVendIni->setVisible(!aleatorio);
    ui_->edVendFim->setVisible(!aleatorio);
}

void TfmFornecedorComissao::laFiltroOperacaoClick()
{
    ui_->laFiltroOperacao->setText(ui_->laFiltroOperacao->text() == "Exceto Operação" ? "Apenas Operações"
                                                                                     : "Exceto Operação");
}

// A disabled box is skipped, so the ckCalcOperador ticked by TravaVendedor stays ticked.
void TfmFornecedorComissao::OpcaoExclusiva(QCheckBox* marcada)
{
    for (QCheckBox* ck : {ui_->ckCalcOperador, ui_->ckApenasVendedor, ui_->ckCalcVendedorAux})
        if (ck != marcada && ck->isEnabled())
            ck->setChecked(false);
}

// 010 becomes '010'. A text that already starts with a quote is left alone, so leaving the field
// repeatedly doesn't add more quotes.
void TfmFornecedorComissao::AspasOperacao()
{
    const QString lista = ui_->edCodOp->text().trimmed();
    if (!lista.isEmpty() && !lista.startsWith('\''))
        ui_->edCodOp->setText("'" + lista + "'");
}

// Appends the series in quotes: '01' followed by 02 gives '01', '02'. When the dialog returns
// false the series is 01.
void TfmFornecedorComissao::AdicionaSerie(QLineEdit* lista)
{
    QString serie = "01";
    if (!Seleciona1Texto("Entrada de Dados", "Informe a série desejada.", serie))
        serie = "01";
    if (!lista->text().trimmed().isEmpty() && !serie.trimmed().isEmpty())
        lista->setText(lista->text() + ", " + StrToSQL(serie));
    else
        lista->setText(StrToSQL(serie));
}

// With UGRECUPERAPESQ equal to "N" the picker starts empty, otherwise from the current first
// seller. In the random mode each pick is added to the list, '10' and then '10','12'; in the range
// mode it replaces both ends.
void TfmFornecedorComissao::PesquisarVendedor()
{
    QString codigo = dmGlobal->ParamEmpresa("UGRECUPERAPESQ") == "N" ? QString() : ui_->edVendIni->text();
    QString tipo = "V";
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N") || codigo.isEmpty())
        return;
    if (ui_->laCodigoVendedor->text() == "Vendedor Aleatório") {
        const QString atual = ui_->edVendAleatorio->text().trimmed();
        ui_->edVendAleatorio->setText(atual.isEmpty() ? StrToSQL(codigo) : atual + "," + StrToSQL(codigo));
    } else {
        ui_->edVendIni->setText(codigo);
        ui_->edVendFim->setText(codigo);
    }
}

void TfmFornecedorComissao::PesquisarOperacao()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, codigo, r2, r3, "Cod_op") || codigo.isEmpty())
        return;
    const QString atual = ui_->edCodOp->text().trimmed();
    // Each pick is added in quotes after a comma, so the text already in the field has to be
    // quoted as well.
    ui_->edCodOp->setText(atual.isEmpty() ? StrToSQL(codigo) : atual + "," + StrToSQL(codigo));
}

// ---------------------------------------------------------------- prints
void TfmFornecedorComissao::ImprimirOuVisualizar(bool visualizar)
{
    // Disabled so that a second click can't start another print while the question or the report
    // is open.
    ui_->btImprimir->setEnabled(false);
    ui_->btVisualizar->setEnabled(false);
    // The destructor enables the buttons again on every way out, including an exception from a
    // report.
    struct Reativa {
        Ui::fmFornecedorComissao& u;
        ~Reativa()
        {
            u.btImprimir->setEnabled(true);
            u.btVisualizar->setEnabled(true);
        }
    } reativa{*ui_};
    // The answers are compared as text, so the button captions and the tests below must match. An
    // answer that fits none of them prints nothing.
    const QString r = MostraPergunta("Deseja imprimir relatório de conferência, recibo ou listagem de comissão?",
                                     {"Relatório", "Recibo", "Listagem", "Relatório CR"});
    if (r == "Recibo")
        EmitirRecibo(visualizar);
    else if (r == "Listagem")
        EmitirListagemComissao(visualizar);
    else if (r == "Relatório" || r == "Relatório CR")
        EmitirRelatorio(visualizar, r == "Relatório CR");
}

// Prints the rows of the last calculation as they stand; changed filters count only after
// btPesquisarClick.
void TfmFornecedorComissao::EmitirListagemComissao(bool visualizar)
{
    std::unique_ptr<report::Report> r = RelatorioListagemComissao(calc_.cdsComissao);
    MostrarRelatorio(r, !visualizar, false, true);
}

void TfmFornecedorComissao::EmitirRecibo(bool visualizar)
{
    // Refreshes the period printed on the receipt, since no search runs here to do it.
    LerFiltros();
    auto recibo = std::make_unique<TqrFornecedorComissaoImp>(calc_.cdsComissao, calc_.filtros.dataInicial,
                                                              calc_.filtros.dataFinal);
    recibo->rValor = 0;
    if (ui_->cbTotalizador->currentText() == "Variação Personalizada") {
        recibo->sTotalizador = ui_->cbTotalizador->currentText();
        recibo->rIRRF = ui_->edIRRF->AsFloat();
    }
    // The global points to the report while it is shown. Moving the unique_ptr to r hands over
    // ownership without moving the object, so the pointer remains valid.
    qrFornecedorComissaoImp = recibo.get();
    // Clears the global on every way out. It is declared before r, so r is destroyed first and the
    // pointer is reset afterwards.
    struct Libera {
        ~Libera() { qrFornecedorComissaoImp = nullptr; }
    } libera;
    std::unique_ptr<report::Report> r = std::move(recibo);
    MostrarRelatorio(r, !visualizar, false, true);
}

// Fills the single company values only when both seller fields hold the same code and its type is
// "E", the same test PesquisarComissao uses to drop the seller condition. Otherwise the report
// keeps its own defaults.
void TfmFornecedorComissao::SetaVariaveisRelatorio(TqrFornecedorComissaoImpRel& relatorio)
{
    const QString vendedor = ui_->edVendIni->text().trimmed();
    if (vendedor.isEmpty() || vendedor != ui_->edVendFim->text().trimmed() ||
        calc_.RetornaTipoMontanteVendedor(vendedor).trimmed() != "E")
        return;
    // quAux belongs to dmGlobal and is shared, so it is closed before its SQL is replaced and
    // again after the values have been copied.
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText("select Forn.FNOME, Forn.FCOMISSAO, Cv.CVSERVICO, Cv.CVALIQUOTA, Cv.CVCODIGO, Cv.CVSERVICOCOM, "
                 "Cv.CVMONPERCENTUAL from AUGC0501 Forn left join AUGC05CV Cv on Cv.CVCODIGO = Forn.CVCODIGO and "
                 "Cv.CVSEQUENCIA = 0 where Forn.FCOD = :FCOD");
    q.ParamByName("FCOD").SetAsString(vendedor);
    q.Open();
    relatorio.bEmpresaUnica = true;
    relatorio.sVendedorUnico = q.FieldByName("FNOME").AsString().trimmed();
    relatorio.sServico = q.FieldByName("CVSERVICO").AsString().trimmed();
    relatorio.sAliquota = q.FieldByName("CVALIQUOTA").AsString().trimmed();
    relatorio.iCodigoRegra = q.FieldByName("CVCODIGO").AsInteger();
    relatorio.rComServico = q.FieldByName("CVSERVICOCOM").AsFloat();
    relatorio.rPercentualMontante = q.FieldByName("CVMONPERCENTUAL").AsFloat();
    relatorio.rComVendedor = q.FieldByName("FCOMISSAO").AsFloat();
    q.Close();
}

// The report is built on quRelCom, which PesquisarComissao then opens, so the rows on the lower
// tabs stay as they were. peloCR becomes that method's receber argument.
void TfmFornecedorComissao::EmitirRelatorio(bool visualizar, bool peloCR)
{
    auto relatorio = std::make_unique<TqrFornecedorComissaoImpRel>(quRelCom, calc_);
    const QString totalizador = ui_->cbTotalizador->currentText().trimmed();
    relatorio->bVariacaoPersonalizada = totalizador == "Variação Personalizada";
    SetaVariaveisRelatorio(*relatorio);
    PesquisarComissao(quRelCom, TTipoPesquisaComissao::tpcProduto, false, peloCR);
    // printing runs with the report's own defaults: no totaliser, items shown, no IRRF
    if (visualizar) {
        relatorio->sTotalizador = totalizador;
        relatorio->sMostrarItens = "Sim";
        relatorio->rIRRF = 0;
        // The question appears only for the preview of the personalised variation by item date; by
        // Rec payment date the items are shown and rIRRF stays 0.
        if (relatorio->bVariacaoPersonalizada && !peloCR) {
            relatorio->sMostrarItens = MostraPergunta("Deseja Mostrar Itens?", {"Sim", "Não"});
            relatorio->rIRRF = ui_->edIRRF->AsFloat();
        }
    }
    // The settings have to be made before the move below, which leaves relatorio empty.
    relatorio->bPeloCR = peloCR;
    std::unique_ptr<report::Report> r = std::move(relatorio);
    MostrarRelatorio(r, !visualizar, false, true);
}
