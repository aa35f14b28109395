// The optimiser tools of the maintenance window on a real database with a few products: what each tool
// asks, which rows it walks, what it writes and what it reports.
#include "support/BancoAdmin.h"
#include "principal/uBancoDados.h"
#include "platform/db/Errors.h"
#include <QString>
#include <exception>
#include <memory>

namespace {

// Runs the optimiser buttons against a database prepared by each test and reads the outcome back
// with SQL. A test inserts its products, calls Abre to connect and build the window, queues the
// answers on tela and then clicks, because the prompts are answered while the click is still
// running. Stocks are seeded with figures that the tools would change, so an untouched value shows
// that a row was left out.
class Otimizador : public BancoAdmin {
protected:
    void Abre(const char* salvarPosicao = "N")
    {
        // There is no where clause, so the parameter holds for every company row, whichever one
        // the session opens.
        Executa(QString("update EA set PRSALVARPOSICAO = '%1'").arg(salvarPosicao));
        ASSERT_TRUE(Conectar());
        janela = std::make_unique<TfmBancoDados>();
    }
    void TearDown() override
    {
        // The window is a member of this class and would outlive BancoAdmin::TearDown, so it is
        // destroyed first, while what it works on still exists.
        janela.reset();
        BancoAdmin::TearDown();
    }
    // extra and valores are pasted into the column and value lists, so each starts with its own
    // comma and both name the same number of items: ", QTDE_PRODUCAO" goes with ", 7". An omitted
    // colecao is stored as an empty string, not as null.
    void Produto(const QString& codigo, double estoque, const QString& colecao = {}, const QString& extra = {},
                 const QString& valores = {})
    {
        Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, COD_EMB_COLECAO%1) values ('%2', 'X', %3,"
                        " '%4'%5)")
                    .arg(extra, codigo).arg(estoque).arg(colecao, valores));
    }
    double Numero(const QString& coluna, const QString& codigo)
    {
        return Valor(QString("select %1 from ACEC1101 where CODIGO = '%2'").arg(coluna, codigo)).toDouble();
    }
    std::unique_ptr<TfmBancoDados> janela;
};

TEST_F(Otimizador, TodosProdutosRecusaComPosicaoSalvaEOfereceFiltroAnterior)
{
    Produto("P1", 99);
    Produto("P2", 99);
    Abre("S");
    // The refusal is both shown and thrown: the message reaches tela and EAbort then leaves the
    // handler, before P1 is written.
    EXPECT_THROW(janela->bbRevisarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Operação não permitida quando parâmetro \"Salvar Posição de Estoque dos Locais\" ligado!"));
    EXPECT_EQ(Numero("ESTOQUE", "P1"), 99);
}

TEST_F(Otimizador, TodosProdutosRevisaOsFiltradosEGuardaOFiltro)
{
    Produto("P1", 99);
    Produto("P2", 99);
    for (const char* p : {"P1", "P2"})   // a count of 5 for each
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, DATA,"
                        " HORAMOVIMENTO, CODIGOPRODUTO, QUNATIDADEPRODUTO) values ('000001', 'AC', '00000', '00000',"
                        " '01', %1, current_date - 1, current_time, '%2', 5)").arg(p[1]).arg(p));
    Abre();
    // The answer is a whole where clause, keyword included.
    tela->AnswerText("where codigo = 'P1'");
    janela->bbRevisarClick();
    EXPECT_EQ(Numero("ESTOQUE", "P1"), 5) << "recomputed from the count";
    EXPECT_EQ(Numero("ESTOQUE", "P2"), 99) << "left out by the filter";
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com Sucesso!"));

    tela->Cancel(ui::PromptKind::Text);
    janela->bbRevisarClick();
    ASSERT_EQ(tela->History().last().kind, ui::PromptKind::Text);
    EXPECT_TRUE(tela->History().last().items.contains("where codigo = 'P1'")) << "the previous filter is offered";
    EXPECT_EQ(Numero("ESTOQUE", "P2"), 99) << "a cancel runs nothing";

    // a filter that does not parse: the error shown, nothing written
    tela->AnswerText("where naoexiste = 1");
    // No exception is expected here: the handler has to catch the SQL error itself, or the test
    // would fail on this call.
    janela->bbRevisarClick();
    EXPECT_NE(tela->LastMessage(), QString::fromUtf8("Operação efetuada com Sucesso!"));
    EXPECT_EQ(Numero("ESTOQUE", "P2"), 99);
}

