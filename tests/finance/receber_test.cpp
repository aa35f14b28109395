// Receivable titles: what the record shows, its balance and days, the loader, the instalment insertion with
// its cuts, roundings, cash entry and refusals, and the down payments of an order.
#include "BancoFinanceiro.h"
#include "support/DocumentosDoModulo.h"
#include "support/OutraEstacao.h"
#include "finance/dmFinanceiroInterno.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include "support/TestDatabase.h"
#include "core/uSQL.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>
#include <stdexcept>

namespace {

// Exercises receivable titles and an order's down payments through the live datasets of F(),
// quReceber and quRecEnt, and through the insertion routines that write titles directly. Rows are
// seeded with SQL or built from Parcela(), the routine runs, and the result is read from the
// dataset or from the table. Company flags set with Empresa steer the loader and the balance, so
// titles are loaded again after a change of flag. The insertion reports a refusal by returning
// false with a message, whereas a dataset save throws EAbort and leaves its row open.
class Receber : public BancoFinanceiro {
public:
    db::Query& R() { return F().quReceber; }
    // Returns the text shown to the user, not the stored code, and moves the dataset's cursor to
    // that title. The search uses EXPECT because the ASSERT macros cannot be used in a function
    // that returns a value; if it fails, the text of whichever row is current comes back.
    QString Texto(int sequencia, const char* campo)
    {
        EXPECT_TRUE(R().Locate("SEQUENCIA", double(sequencia))) << sequencia;
        return R().FieldByName(campo).DisplayText();
    }
    // The title of the insertion cases: customer 00001, document 000100, branch "01", sequence 1.
    static ParcelaReceber Parcela()
    {
        ParcelaReceber p;
        p.cliente = "00001";
        p.documento = "000100";
        p.filial = "01";
        p.sequencia = 1;
        // One blank is the situation of an open title, shown as "Aberta"; the tests of titles born
        // paid replace it with "*".
        p.situacao = " ";
        p.tipoDocumento = "2";
        p.emissao = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
        p.vencimento = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
        p.data10 = QDate(2024, 4, 1);
        return p;
    }
    // Looks only at the key that Parcela() builds, so a test that changes the document or sequence
    // has to query for itself. The argument is placed in the SQL as it stands, which lets callers
    // build names such as PAG1 to PAG9.
    QVariant Coluna(const QString& coluna)
    {
        return Valor("select " + coluna + " from ACRC5001 where CODIGO_CLIENTE = '00001' and NUMERO_DOCUMENTO = '000100'"
                     " and SEQUENCIA = 1 and CODIGO_FILIAL = '01'");
    }
};

TEST_F(Receber, MostraOsCodigosComoOsTextosDaSuaLista)
{
    struct Caso {
        int sequencia;
        const char* atribuicao;
        const char* campo;
        const char* texto;
    };
    // The fallback for an unknown code differs by field: TIPO_DOCUMENTO and CRPREMIO show the code
    // itself, CRBORDEROTIPO shows "Nenhum" and CRIRRECUPERAVEL shows nothing. A stored '2 ' still
    // finds its entry despite the trailing blank, and a null situation reads the same as a blank
    // one.
    const Caso casos[] = {
        {1, "TIPO_DOCUMENTO = '2 '", "TIPO_DOCUMENTO", "2 - Duplicata/Boleto"},
        {2, "TIPO_DOCUMENTO = 'CR'", "TIPO_DOCUMENTO", "CR - Crédito"},
        {3, "TIPO_DOCUMENTO = 'XY'", "TIPO_DOCUMENTO", "XY"},
        {4, "SITUACAO_DOCUMENTO = null", "SITUACAO_DOCUMENTO", "   - Aberta"},
        {5, "SITUACAO_DOCUMENTO = ' '", "SITUACAO_DOCUMENTO", "   - Aberta"},
        {6, "CRBORDEROTIPO = 'D'", "CRBORDEROTIPO", "Descontado"},
        {7, "CRBORDEROTIPO = 'Q'", "CRBORDEROTIPO", "Nenhum"},
        {8, "CRPREMIO = 'X'", "CRPREMIO", "X"},
        {9, "CRIRRECUPERAVEL = 'X'", "CRIRRECUPERAVEL", ""},
        {10, "CRIMPRESSODUPLICATA = 'S'", "CRIMPRESSODUPLICATA", "Sim"},
        {11, "CRVENCIMENTOORIGINAL = '2024-05-01'", "CRVENCIMENTOORIGINAL", "01/05/24"},
        {12, "CRVENCIMENTOORIGINAL = null", "CRVENCIMENTOORIGINAL", ""},
    };
    for (const Caso& c : casos)
        Titulo("00001", "000100", c.sequencia, "01", c.atribuicao);
    F().CarregaParcelasReceber("00001", "000100", {});
    for (const Caso& c : casos)
        EXPECT_EQ(Texto(c.sequencia, c.campo), QString::fromUtf8(c.texto)) << c.atribuicao;

    // a code outside the list takes the code table's text for receivable kinds
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (1, 'R', 'XY', 'Cartão Loja', 0)");
    // The title is not loaded again after the insert, so the new text proves that the code table
    // is consulted when the field is displayed.
    EXPECT_EQ(Texto(3, "TIPO_DOCUMENTO"), QString::fromUtf8("Cartão Loja"));

    // a typed list text stores its code, another text is stored as typed
    R().Locate("SEQUENCIA", 7.0);
    R().Edit();
    R().FieldByName("CRBORDEROTIPO").SetText("Devolvido");
    EXPECT_EQ(R().FieldByName("CRBORDEROTIPO").AsString(), "V");
    R().FieldByName("CRBORDEROTIPO").SetText("Z");
    EXPECT_EQ(R().FieldByName("CRBORDEROTIPO").AsString(), "Z");
    // Drops the edit, as only the translation of the typed text was under test.
    R().Cancel();
}

TEST_F(Receber, SaldoAoCentavoEDiasEntreEmissaoEVencimento)
{
    // The balance takes off what was paid, discounted and returned, and adds interest and
    // expenses: 100 - 30 - 5 - 10 + 2 + 1.5 = 58.50. From 10 January to 9 February is 30 days.
    Titulo("00001", "000100", 1, "01",
           "VALOR_DOCUMENTO = 100, VALOR_PAGO = 30, VALOR_DESCONTO = 5, VALOR_DEVOLUCAO = 10, VALOR_JUROS = 2, "
           "CRVALORDESPESA = 1.5, DATA_EMISSAO = '2024-01-10 00:00', DATA_VENCIMENTO = '2024-02-09'");
    // 10 - 3.335 = 6.665 must round up to 6.67. The issue time of 15:00 leaves 29 days and 9 hours
    // until the due date, and only whole days count, so the result is 29 and not 30.
    Titulo("00001", "000100", 2, "01",
           "VALOR_DOCUMENTO = 10, VALOR_PAGO = 3.335, DATA_EMISSAO = '2024-01-10 15:00', DATA_VENCIMENTO = '2024-02-09'");
    F().CarregaParcelasReceber("00001", "000100", {});
    ASSERT_TRUE(R().Locate("SEQUENCIA", 1.0));
    EXPECT_DOUBLE_EQ(R().FieldByName("CalcSaldo").AsFloat(), 58.50);
    EXPECT_EQ(R().FieldByName("Dias").AsInteger(), 30);
    ASSERT_TRUE(R().Locate("SEQUENCIA", 2.0));
    EXPECT_DOUBLE_EQ(R().FieldByName("CalcSaldo").AsFloat(), 6.67);
    EXPECT_EQ(R().FieldByName("Dias").AsInteger(), 29);
    // The displayed text uses the decimal comma, unlike the values that the tests read through SQL
    // casts.
    EXPECT_EQ(R().FieldByName("CalcSaldo").DisplayText(), "6,67");

    // expenses left out of the balance when the company books them apart
    Empresa("CXESTORNO = 'D'");
    F().CarregaParcelasReceber("00001", "000100", {});
    ASSERT_TRUE(R().Locate("SEQUENCIA", 1.0));
    // The 1.50 of expenses no longer counts: 58.50 - 1.50 = 57.00.
    EXPECT_DOUBLE_EQ(R().FieldByName("CalcSaldo").AsFloat(), 57.00);
}

TEST_F(Receber, CarregaPorDocumentoOuPorPedido)
{
    Titulo("00001", "000100", 1, "01", "PEDIDO = 'P0007', VALOR_DOCUMENTO = 10");
    Titulo("00001", "000101", 1, "01", "PEDIDO = 'P0007'");
    Titulo("00001", "000100", 2, "02");
    // Sorting makes the comparison independent of the order in which the loader returns rows. The
    // walk leaves the cursor past the last row, so a caller must reposition before it edits.
    auto linhas = [this] {
        QStringList r;
        for (R().First(); !R().Eof(); R().Next())
            r << R().FieldByName("NUMERO_DOCUMENTO").AsString() + "/" + R().FieldByName("SEQUENCIA").AsString();
        r.sort();
        return r.join(' ');
    };
    // An order number is passed too, but without CROPCAO = 'C' the document decides: both branches
    // of 000100 come, and 000101 does not although it has the same order.
    F().CarregaParcelasReceber("00001", "000100", {}, "P0007");
    EXPECT_EQ(linhas(), "000100/1 000100/2");
    // The extra condition is SQL text added to the loader's query, so it starts with " and " and
    // names the title table by the alias Rec.
    F().CarregaParcelasReceber("00001", "000100", " and Rec.CODIGO_FILIAL = " + StrToSQL("01"), "P0007");
    EXPECT_EQ(linhas(), "000100/1");
    Empresa("CROPCAO = 'C'");
    F().CarregaParcelasReceber("00001", "000100", {}, "P0007");
    // Now the order decides: 000101 joins in, and sequence 2 of 000100 drops out because it has no
    // order.
    EXPECT_EQ(linhas(), "000100/1 000101/1");
    // joined columns come with the row and are never written
    EXPECT_EQ(R().FieldByName("NOME").AsString(), "Comercial Norte Ltda");
    EXPECT_EQ(R().FieldByName("FILIALNOME").DisplayLabel, QString::fromUtf8("Não Disponível"));
    // The walk above ended at the end of the data; the edit needs a current row.
    R().First();
    R().Edit();
    R().FieldByName("OBSERVACAO").SetAsString("editado");
    R().Post();
    Confirma();
    // A count of exactly one shows both that the save got through with joined columns in the row
    // and that it touched no other title.
    EXPECT_EQ(Valor("select count(*) from ACRC5001 where OBSERVACAO = 'editado'").toInt(), 1);
}

TEST_F(Receber, NaSaidaComViolacaoDeChaveSoOsTitulosDoCaixaDoDocumento)
{
    Empresa("NFVIOLACAOCHAVE = 'S'");
    // The two titles differ in sequence and CRCAIXA but share customer, document, branch and
    // series, so only the cash register can tell them apart.
    Titulo("00001", "000100", 1, "01", "CRCAIXA = '03', CRSERIE = '1'");
    Titulo("00001", "000100", 2, "01", "CRCAIXA = '04', CRSERIE = '1'");
    // This in-memory table plays the part of the document being issued. Its number is the integer
    // 100 while the titles store "000100", so the match has to bridge the two forms.
    db::MemTable mov("quMov");
    for (const char* c : {"COD_CLI", "SERIE_DOC", "LOCAL_DOC", "MECAIXA"})
        mov.AddField(c, db::FieldType::ftString, 5);
    mov.AddField("DOCUMENTO", db::FieldType::ftInteger);
    mov.CreateDataSet();
    mov.Append();
    mov.FieldByName("COD_CLI").SetAsString("00001");
    mov.FieldByName("DOCUMENTO").SetAsInteger(100);
    mov.FieldByName("SERIE_DOC").SetAsString("1");
    mov.FieldByName("LOCAL_DOC").SetAsString("01");
    mov.FieldByName("MECAIXA").SetAsString("03");
    mov.Post();
    // The loader gets at the document through this registration. The table is a local, so it must
    // be removed again before the test ends; the checks in between use EXPECT, which does not
    // leave the function early.
    dm->RegistrarDataSet(mov);
    ui::Form janela("fmSaida");
    janela.show();
    // Besides the flag, the rule needs an active window named fmSaida. It is made active
    // explicitly, as showing it does not by itself guarantee that.
    QApplication::setActiveWindow(&janela);
    F().CarregaParcelasReceber("00001", "000100", {});
    EXPECT_EQ(R().RecordCount(), 1);
    EXPECT_EQ(R().FieldByName("CRCAIXA").AsString(), "03");
    dm->RemoverDataSet(mov);
}

TEST_F(Receber, InsereCortandoEArredondandoComoOsArgumentosPedem)
{
    ParcelaReceber p = Parcela();
    // The same 10.005 goes into two columns with different rules: VALOR_DOCUMENTO is rounded to
    // 10.01, while PAG10 keeps the third decimal.
    p.valorDocumento = 10.005;
    p.pag10 = 10.005;
    p.tipoDocumento = "123";
    // Texts that are too long are cut, not refused. The operation loses its last character before
    // it becomes a number, so "123456" is stored as 12345; type and series keep two characters and
    // the history one.
    p.operacao = "123456";
    p.historico = "AB";
    p.serie = "CRX";
    // As a double, 1.005 lies slightly below the half, so plain rounding to cents would give 1.00;
    // the expected 1.01 needs the decimal value to be respected.
    p.bonificacao = 1.005;
    EXPECT_TRUE(F().InseriParcelaReceber(p));
    EXPECT_DOUBLE_EQ(Coluna("VALOR_DOCUMENTO").toDouble(), 10.01);
    EXPECT_DOUBLE_EQ(Coluna("PAG10").toDouble(), 10.005);
    EXPECT_DOUBLE_EQ(Coluna("BONIFICACAO").toDouble(), 1.01);
    EXPECT_EQ(Coluna("TIPO_DOCUMENTO").toString(), "12");
    EXPECT_EQ(Coluna("OFCODIGO").toInt(), 12345);
    EXPECT_EQ(Coluna("HISTORICO").toString(), "A");
    EXPECT_EQ(Coluna("CRSERIE").toString(), "CR");
    // Only the tenth payment slot is filled by the insertion. In the other nine the amounts are 0,
    // but dates and notes are null and not empty, a difference that SQL conditions on these
    // columns will notice.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_DOUBLE_EQ(Coluna(QString("PAG%1").arg(i)).toDouble(), 0) << i;
        EXPECT_TRUE(Coluna(QString("DATA%1").arg(i)).isNull()) << i;
        EXPECT_TRUE(Coluna(QString("OBS%1").arg(i)).isNull()) << i;
    }
    EXPECT_TRUE(Coluna("DATA_PAGAMENTO").isNull());
    // The original due date is not among the arguments set here; it is taken from the due date at
    // insertion.
    EXPECT_EQ(Coluna("CRVENCIMENTOORIGINAL").toDateTime().date(), QDate(2024, 5, 1));
    EXPECT_EQ(Coluna("DATA10").toDateTime().date(), QDate(2024, 4, 1));
    EXPECT_TRUE(Coluna("UGMODIFICADO").toDateTime().isValid());

