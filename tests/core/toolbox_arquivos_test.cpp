// Text files of the toolbox: the fixed-width export compared byte for byte with a fixture, one line of a
// file, lines into edits, the shared save dialog and the stored pictures of the reports.
#include "BancoModelo.h"
#include "platform/db/MemTable.h"
#include "shared/uGlobal.h"
#include <QColor>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLocale>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QByteArray>
#include <QSize>
#include <QStringLiteral>

namespace {

// A file that cannot be opened reads as an empty array, the same as an empty one. The comparison
// below therefore leans on the asserted exports before it: once the export has content, a fixture
// that is not found makes the test fail.
QByteArray LerBytes(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArquivosToolbox : public BancoModelo {};

// Runs three exports of the same two records: a new file, an append with other decimals, and a new
// file again. The fixture must hold the first two outputs back to back, so a change of width,
// order or format in GeraTexto means a new fixture.
TEST_F(ArquivosToolbox, GeraTextoIgualAoArquivoDeReferencia)
{
    // a locale with a decimal comma changes nothing in the file
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    db::MemTable t;
    t.AddField("CODIGO", db::FieldType::ftInteger);
    t.AddField("NOME", db::FieldType::ftString, 10);
    t.AddField("VALOR", db::FieldType::ftFloat);
    t.AddField("HORA", db::FieldType::ftDateTime).DisplayFormat = "hh:mm";
    t.AddField("EMISSAO", db::FieldType::ftDateTime);
    t.AddField("SO_DATA", db::FieldType::ftDate);
    t.AddField("QTDE", db::FieldType::ftBCD);
    t.CreateDataSet();
    t.Append();
    t.FieldByName("CODIGO").SetAsInteger(7);
    // The line break inside the value is deliberate. The last export must hold exactly two
    // newlines for its two records, which leaves no room for this one if each record ends its own
    // line.
    t.FieldByName("NOME").SetAsString("ANA\r\nB");
    t.FieldByName("VALOR").SetAsFloat(12.345);
    // 30/12/1899 is day zero of the Delphi date type, so this value stands for a time with no
    // date.
    t.FieldByName("HORA").SetAsDateTime(QDateTime(QDate(1899, 12, 30), QTime(14, 5)));
    t.FieldByName("EMISSAO").SetAsDateTime(QDateTime(QDate(2026, 3, 31), QTime(10, 0)));
    t.FieldByName("SO_DATA").SetAsDate(QDate(2026, 1, 1));
    t.FieldByName("QTDE").SetAsFloat(-3.5);
    t.Post();
    // VALOR, HORA, EMISSAO and SO_DATA stay unset here while QTDE is an explicit zero, so the
    // fixture covers both a null field and a zero one.
    t.Append();
    t.FieldByName("CODIGO").SetAsInteger(12345);
    t.FieldByName("NOME").SetAsString(QStringLiteral("JOÃO D'ÁV"));
    t.FieldByName("QTDE").SetAsFloat(0);
    t.Post();
    // Leaves the cursor on the second record, so both records reach the file only if the export
    // goes back to the start by itself.
    t.Last();

    ASSERT_TRUE(dm->GeraTexto(t, "Exporta.txt", 2, 3, true));
    ASSERT_TRUE(dm->GeraTexto(t, "Exporta.txt", 4, 3, false, true)) << "appended, four decimals, \"000\" first";
    EXPECT_EQ(LerBytes(Pasta() + "Exporta.txt"),
              LerBytes(QStringLiteral(MOR3_FONTES) + "/../tests/core/apoio/GeraTexto_esperado.txt"));
    ASSERT_TRUE(dm->GeraTexto(t, "Exporta.txt", 2, 3, true));
    EXPECT_EQ(LerBytes(Pasta() + "Exporta.txt").count('\n'), 2) << "a new file starts over";
    // The default locale belongs to the whole process, so it goes back to C before anything else
    // runs.
    QLocale::setDefault(QLocale::c());

    // The folder does not exist, so the file cannot be created: the call returns false and logs
    // one error under its own name. The count is compared with the one before because only the
    // difference matters.
    const int erros = Erros();
    EXPECT_FALSE(dm->GeraTexto(t, Pasta() + "nao/existe/Exporta.txt", 2, 3, true));
    EXPECT_EQ(Erros(), erros + 1);
    EXPECT_EQ(UltimoErro(), "GeraTexto");
}

// One method both reads and writes: a true third argument returns the line at the position, false
// stores the text there. Positions count from zero, but a write at 0 adds at the end, and a true
// last argument drops the old content first.
TEST_F(ArquivosToolbox, SalvarEmArquivoTextoLinhaALinha)
{
    EXPECT_EQ(dm->SalvarEmArquivoTexto("Config.txt", {}, true, 0, false), "") << "no file yet";
    // Position 2 of a file that does not exist yet is the third line, so two empty lines are
    // written ahead of it.
    dm->SalvarEmArquivoTexto("Config.txt", "terceira", false, 2, false);
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "Config.txt"), QStringList({"", "", "terceira"}));
    // Position 1 holds an empty line, which is replaced and not pushed down: the file ends with
    // four lines, not five.
    dm->SalvarEmArquivoTexto("Config.txt", "nova", false, 1, false);
    dm->SalvarEmArquivoTexto("Config.txt", "fim", false, 0, false);
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "Config.txt"), QStringList({"", "nova", "terceira", "fim"}));
    EXPECT_EQ(dm->SalvarEmArquivoTexto("Config.txt", {}, true, 2, false), "terceira");
    // Reading past the last line gives an empty text, not an error.
    EXPECT_EQ(dm->SalvarEmArquivoTexto("Config.txt", {}, true, 9, false), "");
    dm->SalvarEmArquivoTexto("Config.txt", "so esta", false, 3, true);
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "Config.txt"), QStringList({"so esta"}));
    const int erros = Erros();
    EXPECT_EQ(dm->SalvarEmArquivoTexto(Pasta() + "nao/existe/x.txt", "a", false, 0, false), "");
    EXPECT_EQ(Erros(), erros + 1) << "reported, never raised";

    QLineEdit a, c;
    dm->SalvarEmArquivoTexto("Linhas.txt", "um", false, 0, true);
    dm->SalvarEmArquivoTexto("Linhas.txt", "dois", false, 0, false);
    dm->SalvarEmArquivoTexto("Linhas.txt", "tres", false, 0, false);
    // Lines go to edits by position. The null entry uses up "dois", so the third edit gets "tres"
    // and not the second line.
    TdmGlobal::CarregarLinhasTXT("Linhas.txt", {&a, nullptr, &c});
    EXPECT_EQ(a.text(), "um");
    EXPECT_EQ(c.text(), "tres");
    a.setText("mantido");
    TdmGlobal::CarregarLinhasTXT("NaoExiste.txt", {&a});
    EXPECT_EQ(a.text(), "mantido");
}

