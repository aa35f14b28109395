// A document split into payable instalments by its payment terms: amounts and due dates to the cent, born
// paid instalments with their cash pair, the refusals before any instalment, the append mode, and a split
// refused at its third instalment that leaves nothing behind. Also one instalment written directly and the
// returned items of an entry document.
#include "BancoPagar.h"
#include "finance/dmFinanceiroInterno.h"
#include "partners/uFornecedorComissao.h"
#include "search/uServicosPesquisa.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include <memory>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <vector>

namespace {

// Baseline arguments for document NF200 of supplier 00007, with document and issue dates on the
// same day. Tests change just the field they are about, and operacao is filled in where cash
// entries or forecasts are expected.
ArgumentosDesdobraPagar Split(double valor, const QString& tabela)
{
    ArgumentosDesdobraPagar a;
    a.filial = "01";
    a.documento = "NF200";
    a.fornecedor = "00007";
    a.tabela = tabela;
    a.tipoDocumento = "D";
    a.dataDocumento = DataHora(2024, 1, 10);
    a.emissao = DataHora(2024, 1, 10);
    a.valor = valor;
    a.situacao = " ";
    return a;
}

// An invalid date, written as {} in the cases, means the due date is not checked for that
// instalment.
struct Parcela {
    double valor;
    QDate vencimento;
};

struct CasoDesdobra {
    // Becomes the suffix of the test's name, so it must be unique and use letters, digits and
    // underscores alone, as GoogleTest requires.
    const char* nome;
    double valor;
    const char* tabela;            // the payment-term columns beside 4 instalments of 30/30 days, kept open
    int vezes;
    // Due dates are counted from this day, and it replaces the document date that Split sets.
    QDate documento;
    std::vector<Parcela> parcelas;
};

class DesdobraPagar : public BancoPagar, public ::testing::WithParamInterface<CasoDesdobra> {
protected:
    // Reads the instalments back from the database through the form's own loader. Ordering by due
    // date makes position i of the result comparable with position i of the case.
    std::vector<Parcela> Parcelas()
    {
        std::vector<Parcela> r;
        db::Query& q = P();
        F().CarregaParcelasPagar("00007", "NF200", " order by Pag.DATA_VCTO", {});
        for (q.First(); !q.Eof(); q.Next())
            r.push_back({q.FieldByName("VALOR_DCTO").AsFloat(), q.FieldByName("DATA_VCTO").AsDateTime().date()});
        return r;
    }
};

TEST_P(DesdobraPagar, ValoresEVencimentos)
{
    const CasoDesdobra& c = GetParam();
    // The case's own columns follow the shared ones in the same text, so a case can add an entry
    // percentage, a surcharge or a fixed day without repeating the 30/30 terms.
    Tabela("TX", c.vezes, QString("DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVQUITARPARCELA = 'A', ") + c.tabela);
    ArgumentosDesdobraPagar a = Split(c.valor, "TX");
    // Just the document date changes; the issue date stays on 10 January. The fixed-day case
    // starts on 16 February, where 30 days lead to 17 March, and its first due date is day 10 of
    // that month, then 10 April and 10 May.
    a.dataDocumento = QDateTime(c.documento, QTime(0, 0));
    F().DesdobraContasPagar(a);
    Confirma();
    const std::vector<Parcela> r = Parcelas();
    // Stops the test on a wrong count, since the loop below indexes both lists with the same i.
    ASSERT_EQ(r.size(), c.parcelas.size());
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_DOUBLE_EQ(r[i].valor, c.parcelas[i].valor) << i;
        if (c.parcelas[i].vencimento.isValid()) {
            EXPECT_EQ(r[i].vencimento, c.parcelas[i].vencimento) << i;
        }
    }
    // The expected count is 3 even for the cases of four instalments, because sequence 4 is not in
    // the list. It also shows that generated sequences are written unpadded.
    EXPECT_EQ(Pagaveis("SEQUENCIA_DOCUMENTO in ('1', '2', '3') and DOCUMENTO_ORIGINAL = 'NF200' and TVCODIGO = 'TX'"),
              3);
}

// 2024 is a leap year, which the expected dates depend on: 30 days after 10 January is 9 February,
// 30 more is 10 March and 30 more is 9 April.
const QDate d10(2024, 1, 10);