    // the four-decimal rounding first: 2.00495 is 2.0050, then 2.01
    Executa("delete from ACRC5001");
    p = Parcela();
    // Rounding straight to cents would give 2.00, so this value tells the two-step rounding from a
    // single one. The delete above frees the key for a second insertion.
    p.valorDocumento = 2.00495;
    EXPECT_TRUE(F().InseriParcelaReceber(p));
    EXPECT_DOUBLE_EQ(Coluna("VALOR_DOCUMENTO").toDouble(), 2.01);
}

TEST_F(Receber, ServicoDaDevolucaoGravaAsColunasNomeadas)
{
    // The call is made for its effect: F() brings up the module, after which the service is
    // expected to be registered.
    F();
    // This has to be an ASSERT, since the next step calls through the slot and cannot go on if it
    // is empty.
    ASSERT_TRUE(ServicosFinanceiro().InseriParcelaReceber);
    const QDate hoje = QDate::currentDate();
    // The service takes the document before the customer, the reverse of CarregaParcelasReceber.
    // The last argument names further columns with their values; the semicolon and quotes in OBS10
    // must arrive untouched, so a value may be neither split nor pasted unescaped into SQL.
    EXPECT_TRUE(ServicosFinanceiro().InseriParcelaReceber(
        "000100", "00001", 1, "01", "C", "CR", {}, 12.50, hoje, hoje, QString::fromUtf8("Devolução: 7"),
        {{"CRORIGEM", "S"}, {"OBS10", "troca; cliente 'Ana'"}}));
    EXPECT_EQ(Coluna("OBSERVACAO").toString(), QString::fromUtf8("Devolução: 7"));
    EXPECT_EQ(Coluna("OBS10").toString(), "troca; cliente 'Ana'");
    EXPECT_EQ(Coluna("CRORIGEM").toString(), "S");
}

