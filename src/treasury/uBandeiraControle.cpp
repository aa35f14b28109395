// The card receivables control window.
#include "treasury/uBandeiraControle.h"
#include "treasury/uBandeira.h"
#include "treasury/uBandeiraControleImp.h"
#include "treasury/uCadastrosTesouraria.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "prompts/uAutorizacao.h"
#include "reports/uVisualizadorRelatorio.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "shared/uXls.h"
#include "ui_uBandeiraControle.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

// Turns the filters typed in the window into one search, shows its rows in a grid, and hands that
// same open query to the settlement, the undo, the totals, the export and the report. quConsulta
// is the state they share: Pesquisar fills and opens it, and the settlement, undo and totals do
// nothing while it is closed. The three settlement buttons ask first, run the operation, then
// search again so the grid shows the new state. The due date is the one column that can be edited
// in the grid, and it is written back through usConsulta.
TfmBandeiraControle* fmBandeiraControle = nullptr;

namespace {

// Runs during static initialisation, before any window exists, so the module can be opened by its
// class name. The pointer above is constant-initialised and therefore already null by then.
const bool bandeiraControleRegistrado = [] {
    RegistrarJanelaModulo("TfmBandeiraControle", fmBandeiraControle);
    return true;
}();

// Gives the SQL texts of this window without running them: the query is built here but not opened.
// All filter fields get a value, since the statement is built from the filters. The lambda
// dereferences dmGlobal, so it must be called only once that exists.
const RegistroInstrucoes instrucoesBandeiraControle{"TfmBandeiraControle", [] {
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    bandeira::FiltroBandeira f;
    f.filial = f.bandeira = f.centroCusto = f.tipoPagamento = "'1'";
    f.emissaoInicial = f.emissaoFinal = f.vencimentoInicial = f.vencimentoFinal = f.pagamentoInicial =
        f.pagamentoFinal = QDate::currentDate();
    f.situacao = "Aberto";
    f.tipoDocumento = "CC - Cartão Crédito";
    bandeira::MontaPesquisaBandeira(q, f);
    // The update text repeats the one the constructor puts in usConsulta.ModifySQL; a change to
    // one has to be made in the other as well.
    return QStringList{q.SQLText(), "update ACRC50CRBA set CRBADATAVENCIMENTO = :CRBADATAVENCIMENTO, UGMODIFICADO = "
                                    "current_timestamp where CRBACODIGO = :OLD_CRBACODIGO"};
}};

// Items of the document type box. The chosen text goes whole into FiltroBandeira::tipoDocumento,
// code and description together, so rewording an item changes what the search receives. The first,
// empty item stands for no choice.
const QStringList tiposDocumentoBandeira{
    "", "1 - Carnê", "2 - Duplicata/Boleto", "3 - Recibo", "4 - Cheque", "5 - Fundo", "6 - Endosso", "7 - R$",
    "8 - Cartão", "9 - CEntrega", "R - Reembolso Rodoviário", "P - Reembolso Postal", "V - Venda à Vista Com Vale",
    "D - Débito em Conta", "B - Depósito em Conta", "C - Carteira", "S - Cheque Surpresa", "O - Bônus",
    "N - Consignação", "E - Cheque Devolvido", "U - Custódia", "T - Protestado", "M - Cheque Descontado",
    "A - Duplicata Descontada", "CI - Cheque Incobrável", "DI - Duplicata Incobrável", "CA -Cheque à Vista",
    "BO - Boleto", "CR - Crédito", "CT - Cartório", "Z - Cartão BNDES", "CD - Cartão Débito", "CC - Cartão Crédito"};

// The grid's columns: field, title, width.
const struct { const char* campo; const char* titulo; int largura; } colunasBandeira[] = {
    {"BANOME", "Bandeira", 154},          {"NUMERO_DOCUMENTO", "Documento", -1}, {"STRPARCELA", "Parc.", 60},
    {"IDCODIGO", "Cód. Tipo Pag.", -1},   {"TIPOPAGAMENTO", "Tipo Pagamento", 131},
    {"CRBAVALORCR", "Valor Movimentado", -1}, {"CRBAVALORDESPESAS", "Despesa", -1},
    {"CRBAVALOR", "Valor Crédito", 91},   {"CRBADATAVENCIMENTO", "Vencimento", -1},
    {"CRBADATAPAGAMENTO", "Pagamento", -1}, {"CODIGO_FILIAL", "Filial", -1}};

// The generic search of each list box: kind and the column it answers.
struct PesquisaListaBandeira {
    // Key compared with the argument of PesquisaLista; it must match the strings given in the
    // constructor's click handlers.
    const char* caixa;
    TTipoPesquisa tipo;
    const char* coluna;
};
// "Filial" has no entry because PesquisaLista answers it earlier with a check list.
const PesquisaListaBandeira pesquisasListaBandeira[] = {
    {"Bandeira", tpBandeira, "BACODIGO"}, {"CCusto", tpCCusto, "CCCODIGO"}, {"TipoPag", tpTipoPagamento, "IDCODIGO"}};

// Gives an empty string for a blank date, which is how SubTitulo knows to leave out the label too.
QString DataFiltro(const ui::DateEdit* e) { return e->IsBlank() ? QString() : e->Text(); }

} // namespace

