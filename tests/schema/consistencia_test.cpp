// The consistency step and the first steps of the chain and of a forced run, on real databases: the new
// database holds what they make, an older layout reaches it, rows survive the key rebuilds, a second forced run
// changes nothing, and the server-side rules they add work.
#include "BancoEsquema.h"
#include "schema/catalogue/produtos.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Consistencia.h"
#include "schema/upgrade/Passos2003.h"
#include "schema/upgrade/Passos2004.h"
#include "platform/db/Errors.h"
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <string>

using namespace schema;

namespace teste {

class Consistencia : public BancoEsquema {
protected:
    bool TemColuna(const QString& tabela, const QString& coluna)
    {
        return Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = '" + tabela.toUpper()
                       + "' and rdb$field_name = '" + coluna.toUpper() + "'") == 1;
    }
    bool TemRestricao(const QString& nome)
    {
        return Inteiro("select count(*) from rdb$relation_constraints where rdb$constraint_name = '" + nome + "'") == 1;
    }
    bool TemGatilho(const QString& nome)
    {
        return Inteiro("select count(*) from rdb$triggers where rdb$trigger_name = '" + nome.toUpper() + "'") == 1;
    }
    QString ChavePK(const QString& tabela)
    {
        return Valor("select rdb$constraint_name from rdb$relation_constraints where rdb$relation_name = '" + tabela
                     + "' and rdb$constraint_type = 'PRIMARY KEY'");
    }
    static QString Coluna(const char* definicao) { return QString(definicao).trimmed().section(' ', 0, 0).toUpper(); }
    // The chain up to the consistency step, unforced, as a connection runs it.
    void RodarConexao() { Atualizacao01122003(Novo(), false); }
    int Erros() { return Inteiro("select count(*) from ARQLOGEXCEPT"); }
    // What one listing has that the other lacks, for a readable failure.
    static QStringList Diferenca(const QStringList& a, const QStringList& b)
    {
        const QSet<QString> emA(a.begin(), a.end()), emB(b.begin(), b.end());
        QStringList d;
        for (const QString& l : a)
            if (!emB.contains(l))
                d << "- " + l.left(200);
        for (const QString& l : b)
            if (!emA.contains(l))
                d << "+ " + l.left(200);
        return d;
    }
};

// ---- what the steps register and what a new database holds

TEST_P(Consistencia, PassosRegistrados)
{
    const auto& r = RegistroPassos::Instancia();
    for (const char* nome : {"Atualizacao09102003", "AtualizacaoDEFAULT", "Atualizacao24042003", "Atualizacao03092003",
                             "Atualizacao08102003", "Atualizacao17112003", "Atualizacao22102003", "Atualizacao31102003",
                             "Atualizacao13112003", "Atualizacao21112003"}) {
        ASSERT_NE(r.Encontrar(nome), nullptr) << nome;
        EXPECT_TRUE(r.Encontrar(nome)->corpo) << nome;
    }
    for (const char* nome : {"Atualizacao09102003", "VerificarTriggerAUGC50NS", "VerificarTriggerModificacao",
                             "CriarCamposUgOriginado", "Atualizacao24042003", "Atualizacao03092003",
                             "Atualizacao04092003", "Atualizacao08092003", "Atualizacao09092003", "Atualizacao02102003",
                             "Atualizacao08102003", "Atualizacao10102003", "Atualizacao21102003", "Atualizacao22102003",
                             "Atualizacao30102003", "Atualizacao31102003", "Atualizacao13112003", "Atualizacao17112003",
                             "Atualizacao19112003", "Atualizacao21112003", "Atualizacao25112003", "Atualizacao04122003",
                             "Atualizacao16122003", "Atualizacao30122003", "Atualizacao02012004", "Atualizacao22012004",
                             "Atualizacao03032004", "Atualizacao15032004", "Atualizacao26032004",
                             "CriarUpdateProducao12092005"})
        EXPECT_TRUE(r.TemDatado(nome)) << nome;
}

