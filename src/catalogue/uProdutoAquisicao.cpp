/*
 * Shows the user's work rows of the acquisition cost and sale price calculation and carries the
 * results back to the products. The arithmetic lives in calculo_; the form gathers its options
 * through LeOpcoes, has it work on table ACEM14MC, and reopens quPesqCalc to show the outcome.
 * Typed values therefore have to be stored before a calculation, and options read before calculo_
 * uses them. Rules hung on the query's fields keep sale value, profit and margin in step while a
 * row is edited, with margemSuspensa_ stopping them from triggering one another. The work rows are
 * cleared when the form is built and when it closes.
 */
#include "catalogue/uProdutoAquisicao.h"
#include "catalogue/uProdutoAnalise.h"
#include "ui_uProdutoAquisicao.h"
#include "core/uDataMod.h"
#include "catalogue/uProdutoAquisicaoInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/db/FieldFormat.h"
#include "core/uSQL.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "reports/uRelatorio.h"
#include "search/uPesquisaFornecedor.h"
#include "platform/ui/Interaction.h"
#include "search/uGradeLayout.h"
#include "search/uPopupPesquisa.h"
#include "shared/uXls.h"
#include "search/uPesquisaGeral.h"
#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QKeySequence>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <tuple>
#include <QTabWidget>
#include <QTimer>
#include <vector>

TfmProdutoAquisicao* fmProdutoAquisicao = nullptr;

