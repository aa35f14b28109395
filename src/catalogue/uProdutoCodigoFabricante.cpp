/*
 * Counts the active products that match a typed text, then reads the single match directly or lets
 * the user pick one in a modal grid. A Selecao record holds what differs between the routines,
 * Seleciona runs the sequence they share, and a callback writes the code into a string or a
 * dataset field. A static initialiser fills two service hooks, so that search and sales code can
 * reach these routines without knowing the window. The window owns its query, but Seleciona gives
 * that query its statement and opens it before showing the form. The count and the single lookup
 * share dmGlobal->quExec, so each result is read and the query closed before the next step.
 */
#include "catalogue/uProdutoCodigoFabricante.h"
#include "ui_uProdutoCodigoFabricante.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageHook.h"
#include "sales/dmVendas.h"
#include "sales/uServicosVendas.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaProdutos.h"
#include "search/uServicosPesquisa.h"
#include <QStringList>
#include <functional>
#include <optional>

// Set by Seleciona while its picker exists and null otherwise. It does not own the window: the
// unique_ptr in Seleciona does.
TfmProdutoCodigoFabricante* fmProdutoCodigoFabricante = nullptr;

namespace {

struct ColunaPicker {
    const char* campo;
    const char* titulo;
};
// Read twice: the constructor builds the grid columns in this order, and ColunasPicker adds the
// same names to the select list. A new entry must be a column of ACEC1101 or, like
// NOME_FORNECEDOR, be left out there and supplied by an alias in the query.
const ColunaPicker kColunasCodigoFabricante[] = {
    {"PRCODIGOFORNECEDOR", "Código Fabricante"}, {"CODIGO", "Código"},
    {"ESTOQUE", "Saldo (Disponível)"},           {"PCO_VENDA", "Preço Venda"},
    {"PRPOSICIONAMENTO", "Posicionamento"},      {"PRDESCRICAOCOMERCIAL", "Descrição"},
    {"NOME_FORNECEDOR", "Fabricante"},           {"DESCRICAO", "Aplicação Resumida"},
};

// The four routines differ only in their match, caption and message; :CODIGO is the typed text as each
// routine prepares it.
struct Selecao {
    const char* rotina;
    const char* contagem;   // the count and the single lookup
    const char* lista;      // the picker's list
    const char* legenda;
    const char* mensagem;
    // Prepares the trimmed text for binding: for "ab1" Maiusculo gives "AB1" and Inicio gives
    // "AB1%". One value serves both contagem and lista, so the two conditions must expect the same
    // form.
    QString (*valor)(const QString&);
};
QString Maiusculo(const QString& t) { return t.toUpper(); }
QString Inicio(const QString& t) { return t.toUpper() + "%"; }
const Selecao kFabricante{"SelecionaProdutoCodigoFabricante", "Prod.PRCODIGOFORNECEDOR = :CODIGO",
                          "upper(Prod.PRCODIGOFORNECEDOR) = :CODIGO", "Pesquisa por Código do Fabricante",
                          "Código no Fabricante Não Encontrado!", Maiusculo};
const Selecao kFabricanteString{"SelecionaProdutoCodigoFabricanteString", "Prod.PRCODIGOFORNECEDOR = :CODIGO",
                                "Prod.PRCODIGOFORNECEDOR = :CODIGO", "Pesquisa por Código do Fabricante",
                                "Código no Fabricante Não Encontrado!", Maiusculo};
const Selecao kAproximado{"SelecionaProdutoCodigoFabricanteAproximado", "Prod.PRCODIGOFORNECEDOR like :CODIGO",
                          "Prod.PRCODIGOFORNECEDOR like :CODIGO", "Pesquisa por Código do Fabricante",
                          "Código no Fabricante Não Encontrado!", Inicio};
// The containing operator ignores case and matches anywhere in the text, so this value needs no
// wildcard.
const Selecao kDescricao{"SelecionaProdutoDescricao", "Prod.DESCRICAO containing :CODIGO",
                         "Prod.DESCRICAO containing :CODIGO", "Pesquisa Por Descrição ", "Descrição Não Encontrada!",
                         Maiusculo};

// The picker's columns: the first 231 of the product table, and those the grid shows by name after them.
QString ColunasPicker()
{
    QStringList colunas = dmGlobal->RetornarCampos("ACEC1101", ",", {}, 230).split(',', Qt::SkipEmptyParts);
    for (QString& c : colunas)
        c = c.trimmed();
    // NOME_FORNECEDOR is a subselect alias in the picker's query, so it must not receive the
    // "prod." prefix below. The case-insensitive test keeps a column that is already listed from
    // being selected twice.
    for (const ColunaPicker& c : kColunasCodigoFabricante)
        if (QString(c.campo) != "NOME_FORNECEDOR" && !colunas.contains(c.campo, Qt::CaseInsensitive))
            colunas << c.campo;
    for (QString& c : colunas)
        c = "prod." + c;
    return colunas.join(", ");
}

// One body for the four routines: the code written through `atribui`; nullopt when nothing was typed.
std::optional<bool> Seleciona(const Selecao& s, const QString& texto, const std::function<void(const QString&)>& atribui)
{
    const QString tag = QString("[%1]").arg(s.rotina);
    Log(tag, "***INICIO");
    // Nothing typed leaves the target untouched. The callers turn nullopt into false, the same
    // answer as a cancelled picker.
    if (texto.trimmed().isEmpty())
        return std::nullopt;
    const QString valor = s.valor(texto.trimmed());
    const QString onde = QString(" where (Prod.PRATIVO = 'S') and ") + s.contagem;
    int n = 0;
    {
        db::Query& q = dmGlobal->quExec;
        try {
            q.Close();
            q.SetSQLText("select count(*) from ACEC1101 Prod" + onde);
            q.ParamByName("CODIGO").SetAsString(valor);
            q.Open();
            n = q.Fields(0).AsInteger();
            q.Close();
        } catch (const db::EAbort&) {
            // A silent abort passes through unchanged; other failures close the shared query first
            // and are then reported with the statement that caused them.
            throw;
        } catch (const std::exception& e) {
            q.Close();
            TratarExcecaoBanco("CarregaNumeroInteiro", e, q.SQL.join("\n"));
        }
    }
    if (n == 0)
        MostraAviso(s.mensagem, true);   // with messages switched off it goes on to an empty picker
    bool atribuido = false;
    if (n == 1) {
        db::Query& q = dmGlobal->quExec;
        QString codigo;
        try {
            q.Close();
            q.SetSQLText("select first 1 Prod.CODIGO from ACEC1101 Prod" + onde);
            q.ParamByName("CODIGO").SetAsString(valor);
            q.Open();
            codigo = q.IsEmpty() ? QString() : q.Fields(0).AsString();
            q.Close();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            q.Close();
            TratarExcecaoBanco("CarregaDado", e, q.SQL.join("\n"));
        }
        atribui(codigo);
        atribuido = true;
    } else {
        std::unique_ptr<TfmProdutoCodigoFabricante> janela(new TfmProdutoCodigoFabricante());
        fmProdutoCodigoFabricante = janela.get();
        struct Limpa {
            // Declared after janela, so it is destroyed first: the global pointer is null before
            // the window goes, also when an exception leaves the block.
            ~Limpa() { fmProdutoCodigoFabricante = nullptr; }
        } limpa;
        db::Query& q = janela->quProd;
        q.Close();
        // Nome_Fornecedor feeds the grid column NOME_FORNECEDOR. The left join keeps products
        // whose COD_EMB_COLECAO has no row in ACEC1301.
        q.SetSQLText("Select DISTINCT " + ColunasPicker() +
                     ", Prod.PRCODIGOFORNECEDOR as PRPRCODIGOFABRICANTE,"
                     " (select f.FNOME from AUGC0501 f where f.FCOD = Prod.FOFABRICANTE) as Nome_Fornecedor,"
                     " Col.DESCRICAO as DescMarca, Col.MARCA as Marca"
                     " from ACEC1101 Prod left outer join ACEC1301 Col on Prod.COD_EMB_COLECAO = Col.CODIGO"
                     " where Prod.PRATIVO = 'S' and " +
                     QString(s.lista));
        q.ParamByName("CODIGO").SetAsString(valor);
        Log("[quProdOpen]", "***INICIO");
        Log("[quProdOpen]", GetSQLtextComParametros(q));
        q.Open();
        Log("[quProdOpen]", "***FIM");
        janela->SetCaption(s.legenda);
        // Closing the window without OK, or accepting an empty list, writes nothing and leaves
        // atribuido false.
        if (janela->ShowModal() == ui::mrOk && q.Active() && !q.IsEmpty()) {
            atribui(q.FieldByName("CODIGO").AsString());
            atribuido = true;
        }
    }
    Log(tag, "***FIM");
    return atribuido;
}

// The field is captured by reference, which holds because Seleciona calls the writer before it
// returns and does not keep it.
bool NoCampo(const Selecao& s, const QString& texto, db::Field& campo)
{
    return Seleciona(s, texto, [&campo](const QString& c) { campo.SetAsString(c); }).value_or(false);
}

// Runs while static objects are initialised; the bool exists to give the lambda something to
// initialise. The hooks read the Selecao records when they are called, not here.
const bool registradaCodigoFabricante = [] {
    ServicosPesquisa().SelecionaProdutoCodigoFabricante = [](const QString& codigo, db::Field& campo) {
        return NoCampo(kFabricante, codigo, campo);
    };
    // the sales item's description under PRCADASTRO "D" finds its product
    ServicosVendas().SelecionaProdutoDescricao = [](const QString& descricao) {
        TdmVendas* v = dmVendas();
        // Without the sales data module there is no item field to fill, so the hook answers false
        // before touching quVendaItem.
        if (!v)
            return false;
        return NoCampo(kDescricao, descricao, v->quVendaItem.FieldByName("CODIGO"));
    };
    return true;
}();

} // namespace

