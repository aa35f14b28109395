// The upgrade's later routines read from what they must leave behind: the existence and version tests, the two
// widenings, the index catalogue's columns, two data corrections, the service-order page script, the tables made
// on request and the keys, generators and triggers of the module and forced steps.
#include "BancoEsquema.h"
#include "schema/catalogue/cartoes.h"
#include "schema/upgrade/Correcoes.h"
#include "schema/upgrade/Indices.h"
#include "schema/upgrade/Manutencao.h"
#include "schema/upgrade/Passo2006.h"
#include "schema/upgrade/PassosManuais.h"
#include "schema/upgrade/Tamanhos.h"
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

using namespace schema;

namespace teste {
namespace {

// The readers here turn the system tables into short texts, so that a test compares strings
// instead of raw catalogue rows. They are public because ConfereColunas, a free function, calls
// one of them through a member pointer.
class Conferencia : public BancoEsquema {
public:
    // A column as its definition reads: the type ("VARCHAR(8)", "INTEGER", "DOUBLE" for DOVALOR and double
    // precision alike), then " DEFAULT x" and " NOT NULL"; "" when the column is missing. Upper case.
    QString Coluna(const QString& tabela, const QString& coluna)
    {
        // rdb$relation_fields holds the column and rdb$fields the domain under it. The column's
        // own null flag comes before the domain's, but the default is read from the column alone,
        // so a default set in a domain does not show. The length is in characters where there is
        // one, otherwise in bytes.
        const auto linhas = Celulas(
            "select f.rdb$field_type, coalesce(f.rdb$character_length, f.rdb$field_length), f.rdb$field_scale,"
            " trim(rf.rdb$field_source), cast(rf.rdb$default_source as varchar(300)),"
            " coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0), f.rdb$field_precision"
            " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
            " where rf.rdb$relation_name = '" + tabela.toUpper() + "' and rf.rdb$field_name = '" + coluna.toUpper() + "'",
            "");
        if (linhas.isEmpty())
            return {};
        const QStringList& l = linhas.front();
        // Firebird keeps the scale as a negative number: precision 15 with scale -2 reads
        // NUMERIC(15,2). A blank scale converts to 0.
        const int tipo = l[0].toInt(), escala = l[2].toInt();
        QString t;
        // Tested before the scale, so a DOVALOR column reads DOUBLE whatever base type its domain
        // has.
        if (l[3] == "DOVALOR" || tipo == 27)
            t = "DOUBLE";
        else if (escala < 0)
            t = QString("NUMERIC(%1,%2)").arg(l[6]).arg(-escala);
        else
            switch (tipo) {
            case 7: t = "SMALLINT"; break;
            case 8: t = "INTEGER"; break;
            case 10: t = "FLOAT"; break;
            case 12: t = "DATE"; break;
            case 13: t = "TIME"; break;
            case 14: t = QString("CHAR(%1)").arg(l[1]); break;
            case 16: t = "BIGINT"; break;
            // A column declared DATE in dialect 1 is stored with this type, so it reads TIMESTAMP
            // here.
            case 35: t = "TIMESTAMP"; break;
            case 37: t = QString("VARCHAR(%1)").arg(l[1]); break;
            case 261: t = "BLOB"; break;
            // A type outside the list keeps its number, so a failed comparison shows which one it
            // was.
            default: t = QString("TIPO%1").arg(tipo);
            }
        // The catalogue keeps the default with its keyword: "DEFAULT  0" is squeezed to "DEFAULT
        // 0", cut to "0" and then written back as " DEFAULT 0". Text stored without the keyword
        // ends in the same form.
        QString padrao = l[4].simplified();
        if (padrao.startsWith("DEFAULT", Qt::CaseInsensitive))
            padrao = padrao.mid(7).trimmed();
        if (!padrao.isEmpty())
            t += " DEFAULT " + padrao;
        if (l[5] == "1")
            t += " NOT NULL";
        // Upper case reaches the default's literal too, so 'c' and 'C' compare as equal.
        return t.toUpper();
    }
    // Gives "constraint|column,column". The inner select sorts the segments by position before
    // list() joins them, so the columns come in key order. Unlike the other readers, it takes the
    // table name as given: pass it in upper case.
    QString Chave(const QString& tabela)
    {
        return Valor("select trim(rc.rdb$constraint_name) || '|' || (select list(trim(x.rdb$field_name), ',') from (select"
                     " s.rdb$field_name from rdb$index_segments s where s.rdb$index_name = rc.rdb$index_name"
                     " order by s.rdb$field_position) x) from rdb$relation_constraints rc where rc.rdb$relation_name = '"
                     + tabela + "' and rc.rdb$constraint_type = 'PRIMARY KEY'");
    }
    // "A" ascending, "D" descending, with "I" when inactive; "" missing.
    QString Indice(const QString& nome)
    {
        // Null in either column counts as ascending and active, hence the two coalesce calls; an
        // inactive descending index reads "DI".
        return Valor("select iif(coalesce(rdb$index_type, 0) = 1, 'D', 'A') || iif(coalesce(rdb$index_inactive, 0) = 1,"
                     " 'I', '') from rdb$indices where rdb$index_name = '" + nome.toUpper() + "'");
    }
    QString ColunasDoIndice(const QString& nome)
    {
        return Valor("select list(trim(x.rdb$field_name), ',') from (select rdb$field_name from rdb$index_segments"
                     " where rdb$index_name = '" + nome.toUpper() + "' order by rdb$field_position) x");
    }
    void Exec(const QString& sql) { copia->Exec(sql); }
    // Questions asked through the engine, answered with `resposta`.
    QStringList perguntas;
    // Replaces the engine's question handler. The lambda keeps its own copy of the answer but
    // writes to this fixture's perguntas, and it ignores the choices offered. Calling again
    // changes the answer and does not empty perguntas.
    void Responder(const QString& resposta)
    {
        e().Ctx().MostraPergunta = [this, resposta](const QString& p, const QStringList&) {
            perguntas << p;
            return resposta;
        };
    }
};

class Conferencia3 : public Conferencia {
protected:
    // The dialect is fixed here, so the suites built on this class are instantiated with the
    // single value 3.
    int Dialeto() const override { return 3; }
};

// definicao is written as in a CREATE TABLE; ConfereColunas brings it to the form Coluna returns.
struct CasoColuna {
    const char* tabela;
    const char* coluna;
    const char* definicao;
};

// Differences are added to falhas instead of being asserted one by one, so a single run names
// every wrong column. The caller must check that falhas is empty.
void ConfereColunas(Conferencia& t, const std::vector<CasoColuna>& casos, QStringList& falhas,
                    QString (Conferencia::*coluna)(const QString&, const QString&))
{
    for (const CasoColuna& c : casos) {
        const QString tem = (t.*coluna)(c.tabela, c.coluna);
        const QString quer = [&] {
            QString d = QString(c.definicao).simplified().toUpper();
            // Different spellings of one type are folded together: "DOUBLE PRECISION" and
            // "DOVALOR" both become "DOUBLE", so this comparison cannot tell them apart. "VARCHAR
            // (11)" loses its blank.
            d.replace("DOUBLE PRECISION", "DOUBLE").replace("DOVALOR", "DOUBLE").replace("VARCHAR (", "VARCHAR(");
            // Coluna gives a blob as plain BLOB, so the expected text is cut at the subtype, along
            // with whatever follows it.
            const int sub = d.indexOf(" SUB_TYPE");
            if (sub >= 0)
                d = d.left(sub);
            d.replace(" CHARACTER SET ISO8859_1", "");
            return d;
        }();
        // A column that does not exist reads as '' in the message.
        if (tem != quer)
            falhas << QString("%1.%2: '%3' (quer '%4')").arg(c.tabela, c.coluna, tem, quer);
    }
}

class ConferenciaColunas : public Conferencia3 {};

// ---------------------------------------------------------------- existence and version tests

TEST_P(Conferencia, ExistenciaDeGatilhoEProcedimentoPeloNomeEmQualquerCaixa)
{
    // TR_CPMODIFICADO is the payables' stamp trigger of the forced step; a trigger of that name on another
    // table is not the one asked about
    EXPECT_TRUE(e().ExisteTrigger("tr_cpmodificado", "acpc6001"));
    EXPECT_FALSE(e().ExisteTrigger("TR_CPMODIFICADO", "ACRC5001"));
    EXPECT_FALSE(e().ExisteTrigger("TR_NAO_EXISTE", "ACPC6001"));
    // The name is stored in upper case in the catalogue; the lower-case question must still find
    // it.
    EXPECT_TRUE(e().ExisteProcedure("spacem14mcsp_insere"));
    EXPECT_FALSE(e().ExisteProcedure("SP_NAO_EXISTE"));
}

TEST_P(Conferencia, VersaoProcuradaComoTrechoDoFonte)
{
    // a new database carries the 1.8 generation of the card trigger, which the upgrade's 1.4 never replaces;
    // CONTAINING is a case-blind substring test with no table
    CriarTriggerTR_RECEBER_BANDEIRA_INSERT(e());
    Novo();
    EXPECT_TRUE(e().ExisteTriggerVersao("TR_BANDEIRA_INSERT", "VERSAO_TR:1.8"));
    EXPECT_TRUE(e().ExisteTriggerVersao("tr_bandeira_insert", "versao_tr:1.8"));
    // The stamp 1.8 contains "VERSAO_TR:1", so a shortened version matches too. A caller has to
    // ask for the full number to tell generations apart.
    EXPECT_TRUE(e().ExisteTriggerVersao("TR_BANDEIRA_INSERT", "VERSAO_TR:1"));
    EXPECT_FALSE(e().ExisteTriggerVersao("TR_BANDEIRA_INSERT", "VERSAO_TR:1.4"));
    // An object that does not exist counts as not having the version; no error is raised.
    EXPECT_FALSE(e().ExisteProcedureVersao("SP_NAO_EXISTE", "VERSAO_SP:1"));
}

TEST_P(Conferencia, DominioETamanhoDaColuna)
{
    // Only checked for being filled: a column declared without a domain gets a name generated by
    // Firebird, which depends on the order of creation.
    EXPECT_FALSE(e().RetornaDominio("AVEC8501", "NUMERO_PEDIDO").isEmpty());
    // the order number is widened to 20 characters, one byte each in ISO8859_1
    EXPECT_EQ(e().RetornaTamanhoField("AVEC8501", "NUMERO_PEDIDO"), 20);
    // An unknown table raises an error instead of giving an empty name or a length of 0, so
    // callers must know that the table is there before they ask.
    EXPECT_ANY_THROW(e().RetornaDominio("TABELA_QUE_NAO_HA", "CAMPO"));
    EXPECT_ANY_THROW(e().RetornaTamanhoField("TABELA_QUE_NAO_HA", "CAMPO"));
}

TEST_P(Conferencia, SemCatalogoExistenciaDizNaoEVersaoDizSimComAviso)
{
    bool falhar = true;
    // The lambda reads falhar by reference each time it is called, so setting the variable to
    // false below ends the simulated failure.
    e().SimularFalhaCatalogo([&] { return falhar; });
    avisos.clear();
    // While the catalogue cannot be read, the existence tests answer no and say nothing.
    EXPECT_FALSE(e().ExisteTrigger("TR_CPMODIFICADO", "ACPC6001"));
    EXPECT_FALSE(e().ExisteProcedure("SPACEM14MCSP_INSERE"));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(" | ").toStdString();
    // The version tests answer yes, even for 9.9. A step that replaces an object when this test
    // says no will therefore leave it alone, and the notice is the only sign of it.
    EXPECT_TRUE(e().ExisteTriggerVersao("TR_BANDEIRA_INSERT", "VERSAO_TR:9.9"));
    EXPECT_TRUE(e().ExisteProcedureVersao("SPACEM14MCSP_INSERE", "VERSAO_SP:9.9"));
    falhar = false;
    // Must stop the test on a wrong count, because avisos[0] and avisos[1] are indexed below.
    ASSERT_EQ(avisos.size(), 2) << avisos.join(" | ").toStdString();
    // Beginning and end are checked separately; the text between them is left free.
    EXPECT_TRUE(avisos[0].startsWith("Não foi possível verificar se a TRIGGER TR_BANDEIRA_INSERT está na versão VERSAO_TR:9.9"))
        << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].endsWith(" O sistema não conseguiu atualizar a versão corretamente. Favor entrar em contato com o suporte."))
        << avisos[0].toStdString();
    EXPECT_TRUE(avisos[1].startsWith("Não foi possível verificar se a PROCEDURE SPACEM14MCSP_INSERE está na versão VERSAO_SP:9.9"))
        << avisos[1].toStdString();
}

