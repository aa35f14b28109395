// The receivables of a run's invoices: a simulation taken over when it matches to the cent, the payment terms
// and operations that split nothing, the services of a return, the titles committed with their invoices, a
// failing split that undoes the run, and the question asked before anything is locked.
#include "BancoNotaFiscal.h"
#include "support/OutraEstacao.h"
#include "platform/db/Errors.h"
#include "support/DesdobraGravado.h"
#include <QDate>
#include <memory>

namespace {

using Receber = BancoNotaFiscal;

class Simulacao : public BancoNotaFiscal {
public:
    void Prepara(double total, double primeira, double segunda)
    {
        Empresa("CRSALVASIMULA = 'S'");
        Pedido("00043", ", VALOR_TOTAL", QString(", %1").arg(total));
        Item("00043", 1, "P1", 3, 10.00);
        for (int s : {1, 2})
            Executa(QString("insert into ACRC5001 (NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_CLIENTE, CODIGO_FILIAL, TVCODIGO, "
                            "VALOR_DOCUMENTO, DATA_EMISSAO) values ('S00043', %1, '00001', '01', '01', %2, current_date)")
                        .arg(s)
                        .arg(s == 1 ? primeira : segunda));
    }
};

TEST_F(Simulacao, QueFechaComOTotalViraAsContasDaNota)
{
    Prepara(30.00, 15.00, 15.00);
    Pesquisa("00043");
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal").AnswerQuestion("Não", "Deseja mostrar desdobramento?");
    regras->bbGeraNotaClick();
    // the two simulated instalments renumbered, no split of their own
    EXPECT_EQ(Conta("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = '000001'"), 2);
    EXPECT_EQ(Titulos(), 2);
}

TEST_F(Simulacao, DeUmCentavoADiferencaEhDesfeitaEDivideDeNovo)
{
    Prepara(30.01, 15.01, 15.00);
    ASSERT_TRUE(Gera("00043"));
    // the invoice's own 30.00 split again on the term 01: two instalments of 15.00, 30 and 60 days on
    EXPECT_EQ(Parcelas("000001"), (QStringList{"1:15.00 " + DiaGravado(QDate::currentDate().addDays(30)),
                                               "2:15.00 " + DiaGravado(QDate::currentDate().addDays(60))}));
    tela->Clear();
}

TEST_F(Receber, TabelaDeFaturamentoDiretoNaoDivide)
{
    Executa("update AFVT0101 set TP_FATURAMENTO = 'D'");
    Empresa("I_CR = 'N'");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Titulos(), 0);
}

TEST_F(Receber, DevolucaoCobraSoOsServicos)
{
    Executa("update AFVC0901 set TIPO_OP = '9'");
    Produto("S1");
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'S1'");
    Empresa("PRODUTOSPORNOTAFISCAL = 5");
    Pedido("00044");
    Item("00044", 1, "P1", 3, 10.00);
    Item("00044", 2, "S1", 1, 20.00);
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal").AnswerQuestion("Sim", "refere-se a uma devolução");
    Pesquisa("00044");
    regras->bbGeraNotaClick();
    // one split, of the service's 20.00 alone: two instalments of 10.00
    EXPECT_EQ(Conta("select count(distinct NUMERO_DOCUMENTO) from ACRC5001"), 1);
    EXPECT_EQ(Coluna("select cast(VALOR_DOCUMENTO as numeric(15,2)) from ACRC5001 order by SEQUENCIA"),
              (QStringList{"10.00", "10.00"}));
}

// The run's invoices and their titles are committed together.
class Dividido : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
    }
    void NadaGravado()
    {
        EXPECT_EQ(Conta("select count(*) from ACEM1401"), 0);
        EXPECT_EQ(Conta("select count(*) from ACEM14IT"), 0);
        EXPECT_EQ(Conta("select count(*) from ACRC5001"), 0);
        EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO starting with 'Inseriu Nota Fiscal'"), 0);
        EXPECT_EQ(Conta("select count(*) from ACEC1101 where ESTOQUE <> 100"), 0);
        EXPECT_EQ(Valor("select IMPRESSO_NF from AVEC8501 where NUMERO_PEDIDO = '00042'").toString(), "N");
    }
};