// Works without dmGlobal: the query then gets null connections and the constructor stops after
// building the controls, before any binding or stored configuration.
TfmBandeiraControle::TfmBandeiraControle(QWidget* parent)
    : ui::Form("fmBandeiraControle", parent),
      quConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quConsulta"),
      ui_(std::make_unique<Ui::TfmBandeiraControle>())
{
    (void)bandeiraControleRegistrado;
    (void)instrucoesBandeiraControle;
    ui_->setupUi(this);
    SetCaption("Controle de Bandeiras");
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbPesquisar;
    SetStayOnTop(true);
    setWindowState(windowState() | Qt::WindowMaximized);
    // These texts are passed on as they are by Filtro, so they must stay equal to the values
    // FiltroBandeira::situacao accepts.
    ui_->cbSituacao->addItems({"", "Aberto", "Pago"});
    ui_->cbTipoDocumento->addItems(tiposDocumentoBandeira);
    // Writes the due date alone and stamps the modification time. The OLD_ parameter finds the row
    // by the key it had when read. Making another column editable needs it added here, in
    // AfterOpen and in the grid loop.
    usConsulta.ModifySQL = QStringList{"update ACRC50CRBA set CRBADATAVENCIMENTO = :CRBADATAVENCIMENTO, UGMODIFICADO = "
                                       "current_timestamp where CRBACODIGO = :OLD_CRBACODIGO"};
    quConsulta.UpdateObject = &usConsulta;
    if (dmGlobal)
        dmGlobal->LigarTrace(quConsulta);
    // Wraps the handler that was there before instead of replacing it; the copy is taken before
    // the assignment, so it calls the earlier handler and not itself. This has to stay after
    // LigarTrace, or a handler set there would replace this one.
    quConsulta.AfterOpen = [rastro = quConsulta.AfterOpen](db::DataSet& ds) {
        if (rastro)
            rastro(ds);
        // Done at each opening, on the fields of the result just opened. The prefix tests cover
        // groups of columns: "CRBAVALOR" also matches CRBAVALORCR and CRBAVALORDESPESAS, and
        // "CRBADATA" matches both the due and the payment date.
        for (const QString& n : ds.FieldNames()) {
            db::Field& f = ds.FieldByName(n);
            f.ReadOnly = n != "CRBADATAVENCIMENTO";
            if (f.IsNumeric() && n.startsWith("CRBAVALOR"))
                f.DisplayFormat = "###,###,##0.00";
            if (n.startsWith("CRBADATA"))
                f.EditMask = "!99/99/99;1;_";
        }
        // Neither field has a column in colunasBandeira, yet the search must return both, as they
        // are looked up by name here.
        ds.FieldByName("NOME").DisplayLabel = "Razão Social Cliente";
        ds.FieldByName("NOME_FANTASIA").DisplayLabel = "Nome Fantasia Cliente";
    };

    ui::DBGrid& g = *ui_->dbgdBandeiras;
    g.SetMultiSelect(true);
    for (const auto& c : colunasBandeira) {
        ui::GridColumn& col = g.AddColumn(c.campo, c.titulo, c.largura);
        // Same rule as on the fields in AfterOpen: the grid column and the field must both allow
        // the edit.
        col.ReadOnly = QString(c.campo) != "CRBADATAVENCIMENTO";
        if (QString(c.campo) == "STRPARCELA")
            col.TitleAlignment = Qt::AlignHCenter;
    }
    // The event gives the column, while the shared title handler wants its index, so the column is
    // found again by address. Capturing g by reference holds because the grid itself owns this
    // handler.
    g.OnTitleClick = [&g](ui::GridColumn& c) {
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &c)
                dbgdGeralTitleClick(g, i);
    };
    // The form is the parent and deletes the menu. The requested point is relative to the grid's
    // viewport, hence the mapping through the viewport and not through the grid.
    auto* menu = new QMenu(this);
    ui::OnTriggered(menu->addAction("Total Selecionado"), this, [this] { TotalSelecionado(); });
    ui::OnTriggered(menu->addAction("Exporta para Excel"), this, [this] { ExportaExcel(); });
    ui::Connect(&g, &QWidget::customContextMenuRequested, this,
                [menu, &g](const QPoint& p) { menu->popup(g.viewport()->mapToGlobal(p)); });

    ui::OnClick(ui_->bbPesquisar, this, [this] { Pesquisar(); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { Relatorio(); });
    ui::OnClick(ui_->bbBaixar, this, [this] { bbBaixarClick(); });
    ui::OnClick(ui_->bbCaixaBaixa, this, [this] { bbCaixaBaixaClick(); });
    ui::OnClick(ui_->bbDesfazer, this, [this] { bbDesfazerClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesquisaFilial, this, [this] { PesquisaLista("Filial"); });
    ui::OnClick(ui_->sbPesquisaBandeira, this, [this] { PesquisaLista("Bandeira"); });
    ui::OnClick(ui_->sbPesquisaCCusto, this, [this] { PesquisaLista("CCusto"); });
    ui::OnClick(ui_->sbPesquisaTipoPag, this, [this] { PesquisaLista("TipoPag"); });
    // fmBandeira is a global read at the click, not when the window is built, so it may still be
    // null at this point.
    tesouraria::AoClicar(ui_->laBandeira, [] { ui::ShowForm(fmBandeira); });
    tesouraria::AoClicar(ui_->laCCusto,
                         [] { AbrirJanelaModulo("TfmCentroCusto", ModoJanela::NovaCadaVez, "Centros de Custo"); });
    tesouraria::AoClicar(ui_->laTipoPag,
                         [] { AbrirJanelaModulo("TfmTipoPagamento", ModoJanela::PrimeiroUso, "Tipos de Pagamento"); });
    if (!dmGlobal)
        return;
    BindFields({&quConsulta});
    // Comes after the columns were added, because the grid's configuration applies to existing
    // columns. The true passed for the grid here pairs with the false in FormClose.
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    SalvarConfiguracaoDBGrid(g, true);
}

// The body runs before the members are destroyed, so the query closes while usConsulta, which it
// points to, still exists.
TfmBandeiraControle::~TfmBandeiraControle() { quConsulta.Close(); }

ui::DBGrid& TfmBandeiraControle::Grade() { return *ui_->dbgdBandeiras; }

void TfmBandeiraControle::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (!dmGlobal)
        return;
    SalvarConfiguracaoDBGrid(*ui_->dbgdBandeiras, false);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // A state other than browse means a due date is still being edited; it is posted before the
    // close, which would otherwise drop it.
    if (quConsulta.Active() && quConsulta.State() != db::DataSetState::dsBrowse)
        quConsulta.Post();
    quConsulta.Close();
}

