#pragma once
// The upgrade run at connection (Atualizacao01122003) and the registry of its steps.
//
// The order of the steps and their sentinels are fixed here, as the run gives them; each later piece of work
// fills the body of its step by name, from its own file:
//
//   static const schema::DefinePasso passo2013{"Atualizacao2013", [](schema::Esquema& e, bool force) {
//       e.CriarCampoTabela("AVEC8501", "VEENVIOUEMAILSIT VARCHAR(1)", "...");   // ... the sentinel last
//   }};
//
// The runner opens each step's gate itself: the body runs when the run is forced or the sentinel is missing
// (or when the step's own gate, given with DefinePasso, says so). A step whose body is not written yet is
// passed over. Dated steps that other steps or the manual window call are registered the same way with
// DefineDatado and run with ExecutarDatado; the manual window's list pairs its lines with them.
#include "schema/Esquema.h"
#include <QString>
#include <functional>
#include <vector>
#include <utility>

class TdmGlobal;

namespace schema {

using CorpoPasso = std::function<void(Esquema& e, bool force)>;
using PortaoPasso = std::function<bool(Esquema& e)>;      // true: the body must run

enum class Etapa {
    SoForcado,   // older dated steps run first, only in a forced run
    Cadeia,      // the chain, run when forced or when the chain's gate is open
    Sempre       // run on every run (the 2018 step)
};

struct Passo {
    QString nome;
    Etapa etapa;
    QString tabelaSentinela, campoSentinela;   // empty table: no gate of its own
    CorpoPasso antes;                          // runs before the gate, whatever it says
    CorpoPasso corpo;
    PortaoPasso portao;                        // replaces the sentinel test when given
    PortaoPasso pendente;                      // a guarded block with work left (after its sentinel)
    std::function<QString()> sentinela;        // the column its own gate asks, when named otherwise
};

class RegistroPassos {
public:
    static RegistroPassos& Instancia();

    // Fill a step of the fixed list; raise std::logic_error for a name the run does not know.
    void Definir(const QString& nome, CorpoPasso corpo, CorpoPasso antes = {}, PortaoPasso portao = {},
                 PortaoPasso pendente = {});
    void DefinirSentinela(const QString& nome, std::function<QString()> campo);
    const std::vector<Passo>& Passos() const { return passos_; }
    const Passo* Encontrar(const QString& nome) const;

    void DefinirDatado(const QString& nome, CorpoPasso corpo);
    bool TemDatado(const QString& nome) const;
    // Runs a registered dated step; false (and a trace) when none is registered under that name.
    bool ExecutarDatado(Esquema& e, const QString& nome, bool force = false) const;

    // Tests only: empties every body (the fixed list stays); Salvar/Restaurar keep and bring back what the
    // steps' own files registered, so a test that empties the registry leaves it whole for the next one.
    void LimparCorpos();
    struct Copia {
        std::vector<Passo> passos;
        std::vector<std::pair<QString, CorpoPasso>> datados;
    };
    Copia Salvar() const { return {passos_, datados_}; }
    void Restaurar(Copia c)
    {
        passos_ = std::move(c.passos);
        datados_ = std::move(c.datados);
    }

private:
    Passo& Conhecido(const QString& nome);
    RegistroPassos();
    std::vector<Passo> passos_;
    std::vector<std::pair<QString, CorpoPasso>> datados_;
};

struct DefinePasso {
    DefinePasso(const char* nome, CorpoPasso corpo, CorpoPasso antes = {}, PortaoPasso portao = {},
                PortaoPasso pendente = {});
};
struct DefineSentinela {
    DefineSentinela(const char* nome, std::function<QString()> campo);
};
struct DefineDatado {
    DefineDatado(const char* nome, CorpoPasso corpo);
};

// The chain gate: the sentinel of the 2017 step.
inline constexpr const char* TABELA_PORTAO_CADEIA = "ACXM80MV";
inline constexpr const char* CAMPO_PORTAO_CADEIA = "MVTELEENTREGA";

// A step of the chain has a guarded block with work left (a fill cut short, a key the server refused). The
// chain's last step holds the chain's gate while it does, so the next connection takes the block up again
// and an up-to-date database still asks only the two gates.
bool CadeiaComTrabalhoPendente(Esquema& e);

// The upgrade run. Closing actions (cursor, commit-retaining, quEmpresa opened) run also when a step raises;
// the exception then passes on to the caller.
void Atualizacao01122003(Esquema& e, bool force);

// The forced-only steps once, in their order, each in its own catch (a new database runs them after its base).
void ExecutarSoForcados(Esquema& e);

// What the data module's after-connect event runs: the dialect and generation into the context, quEmpresa
// closed by the caller, the run unforced. Errors are traced under "Database1AfterConnect" and shown as
// "Falha ao carregar Janela Principal."; they do not escape.
void AtualizarNaConexao(Esquema& e);

// The engine's context from the data module (connection, transactions, trace, error report, notices,
// quEmpresa, cursor, restart). Its after-connect hook runs Atualizacao01122003 unforced with it.
Contexto ContextoDmGlobal(TdmGlobal& dm);

} // namespace schema
