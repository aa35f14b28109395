// Return orders on a new database: numbers from their generator (set above an older base's highest), the
// header's defaults and partner, the item's price, rates, total and taxes, the header total, the collection
// code, the refusals of the item save, the words the coded columns show, and a deletion that leaves nothing
// of the return behind.
#include "BancoRegistrosFiscais.h"
#include "platform/db/Errors.h"
#include "schema/upgrade/Atualizacao.h"
#include "support/TestDatabase.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Drives return orders through the two datasets of the fiscal services, the way a screen does:
// assigning a field fires its rules, Post checks and saves, Delete removes. NovaDevolucao saves a
// header and leaves quDev on it; NovoItem then appends to quDevItem and leaves the item open, so a
// test can alter it before posting. Results are read from the open datasets or, once saved, from
// the tables by SQL. SetUp fixes the company switches and the figures of product P1, from which
// many of the expected amounts follow.
class Devolucao : public BancoRegistrosFiscais {
protected:
    void SetUp() override
    {
        BancoRegistrosFiscais::SetUp();
        Empresa("ESTADO = 'SP', UGCRT = '3', NFCALCULAPORITEM = 'N', LOCALESTOQUE = 'N', DVVERITEM = null,"
                " NFQTDEIMPRESSA = 'N', NFBLOQUEARUFOPERACAO = null");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO, CODIGO_REPRESENTACAO) values ('C1', 'CLIENTE C1',"
                " 'SP', '00009')");
        // F1 leads to client C1 through CLCODIGO; the return takes VECODIGO 00009 from that client
        // and FOVENDEDORAUX 00003 from FOCODIGOOUTRO here.
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FUF, FOCODIGOOUTRO, CLCODIGO) values ('F1', 'F',"
                " 'PARCEIRO F1', 'SP', '00003', 'C1')");
        Operacao(300, "D", "ASSUME_ICMS_SN = 'S', BASE_CALC_IPI = 'N', COD_TRIB = '00', OFICMSZERO = 'C', ICMS = 0");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PERCENTUAL_ICMS, AIQ_IPI, ICMS_PARA_REDUCAO,"
                " PRGERANS) values ('P1', 'PRODUTO P1', 50, 18, 5, 0, 'N')");
        Executa("insert into ACEC1401 (CODIGO, LEFILIAL) values ('L01', '01')");
    }
    // A new return of partner F1 under operation 300, saved.
    int NovaDevolucao(const QString& colunas = {})
    {
        // Loading number 0 gives the datasets for a return still to be created; its number is
        // known once Post has run, hence the read at the end.
        Fiscal().CarregaDevolucao(0, "01");
        D().Append();
        D().FieldByName("FNCODIGO").SetAsString("F1");
        D().FieldByName("OFCODIGO").SetAsString("300");
        if (!colunas.isEmpty())
            for (const QString& par : colunas.split(';')) {
                // `colunas` has the form "COLUMN=value;COLUMN=value". Each pair needs its '=', and
                // a value cannot contain '=' or ';', since the text is split on both.
                const QStringList p = par.split('=');
                D().FieldByName(p[0].trimmed()).SetAsString(p[1].trimmed());
            }
        D().Post();
        return D().FieldByName("DECODIGO").AsInteger();
    }
    // A new item of product P1 (quantity, discount), left unsaved.
    void NovoItem(double quantidade = 2, double desconto = 10, const QString& produto = "P1")
    {
        // The price is not set here: the rules bring it from the product. With the defaults, 2 ×
        // 50 less 10 % gives a total of 90.
        DI().Append();
        DI().FieldByName("PRCODIGO").SetText(produto);
        DI().FieldByName("DEITQUANTIDADE").SetAsFloat(quantidade);
        DI().FieldByName("DEITDESCONTO").SetAsFloat(desconto);
    }
    // These are the shared datasets, so they stand on the return loaded or created last.
    db::Query& D() { return Fiscal().quDev; }
    db::Query& DI() { return Fiscal().quDevItem; }
    double N(const char* c) { return DI().FieldByName(c).AsFloat(); }
    QVariant Item(int sequencia, const QString& coluna)
    {
        // The return's number is not part of the condition, so this suits tests that have items in
        // a single return.
        return Valor(QString("select %1 from ADEC01DEIT where DEITSEQUENCIA = %2").arg(coluna).arg(sequencia));
    }
};

