// The sibling modules' steps: their guarded blocks, their bodies and their places in the chain. The rows are in
// PassosModulosDados.cpp, the tables in PassosModulosTabelas.cpp.
#include "PassosModulos.h"
#include "PassosModulosTabelas.h"
#include "Atualizacao.h"
#include "schema/base/Base.h"
#include "schema/catalogue/ordens_servico.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <utility>
#include <vector>

namespace schema::modulos {

namespace {

// Brings the sibling modules' tables and columns into the database and moves rows where a column
// or table changes shape. Loading the program registers the steps: the constant at the end calls
// RegistrarPassosModulos, which passes the entries of EtapasModulos to the registry. A step's body
// sends its row lists through AplicarModulo, while the block functions handle what a plain row
// cannot express. Data moves go statement by statement through Comitado, which commits a success
// and rolls back a failure, so a caller can stop at the first false. What is left to do is read
// from the tables and columns present, not from a flag in memory.
bool Existe(Esquema& e, const QString& tabela, const QString& campo = {})
{
    return e.VerificaExistenciaTabelaCampo(tabela, campo);
}

// A number from the database; -1 when it cannot be read.
int Numero(Esquema& e, const QString& sql)
{
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        q.SetSQLText(sql);
        q.Open();
        // An empty result reads as 0 and a failure as -1, so callers that go on only at 0 also
        // stop when the count could not be read.
        const int n = q.Eof() ? 0 : q.Fields(0).AsInteger();
        q.Close();
        return n;
    } catch (const std::exception&) {
        return -1;
    }
}

// The length sits on the field's domain in rdb$fields, hence the join; it counts characters, not
// bytes. The names are compared as given and must be in upper case. A column that does not exist
// gives 0, a failed query -1.
int Caracteres(Esquema& e, const QString& tabela, const QString& campo)
{
    return Numero(e, "select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f"
                     " on f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = " + StrToSQL(tabela)
                         + " and rf.rdb$field_name = " + StrToSQL(campo));
}

// Called after a failure, so an error of the rollback itself is swallowed. The retaining form
// keeps the transaction open for the next statement.
void Desfazer(Esquema& e)
{
    try {
        if (e.Ctx().IBTransaction1->InTransaction())
            e.Ctx().IBTransaction1->RollbackRetaining();
    } catch (...) {
    }
    e.DescartarCatalogo();
}

// One statement, committed; false (reported under rotina) when it fails.
bool Comitado(Esquema& e, const QString& rotina, const QString& sql)
{
    try {
        e.Executar(sql);
        // Firebird lets later statements use a new column only after the commit, so an ALTER TABLE
        // followed by an UPDATE of that column needs this between them.
        e.CommitRetaining();
        e.DescartarCatalogo();
        return true;
    } catch (const db::EAbort&) {
        // An abort goes up to the caller unreported and without a rollback here; other errors
        // become a false result.
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco(rotina, &ex, sql);
        Desfazer(e);
        return false;
    }
}

void Criar(Esquema& e, const TableDef& def, const char* aviso = nullptr)
{
    // Acts on a definite "no" alone: with an unknown answer nothing is created.
    if (e.ExisteTabela(def.name) != Existencia::Nao)
        return;
    CriarTabelaDoPasso(e, def);
    // CriarTabelaDoPasso does not raise on an ordinary failure, so the table is looked for before
    // success is announced.
    if (aviso && Existe(e, def.name))
        e.MostraAviso(aviso);
}

void AplicarModulo(Esquema& e, const std::vector<Acao>& acoes) { anual::AplicarEmGrupos(e, acoes); }

constexpr const char* TAG_TEC = "TfmAtualizacao.AtualizacaoDataTec";
constexpr const char* TAG_CONTRATOS = "TfmAtualizacao.AtualizacaoDataTecCont";
constexpr const char* TABELA_TRABALHO_ITENS = "AATC05ACITTRAB";

// These two tests serve both the gate and the body of the contracts step, so the two agree on what
// is missing. Each asks for one column in each of two tables.
bool TecContBloco1(Esquema& e) { return !Existe(e, "AATC05AC", "TVCODIGO") || !Existe(e, "AATC05CO", "COCODIGO"); }
bool TecContBloco2(Esquema& e) { return !Existe(e, "AATC05ACITCO", "PRCODIGO") || !Existe(e, "AATC05FG", "FGCODIGO"); }

} // namespace

