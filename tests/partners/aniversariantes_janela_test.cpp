// The personal-contacts window offscreen: opened as the main menu's "Outros > Contatos > &Cadastro" does,
// a contact typed and saved, found again through the month options, its birthday list printed to PDF.
#include "BancoParceiros.h"
#include "core/uJanelasModulo.h"
#include "partners/uAniversariantes.h"
#include "platform/report/Export.h"
#include "platform/report/Prepared.h"
#include "platform/ui/DBControls.h"
#include "reports/uRelatorio.h"
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <QWidget>

namespace {

// The window lives in the global fmAniversariantes, which the module registry fills when the test
// opens it by class name. The test body and this fixture share that pointer, so clean-up has to
// work both after a full run and after one that stopped halfway.
class JanelaAniversariantes : public BancoParceiros {
protected:
    void TearDown() override
    {
        // A failed ASSERT leaves the test body early, with the window still open. It is destroyed
        // here, before the base fixture's own teardown.
        if (fmAniversariantes)
            delete fmAniversariantes;
        BancoParceiros::TearDown();
    }
};

TEST_F(JanelaAniversariantes, CadastroPeloMenuMesERelatorio)
{
    ASSERT_TRUE(JanelaModuloRegistrada("TfmAniversariantes"));
    AbrirJanelaModulo("TfmAniversariantes", ModoJanela::NovaCadaVez, "&Cadastro");
    ASSERT_NE(fmAniversariantes, nullptr);
    TfmAniversariantes& f = *fmAniversariantes;
    EXPECT_EQ(f.windowTitle(), "Cadastro de Contatos");
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);

    f.findChild<QPushButton*>("btNovo")->click();
    auto* nome = f.findChild<ui::DBEdit*>("edNome");
    auto* data = f.findChild<ui::DBEdit*>("edDataNascimento");
    auto* cpf = f.findChild<ui::DBEdit*>("edCPF");
    ASSERT_TRUE(nome && data && cpf);
    db::Query& q = P().quAniversariante;
    // The three edits are only checked to exist; the values go in through the query's fields.
    // SetText takes the date as a user types it, day first, so 10/04/1980 is 10 April and must
    // turn up under rbMes4 below.
    q.FieldByName("ANNOME").SetText("MARIA ABRIL");
    q.FieldByName("ANDATA").SetText("10/04/1980");
    q.FieldByName("ANCPF").SetText("529.982.247-25");
    f.findChild<QPushButton*>("btSalvar")->click();
    EXPECT_EQ(Conta("AUGC3701", "where ANCPF = '529.982.247-25'"), 1);
    // A contact outside April, written straight to the table. It must be missing from both the
    // April list and the printed report.
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANDATA) values (900, 'JOAO MAIO', '1970-05-02')");

    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00005', 'FORNECEDOR', 'F')");
    // One contact each in June and July, so choosing the month also decides which record is
    // current, and its category ("F" or "O") decides the state of dblcVinculo.
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANDATA, ANVINCULOCATEGORIA) values (901, 'ZECA FORN', '1970-06-02', 'F')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANDATA, ANVINCULOCATEGORIA) values (902, 'ZICO OUTROS', '1970-07-02', 'O')");
    auto* vinculo = f.findChild<QWidget*>("dblcVinculo");
    ASSERT_NE(vinculo, nullptr);
    f.findChild<QRadioButton*>("rbMes6")->click();
    EXPECT_TRUE(vinculo->isEnabled());   // a supplier's contact lists the partners
    f.findChild<QRadioButton*>("rbMes7")->click();
    EXPECT_FALSE(vinculo->isEnabled());  // category "O" has no link list

    // April is chosen last because the report below prints from this same query: whatever month is
    // loaded here is what reaches the PDF.
    f.findChild<QRadioButton*>("rbMes4")->click();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("ANNOME").AsString(), "MARIA ABRIL");
    EXPECT_EQ(f.findChild<QRadioButton*>("rbMes4")->text(), "Abr ");

    // pr is only a reference to what Prepare returns, so r stays in scope until the last use of
    // pr.
    std::unique_ptr<TqrRelatorio> r = RelatorioAniversariantes(q);
    report::PreparedReport& pr = r->Prepare();
    const QString pdf = Pasta() + "aniversariantes.pdf";
    report::ExportPdf(pr, pdf);
    EXPECT_TRUE(QFile::exists(pdf));
    // The text is checked on the prepared first page, not read back from the PDF; for the PDF
    // itself only its existence is checked.
    const QString texto = pr.PageTexts(0).join('\n');
    for (const char* c : {"Cadastro de Aniversariantes", "Uso Geral", "Viz37", "Data", "Nome", "Função", "Tipo Vínculo",
                          "Vínculo", "MARIA ABRIL"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c))) << c;
    EXPECT_FALSE(texto.contains("JOAO MAIO"));
    f.grab().save(Pasta() + "fmAniversariantes.png");
    f.close();
    QApplication::processEvents();
}

} // namespace
