// Older dated steps run from the manual upgrade window's lines: what each adds, the notices it shows, and the
// rows and objects it keeps.
#include "BancoEsquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/PassosManuais.h"
#include "schema/upgrade/Quadros.h"
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

using namespace schema;

namespace teste {

// Puts a copy of the database back into an older state, runs one line of the upgrade window on it
// and checks the objects, rows and notices that result. Janela() builds an engine that records
// restarts and errors, while Novo() is used directly where the test needs neither; e() then
// reaches the engine built last, with any callbacks set on it. The lists avisos and erros and the
// count reconexoes keep growing across runs until a test clears them, and several expectations
// depend on that. Most steps are run a second time to show what they do on a database that already
// has their objects.
class Manuais : public BancoEsquema {
protected:
    // The index must be on the given table: the same name on another table gives false.
    bool TemIndice(const QString& tabela, const QString& indice)
    {
        return Inteiro("select count(*) from rdb$indices where rdb$relation_name = '" + tabela.toUpper()
                       + "' and rdb$index_name = '" + indice.toUpper() + "'") == 1;
    }
    // Takes a comma-separated list such as "COD_CLI, DOCUMENTO, SERIE" and stops at the first
    // column missing. An empty list gives false, because splitting it yields one empty name that
    // matches no column.
    bool TemColunas(const QString& tabela, const QString& colunas)
    {
        for (const QString& c : colunas.split(',')) {
            if (Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = '" + tabela.toUpper()
                        + "' and rdb$field_name = '" + c.trimmed().toUpper() + "'") != 1)
                return false;
        }
        return true;
    }
    // The older layout's two indexes that the step replaces (an older database had them).
    void IndicesAntigos()
    {
        // Unquoted, so the server stores the names as ACEM14IT0 and ACEM14010, the spelling the
        // later checks look for.
        copia->Exec("create index acem14it0 on ACEM14IT (COD_CLI, DOCUMENTO, SERIE)");
        copia->Exec("create index acem14010 on ACEM1401 (DOCUMENTO)");
    }
    // Counts the rows of the exception log, which shows failures that reach neither avisos nor
    // erros.
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    bool Existe(const QString& objeto)
    {
        // "EA.MARGEMMINIMA" splits into table EA and column MARGEMMINIMA. "AUGC09RE" leaves the
        // column empty, and the query then counts the whole table's columns, which is why the test
        // is > 0 and not == 1.
        const QString t = objeto.section('.', 0, 0).toUpper(), c = objeto.section('.', 1).toUpper();
        return Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = '" + t + "'"
                       + (c.isEmpty() ? QString() : " and rdb$field_name = '" + c + "'")) > 0;
    }
    // A new engine whose restart counts and makes the pending definitions durable, as a new connection would.
    Esquema& Janela()
    {
        // The lambda asks for e() when the restart happens, so it commits on the engine current at
        // that moment.
        Novo().Ctx().Reconectar = [this] {
            ++reconexoes;
            e().CommitRetaining();
        };
        e().Ctx().MostraErro = [this](const QString& t) { erros << t; };
        return e();
    }
    int reconexoes = 0;
    QStringList erros;
};

// ---- lines 0 to 7: the restart frame, twice

struct CasoReinicio {
    int linha;
    const char* sucesso;
    // Dropped in the order written and expected back after the first run, whether or not the copy
    // had them.
    std::vector<const char*> objetos;   // TABLE or TABLE.COLUMN, dropped first where the template has them
};