// A failure ends in a notice and a rollback, not in an exception (an abort excepted). A caller
// that depends on the table must check that it exists afterwards.
void CriarTabelaDoPasso(Esquema& e, const TableDef& def)
{
    try {
        e.Criar(def);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.MostraAviso("Erro! Atualização não foi realizada, ou já tenha sido executada nesse banco de dados. Erro: "
                      + e.TratarExcecao(ex));
        Desfazer(e);
    }
}

// ---- fixed assets

// Only the master user creates them; each table reports its own failure and the others are still made, so the
// step stays pending (its sentinel lies on AAFC83PI) instead of ending the connection's run.
void BlocoTabelasPatrimonio(Esquema& e)
{
    if (e.ExisteTabela("AAFC80PF") != Existencia::Nao || !e.UsuarioMestre())
        return;
    for (const TableDef* t : TabelasPatrimonio())
        if (e.ExisteTabela(t->name) == Existencia::Nao)
            CriarTabelaDoPasso(e, *t);
    e.CommitRetaining();
    // The success notice needs all the tables, since a failed creation did not stop the loop
    // above.
    for (const TableDef* t : TabelasPatrimonio())
        if (!Existe(e, t->name))
            return;
    e.MostraAviso(AVISO_PATRIMONIO);
}

// ---- cargo manifest

void BlocoMDFETabelas(Esquema& e)
{
    for (const TableDef* t : TabelasManifesto())
        CriarTabelaDoPasso(e, *t);
}

// Asked without raising, and only an existing column is widened (never shortened).
void BlocoMDFENomeCondutor(Esquema& e)
{
    if (e.ExisteCampo("ACVC03MCCV", "MCCVNOME") != Existencia::Sim || e.VerificaTamanhoCampo("ACVC03MCCV", "MCCVNOME", "60"))
        return;
    e.AlterarTamanhoCampo("ACVC03MCCV", "MCCVNOME", "60");
}

void BlocoMDFEValePedagio(Esquema& e) { CriarTabelaDoPasso(e, ACVC03MCVP); }

// The four columns of the trailer in one statement.
void BlocoMDFEReboque(Esquema& e)
{
    // One column can stand for all four because a single statement adds them together.
    if (!Existe(e, "ACVC03MCRV") || Existe(e, "ACVC03MCRV", "MCRVUFLICENCIAMENTO"))
        return;
    std::vector<std::pair<QString, QString>> colunas;
    // The columns come from the step's own rows, found by the block's name; renaming the block
    // without this text would leave the list empty.
    for (const Acao& a : AcoesMDFEFinal())
        if (a.tipo == anual::Tipo::Bloco && QString(a.nome) == "BlocoMDFEReboque")
            colunas.emplace_back(a.definicao, a.descricao);
    e.CriarCamposTabela("ACVC03MCRV", colunas);
}

// ---- technical assistance

void BlocoDataCobranca(Esquema& e)
{
    // The {NOW} mark goes through Dialeto so that the default is written as the connected database
    // expects it.
    e.CriarCampoTabela("AATC01AO", e.Dialeto("AODATACOBRANCA TIMESTAMP DEFAULT {NOW}"));
}

