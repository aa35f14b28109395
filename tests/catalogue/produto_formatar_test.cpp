// The web-shop text of a product edited in " Formatação de Texto ": loaded plain or formatted, saved as plain
// text, HTML and RTF at once, and never into another product than the one loaded.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoFormatar.h"
#include "platform/os/Office.h"
#include "platform/os/Settings.h"
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>
#include <QToolButton>

namespace {

// P0001 starts with plain text only and P0002 with no text at all, so the first opening has no
// formatted version to load, and a write into the wrong product would show.
class Formatar : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Produto("P0001", "PARAFUSO", "PRSITETEXTOCOMERCIAL, UNIDADE_MEDIDA", "'Texto simples', 'PC'");
        Produto("P0002", "PORCA", "UNIDADE_MEDIDA", "'PC'");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        P().CarregarProduto("P0001");
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down. Where a test ends with no window
        // the pointer is null, and delete does nothing.
        delete fmProdutoFormatar;
        BancoCatalogo::TearDown();
    }
    // The editor is fetched through the global pointer on each call, so it is the current window's
    // even after a reopening. It must not be called while no window is open.
    QTextEdit& E() { return fmProdutoFormatar->Editor(); }
    // This hides, inside the fixture, the Coluna that takes a whole query. It reads P0001 even
    // when another product is loaded.
    QString Coluna(const char* c) { return Valor(QString("select %1 from ACEC1101 where CODIGO = 'P0001'").arg(c)).toString(); }
    // The text takes the cursor's current character format, which is how a bold switched on
    // beforehand reaches it.
    void Digita(const QString& t) { E().textCursor().insertText(t); }
};

TEST_F(Formatar, AbreOTextoSimplesESalvaAsTresFormas)
{
    AbrirFormatacaoTextoProduto("PRSITETEXTOCOMERCIAL");
    ASSERT_NE(fmProdutoFormatar, nullptr);
    EXPECT_EQ(fmProdutoFormatar->windowTitle(), " Formatação de Texto ");
    EXPECT_EQ(E().toPlainText(), "Texto simples");

    E().clear();
    fmProdutoFormatar->findChild<QToolButton*>("tbNegrito")->click();   // nothing selected: what is typed next
    Digita("Primeira");
    fmProdutoFormatar->findChild<QToolButton*>("tbNegrito")->click();
    // textCursor() returns a copy, so it is set back after the new block is inserted. The
    // alignment that follows then applies to the second line only.
    QTextCursor c = E().textCursor();
    c.insertBlock();
    E().setTextCursor(c);
    fmProdutoFormatar->Alinha(Qt::AlignHCenter);
    Digita("a,b");
    fmProdutoFormatar->bbSalvarClick();
    // Lines are joined by commas, and a line that itself holds a comma is quoted, so "a,b" still
    // reads as one line.
    EXPECT_EQ(Coluna("PRSITETEXTOCOMERCIAL"), "Primeira,\"a,b\"");
    const QString html = Coluna("PRSITETEXTOCOMERCIALHTML");
    // Either weight is accepted as bold in the generated HTML.
    EXPECT_TRUE(html.contains("font-weight:700") || html.contains("font-weight:600")) << html.toStdString();
    EXPECT_TRUE(html.contains("align=\"center\"")) << html.toStdString();
    for (const char* nao : {"<html", "<head", "<!DOCTYPE"})
        EXPECT_FALSE(html.contains(nao, Qt::CaseInsensitive)) << nao;
    EXPECT_TRUE(Coluna("PRSITETEXTOCOMERCIALRTF").startsWith("{\\rtf"));

    // opened again from the stored RTF: the bold is there
    delete fmProdutoFormatar;
    P().CarregarProduto("P0001");
    AbrirFormatacaoTextoProduto("PRSITETEXTOCOMERCIAL");
    QTextCursor inicio(E().document());
    // charFormat() describes the character before the cursor, so one step forward makes it report
    // on the first letter, the "P" of "Primeira".
    inicio.movePosition(QTextCursor::NextCharacter);
    EXPECT_GE(inicio.charFormat().fontWeight(), QFont::DemiBold);
    EXPECT_TRUE(E().toPlainText().startsWith("Primeira"));
}

