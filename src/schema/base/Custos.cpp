// Columns and small tables that the average cost, the price update after an entry, the group formulas and the
// acquisition cost read and write and that no creator or yearly step of a new database makes yet.
#include "Base.h"

namespace schema::base {
namespace {

// the margin table: kind "M" rows are the markup margins, kind "D" (or none) the product search's simulator
const TableDef MARGENS{"MARGENS", Grants::Public, {
    {"MAGEM", "INTEGER"}, {"INDICE", "DOUBLE PRECISION"}, {"UNITARIO", "DOUBLE PRECISION"}, {"CDV", "VARCHAR(1)"},
    {"TOTAL", "DOUBLE PRECISION"},
}, Form::Full, Creator{"Base"}};

// the measures of a production-order item, three per row as the upgrade's creator of the table makes them (it
// finds this one made and leaves it)
const TableDef AGPC10OPME{"AGPC10OPME", Grants::Public, {
    {"OPCODIGO", "INTEGER NOT NULL"}, {"PRCODIGO", "VARCHAR(11) NOT NULL"}, {"OPITCODIGO", "INTEGER NOT NULL"},
    {"OPMECODIGO", "INTEGER NOT NULL"}, {"OPMEMEDIDA1", "DOVALOR"}, {"OPMEMEDIDA2", "DOVALOR"},
    {"OPMEMEDIDA3", "DOVALOR"},
}, Form::Full, PrimaryKey{"OPCODIGO, PRCODIGO, OPITCODIGO, OPMECODIGO"}, Creator{"Base"}};

const Registro registroCustos{{&MARGENS, &AGPC10OPME}, {}, {
    {"EA", "I_CE VARCHAR(1)"},
    {"EA", "UGESPECIFICOEMPRESA INTEGER"},
    {"AFVC0901", "OFPERMITECALCCUSTOMEDIO VARCHAR(1)"},
    {"ACEM1401", "OPERACAOP VARCHAR(2)"},
    {"ACEM14IT", "MEITCUSTOCONSIDERADO DOVALOR"},
    {"ACEC1101", "DATA_MODIFICACAO DATE"},
    {"AFVT0101", "ACRESCIMO DOVALOR"},
    // the cost-formation rows: "DEFAULT" (sale-side taxes), "MARKUPDEF" (freight) and "MARKUP" (fixed costs)
    {"ACEM14MC", "PRCODIGO VARCHAR(11)"},
    {"ACEM14MC", "MCUSUARIO VARCHAR(30)"},
    {"ACEM14MC", "MCPIS DOVALOR"},
    {"ACEM14MC", "MCCOFINS DOVALOR"},
    {"ACEM14MC", "MCCSLL DOVALOR"},
    {"ACEM14MC", "MCIR DOVALOR"},
    {"ACEM14MC", "MCIS DOVALOR"},
    {"ACEM14MC", "MCOUTROS DOVALOR"},
    {"ACEM14MC", "MCFRETE DOVALOR"},
    {"ACEM14MC", "MCMARGEMPER DOVALOR"},
    // read by the seller commission tool when it opens: the payable's document kind, the customer's seller
    {"ACPC6001", "TIPO_DCTO VARCHAR(1)"},
    {"AUGC0301", "CODIGO_REPRESENTACAO VARCHAR(5)"},
}};

} // namespace
} // namespace schema::base
