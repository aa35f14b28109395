// Daily billing with its receivables on the invoices the run issues: each item of an invoice pairs, by position,
// with an instalment the split wrote for it (days, financial cost, instalment text), the instalments left over
// follow as "CR" rows, and an invoice without receivables shows none.
#include "ModeloRelatorios.h"
#include "support/DocumentosDoModulo.h"
#include "core/uChaves.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "shared/uGlobal.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Edits.h"
#include "reportcentres/uProdutoRelatorios.h"
#include <QDate>
#include <QPushButton>
#include <cmath>
#include <map>

namespace {

class DiarioDasNotas : public teste::SessaoCentroProdutos {
public:
    void SetUp() override
    {
        Abre(fixtures::CadastrosVenda() +
             QStringList{
                 "update EA set NOME = 'Ferragens Alfa Ltda', PRSALVARPOSICAO = 'N', UGOUTROSRELATORIOS = 'S', "
                 "UGGERAL = '2', JMD = 0.1, PRODUTOSPORNOTAFISCAL = 20, NFE = 'N', NFSE = 'N', NFIMPRESSAO = 'N', "
                 "CRRELATORIOAPOSNF = 'N' where CODIGO = '01'",
                 "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('001', 'V', 'VENDEDOR UM')",
                 "update ACEC1101 set PCO_CUSTO = 100 where CODIGO = 'P1'",
                 "update ACEC1101 set PCO_CUSTO = 50 where CODIGO = 'P2'",
                 "update ACEC1101 set PCO_CUSTO = 10 where CODIGO = 'P3'",
                 // a sale on consignment terms: its operation splits nothing
                 "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_TRIB, ICMS, OFCUPOMFISCAL, SERVICO, "
                 "OFSOMARFRETE, OFGERARPARCELAS) values (3, '2', 'VENDA SEM PARCELAS', '00', 18, 'N', 'N', 'S', 'N')",
             });
    }
    void Pesquisa()
    {
        const QString hoje = QDate::currentDate().toString("dd/MM/yy");
        W<ui::DateEdit>("deDataDe")->SetText(hoje);
        W<ui::DateEdit>("deDataAte")->SetText(hoje);
        W<QPushButton>("btPesquisar")->click();
    }
    struct Parcela {
        QDate vencimento;
        double valor;
    };
    std::vector<Parcela> Parcelas(int documento)
    {
        std::vector<Parcela> r;
        auto q = dm->CriarIbQuery();
        q->SetSQLText("select DATA_VENCIMENTO, VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = :D order by SEQUENCIA");
        q->ParamByName("D").SetAsString(chaves::TextoDocumento(documento));
        q->Open();
        for (; !q->Eof(); q->Next())
            r.push_back({q->Fields(0).AsDateTime().date(), q->Fields(1).AsFloat()});
        return r;
    }
};

TEST_F(DiarioDasNotas, DiarioPareiaParcelasComItensPorPosicao)
{
    fixtures::PedidoVenda aPrazo;
    aPrazo.vendedor = "001";
    aPrazo.itens = {{"P1", 2, 500.00}, {"P2", 2.6, 100.00}};
    const auto credito = fixtures::VendaFaturada(aPrazo);
    fixtures::PedidoVenda semParcelas;
    semParcelas.vendedor = "001";
    semParcelas.operacao = "3";
    semParcelas.itens = {{"P3", 10, 30.00}};
    const auto direta = fixtures::VendaFaturada(semParcelas);
    ASSERT_EQ(credito.size(), 1);
    ASSERT_EQ(direta.size(), 1);
    const auto parcelas = Parcelas(credito[0].documento);
    ASSERT_EQ(parcelas.size(), 3u) << "the split of 30/60/90";
    ASSERT_TRUE(Parcelas(direta[0].documento).empty());

    Escolhe("Faturamento > Diário com Contas a Receber");
    Marca(1);
    Pesquisa();
    db::MemTable& t = P().JvMdFatDiarioComContasReceb;
    QList<QStringList> linhas;
    for (t.First(); !t.Eof(); t.Next())
        linhas << QStringList{t.FieldByName("Identificador").AsString(), t.FieldByName("Documento").AsString(),
                              t.FieldByName("Codigo").AsString(), t.FieldByName("Qtde").DisplayText(),
                              t.FieldByName("Dias").AsString(), t.FieldByName("CsFin").DisplayText(),
                              t.FieldByName("ContasAReceber").AsString(), t.FieldByName("TotCs").DisplayText()};
    const QDate hoje = QDate::currentDate();
    const auto dinheiro = [](double v) { return db::FormatFloat("#,##0.00", v); };
    const auto custo = [&](const Parcela& p) { return std::round(hoje.daysTo(p.vencimento) * p.valor * 0.1) / 100; };
    const auto texto = [](const Parcela& p) {
        return RetornaCampoTamanhoDireita(db::FormatFloat("##,###,##0.00", p.valor), 10) + "  " +
               p.vencimento.toString("dd/MM/yy");
    };
    const double total = custo(parcelas[0]) + custo(parcelas[1]) + custo(parcelas[2]);
    const QString nota = QString::number(credito[0].documento), outra = QString::number(direta[0].documento);
    const QList<QStringList> esperado = {
        {"NF", nota, "P1", "2", QString::number(hoje.daysTo(parcelas[0].vencimento)), dinheiro(custo(parcelas[0])),
         texto(parcelas[0]), dinheiro(total)},
        // a quantity of 2,6 is shown whole, rounded
        {"NF", nota, "P2", "3", QString::number(hoje.daysTo(parcelas[1].vencimento)), dinheiro(custo(parcelas[1])),
         texto(parcelas[1]), dinheiro(total)},
        {"CR", nota, "", "0", "0", dinheiro(custo(parcelas[2])), texto(parcelas[2]), dinheiro(total)},
        {"NF", outra, "P3", "10", "0", "0,00", "", "0,00"},
    };
    EXPECT_EQ(linhas, esperado);
    QStringList tela;
    for (db::MemTable& l = P().JvMdFatDiarioComContasRecebTela; !l.Eof(); l.Next())
        tela << l.FieldByName("TheBigLine").AsString();
    ASSERT_GT(tela.size(), 5);
    EXPECT_EQ(tela[0].size(), 188);
    EXPECT_EQ(tela[1], "VENDEDOR: VENDEDOR UM");
    EXPECT_EQ(tela[2], "CLIENTE: Ana Lima");
    // The unit value and cost over the whole quantity 3 (260,00 / 3 and 130,00 / 3), and the instalment under
    // its title.
    const QString segundo = tela[4];
    EXPECT_EQ(segundo.mid(100, 35), RetornaCampoTamanhoDireita("3", 8) + RetornaCampoTamanhoDireita("86,67", 14) +
                                        RetornaCampoTamanhoDireita("43,33", 13))
        << segundo.toStdString();
    EXPECT_EQ(tela[5].size(), 188);
    EXPECT_EQ(tela[5].mid(168), texto(parcelas[2]));
    // the invoice's sale, the register's cost, the financial cost and the margin
    const double venda = 1000 + 260, custos = 200 + 130;
    EXPECT_TRUE(tela.contains(RetornaCampoTamanhoDireita("TOTAL: ", 109) + RetornaCampoTamanhoDireita(dinheiro(venda), 13) +
                              RetornaCampoTamanhoDireita(dinheiro(custos), 13) +
                              RetornaCampoTamanhoDireita(dinheiro(total), 13) +
                              RetornaCampoTamanhoDireita(dinheiro(venda - custos), 10) +
                              RetornaCampoTamanhoDireita(dinheiro((venda - custos) / custos * 100), 10)))
        << tela.join("\n").toStdString();
    // The item's apportioned discount goes to its row (a column the run leaves empty and importers fill).
    Executa("update ACEM14IT set MEITDESCONTORATEADO = 20 where CODIGOPRODUTO = 'P3'");
    Pesquisa();
    QStringList descontos;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName("Codigo").AsString() == "P3") descontos << t.FieldByName("Desconto").DisplayText();
    EXPECT_EQ(descontos, QStringList({"20,00"}));
    EXPECT_EQ(P().jvmdFiltros.FieldByName("ExibirTotalizador").AsString(), "S");
    P().resize(1280, 760);
    P().grab().save(qEnvironmentVariable("MOR3_BUILD_DIR") + "/ui-produtos-diario.png");   // for a person to look at

