// The product search window: criteria, the result with its per-row stock figures and colours, the label
// cycles, the keys and the popup of product actions.
#include "products/uPesquisaProdutos.h"
#include "core/uRotulosColunas.h"
#include "products/uPesquisaProdutosInterno.h"
#include "core/uJanelasModulo.h"
#include "admin/uPermissaoMenu.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/report/Printing.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "products/uServicosProdutos.h"
#include "prompts/uAutorizacao.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaListas.h"
#include "search/uPesquisaProdutosImpressao.h"
#include "shared/uGlobal.h"
#include "shared/uXls.h"
#include "ui_uPesquisaProdutos.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

// Null until something sets it. The registration below passes this same variable, so a caller that
// opens the window by its class name and one that uses the pointer share one instance.
TfmPesquisaProdutos* fmPesquisaProdutos = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// The comma expression makes the call an initialiser, so it runs while the program's static
// objects are built and the class name is known before any window is asked for by name. The bool
// itself carries nothing.
const bool fmPesquisaProdutosRegistrada = (RegistrarJanelaModulo("TfmPesquisaProdutos", fmPesquisaProdutos), true);
} // namespace

namespace {

// ---- the default result columns, in order (field, title, width; "" field: an unbound hidden column)
struct ColunaPadrao {
    // Matched with the fields of the result by name. One field may stand in two columns, as
    // COMPLEMENTO_DESC does, one of them hidden at first.
    const char* campo;
    const char* titulo;
    int largura;
    bool visivel;
};
// Position matters as much as content, since later code takes columns by index: 2 and 13 for the
// complement setting, 2 and 9 for the location layout, 3 to 8 for the quotation mode, 22 and 23
// for the alternative supplier. Add new columns at the end, or adjust those indexes as well.
const ColunaPadrao colunasPadrao[] = {
    {"CODIGOPROD", "", -1, true},          {"DESCRICAO", "", 229, true},
    {"COMPLEMENTO_DESC", "Complemento", -1, false}, {"PCO_VENDA", "Pco.Venda", -1, true},
    {"EstoqueReal", "Saldo", -1, true},    {"Disponivel", "", -1, true},
    {"Reservado", "", -1, true},           {"Previsao", "Transito", -1, true},
    {"PCO_CUSTO", "Pco.Custo", -1, true},  {"LOCALIZACAODESCRICAO", "", -1, true},
    {"ESTOQUE_MINIMO", "Est.Mínimo", -1, true}, {"ESTOQUE_MAXIMO", "Est.Máximo", -1, true},
    {"OUTRO_CODIGO", "Código Barras", -1, true}, {"DESCRICAOGRUPO", "Grupo", -1, true},
    {"COMPLEMENTO_DESC", "Complemento", -1, true}, {"PERCENTUAL_ICMS", "ICMS %", -1, true},
    {"AIQ_IPI", "IPI %", -1, true},        {"PCO_VDA_ANTERIOR", "Pco.Vda.Anterior", -1, true},
    {"COD_EMB_COLECAO", "Coleção", -1, true}, {"UNIDADE_MEDIDA", "Un.Med.", -1, true},
    {"COM_FAB_S_FS", "", -1, true},        {"FNOME", "", -1, true},
    {"", "", -1, false},                   {"", "", -1, false},
    {"MARCA", "", -1, true},               {"", "", -1, false},
    {"prDescricaoAlternativa", "1º Descrição Alternativa", -1, true},
    {"PRECOVENDACOMIPI", "Preço de Venda Com IPI", -1, true},
    {"PRCODIGOFORNECEDOR", "Código no Fornecedor", -1, true}, {"PRDESCRICAOCOMERCIAL", "", -1, true},
    {"PRPRECOPROMOCIONAL", "", -1, true},  {"PRECOCUSTOCOMIPI", "", -1, true},
};
// Stops the build when an entry is added or removed, a reminder that columns are addressed by
// number elsewhere. Two entries that trade places are not noticed.
static_assert(std::size(colunasPadrao) == 32);

// ---- the calculated fields
const std::pair<const char*, const char*> camposCalculados[] = {
    {"EstoqueReal", "Posição em Estoque Atual"}, {"Disponivel", "Disponível"}, {"Reservado", "Reservado"},
    {"Previsao", "Previsão"}, {"Producao", "Producao"}, {"Embarcado", "Quantidade Embarcada (Parâmetro)"},
    {"PrecoPedidoVenda", "PrecoPedidoVenda"},
};

// ---- display formats by field
const std::pair<const char*, const char*> formatos[] = {
    {"PCO_VENDA", "###,###,##0.00"}, {"PCO_CUSTO", "###,###,##0.00"}, {"PCO_VDA_ANTERIOR", "###,###,##0.00"},
    {"PRECOVENDACOMIPI", "###,###,##0.00"}, {"PRECOCUSTOCOMIPI", "###,###,##0.00"},
    {"PRPRECOPROMOCIONAL", "###,###,##0.00"}, {"PRCMV", "###,###,##0.00"}, {"PRECOALT", "###,###,##0.00"},
    {"PRECOFAIXA", "###,###,##0.00"}, {"ESTOQUE_MINIMO", "###,###,##0.00"}, {"ESTOQUE_MAXIMO", "###,###,##0.00"},
    {"ESTOQUE", "###,###,##0.##"}, {"ESTOQUE_FILIAL", "###,###,##0.##"}, {"EstoqueReal", "###,###,##0.##"},
    {"Disponivel", "###,###,##0.##"}, {"Reservado", "###,###,##0.##"}, {"Previsao", "###,###,##0.##"},
    {"Producao", "###,###,##0.##"}, {"Embarcado", "###,###,##0.##"}, {"TOTQTDEPREV", "###,###,##0.##"},
    {"PESO_BRUTO", "###,###,##0.00##"}, {"PESO_MERCADORIA", "###,###,##0.00##"},
    {"PERCENTUAL_ICMS", "0.00"}, {"AIQ_IPI", "0.00"}, {"DESCONTO", "0.00"},
};

// ---- display labels of the statement's columns that the product's register does not name (the others take
// the register's own, by their origin): the titles the windows give these columns
const std::pair<const char*, const char*> rotulos[] = {
    {"LOCALIZACAODESCRICAO", "Localização"}, {"FNOME", "Fornecedor"}, {"MARCA", "Marca"},
    {"PRDESCRICAOCOMERCIAL", "Descrição Comercial"}, {"PRPRECOPROMOCIONAL", "Preço Promocional"},
    {"PRECOCUSTOCOMIPI", "Preço de Custo Com IPI"}, {"PRECOVENDACOMIPI", "Preço de Venda Com IPI"},
};

// ---- the label cycles: each caption leads to the next; any other caption to the first
struct CicloRotulo {
    // The object name of a QLabel on the form, looked up with findChild in the constructor. A name
    // that matches no label simply gets no click handler.
    const char* rotulo;
    // The caption shown is itself the state of the cycle. Criterios passes it on as the search
    // mode and the code field's length depends on it, so changing a word here means changing the
    // places that compare it.
    std::vector<const char*> legendas;
};
// The click handlers keep references to these entries, which works because the array lives as long
// as the program.
const CicloRotulo ciclos[] = {
    {"laCodigo", {"Código", "Código No Fornecedor", "Código Alternativo"}},
    {"laDescricao", {"Descrição", "Descrição Alternativa", "Descrição Comercial"}},
    {"laFornecedor", {"Fornecedor Preferencial", "Qualquer Fornecedor", "Código Fornecedor", "Co-Autor"}},
};

// ---- PRCOR colours (name, background, white text)
struct CorNomeadaPesquisa {
    const char* nome;
    QColor fundo;
    bool textoBranco;
};
const CorNomeadaPesquisa coresNomeadasPesquisa[] = {
    {"Branco", Qt::white, false}, {"Preto", Qt::black, true},      {"Azul", Qt::blue, false},
    {"Amarelo", Qt::yellow, false}, {"Vermelho", Qt::red, false},  {"Verde", QColor(0, 128, 0), false},
    {"Cinza", Qt::gray, true},    {"Laranja", QColor(0, 128, 128), false}, {"Marron", QColor(128, 0, 0), true},
};

// Cuts toward zero, so 5.8 gives 5 and -1.5 gives -1. Both sides of the minimum stock comparison
// and the kit count pass through it, which keeps fractions from tipping the result.
double TruncaInteiro(double v) { return std::trunc(v); }

// Needs a promotional price above zero and today inside the period. Both ends count, so a
// promotion that ends today still holds, and an empty start or end leaves that side open.
bool EmPromocao(const db::DataSet& q)
{
    const QDate hoje = QDate::currentDate();
    const db::Field& fim = q.FieldByName("PRDATAPROMOCAO");
    const db::Field& inicio = q.FieldByName("PRINICIOPROMOCAO");
    return q.FieldByName("PRPRECOPROMOCIONAL").AsFloat() > 0 && (fim.IsNull() || fim.AsDateTime().date() >= hoje) &&
           (inicio.IsNull() || inicio.AsDateTime().date() <= hoje);
}

// ---- the row colours, in order: later rules overwrite earlier ones
struct RegraCor {
    // Tested against the dataset's current row each time a cell is painted, so it should stay
    // cheap and must not move the dataset.
    std::function<bool(const db::DataSet&)> aplica;
    std::function<void(const db::DataSet&, ui::CellStyle&)> pinta;
};
// Builds a painter with fixed colours. It sets background and text together, so a later rule
// replaces an earlier one completely, for instance black on grey after white on black.
auto CorLinha(QColor fundo, QColor texto = Qt::black)
{
    return [fundo, texto](const db::DataSet&, ui::CellStyle& e) {
        e.Background = fundo;
        e.Foreground = texto;
    };
}
// Trims because fixed-length character columns come back padded with blanks, and the rules compare
// with single letters.
QString CampoLinha(const db::DataSet& q, const char* nome) { return q.FieldByName(nome).AsString().trimmed(); }

// The list is built once, on the first call, but the lambdas read the parameters at every test, so
// a changed parameter shows at the next repaint. Order decides: a fast-moving product marked "A"
// with PRATIVO "N" is first painted green and then grey. PRPESQGIRO selects either the turnover
// colours ("S") or the minimum stock colour ("A"), never both.
const std::vector<RegraCor>& RegrasCor()
{
    static const std::vector<RegraCor> regras = {
        {[](const db::DataSet& q) { return pesqprod::Param("PRPESQGIRO") == "S" && CampoLinha(q, "PRTIPOGIRO") == "A"; }, CorLinha(Qt::green)},
        {[](const db::DataSet& q) { return pesqprod::Param("PRPESQGIRO") == "S" && CampoLinha(q, "PRTIPOGIRO") == "B"; },
         CorLinha(QColor(255, 198, 198))},
        {[](const db::DataSet& q) { return pesqprod::Param("PRPESQGIRO") == "S" && CampoLinha(q, "PRTIPOGIRO") == "S"; },
         CorLinha(QColor(210, 210, 210))},
        {[](const db::DataSet& q) { return pesqprod::Param("PRPESQGIRO") == "S" && EmPromocao(q); }, CorLinha(QColor(147, 201, 255))},
        {[](const db::DataSet& q) { return CampoLinha(q, "PRATIVO") == "D"; }, CorLinha(QColor(255, 255, 193))},
        {[](const db::DataSet& q) { return CampoLinha(q, "PRATIVO") == "N"; }, CorLinha(Qt::gray)},
        {[](const db::DataSet& q) { return CampoLinha(q, "PRTIPOCONTROLE") == "P" || CampoLinha(q, "PRTIPOCONTROLE") == "E"; },
         CorLinha(Qt::black, Qt::white)},
        {[](const db::DataSet& q) { return CampoLinha(q, "PRTIPOCONTROLE") == "V"; }, CorLinha(QColor(157, 206, 255))},
        {[](const db::DataSet& q) {
             // The product's own colour comes after the control-type rules and would overwrite
             // them, hence the exclusion of P, E and V here.
             const QString t = CampoLinha(q, "PRTIPOCONTROLE");
             return t != "P" && t != "E" && t != "V" && pesqprod::Param("PVCOLORIRPROMOCAO") == "P" && !CampoLinha(q, "PRCOR").isEmpty();
         },
         [](const db::DataSet& q, ui::CellStyle& e) {
             const QString nome = CampoLinha(q, "PRCOR");
             // A name outside the table matches nothing and leaves the style as the earlier rules
             // made it.
             for (const CorNomeadaPesquisa& c : coresNomeadasPesquisa)
                 if (nome.compare(QString::fromUtf8(c.nome), Qt::CaseInsensitive) == 0) {
                     e.Background = c.fundo;
                     e.Foreground = c.textoBranco ? Qt::white : Qt::black;
                 }
         }},
        {[](const db::DataSet& q) {
             // Compares whole units: a minimum of 5.8 with 5.2 available is 5 against 5 and stays
             // unpainted, while 6.0 against 5.9 is 6 against 5 and turns yellow. Disponivel is a
             // calculated field, so the colour follows the location and reservation options too.
             return pesqprod::Param("PRPESQGIRO") == "A" &&
                    TruncaInteiro(q.FieldByName("ESTOQUE_MINIMO").AsFloat()) > TruncaInteiro(q.FieldByName("Disponivel").AsFloat());
         },
         CorLinha(Qt::yellow)},
    };
    return regras;
}

// Gives the progress text, such as "3º item de 10" for 3 and 10.
QString Ordinal(int n, int total) { return QString::number(n) + "º item de " + QString::number(total); }

} // namespace