TEST_P(Consistencia, BancoNovoTemOQueOsPassosListam)
{
    EXPECT_EQ(Erros(), 0);
    // 09102003: eleven columns (the twelfth request repeats the seventh), two tables, a key and three foreign keys
    QStringList colunas;
    for (const auto& c : ColunasAtualizacao09102003())
        colunas << QString(c.tabela) + "." + Coluna(c.definicao);
    colunas.removeDuplicates();
    EXPECT_EQ(colunas.size(), 11);
    for (const auto& c : ColunasAtualizacao09102003())
        EXPECT_TRUE(TemColuna(c.tabela, Coluna(c.definicao))) << c.tabela << " " << c.definicao;
    for (const char* k : {"PK_AATC05AC", "PK_AUGC03CO", "FK_AUGC03COCL", "FK_AUGC03COAE", "FK_AUGC03COAC"})
        EXPECT_TRUE(TemRestricao(k)) << k;
    EXPECT_EQ(Inteiro("select count(*) from rdb$ref_constraints where rdb$constraint_name starting with 'FK_AUGC03CO' "
                      "and rdb$update_rule = 'CASCADE' and rdb$delete_rule = 'SET NULL'"), 3);

    // the consistency step: CADCOM (12 columns), the eight AFVC0901 columns, the change dates, the sentinel last
    const auto& cons = ColunasConsistencia();
    ASSERT_EQ(cons.size(), 12u + 8u + 2u + 1u);
    EXPECT_EQ(QString(cons.back().tabela) + "." + Coluna(cons.back().definicao), "ADEC01DEIT.DEITREFERENCIADOCUMENTO");
    for (const auto& c : cons)
        EXPECT_TRUE(TemColuna(c.tabela, Coluna(c.definicao))) << c.tabela << " " << c.definicao;
    EXPECT_GE(Inteiro("select count(*) from rdb$relation_fields where rdb$relation_name = 'CADCOM'"), 12)
        << "its twelve, and what later steps of the chain add";
    for (const char* t : {"TR_ACEC1101PRATIVOINS", "TR_ACEC1101PRATIVOUPD", "TR_ALFM2001_EXMVTO", "TR_RRCODIGO"})
        EXPECT_TRUE(TemGatilho(t)) << t;
    EXPECT_EQ(Inteiro("select count(*) from rdb$generators where rdb$generator_name = 'GEN_RRCODIGO'"), 1);
    for (const auto& r : ReconstrucoesChave())
        if (r.chave) {
            EXPECT_TRUE(TemRestricao(r.chave)) << r.chave;
        }
    for (const char* k : {"PK_ADEC01DE", "PK_ADEC01DEIT", "PK_ACEC1101_CODIGO"})
        EXPECT_TRUE(TemRestricao(k)) << k;

    // 24042003: nine accounting tables (and the history table), 03092003: seven transport tables, two generators
    for (const auto* t : TabelasAtualizacao24042003())
        for (const auto& c : t->columns)
            EXPECT_TRUE(TemColuna(t->name, c.name)) << t->name << "." << c.name;
    EXPECT_EQ(TabelasAtualizacao24042003().size(), 9u);
    EXPECT_EQ(Inteiro("select count(*) from rdb$generators where rdb$generator_name = 'GEN_LCSEQUENCIA'"), 1);
    EXPECT_EQ(TabelasAtualizacao03092003().size(), 7u);
    for (const auto* t : TabelasAtualizacao03092003())
        for (const auto& c : t->columns)
            if (QString(c.name) != "TFTIPOCOBRANCA") {   // 31102003 takes it away while no row holds one
                EXPECT_TRUE(TemColuna(t->name, c.name)) << t->name << "." << c.name;
            }
    for (const char* g : {"GEN_TCCODIGO", "GEN_TNCODIGO"})
        EXPECT_EQ(Inteiro(QString("select count(*) from rdb$generators where rdb$generator_name = '%1'").arg(g)), 1) << g;
    EXPECT_TRUE(TemRestricao("FK_ACVC04TNITTN"));
    // 08102003: the print layouts, 21 rows of layout 2
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR = 2"), 21);
    EXPECT_EQ(Linhas("select IPHORIZONTAL, IPVERTICAL, coalesce(IPFONTECOR, '-'), coalesce(IPFONTENEGRITO, '-') "
                     "from AUGC11IP where IPCODIGO = 46"), "210.00 290.00 - -");
    // the column packages of the forced list, which a new database runs once
    for (const char* passo : {"Atualizacao17112003", "Atualizacao22102003", "Atualizacao31102003", "Atualizacao13112003",
                              "Atualizacao21112003"}) {
        ASSERT_FALSE(Pacote2003(passo).colunas.empty()) << passo;
        for (const auto& c : Pacote2003(passo).colunas)
            EXPECT_TRUE(TemColuna(c.tabela, Coluna(c.definicao))) << passo << " " << c.tabela << "." << c.definicao;
    }
    EXPECT_EQ(Pacote2003("Atualizacao22102003").colunas.size(), 30u);
    EXPECT_EQ(Pacote2003("Atualizacao13112003").colunas.size(), 22u);
    // the layouts that the base takes from their steps: the SMS agenda, the requests, the production work tables
    for (const char* c : {"AUGC34MA.MAHORAULTIMOENVIO", "ACEC11IN.INOBSERVACAO", "ACEC11INIT.INITRESPOSTA",
                          "AGPC10OPFS.OPFSCUSTO", "AGPC10OPCM.OPCMGENERICO", "AGPC10OPFU.OPFUFINALIZADO"})
        EXPECT_TRUE(TemColuna(QString(c).section('.', 0, 0), QString(c).section('.', 1))) << c;
    EXPECT_EQ(Inteiro("select rdb$field_length from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
                      "rf.rdb$field_source where rf.rdb$relation_name = 'EA' and rf.rdb$field_name = 'SENHAEXCLUSAOOS'"),
              200) << "room for the protected form";
}

TEST_P(Consistencia, SegundaRodadaForcadaNaoMudaNada)
{
    Atualizacao01122003(Novo(), true);
    const QStringList antes = Metadados();
    const int erros = Erros();
    Atualizacao01122003(Novo(), true);
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList());
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR = 2"), 21);
    EXPECT_EQ(Erros(), erros);
    EXPECT_EQ(erros, 0);
}

// ---- interrupted before the sentinel: the next connection completes and the result is the same

TEST_P(Consistencia, InterrompidoAntesDaSentinelaCompletaNaProximaConexao)
{
    SemCatalogoDeIndices("AATC01AO");   // an older database: its assistance columns not held by the catalogue
    const QStringList inteiro = Metadados();
    // 09102003 stopped after its tenth column, the consistency step after its fiscal-book trigger
    copia->Exec("drop table AUGC03CO");
    copia->Exec("alter table AATC01AS drop ASBLOQUEAREDICAO");   // nor had the later steps run (2016's sentinel)
    copia->Exec("alter table ACXM80MV drop MVTELEENTREGA");      // nor the chain's last step (the chain's gate)
    copia->Exec("alter table AATC01AO drop ANCODIGO");          // nor the assistance step (it adds to AUGC03CO)
    copia->Exec("alter table AATC03AE drop AETIPO");            // nor its prerequisite package (that too)
    copia->Exec("alter table AATC01AOIT drop FOCONSECIONARIA");
    copia->Exec("alter table AATC01AO drop TVCODIGO");
    copia->Exec("alter table AUGC0501 drop FODATAALTERACAO");
    copia->Exec("alter table AUGC0301 drop CLDATAALTERACAO");
    copia->Exec("alter table ADEC01DEIT drop DEITREFERENCIADOCUMENTO");
    copia->Exec("drop trigger TR_ACEC1101PRATIVOUPD");
    copia->Exec("drop trigger TR_ACEC1101PRATIVOINS");
    RodarConexao();
    EXPECT_EQ(Erros(), 0);
    EXPECT_EQ(Diferenca(inteiro, Metadados()), QStringList());
}