// Copies the controls with no trimming or checking, so list boxes must already hold quoted codes
// such as '01','02', the form PesquisaLista writes.
bandeira::FiltroBandeira TfmBandeiraControle::Filtro() const
{
    bandeira::FiltroBandeira f;
    f.filial = ui_->edFilial->text();
    f.bandeira = ui_->edBandeira->text();
    f.centroCusto = ui_->edCCusto->text();
    f.tipoPagamento = ui_->edTipoPag->text();
    f.emissaoInicial = ui_->mdEmiIni->Date();
    f.emissaoFinal = ui_->mdEmiFim->Date();
    f.vencimentoInicial = ui_->mdVencIni->Date();
    f.vencimentoFinal = ui_->mdVencFim->Date();
    f.pagamentoInicial = ui_->mdPagIni->Date();
    f.pagamentoFinal = ui_->mdPagFim->Date();
    f.situacao = ui_->cbSituacao->currentText();
    f.tipoDocumento = ui_->cbTipoDocumento->currentText();
    return f;
}

void TfmBandeiraControle::Pesquisar()
{
    TraceScope t("[TfmBandeiraControle.Pesquisar]");
    // A pending due date edit is saved first, because the next call replaces the statement and
    // leaves the query closed.
    if (quConsulta.Active() && quConsulta.State() != db::DataSetState::dsBrowse)
        quConsulta.Post();
    bandeira::MontaPesquisaBandeira(quConsulta, Filtro());
    quConsulta.Open();
}

