/*
 * Lists the instalments of one receivable or payable document and lets the user edit, recalculate
 * and check them. The Receber flag decides the dataset, the column fields, the saved layout and
 * the permitted recalculations, so it has to be set before the window is shown. FormShow reads the
 * document total from the database once; the recalculations and the check at closing all measure
 * against that figure. The loops over instalments move the dataset's own cursor, and LacoParcelas
 * keeps the grid still while they do.
 */
#include "auxwindows/uReceberMostraParcelamento.h"
#include "ui_uReceberMostraParcelamento.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "finance/uServicosExternos.h"
#include "partners/dmParceiros.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/DBGrid.h"
#include "prompts/uAutorizacao.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFinanceiro.h"
#include "search/uPesquisaGeral.h"
#include "shared/uTesteAutomatizado.h"
#include "treasury/uChequeContas.h"
#include <QKeyEvent>
#include <QLabel>

TfmReceberMostraParcelamento* fmReceberMostraParcelamento = nullptr;

namespace {

// Pick lists: each entry begins with the code the field keeps.
const QStringList kListaTipoReceber{
    "1 - Carnê", "2 - Duplicata/Boleto", "3 - Recibo", "4 - Cheque", "5 - Fundo", "6 - Endosso", "7 - R$",
    "8 - Cartão", "9 - CEntrega", "R - Reembolso Rodoviário", "P - Reembolso Postal", "V - Venda à Vista Com Vale",
    "D - Débito em Conta", "B - Depósito em Conta", "C - Carteira", "S - Cheque Surpresa", "O - Bônus",
    "N - Consignação", "E - Cheque Devolvido", "U - Custódia", "T - Protestado", "M - Cheque Descontado",
    "A - Duplicata Descontada", "CI - Cheque Incobrável", "DI - Duplicata Incobrável", "CA -Cheque à Vista",
    "BO - Boleto", "CR - Crédito", "CT - Cartório"};
// The "*" of the first entry is the code the recalculations test to recognise a paid instalment.
const QStringList kListaSituacao{"*  -  Paga", "D - Devolução", "   - Aberta", "P  - Paga parcialmente em andamento",
                                 "#  - Paga parcialmente", "C  - Crédito"};
const QStringList kListaTipoPagar{"", "A - Em Carteira", "B - Débito em Conta", "C - Cheque pré-datado",
                                  "D - Duplicata/Fatura", "E - Endosso", "F - Adto Frete", "G - Acerto Consignação",
                                  "I - Impostos", "L - Vales", "M- Memorando", "N - NF/Serviços", "O - Comissão",
                                  "P - Pgto Dólar", "R- Recibo/Frete", "S - Prestação de Serviços",
                                  "T - Cartão de Crédito", "U - Outros", "V - Adto Viagem", "X - Protestado"};

// Describes one grid column for both modes, so that Colunas can build either grid from a single
// table. A null pagar means the receivable field name is used for payables too, and such a column
// is usually hidden there through ocultaPagar.
struct ColunaParcela {
    const char* receber;    // the field in receivable mode
    const char* titulo;     // nullptr: the field's own caption
    const char* pagar;      // the field in payable mode; nullptr: as in receivable mode
    bool ocultaPagar;
    const QStringList* lista;
    // Gives the cell an ellipsis button, whose click arrives in dbgdParcelasEditButtonClick.
    bool botao;
    bool somenteLeitura;
    bool centro;
};
// In grid order; the index is the column's position.
const ColunaParcela kColunasParcela[] = {
    {"SEQUENCIA", "Seq.", "sequencia_documento", false, nullptr, false, true, false},
    {"CODIGO_FILIAL", nullptr, "pglocal", false, nullptr, false, false, false},
    {"DATA_EMISSAO", "Emissão", "data_emissao", false, nullptr, false, false, false},
    {"DATA_PAGAMENTO", "Pagamento", "data_pgto", false, nullptr, false, false, false},
    {"DATA_VENCIMENTO", "Vencimento", "data_vcto", false, nullptr, false, false, false},
    {"TIPO_DOCUMENTO", "Tipo Dcto.", nullptr, true, &kListaTipoReceber, false, false, false},
    {"VALOR_DOCUMENTO", "Valor", "valor_dcto", false, nullptr, false, false, false},
    {"VALOR_PAGO", "Pago", nullptr, true, nullptr, false, false, false},
    {"VALOR_DESCONTO", "Desconto", nullptr, true, nullptr, false, false, false},
    {"VALOR_JUROS", "Juros", nullptr, true, nullptr, false, false, false},
    {"SITUACAO_DOCUMENTO", "Situação", "SITUACAO", false, &kListaSituacao, true, false, true},
    {"CRNUMEROCHEQUE", "Nº Cheque", nullptr, true, nullptr, false, false, false},
    {"NUMERO_DO_BANCO", "Código Banco", "Codigo_Banco", false, nullptr, true, false, false},
    {"OBS10", nullptr, "Observacao", false, nullptr, false, false, false},
    {"Dias", nullptr, nullptr, true, nullptr, true, false, false},
    {"TIPO_DCTO", nullptr, nullptr, false, &kListaTipoPagar, false, false, false},
};

QString CampoParcela(db::DataSet& ds, const char* nome) { return ds.FieldByName(nome).AsString(); }
QString DinheiroParcela(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

// Posts only a row that is being edited or inserted; a dataset that is merely browsing is left
// alone.
void GravaParcela(db::DataSet& ds)
{
    if (ds.State() == db::DataSetState::dsEdit || ds.State() == db::DataSetState::dsInsert)
        ds.Post();
}

// The grid repaints once at the end and the cursor is back on the first instalment, also after an error.
class LacoParcelas {
public:
    explicit LacoParcelas(db::DataSet& ds) : ds_(ds) { ds_.DisableControls(); }
    ~LacoParcelas()
    {
        // The destructor may run while another exception is unwinding, and a second one escaping
        // from it would end the program. A failure of First is therefore swallowed, and
        // EnableControls still runs to balance the constructor.
        try {
            ds_.First();
        } catch (...) {
        }
        ds_.EnableControls();
    }

private:
    db::DataSet& ds_;
};

bool PerguntaParcela(const QString& texto) { return MostraPergunta(texto, {"Sim", "Não"}) == "Sim"; }

// Has the finance module check the forecast entry of the current instalment; does nothing when
// that module does not exist.
void ValidaPrevisaoParcela()
{
    if (TdmFinanceiro* f = dmFinanceiro())
        f->CRValidarCXPrevCorrente();
}

const bool registradaParcelamento = [] {
    RegistrarJanelaModulo("TfmReceberMostraParcelamento", fmReceberMostraParcelamento);
    RegistrarJanelaTeste("TfmReceberMostraParcelamento", fmReceberMostraParcelamento);
    // Gives the finance side a way to open this window without depending on its class. Receber is
    // set between creation and ShowModal because FormShow already chooses the dataset by it. The
    // unique_ptr destroys the window after the modal loop, also when an exception leaves it.
    ServicosExternosFinanceiro().MostraParcelamento = [](bool receber) {
        std::unique_ptr<TfmReceberMostraParcelamento> janela(&ui::CreateForm(fmReceberMostraParcelamento));
        janela->Receber = receber;
        janela->ShowModal();
    };
    return true;
}();

} // namespace

// Sums the document in the database tables, not in the loaded rows; p only supplies the key from
// its current instalment. It therefore has to stand on a row of the document in question. The
// receivable sum also takes in rows without a series.
double TotalDocumentoParcelas(bool receber, db::DataSet& p)
{
    if (receber)
        return dmGlobal->CarregaNumero(
            "sum(valor_documento)", "acrc5001",
            "where Codigo_cliente = " + StrToSQL(CampoParcela(p, "CODIGO_CLIENTE")) +
                " and numero_documento = " + StrToSQL(CampoParcela(p, "NUMERO_DOCUMENTO")) +
                " and Codigo_Filial = " + StrToSQL(CampoParcela(p, "CODIGO_FILIAL")) +
                " and (CRSERIE is null or CRSERIE = " + StrToSQL(CampoParcela(p, "CRSERIE")) + ")");
    QString condicao = "where Codigo_Fornecedor = " + StrToSQL(CampoParcela(p, "CODIGO_FORNECEDOR")) +
                       " and numero_documento = " + StrToSQL(CampoParcela(p, "NUMERO_DOCUMENTO")) +
                       " and pgLocal = " + StrToSQL(CampoParcela(p, "PGLOCAL"));
    // The series is part of a payable document's key only when CPSERIE is "S"; otherwise equal
    // numbers of one supplier and branch are added together whatever their series.
    if (dmGlobal->ParamEmpresa("CPSERIE") == "S")
        condicao += " and coalesce(SERIE_DCTO,'') = " + StrToSQL(CampoParcela(p, "SERIE_DCTO"));
    return dmGlobal->CarregaNumero("sum(valor_dcto)", "ACPC6001", condicao);
}

QString CabecalhoParcelas(bool receber, db::DataSet& p)
{
    if (receber) {
        const QString cliente = CampoParcela(p, "CODIGO_CLIENTE");
        return "Cliente: " + cliente + " - " +
               dmGlobal->CarregaDado("nome", "AUGC0301", "where codigo_cliente = " + StrToSQL(cliente)) +
               " / Documento: " + CampoParcela(p, "NUMERO_DOCUMENTO");
    }
    const QString fornecedor = CampoParcela(p, "CODIGO_FORNECEDOR");
    return "Fornecedor: " + fornecedor + " - " +
           dmGlobal->CarregaDado("fnome", "AUGC0501", "where fcod = " + StrToSQL(fornecedor)) +
           " / Documento: " + CampoParcela(p, "NUMERO_DOCUMENTO");
}

void RecalcularParcelasComEntrada(db::DataSet& p, double total)
{
    TraceScope t("[TfmReceberMostraParcelamento.RecalcularParcelasComEntrada]");
    if (!PerguntaParcela("Tem certeza de que deseja recalcular o valor das parcelas fixando o valor da primeira parcela?"))
        return;
    const int quantidade = p.RecordCount();
    // MostraErro leaves by exception, which also protects the division by quantidade - 1 below
    // from a zero divisor.
    if (quantidade < 2)
        MostraErro("Não é possível efetuar essa operação esse número de parcelas!");
    LacoParcelas laco(p);
    p.First();
    ValidaPrevisaoParcela();
    const double primeira = p.FieldByName("VALOR_DOCUMENTO").AsFloat();
    // The share is cut to cents and the difference kept in resto. With a total of 100.00, four
    // instalments and a first one of 30.00, the share is 70.00 / 3 = 23.33 and resto is 100.00 -
    // (69.99 + 30.00) = 0.01. The second instalment becomes 23.34 and the other two 23.33, which
    // adds up to 100.00 again.
    const double parcela = Trunc2Casas((total - primeira) / (quantidade - 1));
    double resto = total - ((quantidade - 1) * parcela + primeira);
    // A first instalment already marked paid gets its paid value set equal to its document value;
    // its document value itself does not change.
    if (CampoParcela(p, "SITUACAO_DOCUMENTO") == "*") {
        p.Edit();
        p.FieldByName("VALOR_PAGO").SetAsFloat(p.FieldByName("VALOR_DOCUMENTO").AsFloat());
        ValidaPrevisaoParcela();
        p.Post();
    }
    for (p.Next(); !p.Eof(); p.Next()) {
        p.Edit();
        p.FieldByName("VALOR_DOCUMENTO").SetAsFloat(parcela + resto);
        // Cleared after the second instalment so that the leftover cents are added once.
        resto = 0;
        // Runs before Post, while the new value is still a pending edit, so an exception from the
        // check keeps this row from being posted. Rows handled earlier in the loop have been
        // posted by then.
        ValidaPrevisaoParcela();
        p.Post();
    }
}

void RecalcularParcelasRestantes(db::DataSet& p, double total)
{
    TraceScope t("[TfmReceberMostraParcelamento.RecalcularParcelasRestantes]");
    if (!PerguntaParcela("Tem certeza de que deseja recalcular o valor das parcelas restantes?"))
        return;
    const int quantidade = p.RecordCount();
    // The position has to be read before LacoParcelas and First move the cursor. It counts from 1
    // and marks the last instalment that keeps its value; on the last row nothing is left to
    // recalculate and the error is raised. That also keeps quantidade - k above zero for the
    // division below.
    const int k = p.RecNo();
    if (k >= quantidade)
        MostraErro("Não há outras parcelas para recalculo!");
    LacoParcelas laco(p);
    double mantido = 0;
    p.First();
    // Adds up the instalments that keep their value, the current one included, and sets the paid
    // value of those marked "*". The loop ends with the cursor on instalment k + 1, which is where
    // the distribution below goes on without another First.
    for (int i = 1; i <= k && !p.Eof(); ++i, p.Next()) {
        mantido += p.FieldByName("VALOR_DOCUMENTO").AsFloat();
        if (CampoParcela(p, "SITUACAO_DOCUMENTO") == "*") {
            p.Edit();
            p.FieldByName("VALOR_PAGO").SetAsFloat(p.FieldByName("VALOR_DOCUMENTO").AsFloat());
            p.Post();
        }
    }
    // With a total of 500.00, five instalments and the second one current, kept values of 100.00
    // and 150.00 leave 250.00. The share is 250.00 / 3 = 83.33 and resto 0.01, so the third
    // instalment gets 83.34 and the last two 83.33 each.
    const double parcela = Trunc2Casas((total - mantido) / (quantidade - k));
    double resto = total - ((quantidade - k) * parcela + mantido);
    for (; !p.Eof(); p.Next()) {
        p.Edit();
        p.FieldByName("VALOR_DOCUMENTO").SetAsFloat(parcela + resto);
        resto = 0;
        p.Post();
    }
}

void VerificaValorDesdobre(bool receber, db::DataSet& p, double total)
{
    // "S" turns the check on for both modes, "P" for payables only and "R" for receivables only;
    // with any other value the function returns without reading the instalments.
    const QString opcao = dmGlobal->ParamEmpresa("UGVERVALORDESDOBRE");
    if (!(opcao == "S" || (opcao == "P" && !receber) || (opcao == "R" && receber)))
        return;
    const char* coluna = receber ? "VALOR_DOCUMENTO" : "VALOR_DCTO";
    double soma = 0;
    {
        // The inner block ends the loop guard before the comparison, so the grid is live again and
        // back on the first row when the message appears.
        LacoParcelas laco(p);
        for (p.First(); !p.Eof(); p.Next())
            soma += Trunc2Casas(p.FieldByName(coluna).AsFloat());
    }
    // Both sides are reduced to two decimals first, so that binary rounding noise in the summed
    // doubles does not count as a difference.
    if (Corta2Casas(total) != Corta2Casas(soma) && dmGlobal->ParamEmpresa("OCOPCAO") != "G")
        MostraErro("Valor informado difere do total parcelado!\rValor Informado: " + DinheiroParcela(soma) + "\r" +
                   "Valor Parcelado: " + DinheiroParcela(total));
}

TfmReceberMostraParcelamento::TfmReceberMostraParcelamento(QWidget* parent)
    : ui::Form("fmReceberMostraParcelamento", parent), ui_(std::make_unique<Ui::TfmReceberMostraParcelamento>())
{
    ui_->setupUi(this);
    setObjectName("fmReceberMostraParcelamento");
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    ui::DBGrid& g = *ui_->dbgdParcelas;
    g.AllowAppend = false;   // instalments are never added here
    g.ConfirmDelete = true;
    g.OnTitleClick = [this](ui::GridColumn& c) { dbgdParcelasTitleClick(c); };
    g.OnEditButtonClick = [this](ui::GridColumn& c) { dbgdParcelasEditButtonClick(c); };
}

TfmReceberMostraParcelamento::~TfmReceberMostraParcelamento()
{
    // The field belongs to the finance data module and can outlive this window, so the handler
    // FormShow replaced is put back. If FormShow never installed one, textoTipoAnterior_ is empty
    // and the field is not touched.
    if (TdmFinanceiro* f = dmFinanceiro(); f && textoTipoAnterior_)
        f->quReceber.FieldByName("TIPO_DOCUMENTO").OnSetText = textoTipoAnterior_;
}

ui::DBGrid& TfmReceberMostraParcelamento::Grade() { return *ui_->dbgdParcelas; }
QLabel& TfmReceberMostraParcelamento::Cabecalho() { return *ui_->paCliente; }
// Looks the dataset up at each call from the Receber flag. Changing Receber while the window is
// open would leave the grid bound to one dataset and the actions working on the other.
db::DataSet& TfmReceberMostraParcelamento::Parcelas() const
{
    TdmFinanceiro& f = ParteFinanceiro("TfmReceberMostraParcelamento");
    return Receber ? static_cast<db::DataSet&>(f.quReceber) : static_cast<db::DataSet&>(f.quPagar);
}
// Each mode has its own layout name because the two grids show different fields.
QString TfmReceberMostraParcelamento::NomeLayout() const
{
    return Receber ? "dbgdMostraParcelaCR" : "dbgdMostraParcelaCP";
}

void TfmReceberMostraParcelamento::Colunas()
{
    ui::DBGrid& g = *ui_->dbgdParcelas;
    db::DataSet& p = Parcelas();
    g.BeginUpdateColumns();
    g.ClearColumns();
    for (const ColunaParcela& c : kColunasParcela) {
        // The payable field name is taken only in payable mode and only where the table gives one;
        // for example "VALOR_DOCUMENTO" becomes "valor_dcto".
        const QString campo = QString::fromUtf8(!Receber && c.pagar ? c.pagar : c.receber);
        ui::GridColumn& col = g.AddColumn(campo, c.titulo ? QString::fromUtf8(c.titulo) : QString());
        // Receivables show every column but TIPO_DCTO. Payables leave out those marked ocultaPagar
        // and show TIPO_DCTO only if the dataset really has that field.
        col.Visible = Receber ? campo != "TIPO_DCTO" : !c.ocultaPagar && (campo != "TIPO_DCTO" || p.FindField(campo));
        col.ReadOnly = c.somenteLeitura;
        col.EllipsisButton = c.botao;
        if (c.centro)
            col.Alignment = Qt::AlignCenter;
        if (c.lista)
            col.PickList = *c.lista;
    }
    g.EndUpdateColumns();
}

void TfmReceberMostraParcelamento::FormShow()
{
    db::DataSet& p = Parcelas();
    // Taken before the user can change anything, so that later edits are compared with the total
    // the document had on opening.
    TotalDocumento = TotalDocumentoParcelas(Receber, p);
    ui_->paCliente->setText(CabecalhoParcelas(Receber, p));
    // A filled textoTipoAnterior_ also tells that the handler is in place; without this test a
    // second FormShow would wrap the handler around itself.
    if (Receber && !textoTipoAnterior_) {
        // the two-character codes of the type list ("CI", "BO") stay whole in the field
        db::Field& tipo = p.FieldByName("TIPO_DOCUMENTO");
        // When the field had no handler, a plain SetAsString stands in, so the wrapper below can
        // call anterior without testing it.
        textoTipoAnterior_ = tipo.OnSetText ? tipo.OnSetText : [](db::Field& f, const QString& t) { f.SetAsString(t); };
        tipo.OnSetText = [anterior = textoTipoAnterior_](db::Field& f, const QString& t) {
            // Keeps what stands before the first dash, so "CI - Cheque Incobrável" is stored as
            // "CI" and "CA -Cheque à Vista" as "CA". Text without a dash, or starting with one, is
            // passed on whole apart from outer blanks.
            const int traco = t.indexOf('-');
            anterior(f, traco > 0 ? t.left(traco).trimmed() : t.trimmed());
        };
    }
    // Colunas clears and rebuilds the columns, so it has to run before the layout call below; in
    // the other order the layout settings would be lost.
    Colunas();
    BindFields({&p});
    SalvarConfiguracaoDBGridComNome(*ui_->dbgdParcelas, true, NomeLayout());
}

bool TfmReceberMostraParcelamento::FormCloseQuery()
{
    db::DataSet& p = Parcelas();
    SalvarConfiguracaoDBGridComNome(*ui_->dbgdParcelas, false, NomeLayout());
    // A pending edit is posted before the check, so the sum includes the value just typed. If the
    // totals differ, the check raises and true is not returned; the layout and the posted row are
    // kept all the same.
    GravaParcela(p);
    VerificaValorDesdobre(Receber, p, TotalDocumento);
    return true;
}

bool TfmReceberMostraParcelamento::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        AlteraOperacaoParcelas();
        return true;
    }
    if (event->key() == Qt::Key_F5) {
        // Payables have no recalculation here, but F5 still counts as handled.
        if (Receber)
            RecalcularParcelasRestantes(Parcelas(), TotalDocumento);
        return true;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier)
        MostraAviso("Aviso: operação abortada.\rNão é permitida a exclusão de Parcelas nesta janela!", true);
    if (event->key() == Qt::Key_Insert)
        return true;   // no rows are added here
    return false;
}