// ---------------------------------------------------------------- widening of order numbers and term codes

// The order-number list and the term-code list as the widening gives them (guarded entries left out).
const char* const kNumeroPedido[][2] = {
    {"AVEC8501", "NUMERO_PEDIDO"}, {"AVEC8501", "VECODIGODESTINO"}, {"AVEC8501", "VECODIGOPENDENCIA"},
    {"AVEC8501", "VEPROPOSTA"}, {"AVEC85IT", "NUMERO_PEDIDO"}, {"AVEC85IT", "VEPEDIDOORIGEM"},
    {"AVEC85LX", "NUMERO_PEDIDO"}, {"AVEC85LX", "VECODIGOPENDENCIA"}, {"AVEC85VO", "VECODIGO"},
    {"AATC01AA", "VECODIGO"}, {"AATC01AO", "VECODIGO"}, {"AATC01AO", "VECODIGODEVOLUCAO"},
    {"AATC01AO", "VECODIGOSERVICO"}, {"AATC01AP", "VECODIGO"}, {"AATC01AQ", "VECODIGO"},
    {"ACEM1401", "COD_PEDIDO"}, {"ACEM1401", "VECODIGOIMPORTADO"}, {"ACEM14IT", "VECODIGO"},
    {"ACEM14IT", "VECODIGOIMPORTADO"}, {"ACEMAUX1", "VECODIGO"}, {"ACOC8001", "VECODIGO"},
    {"ACRC50CREN", "VECODIGO"}, {"ADEC01DE", "VECODIGO"}, {"AGPC10OP", "VECODIGO"},
    {"AGPC10OPIT", "OPITVECODIGO"}, {"AUGC34MA", "VECODIGO"}, {"AUGC50NS", "VECODIGO"},
    {"AVEC85ITRA", "VECODIGOORIGEM"}, {"AVEC85ITRA", "VECODIGODESTINO"}, {"AVEC85VEME", "VECODIGO"},
    {"ACRC5001", "PEDIDO"},
};
// Every pair must exist in the new database: RetornaTamanhoField raises an error for an unknown
// table, which would end the test that walks this list.
const char* const kTabelaVencimento[][2] = {
    {"AFVT0101", "CODIGO"}, {"AFVT01TVDF", "TVCODIGO"}, {"ACEM1401", "TAB_VENC"}, {"AUGC0301", "TABELA_VENCIMENTO"},
    {"AUGC03CLTV", "TVCODIGO"}, {"ACRC5001", "TVCODIGO"}, {"AUGC0901TV", "TVCODIGO"}, {"AVEC85LX", "TVCODIGO"},
    {"AVEC8501", "TABELA_VENCIMENTO"}, {"ACXC9001", "TVCODIGO"}, {"ACPC6001", "TVCODIGO"}, {"ADEC01DE", "TVCODIGO"},
    {"ACLC01LI", "TVCODIGO"}, {"ACVC02TT", "TVCODIGO"}, {"ACVC04TN", "TVCODIGO"}, {"AATC01AO", "TVCODIGO"},
    {"ACEC11PX", "TVCODIGO"}, {"ACEMAUX1", "TVCODIGO"}, {"EAGNRE", "TVCODIGO"}, {"AATC05AC", "TVCODIGO"},
    {"ACOC8001CO", "TVCODIGO"}, {"ACOC8001", "CONDICAO_PAGAMENTO"}, {"AFVT01AG", "TVCODIGO"},
    {"ACXM80MV", "TVCODIGO"}, {"AUGC0501", "TVCODIGO"}, {"AATC11AJ", "TVCODIGO"},
};

