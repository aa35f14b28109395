// Production orders on a real database: an item's components and phases, the completion of an order with
// the components missing in stock (a composition that loops ends), the complementary order through the
// production package, the composed product of a sales item, the kit offer and the average weight. The
// production package is a fake that writes the order and item rows under the numbers passed.
#include "BancoRegrasProdutos.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <string>

namespace {

class ProducaoProduto : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        gravador->Answer("Mor3Pro70", "InseriOrdemProducao", [this](QVariantList& a) {
            Executa(QString("insert into AGPC10OP (OPCODIGO, OPDESCRICAO) values (%1, '%2')").arg(a.value(0).toInt()).arg(a.value(3).toString()));
            return QVariant();
        });
        gravador->Answer("Mor3Pro70", "InseriItemOrdemProducao", [this](QVariantList& a) {
            Executa(QString("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITRESERVA) "
                            "values (%1, %2, '%3', %4, 'S')")
                        .arg(a.value(0).toInt())
                        .arg(a.value(1).toInt())
                        .arg(a.value(2).toString())
                        .arg(a.value(10).toDouble()));
            return QVariant();
        });
        Executa("insert into AGPC10OP (OPCODIGO, CLCODIGO, VECODIGO) values (7, '00001', '000123')");
    }
    void Produto(const QString& codigo, const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA" + colunas + ") values ('" + codigo +
                "', 'PRODUTO " + codigo + "', 'UN'" + valores + ")");
    }
    void Composicao(const QString& produto, int seq, const QString& componente, double quantidade,
                    const QString& fixo = "N")
    {
        Executa(QString("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMQUANTIDADE, CMVALOR, CMGENERICO, "
                        "CMCOMPFIXO) values ('%1', %2, '%3', %4, 2, 'N', '%5')")
                    .arg(produto)
                    .arg(seq)
                    .arg(componente)
                    .arg(quantidade)
                    .arg(fixo));
    }
    void Item(int seq, const QString& produto, double quantidade)
    {
        Executa(QString("insert into AGPC10OPIT (OPCODIGO, OPITSEQUENCIA, PRCODIGO, OPITQUANTIDADE, OPITRESERVA) "
                        "values (7, %1, '%2', %3, 'N')")
                    .arg(seq)
                    .arg(produto)
                    .arg(quantidade));
    }
    QString Componentes()
    {
        return Valor("select list(CMCODIGO || ':' || cast(OPCMQUANTIDADE as numeric(15, 2)) || ':' || "
                     "cast(OPCMTOTAL as numeric(15, 2)), ',') from (select * from AGPC10OPCM order by CMSEQUENCIA)")
            .toString();
    }
    QString ItensCriados()
    {
        return Valor("select list(OPITSEQUENCIA || ':' || PRCODIGO || ':' || cast(OPITQUANTIDADE as numeric(15, 2)), "
                     "',') from (select * from AGPC10OPIT where OPITSEQUENCIA > 300 order by OPITSEQUENCIA)")
            .toString();
    }
};

TEST_F(ProducaoProduto, OsComponentesSeguemAQuantidadeDoItemMenosOFixoENaoSeRefazemAToa)
{
    Produto("MESA");
    Produto("PERNA");
    Produto("TAMPO");
    Composicao("MESA", 1, "PERNA", 4);
    Composicao("MESA", 2, "TAMPO", 1, "S");
    Item(1, "MESA", 10);
    Empresa("GPINSUMOPORPRODUTO = '1'");
    P().InserirComposicaoProducaoItem(7, 1, "MESA", "000123", 10);
    EXPECT_EQ(Componentes(), "PERNA:40.00:80.00,TAMPO:1.00:20.00");

    Executa("update AGPC10OPCM set OPCMQUANTIDADE = 99 where CMCODIGO = 'PERNA'");
    P().InserirComposicaoProducaoItem(7, 1, "MESA", "000123", 10);
    EXPECT_EQ(Componentes(), "PERNA:99.00:80.00,TAMPO:1.00:20.00") << "same product and quantity: left alone";
    Empresa("GPCOMLETO = 'A'");
    P().InserirComposicaoProducaoItem(7, 1, "MESA", "000123", 10);
    EXPECT_EQ(Componentes(), "PERNA:40.00:80.00,TAMPO:1.00:20.00") << "advanced mode regenerates";
}

TEST_F(ProducaoProduto, SemUmPorComposicaoAQuantidadeSeDivideNosVolumes)
{
    Produto("MESA");
    Produto("PERNA", ", NO_VOLUMES", ", 2");
    Composicao("MESA", 1, "PERNA", 4);
    Item(1, "MESA", 3);
    P().InserirComposicaoProducaoItem(7, 1, "MESA", "000123", 3);
    EXPECT_EQ(Componentes(), "PERNA:6.00:12.00");
}

