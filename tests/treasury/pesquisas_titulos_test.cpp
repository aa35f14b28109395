// The receivable, payable and cheque searches on a real database: their filters as tables of cases, the
// counts, the row colours, and the pickers as the toolbar and the cheque window call them.
#include "BancoTesouraria.h"
#include "core/uSessao.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/StatusPanels.h"
#include "treasury/uPesquisaCheque.h"
#include "treasury/uPesquisaPagar.h"
#include "treasury/uPesquisaReceber.h"
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The two-digit-year form that the search's date boxes hold and its filter takes.
QString Curta(const QDate& d) { return d.toString("dd/MM/yy"); }

// Three receivables chosen to differ in situation, customer, branch, type and dates, so that most
// filters can tell them apart. The payable and cheque fixtures build on the same rows.
class Titulos : public BancoTesouraria {
protected:
    // the day the test runs: its rows and the windows' periods are dated from it
    QDate hoje;
    // A date counted from hoje, in the ISO form used in the SQL literals.
    QString Dia(int dias) const { return hoje.addDays(dias).toString("yyyy-MM-dd"); }

    void SetUp() override
    {
        // Set before any row is written, because the due dates below are built from it.
        hoje = QDate::currentDate();
        BancoTesouraria::SetUp();
        // Company options that could change a search, its columns or its colours start at known
        // values; a test that needs another value updates the row itself.
        Executa("update EA set UGRECUPERAPESQ = 'N', UGFILTRAFILIAL = 'N', CBLOTEDIARIO = 'N', UGCREATORPESQUISA = 'N', "
                "UGCONTAREGISTROPESQ = 'N', UGMAXIMIZAJANELA = 'N', CROPCAO = '0', UGESPECIFICOEMPRESA = 0, "
                "CRBANCOOBRIGATORIO = 'N', CROBRIGACHEQUE = 'N' where CODIGO = '01'");
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00001'", "'ANA LIMA'"});
        LinhaMinima("AUGC0301", {"CODIGO_CLIENTE", "NOME"}, {"'00002'", "'BRUNO COSTA'"});
        LinhaMinima("AUGC0501", {"FCOD", "FNOME"}, {"'00010'", "'FORNECEDOR DEZ'"});
        LinhaMinima("AUGC0501", {"FCOD", "FNOME"}, {"'00011'", "'FORNECEDOR ONZE'"});
        // The columns shared by the three titles. Each call adds its own extra columns at the end,
        // so their values must come last as well.
        const QString colunas = "NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, SITUACAO_DOCUMENTO, "
                                "TIPO_DOCUMENTO, VALOR_DOCUMENTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, "
                                "VALOR_JUROS, DATA_EMISSAO, DATA_VENCIMENTO";
        // 000100 is open with a blank situation and due in 10 days. Its balance is 100 - 30 paid -
        // 5 discount + 2 interest = 67.
        Receber(colunas + ", NUMERO_DO_BANCO, CODIGO_PORTADOR_BANCO",
                "'000100', '00001', 1, '01', ' ', '2', 100, 30, 5, 0, 2, '2025-01-05', '" + Dia(10) + "', '001', '123'");
        // 001234 is open too, but with a null situation, and 10 days overdue. It is the only one
        // of type 'N' and the only one with a note in OBS3.
        Receber(colunas + ", OBS3", "'001234', '00002', 1, '01', null, 'N', 50, 0, 0, 0, 0, '2025-01-10', '" + Dia(-10) +
                                        "', 'Pago no caixa'");
        // 123400 is paid, in branch 02. It received 120 for 100, and was paid 3 days late: due 20
        // days ago, settled 17 days ago.
        Receber(colunas + ", DATA_PAGAMENTO", "'123400', '00001', 2, '02', '*', '1', 100, 120, 0, 0, 0, '2025-01-15', '" +
                                                  Dia(-20) + "', '" + Dia(-17) + "'");
        // Reopened so that the options just updated replace the ones already loaded.
        dm->quEmpresa.Close();
        dm->quEmpresa.Open();
    }
    void TearDown() override
    {
        Libera();
        BancoTesouraria::TearDown();
    }
    // Takes both lists as text and pairs them by position, so they need the same number of items
    // with exactly ", " between them.
    void Receber(const QString& colunas, const QString& valores)
    {
        QStringList c = colunas.split(", "), v;
        QString resto = valores;
        // values never hold ", " inside quotes here
        v = resto.split(", ");
        LinhaMinima("ACRC5001", c, v);
    }
    // Lists the documents in the order of the result, so a comparison checks the sorting too. It
    // leaves the cursor past the last row: a caller must use First or Locate before reading a
    // field.
    static QStringList Documentos(db::Query& q)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("NUMERO_DOCUMENTO").AsString();
        return r;
    }
};