TEST_F(Devolucao, NovasDevolucoesNumeradasPeloGerador)
{
    const int primeira = NovaDevolucao();
    const int segunda = NovaDevolucao();
    EXPECT_GT(primeira, 0);
    EXPECT_EQ(segunda, primeira + 1);
    EXPECT_EQ(D().FieldByName("DELOCAL").AsString(), "01");
    EXPECT_EQ(D().FieldByName("DEDATAEMISSAO").AsDate(), QDate::currentDate());
    EXPECT_EQ(D().FieldByName("DEREFERENCIADOCUMENTO").AsString(), "0");
    EXPECT_EQ(D().FieldByName("DECALCULOAUTOMATICO").AsString(), "S");
    EXPECT_EQ(D().FieldByName("DEVALORTOTAL").AsFloat(), 0);
    EXPECT_EQ(D().FieldByName("DEVALORFRETE").AsFloat(), 0);
    // Padding belongs to the display: 7 shows as "00007" while the stored number stays 7.
    EXPECT_EQ(D().FieldByName("DECODIGO").DisplayText(), QString::number(segunda).rightJustified(5, '0'));
    EXPECT_EQ(Auditoria().last(), "Alterou Pedido de Devolução nº:" + QString::number(segunda) + "||ADEC01DEIT");
}

TEST_F(Devolucao, BaseAntigaGanhaONumeradorAcimaDoMaior)
{
    // a base of before the numbering, with return 41 stored, and one whose generator fell behind
    for (const char* preparo : {"drop generator GEN_DECODIGO", "set generator GEN_DECODIGO to 10"}) {
        SCOPED_TRACE(preparo);
        // The first round leaves return 42 behind; were it kept, the second round would number
        // from 42 and give 43.
        Executa("delete from ADEC01DE");
        Executa(preparo);
        // Written by SQL with its number given, so the generator knows nothing of 41. Left at 10
        // it would hand out 11 and later reach 41 again.
        Executa("insert into ADEC01DE (DECODIGO, DELOCAL, FNCODIGO, OFCODIGO) values (41, '01', 'F1', '300')");
        schema::Esquema e(schema::ContextoDmGlobal(*dm));
        const schema::Passo* passo = schema::RegistroPassos::Instancia().Encontrar("AtualizacaoFiscal");
        ASSERT_NE(passo, nullptr);
        passo->corpo(e, true);
        if (dm->IBTransaction1.InTransaction())
            dm->IBTransaction1.CommitRetaining();
        EXPECT_EQ(NovaDevolucao(), 42);
    }
}

