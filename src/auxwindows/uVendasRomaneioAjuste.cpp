/*
 * Searches packed document items, lists them in an editable grid and changes their MEITROMANEIO
 * mark one by one or over the whole result. A search gathers the window's fields into a
 * FiltroAjusteRomaneio, SQLAjusteRomaneio turns that into statement text plus named values, and
 * quRomaneio is reopened with both before AposAbrir sets the display formats. A row posted to
 * quRomaneio, from the grid or from the F8 mass change, passes through the AfterPost handler set
 * in the constructor, which confirms the work and has the product's stock recomputed. The label
 * tables kMarcas and kRespostas feed both the controls and the lookups that translate a choice
 * back, so the texts match exactly.
 */
#include "auxwindows/uVendasRomaneioAjuste.h"
#include "ui_uVendasRomaneioAjuste.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uRelatorio.h"
#include "search/uGradeLayout.h"
#include "search/uPopupPesquisa.h"
#include "shared/uGlobal.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

TfmVendasRomaneioAjuste* fmVendasRomaneioAjuste = nullptr;

namespace {

// The constant exists for its initializer: the lambda runs during static initialization and
// registers the window under its class name.
const bool registradaAjusteRomaneio = [] {
    RegistrarJanelaModulo("TfmVendasRomaneioAjuste", fmVendasRomaneioAjuste);
    return true;
}();

// Outer joins keep an item in the list even when its product or brand row is missing. Conditions
// added later rely on the alias "It".
const char* const kSelecaoAjuste =
    "select It.*, Pr.DESCRICAO as DescricaoProduto, Pr.ESTOQUE as PosicaoEstoque, Pr.TIPO_SUB_TRIB,\n"
    " Pr.OUTRO_CODIGO, Pr.COM_FAB_S_FS, Pr.UNIDADE_MEDIDA as UNIDADE_MEDIDA_PRODUTO, Pr.PRPOSICIONAMENTO,\n"
    " Pr.NO_VOLUMES, Pr.PERCENTUAL_ICMS, Pr.ICMS_PARA_REDUCAO, Pr.PRIMUNE, Pr.PRDESCRICAOCOMERCIAL,\n"
    " Pr.SERV_ISSQN, Mar.MARCA\n"
    "from ACEM14IT It\n"
    "left outer join ACEC1101 Pr on Pr.CODIGO = It.CODIGOPRODUTO\n"
    "left outer join ACEC1301 Mar on Mar.CODIGO = Pr.COD_EMB_COLECAO";

// The choices of "Romaneio" and the condition each keeps.
const std::pair<const char*, const char*> kMarcas[] = {
    {"Sim", "It.MEITROMANEIO = 'S'"},
    {"Não", "(It.MEITROMANEIO = 'N' or It.MEITROMANEIO is null or It.MEITROMANEIO = '')"},
    {"Rejeitado", "It.MEITROMANEIO = 'R'"},
    {"Todos", ""},
};
// The buttons of the F8 question and the mark each writes.
const std::pair<const char*, const char*> kRespostas[] = {
    {"Usado", "S"}, {"Não Usado", "N"}, {"Rejeitado", "R"}, {"Cancelar", ""}};

struct ColunaAjuste {
    const char* campo;
    const char* titulo;
    bool somenteLeitura;
};
const ColunaAjuste kColunasAjuste[] = {
    {"DOCUMENTO", "Documento ", false},          {"AUX2", "Nº Embalagem ", false},
    {"QUNATIDADEPRODUTO", "Quantidade ", true},  {"OBSERVACAO_PRODUTO", "Observação ", false},
    {"MEITREFERENCIADOCUMENTO", "Doc.Ref.", true}, {"MEITROMANEIO", "Romaneio (Usado)", false},
};

const QStringList kChaveItem{"COD_CLI", "COD_OP", "DOCUMENTO", "MELOCAL", "SEQUENCIA", "SERIE"};

// The item table's own columns, read once from the server.
const QStringList& ColunasItem()
{
    // Filled on the first call and kept for the life of the program. The condition 1 = 0 returns
    // no rows, just the column list. Names are stored in upper case, so a caller must upper-case
    // what it looks up.
    static QStringList colunas;
    if (colunas.isEmpty()) {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quColunasACEM14IT");
        q.SetSQLText("select * from ACEM14IT where 1 = 0");
        q.Open();
        for (int i = 0; i < q.FieldCount(); ++i)
            colunas << q.Fields(i).FieldName.toUpper();
        q.Close();
    }
    return colunas;
}

// Registers two sample statements: the bare search and one with every filter filled, so each
// optional condition appears. Passing nullptr for the values skips the column check, so building
// them does not query the server.
const RegistroInstrucoes instrucoesAjuste{"TfmVendasRomaneioAjuste", [] {
    FiltroAjusteRomaneio f{"P%", "1", "9", QDate(2024, 1, 1), QDate(2024, 12, 31), "Não", "OBSERVACAO_PRODUTO", "X"};
    return QStringList{SQLAjusteRomaneio({}, nullptr), SQLAjusteRomaneio(f, nullptr)};
}};

QString Aparado(const QLineEdit& e) { return e.text().trimmed(); }

QDate DataDe(const QLineEdit& e)
{
    // A field holding only slashes and blanks counts as empty and gives an invalid QDate, which
    // SQLAjusteRomaneio reads as "no bound".
    const QString t = e.text().trimmed();
    if (QString(t).remove(QChar('/')).trimmed().isEmpty())
        return {};
    // The four-digit year is tried first. Qt reads a two-digit year as 19xx, so years before 1950
    // move up a century: "10/05/24" becomes 1924 and then 2024, while "10/05/75" stays 1975.
    QDate d = QDate::fromString(e.text().trimmed(), "dd/MM/yyyy");
    if (!d.isValid()) {
        d = QDate::fromString(e.text().trimmed(), "dd/MM/yy");
        if (d.isValid() && d.year() < 1950)
            d = d.addYears(100);
    }
    if (!d.isValid())
        MostraAviso("Data informada inválida.", true);
    return d;
}

} // namespace