struct CasoFase {
    const char* nome;
    const char* tipo;
    double quantidadeFase, item;
    const char* esperado;   // individual / cost / production time / phase quantity / machine hour
};

class FaseProducao : public ProducaoProduto, public ::testing::WithParamInterface<CasoFase> {};

TEST_P(FaseProducao, AFaseEscalaPorUnidadeOuPorLote)
{
    const CasoFase& c = GetParam();
    Executa("insert into AUGC19CC (CCCODIGO, CCDESCRICAO, CCVALORMEDIO) values (1, 'MONTAGEM', 45)");
    Executa(QString("insert into AGPC02FS (PRCODIGO, FSSEQUENCIA, CCCODIGO, FSTIPO, FSQUANTIDADE, FSTEMPOPRODUCAO, "
                    "FSTEMPOAQUECIMENTO, FSTEMPOINDIVIDUAL, FSCUSTO) values ('MESA', 1, 1, '%1', %2, 30, 10, 20, 60)")
                .arg(c.tipo)
                .arg(c.quantidadeFase));
    P().InserirFasesProducaoItem(7, 1, "MESA", c.item);
    EXPECT_EQ(Valor("select cast(OPFSTEMPOINDIVIDUAL as numeric(15, 2)) || '/' || cast(OPFSCUSTO as numeric(15, 2)) || "
                    "'/' || cast(OPFSTEMPOPRODUCAO as numeric(15, 2)) || '/' || cast(OPFSQUANTIDADE as numeric(15, 2)) "
                    "|| '/' || cast(OPFSHORAMAQUINA as numeric(15, 2)) from AGPC10OPFS")
                  .toString(),
              c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FaseProducao,
    ::testing::Values(CasoFase{"por_unidade", "P", 2, 5, "100.00/220.00/110.00/10.00/45.00"},
                      CasoFase{"tres_lotes", "C", 10, 25, "60.00/140.00/70.00/25.00/45.00"},
                      CasoFase{"dois_lotes", "C", 10, 20, "40.00/100.00/50.00/20.00/45.00"},
                      CasoFase{"lote_maior_que_o_item", "C", 10, 5, "20.00/60.00/30.00/10.00/45.00"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ProducaoProduto, OComponenteFaltandoGanhaUmItemDesde301)
{
    Produto("MESA");
    Produto("PERNA", ", COM_FAB_S_FS, ESTOQUE, ESTOQUE_MINIMO", ", '3', 4, 3");
    Produto("PARAFUSO", ", COM_FAB_S_FS, ESTOQUE", ", '4', 0");   // bought, never produced
    Produto("TAMPO", ", COM_FAB_S_FS, ESTOQUE", ", '2', 0");
    Composicao("MESA", 1, "PERNA", 2);
    Composicao("MESA", 2, "PARAFUSO", 8);
    Composicao("MESA", 3, "TAMPO", 1);
    Item(12, "MESA", 5);
    P().InserirOrdemProducaoItemFaltante("MESA", 5, 7, 12, "001", "002", 0);
    EXPECT_EQ(ItensCriados(), "301:PERNA:9.00,302:TAMPO:5.00");
    EXPECT_EQ(Valor("select OPITREFERENTE || '/' || OPITREFERENTESEQUENCIA || '/' || LECODIGO || '/' || LECODIGOCOMPOSTO "
                    "from AGPC10OPIT where OPITSEQUENCIA = 301")
                  .toString(),
              "MESA/12/001/002");

    P().InserirOrdemProducaoItemFaltante("MESA", 5, 7, 12, "001", "002", 0);
    EXPECT_EQ(ItensCriados(), "303:PERNA:9.00,304:TAMPO:5.00") << "the items made for the need are made again";
}

TEST_F(ProducaoProduto, UmaComposicaoQueVoltaAoProdutoTerminaComCadaProdutoUmaVez)
{
    Empresa("GPGERAPV = 'I'");
    Produto("A", ", COM_FAB_S_FS", ", '2'");
    Produto("B", ", COM_FAB_S_FS", ", '3'");
    Composicao("A", 1, "B", 1);
    Composicao("B", 1, "A", 1);
    Item(1, "A", 2);
    P().InserirOrdemProducaoItemFaltante("A", 2, 7, 1, "001", "001", 0);
    EXPECT_EQ(ItensCriados(), "301:B:2.00");
}

TEST_F(ProducaoProduto, AOrdemComplementarVemDoModuloDeProducao)
{
    Empresa("GPTERCEIRIZACAO = 1");
    Produto("MESA");
    Produto("PERNA", ", COM_FAB_S_FS", ", '3'");
    Composicao("MESA", 1, "PERNA", 2);
    P().InserirOrdemProducaoItemFaltante("MESA", 5, 7, 1, "001", "001", 0);
    const auto ordens = gravador->CallsOf("Mor3Pro70", "InseriOrdemProducao");
    ASSERT_EQ(ordens.size(), 1);
    EXPECT_EQ(ordens[0].args.value(0).toInt(), 8);
    EXPECT_EQ(ordens[0].args.value(3).toString(), "Complementar OP 7");
    EXPECT_EQ(ordens[0].args.value(5).toString(), "Complementar Produto: MESA");
    const auto itens = gravador->CallsOf("Mor3Pro70", "InseriItemOrdemProducao");
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0].args.value(1).toInt(), 1);
    EXPECT_EQ(itens[0].args.value(2).toString(), "PERNA");
    EXPECT_DOUBLE_EQ(itens[0].args.value(10).toDouble(), 10);
    EXPECT_EQ(Valor("select CLCODIGO || '/' || VECODIGO || '/' || OPCODIGOORIGEM || '/' || OPITSEQUENCIAORIGEM from "
                    "AGPC10OP where OPCODIGO = 8")
                  .toString(),
              "00001/000123/7/1");
}

TEST_F(ProducaoProduto, OsSubitensGenericosViramAComposicaoDeUmNovoProduto)
{
    Produto("KIT", ", PCO_VENDA", ", 50");
    for (const char* s : {"S1", "S2", "S3"})
        Produto(s);
    Executa("insert into AVEC8501 (NUMERO_PEDIDO) values ('000123')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR) values ('000123', 1, 'KIT', 1, 50)");
    int cod = 2;
    for (const char* s : {"S1", "S2", "S3"})
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, OBS, VEITCODIGOGENERICO, "
                        "VEITSEQUENCIAGENERICO) values ('000123', %1, '%2', 2, 3, 'COLECAO FECHADA', 'KIT', 1)")
                    .arg(cod++)
                    .arg(s));
    P().CriaProdutoComposto("000123");
    EXPECT_EQ(tela->MessageTexts(), QStringList{"O sistema irá gerar um novo produto para a composição do item KIT"});
    const QString novo = Valor("select CODIGO from AVEC85IT where NUMERO_PEDIDO = '000123'").toString().trimmed();
    EXPECT_NE(novo, "KIT");
    EXPECT_EQ(Conta("AVEC85IT"), 1);
    EXPECT_EQ(Valor("select list(CMSEQUENCIA || ':' || CMCODIGO || ':' || cast(CMTOTAL as numeric(15, 2)), ',') from "
                    "(select * from AGPC03CM where PRCODIGO = '" + novo + "' order by CMSEQUENCIA)")
                  .toString(),
              "1:S1:6.00,2:S2:6.00,3:S3:6.00");
}