// ---- key rebuilds on older layouts keep every row

TEST_P(Consistencia, ItensRepetidosGanhamSequenciasNovasEAChave)
{
    // the older layout had none of the later objects that read MELOCAL (the 2017 and 2018 steps make them)
    for (const char* o : {"trigger TR_MEITINSERIITEMREFERENTE", "trigger TR_ACEM1401RATEIODESPESAS",
                          "trigger TR_ACEM1401RATEIOSEGURO", "trigger TR_ACEM1401RATEIOFRETE",
                          "trigger TR_ACEM1401RATEIODESCONTO", "procedure SPINSERIACEM14ITREFERENTE",
                          "procedure SPACEM14MCSP_INSERE"})
        copia->Exec(QString("drop ") + o);
    copia->Exec("alter table ACEM14IT drop constraint PK_ACEM14IT_LOCAL");
    // the apportionment triggers of a later layout read MELOCAL; an older layout had neither
    for (const char* t : {"TR_ACEM1401RATEIODESPESAS", "TR_ACEM1401RATEIOSEGURO", "TR_ACEM1401RATEIOFRETE",
                          "TR_ACEM1401RATEIODESCONTO"})
        if (Inteiro(QString("select count(*) from rdb$triggers where rdb$trigger_name = '%1'").arg(t)) == 1)
            copia->Exec(QString("drop trigger %1").arg(t));
    // and so do the stock procedures of the 2013 layout (the balance empties its body first)
    for (const QString& p : Linhas("select distinct trim(rdb$dependent_name) from rdb$dependencies"
                                   " where rdb$depended_on_name = 'ACEM14IT' and rdb$field_name = 'MELOCAL'"
                                   " and rdb$dependent_type = 5").split(", ", Qt::SkipEmptyParts))
        copia->Exec(QString("alter procedure %1 as begin end").arg(p));
    // and the card-brand triggers of that layout
    for (const QString& t : Linhas("select distinct trim(rdb$dependent_name) from rdb$dependencies"
                                   " where rdb$depended_on_name = 'ACEM14IT' and rdb$field_name = 'MELOCAL'"
                                   " and rdb$dependent_type = 2").split(", ", Qt::SkipEmptyParts))
        copia->Exec(QString("drop trigger %1").arg(t));
    copia->Exec("alter table ACEM14IT drop MELOCAL");
    const char* ins = "insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, CODIGOPRODUTO) values ";
    copia->Exec(QString(ins) + "(10, 'C1', 5, '1', 3, 'A')");
    copia->Exec(QString(ins) + "(10, 'C1', 5, '1', 3, 'B')");
    copia->Exec(QString(ins) + "(10, 'C1', 5, '1', 3, 'C')");
    copia->Exec(QString(ins) + "(10, 'C1', 5, '1', 1, 'D')");
    copia->Exec(QString(ins) + "(99, 'C2', 5, '1', 40, 'E')");
    QStringList andamento;
    Novo().Ctx().Andamento = [&](const QString& t) { andamento << t; };
    CorpoAtualizacaoDEFAULT(e(), true);
    EXPECT_EQ(andamento, QStringList{"Criando Chave de Movimento. Aguarde um momento..."});
    EXPECT_EQ(Linhas("select CODIGOPRODUTO, SEQUENCIA, MELOCAL from ACEM14IT order by CODIGOPRODUTO"),
              "A 3 01, B 41 01, C 42 01, D 1 01, E 40 01");
    EXPECT_EQ(ChavePK("ACEM14IT"), "PK_ACEM14IT_LOCAL");
}

