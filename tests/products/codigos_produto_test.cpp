// Product codes on a real database: the company's schemes over the codes already there, and the copy of a
// product under a new code with its satellites, or nothing at all when the copy fails.
#include "BancoRegrasProdutos.h"
#include "support/OutraEstacao.h"
#include <QString>
#include <QStringList>
#include <string>

namespace {

// Checks how new product codes are formed and how a product is copied under one. The parameterised
// suites store a scheme letter in the company record, insert existing codes and ask
// FormataCodigoProdutoGrupo for the next code, or for the refusal when a part is missing. The copy
// tests give a product rows in its satellite tables, run DuplicaCadastroProduto with a generated
// or typed code and count what arrived under the new one. A second connection is used to make one
// copy fail halfway, and a last test covers the similarity rows of a new product.
class CodigosProduto : public BancoRegrasProdutos {
protected:
    // Extra columns and values are spliced into the SQL as they come, so both must start with a
    // comma and list the same number of entries.
    void Produto(const QString& codigo, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA" + colunas + ") values ('" + codigo +
                "', 'PRODUTO " + codigo + "', 'UN'" + valores + ")");
    }
};

// One call of the code generator: the scheme, the codes already stored, the six parts in argument
// order and the code expected. Parts that do not matter to a case stay empty.
struct CasoEsquema {
    const char* nome;
    const char* esquema;
    QStringList existentes;
    const char *grupo, *colecao, *local, *fabricante, *tipo, *origem;
    const char* esperado;
    int sequenciaD = 0;   // codes 07.001 up to 07.nnn made beforehand
};

class EsquemaCodigo : public CodigosProduto, public ::testing::WithParamInterface<CasoEsquema> {};

TEST_P(EsquemaCodigo, OProximoCodigoSegueOMaiorDoPrefixo)
{
    const CasoEsquema& c = GetParam();
    Empresa(QString("PRGRUPOPREFIXO = '%1'").arg(c.esquema));
    for (const QString& codigo : c.existentes)
        Produto(codigo);
    // The loop runs inside the server, which avoids up to 999 separate inserts. lpad gives three
    // digits, so i = 7 becomes 07.007.
    if (c.sequenciaD > 0)
        Executa(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                        "insert into ACEC1101 (CODIGO, DESCRICAO) values ('07.' || lpad(:i, 3, '0'), 'D'); "
                        "i = :i + 1; end end")
                    .arg(c.sequenciaD));
    EXPECT_EQ(P().FormataCodigoProdutoGrupo(c.grupo, c.colecao, c.local, c.fabricante, c.tipo, c.origem), c.esperado);
}

