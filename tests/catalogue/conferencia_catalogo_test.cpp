// Catalogue rules read from their outcomes: the next product code, the count's stock adjustment and totals,
// the serial-number picker, the markup simulator, the ABC curve and the least-squares projection. Each expected
// figure is worked out beside its case.
#include "BancoCatalogo.h"
#include "RegistroProduto.h"
#include "catalogue/uCaracteristicas.h"
#include "catalogue/uNumeroSerie.h"
#include "catalogue/uProdutoArvoreVariantes.h"
#include "catalogue/uProdutoNCM.h"
#include "products/uDmUG.h"
#include "catalogue/uProdutoContagemAcerto.h"
#include "catalogue/uProdutoContagemTotais.h"
#include "catalogue/uProdutoMarkup.h"
#include "catalogue/uProdutoProjecao.h"
#include "core/uSessao.h"
#include "platform/db/MemTable.h"
#include <QDate>
#include <functional>

namespace {

bool RecusouCat(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (...) {
        return true;
    }
    return false;
}

// A number column as its shortest text ("6", "10.5").
QString NC(const QString& coluna)
{
    return "trim(trailing '.' from trim(trailing '0' from cast(cast(" + coluna + " as numeric(18,4)) as varchar(30))))";
}

// ---------------------------------------------------------------- the next product code

class CodigoConferencia : public RegistroProduto {};

TEST_F(CodigoConferencia, CodigoReservado999NaoConta)
{
    // scheme "4": 0003 and the reserved 999 present: 0004, not 1000
    Empresa("PRGRUPOPREFIXO = '4', PRUSAGENERATOR = 'N'");
    Produto("0003", "TRES");
    Produto("999", "RESERVADO");
    AbreSimplificado();
    Comandos().ProximoCodigo();
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "0004");
    Q().Cancel();
}

TEST_F(CodigoConferencia, ProdutoEmEdicaoComecaUmNovo)
{
    Empresa("PRGRUPOPREFIXO = 'M'");
    Produto("000007", "SETE");
    AbreSimplificado();
    Q().Close();
    Q().Open();
    Q().Edit();
    Comandos().ProximoCodigo();
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "000008");
    Q().Cancel();
    EXPECT_EQ(Valor("select CODIGO from ACEC1101 where DESCRICAO = 'SETE'").toString(), "000007");
}

TEST_F(CodigoConferencia, ArvoreDoCliente53PeloCodigoDeIntegracao)
{
    Empresa("UGESPECIFICOEMPRESA = 53, PRGRADE = 'M'");
    Produto("9P", "NOVE", "PRCODIGOINTEGRACAO", "'9'");
    AbreArvore();
    // no integration code yet: "Automático" takes the greatest (9) plus 1
    tela->AnswerQuestion("Automático", "Código incremental não informado.");
    Comandos().ProximoCodigo();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Q().FieldByName("PRCODIGOINTEGRACAO").AsString(), "10");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "10P");
    Q().FieldByName("PRCODIGOINTEGRACAO").SetAsString("120");
    Comandos().ProximoCodigo();
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "120P");
    Q().Cancel();
}

// ---------------------------------------------------------------- the count's stock adjustment

class ContagemConferencia : public BancoCatalogo {
public:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // P1 counted 10 of 8, P2 2 of 5, P3 4 of 4 (costs 2, 1, 4; prices 5, 3, 10)
        Produto("P1", "ALFA", "PCO_VENDA, PCO_CUSTO, PRCUSTOMEDIO, ESTOQUE", "5, 2, 2, 8");
        Produto("P2", "BETA", "PCO_VENDA, PCO_CUSTO, PRCUSTOMEDIO, ESTOQUE", "3, 1, 1, 5");
        Produto("P3", "GAMA", "PCO_VENDA, PCO_CUSTO, PRCUSTOMEDIO, ESTOQUE", "10, 4, 4, 4");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5102, '1', 'SAIDA ACERTO')");
        Executa("insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
        Executa("insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) "
                "values (1, 1, '2025-03-10', 1, 'F')");
        Item(1, "P1", 10, 8);
        Item(2, "P2", 2, 5);
        Item(3, "P3", 4, 4);
    }
    void Item(int codigo, const QString& produto, double contagem, double estoque)
    {
        Executa(QString("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, DIFERENCA) "
                        "values (%1, 1, '%2', %3, %4, %5)")
                    .arg(codigo)
                    .arg(produto)
                    .arg(contagem)
                    .arg(estoque)
                    .arg(contagem - estoque));
    }
    ResultadoAcerto Acerta(const QString& entrada = "1102", const QString& saida = "5102")
    {
        AcertoContagem a;
        a.contagem = 1;
        a.detalhe = 1;
        a.opEntrada = entrada;
        a.opSaida = saida;
        return AcertarContagem(a);
    }
};

