// The price update after an entry document: the options of I_CE, the average-cost and currency loops, the update
// loop's guards, the single-product update of a count and the currency repricing of order items.
#include "BancoCustos.h"
#include "core/uExcecao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/MemTable.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Runs the price update over one entry document and compares what it leaves in the product, the
// document and its item. The first fixture starts from product P1 with a stock of 10, cost 12,
// sale price 11 and average cost 4, and from document 2 with ten units for 100, that is 10 each. A
// case chooses the rule with Opcao, changes rows with Executa, queues the answers to expected
// questions and then calls Atualiza. The second fixture reprices order items held in memory from
// the currency quotes of the current day.
const QDate diaPreco(2026, 3, 10);
const QTime horaPreco(10, 0);

class AtualizaPreco : public BancoCustos {
protected:
    void SetUp() override
    {
        BancoCustos::SetUp();
        // The operation, the product and the document are written before the item that refers to
        // them.
        Operacao(10, "5");
        Produto("P1", "ESTOQUE = 10, PCO_CUSTO = 12, PCO_VENDA = 11, MARGEM_LUCRO = 30, PRCUSTOMEDIO = 4");
        Documento(2, 10, "TOTAL_PRODUTOS = 100, TOTAL_DOC = 100");
        Item(2, 10, "P1", 10, 100, diaPreco, horaPreco);
        // A count of zero sixty days earlier lies before the movements the cases add, which run
        // from nine days before the entry to one day after it.
        Balanco("P1", 0, diaPreco.addDays(-60));
    }
    // Empresa reopens the company record after the change, so the option holds for the next
    // Atualiza.
    void Opcao(const QString& opcao) { Empresa("I_CE = '" + opcao + "'"); }
    void Atualiza() { AtualizaPrecos(2, 10); }
    double Prod(const char* coluna) { return Num(QString("select %1 from ACEC1101 where CODIGO = 'P1'").arg(coluna)); }
    QString Marcado()
    {
        // A null mark reads as an empty text, so a case that expects "N" shows the column really
        // holds N.
        return Valor("select coalesce(MEPRECOATUALIZADO, '') from ACEM1401 where DOCUMENTO = 2").toString();
    }
};

TEST_F(AtualizaPreco, DocumentoCanceladoOuBalancoNaoAtualiza)
{
    Opcao("3");
    Executa("update ACEM1401 set OPERACAOP = 'CA' where DOCUMENTO = 2");
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 11);
    EXPECT_EQ(Marcado(), "N");
    Executa("update ACEM1401 set OPERACAOP = null, SERIE_DOC = 'AC' where DOCUMENTO = 2");
    // The document is loaded first because the update walks the item dataset handed to it. The
    // routine is called directly here, with the series AC as part of the document's key.
    dmFiscal()->CarregarDocumento("2", "00001", "AC", "10", "01");
    C().AtualizaPrecoProdutos("2", "00001", "AC", "10", "01", false, dmFiscal()->quMovItem);
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 11);
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 12);
}

TEST_F(AtualizaPreco, OpcaoUCustoMedioEDepoisVenda)
{
    Opcao("U");
    // (10 x 8 + 100) / 20: the stock of 10 at 8 and the entry not yet counted in it
    Executa("update ACEC1101 set PCO_CUSTO = 8 where CODIGO = 'P1'");
    Atualiza();
    // The average has to be formed before the cost changes: with the new cost of 10 in place of 8
    // it would come out as 10, not 9. The cost is then 100 / 10 = 10, and the sale price adds the
    // margin of 30 percent, 10 x 1.30 = 13, while the old 11 moves to PCO_VDA_ANTERIOR.
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOMEDIO"), 9);
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 10);
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 13);
    EXPECT_DOUBLE_EQ(Prod("PCO_VDA_ANTERIOR"), 11);
    EXPECT_DOUBLE_EQ(Num("select MEITCUSTOMEDIO from ACEM14IT where DOCUMENTO = 2"), 9);
    EXPECT_EQ(Marcado(), "S");
}

