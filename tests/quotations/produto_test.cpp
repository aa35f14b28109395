// The product and the unit value typed into a quotation item.
#include "BancoOrcamento.h"
#include "core/uSessao.h"
#include "platform/os/Protect.h"
#include "sales/dmVendas.h"
#include <QDate>
#include <tuple>

namespace {

// Types product codes and unit values into a quotation item and checks what the typing filled in.
// Digita makes sure a quotation is open, appends an item and sets CODIGO; the expectations then
// read the item through F and the messages and questions through tela. Prices, discounts and
// settings are stored by SQL before the typing, because the item takes its values at that moment.
// No test here posts the item: one that types again cancels the previous item first, so the next
// Digita starts from a new one.
class Produto : public BancoOrcamento {
public:
    // Quotation 00042 revision 1 of customer 00001 loaded, a new item with the product typed.
    void Digita(const QString& produto)
    {
        // The first call in a test creates the revision and loads it; later calls find the dataset
        // open and just append. A test that closes the quotation has to load it again itself, as
        // AliquotaDeICMSPelaOperacao does, or this branch would ask for revision 1 a second time.
        if (!O().quOrcamento.Active()) {
            Revisao("00042", 1);
            O().CarregaOrcamento("00042");
        }
        O().quOrcamentoItem.Append();
        F("CODIGO").SetAsString(produto);
    }
    db::Field& F(const char* nome) { return O().quOrcamentoItem.FieldByName(nome); }
};

TEST_F(Produto, CodigoDesconhecidoCancelaOItem)
{
    Digita("XX");
    EXPECT_EQ(tela->LastMessage(), "Produto não cadastrado.");
    // A refused code leaves no half-filled item behind: the dataset is back in browse with no row,
    // which is why this test has no Cancel.
    EXPECT_EQ(O().quOrcamentoItem.State(), db::DataSetState::dsBrowse);
    EXPECT_TRUE(O().quOrcamentoItem.IsEmpty());
}

TEST_F(Produto, DadosEPrecoDoProduto)
{
    Digita("P1");
    EXPECT_EQ(F("DESCRICAO").AsString(), "Parafuso");
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(F("VEITVALORUNITARIOIPI").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(F("PCO_CUSTO").AsFloat(), 8);
    O().quOrcamentoItem.Cancel();
}

TEST_F(Produto, PrecoPromocionalPerguntado)
{
    Empresa("PVDESCONTOCOLUNA = 'P'");
    // The promotion runs from yesterday to tomorrow, counted from the current date, so today lies
    // inside it whenever the test runs.
    Executa(QString("update ACEC1101 set PRPRECOPROMOCIONAL = 8.50, PRINICIOPROMOCAO = '%1', PRDATAPROMOCAO = '%2' "
                    "where CODIGO = 'P1'")
                .arg(QDate::currentDate().addDays(-1).toString("yyyy-MM-dd"),
                     QDate::currentDate().addDays(1).toString("yyyy-MM-dd")));
    const QString pergunta = "O produto está com preço promocional de R$ 8,50\nDeseja utilizá-lo?";
    // The answer is queued before the typing because the question comes up while CODIGO is being
    // set. "Não" keeps the 10.00 and leaves the item unmarked; "Sim" below gives 8.50 and the mark
    // "S".
    tela->AnswerQuestion("Não", pergunta);
    Digita("P1");
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 10);
    EXPECT_NE(F("VEITPROMOCAO").AsString(), "S");
    O().quOrcamentoItem.Cancel();
    tela->AnswerQuestion("Sim", pergunta);
    Digita("P1");
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 8.5);
    EXPECT_EQ(F("VEITPROMOCAO").AsString(), "S");
    // Two answers were queued, so nothing pending means that the question was asked both times.
    EXPECT_EQ(tela->Pending(), 0);
    O().quOrcamentoItem.Cancel();
}

TEST_F(Produto, PromocaoEsgotadaNaoPergunta)
{
    Empresa("PVDESCONTOCOLUNA = 'P'");
    const QString ontem = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    Executa(QString("update ACEC1101 set PRPRECOPROMOCIONAL = 8.50, PRINICIOPROMOCAO = '%1', PRDATAPROMOCAO = '%2', "
                    "PRQUANTIDADEPROMOCAO = 5 where CODIGO = 'P1'")
                .arg(ontem, QDate::currentDate().addDays(1).toString("yyyy-MM-dd")));
    // The sale carries the promotion mark and the current time, inside the period that began
    // yesterday. Its quantity equals the limit of 5 exactly, so this is the edge case: a limit
    // just reached already ends the promotion.
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, VEITPROMOCAO, DATA_EMISSAO) "
            "values ('00007', 1, 'P1', 5, 8.5, 'S', current_timestamp)");
    Digita("P1");
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 10);
    EXPECT_TRUE(tela->History().isEmpty()) << "the five sold in promotion used it up: no question";
    O().quOrcamentoItem.Cancel();
}

