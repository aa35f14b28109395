/*
 * Builds a search over the CADCOM contacts, shows it in a modal window and hands the chosen row
 * back to the caller. SQLPesquisaContato turns a filter into a statement and its named values, and
 * bbOKClick runs it twice, once for the rows and once for their count. OK therefore searches and
 * leaves the window open, while a double click on the grid goes to Confirma, which ends the dialog
 * with mrOk. SelecionaContato then reads the query's current row before the window is destroyed.
 */
#include "auxwindows/uPesqCont.h"
#include "ui_uPesqCont.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uClienteContImp.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

TfmPesquisaContato* fmPesquisaContato = nullptr;

// Holds the search hook mode for as long as the object lives: FormShow creates it and FormClose
// resets it. It must stay outside the unnamed namespace, because the class in the header declares
// this same global type for its gancho_ member.
struct ModoGancho {
    ui::HookModeScope escopo{ui::HookMode::Search};
};

namespace {

// The bool exists to make the lambda run during static initialisation, so the window and its
// callable entry are registered without any explicit call.
const bool registradaPesquisaContato = [] {
    RegistrarJanelaModulo("TfmPesquisaContato", fmPesquisaContato);
    // The entry answers through its own argument list as well as its result. Missing arguments
    // read as 0 and empty text, and the values are written back when the list holds at least two
    // items; after a refusal they are the ones that came in.
    AcrescentarEntradaOut({"SelecionaContato", {"numero:inteiro", "parceiro:texto"}, [](QVariantList& a) -> QVariant {
                               int numero = a.value(0).toInt();
                               QString parceiro = a.value(1).toString();
                               const bool ok = SelecionaContato(numero, parceiro);
                               if (a.size() > 1) {
                                   a[0] = numero;
                                   a[1] = parceiro;
                               }
                               return ok;
                           }});
    return true;
}();

// The captions fill the combo and are matched again when the statement is built, so a caption
// changed here changes in both places. The column goes into the SQL as plain text and must come
// from this table.
const std::pair<const char*, const char*> kOrdemContato[] = {
    {"Cliente", "c.COD_CLI"}, {"Vendedor", "c.VENDEDOT"}, {"Tipo Contato", "c.TIPO_CONTATO"},
    {"Data Solicitação", "c.DATA_SOLICITADA"}, {"Data Contato", "c.DATA_VISITA"}};
// QString::arg replaces the %1 and leaves the other percent signs as LIKE wildcards: for ANA the
// three patterns give "ANA%", "%ANA%" and "%ANA".
const std::pair<const char*, const char*> kOndeContato[] = {
    {"Começando com", "%1%"}, {"Contendo", "%%1%"}, {"Terminando com", "%%1"}};

// Yields the bare search, the search with all its conditions and the count. The sample dates must
// be valid ones, since DataContato converts them even when no values are asked for.
const RegistroInstrucoes instrucoesPesquisaContato{"TfmPesquisaContato", [] {
    FiltroContato f{"A", "B", "C", "Contendo", "Data Contato", "01/01/24", "31/12/24", "01/01/24", "31/12/24"};
    return QStringList{SQLPesquisaContato({}, false, nullptr), SQLPesquisaContato(f, false, nullptr),
                       SQLPesquisaContato(f, true, nullptr)};
}};

QDate DataContato(const QString& texto)
{
    const QString t = texto.trimmed();
    QDate d = QDate::fromString(t, "dd/MM/yyyy");
    if (!d.isValid()) {
        d = QDate::fromString(t, "dd/MM/yy");
        // Qt reads a two-digit year as 19xx, so the years before 1950 move up a century: 24
        // becomes 1924 and then 2024, 49 becomes 2049, while 50 stays 1950.
        if (d.isValid() && d.year() < 1950)
            d = d.addYears(100);
    }
    if (!d.isValid())
        MostraAviso("Data informada inválida.", true);
    return d;
}

// A masked date left unfilled still carries its slashes; without them it counts as empty, and its
// condition is dropped instead of being refused as a bad date.
bool Vazio(const QString& s) { return QString(s).remove('/').trimmed().isEmpty(); }

} // namespace

