// The product search statement case by case: the conditions not covered by the criteria table of the
// statement's own test (case-sensitive match, complement, stock position, branch of the row, barcode, free
// column, sub-group, suppliers, the open sales order), the branch stock, the open purchase quantity, the
// prices with IPI and a statement that fails.
#include "BancoProdutos.h"
#include "products/uPesquisaProdutosSQL.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

class CasosPesquisaProdutos : public BancoProdutos {
public:
    void SetUp() override
    {
        BancoProdutos::SetUp();
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('01', 'FERRAGENS')");
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('02', 'ROSCA FINA')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('F1', 'F', 'METALURGICA NORTE')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('F2', 'F', 'DISTRIBUIDORA SUL')");
        // code, description, mark, stock, branch of the row, complement, group, sub-group, preferred supplier
        Produto("('P001', 'PARAFUSO DE ACO', 'S', 7, '01', 'ZINCADO', '01', '02', 'F1')");
        Produto("('P002', 'ACO PARAFUSADO', null, 0, '02', null, '01', null, 'F2')");
        Produto("('P003', 'PORCA SEXTAVADA', 'N', -2, null, null, null, null, null)");
        Produto("('P004', 'PARAFUSO DESCONTINUADO', 'D', 7, '01', null, null, null, null)");
        Executa("update ACEC1101 set OUTRO_CODIGO = '7890000000017' where CODIGO = 'P003'");
    }
    void Produto(const QString& valores)
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRATIVO, ESTOQUE, PRLOCAL, COMPLEMENTO_DESC, GRUPO, "
                "GRCODIGOSUBGRUPO, COD_FORNECEDOR) values " + valores);
    }
    // The codes the search finds, in its order, and the result text.
    QStringList Busca(const TCriteriosPesquisaProdutos& c, QString* texto = nullptr)
    {
        db::Query q(&dm->Database1, &dm->IBTransaction1, "quConsulta");
        const QString r = PesquisarProdutos(q, c);
        if (texto)
            *texto = r;
        QStringList codigos;
        if (!q.Active())   // a search that failed leaves the query closed
            return codigos;
        for (q.First(); !q.Eof(); q.Next())
            codigos << q.FieldByName("CODIGOPROD").AsString();
        q.Close();
        return codigos;
    }
};

struct CasoCondicao {
    const char* nome;
    const char* empresa;   // company parameters and rows set first, split by ";" ("" = none)
    std::function<void(TCriteriosPesquisaProdutos&)> criterio;
    const char* achados;   // codes by code order, comma separated
};
class CondicaoPesquisaProdutos : public CasosPesquisaProdutos,
                                 public ::testing::WithParamInterface<CasoCondicao> {};

