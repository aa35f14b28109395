/*
 * Builds the SQL for quoted items from the window's fields, runs it on a query shared through
 * dmOut, and shows and prints the result. A search assembles conditions as text, binds their
 * values by name and opens the query; with the curve box ticked it also copies each row, with its
 * ABC class, into a memory table. The report reads whichever of the two datasets the box selects
 * and asks the window for its subtitle and grouped quantities. The shared query's SQL is cut in
 * the constructor and put back on close, so those two steps belong together.
 */
#include "followup/uVendasCotado.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDataOutRegistros.h"
#include "auxiliary/uDmOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/report/Printing.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "sales/dmVendas.h"
#include "reports/uVisualizadorRelatorio.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "shared/uGlobal.h"
#include "shared/uProgresso.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uVendasCotado.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <exception>
#include <optional>

TfmVendasCotado* fmVendasCotado = nullptr;

using report::BandKind;
using report::ObjectKind;

namespace {

// Runs once while the program's statics are initialized, before any window exists; the constructor
// names it only so that it counts as used.
const bool cotadoRegistrada = [] {
    RegistrarJanelaModulo("TfmVendasCotado", fmVendasCotado);
    RegistrarJanelaTeste("TfmVendasCotado", fmVendasCotado);
    // value() gives an invalid QVariant for a missing argument, which becomes an empty string, and
    // AbrirCotacaoJustificar takes that as "leave this field alone".
    AcrescentarEntradaOut({"AbrirCotacaoJustificar", {"vendedor", "operador"}, [](QVariantList& a) -> QVariant {
                               AbrirCotacaoJustificar(a.value(0).toString(), a.value(1).toString());
                               return {};
                           }});
    return true;
}();

// The text at which the shared statement is cut: the search keeps what stands before it and writes
// its own where. It must match the statement letter for letter, because with no match indexOf
// gives -1 and left(-1) keeps the whole statement, old where included.
const char* const semPedido = "where lx.NUMERO_PEDIDO is null";

// The justification filter by the box's text; any other text typed: OBS equal to it.
struct FiltroJustificativa {
    const char* texto;
    // Appended straight after other conditions, hence the leading space and "and". The coalesce
    // makes a null OBS count as an empty one.
    const char* condicao;
};
const FiltroJustificativa justificativas[] = {
    {"Apenas Justificado", " and coalesce(lx.OBS, '') <> ''"},
    {"Apenas Não Justificado", " and coalesce(lx.OBS, '') = ''"},
    {"Todos", ""},
};

// The list order by "Ordenação" (the ABC curve always by quantity).
struct Ordenacao {
    const char* texto;
    const char* ordem;
};
// A box text that matches none of these makes the search order by lx.CODIGO.
const Ordenacao ordenacoes[] = {
    {"Valor Total", "lx.TOTAL_UNIT desc"},
    {"Valor Unitário", "lx.VALOR desc"},
    {"Quantidade", "lx.QUANTIDADE desc"},
};

// Creates the data module before touching dmOut, since the window binds its reference member to
// this query in the initializer list, before the constructor's body runs.
db::Query& QuVendasCotado()
{
    CriarDataOut();
    return dmOut->quVendasCotado;
}

// Rounds to cents, halves away from zero: 2.346 becomes 2.35.
double Arredonda2(double v) { return std::round(v * 100.0) / 100.0; }
QString Dinheiro(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

} // namespace

// Walks the rows once, adding each percentage to the running sum of the current class. The row
// that carries the sum past the limit still belongs to that class; only then is the class
// exhausted and the sum restarted. With quantities 60, 30, 10, total 100 and limits 50, 30, 20: 60
// is A and exhausts it, 30 is B and only reaches its limit, 10 brings the sum to 40, so it is
// still B and exhausts it. The quantities must come in descending order for the classes to mean
// anything.
std::vector<LinhaCurva> CurvaABC(const std::vector<double>& quantidades, double total, const double (&limite)[5])
{
    std::vector<LinhaCurva> r;
    bool esgotada[4] = {false, false, false, false};
    double acumulado = 0, somaClasse = 0;
    for (double q : quantidades) {
        LinhaCurva l;
        // A zero or negative quantity or total gives 0 instead of a division by zero. With a total
        // of 0 the sum never passes a limit, so every row comes out as A.
        l.percentual = q > 0 && total > 0 ? q * 100.0 / total : 0;
        acumulado += l.percentual;
        // Unlike acumulado, which grows over the whole list, this sum starts again at 0 whenever a
        // class is exhausted.
        somaClasse += l.percentual;
        l.acumulado = acumulado;
        int c;
        if (!esgotada[0] || limite[0] <= somaClasse) c = 0;
        else if (!esgotada[1] || limite[1] < somaClasse) c = 1;
        else if (!esgotada[2] || limite[2] < somaClasse) c = 2;
        else if (limite[3] > 0 && (!esgotada[3] || limite[3] <= somaClasse)) c = 3;
        else if (limite[4] > 0) c = 4;
        else c = 2;
        l.classe = QString(QChar('A' + c));
        // The comparison is strict: a class whose sum equals its limit stays open for the next
        // row. E has no flag because no class follows it.
        if (limite[c] > 0 && limite[c] < somaClasse) {
            somaClasse = 0;
            if (c < 4) esgotada[c] = true;
        }
        // One entry per quantity, in the same order; the search relies on this to pair entries
        // with rows by index.
        r.push_back(l);
    }
    return r;
}

TfmVendasCotado::TfmVendasCotado(QWidget* parent)
    : ui::Form("fmVendasCotado", parent), quVendasCotado(QuVendasCotado()), ui_(std::make_unique<Ui::fmVendasCotado>())
{
    (void)cotadoRegistrada;
    ui_->setupUi(this);
    DefaultCloseAction = ui::CloseAction::caFree;
    BindGlobal(&fmVendasCotado);
    // The full text is kept for FormClose; only the part before the where serves as the base of
    // each search.
    sqlOriginal_ = quVendasCotado.SQLText();
    baseSQL_ = sqlOriginal_.left(sqlOriginal_.indexOf(semPedido));
    struct CampoMemoria {
        const char* nome;
        db::FieldType tipo;
        int tamanho;
    };
    // Field names repeat those of the query so that grids and report columns work on either
    // dataset. DATA_EMISSAO is text of 10 characters here, the length of "dd/MM/yyyy", and not a
    // date.
    for (const CampoMemoria& c : {CampoMemoria{"NUMERO_PEDIDO", db::FieldType::ftString, 20},
                                  {"DATA_EMISSAO", db::FieldType::ftString, 10}, {"NOME", db::FieldType::ftString, 60},
                                  {"CODIGO", db::FieldType::ftString, 11}, {"DESCRICAO", db::FieldType::ftString, 60},
                                  {"OBS", db::FieldType::ftString, 25}, {"QUANTIDADE", db::FieldType::ftFloat, 0},
                                  {"VALOR", db::FieldType::ftFloat, 0}, {"TOTAL_UNIT", db::FieldType::ftFloat, 0},
                                  {"ABCPERC", db::FieldType::ftFloat, 0}, {"ABCACUMULADO", db::FieldType::ftFloat, 0},
                                  {"CURVAABC", db::FieldType::ftString, 1}})
        cdsProdutoCotado.AddField(c.nome, c.tipo, c.tamanho);
    cdsProdutoCotado.Name = "cdsProdutoCotado";
    // The structure is created only after all the fields have been added.
    cdsProdutoCotado.CreateDataSet();
    for (ui::NumberEdit* e : {ui_->edCurvaA, ui_->edCurvaB, ui_->edCurvaC, ui_->edCurvaD, ui_->edCurvaE})
        e->DisplayFormat = " ,0.00;- ,0.00";

    ui::DBGrid& g = *ui_->dbgdVendasCotado;
    const QColor tinta(0xE0, 0xE0, 0xE0);
    // The third value marks the column read-only and tints it grey, which leaves OBS, QUANTIDADE
    // and VALOR open to editing in the grid.
    for (const auto& [campo, titulo, leitura] :
         {std::tuple{"NUMERO_PEDIDO", "Pedido", true}, {"DATA_EMISSAO", "Emissão", true}, {"NOME", "Cliente", true},
          {"CODIGO", "Código", true}, {"DESCRICAO", "Produto", true}, {"OBS", "Justificativa", false},
          {"QUANTIDADE", "", false}, {"VALOR", "Valor Unit.", false}, {"TOTAL_UNIT", "", true}}) {
        ui::GridColumn& c = g.AddColumn(campo, QString::fromUtf8(titulo));
        c.ReadOnly = leitura;
        if (leitura) c.Color = tinta;
    }
    for (const char* c : {"NUMERO_PEDIDO", "DATA_EMISSAO", "NOME", "CODIGO", "DESCRICAO", "OBS", "QUANTIDADE", "VALOR",
                          "TOTAL_UNIT", "ABCPERC", "ABCACUMULADO", "CURVAABC"})
        ui_->DBGrid1->AddColumn(c).ReadOnly = true;
    BindFields({&quVendasCotado, &cdsProdutoCotado});
    for (ui::DBGrid* grade : {ui_->dbgdVendasCotado, ui_->DBGrid1})
        grade->OnTitleClick = [grade](ui::GridColumn& c) {
            // The event hands over the column itself while the sort routine wants its index, so
            // the column is found by address.
            for (int i = 0; i < grade->ColumnCount(); ++i)
                if (&grade->Columns(i) == &c) dbgdGeralTitleClick(*grade, i);
        };

    dmGlobal->CarregarConfiguracaoJanela(this);
    // Without the sales module the list of order-header fields is not filled here, and Condicoes
    // skips that filter as well.
    if (TdmVendas* vendas = dmVendas()) TdmGlobal::CarregaCamposTabelaManterOrdem(vendas->quVenda, ui_->cbCampos);
    ui_->cbCampos->setCurrentIndex(-1);   // no field chosen until the user picks one (the subtitle names it)
    ui_->cbJustificativa->setCurrentText("Todos");

    ui::OnClick(ui_->bbPesquisar, this, [this] { PesquisaProdutoCotados(); });
    ui::OnClick(ui_->bbVisualizar, this, [this] { bbVisualizarClick(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesqVendedor, this, [this] { sbPesqVendedorClick(); });
    ui::OnClick(ui_->sbPesqCliente, this, [this] { sbPesqClienteClick(); });
    ui::OnMouseClick(ui_->laVendedor, [this] {
        ui_->laVendedor->setText(ui_->laVendedor->text() == "Vendedor" ? "Todos Vendedores" : "Vendedor");
    });
    ui::Connect(ui_->ckCurvaAbc, &QCheckBox::toggled, this, [this](bool) { AtualizaGrades(); });
    for (QLineEdit* e : {ui_->edPedidoFim, ui_->edCliFim})
        ui::Connect(e, &QLineEdit::editingFinished, this, [this] { MarcaAgrupamento(); });
}

TfmVendasCotado::~TfmVendasCotado() = default;

bool TfmVendasCotado::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && dmParceiros)
        ui::Guard([this] {
            // The chosen seller is read before the list is reloaded and set again afterwards, so
            // coming back to the window does not lose the choice.
            const QVariant escolhido = ui_->dblcVendedor->KeyValue();
            dmParceiros->CarregaVendedores();
            ui_->dblcVendedor->SetListSource(&dmParceiros->quVendedor, "FCOD", "FNOME");
            if (escolhido.isValid() && !escolhido.isNull()) ui_->dblcVendedor->SetKeyValue(escolhido);
        });
    // the search's own progress window takes the activation for a while: that is no leaving of the window, and
    // the sellers' list stays for the seller chosen next
    else if (e->type() == QEvent::WindowDeactivate && dmParceiros && !ui_->dblcVendedor->KeyValue().isValid() &&
             !(fmProgresso && fmProgresso->isVisible()))
        dmParceiros->quVendedor.Close();
    // The base class gets every event, including the two handled above.
    return ui::Form::event(e);
}

void TfmVendasCotado::FormShow()
{
    SalvarConfiguracaoDBGrid(*ui_->dbgdVendasCotado, true);
    // The column is looked up by field name, so the pick list reaches OBS wherever the grid's
    // layout has placed it.
    for (int i = 0; i < ui_->dbgdVendasCotado->ColumnCount(); ++i)
        if (ui_->dbgdVendasCotado->Columns(i).FieldName == "OBS") {
            ui_->dbgdVendasCotado->Columns(i).PickList = JustificativasVendasCotado();
            ui_->dbgdVendasCotado->Columns(i).PickListFirstChar = false;
        }
    ui_->pcSelecao->setCurrentIndex(0);
    AtualizaGrades();
    if (dmParceiros) {
        dmParceiros->CarregaVendedores();
        ui_->dblcVendedor->SetListSource(&dmParceiros->quVendedor, "FCOD", "FNOME");
    }
}

void TfmVendasCotado::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    SalvarConfiguracaoDBGrid(*ui_->dbgdVendasCotado, false);
    // The query belongs to dmOut and outlives this window. If the filtered statement stayed in it,
    // the next window would not find the text it cuts at and would build its searches on top of
    // the old filters.
    quVendasCotado.Close();
    quVendasCotado.SetSQLText(sqlOriginal_);
    action = ui::CloseAction::caFree;
}