TEST_F(Receber, TituloNascidoPagoGanhaOLancamentoDoCaixa)
{
    ParcelaReceber p = Parcela();
    p.situacao = "*";
    p.valorDocumento = p.valorPago = 150.00;
    // The situation "*" with a paid value is not enough for a cash entry: operation 520 gives
    // none. The later change to 510 alters nothing else, so the operation is what decides.
    p.operacao = "520";
    EXPECT_TRUE(F().InseriParcelaReceber(p));
    // Null and 0 are both accepted as "no cash entry", so readers of XMCODIGO have to treat them
    // alike.
    EXPECT_TRUE(Coluna("XMCODIGO").isNull() || Coluna("XMCODIGO").toDouble() == 0);
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 0);

    Executa("delete from ACRC5001");
    p.operacao = "510";
    EXPECT_TRUE(F().InseriParcelaReceber(p));
    // The title keeps the CONTROLE of the first movement of the pair. Its payment date stays null
    // even though the cash entry exists.
    EXPECT_EQ(Coluna("XMCODIGO").toInt(), 1);
    EXPECT_TRUE(Coluna("DATA_PAGAMENTO").isNull());
    struct Linha {
        int controle;
        const char* conta;
        const char* partida;
        int lancamento;
    };
    // The movements mirror each other: account and counter-account change places, and LANCAMENTO
    // in one holds the CONTROLE of the other (1 points to 2, 2 to 1). Both carry the 150.00 as an
    // entry and 0 as an exit.
    for (const Linha& l : {Linha{1, "000010", "000200", 2}, Linha{2, "000200", "000010", 1}}) {
        const QString onde = QString(" from ACXM9201 where CONTROLE = %1").arg(l.controle);
        EXPECT_EQ(Valor("select CONTA" + onde).toString(), l.conta);
        EXPECT_EQ(Valor("select CODIGO_BANCO" + onde).toString(), l.partida);
        EXPECT_DOUBLE_EQ(Valor("select VALOR_ENTRADA" + onde).toDouble(), 150.00);
        EXPECT_DOUBLE_EQ(Valor("select VALOR_SAIDA" + onde).toDouble(), 0);
        EXPECT_EQ(Valor("select LANCAMENTO" + onde).toString().trimmed().toInt(), l.lancamento);
        EXPECT_EQ(Valor("select NUMERO_DOCUMENTO" + onde).toString(), "000100");
        EXPECT_EQ(Valor("select LOCAL" + onde).toString(), "01");
        EXPECT_EQ(Valor("select CLFOCODIGO" + onde).toString(), "00001");
        EXPECT_EQ(Valor("select CRSEQUENCIA" + onde).toInt(), 1);
        EXPECT_EQ(Valor("select HISTORICO" + onde).toString(), QString::fromUtf8("Lcto. Automática Pgto. À Vista"));
        // The movement is dated with the current day, not with the title's issue date of 1 April
        // 2024.
        EXPECT_EQ(Valor("select DATA_MVTO" + onde).toDateTime().date(), QDate::currentDate());
    }
}

