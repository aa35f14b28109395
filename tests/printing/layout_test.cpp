// The layout file: its names per branch, the file a print reads, reading and writing, the values as the
// readers take them, and the printer's number counter.
#include "BancoImpressao.h"
#include "printing/uNotaFiscalLayout.h"
#include "printing/uNotaFiscalParam.h"
#include "fiscal/dmFiscal.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>

namespace {

class Layout : public BancoImpressao {};

// One row of the naming test: the setup before the call, the file name that has to come back and
// the file, if one, that the call has to leave on disk.
struct CasoNome {
    const char* nome;
    const char* rodape;        // NFDADOSRODAPE
    const char* filial;        // the session's branch
    const char* codigo;        // the code given
    bool filial02Antes;        // an ACINF02.INI with line 0 "180" exists
    const char* resultado;
    const char* criado;        // the file made by the call, "" none
};

// With NFDADOSRODAPE 'I' the code given picks the file and nothing is created. With 'N' the
// session's branch picks it and the code is ignored: branch "02" with code "05" gives ACINF02.INI,
// created as a copy of ACINF.INI, while branch "01" gives ACINF.INI itself. A blank code under 'I'
// also falls back to ACINF.INI.
TEST_F(Layout, NomeDoArquivoPorFilial)
{
    const CasoNome casos[] = {
        {"por_filial_nao_cria", "I", "01", "03", false, "ACINF03.INI", ""},
        {"filial_da_estacao_copia", "N", "02", "05", false, "ACINF02.INI", "ACINF02.INI"},
        {"copia_nao_substitui", "N", "02", "05", true, "ACINF02.INI", ""},
        {"matriz", "N", "01", "05", false, "ACINF.INI", ""},
        {"codigo_em_branco", "I", "01", "  ", false, "ACINF.INI", ""},
    };
    for (const CasoNome& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one folder, so a file left by the case before would hide whether this
        // call creates or copies it.
        QFile::remove(Pasta() + "ACINF02.INI");
        QFile::remove(Pasta() + "ACINF03.INI");
        if (c.filial02Antes) {
            QStringList l = LayoutCompleto();
            l[0] = "180";
            GravaLayout("ACINF02.INI", l);
        }
        Empresa(QString("NFDADOSRODAPE = '%1'").arg(c.rodape));
        Filial(c.filial);
        // The returned path need not exist: the first case gets ACINF03.INI back, and the next
        // check finds that no such file was made.
        EXPECT_EQ(RetornaArquivoConfiguracaoNotaFiscal(c.codigo), Pasta() + c.resultado);
        EXPECT_FALSE(Existe("ACINF03.INI"));
        if (*c.criado)
            EXPECT_EQ(Linhas(c.criado), LayoutCompleto());
        else if (c.filial02Antes)
            EXPECT_EQ(Linhas("ACINF02.INI").value(0), "180");
        else
            EXPECT_FALSE(Existe("ACINF02.INI"));
    }
}

// The steps build on each other. Series "3" on an entry gives ACINFE.INI until ACINF3.INI exists;
// from then on the series file wins, while series "01" on an entry still gets ACINFE.INI.
TEST_F(Layout, ArquivoDaImpressao)
{
    EXPECT_EQ(ArquivoLayoutImpressao("RC", "S", "01"), Pasta() + "ACINFR.INI");
    EXPECT_EQ(Linhas("ACINFR.INI"), LayoutCompleto());
    EXPECT_EQ(ArquivoLayoutImpressao("3", "S", "01"), Pasta() + "ACINF.INI");
    EXPECT_EQ(ArquivoLayoutImpressao("3", "E", "01"), Pasta() + "ACINFE.INI");
    EXPECT_EQ(Linhas("ACINFE.INI"), LayoutCompleto());
    GravaLayout("ACINF3.INI", LayoutCompleto());
    EXPECT_EQ(ArquivoLayoutImpressao("3", "E", "01"), Pasta() + "ACINF3.INI");
    // an entry file the user changed is not copied over again
    QStringList entrada = LayoutCompleto();
    entrada[0] = "150";
    GravaLayout("ACINFE.INI", entrada);
    EXPECT_EQ(ArquivoLayoutImpressao("01", "E", "01"), Pasta() + "ACINFE.INI");
    EXPECT_EQ(Linhas("ACINFE.INI").value(0), "150");
}

TEST_F(Layout, LeituraEGravacao)
{
    // Each ending is written in binary mode, so the bytes reach the file as given. The text also
    // ends with a terminator, and the expected three lines show that it adds no empty fourth one.
    for (const QByteArray& fim : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
        QFile f(Pasta() + "fins.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("a" + fim + "b" + fim + "c" + fim);
        f.close();
        EXPECT_EQ(LerLayoutNotaFiscal(Pasta() + "fins.ini"), (QStringList{"a", "b", "c"})) << fim.toHex().constData();
    }
    QStringList l = LayoutCompleto();
    l[137] = QString::fromUtf8("Frete – CIF");
    GravaLayout("ACINF.INI", l);
    QFile f(Pasta() + "ACINF.INI");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The en dash has to become the single byte 0x96 of Windows-1252, not the three bytes of
    // UTF-8. The blank after \x96 ends the hex escape; a hex digit in that place would be read as
    // part of it.
    EXPECT_TRUE(bytes.contains(QByteArray("Frete \x96 CIF\r\n")));
    // Equal counts of CRLF and of LF show that no bare LF was written, and 371 of them for 371
    // lines means the last line is terminated too.
    EXPECT_EQ(bytes.count("\r\n"), 371);
    EXPECT_EQ(bytes.count('\n'), 371);
    EXPECT_EQ(Linhas("ACINF.INI").value(137), QString::fromUtf8("Frete – CIF"));
    EXPECT_THROW(LerLayoutNotaFiscal(Pasta() + "nenhum.ini"), std::exception);
}

TEST_F(Layout, ValoresComoOsLeitoresTomam)
{
    // Comma and dot both work as the decimal sign. An empty text is an error, not 0, so a blank
    // line cannot silently move a field to the edge of the form.
    struct { const char* texto; bool valido; double numero; } numeros[] = {
        {"12,5", true, 12.5}, {"12.5", true, 12.5}, {"-1", true, -1}, {"0", true, 0}, {"abc", false, 0}, {"", false, 0},
    };
    for (const auto& c : numeros) {
        const LayoutNotaFiscal l(QStringList{c.texto});
        if (c.valido)
            EXPECT_DOUBLE_EQ(l.Numero(0), c.numero) << c.texto;
        else
            EXPECT_THROW(l.Numero(0), db::EDatabaseError) << c.texto;
    }
    // The index is the line number used below. Options compare exactly: "sim" in lower case and
    // "Sim " with a trailing blank match neither "Sim" nor "Não", so both questions get false.
    // Verdade takes True or a number, where 0 is false and 7 is true, and throws on "x".
    const LayoutNotaFiscal l(QStringList{"sim", "Sim ", "Sim", "True", "0", "7", "x", "1"});
    for (int i : {0, 1}) {
        EXPECT_FALSE(l.Opcao(i, "Sim"));
        EXPECT_FALSE(l.Opcao(i, QString::fromUtf8("Não")));
    }
    EXPECT_TRUE(l.Opcao(2, "Sim"));
    EXPECT_TRUE(l.Verdade(3));
    EXPECT_FALSE(l.Verdade(4));
    EXPECT_TRUE(l.Verdade(5));
    EXPECT_THROW(l.Verdade(6), db::EDatabaseError);
    EXPECT_EQ(l.Inteiro(5), 7);
    EXPECT_TRUE(l.Flag10(7));
    EXPECT_FALSE(l.Flag10(4));
    EXPECT_FALSE(l.Existe(8));
    EXPECT_THROW(l.Texto(8), db::EDatabaseError);
    try {
        (void)l.Numero(6);
        ADD_FAILURE();
    } catch (const db::EDatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("linha 6")) << e.what();
    }
}

// What a user reads of a line that is missing or does not convert: in Portuguese, the line and what is wrong.
TEST_F(Layout, ErrosDoArquivoEmPortugues)
{
    // The index in this list is the line number the message must name. "1e999" is well formed but
    // overflows a double, and " INF " is quoted in the message without its outer blanks.
    const LayoutNotaFiscal l(QStringList{"abc", "12.5.3", "talvez", "nan", "-inf", "1e999", " INF "});
    const struct {
        std::function<void()> leitura;
        const char* mensagem;
    } casos[] = {
        {[&] { (void)l.Numero(0); }, "O valor \"abc\" da linha 0 do layout não é um número."},
        {[&] { (void)l.Inteiro(1); }, "O valor \"12.5.3\" da linha 1 do layout não é um número inteiro."},
        {[&] { (void)l.Verdade(2); }, "O valor \"talvez\" da linha 2 do layout não é verdadeiro ou falso (True, False ou um número)."},
        // what converts to no finite number is no number of a layout either
        {[&] { (void)l.Numero(3); }, "O valor \"nan\" da linha 3 do layout não é um número."},
        {[&] { (void)l.Numero(4); }, "O valor \"-inf\" da linha 4 do layout não é um número."},
        {[&] { (void)l.Numero(5); }, "O valor \"1e999\" da linha 5 do layout não é um número."},
        {[&] { (void)l.Numero(6); }, "O valor \"INF\" da linha 6 do layout não é um número."},
        {[&] { (void)NumeroLayout("nan"); }, "O valor \"nan\" não é um número."},
        {[&] { (void)l.Texto(205); }, "Falta a linha 205 do layout (o arquivo tem 7 linhas)."},
        {[&] { (void)LayoutNotaFiscal().Numero(0); }, "Falta a linha 0 do layout (o arquivo tem 0 linhas)."},
        {[&] { (void)InteiroLayout("abc"); }, "O valor \"abc\" não é um número inteiro."},
        {[&] { (void)LerLayoutNotaFiscal(Pasta() + "nenhum.ini"); },
         "Arquivo de layout \"{pasta}nenhum.ini\" não encontrado."},
    };
    for (const auto& c : casos) {
        try {
            c.leitura();
            ADD_FAILURE() << c.mensagem;
        } catch (const db::EDatabaseError& e) {
            // The whole text is compared, not a part of it. The folder is known only at run time,
            // so the expected text carries {pasta} as a marker that is filled in here.
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem).replace("{pasta}", Pasta()));
        }
    }
}