TEST_F(Dividido, CadaNotaDoPedidoComSeusTitulos)
{
    ASSERT_TRUE(Gera("00042"));
    // 81,00 and 7,99: two instalments each, the whole 88,99 once
    EXPECT_EQ(Devido("000001"), 8100);
    EXPECT_EQ(Devido("000002"), 799);
    EXPECT_EQ(Devido(), Valor("select cast(sum(TOTAL_DOC) * 100 as bigint) from ACEM1401").toLongLong());
    EXPECT_EQ(Conta("select count(*) from ACRC5001"), 4);
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO starting with 'Inseriu Nota Fiscal'"), 2);
}

// A split that fails on the run's first invoice: before, its "Não" or its error left the invoices committed
// with the titles of none or of the second alone.
struct CasoFalhaReceber {
    const char* nome;
    const char* aviso;   // the first of the two messages; the second says the run was undone
};
class FalhaReceber : public Dividido, public ::testing::WithParamInterface<CasoFalhaReceber> {};

TEST_P(FalhaReceber, DesfazAsNotasDoPedido)
{
    const CasoFalhaReceber& c = GetParam();
    std::unique_ptr<OutraEstacao> outra;
    if (QString(c.nome) == "tabela_sem_parcelas") {
        Executa("update AFVT0101 set QUANTAS_VEZES = 0 where CODIGO = '01'");
    } else {
        // another station's title of the same number, not yet committed
        outra = std::make_unique<OutraEstacao>(caminhoBanco);
        outra->Executa("insert into ACRC5001 (NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_CLIENTE, CODIGO_FILIAL, "
                       "VALOR_DOCUMENTO) values ('000001', 1, '00001', '01', 1)");
    }
    EXPECT_FALSE(Gera("00042"));
    const QStringList m = tela->MessageTexts();
    ASSERT_GE(m.size(), 2) << m.join("|").toStdString();
    EXPECT_TRUE(m[m.size() - 2].startsWith(QString::fromUtf8(c.aviso))) << m[m.size() - 2].toStdString();
    EXPECT_EQ(m.last(), "A geração foi desfeita: nenhuma nota fiscal do pedido foi gravada.");
    if (outra)
        outra->Desfaz();
    NadaGravado();
    tela->Clear();
}
INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaReceber,
    ::testing::Values(CasoFalhaReceber{"tabela_sem_parcelas", "Tabela de Vencimento cadastrado com 0 (Zero) número de vezes."},
                      CasoFalhaReceber{"titulo_de_outra_estacao", "Documento/Sequencia à Receber já cadastrado."}),
    [](const auto& i) { return std::string(i.param.nome); });

// The question is asked before the run locks or writes anything, with the number the invoice will take; "Não"
// keeps the invoices without titles, as the user chose.
TEST_F(Dividido, PerguntaAntesDaUnidadeENaoDeixaAsNotasSemTitulos)
{
    Empresa("I_CR = 'S'");
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal");
    tela->AnswerQuestion("Não", "Tem certeza de que deseja gerar contas à receber da Nota Fiscal \"000001\" ?")
        .Meanwhile([&] {
            OutraEstacao outra(caminhoBanco);
            EXPECT_EQ(outra.Valor("select count(*) from ACEM1401").toInt(), 0);
            // the order and the numbering are free while the user reads
            outra.Executa("update AVEC8501 set IMPRESSO_NF = IMPRESSO_NF where NUMERO_PEDIDO = '00042'");
            outra.Executa("update or insert into ACEM14TRAVA (SERIE_DOC, LOCAL_DOC) values ('01', '01') matching "
                          "(SERIE_DOC, LOCAL_DOC)");
            outra.Desfaz();
        });
    Pesquisa("00042");
    regras->bbGeraNotaClick();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Conta("select count(*) from ACEM1401"), 2);
    EXPECT_EQ(Conta("select count(*) from ACRC5001"), 0);
    EXPECT_EQ(Conta("select count(*) from ARQLOG where ACAO starting with 'Inseriu Nota Fiscal'"), 2);
}

TEST_F(Receber, ReciboDeContratoNaoGeraNada)
{
    Empresa("ATNOTARECIBO = 'F'");
    Executa("update AVEC8501 set ACCODIGO = 3");
    ASSERT_TRUE(Gera("00042"));
    EXPECT_EQ(Titulos(), 0);
}

} // namespace
