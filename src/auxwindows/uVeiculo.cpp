/*
 * Runs the register of vehicles and equipment, which are rows of one dataset told apart by EVID,
 * "V" or "E". The constructor wires lists, grids and buttons only when the module is ready.
 * RegistroMudou, called on activation and handed to AoMudarRegistro, picks the upper tab and
 * refreshes the information text. PaginaInferiorMudou loads the data of a lower page when that
 * page is chosen, with Codigo() as key. The search handlers share one path: choose a code, put the
 * dataset in edit state if needed, write the field.
 */
#include "auxwindows/uVeiculo.h"
#include "ui_uVeiculo.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uCadastroOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/FieldFormat.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "products/uPesquisaProdutos.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <initializer_list>

TfmVeiculo* fmVeiculo = nullptr;

namespace {

const bool registradaVeiculo = [] {
    RegistrarJanelaModulo("TfmVeiculo", fmVeiculo);
    RegistrarJanelaTeste("TfmVeiculo", fmVeiculo);
    return true;
}();

// CriarDataOut runs before dmOut is dereferenced, so callers need not test the pointer. It runs on
// every access and therefore has to bear being repeated.
TdmOut& OutDoVeiculo()
{
    CriarDataOut();
    return *dmOut;
}
db::Query& Veiculo() { return OutDoVeiculo().quVeiculo; }

// The lists of the register: control, texts, and whether the column keeps the first character of the text.
struct ListaVeiculo {
    const char* controle;
    QStringList textos;
    bool primeiraLetra;
};
// Shared by the vehicle and equipment status lists. It must stay above kListas, which copies it
// during static initialisation in order of declaration.
const QStringList kStatusVeiculo{"Disponível", "Reservado", "Locado", "Sublocado", "Em Uso", "Vendido", "Inativo"};
// Where the first letter is kept, the letters within a list must differ, or two texts would share
// one value. The statuses give D, R, L, S, E, V and I. The colours cannot work that way, since
// "Azul" and "Amarelo" both begin with A, so they keep the whole text.
const ListaVeiculo kListas[] = {
    {"dbcbTipo", {"Veículo", "Equipamento"}, true},
    {"dbcbCor", {"Azul", "Amarelo", "Branco", "Bordo", "Cinza", "Prata", "Preto", "Verde", "Vermelho"}, false},
    {"dbcbCombustivel", {"A - Alcóol", "D - Diesel", "G - Gasolina", "N - Gás Natural", "B - Bi-Combustível"}, true},
    {"dbcbControle", {"Kilômetro", "Hora"}, true},
    {"dbcbStatus", kStatusVeiculo, true},
    {"dbcbEqStatus", kStatusVeiculo, true},
    {"dbcbProcedencia", {"Nacional", "Importado"}, true},
    {"dbcbSubLocado", {"Sim", "Não"}, true},
};

// The result has the same order and length as the texts, so the two lists pair by position: "D -
// Diesel" gives "D".
QStringList PrimeirasLetras(const QStringList& textos)
{
    QStringList r;
    for (const QString& t : textos)
        r << t.left(1);
    return r;
}

// The columns of the cash-movement pages: field, title; "Inicial"/"Final" follow the control kind.
const std::pair<const char*, const char*> kColunasFluxo[] = {
    {"CONTA", "Conta Origem"},   {"CODIGO_BANCO", "Conta Destino"}, {"VALOR_SAIDA", ""},
    {"HISTORICO", ""},           {"DATA_MVTO", "Data"},             {"NUMERO_DOCUMENTO", "Documento"},
    {"XMTRAKMINICIAL", ""},      {"XMTRAKMFINAL", ""},               {"XMTRALITROS", ""},
};

// Both cash-movement pages use this dataset, so only one of them can hold its rows at a time.
db::Query& CaixaMov() { return dmFinanceiro()->quCXMov; }

} // namespace

