// The searches by a typed name, code or description ("Começando com", "Igual") carry beside their like the same
// comparison in the form an index takes; here each one's rows, in order, against the comparison as the searches'
// own texts write it, alone, over names and codes with accents, case, shared prefixes, blanks and wildcards, on a
// new database of each dialect: the customer picker, the product search, the generic search of customers (and its
// count), the order search by customer and the receivable search by customer.
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/db.h"
#include "platform/ui/Edits.h"
#include "platform/ui/ScriptedInteraction.h"
#include "products/uPesquisaProdutosSQL.h"
#include "sales/uPesquisaVendas.h"
#include "search/uPesquisaGeral.h"
#include "treasury/uPesquisaTitulo.h"
#include "search/uPesquisaGeralSQL.h"
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Names and descriptions: one letter case or accent apart, one prefix of another, a trailing blank, the two
// wildcards inside, letters Firebird and Qt upper-case differently (ÿ, ß).
const char* const nomes[] = {"JOÃO SILVA", "João Souza", "joao pereira", "JOAO", "JOSÉ", "José Maria", "JOSE",
                             "Ana", "ANA ", "ANA_B", "ANA%C", "ANAXB", "ANA C", "ÁGUA", "agua", "Água Viva",
                             "Çaba", "çABA", "ÿ", "ß", "Ñandu", "ñu", "ÉLAN", "élan"};
// Customer codes (five characters) and product codes, with the same kinds of neighbours.
const char* const codigos[] = {"A0001", "a0002", "12345", "1234X", "1_345", "1%345", "ÇÃ001", "çã002"};

// What the clerk types, with the search's mode.
struct Digitado {
    // Holds UTF-8 bytes, so each test decodes it with fromUtf8. A blank at the end, as in "ANA ",
    // counts for the customer picker, while the other name tests trim it.
    const char* texto;
    bool igual;     // "Igual"; else "Começando com"
};
// The typed wildcards keep their meaning in a like: "ana_" becomes ANA_% and needs a fourth
// character, so it takes ANAXB but not JOAO. "x" begins no name here and covers the empty result.
const Digitado nomesDigitados[] = {
    {"jo", false},   {"joã", false},  {"joão", false}, {"JOS", false},   {"josé", false},  {"jose", false},
    {"ana", false},  {"ANA ", false}, {"ana_", false}, {"ana%", false},  {"%ana", false},  {"á", false},
    {"água", false}, {"ç", false},    {"ÿ", false},    {"ß", false},     {"ñ", false},     {"x", false},
    {"a", false},    {"ana", true},   {"ANA ", true},  {"josé", true},   {"jose", true},   {"joão", true},
    {"ana_b", true}, {"ana%c", true}, {"ÁGUA", true},  {"ß", true},      {"élan", true},   {"ÿ", true},
};
// The lengths sit on both sides of the three-character limit in ValorPesquisaCliente: "123" gets a
// final "%", "1234" does not and so equals no five-character code. "1_3" with its "%" fits 12345
// and 1234X as well as 1_345.
const Digitado codigosDigitados[] = {
    {"a00", false}, {"A000", false}, {"123", false}, {"1234", false}, {"1_3", false}, {"1%", false},
    {"ç", false},   {"ÇÃ0", false},  {"a0001", true}, {"A0001", true}, {"12345", true}, {"1_345", true},
    {"ÇÃ001", true},
};

// Used only in the trace of a failure, so that it tells the mode and the text of the loop turn
// that failed.
std::string Nome(const Digitado& d) { return std::string(d.igual ? "igual " : "comecando ") + d.texto; }