// ---------------------------------------------------------------- the window's own parts

struct TfmPesquisaProdutos::Impl {
    // The queries below take the addresses of dmGlobal's database and transaction as they are
    // built, so dmGlobal must exist before this window is created.
    explicit Impl(TfmPesquisaProdutos& f) : janela(f) {}
    TfmPesquisaProdutos& janela;
    // The result shown in the grid. Searches and the popup's views both reuse it with another
    // statement, so its fields and rows change under whoever keeps a reference.
    db::Query quConsulta{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConsulta"};
    // Shared helper for short lookups. Numero closes it on entry and on exit, so no one may keep
    // reading a result from it across a call that could recalculate a row.
    db::Query quAux{&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quAux"};
    std::vector<std::unique_ptr<db::Query>> quCaract;   // QuCaract1..6
    // Runs parallel to quCaract: entry 0 belongs to the list DblcCaract1, entry 1 to DblcCaract2
    // and so on. The two vectors are cleared and filled together.
    std::vector<int> tiposCaract;                         // the type kept by each list
    QMenu* puPesquisa = nullptr;
    // Holds the message hook mode for as long as the object lives. It is set when the window is
    // shown or the tab changes and dropped in FormClose.
    std::unique_ptr<ui::HookModeScope> gancho;
    db::MemTable cdsSimula{"cdsSimula"};
    // Switched through pesqprod::Calculos, so that code which walks many rows can avoid the
    // several statements that each row otherwise costs.
    bool calcular = true;                                 // the per-row calculations
    bool fciGerada = false;
    QString cfgLocal, locais[10], faixas[6];

    // A number from a statement with bound values on quAux, closed afterwards.
    double Numero(const QString& sql, const QVariantList& valores)
    {
        // The values must come in the order of the question marks, one for each. They are bound as
        // parameters, so the callers need not quote them.
        quAux.Close();
        QString texto = sql;
        // Gives each mark its own name: "CODIGO = ? and LECODIGO = ?" becomes "CODIGO = :P0 and
        // LECODIGO = :P1". The inserted name holds no question mark, so the search from the start
        // always finds the next one and ends. The statement must not contain a question mark in
        // any other role.
        for (int i = 0, p = int(texto.indexOf('?')); p >= 0; ++i, p = int(texto.indexOf('?')))
            texto.replace(p, 1, ":P" + QString::number(i));
        quAux.SetSQLText(texto);
        for (int i = 0; i < valores.size(); ++i)
            quAux.ParamByName("P" + QString::number(i)).SetValue(valores[i]);
        quAux.Open();
        // Reads just the first column of the first row; a statement without rows counts as 0.
        const double r = quAux.Eof() ? 0 : quAux.Fields(0).AsFloat();
        quAux.Close();
        return r;
    }
};

// Prepares the query and its handlers, lays out the form, then builds the grid, the panels, the
// field rules and the simulator. Nothing opens quConsulta here: its AfterScroll handler reads
// widgets that exist only after setupUi. The parameters read near the end shape the form once, so
// changing them later needs a new window.
TfmPesquisaProdutos::TfmPesquisaProdutos(QWidget* parent)
    : ui::Form("fmPesquisaProdutos", parent), d(std::make_unique<Impl>(*this)),
      ui_(std::make_unique<Ui::TfmPesquisaProdutos>())
{
    db::Query& q = d->quConsulta;
    // A valid starting statement whose condition no row can meet, so the query has its columns'
    // text before the user has searched for anything.
    q.SetSQLText(RetornaInstrucaoSQLPesqProd() + " from ACEC1101 PROD where 1 = 0");
    // These fields belong to the query and not to the statement; quConsultaCalcFields fills them
    // for each row. Their names must match the ones used there and in the column table.
    for (const auto& [campo, rotulo] : camposCalculados)
        q.AddField(campo, db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated).DisplayLabel = QString::fromUtf8(rotulo);
    // Kept apart from the table above because it is text, where that loop makes numbers. The 200
    // characters are also the length to which quConsultaCalcFields cuts the description.
    q.AddField("prDescricaoAlternativa", db::FieldType::ftString, 200, db::FieldKind::fkCalculated).DisplayLabel =
        "Descrição Alternativa";
    q.OnCalcFields = [this](db::DataSet& ds) { quConsultaCalcFields(ds); };
    pesqprod::LigarTraceAbertura(q);
    pesqprod::LigarTraceAbertura(d->quAux);
    // Runs while the row being left is still current; after the move its values could no longer be
    // read from the dataset. Closing the query leaves a row as well, hence the same call in
    // BeforeClose.
    q.BeforeScroll = [this](db::DataSet&) { pesqprod::CapturaItemCotado(*this); };
    q.BeforeClose = [this](db::DataSet&) { pesqprod::CapturaItemCotado(*this); };
    // A new row means its details have not been seen yet; PesquisaProdutoHistorico sets the flag
    // again. Moves made while another tab is in front leave the flag alone. isHidden tells whether
    // the photo was switched off, not whether it is on screen now, so the picture is also loaded
    // behind another tab.
    q.AfterScroll = [this](db::DataSet&) {
        if (ui_->pcPesquisa->currentWidget() == ui_->tsResultado)
            insercao.detalhesVistos = false;
        if (!ui_->imgFotoProduto->isHidden())
            CarregaImagemProdutoCorrente();
    };
    // Repeated at each opening, because the statement changes between searches and views. Formats
    // and labels go only to the fields found, so a statement may lack some of them.
    q.AfterOpen = [this](db::DataSet& ds) {
        for (const auto& [campo, formato] : formatos)
            if (db::Field* f = ds.FindField(campo))
                f->DisplayFormat = formato;
        for (const auto& [campo, rotulo] : rotulos)
            if (db::Field* f = ds.FindField(campo))
                f->DisplayLabel = QString::fromUtf8(rotulo);
        // Changes only the text on display. With PRUNIRCOMPLEMENTO at "S" the complement follows
        // the description as stored, with no separator added; code that reads the field with
        // AsString still gets the plain description.
        if (db::Field* f = ds.FindField("DESCRICAO"))
            f->OnGetText = [](db::Field& campo, QString& texto, bool) {
                texto = campo.AsString();
                if (pesqprod::Param("PRUNIRCOMPLEMENTO") == "S")
                    if (db::Field* c = campo.Owner().FindField("COMPLEMENTO_DESC"))
                        texto += c->AsString();
            };
        // Spells out the turnover letter. An unlisted or empty value shows as blank.
        if (db::Field* f = ds.FindField("PRTIPOGIRO"))
            f->OnGetText = [](db::Field& campo, QString& texto, bool) {
                const QString v = campo.AsString().trimmed();
                texto = v == "S" ? "Sem Entrega" : v == "B" ? "Baixo" : v == "N" ? "Normal" : v == "A" ? "Alto" : "";
            };
        if (dmGlobal)
            dmGlobal->SetaMascaraFieldSemDisplay(ds);
    };

    ui_->setupUi(this);
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    // The saving is done by FormClose instead, which stores the window and the grid through its
    // own calls.
    SaveLayoutOnClose = false;
    LigarVisoesOutros();
    {
        QList<db::DataSet*> dados{&q, &d->cdsSimula};
        dados += DataSetsVisoes();
        BindFields(dados);
    }
    DefaultButton = ui_->bbPesquisa;

    ui::DBGrid& g = *ui_->dbgdPesquisaProdutos;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    g.SetMultiSelect(true);
    // Columns are added in table order, which makes the position in the table the column's index
    // for the code that addresses columns by number.
    for (const ColunaPadrao& c : colunasPadrao) {
        ui::GridColumn& coluna = g.AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
        coluna.Visible = c.visivel;
    }
    // before the first search the statement's columns are not fields yet: they are titled as they will be
    g.SetClosedCaptions([](const QString& campo) {
        // The same labels that AfterOpen gives to the fields, so a heading does not change when
        // the first search opens the query.
        for (const auto& [nome, rotulo] : rotulos)
            if (campo.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return QString::fromUtf8(rotulo);
        // the statement names the product's CODIGO CODIGOPROD
        const bool codigo = campo.compare(QLatin1String("CODIGOPROD"), Qt::CaseInsensitive) == 0;
        return RotuloColunaTabela("ACEC1101", codigo ? QStringLiteral("CODIGO") : campo);
    });
    // Row and column are ignored: the rules judge the product, so all cells of a row get the same
    // colours.
    g.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& estilo) { dbgdPesquisaProdutosDrawColumnCell(estilo); };
    g.OnDblClick = [this] { pesqprod::ConfirmaOuDetalha(*this); };
    // The handler receives the column, while the common sorting routine wants its index, so the
    // column is found by its address. The layout is stored straight after.
    g.OnTitleClick = [this](ui::GridColumn& coluna) {
        ui::DBGrid& gr = Grade();
        for (int i = 0; i < gr.ColumnCount(); ++i)
            if (&gr.Columns(i) == &coluna)
                dbgdGeralTitleClick(gr, i);
        SalvarConfiguracaoDBGrid(gr, false);
    };

    // The search writes to these panels by index, the product total to 0 and the result text to 1,
    // so new panels belong after them.
    ui::StatusPanels& st = *ui_->stRodape;
    st.AddPanel(200);
    st.AddPanel(160, "Registros Encontrados:");
    for (const char* t : {"F8 - Por Local ", "F9 - Análise", "F10 - Movimento"})
        st.AddPanel(100, QString::fromUtf8(t));
    for (const char* t : {"Verde - Alto Giro", "Rosa - Baixo Giro", "Cinza - Sem Entrada", "Azul - Preço Promocional",
                          "Amarelo - Descontinuado"})
        ui_->stInformacao->AddPanel(126, QString::fromUtf8(t));

    // the label cycles
    for (const CicloRotulo& c : ciclos)
        if (auto* r = findChild<QLabel*>(c.rotulo)) {
            // Starts from the first caption, which is the answer for a text outside the cycle. For
            // a known one the remainder wraps round: at "Co-Autor", index 3 of 4, (3 + 1) % 4 is 0
            // and the label returns to "Fornecedor Preferencial".
            ui::OnMouseClick(r, [this, &c, r] {
                QString proxima = QString::fromUtf8(c.legendas.front());
                for (size_t i = 0; i < c.legendas.size(); ++i)
                    if (r->text() == QString::fromUtf8(c.legendas[i]))
                        proxima = QString::fromUtf8(c.legendas[(i + 1) % c.legendas.size()]);
                r->setText(proxima);
                // Supplier codes may have 30 characters, the other two kinds 11. QLineEdit cuts
                // text that exceeds a new limit, so leaving the supplier mode shortens a longer
                // code already typed.
                if (r == ui_->laCodigo)
                    ui_->edCodigo->setMaxLength(proxima == "Código No Fornecedor" ? 30 : 11);
            });
        }
    // These labels have no cycle of their own. A click on one is passed to laFornecedor as a left
    // button release, so it advances the supplier caption. sendEvent delivers at once, which is
    // why the event can live on the stack.
    for (QLabel* l : {ui_->laSubGrupo, ui_->laTipo, ui_->laFabricante, ui_->laModelo})
        ui::OnMouseClick(l, [this] {
            QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(ui_->laFornecedor, &clique);
        });
    ui::OnMouseClick(ui_->laLocal, [this] {
        ui_->pcPesquisa->setCurrentWidget(ui_->tsConfiguracao);
        ui_->edCfgLocal->setFocus();
    });

    // the field rules
    for (int i = 1; i <= 16; ++i) {
        // Numbers 1 to 10 give edEstoqueLocal01 to edEstoqueLocal10 and 11 to 16 give
        // edCodigoFaixa01 to edCodigoFaixa06; the names must keep their two digits. A field
        // missing from the form is passed over.
        const QString nome = i <= 10 ? QString("edEstoqueLocal%1").arg(i, 2, 10, QChar('0'))
                                     : QString("edCodigoFaixa%1").arg(i - 10, 2, 10, QChar('0'));
        if (auto* e = findChild<ui::MaskEdit*>(nome))
            ui::Connect(e, &QLineEdit::editingFinished, this, [e] { e->SetText(AspasCodigoLocal(e->Text())); });
    }
    // editingFinished also comes when the field loses focus unchanged. The remembered text keeps
    // that from refreshing the query each time, while a real change refreshes it because the
    // balances of each row depend on the location. Without an open result nothing is remembered
    // here; the next search takes the text itself.
    ui::Connect(ui_->edCfgLocal, &QLineEdit::editingFinished, this, [this] {
        if (d->quConsulta.Active())
            Grade().viewport()->update();
        if (ui_->edCfgLocal->Text() != d->cfgLocal && d->quConsulta.Active()) {
            d->cfgLocal = ui_->edCfgLocal->Text();
            d->quConsulta.Refresh();
        }
    });
    // Leaving the code or the serial number brings the result forward, except in the two
    // DRAVECONTROL modes, where the user stays on the current tab.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui_->edCodigo), static_cast<QLineEdit*>(ui_->edNroSerie)})
        ui::Connect(e, &QLineEdit::editingFinished, this, [this] {
            if (pesqprod::Param("DRAVECONTROL") != "S" && pesqprod::Param("DRAVECONTROL") != "P")
                ui_->pcPesquisa->setCurrentWidget(ui_->tsResultado);
        });
    // With the option ticked each change of the text runs a whole search, including the calculated
    // fields of the rows loaded.
    ui_->edDescricao->OnChange = [this] {
        if (ui_->ckAutoCompletar->isChecked())
            bbPesquisaClick();
    };
    ui::OnClick(ui_->bbPesquisa, this, [this] { bbPesquisaClick(); });
    ui::OnClick(ui_->bbInserir, this, [this] { bbInserirClick(); });
    ui::OnClick(ui_->sbGrupo, this, [this] { pesqprod::PesquisaGrupo(*ui_->edGrupo); });
    ui::OnClick(ui_->sbSubGrupo, this, [this] { pesqprod::PesquisaGrupo(*ui_->edSubGrupo); });
    ui::OnClick(ui_->sbFornecedor, this, [this] { pesqprod::PesquisaFornecedor(*ui_->edFornecedor); });

    // The menu is built once; AntesDoPopup adapts it to the current row just before it is shown.
    // For a scrolling view Qt gives the position relative to the viewport, so it is mapped from
    // there and not from the grid.
    d->puPesquisa = pesqprod::MontaPopup(*this);
    ui::Connect(&g, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        pesqprod::AntesDoPopup(*this, *d->puPesquisa);
        d->puPesquisa->popup(Grade().viewport()->mapToGlobal(p));
    });

    // the discount simulator of the side views
    db::MemTable& sim = d->cdsSimula;
    // The titles do not always match the origin: PesquisaOutrosSimulador puts the margin over cost
    // in Total, and Qtde comes from the TOTAL column of MARGENS.
    sim.AddField("Indice", db::FieldType::ftFloat).DisplayLabel = "Desconto";
    sim.AddField("Unitario", db::FieldType::ftFloat).DisplayLabel = "    Preço de Venda";
    sim.AddField("Total", db::FieldType::ftFloat);
    sim.AddField("Margem", db::FieldType::ftInteger);
    sim.AddField("Qtde", db::FieldType::ftFloat);
    for (const char* c : {"Indice", "Unitario", "Total", "Qtde"})
        sim.FieldByName(c).DisplayFormat = "###,###,##0.00";
    sim.CreateDataSet();
    ui_->dbgdSimula->ReadOnly = true;
    // Clicking a simulated line copies its discount and price into the edits, where the user can
    // go on from them. An empty simulator has no current line to read.
    ui::Connect(static_cast<QAbstractItemView*>(ui_->dbgdSimula), &QAbstractItemView::clicked, this,
                [this](const QModelIndex&) {
                    if (d->cdsSimula.IsEmpty())
                        return;
                    ui_->edDescontoPerc->SetValue(d->cdsSimula.FieldByName("Indice").AsFloat());
                    ui_->edValorVenda->SetValue(d->cdsSimula.FieldByName("Unitario").AsFloat());
                });
    // Works out the price from the current product: 10 % off 50.00 gives (1 - 10 / 100) * 50 =
    // 45.00. A discount of zero or less puts the full price back.
    ui::Connect(ui_->edDescontoPerc, &QLineEdit::editingFinished, this, [this] {
        if (!d->quConsulta.Active() || d->quConsulta.IsEmpty())
            return;
        const double venda = d->quConsulta.FieldByName("PCO_VENDA").AsFloat();
        const double desconto = ui_->edDescontoPerc->AsFloat();
        ui_->edValorVenda->SetValue(desconto > 0 ? Trunc2Casas((1 - desconto / 100) * venda) : venda);
    });
    // Entering the side views loads them for the current product, so they follow the row chosen in
    // the result. The hook mode changes with each tab, General for the side views and Search for
    // the others.
    ui::Connect(ui_->pcPesquisa, &QTabWidget::currentChanged, this, [this](int) {
        if (ui_->pcPesquisa->currentWidget() == ui_->tsOutros && d->quConsulta.Active() && !d->quConsulta.IsEmpty()) {
            ui_->edCodigoOutros->SetText(d->quConsulta.FieldByName("CODIGOPROD").AsString());
            PesquisaProdutoHistorico(ui_->edCodigoOutros->Text());
        }
        d->gancho = std::make_unique<ui::HookModeScope>(ui_->pcPesquisa->currentWidget() == ui_->tsOutros
                                                            ? ui::HookMode::General : ui::HookMode::Search);
    });
    ui::Connect(ui_->edCodigoOutros, &QLineEdit::editingFinished, this,
                [this] { PesquisaProdutoHistorico(ui_->edCodigoOutros->Text()); });

    // creation
    CarregaCamposTabela(dmGlobal->DataSetPorNome("quProdutos"), ui_->cbCampos);
    bPesqProdAbreCadastroProduto = false;
    insercao.descontoExtra = 0;
    // PRGRADE "S" replaces the complement with size and colour. The value "M" below shows the
    // characteristics tab instead, whose lists are filled by CkCarregaMultiplasCaracteristicas.
    if (pesqprod::Param("PRGRADE") == "S") {
        for (QWidget* w : std::initializer_list<QWidget*>{ui_->edTamanho, ui_->laTamanho, ui_->edCor, ui_->laCor})
            w->setVisible(true);
        ui_->edCompl->setVisible(false);
        ui_->laCompl->setVisible(false);
    }
    pesqprod::MostraAba(*ui_->pcPesquisa, ui_->tsCaracteristicas, pesqprod::Param("PRGRADE") == "M");
    d->fciGerada = false;
    CkCarregaMultiplasCaracteristicas();
    // The photo area appears only when both parameters have these values. As AfterScroll checks
    // that area, this also decides whether browsing the result looks for pictures.
    if (pesqprod::Param("PRPESQUISALUCRO") == "F" && pesqprod::Param("PRFOTOGRAVA") == "N")
        VerificaFotoProduto(true);
    // the free column chosen from a filtered list of its captions
    ui::OnMouseClick(ui_->edAlternativo, [this] {
        // The list is taken from the combo at the moment of the double click. The choice comes
        // back as a caption, so it is turned into an index again; cancelling leaves the column as
        // it was.
        QStringList legendas;
        for (int i = 0; i < ui_->cbCampos->count(); ++i)
            legendas << ui_->cbCampos->itemText(i);
        QString escolhido;
        if (SelecionaFitraLista("Pesquisa de Campo", "Filtro", legendas, escolhido))
            ui_->cbCampos->setCurrentIndex(ui_->cbCampos->findText(escolhido));
    }, ui::MouseClick::DoubleClick);
}

// With the photo on, the grid ends where the picture begins; without it, the grid takes the full
// width of the tab. The height stays the same.
void TfmPesquisaProdutos::VerificaFotoProduto(bool criar)
{
    ui_->imgFotoProduto->setVisible(criar);
    ui_->dbgdPesquisaProdutos->resize(criar ? ui_->imgFotoProduto->x() : ui_->tsResultado->width(),
                                      ui_->dbgdPesquisaProdutos->height());
}

// Shows the picture of the current row. The label is cleared first, so a closed query, a product
// without a photo record or another storage mode leaves it blank and not with the previous
// product's picture.
void TfmPesquisaProdutos::CarregaImagemProdutoCorrente()
{
    QLabel* foto = ui_->imgFotoProduto;
    db::Query& q = d->quConsulta;
    foto->clear();
    if (!q.Active() || q.IsEmpty())
        return;
    const QString codigo = q.FieldByName("CODIGOPROD").AsString().trimmed();
    d->quAux.Close();
    d->quAux.SetSQLText("select FTCAMINHO from AUGC70FT where FTCODIGO = :CODIGO and FTID = 'P' order by FTSEQUENCIA");
    d->quAux.ParamByName("CODIGO").SetValue(codigo);
    d->quAux.Open();
    // Existence and path are copied before the close, since the fields of quAux cannot be read
    // afterwards. The first record by FTSEQUENCIA wins.
    const bool temFoto = !d->quAux.Eof();
    const QString caminho = temFoto ? d->quAux.Fields(0).AsString().trimmed() : QString();
    d->quAux.Close();
    if (!temFoto || pesqprod::Param("PRFOTOGRAVA") != "N")
        return;
    // Looks first for a file named after the code, then for the path kept in the record. The parts
    // are joined as they are, so the folder has to end in its separator: "/fotos/" and "123" give
    // "/fotos/123.JPG". Without a record in AUGC70FT this point is never reached, even if such a
    // file exists.
    const QString pasta = pesqprod::Param("PRCAMINHOFOTO").trimmed();
    if (!pasta.isEmpty() && QFile::exists(pasta + codigo + ".JPG"))
        CarregaImagem(pasta + codigo + ".JPG", foto);
    else if (!caminho.isEmpty())
        CarregaImagem(caminho, foto);
}

TfmPesquisaProdutos::~TfmPesquisaProdutos()
{
    // Closing the query would call these handlers, and they would read a window that is being
    // destroyed. They are removed first for that reason; keep this order.
    d->quConsulta.BeforeScroll = nullptr;
    d->quConsulta.BeforeClose = nullptr;
    d->quConsulta.Close();
    d->quAux.Close();
}

db::Query& TfmPesquisaProdutos::quConsulta() { return d->quConsulta; }
ui::DBGrid& TfmPesquisaProdutos::Grade() { return *ui_->dbgdPesquisaProdutos; }
ui::StatusPanels& TfmPesquisaProdutos::Rodape() { return *ui_->stRodape; }
// Lets helper code reach a control by its object name. The answer is null when there is none.
QWidget* TfmPesquisaProdutos::Controle(const QString& nome) const { return findChild<QWidget*>(nome); }

// ---------------------------------------------------------------- the search

TCriteriosPesquisaProdutos TfmPesquisaProdutos::Criterios() const
{
    // Takes a snapshot of everything on the window, so that building the statement does not depend
    // on widgets. Pesquisar starts from it and replaces the values that it receives as arguments.
    TCriteriosPesquisaProdutos c;
    c.codigo = ui_->edCodigo->Text();
    c.descricao = ui_->edDescricao->Text();
    c.grupo = ui_->edGrupo->Text();
    c.complemento = ui_->edCompl->Text();
    c.barras = ui_->edBarras->Text();
    c.origem = ui_->cbOrigem->currentText();
    c.fornecedor = ui_->edFornecedor->Text();
    c.cor = ui_->edCor->Text();
    c.tamanho = ui_->edTamanho->Text();
    c.posicaoEstoque = ui_->cbEstoque->currentText();
    // The label captions go along as modes: the same text in the code field is searched
    // differently depending on what laCodigo says.
    c.modoCodigo = ui_->laCodigo->text();
    c.modoDescricao = ui_->laDescricao->text();
    c.modoFornecedor = ui_->laFornecedor->text();
    c.rotuloOrigem = ui_->laOrigem->text();
    c.onde = pesqprod::Marcado(this, "rgOnde", 5);
    c.ordem = pesqprod::Marcado(this, "rgOrdem", 9);
    c.caseSensitive = ui_->CkCaseSensitive->isChecked();
    c.inativos = ui_->ckInativo->isChecked();
    c.ocultarFilhas = ui_->CkOcultarCaracteristicasFilhas->isChecked();
    c.ocultarIntermediarias = ui_->CkOcultarCaracteristicasIntermediarias->isChecked();
    c.mostrarSemFilial = ui_->ckMostrarSemFilial->isChecked();
    c.filial = ui_->edFilial->Text();
    // Keeps the order of the fields, so the first entry of the list is always edEstoqueLocal01,
    // blank or not. The form must contain all ten, and the six ranges below, because the result of
    // findChild is used directly.
    for (int i = 1; i <= 10; ++i)
        c.locais << findChild<ui::MaskEdit*>(QString("edEstoqueLocal%1").arg(i, 2, 10, QChar('0')))->Text();
    for (int i = 1; i <= 6; ++i)
        c.faixas << findChild<ui::MaskEdit*>(QString("edCodigoFaixa%1").arg(i, 2, 10, QChar('0')))->Text();
    // These three lists are searched by the key kept behind the chosen item, not by the text
    // shown.
    c.tipo = ui_->dblcTipo->currentData().toString();
    c.fabricante = ui_->dblcFabricante->currentData().toString();
    c.modelo = ui_->dblcModelo->currentData().toString();
    c.numeroSerie = ui_->edNroSerie->Text();
    c.subGrupo = ui_->edSubGrupo->Text();
    // The caption is translated into a column and its type only when one is chosen. The value
    // typed for it is copied in any case.
    if (ui_->cbCampos->currentIndex() >= 0 && !ui_->cbCampos->currentText().isEmpty())
        pesqprod::CampoLivre(ui_->cbCampos->currentText(), c.campoLivre, c.tipoCampoLivre);
    c.valorLivre = ui_->edAlternativo->Text();
    c.ligacaoChamador = insercao.ligacaoChamador;
    c.filtroChamador = insercao.filtroChamador;
    pesqprod::PedidoAberto(c);
    return c;
}

// Runs one search and returns the text for the status bar. The arguments take precedence over the
// edits with the same meaning; everything else, such as locations, order and free field, still
// comes from the window. The grid's columns are prepared before the query opens, because they
// depend on what the statement will return.
QString TfmPesquisaProdutos::Pesquisar(const QString& codigo, const QString& descricao, const QString& grupo,
                                       const QString& complemento, const QString& barras, const QString& origem,
                                       const QString& fornecedor, const QString& cor, const QString& tamanho,
                                       const QString& posicaoEstoque, const QString& caracteristicas)
{
    TCriteriosPesquisaProdutos c = Criterios();
    c.codigo = codigo;
    c.descricao = descricao;
    c.grupo = grupo;
    c.complemento = complemento;
    c.barras = barras;
    c.origem = origem;
    c.fornecedor = fornecedor;
    c.cor = cor;
    c.tamanho = tamanho;
    c.posicaoEstoque = posicaoEstoque;
    c.caracteristicas = caracteristicas;
    // Remembers the location under which the rows are calculated, so that leaving edCfgLocal
    // unchanged later does not refresh the query.
    d->cfgLocal = ui_->edCfgLocal->Text();
    TInstrucaoPesquisaProdutos instrucao;
    ui::DBGrid& g = Grade();
    // the grid's side of the statement: the alternative description, the supplier relation, the characteristics
    const TInstrucaoPesquisaProdutos previa = MontaInstrucaoPesquisaProdutos(c);
    // The statement is built once just to learn which extra columns it brings. PesquisarProdutos
    // receives the same criteria afterwards and does the actual search.
    if (previa.descricaoAlternativa)
        MontaColunadbGrid("DESCALT", "Descrição Alternativa Pesquisada", false, g, 200);
    // A grid with only 22 columns gets two blank ones, so that indexes 22 and 23 used below exist.
    if (g.ColumnCount() == 22) {
        g.AddColumn({});
        g.AddColumn({});
    }
    // Both are hidden first, so the supplier columns of an earlier search do not stay on screen
    // when this one has no supplier relation.
    for (int i : {22, 23})
        if (i < g.ColumnCount())
            g.Columns(i).Visible = false;
    if (previa.relacaoFornecedor) {
        ui::GridColumn& fornec = g.Columns(22);
        fornec.FieldName = "FORNECALT";
        fornec.Title = "Fornecedor Alternativo";
        fornec.Width = 200;
        fornec.Visible = true;
        ui::GridColumn& cod = g.Columns(23);
        cod.FieldName = "CODALT";
        cod.Title = "Código No Fornecedor";
        cod.Width = 130;
        cod.Visible = true;
        MontaColunadbGrid("PRECOALT", "Preço Fornec.", false, g, 70);
    } else {
        // Asks to hide, which does nothing if the price column was never added.
        MontaColunadbGrid("PRECOALT", "Preço Fornec.", true, g, 70);
    }
    // Gives the characteristic columns the names of their types. Titles count from 0 and fields
    // from 1, so the first title goes to CARACTERISTICA1.
    for (int i = 0; i < previa.titulosCaracteristicas.size(); ++i)
        for (int k = 0; k < g.ColumnCount(); ++k)
            if (g.Columns(k).FieldName.compare("CARACTERISTICA" + QString::number(i + 1), Qt::CaseInsensitive) == 0)
                g.Columns(k).Title = previa.titulosCaracteristicas[i];
    g.ApplyColumns();
    return PesquisarProdutos(d->quConsulta, c, &instrucao);
}

QString TfmPesquisaProdutos::RetornaInstrucaoSQLPesqProd() const { return ::RetornaInstrucaoSQLPesqProd(); }

// Pairs each list's kept type with the text chosen in it and turns the pairs into one criterion.
// An abort goes on to the caller; another failure is reported and gives an empty text, so the
// search goes on without characteristics.
QString TfmPesquisaProdutos::RetornaMultiplasCaracteristicas()
{
    QList<QPair<int, QString>> escolhas;
    for (int i = 0; i < int(d->tiposCaract.size()); ++i)
        if (auto* l = findChild<QComboBox*>("DblcCaract" + QString::number(i + 1)); l && l->isVisible())
            escolhas << qMakePair(d->tiposCaract[i], l->currentText());
    try {
        return ::RetornaMultiplasCaracteristicas(escolhas);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaProdutos.RetornaMultiplasCaracteristicas", &e);
        return {};
    }
}

// Starts from nothing each time: the widgets carrying the tag are hidden and both vectors emptied.
// Outside PRGRADE "M" that is where it ends. Otherwise one list is filled per characteristic type,
// up to the six that the form has room for.
void TfmPesquisaProdutos::CkCarregaMultiplasCaracteristicas()
{
    TraceScope t("[TfmPesquisaProdutos.CkCarregaMultiplasCaracteristicas]");
    for (QWidget* w : findChildren<QWidget*>())
        if (w->property("tag").toInt() == 29)
            w->setVisible(false);
    d->tiposCaract.clear();
    d->quCaract.clear();
    if (pesqprod::Param("PRGRADE") != "M")
        return;
    try {
        const auto tipos = TiposCaracteristicaPesquisa();
        for (int i = 0; i < std::min<int>(6, tipos.size()); ++i) {
            auto q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1,
                                                 "QuCaract" + QString::number(i + 1));
            pesqprod::LigarTraceAbertura(*q);
            q->SetSQLText("select CARCODIGO, CARDESCRICAO from AUGC11CAR where TPCODIGO = :TP order by CARORDEM, "
                          "CARDESCRICAO");
            q->ParamByName("TP").SetValue(tipos[i].first);
            q->Open();
            auto* lista = findChild<QComboBox*>("DblcCaract" + QString::number(i + 1));
            lista->clear();
            // A blank first item lets the user leave this characteristic open. The others carry
            // their CARCODIGO as data.
            lista->addItem(QString());
            for (; !q->Eof(); q->Next())
                lista->addItem(q->FieldByName("CARDESCRICAO").AsString(), q->FieldByName("CARCODIGO").AsInteger());
            lista->setVisible(true);
            // Registered only after the list is complete, and both vectors together. If the third
            // type fails, the first two remain paired with their lists.
            d->tiposCaract.push_back(tipos[i].first);
            d->quCaract.push_back(std::move(q));
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaProdutos.CkCarregaMultiplasCaracteristicas", &e);
    }
}

// Reads the window, searches and then updates the status bar and focus. The criteria may be
// cleared only at the end, once the search has read them.
void TfmPesquisaProdutos::bbPesquisaClick()
{
    ui_->pcPesquisa->setCurrentWidget(ui_->tsResultado);
    const QString texto = Pesquisar(ui_->edCodigo->Text(), ui_->edDescricao->Text(), ui_->edGrupo->Text(),
                                    ui_->edCompl->Text(), ui_->edBarras->Text(), ui_->cbOrigem->currentText(),
                                    ui_->edFornecedor->Text(), ui_->edCor->Text(), ui_->edTamanho->Text(),
                                    ui_->cbEstoque->currentText(), RetornaMultiplasCaracteristicas());
    Rodape()[1].SetText(texto);
    if (d->quConsulta.Active() && !d->quConsulta.IsEmpty())
        Grade().setFocus();
    // With "D" the work ends here, so neither the product total nor the clearing of the criteria
    // below takes place.
    if (pesqprod::Param("UGCREATORPESQUISA") == "D")
        return;
    // Counting the whole register is costly, so it is done once: when the panel has a text, later
    // searches skip it.
    if (Rodape()[0].Text().isEmpty() && pesqprod::Param("UGCONTAREGISTROPESQ") != "S")
        Rodape()[0].SetText("Total de Registros: " + QString::number(dmGlobal->ContadorDados("CODIGO", "ACEC1101", {})));
    if (ui_->ckLimparFiltro->isChecked())
        TdmGlobal::LimpaEdit(ui_->paTopo, true);
}

// ---------------------------------------------------------------- preparation

void TfmPesquisaProdutos::MontaColunadbGrid(const QString& campo, const QString& titulo, bool ocultar,
                                            ui::DBGrid& grade, int largura)
{
    // Reuses a column that already shows the field, whatever its letter case, so repeated searches
    // do not add it again. Title, width and visibility are set anew each time.
    for (int i = 0; i < grade.ColumnCount(); ++i) {
        ui::GridColumn& c = grade.Columns(i);
        if (c.FieldName.toUpper() == campo.toUpper()) {
            c.Title = titulo;
            c.Width = largura;
            c.Visible = !ocultar;
            grade.ApplyColumns();
            return;
        }
    }
    // A column that is not there needs no hiding, and adding it just for that would lengthen the
    // grid.
    if (ocultar)
        return;
    grade.AddColumn(campo, titulo, largura).Visible = true;
}

void TfmPesquisaProdutos::ConfiguraVisualizacaoPesquisa(bool restaurar)
{
    // The fields are emptied only if no restoring was asked for and UGRECUPERAPESQ is not "C". In
    // the other cases they take the pieces of the last search kept in the sPesqProdTrecho globals.
    if (!restaurar && pesqprod::Param("UGRECUPERAPESQ") != "C") {
        for (ui::MaskEdit* e : {ui_->edCodigo, ui_->edDescricao, ui_->edGrupo, ui_->edCompl, ui_->edAlternativo,
                                ui_->edCodigoOutros})
            e->SetText({});
        ui_->edValorVenda->SetValue(0.0);
        ui_->edDescontoPerc->SetValue(0.0);
    } else {
        ui_->edCodigo->SetText(sPesqProdTrechoCodigo);
        ui_->edDescricao->SetText(sPesqProdTrechoDescricao);
        ui_->edCompl->SetText(sPesqProdTrechoComplemento);
        ui_->edGrupo->SetText(sPesqProdTrechoGrupo);
        ui_->edFornecedor->SetText(sPesqProdTrechoFornecedor);
        ui_->edAlternativo->SetText(sPesqProdTrechoAlternativo);
        ui_->edTamanho->SetText(sPesqProdTrechoTamanho);
        ui_->edCor->SetText(sPesqProdTrechoCor);
    }
    ui::DBGrid& g = Grade();
    if (g.ColumnCount() > 13) {
        const bool complemento = dmGlobal->ParamEmpresa("ImprimirComplProdNF").trimmed() == "S";
        g.Columns(2).Visible = complemento;
        g.Columns(13).Visible = !complemento;
    }
    // Exchanges two fields of the default layout: index 2, normally the complement, shows the
    // location, and index 9, normally the location, shows the complement. The exchange goes by
    // position and relies on the default order.
    if (pesqprod::Param("TIPO_IMP") == "O" && g.ColumnCount() > 9) {
        ui::GridColumn& c3 = g.Columns(2);
        c3.Title = "Localização";
        c3.Width = 175;
        c3.Visible = true;
        c3.FieldName = "LOCALIZACAODESCRICAO";
        ui::GridColumn& c10 = g.Columns(9);
        c10.Title = "Complemento Desc";
        c10.FieldName = "COMPLEMENTO_DESC";
    }
    g.ApplyColumns();
}

// Prepares the window at each showing, and the order matters: the grid layout first, then the
// remembered criteria, then the optional clearing, and after it the values that must survive or
// that the caller imposes.
void TfmPesquisaProdutos::FormShow()
{
    // The stored layout is a convenience: if it cannot be applied, the window still opens with the
    // columns it has. An abort is passed on.
    try {
        SalvarConfiguracaoDBGrid(Grade(), true);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
    }
    d->gancho = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    try {
        // An origin no longer in the list falls back to the first entry, because findText gives -1
        // and the maximum with 0 is 0. For the free column below, -1 stays and means no selection.
        if (!sPesqProdTrechoOrigem.isEmpty() && pesqprod::Param("DRAVECONTROL") != "S" && pesqprod::Param("DRAVECONTROL") != "P")
            ui_->cbOrigem->setCurrentIndex(std::max(0, ui_->cbOrigem->findText(sPesqProdTrechoOrigem)));
        if (!sPesqProdTrechoDinamico.isEmpty())
            ui_->cbCampos->setCurrentIndex(ui_->cbCampos->findText(sPesqProdTrechoDinamico));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // Settings that raise an error are deleted, so they cannot fail again at the next showing.
        QFile::remove(sCaminhoSistema + "fmPesquisaProdutos.ini");
    }
    ui_->stInformacao->setVisible(pesqprod::Param("PRPESQGIRO") == "S");
    // The location settings and code ranges are put aside, because the clearing below covers the
    // whole window. They are written back afterwards whether or not it ran.
    const QString cfg = ui_->edCfgLocal->Text();
    QStringList guardados;
    for (const QString& nome : pesqprod::CamposLocalFaixa())
        guardados << findChild<ui::MaskEdit*>(nome)->Text();
    if (pesqprod::Param("UGRECUPERAPESQ") == "N")
        TdmGlobal::LimpaEdit(this, true);
    ui_->edCfgLocal->SetText(cfg);
    // In this mode the location of the current branch replaces whatever was kept, so it has to
    // come after the restoring.
    if (pesqprod::Param("PRPESQUISALUCRO") == "L")
        ui_->edCfgLocal->SetText(dmGlobal->CarregaDado("CODIGO", "ACEC1401",
                                                       "where LEFILIAL = " + StrToSQL(dmGlobal->FilialAtual())));
    // Restoring relies on CamposLocalFaixa giving the names in the same order as when the texts
    // were saved.
    int i = 0;
    for (const QString& nome : pesqprod::CamposLocalFaixa())
        findChild<ui::MaskEdit*>(nome)->SetText(guardados.value(i++));
    // The caller is recognised by the name of its dataset: a search opened from a service order's
    // services lists only services, and one opened from its parts leaves them out.
    if (insercao.dados) {
        if (insercao.dados->Name.compare("quOSAndamento", Qt::CaseInsensitive) == 0)
            ui_->cbOrigem->setCurrentText("7 - SERVIÇO");
        else if (insercao.dados->Name.compare("quOSPecas", Qt::CaseInsensitive) == 0)
            ui_->cbOrigem->setCurrentText("EXCETO SERVIÇOS");
    }
    if (pesqprod::Param("PRBARRASVAZIO") == "A")
        ui_->edBarras->SetText(sPesqProdTrechoBarras);
    // the label coloured blue by the screen customisation marks the field that takes the focus
    const std::pair<QLabel*, QWidget*> foco[] = {
        {ui_->laCodigo, ui_->edCodigo},     {ui_->laTamanho, ui_->edTamanho},     {ui_->laCompl, ui_->edCompl},
        {ui_->laGrupo, ui_->edGrupo},       {ui_->laFornecedor, ui_->edFornecedor}, {ui_->laOrigem, ui_->cbOrigem},
        {nullptr, ui_->edAlternativo},      {ui_->laBarras, ui_->edBarras}};
    // The first blue label in this order wins and the rest are not looked at. The free value has
    // no label of its own, so the colour of the column list stands in for it.
    for (const auto& [rotulo, campo] : foco) {
        const QWidget* cor = rotulo ? static_cast<QWidget*>(rotulo) : ui_->cbCampos;
        if (cor->palette().color(QPalette::WindowText) == QColor(Qt::blue)) {
            campo->setFocus();
            break;
        }
    }
    // The same limit that the click on the label sets, applied to the caption with which the
    // window opens.
    ui_->edCodigo->setMaxLength(ui_->laCodigo->text() == "Código No Fornecedor" ? 30 : 11);
    raise();
    // activation
    if (pesqprod::Param("DRAVECONTROL") != "S" && pesqprod::Param("DRAVECONTROL") != "P")
        ui_->edDescricao->setFocus();
    // In the default layout indexes 3 to 8 are the sale price, balance, available, reserved, in
    // transit and cost columns. With a quoted item to justify they are hidden, and the details
    // count as unseen until the side views are opened.
    if (pesqprod::JustificaItemCotado() && ui_->bbInserir->isVisible()) {
        insercao.detalhesVistos = false;
        for (int c = 3; c <= 8 && c < Grade().ColumnCount(); ++c)
            Grade().Columns(c).Visible = false;
        Grade().ApplyColumns();
    }
    if (pesqprod::Param("PVLOCALIZACAO") == "P")
        ui_->laLocal->setText("Posicionamento");
    if (pesqprod::Param("PRPESQUISADESCALT") == "S")
        MontaColunadbGrid("prDescricaoAlternativa", "1º Descrição Alternativa", false, Grade(), 250);
    // The branch is used twice: as a search criterion and, if the option for it is ticked, for the
    // reservations of each row.
    if (pesqprod::Param("UGFILTRAFILIAL") == "P" || pesqprod::Param("UGFILTRAFILIAL") == "T")
        ui_->edFilial->SetText(dmGlobal->FilialAtual());
    ui_->pcPesquisa->setCurrentWidget(ui_->tsResultado);
    ui_->gbConfiguracaoProduto->setVisible(pesqprod::Param("PRAPLICACAO") == "C");
}

void TfmPesquisaProdutos::FormClose(ui::CloseAction& action)
{
    (void)action;
    // Read by the next FormShow, which finds the column again by this caption.
    sPesqProdTrechoDinamico = ui_->cbCampos->currentText();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    SalvarConfiguracaoDBGrid(Grade(), false);
    // Ends the hook mode with the window; the next showing makes a new one.
    d->gancho.reset();
}

// ---------------------------------------------------------------- keys

bool TfmPesquisaProdutos::FormKeyDown(QKeyEvent* event)
{
    return pesqprod::TeclaPesquisa(*this, event);
}

// ---------------------------------------------------------------- the calculated fields

void TfmPesquisaProdutos::quConsultaCalcFields(db::DataSet& ds)
{
    if (!d->calcular)
        return;
    const QString codigo = ds.FieldByName("CODIGOPROD").AsString();
    Log("[TfmPesquisaProdutos.quConsultaCalcFields]", "PRCODIGO=" + codigo);
    const QString cfg = ui_->edCfgLocal->Text().trimmed();
    // The setting may hold several locations. locaisCfg decides whether there are any, listaCfg is
    // ready for an "in" clause, and localCfg is the first one, used wherever only a single
    // location is handled.
    const QStringList locaisCfg = CodigosDaLista(cfg);
    const QString listaCfg = ListaCodigosSQL(cfg);
    const QString localCfg = locaisCfg.value(0);
    const bool porLocal = !locaisCfg.isEmpty() && ui_->ckReservaPorLocal->isChecked();
    const bool multiplos = ui_->ckMultiplos->isChecked();
    const QString colecao = "COL" + ds.FieldByName("COD_EMB_COLECAO").AsString();
    TdmFiscal* f = dmFiscal();
    auto set = [&](const char* campo, double v) { ds.FieldByName(campo).SetAsFloat(v); };

    // 1. in transit
    double previsao = ds.FieldByName("TOTQTDEPREV").AsFloat();
    // Replaces the stored forecast with the open purchase items of the first location: 10 ordered
    // and 4 received count as 6. Items marked as settled are left out.
    if (porLocal)
        previsao = d->Numero("select sum(QUANTIDADE - coalesce(QUANTIDADE_RECEBIDA, 0)) from ACOC80IT where CODIGO = ? "
                             "and LECODIGO = ? and (OCITBAIXADO = 'O' or OCITBAIXADO is null) and "
                             "coalesce(OCITBAIXA, 'N') <> 'S'",
                             {codigo, localCfg});
    set("Previsao", std::isfinite(previsao) && previsao > 0 ? previsao : 0);
    // 2. reserved
    double reservado = ds.FieldByName("QTDE_PRODUCAO").AsFloat();
    const QString filial = ui_->edFilial->Text().trimmed();
    if (f && porLocal && multiplos)
        reservado = f->ReservadoLocalEstoqueMultiplo(codigo, false, colecao, listaCfg);
    else if (f && porLocal)
        reservado = f->ReservadoLocalEstoque(codigo, false, colecao, localCfg);
    else if (f && !filial.isEmpty() && ui_->ckReservaPorFilial->isChecked())
        reservado = f->ReservadoFilial(codigo, false, colecao, filial);
    set("Reservado", reservado);
    // 3. in production
    if (pesqprod::Param("GPPESQPRODCALCULO") == "S")
        set("Producao", d->Numero("select sum(OPITQUANTIDADE - coalesce(OPITQUANTIDADEPRODUZIDATOTAL, 0)) from AGPC10OPIT "
                                  "where PRCODIGO = ?",
                                  {codigo}));
    // 4. balance and available
    double real = 0, disponivel = 0;
    // The fallback keeps the brackets from being empty, which SQL does not accept. The list goes
    // into the text and not into a parameter, because one parameter holds one value only.
    const QString somaLocais = "select sum(coalesce(POENTRADA, 0) - coalesce(POSAIDA, 0)) from ACEC11PO where PRCODIGO = ? "
                               "and LECODIGO in (" + (listaCfg.isEmpty() ? QString("''") : listaCfg) + ")";
    const QString origem = ds.FieldByName("COM_FAB_S_FS").AsString().trimmed();
    // Balance from the movements of the configured locations, with the reservations always read
    // for the location here, whatever the options say; Reservado is therefore written again. With
    // 100 in, 30 out and 20 reserved, the balance is 70 and 50 are available.
    if (pesqprod::Param("PRPESQUISALUCRO") == "L" && pesqprod::Param("PRSALVARPOSICAO") == "S") {
        reservado = f ? f->ReservadoLocalEstoque(codigo, false, colecao, localCfg) : reservado;
        set("Reservado", reservado);
        disponivel = d->Numero(somaLocais, {codigo});
        real = disponivel;
        disponivel -= reservado;
    } else if (!locaisCfg.isEmpty()) {
        // For chosen locations the balance comes either from the stored movements or from the
        // fiscal module. Only in this case does ckCalcularReservas decide whether the reservations
        // are taken off.
        if (pesqprod::Param("PRSALVARPOSICAO") == "S") {
            disponivel = multiplos ? d->Numero(somaLocais, {codigo})
                                   : d->Numero("select sum(coalesce(POENTRADA, 0) - coalesce(POSAIDA, 0)) from ACEC11PO "
                                               "where PRCODIGO = ? and LECODIGO = ?",
                                               {codigo, localCfg});
        } else if (f) {
            double saldo = 0, entrada = 0, saida = 0;
            disponivel = multiplos ? f->QuantidadeLocalProdutoMultiplos(listaCfg, codigo)
                                   : f->QuantidadeLocalProduto(localCfg, codigo, saldo, entrada, saida);
        }
        real = disponivel;
        if (ui_->ckCalcularReservas->isChecked())
            disponivel -= reservado;
    } else if (pesqprod::Param("GPPESQPRODCALCULO") == "M" && (origem == "2" || origem == "3")) {
        // the units the components allow
        const double unidades = d->Numero(
            "select min((coalesce(C.ESTOQUE, 0) - coalesce(C.QTDE_PRODUCAO, 0)) / CM.CMQUANTIDADE) from AGPC03CM CM "
            "join ACEC1101 C on (C.CODIGO = CM.CMCODIGO) where CM.PRCODIGO = ? and CM.CMQUANTIDADE > 0",
            {codigo});
        real = unidades > 0 ? TruncaInteiro(unidades) : 0;
        disponivel = real - reservado;
    } else {
        // The plain case: the stock on the product's own record, or the position worked out for
        // today when integration is on.
        real = ds.FieldByName("ESTOQUE").AsFloat();
        if (pesqprod::Param("UGUTILIZAINTEGRA") == "S" && f)
            real = f->PosicaoEstoquePassado(codigo, QDate::currentDate(), false, {}, false, false, false, {});
        disponivel = real - reservado;
    }
    // 5. stock by branch
    if (pesqprod::Param("PRESTOQUEPORFILIAL") == "S") {
        // Replaces the available quantity of whichever case ran above, but leaves the balance. It
        // never goes below zero: 5 in stock with 8 reserved shows 0 here, where the cases above
        // would show -3.
        disponivel = (pesqprod::Especifico() == 10 ? ds.FieldByName("ESTOQUE_FILIAL").AsFloat()
                                                   : ds.FieldByName("ESTOQUE").AsFloat()) - reservado;
        if (disponivel < 0)
            disponivel = 0;
    }
    set("EstoqueReal", real);
    set("Disponivel", disponivel);
    // 6. the first alternative description
    if (pesqprod::Param("PRPESQUISADESCALT") == "S") {
        // A description that cannot be read leaves this field blank for the row and does not stop
        // the whole result. The text is cut to the size declared for the field.
        try {
            ds.FieldByName("prDescricaoAlternativa")
                .SetAsString(dmGlobal->CarregaDado("first 1 DADESCRICAO", "ACEC11DA", "where PRCODIGO = " + StrToSQL(codigo))
                                 .left(200));
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception&) {
        }
    }
    // 7. shipped
    if (pesqprod::Param("OCOPCAO") == "Q")
        set("Embarcado", d->Numero("select sum(OCITEMBARCADO) from ACOC80IT where CODIGO = ? and "
                                   "coalesce(QUANTIDADE_RECEBIDA, 0) = 0",
                                   {codigo}));
    // 8. the price of the open sales order's customer, or the promotion's while it lasts
    const TServicosProdutos& v = ServicosProdutos();
    // Needs the pricing service and an open sales order with a customer; otherwise the field is
    // not set. The customer's price comes first and the promotion replaces it only with a value
    // above zero: 42.00 against 39.90 gives 39.90, and against 0 stays 42.00.
    if (pesqprod::Param("PVDESCONTOPRCL") == "I" && v.RetornarPrecoFaixaClienteDesconto)
        if (db::DataSet* venda = PedidoVendaCabecalho(); venda && venda->Active() && !venda->IsEmpty()) {
            double preco = v.RetornarPrecoFaixaClienteDesconto(venda->FieldByName("CODIGO_CLIENTE").AsString(), codigo);
            const db::Field* promocional = ds.FindField("PRPRECOPROMOCIONAL");
            const db::Field* fim = ds.FindField("PRDATAPROMOCAO");
            const db::Field* inicio = ds.FindField("PRINICIOPROMOCAO");
            const db::Field* quantidade = ds.FindField("PRQUANTIDADEPROMOCAO");
            // These fields are looked up without demanding them, since a statement may lack them.
            // Only the quantity is optional and then counts as 0.
            if (promocional && fim && inicio &&
                v.ProdutoEmPromocao(promocional->AsFloat(), fim->AsDateTime(), inicio->AsDateTime())) {
                const double valor = v.RetornaValorProdutoEmPromocao(codigo, quantidade ? quantidade->AsFloat() : 0,
                                                                     promocional->AsFloat(), inicio->AsDateTime());
                if (valor > 0)
                    preco = valor;
            }
            set("PrecoPedidoVenda", preco);
        }
    d->quAux.Close();
}

// ---------------------------------------------------------------- row colours

void TfmPesquisaProdutos::dbgdPesquisaProdutosDrawColumnCell(ui::CellStyle& estilo)
{
    const db::Query& q = d->quConsulta;
    if (!q.Active() || q.IsEmpty())
        return;
    for (const RegraCor& r : RegrasCor())
        if (r.aplica(q))
            r.pinta(q, estilo);
}

// ---------------------------------------------------------------- popup items

bool TfmPesquisaProdutos::ColecaoVisivel() const
{
    // Tells whether the row is a collection: "COL" in any letter case followed by at least one
    // more character. AbrirColeo1Click takes the collection number from the same place.
    if (!d->quConsulta.Active() || d->quConsulta.IsEmpty())
        return false;
    const QString codigo = d->quConsulta.FieldByName("CODIGOPROD").AsString().trimmed().toUpper();
    return codigo.size() >= 4 && codigo.startsWith("COL");
}

// Loads the full result and marks each row, which can take long on a broad search and fires the
// scroll handlers at each step. Both error paths also close the progress window, because the
// normal Finish is then skipped.
void TfmPesquisaProdutos::miSelecionarTodosClick()
{
    db::Query& q = d->quConsulta;
    ui::BusyCursor ampulheta;
    try {
        q.First();
        // Without this the count would cover only the rows fetched so far, and the progress total
        // would be too small.
        q.FetchAll();
        const int total = q.RecordCount();
        ui::ProgressWindow& p = ui::progress();
        p.Start(total, QString::number(total) + " registros encontrados");
        int n = 0;
        for (q.First(); !q.Eof(); q.Next()) {
            p.Step("Selecionando " + Ordinal(++n, total));
            Grade().SelectRow(q.GetBookmark(), true);
        }
        p.Finish();
    } catch (const db::EAbort&) {
        ui::progress().Finish();
        throw;
    } catch (const std::exception& e) {
        ui::progress().Finish();
        TratarExcecaoBanco("TfmPesquisaProdutos.miSelecionarTodosClick", &e);
        MostraAviso("Falha ao selecionar todos os produtos da grade. \n" + QString::fromUtf8(e.what()));
    }
}

namespace {

// A view of the result grid: the search's columns over another FROM and WHERE.
void AbrirVisao(db::Query& q, const QString& deOnde, const QString& rotina, const QString& falha)
{
    // The caller's FROM must name the product table PROD and supply the aliases used by the shared
    // column list; juncoesVisao does that. The view takes the place of the search result in the
    // same query, so values from the current row must be read before calling. If it fails, the
    // former result is already closed.
    QString sql = ResolveColunasFornecedor(RetornaInstrucaoSQLPesqProd(), false) + ColunasVariaveisConstantes() + deOnde;
    try {
        q.Close();
        q.SetSQLText(sql);
        const QString criador = pesqprod::Param("UGCREATORPESQUISA");
        if (criador == "S" || criador == "D")
            dmGlobal->AdicionaFieldDraveCreatorAlias(q, "ACEC1101", "Prod");
        // With the diagnostic flag on, the statement is shown to the user before it runs.
        if (bDetectarErroSQL)
            MostraAvisoExtenso("SQL da Consulta", q.SQLText(), false, "Confirmação");
        Log("[" + rotina + "]", q.SQLText());
        q.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, &e, GetSQLtextComParametros(q, true));
        MostraAviso(falha + "\n" + QString::fromUtf8(e.what()));
    }
}

// Outer joins keep a product that has no group, location, brand or supplier. The fiscal
// classification code is cast to a number and back to text to drop leading zeros, so "007" is
// compared as "7".
const char* const juncoesVisao =
    " left outer join ACEC1201 GRU on (PROD.GRUPO = GRU.CODIGO)"
    " left outer join ACEC1201 SG on (PROD.GRCODIGOSUBGRUPO = SG.CODIGO)"
    " left outer join ACEC1401 LOC on (PROD.LOCALIZACAO = LOC.CODIGO)"
    " left outer join ACEC1301 MAR on (PROD.COD_EMB_COLECAO = MAR.CODIGO)"
    " left outer join AUGC0501 FORNEC on (PROD.COD_FORNECEDOR = FORNEC.FCOD)"
    " left outer join AFVC1201 CF on (PROD.CLASSIFICACAO_FISCAL = cast(cast(CF.CODIGO as integer) as varchar(20)))";

} // namespace

