// The receivable search window and its pickers.
#include "treasury/uPesquisaReceber.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "shared/uGlobal.h"
#include "treasury/uCadastrosTesouraria.h"
#include "ui_uPesquisaTitulo.h"
#include <QLabel>
#include <QLineEdit>

// Specialises the shared search frame for receivables and wraps it in two modal pickers. The
// constructor adds the calculated fields, display texts, grid columns and row colours on top of
// what the base built, while the base gathers the filter, builds the statements through Monta and
// runs them. Search modes are kept in the label captions: the click handlers change a caption and
// the base's Filtro() reads it back, so caption texts must match in both places. The pickers
// create the window, prepare it before it is shown and copy the chosen rows out before it is
// destroyed.
TfmPesquisaReceber* fmPesquisaReceber = nullptr;

namespace {

// Builds the statements for the three document modes crossed with the three observation modes:
// nine filters, each giving a row statement and a count, so 18 texts. The sample values matter
// only for being filled in, because a blank filter leaves its condition out of the text.
const RegistroInstrucoes instrucoesPesquisaReceber{"TfmPesquisaReceber", [] {
    QStringList r;
    for (int doc = 0; doc < 3; ++doc)
        for (int obs = 0; obs < 3; ++obs) {
            FiltroTitulo f;
            f.documento = "1234";
            f.modoDocumento = doc;
            f.observacao = "X";
            f.modoObservacao = obs;
            f.nome = f.banco = f.vendedor = "A";
            f.tipos = "'1'";
            f.situacao = "*  -  Paga";
            f.vencimentoInicial = f.vencimentoFinal = f.emissaoInicial = f.emissaoFinal = "01/01/25";
            const PesquisaTitulo p = MontaPesquisaReceber(f);
            r << p.sql << p.sqlConta;
        }
    return r;
}};

// Field name, title and width, in the order the grid shows them. Each name must be a column of
// selectReceber or a calculated field; Saldo is one of the latter and is added in the constructor.
const struct { const char* campo; const char* titulo; int largura; } colunasReceber[] = {
    {"NUMERO_DOCUMENTO", "Documento", -1}, {"SEQUENCIA", "Seq.", 25},        {"NOMECLIENTE", "Cliente", 243},
    {"SITUACAO_DOCUMENTO", "Situação", 112}, {"TIPO_DOCUMENTO", "Tipo", 78}, {"VALOR_DOCUMENTO", "Valor Dcto.", -1},
    {"DATA_VENCIMENTO", "Vencimento", 61}, {"DATA_EMISSAO", "Emissão", 54},  {"DATA_PAGAMENTO", "Pagamento", 57},
    {"VALOR_PAGO", "Valor Pago", -1},      {"Saldo", "Saldo", -1},           {"VALOR_DESCONTO", "Desconto", -1},
    {"VALOR_DEVOLUCAO", "Devolução", -1},  {"VALOR_JUROS", "Juros", -1},     {"NOMEVENDEDOR", "Vendedor", 206},
    {"NOMEBANCO", "Banco", 172},           {"CRNOSSONUMERO", "Nosso Número", -1}, {"OBSERVACAO", "Observação", 201},
};

// Captions of the columns the layout may add.
const std::pair<const char*, const char*> legendasReceber[] = {
    {"CRVALORBONUS", "Valor Bônus"}, {"CRVALORCOMISSAO", "Valor Comissão"}, {"CRVALORDESPESA", "Valor Despesa"},
    {"CRVALOROS", "Valor OS"}, {"PAG10", "Total NF"}, {"OUTROS", "Outros"}, {"BONIFICACAO", "Bonificação"},
    {"CRBORDERODATA", "Data Borderô"}, {"CRBORDERONUMERO", "Número Borderô"}, {"CRBORDEROTIPO", "Borderô Tipo"},
    {"CRNUMEROCHEQUE", "Nº Cheque"}, {"CRCOMISSAODOCUMENTO", "Comissão Documento"}, {"CRNOSSONUMERO", "Nosso Número"},
    {"PEDIDO", "Nº Pedido de Venda"}, {"DIASATRASO", "Dias de Atraso"}};

// Runs one picker from creation to destruction. The unique_ptr owns the window and the global is
// only a second pointer to it, so colhe has to copy what it needs: the window and its query are
// gone when this returns.
template <class Picker> bool ComPesquisaReceber(bool multipla, Picker&& colhe)
{
    fmPesquisaReceber = new TfmPesquisaReceber();
    std::unique_ptr<TfmPesquisaReceber> janela(fmPesquisaReceber);
    TfmPesquisaReceber& f = *janela;
    // Without dmFinanceiro a null dataset is passed, and PreparaSelecao then leaves the free-field
    // combo unfilled.
    f.PreparaSelecao(multipla, dmFinanceiro() ? &dmFinanceiro()->quReceber : nullptr);
    return MostraPesquisaTitulo(f, fmPesquisaReceber, colhe);
}

} // namespace

