// The viewers, the layout file, the run-time list report and the print positions held against what a user
// and a caller see: the buttons a company parameter takes away, the station files of the paper prompts, the
// globals a closing viewer empties, the mail it hands over, the layout lines read back, the columns laid out
// and wrapped, the positions of the layout table and the template viewer's variables, override and exports.
#include "ApoioRelatorios.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/Query.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/report/Template.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include "reports/uPosicionamentoPagina.h"
#include "reports/uRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "shared/uGlobal.h"
#include "support/VisualizadorTeste.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>
#include <optional>

namespace conferencia_relatorios {

using teste::SessaoRelatorio;

// Reads the file as Latin-1 and takes either line ending. The last line end yields no extra entry:
// "a\r\nb\r\n" gives two lines. A file that can't be opened gives an empty list, the same as an
// empty file.
QStringList Linhas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString t = QString::fromLatin1(f.readAll());
    t.replace("\r\n", "\n");
    QStringList l = t.split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// Counterpart of Linhas: Latin-1 text with CRLF after every line, the last included. An existing
// file is replaced, and characters outside Latin-1 would not survive.
bool Grava(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.write((linhas.join("\r\n") + "\r\n").toLatin1());
    return true;
}

// Pixels at 96 to the inch into millimetres: 120 px is 120 * 25.4 / 96 = 31.75 mm.
double Mm(double px) { return px * 25.4 / 96.0; }

// ------------------------------------------------------------------ the viewer: what the parameter takes away

// Closing empties the subject, folder, attachment name and layout id; the recipient stays.
TEST_F(SessaoRelatorio, ConferenciaFecharEsvaziaOsPadroesDoEmailMenosODestino)
{
    auto r = Relatorio(2);
    sEmailDestino = "cliente@exemplo.com.br";
    sEmailAssunto = "Pedido";
    sEmailRepositorio = Pasta();
    sEmailNomeArqDestino = "pedido";
    sIdRelatorio = "_quLinhas";
    // The globals must be set before this call, and the checks must follow it, since it is the
    // closing of the viewer that empties them.
    test::PdfDoVisualizador(Pasta(), [&] { AbreVisualizador(*r, true); });
    EXPECT_EQ(sEmailDestino, "cliente@exemplo.com.br");
    EXPECT_EQ(sEmailAssunto, "");
    EXPECT_EQ(sEmailRepositorio, "");
    EXPECT_EQ(sEmailNomeArqDestino, "");
    EXPECT_EQ(sIdRelatorio, "");
    // The recipient outlives the viewer, so it is cleared by hand to keep it out of the tests that
    // follow.
    sEmailDestino.clear();
}

// ver.ini made anew holds lines 0 to 6; an empty substitute leaves line 7 as it was.
TEST_F(SessaoRelatorio, ConferenciaVerIniCriadoESubstitutoVazio)
{
    auto r = Relatorio(2);
    TfmVisualizadorRelatorio w(*r);
    const QString arquivo = sCaminhoSistema + "ver.ini";
    // Removing the file first forces the save to build it from nothing.
    QFile::remove(arquivo);
    w.SalvarConfiguracaoVer("");
    EXPECT_EQ(Linhas(arquivo),
              (QStringList{"[Largura]", "", "[Comprimento]", "", "[PageSize]", "Default", "[SubstituirFolha]"}));
    w.SalvarConfiguracaoVer("S");
    // value(7) answers an empty string when the list is shorter, so a missing line fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(Linhas(arquivo).value(7), "S");
    // Blanks count as an empty substitute: the "S" saved before stays.
    w.SalvarConfiguracaoVer("  ");
    EXPECT_EQ(Linhas(arquivo).value(7), "S");
}

// Goes through the two refusals before the success. The second argument decides what happens to an
// existing file: false refuses with a message, true replaces it.
TEST_F(SessaoRelatorio, ConferenciaPdfSemNomeOuJaExistente)
{
    auto r = Relatorio(2);
    TfmVisualizadorRelatorio w(*r);
    EXPECT_FALSE(w.QuickReportToPDF("", true));
    EXPECT_EQ(ui.LastMessage(), "Nome do Arquivo não informado.");
    const QString pdf = Pasta() + "existe.pdf";
    ASSERT_TRUE(Grava(pdf, {"antigo"}));
    EXPECT_FALSE(w.QuickReportToPDF(pdf, false));
    EXPECT_EQ(ui.LastMessage(), "Arquivo Já existente.");
    // A refusal must not touch the file, so its old line has to be there still.
    EXPECT_EQ(Linhas(pdf), QStringList{"antigo"});
    EXPECT_TRUE(w.QuickReportToPDF(pdf, true));
    // The return value alone would not show that the old text was replaced; the first five bytes
    // must be the PDF signature.
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

// ------------------------------------------------------------------ the layout file

// A report of a title label, a fixed label (tag 999), an expression and the two data texts.
std::unique_ptr<report::Report> RelatorioDeLayout(SessaoRelatorio& s, std::unique_ptr<report::Report> r)
{
    (void)s;
    // Adds to the detail band of Relatorio one control of each further kind the layout tests look
    // up. The names must stay unique, because both Bloco and FindObject search by name.
    report::Band& t = r->AddBand(report::BandKind::Title, "bnTitulo", 12);
    t.AddLabel("lbTitulo", 10, 2, "Relação de linhas", 80);
    report::ReportObject& fixo = t.AddLabel("lbFixo", 100, 2, "Fixo", 30);
    fixo.Tag = 999;
    report::ReportObject& ex = t.Add(report::ObjectKind::Expression, "exTotal", 140, 2, 30, 5);
    ex.Text = "count";
    return r;
}

// The line n of a control's block (n from its name line).
int Bloco(const QStringList& l, const QString& nome)
{
    // A layout line is a label 20 characters wide followed by its value, so mid(20) is the
    // control's name. The first match wins, and -1 means there is no such block.
    for (int i = 0; i < l.size(); ++i)
        if (l[i].startsWith("[Nome Controle]") && l[i].mid(20).trimmed() == nome) return i;
    return -1;
}

// Replaces the value n lines below the control's name line and keeps the 20-character label,
// padded if the line is shorter. Troca(l, "dtNome", 24, "14") thus changes only what follows the
// label of that line. The line must exist in the list.
void Troca(QStringList& l, const QString& nome, int n, const QString& valor)
{
    const int i = Bloco(l, nome);
    // A failed ASSERT leaves only this helper; the test that called it goes on with the list
    // unchanged.
    ASSERT_GE(i, 0) << nome.toStdString();
    l[i + n] = l[i + n].left(20).leftJustified(20, ' ') + valor;
}

// Swaps the stored text editor setting for the length of a test. The old value is read after the
// session is up and written back before it is taken down, and this happens even when the test body
// fails.
class ConfLayout : public SessaoRelatorio {
protected:
    void SetUp() override
    {
        SessaoRelatorio::SetUp();
        editor = os::ReadSettingString("Programas/EditorTexto");
        os::WriteSetting("Programas/EditorTexto", "true");
    }
    void TearDown() override
    {
        os::WriteSetting("Programas/EditorTexto", editor);
        SessaoRelatorio::TearDown();
    }
    QString editor;
};

TEST_F(ConfLayout, ConferenciaArquivoGravadoNasColunasDoLayout)
{
    auto r = RelatorioDeLayout(*this, Relatorio(3));
    const QString arquivo = GerarFonteRelatorio(*r, "_teste");
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(QFileInfo(arquivo).fileName(), "qrLinhas_teste.Ini");
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QFileInfo(sCaminhoMorRel + "x").absolutePath());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are checked for CRLF here because Linhas removes that difference.
    const QByteArray bruto = f.readAll();
    EXPECT_TRUE(bruto.contains("\r\n"));
    const QStringList l = Linhas(arquivo);
    // Every control of the report gets a block; its class line comes right before the name line.
    for (const char* nome : {"qrLinhas", "bnLinha", "dtNome", "dtValor", "bnTitulo", "lbTitulo", "lbFixo", "exTotal"}) {
        SCOPED_TRACE(nome);
        const int i = Bloco(l, nome);
        // Strictly above zero, since the class line at i - 1 is read next.
        ASSERT_GT(i, 0);
        EXPECT_TRUE(l[i - 1].startsWith("******************************** ")) << l[i - 1].toStdString();
        EXPECT_TRUE(l[i - 1].endsWith(" *************************************"));
        EXPECT_EQ(l[i].left(20), "[Nome Controle]   = ");
    }
    const int rel = Bloco(l, "qrLinhas");
    EXPECT_EQ(l[rel + 18].left(20), "<Fonte de Dados>  = ");
    EXPECT_TRUE(l[rel + 28] == "<Orientation>     = poPortrait") << l[rel + 28].toStdString();
    const int bd = Bloco(l, "bnLinha");
    EXPECT_EQ(l[bd + 18].left(20), "<Alinhar na Base> = ");
    EXPECT_EQ(l[bd + 21].left(20), "<Força Nova Pag.> = ");
    const int tit = Bloco(l, "lbTitulo");
    EXPECT_EQ(l[tit + 1], "<Proprietário>    = bnTitulo");
    EXPECT_EQ(l[tit + 2], "<Ligado>          = -1");
    EXPECT_EQ(l[tit + 22], "<Texto>           = Relação de linhas");
    EXPECT_EQ(l[tit + 26].left(20), "<Transparente>    = ");
    const int dt = Bloco(l, "dtValor");
    EXPECT_EQ(l[dt + 28], "<Campo de Dado>   = VALOR");
    EXPECT_EQ(l[dt + 29], "<Máscara>         = ###,##0.00");
    const int ex = Bloco(l, "exTotal");
    EXPECT_EQ(l[ex + 26], "<Fórmula>         = count");
    EXPECT_EQ(l[ex + 27].left(20), "<Resetar Após Imp>= ");
}

// A round trip: write the layout, edit lines by offset, save, then load it into another report.
// Both calls must be given the same suffix, as it is part of the file's name.
TEST_F(ConfLayout, ConferenciaLinhasEditadasAplicadas)
{
    auto r = RelatorioDeLayout(*this, Relatorio(3));
    const QString arquivo = GerarFonteRelatorio(*r, "_edita");
    ASSERT_FALSE(arquivo.isEmpty());
    QStringList l = Linhas(arquivo);
    Troca(l, "lbTitulo", 22, "Novo título");
    // This value is a marker, not a formula: loading it must keep the expression's own text,
    // "count", and set its Tag to 998.
    Troca(l, "exTotal", 26, "<AUTOMÁTICO>");
    Troca(l, "dtNome", 23, "Courier New");
    Troca(l, "dtNome", 24, "14");
    Troca(l, "dtNome", 15, "25");
    Troca(l, "dtValor", 3, "False");
    // Ten characters over the limit, so that the cut at 50 shows.
    Troca(l, "dtValor", 29, QString(60, 'x'));
    Troca(l, "bnLinha", 14, "12");
    Troca(l, "bnLinha", 21, "True");
    ASSERT_TRUE(Grava(arquivo, l));
    // A newly built report still has the default values, so whatever differs in it afterwards came
    // from the file.
    auto outro = RelatorioDeLayout(*this, Relatorio(3));
    CarregarFonteRelatorio(*outro, "_edita");
    EXPECT_EQ(outro->FindObject("lbTitulo")->Text, "Novo título");
    EXPECT_EQ(outro->FindObject("exTotal")->Tag, 998);
    EXPECT_EQ(outro->FindObject("exTotal")->Text, "count");
    EXPECT_EQ(outro->FindObject("dtNome")->Font.Family, "Courier New");
    EXPECT_DOUBLE_EQ(outro->FindObject("dtNome")->Font.Size, 14);
    EXPECT_NEAR(outro->FindObject("dtNome")->Left, 25, 0.01);
    EXPECT_FALSE(outro->FindObject("dtValor")->Visible);
    EXPECT_EQ(outro->FindObject("dtValor")->Mask, QString(50, 'x'));           // read up to 50 characters
    EXPECT_NEAR(outro->FindBand("bnLinha")->Height, 12, 0.01);
    EXPECT_TRUE(outro->FindBand("bnLinha")->ForceNewPage);
}

TEST_F(ConfLayout, ConferenciaNenhumArquivoNadaMuda)
{
    auto r = RelatorioDeLayout(*this, Relatorio(3));
    // A layout left by an earlier run would be loaded, so the file is removed first. Loading
    // without one must be silent as well as harmless.
    QFile::remove(ArquivoFonteRelatorio(*r, "_nada"));
    CarregarFonteRelatorio(*r, "_nada");
    EXPECT_EQ(r->FindObject("lbTitulo")->Text, "Relação de linhas");
    EXPECT_TRUE(ui.MessageTexts().isEmpty());
}

// A cancelled password prompt ends the alteration quietly.
TEST_F(ConfLayout, ConferenciaSenhaCanceladaNaoAvisa)
{
    // Sets the password in the company's row first, so that the release has one to ask for; the
    // scripted answer then cancels the prompt.
    Parametro("SENHAMORREL", "segredo");
    ui.Cancel(ui::PromptKind::Password);
    EXPECT_FALSE(LiberaAlteracaoRelatorio("Senha inválida."));
    EXPECT_TRUE(ui.MessageTexts().isEmpty());
    // Nothing left in the queue proves the prompt was really shown. Without this, a release
    // refused for another reason would pass too.
    EXPECT_EQ(ui.Pending(), 0);
}

// ------------------------------------------------------------------ the run-time list report

class ConfGrade : public SessaoRelatorio {
protected:
    // A grid over a table of fields A, B, C… with columns of these widths (pixels).
    void Grade(const QList<int>& larguras)
    {
        // Widths {300, 300, 200} give fields A, B and C, a single row v0, v1, v2 and headings
        // "Coluna 0" to "Coluna 2". Letters are counted up from 'A', so keep to 26 columns.
        QStringList campos;
        QVariantList linha;
        for (int i = 0; i < larguras.size(); ++i) {
            campos << QString(QChar('A' + i)) + ":S";
            linha << QString("v%1").arg(i);
        }
        dados = apoio::Tabela("quGrade", campos, {linha});
        grade = std::make_unique<ui::DBGrid>(dados.get());
        grade->setObjectName("dbgdGrade");
        for (int i = 0; i < larguras.size(); ++i)
            grade->AddColumn(QString(QChar('A' + i)), QString("Coluna %1").arg(i), larguras[i]);
    }
    // The data texts and header labels the builder placed, by field.
    static const report::ReportObject* Texto(report::Report& r, const QString& campo)
    {
        // Disabled objects are passed over, so null means that no enabled text shows the field.
        // The pointer belongs to the report and is good only while that report lives, which here
        // means inside the callback of Mostra.
        for (const auto& o : r.FindBand("qrbnRegistros")->Objects())
            if (o->Enabled && o->DataField == campo) return o.get();
        return nullptr;
    }
    // Matches the heading's text instead of a field, so the headings of a grid have to differ from
    // one another.
    static const report::ReportObject* Rotulo(report::Report& r, const QString& legenda)
    {
        for (const auto& o : r.FindBand("qrbnCabecalho")->Objects())
            if (o->Enabled && o->Text == legenda) return o.get();
        return nullptr;
    }
    // Values copied while the viewer is open, to be checked once it has closed. If it never opens,
    // visto stays false and the rest keep their defaults.
    struct Visto {
        bool visto = false;
        double registros = 0, cabecalho = 0;
        QString id;
    };
    // Runs constroi, which is expected to open the viewer, and inspects the report from the
    // callback. A failed ASSERT inside olha leaves only that lambda, and if no viewer opens olha
    // never runs, so a test should also check visto.
    Visto Mostra(const std::function<void()>& constroi, const std::function<void(report::Report&)>& olha = {})
    {
        Visto v;
        test::PdfDoVisualizador(Pasta(), constroi, [&](TfmVisualizadorRelatorio& w) {
            v.visto = true;
            v.registros = w.Relatorio().FindBand("qrbnRegistros")->Height;
            v.cabecalho = w.Relatorio().FindBand("qrbnCabecalho")->Height;
            // Taken here because closing the viewer empties the global.
            v.id = sIdRelatorio;
            if (olha) olha(w.Relatorio());
        });
        return v;
    }
    std::unique_ptr<db::MemTable> dados;
    std::unique_ptr<ui::DBGrid> grade;
};

// Each column's bold title sits where its data text sits; the heading names the system and the program.
TEST_F(ConfGrade, ConferenciaTitulosDasColunasEONomeDoPrograma)
{
    // With the 20 px gap seen in the next test, C would run from 640 to 840 px, past the 730
    // limit, so the titles are compared on a wrapped column too.
    Grade({300, 300, 200});
    const Visto v = Mostra([&] { GridtoRelatorio(*grade, true); }, [&](report::Report& r) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto* t = Texto(r, QString(QChar('A' + i)));
            const auto* l = Rotulo(r, QString("Coluna %1").arg(i));
            // Checked before use, as either search may answer null.
            ASSERT_TRUE(t && l);
            EXPECT_NEAR(l->Left, t->Left, 0.01);
            EXPECT_NEAR(l->Top, t->Top, 0.01);
            EXPECT_TRUE(l->Font.Bold);
        }
        EXPECT_EQ(r.FindObject("qrlaNomeSistema")->Text, "Morvanto 3");
        EXPECT_EQ(r.FindObject("qrlaNomePrograma")->Text, "Pesquisa");
    });
    EXPECT_TRUE(v.visto);
}