TEST_P(Consistencia, ReconstrucoesGuardamOsValores)
{
    // the till number of ACEMAUX1 goes through a work column
    copia->Exec("alter table ACEMAUX1 drop constraint PK_ACEMAUX1");
    copia->Exec("alter table ACEMAUX1 drop FILIAL");
    copia->Exec("alter table ACEMAUX1 alter CAIXA drop not null");
    copia->Exec("insert into ACEMAUX1 (CODIGO, SEQ, CAIXA) values (1, 1, '05')");
    copia->Exec("insert into ACEMAUX1 (CODIGO, SEQ, CAIXA) values (1, 2, null)");
    // the agenda keyed on a code nobody filled: AGCODIGO from CODIGO (a test column of the older layout)
    copia->Exec("alter table AUGC3301 drop constraint PK_AUGC3301");
    copia->Exec("alter table AUGC3301 drop AGCODIGO");
    copia->Exec("alter table AUGC3301 drop CLCODIGO");
    copia->Exec("alter table AUGC3301 add CODIGO varchar(10)");
    copia->Exec("insert into AUGC3301 (CODIGO, AGID) values ('7', 'F')");
    copia->Exec("insert into AUGC3301 (CODIGO, AGID) values ('9', 'A')");
    // returns: the items take the highest location of their return
    copia->Exec("alter table ADEC01DEIT drop constraint PK_ADEC01DEIT");
    copia->Exec("drop index IDX_ADEC01DEIT_DELOCAL");     // the returns creator of the 2018 step adds it
    copia->Exec("alter table ADEC01DEIT drop DELOCAL");
    copia->Exec("insert into ADEC01DE (DECODIGO, DELOCAL) values (1, '02')");
    copia->Exec("insert into ADEC01DE (DECODIGO, DELOCAL) values (2, '03')");
    copia->Exec("insert into ADEC01DEIT (DECODIGO, DEITSEQUENCIA) values (1, 1)");
    copia->Exec("insert into ADEC01DEIT (DECODIGO, DEITSEQUENCIA) values (2, 1)");
    // the rates' key column
    copia->Exec("alter table AFVCALIQ drop constraint PK_AFVCALIQ");
    copia->Exec("alter table AFVCALIQ drop CHAVE");
    copia->Exec("insert into AFVCALIQ (CODIGO, ALIQUOTA) values ('SP', 18)");
    // the retentions' code, added as a required column to a table that holds rows
    copia->Exec("alter table AUGC16RT drop constraint PK_AUGC16RT");
    copia->Exec("alter table AUGC16RT drop RTCODIGO");
    copia->Exec("insert into AUGC16RT (FOCODIGO, RCCODIGO) values ('F1', 'R1')");
    copia->Exec("insert into AUGC16RT (FOCODIGO, RCCODIGO) values ('F1', 'R2')");

    CorpoAtualizacaoDEFAULT(Novo(), true);
    EXPECT_EQ(Linhas("select CODIGO, SEQ, CAIXA from ACEMAUX1 order by SEQ"), "1 1 05, 1 2 00");
    EXPECT_FALSE(TemColuna("ACEMAUX1", "CAIXATMP"));
    EXPECT_EQ(ChavePK("ACEMAUX1"), "PK_ACEMAUX1");
    EXPECT_EQ(Linhas("select AGCODIGO, AGID from AUGC3301 order by AGCODIGO"), "7 F, 9 A");
    EXPECT_FALSE(TemColuna("AUGC3301", "CODIGO"));
    EXPECT_TRUE(TemColuna("AUGC3301", "CLCODIGO")) << "its gate, so it does not run again";
    EXPECT_EQ(ChavePK("AUGC3301"), "PK_AUGC3301");
    EXPECT_EQ(Linhas("select DECODIGO, DELOCAL from ADEC01DEIT order by DECODIGO"), "1 02, 2 03");
    EXPECT_EQ(ChavePK("ADEC01DEIT"), "PK_ADEC01DEIT");
    EXPECT_EQ(ChavePK("ADEC01DE"), "PK_ADEC01DE");
    EXPECT_EQ(Linhas("select CODIGO, CHAVE, ALIQUOTA from AFVCALIQ"), "SP 0 18.00");
    EXPECT_EQ(ChavePK("AFVCALIQ"), "PK_AFVCALIQ");
    EXPECT_EQ(Linhas("select RTCODIGO, RCCODIGO from AUGC16RT order by RCCODIGO"), "1 R1, 2 R2");
    EXPECT_EQ(ChavePK("AUGC16RT"), "PK_AUGC16RT");
    EXPECT_EQ(Erros(), 0) << Linhas("select substring(EXCEXCECAO from 1 for 600) from ARQLOGEXCEPT", "\n").toStdString();

    // codes that are not numbers: the rows are numbered in code order
    copia->Exec("alter table AUGC3301 drop constraint PK_AUGC3301");
    copia->Exec("alter table AUGC3301 drop CLCODIGO");
    copia->Exec("alter table AUGC3301 drop AGCODIGO");
    copia->Exec("alter table AUGC3301 add CODIGO varchar(10)");
    copia->Exec("update AUGC3301 set CODIGO = iif(AGID = 'F', 'B', 'A')");
    CorpoAtualizacaoDEFAULT(Novo(), true);
    EXPECT_EQ(Linhas("select AGCODIGO, AGID from AUGC3301 order by AGCODIGO"), "1 A, 2 F");
}

TEST_P(Consistencia, ChaveRecusadaDevolveAAntiga)
{
    // cheques keyed without their sequence; two cheques differ only in their note (columns of the older key)
    copia->Exec("alter table ARQCHE01 drop constraint PK_ARQCHE01");
    copia->Exec("alter table ARQCHE01 drop CHSEQUENCIA");
    copia->Exec("alter table ARQCHE01 alter OBSERVACAO set not null");
    copia->Exec("alter table ARQCHE01 add constraint PK_ARQCHE01_ANTIGA primary key (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, OBSERVACAO)");
    copia->Exec("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, OBSERVACAO) values ('001', '1', '10', 'a')");
    copia->Exec("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE, OBSERVACAO) values ('001', '1', '10', 'b')");
    CorpoAtualizacaoDEFAULT(Novo(), true);
    EXPECT_EQ(Inteiro("select count(*) from ARQCHE01"), 2) << "no row is lost";
    EXPECT_GE(Erros(), 1) << "the refusal is reported";
    EXPECT_FALSE(TemRestricao("PK_ARQCHE01"));
    EXPECT_EQ(ChavePK("ARQCHE01"), "PK_ARQCHE01_ANTIGA") << "the old key is put back";
}

// ---- widening: a common user is stopped, the master widens with every value kept

TEST_P(Consistencia, AlargamentoParaOUsuarioComumEOMestreAlarga)
{
    copia->Exec("alter table ACEM14MC add MCAUX integer");    // a second column, so the key column can be remade
    copia->Exec("alter table ACEM14MC drop constraint PK_ACEM14MC");
    copia->Exec("alter table ACEM14MC drop MCSEQUENCIA");
    copia->Exec("alter table ACEM14MC add MCSEQUENCIA smallint not null");
    copia->Exec("alter table ACEM14MC add constraint PK_ACEM14MC primary key (MCSEQUENCIA)");
    copia->Exec("insert into ACEM14MC (MCSEQUENCIA) values (1)");
    copia->Exec("insert into ACEM14MC (MCSEQUENCIA) values (300)");
    auto& comum = Novo();
    comum.Ctx().IbUserName = "JOAO";
    EXPECT_THROW(CorpoAtualizacaoDEFAULT(comum, true), db::EAbort);
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_EQ(avisos.last(), AVISO_ATUALIZACAO_PENDENTE);
    EXPECT_EQ(Inteiro("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
                      "rf.rdb$field_source where rf.rdb$relation_name = 'ACEM14MC' and rf.rdb$field_name = 'MCSEQUENCIA'"),
              7);
    // the run at connection stops there too, silently
    auto& conexao = Novo();
    conexao.Ctx().IbUserName = "JOAO";
    copia->Exec("alter table ADEC01DEIT drop DEITREFERENCIADOCUMENTO");
    AtualizarNaConexao(conexao);
    EXPECT_FALSE(TemColuna("ADEC01DEIT", "DEITREFERENCIADOCUMENTO")) << "the run stopped before the sentinel";

    CorpoAtualizacaoDEFAULT(Novo(), true);
    EXPECT_EQ(Inteiro("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
                      "rf.rdb$field_source where rf.rdb$relation_name = 'ACEM14MC' and rf.rdb$field_name = 'MCSEQUENCIA'"),
              8);
    EXPECT_EQ(Linhas("select MCSEQUENCIA from ACEM14MC order by 1"), "1, 300");
    EXPECT_EQ(ChavePK("ACEM14MC"), "PK_ACEM14MC");
}

