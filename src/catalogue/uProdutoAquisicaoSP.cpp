/*
 * Keeps a grid of the user's cost calculation rows and leaves the arithmetic to database
 * procedures. At each showing FormShow loads the calculation types, CarregaTodosOsCampos builds
 * the fields and the update statements from the table's catalogue entry, and Reabre opens the
 * rows; this order matters, since Reabre binds a parameter of the SQL that FormShow sets. Most
 * buttons then go through ExecutaPorLinha, which takes the row keys from quPesqCalc, and Reabre
 * reads the table again. The column actions take another path: PreencheAcoes fills cdsCalculo in
 * the configuration window, and btnAcaoClick reads it back and edits the rows through the dataset.
 */
#include "catalogue/uProdutoAquisicaoSP.h"
#include "ui_uProdutoAquisicaoSP.h"
#include "core/uDataMod.h"
#include "catalogue/uProdutoAquisicaoInterno.h"
#include "catalogue/uProdutoAquiSPConfig.h"
#include "catalogue/uProdutoAquiSPPesq.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "platform/db/FieldFormat.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "prompts/uAutorizacao.h"
#include "reports/uRelatorioHorizontal.h"
#include "search/uGradeLayout.h"
#include "shared/uGlobal.h"
#include "shared/uXls.h"
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTextStream>

TFmProdutoAquisicaoSP* FmProdutoAquisicaoSP = nullptr;

namespace {

// The initialiser runs during static initialisation, so the window is registered before anyone
// asks for it. The constructor mentions the constant only to keep it from counting as unused.
const bool janelaAquisicaoSPRegistrada = [] {
    RegistrarJanelaModulo("TFmProdutoAquisicaoSP", FmProdutoAquisicaoSP);
    return true;
}();

// The read-only columns of the product and its band beside the work columns, with their captions.
const std::pair<const char*, const char*> kContexto[] = {
    {"DESCRICAO", "Descrição Produto"},
    {"PCO_VENDA", "Preço Venda Atual"},
    {"PCO_VDA_ANTERIOR", "Preço Venda Anterior"},
    {"PRCUSTOANTERIOR", "Preço Custo Anterior"},
    {"PRPRECOPROMOCIONAL", "Preço Promocional"},
    {"ESTOQUE", "Estoque"},
    {"PRDESCRICAOCOMERCIAL", "Descrição Comercial"},
    {"PRCODIGOFORNECEDOR", "Cód. no Fornecedor"},
    {"PXDESCRICAO", "Descrição da Faixa de Preço"},
};

// The line --CALC is a placeholder that FormShow replaces with "Calc.*,"; left as it is, it would
// be an SQL comment and the work columns, SPCOD among them, would not be read. The left joins keep
// a row whose product or price band isn't found, with those columns null.
const char* const kSQLPesqCalc = R"(select
--CALC
  Prod.DESCRICAO, Prod.PCO_VENDA, Prod.PCO_VDA_ANTERIOR, Prod.PRCUSTOANTERIOR, Prod.PRPRECOPROMOCIONAL, Prod.ESTOQUE,
  Prod.PRDESCRICAOCOMERCIAL, Prod.PRCODIGOFORNECEDOR, fx.PXDESCRICAO
from ACEM14MCSP Calc
left join ACEC1101 Prod on Calc.PRCODIGO = Prod.CODIGO
left join ACEC11PX fx on Calc.PXCODIGO = fx.PXCODIGO
where Calc.MCUSUARIO = :USUARIO
order by Calc.SPCOD)";

// The display formats of quantities by EA.UGDECIMALQTDE.
const std::pair<int, const char*> kFormatos[] = {
    {2, "###,###,##0.00####"}, {3, "###,###,##0.000###"}, {4, "###,###,##0.0000##"},
    {5, "###,###,##0.00000#"}, {6, "###,###,##0.000000"},
};
// Date and time fields shown as hh:mm instead of a date. The names must be in upper case, because
// SetaMascaras converts the field's name before looking it up.
const QStringList kCamposHora{"HORA_EMISSAO", "HORA", "HORA_SAIDA", "PMHORASAIDA", "PMHORAENTRADA", "PMDESTINOSAIDA",
                              "HORAMOVIMENTO"};

