// The return picker: every typed filter is a parameter, the count follows the list's own conditions.
#include "invoicing/uPesquisaDevolucao.h"
#include "core/uChaves.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "search/uGradeLayout.h"
#include "ui_uPesquisaDevolucao.h"
#include <QAction>
#include <QMenu>
#include <QRadioButton>

// Set by SelecionaDevolucao for the life of its window and put back to null on both ways out, so
// it must be checked before use.
TfmPesquisaDevolucao* fmPesquisaDevolucao = nullptr;

namespace {

// The select list of the search: the return's own columns plus five names from the joined tables,
// whose aliases must match the field names in pdvColunasDevolucao.
const char* const pdvSelecao =
    "select De.*, Fn.FNOME as FNNOME, Op.DESC_OP_NF as OFDESCRICAO, Tr.FNOME as TRNOME, Tv.DESCRICAO as TVDESCRICAO, "
    "Ve.FNOME as VENOME";
// Shared by the list and the count, so both see the same rows. The joins are outer ones, which
// keeps a return whose looked-up rows are missing. The closing where clause lets each further
// condition be appended as " and ...".
const QString pdvDe =
    " from ADEC01DE De left outer join AUGC0501 Fn on Fn.FCOD = De.FNCODIGO left outer join AUGC0501 Tr on Tr.FCOD = "
    "De.TRCODIGO left outer join AUGC0501 Ve on Ve.FCOD = De.VECODIGO left outer join AFVT0101 Tv on Tv.CODIGO = "
    "De.TVCODIGO left outer join AFVC0901 Op on Op.COD_OP = " + chaves::SQLOperacao("De.OFCODIGO") + " where De.DECODIGO is not "
    "null";
const char* const pdvItens =
    "select It.DECODIGO, Pr.DESCRICAO as PRDESCRICAO, It.DEITQUANTIDADE, It.DEITVALOR, It.DEITVALORTOTAL from ADEC01DEIT "
    "It left outer join ACEC1101 Pr on Pr.CODIGO = It.PRCODIGO where It.DECODIGO = ? and It.DELOCAL = ? order by "
    "It.DEITSEQUENCIA";
// The position is the index that pdvMarcado gives for rgOrdem. SQLPesquisa clamps it to 0..4, so a
// sixth entry would need that limit raised too.
const char* const pdvOrdens[] = {"De.DECODIGO", "De.FNCODIGO", "De.OFCODIGO", "De.DEOBSERVACAO", "De.DEDATAEMISSAO"};

// The text filters: the edit and the column it matches.
struct pdvFiltro {
    const char* edit;
    const char* coluna;
};
const pdvFiltro pdvFiltros[] = {
    {"edNumero", "cast(De.DECODIGO as varchar(11))"}, {"edFilial", "De.DELOCAL"}, {"edFornecedor", "upper(Fn.FNOME)"},
    {"edOperacao", "upper(Op.DESC_OP_NF)"}, {"edObservacao", "upper(De.DEOBSERVACAO)"},
};

// What the "Fila de Impressão" column shows.
const std::pair<const char*, const char*> pdvSituacoes[] = {{"S", "Nota Fiscal Impressa"},
                                                            {"N", "Devolução na Fila de Impressão"}};

struct pdvColuna {
    const char* campo;
    const char* titulo;
};
const pdvColuna pdvColunasDevolucao[] = {
    {"DELOCAL", "Filial"}, {"DECODIGO", "Número"}, {"DEDATAEMISSAO", "Emissão"}, {"FNNOME", "Fornecedor/Cliente"},
    {"DEVALORTOTAL", "Valor Total"}, {"DEFILAIMPRESSAO", "Fila de Impressão"}, {"DEOBSERVACAO", "Observação"},
    {"OFDESCRICAO", "Operação"}, {"TRNOME", "Transportadora"}, {"TVDESCRICAO", "Tabela Vencimento"},
    {"VENOME", "Vendedor"}};
const pdvColuna pdvColunasItens[] = {{"DECODIGO", "Número"}, {"PRDESCRICAO", "Produto"},
                                     {"DEITQUANTIDADE", "Quantidade"}, {"DEITVALOR", "Valor Unitário"},
                                     {"DEITVALORTOTAL", "Valor Total"}};

// Taking the array by reference lets the compiler deduce K, so a table can grow without a separate
// length. Old columns go first, which makes the call repeatable.
template <size_t K>
void pdvColunas(ui::DBGrid& g, const pdvColuna (&c)[K])
{
    g.BeginUpdateColumns();
    g.ClearColumns();
    for (const pdvColuna& k : c)
        g.AddColumn(k.campo, k.titulo);
    g.EndUpdateColumns();
}

// Gives the position of the checked button among the group's radio buttons, counted in the order
// Qt returns the children, not from the button names. Ordem and Onde go by the number in the name,
// so both orders have to agree. With nothing checked the answer is 0, the first choice.
int pdvMarcado(QWidget* grupo)
{
    int i = 0;
    for (QRadioButton* r : grupo->findChildren<QRadioButton*>()) {
        if (r->isChecked())
            return i;
        ++i;
    }
    return 0;
}

// Registers both statements under the class name. The sample condition takes the place of the
// filters, which bbOKClick assembles at run time, and order 0 sorts by De.DECODIGO.
const RegistroInstrucoes pdvInstrucoes{"TfmPesquisaDevolucao", [] {
    return QStringList{TfmPesquisaDevolucao::SQLPesquisa(" and De.DELOCAL like cast(? as varchar(60))", 0), QString(pdvItens)};
}};

} // namespace