namespace {

// Runs during static initialisation, before any form exists, and registers the class name with the
// global pointer so the window can be opened by name, as this form itself does with
// "TFmProdutoAquisicaoSP".
const bool janelaAquisicaoRegistrada = [] {
    RegistrarJanelaModulo("TfmProdutoAquisicao", fmProdutoAquisicao);
    return true;
}();

// The check boxes of the tabs and the option each one sets.
struct CaixaOpcao {
    const char* caixa;
    const char* legenda;    // as the callers name it
    // A pointer to member: LeOpcoes writes op.*opcao, so one loop serves every box and no option
    // needs code of its own.
    bool OpcoesCalculoCusto::*opcao;
};
// The captions are keys as well as text. DefineOpcao and Opcao compare them exactly, blanks
// included, so "Utilizar % IPI de Compra " with its closing blank is a different name from the one
// without it.
const std::vector<CaixaOpcao> kCaixas{
    {"ckFretePerc", "% Frete", &OpcoesCalculoCusto::fretePercentual},
    {"ckSeguroPerc", "% Seguro", &OpcoesCalculoCusto::seguroPercentual},
    {"ckOutrasDespesasPerc", "% Outras Despesas", &OpcoesCalculoCusto::despesasPercentual},
    {"ckIgnorarICMS", "Ignorar ICMS", &OpcoesCalculoCusto::ignorarICMS},
    {"ckNaoCreditarICMS", "Não Creditar ICMS", &OpcoesCalculoCusto::naoCreditarICMS},
    {"ckIgnorarIPI", "Ignorar IPI", &OpcoesCalculoCusto::ignorarIPI},
    {"ckCarregarPISCofinsEntrada", "Carregar PIS/Confins da Entrada", &OpcoesCalculoCusto::carregarPISCofinsEntrada},
    {"ckIgnorarDespesaFreteSeguro", "Ignorar Despesa/Frete/Seguro", &OpcoesCalculoCusto::ignorarDespesaFreteSeguro},
    {"ckVerificarDataDocumento", "Verificar Data Documento Atualizado", &OpcoesCalculoCusto::verificarDataDocumento},
    {"ckRatearST", "Ratear Substituição de ICMS", &OpcoesCalculoCusto::ratearST},
    {"ckAtualizarICMS", "Atualizar ICMS (Compra/Venda)", &OpcoesCalculoCusto::atualizarICMS},
    {"ckCreditoPISFrete", "Crédito de PIS/COFINS com Frete", &OpcoesCalculoCusto::creditoPISFrete},
    {"ckCreditoPISIPI", "Crédito de PIS/COFINS com IPI", &OpcoesCalculoCusto::creditoPISIPI},
    {"ckIgnorarICMSST", "Ignorar ICMS com Substit. ICMS", &OpcoesCalculoCusto::ignorarICMSST},
    {"ckCarregarOperacaoEntrada", "Carregar Operação de Entrada Produto", &OpcoesCalculoCusto::carregarOperacaoEntrada},
    {"ckSomarFreteST", "Somar Frete na Substituição Trib.", &OpcoesCalculoCusto::somarFreteST},
    {"ckIgnorarIPIRateio", "Ignorar IPI no rateio", &OpcoesCalculoCusto::ignorarIPIRateio},
    {"ckSimularST", "Simular Substituição Tributária", &OpcoesCalculoCusto::simularST},
    {"ckCarregarDadosUltimaNF", "Carregar Dados Última NF Entrada", &OpcoesCalculoCusto::carregarDadosUltimaNF},
    {"ckCalcularIPIOperacao", "Calcular IPI pela operação", &OpcoesCalculoCusto::calcularIPIOperacao},
    {"ckSomarIPISTFrete", "Somar IPI + ST no Calculo de Frete", &OpcoesCalculoCusto::somarIPISTFrete},
    {"ckSempreSTnoCMV", "Sempre Considerar ST no CMV", &OpcoesCalculoCusto::sempreSTnoCMV},
    {"ckBaseICMSComoCMV", "Considerar Base ICMS como CMV", &OpcoesCalculoCusto::baseICMSComoCMV},
    {"ckNaoCreditarPISCofins", "Não Creditar PIS/COFINS", &OpcoesCalculoCusto::naoCreditarPISCofins},
    {"ckFixarValorVenda", "Fixar Valor Venda", &OpcoesCalculoCusto::fixarValorVenda},
    {"ckFixarCMV", "Fixar CMV", &OpcoesCalculoCusto::fixarCMV},
    {"ckImpostosClassificacao", "Impostos da Classificação Fiscal", &OpcoesCalculoCusto::impostosClassificacao},
    {"ckUtilizarIPICompra", "Utilizar % IPI de Compra ", &OpcoesCalculoCusto::utilizarIPICompra},
    {"ckAvaliacaoValorVenda", "Avaliação de Valor da Venda", &OpcoesCalculoCusto::avaliacaoValorVenda},
    {"ckConsumoBaseICMSIPI", "Consumo (Base ICMS Com IPI)", &OpcoesCalculoCusto::consumoBaseICMSIPI},
    {"ckMargemLucroEfetiva", "Margem Lucro Efetiva", &OpcoesCalculoCusto::margemLucroEfetiva},
    {"ckUtilizarCustoFace", "Utilizar Custo de Face", &OpcoesCalculoCusto::utilizarCustoFace},
    {"ckAtualizaPrecoFaixa", "Atualiza Preço Por Faixa", &OpcoesCalculoCusto::atualizaPrecoFaixa},
    {"ckConsiderarCMVAnterior", "Considerar CMV Anterior", &OpcoesCalculoCusto::considerarCMVAnterior},
    {"ckCalcularOutrosIndividualmente", "Calcular Outros Individualmente",
     &OpcoesCalculoCusto::calcularOutrosIndividualmente},
    {"ckCarregarAcrescimoFaixa", "Carregar Acréscimo da Faixa", &OpcoesCalculoCusto::carregarAcrescimoFaixa},
    {"ckCarregarUltimaSimulacao", "Carregar Última Simulação Salva", &OpcoesCalculoCusto::carregarUltimaSimulacao},
};

// The number edits and the value each one sets.
struct EditValor {
    const char* edit;
    const char* legenda;
    double OpcoesCalculoCusto::*valor;
};
// Works like the table of boxes, for numbers. "Valor Total" is missing on purpose of the lookup:
// it sets no option, and DefineValor treats it separately.
const std::vector<EditValor> kEdits{
    {"edFrete", "Frete", &OpcoesCalculoCusto::frete},
    {"edSeguro", "Seguro", &OpcoesCalculoCusto::seguro},
    {"edOutrasDespesas", "Outras Despesas", &OpcoesCalculoCusto::outrasDespesas},
    {"edMargemGeral", "% Margem Geral", &OpcoesCalculoCusto::margemGeral},
    {"edValorICMSSubstituicao", "Valor ICMS Substituição", &OpcoesCalculoCusto::valorICMSSubstituicao},
    {"edDesconto", "% Desconto", &OpcoesCalculoCusto::desconto},
    {"edVendaFrete", "Frete Venda", &OpcoesCalculoCusto::vendaFrete},
    {"edVendaICMS", "ICMS", &OpcoesCalculoCusto::vendaICMS},
    {"edVendaComissao", "Comissão", &OpcoesCalculoCusto::vendaComissao},
    {"edVendaInadimplencia", "Inadimplência", &OpcoesCalculoCusto::vendaInadimplencia},
    {"edVendaOutros", "Outros", &OpcoesCalculoCusto::vendaOutros},
    {"edVendaRisco", "% Risco", &OpcoesCalculoCusto::vendaRisco},
    {"edVendaDespesa", "% Despesa", &OpcoesCalculoCusto::vendaDespesa},
    {"edICMSSobreFrete", "Valor ICMS Sobre Frete", &OpcoesCalculoCusto::icmsSobreFrete},
    {"edBaseSubstituicao", "% Base Substituição de ICMS", &OpcoesCalculoCusto::baseSubstituicao},
    {"edICMSSubstituicao", "%  ICMS de Substituição", &OpcoesCalculoCusto::icmsSubstituicao},
};

// The grid's columns in order.
struct ColunaCalculo {
    const char* campo;
    const char* titulo;
    bool somenteLeitura = false;
    // The column is added to the grid but not shown.
    bool oculta = false;
    // A single value offered in the cell's pick list, written with a decimal comma; null for
    // columns without a list.
    const char* lista = nullptr;
};
const std::vector<ColunaCalculo> kColunas{
    {"PRCODIGO", "Código"},
    {"DESCRICAO", "Descrição", true},
    {"MCQUANTIDADE", "Qtde."},
    {"MCVALORCOMPRASEMDESCONTO", "Valor"},
    {"MCDESCONTOPER", "% Desc."},
    {"MCDESCONTOVAL", "Val.Desc. (-)", true},
    {"PRCUSTOANTERIOR", "Custo Anterior", true},
    {"MCVALORCOMPRA", "Val.Compra", true},
    {"MCIPIPER", "% IPI"},
    {"MCIPIVAL", "Val.IPI (+)", true, true},
    {"MCDESPESAS", "Despesas (+)"},
    {"MCFRETE", "Frete (+)"},
    {"MCSEGURO", "Seguro (+)"},
    {"MCISSPER", "Substit.ICMS(+)"},
    {"MCCREDPISPER", "% PIS/Cofins Ent."},
    {"MCCREDPISVAL", "Val.PIS/Cofins Ent.(-)", true},
    {"MCICMSENTPER", "% ICMS Ent."},
    {"MCICMSENTVAL", "Val.ICMS Ent. (-)", true},
    {"MCCMV", "CMV", true},
    {"MCMARGEMPER", "% M.Lucro"},
    {"MCCOFINS", "% Cofins", false, false, "3"},
    {"MCCSLL", "% CSLL", false, false, "1,08"},
    {"MCIR", "% IR", false, false, "1,2"},
    {"MCIS", "% ISimples"},
    {"MCOUTROS", "% Outros"},
    {"MCPIS", "% PIS", false, false, "0,65"},
    {"MCICMSSAIPER", "% ICMS Saída"},
    {"MCICMSSAIVAL", "Val.ICMS Saída (+)", true, true},
    {"PCO_VDA_ANTERIOR", "Venda Anterior", true},
    {"MCVALORVENDA", "Valor Venda"},
    {"MCLUCROREAL", "Lucro Líquido"},
    {"MCPE", "Pto.Equilíbrio", true},
    {"PCO_VENDA", "Preço Venda Cadastro", true},
    {"MCICMSENTRED", "%Red. ICMS (E)"},
    {"MCICMSSAIRED", "%Red. ICMS (S)"},
};

// The popup's single-column write-backs: caption, question (none: asked by nobody), work and product column.
struct AtualizacaoCampo {
    const char* legenda;
    const char* pergunta;
    const char* colunaCalculo;
    const char* colunaProduto;
};
// One work column may feed several product columns: MCIPIPER goes to PRIPIENTRADA for purchases
// and to AIQ_IPI for sales, each by its own menu item.
const std::vector<AtualizacaoCampo> kAtualizacoes{
    {"Atualizar IPI Compra", nullptr, "MCIPIPER", "PRIPIENTRADA"},
    {"Atualizar IPI Venda", nullptr, "MCIPIPER", "AIQ_IPI"},
    {"Atualizar Margem", nullptr, "MCMARGEMPER", "MARGEM_LUCRO"},
    {"Atualizar Ponto Equilibrio", nullptr, "MCPE", "PRPRECOEQUILIBRIO"},
    {"Atualizar CMV", nullptr, "MCCMV", "PRCMV"},
    {"Atualizar Preço Sugerido", nullptr, "MCVALORVENDA", "PRPRECOSUGERIDO"},
    {"Preço Contratual",
     "Tem certeza de que deseja atualizar preço de venda contratual a partir do valor de venda calculado?",
     "MCVALORVENDA", "PRPRECOCONTRATO"},
};

// The grid edits a row through these (the key is the row's sequence, renumbered by every post).
const QStringList kModifica{
    "update ACEM14MC set MCSEQUENCIA = :MCSEQUENCIA, PRCODIGO = :PRCODIGO, MCQUANTIDADE = :MCQUANTIDADE, "
    "MCVALORCOMPRASEMDESCONTO = :MCVALORCOMPRASEMDESCONTO, MCDESCONTOPER = :MCDESCONTOPER, "
    "MCDESCONTOVAL = :MCDESCONTOVAL, MCVALORCOMPRA = :MCVALORCOMPRA, MCIPIPER = :MCIPIPER, MCIPIVAL = :MCIPIVAL, "
    "MCDESPESAS = :MCDESPESAS, MCFRETE = :MCFRETE, MCSEGURO = :MCSEGURO, MCISSPER = :MCISSPER, "
    "MCCREDPISPER = :MCCREDPISPER, MCCREDPISVAL = :MCCREDPISVAL, MCICMSENTPER = :MCICMSENTPER, "
    "MCICMSENTVAL = :MCICMSENTVAL, MCCMV = :MCCMV, MCMARGEMPER = :MCMARGEMPER, MCCOFINS = :MCCOFINS, "
    "MCCSLL = :MCCSLL, MCIR = :MCIR, MCIS = :MCIS, MCOUTROS = :MCOUTROS, MCPIS = :MCPIS, "
    "MCICMSSAIPER = :MCICMSSAIPER, MCICMSSAIVAL = :MCICMSSAIVAL, MCVALORVENDA = :MCVALORVENDA, "
    "MCLUCROREAL = :MCLUCROREAL, MCPE = :MCPE, MCICMSENTRED = :MCICMSENTRED, MCICMSSAIRED = :MCICMSSAIRED, "
    "MCCOMISSAOPER = :MCCOMISSAOPER, MCFUNDAPCMV = :MCFUNDAPCMV "
    "where MCUSUARIO = :OLD_MCUSUARIO and MCSEQUENCIA = :OLD_MCSEQUENCIA"};
// Rows typed into the grid get the constant 0 as PXCODIGO; the other columns take the values of
// the posted row, including the user and sequence that OnNewRecord and BeforePost set.
const QStringList kInsere{
    "insert into ACEM14MC (MCUSUARIO, MCSEQUENCIA, PRCODIGO, MCQUANTIDADE, MCVALORCOMPRASEMDESCONTO, MCDESCONTOPER, "
    "MCDESCONTOVAL, MCVALORCOMPRA, MCIPIPER, MCIPIVAL, MCDESPESAS, MCFRETE, MCSEGURO, MCISSPER, MCCREDPISPER, "
    "MCCREDPISVAL, MCICMSENTPER, MCICMSENTVAL, MCCMV, MCMARGEMPER, MCCOFINS, MCCSLL, MCIR, MCIS, MCOUTROS, MCPIS, "
    "MCICMSSAIPER, MCICMSSAIVAL, MCVALORVENDA, MCLUCROREAL, MCPE, MCICMSENTRED, MCICMSSAIRED, PXCODIGO) values "
    "(:MCUSUARIO, :MCSEQUENCIA, :PRCODIGO, :MCQUANTIDADE, :MCVALORCOMPRASEMDESCONTO, :MCDESCONTOPER, "
    ":MCDESCONTOVAL, :MCVALORCOMPRA, :MCIPIPER, :MCIPIVAL, :MCDESPESAS, :MCFRETE, :MCSEGURO, :MCISSPER, "
    ":MCCREDPISPER, :MCCREDPISVAL, :MCICMSENTPER, :MCICMSENTVAL, :MCCMV, :MCMARGEMPER, :MCCOFINS, :MCCSLL, :MCIR, "
    ":MCIS, :MCOUTROS, :MCPIS, :MCICMSSAIPER, :MCICMSSAIVAL, :MCVALORVENDA, :MCLUCROREAL, :MCPE, :MCICMSENTRED, "
    ":MCICMSSAIRED, 0)"};
const QStringList kExclui{"delete from ACEM14MC where MCUSUARIO = :OLD_MCUSUARIO and MCSEQUENCIA = :OLD_MCSEQUENCIA"};

// Holds the three statements in a local static, built at the first call. The query keeps only a
// pointer to the object, so it must outlive every form that uses it.
db::UpdateSQL& AtualizacaoGrade()
{
    static db::UpdateSQL u = [] {
        db::UpdateSQL x;
        x.ModifySQL = kModifica;
        x.InsertSQL = kInsere;
        x.DeleteSQL = kExclui;
        return x;
    }();
    return u;
}

} // namespace

