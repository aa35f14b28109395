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

} // namespace livro_lancamento
