// The global data module: session components, parts of the other subsystems, start-up and shutdown events.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uArquivoGravavel.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include "platform/os/Settings.h"
#include "platform/os/Station.h"
#include "platform/report/Trace.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WebView.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <QSettings>
#include <array>
#include <dlfcn.h>
#include <exception>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTimer>
#include <QVariant>
#include <QChar>

// ---------------------------------------------------------------- run globals
QString IbUserName, IbUserGroup, IbPassword, IbServerName, IbDatabaseName;
int IbCodigoTecnico = 0;
QString sECFAtivaEmpresa;
QString sCaminhoSistema;
QString sCaminhoDrvDev, sCaminhoDbgd, sCaminhoDrvCtr, sCaminhoMorRel, sCaminhoBoleto, sCaminhoAcinf,
    sCaminhoConfiguracao, sCaminhoDravePreview;
QString sScroll = "120";
int iDialetoDB = 3;
int iVersaoFB = 30;
bool bGravaLog = false, bDesligarMensagens = false, bDetectarErroSQL = false, bGerarDicionarioDados = false,
     bAutoExecucaoExterna = false, bModoDraveControlAtivo = false, bModoConfiguraMenuAtivo = false,
     bTesteAutomatizado = false, bNaoGravarArquivo = false, bPrimeiroLog = false;
bool bIgnorarProcedimentoReservadoOrdemProducaoComposicao = false;
bool bAtualizarEstoque = false;
bool bPMCTotalInformado = false;
QDateTime dDataInicializacao;
thread_local int iNivelLog = 0;
qint64 iTempoOcioso = 0;
QString sAuxiliarGeral, sAuxiliarGeral2, sAuxiliarGeral3;
int iAuxiliarGeral = 0;
QString sEmailDestino, sEmailAssunto, sEmailRepositorio, sEmailNomeArqDestino;
int iOCImpressaoCorrente = 0;
double rAuxiliarGeral = 0;
QStringList slAuxGeral;
QString sCodigoExcluido, sAuxiliarExclusao, sAuxiliarExclusaoACEM1401;
QString sEstCodigoLocaisFilial;
QString sModoLote, sChaveModoLote;

TdmGlobal* dmGlobal = nullptr;