void TfmBandeiraControle::bbBaixarClick()
{
    // Any answer other than "Sim" cancels. After a "Sim" the search runs even when Baixar returned
    // early, for example because no account was chosen.
    if (MostraPergunta("Tem Certeza Que Deseja Efetuar Baixa?", {"Sim", "Não"}) != "Sim")
        return;
    Baixar(false);
    Pesquisar();
}

void TfmBandeiraControle::bbCaixaBaixaClick()
{
    if (MostraPergunta("Tem Certeza Que Deseja Efetuar Baixa?", {"Sim", "Não"}) != "Sim")
        return;
    Baixar(true);
    Pesquisar();
}

void TfmBandeiraControle::bbDesfazerClick()
{
    if (MostraPergunta("Tem Certeza Que Deseja Desfazer Baixa?", {"Sim", "Não"}) != "Sim")
        return;
    Desfazer();
    Pesquisar();
}

// Collects all the choices before touching a row: date rule, account when cash entries are wanted,
// then the scope. Leaving the account search without a code ends here with nothing settled.
void TfmBandeiraControle::Baixar(bool comCaixa)
{
    if (!quConsulta.Active())
        return;
    bandeira::OpcoesBaixaBandeira o;
    o.comCaixa = comCaixa;
    const QString opcao =
        MostraPergunta("Informe a Opção de Baixa.\r1 - Data Vencimento \r2 - Data Atual\r3 - Informar Data", {"1", "2", "3"});
    // Today serves option 2 directly and is the starting value handed to the date dialog of option
    // 3. Option 1 keeps porVencimento at its default of true, so this date is then not used.
    o.data = QDate::currentDate();
    if (opcao == "2") {
        o.porVencimento = false;
    } else if (opcao == "3") {
        o.porVencimento = false;
        if (!SelecionaData("Data da Baixa", "Informe a data em que devem ser baixados os documentos:", o.data))
            dmGlobal->MostraErro("Data informada inválida.");
    }
    if (comCaixa) {
        QString conta, r2, r3;
        if (!SelecionaPesquisaGeral(tpCXConta, conta, r2, r3, "CONTA") || conta.trimmed().isEmpty())
            return;
        o.conta = conta.trimmed();
    }
    // Every answer but "Selecionados" means all rows. A null pointer stands for the whole search,
    // whereas "Selecionados" with nothing marked passes an empty list, which is not null.
    const bool todos = MostraPergunta("Deseja baixar todos ou apenas selecionados?", {"Todos", "Selecionados"}) != "Selecionados";
    const QList<db::Bookmark> selecionados = Grade().SelectedRows();
    bandeira::BaixaBandeira(quConsulta, o, todos ? nullptr : &selecionados);
    dmGlobal->MostraAviso("Operação efetuada com sucesso!");
}

void TfmBandeiraControle::Desfazer()
{
    if (!quConsulta.Active())
        return;
    quConsulta.First();
    const bool todos =
        MostraPergunta("Deseja Desfazer todos ou apenas selecionados?", {"Todos", "Selecionados"}) != "Selecionados";
    const QList<db::Bookmark> selecionados = Grade().SelectedRows();
    bandeira::DesfazBaixaBandeira(quConsulta, todos ? nullptr : &selecionados);
    dmGlobal->MostraAviso("Operação efetuada com sucesso!");
}