// The base constructor has already created the controls and quConsulta, which the body relies on.
// The six order captions must follow the order of ordensReceber, since the index of the checked
// button picks the sorted columns.
TfmPesquisaReceber::TfmPesquisaReceber(QWidget* parent)
    : TfmPesquisaTitulo("fmPesquisaReceber", "ACRC5001",
                        {"Documento", "Sequência", "Cliente", "Data Emissão", "Data Vencimento", "Data Pagamento"}, parent)
{
    (void)instrucoesPesquisaReceber;
    SetCaption("Pesquisa Contas à Receber");
    ui_->edDoc->setMaxLength(6);
    // The due date range starts as a year to each side of today: on 15/03/2025 it runs from
    // 15/03/2024 to 15/03/2026.
    const QDate hoje = QDate::currentDate();
    ui_->mdDataInicio->SetDate(hoje.addMonths(-12));
    ui_->mdDataFinal->SetDate(hoje.addMonths(12));
    // These two are not in the select; CalculaCampos fills them in for each record.
    quConsulta.AddField("Saldo", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quConsulta.AddField("DIASATRASO", db::FieldType::ftInteger, 0, db::FieldKind::fkCalculated);
    quConsulta.OnCalcFields = [this](db::DataSet& ds) { CalculaCampos(ds); };
    // The capture copies the handler that was set before this assignment, so the earlier one still
    // runs first and is not lost.
    quConsulta.AfterOpen = [rastro = quConsulta.AfterOpen](db::DataSet& ds) {
        if (rastro)
            rastro(ds);
        for (const char* c : {"VALOR_DOCUMENTO", "VALOR_PAGO", "VALOR_DESCONTO", "VALOR_DEVOLUCAO", "VALOR_JUROS", "Saldo"})
            ds.FieldByName(c).DisplayFormat = "###,###,##0.00";
        // FindField is used here because a caption may belong to a field the open result does not
        // have; such an entry is skipped.
        for (const auto& [campo, legenda] : legendasReceber)
            if (db::Field* f = ds.FindField(campo))
                f->DisplayLabel = legenda;
        for (int i = 1; i <= 9; ++i)
            ds.FieldByName(QString("OBS%1").arg(i)).DisplayLabel = QString("Observação %1º P").arg(i);
        ds.FieldByName("CODIGO_FILIAL").DisplayLabel = "Filial";
        // Only the displayed text is translated. The field keeps its raw code, which the colour
        // rule below compares with "*", "D" and "E".
        ds.FieldByName("SITUACAO_DOCUMENTO").OnGetText = [](db::Field& f, QString& texto, bool) {
            texto = RetornaSituacaoEquivalente(f.AsString(), "CRSITUACAO");
        };
        ds.FieldByName("TIPO_DOCUMENTO").OnGetText = [](db::Field& f, QString& texto, bool) {
            texto = RetornaSituacaoEquivalente(f.AsString(), "CRTIPO");
        };
    };
    ui::DBGrid& g = Grade();
    for (const auto& c : colunasReceber)
        g.AddColumn(c.campo, c.titulo, c.largura);
    for (int i = 1; i <= 9; ++i)
        g.AddColumn(QString("OBS%1").arg(i), QString("Observação %1º P").arg(i));
    g.AddColumn("CODIGO_FILIAL", "Filial");
    // Highlights overdue titles with nothing paid. A title due yesterday in situation "P" is
    // coloured while VALOR_PAGO is 0; one due today, or with any amount paid, is not.
    g.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& s) {
        if (!dmGlobal || dmGlobal->ParamEmpresa("CROPCAO") == "1")
            return;
        const QString sit = quConsulta.FieldByName("SITUACAO_DOCUMENTO").AsString();
        const QDate venc = quConsulta.FieldByName("DATA_VENCIMENTO").AsDate();
        if (sit == "*" || sit == "D" || sit == "E" || !venc.isValid() || venc >= QDate::currentDate() ||
            quConsulta.FieldByName("VALOR_PAGO").AsFloat() != 0)
            return;
        // A text that is not a number converts to 0 and so takes the red background branch.
        if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed().toInt() == 2) {
            s.Foreground = Qt::red;
        } else {
            s.Foreground = Qt::black;
            s.Background = Qt::red;
        }
    };
    tesouraria::AoClicar(ui_->laDocumento, [this] { laDocumentoClick(); });
    tesouraria::AoClicar(ui_->laObs, [this] { laObsClick(); });
    tesouraria::AoClicar(ui_->laFilial, [this] { laFilialClick(); });
}

