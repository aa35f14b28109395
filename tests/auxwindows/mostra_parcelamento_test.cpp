// The instalment view over the finance datasets: the header and total, the two recalculations to the cent,
// the refusals, F3, the days button, the closing check and the payable mode.
#include "BancoJanelas.h"
#include "auxwindows/uReceberMostraParcelamento.h"
#include "finance/dmFinanceiro.h"
#include "finance/uServicosExternos.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "support/EscolhaNaPesquisa.h"
#include <QLabel>
#include <QTest>

namespace {

// The window works on the finance module's datasets, so a test first inserts and loads the
// instalments, then opens the window on them. Changes are checked in the tables rather than on the
// grid.
class MostraParcelamento : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00003', 'RECICLA LTDA', 'F')");
    }
    void TearDown() override
    {
        delete fmReceberMostraParcelamento;
        BancoJanelas::TearDown();
    }
    // Receivable "000123" of 00001, issued 10/01/2024, one instalment per value ("*" marks a paid one).
    void Receber(const std::vector<std::pair<double, QString>>& parcelas)
    {
        // Instalments are numbered from 1 in the order given, which is also the order in which the
        // results are read back.
        int seq = 0;
        for (const auto& [valor, situacao] : parcelas)
            Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
                            "VALOR_DOCUMENTO, DATA_EMISSAO, DATA_VENCIMENTO, SITUACAO_DOCUMENTO, TIPO_DOCUMENTO) "
                            "values ('00001', '000123', %1, '01', %2, '2024-01-10', '2024-02-10', '%3', '2')")
                        .arg(++seq)
                        .arg(valor, 0, 'f', 2)
                        .arg(situacao));
        // Loading comes after all the inserts, so the dataset holds the complete document when the
        // window opens on it.
        dmFinanceiro()->CarregaParcelasReceber("00001", "000123", {});
    }
    // Shorthand for instalments that are all unpaid. Callers write out std::vector<double> so that
    // the braces select this overload and not the one taking pairs.
    void Receber(const std::vector<double>& valores)
    {
        std::vector<std::pair<double, QString>> p;
        for (double v : valores)
            p.push_back({v, " "});
        Receber(p);
    }
    // Always the receivables. The window's own Parcelas() is used in Abre because it must also
    // serve the payable mode.
    db::DataSet& Parcelas() { return dmFinanceiro()->quReceber; }
    // `linha` counts from 1: after First, MoveBy(0) stays on the first instalment and MoveBy(3)
    // reaches the fourth. `receber` is handed over before Show, so the window comes up in the
    // right mode.
    TfmReceberMostraParcelamento& Abre(bool receber = true, int linha = 1)
    {
        auto& f = ui::CreateForm(fmReceberMostraParcelamento);
        f.Receber = receber;
        f.Show();
        db::DataSet& p = f.Parcelas();
        p.First();
        p.MoveBy(linha - 1);
        return f;
    }
    // Reads one column from the database in instalment order. The column name decides the table:
    // VALOR_DCTO means payables, any other name receivables.
    std::vector<double> Valores(const char* coluna = "VALOR_DOCUMENTO")
    {
        std::vector<double> v;
        for (const QString& s : Coluna(QString("select %1 from %2 order by %3")
                                           .arg(coluna)
                                           .arg(QString(coluna) == "VALOR_DCTO" ? "ACPC6001" : "ACRC5001")
                                           .arg(QString(coluna) == "VALOR_DCTO" ? "SEQUENCIA_DOCUMENTO" : "SEQUENCIA")))
            v.push_back(s.toDouble());
        return v;
    }
    // `campo` must name a column the grid has, since the result is a reference and cannot stand
    // for "not found".
    ui::GridColumn& ColunaValor(TfmReceberMostraParcelamento& f, const QString& campo)
    {
        ui::GridColumn* c = f.Grade().FindColumn(campo);
        EXPECT_NE(c, nullptr) << campo.toStdString();
        return *c;
    }
    void Tecla(TfmReceberMostraParcelamento& f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        f.Grade().setFocus();
        QTest::keyClick(&f.Grade(), k, m);
    }
};