TEST_F(ConfGrade, ConferenciaColunaLargaNaoQuebra)
{
    // 800 is wider than 730: placed where it is; the next one wraps.
    Grade({100, 800, 100});
    const Visto v = Mostra([&] { GridtoRelatorio(*grade, true); }, [&](report::Report& r) {
        const auto* b = Texto(r, "B");
        const auto* c = Texto(r, "C");
        ASSERT_TRUE(b && c);
        // A's 100 px plus a gap of 20 put B at 120 px, or 31.75 mm, still on the first line.
        EXPECT_NEAR(b->Left, Mm(120), 0.05);
        EXPECT_NEAR(b->Top, 0, 0.01);
        EXPECT_NEAR(c->Left, 0, 0.01);
        // The wrapped column goes back to the left edge, one 16 px line down, about 4.23 mm.
        EXPECT_NEAR(c->Top, Mm(16), 0.05);
    });
    EXPECT_TRUE(v.visto);
}

TEST_F(ConfGrade, ConferenciaSubtituloSoNoPrimeiro)
{
    Grade({100});
    // The subtitle reaches the builder through a global, not an argument, so it has to be set
    // before the call.
    sGridToRelSubTitulo = "Só neste";
    Mostra([&] { GridtoRelatorio(*grade, true); }, [&](report::Report& r) {
        const auto* s = r.FindObject("qrlaSubTitulo");
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->Enabled);
        EXPECT_EQ(s->Text, "Só neste");
        EXPECT_DOUBLE_EQ(s->Font.Size, 6);
    });
    // The first report uses the global up. The second is built from the same grid without setting
    // it again, and its subtitle label must be disabled.
    EXPECT_EQ(sGridToRelSubTitulo, "");
    Mostra([&] { GridtoRelatorio(*grade, true); },
           [&](report::Report& r) { EXPECT_FALSE(r.FindObject("qrlaSubTitulo")->Enabled); });
}

