// The message agenda on a real database: its rows, the messages it builds, the static and the rule-driven
// e-mails over the local mail sink, and the report-preview connection.
#include "BancoOut.h"
#include <QTimer>
#include "core/uSessao.h"
#include "support/CaixaSmtp.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextStream>

namespace {

class Agenda : public BancoOut {
public:
    // The code is fixed at 1, the same MACODIGO that the cases building an "E" line insert in
    // AUGC34MA. Fields not set here keep the defaults of LinhaAgenda until the case fills them.
    LinhaAgenda Linha(const QString& id, int tipo = 0)
    {
        LinhaAgenda l;
        l.codigo = 1;
        l.id = id;
        l.tipoMensagem = tipo;
        return l;
    }
    QString Mensagem(const LinhaAgenda& l) { return O().RetornaMensagem(l, false, dm->Database1, dm->IBTransaction1); }
    void Arquivo(const QString& nome, const QStringList& linhas)
    {
        // Truncate matters because one case writes ArqCam.ini several times: a shorter file must
        // not keep the tail of a longer one. The asserts need a void method, and a failed open
        // ends this method, not the test that called it.
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The stream is a temporary, so it is flushed at the end of the statement, while f is
        // still open. The last line gets a line end as well.
        QTextStream(&f) << linhas.join("\r\n") << "\r\n";
    }
};

TEST_F(Agenda, LinhaNovaERegraSemInstrucaoPositiva)
{
    O().CarregaSMS("@");
    db::Query& a = O().quSMSAgenda;
    a.Append();
    // The key and the weekday marks are read before the test assigns anything, so they must come
    // from Append itself and not from Post.
    EXPECT_EQ(a.FieldByName("MACODIGO").AsInteger(), 1);
    for (const char* c : {"MASEMDOM", "MASEMSEG", "MASEMTER", "MASEMQUA", "MASEMQUI", "MASEMSEX", "MASEMSAB"})
        EXPECT_EQ(a.FieldByName(c).AsString(), "N") << c;
    a.FieldByName("MAID").SetAsString("@");
    a.FieldByName("MASQLSELECAO").SetAsString("select nome from AUGC0301 where nome = 'a'");
    // The refusal must leave the row in insert state: the lines below correct this same row and
    // post it again, without a second Append.
    EXPECT_THROW(a.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o SQL Positivo. ");
    EXPECT_EQ(a.State(), db::DataSetState::dsInsert);
    // Changing the kind from "@" to "M" is what lets Post through; the positive statement is still
    // missing at this point.
    a.FieldByName("MAID").SetAsString("M");
    // SetText goes through the field's text conversion, unlike SetAsString: the title is stored as
    // 35 and "S" as 1, which the select of '35/1' confirms. DisplayText makes the way back from 35
    // to the title.
    a.FieldByName("MAMSGCODIGO").SetText("Produtos com Estoque Zero");
    a.FieldByName("MAATIVO").SetText("S");
    a.Post();
    dm->ConfirmaRetendo();
    // The whole statement is stored in upper case, quoted literals included, so 'a' has become
    // 'A'. A selection that compares with lower-case data would therefore change its meaning.
    EXPECT_EQ(Valor("select MASQLSELECAO from AUGC34MA").toString(), "SELECT NOME FROM AUGC0301 WHERE NOME = 'A'");
    EXPECT_EQ(Valor("select MAMSGCODIGO || '/' || MAATIVO from AUGC34MA").toString(), "35/1");
    EXPECT_EQ(a.FieldByName("MAMSGCODIGO").DisplayText(), "Produtos com Estoque Zero");
    EXPECT_EQ(O().DevolveIndiceArraySMS("não existe"), 0);
}

TEST_F(Agenda, MensagensDeResumo)
{
    // Of the two seeded products P1 has a stock of 2 and 12345 was given none, so the zero-stock
    // message lists 12345 alone. The price is set here to show the decimal comma: 12.5 reads 12,5.
    Executa("update ACEC1101 set PCO_VENDA = 12.5 where CODIGO = '12345'");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
            "values ('000001', '01', '01', '00001', '00001', current_date, 150.5)");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, TOTAL_DOC) "
            "values ('000002', '01', '01', '00001', '00007', current_date, 99)");   // a purchase
    EXPECT_EQ(Mensagem(Linha("M", 35)), "Código: 12345; Descrição: Produto 12345; Preço Venda: 12,5");
    // The operation separates the two documents. 00001 was seeded with TIPO_OP '1' and feeds
    // message 1 with 150.5; 00007 has '5' and feeds message 4 with 99. A counter of 2 or a sum of
    // 249.5 would mean the filter was lost.
    EXPECT_EQ(Mensagem(Linha("M", 1)), "Contador: 1; Valor: 150,5");
    EXPECT_EQ(Mensagem(Linha("M", 4)), "Contador: 1; Valor: 99");
    for (int tipo : {0, 41, 42, 44})
        EXPECT_EQ(Mensagem(Linha("M", tipo)), "") << tipo;
}

