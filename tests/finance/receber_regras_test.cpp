// The rules of a receivable title on quReceber: the new row, the typed document number, the checks of a save
// with its rounding and audit row, the duplicate keys, the collection number, a deletion refused by its
// password that leaves everything as it was, and the routines of the rules: the notary-expense title, the
// contract instalment turned into a provision and the cash movement of a paid title.
#include "BancoFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace {

class ReceberRegras : public BancoFinanceiro {
protected:
    db::Query& R() { return F().quReceber; }
    void Carrega(const QString& documento = "000100") { F().CarregaParcelasReceber("00001", documento, {}, {}); }
    // A new title 00001/000100/sequence/"01" typed as a clerk would, not saved yet.
    void Novo(double sequencia, double valor)
    {
        Carrega();
        R().Append();
        R().FieldByName("NUMERO_DOCUMENTO").SetText("100");
        R().FieldByName("CODIGO_CLIENTE").SetAsString("00001");
        R().FieldByName("SEQUENCIA").SetAsFloat(sequencia);
        R().FieldByName("VALOR_DOCUMENTO").SetAsFloat(valor);
        R().FieldByName("DATA_VENCIMENTO").SetAsDateTime(QDateTime(QDate(2024, 2, 9), QTime(0, 0)));
    }
    int Titulos() { return Valor("select count(*) from ACRC5001").toInt(); }
};

TEST_F(ReceberRegras, NovaLinhaEDocumentoDigitado)
{
    Carrega();
    R().Append();
    EXPECT_EQ(R().FieldByName("TIPO_DOCUMENTO").AsString(), "2");
    EXPECT_EQ(R().FieldByName("SITUACAO_DOCUMENTO").AsString(), " ");
    EXPECT_EQ(R().FieldByName("NUMERO_DO_BANCO").AsString(), "001");
    EXPECT_EQ(R().FieldByName("CRNOSSONUMERO").AsString(), "0");
    EXPECT_EQ(R().FieldByName("VALOR_PAGO").AsFloat(), 0);
    EXPECT_EQ(R().FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    R().FieldByName("NUMERO_DOCUMENTO").SetText("12");
    EXPECT_EQ(R().FieldByName("NUMERO_DOCUMENTO").AsString(), "000012");
    EXPECT_THROW(R().FieldByName("NUMERO_DOCUMENTO").SetText(""), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Número do Documento Obrigatório"));
    EXPECT_THROW(R().FieldByName("NUMERO_DOCUMENTO").SetText("12A"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Número do Documento Inválido. Documento deve ser um número inteiro"));
    EXPECT_EQ(R().FieldByName("NUMERO_DOCUMENTO").AsString(), "000012");
    R().Cancel();
}

TEST_F(ReceberRegras, ClienteDaASequenciaSeguinte)
{
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 10");
    Titulo("00001", "000100", 2, "01", "VALOR_DOCUMENTO = 10");
    Carrega();
    R().Append();
    R().FieldByName("NUMERO_DOCUMENTO").SetText("100");
    R().FieldByName("CODIGO_CLIENTE").SetAsString("00001");
    EXPECT_EQ(R().FieldByName("SEQUENCIA").AsInteger(), 3);
    EXPECT_EQ(R().FieldByName("NOME").AsString(), "Comercial Norte Ltda");
    R().Cancel();
}

TEST_F(ReceberRegras, GravacaoRecusadaFicaEmEdicao)
{
    struct Caso {
        const char* campo;
        QVariant valor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"CODIGO_CLIENTE", QVariant(QString()), "Cliente Inválido"},
        {"CODIGO_FILIAL", QVariant(QString()), "Filial Inválida"},
        {"SEQUENCIA", QVariant(-1.0), "Sequência Inválida"},
        {"VALOR_DOCUMENTO", QVariant(0.0), "Valor do Documento 000100 Inválido"},
    };
    for (const Caso& c : casos) {
        Novo(1, 100);
        // a blank customer is refused as it is typed, the others at the save
        EXPECT_THROW(
            {
                R().FieldByName(c.campo).SetValue(c.valor);
                R().Post();
            },
            db::EAbort)
            << c.mensagem;
        EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(R().State(), db::DataSetState::dsInsert) << c.mensagem;
        R().Cancel();
    }
    Confirma();
    EXPECT_EQ(Titulos(), 0);
}

TEST_F(ReceberRegras, GravaArredondadoEAudita)
{
    Novo(1, 10.127);
    R().Post();
    Confirma();
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DOCUMENTO from ACRC5001").toDouble(), 10.13);
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Alterou Dcto.À Receber: 000100/1' and "
                    "TABELA = 'ACRC5001' and OBSERVACAO starting with ' Valor: 10'")
                  .toInt(),
              1);
    Empresa("CROPCAO = '2'");
    Novo(2, 10.127);
    R().Post();
    Confirma();
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DOCUMENTO from ACRC5001 where SEQUENCIA = 2").toDouble(), 10.127);
}

TEST_F(ReceberRegras, ChaveENossoNumeroRepetidos)
{
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 10, CRNOSSONUMERO = '123', NUMERO_DO_BANCO = '001'");
    Novo(1, 50);
    EXPECT_THROW(R().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Documento/Sequencia à Receber já cadastrado. Gravação abortada, para continuar "
                                "selecione outro Documento ou Sequencia e tente novamente."));
    R().Cancel();
    Novo(2, 50);
    R().FieldByName("CRNOSSONUMERO").SetText("123");
    EXPECT_THROW(R().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Nosso número 123 já cadastrado para esse banco. Operação Abortada!"));
    EXPECT_THROW(R().FieldByName("CRNOSSONUMERO").SetText("12a"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QString::fromUtf8("Valor informado para nosso númeor não trata-se de um número."));
    R().FieldByName("CRNOSSONUMERO").SetText("124");
    R().Post();
    Confirma();
    EXPECT_EQ(Titulos(), 2);
}

TEST_F(ReceberRegras, ContaCorrenteImpedeJurosEDescontoDigitados)
{
    Empresa("CRCONTACORRENTE = 'S'");
    Novo(1, 100);
    EXPECT_THROW(R().FieldByName("VALOR_JUROS").SetAsFloat(2), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(
        QString::fromUtf8("O sistema esta configurado para utilizar controle de conta corrente por cliente!\rNão é "
                          "permitido alterar o campo ")))
        << tela->LastMessage().toStdString();
    R().Cancel();
}

TEST_F(ReceberRegras, ExclusaoRecusadaPelaSenhaNadaMuda)
{
    Empresa("SENHAEXCLUSAORECEBER = '" + os::HashPassword("apaga") + "'");
    Titulo("00001", "000100", 1, "01", "VALOR_DOCUMENTO = 100");
    Carrega();
    tela->AnswerPassword("errada");
    EXPECT_ANY_THROW(R().Delete());
    Confirma();
    EXPECT_EQ(Titulos(), 1);
    tela->AnswerPassword("apaga");
    R().Delete();
    Confirma();
    EXPECT_EQ(Titulos(), 0);
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Deletou Dcto. à Receber' and OBSERVACAO = "
                    "'Doc/Seq/Cliente:000100/1/00001'")
                  .toInt(),
              1);
}

