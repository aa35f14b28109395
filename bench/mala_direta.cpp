// The mass mailing's plain run over 300 customers to the SMTP sink, three accounts taking turns by their quota
// file and CLCONTATORESTRITO "A" (a contact-history row per customer), against 300 bare net::SmtpSend calls of
// the same messages in the same process plus, per message, the quota file read and rewritten and the CADCOM
// insert. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "messaging/Uemailauto.h"
#include "messaging/UemailautoMensagem.h"
#include "messaging/uCotaContas.h"
#include "platform/net/Smtp.h"
#include "shared/uConfigEmail.h"
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <cstdio>

namespace {

// Times the mailing window's send loop against the same messages built and sent by hand. Setup
// starts the sink first, because the account files need its port, then fills the database, opens
// the session and leaves one window with its search already done. Janela and Base each begin a run
// by rewriting the shared quota file, so both start on account A with zero counts. Teardown runs
// in reverse: window, session, sink, mailbox folder.
std::unique_ptr<QTemporaryDir> caixa;   // the sink's mailbox
std::unique_ptr<QProcess> sink;         // the local SMTP server

// The three maximums of 40 add up to 120 messages, so 300 customers need more than one turn per
// account.
constexpr int kClientes = 300;
std::unique_ptr<TdmGlobal> dm;
TfmEmailAutomatico* janela = nullptr;
QString pastaBench;
// Stays 0 until the sink's first output line is parsed; Prepara copies it into the account files.
int porta = 0;

QString Conta(const char* c) { return pastaBench + "/CfgEmail" + c + ".ini"; }

void GravaCota()
{
    QStringList l;
    // Padding to 22 puts each "= " in the same column; the longest label, with 21 characters,
    // still keeps one space.
    for (const char* c : {"A", "B", "C"})
        l << QString("<Configuração Conta>").leftJustified(22) + "= " + Conta(c)
          << QString("<Máximo>").leftJustified(22) + "= 40" << QString("<Quantidade Atual   >").leftJustified(22) + "= 0";
    // Truncate drops the counts the previous run left behind.
    QFile f(pastaBench + "/CfgSpam.ini");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(Para1252(l.join("\r\n") + "\r\n"));
}

void Prepara(const QString& pasta)
{
    pastaBench = pasta;
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("update EA set EMAIL = 'contato@alfa.test', CLCONTATORESTRITO = 'A'");
        q.ExecSQL();
        q.SetSQLText("insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values (:C, :N, :E)");
        for (int i = 1; i <= kClientes; ++i) {
            // Zero-padded to five digits, so 7 becomes "00007"; Base rebuilds the same codes for
            // its history rows.
            q.ParamByName("C").SetAsString(QString("%1").arg(i, 5, 10, QChar('0')));
            q.ParamByName("N").SetAsString(QString("Cliente %1").arg(i));
            q.ParamByName("E").SetAsString(QString("cliente%1@x.test").arg(i));
            q.ExecSQL();
        }
        // The session opens the same file afterwards and sees only committed rows.
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    for (const char* c : {"A", "B", "C"}) {
        email::TConfigEmail conta;
        conta.SetValor(email::lRemetente, QString(c).toLower() + "@alfa.test");
        conta.SetValor(email::lSMTP, "127.0.0.1");
        conta.SetValor(email::lUsuarioConta, QString("conta") + c);
        conta.SetValor(email::lSenhaConta, "s3nha");
        conta.SetValor(email::lContentType, "text/plain");
        conta.SetValor(email::lPorta, QString::number(porta));
        conta.SetValor(email::lTLS, "Nenhum");
        conta.SetValor(email::lNomeRemetente, "Loja");
        email::GravarConfigEmail(Conta(c), conta);
    }
    janela = new TfmEmailAutomatico();
    janela->Show();
    janela->CarregarCfgEmail(Conta("A"));
    janela->findChild<QRadioButton*>("rbDestino0")->setChecked(true);
    // The search runs once here, so its click stays out of the timings.
    janela->btPesquisarClick();
}

void Janela(benchmark::State& state)
{
    for (auto _ : state) {
        GravaCota();
        // The previous run may have ended on another account, so A is loaded again to match the
        // fresh quota file.
        janela->CarregarCfgEmail(Conta("A"));
        janela->EnviarEmailPesquisado(janela->quPesq);
    }
}

void Base(benchmark::State& state)
{
    for (auto _ : state) {
        GravaCota();
        db::Query ins(&dm->Database1, &dm->IBTransaction1);
        // A customer's first row gets SEQUENCIA 1 and later ones the highest plus 1; rows from
        // earlier runs stay, so the numbers keep growing.
        ins.SetSQLText("insert into CADCOM (COD_CLI, SEQUENCIA, RESUMIDA, TIPO_CONTATO, IDORIGEM) values "
                       "(:C, (select coalesce(max(SEQUENCIA), 0) + 1 from CADCOM where COD_CLI = :C), "
                       "'ENVIADO EMAIL POR MALA DIRETA ELETRÔNICA', 'AÇÃO', 'E')");
        QString atual = Conta("A");
        for (int i = 1; i <= kClientes; ++i) {
            // Read again for each message, as the previous turn may have switched the account.
            const email::TConfigEmail c = email::LerConfigEmail(atual);
            maladireta::ContaEnvio conta{c.Valor(email::lRemetente), "Loja", "127.0.0.1", c.Valor(email::lUsuarioConta),
                                         c.Senha(), "text/plain", QString::number(porta), {}, 3};
            maladireta::DadosMensagem dados{"Loja", "contato@alfa.test", "Oferta", QString("cliente%1@x.test").arg(i),
                                            "corpo", "", QString("Cliente %1").arg(i), {}};
            const auto [s, m] = maladireta::MontaMensagemMalaDireta(conta, dados);
            // The message is already built with the current account, so a switch takes effect from
            // the next customer; an empty answer keeps the account.
            const maladireta::ResultadoCota r = maladireta::VerificaCota(pastaBench + "/CfgSpam.ini", atual);
            if (!r.proxima.isEmpty())
                atual = r.proxima;
            net::SmtpSend(s, m);
            ins.ParamByName("C").SetAsString(QString("%1").arg(i, 5, 10, QChar('0')));
            ins.ExecSQL();
            dm->ConfirmaRetendo();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& pasta) {
            const QString fontes = qEnvironmentVariable("MOR3_SOURCE_DIR");
            if (fontes.isEmpty())
                qFatal("set MOR3_SOURCE_DIR to the source folder (the SMTP sink lives in its tests)");
            caixa = std::make_unique<QTemporaryDir>();
            sink = std::make_unique<QProcess>();
            sink->start("/usr/bin/python3", {fontes + "/tests/shared/servidores/smtp_sink.py", caixa->path()});
            sink->waitForStarted(10000);
            // Loops until a whole line has arrived; a timeout or the end of the process breaks
            // out, and the empty line then parses to 0 and is caught below.
            while (!sink->canReadLine() && sink->waitForReadyRead(20000)) {
            }
            porta = sink->readLine().trimmed().toInt();
            if (porta <= 0)
                qFatal("the SMTP sink did not start (MOR3_SOURCE_DIR)");
            Prepara(pasta);
        },
        {{"Janela/rodada_simples", Janela, 1}, {"Base/smtp_direto", Base, 1}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("rodada/base", relatorio.Razao("Janela/", "Base/"), 2);
        },
        [] {
            // The window goes before the session its queries use.
            delete janela;
            dm.reset();
            sink->kill();
            // The process must be gone before its mailbox folder is removed.
            sink->waitForFinished(5000);
            sink.reset();
            caixa.reset();
        });
}
