// The trace file's lines, the audit rows and the error report sent over HTTP.
#include "NucleoTeste.h"
#include <QCoreApplication>
#include <algorithm>
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <QByteArray>
#include <QDate>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

// Checks what the module leaves behind when it records something: lines in the trace file, rows in
// ARQLOG and ARQLOGEXCEPT, and an HTTP request carrying an error. The trace tests switch bGravaLog
// on and read the file back with LerTrace. The audit tests connect first, write through dm and
// query the tables. The report tests point a setting at a small loopback server and examine the
// request line it kept. The routine here opens a trace scope of its own, which becomes the second
// level when it is called inside another scope.
void RotinaInterna()
{
    TraceScope t("[TdmGlobal.RotinaInterna]");
    t("dentro");
}

TEST_F(NucleoTeste, TraceComNiveisNoFormatoDoArquivo)
{
    bGravaLog = true;
    {
        // The scope writes its ***FIM line when it is destroyed, so the block must close before
        // Log is called for that line to be at level zero.
        TraceScope t("TesteExterno");
        t("antes");
        RotinaInterna();
    }
    Log("[Solta]", "nivel zero");
    // The time in the file name is a fixed value here, while the times inside the lines are real
    // and are matched only by their shape.
    const QString esperado = Pasta() + "SqlQuery/" + QDate::currentDate().toString("yyyy_MM_dd") + "/08_30_15_123_" + QString::number(QCoreApplication::applicationPid()) + ".txt";
    EXPECT_EQ(ArquivoLogAtual(), esperado);
    const QStringList linhas = LerTrace().split('\n', Qt::SkipEmptyParts);
    // One header line plus seven trace lines: start, text and end for each of the two scopes, and
    // the loose one.
    ASSERT_EQ(linhas.size(), 8);
    EXPECT_TRUE(linhas[0].startsWith("Banco: ")) << "the run's header comes first";
    const QString hora = R"(\d\d:\d\d:\d\d,\d\d\d)";
    const QString janela = QString::fromUtf8("#NÃO HÁ FORM ATIVO#");
    // Each level indents by two spaces, so N01 has two, N02 four and N00 none. The inner scope's
    // three lines sit between the outer one's text and its end.
    const QStringList padroes = {
        "^  N01;" + hora + R"(;\(\[TesteExterno\]\);)" + janela + R"(;\*\*\*INICIO$)",
        "^  N01;" + hora + R"(;\(\[TesteExterno\]\);)" + janela + ";antes$",
        "^    N02;" + hora + R"(;\(\[TdmGlobal\.RotinaInterna\]\);)" + janela + R"(;\*\*\*INICIO$)",
        "^    N02;" + hora + R"(;\(\[TdmGlobal\.RotinaInterna\]\);)" + janela + ";dentro$",
        "^    N02;" + hora + R"(;\(\[TdmGlobal\.RotinaInterna\]\);)" + janela + R"(;\*\*\*FIM$)",
        "^  N01;" + hora + R"(;\(\[TesteExterno\]\);)" + janela + R"(;\*\*\*FIM$)",
        "^N00;" + hora + R"(;\(\[Solta\]\);)" + janela + ";nivel zero$",
    };
    // Index i + 1 skips the header, which has no pattern.
    for (int i = 0; i < padroes.size(); ++i)
        EXPECT_TRUE(QRegularExpression(padroes[i]).match(linhas[i + 1]).hasMatch())
            << linhas[i + 1].toStdString() << "\n  vs " << padroes[i].toStdString();
    EXPECT_EQ(QFileInfo(esperado).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0)
        << "only the owner reads the trace";
}

