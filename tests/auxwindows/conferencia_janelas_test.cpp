// Checks of the auxiliary windows written from what the clerk reads and the rows they leave.
#include "BancoJanelas.h"
#include "auxiliary/uDmOut.h"
#include "auxwindows/uColunaPropriedade.h"
#include "auxwindows/uCompras.h"
#include "auxwindows/uCxMovimentoComplemento.h"
#include "auxwindows/uPMC.h"
#include "auxwindows/uPesqComp.h"
#include "auxwindows/uProdutoContagem.h"
#include "auxwindows/uProdutoContagemBal.h"
#include "auxwindows/uProdutoDescricaoCarac.h"
#include "auxwindows/uUltComprasCliente.h"
#include "auxwindows/uVeiculoRelatorioImp.h"
#include "partners/dmParceiros.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "support/EscolhaNaPesquisa.h"
#include <QDate>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <utility>
#include <vector>

namespace conferencia_janelas {

class ConfereJanelas : public BancoJanelas {};

// The nine figures over a negative stock sum and no cost on record: grouped thousands, a negative cost
// difference, the distance of the sums and no variation.
TEST_F(ConfereJanelas, FigurasDaSincronia)
{
    const struct {
        EstatisticaContagem e;
        std::vector<const char*> textos;
    } casos[] = {
        // no cost on record: the ratio stays 0,00; stock sum -4: |-4 - 6| = 10 and the variation 0,00
        {{3, 1, 6, -4, 0, 1234.5, 0}, {"3", "1", "1.234,50", "0,00", "0,00", "-1.234,50", "0,00", "10,00", "0,00"}},
    };
    const char* titulos[] = {"Produtos Cadastrados", "Produtos Contados", "Custo Médio Contado", "Preço Venda Contado",
                             "Custo Médio Atual", "Diferença Custo Médio", "% Variação Custo Médio",
                             "Diferença Sincronização", "% Variação (Estoque)"};
    for (const auto& c : casos) {
        const auto figuras = FigurasContagem(c.e);
        ASSERT_EQ(figuras.size(), 9u);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(figuras[size_t(i)].first, QString::fromUtf8(titulos[i]));
            EXPECT_EQ(figuras[size_t(i)].second, QString::fromUtf8(c.textos[size_t(i)])) << titulos[i];
        }
    }
}

// F7 in composed mode: the group's active products of the count's branch go in as direct rows after the highest
// sequence, with the header's counter and start; the three-counts limit of the typed items does not apply.
TEST_F(ConfereJanelas, F7InsereDiretoSemOLimiteDeTresContagens)
{
    Empresa("PRCONTAGEM = 'C'");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'FIXADORES')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO, PRLOCAL, PRATIVO) values ('P1', 'PARAFUSO', '001', '01', 'S')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO, PRLOCAL, PRATIVO) values ('P2', 'PORCA', '001', '01', 'N')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, GRUPO, PRLOCAL) values ('P3', 'ARRUELA', '001', '02')");
    for (int c : {1, 2, 3}) {
        Executa(QString("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, CGSITUACAO) values (%1, 0, '1')").arg(c));
        Executa(QString("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, PRCODIGO, CGQUANTIDADEC1) values (%1, 1, 'P1', 1)")
                    .arg(c));
    }
    Executa("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, CGSITUACAO, CGLOCAL, CGRESPONSAVELC1, CGDATAC1) "
            "values (9, 0, '1', '01', 'ANA', '2024-03-01 08:00')");
    Executa("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, PRCODIGO, CGQUANTIDADEC1) values (9, 4, 'P3', 1)");
    auto* j = new TfmProdutoContagem;
    j->show();
    dmOut->CarregaContagem(9);
    {
        EscolhaNaPesquisa grupo("CODIGO", "001");
        j->InsereSelecao();
    }
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    // P2 inactive and P3 of branch 02 left out; P1 at 4 + 1 = 5 although counted three times already
    EXPECT_EQ(Coluna("select PRCODIGO || ':' || CGSEQUENCIA || ':' || coalesce(CGRESPONSAVELC1, '') || ':' || "
                     "coalesce(cast(CGDATAC1 as varchar(24)), '') || ':' || cast(CGQUANTIDADEC1 as integer) from ACEM16CG "
                     "where CGCODIGO = 9 and CGSEQUENCIA > 0 order by CGSEQUENCIA"),
              (QStringList{"P3:4:::1", "P1:5:ANA:2024-03-01 08:00:00.0000:0"}));
    EXPECT_EQ(Conta("ACEM16CG", "where PRCODIGO = 'P1'"), 4);
    j->close();
}

