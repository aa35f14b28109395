// One invoice line as the builders hand it over: what is stored as given, what the routine sets itself, the
// stock it moves by the movement's kind, the refused duplicate; and the small loaders around it.
#include "BancoNotaFiscal.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QFile>
#include <QString>

namespace linha_nota_cego {

// Hands one complete line of document 000900 to InseriItemNotaFiscal and reads back the row in
// ACEM14IT and the stock of P1. Each test changes only the field or table it is about.
class LinhaInserida : public BancoNotaFiscal {
protected:
    // Several values are chosen so that the stored one must differ: a five-letter unit, a cost of
    // -1, amounts with more than two decimals and a two-letter manual option.
    LinhaNotaFiscal Linha(const QString& movimento = "Saida")
    {
        LinhaNotaFiscal l;
        l.filial = "01";
        l.movimento = movimento;
        l.documento = "000900";
        l.cliente = "00001";
        l.serie = "01";
        l.operacao = "2";
        l.sequencia = 0;
        l.data = QDate::currentDate();
        l.chave = 77;
        l.produto = "P1";
        l.unidade = "CAIXA";
        l.quantidade = 3;
        l.valorUnitario = 10;
        l.precoVenda = 10;
        l.precoCusto = -1;
        l.totalLinha = 30;
        l.baseICMS = 10.005;
        l.valorICMS = 1.8049;
        l.opcaoManual = "IX";
        return l;
    }
    // The line's document "000900" is looked up as the number 900. The column name is spliced into
    // the SQL, so it must be a plain identifier.
    QVariant Coluna(const QString& c, int sequencia = 0)
    {
        return Valor(QString("select %1 from ACEM14IT where DOCUMENTO = 900 and SEQUENCIA = %2").arg(c).arg(sequencia));
    }
    double Estoque() { return Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(); }
};

TEST_F(LinhaInserida, GravadaComOQueARotinaAcerta)
{
    // Average cost and FCI number are put on the product because the routine takes them from
    // there; the line carries neither.
    Executa("update ACEC1101 set PRCUSTOMEDIO = 4.5, PRFCI = 'FCI-1' where CODIGO = 'P1'");
    regras->InseriItemNotaFiscal(Linha());
    // What the routine changes on the way in: "CAIXA" is cut to four letters, the negative cost
    // becomes 0, 10.005 and 1.8049 are rounded to 10.01 and 1.80, and "IX" keeps its first letter.
    EXPECT_EQ(Coluna("UNIDADE_MEDIDA").toString(), "CAIX");
    EXPECT_DOUBLE_EQ(Coluna("PCO_CUSTO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Coluna("MEITBASEICMS").toDouble(), 10.01);
    EXPECT_DOUBLE_EQ(Coluna("MEITVALORICMS").toDouble(), 1.80);
    EXPECT_EQ(Coluna("BAIXA").toString(), "S");
    EXPECT_EQ(Coluna("MEITOPCAOMANUAL").toString(), "I");
    EXPECT_DOUBLE_EQ(Coluna("MEITCUSTOMEDIO").toDouble(), 4.5);   // no location: the product's
    EXPECT_EQ(Coluna("MEITNUMEROFCI").toString(), "FCI-1");
    EXPECT_DOUBLE_EQ(Coluna("MEITVALORSUBSTENT").toDouble(), 0);   // no earlier entry
    EXPECT_DOUBLE_EQ(Coluna("MEITCUSTOCONSIDERADO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(Coluna("QUNATIDADEPRODUTO").toDouble(), 3);
    EXPECT_DOUBLE_EQ(Estoque(), 97);   // an exit of 3 from 100
}

// With a location, the location's average cost, even when it is 0.
TEST_F(LinhaInserida, CustoMedioDoLocal)
{
    // The product's 4.5 is there to be told apart from the location's 0: a fallback on zero would
    // store 4.5.
    Executa("update ACEC1101 set PRCUSTOMEDIO = 4.5 where CODIGO = 'P1'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L1', 'LOJA', '01')");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POPRECOMEDIO) values ('P1', 'L1', 0)");
    LinhaNotaFiscal l = Linha();
    l.local = "L1";
    regras->InseriItemNotaFiscal(l);
    EXPECT_DOUBLE_EQ(Coluna("MEITCUSTOMEDIO").toDouble(), 0);
    EXPECT_EQ(Coluna("LECODIGO").toString(), "L1");
}

// estoque is the stock expected after a line of 3 units, starting from 100.
struct CasoMovimento {
    const char* nome;
    const char* movimento;
    double estoque;
};
class MovimentoDaLinha : public LinhaInserida, public ::testing::WithParamInterface<CasoMovimento> {};

// The line is stored for each of the three kinds; only the stock differs. "Saida" takes 3 off
// (97), "Entrada" adds 3 (103) and "SemBX" leaves 100.
TEST_P(MovimentoDaLinha, EstoquePeloTipo)
{
    regras->InseriItemNotaFiscal(Linha(GetParam().movimento));
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where DOCUMENTO = 900"), 1);
    EXPECT_DOUBLE_EQ(Estoque(), GetParam().estoque);
}
INSTANTIATE_TEST_SUITE_P(Casos, MovimentoDaLinha,
                         ::testing::Values(CasoMovimento{"saida", "Saida", 97}, CasoMovimento{"entrada", "Entrada", 103},
                                           CasoMovimento{"sem_baixa", "SemBX", 100}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The same line twice: refused after its attempts, with the warning.
TEST_F(LinhaInserida, LinhaRepetidaAvisa)
{
    regras->InseriItemNotaFiscal(Linha());
    // Drops whatever the first insertion said, so the warnings counted below belong to the second.
    tela->Clear();
    errosEsperados = 5;   // each attempt reported
    // The test passes whether or not the refusal ends in EAbort. What it demands is a single
    // stored row and a single warning.
    try {
        regras->InseriItemNotaFiscal(Linha());
    } catch (const db::EAbort&) {
    }
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where DOCUMENTO = 900"), 1);
    int avisos = 0;
    // Compared by its opening words and a "*" somewhere in it, as the rest of the text is left
    // open. Exactly one is wanted, although five attempts are reported.
    for (const QString& m : tela->MessageTexts())
        if (m.startsWith("Não foi possível inserir produto código P1, provavelmente esse produto já havia sido inserido "
                         "nessa nota fiscal. ") &&
            m.contains("*"))
            ++avisos;
    EXPECT_EQ(avisos, 1) << tela->MessageTexts().join(" | ").toStdString();
}

// ---- the loaders around the line
TEST_F(LinhaInserida, Carregadores)
{
    // The variables start at 9 so that a loader which writes nothing is noticed. The negative
    // price becomes 0, while the cost of 5 passes through.
    double venda = 9, custo = 9;
    TRegrasNotaFiscal::NFCarregaPrecoVendaCusto(-1, 5, venda, custo);
    EXPECT_DOUBLE_EQ(venda, 0);
    EXPECT_DOUBLE_EQ(custo, 5);
    double numero = 9;
    // Text that is not a number gives 0 and does not keep the earlier 9.
    TRegrasNotaFiscal::NFCarregaDocumentoReferenciaPedido(numero, "abc");
    EXPECT_DOUBLE_EQ(numero, 0);
    TRegrasNotaFiscal::NFCarregaDocumentoReferenciaPedido(numero, "123");
    EXPECT_DOUBLE_EQ(numero, 123);
    double v1 = 5, v2 = 6;
    // "COLECAO FECHADA" zeroes both values; another collection leaves them alone, so v1 set back
    // to 5 stays 5.
    TRegrasNotaFiscal::NFItemZeraValorColecao("COLECAO FECHADA", v1, v2);
    EXPECT_DOUBLE_EQ(v1 + v2, 0);
    v1 = 5;
    TRegrasNotaFiscal::NFItemZeraValorColecao("OUTRA", v1, v2);
    EXPECT_DOUBLE_EQ(v1, 5);

    int produtos = 0, servicos = 0;
    // With NFCONTINUA "S" both limits come back as 9999. With "N" and limits of 0 in the company
    // record, the defaults apply: 19 products and 8 services per invoice.
    Empresa("NFCONTINUA = 'S'");
    regras->NFCarregaProdutoPorNotaFiscal(produtos, servicos);
    EXPECT_EQ(produtos, 9999);
    EXPECT_EQ(servicos, 9999);
    Empresa("NFCONTINUA = 'N', PRODUTOSPORNOTAFISCAL = 0, NFSERVICOPORNF = 0");
    regras->NFCarregaProdutoPorNotaFiscal(produtos, servicos);
    EXPECT_EQ(produtos, 19);
    EXPECT_EQ(servicos, 8);
}

// Below its minimum: the notice file in the program folder, named back.
TEST_F(LinhaInserida, EstoqueAbaixoDoMinimo)
{
    // A stock of 2 against a minimum of 5 writes the notice. Only the file's name is returned, so
    // the folder is put in front to open it; an empty name means that no notice was due.
    Executa("update ACEC1101 set ESTOQUE = 2, ESTOQUE_MINIMO = 5 where CODIGO = 'P1'");
    EXPECT_EQ(regras->VerificaProdutoEstoqueAbaixoMinimo("P1"), "EmailBaixaOrigMin.txt");
    QFile f(sCaminhoSistema + "EmailBaixaOrigMin.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains("AVISO: Estoque abaixo do Mínimo.")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Código: P1 - Produto P1")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Estoque Mínimo: 5")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Estoque: 2")) << texto.toStdString();
    EXPECT_EQ(regras->VerificaProdutoEstoqueAbaixoMinimo("P2"), "");   // 100 of no minimum
}

} // namespace linha_nota_cego
