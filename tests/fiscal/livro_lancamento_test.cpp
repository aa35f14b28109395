// A fiscal book row as it is typed: its defaults, the split of the accounting value by the book CFOP's codes,
// the partner and CFOP formats, the checks before it is saved, the audit and the memory of the last row; and
// the ties to the documents (the conversion lock, a document's book rows, the accounting accounts).
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QString>

namespace livro_lancamento {

class LancamentoLivro : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Cfop("01102", "E", "I", "I");
        Cfop("05102", "S", "O", "O");
        Fornecedor("00007");
    }
    void Cfop(const QString& codigo, const QString& es, const QString& icms, const QString& ipi)
    {
        Executa(QString("insert into ALFC2101 (CODIGO_OPERACAO, ENTRADA_SAIDA, DESCRICAO, ENQUADRAMENTO_IPI, "
                        "OUTRA_SOMAS_ICMS) values ('%1', '%2', 'CFOP %1', '%3', '%4')")
                    .arg(codigo, es, ipi, icms));
    }
    void Fornecedor(const QString& codigo)
    {
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FUF) values ('" + codigo + "', 'FORNECEDOR', 'F', 'PR')");
    }
    db::Query& L() { return Fiscal().quLFMov; }
    // A new row with what every save needs: an entry of supplier 00007 under CFOP 01102.
    void NovaLinha()
    {
        Fiscal().CarregaLFMovimento("0", "IMP");
        L().Append();
    }
    void Preenche(const QString& numero = "000321")
    {
        L().FieldByName("CODIGO_FISCAL").SetText("1102");
        L().FieldByName("NUMERO_DOCUMENTO").SetAsString(numero);
        L().FieldByName("SERIE").SetAsString("01");
        L().FieldByName("ESPECIE").SetAsString("NF");
        L().FieldByName("DATA_DOC_FIS").SetAsDate(QDate(2026, 3, 2));
        L().FieldByName("DATA_MOV_ENT").SetAsDate(QDate(2026, 3, 3));
        L().FieldByName("EMITENTE").SetText("7");
    }
    double F(const char* c) { return L().FieldByName(c).AsFloat(); }
};

// A new row: the numbers at 0, the origin "IMP" and the company's branch.
TEST_F(LancamentoLivro, LinhaNovaComPadroes)
{
    NovaLinha();
    EXPECT_EQ(L().FieldByName("AUX1").AsString(), "IMP");
    EXPECT_FALSE(L().FieldByName("VALOR_CONTABIL").IsNull());
    EXPECT_DOUBLE_EQ(F("VALOR_CONTABIL"), 0);
    EXPECT_DOUBLE_EQ(F("BASE_CALCULO"), 0);
    EXPECT_EQ(L().FieldByName("CODIGO_CONTABIL").AsInteger(), 0);
    EXPECT_EQ(L().FieldByName("FILIAL").AsString(), "01");
    L().Cancel();
}

// The accounting value split by the CFOP's ICMS code (100 accounting, 60 ICMS base, 5 of IPI).
struct CasoRateio {
    const char* nome;
    const char* codigoICMS;
    const char* campo;
    double esperado;
};
class RateioValorContabil : public LancamentoLivro, public ::testing::WithParamInterface<CasoRateio> {};

TEST_P(RateioValorContabil, AoSairDoValorContabil)
{
    const auto& c = GetParam();
    Cfop("01910", "E", c.codigoICMS, "N");
    NovaLinha();
    L().FieldByName("CODIGO_FISCAL").SetText("1910");
    L().FieldByName("BASE_CALCULO").SetAsFloat(60);
    L().FieldByName("VALOR_IPI").SetAsFloat(5);
    L().FieldByName("BASE_CALCULO_IPI").SetAsFloat(50);
    L().FieldByName("VALOR_CONTABIL").SetAsFloat(100);
    EXPECT_NEAR(F(c.campo), c.esperado, 1e-9);
    L().Cancel();
}
INSTANTIATE_TEST_SUITE_P(Casos, RateioValorContabil,
                         ::testing::Values(CasoRateio{"isento", "I", "VL_ISENTO", 40},        // 100 - 60
                                           CasoRateio{"isento_menos_ipi", "U", "VL_ISENTO", 35},   // 100 - 60 - 5
                                           CasoRateio{"outras", "O", "VL_OUTRAS", 40}),       // 100 - 60
                         [](const auto& i) { return std::string(i.param.nome); });

// On leaving the ICMS base: "T" takes the IPI off the other amount, any other code does not.
TEST_F(LancamentoLivro, BaseICMSAbaixoDoContabil)
{
    Cfop("01911", "E", "T", "N");
    Cfop("01912", "E", "X", "N");
    for (const auto& [cfop, outras] : {std::pair{"1911", 35.0}, std::pair{"1912", 40.0}}) {
        NovaLinha();
        L().FieldByName("CODIGO_FISCAL").SetText(cfop);
        L().FieldByName("VALOR_IPI").SetAsFloat(5);
        L().FieldByName("ALIQ_ICMS").SetAsFloat(12);
        L().FieldByName("VALOR_CONTABIL").SetAsFloat(100);
        L().FieldByName("BASE_CALCULO").SetAsFloat(60);
        EXPECT_NEAR(F("VL_OUTRAS"), outras, 1e-9) << cfop;
        EXPECT_NEAR(F("VL_ICMS"), 7.2, 1e-9) << cfop;   // 12 % of 60
        L().Cancel();
    }
}