// One calculation type per line. FormShow reads the file and InserirNovoCalculo1Click rewrites it
// whole; the position of a line is the number handed to the calculation procedure.
QString ArquivoTipos() { return ArquivoPrograma("CalculoCustoSP.ini"); }

} // namespace

TFmProdutoAquisicaoSP::TFmProdutoAquisicaoSP(QWidget* parent)
    : ui::Form("FmProdutoAquisicaoSP", parent),
      quPesqCalc(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesqCalc"),
      ui_(std::make_unique<Ui::TFmProdutoAquisicaoSP>())
{
    (void)janelaAquisicaoSPRegistrada;
    ui_->setupUi(this);
    setObjectName("FmProdutoAquisicaoSP");
    SetCaption("Cálculo de Custo de Aquisição e Venda de Produtos");
    SetStayOnTop(true);
    SetClientSize(916, 496);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caHide;   // kept until the program ends
    KeyPreview = true;
    ui_->gbDescricao->setVisible(false);
    // The select joins three tables, so edits are written by the statements in usPesqCalc, which
    // touch ACEM14MCSP alone. They are empty until CarregaTodosOsCampos has run.
    quPesqCalc.UpdateObject = &usPesqCalc;
    for (const auto& [campo, rotulo] : kContexto)
        contexto_.insert(campo);
    {
        ui::ColumnsUpdate lote(*ui_->dbgdProdutoAquisicaoSP);
        ui_->dbgdProdutoAquisicaoSP->AddColumn("PRCODIGO").EllipsisButton = true;
        ui_->dbgdProdutoAquisicaoSP->AddColumn("DESCRICAO");
        ui_->dbgdProdutoAquisicaoSP->AddColumn("ESTOQUE");
    }
    BindFields({&quPesqCalc});
    // The user name is stored in upper case because Reabre filters by the upper-case name; in
    // another case the new row would drop out of the grid at the next reopening. The floats are
    // zeroed first, so the values set here come last.
    quPesqCalc.OnNewRecord = [](db::DataSet& ds) {
        TdmGlobal::ZerarFloatField(ds);
        ds.FieldByName("SPCOD").SetAsInteger(dmGlobal->MaximoDado("SPCOD", "ACEM14MCSP", {}, {}) + 1);
        ds.FieldByName("MCUSUARIO").SetAsString(IbUserName.toUpper());
    };
    // Every posted or deleted row is confirmed on its own. This also holds for the posts of
    // btnAcaoClick, so an action that fails halfway leaves the earlier rows changed.
    quPesqCalc.AfterPost = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    quPesqCalc.AfterDelete = [](db::DataSet&) { dmGlobal->ConfirmaRetendo(); };
    quPesqCalc.AfterOpen = [](db::DataSet& ds) { dmGlobal->SetaMascaraField(ds); };
    // Only the product code is taken from the search; the description, cost, price and rates it
    // returns are dropped here. The query is opened first, as a closed dataset can't be edited,
    // and the row is left in edit state without a Post.
    ui_->dbgdProdutoAquisicaoSP->OnEditButtonClick = [this](ui::GridColumn&) {
        QString codigo, descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
            return;
        if (!quPesqCalc.Active())
            quPesqCalc.Open();
        quPesqCalc.Edit();
        quPesqCalc.FieldByName("PRCODIGO").SetAsString(codigo);
    };
    // The handler receives the column itself while dbgdGeralTitleClick wants its index, so the
    // column is found by address. The layout is then saved at once rather than only at closing.
    ui_->dbgdProdutoAquisicaoSP->OnTitleClick = [g = ui_->dbgdProdutoAquisicaoSP](ui::GridColumn& coluna) {
        for (int i = 0; i < g->ColumnCount(); ++i)
            if (&g->Columns(i) == &coluna)
                dbgdGeralTitleClick(*g, i);
        SalvarConfiguracaoDBGrid(*g, false);
    };
    popup_ = new QMenu(this);
    ui::OnTriggered(popup_->addAction("Visualizar Impressão"), this,
                    [this] { GridtoRelatorioHorizontal(*ui_->dbgdProdutoAquisicaoSP, true); });
    ui::OnTriggered(popup_->addAction("Exportar para Excel"), this, [this] {
        auto& d = dmGlobal->s_SalvarArquivo;
        d.Filter = "Excel (*.xlsx)|*.xlsx";
        if (d.Execute())
            GridToExcelFile(ui_->dbgdProdutoAquisicaoSP, d.FileName);
        // The save dialog belongs to dmGlobal and is shared, so the Excel filter is removed again,
        // also when the user cancels.
        d.Filter.clear();
    });
    ui_->dbgdProdutoAquisicaoSP->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in the coordinates of its viewport. Mapping it from the
    // grid itself would shift the menu by the size of the headers.
    ui::Connect(ui_->dbgdProdutoAquisicaoSP, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        popup_->popup(ui_->dbgdProdutoAquisicaoSP->viewport()->mapToGlobal(p));
    });
    ui::OnClick(ui_->btnNovo, this, [this] { btnNovoClick(); });
    ui::OnClick(ui_->btnIncluir, this, [this] { btnIncluirClick(); });
    ui::OnClick(ui_->btnCalcular, this, [this] { btnCalcularClick(); });
    ui::OnClick(ui_->btnImprimir, this, [this] { btnImprimirClick(); });
    ui::OnClick(ui_->btnSalvaCalc, this, [this] { btnSalvaCalcClick(); });
    ui::OnClick(ui_->btnAtVenda, this, [this] { btnAtVendaClick(); });
    ui::OnClick(ui_->btnAtCusto, this, [this] { btnAtCustoClick(); });
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TFmProdutoAquisicaoSP::~TFmProdutoAquisicaoSP() = default;

QMenu& TFmProdutoAquisicaoSP::Popup() { return *popup_; }

ui::DBGrid& TFmProdutoAquisicaoSP::Grade() { return *ui_->dbgdProdutoAquisicaoSP; }

// Runs at every showing, not just the first, since closing only hides the window. The types are
// read again, the SQL is rebuilt from the untouched constant, and the fields are completed before
// the rows are opened.
void TFmProdutoAquisicaoSP::FormShow()
{
    TraceScope t("[TFmProdutoAquisicaoSP.FormShow]");
    // the calculation types: a missing or unreadable file leaves the first entry alone
    tipos_ = QStringList{"0 - Padrão"};
    if (QFile::exists(ArquivoTipos())) {
        const QStringList linhas = LerLinhasArquivo(ArquivoTipos());
        if (!linhas.isEmpty())
            tipos_ = linhas;
    }
    if (!FmProdutoAquiSPConfig)
        (FmProdutoAquiSPConfig = new TFmProdutoAquiSPConfig(this))->BindGlobal(&FmProdutoAquiSPConfig);
    // The list is refilled and the first type chosen, so a type picked in an earlier showing isn't
    // kept.
    FmProdutoAquiSPConfig->CbCalculo().clear();
    FmProdutoAquiSPConfig->CbCalculo().addItems(tipos_);
    FmProdutoAquiSPConfig->CbCalculo().setCurrentIndex(0);
    quPesqCalc.Close();
    quPesqCalc.SetSQLText(QString(kSQLPesqCalc).replace("--CALC", "Calc.*,", Qt::CaseInsensitive));
    CarregaTodosOsCampos();
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdProdutoAquisicaoSP, true);
    Reabre();
}

