// The visit periodicity report on a real database: the ranges and orderings of the statement, the rows a
// period prints (the last contact of the seller and customer plus the periodicity), the subtitle, and a row
// whose dates cannot be worked out, which is not printed with the previous row's dates.
#include "BancoParceiros.h"
#include "core/uJanelasModulo.h"
#include "partners/uAniversariantesRelPeriodo.h"
#include "platform/report/Export.h"
#include "platform/ui/Edits.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Builds contacts and visits in the database and checks which rows the visit report prints and
// with which dates. Some cases go through the window: Janela opens it, Periodo fills the dates,
// and Visualiza clicks the button, reads the pages from the viewer and closes it. The others call
// the report's detail handler directly on a query of their own, to see what one row leaves behind
// for the next. The next visit is the last matching visit plus the contact's number of days.
class Periodicidade : public BancoParceiros {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'V', 'ANA VENDEDORA')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00002', 'V', 'BETO VENDEDOR')");
        GravaCliente("00010", "CLIENTE DEZ");
        GravaCliente("00020", "CLIENTE VINTE");
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so the cases that drive the report without opening
        // the window can end here too.
        delete fmAniversariantesRelPeriodo;
        BancoParceiros::TearDown();
    }

public:
    void Contato(int codigo, const QString& vendedor, const QString& cliente, int periodo)
    {
        // The customer comes before the seller in the columns, the reverse of the parameters. An
        // empty text becomes an unquoted SQL null, meaning no link. Contato(2, "00002", "", 10)
        // thus writes 2, 'C2', 'C', null, '00002', 10.
        Executa(QString("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO, FOCODIGO, "
                        "ANPERIODO) values (%1, 'C%1', 'C', %2, %3, %4)")
                    .arg(codigo)
                    .arg(cliente.isEmpty() ? "null" : "'" + cliente + "'")
                    .arg(vendedor.isEmpty() ? "null" : "'" + vendedor + "'")
                    .arg(periodo));
    }
    void Visita(int sequencia, const QString& cliente, const QString& vendedor, const QString& data)
    {
        // The customer fills the first column and the sequence the second, although the parameters
        // come the other way round.
        Executa(QString("insert into CADCOM (COD_CLI, SEQUENCIA, VENDEDOT, DATA_VISITA) values ('%1', %2, '%3', '%4')")
                    .arg(cliente)
                    .arg(sequencia)
                    .arg(vendedor, data));
    }
    TfmAniversariantesRelPeriodo& Janela()
    {
        AbrirJanelaModulo("TfmAniversariantesRelPeriodo", ModoJanela::NovaCadaVez, "Relatório");
        EXPECT_NE(fmAniversariantesRelPeriodo, nullptr);
        return *fmAniversariantesRelPeriodo;
    }
    void Periodo(TfmAniversariantesRelPeriodo& f, const QDate& de, const QDate& ate)
    {
        // An invalid QDate() stands for an end of the period left blank.
        f.findChild<ui::DateEdit*>("edDataIni")->SetDate(de);
        f.findChild<ui::DateEdit*>("edDataFim")->SetDate(ate);
    }
    // "&Visualizar" with the ranges typed: the text of the report's page while its viewer is open.
    QString Visualiza(TfmAniversariantesRelPeriodo& f, const QString& cliIni = {}, const QString& cliFim = {},
                      const QString& vendIni = {}, const QString& vendFim = {})
    {
        f.findChild<QLineEdit*>("edClienteIni")->setText(cliIni);
        f.findChild<QLineEdit*>("edClienteFim")->setText(cliFim);
        f.findChild<QLineEdit*>("edVendedorIni")->setText(vendIni);
        f.findChild<QLineEdit*>("edVendedorFim")->setText(vendFim);
        QString texto;
        // The text must be collected while click() is still running, since it is returned right
        // after. The timer therefore polls every 10 ms from the event loop that runs while the
        // viewer is open.
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                    // Stopped before the export and the closing, so that a further timeout cannot
                    // enter this block again while they work.
                    vigia.stop();
                    report::PreparedReport& pr = v->Relatorio().Prepared();
                    for (int i = 0; i < pr.PageCount(); ++i)
                        texto += pr.PageTexts(i).join('\n') + "\n";
                    report::ExportPdf(pr, Pasta() + "periodicidade.pdf");
                    // Closing the viewer lets the click() that opened it return.
                    v->bbSair->click();
                }
        });
        vigia.start();
        f.findChild<QPushButton*>("bbVisualizar")->click();
        // Objects released with deleteLater are destroyed here, so that none is still among the
        // top-level widgets at the next call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return texto;
    }
};