TEST_F(Agenda, AviseMeSoComEstoqueLivreETrocandoAsMarcasExatas)
{
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAFREQUENCIA, MASQLUPDATEPOS, MASQLUPDATENEG) "
            "values (1, 'E', 'Avise-me quando chegar', 'D', '', '')");
    // Free stock is what counts, not stock: 2 in ESTOQUE less 2 in QTDE_PRODUCAO leaves 0, so no
    // message is built and the row keeps its frequency 'D'.
    Executa("update ACEC1101 set ESTOQUE = 2, QTDE_PRODUCAO = 2 where CODIGO = 'P1'");
    LinhaAgenda l = Linha("E");
    l.titulo = "Avise-me quando chegar";
    l.produto = "P1";
    l.nomeCliente = "Ana";
    // The last mark is in lower case on purpose. Marks are matched exactly, so it has to survive
    // in the finished text.
    l.mensagem = "#NOMECLIENTE#, chegou #DESCRICAOPRODUTO# (#CODIGOPRODUTO#) #nomecliente#";
    EXPECT_EQ(Mensagem(l), "");
    EXPECT_EQ(Valor("select MAFREQUENCIA from AUGC34MA").toString(), "D");
    // A null quantity counts as zero, so 2 - 0 = 2 are free and the message appears.
    Executa("update ACEC1101 set QTDE_PRODUCAO = null where CODIGO = 'P1'");
    EXPECT_EQ(Mensagem(l), "Ana, chegou Parafuso (P1) #nomecliente#");
    // Building the message also changes the agenda row, from 'D' to 'I'. RetornaMensagem is
    // therefore not a plain read, and the check of the unchanged 'D' has to come before the
    // successful call.
    EXPECT_EQ(Valor("select MAFREQUENCIA from AUGC34MA").toString(), "I");
}

TEST_F(Agenda, EmailEstaticoSoComDestinatarioDeMaisDeCincoLetras)
{
    test::CaixaSmtp caixa;
    // The rest of the case needs a listening sink, hence a fatal check on the port. The account
    // file must also be written before the first send.
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "agenda@empresa.com", "Agenda"));
    // Type 41 gave an empty text in MensagensDeResumo, so this case looks at the subject and the
    // recipient and not at a body.
    LinhaAgenda l = Linha("M", 41);
    l.titulo = "Resumo";
    // This address has exactly five characters, the longest that is still refused. The sink must
    // stay empty before the longer address is tried, or the count of 1 below would not tell which
    // call sent the mail.
    O().EnviaEmailEstatico(l, "a@b.c", dm->Database1, dm->IBTransaction1);
    EXPECT_TRUE(caixa.Recebidas().isEmpty());
    O().EnviaEmailEstatico(l, "gerente@empresa.com", dm->Database1, dm->IBTransaction1);
    ASSERT_EQ(caixa.Recebidas().size(), 1);
    EXPECT_TRUE(caixa.Recebidas()[0].contains("Subject: Resumo"));
    EXPECT_TRUE(caixa.Recebidas()[0].contains("gerente@empresa.com"));
}

TEST_F(Agenda, RegraEnviaUmEmailPorChamadaComAsColunasDaSelecao)
{
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "agenda@empresa.com", "Agenda"));
    // The apostrophe is there for the positive statement, which places the name between SQL
    // quotes. If it were not escaped there, the update would break and this row would not end as
    // ENVIADO.
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'D''Ávila', '')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00002', 'Bento', '')");
    // Quotes are doubled because the rule's statements are themselves SQL literals: ''ENVIADO'' is
    // stored as 'ENVIADO'. The selection and the positive statement work as a pair: the update
    // takes the sent row out of the next selection, which is how repeated calls walk through the
    // clients.
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMENSAGEM, MASQLSELECAO, MASQLUPDATEPOS, MASQLUPDATENEG, "
            "MAINTERVALOEMAIL) values (3, '@', 'Aviso <Nome>', 'Olá <nome>, código <CODIGO_CLIENTE>.', "
            "'SELECT NOME, CODIGO_CLIENTE FROM AUGC0301 WHERE EMAIL = '''' ORDER BY CODIGO_CLIENTE', "
            "'UPDATE AUGC0301 SET EMAIL = ''ENVIADO'' WHERE NOME = ''<NOME>''', 'UPDATE AUGC0301 SET EMAIL = ''FALHOU''', 0)");
    QStringList memo;
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 3, dm->Database1, dm->IBTransaction1, {}, {}, &memo);
    ASSERT_EQ(caixa.Recebidas().size(), 1);
    // A subject with an accented letter may travel as an encoded word, which starts with "=?", so
    // either form is accepted.
    EXPECT_TRUE(caixa.Recebidas()[0].contains("Aviso D'Ávila") || caixa.Recebidas()[0].contains("Subject: =?"));
    EXPECT_EQ(Coluna("select EMAIL from AUGC0301 where CODIGO_CLIENTE in ('00001', '00002') order by CODIGO_CLIENTE"),
              (QStringList{"ENVIADO", ""}));
    // The memo gets one line before the send and one after it. The total in "1 de 2" is the number
    // of rows selected, although this call mails just the first of them. Only the endings are
    // compared, since other text may stand in front.
    ASSERT_EQ(memo.size(), 2);
    EXPECT_TRUE(memo[0].endsWith("Enviando e-mail 1 de 2"));
    EXPECT_TRUE(memo[1].endsWith("OK"));
    // the next call takes the next row the positive statement left
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 3, dm->Database1, dm->IBTransaction1, {}, {});
    // The sink keeps earlier mails, so 2 means one new mail, the one for Bento.
    EXPECT_EQ(caixa.Recebidas().size(), 2);
    EXPECT_EQ(Conta("AUGC0301", "where EMAIL = 'ENVIADO'"), 2);
    // a rule that does not exist sends nothing
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 99, dm->Database1, dm->IBTransaction1, {}, {});
    EXPECT_EQ(caixa.Recebidas().size(), 2);
}