// One option with the cost and the mark it must leave, starting from a stored cost of 12 and a
// purchase at 10.
struct CasoCusto {
    const char* nome;
    const char* opcao;
    const char* resposta;   // to "Deseja atualizar preços dos produtos?" ("" when not asked)
    double custo;
    const char* marcado;
};

class OpcaoCusto : public AtualizaPreco, public ::testing::WithParamInterface<CasoCusto> {};

TEST_P(OpcaoCusto, GuardaDoCustoMenor)
{
    const CasoCusto& c = GetParam();
    Opcao(c.opcao);
    // An answer is queued just for the options that ask. The check that nothing is pending at the
    // end then proves the question did come up.
    if (*c.resposta)
        tela->AnswerQuestion(c.resposta, "Deseja atualizar preços dos produtos?");
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), c.custo);
    // The mark doesn't follow the cost: option 2 keeps the 12 and still marks the document with S.
    EXPECT_EQ(Marcado(), c.marcado);
    EXPECT_EQ(tela->Pending(), 0);
}

// The cheaper purchase lowers the cost only where the option allows it; "D" leaves the document unmarked.
INSTANTIATE_TEST_SUITE_P(Casos, OpcaoCusto, ::testing::Values(
    CasoCusto{"pergunta_com_menor", "5", "Custo", 10, "S"},
    CasoCusto{"so_custo", "2", "", 12, "S"},
    CasoCusto{"pergunta_nenhum", "4", "Nenhum", 12, "N"},
    CasoCusto{"impostos_e_custo", "6", "", 10, "S"},
    CasoCusto{"desconto", "D", "", 12, "N"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AtualizaPreco, CustoMenosDescontoEImpostosDeEntrada)
{
    // The cost is lowered to 5 so that the purchase is a rise and the guard against a cheaper cost
    // stays out of the way.
    Executa("update ACEC1101 set PCO_CUSTO = 5 where CODIGO = 'P1'");
    Executa("update ACEM14IT set DESCONTOPRODUTO = 10, ICMS_ITEM = 12, IPI_ITEM = 5, ISSQN_ITEM = 2 where DOCUMENTO = 2");
    Opcao("D");
    Atualiza();
    // The unit price of 10 less a discount that comes to 1 per unit.
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 9);
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOANTERIOR"), 5);
    Executa("update ACEC1101 set PCO_CUSTO = 5 where CODIGO = 'P1'");
    Opcao("6");
    // Option D left the document unmarked, so this second run asks nothing. Option 6 takes the
    // full 10 as the cost, without the discount, and copies the item's three tax rates to the
    // product.
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 10);
    EXPECT_DOUBLE_EQ(Prod("PRICMSENTRADA"), 12);
    EXPECT_DOUBLE_EQ(Prod("PRIPIENTRADA"), 5);
    EXPECT_DOUBLE_EQ(Prod("PRISSQNENTRADA"), 2);
}

TEST_F(AtualizaPreco, DocumentoJaAtualizadoPergunta)
{
    Opcao("1");
    Executa("update ACEM1401 set MEPRECOATUALIZADO = 'S' where DOCUMENTO = 2");
    // Refusing must leave the mark at S, otherwise the question answered with "Sim" below would
    // not come up again.
    tela->AnswerQuestion("Não", "Documento já atualizou preços, deseja atualizar novamente?");
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 11);
    tela->AnswerQuestion("Sim", "Documento já atualizou preços, deseja atualizar novamente?");
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 13);
}

