// The steps of this module, one line each: DefinePasso fills a step of the run's fixed list, DefineDatado makes
// a routine reachable by name (the manual window, the base, other steps).
#include "Atualizacao.h"
#include "Consistencia.h"
#include "Passos2003.h"
#include "Passos2004.h"

namespace schema {
namespace {

// Registers the module's upgrade steps through the constructors of namespace-scope constants,
// which run at program start-up without any function here being called. The two sets overlap:
// every dated function handed to a DefinePasso below is also handed to a DefineDatado, so the
// fixed run and a lookup by name reach the same code. The text is the key for that lookup and the
// compiler checks only the function beside it, so the two have to be changed together.
const DefinePasso passo24042003{"Atualizacao24042003", Atualizacao24042003};
const DefinePasso passo03092003{"Atualizacao03092003", Atualizacao03092003};
const DefinePasso passo08102003{"Atualizacao08102003", Atualizacao08102003};
const DefinePasso passo17112003{"Atualizacao17112003", Atualizacao17112003};
const DefinePasso passo22102003{"Atualizacao22102003", Atualizacao22102003};
const DefinePasso passo31102003{"Atualizacao31102003", Atualizacao31102003};
const DefinePasso passo13112003{"Atualizacao13112003", Atualizacao13112003};
const DefinePasso passo21112003{"Atualizacao21112003", Atualizacao21112003};
const DefinePasso passo09102003{"Atualizacao09102003", Atualizacao09102003};
// The one step with a second function beside its body, passed as the third argument. It has no
// DefineDatado in this list, so unlike the dated steps above it gets no name here for a by-name
// call.
const DefinePasso passoDEFAULT{"AtualizacaoDEFAULT", CorpoAtualizacaoDEFAULT, AntesAtualizacaoDEFAULT};

// These lines are not sorted by date (09102003 stands after 25112003), and their order is not an
// order of execution: a routine runs when it is asked for by name.
const DefineDatado datado24042003{"Atualizacao24042003", Atualizacao24042003};
const DefineDatado datado03092003{"Atualizacao03092003", Atualizacao03092003};
const DefineDatado datado04092003{"Atualizacao04092003", Atualizacao04092003};
const DefineDatado datado08092003{"Atualizacao08092003", Atualizacao08092003};
const DefineDatado datado09092003{"Atualizacao09092003", Atualizacao09092003};
const DefineDatado datado02102003{"Atualizacao02102003", Atualizacao02102003};
const DefineDatado datado08102003{"Atualizacao08102003", Atualizacao08102003};
const DefineDatado datado10102003{"Atualizacao10102003", Atualizacao10102003};
const DefineDatado datado21102003{"Atualizacao21102003", Atualizacao21102003};
const DefineDatado datado22102003{"Atualizacao22102003", Atualizacao22102003};
const DefineDatado datado30102003{"Atualizacao30102003", Atualizacao30102003};
const DefineDatado datado31102003{"Atualizacao31102003", Atualizacao31102003};
const DefineDatado datado13112003{"Atualizacao13112003", Atualizacao13112003};
const DefineDatado datado17112003{"Atualizacao17112003", Atualizacao17112003};
const DefineDatado datado19112003{"Atualizacao19112003", Atualizacao19112003};
const DefineDatado datado21112003{"Atualizacao21112003", Atualizacao21112003};
const DefineDatado datado25112003{"Atualizacao25112003", Atualizacao25112003};
const DefineDatado datado09102003{"Atualizacao09102003", Atualizacao09102003};
const DefineDatado datado04122003{"Atualizacao04122003", Atualizacao04122003};
const DefineDatado datado16122003{"Atualizacao16122003", Atualizacao16122003};
const DefineDatado datado30122003{"Atualizacao30122003", Atualizacao30122003};
const DefineDatado datado02012004{"Atualizacao02012004", Atualizacao02012004};
const DefineDatado datado22012004{"Atualizacao22012004", Atualizacao22012004};
const DefineDatado datado03032004{"Atualizacao03032004", Atualizacao03032004};
const DefineDatado datado15032004{"Atualizacao15032004", Atualizacao15032004};
const DefineDatado datado26032004{"Atualizacao26032004", Atualizacao26032004};
const DefineDatado datado31032004{"Atualizacao31032004", Atualizacao31032004};
const DefineDatado datadoProducao12092005{"CriarUpdateProducao12092005", CriarUpdateProducao12092005};
// The function takes only the Esquema, while a registered routine is called with the Esquema and a
// bool. The lambda bridges the two and drops the bool, so this routine and the two below act the
// same whatever flag the caller passes.
const DefineDatado datadoAUGC50NS{"VerificarTriggerAUGC50NS", [](Esquema& e, bool) { VerificarTriggerAUGC50NS(e); }};
const DefineDatado datadoModificacao{"VerificarTriggerModificacao", [](Esquema& e, bool) { VerificarTriggerModificacao(e); }};
const DefineDatado datadoUgOriginado{"CriarCamposUgOriginado", [](Esquema& e, bool) { CriarCamposUgOriginado(e); }};

} // namespace
} // namespace schema