// ---------------------------------------------------------------- registries of the other subsystems
namespace {

std::map<QString, FabricaParte>& FabricasPartes()
{
    static std::map<QString, FabricaParte> f;
    return f;
}
std::array<EtapaFn, size_t(EtapaConexao::Quantidade)>& Etapas()
{
    static std::array<EtapaFn, size_t(EtapaConexao::Quantidade)> e;
    return e;
}
LoginFn& FuncaoLogin()
{
    static LoginFn f;
    return f;
}
EtapaFn& FuncaoAoDesconectar()
{
    static EtapaFn f;
    return f;
}
SplashFn& FuncaoSplash()
{
    static SplashFn f;
    return f;
}
DesprotegerFn& FuncaoDesprotecao()
{
    static DesprotegerFn f;
    return f;
}

qint64 Agora() { return TickAtual(); }

// Name of each step and whether it only informs: a step that only informs may fail and the start goes on;
// any other failing step ends the session, so no menu ever opens without its permissions.
struct DadosEtapa {
    const char* nome;
    bool informativa;
};
const DadosEtapa nomesEtapas[] = {
    {"Atualizacao", false},      {"AbrirEmpresa", false},    {"VersaoModulo", false},
    {"PainelStatus", false},     {"Permissoes", false},      {"MenuArvore", false},
    {"AvisoContasPagar", true},  {"AvisoSolicitacao", true}, {"JanelaInicial", true},
    {"TempoOcioso", false},      {"LocaisEstoque", false},   {"ModosLote", false},
    {"Repositorio", true},       {"Lembretes", true},        {"ConsultaServidor", true},
    {"AbreUsuarioLogado", false}};
static_assert(std::size(nomesEtapas) == size_t(EtapaConexao::Quantidade));

// The database path of line 1 of the station file; raises on a path no server or engine could take.
QString CaminhoBancoArqCam(const QString& linha0)
{
    const QString caminho = linha0.trimmed();
    // a drive letter ("C:\\dados") would be read as a host named "C"; control bytes and very long lines
    // never name a database either
    static const QRegularExpression letraUnidade(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    const bool controle = std::any_of(linha0.begin(), linha0.end(), [](QChar c) { return c.unicode() < 32 && c != '\t'; });
    if (linha0.startsWith('\\') || caminho.isEmpty() || letraUnidade.match(caminho).hasMatch() || controle ||
        linha0.size() > 255)
        throw db::EDatabaseError(
            QStringLiteral("Caminho do banco de dados inválido! Informe o nome ou ip do servidor, dois pontos e em seguida o caminho do arquivo de dados.") +
            "\r" + QStringLiteral("Caminho informado: ") + (linha0.size() > 255 ? linha0.left(255) + "..." : linha0));
    if (caminho.compare("DADOSADM.GDB", Qt::CaseInsensitive) == 0)
        return ArquivoPrograma(caminho);
    // no server named: the embedded engine opens the file itself, which must be a regular file
    const int doisPontos = caminho.indexOf(':');
    if (doisPontos < 0 && QFileInfo::exists(caminho) && !QFileInfo(caminho).isFile())
        throw db::EDatabaseError(QStringLiteral("O caminho do banco de dados não é um arquivo: ") + caminho + "\r" +
                                 QStringLiteral("Verifique a linha 1 do arquivo \"ArqCam.ini\"."));
    return caminho;
}

const qint64 codigosServidorInacessivel[] = {335544721, 335544726, 335544727, 335544375};
const qint64 codigoLogin = 335544472;
const qint64 codigosArquivoBanco[] = {335544344, 335544323};

// The first connection refused is not a lost one: say what could not be reached and where it is set.
QString TextoFalhaConexao(const std::exception& e, const QString& caminho)
{
    const QString linha1 = QStringLiteral("Verifique a linha 1 do arquivo \"ArqCam.ini\": ") + caminho;
    const auto* ib = dynamic_cast<const db::EIBError*>(&e);
    if (ib && std::any_of(std::begin(codigosServidorInacessivel), std::end(codigosServidorInacessivel),
                          [&](qint64 c) { return ib->HasCode(c); }))
        return QStringLiteral("Não foi possível conectar ao servidor do banco de dados: a conexão foi recusada ou o "
                              "servidor não foi encontrado.") + "\r" + linha1;
    if (ib && std::any_of(std::begin(codigosArquivoBanco), std::end(codigosArquivoBanco),
                          [&](qint64 c) { return ib->HasCode(c); }))
        return TraduzirExcecao(e) + "\r" + linha1;
    return TraduzirExcecao(e);
}

int CodigoFalhaConexao(const std::exception& e)
{
    const auto* ib = dynamic_cast<const db::EIBError*>(&e);
    return ib && ib->HasCode(codigoLogin) ? SaidaLogin : SaidaConexao;
}

} // namespace

qint64 TickAtual()
{
    static QElapsedTimer relogio = [] { QElapsedTimer t; t.start(); return t; }();
    return relogio.elapsed();
}

void RegistrarParteDataModule(const QString& nome, FabricaParte fabrica) { FabricasPartes()[nome] = std::move(fabrica); }
void RegistrarEtapaConexao(EtapaConexao etapa, EtapaFn fn) { Etapas()[size_t(etapa)] = std::move(fn); }
EtapaFn EtapaConexaoRegistrada(EtapaConexao etapa) { return Etapas()[size_t(etapa)]; }
const char* NomeEtapaConexao(EtapaConexao e) { return nomesEtapas[size_t(e)].nome; }
bool EtapaInformativa(EtapaConexao e) { return nomesEtapas[size_t(e)].informativa; }
void RegistrarLogin(LoginFn fn) { FuncaoLogin() = std::move(fn); }
void RegistrarAoDesconectar(EtapaFn fn) { FuncaoAoDesconectar() = std::move(fn); }
SplashFn RegistrarSplash(SplashFn fn) { return std::exchange(FuncaoSplash(), std::move(fn)); }
void RegistrarDesprotecaoCredencial(DesprotegerFn fn) { FuncaoDesprotecao() = std::move(fn); }

// ---------------------------------------------------------------- station files and internals
namespace {

// The folders EscolhePastasEstacao chose in the user's home, and the program folder they stand for.
struct PastasUsuario {
    QString dados, configuracao, estado;
};
PastasUsuario pastasUsuario;

// The station file and the station's settings: the configuration folder keeps them.
bool ArquivoDeConfiguracao(const QString& nome)
{
    static const char* const arquivos[] = {
        "ArqCam.ini",   "MorDBList.ini",     "MorVersao.ini",        "Scroll.ini",      "PDVCONFIG.ini",
        "EmpProcA.ini", "DravePreviewAuto.ini", "CfgSpam.ini",       "MorExec.Ini",     "MsgEmail.ini",
        "HistEmail.ini", "EmailBaixaOrigMin.ini", "MorBackupPath.ini", "MorCheque.Ini"};
    if (nome.contains('/'))
        return false;
    // one mail account file per account: "CfgEmail.ini", "CfgEmail2.ini", ...
    if (nome.startsWith("CfgEmail", Qt::CaseInsensitive) && nome.endsWith(".ini", Qt::CaseInsensitive))
        return true;
    return std::any_of(std::begin(arquivos), std::end(arquivos),
                       [&](const char* a) { return nome.compare(QLatin1String(a), Qt::CaseInsensitive) == 0; });
}

bool ArquivoDeTrace(const QString& nome)
{
    const QString primeiro = nome.section('/', 0, 0);
    return primeiro.compare("SqlQuery", Qt::CaseInsensitive) == 0 || primeiro.compare("MorSQL", Qt::CaseInsensitive) == 0;
}

QString ComBarraFinal(const QString& pasta) { return pasta.endsWith('/') ? pasta : pasta + '/'; }

// A folder of the user's own, readable by nobody else (traces and station files hold personal data).
QString PastaPrivada(const QString& pasta)
{
    QDir().mkpath(pasta);
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ComBarraFinal(pasta);
}

} // namespace

const char* const kMarcaPacote = "Mor3Ug70.pacote";

bool InstalacaoPorPacote() { return QFileInfo::exists(QDir(os::ProgramFolder()).filePath(kMarcaPacote)); }

bool PastasDoUsuario() { return !pastasUsuario.dados.isEmpty() && pastasUsuario.dados == sCaminhoSistema; }

QString PastaConfiguracaoEstacao() { return PastasDoUsuario() ? pastasUsuario.configuracao : sCaminhoSistema; }

QString PastaTraces() { return PastasDoUsuario() ? pastasUsuario.estado : sCaminhoSistema; }

void EscolhePastasEstacao()
{
    if (!sCaminhoSistema.isEmpty())
        return;
    const QString ambiente = qEnvironmentVariable("MOR3_PASTA_SISTEMA");
    if (!ambiente.isEmpty()) {
        os::SetProgramFolder(ambiente);
        sCaminhoSistema = ComBarraFinal(ambiente);
        return;
    }
    // several stations on one folder of the network, as the old installations kept them
    const QString compartilhada = os::ReadSettingString("Estacao/PastaCompartilhada").trimmed();
    if (!compartilhada.isEmpty()) {
        sCaminhoSistema = ComBarraFinal(QDir(compartilhada).absolutePath());
        os::SetDataFolder(sCaminhoSistema);
        return;
    }
    const QString programa = ComBarraFinal(os::ProgramFolder());
    const bool temEstacao = QFileInfo::exists(os::FindFileNoCase(programa, "ArqCam.ini"));
    if (temEstacao || (!InstalacaoPorPacote() && QFileInfo(programa).isWritable())) {
        sCaminhoSistema = programa;
        return;
    }
    const QString app = QStringLiteral("/mor3ug70");
    pastasUsuario.configuracao = PastaPrivada(os::XdgFolder(os::XdgKind::Config) + app);
    pastasUsuario.estado = PastaPrivada(os::XdgFolder(os::XdgKind::State) + app);
    pastasUsuario.dados = PastaPrivada(os::XdgFolder(os::XdgKind::Data) + app);
    sCaminhoSistema = pastasUsuario.dados;
    os::SetDataFolder(sCaminhoSistema);
}

QString ArquivoPrograma(const QString& nome)
{
    QString n = nome;
    n.replace('\\', '/');
    const QString pasta = ArquivoDeConfiguracao(n) ? PastaConfiguracaoEstacao()
                          : ArquivoDeTrace(n)      ? PastaTraces()
                                                   : sCaminhoSistema;
    const QString achado = os::FindFileNoCase(pasta, n);
    // what the package installed beside the module is read from there
    if (PastasDoUsuario() && !QFileInfo::exists(achado)) {
        const QString instalado = os::FindFileNoCase(os::ProgramFolder(), n);
        if (QFileInfo::exists(instalado))
            return instalado;
    }
    return achado;
}

QString ArquivoProgramaGravavel(const QString& nome)
{
    if (QFileInfo(sCaminhoSistema).isWritable())
        return ArquivoPrograma(nome);
    // a program folder installed read-only: the user's own copy
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(pasta);
    QString n = nome;
    return os::FindFileNoCase(pasta, n.replace('\\', '/'));
}

namespace {
// UTF-8 when the bytes are valid UTF-8 (a Linux editor, scripts/run), otherwise Latin-1 (the old stations).
QString DecodificaTexto(const QByteArray& bytes, bool* utf8)
{
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = decodificador(bytes);
    const bool valido = !decodificador.hasError();
    if (utf8)
        *utf8 = valido;
    return valido ? texto : QString::fromLatin1(bytes);
}
} // namespace

QStringList LerLinhasArquivo(const QString& caminho, bool* utf8)
{
    if (utf8)
        *utf8 = false;
    QFile f(caminho);
    if (!QFileInfo(caminho).isFile() || !f.open(QIODevice::ReadOnly))
        return {};
    QString texto = DecodificaTexto(f.readAll(), utf8);
    texto.replace("\r\n", "\n").replace('\r', '\n');
    if (texto.endsWith('\n'))
        texto.chop(1);
    if (texto.isEmpty())
        return {};
    return texto.split('\n');
}

// Written beside the target and renamed over it, so a kill during the write never leaves it half-written.
bool GravarLinhasArquivo(const QString& caminho, const QStringList& linhas, bool utf8)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray dados;
    for (const QString& l : linhas)
        dados += (utf8 ? l.toUtf8() : l.toLatin1()) + "\r\n";
    if (f.write(dados) != dados.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

namespace {
const char16_t k1252[32] = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                            0x2039, 0x0152, 0x8D, 0x017D, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
} // namespace

QByteArray Para1252(const QString& texto)
{
    QByteArray out;
    out.reserve(texto.size());
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += char(u);
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (k1252[i] == u) {
                b = char(0x80 + i);
                break;
            }
        out += b;
    }
    return out;
}

QString De1252(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texto = utf8(bytes);
    bool alto = false;
    for (char b : bytes)
        if (uchar(b) >= 0x80) {
            alto = true;
            break;
        }
    if (alto && !utf8.hasError())
        return texto;
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const uchar u = uchar(b);
        out += u >= 0x80 && u < 0xA0 ? QChar(k1252[u - 0x80]) : QChar(u);
    }
    return out;
}