// One filter case: muda changes a default filter, and documentos is the expected result in its
// order.
struct CasoReceber {
    const char* nome;
    std::function<void(FiltroTitulo&)> muda;
    QStringList documentos;
};

TEST_F(Titulos, PesquisaContasAReceber)
{
    // Two additional notes, one under each form of key: 000100 + 00001 + 1 without the branch, and
    // 02 + 123400 + 00001 + 2 with it. The "adicional" case has to find both.
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('000100000011', 'R', 4, 'Entrega urgente')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('02123400000012', 'R', 4, 'Cliente pediu urgente')");
    // A cheque tied to title 000100, for the case that looks for a title by the number of its
    // cheque.
    LinhaMinima("ARQCHE01", {"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA", "TIPO_LANCAMENTO", "DUPLICATA_CONTRATO",
                             "DUPLICATA_SEQUENCIA", "FILIAL", "CODIGO_EMITENTE"},
                {"'001'", "'1234'", "'000111'", "0", "'C'", "'000100'", "'1'", "'01'", "'00001'"});
    TfmPesquisaReceber f;
    EXPECT_EQ(f.windowTitle(), "Pesquisa Contas à Receber");
    db::Query& q = f.quConsulta;
    // The default filter limits nothing, so all three titles come back.
    EXPECT_EQ(f.Pesquisar(FiltroTitulo{}), "Registros Encontrados: 3");
    ASSERT_EQ(Documentos(q), (QStringList{"000100", "001234", "123400"}));
    // Calculated fields, read row by row in the order checked above.
    QStringList saldos, atrasos;
    for (q.First(); !q.Eof(); q.Next()) {
        saldos << q.FieldByName("Saldo").DisplayText();
        atrasos << q.FieldByName("DIASATRASO").AsString();
    }
    // The last title is overpaid by 20, and its balance stops at zero instead of turning negative.
    EXPECT_EQ(saldos, (QStringList{"67,00", "50,00", "0,00"}));
    // Not yet due gives an empty text, the open one counts to today and the paid one to its
    // payment date.
    EXPECT_EQ(atrasos, (QStringList{"", "10", "3"}));
    // The loop ended past the last row, so the cursor goes back to 000100, whose stored situation
    // is just a blank.
    q.First();
    EXPECT_TRUE(q.FieldByName("SITUACAO_DOCUMENTO").DisplayText().endsWith("- Aberta"));

    // The filter's default position is "containing", so only the cases for start (0) and end (2)
    // set onde. Four characters searched from the start must really begin the number: "2340" finds
    // nothing. From five on the text may be anywhere, so "23400" finds 123400 with the same
    // setting. Names and notes match whatever their case. "exceto" leaves out the listed document
    // types, which removes 001234 of type 'N'.
    const QList<CasoReceber> casos{
        {"doc_4_comecando", [](auto& x) { x.documento = "2340"; x.onde = 0; }, {}},
        {"doc_4_contendo", [](auto& x) { x.documento = "2340"; }, {"123400"}},
        {"doc_5_comecando", [](auto& x) { x.documento = "23400"; x.onde = 0; }, {"123400"}},
        {"doc_6_comecando", [](auto& x) { x.documento = "123400"; x.onde = 0; }, {"123400"}},
        {"doc_6_contendo", [](auto& x) { x.documento = "001234"; }, {"001234"}},
        {"doc_6_nenhum", [](auto& x) { x.documento = "012340"; }, {}},
        {"doc_terminando", [](auto& x) { x.documento = "1234"; x.onde = 2; }, {"001234"}},
        {"cliente", [](auto& x) { x.nome = "ana"; x.onde = 0; }, {"000100", "123400"}},
        {"aberta", [](auto& x) { x.situacao = "    - Aberta"; }, {"000100", "001234"}},
        {"paga", [](auto& x) { x.situacao = "*  -  Paga"; }, {"123400"}},
        {"datas", [this](auto& x) {
             // Due dates within 15 days keep 000100 (+10) and 001234 (-10) and drop 123400 (-20).
             // The issue range starting on 6 January then drops 000100, issued on the 5th.
             x.vencimentoInicial = Curta(hoje.addDays(-15));
             x.vencimentoFinal = Curta(hoje.addDays(15));
             x.emissaoInicial = "06/01/25";
             x.emissaoFinal = "31/01/25";
         }, {"001234"}},
        {"filiais", [](auto& x) { x.filiais = true; x.filial = "'01'"; }, {"000100", "001234"}},
        {"filial", [](auto& x) { x.filial = "02"; }, {"123400"}},
        {"filiais_forjadas", [](auto& x) { x.filiais = true; x.filial = "01') or ('1'='1"; }, {}},
        {"exceto", [](auto& x) { x.modoObservacao = 1; x.observacao = "'N','O','S'"; }, {"000100", "123400"}},
        {"tipos", [](auto& x) { x.tipos = "'2', 1"; }, {"000100", "123400"}},
        {"tipos_forjados", [](auto& x) { x.tipos = "1') or (1=1"; }, {}},
        {"observacao", [](auto& x) { x.observacao = "CAIXA"; }, {"001234"}},
        {"adicional", [](auto& x) { x.modoObservacao = 2; x.observacao = "URGENTE"; }, {"000100", "123400"}},
        {"cheque", [](auto& x) { x.modoDocumento = 1; x.documento = "000111"; }, {"000100"}},
        {"campo_vazio", [](auto& x) { x.campoLivre = "OBSERVACAO"; }, {"000100", "001234", "123400"}},
        {"decrescente", [](auto& x) { x.decrescente = true; }, {"123400", "001234", "000100"}},
    };
    for (const CasoReceber& c : casos) {
        // A new filter for each case, so that no condition is carried over from the one before.
        FiltroTitulo filtro;
        c.muda(filtro);
        f.Pesquisar(filtro);
        EXPECT_EQ(Documentos(q), c.documentos) << c.nome;
    }

    // only the overdue open title is painted
    ui::DBGrid& g = f.Grade();
    // The colour handler judges the current record, so the cursor is moved to the title first. The
    // style starts out empty, and a QColor() in the result means the handler left that colour
    // alone.
    const auto cor = [&](const QString& doc) {
        EXPECT_TRUE(q.Locate("NUMERO_DOCUMENTO", doc));
        ui::CellStyle s;
        g.OnCellColor(0, g.Columns(0), s);
        return std::pair{s.Foreground, s.Background};
    };
    // The last case left a filtered, reversed result; all three titles are needed again for
    // Locate.
    f.Pesquisar(FiltroTitulo{});
    // Open and 10 days overdue: black on red.
    EXPECT_EQ(cor("001234"), (std::pair{QColor(Qt::black), QColor(Qt::red)}));
    EXPECT_EQ(cor("000100"), (std::pair{QColor(), QColor()}));
    // Paid late, but no longer open, so it is not painted.
    EXPECT_EQ(cor("123400"), (std::pair{QColor(), QColor()}));
    // With this value the same overdue title gets red text and no background. No new search is
    // made: the handler takes the option from quEmpresa, which is why reopening that is enough.
    Executa("update EA set UGESPECIFICOEMPRESA = 2 where CODIGO = '01'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    EXPECT_EQ(cor("001234"), (std::pair{QColor(Qt::red), QColor()}));

    // a date that does not exist: the message, and the grid keeps the last result
    tela->Clear();
    FiltroTitulo errado;
    // February has no 31st, so the search fails and returns an empty text instead of a count.
    errado.vencimentoInicial = "31/02/25";
    EXPECT_EQ(f.Pesquisar(errado), "");
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao realizar pesquisa\r")) << tela->LastMessage().toStdString();
    // The three rows of the last good search are still there.
    EXPECT_EQ(q.RecordCount(), 3);

    // With this option at 'D' the search gives back no count text, yet the three rows remain in
    // the query.
    Executa("update EA set UGCREATORPESQUISA = 'D' where CODIGO = '01'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    EXPECT_EQ(f.Pesquisar(FiltroTitulo{}), "");
    EXPECT_EQ(q.RecordCount(), 3);
}

// A title whose customer is not registered is found while no name is typed, never once one is; each "Onde" finds
// the customers' titles its pattern matches, and the count says as much.
TEST_F(Titulos, NomeDoClienteComESemTituloSemCliente)
{
    // Customer 00009 has no row in AUGC0301, so this title has no name to match.
    Receber("NUMERO_DOCUMENTO, CODIGO_CLIENTE, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, DATA_VENCIMENTO",
            "'000900', '00009', 1, '01', 10, '" + Dia(5) + "'");
    struct Caso {
        const char* nome;
        QString cliente;
        int onde;
        QStringList documentos;
    };
    // A name of nothing but spaces counts as no name, and 000900 is still found. Once a name is
    // typed the title drops out, even for "A" anywhere, which matches both registered customers.
    // "LIMA" finds nothing from the start because the name begins with ANA.
    const Caso casos[] = {
        {"sem_nome", "", 0, {"000100", "000900", "001234", "123400"}},
        {"sem_nome_contendo", "  ", 1, {"000100", "000900", "001234", "123400"}},
        {"comecando", "ana", 0, {"000100", "123400"}},
        {"comecando_nome_inteiro", "BRUNO COSTA", 0, {"001234"}},
        {"comecando_do_meio", "LIMA", 0, {}},
        {"contendo", "A", 1, {"000100", "001234", "123400"}},
        {"terminando", "costa", 2, {"001234"}},
        {"nenhum", "ZZ", 0, {}},
    };
    TfmPesquisaReceber f;
    for (const Caso& c : casos) {
        FiltroTitulo filtro;
        filtro.nome = c.cliente;
        filtro.onde = c.onde;
        // The expected count comes from the expected list, so the text shown and the rows returned
        // are held to the same number.
        EXPECT_EQ(f.Pesquisar(filtro), QString("Registros Encontrados: %1").arg(c.documentos.size())) << c.nome;
        EXPECT_EQ(Documentos(f.quConsulta), c.documentos) << c.nome;
    }
}

TEST_F(Titulos, StatusDaPesquisaEIntervaloInicial)
{
    // The window is built directly and never shown; its search is started by the button, as a user
    // would do it.
    TfmPesquisaReceber f;
    f.findChild<QPushButton*>("bbOk")->click();
    ui::StatusPanels* st = f.findChild<ui::StatusPanels*>("stbPesquisa");
    // Two figures side by side: the rows found by this search and the total of titles. They agree
    // here because every seeded title falls inside the initial period.
    EXPECT_EQ(st->Panels(1).Text(), "Registros Encontrados: 3");
    EXPECT_EQ(st->Panels(0).Text(), "Total de Registros: 3");
    // Opened this way the period runs from 12 months back to 12 months ahead.
    EXPECT_EQ(f.findChild<ui::DateEdit*>("mdDataInicio")->Date(), hoje.addMonths(-12));
    EXPECT_EQ(f.findChild<ui::DateEdit*>("mdDataFinal")->Date(), hoje.addMonths(12));
}

// Runs acao on the picker's window once it shows.
void NaJanela(const char* nome, std::function<void(QWidget&)> acao)
{
    // A picker blocks in its own event loop, so the action has to be queued beforehand: the zero
    // timer fires once that loop is running. NaJanela must therefore be called before the picker
    // it is meant for.
    QTimer::singleShot(0, [nome, acao] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != nome) {
            // When the active modal window is not the one asked for, a visible top-level window of
            // that name is looked for instead.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == nome && t->isVisible())
                    w = t;
        }
        ASSERT_NE(w, nullptr) << nome;
        acao(*w);
    });
}