// The notary-expense title: value x rate / 100 x days + expenses (1,000.00 x 1 % x 10 + 15.00 = 115.00), a
// new sequence of the same document, and the title noting it; a cancelled prompt writes nothing.
TEST_F(ReceberRegras, TituloDasDespesasDeCartorio)
{
    Titulo("00001", "000100", 1, "01",
           "VALOR_DOCUMENTO = 1000, TIPO_DOCUMENTO = 'CT', DATA_PAGAMENTO = '2024-03-01', DATA_VENCIMENTO = '2024-02-20'");
    Carrega();
    tela->AnswerDate(QDate(2024, 3, 20)).Cancel(ui::PromptKind::Number);
    F().CREmitirContaCobrancaCartorio();
    EXPECT_EQ(R().State(), db::DataSetState::dsBrowse);
    Confirma();
    EXPECT_EQ(Titulos(), 1);
    tela->AnswerDate(QDate(2024, 3, 20)).AnswerNumber(10).AnswerNumber(1).AnswerNumber(15);
    F().CREmitirContaCobrancaCartorio();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!\rSequência: 2"));
    R().Post();
    Confirma();
    EXPECT_EQ(Valor("select cast(VALOR_DOCUMENTO as numeric(15,2)) || '/' || trim(TIPO_DOCUMENTO) || '/' || "
                    "OBSERVACAO || '/' || cast(cast(DATA_VENCIMENTO as date) as varchar(10)) || '/' || "
                    "coalesce(trim(SITUACAO_DOCUMENTO), '') from ACRC5001 where SEQUENCIA = 2")
                  .toString(),
              QString::fromUtf8("115.00/2/Despesa Com Cartório/2024-03-20/"));
    EXPECT_EQ(Valor("select cast(CRCARTORIOSEQUENCIA as integer) from ACRC5001 where SEQUENCIA = 1").toInt(), 2);
    // a second time asks first; "Não" writes nothing
    tela->AnswerQuestion("Não", QString::fromUtf8("Conta já emitiu despesas com cartório"));
    EXPECT_THROW(F().CREmitirContaCobrancaCartorio(), db::EAbort);
    Confirma();
    EXPECT_EQ(Titulos(), 2);
}