TEST_F(Agenda, RelatorioDaAgendaPedeOPdfAoPacoteDeRelatorios)
{
    QList<QVariantList> pedidos;
    // The scripted answer stands in for the report package and keeps the arguments of the call, so
    // the test can check what was asked without a report being made.
    gravador->Answer("Mor3Cpr70", "SalvarDravePreview", [&](QVariantList& a) {
        pedidos << a;
        return QVariant();
    });
    LinhaAgenda l = Linha("C");
    l.relatorio = 12;
    // The text of a "C" line is empty whether or not a report is requested. The effect to watch is
    // the call recorded in pedidos.
    EXPECT_EQ(Mensagem(l), "");
    EXPECT_TRUE(pedidos.isEmpty());   // no records asked
    l.numeroRegistros = 1;
    EXPECT_EQ(Mensagem(l), "");
    ASSERT_EQ(pedidos.size(), 1);
    // The arguments are read by position: 0 is the report number, 2 the format and 3 the file to
    // write. A change of order in the call would show up here.
    EXPECT_EQ(pedidos[0].value(0).toInt(), 12);
    EXPECT_EQ(pedidos[0].value(2).toString(), "Pdf");
    EXPECT_TRUE(pedidos[0].value(3).toString().endsWith("DrvTemp/Morvanto_Preview.pdf"));
}

TEST_F(Agenda, BancoDoDravePreviewPeloArqCam)
{
    db::Database& b = O().dbDravePreview;
    QFile::remove(ArquivoPrograma("ArqCam.ini"));
    // The handler is called directly, so the parameters it prepares can be checked without
    // connecting to any database.
    EXPECT_THROW(O().dbDravePreviewBeforeConnect(b), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Arquivo de abertura do banco de dados não encontrado.");
    const QString usuario = IbUserName;
    // Each entry gives the lines of ArqCam.ini, the session's login, and the user and path
    // expected. In the first, MARIA wins over the JOAO of the file, and a preview section without
    // a path falls back to DadosDPV.gdb. In the second neither side names a user, which gives
    // SYSDBA. In the third JOAO comes from the file and the path from its own section.
    struct Caso {
        QStringList linhas;
        QString login, usuarioEsperado, caminho;
    } casos[] = {
        {{"[Banco_Dados]", "srv:/dados/mor.fdb", "JOAO", "[Banco_Dados_DravePreview]"}, "MARIA", "MARIA",
         ArquivoPrograma("DadosDPV.gdb")},
        {{"[Banco_Dados]", "srv:/dados/mor.fdb"}, "", "SYSDBA", ArquivoPrograma("DadosDPV.gdb")},
        {{"[Banco_Dados]", "x", "JOAO", "[Banco_Dados_DravePreview]", "srv:/dados/dpv.fdb"}, "", "JOAO", "srv:/dados/dpv.fdb"},
    };
    // Logging has to be on before the loop, or there would be no trace to search for the masked
    // password afterwards.
    bGravaLog = true;
    IbPassword = "Segredo#9";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        Arquivo("ArqCam.ini", c.linhas);
        IbUserName = c.login;
        O().dbDravePreviewBeforeConnect(b);
        EXPECT_EQ(b.DatabaseName, c.caminho);
        EXPECT_EQ(O().sCaminhoDravePreview, c.caminho);
        EXPECT_EQ(b.ParamValue("user_name"), c.usuarioEsperado);
        EXPECT_EQ(b.ParamValue("lc_ctype"), "ISO8859_1");
        EXPECT_EQ(IbUserName, c.login);   // the session's user is not changed
    }
    QFile log(ArquivoLogAtual());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString trace = QString::fromLatin1(log.readAll());
    // Two checks are needed: the mask shows that the password entry was logged at all, and the
    // second that the real text did not slip in elsewhere.
    EXPECT_TRUE(trace.contains("Senha:****"));
    EXPECT_FALSE(trace.contains("Segredo"));
    // IbUserName and IbPassword outlive the test object, so they are put back for whatever runs
    // next in this process.
    IbUserName = usuario;
    IbPassword.clear();
}

} // namespace

