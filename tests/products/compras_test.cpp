// Purchase orders on a real database: numbering (also against another station), approval and the lock after it,
// the type given to the items, status and totals, receipts taken from entry documents, the copy, the insertion
// for other packages, the item totals by calculation mode, the typed total, collections and the value limit.
#include "BancoRegrasProdutos.h"
#include "fiscal/uServicosFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "platform/os/Protect.h"
#include "products/dmCompras.h"
#include "support/TestDatabase.h"
#include <QApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

// Checks purchase orders from numbering to receipt, with the rules running in the event handlers
// of quCompra and quCompraItem. SetUp adds supplier 00007 and product P1 and reads the company's
// own code. Tests then either write orders and items straight to the tables, to reach a given
// state without the rules, or post them through the datasets so that the rules run. Company
// options are changed through Empresa before the step that depends on them. Results are read from
// the tables, the datasets and the recorded messages; answers to prompts are queued before the
// call that asks.
class Compras : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, OFCODIGO) values ('00007', 'F', 'ACME', null)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_CUSTO, PRICMSENTRADA, PRIPIENTRADA, UNIDADE_MEDIDA) "
                "values ('P1', 'PARAFUSO', 10, 12, 5, 'UN')");
        // Kept trimmed because it is joined into SQL literals and into the expected messages.
        filial = Valor("select CODIGO from EA").toString().trimmed();
    }
    TdmCompras& C() { return *dmCompras(); }
    db::Query& Cab() { return C().quCompra; }
    db::Query& Itens() { return C().quCompraItem; }
    // A new order of the supplier, posted through the header rules; its number.
    int NovaOrdem()
    {
        // Loading order -1 opens the header and item queries without an existing order, ready for
        // the Insert that follows.
        C().CarregarCompras(-1);
        Cab().Insert();
        Cab().FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
        Cab().Post();
        return Cab().FieldByName("NUMERO_PEDIDO").AsInteger();
    }
    // Writes the header by SQL, so numbering, approval and the other header rules do not run. The
    // two extra strings must start with a comma and match each other in number.
    void Ordem(int numero, const QString& extra = {}, const QString& valores = {})
    {
        Executa("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, CODIGO_FORNECEDOR, BAIXADO" + extra +
                ") values (" + QString::number(numero) + ", '" + filial + "', '00007', 'O'" + valores + ")");
    }
    // Stores an item of P1 by SQL under the same comma rule. No total is computed, so a case has
    // to give the totals it needs.
    void Item(int numero, int seq, const QString& extra = {}, const QString& valores = {})
    {
        Executa("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO" + extra + ") values (" + QString::number(numero) +
                ", " + QString::number(seq) + ", 'P1'" + valores + ")");
    }
    double Num(const QString& sql) { return Valor(sql).toDouble(); }
    QString filial;
};

// A logged-in user who is not the master user, while it lives.
struct UsuarioComum {
    // The user name is a global. Saving it here and restoring it in the destructor also covers a
    // test that ends early.
    UsuarioComum() : anterior(IbUserName) { IbUserName = "COMPRADOR"; }
    ~UsuarioComum() { IbUserName = anterior; }
    QString anterior;
};

// ---------------------------------------------------------------- numbering
struct CasoNumeracao {
    const char* nome;
    // The company's ceiling for order numbers. With 0, as in the empty table, the first order is
    // still accepted.
    int teto;
    // Numbers already stored before the new order is asked for.
    std::vector<int> gravados;
    int esperado;   // 0: refused
};
class NumeracaoCompra : public Compras, public ::testing::WithParamInterface<CasoNumeracao> {};

TEST_P(NumeracaoCompra, NumeraAbaixoDoTetoDaFilial)
{
    const CasoNumeracao& c = GetParam();
    Empresa("OCNUMMAX = " + QString::number(c.teto));
    for (int n : c.gravados)
        Ordem(n);
    if (c.esperado == 0) {
        C().CarregarCompras(-1);
        Cab().Insert();
        Cab().FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
        // The refusal comes from Post, since the number is drawn there and not at Insert.
        EXPECT_THROW(Cab().Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), "Numeração máxima de Ordem de Compra atingida para a filial " + filial + ".");
        EXPECT_EQ(Cab().State(), db::DataSetState::dsInsert) << "the record stays in edit";
        EXPECT_EQ(Conta("ACOC8001"), int(c.gravados.size()));
        // A refused case has no order to examine, so the checks on stored defaults below are
        // skipped.
        return;
    }
    EXPECT_EQ(NovaOrdem(), c.esperado);
    // Nothing but the supplier was typed: type O, not approved, no quotation selected and the
    // branch are filled in by the header rules.
    EXPECT_EQ(Valor("select BAIXADO || OCAPROVADO || OCCOTACAOSELECIONADA || LOCAL_PEDIDO from ACOC8001 where "
                    "NUMERO_PEDIDO = " + QString::number(c.esperado))
                  .toString(),
              "ONN" + filial);
    EXPECT_TRUE(Auditoria().contains("Alterou Ordem de Compra|Número " + QString::number(c.esperado) + "|ACOC8001|"));
}

