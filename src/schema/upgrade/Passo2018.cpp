// Atualizacao2018: its steps in order with the fifteen column blocks, the routines among them that are not
// plain columns, and its registration. The columns are in Colunas2018.cpp.
#include "Passos2017e2018.h"
#include "Apoio.h"
#include "Atualizacao.h"
#include "platform/db/Errors.h"
#include "schema/catalogue/cartoes.h"
#include "schema/catalogue/consignacao.h"
#include "schema/catalogue/contabil.h"
#include "schema/catalogue/custo_venda.h"
#include "schema/catalogue/devolucoes.h"
#include "schema/catalogue/dfe_config.h"
#include "schema/catalogue/fluxo_caixa.h"
#include "schema/catalogue/folha.h"
#include "schema/catalogue/historicos.h"
#include "schema/catalogue/ordens_servico.h"
#include "schema/catalogue/pneus.h"
#include "schema/catalogue/produtos_categorias.h"
#include "schema/catalogue/rateio.h"
#include "schema/catalogue/registros_alteracao.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

namespace schema::passos1718 {

namespace {

// Describes the 2018 upgrade as an ordered list of actions and applies it, much as the 2017 step
// does, with a block number added to each group of columns. Acoes2018 holds the order, Lista2018
// joins it once with Colunas2018, and Atualizacao2018 passes the result to Aplicar unless the
// sentinel column exists or force is set. The longest piece of logic rebuilds the primary key of
// ACEM14MT in two routines with a column block between them, both using the same test for a
// finished key. Routines registered elsewhere are called by name, and their ordinary errors are
// reported without stopping the step.
Acao Bloco(int passo, const char* tabela, int quantas, int bloco)
{
    return {.passo = passo, .tipo = Tipo::Colunas, .tabela = tabela, .quantas = quantas, .bloco = bloco};
}
// Where the list creates the table in the same step, this entry follows the creator, as with
// AATC01AX and AATC01AV in step 22.
Acao Carimbo2018(int passo, const char* tabela) { return {.passo = passo, .tipo = Tipo::Carimbos, .tabela = tabela}; }
// One entry resizes one column, so the four state registration widths of ACVC03TC in step 37 take
// four entries. The width is text, like "20".
Acao Tamanho2018(int passo, const char* tabela, const char* campo, const char* tamanho)
{
    return {.passo = passo, .tipo = Tipo::Tamanho, .tabela = tabela, .campo = campo, .tamanho = tamanho};
}
// Name and address come from the same token, so the name in the record follows the function when
// it is renamed. Both macros are undefined again after the list.
#define CRIADOR_2018(n, r) Acao{.passo = n, .tipo = Tipo::Criador, .nome = #r, .criador = &r}
#define ROTINA_2018(n, r) Acao{.passo = n, .tipo = Tipo::Rotina, .nome = #r, .rotina = &r}

// The order counts, because lists are compared element by element. It has to match the column
// order in the ADD CONSTRAINT of ChaveConsignacao; otherwise a freshly built key would never be
// recognised and would be dropped and rebuilt on each pass.
const QStringList COLUNAS_CHAVE_ACEM14MT = {"MEDOCUMENTO", "PRCODIGO", "MISEQUENCIA", "MTUSUARIO"};

bool ChaveConsignacaoFeita(Esquema& e)
{
    // True only for a key with the expected name and exactly these four columns in this order. A
    // missing key, a three-column key or one under another name all count as not done.
    return e.ColunasDaChave("ACEM14MT", CHAVE_ACEM14MT) == COLUNAS_CHAVE_ACEM14MT;
}

// A routine another piece of work registers; passed over with a trace while it is not there, and never a
// reason for the step to stop.
void DatadoDe2018(Esquema& e, const char* nome)
{
    try {
        RegistroPassos::Instancia().ExecutarDatado(e, nome);
    } catch (const db::EAbort&) {
        // An abort is passed up so that the caller can stop the run. Other exceptions are reported
        // under the routine's name and end here, so the next entry still runs.
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco(QString("TfmAtualizacao.") + nome, &ex);
    }
}

} // namespace

// Only the master user creates server users; for anyone else there is nothing to do.
void UsuarioSystemUser(Esquema& e, bool)
{
    // The test comes before the lookup, so for other users the registered routine is not even
    // asked for.
    if (e.UsuarioMestre())
        DatadoDe2018(e, "CriarUsuarioSystemUser");
}

// Goes through DatadoDe2018, so an ordinary failure in the registered routine does not keep the
// tables of step 8 from being created.
void ItensVerificacaoRH(Esquema& e, bool) { DatadoDe2018(e, "CriarTabelaItensVerificacaoRH"); }

// The rebuild runs while the four-column key is missing, so a drop the server refused is tried again at the
// next run. A table with no key has nothing to drop.
void SoltarChaveConsignacao(Esquema& e, bool)
{
    // First half of the rebuild. In step 12 this runs, then one ACEM14MT column block, then
    // ChaveConsignacao; the order must stay, since the new key also covers MTUSUARIO and a table
    // can have only one primary key.
    if (e.ExisteTabela("ACEM14MT") != Existencia::Sim || ChaveConsignacaoFeita(e))
        return;
    // The constraint name is read from the database, so the old key is found whatever it is
    // called. An empty name means no key, as after a pass that dropped the old one but did not
    // create the new one; ChaveConsignacao then does the rest.
    const QString antiga = passos::ChavePrimaria(e, "ACEM14MT");
    if (antiga.isEmpty())
        return;
    passos::Script(e, "ALTER TABLE ACEM14MT DROP CONSTRAINT " + antiga);
    // ChaveConsignacao asks for the key again, and has to see the table as it is after the drop.
    e.DescartarCatalogo();
}

void ChaveConsignacao(Esquema& e, bool)
{
    // Second half of the rebuild. MTUSUARIO is tested because the constraint names it; if the
    // column could not be added, the table is left without a new key instead of running a
    // statement that must fail.
    if (e.ExisteTabela("ACEM14MT") != Existencia::Sim || ChaveConsignacaoFeita(e)
        || !e.VerificaExistenciaTabelaCampo("ACEM14MT", "MTUSUARIO"))
        return;
    // A key still present here means that the drop did not succeed. Adding a second primary key
    // would be refused, so the case is reported and the existing key goes on protecting the table.
    if (const QString antiga = passos::ChavePrimaria(e, "ACEM14MT"); !antiga.isEmpty()) {
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao2018", nullptr,
                             "A chave " + antiga + " de ACEM14MT não pôde ser removida; " + CHAVE_ACEM14MT
                                 + " será criada na próxima atualização.");
        return;
    }
    // Reached only with no primary key on the table and MTUSUARIO in place. The column order here
    // is the one ChaveConsignacaoFeita compares with.
    passos::Script(e, QString("ALTER TABLE ACEM14MT ADD CONSTRAINT ") + CHAVE_ACEM14MT
                          + " PRIMARY KEY(MEDOCUMENTO, PRCODIGO, MISEQUENCIA, MTUSUARIO);");
    e.DescartarCatalogo();
}