// Runs per record and reads only fields of that record, so the select must keep all the columns
// named here.
void TfmPesquisaReceber::CalculaCampos(db::DataSet& ds)
{
    // Interest raises the balance, while payment, discount and return lower it: 100 - 60 - 5 - 0 +
    // 2 gives 37. An overpaid title, such as 100 with 130 paid, shows 0 instead of -30.
    const double saldo = ds.FieldByName("VALOR_DOCUMENTO").AsFloat() - ds.FieldByName("VALOR_PAGO").AsFloat() -
                         ds.FieldByName("VALOR_DESCONTO").AsFloat() - ds.FieldByName("VALOR_DEVOLUCAO").AsFloat() +
                         ds.FieldByName("VALOR_JUROS").AsFloat();
    ds.FieldByName("Saldo").SetAsFloat(saldo < 0 ? 0 : saldo);
    const QDate venc = ds.FieldByName("DATA_VENCIMENTO").AsDate();
    const QDate pag = ds.FieldByName("DATA_PAGAMENTO").AsDate();
    const QDate hoje = QDate::currentDate();
    db::Field& dias = ds.FieldByName("DIASATRASO");
    // Days late run up to today while the title is unpaid and up to the payment date afterwards.
    // Due on the 10th, it shows 5 on the 15th if unpaid, or 2 if paid on the 12th. A title that is
    // not late is left null, not 0.
    if (!venc.isValid())
        dias.Clear();
    else if (!pag.isValid() && hoje > venc)
        dias.SetAsInteger(int(venc.daysTo(hoje)));
    else if (pag.isValid() && pag > venc)
        dias.SetAsInteger(int(venc.daysTo(pag)));
    else
        dias.Clear();
}

void TfmPesquisaReceber::FormShow()
{
    // The base must go first: it loads the saved window settings and may blank the edits, which
    // would undo the branch set below.
    TfmPesquisaTitulo::FormShow();
    // The current branch replaces whatever the box holds, except in "Filiais" mode, where the
    // typed list is kept.
    if (dmGlobal && dmGlobal->ParamEmpresa("UGFILTRAFILIAL") != "N" && ui_->laFilial->text() != "Filiais")
        ui_->edFilial->setText(dmGlobal->FilialAtual());
    // The limit is derived again from the caption, so that the two agree whatever the base loaded.
    ui_->edDoc->setMaxLength(ui_->laDocumento->text() == "Chave Doc." ? 32767 : 6);
}