// Every case searches with "Inativos" on, ordered by code: P001, P002 and P003 ("D" never), narrowed by
// the case's criterion.
TEST_P(CondicaoPesquisaProdutos, DevolveOsProdutosDaCondicao)
{
    for (const QString& e : QString(GetParam().empresa).split(';', Qt::SkipEmptyParts)) {
        if (e.trimmed().startsWith("insert") || e.trimmed().startsWith("update"))
            Executa(e);
        else
            Empresa(e);
    }
    TCriteriosPesquisaProdutos c;
    c.ordem = 0;
    c.inativos = true;
    GetParam().criterio(c);
    EXPECT_EQ(Busca(c).join(","), GetParam().achados);
}
using C = TCriteriosPesquisaProdutos&;
INSTANTIATE_TEST_SUITE_P(
    Casos, CondicaoPesquisaProdutos,
    ::testing::Values(
        // "Contendo" without case sensitivity ignores the case of the typed text
        CasoCondicao{"contendo_minusculo", "", [](C c) { c.descricao = "aco"; }, "P001,P002"},
        // with "CkCaseSensitive" the match is like '%aco%' as typed: the upper-case register has no "aco"
        CasoCondicao{"contendo_caixa_sensivel", "", [](C c) { c.descricao = "aco"; c.caseSensitive = true; }, ""},
        CasoCondicao{"contendo_caixa_sensivel_maiusculo", "",
                     [](C c) { c.descricao = "ACO"; c.caseSensitive = true; }, "P001,P002"},
        CasoCondicao{"complemento", "", [](C c) { c.complemento = "ZINC"; }, "P001"},
        // the description alone does not hold "ZINC"; with PRUNIRCOMPLEMENTO the complement suffices
        CasoCondicao{"descricao_sem_unir_complemento", "", [](C c) { c.descricao = "ZINC"; }, ""},
        CasoCondicao{"descricao_unindo_complemento", "PRUNIRCOMPLEMENTO = 'S'", [](C c) { c.descricao = "ZINC"; },
                     "P001"},
        CasoCondicao{"grupo_pela_descricao", "", [](C c) { c.grupo = "FERRA"; }, "P001,P002"},
        CasoCondicao{"subgrupo_pela_descricao", "", [](C c) { c.subGrupo = "ROSCA"; }, "P001"},
        // stock 7, 0 and -2
        CasoCondicao{"estoque_positivo", "", [](C c) { c.posicaoEstoque = ">0"; }, "P001"},
        CasoCondicao{"estoque_zero", "", [](C c) { c.posicaoEstoque = "=0"; }, "P002"},
        CasoCondicao{"estoque_negativo", "", [](C c) { c.posicaoEstoque = "<0"; }, "P003"},
        // PRLOCAL '01', '02' and null
        CasoCondicao{"filial_da_linha", "", [](C c) { c.filial = "01"; }, "P001"},
        CasoCondicao{"filial_mostrando_sem_filial", "",
                     [](C c) { c.filial = "01"; c.mostrarSemFilial = true; }, "P001,P003"},
        CasoCondicao{"barras_igual", "", [](C c) { c.barras = "7890000000017"; }, "P003"},
        CasoCondicao{"barras_igual_nao_e_comecando", "", [](C c) { c.barras = "789000000001"; c.onde = opComecando; },
                     ""},
        CasoCondicao{"barras_vazio_A_usa_o_modo", "PRBARRASVAZIO = 'A'",
                     [](C c) { c.barras = "789000000001"; c.onde = opComecando; }, "P003"},
        CasoCondicao{"fornecedor_preferencial", "", [](C c) { c.fornecedor = "NORTE"; }, "P001"},
        CasoCondicao{"codigo_fornecedor", "",
                     [](C c) { c.fornecedor = "f2"; c.modoFornecedor = "Código Fornecedor"; }, "P002"},
        // a free text column is "containing", a number column equality
        CasoCondicao{"coluna_livre_texto", "",
                     [](C c) { c.campoLivre = "COMPLEMENTO_DESC"; c.valorLivre = "zinc"; }, "P001"},
        // the alternative code of ACEC11DA
        CasoCondicao{"codigo_alternativo",
                     "insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DACODIGOALTERNATIVO) values ('P002', 1, 'ALT-9')",
                     [](C c) { c.codigo = "ALT"; c.modoCodigo = "Código Alternativo"; }, "P002"},
        CasoCondicao{"descricao_comercial",
                     "update ACEC1101 set PRDESCRICAOCOMERCIAL = 'BRILHANTE' where CODIGO = 'P003'",
                     [](C c) { c.descricao = "BRILH"; c.modoDescricao = "Descrição Comercial"; }, "P003"},
        CasoCondicao{"co_autor", "update ACEC1101 set PRCOAUTOR = 'JOAO DA SILVA' where CODIGO = 'P001'",
                     [](C c) { c.fornecedor = "SILVA"; c.modoFornecedor = "Co-Autor"; }, "P001"},
        CasoCondicao{"cor_e_tamanho", "update ACEC1101 set PRCOR = 'AZUL', PRTAMANHO = 'G' where CODIGO = 'P002'",
                     [](C c) { c.cor = "AZ"; c.tamanho = "G"; }, "P002"},
        CasoCondicao{"origem_A_pelo_primeiro_caractere",
                     "update ACEC1101 set COM_FAB_S_FS = 'A' where CODIGO = 'P003'",
                     [](C c) { c.origem = "A - PRODUTO EM PROCESSO"; }, "P003"},
        // PRAPLICACAO "C": the kind as an integer, the serial number trimmed
        CasoCondicao{"aplicacao_tipo", "PRAPLICACAO = 'C';update ACEC1101 set PNCODIGO = 3 where CODIGO = 'P001'",
                     [](C c) { c.tipo = "3"; }, "P001"},
        CasoCondicao{"aplicacao_numero_de_serie",
                     "PRAPLICACAO = 'C';insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO) values (1, 'P002', 'SN-55')",
                     [](C c) { c.numeroSerie = " SN-55 "; }, "P002"},
        CasoCondicao{"numero_de_serie_sem_aplicacao_nao_conta",
                     "insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO) values (1, 'P002', 'SN-55')",
                     [](C c) { c.numeroSerie = "SN-55"; }, "P001,P002,P003"},
        // PRGRADE "M": P002 is a generated variant of P001 (level 1), P003 an intermediate one (level -1)
        CasoCondicao{"grade_oculta_filhas",
                     "PRGRADE = 'M';insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, PRCODIGONOVO, CPNIVEL) "
                     "values (1, 'P001', 1, 'P002', 1);insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, "
                     "PRCODIGONOVO, CPNIVEL) values (2, 'P001', 1, 'P003', -1)",
                     [](C c) { c.ocultarFilhas = true; }, "P001"},
        CasoCondicao{"grade_oculta_intermediarias",
                     "PRGRADE = 'M';insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, PRCODIGONOVO, CPNIVEL) "
                     "values (1, 'P001', 1, 'P002', 1);insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, "
                     "PRCODIGONOVO, CPNIVEL) values (2, 'P001', 1, 'P003', -1)",
                     [](C c) { c.ocultarIntermediarias = true; }, "P001,P002"},
        CasoCondicao{"barras_cliente_31_usa_o_modo", "UGESPECIFICOEMPRESA = 31",
                     [](C c) { c.barras = "000000017"; c.onde = opTerminando; }, "P003"},
        CasoCondicao{"coluna_livre_numero", "",
                     [](C c) {
                         c.campoLivre = "ESTOQUE";
                         c.tipoCampoLivre = db::FieldType::ftFloat;
                         c.valorLivre = "-2";
                     },
                     "P003"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosPesquisaProdutos, PedidoAbertoComTabelaDoClienteRestringeEDaOMaiorPreco)
{
    // Customer 00010, price table 3: P001 has 12,50 and 14,00 there (highest 14,00); P002 only in table 4.
    Executa("insert into ACEC11PD (PRCODIGO, CLCODIGO, PXCODIGO, PDVALOR, PDSEQUENCIA) values ('P001', '00010', 3, 12.5, 1)");
    Executa("insert into ACEC11PD (PRCODIGO, CLCODIGO, PXCODIGO, PDVALOR, PDSEQUENCIA) values ('P001', '00010', 3, 14, 2)");
    Executa("insert into ACEC11PD (PRCODIGO, CLCODIGO, PXCODIGO, PDVALOR, PDSEQUENCIA) values ('P002', '00010', 4, 9, 3)");
    Executa("update ACEC1101 set PCO_VENDA = 20 where CODIGO in ('P001', 'P002')");
    TCriteriosPesquisaProdutos c;
    c.ordem = 0;
    c.pedidoAberto = true;
    c.pedidoTabela = 3;
    c.pedidoCliente = "00010";
    // without AT_PRECO_VENDA "C" the order does not restrict and PRECOFAIXA is the sale price
    Empresa("AT_PRECO_VENDA = 'N'");
    EXPECT_EQ(Busca(c), (QStringList{"P001", "P002", "P004"}));
    Empresa("AT_PRECO_VENDA = 'C'");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quConsulta");
    PesquisarProdutos(q, c);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("CODIGOPROD").AsString(), "P001");
    EXPECT_DOUBLE_EQ(q.FieldByName("PRECOFAIXA").AsFloat(), 14.0);
    q.Close();
}

TEST_F(CasosPesquisaProdutos, ComissaoOitoSeparaAOrigemSeisPeloTipoDoPedido)
{
    Executa("update ACEC1101 set COM_FAB_S_FS = '6' where CODIGO = 'P001'");
    Executa("update ACEC1101 set COM_FAB_S_FS = '2' where CODIGO = 'P002'");
    Empresa("PVCONTACOMISSAO = '8'");
    TCriteriosPesquisaProdutos c;
    c.ordem = 0;
    c.itensPedidoAbertos = true;
    c.pedidoTipoOperacao = "8";
    EXPECT_EQ(Busca(c), QStringList{"P001"});
    c.pedidoTipoOperacao = "1";   // origin not '6', a null origin counting as ''
    EXPECT_EQ(Busca(c), (QStringList{"P002", "P004"}));
    c.itensPedidoAbertos = false;
    EXPECT_EQ(Busca(c), (QStringList{"P001", "P002", "P004"}));
}

TEST_F(CasosPesquisaProdutos, SemRelacaoDeFornecedorAsColunasAlternativasSaoAsDoProduto)
{
    // not joined: FICODIGOFORNECEDOR and FORNECEDOR empty texts, CODALT and FORNECALT the group's description,
    // PRECOALT the sale price, DESCALT and DESCCODALT the group code; PRECOFAIXA the sale price (no order open)
    Executa("update ACEC1101 set PCO_VENDA = 12.5 where CODIGO = 'P001'");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quConsulta");
    TCriteriosPesquisaProdutos c;
    c.codigo = "P001";
    c.onde = opIgual;
    TInstrucaoPesquisaProdutos i;
    PesquisarProdutos(q, c, &i);
    EXPECT_FALSE(i.relacaoFornecedor);
    EXPECT_FALSE(i.descricaoAlternativa);
    ASSERT_EQ(q.RecordCount(), 1);
    const auto t = [&q](const char* f) { return q.FieldByName(f).AsString().trimmed(); };
    EXPECT_EQ(t("FICODIGOFORNECEDOR"), "");
    EXPECT_EQ(t("FORNECEDOR"), "");
    EXPECT_EQ(t("CODALT"), "FERRAGENS");
    EXPECT_EQ(t("FORNECALT"), "FERRAGENS");
    EXPECT_EQ(t("DESCALT"), "01");
    EXPECT_DOUBLE_EQ(q.FieldByName("PRECOALT").AsFloat(), 12.5);
    EXPECT_DOUBLE_EQ(q.FieldByName("PRECOFAIXA").AsFloat(), 12.5);
    q.Close();
}

TEST_F(CasosPesquisaProdutos, PrecosComIPI)
{
    // 10,00 x (1 + 15/100) = 11,50; 4,00 x 1,15 = 4,60
    Executa("update ACEC1101 set PCO_VENDA = 10, PCO_CUSTO = 4, AIQ_IPI = 15 where CODIGO = 'P001'");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quConsulta");
    TCriteriosPesquisaProdutos c;
    c.codigo = "P001";
    c.onde = opIgual;
    PesquisarProdutos(q, c);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_NEAR(q.FieldByName("PRECOVENDACOMIPI").AsFloat(), 11.50, 1e-9);
    EXPECT_NEAR(q.FieldByName("PRECOCUSTOCOMIPI").AsFloat(), 4.60, 1e-9);
    q.Close();
}

TEST_F(CasosPesquisaProdutos, EstoqueDaFilialSomaOsLocaisDela)
{
    // Branch 01 has the locations 001 and 002; 003 is branch 02's. P001: (10 - 2) + (5 - 0) = 13 in branch 01.
    Executa("insert into AUGC02HL (HLCODIGO, HLID, HLCHAVE, HLLOCAL) values (1, 'L', '001', '01')");
    Executa("insert into AUGC02HL (HLCODIGO, HLID, HLCHAVE, HLLOCAL) values (2, 'L', '002', '01')");
    Executa("insert into AUGC02HL (HLCODIGO, HLID, HLCHAVE, HLLOCAL) values (3, 'L', '003', '02')");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P001', '001', 10, 2)");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P001', '002', 5, null)");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POENTRADA, POSAIDA) values ('P001', '003', 100, 0)");
    Empresa("PRESTOQUEPORFILIAL = 'S'");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quConsulta");
    TCriteriosPesquisaProdutos c;
    c.codigo = "P001";
    c.onde = opIgual;
    PesquisarProdutos(q, c);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName("ESTOQUE").AsFloat(), 13.0);
    EXPECT_DOUBLE_EQ(q.FieldByName("ESTOQUE_FILIAL").AsFloat(), 7.0);   // not customer 10: the product's own
    q.Close();
    Empresa("PRESTOQUEPORFILIAL = 'N'");
    PesquisarProdutos(q, c);
    EXPECT_DOUBLE_EQ(q.FieldByName("ESTOQUE").AsFloat(), 7.0);
    q.Close();
}

