// The transport tables (step 03092003) and the small steps of September and October 2003.
#include "Passos2003.h"
#include "Apoio.h"
#include "Atualizacao.h"
#include <vector>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace schema {

using namespace passos;

namespace {

// DOVALOR is not a built-in type but a domain, as are DOTELEFONE, DOCEP and DOCPFCNPJ in the
// tables below. The domains must exist in the database before these tables are created. This table
// stands first in the list and is therefore created before the generators.
const TableDef ACVC06TF{"ACVC06TF", Grants::None, {
    {"TFCODIGO", "INTEGER NOT NULL"},
    {"CRCODIGO", "VARCHAR(6)"},
    {"HCCODIGO", "INTEGER"},
    {"FOLOCAL", "VARCHAR(5)"},
    {"TFDATA", "TIMESTAMP"},
    {"TFVALOR", "DOVALOR"},
    {"TFTIPOCOBRANCA", "SMALLINT"},
    {"TFCOMPLEMENTO", "VARCHAR(200)"},
}, Form::Classic, PrimaryKey{"TFCODIGO"}, Creator{"TfmAtualizacao.Atualizacao03092003"}};

// Only TACODIGO is required, so a row may be stored with everything else null.
// FOCODIGOPROPRIETARIO and FOCODIGOMOTORISTA carry no foreign key here, which leaves it to the
// program to keep their codes valid.
const TableDef ACVC01TA{"ACVC01TA", Grants::None, {
    {"TACODIGO", "INTEGER NOT NULL"},
    {"TAMODALIDADE", "VARCHAR(30)"},
    {"TAMARCA", "VARCHAR(40)"},
    {"TAMODELO", "VARCHAR(40)"},
    {"TAPLACA", "VARCHAR(8)"},
    {"TACHASSI", "VARCHAR(20)"},
    {"TAANO", "INTEGER"},
    {"TACOMBUSTIVEL", "VARCHAR(1)"},
    {"TADATACOMPRA", "TIMESTAMP"},
    {"TACARGA", "DOVALOR"},
    {"FOCODIGOPROPRIETARIO", "VARCHAR(5)"},
    {"FOCODIGOMOTORISTA", "VARCHAR(5)"},
    {"TACARTEIRAMOTORISTA", "VARCHAR(30)"},
    {"TACARTEIRADATALICENCA", "TIMESTAMP"},
    {"TACARTEIRADATAVENCIMENTO", "TIMESTAMP"},
    {"TACPF", "DOCPFCNPJ"},
    {"TARG", "VARCHAR(15)"},
    {"TACOMISSAO", "DOVALOR"},
    {"TACONTATO", "VARCHAR(50)"},
    {"TASEGPERIODOINICIO", "TIMESTAMP"},
    {"TASEGPERIODOFIM", "TIMESTAMP"},
    {"TASEGFRANQUIA", "DOVALOR"},
    {"TASEGBONUS", "DOVALOR"},
    {"TASEGRAZAO", "VARCHAR(50)"},
    {"TASEGCORRETORA", "VARCHAR(50)"},
    {"TASEGFONE", "DOTELEFONE"},
    {"TASEGVALORAVISTA", "DOVALOR"},
    {"TASEGPARCELANUMERO", "INTEGER"},
    {"TASEGPARCELAVALOR", "DOVALOR"},
    {"TASEGAPOLICE", "VARCHAR(30)"},
    {"TAOBSERVACAO", "VARCHAR(50)"},
    {"TALOCAL", "VARCHAR(5)"},
}, Form::Classic, PrimaryKey{"TACODIGO"}, Creator{"TfmAtualizacao.Atualizacao03092003"}};

// TVCODIGO starts with two characters and is one of the columns in CamposTabelaVencimento, which
// widens it later. A change to its name here has to be made in that list as well, or the column is
// taken as missing and stays at 2.
const TableDef ACVC02TT{"ACVC02TT", Grants::None, {
    {"TTCODIGO", "INTEGER NOT NULL"},
    {"TTDATAINCLUSAO", "TIMESTAMP"},
    {"TTDATAALTERACAO", "TIMESTAMP"},
    {"TTDATARECEBIMENTO", "TIMESTAMP"},
    {"CLCODIGOREMETENTE", "VARCHAR(5)"},
    {"CLCODIGODESTINATARIO", "VARCHAR(5)"},
    {"CLCODIGO", "VARCHAR(5)"},
    {"FOCODIGOREPRESENTANTE", "VARCHAR(5)"},
    {"TTVALORUNITARIO", "DOVALOR"},
    {"TTVALORFRETE", "DOVALOR"},
    {"TTVALORTARIFA", "DOVALOR"},
    {"TTVALORPEDAGIO", "DOVALOR"},
    {"TTVALORPGTOTERCEIRO", "DOVALOR"},
    {"TTCIDADEORIGEM", "VARCHAR(50)"},
    {"TTCIDADEDESTINO", "VARCHAR(50)"},
    {"TTCODAGENCIAORIGEM", "INTEGER"},
    {"TTCODAGENCIADESTINO", "INTEGER"},
    {"TTCODBANCOORIGEM", "INTEGER"},
    {"TTCODBANCODESTINO", "INTEGER"},
    {"TTQUANTIDADE", "DOVALOR"},
    {"TTTOLERANCIAPESO", "DOVALOR"},
    {"TTESPECIE", "VARCHAR(30)"},
    {"TTMODALIDADE", "VARCHAR(1)"},
    {"TTSAFRA", "INTEGER"},
    {"TTCOBRANCA", "VARCHAR(1)"},
    {"TTSECCAT", "DOVALOR"},
    {"TTTIPOTRANSPORTE", "VARCHAR(30)"},
    {"TTPRAZORETIRADA", "INTEGER"},
    {"TTOUTROS", "DOVALOR"},
    {"TTOPERADOR", "VARCHAR(50)"},
    {"TTDATARECIBO", "TIMESTAMP"},
    {"TVCODIGO", "VARCHAR(2)"},
    {"TTLOCAL", "VARCHAR(5)"},
    {"TTFRETEPARTICIPACAOPERCENTUAL", "DOVALOR"},
    {"TTFRETEPARTICIPACAOVALOR", "DOVALOR"},
    {"TTFRETEVALORMINIMO", "DOVALOR"},
}, Form::Classic, PrimaryKey{"TTCODIGO"}, Creator{"TfmAtualizacao.Atualizacao03092003"}};

// TCNUMERO and TCSERIE must be filled on insert, having no default, but the key is TCCODIGO alone.
// Two rows with number 15 and the same series are thus accepted as long as their TCCODIGO differs.
// The segment size of 80 on the text blob is a hint for reading and writing, not a limit on the
// length of the text.
const TableDef ACVC03TC{"ACVC03TC", Grants::None, {
    {"TCCODIGO", "INTEGER NOT NULL"},
    {"TCNUMERO", "INTEGER NOT NULL"},
    {"TCSERIE", "VARCHAR(2) NOT NULL"},
    {"TTCODIGO", "INTEGER"},
    {"CRCODIGO", "VARCHAR(6)"},
    {"CLCODIGO", "VARCHAR(5)"},
    {"CLCODIGOREMETENTE", "VARCHAR(5)"},
    {"CLCODIGODESTINATARIO", "VARCHAR(5)"},
    {"CLCODIGOCONSIGNACAO", "VARCHAR(5)"},
    {"FOCODIGOTRANSPORTADORA", "VARCHAR(5)"},
    {"FOCODIGOREPRESENTANTE", "VARCHAR(5)"},
    {"FOCODIGOPROPRIETARIO", "VARCHAR(5)"},
    {"FOCODIGOMOTORISTA", "VARCHAR(5)"},
    {"FOCODIGOREDESPACHO", "VARCHAR(5)"},
    {"TCCIDADEORIGEM", "VARCHAR(50)"},
    {"TCCIDADEDESTINO", "VARCHAR(50)"},
    {"TCOPERADOR", "VARCHAR(50)"},
    {"TCMODALIDADE", "VARCHAR(1)"},
    {"TCESPECIE", "VARCHAR(30)"},
    {"TCPLACA", "VARCHAR(8)"},
    {"TCCOBRANCA", "VARCHAR(1)"},
    {"TCSECCAT", "DOVALOR"},
    {"TCSEGURO", "VARCHAR(1)"},
    {"TCDATARECEBIMENTO", "TIMESTAMP"},
    {"TCVALORFRETE", "DOVALOR"},
    {"TCVALORDOCUMENTO", "DOVALOR"},
    {"TCVALORTARIFA", "DOVALOR"},
    {"TCVALORIRF", "DOVALOR"},
    {"TCVALORTAXAEXPEDICAO", "DOVALOR"},
    {"TCVALORCARGADESCARGA", "DOVALOR"},
    {"TCVALORQUEBRA", "DOVALOR"},
    {"TCVALORLIQUIDO", "DOVALOR"},
    {"TCVALORPEDAGIO", "DOVALOR"},
    {"TCPESORECEBIDO", "DOVALOR"},
    {"TCPESOBRUTO", "DOVALOR"},
    {"TCPESOCUBICO", "DOVALOR"},
    {"TCVOLUMENUMERO", "DOVALOR"},
    {"TCVOLUMEESPECIE", "VARCHAR(30)"},
    {"TCVOLUMEMARCA", "VARCHAR(30)"},
    {"TCVOLUMENATUREZA", "VARCHAR(30)"},
    {"TCRECIBODATA", "TIMESTAMP"},
    {"TCRECIBONUMERO", "INTEGER"},
    {"TCRECIBOSERIE", "VARCHAR(2)"},
    {"TCRECIBOOBSERVACAO", "VARCHAR(50)"},
    {"TCADIANTAMENTONUMERO", "INTEGER"},
    {"TCADIANTAMENTOVALOR", "DOVALOR"},
    {"TCADIANTAMENTODATA", "TIMESTAMP"},
    {"TCADIANTAMENTOOBSERVACAO", "VARCHAR(50)"},
    {"TCICMSALIQUOTA", "DOVALOR"},
    {"TCICMSVALOR", "DOVALOR"},
    {"TCLOCAL", "VARCHAR(5)"},
    {"TCMANIFESTO", "INTEGER"},
    {"TCICMSBASECALCULO", "DOVALOR"},
    {"TCIDENTIFICADOR", "VARCHAR(1)"},
    {"TCDATASUSPENSAO", "TIMESTAMP"},
    {"TCMOTIVOSUSPENSAO", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
}, Form::Classic, PrimaryKey{"TCCODIGO"}, Creator{"TfmAtualizacao.Atualizacao03092003"}};

// Its primary key is what the foreign key of ACVC04TNIT refers to, so this table has to exist
// before that one is created. TCCODIGO and TTCODIGO may be null and are not checked against
// ACVC03TC and ACVC02TT by the database.
const TableDef ACVC04TN{"ACVC04TN", Grants::None, {
    {"TNCODIGO", "INTEGER NOT NULL"},
    {"TCCODIGO", "INTEGER"},
    {"TVCODIGO", "VARCHAR(2)"},
    {"TTCODIGO", "INTEGER"},
    {"CLCODIGOREMETENTE", "VARCHAR(5)"},
    {"CLCODIGODESTINATARIO", "VARCHAR(5)"},
    {"FOCODIGOPROPRIETARIO", "VARCHAR(5)"},
    {"FOCODIGOMOTORISTA", "VARCHAR(5)"},
    {"FOCODIGOVENDEDOR", "VARCHAR(5)"},
    {"TNDATAMOVIMENTO", "TIMESTAMP"},
    {"TNDATAEMISSAO", "TIMESTAMP"},
    {"TNDATAENTREGA", "TIMESTAMP"},
    {"TNDATACHEGADA", "TIMESTAMP"},
    {"TNMANIFESTO", "INTEGER"},
    {"TNCONFERENTE", "VARCHAR(50)"},
    {"TNOBSERVACAO", "VARCHAR(50)"},
    {"TNESPECIE", "VARCHAR(30)"},
    {"TNMARCA", "VARCHAR(40)"},
    {"TNSITUACAO", "VARCHAR(1)"},
    {"TNPESO", "DOVALOR"},
    {"TNVOLUME", "DOVALOR"},
    {"TNVALORDOCUMENTO", "DOVALOR"},
    {"TNVALORFRETE", "DOVALOR"},
    {"TNVALORAVARIA", "DOVALOR"},
    {"TNVALORSOBRA", "DOVALOR"},
    {"TNVALORDEVOLUCAO", "DOVALOR"},
    {"TNVALORFALTA", "DOVALOR"},
    {"TNNUMERONOTAFISCAL", "VARCHAR(6)"},
    {"TNLOCAL", "VARCHAR(5)"},
}, Form::Classic, PrimaryKey{"TNCODIGO"}, Creator{"TfmAtualizacao.Atualizacao03092003"}};

// The key joins both codes, so item 1 may exist under TNCODIGO 7 and again under 8, but not twice
// under 7. Through the constraint added afterwards, deleting row 7 of ACVC04TN deletes its items,
// and renumbering it to 9 carries them along; an item whose TNCODIGO has no row there is refused.
const TableDef ACVC04TNIT{"ACVC04TNIT", Grants::None, {
    {"TNITCODIGO", "INTEGER NOT NULL"},
    {"TNCODIGO", "INTEGER NOT NULL"},
    {"PRCODIGO", "VARCHAR(11)"},
    {"TNITQUANTIDADE", "DOVALOR"},
    {"TNITVALOR", "DOVALOR"},
    {"TNITICMS", "DOVALOR"},
    {"TNITIPI", "DOVALOR"},
    {"TNITDESCONTO", "DOVALOR"},
}, Form::Classic, PrimaryKey{"TNITCODIGO, TNCODIGO"}, Creator{"TfmAtualizacao.Atualizacao03092003"},
   After{"ALTER TABLE ACVC04TNIT ADD CONSTRAINT FK_ACVC04TNITTN FOREIGN KEY (TNCODIGO) REFERENCES ACVC04TN (TNCODIGO) "
         "ON UPDATE CASCADE ON DELETE CASCADE;"}};

// TONUMERONOTAFISCAL holds five characters, one fewer than TNNUMERONOTAFISCAL in ACVC04TN, so a
// value of six characters fits there and not here. Only TOCODIGO is required.
const TableDef ACVC05TO{"ACVC05TO", Grants::None, {
    {"TOCODIGO", "INTEGER NOT NULL"},
    {"TODATA", "TIMESTAMP"},
    {"TOLOCAL", "VARCHAR(5)"},
    {"FOCODIGOMOTORISTA", "VARCHAR(5)"},
    {"CLCODIGOREMETENTE", "VARCHAR(5)"},
    {"TOCOLETAENDERECO", "VARCHAR(50)"},
    {"TOCOLETACIDADE", "VARCHAR(40)"},
    {"TOCOLETABAIRRO", "VARCHAR(40)"},
    {"TOCOLETAESTADO", "VARCHAR(2)"},
    {"TOCOLETACEP", "DOCEP"},
    {"TOCOLETATELEFONE", "DOTELEFONE"},
    {"TOQUANTIDADE", "DOVALOR"},
    {"TOPESO", "DOVALOR"},
    {"TOVALOR", "DOVALOR"},
    {"TOPLACA", "VARCHAR(8)"},
    {"TOOBSERVACAO", "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
    {"TONUMERONOTAFISCAL", "VARCHAR(5)"},
}, Form::Classic, PrimaryKey{"TOCODIGO"}, Creator{"TfmAtualizacao.Atualizacao03092003"}};

} // namespace

// The order is part of the contract: Atualizacao03092003 treats the first entry apart from the
// rest, and ACVC04TN has to come before ACVC04TNIT, whose foreign key refers to it.
const std::vector<const TableDef*>& TabelasAtualizacao03092003()
{
    // The entries point to the constants above, which live as long as the program, so nobody has
    // to free them.
    static const std::vector<const TableDef*> lista = {&ACVC06TF, &ACVC01TA, &ACVC02TT, &ACVC03TC, &ACVC04TN, &ACVC04TNIT, &ACVC05TO};
    return lista;
}

// Creates the seven tables and two generators, commits them and then starts the step
// Atualizacao08102003. The flag is not used. An exception on the way leaves the later parts
// undone, including that step.
void Atualizacao03092003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao03092003]");
    const auto& tabelas = TabelasAtualizacao03092003();
    // Index 0 is ACVC06TF, created before the generators. A new table put at the front of the list
    // would take this place.
    e.Criar(*tabelas[0]);
    // Creating a generator whose name is taken is an error, so each is looked up first and the
    // step can be run again on a database that has one or both.
    for (const char* g : {"GEN_TCCODIGO", "GEN_TNCODIGO"})
        if (!e.ExisteGenerator(g))
            Script(e, QString("CREATE GENERATOR ") + g + ";");
    // Starts at 1 because entry 0 is already done, and follows the list so that the foreign key
    // finds its parent table.
    for (size_t i = 1; i < tabelas.size(); ++i)
        e.Criar(*tabelas[i]);
    // The new tables are made permanent before the next step starts, while the transaction stays
    // open for it.
    e.CommitRetaining();
    // The step is found by its registered name, so renaming it there means changing this text too.
    RegistroPassos::Instancia().ExecutarDatado(e, "Atualizacao08102003");
}

