// The entry document search on a real database: entry kinds only, the count over the list's own statement,
// item mode with the document list still filled, the long product code, and the pickers.
#include "BancoDocumentos.h"
#include "invoicing/uPesqDocEnt.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace {

using documentos::Cabecalho;
using documentos::Item;
using documentos::F;

// Drives the entry search over documents of mixed kinds, in document mode and in item mode. SetUp
// adds the rows, Abre shows a window with a wide period, and Linhas reads one column of a result.
// Tests of the window call its handlers directly. Tests of the Seleciona functions queue their
// steps with QuandoAbrirEntrada first, because those functions block until their modal window
// closes.
class PesquisaEntrada : public BancoDocumentos {
public:
    void SetUp() override
    {
        QStringList l = documentos::Fixture(true);
        // 130, 131 and 11 are rows the list must leave out. 131 has operation 5, the same as the
        // listed document 10, but series AC.
        l << Cabecalho(130, "00007", 9) << Cabecalho(131, "00007", 5, "SERIE_DOC = 'AC'")
          << Cabecalho(9, "00007", 11, "OPERACAOP = 'CA', MENFEDOCUMENTO = '000777', TOTAL_DOC = 5")
          << Cabecalho(10, "00007", 5,
                       "VECODIGOIMPORTADO = '00049', BCI = 15, TOTAL_DOC = 26, MEFRETEDOCUMENTO = '000011', "
                       "DATA_SAIDA = '2025-03-08', MENFEIDNOTA = '35250300000000000000550010000000101000000010'")
          << Cabecalho(11, "00007", 8, "SERIE_DOC = 'CN', DESPESAS = 3.5")
          << Item(10, "00007", 5, 0, "P4", 10, 2, "ICMS_ITEM = 18, IPI_ITEM = 5, UNIDADE_MEDIDA = 'UN', LECODIGO = '001'")
          << Item(10, "00007", 5, 1, "P5", 2, 3, "ICMS_ITEM = 12, IPI_ITEM = 0, UNIDADE_MEDIDA = 'CX', LECODIGO = '001'")
          << Item(9, "00007", 11, 0, "P5", 4, 1.25)
          << "insert into ACEC1101 (CODIGO, DESCRICAO) values ('PRODUTO0001', 'PRODUTO LONGO')"
          << Item(120, "00007", 5, 0, "PRODUTO0001", 1, 1);
        Prepara(l);
        if (HasFatalFailure())
            return;
    }
    std::unique_ptr<TfmPesquisaDocumentosEntrada> j;
    void Abre()
    {
        j = std::make_unique<TfmPesquisaDocumentosEntrada>();
        j->show();
        QApplication::processEvents();
        Periodo(*j);
        // Document 9 has OPERACAOP 'CA' and must be listed, so the box is unticked.
        // SelecionarNoItemDevolveSeuDocumento ticks it to be left with document 10.
        F<QCheckBox>(*j, "ckOcultarCancelados")->setChecked(false);
    }
    // Static and taking any widget, because the steps queued for the pickers call it on windows
    // the fixture does not own.
    static void Periodo(QWidget& w)
    {
        F(w, "edDataInicial")->setText("01/01/20");
        F(w, "edDataFinal")->setText("31/12/40");
    }
    // Walks the query itself and leaves its cursor past the last row, so a test that needs a row
    // afterwards has to Locate it. A query that is not open answers an empty list.
    static QStringList Linhas(db::Query& q, const char* campo = "DOCUMENTO")
    {
        QStringList r;
        if (!q.Active())
            return r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName(campo).AsString();
        return r;
    }
    void TearDown() override
    {
        // The window holds open queries, so it goes before the base takes down what they run on.
        j.reset();
        BancoDocumentos::TearDown();
    }
};