namespace {

TEST_F(Agenda, RegraLevaImagemEmbutidaEAnexoDaLista)
{
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "agenda@empresa.com", "Agenda"));
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(pasta.filePath("logo.png")));
    Arquivo("tabela.txt", {"preços"});
    // The two lists are written differently: the image path goes in bare, the attachment path
    // inside double quotes. Both files must exist before the send, which is why they are created
    // first.
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMENSAGEM, MASQLSELECAO, MALISTAIMAGENS, MALISTAANEXOS, "
            "MASQLUPDATEPOS, MASQLUPDATENEG) values (4, '@', 'Tabela', 'Segue a tabela', "
            "'SELECT CODIGO FROM ACEC1101 WHERE CODIGO = ''P1''', '" + pasta.filePath("logo.png") + "', '\"" +
            pasta.filePath("tabela.txt") + "\"', '', '')");
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 4, dm->Database1, dm->IBTransaction1, {}, {});
    ASSERT_EQ(caixa.Recebidas().size(), 1);
    const QString m = caixa.Recebidas()[0];
    EXPECT_TRUE(m.contains("image/png")) << m.left(2000).toStdString();
    // The content id is the bare file name without its folder, which is how an HTML body can refer
    // to the embedded image. Header names ignore case, hence the comparison.
    EXPECT_TRUE(m.contains("Content-ID: <logo.png>", Qt::CaseInsensitive));
    EXPECT_TRUE(m.contains("tabela.txt"));
}

// The mail's text as it reads once its quoted-printable parts are decoded.
QString Decodificada(const QString& mensagem)
{
    QByteArray bruto = mensagem.toUtf8();
    // Soft line breaks go first. They may fall in the middle of a word, and a text split by one
    // would not be found by contains.
    bruto.replace("=\r\n", "");
    QByteArray saida;
    for (qsizetype i = 0; i < bruto.size(); ++i) {
        bool ok = false;
        // An equals sign counts as an escape only with two hexadecimal digits after it; otherwise
        // ok stays false and the sign is copied as it stands. The bound keeps the last two
        // positions from being read as an escape.
        const int byte = i + 2 < bruto.size() && bruto[i] == '=' ? bruto.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok) {
            saida += char(byte);
            // Skips the two digits; the loop's own step passes the equals sign.
            i += 2;
        } else
            saida += bruto[i];
    }
    // Bytes are collected first and decoded together because one letter may take several: "=C3=A1"
    // gives the two bytes that form "á".
    return QString::fromUtf8(saida);
}

TEST_F(Agenda, RegraMantemAMarcacaoDoAutorEEscapaOsValoresNoHtml)
{
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "agenda@empresa.com", "Agenda"));
    // The name holds characters that mean something in HTML, so author's markup and inserted value
    // can be told apart in the result.
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'Loja <A&B>', '')");
    // ascii_char(13) and ascii_char(10) put a real line break into the stored message; the HTML
    // part must turn it into <BR>.
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMENSAGEM, MASQLSELECAO, MASQLUPDATEPOS, MASQLUPDATENEG) "
            "values (5, '@', 'Aviso', '<b>Cliente</b> <NOME>' || ascii_char(13) || ascii_char(10) || 'fim', "
            "'SELECT NOME FROM AUGC0301 WHERE EMAIL = '''' ORDER BY CODIGO_CLIENTE', "
            "'UPDATE AUGC0301 SET EMAIL = ''ENVIADO''', 'UPDATE AUGC0301 SET EMAIL = ''FALHOU''')");
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 5, dm->Database1, dm->IBTransaction1, {}, {});
    ASSERT_EQ(caixa.Recebidas().size(), 1);
    const QString m = Decodificada(caixa.Recebidas()[0]);
    // Escaping has to touch the inserted value alone. Done over the finished text it would also
    // destroy the author's <b>; left out, <A&B> would be read as a tag.
    EXPECT_TRUE(m.contains("<html><body><b>Cliente</b> Loja &lt;A&amp;B&gt;<BR>fim</body></html>")) << m.toStdString();
    EXPECT_TRUE(m.contains("<b>Cliente</b> Loja <A&B>\r\nfim"));   // the plain part as it is
    EXPECT_EQ(Valor("select EMAIL from AUGC0301").toString(), "ENVIADO");

    // an outside command longer than the runner takes: not run, the row fails (no mail, no statement)
    Executa("update AUGC0301 set EMAIL = ''");
    // EMAIL was reset just before, so the selection finds the row again. Without that, no new mail
    // would prove nothing about the command. The 600 filler characters are what make the command
    // too long.
    Executa("update AUGC34MA set MASATELITE = '" + pasta.filePath("marca") + " " + QString(600, 'x') +
            "' where MACODIGO = 5");
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 5, dm->Database1, dm->IBTransaction1, {}, {});
    EXPECT_EQ(caixa.Recebidas().size(), 1);
    // Neither ENVIADO nor FALHOU was written, so this kind of failure differs from a failed send,
    // which runs the negative statement.
    EXPECT_EQ(Valor("select EMAIL from AUGC0301").toString(), "");
}