bool ExecucaoDesassistida()
{
    return qEnvironmentVariableIsSet("MOR3_DESASSISTIDO") || qEnvironmentVariableIsSet("MOR3_FECHAR_APOS_EXIBIR");
}

QString Get_Nome_Computador()
{
    return os::ComputerName().toLower();
}

QString NomeUsuarioSistema()
{
    return os::UserName();
}

namespace dm {

QString NomePrograma() { return os::ExecutableName(); }

bool ProgramaAgente() { return NomePrograma() == "MORAGENT"; }

QVariant Configuracao(const QString& chave, const QVariant& padrao)
{
    return os::ReadSetting("Software/Drave/Mor3/" + chave, padrao);
}

void GravarConfiguracao(const QString& chave, const QVariant& valor)
{
    os::WriteSetting("Software/Drave/Mor3/" + chave, valor);
}

QDateTime DataArquivoModulo()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DataArquivoModulo), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).lastModified();
    return {};
}

} // namespace dm

// ---------------------------------------------------------------- the data module

namespace {
const QStringList parametrosTransacao{"read_committed", "rec_version", "nowait"};
}

TdmGlobal::TdmGlobal(QObject* parent)
    : QObject(parent),
      Database1("Database1"),
      IBTransaction1(&Database1, "IBTransaction1"),
      Trans_up(&Database1, "Trans_up"),
      TransSel(&Database1, "TransSel"),
      QuTransSel(&Database1, &TransSel, "QuTransSel"),
      QuTransUpExec(&Database1, &Trans_up, "QuTransUpExec"),
      quExec(&Database1, &IBTransaction1, "quExec"),
      quAux(&Database1, &IBTransaction1, "quAux"),
      quTmp(&Database1, &IBTransaction1, "quTmp"),
      quLaco(&Database1, &IBTransaction1, "quLaco"),
      quLacoAux(&Database1, &IBTransaction1, "quLacoAux"),
      quLacoAux2(&Database1, &IBTransaction1, "quLacoAux2"),
      QuCampo(&Database1, &IBTransaction1, "QuCampo"),
      QuContadorDados(&Database1, &IBTransaction1, "QuContadorDados"),
      spOutros(&Database1, &IBTransaction1, "spOutros"),
      IBScript(&Database1, &IBTransaction1),
      quEmpresa(&Database1, &IBTransaction1, "quEmpresa"),
      quCadEmp(&Database1, &IBTransaction1, "quCadEmp"),
      quEmpProc(&Database1, &IBTransaction1, "quEmpProc"),
      QuHabFilial(&Database1, &IBTransaction1, "QuHabFilial"),
      QuUsuario(&Database1, &IBTransaction1, "QuUsuario"),
      QuEmpresaSelecionada(&Database1, &IBTransaction1, "QuEmpresaSelecionada"),
      d(std::make_unique<Impl>())
{
    setObjectName("dmGlobal");
    if (!dmGlobal)
        dmGlobal = this;
    ArgumentosLinhaComando = QCoreApplication::arguments();

    Database1.DefaultTransaction = &IBTransaction1;
    // Database1BeforeConnect names the database from the station file; the connection wants a name before it
    Database1.DatabaseName = "ArqCam.ini";
    Database1.BeforeConnect = [this](db::Database&) { Database1BeforeConnect(); };
    Database1.AfterConnect = [this](db::Database&) { Database1AfterConnect(); };
    Database1.AfterDisconnect = [this](db::Database&) { Database1AfterDisconnect(); };

    IBTransaction1.Params = parametrosTransacao;
    IBTransaction1.DefaultAction = db::TransactionAction::CommitRetaining;
    Trans_up.Params = parametrosTransacao;
    Trans_up.DefaultAction = db::TransactionAction::Commit;
    TransSel.Params = QStringList{"read"} + parametrosTransacao;
    TransSel.DefaultAction = db::TransactionAction::Commit;
    IBScript.Terminator = ";";
    // the stock procedures take turns on it item after item: each stays prepared
    spOutros.PreparedKept = 4;

    quEmpresa.SetSQLText("select * from EA");
    quCadEmp.SetSQLText("select * from EA order by CODIGO");
    quEmpProc.SetSQLText("select * from AUGC01PA where paEmpresaAtiva = 'S'");
    QuHabFilial.SetSQLText("select HL.*, EA.CODIGO, EA.NOME from AUGC02HL HL left join EA on (EA.CODIGO = HL.HLLOCAL)\n"
                           "where HL.HLID = :hlid and HL.HLCHAVE = :hlchave order by HL.HLLOCAL");
    QuUsuario.SetSQLText("select * from AUGC01USER");
    QuEmpresaSelecionada.SetSQLText("Select * from ea\nwhere codigo=:codigo");
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&QuTransSel, &quExec, &quAux, &quTmp, &quLaco, &quLacoAux,
                                                               &quLacoAux2, &QuCampo, &QuContadorDados, &quEmpresa,
                                                               &quCadEmp, &quEmpProc, &QuHabFilial, &QuUsuario,
                                                               &QuEmpresaSelecionada}) {
        LigarTrace(*ds);
        RegistrarDataSet(*ds);
    }
    auto commitRetem = [this](db::DataSet&) { ConfirmaRetendo(); };
    QuHabFilial.AfterPost = commitRetem;
    QuHabFilial.AfterDelete = commitRetem;
    usHabFilial.InsertSQL = QStringList{
        "insert into AUGC02HL (HLCODIGO, HLID, HLCHAVE, HLLOCAL) values (:HLCODIGO, :HLID, :HLCHAVE, :HLLOCAL)"};
    usHabFilial.ModifySQL = QStringList{"update AUGC02HL set HLID = :HLID, HLCHAVE = :HLCHAVE, HLLOCAL = :HLLOCAL "
                                        "where HLCODIGO = :OLD_HLCODIGO"};
    usHabFilial.DeleteSQL = QStringList{"delete from AUGC02HL where HLCODIGO = :OLD_HLCODIGO"};
    QuHabFilial.UpdateObject = &usHabFilial;
    // the rules of a row (refusals, numbering) belong to the administration part of the data module

    for (db::Services* s : {&IBBackup, &IBRestore, &IBValidate, &IBStat, &IBLog, &IBProperties, &IBConfigService,
                            &IBSecurity})
        s->UserName.clear();

    Database1IdleTimerComp.setSingleShot(true);
    QObject::connect(&Database1IdleTimerComp, &QTimer::timeout, this, [this] { ui::Guard([this] { Database1IdleTimer(); }); });
    TransSelIdleTimer.setSingleShot(true);
    TransSelIdleTimer.setInterval(300000);
    QObject::connect(&TransSelIdleTimer, &QTimer::timeout, this, [this] {
        ui::Guard([this] {
            if (TransSel.InTransaction())
                TransSel.Commit();
        });
    });
    ui::SetApplicationExceptionHandler([](const std::exception& e) {
        if (dmGlobal)
            dmGlobal->AppException(e);
    });
    // what the report engine and the page view trace joins the session's trace
    report::SetTraceHandler([](const QString& linha) { Log("[Relatorio]", linha); });
    ui::SetWebTraceHandler([](const QString& linha) { Log("[Navegador]", linha); });
}