// The first instalment absorbs the rounding. 100 in three gives 33.33, which adds up to 99.99, so
// the first is 33.34; 200 gives 66.67, which adds up to 200.01, so the first is 66.66. An entry of
// 30% leaves 700, or three times 233.33, and the missing cent makes the entry 300.01. A surcharge
// of 2% less a discount of 1% raises 1000 to 1010, or 252.50 in four; a discount above the
// surcharge changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, DesdobraPagar,
    ::testing::Values(
        CasoDesdobra{"cem_em_tres", 100.00, "DP_DOC = 0", 3, d10,
                     {{33.34, {2024, 2, 9}}, {33.33, {2024, 3, 10}}, {33.33, {2024, 4, 9}}}},
        CasoDesdobra{"duzentos_em_tres", 200.00, "DP_DOC = 0", 3, d10, {{66.66, {}}, {66.67, {}}, {66.67, {}}}},
        CasoDesdobra{"entrada_40", 1000.00, "DP_DOC = 40", 4, d10,
                     {{400.00, {}}, {200.00, {}}, {200.00, {}}, {200.00, {}}}},
        CasoDesdobra{"entrada_30", 1000.00, "DP_DOC = 30", 4, d10,
                     {{300.01, {}}, {233.33, {}}, {233.33, {}}, {233.33, {}}}},
        CasoDesdobra{"acrescimo_liquido", 1000.00,
                     "TVACRESCIMOPARCELA = 2, TVDESCONTOPARCELA = 1, TVCAMPODESCONTO = 'V'", 4, d10,
                     {{252.50, {}}, {252.50, {}}, {252.50, {}}, {252.50, {}}}},
        CasoDesdobra{"desconto_maior_ignorado", 1000.00,
                     "TVACRESCIMOPARCELA = 1, TVDESCONTOPARCELA = 3, TVCAMPODESCONTO = 'V'", 4, d10,
                     {{250.00, {}}, {250.00, {}}, {250.00, {}}, {250.00, {}}}},
        CasoDesdobra{"dia_fixo", 90.00, "TVDIAFIXO = 10", 3, {2024, 2, 16},
                     {{30.00, {2024, 3, 10}}, {30.00, {2024, 4, 10}}, {30.00, {2024, 5, 10}}}}),
    [](const auto& i) { return std::string(i.param.nome); });

// A separate fixture, because these tests use TEST_F and take no parameter, while DesdobraPagar
// needs a case for every run.
class DesdobraPagarRegras : public BancoPagar {};

TEST_F(DesdobraPagarRegras, RecusasAntesDaPrimeiraParcela)
{
    struct Caso {
        const char* nome;
        ArgumentosDesdobraPagar args;
        const char* mensagem;
    };
    // An entry percentage needs at least one more instalment to carry the rest, so one instalment
    // with 30% must be refused.
    Tabela("T1", 1, "DP_DOC = 30");
    // Thirty days after 10 January falls in February, which has no day 31, so the refusal names
    // 02/2024.
    Tabela("TF", 3, "DIA__INICIAL = '30', DIA_VARIAVEIL = '30', TVDIAFIXO = 31");
    ArgumentosDesdobraPagar semFilial = Split(100, "T3");
    // A single blank must count as a missing branch, just as an empty text would.
    semFilial.filial = " ";
    const Caso casos[] = {
        {"sem_filial", semFilial, "Filial não informada!"},
        {"sem_tabela", Split(100, "T9"),
         "Tabela Vencimento \"T9\" não cadastrada. Parcelamento do Contas à Pagar cancelado."},
        {"entrada_numa_parcela", Split(100, "T1"),
         "Ao utilizar \"Percentual de Entrada\" o campo \"Quantas Vezes\" deve ser maior do que 1."},
        {"dia_fixo_inexistente", Split(100, "TF"),
         "Dia fixo 31 não existe no mês de vencimento 02/2024. Parcelamento cancelado."},
    };
    // The cases share one database and nothing is deleted between them, so the count at the end
    // covers the refusals together: one stray instalment from any of them would show.
    for (const Caso& c : casos) {
        EXPECT_THROW(F().DesdobraContasPagar(c.args), db::EAbort) << c.nome;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem)) << c.nome;
    }
    // A split by T0 is no refusal: it returns without an exception and still generates no
    // instalment.
    F().DesdobraContasPagar(Split(100, "T0"));
    Confirma();
    EXPECT_EQ(Pagaveis(), 0);
}

