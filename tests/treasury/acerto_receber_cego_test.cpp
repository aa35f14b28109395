// The settlement of receivables: the selection's totals, the merge of the selected instalments into one new
// title and its cancelled prompts, and the list's situation texts, on titles written straight into ACRC5001;
// the figures are the sums worked out by hand.
#include "BancoTesouraria.h"
#include "finance/dmFinanceiro.h"
#include "treasury/uReceberAcerto.h"
#include "treasury/uReceberImp.h"
#include <QDate>
#include <QString>
#include "platform/db/Errors.h"
#include <gtest/gtest.h>

namespace {

template <class F> void AcaoA(F&& f)
{
    try {
        f();
    } catch (const db::EAbort&) {
    }
}

QString uA(const char* s) { return QString::fromUtf8(s); }

// Puts two clients and a company with AV_BANDEIRA off under each case, and owns the settlement
// window through the global fmReceberAcerto.
class AcertoCego : public BancoTesouraria {
protected:
    void SetUp() override
    {
        BancoTesouraria::SetUp();
        // The base fixture set this to 'S' in the copied database. The company query is already
        // open at this point, so it is closed and reopened to read the new value.
        Executa("update EA set AV_BANDEIRA = 'N' where CODIGO = '01'");
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00001'", "'CLIENTE UM'"});
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00002'", "'CLIENTE DOIS'"});
    }
    void TearDown() override
    {
        // The window goes before the base class drops the session it was built on. The pointer is
        // cleared so that Janela builds a new window in the next case.
        delete fmReceberAcerto;
        fmReceberAcerto = nullptr;
        BancoTesouraria::TearDown();
    }
    // Writes one title of branch '01'. The issue date is built from the sequence, so sequence 2
    // gives 2025-01-02 and only 1 to 9 make a valid date. The due date is fixed at 2025-02-10.
    void Titulo(const QString& documento, int sequencia, const QString& cliente, double valor, double pago = 0,
                const QString& situacao = " ", double desconto = 0, double juros = 0)
    {
        LinhaMinima("ACRC5001",
                    {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "SEQUENCIA", "CODIGO_FILIAL", "VALOR_DOCUMENTO",
                     "VALOR_PAGO", "SITUACAO_DOCUMENTO", "VALOR_DESCONTO", "VALOR_JUROS", "VALOR_DEVOLUCAO",
                     "DATA_EMISSAO", "DATA_VENCIMENTO", "CRSERIE", "OFCODIGO"},
                    {"'" + documento + "'", "'" + cliente + "'", QString::number(sequencia), "'01'",
                     QString::number(valor), QString::number(pago), "'" + situacao + "'", QString::number(desconto),
                     QString::number(juros), "0", "'2025-01-0" + QString::number(sequencia) + "'", "'2025-02-10'",
                     "'1'", "'5102'"});
    }
    TfmReceberAcerto& Janela()
    {
        // Built at the first call, when the session is open, and shared by later calls in the same
        // case.
        if (!fmReceberAcerto)
            fmReceberAcerto = new TfmReceberAcerto;
        return *fmReceberAcerto;
    }
};

// The paid, discount, interest and return totals of the selection, and "&Novo" emptying it.
TEST_F(AcertoCego, SelecaoETotais)
{
    Titulo("000101", 1, "00001", 100, 10, "P", 5, 2);
    Titulo("000101", 2, "00001", 200, 0, " ", 0, 3);
    Titulo("000102", 1, "00001", 50);
    TfmReceberAcerto& f = Janela();
    f.AdicionaDocumento("000102", "00001", "01", 1);
    // Sequence -1 takes in both instalments of 000101, so with the one of 000102 the selection
    // holds three.
    f.AdicionaDocumento("000101", "00001", "01", -1);
    f.CRAcertoAtualizaTotal();
    EXPECT_EQ(f.quSelecao.RecordCount(), 3);
    EXPECT_EQ(f.Total("laTotDocumentos"), "3");
    EXPECT_EQ(f.Total("laTotValor"), "350,00");   // 100 + 200 + 50
    EXPECT_NEAR(rValTotSel, 350, 1e-9);
    // Only the first title has a payment (10) and a discount (5). The interest is 2 + 3 + 0 = 5,
    // so discount and interest agree by chance of the figures.
    EXPECT_NEAR(rValPagSel, 10, 1e-9);
    EXPECT_NEAR(rValDesSel, 5, 1e-9);
    EXPECT_NEAR(rValJurSel, 5, 1e-9);
    EXPECT_NEAR(rValDevSel, 0, 1e-9);

    EXPECT_EQ(f.Total("laTotPago"), "10,00");
    EXPECT_EQ(f.Total("laTotJuros"), "5,00");
    EXPECT_EQ(f.Total("laTotDesconto"), "5,00");

    // "&Novo" empties the selection
    f.bbNovoClick();
    EXPECT_EQ(f.Total("laTotDocumentos"), "0");
    EXPECT_EQ(f.Total("laTotValor"), "0,00");
    // The emptied selection may be left closed or open without rows; both pass.
    EXPECT_TRUE(!f.quSelecao.Active() || f.quSelecao.IsEmpty());
}



// Two titles merged into one: their sums under the first one's sequence, the old titles and their forecasts
// gone, the forecasts carried over, the exit documents marked, the lists in OBS10 and in the note, the audit.
TEST_F(AcertoCego, ReuneEmUmTitulo)
{
    // The expected title follows from these two: value 100 + 200, paid 10 + 0, discount 5 + 0,
    // interest 2 + 3.
    Titulo("000401", 1, "00001", 100, 10, "P", 5, 2);
    Titulo("000402", 1, "00001", 200, 0, " ", 0, 3);
    Titulo("000402", 2, "00002", 999);   // not selected
    // One forecast for each title, both under the same XCCODIGO, so that the merge can join them
    // into a single row of 60 + 40.5 = 100.50.
    for (const auto& [doc, valor] : {std::pair{"000401", 60.0}, std::pair{"000402", 40.5}})
        LinhaMinima("ACXC94XP", {"XPID", "XPLOCAL", "XPDOCUMENTO", "XPEMITENTE", "CRSEQUENCIA", "XCCODIGO", "XPVALOR"},
                    {"'R'", "'01'", QString("'%1'").arg(doc), "'00001'", "1", "'000011'", QString::number(valor)});
    // The exit document shares number, client and branch with the first title only.
    LinhaMinima("ACEM1401", {"DOCUMENTO", "SERIE_DOC", "COD_CLI", "OPERACAO_DOC", "LOCAL_DOC"},
                {"'000401'", "'1'", "'00001'", "'5102'", "'01'"});
    std::vector<TituloAcerto> chaves{{"000401", "00001", "01", 1}, {"000402", "00001", "01", 1}};
    TfmReceberAcerto& f = Janela();
    for (const auto& c : chaves)
        f.AdicionaDocumento(c.documento, c.cliente, c.filial, c.sequencia);
    f.CRAcertoAtualizaTotal();
    // The answers are used in the order of the prompts: the due date, the issue date, then the
    // number of the new title.
    tela->AnswerDate(QDate(2025, 5, 20)).AnswerDate(QDate(2025, 4, 1)).AnswerText("000777");
    const QString criado = ReuneContasReceber(chaves, 2, {});
    EXPECT_EQ(criado, "000777/1");
    EXPECT_EQ(tela->LastMessage(), uA("Operação efetuada com sucesso! Criado documento 000777/1"));
    // The client is part of the condition for 000402, because the other client's title with that
    // number must survive.
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO in ('000401') or (NUMERO_DOCUMENTO = '000402' and "
                                "CODIGO_CLIENTE = '00001')"),
              0);
    EXPECT_EQ(Conta("ACRC5001", "where NUMERO_DOCUMENTO = '000402' and CODIGO_CLIENTE = '00002'"), 1);
    // All the columns are joined into one string, so one comparison covers the sums, both dates,
    // the origin and the list of old titles. A null in any of them would make the whole string
    // null and fail the case.
    EXPECT_EQ(Valor("select cast(VALOR_DOCUMENTO as numeric(15,2)) || '|' || cast(VALOR_PAGO as numeric(15,2)) || '|' || "
                    "cast(VALOR_DESCONTO as numeric(15,2)) || '|' || cast(VALOR_JUROS as numeric(15,2)) || '|' || "
                    "cast(DATA_VENCIMENTO as date) || '|' || cast(DATA_EMISSAO as date) || '|' || CRORIGEM || '|' || "
                    "OBS10 from ACRC5001 where NUMERO_DOCUMENTO = '000777' and SEQUENCIA = 1")
                  .toString(),
              "300.00|10.00|5.00|5.00|2025-05-20|2025-04-01|A|000401-01/01;000402-01/01");
    EXPECT_EQ(Conta("ACXC94XP", "where XPID = 'R' and XPDOCUMENTO in ('000401', '000402')"), 0);
    // The count shows that the two forecasts became one row, and the sum shows that no value was
    // lost.
    EXPECT_EQ(Valor("select count(*) || '|' || cast(sum(XPVALOR) as numeric(15,2)) || '' from ACXC94XP where XPID = 'R' and "
                    "XPDOCUMENTO = '000777' and CRSEQUENCIA = 1 and XCCODIGO = '000011'")
                  .toString(),
              "1|100.50");
    EXPECT_EQ(Valor("select ORDEM_COMPRA || '|' || OPERACAOP from ACEM1401 where DOCUMENTO = '000401'").toString(),
              "777|F");   // ORDEM_COMPRA is a number
    const QString nota = Valor("select OBTEXTO from AUGC70OB where OBCODIGO = '01000777000011' and OBID = 'R' and "
                               "OBSEQUENCIA = '4'")
                             .toString();
    // The issue date is the one Titulo made from sequence 1, and the due date is its fixed one,
    // both printed as day, month and two-digit year.
    EXPECT_TRUE(nota.contains(uA("Documento: 000401/1 Emissão: 01/01/25 Vencimento: 10/02/25"))) << nota.toStdString();
    EXPECT_TRUE(nota.contains("Documento: 000402/1")) << nota.toStdString();
    EXPECT_TRUE(Auditoria().join("\n").contains(
        uA("Acerto de Contas à Receber|Reuniu 2 documentos na parcela nº 000777/1 Cliente 00001|ACRC5001")))
        << Auditoria().join("\n").toStdString();
}

