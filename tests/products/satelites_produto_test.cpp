// The product record's satellite lists on a real database: alternative descriptions of a product still
// being typed, similar products by maker code, the last synonym of a type, and the manual descriptions a
// sibling package reloads through the exported routine.
#include "BancoRegrasProdutos.h"
#include "support/PedidoAbertoTeste.h"
#include <QString>
#include <QStringList>
#include <dlfcn.h>
#include <string>

namespace {

class SatelitesProduto : public BancoRegrasProdutos {};

TEST_F(SatelitesProduto, ADescricaoAlternativaGravaAntesOProdutoEmDigitacao)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('OUTRO', 'X')");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR) values ('OUTRO', 7, 'F')");
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'JOAO')");
    P().CarregarProduto("");
    db::Query& p = P().quProdutos;
    p.Insert();
    p.FieldByName("CODIGO").SetText("novo");
    p.FieldByName("DESCRICAO").SetAsString("NOVO");
    p.FieldByName("UNIDADE_MEDIDA").SetAsString("UN");   // a product is saved only with its unit
    db::Query& d = P().quProdDesc;
    d.Open();
    d.Tag = 2;
    d.Append();
    EXPECT_EQ(p.State(), db::DataSetState::dsBrowse) << "the product is posted first";
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = 'NOVO'"), 1) << "and committed";
    EXPECT_EQ(d.FieldByName("DAIDENTIFICADOR").AsString(), "C");
    d.FieldByName("DACODIGOEMITENTE").SetAsString("00001");
    EXPECT_EQ(d.FieldByName("NOMECLIENTE").AsString(), "JOAO");
    d.FieldByName("DADESCRICAO").SetText("parafuso do joao");
    d.Post();
    d.Append();
    d.Post();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select list(DASEQUENCIA || ':' || coalesce(DADESCRICAO, '-'), ',') from "
                    "(select * from ACEC11DA where PRCODIGO = 'NOVO' order by DASEQUENCIA)")
                  .toString(),
              "1:PARAFUSO DO JOAO,2:-");
    // after the product's own save row
    EXPECT_EQ(Auditoria().value(1), "Alterou descrição alternativa do produto|Código Produto: NOVO|ACEC11DA|");
}

// A maker code typed into a similar-product row takes the active product that has it: its description
// (the commercial one when the company says so), product line and maker; an inactive product is not offered.
TEST_F(SatelitesProduto, CodigoDoFabricanteTrazOProdutoAtivo)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'X')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRDESCRICAOCOMERCIAL, PRCODIGOFORNECEDOR, FOFABRICANTE, LBCODIGO) "
            "values ('P2', 'FILTRO', 'FILTRO DE OLEO', 'FO-7', '00009', 4)");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOFORNECEDOR, PRATIVO) values ('P3', 'VELHO', 'FO-8', 'N')");
    P().CarregarProduto("P1");
    P().CarregaProdutoSimilaridade("P1");
    db::Query& s = P().quProdSim;
    for (const char* comercial : {"N", "S"}) {
        SCOPED_TRACE(comercial);
        Empresa(QString("PRSALVARDESCCOM = '%1'").arg(comercial));
        s.Append();
        s.FieldByName("PRPRCODIGOFABRICANTE").SetAsString("fo-7");
        EXPECT_EQ(s.FieldByName("PRCODIGO").AsString(), "P2");
        EXPECT_EQ(s.FieldByName("PRPRDESCRICAO").AsString(), QString(comercial) == "S" ? "FILTRO DE OLEO" : "FILTRO");
        EXPECT_EQ(s.FieldByName("LBCODIGO").AsInteger(), 4);
        EXPECT_EQ(s.FieldByName("FOCODIGO").AsString(), "00009");
        s.Cancel();
    }
    s.Append();
    s.FieldByName("PRPRCODIGOFABRICANTE").SetAsString("FO-8");
    EXPECT_TRUE(s.FieldByName("PRPRDESCRICAO").IsNull());
    EXPECT_TRUE(s.FieldByName("PRCODIGO").AsString().isEmpty() || s.FieldByName("PRCODIGO").AsString() == "P1");
    s.Cancel();
}