void TFmProdutoAquisicaoSP::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo);
    SalvarConfiguracaoDBGrid(*ui_->dbgdProdutoAquisicaoSP, false);
    action = ui::CloseAction::caHide;
}

// Returns true for a key it has handled and false for the rest. Modifiers aren't looked at, so
// Shift+F6 acts like F6.
bool TFmProdutoAquisicaoSP::FormKeyDown(QKeyEvent* e)
{
    // the hidden menu's items: "Abrir", "Info", "Inserir Novo Calculo"
    const std::pair<int, void (TFmProdutoAquisicaoSP::*)()> teclas[] = {
        {Qt::Key_F6, &TFmProdutoAquisicaoSP::Abrir1Click},
        {Qt::Key_F8, &TFmProdutoAquisicaoSP::MiInfoClick},
        {Qt::Key_F10, &TFmProdutoAquisicaoSP::InserirNovoCalculo1Click},
    };
    for (const auto& [tecla, acao] : teclas)
        if (e->key() == tecla) {
            (this->*acao)();
            return true;
        }
    return false;
}

// Takes the columns from the Firebird catalogue, so a column added to ACEM14MCSP gets its field
// and its place in the update and insert without a change here. PRCODIGO, for example, gives
// "PRCODIGO=:PRCODIGO" for the update and ":PRCODIGO" for the insert. Fields that already exist
// are kept, which lets the method run again at each showing.
void TFmProdutoAquisicaoSP::CarregaTodosOsCampos()
{
    TraceScope t("[TFmProdutoAquisicaoSP.CarregaTodosOsCampos]");
    quPesqCalc.Close();
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText("select RDB$FIELD_NAME, RDB$DESCRIPTION from RDB$RELATION_FIELDS "
                 "where RDB$RELATION_NAME = 'ACEM14MCSP' order by RDB$FIELD_POSITION");
    q.Open();
    QStringList sets, colunas, valores;
    for (; !q.Eof(); q.Next()) {
        // Catalogue names are fixed-length and padded with blanks; untrimmed they would match no
        // field name.
        const QString nome = q.Fields(0).AsString().trimmed();
        const QString descricao = q.Fields(1).AsString().trimmed();
        sets << nome + "=:" + nome;
        colunas << nome;
        valores << ":" + nome;
        // The column's description in the database, cut to 50 characters, becomes the caption, or
        // the column name where there is none.
        if (!quPesqCalc.FindField(nome))
            dmGlobal->CriarTField(nome, "ACEM14MCSP", descricao.isEmpty() ? nome : descricao.left(50), {}, quPesqCalc);
    }
    q.Close();
    // the user's own row only: a row of another user is neither changed nor deleted from here
    usPesqCalc.ModifySQL = QStringList{" update ACEM14MCSP set " + sets.join(", ") +
                                       " where SPCOD = :OLD_SPCOD and MCUSUARIO = :OLD_MCUSUARIO"};
    usPesqCalc.InsertSQL =
        QStringList{"insert into ACEM14MCSP (" + colunas.join(",") + ")Values(" + valores.join(",") + ")"};
    // The OLD_ parameters carry the values the row had when it was read, so it is still found
    // after its key fields were edited.
    usPesqCalc.DeleteSQL = QStringList{"delete from ACEM14MCSP where SPCOD = :OLD_SPCOD and MCUSUARIO = :OLD_MCUSUARIO"};
    // The joined columns aren't in the catalogue list of ACEM14MCSP, so they are added here. Those
    // created here are strings, and SetaMascaras, which goes by field type, gives them no mask.
    for (const auto& [campo, rotulo] : kContexto)
        if (!quPesqCalc.FindField(campo))
            quPesqCalc.AddField(campo, db::FieldType::ftString).DisplayLabel = QString::fromUtf8(rotulo);
        else
            quPesqCalc.FieldByName(campo).DisplayLabel = QString::fromUtf8(rotulo);
    SetaMascaras();
}