TEST_F(Otimizador, ApenasColecoesPulaCodigoCOL)
{
    Produto("A1", 5, "12");
    Produto("A2", 3, "12");
    Produto("COL12", 99);
    Produto("COL", 99);
    Abre();
    // Collection 12 holds stocks 5 and 3, so the product COL12 goes from 99 to min(5, 3) = 3.
    janela->bbRevisarColClick();
    EXPECT_EQ(Numero("ESTOQUE", "COL12"), 3) << "the smallest stock of collection 12";
    EXPECT_EQ(Numero("ESTOQUE", "COL"), 99) << "a code of three characters is not a collection";
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com Sucesso!"));
}

TEST_F(Otimizador, AtualizaReservaComFiltroCanceladoRevisaTodos)
{
    Produto("P1", 1, {}, ", QTDE_PRODUCAO", ", 7");
    Produto("P2", 1, {}, ", QTDE_PRODUCAO", ", 8");
    Abre();
    tela->Cancel(ui::PromptKind::Text);
    // Cancelling the filter means "no filter" for this tool, unlike bbRevisarClick, where it stops
    // the run. Both products are therefore revised, and 7 and 8 fall to 0.
    janela->bbReservaClick();
    EXPECT_EQ(Numero("QTDE_PRODUCAO", "P1"), 0);
    EXPECT_EQ(Numero("QTDE_PRODUCAO", "P2"), 0);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com Sucesso!"));
}

TEST_F(Otimizador, PreencherSimilarUsaOutroCodigoEContaOsSemReferencia)
{
    Produto("P1", 0, {}, ", PRCODIGOFORNECEDOR, OUTRO_CODIGO", ", ' ', '789'");
    Produto("P2", 0, {}, ", PRCODIGOFORNECEDOR, OUTRO_CODIGO", ", '', ''");
    Produto("P3", 0, {}, ", PRCODIGOFORNECEDOR", ", 'F3'");
    Executa("insert into ACEC11PRPR (PRPRSEQUENCIA, PRCODIGO, PRPRCODIGOFABRICANTE) values (1, 'P3', 'F3')");
    Abre();
    tela->AnswerQuestion("Sim", "similaridade");
    // P1's supplier code is only a blank, so its OUTRO_CODIGO 789 is used; P2 has neither code and
    // is just counted; P3 already has its row and gets no second one. That makes the 1 and 1 of
    // the message.
    janela->btPreencheSimilarClick();
    EXPECT_EQ(Valor("select count(*) from ACEC11PRPR where PRCODIGO = 'P1' and PRPRCODIGOFABRICANTE = '789'").toInt(),
              1);
    EXPECT_EQ(Valor("select count(*) from ACEC11PRPR where PRCODIGO = 'P3'").toInt(), 1) << "already similar";
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Operação efetuada com sucesso!\nForam inseridos 1 Produto(s) sem similaridade própria.\n"
                                "Atenção:Foram encontrados 1 Produto(s) sem Código No Fornecedor ou Código de Barras, "
                                "Verificar!"));
}

TEST_F(Otimizador, AtualizaCompOPTerminaComAbortoSilencioso)
{
    Abre();
    // EAbort is thrown even though the work succeeded, so a caller has to expect it and take the
    // result from the message.
    EXPECT_THROW(janela->bbAtualizaCompOPClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação executada com Sucesso."));
}

} // namespace