TEST_F(Produto, MelhorDescontoDasFontesValidasHoje)
{
    Empresa("AT_PRECO_VENDA = 'S'");
    const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
    const QString ontem = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    Executa("insert into RAMO (COD_RAMO, DESC_RAMO, RADESCONTOPROD) values ('01', 'Varejo', 1)");
    // The customer has a discount of 5 and belongs to RAMO 01, which offers 1; the product row
    // itself offers 2 further down. The dated rows then compete with these three.
    Executa("update AUGC0301 set CLDESCONTO = 5, RAMO = '01' where CODIGO_CLIENTE = '00001'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('010', 'Fixadores')");
    Executa("update ACEC1101 set DESCONTO = 2, GRUPO = '010', GRCODIGOSUBGRUPO = '011' where CODIGO = 'P1'");
    int seq = 0;
    // Just the end date differs in kind: the rows for P1 and the subgroup end today, the group's
    // ended yesterday. The ended row has the highest figure, so letting it through would show as 6
    // instead of 5. Each arg call fills the lowest markers still left (%1, then %2 and %3, then
    // %4, then %5 and %6), so the calls must keep this order.
    for (const auto& [id, chave, desconto, fim] :
         {std::tuple{"P", "P1", 4, hoje}, std::tuple{"G", "010", 6, ontem}, std::tuple{"S", "011", 3, hoje}})
        Executa(QString("insert into ACEC11PD (PDSEQUENCIA, PDID, PRCODIGO, CLCODIGO, PDDESCONTO, PDVALIDADEINICIAL, "
                        "PDVALIDADEFINAL) values (%1, '%2', '%3', '00001', %4, '%5', '%6')")
                    .arg(++seq)
                    .arg(id, chave)
                    .arg(desconto)
                    .arg(QDate::currentDate().addDays(-10).toString("yyyy-MM-dd"), fim));
    Digita("P1");
    EXPECT_DOUBLE_EQ(F("DESCONTO").AsFloat(), 5) << "the customer's 5 over the product's 4 and the subgroup's 3; the "
                                                    "group's 6 ended yesterday";
    EXPECT_DOUBLE_EQ(F("VEITDESCORIGINAL").AsFloat(), 5);
    O().quOrcamentoItem.Cancel();
}

TEST_F(Produto, CodigoDeColecaoSomaOsProdutosDaColecao)
{
    Executa("insert into ACEC1301 (CODIGO, DESCRICAO) values ('123', 'Verão')");
    // The collection's product has a price of its own, 1, to tell the sources apart: the sum of V1
    // and V2 is 10 + 15.50 = 25.50, while the product's own price would give 1 and adding it to
    // the sum 26.50.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('COL123', 'Coleção Verão', 1)");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, COD_EMB_COLECAO) values ('V1', 'Camisa', 10, '123')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, COD_EMB_COLECAO) values ('V2', 'Bermuda', 15.50, '123')");
    // This code also begins with COL123 but is one character longer, so it must keep its own price
    // of 7 and not the collection's sum.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('COL1234', 'Outro', 7)");
    Digita("COL123");
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 25.50);
    O().quOrcamentoItem.Cancel();
    Digita("COL1234");
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 7) << "seven characters: an ordinary code";
    O().quOrcamentoItem.Cancel();
}

TEST_F(Produto, DescontoDoClienteNoPrecoSobTabela7)
{
    Empresa("AT_PRECO_VENDA = '7'");
    Executa("update AUGC0301 set CLDESCONTO = 10 where CODIGO_CLIENTE = '00001'");
    Executa("update ACEC1101 set PCO_VENDA = 12.40 where CODIGO = 'P1'");
    Digita("P1");
    // The customer's 10% is already inside the price, 12.40 x 0.90 = 11.16. DESCONTO stays 0, or
    // the same discount would count twice.
    EXPECT_DOUBLE_EQ(F("DESCONTO").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 11.16);
    EXPECT_DOUBLE_EQ(F("VEITVALORORIGINAL").AsFloat(), 11.16);   // the last step takes VALOR
    O().quOrcamentoItem.Cancel();
}