TfmPesquisaDevolucao::TfmPesquisaDevolucao(QWidget* parent)
    : ui::Form("fmPesquisaDevolucao", parent),
      quDevolucao(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDevolucao"),
      quItens(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quItens"),
      ui_(std::make_unique<Ui::TfmPesquisaDevolucao>())
{
    ui_->setupUi(this);
    BindFields({&quDevolucao, &quItens});
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultButton = ui_->bbOK;
    // The 1 in the mask keeps the slashes in the text, so an empty date reads "  /  /  " and
    // bbOKClick has to test for that as well as for blank.
    for (ui::MaskEdit* e : {ui_->edPeriodoInicial, ui_->edPeriodoFinal})
        e->SetEditMask("!99/99/99;1;_");
    ui_->stbPesquisa->AddPanel(200);
    ui_->stbPesquisa->AddPanel(200);
    pdvColunas(*ui_->dbgdDevolucao, pdvColunasDevolucao);
    pdvColunas(*ui_->dbgdItens, pdvColunasItens);
    for (ui::DBGrid* g : {ui_->dbgdDevolucao, ui_->dbgdItens}) {
        g->SetRowSelect(true);
        // The handler gets the column, while dbgdGeralTitleClick wants its index, so the index is
        // found by comparing addresses. g is captured by value: the loop variable is gone by the
        // time of a click.
        g->OnTitleClick = [g](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    dbgdGeralTitleClick(*g, i);
        };
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        QAction* produtos = new QAction("Visualizar &Produtos", g);
        QAction* devolucao = new QAction("Visualizar  &Devolução", g);
        ui::OnTriggered(produtos, this, [this] { VisualizarProdutosClick(); });
        ui::OnTriggered(devolucao, this, [this] { VisualizarDevolucaoClick(); });
        g->addAction(produtos);
        g->addAction(devolucao);
    }
    ui_->dbgdDevolucao->OnDblClick = [this] { dbgdDevolucaoDblClick(); };
    ui::OnClick(ui_->bbOK, this, [this] { bbOKClick(); });
    // Only a starting value; bbOKClick adds an exact branch condition under the same parameter, so
    // clearing the edit does not widen the search.
    if (dmGlobal->ParamEmpresa("UGFILTRAFILIAL") == "T")
        ui_->edFilial->setText(dmGlobal->FilialAtual());
}

// Defined here since the header only forward-declares the types held by the two unique_ptr
// members, and deleting them needs the full definitions.
TfmPesquisaDevolucao::~TfmPesquisaDevolucao() = default;

QLineEdit& TfmPesquisaDevolucao::Filtro(const char* nome) { return *findChild<QLineEdit*>(nome); }

void TfmPesquisaDevolucao::DefinePeriodo(const QString& inicial, const QString& final)
{
    ui_->edPeriodoInicial->SetText(inicial);
    ui_->edPeriodoFinal->SetText(final);
}

void TfmPesquisaDevolucao::Ordem(int indice) { findChild<QRadioButton*>("rgOrdem" + QString::number(indice))->setChecked(true); }
void TfmPesquisaDevolucao::Onde(int indice) { findChild<QRadioButton*>("rgOnde" + QString::number(indice))->setChecked(true); }
ui::DBGrid& TfmPesquisaDevolucao::GradeDevolucao() { return *ui_->dbgdDevolucao; }
ui::StatusPanels& TfmPesquisaDevolucao::Status() { return *ui_->stbPesquisa; }

void TfmPesquisaDevolucao::FormShow()
{
    if (!gancho_)
        gancho_ = std::make_unique<ui::HookModeScope>(ui::HookMode::Search);
    SalvarConfiguracaoDBGrid(*ui_->dbgdDevolucao, true);
    SalvarConfiguracaoDBGridComNome(*ui_->dbgdItens, true, "dbgdItensDevolucao");
    // the period of the current month
    const QDate hoje = QDate::currentDate();
    const QDate inicio(hoje.year(), hoje.month(), 1);
    DefinePeriodo(inicio.toString("dd/MM/yy"), inicio.addMonths(1).toString("dd/MM/yy"));
}

void TfmPesquisaDevolucao::FormClose(ui::CloseAction& action)
{
    (void)action;
    SalvarConfiguracaoDBGrid(*ui_->dbgdDevolucao, false);
    SalvarConfiguracaoDBGridComNome(*ui_->dbgdItens, false, "dbgdItensDevolucao");
    gancho_.reset();
}

// condicoes goes in as SQL text, so typed values must not be part of it, only ? marks. An ordem
// outside 0..4 falls to the nearest end, e.g. 7 sorts by De.DEDATAEMISSAO.
QString TfmPesquisaDevolucao::SQLPesquisa(const QString& condicoes, int ordem)
{
    return QString(pdvSelecao) + pdvDe + condicoes + " order by " + pdvOrdens[std::clamp(ordem, 0, 4)];
}

// Builds the condition text and the value list side by side, opens the list with them, then reuses
// both for the count. Each ? appended needs its value appended in the same step, or the later
// values would bind to the wrong marks.
void TfmPesquisaDevolucao::bbOKClick()
{
    TraceScope t("TfmPesquisaDevolucao.bbOKClick");
    ui_->dbgdItens->setVisible(false);
    ui_->dbgdDevolucao->setVisible(true);
    QString condicoes = dmGlobal->SQLFiltroFilial("ADEC01DE", "De");
    QVariantList valores;
    const int onde = pdvMarcado(ui_->rgOnde);
    for (const pdvFiltro& f : pdvFiltros) {
        const QString texto = Filtro(f.edit).text().trimmed().toUpper();
        if (texto.isEmpty())
            continue;
        condicoes += QString(" and ") + f.coluna + " like cast(? as varchar(60))";
        // With "abc" typed, texto is ABC and choice 0 binds ABC%, choice 2 %ABC and any other
        // %ABC%.
        valores << (onde == 0 ? texto + "%" : onde == 2 ? "%" + texto : "%" + texto + "%");
    }
    if (dmGlobal->ParamEmpresa("UGFILTRAFILIAL") == "T") {
        condicoes += " and De.DELOCAL = ?";
        valores << dmGlobal->FilialAtual();
    }
    const struct {
        ui::MaskEdit* edit;
        const char* condicao;
    } periodo[] = {{ui_->edPeriodoInicial, " and De.DEDATAEMISSAO >= ?"}, {ui_->edPeriodoFinal, " and De.DEDATAEMISSAO <= ?"}};
    for (const auto& p : periodo) {
        const QString texto = p.edit->Text();
        if (texto.trimmed().isEmpty() || texto == "  /  /  ")
            continue;
        // Qt reads a two-digit year as 19xx. Years before 1950 move up a century: 31/12/24 gives
        // 1924 and becomes 2024, while 50 to 99 stay 1950 to 1999.
        QDate d = QDate::fromString(texto, "dd/MM/yy");
        if (d.isValid() && d.year() < 1950)
            d = d.addYears(100);
        condicoes += p.condicao;
        // A date that cannot be parsed is bound as typed; if the database refuses it, the error
        // ends in the message below.
        valores << (d.isValid() ? QVariant(d) : QVariant(texto));
    }
    try {
        quDevolucao.Close();
        nf::Prepara(quDevolucao, SQLPesquisa(condicoes, pdvMarcado(ui_->rgOrdem)), valores);
        const QString criador = dmGlobal->ParamEmpresa("UGCREATORPESQUISA");
        if (criador == "S" || criador == "D")
            dmGlobal->AdicionaFieldDraveCreatorAlias(quDevolucao, "ADEC01DE", "De");
        quDevolucao.Open();
        // The stored code is turned into a caption on display only. Codes other than S and N read
        // as not printed, and an empty list shows nothing.
        if (db::Field* f = quDevolucao.FindField("DEFILAIMPRESSAO"))
            f->OnGetText = [](db::Field& campo, QString& texto, bool) {
                texto = campo.Owner().IsEmpty() ? QString() : QStringLiteral("Devolução não Impressa");
                for (const auto& [codigo, mostrado] : pdvSituacoes)
                    if (campo.AsString() == QLatin1String(codigo))
                        texto = QString::fromUtf8(mostrado);
            };
        if (db::Field* f = quDevolucao.FindField("DECODIGO"))
            f->DisplayFormat = "00000";
        if (db::Field* f = quDevolucao.FindField("DEVALORTOTAL"))
            f->DisplayFormat = "###,###,##0.00";
        const int encontrados = nf::Valor("select count(*)" + QString(pdvDe) + condicoes, valores).toInt();
        ui_->stbPesquisa->Panels(1).SetText("Registros Encontrados: " + QString::number(encontrados));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaDevolucao.bbOKClick", e);
        MostraAviso("Erro na pesquisa. Verifique a validade dos parâmetros", true);
    }
    // The total is counted once per window, as the panel is no longer empty afterwards; it covers
    // the whole table, whatever the filters.
    if (ui_->stbPesquisa->Panels(0).Text().isEmpty() && dmGlobal->ParamEmpresa("UGCONTAREGISTROPESQ") != "S")
        ui_->stbPesquisa->Panels(0).SetText("Total de Registros: " +
                                            QString::number(nf::Valor("select count(*) from ADEC01DE").toInt()));
}

void TfmPesquisaDevolucao::VisualizarProdutosClick()
{
    if (!quDevolucao.Active() || quDevolucao.IsEmpty())
        return;
    try {
        nf::Abre(quItens, pdvItens, {quDevolucao.FieldByName("DECODIGO").AsInteger(), quDevolucao.FieldByName("DELOCAL").AsString()});
        for (const char* c : {"DEITQUANTIDADE", "DEITVALOR", "DEITVALORTOTAL"})
            if (db::Field* f = quItens.FindField(c))
                f->DisplayFormat = "###,###,##0.00##";
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaDevolucao.VisualizarProdutosClick", e);
        MostraAviso("Não foi possível visualizar itens do documento", true);
    }
    ui_->dbgdDevolucao->setVisible(false);
    ui_->dbgdItens->setVisible(true);
}

void TfmPesquisaDevolucao::VisualizarDevolucaoClick()
{
    ui_->dbgdItens->setVisible(false);
    ui_->dbgdDevolucao->setVisible(true);
}

// Accepts only with a current row, because SelecionaDevolucao reads the key from quDevolucao after
// the window closes.
void TfmPesquisaDevolucao::dbgdDevolucaoDblClick()
{
    if (quDevolucao.Active() && !quDevolucao.IsEmpty())
        SetModalResult(ui::mrOk);
}

// On false, numero and filial keep the caller's values. The key is read before the delete, since
// quDevolucao is a member of the window; the catch clears the global and frees the window before
// passing the error on.
bool SelecionaDevolucao(int& numero, QString& filial)
{
    TraceScope t("SelecionaDevolucao");
    auto* janela = new TfmPesquisaDevolucao();
    fmPesquisaDevolucao = janela;
    bool ok = false;
    try {
        ok = janela->ShowModal() == ui::mrOk && janela->quDevolucao.Active() && !janela->quDevolucao.IsEmpty();
        if (ok) {
            numero = janela->quDevolucao.FieldByName("DECODIGO").AsInteger();
            filial = janela->quDevolucao.FieldByName("DELOCAL").AsString();
        }
    } catch (...) {
        fmPesquisaDevolucao = nullptr;
        delete janela;
        throw;
    }
    fmPesquisaDevolucao = nullptr;
    delete janela;
    return ok;
}