TEST_P(Manuais, ReinicioUmaVezEErroNaSegunda)
{
    const std::vector<CasoReinicio> casos = {
        {0, SUCESSO_REINICIO_1, {"ARQCHE01.DUPLICATA_SEQUENCIA", "ARQCHE01.CODIGODESTINO", "ARQCHE01.NOMEDESTINO"}},
        {1, SUCESSO_REINICIO_2, {"AUGC09RE"}},
        {2, SUCESSO_REINICIO_1, {"EA.MARGEMMINIMA", "AUGC01.MARGEMMINIMA", "EA.MARGEMMINIMASENHA",
                                 "AUGC01.MARGEMMINIMASENHA"}},
        {3, SUCESSO_REINICIO_2, {"ACEC11BL"}},
        {5, SUCESSO_REINICIO_1, {"EA.PRODUTOSPORNOTAFISCAL", "AUGC01.PRODUTOSPORNOTAFISCAL", "EA.VALORUNITARIONF",
                                 "AUGC01.VALORUNITARIONF"}},
        {6, SUCESSO_REINICIO_1, {"EA.IMPRIMIRCOMPLPRODNF", "AUGC01.IMPRIMIRCOMPLPRODNF", "EA.BLOQDIASATRASO",
                                 "AUGC01.BLOQDIASATRASO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        for (const char* o : c.objetos)
            if (Existe(o)) {
                // A dot in the name means a column to drop from its table; without one the whole
                // table goes.
                const QString t(o);
                copia->Exec(t.contains('.') ? "alter table " + t.section('.', 0, 0) + " drop " + t.section('.', 1)
                                            : "drop table " + t);
            }
        // Cleared once for the pair of runs: the restart count is deliberately carried into the
        // second.
        reconexoes = 0;
        avisos.clear();
        erros.clear();
        EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), c.linha));
        for (const char* o : c.objetos)
            EXPECT_TRUE(Existe(o)) << o;
        EXPECT_EQ(avisos, QStringList{c.sucesso});
        EXPECT_EQ(reconexoes, 1);
        EXPECT_TRUE(erros.isEmpty());

        // Only avisos is cleared. erros was just found empty, so the single entry expected below
        // comes from the second run, and a count still at 1 means that run did not restart.
        avisos.clear();
        EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), c.linha));
        EXPECT_EQ(erros, QStringList{ERRO_ATUALIZACAO});
        EXPECT_TRUE(avisos.isEmpty());
        EXPECT_EQ(reconexoes, 1) << "no restart after a failure";
    }
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'AUGC09RE'"), 10);
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACEC11BL'"), 5);
    // The length is read from the domain behind the column, reached through rdb$field_source,
    // since the type is not kept with the column itself.
    EXPECT_EQ(Inteiro("select rdb$field_length from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
                      "rf.rdb$field_source where rf.rdb$relation_name = 'AUGC01' and rf.rdb$field_name = "
                      "'MARGEMMINIMASENHA'"), 200) << "room for the protected form";
}

// ---- lines 4 and 7: the stock procedures