// The parts' quantity becomes a value, its rows kept: copied to a work column, checked, then the column made
// again and filled back; it stops at its first failing statement.
void BlocoQuantidadePecas(Esquema& e)
{
    // APGARANTIA is added last, after the whole conversion succeeded, so its presence means there
    // is nothing left to convert.
    if (!Existe(e, "AATC01AP", "APGARANTIA") && Existe(e, "AATC01AP", "APQUANTIDADE")) {
        const QString valor = e.TipoNoDialeto("DOVALOR");
        // "is distinct from" counts a null against a value as a difference and two nulls as equal.
        // With <> a quantity lost to null would not be counted.
        const QString diferentes = "select count(*) from AATC01AP where APAUX is distinct from APQUANTIDADE";
        // APAUX may be left from an earlier run and is then reused.
        bool ok = (Existe(e, "AATC01AP", "APAUX") || Comitado(e, TAG_TEC, "ALTER TABLE AATC01AP ADD APAUX " + valor))
                  && Comitado(e, TAG_TEC, "UPDATE AATC01AP SET APAUX = APQUANTIDADE");
        // Nothing has been dropped yet, so stopping here leaves APQUANTIDADE as it was. A count of
        // -1, unreadable, stops as well.
        if (ok && Numero(e, diferentes) != 0) {
            e.TratarExcecaoBanco(TAG_TEC, nullptr, "AATC01AP.APQUANTIDADE não foi copiado; o campo foi mantido.");
            ok = false;
        }
        // The order keeps the values in at least one column throughout: APQUANTIDADE goes only
        // after the copy was found equal, and APAUX only after the values were filled back and
        // compared again. The && chain skips the rest after the first failure.
        ok = ok && Comitado(e, TAG_TEC, "ALTER TABLE AATC01AP DROP APQUANTIDADE")
             && Comitado(e, TAG_TEC, "ALTER TABLE AATC01AP ADD APQUANTIDADE " + valor)
             && Comitado(e, TAG_TEC, "UPDATE AATC01AP SET APQUANTIDADE = APAUX") && Numero(e, diferentes) == 0
             && Comitado(e, TAG_TEC, "ALTER TABLE AATC01AP DROP APAUX");
        if (ok)
            e.CriarCampoTabela("AATC01AP", "APGARANTIA VARCHAR(1)");
    }
    e.CommitRetaining();
}

// True means the step has work: ANCODIGO is missing, or AOITMODELO exists with fewer than 80
// characters.
bool PortaoTec(Esquema& e)
{
    if (!Existe(e, "AATC01AO", "ANCODIGO"))
        return true;
    const int n = Caracteres(e, "AATC01AOIT", "AOITMODELO");
    // With 50 characters the step runs, with 80 it does not. An unreadable length (-1) fails the
    // first test; a missing column reads as 0 and is ruled out by ExisteCampo.
    return n >= 0 && n < 80 && e.ExisteCampo("AATC01AOIT", "AOITMODELO") == Existencia::Sim;
}

// ---- service contracts

