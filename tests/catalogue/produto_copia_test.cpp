// Copies between products: the import of another product's register (F6) into a new or a typed product,
// with its composition, application and similarity rows numbered one by one, the fiscal-origin codes of
// scheme "K" with the suppliers of the origin's kind; the duplication; and the import of application rows.
#include "BancoCatalogo.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Rows are written with direct SQL, so the sequences a test starts from are exactly the ones given
// here and owe nothing to the screen's own numbering.
class CopiaProduto : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        // a source with two applications, three similars and two components; the tables' highest sequences
        // belong to another product
        Produto("00000000009", "OUTRO", "UNIDADE_MEDIDA", "'PC'");
        Produto("00000000010", "FONTE", "UNIDADE_MEDIDA, GRUPO, PESO_BRUTO, QTDE_PRODUCAO", "'PC', '001', 2.5, 7");
        Produto("00000000011", "ALVO", "UNIDADE_MEDIDA", "'PC'");
        // Sequence 40 stands far above the source's own 3 and 5. A copy numbered from the table's
        // maximum gets 41, while one numbered from the source's rows would get 6, so the tests can
        // tell the two apart.
        Aplicacao("00000000009", 40);
        Aplicacao("00000000010", 3);
        Aplicacao("00000000010", 5);
        Similar("00000000009", 7);
        for (int s : {1, 2, 3})
            Similar("00000000010", s);
        // Both rows name the same component, so only CMSEQUENCIA tells them apart. No other
        // product has composition rows here.
        for (int s : {1, 2})
            Executa(QString("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE) "
                            "values ('00000000010', %1, '00000000009', 2)")
                        .arg(s));
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        if (HasFatalFailure())
            return;
    }

public:
    void Aplicacao(const QString& produto, int sequencia)
    {
        // QString::arg replaces every occurrence of the lowest marker, so the sequence fills both
        // places of %1: 40 gives the description 'APL 40'.
        Executa(QString("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO, PRAPDESCRICAO) values (%1, '%2', 'APL %1')")
                    .arg(sequencia)
                    .arg(produto));
    }
    void Similar(const QString& produto, int sequencia)
    {
        Executa(QString("insert into ACEC11PRPR (PRPRSEQUENCIA, PRCODIGO, PRPRCODIGOFABRICANTE) values (%1, '%2', 'S%1')")
                    .arg(sequencia)
                    .arg(produto));
    }
    QString Sequencias(const char* tabela, const char* coluna, const QString& produto)
    {
        // The three-argument arg fills all markers in one pass, and %1 serves as both the selected
        // and the sorting column. The rows come back in ascending order, so a test can compare one
        // string such as "41,42".
        return Coluna(QString("select %1 from %2 where PRCODIGO = '%3' order by %1").arg(coluna, tabela, produto)).join(",");
    }
};

// F6 is pressed while an existing product is shown, not a new one. The import must therefore
// create its own record, and the refused composition must leave no row behind.
TEST_F(CopiaProduto, ImportaParaUmNovoProdutoNumerandoCadaCopia)
{
    Abre();
    P().CarregarProduto("00000000011");
    tela->AnswerQuestion("Sim", "importar todas informações").AnswerQuestion("Não", "importar composição");
    EscolheProduto("00000000010");
    Tecla(Qt::Key_F6);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // The highest code in the table is 00000000011, so the new product takes the next one, padded
    // to the same eleven digits.
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000012");
    EXPECT_EQ(Valor("select PESO_BRUTO from ACEC1101 where CODIGO = '00000000012'").toDouble(), 2.5);
    EXPECT_EQ(Valor("select GRUPO from ACEC1101 where CODIGO = '00000000012'").toString(), "001")
        << "copied without the group's question";
    EXPECT_EQ(Valor("select QTDE_PRODUCAO from ACEC1101 where CODIGO = '00000000012'").toDouble(), 0)
        << "the reserved quantity is never copied";
    // The table's maximum is 40, so the source's two rows become 41 and 42; their old numbers 3
    // and 5 are not kept.
    EXPECT_EQ(Sequencias("ACEC11PRAP", "PRAPSEQUENCIA", "00000000012"), "41,42");
    // The other product's similar row holds 7, so the three copies continue at 8. The expected
    // order also needs a numeric sort, since a text sort would put 10 first.
    EXPECT_EQ(Sequencias("ACEC11PRPR", "PRPRSEQUENCIA", "00000000012"), "8,9,10");
    EXPECT_EQ(Conta("AGPC03CM", "where PRCODIGO = '00000000012'"), 0);
    EXPECT_EQ(Valor("select DESCRICAO from ACEC1101 where CODIGO = '00000000011'").toString(), "ALVO")
        << "the product shown stays as it was";
}

// Here the record is already being inserted when F6 is pressed, so the import fills that record
// and must keep a typed value for which the source has none.
TEST_F(CopiaProduto, ImportaNoProdutoDigitadoSemApagarOQueAFonteNaoTem)
{
    Abre();
    Clica("bbNovo");
    Q().FieldByName("COMPLEMENTO_DESC").SetAsString("AZUL");
    tela->AnswerQuestion("Sim", "importar todas informações").AnswerQuestion("Sim", "importar composição");
    EscolheProduto("00000000010");
    Tecla(Qt::Key_F6);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    const QString novo = Q().FieldByName("CODIGO").AsString();
    EXPECT_EQ(novo, "00000000012");
    // In SQL a null on either side makes the whole concatenation null, so this one comparison
    // proves both that the typed complement survived and that the description came from the
    // source.
    EXPECT_EQ(Valor("select COMPLEMENTO_DESC || '|' || DESCRICAO from ACEC1101 where CODIGO = '" + novo + "'").toString(),
              "AZUL|FONTE");
    // The source already holds 1 and 2 in this table and the copy gets 1 and 2 again. Composition
    // sequences belong to a product, unlike those of applications and similars, which run through
    // the whole table.
    EXPECT_EQ(Sequencias("AGPC03CM", "CMSEQUENCIA", novo), "1,2");
}

