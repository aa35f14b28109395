// The item-user trigger, the tracking of imported order items, the payroll script file and the registration
// of the full service-order view.
#include "catalogo_tabelas2_apoio.h"
#include "schema/catalogue/arquivos_programa.h"
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

using namespace schema;

namespace teste {

// Each test runs its routine on the engine, then checks two things: the notices gathered in avisos
// and what the database holds. Notices pile up, so a test clears avisos before a second call whose
// notice it compares.
class CatalogoTabelas2Gatilhos : public BancoEsquema {
protected:
    // usuario goes into the SQL as written, so the caller brings its own quotes; that lets "null"
    // and "''" be told apart.
    void Item(int sequencia, const QString& usuario)
    {
        copia->Exec(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL,"
                                       " MEITUSUARIO) values (10, '00001', 5102, '1', %1, '01', %2)")
                                   .arg(sequencia).arg(usuario));
    }
    QString Usuario(int sequencia)
    {
        return Valor(QString("select coalesce(MEITUSUARIO, 'nulo') from ACEM14IT where SEQUENCIA = %1").arg(sequencia));
    }
    // ASSERT_TRUE returns from this helper alone, so the calling test goes on after a failed open.
    // The destructor of f flushes and closes the file, so the text is complete on return.
    static void Escrever(const QString& caminho, const QByteArray& texto)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
};

TEST_P(CatalogoTabelas2Gatilhos, ItemGuardaOUsuarioQueOInseriu)
{
    ColunasDasEtapasAnteriores(e());
    CriarTriggerSalvaUsuarioAcem14it(e());
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});
    // The three items cover the choice made at insertion: null and the empty string both become
    // the connected user, SYSDBA, while a given name is kept.
    Item(1, "null");
    Item(2, "''");
    Item(3, "'MARIA'");
    EXPECT_EQ(Usuario(1), "SYSDBA");
    EXPECT_EQ(Usuario(2), "SYSDBA");
    EXPECT_EQ(Usuario(3), "MARIA");

    // an update keeps the user recorded at insertion, and a user written by the program stays
    copia->Exec("update ACEM14IT set BAIXA = 'S' where SEQUENCIA in (1, 3)");
    EXPECT_EQ(Usuario(1), "SYSDBA");
    EXPECT_EQ(Usuario(3), "MARIA");
    copia->Exec("update ACEM14IT set MEITUSUARIO = 'JOSE' where SEQUENCIA = 2");
    EXPECT_EQ(Usuario(2), "JOSE");

    // a second call leaves the trigger as it is and still tells success
    avisos.clear();
    CriarTriggerSalvaUsuarioAcem14it(Novo());
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});
    // Trigger names are unique in a Firebird database, so the count is 0 or 1; 1 shows that the
    // second call did not lose the trigger.
    EXPECT_EQ(Inteiro("select count(*) from rdb$triggers where rdb$trigger_name = 'TR_ACEM14ITSALVAUSUARIO'"), 1);
}

TEST_P(CatalogoTabelas2Gatilhos, FalhaDoGatilhoNaoEAnunciadaComoSucesso)
{
    copia->Exec("alter table ACEM14IT drop MEITUSUARIO");     // as before the 2012 layout added it
    CriarTriggerSalvaUsuarioAcem14it(Novo());
    // The failure comes out as a notice, not as an exception, which would end the test here.
    EXPECT_EQ(avisos, QStringList{"FALHA ao criar TR_ACEM14ITSALVAUSUARIO."});
}

TEST_P(CatalogoTabelas2Gatilhos, ItemImportadoDeOutroPedidoERastreado)
{
    ColunasDasEtapasAnteriores(e());
    CriarTabelaAVEC85ITRA(e());
    copia->Exec("insert into AVEC85IT (NUMERO_PEDIDO, COD, VEPEDIDOORIGEM, VEITSEQUENCIAITEMORIGEM)"
                           " values ('00020', 3, '00012', 7)");
    // This item names no origin and so leaves no tracking row: three inserts, two rows.
    copia->Exec("insert into AVEC85IT (NUMERO_PEDIDO, COD) values ('00020', 4)");
    copia->Exec("insert into AVEC85IT (NUMERO_PEDIDO, COD, VEPEDIDOORIGEM, VEITSEQUENCIAITEMORIGEM)"
                           " values ('2018000000045', 1, '00012', 8)");
    // The values come from the first insert: origin order 00012 item 7, destination order 00020
    // item 3. Joining with || gives null if one part is null, so the match also proves all five
    // columns filled.
    EXPECT_EQ(Valor("select ITRACODIGO || '|' || VECODIGOORIGEM || '|' || VECODIGODESTINO || '|' || VEITSEQUENCIAORIGEM"
                    " || '|' || VEITSEQUENCIADESTINO from AVEC85ITRA where VEITSEQUENCIADESTINO = 3"), "1|00012|00020|7|3");
    EXPECT_EQ(Inteiro("select count(*) from AVEC85ITRA"), 2);
    EXPECT_EQ(Valor("select VECODIGODESTINO from AVEC85ITRA where ITRACODIGO = 2"), "2018000000045");
    copia->Exec("insert into AVEC85ITRA (ITRACODIGO, VECODIGOORIGEM) values (99, 'X')");
    EXPECT_EQ(Inteiro("select count(*) from AVEC85ITRA where ITRACODIGO = 99"), 0) << "the generator always numbers";
}