// The parameter is the database dialect. Each test gets its own copy of the model file, so rows
// that one test adds are not seen by the others.
class BuscaIndexada : public ::testing::TestWithParam<int> {
protected:
    // The rows go in through the file path, before the session exists. A failed ASSERT here leaves
    // early, and googletest then skips the test body but still runs TearDown, which has to cope
    // with dm and tela still null.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.filePath("busca.fdb");
        ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(GetParam()).arquivo, arquivo));
        // The counter runs on across both loops: the 24 names take 1 to 24, the codes go on from
        // 25, so no generated name such as "CLIENTE 25" repeats.
        int n = 0;
        for (const char* nome : nomes) {
            ++n;
            // Pads to five digits, so 7 becomes 00007 and text order agrees with insertion order.
            const QString codigo = QString("%1").arg(n, 5, 10, QChar('0'));
            Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, TIPO_CLIENTE) values ('%1', %2, '1')")
                        .arg(codigo, Literal(nome)));
            // The D in front gives product codes such as D00007, apart from the ones in codigos,
            // which are added below to the same table.
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PRATIVO) values ('D%1', %2, 'S')")
                        .arg(codigo, Literal(nome)));
            // Both places marked %1 take the same text, so an order's number equals its customer's
            // code. AUX2 must be '0' or '1' for the comparison queries of the order tests to see
            // the row.
            Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE) values ('%1', '01', "
                            "'0', '%1')")
                        .arg(codigo));
            // One title for each named customer, numbered with six digits (000007 for customer
            // 00007), so sorting by document alone settles the order of the rows.
            Executa(QString("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL) values "
                            "('%1', '%2', 1, '01')")
                        .arg(n, 6, 10, QChar('0'))
                        .arg(codigo));
        }
        // a title whose customer is not registered
        Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL) values ('999999', "
                "'99999', 1, '01')");
        // These customers get neither orders nor titles; they are there for the searches by code,
        // and their names only need to differ from one another.
        for (const char* codigo : codigos) {
            ++n;
            // Chained arg calls fill the lowest marker left. The code 1%345 brings in text that
            // reads as marker %34, but %2 is lower, so the counter still lands in the name.
            Executa(QString("insert into AUGC0301 (CODIGO_CLIENTE, NOME, TIPO_CLIENTE) values (%1, 'CLIENTE %2', '1')")
                        .arg(Literal(codigo))
                        .arg(n));
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PRATIVO) values (%1, 'PRODUTO %2', 'S')")
                        .arg(Literal(codigo))
                        .arg(n));
        }
        // Ends the connections kept for the inserts before the session opens the same file.
        test::FechaConexoes(arquivo);
        tela = std::make_unique<ui::ScriptedInteraction>();
        // From here on the queries go through dm's connection and its transaction; Executa still
        // works by file path, as the test by order number does.
        dm = test::AbreSessaoSysdba(pasta.path(), arquivo);
        ASSERT_TRUE(dm->Database1.Connected());
        // A global flag, not a member: it outlives the fixture, which is why TearDown puts it back
        // to false.
        bDesligarMensagens = true;
    }
    // Runs even when SetUp stopped halfway, and resetting an empty pointer does nothing. The
    // session goes first and tela last, the reverse of their creation; the globals in between are
    // emptied so that the next test does not inherit them.
    void TearDown() override
    {
        bDesligarMensagens = false;
        dm.reset();
        RegistrarLogin({});
        SetFuncaoEncerramento(nullptr);
        tela.reset();
    }
    // Doubles the quotes and adds the outer ones. It serves the inserts; the typed texts reach the
    // comparison queries as bound values instead.
    static QString Literal(const char* texto) { return "'" + QString::fromUtf8(texto).replace("'", "''") + "'"; }
    void Executa(const QString& sql) { test::ExecOn(arquivo, sql); }

    // The first column (or the one named) of every row, in order; the values bound by name, or by position ("?")
    // in order.
    QStringList Linhas(const QString& sql, const QList<QPair<QString, QVariant>>& porNome,
                       const QVariantList& porPosicao = {}, const QString& coluna = {})
    {
        QString texto = sql;
        QList<QPair<QString, QVariant>> valores = porNome;
        // Each turn replaces the first "?" left, so the values must come in the order of their
        // marks: "a = ? and b = ?" turns into :POS0 and :POS1. A question mark inside a quoted
        // text would be taken for a mark too.
        for (int i = 0; i < porPosicao.size(); ++i) {
            texto.replace(texto.indexOf('?'), 1, QString(":POS%1").arg(i));
            valores.append({QString("POS%1").arg(i), porPosicao[i]});
        }
        // Uses the session's own connection and transaction, the same for the search and for the
        // comparison, so both read the same rows.
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(texto);
        for (const auto& [nome, valor] : valores)
            q.ParamByName(nome).SetValue(valor);
        // The list keeps the server's order and any repeated row, so comparing two lists checks
        // order and duplicates as well as which rows were found.
        QStringList r;
        for (q.Open(); !q.Eof(); q.Next())
            r << (coluna.isEmpty() ? q.Fields(0) : q.FieldByName(coluna)).AsString();
        q.Close();
        return r;
    }

    // The plan the server gives the statement (its "?" as named values, as Linhas binds them).
    QString Plano(QString sql)
    {
        // No value is bound, since the statement is not opened here. The names only have to
        // replace the marks, in the same way as in Linhas.
        for (int i = 0; sql.contains('?'); ++i)
            sql.replace(sql.indexOf('?'), 1, QString(":POS%1").arg(i));
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText(sql);
        return q.Plan();
    }

    // Declared first and so destroyed last: the folder is deleted with the database in it after
    // dm, which works on that file, is gone.
    QTemporaryDir pasta;
    QString arquivo;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
};

