// The fiscal book's rows (ALFM2001) typed through quLFMov: the values a new row repeats, the typed partner
// and CFOP, the splitting of the accounting value, the checks of the save, the numbering, the audit row,
// the code lists, the operation carried to the invoice and the accounts of a branch.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Fixture for typing rows of the fiscal book. SetUp stores codes with five digits and leading
// zeros, because the tests type them short and expect them completed, and then opens quLFMov on an
// empty book. Column rules fire on assignment, so the order of the lines in a test matters.
class LivroFiscal : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Executa("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO) values ('05102', 'S', 'VENDA')");
        Executa("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO) values ('01102', 'E', 'COMPRA')");
        Cliente("00123", "ESTADO = 'RJ'");
        // Operation 300 carries a differential of 10 %, checked after the save; 301 is there to be
        // changed to.
        Operacao(300, "TIPO_OP = '5', COD_NATUREZA = '01102', CTA_CONTABIL = 4711, OFICMSDIFERENCIAL = 10");
        Operacao(301, "TIPO_OP = '1', COD_NATUREZA = '05102'");
        Fiscal().CarregaLFMovimento("0", "IMP");
    }
    db::Query& L() { return Fiscal().quLFMov; }
    // A new row typed as the grid types it.
    void NovaLinha(int numero = 123, const char* cfop = "5102")
    {
        L().Append();
        L().FieldByName("NUMERO_DOCUMENTO").SetAsInteger(numero);
        L().FieldByName("SERIE").SetAsString("01");
        L().FieldByName("ESPECIE").SetAsString("NF");
        L().FieldByName("CODIGO_FISCAL").SetText(cfop);
        L().FieldByName("DATA_DOC_FIS").SetAsDateTime(QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
        L().FieldByName("OPERACAO").SetText("300");
        // Operation 300 has its own nature 01102, so the CFOP is typed again after it and the row
        // ends with the wanted one, whatever the operation filled in.
        L().FieldByName("CODIGO_FISCAL").SetText(cfop);
        L().FieldByName("EMITENTE").SetText("123");
    }
    void Campo(const char* nome, double valor)
    {
        L().FieldByName(nome).SetAsFloat(valor);
    }
};

TEST_F(LivroFiscal, NovaLinhaRepeteAUltimaGravada)
{
    NovaLinha();
    EXPECT_EQ(L().FieldByName("EMITENTE").AsString(), "00123");
    EXPECT_EQ(L().FieldByName("ESTADO").AsString(), "RJ");
    EXPECT_EQ(L().FieldByName("CODIGO_FISCAL").AsString(), "05102");
    // S comes from the CFOP's own row, where 05102 is an exit.
    EXPECT_EQ(L().FieldByName("TIPO_MOVIMENTO_ESC").AsString(), "S");
    L().Post();
    EXPECT_EQ(L().FieldByName("CODIGO").AsInteger(), 1);   // the first row of an empty book
    EXPECT_EQ(Valor("select first 1 ACAO from ARQLOG where TABELA = 'ALFM2001' order by ID_SEQUENCIA desc").toString(),
              "Alterou Movimento do LF:00001");
    EXPECT_TRUE(Valor("select first 1 OBSERVACAO from ARQLOG where TABELA = 'ALFM2001' order by ID_SEQUENCIA desc")
                    .toString()
                    .startsWith("Em/DtDoc/Op/Val:00123/"));

    L().Append();
    EXPECT_EQ(L().FieldByName("DATA_DOC_FIS").AsDate(), QDate(2025, 3, 5));
    EXPECT_EQ(L().FieldByName("CODIGO_FISCAL").AsString(), "05102");
    EXPECT_EQ(L().FieldByName("SERIE").AsString(), "01");
    EXPECT_EQ(L().FieldByName("ESPECIE").AsString(), "NF");
    EXPECT_EQ(L().FieldByName("OPERACAO").AsString(), "00300");
    EXPECT_EQ(L().FieldByName("EMITENTE").AsString(), "00123");
    L().Cancel();

    // the main window sets the date the next row takes
    Fiscal().DefinirUltimaDataMovimento(QDate(2025, 3, 10));
    // The date set from outside outranks that of the last saved row, 5 March.
    L().Append();
    EXPECT_EQ(L().FieldByName("DATA_DOC_FIS").AsDate(), QDate(2025, 3, 10));
    L().Cancel();

    Empresa("RECUPERAULTIMAINSERCAO = 'NEN'");
    // Loaded again under the changed setting; with NEN a new row starts without the repeated
    // values.
    Fiscal().CarregaLFMovimento("0", "IMP");
    L().Append();
    EXPECT_TRUE(L().FieldByName("CODIGO_FISCAL").AsString().isEmpty());
    EXPECT_TRUE(L().FieldByName("EMITENTE").AsString().isEmpty());
    L().Cancel();
}

