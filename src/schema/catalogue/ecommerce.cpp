/*
 * Defines the tables of the web shop: packaging, payment forms, and the postal group of postcode
 * ranges, prices per weight band, login and extra values by weight. Three functions create them
 * through Esquema; the first two let a failure pass to the caller, while the postal one turns most
 * failures into a message. Within the postal group, ICCODIGO ties the price and weight rows to
 * their postcode range.
 */
#include "ecommerce.h"
#include "schema/Esquema.h"
#include "platform/db/Errors.h"
#include <exception>

namespace schema {

// Only CODIGO is mandatory, so sizes, weights and price may be null and a reader must cope with
// that. The units are not recorded in the table. The Creator text repeats the name of the function
// below that creates the table, so renaming one means changing the other.
const TableDef EMBALAGENS{"EMBALAGENS", Grants::Public, {
    {"CODIGO",      "INTEGER NOT NULL"},
    {"DESCRICAO",   "VARCHAR(40)"},
    {"ALTURA",      "DOUBLE PRECISION"},
    {"LARGURA",     "DOUBLE PRECISION"},
    {"COMPRIMENTO", "DOUBLE PRECISION"},
    {"PESO_CUBICO", "DOUBLE PRECISION"},
    {"PESO_CAIXA",  "DOUBLE PRECISION"},
    {"PRECO",       "DOUBLE PRECISION"},
}, Form::Classic, PrimaryKey{"CODIGO", ""}, Creator{"CriarTabelaEmbalagemEcommerce"}};

// The key is BCTVCODIGO alone, so the table accepts the same BCCODIGO, BCCODIGOAGENCIA and
// TVCODIGO in more than one row.
const TableDef AUGC0901TV{"AUGC0901TV", Grants::Public, {
    {"BCTVCODIGO",      "INTEGER NOT NULL"},
    {"BCCODIGO",        "VARCHAR(3)"},
    {"BCCODIGOAGENCIA", "VARCHAR(5)"},
    {"TVCODIGO",        "VARCHAR(2)"},
    {"BCTVVALOR",       "DOUBLE PRECISION"},
    {"BCTVJUROS",       "DOUBLE PRECISION"},
}, Form::Classic, PrimaryKey{"BCTVCODIGO", ""}, Creator{"CriarTabelaFormasPagEcommerce"}};

// Postcodes are text, which keeps leading zeros, and nine characters leave room for the hyphen, as
// in 01000-000. Range tests on text only work when both sides are written the same way, with or
// without it. Nothing declared here stops ranges from overlapping. AUGC80ECVS has one row per
// range and service, so range 4 with two services has two rows there.
const TableDef AUGC80ECIC{"AUGC80ECIC", Grants::Public, {
    {"ICCODIGO",      "INTEGER NOT NULL"},
    {"ICDESCRICAO",   "VARCHAR(40)"},
    {"ICCEPINICIAL",  "VARCHAR(9)"},
    {"ICCEPFINAL",    "VARCHAR(9)"},
    {"ICCEPCONSULTA", "VARCHAR(9)"},
}, Form::Classic, PrimaryKey{"ICCODIGO", ""}, Creator{"CriarTabelaCorreiosWebCommerce"}};

// Price and delivery time of each of the 31 weight bands.
const TableDef AUGC80ECVS{"AUGC80ECVS", Grants::Public, {
    {"ICCODIGO",          "INTEGER NOT NULL"},
    {"VSSERVICO",         "INTEGER NOT NULL"},
    {"VSVALOR00299",      "DOUBLE PRECISION"},
    {"VSPRAZO00299",      "DOUBLE PRECISION"},
    {"VSVALOR00999",      "DOUBLE PRECISION"},
    {"VSPRAZO00999",      "DOUBLE PRECISION"},
    {"VSVALOR01999",      "DOUBLE PRECISION"},
    {"VSPRAZO01999",      "DOUBLE PRECISION"},
    {"VSVALOR02999",      "DOUBLE PRECISION"},
    {"VSPRAZO02999",      "DOUBLE PRECISION"},
    {"VSVALOR03999",      "DOUBLE PRECISION"},
    {"VSPRAZO03999",      "DOUBLE PRECISION"},
    {"VSVALOR04999",      "DOUBLE PRECISION"},
    {"VSPRAZO04999",      "DOUBLE PRECISION"},
    {"VSVALOR05999",      "DOUBLE PRECISION"},
    {"VSPRAZO05999",      "DOUBLE PRECISION"},
    {"VSVALOR06999",      "DOUBLE PRECISION"},
    {"VSPRAZO06999",      "DOUBLE PRECISION"},
    {"VSVALOR07999",      "DOUBLE PRECISION"},
    {"VSPRAZO07999",      "DOUBLE PRECISION"},
    {"VSVALOR08999",      "DOUBLE PRECISION"},
    {"VSPRAZO08999",      "DOUBLE PRECISION"},
    {"VSVALOR09999",      "DOUBLE PRECISION"},
    {"VSPRAZO09999",      "DOUBLE PRECISION"},
    {"VSVALOR10999",      "DOUBLE PRECISION"},
    {"VSPRAZO10999",      "DOUBLE PRECISION"},
    {"VSVALOR11999",      "DOUBLE PRECISION"},
    {"VSPRAZO11999",      "DOUBLE PRECISION"},
    {"VSVALOR12999",      "DOUBLE PRECISION"},
    {"VSPRAZO12999",      "DOUBLE PRECISION"},
    {"VSVALOR13999",      "DOUBLE PRECISION"},
    {"VSPRAZO13999",      "DOUBLE PRECISION"},
    {"VSVALOR14999",      "DOUBLE PRECISION"},
    {"VSPRAZO14999",      "DOUBLE PRECISION"},
    {"VSVALOR15999",      "DOUBLE PRECISION"},
    {"VSPRAZO15999",      "DOUBLE PRECISION"},
    {"VSVALOR16999",      "DOUBLE PRECISION"},
    {"VSPRAZO16999",      "DOUBLE PRECISION"},
    {"VSVALOR17999",      "DOUBLE PRECISION"},
    {"VSPRAZO17999",      "DOUBLE PRECISION"},
    {"VSVALOR18999",      "DOUBLE PRECISION"},
    {"VSPRAZO18999",      "DOUBLE PRECISION"},
    {"VSVALOR19999",      "DOUBLE PRECISION"},
    {"VSPRAZO19999",      "DOUBLE PRECISION"},
    {"VSVALOR20999",      "DOUBLE PRECISION"},
    {"VSPRAZO20999",      "DOUBLE PRECISION"},
    {"VSVALOR21999",      "DOUBLE PRECISION"},
    {"VSPRAZO21999",      "DOUBLE PRECISION"},
    {"VSVALOR22999",      "DOUBLE PRECISION"},
    {"VSPRAZO22999",      "DOUBLE PRECISION"},
    {"VSVALOR23999",      "DOUBLE PRECISION"},
    {"VSPRAZO23999",      "DOUBLE PRECISION"},
    {"VSVALOR24999",      "DOUBLE PRECISION"},
    {"VSPRAZO24999",      "DOUBLE PRECISION"},
    {"VSVALOR25999",      "DOUBLE PRECISION"},
    {"VSPRAZO25999",      "DOUBLE PRECISION"},
    {"VSVALOR26999",      "DOUBLE PRECISION"},
    {"VSPRAZO26999",      "DOUBLE PRECISION"},
    {"VSVALOR27999",      "DOUBLE PRECISION"},
    {"VSPRAZO27999",      "DOUBLE PRECISION"},
    {"VSVALOR28999",      "DOUBLE PRECISION"},
    {"VSPRAZO28999",      "DOUBLE PRECISION"},
    {"VSVALOR29999",      "DOUBLE PRECISION"},
    {"VSPRAZO29999",      "DOUBLE PRECISION"},
    {"VSDTHRULTCONSULTA", "TIMESTAMP"},
}, Form::Classic, PrimaryKey{"ICCODIGO, VSSERVICO", ""}, Creator{"CriarTabelaCorreiosWebCommerce"}};

// EASENHACORREIOS holds the password encrypted with the installation key (it is sent to the postal
// service), so it is wider than the 50 characters of the typed password.
const TableDef AUGC80ECEA{"AUGC80ECEA", Grants::Public, {
    {"EACODIGO",        "INTEGER NOT NULL"},
    {"EALOGINCORREIOS", "VARCHAR(50)"},
    {"EASENHACORREIOS", "VARCHAR(180)"},
}, Form::Classic, PrimaryKey{"EACODIGO", ""}, Creator{"CriarTabelaCorreiosWebCommerce"}};

// ICCODIGO is mandatory but not part of the key, so one range can have several rows, each with its
// own type, weight and value. DOVALOR is not a built-in Firebird type, so that name must already
// be known to the database when the table is created.
const TableDef AUGC80ECCF{"AUGC80ECCF", Grants::Public, {
    {"ECCFCODIGO",   "INTEGER NOT NULL"},
    {"ICCODIGO",     "INTEGER NOT NULL"},
    {"ECCFTIPOPESO", "VARCHAR(1)"},
    {"ECCFPESO",     "DOVALOR"},
    {"ECCFVALOR",    "DOVALOR"},
}, Form::Classic, PrimaryKey{"ECCFCODIGO", ""}, Creator{"CriarTabelaCorreiosWebCommerce"}};

// There is no handler here, so an exception from Criar goes straight to the caller.
void CriarTabelaEmbalagemEcommerce(Esquema& e) { e.Criar(EMBALAGENS); }
void CriarTabelaFormasPagEcommerce(Esquema& e) { e.Criar(AUGC0901TV); }

// One guard around the four tables: an escaping failure stops the rest of this call.
void CriarTabelaCorreiosWebCommerce(Esquema& e)
{
    // The try surrounds the loop and not each table: if AUGC80ECVS throws, AUGC80ECIC has already
    // been handled, AUGC80ECEA and AUGC80ECCF are not attempted, and at most one message appears.
    try {
        // The list holds pointers, so the definitions are not copied. A new postal table has to be
        // added here as well as defined above.
        for (const TableDef* t : {&AUGC80ECIC, &AUGC80ECVS, &AUGC80ECEA, &AUGC80ECCF})
            e.Criar(*t);
    } catch (const db::EAbort&) {
        // An abort goes on to the caller without a message. This handler must stay ahead of the
        // general one, since the first matching handler wins.
        throw;
    } catch (const std::exception& x) {
        // After the message the function returns normally, so the caller gets no sign of the
        // failure.
        e.MostraAviso("Erro ao criar tabelas do Web Commerce.\n" + e.TratarExcecao(x));
    }
}

} // namespace schema
