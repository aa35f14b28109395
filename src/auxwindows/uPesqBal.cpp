/*
 * Runs one search statement twice per click, first as a count and then as the list, and hands the
 * chosen row back to a modal caller. SQLPesquisaBalanco decides which parameters exist and
 * ParametrosPesquisaBalanco binds those same ones, so both must get the same filter. The window
 * lists documents from its own quConsulta and items from the shared dmGlobal->quAux, with one of
 * the two grids shown at a time. SelecionaBalanco spans the whole life of a run: create, show,
 * read the current row, close both queries, delete the window.
 */
#include "auxwindows/uPesqBal.h"
#include "core/uChaves.h"
#include "ui_uPesqBal.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "invoicing/uPesqDocSaiImp.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/MessageHook.h"
#include "shared/uGlobal.h"
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <optional>

// SelecionaBalanco creates the window only while this is null and gives its address to BindGlobal.
TfmPesquisaBalanco* fmPesquisaBalanco = nullptr;

namespace {

// An item belongs to a document only when all four key columns match. The left join keeps items
// whose product code is not in ACEC1101, with an empty description.
const char* const kSQLItensBalanco =
    "select it.*, pr.DESCRICAO from ACEM14IT it left join ACEC1101 pr on pr.CODIGO = it.CODIGOPRODUTO\n"
    "where it.COD_CLI = :COD_CLI and it.DOCUMENTO = :DOCUMENTO and it.SERIE = :SERIE and it.COD_OP = :COD_OP\n"
    "order by it.SEQUENCIA";

// The position is the value of FiltroBalanco::ordem, so the order here must match SetOrdem and
// Filtro. A fourth entry also needs the clamp in SQLPesquisaBalanco raised.
const char* const kOrdens[] = {"Doc.DOCUMENTO desc", "Doc.OBSERVACAO_NF", "Doc.DATA desc, Doc.HORA_SAIDA"};

// With the text 12, onde 0 gives "12%", 2 gives "%12" and any other value "%12%".
QString Padrao(const QString& texto, int onde)
{
    return onde == 0 ? texto + "%" : onde == 2 ? "%" + texto : "%" + texto + "%";
}

const RegistroInstrucoes instrucoesBalanco{"TfmPesquisaBalanco", [] {
    // Fills document, observation and both dates, so the registered statements include one with
    // all the optional conditions, next to the bare one from the empty filter.
    const FiltroBalanco cheio{"1", "X", QDate(2024, 1, 1), QDate(2024, 12, 31), 1, 2};
    return QStringList{SQLPesquisaBalanco({}), SQLPesquisaBalanco(cheio), SQLPesquisaBalanco(cheio, true),
                       kSQLItensBalanco};
}};

// Initialising this constant is what adds the entry; its value is not used.
const bool entradaBalanco = [] {
    AcrescentarEntradaOut({"SelecionaBalanco", {"documento:var texto", "filial:var texto"}, [](QVariantList& a) -> QVariant {
                               // Local copies, because SelecionaBalanco writes through references.
                               // A missing argument is read as an empty text.
                               QString documento = a.value(0).toString(), filial = a.value(1).toString();
                               const bool ok = SelecionaBalanco(documento, filial);
                               // The caller may pass fewer than two arguments, and a[1] below must
                               // exist.
                               if (a.size() < 2)
                                   a.resize(2);
                               // Written back on a cancelled search too, which is harmless because
                               // SelecionaBalanco then leaves both texts unchanged.
                               a[0] = documento;
                               a[1] = filial;
                               return ok;
                           }});
    return true;
}();

} // namespace