TdmGlobal::~TdmGlobal()
{
    // the module's windows hold queries on this session's connection: one left open goes before it, not with a
    // dangling connection into the next session (a run's end has freed the windows already)
    if (dmGlobal == this && qobject_cast<QApplication*>(QCoreApplication::instance()))
        LiberarJanelasModulo();
    d->partes.clear();
    Database1IdleTimerComp.stop();
    TransSelIdleTimer.stop();
    try {
        if (Database1.Connected()) {
            Database1.AfterDisconnect = nullptr;
            Database1.Close();
        }
    } catch (...) {
    }
    // the sibling notices went to this session's message boxes: without it they go to standard error
    siblings::SetMessageHandler(nullptr);
    if (dmGlobal == this) {
        dmGlobal = nullptr;
        ui::SetApplicationExceptionHandler(nullptr);
        report::SetTraceHandler(nullptr);
        ui::SetWebTraceHandler(nullptr);
    }
}

QString TdmGlobal::VersaoServidor() const { return Database1.Connected() ? Database1.ServerVersion() : QString(); }
int TdmGlobal::DialetoBanco() const { return Database1.Connected() ? Database1.DBSQLDialect() : 0; }

TdmParte* TdmGlobal::Parte(const QString& nome) const
{
    auto it = d->partes.find(nome);
    return it == d->partes.end() ? nullptr : it->second.get();
}