QString ExpressaoCaixaRomaneio()
{
    // The limit of nine digits keeps the cast within an integer: 999999999 fits, while a ten-digit
    // text gives 0. " 12 " gives 12; "CX3" and null give 0.
    return "(case when trim(It.AUX2) similar to '[0-9]{1,9}' then cast(trim(It.AUX2) as integer) else 0 end)";
}

QString CondicaoMarcaRomaneio(const QString& escolha)
{
    for (const auto& [texto, condicao] : kMarcas)
        if (escolha == QString::fromUtf8(texto))
            return QString::fromLatin1(condicao);
    return {};
}

QString MarcaDaResposta(const QString& resposta)
{
    // An answer that matches no button gives "", the same as "Cancelar", and MudaRomaneioTodos
    // then changes nothing.
    for (const auto& [botao, marca] : kRespostas)
        if (resposta == QString::fromUtf8(botao))
            return QString::fromLatin1(marca);
    return {};
}

QString SQLAjusteRomaneio(const FiltroAjusteRomaneio& f, std::vector<std::pair<QString, QVariant>>* valores)
{
    const QString caixa = ExpressaoCaixaRomaneio();
    // This condition is always present, so an item whose AUX2 is not a positive number is never
    // listed, even with an empty filter.
    QStringList cond{caixa + " > 0"};
    std::vector<std::pair<QString, QVariant>> v;
    // Adds the condition and its value together, so a parameter named in the text always has its
    // entry in the list.
    const auto liga = [&](const QString& texto, const QString& nome, const QVariant& valor) {
        cond << texto;
        v.emplace_back(nome, valor);
    };
    if (f.dataInicial.isValid())
        liga("It.DATA >= :PDATAINICIAL", "PDATAINICIAL", QDateTime(f.dataInicial, QTime(0, 0)));
    // The upper bound is the last second of the day, so items stamped during the final day still
    // match; midnight would lose them.
    if (f.dataFinal.isValid())
        liga("It.DATA <= :PDATAFINAL", "PDATAFINAL", QDateTime(f.dataFinal, QTime(23, 59, 59)));
    if (!f.produto.trimmed().isEmpty())
        liga("It.CODIGOPRODUTO like :PPRODUTO", "PPRODUTO", f.produto.trimmed().toUpper());
    bool ok = false;
    // Text that is not an integer leaves its bound out without a message. With "5" and "9" the
    // list keeps boxes 5 to 9, compared as numbers.
    if (const int n = f.caixaInicial.trimmed().toInt(&ok); ok)
        liga(caixa + " >= :PCAIXAINICIAL", "PCAIXAINICIAL", n);
    if (const int n = f.caixaFinal.trimmed().toInt(&ok); ok)
        liga(caixa + " <= :PCAIXAFINAL", "PCAIXAFINAL", n);
    if (const QString m = CondicaoMarcaRomaneio(f.romaneio); !m.isEmpty())
        cond << m;
    // Both the column and the text are needed; one alone adds nothing. A column name cannot be a
    // bound parameter and goes into the statement text, hence the comparison with the table's own
    // columns. The cast lets numeric and date columns be searched as text.
    if (!f.campo.isEmpty() && !f.texto.trimmed().isEmpty()) {
        const QString coluna = f.campo.toUpper();
        // only an item column, as the item table itself names it
        if (valores && !ColunasItem().contains(coluna))
            MostraAviso("Campo inválido para a pesquisa: " + f.campo, true);
        liga("upper(cast(It." + coluna + " as varchar(8191))) containing :PTEXTO", "PTEXTO", f.texto.trimmed().toUpper());
    }
    if (valores)
        *valores = std::move(v);
    // Sorting on the numeric expression puts box 2 before box 10, which sorting AUX2 as text would
    // not.
    return QString(kSelecaoAjuste) + "\nwhere " + cond.join("\n  and ") + "\norder by " + caixa + ", It.DOCUMENTO";
}

