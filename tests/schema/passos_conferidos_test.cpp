// The upgrade steps held against what they are to leave: the 2012 step's columns in their order, the triggers,
// sizes and keys of the yearly steps, the generators and prices they compute from the rows, the print-layout
// seeds and the older dated steps.
#include "BancoEsquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/upgrade/Passo2012.h"
#include "schema/upgrade/Passos2003.h"
#include "schema/upgrade/Passos2017e2018.h"
#include "schema/upgrade/PassosAnuais.h"
#include "schema/upgrade/PassosManuais.h"
#include "schema/upgrade/uAtualizacao.h"
#include "support/BancoModulo.h"
#include "core/uSessao.h"
#include "platform/ui/ScriptedInteraction.h"
#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace passos_conferidos {

using teste::BancoEsquema;

struct Campo {
    int tipo = 0, comprimento = 0, posicao = 0, subtipo = 0;
    QString fonte, padrao;
    bool descrito = false;
};

class PassosConferidos : public BancoEsquema {
protected:
    void Exec(const QString& sql) { copia->Exec(sql); }

    // Every column of the database by "TABLE.COLUMN".
    QMap<QString, Campo> Campos()
    {
        QMap<QString, Campo> r;
        const auto linhas = Celulas(
            "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), f.rdb$field_type, "
            "coalesce(f.rdb$character_length, 0), rf.rdb$field_position, coalesce(f.rdb$field_sub_type, 0), "
            "trim(rf.rdb$field_source), cast(coalesce(rf.rdb$default_source, f.rdb$default_source) as varchar(200)), "
            "case when rf.rdb$description is null then 0 else 1 end "
            "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
            "where coalesce(rf.rdb$system_flag, 0) = 0",
            "");
        for (const QStringList& l : linhas) {
            Campo c;
            c.tipo = int(l[2].toDouble());
            c.comprimento = int(l[3].toDouble());
            c.posicao = int(l[4].toDouble());
            c.subtipo = int(l[5].toDouble());
            c.fonte = l[6];
            c.padrao = l[7];
            c.descrito = l[8].toDouble() != 0;
            r.insert(l[0] + "." + l[1], c);
        }
        return r;
    }
    QSet<QString> Tabelas()
    {
        QSet<QString> r;
        for (const QStringList& l : Celulas("select trim(rdb$relation_name) from rdb$relations "
                                           "where coalesce(rdb$system_flag, 0) = 0", ""))
            r.insert(l[0]);
        return r;
    }
    int Comprimento(const QString& tabela, const QString& campo)
    {
        return Inteiro(QString("select f.rdb$character_length from rdb$relation_fields rf join rdb$fields f on "
                               "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' and "
                               "rf.rdb$field_name = '%2'").arg(tabela, campo));
    }
    QString Descricao(const QString& tabela, const QString& campo)
    {
        return Valor(QString("select cast(rdb$description as varchar(500)) from rdb$relation_fields where "
                             "rdb$relation_name = '%1' and rdb$field_name = '%2'").arg(tabela, campo));
    }
    // The key's columns in their order, joined by ",".
    QString ColunasDaChave(const QString& tabela)
    {
        return Linhas(QString("select trim(s.rdb$field_name) from rdb$relation_constraints c join "
                              "rdb$index_segments s on s.rdb$index_name = c.rdb$index_name where "
                              "c.rdb$relation_name = '%1' and c.rdb$constraint_type = 'PRIMARY KEY' "
                              "order by s.rdb$field_position").arg(tabela), ",");
    }
    bool Existe(const QString& tabela, const QString& campo)
    {
        return Inteiro(QString("select count(*) from rdb$relation_fields where rdb$relation_name = '%1' and "
                               "rdb$field_name = '%2'").arg(tabela, campo)) == 1;
    }
    bool Gerador(const QString& nome)
    {
        return Inteiro(QString("select count(*) from rdb$generators where rdb$generator_name = '%1'").arg(nome)) == 1;
    }
    qint64 ValorGerador(const QString& nome, int passo = 0)
    {
        return Valor(QString("select gen_id(%1, %2) from rdb$database").arg(nome).arg(passo)).toLongLong();
    }
    bool GatilhoContem(const QString& nome, const QString& texto)
    {
        return Inteiro(QString("select count(*) from rdb$triggers where rdb$trigger_name = '%1' and "
                               "rdb$trigger_source containing '%2'").arg(nome, texto)) == 1;
    }
};

// ---------------------------------------------------------------------------------------------------------------
// The 2012 step on a database of the older layout, held against its own list of 1,350 columns
// (tests/schema/colunas_2012.txt: number in the step, table, column, type as handed over): every column is there,
// and each one it added to a table that was already there has that type and default and no description.

struct Coluna2012 {
    int numero;
    QString tabela, coluna, tipo;
};

static QList<Coluna2012> Colunas2012()
{
    QList<Coluna2012> r;
    QFile f(qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/schema/colunas_2012.txt");
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList p = in.readLine().split('|');
        if (p.size() == 4)
            r.push_back({p[0].toInt(), p[1], p[2], p[3]});
    }
    return r;
}

// What the catalogue must say of a column added with that type text; "" when it does.
static QString ConfereTipo(const QString& tipo, const Campo& c, int dialeto)
{
    QString t = tipo;
    QString padrao;
    if (t.startsWith("TIMESTAMP DEFAULT CURRENT_TIMESTAMP (dialect 3)")) {
        t = "TIMESTAMP";
        padrao = dialeto == 3 ? "CURRENT_TIMESTAMP" : "NOW";
    } else if (const int d = t.indexOf(" DEFAULT "); d > 0) {
        padrao = t.mid(d + 9).remove('\'').toUpper();
        t = t.left(d);
    }
    const auto erro = [&](const QString& o) { return QString("%1 (type %2 len %3 src %4)").arg(o).arg(c.tipo).arg(c.comprimento).arg(c.fonte); };
    if (t.startsWith("VARCHAR(")) {
        if (c.tipo != 37 || c.comprimento != t.mid(8).chopped(1).toInt())
            return erro("not " + t);
    } else if (t == "INTEGER") {
        if (c.tipo != 8) return erro("not INTEGER");
    } else if (t == "SMALLINT") {
        if (c.tipo != 7) return erro("not SMALLINT");
    } else if (t == "TIMESTAMP") {
        if (c.tipo != 35) return erro("not TIMESTAMP");
    } else if (t == "DOUBLE PRECISION" || t == "DOVALOR") {
        if (c.tipo != 27) return erro("not DOUBLE PRECISION");
        if (t == "DOVALOR" && dialeto == 1 && c.fonte != "DOVALOR") return erro("not of domain DOVALOR");
    } else if (t == "BLOB SUB_TYPE 1") {
        if (c.tipo != 261 || c.subtipo != 1) return erro("not a text blob");
    } else if (t.startsWith("DOMINIO ")) {   // a domain the statement names itself (no replacement)
        if (c.fonte != t.mid(8)) return erro("not of domain " + t.mid(8));
    } else if (t.startsWith("CHAR(")) {
        if (c.tipo != 14 || c.comprimento != t.mid(5).chopped(1).toInt())
            return erro("not " + t);
    } else if (t == "DOTELEFONE" || t == "DOCPFCNPJ" || (t == "DOCEP" && dialeto == 1)) {
        if (c.fonte != t) return erro("not of domain " + t);
    } else if (t == "DOCEP") {   // dialect 3: VARCHAR(9) in its place
        if (c.tipo != 37 || c.comprimento != 9) return erro("not VARCHAR(9)");
    }
    if (!padrao.isEmpty()) {
        QString p = c.padrao.toUpper();
        p.remove('\'').remove('"');
        if (!p.contains(padrao))
            return erro("default " + c.padrao + " instead of " + padrao);
    } else if (!c.padrao.isEmpty() && !c.fonte.startsWith("DO")) {
        return erro("default " + c.padrao + " not asked for");
    }
    return {};
}