// Lists the distinct values already stored in a column, in order and at most limite of them;
// coalesce drops nulls and empty texts. The column name goes into the SQL text as it is, so it
// must be a fixed name from the code, such as EVSEGURADOR. The first arg fills %1 and the second
// fills every %2.
QStringList ValoresAnterioresVeiculo(const QString& coluna, int limite)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quValoresVeiculo");
    q.SetSQLText(QString("select first %1 %2 from AUGC20EV where coalesce(%2, '') <> '' group by %2 order by %2")
                     .arg(limite)
                     .arg(coluna));
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    return r;
}

// max() takes the highest odometer value recorded for the vehicle, and the format rounds it to a
// whole number: 45210.6 is shown as 45211. The average is shown with two decimals.
QString InformacaoVeiculo(int veiculo)
{
    const double km = dmGlobal->CarregaNumero("max(PMDESTINOODOMETRO)", "ACOC81PM",
                                              "where EVCODIGO = " + QString::number(veiculo));
    const double media = OutDoVeiculo().RetornaMediaConsumoVeiculo(veiculo, {}, {});
    return "Última KM informada pelo PMC: " + QString::number(km, 'f', 0) +
           "  Consumo Médio: " + db::FormatFloat("###,###,###,###,##0.00", media);
}

// Both limits are exclusive. For type "K", a check made at 10000 km with a frequency of 5000 is
// not yet overdue at 15000 but is at 15001. The day is a parameter, so the result depends on the
// arguments alone.
bool ItemVerificacaoVencido(const QString& tipo, double ultimoPMCKM, double ultimaKM, const QDate& ultimaData,
                            double frequencia, const QDate& hoje)
{
    if (tipo == "K")
        return ultimoPMCKM > ultimaKM + frequencia;
    // The frequency counts days here, with any fraction dropped. A check made on day 100 with
    // frequency 30 is overdue from day 131. Without a valid last date the item is not reported as
    // overdue.
    if (tipo == "P")
        return ultimaData.isValid() && hoje > ultimaData.addDays(qint64(frequencia));
    return false;
}