TEST_P(Conferencia, BancoNovoTemNumerosDePedidoE20CodigosDeTabelaCom5)
{
    // Gathers the columns of the wrong length from both lists, so that one failure names them all.
    QStringList curtos;
    for (const auto& c : kNumeroPedido)
        if (e().RetornaTamanhoField(c[0], c[1]) != 20)
            curtos << QString("%1.%2").arg(c[0], c[1]);
    for (const auto& c : kTabelaVencimento)
        if (e().RetornaTamanhoField(c[0], c[1]) != 5)
            curtos << QString("%1.%2").arg(c[0], c[1]);
    EXPECT_TRUE(curtos.isEmpty()) << curtos.join(", ").toStdString();
}

TEST_P(Conferencia, AlargamentoJaFeitoPerguntaEAvisaSucesso)
{
    // The columns already have their new size in this database, yet each routine still asks its
    // question and announces success.
    Responder("Sim");
    AumentarTamanhoCampoAvec8501(e(), true);
    // Guards perguntas[0] on the next line.
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], "Tem certeza de que deseja executar essa operação? Isso afetará 36 campos de 23 tabelas diferentes do sistema.");
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});

    perguntas.clear();
    avisos.clear();
    AumentarTamanhoCampoTabVenc(e(), true);
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], "Tem certeza de que deseja executar essa operação? Isso afetará diversos campos e tabelas do sistema.");
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});

    // "Não" ends it silently; without the question nothing is asked
    perguntas.clear();
    avisos.clear();
    Responder("Não");
    AumentarTamanhoCampoAvec8501(e(), true);
    EXPECT_TRUE(avisos.isEmpty());
    AumentarTamanhoCampoTabVenc(e(), false);
    // The one question is from the refused call; the call with false added none and went straight
    // to its success notice.
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});
}