// With a ceiling of 500000 the stored 600001 is ignored and 12 leads to 13. With a ceiling of 13
// the next number after 12 would reach it and is refused, so a number has to stay below the
// ceiling.
INSTANTIATE_TEST_SUITE_P(Casos, NumeracaoCompra,
                         ::testing::Values(CasoNumeracao{"tabela_vazia", 0, {}, 1},
                                           CasoNumeracao{"abaixo_do_teto", 500000, {12, 600001}, 13},
                                           CasoNumeracao{"teto_atingido", 13, {12}, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Compras, OutraEstacaoTomaONumeroEntaoOProximoEUsado)
{
    bool tomou = false;
    gravador->Answer("Mor3Cpr70", "DrvDevVerificarEvento", [&](QVariantList& a) {
        // another station posts the same number between the numbering and this insert
        if (!tomou && a.value(0).toString() == "quCompra" && a.value(2).toString() == "BEFOREPOST") {
            // Set before the insert so that the BEFOREPOST of a second attempt does not take
            // another number.
            tomou = true;
            Ordem(1);
        }
        return QVariant();
    });
    // The order draws 1, finds it taken by the row inserted from the hook and tries again inside
    // the same Post, which ends with 2.
    EXPECT_EQ(NovaOrdem(), 2);
    // Without this check the test could pass on a hook that was never reached.
    EXPECT_TRUE(tomou);
    EXPECT_EQ(Conta("ACOC8001"), 2);
}

// ---------------------------------------------------------------- an order imported into an entry document
TEST_F(Compras, OrdemImportadaNumaNotaDeEntrada)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, COD_TRIB, OFICMSZERO, BASE_CALC_IPI) values (300, '5', '00', 'C',"
            " 'N')");
    // Document 41 is the header being loaded and also the highest number, so the imported document
    // is expected as 42.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (41, '01', '" +
            filial + "', '00007', 300, '2026-03-10')");
    Ordem(55);
    Item(55, 1, ", QUANTIDADE, VALOR_UNITARIO", ", 3, 10");
    Item(55, 2, ", QUANTIDADE, VALOR_UNITARIO", ", 2, 5");
    TdmFiscal& f = *dmFiscal();
    // Remembers whether the item query has its rule attached, to compare it after the import.
    const bool regraItem = bool(Itens().BeforePost);
    f.CarregarDocumento("0", "00007", "01", "300", filial);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja importar Ordem de Compra?");
    f.ImportaOrdemCompraNotaFiscalCorrente(55);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // The import creates a new document with the supplier, series and operation of the one that
    // was loaded, and leaves 41 in place.
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where DOCUMENTO = 42 and SERIE_DOC = '01' and COD_CLI = '00007'"
                    " and OPERACAO_DOC = 300")
                  .toInt(),
              1);
    EXPECT_EQ(Valor("select list(cast(QUNATIDADEPRODUTO as integer) || 'x' || cast(VALOR_UNITARIOPRODUTO as integer),"
                    " ' ') from (select QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO from ACEM14IT where DOCUMENTO = 42"
                    " order by SEQUENCIA)")
                  .toString(),
              "3x10 2x5");
    // kept as the rule says: the whole order counts as received
    EXPECT_EQ(Valor("select list(cast(QUANTIDADE_RECEBIDA as integer), ' ') from (select QUANTIDADE_RECEBIDA from"
                    " ACOC80IT where NUMERO_PEDIDO = 55 order by SEQ)")
                  .toString(),
              "3 2");
    EXPECT_TRUE(f.quMov.BeforePost != nullptr);
    // The import uses the item query too. If it returned without the rule attached, later items
    // would be posted unchecked.
    EXPECT_EQ(bool(Itens().BeforePost), regraItem);
}

// ---------------------------------------------------------------- approval and lock
TEST_F(Compras, AprovacaoPedeASenhaUmaVezEOBloqueioRecusaAAlteracao)
{
    // The company stores a hash of the password, and the typed text is checked against it.
    Empresa("SENHAMORREL = '" + os::HashPassword("segredo", 1000) + "'");
    C().CarregarCompras(-1);
    Cab().Insert();
    Cab().FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
    Cab().FieldByName("OCAPROVADO").SetAsString("S");
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(Cab().Post());
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    EXPECT_EQ(tela->History().value(0).title, "Senha para operações especiais");
    EXPECT_EQ(tela->History().value(0).text, "Informe a senha para aprovação de ordem de compra:");
    // Cancelling the prompt stops the Post just as a wrong password does. The record stays in
    // insert between attempts, so the third one posts the same typed data.
    tela->Cancel(ui::PromptKind::Password);
    EXPECT_THROW(Cab().Post(), db::EAbort);
    tela->AnswerPassword("segredo");
    Cab().Post();
    const int n = Cab().FieldByName("NUMERO_PEDIDO").AsInteger();
    EXPECT_EQ(Valor("select OCAPROVADO from ACOC8001").toString(), "S");

    // saved again approved: no password
    Cab().Edit();
    Cab().FieldByName("OBSERVACAO").SetAsString("de novo");
    EXPECT_NO_THROW(Cab().Post());
    // No answer was queued for the second save. Approval is asked for when the order becomes
    // approved, not whenever an approved order is saved.
    EXPECT_EQ(tela->Pending(), 0);

    // This option switches the lock on; until here the approved order could still be changed.
    Empresa("OCOPCAO = 'I'");
    C().CarregarCompras(n);
    Cab().Edit();
    Cab().FieldByName("OBSERVACAO").SetAsString("travada");
    EXPECT_THROW(Cab().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "O sistema está configurado para não permitir alteração na ordem de compra após a "
                                   "mesma ter sido aprovada!");
    EXPECT_EQ(Cab().State(), db::DataSetState::dsEdit);
    // The refused change is still in edit and is dropped before the deletion is tried, which the
    // lock must refuse as well.
    Cab().Cancel();
    EXPECT_THROW(Cab().Delete(), db::EAbort);
    EXPECT_EQ(Conta("ACOC8001"), 1);
}

