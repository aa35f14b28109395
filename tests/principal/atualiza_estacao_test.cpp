// The station update from the main menu against a local FTP server: the up-to-date station, the packages run
// in order, the electronic-document versions, the customer build, a package or installer that fails its
// digest, a missing installer and a work folder that cannot be made.
#include "principal_fixture.h"
#include "principal/uAtualizaEstacao.h"
#include "core/uSessao.h"
#include "platform/os/Protect.h"
#include "platform/os/os.h"
#include "shared/uGlobal.h"
#include "support/ResumosAssinados.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

const QStringList kBase = {"Versao_Componentes.exe", "Versao_DLL.exe", "Versao_Sistema.exe", "Default.exe",
                           "Sped.exe",               "MorSMS.exe",     "Cupom.exe"};

// The tests' FTP server, with its log of the commands served.
class ServidorFTP {
public:
    ServidorFTP(const QString& raiz, const QString& log)
    {
        p.setProgram("/usr/bin/python3");
        p.setArguments({qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/ftp_server.py", raiz,
                        "drave", "ftp123", log});
        p.start();
        if (p.waitForStarted(10000))
            while (!p.canReadLine() && p.waitForReadyRead(10000)) {
            }
        porta = p.readLine().trimmed().toInt();
    }
    ~ServidorFTP()
    {
        p.kill();
        p.waitForFinished(5000);
    }
    int porta = 0;
private:
    QProcess p;
};

class AtualizaEstacao : public PrincipalTeste {
protected:
    void SetUp() override
    {
        PrincipalTeste::SetUp();
        programa = sCaminhoSistema;
        ASSERT_TRUE(QDir().mkpath(raiz.filePath("AtuaMor")));
        GravarLinhasArquivo(programa + "ArqCam.ini", {copia->Path(), "[Ultimo_Usuario_Conectado]", "SYSDBA"});
        Modulo(QDate(2026, 1, 1));
        Publica("DataVersao.txt", "10/03/2026\r\n");
        Publica("Versao.txt", "NFe:4.0.2.0\r\nNFSe:1.0.0.0\r\n");
        for (const QString& p : kBase)
            PublicaPacote(p);
        Instalador(true);
        test::ConfiguraChaveAtualizacao();
        log = raiz.filePath("ftp.log");
        servidor = std::make_unique<ServidorFTP>(raiz.path(), log);
        ASSERT_GT(servidor->porta, 0);
        const QString r = "Software/Drave/Mor3/Atualizacao/";
        os::WriteSetting(r + "Servidor", "127.0.0.1");
        os::WriteSetting(r + "Porta", servidor->porta);
        os::WriteSetting(r + "Usuario", "drave");
        os::WriteSetting(r + "Senha", os::Protect("ftp123"));
        iPausaBaixaExecuta = 1;   // the download is done when it returns here
    }
    void TearDown() override
    {
        iPausaBaixaExecuta = 1000;
        delete fmAtualizaEstacao;
        servidor.reset();
        PrincipalTeste::TearDown();
    }
    void Publica(const QString& nome, const QByteArray& conteudo)
    {
        QFile f(raiz.filePath("AtuaMor/" + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    // The digest of a file on the signed list, which is published again.
    void Resumo(const QString& nome, const QString& resumo)
    {
        resumos[nome] = resumo;
        QList<QPair<QString, QString>> linhas;
        for (auto it = resumos.cbegin(); it != resumos.cend(); ++it)
            linhas.append({it.key(), it.value()});
        test::PublicaResumos(raiz.filePath("AtuaMor"), linhas);
    }
    // A package that writes its name into "rodou.txt", on the signed list with its digest (or a wrong one).
    void PublicaPacote(const QString& nome, bool resumoCerto = true)
    {
        const QByteArray corpo = "#!/bin/sh\necho " + nome.toUtf8() + " >> '" + (programa + "rodou.txt").toUtf8() + "'\n";
        Publica(nome, corpo);
        Resumo(nome, resumoCerto ? os::Sha256Hex(corpo) : QString(64, 'a'));
    }
    // The new installer as a package leaves it in the work folder; it writes "instalou.txt".
    void Instalador(bool resumoCerto)
    {
        ASSERT_TRUE(QDir().mkpath(programa + "AtuaMorAuto"));
        const QByteArray corpo = "#!/bin/sh\necho ok > '" + (programa + "instalou.txt").toUtf8() + "'\n";
        QFile f(programa + "AtuaMorAuto/Instalador_Morvanto.exe");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(corpo);
        Resumo("Instalador_Morvanto.exe", resumoCerto ? os::Sha256Hex(corpo) : QString(64, 'b'));
    }
    void Modulo(const QDate& dia)
    {
        QFile f(ArquivoModuloInstalado());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(dia, QTime(15, 30)), QFileDevice::FileModificationTime));
    }
    // Opens the window as the menu item does (the main window keeps the item hidden); the run starts by itself.
    void Roda()
    {
        Janela().Menu.Encontrar("MiBaixarUltimaVersao")->Visivel = true;
        ASSERT_TRUE(Executar("MiBaixarUltimaVersao"));
        ASSERT_NE(fmAtualizaEstacao, nullptr);
        EXPECT_FALSE(fmAtualizaEstacao->isVisible());   // closed at the end of the run
    }
    // The files the server handed out, in order.
    QStringList Baixados()
    {
        QStringList r;
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly))
            return r;
        static const QRegularExpression retr("RETR \\S*/AtuaMor/(\\S+) completed=1");
        for (const QString& linha : QString::fromUtf8(f.readAll()).split('\n')) {
            const auto m = retr.match(linha);
            if (m.hasMatch())
                r << m.captured(1);
        }
        return r;
    }
    QStringList Rodaram() { return LerLinhasArquivo(programa + "rodou.txt"); }
    bool Instalou()
    {
        QElapsedTimer relogio;
        relogio.start();
        while (!QFileInfo::exists(programa + "instalou.txt") && relogio.elapsed() < 30000)
            QThread::msleep(20);
        return QFileInfo::exists(programa + "instalou.txt");
    }

    QString programa;
    QTemporaryDir raiz;
    QString log;
    QMap<QString, QString> resumos;
    std::unique_ptr<ServidorFTP> servidor;
};