void TfmPesquisaProdutos::miMostraCompClick()
{
    db::Query& q = d->quConsulta;
    if (!q.Active() || q.IsEmpty())
        return;
    // The selected product is the parent in AGPC03CM, and the view lists the products that enter
    // into it. The code is copied because AbrirVisao closes the query.
    const QString codigo = q.FieldByName("CODIGOPROD").AsString();
    AbrirVisao(q, QString(" from AGPC03CM COMP join ACEC1101 PROD on (PROD.CODIGO = COMP.CMCODIGO)") + juncoesVisao +
                      " where COMP.PRCODIGO = " + StrToSQL(codigo),
               "TfmPesquisaProdutos.miMostraCompClick", "Não foi possível localizar produtos da composição.");
}

void TfmPesquisaProdutos::AbrirColeo1Click()
{
    db::Query& q = d->quConsulta;
    if (!q.Active() || q.IsEmpty())
        return;
    // Skips the "COL" prefix and takes the next three characters: "COL012" gives "012".
    const QString colecao = q.FieldByName("CODIGOPROD").AsString().mid(3, 3);
    AbrirVisao(q, QString(" from ACEC1101 PROD") + juncoesVisao + " where PROD.COD_EMB_COLECAO = " + StrToSQL(colecao),
               "TfmPesquisaProdutos.AbrirColeo1Click", "Não foi possível localizar produtos da coleção.");
}