TEST_F(NucleoTeste, TraceDesligadoNaoEscreveEOutroProgramaTemSufixo)
{
    // The trace is still off, and then not even the folder is created.
    Log("[X]", "nada");
    EXPECT_FALSE(QDir(Pasta() + "SqlQuery").exists());
    os::SetExecutableName("NFCE");
    bGravaLog = true;
    Log("[X]", "ponto de venda");
    // the process id in the name: two stations sharing the program folder never write one file
    const QString pid = QString::number(QCoreApplication::applicationPid());
    EXPECT_TRUE(ArquivoLogAtual().endsWith("/08_30_15_123_" + pid + "_NFCE.txt")) << ArquivoLogAtual().toStdString();
    // The third argument takes the place of the program's suffix: the name ends in _Integracao and
    // not in _NFCE_Integracao. ArquivoLogAtual follows the file last written to.
    Log("[X]", "outro arquivo", "_Integracao");
    EXPECT_TRUE(ArquivoLogAtual().endsWith("/08_30_15_123_" + pid + "_Integracao.txt"));
}

TEST_F(NucleoTeste, TraceDaConsultaComSQLESemSenha)
{
    // Switched on before Conectar, so the connection is traced too. Otherwise the password check
    // at the end would prove nothing.
    bGravaLog = true;
    Conectar();
    dm->quAux.Close();
    dm->quAux.SetSQLText("select NOME from CLIENTE_TESTE where CODIGO = :CODIGO");
    dm->quAux.ParamByName("CODIGO").SetAsString("00001");
    dm->quAux.Open();
    const QString trace = LerTrace();
    EXPECT_TRUE(trace.contains(";([quAuxOpen]);")) << "every query open is traced";
    EXPECT_TRUE(trace.contains("select NOME from CLIENTE_TESTE"));
    EXPECT_FALSE(trace.contains("masterkey")) << "the connection's password never reaches the trace";
}

// ---------------------------------------------------------------- audit rows
TEST_F(NucleoTeste, GravaLogCortaAsLargurasENumeraPeloGerador)
{
    // Asks Firebird's system tables for the declared width of ARQLOG.CHAVE, because the database
    // may hold a narrower column than the limit used in the code.
    const auto LarguraChave = [&] {
        return Valor("select f.rdb$character_length from rdb$relation_fields r join rdb$fields f on f.rdb$field_name = "
                     "r.rdb$field_source where r.rdb$relation_name = 'ARQLOG' and r.rdb$field_name = 'CHAVE'").toInt();
    };
    Conectar();
    // Longer than every limit tested below, so a missing cut would show up as a wrong length or a
    // failed insert.
    const QString longo = QString(600, 'x');
    const QDate data(2026, 12, 16);
    const QTime hora(10, 20, 30);
    // Expected cuts: the user from 40 to 30, action and note from 600 to 500, and the 21-letter
    // table name to its first 15, TABELA_COM_NOME.
    dm->GravaLog(QString(40, 'U'), longo, longo, "TABELA_COM_NOME_LONGO", data, hora);
    dm->GravaLogComChave("SYSDBA", "Alteração", "obs", "CLIENTE_TESTE", data, hora, QString(200, 'k'));
    // This variant has limits of its own: action, note and function are cut to 50, the function id
    // to its first letter, and the key to 150 where the plain keyed variant stops at 50.
    dm->GravaLogComChaveFuncao("SYSDBA", longo, longo, "CLIENTE_TESTE", data, hora, QString(200, 'k'), QString(80, 'f'),
                               "AB");
    // committed at once: another connection sees them
    ASSERT_EQ(Linhas("ARQLOG"), 3);
    EXPECT_EQ(Valor("select char_length(USUARIO) || '/' || char_length(ACAO) || '/' || char_length(OBSERVACAO) || '/' "
                    "|| TABELA from ARQLOG where ID_SEQUENCIA = (select min(ID_SEQUENCIA) from ARQLOG)")
                  .toString(),
              "30/500/500/TABELA_COM_NOME");
    EXPECT_EQ(Valor("select char_length(CHAVE) from ARQLOG where ACAO = 'Alteração'").toInt(), 50);
    EXPECT_EQ(Valor("select char_length(ACAO) || '/' || char_length(OBSERVACAO) || '/' || char_length(CHAVE) || '/' || "
                    "ID_FUNCAO || '/' || char_length(FUNCAO) from ARQLOG where ID_FUNCAO is not null")
                  .toString(),
              QString("50/50/%1/A/50").arg(std::min(150, LarguraChave())))
        << "the key is cut at 150 or at the column's width when the database holds a narrower one";
    EXPECT_EQ(Valor("select count(distinct ID_SEQUENCIA) from ARQLOG").toInt(), 3);
    // gen_id with a step of 0 reads the generator without advancing it. Its value equals the
    // highest number stored, so the rows were numbered by the generator.
    EXPECT_EQ(Valor("select max(ID_SEQUENCIA) from ARQLOG").toInt(), Valor("select gen_id(Gen_ALSequencia, 0) from rdb$database").toInt());
    EXPECT_EQ(Valor("select HORA from ARQLOG where ACAO = 'Alteração'").toTime(), hora);
}