void TfmReceberMostraParcelamento::AlteraOperacaoParcelas()
{
    QString operacao, tipo, r3;
    // Cancelling the search leaves all instalments unchanged. Otherwise the chosen operation is
    // written to every instalment, not just the current one, and each row is posted separately, so
    // a failure midway leaves the earlier rows changed.
    if (!SelecionaPesquisaGeral(tpOperacao, operacao, tipo, r3, "COD_OP", "Tipo_OP"))
        return;
    db::DataSet& p = Parcelas();
    LacoParcelas laco(p);
    for (p.First(); !p.Eof(); p.Next()) {
        p.Edit();
        p.FieldByName("OFCODIGO").SetAsString(operacao);
        p.Post();
    }
}

void TfmReceberMostraParcelamento::dbgdParcelasTitleClick(ui::GridColumn& coluna)
{
    ui::DBGrid& g = *ui_->dbgdParcelas;
    // Only the receivable value column starts the recalculation; in payable mode that column is
    // "valor_dcto" and goes to the common title handler like the others.
    if (Receber && coluna.FieldName.compare("VALOR_DOCUMENTO", Qt::CaseInsensitive) == 0) {
        RecalcularParcelasComEntrada(Parcelas(), TotalDocumento);
    } else {
        // The common handler wants an index, while the event delivers the column itself, so it is
        // found by address.
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &coluna)
                dbgdGeralTitleClick(g, i);
    }
    SalvarConfiguracaoDBGridComNome(g, false, NomeLayout());
}