// sendEvent delivers the key straight to the window, whatever has the focus, and returns after it
// has been handled. The effects can be checked on the next line.
void TeclaTitulos(QWidget& w, int tecla)
{
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

TEST_F(Titulos, PickersDeContasAReceber)
{
    // The start date is emptied so that it does not limit the search. The lambda sets no modal
    // result itself: F3 alone has to end the picker with a choice.
    NaJanela("fmPesquisaReceber", [](QWidget& w) {
        w.findChild<QLineEdit*>("edCLi")->setText("ANA");
        w.findChild<QWidget*>("mdDataInicio")->setProperty("text", QString());
        TeclaTitulos(w, Qt::Key_F3);
    });
    // Filled with values that match no title, so each one must really be overwritten by the
    // picker.
    QString doc = "x", cli = "y", fil = "z";
    int seq = 9;
    ASSERT_TRUE(SelecionaReceber(doc, cli, seq, fil));
    // Customer ANA has two titles; the first of the result is the one returned.
    EXPECT_EQ((QStringList{doc, cli, QString::number(seq), fil}), (QStringList{"000100", "00001", "1", "01"}));
    // The global no longer points to a window once the picker has returned.
    EXPECT_EQ(fmPesquisaReceber, nullptr);

    NaJanela("fmPesquisaReceber", [](QWidget& w) { static_cast<ui::Form&>(w).SetModalResult(ui::mrCancel); });
    doc = "x";
    EXPECT_FALSE(SelecionaReceber(doc, cli, seq, fil));
    // A cancelled picker leaves the caller's variables as they were.
    EXPECT_EQ(doc, "x");

    // Each list starts with an item of its own, to show that the picker adds to the lists and does
    // not replace them.
    QStringList docs{"d"}, clis{"c"}, seqs{"s"}, fils{"f"};
    NaJanela("fmPesquisaReceber", [](QWidget& w) {
        auto& f = static_cast<TfmPesquisaReceber&>(w);
        FiltroTitulo filtro;
        f.Pesquisar(filtro);
        for (const char* d : {"000100", "123400"}) {
            // A row is selected by the bookmark of the current record, so the cursor has to be on
            // the title first.
            f.quConsulta.Locate("NUMERO_DOCUMENTO", QString(d));
            f.Grade().SelectRow(f.quConsulta.GetBookmark(), true);
        }
        EXPECT_EQ(f.Grade().SelectedCount(), 2);
        f.SetModalResult(ui::mrOk);
    });
    ASSERT_TRUE(SelecionaMultiplasContasRec(docs, clis, seqs, fils));
    EXPECT_EQ(docs, (QStringList{"d", "000100", "123400"}));
    // The four lists run in parallel: the same index in each describes one title. 123400 thus
    // pairs with customer 00001, sequence 2 and branch 02.
    EXPECT_EQ(clis, (QStringList{"c", "00001", "00001"}));
    EXPECT_EQ(seqs, (QStringList{"s", "1", "2"}));
    EXPECT_EQ(fils, (QStringList{"f", "01", "02"}));
}

// Two payables with 7-character numbers and the same dates, told apart by supplier and by the
// situation code in ASCODIGO.
class Pagar : public Titulos {
protected:
    void SetUp() override
    {
        Titulos::SetUp();
        // The remembered period lives in globals that outlast a test, so it is emptied here;
        // otherwise the first opening would depend on the test run before.
        sUltPesqDataInicial.clear();
        sUltPesqDataFinal.clear();
        // Situation 7 carries its colour by name; the colouring test expects it as the row's
        // background.
        Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASCOR) values (7, 'AMARELA', 'clYellow')");
        // The third item of each tuple fills ASCODIGO, the last column, and not SITUACAO, which is
        // blank in both rows. Only 0001234 gets situation 7.
        for (const auto& [doc, forn, situacao] : {std::tuple{"0001234", "00010", "7"}, std::tuple{"1234000", "00011", "null"}})
            LinhaMinima("ACPC6001", {"NUMERO_DOCUMENTO", "SEQUENCIA_DOCUMENTO", "CODIGO_FORNECEDOR", "PGLOCAL", "LOCAL",
                                     "SITUACAO", "VALOR_DCTO", "DATA_EMISSAO", "DATA_VCTO", "ASCODIGO"},
                        {QString("'%1'").arg(doc), "'1'", QString("'%1'").arg(forn), "'01'", "'1'", "' '", "100",
                         "'2025-01-10'", "'2025-02-10'", situacao});
    }
};