// Text that is no number is dropped quietly and the partner stays. A number is completed to five
// digits and looked up, so 777 is reported as 00777 and raises EAbort.
TEST_F(LivroFiscal, ParceiroDigitado)
{
    NovaLinha();
    L().FieldByName("EMITENTE").SetText("abc");
    EXPECT_EQ(L().FieldByName("EMITENTE").AsString(), "00123");
    EXPECT_THROW(L().FieldByName("EMITENTE").SetText("777"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Cliente código \"'00777'\" do documento '000123' não encontrado.");
    L().Cancel();
}

// What the base leaves of the accounting value goes to a column chosen by the CFOP. With 100, base
// 60 and IPI 5, U and T give 100 - 60 - 5 = 35, while O does not take the IPI off and gives 40.
// For the IPI, base 80 and tax 4 leave 16.
TEST_F(LivroFiscal, RateioDoValorContabil)
{
    struct Caso {
        const char* nome;
        const char* icms;   // OUTRA_SOMAS_ICMS
        const char* ipi;    // ENQUADRAMENTO_IPI
        const char* saindoDe;
        const char* coluna;
        double esperado;
    };
    for (const Caso& c : {Caso{"isento_menos_ipi", "U", "", "VALOR_CONTABIL", "VL_ISENTO", 35},
                          Caso{"outras_menos_ipi", "T", "", "BASE_CALCULO", "VL_OUTRAS", 35},
                          Caso{"outras", "O", "", "BASE_CALCULO", "VL_OUTRAS", 40},
                          Caso{"ipi_isento", "", "I", "VALOR_CONTABIL", "ISENTO_IPI", 16}}) {
        Executa(QString("update ALFC2101 set OUTRA_SOMAS_ICMS = '%1', ENQUADRAMENTO_IPI = '%2' where CODIGO_OPERACAO ="
                        " '05102'")
                    .arg(c.icms, c.ipi));
        NovaLinha();
        // ipi[0] is zero for an empty text, so the cases without an IPI class get base 0 and tax
        // 5.
        Campo("BASE_CALCULO_IPI", c.ipi[0] ? 80 : 0);
        Campo("VALOR_IPI", c.ipi[0] ? 4 : 5);
        Campo("BASE_CALCULO", 60);
        Campo("VALOR_CONTABIL", 100);
        // Assigns the column its own value to run its rule once more, now that all four amounts
        // are in; earlier runs saw just part of them.
        L().FieldByName(c.saindoDe).SetAsFloat(L().FieldByName(c.saindoDe).AsFloat());
        EXPECT_DOUBLE_EQ(L().FieldByName(c.coluna).AsFloat(), c.esperado) << c.nome;
        L().Cancel();
    }
}

TEST_F(LivroFiscal, ImpostosPelasAliquotas)
{
    NovaLinha();
    Campo("BASE_CALCULO", 60);
    Campo("ALIQ_ICMS", 18);
    EXPECT_DOUBLE_EQ(L().FieldByName("VL_ICMS").AsFloat(), 10.8);
    Campo("VALOR_CONTABIL", 100);
    Campo("BASE_CALCULO_IPI", 80);
    Campo("ALIQ_IPI", 5);
    EXPECT_DOUBLE_EQ(L().FieldByName("VALOR_IPI").AsFloat(), 4);
    // Set again to run the split with the tax already at 4. Here the tax is not taken off: 100 -
    // 80 = 20.
    Campo("BASE_CALCULO_IPI", 80);
    EXPECT_DOUBLE_EQ(L().FieldByName("OUTRAS_IPI").AsFloat(), 20);
    L().Cancel();
}

// Each case starts from a full row and empties one column, so the message comes from that column's
// check.
TEST_F(LivroFiscal, GravacaoConfereOsDados)
{
    struct Caso {
        const char* coluna;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"CODIGO_FISCAL", "Natureza da Operação não informada."},
                          Caso{"NUMERO_DOCUMENTO", "Documento não informado."},
                          Caso{"DATA_DOC_FIS", "Data do documento \"000123\" não informado."},
                          Caso{"DATA_MOV_ENT", "Data de Entrada do documento \"000123\" não informada."},
                          Caso{"FILIAL", "Filial do documento \"000123\" não informada."},
                          Caso{"ESTADO", "Estado do documento \"000123\" não informado."},
                          Caso{"EMITENTE", "Cliente ou Fornecedor do documento \"000123\"  não informado."}}) {
        NovaLinha();
        L().FieldByName(c.coluna).Clear();
        EXPECT_THROW(L().Post(), db::EAbort) << c.coluna;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        L().Cancel();
    }
    NovaLinha();
    Campo("BASE_CALCULO", -1);
    EXPECT_THROW(L().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Base de Cálculo do documento \"000123\" Inválido.");
    L().Cancel();
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 0);
}