// The cash complement's figures with interest and discount for a part payment.
TEST_F(ConfereJanelas, ComplementoCaixaJurosDescontoEParcial)
{
    const struct {
        double conta, juros, desconto, pago;
        double principal, digitando, limite, quitado;
    } casos[] = {
        // principal 100 - 10 + 2,50 = 92,50 (also the bound); part payment of 50: typing 50 - 10 + 2,50 = 42,50,
        // settled 50 + 10 - 2,50 = 57,50
        {100, 2.5, 10, 50, 92.5, 42.5, 92.5, 57.5},
    };
    for (const auto& c : casos) {
        ComplementoCx v;
        v.valorConta = c.conta;
        v.juros = c.juros;
        v.desconto = c.desconto;
        v.pago = c.pago;
        EXPECT_NEAR(v.Principal(), c.principal, 1e-9);
        EXPECT_NEAR(v.PrincipalDigitando(), c.digitando, 1e-9);
        EXPECT_NEAR(v.Limite(), c.limite, 1e-9);
        EXPECT_NEAR(v.Quitado(), c.quitado, 1e-9);
    }
}

// The customer's last purchases: the subtotal rounds each ticked product to the cent before adding.
TEST_F(ConfereJanelas, UltimasComprasSubTotalArredondaCadaProduto)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, ESTOQUE) values ('P1', 'PARAFUSO', 100, 10)");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, ESTOQUE) values ('P2', 'PORCA', 5, 10)");
    const struct {
        const char* pedido;
        const char* data;
        const char* produto;
        double quantidade, valor, pago;
        const char* filtro;
    } itens[] = {{"00001", "2024-01-10", "P1", 2, 90, 88, "A"},
                 {"00002", "2024-03-05", "P1", 3, 85, 80, "B"},
                 {"00002", "2024-03-05", "P2", 1, 5, 5, "C"}};
    int cod = 0;
    for (const auto& i : itens) {
        if (!Valor(QString("select count(*) from AVEC8501 where NUMERO_PEDIDO = '%1'").arg(i.pedido)).toInt())
            Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, DATA_EMISSAO) values ('%1', '00001', "
                            "'%2')")
                        .arg(i.pedido, i.data));
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, VEITVALORCOMDESCONTO, "
                        "VEITCAMPOFILTRO) values ('%1', %2, '%3', %4, %5, %6, '%7')")
                    .arg(i.pedido)
                    .arg(++cod)
                    .arg(i.produto)
                    .arg(i.quantidade)
                    .arg(i.valor)
                    .arg(i.pago)
                    .arg(i.filtro));
    }
    db::MemTable t("cdsUltimasCompras");
    PreencheUltimasCompras(t, "00001");
    ASSERT_EQ(t.RecordCount(), 2);
    // 1 x 1,004 twice: each 1,00, so 2,00 (not 2,01)
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        t.FieldByName("Selecionado").SetAsBoolean(true);
        t.FieldByName("QuantidadeIns").SetAsFloat(1);
        t.FieldByName("ValorIns").SetAsFloat(1.004);
        t.Post();
    }
    EXPECT_NEAR(SubTotalUltimasCompras(t), 2.00, 1e-9);
}

