// The dated steps of the manual upgrade window's older lines, reachable by name (the window, the base, other
// steps).
#include "Atualizacao.h"
#include "PassosManuais.h"

namespace schema {
namespace {

// Gives each older routine a name to be found by, through constants whose constructors run at
// start-up. There are only DefineDatado entries here, so no line puts a step in the run's fixed
// list; a routine runs when a caller asks for it by its text. That text must match the one used on
// the asking side, such as the rotina of a LinhaAtualizacao.
const DefineDatado datado06112002{"Atualizacao06112002", Atualizacao06112002};
const DefineDatado datado16122002{"Atualizacao16122002", Atualizacao16122002};
const DefineDatado datado26122002{"Atualizacao26122002", Atualizacao26122002};
const DefineDatado datado27122002{"Atualizacao27122002", Atualizacao27122002};
const DefineDatado datado05012003{"Atualizacao05012003", Atualizacao05012003};
const DefineDatado datado07012003{"Atualizacao07012003", Atualizacao07012003};
const DefineDatado datado14012003{"Atualizacao14012003", Atualizacao14012003};
const DefineDatado datado26012003{"Atualizacao26012003", Atualizacao26012003};
const DefineDatado datado19022003{"Atualizacao19022003", Atualizacao19022003};
const DefineDatado datado20032003{"Atualizacao20032003", Atualizacao20032003};
const DefineDatado datado16042003{"Atualizacao16042003", Atualizacao16042003};
const DefineDatado datado25042003{"Atualizacao25042003", Atualizacao25042003};
const DefineDatado datado21052003{"Atualizacao21052003", Atualizacao21052003};
const DefineDatado datado22052003{"Atualizacao22052003", Atualizacao22052003};
const DefineDatado datado23052003{"Atualizacao23052003", Atualizacao23052003};
const DefineDatado datado07082003{"Atualizacao07082003", Atualizacao07082003};
const DefineDatado datado02092003{"Atualizacao02092003", Atualizacao02092003};
// The dates start again at 06022003 after 02092003, so look for a routine by its text and not by
// its place before adding a line.
const DefineDatado datado06022003{"Atualizacao06022003", Atualizacao06022003};
const DefineDatado datado25022003{"Atualizacao25022003", Atualizacao25022003};
const DefineDatado datado07022003{"Atualizacao07022003", Atualizacao07022003};
const DefineDatado datado30052003{"Atualizacao30052003", Atualizacao30052003};
const DefineDatado datado06062003{"Atualizacao06062003", Atualizacao06062003};
const DefineDatado datado09062003{"Atualizacao09062003", Atualizacao09062003};
const DefineDatado datado13062003{"Atualizacao13062003", Atualizacao13062003};
const DefineDatado datado14062003{"Atualizacao14062003", Atualizacao14062003};
const DefineDatado datado07072003{"Atualizacao07072003", Atualizacao07072003};
const DefineDatado datado08072003{"Atualizacao08072003", Atualizacao08072003};
const DefineDatado datado15072003{"Atualizacao15072003", Atualizacao15072003};
const DefineDatado datado23072003{"Atualizacao23072003", Atualizacao23072003};
const DefineDatado datado01072003{"Atualizacao01072003", Atualizacao01072003};
const DefineDatado datado02082003{"Atualizacao02082003", Atualizacao02082003};
const DefineDatado datado12082003{"Atualizacao12082003", Atualizacao12082003};
// This text is used a second time as a key in GruposSemente (Sementes.cpp), which answers the
// routine's seed groups, so a new name has to reach both places. The same holds for 01032004,
// 07062004, 09122004 and 25012005 below.
const DefineDatado datado26112003{"Atualizacao26112003", Atualizacao26112003};
const DefineDatado datado01032004{"Atualizacao01032004", Atualizacao01032004};
// Not a key of GruposSemente: the routine has no list of rows but copies layout 5 to layout 12, so
// it finds something to copy only once layout 5 has been filled.
const DefineDatado datado18012005{"Atualizacao18012005", Atualizacao18012005};
const DefineDatado datado07062004{"Atualizacao07062004", Atualizacao07062004};
const DefineDatado datado09122004{"Atualizacao09122004", Atualizacao09122004};
const DefineDatado datado25012005{"Atualizacao25012005", Atualizacao25012005};
const DefineDatado datado10122004{"Atualizacao10122004", Atualizacao10122004};
const DefineDatado datado03022010{"Atualizacao03022010", Atualizacao03022010};

} // namespace
} // namespace schema