// Only switches the visible tab. Ticking the box does not search, so the curve's table stays as it
// was until the next search fills it.
void TfmVendasCotado::AtualizaGrades()
{
    const bool abc = ui_->ckCurvaAbc->isChecked();
    ui_->pcGrades->setTabVisible(0, !abc);
    ui_->pcGrades->setTabVisible(1, abc);
    ui_->pcGrades->setCurrentIndex(abc ? 1 : 0);
}

// Grouping needs the ticked box and both order limits at "00000"; the tick alone changes neither
// the list's order nor the printed lines.
bool TfmVendasCotado::Agrupando() const
{
    return ui_->ckAgruparVendasPerdidas->isChecked() && ui_->edPedidoIni->text().trimmed() == "00000" &&
           ui_->edPedidoFim->text().trimmed() == "00000";
}

// Only ever ticks the box; a range other than "00000" leaves it as it is, and it is Imprime that
// clears it before printing.
void TfmVendasCotado::MarcaAgrupamento()
{
    if (ui_->edPedidoIni->text().trimmed() == "00000" && ui_->edPedidoFim->text().trimmed() == "00000")
        ui_->ckAgruparVendasPerdidas->setChecked(true);
}

// Returns text that starts with " and", or nothing, so the caller must already have written a
// where. The statement must use the aliases lx and ve. A named parameter appears only when its
// field is in use, and Liga must then be called before opening.
QString TfmVendasCotado::Condicoes(bool comJustificativa) const
{
    QString c;
    if (ui_->laVendedor->text() == "Vendedor" && !ui_->dblcVendedor->KeyValue().toString().isEmpty())
        c += " and lx.FOCODIGOVENDEDOR like :VENDEDOR";
    if (!ui_->edOperador->text().trimmed().isEmpty()) c += " and lx.OPERADOR like :OPERADOR";
    c += dmGlobal->AdicionaFiltro("lx.NUMERO_PEDIDO", ui_->edPedidoIni->text(), ui_->edPedidoFim->text(),
                                  db::FieldType::ftString, "F");
    c += dmGlobal->AdicionaFiltro("lx.DATA_EMISSAO", ui_->edDtEntIni->text(), ui_->edDtEntFim->text(),
                                  db::FieldType::ftDate, "F");
    c += dmGlobal->AdicionaFiltro("lx.CLCODIGO", ui_->edCliIni->text(), ui_->edCliFim->text(), db::FieldType::ftString, "F");
    // the order-header column: only a field of the orders' dataset that is a column of AVEC8501
    // (the list shows the fields' captions: the caption is turned back into its field)
    const QString legenda = ui_->cbCampos->currentText().trimmed();
    if (!legenda.isEmpty() && !ui_->edAlternativo->text().trimmed().isEmpty())
        if (db::DataSet* venda = dmVendas() ? &dmVendas()->quVenda : nullptr) {
            // A caption that leads to no field is tried as the field name itself. Upper case is
            // needed for the comparison with the "VE." names below.
            QString campo = GetFieldbyDisplay(legenda, *venda);
            campo = (campo.isEmpty() ? legenda : campo).toUpper();
            // The name is joined into the SQL as text, so it must be both a field of the dataset
            // and a real column of AVEC8501; a field that exists only in the dataset would make
            // the statement fail.
            if (db::Field* f = venda->FindField(campo); f && dmGlobal->ColunasDasTabelas({{"ve", "AVEC8501"}}).contains("VE." + campo))
                c += dmGlobal->AdicionaFiltro("ve." + campo, ui_->edAlternativo->text(), {}, f->DataType, "C");
        }
    if (comJustificativa) {
        const QString j = ui_->cbJustificativa->currentText();
        bool achou = false;
        for (const FiltroJustificativa& f : justificativas)
            if (j == QString::fromUtf8(f.texto)) {
                c += f.condicao;
                achou = true;
            }
        // Any other text is a literal justification; Liga binds the box's text to this parameter.
        if (!achou) c += " and lx.OBS = :OBS";
    }
    return c;
}

