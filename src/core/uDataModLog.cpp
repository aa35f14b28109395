// The trace file of the run: "SqlQuery/yyyy_mm_dd/hh_nn_ss_zzz<suffix>.txt" beside the program.
#include "core/uTraceAtivo.h"
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include <QApplication>
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include "platform/os/Station.h"
#include <QThread>
#include <QWidget>
#include <functional>
#include <mutex>
#include <algorithm>
#include <utility>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <QStringLiteral>
#include <QTime>

namespace {

std::recursive_mutex mutexLog;
QDateTime inicioArquivoLog;      // names the file; set again when bPrimeiroLog asks for a new one
QDateTime inicioDaExecucao;      // the dDataInicializacao the name was taken from
QString arquivoLogAtual;
thread_local bool gravandoLog = false;
thread_local QString janelaDoTrace;
QString cabecalhoGuardado;   // the header as the user-interface thread last wrote it (under mutexLog)

using dm::NaThreadDaJanela;

QString CabecalhoLog()
{
    // a background thread reads no dataset: it takes the header the user-interface thread made
    if (!NaThreadDaJanela()) {
        std::lock_guard lock(mutexLog);
        return cabecalhoGuardado;
    }
    QString versaoBanco = dmGlobal ? dmGlobal->ParamEmpresa("UGDATAVERSAO") : QString();
    const QString cabecalho = QString("Banco: %1; Versão do banco: %2; Versão do módulo: %3; Computador: %4; Usuário SO: %5; "
                   "Usuário banco: %6")
        .arg(IbDatabaseName, versaoBanco, dm::DataArquivoModulo().toString("dd/MM/yyyy hh:mm"),
             os::ComputerName().toLower(), os::UserName(), IbUserName);
    std::lock_guard lock(mutexLog);
    cabecalhoGuardado = cabecalho;
    return cabecalho;
}

QString ArquivoDoLog(const QString& sufixo)
{
    if (!inicioArquivoLog.isValid() || inicioDaExecucao != dDataInicializacao) {
        inicioDaExecucao = dDataInicializacao;
        inicioArquivoLog = dDataInicializacao.isValid() ? dDataInicializacao : QDateTime::currentDateTime();
    }
    QString s = sufixo;
    if (s.isEmpty() && dm::NomePrograma() != "SISTEMA")
        s = "_" + dm::NomePrograma();
    QString pasta = PastaTraces() + "SqlQuery/" + QDate::currentDate().toString("yyyy_MM_dd");
    // the process id too: two stations sharing the program folder never write one file
    return pasta + "/" + inicioArquivoLog.toString("hh_mm_ss_zzz") + "_" +
           QString::number(QCoreApplication::applicationPid()) + s + ".txt";
}

// Traces hold statements and personal data: only the owner reads them.
void CriarPastaPrivada(const QString& pasta)
{
    QDir().mkpath(pasta);
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

void DefinirJanelaDoTrace(const QString& nomeJanela) { janelaDoTrace = nomeJanela; }

namespace {
std::function<void(const QString&, const QString&)> observadorTrace;
} // namespace

void ObservarTrace(std::function<void(const QString& tag, const QString& text)> observador)
{
    observadorTrace = std::move(observador);
}

namespace dm {

bool NaThreadDaJanela()
{
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

QString JanelaDoTraceDaThread() { return janelaDoTrace; }

} // namespace dm

void LogCabecalho()
{
    Log("[Conexao]", CabecalhoLog());
}

QString ArquivoLogAtual()
{
    std::lock_guard lock(mutexLog);
    return arquivoLogAtual;
}

bool TraceAtivo() { return bGravaLog || bool(observadorTrace); }

void Log(const QString& tag, const QString& text, const QString& suffix)
{
    if (observadorTrace)
        observadorTrace(tag, text);
    if (!bGravaLog || gravandoLog)
        return;
    std::lock_guard lock(mutexLog);
    gravandoLog = true;
    try {
        if (bPrimeiroLog) {
            inicioDaExecucao = dDataInicializacao;
            inicioArquivoLog = QDateTime::currentDateTime();
            bPrimeiroLog = false;
        }
        const QString arquivo = ArquivoDoLog(suffix);
        const bool novo = !QFileInfo::exists(arquivo);
        if (novo) {
            CriarPastaPrivada(PastaTraces() + "SqlQuery");
            CriarPastaPrivada(QFileInfo(arquivo).path());
        }
        QFile f(arquivo);
        if (f.open(QIODevice::Append | QIODevice::Text)) {
            if (novo) {
                f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                f.write((CabecalhoLog() + "\n").toUtf8());
            }
            if (text == "***INICIO")
                ++iNivelLog;
            QString nome = tag;
            nome.remove('[').remove(']');
            QString janela = NaThreadDaJanela() ? dm::NomeJanelaAtiva() : janelaDoTrace;
            if (janela.isEmpty())
                janela = QStringLiteral("NÃO HÁ FORM ATIVO");
            const int nivel = std::max(iNivelLog, 0);
            QString linha = QString(nivel * 2, ' ') + "N" + QString("%1").arg(nivel, 2, 10, QChar('0')) + ";" +
                            QTime::currentTime().toString("hh:mm:ss,zzz") + ";([" + nome + "]);#" + janela + "#;" +
                            text + "\n";
            f.write(linha.toUtf8());
            if (text == "***FIM" && iNivelLog > 0)
                --iNivelLog;
            arquivoLogAtual = arquivo;
        }
    } catch (...) {
        // a trace must never stop the routine that writes it
    }
    gravandoLog = false;
}

TraceScope::TraceScope(QString tag) : tag_(std::move(tag))
{
    Log(tag_, "***INICIO");
    nivel_ = iNivelLog;
}

TraceScope::~TraceScope()
{
    // an open that failed between its before- and after-open lines leaves the level raised: close back to ours
    if (bGravaLog && iNivelLog > nivel_)
        iNivelLog = nivel_;
    Log(tag_, "***FIM");
}

namespace dm {

QString NomeJanelaAtiva()
{
    if (!qApp)
        return {};
    QWidget* w = QApplication::activeWindow();
    return w ? w->objectName() : QString();
}

} // namespace dm