// Without acrescentar an existing number for the same supplier is refused. With it, numbering goes
// on after the highest sequence present, so 1 to 3 are followed by 4 to 6.
TEST_F(DesdobraPagarRegras, DocumentoExistenteEAcrescimo)
{
    for (const char* s : {"1", "2", "3"})
        Pagar("00007", "NF200", s);
    EXPECT_THROW(F().DesdobraContasPagar(Split(100, "T3")), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Já existe documento de cobrança com esse número para esse fornecedor"));
    ArgumentosDesdobraPagar a = Split(100, "T3");
    a.acrescentar = true;
    F().DesdobraContasPagar(a);
    Confirma();
    EXPECT_EQ(Pagaveis("SEQUENCIA_DOCUMENTO in ('4', '5', '6')"), 3);
}

TEST_F(DesdobraPagarRegras, ParcelaPagaNaGeracaoComSeuLancamento)
{
    // With zero days the instalment falls due on the document date itself, so it is born paid on
    // 10 January for its full 80.
    Tabela("T1", 1, "DIA__INICIAL = '0'");
    ArgumentosDesdobraPagar a = Split(80, "T1");
    a.operacao = "510";
    F().DesdobraContasPagar(a);   // its link of the cash entry is the split's own save: no release asked
    Confirma();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Valor("select SITUACAO from ACPC6001").toString(), "*");
    EXPECT_EQ(Valor("select DATA_PGTO from ACPC6001").toDateTime().date(), QDate(2024, 1, 10));
    EXPECT_DOUBLE_EQ(Valor("select VALOR_PAGO from ACPC6001").toDouble(), 80.00);
    // XMCODIGO holds the CONTROLE of the cash entry made for the instalment. It must be filled and
    // lead to exactly one row.
    const int controle = Valor("select XMCODIGO from ACPC6001").toInt();
    EXPECT_GT(controle, 0);
    EXPECT_EQ(Valor("select count(*) from ACXM9201 where CONTROLE = " + QString::number(controle)).toInt(), 1);

    // The same arguments are used again below, and a remaining NF200 would be refused as an
    // existing document.
    Executa("delete from ACPC6001");
    Executa("delete from ACXM9201");
    // The same terms with 'A' leave the instalment open, even though it is due on the document
    // date, and no cash entry is made.
    Executa("update AFVT0101 set TVQUITARPARCELA = 'A' where CODIGO = 'T1'");
    F().DesdobraContasPagar(a);
    Confirma();
    EXPECT_EQ(Valor("select SITUACAO from ACPC6001").toString(), " ");
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 0);
}

// The option swaps the two dates as stored: the issue date of the 15th goes to DATA_DCTO and the
// document date of the 10th to DATA_EMISSAO. The due date still counts from the 10th, giving 9
// February.
TEST_F(DesdobraPagarRegras, DatasTrocadasPelaOpcaoV)
{
    Empresa("CPOPCAO = 'V'");
    ArgumentosDesdobraPagar a = Split(100, "T3");
    a.emissao = DataHora(2024, 1, 15);
    F().DesdobraContasPagar(a);
    Confirma();
    EXPECT_EQ(Valor("select DATA_VCTO from ACPC6001 where SEQUENCIA_DOCUMENTO = '1'").toDateTime().date(),
              QDate(2024, 2, 9));
    EXPECT_EQ(Valor("select DATA_EMISSAO from ACPC6001 where SEQUENCIA_DOCUMENTO = '1'").toDateTime().date(),
              QDate(2024, 1, 10));
    EXPECT_EQ(Valor("select DATA_DCTO from ACPC6001 where SEQUENCIA_DOCUMENTO = '1'").toDateTime().date(),
              QDate(2024, 1, 15));
}