TEST_F(AtualizaPreco, OpcaoPPulaOperacaoSemCustoMedioEDocumentoQueNaoEUltimo)
{
    Opcao("P");
    Empresa("PRAVISALOCAL = 'N'");
    // Both reasons for skipping leave the same average of 4. The permission is therefore given
    // back before the later entry is added; without that the second check would pass for the first
    // reason.
    Executa("update AFVC0901 set OFPERMITECALCCUSTOMEDIO = 'N' where COD_OP = 10");
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOMEDIO"), 4);
    // a later entry of the product makes this document not the newest
    Executa("update AFVC0901 set OFPERMITECALCCUSTOMEDIO = 'S' where COD_OP = 10");
    Documento(3, 10);
    Item(3, 10, "P1", 1, 1, diaPreco.addDays(1), horaPreco);
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOMEDIO"), 4);
    // the newest one computes its considered cost through the procedure
    AtualizaPrecos(3, 10);
    EXPECT_DOUBLE_EQ(Num("select MEITCUSTOCONSIDERADO from ACEM14IT where DOCUMENTO = 3"), 1);
    EXPECT_GT(Num("select MEITCUSTOMEDIO from ACEM14IT where DOCUMENTO = 3"), 0);
}

TEST_F(AtualizaPreco, CustoDosLocaisDaFilialEMediaGeralDoLocal)
{
    Opcao("9");
    Empresa("PRAVISALOCAL = 'P'");
    // Locations 001 and 002 belong to branch 01 and 003 to branch 02. The item enters at 001, yet
    // 002 gets the new average as well, while 003 keeps none.
    Local("001", "01");
    Local("002", "01");
    Local("003", "02");
    for (const char* l : {"001", "002", "003"})
        Posicao("P1", l, 10);
    Executa("update ACEC1101 set PCO_CUSTO = 8 where CODIGO = 'P1'");
    Executa("update ACEM14IT set LECODIGO = '001' where DOCUMENTO = 2");
    Atualiza();
    // the stock value's average for the branch's locations, the location's own general average for its row
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOMEDIO"), 9);
    EXPECT_DOUBLE_EQ(Num("select POPRECOMEDIO from ACEC11PO where LECODIGO = '002'"), 9);
    // The entry at this location is ten units for 100, hence 10 and not the branch's 9.
    EXPECT_DOUBLE_EQ(Num("select POPRECOMEDIO from ACEC11PO where LECODIGO = '001'"), 10);
    EXPECT_DOUBLE_EQ(Num("select coalesce(POPRECOMEDIO, 0) from ACEC11PO where LECODIGO = '003'"), 0);
}

TEST_F(AtualizaPreco, PepsGuardaOCustoEmCentavos)
{
    Opcao("I");
    Executa("delete from ACEM14IT");
    // The count is written again because the delete above emptied the item table.
    Balanco("P1", 0, diaPreco.addDays(-60));
    Executa("update ACEC1101 set PRCUSTOMEDIO = 1 where CODIGO = 'P1'");
    Documento(1, 10);
    Item(1, 10, "P1", 10, 40, diaPreco.addDays(-9), horaPreco, "MEITCUSTOMEDIO = 4");
    Item(2, 10, "P1", 5, 50, diaPreco, horaPreco, "TOTAL_IPI_ITEM = 5");
    Executa("update ACEM1401 set FRETE = 2, TOTAL_PRODUTOS = 50 where DOCUMENTO = 2");
    Atualiza();
    // Ten units at 4 make 40; the entry adds 50, its tax of 5 and the whole freight of 2, as it is
    // the document's full product total. That is 97 over 15 units, 6.4666..., stored in the
    // product as 6.47, while the item keeps the unrounded value.
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOMEDIO"), 6.47);
    EXPECT_NEAR(Num("select MEITCUSTOMEDIO from ACEM14IT where DOCUMENTO = 2"), 97.0 / 15, 1e-9);
}

TEST_F(AtualizaPreco, MediaGeralSemQuantidadeMantemOCusto)
{
    Opcao("G");
    Documento(1, 10);
    // Minus ten units here and ten in document 2 add up to zero, which leaves nothing to divide
    // by. The average stays at 4, but the cost still takes the purchase's 10 and the document is
    // marked.
    Item(1, 10, "P1", -10, -30, diaPreco.addDays(-9), horaPreco);
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOMEDIO"), 4);
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 10);
    EXPECT_EQ(Marcado(), "S");
}

