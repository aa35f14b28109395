// Lots chosen by expiry (order item, document item, production write-off, the order's automatic lots) and the
// product's serial-number list.
#include "BancoDocumentos.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include <QDate>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Checks how lots are picked by expiry and how the chosen quantities are written back to AUGC50NS.
// Entry lots are planted with Lote(), a routine of Fiscal() distributes a requested quantity over
// them, and Linhas() turns the resulting rows into one short text to compare. A lot's balance is
// its entries less its exits, so the rows written by one call change what the next call in the
// same test can take.
class LotesValidade : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Produto("P1", "PRGERANS = 'O', COM_FAB_S_FS = '2'");
    }
    // an entry lot of the product with its expiry (keys far from the generator's)
    void Lote(int codigo, const QString& numero, double quantidade, const QDate& vencimento)
    {
        Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE,"
                        " NSVENCIMENTO) values (%1, '%2', 'P1', 'D', 'E', %3, '%4')")
                    .arg(codigo + 1000).arg(numero).arg(quantidade).arg(vencimento.toString("yyyy-MM-dd")));
    }
    // "lot:quantity" of the rows that match, in lot order
    QString Linhas(const QString& condicao)
    {
        // Ordering by lot number rather than by expiry keeps the text stable whatever order the
        // rows were written in. The query runs in IBTransaction1, and no matching row gives an
        // empty string.
        QString r;
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        q.SetSQLText("select NSNUMERO, NSQUANTIDADE from AUGC50NS where " + condicao + " order by NSNUMERO");
        q.Open();
        for (; !q.Eof(); q.Next())
            r += (r.isEmpty() ? "" : " ") + q.Fields(0).AsString() + ":" + QString::number(q.Fields(1).AsFloat());
        q.Close();
        return r;
    }
    // Order 9, item 1, composition 2 is the key under which the write-off finds what it already
    // took. The row inserted by hand in the production test repeats these three values for that
    // reason.
    LinhaLoteProducao Componente()
    {
        LinhaLoteProducao p;
        p.produto = "P1";
        p.ordemProducao = 9;
        p.sequenciaItem = 1;
        p.sequenciaComposicao = 2;
        p.filial = "01";
        return p;
    }
};

TEST_F(LotesValidade, PedidoTomaOsQueVencemPrimeiro)
{
    Lote(1, "B", 4, QDate(2027, 6, 1));
    Lote(2, "A", 5, QDate(2027, 1, 1));
    Lote(3, "Z", 9, QDate(2026, 1, 1));
    // the oldest expiry has nothing left
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE, NSVENCIMENTO)"
            " values (1004, 'Z', 'P1', 'D', 'S', 9, '2026-01-01')");
    // Z expires first but has 9 in and 9 out, so it is skipped. A, the next to expire, gives its 5
    // and B the remaining 2.
    Fiscal().InserirItensPedidoPorLoteValidade(7, "P1", "00077", 1);
    EXPECT_EQ(Linhas("VECODIGO = '00077'"), "A:5 B:2");
    EXPECT_EQ(Valor("select count(*) from AUGC50NS where VECODIGO = '00077' and NSMOVIMENTO = 'N'"
                    " and VEITSEQUENCIA = 1").toInt(), 2);

    // The order's rows have movement N and do not lower the balance: A and B are again available
    // in full, 5 and 4. That makes 9 of the 20 asked, and the call still returns normally.
    Fiscal().InserirItensNfPorLoteValidade(20, "P1", "01", "000005", "1", "01", "00001");
    EXPECT_EQ(Linhas("MEDOCUMENTO = '000005'"), "A:5 B:4");   // a shortfall is not reported
}

TEST_F(LotesValidade, BaixaDaProducaoGuardaOQueJaFoiGerado)
{
    Lote(1, "A", 5, QDate(2027, 1, 1));
    Lote(2, "B", 8, QDate(2027, 6, 1));
    const QString linha = "OPCODIGO = 9 and NSMOVIMENTO = 'S'";
    // a produced product comes out of one lot that holds it all
    Fiscal().BaixarLotePorValidade(7, Componente());
    EXPECT_EQ(Linhas(linha), "B:7");
    // the same request again: nothing asked, nothing written
    tela->Clear();
    Fiscal().BaixarLotePorValidade(7, Componente());
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Linhas(linha), "B:7");

    // 3 already taken of a request of 7: only the 4 missing
    Executa("delete from AUGC50NS where " + linha);
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS, NSMOVIMENTO, NSQUANTIDADE, NSVENCIMENTO,"
            " OPCODIGO, OPITSEQUENCIA, CMSEQUENCIA) values (1020, 'B', 'P1', 'D', 'S', 3, '2027-06-01', 9, 1, 2)");
    // With 3 already taken, 4 are missing. A holds 5, enough for that part alone, and expires
    // before B, so the top-up comes from A and the earlier row stays.
    Fiscal().BaixarLotePorValidade(7, Componente());
    EXPECT_EQ(Linhas(linha), "A:4 B:3");

    // more than asked: "Sim" writes the whole request again
    tela->AnswerQuestion("Sim", "Quantidade de LOTES já gerado para o produto P1 é diferente");
    // The 7 already written exceed the 2 asked, which raises the question. The old rows are gone
    // before lots are chosen: had A's 4 still counted, A would have 1 left and the 2 would have
    // come from B.
    Fiscal().BaixarLotePorValidade(2, Componente());
    EXPECT_EQ(Linhas(linha), "A:2");

    // nothing holds 20 at once
    Fiscal().BaixarLotePorValidade(22, Componente());
    EXPECT_EQ(tela->LastMessage(),
              "Não foi encontrato quantidade suficiente de lote para baixa do produto código \"P1\"\r\nQtde. faltante: 20");
}