TEST_P(Consistencia, UsuarioComumNumBancoNovoNaoFicaPreso)
{
    auto& comum = Novo();
    comum.Ctx().IbUserName = "JOAO";
    AtualizarNaConexao(comum);
    for (const QString& a : avisos)
        EXPECT_FALSE(a.startsWith("Foram detectadas")) << a.toStdString();
    EXPECT_EQ(Erros(), 0);
}

// A base whose very first connection is a common user's: the chain creates the contract keys at the width the
// fifth group widens them to, so nothing is left for a master to do, then or at the next connection.
TEST_P(Consistencia, PrimeiraConexaoDeUsuarioComumNumaBaseNova)
{
    Reabrir(BaseSo(Dialeto()));
    for (int conexao = 1; conexao <= 2; ++conexao) {
        auto& comum = Novo();
        comum.Ctx().IbUserName = "JOAO";
        avisos.clear();
        AtualizarNaConexao(comum);
        for (const QString& a : avisos)
            EXPECT_FALSE(a.startsWith("Foram detectadas")) << conexao << ": " << a.toStdString();
    }
    for (const auto& [tabela, coluna] : AlargamentosConsistencia()[4].colunas)
        if (TemColuna(tabela, coluna)) {
            EXPECT_EQ(Inteiro(QString("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f on "
                                      "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' and "
                                      "rf.rdb$field_name = '%2'").arg(tabela, coluna)),
                      8)
                << tabela << "." << coluna;
        }
}

// ---- server-side rules

TEST_P(Consistencia, RegrasDoServidor)
{
    // deleting a fiscal-book entry deletes its documents and items
    copia->Exec("insert into ALFM2001 (CODIGO, FMNFCODIGO) values (1, 77)");
    copia->Exec("insert into ALFM20NF (FMNFCODIGO) values (77)");
    copia->Exec("insert into ALFM20IT (FMITCODIGO, FMNFCODIGO) values (1, 77)");
    copia->Exec("delete from ALFM2001 where CODIGO = 1");
    EXPECT_EQ(Inteiro("select count(*) from ALFM20NF where FMNFCODIGO = 77"), 0);
    EXPECT_EQ(Inteiro("select count(*) from ALFM20IT where FMNFCODIGO = 77"), 0);
    // a product without its active flag is active
    copia->Exec("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'x')");
    EXPECT_EQ(Valor("select PRATIVO from ACEC1101 where CODIGO = 'P1'"), "S");
    copia->Exec("update ACEC1101 set PRATIVO = null where CODIGO = 'P1'");
    EXPECT_EQ(Valor("select PRATIVO from ACEC1101 where CODIGO = 'P1'"), "S");
    // deleting a carried invoice deletes its items
    copia->Exec("insert into ACVC04TN (TNCODIGO) values (5)");
    copia->Exec("insert into ACVC04TNIT (TNITCODIGO, TNCODIGO) values (1, 5)");
    copia->Exec("delete from ACVC04TN where TNCODIGO = 5");
    EXPECT_EQ(Inteiro("select count(*) from ACVC04TNIT"), 0);
    // a new relation of branch and customer takes its code from the generator
    copia->Exec("insert into AUGC03RR (ANCODIGO, CLCODIGO, RACODIGO) values (0, 'C', 'R')");
    EXPECT_GT(Inteiro("select RRCODIGO from AUGC03RR where CLCODIGO = 'C'"), 0);
}

TEST_P(Consistencia, GatilhoDoLoteDizOMovimento)
{
    CriarTabelaNumeroSerie(e());
    e().CriarCampoTabela("AUGC50NS", "NSMOVIMENTO VARCHAR(1)");    // a later step's column, which the trigger sets
    VerificarTriggerAUGC50NS(e());
    ASSERT_TRUE(TemGatilho("TR_NSMOVIMENTOSALVO_V3"));
    copia->Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (501, '5')");
    copia->Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (101, '1')");
    copia->Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (201, 'C')");
    copia->Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (301, '0')");
    struct Caso { int codigo; const char* operacao; const char* serie; const char* movimento; };
    // a code is one code padded or not: the picker's "00501", a lookup's "501"; a kind the trigger does not
    // map ('C', '0') stays as the operation has it, and the series "AC" makes any kind an entry
    for (const Caso& c : {Caso{1, "501", "1", "E"}, Caso{2, "201", "AC", "E"}, Caso{3, "101", "1", "S"},
                          Caso{4, nullptr, "1", "N"}, Caso{5, "201", "1", "C"}, Caso{6, "00501", "1", "E"},
                          Caso{7, "00101", "1", "S"}, Caso{8, " 101", "1", "S"}, Caso{9, "", "1", "N"},
                          Caso{10, "5X", "1", "N"}, Caso{11, "301", "1", "0"}, Caso{12, "101", "AC", "E"}}) {
        copia->Exec(QString("insert into AUGC50NS (NSCODIGO, OFCODIGO, MESERIE) values (%1, %2, '%3')")
                        .arg(c.codigo).arg(c.operacao ? QString("'%1'").arg(c.operacao) : QString("null"), c.serie));
        EXPECT_EQ(Valor(QString("select NSMOVIMENTO from AUGC50NS where NSCODIGO = %1").arg(c.codigo)), c.movimento)
            << c.codigo;
    }
}

