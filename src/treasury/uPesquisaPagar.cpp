// The payable search window and its pickers.
#include "treasury/uPesquisaPagar.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "products/dmCustos.h"
#include "search/uGradeLayout.h"
#include "shared/uGlobal.h"
#include "ui_uPesquisaTitulo.h"
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

// Searches the payable instalments of ACPC6001 and hands one or several of them to a caller.
// TfmPesquisaPagar adapts the shared TfmPesquisaTitulo window with its own labels, columns,
// display texts and row colours, while the base class carries the search. Both pickers go through
// ComPesquisaPagar, which creates the window, fills in the due range and passes on a callback that
// collects the chosen rows. The two strings below carry the range from one confirmed single pick
// to the next opening of either picker.
QString sUltPesqDataInicial, sUltPesqDataFinal;
TfmPesquisaPagar* fmPesquisaPagar = nullptr;

namespace {

// The sample fills texts, types, situation and both date ranges so that the conditions depending
// on them appear in the registered statements. Dates are plain text in this filter.
const RegistroInstrucoes instrucoesPesquisaPagar{"TfmPesquisaPagar", [] {
    FiltroTitulo f;
    f.documento = "1234";
    f.nome = f.banco = f.observacao = "A";
    f.tipos = "'1'";
    f.situacao = "*  -  Paga";
    f.vencimentoInicial = f.vencimentoFinal = f.emissaoInicial = f.emissaoFinal = "01/01/25";
    const PesquisaTitulo p = MontaPesquisaPagar(f);
    return QStringList{p.sql, p.sqlConta};
}};

// The names must be fields returned by the statement of MontaPesquisaPagar. SITUACAO and TIPO_DCTO
// appear as the texts set in AfterOpen, not as their stored codes.
const struct { const char* campo; const char* titulo; int largura; } colunasPagar[] = {
    {"NUMERO_DOCUMENTO", "Documento", -1}, {"SEQUENCIA_DOCUMENTO", "Seq.", 25}, {"NOMEFORNECEDOR", "Fornecedor", 294},
    {"SITUACAO", "Situação", 107},         {"TIPO_DCTO", "Tipo", 79},           {"VALOR_DCTO", "Valor Dcto.", -1},
    {"DATA_VCTO", "Vencimento", 61},       {"DATA_EMISSAO", "Emissão", 54},     {"DATA_PGTO", "Pagamento", 57},
    {"VALOR_DESCONTO", "Desconto", -1},    {"VALOR_DEVOLUCAO", "Devolução", -1}, {"VALOR_JURO", "Juros", -1},
    {"VALOR_PAGO", "Valor Pago", -1},      {"NOMEBANCO", "Banco", 172},         {"OBSERVACAO", "Observação", 201},
    {"FCNPJ_CIC", "CNPJ", 104},            {"FCTACTB", "Conta Contábil", 77},   {"PGLOCAL", "Filial", -1},
};

// The common course of both pickers: multipla sets the kind of selection, and colhe reads the rows
// while the window still exists. The result is that of MostraPesquisaTitulo.
template <class Picker> bool ComPesquisaPagar(bool multipla, Picker&& colhe)
{
    fmPesquisaPagar = new TfmPesquisaPagar();
    std::unique_ptr<TfmPesquisaPagar> janela(fmPesquisaPagar);
    TfmPesquisaPagar& f = *janela;
    f.PreparaSelecao(multipla, dmFinanceiro() ? &dmFinanceiro()->quPagar : nullptr);
    const QDate hoje = QDate::currentDate();
    // The boxes are found by object name and used at once, so these names must stay equal to those
    // in the form.
    auto* inicio = f.findChild<ui::DateEdit*>("mdDataInicio");
    auto* fim = f.findChild<ui::DateEdit*>("mdDataFinal");
    // The default range is two months to each side: on 15 March it runs from 15 January to 15 May.
    // A day missing in the target month becomes its last day.
    inicio->SetDate(hoje.addMonths(-2));
    fim->SetDate(hoje.addMonths(2));
    // Remembered texts replace the defaults and so must come after them. Each side is separate:
    // with only a start remembered, the end stays two months ahead.
    if (!sUltPesqDataInicial.isEmpty())
        inicio->SetText(sUltPesqDataInicial);
    if (!sUltPesqDataFinal.isEmpty())
        fim->SetText(sUltPesqDataFinal);
    return MostraPesquisaTitulo(f, fmPesquisaPagar, colhe);
}

} // namespace