TEST_F(ContagemConferencia, AcertoLancaEntradaESaidaComUmNumero)
{
    // the highest adjustment so far is 6: both documents and their items get 7
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, ENTRADA_SAIDA, MEACERTO) "
            "values (900, 'A', '01', '00000', 1102, 'E', 6)");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja acertar o estoque?");
    const ResultadoAcerto r = Acerta();
    EXPECT_EQ(tela->Pending(), 0);
    ASSERT_TRUE(r.realizado);
    EXPECT_EQ(r.acerto, 7);
    EXPECT_EQ(Coluna("select ENTRADA_SAIDA || ':' || SERIE_DOC || ':' || COD_CLI || ':' || OPERACAO_DOC || ':' || "
                     "MEACERTO || ':' || OBSERVACAO_NF from ACEM1401 where MEACERTO = 7 order by ENTRADA_SAIDA"),
              (QStringList{"E:A:00000:1102:7:Usuário: " + IbUserName, "S:A:00000:5102:7:Usuário: " + IbUserName}));
    EXPECT_EQ(Coluna("select i.SEQUENCIA || ':' || i.CODIGOPRODUTO || ':' || " + NC("i.QUNATIDADEPRODUTO") +
                     " || ':' || i.MEACERTO || ':' || i.OBSERVACAO_PRODUTO from ACEM14IT i join ACEM1401 d on "
                     "d.DOCUMENTO = i.DOCUMENTO and d.SERIE_DOC = i.SERIE and d.OPERACAO_DOC = i.COD_OP "
                     "where d.MEACERTO = 7 order by d.ENTRADA_SAIDA"),
              (QStringList{"1:P1:2:7:ACERTO DE ESTOQUE PELA CONTAGEM DE PRODU",
                           "1:P2:3:7:ACERTO DE ESTOQUE PELA CONTAGEM DE PRODU"}));
    EXPECT_EQ(Valor("select CTDTSTATUS from ACEM16CTDT").toString(), "G");
    EXPECT_EQ(Valor("select CTSTATUS from ACEM16CT").toString(), "F");
    const QString entrada = QString("%1").arg(r.entrada.toInt(), 6, 10, QChar('0'));
    const QString saida = QString("%1").arg(r.saida.toInt(), 6, 10, QChar('0'));
    EXPECT_EQ(tela->LastMessage(), "Acerto de estoque efetuado com sucesso.\rDocumento de Entrada Nº " + entrada +
                                       "  Documento de Saída Nº " + saida + "\rAcerto Nº 000007");
}

TEST_F(ContagemConferencia, SoDiferencasPositivasSoEntrada)
{
    Executa("update ACEM16CTIT set CONTAGEM = 5, DIFERENCA = 0 where PRCODIGO = 'P2'");
    tela->AnswerQuestion("Sim");
    const ResultadoAcerto r = Acerta();
    ASSERT_TRUE(r.realizado);
    EXPECT_EQ(Coluna("select ENTRADA_SAIDA from ACEM1401"), QStringList{"E"});
    EXPECT_TRUE(tela->LastMessage().startsWith("Acerto de estoque efetuado com sucesso.\rDocumento de Entrada Nº "))
        << tela->LastMessage().toStdString();
    EXPECT_FALSE(tela->LastMessage().contains("Saída")) << tela->LastMessage().toStdString();
}

struct ConfCasoRecusaAcerto {
    const char* nome;
    const char* entrada;
    const char* saida;
    bool semDiferencas;
    const char* mensagem;   // "" = the "Não" answer
};

class RecusaAcerto : public ContagemConferencia, public ::testing::WithParamInterface<ConfCasoRecusaAcerto> {};