// Each optional condition is added only when its filter field is filled, and
// ParametrosPesquisaBalanco repeats the same four tests. Change them in pairs, or a parameter is
// left unbound or is bound without being in the text.
QString SQLPesquisaBalanco(const FiltroBalanco& f, bool contagem)
{
    // The count needs no joins, since no condition refers to Cli, Tab or Ope. It equals the number
    // of listed rows as long as each join finds at most one match.
    QString sql = contagem ? "select count(*) from ACEM1401 Doc\n"
                           : "select Doc.COD_CLI, Doc.DATA, Doc.DESCONTO_GERAL, Doc.DOCUMENTO, Doc.ENTRADA_SAIDA,\n"
                             "  Doc.HORA_SAIDA, Doc.LOCAL_DOC, Doc.OBSERVACAO_NF, Doc.OPERACAO_DOC, Doc.OPERACAOP,\n"
                             "  Doc.ORDEM_COMPRA, Doc.SERIE_DOC, Doc.TAB_VENC, Doc.TOTAL_DOC, Doc.TOTAL_ICMS, Doc.TOTAL_IPI,\n"
                             "  Doc.TRANSPORTADORA, Doc.VENDEDOR_DOC, Cli.NOME as NOMECLIENTE,\n"
                             "  Tab.DESCRICAO as CONDICAOPAGAMENTO, Ope.DESC_OP_NF as DESCRICAOOPERACAO\n"
                             "from ACEM1401 Doc\n"
                             "left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Doc.COD_CLI\n"
                             "left join AFVT0101 Tab on Tab.CODIGO = Doc.TAB_VENC\n"
                             "left join AFVC0901 Ope on Ope.COD_OP = Doc.OPERACAO_DOC\n";
    // The constructor searches for this exact "where" text to put "1 = 0" into it. Rewording it
    // here alone would make the window open with all documents listed.
    sql += "where Doc.SERIE_DOC = 'AC'" + dmGlobal->SQLFiltroFilial("ACEM1401", "Doc");
    if (!f.documento.trimmed().isEmpty())
        sql += "\n  and " + chaves::SQLTextoDocumento("Doc.DOCUMENTO") + " like :DOCUMENTO";
    // Not trimmed, unlike the document: a single blank typed as observation already counts as a
    // condition.
    if (!f.observacao.isEmpty())
        sql += "\n  and Doc.OBSERVACAO_NF like :OBSERVACAO";
    if (f.inicio.isValid())
        sql += "\n  and Doc.DATA >= :pdi";
    // Strictly less than, because the bound value is midnight of the day after the end date.
    if (f.fim.isValid())
        sql += "\n  and Doc.DATA < :pdf";
    // A count takes no order by. An order outside 0 to 2 goes to the nearest valid one, so 7 sorts
    // by date.
    if (!contagem)
        sql += QString("\norder by ") + kOrdens[std::clamp(f.ordem, 0, 2)];
    return sql;
}

void ParametrosPesquisaBalanco(db::Query& q, const FiltroBalanco& f)
{
    // Trimmed and put in upper case before the wildcards are added: " 12a " with onde 1 is bound
    // as "%12A%". The observation below goes in exactly as typed.
    if (!f.documento.trimmed().isEmpty())
        q.ParamByName("DOCUMENTO").SetAsString(Padrao(f.documento.trimmed().toUpper(), f.onde));
    if (!f.observacao.isEmpty())
        q.ParamByName("OBSERVACAO").SetAsString(Padrao(f.observacao, f.onde));
    // For 1 to 31 January the bounds are 1 January 00:00 and 1 February 00:00, so a document
    // stamped 31 January 23:59 is still found.
    if (f.inicio.isValid())
        q.ParamByName("pdi").SetAsDateTime(QDateTime(f.inicio, QTime(0, 0)));
    // the whole end day
    if (f.fim.isValid())
        q.ParamByName("pdf").SetAsDateTime(QDateTime(f.fim.addDays(1), QTime(0, 0)));
}