TEST_F(PesquisaEntrada, SoTiposDeEntradaEContagemDaPropriaLista)
{
    Abre();
    j->bbOkClick();
    // The order is numeric: as text, 10 and 120 would come before 9.
    EXPECT_EQ(Linhas(j->quConsulta), (QStringList{"9", "10", "120"}));
    EXPECT_EQ(j->Status().Panels(1).Text(), "Registros Encontrados: 3");
    // The colour follows the query's current record, so document 10 is located before the callback
    // is called by hand.
    ASSERT_TRUE(j->quConsulta.Locate("DOCUMENTO", 10));
    ui::CellStyle estilo;
    j->GradeDocumentos().OnCellColor(0, j->GradeDocumentos().Columns(0), estilo);
    EXPECT_EQ(estilo.Background, QColor(Qt::yellow));
    EXPECT_EQ(estilo.Foreground, QColor(Qt::black));
    // "Documento NFe" filters the electronic number, and so does the count
    F<QPushButton>(*j, "laDocumento")->click();
    // 000777 is the MENFEDOCUMENTO of document 9 and the DOCUMENTO of none, so finding 9 proves
    // that the label's click changed the column compared.
    F(*j, "edDocumento")->setText("000777");
    j->bbOkClick();
    EXPECT_EQ(Linhas(j->quConsulta), QStringList{"9"});
    EXPECT_EQ(j->Status().Panels(1).Text(), "Registros Encontrados: 1");
}

TEST_F(PesquisaEntrada, ModoItemMantemAListaDeDocumentos)
{
    Abre();
    // click() and not setChecked(), so that whatever listens to the click runs as it does for a
    // user.
    F<QCheckBox>(*j, "ckPesquisarPorItem")->click();
    F(*j, "edProduto")->setText("P4");
    j->bbOkClick();
    EXPECT_EQ(Linhas(j->quAux, "CODIGOPRODUTO"), QStringList{"P4"});
    // The items are in quAux and the documents in quConsulta. The product narrows only the first,
    // so 9 and 120 stay listed although neither has P4.
    EXPECT_EQ(Linhas(j->quConsulta), (QStringList{"9", "10", "120"}));
    // ten characters or more: contained, whatever "Onde" says
    j->findChild<QRadioButton*>("rgOnde0")->setChecked(true);
    // Button 0 asks for a match at the start, and PRODUTO0001 starts with neither text. RODUTO0001
    // has ten characters and is found all the same; RODUTO000 has nine, obeys the button and finds
    // nothing.
    for (const auto& [texto, achados] : {std::pair{"RODUTO0001", 1}, std::pair{"RODUTO000", 0}}) {
        F(*j, "edProduto")->setText(texto);
        j->bbOkClick();
        EXPECT_EQ(Linhas(j->quAux, "CODIGOPRODUTO").size(), achados) << texto;
    }
}

// Has to be called before the function that opens the picker. The steps must end by closing the
// window, through a selection or a double click, or that function never returns.
void QuandoAbrirEntrada(std::function<void(TfmPesquisaDocumentosEntrada&)> passos)
{
    // The steps are captured by copy, because the timer fires after this function has returned.
    QTimer::singleShot(0, [passos] {
        auto* w = dynamic_cast<TfmPesquisaDocumentosEntrada*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        passos(*w);
    });
}

TEST_F(PesquisaEntrada, SelecionarNoItemDevolveSeuDocumento)
{
    QuandoAbrirEntrada([](TfmPesquisaDocumentosEntrada& w) {
        Periodo(w);
        F<QCheckBox>(w, "ckPesquisarPorItem")->click();
        F(w, "edProduto")->setText("P5");
        w.findChild<QRadioButton*>("rgOnde1")->setChecked(true);
        // P5 is in documents 9 and 10. With the cancelled ones hidden, the item of 10 is the one
        // left to select.
        F<QCheckBox>(w, "ckOcultarCancelados")->setChecked(true);
        w.bbOkClick();
        w.miSelecionarDocumentoClick();
    });
    QString d, s, o, f, fi, sit;
    double total = 0;
    QDateTime data;
    ASSERT_TRUE(SelecionaDocumentoEntrada(d, s, o, f, fi, sit, total, data));
    EXPECT_EQ(QStringList({d, s, o, f, fi}), QStringList({"000010", "01", "5", "00007", "01"}));
    // This is the total of the document, 10 x 2 + 2 x 3 = 26, and not the 6 of the P5 item that
    // was selected.
    EXPECT_EQ(total, 26);
}