namespace {
struct ComandosGuardados : TdmParte {
    std::map<QString, std::unique_ptr<db::Query>> porTexto;
};
constexpr size_t kComandosGuardados = 256;
} // namespace

db::Query& ComandoDaSessao(TdmGlobal& dm, const QString& grupo, const char* nomeQuery, const QString& sql, bool& novo)
{
    auto* comandos = dm.ParteDe<ComandosGuardados>(grupo);
    if (!comandos) {
        auto nova = std::make_unique<ComandosGuardados>();
        comandos = nova.get();
        dm.AdicionarParte(grupo, std::move(nova));
    }
    auto it = comandos->porTexto.find(sql);
    novo = it == comandos->porTexto.end();
    if (novo) {
        if (comandos->porTexto.size() >= kComandosGuardados)
            comandos->porTexto.clear();
        it = comandos->porTexto
                 .emplace(sql, std::make_unique<db::Query>(&dm.Database1, &dm.IBTransaction1, nomeQuery))
                 .first;
        return *it->second;
    }
    db::Query& q = *it->second;
    q.Close();
    q.SetTransaction(&dm.IBTransaction1);
    return q;
}

void TdmGlobal::AdicionarParte(const QString& nome, std::unique_ptr<TdmParte> parte)
{
    if (parte)
        parte->DataModuleCreate(*this);
    d->partes[nome] = std::move(parte);
    // the statements the part gave its datasets are their own from here on
    for (const auto& [chave, ds] : d->dataSets)
        AnotaInstrucaoPropria(*ds);
}

