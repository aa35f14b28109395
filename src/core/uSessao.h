#pragma once
// The session of a station: run globals, the trace, the message boxes, rounding and the text-to-number and
// date conversions. Most files need only this; the data module itself is core/uDataMod.h.
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

// ---------------------------------------------------------------- run globals of the unit
extern QString IbUserName;            // logged-in database user, upper case
extern QString IbUserGroup;           // the user's group = SQL role, may be empty
extern QString IbPassword;            // kept in memory only; never traced
extern QString IbServerName;          // connection string "server:path" (or a local path)
extern QString IbDatabaseName;        // the connection string in use
extern int IbCodigoTecnico;           // technician code of the user, 0 when none
extern QString sECFAtivaEmpresa;      // company code of the fourth command-line argument
extern QString sCaminhoSistema;       // program folder, with a trailing "/"
extern QString sCaminhoDrvDev, sCaminhoDbgd, sCaminhoDrvCtr, sCaminhoMorRel, sCaminhoBoleto, sCaminhoAcinf,
    sCaminhoConfiguracao, sCaminhoDravePreview;
extern QString sScroll;               // wheel delta ("Scroll.ini")
extern int iDialetoDB;                // 1 or 3
extern int iVersaoFB;                 // 15, 25 or 30
extern bool bGravaLog, bDesligarMensagens, bDetectarErroSQL, bGerarDicionarioDados, bAutoExecucaoExterna,
    bModoDraveControlAtivo, bModoConfiguraMenuAtivo, bTesteAutomatizado, bNaoGravarArquivo, bPrimeiroLog;
extern bool bIgnorarProcedimentoReservadoOrdemProducaoComposicao;
// Set by the routines that add items to a document: closing quMov with items posts the header (stock update).
extern bool bAtualizarEstoque;
// Set for the one post of a typed total (F4 of the vehicle movement view): the movement's before-post
// rules run except its total, which keeps the typed value.
extern bool bPMCTotalInformado;
extern QDateTime dDataInicializacao;  // start of the run ("Inicialização do sistema:")
extern thread_local int iNivelLog;    // nesting level of the trace, per thread
extern qint64 iTempoOcioso;           // tick (ms) of the last user activity, on TickAtual's clock
// scratch values kept between uses (prompts write their answers here)
extern QString sAuxiliarGeral, sAuxiliarGeral2, sAuxiliarGeral3;
extern int iAuxiliarGeral;
// e-mail defaults a report's caller sets before a preview (the viewer empties all but the recipient)
extern QString sEmailDestino, sEmailAssunto, sEmailRepositorio, sEmailNomeArqDestino;
extern int iOCImpressaoCorrente;      // the purchase order being printed, 0 when none
extern double rAuxiliarGeral;
extern QStringList slAuxGeral;
extern QString sCodigoExcluido, sAuxiliarExclusao, sAuxiliarExclusaoACEM1401;
extern QString sEstCodigoLocaisFilial;
// the batch mode asked on the command line ("Reserva_Geral", "Reserva_Pedido", "Reserva_Ordem_Producao") and its key
extern QString sModoLote, sChaveModoLote;

// ---------------------------------------------------------------- trace
// One trace line (nothing when bGravaLog is off); never fails; works before dmGlobal exists.
void Log(const QString& tag, const QString& text, const QString& suffix = {});
// Sees every trace line as it is traced, whether the trace file is written or not: a tool that must act at a
// routine's step (a station stopped there). Set before the work starts; empty: none.
void ObservarTrace(std::function<void(const QString& tag, const QString& text)> observador);
// On a background thread the trace names this window (set by the worker at its start) instead of asking the
// user-interface thread which window is active.
void DefinirJanelaDoTrace(const QString& nomeJanela);
// Traces "***INICIO" now and "***FIM" when the scope ends (also on an exception): one line per routine.
class TraceScope {
public:
    explicit TraceScope(QString tag);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
    const QString& Tag() const { return tag_; }
    void operator()(const QString& text) const { Log(tag_, text); }
private:
    QString tag_;
    int nivel_ = 0;
};
// The trace header line (database, its version, module, station, users), written again once connected.
void LogCabecalho();
// The current trace file's path ("" before the first line of the run).
QString ArquivoLogAtual();

// The session's millisecond tick (monotonic, never wraps): iTempoOcioso and the idle tests use it.
qint64 TickAtual();

// ---------------------------------------------------------------- message boxes (through ui::interaction())
// The module's own notices and question box, registered by the prompt subsystem. MostraAviso and
// MostraPergunta use them when UGGERAL is "1" or "3" or no company record is open, MostraErro when UGGERAL
// is "1" or "3", and never under the messaging agent; otherwise (or while none is registered) the
// interaction service's standard boxes show the text.
struct CaixasMensagem {
    std::function<void(const QString& texto)> Informacao;
    std::function<void(const QString& texto)> Erro;
    std::function<QString(const QString& pergunta, const QStringList& botoes)> Pergunta;
};
void RegistrarCaixasMensagem(CaixasMensagem caixas);

// With bDesligarMensagens nothing is shown; the abort that a call asks for still happens.
void MostraAviso(const QString& texto, bool abortar = false);
[[noreturn]] void MostraErro(const QString& texto);
// The caption chosen; the first caption while messages are off; "" when closed without a choice.
// The standard box shows the first 11 captions.
QString MostraPergunta(const QString& pergunta, const QStringList& botoes);
void MostraAvisoExtenso(const QString& rotulo, const QString& texto, bool abortar = false,
                        const QString& titulo = {});