// Builds the filter line of the report from the filled boxes only: brands '01','02' and situation
// Pago give " Bandeira: '01','02' Sit: Pago". Branch, cost centre, document type and issue dates
// are not part of it.
QString TfmBandeiraControle::SubTitulo() const
{
    QString s;
    const std::pair<const char*, const ui::DateEdit*> datas[] = {{" Venc. Ini: ", ui_->mdVencIni},
                                                                  {" Venc. Fim: ", ui_->mdVencFim},
                                                                  {" Pag. Ini: ", ui_->mdPagIni},
                                                                  {" Pag. Fim: ", ui_->mdPagFim}};
    for (const auto& [rotulo, caixa] : datas)
        if (const QString d = DataFiltro(caixa); !d.isEmpty())
            s += rotulo + d;
    if (!ui_->edBandeira->text().trimmed().isEmpty())
        s += " Bandeira: " + ui_->edBandeira->text();
    if (!ui_->edTipoPag->text().trimmed().isEmpty())
        s += " Tipo Pag: " + ui_->edTipoPag->text();
    if (!ui_->cbSituacao->currentText().trimmed().isEmpty())
        s += " Sit: " + ui_->cbSituacao->currentText();
    return s;
}

void TfmBandeiraControle::Relatorio()
{
    if (!quConsulta.Active())
        Pesquisar();
    // The report keeps a reference to quConsulta and walks its rows, so the query must stay open
    // until Preview returns. First then puts the grid back on the first row.
    TqrBandeiraControleImp r(quConsulta, SubTitulo());
    UsaVisualizador(r);
    r.Preview();
    quConsulta.First();
}

void TfmBandeiraControle::TotalSelecionado()
{
    if (!quConsulta.Active())
        return;
    // One copy of the selection serves the three sums, so they cover the same rows.
    const QList<db::Bookmark> s = Grade().SelectedRows();
    const auto soma = [&](const char* campo) {
        return db::FormatFloat("###,###,###,###,##0.00", TdmGlobal::LacoDeSomaSelecionado(quConsulta, s, campo));
    };
    dmGlobal->MostraAviso("Valor Total Movimentado: R$ " + soma("CRBAVALORCR") + "\r" + "Valor Total Despesa: R$ " +
                          soma("CRBAVALORDESPESAS") + "\r" + "Valor Total Crédito: R$ " + soma("CRBAVALOR"));
}

void TfmBandeiraControle::ExportaExcel()
{
    const QString arquivo = ui::interaction().SaveFileName("Exporta para Excel", {}, "Excel (*.xlsx)|*.xlsx");
    if (arquivo.isEmpty())
        return;
    try {
        GridToExcelFile(&Grade(), arquivo);
    } catch (const std::exception& e) {
        dmGlobal->MostraAviso("Não foi possível exportar os dados.\rErro: " + TratarExcecao(e), true);
    }
    dmGlobal->MostraAviso("Operação efetuada com sucesso!");
}

// Branches replace the whole box, the other lists grow by one code per search: '01' in the box and
// 02 chosen give '01','02'. A code chosen twice is listed twice. A name found in no entry does
// nothing.
void TfmBandeiraControle::PesquisaLista(const QString& caixa)
{
    if (caixa == "Filial") {
        const QString filiais =
            SelecionaListaCheck(TpPesqFilial, "Filtro de Filiais", " Filial",
                                "select CODIGO || ' - ' || NOME from EA order by CODIGO", {});
        if (!filiais.trimmed().isEmpty())
            ui_->edFilial->setText("'" + filiais + "'");
        return;
    }
    for (const PesquisaListaBandeira& p : pesquisasListaBandeira) {
        if (caixa != p.caixa)
            continue;
        QLineEdit* e = caixa == "Bandeira" ? ui_->edBandeira : caixa == "CCusto" ? ui_->edCCusto : ui_->edTipoPag;
        QString codigo, r2, r3;
        if (!SelecionaPesquisaGeral(p.tipo, codigo, r2, r3, p.coluna) || codigo.trimmed().isEmpty())
            return;
        e->setText(e->text().trimmed().isEmpty() ? "'" + codigo.trimmed() + "'"
                                                 : e->text() + ",'" + codigo.trimmed() + "'");
        return;
    }
}