// Works on any of the window's statements because it sets only the parameters it finds in them. It
// must come after SetSQLText, which brings the parameters in, and before Open.
void TfmVendasCotado::Liga(db::Query& q) const
{
    if (db::Param* p = q.GetParams().FindParam("VENDEDOR")) p->SetAsString(ui_->dblcVendedor->KeyValue().toString());
    if (db::Param* p = q.GetParams().FindParam("OPERADOR")) p->SetAsString(ui_->edOperador->text().trimmed());
    if (db::Param* p = q.GetParams().FindParam("OBS")) p->SetAsString(ui_->cbJustificativa->currentText());
}

// Sums with the conditions of the search, so the curve's percentages refer to the filtered
// selection and not to the whole table. On a database error it warns and returns 0, which CurvaABC
// turns into percentages of 0.
double TfmVendasCotado::RetornaTotCurvaSelecao()
{
    db::Query& q = dmGlobal->quExec;
    const QString sql = "select sum(lx.QUANTIDADE) from AVEC85LX lx left join AVEC8501 ve on ve.NUMERO_PEDIDO = "
                        "lx.NUMERO_PEDIDO where lx.LXID = 'C'" + Condicoes();
    try {
        q.Close();
        q.SetSQLText(sql);
        Liga(q);
        q.Open();
        // Read before the close, because quExec is a shared query and is released at once.
        const double r = q.Fields(0).AsFloat();
        q.Close();
        return r;
    } catch (const db::EAbort&) {
        // Caught ahead of the general handler so that an abort reaches the caller instead of
        // becoming a total of 0.
        throw;
    } catch (const std::exception&) {
        MostraAviso("[RetornaTotCurvaSelecao] quExec.Open\r" + sql);
        return 0;
    }
}

