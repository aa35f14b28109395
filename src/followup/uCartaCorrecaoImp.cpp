/*
 * Lays out and fills a printed correction letter. The constructor builds title, detail and summary
 * bands once, giving fixed text to some objects and only a name to others. BeforePrint handlers
 * later find the named objects and write the current letter into them, so a name must match in
 * both places. Document and addressee come from the window's dataset, while the marks and the free
 * text come from its widgets, so the paper shows what is on screen. The window is held by
 * reference and must outlive the report.
 */
#include "followup/uCartaCorrecaoImp.h"
#include "followup/uCartaCorrecao.h"
#include "core/uDataMod.h"
#include "platform/db/Field.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QCheckBox>
#include <QDate>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStringList>

using report::BandKind;
using report::ObjectKind;

namespace {

const char* const paragrafo =
    "Em face do que  determina a legislação fiscal vigente, vimos pela presente comunicar-lhe(s)  que a Nota "
    "Fiscal  em referência  contém  a(s)  irregularidade (s)  que abaixo apontamos,cuja correção solicitamos seja "
    "providenciada imediatamente.";
const char* const sumario[] = {
    // clang-format off
    "Para evitar-se qualquer sanção fiscal, solicitamos acusarem o recebimento desta, na cópia  que a acompanha, devendo a via  de V.(s) S.(as) ficar arquivada com a Nota Fiscal em questão.",
    // clang-format on
    "Sem outro motivo para o momento, subscrevemo-nos,",
    "Atenciosamente",
    "Ass.:___________________________________________",
    "Local e Data:____________________________________",
    "Acusamos o Recebimento da 1º Via:_________________",
    "Carimbo:",
};

// The addressee's fields: the supplier's for kind "S", the customer's otherwise.
struct Destinatario {
    // Name of the label the constructor creates; the title handler uses the result of FindObject
    // unchecked, so renaming one side alone breaks printing.
    const char* objeto;
    const char* cliente;
    const char* fornecedor;
};
// One row per label, so another addressee field needs a row here and a label with the same name in
// the title band.
const Destinatario destinatario[] = {
    {"qrlaNome", "NOME", "FNOME"},         {"qrlaEndereco", "ENDERECO", "FENDERECO"},
    {"qrlaCNPJ", "CGC_CNPJ", "FCNPJ_CIC"}, {"qrlaIE", "CLIE", "FIE"},
    {"qrlaCidade", "CIDADE", "FCIDADE"},   {"qrlaCEP", "CEP", "FCEP"},
};

// Accented literals are stored as UTF-8 bytes and have to be decoded as such before they reach a
// label.
QString Txt(const char* t) { return QString::fromUtf8(t); }

} // namespace

// Only the month name depends on a language, so the locale is named explicitly for it. 5 March
// 2024 gives "05  de março de 2024", with two spaces after the day.
QString TqrCartaCorrecaoImp::DataPorExtenso(const QDate& d)
{
    return d.toString("dd") + "  de " + QLocale(QLocale::Portuguese, QLocale::Brazil).monthName(d.month()) + " de " +
           d.toString("yyyy");
}