TEST_F(Compras, RecusasDoCabecalho)
{
    // The restriction on issuing orders is for common users, so a name other than the master
    // user's has to be in force for the whole test.
    UsuarioComum comum;
    C().CarregarCompras(-1);
    Cab().Insert();
    EXPECT_THROW(Cab().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Fornecedor inválido");
    // The same pending record meets one rule after another: once the supplier is filled in, the
    // delivery forecast is asked for.
    Empresa("PRPROJECAO = 'S'");
    Cab().FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
    EXPECT_THROW(Cab().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar a data de previsão de entrega.");
    // The forecast rule is switched off again, otherwise it would stop the Post before the
    // quotation rule could.
    Empresa("PRPROJECAO = 'N', OCCOTACAORESTRITA = 'S'");
    EXPECT_THROW(Cab().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "O sistema está configurado para impedir emissão de ordem de compras por usuários "
                                   "comuns, apenas cotações de preços. Operação Abortada!");
    Cab().FieldByName("BAIXADO").SetAsString("C");
    EXPECT_NO_THROW(Cab().Post()) << "price quotations stay allowed";
    EXPECT_EQ(Conta("ACOC8001"), 1);
}

TEST_F(Compras, OTipoDoCabecalhoVaiParaOsItens)
{
    Ordem(5);
    // Header and items start as quotations, C, so that the change to O can be followed from one to
    // the other.
    Executa("update ACOC8001 set BAIXADO = 'C'");
    Item(5, 1, ", OCITBAIXADO", ", 'C'");
    Item(5, 2, ", OCITBAIXADO", ", 'C'");
    C().CarregarCompras(5);
    Cab().Edit();
    Cab().FieldByName("BAIXADO").SetAsString("O");
    Cab().Post();
    // Posting the header rewrites the type in both items, although neither was opened for edit
    // here.
    EXPECT_EQ(Valor("select list(OCITBAIXADO) from ACOC80IT").toString(), "O,O");
    EXPECT_EQ(Cab().FieldByName("BAIXADO").DisplayText(), "Ordem de Compra");
}

TEST_F(Compras, ExclusaoLevaPrevisoesEItensJuntoComOCabecalho)
{
    Ordem(8);
    Item(8, 1);
    // The forecast belongs to the order through OCCODIGO 8, and its document number is 1000000
    // plus the order number.
    Executa("insert into ACPC6001 (NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, CODIGO_FORNECEDOR, OCCODIGO, LOCAL) values "
            "('1000008', 1, '00007', 8, '1')");
    C().CarregarCompras(8);
    tela->AnswerQuestion("Não");
    EXPECT_THROW(Cab().Delete(), db::EAbort);
    // Adding the three counts gives 1 + 1 + 1 = 3. An answer of no must leave the forecast, the
    // item and the header.
    EXPECT_EQ(Conta("ACPC6001") + Conta("ACOC80IT") + Conta("ACOC8001"), 3) << "nothing removed";
    tela->AnswerQuestion("Sim", "Existem contas a pagar (previsões)");
    Cab().Delete();
    EXPECT_EQ(Conta("ACPC6001") + Conta("ACOC80IT") + Conta("ACOC8001"), 0);
    const QStringList a = Auditoria();
    EXPECT_TRUE(a.contains("Deletou Previsão de Contas à Pagar|O.C.:8|ACPC6001|")) << a.join('\n').toStdString();
    // Compared by its beginning, since the text goes on with the date, supplier and value of the
    // order.
    ASSERT_FALSE(a.filter("Deletou Ordem de Compra|Num./Data/Fornec./Valor8/").isEmpty()) << a.join('\n').toStdString();
}

// ---------------------------------------------------------------- scrolling, status and sums
TEST_F(Compras, RolarNaJanelaDeComprasPedeAsParcelasDoDocumentoDaOrdem)
{
    QStringList pedidas;
    // The service is replaced by a function that notes its arguments. It refers to a local list,
    // so it has to be removed before the test ends.
    ServicosFinanceiro().CarregaParcelasPagar = [&](const QString& f, const QString& d, const QString& c,
                                                    const QString& s) { pedidas << f + "|" + d + "|" + c + "|" + s; };
    Ordem(45);
    QWidget janela;
    // The instalments are requested while the purchase window is the active one. The window is
    // recognised by this object name, so it is shown and activated before the order is loaded.
    janela.setObjectName("fmCompras");
    janela.show();
    QApplication::setActiveWindow(&janela);
    C().CarregarCompras(45);
    ServicosFinanceiro().CarregaParcelasPagar = nullptr;
    // Order 45 is looked up as document 1000045, the same offset used for its forecasts. The last
    // two arguments are passed empty.
    EXPECT_EQ(pedidas, QStringList{"00007|1000045||"});
    EXPECT_EQ(C().iOCImpressaoCorrente, 45);
}

struct CasoStatus {
    const char* nome;
    std::vector<QString> itens;   // "quantity,received,cancelled"
    const char* status;
    // Sums expected from RetornaSaldoFaltanteOrdemCompra: ordered first, then received.
    double pedida, recebida;
};
class StatusCompra : public Compras, public ::testing::WithParamInterface<CasoStatus> {};

TEST_P(StatusCompra, DaSomaDosItens)
{
    const CasoStatus& c = GetParam();
    Ordem(3);
    int seq = 0;
    // The text of the case is spliced in as three SQL values, in the order of the columns named
    // here.
    for (const QString& i : c.itens)
        Item(3, ++seq, ", QUANTIDADE, QUANTIDADE_RECEBIDA, OCITBAIXA", ", " + i);
    C().CarregarCompras(3);
    EXPECT_EQ(Cab().FieldByName("Status").AsString(), c.status);
    double pedida = 0, recebida = 0;
    // Both sums come back through the two reference arguments.
    C().RetornaSaldoFaltanteOrdemCompra(3, pedida, recebida);
    EXPECT_DOUBLE_EQ(pedida, c.pedida);
    EXPECT_DOUBLE_EQ(recebida, c.recebida);
}

// Receiving 12 of 10 still counts as delivered, and 10 of 20 as partial. Cancelled items keep
// their quantities in the sum, so the cancelled order reports 10 + 5 = 15.
INSTANTIATE_TEST_SUITE_P(
    Casos, StatusCompra,
    ::testing::Values(CasoStatus{"aberta", {"10, 0, null"}, "Ordem de Compra Aberta", 10, 0},
                      CasoStatus{"parcial", {"10, 10, null", "10, 0, null"}, "Ordem de Compra Parcialmente Entregue", 20, 10},
                      CasoStatus{"entregue", {"10, 12, null"}, "Ordem de Compra Entregue", 10, 12},
                      CasoStatus{"cancelada", {"10, 0, 'S'", "5, 0, 'S'"}, "Ordem de Compra Cancelada", 15, 0}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Compras, TotaisPorItemTiramOICMSDaOperacaoQueZera)
{
    Empresa("OCTOTALITEM = 'S'");
    // OFICMSZERO T marks operation 102 as one whose ICMS is left out of the order's total.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, OFICMSZERO) values (102, '5', 'T')");
    Ordem(4);
    Item(4, 1, ", VALOR_TOTAL, OCITVALORIPI, OCITVALORICMS", ", 100, 5.00, 12");
    Item(4, 2, ", VALOR_TOTAL, OCITVALORIPI, OCITVALORICMS, OCITCFOP", ", 50, 2.50, 6, '102'");
    C().CarregarCompras(4);
    C().SomaCompraItem(4);
    EXPECT_DOUBLE_EQ(Cab().FieldByName("TOTAL_IPI").AsFloat(), 7.50);
    // The second item uses operation 102, so its 6 is dropped and 12 remains instead of 18. IPI is
    // still summed from both items: 5 + 2.50.
    EXPECT_DOUBLE_EQ(Cab().FieldByName("TOTAL_ICMS").AsFloat(), 12);
    // The total is 100 + 50 plus the IPI of 7.50. ICMS is not added to it.
    EXPECT_DOUBLE_EQ(Cab().FieldByName("TOTAL_DOCUMENTO").AsFloat(), 157.50);
    // SomaCompraItem fills in the header but does not post it; saving is left to the caller.
    EXPECT_EQ(Cab().State(), db::DataSetState::dsEdit);
}

TEST_F(Compras, TotalBrutoComDescontoEFreteAPagarERetencoesCortadas)
{
    Empresa("OCTOTALITEM = 'B'");
    Ordem(6, ", TOTAL_DESCONTO, AUX1, FRETE_CF, VALOR_FRETE, OCVALORINSS, OCVALORIR", ", 10, 0, 'F', 20, 3, 2");
    Item(6, 1, ", VALOR_TOTAL", ", 100");
    Item(6, 2, ", VALOR_TOTAL", ", 50.25");
    C().CarregarCompras(6);
    C().SomaCompraItem(6);
    // The items give 150.25. The retentions 3 and 2 and the freight 20 are added and the discount
    // of 10 is taken off, which makes 165.25.
    EXPECT_DOUBLE_EQ(Cab().FieldByName("TOTAL_DOCUMENTO").AsFloat(), 150.25 + 3 + 2 - 10 + 20);
    // Throws away the totals just computed, so that the next mode starts from the stored header.
    Cab().Cancel();

    Empresa("OCTOTALITEM = 'I'");
    // Item 2 has no retentions, so the sums are those of item 1. They reach the header with two
    // decimals, as 1.23 and 1.24.
    Executa("update ACOC80IT set OCITIR = 1.2345, OCITINSS = 1.2396 where SEQ = 1");
    C().SomaCompraItem(6);
    EXPECT_DOUBLE_EQ(Cab().FieldByName("OCVALORIR").AsFloat(), 1.23);
    EXPECT_DOUBLE_EQ(Cab().FieldByName("OCVALORINSS").AsFloat(), 1.24);
}

// ---------------------------------------------------------------- receipts from entry documents
class Recebimentos : public Compras {
protected:
    void SetUp() override
    {
        Compras::SetUp();
        // Three kinds of entry operation: 100 says outright that it does not settle orders, 101
        // leaves that choice empty, and 110 differs from both in its type.
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, OFBAIXAROC) values (100, '0', 'N')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (101, '0')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (110, '5')");
        // Two items of the same product with equal quantities make it visible whether a receipt
        // goes to one sequence or to the whole product.
        Ordem(9);
        Item(9, 1, ", QUANTIDADE", ", 10");
        Item(9, 2, ", QUANTIDADE", ", 10");
    }
    // Writes an entry item tied to order 9. The item sequence also serves as the day of the month
    // in a date with a fixed zero, so it must be a single digit from 1 to 9.
    void Entrada(int op, int seqOc, double q, double valor, const QString& doc = "500")
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, DATA, OCCODIGO, OCITSEQUENCIA, SEQUENCIA) values ('%1', "
                        "'1', '00007', %2, '%3', 'P1', %4, %5, '2026-03-0%6', 9, %7, %8)")
                    .arg(doc)
                    .arg(op)
                    .arg(filial)
                    .arg(q)
                    .arg(valor)
                    .arg(seqOc)
                    .arg(seqOc)
                    .arg(++sequencia));
    }
    // Raised for each entry, so that rows of the same document differ in SEQUENCIA.
    int sequencia = 0;
    // Shows an item with nothing received as 0, so a null and a zero look the same in the expected
    // text.
    QString Recebido()
    {
        return Valor("select list(cast(coalesce(QUANTIDADE_RECEBIDA, 0) as integer), '|') from ACOC80IT").toString();
    }
};