    // A search without rows leaves nothing behind.
    W<ui::DateEdit>("deDataDe")->SetText(hoje.addYears(-1).toString("dd/MM/yy"));
    W<ui::DateEdit>("deDataAte")->SetText(hoje.addYears(-1).toString("dd/MM/yy"));
    W<QPushButton>("btPesquisar")->click();
    EXPECT_EQ(P().JvMdFatDiarioComContasReceb.RecordCount(), 0);
    EXPECT_EQ(P().JvMdFatDiarioComContasRecebTela.RecordCount(), 0);
}

// The sale value of an item row is its gross value less the line's own discount (MEITVALORDESCONTO holds the
// line's whole discount, not a unit's) less its apportioned discount; the quantity is whole, rounded.
TEST_F(DiarioDasNotas, VendaDoItemDescontaOsDescontosDaLinhaUmaVez)
{
    fixtures::PedidoVenda pedido;
    pedido.vendedor = "001";
    pedido.itens = {{"P1", 2, 500.00, 10}, {"P2", 2.6, 100.00}, {"P3", 3, 30.00, 5}};
    const auto notas = fixtures::VendaFaturada(pedido);
    ASSERT_EQ(notas.size(), 1);
    // an apportioned discount as importers write it
    Executa("update ACEM14IT set MEITDESCONTORATEADO = 15 where CODIGOPRODUTO = 'P3'");
    Escolhe("Faturamento > Diário com Contas a Receber");
    Pesquisa();
    struct Esperado {
        const char* produto;
        int qtde;
        double venda, custo;
    };
    const Esperado casos[] = {
        // 2 x 500,00 = 1.000,00 less 10 % (100,00); cost 2 x 100,00
        {"P1", 2, 900.00, 200.00},
        // 2,6 x 100,00 = 260,00, no discount; the quantity rounded to 3; cost 2,6 x 50,00
        {"P2", 3, 260.00, 130.00},
        // 3 x 30,00 = 90,00 less 5 % (4,50) less the apportioned 15,00; cost 3 x 10,00
        {"P3", 3, 70.50, 30.00},
    };
    db::MemTable& t = P().JvMdFatDiarioComContasReceb;
    std::map<QString, int> vistos;
    for (t.First(); !t.Eof(); t.Next()) {
        const QString codigo = t.FieldByName("Codigo").AsString();
        for (const Esperado& c : casos) {
            if (codigo != c.produto) continue;
            ++vistos[codigo];
            EXPECT_EQ(t.FieldByName("Qtde").AsInteger(), c.qtde) << c.produto;
            EXPECT_NEAR(t.FieldByName("VlrVenda").AsFloat(), c.venda, 0.005) << c.produto;
            EXPECT_NEAR(t.FieldByName("VlrCusto").AsFloat(), c.custo, 0.005) << c.produto;
            EXPECT_NEAR(t.FieldByName("VlrMargem").AsFloat(), c.venda - c.custo, 0.005) << c.produto;
            // 900,00 + 260,00 + 70,50
            EXPECT_NEAR(t.FieldByName("VlrVendaTot").AsFloat(), 1230.50, 0.005) << c.produto;
        }
    }
    EXPECT_EQ(vistos, (std::map<QString, int>{{"P1", 1}, {"P2", 1}, {"P3", 1}}));
}

} // namespace