TEST_F(Agenda, UmEnvioDeCadaVezMesmoDuranteAPausa)
{
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "agenda@empresa.com", "Agenda"));
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'Ana', '')");
    // The interval of 1 makes the send pause with the event loop running, long enough for the 200
    // ms timer to fire inside the call. The selection has no filter and there are no update
    // statements, so Ana is selected again on every call.
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMENSAGEM, MASQLSELECAO, MASQLUPDATEPOS, MASQLUPDATENEG, "
            "MAINTERVALOEMAIL) values (6, '@', 'Aviso', 'Olá <NOME>', "
            "'SELECT NOME FROM AUGC0301 ORDER BY CODIGO_CLIENTE', '', '', 1)");
    // a second send started by the event loop while the first one pauses is refused
    QTimer::singleShot(200, [&] {
        O().EnviaEmailDinamico("TfmSMSAgenda", "outro@empresa.com", 6, dm->Database1, dm->IBTransaction1, {}, {});
        // The static send shares the turn with the rule-driven one. Its address is long enough to
        // be accepted, so a refusal can only come from the send in progress.
        O().EnviaEmailEstatico(Linha("M"), "gerente@empresa.com", dm->Database1, dm->IBTransaction1);
    });
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 6, dm->Database1, dm->IBTransaction1, {}, {});
    EXPECT_EQ(caixa.Recebidas().size(), 1);
    // once it is over, the next one goes
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 6, dm->Database1, dm->IBTransaction1, {}, {});
    // A second mail shows that the turn was given back at the end of the first send; a turn left
    // taken would block this call too.
    EXPECT_EQ(caixa.Recebidas().size(), 2);
}

} // namespace

namespace {

TEST_F(Agenda, PdfDoDravePreviewSozinhoTomaAVezDoEnvio)
{
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "agenda@empresa.com", "Agenda"));
    QList<QVariantList> pedidos;
    gravador->Answer("Mor3Cpr70", "SalvarDravePreview", [&](QVariantList& a) {
        pedidos << a;
        return QVariant();
    });
    bGravaLog = true;
    // on its own it asks for the PDF
    O().SalvaDpv(5, {"FILIAL"}, {"01"});
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].value(0).toInt(), 5);
    EXPECT_EQ(pedidos[0].value(4).toStringList(), QStringList{"FILIAL"});

    // while a send pauses, a PDF asked by the event loop would replace the one the send attaches: refused
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'Ana', '')");
    // Report 7 belongs to the rule and 9 to the call made during the pause, so the recorded number
    // tells whose request got through.
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMENSAGEM, MASQLSELECAO, MASQLUPDATEPOS, MASQLUPDATENEG, "
            "MAINTERVALOEMAIL, RPCODIGO) values (6, '@', 'Aviso', 'Olá <NOME>', "
            "'SELECT NOME FROM AUGC0301 ORDER BY CODIGO_CLIENTE', '', '', 1, 7)");
    // Shows that the timer really fired during the send. Without it, a count of 2 could also mean
    // that the competing call was never tried.
    bool chamado = false;
    QTimer::singleShot(200, [&] {
        chamado = true;
        O().SalvaDpv(9, {}, {});
    });
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 6, dm->Database1, dm->IBTransaction1, {}, {});
    EXPECT_TRUE(chamado);
    ASSERT_EQ(pedidos.size(), 2) << "the send's own PDF, asked under its turn; not the one of the pause";
    // Entry 0 is the request made before the send. Entry 1 must be 7: a 9 here would mean that the
    // pause had replaced the file to be attached.
    EXPECT_EQ(pedidos[1].value(0).toInt(), 7);
    EXPECT_EQ(caixa.Recebidas().size(), 1);
    QFile log(ArquivoLogAtual());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The refusal leaves a line in the log, which is why logging was switched on above.
    EXPECT_TRUE(QString::fromLatin1(log.readAll()).contains("Envio de e-mail em andamento"));

    // once the send is over, it goes again
    O().SalvaDpv(9, {}, {});
    // The same call that was refused during the pause now goes through, so the difference lies in
    // the turn and not in the arguments.
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(pedidos[2].value(0).toInt(), 9);
}

} // namespace

