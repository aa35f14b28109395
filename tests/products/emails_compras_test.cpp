// Purchasing e-mails on a real database: the quotation request takes the grid's selected products (every
// product when none is selected) to the mail client with the generated list; the low-stock notice goes by SMTP to
// the address of its origin, and nothing is sent without the station files or the origin's line.
#include "BancoRegrasProdutos.h"
#include "support/CaixaSmtp.h"
#include "platform/os/Settings.h"
#include "platform/ui/DBGrid.h"
#include "products/dmCompras.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace {

// Fixture with three products, two suppliers and a shell script in the role of the mail client.
// The grid reads quLista, the mail routine walks the grid, and the script writes its arguments to
// a file that the tests read back.
class EmailsCompras : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOBS2) values ('00007', 'F', 'ACME', 'acme@x.com.br')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOBS2) values ('00008', 'F', 'BETA', 'beta@x.com.br')");
        // P1 carries the path of a sheet to attach. The set-up stores only the path and creates no
        // such file.
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_FORNECEDOR, PRARQUIVO) values ('P1', 'A', '00007', '" +
                pasta.path() + "/folha.pdf')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_FORNECEDOR) values ('P2', 'B', '00007')");
        // P3 has no supplier, so it can add a line to the list but no address.
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P3', 'C')");
        // P2 gets a second supplier through AUGM2101, besides the one in its own record, and so
        // yields two addresses.
        Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR) values ('P2', '00008')");
        quLista = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quListaOrcamento");
        // The fixed order P1, P2, P3 is what the tests rely on when they move with First and Next.
        quLista->SetSQLText("select CODIGO from ACEC1101 order by CODIGO");
        quLista->Open();
        grade.SetDataSet(quLista.get());
        const QString cliente = pasta.path() + "/cliente.sh";
        QFile script(cliente);
        script.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // The script appends one argument per line to args.txt, so a subject with spaces stays
        // whole and an argument's position can be checked.
        script.write(QString("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> %1/args.txt; done\nexit 0\n")
                         .arg(pasta.path())
                         .toUtf8());
        // The file is closed before use so its content is on disk and no open write handle stops
        // the system from running it.
        script.close();
        // Without the owner's execute bit the script could not be started as a program.
        QFile::setPermissions(cliente, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        os::WriteSetting("Software/Drave/Mor3/Email/ClienteEmail", cliente);
    }
    void TearDown() override
    {
        // The grid is a member that outlives quLista, so it lets go of the query before the query
        // is destroyed, and both go before the base closes the database.
        grade.SetDataSet(nullptr);
        quLista.reset();
        BancoRegrasProdutos::TearDown();
    }
    // Reads what the script received. If the client never ran there is no file and the list comes
    // back empty.
    QStringList Argumentos()
    {
        QFile f(pasta.path() + "/args.txt");
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    db::Query& lista() { return *quLista; }
    std::unique_ptr<db::Query> quLista;
    ui::DBGrid grade;
};

TEST_F(EmailsCompras, SemLinhaSelecionadaVaiTodoProdutoComOsEnderecosRepetidos)
{
    // This answer picks the text format, hence the .txt name expected below.
    tela->AnswerQuestion("Texto", "Deseja mandar em arquivo texto ou excel?");
    dmCompras()->MandaEmailOrcamentoFornecedor(grade, "CODIGO");
    const QStringList a = Argumentos();
    const QString arquivo = pasta.path() + "/Orcamento" + QDate::currentDate().toString("ddMMyy") + ".txt";
    EXPECT_TRUE(a.contains("Requisição de Orçamento Via E-mail"));
    // Addresses are not made unique: P1 gives acme, P2 gives acme from its own record and beta
    // from AUGM2101, and P3 gives none.
    EXPECT_EQ(a.filter("@x.com.br"), (QStringList{"acme@x.com.br", "acme@x.com.br", "beta@x.com.br"}));
    const int i = a.indexOf("--attach");
    ASSERT_GE(i, 0);
    EXPECT_EQ(a.value(i + 1), arquivo) << "attachment 0 is the generated list";
    EXPECT_TRUE(a.contains(pasta.path() + "/folha.pdf"));
    const QStringList linhas = LerLinhasArquivo(arquivo);
    EXPECT_EQ(linhas.size(), 3) << "the product without supplier is listed too";
    // The walk over all products has to put the grid's cursor back on the row where it started.
    EXPECT_EQ(lista().RecNo(), 1);
}