TEST_F(Receber, ChaveRepetidaOuOperacaoNaoNumericaRecusamSemTocarAUnidade)
{
    EXPECT_TRUE(F().InseriParcelaReceber(Parcela()));
    // The same key again gives false and a message, not an exception, so a caller that ignores the
    // result would not notice the refusal.
    EXPECT_FALSE(F().InseriParcelaReceber(Parcela()));
    const QString m = tela->LastMessage();
    EXPECT_TRUE(m.startsWith(QString::fromUtf8("Não foi possível inserir no Contas a Receber.\r Documento: 000100")))
        << m.toStdString();
    for (const char* parte : {" Seq:1", " Cliente:00001", " Filial: 01"})
        EXPECT_TRUE(m.contains(parte)) << parte;
    ParcelaReceber p = Parcela();
    // A fresh sequence rules out the repeated key as the cause, leaving the operation "12A", which
    // cannot become a number.
    p.sequencia = 2;
    p.operacao = "12A";
    EXPECT_FALSE(F().InseriParcelaReceber(p));
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível inserir no Contas a Receber.")));
    // The first title is still there alone: the refusals neither undid it nor left anything of
    // their own.
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 1);
}

TEST_F(Receber, DentroDeUmaUnidadeNadaFicaQuandoElaFalha)
{
    ParcelaReceber p = Parcela();
    p.situacao = "*";
    p.valorDocumento = p.valorPago = 150.00;
    p.operacao = "510";
    // The insertion has to join the unit already open and not commit by itself. The exception
    // comes after a successful insertion, passes through UmaUnidade to the caller and takes with
    // it the title and its cash entry.
    EXPECT_THROW(financeiro::UmaUnidade(*dm, "TESTE", [&] {
                     EXPECT_TRUE(F().InseriParcelaReceber(p));
                     throw std::runtime_error("falha depois do título");
                 }),
                 std::runtime_error);
    // Confirming before the counts shows that the rows were rolled back, not merely still waiting
    // for a commit.
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 0);
    // a plain call commits at once: another connection sees the title
    EXPECT_TRUE(F().InseriParcelaReceber(Parcela()));
    EXPECT_EQ(Valor("select count(*) from ACRC5001").toInt(), 1);
}

