// The product register on products written straight into ACEC1101: the next code of each scheme, the copies
// between products, the pictures, the replication by unit, the price from the margin and the international
// price, and the equipment made from a product, each against what the clerk should get.
#include "BancoCatalogo.h"
#include "catalogue/uPrecoInternacional.h"
#include "catalogue/uProduto.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "support/EscolhaNaPesquisa.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QString uC(const char* s) { return QString::fromUtf8(s); }

template <class F> void AcaoC(F&& f)
{
    try {
        f();
    } catch (const db::EAbort&) {
    }
}

class ProdutoCego : public BancoCatalogo {
protected:
    // A new product in quProdutos with the columns given, for the next-code proposals.
    db::Query& Novo(const QStringList& colunas = {}, const QStringList& valores = {})
    {
        db::Query& q = Q();
        q.Close();
        q.SetSQLText("Select Prod.* from acec1101 Prod Where Prod.codigo is null");
        q.Open();
        q.Append();
        if (colunas.contains("GRUPO"))
            tela->AnswerQuestion("Não", "Deseja carregar as informações do Grupo");
        for (int i = 0; i < colunas.size(); ++i)
            q.FieldByName(colunas[i]).SetAsString(valores[i]);
        return q;
    }
};

// ---------------------------------------------------------------- the next code

TEST_F(ProdutoCego, ProximoCodigoNumerico)
{
    Empresa("PRGRUPOPREFIXO = '4', PRUSAGENERATOR = 'N'");
    for (int i = 1; i <= 41; ++i)
        Produto(QString("%1").arg(i, 4, 10, QChar('0')), "P");
    Produto("999", "RESERVADO");
    EXPECT_EQ(ProximoCodigoProduto(Novo()), "0042");
    Q().Cancel();

    Executa("delete from ACEC1101");
    Empresa("PRGRUPOPREFIXO = 'L'");
    for (const char* c : {"00000000001", "00000000002", "00000000004"})
        Produto(c, "P");
    EXPECT_EQ(ProximoCodigoProduto(Novo()), "00000000003");
    Q().Cancel();
}

TEST_F(ProdutoCego, ProximoCodigoDeItem)
{
    EXPECT_EQ(ProximoCodigoItemProduto(), "I1");
    for (int i = 1; i <= 9; ++i)
        Produto("I" + QString::number(i), "ITEM");
    EXPECT_EQ(ProximoCodigoItemProduto(), "I10");
}

TEST_F(ProdutoCego, ProximoCodigoComposto)
{
    // "D": the last two characters of the group, ".", a three-digit sequence
    Empresa("PRGRUPOPREFIXO = 'D'");
    EXPECT_EQ(ProximoCodigoProduto(Novo({"GRUPO"}, {"234"})), "34.001");
    Q().Cancel();
    Produto("34.001", "P", "GRUPO", "'234'");
    EXPECT_EQ(ProximoCodigoProduto(Novo({"GRUPO"}, {"234"})), "34.002");
    Q().Cancel();

    // "C": characters 2 and 3 of the group, "00" for an empty branch, the collection's first three, "0001"
    Empresa("PRGRUPOPREFIXO = 'C'");
    EXPECT_EQ(ProximoCodigoProduto(Novo({"GRUPO", "COD_EMB_COLECAO"}, {"234", "001"})), "34000010001");
    Q().Cancel();
}

// ---------------------------------------------------------------- copies

// Duplicating into 2 copies makes two products from the remembered one; 0 copies makes none.
TEST_F(ProdutoCego, DuplicacaoEmCopias)
{
    Empresa("PRGRUPOPREFIXO = '4', PRUSAGENERATOR = 'N'");
    Produto("0001", "PARAFUSO", "GRUPO, PCO_VENDA, UNIDADE_MEDIDA", "'001', 2.5, 'PC'");
    Abre();
    P().CarregarProduto("0001");
    tela->AnswerNumber(2);
    AcaoC([&] { fmProduto->sbDuplicaCadastroClick(); });
    EXPECT_EQ(Conta("ACEC1101", "where DESCRICAO = 'PARAFUSO' and PCO_VENDA = 2.5"), 3);
    EXPECT_EQ(tela->LastMessage(), uC("Cadastro \"0001\" duplicado com sucesso!"));
    tela->Clear();
    P().CarregarProduto("0001");
    tela->AnswerNumber(0);
    AcaoC([&] { fmProduto->sbDuplicaCadastroClick(); });
    EXPECT_EQ(Conta("ACEC1101"), 3);
    EXPECT_EQ(tela->LastMessage(), uC("Cadastro \"0001\" duplicado com sucesso!"));
}