TEST_F(ProducaoProduto, OKitEOferecidoQuandoOProdutoFazParteDele)
{
    Empresa("UGOFERECEKIT = 'S'");
    Produto("PECA");
    Produto("KIT1", ", PCO_VENDA", ", 10");
    Produto("KIT2", ", PCO_VENDA", ", 20");
    Composicao("KIT1", 1, "PECA", 1);
    Composicao("KIT2", 1, "PECA", 1);
    QString kit;
    tela->AnswerSelectionTexts({"KIT2"});
    P().OferecerKit("PECA", kit);
    EXPECT_EQ(kit, "KIT2");
    ASSERT_EQ(tela->History().size(), 1);
    EXPECT_EQ(tela->History()[0].title, "Kit");
    tela->Cancel(ui::PromptKind::Selection);
    P().OferecerKit("PECA", kit);
    EXPECT_EQ(kit, "");
}

TEST_F(ProducaoProduto, OPesoMedioVemDoLocalDoProdutoOuDoPadrao)
{
    Produto("P1", ", PRPESOMEDIO", ", 2.5");
    Produto("P2");
    Executa("insert into ACEC11PO (PRCODIGO, LECODIGO, POPESOMEDIO) values ('P1', '001', 4)");
    Empresa("PRSALVARPOSICAO = 'S'");
    EXPECT_DOUBLE_EQ(P().RetornaProdutoPesoMedio("P1", "001", 1), 4);
    EXPECT_DOUBLE_EQ(P().RetornaProdutoPesoMedio("P1", "", 1), 2.5);
    EXPECT_DOUBLE_EQ(P().RetornaProdutoPesoMedio("P2", "", 1), 1);
}

} // namespace