// ---------------------------------------------------------------- index catalogue

TEST_P(Conferencia, CatalogoDeIndicesNoBancoNovo)
{
    // forma uses the letters Indice returns. A plain "A" or "D" also demands that the index be
    // active, since an inactive one would carry an "I".
    struct {
        const char* nome;
        const char* forma;
        const char* colunas;
    } casos[] = {
        {"IDX_ACEC11BL_BLDATA", "A", "BLDATA"},             // named twice: the ascending one is made
        {"IDX_ARQLOGEXCEPT_EXCDATA", "A", "EXCDATA"},
        {"IDX_AATC03AE_PRCODIGO", "D", "PRCODIGO"},
        {"ACBM19LCMAXSEQ", "D", "LCSEQUENCIA"},
        {"IDX_ACBM19LC_LIVROFISCAL", "A", "FMNFCODIGO,FMNFMEITCFOP"},
        {"ACBM19LCCOMPOSTO1", "A", "LCSEQUENCIA,PACODIGO"},
        {"IDX_AATC01AO_FOCODREPRES", "A", "FOCODIGOREPRESENTANTE"},
        {"IDX_ACBM19LCRE_LCRECODDESC", "D", "LCRECODIGO"},
        {"IDX_CADCOM_CONTRATO", "A", "CONTRATO"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Indice(c.nome), c.forma) << c.nome;
        // The order counts as well: in a composite index, LCSEQUENCIA,PACODIGO is not the same as
        // the reverse.
        EXPECT_EQ(ColunasDoIndice(c.nome), c.colunas) << c.nome;
    }
}