// 60 + 35 = 95 is not 100, so the save asks. After No the row stays in insert with its values, and
// correcting the exempt part to 40 closes the sum and saves without a question.
TEST_F(LivroFiscal, ValorContabilDiferenteDaSomaPergunta)
{
    NovaLinha();
    Campo("BASE_CALCULO", 60);
    Campo("VALOR_CONTABIL", 100);
    Campo("VL_ISENTO", 35);
    tela->AnswerQuestion("Não", "NÃO possui Valor contábil igual");
    EXPECT_THROW(L().Post(), db::EAbort);
    EXPECT_EQ(tela->History().last().text,
              QString("O documento 000123 NÃO possui Valor contábil igual à Base de cálculo ICMS+Valor Isento ICMS+"
                      "Valor Outros ICMS. Tem certeza de que deseja continuar?"));
    EXPECT_EQ(L().State(), db::DataSetState::dsInsert);
    Campo("VL_ISENTO", 40);
    L().Post();
    // the differential: 10 % of the base
    EXPECT_DOUBLE_EQ(L().FieldByName("FMICMSDIFERENCIAL").AsFloat(), 6);

    // the same number, series, kind, CFOP and type again
    NovaLinha();
    tela->AnswerQuestion("Não", "já existe");
    EXPECT_THROW(L().Post(), db::EAbort);
    EXPECT_EQ(tela->History().last().text, "Documento 000123 já existe. Deseja continuar?");
    L().Cancel();
    // the first row edited alone asks nothing
    L().First();
    // The duplicate check has to leave out the row itself, or an edit would find its own number
    // and ask.
    L().Edit();
    L().FieldByName("FMOBSERVACAO").SetAsString("revisto");
    L().Post();
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 1);
}

TEST_F(LivroFiscal, DiferencialSemBasePeloValorContabil)
{
    NovaLinha();
    Campo("VALOR_CONTABIL", 100);   // a base of 0 takes the accounting value
    EXPECT_DOUBLE_EQ(L().FieldByName("BASE_CALCULO").AsFloat(), 100);
    // Emptying the base moves the 100 to VL_OUTRAS, so the sum still holds and the save does not
    // ask. The differential, left without a base, takes 10 % of the accounting value.
    Campo("BASE_CALCULO", 0);
    EXPECT_DOUBLE_EQ(L().FieldByName("VL_OUTRAS").AsFloat(), 100);
    L().Post();
    EXPECT_DOUBLE_EQ(L().FieldByName("FMICMSDIFERENCIAL").AsFloat(), 10);
}

// Items take the code of the current book row when appended, which is why that row is saved first.
// Their own numbers run 1, 2, and deleting the row must take them along, or they would point to a
// row that is gone.
TEST_F(LivroFiscal, ExclusaoLevaOsItens)
{
    NovaLinha();
    L().Post();
    const int codigo = L().FieldByName("CODIGO").AsInteger();
    for (int i = 0; i < 2; ++i) {
        Fiscal().quLFMovItem.Append();
        EXPECT_EQ(Fiscal().quLFMovItem.FieldByName("FMCODIGO").AsInteger(), codigo);
        Fiscal().quLFMovItem.Post();
    }
    EXPECT_EQ(Valor("select count(*) from ALFM20IT").toInt(), 2);
    EXPECT_EQ(Valor("select max(FMITCODIGO) from ALFM20IT").toInt(), 2);
    L().Delete();
    EXPECT_EQ(Valor("select count(*) from ALFM20IT").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 0);
}

// Another station took the number the new item was given: the item takes the next one.
TEST_F(LivroFiscal, NumeroTomadoPorOutraEstacaoPassaAoSeguinte)
{
    NovaLinha();
    L().Post();
    Fiscal().quLFMovItem.Append();
    EXPECT_EQ(Fiscal().quLFMovItem.FieldByName("FMITCODIGO").AsInteger(), 1);
    // Takes number 1 between the Append that proposed it and the Post that uses it.
    Executa("insert into ALFM20IT (FMITCODIGO, FMCODIGO) values (1, 1)");
    Fiscal().quLFMovItem.Post();
    EXPECT_EQ(Fiscal().quLFMovItem.FieldByName("FMITCODIGO").AsInteger(), 2);
    // Commits but keeps the transaction context, so work goes on with the queries open.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from ALFM20IT").toInt(), 2);
    // the conversion rows number themselves
    Fiscal().quLFMovNF.Close();
    Fiscal().quLFMovNF.ParamByName("FMNFCODIGO").SetAsInteger(0);
    Fiscal().quLFMovNF.Open();
    // Inserted after the query was opened, so 8 has to come from the highest number in the table
    // and not from the rows loaded.
    Executa("insert into ALFM20NF (FMNFCODIGO) values (7)");
    Fiscal().quLFMovNF.Append();
    EXPECT_EQ(Fiscal().quLFMovNF.FieldByName("FMNFCODIGO").AsInteger(), 8);
    Fiscal().quLFMovNF.Cancel();
}