// Called by the report for each printed product while it walks the list, hence a query of its own
// that leaves the list's position untouched.
double TfmVendasCotado::AgruparVendasPerdidas(const QString& produto)
{
    QString sql = "select sum(lx.QUANTIDADE) from AVEC85LX lx where lx.LXID = 'C' and lx.NUMERO_PEDIDO = '00000' "
                  "and lx.CODIGO = :CODIGO";
    sql += dmGlobal->AdicionaFiltro("lx.DATA_EMISSAO", ui_->edDtEntIni->text(), ui_->edDtEntFim->text(),
                                    db::FieldType::ftDate, "F");
    if (ui_->laVendedor->text() == "Vendedor" && !ui_->dblcVendedor->KeyValue().toString().isEmpty())
        sql += " and lx.FOCODIGOVENDEDOR like :VENDEDOR";
    const QString j = ui_->cbJustificativa->currentText();
    bool achou = false;
    for (const FiltroJustificativa& f : justificativas)
        if (j == QString::fromUtf8(f.texto)) {
            sql += f.condicao;
            achou = true;
        }
    // The same rule as in Condicoes: the parameter must be present for a free text, or Liga would
    // have nothing to bind.
    if (!achou) sql += " and lx.OBS = :OBS";
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText(sql);
    // Bound here because Liga knows only the parameters that come from the window's fields.
    q->ParamByName("CODIGO").SetAsString(produto);
    Liga(*q);
    q->Open();
    return q->Fields(0).AsFloat();
}

// Checks the fields, opens the list and, for the curve, passes over the rows twice: once to
// collect the quantities, once to store each row with its class. Printing runs it too, so what is
// printed is always searched afresh.
void TfmVendasCotado::PesquisaProdutoCotados()
{
    TraceScope t("[TfmVendasCotado.PesquisaProdutoCotados]");
    // No return follows the warning, here or below, so ending the search rests on the call with
    // true as its second argument.
    if (ui_->cbJustificativa->currentText().trimmed().isEmpty())
        MostraAviso("Justificativa Inválida", true);
    if (dmGlobal->ParamEmpresa("PVITEMCOTADO") == "S" && ui_->laVendedor->text() == "Vendedor" &&
        ui_->dblcVendedor->KeyValue().toString().isEmpty())
        MostraAviso("Vendedor Inválido", true);
    // Emptied for every search, with or without the curve, so rows of an earlier curve do not
    // remain beside a new list.
    cdsProdutoCotado.EmptyTable();
    // Left empty until the filters have been read. The lambda below dereferences it and may be
    // called only after the emplace.
    std::optional<FaseProgresso> fase;
    const auto interrompida = [&] {
        if (!fase->Interrompida())
            return;
        // The progress window goes first so that it does not stand over the message; then both
        // datasets are emptied, so a half-built curve is never shown.
        fase.reset();
        cdsProdutoCotado.EmptyTable();
        quVendasCotado.Close();
        Log("[TfmVendasCotado.PesquisaProdutoCotados]", "Pesquisa interrompida pelo usuário");
        MostraAviso("Pesquisa interrompida pelo usuário. Nenhum registro foi carregado.", true);
    };
    const bool abc = ui_->ckCurvaAbc->isChecked();
    QString ordem;
    if (abc) {
        // CurvaABC expects the largest quantities first, whatever order the box asks for.
        ordem = "lx.QUANTIDADE desc";
    } else {
        for (const Ordenacao& o : ordenacoes)
            if (ui_->cbOrdenacao->currentText() == QString::fromUtf8(o.texto)) ordem = o.ordem;
        if (ordem.isEmpty()) ordem = "lx.CODIGO";
    }
    // grouped lost sales print one line per run of one product: its rows must be adjacent
    if (Agrupando()) ordem = "lx.CODIGO, " + ordem;
    const QString sql = baseSQL_ + "where lx.LXID = 'C'" + Condicoes() + "\norder by " + ordem;
    quVendasCotado.Close();
    quVendasCotado.SetSQLText(sql);
    Liga(quVendasCotado);
    if (bDetectarErroSQL) MostraAvisoExtenso("Sql da Pesquisa.", sql, false, QString::fromUtf8("Confirmação"));
    // the module's progress window, once the filters are read; its stop ends the curve at the next row and leaves
    // nothing to show or print
    fase.emplace(0, QStringLiteral("Aguarde. Carregando Dados..."));
    try {
        quVendasCotado.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Closes the progress window before the error message appears.
        fase.reset();
        MostraAviso("[quVendasCotado.Open] \r" + sql + "\r" + QString::fromUtf8(e.what()));
        return;
    }
    // Without the curve the work is done, since the grid reads the query directly.
    if (!abc || quVendasCotado.IsEmpty()) return;
    // Must be known before the first class is worked out, since each percentage is a share of it.
    const double total = RetornaTotCurvaSelecao();
    std::vector<double> quantidades;
    for (quVendasCotado.First(); !quVendasCotado.Eof(); quVendasCotado.Next()) {
        interrompida();
        quantidades.push_back(quVendasCotado.FieldByName("QUANTIDADE").AsFloat());
        fase->Passo();
    }
    // The position in the array is the class: 0 for A up to 4 for E.
    const double limites[5] = {ui_->edCurvaA->AsFloat(), ui_->edCurvaB->AsFloat(), ui_->edCurvaC->AsFloat(),
                               ui_->edCurvaD->AsFloat(), ui_->edCurvaE->AsFloat()};
    const std::vector<LinhaCurva> curva = CurvaABC(quantidades, total, limites);
    // Keeps step with the query's rows; both passes walk the same open result in the same order,
    // so curva[i] belongs to the current row.
    size_t i = 0;
    for (quVendasCotado.First(); !quVendasCotado.Eof(); quVendasCotado.Next(), ++i) {
        interrompida();
        fase->Passo();
        db::DataSet& o = quVendasCotado;
        cdsProdutoCotado.Append();
        for (const char* c : {"NUMERO_PEDIDO", "NOME", "CODIGO", "DESCRICAO", "OBS"})
            cdsProdutoCotado.FieldByName(c).SetAsString(o.FieldByName(c).AsString());
        // Turned into text because the memory table's column is a string.
        cdsProdutoCotado.FieldByName("DATA_EMISSAO").SetAsString(o.FieldByName("DATA_EMISSAO").AsDateTime().date().toString("dd/MM/yyyy"));
        for (const char* c : {"QUANTIDADE", "VALOR", "TOTAL_UNIT"})
            cdsProdutoCotado.FieldByName(c).SetAsFloat(o.FieldByName(c).AsFloat());
        cdsProdutoCotado.FieldByName("ABCPERC").SetAsFloat(curva[i].percentual);
        cdsProdutoCotado.FieldByName("ABCACUMULADO").SetAsFloat(curva[i].acumulado);
        cdsProdutoCotado.FieldByName("CURVAABC").SetAsString(curva[i].classe);
        cdsProdutoCotado.Post();
    }
    quVendasCotado.First();
    cdsProdutoCotado.First();
}