QString SQLPesquisaContato(const FiltroContato& f, bool contar, std::vector<std::pair<QString, QVariant>>* valores)
{
    QString sql = contar ? QString("select count(*) ")
                         : QString("select c.*, cli.NOME, cli.TELEFONE1, cli.FAX, ven.FNOME ");
    // The condition on SEQUENCIA supplies the "where", so each filter can simply append its own
    // "and". The left joins keep contacts whose customer or seller is not found.
    sql += "from CADCOM c\nleft join AUGC0301 cli on cli.CODIGO_CLIENTE = c.COD_CLI\n"
           "left join AUGC0501 ven on ven.FCOD = c.VENDEDOT\nwhere c.SEQUENCIA is not null";
    std::vector<std::pair<QString, QVariant>> v;
    QString padrao = "%%1%";
    for (const auto& [onde, p] : kOndeContato)
        if (f.onde == QString::fromUtf8(onde))
            padrao = QString::fromLatin1(p);
    // Both sides are upper-cased, so case does not matter. A customer typed as " ana " under
    // "Contendo" adds upper(cli.NOME) like :PCLIENTE with the value %ANA%; a blank text adds
    // neither condition nor value.
    const auto texto = [&](const QString& coluna, const QString& nome, const QString& valor) {
        if (valor.trimmed().isEmpty())
            return;
        sql += "\n  and upper(" + coluna + ") like :" + nome;
        v.emplace_back(nome, padrao.arg(valor.trimmed().toUpper()));
    };
    texto("cli.NOME", "PCLIENTE", f.cliente);
    texto("ven.FNOME", "PVENDEDOR", f.vendedor);
    texto("c.TIPO_CONTATO", "PTIPO", f.tipo);
    const auto data = [&](const QString& condicao, const QString& nome, const QString& valor) {
        if (Vazio(valor))
            return;
        sql += "\n  and " + condicao + " :" + nome;
        v.emplace_back(nome, DataContato(valor));
    };
    data("c.DATA_SOLICITADA >=", "PSOLDE", f.solicitadaDe);
    data("c.DATA_SOLICITADA <=", "PSOLATE", f.solicitadaAte);
    data("c.DATA_VISITA >=", "PCONDE", f.contatoDe);
    data("c.DATA_VISITA <=", "PCONATE", f.contatoAte);
    // The count is a single aggregate row and takes no ordering. For the rows, SEQUENCIA settles
    // ties, so equal dates or customers keep a fixed order.
    if (!contar) {
        QString ordem = "c.COD_CLI";
        for (const auto& [texto, coluna] : kOrdemContato)
            if (f.ordem == QString::fromUtf8(texto))
                ordem = QString::fromLatin1(coluna);
        sql += "\norder by " + ordem + ", c.SEQUENCIA";
    }
    if (valores)
        *valores = std::move(v);
    return sql;
}

TfmPesquisaContato::TfmPesquisaContato(QWidget* parent)
    : ui::Form("fmPesquisaContato", parent),
      quPesquisa(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesquisa"),
      ui_(std::make_unique<Ui::TfmPesquisaContato>())
{
    ui_->setupUi(this);
    setObjectName("fmPesquisaContato");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultButton = ui_->bbOK;
    for (const auto& [texto, coluna] : kOrdemContato)
        ui_->cbOrdenar->addItem(QString::fromUtf8(texto));
    for (const auto& [onde, p] : kOndeContato)
        ui_->cbOnde->addItem(QString::fromUtf8(onde));
    // This has to follow the filling of the list, as a combo that is not editable can select only
    // a text it already holds.
    ui_->cbOnde->setCurrentText("Contendo");
    for (ui::MaskEdit* e : {ui_->edDataSolInicial, ui_->edDataSolFinal, ui_->edDataConInicial, ui_->edDataConFinal}) {
        e->SetEditMask("!99/99/99;1;_");
        e->setToolTip("Selecione a Data");
    }
    ui::DBGrid& g = *ui_->dbgdPesquisa;
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    static const Coluna colunas[] = {
        {"NOME", "Cliente", 271},           {"TELEFONE1", "Fone", -1},          {"DATA_SOLICITADA", "Data Solicitação", -1},
        {"HORA_SOLICITADA", "Hora Solicitada", -1}, {"DATA_VISITA", "Data Contato", -1}, {"HORA_VISITA", "Hora Contato", -1},
        {"FNOME", "Vendedor", 210},         {"OBSERVACAO", "Observação", 557},   {"PESSOA_CONTATO", "Pessoa Contato", 203},
        {"TIPO_CONTATO", "Tipo Contato", -1}};
    {
        ui::ColumnsUpdate lote(g);
        for (const Coluna& c : colunas)
            g.AddColumn(c.campo, QString::fromUtf8(c.titulo)).Width = c.largura;
    }
    g.ReadOnly = true;
    g.setSelectionMode(QAbstractItemView::ExtendedSelection);
    g.OnDblClick = [this] { Confirma(); };
    StatusBar()->AddPanel(200);
    StatusBar()->AddPanel(200);
    // the prints cover the whole result, whatever rows are selected
    auto* menu = new QMenu(this);
    ui::Connect(menu->addAction("&Imprimir"), &QAction::triggered, this, [this](bool) { ImprimeContatosPesquisa(quPesquisa, false); });
    ui::Connect(menu->addAction("&Visualizar"), &QAction::triggered, this, [this](bool) { ImprimeContatosPesquisa(quPesquisa, true); });
    menu->addSeparator();
    ui::Connect(menu->addAction("&Sair"), &QAction::triggered, this, [this](bool) { Close(); });
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&g, &QWidget::customContextMenuRequested, this,
                [&g, menu](const QPoint& p) { menu->popup(g.viewport()->mapToGlobal(p)); });
    BindFields({&quPesquisa});
    // Counterpart of SalvarConfiguracaoJanela in FormClose; it runs once the columns and panels
    // exist.
    dmGlobal->CarregarConfiguracaoJanela(this);
    ui::OnClick(ui_->bbOK, this, [this] { bbOKClick(); });
}