// Two application rows imported from another product get two sequences of their own.
TEST_F(ProdutoCego, ImportacaoDeAplicacoes)
{
    Produto("0001", "ORIGEM");
    Produto("0002", "DESTINO");
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO, PRAPDESCRICAO) values (1, '0001', 'APLIC A')");
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO, PRAPDESCRICAO) values (2, '0001', 'APLIC B')");
    Abre();
    P().CarregarProduto("0002");
    EscolheProduto("0001");
    AcaoC([&] { fmProduto->bbAplicacaoImportarClick(); });
    EXPECT_EQ(tela->LastMessage(), uC("Operação efetuada com sucesso!"));
    EXPECT_EQ(Valor("select list(PRAPDESCRICAO, ',') from (select PRAPDESCRICAO from ACEC11PRAP where PRCODIGO = '0002' "
                    "order by PRAPDESCRICAO)")
                  .toString(),
              "APLIC A,APLIC B");
    EXPECT_EQ(Conta("ACEC11PRAP", "where PRAPSEQUENCIA in (select PRAPSEQUENCIA from ACEC11PRAP group by 1 having "
                                  "count(*) > 1)"),
              0);
}

// F6: the other product's values, but not its code, its production reserve or the target's values where the
// source has none.
TEST_F(ProdutoCego, ImportacaoDeOutroCadastro)
{
    Empresa("PRGRUPOPREFIXO = '4', PRUSAGENERATOR = 'N'");
    Produto("0001", "FONTE", "PCO_VENDA, QTDE_PRODUCAO, GRUPO, UNIDADE_MEDIDA", "7.5, 9, '001', 'PC'");
    Produto("0002", "ALVO", "COMPLEMENTO_DESC, GRUPO, UNIDADE_MEDIDA", "'COMPL', '001', 'PC'");
    Abre();
    P().CarregarProduto("0002");
    Q().Edit();
    tela->AnswerQuestion("Sim", uC("importar todas informações cadastrais")).AnswerQuestion("Não", uC("composição"));
    EscolheProduto("0001");
    AcaoC([&] { fmProduto->ImportarCadastroOutroProduto(); });
    EXPECT_EQ(Valor("select DESCRICAO || '|' || cast(PCO_VENDA as numeric(15,2)) || '|' || coalesce(COMPLEMENTO_DESC, '') "
                    "|| '|' || coalesce(cast(QTDE_PRODUCAO as integer), 0) from ACEC1101 where CODIGO = '0002'")
                  .toString(),
              "FONTE|7.50|COMPL|0");
}

// ---------------------------------------------------------------- pictures

TEST_F(ProdutoCego, FotosComCaminhoEMiniaturas)
{
    Empresa("PRFOTOGRAVA = 'N', PRPRECOINT = 'I'");
    Produto("0001", "COM FOTO");
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString png = Pasta() + "foto.png", jpg = Pasta() + "maiuscula.JPG";
    ASSERT_TRUE(img.save(png, "PNG"));
    ASSERT_TRUE(img.save(jpg, "JPG"));
    Executa("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTCAMINHO) values ('0001', 'P', 5, 'x')");
    Abre();
    P().CarregarProduto("0001");
    for (const QString& arquivo : {png, jpg}) {
        tela->AnswerOpenFile(arquivo).AnswerQuestion(uC("Média"), "Informe o Tamanho da Imagem?");
        AcaoC([&] { fmProduto->ProdutoSelecionaFoto(false); });
    }
    // sequences after the highest (5)
    EXPECT_EQ(Valor("select list(FTSEQUENCIA || ':' || FTTIPO, ' ') from (select * from AUGC70FT where FTCODIGO = "
                    "'0001' and FTSEQUENCIA > 5 order by FTSEQUENCIA)")
                  .toString(),
              "6:.png 7:.JPG");
    EXPECT_EQ(Valor("select FTCAMINHO from AUGC70FT where FTSEQUENCIA = 6").toString(), png);
    EXPECT_TRUE(QFile::exists(Pasta() + "foto_thumb.png"));
    EXPECT_FALSE(QFile::exists(Pasta() + "maiuscula_thumb.JPG"));
    EXPECT_FALSE(QFile::exists(Pasta() + "maiuscula_thumb.jpg"));
}

// ---------------------------------------------------------------- replication by unit

