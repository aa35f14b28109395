// Product prices by customer on a real database: the discount and surcharge rules, the band window's price,
// the numbering within a product, the band password, the computed discounts, the display texts, the loader
// and the audit rows.
#include "BancoRegrasProdutos.h"
#include "platform/os/Protect.h"
#include "platform/ui/Form.h"
#include <QApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QEventLoop>
#include <string>

namespace {

class PrecosCliente : public BancoRegrasProdutos {
protected:
    void SetUp() override
    {
        BancoRegrasProdutos::SetUp();
        // the customers' credit date is the day's: their rows are written by each case
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'JOAO')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'MARIA')");
    }
    QStringList LinhasFixas() const override
    {
        return BancoRegrasProdutos::LinhasFixas() + QStringList{
            "insert into ACEC1201 (CODIGO, DESCRICAO, DESCONTO) values ('001', 'FERRAGENS', '5')",
            "insert into ACEC1201 (CODIGO, DESCRICAO, DESCONTO) values ('002', 'DIVERSOS', 'abc')",
            "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, GRUPO, DESCONTO) values ('P1', 'PARAFUSO', 50, "
            "'001', 0)",
            "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P2', 'PORCA', 100)",
            "insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXDESCONTO, PXACRESCIMO) values (1, 'ATACADO', 10, 5)"};
    }
    db::Query& Q() { return P().quProdCli; }
    // A new row of the product, typed.
    void Nova(const QString& produto, const QString& cliente = {})
    {
        Q().Append();
        Q().FieldByName("PRCODIGO").SetAsString(produto);
        if (!cliente.isEmpty())
            Q().FieldByName("CLCODIGO").SetAsString(cliente);
    }
};