TEST_P(Manuais, ProcedimentosDeEstoque)
{
    for (const char* p : {"SPULTIMOBALANCO", "SPENTRADAMERCADORIA", "SPSAIDAMERCADORIA"})
        if (Inteiro(QString("select count(*) from rdb$procedures where rdb$procedure_name = '%1'").arg(p)) == 1)
            copia->Exec(QString("drop procedure %1").arg(p));
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), 4));
    EXPECT_EQ(avisos, QStringList{SUCESSO_REINICIO_2});
    EXPECT_EQ(Inteiro("select count(*) from rdb$procedure_parameters where rdb$procedure_name = 'SPULTIMOBALANCO' "
                      "and rdb$parameter_name = 'SCODIGOPRODUTO'"), 1);

    EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), 7));
    for (const char* p : {"SPULTIMOBALANCO", "SPENTRADAMERCADORIA", "SPSAIDAMERCADORIA"}) {
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$procedures where rdb$procedure_name = '%1' and "
                                  "rdb$procedure_source containing 'SP_VERSAO:2.00'").arg(p)), 1) << p;
        // Privilege 'X' is the right to execute, and three grantees give three rows for each
        // procedure.
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$user_privileges where rdb$relation_name = '%1' and "
                                  "rdb$privilege = 'X' and rdb$user in ('PUBLIC', 'SYSDBA', 'SYSTEMUSER')").arg(p)), 3)
            << p;
    }
    EXPECT_EQ(Erros(), 0);

    // Operation 905 is of type '5' and 901 of type '1'; in the rows below the first brings stock
    // in or counts it, the second takes it out.
    copia->Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (905, '5')");
    copia->Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (901, '1')");
    copia->Exec("insert into ACEC1101 (CODIGO) values ('P1')");
    const char* ins = "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                      "DATA, HORAMOVIMENTO, QUNATIDADEPRODUTO, BAIXA) values ";
    // Document 1, with series 'AC', is the balance: 50 pieces on the 10th at 10:00. Document 2 is
    // a later count of 99, but its BAIXA 'C' marks it cancelled, so it must not take the place of
    // the first.
    copia->Exec(QString(ins) + "(1, 'C1', 905, 'AC', 1, '01', 'P1', '2024-01-10', '2024-01-10 10:00:00', 50, 'S')");
    copia->Exec(QString(ins) + "(2, 'C1', 905, 'AC', 1, '01', 'P1', '2024-01-12', '2024-01-12 09:00:00', 99, 'C')");
    // Document 3 enters 7 an hour after the balance and counts. Document 4 enters 3 at the very
    // time of the balance and does not, so the entries come to 7 and not 10.
    copia->Exec(QString(ins) + "(3, 'C1', 905, '1', 1, '01', 'P1', '2024-01-10', '2024-01-10 11:00:00', 7, 'S')");
    copia->Exec(QString(ins) + "(4, 'C1', 905, '1', 1, '01', 'P1', '2024-01-10', '2024-01-10 10:00:00', 3, 'S')");
    // The null BAIXA must not hide this exit of 2: a plain comparison with null would drop the
    // row.
    copia->Exec(QString(ins) + "(5, 'C1', 901, '1', 1, '01', 'P1', '2024-01-11', '2024-01-11 15:30:00', 2, null)");
    EXPECT_EQ(Linhas("select QUANTIDADE from SPENTRADAMERCADORIA('P1', '2024-01-10', '2024-01-10 10:00:00')"), "7.00")
        << "an entry at the balance time is in the balance";
    EXPECT_EQ(Linhas("select QUANTIDADE from SPSAIDAMERCADORIA('P1', '2024-01-10', '2024-01-10 10:00:00')"), "2.00");
    EXPECT_EQ(Linhas("select QUANTIDADE, extract(day from DATABALANCO), extract(hour from HORABALANCO) from "
                     "SPULTIMOBALANCO('P1')"), "50.00 10 10") << "the cancelled count is no balance";
    // A product with no balance still gives one row, with a null quantity shown here as -1.
    EXPECT_EQ(Linhas("select coalesce(QUANTIDADE, -1) from SPULTIMOBALANCO('P9')"), "-1.00");

    // a current balance procedure stands for the three
    copia->Exec("alter procedure SPSAIDAMERCADORIA (CODIGO varchar(11), DATABALANCO date, HORABALANCO date) "
                "returns (QUANTIDADE double precision) as begin suspend; end");
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), 7));
    EXPECT_EQ(Inteiro("select count(*) from rdb$procedures where rdb$procedure_name = 'SPSAIDAMERCADORIA' and "
                      "rdb$procedure_source containing 'SP_VERSAO'"), 0);
}

// ---- lines 9, 12 and 13

TEST_P(Manuais, SubtracaoDeEstoqueEFreteDasCidades)
{
    if (Inteiro("select count(*) from rdb$procedures where rdb$procedure_name = 'SPSUBTRAIESTOQUE'") == 1)
        copia->Exec("drop procedure SPSUBTRAIESTOQUE");
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), 9));
    EXPECT_EQ(avisos, QStringList{SUCESSO_REINICIO_2});
    EXPECT_EQ(reconexoes, 1);
    copia->Exec("insert into ACEC1101 (CODIGO, ESTOQUE) values ('P1', 10)");
    copia->Exec("execute procedure SPSUBTRAIESTOQUE('P1', 3)");
    EXPECT_EQ(Linhas("select ESTOQUE from ACEC1101 where CODIGO = 'P1'"), "7.00");
    avisos.clear();
    // The procedure exists by now, so the step fails. The restart count was not reset and stays at
    // the 1 of the first run.
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), 9));
    EXPECT_EQ(erros, QStringList{ERRO_ATUALIZACAO});
    EXPECT_EQ(reconexoes, 1);

    for (const char* c : {"FRETEVALOR", "FRETETIPO"})
        if (Existe(QString("AUGC1601.") + c))
            copia->Exec(QString("alter table AUGC1601 drop ") + c);
    avisos.clear();
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), 12));
        EXPECT_TRUE(Existe("AUGC1601.FRETEVALOR") && Existe("AUGC1601.FRETETIPO"));
        EXPECT_TRUE(avisos.isEmpty());
        EXPECT_EQ(reconexoes, 1) << "no restart";
    }
}