TEST_F(LancamentoLivro, AliquotaIPICalculaOValor)
{
    NovaLinha();
    L().FieldByName("BASE_CALCULO_IPI").SetAsFloat(50);
    L().FieldByName("ALIQ_IPI").SetAsFloat(10);
    EXPECT_NEAR(F("VALOR_IPI"), 5, 1e-9);   // 10 % of 50
    L().FieldByName("ALIQ_IPI").SetAsFloat(0);
    EXPECT_DOUBLE_EQ(F("VALOR_IPI"), 0);
    L().Cancel();
}

// The CFOP and the partner typed as numbers are kept with five digits; the CFOP says entry or exit.
TEST_F(LancamentoLivro, CfopEParceiroComCincoDigitos)
{
    NovaLinha();
    L().FieldByName("CODIGO_FISCAL").SetText("1102");
    EXPECT_EQ(L().FieldByName("CODIGO_FISCAL").AsString(), "01102");
    EXPECT_EQ(L().FieldByName("TIPO_MOVIMENTO_ESC").AsString(), "E");
    L().FieldByName("EMITENTE").SetText("7");
    EXPECT_EQ(L().FieldByName("EMITENTE").AsString(), "00007");
    EXPECT_EQ(L().FieldByName("ESTADO").AsString(), "PR");   // the supplier's state
    L().FieldByName("EMITENTE").SetText("abc");
    EXPECT_EQ(L().FieldByName("EMITENTE").AsString(), "00007");
    L().FieldByName("CODIGO_FISCAL").SetText("5102");
    EXPECT_EQ(L().FieldByName("TIPO_MOVIMENTO_ESC").AsString(), "S");
    L().Cancel();
}

TEST_F(LancamentoLivro, ParceiroInexistenteRecusado)
{
    NovaLinha();
    L().FieldByName("CODIGO_FISCAL").SetText("1102");
    L().FieldByName("NUMERO_DOCUMENTO").SetAsString("000321");
    EXPECT_THROW(L().FieldByName("EMITENTE").SetText("99"), db::EAbort);
    const QString m = tela->LastMessage();
    EXPECT_TRUE(m.startsWith("Fornecedor código")) << m.toStdString();
    EXPECT_TRUE(m.contains("'00099'")) << m.toStdString();
    EXPECT_TRUE(m.contains("'000321'")) << m.toStdString();
    EXPECT_TRUE(m.endsWith("não encontrado.")) << m.toStdString();
    L().Cancel();
}