// The expected codes keep the source's group and number and put the answered origin in the last
// digit: 001.0000120 with origin 1 becomes 001.0000121. The source has two suppliers, and each
// copy keeps just the one that goes with its origin.
TEST_F(CopiaProduto, EsquemaKTomaAOrigemEOsFornecedoresDoTipo)
{
    Empresa("PRGRUPOPREFIXO = 'K'");
    Produto("001.0000120", "FONTE K", "GRUPO, UNIDADE_MEDIDA", "'001', 'PC'");
    for (const char* f : {"00001", "00002"})
        Executa(QString("insert into AUGM2101 (PRODUTO, FORNECEDOR) values ('001.0000120', '%1')").arg(f));
    struct Caso {
        const char* origem;
        const char* codigo;
        const char* fornecedores;   // nullptr: the save is refused
    };
    // The order matters. Origin 0 leads back to the source's own code, 001.0000120, and is
    // refused; it comes last because its row count relies on the two products saved before it.
    for (const Caso& c : {Caso{"1", "001.0000121", "00001"}, Caso{"2", "001.0000122", "00002"}, Caso{"0", nullptr, nullptr}}) {
        tela->Clear();
        // ADD_FAILURE is not fatal, so a failure reported in one pass is recorded and the
        // remaining origins still run.
        tela->OnFailure = [](const QString& t) { ADD_FAILURE() << t.toStdString(); };
        Abre();
        P().CarregarProduto({});
        Clica("bbNovo");
        // The answer is queued before GRUPO is set, because the assignment is what can raise the
        // question.
        tela->AnswerQuestion("Não", "informações do Grupo");
        Q().FieldByName("GRUPO").SetAsString("001");
        tela->AnswerQuestion("Sim", "importar todas informações").AnswerQuestion(c.origem, "origem fiscal");
        // With origin 0 the save is refused before the composition is asked about, so no answer is
        // queued for it.
        if (c.codigo)
            tela->AnswerQuestion("Não", "importar composição");
        EscolheProduto("001.0000120");
        Tecla(Qt::Key_F6);
        if (!c.codigo) {
            EXPECT_EQ(tela->LastMessage(),
                      "Código do produto já cadastrado. Gravação abortada, para continuar selecione outro código.");
            // The source plus the copies for origins 1 and 2 make three; a fourth would mean the
            // refused record was written.
            EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '001.'"), 3);
            Clica("bbCancelar");
            continue;
        }
        EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), c.codigo);
        EXPECT_EQ(Valor(QString("select PRORIGEMFISCAL from ACEC1101 where CODIGO = '%1'").arg(c.codigo)).toString(),
                  c.origem);
        // No order by is needed, as each copy is expected to have a single supplier.
        EXPECT_EQ(Coluna(QString("select FORNECEDOR from AUGM2101 where PRODUTO = '%1'").arg(c.codigo)).join(","),
                  c.fornecedores);
        EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    }
}

TEST_F(CopiaProduto, ImportacaoRecusadaNaoCopiaNada)
{
    Produto("00000000013", "SEM UNIDADE");
    // This row raises the table's maximum to 50, so any application copied by mistake would be
    // numbered 51 or more, which is what the count below looks for.
    Aplicacao("00000000013", 50);
    Abre();
    P().CarregarProduto("00000000011");
    tela->AnswerQuestion("Sim", "importar todas informações");
    EscolheProduto("00000000013");
    Tecla(Qt::Key_F6);
    // the new product took the source's empty unit: the data module refuses the save
    EXPECT_TRUE(tela->LastMessage().startsWith("Campo Unidade de Medida do Produto")) << tela->LastMessage().toStdString();
    EXPECT_EQ(Conta("ACEC11PRAP", "where PRAPSEQUENCIA > 50"), 0);
    Clica("bbCancelar");
}

// The loaded product receives the rows and the chosen one gives them; no product is created.
// Another product's 42 is now the maximum, so the copies get 43 and 44.
TEST_F(CopiaProduto, ImportarAplicacoesNumeraDepoisDaMaior)
{
    Aplicacao("00000000009", 42);
    Abre();
    P().CarregarProduto("00000000011");
    EscolheProduto("00000000010");
    Clica("bbAplicacaoImportar");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Sequencias("ACEC11PRAP", "PRAPSEQUENCIA", "00000000011"), "43,44");
}

// This runs on the base fixture, without the rows of CopiaProduto, so the codes follow directly
// from 00000000005.
TEST_F(BancoCatalogo, DuplicarFazAsCopiasPedidasEFicaNaUltima)
{
    Produto("00000000005", "TORNEIRA", "UNIDADE_MEDIDA", "'PC'");
    Abre();
    P().CarregarProduto("00000000005");
    tela->AnswerNumber(2);
    Clica("sbDuplicaCadastro");
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO in ('00000000006', '00000000007')"), 2);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000007");
    EXPECT_EQ(tela->LastMessage(), "Cadastro \"00000000005\" duplicado com sucesso!");

    P().CarregarProduto("00000000005");
    // Zero copies is accepted: the total stays at the original plus the two earlier copies, and
    // the success message still appears.
    tela->AnswerNumber(0);
    Clica("sbDuplicaCadastro");
    EXPECT_EQ(Conta("ACEC1101"), 3);
    EXPECT_EQ(tela->LastMessage(), "Cadastro \"00000000005\" duplicado com sucesso!");
}

} // namespace
