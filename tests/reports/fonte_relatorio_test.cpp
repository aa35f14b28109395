// The report-layout text file: the block of a label line by line, a round trip, the page lines, the tags,
// the cut caption, a wrong value stopping only its block, unknown blocks, the query report restyled by its
// position names, and the password step of "&Alterar".
#include "ApoioRelatorios.h"
#include "core/uSessao.h"
#include "core/uSQL.h"
#include "platform/db/db.h"
#include "platform/os/Printers.h"
#include "platform/os/Protect.h"
#include "platform/report/Units.h"
#include "platform/os/Settings.h"
#include "reports/uRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <cmath>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <memory>

namespace {

using teste::SessaoRelatorio;

// Exercises the layout text file that GerarFonteRelatorio writes and CarregarFonteRelatorio
// applies to a report. Most tests write the file, read it as a list of lines with Linhas, change
// single values with Troca, store it again with Grava and load it. They then compare the report's
// properties, or the growth of the exception log, with what the edits should cause. Linhas answers
// an empty list when the file cannot be opened, so a missing file shows up later as a block not
// found.
QStringList Linhas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Latin-1 turns each byte into one character and agrees with Windows-1252 on the accented
    // letters used here, so column positions stay exact.
    QStringList l = QString::fromLatin1(f.readAll()).split("\r\n");
    // The final line break leaves an empty last element. Dropping it lets tests append lines
    // straight after the last block, and Grava adds the break again.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this function, and
// the calling test carries on.
void Grava(const QString& arquivo, const QStringList& linhas)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Para1252(linhas.join("\r\n") + "\r\n"));
}

// The line `n` lines below the name line of the block of `nome`.
int LinhaDoBloco(const QStringList& linhas, const QString& nome, int n)
{
    // Keys are padded to 18 characters and followed by "= ", so a value starts at column 20. The
    // name is compared with its case, the first match counts, and -1 means there is no such block.
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith("[Nome Controle]") && linhas[i].mid(20).trimmed() == nome) return i + n;
    return -1;
}

// Replaces only the value and keeps the 20-character key. The offset n counts from the name line;
// in a label block 2 is <Ligado>, 6 the left in pixels, 14 the height in millimetres, 15 the left
// in millimetres, 22 the caption and 24 the font size. Without the block the list stays untouched
// and the test is marked failed.
void Troca(QStringList& linhas, const QString& nome, int n, const QString& valor)
{
    const int i = LinhaDoBloco(linhas, nome, n);
    ASSERT_GE(i, 0) << nome.toStdString();
    linhas[i] = linhas[i].left(20) + valor;
}

// Every property of every band and control, and the page.
std::map<QString, QVariantMap> Estado(report::Report& r)
{
    // The "band:" prefix and "#page" keep bands and the page apart from controls in one map, so a
    // control named like a band would not overwrite it.
    std::map<QString, QVariantMap> out;
    QVariantMap pg{{"W", r.Page.Width}, {"L", r.Page.Length}, {"Land", r.Page.Landscape}, {"T", r.Page.TopMargin},
                   {"B", r.Page.BottomMargin}, {"Le", r.Page.LeftMargin}, {"R", r.Page.RightMargin},
                   {"C", r.Page.Columns}};
    out["#page"] = pg;
    for (const auto& b : r.Bands()) {
        QVariantMap m;
        for (const QString& p : b->PropertyNames()) m[p] = b->Property(p);
        out["band:" + b->Name] = m;
        for (const auto& o : b->Objects()) {
            QVariantMap mo;
            for (const QString& p : o->PropertyNames()) mo[p] = o->Property(p);
            // The parent is stored by name, so a control that ends up in another band shows as a
            // difference.
            mo["Parent"] = o->Parent ? o->Parent->Name : QString();
            out[o->Name] = mo;
        }
    }
    return out;
}