TEST_F(Periodicidade, ProximaVisitaDentroDoPeriodo)
{
    Contato(1, "00001", "00010", 30);
    Visita(1, "00010", "00001", "2024-02-10");
    // This is the later of seller 00001's two visits, so it is the base: 1 March plus 30 days
    // gives 31 March.
    Visita(2, "00010", "00001", "2024-03-01");
    Visita(3, "00010", "00002", "2024-03-20");   // another seller's visit does not count
    TfmAniversariantesRelPeriodo& f = Janela();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Relatório de Periodicidade"));
    struct Caso {
        QDate de, ate;
        bool impresso;
    };
    // The next visit falls on 31 March. A period ending that day prints it, so the end is
    // inclusive, and one ending on the 30th does not. With both ends blank, or with a start alone,
    // no row is printed; an end alone is enough.
    for (const Caso& c : {Caso{QDate(2024, 3, 1), QDate(2024, 3, 31), true},
                          Caso{QDate(2024, 3, 1), QDate(2024, 3, 30), false},
                          Caso{QDate(), QDate(), false}, Caso{QDate(2024, 3, 31), QDate(), false},
                          Caso{QDate(), QDate(2024, 4, 30), true}}) {
        Periodo(f, c.de, c.ate);
        const QString texto = Visualiza(f);
        EXPECT_TRUE(texto.contains(QString::fromUtf8("Relatório de Periodicidade de Visitas")));
        EXPECT_TRUE(texto.contains("Contatos Clientes"));
        EXPECT_EQ(texto.contains("01/03/24") && texto.contains("31/03/24") && texto.contains("ANA VENDEDORA"),
                  c.impresso)
            << c.de.toString().toStdString() << " - " << c.ate.toString().toStdString() << "\n" << texto.toStdString();
        // The subtitle depends on the dates and not on the rows: a start alone prints no row but
        // still shows its period.
        EXPECT_EQ(texto.contains(QString::fromUtf8("Período de ")), c.de.isValid() || c.ate.isValid());
    }
    EXPECT_TRUE(QFile::exists(Pasta() + "periodicidade.pdf"));
    f.grab().save(Pasta() + "TfmAniversariantesRelPeriodo.png");
}

TEST_F(Periodicidade, SemVendedorOuSemVinculo)
{
    Contato(1, "", "00010", 10);       // any seller's visit to its customer
    Contato(2, "00002", "", 10);       // its seller's visit to anyone
    Visita(1, "00010", "00001", "2024-05-01");
    Visita(2, "00020", "00002", "2024-06-01");
    TfmAniversariantesRelPeriodo& f = Janela();
    Periodo(f, QDate(2024, 1, 1), QDate(2024, 12, 31));
    const QString texto = Visualiza(f);
    // Ten days after 1 May is 11 May for the customer's contact, and ten days after 1 June is 11
    // June for the seller's.
    for (const char* t : {"11/05/24", "CLIENTE DEZ", "11/06/24", "BETO VENDEDOR"})
        EXPECT_TRUE(texto.contains(t)) << t << "\n" << texto.toStdString();
}

TEST_F(Periodicidade, FaixasEOrdem)
{
    TfmAniversariantesRelPeriodo& f = Janela();
    struct Caso {
        const char *cliIni, *cliFim, *vendIni, *vendFim;
        bool porCliente;
        const char* trecho;
        const char* ausente;
    };
    // In these rows trecho must appear in the statement and ausente must not. A blank end adds no
    // condition, a "%" counts as blank, and an apostrophe is doubled, so 0'1 becomes '0''1'.
    const Caso casos[] = {
        {"00010", "", "", "", false, "and Cont.anvinculocodigo >= '00010' order by Forn.fnome , Cli.nome ", "<="},
        {"", "", "00001", "00002", true, "and cont.focodigo >= '00001' and cont.focodigo <= '00002' order by Cli.nome , Forn.fnome ", "anvinculocodigo"},
        {"%", "", "", "", false, "Where not(AnCodigo is null) order by", ">="},
        {"0'1", "", "", "", false, ">= '0''1'", "'0'1'"},
    };
    for (const Caso& c : casos) {
        // The ordering is not a parameter of SQLPeriodicidade, so the button has to be set before
        // the call.
        f.findChild<QRadioButton*>(c.porCliente ? "rbCliente" : "rbVendedor")->setChecked(true);
        const QString sql = f.SQLPeriodicidade(c.cliIni, c.cliFim, c.vendIni, c.vendFim);
        EXPECT_TRUE(sql.contains(c.trecho)) << sql.toStdString();
        EXPECT_FALSE(sql.contains(c.ausente)) << sql.toStdString();
    }
    // only customer "de": every contact whose link is not lower
    Contato(1, "00001", "00010", 5);
    Contato(2, "00001", "00020", 5);
    Visita(1, "00010", "00001", "2024-05-01");
    Visita(2, "00020", "00001", "2024-05-02");
    Periodo(f, QDate(2024, 1, 1), QDate(2024, 12, 31));
    // The codes are compared as zero-filled text: 00020 meets the lower limit and 00010 falls
    // below it.
    const QString texto = Visualiza(f, "00020");
    EXPECT_TRUE(texto.contains("CLIENTE VINTE"));
    EXPECT_FALSE(texto.contains("CLIENTE DEZ"));
}