TEST_F(Recebimentos, EntradaSemEstoqueContaSoComBaixaDaOrdemVaziaOuSim)
{
    Entrada(100, 1, 4, 40);
    // With the document keys empty, the product and the order number alone select what is
    // recalculated.
    C().AtualizaQuantidadeRecebidaOC({}, {}, {}, {}, {}, "P1", 9);
    EXPECT_EQ(Recebido(), "0|0") << "OFBAIXAROC N: not a receipt";
    Entrada(101, 1, 3, 30, "501");
    C().AtualizaQuantidadeRecebidaOC({}, {}, {}, {}, {}, "P1", 9);
    // The entry names sequence 1, but without the sequence option its 3 units are credited to both
    // items.
    EXPECT_EQ(Recebido(), "3|3") << "without a sequence match every item of the product receives";
    EXPECT_DOUBLE_EQ(Num("select OCITVALORTOTALRECEBIDO from ACOC80IT where SEQ = 1"), 30);
}

TEST_F(Recebimentos, PorSequenciaSoOItemDaSequenciaEBaixaDeEntradaDiminui)
{
    // This option makes receipts follow the item sequence given in the entry.
    Empresa("OCOPCAO = 'G'");
    Entrada(110, 2, 10, 100);
    // a sibling package calls the library's exported entry after writing the entry item
    using Fn = void (*)(const char*, const char*, const char*, const char*, const char*, const char*, int);
    // dlsym finds the function by name among the loaded symbols and checks nothing about its
    // parameters, so the type Fn has to follow the exported signature exactly.
    auto fn = reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, "AtualizaQuantidadeRecebidaOC"));
    ASSERT_NE(fn, nullptr);
    // Here the document identifies the entry, the product is blank and the order is 0: the routine
    // gets both from the entry item.
    fn("500", "1", "110", "00007", filial.toUtf8().constData(), "", 0);
    EXPECT_EQ(Recebido(), "0|10");
    EXPECT_EQ(Valor("select NO_DOCUMENTO_RECEBIDO from ACOC80IT where SEQ = 2").toInt(), 500);
    // Item 1 is completed by hand. With 10 of 10 on each item the order counts as delivered.
    Executa("update ACOC80IT set QUANTIDADE_RECEBIDA = 10 where SEQ = 1");
    C().CarregarCompras(9);
    EXPECT_EQ(Cab().FieldByName("Status").AsString(), "Ordem de Compra Entregue");

    // Marking the entry as cancelled takes it out of the receipts. No quantity is touched here, so
    // the drop must come from the recalculation.
    Executa("update ACEM14IT set BAIXA = 'C'");
    ASSERT_TRUE(dmFiscal()->AtualizaQuantidadeRecebidaOC) << "the document rules reach the routine";
    dmFiscal()->AtualizaQuantidadeRecebidaOC({}, {}, {}, {}, {}, "P1", 9);
    // Item 1 falls back to 0 too, although its 10 was written by hand: the routine recomputes the
    // quantity from the entries rather than adding to it.
    EXPECT_EQ(Recebido(), "0|0");
}

TEST_F(Recebimentos, AsSolicitacoesDaCotacaoRecebidaFicamFinalizadas)
{
    Executa("insert into ACOC8001SO (NUMERO_PEDIDO, BAIXADO) values (77, 'A')");
    // The quotation ties request 77 to order 9 through CODOCUMENTORECEBIDO, which is the path from
    // the receipt to the request.
    Executa("insert into ACOC8001CO (CONUMEROCOTACAO, COSEQUENCIA, CODOCUMENTORECEBIDO, SONUMEROSOLICITACAO) "
            "values (1, 1, '9', 77)");
    Entrada(110, 1, 1, 10);
    C().AtualizaQuantidadeRecebidaOC("500", "1", "110", "00007", filial, {}, 0);
    // The request moves from A to F once goods of its order arrive, even though 1 unit of the 10
    // ordered was received.
    EXPECT_EQ(Valor("select BAIXADO from ACOC8001SO").toString(), "F");
}

// ---------------------------------------------------------------- copy and insertion for other packages
TEST_F(Compras, CopiaComecaNaoRecebidaNaoCanceladaENaoAprovada)
{
    // The source is approved, received and cancelled, so that a state carried into the copy would
    // show.
    Ordem(20, ", OCAPROVADO, OBSERVACAO", ", 'S', 'ORIGINAL'");
    Item(20, 1, ", QUANTIDADE, QUANTIDADE_RECEBIDA, OCITBAIXA, VALOR_UNITARIO", ", 5, 5, 'S', 7");
    const int nova = C().DuplicaCadastroOrdemCompra(20);
    EXPECT_EQ(nova, 21);
    EXPECT_EQ(Valor("select OCAPROVADO || OBSERVACAO from ACOC8001 where NUMERO_PEDIDO = 21").toString(), "NORIGINAL");
    // The copy has nothing received and no cancellation mark, shown as a dash, and keeps the unit
    // price of 7.
    EXPECT_EQ(Valor("select cast(coalesce(QUANTIDADE_RECEBIDA, 0) as integer) || coalesce(OCITBAIXA, '-') || "
                    "cast(VALOR_UNITARIO as integer) from ACOC80IT where NUMERO_PEDIDO = 21")
                  .toString(),
              "0-7");
    // Order number 0 is refused with EAbort before anything is copied.
    EXPECT_THROW(C().DuplicaCadastroOrdemCompra(0), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rCódigo da Ordem de Compra é inválido!");
}

TEST_F(Compras, InserirProdutoCriaAOrdemComQuantidadeUm)
{
    // Both variables work in two directions: a quantity of 0 comes back as 1, and order -1 asks
    // for a new order and comes back with its number.
    double quantidade = 0;
    int numero = -1;
    C().InserirProdutoOC(quantidade, numero, "P1", "00007", "10/03/26", "", 10, false, false, true, false, 0);
    EXPECT_EQ(numero, 1);
    EXPECT_DOUBLE_EQ(quantidade, 1);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso! Número da OC: 1");
    EXPECT_EQ(Valor("select BAIXADO || OCAPROVADO || CODIGO_FORNECEDOR from ACOC8001").toString(), "ON00007");
    EXPECT_EQ(Valor("select SEQ || '|' || QUANTIDADE || '|' || OCITBAIXADO from ACOC80IT").toString(), "1|1.000000000000000|O");
    // The header total is saved together with the item, so the caller has no second step to do.
    EXPECT_DOUBLE_EQ(Num("select TOTAL_DOCUMENTO from ACOC8001"), Num("select VALOR_TOTAL from ACOC80IT"));

    // With the first of the four flags set, the quantity is asked for. Cancelling that prompt
    // raises an exception and adds no item to order 1.
    tela->Cancel(ui::PromptKind::Number);
    EXPECT_ANY_THROW(C().InserirProdutoOC(quantidade, numero, "P1", "00007", "", "", 10, true, false, false, false, 0));
    EXPECT_EQ(tela->LastMessage(), "Quantidade inválida! Operação Abortada.");
    EXPECT_EQ(Conta("ACOC80IT"), 1);
}

TEST_F(Compras, InsercaoDoPlanejamentoGuardaAEstimativaEOsIndicadores)
{
    double quantidade = 5;
    int numero = -1;
    // This overload also takes the estimate and the five planning figures, 11 to 15, which are
    // stored with the item.
    C().InserirProdutoOC(quantidade, 7.5, numero, "P1", "00007", "10/03/26", 2, false, true, false, true, 11, 12, 13,
                         14, 15);
    QStringList gravados;
    for (const char* c : {"OCITESTIMADA", "OCITINSESTOQUE", "OCITINSBRUTA", "OCITINSABERTA", "OCITINSPONDERADA",
                          "OCITINSMEDIA", "IPI", "VALOR_TOTAL"})
        gravados << QString::number(Num(QString("select %1 from ACOC80IT").arg(c)));
    // Quantity 5 at price 2 gives 10. The product's own IPI of 5% would have made it 10.50, but
    // the call asks for it to be zeroed.
    EXPECT_EQ(gravados.join('|'), "7.5|11|12|13|14|15|0|10") << "IPI zeroed on request";
    // The receipt date is compared with today, not with the 10/03/26 passed in the call.
    EXPECT_EQ(Valor("select cast(DATA_RECEBIMENTO as date) from ACOC80IT").toDate(), QDate::currentDate());
    EXPECT_EQ(tela->History().size(), 0) << "no message asked for";
}

TEST_F(Compras, CancelarAOrdemMarcaCadaItemSoDepoisDoSim)
{
    Ordem(4);
    Item(4, 1, ", QUANTIDADE", ", 3");
    Item(4, 2, ", QUANTIDADE", ", 4");
    tela->AnswerQuestion("Não", "Você deseja cancelar esta ordem de compra?");
    C().CancelaOrdemDeCompra(4);
    // An answer of no ends the routine quietly, without an exception and without marking an item.
    EXPECT_EQ(Valor("select count(*) from ACOC80IT where OCITBAIXA = 'S'").toInt(), 0);
    tela->AnswerQuestion("Sim", "Você deseja cancelar esta ordem de compra?");
    C().CancelaOrdemDeCompra(4);
    EXPECT_EQ(Valor("select count(*) from ACOC80IT where OCITBAIXA = 'S'").toInt(), 2);
    // The status of the loaded header already shows the cancellation, with no reload by the test.
    EXPECT_EQ(Cab().FieldByName("Status").AsString(), "Ordem de Compra Cancelada");
}

struct CasoAtraso {
    const char* nome;
    // The limit in days, kept as text in the company record. 0 means no limit.
    const char* maximo;
    int diasDepois;   // arrival after the forecast
    bool avisa;
};
class AtrasoEntrega : public Compras, public ::testing::WithParamInterface<CasoAtraso> {};

TEST_P(AtrasoEntrega, AvisaSoAlemDoLimiteDaEmpresa)
{
    const CasoAtraso& c = GetParam();
    Empresa(QString("OCATRASOMAXIMO = '%1'").arg(c.maximo));
    const QDate prevista(2026, 3, 10);
    C().VerificaOCAtrasoEntrega("P1", prevista.addDays(c.diasDepois), prevista);
    if (c.avisa)
        EXPECT_EQ(tela->LastMessage(), "Produto P1 - PARAFUSO excedeu o limite de atraso da ordem de compra");
    else
        EXPECT_EQ(tela->History().size(), 0);
}
// With a limit of 5, a delay of 5 days passes and 6 gives the warning. With 0, even 30 days give
// none.
INSTANTIATE_TEST_SUITE_P(Casos, AtrasoEntrega,
                         ::testing::Values(CasoAtraso{"SemLimite", "0", 30, false},
                                           CasoAtraso{"NoLimite", "5", 5, false},
                                           CasoAtraso{"UmDiaAlem", "5", 6, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Compras, UltimasComprasDoClienteSemSerieACNemOperacaoSemVenda)
{
    // Operation 200 counts as a sale and 205 does not. The two differ here in TIPO_OP alone.
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (200, '1')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (205, '5')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA) values ('P2', 'PORCA', 'UN')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA) values ('P3', 'ARRUELA', 'UN')");
    int sequencia = 0;
    // Writes one outgoing item for customer 00099. The total is ten times the quantity, so the
    // average value is 10 whatever the quantity.
    auto saida = [&](const char* produto, int op, const char* serie, double q, const char* data) {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, DATA, SEQUENCIA) values ('700', '%1', '00099', %2, "
                        "'%3', '%4', %5, %6, '%7', %8)")
                    .arg(serie)
                    .arg(op)
                    .arg(filial)
                    .arg(produto)
                    .arg(q)
                    .arg(q * 10)
                    .arg(data)
                    .arg(++sequencia));
    };
    saida("P1", 200, "1", 2, "2026-03-01");
    saida("P2", 200, "1", 4, "2026-03-05");
    // P3 appears twice, once in series AC and once under operation 205, and must be missing from
    // the list for both reasons.
    saida("P3", 200, "AC", 1, "2026-03-06");
    saida("P3", 205, "1", 1, "2026-03-07");
    C().ListaUltimasCompras("00099");
    QStringList linhas;
    for (C().QuUltimasCompras.First(); !C().QuUltimasCompras.Eof(); C().QuUltimasCompras.Next())
        linhas << C().QuUltimasCompras.FieldByName("CODIGO").AsString().trimmed() + "|" +
                      QString::number(C().QuUltimasCompras.FieldByName("VALORMEDIO").AsFloat());
    // P2 was sold on the 5th and P1 on the 1st. The averages are 40 / 4 and 20 / 2.
    EXPECT_EQ(linhas, (QStringList{"P2|10", "P1|10"})) << "newest first";

    Empresa("PVCLIENTEPADRAO = '00001'");
    C().ListaUltimasCompras("");
    // The query was open from the listing above, so a blank customer also has to leave the earlier
    // result closed.
    EXPECT_FALSE(C().QuUltimasCompras.Active()) << "a blank customer opens nothing";
    Empresa("PVCLIENTEPADRAO = '00099'");
    // Closed first, so that an open query afterwards could come from nothing but the call under
    // test.
    C().QuUltimasCompras.Close();
    C().ListaUltimasCompras("00099");
    EXPECT_FALSE(C().QuUltimasCompras.Active()) << "the default customer is not listed";
}

// ---------------------------------------------------------------- items
struct CasoTotalItem {
    const char* nome;
    const char* modo;
    // Quantity and unit price, then percentages for discount, IPI, ICMS and financial cost, and
    // last the total expected.
    double q, u, d, ipi, icms, cf, esperado;
};
class TotalItem : public Compras, public ::testing::WithParamInterface<CasoTotalItem> {};

TEST_P(TotalItem, PeloModoDeCalculo)
{
    const CasoTotalItem& c = GetParam();
    Empresa(QString("OCTOTALITEM = '%1'").arg(c.modo));
    Ordem(1);
    C().CarregarCompras(1);
    Itens().Append();
    // The product goes in before the numbers, so that values it brings along are overwritten by
    // those of the case.
    Itens().FieldByName("CODIGO").SetAsString("P1");
    for (const auto& [campo, v] : {std::pair{"QUANTIDADE", c.q}, {"VALOR_UNITARIO", c.u}, {"DESCONTO", c.d},
                                   {"IPI", c.ipi}, {"ICMS", c.icms}, {"CUSTO_FINANCEIRO", c.cf}})
        Itens().FieldByName(campo).SetAsFloat(v);
    Itens().Post();
    EXPECT_DOUBLE_EQ(Num("select VALOR_TOTAL from ACOC80IT"), c.esperado);
}