db::DataSet* TdmGlobal::DataSetPorNome(const QString& nome) const
{
    auto it = d->dataSets.find(nome.trimmed().toUpper());
    return it == d->dataSets.end() ? nullptr : it->second;
}

void TdmGlobal::RegistrarDataSet(db::DataSet& ds)
{
    d->dataSets[ds.Name.trimmed().toUpper()] = &ds;
    AnotaInstrucaoPropria(ds);
}

void TdmGlobal::AnotaInstrucaoPropria(const db::DataSet& ds)
{
    const auto* q = dynamic_cast<const db::Query*>(&ds);
    if (!q)
        return;
    QString& propria = d->instrucoesProprias[&ds];
    if (propria.isEmpty())
        propria = q->SQLText();
}

QString TdmGlobal::InstrucaoPropria(const db::Query& q) const
{
    if (DataSetPorNome(q.Name) != &q)
        return {};   // not (or no longer) the shared dataset of its name
    const auto it = d->instrucoesProprias.find(&q);
    return it == d->instrucoesProprias.end() ? QString() : it->second;
}

void TdmGlobal::AbreComInstrucaoPropria(db::Query& q)
{
    // a row being typed in another window is never thrown away for a list
    if (q.State() == db::DataSetState::dsEdit || q.State() == db::DataSetState::dsInsert)
        return;
    const QString propria = InstrucaoPropria(q);
    const auto aberta = d->abertasProprias.find(&q);
    const bool naPropria = q.SQLText() == propria ||
                           (q.Active() && aberta != d->abertasProprias.end() && q.SQLText() == aberta->second);
    if (!propria.isEmpty() && !naPropria) {
        q.Close();
        q.SetSQLText(propria);
    }
    if (!q.Active()) {
        q.Open();
        d->abertasProprias[&q] = q.SQLText();
    }
}

QList<db::DataSet*> TdmGlobal::DataSetsRegistrados() const
{
    QList<db::DataSet*> r;
    for (const auto& [nome, ds] : d->dataSets)
        r << ds;
    return r;
}

void TdmGlobal::RemoverDataSet(db::DataSet& ds)
{
    auto it = d->dataSets.find(ds.Name.trimmed().toUpper());
    if (it != d->dataSets.end() && it->second == &ds)
        d->dataSets.erase(it);
    d->instrucoesProprias.erase(&ds);
    d->abertasProprias.erase(&ds);
}

void TdmGlobal::RegistrarCarregador(const QString& tabela, CarregadorRegistro fn)
{
    d->carregadores[tabela.toUpper()] = std::move(fn);
}

void TdmGlobal::RegistrarChavesItensAcem14it(ChavesItensFn fn) { d->chavesItens = std::move(fn); }

namespace {

template <class Nome>
QString ParametroDaEmpresa(const db::Query& empresa, const Nome& campo)
{
    if (!empresa.Active() || empresa.IsEmpty())
        return {};
    const db::Field* f = empresa.FindField(campo);
    return f ? f->AsString() : QString();
}

} // namespace

QString TdmGlobal::ParamEmpresa(const QString& campo) const { return ParametroDaEmpresa(quEmpresa, campo); }
QString TdmGlobal::ParamEmpresa(const char* campo) const { return ParametroDaEmpresa(quEmpresa, campo); }

// ---------------------------------------------------------------- start-up
void TdmGlobal::LerLinhaComando(const QStringList& argumentos)
{
    const QString primeiro = argumentos.value(1);
    for (const QString& a : argumentos) {
        if (a.compare("-LIGALOG", Qt::CaseInsensitive) == 0)
            bGravaLog = true;
        else if (a.compare("TesteAutomatizado", Qt::CaseInsensitive) == 0)
            bTesteAutomatizado = true;
        else if (a.compare("-openlogin", Qt::CaseInsensitive) == 0)
            sModoAbertura = "-openlogin";
    }
    if (primeiro.compare("-NaoGravar", Qt::CaseInsensitive) == 0)
        bNaoGravarArquivo = true;
    static const QStringList abertura{"-open", "-openauto", "-openfil"};
    if (abertura.contains(primeiro, Qt::CaseInsensitive) && argumentos.size() > 3) {
        sModoAbertura = primeiro.toLower();
        IbUserName = argumentos.value(2).trimmed().toUpper();
        // "-" keeps the password off the command line: it comes from the environment
        IbPassword = argumentos.value(3);
        if (IbPassword == "-")
            IbPassword = qEnvironmentVariable("MOR3_SENHA");
        sECFAtivaEmpresa = argumentos.value(4).trimmed();
        bCredenciaisLinhaComando = !IbUserName.isEmpty();
        static const QStringList modosLote{"Reserva_Geral", "Reserva_Pedido", "Reserva_Ordem_Producao"};
        const QString quinto = argumentos.value(5).trimmed();
        if (modosLote.contains(quinto, Qt::CaseInsensitive)) {
            for (const QString& m : modosLote)
                if (m.compare(quinto, Qt::CaseInsensitive) == 0)
                    sModoLote = m;
            sChaveModoLote = argumentos.value(6).trimmed();
        } else if (!quinto.startsWith('-')) {   // a switch ("-LIGALOG") is never a window code
            sJanelaLinhaComando = quinto;
            sChaveLinhaComando = argumentos.value(6).trimmed();
        }
    }
}