TEST_F(Devolucao, ParceiroDaDevolucao)
{
    Fiscal().CarregaDevolucao(0, "01");
    D().Append();
    D().FieldByName("FNCODIGO").SetAsString("F1");
    EXPECT_EQ(D().FieldByName("VECODIGO").AsString(), "00009");
    EXPECT_EQ(D().FieldByName("FOVENDEDORAUX").AsString(), "00003");
    EXPECT_EQ(D().FieldByName("FNNOME").AsString(), "PARCEIRO F1");
    tela->Clear();
    // An unknown partner is refused at the assignment, without waiting for Post.
    EXPECT_THROW(D().FieldByName("FNCODIGO").SetAsString("99999"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Fornecedor/Cliente inválido.");
    // the save wants a partner and an operation
    D().FieldByName("FNCODIGO").Clear();
    // The operation is blank as well, but the partner's message comes: the partner is checked
    // first.
    EXPECT_THROW(D().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Fornecedor Inválido");
    D().FieldByName("FNCODIGO").SetAsString("F1");
    EXPECT_THROW(D().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Operação Inválido");
    D().Cancel();
    EXPECT_EQ(Valor("select count(*) from ADEC01DE").toInt(), 0);
}

TEST_F(Devolucao, ItemComPrecoTaxasETributos)
{
    const int numero = NovaDevolucao();
    NovoItem();
    EXPECT_DOUBLE_EQ(N("DEITVALOR"), 50);
    EXPECT_DOUBLE_EQ(N("DEITVALORTOTAL"), 90);
    EXPECT_DOUBLE_EQ(N("DEITICMS"), 18);
    EXPECT_DOUBLE_EQ(N("DEITIPI"), 5);
    DI().Post();
    EXPECT_EQ(Item(1, "DECODIGO").toInt(), numero);
    // Both bases are 2 × 50 less 10 % = 90. IPI is 5 % of it, 4.50, and ICMS 18 %, 16.20; the IPI
    // is not added to the ICMS base.
    EXPECT_DOUBLE_EQ(Item(1, "DEITBASEIPI").toDouble(), 90.00);
    EXPECT_DOUBLE_EQ(Item(1, "DEITVALORIPI").toDouble(), 4.50);
    EXPECT_DOUBLE_EQ(Item(1, "DEITBASEICMS").toDouble(), 90.00);
    EXPECT_DOUBLE_EQ(Item(1, "DEITVALORICMS").toDouble(), 16.20);
    // The same product may come twice in one return; it gets a line of its own, sequence 2.
    NovoItem(1, 0);
    DI().Post();
    EXPECT_EQ(Item(2, "PRCODIGO").toString(), "P1");
}

TEST_F(Devolucao, TotalDoCabecalhoComFreteSTeIPI)
{
    // With automatic calculation off, the rate and the IPI typed below survive the save; left on,
    // the item test above shows them worked out from the product's rates.
    const int numero = NovaDevolucao("DECALCULOAUTOMATICO=N;DEVALORFRETE=10");
    NovoItem();
    DI().FieldByName("DEITICMS").SetAsFloat(7);
    DI().FieldByName("DEITVALORSUBST").SetAsFloat(5);
    DI().FieldByName("DEITVALORIPI").SetAsFloat(4.5);
    DI().Post();
    EXPECT_DOUBLE_EQ(Item(1, "DEITICMS").toDouble(), 7);   // typed rates and values stay
    EXPECT_DOUBLE_EQ(Item(1, "DEITVALORIPI").toDouble(), 4.5);
    // Goods 90, freight 10, substitution tax 5 and IPI 4.50 make 109.50. ICMS is not added.
    EXPECT_DOUBLE_EQ(Valor("select DEVALORTOTAL from ADEC01DE").toDouble(), 109.50);
    const QStringList a = Auditoria();
    ASSERT_GE(a.size(), 2);
    EXPECT_EQ(a[a.size() - 2], "Alterou Pedido de Devolução nº:" + QString::number(numero) + "||ADEC01DEIT");
    EXPECT_EQ(a.last(), "Alterou produto do pedido de devolução|Nº:" + QString::number(numero) + " Código: P1|ADEC01DEIT");
}

TEST_F(Devolucao, TotalDoItemPelaQuantidadeOuImpressa)
{
    NovaDevolucao();
    struct Caso {
        double quantidade, valor, desconto, total;
    };
    NovoItem();
    // One open item goes through all the cases, so each row sets every input anew. A zero quantity
    // or price gives 0; 3 × 50 with no discount gives 150.
    for (const Caso& c : std::vector<Caso>{{0, 50, 10, 0}, {2, 0, 10, 0}, {2, 50, 10, 90}, {3, 50, 0, 150}}) {
        DI().FieldByName("DEITQUANTIDADE").SetAsFloat(c.quantidade);
        DI().FieldByName("DEITDESCONTO").SetAsFloat(c.desconto);
        DI().FieldByName("DEITVALOR").SetAsFloat(c.valor);
        EXPECT_DOUBLE_EQ(N("DEITVALORTOTAL"), c.total) << c.quantidade << " " << c.valor;
    }
    DI().Cancel();

    // From here the printed quantity counts for the total: 4 × 50 less 10 % is 180, where the
    // quantity 6 would give 270.
    Empresa("NFQTDEIMPRESSA = 'S'");
    NovoItem(6, 10);
    DI().FieldByName("DEITQUANTIDADEIMPRESSA").SetAsFloat(4);   // no printed quantity before: nothing moves
    EXPECT_DOUBLE_EQ(N("DEITQUANTIDADE"), 6);
    DI().FieldByName("DEITVALOR").SetAsFloat(50);
    EXPECT_DOUBLE_EQ(N("DEITVALORTOTAL"), 180);
    DI().Post();
    // Now that 4 is stored as the printed quantity, changing it to 2 scales the quantity in
    // proportion: 6 × 2 / 4 = 3.
    DI().Edit();
    DI().FieldByName("DEITQUANTIDADEIMPRESSA").SetAsFloat(2);
    EXPECT_DOUBLE_EQ(N("DEITQUANTIDADE"), 3);
}

TEST_F(Devolucao, QuantidadeAcimaDaVendida)
{
    NovaDevolucao();
    NovoItem(1, 0);
    DI().FieldByName("DEITQUANTIDADEVENDIDA").SetAsFloat(5);
    const QString pergunta = "A quantidade devolvida é maior que a quantidade vendida.";
    // "Não" cuts the quantity back to the 5 sold; "Sim" further down lets 6 stand.
    tela->AnswerQuestion("Não", pergunta);
    DI().FieldByName("DEITQUANTIDADE").SetAsFloat(6);
    EXPECT_DOUBLE_EQ(N("DEITQUANTIDADE"), 5);
    tela->AnswerQuestion("Sim", pergunta);
    DI().FieldByName("DEITQUANTIDADE").SetAsFloat(6);
    EXPECT_DOUBLE_EQ(N("DEITQUANTIDADE"), 6);
    EXPECT_EQ(tela->Pending(), 0);
    // With no sold quantity there is nothing to compare with, so 8 passes without a question.
    DI().FieldByName("DEITQUANTIDADEVENDIDA").SetAsFloat(0);
    tela->Clear();
    DI().FieldByName("DEITQUANTIDADE").SetAsFloat(8);
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Devolucao, ColecaoViraUmItemPorProduto)
{
    // Two products share collection 123; the third has a code that merely begins like a
    // collection's.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, COD_EMB_COLECAO) values ('CAM', 'Camisa', 20, '123')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, COD_EMB_COLECAO) values ('BLU', 'Blusa', 30, '123')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('COL1234', 'Produto comum', 10)");
    const int numero = NovaDevolucao();
    NovoItem(1, 0);
    DI().Post();
    tela->AnswerQuestion("OK", "Deseja abrir coleção?");
    // "col" plus the collection's code opens the collection, and lower case is accepted.
    NovoItem(2, 10, "col123");
    // The abort here is the normal end: the typed line itself must not be stored, while the
    // products that replace it have been.
    EXPECT_THROW(DI().Post(), db::EAbort);
    EXPECT_EQ(tela->Pending(), 0);
    // BLU comes before CAM although CAM was stored first. Each takes the quantity and discount
    // typed: 2 × 30 less 10 % is 54, 2 × 20 less 10 % is 36.
    EXPECT_EQ(Item(2, "PRCODIGO").toString(), "BLU");
    EXPECT_DOUBLE_EQ(Item(2, "DEITVALORTOTAL").toDouble(), 54);
    EXPECT_EQ(Item(3, "PRCODIGO").toString(), "CAM");
    EXPECT_DOUBLE_EQ(Item(3, "DEITVALORTOTAL").toDouble(), 36);
    EXPECT_EQ(Valor("select count(*) from ADEC01DEIT where upper(PRCODIGO) = 'COL123'").toInt(), 0);
    EXPECT_EQ(DI().RecordCount(), 3);
    EXPECT_EQ(DI().FieldByName("DEITSEQUENCIA").AsInteger(), 3);
    // the first item with its IPI (5 % of 50), then the collection's two
    EXPECT_DOUBLE_EQ(Valor(QString("select DEVALORTOTAL from ADEC01DE where DECODIGO = %1").arg(numero)).toDouble(),
                     52.5 + 54 + 36);
    // seven characters: an ordinary product
    tela->Clear();
    NovoItem(1, 0, "COL1234");
    DI().Post();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Item(4, "PRCODIGO").toString(), "COL1234");
}

TEST_F(Devolucao, RecusasDoItem)
{
    NovaDevolucao();
    struct Caso {
        const char* nome;
        const char* empresa;
        const char* tipo;      // DEITTIPO
        const char* local;
        const char* aviso;
    };
    // The first case sets no switch: a technical return, type T, asks for a location even when
    // NFOBRIGARLOCAL is 'N'.
    const std::vector<Caso> casos{
        {"técnica sem local", "", "T", "",
         "Atenção!\rPor se Tratar de uma devolução técnica informe qual o local de estoque que a mercadoria dará entrada."},
        {"local obrigatório vazio", "NFOBRIGARLOCAL = 'S'", "C", "", "Informe uma localização de estoque válida!"},
        {"local inexistente", "NFOBRIGARLOCAL = 'S'", "C", "ZZZ", "Código do Local de Estoque Inválido!"},
        {"sem documento de referência", "NFDEVOLUCAOOBRIGATORIO = 'S'", "C", "L01",
         "Informe o número do documento referente à devolução."},
        {"técnica sem garantia", "DVVERITEM = 'V'", "T", "L01",
         "Esse produto requer documento de garantia (entrada da mercadoria) para devolução!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the switches back before each case, so that one demanded by an earlier case does
        // not refuse the next for the wrong reason.
        Empresa("NFOBRIGARLOCAL = 'N', NFDEVOLUCAOOBRIGATORIO = 'N', DVVERITEM = null");
        if (*c.empresa)
            Empresa(c.empresa);
        NovoItem(1, 0);
        DI().FieldByName("DEITTIPO").SetAsString(c.tipo);
        DI().FieldByName("LECODIGO").SetAsString(c.local);
        tela->Clear();
        EXPECT_THROW(DI().Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.aviso));
        DI().Cancel();
    }
    EXPECT_EQ(Valor("select count(*) from ADEC01DEIT").toInt(), 0);
}

TEST_F(Devolucao, SituacaoFreteETipoComoPalavras)
{
    const int numero = NovaDevolucao();
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (310, 'D')");
    // The document is tied to the return by COD_PEDIDO; its number 321 is what two of the print
    // states below show as 000321.
    Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, COD_PEDIDO)"
                    " values (321, '01', '01', 'F1', 310, current_date, '%1')")
                .arg(numero));
    D().Edit();
    // Codes outside the known ones are covered too: freight 3 shows nothing, while an empty print
    // state and item type X have words of their own.
    const std::vector<std::tuple<const char*, const char*, QString>> casos{
        {"DEFILAIMPRESSAO", "E", "Entrada de Estoque Registrada 000321 S/ Emissão de N.F."},
        {"DEFILAIMPRESSAO", "S", "Nota Fiscal Impressa 000321"},
        {"DEFILAIMPRESSAO", "N", "Devolução na Fila de Impressão"},
        {"DEFILAIMPRESSAO", "U", "Devolução Unida"},
        {"DEFILAIMPRESSAO", "", "Devolução não Impressa"},
        {"DETIPOFRETE", "1", "1 - Emitente"},
        {"DETIPOFRETE", "2", "2 - Destinatário"},
        {"DETIPOFRETE", "3", ""},
    };
    for (const auto& [coluna, codigo, texto] : casos) {
        D().FieldByName(coluna).SetAsString(codigo);
        EXPECT_EQ(D().FieldByName(coluna).DisplayText(), texto) << coluna << " " << codigo;
    }
    D().Cancel();
    NovoItem(1, 0);
    for (const auto& [codigo, texto] : std::vector<std::pair<const char*, const char*>>{
             {"C", "Comercial"}, {"T", "Técnica"}, {"X", "Nenhum"}}) {
        DI().FieldByName("DEITTIPO").SetAsString(codigo);
        EXPECT_EQ(DI().FieldByName("DEITTIPO").DisplayText(), QString::fromUtf8(texto));
    }
}