struct CasoSimilar {
    const char* nome;
    const char* cadastro;   // PRCADASTRO
    bool aceita;
};

class Similares : public SatelitesProduto, public ::testing::WithParamInterface<CasoSimilar> {};

TEST_P(Similares, OMesmoCodigoDeFabricanteDuasVezes)
{
    Empresa(QString("PRCADASTRO = '%1'").arg(GetParam().cadastro));
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'X')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOFORNECEDOR, FOFABRICANTE) values ('P2', 'Y', 'AB-1', "
            "'00009')");
    P().CarregarProduto("P1");
    P().CarregaProdutoSimilaridade("P1");
    db::Query& s = P().quProdSim;
    s.Append();
    s.FieldByName("PRPRCODIGOFABRICANTE").SetAsString("AB-1");
    s.Post();
    EXPECT_EQ(s.FieldByName("FOCODIGO").AsString(), "00009") << "the maker of the product with that code";
    s.Append();
    s.FieldByName("PRPRCODIGOFABRICANTE").SetAsString("AB-1");
    if (GetParam().aceita) {
        EXPECT_NO_THROW(s.Post());
    } else {
        EXPECT_THROW(s.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), "Similaridade já cadastrada!");
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Similares,
                         ::testing::Values(CasoSimilar{"um_por_codigo", "1", false},
                                           CasoSimilar{"varios_com_2", "2", true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(SatelitesProduto, OUltimoSinonimoExcluidoFazOTipoPrincipalDeNovo)
{
    Executa("insert into ACEC17PN (PNCODIGO, PNDESCRICAO, PNCODIGOSINONIMO) values (1, 'PNEU', -1)");
    P().quProdTipo.Open();
    ASSERT_EQ(P().quProdTipo.RecordCount(), 1);
    db::Query& it = P().quProdTipoIt;
    ASSERT_TRUE(it.Active()) << "the synonyms follow the main type";
    it.Append();
    EXPECT_EQ(it.FieldByName("PNCODIGOSINONIMO").AsInteger(), 1);
    it.FieldByName("PNDESCRICAO").SetAsString("PNEUMATICO");
    it.Post();
    P().quProdTipo.Edit();
    P().quProdTipo.FieldByName("PNCODIGOSINONIMO").SetAsInteger(-1);
    P().quProdTipo.Post();
    P().CarregaProdutoTipoIt(1);
    ASSERT_EQ(it.RecordCount(), 1);
    it.Delete();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select PNCODIGOSINONIMO from ACEC17PN where PNCODIGO = 1").toInt(), 0);
    EXPECT_EQ(Auditoria().value(0), "Deletou Tipo Produto|2 - PNEUMATICO|ACEC17PN|");
}

TEST_F(SatelitesProduto, LoteDoTipoVaiParaSeusProdutosComGeracaoPorTipo)
{
    Executa("insert into ACEC17PN (PNCODIGO, PNDESCRICAO, PNCODIGOSINONIMO, PNGERALOTE) values (1, 'PNEU', -1, 'N')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PNCODIGO, PRGERANS) values ('P1', 'A', 1, 'N')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PNCODIGO, PRGERANS) values ('P2', 'B', 1, 'N')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PNCODIGO, PRGERANS) values ('P3', 'C', 2, 'N')");
    db::Query& tipo = P().quProdTipo;
    auto gera = [this](const char* produto) {
        return Valor(QString("select PRGERANS from ACEC1101 where CODIGO = '%1'").arg(produto)).toString();
    };
    // without generation by type the products keep their own setting
    tipo.Open();
    tipo.Edit();
    tipo.FieldByName("PNGERALOTE").SetAsString("S");
    tipo.Post();
    EXPECT_EQ(gera("P1"), "N");
    // by type: every product of the type at once, none of another type
    Empresa("GPGERANS = 'T'");
    tipo.Close();
    tipo.Open();
    tipo.Edit();
    tipo.FieldByName("PNGERALOTE").SetAsString("O");
    tipo.Post();
    EXPECT_EQ(gera("P1"), "O");
    EXPECT_EQ(gera("P2"), "O");
    EXPECT_EQ(gera("P3"), "N");
}

TEST_F(SatelitesProduto, UmPacoteIrmaoRecarregaAsDescricoesManuais)
{
    Executa("insert into ACEC11DCMA (DCMACODIGO, PRCODIGO, DCMADESCRICAO) values (1, 'P1', 'PARA A LOJA')");
    Executa("insert into ACEC11DCMA (DCMACODIGO, PRCODIGO, DCMADESCRICAO) values (2, 'P2', 'OUTRA')");
    using Carregar = void (*)(const char*);
    auto carregar = reinterpret_cast<Carregar>(dlsym(RTLD_DEFAULT, "CarregarDescricaoManual"));
    ASSERT_NE(carregar, nullptr);
    carregar("P1");
    ASSERT_EQ(P().quProdDescManual.RecordCount(), 1);
    EXPECT_EQ(P().quProdDescManual.FieldByName("DCMADESCRICAO").AsString(), "PARA A LOJA");
    P().quProdDescManual.Append();
    EXPECT_EQ(P().quProdDescManual.FieldByName("DCMACODIGO").AsInteger(), 3);
    P().quProdDescManual.Cancel();
}

TEST_F(SatelitesProduto, AplicacaoExigeTipoEModeloEAuditaAAtivacao)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'X')");
    Executa("insert into ACEC17PN (PNCODIGO, PNDESCRICAO, PNCODIGOSINONIMO) values (4, 'FILTRO', 0)");
    Executa("insert into AUGC24ER (ERCODIGO, ERDESCRICAO) values (1, 'FIAT')");
    Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO, ERCODIGO) values (9, 'UNO', 1)");
    P().CarregarProduto("P1");
    P().CarregaProdutoAplicacao("P1");
    db::Query& a = P().quProdAplic;
    a.Append();
    EXPECT_EQ(Eventos("quProdAplic").value(0), "ONNEWRECORD");
    a.FieldByName("PRAPATIVO").SetAsString("S");
    EXPECT_THROW(a.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Tipo de Produto Inválido");
    a.FieldByName("PNCODIGO").SetAsInteger(4);
    EXPECT_EQ(a.FieldByName("PNDESCRICAO").AsString(), "FILTRO");
    EXPECT_THROW(a.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Modelo Inválido");
    a.FieldByName("ENCODIGO").SetAsInteger(9);
    EXPECT_EQ(a.FieldByName("ENDESCRICAO").AsString(), "UNO");
    a.Post();
    EXPECT_EQ(a.FieldByName("PRCODIGO").AsString(), "P1");
    EXPECT_EQ(Conta("ACEC11PRAP", "where PRCODIGO = 'P1' and PRAPSEQUENCIA = 1"), 1);
    EXPECT_EQ(Auditoria().value(0), "Ativou aplicação 0||ACEC11PRAP|") << "written before the checks and the numbering";
}

TEST_F(SatelitesProduto, OPrecoSimuladoDaDescricaoVemDoItemDoPedido)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'X')");
    Executa("insert into ACEC11DA (PRCODIGO, DASEQUENCIA, DAIDENTIFICADOR, DADESCONTO) values ('P1', 1, 'C', 12.5)");
    db::MemTable item("quVendaItem");
    item.AddField("VALOR", db::FieldType::ftFloat);
    item.CreateDataSet();
    item.Append();
    item.FieldByName("VALOR").SetAsFloat(33.33);
    item.Post();
    PedidoAbertoTeste aberto(nullptr, &item);
    P().CarregarProduto("P1");
    P().quProdDesc.Open();
    EXPECT_DOUBLE_EQ(P().quProdDesc.FieldByName("daPrecoSimulado").AsFloat(), 29.16);
    P().quProdDesc.Close();
}

TEST_F(SatelitesProduto, AEspecificacaoDoProduto)
{
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('P1', 'P', 2, 'Aço inox')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('P1', 'P', 1, 'outra')");
    EXPECT_EQ(P().RetornaProdutoEspecificacao("P1"), QString::fromUtf8("Aço inox"));
    EXPECT_EQ(P().RetornaProdutoEspecificacao("P9"), "");
}

} // namespace