TEST_F(LotesValidade, LotesAutomaticosDoPedido)
{
    Empresa("UGNSESPECIFICO = 'A'");
    Lote(1, "A", 5, QDate(2027, 1, 1));
    db::MemTable venda("quVenda"), item("quVendaItem");
    for (const char* c : {"TIPO_OP", "AUX2", "IMPRESSO_NF"})
        venda.AddField(c, db::FieldType::ftString, 10);
    for (const char* c : {"CODIGO", "DESCRICAO", "NUMERO_PEDIDO"})
        item.AddField(c, db::FieldType::ftString, 40);
    item.AddField("COD", db::FieldType::ftInteger);
    item.AddField("QUANTIDADE", db::FieldType::ftFloat);
    venda.CreateDataSet();
    item.CreateDataSet();
    // IMPRESSO_NF is not set here and stays null, which the routine accepts as an order that is
    // not queued.
    venda.Append();
    venda.FieldByName("TIPO_OP").SetAsString("1");
    venda.FieldByName("AUX2").SetAsString("0");
    venda.Post();
    item.Append();
    item.FieldByName("CODIGO").SetAsString("P1");
    item.FieldByName("DESCRICAO").SetAsString("PRODUTO P1");
    item.FieldByName("NUMERO_PEDIDO").SetAsString("00010");
    item.FieldByName("COD").SetAsInteger(1);
    item.FieldByName("QUANTIDADE").SetAsFloat(3);
    item.Post();

    Fiscal().PVLancamentoDeLoteAutomatico(venda, item);
    EXPECT_EQ(Linhas("VECODIGO = '00010'"), "A:3");

    // a queued order cannot change its lots
    venda.Edit();
    // The value N is enough to block the change; the quantity of 4 set below would otherwise fit
    // in the lot's 5.
    venda.FieldByName("IMPRESSO_NF").SetAsString("N");
    venda.Post();
    item.Edit();
    item.FieldByName("QUANTIDADE").SetAsFloat(4);
    item.Post();
    EXPECT_THROW(Fiscal().PVLancamentoDeLoteAutomatico(venda, item), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Não é possível modificar os lotes quando o pedido encontra-se na fila de impressão ou gerou nota.");

    // more than the lots hold
    venda.Edit();
    // Back to null, so that the queue check passes and the quantity check is the one reached.
    venda.FieldByName("IMPRESSO_NF").Clear();
    venda.Post();
    item.Edit();
    item.FieldByName("QUANTIDADE").SetAsFloat(6);
    item.Post();
    EXPECT_THROW(Fiscal().PVLancamentoDeLoteAutomatico(venda, item), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Este produto não possui quantidade de lote suficiente."));
    // The 3 units written by the first call are gone too: a request of 6 against a lot of 5 leaves
    // the order with no lots at all, not with its former ones.
    EXPECT_EQ(Linhas("VECODIGO = '00010'"), "");
}

TEST_F(LotesValidade, ListaDeNumerosDeSerieDoProduto)
{
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, NSSTATUS) values (1001, 'X1', 'P1', 'R')");
    db::Query& ns = Fiscal().quNSProduto;
    ns.ParamByName("PRCODIGO").SetAsString("P1");
    ns.ParamByName("STATUS").SetAsString("R");
    ns.Open();
    // ASSERT stops the test here, since the field reads below need a current row.
    ASSERT_EQ(ns.RecordCount(), 1);
    EXPECT_EQ(ns.FieldByName("NSSTATUS").DisplayText(), "Disponível");

    // The new row arrives with the product and status D already filled in, although the list was
    // opened for status R.
    ns.Insert();
    EXPECT_EQ(ns.FieldByName("PRCODIGO").AsString(), "P1");
    EXPECT_EQ(ns.FieldByName("NSSTATUS").AsString(), "D");
    ns.FieldByName("NSNUMERO").SetAsString("   ");
    // A number made only of spaces counts as empty. The refused Post leaves the row in insert
    // mode, so the test can correct the number and post the same row.
    EXPECT_THROW(ns.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Número de Série é inválido!");
    ns.FieldByName("NSNUMERO").SetAsString("X2");
    ns.Post();
    // Valor() does not see pending work of IBTransaction1, so the row must be committed before it
    // is read back.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSNUMERO = 'X2'").toString(), "D");
    // The test never sets NSCODIGO; the key is assigned on the way to the table.
    EXPECT_GT(Valor("select NSCODIGO from AUGC50NS where NSNUMERO = 'X2'").toInt(), 0);
    ns.Close();
}

TEST_F(LotesValidade, PedidoSemBaixaDeEstoqueNaoPedeLotes)
{
    Operacao(3, "TIPO_OP = 'C'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, OPERACAO, VELOCAL) values (1, '3', '01')");
    // This is a warning only: the call returns without raising EAbort.
    Fiscal().PVValidaNumeroSerie("1");
    EXPECT_EQ(tela->LastMessage(), "Atenção! Operação sem Baixa de Estoque. Os Lotes não serão registrados.");
    // with the validation switched off and no lot mode the kind is not looked at
    tela->Clear();
    Empresa("PRDESABILITAVALIDACAONS = 'D', UGNSPORUNIDADE = 'N'");
    Fiscal().PVValidaNumeroSerie("1");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

} // namespace
