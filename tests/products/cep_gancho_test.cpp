// The postal-code database on its own connection, and the developer tool's hook inside the handlers.
#include "BancoProdutos.h"
#include "support/TestDatabase.h"
#include "core/uDrvDev.h"
#include "platform/siblings/Siblings.h"
#include "shared/uGlobal.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <stdexcept>

namespace {

// Checks that postal-code queries run on a connection and transaction of their own, and that
// dataset handlers call the developer tool's hook at fixed points. The first tests build a small
// postal database, point ArqCam.ini at it and keep an uncommitted update on the main transaction
// to see whether it is disturbed. The Gancho tests put a recorder or a registered function behind
// the hook and compare the order of its calls with what is stored at each moment. The last test
// needs no database and calls the hook on a memory table.
class BaseCep : public BancoProdutos {};

TEST_F(BaseCep, ConsultaNaPropriaConexaoSemTocarATransacaoPrincipal)
{
    const QString arquivoCep = Pasta() + "outro-cep.gdb";
    {
        db::Database cep;
        cep.DatabaseName = arquivoCep;
        cep.Params = test::EmbeddedParams();
        // The 1 is the SQL dialect of the new database, the same value that DBSQLDialect must
        // report after the connection below.
        cep.CreateDatabase(1);
        for (const char* ddl : {"create table LOGRADOUROS (CEP varchar(8), LOGRADOURO varchar(70), CODBAIRROINICIAL "
                                "integer, CODLOCALIDADE integer, SIGLA varchar(2))",
                                "create table BAIRROS (CODBAIRRO integer, BAIRRO varchar(50))",
                                "create table LOCALIDADES (CODLOCALIDADE integer, LOCALIDADE varchar(50), SIGLA varchar(2))"})
            cep.ExecuteImmediate(ddl);
        cep.ExecuteImmediate("insert into LOGRADOUROS values ('17600000', 'RUA DAS FLORES', 1, 1, 'SP')");
        // The creating connection is closed and leaves its scope before the module opens the same
        // file through DbCep.
        cep.Close();
    }
    QStringList arqCam = LerLinhasArquivo(Pasta() + "ArqCam.ini");
    // Padding to eleven lines makes indexes 9 and 10 exist, whatever the length of the file that
    // was read.
    while (arqCam.size() < 11)
        arqCam << QString();
    // The section header goes on one line and the database path on the line right after it.
    arqCam[9] = "[Banco_Dados_CEP]";
    arqCam[10] = arquivoCep;
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", arqCam));

    // pending work of the main transaction
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
    TDmUG& u = Ug();
    u.AbreTipoCaracteristicas(-1, "");
    u.QuTipoCaract.Edit();
    u.QuTipoCaract.FieldByName("TPDESCRICAO").SetAsString("CORES");
    u.QuTipoCaract.Post();
    dm->quAux.Close();
    dm->quAux.SetSQLText("update AUGC11CT set TPDESCRICAO = 'PENDENTE'");
    // This update is left uncommitted on purpose. The row went from COR to CORES with the Post,
    // which is committed, and PENDENTE now waits in the main transaction.
    dm->quAux.ExecSQL();

    ASSERT_TRUE(dm->CEPConectarBaseDadosCEP(u.DbCep));
    EXPECT_EQ(u.DbCep.DBSQLDialect(), 1);
    // The query is tied to the postal database and its transaction before it is opened, so neither
    // Open nor the later Commit involves IBTransaction1.
    u.quCep.SetDatabase(&u.DbCep);
    u.quCep.SetTransaction(&u.TransCep);
    u.quCep.SetSQLText("select LOGRADOURO from LOGRADOUROS where CEP = :CEP");
    u.quCep.ParamByName("CEP").SetAsString("17600000");
    u.quCep.Open();
    EXPECT_EQ(u.quCep.Fields(0).AsString(), "RUA DAS FLORES");
    u.quCep.Close();
    u.TransCep.Commit();
    u.DbCep.Close();

    EXPECT_TRUE(dm->IBTransaction1.InTransaction());
    // Valor still reads CORES, which shows that committing TransCep and closing DbCep did not
    // carry the pending update along. PENDENTE appears after the main transaction's own commit.
    EXPECT_EQ(Valor("select TPDESCRICAO from AUGC11CT").toString(), "CORES");
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select TPDESCRICAO from AUGC11CT").toString(), "PENDENTE");
}

TEST_F(BaseCep, SemArquivoAConexaoFalhaSemErro)
{
    // No postal database is prepared here. A failed connection is reported by the false result and
    // a closed DbCep, not by an exception.
    EXPECT_FALSE(dm->CEPConectarBaseDadosCEP(Ug().DbCep));
    EXPECT_FALSE(Ug().DbCep.Connected());
}

// ---------------------------------------------------------------- the developer tool's hook
class Gancho : public BancoProdutos {
protected:
    void TearDown() override
    {
        // Registrations are kept by package and entry name outside the fixture, so one made by a
        // test would still answer in the next. TearDown also runs after a failed assertion.
        siblings::Unregister("Mor3Cpr70", "DrvDevVerificarEvento");
        BancoProdutos::TearDown();
    }
    // Reduces each recorded call to "dataset:EVENT" from arguments 0 and 2. Argument 1, the
    // dataset pointer, is left out because it cannot be written as an expected text.
    QStringList Eventos(const siblings::Recorder& r) const
    {
        QStringList e;
        for (const auto& c : r.CallsOf("Mor3Cpr70", "DrvDevVerificarEvento"))
            e << c.args.value(0).toString() + ":" + c.args.value(2).toString();
        return e;
    }
};

TEST_F(Gancho, EventosNosLugaresDoModulo)
{
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
    TDmUG& u = Ug();
    db::Query& q = u.QuTipoCaract;
    siblings::Recorder r;
    QStringList vistos;
    // The lambda holds references to q and vistos and runs inside the dataset's own events, so it
    // sees the database exactly as it is at that point of the Post or Delete.
    r.Answer("Mor3Cpr70", "DrvDevVerificarEvento", [&](QVariantList& args) {
        // The dataset travels as an untyped pointer in the variant, and the cast must name the
        // same type that was put in.
        auto* ds = static_cast<db::DataSet*>(args.value(1).value<void*>());
        EXPECT_EQ(ds, &q);
        const QString evento = args.value(2).toString();
        if (evento == "BEFOREPOST")   // last: the key is already drawn
            vistos << "BEFOREPOST chave " + ds->FieldByName("TPCODIGO").AsString();
        if (evento == "AFTERPOST")    // after the commit-retain, before the audit row
            vistos << QString("AFTERPOST gravado %1 auditoria %2")
                          .arg(Conta("AUGC11CT", "where TPDESCRICAO = 'TAMANHO'"))
                          .arg(Conta("ARQLOG"));
        if (evento == "BEFOREDELETE")   // last: the text is already kept
            vistos << "BEFOREDELETE " + sCodigoExcluido;
        return QVariant();
    });
    u.AbreTipoCaracteristicas(-1, "");
    q.Insert();
    q.FieldByName("TPDESCRICAO").SetAsString("TAMANHO");
    q.Post();
    // After key 1, inserted by SQL, the new row was given key 2. Locate adds no scroll event to
    // the expected list.
    ASSERT_TRUE(q.Locate("TPCODIGO", 2));
    q.Delete();
    q.Close();
    // a new row reports no event of its own; its scroll does
    EXPECT_EQ(Eventos(r), (QStringList{"QuTipoCaract:AFTERSCROLL", "QuTipoCaract:AFTERSCROLL", "QuTipoCaract:BEFOREPOST",
                                       "QuTipoCaract:AFTERPOST", "QuTipoCaract:BEFOREDELETE",
                                       "QuTipoCaract:AFTERDELETE", "QuTipoCaract:AFTERSCROLL",
                                       "QuTipoCaract:BEFORECLOSE"}));
    // When AFTERPOST arrives one TAMANHO row can be counted and ARQLOG is still empty. The
    // deletion text joins key and description as 2/TAMANHO.
    EXPECT_EQ(vistos, (QStringList{"BEFOREPOST chave 2", "AFTERPOST gravado 1 auditoria 0", "BEFOREDELETE 2/TAMANHO"}));
}

TEST_F(Gancho, ReferenciasEBaixasNaoChamamOGancho)
{
    TDmUG& u = Ug();
    // The recorder is in place before either dataset opens, so a hook call from opening,
    // inserting, cancelling, posting, deleting or closing would be caught.
    siblings::Recorder r;
    u.AbreSaidaDocsRef();
    u.quSaidaDocsRef.Insert();
    u.quSaidaDocsRef.Cancel();
    u.quReceberBX.Open();
    u.quReceberBX.Insert();
    u.quReceberBX.Post();
    u.quReceberBX.Delete();
    u.quReceberBX.Close();
    EXPECT_TRUE(Eventos(r).isEmpty());
}

TEST_F(Gancho, FalhaDeUmaEntradaRegistradaImpedeAGravacao)
{
    // A real function is registered here because the test needs the hook to throw. Other events
    // return an empty variant and go on.
    siblings::Register("Mor3Cpr70", "DrvDevVerificarEvento", [](QVariantList& args) -> QVariant {
        if (args.value(2).toString() == "BEFOREPOST")
            throw std::runtime_error("ferramenta recusou");
        return {};
    });
    TDmUG& u = Ug();
    u.AbreTipoCaracteristicas(-1, "");
    u.QuTipoCaract.Insert();
    u.QuTipoCaract.FieldByName("TPDESCRICAO").SetAsString("COR");
    // The exception reaches the caller with its own type, and the dataset stays in insert with the
    // typed text, so the user loses nothing.
    EXPECT_THROW(u.QuTipoCaract.Post(), std::runtime_error);
    EXPECT_EQ(u.QuTipoCaract.State(), db::DataSetState::dsInsert);
    EXPECT_EQ(u.QuTipoCaract.FieldByName("TPDESCRICAO").AsString(), "COR");
    // Committing before the count makes sure that a row written but still pending would show up;
    // the expected count is 0.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("AUGC11CT"), 0);
}

TEST(GanchoSemPacote, NadaAconteceEnquantoOPacoteFalta)
{
    db::MemTable t("quQualquer");
    t.AddField("A", db::FieldType::ftInteger);
    t.CreateDataSet();
    // No answer is given for the entry, so the recorder notes the call while the hook finds
    // nothing to run.
    siblings::Recorder r;
    EXPECT_NO_THROW(DrvDevVerificarEvento(t, "AFTERSCROLL"));
    // The size is asserted first because front() on an empty list would be undefined.
    ASSERT_EQ(r.Calls().size(), 1);
    EXPECT_EQ(r.Calls().front().args,
              (QVariantList{"quQualquer", QVariant::fromValue(static_cast<void*>(&t)), "AFTERSCROLL"}));
}

} // namespace