void MudaRomaneioTodos(db::Query& q, const QString& marca)
{
    TraceScope t("[TfmVendasRomaneioAjuste.MudaRomaneioTodos]");
    // An empty mark is how a cancelled question arrives here, and a query that is not open has no
    // rows to change.
    if (marca.isEmpty() || !q.Active())
        return;
    ui::BusyCursor ampulheta;
    const db::ControlsOff reativa(&q);
    // Starts at the first row wherever the cursor stands. Each Post fires the query's AfterPost,
    // so rows are confirmed one at a time: if one fails midway, those before it keep the new mark.
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName("MEITROMANEIO").SetAsString(marca);
        q.Post();
    }
}

TfmVendasRomaneioAjuste::TfmVendasRomaneioAjuste(QWidget* parent)
    : ui::Form("fmVendasRomaneioAjuste", parent),
      quRomaneio(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRomaneio"),
      ui_(std::make_unique<Ui::TfmVendasRomaneioAjuste>())
{
    ui_->setupUi(this);
    setObjectName("fmVendasRomaneioAjuste");
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbPesquisar;
    ui_->edProduto->SetCharCase(ui::CharCase::Upper);
    ui_->edTexto->SetCharCase(ui::CharCase::Upper);
    ui_->edDataInicial->SetEditMask("!99/99/9999;1;_");
    ui_->edDataFinal->SetEditMask("!99/99/9999;1;_");
    // The items come from the table CondicaoMarcaRomaneio searches, so a selected text always
    // finds its condition.
    for (const auto& [texto, condicao] : kMarcas)
        ui_->cbRomaneio->addItem(QString::fromUtf8(texto));
    ui_->cbRomaneio->setCurrentText("Todos");
    quRomaneio.SetSQLText(SQLAjusteRomaneio({}, nullptr));
    // Only the item table's own columns are passed as writable, which leaves out the product and
    // brand columns of the join. The first window created reads that list from the server here.
    LigaGravacaoColunas(quRomaneio, usRomaneio, "ACEM14IT", ColunasItem(), kChaveItem);
    // Confirms the post before asking for the stock position of the posted item's product.
    quRomaneio.AfterPost = [](db::DataSet& ds) {
        dmGlobal->ConfirmaRetendo();
        dmFiscal()->PosicaoEstoque(ds.FieldByName("CODIGOPRODUTO").AsString());
    };
    quRomaneio.AfterDelete = quRomaneio.AfterPost;
    // items are never deleted here
    quRomaneio.BeforeDelete = [](db::DataSet&) { throw db::EAbort(); };
    ui::DBGrid& g = *ui_->dbgdRomaneio;
    {
        ui::ColumnsUpdate lote(g);
        for (const ColunaAjuste& c : kColunasAjuste) {
            ui::GridColumn& col = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
            col.ReadOnly = c.somenteLeitura;
            // The stored marks S, N and R are the first letters of the three choices, which is
            // what PickListFirstChar relies on. A new choice needs an initial of its own.
            if (QLatin1String(c.campo) == QLatin1String("MEITROMANEIO")) {
                col.PickList = QStringList{"Sim", QString::fromUtf8("Não"), "Rejeitado"};
                col.PickListFirstChar = true;
            }
        }
    }
    // The event hands over the column object while dbgdGeralTitleClick wants its index, so the
    // column is found by address.
    g.OnTitleClick = [this](ui::GridColumn& c) {
        ui::DBGrid& gr = *ui_->dbgdRomaneio;
        for (int i = 0; i < gr.ColumnCount(); ++i)
            if (&gr.Columns(i) == &c)
                dbgdGeralTitleClick(gr, i);
    };
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&g, &QWidget::customContextMenuRequested, this, [&g](const QPoint& p) { MostraPopupGeral(g, p); });
    StatusBar()->AddPanel(400, "F8 - Mudar romaneio de todos documentos pesquisados");
    BindFields({&quRomaneio});
    ui::OnClick(ui_->bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(ui_->sbProduto, this, [this] { sbProdutoClick(); });
    ui::OnClick(ui_->bbVisualizar, this, [this] { Imprime(true); });
    ui::OnClick(ui_->bbImprimir, this, [this] { Imprime(false); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
}

TfmVendasRomaneioAjuste::~TfmVendasRomaneioAjuste() = default;

ui::DBGrid& TfmVendasRomaneioAjuste::Grade() { return *ui_->dbgdRomaneio; }
QLineEdit& TfmVendasRomaneioAjuste::Produto() { return *ui_->edProduto; }
QLineEdit& TfmVendasRomaneioAjuste::CaixaInicial() { return *ui_->edCaixaInicial; }
QLineEdit& TfmVendasRomaneioAjuste::CaixaFinal() { return *ui_->edCaixaFinal; }
QLineEdit& TfmVendasRomaneioAjuste::DataInicial() { return *ui_->edDataInicial; }
QLineEdit& TfmVendasRomaneioAjuste::DataFinal() { return *ui_->edDataFinal; }
QComboBox& TfmVendasRomaneioAjuste::Romaneio() { return *ui_->cbRomaneio; }
QComboBox& TfmVendasRomaneioAjuste::Campos() { return *ui_->cbCampos; }
QLineEdit& TfmVendasRomaneioAjuste::Texto() { return *ui_->edTexto; }

void TfmVendasRomaneioAjuste::FormShow()
{
    db::Query& itens = dmFiscal()->quMovItem;
    // Remembers whether the shared dataset was already open, so that it is closed again only if it
    // was opened here.
    const bool aberto = itens.Active();
    if (!aberto)
        itens.Open();   // for its field list; what it lists is not used
    CarregaCamposTabela(&itens, ui_->cbCampos);
    camposItem_.clear();
    for (int i = 0; i < itens.FieldCount(); ++i)
        camposItem_ << itens.Fields(i).FieldName;
    if (!aberto && itens.Active())
        itens.Close();
    // The blank entry goes in at position 0 of both the combo and camposItem_. The two must stay
    // aligned, because bbPesquisarClick uses the combo's index to look up the field name.
    ui_->cbCampos->insertItem(0, QString());
    camposItem_.prepend(QString());
    ui_->cbCampos->setCurrentIndex(0);
}

void TfmVendasRomaneioAjuste::FormClose(ui::CloseAction& action)
{
    quRomaneio.Close();
    action = ui::CloseAction::caFree;
}

void TfmVendasRomaneioAjuste::bbPesquisarClick()
{
    TraceScope t("[TfmVendasRomaneioAjuste.bbPesquisarClick]");
    ui::BusyCursor ampulheta;
    FiltroAjusteRomaneio f;
    f.produto = Aparado(*ui_->edProduto);
    f.caixaInicial = Aparado(*ui_->edCaixaInicial);
    f.caixaFinal = Aparado(*ui_->edCaixaFinal);
    f.dataInicial = DataDe(*ui_->edDataInicial);
    f.dataFinal = DataDe(*ui_->edDataFinal);
    f.romaneio = ui_->cbRomaneio->currentText();
    const int indice = ui_->cbCampos->currentIndex();
    // Index 0 is the blank entry and -1 means no selection; both leave the column filter off.
    f.campo = indice > 0 ? camposItem_.value(indice) : QString();
    f.texto = ui_->edTexto->text();
    std::vector<std::pair<QString, QVariant>> valores;
    const QString sql = SQLAjusteRomaneio(f, &valores);
    const db::ControlsOff reativa(&quRomaneio);
    // The filter is read and the statement built before this point, so an exception there leaves
    // the current list open. From here the order matters: the old filter and ordering are cleared,
    // the text is set, optional fields are added, and only then are values given to the parameters
    // the text defines.
    quRomaneio.Close();
    TdmGlobal::LimpaFiltro(quRomaneio);
    TdmGlobal::LimpaOrderBy(quRomaneio);
    quRomaneio.SetSQLText(sql);
    if (QStringList({"S", "D"}).contains(dmGlobal->ParamEmpresa("UGCREATORPESQUISA")))
        dmGlobal->AdicionaFieldDraveCreatorAlias(quRomaneio, "ACEM14IT", "It");
    for (const auto& [nome, valor] : valores)
        quRomaneio.ParamByName(nome).Value = valor;
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Sql Romaneio", quRomaneio.SQLText(), false, "Confirmação");
    quRomaneio.Open();
    AposAbrir();
}

void TfmVendasRomaneioAjuste::AposAbrir()
{
    // Runs before the formats below, so that the ones set here for particular fields have the last
    // word.
    dmGlobal->SetaMascaraField(quRomaneio);
    if (db::Field* f = quRomaneio.FindField("AUX2"))
        f->DisplayFormat = "0";
    if (db::Field* f = quRomaneio.FindField("MEITROMANEIO"))
        f->OnGetText = [](db::Field& c, QString& texto, bool) {
            const QString m = c.AsString().trimmed();
            texto = m.isEmpty() ? QString() : m == "R" ? QStringLiteral("Rejeitado") : RetornaSituacaoEquivalente(m, "SIMNAO");
        };
    if (db::Field* f = quRomaneio.FindField("BAIXA"))
        f->OnGetText = [](db::Field& c, QString& texto, bool) { texto = c.AsString() == "C" ? "Cancelado" : "OK"; };
}

void TfmVendasRomaneioAjuste::sbProdutoClick()
{
    QString codigo, descricao;
    // These amounts are required by the selection call and then dropped; only the code is used.
    // The last argument is true unless the company parameter is exactly "N", so an empty parameter
    // counts as true.
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N"))
        ui_->edProduto->setText(codigo);
}

void TfmVendasRomaneioAjuste::MudaTodos()
{
    // Button captions come from the table MarcaDaResposta searches, so "Rejeitado", for instance,
    // comes back as "R".
    QStringList botoes;
    for (const auto& [botao, marca] : kRespostas)
        botoes << QString::fromUtf8(botao);
    const QString resposta =
        MostraPergunta("Tem certeza de que deseja mudar o romaneio de todos documentos pesquisados?", botoes);
    MudaRomaneioTodos(quRomaneio, MarcaDaResposta(resposta));
}

void TfmVendasRomaneioAjuste::Imprime(bool visualizar)
{
    QPushButton* b = visualizar ? ui_->bbVisualizar : ui_->bbImprimir;
    b->setEnabled(false);
    // The destructor enables the button again on every way out, including an exception from the
    // report. Until then a second click cannot start another one.
    struct Reativa {
        QPushButton* b;
        ~Reativa() { b->setEnabled(true); }
    } reativa{b};
    GridtoRelatorio(*ui_->dbgdRomaneio, visualizar);
}

bool TfmVendasRomaneioAjuste::FormKeyDown(QKeyEvent* event)
{
    // Returning true reports the key as handled; other keys go on as usual. KeyPreview, set in the
    // constructor, goes with this handler.
    if (event->key() == Qt::Key_F8) {
        MudaTodos();
        return true;
    }
    return false;
}