// The value the picker gives its parameter: upper case, with a final "%" for "Começando com" unless the code is
// longer than three characters.
QString ValorPesquisaCliente(const QString& texto, bool igual, bool codigo)
{
    // The upper case is Qt's here, while the column's is the server's. Qt turns "ß" into "SS", so
    // the pattern is SS% and the search has to agree with that result. For codes, "a00" gives A00%
    // and "A000" stays as it is.
    const QString v = texto.toUpper();
    return igual || (codigo && texto.size() > 3) ? v : v + "%";
}

TEST_P(BuscaIndexada, SeletorDeClientes)
{
    // Names first, then codes. The ranges are copied into vectors because the two arrays differ in
    // size and the conditional needs one type for both.
    for (const bool codigo : {false, true})
        for (const Digitado& d : codigo ? std::vector<Digitado>(std::begin(codigosDigitados), std::end(codigosDigitados))
                                        : std::vector<Digitado>(std::begin(nomesDigitados), std::end(nomesDigitados))) {
            SCOPED_TRACE((codigo ? "codigo " : "nome ") + Nome(d));
            // Not trimmed, so "ANA " is searched with its blank and the expected pattern is "ANA
            // %".
            const QString texto = QString::fromUtf8(d.texto);
            CriterioPesquisaCliente c;
            c.campo = codigo ? 1 : 0;
            c.onde = d.igual ? 3 : 0;
            c.texto = texto;
            // The comparison query has no condition on inactive customers, so the picker must not
            // add one either.
            c.ocultarInativo = false;
            const SQLPesquisaCliente s = MontaSQLPesquisaCliente(c);
            ASSERT_TRUE(s.comParametro);
            // pcod is bound for every text, pini only when the builder filled it in. A null pini
            // means there is no second comparison, and then the rows are checked but not the plan.
            QList<QPair<QString, QVariant>> valores{{"pcod", s.pcod}};
            if (!s.pini.isNull())
                valores.append({"pini", s.pini});
            const QString expressao = codigo ? "codigo_cliente" : "(nome  COLLATE PT_PT)";
            const QStringList esperadas = Linhas(
                "select CODIGO_CLIENTE from augc0301 Cli where upper(" + expressao + " COLLATE PT_PT) " +
                    (d.igual ? "= :V" : "like :V") + " order by nome",
                {{"V", ValorPesquisaCliente(texto, d.igual, codigo)}});
            // No column is named, so the picker's statement has to keep the customer code as its
            // first column.
            EXPECT_EQ(Linhas(s.sql, valores), esperadas) << s.sql.toStdString();
            if (!s.pini.isNull()) {
                EXPECT_TRUE(Plano(s.sql).contains(codigo ? "IDX_AUGC0301_CODIGO_PT" : "IDX_AUGC0301_NOME_PT"))
                    << Plano(s.sql).toStdString();
            }
        }
}

