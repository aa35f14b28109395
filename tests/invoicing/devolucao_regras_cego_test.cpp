// A return order as it is typed: the header's defaults, partner and total, the item's total, the questions and
// refusals of an item's save, the serial numbers that go with a deleted item, and the codes shown as text.
#include "BancoDevolucao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QString>

namespace devolucao_regras_cego {

// Drives the header and item datasets of a return by assigning fields and calling Post, Cancel or
// Delete, then checks what their rules derive, ask or refuse. Most cases start from the return 7,
// whose freight is 5 and whose two lines are worth 20 and 90. Field rules run inside the
// assignment, so the order of assignments matters, while the rules of a save wait for Post. A
// refusal arrives as db::EAbort with its text left in tela, and the answer to a question has to be
// queued before the step that raises it. Rows changed by direct SQL need Carrega again before the
// datasets show them.
class RegrasDaDevolucao : public BancoDevolucao {
protected:
    // These are references to the data module's own datasets, so a row left in edit stays open for
    // whatever uses them next; that is why the tests end an unfinished edit with Cancel.
    db::Query& D() { return dmFiscal()->quDev; }
    db::Query& I() { return dmFiscal()->quDevItem; }
    double F(const char* c) { return I().FieldByName(c).AsFloat(); }
    // A new item of the return 7, product P4, quantity and unit value as given.
    void NovoItem(double quantidade = 1, double valor = 10)
    {
        // The return is loaded first so that the appended row belongs to it. The unit value goes
        // in last, so the given price stands whatever the earlier assignments filled in. The row
        // is left unsaved: the caller posts or cancels it.
        Carrega(7);
        I().Append();
        I().FieldByName("PRCODIGO").SetAsString("P4");
        I().FieldByName("DEITQUANTIDADE").SetAsFloat(quantidade);
        I().FieldByName("DEITVALOR").SetAsFloat(valor);
    }
};

TEST_F(RegrasDaDevolucao, CabecalhoNovoComPadroes)
{
    Carrega(0);
    D().Append();
    EXPECT_EQ(D().FieldByName("DELOCAL").AsString(), "01");
    EXPECT_EQ(D().FieldByName("DEDATAEMISSAO").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(D().FieldByName("DEREFERENCIADOCUMENTO").AsString(), "0");
    EXPECT_EQ(D().FieldByName("DECALCULOAUTOMATICO").AsString(), "S");
    // The number is already there after Append, with no Post made.
    EXPECT_GT(D().FieldByName("DECODIGO").AsInteger(), 0);   // from its generator
    EXPECT_FALSE(D().FieldByName("DEVALORFRETE").IsNull());
    // the partner brings its name and seller
    Executa("update AUGC0501 set FOCODIGOVENDEDOR = '00003', FOCODIGOOUTRO = '00004' where FCOD = '00007'");
    D().FieldByName("FNCODIGO").SetAsString("00007");
    EXPECT_EQ(D().FieldByName("FNNOME").AsString(), "CLIENTE SETE");
    EXPECT_EQ(D().FieldByName("VECODIGO").AsString(), "00003");
    EXPECT_EQ(D().FieldByName("FOVENDEDORAUX").AsString(), "00004");
    // An unknown partner is refused inside the assignment itself, without waiting for Post.
    EXPECT_THROW(D().FieldByName("FNCODIGO").SetAsString("99999"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Fornecedor/Cliente inválido.");
    D().Cancel();
}

TEST_F(RegrasDaDevolucao, CabecalhoExigeParceiroEOperacaoESomaOTotal)
{
    Carrega(7);
    D().Edit();
    // Clearing the partner passes here; its absence is refused at Post, unlike an unknown code,
    // which the assignment refuses.
    D().FieldByName("FNCODIGO").Clear();
    EXPECT_THROW(D().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Fornecedor Inválido");
    // The refused Post leaves the row in edit, so the partner is put back before the operation is
    // cleared and the next refusal can be about the operation alone.
    D().FieldByName("FNCODIGO").SetAsString("00007");
    D().FieldByName("OFCODIGO").Clear();
    EXPECT_THROW(D().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Operação Inválido");
    D().Cancel();
    Executa("update ADEC01DEIT set DEITVALORSUBST = 3, DEITVALORIPI = 2 where DECODIGO = 7 and DEITSEQUENCIA = 1");
    Carrega(7);
    D().Edit();
    // No field is changed between Edit and Post: saving the header is enough to add the items up
    // again, including the tax amounts written by SQL.
    D().Post();
    // freight 5 + (20 + 3 + 2) + 90
    EXPECT_DOUBLE_EQ(Valor("select DEVALORTOTAL from ADEC01DE where DECODIGO = 7").toDouble(), 120);
    // One row in all, so the two refused Posts above logged nothing under this text.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where TABELA = 'ADEC01DEIT' and ACAO starting with 'Alterou Pedido de "
                    "Devolução nº:'")
                  .toInt(),
              1);
}

// The item's total: quantity x unit value less the discount, unrounded; nothing without quantity or value.
TEST_F(RegrasDaDevolucao, TotalDoItem)
{
    NovoItem(3, 10);
    // The discount is a percentage: 3 x 10 = 30, less 10 % leaves 27, where an amount of 10 would
    // leave 20.
    I().FieldByName("DEITDESCONTO").SetAsFloat(10);
    EXPECT_NEAR(F("DEITVALORTOTAL"), 27, 1e-9);
    I().FieldByName("DEITQUANTIDADE").SetAsFloat(0);
    EXPECT_DOUBLE_EQ(F("DEITVALORTOTAL"), 0);
    // The quantity comes back before the value goes to zero, so each zero is tried by itself.
    I().FieldByName("DEITQUANTIDADE").SetAsFloat(3);
    I().FieldByName("DEITVALOR").SetAsFloat(0);
    EXPECT_DOUBLE_EQ(F("DEITVALORTOTAL"), 0);
    I().Cancel();
}

// More than was sold only after "Sim"; "Não" puts the sold quantity back.
TEST_F(RegrasDaDevolucao, QuantidadeAlemDaVendida)
{
    NovoItem(1, 10);
    I().FieldByName("DEITQUANTIDADEVENDIDA").SetAsFloat(2);
    tela->AnswerQuestion("Não", "A quantidade devolvida é maior que a quantidade vendida. Tem certeza de que deseja "
                                "continuar?");
    // 3 is above the 2 sold, so the question comes up. "Não" leaves 2, the quantity sold, and not
    // the 1 the row held before.
    I().FieldByName("DEITQUANTIDADE").SetAsFloat(3);
    EXPECT_DOUBLE_EQ(F("DEITQUANTIDADE"), 2);
    tela->AnswerQuestion("Sim", "A quantidade devolvida é maior que a quantidade vendida.");
    I().FieldByName("DEITQUANTIDADE").SetAsFloat(3);
    EXPECT_DOUBLE_EQ(F("DEITQUANTIDADE"), 3);
    I().FieldByName("DEITQUANTIDADEVENDIDA").SetAsFloat(0);
    I().FieldByName("DEITQUANTIDADE").SetAsFloat(9);   // nothing sold recorded: not asked
    // No answer is left in the queue, so both questions were really asked.
    EXPECT_EQ(tela->Pending(), 0);
    I().Cancel();
}

// Under NFQTDEIMPRESSA "S" the printed quantity leads: from 4 to 2 halves the returned one.
TEST_F(RegrasDaDevolucao, QuantidadeImpressaConduz)
{
    Empresa("NFQTDEIMPRESSA = 'S'");
    NovoItem(6, 10);
    I().FieldByName("DEITQUANTIDADEIMPRESSA").SetAsFloat(4);   // from null: the returned quantity stays
    EXPECT_DOUBLE_EQ(F("DEITQUANTIDADE"), 6);
    // The same value is assigned again to have the total recalculated: it now multiplies the 4
    // printed units, although the returned quantity is still 6.
    I().FieldByName("DEITVALOR").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(F("DEITVALORTOTAL"), 40);   // 4 printed x 10
    I().Cancel();
    // a saved item printed as 4 units of its 6
    Executa("update ADEC01DEIT set DEITQUANTIDADE = 6, DEITQUANTIDADEIMPRESSA = 4 where DECODIGO = 7 and "
            "DEITSEQUENCIA = 1");
    Carrega(7);
    ASSERT_TRUE(I().Locate("DEITSEQUENCIA", 1));
    I().Edit();
    // The returned quantity follows the ratio of new to old printed quantity: 6 x 2 / 4 = 3. With
    // a null old quantity, as in the first half, there is no ratio to apply.
    I().FieldByName("DEITQUANTIDADEIMPRESSA").SetAsFloat(2);
    EXPECT_DOUBLE_EQ(F("DEITQUANTIDADE"), 3);
    I().Cancel();
}

TEST_F(RegrasDaDevolucao, ItemGravadoNumeradoDepoisDoUltimo)
{
    NovoItem(1, 10);
    // The sequence is not assigned by the test. The return already has items 1 and 2, so the save
    // gives this one 3.
    I().Post();
    EXPECT_EQ(Valor("select PRCODIGO from ADEC01DEIT where DECODIGO = 7 and DEITSEQUENCIA = 3").toString(), "P4");
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Alterou produto do pedido de devolução' and "
                    "TABELA = 'ADEC01DEIT'")
                  .toInt(),
              1);
    // freight 5 + 20 + 90 + 10
    EXPECT_DOUBLE_EQ(Valor("select DEVALORTOTAL from ADEC01DE where DECODIGO = 7").toDouble(), 125);
}

// The refusals of an item's save, each with its message; the item is not written.
TEST_F(RegrasDaDevolucao, GravacaoDoItemRecusada)
{
    // One unsaved row serves the first three refusals: a refused Post leaves it open, so a field
    // can be corrected and the save tried again.
    NovoItem(1, 10);
    I().FieldByName("DEITTIPO").SetAsString("T");
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Atenção!\rPor se Tratar de uma devolução técnica informe qual o local de estoque que "
                                   "a mercadoria dará entrada.");
    // With type "C" the demand for a stock location made of a technical return falls away, leaving
    // the company setting below as the one reason to require it.
    I().FieldByName("DEITTIPO").SetAsString("C");
    Empresa("NFOBRIGARLOCAL = 'S'");
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informe uma localização de estoque válida!");
    // A filled location gets past the check for an empty one and is then refused because the code
    // is not found.
    I().FieldByName("LECODIGO").SetAsString("ZZ");
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código do Local de Estoque Inválido!");
    I().Cancel();
    // The location demand is switched off together with switching on the document demand,
    // otherwise the missing location could stop the save first.
    Empresa("NFOBRIGARLOCAL = 'N', NFDEVOLUCAOOBRIGATORIO = 'S'");
    NovoItem(1, 10);
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informe o número do documento referente à devolução.");
    I().Cancel();
    // The two items the return started with: none of the refused saves left a row.
    EXPECT_EQ(Valor("select count(*) from ADEC01DEIT where DECODIGO = 7").toInt(), 2);
}

// A deleted item takes its serials not yet bound to a document.
TEST_F(RegrasDaDevolucao, ItemExcluidoLevaSeusNumerosDeSerieSoltos)
{
    Empresa("UGNSPORUNIDADE = 'S'");
    // Three serials of the same return, differing in one point each: S1 is loose and of the
    // deleted product, S2 is of that product but has a document, S3 is loose but of another
    // product.
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, DECODIGO) values (1, 'S1', 'P1', 7)");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, DECODIGO, MEDOCUMENTO) values (2, 'S2', 'P1', 7, "
            "'000050')");
    Executa("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, DECODIGO) values (3, 'S3', 'P2', 7)");
    Carrega(7);
    ASSERT_TRUE(I().Locate("PRCODIGO", "P1"));
    I().Delete();
    // S1 alone goes: the document number keeps S2, and the product keeps S3.
    EXPECT_EQ(Valor("select list(NSNUMERO) from AUGC50NS").toString(), "S2,S3");
    EXPECT_DOUBLE_EQ(Valor("select DEVALORTOTAL from ADEC01DE where DECODIGO = 7").toDouble(), 95);   // 5 + 90
    // The remark joins the return number and the product code with nothing between them, 7 and P1
    // giving "7P1". On failure the whole log is printed.
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Deletou produto do pedido de devolução' and OBSERVACAO "
                    "= 'NºDev./Código: 7P1'")
                  .toInt(),
              1)
        << Valor("select list(ACAO || '|' || OBSERVACAO) from ARQLOG").toString().toStdString();
}