TEST_F(AtualizaPreco, BalancoEscolhaAAtualizaVendaECusto)
{
    Executa("update ACEC1101 set PCO_CUSTO = 7, PCO_VENDA = 11 where CODIGO = 'P1'");
    // The letter chooses the columns: A writes the cost and the sale price and moves the old ones
    // to the previous-price columns, M writes PRCMV, U writes the average cost, and X changes
    // nothing.
    C().AtualizaPrecoProdutoIndividual("A", "P1", 9, 15, 0, diaPreco);
    // The update runs in the module's transaction, so it is committed before the values are read
    // back.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_DOUBLE_EQ(Prod("PCO_VDA_ANTERIOR"), 11);
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 15);
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOANTERIOR"), 7);
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 9);
    // The sale price is dated with the day passed in, the cost with the current day.
    EXPECT_EQ(Valor("select cast(PRDATANOVOVENDA as date) from ACEC1101").toDate(), diaPreco);
    EXPECT_EQ(Valor("select cast(PRDATANOVOCUSTO as date) from ACEC1101").toDate(), QDate::currentDate());
    C().AtualizaPrecoProdutoIndividual("M", "P1", 0, 0, 3.3, diaPreco);
    C().AtualizaPrecoProdutoIndividual("U", "P1", 4.4, 0, 0, diaPreco);
    C().AtualizaPrecoProdutoIndividual("X", "P1", 1, 1, 1, diaPreco);
    dm->IBTransaction1.CommitRetaining();
    EXPECT_DOUBLE_EQ(Prod("PRCMV"), 3.3);
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOMEDIO"), 4.4);
    EXPECT_DOUBLE_EQ(Prod("PCO_VENDA"), 15);
}

TEST_F(AtualizaPreco, CustoEmMoeda)
{
    Opcao("C");
    Executa("update ACEM1401 set FRETE = 50, TOTAL_PRODUTOS = 1000 where DOCUMENTO = 2");
    Executa("update ACEM14IT set VALOR_TOTAL_UNIT = 200, VALOR_UNITARIOPRODUTO = 20, MEITVALORICMS = 24, "
            "TOTAL_IPI_ITEM = 10, MEITVALORMOEDA = 5, MEITCOTACAONEGOCIADA = 4.88 where DOCUMENTO = 2");
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PCO_MOEDA"), 5);
    // 200 for the item, 24 and 10 of taxes and a freight share of 50 x 200 / 1000 = 10 make 244.
    // Over ten units that is 24.40, and at the negotiated quote of 4.88 it gives 5.00. With a
    // price in currency the cost of 12 is left alone.
    EXPECT_NEAR(Prod("PRCMVMOEDA"), 5.00, 1e-9);
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 12);
    EXPECT_EQ(Marcado(), "S");
    // without a price in currency the unit price becomes the cost
    Executa("update ACEM14IT set MEITVALORMOEDA = 0 where DOCUMENTO = 2");
    // The first run marked the document, so this one asks. The start of the question is enough to
    // match the answer.
    tela->AnswerQuestion("Sim", "Documento já atualizou preços");
    Atualiza();
    EXPECT_DOUBLE_EQ(Prod("PCO_CUSTO"), 20);
    EXPECT_DOUBLE_EQ(Prod("PRCUSTOANTERIOR"), 12);
}