struct CasoCodigoMsg {
    const char* nome;
    // Statements run in order. An entry "@" is not SQL: it marks where the three rows go in, for
    // layouts that must already hold data when the next statement runs. Without it the rows go in
    // last.
    QStringList preparo;   // an older layout of the message code, with its rows
    bool sucesso;
    const char* depois;    // the codes afterwards, by CODIGO
};

TEST_P(Manuais, CodigoDaMensagemGuardaOsValores)
{
    // A two-character code, a one-character code and a null, so the step is checked for keeping
    // each kind.
    const char* const linhas = "insert into ALFM2001 (CODIGO, CODIGO_MSG) values (1, 'A1'); "
                               "insert into ALFM2001 (CODIGO, CODIGO_MSG) values (2, '7'); "
                               "insert into ALFM2001 (CODIGO) values (3)";
    // The second case rebuilds the state of a run that broke off midway: the codes are only in
    // CODMSGTMP and CODIGO_MSG is gone. The step must take them from there. In the third, 'ABCD'
    // has four characters and cannot fit the new width of 3, so the step must refuse and leave the
    // codes as they were.
    const std::vector<CasoCodigoMsg> casos = {
        {"mais estreita", {"alter table ALFM2001 drop CODIGO_MSG", "alter table ALFM2001 add CODIGO_MSG varchar(2)"},
         true, "1 A1, 2 7, 3 -"},
        {"sobra de uma rodada que falhou",
         {"alter table ALFM2001 drop CODIGO_MSG", "alter table ALFM2001 add CODIGO_MSG varchar(2)", "@",
          "alter table ALFM2001 add CODMSGTMP varchar(3)", "update ALFM2001 set CODMSGTMP = CODIGO_MSG",
          "alter table ALFM2001 drop CODIGO_MSG"},
         true, "1 A1, 2 7, 3 -"},
        {"código longo", {"alter table ALFM2001 alter CODIGO_MSG type varchar(5)", "@",
                          "update ALFM2001 set CODIGO_MSG = 'ABCD' where CODIGO = 2"},
         false, "1 A1, 2 ABCD, 3 -"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one copy, so the rows of the previous case have to go before the same
        // codes are inserted again.
        copia->Exec("delete from ALFM2001");
        bool linhasFeitas = false;
        for (const QString& p : c.preparo) {
            if (p == "@") {
                // The text is cut at "; " because each insert is executed as a statement of its
                // own.
                for (const QString& l : QString(linhas).split("; "))
                    copia->Exec(l);
                linhasFeitas = true;
            } else {
                copia->Exec(p);
            }
        }
        if (!linhasFeitas)
            for (const QString& l : QString(linhas).split("; "))
                copia->Exec(l);
        avisos.clear();
        erros.clear();
        reconexoes = 0;
        EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), 13));
        if (c.sucesso) {
            EXPECT_EQ(avisos, QStringList{SUCESSO_REINICIO_2});
            EXPECT_EQ(reconexoes, 1);
            // Measured in characters, not bytes, so the result does not depend on the character
            // set of the column.
            EXPECT_EQ(Inteiro("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f on "
                              "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = 'ALFM2001' and "
                              "rf.rdb$field_name = 'CODIGO_MSG'"), 3);
        } else {
            EXPECT_EQ(erros, QStringList{"Erro! Atualização não foi realizada, ou já tenha sido executada nesse banco "
                                         "de dados. "});
            EXPECT_EQ(reconexoes, 0);
        }
        // Checked after success and refusal alike. The null code shows as '-', so row 3 also
        // proves that no empty text was put in its place.
        EXPECT_EQ(Linhas("select CODIGO, coalesce(trim(CODIGO_MSG), '-') from ALFM2001 order by CODIGO"), c.depois);
        // The temporary column must be gone even when the step refuses.
        EXPECT_FALSE(Existe("ALFM2001.CODMSGTMP"));
    }
}

// ---- lines 17, 18, 30 and 32: columns without a restart