// Gives each test its own layout folder and a way to count logged exceptions. A block the loader
// gives up on adds one row to that log, so tests compare the count before and after a load.
class FonteRelatorio : public SessaoRelatorio {
protected:
    void SetUp() override
    {
        SessaoRelatorio::SetUp();
        // The trailing slash matters: file names are appended directly to this path.
        sCaminhoMorRel = Pasta() + "MorRel/";
        QDir().mkpath(sCaminhoMorRel);
    }
    int ErrosRegistrados()
    {
        // A transaction opened for each call lets the count see rows committed since the previous
        // one.
        db::Transaction tr(&dm->Database1);
        db::Query q(&dm->Database1, &tr);
        q.SetSQLText("select count(*) from ARQLOGEXCEPT");
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

TEST_F(FonteRelatorio, BlocoDeUmLabelLinhaALinha)
{
    report::Report r("qrPedidos");
    report::Band& b = r.AddBand(report::BandKind::Title, "qrbnTitulo", 20);
    report::ReportObject& l = b.AddLabel("qrlaTitulo", report::PxToMm(300), report::PxToMm(8),
                                         QString::fromUtf8("RELATÓRIO DE PEDIDOS"), report::PxToMm(180));
    l.Height = report::PxToMm(20);
    l.AutoSize = true;
    l.Transparent = false;
    l.Font.Size = 12;
    const QString arquivo = GerarFonteRelatorio(r, "");
    EXPECT_EQ(QFileInfo(arquivo).fileName(), "qrPedidos.Ini");
    // The millimetre lines are the pixels at 96 per inch, rounded to two decimals and written with
    // a comma: 300 x 25.4 / 96 = 79.375 gives 79,38, and 20 pixels give 5,29. Booleans are written
    // as -1 and 0.
    const QStringList esperado = QString::fromUtf8(
        "******************************** TRptLabel *************************************\n"
        "[Nome Controle]   = qrlaTitulo\n"
        "<Proprietário>    = qrbnTitulo\n"
        "<Ligado>          = -1\n"
        "<Visível>         = -1\n"
        "<Altura (Pixel)>  = 20\n"
        "<Topo (Pixel)>    = 8\n"
        "<Esquerda (Pixel)>= 300\n"
        "<Largura (Pixel)> = 180\n"
        "<Frame Cor>       = clBlack\n"
        "<Frame Base>      = 0\n"
        "<Frame Esquerda>  = 0\n"
        "<Frame Direita>   = 0\n"
        "<Frame Topo>      = 0\n"
        "<Frame Largura>   = 1\n"
        "<Altura   (MM)>   = 5,29\n"
        "<Esquerda (MM)>   = 79,38\n"
        "<Topo     (MM)>   = 2,12\n"
        "<Largura  (MM)>   = 47,63\n"
        "<Tamanho Autom.>  = -1\n"
        "<Largura Autom.>  = 0\n"
        "<Cor>             = clWhite\n"
        "<Quebra Linha>    = 0\n"
        "<Texto>           = RELATÓRIO DE PEDIDOS\n"
        "<Fonte>           = Arial\n"
        "<Fonte Tamanho>   = 12\n"
        "<Fonte Cor>       = clWindowText\n"
        "<Transparente>    = 0").split('\n');
    const QStringList linhas = Linhas(arquivo);
    // One line up from the name line, to start at the row of asterisks. A missing block gives -2,
    // which the next assertion stops before it is used as an index.
    const int ini = LinhaDoBloco(linhas, "qrlaTitulo", 0) - 1;
    ASSERT_GE(ini, 0);
    ASSERT_GE(linhas.size(), ini + esperado.size());
    for (int i = 0; i < esperado.size(); ++i) EXPECT_EQ(linhas[ini + i], esperado[i]) << i;
    // Windows-1252 on disk: the "á" of the parent line is one byte.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The match includes "\r\n" because Linhas splits it away and could not show it. The escape
    // \xe1 ends at the "r", which is no hexadecimal digit.
    EXPECT_TRUE(f.readAll().contains("<Propriet\xe1rio>    = qrbnTitulo\r\n"));
}

TEST_F(FonteRelatorio, IdaEVoltaNaoMudaORelatorio)
{
    TqrRelatorio r;
    r.FindObject("qrlaTitulo")->Text = "Lista";
    // Tag 998 marks an automatic caption, the same mark the loader sets on reading "<AUTOMÁTICO>";
    // it has to survive the trip together with the text.
    r.FindObject("qrlaRodape")->Tag = 998;
    // These sizes are no whole number of pixels. 33.33 mm is about 125.97 pixels, and going back
    // from 126 would give 33.3375, so the comparison fails if the pixel lines of an unedited block
    // are applied.
    r.FindBand("qrbnCabecalho")->AddLabel("qrlaExtra", 12.5, 1.25, "Extra", 33.33).FrameSides = report::fsBottom;
    // A caption with a line break has to survive a format that keeps one value per line.
    r.FindObject("qrmeObservacao")->Text = "linha 1\nlinha 2";
    auto antes = Estado(r);
    ASSERT_FALSE(GerarFonteRelatorio(r, "_x").isEmpty());
    // Taken after writing and before loading, so that the equality below means no block was
    // abandoned on the way in.
    const int erros = ErrosRegistrados();
    CarregarFonteRelatorio(r, "_x");
    EXPECT_EQ(ErrosRegistrados(), erros);
    const auto depois = Estado(r);
    // the one change: the report's own (custom) page falls back to the default paper, as the orientation line
    // always says (A4 where no printer is installed)
    EXPECT_DOUBLE_EQ(antes["#page"]["W"].toDouble(), 215.9);
    // Only width and length are replaced in the expected state; margins, columns and orientation
    // are still compared with the original.
    antes["#page"]["W"] = os::DefaultPaperSize().width();
    antes["#page"]["L"] = os::DefaultPaperSize().height();
    for (const auto& [nome, props] : antes) {
        ASSERT_TRUE(depois.count(nome)) << nome.toStdString();
        for (auto it = props.begin(); it != props.end(); ++it)
            EXPECT_EQ(depois.at(nome).value(it.key()), it.value()) << nome.toStdString() << "." << it.key().toStdString();
    }
}

TEST_F(FonteRelatorio, LinhasEditadasAplicamSoOQueMudou)
{
    TqrRelatorio r;
    r.FindObject("qrlaTitulo")->Tag = 999;
    r.FindObject("qrlaTitulo")->Text = "Fixo";
    r.FindObject("QRLabel1")->Text = "Antes";
    const QString arquivo = GerarFonteRelatorio(r, "");
    QStringList l = Linhas(arquivo);
    Troca(l, "qrRelatorio", 25, "300");                                      // page length only
    Troca(l, "qrlaTitulo", 22, "Trocado");                                   // tag 999 keeps its caption
    Troca(l, "QRLabel1", 22, QString::fromUtf8("<AUTOMÁTICO>"));             // marks tag 998
    Troca(l, "QRLabel2", 22, QString(600, 'x'));                             // cut to 500
    // Lines take effect one by one as they are read, and nothing is undone on an error. The enable
    // line at offset 2 therefore stands, the height at 14 fails, and the caption at 22 is never
    // reached.
    Troca(l, "QRLabel3", 2, "-1");                                           // applied: before the bad line
    Troca(l, "QRLabel3", 14, "abc");                                         // stops this block
    Troca(l, "QRLabel3", 22, "Depois");                                      // not reached
    Troca(l, "QRLabel4", 24, "14");                                          // the next block goes on
    // No control has this name, so its "abc" must not be converted or logged: the expected count
    // below leaves no room for a third error.
    l << "******************************** TRptLabel *************************************"
      << "[Nome Controle]   = qrlaNaoExisteMais" << "<Proprietário>    = qrbnTitulo" << "<Ligado>          = abc";
    // This block starts at its name line without a row of asterisks, and the name line alone has
    // to open it.
    l << "[Nome Controle]   = qrlanomesistema" << "<Proprietário>    = qrbnTitulo"   // lower case: found,
      << "<Ligado>          = 0";                                               // then the file ends
    Grava(arquivo, l);
    const int erros = ErrosRegistrados();
    CarregarFonteRelatorio(r, "");
    EXPECT_EQ(ErrosRegistrados(), erros + 2);   // QRLabel3, and the last block cut short by the file's end
    // the length line alone, then the default paper by the orientation line
    EXPECT_DOUBLE_EQ(r.Page.Length, os::DefaultPaperSize().height());
    EXPECT_DOUBLE_EQ(r.Page.Width, os::DefaultPaperSize().width());
    EXPECT_EQ(r.FindObject("qrlaTitulo")->Text, "Fixo");
    EXPECT_EQ(r.FindObject("QRLabel1")->Text, "Antes");
    EXPECT_EQ(r.FindObject("QRLabel1")->Tag, 998);
    EXPECT_EQ(r.FindObject("QRLabel2")->Text, QString(500, 'x'));
    EXPECT_TRUE(r.FindObject("QRLabel3")->Enabled);
    // The caption is still the designed empty one, which shows that reading stopped before offset
    // 22.
    EXPECT_TRUE(r.FindObject("QRLabel3")->Text.isEmpty());
    EXPECT_EQ(r.FindObject("QRLabel4")->Font.Size, 14);
    // The one value present before the file ended was applied, although the cut block was logged
    // as an error.
    EXPECT_FALSE(r.FindObject("qrlaNomeSistema")->Enabled);
}

// A size that converts to no finite number ("nan", "inf") stops its block at that line as text does: the
// height stays, the lines after it are not applied, and the error row names the file's line.
TEST_F(FonteRelatorio, NanOuInfinitoParaOBlocoNaSuaLinha)
{
    for (const char* valor : {"nan", "inf", "-inf", "1e999"}) {
        // A new report for each value, so that nothing applied in one pass carries over to the
        // next.
        TqrRelatorio r;
        r.FindObject("QRLabel3")->Text = "Antes";
        const double altura = r.FindObject("QRLabel3")->Height;
        const QString arquivo = GerarFonteRelatorio(r, "");
        QStringList l = Linhas(arquivo);
        Troca(l, "QRLabel3", 14, valor);
        Troca(l, "QRLabel3", 22, "Depois");
        Grava(arquivo, l);
        // LinhaDoBloco counts from zero while the logged message counts from one, as a text editor
        // does.
        const int linha = LinhaDoBloco(l, "QRLabel3", 14) + 1;
        const int erros = ErrosRegistrados();
        CarregarFonteRelatorio(r, "");
        EXPECT_EQ(ErrosRegistrados(), erros + 1) << valor;
        EXPECT_DOUBLE_EQ(r.FindObject("QRLabel3")->Height, altura) << valor;
        EXPECT_EQ(r.FindObject("QRLabel3")->Text, "Antes") << valor;
        db::Transaction tr(&dm->Database1);
        db::Query q(&dm->Database1, &tr);
        // The highest code is the newest row, the one the load above has just added.
        q.SetSQLText("select first 1 EXCEXCECAO from ARQLOGEXCEPT order by EXCCODIGO desc");
        q.Open();
        const QString erro = q.Fields(0).AsString();
        // 1e999 is too large for a double. For it the test checks the count and the untouched
        // control, and leaves the wording of the message open.
        if (QString(valor) != "1e999") {
            EXPECT_TRUE(erro.contains(QString("O valor \"%1\" da linha %2 do arquivo de layout n").arg(valor).arg(linha)))
                << valor << ": " << erro.toStdString();
        }
    }
}

TEST_F(FonteRelatorio, ArquivoGravadoComoUtf8TambemELido)
{
    TqrRelatorio r;
    const QString arquivo = GerarFonteRelatorio(r, "");
    QStringList l = Linhas(arquivo);
    Troca(l, "qrlaTitulo", 22, QString::fromUtf8("Relação é lida"));
    Troca(l, "qrlaTitulo", 6, "10");
    for (QString& s : l) s = QString::fromLatin1(s.toLatin1());   // decoded as the writer wrote
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(l.join("\n").toUtf8());   // a Linux editor's file: UTF-8, line feeds only
    // Closing flushes the buffered text to disk; the loader opens the file by its path and could
    // otherwise find it incomplete.
    f.close();
    CarregarFonteRelatorio(r, "");
    // Read as Windows-1252, the two UTF-8 bytes of "ç" would come out as "Ã§", so equality shows
    // that the encoding was recognised.
    EXPECT_EQ(r.FindObject("qrlaTitulo")->Text, QString::fromUtf8("Relação é lida"));
}

// The query report's controls moved and hidden by their position names, in the PDF.
TEST_F(FonteRelatorio, ConsultaAplicaOArquivoDoSeuId)
{
    db::Transaction tr(&banco->Db());
    db::Query q(&banco->Db(), &tr);
    q.Name = "quDinamico";
    q.SetSQLText("select CODIGO, NOME from EA order by CODIGO");
    q.Open();
    q.FieldByName("CODIGO").DisplayWidth = 10;
    // The file as the writer leaves it, then edited: the code column hidden, the name moved to 100 mm.
    {
        TqrRelatorio modelo;
        QString id;
        QTimer vigia;
        vigia.setInterval(10);
        // The report call shows the viewer and waits for it to close, so the test acts from a
        // timer that fires meanwhile. It looks for the visible viewer among the top-level windows,
        // does its work there and clicks the exit button to let the call return.
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                    // Stopped first, so that no further tick can start the same work again while
                    // this one is busy.
                    vigia.stop();
                    id = IdLayoutRelatorio(v->Relatorio());
                    GerarFonteRelatorio(v->Relatorio(), id);
                    v->bbSair->click();
                }
        });
        vigia.start();
        QuerytoRelatorioComId(q, true, "_quDinamico_7");
        // Frees the closed viewer before the second run opens another one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(id, "_quDinamico_7");
    }
    // The file name joins the report's name, the id handed to the query report and ".Ini", so each
    // id has its own layout.
    const QString arquivo = sCaminhoMorRel + "qrRelatorio_quDinamico_7.Ini";
    ASSERT_TRUE(QFile::exists(arquivo));
    QStringList l = Linhas(arquivo);
    // Heading and data are separate controls that share a position suffix, so every change to a
    // column is made twice.
    Troca(l, "qrte0x0", 2, "0");
    Troca(l, "qrla0x0", 2, "0");
    // Only the millimetre line changes and the pixel line for the left keeps its old value; the
    // edited line has to win.
    Troca(l, "qrla50x0", 15, "100");
    Troca(l, "qrte50x0", 15, "100");
    Grava(arquivo, l);
    QString pdf;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                vigia.stop();
                // The PDF is produced from inside the open viewer, after the edited layout has
                // been applied, and its path is kept for the checks below.
                pdf = v->SalvarRelatorio(Pasta() + "consulta", 8);
                v->bbSair->click();
            }
    });
    vigia.start();
    QuerytoRelatorioComId(q, true, "_quDinamico_7");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto ws = apoio::Palavras(pdf);
    const auto* nome = apoio::Acha(ws, "NOME");
    ASSERT_TRUE(nome) << apoio::Texto(pdf).toStdString();
    // The PDF position counts from the paper edge, 5 mm before the point from which the layout's
    // 100 counts.
    EXPECT_NEAR(nome->mm.left(), 5 + 100, 0.5);
    int naLinha = 0;   // the company's name in the rows, besides the heading's
    for (const auto& w : ws)
        if (w.text == "MATRIZ" && std::abs(w.mm.left() - 105) < 0.5) ++naLinha;
    EXPECT_GE(naLinha, 1);
    // The hidden heading must be absent from the page, not merely moved.
    EXPECT_EQ(apoio::Acha(ws, "CODIGO"), nullptr);
    // the report's letter-sized page became the default paper
    const auto info = apoio::Info(pdf);
    // PDF sizes are in points, 72 to the inch: a width of 210 mm is about 595.3 points.
    EXPECT_NEAR(info.width, report::MmToPt(os::DefaultPaperSize().width()), 0.5);
    EXPECT_NEAR(info.height, report::MmToPt(os::DefaultPaperSize().height()), 0.5);
    apoio::GuardaPaginas(pdf, "consulta_com_layout");
}