TEST_P(BuscaIndexada, PesquisaDeProdutos)
{
    for (const bool codigo : {false, true})
        for (const Digitado& d : codigo ? std::vector<Digitado>(std::begin(codigosDigitados), std::end(codigosDigitados))
                                        : std::vector<Digitado>(std::begin(nomesDigitados), std::end(nomesDigitados))) {
            SCOPED_TRACE((codigo ? "codigo " : "descricao ") + Nome(d));
            // Trimmed, unlike in the picker: "ANA " and "ana" give the same pattern here in
            // "Começando com".
            const QString texto = QString::fromUtf8(d.texto).trimmed();
            TCriteriosPesquisaProdutos c;
            (codigo ? c.codigo : c.descricao) = texto;
            c.onde = d.igual ? opIgual : opComecando;
            // The statement is run further down with no bound values, so the typed text has to be
            // already written into it, quotes and wildcards included.
            const QString sql = MontaInstrucaoPesquisaProdutos(c).sql;
            const QString coluna = codigo ? "PROD.CODIGO" : "PROD.DESCRICAO";
            // "Começando com": upper of the column like the upper-cased text and "%"; "Igual": the column like the
            // text as typed
            const QString comparacao = d.igual ? "(" + coluna + " COLLATE PT_PT) like :V"
                                               : "Upper(" + coluna + " COLLATE PT_PT) like :V";
            // "Igual" is still a like with the case kept: 1_345 as a pattern also fits 12345 and
            // 1%345, while "ana" is not raised to ANA. The coalesce lets products with a null
            // PRATIVO through.
            const QStringList esperadas =
                Linhas("select PROD.CODIGO from ACEC1101 PROD where coalesce(PROD.PRATIVO, '') <> 'N' and " +
                           comparacao + " order by PROD.DESCRICAO",
                       {{"V", d.igual ? texto : texto.toUpper() + "%"}});
            EXPECT_EQ(Linhas(sql, {}, {}, "CODIGOPROD"), esperadas) << sql.toStdString().substr(sql.indexOf(" where "));
            if (sql.contains("starting with")) {
                // "Igual" compares the column as stored and "Começando com" its upper case, so
                // each mode must show a different index in the plan.
                const char* indice = d.igual ? (codigo ? "PK_ACEC1101_CODIGO" : "IDX_ACEC1101_DESCRICAO")
                                             : (codigo ? "IDX_ACEC1101_CODIGO_PT" : "IDX_ACEC1101_DESCRICAO_PT");
                EXPECT_TRUE(Plano(sql).contains(indice)) << Plano(sql).toStdString();
            }
        }
}

TEST_P(BuscaIndexada, PesquisaGeralDeClientesEContagem)
{
    TfmPesquisaGeral f;
    ASSERT_TRUE(f.PreencherArraysPesquisa(tpCliente, true));
    // Found by object name, so the button must go on being called rgOnde0.
    f.findChild<QRadioButton*>("rgOnde0")->setChecked(true);   // "Começando com"
    for (const bool codigo : {false, true})
        for (const Digitado& d : codigo ? std::vector<Digitado>(std::begin(codigosDigitados), std::end(codigosDigitados))
                                        : std::vector<Digitado>(std::begin(nomesDigitados), std::end(nomesDigitados))) {
            if (d.igual)   // the generic search has no "Igual"
                continue;
            SCOPED_TRACE((codigo ? "codigo " : "nome ") + Nome(d));
            const QString texto = QString::fromUtf8(d.texto);
            // One form serves all the cases. Without this, the last typed name, "a", would still
            // be in field 1 when the codes begin and would narrow their rows.
            for (ui::MaskEdit* m : f.mdCampo)
                m->SetText({});
            f.mdCampo[codigo ? 0 : 1]->SetText(texto);
            const TSQLPesquisa sql = MontaSQLPesquisa(f.Estado());
            if (texto.trimmed() == "%")   // a lone wildcard is no condition
                continue;
            const QString campo = codigo ? "cli.codigo_cliente" : "(cli.nome collate pt_pt)";
            // Customers of type '5' and 'Z' are left out and a null type counts as blank; the ones
            // inserted here are all type '1'.
            const QStringList esperadas = Linhas(
                "select cli.codigo_cliente from augc0301 cli where coalesce(cli.tipo_cliente, '') not in ('5', 'Z') "
                "and upper(" + campo + " COLLATE PT_PT) like :V order by cli.codigo_cliente",
                {{"V", texto.toUpper().trimmed() + "%"}});
            // The search and its count share one list of parameters, but either text may lack some
            // of them. Each gets only the names found in it, so no value is bound to a parameter
            // the statement does not have.
            QList<QPair<QString, QVariant>> usados, contados;
            for (const auto& p : sql.parametros) {
                if (sql.Texto().contains(":" + p.first))
                    usados << p;
                if (sql.TextoContagem().contains(":" + p.first))
                    contados << p;
            }
            QStringList achadas;
            {
                // The inner block ends this query before the plan and the count are asked for on
                // the same transaction.
                db::Query q(&dm->Database1, &dm->IBTransaction1);
                q.SetSQLText(sql.Texto());
                for (const auto& [nome, valor] : usados)
                    q.ParamByName(nome).SetValue(valor);
                for (q.Open(); !q.Eof(); q.Next())
                    achadas << q.FieldByName("CLICODIGO_CLIENTE").AsString();
            }
            EXPECT_EQ(achadas, esperadas) << sql.Texto().toStdString();
            if (sql.Texto().contains("starting with")) {
                EXPECT_TRUE(Plano(sql.Texto()).contains(codigo ? "IDX_AUGC0301_CODIGO_PT" : "IDX_AUGC0301_NOME_PT"))
                    << Plano(sql.Texto()).toStdString();
            }
            // A count gives one row even when nothing matches, so for "x" the expected list holds
            // "0" and is not empty.
            EXPECT_EQ(Linhas(sql.TextoContagem(), contados), QStringList{QString::number(esperadas.size())});
        }
}

