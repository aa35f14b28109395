// The customised order print, its print rules, the mail attachment and the quotation's own prints, read from
// what the page shows. Each expected text is worked out beside its case.
#include "ImpressaoFortesFixture.h"
#include "core/uSessao.h"
#include "platform/report/SelfPrint.h"
#include "quotations/uSendMailOptions.h"
#include "sales/uVendas.h"
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class ImpressaoConferencia : public ImpressaoFortesBase {
public:
    // Layout `layout` with its bands and the item sequence, code and description printed.
    void Layout(int layout)
    {
        Bandas(layout);
        Linha(layout, "qrteProdSeq", 10, 8, 5, 1);
        Linha(layout, "qrteProdCodigo", 20, 8, 20, 1);
        Linha(layout, "qrlaPedidoVenda", 60, 12, 60, 5);
        Linha(layout, "qrtePedNumero", 30, 10, 150, 5);
    }
    QStringList Sequencias(TfmVendasImpressaoPersonalizadaFortes& f)
    {
        return Textos(f.rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrteProdSeq");
    }
};

TEST_F(ImpressaoConferencia, OrcamentoTemTituloELayoutProprios)
{
    Layout(6);
    Layout(5);
    Pedido();
    ItemPedido("00001", 1, "P1", 1, 10);
    auto orc = Gera("00001", {}, "ORC");
    EXPECT_EQ(orc->IdLayout(), "6");
    EXPECT_EQ(Textos(orc->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrlaPedidoVenda"), QStringList{"Orçamento"});
    sIdImpPV.clear();
    auto pv = Gera("00001", {}, "PV");
    EXPECT_EQ(pv->IdLayout(), "5");
    EXPECT_EQ(Textos(pv->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrlaPedidoVenda"),
              QStringList{"Pedido de Vendas"});
}

struct ConfCasoOrdemImpressa {
    const char* nome;
    const char* localizacao;
    QStringList sequencias;
};

class OrdemDosItens : public ImpressaoConferencia, public ::testing::WithParamInterface<ConfCasoOrdemImpressa> {};

TEST_P(OrdemDosItens, ItensNaOrdemDaOpcao)
{
    Empresa(QString("PVLOCALIZACAO = '%1'").arg(GetParam().localizacao));
    Layout(5);
    Pedido();
    ItemPedido("00001", 1, "P2", 1, 10, "VEITORDEM = 3, LECODIGO = '002'");
    ItemPedido("00001", 2, "P1", 1, 10, "VEITORDEM = 1, LECODIGO = '003'");
    ItemPedido("00001", 3, "P3", 1, 10, "VEITORDEM = 2, LECODIGO = '001'");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P3', 'Arruela', 1)");
    auto f = Gera();
    EXPECT_EQ(Sequencias(*f), GetParam().sequencias);
}

INSTANTIATE_TEST_SUITE_P(Casos, OrdemDosItens,
                         ::testing::Values(ConfCasoOrdemImpressa{"ordem_propria", "O", {"2", "3", "1"}},
                                           ConfCasoOrdemImpressa{"sequencia", "Q", {"1", "2", "3"}},
                                           ConfCasoOrdemImpressa{"codigo", "C", {"2", "1", "3"}},
                                           ConfCasoOrdemImpressa{"local", "L", {"3", "1", "2"}},
                                           ConfCasoOrdemImpressa{"desconhecida", "X", {"1", "2", "3"}}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ImpressaoConferencia, EntreguesFicamForaComPVOCULTAENTREGUE)
{
    Empresa("PVOCULTAENTREGUE = 'E'");
    Layout(5);
    Pedido();
    ItemPedido("00001", 1, "P1", 1, 10, "VEITENTREGA = 'E'");
    ItemPedido("00001", 2, "P2", 1, 10, "VEITENTREGA = 'F'");
    ItemPedido("00001", 3, "P1", 1, 10);
    ItemPedido("00001", 4, "P2", 1, 10, "VEITENTREGA = 'I'");
    auto f = Gera();
    EXPECT_EQ(Sequencias(*f), (QStringList{"3", "4"}));
}

TEST_F(ImpressaoConferencia, DoisPedidosJuntosComPVINTEGRAPENDENCIA)
{
    Layout(5);
    Pedido("00001");
    Pedido("00002");
    ItemPedido("00001", 1, "P1", 1, 10);
    ItemPedido("00002", 7, "P2", 1, 10);
    Empresa("PVINTEGRAPENDENCIA = 'N'");
    EXPECT_EQ(Sequencias(*Gera("00001", "00002")), QStringList{"1"});
    Empresa("PVINTEGRAPENDENCIA = 'S'");
    auto f = Gera("00001", "00002");
    EXPECT_EQ(Sequencias(*f), (QStringList{"1", "7"}));
    EXPECT_EQ(f->NumerosPedido, "00001 ; 00002");
    EXPECT_EQ(Textos(f->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrtePedNumero").value(0), "00001 ; 00002");
}

TEST_F(ImpressaoConferencia, ControleSemLinhaNaoImprime)
{
    Layout(5);
    Linha(5, "qrteProdObs", 20, 0, 100, 1);   // font size 0
    Pedido();
    ItemPedido("00001", 1, "P1", 1, 10, "OBS = 'nota'");
    auto f = Gera();
    const report::PreparedReport& p = f->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_EQ(Vezes(p, "qrteProdObs"), 0);
    EXPECT_EQ(Vezes(p, "qrteProdDescricao"), 0);   // no row at all
    EXPECT_EQ(Vezes(p, "qrteProdCodigo"), 1);
}

TEST_F(ImpressaoConferencia, EnderecoDeEntregaEscolhido)
{
    Layout(5);
    Linha(5, "qrtePedCidade", 40, 8, 5, 30);
    Pedido();
    Executa("update AUGC0301 set CIDADE = 'PORTO ALEGRE', CIDADE_ENTREGA = 'CANOAS', ENDERECO_ENTREGA = 'Rua A, 1'");
    ItemPedido("00001", 1, "P1", 1, 10);
    tela->AnswerQuestion("Entrega", "Deseja imprimir endereço Principal,de Entrega, ou de Cobrança?");
    auto f = Gera();
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Textos(f->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrtePedCidade"), QStringList{"CANOAS"});
}

TEST_F(ImpressaoConferencia, ClienteSemOutrosEnderecosNaoEPerguntado)
{
    Layout(5);
    Linha(5, "qrtePedCidade", 40, 8, 5, 30);
    Pedido();
    ItemPedido("00001", 1, "P1", 1, 10);
    auto f = Gera();   // the double fails on a question
    EXPECT_EQ(Textos(f->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrtePedCidade"), QStringList{"PORTO ALEGRE"});
}

// ---------------------------------------------------------------- the print rules

struct ConfCasoTextoImpresso {
    const char* nome;
    const char* controle;
    const char* atribuicoesCliente;   // AUGC0301 of 00001
    const char* esperado;
};

class TextosDaImpressao : public ImpressaoConferencia, public ::testing::WithParamInterface<ConfCasoTextoImpresso> {};

TEST_P(TextosDaImpressao, TextoFormatado)
{
    const ConfCasoTextoImpresso& c = GetParam();
    Layout(5);
    Linha(5, c.controle, 40, 8, 5, 30);
    Pedido();
    Executa(QString("update AUGC0301 set %1").arg(c.atribuicoesCliente));
    ItemPedido("00001", 1, "P1", 1, 10);
    auto f = Gera();
    EXPECT_EQ(Textos(f->rlVendasImpressaoPersonalizadaFortes.Prepare(), c.controle), QStringList{c.esperado});
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextosDaImpressao,
    ::testing::Values(ConfCasoTextoImpresso{"cep_oito_digitos", "qrtePedCep", "CEP = '91350000'", "91350-000"},
                      ConfCasoTextoImpresso{"cep_com_traco", "qrtePedCep", "CEP = '91350-000'", "91350-000"},
                      ConfCasoTextoImpresso{"cep_curto", "qrtePedCep", "CEP = '913500'", "913500"},
                      // "(", the first two, ")" and characters 3 to 12
                      ConfCasoTextoImpresso{"fone_longo", "qrtePedFone", "TELEFONE1 = '5133334444'", "(51)33334444"},
                      ConfCasoTextoImpresso{"fone_curto", "qrtePedFone", "TELEFONE1 = '33334444'", "33334444"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ImpressaoConferencia, RotulosDeMedidaDoItem)
{
    // label 5 is the third measure row's first measure; a measure 0 prints blank; the product's unit follows
    Empresa("PVMEDIDAITEM = 'S'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('G01', 'Grupo')");
    Executa("update ACEC1101 set UNIDADE_MEDIDA = 'M' where CODIGO = 'P1'");
    Layout(5);
    for (int k : {1, 2, 5})
        Linha(5, QString("GRUPO=G01 MEDIDA=%1").arg(k, 3, 10, QChar('0')), 10, 8, 10 * k, 1);
    Pedido();
    ItemPedido("00001", 1, "P1", 1, 10, "GRCODIGO = 'G01'");
    int n = 1;
    for (const auto& [m1, m2] : {std::pair{2.5, 0.0}, std::pair{3.0, 4.0}, std::pair{7.0, 8.0}})
        Executa(QString("insert into AVEC85VEME (VEMECODIGO, VECODIGO, VEITCODIGO, PRCODIGO, VEMEMEDIDA1, VEMEMEDIDA2, "
                        "NUMERO_PEDIDO, COD) values (%1, '00001', 1, 'P1', %2, %3, '00001', 1)")
                    .arg(n++)
                    .arg(m1)
                    .arg(m2));
    auto f = Gera();
    const report::PreparedReport& p = f->rlVendasImpressaoPersonalizadaFortes.Prepare();
    EXPECT_EQ(Textos(p, "qrlaItemM1").value(0).trimmed(), "2,5 M");
    EXPECT_EQ(Textos(p, "qrlaItemM2").value(0).trimmed(), "");
    EXPECT_EQ(Textos(p, "qrlaItemM5").value(0).trimmed(), "7 M");
}

TEST_F(ImpressaoConferencia, ServicoNaoImprimeComPVOCULTARSRV)
{
    Empresa("PVOCULTARSRV = 'S'");
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'P2'");
    Layout(5);
    Pedido();
    ItemPedido("00001", 1, "P1", 1, 10);
    ItemPedido("00001", 2, "P2", 1, 10);
    auto f = Gera();
    EXPECT_EQ(Sequencias(*f), QStringList{"1"});
}

TEST_F(ImpressaoConferencia, PrecoMedioZeroAbaixoDeUmaUnidade)
{
    Layout(5);
    Linha(5, "qrtePrecoMedioImpresso", 20, 8, 5, 10);
    Pedido();
    ItemPedido("00001", 1, "P1", 0.4, 10);   // an integer sum of 0
    auto f = Gera();
    const QString t = Textos(f->rlVendasImpressaoPersonalizadaFortes.Prepare(), "qrtePrecoMedioImpresso").value(0);
    EXPECT_TRUE(t == "0,00" || t == "0") << t.toStdString();
}

// ---------------------------------------------------------------- the self-viewing attachment

TEST(AnexoAutoImprimivel, VisualizadorPaginasETrailer)
{
    // viewer of 5 bytes, pages of 7: 22 bytes, the last ten "@SELF", 0, 5 little-endian
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath("x.exe");
    report::SaveSelfPrintFile("VVVVV", alvo, "PPPPPPP");
    QFile f(alvo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    ASSERT_EQ(b.size(), 22);
    EXPECT_EQ(b.mid(12), QByteArray::fromHex("4053454C460005000000"));
    EXPECT_EQ(report::ReadSelfPrintFile(alvo), QByteArray("PPPPPPP"));
}

struct ConfCasoAnexo {
    const char* assunto;
    const char* esperado;
};

class NomeDoAnexo : public ::testing::TestWithParam<ConfCasoAnexo> {};

TEST_P(NomeDoAnexo, NomePeloAssunto)
{
    EXPECT_EQ(NomeAnexoRelatorio(GetParam().assunto, ".pdf"), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, NomeDoAnexo,
                         ::testing::Values(ConfCasoAnexo{"Pedido 1.2", "Pedido 1.2.pdf"}, ConfCasoAnexo{"", ".pdf"},
                                           ConfCasoAnexo{"Orçamento", "Orçamento.pdf"},
                                           // no folder can be reached through the subject
                                           ConfCasoAnexo{"../../etc/x", "....etcx.pdf"}));

} // namespace