// D takes 07 from group 107 and grows to four digits after 999. C joins 12, 00, ABC and 0001. B
// reads 0041 as 41 and writes 00042. In K the last digit is the origin: 0000010 and 0000050 belong
// to origin 0, so origin 1 starts at 0000011. A ends in a letter, A for origin 0 and C for origin
// 2, and counts separately for each. S ignores 001.ABC because its tail is no number.
INSTANTIATE_TEST_SUITE_P(
    Casos, EsquemaCodigo,
    ::testing::Values(
        CasoEsquema{"D_ate_998", "D", {}, "107", "", "", "", "", "", "07.999", 998},
        CasoEsquema{"D_depois_de_999", "D", {}, "107", "", "", "", "", "", "07.1000", 999},
        CasoEsquema{"C_sem_filial", "C", {}, "012", "ABC", "", "", "", "", "1200ABC0001"},
        CasoEsquema{"B_tipo_e_fabricante", "B", {"0051230041"}, "", "", "", "123", "5", "", "00512300042"},
        CasoEsquema{"K_origem_vazia", "K", {"002.0000070"}, "001", "", "", "", "", "", "001.0000010"},
        CasoEsquema{"K_sequencia_por_origem", "K", {"001.0000010", "001.0000050"}, "001", "", "", "", "", "1",
                    "001.0000011"},
        CasoEsquema{"A_origem_2", "A", {"0000000007A"}, "001", "", "", "", "", "2", "0000000001C"},
        CasoEsquema{"A_origem_0", "A", {"0000000001C"}, "001", "", "", "", "", "0", "0000000001A"},
        CasoEsquema{"S_com_codigos_de_outra_forma", "S", {"001.000009", "001.ABC"}, "001", "", "", "", "", "",
                    "001.000010"}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoFalta {
    const char* esquema;
    const char* grupo;
    const char* origem;
    const char* mensagem;
};

class EsquemaSemParte : public CodigosProduto, public ::testing::WithParamInterface<CasoFalta> {};

TEST_P(EsquemaSemParte, UmaParteFaltandoRecusaComSuaMensagem)
{
    const CasoFalta& c = GetParam();
    Empresa(QString("PRGRUPOPREFIXO = '%1'").arg(c.esquema));
    // A missing part ends in EAbort after one message, so no incomplete code is returned to the
    // caller.
    EXPECT_THROW(P().FormataCodigoProdutoGrupo(c.grupo, "", "", "", "", c.origem), db::EAbort);
    EXPECT_EQ(tela->MessageTexts(), QStringList{c.mensagem});
}

// The same missing group gives different texts under A and G. Under C the group is filled and the
// refusal comes from the empty collection.
INSTANTIATE_TEST_SUITE_P(Casos, EsquemaSemParte,
                         ::testing::Values(CasoFalta{"A", "", "1", "Grupo Não Informado!"},
                                           CasoFalta{"A", "001", "", "Informe a Origem Fiscal"},
                                           CasoFalta{"C", "012", "", "Coleção/Marca inválida"},
                                           CasoFalta{"G", "", "", "Grupo inválido"}));

// ---------------------------------------------------------------- copy
TEST_F(CodigosProduto, CopiarUmCodigoIToma0MaiorIMaisUmComSeusSatelites)
{
    Produto("I15", ", PCO_VENDA, PRCODIGOFORNECEDOR, ESTOQUE", ", 12.5, 'XF', 4");
    Produto("I99");
    // IABC shares the prefix but has no numeric tail. The highest of 15 and 99 counts, compared as
    // numbers, which gives I100.
    Produto("IABC");
    Executa("insert into AUGC70OB (OBID, OBSEQUENCIA, OBCODIGO, OBTEXTO) values ('P', 2, 'I15', 'observação')");
    Executa("insert into AUGC70OB (OBID, OBSEQUENCIA, OBCODIGO, OBTEXTO) values ('P', 1, 'I15', 'outra')");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMGENERICO) values ('I15', 1, 'I99', 2, 'N')");
    Executa("insert into AGPC02FS (PRCODIGO, FSSEQUENCIA, FSQUANTIDADE) values ('I15', 1, 3)");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID, PDVALOR) values (1, 'I15', 'P', 10)");
    EXPECT_EQ(P().DuplicaCadastroProduto("I15", false), "I100");
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join(" / ").toStdString();
    // The price is copied, OUTRO_CODIGO takes the new code, the stock of 4 restarts at zero and
    // the supplier's code XF is not carried over.
    EXPECT_EQ(Valor("select cast(PCO_VENDA as numeric(15, 2)) || '/' || OUTRO_CODIGO || '/' || cast(ESTOQUE as numeric(15, 2)) || '/' || coalesce(PRCODIGOFORNECEDOR, '') "
                    "from ACEC1101 where CODIGO = 'I100'")
                  .toString(),
              "12.50/I100/0.00/");
    // I15 has two texts under OBID P, and one row is expected under the new code.
    EXPECT_EQ(Conta("AUGC70OB", "where OBCODIGO = 'I100'"), 1);
    EXPECT_EQ(Conta("AGPC03CM", "where PRCODIGO = 'I100' and CMCODIGO = 'I99'"), 1);
    EXPECT_EQ(Conta("AGPC02FS", "where PRCODIGO = 'I100'"), 1);
    EXPECT_EQ(Conta("ACEC11PD", "where PRCODIGO = 'I100'"), 1);
    // No such row was inserted for I15: the copy itself creates the AC entry for the new product.
    EXPECT_EQ(Conta("ACEM14IT", "where CODIGOPRODUTO = 'I100' and SERIE = 'AC'"), 1);
    EXPECT_EQ(P().quProdutos.FieldByName("CODIGO").AsString(), "I100");
}