TEST_F(ProdutoCego, ReplicacaoPorUnidade)
{
    Empresa("PRGRUPOPREFIXO = '4', PRUSAGENERATOR = 'N'");
    Produto("0001", "ARRUELA", "UNIDADE_MEDIDA, GRUPO", "'PC', '001'");
    Abre();
    P().CarregarProduto("0001");
    tela->AnswerSelectionTexts({"CX", "UN"}).Meanwhile([] {
        db::MemTable& m = fmProduto->jvProduto();
        for (const auto& [unidade, qtde] : {std::pair{"CX", 12.0}, std::pair{"UN", 1.5}}) {
            if (m.Locate("descricao", unidade, {})) {
                m.Edit();
                m.FieldByName("qtde").SetAsFloat(qtde);
                m.Post();
            }
        }
    });
    AcaoC([&] { fmProduto->laCadastroItensReferentesClick(); });
    EXPECT_EQ(Valor("select list(UNIDADE_MEDIDA || ':' || cast(PRQUANTIDADEREFERENTE as numeric(15,2)) || ':' || DESCRICAO, "
                    "' ') from (select * from ACEC1101 where PRCODIGOALTERNATIVO = '0001' order by UNIDADE_MEDIDA)")
                  .toString(),
              "CX:12.00:ARRUELA CX UN:1.50:ARRUELA UN");
    // the parent names the child made last
    EXPECT_EQ(Valor("select p.PRCODIGOALTERNATIVO = f.CODIGO from ACEC1101 p join ACEC1101 f on f.PRCODIGOALTERNATIVO = "
                    "'0001' and f.UNIDADE_MEDIDA = 'UN' where p.CODIGO = '0001'")
                  .toBool(),
              true);
}

// ---------------------------------------------------------------- prices

TEST_F(ProdutoCego, PrecoPelaMargem)
{
    struct Caso {
        double custo, margem;
        const char* sobre;
        double esperado;
    };
    Produto("0001", "MARGEM", "PCO_CUSTO, PRCMV, PCO_VENDA", "10, 20, 1");
    Abre();
    for (const Caso& c : {Caso{10, 25, "Custo", 12.50}, Caso{10, 33.36, "Custo", 13.34}, Caso{10, 50, "CMV", 30.00},
                          Caso{10, 25, "Nenhum", 1}}) {
        P().CarregarProduto("0001");
        Q().Edit();
        Q().FieldByName("PCO_CUSTO").SetAsFloat(c.custo);
        Q().FieldByName("MARGEM_LUCRO").SetAsFloat(c.margem);
        tela->AnswerQuestion(c.sobre, uC("Deseja calcular preço de venda sobre:"));
        AcaoC([&] { fmProduto->dbedMargemExit(); });
        EXPECT_NEAR(Q().FieldByName("PCO_VENDA").AsFloat(), c.esperado, 1e-9) << c.margem << " " << c.sobre;
        Q().Cancel();
    }
}

// FOB = (1 - group discount) x price in currency; its rate; the import index; a discount above 100 % gives 0.
TEST_F(ProdutoCego, PrecoInternacional)
{
    ValoresPrecoInternacional v;
    v.pcoMoeda = 100;
    v.cmvMoedaTaxa = 10;
    v.indiceImportacao = 2;
    v.precoSugerido = 50;
    v.precoSugeridoTaxa = 20;
    const ResultadoPrecoInternacional r = CalcularPrecoInternacional(v, 0.1, 1);
    EXPECT_NEAR(r.cmvMoeda, 90, 1e-9);               // 100 x 0.9
    EXPECT_NEAR(r.cmvMoedaCalc, 99, 1e-9);           // 90 x 1.1
    EXPECT_NEAR(r.custoBrasilFobMoeda, 198, 1e-9);   // 2 x 99
    EXPECT_NEAR(r.precoSugeridoCalc, 60, 1e-9);      // 50 x 1.2
    EXPECT_GE(r.custoBrasilValor, 0);
    EXPECT_GE(r.custoBrasilFob, 0);
    EXPECT_GE(r.custoBrasilMoeda, 0);
    EXPECT_TRUE(r.resumo.startsWith(uC("Operação Efetuada com Sucesso! \rCálculos Efetuados: \r"))) << r.resumo.toStdString();
    EXPECT_NEAR(CalcularPrecoInternacional(v, 1.5, 1).cmvMoeda, 0, 1e-9);
}

// ---------------------------------------------------------------- tax tab and equipment