TEST_F(Layout, TabelaDasLinhas)
{
    const auto& t = LinhasLayoutNotaFiscal();
    // This has to stop the test on a wrong size, because the loop below indexes the table up to
    // the constant.
    ASSERT_EQ(int(t.size()), kLinhasLayoutNotaFiscal);
    // Position and line number must agree, since t[227] and t[278] below pick a line by its index.
    for (int i = 0; i < kLinhasLayoutNotaFiscal; ++i)
        EXPECT_EQ(t[i].linha, i);
    EXPECT_EQ(LinhaLayoutDoControle("edLagura"), 0);
    EXPECT_EQ(LinhaLayoutDoControle("edICSMLeft"), 54);
    EXPECT_EQ(LinhaLayoutDoControle("edEmpNumNF"), kLinhaContadorLayout);
    EXPECT_EQ(LinhaLayoutDoControle("edEmpNumNFArq"), kLinhaArquivoContadorLayout);
    EXPECT_EQ(t[227].opcoes.size(), 11u);
    EXPECT_STREQ(t[278].opcoes[6], "Opções 2 e 6");
    ASSERT_EQ(ModosImpressaoFatura().size(), 34);
    EXPECT_EQ(ModosImpressaoFatura()[7], "Vencimento no Rodapé (1 Coluna)");
    EXPECT_EQ(ModosImpressaoFatura()[14], "Valor e Vencimento  (3 Colunas)");
}