// The delivery status of a purchase order: enough received in total is not delivered while an item is short.
TEST_F(ConfereJanelas, StatusDeEntregaDaOrdem)
{
    const struct {
        int pedido;
        std::vector<std::pair<double, double>> itens;   // ordered, received
        const char* status;
    } casos[] = {
        {2, {{10, 10}, {5, 6}}, "Entregue"},            // 16 received of 15, no item short
        {3, {{10, 12}, {5, 4}}, "Parcialmente"},        // 16 of 15, but the second item is short
    };
    for (const auto& c : casos) {
        int seq = 0;
        for (const auto& [qtde, recebida] : c.itens)
            Executa(QString("insert into ACOC80IT (NUMERO_PEDIDO, SEQ, CODIGO, QUANTIDADE, QUANTIDADE_RECEBIDA) "
                            "values (%1, %2, 'P1', %3, %4)")
                        .arg(c.pedido)
                        .arg(++seq)
                        .arg(qtde)
                        .arg(recebida));
        EXPECT_EQ(RetornaStatusEntrega(c.pedido), c.status) << c.pedido;
    }
}

// A seller's visit: choosing a status brings its represented firm and narrows the seller list to the sellers of
// that status.
TEST_F(ConfereJanelas, VisitaStatusTrazARepresentadaEOsVendedores)
{
    Executa("insert into AUGC1501 (CODIGO, DESCRICAO, FOCODIGO) values ('ST1', 'ATIVO', '00020')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FSTATUS) values ('00030', 'V', 'VENDEDOR ATIVO', 'ST1')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FSTATUS) values ('00031', 'V', 'VENDEDOR OUTRO', 'ST2')");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FSTATUS) values ('00032', 'F', 'FORNECEDOR', 'ST1')");
    db::Query& v = dmOut->quVisita;
    v.Open();
    v.Append();
    v.FieldByName("STCODIGO").SetAsString("ST1");
    EXPECT_EQ(v.FieldByName("FOREPRESENTADA").AsString(), "00020");
    ASSERT_NE(dmParceiros, nullptr);
    db::Query& lista = dmParceiros->quVendedor;
    QStringList vendedores;
    for (lista.First(); !lista.Eof(); lista.Next())
        vendedores << lista.FieldByName("FCOD").AsString();
    EXPECT_EQ(vendedores, QStringList{"00030"});
    v.Cancel();
}

// Adding a sub-characteristic to a characteristic still being typed saves the characteristic first: after 7,
// the characteristic is 8 and the sub-characteristic 9 under it.
TEST_F(ConfereJanelas, SubCaracteristicaSalvaACaracteristicaPendente)
{
    Executa("insert into ACEC11DC (DCCODIGO, DCTEXTO) values (7, 'COR')");
    auto* j = new TfmProdutoDescricoes;
    j->show();
    j->bbNovoClick();
    EXPECT_EQ(j->quDescricao.FieldByName("DCCODIGO").AsInteger(), 8);
    j->quDescricao.FieldByName("DCTEXTO").SetAsString("TAMANHO");
    j->SubCaracteristica().setText("GRANDE");   // added while the characteristic is still unsaved
    j->sbAdicionarClick();
    EXPECT_EQ(Coluna("select DCCODIGO || ':' || DCTEXTO || ':' || coalesce(DCCODIGOPAI, 0) from ACEC11DC order by DCCODIGO"),
              (QStringList{"7:COR:0", "8:TAMANHO:0", "9:GRANDE:8"}));
    j->close();
}


// An order's payable document with a six-digit number; the next order is the highest plus one, not the last typed.
TEST_F(ConfereJanelas, DocumentoAPagarEProximaOrdem)
{
    EXPECT_EQ(DocumentoPagarOrdem(123456), "1123456");   // six digits fill the pattern: no leading zero left
    Executa("insert into ACOC8001 (NUMERO_PEDIDO) values (12)");
    Executa("insert into ACOC8001 (NUMERO_PEDIDO) values (5)");
    EXPECT_EQ(ProximoNumeroOrdem(), 13);   // 12 + 1
}