void Atualizacao04092003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao04092003]");
    // One column answers for all three: when XMTRAKMINICIAL is there, the other two are not looked
    // at. Any answer other than a plain Nao also leaves the table as it is.
    if (e.ExisteCampo("ACXM9201", "XMTRAKMINICIAL") != Existencia::Nao)
        return;
    // Each column gets its own statement and no default, so rows already in ACXM9201 hold null in
    // all three.
    for (const char* c : {"XMTRAKMINICIAL", "XMTRAKMFINAL", "XMTRALITROS"})
        e.Executar(QString("ALTER TABLE ACXM9201 ADD ") + c + " DOVALOR");
    e.CommitRetaining();
}

// The account code becomes a number only when every code is one: otherwise nothing changes and it is said.
void Atualizacao08092003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao08092003]");
    // The test of the values and the conversion both lie in TextoParaInteiro, which receives the
    // working name tmpCodigoContabil and the text to show when a value is not a whole number. This
    // step issues no commit of its own.
    TextoParaInteiro(e, "ALFM2001", "CODIGO_CONTABIL", "tmpCodigoContabil", "TfmAtualizacao.Atualizacao08092003",
                     "O código contábil do livro fiscal (ALFM2001.CODIGO_CONTABIL) tem valores que não são "
                     "números inteiros; nada foi alterado.");
}