// Stands as the last entry, step 39, so that the notice comes after the other entries of the list.
void AvisoSucesso2018(Esquema& e, bool) { e.MostraAviso(AVISO_2018); }

const std::vector<Acao>& Acoes2018()
{
    // The step numbers start at 3. The last argument of Bloco tells apart groups of one step: step
    // 36 takes EA from block 13 and ACEC1101 from block 14, with the creation of AUGCLOG between
    // the two. A new column goes ahead of the EA sentinel of step 38, so that a run cut short
    // before it leaves the sentinel absent and the next run goes through the list again.
    // AtualizaTrBandeira1_5 is also in the 2017 list, so it has to bear being run twice.
    static const std::vector<Acao> acoes = {
        CRIADOR_2018(3, CriarViewFluxoMensal),
        CRIADOR_2018(3, CriarViewMediaAtraso),
        ROTINA_2018(4, UsuarioSystemUser),
        CRIADOR_2018(5, CriarTriggerTR_AVEC8501_SITUACAO_HISTORICO),
        CRIADOR_2018(6, AtualizaTrBandeira1_5),
        CRIADOR_2018(7, CriarStoredProcedureCMV),
        ROTINA_2018(7, ItensVerificacaoRH),
        CRIADOR_2018(8, CriarTabelaAUGC21EL),
        CRIADOR_2018(8, CriarTabelaAUGC22EP),
        CRIADOR_2018(8, CriarTabelaAUGC25EI),
        CRIADOR_2018(8, CriarTabelaAUGC26ES),
        CRIADOR_2018(8, CriarTabelaAUGC27EC),
        CRIADOR_2018(9, CriarTabelaAFPC34FE),
        CRIADOR_2018(9, CriarTabelaAFPC41FI),
        CRIADOR_2018(9, CriarTabelaAFPC46FA),
        CRIADOR_2018(9, CriarTabelaAFPC44FX),
        CRIADOR_2018(9, CriarTabelaAFPC43FUFI),
        CRIADOR_2018(9, CriarTabelaAFPC60FQ),
        CRIADOR_2018(9, CriarTabelaAFPC61FR),
        CRIADOR_2018(9, CriarTabelaAFPC62FMFC),
        CRIADOR_2018(9, CriarTabelaAFPC62FMIT),
        CRIADOR_2018(10, CriarTabelaPesquisaConsignacao),
        Bloco(11, "ACEM14MT", 5, 1),
        ROTINA_2018(12, SoltarChaveConsignacao),
        Bloco(12, "ACEM14MT", 1, 2),
        ROTINA_2018(12, ChaveConsignacao),
        Bloco(13, "ACXM80MV", 4, 3),
        Bloco(13, "AUGC20EV", 3, 3),
        Bloco(13, "AUGC20EVIT", 1, 3),
        Bloco(13, "AATC05ACIT", 1, 3),
        Tamanho2018(14, "EANFSE", "NFSECODIGOUSUARIO", "100"),
        Tamanho2018(14, "EANFSE", "NFSECODIGOCONTRIBUINTE", "100"),
        Bloco(15, "EANFSE", 2, 4),
        Bloco(15, "ADEC01DE", 2, 4),
        Bloco(15, "AVEC8501", 2, 4),
        Bloco(15, "ACEM1401", 2, 4),
        Bloco(15, "ALFM20NF", 2, 4),
        CRIADOR_2018(16, CriarTabelaEACTE),
        CRIADOR_2018(16, CriarTabelaEAMDFE),
        Bloco(17, "EA", 6, 5),
        Bloco(17, "ACEC1101", 1, 5),
        Bloco(17, "ARQLOGEXCEPT", 1, 5),
        Bloco(17, "ACEC1401", 1, 5),
        Bloco(17, "EANFC", 3, 5),
        Bloco(17, "AATC05AC", 1, 5),
        Bloco(17, "AFVC0901", 2, 5),
        Bloco(17, "AUGC03VP", 1, 5),
        Bloco(17, "AVEC85IT", 1, 5),
        Bloco(17, "ACEM14IT", 1, 5),
        Carimbo2018(18, "AUGC70OB"),
        Bloco(19, "EA", 5, 6),
        Bloco(19, "AUGC0501", 1, 6),
        Bloco(19, "ACEM16CT", 1, 6),
        Bloco(19, "ACEC1101", 4, 6),
        Bloco(19, "ACEM14IT", 10, 6),
        Bloco(19, "ACEM1401", 6, 6),
        Bloco(19, "AVEC85IT", 4, 6),
        Bloco(19, "AVEC8501", 3, 6),
        Bloco(19, "AFVC0901", 1, 6),
        Bloco(19, "ACOC80IT", 3, 6),
        Bloco(19, "ACOC8001", 2, 6),
        Bloco(19, "ADEC01DE", 1, 6),
        Bloco(19, "ADEC01DEIT", 2, 6),
        Bloco(19, "ACRC5001", 1, 6),
        Bloco(19, "AUGC72ID", 1, 6),
        Bloco(19, "AFVT0101", 1, 6),
        Bloco(19, "ACRC50BA", 1, 6),
        Bloco(19, "ACRCAUXNFCE", 1, 6),
        Bloco(19, "AUGC34MA", 6, 6),
        CRIADOR_2018(20, CriarTabelaEASPEDReinf),
        CRIADOR_2018(20, CriarTabelaAUGC80SP),
        CRIADOR_2018(20, CriarTabelaACEC11CBQ),
        Carimbo2018(21, "ACEC11CBQ"),
        Carimbo2018(21, "AUGC80SP"),
        CRIADOR_2018(22, CriarTabelaAATC01AX),
        Carimbo2018(22, "AATC01AX"),
        CRIADOR_2018(22, CriarTabelaAATC01AV),
        Carimbo2018(22, "AATC01AV"),
        Carimbo2018(22, "AATC01AQ"),
        CRIADOR_2018(23, CriarTabelaADEC01DE),
        CRIADOR_2018(23, CriarTabelaADEC01DEIT),
        Carimbo2018(23, "ADEC01DE"),
        Carimbo2018(23, "ADEC01DEIT"),
        Bloco(24, "AUGC0901", 1, 7),
        Bloco(24, "AATC01AX", 1, 7),
        Bloco(24, "AATC01AV", 1, 7),
        Bloco(24, "AATC05AC", 1, 7),
        CRIADOR_2018(25, CriarTabelaAUGC80SE),
        Carimbo2018(25, "AUGC80SE"),
        Bloco(26, "AFVC0901", 1, 8),
        Bloco(26, "AUGC0301", 1, 8),
        CRIADOR_2018(27, AtualizaTriggerRateioDESCONTOAVEC8501),
        CRIADOR_2018(27, AtualizaTriggerRateio),
        Bloco(28, "ACEC1101", 1, 9),
        Bloco(28, "AUGC0501", 1, 9),
        Bloco(28, "ACBM19LC", 1, 9),
        Bloco(28, "AUGC0901", 3, 9),
        Bloco(28, "EANFE", 1, 9),
        Bloco(28, "EANFC", 7, 9),
        Bloco(28, "EA", 1, 9),
        Bloco(28, "ACOC80IT", 1, 9),
        Bloco(28, "ACVC03TCCC", 1, 9),
        Bloco(28, "ACRCAUXNFCE", 2, 9),
        Bloco(28, "ACRC5001", 1, 9),
        CRIADOR_2018(29, CriarTabelaAFPC30FU),
        CRIADOR_2018(29, CriarTabelaAFPC30FUFF),
        CRIADOR_2018(29, CriarTabelaAFPC62FM),
        CRIADOR_2018(29, CriarTabelaAFPC62FMFU),
        CRIADOR_2018(29, CriarTabelaAAFC84PZ),
        Bloco(30, "ACOC80IT", 1, 10),
        CRIADOR_2018(31, CriarTabelaACOC80XML),
        Bloco(32, "AUGC80SP", 3, 11),
        Bloco(32, "ACRCAUXNFCE", 7, 11),
        Bloco(32, "EA", 1, 11),
        Bloco(32, "ACEMAUXNFCE", 1, 11),
        CRIADOR_2018(33, CriarTabelaACEM14EM),
        Bloco(34, "ACEM14EM", 1, 12),
        Bloco(34, "ACVC03TC", 1, 12),
        Bloco(34, "ACVC03TCUN", 1, 12),
        Bloco(34, "ACRC5001", 1, 12),
        Bloco(34, "AVEC85IT", 2, 12),
        Bloco(34, "AVEC8501", 1, 12),
        Bloco(34, "ACEM14IT", 2, 12),
        Bloco(34, "ACEM1401", 1, 12),
        Bloco(34, "EA", 1, 12),
        Bloco(34, "ALFM20IT", 1, 12),
        Tamanho2018(35, "ACVC01TA", "TARENAVAM", "11"),
        Tamanho2018(35, "ACVC03TC", "TCRODOVEICRENAVAM", "11"),
        Bloco(36, "ACOC80XML", 2, 13),
        Bloco(36, "ACVC03MC", 2, 13),
        Bloco(36, "EA", 1, 13),
        Bloco(36, "ACEMAUX1", 1, 13),
        CRIADOR_2018(36, CriarTabelaAUGCLOG),
        Bloco(36, "AUGC71PE", 1, 14),
        Bloco(36, "ACEC1101", 4, 14),
        Bloco(36, "ACEM14IT", 3, 14),
        Bloco(36, "AVEC85IT", 2, 14),
        Bloco(36, "AFVC0901", 1, 14),
        Bloco(36, "AUGC3701", 1, 14),
        Bloco(36, "ALFM20IT", 3, 14),
        Bloco(36, "ALFM2001", 2, 14),
        Bloco(36, "ALFM20NF", 2, 14),
        Bloco(36, "ACVC03TC", 5, 14),
        Bloco(36, "ACBM19VC", 1, 14),
        Tamanho2018(37, "ACVC03TC", "TCDESTIE", "20"),
        Tamanho2018(37, "ACVC03TC", "TCEXPIE", "20"),
        Tamanho2018(37, "ACVC03TC", "TCRECEBIE", "20"),
        Tamanho2018(37, "ACVC03TC", "TCTOMAIE", "20"),
        Bloco(38, "AFVC0901", 1, 15),
        Bloco(38, "ALFM2001", 1, 15),
        Bloco(38, "ACXM9201", 1, 15),
        Bloco(38, "AATC01AAIT", 1, 15),
        Bloco(38, "EA", 17, 15),
        Bloco(38, "ACBC22FC", 1, 15),
        Bloco(38, "ACEM1401", 2, 15),
        Bloco(38, "AVEC8501", 1, 15),
        Bloco(38, "AVEC85IT", 1, 15),
        Bloco(38, "AUGC01USER", 1, 15),
        Bloco(38, "EA", 1, 15),     // the sentinel, last
        Carimbo2018(38, "ACEC1301"),
        Carimbo2018(38, "AUGC90CY"),
        ROTINA_2018(39, AvisoSucesso2018),
    };
    return acoes;
}

#undef CRIADOR_2018
#undef ROTINA_2018

const std::vector<Linha>& Lista2018()
{
    // Expanded at the first request and shared afterwards. The static holds the list for the life
    // of the program, so callers may keep the reference.
    static const std::vector<Linha> lista = Expandir(Acoes2018(), Colunas2018());
    return lista;
}

void Atualizacao2018(Esquema& e, bool force)
{
    Rastro r(e, "Atualizacao2018");
    // Without force, one column decides for the whole list, and a database that has it goes
    // through none of the entries, the closing notice included.
    if (!force && e.VerificaExistenciaTabelaCampo(TABELA_SENTINELA_2018, CAMPO_SENTINELA_2018))
        return;
    // With force the entries go through again over an upgraded database. The key routines then
    // find the four-column key in place and return at once.
    Aplicar(e, Lista2018(), force);
}

namespace {
// run on every run, chain or not; the body tests its own sentinel, so its trace is written also when the
// sentinel closes it
const DefinePasso registro2018{"Atualizacao2018", &Atualizacao2018, {}, [](Esquema&) { return true; }};
} // namespace

} // namespace schema::passos1718