// The checks before a save, each naming what is missing.
TEST_F(LancamentoLivro, GravacaoRecusaOQueFalta)
{
    NovaLinha();
    EXPECT_THROW(L().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Natureza da Operação não informada.");
    L().FieldByName("CODIGO_FISCAL").SetText("1102");
    EXPECT_THROW(L().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Documento não informado.");
    Preenche();
    L().FieldByName("ESTADO").Clear();
    EXPECT_THROW(L().Post(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Estado do documento")) << tela->LastMessage().toStdString();
    EXPECT_TRUE(tela->LastMessage().contains("\"000321\"")) << tela->LastMessage().toStdString();
    L().FieldByName("ESTADO").SetAsString("PR");
    L().FieldByName("BASE_CALCULO").SetAsFloat(-1);
    EXPECT_THROW(L().Post(), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Base de Cálculo do documento")) << tela->LastMessage().toStdString();
    L().Cancel();
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 0);
}

// Accounting value against base + exempt + other: asked, "Não" keeps the row unsaved; 0 never asks.
TEST_F(LancamentoLivro, ValorContabilDiferenteDaSomaPergunta)
{
    NovaLinha();
    Preenche();
    L().FieldByName("VALOR_CONTABIL").SetAsFloat(100);
    L().FieldByName("VL_ISENTO").SetAsFloat(30);   // the split gave 100 exempt; 30 leaves 70 short
    tela->AnswerQuestion("Não", "NÃO possui Valor contábil igual à Base de cálculo ICMS+Valor Isento ICMS+Valor "
                                "Outros ICMS. Tem certeza de que deseja continuar?");
    EXPECT_THROW(L().Post(), db::EAbort);
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 0);
    L().FieldByName("VALOR_CONTABIL").SetAsFloat(0);
    L().FieldByName("VL_ISENTO").SetAsFloat(30);
    L().Post();   // no question
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 1);
}

// A saved row: numbered after the highest, audited, and remembered by the next new row.
TEST_F(LancamentoLivro, GravadaNumeradaAuditadaELembrada)
{
    Executa("insert into ALFM2001 (CODIGO, NUMERO_DOCUMENTO) values (41, '000001')");
    NovaLinha();
    Preenche();
    L().Post();
    EXPECT_EQ(Valor("select count(*) from ALFM2001 where CODIGO = 42 and NUMERO_DOCUMENTO = '000321'").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from ARQLOG where TABELA = 'ALFM2001' and ACAO = 'Alterou Movimento do LF:00042'")
                  .toInt(),
              1)
        << Valor("select list(ACAO) from ARQLOG").toString().toStdString();
    L().Append();
    EXPECT_EQ(L().FieldByName("CODIGO_FISCAL").AsString(), "01102");
    EXPECT_EQ(L().FieldByName("SERIE").AsString(), "01");
    EXPECT_EQ(L().FieldByName("ESPECIE").AsString(), "NF");
    EXPECT_EQ(L().FieldByName("DATA_DOC_FIS").AsDateTime().date(), QDate(2026, 3, 2));
    EXPECT_EQ(L().FieldByName("EMITENTE").AsString(), "00007");
    L().Cancel();
    Empresa("RECUPERAULTIMAINSERCAO = 'NEN'");   // the company record reopened: the book row's list too
    NovaLinha();
    EXPECT_EQ(L().FieldByName("CODIGO_FISCAL").AsString(), "");
    L().Cancel();
}

// The same document twice: asked once a second row exists.
TEST_F(LancamentoLivro, DocumentoRepetidoPergunta)
{
    NovaLinha();
    Preenche();
    L().Post();
    L().Edit();
    L().Post();   // itself only: not asked
    L().Append();
    Preenche();
    tela->AnswerQuestion("Não", "Documento 000321 já existe. Deseja continuar?");
    EXPECT_THROW(L().Post(), db::EAbort);
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 1);
}

// ---- the ties to the documents
TEST_F(LancamentoLivro, DocumentoConvertidoNaoSeAltera)
{
    Abre();
    Executa("insert into ALFM20NF (FMNFCODIGO, MEDOCUMENTO, MEEMITENTE, MESERIE, MEOPERACAO, MELOCAL) values (1, "
            "'000123', '00001', '01', '1', '01')");
    EXPECT_THROW(M().Edit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Registro não pode ser alterado após a conversão do livro fiscal.\r\rPara altera-lo "
                                   "será necessário excluir a conversão fiscal do documento");
    EXPECT_THROW(M().Delete(), db::EAbort);
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where DOCUMENTO = 123").toInt(), 1);
}

TEST_F(LancamentoLivro, LinhasDoLivroDoDocumentoExcluidasAoConfirmar)
{
    Executa("insert into ALFM2001 (CODIGO, NUMERO_DOCUMENTO, OPERACAO, SERIE, FILIAL, EMITENTE) values (1, '000123', "
            "'00001', '01', '01', '00001')");
    EXPECT_FALSE(Fiscal().VerificaRegistroLivroFiscal("000124", "01", "00001", "00001", "01", true));
    tela->AnswerQuestion("Não", "Documento possui lançamento no livro fiscal. Deseja Excluir?");
    EXPECT_TRUE(Fiscal().VerificaRegistroLivroFiscal("000123", "01", "00001", "00001", "01", true));
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 1);
    tela->AnswerQuestion("Sim", "Documento possui lançamento no livro fiscal. Deseja Excluir?");
    EXPECT_TRUE(Fiscal().VerificaRegistroLivroFiscal("000123", "01", "00001", "00001", "01", true));
    EXPECT_EQ(Valor("select count(*) from ALFM2001").toInt(), 0);
}

// Accounts of a branch: an entry by its supplier, else by its operation; not found leaves the caller's.
TEST_F(LancamentoLivro, ContasContabeisDaFilial)
{
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPLOCAL, FOCODIGO, PCCODIGOCREDITO, PCCODIGODEBITO) values ('E', "
            "1, '01', '00007', 111, 112)");
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPLOCAL, OFCODIGO, PCCODIGOCREDITO, PCCODIGODEBITO) values ('T', "
            "2, '01', '5', 221, 222)");
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPLOCAL, CLCODIGO, PCCODIGOCREDITO, PCCODIGODEBITO) values ('S', "
            "3, '01', '00001', 331, 332)");
    int c = 9, d = 9;
    Fiscal().LFMovVerificaContaContabilFilial(c, d, "01", "00007", "5");   // entry kind "5"
    EXPECT_EQ(c, 111);
    EXPECT_EQ(d, 112);
    c = d = 9;
    Fiscal().LFMovVerificaContaContabilFilial(c, d, "01", "00008", "5");   // another supplier: the operation's
    EXPECT_EQ(c, 221);
    EXPECT_EQ(d, 222);
    c = d = 9;
    Fiscal().LFMovVerificaContaContabilFilial(c, d, "01", "00001", "1");   // exit: the customer's
    EXPECT_EQ(c, 331);
    EXPECT_EQ(d, 332);
    c = d = 9;
    Fiscal().LFMovVerificaContaContabilFilial(c, d, "02", "00001", "1");   // nothing for branch 02
    EXPECT_EQ(c, 9);
    EXPECT_EQ(d, 9);
}

} // namespace livro_lancamento