TEST_P(RecusaAcerto, NadaEGravado)
{
    const ConfCasoRecusaAcerto& c = GetParam();
    if (c.semDiferencas)
        Executa("update ACEM16CTIT set CONTAGEM = ESTOQUEATUAL, DIFERENCA = 0");
    if (!*c.mensagem)
        tela->AnswerQuestion("Não", "Tem certeza de que deseja acertar o estoque?");
    const ResultadoAcerto r = Acerta(c.entrada, c.saida);
    EXPECT_FALSE(r.realizado);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(tela->MessageTexts(), *c.mensagem ? QStringList{c.mensagem} : QStringList{});
    EXPECT_EQ(Conta("ACEM1401"), 0);
    EXPECT_EQ(Valor("select CTDTSTATUS from ACEM16CTDT").toString(), "F");
    EXPECT_EQ(Valor("select CTSTATUS from ACEM16CT").toString(), "A");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaAcerto,
    ::testing::Values(ConfCasoRecusaAcerto{"sem_entrada", "", "5102", false,
                                           "A operação de Entrada não pode estar em branco.\rAcerto de estoque não realizado."},
                      ConfCasoRecusaAcerto{"sem_saida", "1102", "", false,
                                           "A operação de Saída não pode estar em branco.\rAcerto de estoque não realizado."},
                      ConfCasoRecusaAcerto{"sem_diferencas", "1102", "5102", true,
                                           "Esta contagem não possui itens para acerto.\rAcerto de estoque não realizado."},
                      ConfCasoRecusaAcerto{"nao", "1102", "5102", false, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ContagemConferencia, Especifico4LancaZerosComoEntrada)
{
    Empresa("UGESPECIFICOEMPRESA = 4");
    Executa("update ACEM16CTIT set CONTAGEM = ESTOQUEATUAL, DIFERENCA = 0");
    tela->AnswerQuestion("Sim");
    const ResultadoAcerto r = Acerta();
    ASSERT_TRUE(r.realizado);
    EXPECT_EQ(Coluna("select ENTRADA_SAIDA from ACEM1401"), QStringList{"E"});
    EXPECT_EQ(Coluna("select " + NC("QUNATIDADEPRODUTO") + " from ACEM14IT"), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(Valor("select first 1 OBSERVACAO_PRODUTO from ACEM14IT").toString(),
              QString("==> AJUSTE POR CONTAGEM Nº: 1 <==").left(40));
}

// ---------------------------------------------------------------- the count's totals

TEST_F(ContagemConferencia, TotaisDaContagem)
{
    // C 16, E 17, Q -1 (-5,88 %); at cost 38 and 37 (+1,00, 2,70 %); at price 96 and 95 (+1,00, 1,05 %);
    // 3 products counted, 2 with a difference: accuracy 33,33
    db::MemTable t;
    CriaTabelaTotaisContagem(t);
    ASSERT_TRUE(CalcularContagemBalanco(1, 1, t));
    const QStringList campos{"CONTAGEMTOTAL", "ESTOQUETOTAL", "PRODDIF", "PRODVAR", "DIVERGENCIA", "PRODBAL",
                             "CUSTOMEDIOATUAL", "DIFERENCACUSTOMEDIO", "VARCUSTOMEDIO", "PRODVENDA", "VENDAESTOQUE",
                             "DIFERENCAVENDA", "VENDAVAR", "PRODCONT", "ITENSCOMDIF", "ACURACIDADE"};
    const QStringList esperados{"16,00", "17,00", "-1,00", "-5,88", "-5,88", "38,00", "37,00", "1,00", "2,70",
                                "96,00", "95,00", "1,00", "1,05", "3", "2", "33,33"};
    for (int i = 0; i < campos.size(); ++i)
        EXPECT_EQ(t.FieldByName(campos[i]).AsString(), esperados[i]) << campos[i].toStdString();
}

TEST_F(ContagemConferencia, PercentualSemBaseEZero)
{
    Executa("update ACEM16CTIT set ESTOQUEATUAL = 0");
    Executa("update ACEC1101 set PRCUSTOMEDIO = 0, PCO_VENDA = 0");
    db::MemTable t;
    CriaTabelaTotaisContagem(t);
    ASSERT_TRUE(CalcularContagemBalanco(1, 1, t));
    for (const char* campo : {"PRODVAR", "VARCUSTOMEDIO", "VENDAVAR"})
        EXPECT_EQ(t.FieldByName(campo).AsString(), "0,00") << campo;
}

// ---------------------------------------------------------------- the serial-number picker

class SeriesConferencia : public BancoCatalogo {
public:
    void Serie(int codigo, const QString& numero, const QString& status)
    {
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS) values (%1, '%2', 'P1', '%3')")
                    .arg(codigo)
                    .arg(numero, status));
    }
    ParametrosNumerosSerie Automatico()
    {
        ParametrosNumerosSerie p;
        p.produto = "P1";
        p.automatico = true;
        return p;
    }
};

TEST_F(SeriesConferencia, AutomaticoEscolheOSegundoDaLista)
{
    // listed by number descending: 3, 2, 1; the second row is chosen
    Produto("P1", "ALFA");
    Serie(1, "1", "D");
    Serie(2, "2", "D");
    Serie(3, "3", "D");
    ParametrosNumerosSerie p = Automatico();
    EXPECT_EQ(SelecionaNumerosSerie(p), 1);
    EXPECT_EQ(p.lista, "'2'");
}

TEST_F(SeriesConferencia, AutomaticoSemDisponivelDaZero)
{
    Produto("P1", "ALFA");
    Serie(1, "1", "I");
    ParametrosNumerosSerie p = Automatico();
    EXPECT_EQ(SelecionaNumerosSerie(p), 0);
    EXPECT_EQ(p.lista, "");
    ParametrosNumerosSerie vazio = Automatico();
    vazio.produto = "P2";
    Produto("P2", "BETA");
    EXPECT_EQ(SelecionaNumerosSerie(vazio), 0);
}

TEST_F(SeriesConferencia, ProdutoEmBrancoRecusado)
{
    ParametrosNumerosSerie p = Automatico();
    p.produto = "  ";
    EXPECT_EQ(SelecionaNumerosSerie(p), 0);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Código do Produto inválido!"});
}

TEST_F(SeriesConferencia, RegistraOsNumerosPedidosAntes)
{
    // three new numbers registered with status "D", then the automatic choice takes one
    Produto("P1", "ALFA");
    ParametrosNumerosSerie p = Automatico();
    p.registrar = 3;
    p.documento = "123";
    EXPECT_EQ(SelecionaNumerosSerie(p), 1);
    EXPECT_EQ(Conta("AUGC50NS", "where PRCODIGO = 'P1' and NSSTATUS = 'D'"), 3);
    EXPECT_EQ(Conta("AUGC50NS", "where PRCODIGO = 'P1' and MEDOCUMENTO = '000123'"), 3);   // the documents' six digits
}

// ---------------------------------------------------------------- the markup simulator

TEST(MarkupConferencia, ExemploDoSimulador)
{
    // P 100, IPI 10, freight 5, ICMS 12: CMV 103,50; one 10 % expense line: 115,00;
    // margins 20 and 30: 147,857... and 172,50 (the highest, T)
    EntradaMarkup e;
    e.preco = 100;
    e.ipi = 10;
    e.frete = 5;
    e.icms = 12;
    e.despesasLinhas = {10};
    e.margens = {20, 30};
    const ResultadoMarkup r = EfetuarCalculoMarkup(e);
    EXPECT_NEAR(r.cmv, 103.5, 1e-9);
    ASSERT_EQ(r.despesas.size(), 1u);
    EXPECT_NEAR(r.despesas[0].preco, 115, 1e-9);
    EXPECT_NEAR(r.despesas[0].descontoPerc, 100 - 115 * 100 / 172.5, 1e-9);   // 33,33
    EXPECT_NEAR(r.despesas[0].resultado, 115 * 0.9 - 103.5, 1e-9);             // 0
    ASSERT_EQ(r.margens.size(), 2u);
    const double p20 = 103.5 / 0.7;
    EXPECT_NEAR(r.margens[0].preco, p20, 1e-9);
    EXPECT_NEAR(r.margens[0].descontoPerc, 100 - p20 * 100 / 172.5, 1e-9);    // 14,29
    EXPECT_NEAR(r.margens[0].resultado, p20 * 0.9 - 103.5, 1e-9);             // 29,57
    EXPECT_NEAR(r.margens[0].lucroPerc, 20, 1e-9);
    EXPECT_NEAR(r.margens[1].preco, 172.5, 1e-9);
    EXPECT_NEAR(r.margens[1].descontoPerc, 0, 1e-9);
}

struct ConfCasoCmv {
    const char* nome;
    double icms, pisCofins, ipi, frete, despesas, encargos, outros;
    double cmv;
};

class CmvMarkup : public ::testing::TestWithParam<ConfCasoCmv> {};

TEST_P(CmvMarkup, CustoDaMercadoriaVendida)
{
    const ConfCasoCmv& c = GetParam();
    EntradaMarkup e;
    e.preco = 100;
    e.icms = c.icms;
    e.pisCofins = c.pisCofins;
    e.ipi = c.ipi;
    e.frete = c.frete;
    e.despesas = c.despesas;
    e.encargos = c.encargos;
    e.outros = c.outros;
    EXPECT_NEAR(EfetuarCalculoMarkup(e).cmv, c.cmv, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CmvMarkup,
    ::testing::Values(ConfCasoCmv{"icms_pis_cofins", 18, 9.25, 0, 0, 0, 0, 0, 72.75},
                      // 100 x (1 + 0,06) x 1,10 - 0 = 116,60
                      ConfCasoCmv{"acrescimos", 0, 0, 1, 10, 2, 2, 1, 116.6}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(MarkupConferencia, LinhasDeDespesaAcumulam)
{
    EntradaMarkup e;
    e.preco = 100;
    e.despesasLinhas = {10, 10};
    e.margens = {5};
    const ResultadoMarkup r = EfetuarCalculoMarkup(e);
    ASSERT_EQ(r.despesas.size(), 2u);
    EXPECT_NEAR(r.despesas[0].preco, 100 / 0.9, 1e-9);
    EXPECT_NEAR(r.despesas[1].preco, 100 / 0.8, 1e-9);
}

TEST(MarkupConferencia, PrecoNegativoViraPositivo)
{
    // expenses 50 % and margin 60 %: m = 1,1; 100 x (1 + 1,1 / -0,1) = -1000, shown 1000
    EntradaMarkup e;
    e.preco = 100;
    e.despesasLinhas = {50};
    e.margens = {60};
    const ResultadoMarkup r = EfetuarCalculoMarkup(e);
    ASSERT_EQ(r.margens.size(), 1u);
    EXPECT_NEAR(r.margens[0].preco, 1000, 1e-6);
}

// ---------------------------------------------------------------- the ABC curve and the projection

struct ConfCasoABC {
    const char* nome;
    std::vector<double> percs;
    double la, lb, lc, ld, le;
    QStringList curvas;
};

class CurvaABC : public ::testing::TestWithParam<ConfCasoABC> {};

TEST_P(CurvaABC, ClassesDoBloco)
{
    const ConfCasoABC& c = GetParam();
    std::vector<LinhaCurvaABC> bloco;
    for (double p : c.percs)
        bloco.push_back({p, 0, {}});
    ClassificaCurvaABC(bloco, c.la, c.lb, c.lc, c.ld, c.le);
    QStringList curvas;
    double acumulado = 0;
    for (size_t i = 0; i < bloco.size(); ++i) {
        curvas << bloco[i].curva;
        acumulado += c.percs[i];
        EXPECT_NEAR(bloco[i].acumulado, acumulado, 1e-9) << i;
    }
    EXPECT_EQ(curvas, c.curvas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CurvaABC,
    ::testing::Values(
        // A (S 50), A (S 75, A closes), B (S 15), B (S 25, B closes)
        ConfCasoABC{"exemplo", {50, 25, 15, 10}, 70, 20, 10, 0, 0, {"A", "A", "B", "B"}},
        ConfCasoABC{"la_zero_tudo_A", {50, 25, 15, 10}, 0, 20, 10, 0, 0, {"A", "A", "A", "A"}},
        // after C closes (S 11) nothing is D or E: the fallback is C
        ConfCasoABC{"sem_d_e_volta_a_C", {40, 35, 10, 8, 5, 4, 7, 1}, 70, 20, 10, 0, 0,
                    {"A", "A", "B", "B", "B", "C", "C", "C"}},
        // with LD 5 and LE 1: "C when LC < S" still holds once C is closed (S 7 > 5 gives C again), and D
        // stays open for the next row
        ConfCasoABC{"d_e", {70, 25, 10, 4, 3, 2}, 60, 20, 5, 5, 1, {"A", "B", "C", "D", "C", "D"}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST(ProjecaoConferencia, MinimosQuadradosDiario)
{
    // 10, 20, 30 on three days: b = 10, a = 0; Yc 10, 20, 30; projected 40 and 50
    const QDate d(2025, 5, 1);
    const auto linhas = MinimoQuadrado({{d, 10}, {d.addDays(1), 20}, {d.addDays(2), 30}}, Periodicidade::Diario, 2);
    ASSERT_EQ(linhas.size(), 5u);
    const QList<QDate> rotulos{d.addDays(1), d.addDays(2), d.addDays(3), d.addDays(4), d.addDays(5)};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(linhas[i].x, i + 1);
        EXPECT_EQ(linhas[i].periodo, rotulos[i]) << i;
        EXPECT_NEAR(linhas[i].yc, 10.0 * (i + 1), 1e-9) << i;
        EXPECT_EQ(linhas[i].ehProjetado, i >= 3) << i;
    }
    EXPECT_NEAR(linhas[3].projetado, 40, 1e-9);
    EXPECT_NEAR(linhas[4].projetado, 50, 1e-9);
    EXPECT_NEAR(linhas[0].xy, 10, 1e-9);
    EXPECT_NEAR(linhas[2].x2, 9, 1e-9);
    EXPECT_NEAR(linhas[1].yyc, 1, 1e-9);
}

TEST(ProjecaoConferencia, SemanalFechaComSeteDias)
{
    // 1 and 6 May in one week, 8 May opens the next: Y 5 + 7 = 12, then 4
    const QDate d(2025, 5, 1);
    const auto linhas = MinimoQuadrado({{d, 5}, {d.addDays(5), 7}, {d.addDays(7), 4}}, Periodicidade::Semanal, 0);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_NEAR(linhas[0].y, 12, 1e-9);
    EXPECT_NEAR(linhas[1].y, 4, 1e-9);
    EXPECT_EQ(linhas[0].periodo, d.addDays(7));
    EXPECT_EQ(linhas[1].periodo, d.addDays(14));
}

// ---------------------------------------------------------------- characteristics and variants

class VariantesConferencia : public BancoCatalogo {
public:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 2)");
        // G1 of type 1: numbers 3, 15, 7; G2 of type 2: four sizes
        int car = 1;
        for (const char* numero : {"3", "15", "7"})
            Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO) values (%1, 'COR%1', 1, '%2')")
                        .arg(car++)
                        .arg(numero));
        for (const char* numero : {"1", "2", "3", "4"})
            Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO) values (%1, 'TAM%1', 2, '%2')")
                        .arg(car++)
                        .arg(numero));
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO) values (1, 'G1', 'CORES', 'S', 1)");
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO) values (2, 'G2', 'TAMANHOS', 'S', 2)");
        for (int c = 1; c <= 7; ++c)
            Executa(QString("insert into AUGC11GRIT (GRITCODIGO, GRCODIGO, CARCODIGO, GRITATIVO, GRITORDEM) values (%1, %2, %1, 'S', %1)")
                        .arg(c)
                        .arg(c <= 3 ? 1 : 2));
        Produto("000010", "CAMISA", "PRCODIGOINTEGRACAO", "'12'");
    }
    ConexaoVariantes Conexao() { return {&dm->Database1, &dm->IBTransaction1, 3}; }
};