void Atualizacao09092003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao09092003]");
    // Adding a column that exists is an error, so the statement runs only on a definite Nao and a
    // second run changes nothing.
    if (e.ExisteCampo("ADEC01DEIT", "DEITREFERENCIADOCUMENTO") != Existencia::Nao)
        return;
    e.Executar("ALTER TABLE ADEC01DEIT ADD DEITREFERENCIADOCUMENTO VARCHAR(6)");
    e.CommitRetaining();
}

// Tests its two columns separately, unlike Atualizacao04092003: a database that has
// CLDATAALTERACAO but not FODATAALTERACAO gets just the second.
void Atualizacao02102003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao02102003]");
    // {NOW} is a mark and not SQL, so the text must pass through Dialeto before it is executed.
    // The lower-case name is unquoted and is stored in upper case, which is why the test finds it
    // next time. The default serves new rows that leave the column out; existing rows stay null,
    // and later updates do not refresh the value.
    if (e.ExisteCampo("AUGC0301", "CLDATAALTERACAO") == Existencia::Nao)
        e.Executar(e.Dialeto("ALTER TABLE AUGC0301 ADD cldataalteracao TIMESTAMP DEFAULT {NOW} "));
    if (e.ExisteCampo("AUGC0501", "FODATAALTERACAO") == Existencia::Nao)
        e.Executar(e.Dialeto("ALTER TABLE AUGC0501 ADD fodataalteracao TIMESTAMP DEFAULT {NOW} "));
    // Reached whether both, one or neither of the columns had to be added.
    e.CommitRetaining();
}

} // namespace schema