// Fixture for the number kept in a file: Contadores sets the stored number, and Proximo asks for
// the next one the way a print does and returns it.
class Contador : public BancoImpressao {
protected:
    QString Proximo(const QString& serie)
    {
        QString numero, origem;
        dmFiscal()->RetornaProximoDocumentoAcem1401(numero, origem, serie, "01", "1", "00001", {}, true);
        return numero;
    }
    void Contadores(const QString& linha246)
    {
        // The counter sits at index 246, so 246 empty lines go before it and the file has 247
        // lines.
        QStringList l;
        for (int i = 0; i < 246; ++i)
            l << QString();
        l << linha246;
        // A failed ASSERT here leaves this helper but not the test that called it; the test goes
        // on with its next line.
        ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "contadores/CONT.INI", l));
    }
};

TEST_F(Contador, NumeroDaImpressora)
{
    Empresa("NFNUMEROPORIMPRESSORA = 'S'");
    QStringList layout = LayoutCompleto();
    layout[247] = "contadores\\CONT.INI";
    GravaLayout("ACINF.INI", layout);
    ASSERT_TRUE(QDir(Pasta()).mkpath("contadores"));

    Contadores("41");
    EXPECT_EQ(Proximo("01"), "000042");
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "contadores/CONT.INI").value(246), "000042");
    Contadores("");
    EXPECT_EQ(Proximo("01"), "000001");
    QFile::remove(Pasta() + "contadores/CONT.INI");
    EXPECT_EQ(Proximo("01"), "000001");
    const QStringList novo = LerLinhasArquivo(Pasta() + "contadores/CONT.INI");
    EXPECT_EQ(novo.size(), 247);
    EXPECT_EQ(novo.last(), "000001");
    // series "A" is numbered by the company record
    Proximo("A");
    EXPECT_EQ(LerLinhasArquivo(Pasta() + "contadores/CONT.INI").value(246), "000001");

    // a counter that cannot be written gives no number (root writes read-only files: a folder stands in)
    QFile::remove(Pasta() + "contadores/CONT.INI");
    ASSERT_TRUE(QDir(Pasta()).mkpath("contadores/CONT.INI"));
    // The text "antes" shows whether the output was touched: after the failed write the call
    // throws EAbort and the variable must still hold it.
    QString numero = "antes", origem;
    EXPECT_THROW(dmFiscal()->RetornaProximoDocumentoAcem1401(numero, origem, "01", "01", "1", "00001", {}, true),
                 db::EAbort);
    EXPECT_EQ(numero, "antes");
    EXPECT_EQ(tela->LastMessage(), "Não foi possível gravar o contador de notas fiscais em " + Pasta() +
                                       "contadores/CONT.INI. Nenhum número foi usado.");
}

TEST_F(Contador, ContadorNoProprioLayout)
{
    Empresa("NFNUMEROPORIMPRESSORA = 'S'");
    QStringList layout = LayoutCompleto();
    layout[247] = "ACINF.INI";
    layout[246] = "000041";
    GravaLayout("ACINF.INI", layout);
    EXPECT_EQ(Proximo("01"), "000042");
    const QStringList depois = Linhas("ACINF.INI");
    EXPECT_EQ(depois.size(), 371);
    EXPECT_EQ(depois.value(246), "000042");
    EXPECT_EQ(depois.value(0), "210");
    // the editor shows it as the printer's last number
    TfmNotaFiscalParam& f = ui::CreateForm(fmNotaFiscalParam);
    f.Show();
    EXPECT_EQ(f.findChild<QLineEdit*>("edEmpNumNF")->text(), "000042");
    // f refers to this form, so the field has to be read before the delete.
    delete fmNotaFiscalParam;
}

} // namespace
