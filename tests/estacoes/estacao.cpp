// One station of the many-station tests: a session of the module on the loopback server that, once every
// station is up, takes orders from the one queue and turns each into its invoices with their receivables, or
// takes its receivables out of the queue, as a clerk does through the invoicing window's rules. It tells the
// test, one line each, what it did and every message it was shown. With --morte it kills itself (SIGKILL) at
// the chosen trace line, as a station that dies at that step of its work.
//   estacao --pasta DIR --banco SERVER:FILE --estacao N [--operacoes K] [--acao nota|fila|misto]
//           [--pedido NUMBER] [--inicio FILE] [--morte TAG|TEXT|OCCURRENCE]
#include "support/FirebirdTeste.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "platform/db/Errors.h"
#include "platform/ui/ScriptedInteraction.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// One line to the test: fields separated by tabs, line ends of a message written as "\n".
void Diz(const QStringList& campos)
{
    QString linha = campos.join('\t');
    linha.replace("\r\n", "\\n").replace('\r', "\\n").replace('\n', "\\n");
    std::fprintf(stdout, "%s\n", linha.toUtf8().constData());
    std::fflush(stdout);
}

QStringList Fila(TdmGlobal& dm)
{
    return test::ColunaEm(dm.Database1, "select NUMERO_PEDIDO from AVEC8501 where IMPRESSO_NF = 'N' order by NUMERO_PEDIDO");
}

} // namespace

int main(int argc, char** argv)
{
    test::IsolaSegurancaFirebird();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser linha;
    for (const char* opcao : {"pasta", "banco", "estacao", "operacoes", "acao", "pedido", "inicio", "morte"})
        linha.addOption(QCommandLineOption(opcao, opcao, "valor"));
    linha.process(app);
    const QString pasta = linha.value("pasta"), banco = linha.value("banco");
    const int estacao = linha.value("estacao").toInt();
    const int operacoes = linha.isSet("operacoes") ? linha.value("operacoes").toInt() : 1;
    const QString acao = linha.isSet("acao") ? linha.value("acao") : QString("misto");
    const QString senha = qEnvironmentVariable("MOR3_FB_PASSWORD");

    test::PreparaSessao(pasta);
    GravarLinhasArquivo(pasta + "/ArqCam.ini", {banco, "[Ultimo_Usuario_Conectado]", "SYSDBA"});
    RegistrarLogin([senha](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = senha;
        return true;
    });
    ui::ScriptedInteraction tela;
    tela.CancelUnscripted = true;
    auto dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    dm->DataModuleCreate();
    if (!dm->Database1.Connected()) {
        Diz({"ERRO", "sem conexão com " + banco});
        return 3;
    }
    if (linha.isSet("morte")) {
        const QStringList m = linha.value("morte").split('|');
        const QString tag = m.value(0), texto = m.value(1);
        const int ocorrencia = m.value(2, "1").toInt();
        ObservarTrace([tag, texto, ocorrencia, vistas = 0](const QString& t, const QString& x) mutable {
            if (t == tag && x.startsWith(texto) && ++vistas == ocorrencia) {
                Diz({"MORTE", tag, texto});
                ::kill(::getpid(), SIGKILL);
            }
        });
    }
    Diz({"PRONTO"});
    if (linha.isSet("inicio")) {
        QElapsedTimer relogio;
        relogio.start();
        while (!QFile::exists(linha.value("inicio")) && relogio.elapsed() < 120000)
            QThread::msleep(20);
    }

    TRegrasNotaFiscal regras;
    QRandomGenerator aleatorio(quint32(estacao * 7919 + 17));
    for (int i = 0; i < operacoes; ++i) {
        const QStringList fila = linha.isSet("pedido") ? QStringList{linha.value("pedido")} : Fila(*dm);
        if (fila.isEmpty())
            break;
        const QString pedido = fila[int(aleatorio.bounded(quint32(fila.size())))];
        const bool filaReceber = acao == "fila" || (acao == "misto" && aleatorio.bounded(4u) == 0);
        regras.rgTipo = 0;
        regras.rgCampo = 0;
        regras.edTexto = pedido;
        QString resultado = "feita";
        try {
            regras.bbPesquisarClick();
            if (!regras.quPedido.Active() || regras.quPedido.IsEmpty()) {
                resultado = "tomada";   // another station took it between the two reads
            } else if (filaReceber) {
                tela.AnswerQuestion("Sim", "retirar da fila de impressão");
                regras.ContasaReceber1Click();
            } else {
                regras.GerarNotaFiscal(true);
            }
        } catch (const db::EAbort&) {
            resultado = "interrompida";
        } catch (const std::exception& e) {
            resultado = "falha: " + TraduzirExcecao(e);
        }
        Diz({"OPERACAO", filaReceber ? "fila" : "nota", pedido, resultado});
        for (const ui::Shown& s : tela.History())
            Diz({s.kind == ui::PromptKind::Message ? "AVISO" : "PERGUNTA", s.text, s.answer.toString()});
        tela.Clear();
    }
    Diz({"FIM"});
    dm.reset();
    RegistrarLogin({});
    return 0;
}