namespace {

TEST_F(Agenda, TextosDosCamposERecusasDaRegra)
{
    O().CarregaSMS("@");
    db::Query& a = O().quSMSAgenda;
    a.Append();
    a.FieldByName("MAMSGCODIGO").SetText("Total de Vendas do Dia");
    EXPECT_EQ(a.FieldByName("MAMSGCODIGO").AsInteger(), 1);
    a.FieldByName("MAMSGCODIGO").SetText("xyz");
    // An unknown title is stored as 0 instead of raising an error, the same answer
    // DevolveIndiceArraySMS gives for a text it does not know.
    EXPECT_EQ(a.FieldByName("MAMSGCODIGO").AsInteger(), 0);
    a.FieldByName("MAFREQUENCIA").SetAsString("D");
    EXPECT_EQ(a.FieldByName("MAFREQUENCIA").DisplayText(), QString::fromUtf8("Diário"));
    a.FieldByName("MAATIVO").SetText("x");
    // "S" is stored as 1 in the first case of this fixture; a text such as "x" becomes 0 and
    // raises nothing.
    EXPECT_EQ(a.FieldByName("MAATIVO").AsInteger(), 0);
    EXPECT_EQ(O().DevolveIndiceArraySMS(QString::fromUtf8("Total de Compras do Mês")), 6);

    // a rule's statements and its attachments' keys, each refused with its own text
    struct Caso {
        const char* atribuicao;
        const char* mensagem;
    };
    // The order of the entries follows the order of the checks in Post. Each step fills the field
    // that was missing and expects the complaint about the next gap: with the positive statement
    // set, the negative one is asked for; then the boleto keys; then those of the NFe.
    const Caso casos[] = {
        {"MASQLUPDATEPOS", "Você deve informar o SQL Negativo."},
        {"MASQLUPDATENEG", "Preencha todos os chaves referentes ao CR na aba \"Boleto\"."},
        {"MABOLDOCUMENTO", "Preencha todos os chaves referentes a NFe na aba \"NFe\"."},
    };
    a.FieldByName("MAID").SetAsString("@");
    a.FieldByName("MABOLANEXAR").SetAsString("S");
    a.FieldByName("MANFEANEXAR").SetAsString("S");
    // Two keys are left out on purpose, MABOLDOCUMENTO and MANFESERIE. One gap per group is enough
    // for a refusal, and the loop and the line after it close them one by one.
    for (const char* c : {"MABOLCLIENTE", "MABOLFILIAL", "MABOLSEQ", "MABOLBANCO", "MANFEDOCUMENTO", "MANFEFILIAL",
                          "MANFEOPERACAO", "MANFECLIENTE"})
        a.FieldByName(c).SetAsString("1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.atribuicao);
        // The statement fields get "1" as well and the row is accepted in the end, so Post asks
        // for a filled field and does not check that it holds SQL.
        a.FieldByName(c.atribuicao).SetAsString("1");
        EXPECT_THROW(a.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        // Each refusal must keep the pending row, because the next step goes on filling it.
        EXPECT_EQ(a.State(), db::DataSetState::dsInsert);
    }
    // Closes the last gap, so the following Post has to pass without an exception.
    a.FieldByName("MANFESERIE").SetAsString("1");
    a.Post();
    // a row of kind "M" with no statements at all passes
    a.Append();
    a.FieldByName("MAID").SetAsString("M");
    EXPECT_NO_THROW(a.Post());
}

TEST_F(Agenda, PdfDoDravePreviewQueFalhaAvisa)
{
    gravador->Answer("Mor3Cpr70", "SalvarDravePreview", [](QVariantList&) -> QVariant {
        // The exception comes out of the package call. SalvaDpv has to catch it and turn it into a
        // message; if it escaped, the test would end here with an error.
        throw std::runtime_error("sem impressora");
    });
    O().SalvaDpv(5, {}, {});
    // The comparison stops at the carriage return, so the details that follow the fixed sentence
    // are free to change.
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Exceção ao gerar PDF do DravePreview.\r")))
        << tela->LastMessage().toStdString();
    // Declares the one error this case provokes on purpose.
    ++errosEsperados;
}

} // namespace

#include "platform/report/Export.h"

namespace {

// A one-page PDF, as the report package writes it.
void EscrevePdf(const QString& arquivo)
{
    report::PreparedReport r;
    r.Title = "Relatório";
    report::Page p;
    // One blank A4 page, 210 by 297 mm, is enough: the cases look at the file's existence and
    // name, not its content.
    p.size = QSizeF(210, 297);
    r.Pages.push_back(p);
    report::ExportPdf(r, arquivo);
}

TEST_F(Agenda, StatusDoPagamentoTrocaAsMarcasEMarcaEnviado)
{
    // The company name is what #NOMEEMPRESA# must be replaced with, so it has to be set before the
    // message is built.
    Empresa("NOME = 'Empresa Teste'");
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAFREQUENCIA, MASQLUPDATEPOS, MASQLUPDATENEG) "
            "values (1, 'E', 'Status do Pagamento', 'D', '', '')");
    LinhaAgenda l = Linha("E");
    // The line carries the same title as MATEXTO. Unlike the stock notice no product is given and
    // no stock is needed: the first call already builds the text and moves the row from 'D' to
    // 'I'.
    l.titulo = "Status do Pagamento";
    l.nomeCliente = "Ana";
    l.mensagem = "Pagamento de #NOMECLIENTE# recebido na #NOMEEMPRESA#.";
    EXPECT_EQ(Mensagem(l), "Pagamento de Ana recebido na Empresa Teste.");
    EXPECT_EQ(Valor("select MAFREQUENCIA from AUGC34MA").toString(), "I");
}