TEST_F(Receber, VariantePagaGravaSemArredondarECortaOHistorico)
{
    ParcelaReceberPaga p;
    p.p = Parcela();
    // Unlike the ordinary insertion, this variant stores 10.005 unrounded. It does cut the history
    // to one character, and it takes the payment date from its own field outside the common part.
    p.p.valorDocumento = 10.005;
    p.p.valorPago = 10.005;
    p.p.situacao = "*";
    p.p.historico = "Histórico longo";
    p.p.operacao = "510";
    p.dataPagamento = QDateTime(QDate(2024, 4, 5), QTime(0, 0));
    F().InseriParcelaReceberPaga(p);
    Confirma();
    EXPECT_DOUBLE_EQ(Coluna("VALOR_DOCUMENTO").toDouble(), 10.005);
    EXPECT_EQ(Coluna("HISTORICO").toString(), "H");
    EXPECT_EQ(Coluna("DATA_PAGAMENTO").toDateTime().date(), QDate(2024, 4, 5));
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 0);   // no cash entry of its own
    // the sibling packages pass it the 35 arguments in their order
    const QVariantList a{"00001", "000101", "1", "01", "2", "*", "", "X", "", "", "", "", 1, 20.0, 20.0, 0.0, 0.0, 0.0,
                         0.0, 0.0, 0.0, QDate(2024, 4, 1), QDate(2024, 5, 1), QDate(2024, 4, 1), QDate(2024, 4, 6),
                         20.0, "510", "OPER", "03", 0, "obs", "O", "", 0, "tef"};
    InseriParcelaReceberPaga(ParcelaReceberPaga::DaLista(a));
    Confirma();
    EXPECT_EQ(Valor("select CRCAIXA from ACRC5001 where NUMERO_DOCUMENTO = '000101'").toString(), "03");
    EXPECT_EQ(Valor("select DATA_PAGAMENTO from ACRC5001 where NUMERO_DOCUMENTO = '000101'").toDateTime().date(),
              QDate(2024, 4, 6));
}