struct CasoColunas {
    int linha;
    std::vector<const char*> colunas;   // TABLE.COLUMN, dropped first where the template has them
    int avisosNaSegunda;                // "Erro! Não foi possível criar campo: " per script that fails
};

TEST_P(Manuais, ColunasSemReinicio)
{
    const std::vector<CasoColunas> casos = {
        {17, {"AVEC85IT.AUX4", "AVEC85IT.AUX5", "AVEC85IT.AUX6", "AVEC85IT.AUX7", "AVEC85IT.AUX8", "AVEC85IT.AUX9",
              "AVEC85IT.OBS2", "AVEC85IT.OBS3"}, 2},
        {18, {"ADEC01DEIT.DEITQUANTIDADEVENDIDA"}, 0},
        {30, {"ADEC01DE.DEREFERENCIADOCUMENTO", "ADEC01DE.DEREFERENCIASERIE", "AVEC8501.VEREFERENCIADOCUMENTO",
              "AVEC8501.VEREFERENCIASERIE"}, 0},
        {32, {"AUGC0501.FPLACA"}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        for (const char* o : c.colunas)
            if (Existe(o))
                copia->Exec("alter table " + QString(o).section('.', 0, 0) + " drop " + QString(o).section('.', 1));
        avisos.clear();
        reconexoes = 0;
        // lines below 60 ask first; the default answer of the test engine is the first one, "Sim"
        EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), c.linha));
        for (const char* o : c.colunas)
            EXPECT_TRUE(Existe(o)) << o;
        EXPECT_TRUE(avisos.isEmpty()) << avisos.join(" | ").toStdString();
        // avisos was found empty just above, so what it holds after this call comes from the
        // second run alone.
        EXPECT_EQ(ExecutarLinhaAtualizacao(Janela(), c.linha), true);
        EXPECT_EQ(avisos.size(), c.avisosNaSegunda);
        for (const QString& a : avisos)
            EXPECT_TRUE(a.startsWith("Erro! Não foi possível criar campo: ")) << a.toStdString();
        EXPECT_EQ(reconexoes, 0);
    }
}

// ---- lines 15 and 16: tables made anew only while empty

TEST_P(Manuais, DevolucoesComLinhasFicam)
{
    // One return is entered and the items are emptied, so a single run meets both a table it must
    // keep and one it may make anew.
    copia->Exec("insert into ADEC01DE (DECODIGO, DELOCAL) values (7, '01')");
    copia->Exec("delete from ADEC01DEIT");
    if (Inteiro("select count(*) from rdb$generators where rdb$generator_name = 'GEN_DECODIGO'") == 0)
        copia->Exec("create generator gen_deCodigo");
    // A value the step could not leave by chance: if it made the generator again, numbering would
    // restart and new returns could repeat old codes.
    copia->Exec("set generator gen_deCodigo to 41");
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Janela(), 15));
    EXPECT_EQ(Inteiro("select count(*) from ADEC01DE"), 1) << "the return is kept";
    EXPECT_TRUE(Existe("ADEC01DE.DELOCAL"));
    EXPECT_EQ(avisos, QStringList{"Tabelas com devoluções não foram reconstruídas: ADEC01DE"});
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ADEC01DEIT'"), 9)
        << "the empty items table is made in its 2003 layout";
    // gen_id with a step of 0 reads the value without advancing it.
    EXPECT_EQ(Inteiro("select gen_id(gen_deCodigo, 0) from rdb$database"), 41);
    copia->Exec("insert into ACEC1101 (CODIGO, ESTOQUE) values ('P1', 10)");
    // The stock goes from 10 to 13, which shows that the procedure can be called after the step
    // and adds the quantity.
    copia->Exec("execute procedure SPSOMAESTOQUE('P1', 3)");
    EXPECT_EQ(BancoEsquema::Linhas("select ESTOQUE from ACEC1101 where CODIGO = 'P1'"), "13.00");
    EXPECT_EQ(reconexoes, 0);
}