// A cancelled prompt before the merge changes nothing.
TEST_F(AcertoCego, ReuniaoCanceladaNaoMudaNada)
{
    Titulo("000501", 1, "00001", 100);
    std::vector<TituloAcerto> chaves{{"000501", "00001", "01", 1}};
    // The due date is answered and the issue date cancelled, so the merge stops at its second
    // prompt.
    tela->AnswerDate(QDate(2025, 5, 20)).Cancel(ui::PromptKind::Date);
    EXPECT_EQ(ReuneContasReceber(chaves, 1, {}), "");
    // Starts the second attempt from an empty script.
    tela->Clear();
    // Now both dates are answered and the number is cancelled, the last prompt before anything is
    // written.
    tela->AnswerDate(QDate(2025, 5, 20)).AnswerDate(QDate(2025, 4, 1)).Cancel(ui::PromptKind::Text);
    EXPECT_EQ(ReuneContasReceber(chaves, 1, {}), "");
    // The database is new for each case, so the count needs no condition: the original title is
    // there and no merged one was added.
    EXPECT_EQ(Conta("ACRC5001"), 1);
}


// ---------------------------------------------------------------- the list print

TEST_F(AcertoCego, TextosDaSituacaoNaLista)
{
    // A blank and an empty code both read as open, and the text keeps the blank in front. V and E
    // have no text, so an empty string is expected for them.
    struct Caso {
        const char* codigo;
        const char* texto;
    };
    for (const Caso& c : {Caso{"*", "*  -  Paga"}, Caso{"D", "D - Devolução"}, Caso{" ", "  - Aberta"},
                          Caso{"", "  - Aberta"}, Caso{"P", "P  - Paga parcialmente em andamento"},
                          Caso{"#", "#  - Paga parcialmente"}, Caso{"C", "C  - Crédito"}, Caso{"V", ""},
                          Caso{"E", ""}})
        EXPECT_EQ(TqrReceberImpressao::TextoSituacao(c.codigo), uA(c.texto)) << c.codigo;
}


} // namespace
