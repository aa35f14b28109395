// Files, processes, windows, sounds, the station and time zones.
#include "shared/uGlobal.h"
#include "core/uDataMod.h"
#include "platform/os/os.h"
#include "platform/os/Settings.h"
#include "platform/report/Printing.h"
#include "platform/report/XlsxBook.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QTimeZone>
#include <QUrl>
#include <QWidget>
#include <malloc.h>
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <QChar>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QIODevice>
#include <QLatin1String>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QByteArray>

namespace {

QString CaminhoPrograma(const QString& arquivo)
{
    return QFileInfo(arquivo).isRelative() ? ArquivoPrograma(arquivo) : arquivo;
}

} // namespace

// ---------------------------------------------------------------- files

void CreatePath(const QString& caminho)
{
    QString c = caminho;
    c.replace('\\', '/');
    if (!c.trimmed().isEmpty())
        QDir().mkpath(c);
}

QString RetornaLinhaArquivoTexto(const QString& arquivo, int linha)
{
    if (linha < 0)
        return {};
    return LerLinhasArquivo(CaminhoPrograma(arquivo)).value(linha);
}

bool SalvarLinhasTXT(const QString& arquivo, const QStringList& linhas)
{
    return GravarLinhasArquivo(CaminhoPrograma(arquivo), linhas);
}

// ---------------------------------------------------------------- processes

QStringList DividirLinhaComando(const QString& linhaComando)
{
    const os::CommandLine c = os::SplitCommandLine(linhaComando);
    return QStringList{c.program} + c.arguments;
}

bool Executa(const QString& linhaComando, int modoExibicao, ProcessoIniciado* processo)
{
    Q_UNUSED(modoExibicao);   // a program started here never opens a terminal of its own
    TraceScope t("[Executa]");
    try {
        const qint64 pid = os::StartDetached(os::SplitCommandLine(linhaComando));
        if (processo)
            processo->pid = pid;
        return true;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("Executa", e, linhaComando);
        return false;
    }
}

int ExecutaeEspera(const QString& linhaComando, int modoExibicao, int limiteMs)
{
    Q_UNUSED(modoExibicao);
    TraceScope t("[ExecutaeEspera]");
    try {
        const int limite = (limiteMs < 0 || limiteMs == std::numeric_limits<int>::max()) ? -1 : limiteMs;
        const os::ProcessResult r = os::RunAndWait(os::SplitCommandLine(linhaComando), limite, QDir::currentPath());
        t(QString("Resultado:%1").arg(r.exitCode));
        return r.exitCode;
    } catch (const std::exception& e) {
        // could not start: -1, never the 0 of a program that ended well
        TratarExcecaoBanco("ExecutaeEspera", e, linhaComando);
        return -1;
    }
}

namespace {
std::function<bool(const QString&)>& AbrirEnderecoWeb()
{
    static std::function<bool(const QString&)> fn;
    return fn;
}
} // namespace

void RegistrarAbrirEnderecoWeb(std::function<bool(const QString& endereco)> fn)
{
    AbrirEnderecoWeb() = std::move(fn);
}

namespace {
// Handed to the desktop and watched: the opener says only later that nothing took it, and the user is told then
// what could not be opened and where it is.
bool AbrirNaAreaDeTrabalho(const QString& alvo, const QString& nome)
{
    const auto falhou = [nome](const QString& motivo) {
        MostraAviso("Não foi possível abrir \"" + nome + "\": " + motivo + ".");
    };
    return os::OpenDocument(alvo, falhou);
}
} // namespace

bool AbrirArquivoAssociado(const QString& arquivoOuEndereco)
{
    TraceScope t("[AbrirArquivoAssociado]");
    const QString alvo = arquivoOuEndereco.trimmed();
    const QString maiusculo = alvo.toUpper();
    if (maiusculo.startsWith("HTTP:") || maiusculo.startsWith("HTTPS:") || maiusculo.startsWith("WWW.")) {
        const QUrl url = QUrl::fromUserInput(alvo);
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
            MostraAviso("Endereço inválido: " + alvo);
            return false;
        }
        if (AbrirEnderecoWeb() && AbrirEnderecoWeb()(url.toString()))
            return true;
        return AbrirNaAreaDeTrabalho(url.toString(), alvo);
    }
    QString caminho = alvo;
    caminho.replace('\\', '/');
    const QFileInfo info(caminho);
    if (!info.exists()) {
        MostraAviso("Arquivo não encontrado:\r" + alvo);
        return false;
    }
    if (info.isFile() && info.isExecutable()) {
        MostraAviso("Arquivos executáveis não são abertos por aqui:\r" + alvo);
        return false;
    }
    return AbrirNaAreaDeTrabalho(info.absoluteFilePath(), info.absoluteFilePath());
}

void TrimAppMemorySize()
{
    malloc_trim(0);
}

void AjustaJanelas(bool minimizar, bool modo, int& nivel)
{
    Q_UNUSED(modo);
    static QList<QPair<QPointer<QWidget>, Qt::WindowStates>> lembradas;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (minimizar) {
        if (nivel++ > 0)
            return;
        lembradas.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized()) {
                lembradas.append({QPointer<QWidget>(w), w->windowState()});
                w->showMinimized();
            }
    } else {
        if (nivel > 0 && --nivel > 0)
            return;
        for (const auto& [w, estado] : lembradas)
            if (w) {
                w->setWindowState(estado);
                w->show();
            }
        lembradas.clear();
    }
}