TEST_F(Agenda, EmailEstaticoDoRelatorioLevaOPdfEApagaDepois)
{
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "agenda@empresa.com", "Agenda"));
    QString pdf;
    gravador->Answer("Mor3Cpr70", "SalvarDravePreview", [&](QVariantList& a) {
        // The file is written exactly where the module asked for it, since that is where the send
        // picks up the attachment. The path is kept for the check after the send.
        pdf = a.value(3).toString();
        EscrevePdf(pdf);
        return QVariant();
    });
    LinhaAgenda l = Linha("C");
    l.titulo = "Relatório do dia";
    // A line without a number of records asks for no report, so both this and the report number
    // are needed to get an attachment.
    l.numeroRegistros = 1;
    l.relatorio = 5;
    O().EnviaEmailEstatico(l, "gerente@empresa.com", dm->Database1, dm->IBTransaction1);
    ASSERT_EQ(caixa.Recebidas().size(), 1);
    EXPECT_TRUE(caixa.Recebidas()[0].contains("Morvanto_Preview.pdf"));
    EXPECT_TRUE(caixa.Recebidas()[0].contains("gerente@empresa.com"));
    // Guards the next check: without a recorded path, "the file does not exist" would hold even if
    // no report had been requested.
    EXPECT_FALSE(pdf.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf)) << "the attachment goes after the send";
}

TEST_F(Agenda, RegraComRelatorioAuxiliarAnexaOsDoisArquivos)
{
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.filePath("CfgEmail.ini"), "agenda@empresa.com", "Agenda"));
    gravador->Answer("Mor3Cpr70", "SalvarDravePreview", [&](QVariantList&) { return QVariant(); });
    gravador->Answer("Mor3Cpr70", "RetornarRelatorioAuxiliar", [&](QVariantList&) {
        // The folder is created here, since the files could not be opened for writing without it;
        // mkpath also succeeds if it is already there.
        QDir().mkpath(pasta.filePath("DrvTemp"));
        for (int n : {0, 1})
            EscrevePdf(pasta.filePath(QString("DrvTemp/Morvanto_Preview%1.pdf").arg(n)));
        // The answer is 1 although two files, numbered 0 and 1, were written, so it must not be
        // read as the number of files. Both are expected in the mail.
        return QVariant(1);
    });
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMENSAGEM, MASQLSELECAO, MASQLUPDATEPOS, MASQLUPDATENEG, "
            "RPCODIGO) values (8, '@', 'Relatórios', 'Seguem', 'SELECT CODIGO FROM ACEC1101 WHERE CODIGO = ''P1''', "
            "'', '', 5)");
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 8, dm->Database1, dm->IBTransaction1, {}, {});
    ASSERT_EQ(caixa.Recebidas().size(), 1);
    EXPECT_TRUE(caixa.Recebidas()[0].contains("Morvanto_Preview0.pdf"));
    EXPECT_TRUE(caixa.Recebidas()[0].contains("Morvanto_Preview1.pdf"));
}

} // namespace