TEST_F(NucleoTeste, GravaLogQueFalhaReportaENaoLevanta)
{
    Conectar();
    // the number the next audit row takes is held by a row already there
    Executa("insert into ARQLOG (ID_SEQUENCIA, ACAO) select gen_id(Gen_ALSequencia, 0) + 1, 'ocupado' from RDB$DATABASE");
    // The insert collides with the row planted above. The audit failure must not reach the caller,
    // whose own work would otherwise be cut short; it only adds a row to ARQLOGEXCEPT.
    EXPECT_NO_THROW(dm->GravaLog("SYSDBA", "acao", "obs", "T", QDate::currentDate(), QTime::currentTime()));
    EXPECT_EQ(Valor("select first 1 EXCPROCEDIMENTO from ARQLOGEXCEPT order by EXCCODIGO desc").toString(), "GravaLog");
    // A failed insert must not leave the update transaction open for whatever is written next.
    EXPECT_FALSE(dm->Trans_up.InTransaction());
}

TEST_F(NucleoTeste, ChaveExcluidaParaAIntegracao)
{
    // Set before connecting, so the company is already marked as using the integration when it is
    // loaded.
    Executa("update EA set UGUTILIZAINTEGRA = 'S'");
    Conectar();
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quCliente");
    q.SetSQLText("select * from CLIENTE_TESTE where CODIGO = '00001'");
    q.Open();
    // CODIGO is marked Required by hand before the key is built. The key then holds that field
    // alone, with its text value in quotes, although the query selects every column.
    q.FieldByName("CODIGO").Required = true;
    QString chave;
    dm->MontaChavePrimariaExcluida(chave, q);
    EXPECT_EQ(chave, "CODIGO='00001'");
    // Stores the key in INSTRUCAOSQL and empties the caller's variable, so the next deletion does
    // not start with an old key.
    dm->GravaChavePrimariaExcluida(chave, "CLIENTE_TESTE");
    EXPECT_TRUE(chave.isEmpty());
    EXPECT_EQ(Valor("select INSTRUCAOSQL from ARQLOG where TABELA = 'CLIENTE_TESTE'").toString(), "CODIGO='00001'");
}

// ---------------------------------------------------------------- error report over HTTP
// A one-request HTTP server on 127.0.0.1: keeps the request line and answers 200.
class ServidorHttp {
public:
    ServidorHttp()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one. getsockname reads the chosen
        // port back afterwards, which lets test runs go side by side without clashing.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        ::listen(fd_, 1);
        // Started only after listen, so a client may connect as soon as the constructor returns,
        // even if accept has not been reached yet.
        thread_ = std::thread([this] {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0)
                return;
            QByteArray pedido;
            char buf[4096];
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends the headers, or until the peer closes or an error occurs.
            while (!pedido.contains("\r\n\r\n")) {
                const ssize_t r = ::recv(c, buf, sizeof buf, 0);
                if (r <= 0)
                    break;
                pedido.append(buf, int(r));
            }
            linha_ = QString::fromLatin1(pedido.left(pedido.indexOf("\r\n")));
            // sizeof counts the closing zero of the literal, hence the - 1 when sending.
            const char resposta[] = "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nOK";
            ::send(c, resposta, sizeof resposta - 1, 0);
            ::close(c);
        });
    }
    // If no request ever came, the thread is still waiting in accept. Shutting the socket down
    // wakes it with an error, and without that the join would never return.
    ~ServidorHttp()
    {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable())
            thread_.join();
    }
    int Porta() const { return porta_; }
    // Joins the thread before reading linha_, so the text is complete and no longer being written.
    // A second call finds nothing to join and returns the same line.
    QString LinhaDoPedido()
    {
        if (thread_.joinable())
            thread_.join();
        return linha_;
    }