TEST_P(BuscaIndexada, PesquisaDePedidosPorCliente)
{
    for (const Digitado& d : nomesDigitados) {
        SCOPED_TRACE(Nome(d));
        const QString texto = QString::fromUtf8(d.texto).trimmed();
        if (texto.isEmpty())
            continue;
        CriterioPesquisaVendas c;
        c.campo = 1;
        // The order search numbers its modes in its own way: 1 is "Começando com", where the
        // picker uses 0; "Igual" is 3 in both.
        c.modo = d.igual ? 3 : 1;
        c.texto = texto;
        const SQLPesquisaVendas s = MontaSQLPesquisaVendas(c);
        ASSERT_TRUE(s.erro.isEmpty());
        // "Igual" is a true equality here, so in "ana%c" the sign is a plain character and ANA C
        // is not found. With "=" the text is bound without the final "%". The newest numbers come
        // first.
        const QStringList esperadas = Linhas(
            "select Ped.NUMERO_PEDIDO from AVEC8501 Ped join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Ped.CODIGO_CLIENTE "
            "where upper((Cli.Nome  COLLATE PT_PT)) " + QString(d.igual ? "= :V" : "like :V") +
                " and Ped.AUX2 in ('0', '1') order by Ped.Numero_pedido desc",
            {{"V", d.igual ? texto.toUpper() : texto.toUpper() + "%"}});
        EXPECT_EQ(Linhas(s.sql, {}, s.valores), esperadas) << s.sql.toStdString();
        // the customers by their name's index, their orders by the customer's
        if (s.valores.size() > 1) {
            // Reached only when the builder gave more than one value; with a single one just the
            // rows are compared.
            const QString plano = Plano(s.sql);
            EXPECT_TRUE(plano.contains("IDX_AUGC0301_NOME_PT") && plano.contains("IDX_AVEC8501_CODIGO_CLIENTE"))
                << plano.toStdString();
        }
    }
}