void TfmPesquisaProdutos::MostrarProdutoAlternativo()
{
    db::Query& q = d->quConsulta;
    if (!q.Active() || q.IsEmpty())
        return;
    const QString codigo = q.FieldByName("CODIGOPROD").AsString();
    const QString alternativo = q.FieldByName("PRCODIGOALTERNATIVO").AsString();
    // Products sharing the alternative code are listed, and the second condition keeps the
    // selected product itself in the view.
    AbrirVisao(q, QString(" from ACEC1101 PROD") + juncoesVisao + " where (PROD.PRCODIGOALTERNATIVO = " +
                      StrToSQL(alternativo) + " or PROD.CODIGO = " + StrToSQL(codigo) + ")",
               "TfmPesquisaProdutos.MostrarProdutoAlternativo", "Não foi possível localizar produtos alternativos.");
}

void TfmPesquisaProdutos::CalculaDesconto()
{
    db::Query& q = d->quConsulta;
    if (!q.Active() || q.IsEmpty())
        return;
    QString texto;
    if (!Seleciona1Texto("Calcula Desconto Percentual",
                         "Digite abaixo o Desconto Percentual que deseja aplicar sobre o preço de venda:", texto))
        return;
    const std::optional<double> valor = TextoParaNumero(texto.trimmed());
    if (!valor)
        MostraErro(QString("Valor %1 inválido.").arg(texto));
    // Only shows the result and stores nothing: 15 % on 200.00 gives 200 - 15 * 200 / 100 =
    // 170.00.
    const double venda = q.FieldByName("PCO_VENDA").AsFloat();
    MostraAviso("Preço Promocional : " + db::FormatFloat("###,###,###,###,##0.00", venda - *valor * venda / 100));
}