// ---------------------------------------------------------------- data corrections

class ConferenciaCorrecoes : public Conferencia3 {
protected:
    // A null QString for saida writes SQL null, while an empty one writes ''. The three texts go
    // into one arg call, which fills them in a single pass, so a percent sign inside a value is
    // not taken for a marker.
    void Documento(int numero, const QString& serie, const QString& saida, const QString& operacaop = "VE")
    {
        Exec(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA_SAIDA, OPERACAOP)"
                     " values (%1, '%2', '01', '00001', 1, %3, '%4')")
                 .arg(numero).arg(serie, saida.isNull() ? "null" : "'" + saida + "'", operacaop));
    }
    // The cast drops the time of day. A document whose MEDATASAIDA is null gives "", which is what
    // the seven-character case expects.
    QString Saida(int numero)
    {
        return Valor(QString("select cast(MEDATASAIDA as date) from ACEM1401 where DOCUMENTO = %1").arg(numero));
    }
};

TEST_P(ConferenciaCorrecoes, CargaDaDataDeSaidaSoComOitoCaracteres)
{
    // The text is day first with a two-digit year: 25/12/19 must load as 2019-12-25.
    Documento(10, "1", "25/12/19");
    Documento(11, "1", "5/12/19");      // seven characters: left alone
    Documento(12, "1", "01/02/20");
    // The text of document 12 would load as 2020-02-01, so finding 2001-01-01 afterwards proves
    // that the filled date was not overwritten.
    Exec("update ACEM1401 set MEDATASAIDA = '2001-01-01' where DOCUMENTO = 12");   // already filled: kept
    CargaNovaDataSaidaAcem1401(e());
    EXPECT_EQ(Saida(10), "2019-12-25");
    EXPECT_EQ(Saida(11), "");
    EXPECT_EQ(Saida(12), "2001-01-01");
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});
}

TEST_P(ConferenciaCorrecoes, DisponibilidadeDoLoteDepoisDoUltimoAcerto)
{
    // lot L1 of P1: the adjustment (series AC) is row 5; row 7 comes after it, row 3 before it
    Exec("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MESERIE, NSSTATUS) values (5, 'L1', 'P1', 'AC', 'V')");
    Exec("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MESERIE, NSSTATUS) values (7, 'L1', 'P1', '1', 'V')");
    // Inserted last but with the lowest code: NSCODIGO decides what comes after the adjustment,
    // not the order of insertion. With the adjustment at 5, row 7 turns to D and row 3 stays V.
    Exec("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MESERIE, NSSTATUS) values (3, 'L1', 'P1', '1', 'V')");
    // lot L2: one of its rows belongs to a document of kind CA, so none of its rows is freed
    Documento(30, "1", "01/01/20", "CA");
    // Repeats the key that Documento wrote for document 30: the number padded to six digits,
    // series 1, operation 1, client 00001 and place 01. Row 8 reaches its document through these
    // values.
    Exec("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, NSSTATUS)"
         " values (8, 'L2', 'P1', '000030', '1', '1', '00001', '01', 'V')");
    Exec("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, MESERIE, NSSTATUS) values (9, 'L2', 'P1', '1', 'V')");
    AtualizacaoDisponibilidadeLote(e());
    EXPECT_EQ(Linhas("select NSCODIGO, NSSTATUS from AUGC50NS order by NSCODIGO"), "3 V, 5 V, 7 D, 8 V, 9 V");
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});
}