TEST(CodigosDeVariante, ModosSimplesEIntermediario)
{
    EXPECT_EQ(CodigoVarianteSimples("1234", 7), "001234.0007");
    EXPECT_EQ(CodigoVarianteSimples("AB", 1), "0000AB.0001");
    EXPECT_EQ(BaseIntermediario("12"), "00012");
    EXPECT_EQ(BaseIntermediario("1234567"), "12345");
    EXPECT_EQ(CodigoIntermediario("00012", "15"), "00012000015");
    EXPECT_EQ(CodigoVarianteIntermediario("00012", 12), "00012E0012");
}

TEST_F(VariantesConferencia, GradeDeTresPorQuatro)
{
    // 12 variants 00012E0001..0012, 3 intermediates 00012000003/15/7, 24 combination rows + 3 links = 27
    const ResumoGrade r = InserirGrade("000010", "12", {1, 2}, Conexao(), {});
    EXPECT_EQ(r.criadas, 12);
    EXPECT_EQ(r.falhas, 0);
    QStringList variantes;
    for (int k = 1; k <= 12; ++k)
        variantes << QString("00012E%1").arg(k, 4, 10, QChar('0'));
    EXPECT_EQ(Coluna("select CODIGO from ACEC1101 where CODIGO starting with '00012E' order by CODIGO"), variantes);
    EXPECT_EQ(Coluna("select CODIGO from ACEC1101 where CODIGO starting with '000120' order by CODIGO"),
              (QStringList{"00012000003", "00012000007", "00012000015"}));
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = '000010'"), 27);
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = '000010' and CPNIVEL = -1"), 3);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '00012' and (PRATIVO <> 'S' or coalesce(ESTOQUE, 0) <> 0)"),
              0);
    EXPECT_EQ(Valor("select OUTRO_CODIGO from ACEC1101 where CODIGO = '00012E0005'").toString(), "00012E0005");
}