// ---------------------------------------------------------------- down payments
class Entrada : public BancoFinanceiro {
public:
    // The sales order of 1.000,00 the entries are typed against, written by the order rules.
    void Documentos() override
    {
        // The product has to exist before the order rules can write an item of it.
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, UNIDADE_MEDIDA) values ('P1', 'Produto P1', 'UN')");
        // The order is written through a separate module session on the same database file. It is
        // a local, so it ends with this method.
        fixtures::SessaoDoModulo estacao(pasta.path(), caminhoBanco);
        fixtures::PedidoVenda p;
        p.operacao = "510";
        p.tabela = {};
        p.fila = false;
        // Ten units at 100.00 make the total of 1000 that the tests use as the limit.
        p.itens = {{"P1", 10, 100.00}};
        pedido = fixtures::GravaPedido(p);
    }
    QString pedido;
    db::Query& E() { return F().quRecEnt; }
    // The parameter hides the member of the same name, and its default is the order 000050, not
    // the one the fixture wrote. A refused Post throws out of this method and leaves the row being
    // inserted, so the caller must Cancel before it adds another.
    void Novo(double valor, const QString& pedido = "000050")
    {
        E().Append();
        E().FieldByName("VECODIGO").SetAsString(pedido);
        E().FieldByName("CRENVALOR").SetAsFloat(valor);
        E().Post();
    }
};