void TfmPesquisaProdutos::AtivarProduto()
{
    db::Query& q = d->quConsulta;
    if (!q.Active() || q.IsEmpty())
        return;
    if (!UsuarioMestre()) {
        MostraAviso("Operação permitida apenas usuário Mestre.");
        return;
    }
    const QString codigo = q.FieldByName("CODIGOPROD").AsString();
    const QString ativo = q.FieldByName("PRATIVO").AsString().trimmed();
    // Switches between two states: "N" becomes "S" and any other value becomes "N", including the
    // "D" that the row colours treat separately.
    dmGlobal->UpdateCampo("ACEC1101", "PRATIVO", StrToSQL(ativo == "N" ? "S" : "N"), "where CODIGO = " + StrToSQL(codigo));
    // Makes the change permanent but keeps the transaction's context, so the open result, which
    // uses the same transaction, stays open.
    if (dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmPesquisaProdutos::QuantidadeConsignada()
{
    db::Query& q = d->quConsulta;
    if (!q.Active() || q.IsEmpty() || !dmFiscal())
        return;
    double enviado = 0, acertado = 0, devolvido = 0;
    // One call gives the balance and, through its arguments, the three movements behind it. The
    // balance shown is the one returned, not one added up here.
    const double saldo = dmFiscal()->RetornaProdutoConsignacaoSaldo(q.FieldByName("CODIGOPROD").AsString(), enviado,
                                                                    acertado, devolvido);
    auto f = [](double v) { return db::FormatFloat("0", v); };
    MostraAviso("Movimentos de consignações do produto:\nVendas Consignadas (+): " + f(enviado) +
                "\nDevoluções de Consignação(-): " + f(devolvido) + "\nAcertos de Consignação  (-): " + f(acertado) +
                "\nSaldo em Consignação:    =  " + f(saldo));
}

void TfmPesquisaProdutos::Imprimir(bool visualizar)
{
    // The permission check comes before the report is created. The report works on the window's
    // own query, so it covers the present result, including a view opened from the popup.
    BloquearPermissaoUsuarioComum();
    TqrPesquisaProdutosImpressao relatorio(&d->quConsulta);
    if (visualizar)
        relatorio.Preview();
    else
        relatorio.Print(ui::PrintOptions{});
}

void TfmPesquisaProdutos::ExportarTexto(const QString& arquivo)
{
    BloquearPermissaoUsuarioComum();
    // Keeps the grid from following the export row by row. The small guard object switches it on
    // again on each way out, also when writing the file throws.
    d->quConsulta.DisableControls();
    struct Reativa {
        db::Query& q;
        ~Reativa() { q.EnableControls(); }
    } reativa{d->quConsulta};
    dmGlobal->GeraTexto(d->quConsulta, arquivo + ".txt", 2, 2, true, false);
}

void TfmPesquisaProdutos::ExportarExcel(const QString& arquivo)
{
    BloquearPermissaoUsuarioComum();
    // The calculated columns must be filled for the sheet even if someone switched the
    // calculations off before. They stay on afterwards.
    d->calcular = true;
    db::Query& q = d->quConsulta;
    // Walking through the rows for the export must not count as the user leaving a quoted item.
    // The handler is copied, removed and put back by the guard's destructor, even after an error.
    auto antes = q.BeforeScroll;
    q.BeforeScroll = nullptr;
    struct Volta {
        db::Query& q;
        db::DataSet::Event e;
        ~Volta() { q.BeforeScroll = e; }
    } volta{q, antes};
    GridToExcelFile(&Grade(), arquivo);
}

// ---------------------------------------------------------------- the side views' header and simulator

void TfmPesquisaProdutos::PesquisaProdutoHistorico(const QString& codigo)
{
    TraceScope t("[TfmPesquisaProdutos.PesquisaProdutoHistorico]");
    t("CodigoProduto" + codigo);
    // Marks the details as seen before the check for a result. AfterScroll clears the mark when
    // the user moves to another row of the result.
    insercao.detalhesVistos = true;
    db::Query& q = d->quConsulta;
    if (!q.Active() || q.IsEmpty())
        return;
    // The simulator and header use the result's current row, while the purchase views use the code
    // given; the tab change passes that row's own code.
    PesquisaOutrosSimulador(q.FieldByName("PCO_VENDA").AsFloat(), CustoBaseSimulador());
    ui_->laDescricaoOutros->setText(q.FieldByName("DESCRICAO").AsString());
    ui_->laLocalValor->setText(pesqprod::Param("PVLOCALIZACAO") == "P" ? q.FieldByName("PRPOSICIONAMENTO").AsString()
                                                             : q.FieldByName("LOCALIZACAODESCRICAO").AsString());
    ui_->laUnidadeValor->setText(q.FieldByName("UNIDADE_MEDIDA").AsString());
    // DisplayText brings the formats set when the query opened, so the figures look the same as in
    // the grid.
    ui_->laDisponivelValor->setText(q.FieldByName("Disponivel").DisplayText());
    ui_->laPrecoVendaValor->setText(q.FieldByName("PCO_VENDA").DisplayText());
    ui_->pcOutros->setCurrentWidget(ui_->tsOutCompra);
    PesquisaOutrosCompras(codigo);
    LegendaOrdensCompra(codigo);
    ui_->edValorVenda->SetValue(q.FieldByName("PCO_VENDA").AsFloat());
    ui_->edDescontoPerc->SetValue(q.FieldByName("DESCONTO").AsFloat());
}

// Rebuilds the table from the discounts in MARGENS. With a price of 100, a cost of 60 and a
// discount of 10, the unit price is 90 and Total is 90 * 100 / 60 - 100 = 50, the margin over cost
// in per cent. The guard brings the display back even if a step fails.
void TfmPesquisaProdutos::PesquisaOutrosSimulador(double precoVenda, double precoCusto)
{
    db::MemTable& s = d->cdsSimula;
    s.DisableControls();
    struct Reativa {
        db::MemTable& s;
        ~Reativa() { s.EnableControls(); }
    } reativa{s};
    try {
        s.EmptyTable();
        // A query shared through dmGlobal, so it is closed before use and again after the loop.
        // The order by INDICE is needed by UltimaLinhaSimulador, which takes the last line.
        db::Query& l = dmGlobal->quLaco;
        l.Close();
        l.SetSQLText("select INDICE, UNITARIO, MAGEM, TOTAL from MARGENS where CDV = 'D' or CDV is null order by INDICE");
        l.Open();
        for (; !l.Eof(); l.Next()) {
            s.Append();
            const double indice = l.FieldByName("INDICE").AsFloat();
            s.FieldByName("Indice").SetAsFloat(indice);
            s.FieldByName("Margem").SetAsInteger(l.FieldByName("MAGEM").AsInteger());
            const double unitario = (1 - indice / 100) * precoVenda;
            s.FieldByName("Unitario").SetAsFloat(unitario);
            // Without a cost there is no margin to work out and no division by zero; Total then
            // stays empty on that line.
            if (precoCusto > 0)
                s.FieldByName("Total").SetAsFloat(unitario * 100 / precoCusto - 100);
            s.FieldByName("Qtde").SetAsFloat(l.FieldByName("TOTAL").AsFloat());
            s.Post();
        }
        l.Close();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MostraAviso("Não foi possível simular descontos, verifique se o produto possui preços de venda e custo válidos.");
    }
}

db::MemTable& TfmPesquisaProdutos::Simulador() { return d->cdsSimula; }

namespace pesqprod {

bool Calculos(TfmPesquisaProdutos& f, bool ligados)
{
    // Returns the former state, so a caller can switch the calculations off for a long walk and
    // then restore what it found. Rows already calculated are not redone here.
    const bool antes = f.d->calcular;
    f.d->calcular = ligados;
    return antes;
}

bool UltimaLinhaSimulador(TfmPesquisaProdutos& f, double& preco, double& desconto)
{
    // With the lines in ascending order of discount, the last one holds the largest. The call
    // moves the simulator to that line. When there is none it returns false and leaves both
    // arguments untouched.
    db::MemTable& s = f.Simulador();
    if (!s.Active() || s.IsEmpty())
        return false;
    s.Last();
    preco = s.FieldByName("Unitario").AsFloat();
    desconto = s.FieldByName("Indice").AsFloat();
    return true;
}

} // namespace pesqprod