// The file name is the prefix, the number in two digits and the extension: "Etiqueta" and 3 give
// Etiqueta03.lst. With number 4 there is no file, so the user gets a message and the memo keeps
// the earlier sample.
TEST_F(ArquivosToolbox, ExemploDoRelatorioNoMemo)
{
    dm->SalvarEmArquivoTexto("Etiqueta03.lst", "linha 1", false, 0, true);
    dm->SalvarEmArquivoTexto("Etiqueta03.lst", "linha 2", false, 0, false);
    QPlainTextEdit memo;
    TdmGlobal::MostraExemploRelatorioMemo(&memo, "Etiqueta", 3);
    EXPECT_EQ(memo.toPlainText(), "linha 1\nlinha 2");
    TdmGlobal::MostraExemploRelatorioMemo(&memo, "Etiqueta", 4);
    EXPECT_EQ(tela->LastMessage(), QStringLiteral("Não foi possível encontrar exemplo."));
    EXPECT_EQ(memo.toPlainText(), "linha 1\nlinha 2");
}

TEST_F(ArquivosToolbox, DialogoDeSalvarComOFiltroDoSistema)
{
    dm->s_SalvarArquivo.Filter = "Excel (*.xlsx)|*.xlsx|Texto|*.txt";
    // The answer is scripted before Execute, which takes it in place of a real dialog.
    tela->AnswerSaveFile(Pasta() + "planilha.xlsx");
    ASSERT_TRUE(dm->s_SalvarArquivo.Execute());
    EXPECT_EQ(dm->s_SalvarArquivo.FileName, Pasta() + "planilha.xlsx");
    ASSERT_EQ(tela->History().size(), 1);
    EXPECT_EQ(tela->History()[0].title, "Salvar");
    tela->Cancel(ui::PromptKind::SaveFile);
    EXPECT_FALSE(dm->s_SalvarArquivo.Execute());
    EXPECT_EQ(dm->s_SalvarArquivo.FileName, Pasta() + "planilha.xlsx") << "a cancel keeps the last name";
}