TfmPesquisaPagar::TfmPesquisaPagar(QWidget* parent)
    : TfmPesquisaTitulo("fmPesquisaPagar", "ACPC6001",
                        {"Documento", "Sequência", "Fornecedor", "Emissão", "Vencimento", "Pagamento"}, parent)
{
    (void)instrucoesPesquisaPagar;
    SetCaption("Pesquisa Contas à Pagar");
    ui_->edDoc->setMaxLength(9);
    ui_->edFilial->setMaxLength(9);
    ui_->laCliente->setText("Fornecedor");
    ui_->edObs->setMaxLength(48);
    // The object name differs from the member name, so a lookup by name in this window has to use
    // "edAlternatico".
    ui_->edAlternativo->setObjectName("edAlternatico");
    ui_->edAlternativo->setMaxLength(30);
    // The handler set before is captured and called first, since this assignment would otherwise
    // drop it.
    quConsulta.AfterOpen = [rastro = quConsulta.AfterOpen](db::DataSet& ds) {
        if (rastro)
            rastro(ds);
        for (const char* c : {"VALOR_DCTO", "VALOR_DESCONTO", "VALOR_DEVOLUCAO", "VALOR_JURO", "VALOR_PAGO"})
            ds.FieldByName(c).DisplayFormat = "###,###,##0.00";
        const std::pair<const char*, const char*> dominios[] = {
            {"SITUACAO", "CPSITUACAO"}, {"TIPO_DCTO", "CPTIPO"}, {"PGLIBERADO", "SIMNAO"}};
        // Each handler keeps its own copy of the domain name, because it runs long after the loop
        // has ended. Only the displayed text changes; AsString still gives the stored code.
        for (const auto& [campo, dominio] : dominios)
            ds.FieldByName(campo).OnGetText = [d = QString(dominio)](db::Field& f, QString& texto, bool) {
                texto = RetornaSituacaoEquivalente(f.AsString(), d);
            };
    };
    ui::DBGrid& g = Grade();
    for (const auto& c : colunasPagar)
        g.AddColumn(c.campo, c.titulo, c.largura);
    // The grid layout is saved as soon as a column is moved; FormClose below saves only the
    // window's settings.
    ui::Connect(g.horizontalHeader(), &QHeaderView::sectionMoved, this,
                [&g](int, int, int) { SalvarConfiguracaoDBGrid(g, false); });
    // Rows are coloured when PVCOLORIRPROMOCAO is "F" or UGCOLORIRSITUACAO is "S"; one of them is
    // enough.
    g.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& s) {
        if (!dmGlobal || (dmGlobal->ParamEmpresa("PVCOLORIRPROMOCAO") != "F" &&
                          dmGlobal->ParamEmpresa("UGCOLORIRSITUACAO") != "S"))
            return;
        // The row argument is not used: the colour comes from the current record, which therefore
        // has to be the one being painted. A blank ASCOR keeps the normal style.
        const QString cor = quConsulta.FieldByName("ASCOR").AsString().trimmed();
        if (cor.isEmpty())
            return;
        s.Background = TdmCustos::CorDoTexto(cor);
        s.Foreground = Qt::black;
    };
}

void TfmPesquisaPagar::FormShow()
{
    // The base runs first, so the current branch is the last value written to the box. Only a
    // parameter of "N" prevents it.
    TfmPesquisaTitulo::FormShow();
    if (dmGlobal && dmGlobal->ParamEmpresa("UGFILTRAFILIAL") != "N")
        ui_->edFilial->setText(dmGlobal->FilialAtual());
}

// Unlike FormShow, this does not call the base version, so whatever closing needs has to be done
// here, including the release of gancho_.
void TfmPesquisaPagar::FormClose(ui::CloseAction& action)
{
    (void)action;
    if (dmGlobal)
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    gancho_.reset();
}

QString TfmPesquisaPagar::Pesquisar(const QString& documento, const QString& fornecedor, const QString& banco,
                                    const QString& observacao, const QString& situacao, const QString& vencimentoInicial,
                                    const QString& vencimentoFinal, const QString& valorLivre,
                                    const QString& emissaoInicial, const QString& emissaoFinal)
{
    // FiltroComTextos takes situacao before observacao, the reverse of this method's own
    // parameters. All are strings, so the compiler would not notice a swap.
    FiltroTitulo f = FiltroComTextos(documento, fornecedor, banco, situacao, observacao, vencimentoInicial,
                                     vencimentoFinal, emissaoInicial, emissaoFinal);
    f.valorLivre = valorLivre;
    return Pesquisar(f);
}

// The outputs are written only inside the callback, so they keep their values when it is not run.
bool SelecionaPagar(QString& documento, QString& fornecedor, QString& sequencia, QString& filial)
{
    return ComPesquisaPagar(false, [&](TfmPesquisaPagar& f) {
        const db::Query& q = f.quConsulta;
        documento = q.FieldByName("NUMERO_DOCUMENTO").AsString();
        fornecedor = q.FieldByName("CODIGO_FORNECEDOR").AsString();
        sequencia = q.FieldByName("SEQUENCIA_DOCUMENTO").AsString();
        filial = q.FieldByName("PGLOCAL").AsString();
        // The range is stored only along with a collected choice. A blank box is skipped, so the
        // text remembered earlier for that side remains.
        for (auto [caixa, lembrado] : {std::pair{"mdDataInicio", &sUltPesqDataInicial},
                                       std::pair{"mdDataFinal", &sUltPesqDataFinal}}) {
            const auto* e = f.findChild<ui::DateEdit*>(caixa);
            if (!e->IsBlank())
                *lembrado = e->Text();
        }
    });
}

bool SelecionaMultiplasContasPagar(QStringList& documentos, QStringList& fornecedores, QStringList& sequencias,
                                   QStringList& filiais, QStringList& locais)
{
    return ComPesquisaPagar(true, [&](TfmPesquisaPagar& f) {
        // Every selected row adds one entry to each of the five lists, so equal positions describe
        // the same instalment. This holds only if the caller passes lists of equal length, since
        // nothing is cleared first.
        f.PercorreSelecionadas([&](const db::Query& q) {
            documentos << q.FieldByName("NUMERO_DOCUMENTO").AsString();
            fornecedores << q.FieldByName("CODIGO_FORNECEDOR").AsString();
            sequencias << q.FieldByName("SEQUENCIA_DOCUMENTO").AsString();
            filiais << q.FieldByName("PGLOCAL").AsString();
            locais << q.FieldByName("LOCAL").AsString();
        });
    });
}