TEST_F(Produto, PrecoDaTabelaDoCliente)
{
    Empresa("PVDESCONTOPRCL = '0'");
    Executa("update AUGC0301 set PXCODIGO = 7 where CODIGO_CLIENTE = '00001'");
    // The customer's table has a row for P1 but its value is 0, which counts as no price, so the
    // item falls back to the product's 10. Once the row holds 9.40, that price wins.
    Executa("insert into ACEC11PD (PDSEQUENCIA, PXCODIGO, PRCODIGO, PDVALOR) values (1, 7, 'P1', 0)");
    Digita("P1");
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 10);
    O().quOrcamentoItem.Cancel();
    dm->ConfirmaRetendo();   // the product's reserved quantity was stored
    Executa("update ACEC11PD set PDVALOR = 9.40");
    Digita("P1");
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 9.40);
    O().quOrcamentoItem.Cancel();
}

// The branch's band price, under PVDESCONTOPRCL "P" and "Z" alike: the customer's band A1 prices P1 at 8.75 while
// the band's branch is the quotation's (01) or none; a band of branch 02 gives no price and P1 keeps its 10.00.
TEST_F(Produto, PrecoDaFaixaDaFilialPorPOuZ)
{
    Executa("update AUGC0301 set CLFAIXAVENDA = 'A1' where CODIGO_CLIENTE = '00001'");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXUSUARIO, PXLOCAL) values (3, 'FAIXA A1', '', '01')");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PXCODIGO, PDFAIXAVENDA, PRCODIGO, PDVALOR) values (1, 3, 'A1', 'P1', 8.75)");
    struct Caso {
        const char* opcao;
        const char* filialDaFaixa;
        double valor;
    };
    for (const Caso& c : {Caso{"P", "01", 8.75}, Caso{"Z", "01", 8.75}, Caso{"Z", "", 8.75}, Caso{"Z", "02", 10}}) {
        // The four cases share one test body, so the trace tells which option and branch a failure
        // belongs to.
        SCOPED_TRACE(std::string(c.opcao) + "/" + c.filialDaFaixa);
        Empresa(QString("PVDESCONTOPRCL = '%1'").arg(c.opcao));
        Executa(QString("update ACEC11PX set PXLOCAL = '%1'").arg(c.filialDaFaixa));
        Digita("P1");
        EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), c.valor);
        O().quOrcamentoItem.Cancel();
        // As in PrecoDaTabelaDoCliente, typing P1 has stored something even though the item was
        // cancelled, so it is committed before the next round updates the tables.
        dm->ConfirmaRetendo();
    }
}

TEST_F(Produto, AliquotaDeICMSPelaOperacao)
{
    Executa("update ACEC1101 set PERCENTUAL_ICMS = 12 where CODIGO = 'P1'");
    // The operation's 18 stands against the product's 12. The first item takes 18; after the
    // customer's CLIE becomes "isento", with the operation unchanged, the second takes 12.
    Executa("update AFVC0901 set ASSUME_ICMS_SN = 'n', ICMS = 18, OFISENTOIE = 'C' where COD_OP = '00001'");
    Digita("P1");
    EXPECT_DOUBLE_EQ(F("ICMS").AsFloat(), 18);
    O().quOrcamentoItem.Cancel();
    // The header is closed before the update and loaded after it, so the second typing works from
    // a quotation read after the customer changed.
    O().quOrcamento.Close();
    dm->ConfirmaRetendo();
    Executa("update AUGC0301 set CLIE = 'isento' where CODIGO_CLIENTE = '00001'");
    O().CarregaOrcamento("00042");
    Digita("P1");
    EXPECT_DOUBLE_EQ(F("ICMS").AsFloat(), 12);
    O().quOrcamentoItem.Cancel();
}