// Three order items: 10 in US, 3 with no currency and 2 in EU, each with a VALOR of 1 and a row
// quote of 2. A VALOR other than 1 shows that the loop repriced the row.
class PrecoMoeda : public BancoCustos {
protected:
    void SetUp() override
    {
        BancoCustos::SetUp();
        for (const char* c : {"MOCODIGO", "VEITVALORMOEDA", "VALOR", "VEITMOEDACOTACAO", "VEITMOEDACOTACAODATA"})
            itens.AddField(c, QString(c) == "MOCODIGO" ? db::FieldType::ftString
                                : QString(c) == "VEITMOEDACOTACAODATA" ? db::FieldType::ftDateTime
                                                                        : db::FieldType::ftFloat);
        itens.Open();
        for (auto [moeda, valor] : {std::pair{"US", 10.0}, std::pair{"", 3.0}, std::pair{"EU", 2.0}}) {
            itens.Append();
            itens.FieldByName("MOCODIGO").SetAsString(moeda);
            itens.FieldByName("VEITVALORMOEDA").SetAsFloat(valor);
            itens.FieldByName("VALOR").SetAsFloat(1);
            itens.FieldByName("VEITMOEDACOTACAO").SetAsFloat(2);
            itens.Post();
        }
        const QDate hoje = QDate::currentDate();
        Executa(QString("insert into AGPC7601 (ANO_MES, MOEDA) values ('%1', 'US')").arg(hoje.toString("yyyyMM")));
        Executa(QString("insert into AGPC7601 (ANO_MES, MOEDA) values ('%1', 'EU')").arg(hoje.toString("yyyyMM")));
        // The quotes have a row per month and currency and a column per day with two digits, so
        // day 7 is D07. EU gets its row but no quote for the day, which is what stops the loop.
        Executa(QString("update AGPC7601 set D%1 = 5.5 where MOEDA = 'US'").arg(hoje.day(), 2, 10, QChar('0')));
    }
    void Atualiza()
    {
        C().AtualizaPrecoMoedaLaco(itens, "MOCODIGO", "VEITVALORMOEDA", "VALOR", "VEITMOEDACOTACAO",
                                   "VEITMOEDACOTACAODATA");
    }
    // Hides the inherited Valor that takes a statement. It counts rows from 1 and leaves the
    // cursor on the row it read, which a FieldByName placed right after it relies on.
    double Valor(int linha)
    {
        itens.SetRecNo(linha);
        return itens.FieldByName("VALOR").AsFloat();
    }
    db::MemTable itens{"quItens"};
};

TEST_F(PrecoMoeda, DiaSemCotacaoParaOLaco)
{
    tela->AnswerQuestion("Sim", "pelo preço em moeda pela cotação do dia?");
    try {
        Atualiza();
        // Reached just when no exception came out of the loop.
        ADD_FAILURE() << "the loop went on";
    } catch (const std::exception& e) {
        EXPECT_TRUE(OperacaoAbortada(e)) << e.what();
    }
    // 10 x 5.5 = 55, with the quote written into the row. The abort at the third row doesn't undo
    // this one; the second is skipped for having no currency.
    EXPECT_DOUBLE_EQ(Valor(1), 55);
    EXPECT_DOUBLE_EQ(itens.FieldByName("VEITMOEDACOTACAO").AsFloat(), 5.5);
    EXPECT_DOUBLE_EQ(Valor(2), 1);
    EXPECT_DOUBLE_EQ(Valor(3), 1);
    EXPECT_TRUE(tela->LastMessage().startsWith("Cotação da moeda não informada, dia "));
}

TEST_F(PrecoMoeda, ManualUsaACotacaoDaLinhaECancelarNada)
{
    tela->AnswerQuestion("Cancelar");
    Atualiza();
    EXPECT_DOUBLE_EQ(Valor(1), 1);
    tela->AnswerQuestion("Manual");
    Atualiza();
    // The row's own quote of 2 gives 10 x 2 = 20 and, in the third row, 2 x 2 = 4. The day's
    // quotes aren't needed, so EU no longer stops the loop.
    EXPECT_DOUBLE_EQ(Valor(1), 20);
    EXPECT_DOUBLE_EQ(Valor(2), 1);
    EXPECT_DOUBLE_EQ(Valor(3), 4);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

} // namespace