// A plain TEST without the database fixture, since the routine only builds text.
TEST(ConferenciaPaginaOS, CentoETrintaLinhasNaOrdemDada)
{
    // The caller supplies the start of each INSERT and the routine puts it before every row. The
    // code is max(ipcodigo)+1, worked out anew by each statement, so the rows are numbered in the
    // order they run. On an empty table max gives null and so does the sum.
    const QString prefixo = "INSERT INTO AUGC11IP (IPCODIGO, IPIDENTIFICADOR,        IPNOMECOMPONENTE, IPCAMPONOME, "
                            "IPCAMPOTAMANHO, IPFONTE, IPFONTETAMANHO, IPFONTECOR,  IPFONTEITALICO,            "
                            "IPFONTENEGRITO, IPFONTESUBLINHADO, IPHORIZONTAL,        IPVERTICAL) VALUES ((Select "
                            "max(ipcodigo)+1 from augc11ip ), 20, ";
    const QString s = RetornaScriptSQLPaginaOrdemServico(prefixo);
    const QStringList nomes = QString(
        "qrAssOSComprovante qrbnCabecalho qrbnCliente qrbnObservacao qrsdItensOS qrsdAcessorios qrimLogoTIpo "
        "qrteNomeClienteTitulo qrlaCGCEmpresa qrteCGCEmpresa qrlaEnderecoEmpresa qrteEnderecoEmpresa qrlaCidadeEmpresa "
        "qrteCidadeEmpresa qrlaCEPEmpresa qrteCEPEmpresa qrlaUFEmpresa qrteUFEmpresa qrlaFoneEmpresa qrteFoneEmpresa "
        "qrteFaxEmpresa qrlaFaxEmpresa qrlaTitData qrsysTitData qrlaTitHora qrsyTitHora qrlaTituloOS qrshLinhaOS "
        "qrlaClienteTitulo qrshLinhaCliente qrlaOS qrteOS qrteAtendente qrlaAtendente qrlaContato qrteContato qrteCliente "
        "qrlaCliente qrlaEndereco qrteEndereco qrlaCidade qrteCidade qrlaCEP qrteCEP qrlaFone qrteFone qrteUF qrlaUF "
        "qrlaBairro qrteBairro qrteDataSaida qrlaDataSaida qrlaDataEntrada qrteDataEntrada qrlaSubTitulo qrshLinhaItem "
        "qrlaCPF qrlaRG qrteCPF qrteRG qrlaHoraSaida qrteHoraSaida qrlaFatura qrteCliCob qrteTIpoOS qrlaLaudo qrmeLaudo "
        "qrlaObs qrmeObservacao qrshQuadro qrshLH1 qrshLH2 qrshLV1 qrlaMDO qrlaPecas qrlaSeg qrlaSubTot qrlaTot qrlaServ "
        "qrlaAssCli qrshAssCli qrlaAssTec qrshAssTec qrshAssData qrlaAssData qrmeObsAdicional qrlaObsAdic qrdbimFoto "
        "qrlaPlaca qrlaNumero qrdbNumero qrlaTipo qrdbTipo qrteQuant qrlaQuant qrteDefeito qrlaDefeito qrteMarca qrlaMarca "
        "qrlaModelo qrteModelo qrlaPosicaoCombustivel qrtePosicaoComb qrteComb qrlaCombustivel qrlaKmInicial qrteKMIni "
        "qrtePlaca qrlaLojaComp qrteDataCompra qrlaDataCompra qrteCor qrlaCor qrlaAnoFab qrteAnoFab qrlaNNF qrteNNF "
        "qrteDescCons qrshAcessorio qrlaAcessorio qrteRenavan qrlaRenavan qrteNumCarroceria qrlaNumCarroceria "
        "qrteMarcaCarroceria qrlaMarcaCarroceria qrlaNumMotor qrteNumMotor qrteAcesSeq qrteAcesDesc").split(' ');
    // Checks the test's own list first, so that the loop below cannot index past its end.
    ASSERT_EQ(nomes.size(), 130);
    // Cutting at the prefix leaves one piece of values per row. The empty piece before the first
    // prefix is skipped; otherwise there would be 131.
    const QStringList linhas = s.split(prefixo, Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 130);
    EXPECT_TRUE(s.startsWith(prefixo));
    EXPECT_EQ(linhas.front(), "'qrAssOSComprovante', 'Página da Ordem de Serviço',0,'Arial',8,'clBlack','N','N','N',215,280); ");
    EXPECT_EQ(linhas.back(), "'qrteAcesDesc', 'Descr. Acessório',0,'Arial',8,'clBlack','N','N','N',30,0); ");
    QStringList fora;
    // Only these five bands have a size; value() gives "0" for every other name.
    const QMap<QString, QString> bandas{{"qrbnCabecalho", "37"}, {"qrbnCliente", "36"}, {"qrbnObservacao", "143"},
                                        {"qrsdItensOS", "41"}, {"qrsdAcessorios", "3"}};
    for (int i = 0; i < 130; ++i) {
        const QString& l = linhas[i];
        if (!l.startsWith("'" + nomes[i] + "', "))
            fora << QString("%1: %2").arg(i).arg(l.left(40));
        // Cuts at each "',": for 'qrsdItensOS', 'Banda Item',41,'Arial' the parts are the name,
        // the description, and then everything from 41 on. A description that itself held "',"
        // would shift the cut.
        const QString depois = l.section("',", 2);   // after the description
        const QString tamanho = bandas.value(nomes[i], "0");
        // The font columns are the same in every row. The two positions at the end are not
        // compared here, only in the rows written out in full.
        if (!depois.startsWith(tamanho + ",'Arial',8,'clBlack','N','N','N',") || !l.endsWith("); "))
            fora << QString("%1: %2").arg(i).arg(l);
    }
    EXPECT_TRUE(fora.isEmpty()) << fora.join("\n").toStdString();
    // A whole row with its size and positions, for a band; the next line does the same for a
    // component of size 0.
    EXPECT_TRUE(s.contains(prefixo + "'qrsdItensOS', 'Banda Item',41,'Arial',8,'clBlack','N','N','N',196,143); "));
    EXPECT_TRUE(s.contains(prefixo + "'qrimLogoTIpo', 'Logotipo da Empresa',0,'Arial',8,'clBlack','N','N','N',2,2); "));
}