TEST_F(VariantesConferencia, CombinacaoExistenteNaoGravaNada)
{
    RetornoVariante a = InserirCaracteristicaThread(false, false, {1, 4}, "000010", {}, Conexao());
    ASSERT_EQ(a.resultado, ResultadoVariante::Criada) << a.mensagem.toStdString();
    EXPECT_EQ(a.codigo, "000010.0001");
    const int linhas = Conta("ACEC11CP");
    RetornoVariante b = InserirCaracteristicaThread(false, false, {1, 4}, "000010", {}, Conexao());
    EXPECT_EQ(b.resultado, ResultadoVariante::Existente);
    EXPECT_EQ(Conta("ACEC11CP"), linhas);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '000010.'"), 1);
}

TEST_F(VariantesConferencia, CodigoLongoDemaisNaoDeixaNada)
{
    // the 10,000th combination makes a 12-character code: the step fails and leaves nothing of it
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, CPNIVEL) values (900, '000010', 2, 9999)");
    const int linhas = Conta("ACEC11CP"), produtos = Conta("ACEC1101");
    RetornoVariante r = InserirCaracteristicaThread(false, false, {1, 4}, "000010", {}, Conexao());
    EXPECT_EQ(r.resultado, ResultadoVariante::Falhou);
    EXPECT_EQ(Conta("ACEC11CP"), linhas);
    EXPECT_EQ(Conta("ACEC1101"), produtos);
    errosEsperados = Conta("ARQLOGEXCEPT");
}