TEST_F(PesquisaEntrada, GarantiaEmModoItemNoUltimoAno)
{
    QuandoAbrirEntrada([](TfmPesquisaDocumentosEntrada& w) {
        EXPECT_TRUE(F<QCheckBox>(w, "ckPesquisarPorItem")->isChecked());
        EXPECT_EQ(F(w, "edProduto")->text(), "P4");
        // The picker sets its own period here, twelve months back from today, so Periodo is not
        // called over it.
        EXPECT_EQ(F(w, "edDataInicial")->text(), QDate::currentDate().addMonths(-12).toString("dd/MM/yy"));
        EXPECT_EQ(F(w, "edDataFinal")->text(), QDate::currentDate().toString("dd/MM/yy"));
        w.bbOkClick();
        ASSERT_TRUE(w.quAux.Locate("DOCUMENTO", 10));
        w.GradeItens().OnDblClick();
    });
    QString d, s, o, f, fi;
    // Starts at -1 because 0 is a real answer, the sequence of the document's first item.
    int seq = -1;
    ASSERT_TRUE(SelecionaDocumentoEntradaGarantiaItem("P4", d, s, o, f, fi, seq));
    EXPECT_EQ(QStringList({d, s, o, f, fi}), QStringList({"000010", "01", "5", "00007", "01"}));
    EXPECT_EQ(seq, 0);
}

TEST_F(PesquisaEntrada, CreditoEDevolucaoSoEmItemDeDevolucao)
{
    Abre();
    F<QCheckBox>(*j, "ckPesquisarPorItem")->click();
    F(*j, "edProduto")->setText("P5");
    j->bbOkClick();
    QAction* credito = j->findChild<QAction*>("miGerarCredito");
    QAction* devolucao = j->findChild<QAction*>("miGerarDevolucao");
    j->GradeItens().setFocus();
    QApplication::processEvents();
    // The one search for P5 serves both cases: document 9 has operation 11 and offers the two
    // actions, document 10 has operation 5 and hides them.
    ASSERT_TRUE(j->quAux.Locate("DOCUMENTO", 9));
    // The actions are brought up to date by this call, for the current row, so it is repeated
    // after each Locate.
    j->AtualizaMenu();
    EXPECT_TRUE(credito->isVisible());
    EXPECT_TRUE(devolucao->isVisible());
    EXPECT_EQ(credito->text(), "Gerar Crédito");
    ASSERT_TRUE(j->quAux.Locate("DOCUMENTO", 10));
    j->AtualizaMenu();
    EXPECT_FALSE(credito->isVisible());
    EXPECT_FALSE(devolucao->isVisible());
    Executa("update ACEM14IT set CRCREDITODOCUMENTO = '000077', CRCREDITOID = 'R' where DOCUMENTO = 9");
    // The credit was written straight to the table, so the search runs again for quAux to see it.
    j->bbOkClick();
    ASSERT_TRUE(j->quAux.Locate("DOCUMENTO", 9));
    j->AtualizaMenu();
    EXPECT_EQ(credito->text(), "Cancelar Crédito");
}

} // namespace

namespace {

// The credit rule gets the item's keys (its return kind passes, the missing sale reference stops it) and the
// item list is read again afterwards.
TEST_F(PesquisaEntrada, CreditoRecebeOItemEReabreALista)
{
    Abre();
    F<QCheckBox>(*j, "ckPesquisarPorItem")->click();
    F(*j, "edProduto")->setText("P5");
    j->bbOkClick();
    ASSERT_TRUE(j->quAux.Locate("DOCUMENTO", 9));
    // The refusal shows its message and then leaves by EAbort, so both the exception and the
    // message are checked.
    EXPECT_THROW(j->miGerarCreditoClick(), db::EAbort);
    EXPECT_TRUE(Mostrados().contains("Não é possível gerar conta de crédito! Item não originou-se de uma venda."))
        << Mostrados().join(" / ").toStdString();
    EXPECT_TRUE(j->quAux.Active());
    // The two rows are P5 in documents 9 and 10: the list is open after the abort and still has
    // its filter.
    EXPECT_EQ(j->quAux.RecordCount(), 2);
}

} // namespace
