// Database helpers of the routine library on the test database.
#include "BancoShared.h"
#include "support/OutraEstacao.h"
#include "shared/uGlobal.h"
#include "platform/db/MemTable.h"
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include "platform/os/os.h"
#include <QDate>
#include <QDir>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QByteArray>
#include <QIODevice>

// Runs the routine library's helpers against a fresh copy of the test database per test:
// generators, the parameter log, version columns, working days, formulas and connections first,
// then files, processes, time zones, images and raw printing. Rows are prepared with Executa, a
// routine is called, and its effect is read back with Valor or from its result. Messages a routine
// shows land in the scripted `tela` instead of a window, so tests can check both their text and
// their absence. Files go to the test's temporary folder, which is also the program folder.
class AjudantesBanco : public BancoShared {};

TEST_F(AjudantesBanco, ExisteGeneratorPeloNomeEmMaiusculas)
{
    // The name goes in lower case while Firebird keeps unquoted names in upper case, so a lookup
    // that did not fold the case would miss it.
    EXPECT_TRUE(ExisteGenerator("gen_arqlogexcept_id"));
    EXPECT_FALSE(ExisteGenerator("GEN_QUE_NAO_EXISTE"));
}

TEST_F(AjudantesBanco, InsereEALOGPARAMSNumeraECorta)
{
    InsereEALOGPARAMS("PVTRUNCAVALOR", "N", "S", QString(300, 'm'), "01");
    InsereEALOGPARAMS("UGTIRAPRINT", "N", "S", "Teste", "01");
    EXPECT_EQ(Valor("select count(*) from EALOGPARAMS").toInt(), 2);
    // Highest code 2 with two rows means an empty table numbers them 1 and 2, without a gap.
    EXPECT_EQ(Valor("select max(LPCODIGO) from EALOGPARAMS").toInt(), 2);
    // The reason was 300 characters long and 249 are stored: the text is cut so that the log row
    // is not lost to its length.
    EXPECT_EQ(Valor("select char_length(LPMOTIVO) from EALOGPARAMS where LPCODIGO = 1").toInt(), 249);
    // No user is passed in the call, so the routine has to fill this column by itself.
    EXPECT_EQ(Valor("select LPUSUARIO from EALOGPARAMS where LPCODIGO = 2").toString(), "SYSDBA");
}

// Another station's change of the company record, logged a moment ago and not committed yet, holds the next
// code: the log row takes the one after it instead of being lost.
TEST_F(AjudantesBanco, InsereEALOGPARAMSDepoisDoDeOutraEstacao)
{
    OutraEstacao outra(Banco());
    outra.Executa("insert into EALOGPARAMS (LPCODIGO, LPFILIAL, LPCAMPO, LPOLDVALUE, LPNEWVALUE, LPMOTIVO, "
                  "LPUSUARIO) values (1, '01', 'NFSERIE', '1', '2', 'Teste', 'SYSDBA')");
    // This has to run before outra.Confirma(): the other station's row with code 1 is still
    // invisible here, yet its key is already taken. After the commit the clash would not arise and
    // the test would prove nothing.
    InsereEALOGPARAMS("PVTRUNCAVALOR", "N", "S", "Teste", "01");
    outra.Confirma();
    EXPECT_EQ(Valor("select LPCAMPO from EALOGPARAMS where LPCODIGO = 2").toString(), "PVTRUNCAVALOR");
    EXPECT_EQ(Valor("select count(*) from EALOGPARAMS").toInt(), 2);
}

TEST_F(AjudantesBanco, UpdateVersaoSPDSoSobe)
{
    // The second argument picks the column: 0 writes SPDVERSAONFE and 6 writes SPDVERSAOSAT.
    EXPECT_TRUE(UpdateVersaoSPD("4.01", 0));
    EXPECT_EQ(Valor("select SPDVERSAONFE from EA").toString(), "4.01");
    EXPECT_TRUE(UpdateVersaoSPD("3.10", 0));   // older: only reported
    EXPECT_EQ(Valor("select SPDVERSAONFE from EA").toString(), "4.01");
    EXPECT_TRUE(UpdateVersaoSPD("1.00", 6));   // empty column takes the version
    EXPECT_EQ(Valor("select SPDVERSAOSAT from EA").toString(), "1.00");
    // An older version still returned true above, because nothing had failed; index 8 is an error
    // and returns false.
    EXPECT_FALSE(UpdateVersaoSPD("1.00", 8));
}