// A database whose lot trigger has the text before codes were compared by value gets the new text from the
// fiscal step at its next connection: the step's sentinel counts the trigger, so its gate opens again.
TEST_P(Consistencia, GatilhoDoLoteAntigoEhTrocadoNaProximaConexao)
{
    CriarTabelaNumeroSerie(e());
    e().CriarCampoTabela("AUGC50NS", "NSMOVIMENTO VARCHAR(1)");
    copia->Exec("CREATE OR ALTER TRIGGER TR_NSMOVIMENTOSALVO_V3 FOR AUGC50NS ACTIVE BEFORE INSERT OR UPDATE POSITION 5 "
                "AS BEGIN IF (COALESCE(TRIM(NEW.OFCODIGO), '') <> '') THEN BEGIN NEW.NSMOVIMENTO = NULL; "
                "SELECT FIRST 1 TIPO_OP FROM AFVC0901 WHERE CAST(COD_OP AS VARCHAR(11)) = TRIM(NEW.OFCODIGO) "
                "INTO NEW.NSMOVIMENTO; IF (NEW.NSMOVIMENTO IN ('5', 'A', 'D') OR NEW.MESERIE = 'AC') THEN "
                "NEW.NSMOVIMENTO = 'E'; ELSE IF (NEW.NSMOVIMENTO IN ('1', '2', '3', '4', '6', '7', '8', '9', 'B')) THEN "
                "NEW.NSMOVIMENTO = 'S'; ELSE NEW.NSMOVIMENTO = 'N'; END IF (NEW.NSMOVIMENTO IS NULL) THEN "
                "NEW.NSMOVIMENTO = 'N'; END");
    copia->Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (501, '5')");
    copia->Exec("insert into AUGC50NS (NSCODIGO, OFCODIGO, MESERIE) values (1, '00501', '1')");
    ASSERT_EQ(Valor("select NSMOVIMENTO from AUGC50NS where NSCODIGO = 1"), "N") << "the older text";

    const Passo* fiscal = RegistroPassos::Instancia().Encontrar("AtualizacaoFiscal");
    ASSERT_NE(fiscal, nullptr);
    ASSERT_TRUE(fiscal->portao);
    fiscal->corpo(Novo(), false);
    EXPECT_FALSE(fiscal->portao(Novo())) << "the sentinel closes the gate";
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$trigger_name = 'TR_NSMOVIMENTOSALVO_V3' and "
                      "rdb$trigger_source containing 'VERSAO_TR:3.2'"),
              1);
    copia->Exec("update AUGC50NS set MESERIE = '1' where NSCODIGO = 1");
    EXPECT_EQ(Valor("select NSMOVIMENTO from AUGC50NS where NSCODIGO = 1"), "E");
    EXPECT_EQ(Erros(), 0);

    // a database that ran the step before the trigger joined its list has the earlier sentinel only
    const QString sentinela = Valor("select first 1 trim(rdb$field_name) from rdb$relation_fields where "
                                    "rdb$relation_name = 'EA' and rdb$field_name starting with 'UGATUALIZAFIS'");
    ASSERT_FALSE(sentinela.isEmpty());
    const int n = sentinela.mid(QString("UGATUALIZAFIS").size()).toInt();
    copia->Exec("alter table EA drop " + sentinela);
    copia->Exec(QString("alter table EA add UGATUALIZAFIS%1 varchar(1)").arg(n - 1));
    EXPECT_TRUE(fiscal->portao(Novo()));
}

// ---- the small steps' own cases

TEST_P(Consistencia, CodigoContabilViraNumeroSoQuandoTodosSao)
{
    copia->Exec("insert into ALFM2001 (CODIGO, CODIGO_CONTABIL) values (1, '123')");
    copia->Exec("insert into ALFM2001 (CODIGO, CODIGO_CONTABIL) values (2, '12A')");
    Atualizacao08092003(Novo(), false);
    EXPECT_EQ(Linhas("select CODIGO_CONTABIL from ALFM2001 order by CODIGO"), "123, 12A");
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_TRUE(avisos.last().contains("nada foi alterado")) << avisos.last().toStdString();

    copia->Exec("update ALFM2001 set CODIGO_CONTABIL = '' where CODIGO = 2");
    Atualizacao08092003(Novo(), false);
    EXPECT_EQ(Linhas("select CODIGO_CONTABIL from ALFM2001 order by CODIGO"), "123, -");
    EXPECT_EQ(Inteiro("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
                      "rf.rdb$field_source where rf.rdb$relation_name = 'ALFM2001' and rf.rdb$field_name = 'CODIGO_CONTABIL'"),
              8);
    EXPECT_FALSE(TemColuna("ALFM2001", "TMPCODIGOCONTABIL"));
}