TEST_F(CasosPesquisaProdutos, QuantidadeAComprarDosPedidosAbertos)
{
    // Open lines: 10 - 4 = 6 and 3 - 0 = 3; a line written off ("S") and one closed ("F") do not count -> 9.
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA, OCITBAIXADO) "
            "values (1, 1, 'P002', 10, 4, 'O')");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) "
            "values (1, 2, 'P002', 3, null)");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, OCITBAIXA) values (1, 3, 'P002', 50, 'S')");
    Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, OCITBAIXADO) values (1, 4, 'P002', 70, 'F')");
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quConsulta");
    TCriteriosPesquisaProdutos c;
    c.codigo = "P002";
    c.onde = opIgual;
    PesquisarProdutos(q, c);
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName("TOTQTDEPREV").AsFloat(), 9.0);
    q.Close();
}

TEST_F(CasosPesquisaProdutos, LocalQueNaoEListaDeCodigosNaoEntraNaInstrucao)
{
    TCriteriosPesquisaProdutos c;
    c.locais = QStringList{"'001') or 1=1 --"};
    const TInstrucaoPesquisaProdutos i = MontaInstrucaoPesquisaProdutos(c);
    EXPECT_FALSE(i.sql.contains("1=1 --")) << i.sql.toStdString();
    EXPECT_EQ(ListaCodigosSQL("01, '02'"), "'01','02'");
}

TEST_F(CasosPesquisaProdutos, InstrucaoQueFalhaAvisaENaoDaTexto)
{
    // the caller's filter names a column the register does not have: the open fails
    errosEsperados = 1;
    TCriteriosPesquisaProdutos c;
    c.filtroChamador = " and prod.coluna_que_nao_existe = 1 ";
    QString texto = "x";
    Busca(c, &texto);
    EXPECT_EQ(texto, "");
    bool avisou = false;
    for (const auto& m : tela->History())
        avisou = avisou || m.text.startsWith("Não foi possível efetuar a pesquisa.\n");
    EXPECT_TRUE(avisou);
}

} // namespace