TEST_F(AjudantesBanco, ProximoDiaUtilPulaFimDeSemanaEFeriadosSeguidos)
{
    // Carnival 2025: Monday 3 and Tuesday 4 of March
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (1, 'F', '2025-03-03')");
    // AGID 'F' is what makes a row count as a holiday for the calculation.
    Executa("insert into AUGC3301 (AGCODIGO, AGID, AGDATA) values (2, 'F', '2025-03-04')");
    EXPECT_EQ(ProximoDiaUtil(QDate(2025, 2, 28)), QDate(2025, 2, 28));   // a working Friday stays
    // Saturday 1 moves to Sunday 2, then over the holidays on 3 and 4, and stops on Wednesday 5.
    // One pass over the weekend alone would stop on the holiday of the 3rd.
    EXPECT_EQ(ProximoDiaUtil(QDate(2025, 3, 1)), QDate(2025, 3, 5));     // Saturday, then two holidays
    EXPECT_EQ(ProximoDiaUtil(QDate(2025, 3, 3)), QDate(2025, 3, 5));
    EXPECT_EQ(ProximoDiaUtil(QDate(2025, 3, 9)), QDate(2025, 3, 10));    // Sunday
}

TEST_F(AjudantesBanco, CalcularFormulaComCamposDaLinha)
{
    // Each #C=NAME in a formula stands for the field of that name in the row passed to
    // CalcularFormula.
    Executa("insert into AUGC55CF (CFCODIGO, CFDESCRICAO, CFFORMULA) values (1, 'Area', "
            "'#C=LARGURA * #C=ALTURA + 1')");
    // The parenthesis left open makes this formula impossible to evaluate, whatever the row holds.
    Executa("insert into AUGC55CF (CFCODIGO, CFDESCRICAO, CFFORMULA) values (2, 'Ruim', '#C=LARGURA * (')");
    db::MemTable t;
    t.AddField("LARGURA", db::FieldType::ftFloat);
    t.AddField("ALTURA", db::FieldType::ftFloat);
    t.Open();
    t.Append();
    t.FieldByName("LARGURA").SetAsFloat(2.5);
    t.FieldByName("ALTURA").SetAsFloat(-4);
    t.Post();
    // 2.5 * -4 + 1 gives -9: the negative field value must survive its place right after the
    // multiplication sign.
    EXPECT_DOUBLE_EQ(CalcularFormula("1", t), -9.0);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    // A broken formula yields 0 and a message instead of an exception, so a caller cannot tell it
    // from a true zero by the result alone.
    EXPECT_DOUBLE_EQ(CalcularFormula("2", t), 0.0);
    // The message quotes the formula as stored, with its field names and not the row's values.
    EXPECT_EQ(tela->LastMessage(), "Fórmula de cálculo inválido. 2 - #C=LARGURA * (");
}

TEST_F(AjudantesBanco, InfoUsuariosConectadoListaAConexao)
{
    QString texto;
    const int n = InfoUsuariosConectado(texto);
    // The test's own connection counts, so there is at least one; others may be open too, hence no
    // exact number.
    EXPECT_GE(n, 1);
    EXPECT_TRUE(texto.startsWith(QString("Usuários Conectados(%1):\n").arg(n))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(" - SYSDBA")) << texto.toStdString();
}

TEST_F(AjudantesBanco, ConexaoPropria)
{
    ConexaoPropria c = CriarConexaoBanco("SYSDBA", "masterkey", Banco());
    // CriarConexaoBanco only sets the connection up; opening it is left to the caller, who can
    // still change Params before that.
    EXPECT_FALSE(c.conexao->Connected());
    EXPECT_TRUE(c.conexao->Params.contains("lc_ctype=ISO8859_1"));
    // With nowait a locked record raises an error at once instead of holding the program until the
    // other transaction ends.
    EXPECT_EQ(c.transacao->Params, (QStringList{"read_committed", "rec_version", "nowait"}));
    c.conexao->Open();
    EXPECT_TRUE(c.conexao->Connected());
    c.conexao->Close();
}

TEST_F(AjudantesBanco, QueryDinamicaNaConexaoPrincipal)
{
    auto q = CriarIBQueryComNomeePai("quTeste");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Name, "quTeste");
    q->SetSQLText("select count(*) from EA");
    q->Open();
    // No connection was assigned here, so a result at all shows the query came already tied to
    // one; EA holds a single company row.
    EXPECT_EQ(q->Fields(0).AsInteger(), 1);
    q->Close();
}

// ---------------------------------------------------------------- files and processes

class ArquivosEProcessos : public BancoShared {};

TEST_F(ArquivosEProcessos, LinhaDeArquivoTexto)
{
    ASSERT_TRUE(SalvarLinhasTXT("Ufol.txt", {"zero", "um", "dois"}));
    EXPECT_EQ(RetornaLinhaArquivoTexto("uFol.txt", 1), "um");      // found whatever the case
    // Lines count from 0, so three lines end at index 2; an index past the end gives an empty
    // text, as a missing file does.
    EXPECT_EQ(RetornaLinhaArquivoTexto("Ufol.txt", 3), "");
    EXPECT_EQ(RetornaLinhaArquivoTexto("naoexiste.txt", 0), "");
    CreatePath(Pasta() + "/a/b/c");
    EXPECT_TRUE(QDir(Pasta() + "/a/b/c").exists());
}