// An older database may hold the operation's account as text; the base's upgrade brings it to the number the fiscal
// book copies, only when every account is one.
TEST_P(Consistencia, ContaContabilDaOperacaoViraNumeroSoQuandoTodasSao)
{
    copia->Exec("alter table AFVC0901 drop CTA_CONTABIL");
    copia->Exec("alter table AFVC0901 add CTA_CONTABIL varchar(20)");
    copia->Exec("insert into AFVC0901 (COD_OP, CTA_CONTABIL) values ('00001', '4711')");
    copia->Exec("insert into AFVC0901 (COD_OP, CTA_CONTABIL) values ('00002', '1.1.01')");
    copia->Exec("insert into AFVC0901 (COD_OP) values ('00003')");
    const auto tipo = [&] {
        return Inteiro("select f.rdb$field_type from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
                       "rf.rdb$field_source where rf.rdb$relation_name = 'AFVC0901' and rf.rdb$field_name = 'CTA_CONTABIL'");
    };
    const Passo* base = RegistroPassos::Instancia().Encontrar("AtualizacaoBase");
    ASSERT_NE(base, nullptr);
    base->corpo(Novo(), true);
    EXPECT_EQ(Linhas("select CTA_CONTABIL from AFVC0901 order by COD_OP"), "4711, 1.1.01, -");
    EXPECT_EQ(tipo(), 37);
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_TRUE(avisos.last().contains("AFVC0901.CTA_CONTABIL")) << avisos.last().toStdString();

    copia->Exec("update AFVC0901 set CTA_CONTABIL = ' ' where COD_OP = '00002'");
    base->corpo(Novo(), true);
    EXPECT_EQ(Linhas("select CTA_CONTABIL from AFVC0901 order by COD_OP"), "4711, -, -");
    EXPECT_EQ(tipo(), 8);
    EXPECT_FALSE(TemColuna("AFVC0901", "TMPCTACONTABIL"));
}

TEST_P(Consistencia, TipoDeCobrancaComValorFica)
{
    copia->Exec("alter table ACVC06TF add TFTIPOCOBRANCA smallint");    // the column of the older layout
    copia->Exec("insert into ACVC06TF (TFCODIGO, TFTIPOCOBRANCA) values (1, 2)");
    copia->Exec("alter table AUGC3701 drop ANCELULAR");
    Atualizacao31102003(Novo(), false);
    EXPECT_TRUE(TemColuna("ACVC06TF", "TFTIPOCOBRANCA"));
    EXPECT_TRUE(TemColuna("AUGC3701", "ANCELULAR"));

    copia->Exec("update ACVC06TF set TFTIPOCOBRANCA = null");
    copia->Exec("alter table AUGC3701 drop ANCELULAR");
    Atualizacao31102003(Novo(), false);
    EXPECT_FALSE(TemColuna("ACVC06TF", "TFTIPOCOBRANCA"));
}

// The three packages of late October and November 2003 trace under their bare names, also when their
// sentinel is in place (a new database has every one).
TEST_P(Consistencia, PacotesDeOutubroENovembroRastreiamPeloNome)
{
    struct Caso { const char* tag; void (*passo)(schema::Esquema&, bool); };
    for (const Caso& c : {Caso{"[Atualizacao30102003]", &Atualizacao30102003},
                          Caso{"[Atualizacao31102003]", &Atualizacao31102003},
                          Caso{"[Atualizacao13112003]", &Atualizacao13112003}}) {
        SCOPED_TRACE(c.tag);
        auto& esq = Novo();
        rastro.clear();
        c.passo(esq, false);
        EXPECT_EQ(rastro, (QStringList{QString(c.tag) + " ***INICIO", QString(c.tag) + " ***FIM"}));
    }
}

TEST_P(Consistencia, ColunasDoCNABVemMesmoComAlgumaJaPresente)
{
    copia->Exec("alter table AUGC0901 drop BCTIPOPESSOA");
    copia->Exec("alter table AUGC0901 drop BCCNABVALORIOF");
    Atualizacao22102003(Novo(), false);
    EXPECT_TRUE(TemColuna("AUGC0901", "BCTIPOPESSOA"));
    EXPECT_TRUE(TemColuna("AUGC0901", "BCCNABVALORIOF"));
    EXPECT_TRUE(TemColuna("AUGC0901", "BCCNABJUTOSDIAS")) << "the name as the step spells it";
    EXPECT_EQ(Erros(), 0);
}

TEST_P(Consistencia, LayoutSoComATabela)
{
    copia->Exec("delete from AUGC11IP");
    Atualizacao08102003(Novo(), false);
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP"), 0) << "rows come only with the table";
    copia->Exec("drop table AUGC11IP");
    Atualizacao08102003(Novo(), false);
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR = 2"), 21);
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR = 3"), 0);
}

TEST_P(Consistencia, GatilhosDeCarimboDaJanela)
{
    int reconexoes = 0;
    Novo().Ctx().Reconectar = [&] { ++reconexoes; };
    e().CriarCampoTabela("ARQCHE01", "UGMODIFICADO TIMESTAMP");    // the stamp column a later step adds
    EXPECT_TRUE(RegistroPassos::Instancia().ExecutarDatado(e(), "VerificarTriggerModificacao"));
    EXPECT_EQ(reconexoes, 1);
    ASSERT_TRUE(TemGatilho("TR_CHMODIFICANOVO"));
    copia->Exec("insert into ARQCHE01 (NUMERO_BANCO, AGENCIA, NUMERO_CHEQUE) values ('1', '1', '1')");
    EXPECT_FALSE(Valor("select UGMODIFICADO from ARQCHE01").isEmpty());
}

TEST_P(Consistencia, EspecieLongaParaOPassoComTudoGuardado)
{
    SemCatalogoDeIndices("ALFM2001");   // an older database: the species not held by the catalogue's index
    copia->Exec("insert into ALFM2001 (CODIGO, ESPECIE) values (1, 'NF')");
    copia->Exec("alter table ALFM2001 alter ESPECIE type varchar(5)");   // an older, wider layout
    copia->Exec("insert into ALFM2001 (CODIGO, ESPECIE) values (2, 'ABCD')");
    Atualizacao16122003(Novo(), false);
    EXPECT_EQ(Linhas("select ESPECIE from ALFM2001 order by CODIGO"), "NF, ABCD");
    EXPECT_GE(Erros(), 1) << "reported";

    copia->Exec("update ALFM2001 set ESPECIE = 'CTE' where CODIGO = 2");
    Atualizacao16122003(Novo(), false);
    EXPECT_EQ(Linhas("select ESPECIE from ALFM2001 order by CODIGO"), "NF, CTE");
    EXPECT_FALSE(TemColuna("ALFM2001", "TMPESP"));
}