TEST_F(Pagar, PesquisaContasAPagar)
{
    TfmPesquisaPagar f;
    EXPECT_EQ(f.windowTitle(), "Pesquisa Contas à Pagar");
    db::Query& q = f.quConsulta;
    struct Caso {
        const char* doc;
        QStringList esperados;
    };
    // All three search from the start. "012" has three characters and must begin the number, which
    // neither does. "0123" has four and may be anywhere, so 0001234 is found. "123" begins 1234000
    // and leaves out 0001234, which merely contains it.
    for (const Caso& c : {Caso{"012", {}}, Caso{"0123", {"0001234"}}, Caso{"123", {"1234000"}}}) {
        FiltroTitulo filtro;
        filtro.documento = c.doc;
        filtro.onde = 0;
        EXPECT_EQ(f.Pesquisar(filtro), "Registros Encontrados: " + QString::number(c.esperados.size())) << c.doc;
        EXPECT_EQ(Documentos(q), c.esperados) << c.doc;
    }
    // Turns on the colours by situation; quEmpresa is reopened for the option to count.
    Executa("update EA set UGCOLORIRSITUACAO = 'S' where CODIGO = '01'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    f.Pesquisar(FiltroTitulo{});
    // The colour is decided for the current record, so the cursor goes to the title with situation
    // 7.
    ASSERT_TRUE(q.Locate("NUMERO_DOCUMENTO", "0001234"));
    ui::CellStyle s;
    f.Grade().OnCellColor(0, f.Grade().Columns(0), s);
    EXPECT_EQ(s.Background, QColor(Qt::yellow));
    EXPECT_EQ(s.Foreground, QColor(Qt::black));
}

TEST_F(Pagar, PickersLembramOIntervalo)
{
    // With this option on, the period used in one picker is offered again when the next one opens.
    Executa("update EA set UGRECUPERAPESQ = 'S' where CODIGO = '01'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    QString inicio, fim;
    // The lambda writes into local variables by reference. This holds because the picker blocks,
    // so it runs while they still exist.
    NaJanela("fmPesquisaPagar", [&](QWidget& w) {
        auto& f = static_cast<TfmPesquisaPagar&>(w);
        inicio = f.findChild<ui::DateEdit*>("mdDataInicio")->Text();
        fim = f.findChild<ui::DateEdit*>("mdDataFinal")->Text();
        // A period that takes in the due date of 10 February 2025 and differs from the one first
        // offered, so that its return can be recognised.
        f.findChild<ui::DateEdit*>("mdDataInicio")->SetDate({2025, 1, 1});
        f.findChild<ui::DateEdit*>("mdDataFinal")->SetDate({2025, 3, 31});
        f.findChild<QPushButton*>("bbOk")->click();
        f.quConsulta.Locate("NUMERO_DOCUMENTO", "0001234");
        f.SetModalResult(ui::mrOk);
    });
    QString doc, forn, seq, fil;
    ASSERT_TRUE(SelecionaPagar(doc, forn, seq, fil));
    // Nothing was remembered yet, so the first opening offers two months either side of today.
    EXPECT_EQ(inicio, Curta(hoje.addMonths(-2)));
    EXPECT_EQ(fim, Curta(hoje.addMonths(2)));
    EXPECT_EQ((QStringList{doc, forn, seq, fil}), (QStringList{"0001234", "00010", "1", "01"}));

    QStringList docs, forns, seqs, fils, locais;
    // The second opening shows the start date typed in the first, although this is the picker for
    // several titles.
    NaJanela("fmPesquisaPagar", [&](QWidget& w) {
        auto& f = static_cast<TfmPesquisaPagar&>(w);
        inicio = f.findChild<ui::DateEdit*>("mdDataInicio")->Text();
        // Yet another start date, to see whether this picker stores it as well.
        f.findChild<ui::DateEdit*>("mdDataInicio")->SetDate({2024, 1, 1});
        f.findChild<QPushButton*>("bbOk")->click();
        f.Grade().SelectAllRows();
        EXPECT_EQ(f.Grade().SelectedCount(), 2);
        f.SetModalResult(ui::mrOk);
    });
    ASSERT_TRUE(SelecionaMultiplasContasPagar(docs, forns, seqs, fils, locais));
    EXPECT_EQ(inicio, "01/01/25");
    EXPECT_EQ(docs, (QStringList{"0001234", "1234000"}));
    // Unlike the receivable picker, this one also returns the LOCAL of each title, in a fifth
    // parallel list.
    EXPECT_EQ(locais, (QStringList{"1", "1"}));
    EXPECT_EQ(sUltPesqDataInicial, "01/01/25");   // the multiple picker does not change it

    // With the option off again, the remembered period must not be offered, though the globals
    // still hold it.
    Executa("update EA set UGRECUPERAPESQ = 'N' where CODIGO = '01'");
    dm->quEmpresa.Close();
    dm->quEmpresa.Open();
    NaJanela("fmPesquisaPagar", [&](QWidget& w) {
        inicio = w.findChild<ui::DateEdit*>("mdDataInicio")->Date().toString();
        static_cast<ui::Form&>(w).SetModalResult(ui::mrCancel);
    });
    EXPECT_FALSE(SelecionaPagar(doc, forn, seq, fil));
    // A null date turns into an empty text: the box opens blank, not with the two-month period of
    // the first opening.
    EXPECT_EQ(inicio, "");
}

// Reads the dynamic symbols the library defines, since other modules can link to the picker only
// if it is exported.
TEST_F(Pagar, SelecaoMultiplaExportada)
{
    QProcess nm;
    // The library is found relative to the test program's folder, so the working directory does
    // not matter.
    nm.start("nm", {"-D", "--defined-only", QCoreApplication::applicationDirPath() + "/../../bin/libMor3Ug70.so"});
    nm.waitForFinished(60000);
    const QString simbolos = QString::fromLatin1(nm.readAllStandardOutput());
    // C++ symbol names contain the function's name in plain letters, so a search for it works
    // without decoding them. The size printed on failure shows whether nm gave any output at all.
    EXPECT_TRUE(simbolos.contains("SelecionaMultiplasContasPagar")) << simbolos.size();
}

// Two open cheques from customers and one paid cheque to a supplier.
class Cheques : public Titulos {
protected:
    void SetUp() override
    {
        Titulos::SetUp();
        const QStringList colunas{"NUMERO_BANCO", "AGENCIA", "NUMERO_CHEQUE", "CHSEQUENCIA", "TIPO_LANCAMENTO",
                                  "CHSITUACAO", "CODIGO_EMITENTE", "DATA_VCTO", "VALOR"};
        // CODIGO_EMITENTE is a customer code when the type is 'C' and a supplier code when it is
        // 'F': '00010' is looked up among the suppliers. The three rows are not written in number
        // order, so the sorted results below are the search's own work.
        LinhaMinima("ARQCHE01", colunas, {"'001'", "'1234'", "'000111'", "0", "'C'", "'A'", "'00001'", "'2025-02-10'", "60"});
        LinhaMinima("ARQCHE01", colunas, {"'237'", "'0001'", "'000222'", "0", "'F'", "'P'", "'00010'", "'2025-03-15'", "40"});
        LinhaMinima("ARQCHE01", colunas, {"'001'", "'1234'", "'000113'", "0", "'C'", "'A'", "'00002'", "'2025-02-20'", "25"});
    }
    // The cheque counterpart of Documentos, with the same effect on the cursor.
    static QStringList Numeros(db::Query& q)
    {
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("NUMERO_CHEQUE").AsString();
        return r;
    }
};

TEST_F(Cheques, PesquisaEPagamentoDaSelecao)
{
    TfmPesquisaCheque f;
    EXPECT_EQ(f.windowTitle(), "Pesquisa Cheques");
    db::Query& q = f.quConsulta;
    // The default filter has no condition and returns the three cheques.
    EXPECT_EQ(f.Pesquisar(FiltroCheque{}), "Registros Encontrados: 3");
    QStringList nomes, tipos, situacoes;
    for (q.First(); !q.Eof(); q.Next()) {
        nomes << q.FieldByName("ClienteFornecedor").AsString();
        tipos << q.FieldByName("TIPO_LANCAMENTO").DisplayText();
        situacoes << q.FieldByName("CHSITUACAO").DisplayText();
    }
    // Each name comes from the register its type points to, the first two from the customers and
    // the last from the suppliers.
    EXPECT_EQ(nomes, (QStringList{"ANA LIMA", "BRUNO COSTA", "FORNECEDOR DEZ"}));
    EXPECT_EQ(tipos, (QStringList{"Cliente", "Cliente", "Fornecedor"}));
    EXPECT_EQ(situacoes, (QStringList{"A - Aberto", "A - Aberto", "P - Pago"}));

    struct Caso {
        const char* nome;
        std::function<void(FiltroCheque&)> muda;
        QStringList numeros;
    };
    // Type and situation are given as the texts of their lists, although the rows hold a single
    // letter. An empty situation does not limit the search. The due range covers February, so the
    // cheque of 15 March stays out.
    const QList<Caso> casos{
        {"banco", [](auto& x) { x.banco = "001"; x.onde = 0; }, {"000111", "000113"}},
        {"nome", [](auto& x) { x.nome = "bruno"; }, {"000113"}},
        {"cliente", [](auto& x) { x.tipo = "C - Cliente"; }, {"000111", "000113"}},
        {"pago", [](auto& x) { x.situacao = "P - Pago"; }, {"000222"}},
        {"situacao_vazia", [](auto& x) { x.situacao = ""; }, {"000111", "000113", "000222"}},
        {"vencimento", [](auto& x) { x.vencimentoInicial = {2025, 2, 1}; x.vencimentoFinal = {2025, 2, 28}; },
         {"000111", "000113"}},
    };
    for (const Caso& c : casos) {
        FiltroCheque filtro;
        c.muda(filtro);
        f.Pesquisar(filtro);
        EXPECT_EQ(Numeros(q), c.numeros) << c.nome;
    }

    // The last case left only two cheques in the grid; the payment needs all three.
    f.Pesquisar(FiltroCheque{});
    tela->Clear();
    // F2 pays the selected rows. None is selected yet, so it must stop at the message, whatever
    // row the cursor is on.
    TeclaTitulos(f, Qt::Key_F2);
    EXPECT_EQ(tela->LastMessage(), "Selecione um cheque com a tecla CTRL pressionada.");
    for (const char* n : {"000111", "000113"}) {
        q.Locate("NUMERO_CHEQUE", QString(n));
        f.Grade().SelectRow(q.GetBookmark(), true);
    }
    // The cursor is moved to a cheque outside the selection, to tell what is done to the selected
    // rows from what is done to the current one.
    q.Locate("NUMERO_CHEQUE", "000222");
    tela->AnswerQuestion("Não");
    TeclaTitulos(f, Qt::Key_F2);
    // After "Não" the one paid cheque is still 000222, paid from the start.
    EXPECT_EQ(Conta("ARQCHE01", "where CHSITUACAO = 'P'"), 1);
    tela->AnswerQuestion("Sim", "pagar todos cheques selecionados");
    TeclaTitulos(f, Qt::Key_F2);
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // The two selected cheques have joined 000222. The inner select sorts them, as list() alone
    // gives no fixed order.
    EXPECT_EQ(Valor("select list(NUMERO_CHEQUE) from (select NUMERO_CHEQUE from ARQCHE01 where CHSITUACAO = 'P' "
                    "order by 1)").toString(),
              "000111,000113,000222");
    EXPECT_EQ(q.FieldByName("NUMERO_CHEQUE").AsString(), "000222");   // not searched again
    EXPECT_EQ(q.FieldByName("CHSITUACAO").AsString(), "P");

    NaJanela("fmPesquisaCheque", [](QWidget& w) {
        auto& p = static_cast<TfmPesquisaCheque&>(w);
        p.Pesquisar(FiltroCheque{});
        p.quConsulta.Locate("NUMERO_CHEQUE", "000222");
        p.SetModalResult(ui::mrOk);
    });
    QString banco, agencia, numero;
    // Starts at -1 because the sequence expected is 0, so a value never written would be noticed.
    int seq = -1;
    ASSERT_TRUE(SelecionaCheque(banco, agencia, numero, seq));
    // The four parts that identify a cheque come back together: bank, branch, number and sequence.
    EXPECT_EQ((QStringList{banco, agencia, numero, QString::number(seq)}), (QStringList{"237", "0001", "000222", "0"}));
}

} // namespace