TEST_F(Devolucao, ExclusaoLevaItensESeries)
{
    const int numero = NovaDevolucao();
    NovoItem(1, 0);
    DI().Post();
    NovoItem(1, 0);
    DI().Post();
    Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, DECODIGO) values (1, 'NS1', 'P1', %1)").arg(numero));
    Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, DECODIGO, MEDOCUMENTO) values (2, 'NS2', 'P1', %1,"
                    " '000777')")
                .arg(numero));
    // A second return shows that the deletion keeps to its own number. It also moves the datasets,
    // hence the reload of the first before Delete.
    const int outra = NovaDevolucao();
    NovoItem(1, 0);
    DI().Post();
    Fiscal().CarregaDevolucao(numero, "01");
    D().Delete();
    EXPECT_EQ(Valor(QString("select count(*) from ADEC01DE where DECODIGO = %1").arg(numero)).toInt(), 0);
    EXPECT_EQ(Valor(QString("select count(*) from ADEC01DEIT where DECODIGO = %1").arg(numero)).toInt(), 0);
    EXPECT_EQ(Valor("select list(NSNUMERO) from AUGC50NS").toString(), "NS2");   // bound to a document: it stays
    EXPECT_EQ(Valor(QString("select count(*) from ADEC01DEIT where DECODIGO = %1").arg(outra)).toInt(), 1);
    EXPECT_EQ(Auditoria().last(), "Deletou Pedido de Devolução|Código/Cliente:" + QString::number(numero) + "/F1|Adec01DeIt");
}