TEST_F(AtualizaEstacao, EstacaoEmDiaSoBuscaADataEFecha)
{
    Modulo(QDate(2026, 3, 10));   // the published day itself counts as up to date
    Roda();
    EXPECT_EQ(fmAtualizaEstacao->Caption(), QString::fromUtf8("Fazendo Download da Útima Versão"));
    EXPECT_EQ(tela->MessageTexts(), QStringList{QString::fromUtf8("Você já possui uma versão atualizada.")});
    EXPECT_EQ(Baixados(), QStringList{"DataVersao.txt"});
    EXPECT_TRUE(Rodaram().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(programa + "instalou.txt"));
    EXPECT_EQ(codigoEncerramento, -1);
    EXPECT_EQ(LerLinhasArquivo(programa + "AtuaMorAuto/arqcam.ini"), LerLinhasArquivo(programa + "ArqCam.ini"));
}

// A tree the package manager installed is updated by it: the run says so, and nothing is downloaded or run.
TEST_F(AtualizaEstacao, InstalacaoPorPacoteNaoBaixaNemExecuta)
{
    QFile marca(programa + kMarcaPacote);
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    os::SetProgramFolder(programa);
    Roda();
    os::SetProgramFolder({});
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->MessageTexts()[0].contains("gerenciador de pacotes")) << tela->MessageTexts()[0].toStdString();
    EXPECT_TRUE(Baixados().isEmpty());
    EXPECT_TRUE(Rodaram().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(programa + "AtuaMorAuto/arqcam.ini"));
    EXPECT_FALSE(QFileInfo::exists(programa + "instalou.txt"));
    EXPECT_EQ(codigoEncerramento, -1);
}

// The NF-e package and the customer's own build: the installed version against the server's, the switch,
// and the customer number.
TEST_F(AtualizaEstacao, PacotesDaEstacaoConformeVersoesEClienteAteOInstalador)
{
    struct Caso {
        const char* nfe;
        const char* instalada;   // nullptr: empty
        const char* servidor;
        const char* cliente;     // nullptr: empty
        bool baixaNFe;
        bool baixaCliente;
    };
    const Caso casos[] = {
        {"S", "4.0.1.5", "NFe:4.0.1.5", nullptr, false, false},
        {"S", "4.0.1.5", "NFe:4.0.2.0", "0", true, false},
        {"S", nullptr, "NFe:1.0.0.0", "16", true, true},     // no installed version: whatever the server says
        {"N", "1.0", "NFe:9.9.9.9", "17", false, false},     // not in use; 17 has no build of its own
    };
    os::WriteSetting("Software/Drave/Mor3/Atualizacao/PacoteEspecifico16", "BPL_Cliente16.exe");
    PublicaPacote("NFe.exe");
    PublicaPacote("NFSe.exe");
    PublicaPacote("BPL_Cliente16.exe");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.servidor) + " " + (c.instalada ? c.instalada : "(vazia)"));
        Empresa(QString("NFE = '%1', NFSE = 'N', SPDVERSAONFE = %2, UGESPECIFICOEMPRESA = %3")
                    .arg(c.nfe, c.instalada ? QString("'%1'").arg(c.instalada) : "null",
                         c.cliente ? c.cliente : "null"));
        Publica("Versao.txt", QByteArray("NFSe:9.0\r\n") + c.servidor + "\r\n");
        QFile::remove(programa + "rodou.txt");
        QFile::remove(programa + "instalou.txt");
        const qsizetype servidos = Baixados().size();   // the server keeps its log open
        codigoEncerramento = -1;
        tela->Clear();
        Roda();
        QStringList esperado = kBase;
        if (c.baixaCliente)
            esperado << "BPL_Cliente16.exe";
        if (c.baixaNFe)
            esperado << "NFe.exe";
        EXPECT_EQ(Rodaram(), esperado);
        EXPECT_FALSE(QFileInfo::exists(programa + "NFe.exe"));   // each package removed after its run
        EXPECT_TRUE(Baixados().mid(servidos).contains("Versao.txt"));
        EXPECT_EQ(LerLinhasArquivo(programa + "SPDVersao.txt").value(1), QString(c.servidor));
        EXPECT_TRUE(Instalou());
        EXPECT_EQ(codigoEncerramento, 0);
        EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join(" | ").toStdString();
        Instalador(true);
    }
}

