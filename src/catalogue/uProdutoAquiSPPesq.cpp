/*
 * Builds a product search from rows of conditions and inserts the products found into the
 * procedure-based calculation. Each row of cdsInclusao names a column, a value and a comparison
 * method; btnPesquisarClick turns the filled rows into SQL text, keeps it in sFiltro and opens
 * quProdutos with it. btnIncluirClick passes that same text to the insertion, while a double click
 * inserts just the product of the current line. The columns offered come from the database's own
 * catalogue, which AjustaQuery reads while the form is being built.
 */
#include "catalogue/uProdutoAquiSPPesq.h"
#include "ui_uProdutoAquiSPPesq.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "search/uPesquisaGeral.h"
#include <QRegularExpression>
#include <functional>
#include <vector>

TfmProdutoAquiSPPesq* fmProdutoAquiSPPesq = nullptr;

namespace {

// The filter rows every search starts with.
const std::pair<const char*, const char*> kFiltrosIniciais[] = {
    {"Código Produto", "pd.CODIGO"},         {"Código Faixa", "px.pxcodigo"},
    {"Descrição Faixa", "fx.PXDESCRICAO"},   {"Grupo", "pd.GRUPO"},
    {"Descrição Produto", "pd.DESCRICAO"},   {"Unidade de Medida", "pd.UNIDADE_MEDIDA"},
    {"Fornecedor Preferencial", "pd.COD_FORNECEDOR"},
};

// The comparison methods: the condition of column F with the value v (a literal, quotes doubled).
const std::vector<std::pair<QString, std::function<QString(const QString&, const QString&)>>> kMetodos{
    {"Começando por", [](const QString& f, const QString& v) { return " and " + f + " like " + StrToSQL(v + "%"); }},
    {"Contendo", [](const QString& f, const QString& v) { return " and " + f + " containing " + StrToSQL(v); }},
    {"Terminando Por", [](const QString& f, const QString& v) { return " and " + f + " like " + StrToSQL("%" + v); }},
    {"Igual", [](const QString& f, const QString& v) { return " and " + f + " = " + StrToSQL(v); }},
    {"Por Palavra",
     [](const QString& f, const QString& v) { return dmGlobal->AdicionaFiltro(f, v, {}, db::FieldType::ftString, "G"); }},
};

// "where 1=1" lets every condition start with " and ", whether it is the first or not. The left
// joins keep products without a band, and a product with three bands gives three lines. The marker
// "--Filtro--" is where the conditions go, and they must use the aliases pd, px and fx.
const char* const kSQLProdutos = "select * from ACEC1101 pd\n"
                                 "left join ACEC11PD px on px.PRCODIGO = pd.CODIGO\n"
                                 "left join ACEC11PX fx on px.PXCODIGO = fx.PXCODIGO\n"
                                 "where 1=1\n"
                                 "--Filtro--\n"
                                 "order by pd.codigo";

// Turns a field's origin into the form the query understands: "ACEC1101.GRUPO" becomes "pd.GRUPO".
// Once a table has an alias in the statement, its columns must be addressed through that alias.
QString ComAliases(QString origem)
{
    return origem.replace(QRegularExpression("ACEC1101", QRegularExpression::CaseInsensitiveOption), "pd")
        .replace(QRegularExpression("ACEC11PX", QRegularExpression::CaseInsensitiveOption), "fx")
        .replace(QRegularExpression("ACEC11PD", QRegularExpression::CaseInsensitiveOption), "px");
}

} // namespace