TEST_F(PrecosCliente, DescontoEAcrescimoSobreOPrecoDeVenda)
{
    P().CarregaProdutoFaixa("", "P1", "");
    Nova("P1", "00001");
    EXPECT_EQ(Q().FieldByName("NOMECLIENTE").AsString(), "JOAO");
    Q().FieldByName("PDDESCONTO").SetText("10");
    EXPECT_EQ(Q().FieldByName("PDVALOR").DisplayText(), "45,00");
    Q().FieldByName("PDACRESCIMO").SetText("10");
    EXPECT_EQ(Q().FieldByName("PDVALOR").DisplayText(), "55,00") << "the surcharge does not keep the discount";
    EXPECT_THROW(Q().FieldByName("PDACRESCIMO").SetText("dez"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor informado não trata-se de um número real.");
    Q().Post();
    EXPECT_EQ(Q().FieldByName("PDSEQUENCIA").AsInteger(), 1);
    EXPECT_EQ(Auditoria(), QStringList{"Alterou Cliente vs Desconto Produto 00001|Produto P1|AUGC0301|"});
    EXPECT_EQ(Eventos("quProdCli").filter("POST"), (QStringList{"BEFOREPOST", "AFTERPOST"}));
    Q().Delete();
    EXPECT_EQ(Auditoria().value(1), "Excluiu Cliente vs Desconto Produto |Produto/Cliente: P1/00001|AUGC0301|");
}

TEST_F(PrecosCliente, ASegundaLinhaDoProdutoTemSequencia2QualquerQueSejaOCliente)
{
    P().CarregaProdutoFaixa("", "P1", "");
    Nova("P1", "00001");
    Q().Post();
    Nova("P1", "00002");
    Q().Post();
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select list(PDSEQUENCIA || ':' || CLCODIGO, ',') from (select * from ACEC11PD order by PDSEQUENCIA)")
                  .toString(),
              "1:00001,2:00002");
}

// Makes a window of that name the active one (offscreen), as the user's window would be.
class JanelaAtiva {
public:
    explicit JanelaAtiva(const QString& nome) : janela(nome)
    {
        janela.show();
        janela.activateWindow();
        const QDeadlineTimer prazo(5000);
        while (QApplication::activeWindow() != &janela && !prazo.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ui::Form janela;
};

TEST_F(PrecosCliente, NaJanelaDeFaixasOValorVemDaFaixa)
{
    JanelaAtiva faixas("fmProdutoFaixa");
    ASSERT_EQ(QApplication::activeWindow(), &faixas.janela);
    P().quProdFx.Open();
    P().CarregaProdutoFaixa("", "P2", "");
    Q().Append();
    EXPECT_EQ(Q().FieldByName("PXCODIGO").AsInteger(), 1);
    EXPECT_EQ(Q().FieldByName("PDFAIXAVENDA").AsString(), "ATACADO");
    Q().FieldByName("PRCODIGO").SetAsString("P2");
    EXPECT_EQ(Q().FieldByName("PDVALOR").DisplayText(), "95,00");
    Q().Cancel();
}

struct CasoSenhaFaixa {
    const char* nome;
    const char* cliente;
    const char* senha;       // typed; nullptr: cancelled; "-": no prompt expected
    bool grava;
};

class SenhaFaixa : public PrecosCliente, public ::testing::WithParamInterface<CasoSenhaFaixa> {};

TEST_P(SenhaFaixa, ASenhaDaFaixaSoComClienteEFaixaComSenha)
{
    const CasoSenhaFaixa& c = GetParam();
    Executa("update ACEC11PX set PXSENHA = '" + os::HashPassword("faixa", 1000) + "'");
    P().CarregaProdutoFaixa("", "P1", "");
    Nova("P1", c.cliente);
    Q().FieldByName("PXCODIGO").SetAsInteger(1);
    if (!c.senha)
        tela->Cancel(ui::PromptKind::Password);
    else if (QString(c.senha) != "-")
        tela->AnswerPassword(c.senha);
    if (c.grava) {
        EXPECT_NO_THROW(Q().Post());
    } else {
        EXPECT_THROW(Q().Post(), db::EAbort);
        EXPECT_NE(Q().State(), db::DataSetState::dsBrowse);
    }
    EXPECT_EQ(tela->Pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, SenhaFaixa,
                         ::testing::Values(CasoSenhaFaixa{"certa", "00001", "faixa", true},
                                           CasoSenhaFaixa{"errada", "00001", "outra", false},
                                           CasoSenhaFaixa{"cancelada", "00001", nullptr, false},
                                           CasoSenhaFaixa{"sem_cliente", "", "-", true}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(PrecosCliente, DescontosCalculadosDeProdutoEGrupo)
{
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID, PDDESCONTO) values (1, 'P1', 'P', 3)");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID, PDDESCONTO) values (2, '002', 'G', 4)");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID, PDDESCONTO) values (3, '001', 'G', 1)");
    P().CarregaProdutoFaixa("", "", "");
    ASSERT_EQ(Q().RecordCount(), 3);
    ASSERT_TRUE(Q().Locate("PRCODIGO", "P1"));
    EXPECT_DOUBLE_EQ(Q().FieldByName("DESCONTOCORRENTE").AsFloat(), 5) << "the product's group discount";
    EXPECT_DOUBLE_EQ(Q().FieldByName("DESCONTODIFERENCA").AsFloat(), 8);
    EXPECT_EQ(Q().FieldByName("DESCRICAOCORRENTE").AsString(), "PARAFUSO");
    ASSERT_TRUE(Q().Locate("PRCODIGO", "002"));
    EXPECT_TRUE(Q().FieldByName("DESCONTOCORRENTE").IsNull()) << "a group discount that is not a number";
    EXPECT_TRUE(Q().FieldByName("DESCONTODIFERENCA").IsNull());
    EXPECT_EQ(Q().FieldByName("DESCRICAOCORRENTE").AsString(), "DIVERSOS");
    ASSERT_TRUE(Q().Locate("PRCODIGO", "001"));
    EXPECT_DOUBLE_EQ(Q().FieldByName("DESCONTODIFERENCA").AsFloat(), 6);
}

TEST_F(PrecosCliente, TiposDeLinhaECarregarSemProduto)
{
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID) values (1, 'P1', null)");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID) values (2, 'P2', 'Z')");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PDID) values (3, '001', 'S')");
    P().CarregaProdutoFaixa("", "", "");
    QStringList textos;
    for (Q().First(); !Q().Eof(); Q().Next())
        textos << Q().FieldByName("PDID").DisplayText();
    EXPECT_EQ(textos, (QStringList{"S - Sub-Grupo", "P - Produto", "P - Produto"})) << "ordered by code";
    P().CarregaProdutoFaixa("", "###", "");
    EXPECT_TRUE(Q().IsEmpty());
}

TEST_F(PrecosCliente, OComplementoDigitadoAchaOProduto)
{
    Executa("update ACEC1101 set COMPLEMENTO_DESC = 'M8X20' where CODIGO = 'P2'");
    P().CarregaProdutoFaixa("", "###", "");
    Q().Append();
    Q().FieldByName("COMPLEMENTO_DESC").SetAsString("m8x20");
    EXPECT_EQ(Q().FieldByName("PRCODIGO").AsString(), "P2");
    EXPECT_DOUBLE_EQ(Q().FieldByName("PCO_VENDA").AsFloat(), 100);
    EXPECT_TRUE(Q().FieldByName("COMPLEMENTO_DESC").OnChange) << "the rule is back";
    Q().Cancel();
}

} // namespace
