// The accounts taking turns by their quotas ("CfgSpam.ini"): the rotation over a quota file, checked against a
// separate model of the file, its encodings, and a whole run of the mass-mailing window over three accounts.
#include "BancoMensagens.h"
#include "messaging/Uemailauto.h"
#include "messaging/uCotaContas.h"
#include "platform/ui/StatusPanels.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <map>

namespace {

using namespace mensagens_teste;

struct ContaCota {
    QString conta;
    QString maximo = "2";
    QString atual = "0";
};

QString Linha(const QString& rotulo, const QString& valor)
{
    return rotulo.leftJustified(22, ' ') + "= " + valor;
}

QStringList Blocos(const std::vector<ContaCota>& contas)
{
    QStringList l;
    for (const ContaCota& c : contas)
        l << Linha("<Configuração Conta>", c.conta) << Linha("<Máximo>", c.maximo)
          << Linha("<Quantidade Atual   >", c.atual);
    return l;
}

// Runs n messages from `inicial` over the file the way the window does: the message goes through the current
// account, then the check may make another current. The accounts used, in order.
QString Rodada(const QString& arquivo, QString atual, int n)
{
    QString usadas;
    for (int i = 0; i < n; ++i) {
        usadas += atual;
        const maladireta::ResultadoCota r = maladireta::VerificaCota(arquivo, atual);
        if (!r.proxima.isEmpty())
            atual = r.proxima;
    }
    return usadas;
}

// The same rotation told apart from the file: every account sends its maximum plus one per turn, the next
// listed one takes over (wrapping), an account not listed hands over to the first.
QString Modelo(const std::vector<ContaCota>& contas, QString atual, int n)
{
    std::map<QString, int> maximo, conta;
    for (const ContaCota& c : contas) {
        maximo[c.conta] = c.maximo.toInt();
        conta[c.conta] = c.atual.toInt();
    }
    auto posicao = [&](const QString& a) {
        for (size_t i = 0; i < contas.size(); ++i)
            if (contas[i].conta == a)
                return int(i);
        return -1;
    };
    QString usadas;
    for (int m = 0; m < n; ++m) {
        usadas += atual;
        const int p = posicao(atual);
        if (p >= 0 && conta[atual] < maximo[atual]) {
            ++conta[atual];
            continue;
        }
        if (p >= 0)
            conta[atual] = 0;
        for (size_t k = 1; k <= contas.size(); ++k) {
            const ContaCota& c = contas[(std::max(p, 0) + (p >= 0 ? k : k - 1)) % contas.size()];
            if (c.conta != atual) {
                atual = c.conta;
                break;
            }
        }
    }
    return usadas;
}

class Cota : public ::testing::Test {
protected:
    QString Arquivo() const { return pasta.filePath("CfgSpam.ini"); }
    void Grava(const QStringList& linhas, bool utf8 = false, const char* fim = "\r\n")
    {
        QFile f(Arquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString texto = linhas.join(fim) + fim;
        f.write(utf8 ? texto.toUtf8() : Para1252(texto));
    }
    QStringList Contadores()
    {
        maladireta::TArquivoCota c;
        EXPECT_TRUE(c.Ler(Arquivo()));
        QStringList r;
        for (int i = 2; i < c.Linhas(); i += 3)
            r << c.Valor(i);
        return r;
    }
    QTemporaryDir pasta;
};

struct CasoCota {
    const char* nome;
    std::vector<ContaCota> contas;
    const char* inicial;
    int mensagens;
    const char* usadas;
    QStringList contadores;
};

TEST_F(Cota, RodizioPelasCotas)
{
    const CasoCota casos[] = {
        {"exemplo_duas_contas", {{"A"}, {"B"}}, "A", 9, "AAABBBAAA", {"0", "0"}},
        {"maximo_zero_alterna", {{"A", "0"}, {"B", "0"}}, "A", 5, "ABABA", {"0", "0"}},
        {"uma_conta_so", {{"A"}}, "A", 7, "AAAAAAA", {"1"}},
        {"conta_atual_fora_do_arquivo", {{"A"}, {"B"}}, "X", 5, "XAAAB", {"0", "1"}},
        {"tres_contas_dez_mensagens", {{"A"}, {"B"}, {"C"}}, "A", 10, "AAABBBCCCA", {"1", "0", "0"}},
    };
    for (const CasoCota& c : casos) {
        SCOPED_TRACE(c.nome);
        Grava(Blocos(c.contas));
        EXPECT_EQ(Rodada(Arquivo(), c.inicial, c.mensagens), c.usadas);
        EXPECT_EQ(Modelo(c.contas, c.inicial, c.mensagens), c.usadas);
        EXPECT_EQ(Contadores(), c.contadores);
    }
}

// A maximum that is empty or not a whole number reads 0 (the rotation moves on); a counter "2x" reads 0 too
// and, under a maximum above 0, is written back as 1.
TEST_F(Cota, ValoresQueNaoSaoNumeros)
{
    Grava(Blocos({{"A", "2x"}, {"B", ""}, {"C", "2", "2x"}}));
    const maladireta::ResultadoCota a = maladireta::VerificaCota(Arquivo(), "A");
    EXPECT_TRUE(a.listada);
    EXPECT_EQ(a.maximo, 0);
    EXPECT_EQ(a.proxima, "B");
    EXPECT_EQ(maladireta::VerificaCota(Arquivo(), "B").proxima, "C");
    const maladireta::ResultadoCota c = maladireta::VerificaCota(Arquivo(), "C");
    EXPECT_EQ(c.atual, 0);
    EXPECT_EQ(c.proxima, "");
    EXPECT_EQ(Contadores(), (QStringList{"0", "0", "1"}));
    EXPECT_EQ(maladireta::VerificaCota(pasta.filePath("NaoExiste.ini"), "A").listada, false);
}

// The labels hold "ç" and "ã": columns are counted in characters, in whichever encoding the file was written,
// and the file is written back in it with only its counter lines changed.
TEST_F(Cota, MesmoRodizioEmUtf8EWindows1252)
{
    const std::vector<ContaCota> contas = {{"/contas/CfgEmailA.ini"}, {"/contas/CfgEmailB.ini"}};
    for (const bool utf8 : {true, false}) {
        for (const char* fim : {"\r\n", "\n"}) {
            SCOPED_TRACE(std::string(utf8 ? "utf-8" : "1252") + (QString(fim) == "\n" ? " LF" : " CRLF"));
            QStringList linhas = Blocos(contas);
            linhas.insert(0, Linha("<Comentário>", "Cotas da loja"));
            Grava(linhas, utf8, fim);
            EXPECT_EQ(Rodada(Arquivo(), "/contas/CfgEmailA.ini", 4).count("A.ini"), 3);
            QFile f(Arquivo());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QString texto = utf8 ? QString::fromUtf8(bytes) : De1252(bytes);
            EXPECT_EQ(bytes.contains("\xc3\xa7"), utf8) << "the encoding it was written in";
            QStringList esperado = linhas;
            esperado[3] = "<Quantidade Atual   > = 0";
            esperado[6] = "<Quantidade Atual   > = 1";
            EXPECT_EQ(texto, esperado.join(fim) + fim);
        }
    }
}

// ---------------------------------------------------------------- a whole run over three accounts

class CotaJanela : public BancoMensagens {
protected:
    void TearDown() override
    {
        if (fmEmailAutomatico)
            delete fmEmailAutomatico;
        BancoMensagens::TearDown();
    }
};

TEST_F(CotaJanela, DezMensagensPorTresContas)
{
    Sink sink;
    for (const char* conta : {"A", "B", "C"})
        GravaConta(Pasta() + "CfgEmail" + conta + ".ini", sink.Porta(), "Nenhum", QString("conta") + conta,
                   QString(conta).toLower() + "@alfa.test");
    std::vector<ContaCota> contas;
    for (const char* conta : {"A", "B", "C"})
        contas.push_back({Pasta() + "CfgEmail" + conta + ".ini"});
    GravaArquivo("CfgSpam.ini", Para1252(Blocos(contas).join("\r\n") + "\r\n"));
    for (int i = 1; i <= 10; ++i)
        Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('%1', 'Cliente %2', "
                        "'cliente%2@x.test')").arg(i, 5, 10, QChar('0')).arg(i));

