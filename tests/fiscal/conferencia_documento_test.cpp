// Annulment of stored documents held against its rules: the refusals, the confirmation, the audit rows and the
// adjusting document kept when the user declines its deletion.
#include "DocumentoRegras.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

namespace conferencia_documento {

class ConfAnulacao : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Empresa("NFTRANSFERENCIA = 'N', NFE = 'N', NFSE = 'N', NFCE = 'N', USOREMANEIO = 'N', UGESPECIFICOEMPRESA = 0");
    }
    void Anula(int numero, const QString& serie = "01")
    {
        try {
            Fiscal().AnularDocumento(QString::number(numero), "00001", serie, "1", "01", true, false, true);
        } catch (...) {   // a refusal stops the routine; what it left is read below
        }
    }
    QString Estado(int numero)
    {
        return Valor(QString("select coalesce(OPERACAOP, '') from ACEM1401 where DOCUMENTO = %1").arg(numero)).toString();
    }
};

TEST_F(ConfAnulacao, CupomRecusadoENaoMantem)
{
    // a coupon series of an exit operation is cancelled only by the coupon system
    Abre(123, 1, "03");
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja cancelar Documento \"123\" ?");
    Anula(123, "03");
    EXPECT_EQ(Estado(123), "");
    EXPECT_TRUE(tela->MessageTexts().contains("Série do documento refere-se a cupom fiscal. Documento só pode ser "
                                              "cancelar via sistema de Emissão de Cupom Fiscal!"))
        << tela->MessageTexts().join("|").toStdString();
    // "Não" to the confirmation: nothing changes
    Abre(124);
    NovoItem("P1", 1, 10);
    const QString baixa = Valor("select coalesce(BAIXA, '') from ACEM14IT where DOCUMENTO = 124").toString();
    tela->AnswerQuestion("Não", "Tem certeza de que deseja cancelar Documento \"124\" ?");
    Anula(124);
    EXPECT_EQ(Estado(124), "");
    EXPECT_EQ(Valor("select coalesce(BAIXA, '') from ACEM14IT where DOCUMENTO = 124").toString(), baixa);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConfAnulacao, AuditoriaEAcertoMantidoNoNao)
{
    Abre(124);
    NovoItem("P1", 1, 10);
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja cancelar Documento \"124\" ?");
    Anula(124);
    ASSERT_EQ(Estado(124), "CA");
    // an adjusting document made at that cancellation (series A, DATA_BALANCO holding the number)
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) "
            "values (900, 'A', '01', '00000', 5, '2026-03-11', 'E')");
    Executa("update ACEM1401 set DATA_BALANCO = (select DOCUMENTO from ACEM1401 where DOCUMENTO = 124 and "
            "SERIE_DOC = '01') where SERIE_DOC = 'A'");
    tela->AnswerQuestion("Sim", "O documento \"124\" está cancelado. Deseja torná-lo válido ?");
    tela->AnswerQuestion("Não", "provavelmente inserido na anulação deste. Deseja excluir o acerto?");
    Anula(124);
    EXPECT_EQ(Estado(124), "");
    EXPECT_EQ(Valor("select count(*) from ACEM1401 where SERIE_DOC = 'A'").toInt(), 1) << "the adjusting document stays";
    EXPECT_EQ(tela->Pending(), 0);
    const QString log = Valor("select list(ACAO || '|' || coalesce(OBSERVACAO, '') || '|' || TABELA, '\n') from ARQLOG")
                            .toString();
    EXPECT_TRUE(log.contains("Anulou Documento|Doc.124 Sér.01|ACEM1401")) << log.toStdString();
    EXPECT_TRUE(log.contains("Validou Documento que estava Cancelado|Doc.124 Sér.01|ACEM1401")) << log.toStdString();
}

// The electronic-invoice package refusing a cancellation ("B") keeps the document valid; accepting it cancels.
TEST_F(ConfAnulacao, PacoteRecusaOCancelamentoDaNFe)
{
    Empresa("NFE = 'S'");
    Abre(125, 1, "E1");
    siblings::Recorder pacotes;
    pacotes.AnswerWith("Mor3Nfe70", "NFEExecutarProcedimento", QVariant(), {{4, "B"}});
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja cancelar Documento \"125\" ?");
    Anula(125, "E1");
    EXPECT_EQ(Estado(125), "");
    const auto chamadas = pacotes.CallsOf("Mor3Nfe70", "NFEExecutarProcedimento");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas.first().args.value(0).toString(), "C");
    pacotes.AnswerWith("Mor3Nfe70", "NFEExecutarProcedimento", QVariant(), {{4, "A"}});
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja cancelar Documento \"125\" ?");
    Anula(125, "E1");
    EXPECT_EQ(Estado(125), "CA");
}