TEST_P(BuscaIndexada, PesquisaDePedidosPorNumero)
{
    // numbers of digits alone, one with a letter in either case and one with a blank
    for (const char* numero : {"a0001", "A0002", "000 3"})
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE) values ('%1', '01', '0', "
                        "'00001')")
                    .arg(numero));
    // Typed in full, "0001" equals no order, since the numbers have five digits; as a beginning it
    // finds the ten from 00010 to 00019. "a0001" finds the order stored in small letters because
    // both sides are in upper case.
    for (const bool igual : {true, false})
        for (const char* digitado : {"00001", "0001", "00", "000", "0", "a0001", "A000", "000 3", "99999"}) {
            SCOPED_TRACE(std::string(igual ? "igual " : "comecando ") + digitado);
            CriterioPesquisaVendas c;
            c.campo = 0;
            c.modo = igual ? 3 : 1;
            c.texto = QString::fromUtf8(digitado);
            const SQLPesquisaVendas s = MontaSQLPesquisaVendas(c);
            ASSERT_TRUE(s.erro.isEmpty());
            const QString texto = c.texto.trimmed().toUpper();
            const QStringList esperadas = Linhas(
                "select Ped.NUMERO_PEDIDO from AVEC8501 Ped join AUGC0301 Cli on Cli.CODIGO_CLIENTE = "
                "Ped.CODIGO_CLIENTE where upper(Ped.Numero_pedido) " + QString(igual ? "= :V" : "like :V") +
                    " and Ped.AUX2 in ('0', '1') order by Ped.Numero_pedido desc",
                {{"V", igual ? texto : texto + "%"}});
            EXPECT_EQ(Linhas(s.sql, {}, s.valores), esperadas) << s.sql.toStdString();
            // a number with no letter is found through the order's own key
            if (texto.toUpper() == texto.toLower()) {
                // Upper and lower case being equal means there is no letter, so "000 3" is checked
                // here and "A000" is not.
                const QString plano = Plano(s.sql);
                EXPECT_TRUE(plano.contains("PK_AVEC8501") || plano.contains("IDX_AVEC8501_NUMPEDDEC"))
                    << plano.toStdString();
                // In a Firebird plan ORDER marks an index walked to deliver the sort order, and
                // INDEX one used to find rows. The key must serve to find the orders, not to read
                // through them in sequence.
                EXPECT_FALSE(plano.contains("ORDER")) << plano.toStdString();
            }
        }
}

TEST_P(BuscaIndexada, ContasAReceberPorCliente)
{
    // 0 is the beginning, 1 anywhere and 2 the end: for "jo" the patterns are JO%, %JO% and %JO.
    for (const int onde : {0, 1, 2})
        for (const Digitado& d : nomesDigitados) {
            if (d.igual)   // the receivable search has no "Igual"
                continue;
            SCOPED_TRACE(std::to_string(onde) + " " + Nome(d));
            FiltroTitulo f;
            f.nome = QString::fromUtf8(d.texto);
            f.onde = onde;
            const PesquisaTitulo p = MontaPesquisaReceber(f);
            // The same values are bound to the search and to its count, so both statements must
            // use the same parameter names.
            QList<QPair<QString, QVariant>> valores;
            for (const auto& [nome, valor] : p.valores.Valores())
                valores.append({nome, valor});
            const QString t = f.nome.trimmed().toUpper();
            const QString padrao = onde == 0 ? t + "%" : onde == 2 ? "%" + t : "%" + t + "%";
            // The outer join keeps title 999999 with a null name, but a like on null is not true,
            // so the where drops it. The search and its count must leave it out too, whatever is
            // typed.
            const QStringList esperadas = Linhas(
                "select Rec.NUMERO_DOCUMENTO from ACRC5001 Rec left outer join AUGC0301 Cli on Cli.CODIGO_CLIENTE = "
                "Rec.CODIGO_CLIENTE where upper(Cli.NOME COLLATE PT_PT) like :V order by Rec.NUMERO_DOCUMENTO, "
                "Rec.SEQUENCIA",
                {{"V", padrao}});
            EXPECT_EQ(Linhas(p.sql, valores), esperadas) << p.sql.toStdString();
            EXPECT_EQ(Linhas(p.sqlConta, valores), QStringList{QString::number(esperadas.size())});
            // "Começando com" finds the customers by their name's index, and their titles by the customer's
            if (p.sql.contains("starting with")) {
                // Both indexes are needed in the plan: one leads from the name to the customers,
                // the other from each customer to the titles.
                const QString plano = Plano(p.sql);
                EXPECT_TRUE(plano.contains("IDX_AUGC0301_NOME_PT") && plano.contains("IDX_ACRC5001_CODIGO_CLIENTE"))
                    << plano.toStdString();
            }
        }
}

// Every test runs once for dialect 1 and once for dialect 3; the suffix gives names such as
// Dialetos/BuscaIndexada.SeletorDeClientes/dialeto3, which can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Dialetos, BuscaIndexada, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace
