/*
 * Supplies the document tests with seed rows and a running session on a private database file.
 * Cabecalho and Item only build insert texts, and Fixture returns a list of statements that can be
 * passed to Prepara. Prepara copies the model database with those lines into a temporary folder,
 * scripts the login and the dialogs, and then opens the global data module. Tests change and read
 * data through Executa, Valor and Empresa, and TearDown compares the error log with the expected
 * count before it dismantles the session.
 */
#include "BancoDocumentos.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uExcecao.h"
#include "shared/uGlobal.h"
#include <QCoreApplication>
#include <QEvent>

namespace documentos {

QString Cabecalho(int documento, const QString& cliente, int operacao, const QString& extra)
{
    QString colunas = "DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA";
    QString valores = QString("%1, '01', '01', '%2', %3, current_date").arg(documento).arg(cliente).arg(operacao);
    // "COLUNA = valor, ..." as extra columns; a SERIE_DOC given there replaces the default
    for (const QString& par : extra.split(", ", Qt::SkipEmptyParts)) {
        // "MECAIXA = '07'" gives the column MECAIXA and the value '07', quotes included, since
        // values are pasted into the SQL as they stand. Pairs are cut at a comma followed by a
        // blank, so a value must not contain that sequence.
        const QString coluna = par.section(" = ", 0, 0).trimmed();
        const QString valor = par.section(" = ", 1).trimmed();
        // Only these three defaults can be replaced through extra; the document, customer and
        // operation come from the arguments.
        if (coluna == "SERIE_DOC" || coluna == "LOCAL_DOC" || coluna == "DATA") {
            QStringList c = colunas.split(", "), v;
            // rebuild the value list with the column replaced
            QStringList vs = valores.split(", ");
            // Columns and values are kept in the same order, so the column's index finds its
            // value. SERIE_DOC is at index 1, so "SERIE_DOC = 'AC'" turns the second value from
            // '01' into 'AC'.
            vs[c.indexOf(coluna)] = valor;
            valores = vs.join(", ");
            continue;
        }
        colunas += ", " + coluna;
        valores += ", " + valor;
    }
    return "insert into ACEM1401 (" + colunas + ") values (" + valores + ")";
}

QString Item(int documento, const QString& cliente, int operacao, int sequencia, const QString& produto,
             double quantidade, double valor, const QString& extra)
{
    QString colunas = "DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, QUNATIDADEPRODUTO, "
                      "VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DESCONTOPRODUTO, DATA";
    // The total is quantity times price, for example 2 x 10 = 20, with a discount of 0. It is
    // computed from the arguments, so a quantity or discount replaced through extra leaves it
    // unchanged unless extra gives VALOR_TOTAL_UNIT as well.
    QString valores = QString("%1, '01', '01', '%2', %3, %4, '%5', %6, %7, %8, 0, current_date")
                          .arg(documento).arg(cliente).arg(operacao).arg(sequencia).arg(produto)
                          .arg(quantidade).arg(valor).arg(quantidade * valor);
    for (const QString& par : extra.split(", ", Qt::SkipEmptyParts)) {
        const QString coluna = par.section(" = ", 0, 0).trimmed();
        const QString v = par.section(" = ", 1).trimmed();
        QStringList c = colunas.split(", ");
        // Any column already in the list is replaced, including one added by an earlier pair, so
        // the last value given for a column wins.
        if (const int i = c.indexOf(coluna); i >= 0) {
            QStringList vs = valores.split(", ");
            vs[i] = v;
            valores = vs.join(", ");
            continue;
        }
        colunas += ", " + coluna;
        valores += ", " + v;
    }
    return "insert into ACEM14IT (" + colunas + ") values (" + valores + ")";
}

QStringList Fixture(bool comCabecalhos)
{
    // The company options are an update, so they take effect only on an EA row that the model
    // database already has.
    QStringList l{
        "update EA set UGFILTRAFILIAL = 'N', UGRECUPERAPESQ = 'S', UGCONTAREGISTROPESQ = 'N', UGCREATORPESQUISA = 'N', "
        "UGNSPORUNIDADE = 'N', PRSALVARDESCCOM = 'N', PRUSACMV = 'N', PVIMPORTAENTRADA = 'N', DVVERITEM = 'S', "
        "OFVERIFICA = 'N'",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (1, '2', 'VENDA', '5102')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (5, '5', 'COMPRA', '1102')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (9, null, 'DIVERSOS')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (11, 'D', 'ENTRADA DEVOLUCAO', '1202')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (20, 'B', 'REMESSA CONSIG', '5917')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (21, 'A', 'RETORNO CONSIG', '1918')",
        "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA) values (8, '8', 'FRETE', '5949')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE, FOCODIGO) values ('00001', 'ANA PAULA', 'CAMPINAS', '00009')",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE) values ('00002', 'BRUNO', 'SANTOS')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00003', 'V', 'VENDEDOR TRES')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00004', 'T', 'TRANSPORTADOR QUATRO')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'F', 'FORNECEDOR SETE')",
        "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00009', 'F', 'PARCEIRO NOVE')",
        "insert into AFVT0101 (CODIGO, DESCRICAO) values ('01', '30 DIAS')",
        "insert into ACEC1301 (CODIGO, DESCRICAO, KG_POR_VOLUME_EMBALAGEM) values ('C01', 'CAIXA', 0.5)",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'CANETA')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', 'LAPIS')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P3', 'BORRACHA')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, COD_EMB_COLECAO) values ('P4', 'CADERNO', 'C01')",
        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P5', 'REGUA')",
    };
    // The headers vary one thing at a time: an operation without a type (9), an extra column,
    // another series. Document 120 is the purchase, and its 00007 is a partner of AUGC0501,
    // whereas the others name customers of AUGC0301.
    if (comCabecalhos)
        l << Cabecalho(120001, "00001", 1) << Cabecalho(120002, "00001", 9) << Cabecalho(112000, "00002", 1, "MECAIXA = '07'")
          << Cabecalho(123456, "00001", 1, "OPERACAOP = 'CA'") << Cabecalho(121000, "00001", 1, "SERIE_DOC = 'AC'")
          << Cabecalho(120, "00007", 5);
    return l;
}

} // namespace documentos

