// Checks of the auxiliary windows written from what the clerk sees and the rows they leave: the instalment view's
// recalculations.
#include "BancoJanelas.h"
#include "auxwindows/uEntradaImpParc.h"
#include "auxwindows/uReceberMostraParcelamento.h"
#include "auxwindows/uWSCorreios.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/Guard.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace conferencia {

class ConfereParcelas : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
    }
    // Receivable "000321" of 00001 with one instalment per value; the dataset positioned on instalment `linha`.
    db::DataSet& Receber(const std::vector<double>& valores, int linha = 1)
    {
        int seq = 0;
        for (double v : valores)
            Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
                            "VALOR_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO, SITUACAO_DOCUMENTO, TIPO_DOCUMENTO) "
                            "values ('00001', '000321', %1, '01', %2, '2024-01-10', '2024-02-10', ' ', '2')")
                        .arg(++seq)
                        .arg(v, 0, 'f', 2));
        dmFinanceiro()->CarregaParcelasReceber("00001", "000321", {});
        db::DataSet& p = dmFinanceiro()->quReceber;
        p.First();
        p.MoveBy(linha - 1);
        return p;
    }
    static std::vector<double> Valores(db::DataSet& p)
    {
        std::vector<double> v;
        for (p.First(); !p.Eof(); p.Next()) v.push_back(p.FieldByName("VALOR_DOCUMENTO").AsFloat());
        return v;
    }
};

// The value column's title with the first fixed at 50,00 of 100,00 in four: 50 / 3 = 16,67 each, the −0,01 left
// on the second: 50,00 16,66 16,67 16,67.
TEST_F(ConfereParcelas, PrimeiraFixaOsCentavosNaSegunda)
{
    db::DataSet& p = Receber({50, 10, 20, 20});
    const double total = TotalDocumentoParcelas(true, p);
    EXPECT_DOUBLE_EQ(total, 100);
    tela->AnswerQuestion("Sim", "fixando o valor da primeira parcela?");
    ASSERT_TRUE(ui::Guard([&] { RecalcularParcelasComEntrada(p, total); }));
    const std::vector<double> v = Valores(p);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0], 50, 1e-9);
    EXPECT_NEAR(v[1], 16.66, 1e-9);
    EXPECT_NEAR(v[2], 16.67, 1e-9);
    EXPECT_NEAR(v[3], 16.67, 1e-9);
}

// F5 on the first instalment (10,01 of 100,00 in four): 89,99 / 3 = 30,00 each, the −0,01 on the second:
// 10,01 29,99 30,00 30,00.
TEST_F(ConfereParcelas, RestantesDepoisDaAtual)
{
    db::DataSet& p = Receber({10.01, 40, 40, 9.99}, 1);
    const double total = TotalDocumentoParcelas(true, p);
    tela->AnswerQuestion("Sim", "recalcular o valor das parcelas restantes?");
    ASSERT_TRUE(ui::Guard([&] { RecalcularParcelasRestantes(p, total); }));
    const std::vector<double> v = Valores(p);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0], 10.01, 1e-9);
    EXPECT_NEAR(v[1], 29.99, 1e-9);
    EXPECT_NEAR(v[2], 30, 1e-9);
    EXPECT_NEAR(v[3], 30, 1e-9);
}

// ---- the postal price and deadline service

// The service names of the codes, every code of the table.
TEST(ConfereCorreios, ServicosDosCorreios)
{
    const struct { const char* codigo; const char* nome; } casos[] = {
        {"40010", "SEDEX"},   {"40096", "SEDEX"},   {"40436", "SEDEX"},   {"40444", "SEDEX"},
        {"40568", "SEDEX"},   {"40606", "SEDEX"},   {"40215", "SEDEX 10"}, {"41106", "PAC"},
        {"41068", "PAC"},     {"81019", "E-SEDEX"}, {"81027", "E-SEDEX"}, {"81035", "E-SEDEX"},
        {"81868", "E-SEDEX"}, {"81833", "E-SEDEX"}, {"81850", "E-SEDEX"}, {"40011", ""},
        {"", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(RetornaServico(c.codigo), QString(c.nome)) << c.codigo;
}

// ---- the instalments print of an entry document

// Three instalments of a payable: the header once, one line per instalment with its due date and value.
TEST_F(ConfereParcelas, ParcelamentoDeContasAPagar)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00003', 'RECICLA LTDA', 'F')");
    const char* vencimentos[] = {"2024-02-10", "2024-03-10", "2024-04-10"};
    for (int i = 0; i < 3; ++i)
        Executa(QString("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
                        "DATA_EMISSAO, DATA_VCTO, VALOR_DCTO, SITUACAO, TIPO_DCTO) values ('00003', '1000007', %1, "
                        "'1', '01', '2024-01-10', '%2', %3, ' ', 'D')")
                    .arg(i + 1)
                    .arg(vencimentos[i])
                    .arg(1000.5 + i));
    dmFinanceiro()->CarregaParcelasPagar("00003", "1000007", {}, {});
    const QString t = TextosDoVisualizador([] { ImprimeParcelamentoPagar(); }).join(" ");
    EXPECT_EQ(t.count(QString::fromUtf8("Parcelamento de Contas à Pagar")), 1) << t.toStdString();
    for (const char* s : {"10/02/2024", "10/03/2024", "10/04/2024", "1.000,50", "1.001,50", "1.002,50"})
        EXPECT_TRUE(t.contains(s)) << s << "\n" << t.toStdString();
}

} // namespace conferencia