TEST_F(DesdobraPagarRegras, PrevisaoPorParcelaEApenasTotais)
{
    struct Chamada {
        QString sequencia;
        double valor;
        bool porParcela;
    };
    std::vector<Chamada> chamadas;
    // A reference to the shared hook, not a copy. The function placed in it captures this test's
    // locals, so it is emptied again at the end.
    auto& insere = financeiro::RotinasPrevisaoRecibo().InserirCXPrevisao;
    insere = [&](const QString&, const QString&, const QString&, const QString& tipo, const QString& sequencia,
                 const QString&, const QString&, double, double valor, bool porParcela, const QString&, int, int) {
        EXPECT_EQ(tipo, "P");
        chamadas.push_back({sequencia, valor, porParcela});
    };
    // With 'S' the forecast is called once for each instalment, with porParcela true on the last
    // one checked.
    Empresa("CRPREVISAOCX = 'S'");
    ArgumentosDesdobraPagar a = Split(100, "T3");
    a.operacao = "510";
    F().DesdobraContasPagar(a);
    // Checked before the elements are read, since indexing an empty vector is undefined.
    ASSERT_EQ(chamadas.size(), 3u);
    EXPECT_DOUBLE_EQ(chamadas[0].valor, 33.34);
    EXPECT_TRUE(chamadas[2].porParcela);
    chamadas.clear();
    Executa("delete from ACPC6001");
    // With 'A' there is a single call for the whole split, made with the first instalment's
    // sequence and value and with porParcela false.
    Empresa("CRPREVISAOCX = 'A'");
    F().DesdobraContasPagar(a);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].sequencia, "1");
    EXPECT_DOUBLE_EQ(chamadas[0].valor, 33.34);
    EXPECT_FALSE(chamadas[0].porParcela);
    insere = nullptr;
}

TEST_F(DesdobraPagarRegras, TerceiraParcelaRecusadaNadaFica)
{
    // the forecast check of each save refuses the third instalment
    auto& valida = financeiro::RotinasPrevisaoRecibo().CXPrevValidaValorLancado;
    auto& insere = financeiro::RotinasPrevisaoRecibo().InserirCXPrevisao;
    // Accepts the forecast value unconditionally, so the refusal under test can come from the
    // third instalment alone.
    valida = [](bool, bool) { return true; };
    // Writes real forecast rows instead of recording calls, so the first two instalments leave
    // something that the failure has to undo.
    insere = [this](const QString& documento, const QString& emitente, const QString& filial, const QString&,
                    const QString& sequencia, const QString&, const QString&, double, double valor, bool,
                    const QString&, int, int) {
        financeiro::Executa(*dm, "insert into ACXC94XP (XPID, XPCODIGO, XPDOCUMENTO, XPEMITENTE, XPLOCAL, CPSEQUENCIA, "
                                 "XPVALOR) values ('P', :C, :D, :E, :F, :S, :V)",
                            {sequencia.toInt(), documento, emitente, filial, sequencia, valor});
    };
    // The loader runs during the save of each instalment. Sequences 1 and 2 pass; at 3 the warning
    // aborts the split midway.
    ServicosPesquisa().CarregaCXPrevisao = [](const QString&, const QString&, const QString& sequencia,
                                              const QString&, const QString&, const QString&, const QString&,
                                              const QString&) {
        if (sequencia == "3")
            MostraAviso("Terceira parcela recusada", true);
    };
    Empresa("UGVERVALORDESDOBRE = 'V', CRPREVISAOCX = 'S'");
    // Instalments born paid also create cash entries, which puts a third table under the same
    // check.
    Executa("update AFVT0101 set TVQUITARPARCELA = 'S' where CODIGO = 'T3'");
    // Three password answers are queued beforehand, so that the split is not stopped by a prompt
    // before it reaches the third instalment.
    tela->AnswerPassword("segredo").AnswerPassword("segredo").AnswerPassword("segredo");
    ArgumentosDesdobraPagar a = Split(100, "T3");
    a.operacao = "510";
    EXPECT_THROW(F().DesdobraContasPagar(a), db::EAbort);
    // Run after the abort on purpose: had the split left its first two instalments pending in the
    // transaction, they would now be kept and the three counts would not be zero.
    Confirma();
    EXPECT_EQ(Pagaveis(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXM9201").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACXC94XP").toInt(), 0);
    // These hooks outlive the test, and the loader would go on refusing any sequence 3 that later
    // tests save.
    ServicosPesquisa().CarregaCXPrevisao = nullptr;
    valida = nullptr;
    insere = nullptr;
}