QString TfmVendasCotado::Subtitulo() const
{
    QString s = QString::fromUtf8("Período de: ") + ui_->edDtEntIni->text() + QString::fromUtf8(" até: ") +
                ui_->edDtEntFim->text() + "  Pedido de: " + ui_->edPedidoIni->text() + QString::fromUtf8(" até: ") +
                ui_->edPedidoFim->text() + "  Justificativa: " + ui_->cbJustificativa->currentText();
    s += ui_->laVendedor->text() == "Vendedor" ? "  Vendedor:" + ui_->dblcVendedor->currentText() + "  "
                                               : QString("  Vendedor:Todos  ");
    if (ui_->ckAgruparVendasPerdidas->isChecked())
        s += QString::fromUtf8(" - Agrupar Vendas Perdidas pelo Código do Produto");
    if (!ui_->cbCampos->currentText().isEmpty())
        s += "  " + ui_->cbCampos->currentText() + ": " + ui_->edAlternativo->text();
    return s;
}

// The order matters: the grouping box is settled first because the report's constructor writes it
// into the subtitle, and the search must fill the dataset before Prepare reads it. If the search
// ends by an exception, the report is freed and nothing is printed.
void TfmVendasCotado::Imprime(bool visualizar)
{
    if (!(ui_->edPedidoIni->text().trimmed() == "00000" && ui_->edPedidoFim->text().trimmed() == "00000"))
        ui_->ckAgruparVendasPerdidas->setChecked(false);
    auto r = std::make_unique<TqrVendasCotadoImp>(*this);
    PesquisaProdutoCotados();
    r->Prepare();
    if (visualizar)
        VisualizaRelatorio(*r);
    else
        r->Print(ui::PrintOptions{});
}

void TfmVendasCotado::bbVisualizarClick() { Imprime(true); }
void TfmVendasCotado::bbImprimirClick() { Imprime(false); }

void TfmVendasCotado::sbPesqVendedorClick()
{
    // A cancelled selection or an empty code leaves the current seller in place.
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ").trimmed() != "N") || codigo.isEmpty())
        return;
    if (tipo != "V") MostraErro("Fornecedor selecionado não é do tipo Vendedor");
    ui_->dblcVendedor->SetKeyValue(codigo);
}

void TfmVendasCotado::sbPesqClienteClick()
{
    QString nome, codigo, tipo;
    if (!SelecionaCliente(nome, codigo, tipo, false) || codigo.isEmpty()) return;
    // The same code at both ends narrows the range to this customer. setText does not emit
    // editingFinished, so MarcaAgrupamento does not run here.
    ui_->edCliIni->setText(codigo);
    ui_->edCliFim->setText(codigo);
}

// Empty arguments leave their fields as they are, and so does the start date; only the end date
// and the justification are always set.
void AbrirCotacaoJustificar(const QString& vendedor, const QString& operador)
{
    ShowJanelaOut("fmVendasCotado");
    // The global is bound by the window's constructor, so it is still null if no window was
    // created.
    if (!fmVendasCotado) return;
    Ui::fmVendasCotado& u = *fmVendasCotado->ui_;
    if (!vendedor.isEmpty()) {
        // Without this caption the seller set on the next line would be ignored by the search.
        u.laVendedor->setText("Vendedor");
        u.dblcVendedor->SetKeyValue(vendedor);
    }
    u.edDtEntFim->SetDate(QDate::currentDate().addDays(-1));
    u.cbJustificativa->setCurrentText("Todos");
    if (!operador.isEmpty()) u.edOperador->setText(operador);
    fmVendasCotado->PesquisaProdutoCotados();
}

// ---------------------------------------------------------------- the print

TqrVendasCotadoImp::TqrVendasCotadoImp(TfmVendasCotado& janela) : report::Report("qrVendasCotadoImp"), janela_(janela)
{
    Title = "Produtos Cotados";
    Page.SetPaper("Letter");
    Page.Landscape = false;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    // The usable width. The total column ends at 174 + 14 = 188 and the curve column starts at w -
    // 7, so w must be at least 195 or the two overlap.
    const double w = Page.Width - Page.LeftMargin - Page.RightMargin;
    const bool abc = janela.ui_->ckCurvaAbc->isChecked();
    // Chosen once, at construction; the search that follows must run with the box in the same
    // state, or the report reads the dataset that was not filled for it.
    db::DataSet* dados = abc ? static_cast<db::DataSet*>(&janela.cdsProdutoCotado) : &janela.quVendasCotado;
    const QString nome = abc ? "cdsProdutoCotado" : "quVendasCotado";
    SetDataSet(nome, dados);

    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 28);
    ti.FrameSides = 0xF;
    report::ReportObject& t = ti.AddLabel("qrlaTitulo", 0, 2, Title, w);
    t.Alignment = report::HAlign::Center;
    t.Font.Bold = true;
    t.Font.Size = 12;
    ti.AddLabel("qrlaEmpresa", 1, 9, " Empresa: " + dmGlobal->ParamEmpresa("NOME"), 110);
    ti.AddLabel("qrlaCNPJ", 1, 14, "CNPJ: " + dmGlobal->ParamEmpresa("CICCGC"), 80);
    ti.AddLabel("qrlaProgramaTitulo", w - 60, 9, "Programa:", 20);
    ti.AddLabel("qrlaPrograma", w - 38, 9, "Viz16", 36);
    ti.AddLabel("qrlaDataTitulo", w - 60, 14, QString::fromUtf8("Data Emissão:"), 22);
    ti.Add(ObjectKind::SystemData, "qrsdData", w - 38, 14, 36, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraTitulo", w - 60, 19, QString::fromUtf8("Hora Emissão:"), 22);
    ti.Add(ObjectKind::SystemData, "qrsdHora", w - 38, 19, 36, 4.5).System = report::SystemKind::Time;
    report::ReportObject& sub = ti.Add(ObjectKind::Memo, "qrlaSubTitulo", 1, 23.5, w - 2, 4);
    sub.Text = janela.Subtitulo();
    sub.WordWrap = true;

    struct Coluna {
        const char* nome;
        const char* titulo;
        const char* campo;   // "" : a label the row fills
        double x, w;
    };
    const Coluna colunas[] = {
        {"qrdbPedido", "Pedido", "NUMERO_PEDIDO", 0, 20},  {"qrdbCliente", "Cliente", "NOME", 21, 40},
        {"qrdbEmissao", "Emissão", "DATA_EMISSAO", 62, 18}, {"qrdbCodigo", "Código", "CODIGO", 81, 20},
        {"qrdbDescricao", "Descrição", "DESCRICAO", 102, 44}, {"qrlaQtd", "QTD", "", 147, 12},
        {"qrdbValor", "Valor R$", "VALOR", 160, 13},       {"qrlaTotal", "Total R$", "", 174, 14},
        {"qrdbCurva", "Curva ABC", "CURVAABC", w - 7, 7},
    };
    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 6);
    report::Band& de = AddBand(BandKind::Detail, "qrbnDetalhe", 5);
    de.DataSet = dados;
    for (const Coluna& c : colunas) {
        // The class is computed only into the memory table, so the plain list has no such column.
        if (!abc && QString(c.campo) == "CURVAABC") continue;
        // Gives headers names of their own: "qrdbPedido" becomes "qrlaCabPedido" and "qrlaQtd"
        // becomes "qrlaCabQtd". FindObject("qrlaQtd") below must reach the detail label and not
        // its header.
        report::ReportObject& l = cab.AddLabel(QString(c.nome).replace("qrdb", "qrlaCab").replace("qrlaQtd", "qrlaCabQtd")
                                                   .replace("qrlaTotal", "qrlaCabTotal"),
                                               c.x, 1, QString::fromUtf8(c.titulo), c.w);
        l.Font.Bold = true;
        report::ReportObject& o = *c.campo ? de.AddDataText(c.nome, c.x, 0, c.w, nome, c.campo)
                                           : de.AddLabel(c.nome, c.x, 0, {}, c.w);
        if (QString(c.campo) == "VALOR" || !*c.campo) {
            o.Alignment = l.Alignment = report::HAlign::Right;
            // Only bound fields take a mask; the two calculated labels receive text that is
            // already formatted.
            if (*c.campo) o.Mask = "###,###,##0.00";
        }
        // The memory table's date is already text, so the mask is for the query's real date alone.
        if (QString(c.campo) == "DATA_EMISSAO" && !abc) o.Mask = "dd/mm/yyyy";
    }
    de.BeforePrint = [this, dados](report::Band&, bool& imprime) {
        const bool agrupa = janela_.Agrupando();
        const QString codigo = dados->FieldByName("CODIGO").AsString();
        // Rounded before multiplying so that the printed total agrees with the printed price: 3 at
        // 2.346 print as 2.35 and 7.05, not 7.04.
        const double preco = Arredonda2(dados->FieldByName("VALOR").AsFloat());
        double quantidade = dados->FieldByName("QUANTIDADE").AsFloat();
        if (agrupa) {
            // the last row of a run of one product prints the product's line
            const int n = dados->RecNo();
            // Tested first, so the look-ahead never steps past the end of the data.
            bool ultimo = n >= dados->RecordCount();
            if (!ultimo) {
                dados->Next();
                ultimo = dados->FieldByName("CODIGO").AsString() != codigo;
                // Goes back to the row being printed; otherwise the report's own walk through the
                // data would skip one.
                dados->SetRecNo(n);
            }
            // With codes 10, 10, 20 the first row is held back, the second prints product 10, and
            // the third prints product 20 as the last row. This works only because the search puts
            // lx.CODIGO first when grouping.
            imprime = ultimo;
            // Leaves before the counters, so rows held back enter neither the record count nor the
            // total.
            if (!imprime) return;
            // The sum for the product replaces the row's own quantity, while the price stays that
            // of the last row of the run.
            quantidade = janela_.AgruparVendasPerdidas(codigo);
        }
        FindObject("qrlaQtd")->Text = db::FormatFloat("###,##0.###", quantidade);
        FindObject("qrlaTotal")->Text = Dinheiro(quantidade * preco);
        ++registros;
        totalGeral += quantidade * preco;
    };

    report::Band& su = AddBand(BandKind::Summary, "qrbnSumario", 8);
    su.FrameSides = 0xF;
    su.AddLabel("qrlaRegistrosTitulo", 1, 1.5, "Total Registros", 28).Font.Bold = true;
    su.AddLabel("qrlaRegistros", 30, 1.5, {}, 20);
    su.AddLabel("qrlaTotalGeralTitulo", 120, 1.5, "Total Geral", 22).Font.Bold = true;
    su.AddLabel("qrlaTotalGeral", 150, 1.5, {}, w - 150).Alignment = report::HAlign::Right;
    // The totals are complete only after the last detail row, so these two labels are filled when
    // the summary prints.
    su.BeforePrint = [this](report::Band&, bool&) {
        FindObject("qrlaRegistros")->Text = QString::number(registros);
        FindObject("qrlaTotalGeral")->Text = Dinheiro(totalGeral);
    };
    report::Band& ro = AddBand(BandKind::PageFooter, "qrbnRodape", 6);
    ro.AddLabel("qrlaPagina", w - 40, 1, QString::fromUtf8("Página:"), 18);
    ro.Add(ObjectKind::SystemData, "qrsdPagina", w - 20, 1, 20, 5).System = report::SystemKind::PageNumber;
    // Each run starts from zero; preparing the same report again would otherwise add to the
    // earlier totals.
    BeforePrint = [this](report::Report&) {
        registros = 0;
        totalGeral = 0;
    };
    OnPreview = [this](report::Report&, report::PreparedReport&) { VisualizaRelatorio(*this); };
}