TEST_F(Formatar, LinhasEntreAspasEVazio)
{
    AbrirFormatacaoTextoProduto("PRSITETEXTOCOMERCIAL");
    E().setPlainText("Linha dois\nDiz \"oi\"");
    // A space is enough to have a line quoted, and quotes inside it are doubled: Diz "oi" becomes
    // "Diz ""oi""".
    EXPECT_EQ(fmProdutoFormatar->TextoSimples(), "\"Linha dois\",\"Diz \"\"oi\"\"\"");
    E().clear();
    // An emptied editor still has one empty line, which is written as a pair of quotes and not as
    // an empty string.
    EXPECT_EQ(fmProdutoFormatar->TextoSimples(), "\"\"");
}

TEST_F(Formatar, OutroProdutoOutraColunaEEditorExterno)
{
    AbrirFormatacaoTextoProduto("PRSITETEXTOCOMERCIAL");
    E().setPlainText("Novo");
    // The product changes underneath the open window. Saving must then abort and leave both
    // products as they were: P0001 with its old text and P0002 still null.
    P().CarregarProduto("P0002");
    EXPECT_THROW(fmProdutoFormatar->bbSalvarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "O texto aberto é de outro produto; abra a formatação novamente.");
    EXPECT_EQ(Coluna("PRSITETEXTOCOMERCIAL"), "Texto simples");
    EXPECT_TRUE(Valor("select PRSITETEXTOCOMERCIAL from ACEC1101 where CODIGO = 'P0002'").isNull());

    AbrirFormatacaoTextoProduto("PRDESCRICAO");
    EXPECT_EQ(tela->LastMessage(), "Campo não configurado !");
    // The refused column also leaves no window from the earlier opening.
    EXPECT_EQ(fmProdutoFormatar, nullptr);

    // the outside editor gets the product and the HTML column, and no window shows
    const QString script = Pasta() + "editor.sh", saida = Pasta() + "editor.txt";
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("#!/bin/sh\necho \"$1 $2\" > '%1'\n").arg(saida).toUtf8());
    f.close();
    // The script is run as a program, so its owner needs the execute permission.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    os::WriteSetting("Produto/EditorHtml", script);
    P().CarregarProduto("P0001");
    AbrirFormatacaoTextoProduto("PRSITETEXTOCOMERCIAL");
    // The setting is emptied straight after the call, before any assertion can end the test, so it
    // does not stay behind for later tests.
    os::WriteSetting("Produto/EditorHtml", QString());
    EXPECT_EQ(fmProdutoFormatar, nullptr);
    // the script creates its file before it writes the line
    for (int i = 0; i < 100 && QFileInfo(saida).size() == 0; ++i)
        QThread::msleep(50);
    QFile lido(saida);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    // The plain column was asked for, but the editor receives the name with HTML added. trimmed()
    // drops the newline written by echo.
    EXPECT_EQ(QString::fromUtf8(lido.readAll()).trimmed(), "P0001 PRSITETEXTOCOMERCIALHTML");
}

TEST(ConversaoOffice, UmPedidoPorTextoDistinto)
{
    // Earlier tests may already have made conversions, so only the difference is compared. Two
    // calls with the same text must add one request, which needs a text not converted before.
    const int antes = os::OfficeRequests();
    const QString rtf = "{\\rtf1\\ansi {\\b negrito} simples\\par}";
    const QString a = os::OfficeConvert(rtf, "rtf", "html");
    const QString b = os::OfficeConvert(rtf, "rtf", "html");
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a.contains("negrito"));
    EXPECT_EQ(os::OfficeRequests(), antes + 1);
}

} // namespace