// True when nothing is stored or the typed password matches the stored hash; cancelled: silent abort;
// wrong: "Senha inválida." (abort).
bool VerificaValidadeSenha(const QString& senhaGravada, const QString& titulo);
bool VerificaValidadeSenhaComTexto(const QString& senhaGravada, const QString& titulo, const QString& texto);

// The privileged user name (a setting, default "RIZAREV") and the test on the logged-in user.
QString NomeUsuarioMestre();
bool UsuarioMestre();

// ---------------------------------------------------------------- rounding and field helpers
// The one rounding of the system: half away from zero at the given decimals, from the value's
// 15 significant digits (1.005 -> 1.01), as the "0.00" text forms do.
double ArredondaCasas(double valor, int casas);
double Trunc2Casas(double v);     // "0.00" text form: half away from zero to the cent
double Trunc3Casas(double v);
double Trunc4Casas(double v);
double Corta2Casas(double v);     // "0.000" then the last digit dropped
double Arredonda2Monetario(double v);
double Arredonda4Monetario(double v);
QString TiraPontos(const QString& s);
// By mode: 1 two decimals, 2 one, 3 units; 4 to 8 tens up to hundreds of thousands (each only when the value is
// above that step, else the next lower mode); 9 up to the next multiple of 5 (a multiple of 5 stays).
double Arredondamento(int modo, double valor);
// Fixed-width texts: cut to the first `tamanho` characters, or padded to it.
QString RetornaCampoTamanho(const QString& texto, int tamanho);                           // blanks on the right
QString RetornaCampoTamanhoDireita(const QString& texto, int tamanho);                    // blanks on the left
QString RetornaCampoTamanhoCaracter(const QString& texto, int tamanho, QChar caracter);   // the character on the left
QString RetornaCampoTamanhoCaracterEsquerda(const QString& texto, int tamanho, QChar caracter);   // on the right
// Electronic series: exactly two characters, the first "E" (NF-e), "S" (NFS-e) or "C" (NFC-e).
bool SerieNFe(const QString& serie);
bool SerieNFSe(const QString& serie);
bool SerieNFCe(const QString& serie);
QString TiraPontoBarra(const QString& s);
QString DigitoVerificadoEAN13(const QString& doze);
int RetornaColuna(const QString& campo, const QStringList& colunasDaGrade);   // -1 when none
// Typed texts: "dd/mm/yy" (two-digit years below 50 are 20xx) or "dd/mm/yyyy"; invalid date when not one.
QDate TextoParaData(const QString& texto);
// "1.234,56" or "1234.56"; nullopt when not a number.
std::optional<double> TextoParaNumero(const QString& texto);

// ---------------------------------------------------------------- station
// True in a run nobody answers (MOR3_DESASSISTIDO, set by the host on a platform without a display, or
// MOR3_FECHAR_APOS_EXIBIR): messages go to standard error and nothing waits for a user.
bool ExecucaoDesassistida();
QString Get_Nome_Computador();                             // lower case
QString NomeUsuarioSistema();                              // operating-system user

// ---------------------------------------------------------------- program files
// A file of the program folder found without regard to case ("uFol.txt" and "Ufol.txt" are one file);
// the path in the program folder spelled as given when none exists. Where the station keeps its files in the
// user's folders (EscolhePastasEstacao), the station file and the station's settings files are found in the
// configuration folder, the traces ("SqlQuery", "MorSQL") in the state folder, everything else in the data
// folder (sCaminhoSistema); a file none of them holds is read from the installed tree when it is there.
QString ArquivoPrograma(const QString& nome);

// ---------------------------------------------------------------- station folders
// Chooses sCaminhoSistema when nobody set it: the folder MOR3_PASTA_SISTEMA names; else the shared folder of
// the setting "Estacao/PastaCompartilhada"; else the program folder when it holds the station file "ArqCam.ini"
// (an installation that keeps working as it is) or when it is neither the package's tree nor read-only; else
// (an installed tree) the user's XDG folders: $XDG_CONFIG_HOME/mor3ug70 for the station file and settings,
// $XDG_DATA_HOME/mor3ug70 for layouts, downloads, copies and the demo database, $XDG_STATE_HOME/mor3ug70 for
// traces, each made with mode 0700 when missing.
void EscolhePastasEstacao();
// True once EscolhePastasEstacao chose the user's folders and sCaminhoSistema still names them.
bool PastasDoUsuario();
QString PastaConfiguracaoEstacao();   // the station file's folder, with a trailing "/"
QString PastaTraces();                // the folder of "SqlQuery" and "MorSQL", with a trailing "/"
// True when the program runs from a tree the package manager installed (its mark beside the module): the
// package manager, not the program, brings its updates.
bool InstalacaoPorPacote();
extern const char* const kMarcaPacote;   // the mark's file name
// Lines of a text file, read as UTF-8 when it is valid UTF-8, else as Latin-1 (utf8 tells which).
QStringList LerLinhasArquivo(const QString& caminho, bool* utf8 = nullptr);
// Lines ended by CR LF in Latin-1 (or UTF-8); replaces the file only once everything is written.
bool GravarLinhasArquivo(const QString& caminho, const QStringList& linhas, bool utf8 = false);
// Windows-1252, the encoding the stations and the outside programs read and write: characters outside it
// become "?".
QByteArray Para1252(const QString& texto);
// Bytes of a file saved as UTF-8 by a Linux editor are read as such; anything else as Windows-1252.
QString De1252(const QByteArray& bytes);