// B takes 10% off 30 and adds IPI on the full 30: 27 + 1.50 = 28.50. L charges IPI on the
// discounted 27: 27 + 1.35 = 28.35. S rounds to cents: 3 x 3.3333 = 9.9999 becomes 10.00, and 3 x
// 3.3316 = 9.9948 becomes 9.99.
INSTANTIATE_TEST_SUITE_P(Casos, TotalItem,
                         ::testing::Values(CasoTotalItem{"bruto", "B", 3, 10, 10, 5, 0, 0, 28.50},
                                           CasoTotalItem{"liquido", "L", 3, 10, 10, 5, 0, 0, 28.35},
                                           CasoTotalItem{"custo_financeiro", "D", 2, 10, 10, 10, 12, 1, 27.50},
                                           CasoTotalItem{"simples_arredonda", "S", 3, 3.3333, 0, 0, 0, 0, 10.00},
                                           CasoTotalItem{"simples_arredonda_baixo", "S", 3, 3.3316, 0, 0, 0, 0, 9.99}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Compras, ProdutoDigitadoTrazSeusValoresEASomaVaiAoCabecalho)
{
    Ordem(2);
    C().CarregarCompras(2);
    Itens().Append();
    EXPECT_EQ(Itens().FieldByName("SEQ").AsInteger(), 1);
    // Typing the code in small letters finds P1 and brings its description, cost, IPI and ICMS
    // into the item.
    Itens().FieldByName("CODIGO").SetText("p1");
    EXPECT_EQ(Itens().FieldByName("CODIGO").AsString(), "P1");
    EXPECT_EQ(Itens().FieldByName("DESCRICAOPRODUTO").AsString(), "PARAFUSO");
    EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_UNITARIO").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(Itens().FieldByName("IPI").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(Itens().FieldByName("ICMS").AsFloat(), 12);
    Itens().FieldByName("QUANTIDADE").SetText("2");
    Itens().Post();
    EXPECT_DOUBLE_EQ(Num("select TOTAL_DOCUMENTO from ACOC8001"), 0) << "the header is left in edit";
    Cab().Post();
    // The new sum waited in the header until this Post: 2 x 10 = 20 plus 5% IPI makes 21.
    EXPECT_DOUBLE_EQ(Num("select TOTAL_DOCUMENTO from ACOC8001"), 21);
    QStringList eventos = Eventos("quCompraItem");
    // Scroll events depend on how the query moves, so they are removed before the order of the
    // rules is compared.
    eventos.removeAll("AFTERSCROLL");
    EXPECT_EQ(eventos.mid(0, 3), (QStringList{"ONNEWRECORD", "BEFOREPOST", "AFTERPOST"}));

    Itens().Append();
    EXPECT_THROW(Itens().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código Produto não informado.");
    // The refused row is still in insert and is completed step by step, so the next Post gets past
    // the code and stops at the quantity.
    Itens().FieldByName("CODIGO").SetText("P1");
    Itens().FieldByName("QUANTIDADE").SetAsFloat(0);
    EXPECT_ANY_THROW(Itens().Post());
    EXPECT_EQ(tela->LastMessage(), "Quantidade Inválida");
    // Text that is no number is refused while typing, before any Post.
    EXPECT_ANY_THROW(Itens().FieldByName("QUANTIDADE").SetText("dois"));
    EXPECT_EQ(tela->LastMessage(), "Valor informado não trata-se de um número real.");
    Itens().FieldByName("QUANTIDADE").SetText("1.000");
    EXPECT_DOUBLE_EQ(Itens().FieldByName("QUANTIDADE").AsFloat(), 1000) << "a dot is a thousands separator";
}

TEST_F(Compras, OperacaoDoItemPelaRegraFiscalDoFornecedor)
{
    // The company's state, SP, is one side of the fiscal rule; the supplier's state is the other.
    Empresa("NFBLOQUEARUFOPERACAO = 'R', ESTADO = 'SP', NFTRANSACAO = null");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FUF) values ('F1', 'F', 'FORNECEDOR F1', 'RJ')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, OFREGRAFISCAL) values (100, '5', 'S')");
    // Classification 5 links product and rule: the product refers to it, and the rule's FLCODIGO
    // has the same value.
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF) values (5, '84713012')");
    Executa("update ACEC1101 set CLASSIFICACAO_FISCAL = '5' where CODIGO = 'P1'");
    Executa("insert into AFVC10OR (ORCODIGO, ORID, FLCODIGO, ORUFORIGEM) values (1, 'C', 5, 'SP')");
    // For RJ the rule holds two operations, 101 and 103. A purchase has to take the one in
    // OFCODIGOENTRADA.
    Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, OFCODIGOENTRADA, MGCODIGO)"
            " values (1, 1, 'RJ', '101', '103', '007')");
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, CODIGO_FORNECEDOR, BAIXADO, OFCODIGO, ORCTCODIGO) values"
            " (3, '" + filial + "', 'F1', 'O', '100', 0)");
    C().CarregarCompras(3);
    Itens().Append();
    Itens().FieldByName("CODIGO").SetText("P1");
    EXPECT_EQ(Itens().FieldByName("OCITCFOP").AsString(), "103");
    // no rule for the supplier's state: the answer stands as it comes, the order's operation
    Itens().Cancel();
    // MG has no line under this rule, so the item falls back to operation 100 from the order's
    // header.
    Executa("update AUGC0501 set FUF = 'MG' where FCOD = 'F1'");
    Itens().Append();
    Itens().FieldByName("CODIGO").SetText("P1");
    EXPECT_EQ(Itens().FieldByName("OCITCFOP").AsString(), "100");
}