TfmProdutoAquiSPPesq::TfmProdutoAquiSPPesq(QWidget* parent)
    : ui::Form("fmProdutoAquiSPPesq", parent), cdsInclusao("cdsInclusao"),
      quProdutos(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutos"),
      ui_(std::make_unique<Ui::TfmProdutoAquiSPPesq>())
{
    ui_->setupUi(this);
    setObjectName("fmProdutoAquiSPPesq");
    SetCaption("Pesquisa Produto para Inclusão");
    SetStayOnTop(true);
    SetClientSize(749, 451);
    DefaultCloseAction = ui::CloseAction::caHide;
    for (const char* campo : {"Campo", "CampoBanco", "valor", "metodo"})
        cdsInclusao.AddField(campo, db::FieldType::ftString, 400);
    cdsInclusao.OnNewRecord = [](db::DataSet& ds) { ds.FieldByName("metodo").SetAsString("Contendo"); };
    // When "Campo" holds a field name of quProdutos, its column is filled in by itself. The
    // starting rows carry captions such as "Grupo", which match no field name exactly, so they
    // keep the column given to InsereDataSet.
    cdsInclusao.BeforePost = [this](db::DataSet& ds) {
        const QString origem = GetOrigembyField(ds.FieldByName("Campo").AsString());
        if (!origem.isEmpty())
            ds.FieldByName("CampoBanco").SetAsString(origem);
    };
    quProdutos.SetSQLText(QString(kSQLProdutos).replace("--Filtro--", ""));
    // Has to run before the pick list is filled below, because the list is taken from the fields
    // this call creates on quProdutos.
    AjustaQuery();
    cdsInclusao.CreateDataSet();
    for (const auto& [campo, banco] : kFiltrosIniciais)
        InsereDataSet(QString::fromUtf8(campo), banco);
    cdsInclusao.First();
    QStringList metodos, campos;
    for (const auto& [m, fn] : kMetodos)
        metodos << m;
    for (int i = 0; i < quProdutos.FieldCount(); ++i)
        campos << quProdutos.Fields(i).FieldName;
    {
        ui::ColumnsUpdate lote(*ui_->dbgdFiltro);
        ui::GridColumn& c = ui_->dbgdFiltro->AddColumn("Campo", "Campo");
        c.PickList = campos;
        c.PickListFirstChar = false;
        ui_->dbgdFiltro->AddColumn("valor", "Pesquisa").EllipsisButton = true;
        ui::GridColumn& m = ui_->dbgdFiltro->AddColumn("metodo", "Onde");
        m.PickList = metodos;
        m.PickListFirstChar = false;
    }
    {
        ui::ColumnsUpdate lote(*ui_->dbgdProdutos);
        ui_->dbgdProdutos->AddColumn("CODIGO", "Cód. Produto");
        ui_->dbgdProdutos->AddColumn("DESCRICAO", "Descrição");
        ui_->dbgdProdutos->AddColumn("PXCODIGO", "Faixa");
        ui_->dbgdProdutos->ReadOnly = true;
    }
    BindFields({&cdsInclusao, &quProdutos});
    ui_->dbgdFiltro->OnEditButtonClick = [this](ui::GridColumn&) { dbgdFiltroEditButtonClick(); };
    ui_->dbgdProdutos->OnDblClick = [this] { ui::Guard([this] { dbgdProdutosDblClick(); }); };
    ui::OnClick(ui_->btnPesquisar, this, [this] { btnPesquisarClick(); });
    ui::OnClick(ui_->btnIncluir, this, [this] { btnIncluirClick(); });
}

TfmProdutoAquiSPPesq::~TfmProdutoAquiSPPesq() = default;

// Adds one condition row without a value; Append fires OnNewRecord, which sets the method to
// "Contendo". Rows left without a value take no part in the search.
void TfmProdutoAquiSPPesq::InsereDataSet(const QString& campo, const QString& campoBanco)
{
    cdsInclusao.Append();
    cdsInclusao.FieldByName("Campo").SetAsString(campo);
    cdsInclusao.FieldByName("CampoBanco").SetAsString(campoBanco);
    cdsInclusao.Post();
}

// Gives quProdutos a field for every column of the three tables before it is ever opened, and
// notes table and column in Origin for GetOrigembyField. The names are trimmed because Firebird's
// system tables pad them with blanks. A column name present in more than one table gets a single
// field, since FindField skips the later ones.
void TfmProdutoAquiSPPesq::AjustaQuery()
{
    db::Query& q = dmGlobal->quAux;
    q.Close();
    q.SetSQLText("select RDB$RELATION_NAME, RDB$FIELD_NAME from RDB$RELATION_FIELDS "
                 "where RDB$RELATION_NAME in ('ACEC1101', 'ACEC11PD', 'ACEC11PX') order by RDB$FIELD_NAME");
    q.Open();
    std::vector<std::pair<QString, QString>> colunas;
    for (; !q.Eof(); q.Next())
        colunas.emplace_back(q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed());
    q.Close();
    for (const auto& [tabela, coluna] : colunas)
        if (!quProdutos.FindField(coluna) && dmGlobal->CriarTField(coluna, tabela, coluna, {}, quProdutos))
            quProdutos.FieldByName(coluna).Origin = tabela + "." + coluna;
}

// Finds the aliased column of a field by exact, case-sensitive name. An empty result means no such
// field, and BeforePost then leaves "CampoBanco" alone.
QString TfmProdutoAquiSPPesq::GetOrigembyField(const QString& campo) const
{
    for (int i = 0; i < quProdutos.FieldCount(); ++i)
        if (quProdutos.Fields(i).FieldName == campo)
            return ComAliases(quProdutos.Fields(i).Origin);
    return {};
}

// Opens the search window that fits the row's caption and writes the chosen code to "valor". Rows
// with another caption have no such window, so nothing is chosen and the row stays unchanged.
void TfmProdutoAquiSPPesq::dbgdFiltroEditButtonClick()
{
    const QString campo = cdsInclusao.FieldByName("Campo").AsString();
    QString valor, r2, r3;
    bool escolhido = false;
    if (campo == "Código Produto") {
        QString descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        escolhido = SelecionaProduto(valor, descricao, custo, venda, icms, ipi, desconto, false);
    } else if (campo == "Grupo") {
        escolhido = SelecionaPesquisaGeral(TTipoPesquisa::tpGrupo, valor, r2, r3, "Codigo");
    } else if (campo == "Fornecedor Preferencial") {
        escolhido = SelecionaPesquisaGeral(TTipoPesquisa::tpFornecedor, valor, r2, r3, "FCod");
    }
    if (!escolhido)
        return;
    // A row already being edited or inserted goes on as it is; only a browsing table needs Edit
    // before a field can be set.
    if (cdsInclusao.State() == db::DataSetState::dsBrowse)
        cdsInclusao.Edit();
    cdsInclusao.FieldByName("valor").SetAsString(valor);
    cdsInclusao.Post();
}

// Rebuilds sFiltro from the rows and opens the query with it. A row "pd.GRUPO", "Contendo", "12"
// adds " and pd.GRUPO containing '12'", and the rows add up, so a product must meet them all.
void TfmProdutoAquiSPPesq::btnPesquisarClick()
{
    TraceScope t("[TfmProdutoAquiSPPesq.btnPesquisarClick]");
    if (cdsInclusao.State() != db::DataSetState::dsBrowse)
        cdsInclusao.Post();
    sFiltro.clear();
    for (cdsInclusao.First(); !cdsInclusao.Eof(); cdsInclusao.Next()) {
        const QString valor = cdsInclusao.FieldByName("valor").AsString();
        const QString coluna = cdsInclusao.FieldByName("CampoBanco").AsString().trimmed();
        if (valor.trimmed().isEmpty() || coluna.isEmpty())
            continue;
        for (const auto& [m, fn] : kMetodos)
            if (m == cdsInclusao.FieldByName("metodo").AsString())
                sFiltro += fn(coluna, valor);
    }
    quProdutos.Close();
    quProdutos.SetSQLText(QString(kSQLProdutos).replace("--Filtro--", sFiltro, Qt::CaseInsensitive));
    if (bDetectarErroSQL)
        MostraAviso(quProdutos.SQLText());
    try {
        quProdutos.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        quProdutos.Close();
        t(QString("Pesquisa recusada: ") + e.what());
        MostraAviso("Não foi possível realizar a pesquisa");
    }
}

// Inserts by the conditions of the last search, not by what the grid shows now: rows changed since
// then count only after another search.
void TfmProdutoAquiSPPesq::btnIncluirClick()
{
    // no condition, no product: the procedure inserts nothing; a long filter is refused before the call
    if (sFiltro.size() > 1000)
        throw db::EDatabaseError(QStringLiteral("O filtro da inclusão de produtos passa de 1.000 caracteres."));
    dmGlobal->InsereSPACEM14MCSP({}, {}, {}, {}, {}, {}, 1, false, sFiltro);
    dmGlobal->ConfirmaRetendo();
    Close();
}

// Inserts the product of the current line and leaves the window open for more. The condition names
// the product code alone, whichever band the line shows.
void TfmProdutoAquiSPPesq::dbgdProdutosDblClick()
{
    if (!quProdutos.Active() || quProdutos.IsEmpty())
        return;
    // the same column through its alias, which the insertion's check accepts
    dmGlobal->InsereSPACEM14MCSP({}, {}, {}, {}, {}, {}, 1, false,
                                 " and pd.CODIGO = " + StrToSQL(quProdutos.FieldByName("CODIGO").AsString()));
    dmGlobal->ConfirmaRetendo();
}