TfmPesquisaContato::~TfmPesquisaContato() = default;

// The name is the widget's without its "ed" prefix ("Cliente" finds edCliente) and must belong to
// an edit of this form, because the result is dereferenced.
QLineEdit& TfmPesquisaContato::Edit(const QString& nome) { return *findChild<QLineEdit*>("ed" + nome); }
QComboBox& TfmPesquisaContato::Onde() { return *ui_->cbOnde; }
QComboBox& TfmPesquisaContato::Ordenar() { return *ui_->cbOrdenar; }
ui::DBGrid& TfmPesquisaContato::Grade() { return *ui_->dbgdPesquisa; }
QString TfmPesquisaContato::Painel(int i) const { return i >= 0 && i < 2 ? paineis_[i] : QString(); }

void TfmPesquisaContato::FormShow() { gancho_ = std::make_unique<ModoGancho>(); }

void TfmPesquisaContato::FormClose(ui::CloseAction& action)
{
    gancho_.reset();
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caFree;
}

void TfmPesquisaContato::bbOKClick()
{
    TraceScope t("[TfmPesquisaContato.bbOKClick]");
    FiltroContato f{ui_->edCliente->text(),       ui_->edVendedor->text(),      ui_->edTipo->text(),
                    ui_->cbOnde->currentText(),   ui_->cbOrdenar->currentText(), ui_->edDataSolInicial->text(),
                    ui_->edDataSolFinal->text(),  ui_->edDataConInicial->text(), ui_->edDataConFinal->text()};
    std::vector<std::pair<QString, QVariant>> valores;
    // The statement is built before the query is closed: an invalid date aborts here and the
    // previous result stays on the screen.
    const QString sql = SQLPesquisaContato(f, false, &valores);
    quPesquisa.Close();
    quPesquisa.SetSQLText(sql);
    for (const auto& [nome, valor] : valores)
        quPesquisa.ParamByName(nome).Value = valor;
    quPesquisa.Open();
    db::Query conta(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContaContato");
    // The count has the same conditions and parameter names as the search, so the values collected
    // above serve it too.
    conta.SetSQLText(SQLPesquisaContato(f, true, nullptr));
    for (const auto& [nome, valor] : valores)
        conta.ParamByName(nome).Value = valor;
    conta.Open();
    paineis_[1] = "Registros Encontrados: " + conta.Fields(0).AsString();
    StatusBar()->Panels(1).SetText(paineis_[1]);
    // The table's total is counted on the first search of the window and then kept; later searches
    // refresh just the number found.
    if (paineis_[0].isEmpty()) {
        paineis_[0] = "Total de Registros: " +
                      QString::number(dmGlobal->CarregaNumeroInteiro("count(*)", "CADCOM", ""));
        StatusBar()->Panels(0).SetText(paineis_[0]);
    }
}

// Without an open query holding rows the double click does nothing and the window stays open.
void TfmPesquisaContato::Confirma()
{
    if (quPesquisa.Active() && !quPesquisa.IsEmpty())
        SetModalResult(ui::mrOk);
}

// Both arguments keep their values unless true is returned, so a caller may pass in its current
// choice.
bool SelecionaContato(int& numero, QString& parceiro)
{
    TraceScope t("[SelecionaContato]");
    CriarDataOut();
    fmPesquisaContato = new TfmPesquisaContato();
    fmPesquisaContato->BindGlobal(&fmPesquisaContato);
    // Frees the window on each way out, exceptions included. Being a local, it is destroyed after
    // the row has been read into the arguments.
    struct Libera {
        ~Libera() { delete fmPesquisaContato; }
    } libera;
    if (fmPesquisaContato->ShowModal() != ui::mrOk)
        return false;
    db::Query& q = fmPesquisaContato->quPesquisa;
    if (!q.Active() || q.IsEmpty())
        return false;
    numero = q.FieldByName("SEQUENCIA").AsInteger();
    parceiro = q.FieldByName("COD_CLI").AsString();
    return true;
}