TEST_F(FonteRelatorio, AlterarPedeASenhaEAbreOEditor)
{
    const QString marca = Pasta() + "editor.txt";
    const QString script = Pasta() + "editor.sh";
    {
        // Stands in for the text editor: the script writes its first argument, the path it was
        // asked to open, into the mark file read at the end.
        QFile s(script);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        // Written aside and renamed, so the test never reads a half-written mark.
        s.write(QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(marca).toUtf8());
        s.close();
        // The script can only be started as a program once it has the execute permission.
        s.setPermissions(s.permissions() | QFile::ExeOwner);
    }
    os::WriteSetting("Programas/EditorTexto", script);
    auto r = Relatorio(3);
    auto abre = [&] {
        auto* w = new TfmVisualizadorRelatorio(*r);
        w->DefaultCloseAction = ui::CloseAction::caFree;
        w->Show();
        return w;
    };
    // The same viewer goes through three clicks: no password defined, a wrong one, the right one.
    // No password answer is queued for the first, which ends in the message.
    Parametro("SENHAMORREL", "");
    TfmVisualizadorRelatorio* w = abre();
    w->findChild<QPushButton*>("bbFontes")->click();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Senha não definida pelo usuário administrador para alteração de "
                                                  "relatórios!\nVerificar em Outros > Dados da Empresa > Senha Para "
                                                  "Operações Especiais"));
    // The parameter holds a hash, so the typed text has to be checked against it and not compared
    // as plain text.
    Parametro("SENHAMORREL", os::HashPassword("segredo", 1000));
    ui.AnswerPassword("errada");
    w->findChild<QPushButton*>("bbFontes")->click();
    EXPECT_EQ(ui.LastMessage(), QString::fromUtf8("Senha inválida."));
    // The layout file is written only after the password is accepted, so a refused attempt leaves
    // the folder as it was.
    EXPECT_FALSE(QFile::exists(sCaminhoMorRel + "qrLinhas.Ini"));
    ui.AnswerPassword("segredo");
    // A QPointer becomes null when its object is destroyed, which lets the test confirm the
    // deletion without touching the dangling w.
    QPointer<TfmVisualizadorRelatorio> vivo(w);
    w->findChild<QPushButton*>("bbFontes")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vivo.isNull());   // the viewer closed
    const QString arquivo = sCaminhoMorRel + "qrLinhas.Ini";
    EXPECT_TRUE(QFile::exists(arquivo));
    // The editor is a separate process, hence the polling. Running out of time is no failure in
    // itself; opening the mark below then fails.
    for (int i = 0; i < 1500 && !QFile::exists(marca); ++i) QThread::msleep(20);   // up to 30 s on a loaded machine
    QFile f(marca);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), arquivo);
}

} // namespace