// ---------------------------------------------------------------- tables made on request

TEST_P(Conferencia, TabelasDeNumeracaoSolicitacaoVerificacaoEMedidas)
{
    // the document numbering is made only from the window (item 76), so a new database lacks it
    ASSERT_FALSE(e().VerificaExistenciaTabelaCampo("ACEM14NU", ""));
    CriarTabelaNumeracaoDocumento(e());
    EXPECT_EQ(avisos, QStringList{"Tabela criada!"});
    Novo();
    const bool d3 = Dialeto() == 3;
    // In dialect 1 double quotes enclose a string, so "NOW" is a date literal there; in dialect 3
    // they would enclose a name. The capitals come from Coluna.
    const QString agora = d3 ? "TIMESTAMP DEFAULT CURRENT_TIMESTAMP" : "TIMESTAMP DEFAULT \"NOW\"";   // "now" in double quotes
    const std::vector<CasoColuna> casos = {
        {"ACEM14NU", "NUCODIGO", "INTEGER NOT NULL"},      {"ACEM14NU", "NUID", "VARCHAR(1) DEFAULT 'C' NOT NULL"},
        {"ACEM14NU", "NUDOCUMENTO", "INTEGER DEFAULT 0"},  {"ACEM14NU", "NUCAIXA", "VARCHAR(3)"},
        {"ACEM14NU", "NULOCAL", "VARCHAR(2)"},
        {"AATC07AI", "AIID", "VARCHAR(1) DEFAULT 'C' NOT NULL"}, {"AATC07AI", "AISEQUENCIA", "INTEGER NOT NULL"},
        {"AATC07AI", "PRCODIGO", "VARCHAR(11)"},          {"AATC07AI", "AIQUANTIDADE", "DOVALOR"},
        {"AATC07AI", "AISITUACAO", "VARCHAR(1) DEFAULT 'E'"}, {"AATC07AI", "AIOBSERVACAO", "VARCHAR(100)"},
        {"AUGC30FUIV", "IVCODIGO", "SMALLINT NOT NULL"},  {"AUGC30FUIV", "FUULTIMAMEDIDA", "DOUBLE PRECISION"},
        {"AUGC30FUIV", "FUULTIMADATA", d3 ? "TIMESTAMP" : "TIMESTAMP"},
        {"AGPC10OPME", "PRCODIGO", "VARCHAR(11) NOT NULL"}, {"AGPC10OPME", "OPMEMEDIDA1", "DOVALOR"},
        {"AGPC10OPME", "OPMEMEDIDA2", "DOVALOR"},          {"AGPC10OPME", "OPMEMEDIDA3", "DOVALOR"},
    };
    QStringList falhas;
    ConfereColunas(*this, casos, falhas, &Conferencia::Coluna);
    // The date columns are kept out of the table above because their default depends on the
    // dialect.
    for (const char* c : {"NUDATA"})
        if (Coluna("ACEM14NU", c) != agora)
            falhas << QString("ACEM14NU.%1: %2").arg(c, Coluna("ACEM14NU", c));
    for (const char* c : {"AIDATAEMISSAO", "AIDATAPREVISAO", "AIDATAENTREGA"})
        if (Coluna("AATC07AI", c) != agora)
            falhas << QString("AATC07AI.%1: %2").arg(c, Coluna("AATC07AI", c));
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    // The part before the bar is the constraint's name; only the columns are compared here.
    EXPECT_EQ(Chave("ACEM14NU").section('|', 1), "NUCODIGO,NUID");
    EXPECT_EQ(Chave("AATC07AI").section('|', 1), "AICODIGO,AIID,AISEQUENCIA");
    EXPECT_EQ(Chave("AUGC30FUIV").section('|', 1), "FUIVCODIGO,FUCODIGO,IVCODIGO");
    // the measure's code is the whole number the production windows write (it holds every small one); the key
    // is the Part's four columns, in the order the new database declares them
    QStringList chave = Chave("AGPC10OPME").section('|', 1).split(',');
    // Sorted so that the comparison holds in whatever order the key declares its columns; the
    // expected text is therefore alphabetical.
    chave.sort();
    EXPECT_EQ(chave.join(','), "OPCODIGO,OPITCODIGO,OPMECODIGO,PRCODIGO");

    // a second run: item 76 says so, the others say nothing
    avisos.clear();
    Novo();
    CriarTabelaNumeracaoDocumento(e());
    CriarTabelaSolicitacaoPecas(e());
    CriarTabelaItensVerificacaoRH(e());
    CriarTabelaMedidasProducao(e());
    // Four calls and one notice: comparing the whole list also proves that the last three stayed
    // silent.
    EXPECT_EQ(avisos, QStringList{"Tabela já criada!"});
}