// Applies the company's quantity decimals to the float fields; BCD fields are left alone. With 3
// the mask is "###,###,##0.000###", at least three decimals and at most six. A setting outside 2
// to 6, or an empty one, keeps two fixed decimals.
void TFmProdutoAquisicaoSP::SetaMascaras()
{
    const int casas = dmGlobal->ParamEmpresa("UGDECIMALQTDE").toInt();
    QString formato = "###,###,##0.00";
    for (const auto& [n, f] : kFormatos)
        if (n == casas)
            formato = f;
    for (int i = 0; i < quPesqCalc.FieldCount(); ++i) {
        db::Field& f = quPesqCalc.Fields(i);
        if (f.DataType == db::FieldType::ftFloat)
            f.DisplayFormat = formato;
        else if (f.DataType == db::FieldType::ftDate || f.DataType == db::FieldType::ftTime ||
                 f.DataType == db::FieldType::ftDateTime)
            f.DisplayFormat = kCamposHora.contains(f.FieldName.toUpper()) ? "hh:mm" : "dd/mm/yy";
    }
}

// Turns a caption back into a field name by exact comparison. If two fields share a caption the
// first one wins; an unknown caption gives an empty string, which btnAcaoClick reports as an
// error.
QString TFmProdutoAquisicaoSP::GetFieldbyDisplay(const QString& rotulo) const
{
    for (int i = 0; i < quPesqCalc.FieldCount(); ++i)
        if (quPesqCalc.Fields(i).DisplayLabel == rotulo)
            return quPesqCalc.Fields(i).FieldName;
    return {};
}