TEST_P(Manuais, ContabilidadePorEmpresaGuardaOsLancamentos)
{
    QStringList perguntas;
    QString resposta = "Não";
    // The window's own question, starting "Essa atualização", gets "Sim" so that the step is
    // reached; the step's question gets resposta. That is captured by reference, so changing it
    // later changes the answer of this same engine. The runs use e(), since another Janela() would
    // lose the callback.
    Janela().Ctx().MostraPergunta = [&](const QString& p, const QStringList&) {
        perguntas << p;
        return p.startsWith("Essa atualização") ? QString("Sim") : resposta;
    };
    // The whole schema is listed before the refused run, so a table dropped or altered in spite of
    // "Não" shows up as a difference.
    const QStringList antes = Metadados();
    const int registros = Inteiro("select count(*) from ARQLOG");
    EXPECT_TRUE(ExecutarLinhaAtualizacao(e(), 16));
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_EQ(perguntas[1], "Serão destruídas tabelas da contabilidade para sua reconstrução. Seu nome de usuário será "
                            "armazenado por segurança. Deseja cotinuar?");
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList()) << "\"Não\" drops nothing";

    // One entry makes ACBM19LC a table to keep, while the empty tables around it are still
    // rebuilt.
    copia->Exec("insert into ACBM19LC (PCCODIGO, LCSEQUENCIA, PACODIGO) values ('1', 1, 1)");
    resposta = "Sim";
    avisos.clear();
    EXPECT_TRUE(ExecutarLinhaAtualizacao(e(), 16));
    EXPECT_EQ(avisos, QStringList{"Tabelas com lançamentos não foram reconstruídas: ACBM19LC"});
    EXPECT_EQ(Inteiro("select count(*) from ACBM19LC"), 1);
    for (const char* t : {"ACBC15DC", "ACBC21SC", "ACBC22FC", "ACBM19TM"}) {
        SCOPED_TRACE(t);
        // The column has to be part of the primary key, not just present, so the key's index is
        // followed to its segments.
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$relation_constraints rc join rdb$index_segments s on "
                                  "s.rdb$index_name = rc.rdb$index_name where rc.rdb$relation_name = '%1' and "
                                  "rc.rdb$constraint_type = 'PRIMARY KEY' and s.rdb$field_name = 'PACODIGO'").arg(t)), 1)
            << "the processed company in the key";
    }
    EXPECT_EQ(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'ACBM19TM'"), 14);
    // The count was taken before both runs: the refused one adds no record and the confirmed one
    // adds exactly one.
    EXPECT_EQ(Inteiro("select count(*) from ARQLOG"), registros + 1) << "the user who confirmed it";
    EXPECT_EQ(Valor("select ACAO from ARQLOG order by ID_SEQUENCIA desc rows 1"),
              "Reconstrução da contabilidade multiempresa");
}

// ---- line 67: the performance indexes