TEST_P(CatalogoTabelas2Gatilhos, ScriptDaFolhaDaPastaDoPrograma)
{
    copia->Exec("drop table AFPC30FU");     // the 2018 step makes it on the template; here the script does
    Novo();
    QTemporaryDir dir;
    const QString pasta = dir.path();
    CriarTabelaFuncionario(e(), pasta);
    // The text is compared exactly, with its \r and the spelling Ufol.txt; the trace spells the
    // name uFol.txt.
    EXPECT_EQ(avisos, QStringList{"Não foi possível script para criação das tabelas do sistema de folha de pagamento.\r"
                                  "Nome do Arquivo: Ufol.txt"});
    EXPECT_TRUE(rastro.join('\n').contains("uFol.txt não encontrado")) << rastro.join('\n').toStdString();
    EXPECT_EQ(Inteiro("select count(*) from rdb$relations where rdb$relation_name = 'AFPC30FU'"), 0);

    // the file is found whatever the case of its name
    Escrever(pasta + "/UFOL.TXT", "CREATE TABLE AFPC30FU (FUCODIGO INTEGER NOT NULL, FUNOME VARCHAR(100));\n"
                                  "CREATE TABLE AFPC45FC (FCCODIGO INTEGER NOT NULL, FCDESCRICAO VARCHAR(50));\n"
                                  "INSERT INTO AFPC45FC VALUES (1, 'Caixa');\n");
    // The path returned carries the name as it stands on disk, not as asked, so it also opens
    // where file names are case-sensitive.
    EXPECT_EQ(ArquivoDoPrograma(pasta, "uFol.txt"), pasta + "/UFOL.TXT");
    avisos.clear();
    // The script's insert uses the table created just before it. Firebird accepts that only once
    // the create is committed, so the statements cannot all wait for one commit at the end.
    CriarTabelaFuncionario(e(), pasta);
    EXPECT_EQ(avisos, QStringList{"Operação efetuada com sucesso!"});
    e().CommitRetaining();
    EXPECT_EQ(Valor("select FCDESCRICAO from AFPC45FC where FCCODIGO = 1"), "Caixa");

    avisos.clear();
    CriarTabelaFuncionario(Novo(), pasta);
    // The script is still in the folder, but running it again would stop at CREATE TABLE AFPC30FU;
    // the existing tables turn the call into a notice instead.
    EXPECT_EQ(avisos, QStringList{"Tabelas do sistema de folha de pagamento já criadas."});
}

TEST_P(CatalogoTabelas2Gatilhos, ScriptDaFolhaQueFalhaLevantaOErro)
{
    copia->Exec("drop table AFPC30FU");     // the 2018 step makes it on the template; here the script does
    Novo();
    QTemporaryDir dir;
    const QString pasta = dir.path();
    Escrever(pasta + "/uFol.txt", "CREATE TABLE AFPC30FU (FUCODIGO INTEGER NOT NULL);\nCREATE TABLE ACEC1101 (X INTEGER);\n");
    // Unlike an absent script, a statement that fails leaves the routine as an exception and no
    // notice is given.
    EXPECT_ANY_THROW(CriarTabelaFuncionario(e(), pasta));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
}

TEST_P(CatalogoTabelas2Gatilhos, VisaoDaOrdemDeServicoRegistradaUmaVez)
{
    ColunasDasEtapasAnteriores(e());
    CriarTabelaAATC01AV(e());
    CriarTabelaAATC01AX(e());
    CriarTabelaVirtualOrdemServico(e());
    EXPECT_EQ(avisos, QStringList{"Criado script para uso da V_OSCOMPLETA no DravePreview!."});
    // Six rows describe the view's columns; the same count after the second call shows that none
    // is registered twice.
    EXPECT_EQ(Inteiro("select count(*) from AUGC90CY where CYTABELA = 'V_OSCOMPLETA'"), 6);
    EXPECT_EQ(Valor("select CYNOME from AUGC90CY where CYCODIGO = 84"), "Sequência do Produto/Serviço/Outros");
    EXPECT_EQ(Valor("select CYSISTEMA || CYORIGEM || CYNOMEFISICO from AUGC90CY where CYCODIGO = 81"),
              "AssistênciaEV_OSCOMPLETA");

    // The insert sets two columns, and the view supplies the rest: AVCODIGO 4 comes out as
    // OSSEQUENCIA, AOITCODIGO as 0 and AOID as V.
    copia->Exec("insert into AATC01AV (AVCODIGO, AOCODIGO) values (4, 77)");
    EXPECT_EQ(Valor("select AOCODIGO || '|' || AOITCODIGO || '|' || OSSEQUENCIA || '|' || AOID from V_OSCOMPLETA"),
              "77|0|4|V");

    avisos.clear();
    CriarTabelaVirtualOrdemServico(Novo());
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(Inteiro("select count(*) from AUGC90CY where CYTABELA = 'V_OSCOMPLETA'"), 6);
}

INSTANTIATE_TEST_SUITE_P(Dialetos, CatalogoTabelas2Gatilhos, ::testing::Values(1, 3),
                         [](const auto& i) { return "dialeto" + std::to_string(i.param); });

} // namespace teste