// ================================================================ the document records in the catalogue
class ConfRegistros : public BancoDocumentos {
protected:
    // "T n" text of n characters, "F" floating point, "D" date, "DT" date and time, "I" integer; "?" missing.
    QString Tipo(const QString& tabela, const QString& coluna)
    {
        const QString t = Valor(QString("select f.RDB$FIELD_TYPE || '/' || coalesce(f.RDB$CHARACTER_LENGTH, 0) || '/' || "
                                        "coalesce(f.RDB$FIELD_SCALE, 0) from RDB$RELATION_FIELDS rf join RDB$FIELDS f "
                                        "on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = '%1' "
                                        "and rf.RDB$FIELD_NAME = '%2'").arg(tabela, coluna))
                              .toString();
        const QStringList p = t.split('/');
        if (p.size() < 3)
            return "?";
        switch (p[0].toInt()) {
        case 14: case 37: return "T " + p[1];
        case 10: case 27: return "F";
        case 12: return "D";
        case 35: return "DT";
        case 7: case 8: case 16: return p[2] == "0" ? "I" : "N" + p[2];
        default: return "tipo " + p[0];
        }
    }
};

TEST_F(ConfRegistros, ColunasDoCabecalhoEDoItem)
{
    struct Caso { const char* tabela; const char* colunas; const char* tipo; };
    const Caso casos[] = {
        // the number and the operation are held as integers and meet the six-digit texts in one form; the series
        // takes 3 characters, the item remark 100, and the movement date its time (named departures)
        {"ACEM1401", "DOCUMENTO,OPERACAO_DOC", "I"}, {"ACEM1401", "SERIE_DOC", "T 3"}, {"ACEM1401", "COD_CLI", "T 5"}, {"ACEM1401", "LOCAL_DOC", "T 2"}, {"ACEM1401", "MECHAVE", "F"},
        {"ACEM1401", "DATA,MEDOCARRECREFDTVCTO,MEDOCARRECREFDTPAGT", "DT"}, {"ACEM1401", "DATA_SAIDA,HORA_SAIDA,DATA_BALANCO", "T 10"},
        {"ACEM1401", "MEDATASAIDA,UGMODIFICADO", "DT"},
        {"ACEM1401", "ENTRADA_SAIDA,MEMODO,MECALCULOAUTOMATICO,MECOMISSAOPAGO,MEPRECOATUALIZADO,MENOTAAVULSA,"
                     "MEDOCARRECREFCODDA", "T 1"},
        {"ACEM1401", "OPERACAOP,MEMODELO,MEDOCARRECREFUF", "T 2"}, {"ACEM1401", "TAB_VENC", "T 5"},
        {"ACEM1401", "PGCODIGO", "T 7"},
        {"ACEM1401", "TOTAL_DOC,FRETE,DESCONTO_GERAL,DESPESAS,VALOR_SEGURO,QTDE_ANTERIOR_BALANCO,MEDOCARRECREFVLDA", "F"},
        {"ACEM1401", "MENFEIDNOTA,MEDOCARRECREFNUMDA,MEDOCARRECREFCODAUT", "T 100"},
        {"ACEM1401", "MENFESERIE", "T 3"}, {"ACEM1401", "MENFEDOCUMENTO", "T 60"},
        {"ACEM1401", "MEINDPRES,ACCODIGO", "I"},
        {"ACEM14IT", "DOCUMENTO,COD_OP", "I"}, {"ACEM14IT", "SERIE", "T 3"}, {"ACEM14IT", "MELOCAL", "T 2"},
        {"ACEM14IT", "COD_CLI,MEITCFOP,VENDEDOR", "T 5"}, {"ACEM14IT", "SEQUENCIA,AOCODIGO,OCCODIGO", "I"},
        {"ACEM14IT", "MECHAVE,QUNATIDADEPRODUTO,VALOR_UNITARIOPRODUTO,VALOR_TOTAL_UNIT,PCO_CUSTO", "F"},
        {"ACEM14IT", "CODIGOPRODUTO", "T 11"}, {"ACEM14IT", "LECODIGO", "T 3"},
        {"ACEM14IT", "OBSERVACAO_PRODUTO", "T 100"}, {"ACEM14IT", "MEITCHAVEREFERENTE", "T 44"},
    };
    QStringList falhas;
    for (const Caso& c : casos)
        for (const QString& coluna : QString(c.colunas).split(',')) {
            const QString t = Tipo(c.tabela, coluna);
            if (t != c.tipo)
                falhas << QString("%1.%2: %3, not %4").arg(c.tabela, coluna, t, c.tipo);
        }
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// ================================================================ automatic accounting of items
class ConfContabil : public BancoDocumentos {
protected:
    void SetUp() override
    {
        BancoDocumentos::SetUp();
        Operacao(5, "TIPO_OP = '5'");
        Produto("P1", "PCCODIGO = 1101");
        Executa("insert into AUGC01PA (PACODIGO, PAEMPRESAATIVA, PCCODIGOCREDITOCUSTO) values (1, 'S', 0)");
        Empresa("CBLOTEDIARIO = '1'");
        dm->quEmpProc.Open();
        ServicosFinanceiro().InserirCtbLancamento = [this](const LancamentoContabil&) { return ++lancamentos; };
    }
    void TearDown() override
    {
        ServicosFinanceiro().InserirCtbLancamento = nullptr;
        BancoDocumentos::TearDown();
    }
    int lancamentos = 0;
};

TEST_F(ConfContabil, CorrelacaoNumeradaEAvisosSemLancamento)
{
    // empty table: 1, then the highest plus one, each row with the arguments given
    EXPECT_EQ(Fiscal().CtbInserirRegistroCorrelacionado("1", 5, 7), 1);
    EXPECT_EQ(Fiscal().CtbInserirRegistroCorrelacionado("1", 6, 0), 2);
    EXPECT_EQ(Valor("select PACODIGO || '/' || LCCODIGO || '/' || LCCONTRAPARTIDASEQ from ACBM19LCRE where "
                    "LCRECODIGO = 1").toString(), "1/5/7");
    // a production document without its order: the notice, no entry
    Fiscal().CtbVerificarLancamentoAutomaticoItem("000001", "00001", "PR", "5", "01", "P1", 1, 150, 0);
    EXPECT_TRUE(tela->MessageTexts().contains("Ordem de Produção não Encontrada"))
        << tela->MessageTexts().join("|").toStdString();
    // an invoice with no cost account in the processing company: the notice, no entry
    Fiscal().CtbVerificarLancamentoAutomaticoItem("000001", "00001", "F", "5", "01", "P1", 1, 80, 0);
    EXPECT_TRUE(tela->MessageTexts().contains(
        "O código da conta de custo de mercadoria não foi informado! Nenhum lançamento será realizado."))
        << tela->MessageTexts().join("|").toStdString();
    EXPECT_EQ(lancamentos, 0);
    EXPECT_EQ(Valor("select count(*) from ACBM19LCRE").toInt(), 2);
}

// ================================================================ header save refusals
class ConfCabecalho : public DocumentoRegras {
protected:
    void SetUp() override
    {
        DocumentoRegras::SetUp();
        Empresa("NFTRANSFERENCIA = 'N', NFDADOSRODAPE = 'N', LFOPERACAOITEM = 'N'");
    }
    // A new header typed into quMov; true when the post went through.
    bool Novo(const QString& numero, const QString& serie, int operacao, const QDate& data = QDate::currentDate())
    {
        Fiscal().CarregarDocumento("0", "00001", serie, QString::number(operacao), "01");
        M().Insert();
        M().FieldByName("DOCUMENTO").SetAsString(numero);
        M().FieldByName("SERIE_DOC").SetAsString(serie);
        M().FieldByName("COD_CLI").SetAsString("00001");
        M().FieldByName("OPERACAO_DOC").SetAsString(QString::number(operacao));
        M().FieldByName("DATA").SetAsDate(data);
        if (operacao == 5)
            M().FieldByName("ENTRADA_SAIDA").SetAsString("E");   // the entry window's; the save derives it later
        try {
            M().Post();
            return true;
        } catch (const db::EAbort&) {
            M().Cancel();
            return false;
        }
    }
    int Documentos() { return Valor("select count(*) from ACEM1401").toInt(); }
};

TEST_F(ConfCabecalho, DuplicadoEDataFutura)
{
    Abre(123, 1, "02");
    // same number, series, branch, operation and customer in a series other than 01
    EXPECT_FALSE(Novo("123", "02", 1));
    EXPECT_EQ(tela->LastMessage(), "Documento já existente. Gravação Abortada!");
    // a new document dated tomorrow: "Não" stops silently
    tela->AnswerQuestion("Não", "Data do movimento informada é maior que a data atual! Tem certeza de que deseja "
                                "continuar?");
    const int mensagens = tela->MessageTexts().size();
    EXPECT_FALSE(Novo("124", "02", 1, QDate::currentDate().addDays(1)));
    EXPECT_EQ(tela->MessageTexts().size(), mensagens);
    EXPECT_EQ(Documentos(), 1);
    // "Sim" to the future date saves it
    tela->AnswerQuestion("Sim", "Data do movimento informada é maior que a data atual!");
    EXPECT_TRUE(Novo("124", "02", 1, QDate::currentDate().addDays(1)));
    EXPECT_EQ(Documentos(), 2);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConfCabecalho, EntradaRepetidaComTransferenciaI)
{
    Empresa("NFTRANSFERENCIA = 'I'");
    Abre(200, 5, "02");
    EXPECT_FALSE(Novo("200", "02", 5));
    EXPECT_EQ(tela->LastMessage(), "Documento de Entrada já existente. Gravação Abortada!");
    EXPECT_EQ(Documentos(), 1);
}

// ================================================================ serial numbers when an item is deleted
// The item gives its integer number and operation; the serial rows hold the six-digit text and a text code.
TEST_F(ConfCabecalho, ExclusaoDoItemLiberaOsNumerosDeSerie)
{
    Operacao(9, "TIPO_OP = '9'");
    struct Caso { int operacao; const char* status; };
    // kind 9: the order's numbers become "E"; another exit: "D"; an entry: unchanged ("V")
    const Caso casos[] = {{9, "E"}, {1, "D"}, {5, "V"}};
    for (const Caso& c : casos) {
        Executa("delete from AUGC50NS");
        Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, "
                        "MELOCAL, NSSTATUS) values (1, 'P1', 'NS1', '000123', '01', '%1', '00001', '01', 'V')")
                    .arg(c.operacao == 9 ? QString("00009") : QString::number(c.operacao)));   // padded or not
        Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, VECODIGO, NSSTATUS) values "
                "(2, 'P1', 'NS2', 'PV1', 'V')");
        Fiscal().NFVerificaExclusaoNSItem("123", "P1", QString::number(c.operacao), "01", "00001", "01", "PV1");
        dm->IBTransaction1.CommitRetaining();   // the item's delete commits it
        EXPECT_EQ(Valor("select count(*) from AUGC50NS where NSNUMERO = 'NS1'").toInt(), 0) << c.operacao;
        EXPECT_EQ(Valor("select NSSTATUS from AUGC50NS where NSNUMERO = 'NS2'").toString(), c.status) << c.operacao;
    }
}