namespace {

// The items of the older layout (without ACITOBSERVACAO) go to the new one with their rows: copied to a work
// table, the table made again, the rows copied back and counted; a row that cannot be carried keeps the older
// table (or the work table) and is reported.
void SubstituirItensAntigos(Esquema& e)
{
    // Without the new definition there is nothing to rebuild from, so the older table is left
    // untouched.
    const TableDef* novo = base::Tabela("AATC05ACIT");
    if (!novo)
        return;
    QStringList antigas;
    try {
        db::Query q(e.Ctx().Database1, e.Ctx().IBTransaction1);
        // The older layout is read from the database itself, since installations may differ.
        // System names are padded with blanks, hence the trim.
        q.SetSQLText("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'AATC05ACIT'");
        q.Open();
        for (; !q.Eof(); q.Next())
            antigas << q.Fields(0).AsString().toUpper();
        q.Close();
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco(TAG_CONTRATOS, &ex);
        return;
    }
    // Gathers the columns both layouts have; they alone are carried over. A column of the older
    // table that the new one lacks is not copied.
    QStringList comuns, definicoes;
    for (const ColumnDef& c : novo->columns) {
        const QString nome = QString(c.name).toUpper();
        QString tipo = e.Dialeto(c.type);
        // The work table takes the types without NOT NULL, so an older row with a null in such a
        // column can still be copied into it.
        tipo.replace(" NOT NULL", "", Qt::CaseInsensitive);
        if (antigas.contains(nome)) {
            comuns << nome;
            definicoes << nome + " " + tipo;
        } else if (QString(c.type).contains("NOT NULL", Qt::CaseInsensitive)) {
            // A required column the older rows lack would have no value in the copy back, so the
            // replacement goes on only if the table is empty. With 3 rows, or a count of -1, the
            // older table stays.
            const int linhas = Numero(e, "select count(*) from AATC05ACIT");
            if (linhas != 0) {
                e.TratarExcecaoBanco(TAG_CONTRATOS, nullptr,
                                     QString("AATC05ACIT sem %1: a tabela antiga foi mantida.").arg(nome));
                return;
            }
        }
    }
    const int linhas = Numero(e, "select count(*) from AATC05ACIT");
    // Without a known count the copies below could not be verified.
    if (linhas < 0)
        return;
    const QString lista = comuns.join(", ");
    const QString trabalho = TABELA_TRABALHO_ITENS;
    if (linhas > 0) {
        // A work table left from an earlier run is reused but emptied first, so that the count
        // below measures this copy alone.
        if (e.ExisteTabela(trabalho) == Existencia::Nao
            && !Comitado(e, TAG_CONTRATOS, "CREATE TABLE " + trabalho + " (" + definicoes.join(", ") + ")"))
            return;
        if (!Comitado(e, TAG_CONTRATOS, "DELETE FROM " + trabalho)
            || !Comitado(e, TAG_CONTRATOS,
                         "INSERT INTO " + trabalho + " (" + lista + ") SELECT " + lista + " FROM AATC05ACIT"))
            return;
        // Last check before the drop: 120 rows in the older table require 120 in the work table.
        if (Numero(e, "select count(*) from " + trabalho) != linhas) {
            e.TratarExcecaoBanco(TAG_CONTRATOS, nullptr, "AATC05ACIT: cópia incompleta; a tabela antiga foi mantida.");
            return;
        }
    }
    // From here on, if there were rows, the work table holds their only copy until they are back.
    if (!Comitado(e, TAG_CONTRATOS, "DROP TABLE AATC05ACIT"))
        return;
    CriarTabelaDoPasso(e, *novo);
    if (!Existe(e, "AATC05ACIT", "ACITOBSERVACAO"))
        return;     // the rows stay in the work table
    e.MostraAviso(AVISO_ITENS_CONTRATO);
    if (linhas == 0)
        return;
    // The work table is dropped only when the new table holds as many rows as the older one had;
    // otherwise it stays and the message names it.
    if (Comitado(e, TAG_CONTRATOS, "INSERT INTO AATC05ACIT (" + lista + ") SELECT " + lista + " FROM " + trabalho)
        && Numero(e, "select count(*) from AATC05ACIT") == linhas)
        Comitado(e, TAG_CONTRATOS, "DROP TABLE " + trabalho);
    else
        e.TratarExcecaoBanco(TAG_CONTRATOS, nullptr,
                             "AATC05ACIT: linhas não copiadas de volta; estão em " + trabalho + ".");
}

} // namespace

namespace {
// The technical assistance's step asks for columns of the contract vehicles before this step makes their table;
// they are asked for again once it is there, so an unforced run leaves the layout whole.
void ColunasDoTecNosVeiculos(Esquema& e)
{
    std::vector<Acao> colunas;
    // Takes the plain column rows of this one table; other rows of that step, its blocks included,
    // are not repeated.
    for (const Acao& a : AcoesTec())
        if (a.tipo == anual::Tipo::Coluna && QString(a.tabela) == AATC05ACEV.name)
            colunas.push_back(a);
    if (!colunas.empty() && Existe(e, AATC05ACEV.name))
        AplicarModulo(e, colunas);
}
} // namespace