TEST_F(Devolucao, ExclusaoRecusadaNaoLevaNada)
{
    const int numero = NovaDevolucao();
    NovoItem(1, 0);
    DI().Post();
    Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, DECODIGO) values (1, 'NS1', 'P1', %1)").arg(numero));
    Fiscal().CarregaDevolucao(numero, "01");
    // another station holds the header: its delete fails
    test::FechaConexoes();
    db::Database outra;
    outra.DatabaseName = caminhoBanco;
    outra.Params = test::EmbeddedParams();
    outra.Open();
    db::Transaction tr(&outra);
    db::Query trava(&outra, &tr);
    // The update is left uncommitted, so its transaction holds the row and the header's delete
    // runs into it.
    trava.SetSQLText(QString("update ADEC01DE set DEOBSERVACAO = 'em uso' where DECODIGO = %1").arg(numero));
    trava.ExecSQL();
    EXPECT_ANY_THROW(D().Delete());
    tr.Rollback();
    outra.Close();
    dm->IBTransaction1.CommitRetaining();   // whatever the failed delete left would be kept now
    // The items and serial numbers must survive with the header; a delete that removed them first
    // and then failed has to undo that.
    EXPECT_EQ(Valor(QString("select count(*) from ADEC01DE where DECODIGO = %1").arg(numero)).toInt(), 1);
    EXPECT_EQ(Valor(QString("select count(*) from ADEC01DEIT where DECODIGO = %1").arg(numero)).toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from AUGC50NS").toInt(), 1);
}

TEST_F(Devolucao, ExclusaoDoItemLevaSuasSeriesLivres)
{
    Empresa("UGNSPORUNIDADE = 'S'");
    const int numero = NovaDevolucao();
    NovoItem(1, 0);
    DI().Post();
    Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, PRCODIGO, DECODIGO) values (1, 'NS1', 'P1', %1)").arg(numero));
    DI().Delete();
    EXPECT_EQ(Valor("select count(*) from AUGC50NS").toInt(), 0);
    // Number and product code stand together without a separator: return 7 gives "7P1".
    EXPECT_EQ(Auditoria().last(),
              "Deletou produto do pedido de devolução|NºDev./Código: " + QString::number(numero) + "P1|ADEC01DEIT");
    // The header total follows the deletion, from 52.50 (50 plus 5 % IPI) down to 0.
    EXPECT_DOUBLE_EQ(Valor("select DEVALORTOTAL from ADEC01DE").toDouble(), 0);
}

} // namespace
