// Addresses filled from a postal code: the web source through the local stand-in server, the own postal-code
// database made by the test, and the cases that change nothing.
#include "BancoParceiros.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include "shared/uGlobal.h"
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <gtest/gtest.h>

namespace {

// The stand-in postal-code server of the tests; it prints its port on the first line.
class ServidorCep {
public:
    // Starts the script and reads its port from the first output line. If the program does not
    // start or prints no number, toInt gives 0 and porta stays 0, which the test has to check
    // before using it. The script's path depends on MOR3_SOURCE_DIR being set in the environment.
    ServidorCep()
    {
        p.setProgram("/usr/bin/python3");
        p.setArguments({qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/http_cep.py"});
        p.start();
        if (p.waitForStarted(10000))
            while (!p.canReadLine() && p.waitForReadyRead(10000)) {
            }
        porta = p.readLine().trimmed().toInt();
    }
    ~ServidorCep()
    {
        // Waiting after the kill lets the process end before its QProcess member is destroyed.
        p.kill();
        p.waitForFinished(5000);
    }
    int porta = 0;
private:
    QProcess p;
};

// The tests assign a postal-code field of the customer query and then read the address fields: the
// assignment itself triggers the lookup. Settings and lookup sources are therefore prepared before
// the field is set.
class Cep : public BancoParceiros {
protected:
    void TearDown() override
    {
        // The registered handler captures a local variable of a test by reference, so it must not
        // outlive that test.
        siblings::Unregister("Mor3Cep70", "ShowJanelaCep");
        BancoParceiros::TearDown();
    }
    db::Query& q() { return P().quCliente; }
    // Loads the customer query with an empty code and leaves a new, unsaved row ready to be
    // filled.
    void Novo()
    {
        P().CarregaCliente("");
        q().Append();
    }
    // Creates a postal-code database with one street and writes its path to ArqCam.ini. The ASSERT
    // at the end leaves only this helper, not the calling test.
    void BaseCep()
    {
        const QString arquivo = Pasta() + "cep.gdb";
        db::Database cep;
        cep.DatabaseName = arquivo;
        cep.Params = test::EmbeddedParams();
        cep.CreateDatabase(1);
        for (const char* ddl : {"create table LOGRADOUROS (CEP varchar(8), LOGRADOURO varchar(70), CODBAIRROINICIAL "
                                "integer, CODLOCALIDADE integer, SIGLA varchar(2))",
                                "create table BAIRROS (CODBAIRRO integer, BAIRRO varchar(50))",
                                "create table LOCALIDADES (CODLOCALIDADE integer, LOCALIDADE varchar(50), SIGLA varchar(2))"})
            cep.ExecuteImmediate(ddl);
        // The street holds only the codes of its district and city, so the two rows below are
        // needed to get from 17600000 to CENTRO and TUPA.
        cep.ExecuteImmediate("insert into LOGRADOUROS values ('17600000', 'RUA DAS FLORES', 1, 1, 'SP')");
        cep.ExecuteImmediate("insert into BAIRROS values (1, 'CENTRO')");
        cep.ExecuteImmediate("insert into LOCALIDADES values (1, 'TUPA', 'SP')");
        cep.Close();
        QStringList arqCam = LerLinhasArquivo(Pasta() + "ArqCam.ini");
        // The section name and the path go to fixed positions, the tenth and eleventh lines. A
        // shorter file is padded first, since indexing past the end of the list is not allowed: 3
        // lines get 8 empty ones. Existing earlier lines are kept.
        while (arqCam.size() < 11)
            arqCam << QString();
        arqCam[9] = "[Banco_Dados_CEP]";
        arqCam[10] = arquivo;
        ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", arqCam));
    }
};

TEST_F(Cep, ServicoWebPreencheOsTresEnderecos)
{
    ServidorCep http;
    ASSERT_GT(http.porta, 0);
    os::WriteSetting("Software/Drave/Mor3/CEP/ViaCep", QString("http://127.0.0.1:%1/").arg(http.porta));
    Empresa("USA_WEBSERVICECEP = 'V', UGCLCEPAUTOMATICO = 'S'");
    Novo();
    q().FieldByName("CEP").SetAsString("01310100");
    q().FieldByName("CEP_ENTREGA").SetAsString("01310100");
    // The code with a hyphen finds the same street as the one without, and stays in the field as
    // typed.
    q().FieldByName("CEP_COBRANCA").SetAsString("01310-100");
    EXPECT_EQ(q().FieldByName("CLENDERECO").AsString(), "AVENIDA PAULISTA");
    EXPECT_EQ(q().FieldByName("ENDERECO").AsString(), "AVENIDA PAULISTA");
    EXPECT_EQ(q().FieldByName("CIDADE").AsString(), QString::fromUtf8("SÃO PAULO"));
    EXPECT_EQ(q().FieldByName("ENDERECO_ENTREGA").AsString(), "AVENIDA PAULISTA");
    EXPECT_EQ(q().FieldByName("ENDERECO_COBRANCA").AsString(), "AVENIDA PAULISTA");
    EXPECT_EQ(q().FieldByName("CEP_COBRANCA").AsString(), "01310-100");
    EXPECT_TRUE(q().FieldByName("RCCODIGO").IsNull());   // the city is not in AUGC1601
}

TEST_F(Cep, BaseProprioDesconhecidoPerguntaECadastra)
{
    BaseCep();
    QVariantList chamada;
    siblings::Register("Mor3Cep70", "ShowJanelaCep", [&](QVariantList& a) {
        chamada = a;
        return QVariant();
    });
    // With TUPA registered in SP, the lookup can also fill the city code, 0001.
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0001', 'TUPA', 'SP')");
    Empresa("CLDEFAULT = 'A'");
    Novo();
    q().FieldByName("CEP").SetAsString("17600000");
    EXPECT_EQ(q().FieldByName("ENDERECO").AsString(), "RUA DAS FLORES");
    EXPECT_EQ(q().FieldByName("BAIRRO").AsString(), "CENTRO");
    EXPECT_EQ(q().FieldByName("RCCODIGO").AsString(), "0001");
    // The answer is queued first because the question comes up during the assignment on the next
    // line.
    tela->AnswerQuestion("Sim", "Deseja cadastrar novo CEP?");
    q().FieldByName("CEP_ENTREGA").SetAsString("99999999");
    EXPECT_EQ(chamada, QVariantList{QString("fmCepRua")});
    EXPECT_TRUE(q().FieldByName("ENDERECO_ENTREGA").IsNull());
}

TEST_F(Cep, VazioOuEspecifico32)
{
    BaseCep();
    Empresa("UGESPECIFICOEMPRESA = 32");
    Novo();
    // An address is already there, to show that a postal code that is found overwrites it.
    q().FieldByName("ENDERECO").SetAsString("RUA VELHA");
    q().FieldByName("CEP").SetAsString("17600000");
    EXPECT_EQ(q().FieldByName("ENDERECO").AsString(), "RUA DAS FLORES");
    q().FieldByName("CEP_ENTREGA").SetAsString("17600000");
    EXPECT_TRUE(q().FieldByName("ENDERECO_ENTREGA").IsNull());   // only the main address under 32
    // Emptying the postal code leaves the address from the last lookup in place.
    q().FieldByName("CEP").SetAsString("");
    EXPECT_EQ(q().FieldByName("ENDERECO").AsString(), "RUA DAS FLORES");
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Cep, ValidacaoRecusaCepForaDaBaseMesmoComServicoWeb)
{
    BaseCep();
    Empresa("CLDEFAULT = 'P', USA_WEBSERVICECEP = 'V'");
    Novo();
    q().FieldByName("NOME").SetAsString("A");
    q().FieldByName("CEP").SetAsString("00000000");
    // The refused row stays in insert, so correcting the postal code and posting again is enough.
    // The final count of 1 shows that only the corrected customer was stored.
    EXPECT_THROW(q().Post(), db::EAbort);
    EXPECT_TRUE(tela->MessageTexts().contains("CEP inválido!"));
    q().FieldByName("CEP").SetAsString("17600000");
    q().Post();
    EXPECT_EQ(Conta("AUGC0301"), 1);
}

} // namespace