TEST_F(VariantesConferencia, NumeroDaCaracteristicaPeloMaiorMaisUm)
{
    // type 2 holds 1 to 4: a new characteristic without a number gets 5
    NaJanelaModal([](QWidget*) {
        ASSERT_NE(fmCaracteristicas, nullptr);
        fmCaracteristicas->btNovoClick();
        DmUG->QuCaracteristicas.FieldByName("CARDESCRICAO").SetAsString("TAM NOVO");
        fmCaracteristicas->btSalvarClick();
    });
    CadastraCaracteristica(-1, 2);
    EXPECT_EQ(Valor("select CARNUMERO from AUGC11CAR where CARDESCRICAO = 'TAM NOVO'").toString(), "5");
    EXPECT_EQ(Valor("select TPCODIGO from AUGC11CAR where CARDESCRICAO = 'TAM NOVO'").toInt(), 2);
}

TEST_F(VariantesConferencia, NumeroDaCaracteristicaPeloMaiorNumero)
{
    // type 1 holds 3, 15 and 7: the highest number is 15 (the highest text, "7", would give 8)
    NaJanelaModal([](QWidget*) {
        fmCaracteristicas->btNovoClick();
        DmUG->QuCaracteristicas.FieldByName("CARDESCRICAO").SetAsString("COR NOVA");
        fmCaracteristicas->btSalvarClick();
    });
    CadastraCaracteristica(-1, 1);
    EXPECT_EQ(Valor("select CARNUMERO from AUGC11CAR where CARDESCRICAO = 'COR NOVA'").toString(), "16");
}