TfmPesquisaBalanco::TfmPesquisaBalanco(QWidget* parent)
    : ui::Form("fmPesquisaBalanco", parent), quConsulta(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConsulta"),
      ui_(std::make_unique<Ui::TfmPesquisaBalanco>())
{
    ui_->setupUi(this);
    setObjectName("fmPesquisaBalanco");
    SetCaption("Pesquisa Balanço de Estoque");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    KeyPreview = true;
    // Closing must only hide the window, because SelecionaBalanco reads quConsulta after ShowModal
    // returns and then deletes the window itself.
    DefaultCloseAction = ui::CloseAction::caHide;
    DefaultButton = ui_->btOK;
    // nothing listed until the first search
    quConsulta.SetSQLText(SQLPesquisaBalanco({}) .replace("where Doc.SERIE_DOC = 'AC'", "where 1 = 0 and Doc.SERIE_DOC = 'AC'"));
    {
        ui::ColumnsUpdate lote(*ui_->dbgdDocumentos);
        for (const auto& [campo, titulo] : {std::pair{"LOCAL_DOC", "Filial"}, std::pair{"DOCUMENTO", "Documento"},
                                            std::pair{"DATA", "Data"}, std::pair{"HORA_SAIDA", "Hora"},
                                            std::pair{"OBSERVACAO_NF", "Observação"}})
            ui_->dbgdDocumentos->AddColumn(campo, QString::fromUtf8(titulo));
        ui_->dbgdDocumentos->ReadOnly = true;
        ui_->dbgdDocumentos->SetRowSelect(true);
    }
    {
        ui::ColumnsUpdate lote(*ui_->dbgdItens);
        for (const auto& [campo, titulo] :
             {std::pair{"DOCUMENTO", "Documento"}, std::pair{"SERIE", "Série"}, std::pair{"CODIGOPRODUTO", "Código"},
              std::pair{"DESCRICAO", "Descrição"}, std::pair{"DATA", "Data"}, std::pair{"HORAMOVIMENTO", "Hora"},
              std::pair{"DESCONTOPRODUTO", "Desconto"}, std::pair{"QUNATIDADEPRODUTO", "Qtde."},
              std::pair{"VALOR_UNITARIOPRODUTO", "Valor Unitário"}, std::pair{"VALOR_TOTAL_UNIT", "Valor Total"},
              std::pair{"OBSERVACAO_PRODUTO", "Observação"}})
            ui_->dbgdItens->AddColumn(campo, QString::fromUtf8(titulo));
        ui_->dbgdItens->ReadOnly = true;
    }
    BindFields({&quConsulta, &dmGlobal->quAux});
    auto* menu = new QMenu(this);
    const std::pair<const char*, std::function<void()>> acoes[] = {
        {"Selecionar Documento", [this] { SelecionarDocumento(); }},
        {"Visualizar Itens", [this] { VisualizarItens(); }},
        {"Visualizar Documentos", [this] { VisualizarDocumentos(); }},
        {nullptr, {}},
        {"Imprimir Documento/Itens", [this] { ImprimirDocumentoItens(); }},
    };
    for (const auto& [texto, fn] : acoes) {
        // A null text stands for a separator and has no action, so it must be caught before the
        // conversion and the connection below.
        if (!texto) {
            menu->addSeparator();
            continue;
        }
        ui::OnTriggered(menu->addAction(QString::fromUtf8(texto)), this, fn);
    }
    for (ui::DBGrid* g : {ui_->dbgdDocumentos, ui_->dbgdItens}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // The requested point is relative to the grid's viewport, not to the grid with its
        // headers, hence the mapping through viewport().
        QObject::connect(g, &QWidget::customContextMenuRequested, menu,
                         [menu, g](const QPoint& p) { menu->popup(g->viewport()->mapToGlobal(p)); });
    }
    ui_->dbgdDocumentos->OnDblClick = [this] { ui::Guard([this] { SelecionarDocumento(); }); };
    ui::OnClick(ui_->btOK, this, [this] { btOKClick(); });
}

// Defined here and not in the header, because unique_ptr needs the complete Ui::TfmPesquisaBalanco
// to destroy it.
TfmPesquisaBalanco::~TfmPesquisaBalanco() = default;

QLineEdit& TfmPesquisaBalanco::Documento() { return *ui_->edDocumento; }
QLineEdit& TfmPesquisaBalanco::DataInicial() { return *ui_->edDataIni; }
QLineEdit& TfmPesquisaBalanco::DataFinal() { return *ui_->edDataFim; }
QLineEdit& TfmPesquisaBalanco::Observacao() { return *ui_->edObservacao; }
// Any value other than 0 and 2 selects "containing", the same fallback as in Padrao and Filtro.
void TfmPesquisaBalanco::SetOnde(int onde)
{
    (onde == 0 ? ui_->rbComecando : onde == 2 ? ui_->rbTerminando : ui_->rbContendo)->setChecked(true);
}
void TfmPesquisaBalanco::SetOrdem(int ordem)
{
    (ordem == 1 ? ui_->rbObservacao : ordem == 2 ? ui_->rbData : ui_->rbDocumento)->setChecked(true);
}
QString TfmPesquisaBalanco::Painel(int n) const { return (n == 0 ? ui_->lbPainel0 : ui_->lbPainel1)->text(); }
// Asks isHidden rather than isVisible, so the answer reflects the chosen grid even while the
// window itself is not on screen.
bool TfmPesquisaBalanco::ItensVisiveis() const { return !ui_->dbgdItens->isHidden(); }

// emplace drops a hook scope still held before it makes the new one, so repeated shows do not pile
// up.
void TfmPesquisaBalanco::FormShow() { gancho_.emplace(ui::HookMode::Search); }

void TfmPesquisaBalanco::FormClose(ui::CloseAction&) { gancho_.reset(); }

FiltroBalanco TfmPesquisaBalanco::Filtro() const
{
    FiltroBalanco f;
    f.documento = ui_->edDocumento->text();
    f.observacao = ui_->edObservacao->text();
    // A date field holding only slashes and blanks means no limit and gives an invalid QDate.
    // Other text that is no date throws, so a mistyped limit is not taken for an open one.
    const auto data = [](const QLineEdit& e) {
        const QString t = e.text();
        if (t.trimmed() == "/  /" || QString(t).remove('/').trimmed().isEmpty())
            return QDate();
        const QDate d = TextoParaData(t);
        if (!d.isValid())
            throw db::EDatabaseError("Data inválida: " + t);
        return d;
    };
    f.inicio = data(*ui_->edDataIni);
    f.fim = data(*ui_->edDataFim);
    // With no button checked these fall to 1 and 0, the defaults of FiltroBalanco.
    f.onde = ui_->rbComecando->isChecked() ? 0 : ui_->rbTerminando->isChecked() ? 2 : 1;
    f.ordem = ui_->rbObservacao->isChecked() ? 1 : ui_->rbData->isChecked() ? 2 : 0;
    return f;
}

void TfmPesquisaBalanco::btOKClick()
{
    TraceScope t("[TfmPesquisaBalanco.btOKClick]");
    // Goes back to the document grid and closes the items, which belong to a row of the list about
    // to be replaced.
    VisualizarDocumentos();
    try {
        // Inside the try, because Filtro throws on an invalid date and that must end in the
        // warning below.
        const FiltroBalanco f = Filtro();
        db::Query conta(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContaBalanco");
        conta.SetSQLText(SQLPesquisaBalanco(f, true));
        ParametrosPesquisaBalanco(conta, f);
        conta.Open();
        const int n = conta.Fields(0).AsInteger();
        conta.Close();
        // The old list is closed only after the count has succeeded, so a bad date or a failing
        // count leaves the earlier rows in place.
        quConsulta.Close();
        quConsulta.SetSQLText(SQLPesquisaBalanco(f));
        ParametrosPesquisaBalanco(quConsulta, f);
        quConsulta.Open();
        ui_->lbPainel1->setText("Registros Encontrados: " + QString::number(n));
        // The overall total is fetched only while its panel is empty, so later searches do not
        // count the table again. The company parameter set to "S" switches it off.
        if (ui_->lbPainel0->text().isEmpty() && dmGlobal->ParamEmpresa("UGCONTAREGISTROPESQ") != "S")
            ui_->lbPainel0->setText("Total de Registros: " + QString::number(TotalRegistros("ACEM1401")));
    } catch (const db::EAbort&) {
        // Caught ahead of the general handler, so that an abort passes on without the search
        // warning.
        throw;
    } catch (const std::exception& e) {
        t(QString::fromUtf8(e.what()));
        MostraAviso("Erro na pesquisa. Verifique a validade dos parâmetros", true);
    }
}

void TfmPesquisaBalanco::SelecionarDocumento()
{
    // Without a current document the window stays open, so mrOk implies that there was a row to
    // return.
    if (quConsulta.Active() && !quConsulta.IsEmpty())
        SetModalResult(ui::mrOk);
}

void TfmPesquisaBalanco::VisualizarItens()
{
    if (!quConsulta.Active() || quConsulta.IsEmpty())
        return;
    db::Query& q = dmGlobal->quAux;
    try {
        // quAux is shared with other code, so whatever it held is closed before its statement is
        // replaced.
        q.Close();
        q.SetSQLText(kSQLItensBalanco);
        // The keys come from the current row of the document list. Two names differ between the
        // tables: SERIE_DOC is matched with SERIE, and OPERACAO_DOC with COD_OP.
        q.ParamByName("COD_CLI").SetAsString(quConsulta.FieldByName("COD_CLI").AsString());
        q.ParamByName("DOCUMENTO").SetAsInteger(quConsulta.FieldByName("DOCUMENTO").AsInteger());
        q.ParamByName("SERIE").SetAsString(quConsulta.FieldByName("SERIE_DOC").AsString());
        q.ParamByName("COD_OP").SetAsString(quConsulta.FieldByName("OPERACAO_DOC").AsString());
        q.Open();
        // The fields exist only once the query is open, so the format is set after Open: 1234.5 is
        // shown with a thousands separator and two decimals.
        for (const char* c : {"VALOR_UNITARIOPRODUTO", "VALOR_TOTAL_UNIT"})
            if (db::Field* f = q.FindField(c))
                f->DisplayFormat = "###,###,###,###,##0.00";
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MostraAviso("Não foi possível visualizar itens do documento", true);
    }
    ui_->dbgdDocumentos->hide();
    ui_->dbgdItens->show();
}

void TfmPesquisaBalanco::VisualizarDocumentos()
{
    ui_->dbgdItens->hide();
    ui_->dbgdDocumentos->show();
    dmGlobal->quAux.Close();
}

void TfmPesquisaBalanco::ImprimirDocumentoItens()
{
    TraceScope t("[TfmPesquisaBalanco.ImprimirDocumentoItens]");
    if (!quConsulta.Active())
        return;
    const FiltroBalanco f = Filtro();
    TqrPesquisaDocumentosSaidaImpressao r;
    // The report runs the statement in a query of its own, so printing does not move the current
    // row of the window's list.
    r.quConsulta.SetSQLText(quConsulta.SQLText());
    ParametrosPesquisaBalanco(r.quConsulta, f);
    r.quConsulta.Open();
    r.quConsulta.FetchAll();
    r.Title = "Relatório de Balanço de Estoque";
    if (report::ReportObject* o = r.FindObject("qrlaTitulo"))
        o->Text = "Relatório de Balanço de Estoque";
    // The report layout is made for outgoing documents; operation, client, payment table, total
    // and discount are switched off for a stock balance. Names the layout does not have are
    // skipped.
    for (const char* nome : {"qrlaOperacao", "qrdbOperacao", "qrlaCliente", "qrdbCliente", "qrlaTabVenc", "qrdbTabVenc",
                             "qrlaValorTotal", "qrlaValorTotalValor", "qrlaDescontoGeral", "qrlaDescontoGeralValor"})
        if (report::ReportObject* o = r.FindObject(nome))
            o->Enabled = false;
    if (report::Band* b = r.FindBand("qrbnRodapeDocumento"))
        b->Height = 1;
    // The window stays on top of others and would cover the preview, so it is minimised until
    // Preview returns.
    showMinimized();
    r.Preview();
    showNormal();
}

bool SelecionaBalanco(QString& documento, QString& filial)
{
    if (!fmPesquisaBalanco) {
        fmPesquisaBalanco = new TfmPesquisaBalanco();
        fmPesquisaBalanco->BindGlobal(&fmPesquisaBalanco);
    }
    TfmPesquisaBalanco& j = *fmPesquisaBalanco;
    // mrOk alone is not enough: the fields below can be read only from an open query with a
    // current row.
    const bool ok = j.ShowModal() == ui::mrOk && j.quConsulta.Active() && !j.quConsulta.IsEmpty();
    if (ok) {
        // Document 123 becomes "000123"; a number longer than six digits is kept whole. Both
        // fields must be read before the Close below.
        documento = QString::number(j.quConsulta.FieldByName("DOCUMENTO").AsInteger()).rightJustified(6, '0');
        filial = j.quConsulta.FieldByName("LOCAL_DOC").AsString();
    }
    j.quConsulta.Close();
    dmGlobal->quAux.Close();
    delete fmPesquisaBalanco;
    return ok;
}