void BlocoContratosTabelas(Esquema& e)
{
    Criar(e, AATC05ACEV, "Tabela de veículos de contrato criada!");
    // Must follow the creation of AATC05ACEV, the table these columns belong to.
    ColunasDoTecNosVeiculos(e);
    Criar(e, AATC10AB);
    Criar(e, AATC11AJ, "Tabela objetos do contrato criada!");
    // replaced only on a confirmed older layout, never on an unknown answer
    if (e.ExisteTabela("AATC05ACIT") == Existencia::Sim && e.ExisteCampo("AATC05ACIT", "ACITOBSERVACAO") == Existencia::Nao)
        SubstituirItensAntigos(e);
    // Covers a base that never had the table, and one where the replacement dropped it but could
    // not make the new one. An existing table is left alone.
    if (const TableDef* itens = base::Tabela("AATC05ACIT"))
        Criar(e, *itens, AVISO_ITENS_CONTRATO);
    if (!e.ExisteGenerator("GEN_ACITCODIGO") && e.ExecutaScriptSQL("Create generator GEN_ACITCODIGO;"))
        e.CommitRetaining();
    Criar(e, AATC05ACITCO);
    Criar(e, AATC05CO);
}

// Every counter becomes 'M' once, when the column comes.
void BlocoContratosContadores(Esquema& e)
{
    if (!Existe(e, "AATC05CO") || Existe(e, "AATC05CO", "COID"))
        return;
    e.CriarCampoTabela("AATC05CO", "COID VARCHAR(1)");
    // If the column could not be created, the update would fail on an unknown name.
    if (Existe(e, "AATC05CO", "COID"))
        e.ExecutaSQLComita("UPDATE AATC05CO SET COID = 'M'");
}

void BlocoContratosFranquias(Esquema& e) { Criar(e, AATC05FG); }
void BlocoContratosComponentes(Esquema& e) { CriarTabelaDoPasso(e, AATC05ACCM); }

// Looks at one column for each part of the step, so a part that was cut short makes the whole step
// run again.
bool PortaoTecCont(Esquema& e)
{
    return TecContBloco1(e) || TecContBloco2(e) || !Existe(e, "AATC05ACCM", "ACCODIGO")
           || !Existe(e, "AATC05ACIT", "AECODIGO");
}

// ---- the chain

const std::vector<PassoModulo>& PassosModulos()
{
    // Holds the row functions rather than the lists, so a list is fetched when someone asks for
    // it. The eight names and their order match those in EtapasModulos.
    static const std::vector<PassoModulo> p = {
        {"AtualizacaoDataTRA", &AcoesTRA},   {"AtualizacaoDataAuto", &AcoesAuto}, {"AtualizacaoDataPat", &AcoesPat},
        {"AtualizacaoDataCTE", &AcoesCTE},   {"AtualizacaoDataMDFE", &AcoesMDFE}, {"AtualizacaoDataPRO", &AcoesPRO},
        {"AtualizacaoDataTec", &AcoesTec},   {"AtualizacaoDataTecCont", &AcoesTecCont},
    };
    return p;
}

namespace {

// Whether the dated step was found is not passed on, so a caller continues either way.
void Datado(Esquema& e, const char* nome, bool force) { RegistroPassos::Instancia().ExecutarDatado(e, nome, force); }

// Without the master's tables the step stays pending: no column goes to the one of them an older base may have.
void CorpoPat(Esquema& e, bool)
{
    const auto& acoes = AcoesPat();
    // The split is by position: the row that makes the tables must stay first in the list, and the
    // list must not be empty. The remaining rows run only if AAFC80PF is confirmed afterwards.
    AplicarModulo(e, {acoes.begin(), acoes.begin() + 1});
    if (e.ExisteTabela("AAFC80PF") != Existencia::Sim) {
        e.Log("TfmAtualizacao.AtualizacaoDataPat", "Tabelas do MorPat não criadas: colunas não criadas, passo pendente.");
        return;
    }
    AplicarModulo(e, {acoes.begin() + 1, acoes.end()});
}

} // namespace