TEST_P(Manuais, IndicesDePerformanceUmaVezCadaNome)
{
    EXPECT_TRUE(RegistroPassos::Instancia().TemDatado("Atualizacao10122004"));
    const auto& linhas = IndicesPerformance();
    // 88 rows but 81 distinct names, compared in capitals: seven rows repeat a name used elsewhere
    // in the table.
    ASSERT_EQ(linhas.size(), 88u);
    QSet<QString> nomes;
    for (const auto& i : linhas)
        nomes.insert(QString(i.nome).toUpper());
    EXPECT_EQ(nomes.size(), 81) << "names the table repeats are made once";

    IndicesAntigos();
    QSet<QString> novos;   // the names the run makes, each with its one notice
    // Worked out before the run, because afterwards a new index can't be told from one the copy
    // already had. Rows whose table or columns are missing from the copy are left out, as no index
    // can be expected for them.
    for (const auto& i : linhas)
        if (TemColunas(i.tabela, i.colunas) && !TemIndice(i.tabela, i.nome))
            novos.insert(QString(i.nome).toUpper());
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 67));
    int feitos = 0;
    for (const auto& i : linhas)
        if (TemColunas(i.tabela, i.colunas)) {
            // Holds for indexes made now and for those already there, so this loop checks the
            // final state and novos the work done.
            EXPECT_TRUE(TemIndice(i.tabela, i.nome)) << i.numero << " " << i.nome;
            ++feitos;
        }
    EXPECT_GT(feitos, 70) << "nearly every table and column is on the template";
    for (const char* n : {"ACEM14ITAUX1X", "AATC01AOITAOITCODIGOX", "AATC06ATATCODIGOX", "AATC01ASASCODIGOX"})
        EXPECT_TRUE(Inteiro(QString("select count(*) from rdb$indices where rdb$index_name = '%1'").arg(n)) == 1) << n;
    // Position 0 is the leading column, and it tells which of the definitions sharing this name
    // was built.
    EXPECT_EQ(Valor("select trim(rdb$field_name) from rdb$index_segments where rdb$index_name = 'ACRC5001COMPOSTO1X' "
                    "and rdb$field_position = 0"), "NUMERO_DOCUMENTO") << "row 14 never where row 13 was";
    EXPECT_EQ(Inteiro("select rdb$unique_flag from rdb$indices where rdb$index_name = 'ACEM14IT_INDEX'"), 1);
    // Index type 1 is a descending index in the system tables.
    EXPECT_EQ(Inteiro("select rdb$index_type from rdb$indices where rdb$index_name = 'DATAHORA_ACEM14IT_DESC'"), 1);
    EXPECT_FALSE(TemIndice("ACEM14IT", "ACEM14IT0"));
    EXPECT_FALSE(TemIndice("ACEM1401", "ACEM14010"));
    EXPECT_TRUE(avisos.contains("Indice Unique criado no acem14it)"));
    EXPECT_TRUE(avisos.contains("Indice duplicado excluído do Acem14it (acem14it0)"));
    EXPECT_TRUE(avisos.contains("Indice duplicado excluído do Acem1401 (acem14010)."));
    EXPECT_TRUE(avisos.contains("Criado índice Acrc5002Composto2X ")) << "the notice as the step words it";
    QSet<QString> avisados;
    // avisados takes only names that are also in novos, so the equality below means that each
    // index made had its notice shown.
    for (const auto& i : linhas)
        if (avisos.contains(QString::fromUtf8(i.aviso)) && novos.contains(QString(i.nome).toUpper()))
            avisados.insert(QString(i.nome).toUpper());
    EXPECT_EQ(avisados, novos);
    EXPECT_GT(novos.size(), 60);

    // a second run makes nothing and shows only the two failures
    const QStringList antes = Metadados();
    avisos.clear();
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 67));
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList());
    // The two failures are dropping acem14010, already gone, and making the unique index, already
    // there. Nothing is said of acem14it0, whose removal goes with making the unique index.
    ASSERT_EQ(avisos.size(), 2) << avisos.join(" | ").toStdString();
    EXPECT_TRUE(avisos[0].startsWith("Não foi possível excluir índice acem1401: "));
    EXPECT_TRUE(avisos[1].startsWith("Não foi possível criar índice acem14it: "));
}

TEST_P(Manuais, ItensRepetidosGuardamOIndiceAntigo)
{
    IndicesAntigos();
    // The primary key would refuse the repeated items inserted below, so it has to go first.
    copia->Exec("alter table ACEM14IT drop constraint PK_ACEM14IT_LOCAL");   // an older layout without the key
    const char* ins = "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO) values ";
    // The two items differ only in the product, which is enough to stop the unique index from
    // being built.
    copia->Exec(QString(ins) + "(10, 'C1', 5, '1', 3, '01', 'A')");
    copia->Exec(QString(ins) + "(10, 'C1', 5, '1', 3, '01', 'B')");
    EXPECT_TRUE(ExecutarLinhaAtualizacao(Novo(), 67));
    EXPECT_FALSE(TemIndice("ACEM14IT", "ACEM14IT_INDEX"));
    // The old index may be dropped only once the unique one stands; otherwise searches on these
    // columns would be left without either.
    EXPECT_TRUE(TemIndice("ACEM14IT", "ACEM14IT0")) << "the items keep an index on those columns";
    EXPECT_EQ(Inteiro("select count(*) from ACEM14IT"), 2);
    bool aviso = false;
    // The fixed part of the notice is 40 characters long, so a size above 45 means that more text
    // follows it.
    for (const QString& a : avisos)
        aviso = aviso || (a.startsWith("Não foi possível criar índice acem14it: ") && a.size() > 45);
    EXPECT_TRUE(aviso) << "with the server's text";
    EXPECT_TRUE(TemIndice("ACEM14IT", "DATAHORA_ACEM14IT")) << "the rows after the key still run";
}