// An existing key makes the direct insert answer false with a message instead of throwing, unlike
// the split.
TEST_F(DesdobraPagarRegras, ParcelaDiretaEChaveExistente)
{
    Pagar("00007", "NF123", "1");
    ParcelaPagar p;
    p.fornecedor = "00007";
    p.documento = "NF123";
    p.filial = "01";
    p.sequencia = 1;
    p.valorDocumento = 10;
    EXPECT_FALSE(F().InseriParcelaPagar(p));
    // Just the start of the message is compared; what follows the line break is left open.
    EXPECT_TRUE(tela->LastMessage().startsWith(
        QString::fromUtf8("Não foi possível inserir o documento NF123\\1 no Contas a Pagar\r")))
        << tela->LastMessage().toStdString();
    p.sequencia = 2;
    p.serie = "123";
    EXPECT_TRUE(F().InseriParcelaPagar(p));
    Confirma();
    // Joined, branch and series read 112, so the series 123 is not stored whole.
    EXPECT_EQ(Valor("select LOCAL || SERIE_DCTO from ACPC6001 where SEQUENCIA_DOCUMENTO = '2'").toString(), "112");
}

// The type of each item's own operation decides, not the document's operation 520. The item of 600
// under type V stays payable, and the 400 under type D is handed back through devolvido.
TEST_F(DesdobraPagarRegras, ItensDevolvidosDaEntrada)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (601, 'V')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (602, 'D')");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, MEITCFOP, VALOR_TOTAL_UNIT) "
            "values (300, '1', '00007', 520, '01', 1, 601, 600)");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, MEITCFOP, VALOR_TOTAL_UNIT) "
            "values (300, '1', '00007', 520, '01', 2, 602, 400)");
    double devolvido = 0;
    EXPECT_DOUBLE_EQ(F().CPVerificarValorOperacaoPorItem(1000, "300", "1", "520", "00007", "01", devolvido), 600.00);
    EXPECT_DOUBLE_EQ(devolvido, 400.00);
}

TEST_F(DesdobraPagarRegras, PrevisoesDoDesdobramentoNoBanco)
{
    // Puts the forecasts in one text, as code=value/sequence, so a single comparison covers rows,
    // order and amounts. The inner select does the ordering, and the cast fixes two decimals. With
    // no rows the result is null, which reads as an empty text.
    auto linhas = [this] {
        return Valor("select list(XCCODIGO || '=' || cast(XPVALOR as numeric(15, 2)) || '/' || CPSEQUENCIA, ' ') from "
                     "(select XCCODIGO, XPVALOR, CPSEQUENCIA from ACXC94XP where XPID = 'P' order by CPSEQUENCIA)")
            .toString();
    };
    ArgumentosDesdobraPagar a = Split(100, "T3");
    a.operacao = "510";
    // No forecast hook is replaced in this test, so the rows come from the form's own routines.
    // Under 'N' they are booked on 000250; the last case below, under 'C', uses 000400.
    Empresa("CRPREVISAOCX = 'S', CXPELAORIGEM = 'N'");
    F().DesdobraContasPagar(a);
    Confirma();
    EXPECT_EQ(linhas(), "000250=33.34/1 000250=33.33/2 000250=33.33/3");
    struct Caso {
        const char* empresa;
        const char* linhas;
    };
    const Caso casos[] = {
        {"CRPREVISAOCX = 'A', CXPREVISAOCONTACAD = 'N', CXPELAORIGEM = 'N'", ""},
        {"CRPREVISAOCX = 'A', CXPREVISAOCONTACAD = 'N', CXPELAORIGEM = 'C'", ""},
        // each save keeps its own forecast in step, and the totals' call adds the first instalment's row
        {"CRPREVISAOCX = 'A', CXPREVISAOCONTACAD = 'S', CXPELAORIGEM = 'C'",
         "000400=33.34/1 000400=33.34/1 000400=33.33/2 000400=33.33/3"},
    };
    for (const Caso& c : casos) {
        // Forecasts are cleared so that the text shows this case alone, and payables because the
        // same document number would otherwise be refused.
        Executa("delete from ACXC94XP");
        Executa("delete from ACPC6001");
        Empresa(c.empresa);
        F().DesdobraContasPagar(a);
        Confirma();
        EXPECT_EQ(linhas(), c.linhas) << c.empresa;
    }
}

