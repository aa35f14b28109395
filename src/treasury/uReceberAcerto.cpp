// The settlement window: the search, the selection kept as a list of keys, its totals, and the callers' flows.
#include "treasury/uReceberAcerto.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "reports/uRelatorio.h"
#include "sales/uServicosVendas.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include "ui_uReceberAcerto.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <algorithm>
#include <optional>

// Searches receivable instalments, gathers some of them into a selection and hands that selection
// to the merge. The selection is the key list selecao_, and quSelecao is only its view: adding or
// removing keys ends in ReabreSelecao, which rebuilds the statement and binds the keys again,
// while a reset empties the list and leaves quSelecao closed. The totals come from a separate
// query, so CRAcertoAtualizaTotal has to run after the list changes. CondicaoChavesAcerto writes
// the condition on the keys and VinculaChavesAcerto fills its parameters; both must receive the
// same list. The free functions at the end open the window with its filters preset for other parts
// of the program.
TfmReceberAcerto* fmReceberAcerto = nullptr;
double rValTotSel = 0, rValPagSel = 0, rValDesSel = 0, rValDevSel = 0, rValJurSel = 0;

namespace {

// The initialiser is run for its side effect: it ties the class name to the global window pointer
// while the static objects are built, before a window exists.
const bool acrRegistrada = [] {
    RegistrarJanelaModulo("TfmReceberAcerto", fmReceberAcerto);
    return true;
}();

// The outer join keeps a title whose customer row is missing; its NOME is then null. The aliases
// cr and cli are relied on by the conditions and orders appended later, and the trailing blank
// lets them follow directly.
const QString acrColunas = QStringLiteral(
    "select cr.CODIGO_CLIENTE, cr.CODIGO_FILIAL, cr.CODIGO_VENDEDOR, cr.DATA_EMISSAO, cr.DATA_PAGAMENTO, "
    "cr.DATA_VENCIMENTO, cr.NUMERO_DO_BANCO, cr.NUMERO_DOCUMENTO, cr.OBSERVACAO, cr.SEQUENCIA, "
    "cr.SITUACAO_DOCUMENTO, cr.TIPO_DOCUMENTO, cr.VALOR_DESCONTO, cr.VALOR_DEVOLUCAO, cr.VALOR_DOCUMENTO, "
    "cr.VALOR_JUROS, cr.VALOR_PAGO, cr.CRSERIE, cr.OFCODIGO, cli.NOME, cr.AOCODIGO, cr.CRNOSSONUMERO "
    "from ACRC5001 cr left outer join AUGC0301 cli on cli.CODIGO_CLIENTE = cr.CODIGO_CLIENTE ");
// Tests a key column for null, so the statement keeps its columns but returns no row. It stands in
// for the key condition when the selection is empty.
const QString acrNenhum = QStringLiteral("Where (cr.numero_documento is null) ");
// the selection in the order of the table's key: its first row is the merge's model
const QString acrOrdem = QStringLiteral(" order by cr.NUMERO_DOCUMENTO, cr.CODIGO_CLIENTE, cr.SEQUENCIA, cr.CODIGO_FILIAL");
// There is no group by, so the query gives one row even when no title matches.
const QString acrTotais = QStringLiteral(
    "select Sum(CR.VALOR_DOCUMENTO) as ValTot, Count(*) as Tot, Sum(Cr.Valor_Desconto) as DescTot, "
    "Sum(Cr.Valor_DeVolucao) as DevTot, Sum(Cr.Valor_Pago) as PagTot, Sum(Cr.Valor_Juros) as JurTot "
    "from ACRC5001 CR left outer join augc0301 Cli on Cli.CODIGO_CLIENTE = CR.CODIGO_CLIENTE ");
// Above this many customers the customer condition would only lengthen the statement: the keys alone decide.
constexpr int acrMaxClientes = 200;

// Distinct customers in order of first appearance. The position in this list is the number in the
// parameter name: customers A, B, A give ACRCLI0 = A and ACRCLI1 = B. Statement and binding both
// number from here, so a change of order or of the duplicate rule affects both together.
QStringList acrClientes(const std::vector<TituloAcerto>& chaves)
{
    QStringList c;
    for (const TituloAcerto& t : chaves)
        if (!c.contains(t.cliente))
            c << t.cliente;
    return c;
}

// One key as the bound text holds it: control characters no code holds keep the parts apart.
QString acrChave(const QString& documento, const QString& cliente, const QString& filial, const QString& sequencia)
{
    // The record mark on both ends stops partial matches: sequence 1 is stored as "<31>1<30>",
    // which is not found inside "<31>11<30>". The layout must stay identical to the concatenation
    // in CondicaoChavesAcerto, down to the order of the four parts.
    const QChar registro(0x1e), parte(0x1f);
    return registro + documento + parte + cliente + parte + filial + parte + sequencia + registro;
}

// An empty list is turned aside here because CondicaoChavesAcerto would write "in ()" for it,
// which is not valid SQL.
QString acrWhere(const std::vector<TituloAcerto>& chaves)
{
    return chaves.empty() ? acrNenhum
                          : "where " + CondicaoChavesAcerto({"cr.NUMERO_DOCUMENTO", "cr.CODIGO_CLIENTE",
                                                             "cr.CODIGO_FILIAL", "cr.SEQUENCIA"},
                                                            chaves) + " ";
}

// Lists the statement shapes this window runs: with one sample key, with no key, and the bare
// search. The sample key only serves to produce the parameterised text; its values are not part of
// the statement.
const RegistroInstrucoes acrInstrucoes{"TfmReceberAcerto", [] {
    const std::vector<TituloAcerto> um{{"000001", "00001", "01", 1}};
    return QStringList{SelecaoAcerto(um), acrTotais + acrNenhum, acrTotais + acrWhere(um),
                       acrColunas + "where (cr.numero_documento is not null)"};
}};

// A date typed "dd/mm/yy" (empty or incomplete: none).
QDate acrData(const QLineEdit* e)
{
    // Qt reads a two-digit year as 19yy, so years before 1950 are moved a century on: "15/03/24"
    // parses as 1924 and becomes 2024, while "15/03/75" stays 1975. The window therefore covers
    // 1950 to 2049.
    QDate d = QDate::fromString(e->text(), "dd/MM/yy");
    if (d.isValid() && d.year() < 1950)
        d = d.addYears(100);
    return d;
}

// An empty result stands for a bound that was not given; a half-typed date counts as such and
// raises no error here.
QString acrDataSQL(const QLineEdit* e)
{
    const QDate d = acrData(e);
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}

QString acrDinheiro(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

// Sets how the amounts and the two coded columns are shown. Fields are looked up with FindField
// and skipped when absent, so a statement without one of them still opens.
void acrTextos(db::Query& q)
{
    for (const char* c : {"VALOR_DESCONTO", "VALOR_DEVOLUCAO", "VALOR_DOCUMENTO", "VALOR_JUROS", "VALOR_PAGO"})
        if (db::Field* f = q.FindField(c))
            f->DisplayFormat = "###,###,##0.00";
    const auto dominio = [&q](const char* c, const char* d) {
        // The handler outlives this call, so it copies the pointer d; that is valid because the
        // callers pass string literals. It only fills the text handed to it and leaves the field's
        // value alone.
        if (db::Field* f = q.FindField(c))
            f->OnGetText = [d](db::Field& f, QString& texto, bool) { texto = RetornaSituacaoEquivalente(f.AsString(), d); };
    };
    dominio("SITUACAO_DOCUMENTO", "CRSITUACAO");
    dominio("TIPO_DOCUMENTO", "CRTIPO");
}

} // namespace

// Builds the condition in two parts. The customer list narrows the rows by plain column values;
// the position test then picks the exact keys by searching each row's key, assembled like
// acrChave, inside the bound text. With more than acrMaxClientes customers the first part is
// dropped and the result stays the same. The list must not be empty.
QString CondicaoChavesAcerto(const ColunasChave& c, const std::vector<TituloAcerto>& chaves)
{
    const QStringList clientes = acrClientes(chaves);
    QString sql;
    if (clientes.size() <= acrMaxClientes) {
        QStringList p;
        for (int i = 0; i < clientes.size(); ++i)
            p << ":ACRCLI" + QString::number(i);
        sql = c.cliente + " in (" + p.join(", ") + ") and ";
    }
    const QString registro = "ascii_char(30)", parte = "ascii_char(31)";
    // The integer cast makes the database write the sequence as QString::number does, without
    // padding or decimals; otherwise the two texts would not match. The bound text is cast to a
    // blob because it grows with the selection and could outgrow a varchar.
    return sql + "position(" + registro + " || " + c.documento + " || " + parte + " || " + c.cliente + " || " + parte +
           " || " + c.filial + " || " + parte + " || cast(" + c.sequencia + " as integer) || " + registro +
           " in cast(:ACRCHAVES as blob sub_type text)) > 0";
}

// Must get the same list the statement was built from, since the customer count decides which
// ACRCLI parameters exist. The statement has to be set on the query beforehand.
void VinculaChavesAcerto(db::Query& q, const std::vector<TituloAcerto>& chaves)
{
    // The statement for an empty list has no parameters, so there is nothing to bind.
    if (chaves.empty())
        return;
    const QStringList clientes = acrClientes(chaves);
    if (clientes.size() <= acrMaxClientes)
        for (int i = 0; i < clientes.size(); ++i)
            q.ParamByName("ACRCLI" + QString::number(i)).SetAsString(clientes[i]);
    QString texto;
    for (const TituloAcerto& t : chaves)
        texto += acrChave(t.documento, t.cliente, t.filial, QString::number(t.sequencia));
    // Neighbouring keys each bring their own marks, so two record marks meet between them; the
    // search for one whole key is not disturbed by that.
    q.ParamByName("ACRCHAVES").SetAsMemo(texto);
}

QString SelecaoAcerto(const std::vector<TituloAcerto>& chaves) { return acrColunas + acrWhere(chaves) + acrOrdem; }

TfmReceberAcerto::TfmReceberAcerto(QWidget* parent)
    : ui::Form("fmReceberAcerto", parent),
      quPesquisa(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesquisa"),
      quSelecao(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSelecao"), cdsProvisao("cdsProvisao"),
      ui_(std::make_unique<Ui::TfmReceberAcerto>())
{
    (void)acrRegistrada;
    ui_->setupUi(this);
    SetCaption("Pcr28 - Acerto de Contas a Receber");
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbPesquisar;
    cdsProvisao.AddField("XCCODIGO", db::FieldType::ftString, 6);
    cdsProvisao.AddField("XPVALOR", db::FieldType::ftFloat);
    cdsProvisao.AddField("PCCODIGOCREDITO", db::FieldType::ftInteger);
    cdsProvisao.AddField("PCCODIGODEBITO", db::FieldType::ftInteger);
    // Runs at every open, so the formats also apply after ReabreSelecao has replaced the
    // statement. The cast holds because the handler is given to Query objects only, and it works
    // on the data set passed in, which is why quSelecao can share it.
    quPesquisa.AfterOpen = [](db::DataSet& ds) { acrTextos(static_cast<db::Query&>(ds)); };
    quSelecao.AfterOpen = quPesquisa.AfterOpen;
    ui_->cbSituacao->setCurrentText("   - Aberta");
    ui_->cbTabelaVencimento->setCurrentText("Não");
    ui_->cbClientesDiferentes->setCurrentText("Não");
    // No choice leaves the text blank, and bbReunirClick counts anything but "Sim" as no.
    ui_->cbApagarVendedor->setCurrentIndex(-1);
    ui_->cbSituacaoProvisao->setCurrentIndex(-1);
    const struct { const char* campo; const char* titulo; } pesquisa[] = {
        {"NUMERO_DOCUMENTO", "Documento"}, {"SEQUENCIA", "Seq"}, {"CODIGO_FILIAL", "Loc."}, {"CODIGO_CLIENTE", "Código"},
        {"NOME", "Cliente"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_PAGAMENTO", "Pgto."}, {"DATA_VENCIMENTO", "Vcto."},
        {"SITUACAO_DOCUMENTO", "Situação"}, {"VALOR_DOCUMENTO", "Valor Dcto"}, {"VALOR_PAGO", "Valor Pago"},
        {"TIPO_DOCUMENTO", "Tipo"}, {"NUMERO_DO_BANCO", "Banco"}, {"CODIGO_VENDEDOR", "Vendedor"}, {"OBSERVACAO", "Observação"}};
    const struct { const char* campo; const char* titulo; } selecao[] = {
        {"NUMERO_DOCUMENTO", "Documento"}, {"SEQUENCIA", "Seq"}, {"CODIGO_FILIAL", "Loc."}, {"CODIGO_CLIENTE", "Código"},
        {"NOME", "Cliente"}, {"DATA_EMISSAO", "Emissão"}, {"VALOR_DOCUMENTO", "Valor Dcto"}, {"SITUACAO_DOCUMENTO", "Situação"},
        {"DATA_PAGAMENTO", "Pgto."}, {"DATA_VENCIMENTO", "Vcto."}, {"VALOR_PAGO", "Valor Pago"}, {"TIPO_DOCUMENTO", "Tipo"},
        {"NUMERO_DO_BANCO", "Banco"}, {"CODIGO_VENDEDOR", "Vendedor"}, {"OBSERVACAO", "Observação"}};
    for (ui::DBGrid* g : {ui_->dbgdPesquisa, ui_->dbgdSelecao}) {
        g->ReadOnly = true;
        g->SetRowSelect(true);
        // The event hands over the column itself while the sort routine wants its index, so the
        // column is found again by address. Looking it up at click time keeps this right if
        // columns have been moved.
        g->OnTitleClick = [g](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    dbgdGeralTitleClick(*g, i);
        };
    }
    for (const auto& c : pesquisa)
        ui_->dbgdPesquisa->AddColumn(c.campo, c.titulo);
    for (const auto& c : selecao)
        ui_->dbgdSelecao->AddColumn(c.campo, c.titulo);
    ui_->dbgdPesquisa->OnDblClick = [this] { ui::Guard([this] { AdicionaEncontrado(); }); };
    ui_->dbgdSelecao->OnDblClick = [this] { ui::Guard([this] { RemoveSelecionado(); }); };
    ui::OnClick(ui_->bbPesquisar, this, [this] { bbPesquisarClick(); });
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbReunir, this, [this] { bbReunirClick(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesqCliente, this, [this] {
        QString nome, codigo, tipo;
        if (SelecionaCliente(nome, codigo, tipo, false))
            SetClientes(codigo, codigo);
    });
    ui::OnClick(ui_->sbPesqTabela, this, [this] {
        QString codigo, r2, r3;
        if (SelecionaPesquisaGeral(tpTabVenc, codigo, r2, r3, "Codigo"))
            ui_->edApenasTabela->setText(codigo);
    });
    BindFields({&quPesquisa, &quSelecao});
    // FormCreate
    quSelecao.SetSQLText(SelecaoAcerto({}));
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    // The combo is filled from the fields of quReceber, and bbPesquisarClick uses the chosen
    // position as a field index. The list must therefore keep that order. Without the finance
    // module it is not filled here.
    if (TdmFinanceiro* fin = dmFinanceiro())
        CarregaCamposTabela(&fin->quReceber, ui_->cbOrdenacao);
    ui_->cbOrdenacao->setCurrentIndex(-1);
    SalvarConfiguracaoDBGrid(*ui_->dbgdPesquisa, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdSelecao, true);
    ui_->pcTopo->setCurrentIndex(0);
}

// Defined here because the header only forward-declares Ui::TfmReceberAcerto, and unique_ptr needs
// the complete type to delete it.
TfmReceberAcerto::~TfmReceberAcerto() = default;

void TfmReceberAcerto::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    SalvarConfiguracaoDBGrid(*ui_->dbgdPesquisa, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdSelecao, false);
    quPesquisa.Close();
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

// The search looks at the first character of this text: a leading blank asks for open titles,
// anything else gives its first letter as the code. Callers therefore pass "   - Aberta" with its
// blanks.
void TfmReceberAcerto::SetSituacao(const QString& texto) { ui_->cbSituacao->setCurrentText(texto); }
void TfmReceberAcerto::SetSituacaoProvisao(const QString& texto) { ui_->cbSituacaoProvisao->setCurrentText(texto); }
void TfmReceberAcerto::SetClientes(const QString& de, const QString& ate)
{
    ui_->edClienteIni->setText(de);
    ui_->edClienteFim->setText(ate);
}
// Writes the two-digit form that acrData reads back, so only dates from 1950 to 2049 survive the
// round trip. An invalid QDate gives an empty text, which means no bound.
void TfmReceberAcerto::SetEmissao(const QDate& de, const QDate& ate)
{
    ui_->edEmissaoIni->setText(de.toString("dd/MM/yy"));
    ui_->edEmissaoFim->setText(ate.toString("dd/MM/yy"));
}

QString TfmReceberAcerto::Total(const QString& rotulo) const
{
    const QLabel* l = findChild<QLabel*>(rotulo);
    return l ? l->text() : QString();
}

// Reads the label, not selecao_, so it gives the count of the last CRAcertoAtualizaTotal and lags
// behind keys added since. The count is of rows found in the table.
int TfmReceberAcerto::DocumentosSelecionados() const { return ui_->laTotDocumentos->text().toInt(); }

// The order matters: the statement text defines the parameters, so it is set before they are
// bound, and both happen while the query is closed. An empty selection still opens, with no rows.
void TfmReceberAcerto::ReabreSelecao()
{
    quSelecao.Close();
    quSelecao.SetSQLText(SelecaoAcerto(selecao_));
    VinculaChavesAcerto(quSelecao, selecao_);
    quSelecao.Open();
}

// Collects the candidate keys first, then appends those not yet selected. If a document has
// sequences 1, 2 and 3 and 2 is already selected, -1 adds 1 and 3. Totals are left to the caller,
// so several additions can share one CRAcertoAtualizaTotal.
void TfmReceberAcerto::AdicionaDocumento(const QString& documento, const QString& cliente, const QString& filial,
                                         int sequencia)
{
    TraceScope t("TfmReceberAcerto.AdicionaDocumento");
    std::vector<TituloAcerto> novos;
    const bool chaveDocumento =
        !documento.trimmed().isEmpty() && !cliente.trimmed().isEmpty() && !filial.trimmed().isEmpty();
    db::Query& q = dmGlobal->quTmp;
    // Reads keys through the shared quTmp, so it is closed again once the rows are copied. Values
    // are bound by position and must be listed in the order the statement names its parameters.
    const auto le = [&](const QString& sql, const QVariantList& valores) {
        q.Close();
        q.SetSQLText(sql);
        for (int i = 0; i < valores.size(); ++i)
            q.GetParams()[i].SetValue(valores[i]);
        q.Open();
        for (; !q.Eof(); q.Next())
            novos.push_back({q.FieldByName("NUMERO_DOCUMENTO").AsString(), q.FieldByName("CODIGO_CLIENTE").AsString(),
                             q.FieldByName("CODIGO_FILIAL").AsString(), q.FieldByName("SEQUENCIA").AsInteger()});
        q.Close();
    };
    const QString chaves = "select NUMERO_DOCUMENTO, CODIGO_CLIENTE, CODIGO_FILIAL, SEQUENCIA from ACRC5001 ";
    if (sequencia == -1) {
        if (chaveDocumento)
            le(chaves + "where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C and CODIGO_FILIAL = :F", {documento, cliente, filial});
    } else if (sequencia == -2) {
        le(chaves + "where CODIGO_CLIENTE = :C and SITUACAO_DOCUMENTO = 'V'", {cliente});
    } else if (chaveDocumento) {
        // A plain sequence is taken as given, without a lookup in the table. An incomplete
        // document key adds nothing.
        novos.push_back({documento, cliente, filial, sequencia});
    }
    // a key added twice is one key
    for (const TituloAcerto& n : novos)
        if (std::find(selecao_.begin(), selecao_.end(), n) == selecao_.end())
            selecao_.push_back(n);
    ReabreSelecao();
}

void TfmReceberAcerto::CRAcertoAtualizaTotal()
{
    TraceScope t("TfmReceberAcerto.CRAcertoAtualizaTotal");
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    // The sums are taken from the table for the selected keys, not from the grid rows, and go to
    // both the labels and the global totals.
    q.SetSQLText(acrTotais + acrWhere(selecao_));
    VinculaChavesAcerto(q, selecao_);
    q.Open();
    const auto v = [&q](const char* c) { return q.FieldByName(c).AsFloat(); };
    ui_->laTotDocumentos->setText(QString::number(q.FieldByName("TOT").AsInteger()));
    rValTotSel = v("VALTOT");
    rValPagSel = v("PAGTOT");
    rValDesSel = v("DESCTOT");
    rValDevSel = v("DEVTOT");
    rValJurSel = v("JURTOT");
    q.Close();
    ui_->laTotValor->setText(acrDinheiro(rValTotSel));
    ui_->laTotPago->setText(acrDinheiro(rValPagSel));
    ui_->laTotDesconto->setText(acrDinheiro(rValDesSel));
    ui_->laTotDevolucao->setText(acrDinheiro(rValDevSel));
    ui_->laTotJuros->setText(acrDinheiro(rValJurSel));
}

void TfmReceberAcerto::bbPesquisarClick()
{
    TraceScope t("TfmReceberAcerto.bbPesquisarClick");
    ui::BusyCursor ampulheta;
    quPesquisa.Close();
    // The fixed condition supplies the "where" that the filters below extend.
    QStringList sql{acrColunas + "where (cr.numero_documento is not null)"};
    const auto filtro = [&sql](const QString& f) {
        if (!f.isEmpty())
            sql << f;
    };
    filtro(dmGlobal->AdicionaFiltro("cr.data_emissao", acrDataSQL(ui_->edEmissaoIni), acrDataSQL(ui_->edEmissaoFim),
                                    db::FieldType::ftDate, "F"));
    filtro(dmGlobal->AdicionaFiltro("cr.data_vencimento", acrDataSQL(ui_->edVencimentoIni),
                                    acrDataSQL(ui_->edVencimentoFim), db::FieldType::ftDate, "F"));
    filtro(dmGlobal->AdicionaFiltro("cr.codigo_cliente", ui_->edClienteIni->text().trimmed(),
                                    ui_->edClienteFim->text().trimmed(), db::FieldType::ftString, "F"));
    filtro(dmGlobal->AdicionaFiltro("cr.tvCodigo", ui_->edApenasTabela->text().trimmed(), {}, db::FieldType::ftString, "I"));
    const QString situacao = ui_->cbSituacao->currentText();
    if (!situacao.trimmed().isEmpty()) {
        // An open title may be stored as null or as a blank, so both are accepted. A text such as
        // "P - ..." would give the condition situacao_documento = 'P'.
        if (situacao.startsWith(' '))
            sql << " and ((situacao_documento is null) or (situacao_documento=' '))";
        else
            sql << " and situacao_documento = " + StrToSQL(situacao.left(1));
    }
    const int ordem = ui_->cbOrdenacao->currentIndex();
    if (TdmFinanceiro* fin = dmFinanceiro(); ordem >= 0 && ordem < fin->quReceber.FieldCount()) {
        const db::Field& f = fin->quReceber.Fields(ordem);
        // Static, so the column names are gathered once, by the first search that has an order
        // chosen, and reused afterwards.
        static const QSet<QString> colunas = dmGlobal->ColunasDasTabelas({{"", "ACRC5001"}}, true);
        // The order is written with the Cr alias, so only columns of ACRC5001 qualify. A field
        // without an origin must be a data field whose name is in the table; calculated or joined
        // fields leave the search unordered.
        const bool daTabela = f.Origin.isEmpty() ? f.Kind == db::FieldKind::fkData && colunas.contains(f.FieldName.toUpper())
                                                 : f.Origin.toUpper().startsWith("ACRC5001");
        if (daTabela)
            sql << "Order by Cr." + f.FieldName;
    }
    quPesquisa.SQL = sql;
    quPesquisa.Prepare();
    quPesquisa.Open();
}

void TfmReceberAcerto::AdicionaEncontrado()
{
    if (!quPesquisa.Active() || quPesquisa.IsEmpty())
        return;
    const QString cliente = quPesquisa.FieldByName("CODIGO_CLIENTE").AsString();
    // The customer is compared with the current row of the selection. An empty or closed selection
    // accepts any customer, and "Sim" in the combo turns the comparison off.
    if (quSelecao.Active() && !quSelecao.IsEmpty() && quSelecao.FieldByName("CODIGO_CLIENTE").AsString() != cliente &&
        ui_->cbClientesDiferentes->currentText() != "Sim")
        MostraAviso("Registro não corresponde ao mesmo cliente dos documentos já selecionados.", true);
    AdicionaDocumento(quPesquisa.FieldByName("NUMERO_DOCUMENTO").AsString(), cliente,
                      quPesquisa.FieldByName("CODIGO_FILIAL").AsString(), quPesquisa.FieldByName("SEQUENCIA").AsInteger());
    CRAcertoAtualizaTotal();
}

void TfmReceberAcerto::RemoveSelecionado()
{
    if (!quSelecao.Active() || quSelecao.IsEmpty())
        return;
    ui::BusyCursor ampulheta;
    // The key is copied before ReabreSelecao closes the query and the clicked row is gone.
    const TituloAcerto clicado{quSelecao.FieldByName("NUMERO_DOCUMENTO").AsString(),
                               quSelecao.FieldByName("CODIGO_CLIENTE").AsString(),
                               quSelecao.FieldByName("CODIGO_FILIAL").AsString(),
                               quSelecao.FieldByName("SEQUENCIA").AsInteger()};
    selecao_.erase(std::remove(selecao_.begin(), selecao_.end(), clicado), selecao_.end());
    // The grid is detached during the reopening so that it does not redraw the closed state in
    // between.
    quSelecao.DisableControls();
    ReabreSelecao();
    quSelecao.EnableControls();
    CRAcertoAtualizaTotal();
}

void TfmReceberAcerto::bbNovoClick()
{
    for (QLineEdit* e : {ui_->edEmissaoIni, ui_->edEmissaoFim, ui_->edVencimentoIni, ui_->edVencimentoFim,
                         ui_->edClienteIni, ui_->edClienteFim})
        e->clear();
    // The labels are reset by hand because no totals query runs here; this also brings
    // DocumentosSelecionados back to 0.
    ui_->laTotDocumentos->setText("0");
    for (QLabel* l : {ui_->laTotValor, ui_->laTotPago, ui_->laTotDevolucao, ui_->laTotJuros, ui_->laTotDesconto})
        l->setText("0,00");
    ui_->cbSituacao->setCurrentText("   - Aberta");
    quPesquisa.Close();
    selecao_.clear();
    quSelecao.Close();
    quSelecao.SetSQLText(SelecaoAcerto({}));
}

void TfmReceberAcerto::bbReunirClick()
{
    OpcoesReuniao o;
    o.tabelaVencimento = ui_->cbTabelaVencimento->currentText() == "Sim";
    o.apagarVendedor = ui_->cbApagarVendedor->currentText() == "Sim";
    o.situacaoProvisao = ui_->cbSituacaoProvisao->currentText() == "Sim";
    // Copied out because recomeca empties selecao_. The rows come ordered by acrOrdem, so the
    // merge gets a defined first title whatever the order of the clicks; walking them leaves the
    // cursor at the end.
    const std::vector<TituloAcerto> chaves = [this] {
        // in the grid's order, so that the first row is the one shown first
        if (!quSelecao.Active())
            return selecao_;
        std::vector<TituloAcerto> c;
        for (quSelecao.First(); !quSelecao.Eof(); quSelecao.Next())
            c.push_back({quSelecao.FieldByName("NUMERO_DOCUMENTO").AsString(), quSelecao.FieldByName("CODIGO_CLIENTE").AsString(),
                         quSelecao.FieldByName("CODIGO_FILIAL").AsString(), quSelecao.FieldByName("SEQUENCIA").AsInteger()});
        return c;
    }();
    bool iniciada = false;
    // done or failed, the selection starts again; a cancelled prompt leaves it
    const auto recomeca = [&] {
        if (!iniciada)
            return;
        selecao_.clear();
        quSelecao.Close();
        quSelecao.SetSQLText(SelecaoAcerto({}));
        quPesquisa.Close();
    };
    try {
        ReuneContasReceber(chaves, DocumentosSelecionados(), o, &iniciada);
    } catch (...) {
        // The reset also happens on failure, then the exception goes on to the caller.
        recomeca();
        throw;
    }
    recomeca();
}

void TfmReceberAcerto::bbImprimirClick() { GridtoRelatorio(*ui_->dbgdSelecao, true); }

// ---------------------------------------------------------------- the callers' flows
void AbreAcertoDocumento(const QString& documento, const QString& cliente, const QString& filial)
{
    TfmReceberAcerto& j = ui::CreateForm(fmReceberAcerto);
    j.DefaultCloseAction = ui::CloseAction::caFree;
    j.SetSituacao("   - Aberta");
    j.SetSituacaoProvisao("Sim");
    j.SetClientes(cliente, cliente);
    // Takes all instalments of the document, then the customer's titles in situation 'V'. Totals
    // are computed once, after both additions.
    j.AdicionaDocumento(documento, cliente, filial, -1);
    j.AdicionaDocumento({}, cliente, {}, -2);
    j.CRAcertoAtualizaTotal();
    j.Show();
    j.bbPesquisarClick();
}

// Presets only the filters and runs the search; the selection starts empty and the user picks from
// the titles found.
void AbreAcertoNotaFiscal(const QString& cliente, const QDate& de, const QDate& ate)
{
    TfmReceberAcerto& j = ui::CreateForm(fmReceberAcerto);
    j.DefaultCloseAction = ui::CloseAction::caFree;
    j.SetSituacao("   - Aberta");
    j.SetClientes(cliente, cliente);
    j.SetEmissao(de, ate);
    j.Show();
    j.bbPesquisarClick();
}

namespace {
// the sales windows reach the settlement through the sales services
const bool acrServicos = [] {
    ServicosVendas().TfmReceberAcerto = &AbreAcertoDocumento;
    return true;
}();
} // namespace