TEST_F(VariantesConferencia, RenumerarCaracteristicaEmUsoRecusado)
{
    InserirCaracteristicaThread(false, false, {1, 4}, "000010", {}, Conexao());
    bool recusou = false;
    NaJanelaModal([&](QWidget*) {
        recusou = RecusouCat([] {
            DmUG->QuCaracteristicas.Edit();
            DmUG->QuCaracteristicas.FieldByName("CARNUMERO").SetAsString("99");
            fmCaracteristicas->btSalvarClick();
        });
    });
    CadastraCaracteristica(1, 1);
    EXPECT_TRUE(recusou);
    EXPECT_EQ(Valor("select CARNUMERO from AUGC11CAR where CARCODIGO = 1").toString(), "3");
}

TEST_F(VariantesConferencia, NCMCanceladoDevolveVerdadeiroSemMudar)
{
    Executa("insert into ACEC15NC (NCCODIGO, NCDESCRICAO) values ('61091000', 'CAMISETAS')");
    QString codigo = "00000000";
    NaJanelaModal([](QWidget*) {});
    EXPECT_TRUE(SelecionaNCM(codigo));
    EXPECT_EQ(codigo, "00000000");
}

TEST_F(VariantesConferencia, ArvoreSemCaracteristicasSoTemARaiz)
{
    QList<NoArvoreVariante> nos;
    SaidaVariantes saida;
    saida.No = [&](const NoArvoreVariante& n) { nos << n; };
    MontaArvoreCaracteristica(false, "000010", "REF", "S", false, Conexao(), saida);
    ASSERT_EQ(nos.size(), 1);
    EXPECT_EQ(nos[0].codigo, "000010");
}