TEST_P(PassosConferidos, Passo2012ColunasComTipoPadraoESemDescricao)
{
    const QList<Coluna2012> lista = Colunas2012();
    ASSERT_EQ(lista.size(), 1350);
    for (int i = 0; i < lista.size(); ++i)
        ASSERT_EQ(lista[i].numero, i + 1);

    CadeiaAntesDe("Atualizacao2012ouMenos");
    const QSet<QString> tabelasAntes = Tabelas();
    const QMap<QString, Campo> antes = Campos();
    ASSERT_FALSE(antes.contains("AFVC0901.OFICMSSUBSTREDTIPO"));
    schema::passo2012::Atualizacao2012ouMenos(e(), false);
    e().CommitRetaining();
    const QMap<QString, Campo> depois = Campos();

    // length changes that come after the column: the column ends with the new length
    const QSet<QString> alargadas{"AUGC0301.FOCODIGO", "AUGC1601.REGIAO", "AUGC0501.FOUSUARIO", "ALFC2101.DESCRICAO",
                                  "ACEM14NE.NEPROTOCOLO", "AUGC0501.FCONTA", "ACEC1101.COD_LISTA_PRECO",
                                  "ACXM9201.CHNUMERO", "EA.JMD", "ACEC1201.GRUNIDADEIMPRESSAO"};
    // the passwords are kept wider, for their protected form
    QSet<QString> segredos;
    for (const QString& s : teste::SegredosMaisLongos())
        segredos.insert(s.section(' ', 0, 0));
    QStringList faltas, erros;
    int acrescentadas = 0;
    for (const Coluna2012& c : lista) {
        const QString nome = c.tabela + "." + c.coluna;
        if (!depois.contains(nome)) {
            faltas << nome;
            continue;
        }
        if (antes.contains(nome) || !tabelasAntes.contains(c.tabela))
            continue;   // already there, or on a table its creator made in the step
        const Campo& d = depois[nome];
        if (segredos.contains(nome)) {
            EXPECT_GE(d.comprimento, c.tipo.mid(8).chopped(1).toInt()) << nome.toStdString();
        } else if (!alargadas.contains(nome)) {
            if (const QString err = ConfereTipo(c.tipo, d, Dialeto()); !err.isEmpty())
                erros << nome + ": " + err;
        }
        if (d.descrito)
            erros << nome + ": has a description";
        ++acrescentadas;
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(", ").toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_GT(acrescentadas, 0);

    // the accounting entries' two stamp triggers set the change time
    for (const char* g : {"TR_LCMODIFICASALVO", "TR_LCMODIFICANOVO"})
        EXPECT_TRUE(GatilhoContem(g, "NEW.UGMODIFICADO = CURRENT_TIMESTAMP")) << g;
}

// ---------------------------------------------------------------------------------------------------------------
// The 2013 step: the personal contacts' and cost centres' time-stamp triggers at work on rows, the sizes and the
// units' index.
TEST_P(PassosConferidos, Passo2013CarimbosTamanhosEIndice)
{
    CadeiaAntesDe("Atualizacao2013");
    schema::anual::Atualizacao2013(e(), false);
    e().CommitRetaining();
    ASSERT_TRUE(Existe("AVEC8501", "VEENVIOUEMAILSIT"));
    // a contact without the insertion time gets the time of the insert; one with it keeps its own
    Exec("insert into AUGC3701 (ANCODIGO, ANNOME) values (901, 'SEM DATA')");
    Exec("insert into AUGC3701 (ANCODIGO, ANNOME, UGINSERIDO) values (902, 'COM DATA', '2001-02-03 04:05:06')");
    EXPECT_EQ(Linhas("select ANCODIGO, case when UGINSERIDO is null then 'nulo' when UGINSERIDO > '2020-01-01' "
                     "then 'agora' else 'proprio' end from AUGC3701 where ANCODIGO in (901, 902) order by 1"),
              "901 agora, 902 proprio");
    // a cost centre gets both stamps on insert; an update sets the change time again
    Exec("insert into AUGC19CC (CCCODIGO, CCDESCRICAO) values (901, 'CENTRO')");
    EXPECT_EQ(Inteiro("select count(*) from AUGC19CC where CCCODIGO = 901 and UGINSERIDO > '2020-01-01' and "
                      "UGMODIFICADO > '2020-01-01'"), 1);
    Exec("update AUGC19CC set UGMODIFICADO = '2001-01-01', CCDESCRICAO = 'OUTRO' where CCCODIGO = 901");
    EXPECT_EQ(Inteiro("select count(*) from AUGC19CC where CCCODIGO = 901 and UGMODIFICADO > '2020-01-01'"), 1);

    // sizes (never shorter than asked)
    const std::vector<std::tuple<const char*, const char*, int>> tamanhos{
        {"ACEC1101", "PRNFECLISTSERV", 5}, {"ALFM2001", "FMNFEDOCUMENTO", 60},
        {"ACEM1401", "MENFEDOCUMENTO", 60}, {"AUGC0901", "BCDIGAGENCIA", 2}, {"AUGC0901", "BCCNABPROTCODIGO", 2},
        {"AATC05AC", "ACTIPOPAGAMENTO", 2}};
    for (const auto& [t, c, n] : tamanhos)
        EXPECT_GE(Comprimento(t, c), n) << t << "." << c;
    // the units' index on DESCRICAO, ascending and not unique
    EXPECT_EQ(Linhas("select trim(s.rdb$field_name), coalesce(i.rdb$unique_flag, 0), coalesce(i.rdb$index_type, 0) "
                     "from rdb$indices i join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name "
                     "where i.rdb$index_name = 'UNMEDUMVISUALIZAX' and i.rdb$relation_name = 'UNMED'"),
              "DESCRICAO 0 0");
}

// ---------------------------------------------------------------------------------------------------------------
// The 2015 step on older rows: the stock balances without a location get "000" and the key takes the location as
// its fourth column, so one product, branch and date may have a balance per stock location; the serial numbers
// get the date and time of their document item.
TEST_P(PassosConferidos, Passo2015SaldosComLocalESeriesComData)
{
    CadeiaAntesDe("Atualizacao2015");
    ASSERT_FALSE(Existe("ACEC11BL", "LECODIGO"));
    ASSERT_FALSE(Existe("ACEC11PF", "PFFILIAL"));
    Exec("insert into ACEC11BL (BLLOCAL, BLCODIGOPRODUTO, BLDATA) values ('01', 'P1', '2014-01-01')");
    Exec("insert into ACEC11BL (BLLOCAL, BLCODIGOPRODUTO, BLDATA) values ('01', 'P1', '2014-02-01')");
    Exec("insert into ACEC11BL (BLLOCAL, BLCODIGOPRODUTO, BLDATA) values ('02', 'P2', '2014-01-01')");
    // serial numbers before their document date: one of an item of document 5 (issued 2014-03-04 at 10:20:30),
    // one without its customer, one of a document that has no such item
    ASSERT_FALSE(Existe("AUGC50NS", "MEDATA"));
    Exec("insert into AFVC0901 (COD_OP, TIPO_OP) values (5, '5')");
    Exec("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'CANETA')");
    Exec("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values "
         "(5, '01', '01', '00001', 5, '2014-03-04')");
    Exec("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, DATA, "
         "HORAMOVIMENTO, QUNATIDADEPRODUTO) values (5, '01', '01', '00001', 5, 1, 'P1', '2014-03-04', "
         "'2014-03-04 10:20:30', 1)");
    for (const char* ns : {"(1, 'S1', 'P1', '000005', '01', '01', '00005', '00001')",
                           "(2, 'S2', 'P1', '000005', '01', '01', '00005', null)",
                           "(3, 'S3', 'P1', '000006', '01', '01', '00005', '00001')"})
        Exec(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, OFCODIGO, "
                     "CLCODIGO) values %1").arg(ns));
    e().CommitRetaining();
    schema::anual::Atualizacao2015(e(), false);
    e().CommitRetaining();
    ASSERT_TRUE(Existe("EANFE", "NFEFILIAL"));

    EXPECT_EQ(Linhas("select BLLOCAL, trim(BLCODIGOPRODUTO), LECODIGO from ACEC11BL order by 1, 2, BLDATA"),
              "01 P1 000, 01 P1 000, 02 P2 000");
    for (const QString& a : avisos)
        EXPECT_FALSE(a.contains("ACEC11BL")) << a.toStdString();
    // the serial number's document date: the item's day with its hour and minute
    EXPECT_EQ(Linhas("select NSNUMERO, case when MEDATA is null then 'vazia' when MEDATA = '2014-03-04 10:20:00' "
                     "then 'do item' else 'outra' end from AUGC50NS order by NSNUMERO"),
              "S1 do item, S2 vazia, S3 vazia");
    // the same product, location and date on another stock location is a balance of its own now
    Exec("insert into ACEC11BL (BLLOCAL, BLCODIGOPRODUTO, BLDATA, LECODIGO) values ('01', 'P1', '2014-01-01', '001')");
    EXPECT_EQ(Inteiro("select count(*) from ACEC11BL where BLLOCAL = '01' and BLCODIGOPRODUTO = 'P1' and "
                      "BLDATA = '2014-01-01'"), 2);

    // the price guide described before its branch column comes
    EXPECT_TRUE(Valor("select cast(rdb$description as varchar(300)) from rdb$relations where rdb$relation_name = "
                      "'ACEC11PF'").contains("Pauta Fiscal do Produto por Estado"));
    EXPECT_TRUE(Descricao("ACEC11PF", "PFID").contains("Tipo de Registro: PF:Pauta Fiscal;D:Desconto por estado;"))
        << Descricao("ACEC11PF", "PFID").toStdString();
    const std::vector<std::tuple<const char*, const char*, int>> tamanhos{
        {"AUGC0901", "NUMERO_COVLIDER", 10}, {"ACEC1101", "PRINFORMACAO", 900}, {"AUGC03CLTV", "TVCODIGO", 2},
        {"ALFM20NF", "MENFEDOCUMENTO", 60}};
    for (const auto& [t, c, n] : tamanhos)
        EXPECT_GE(Comprimento(t, c), n) << t << "." << c;
}