TEST_F(ProdutoCego, GarantiaEmAnos)
{
    Produto("0001", "GARANTIDO");
    Abre();
    P().CarregarProduto("0001");
    AcaoC([&] { fmProduto->laGarantiaClick(); });
    Q().Edit();
    Q().FieldByName("PRGARANTIA").SetAsString("2");
    AcaoC([&] { fmProduto->dbedGarantiaExit(); });
    EXPECT_EQ(Q().FieldByName("PRGARANTIA").AsInteger(), 730);
    Q().Cancel();
}

// The equipment made from a product: the next code (1 on an empty register), then refused a second time.
TEST_F(ProdutoCego, ProdutoViraEquipamento)
{
    Empresa("ATEQUIPPRODUTO = 'S'");
    Produto("0001", "COMPRESSOR");
    Abre();
    P().CarregarProduto("0001");
    AcaoC([&] { fmProduto->laProdutoEquipamentoClick(); });
    EXPECT_EQ(Conta("AATC03AE", "where PRCODIGO = '0001' and AECODIGO = 1"), 1);
    EXPECT_EQ(tela->LastMessage(), uC("Equipamento criado com sucesso!\rEquipamento código 1"));
    tela->Clear();
    AcaoC([&] { fmProduto->laProdutoEquipamentoClick(); });
    EXPECT_EQ(tela->LastMessage(), uC("Já existe um ou mais equipamentos vinculados a este produto!"));
    EXPECT_EQ(Conta("AATC03AE"), 1);
}

// ---------------------------------------------------------------- the frame

// The labour label: shown with "Composição:" and the difference while PCO_MDO is below the cost.
TEST_F(ProdutoCego, RotuloDaComposicao)
{
    Produto("0001", "COM MAO DE OBRA", "PCO_CUSTO, PCO_MDO", "1500, 250");
    Produto("0002", "SEM", "PCO_CUSTO, PCO_MDO", "100, 100");
    Abre();
    P().CarregarProduto("0001");
    fmProduto->dsProdutosDataChange();
    QLabel* l = Controle<QLabel>("laPrecoComposicao");
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->isHidden());
    EXPECT_EQ(l->text(), uC("Composição:1.250,00"));
    P().CarregarProduto("0002");
    fmProduto->dsProdutosDataChange();
    EXPECT_TRUE(l->isHidden());
}

// "&Novo" after a product without description asks nothing about the previous one.
TEST_F(ProdutoCego, NovoSemDescricaoAnteriorNaoPergunta)
{
    Abre();
    AcaoC([&] { fmProduto->bbNovoClick(); });
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    Q().Cancel();
}

// ---------------------------------------------------------------- supplier and tax tabs

// The preferred supplier must be a supplier or importer: a manufacturer is refused and nothing changes.
TEST_F(ProdutoCego, FornecedorPreferencialDoTipoCerto)
{
    Produto("0001", "COM FORNECEDOR", "COD_FORNECEDOR", "'00002'");
    Abre();
    P().CarregarProduto("0001");
    EscolheParceiro("FABRICANTE TRES");
    AcaoC([&] { fmProduto->sbPesqFornecClick(); });
    EXPECT_EQ(tela->LastMessage(), uC("Prestador selecionado não é do tipo Fornecedor"));
    EXPECT_EQ(Q().FieldByName("COD_FORNECEDOR").AsString(), "00002");
    Q().Cancel();
}

// The exit operation must not be an entry one, the entry operation must be one.
TEST_F(ProdutoCego, OperacoesDeSaidaEEntrada)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5102, '1', 'VENDA')");
    Produto("0001", "TRIBUTADO");
    Abre();
    P().CarregarProduto("0001");
    {
        EscolhaNaPesquisa e("COD_OP", "1102");   // kind "5": an entry
        AcaoC([&] { fmProduto->OperacaoPesquisa(false); });
    }
    EXPECT_EQ(tela->LastMessage(), uC("Tipo de operação inválido!"));
    EXPECT_TRUE(Q().FieldByName("OFCODIGO").AsString().isEmpty());
    tela->Clear();
    {
        EscolhaNaPesquisa e("COD_OP", "5102");   // kind "1": an exit
        AcaoC([&] { fmProduto->OperacaoPesquisa(true); });
    }
    EXPECT_EQ(tela->LastMessage(), uC("Tipo de operação inválido!"));
    EXPECT_TRUE(Q().FieldByName("OFCODIGOENTRADA").AsString().isEmpty());
    tela->Clear();
    {
        EscolhaNaPesquisa e("COD_OP", "5102");
        AcaoC([&] { fmProduto->OperacaoPesquisa(false); });
    }
    EXPECT_EQ(Q().FieldByName("OFCODIGO").AsString(), "5102");
    Q().Cancel();
}

} // namespace