TfmVeiculo::TfmVeiculo(QWidget* parent) : ui::Form("fmVeiculo", parent), ui_(std::make_unique<Ui::TfmVeiculo>())
{
    (void)registradaVeiculo;
    ui_->setupUi(this);
    SetCaption("Controle de Veículos e Equipamentos");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbSalvar;
    // Stops before any dataset is touched. event, FormShow and FormClose repeat this test because
    // the window may exist without its data.
    if (!ModuloOutPronto())
        return;
    TdmOut& o = OutDoVeiculo();
    // A name with no matching combo box in the layout is skipped, so a renamed control loses its
    // list without any message.
    for (const ListaVeiculo& l : kListas)
        if (auto* c = findChild<ui::DBComboBox*>(l.controle))
            c->SetItems(l.textos, l.primeiraLetra ? PrimeirasLetras(l.textos) : QStringList());

    // the grids' columns
    {
        ui::DBGrid& g = *ui_->dbgdItens;
        g.AddColumn("IVCODIGO", "Código").EllipsisButton = true;
        g.AddColumn("IVDESCRICAO", "Descrição").ReadOnly = true;
        g.AddColumn("EVIVULTIMADATA", "Data Verificado");
        g.AddColumn("EVIVULTIMAKM", "KM Verificada");
        g.AddColumn("evivProximaVerificacao", "Próx.Ver.").ReadOnly = true;
        g.AddColumn("IVFREQ", "Frequência").ReadOnly = true;
        g.OnEditButtonClick = [this](ui::GridColumn&) { dbgdItensEditButtonClick(); };
        // Only the title of the code column offers to insert all the items; the other titles do
        // nothing.
        g.OnTitleClick = [this](ui::GridColumn& c) {
            if (c.FieldName == "IVCODIGO")
                dbgdItensTitleClick();
        };
        // The row number and the column are ignored. The colour comes from the current row of
        // quVeiculoIt, so that dataset has to stand on the row being painted, and an overdue item
        // is red in each of its cells. The datasets are read again on each call, and a closed or
        // empty one leaves the style untouched.
        g.OnCellColor = [](int, ui::GridColumn&, ui::CellStyle& estilo) {
            db::Query& v = OutDoVeiculo().quVeiculo;
            db::Query& it = OutDoVeiculo().quVeiculoIt;
            if (!v.Active() || v.IsEmpty() || !it.Active() || it.IsEmpty())
                return;
            if (ItemVerificacaoVencido(it.FieldByName("IVFREQTIPO").AsString().trimmed(),
                                       v.FieldByName("evUltimoPMCKM").AsFloat(), it.FieldByName("EVIVULTIMAKM").AsFloat(),
                                       it.FieldByName("EVIVULTIMADATA").AsDate(), it.FieldByName("IVFREQ").AsFloat(),
                                       QDate::currentDate())) {
                estilo.Background = Qt::red;
                estilo.Foreground = Qt::black;
            }
        };
    }
    // No columns are added to this grid here, because they depend on the type of the record;
    // PaginaInferiorMudou builds them.
    ui_->dbgdAssociados->OnEditButtonClick = [this](ui::GridColumn&) { dbgdAssociadosEditButtonClick(); };
    {
        ui::DBGrid& g = *ui_->dbgdGrupos;
        g.AddColumn("GRCODIGO", "Código").EllipsisButton = true;
        g.AddColumn("DESCRICAO", "Descrição").ReadOnly = true;
        g.OnEditButtonClick = [this](ui::GridColumn&) { dbgdGruposEditButtonClick(); };
    }
    for (ui::DBGrid* g : {ui_->dbgdFluxo, ui_->dbgdAbastecimentos}) {
        for (const auto& [campo, titulo] : kColunasFluxo)
            g->AddColumn(campo, QString::fromUtf8(titulo));
        g->ReadOnly = true;
    }
    ui_->dbgdAbastecimentos->AddColumn("XMCALCKM", "Percorrido");
    ui_->dbgdAbastecimentos->AddColumn("XMCALCMEDIA", "Média");
    // These two titles also serve as keys: PaginaInferiorMudou finds the columns by "Inicial" and
    // "Final" when it swaps their fields. Changing a title here means changing it there too.
    for (int i = 0; i < ui_->dbgdAbastecimentos->ColumnCount(); ++i) {
        ui::GridColumn& c = ui_->dbgdAbastecimentos->Columns(i);
        if (c.FieldName == "XMTRAKMINICIAL")
            c.Title = "Inicial";
        else if (c.FieldName == "XMTRAKMFINAL")
            c.Title = "Final";
    }
    // leaving a grid writes its row
    for (auto [g, ds] : {std::pair{ui_->dbgdAssociados, &o.quVeiculoEq}, std::pair{ui_->dbgdItens, &o.quVeiculoIt},
                         std::pair{ui_->dbgdGrupos, &o.quVeicGru}})
        ui::OnFocusChange(g, [ds](bool entrando) {
            if (!entrando)
                dmGlobal->SalvarAlteracoes(*ds);
        });

    BindFields({&o.quVeiculo, &o.quVeiculoEq, &o.quVeiculoIt, &o.quVeicGru, &CaixaMov(), &dmParceiros->quMotorista,
                &dmFinanceiro()->quCCusto});

    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [] { dmGlobal->SalvarAlteracoes(Veiculo()); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbExcluir, this, [] { dmGlobal->ExcluirRegistro(Veiculo()); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(ui_->sbFoto, this, [this] { sbFotoClick(); });
    ui::OnClick(ui_->sbItensVerificacao, this,
                [] { siblings::Call("Mor3Out70", "ShowJanelaOut", {QString("fmItemVerificacao")}); });
    ui::OnClick(ui_->sbMovimentoKM, this,
                [this] { siblings::Call("Mor3Out70", "AbreMovimentoKMVeiculo", {0, Codigo()}); });
    ui::OnClick(ui_->sbRelMovimento, this, [this] { RelatorioMovimentoVeiculo(Codigo()); });
    // Both cost centre buttons share a handler, since vehicle and equipment are rows of one
    // dataset and both keep the code in CCCODIGO.
    ui::OnClick(ui_->sbCentroCusto, this, [this] { sbCentroCustoClick(); });
    ui::OnClick(ui_->sbEqCentroCusto, this, [this] { sbCentroCustoClick(); });
    ui::OnClick(ui_->sbCliente, this, [this] { sbClienteClick(); });
    ui::OnClick(ui_->sbProduto, this, [this] { sbProdutoClick(); });
    LegendaAbreItem(ui_->laMotorista, "miPrincFornecedorCadFornecedor");
    LegendaAbreItem(ui_->laCentroCusto, "miPrincOutrosCentroCusto");
    LegendaAbreItem(ui_->laEqCentroCusto, "miPrincOutrosCentroCusto");
    // Connected before the page is chosen below, so a change made there already passes through
    // PaginaInferiorMudou. Qt sends no signal when the page is already the current one.
    ui::Connect(ui_->pcInferior, &QTabWidget::currentChanged, this, [this](int) { PaginaInferiorMudou(); });

    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    o.CarregaVeiculo(0);
    ui_->pcInferior->setCurrentWidget(ui_->tsObservacao);
    // These values are read while the window is being built; nothing here refreshes them while it
    // stays open.
    ui_->dbcbSeguradora->SetItems(ValoresAnterioresVeiculo("EVSEGURADOR"));
    ui_->dbcbCorretor->SetItems(ValoresAnterioresVeiculo("EVCORRETOR"));
    // Matches the choice MostraTipo makes for a record without a type, so the window starts
    // without the vehicle tab.
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA") == "39") {
        ui_->pcTipo->setTabVisible(ui_->pcTipo->indexOf(ui_->tsVeiculo), false);
        ui_->pcTipo->setTabVisible(ui_->pcTipo->indexOf(ui_->tsPneu), false);
    }
    // Created after CarregaVeiculo(0), so that first load does not reach RegistroMudou through it.
    // The lambda captures this, so the object is held by the window and must not outlive it.
    aoMudar_ = std::make_unique<AoMudarRegistro>(o.quVeiculo, [this] { RegistroMudou(); }, "EVID");
}

TfmVeiculo::~TfmVeiculo() = default;

QTabWidget& TfmVeiculo::PaginasTipo() { return *ui_->pcTipo; }
QTabWidget& TfmVeiculo::PaginasInferiores() { return *ui_->pcInferior; }
QLabel& TfmVeiculo::Informacao() { return *ui_->laInformacao; }
ui::DBGrid& TfmVeiculo::Itens() { return *ui_->dbgdItens; }
ui::DBGrid& TfmVeiculo::Associados() { return *ui_->dbgdAssociados; }
ui::DBGrid& TfmVeiculo::Abastecimentos() { return *ui_->dbgdAbastecimentos; }
QComboBox& TfmVeiculo::Seguradoras() { return *ui_->dbcbSeguradora; }

QStringList TfmVeiculo::TiposVisiveis() const
{
    QStringList r;
    for (int i = 0; i < ui_->pcTipo->count(); ++i)
        if (ui_->pcTipo->isTabVisible(i))
            r << ui_->pcTipo->tabText(i);
    return r;
}

// 0 stands for no current record. Callers pass it on as it is, and RegistroMudou treats it as
// nothing to show.
int TfmVeiculo::Codigo() const
{
    db::Query& v = Veiculo();
    return v.Active() && !v.IsEmpty() ? v.FieldByName("EVCODIGO").AsInteger() : 0;
}

// Trimmed because the callers compare with "V" and "E" exactly; a padded "V " would match neither.
QString TfmVeiculo::Tipo() const
{
    db::Query& v = Veiculo();
    return v.Active() && !v.IsEmpty() ? v.FieldByName("EVID").AsString().trimmed() : QString();
}

bool TfmVeiculo::event(QEvent* e)
{
    if (!ModuloOutPronto())
        return ui::Form::event(e);
    // A search or question dialog takes the focus from this window too. Testing for a modal widget
    // keeps that from running FormDeactivate, which would close datasets in the middle of a
    // choice.
    if (e->type() == QEvent::WindowActivate && !QApplication::activeModalWidget())
        ui::Guard([this] { FormActivate(); });
    else if (e->type() == QEvent::WindowDeactivate && isVisible() && !QApplication::activeModalWidget())
        ui::Guard([this] { FormDeactivate(); });
    return ui::Form::event(e);
}

// Opening the window can run FormActivate twice, from here and from the WindowActivate event, so
// its steps have to bear repeating.
void TfmVeiculo::FormShow()
{
    if (ModuloOutPronto())
        FormActivate();
}

void TfmVeiculo::FormActivate()
{
    dmGlobal->AbreComInstrucaoPropria(dmParceiros->quFornecedor);
    for (db::Query* q : std::initializer_list<db::Query*>{&dmParceiros->quMotorista, &dmFinanceiro()->quCCusto})
        if (!q->Active())
            q->Open();
    // Only a starting tab: the RegistroMudou call that follows moves to the tab of the record's
    // type when there is a record.
    ui_->pcTipo->setCurrentIndex(dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA") == "39" ? 1 : 0);
    RegistroMudou();
}

void TfmVeiculo::FormDeactivate()
{
    for (db::Query* q : std::initializer_list<db::Query*>{&dmParceiros->quFornecedor, &dmParceiros->quMotorista})
        q->Close();
    // The cost centre dataset is left open while a row in it is being edited, as closing it would
    // drop that row.
    if (!EmEdicaoOut(dmFinanceiro()->quCCusto))
        dmFinanceiro()->quCCusto.Close();
    CaixaMov().Close();
}

void TfmVeiculo::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (ModuloOutPronto())
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

// An explicit type wins over the company parameter: "V" shows the vehicle tab even with "39". An
// empty type shows equipment with "39" and vehicle otherwise. The tyre tab is hidden in both
// cases.
void TfmVeiculo::MostraTipo(const QString& tipo)
{
    const bool equipamento = tipo == "E" || (tipo.isEmpty() && dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA") == "39");
    QTabWidget& p = *ui_->pcTipo;
    p.setTabVisible(p.indexOf(ui_->tsVeiculo), !equipamento);
    p.setTabVisible(p.indexOf(ui_->tsEquipamento), equipamento);
    p.setTabVisible(p.indexOf(ui_->tsPneu), false);
    p.setCurrentWidget(equipamento ? ui_->tsEquipamento : ui_->tsVeiculo);
    QTabWidget& inf = *ui_->pcInferior;
    inf.setTabText(inf.indexOf(ui_->tsAssociados), equipamento ? "Veículos Associados" : "Equipamentos Associados");
}

void TfmVeiculo::RegistroMudou()
{
    if (Codigo() <= 0) {
        // A row being inserted may have no code yet, but its type already decides the tabs. The
        // information text is left alone, since there is no code to look up.
        if (Veiculo().State() == db::DataSetState::dsInsert)
            MostraTipo(Tipo());
        return;
    }
    MostraTipo(Tipo());
    ui_->laInformacao->setText(InformacaoVeiculo(Codigo()));
}

// Runs on a page change, not on a record change. For that reason the handlers that insert, cancel
// or search go back to tsObservacao, and the next page chosen loads for the record then current.
void TfmVeiculo::PaginaInferiorMudou()
{
    TdmOut& o = OutDoVeiculo();
    // Both are closed on every change, so only the page being shown loads them again.
    CaixaMov().Close();
    o.quVeiculoIt.Close();
    const int codigo = Codigo();
    QWidget* pagina = ui_->pcInferior->currentWidget();
    if (pagina == ui_->tsItens) {
        o.CarregaVeiculoItensVerificacao(codigo);
    } else if (pagina == ui_->tsAssociados) {
        ui::DBGrid& g = *ui_->dbgdAssociados;
        // Declared before the columns are cleared and alive to the end of the branch, so its scope
        // covers the whole rebuild.
        ui::ColumnsUpdate lote(g);
        g.ClearColumns();
        // A link row has the vehicle in EVCODIGO and the equipment in EVCODIGOVINCULADO. Vehicle
        // 12 loads with (12, 0) and lists the equipment codes; equipment 30 loads with (0, 30) and
        // lists the vehicle codes.
        if (Tipo() == "V") {
            o.CarregaVeiculoEquipamento(codigo, 0);
            g.AddColumn("EVCODIGOVINCULADO", "Código").EllipsisButton = true;
            g.AddColumn("EVMODELOEQUIPAMENTO", "Descrição").ReadOnly = true;
        } else if (Tipo() == "E") {
            o.CarregaVeiculoEquipamento(0, codigo);
            g.AddColumn("EVCODIGO", "Código").EllipsisButton = true;
            g.AddColumn("EVMODELOVEICULO", "Descrição").ReadOnly = true;
        } else {
            o.quVeiculoEq.Close();
        }
    } else if (pagina == ui_->tsFluxo) {
        dmFinanceiro()->CarregaCXMov({}, 0, {}, {}, false, codigo, 0, {}, {}, {}, {});
    } else if (pagina == ui_->tsAbastecimentos) {
        // The same load as the page above, narrowed by one more SQL condition on the destination
        // account.
        dmFinanceiro()->CarregaCXMov({}, 0, {}, {}, false, codigo, 0, {}, {}, {},
                                     " and CDestino.Conta_De_despesa ='C'");
        // Records controlled by hour show the minute fields, the others the kilometre fields. The
        // columns are found by title because an earlier run may already have swapped their field
        // names.
        const bool hora = Veiculo().Active() && Veiculo().FieldByName("EVCONTROLE").AsString() == "H";
        ui::DBGrid& g = *ui_->dbgdAbastecimentos;
        for (int i = 0; i < g.ColumnCount(); ++i) {
            ui::GridColumn& c = g.Columns(i);
            if (c.Title == "Inicial")
                c.FieldName = hora ? "XMTRAMINUTOINICIAL" : "XMTRAKMINICIAL";
            else if (c.Title == "Final")
                c.FieldName = hora ? "XMTRAMINUTOFINAL" : "XMTRAKMFINAL";
        }
        g.ApplyColumns();
    } else if (pagina == ui_->tsGrupos) {
        o.CarregaVeicGrupo(codigo);
    }
}

void TfmVeiculo::bbNovoClick()
{
    // The insert comes first, because MostraTipo then reads the type from the new row.
    dmGlobal->InserirRegistro(Veiculo());
    ui_->pcInferior->setCurrentWidget(ui_->tsObservacao);
    MostraTipo(Tipo());
    ui_->dbcbTipo->setFocus();
}

void TfmVeiculo::bbCancelarClick()
{
    dmGlobal->CancelarAlteracoes(Veiculo());
    ui_->pcInferior->setCurrentWidget(ui_->tsObservacao);
}

void TfmVeiculo::bbImprimirClick()
{
    // Saved before the report window opens, so that changes still on screen are not left out of
    // it.
    dmGlobal->SalvarAlteracoes(Veiculo());
    AbrirJanelaModulo("TfmVeiculoRelatorio", ModoJanela::PrimeiroUso, "Relatório de Veículos e Equipamentos");
}

void TfmVeiculo::sbPesquisaClick()
{
    QString codigo, r2, r3;
    // A cancelled search or an empty code keeps the current record and page.
    if (!SelecionaPesquisaGeral(TTipoPesquisa::TpVeiculo, codigo, r2, r3, "EVCODIGO") || codigo.isEmpty())
        return;
    OutDoVeiculo().CarregaVeiculo(codigo.toInt());
    ui_->pcInferior->setCurrentWidget(ui_->tsObservacao);
}

void TfmVeiculo::sbFotoClick()
{
    // Saved first, because the code read on the next line is the key under which the picture is
    // kept.
    dmGlobal->SalvarAlteracoes(Veiculo());
    dmGlobal->InserirImagem("ftFoto", QString::number(Codigo()), "V", 0, dmParceiros->quFoto,
                            "Imagem de Veículos e Equipamentos");
}

// The search comes before Edit, so giving up leaves the row out of edit state. A row already being
// edited or inserted is written to directly.
void TfmVeiculo::sbCentroCustoClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpCCusto, codigo, r2, r3, "ccCodigo") || codigo.isEmpty())
        return;
    if (!EmEdicaoOut(Veiculo()))
        Veiculo().Edit();
    Veiculo().FieldByName("CCCODIGO").SetAsString(codigo);
}