TEST_F(Produto, ValorDigitadoContraOPrecoBase)
{
    struct Caso {
        const char* empresa;
        const char* usuario;   // the session user: a common one or the master
        const char* texto;
        const char* senha;     // "" no prompt
        double valor;
        const char* mensagem;
    };
    // The base price is 10. With PVVALORINFERIOR "N" a common user's 9,99 is refused, while the
    // master's is kept. With REPOUSO "A" a lower value asks for a password: the right one lets
    // 9,00 through, a wrong one leaves 10. With neither set, 1.234,56 is read with a point for
    // thousands and a comma for decimals, giving 1234.56.
    const Caso casos[] = {
        {"PVVALORINFERIOR = 'N', REPOUSO = ''", "VENDEDOR1", "9,99", "", 10,
         "Nos Dados da Empresa está configurado para não permitir alteração de valor para menos!"},
        {"PVVALORINFERIOR = 'N', REPOUSO = ''", "RIZAREV", "9,99", "", 9.99, ""},
        {"PVVALORINFERIOR = '', REPOUSO = 'A'", "VENDEDOR1", "9,00", "segredo", 9, ""},
        {"PVVALORINFERIOR = '', REPOUSO = 'A'", "VENDEDOR1", "9,00", "errada", 10, "Senha inválida."},
        {"PVVALORINFERIOR = '', REPOUSO = ''", "VENDEDOR1", "1.234,56", "", 1234.56, ""},
    };
    // The column receives a hash and the cases answer with the plain word, so "segredo" has to
    // match it and "errada" must not.
    Executa(QString("update EA set MARGEMMINIMASENHA = '%1'").arg(os::HashPassword("segredo", 1000)));
    // IbUserName is shared by the whole session and the cases overwrite it, so it is kept here and
    // put back after the loop.
    const QString usuario = IbUserName;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.empresa) + " " + c.texto);
        dm->ConfirmaRetendo();
        Empresa(c.empresa);
        IbUserName = c.usuario;
        // Clearing comes before the answer is queued and the code typed, so the messages compared
        // at the end of the round belong to this case alone.
        tela->Clear();
        if (*c.senha)
            tela->AnswerPassword(c.senha);
        Digita("P1");
        // SetText takes the text as the user types it. A refusal shows its message and throws
        // EAbort, and VALOR must still hold the 10 that came with the product.
        if (*c.mensagem)
            EXPECT_THROW(F("VALOR").SetText(c.texto), db::EAbort);
        else
            EXPECT_NO_THROW(F("VALOR").SetText(c.texto));
        EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), c.valor);
        EXPECT_EQ(tela->MessageTexts(), *c.mensagem ? QStringList{c.mensagem} : QStringList{});
        O().quOrcamentoItem.Cancel();
    }
    IbUserName = usuario;

    tela->Clear();
    Digita("P1");
    EXPECT_THROW(F("VALOR").SetText("abc"), db::EAbort);
    EXPECT_EQ(tela->MessageTexts().size(), 1);
    // The message goes on after the line break, so just its fixed first line is compared.
    EXPECT_TRUE(tela->LastMessage().startsWith("Valor Unitário Inválido.\n")) << tela->LastMessage().toStdString();
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 10);
    O().quOrcamentoItem.Cancel();
    tela->Clear();
}

TEST_F(Produto, PedidoCarregadoNaoMudaComOOrcamento)
{
    Empresa("NFBLOQUEARUFOPERACAO = 'U'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00009', '1', 'VENDA RS')");
    // This row leads P1, sold from RS to RS at branch 01, to operation 00009, so the quotation
    // item ends with a code different from the order item's 00001.
    Executa("insert into AFVC09OU (OUCODIGO, PRCODIGO, OUID, OUMOVIMENTO, OUUF, OUUFORIGEM, OULOCAL, OFCODIGO) "
            "values (1, 'P1', 'P', 'S', 'RS', 'RS', '01', '00009')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VELOCAL, OPERACAO) values ('00007', '00001', '01', '00001')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, VEITCFOP) "
            "values ('00007', 1, 'P1', 1, 10, '00001')");
    dmVendas()->CarregaPedidoVenda("00007");
    // Without a loaded order item, the checks below that it stays unchanged would have nothing to
    // look at.
    ASSERT_FALSE(dmVendas()->quVendaItem.IsEmpty());
    Digita("P1");
    EXPECT_EQ(F("VEITCFOP").AsString(), "00009");
    EXPECT_EQ(dmVendas()->quVendaItem.FieldByName("VEITCFOP").AsString(), "00001");
    // Browse shows that the order item was not even put into edit, besides keeping its value.
    EXPECT_EQ(dmVendas()->quVendaItem.State(), db::DataSetState::dsBrowse);
    O().quOrcamentoItem.Cancel();
}

} // namespace