private:
    int fd_ = -1, porta_ = 0;
    std::thread thread_;
    QString linha_;
};

TEST_F(NucleoTeste, LogWebEnviaAsChavesAoEnderecoConfigurado)
{
    Conectar();
    ServidorHttp servidor;
    // The space in erro log.php is deliberate: the request must carry it as %20, or the request
    // line would break in two.
    os::WriteSetting("Software/Drave/Mor3/LogWeb/Endereco",
                     QString("http://127.0.0.1:%1/painel/erro log.php").arg(servidor.Porta()));
    // The message holds a line break and the characters &, # and %, which have a meaning of their
    // own in a URL. The break must arrive as | and the others unchanged after decoding.
    dm->LogWeb("Atualizacao", QString::fromUtf8("Erro PK\r\nlinha 2 & C# 100%"), 12);
    const QString linha = servidor.LinhaDoPedido();
    ASSERT_TRUE(linha.startsWith("GET /painel/erro%20log.php?")) << linha.toStdString();
    // The request line is method, target and version separated by spaces; section 1 is the target.
    const QString caminho = linha.section(' ', 1, 1);
    const QUrlQuery consulta(QUrl(caminho).query(QUrl::FullyEncoded));
    QStringList chaves;
    for (const auto& [k, v] : consulta.queryItems())
        chaves << k;
    EXPECT_EQ(chaves, (QStringList{"CNPJ", "ID", "USUARIO", "MENSAGEM", "CODIGO_ERRO"}));
    EXPECT_EQ(consulta.queryItemValue("CNPJ", QUrl::FullyDecoded), "12.345.678/0001-90");
    EXPECT_EQ(consulta.queryItemValue("ID", QUrl::FullyDecoded), "Atualizacao");
    EXPECT_EQ(consulta.queryItemValue("USUARIO", QUrl::FullyDecoded), "SYSDBA");
    EXPECT_EQ(consulta.queryItemValue("MENSAGEM", QUrl::FullyDecoded), "Erro PK|linha 2 & C# 100%");
    // The code 12 is followed by a version stamp that changes with the build, so only its shape is
    // checked.
    EXPECT_TRUE(QRegularExpression(R"(^12 \(Versao:\d\d/\d\d/\d\d\d\d \d\d:\d\d\)$)")
                    .match(consulta.queryItemValue("CODIGO_ERRO", QUrl::FullyDecoded))
                    .hasMatch())
        << consulta.queryItemValue("CODIGO_ERRO", QUrl::FullyDecoded).toStdString();
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(NucleoTeste, LogWebSemServidorSoRegistraOErro)
{
    Conectar();
    int porta = 0;
    {
        // The server lives just long enough to get a port from the system. Its destructor closes
        // the socket, so the connection made later is refused.
        ServidorHttp fechado;   // a port that nobody listens on once it is gone
        porta = fechado.Porta();
    }
    os::WriteSetting("Software/Drave/Mor3/LogWeb/Endereco", QString("http://127.0.0.1:%1/x").arg(porta));
    const int erros = Linhas("ARQLOGEXCEPT");
    // A report that cannot be sent must neither throw nor show a message. It leaves one row in
    // ARQLOGEXCEPT and nothing else.
    EXPECT_NO_THROW(dm->LogWeb("Teste", "mensagem", 0));
    EXPECT_EQ(Linhas("ARQLOGEXCEPT"), erros + 1);
    EXPECT_EQ(Valor("select first 1 EXCPROCEDIMENTO from ARQLOGEXCEPT order by EXCCODIGO desc").toString(),
              "dmGlobal.LogWeb");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

} // namespace