TEST_F(Entrada, SomaDoPedidoNaoPassaDoSeuTotal)
{
    // The limit is checked first, because the sums below mean nothing if the order was written
    // with another total.
    ASSERT_DOUBLE_EQ(Valor("select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = '" + pedido + "'").toDouble(), 1000);
    Executa("insert into ACRC50CREN (CRENCODIGO, CRENVALOR, VECODIGO, CRENTIPO) values (7, 600, '" + pedido + "', '2')");
    F().CarregaReceberEntrada({}, {}, {}, {}, pedido);
    // 600 + 500 = 1100 goes over the order's 1000 and is refused. The 400 that follows reaches
    // exactly 1000 and passes, so the limit itself is allowed.
    EXPECT_THROW(Novo(500, pedido), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor informado é maior do que o valor do pedido de vendas!"));
    EXPECT_EQ(E().State(), db::DataSetState::dsInsert);
    E().Cancel();
    Novo(400, pedido);
    // The code is the highest stored plus one, 7 + 1 = 8; the refused attempt used up no number.
    EXPECT_EQ(E().FieldByName("CRENCODIGO").AsInteger(), 8);
    EXPECT_EQ(E().FieldByName("CRENTIPO").AsString(), "2");
    EXPECT_EQ(E().FieldByName("CRENVENCIMENTO").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(E().FieldByName("CRENTIPO").DisplayText(), "2 - Duplicata/Boleto");
    ASSERT_TRUE(E().Locate("CRENCODIGO", 7));
    E().Edit();
    // The limit also holds for a change to an existing entry: 700 + 400 = 1100 is refused, and the
    // row stays in edit.
    E().FieldByName("CRENVALOR").SetAsFloat(700);
    EXPECT_THROW(E().Post(), db::EAbort);
    EXPECT_EQ(E().State(), db::DataSetState::dsEdit);
    E().Cancel();
    EXPECT_EQ(Valor("select sum(CRENVALOR) from ACRC50CREN").toDouble(), 1000);
}

TEST_F(Entrada, CodigoDeOutraEstacaoAindaSemConfirmarNaoRecusaAEntrada)
{
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VALOR_TOTAL) values ('000050', 1000)");
    Executa("insert into ACRC50CREN (CRENCODIGO, CRENVALOR, VECODIGO, CRENTIPO) values (7, 100, '000050', '2')");
    // another station numbered its down payment as the highest plus one and has not committed it
    test::OutraEstacao outra(caminhoBanco);
    // The other station's entry belongs to another order, so it has no part in the sum of 000050;
    // only its code 8 gets in the way. It stays uncommitted while the next entry is saved.
    outra.Executa("insert into ACRC50CREN (CRENCODIGO, CRENVALOR, VECODIGO, CRENTIPO) values (8, 50, '000051', '2')");
    F().CarregaReceberEntrada({}, {}, {}, {}, "000050");
    Novo(200);
    // The highest code this connection can see is 7, so it would take 8, which the other station
    // already holds. The save has to move on to 9 without troubling the user.
    EXPECT_EQ(E().FieldByName("CRENCODIGO").AsInteger(), 9);
    EXPECT_EQ(tela->LastMessage(), "");
    Confirma();
    // The other station commits last, which shows that neither transaction blocked the other and
    // that the three codes are distinct.
    outra.Confirma();
    EXPECT_EQ(Valor("select list(CRENCODIGO, ',') from (select CRENCODIGO from ACRC50CREN order by 1)").toString(),
              "7,8,9");
}

TEST_F(Entrada, ValorNaoPositivoRecusado)
{
    // Loaded by document, with no order, so there is no order total to compare with and the sign
    // of the value is tested by itself.
    F().CarregaReceberEntrada("000001", "00001", "01", "1", {});
    EXPECT_THROW(Novo(-5, {}), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor -5,00 inválido."));
    E().Cancel();
}

TEST_F(Entrada, CarregaPeloPedidoOuPeloDocumento)
{
    Executa("insert into ACRC50CREN (CRENCODIGO, CRENVALOR, VECODIGO) values (1, 10, '000050')");
    Executa("insert into ACRC50CREN (CRENCODIGO, CRENVALOR, CRDOCUMENTO, CRFILIAL, CLCODIGO, CRSERIE) "
            "values (2, 20, '000300', '01', '00001', '1')");
    Executa("insert into ACRC50CREN (CRENCODIGO, CRENVALOR, CRDOCUMENTO, CRFILIAL, CLCODIGO, CRSERIE) "
            "values (3, 30, '000300', '02', '00001', '1')");
    // The document arguments match entry 2, yet only entry 1 comes back: a given order takes
    // precedence and the document is then ignored.
    F().CarregaReceberEntrada("000300", "00001", "01", "1", "000050");
    EXPECT_EQ(E().RecordCount(), 1);
    EXPECT_EQ(E().FieldByName("CRENCODIGO").AsInteger(), 1);
    // An order of a single blank counts as none, so the document key applies. Branch "01" then
    // leaves out entry 3, which has the same document, customer and series at branch "02".
    F().CarregaReceberEntrada("000300", "00001", "01", "1", " ");
    EXPECT_EQ(E().RecordCount(), 1);
    EXPECT_EQ(E().FieldByName("CRENCODIGO").AsInteger(), 2);
}

} // namespace