TEST_F(Compras, CodigoNoFornecedorDigitadoTrazOProdutoComAsMascarasDaEmpresa)
{
    Executa("update ACEC1101 set PRATIVO = 'S', PRCODIGOFORNECEDOR = 'AB-1' where CODIGO = 'P1'");
    // Set before the order is loaded, since the test expects the loaded item fields to carry the
    // mask with three decimals.
    Empresa("UGDECIMALQTDE = '3'");
    Ordem(2);
    C().CarregarCompras(2);
    EXPECT_EQ(Itens().FieldByName("QUANTIDADE").DisplayFormat, "###,###,###,##0.000");
    Itens().Append();
    // Setting the supplier's code runs the lookup even without typed text, and small letters still
    // match AB-1.
    Itens().FieldByName("PRCODIGOFORNECEDOR").SetAsString("ab-1");
    EXPECT_EQ(Itens().FieldByName("CODIGO").AsString(), "P1");
    EXPECT_EQ(Itens().FieldByName("DESCRICAOPRODUTO").AsString(), "PARAFUSO");
    EXPECT_EQ(Itens().FieldByName("PRCODIGOFORNECEDOR").AsString(), "AB-1") << "the product's own code, stored once";
    Itens().Cancel();

    Itens().Append();
    EXPECT_THROW(Itens().FieldByName("PRCODIGOFORNECEDOR").SetAsString("NAO-HA"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código no Fabricante Não Encontrado!");
    // A code that is not found leaves the product empty, so the row cannot keep half of an earlier
    // choice.
    EXPECT_TRUE(Itens().FieldByName("CODIGO").AsString().isEmpty());
}

TEST_F(Compras, FracaoEmUnidadeSemFracaoGuardaAParteInteira)
{
    Empresa("UGCONTROLEFRACAO = 'S'");
    // Unit UN, the one P1 uses, is marked as not accepting fractions.
    Executa("insert into UNMED (CODIGO, DESCRICAO, UMFRACIONA) values ('UN', 'UN', 'N')");
    Ordem(2);
    C().CarregarCompras(2);
    Itens().Append();
    Itens().FieldByName("CODIGO").SetText("P1");
    // The comma is the decimal mark here. The 2.5 is cut to 2 and a message is shown, but typing
    // is not aborted.
    Itens().FieldByName("QUANTIDADE").SetText("2,5");
    EXPECT_DOUBLE_EQ(Itens().FieldByName("QUANTIDADE").AsFloat(), 2);
    EXPECT_EQ(tela->LastMessage(),
              "Unidade de medida \"UN\" não está configurada para permitir quantidades fracionadas.");
}

TEST_F(Compras, TotalDigitadoRecalculaOUnitarioComODesconto)
{
    Ordem(2);
    C().CarregarCompras(2);
    Itens().Append();
    Itens().FieldByName("CODIGO").SetText("P1");
    Itens().FieldByName("QUANTIDADE").SetAsFloat(3);
    Itens().FieldByName("DESCONTO").SetAsFloat(10);
    // Zeroes the 5% brought by P1, so that the total depends on price, quantity and discount
    // alone.
    Itens().FieldByName("IPI").SetAsFloat(0);
    tela->AnswerQuestion("Sim", "Deseja recalcular valor unitário?");
    Itens().FieldByName("VALOR_TOTAL").SetText("90");
    // The 90 is already net of 10%, so the gross total is 100 and the unit price 33.33: 30 from
    // the net value plus a third of the 10 taken off.
    EXPECT_NEAR(Itens().FieldByName("VALOR_UNITARIO").AsFloat(), 30 + (90 * 0.1 / 0.9) / 3, 1e-9);
    Itens().Post();
    EXPECT_DOUBLE_EQ(Num("select VALOR_TOTAL from ACOC80IT"), 90) << "the save recomputes the total by the mode";
}

TEST_F(Compras, ColecaoDigitadaInsereSeusProdutos)
{
    // Both products carry collection 123 and no cost; their sale prices are 4 and 6.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_EMB_COLECAO, PCO_VENDA) values ('C1', 'A', '123', 4)");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COD_EMB_COLECAO, PCO_VENDA) values ('C2', 'B', '123', 6)");
    Ordem(2);
    C().CarregarCompras(2);
    Itens().Append();
    // COL followed by three digits names a collection instead of a product.
    Itens().FieldByName("CODIGO").SetText("col123");
    Itens().FieldByName("QUANTIDADE").SetAsFloat(2);
    tela->AnswerQuestion("OK", "Deseja abrir coleção?");
    // The Post aborts even though the products were inserted: their rows stand in for the typed
    // one.
    EXPECT_THROW(Itens().Post(), db::EAbort);
    EXPECT_EQ(Valor("select list(CODIGO || ':' || SEQ, ' ') from ACOC80IT").toString(), "C1:1 C2:2")
        << "the typed row is not posted";
    EXPECT_TRUE(Itens().Active());
    EXPECT_EQ(Itens().RecNo(), 2) << "reopened on its last row";
    // The quantity of 2 applies to both products, at their sale prices: 2 x 4 + 2 x 6 = 20.
    EXPECT_DOUBLE_EQ(Cab().FieldByName("TOTAL_DOCUMENTO").AsFloat(), 20);

    Itens().Append();
    Itens().FieldByName("CODIGO").SetText("COL1234");
    EXPECT_NO_THROW(Itens().Post()) << "seven characters are no collection";
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(Compras, PrecoSoDaRelacaoSemRelacaoEZeroEAvisoDeNaoVinculado)
{
    // Under these options the price comes from the supplier relation alone, and an item without a
    // relation gets a notice.
    Empresa("OCPRECOFORNECEDOR = 'U', OCOPCAO = 'F'");
    Ordem(2);
    C().CarregarCompras(2);
    Itens().Append();
    Itens().FieldByName("CODIGO").SetText("P1");
    // There is no relation row, so the price is 0 and not the product's cost of 10.
    EXPECT_DOUBLE_EQ(Itens().FieldByName("VALOR_UNITARIO").AsFloat(), 0);
    Itens().Post();
    EXPECT_EQ(tela->LastMessage(), "Este produto ainda não está vinculado a este fornecedor");
    EXPECT_EQ(Conta("ACOC80IT"), 1) << "the item stays saved";
}

struct CasoLimite {
    const char* nome;
    double totalGravado;   // the order's stored total
    double itemGravado;    // the stored item's total (0: a new item)
    double novo;           // the item's new total
    bool aceito;
};
class LimiteCompra : public Compras, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(LimiteCompra, OrdemComONovoTotalDoItem)
{
    const CasoLimite& c = GetParam();
    // The case runs as a common user, because the value limit is meant for users other than the
    // master.
    UsuarioComum comum;
    Empresa("OCVALORMAXIMO = 1000");
    Ordem(2, ", TOTAL_DOCUMENTO", ", " + QString::number(c.totalGravado));
    // The stored item has quantity 1 and its unit price equals its total, so a new unit price is
    // also the new total.
    if (c.itemGravado > 0)
        Item(2, 1, ", QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL", QString(", 1, %1, %1").arg(c.itemGravado));
    C().CarregarCompras(2);
    if (c.itemGravado > 0)
        Itens().Edit();
    else {
        Itens().Append();
        Itens().FieldByName("CODIGO").SetText("P1");
        Itens().FieldByName("QUANTIDADE").SetAsFloat(1);
        // Without the product's 5% IPI the item's total is exactly the price of the case, which
        // matters at a limit tested to the cent.
        Itens().FieldByName("IPI").SetAsFloat(0);
    }
    Itens().FieldByName("VALOR_UNITARIO").SetAsFloat(c.novo);
    if (c.aceito)
        EXPECT_NO_THROW(Itens().Post());
    else {
        EXPECT_THROW(Itens().Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), "Valor da Ordem de Compra Excede o Limite Permitido!");
        EXPECT_NE(Itens().State(), db::DataSetState::dsBrowse) << "the record stays in edit";
    }
}

// The check is stored total minus old item plus new item against 1000. 900 + 100 is exactly 1000
// and passes; 900 + 100.01 does not. 900 - 100 + 300 = 1100 is refused. 1000.01 - 100 + 50 =
// 950.01 passes, so an order above the limit can still be reduced.
INSTANTIATE_TEST_SUITE_P(Casos, LimiteCompra,
                         ::testing::Values(CasoLimite{"novo_no_limite", 900, 0, 100.00, true},
                                           CasoLimite{"novo_acima", 900, 0, 100.01, false},
                                           CasoLimite{"item_aumentado", 900, 100, 300, false},
                                           CasoLimite{"acima_e_item_reduzido", 1000.01, 100, 50, true}),
                         [](const auto& i) { return std::string(i.param.nome); });

} // namespace