// A typed entry number does not stay: the entry is numbered again at post, after a number taken meanwhile.
TEST_F(ConfereJanelas, ProtocoloRenumeradoAoGravar)
{
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, PMDESTINOTIPO, PMID) values (4, '2024-03-01', 'F', 'M')");
    auto* j = new TfmPMC;
    j->show();
    auto& q = dmOut->quPMC;
    j->bbNovoClick();
    EXPECT_EQ(q.FieldByName("PMCODIGO").AsInteger(), 5);   // 4 + 1
    q.FieldByName("PMCODIGO").SetAsInteger(99);
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, PMDESTINOTIPO, PMID) values (5, '2024-03-02', 'F', 'M')");
    ui::Guard([&] { q.Post(); });
    // highest 5 + 1 = 6; neither the typed 99 nor the first 5
    EXPECT_EQ(Coluna("select PMCODIGO from ACOC81PM order by PMCODIGO"), (QStringList{"4", "5", "6"}));
    j->close();
}

// A column whose field is labelled "Não Disponível" opens with its field selected, found by the field's name.
TEST_F(ConfereJanelas, ColunaNaoDisponivelAbreNoProprioCampo)
{
    db::MemTable t;
    t.AddField("CODIGO", db::FieldType::ftString, 5).DisplayLabel = QString::fromUtf8("Código");
    t.AddField("NOME", db::FieldType::ftString, 40).DisplayLabel = QString::fromUtf8("Não Disponível");
    t.AddField("CIDADE", db::FieldType::ftString, 40).DisplayLabel = "Cidade";
    t.CreateDataSet();
    ui::DBGrid grade(&t);
    TfmColunaPropriedade d;
    d.Carrega(grade, 1);
    auto* campos = d.findChild<QComboBox*>("cbCampoDado");
    ASSERT_NE(campos, nullptr);
    EXPECT_EQ(campos->currentText(), "NOME");
}

class ConfereVeiculos : public BancoJanelas {
protected:
    void Veiculo(int codigo)
    {
        Executa(QString("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVSTATUS) values (%1, 'V', 'ABC%1', 'D')")
                    .arg(codigo));
    }
};

// Location: the newest open contract link and the entry not yet returned; a closed link leaves the vehicle free.
TEST_F(ConfereVeiculos, LocalizacaoDoVeiculo)
{
    for (int v : {1, 2, 3})
        Veiculo(v);
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVDATAINICIO) values (1, 7, 1, '2024-02-01')");
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVDATAINICIO) values (2, 8, 1, '2024-03-01')");
    Executa("insert into ACOC81PM (PMCODIGO, EVCODIGO, PMDATA) values (5, 1, '2024-03-05')");
    Executa("insert into ACOC81PM (PMCODIGO, EVCODIGO, PMDATA, PMDATAENTRADA) values (6, 1, '2024-03-09', '2024-03-10')");
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVDATAINICIO) values (3, 9, 2, '2024-04-01')");
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVDATAINICIO, ACEVDATAFIM) "
            "values (4, 10, 3, '2024-04-01', '2024-04-02')");
    const struct {
        int veiculo, contrato, pmc;
        QDate saida;
        const char* situacao;
    } casos[] = {
        {1, 8, 5, QDate(2024, 3, 5), "Em Uso"},     // newest open link 8; entry 6 returned
        {2, 9, 0, QDate(2024, 4, 1), "Locado"},
        {3, 0, 0, QDate(), "Disponível"},            // the link is closed
    };
    for (const auto& c : casos) {
        const auto l = LinhaLocalizacaoVeiculo(c.veiculo);
        EXPECT_EQ(l.contrato, c.contrato) << c.veiculo;
        EXPECT_EQ(l.pmc, c.pmc) << c.veiculo;
        EXPECT_EQ(l.saida, c.saida) << c.veiculo;
        EXPECT_EQ(l.situacao, QString::fromUtf8(c.situacao)) << c.veiculo;
    }
}

} // namespace conferencia_janelas