// ---------------------------------------------------------------------------------------------------------------
// The 2016 step: the fiscal books' generators start above the highest code of their tables (highest + 1, so the
// first number drawn is highest + 2), the two numbering generators at 0; a forced run resets none of them.
TEST_P(PassosConferidos, Passo2016GeradoresDosLivrosAcimaDosCodigos)
{
    CadeiaAntesDe("Atualizacao2016");
    for (const char* g : {"GEN_FMCODIGO", "GEN_FMNFCODIGO", "GEN_FMITCODIGO", "GEN_NFSELOTE", "GEN_NFSERPS"})
        ASSERT_FALSE(Gerador(g)) << g;
    Exec("insert into ALFM2001 (CODIGO) values (3)");
    Exec("insert into ALFM2001 (CODIGO) values (57)");
    Exec("insert into ALFM20NF (FMNFCODIGO) values (7)");
    Exec("insert into ALFM20IT (FMITCODIGO, FMNFCODIGO) values (12, 7)");
    Exec("insert into ALFM20IT (FMITCODIGO, FMNFCODIGO) values (4, 7)");
    e().CommitRetaining();
    schema::anual::Atualizacao2016(e(), false);
    e().CommitRetaining();
    ASSERT_TRUE(Existe("AATC01AS", "ASBLOQUEAREDICAO"));

    // 57 + 1, 7 + 1, 12 + 1; the numbering ones at 0
    EXPECT_EQ(ValorGerador("GEN_FMCODIGO"), 58);
    EXPECT_EQ(ValorGerador("GEN_FMNFCODIGO"), 8);
    EXPECT_EQ(ValorGerador("GEN_FMITCODIGO"), 13);
    EXPECT_EQ(ValorGerador("GEN_NFSELOTE"), 0);
    EXPECT_EQ(ValorGerador("GEN_NFSERPS"), 0);
    EXPECT_EQ(ValorGerador("GEN_FMCODIGO", 1), 59);
    EXPECT_EQ(ValorGerador("GEN_NFSELOTE", 5), 5);

    // the non-cumulative PIS and COFINS of the document items carry the descriptions of their own names
    for (const auto& [c, d] : std::vector<std::pair<const char*, const char*>>{
             {"MEITPERCPISNC", "Percentual de PIS"}, {"MEITPERCCOFINSNC", "Percentual de COFINS"},
             {"MEITVALORPISNC", "Valor do PIS"}, {"MEITVALORCOFINSNC", "Valor do COFINS"}})
        EXPECT_TRUE(Descricao("ACEM14IT", c).startsWith(d)) << c << ": " << Descricao("ACEM14IT", c).toStdString();

    schema::anual::Atualizacao2016(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(ValorGerador("GEN_FMCODIGO"), 59);
    EXPECT_EQ(ValorGerador("GEN_NFSELOTE"), 5);
    EXPECT_EQ(ValorGerador("GEN_FMITCODIGO"), 13);
}

// ---------------------------------------------------------------------------------------------------------------
// The 2017 step: the stock positions' average price is corrected once per database, while the users' pending
// NFC-e release is missing; on a database that has that column the positions keep their prices, also forced.
// The sizes it asks for.
TEST_P(PassosConferidos, Passo2017PrecoDoLocalIntactoETamanhos)
{
    CadeiaAntesDe("Atualizacao2017");
    ASSERT_FALSE(Existe("ACXM80MV", "MVTELEENTREGA"));
    ASSERT_TRUE(Existe("AUGC01USER", "USERLIBERANFCEPENDENTE"));
    const bool indiceAntigo = Inteiro("select count(*) from rdb$indices where rdb$index_name = "
                                      "'IDX_ACPC60LC_FKACPC60001'") > 0;
    Exec("insert into ACEC1101 (CODIGO, DESCRICAO, PRCUSTOMEDIO) values ('P1', 'CANETA', 12.34)");
    Exec("insert into ACEC1101 (CODIGO, DESCRICAO, PRCUSTOMEDIO) values ('P2', 'LAPIS', 5)");
    Exec("insert into ACEC11PO (PRCODIGO, LECODIGO, POPRECOMEDIO) values ('P1', '001', 1)");
    Exec("insert into ACEC11PO (PRCODIGO, LECODIGO, POPRECOMEDIO) values ('P1', '002', 7)");
    Exec("insert into ACEC11PO (PRCODIGO, LECODIGO, POPRECOMEDIO) values ('P2', '001', 99)");
    e().CommitRetaining();
    schema::passos1718::Atualizacao2017(e(), false);
    e().CommitRetaining();
    ASSERT_TRUE(Existe("ACXM80MV", "MVTELEENTREGA"));
    EXPECT_EQ(Linhas("select trim(PRCODIGO), LECODIGO, POPRECOMEDIO from ACEC11PO order by 1, 2"),
              "P1 001 1.00, P1 002 7.00, P2 001 99.00");
    schema::passos1718::Atualizacao2017(e(), true);
    e().CommitRetaining();
    EXPECT_EQ(Linhas("select trim(PRCODIGO), LECODIGO, POPRECOMEDIO from ACEC11PO order by 1, 2"),
              "P1 001 1.00, P1 002 7.00, P2 001 99.00");

    const std::vector<std::tuple<const char*, const char*, int>> tamanhos{
        {"AUGC09RE", "NOMEARQUIVO", 200}, {"ARQLOG", "OBSERVACAO", 500}, {"ARQLOG", "ACAO", 500},
        {"AUGC11CAR", "CARTIPO", 100}, {"ACPC60LC", "NUMERO_DOCUMENTO", 7}, {"ACEC1101", "OUTRO_CODIGO", 14},
        {"AUGC72ID", "CODIGOPDV", 5}};
    for (const auto& [t, c, n] : tamanhos)
        EXPECT_GE(Comprimento(t, c), n) << t << "." << c;
    // without the old index the payables ledger keeps both sequence columns
    if (!indiceAntigo) {
        EXPECT_TRUE(Existe("ACPC60LC", "SEQUENCIA_DOCUMENTO"));
        EXPECT_TRUE(Existe("ACPC60LC", "SEQUENCIA"));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The print-layout table of a new database: the invoice-and-duplicate layout (2), row by row, and the defaults of
// the table's columns.
TEST_P(PassosConferidos, TabelaDeImpressoesEOLeiauteDaFatura)
{
    struct L { int codigo; const char* componente; const char* legenda; const char* fonte; int tamanho, h, v; };
    const std::vector<L> esperado{
        {15, "qrdbSacExt", "Valor por Extenso", "Arial", 12, 20, 190}, {16, "qrmeNF", "Notas fiscais", "Arial", 10, 0, 30},
        {17, "qrdbFat", "Fatura", "Arial", 10, 50, 180}, {18, "qrdbValor", "Valor", "Arial", 10, 50, 170},
        {19, "qrdbVenc", "Data Vencimento", "Arial", 10, 0, 60}, {20, "qrdbEmi", "Data Emissão", "Arial", 10, 0, 70},
        {21, "qrdbSac", "Nome do Cliente", "Arial", 10, 0, 80}, {22, "qrdbSacEnd", "Endereço do Cliente", "Arial", 10, 0, 90},
        {23, "qrdbSacCid", "Cidade do Cliente", "Arial", 10, 0, 100},
        {24, "qrdbSacCob", "Endereço de Cobrança do Cliente", "Arial", 10, 0, 110},
        {25, "qrdbSacCnpj", "CNPJ do Cliente", "Arial", 10, 0, 120},
        {26, "qrdbSacIE", "Inscrição Estadual do Cliente", "Arial", 10, 50, 10},
        {30, "qrdbSeq", "Sequência", "Arial", 10, 50, 40}, {31, "qrdbCid", "Cidade", "Arial", 10, 50, 50},
        {35, "qrdbEnd", "Endereço", "Life BT", 8, 50, 60}, {36, "qrbnFant", "Nome Fantasia", "Arial", 10, 50, 150},
        {38, "qrdbUF", "UF", "Arial", 10, 50, 80}, {40, "qrdbCep", "CEP", "Arial", 10, 50, 90},
        {42, "qrdbCnpj", "CNPJ", "Arial", 10, 50, 100}, {44, "qrdbFone", "Telefone", "Arial", 10, 50, 110},
        {46, "qrFaturaDuplicataImpressao2", "Tamanho do Papel", "Arial", 10, 210, 290}};
    QStringList linhas;
    for (const L& l : esperado) {
        const bool ultima = l.codigo == 46;
        linhas << QString("%1|%2|%3|0|%4|%5|%6|%7|%8|%9|%10")
                      .arg(l.codigo).arg(l.componente, l.legenda, l.fonte).arg(l.tamanho)
                      .arg(ultima ? "-" : "clBlack", ultima ? "-" : "N N N").arg(l.h).arg(l.v).arg("2");
    }
    QStringList banco;
    for (const QStringList& c : Celulas("select IPCODIGO, IPNOMECOMPONENTE, IPCAMPONOME, cast(IPCAMPOTAMANHO as integer), "
                                       "IPFONTE, cast(IPFONTETAMANHO as integer), IPFONTECOR, "
                                       "case when IPFONTENEGRITO is null then '-' else IPFONTENEGRITO || ' ' || "
                                       "IPFONTEITALICO || ' ' || IPFONTESUBLINHADO end, cast(IPHORIZONTAL as integer), "
                                       "cast(IPVERTICAL as integer), IPIDENTIFICADOR from AUGC11IP "
                                       "where IPIDENTIFICADOR = 2 order by IPCODIGO", "-"))
        banco << c.join("|");
    EXPECT_EQ(banco, linhas);

    // the defaults of a row given only its key and layout
    Exec("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR) values (990001, 99)");
    EXPECT_EQ(Linhas("select IPFONTE, cast(IPFONTETAMANHO as integer), IPFONTECOR, IPFONTENEGRITO, IPFONTEITALICO, "
                     "IPFONTESUBLINHADO from AUGC11IP where IPCODIGO = 990001"),
              "Arial 10 clBlack N N N");
}

// ---------------------------------------------------------------------------------------------------------------
// The seeds of the layouts: the rows of a group in their order with their captions and places, and a group left
// out while its test component is there in any case of letters.
TEST_P(PassosConferidos, SementesDosLeiautes)
{
    // layout 11: the eight rows of the first group then the supplier's code
    Exec("delete from AUGC11IP where IPIDENTIFICADOR in (4, 11, 19)");
    e().CommitRetaining();
    // with the session's switch that shows the statements on, each group's script is shown first, labelled
    // "IBScript" under the title "Confirmação"
    QStringList mostrados;
    {
        ui::ScriptedInteraction tela;
        const bool detectar = bDetectarErroSQL;
        bDetectarErroSQL = true;
        schema::Atualizacao09122004(e(), false);
        e().CommitRetaining();
        bDetectarErroSQL = detectar;
        for (const ui::Shown& m : tela.Messages())
            mostrados << m.title + "|" + m.text.section("\n\n", 0, 0) + "|" +
                             (m.text.contains("'CodigoCliente'") ? "cliente" : "") +
                             (m.text.contains("'PRCodigoFornecedor'") ? "fornecedor" : "");
    }
    EXPECT_EQ(mostrados, QStringList({"Confirmação|IBScript|cliente", "Confirmação|IBScript|fornecedor"}));
    EXPECT_EQ(Linhas("select IPNOMECOMPONENTE from AUGC11IP where IPIDENTIFICADOR = 11 order by IPCODIGO", ","),
              "CodigoCliente,BarCode,CodigoItem,DataEntrega,Quantidade,Observacao,CodigoTransp,CodigoTab,"
              "PRCodigoFornecedor");
    EXPECT_EQ(Linhas("select distinct cast(IPCAMPOTAMANHO as integer), IPFONTE, cast(IPFONTETAMANHO as integer), "
                     "IPFONTECOR, cast(IPHORIZONTAL as integer), cast(IPVERTICAL as integer) from AUGC11IP "
                     "where IPIDENTIFICADOR = 11"),
              "0 Arial 12 clBlack 0 0");
    EXPECT_EQ(Valor("select IPCAMPONOME from AUGC11IP where IPIDENTIFICADOR = 11 and IPNOMECOMPONENTE = "
                    "'PRCodigoFornecedor'"),
              "Código do produto no Fornecedor");
    // layout 19 with its first test component in capitals: that group stays out, the other two come in
    Exec("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME) values "
         "(500, 19, 'CODIGOCLIENTE', 'Meu')");
    e().CommitRetaining();
    schema::Atualizacao25012005(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(Linhas("select IPNOMECOMPONENTE from AUGC11IP where IPIDENTIFICADOR = 19 order by IPCODIGO", ","),
              "CODIGOCLIENTE,ValorUnitario,PRCodigoFornecedor");

    // layout 4 with its last test component: the first three groups (1 + 1 + 19 rows), not the taxes
    Exec("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME) values "
         "(600, 4, 'ipi', 'Meu')");
    e().CommitRetaining();
    schema::Atualizacao26112003(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR = 4"), 22);
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR = 4 and upper(IPNOMECOMPONENTE) in "
                      "('ICMS')"), 0);
    EXPECT_EQ(Linhas("select IPCAMPONOME from AUGC11IP where IPIDENTIFICADOR = 4 and IPNOMECOMPONENTE in "
                     "('ValorUnitario', 'NumeroEmbalagem', 'Destino') order by IPCODIGO", ","),
              "Valor Unitário,Número da Embalagem,Código do local destino");
}

// The personalised order's seeds on empty layouts 5, 6 and 12: the carrier group is tested in every layout, the
// quotation starts as a copy of the order, and the weight group first takes layout 5's older weight rows away,
// then writes its four rows in layouts 12, 6 and 5.
TEST_P(PassosConferidos, SementesDoPedidoPersonalizado)
{
    const QString transporte = "'qrlaTransporteFone', 'qrlaTransporteBairro', 'qrlaTransporteEndereco', "
                               "'qrlaTransporteFax', 'qrlaTransporteCidade', 'qrteTransporteFone', "
                               "'qrteTransporteBairro', 'qrteTransporteEndereco', 'qrteTransporteFax', "
                               "'qrteTransporteCidade'";
    const QString peso = "'qrlaItemLiquido', 'qrteProdPesoLiquido', 'qrlaItemBruto', 'qrteProdPesoBruto'";
    Exec("delete from AUGC11IP where IPNOMECOMPONENTE in (" + transporte + ")");
    Exec("delete from AUGC11IP where IPIDENTIFICADOR in (5, 6, 12)");
    // the carrier's phone in another layout: the carrier group stays out of layout 5
    Exec("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME) values "
         "(990001, 99, 'QRTETRANSPORTEFONE', 'Outro')");
    // layout 5's older weight rows, with captions of their own
    Exec("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME) values "
         "(990002, 5, 'qrteProdPesoLiquido', 'Meu peso')");
    Exec("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME) values "
         "(990003, 5, 'qrlaItemLiquido', 'Meu texto')");
    e().CommitRetaining();
    schema::Atualizacao01032004(e(), false);
    e().CommitRetaining();

    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR <> 99 and IPNOMECOMPONENTE in (" +
                      transporte + ")"), 0);
    // layout 6 is first made a copy of layout 5 as it is then (the older rows too), before the weight group
    const QString quatro = "qrlaItemLiquido Texto Peso Líquido do Produto|qrteProdPesoLiquido Peso Líquido do Produto|"
                           "qrlaItemBruto Texto Peso Bruto do Produto|qrteProdPesoBruto Peso Bruto do Produto";
    for (const auto& [layout, esperado] : std::vector<std::pair<int, QString>>{
             {5, quatro}, {12, quatro}, {6, "qrteProdPesoLiquido Meu peso|qrlaItemLiquido Meu texto|" + quatro}})
        EXPECT_EQ(Linhas(QString("select IPNOMECOMPONENTE, IPCAMPONOME from AUGC11IP where IPIDENTIFICADOR = %1 and "
                                 "IPNOMECOMPONENTE in (%2) order by IPCODIGO").arg(layout).arg(peso), "|"),
                  esperado)
            << "layout " << layout;

    // without it anywhere, the carrier group comes into layout 5 (font 12)
    Exec("delete from AUGC11IP where IPCODIGO = 990001");
    e().CommitRetaining();
    schema::Atualizacao01032004(e(), false);
    e().CommitRetaining();
    EXPECT_EQ(Linhas("select IPIDENTIFICADOR, count(*), min(cast(IPFONTETAMANHO as integer)), "
                     "max(cast(IPFONTETAMANHO as integer)) from AUGC11IP where IPNOMECOMPONENTE in (" + transporte +
                     ") group by IPIDENTIFICADOR"),
              "5 10 12 12");
}

// A key that cannot grow (the highest one at the largest integer) fails the seeds' first insert: the purchase
// order's routine has no handler and lets the failure through with nothing written, the movement file's and the
// order import's show their notice; once the row is gone the next call writes every group: layout 7 gets
// 78 + 6 + 10 + 2 + 8 + 2 + 1 + 2 + 1 + 2 + 2 + 1 + 2 = 117 rows (the buyer's group finds its component, which
// the e-mail group brings), layout 8 its 73.
TEST_P(PassosConferidos, SementesComChaveQueNaoCresce)
{
    Exec("delete from AUGC11IP where IPIDENTIFICADOR in (4, 7, 8, 11)");
    Exec("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME) values "
         "(2147483647, 99, 'qrOutro', 'Outro')");
    e().CommitRetaining();
    EXPECT_ANY_THROW(schema::Atualizacao07062004(e(), false));
    e().CommitRetaining();
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR in (7, 8)"), 0);
    avisos.clear();
    EXPECT_NO_THROW(schema::Atualizacao26112003(e(), false));
    EXPECT_NO_THROW(schema::Atualizacao09122004(e(), false));
    e().CommitRetaining();
    ASSERT_EQ(avisos.size(), 2) << avisos.join(" | ").toStdString();
    for (const QString& a : avisos)
        EXPECT_TRUE(a.startsWith("Não foi possível atualizar tabela de configuração: ")) << a.toStdString();
    EXPECT_EQ(Inteiro("select count(*) from AUGC11IP where IPIDENTIFICADOR in (4, 11)"), 0);

    Exec("delete from AUGC11IP where IPCODIGO = 2147483647");
    e().CommitRetaining();
    EXPECT_NO_THROW(schema::Atualizacao07062004(e(), false));
    e().CommitRetaining();
    EXPECT_EQ(Linhas("select IPIDENTIFICADOR, count(*) from AUGC11IP where IPIDENTIFICADOR in (7, 8) "
                     "group by IPIDENTIFICADOR"),
              "7 117, 8 73");
}

// ---------------------------------------------------------------------------------------------------------------
// The assistance contracts of a new database: a customer's equipment under a contract follows the customer's new
// code and loses its contract when the contract goes; the step does nothing more once the table is there.
TEST_P(PassosConferidos, ContratosDeManutencaoSeguemCadastros)
{
    Exec("insert into AUGC0301 (CODIGO_CLIENTE) values ('00001')");
    Exec("insert into AATC03AE (AECODIGO) values (1)");
    Exec("insert into AATC05AC (ACCODIGO, ACDESCRICAO) values (1, 'CONTRATO')");
    Exec("insert into AUGC03CO (COCODIGO, CLCODIGO, AECODIGO, ACCODIGO, COSERIE) values (1, '00001', 1, 1, 'S1')");
    Exec("update AUGC0301 set CODIGO_CLIENTE = '00009' where CODIGO_CLIENTE = '00001'");
    Exec("delete from AATC05AC where ACCODIGO = 1");
    EXPECT_EQ(Linhas("select COCODIGO, CLCODIGO, AECODIGO, coalesce(ACCODIGO, -1), COSERIE from AUGC03CO"),
              "1 00009 1 -1 S1");

    rastro.clear();
    schema::Atualizacao09102003(e(), false);
    EXPECT_EQ(rastro, QStringList({"[TfmAtualizacao.Atualizacao09102003] ***INICIO",
                                   "[TfmAtualizacao.Atualizacao09102003] ***FIM"}));
}

// ---------------------------------------------------------------------------------------------------------------
// The dated steps of October and November 2003 on the base alone, in the order of the window's lines: every
// column they are to leave is there, and each one they added has its type and default (the dates' default the
// dialect's own); the receipts' table comes with its key; a second pass changes nothing.
TEST_P(PassosConferidos, PassosDeOutubroENovembroDe2003NaBaseAntiga)
{
    // the receipts' table is made by its own statement, which keeps the postal-code domain in both dialects
    struct C { const char* tabela; const char* coluna; const char* tipo; };
    const std::vector<C> colunas{
        {"ACEC1201", "GRCODIGOPAI", "VARCHAR(3)"},
        {"AGPC10OP", "OPDATAENTREGA", "TIMESTAMP"},
        {"AGPC10OP", "OPDATAPRODUCAO", "TIMESTAMP"},
        {"AGPC10OP", "OPHORAENTREGA", "TIMESTAMP"},
        {"AGPC10OP", "OPHORAPRODUCAO", "TIMESTAMP"},
        {"AGPC10OP", "VECODIGO", "VARCHAR(5)"},
        {"AGPC10OP", "OPSITUACAO", "VARCHAR(5)"},
        {"AGPC10OPIT", "OPITOBSERVACAO", "VARCHAR(100)"},
        {"AGPC10OP", "CCCODIGO", "INTEGER"},
        {"AGPC03CM", "CMQUANTIDADEMATRIZ", "DOVALOR"},
        {"ACOC8001", "OCVALORINSS", "DOVALOR"},
        {"ACOC8001", "OCVALORIR", "DOVALOR"},
        {"ACOC8001", "CCCODIGO", "INTEGER"},
        {"ACEM1401", "METOTALISSQN", "DOVALOR"},
        {"ACEM1401", "MEVALORSERVICO", "DOVALOR"},
        {"ACEM1401", "MECOMISSAOVAL", "DOVALOR"},
        {"ACEM1401", "MECOMISSAOPER", "DOVALOR"},
        {"ACEM1401", "MECOMISSAOPAGO", "VARCHAR(1)"},
        {"AUGC3701", "ANEMAIL", "VARCHAR(90)"},
        {"AUGC3701", "ANTELEFONE", "DOTELEFONE"},
        {"AUGC3701", "ANCELULAR", "DOTELEFONE"},
        {"EA", "SENHAEXCLUSAOOS", "VARCHAR(10)"},
        {"ACEM14IT", "LECODIGO", "VARCHAR(3) DEFAULT '001'"},
        {"AVEC85IT", "LECODIGO", "VARCHAR(3) DEFAULT '001'"},
        {"EA", "LOCALESTOQUE", "VARCHAR(1) DEFAULT 'N'"},
        {"EA", "USOREMANEIO", "VARCHAR(1) DEFAULT 'N'"},
        {"EA", "SENHAEXCLUSAOSAIDA", "VARCHAR(10)"},
        {"EA", "PVLOCALIZACAO", "VARCHAR(1) DEFAULT 'N'"},
        {"EA", "RECUPERAULTIMAINSERCAO", "VARCHAR(3)"},
        {"EA", "CASASVALORUNITARIO", "VARCHAR(1)"},
        {"EA", "AUXILIAR1", "SMALLINT DEFAULT 0"},
        {"EA", "AUXILIAR2", "DOVALOR"},
        {"EA", "BAIRRO", "VARCHAR(30)"},
        {"EA", "EMAIL", "VARCHAR(100)"},
        {"EA", "HTTP", "VARCHAR(100)"},
        {"EA", "TEMPOOCIOSO", "SMALLINT DEFAULT 0"},
        {"EA", "SENHAEXCLUSAOENTRADA", "VARCHAR(10)"},
        {"EA", "SENHAEXCLUSAOBALANCO", "VARCHAR(10)"},
        {"EA", "SENHAEXCLUSAOPRODUTO", "VARCHAR(10)"},
        {"EA", "SENHAEXCLUSAOPAGAR", "VARCHAR(10)"},
        {"EA", "SENHAEXCLUSAORECEBER", "VARCHAR(10)"},
        {"EA", "SENHAEXCLUSAOCOMPRAS", "VARCHAR(10)"},
        {"EA", "SENHAEXCLUSAOVENDAS", "VARCHAR(10)"},
        {"AVEC8501", "VEPAGAMENTO", "VARCHAR(50)"},
        {"AVEC8501", "VEVALORPAGO", "DOVALOR"},
        {"AVEC8501", "VEVALORENTRADA", "DOVALOR"},
        {"AVEC8501", "VEDATAENTRADA", "TIMESTAMP DEFAULT CURRENT_TIMESTAMP (dialect 3)"},
        {"ACVC03TC", "TCDATACHEGADA", "TIMESTAMP"},
        {"ACVC03TC", "TCMANIFESTODATA", "TIMESTAMP"},
        {"ACVC03TC", "TCMANIFESTOHORA", "TIMESTAMP"},
        {"AUGC19CC", "CCLOCAL", "VARCHAR(2)"},
        {"AUGC19CC", "CCOBSERVACAO", "VARCHAR(100)"},
        {"AUGC19CC", "CCCEP", "DOCEP"},
        {"AUGC19CC", "CCCIDADE", "VARCHAR(30)"},
        {"AUGC19CC", "CCENDERECO", "VARCHAR(60)"},
        {"AUGC19CC", "CCBAIRRO", "VARCHAR(30)"},
        {"AUGC19CC", "CCUF", "VARCHAR(2)"},
        {"AUGC19CC", "CCTELEFONE", "DOTELEFONE"},
        {"CADCOM", "IDORIGEM", "CHAR(1) DEFAULT 'C'"},
        {"AVEC85IT", "VEITENTREGADATA", "TIMESTAMP DEFAULT CURRENT_TIMESTAMP (dialect 3)"},
        {"AVEC85IT", "VEITENTREGAQUANTIDADE", "DOVALOR"},
        {"AVEC85IT", "VEITENTREGADOCUMENTO", "VARCHAR(6)"},
        {"AVEC85IT", "VEITENTREGA", "CHAR(1) DEFAULT 'I'"},
        {"AUGC0901", "BCTIPOPESSOA", "VARCHAR(1)"},
        {"AUGC0901", "BCCONVENIO", "VARCHAR(20)"},
        {"AUGC0901", "BCDIGAGENCIA", "VARCHAR(1)"},
        {"AUGC0901", "BCDIGAGENCIACONTA", "VARCHAR(1)"},
        {"AUGC0901", "BCCNABNUMERO", "VARCHAR(6)"},
        {"AUGC0901", "BCCNABDENSIDADE", "DOVALOR"},
        {"AUGC0901", "BCCNABOPERACAO", "VARCHAR(1)"},
        {"AUGC0901", "BCCNABMENSAGEM1", "VARCHAR(40)"},
        {"AUGC0901", "BCCNABMENSAGEM2", "VARCHAR(40)"},
        {"AUGC0901", "BCCNABCODIGOMOVIMENTO", "SMALLINT"},
        {"AUGC0901", "BCCNABCODIGOCARTEIRA", "VARCHAR(1)"},
        {"AUGC0901", "BCCNABFORMACADASTRO", "VARCHAR(1)"},
        {"AUGC0901", "BCCNABTIPODOCUMENTO", "VARCHAR(1)"},
        {"AUGC0901", "BCCNABIDBLOQUETO", "DOVALOR"},
        {"AUGC0901", "BCCNABIDDISTRIBUICAO", "VARCHAR(1)"},
        {"AUGC0901", "BCCNABAGENCIACOBRANCA", "DOVALOR"},
        {"AUGC0901", "BCCNABESPECIETITULO", "DOVALOR"},
        {"AUGC0901", "BCCNABIDTITULO", "VARCHAR(1)"},
        {"AUGC0901", "BCCNABPROTCODIGO", "VARCHAR(1)"},
        {"AUGC0901", "BCCNABPROTDIAS", "INTEGER"},
        {"AUGC0901", "BCCNABBAIXACODIGO", "VARCHAR(1)"},
        {"AUGC0901", "BCCNABBAIXADIAS", "INTEGER"},
        {"AUGC0901", "BCCNABJUROSCODIGO", "INTEGER"},
        {"AUGC0901", "BCCNABJUTOSDIAS", "INTEGER"},
        {"AUGC0901", "BCCNABJUROSPERC", "DOVALOR"},
        {"AUGC0901", "BCCNABDESCONTOCODIGO", "INTEGER"},
        {"AUGC0901", "BCCNABDESCONTODIAS", "INTEGER"},
        {"AUGC0901", "BCCNABDESCONTOPERC", "DOVALOR"},
        {"AUGC0901", "BCCNABMOEDA", "INTEGER"},
        {"AUGC0901", "BCCNABVALORIOF", "DOVALOR"},
        {"AUGC40RB", "RBCODIGO", "INTEGER"},
        {"AUGC40RB", "RBVALOR", "DOVALOR"},
        {"AUGC40RB", "RBRECNOME", "VARCHAR(50)"},
        {"AUGC40RB", "RBRECCIDADE", "VARCHAR(50)"},
        {"AUGC40RB", "RBRECENDERECO", "VARCHAR(50)"},
        {"AUGC40RB", "RBRECCNPJ", "DOCPFCNPJ"},
        {"AUGC40RB", "RBRECTELEFONE", "DOTELEFONE"},
        {"AUGC40RB", "RBRECIE", "VARCHAR(20)"},
        {"AUGC40RB", "RBRECIM", "VARCHAR(20)"},
        {"AUGC40RB", "RBRECCEP", "DOMINIO DOCEP"},
        {"AUGC40RB", "RBPAGNOME", "VARCHAR(50)"},
        {"AUGC40RB", "RBPAGCIDADE", "VARCHAR(50)"},
        {"AUGC40RB", "RBPAGENDEPAGO", "VARCHAR(50)"},
        {"AUGC40RB", "RBPAGCNPJ", "DOCPFCNPJ"},
        {"AUGC40RB", "RBPAGTELEFONE", "DOTELEFONE"},
        {"AUGC40RB", "RBPAGIE", "VARCHAR(20)"},
        {"AUGC40RB", "RBPAGIM", "VARCHAR(20)"},
        {"AUGC40RB", "RBPAGCEP", "DOMINIO DOCEP"},
        {"AUGC40RB", "RBTEXTO", "BLOB SUB_TYPE 1"},
    };
    Reabrir(teste::BaseSo(Dialeto()));
    rastro.clear();
    const QMap<QString, Campo> antes = Campos();
    const char* const passos[] = {"Atualizacao10102003", "Atualizacao21102003", "Atualizacao22102003",
                                  "Atualizacao30102003", "Atualizacao31102003", "Atualizacao13112003",
                                  "Atualizacao17112003", "Atualizacao19112003", "Atualizacao21112003",
                                  "Atualizacao25112003"};
    for (const char* p : passos) {
        EXPECT_NO_THROW(EXPECT_TRUE(schema::RegistroPassos::Instancia().ExecutarDatado(e(), p, false)) << p) << p;
        e().CommitRetaining();
    }
    const QMap<QString, Campo> depois = Campos();
    QSet<QString> segredos;
    for (const QString& x : teste::SegredosMaisLongos())
        segredos.insert(x.section(' ', 0, 0));
    QStringList faltas, erros;
    for (const C& c : colunas) {
        const QString nome = QString(c.tabela) + "." + c.coluna;
        if (!depois.contains(nome)) {
            faltas << nome;
            continue;
        }
        if (antes.contains(nome))
            continue;
        const Campo& d = depois[nome];
        if (segredos.contains(nome))
            continue;
        if (const QString err = ConfereTipo(c.tipo, d, Dialeto()); !err.isEmpty())
            erros << nome + ": " + err;
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(", ").toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_EQ(ColunasDaChave("AUGC40RB"), "RBCODIGO");
    EXPECT_GE(Comprimento("AUGC0501", "HTTP"), 100);

    // a second pass: nothing changes, nothing escapes
    const QStringList objetos = Objetos();
    for (const char* p : passos) {
        EXPECT_NO_THROW(schema::RegistroPassos::Instancia().ExecutarDatado(e(), p, false)) << p;
        e().CommitRetaining();
    }
    EXPECT_TRUE(teste::Diferenca(objetos, Objetos()).isEmpty()) << teste::Diferenca(objetos, Objetos()).join("\n").toStdString();
}

// ---------------------------------------------------------------------------------------------------------------
// The manual upgrade window: its 106 lines in their order, the question before the lines 0 to 59 ("Não" runs
// nothing), none from line 60 on.
static QString SemBrancosNoFim(QString t)
{
    while (t.endsWith(' '))
        t.chop(1);
    return t;
}

class JanelaDaAtualizacao : public test::BancoModulo {
protected:
    void SetUp() override { AbreBanco({}); }
    void TearDown() override { FechaBanco(); }
};

TEST_F(JanelaDaAtualizacao, LinhasEmOrdemEPerguntaAntesDasAntigas)
{
    TfmAtualizacao janela;
    if (janela.cbAtualizacao->count() == 0)
        janela.FormCreate();
    ASSERT_EQ(janela.cbAtualizacao->count(), 106);
    const std::vector<std::pair<int, const char*>> linhas{
        {0, "0) 6 de Novembro de 2002  - Criar 3 campos em ArqChe"},
        {1, "1) 16 de Dezembro de 2002 - Criar tabela Augc16re (Arquivo de Retorno Bancário)"},
        {2, "2) 26 de Dezembro de 2002 - Criar campos de Margem Mínima  (augc01/ea)"},
        {3, "3) 27 de Dezembro de 2002 - Criar Tabela de Preço Médio (acec11bc)"},
        {4, "4) 05 de Janeiro de 2003  - Criar Store Procedure \"UltimoBalanco\""},
        {5, "5) 07 de Janeiro de 2003  - Criar campos Itens por NF e Tipo Val.Unit. (augc01/ea)"},
        {6, "6) 14 de Janeiro de 2003  - Criar campos BloqDiasAtraso e Compl (augc01/ea)"},
        {7, "7) 26 de Janeiro de 2003  - Criar Índices e STP referentes a Posição de Estoque"},
        {8, "8) 06 de Fevereiro de 2003- Criar Tabela de Aniversariantes (Augc3701) + Gen"},
        {9, "9) 19 de Fevereiro de 2003- Criar STP SPSubtraiEstoque"},
        {10, "10) 25 de Fevereiro de 2003- Criar tabela Augc19CC (Cadastro de Centros de Custo)"},
        {11, "11) 7 de Março de 2003     - Exclusão de Tabelas e Criação da Produção"},
        {12, "12) 20 de Março de 2003    - Adição de \"FreteValor\" e \"FreteTipo\" (Augc1601)"},
        {13, "13) 16 de Abril de 2003    - Alteração do Campo Cod_msg do Alfm2001 (varchar(3))"},
        {14, "14) 24 de Abril de 2003    - Criar tabelas da Contabilidade e Empresas Processadas"},
        {15, "15) 25 de Abril de 2003    - Criar tabelas de Devolução (adec01de e adec01deit)"},
        {16, "16) 21 de Maio de 2003     - Criação de Tabelas da Contabilidade Multiempresa"},
        {17, "17) 22 de Maio de 2003     - Adição de Campos Auxiliares no Avec85it"},
        {18, "18) 23 de Maio de 2003     - Adicionar Campo deitQuantidadeVendida (Adec01deit)"},
        {19, "19) 30 de Maio de2003      - Criação da tabela de Carta de Correção (Augc39ci)"},
        {20, "20) 6 de Junho de 2003     - Criar tabela de Faixas da EPP (Alfc29EF)"},
        {21, "21) 9 de Junho de 2003     - Criar Tabela de Guia da EPP ( Alfc26EG)"},
        {22, "22) 13 de Junho de 2003    - Criar tabela de descricao do produto (Acec11DA)"},
        {23, "23) 14 de Junho de 2003    - Criar tabela de Cadastro de Licitações(Aclc01LI)"},
        {24, "24) 07 de Julho de 2003    - Criar tabela da lixeira de Pedido de Vendas"},
        {25, "25) 08 de Julho de 2003    - Reformular Augc01pa (Emp.Proc.)"},
        {26, "26) 15 de Julho de 2003    - Adicionar Campos Augc01pa (Emp.Proc.)"},
        {27, "27) 23 de Julho de 2003    - Criar Tabela de Impostos (Alfc30IM)"},
        {28, "28) 01 de Agosto de 2003   - Criar Observação Adicional (Avec85VO)"},
        {29, "29) 02 de Agosto de 2003   - Criar Tabelas de Assistência Técnica"},
        {30, "30) 07 de Agosto de 2003   - Criar campos adicionais de referência no avec e adev"},
        {31, "31) 12 de Agosto de 2003   - Criar Observação adicional da OC (Acoc85co)"},
        {32, "32) 02 de setembro de 2003 - Criar campo fPlaca (Augc0501)"},
        {33, "33) 03 de setembro de 2003 - Criar tabelas de Transporte"},
        {34, "34) 04 de setembro de 2003 - Criar campos de Transporte no Fluxo (KM e Litros)"},
        {35, "35) 08 de setembro de 2003 - Campo Conta Contábil (Int) no Livro Fiscal"},
        {36, "36) 09 de setembro de 2003 - Campo deitReferenciaDocumento (Adec01deit)"},
        {37, "37) 02 de outubro de 2003   - Cria Data de Alteração em Clientes e Forn."},
        {38, "38) 08 de outubro de 2003 - Criar Tabela de Configuração de Impressão"},
        {39, "39) 09 de outubro de 2003 - 1º Pacote de Atualizações da Assistência Técnica"},
        {40, "40) 10 de outubro de 2003 - Pacote de Atualização do Sistema de Produção"},
        {41, "41) 21 de Outubro de 2003 - Campos de INSS e IR na Ordem de Compra"},
        {42, "42) 22 de Outubro de 2003 - Criação campos de CNAB no Banco"},
        {43, "43) 24 de Outubro de 2003 - 2º Pacote de Atualizações da Assistência Técnica"},
        {44, "44) 30 de Outubro de 2003 - Criar campos de ISSQN no Acem1401"},
        {45, "45) 31 de Outubro de 2003 - Criar campos na Assistência,Transporte e Contatos"},
        {46, "46) 13 de Novembro de 2003 - Criar parâmetro da empresa (Tempo, Casas, Aux)"},
        {47, "47) 17 de Novembro de 2003 - Criar Tabela de Recibos (Augc40rb) e Http do Fornecedor"},
        {48, "48) 19 de Novembro de 2003 - 3º Pacote de Atualiz. da Assistência e Campo Data no Transp."},
        {49, "49) 21 de Novembro de 2003 - Criar Campos de Local no Centro de Custo"},
        {50, "50) 25 de Novembro de 2003 - Criar Campos de Entrega Parcial dos Itens do PV (Avec85it)"},
        {51, "51) 26 de Novembro de 2003 - Incluir Configuração de Arquivo de Movimentação"},
        {52, "52) 01 de Dezembro de 2003 - Novos Campos Produto e Tabela de Fotografias"},
        {53, "53) 04 de Dezembro de 2003 - Criar Campos da Remessa na Tabela do Conhecimento"},
        {54, "54) 05 de Dezembro de 2003 - Criar Campos nas Tab. Defeito/Técnico/OS/Itens OS da Assit.Téc."},
        {55, "55) 16 de Dezembro de 2003 - Alterar tamanho do campo Espécie do Livro Fiscal"},
        {56, "56) 19 de Dezembro de 2003 - Criar Tabela na Assist. de Eqtos. dos Técnicos (AATC06ATIT)"},
        {57, "57) 30 de Dezembro de 2003 - Criar STP de pesquisa de quantidade por local"},
        {58, "58) 02 de Dezembro de 2003 - Setar banco de dados com sql dialect 1"},
        {59, "59) 22 de Janeiro de 2004 - 4º Pacote de Atualização da Assistência"},
        {60, "60) 01 de Março de 2004 - Pedido de Venda Personalização"},
        {61, "61) 03 de Março de 2004 - Criar Tabela da Agenda de SMS"},
        {62, "62) 26 de Março de 2004 - Criar Tabela de Requisição de Informação sobre Produto"},
        {63, "63) 31 de Março de 2004 - Criar tabela de permissão de itens do menu"},
        {64, "64) 07 de Junho de 2004 - Criar Comprovante de Ordem de Compra Personalizado"},
        {66, "66) 09 de Dezembro de 2004 - Criar Configurações para Importação de Pedido via Texto"},
        {67, "67) 10 de Dezembro de 2004 - Criar Índices de Performance"},
        {88, "88) 03 de Fevereiro de 2010 - Trigger automaticação campo NCM conforme Classificação Fiscal (NF-e)"},
        {105, "105) Atualização Stored Procedure e Trigger do Controle de Estoque por Local"},
    };
    for (const auto& [n, texto] : linhas)
        EXPECT_EQ(SemBrancosNoFim(janela.cbAtualizacao->itemText(n)), QString::fromUtf8(texto)) << "line " << n;
    for (int n = 0; n < 106; ++n)
        EXPECT_TRUE(janela.cbAtualizacao->itemText(n).startsWith(QString::number(n) + ")")) << "line " << n;

    const QString pergunta = "Essa atualização refere-se a procedimentos mais antigos que o recomendado para esse "
                             "banco de dados!\rA execução desse procedimento sem conhecimento técnico pode ocasionar "
                             "problemas no funcionamento do sistema.\rTem certeza de que deseja efetuar essa "
                             "atualização ?";
    // lines 7 and 52 ask; "Não" runs nothing
    for (int n : {7, 52}) {
        const int antes = tela->History().size();
        tela->AnswerQuestion("Não", "refere-se a procedimentos mais antigos");
        janela.cbAtualizacao->setCurrentIndex(n);
        janela.btOKClick();
        ASSERT_EQ(tela->History().size(), antes + 1) << "line " << n;
        const ui::Shown& s = tela->History().back();
        EXPECT_EQ(s.kind, ui::PromptKind::Question);
        EXPECT_EQ(s.text, pergunta);
        EXPECT_EQ(s.buttons, QStringList({"Sim", "Não"}));
        EXPECT_TRUE(janela.btOK->isEnabled());
    }
    // line 60 asks nothing
    const int antes = tela->History().size();
    janela.cbAtualizacao->setCurrentIndex(60);
    janela.btOKClick();
    for (int i = antes; i < tela->History().size(); ++i)
        EXPECT_NE(tela->History()[i].kind, ui::PromptKind::Question) << tela->History()[i].text.toStdString();
    EXPECT_TRUE(janela.btOK->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Dialetos, PassosConferidos, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "D" + std::to_string(i.param); });

} // namespace passos_conferidos