TEST_F(MostraParcelamento, CabecalhoETotalDoDocumento)
{
    Receber(std::vector<double>{20.00, 26.67, 26.67, 26.66});
    auto& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Mostra Desdobramento");
    EXPECT_EQ(f.Cabecalho().text(), "Cliente: 00001 - CLIENTE UM / Documento: 000123");
    // The total is the sum of the instalments: 20.00 + 26.67 + 26.67 + 26.66.
    EXPECT_DOUBLE_EQ(f.TotalDocumento, 100.00);
    Retrato(f, "mostra-desdobramento");
}

TEST_F(MostraParcelamento, TituloDoValorFixaAPrimeiraEPoeORestoNaSegunda)
{
    Receber(std::vector<double>{20.00, 26.67, 26.67, 26.66});
    auto& f = Abre();
    // The answer is set up before the click because the question is asked while the handler runs.
    // Its second argument is a piece of the question's text, which ties the answer to this
    // recalculation.
    tela->AnswerQuestion("Sim", "fixando o valor da primeira parcela");
    f.dbgdParcelasTitleClick(ColunaValor(f, "VALOR_DOCUMENTO"));
    // Commits the changes while keeping the transaction and its datasets open, so the values can
    // be read from the table and the cursor position still checked.
    dm->IBTransaction1.CommitRetaining();
    // The first instalment keeps 20.00 and the other 80.00 is split in three: 26.67 each makes
    // 80.01, so the second gives up the extra cent and becomes 26.66.
    EXPECT_EQ(Valores(), (std::vector<double>{20.00, 26.66, 26.67, 26.67}));
    EXPECT_EQ(Parcelas().RecNo(), 1);
}

// `linha` is the row on which F5 is pressed, counting from 1. That instalment and those before it
// keep their values; only the later ones are recalculated.
struct CasoRestantes {
    const char* nome;
    std::vector<std::pair<double, QString>> parcelas;
    int linha;
    std::vector<double> esperado;
};
class MostraParcelamentoF5 : public MostraParcelamento, public ::testing::WithParamInterface<CasoRestantes> {};

