// The printed messages (codes 996 to 999 are the quotation's free texts); the order prints read it.
#include "Base.h"

namespace schema::base {
namespace {

const TableDef ALFC2601{"ALFC2601", Grants::Public, {
    {"CODIGO", "VARCHAR(3) NOT NULL"},
    {"DESCRICAO", "VARCHAR(60)"},
    {"MENSAGEM_1", "VARCHAR(100)"},
    {"MENSAGEM_2", "VARCHAR(100)"},
    {"MENSAGEM_3", "VARCHAR(100)"},
}, Form::Classic, PrimaryKey{"CODIGO"}, Creator{"Base"}};

const Registro registroMensagens{{&ALFC2601}};

} // namespace
} // namespace schema::base