namespace {

void Toca(const QString& arquivo, bool beepSistema)
{
    if (os::ProgramFileExists(arquivo) && os::PlaySound(arquivo))
        return;
    if (beepSistema && qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

} // namespace

void BeepErro(bool beepSistema) { Toca("BeepErro.wav", beepSistema); }
void BeepOK(bool beepSistema) { Toca("BeepOK.wav", beepSistema); }

// ---------------------------------------------------------------- station

// ---------------------------------------------------------------- time zones

namespace {

struct FusoUF { const char* uf; int horas; bool horarioVerao; };

// Standard offsets of the states and whether they kept summer time.
const FusoUF fusos[] = {
    {"AC", -5, false}, {"AL", -3, false}, {"AM", -4, false}, {"AP", -3, false}, {"BA", -3, false},
    {"CE", -3, false}, {"DF", -3, true},  {"ES", -3, true},  {"GO", -3, true},  {"MA", -3, false},
    {"MG", -3, true},  {"MS", -4, true},  {"MT", -4, true},  {"PA", -3, false}, {"PB", -3, false},
    {"PE", -3, false}, {"PI", -3, false}, {"PR", -3, true},  {"RJ", -3, true},  {"RN", -3, false},
    {"RO", -4, false}, {"RR", -4, false}, {"RS", -3, true},  {"SC", -3, true},  {"SE", -3, false},
    {"SP", -3, true},  {"TO", -3, false}, {"FN", -2, false},
};

} // namespace

QString RetornarFusoHorario(const QString& uf, QString& situacao)
{
    const QString u = uf.trimmed().toUpper();
    const FusoUF* f = nullptr;
    for (const FusoUF& x : fusos)
        if (u == QLatin1String(x.uf))
            f = &x;
    int horas = f ? f->horas : -3;
    situacao = "Não Possui Horário de Verão";
    if (f && f->horarioVerao) {
        situacao = "Horário Normal";
        if (dmGlobal) {
            const QDate inicio = QDate::fromString(dmGlobal->ParamEmpresa("UGHORAVERAOINI").left(10), "dd/MM/yyyy");
            const QDate fim = QDate::fromString(dmGlobal->ParamEmpresa("UGHORAVERAOFIM").left(10), "dd/MM/yyyy");
            const QDate hoje = QDate::currentDate();
            if (inicio.isValid() && fim.isValid() && hoje >= inicio && hoje <= fim) {
                situacao = "Horário de Verão";
                ++horas;
            }
        }
    }
    return QString("%1%2:00").arg(horas < 0 ? '-' : '+').arg(std::abs(horas), 2, 10, QChar('0'));
}

QString RetornaTimeZone()
{
    const int s = QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTime());
    const int m = std::abs(s) / 60;
    return QString("%1%2%3").arg(s < 0 ? '-' : '+').arg(m / 60, 2, 10, QChar('0')).arg(m % 60, 2, 10, QChar('0'));
}

// ---------------------------------------------------------------- pictures and printing

namespace {

bool GravaJPEG(int qualidade, const QString& origem, const QString& destino, const char* formato)
{
    // a picture of another kind (a PNG given for a JPEG copy) is read by its content
    QImage img;
    if (!img.load(origem, formato) && !img.load(origem))
        return false;
    int q = std::abs(qualidade);
    if (q == 0)
        q = 1;
    q = std::min(q, 100);
    return img.save(destino, "JPG", q);
}

} // namespace

bool SetJPGECompression(int qualidade, const QString& origem, const QString& destino)
{
    return GravaJPEG(qualidade, origem, destino, "JPG");
}

bool SetBMPCompression(int qualidade, const QString& origem, const QString& destino)
{
    return GravaJPEG(qualidade, origem, destino, "BMP");
}

bool ImprimirArquivo(const QString& arquivo)
{
    TraceScope t("[ImprimirArquivo]");
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        MostraAviso("Arquivo não encontrado:\r" + arquivo);
        return false;
    }
    // The file's bytes go to the current printer unchanged (matrix-printer codes included), as one job.
    const QByteArray bytes = f.readAll();
    QString impressora = report::SelectedPrinter();
    if (impressora.isEmpty()) impressora = os::DefaultPrinterName();
    if (impressora.isEmpty()) impressora = "PRN";            // the port of the current printer, mapped in the settings
    try {
        report::RawPrinter::Send(impressora, bytes);
    } catch (const report::EReportError& e) {
        t("Não imprimiu em " + impressora + ": " + e.Message());
        MostraAviso(e.Message());
        return false;
    }
    return true;
}

QString CaminhoLocalDoBanco(const QString& caminho)
{
    QString r = caminho.trimmed();
    r.replace('\\', '/');
    for (const QString& entrada : os::ReadSetting("Caminhos/Prefixos").toStringList()) {
        const int barra = entrada.indexOf('|');
        if (barra <= 0) continue;
        QString prefixo = entrada.left(barra).trimmed();
        prefixo.replace('\\', '/');
        if (!r.startsWith(prefixo, Qt::CaseInsensitive)) continue;
        QString pasta = entrada.mid(barra + 1).trimmed();
        if (pasta.endsWith('/') && r.mid(prefixo.size()).startsWith('/')) pasta.chop(1);
        return pasta + r.mid(prefixo.size());
    }
    return r;
}