void TfmReceberMostraParcelamento::dbgdParcelasEditButtonClick(ui::GridColumn& coluna)
{
    db::DataSet& p = Parcelas();
    const QString campo = coluna.FieldName.toUpper();
    // Writes a single field and posts it at once; an edit the user already began on the row is
    // continued and posted along with it.
    auto editar = [&p](const char* nome, const QVariant& valor) {
        if (p.State() != db::DataSetState::dsEdit)
            p.Edit();
        p.FieldByName(nome).SetAsVariant(valor);
        p.Post();
    };
    QString r1, r2, r3;
    if (campo == "NUMERO_DO_BANCO") {
        if (SelecionaPesquisaGeral(tpBanco, r1, r2, r3, "codigo_banco"))
            editar("NUMERO_DO_BANCO", r1);
    } else if (campo == "CRNUMEROCHEQUE") {
        SelecionaChequeConta(true, CampoParcela(p, "NUMERO_DOCUMENTO"), p.FieldByName("SEQUENCIA").AsInteger(),
                             CampoParcela(p, "CODIGO_FILIAL"), CampoParcela(p, "CODIGO_CLIENTE"),
                             p.FieldByName("VALOR_DOCUMENTO").AsFloat(), p.FieldByName("DATA_EMISSAO").AsDateTime().date());
    } else if (campo == "PGNUMEROCHEQUE") {
        SelecionaChequeConta(false, CampoParcela(p, "NUMERO_DOCUMENTO"), p.FieldByName("SEQUENCIA_DOCUMENTO").AsInteger(),
                             CampoParcela(p, "PGLOCAL"), CampoParcela(p, "CODIGO_FORNECEDOR"), p.FieldByName("VALOR_DCTO").AsFloat(),
                             p.FieldByName("DATA_EMISSAO").AsDateTime().date());
    } else if (campo == "CODIGO_BANCO") {
        if (SelecionaPesquisaGeral(tpBanco, r1, r2, r3, "codigo_banco"))
            editar("CODIGO_BANCO", r1);
    } else if (campo == "OFCODIGO" && Receber) {
        if (SelecionaPesquisaGeral(tpOperacao, r1, r2, r3, "COD_OP", "Tipo_OP")) {
            // The document type follows from the chosen operation and the current type. Both
            // fields are written in one edit, so the row is not posted with the new operation and
            // the old type.
            const QString tipo = ParteFinanceiro("CRRetornaTipoPelaOperacao")
                                     .CRRetornaTipoPelaOperacao(r1, CampoParcela(p, "TIPO_DOCUMENTO"));
            if (p.State() != db::DataSetState::dsEdit)
                p.Edit();
            p.FieldByName("OFCODIGO").SetAsString(r1);
            p.FieldByName("TIPO_DOCUMENTO").SetAsString(tipo);
            p.Post();
        }
    } else if (campo == "DIAS") {
        double dias = 0;
        // The due date is counted from the issue date, not from today, and fractions of a day are
        // dropped: issued on 10 March with 30 days gives 9 April.
        if (SelecionaValorNumerico("Informe dias", "Dias para vencimento:", dias))
            editar("DATA_VENCIMENTO", p.FieldByName("DATA_EMISSAO").AsDateTime().date().addDays(qint64(dias)));
    } else if (campo == "PGUSUARIO") {
        // Changes still pending are saved before the memo editor starts working on the same
        // dataset.
        dmGlobal->SalvarAlteracoes(p);
        MostraAviso("Informe o(s) usuário(s) que deve(m) receber aviso de contas a vencer (Ver Dados da Empresa):\r"
                    "Para avisar mais de um usuário, informe os nomes entre aspas simples e separado por vírgula, "
                    "exemplo: 'usuario1','usuario2'");
        if (dmParceiros)
            dmParceiros->InserirObservacaoMemo(p, 0, "PGUSUARIO", "Usuário para aviso de vencimento", false);
    } else {
        // Any other button column, such as the situation, opens the cash forecast selection for
        // the current instalment.
        SelecionaCXPrevisao(Receber ? "R" : "P", &p);
    }
}