void TfmVeiculo::sbClienteClick()
{
    QString nome, codigo, tipo;
    // Any value of the parameter other than "N", an empty one included, passes true.
    if (!SelecionaCliente(nome, codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N") || codigo.isEmpty())
        return;
    if (!EmEdicaoOut(Veiculo()))
        Veiculo().Edit();
    Veiculo().FieldByName("CLCODIGO").SetAsString(codigo);
}

void TfmVeiculo::sbProdutoClick()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    // The search also returns a description, prices and taxes, but only the product code is
    // written to the record.
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false) || codigo.isEmpty())
        return;
    if (!EmEdicaoOut(Veiculo()))
        Veiculo().Edit();
    Veiculo().FieldByName("PRCODIGO").SetAsString(codigo);
}

void TfmVeiculo::dbgdAssociadosEditButtonClick()
{
    QString codigo, tipo, r3;
    // The type of the chosen record comes back in the second result, so it can be compared with
    // Tipo() without another query.
    if (!SelecionaPesquisaGeral(TTipoPesquisa::TpVeiculo, codigo, tipo, r3, "EVCODIGO", "EVID") || codigo.isEmpty())
        return;
    const QString meu = Tipo();
    tipo = tipo.trimmed();
    if (meu == "V" && tipo != "E")
        dmGlobal->MostraErro("Um veículo somente pode estar vinculado a um equipamento");
    if (meu == "E" && tipo != "V")
        dmGlobal->MostraErro("Um equipamento somente pode estar vinculado a um veículo");
    db::Query& eq = OutDoVeiculo().quVeiculoEq;
    if (!eq.Active())
        return;
    // An empty dataset gets a new row; otherwise the current row is edited, so the choice replaces
    // its code instead of adding a link.
    if (!EmEdicaoOut(eq)) {
        if (eq.IsEmpty())
            eq.Append();
        else
            eq.Edit();
    }
    // Writes the opposite side of the link: vehicle 12 choosing equipment 30 puts 30 in
    // EVCODIGOVINCULADO.
    eq.FieldByName(meu == "V" ? "EVCODIGOVINCULADO" : "EVCODIGO").SetAsInteger(codigo.toInt());
}