const std::vector<EtapaModulo>& EtapasModulos()
{
    // Each entry gives the name, the body, a routine that goes before it and the gate; {} leaves
    // one of the last two out.
    static const std::vector<EtapaModulo> etapas = {
        EtapaModulo{"AtualizacaoDataTRA", [](Esquema& e, bool) { AplicarModulo(e, AcoesTRA()); },
                              [](Esquema& e, bool force) {
                                  // The dated steps go in this order and receive the same force
                                  // flag as the module's step.
                                  for (const char* d : {"Atualizacao03092003", "Atualizacao19112003",
                                                        "Atualizacao04122003", "Atualizacao15032004"})
                                      Datado(e, d, force);
                              },
                              {}},
        EtapaModulo{"AtualizacaoDataAuto", [](Esquema& e, bool) { AplicarModulo(e, AcoesAuto()); }, {}, {}},
        EtapaModulo{"AtualizacaoDataPat", &CorpoPat, {}, {}},
        EtapaModulo{"AtualizacaoDataCTE", [](Esquema& e, bool force) {
                                  // The two groups are tested apart: a base that has TCCIOT but
                                  // not the index gets group B alone. A forced run applies both.
                                  if (force || !Existe(e, "ACVC03TC", "TCCIOT"))
                                      AplicarModulo(e, AcoesCTEGrupoA());
                                  if (force || !e.VerificaExistenciaTabelaIndex("ACVC03TC", "IDX_CTENUMERO"))
                                      AplicarModulo(e, AcoesCTEGrupoB());
                                  CriarTabelaDoPasso(e, ACVC03TCDA);
                                  e.CommitRetaining();
                              },
                              {}, {}},
        EtapaModulo{"AtualizacaoDataMDFE", [](Esquema& e, bool force) {
                                   // MCMCSITUACAO decides on the inner rows alone; the final rows
                                   // are applied at every run of the body, after the inner ones
                                   // were committed.
                                   if (force || !Existe(e, "ACVC03MC", "MCMCSITUACAO")) {
                                       AplicarModulo(e, AcoesMDFEInterno());
                                       e.CommitRetaining();
                                   }
                                   AplicarModulo(e, AcoesMDFEFinal());
                               },
                               {}, {}},
        EtapaModulo{"AtualizacaoDataPRO", [](Esquema& e, bool) { AplicarModulo(e, AcoesPRO()); }, {}, {}},
        EtapaModulo{"AtualizacaoDataTec", [](Esquema& e, bool) { AplicarModulo(e, AcoesTec()); },
                              [](Esquema& e, bool force) {
                                  Datado(e, "CriarTabelaSolicitacaoPecas", force);
                                  Datado(e, "Atualizacao22012004", force);
                                  CriarTabelaATCusto(e);
                              },
                              &PortaoTec},
        EtapaModulo{"AtualizacaoDataTecCont", [](Esquema& e, bool force) {
                                      if (force || TecContBloco1(e))
                                          AplicarModulo(e, AcoesTecContBloco1());
                                      // Asked after the first block was applied, so it sees what
                                      // that block made. The closing rows below run without a
                                      // test.
                                      if (force || TecContBloco2(e))
                                          AplicarModulo(e, AcoesTecContBloco2());
                                      AplicarModulo(e, AcoesTecContCauda());
                                  },
                                  {}, &PortaoTecCont},
    };
    return etapas;
}

void RegistrarPassosModulos()
{
    // Registration follows the list, so moving an entry changes the order in which the registry
    // receives the steps.
    for (const EtapaModulo& m : EtapasModulos())
        RegistroPassos::Instancia().Definir(m.nome, m.corpo, m.antes, m.portao);
}

namespace {
// The value itself is not used; initialising it makes the registration run during static
// initialisation. The step list is a static inside its function, built at the first call, so it is
// ready whatever order the source files are initialised in.
const bool modulosRegistrados = (RegistrarPassosModulos(), true);
}

} // namespace schema::modulos