void BancoDocumentos::Prepara(const QStringList& linhas)
{
    // The ASSERTs return only from Prepara, so a caller that goes on working has to check
    // HasFatalFailure itself.
    ASSERT_TRUE(pasta.isValid());
    caminhoBanco = pasta.filePath("teste.fdb");
    ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco, linhas));
    test::PreparaSessao(pasta.path());
    tela = std::make_unique<ui::ScriptedInteraction>();
    // An empty closing function replaces the real one, so that a request to end the program does
    // not end the test process.
    SetFuncaoEncerramento([](int) {});
    dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    // The file names this test's own database and must be written before DataModuleCreate below
    // opens the connection.
    ASSERT_TRUE(GravarLinhasArquivo(pasta.path() + "/ArqCam.ini", {caminhoBanco, "[Ultimo_Usuario_Conectado]", "SYSDBA"}));
    // The registered function supplies the user and reports success, so no login window has to be
    // answered.
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    dm->DataModuleCreate();
    ASSERT_TRUE(dm->Database1.Connected());
}

void BancoDocumentos::TearDown()
{
    // Objects released with deleteLater would otherwise wait for an event loop. They are destroyed
    // here while the data module and its database still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only a failed test lists what was shown to the user, which helps to find the dialog that
    // diverted it.
    if (HasFailure() && tela)
        for (const ui::Shown& s : tela->History())
            ADD_FAILURE() << "shown: " << s.title.toStdString() << " | " << s.text.toStdString();
    // Prepara may have stopped before creating or connecting dm, hence both checks. A test that
    // provokes logged errors has to set errosEsperados to their number; otherwise each extra row
    // in ARQLOGEXCEPT fails it, and the message lists the procedures with up to 300 characters of
    // each error.
    if (dm && dm->Database1.Connected()) {
        EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), errosEsperados)
            << Valor("select list(EXCPROCEDIMENTO || ': ' || cast(substring(EXCEXCECAO from 1 for 300) as varchar(300)), "
                     "' / ') from ARQLOGEXCEPT").toString().toStdString();
    }
    // The data module goes before the login, the closing function and the scripted dialogs it may
    // still use while being destroyed.
    dm.reset();
    RegistrarLogin({});
    SetFuncaoEncerramento(nullptr);
    tela.reset();
    // These flags are globals, so a value left by one test would carry over to the next.
    bGravaLog = bDesligarMensagens = false;
}

void BancoDocumentos::Executa(const QString& sql) { test::ExecOn(caminhoBanco, sql); }
QVariant BancoDocumentos::Valor(const QString& sql) { return test::ScalarOn(caminhoBanco, sql); }

void BancoDocumentos::Empresa(const QString& atribuicao)
{
    // The open query would keep the old values, so it is closed around the update and reopened to
    // read the new ones. The update has no where clause and so touches every row of EA.
    dm->quEmpresa.Close();
    Executa("update EA set " + atribuicao);
    dm->quEmpresa.Open();
}

QStringList BancoDocumentos::Mostrados() const
{
    QStringList r;
    for (const ui::Shown& s : tela->History())
        r << s.text;
    return r;
}