QString TfmPesquisaReceber::Pesquisar(const QString& documento, const QString& cliente, const QString& banco,
                                      const QString& vendedor, const QString& situacao, const QString& observacao,
                                      const QString& vencimentoInicial, const QString& vencimentoFinal,
                                      const QString& emissaoInicial, const QString& emissaoFinal)
{
    // FiltroComTextos takes nine texts. The seller is the tenth and is set apart, as the window
    // has no box that Filtro() reads it from.
    FiltroTitulo f = FiltroComTextos(documento, cliente, banco, situacao, observacao, vencimentoInicial,
                                     vencimentoFinal, emissaoInicial, emissaoFinal);
    f.vendedor = vendedor;
    return Pesquisar(f);
}

// Filtro() turns the three captions into modes 0, 1 and 2. Going back to "Documento" restores the
// six-character limit, and Qt cuts a longer text already in the box to fit it.
void TfmPesquisaReceber::laDocumentoClick()
{
    const QString t = ui_->laDocumento->text();
    const QString novo = t == "Documento" ? "Cheque" : t == "Cheque" ? "Chave Doc." : "Documento";
    ui_->laDocumento->setText(novo);
    ui_->edDoc->setMaxLength(novo == "Chave Doc." ? 32767 : 6);
}

void TfmPesquisaReceber::laObsClick()
{
    // The box is emptied on each change because its meaning changes too: a text to find in one
    // mode, a list of quoted type codes in another.
    ui_->edObs->clear();
    const QString t = ui_->laObs->text();
    if (t == "Observação") {
        ui_->laObs->setText("Exceto Tipo(s)");
        ui_->edObs->setText("'N','O','S'");
    } else if (t == "Exceto Tipo(s)") {
        ui_->laObs->setText("Observação Adicional");
    } else {
        ui_->laObs->setText("Observação");
    }
}

void TfmPesquisaReceber::laFilialClick()
{
    // The change goes one way; once the caption is "Filiais", further clicks do nothing.
    if (ui_->laFilial->text() != "Filial")
        return;
    MostraAviso("Para selecionar várias filiais, informe o código entre aspas simples e separado por vírgula.\rExemplo: '01','02'");
    // Twenty characters hold four quoted two-character codes: '01','02','03','04' takes 19.
    ui_->edFilial->setMaxLength(20);
    ui_->laFilial->setText("Filiais");
}

bool SelecionaReceber(QString& documento, QString& cliente, int& sequencia, QString& filial)
{
    // Single selection takes the record quConsulta stands on when the window is accepted.
    return ComPesquisaReceber(false, [&](TfmPesquisaReceber& f) {
        const db::Query& q = f.quConsulta;
        documento = q.FieldByName("NUMERO_DOCUMENTO").AsString();
        cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
        sequencia = q.FieldByName("SEQUENCIA").AsInteger();
        filial = q.FieldByName("CODIGO_FILIAL").AsString();
    });
}

bool SelecionaMultiplasContasRec(QStringList& documentos, QStringList& clientes, QStringList& sequencias,
                                 QStringList& filiais)
{
    // Each row adds one entry to all four lists, so entries at the same position describe the same
    // instalment, provided the lists came in with equal lengths.
    return ComPesquisaReceber(true, [&](TfmPesquisaReceber& f) {
        f.PercorreSelecionadas([&](const db::Query& q) {
            documentos << q.FieldByName("NUMERO_DOCUMENTO").AsString();
            clientes << q.FieldByName("CODIGO_CLIENTE").AsString();
            sequencias << QString::number(q.FieldByName("SEQUENCIA").AsInteger());
            filiais << q.FieldByName("CODIGO_FILIAL").AsString();
        });
    });
}