// Keeps the keyboard hook in search mode for as long as the object lives: FormShow creates it and
// FormClose drops it.
struct TfmProdutoCodigoFabricante::Gancho {
    ui::HookModeScope escopo{ui::HookMode::Search};
};

TfmProdutoCodigoFabricante::TfmProdutoCodigoFabricante(QWidget* parent)
    : ui::Form("fmProdutoCodigoFabricante", parent),
      quProd(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProd"),
      ui_(std::make_unique<Ui::TfmProdutoCodigoFabricante>())
{
    ui_->setupUi(this);
    setObjectName("fmProdutoCodigoFabricante");
    SetCaption("Pesquisa por Código do Fabricante");
    SetStayOnTop(true);
    SetClientSize(633, 251);
    WindowPosition = ui::Position::poScreenCenter;
    ui::DBGrid& g = *ui_->dbgdProdutoCodigoFabricante;
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    g.SetRowSelect(true);
    QFont tahoma("Tahoma");
    g.setFont(tahoma);
    {
        ui::ColumnsUpdate lote(g);
        for (const ColunaPicker& c : kColunasCodigoFabricante) {
            ui::GridColumn& col = g.AddColumn(c.campo, c.titulo);
            col.ReadOnly = true;
            col.Color = Qt::white;
            col.TitleColor = QColor(176, 0, 0);
            col.TitleFontColor = Qt::white;
            QFont f = tahoma;
            f.setBold(true);
            col.TitleFont = f;
            col.TitleParentFont = false;
        }
    }
    g.SetDataSet(&quProd);
    g.OnDblClick = [this] { SetModalResult(ui::mrOk); };
    // dbgdGeralTitleClick wants a column index, while the event passes the column object, so the
    // index is found by comparing addresses.
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
    // The saved layout is applied after the columns exist; FormClose passes false to store it
    // again.
    SalvarConfiguracaoDBGrid(g, true);
}

TfmProdutoCodigoFabricante::~TfmProdutoCodigoFabricante()
{
    // The grid is a child widget that the base class destroys after the member quProd. Detaching
    // it here keeps it from reaching a query that no longer exists.
    ui_->dbgdProdutoCodigoFabricante->SetDataSet(nullptr);
}

ui::DBGrid& TfmProdutoCodigoFabricante::Grade() { return *ui_->dbgdProdutoCodigoFabricante; }

void TfmProdutoCodigoFabricante::FormShow() { gancho_ = std::make_unique<Gancho>(); }

void TfmProdutoCodigoFabricante::FormClose(ui::CloseAction&)
{
    SalvarConfiguracaoDBGrid(*ui_->dbgdProdutoCodigoFabricante, false);
    gancho_.reset();
}

bool SelecionaProdutoCodigoFabricanteString(const QString& codigo, QString& destino)
{
    return Seleciona(kFabricanteString, codigo, [&destino](const QString& c) { destino = c; }).value_or(false);
}

bool SelecionaProdutoCodigoFabricanteAproximado(const QString& codigo, db::Field& destino)
{
    return NoCampo(kAproximado, codigo, destino);
}

bool SelecionaProdutoDescricao(const QString& descricao, db::Field& destino)
{
    return NoCampo(kDescricao, descricao, destino);
}