void TdmGlobal::DataModuleCreate()
{
    if (dm::ProgramaAgente())
        return;
    EscolhePastasEstacao();
    if (!sCaminhoSistema.endsWith('/'))
        sCaminhoSistema += '/';
    dDataInicializacao = QDateTime::currentDateTime();
    bIgnorarProcedimentoReservadoOrdemProducaoComposicao = false;
    LerLinhaComando(ArgumentosLinhaComando);
    TraceScope t("[TdmGlobal.DataModuleCreate]");
    // a window of a sibling package the installation lacks says so in a box (standard error when unattended)
    siblings::SetMessageHandler([](const QString& aviso) { ::MostraAviso(aviso); });
    for (auto& [nome, fabrica] : FabricasPartes())
        if (!d->partes.count(nome) && fabrica)
            AdicionarParte(nome, fabrica(*this));
    d->codigoFalhaInicio = SaidaNormal;
    try {
        Database1.Open();
        bPrimeiraConexao = false;
    } catch (const std::exception& e) {
        if (!OperacaoAbortada(e)) {
            TratarExcecaoBanco("DataModuleCreate", e, "Falha na conexão com o banco de dados");
            ::MostraAviso(TextoFalhaConexao(e, Database1.DatabaseName));
        }
        // whoever ended the session with its own message and code already did; the rest ends here
        if (!ProgramaEncerrado())
            EncerrarPrograma(d->codigoFalhaInicio != SaidaNormal ? d->codigoFalhaInicio : CodigoFalhaConexao(e));
        throw db::EAbort();
    }
}

void TdmGlobal::Database1BeforeConnect()
{
    TraceScope t("[TdmGlobal.Database1BeforeConnect]");
    sScroll = "120";
    const QString scroll = ArquivoPrograma("Scroll.ini");
    if (QFileInfo::exists(scroll))
        sScroll = LerLinhasArquivo(scroll).value(0).trimmed();

    const QString arqCam = ArquivoPrograma("ArqCam.ini");
    d->codigoFalhaInicio = SaidaArquivoEstacao;
    if (!QFileInfo::exists(arqCam))
        throw db::EDatabaseError(QStringLiteral("Arquivo de abertura do banco de dados não encontrado."));
    if (!QFileInfo(arqCam).isFile() || !QFileInfo(arqCam).isReadable())
        throw db::EDatabaseError(QStringLiteral("Não foi possível ler o arquivo de abertura do banco de dados: ") +
                                 arqCam);
    const QStringList linhas = LerLinhasArquivo(arqCam);
    const QString linha0 = linhas.value(0);
    const QString caminho = CaminhoBancoArqCam(linha0);
    d->codigoFalhaInicio = SaidaNormal;
    IbServerName = caminho;
    IbDatabaseName = caminho;
    Database1.DatabaseName = caminho;

    const QString ultimoUsuario = linhas.value(2).trimmed().toUpper();
    if (IbUserName.isEmpty())
        IbUserName = ultimoUsuario.isEmpty() ? QStringLiteral("SYSDBA") : ultimoUsuario;
    sCaminhoDravePreview = linhas.value(4).trimmed();

    // a line the file does not have counts as empty: a 12-line file is read without complaint
    sLoginAutomatico.clear();
    sJanelaAbertura = linhas.value(14).trimmed();
    sClienteAbertura = linhas.value(16).trimmed();
    const QString credencial = linhas.value(12).trimmed();
    if (!credencial.isEmpty() && !bCredenciaisLinhaComando) {
        try {
            sLoginAutomatico = FuncaoDesprotecao() ? FuncaoDesprotecao()(credencial) : os::Unprotect(credencial);
        } catch (const std::exception& e) {
            sLoginAutomatico.clear();
            sJanelaAbertura.clear();
            sClienteAbertura.clear();
            ::MostraAviso(QStringLiteral("Não foi possível acessar dados no arquivo \"ArqCam\".") + "\r" +
                          db::ExceptionMessage(e));
        }
    }

    if (bCredenciaisLinhaComando) {
        t("Login pela linha de comando: " + IbUserName);
    } else if (!sLoginAutomatico.isEmpty()) {
        IbUserName = ultimoUsuario.isEmpty() ? QStringLiteral("SYSDBA") : ultimoUsuario;
        IbPassword = sLoginAutomatico;
        t("Login automático: " + IbUserName);
    } else if (FuncaoLogin()) {
        if (!FuncaoLogin()(*this)) {
            EncerrarPrograma(SaidaLogin);
            throw db::EAbort();
        }
    }
    IbUserName = IbUserName.trimmed().toUpper();
    Database1.Params = QStringList{"user_name=" + IbUserName, "password=" + IbPassword};
    if (!IbUserGroup.trimmed().isEmpty())
        Database1.Params << "sql_role_name=" + IbUserGroup.trimmed();
    Database1.Params << "lc_ctype=ISO8859_1";
    IbDatabaseName = Database1.DatabaseName;
}