TEST_F(VariantesConferencia, IntermediarioInativoSoComAMarca)
{
    // the intermediate of colour 3 inactive: hidden without the check box, "(Inativo)" glued to it with
    InserirGrade("000010", "12", {1, 2}, Conexao(), {});
    Executa("update ACEC1101 set PRATIVO = 'N' where CODIGO = '00012000003'");
    auto textos = [&](bool mostrar) {
        QStringList t;
        SaidaVariantes saida;
        saida.No = [&](const NoArvoreVariante& n) {
            if (n.codigo == "00012000003")
                t << n.texto;
        };
        MontaArvoreCaracteristica(mostrar, "000010", "REF", "S", false, Conexao(), saida);
        return t;
    };
    EXPECT_EQ(textos(false), QStringList{});
    const QStringList com = textos(true);
    ASSERT_EQ(com.size(), 1);
    EXPECT_TRUE(com[0].endsWith("(Inativo)")) << com[0].toStdString();
    EXPECT_FALSE(com[0].endsWith(" (Inativo)")) << com[0].toStdString();
}

// ---------------------------------------------------------------- prices from the margin

struct ConfCasoMargem {
    const char* nome;
    double custo, margem;
    const char* resposta;
    double venda;
};

class MargemDoProduto : public RegistroProduto, public ::testing::WithParamInterface<ConfCasoMargem> {};

TEST_P(MargemDoProduto, PrecoDeVendaPelaMargem)
{
    const ConfCasoMargem& c = GetParam();
    Produto("0001", "UM", "PCO_CUSTO, PCO_VENDA, MARGEM_LUCRO", QString("%1, 7, %2").arg(c.custo).arg(c.margem));
    AbreSimplificado();
    P().CarregarProduto("0001");
    ASSERT_EQ(Q().FieldByName("CODIGO").AsString(), "0001");
    tela->AnswerQuestion(c.resposta, "Deseja calcular preço de venda sobre:");
    Comandos().Margem(Q());
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_NEAR(Q().FieldByName("PCO_VENDA").AsFloat(), c.venda, 1e-9);
    if (Q().State() != db::DataSetState::dsBrowse)
        Q().Cancel();
}

INSTANTIATE_TEST_SUITE_P(Casos, MargemDoProduto,
                         ::testing::Values(ConfCasoMargem{"custo", 80, 25, "Custo", 100},
                                           // 13,336 rounded, not cut
                                           ConfCasoMargem{"arredonda", 10, 33.36, "Custo", 13.34},
                                           ConfCasoMargem{"nenhum", 80, 25, "Nenhum", 7}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