// A collection code confirmed becomes the collection's products and the typed row goes.
TEST_F(RegrasDaDevolucao, ColecaoViraSeusProdutos)
{
    // This code ties both products to the collection; the typed "col001" is the same 001 after the
    // prefix, accepted in lower case.
    Executa("update ACEC1101 set COD_EMB_COLECAO = '001' where CODIGO in ('P1', 'P2')");
    Executa("update ACEC1101 set PCO_VENDA = 4 where CODIGO = 'P1'");
    Executa("update ACEC1101 set PCO_VENDA = 6 where CODIGO = 'P2'");
    Produto("COL001");
    Carrega(7);
    I().Append();
    I().FieldByName("PRCODIGO").SetAsString("col001");
    I().FieldByName("DEITQUANTIDADE").SetAsFloat(2);
    tela->AnswerQuestion("OK", "Deseja abrir coleção?");
    // Post may end normally or abort once the row has been replaced; both are accepted, and the
    // result is judged by the table.
    try {
        I().Post();
    } catch (const db::EAbort&) {
    }
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from ADEC01DEIT where DECODIGO = 7 and upper(PRCODIGO) = 'COL001'").toInt(), 0);
    // The 2 items from before plus one for each of the 2 products of the collection.
    EXPECT_EQ(Valor("select count(*) from ADEC01DEIT where DECODIGO = 7").toInt(), 4);
    // Sequences above 2 are the new items. Each takes the typed quantity 2 at its own sale price:
    // 8 + 12.
    EXPECT_DOUBLE_EQ(Valor("select sum(DEITVALORTOTAL) from ADEC01DEIT where DECODIGO = 7 and DEITSEQUENCIA > 2")
                         .toDouble(),
                     20);   // 2 x 4 + 2 x 6
}