// Builds the form in a fixed order: the grid's columns, the user's work rows and defaults, then
// the field rules, the popup and the connections. The rows themselves are opened by FormShow.
TfmProdutoAquisicao::TfmProdutoAquisicao(QWidget* parent)
    : ui::Form("fmProdutoAquisicao", parent),
      quPesqCalc(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesqCalc"),
      ui_(std::make_unique<Ui::TfmProdutoAquisicao>())
{
    (void)janelaAquisicaoRegistrada;
    TraceScope t("[TfmProdutoAquisicao.FormCreate]");
    ui_->setupUi(this);
    setObjectName("fmProdutoAquisicao");
    SetCaption("Cálculo de Custo de Aquisição e Venda de Produtos");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    quPesqCalc.UpdateObject = &AtualizacaoGrade();
    {
        ui::ColumnsUpdate lote(*ui_->dbgdProdutoAquisicao);
        for (const ColunaCalculo& c : kColunas) {
            ui::GridColumn& g = ui_->dbgdProdutoAquisicao->AddColumn(c.campo, QString::fromUtf8(c.titulo));
            g.ReadOnly = c.somenteLeitura;
            g.Visible = !c.oculta;
            if (c.lista)
                g.PickList = QStringList{c.lista};
            g.PickListFirstChar = false;
        }
    }
    BindFields({&quPesqCalc});
    SalvarConfiguracaoDBGrid(*ui_->dbgdProdutoAquisicao, true);
    // The handler receives the column itself while the sort helper wants its position, so the
    // position is found by comparing addresses. The grid pointer is captured by value because the
    // loop variable does not outlive the constructor.
    ui_->dbgdProdutoAquisicao->OnTitleClick = [g = ui_->dbgdProdutoAquisicao](ui::GridColumn& coluna) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (&g->Columns(i) == &coluna)
                dbgdGeralTitleClick(*g, i);
    };
    // the defaults, the unit state, the tables brought up to date, the user's rows gone, the defaults read
    TCalculoCusto::AtualizaEstrutura();
    calculo_.LimparTabelaPesquisa();
    calculo_.CarregaPadrao();
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    ui_->laDocumento->clear();
    ui_->laFilial->clear();
    ui_->pcOpcoes->setTabVisible(ui_->pcOpcoes->indexOf(ui_->tsSimulacaoST), false);
    for (QCheckBox* ck : findChildren<QCheckBox*>())
        if (ck->objectName().endsWith("Venda" "Valor") || ck->objectName().endsWith("Venda" "Perc"))
            ck->setVisible(false);
    for (ui::NumberEdit* ed : {ui_->edFrete, ui_->edSeguro, ui_->edOutrasDespesas}) {
        ed->Decimals = 4;
        ed->DecimalsAlwaysShown = false;
        ed->DisplayFormat = " ,0.00##";
    }
    ui_->edLucratividade->Decimals = 4;
    ui_->edLucratividade->DisplayFormat = ",0.0000";   // shown with its four decimals, not only while typed
    // Must come before the first opening, as it adds calculated fields and sets the AfterOpen
    // handler that attaches the field rules.
    LigaGrade();
    MontaPopup();
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbCalcular, this, [this] { bbCalcularClick(); });
    ui::OnClick(ui_->bbIncluir, this, [this] { bbIncluirClick(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(ui_->bbSalvarCalculo, this, [this] { bbSalvarCalculoClick(); });
    ui::OnClick(ui_->bbAtualizarVenda, this, [this] { bbAtualizarVendaClick(); });
    ui::OnClick(ui_->bbAtualizarCusto, this, [this] { bbAtualizarCustoClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    // the "R$"/"%" pairs are exclusive
    for (const char* par : {"Frete", "Seguro", "OutrasDespesas"}) {
        auto* valor = findChild<QCheckBox*>(QString("ck%1Valor").arg(par));
        auto* perc = findChild<QCheckBox*>(QString("ck%1Perc").arg(par));
        // Each box of a pair sets the other to its opposite. This does not go round for ever,
        // because Qt sends toggled only when the state really changes: ticking "%" clears "R$",
        // whose own signal then finds "%" already ticked.
        ui::Connect(valor, &QCheckBox::toggled, this, [perc](bool on) { perc->setChecked(!on); });
        ui::Connect(perc, &QCheckBox::toggled, this, [valor](bool on) { valor->setChecked(!on); });
    }
    for (QCheckBox* ck : {ui_->ckFixarValorVenda, ui_->ckFixarCMV, ui_->ckImpostosClassificacao, ui_->ckUtilizarIPICompra,
                          ui_->ckMargemLucroEfetiva, ui_->ckUtilizarCustoFace, ui_->ckAtualizaPrecoFaixa})
        ui::Connect(ck, &QCheckBox::clicked, this, [this](bool) {
            if (!ui_->ckFixarValorVenda->isChecked())
                ui_->edMargemGeral->SetValue(0);
        });
    // This mode needs both sale value and CMV held fixed, so ticking it ticks those two boxes.
    // Unticking it leaves them as they are.
    ui::Connect(ui_->ckAvaliacaoValorVenda, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            return;
        MostraAviso("Essa opção utiliza o CMV e Valor de Venda informados, calculando impostos a partir do valor de venda e mostrando a margem de lucro obtida a partir dessas informações.");
        ui_->ckFixarValorVenda->setChecked(true);
        ui_->ckFixarCMV->setChecked(true);
    });
    ui::Connect(ui_->ckCarregarOperacaoEntrada, &QCheckBox::clicked, this, [this](bool on) {
        if (on && isVisible())
            MostraAviso("Opção válida apenas para as opções \"Pesquisa\", \"Todos\" e \"Filtro\" do botão \"Incluir\"");
    });
    for (QCheckBox* ck : {ui_->ckSimularST, ui_->ckCalcularIPIOperacao})
        ui::Connect(ck, &QCheckBox::clicked, this, [this](bool) {
            ui_->pcOpcoes->setTabVisible(ui_->pcOpcoes->indexOf(ui_->tsSimulacaoST), ui_->ckSimularST->isChecked());
        });
    for (QCheckBox* ck : {ui_->ckCalcularOutrosIndividualmente, ui_->ckCarregarAcrescimoFaixa})
        ui::Connect(ck, &QCheckBox::clicked, this, [this](bool) {
            for (QCheckBox* c : findChildren<QCheckBox*>())
                if (c->objectName().endsWith("VendaValor") || c->objectName().endsWith("VendaPerc"))
                    c->setVisible(!c->isVisible());
        });
    // the labels "ICMS Entrada" and "IPI" open their totals for a typed value to spread; "Documento" writes back
    for (QLabel* l : {ui_->laICMSEntrada, ui_->laIPI, ui_->laDocumento})
        l->installEventFilter(this);
    for (auto [edit, coluna, pergunta] :
         {std::tuple{ui_->edICMSEntrada, "MCICMSENTVAL", "Deseja ratear valor do ICMS entre os produtos?"},
          std::tuple{ui_->edIPI, "MCIPIVAL", "Deseja ratear valor do IPI entre os produtos?"}})
        ui::Connect(edit, &QLineEdit::editingFinished, this, [this, edit, coluna, pergunta] {
            if (edit->isReadOnly())
                return;
            edit->setReadOnly(true);
            if (!quPesqCalc.Active() || quPesqCalc.IsEmpty() || MostraPergunta(pergunta, {"Sim", "Não"}) != "Sim")
                return;
            // The options are read again here because the spread runs in calculo_, and the rows
            // are reopened afterwards to show the new shares.
            LeOpcoes();
            calculo_.RateioValorImpostos(coluna, edit->AsFloat());
            AbreTabelaPesquisa();
        });
    // the hidden item "teste": the procedure-based calculation beside this one
    auto* teste = new QAction("teste", this);
    teste->setShortcut(QKeySequence("Ctrl+Alt+N"));
    addAction(teste);
    ui::OnTriggered(teste, this, [] { AbrirJanelaModulo("TFmProdutoAquisicaoSP", ModoJanela::PrimeiroUso, "teste"); });
    // Publishes the calculation of this window through a global pointer. It points into a member
    // of the form, so both FormClose and the destructor withdraw it.
    CalculoCustoAberto = &calculo_;
}

// Makes the three labels clickable. Releasing the mouse on "ICMS Entrada" or "IPI" unlocks the
// matching edit and moves the focus there, and on "Documento" it offers the write-back. The work
// runs inside ui::Guard because Qt does not support exceptions leaving an event handler. Other
// events go on to the base class.
bool TfmProdutoAquisicao::eventFilter(QObject* alvo, QEvent* e)
{
    if (e->type() != QEvent::MouseButtonRelease)
        return ui::Form::eventFilter(alvo, e);
    ui::Guard([this, alvo] {
        if (alvo == ui_->laDocumento)
            laDocumentoClick();
        for (auto [rotulo, edit] : {std::pair{ui_->laICMSEntrada, ui_->edICMSEntrada}, std::pair{ui_->laIPI, ui_->edIPI}})
            if (alvo == rotulo) {
                edit->setReadOnly(false);
                edit->setFocus();
            }
    });
    return true;
}

// Writes the calculated values back to the imported document. Closing the question gives an empty
// answer and counts as "Não". Nothing happens either when no document label is set or the rows are
// closed.
void TfmProdutoAquisicao::laDocumentoClick()
{
    const QString r = MostraPergunta("Deseja atualizar dados do documento?", {"Preço Médio", "CMV e PE", "Não"});
    if (r == "Não" || r.isEmpty() || ui_->laDocumento->text().trimmed().isEmpty() || !quPesqCalc.Active())
        return;
    calculo_.AtualizarDocumento(quPesqCalc, r == "Preço Médio");
}

TfmProdutoAquisicao::~TfmProdutoAquisicao()
{
    // The pointer is cleared only if it still refers to this form's calculation, since another
    // window may have published its own in the meantime.
    if (CalculoCustoAberto == &calculo_)
        CalculoCustoAberto = nullptr;
}

// Callers get the calculation with the options as they stand on screen at this moment; later
// changes to the boxes reach it only through another LeOpcoes.
TCalculoCusto& TfmProdutoAquisicao::Calculo()
{
    LeOpcoes();
    return calculo_;
}

// Copies the state of the controls into calculo_.op. The screen is the source: a value put
// straight into one of these options is overwritten at the next call. The document's keys are not
// touched, because they have no control and come from DefineDocumento. A control that is not found
// by name leaves its option unchanged.
void TfmProdutoAquisicao::LeOpcoes()
{
    OpcoesCalculoCusto& op = calculo_.op;
    for (const CaixaOpcao& c : kCaixas)
        if (auto* ck = findChild<QCheckBox*>(c.caixa))
            op.*c.opcao = ck->isChecked();
    for (const EditValor& e : kEdits)
        if (auto* ed = findChild<ui::NumberEdit*>(e.edit))
            op.*e.valor = ed->AsFloat();
    // A combo box without a selection reports -1, which is taken as the first entry, 0.
    op.arredondamento = ui_->cbArredondar->currentIndex() < 0 ? 0 : ui_->cbArredondar->currentIndex();
    op.custoDe = ui_->edCustoDe->Date();
    op.custoAte = ui_->edCustoAte->Date();
    op.vendaDe = ui_->edVendaDe->Date();
    op.vendaAte = ui_->edVendaAte->Date();
}

// Sets a number edit by its caption or its object name, so "Frete" and "edFrete" reach the same
// control. The value lands in the control and gets to calculo_ through the next LeOpcoes. A name
// that is not known is ignored.
void TfmProdutoAquisicao::DefineValor(const QString& edit, double valor)
{
    for (const EditValor& e : kEdits)
        if (edit == QString::fromUtf8(e.legenda) || edit == e.edit)
            if (auto* ed = findChild<ui::NumberEdit*>(e.edit))
                ed->SetValue(valor);
    if (edit == "Valor Total")
        ui_->edValorTotal->SetValue(valor);
}

// Ticks or clears a box by caption or object name. The "R$"/"%" pairs still follow, as they listen
// to toggled, but the handlers on clicked do not run: their messages and side effects belong to
// the user's own clicks.
void TfmProdutoAquisicao::DefineOpcao(const QString& caixa, bool marcada)
{
    for (const CaixaOpcao& c : kCaixas)
        if (caixa == QString::fromUtf8(c.legenda) || caixa == c.caixa)
            if (auto* ck = findChild<QCheckBox*>(c.caixa))
                ck->setChecked(marcada);
}

// Reads the box itself, not calculo_.op, so the answer is current even before LeOpcoes. An unknown
// name gives false.
bool TfmProdutoAquisicao::Opcao(const QString& caixa) const
{
    for (const CaixaOpcao& c : kCaixas)
        if (caixa == QString::fromUtf8(c.legenda) || caixa == c.caixa)
            if (auto* ck = findChild<QCheckBox*>(c.caixa))
                return ck->isChecked();
    return false;
}

// Stores the document's keys directly in the options, where they stay through every LeOpcoes and
// also through bbNovoClick. The two labels only display them; laDocumentoClick uses the first to
// see whether a document is present.
void TfmProdutoAquisicao::DefineDocumento(const QString& documento, const QString& serie, const QString& fornecedor,
                                          const QString& operacao, const QString& filial)
{
    calculo_.op.documento = documento;
    calculo_.op.serie = serie;
    calculo_.op.fornecedor = fornecedor;
    calculo_.op.operacao = operacao;
    calculo_.op.filial = filial;
    ui_->laDocumento->setText("Documento: " + documento);
    ui_->laFilial->setText("Filial: " + filial);
}

void TfmProdutoAquisicao::LimparTabelaPesquisa() { calculo_.LimparTabelaPesquisa(); }

// Reads the options and reopens the rows through calculo_. With comDatas false, the cost and sale
// dates are blanked after LeOpcoes, which would otherwise fill them again from the edits. The
// edits keep their dates, so the next call with comDatas true uses them once more.
void TfmProdutoAquisicao::AbreTabelaPesquisa(bool comDatas)
{
    LeOpcoes();
    if (!comDatas)
        calculo_.op.custoDe = calculo_.op.custoAte = calculo_.op.vendaDe = calculo_.op.vendaAte = QDate();
    calculo_.AbreTabelaPesquisa(quPesqCalc);
    // Formats are set after each opening, on the fields then found. The second loop comes later so
    // that its two-decimal format wins for "MCIS" and "MCOUTROS", which are in both sets.
    for (const ColunaCalculo& c : kColunas)
        if (db::Field* f = quPesqCalc.FindField(c.campo); f && f->DataType == db::FieldType::ftFloat)
            f->DisplayFormat = "###,###,##0.00##";
    for (const char* campo : {"MCIS", "MCOUTROS", "MCCPMFPER", "MCCOMISSAOPER", "MCCOMISSAOVAL"})
        if (db::Field* f = quPesqCalc.FindField(campo))
            f->DisplayFormat = "0.00";
}

void TfmProdutoAquisicao::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    ui_->pcOpcoes->setCurrentWidget(ui_->tsSelecao);
    AbreTabelaPesquisa();
}

// Keeps the tax percentages and the grid layout for next time, then removes the user's work rows.
// Defaults and layout are read while the query is still open, so that block must stay ahead of
// Close. With the query already closed, the defaults are not written.
void TfmProdutoAquisicao::FormClose(ui::CloseAction& action)
{
    TraceScope t("[TfmProdutoAquisicao.FormClose]");
    if (quPesqCalc.Active()) {
        LeOpcoes();
        ImpostosPadraoCalculo linha = calculo_.padrao;
        // The current row's percentages become the new defaults; with no rows, those already
        // loaded are written back. The values are matched by position, so their order has to
        // follow the members of ImpostosPadraoCalculo: cofins, csll, ir, is, outros, pis, credPis.
        if (!quPesqCalc.IsEmpty()) {
            auto n = [&](const char* c) { return quPesqCalc.FieldByName(c).AsFloat(); };
            linha = {n("MCCOFINS"), n("MCCSLL"), n("MCIR"), n("MCIS"), n("MCOUTROS"), n("MCPIS"), n("MCCREDPISPER")};
        }
        calculo_.GravarPadrao(linha);
        SalvarConfiguracaoDBGrid(*ui_->dbgdProdutoAquisicao, false);
    }
    quPesqCalc.Close();
    calculo_.LimparTabelaPesquisa();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo);
    if (CalculoCustoAberto == &calculo_)
        CalculoCustoAberto = nullptr;
    action = ui::CloseAction::caFree;
}

// ---------------------------------------------------------------- buttons
void TfmProdutoAquisicao::bbNovoClick()
{
    // LimpaCamposCustos: "Valor Total" and the document's keys stay
    for (ui::NumberEdit* ed : {ui_->edIPI, ui_->edFrete, ui_->edSeguro, ui_->edOutrasDespesas, ui_->edMargemGeral,
                               ui_->edLucroLiquido, ui_->edICMSSaida, ui_->edICMSEntrada, ui_->edVendaOutros,
                               ui_->edVendaFrete, ui_->edVendaComissao, ui_->edVendaInadimplencia, ui_->edVendaRisco,
                               ui_->edVendaDespesa})
        ed->SetValue(0);
    // The query is closed before its rows are deleted, and reopened without dates, so the date
    // edits do not bring in a selection for the new calculation.
    quPesqCalc.Close();
    calculo_.LimparTabelaPesquisa();
    AbreTabelaPesquisa(false);
}

// Runs the whole calculation and shows its totals. It is called by the button and also, delayed,
// by a typed margin. The calculation receives the totals object but not the query, so it works on
// the stored rows: pending edits in the grid are saved first, and the grid is reopened at the end
// to show what was calculated.
void TfmProdutoAquisicao::bbCalcularClick()
{
    TraceScope t("[TfmProdutoAquisicao.bbCalcularClick]");
    if (quPesqCalc.Active())
        dmGlobal->SalvarAlteracoes(quPesqCalc);
    LeOpcoes();
    TotaisCalculoCusto tot;
    calculo_.CalcularProdutoTabelaTempoaria(tot);
    ui_->edICMSEntrada->SetValue(tot.icmsEntrada);
    ui_->edICMSSaida->SetValue(tot.icmsSaida);
    ui_->edIPI->SetValue(tot.ipi);
    ui_->edLucroLiquido->SetValue(tot.lucroLiquido);
    ui_->edTotOutros->SetValue(tot.outros);
    ui_->edTotPIS->SetValue(tot.pis);
    ui_->edTotCOFINS->SetValue(tot.cofins);
    ui_->edTotCSLL->SetValue(tot.csll);
    ui_->edTotIR->SetValue(tot.ir);
    ui_->edTotImpostoSimples->SetValue(tot.impostoSimples);
    // an imported document's total stays
    if (ui_->edValorTotal->AsFloat() == 0)
        ui_->edValorTotal->SetValue(tot.valorTotal);
    const double total = ui_->edValorTotal->AsFloat();
    // Profitability is the net profit as a share of the total: 40 on a total of 400 gives 10%. The
    // test on total also keeps the division away from zero.
    if (tot.lucroLiquido > 0 && total > 0)
        ui_->edLucratividade->SetValue(tot.lucroLiquido / total * 100);
    if (ui_->ckFixarValorVenda->isChecked())
        ui_->edMargemGeral->SetValue(tot.lucratividade);
    // With given sale value and CMV, the profit is measured against another base: the total plus
    // the entry taxes, less the taxes and costs of the sale. For a total of 1000, entry ICMS 120,
    // IPI 50, exit ICMS 180 and 90 of other deductions the base is 900, so a profit of 90 shows
    // 10%.
    if (ui_->ckAvaliacaoValorVenda->isChecked()) {
        const double base = total + tot.icmsEntrada + tot.ipi - tot.icmsSaida - tot.outros - tot.pis - tot.cofins -
                            tot.csll - tot.ir - tot.impostoSimples;
        if (base != 0)
            ui_->edLucratividade->SetValue(tot.lucroLiquido / base * 100);
    }
    AbreTabelaPesquisa();
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmProdutoAquisicao::bbIncluirClick()
{
    const QString r = MostraPergunta("Deseja efetuar pesquisa de produtos, efetuar seleção pela data de alteração do custo e venda ou incluir todos produtos do cadastro?",
                                     {"Pesquisa", "Seleção", "Documento", "Todos", "Filtro"});
    if (r == "Seleção") {
        AbreTabelaPesquisa();
    } else if (r == "Pesquisa") {
        AbreTabelaPesquisa();
        LeOpcoes();
        SelecionaInseriProduto("CALCULOAQUISICAO", &quPesqCalc, "mcQuantidade", "prCodigo", {}, {}, false, false, {},
                               {});
        // The picked products are put into quPesqCalc itself, so they are saved before the query
        // is reopened. The reopening leaves out the dates.
        if (quPesqCalc.Active())
            dmGlobal->SalvarAlteracoes(quPesqCalc);
        AbreTabelaPesquisa(false);
    } else if (r == "Documento") {
        ImportaDocumentoEntrada();
        AbreTabelaPesquisa();
    } else if (r == "Todos" || r == "Filtro") {
        IncluirFiltro(r == "Filtro");
    }
}

// Copies each item of a chosen entry document into the work rows. Keys and total go to the form
// first and LeOpcoes follows, so that calculo_ knows the document and the current options when the
// first item arrives. Cancelling the choice leaves everything as it was.
void TfmProdutoAquisicao::ImportaDocumentoEntrada()
{
    TraceScope t("[TfmProdutoAquisicao.ImportaDocumentoEntrada]");
    DocumentoEntradaEscolhido d;
    if (!EscolheDocumentoEntrada(d))
        return;
    DefineDocumento(d.documento, d.serie, d.parceiro, d.operacao, d.filial);
    ui_->edValorTotal->SetValue(d.total);
    LeOpcoes();
    auto itens = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLaco");
    itens->SetSQLText("Select * from acem14it it Where It.Documento = :DOCUMENTO and It.Serie = :SERIE and "
                      "It.cod_cli = :FORNECEDOR and It.cod_op = :OPERACAO and It.meLocal = :FILIAL");
    itens->ParamByName("DOCUMENTO").SetAsInteger(d.documento.toInt());
    itens->ParamByName("SERIE").SetAsString(d.serie);
    itens->ParamByName("FORNECEDOR").SetAsString(d.parceiro);
    itens->ParamByName("OPERACAO").SetAsInteger(d.operacao.toInt());
    itens->ParamByName("FILIAL").SetAsString(d.filial);
    itens->Open();
    for (; !itens->Eof(); itens->Next()) {
        // An item column that the table lacks counts as 0 here, and as empty text in the next
        // helper, instead of stopping the import.
        auto n = [&](const char* c) {
            db::Field* f = itens->FindField(c);
            return f ? f->AsFloat() : 0.0;
        };
        auto s = [&](const char* c) {
            db::Field* f = itens->FindField(c);
            return f ? f->AsString().trimmed() : QString();
        };
        const QString produto = s("CODIGOPRODUTO");
        // The document supplies the entry ICMS; the percentage for the sale comes from the
        // product's own record.
        const double icmsVenda =
            dmGlobal->CarregaNumero("PERCENTUAL_ICMS", "ACEC1101", "where CODIGO = " + StrToSQL(produto));
        calculo_.InserirProdutoTabelaTemporariaCalculoCustos(
            produto, calculo_.Usuario(), TCalculoCusto::SequenciaProdutoTabelaTempoaria(), n("QUNATIDADEPRODUTO"),
            n("VALOR_UNITARIOPRODUTO"), n("DESCONTOPRODUTO"), n("IPI_ITEM"), n("ICMS_ITEM"), icmsVenda, 0, 0, 0,
            d.documento, d.parceiro, d.operacao, d.serie, d.filial, int(n("SEQUENCIA")), 0, 0, 0, 0, 0, 0,
            n("MEITVALORMOEDA"), {}, n("MEITDESPESAUNITARIA"), s("MEITCFOP"), n("MEITIMPIMPOSTO"), true);
    }
    // Confirmed once after the loop, not item by item.
    dmGlobal->ConfirmaRetendo();
}

void TfmProdutoAquisicao::IncluirFiltro(bool filtro)
{
    LeOpcoes();
    QString condicao;
    QVariantList valores;
    bool livre = false;
    if (filtro) {
        const QString r = MostraPergunta("Informe o filtro desejado:", {"SQL", "Grupo", "Fornecedor"});
        if (r == "Grupo") {
            QString codigo, r2, r3;
            if (SelecionaPesquisaGeral(TTipoPesquisa::tpGrupo, codigo, r2, r3, "Codigo") && !codigo.isEmpty()) {
                condicao = "and grupo = :GRUPO";
                valores << codigo;
            }
        } else if (r == "Fornecedor") {
            QString codigo, tipo;
            if (SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N") && !codigo.isEmpty()) {
                condicao = "and COD_FORNECEDOR = :FORNECEDOR";
                valores << codigo;
            }
        } else if (r == "SQL") {
            QString texto;
            if (!Seleciona1Texto("Filtro SQL", "Informe o filtro desejado:", texto))
                return;
            condicao = texto;
            livre = true;
        } else {
            return;
        }
    }
    calculo_.IncluirTodos(condicao, valores, livre);
    AbreTabelaPesquisa();
}

void TfmProdutoAquisicao::bbImprimirClick()
{
    // Lives until the end of the method, so it covers both building the report and showing it.
    BotaoOcupado ocupado(ui_->bbImprimir);
    std::unique_ptr<report::Report> r = RelatorioCalculo();
    MostrarRelatorio(r, false, true, true);
}

// Builds the printed list from quPesqCalc. Pending edits are saved first, so that the footer,
// which sums the stored rows with SQL, agrees with the lines printed from the query. If the query
// is closed it is opened instead.
std::unique_ptr<TqrRelatorio> TfmProdutoAquisicao::RelatorioCalculo()
{
    if (quPesqCalc.Active())
        dmGlobal->SalvarAlteracoes(quPesqCalc);
    else
        AbreTabelaPesquisa();
    // Decides the last column: average cost when the previous CMV is considered, promotional price
    // otherwise.
    const bool medio = ui_->ckConsiderarCMVAnterior->isChecked();
    std::vector<ColunaRelatorio> colunas{
        {"Código", "prCodigo", 18},        {"Descrição", "descricao", 50},  {"Qtde.", "mcQuantidade", 14},
        {"Val.Compra", "mcValorCompra", 18}, {"CMV", "mcCMV", 18},         {"% Margem", "mcMargemPer", 14},
        {"Val.Venda", "mcValorVenda", 18}, {"Pto. Equilíbrio", "mcPE", 18}, {"Venda Cad.", "Pco_venda", 18},
        medio ? ColunaRelatorio{"Custo Médio", "MCCUSTOMEDIO", 18}
              : ColunaRelatorio{"Preço Prom.", "PRPRECOPROMOCIONAL", 18}};
    auto r = RelatorioDeColunas(quPesqCalc, "quPesqCalc", "Cálculo de Custo de Produtos", "qrCalc", colunas);
    if (auto* o = r->FindObject("qrlaSubTitulo"))
        o->Text = ui_->laDocumento->text() + "  " + ui_->laFilial->text() + " Total:" + ui_->edValorTotal->text();
    if (auto* o = r->FindObject("qrlaNomeSistema"))
        o->Text = "Faturamento";
    if (auto* o = r->FindObject("qrlaNomePrograma"))
        o->Text = "Pce14mc";
    if (auto* b = r->FindBand("qrbnRegistros"))
        for (auto& obj : b->Objects())
            obj->Font.Size = 7;
    report::ReportObject& memo =
        r->AddBand(report::BandKind::Summary, "qrbnRodapeCalculo", 30)
            .Add(report::ObjectKind::Memo, "qrmeCustosVenda", 0, 0, 190, 30);
    memo.Text = RodapeImpressao();
    memo.Font.Family = "Liberation Mono";
    return r;
}

// The footer's memo: the sale-side costs and the three totals of the user's rows, in columns.
QString TfmProdutoAquisicao::RodapeImpressao()
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    auto num = [&](double v) { return RetornaCampoTamanho(db::FormatFloat("###,###,###,###,##0.00", v), 40); };
    auto rot = [](const QString& r, int largura) { return RetornaCampoTamanho(r + ": ", largura); };
    // Adds quantity times unit value over the stored rows of this user. Two pieces at 50 and three
    // at 10 give 130. It reads the table and not the grid, so edits not yet saved are not counted.
    auto soma = [&](const char* campo) {
        return dmGlobal->CarregaNumero(QString("sum(MCQUANTIDADE * %1)").arg(campo), "ACEM14MC",
                                       "where MCUSUARIO = " + StrToSQL(calculo_.Usuario()));
    };
    (void)br;
    QStringList l{ui_->pcOpcoes->tabText(ui_->pcOpcoes->indexOf(ui_->tsCustosVenda))};
    l << rot("Frete", 27) + num(ui_->edVendaFrete->AsFloat()) + RetornaCampoTamanho("Total Venda: ", 15) +
             num(soma("MCVALORVENDA"));
    l << rot("ICMS", 26) + num(ui_->edVendaICMS->AsFloat()) + RetornaCampoTamanho("Total Compra: ", 15) +
             num(soma("MCVALORCOMPRA"));
    l << rot("Comissão", 21) + num(ui_->edVendaComissao->AsFloat()) + RetornaCampoTamanho("Total CMV: ", 15) +
             num(soma("MCCMV"));
    l << rot("Inadimplência", 19) + num(ui_->edVendaInadimplencia->AsFloat());
    l << rot("Outros", 26) + num(ui_->edVendaOutros->AsFloat());
    return l.join("\n");
}

// Saves the calculation from stored rows and current options, in that order. The reopening at the
// end shows the rows as they are after saving.
void TfmProdutoAquisicao::bbSalvarCalculoClick()
{
    if (!quPesqCalc.Active())
        return;
    dmGlobal->SalvarAlteracoes(quPesqCalc);
    LeOpcoes();
    calculo_.SalvarCalculo(quPesqCalc);
    AbreTabelaPesquisa();
}

void TfmProdutoAquisicao::bbAtualizarVendaClick()
{
    // Changes the price of every listed product, hence two questions; the second is asked only
    // after "Sim" to the first. The two flags of SalvarNovoPrecoVenda choose sale price here and
    // cost price in bbAtualizarCustoClick.
    if (MostraPergunta("Tem certeza de que deseja salvar o valor de venda calculado como novo preço de venda do produto?",
                       {"Sim", "Não"}) == "Sim" &&
        MostraPergunta("Essa operação alterará os preços de venda de todos produtos da lista. Deseja continuar?",
                       {"Sim", "Não"}) == "Sim") {
        LeOpcoes();
        calculo_.SalvarNovoPrecoVenda(quPesqCalc, true, false);
    }
    AbreTabelaPesquisa();
}

void TfmProdutoAquisicao::bbAtualizarCustoClick()
{
    if (MostraPergunta("Essa operação alterará os preços de custo de todos produtos da lista. Deseja continuar?",
                       {"Sim", "Não"}) == "Sim") {
        LeOpcoes();
        calculo_.SalvarNovoPrecoVenda(quPesqCalc, false, true);
    }
    // The rows are reopened whatever the answer was, so a refusal also refreshes the grid.
    AbreTabelaPesquisa();
}

// ---------------------------------------------------------------- the grid's rules
void TfmProdutoAquisicao::LigaGrade()
{
    quPesqCalc.AddField("MCCMVTOTAL", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quPesqCalc.AddField("MARGEMBRUTACUSTO", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    // Both values exist only in memory and are left unset when their inputs are not positive. A
    // sale at 150 on a purchase value of 100 gives a gross margin of 50%, and dividing by a
    // purchase value of 0 is ruled out by the test.
    quPesqCalc.OnCalcFields = [](db::DataSet& ds) {
        auto n = [&](const char* c) { return ds.FieldByName(c).AsFloat(); };
        if (n("MCQUANTIDADE") > 0)
            ds.FieldByName("MCCMVTOTAL").SetAsFloat(n("MCCMV") * n("MCQUANTIDADE"));
        if (n("MCVALORVENDA") > 0 && n("MCVALORCOMPRASEMDESCONTO") > 0)
            ds.FieldByName("MARGEMBRUTACUSTO")
                .SetAsFloat(n("MCVALORVENDA") * 100 / n("MCVALORCOMPRASEMDESCONTO") - 100);
    };
    // A new row starts with 0 in its stored numeric fields, quantity 1, this user and the default
    // percentages. The calculated fields are passed over through fkData. Rules are suspended
    // meanwhile, because setting MCMARGEMPER to 0 would otherwise schedule a whole calculation.
    quPesqCalc.OnNewRecord = [this](db::DataSet& ds) {
        margemSuspensa_ = true;
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i).DataType == db::FieldType::ftFloat && ds.Fields(i).Kind == db::FieldKind::fkData)
                ds.Fields(i).SetAsFloat(0);
        ds.FieldByName("MCUSUARIO").SetAsString(calculo_.Usuario());
        ds.FieldByName("MCQUANTIDADE").SetAsFloat(1);
        const ImpostosPadraoCalculo& p = calculo_.padrao;
        ds.FieldByName("MCCOFINS").SetAsFloat(p.cofins);
        ds.FieldByName("MCCSLL").SetAsFloat(p.csll);
        ds.FieldByName("MCIR").SetAsFloat(p.ir);
        ds.FieldByName("MCIS").SetAsFloat(p.is);
        ds.FieldByName("MCOUTROS").SetAsFloat(p.outros);
        ds.FieldByName("MCPIS").SetAsFloat(p.pis);
        ds.FieldByName("MCCREDPISPER").SetAsFloat(p.credPis);
        margemSuspensa_ = false;
    };
    quPesqCalc.BeforePost = [this](db::DataSet& ds) {
        // Every post takes a new sequence number, edits included. The update still finds its row
        // because its condition uses OLD_MCSEQUENCIA, the number before this change. A sequence
        // remembered from before a post no longer identifies the row, so rows are found again by
        // product code.
        ds.FieldByName("MCSEQUENCIA").SetAsInteger(TCalculoCusto::SequenciaProdutoTabelaTempoaria());
        db::Field& valor = ds.FieldByName("MCVALORCOMPRASEMDESCONTO");
        const QVariant antes = valor.OldValue();
        // Applies when the value before discount has really changed on a row that had one; a new
        // row has no old value and keeps its purchase value as entered.
        if (!antes.isNull() && antes.toDouble() != valor.AsFloat()) {
            const double compraAntes = ds.FieldByName("MCVALORCOMPRA").OldValue().toDouble();
            // From 100 to 120 with a 10% discount, the purchase value goes from 90 to 108. The ST
            // follows in proportion: 9 becomes 9 * 108 / 90 = 10.8.
            const double compra = valor.AsFloat() * (1 - ds.FieldByName("MCDESCONTOPER").AsFloat() / 100);
            ds.FieldByName("MCVALORCOMPRA").SetAsFloat(compra);
            // the ST follows the purchase value; with no previous value there is nothing to scale from
            if (ui_->ckCarregarOperacaoEntrada->isChecked() && compraAntes != 0)
                ds.FieldByName("MCISSPER").SetAsFloat(ds.FieldByName("MCISSPER").AsFloat() * compra / compraAntes);
        }
    };
    quPesqCalc.AfterPost = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    quPesqCalc.AfterDelete = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    // The rules are attached after each opening, when the columns of the result can be looked up.
    // FindField lets a missing column pass without its rule.
    quPesqCalc.AfterOpen = [this](db::DataSet& ds) {
        if (db::Field* f = ds.FindField("MCVALORVENDA"))
            f->OnChange = [this](db::Field& f) {
                // Leaves when another rule is writing the field, and for a sale value of 0 or
                // less, by which the effective margin could not be divided.
                if (margemSuspensa_ || f.AsFloat() <= 0)
                    return;
                margemSuspensa_ = true;
                db::DataSet& d = f.Owner();
                auto n = [&](const char* c) { return d.FieldByName(c).AsFloat(); };
                const double venda = f.AsFloat(), cmv = n("MCCMV");
                // Profit is the sale value less CMV and less the sale percentages. At 200 with CMV
                // 100 and percentages adding up to 30, it is 200 - 100 - 60 = 40. The margin is
                // then 40% of the CMV or, with "Margem Lucro Efetiva", 20% of the sale value. Both
                // fields are written with the rules suspended, so neither starts its own.
                const double lucro = venda - cmv -
                                     venda * (n("MCICMSSAIPER") + n("MCPIS") + n("MCCOFINS") + n("MCIR") + n("MCCSLL") +
                                              n("MCIS") + n("MCOUTROS")) / 100;
                d.FieldByName("MCLUCROREAL").SetAsFloat(lucro);
                // Without a CMV there is nothing to measure against, and the margin on cost stays
                // as it was.
                if (cmv > 0)
                    d.FieldByName("MCMARGEMPER").SetAsFloat(lucro * 100 / cmv);
                if (ui_->ckMargemLucroEfetiva->isChecked())
                    d.FieldByName("MCMARGEMPER").SetAsFloat(lucro / venda * 100);
                margemSuspensa_ = false;
            };
        if (db::Field* f = ds.FindField("MCLUCROREAL"))
            f->OnChange = [this](db::Field& f) {
                if (margemSuspensa_ || f.AsFloat() <= 0)
                    return;
                margemSuspensa_ = true;
                // Scales the margin by the change in profit: from 40 to 50, a margin of 20 becomes
                // 25. If the old profit was not positive, the new one stands in for it, the ratio
                // is 1 and the margin does not move.
                const double antes = f.OldValue().toDouble() > 0 ? f.OldValue().toDouble() : f.AsFloat();
                db::Field& margem = f.Owner().FieldByName("MCMARGEMPER");
                margem.SetAsFloat(f.AsFloat() * margem.AsFloat() / antes);
                margemSuspensa_ = false;
            };
        if (db::Field* f = ds.FindField("MCMARGEMPER"))
            f->OnChange = [this](db::Field& f) {
                if (margemSuspensa_)
                    return;
                // a typed margin runs the whole calculation and comes back to the product's first row
                margemSuspensa_ = true;
                const QString produto = f.Owner().FieldByName("PRCODIGO").AsString();
                // The calculation saves and reopens the dataset, which cannot be done while one of
                // its fields is still reporting a change, so it waits for the next turn of the
                // event loop. The product code is copied now, as the field will not survive the
                // reopening in this state. With the form as context, Qt drops the call if the form
                // is gone by then.
                QTimer::singleShot(0, this, [this, produto] {
                    ui::Guard([this, produto] {
                        // Lowers the flag on every way out, including an exception in the
                        // calculation. Otherwise the rules would stay switched off for the rest of
                        // the form's life.
                        struct Libera {
                            bool& b;
                            ~Libera() { b = false; }
                        } libera{margemSuspensa_};
                        bbCalcularClick();
                        quPesqCalc.Locate("PRCODIGO", produto);
                    });
                });
            };
        if (db::Field* f = ds.FindField("PRCODIGO"))
            f->OnChange = [this](db::Field& f) { PreencheCodigoDigitado(f); };
    };
    // Marks the product code in red when the registered price lies below the break-even point, say
    // 90 against 100. A product without a registered price, or a row without a sale value, is not
    // marked.
    ui_->dbgdProdutoAquisicao->OnCellColor = [this](int, ui::GridColumn& coluna, ui::CellStyle& estilo) {
        if (coluna.FieldName.compare("PRCODIGO", Qt::CaseInsensitive) != 0 || !quPesqCalc.Active())
            return;
        auto n = [&](const char* c) { return quPesqCalc.FieldByName(c).AsFloat(); };
        if (n("MCVALORVENDA") > 0 && n("PCO_VENDA") > 0 && n("PCO_VENDA") < n("MCPE")) {
            estilo.Background = Qt::red;
            estilo.Foreground = Qt::white;
        }
    };
}

// Fills a row from the product's record when its code is typed. The code is trimmed and put in
// capitals for the lookup only; the field keeps what was typed. An empty or unknown code leaves
// the row alone, and calculo_ can switch the whole step off through bPreencheCodigoDigitado. Cost
// and IPI come from different columns according to the check boxes.
void TfmProdutoAquisicao::PreencheCodigoDigitado(db::Field& f)
{
    const QString codigo = f.AsString().trimmed().toUpper();
    if (codigo.isEmpty() || !calculo_.bPreencheCodigoDigitado)
        return;
    db::DataSet& d = f.Owner();
    auto p = dmGlobal->CriarIbQuery();
    p->SetSQLText("select * from ACEC1101 where CODIGO = :CODIGO");
    p->ParamByName("CODIGO").SetAsString(codigo);
    p->Open();
    if (p->IsEmpty())
        return;
    auto n = [&](const char* c) { return p->FieldByName(c).AsFloat(); };
    const double custo = ui_->ckUtilizarCustoFace->isChecked() ? n("PRCUSTOFACE") : n("PCO_CUSTO");
    d.FieldByName("MCVALORCOMPRA").SetAsFloat(custo);
    // "Valor" too, or the next calculation would derive a purchase value of 0 from it
    d.FieldByName("MCVALORCOMPRASEMDESCONTO").SetAsFloat(custo);
    d.FieldByName("MCIPIPER").SetAsFloat(ui_->ckUtilizarIPICompra->isChecked() ? n("PRIPIENTRADA") : n("AIQ_IPI"));
    d.FieldByName("MCICMSENTPER").SetAsFloat(n("PRICMSENTRADA"));
    d.FieldByName("MCICMSSAIPER").SetAsFloat(n("PERCENTUAL_ICMS"));
    d.FieldByName("MCICMSSAIRED").SetAsFloat(n("ICMS_PARA_REDUCAO"));
    // The margin here comes from the record, not from the user. Without the flag, filling in a
    // code would run the whole calculation and reopen the rows in the middle of the edit.
    margemSuspensa_ = true;
    d.FieldByName("MCMARGEMPER").SetAsFloat(n("MARGEM_LUCRO"));
    margemSuspensa_ = false;
}

// ---------------------------------------------------------------- the popup
QMenu& TfmProdutoAquisicao::Popup() { return *popup_; }

// Builds the grid's context menu once. The form is the menu's parent and deletes it, so popup_
// needs no clean-up. The local helper returns the action, which is needed where visibility is
// decided later.
void TfmProdutoAquisicao::MontaPopup()
{
    popup_ = new QMenu(this);
    auto item = [this](const QString& legenda, std::function<void()> fn) {
        QAction* a = popup_->addAction(legenda);
        ui::OnTriggered(a, this, std::move(fn));
        return a;
    };
    item("&Novo", [this] { dmGlobal->InserirRegistro(quPesqCalc); });
    item("&Salvar", [this] { dmGlobal->SalvarAlteracoes(quPesqCalc); });
    item("&Cancelar", [this] { dmGlobal->CancelarAlteracoes(quPesqCalc); });
    item("&Excluir", [this] { dmGlobal->ExcluirRegistro(quPesqCalc); });
    item("&Imprimir", [this] { GridtoRelatorio(*ui_->dbgdProdutoAquisicao, false); });
    item("&Visualizar", [this] { GridtoRelatorio(*ui_->dbgdProdutoAquisicao, true); });
    item("Texto", [this] {
        const QString arquivo = ui::interaction().SaveFileName("Texto", {}, "Texto (*.txt)");
        if (!arquivo.isEmpty() && !ExportaGradeTexto(*ui_->dbgdProdutoAquisicao, arquivo))
            MostraAviso("Não foi possível exportar para " + arquivo);
    });
    item("Excel", [this] {
        auto& d = dmGlobal->s_SalvarArquivo;
        d.Filter = "Excel (*.xlsx)|*.xlsx";
        if (d.Execute())
            GridToExcelFile(ui_->dbgdProdutoAquisicao, d.FileName);
        // The save dialog is shared through dmGlobal, so the filter is cleared for its next user,
        // also after a cancel.
        d.Filter.clear();
    });
    popup_->addSeparator();
    item("Preço Promocional", [this] {
        if (!quPesqCalc.Active() || quPesqCalc.IsEmpty() ||
            MostraPergunta("Tem certeza de que deseja atualizar preço de venda calculado no preço promocional do produto?",
                           {"Sim", "Não"}) != "Sim")
            return;
        // Changes just the product of the current row: its promotional price, the date of the new
        // price and its margin, the last taken from the row as it stands.
        dmGlobal->EditTable("ACEC1101", "where CODIGO = " + StrToSQL(quPesqCalc.FieldByName("PRCODIGO").AsString().trimmed().toUpper()),
                            {"PRPRECOPROMOCIONAL", "PRDATANOVOVENDA", "MARGEM_LUCRO"},
                            {quPesqCalc.FieldByName("MCVALORVENDA").AsFloat(), QDateTime::currentDateTime(),
                             quPesqCalc.FieldByName("MCMARGEMPER").AsFloat()},
                            nullptr, true);
        MostraAviso("Operação efetuada com sucesso!");
    });
    // Puts the calculated price on the item with the same product code in the open sale. Without
    // the sales module, an active item list or a matching item, it does nothing. The entry starts
    // hidden and is shown when the menu opens while a sale is active.
    QAction* pedido = item("Inserir Preço no Pedido", [this] {
        db::DataSet* itens = dmVendas() ? &dmVendas()->quVendaItem : nullptr;
        if (!itens || !itens->Active() || !quPesqCalc.Active() || quPesqCalc.IsEmpty())
            return;
        if (!itens->Locate("CODIGO", quPesqCalc.FieldByName("PRCODIGO").AsString().trimmed()))
            return;
        itens->Edit();
        itens->FieldByName("VALOR").SetAsFloat(quPesqCalc.FieldByName("MCVALORVENDA").AsFloat());
        itens->Post();
    });
    pedido->setVisible(false);
    // One entry per line of the table. The line is captured by value, since the loop variable is
    // gone when the entry is chosen; a null question means the update starts at once.
    for (const AtualizacaoCampo& a : kAtualizacoes)
        item(QString::fromUtf8(a.legenda), [this, a] {
            if (!quPesqCalc.Active())
                return;
            if (a.pergunta && MostraPergunta(QString::fromUtf8(a.pergunta), {"Sim", "Não"}) != "Sim")
                return;
            calculo_.AtualizarCampoCadastro(a.colunaCalculo, a.colunaProduto, quPesqCalc);
            AbreTabelaPesquisa();
        });
    item("Atualizar Preço Local", [this] {
        if (!quPesqCalc.Active() ||
            MostraPergunta("Deseja atualizar o preço de local de estoque (acec11po) ?", {"Sim", "Não"}) != "Sim")
            return;
        LeOpcoes();
        calculo_.AtualizarPrecoLocal(quPesqCalc);
        AbreTabelaPesquisa();
    });
    item("Atualizar Dados Impostos", [this] {
        if (!quPesqCalc.Active() ||
            MostraPergunta("Deseja atualizar origem fiscal, IPI Compra, Tipo Tributação, Situação Tributária, ICMS Venda, NCM e ICMS para ECF?",
                           {"Sim", "Não"}) != "Sim")
            return;
        calculo_.AtualizarDadosImpostos(quPesqCalc);
        AbreTabelaPesquisa();
    });
    item("Atualizar Comissão Faixa", [this] {
        if (!quPesqCalc.Active() ||
            MostraPergunta("Deseja atualizar % comissão na relação produto X faixa de preços (ACEC11PD)?",
                           {"Sim", "Não"}) != "Sim")
            return;
        calculo_.AtualizarComissaoFaixa(quPesqCalc);
        AbreTabelaPesquisa();
    });
    item("Calcular Margem", [this] {
        if (!quPesqCalc.Active() ||
            MostraPergunta("Deseja atualizar a margem de lucro pelo preço de venda informado nos produtos?",
                           {"Sim", "Não"}) != "Sim")
            return;
        // Going through the sale value reuses its rule for each row. That rule writes the margin
        // with margemSuspensa_ raised, so no full calculation is queued per row.
        for (quPesqCalc.First(); !quPesqCalc.Eof(); quPesqCalc.Next()) {
            quPesqCalc.Edit();
            db::Field& v = quPesqCalc.FieldByName("MCVALORVENDA");
            const double valor = v.AsFloat();
            v.SetAsFloat(valor + 1);   // a new value, so the sale-value rule runs
            v.SetAsFloat(valor);
            quPesqCalc.Post();
        }
        dmGlobal->ConfirmaRetendo();
        MostraAviso("Operação efetuada com sucesso!");
    });
    item("Alterar % ICMS Entrada", [this] { AtualizarCampoCalculo("MCICMSENTPER", false, true); });
    item("Alterar % ICMS Saída", [this] { AtualizarCampoCalculo("MCICMSSAIPER", false, true); });
    item("Alterar % IPI", [this] { AtualizarCampoCalculo("MCIPIPER", false, true); });
    // Three passes over the rows, one for each column; only the last one reports, so the user sees
    // a single message.
    item("Zerar Custos de Venda", [this] {
        AtualizarCampoCalculo("MCOUTROS", true, false);
        AtualizarCampoCalculo("MCICMSSAIPER", true, false);
        AtualizarCampoCalculo("MCCOMISSAOPER", true, true);
    });
    QAction* analise = item("Análise de Movimento", [this] {
        // Opens the analysis for the current product over the last month: from the same day one
        // month ago up to today.
        const QDate hoje = QDate::currentDate();
        SelecionaAnaliseProduto(quPesqCalc.FieldByName("PRCODIGO").AsString().trimmed(),
                                hoje.addMonths(-1).toString("dd/MM/yy"), hoje.toString("dd/MM/yy"));
    });
    ui_->dbgdProdutoAquisicao->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(ui_->dbgdProdutoAquisicao, &QWidget::customContextMenuRequested, this,
                [this, pedido, analise](const QPoint& p) {
                    // Visibility is settled at each opening of the menu, because a sale may have
                    // been started since the last one.
                    if (db::DataSet* venda = dmVendas() ? &dmVendas()->quVenda : nullptr; venda && venda->Active())
                        pedido->setVisible(true);
                    analise->setVisible(ItemPrincipalVisivel("miPrincProdutosAnaliseMovimento"));
                    popup_->popup(ui_->dbgdProdutoAquisicao->viewport()->mapToGlobal(p));
                });
}

// Writes one value to a column in every row: 0 when zerar is set, otherwise a number asked for
// once, where cancelling changes nothing. Each Post passes through the same events as a typed
// edit. The percentages changed this way have no change rule of their own, so profit and margin
// keep their values until the next calculation.
void TfmProdutoAquisicao::AtualizarCampoCalculo(const QString& coluna, bool zerar, bool mensagem)
{
    if (!quPesqCalc.Active())
        return;
    double valor = 0;
    if (!zerar && !SelecionaValorNumerico("Alteração de Valor", "Informe o Valor Desejado:", valor))
        return;
    int linhas = 0;
    // The counter moves on together with the cursor, so it holds the number of rows changed, and 0
    // for an empty list.
    for (quPesqCalc.First(); !quPesqCalc.Eof(); quPesqCalc.Next(), ++linhas) {
        quPesqCalc.Edit();
        quPesqCalc.FieldByName(coluna).SetAsFloat(valor);
        quPesqCalc.Post();
    }
    if (mensagem)
        MostraAviso("Operação efetuada com sucesso! Foram atualizados " + QString::number(linhas) + " produtos");
}
