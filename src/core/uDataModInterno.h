#pragma once
// What the files of the data module share among themselves (not for other folders).
#include "core/uDataMod.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <functional>
#include <vector>
#include <QDateTime>

// The data module's private state shared by its files.
struct TdmGlobal::Impl {
    std::map<QString, std::unique_ptr<TdmParte>> partes;
    std::map<QString, CarregadorRegistro> carregadores;
    std::map<QString, db::DataSet*> dataSets;   // by upper-case name
    std::map<const db::DataSet*, QString> instrucoesProprias;   // the statement the data module gives each one
    std::map<const db::DataSet*, QString> abertasProprias;      // as it stood once opened on it (BeforeOpen adds)
    ChavesItensFn chavesItens;
    int intervaloOcioso = 0;   // ms of the idle timer, 0 = off
    int codigoFalhaInicio = 0; // exit code of a failure being raised before the connection (station file)
    struct UnidadeAberta {
        QString savepoint;
        size_t acoesAntes = 0;  // the actions queued before it opened (dropped back to when it fails)
        quint64 marcaEdicao = 0;   // the edits begun before it opened (those after it are cancelled when it fails)
        std::vector<std::function<void()>> restauradores;   // the session state it found, given back when it fails
    };
    std::map<int, std::function<std::function<void()>()>> estadosUnidade;   // RegistrarEstadoUnidade
    int proximoEstadoUnidade = 0;
    std::vector<UnidadeAberta> unidades;   // units open on IBTransaction1, outermost first
    std::vector<std::function<void()>> aposConfirmar;   // what follows the outermost unit's commit
};

namespace dm {

// True on the user-interface thread (or without an application); background workers are not.
bool NaThreadDaJanela();
// The window a background thread's trace names (DefinirJanelaDoTrace).
QString JanelaDoTraceDaThread();

// The running program's name, upper case, without extension ("SISTEMA", "MORAGENT"); os::SetExecutableName overrides.
QString NomePrograma();
bool ProgramaAgente();                         // the messaging agent "MORAGENT.EXE"
// Installation settings (the store of the station, in place of the registry).
QVariant Configuracao(const QString& chave, const QVariant& padrao = {});
void GravarConfiguracao(const QString& chave, const QVariant& valor);
// Date of the module's own file (the version stamp).
QDateTime DataArquivoModulo();
// The text of the active window's name for traces and error rows ("" when none).
QString NomeJanelaAtiva();
// The first level of the run's nesting when a routine started; see TraceScope.
int& NivelLog();

// Position of a keyword of the outer statement (not inside parentheses, quotes or comments), -1 when none.
int PosicaoPalavraExterna(const QString& sql, const QString& palavra, int inicio = 0);

// The data module's own statement of that text, prepared once for the session and run on `tr` (statements run
// for every row, such as the audit insert and the numbering reads). It is closed; the caller binds every
// parameter. It goes with the module's parts, before the connection.
db::Query& ComandoDoModulo(TdmGlobal& dm, const QString& sql, db::Transaction& tr);

} // namespace dm