// The fields hold the bare code and show code and words. Typed text may be the whole list line, of
// which the code is kept; X, outside the list, is ignored without an error.
TEST_F(LivroFiscal, ListasDoTipoEDoFrete)
{
    NovaLinha();
    db::Field& tipo = L().FieldByName("TIPO_MOVIMENTO_ESC");
    tipo.SetAsString("C");
    EXPECT_EQ(tipo.DisplayText(), "C - Cancelado");
    tipo.SetText("S - Saída");
    EXPECT_EQ(tipo.AsString(), "S");
    tipo.SetText("X");
    EXPECT_EQ(tipo.AsString(), "S");
    db::Field& frete = L().FieldByName("FMFRETE");
    frete.SetAsString("9");
    EXPECT_EQ(frete.DisplayText(), "9 - Sem Ocorrência de Transporte");
    frete.SetText("0 - Contratação do Frete por Conta do Remetente (CIF)");
    EXPECT_EQ(frete.AsString(), "0");
    // The same 9 has other words here than in FMFRETE, as the two columns have separate lists.
    L().FieldByName("FMINDNATFRT").SetAsString("9");
    EXPECT_EQ(L().FieldByName("FMINDNATFRT").DisplayText(), "9 - Outras");
    L().Cancel();
}

TEST_F(LivroFiscal, OperacaoLevadaANotaDoFaturamento)
{
    Abre(123, 300, "01");
    // Gives the invoice the partner of the book row, so that the two count as the same document.
    Executa("update ACEM1401 set COD_CLI = '00123' where DOCUMENTO = 123");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO,"
            " QUNATIDADEPRODUTO, DATA) values (123, '01', '00123', 300, '01', 1, 'P1', 1, '2026-03-10')");
    // Closed so that the change has to reach the tables without the loaded invoice; the rule must
    // leave it closed too.
    M().Close();
    Fiscal().CarregaLFMovimento("0", "IMP");
    NovaLinha();
    L().Post();
    L().Edit();
    tela->AnswerQuestion("Sim", "Deseja alterar operação do documento no faturamento associado?");
    L().FieldByName("OPERACAO").SetText("301");
    EXPECT_EQ(Valor("select OPERACAO_DOC from ACEM1401 where DOCUMENTO = 123").toInt(), 301);
    EXPECT_EQ(Valor("select COD_OP from ACEM14IT where DOCUMENTO = 123").toInt(), 301);
    // The test calls no Post here: after Sim the rule saves the book row itself.
    EXPECT_EQ(Valor("select OPERACAO from ALFM2001").toString(), "00301");
    EXPECT_FALSE(M().Active());

    L().Edit();
    tela->AnswerQuestion("Não", "Deseja alterar operação do documento no faturamento associado?");
    L().FieldByName("OPERACAO").SetText("300");
    EXPECT_EQ(Valor("select OPERACAO_DOC from ACEM1401 where DOCUMENTO = 123").toInt(), 301);
    L().Cancel();
}

// Without a row the given accounts stay. A T row by operation gives 3333 and 4444, and an E row by
// partner outranks it with 1111 and 2222. With CBLOTEDIARIO 9 the credit is still replaced but the
// debit stays 6.
TEST_F(LivroFiscal, ContasContabeisDaFilial)
{
    // The call changes its arguments in place, so it gets copies, returned as a pair.
    auto contas = [this](int credito, int debito) {
        int c = credito, d = debito;
        Fiscal().LFMovVerificaContaContabilFilial(c, d, "01", "00123", "300");
        return std::pair{c, d};
    };
    EXPECT_EQ(contas(5, 6), (std::pair{5, 6}));   // no row: both left
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPLOCAL, OFCODIGO, PCCODIGOCREDITO, PCCODIGODEBITO) values"
            " ('T', 1, '01', '300', 3333, 4444)");
    EXPECT_EQ(contas(5, 6), (std::pair{3333, 4444}));
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPLOCAL, FOCODIGO, PCCODIGOCREDITO, PCCODIGODEBITO) values"
            " ('E', 2, '01', '00123', 1111, 2222)");
    EXPECT_EQ(contas(5, 6), (std::pair{1111, 2222}));
    Empresa("CBLOTEDIARIO = '9'");
    EXPECT_EQ(contas(5, 6), (std::pair{1111, 6}));
}

} // namespace