// ---------------------------------------------------------------- columns of the module and forced steps

TEST_P(ConferenciaColunas, ChavesGeradoresEDescricoesDosPassosDosModulos)
{
    EXPECT_EQ(Chave("ACVC03TCTO"), "PK_ACVC05TCTO|CODIGO");   // the constraint carries 05
    EXPECT_EQ(Chave("ACVC03TCUN"), "PK_ACVC03TCUN|TCUNSEQUENCIA");
    EXPECT_EQ(Chave("ACVC03MC"), "PK_ACVC03MC|MCCODIGO");
    EXPECT_EQ(Chave("AAFC84PZ").section('|', 1), "PICODIGO,PACODIGO,PZPERIODO,MOCODIGO");
    EXPECT_EQ(Chave("AATC05ACCM").section('|', 1), "ACCODIGO,ACITCODIGO,PRCODIGO,CMSEQUENCIA");
    // Generator names are unique, so 2 means that both are there.
    EXPECT_EQ(Inteiro("select count(*) from rdb$generators where rdb$generator_name in ('GEN_CTELOTE', 'GEN_ACITCODIGO')"), 2);
    // descriptions are stored without accents
    EXPECT_EQ(Valor("select rdb$description from rdb$relations where rdb$relation_name = 'ACVC03MC'"),
              "Tabela de manifestos de carga");
    EXPECT_EQ(Valor("select rdb$description from rdb$relation_fields where rdb$relation_name = 'ACVC03MC'"
                    " and rdb$field_name = 'MCMODALIDADE'"),
              "Modalidade do Manifesto:1=Rodoviario;2=Aereo; 3=Aquaviario; 4=Ferroviario");
}

TEST_P(ConferenciaColunas, ChavesGeradoresEGatilhosDoPassoForcado)
{
    EXPECT_EQ(Chave("AUGC70FT"), "PK_AUGC70FT|FTCODIGO,FTID,FTSEQUENCIA");
    EXPECT_EQ(Chave("ACEM16CG").section('|', 1), "CGCODIGO,CGSEQUENCIA");
    EXPECT_EQ(Chave("AVEC85VEME").section('|', 1), "VEMECODIGO,VECODIGO,VEITCODIGO,PRCODIGO");
    EXPECT_EQ(Inteiro("select count(*) from rdb$generators where rdb$generator_name in ('GEN_CGCODIGO', 'GEN_XPCODIGO')"), 2);
    QStringList gatilhos;
    // Each entry is "trigger|table", split again by section. The table matters because
    // ExisteTrigger answers no for a trigger that sits on another one.
    for (const char* t : {"TR_FOMODIFICADO|AUGC0501", "TR_FOINSERIDO|AUGC0501", "TR_XMMODIFICADO|ACXM9201",
                          "TR_CRMODIFICADO|ACRC5001", "TR_CLMODIFICADO|AUGC0301", "TR_MEMODIFICADO|ACEM1401",
                          "TR_MEITMODIFICADO|ACEM14IT", "TR_VEMODIFICADO|AVEC8501", "TR_VEITMODIFICADO|AVEC85IT",
                          "TR_CPMODIFICADO|ACPC6001"})
        if (!Novo().ExisteTrigger(QString(t).section('|', 0, 0), QString(t).section('|', 1)))
            gatilhos << t;
    EXPECT_TRUE(gatilhos.isEmpty()) << gatilhos.join(", ").toStdString();
    // the stamp triggers write UGMODIFICADO at every update
    Exec("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL)"
         " values ('00001', '000001', '1', '1', '01')");
    // Neither the insert nor this update names UGMODIFICADO, so a value found in it was put there
    // by the database.
    Exec("update ACPC6001 set VALOR_DCTO = 1");
    EXPECT_FALSE(Valor("select UGMODIFICADO from ACPC6001").isEmpty());
}

// The suffixes d1 and d3 name the dialect in the test's name; googletest wants such names unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Dialetos, Conferencia, ::testing::Values(1, 3), [](const auto& i) { return "d" + std::to_string(i.param); });
// Needed even for one value: a TEST_P suite that is never instantiated does not run its tests.
INSTANTIATE_TEST_SUITE_P(D3, ConferenciaCorrecoes, ::testing::Values(3));
INSTANTIATE_TEST_SUITE_P(D3, ConferenciaColunas, ::testing::Values(3));

} // namespace
} // namespace teste