void TfmVeiculo::dbgdItensEditButtonClick()
{
    QString codigo, descricao, tipo;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::TpItensVerificacaoVeiculoEqui, codigo, descricao, tipo, "IVCODIGO",
                                "IVDESCRICAO", "IVFREQTIPO") ||
        codigo.isEmpty())
        return;
    db::Query& it = OutDoVeiculo().quVeiculoIt;
    if (!EmEdicaoOut(it)) {
        if (it.IsEmpty())
            it.Append();
        else
            it.Edit();
    }
    // Only the code is written; the description and frequency columns are read-only in the grid.
    it.FieldByName("IVCODIGO").SetAsInteger(codigo.toInt());
}

void TfmVeiculo::dbgdItensTitleClick()
{
    // The answer is compared with the button text, so "Sim" must be spelled alike in the list and
    // in the test.
    if (MostraPergunta("Deseja inserir todos itens de verificação cadastrados para esse veículo?", {"Sim", "Não"}) !=
        "Sim")
        return;
    OutDoVeiculo().InserirTodosItensVerificacao(Codigo());
    // Loaded again after the insert, so the grid shows the new rows.
    OutDoVeiculo().CarregaVeiculoItensVerificacao(Codigo());
}

void TfmVeiculo::dbgdGruposEditButtonClick()
{
    QString codigo, r2, r3;
    if (!SelecionaPesquisaGeral(TTipoPesquisa::tpGrupo, codigo, r2, r3, "CODIGO") || codigo.isEmpty())
        return;
    db::Query& g = OutDoVeiculo().quVeicGru;
    if (!EmEdicaoOut(g)) {
        if (g.IsEmpty())
            g.Append();
        else
            g.Edit();
    }
    // The group code is written as text, unlike the integer codes of the other two grids.
    g.FieldByName("GRCODIGO").SetAsString(codigo);
}