// Gives -1 when the field has no column in the grid; PreencheAcoes uses that to pass over fields
// the user doesn't see.
int TFmProdutoAquisicaoSP::RetornaColuna(const QString& campo) const
{
    for (int i = 0; i < ui_->dbgdProdutoAquisicaoSP->ColumnCount(); ++i)
        if (ui_->dbgdProdutoAquisicaoSP->Columns(i).FieldName.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Closing first makes the query run again with the current user. An edit not yet posted must be
// posted before this, and the cursor doesn't return to the row it was on.
void TFmProdutoAquisicaoSP::Reabre()
{
    quPesqCalc.Close();
    quPesqCalc.ParamByName("USUARIO").SetAsString(IbUserName.toUpper());
    quPesqCalc.Open();
}

// Calls the procedure with each row's SPCOD and, with comTipo, the type. Rows 7, 8 and 9 with type
// 1 give (7, 1), (8, 1) and (9, 1); if 8 raises, 7 stays done and 9 isn't run. False means only
// that the grid was closed: an empty grid returns true. The cursor is left at the end.
bool TFmProdutoAquisicaoSP::ExecutaPorLinha(const QString& procedimento, bool comTipo)
{
    TraceScope t("[TFmProdutoAquisicaoSP." + procedimento + "]");
    if (!quPesqCalc.Active())
        return false;
    db::Query& sp = dmGlobal->spOutros;
    // each row committed at once: the rows before a failure stay done
    for (quPesqCalc.First(); !quPesqCalc.Eof(); quPesqCalc.Next()) {
        // spOutros is shared, so whatever statement it last held is closed and unprepared before
        // the new text goes in.
        sp.Close();
        sp.Unprepare();
        sp.SetSQLText("execute procedure " + procedimento + (comTipo ? "(:P0, :P1)" : "(:P0)"));
        sp.Prepare();
        sp.GetParams()[0].SetAsInteger(quPesqCalc.FieldByName("SPCOD").AsInteger());
        if (comTipo)
            sp.GetParams()[1].SetAsInteger(TipoCalculo());
        sp.ExecSQL();
        dmGlobal->ConfirmaRetendo();
        sp.Unprepare();
    }
    return true;
}

// BotaoOcupado enables the button again even when a procedure raises, but Reabre is then skipped
// and the grid keeps the values it had.
void TFmProdutoAquisicaoSP::btnCalcularClick()
{
    BotaoOcupado ocupado(ui_->btnCalcular);
    TrimAppMemorySize();
    ExecutaPorLinha("SPACEM14MCSP_CALCULA", true);
    Reabre();
}

void TFmProdutoAquisicaoSP::btnSalvaCalcClick()
{
    if (ExecutaPorLinha("SPACEM14MCSP_SALVAR", false))
        MostraAviso("Operação efetuada com sucesso!");
}

// Prints nothing: it runs the loading procedure on each row and reads the rows again. Printing is
// in the grid's context menu.
void TFmProdutoAquisicaoSP::btnImprimirClick()
{
    ExecutaPorLinha("SPACEM14MCSP_CARREGAR", false);
    Reabre();
}

// The two write-backs to the register: each row's procedure, then the message even with the grid closed.
void TFmProdutoAquisicaoSP::AtualizaProdutos(QAbstractButton* botao, const QString& procedimento)
{
    BotaoOcupado ocupado(botao);
    TrimAppMemorySize();
    // A row that raises leaves the method here, so the success message appears only when no
    // procedure failed.
    ExecutaPorLinha(procedimento, false);
    Reabre();
    MostraAviso("Atualização realizada com sucesso!");
}

void TFmProdutoAquisicaoSP::btnAtVendaClick() { AtualizaProdutos(ui_->btnAtVenda, "SPACEM14MCSP_ATUALIZAVENDA"); }

void TFmProdutoAquisicaoSP::btnAtCustoClick() { AtualizaProdutos(ui_->btnAtCusto, "SPACEM14MCSP_ATUALIZACUSTO"); }

void TFmProdutoAquisicaoSP::btnNovoClick()
{
    if (MostraPergunta("Você realmente deseja excluir todos os itens do cálculo de custo?", {"Sim", "Não"}) != "Sim")
        return;
    // the user's own rows: other users' calculations stay
    dmGlobal->DeletaRegistros("ACEM14MCSP", "where MCUSUARIO = " + StrToSQL(IbUserName.toUpper()));
    // The delete goes straight to the table and not through quPesqCalc, so AfterDelete doesn't run
    // and the confirmation has to be made here.
    dmGlobal->ConfirmaRetendo();
    Reabre();
}

void TFmProdutoAquisicaoSP::btnIncluirClick()
{
    const QString r = MostraPergunta(" Deseja efetuar pesquisa de produtos, selecionar documento de entrada,ou incluir todos produtos do cadastro?",
                                     {"Filtro", "Documento"});
    if (r == "Filtro") {
        if (!fmProdutoAquiSPPesq)
            (fmProdutoAquiSPPesq = new TfmProdutoAquiSPPesq(this))->BindGlobal(&fmProdutoAquiSPPesq);
        fmProdutoAquiSPPesq->ShowModal();
    }
    else if (r == "Documento")
        ImportaDocumentoEntrada();
    // Reached after either choice and also when the question is dismissed. The search window is
    // modal, so it has finished by now.
    Reabre();
}

void TFmProdutoAquisicaoSP::ImportaDocumentoEntrada()
{
    DocumentoEntradaEscolhido d;
    if (!EscolheDocumentoEntrada(d))
        return;
    // The partner goes before the operation here, the reverse of their order in the struct. Both
    // are strings, so the compiler wouldn't notice a swap.
    dmGlobal->InsereSPACEM14MCSP({}, d.documento, d.serie, d.parceiro, d.operacao, d.filial, 3, false, {});
    dmGlobal->ConfirmaRetendo();
}

// The new type is numbered by the current size of the list: after "0 - Padrão" alone, the name
// "Margem" becomes "1 - Margem". If the file can't be opened for writing, the type lasts only
// until the next FormShow reloads the list.
void TFmProdutoAquisicaoSP::InserirNovoCalculo1Click()
{
    QString nome;
    if (!Seleciona1Texto("Digite o Nome", "Novo Tipo de Cálculo", nome) || nome.trimmed().isEmpty())
        return;
    tipos_ << QString::number(tipos_.size()) + " - " + nome.trimmed();
    QFile f(ArquivoTipos());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream s(&f);
        for (const QString& l : tipos_)
            s << l << "\n";
    }
    if (FmProdutoAquiSPConfig) {
        FmProdutoAquiSPConfig->CbCalculo().addItem(tipos_.last());
        FmProdutoAquiSPConfig->CbCalculo().setCurrentIndex(int(tipos_.size()) - 1);
    }
}

// The value is the position in the list, not the number written in its text, so reordering the
// file's lines changes what the procedure receives. No window, or a combo with nothing selected
// (-1), counts as 0.
int TFmProdutoAquisicaoSP::TipoCalculo() const
{
    return FmProdutoAquiSPConfig ? std::max(0, FmProdutoAquiSPConfig->CbCalculo().currentIndex()) : 0;
}

void TFmProdutoAquisicaoSP::Abrir1Click()
{
    // Must come first: it creates the configuration window if needed, and it discards the actions
    // left from an earlier opening.
    PreencheAcoes();
    FmProdutoAquiSPConfig->ShowModal();
}

void TFmProdutoAquisicaoSP::PreencheAcoes()
{
    if (!FmProdutoAquiSPConfig)
        (FmProdutoAquiSPConfig = new TFmProdutoAquiSPConfig(this))->BindGlobal(&FmProdutoAquiSPConfig);
    db::MemTable& cds = FmProdutoAquiSPConfig->cdsCalculo;
    cds.EmptyTable();
    QStringList auxiliares;
    for (int i = 0; i < quPesqCalc.FieldCount(); ++i) {
        db::Field& f = quPesqCalc.Fields(i);
        const int coluna = RetornaColuna(f.FieldName);
        // Skips the joined columns, which the update statements don't write, and fields without a
        // grid column.
        if (CampoContexto(f.FieldName) || coluna < 0)
            continue;
        const ui::GridColumn& g = ui_->dbgdProdutoAquisicaoSP->Columns(coluna);
        if (!g.ReadOnly) {
            cds.Append();
            cds.FieldByName("Campo").SetAsString(g.Caption());
            cds.FieldByName("CampoBanco").SetAsString(f.FieldName);
            cds.FieldByName("acao").SetAsString(kAcoesCalculoSP.first());
            cds.FieldByName("Valor").SetAsString("0");
            cds.Post();
        }
        // A read-only column gets no action row but can still serve as the basis of a share if it
        // is numeric. The field's own caption is listed, not the grid column's, because
        // GetFieldbyDisplay looks it up among the fields.
        if (f.DataType == db::FieldType::ftInteger || f.DataType == db::FieldType::ftSmallint ||
            f.DataType == db::FieldType::ftFloat || f.DataType == db::FieldType::ftBCD)
            auxiliares << f.Caption();
    }
    cds.First();
    FmProdutoAquiSPConfig->DefineCamposAuxiliares(auxiliares);
    FmProdutoAquiSPConfig->Carregar({});
}

namespace {

// A typed value as a Brazilian station reads it ("12,5"); group separators are refused, so "12.5" is no number.
std::optional<double> NumeroDigitado(const QString& texto)
{
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = br.toDouble(texto.trimmed(), &ok);
    // An empty result keeps "not a number" apart from a typed 0. Actions 1 and 2 read it as 0,
    // while action 3 raises an error for a float or BCD field.
    return ok ? std::optional<double>(v) : std::nullopt;
}

void FalhaAcao(const QString& marca, const std::exception& e)
{
    MostraAviso(bDetectarErroSQL ? marca + QString::fromUtf8(e.what()) : QString("Não foi possível executar a ação"));
}

} // namespace

// The first character of each action decides what happens to its column: 1 splits the value
// equally, 2 shares it in proportion to an auxiliary column, 3 writes it as typed. Other actions
// are skipped. With 100 over four rows, action 1 writes 25 in each; with auxiliary values 10 and
// 30, action 2 writes 25 and 75.
void TFmProdutoAquisicaoSP::btnAcaoClick()
{
    TraceScope t("[TFmProdutoAquisicaoSP.btnAcaoClick]");
    if (!quPesqCalc.Active() || !FmProdutoAquiSPConfig)
        return;
    db::MemTable& cds = FmProdutoAquiSPConfig->cdsCalculo;
    quPesqCalc.DisableControls();
    // Restores the grid on every way out, exceptions included. An error from Reabre is handled
    // inside, because an exception leaving a destructor would end the program.
    struct Final {
        TFmProdutoAquisicaoSP& f;
        ~Final()
        {
            f.quPesqCalc.EnableControls();
            try {
                f.Reabre();
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TFmProdutoAquisicaoSP.btnAcaoClick", e);
            }
        }
    } final{*this};
    // Moving to the last row makes RecNo the number of rows, which action 1 divides by.
    quPesqCalc.Last();
    const int n = quPesqCalc.RecNo();
    for (cds.First(); !cds.Eof(); cds.Next()) {
        const QString textoAcao = cds.FieldByName("acao").AsString().trimmed();
        const QChar acao = textoAcao.isEmpty() ? QChar() : textoAcao.front();
        const QString campo = cds.FieldByName("CampoBanco").AsString().trimmed();
        const QString texto = cds.FieldByName("Valor").AsString().trimmed();
        const double valor = NumeroDigitado(texto).value_or(0);
        if (acao != '1' && acao != '2' && acao != '3')
            continue;
        try {
            QString auxiliar;
            double total = 0;
            if (acao == '2') {
                // the total once; a row with no auxiliary value stops the actions, since its share is unknown
                auxiliar = GetFieldbyDisplay(cds.FieldByName("CampoAuxiliar").AsString().trimmed());
                if (auxiliar.isEmpty())
                    throw db::EDatabaseError("Campo auxiliar não encontrado");
                for (quPesqCalc.First(); !quPesqCalc.Eof(); quPesqCalc.Next()) {
                    const db::Field& a = quPesqCalc.FieldByName(auxiliar);
                    if (a.IsNull())
                        throw db::EDatabaseError("'" + a.DisplayLabel + "' vazio numa linha do cálculo");
                    total += a.AsFloat();
                }
                if (bDetectarErroSQL)
                    MostraAviso("[Totalizador do auxiliar para rateio] " + db::FormatFloat("#,##0.00", total));
                // a total of 0 has no shares: said once, not once per row, and the rows stay as they were
                if (total == 0) {
                    MostraAviso("Não foi possível executar a ação");
                    continue;
                }
            }
            // The total is already fixed and each row reads its auxiliary value before writing, so
            // the auxiliary column may be the target column itself.
            for (quPesqCalc.First(); !quPesqCalc.Eof(); quPesqCalc.Next()) {
                try {
                    quPesqCalc.Edit();
                    db::Field& f = quPesqCalc.FieldByName(campo);
                    if (acao == '1')
                        f.SetAsFloat(n > 0 ? valor / n : 0);
                    else if (acao == '2')
                        f.SetAsFloat(quPesqCalc.FieldByName(auxiliar).AsFloat() * valor / total);
                    else if (f.DataType == db::FieldType::ftFloat || f.DataType == db::FieldType::ftBCD) {
                        const std::optional<double> v = NumeroDigitado(texto);
                        if (!v)
                            throw db::EDatabaseError("'" + texto + "' não é um número válido");
                        f.SetAsFloat(*v);
                    } else
                        f.SetAsString(texto);
                    quPesqCalc.Post();
                } catch (const db::EAbort&) {
                    // An abort passes through both handlers without a message and ends all the
                    // actions; it has to be caught ahead of the general exception.
                    throw;
                } catch (const std::exception& e) {
                    // A failed row may still be in edit state; it is cancelled so that moving on
                    // doesn't try to post it again. The remaining rows are still processed.
                    if (quPesqCalc.State() != db::DataSetState::dsBrowse)
                        quPesqCalc.Cancel();
                    FalhaAcao("[Executar Ação] Exception", e);
                }
            }
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            FalhaAcao("[Executar Ação2] Exception", e);
            // Errors that reach this level concern the whole action, such as a missing auxiliary
            // field, and the actions after it aren't run.
            return;
        }
    }
}

// Shows or hides the panel. The text is the description stored with the calculation procedure in
// the database, read afresh each time the panel opens; without one the panel is empty.
void TFmProdutoAquisicaoSP::MiInfoClick()
{
    ui_->gbDescricao->setVisible(!ui_->gbDescricao->isVisible());
    if (!ui_->gbDescricao->isVisible())
        return;
    // The panel takes half the width plus 10 and sits against the right edge: a window 916 wide
    // gives a panel of 468 at x = 448. In a window too narrow for that, it starts at 0.
    ui_->gbDescricao->setGeometry(width() / 2 + 10 > width() ? 0 : width() - (width() / 2 + 10), 4, width() / 2 + 10,
                                  ui_->gbProduto->height());
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText("select RDB$DESCRIPTION from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'SPACEM14MCSP_CALCULA'");
    q.Open();
    ui_->meDescricao->setPlainText(q.IsEmpty() ? QString() : q.Fields(0).AsString());
    q.Close();
}