TEST_F(ConfCabecalho, ItemExcluidoNoCadastroConfiguravelLevaSeuNumeroDeSerie)
{
    Empresa("NFE = 'N', UGNSPORUNIDADE = 'N', PRAPLICACAO = 'C'");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL) "
            "values (1, 'P1', 'NS1', '000123', '01', '00001', '00001', '01')");
    Abre(123);
    NovoItem("P1", 1, 10);
    I().Delete();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from AUGC50NS").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123").toInt(), 0);
}

// ================================================================ loading by number
// Only exit documents outside the count series are found by their number.
TEST_F(ConfCabecalho, CarregaPeloNumeroSoSaidasForaDeBalanco)
{
    Abre(300, 5, "01");   // an entry
    Abre(300, 1, "AC");   // a count line
    Abre(300, 1, "02");   // the exit
    Abre(301, 5, "01");
    M().Cancel();
    Fiscal().CarregarDocumentoPeloNumero("300");
    ASSERT_EQ(M().RecordCount(), 1);
    EXPECT_EQ(M().FieldByName("SERIE_DOC").AsString(), "02");
    EXPECT_EQ(M().FieldByName("ENTRADA_SAIDA").AsString(), "S");
    Fiscal().CarregarDocumentoPeloNumero("301");
    EXPECT_TRUE(M().IsEmpty()) << "an entry only";
}

// ================================================================ item save: the stock location's branch
TEST_F(ConfCabecalho, LocalDeOutraFilialPergunta)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('002', 'DEPOSITO 2', '02')");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL, LEVALIDARFILIAL) values ('003', 'DEPOSITO 3', '02', 'N')");
    Abre(123);   // branch 01
    const QString pergunta = "Local de estoque informado não pertence a filial informada. Deseja continuar?";
    // "Não": the item is not saved
    tela->AnswerQuestion("Não", pergunta);
    EXPECT_THROW(NovoItem("P1", 1, 10, {{"LECODIGO", QString("002")}}), db::EAbort);
    I().Cancel();
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123").toInt(), 0);
    // "Sim": saved with that location
    tela->AnswerQuestion("Sim", pergunta);
    NovoItem("P1", 1, 10, {{"LECODIGO", QString("002")}});
    // a location that does not check its branch asks nothing
    NovoItem("P2", 1, 10, {{"LECODIGO", QString("003")}});
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select count(*) from ACEM14IT where DOCUMENTO = 123 and (CODIGOPRODUTO = 'P1' and LECODIGO = '002' "
                    "or CODIGOPRODUTO = 'P2' and LECODIGO = '003')").toInt(), 2);
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace conferencia_documento