// Company texts are read here, once, through dmGlobal, which must already exist; letter data waits
// for the handlers.
TqrCartaCorrecaoImp::TqrCartaCorrecaoImp(TfmCartaCorrecao& janela)
    : report::Report("qrCartaCorrecaoImp"), janela_(janela)
{
    Page.SetPaper("Letter");
    Page.Landscape = false;
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    // Taken after paper, orientation and margins are set, because full-width labels and the three
    // columns are all measured from it.
    const double w = Page.Width - Page.LeftMargin - Page.RightMargin;
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);

    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 150);
    report::ReportObject& logo = ti.Add(ObjectKind::Image, "qrimLogo", 0, 0, 30, 18);
    logo.DataSetName = "quEmpresa";
    logo.DataField = "LOGO02";
    ti.AddLabel("qrlaEmpresaNome", 32, 0, dmGlobal->ParamEmpresa("NOME"), 150).Font.Bold = true;
    ti.AddLabel("qrlaEmpresaEndereco", 32, 5, dmGlobal->ParamEmpresa("ENDERECO"), 150);
    ti.AddLabel("qrlaEmpresaCidade", 32, 10,
                dmGlobal->ParamEmpresa("CIDADE") + "/" + dmGlobal->ParamEmpresa("ESTADO"), 150);
    ti.AddLabel("qrlaEmpresaCNPJ", 32, 15,
                "CNPJ: " + dmGlobal->ParamEmpresa("CICCGC") + "  Insc.Est.: " + dmGlobal->ParamEmpresa("INSC_EST"), 150);
    ti.AddLabel("qrlaA", 0, 24, Txt("À "), 6);
    ti.AddLabel("qrlaNome", 6, 24, {}, 120);
    ti.AddLabel("qrlaFilialTitulo", 130, 24, "Filial", 12);
    ti.AddLabel("qrlaFilial", 143, 24, {}, 20);
    ti.AddLabel("qrlaEndereco", 0, 29, {}, 150);
    ti.AddLabel("qrlaCNPJ", 0, 34, {}, 60);
    ti.AddLabel("qrlaIE", 62, 34, {}, 60);
    ti.AddLabel("qrlaCidade", 0, 39, {}, 100);
    ti.AddLabel("qrlaCEPTitulo", 102, 39, "CEP ", 9);
    ti.AddLabel("qrlaCEP", 111, 39, {}, 30);
    ti.AddLabel("qrlaData", 0, 47, {}, w);
    ti.AddLabel("qrlaPrezados", 0, 54, "Prezado(s) Senhor(es)", w);
    ti.AddLabel("qrlaRef", 0, 60, Txt("Ref:CONFERÊNCIA DE DOCUMENTO FISCAL E COMUNICAÇÃO DE INCORREÇÕES"), w).Font.Bold = true;
    ti.AddLabel("qrlaSua", 10, 66, {}, w - 10);
    ti.AddLabel("qrlaNossa", 10, 71, {}, w - 10);
    report::ReportObject& p = ti.Add(ObjectKind::Memo, "qrmeParagrafo", 0, 78, w, 12);
    p.Text = Txt(paragrafo);
    p.WordWrap = true;
    // Each third holds an item memo and, 13 units before its right edge, a narrow memo for the
    // marks. Both start at 97 and have wrapping off, which keeps line n of one beside line n of
    // the other; a wrapped item would shift every mark below it.
    const double coluna = w / 3;
    for (int c = 0; c < 3; ++c) {
        ti.AddLabel(QString("qrlaCabecalho%1").arg(c + 1), c * coluna, 92, Txt("Código Especificação"), coluna - 2)
            .Font.Bold = true;
        report::ReportObject& itensCol = ti.Add(ObjectKind::Memo, QString("qrmeItens%1").arg(c + 1), c * coluna, 97, coluna - 14, 50);
        itensCol.WordWrap = false;
        report::ReportObject& marcas = ti.Add(ObjectKind::Memo, QString("qrmeMarcas%1").arg(c + 1), c * coluna + coluna - 13, 97, 11, 50);
        marcas.WordWrap = false;
    }
    ti.AddLabel("qrlaRetificacoes", 0, 146, Txt("Codigo Com Retificações a serem consideradas:"), w).Font.Bold = true;
    ti.BeforePrint = [this](report::Band&, bool&) { qrbnTituloBeforePrint(); };

    report::Band& de = AddBand(BandKind::Detail, "qrbnDetalhe", 40);
    report::ReportObject& obs = de.Add(ObjectKind::Memo, "qrmeObservacao", 0, 1, w - 50, 36);
    obs.WordWrap = true;
    de.Add(ObjectKind::Shape, "qrshCarimbo", w - 48, 1, 48, 36);
    report::ReportObject& carimbo = de.AddLabel("qrlaCarimbo", w - 48, 32, "Carimbo e Assinatura", 48);
    carimbo.Alignment = report::HAlign::Center;
    // Read from the editor rather than from the dataset, so text typed but not yet posted is
    // printed too.
    de.BeforePrint = [this](report::Band&, bool&) {
        FindObject("qrmeObservacao")->Text = janela_.findChild<QPlainTextEdit*>("dbmeObservacao")->toPlainText();
    };

    report::Band& su = AddBand(BandKind::Summary, "qrbnSumario", 60);
    double y = 1;
    int i = 0;
    for (const char* t : sumario) {
        ++i;   // before the call: its arguments are read in no set order
        report::ReportObject& o = su.Add(ObjectKind::Memo, QString("qrmeSumario%1").arg(i), 0, y, w, i == 1 ? 10 : 5);
        o.Text = Txt(t);
        o.WordWrap = true;
        y += i == 1 ? 11 : (i >= 3 ? 8 : 6);
    }
}

