#pragma once
// Exception translation, the error report (trace block and ARQLOGEXCEPT row) and the way out of the program.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace db { class Query; class Transaction; }

// A value the user typed that is no value of its kind ("31/02/24" for a date, "ABC" for a number), found before
// any query runs: the user's to correct, so its Portuguese text is shown as it is and no error row is written.
class EValorDigitado : public std::runtime_error {
public:
    explicit EValorDigitado(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};
// The checks a search or filter runs on its typed values before its query: a blank text (for a date, one without
// digits) is no value (an invalid date, nullopt); any other text that is no date or number raises EValorDigitado naming it.
QDate DataDigitadaValida(const QString& texto);                     // "dd/mm/yy" or "dd/mm/yyyy"
std::optional<double> NumeroDigitadoValido(const QString& texto);   // "1.234,56" or "1234.56"

// True for the silent abort (db::EAbort, or a message holding "operation aborted").
bool OperacaoAbortada(const std::exception& e);
// True when another transaction holds the row (lock conflict, deadlock, update conflict): the one failure a
// retry can mend once the other station commits or rolls back.
bool ConflitoDeTrava(const std::exception& e);
// The readable Portuguese text of an exception (no side effect).
QString TraduzirExcecao(const std::exception& e);
// TraduzirExcecao plus the server-code side effects of EfeitosExcecaoServidor; traced with "Resultado:".
QString TratarExcecao(const std::exception& e);
// The one place of the side effects: the "Operação Inválida." notice for forbidden structure changes and,
// for a lost connection or an internal failure of the database, the "ATENÇÃO!" notice and EncerrarPrograma.
void EfeitosExcecaoServidor(const std::exception& e);
// Trace block and one ARQLOGEXCEPT row (TdmGlobal::GravaLogExcecao); nothing for the silent abort, the trace
// alone for a typed value (EValorDigitado).
// Never raises and shows nothing of its own; the side effects of the error run after the row is written.
void TratarExcecaoBanco(const QString& rotina, const std::exception* e, const QString& textoExtra = {}) noexcept;
inline void TratarExcecaoBanco(const QString& rotina, const std::exception& e, const QString& textoExtra = {}) noexcept
{
    TratarExcecaoBanco(rotina, &e, textoExtra);
}

// One row of the error table ARQLOGEXCEPT. The texts are cut to their columns' sizes; an invalid date and an
// empty picture are written as null. A column an older table lacks yet is left out when its flag says so.
struct LinhaExcecao {
    QString rotina;                      // EXCPROCEDIMENTO
    QByteArray excecao;                  // EXCEXCECAO, already encoded by the caller
    QString filial;                      // EXCFILIAL
    QString userMaquina, maquina;        // EXCUSERMAQUINA, EXCMAQUINA
    QDateTime versaoSistema;             // EXCVERSAOSISTEMA
    QByteArray print;                    // EXCPRINT
    bool temColunasMaquina = true;
    bool temColunaVersao = true;
    bool temColunaPrint = true;
};
// Inserts the row through `q` in `t` (started when needed) and commits it; on failure rolls `t` back and raises.
void GravaLinhaExcecao(db::Query& q, db::Transaction& t, const LinhaExcecao& linha);

// A background thread's way of keeping the error rows of TratarExcecaoBanco: on its own attachment, never the
// session's. Without one a background thread's failures go to the trace only. Set per thread.
using GravadorExcecaoThread = std::function<void(const LinhaExcecao& linha)>;
void DefinirGravadorExcecaoDaThread(GravadorExcecaoThread gravador);

// Exit codes of the program: 0 only for an orderly end, one code per way a start can fail.
enum CodigoSaida : int {
    SaidaNormal = 0,
    SaidaArquivoEstacao = 2,   // "ArqCam.ini" missing, unreadable or naming an invalid path
    SaidaConexao = 3,          // the database could not be reached or opened, or the connection was lost
    SaidaLogin = 4,            // login refused or cancelled
    SaidaFilial = 5,           // no branch the user may work in
    SaidaEtapaInicio = 6,      // a start-up step failed
};
// Ends the process at once with the code after a trace line (the one way out).
// Tests install another function; then EncerrarPrograma returns after calling it.
void EncerrarPrograma(int codigo = SaidaNormal);
// True once EncerrarPrograma ran in this session (a test's function was called); SetFuncaoEncerramento resets it.
bool ProgramaEncerrado();
using FuncaoEncerramento = std::function<void(int codigo)>;
void SetFuncaoEncerramento(FuncaoEncerramento funcao);   // empty = end the process