TEST_F(ArquivosEProcessos, ExecutaeEsperaSemShell)
{
    // The quotes must keep "exit 3" together as one argument. Split at the blank, the shell would
    // run a bare exit and return 0 instead of 3.
    EXPECT_EQ(ExecutaeEspera("/bin/sh -c \"exit 3\"", 0, 10000), 3);
    EXPECT_EQ(ExecutaeEspera("programa_que_nao_existe_mor3", 0, 10000), -1);   // not started is not success
    // a command line is never given to a shell: the ";" reaches the program as an argument
    EXPECT_EQ(ExecutaeEspera("/bin/echo ok; touch " + Pasta() + "/invadido", 0, 10000), 0);
    // echo returns 0 in either case, so only the absence of this file proves that touch never ran.
    EXPECT_FALSE(QFile::exists(Pasta() + "/invadido"));
}

TEST_F(ArquivosEProcessos, AbrirArquivoAssociadoRecusaExecutaveis)
{
    const QString prog = Pasta() + "/programa.sh";
    ASSERT_TRUE(SalvarLinhasTXT(prog, {"#!/bin/sh", "touch " + Pasta() + "/rodou"}));
    // With the execute permission set, a script that stays unrun was stopped by the routine and
    // not by the file's mode.
    QFile::setPermissions(prog, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(AbrirArquivoAssociado(prog));
    EXPECT_TRUE(tela->LastMessage().startsWith("Arquivos executáveis"));
    EXPECT_FALSE(AbrirArquivoAssociado(Pasta() + "/nada.pdf"));
    EXPECT_TRUE(tela->LastMessage().startsWith("Arquivo não encontrado"));
    EXPECT_FALSE(QFile::exists(Pasta() + "/rodou"));
}

TEST_F(ArquivosEProcessos, FusoHorarioDosEstados)
{
    QString situacao;
    EXPECT_EQ(RetornarFusoHorario("AC", situacao), "-05:00");
    EXPECT_EQ(situacao, "Não Possui Horário de Verão");
    EXPECT_EQ(RetornarFusoHorario("AM", situacao), "-04:00");
    EXPECT_EQ(RetornarFusoHorario("SP", situacao), "-03:00");
    EXPECT_EQ(situacao, "Horário Normal");
    // Ten days either side of the current date keep today inside the summer-time period on
    // whatever day the test runs.
    Executa("update EA set UGHORAVERAOINI = current_date - 10, UGHORAVERAOFIM = current_date + 10");
    // quEmpresa still holds the row it read when opened; without reopening it the new dates would
    // go unnoticed.
    dmGlobal->quEmpresa.Close();
    dmGlobal->quEmpresa.Open();
    EXPECT_EQ(RetornarFusoHorario("SP", situacao), "-02:00");
    EXPECT_EQ(situacao, "Horário de Verão");
    // Inside the same period BA keeps -03:00 while SP moves to -02:00, so the state decides as
    // well as the date.
    EXPECT_EQ(RetornarFusoHorario("BA", situacao), "-03:00");
    // The station's own zone is unknown here, so only the form is checked: a sign and four digits
    // without a colon, such as -0300.
    EXPECT_TRUE(QRegularExpression("^[+-]\\d{4}$").match(RetornaTimeZone()).hasMatch());
}

TEST_F(ArquivosEProcessos, CompressaoJPEG)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(Pasta() + "/origem.bmp", "BMP"));
    EXPECT_TRUE(SetBMPCompression(0, Pasta() + "/origem.bmp", Pasta() + "/destino.jpg"));
    // -500 lies far below the 0 to 100 scale of JPEG quality and must still produce a readable
    // image.
    EXPECT_TRUE(SetJPGECompression(-500, Pasta() + "/destino.jpg", Pasta() + "/menor.jpg"));
    EXPECT_EQ(QImage(Pasta() + "/menor.jpg").size(), QSize(40, 30));
    EXPECT_FALSE(SetJPGECompression(50, Pasta() + "/nada.jpg", Pasta() + "/x.jpg"));
}

TEST_F(ArquivosEProcessos, ImprimeOsBytesDoArquivoSemAlteracao)
{
    // With a default printer the job would go there and not to the mapped file checked below.
    if (!os::DefaultPrinterName().isEmpty())
        GTEST_SKIP() << "há impressora padrão nesta estação";
    // no printer: the port of the current printer, mapped to a file in the settings
    os::WriteSetting("Impressoras/Dispositivos", "PRN=file:" + Pasta() + "/porta.prn");
    // Escape codes and CR LF pairs are the bytes that a text-mode or re-encoding copy would alter.
    const QByteArray bytes = QByteArray("\x1bW1") + "TOTAL" + QByteArray("\x1bW0") + "\r\nlinha 2\r\n";
    {
        // The inner block closes the file, and so flushes it, before ImprimirArquivo reads it.
        QFile f(Pasta() + "/relatorio.lst");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    EXPECT_TRUE(ImprimirArquivo(Pasta() + "/relatorio.lst"));
    QFile porta(Pasta() + "/porta.prn");
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    EXPECT_EQ(porta.readAll(), bytes);
    os::DeleteSetting("Impressoras/Dispositivos");
}