TEST_F(CodigosProduto, OCodigoDigitadoJaExistenteOuVazioPedeDeNovo)
{
    Produto("P1");
    // Three answers for one call: P1 exists, blanks are refused, and p2 is accepted in capitals.
    // Both refusals ask again instead of ending the copy.
    tela->AnswerText("P1").AnswerText("  ").AnswerText("p2");
    EXPECT_EQ(P().DuplicaCadastroProduto("P1", true), "P2");
    EXPECT_EQ(tela->MessageTexts(), (QStringList{"Código já existente.", "Você deve preencher o código."}));
    EXPECT_EQ(tela->History().first().title, "Informe Novo Código do Produto");
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = 'P2'"), 1);
}

TEST_F(CodigosProduto, UmaCopiaQueFalhaNaoDeixaNadaDoNovoCodigo)
{
    Produto("P1");
    Executa("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMGENERICO) values ('P1', 1, 'X', 2, 'N')");
    Executa("insert into AGPC02FS (PRCODIGO, FSSEQUENCIA, FSQUANTIDADE) values ('P1', 1, 3)");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID, PDVALOR) values (1, 'P1', 'P', 10)");
    // another station is giving the new code the same price band, not committed yet: the copy's band, the last
    // of its satellites, is refused
    OutraEstacao outra(caminhoBanco);
    // P1's band would be copied to P2 with sequence 1 and PDID P, where it meets this row, which
    // the other connection holds uncommitted.
    outra.Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID, PDVALOR) values (1, 'P2', 'P', 11)");
    tela->AnswerText("P2");
    // The failure is reported by an empty code and a message, not by an exception that leaves the
    // routine.
    EXPECT_EQ(P().DuplicaCadastroProduto("P1", true), "");
    // Just the start of the message is compared, because the rest depends on the error that
    // stopped the copy.
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao duplicar Cadastro do Produto.\r"));
    // The tables filled before the failing band must be empty for P2 as well. The other station's
    // own row is not counted since it was not committed.
    for (const char* t : {"ACEC1101 where CODIGO = 'P2'", "AGPC02FS where PRCODIGO = 'P2'",
                          "AGPC03CM where PRCODIGO = 'P2'", "ACEC11PD where PRCODIGO = 'P2'"})
        EXPECT_EQ(Valor(QString("select count(*) from ") + t).toInt(), 0) << t;
    errosEsperados = 1;
}

TEST_F(CodigosProduto, UmCodigoEmBrancoNaoECopiado)
{
    // A code made of blanks is refused at once, and the caller gets an empty string as it does for
    // a failed copy.
    EXPECT_EQ(P().DuplicaCadastroProduto(" ", false), "");
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Aviso: operação abortada.\rCódigo do Produto é inválido!"});
}

TEST_F(CodigosProduto, OProdutoNovoGanhaSimilaresDoCodigoDoFornecedorEDoCodigoDeBarras)
{
    // A stored sequence of 7 makes the numbering observable: the new rows must continue at 8.
    Executa("insert into ACEC11PRPR (PRPRSEQUENCIA, PRCODIGO) values (7, 'X')");
    // A blank bar code adds no row, so P1 gets one similarity from F-1. P2 gets two, from F-2 and
    // from 789, which accounts for sequences 8, 9 and 10.
    P().InserirSimilaridadeProdutoNovo("P1", "F-1", "00009", " ", "COMERCIAL", 3);
    P().InserirSimilaridadeProdutoNovo("P2", "F-2", "00009", "789", "COMERCIAL", 3);
    // The routine leaves its rows in the main transaction, so the test commits them before
    // reading.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select list(PRPRSEQUENCIA || ':' || PRCODIGO || ':' || PRPRCODIGOFABRICANTE || ':' || LBCODIGO, ',') "
                    "from (select * from ACEC11PRPR where PRCODIGO <> 'X' order by PRPRSEQUENCIA)")
                  .toString(),
              "8:P1:F-1:3,9:P2:F-2:3,10:P2:789:3");
}

} // namespace