void TdmGlobal::Database1AfterConnect()
{
    const QString tag = "[TdmGlobal.Database1AfterConnect]";
    TraceScope t(tag);
    try {
        iDialetoDB = Database1.DBSQLDialect();
        if (Database1.SQLDialect != iDialetoDB)
            Database1.SQLDialect = iDialetoDB;
        const QString versao = Database1.ServerVersion();
        iVersaoFB = versao.contains("Firebird 2.5") ? 25 : versao.contains("Firebird 3.0") ? 30 : 15;
        t(QString("Dialeto: %1; Versão: %2").arg(iDialetoDB).arg(iVersaoFB));

        for (size_t i = 0; i < size_t(EtapaConexao::Quantidade); ++i) {
            const auto etapa = EtapaConexao(i);
            if (etapa == EtapaConexao::Atualizacao) {
                t(QStringLiteral("Verificando Atualizações"));
                quEmpresa.Close();
            }
            if (etapa == EtapaConexao::TempoOcioso) {
                iTempoOcioso = Agora();
                Database1IdleTimerComp.stop();
                const int minutos = ParamEmpresa("TEMPOOCIOSO").toInt();
                d->intervaloOcioso = minutos > 0 ? minutos * 60000 : 0;
                if (d->intervaloOcioso > 0)
                    Database1IdleTimerComp.start(d->intervaloOcioso);
            }
            if (const EtapaFn& fn = Etapas()[i]) {
                t(QString("Etapa: ") + NomeEtapaConexao(etapa));
                try {
                    fn(*this);
                } catch (const std::exception& e) {
                    if (!EtapaInformativa(etapa) || OperacaoAbortada(e))
                        throw;
                    TratarExcecaoBanco("Database1AfterConnect", e, NomeEtapaConexao(etapa));
                    ::MostraAviso(TraduzirExcecao(e));
                }
            }
            if (etapa == EtapaConexao::Atualizacao)
                quEmpresa.Open();
        }
        dUltimaConexao = QDateTime::currentDateTime();
        LogCabecalho();   // now the header can name the database and its version
    } catch (const std::exception& e) {
        // a start that failed part-way ends the session: the main window never opens without every step
        if (!OperacaoAbortada(e)) {
            TratarExcecaoBanco("Database1AfterConnect", e, "Carregar Janela Principal)");
            ::MostraAviso(QStringLiteral("Falha ao carregar Janela Principal.") + "\n" + TraduzirExcecao(e) + "\n" +
                          QStringLiteral("O sistema será encerrado."));
        }
        if (!ProgramaEncerrado())
            EncerrarPrograma(SaidaEtapaInicio);
        throw db::EAbort();
    }
}

void TdmGlobal::Database1AfterDisconnect()
{
    TraceScope t("[TdmGlobal.Database1AfterDisconnect]");
    Database1IdleTimerComp.stop();
    TransSelIdleTimer.stop();
    IbUserName.clear();
    IbUserGroup.clear();
    IbPassword.clear();
    if (FuncaoAoDesconectar())
        FuncaoAoDesconectar()(*this);
}

void TdmGlobal::RegistrarAtividade() { iTempoOcioso = Agora(); }

void TdmGlobal::Database1IdleTimer()
{
    if (dm::ProgramaAgente() || !Database1.Connected())
        return;
    const qint64 intervalo = d->intervaloOcioso;
    if (intervalo <= 0)
        return;
    const qint64 ocioso = Agora() - iTempoOcioso;
    // a unit waiting on its user keeps the connection: closing it would end the unit half done
    if (ocioso < intervalo || EmUnidade()) {
        Database1IdleTimerComp.start(int(ocioso < intervalo ? intervalo - ocioso : intervalo));
        return;
    }
    Log("[TdmGlobal.Database1IdleTimer]", "Conexão fechada por tempo ocioso");
    Database1.Close();
}

void TdmGlobal::AppException(const std::exception& e)
{
    if (OperacaoAbortada(e))
        return;
    TratarExcecaoBanco("AppException", e);
    ::MostraAviso(TraduzirExcecao(e));
}

void TdmGlobal::PreparaSplashForm(int numero, const QString& texto, const QString& acao)
{
    Log("[TdmGlobal.PreparaSplashForm]", acao + ": " + texto);
    if (FuncaoSplash())
        FuncaoSplash()(numero, texto, acao);
}

// ---------------------------------------------------------------- server services
void TdmGlobal::SetaPropriedades(db::Services& servico)
{
    const int doisPontos = IbServerName.indexOf(':');
    QString servidor;
    if (doisPontos >= 0) {
        servidor = IbServerName.left(doisPontos);
        if (servidor.size() <= 2)
            servidor = "LocalHost";
    }
    servico.ServerName = servidor;
    servico.UserName = IbUserName;
    servico.Password = IbPassword;
}

void TdmGlobal::SetIbBackupProperties(const QString& arquivo)
{
    SetaPropriedades(IBBackup);
    ArquivoBackup = arquivo;
}

void TdmGlobal::SetIbRestoreProperties(const QString& arquivo)
{
    SetaPropriedades(IBRestore);
    ArquivoBackup = arquivo;
}

void TdmGlobal::SetIbStatProperties() { SetaPropriedades(IBStat); }
void TdmGlobal::SetIbValidateProperties() { SetaPropriedades(IBValidate); }