    TfmEmailAutomatico& f = ui::ShowForm(fmEmailAutomatico);
    tela->AnswerOpenFile(Pasta() + "CfgEmailA.ini");
    f.findChild<QAbstractButton*>("sbAbrir")->click();
    EXPECT_EQ(f.FContaAtual, Pasta() + "CfgEmailA.ini");
    f.findChild<QRadioButton*>("rbDestino0")->setChecked(true);
    f.findChild<QAbstractButton*>("btPesquisar")->click();
    ASSERT_EQ(f.quPesq.RecordCount(), 10) << f.quPesq.SQLText().toStdString();
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja enviar email para registros selecionados?");
    f.findChild<QAbstractButton*>("btEnviar")->click();

    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rTotal de emails enviados: 10");
    QStringList usuarios;
    for (const QString& login : sink.Logins())
        usuarios << login.section(':', 0, 0);
    EXPECT_EQ(usuarios, (QStringList{"contaA", "contaA", "contaA", "contaB", "contaB", "contaB", "contaC", "contaC",
                                     "contaC", "contaA"}));
    EXPECT_EQ(sink.Mensagens().value(3).contains("X-Sink-From: <b@alfa.test>"), true);
    maladireta::TArquivoCota cota;
    ASSERT_TRUE(cota.Ler(Pasta() + "CfgSpam.ini"));
    EXPECT_EQ(cota.Valor(2) + cota.Valor(5) + cota.Valor(8), "100");
    ui::StatusPanels* status = f.findChild<ui::StatusPanels*>("stInfoCfg");
    EXPECT_EQ(status->Panels(0).Text(), Pasta() + "CfgEmailA.ini");
    EXPECT_EQ(status->Panels(1).Text(), "Máximo: 2");
    EXPECT_EQ(status->Panels(2).Text(), "Atual: 0");
    EXPECT_EQ(status->Panels(3).Text(), "Total: 9");
    EXPECT_EQ(status->Panels(0).Width(), 200);
}

} // namespace