// ---- line 88: the products' NCM code

TEST_P(Manuais, NcmSegueAClassificacao)
{
    // Classification 7 carries the number 12345678, which the products should receive as
    // 1234.56.78.
    copia->Exec("insert into AFVC1201 (CODIGO, NUMERO_CF) values (7, '12345678')");
    // Both products go in before the trigger exists, so their 'x' and 'y' stay as typed until
    // something updates them.
    copia->Exec("insert into ACEC1101 (CODIGO, CLASSIFICACAO_FISCAL, NCCODIGO) values ('P1', '7', 'x')");
    copia->Exec("insert into ACEC1101 (CODIGO, CLASSIFICACAO_FISCAL, NCCODIGO) values ('P2', '', 'y')");
    QStringList perguntas;
    Novo().Ctx().MostraPergunta = [&](const QString& p, const QStringList&) {
        perguntas << p;
        return QString("Não");
    };
    EXPECT_TRUE(ExecutarLinhaAtualizacao(e(), 88));
    EXPECT_EQ(perguntas, QStringList{"Deseja executar Update atualização campo NCM (ACEC1101)?"});
    EXPECT_EQ(Linhas("select CODIGO, NCCODIGO from ACEC1101 where CODIGO in ('P1', 'P2') order by CODIGO"), "P1 x, P2 y")
        << "\"Não\" leaves the products until their next change";

    // the trigger: on insert and on update, a classification that matches none (or is no number) gives null
    copia->Exec("insert into ACEC1101 (CODIGO, CLASSIFICACAO_FISCAL) values ('P3', '7')");
    // 'A1' can't be read as a number. The insert must still succeed, with the typed 'z' replaced
    // by null; P5, with no classification, loses its 'w' the same way.
    copia->Exec("insert into ACEC1101 (CODIGO, CLASSIFICACAO_FISCAL, NCCODIGO) values ('P4', 'A1', 'z')");
    copia->Exec("insert into ACEC1101 (CODIGO, NCCODIGO) values ('P5', 'w')");
    EXPECT_EQ(Linhas("select CODIGO, coalesce(NCCODIGO, '-') from ACEC1101 where CODIGO in ('P3', 'P4', 'P5') "
                     "order by CODIGO"), "P3 1234.56.78, P4 -, P5 -");
    // No classification 8 exists, so the code P3 got on insert has to be cleared and not left out
    // of date.
    copia->Exec("update ACEC1101 set CLASSIFICACAO_FISCAL = '8' where CODIGO = 'P3'");
    EXPECT_EQ(Valor("select coalesce(NCCODIGO, '-') from ACEC1101 where CODIGO = 'P3'"), "-");

    // a second run asks again, does not make the trigger again, and "Sim" fills every product
    Novo().Ctx().MostraPergunta = [&](const QString& p, const QStringList&) {
        perguntas << p;
        return QString("Sim");
    };
    avisos.clear();
    EXPECT_TRUE(ExecutarLinhaAtualizacao(e(), 88));
    // Two in all is one question per run, as the list was not cleared between them.
    EXPECT_EQ(perguntas.size(), 2);
    EXPECT_EQ(avisos, QStringList{"Comando executado com sucesso!"});
    // P1 now gets its code from classification 7, while P2, whose classification is empty, loses
    // the 'y' it had kept.
    EXPECT_EQ(Linhas("select CODIGO, coalesce(NCCODIGO, '-') from ACEC1101 where CODIGO in ('P1', 'P2') order by CODIGO"),
              "P1 1234.56.78, P2 -");
    // One trigger of that name, at sequence 0 and with the inactive flag at 0, which means it is
    // switched on.
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$trigger_name = 'TRANSFERE_NCM' and "
                      "rdb$trigger_sequence = 0 and rdb$trigger_inactive = 0"), 1);
}

// Both SQL dialects are covered, as steps send their SQL to databases of either kind; the number
// in the test's name tells which one failed.
INSTANTIATE_TEST_SUITE_P(Dialetos, Manuais, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