// Runs before the title band prints and overwrites every variable label, so nothing is left over
// from an earlier preparation.
void TqrCartaCorrecaoImp::qrbnTituloBeforePrint()
{
    db::DataSet& ds = janela_.quCartaCorrecao;
    // With no current letter each field reads as empty text; the kind is then empty as well, and
    // both document lines print unmarked.
    const bool vazio = !ds.Active() || ds.IsEmpty();
    auto campo = [&](const char* n) { return vazio ? QString() : ds.FieldByName(n).AsString(); };
    const QString tipo = campo("CITIPO");
    for (const Destinatario& d : destinatario)
        FindObject(d.objeto)->Text = campo(tipo == "S" ? d.fornecedor : d.cliente);
    // Must follow the loop, which has just put the bare city in this label. Only the customer's
    // city gets the state appended; a supplier keeps FCIDADE alone.
    if (tipo != "S") FindObject("qrlaCidade")->Text = campo("CIDADE") + " - " + campo("ESTADO");
    const QString filial = campo("CIFILIAL");
    FindObject("qrlaFilialTitulo")->Visible = !filial.trimmed().isEmpty();
    FindObject("qrlaFilial")->Text = filial;
    FindObject("qrlaData")->Text = dmGlobal->ParamEmpresa("CIDADE") + ", " + DataPorExtenso(QDate::currentDate());
    const QString data = vazio ? QString() : ds.FieldByName("CIDATA").AsDateTime().date().toString("dd/MM/yyyy");
    const QString outros = campo("CIDOCUMENTOOUTROS").trimmed();
    // the marked line of the letter's kind carries the document; the other prints unmarked
    auto linha = [&](const char* marcada, const char* vazia, bool daCarta) {
        if (!daCarta) return Txt(vazia);
        // Document 123 with other documents "124", series 1 and 5 March 2024 gives "(X) Sua NOTA
        // FISCAL Nº123 , 124 Série: 1  Data: 05/03/2024". Without other documents the " , " is
        // dropped too.
        return Txt(marcada) + campo("CIDOCUMENTO") + (outros.isEmpty() ? QString() : " , " + outros) + Txt(" Série: ") +
               campo("CISERIE") + "  Data: " + data;
    };
    FindObject("qrlaSua")->Text = linha("(X) Sua NOTA FISCAL Nº", "( ) Sua NOTA FISCAL Nº", tipo == "S");
    FindObject("qrlaNossa")->Text = linha("(X) Nossa NOTA FISCAL Nº", "( ) Nossa NOTA FISCAL Nº", tipo == "N");
    QStringList itens[3], marcas[3];
    const auto& tabela = ItensCorrecao();
    for (int i = 0; i < int(tabela.size()); ++i) {
        // Twelve items per column: indexes 0 to 11 go to the first, 12 to 23 to the second, 24 to
        // 35 to the third. A 37th item would index past both arrays. Table order must match the
        // box order of Caixa, since the same index picks the text and its mark.
        itens[i / 12] << Txt(tabela[i].textoCarta);
        marcas[i / 12] << (janela_.Caixa(i)->isChecked() ? "(X)" : "(  )");
    }
    for (int c = 0; c < 3; ++c) {
        FindObject(QString("qrmeItens%1").arg(c + 1))->Text = itens[c].join('\n');
        FindObject(QString("qrmeMarcas%1").arg(c + 1))->Text = marcas[c].join('\n');
    }
}

void TqrCartaCorrecaoImp::Mostra()
{
    Prepare();
    VisualizaRelatorio(*this);
}