TEST_F(EmailsCompras, DuasLinhasSelecionadasSoElas)
{
    // First and Next lead to P2, and the next step to P3, so P1 stays unselected and acme appears
    // once instead of twice.
    lista().First();
    lista().Next();
    grade.SetCurrentRowSelected(true);
    lista().Next();
    grade.SetCurrentRowSelected(true);
    tela->AnswerQuestion("Texto", "Deseja mandar em arquivo texto ou excel?");
    dmCompras()->MandaEmailOrcamentoFornecedor(grade, "CODIGO");
    EXPECT_EQ(Argumentos().filter("@x.com.br"), (QStringList{"acme@x.com.br", "beta@x.com.br"}));
    // Two lines for two selected products: P3 is listed although no address came from it.
    EXPECT_EQ(LerLinhasArquivo(pasta.path() + "/Orcamento" + QDate::currentDate().toString("ddMMyy") + ".txt").size(),
              2);
}

TEST_F(EmailsCompras, AvisoDeEstoqueMinimoPelaContaSMTP)
{
    // A local SMTP receiver that stores each message as an .eml file, so delivery is checked
    // without leaving the machine.
    test::CaixaSmtp caixa;
    ASSERT_GT(caixa.Porta(), 0);
    ASSERT_TRUE(caixa.GravaConta(pasta.path() + "/CfgEmail.ini", "compras@empresa.com.br", "Compras"));

    dmCompras()->MandaEmailBaixaEstoqueAbaixoMinimo(0, "avisoMinimo.txt");
    EXPECT_TRUE(QDir(caixa.Pasta()).entryList({"*.eml"}, QDir::Files).isEmpty()) << "no station files: nothing sent";
    // The origin is the line index in this file, starting at 0. With a single line, origin 0 has
    // an address and origin 1 has none.
    ASSERT_TRUE(GravarLinhasArquivo(pasta.path() + "/EmailBaixaOrigMin.ini", {"estoque@empresa.com.br"}));
    // The name is written in another case than the one passed to the call, so on a case-sensitive
    // file system the lookup has to ignore case.
    ASSERT_TRUE(GravarLinhasArquivo(pasta.path() + "/AvisoMinimo.TXT", {"Produto abaixo do minimo"}));
    dmCompras()->MandaEmailBaixaEstoqueAbaixoMinimo(1, "avisoMinimo.txt");
    EXPECT_TRUE(QDir(caixa.Pasta()).entryList({"*.eml"}, QDir::Files).isEmpty()) << "no line for origin 1";

    dmCompras()->MandaEmailBaixaEstoqueAbaixoMinimo(0, "avisoMinimo.txt");
    // The notice shown joins the address and the file's text with a carriage return.
    EXPECT_EQ(tela->LastMessage(), "Enviando mensagem de estoque mínimo para:estoque@empresa.com.br\r"
                                   "Produto abaixo do minimo");
    const QStringList m = QDir(caixa.Pasta()).entryList({"*.eml"}, QDir::Files);
    // Exactly one message also proves that the two earlier calls sent nothing late.
    ASSERT_EQ(m.size(), 1);
    QFile f(QDir(caixa.Pasta()).filePath(m.first()));
    f.open(QIODevice::ReadOnly);
    const QString recebida = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(recebida.contains("estoque@empresa.com.br"));
    // The sender is the account written by GravaConta, while the recipient comes from the station
    // file.
    EXPECT_TRUE(recebida.contains("X-Sink-From: <compras@empresa.com.br>")) << recebida.toStdString();
    EXPECT_TRUE(recebida.contains("Produto abaixo do minimo"));
}

} // namespace