TEST_F(DesdobraPagarRegras, EntradaGeraSeuParcelamento)
{
    // GerarEntradaCPagar takes no argument. It finds the entry document through the dataset
    // registered under the name quMov, so this table has to carry the fields it reads.
    auto mov = std::make_unique<db::MemTable>("quMov");
    const QStringList campos{"DOCUMENTO", "SERIE_DOC", "LOCAL_DOC", "COD_CLI", "OPERACAO_DOC", "TAB_VENC", "OPERACAOP",
                             "MENFEDOCUMENTO", "ORDEM_COMPRA", "CCCODIGO", "PGCODIGO"};
    for (const QString& c : campos)
        mov->AddField(c, db::FieldType::ftString, 20);
    for (const char* c : {"TOTAL_DOC", "FRETE"})
        mov->AddField(c, db::FieldType::ftFloat, 0);
    for (const char* c : {"DATA_SAIDA", "DATA"})
        mov->AddField(c, db::FieldType::ftDateTime, 0);
    mov->CreateDataSet();
    mov->Append();
    // Matched to campos by position: a field added there needs its value at the same place here.
    const QStringList valores{"300", "1", "01", "00007", "520", "T3", "", "", "0", "0", ""};
    for (int i = 0; i < campos.size(); ++i)
        mov->FieldByName(campos[i]).SetAsString(valores[i]);
    mov->FieldByName("TOTAL_DOC").SetAsFloat(1050);
    mov->FieldByName("FRETE").SetAsFloat(50);
    mov->FieldByName("DATA_SAIDA").SetAsDateTime(DataHora(2024, 1, 10));
    mov->FieldByName("DATA").SetAsDateTime(DataHora(2024, 1, 10));
    mov->Post();
    dm->RegistrarDataSet(*mov);
    // Refusing the freight leaves it out of the split: 1050 - 50 = 1000, the sum expected over the
    // instalments.
    tela->AnswerQuestion("Não", "frete");
    F().GerarEntradaCPagar();
    Confirma();
    EXPECT_DOUBLE_EQ(Valor("select sum(VALOR_DCTO) from ACPC6001 where NUMERO_DOCUMENTO = '300' and OBSERVACAO = "
                           "'Conta Automática Gerada na Nota Fiscal de Entrada'")
                         .toDouble(),
                     1000.00);
    // The number of the generated payable is written back into the entry document itself.
    EXPECT_EQ(mov->FieldByName("PGCODIGO").AsString(), "300");
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Gerou Dctos à Pagar' and OBSERVACAO = 'Ref. Doc.:300 Sér. "
                    "1'")
                  .toInt(),
              1);
    // an annulled document refuses
    mov->Edit();
    // This value marks the document as annulled, and the generation must then stop with its
    // message.
    mov->FieldByName("OPERACAOP").SetAsString("CA");
    mov->Post();
    F().quPagar.Close();
    EXPECT_THROW(F().GerarEntradaCPagar(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Documento anulado não pode emitir contas a pagar"));
    // The table is destroyed when the test ends, so it has to leave the register first.
    dm->RemoverDataSet(*mov);
}

TEST_F(DesdobraPagarRegras, PagamentosDaFerramentaDeComissao)
{
    ParcelaPagarComissao c;
    c.fornecedor = "00007";
    c.numero = "0000001";
    c.filial = "01";
    c.valor = 90;
    c.emissao = QDate(2024, 1, 10);
    c.vencimento = QDate(2024, 2, 10);
    // Calling an empty std::function throws, so a service that was never installed fails here with
    // a clear cause.
    ASSERT_TRUE(ServicosComissao().InseriParcelaPagar);
    // One payable is written with the due date given, type 'O' and the commission note.
    EXPECT_TRUE(ServicosComissao().InseriParcelaPagar(c));
    c.numero = "0000002";
    EXPECT_TRUE(ServicosComissao().DesdobraContasPagar(c, "T3"));
    Confirma();
    EXPECT_EQ(Valor("select TIPO_DCTO || '|' || SITUACAO || '|' || OBSERVACAO || '|' || cast(DATA_VCTO as date) from "
                    "ACPC6001 where NUMERO_DOCUMENTO = '0000001'")
                  .toString(),
              QString::fromUtf8("O| |Controle de Comissões|2024-02-10"));
    // The same value through T3 becomes three instalments of 90 / 3 = 30, still of type 'O'.
    EXPECT_EQ(Pagaveis("NUMERO_DOCUMENTO = '0000002' and TIPO_DCTO = 'O' and VALOR_DCTO = 30"), 3);
    // a refusal of the split answers false after its own message
    c.numero = "0000003";
    EXPECT_FALSE(ServicosComissao().DesdobraContasPagar(c, "T9"));
}

} // namespace