// A contract instalment turned back into a provision: numbered by its due date, situation "V", nothing paid,
// and its forecast rows follow the new number.
TEST_F(ReceberRegras, ParcelaDeContratoViraPrevisao)
{
    Titulo("00001", "000100", 1, "01",
           "VALOR_DOCUMENTO = 100, VALOR_PAGO = 40, SITUACAO_DOCUMENTO = 'P', DATA_PAGAMENTO = '2024-03-01', "
           "DATA_VENCIMENTO = '2024-05-15', CRORIGEM = 'C', AOCODIGO = 7");
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPEMITENTE, XPDOCUMENTO, XPLOCAL, CRSEQUENCIA, XPVALOR) values "
            "('R', 1, '00001', '000100', '01', 1, 100)");
    Carrega();
    F().CRTornarProvisaoCorrente();
    Confirma();
    EXPECT_EQ(Valor("select NUMERO_DOCUMENTO || '/' || SITUACAO_DOCUMENTO || '/' || cast(VALOR_PAGO as numeric(15,2)) || "
                    "'/' || coalesce(cast(DATA_PAGAMENTO as varchar(30)), '-') from ACRC5001")
                  .toString(),
              "150524/V/0.00/-");
    EXPECT_EQ(Valor("select XPDOCUMENTO from ACXC94XP").toString(), "150524");
    EXPECT_EQ(R().FieldByName("NUMERO_DOCUMENTO").AsString(), "150524");
}

// A paid title's new paid value offered to the cash movement that paid it: the movement's entry and the side
// of its counter-row that held the value.
TEST_F(ReceberRegras, LancamentoDoTituloPagoAcompanhaOValor)
{
    Movimento("000010", 5, "000200", "2024-03-01", 100, 0, "01", "LANCAMENTO = '6'");
    Movimento("000200", 6, "000010", "2024-03-01", 0, 100, "01", "LANCAMENTO = '5'");
    tela->AnswerQuestion("Não", "Conta possui um lançamento de caixa, deseja atualizar seu valor?");
    F().CXMovAtualizaValorPelaContaReceber(5, 80);
    Confirma();
    EXPECT_DOUBLE_EQ(Valor("select sum(VALOR_ENTRADA + VALOR_SAIDA) from ACXM9201").toDouble(), 200);
    tela->AnswerQuestion("Sim", "Conta possui um lançamento de caixa, deseja atualizar seu valor?");
    F().CXMovAtualizaValorPelaContaReceber(5, 80);
    Confirma();
    EXPECT_EQ(Valor("select list(cast(CONTROLE as integer) || ':' || cast(VALOR_ENTRADA as numeric(15,2)) || '/' || "
                    "cast(VALOR_SAIDA as numeric(15,2)), ' ') from (select * from ACXM9201 order by CONTROLE)")
                  .toString(),
              "5:80.00/0.00 6:0.00/80.00");
}

} // namespace

namespace {

// The title's bank code holds ten characters, the banks' register three: a longer code finds no bank's name
// and leaves the code typed, without a failure of the look-up.
TEST_F(ReceberRegras, BancoDeCodigoMaiorQueODoCadastroNaoTemNome)
{
    Executa("insert into AUGC0901 (CODIGO_BANCO, NOME_BANCO) values ('341', 'ITAU')");
    Carrega();
    R().Append();
    R().FieldByName("NUMERO_DO_BANCO").SetText("341");
    EXPECT_EQ(R().FieldByName("NOME_BANCO").AsString(), "ITAU");
    EXPECT_NO_THROW(R().FieldByName("NUMERO_DO_BANCO").SetText("0341-5"));
    EXPECT_EQ(R().FieldByName("NUMERO_DO_BANCO").AsString(), "0341-5");
    EXPECT_EQ(R().FieldByName("NOME_BANCO").AsString(), "");
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    R().Cancel();
}

} // namespace