namespace {

TEST_F(Agenda, ComandoExternoRecebeOValorInteiroESemServidorRodaANegativa)
{
    // Held by pointer so the server can be taken away in the middle of the case while the account
    // file still points to it.
    auto caixa = std::make_unique<test::CaixaSmtp>();
    ASSERT_GT(caixa->Porta(), 0);
    ASSERT_TRUE(caixa->GravaConta(pasta.filePath("CfgEmail.ini"), "agenda@empresa.com", "Agenda"));
    const QString eco = pasta.filePath("eco_argumentos");
    {
        // The inner block closes f, so the script is complete on disk before the rule runs it.
        QFile f(eco);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script appends each argument on a line of its own. A name split in two would
        // therefore leave two lines in args.txt.
        f.write(QString("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> %1; done\n").arg(pasta.filePath("args.txt")).toUtf8());
    }
    // Without the execute permission the command could not be started at all.
    QFile::setPermissions(eco, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'D''Ávila', '')");
    // The same name is used in two ways: inside the SQL statements its apostrophe has to be
    // escaped, while the command must receive it unchanged as D'Ávila.
    Executa("insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMENSAGEM, MASQLSELECAO, MASQLUPDATEPOS, MASQLUPDATENEG, "
            "MASATELITE) values (9, '@', 'Aviso', 'Olá <NOME>', "
            "'SELECT NOME FROM AUGC0301 WHERE EMAIL = '''' ORDER BY CODIGO_CLIENTE', "
            "'UPDATE AUGC0301 SET EMAIL = ''S'' WHERE NOME = ''<NOME>''', "
            "'UPDATE AUGC0301 SET EMAIL = ''E'' WHERE NOME = ''<NOME>''', '" + eco + " \"<NOME>\"')");
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 9, dm->Database1, dm->IBTransaction1, {}, {});
    ASSERT_EQ(caixa->Recebidas().size(), 1);
    QFile args(pasta.filePath("args.txt"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), QString::fromUtf8("D'Ávila\n")) << "one argument, no shell";
    // The positive statement ran after the command and the mail, and it also takes this row out of
    // the selection for the second half.
    EXPECT_EQ(Valor("select EMAIL from AUGC0301 where CODIGO_CLIENTE = '00001'").toString(), "S");

    // with the mail server gone the row takes the negative statement, and the call returns
    caixa.reset();
    // A new client is needed here because the first is already marked 'S' and would not be
    // selected again.
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00003', 'Bia', '')");
    O().EnviaEmailDinamico("TfmSMSAgenda", "cliente@empresa.com", 9, dm->Database1, dm->IBTransaction1, {}, {});
    EXPECT_EQ(Valor("select EMAIL from AUGC0301 where CODIGO_CLIENTE = '00003'").toString(), "E");
    // The total of 1 also shows that the successful send before it recorded nothing.
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), 1) << "the failed send is recorded";
    errosEsperados = 1;
}

} // namespace

#include "support/ModeloNovoBanco.h"
#include "support/TestDatabase.h"

namespace {

TEST_F(Agenda, PesquisaDosRelatoriosNoBancoDoDravePreview)
{
    // the report package's own database, which this module only reads: its table made here as the package makes it
    ASSERT_TRUE(test::CopiaModeloNovo(pasta.filePath("DadosDPV.gdb"), {}));
    {
        db::Database rp;
        rp.DatabaseName = pasta.filePath("DadosDPV.gdb");
        rp.Params = test::EmbeddedParams();
        rp.Open();
        for (const char* sql : {"create table AUGC99RP (RPCODIGO integer not null primary key, RPCLASSIFICACAO varchar(1), "
                                "RPTITULO varchar(50), RPDESCRICAO varchar(200), RPDATAALTERACAO timestamp, "
                                "RPDATAINSERCAO timestamp)",
                                "insert into AUGC99RP (RPCODIGO, RPTITULO) values (1, 'Vendas')",
                                "insert into AUGC99RP (RPCODIGO, RPTITULO) values (2, 'Compras')"}) {
            // Every statement has a transaction of its own, so the new table is committed before
            // the inserts use it.
            db::Transaction tr(&rp);
            tr.StartTransaction();
            db::Query q(&rp, &tr);
            q.SetSQLText(sql);
            q.ExecSQL();
            tr.Commit();
        }
        // This connection is closed before the module opens the same file through its own.
        rp.Close();
    }
    // The preview section is last and has no path below it, which leads to DadosDPV.gdb in the
    // program folder.
    Arquivo("ArqCam.ini", {"[Banco_Dados]", "x", "SYSDBA", "[Banco_Dados_DravePreview]"});
    const QString usuario = IbUserName;
    IbUserName = "SYSDBA";
    db::Query& q = O().quRPPesquisa;
    // Opening the query also connects its database, and the before-connect step fills in
    // DatabaseName on the way. No explicit connection is made here.
    q.Open();
    EXPECT_EQ(O().dbDravePreview.DatabaseName, pasta.filePath("DadosDPV.gdb"));
    // Reads to the end before the count is compared with the two rows inserted above.
    q.FetchAll();
    EXPECT_EQ(q.RecordCount(), 2);
    q.Close();
    EXPECT_FALSE(O().dbDravePreview.Connected()) << "closing the list closes the report database";
    IbUserName = usuario;
}

} // namespace