TEST_P(Consistencia, PacoteDaAssistenciaPreencheSoNumerosInteiros)
{
    // a database from before this package (a new one has it from the assistance step's prerequisites)
    for (const char* c : {"CADCOM drop ASCODIGO", "AATC01AA drop AAVALOR", "AATC03AE drop AETIPO"})
        if (TemColuna(QString(c).section(' ', 0, 0), QString(c).section(' ', 2)))
            copia->Exec(QString("alter table ") + c);
    Atualizacao25112003(Novo(), false);      // CADCOM.IDORIGEM comes with it
    copia->Exec("insert into CADCOM (COD_CLI, SEQUENCIA, RESUMIDA, IDORIGEM) values ('C1', 1, '12', 'A')");
    copia->Exec("insert into CADCOM (COD_CLI, SEQUENCIA, RESUMIDA, IDORIGEM) values ('C1', 2, '12-A', 'A')");
    copia->Exec("insert into CADCOM (COD_CLI, SEQUENCIA, RESUMIDA, IDORIGEM) values ('C1', 3, '7', 'C')");
    copia->Exec("insert into AATC01AA (AOCODIGO, AOITCODIGO, AACODIGO, AAVALORTOTAL, AAQUANTIDADE) values (1, 1, 1, 30, 3)");
    copia->Exec("insert into AATC01AA (AOCODIGO, AOITCODIGO, AACODIGO, AAVALORTOTAL, AAQUANTIDADE) values (1, 1, 2, 30, 0)");
    const int antes = Erros();
    Atualizacao22012004(Novo(), false);
    EXPECT_EQ(Linhas("select SEQUENCIA, coalesce(ASCODIGO, -1) from CADCOM order by SEQUENCIA"), "1 12, 2 -1, 3 -1") << "the other rows keep a null code";
    EXPECT_EQ(Erros(), antes + 1) << "the summary that is no number is reported";
    EXPECT_EQ(Linhas("select AACODIGO, coalesce(AAVALOR, -1) from AATC01AA order by AACODIGO"), "1 10.00, 2 -1.00");
    for (const auto& c : ColunasAtualizacao22012004())
        if (QString(c.tabela) != "AATC01AX") {   // a table no step of this set makes
            EXPECT_TRUE(TemColuna(c.tabela, Coluna(c.definicao))) << c.tabela << "." << c.definicao;
        }
    EXPECT_EQ(ColunasAtualizacao22012004().size(), 60u);
    for (const char* k : {"PK_AATC01AR", "PK_AATC06ATIT", "PK_AATC05ACVI", "FK_AATC01ARAO"})
        EXPECT_TRUE(TemRestricao(k)) << k;
    EXPECT_EQ(Inteiro("select rdb$field_length from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = "
                      "rf.rdb$field_source where rf.rdb$relation_name = 'AATC05AC' and rf.rdb$field_name = "
                      "'ACNUMEROCONTRATO'"), 50);
}

TEST_P(Consistencia, RequisicoesDoLayoutAntigoGuardamAsLinhas)
{
    // the items of the older layout numbered in INSEQUENCIA (the older layout's column, in place of INITSEQUENCIA)
    copia->Exec("alter table ACEC11INIT add INSEQUENCIA smallint");
    copia->Exec("alter table ACEC11INIT drop constraint " + ChavePK("ACEC11INIT"));
    copia->Exec("alter table ACEC11INIT drop INITSEQUENCIA");
    copia->Exec("insert into ACEC11IN (INCODIGO, INID, INCONTATO) values (1, 'P', 'Ana')");
    copia->Exec("insert into ACEC11INIT (INCODIGO, INSEQUENCIA, PRCODIGO) values (1, 1, 'P1')");
    copia->Exec("insert into ACEC11INIT (INCODIGO, INSEQUENCIA, PRCODIGO) values (1, 2, 'P2')");
    RegistroPassos::Instancia().ExecutarDatado(Novo(), "Atualizacao26032004");
    EXPECT_EQ(Linhas("select INCODIGO, INITSEQUENCIA, PRCODIGO from ACEC11INIT order by INITSEQUENCIA"), "1 1 P1, 1 2 P2");
    EXPECT_EQ(Linhas("select INCODIGO, INCONTATO from ACEC11IN"), "1 Ana");
    EXPECT_FALSE(TemColuna("ACEC11INIT", "INSEQUENCIA"));
    // the old layout's notice, then the new tables' one
    ASSERT_GE(avisos.size(), 2);
    EXPECT_EQ(avisos.mid(avisos.size() - 2),
              (QStringList{"Operação efetuada com sucesso.", "Operação efetuada com sucesso!"}));
    EXPECT_EQ(Erros(), 0);

    // the current layout: nothing changes and nothing is shown
    avisos.clear();
    const QStringList antes = Metadados();
    RegistroPassos::Instancia().ExecutarDatado(Novo(), "Atualizacao26032004");
    EXPECT_EQ(avisos, QStringList());
    EXPECT_EQ(Diferenca(antes, Metadados()), QStringList());
}

TEST_P(Consistencia, DialetoNuncaMuda)
{
    Atualizacao02012004(Novo(), false);
    EXPECT_EQ(banco().DBSQLDialect(), Dialeto());
    if (Dialeto() == 3) {
        ASSERT_FALSE(avisos.isEmpty());
        EXPECT_EQ(avisos.last(), AVISO_DIALETO_3);
    } else {
        EXPECT_TRUE(avisos.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Dialetos, Consistencia, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