TEST_F(Periodicidade, LinhasNaoHerdamAsDatasDaAnterior)
{
    Contato(1, "00001", "00010", 5);
    Contato(2, "00002", "00020", 5);   // no contact row at all
    Visita(1, "00010", "00001", "2024-05-01");
    // The report is used without its window, so the period is given by hand, both as dates and as
    // the texts to print.
    TqrAniversariantesRelPeriodoImp r;
    r.Periodo(QDate(2024, 1, 1), QDate(2024, 12, 31), "01/01/24", "31/12/24");
    r.quRelPer.SetSQLText("select Cont.ANPERIODO, Cont.ANVINCULOCODIGO, Cont.FOCODIGO, Forn.FNOME as VENDEDOR, "
                          "Cli.NOME as CLIENTE from AUGC3701 Cont left outer join AUGC0501 Forn on Forn.FCOD = "
                          "Cont.FOCODIGO left outer join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Cont.ANVINCULOCODIGO "
                          "order by Cont.ANCODIGO");
    r.quRelPer.Open();
    report::Band* detalhe = r.FindBand("qrbnDetalhe");
    // Starts false, so that the true checked below can come from nowhere but the handler.
    bool imprime = false;
    r.qrbnDetalheBeforePrint(*detalhe, imprime);
    EXPECT_TRUE(imprime);
    EXPECT_EQ(r.FindObject("qrlaUltimaVisita")->Text, "01/05/24");
    // The last visit on 1 May plus 5 days.
    EXPECT_EQ(r.FindObject("qrlaProximaVisita")->Text, "06/05/24");
    r.quRelPer.Next();
    // Customer 00020 has no visit. The handler has to empty both labels as well as refuse the row,
    // or the first row's 01/05/24 and 06/05/24 would remain in them.
    r.qrbnDetalheBeforePrint(*detalhe, imprime);
    EXPECT_FALSE(imprime);
    EXPECT_TRUE(r.FindObject("qrlaUltimaVisita")->Text.isEmpty());
    EXPECT_TRUE(r.FindObject("qrlaProximaVisita")->Text.isEmpty());
    r.quRelPer.Close();
}

TEST_F(Periodicidade, LinhaComFalhaNaoImprimeNemRepeteDatas)
{
    // the contact history lacks its date column: the row's computation fails
    Executa("alter table CADCOM alter column DATA_VISITA to DATA_VISITA_ANTIGA");
    Contato(1, "00001", "00010", 5);
    TqrAniversariantesRelPeriodoImp r;
    r.Periodo(QDate(2024, 1, 1), QDate(2024, 12, 31), "01/01/24", "31/12/24");
    r.quRelPer.SetSQLText("select Cont.ANPERIODO, Cont.ANVINCULOCODIGO, Cont.FOCODIGO, Forn.FNOME as VENDEDOR, "
                          "Cli.NOME as CLIENTE from AUGC3701 Cont left outer join AUGC0501 Forn on Forn.FCOD = "
                          "Cont.FOCODIGO left outer join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Cont.ANVINCULOCODIGO");
    r.quRelPer.Open();
    // Filled by hand to play the part of an earlier row, because this query returns a single
    // contact.
    r.FindObject("qrlaUltimaVisita")->Text = "01/05/24";    // what the previous row left
    r.FindObject("qrlaProximaVisita")->Text = "06/05/24";
    // Starts true, so a handler that left the flag alone on failure would be caught.
    bool imprime = true;
    r.qrbnDetalheBeforePrint(*r.FindBand("qrbnDetalhe"), imprime);
    EXPECT_FALSE(imprime);
    EXPECT_TRUE(r.FindObject("qrlaUltimaVisita")->Text.isEmpty());
    EXPECT_TRUE(r.FindObject("qrlaProximaVisita")->Text.isEmpty());
    r.quRelPer.Close();
    // The handler does not let the failure out as an exception; the one log entry it causes is
    // declared here as expected.
    errosEsperados = 1;   // reported in the error log
}

} // namespace
