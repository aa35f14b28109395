// The card control's report on card rows written straight into ACRC50CRBA: sums by brand and, within a brand,
// by payment type and due date, the rows themselves left out; and the subtitle of the filters.
#include "BancoTesouraria.h"
#include "platform/report/Report.h"
#include "platform/ui/Edits.h"
#include "treasury/uBandeiraControle.h"
#include "treasury/uBandeiraControleImp.h"
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class BandeiraCego : public BancoTesouraria {
protected:
    void SetUp() override
    {
        BancoTesouraria::SetUp();
        LinhaMinima("ACRC50BA", {"BACODIGO", "BANOME"}, {"90", "'ZETA VISA'"});
        LinhaMinima("ACRC50BA", {"BACODIGO", "BANOME"}, {"91", "'ALFA MASTER'"});
        LinhaMinima("AUGC72ID", {"IDCODIGO", "IDTEXTO", "SIGLA"}, {"77", "'CARTAO CREDITO'", "'CC'"});
    }
    void TearDown() override
    {
        if (fmBandeiraControle)
            fmBandeiraControle->Close();
        Libera();
        BancoTesouraria::TearDown();
    }
    // One instalment and its card row (the trigger's own rows of the instalment put aside).
    void Cartao(const char* documento, int bandeira, const char* vencimento, double movido, double despesa)
    {
        LinhaMinima("ACRC5001", {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "CODIGO_FILIAL", "SEQUENCIA"},
                    {QString("'%1'").arg(documento), "'00001'", "'01'", "1"});
        Executa(QString("delete from ACRC50CRBA where NUMERO_DOCUMENTO = '%1'").arg(documento));
        Executa(QString("insert into ACRC50CRBA (CRBACODIGO, BACODIGO, IDCODIGO, CRBAVALOR, CRBAVALORCR, "
                        "CRBAVALORDESPESAS, CRBADATAEMISSAO, CRBADATAVENCIMENTO, NUMERO_DOCUMENTO, CODIGO_CLIENTE, "
                        "CODIGO_FILIAL, SEQUENCIA) values (%1, %2, 77, %3, %4, %5, '2025-01-02', '%6', '%7', "
                        "'00001', '01', 1)")
                    .arg(++codigo)
                    .arg(bandeira)
                    .arg(movido - despesa, 0, 'f', 2)
                    .arg(movido, 0, 'f', 2)
                    .arg(despesa, 0, 'f', 2)
                    .arg(vencimento, documento));
    }
    int codigo = 9000;
};

TEST_F(BandeiraCego, RelatorioSomaPorBandeiraTipoEVencimento)
{
    // ZETA VISA, type 77: 10/01 = 100,00 - 3,00 and 250,00 - 7,50; 20/01 = 40,00 - 1,20. ALFA MASTER, type 77:
    // 10/01 = 1.000,00 - 30,00.
    Cartao("000101", 90, "2025-01-10", 100, 3);
    Cartao("000102", 90, "2025-01-10", 250, 7.5);
    Cartao("000103", 90, "2025-01-20", 40, 1.2);
    Cartao("000104", 91, "2025-01-10", 1000, 30);
    TfmBandeiraControle& j = ui::ShowForm(fmBandeiraControle);
    j.findChild<QLineEdit*>("edBandeira")->setText("'90','91'");
    j.Pesquisar();
    ASSERT_EQ(j.quConsulta.RecordCount(), 4);
    TqrBandeiraControleImp r(j.quConsulta, j.SubTitulo());
    report::PreparedReport& p = r.Prepare();
    QStringList textos;
    for (int i = 0; i < int(p.Pages.size()); ++i)
        textos << p.PageTexts(i);
    const QString tudo = textos.join("\n");
    for (const char* t : {"Controle de Bandeiras", "Bandeira:", "ZETA VISA", "ALFA MASTER", "Tipo Pagamento",
                          "Vencimento", "Pagamento", "Valor Mov.", "Valor Crédito", "Despesa", "CARTAO CREDITO"})
        EXPECT_TRUE(tudo.contains(QString::fromUtf8(t))) << t;
    // the groups of ZETA VISA: 350,00 / 10,50 / 339,50 (10/01) and 40,00 / 1,20 / 38,80 (20/01); its footer
    // 390,00 / 11,70 / 378,30; ALFA MASTER 1.000,00 / 30,00 / 970,00; the summary 1.390,00 / 41,70 / 1.348,30
    for (const char* soma : {"350,00", "10,50", "339,50", "40,00", "1,20", "38,80", "390,00", "11,70", "378,30",
                             "1.000,00", "30,00", "970,00", "1.390,00", "41,70", "1.348,30"})
        EXPECT_TRUE(textos.contains(soma)) << soma;
    // the rows themselves are not printed
    for (const char* linha : {"100,00", "3,00", "97,00", "250,00", "7,50", "242,50"})
        EXPECT_FALSE(textos.contains(linha)) << linha;
    // MASTER comes first (by brand name), and the summary's moved total is the last of the sums
    EXPECT_LT(tudo.indexOf("ALFA MASTER"), tudo.indexOf("ZETA VISA"));
    EXPECT_GT(textos.lastIndexOf("1.390,00"), textos.lastIndexOf("378,30"));
}

TEST_F(BandeiraCego, SubtituloDosFiltrosPreenchidos)
{
    TfmBandeiraControle& j = ui::ShowForm(fmBandeiraControle);
    // nothing filled: nothing said
    EXPECT_EQ(j.SubTitulo().trimmed(), "");
    j.findChild<QLineEdit*>("edBandeira")->setText("'90'");
    j.findChild<QLineEdit*>("edTipoPag")->setText("'77'");
    auto* situacao = j.findChild<QComboBox*>("cbSituacao");
    ASSERT_NE(situacao, nullptr);
    situacao->setCurrentIndex(situacao->findText("Pago"));
    EXPECT_EQ(j.SubTitulo(), " Bandeira: '90' Tipo Pag: '77' Sit: Pago");
    auto* inicio = j.findChild<ui::DateEdit*>("mdVencIni");
    auto* fim = j.findChild<ui::DateEdit*>("mdVencFim");
    auto* pagamento = j.findChild<ui::DateEdit*>("mdPagIni");
    ASSERT_TRUE(inicio && fim && pagamento);
    inicio->SetDate(QDate(2025, 1, 10));
    fim->SetDate(QDate(2025, 1, 20));
    pagamento->SetDate(QDate(2025, 2, 1));
    const QString s = j.SubTitulo();
    EXPECT_TRUE(s.startsWith(" Venc. Ini: " + inicio->text() + " Venc. Fim: " + fim->text() + " Pag. Ini: " +
                             pagamento->text()))
        << s.toStdString();
    EXPECT_TRUE(s.endsWith(" Bandeira: '90' Tipo Pag: '77' Sit: Pago")) << s.toStdString();
}

} // namespace