TEST_F(AtualizaEstacao, PacoteQueNaoConfereEExcluidoNaoRodaEParaARodada)
{
    PublicaPacote("Versao_DLL.exe", false);
    Roda();
    EXPECT_EQ(Rodaram(), QStringList{"Versao_Componentes.exe"});
    EXPECT_FALSE(QFileInfo::exists(programa + "Versao_DLL.exe"));
    EXPECT_FALSE(Baixados().contains("Versao_Sistema.exe"));
    EXPECT_TRUE(tela->LastMessage().contains("Versao_DLL.exe não foi executada")) << tela->LastMessage().toStdString();
    EXPECT_FALSE(QFileInfo::exists(programa + "instalou.txt"));
    EXPECT_EQ(codigoEncerramento, -1);
}

TEST_F(AtualizaEstacao, SemListaDeVersoesARodadaParaAntesDosDocumentosEDoInstalador)
{
    Empresa("NFE = 'S', SPDVERSAONFE = null");
    PublicaPacote("NFe.exe");
    ASSERT_TRUE(QFile::remove(raiz.filePath("AtuaMor/Versao.txt")));
    Roda();
    EXPECT_EQ(Rodaram(), kBase);
    ASSERT_GE(tela->MessageTexts().size(), 2);
    EXPECT_TRUE(tela->MessageTexts().first().startsWith("Falha ao fazer download do arquivo Versao.txt\r"));
    EXPECT_TRUE(tela->LastMessage().contains(programa + "SPDVersao.txt")) << tela->LastMessage().toStdString();
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(programa + "instalou.txt"));
    EXPECT_EQ(codigoEncerramento, -1);
}

TEST_F(AtualizaEstacao, InstaladorAusenteOuQueNaoConfereNaoEIniciado)
{
    QFile::remove(programa + "AtuaMorAuto/Instalador_Morvanto.exe");
    Roda();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Não foi possível encontrar arquivo de instalação novo.\r") +
                                       programa + "AtuaMorAuto/Instalador_Morvanto.exe");
    EXPECT_EQ(Rodaram(), kBase);
    EXPECT_EQ(codigoEncerramento, -1);

    // the window runs again at its next showing; this time the installer is there but not the one published
    Instalador(false);
    QFile::remove(programa + "rodou.txt");
    tela->Clear();
    Roda();
    EXPECT_EQ(Rodaram(), kBase);
    EXPECT_FALSE(QFileInfo::exists(programa + "AtuaMorAuto/Instalador_Morvanto.exe"));
    EXPECT_TRUE(tela->LastMessage().contains("Instalador_Morvanto.exe não foi executada"))
        << tela->LastMessage().toStdString();
    QThread::msleep(200);
    EXPECT_FALSE(QFileInfo::exists(programa + "instalou.txt"));
    EXPECT_EQ(codigoEncerramento, -1);
}

TEST_F(AtualizaEstacao, PastaDeTrabalhoQueNaoPodeSerCriadaParaNaPrimeiraEtapa)
{
    // a file where the work folder goes stands for a folder without write permission (tests run as root)
    ASSERT_TRUE(QDir(programa + "AtuaMorAuto").removeRecursively());
    QFile bloqueio(programa + "AtuaMorAuto");
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    Roda();
    EXPECT_EQ(tela->MessageTexts(),
              QStringList{QString::fromUtf8("Para baixar a nova versão é necessária permissão de leitura e escrita na pasta ") +
                          programa});
    EXPECT_TRUE(Baixados().isEmpty());
    EXPECT_EQ(fmAtualizaEstacao->PbPassos->value(), 1);
}

TEST_F(AtualizaEstacao, VersaoDoServidorEAUltimaLinhaComONomeEOAndamentoParaNoMaximo)
{
    TfmAtualizaEstacao janela;
    janela.LsVersao->addItems({"NFe:4.0.2.0", "NFSe: 2.1 ", "Componente NFe: 4.0.1.0", "sem dois pontos"});
    QString v = "x";
    janela.PegaVersaoAtual("NFe", v);
    EXPECT_EQ(v, "4.0.1.0");
    janela.PegaVersaoAtual("NFSe", v);
    EXPECT_EQ(v, "2.1");
    janela.PegaVersaoAtual("nfe", v);   // case matters
    EXPECT_EQ(v, "");

    EXPECT_EQ(janela.PbPassos->maximum(), 21);
    janela.Status(20, "A");
    janela.Status(-1, "B");
    janela.Status(-1, "C");
    EXPECT_EQ(janela.PbPassos->value(), 21);
    EXPECT_EQ(janela.LbStatus->text(), "C...");
    janela.Status(40, "D");
    EXPECT_EQ(janela.PbPassos->value(), 21);
    janela.Status(3, "E");
    EXPECT_EQ(janela.PbPassos->value(), 3);
}

} // namespace
