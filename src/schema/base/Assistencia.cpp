// Columns of the service orders, production orders and vehicles that the orders made from a sale and the
// reminders read, and that no creator or step of a new database adds. The vehicle and container tables are the
// forced step's own: a new database runs it before the base's short layouts would stand in their place.
#include "Base.h"

namespace schema::base {
namespace {

#define BASE(nome, chave, ...) \
    const TableDef nome{#nome, Grants::None, {__VA_ARGS__}, Form::Full, PrimaryKey{chave}, Creator{"Base"}}

BASE(AUGC20EVIV, "EVCODIGO, IVCODIGO",
    {"EVCODIGO", "SMALLINT NOT NULL"}, {"IVCODIGO", "SMALLINT NOT NULL"}, {"EVIVULTIMAKM", "DOVALOR"},
    {"EVIVULTIMADATA", "{TIMESTAMP} DEFAULT {NOW}"});
BASE(ACOC81PMIT, "PMITCODIGO, PMITTIPO",
    {"PMITCODIGO", "VARCHAR(30) NOT NULL"}, {"PMITTIPO", "VARCHAR(1) DEFAULT 'P' NOT NULL"},
    {"PMITTAMANHO", "VARCHAR(10)"}, {"PMITDATA", "{TIMESTAMP} DEFAULT {NOW}"});

#undef BASE

const Registro registroAssistencia{{&AUGC20EVIV, &ACOC81PMIT}, {}, {
    {"AATC03AE", "AEMARCA VARCHAR(15)"},        {"AATC03AE", "AEMODELO VARCHAR(100)"},
    {"AATC03AE", "AEOBSERVACAO VARCHAR(60)"},   {"AATC01AOIT", "AOITANOFABRICACAO VARCHAR(4)"},
    {"AATC01AO", "CLCODIGO VARCHAR(5)"},        {"AATC01AO", "AODATAENTRADA {TIMESTAMP}"},
    {"AATC01AO", "AODATASAIDA {TIMESTAMP}"},    {"AATC01AO", "AOBAIXA VARCHAR(1)"},
    {"AATC01AO", "AOVALORTOTAL DOVALOR"},       {"AATC01AO", "AODESPDIVERSAS DOVALOR"},
    {"AATC01AO", "AOOBSERVACAO BLOB SUB_TYPE 1"},
    {"AATC01AOIT", "AOITEQUIPCODIGO INTEGER"},  {"AATC01AOIT", "AOITEQUIPDESCRICAO VARCHAR(100)"},
    {"AATC01AOIT", "AOITMARCA VARCHAR(50)"},    {"AATC01AOIT", "AOITPLACA VARCHAR(10)"},
    {"AATC01AOIT", "AOITQUANTIDADE DOVALOR"},
    // the equipment line of an invoice's service block: its serial capacity (BTUs) and voltage
    {"AATC01AOIT", "AOITSERIE VARCHAR(30)"},    {"AATC01AOIT", "TENSAO VARCHAR(10)"},
    {"AATC01AP", "APVALUNITARIO DOVALOR"},      {"AATC01AP", "APVALTOTAL DOVALOR"},
    {"AATC01AP", "APOBSERVACAO VARCHAR(200)"},  {"AATC01AP", "APAUTORIZADO VARCHAR(1)"},
    {"AATC01AA", "AAAUTORIZADO VARCHAR(1)"},
    {"AATC01AA", "AADATA {TIMESTAMP}"},        // the service date a vehicle's last check item reads
    {"AGPC10OP", "OPDATAENTREGA {TIMESTAMP}"},  {"AGPC10OP", "OPHORAENTREGA {TIMESTAMP}"},
    {"AGPC10OP", "OPHORAPRODUCAO {TIMESTAMP}"}, {"AGPC10OP", "OPOBSERVACAO BLOB SUB_TYPE 1"},
    {"AGPC10OPIT", "OPITOBSERVACAO VARCHAR(200)"},
    {"AUGC20EV", "EVMODELO VARCHAR(50)"},       {"AUGC20EV", "EVPLACA VARCHAR(10)"},
    {"AUGC20IV", "IVFREQTIPO VARCHAR(1)"},      {"AUGC20IV", "IVFREQ DOVALOR"},
    {"ACOC81PM", "EVCODIGO INTEGER"},
}, {
    {"ACOC81PM", "Atualizacao16082006"}, {"ACOC81PMIT", "Atualizacao16082006"},
    {"AUGC20EV", "Atualizacao16082006"}, {"AUGC20IV", "Atualizacao16082006"},
    {"AUGC20EVIT", "Atualizacao16082006"}, {"AUGC20EVIV", "Atualizacao16082006"},
}, {}, {"GEN_AOITCODIGO"}};

} // namespace
} // namespace schema::base