TEST_F(RegrasDaDevolucao, CodigosMostradosComoTexto)
{
    Carrega(7);
    D().Edit();
    // An empty code stands for null and is set with Clear. The unknown "X" shows the same text as
    // null.
    const std::pair<const char*, const char*> fila[] = {
        {"N", "Devolução na Fila de Impressão"}, {"U", "Devolução Unida"}, {"", "Devolução não Impressa"},
        {"X", "Devolução não Impressa"}};
    for (const auto& [valor, texto] : fila) {
        if (*valor)
            D().FieldByName("DEFILAIMPRESSAO").SetAsString(valor);
        else
            D().FieldByName("DEFILAIMPRESSAO").Clear();
        EXPECT_EQ(D().FieldByName("DEFILAIMPRESSAO").DisplayText(), texto) << valor;
    }
    D().FieldByName("DETIPOFRETE").SetAsString("2");
    EXPECT_EQ(D().FieldByName("DETIPOFRETE").DisplayText(), "2 - Destinatário");
    // An unknown freight type shows as empty text, whereas an unknown queue code above falls back
    // to "not printed".
    D().FieldByName("DETIPOFRETE").SetAsString("9");
    EXPECT_EQ(D().FieldByName("DETIPOFRETE").DisplayText(), "");
    D().Cancel();
    I().Edit();
    I().FieldByName("DEITTIPO").SetAsString("T");
    EXPECT_EQ(I().FieldByName("DEITTIPO").DisplayText(), "Técnica");
    I().FieldByName("DEITTIPO").Clear();
    EXPECT_EQ(I().FieldByName("DEITTIPO").DisplayText(), "Nenhum");
    I().Cancel();
    // printed: the entry document's number
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO) values "
            "(4321, '01', '01', '00007', 11, current_date, '7')");
    Executa("update ADEC01DE set DEFILAIMPRESSAO = 'S' where DECODIGO = 7");
    Carrega(7);
    // The text for "S" is built from the invoice whose COD_PEDIDO is this return, so that row has
    // to exist before the load. Just the beginning and the number at the end are checked.
    const QString texto = D().FieldByName("DEFILAIMPRESSAO").DisplayText();
    EXPECT_TRUE(texto.startsWith("Nota Fiscal Impressa ") && texto.endsWith("4321")) << texto.toStdString();
}

} // namespace devolucao_regras_cego