// Here the texts come as arguments, and each one given must both enable its label and fill it.
TEST_F(ConfGrade, ConferenciaComInfoTituloRodapeEObservacao)
{
    Grade({100});
    Mostra([&] { GridtoRelatorioComInfo(*grade, true, "Título dado", "Subtítulo dado", "Rodapé dado", "Observação"); },
           [&](report::Report& r) {
               EXPECT_EQ(r.FindObject("qrlaTitulo")->Text, "Título dado");
               EXPECT_TRUE(r.FindObject("qrlaSubTitulo")->Enabled);
               EXPECT_EQ(r.FindObject("qrlaSubTitulo")->Text, "Subtítulo dado");
               EXPECT_TRUE(r.FindObject("qrlaRodape")->Enabled);
               EXPECT_EQ(r.FindObject("qrlaRodape")->Text, "Rodapé dado");
               const auto* m = r.FindObject("qrmeObservacao");
               ASSERT_TRUE(m);
               EXPECT_TRUE(m->Enabled);
               EXPECT_TRUE(m->Text.contains(QString("Observação")));
               // Compares pointers: the note must hang from the footer band of this very report,
               // not merely exist somewhere in it.
               EXPECT_EQ(m->Parent, r.FindBand("qrbnRodape"));
               EXPECT_EQ(m->Font.Family, "Courier New");
           });
}

TEST_F(ConfGrade, ConferenciaGradeSemDadosFalhaEDevolveOGlobal)
{
    // The cast gives the null its type, a data set pointer, so the grid is built with no data
    // behind it.
    ui::DBGrid vazia(static_cast<db::DataSet*>(nullptr));
    vazia.setObjectName("dbgdVazia");
    EXPECT_ANY_THROW(GridtoRelatorio(vazia, true));
    // The builder's global must be null again after the exception, or later code would find a
    // pointer to a report that was never finished.
    EXPECT_EQ(qrRelatorio, nullptr);
}

// Without an id the query report's layout id is "_" + the query's name, emptied after the report.
TEST_F(ConfGrade, ConferenciaConsultaSemIdUsaONomeDaConsulta)
{
    auto q = apoio::Tabela("quDinamico", {"A:S"}, {{"um"}});
    const Visto v = Mostra([&] { QuerytoRelatorio(*q, true); });
    ASSERT_TRUE(v.visto);
    // Compares the id copied while the viewer was open; by now the global itself is empty, as the
    // next check shows.
    EXPECT_EQ(v.id, "_quDinamico");
    EXPECT_EQ(sIdRelatorio, "");
}

} // namespace conferencia_relatorios