TEST_P(MostraParcelamentoF5, RecalculaAsRestantesAteOCentavo)
{
    const CasoRestantes& c = GetParam();
    Receber(c.parcelas);
    auto& f = Abre(true, c.linha);
    tela->AnswerQuestion("Sim", "parcelas restantes");
    Tecla(f, Qt::Key_F5);
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valores(), c.esperado);
    // The cursor ends on the first instalment even when F5 was pressed on the second.
    EXPECT_EQ(Parcelas().RecNo(), 1);
}
// First case: 100 - 33.33 = 66.67 over three is 22.22 each, which makes 66.66, and the missing
// cent goes to the next instalment, 22.23. Second case: the paid 20.00 and the current 30.00 stay,
// and the remaining 50.00 becomes 25.00 twice.
INSTANTIATE_TEST_SUITE_P(Casos, MostraParcelamentoF5, ::testing::Values(
    CasoRestantes{"resto_positivo_na_seguinte", {{33.33, " "}, {22.22, " "}, {22.22, " "}, {22.23, " "}}, 1,
                  {33.33, 22.23, 22.22, 22.22}},
    CasoRestantes{"paga_mantida", {{20.00, "*"}, {30.00, " "}, {10.00, " "}, {40.00, " "}}, 2,
                  {20.00, 30.00, 25.00, 25.00}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(MostraParcelamento, F5MantemOPagoDaParcelaPaga)
{
    Receber({{20.00, "*"}, {30.00, " "}, {10.00, " "}, {40.00, " "}});
    auto& f = Abre(true, 2);
    tela->AnswerQuestion("Sim");
    Tecla(f, Qt::Key_F5);
    dm->IBTransaction1.CommitRetaining();
    // The paid instalment shows its own 20.00 as the amount paid. Receber inserts no VALOR_PAGO,
    // so this value does not come from the fixture.
    EXPECT_DOUBLE_EQ(Valores("VALOR_PAGO").front(), 20.00);
}

TEST_F(MostraParcelamento, RecusasDepoisDaPergunta)
{
    Receber(std::vector<double>{20.00, 26.67, 26.67, 26.66});
    // The fourth instalment is the last, so nothing follows it to recalculate. The refusal comes
    // only after the question has been answered "Sim".
    auto& f = Abre(true, 4);
    tela->AnswerQuestion("Sim");
    Tecla(f, Qt::Key_F5);
    EXPECT_EQ(tela->LastMessage(), "Não há outras parcelas para recalculo!");
    tela->AnswerQuestion("Não");
    // Emptied so that the next message read belongs to Ctrl+Delete and not to the earlier F5.
    tela->Clear();
    Tecla(f, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rNão é permitida a exclusão de Parcelas nesta janela!");
    EXPECT_EQ(Conta("ACRC5001"), 4);
}

TEST_F(MostraParcelamento, UmaParcelaSoNaoRecalculaPeloTitulo)
{
    Receber(std::vector<double>{100.00});
    auto& f = Abre();
    tela->AnswerQuestion("Sim");
    // The title click keeps the first instalment and spreads the rest over the others, which is
    // impossible with only one. The handler is called directly here, so Guard runs it as an event
    // would.
    ui::Guard([&] { f.dbgdParcelasTitleClick(ColunaValor(f, "VALOR_DOCUMENTO")); });
    EXPECT_EQ(tela->LastMessage(), "Não é possível efetuar essa operação esse número de parcelas!");
}

TEST_F(MostraParcelamento, F3DaAOperacaoATodasAsParcelas)
{
    Receber(std::vector<double>{20.00, 26.67, 26.67, 26.66});
    auto& f = Abre();
    EscolhaNaPesquisa escolha("COD_OP", "5102");
    Tecla(f, Qt::Key_F3);
    EXPECT_TRUE(escolha.Escolhido());
    dm->IBTransaction1.CommitRetaining();
    // The cursor was on the first instalment only, yet all four rows carry the chosen operation.
    EXPECT_EQ(Coluna("select OFCODIGO from ACRC5001 order by SEQUENCIA"),
              (QStringList{"5102", "5102", "5102", "5102"}));
}

TEST_F(MostraParcelamento, BotaoDoBancoGravaONumeroDoBanco)
{
    // The bank must exist before the button is pressed, because the search picks from the table.
    Executa("insert into AUGC0901 (CODIGO_BANCO, BCCOMPENSACAO) values ('341', 1)");
    Receber(std::vector<double>{50.00, 50.00});
    auto& f = Abre();
    EscolhaNaPesquisa escolha("codigo_banco", "341");
    f.dbgdParcelasEditButtonClick(ColunaValor(f, "NUMERO_DO_BANCO"));
    EXPECT_TRUE(escolha.Escolhido());
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select NUMERO_DO_BANCO from ACRC5001 where SEQUENCIA = 1").toString(), "341");
}

TEST_F(MostraParcelamento, DiasDaOVencimentoAPartirDaEmissao)
{
    Receber(std::vector<double>{50.00, 50.00});
    auto& f = Abre();
    tela->AnswerNumber(30);
    f.dbgdParcelasEditButtonClick(ColunaValor(f, "Dias"));
    dm->IBTransaction1.CommitRetaining();
    // The days count from the issue date: 10 January plus 30 is 9 February. Counting from the
    // stored due date, 10 February, would have ended in March.
    EXPECT_EQ(Valor("select DATA_VENCIMENTO from ACRC5001 where SEQUENCIA = 1").toDate(), QDate(2024, 2, 9));
}

TEST_F(MostraParcelamento, FecharConfereOTotalConformeAEmpresa)
{
    Empresa("UGVERVALORDESDOBRE = 'S'");
    Receber(std::vector<double>{20.00, 26.67, 26.67, 26.66});
    auto& f = Abre(true, 2);
    Parcelas().Edit();
    // The second instalment goes from 26.67 to 30.00, so the sum becomes 103.33 against the 100.00
    // of the document.
    Parcelas().FieldByName("VALOR_DOCUMENTO").SetAsFloat(30.00);
    Parcelas().Post();
    f.Close();
    EXPECT_EQ(tela->LastMessage(), "Valor informado difere do total parcelado!\rValor Informado: 103,33\r"
                                   "Valor Parcelado: 100,00");
    // A refused close leaves the window open, so the same difference can be tried again under the
    // other company setting.
    EXPECT_TRUE(f.isVisible());
    // OCOPCAO 'G' lifts the check although the sums still differ. It is changed while the window
    // is open, so the setting that counts is the one in force at closing.
    Empresa("UGVERVALORDESDOBRE = 'S', OCOPCAO = 'G'");
    tela->Clear();
    f.Close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(MostraParcelamento, ModoPagar)
{
    Empresa("UGVERVALORDESDOBRE = 'R'");
    // Three payables of 200, 300 and 300 make the total of 800.00. Their sequence is text padded
    // to two digits, "01" to "03", which keeps the sort order right.
    for (int seq = 1; seq <= 3; ++seq)
        Executa(QString("insert into ACPC6001 (PGLOCAL, LOCAL, CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO,"
                        " VALOR_DCTO, DATA_EMISSAO, DATA_VCTO) values ('01', '1', '00003', '1000045', '%1', %2, "
                        "'2024-01-10', '2024-02-09')")
                    .arg(seq, 2, 10, QChar('0'))
                    .arg(seq == 1 ? 200 : 300));
    dmFinanceiro()->CarregaParcelasPagar("00003", "1000045", {}, {});
    auto& f = Abre(false);
    EXPECT_EQ(f.Cabecalho().text(), "Fornecedor: 00003 - RECICLA LTDA / Documento: 1000045");
    EXPECT_DOUBLE_EQ(f.TotalDocumento, 800.00);
    // These columns are hidden in payable mode, while column 6 is bound to the payable's value
    // field. The checks go by position, so reordering the grid's columns means changing the
    // numbers here.
    for (int i : {5, 7, 8, 9, 11, 14})
        EXPECT_FALSE(f.Grade().Columns(i).Visible) << i;
    EXPECT_EQ(f.Grade().Columns(6).FieldName, "valor_dcto");
    tela->Clear();
    // Neither F5 nor the title click may offer a recalculation for payables: no question appears
    // and the three values stay as inserted.
    Tecla(f, Qt::Key_F5);
    f.dbgdParcelasTitleClick(ColunaValor(f, "valor_dcto"));
    for (const auto& m : tela->History())
        EXPECT_FALSE(m.text.contains("recalcular")) << m.text.toStdString();
    EXPECT_EQ(Valores("VALOR_DCTO"), (std::vector<double>{200, 300, 300}));
    dmFinanceiro()->quPagar.Edit();
    // Makes the instalments differ from the 800.00 total, so the window closing shows that the
    // check was skipped and not that it passed.
    dmFinanceiro()->quPagar.FieldByName("VALOR_DCTO").SetAsFloat(1.00);
    dmFinanceiro()->quPagar.Post();
    f.Close();
    EXPECT_FALSE(f.isVisible());   // "R" checks receivables only
}

TEST_F(MostraParcelamento, OMembroDoFinanceiroMostraAJanelaModal)
{
    Receber(std::vector<double>{50.00, 50.00});
    ASSERT_TRUE(ServicosExternosFinanceiro().MostraParcelamento);
    QString cabecalho;
    // The header is copied while the window is open, since the call frees it before returning, as
    // the null pointer below confirms.
    NaJanelaModal([&](QWidget* w) { cabecalho = w->findChild<QLabel*>("paCliente")->text(); });
    ::MostraParcelamento(true);
    EXPECT_EQ(cabecalho, "Cliente: 00001 - CLIENTE UM / Documento: 000123");
    EXPECT_EQ(fmReceberMostraParcelamento, nullptr);
}

} // namespace