class ImagensToolbox : public BancoModelo {};

TEST_F(ImagensToolbox, ImagemDoArquivoOuDaTabela)
{
    // Width and height differ so that swapping them would show in the size check.
    QImage vermelha(4, 3, QImage::Format_RGB32);
    vermelha.fill(Qt::red);
    ASSERT_TRUE(vermelha.save(Pasta() + "foto.JPG", "JPG"));
    ASSERT_TRUE(vermelha.save(Pasta() + "foto.bmp", "BMP"));
    ASSERT_TRUE(vermelha.save(Pasta() + "foto.png", "PNG"));
    QImage i;
    // The upper-case extension must be accepted too. Only the size is checked because JPEG is
    // lossy; the exact colour is left to the BMP below.
    EXPECT_TRUE(CarregaQRImagem(Pasta() + "foto.JPG", i));
    EXPECT_EQ(i.size(), QSize(4, 3));
    // Emptied before each load, so a picture left from the previous call cannot pass for a new
    // one.
    i = QImage();
    EXPECT_TRUE(CarregaRLImagem(Pasta() + "foto.bmp", i));
    EXPECT_EQ(i.pixelColor(0, 0), QColor(Qt::red));
    i = QImage();
    EXPECT_FALSE(CarregaQRImagem(Pasta() + "foto.png", i)) << "another extension is ignored";
    EXPECT_FALSE(CarregaQRImagem(Pasta() + "nao.jpg", i));
    EXPECT_TRUE(i.isNull());

    // the second picture of product 0001 is a file; the first is kept in the table
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTFOTO) values ('0001', 'P', 1, :FOTO)");
    q.ParamByName("FOTO").SetAsBlob(LerBytes(Pasta() + "foto.bmp"));
    q.ExecSQL();
    q.SetSQLText("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTCAMINHO) values ('0001', 'P', 5, :C)");
    q.ParamByName("C").SetAsString(Pasta() + "foto.JPG");
    q.ExecSQL();
    Confirma();
    // The third argument counts the product's pictures from zero and is not FTSEQUENCIA: the rows
    // with sequences 1 and 5 answer to 0 and 1, and 2 finds nothing.
    EXPECT_TRUE(CarregaQRImagemTabela("0001", "P", 0, i));
    EXPECT_EQ(i.size(), QSize(4, 3));
    i = QImage();
    EXPECT_TRUE(CarregaQRImagemTabela("0001", "P", 1, i));
    EXPECT_FALSE(i.isNull());
    EXPECT_FALSE(CarregaQRImagemTabela("0001", "P", 2, i));
    // The same code under another FTID has no picture, so the id is part of the key.
    EXPECT_FALSE(CarregaQRImagemTabela("0001", "C", 0, i));
}

} // namespace

// The outside programs' encoding: both ways, with the characters Latin-1 lacks and one 1252 lacks too.
TEST(Windows1252, IdaEVolta)
{
    const QString texto = QString::fromUtf8("Ação “aspas” € ✓");
    const QByteArray bytes = Para1252(texto);
    // The literal is split after \x93 because a hex escape takes every hex digit that follows, and
    // the "a" of "aspas" is one.
    EXPECT_EQ(bytes, QByteArray("A\xe7\xe3o \x93" "aspas\x94 \x80 ?"));
    EXPECT_EQ(De1252(bytes), QString::fromUtf8("Ação “aspas” € ?"));
    // Valid UTF-8 is recognised and decoded as such, so even the check mark survives. The 1252
    // bytes above are not valid UTF-8: \xe7 would need a continuation byte after it, and \xe3 is
    // none.
    EXPECT_EQ(De1252(texto.toUtf8()), texto) << "a file a Linux editor saved in UTF-8";
    EXPECT_EQ(De1252("abc"), "abc");
}
