// What the exit and the entry document searches do alike, as a table of the two: the keys of the filters, the
// online window the sibling packages open, and its closing.
#include "BancoDocumentos.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocSai.h"
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <functional>
#include <memory>

namespace {

using documentos::F;

// Runs the same checks on the exit and the entry search through a table, whose rows tell how to
// make a window, how to open the online one and how to read the global pointer to it. The filter
// keys are tested on a window the test owns. The online window is owned by no test: it is reached
// through its global pointer and frees itself on closing.
struct CasoPesquisa {
    const char* nome;
    std::function<std::unique_ptr<TfmPesquisaDocumentos>()> cria;
    void (*onLine)();
    // A function and not a stored pointer, because the global changes as the window opens and
    // closes. The cast is there because the two globals have different types.
    std::function<TfmPesquisaDocumentos*()> global;
};

const CasoPesquisa pesquisas[] = {
    {"saida", [] { return std::make_unique<TfmPesquisaDocumentosSaida>(); }, SelecionaSaidaOnLine,
     [] { return static_cast<TfmPesquisaDocumentos*>(fmPesquisaDocumentosSaida); }},
    {"entrada", [] { return std::make_unique<TfmPesquisaDocumentosEntrada>(); }, SelecionaEntradaOnLine,
     [] { return static_cast<TfmPesquisaDocumentos*>(fmPesquisaDocumentosEntrada); }},
};

class PesquisasDocumentos : public BancoDocumentos {
public:
    void TearDown() override
    {
        // Frees an online window left open by an assertion that ended its test early. After a full
        // run both pointers are null, and deleting null does nothing.
        delete fmPesquisaDocumentosSaida;
        delete fmPesquisaDocumentosEntrada;
        BancoDocumentos::TearDown();
    }
    static void Tecla(QWidget& alvo, int tecla)
    {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(&alvo, &e);
    }
};

TEST_F(PesquisasDocumentos, TeclasDosFiltros)
{
    for (const CasoPesquisa& c : pesquisas) {
        SCOPED_TRACE(c.nome);
        const std::unique_ptr<TfmPesquisaDocumentos> j = c.cria();
        j->show();
        QApplication::processEvents();
        QLineEdit* inicio = F(*j, "edDataInicial");
        auto* calendario = F<QDateEdit>(*j, "dtpDataInicial");
        ASSERT_FALSE(inicio->isHidden());
        // F5: the calendar pickers in place of the typed dates, and back
        Tecla(*inicio, Qt::Key_F5);
        EXPECT_TRUE(inicio->isHidden());
        EXPECT_FALSE(calendario->isHidden());
        EXPECT_FALSE(F<QDateEdit>(*j, "dtpDataFinal")->isHidden());
        // The second F5 goes to the calendar, since the first one hid the text box.
        Tecla(*calendario, Qt::Key_F5);
        EXPECT_FALSE(inicio->isHidden());
        EXPECT_TRUE(calendario->isHidden());
        // F11 the list, F12 the document number
        Tecla(*inicio, Qt::Key_F11);
        // The window's own focusWidget is asked, which answers even when the window is not the
        // active one.
        EXPECT_EQ(j->focusWidget(), F<QTableView>(*j, "dbgdConsulta"));
        Tecla(*inicio, Qt::Key_F12);
        EXPECT_EQ(j->focusWidget(), F(*j, "edDocumento"));
    }
}

TEST_F(PesquisasDocumentos, JanelaOnLineUmaSoELiberadaAoFechar)
{
    for (const CasoPesquisa& c : pesquisas) {
        SCOPED_TRACE(c.nome);
        c.onLine();
        TfmPesquisaDocumentos* j = c.global();
        ASSERT_NE(j, nullptr);
        EXPECT_TRUE(j->bOnLine);
        EXPECT_TRUE(j->isVisible());
        EXPECT_TRUE(j->windowFlags() & Qt::WindowStaysOnTopHint);
        // Hidden and not closed, because closing would free the window and the next call would
        // have to make another.
        j->hide();
        c.onLine();
        EXPECT_EQ(c.global(), j) << "the window already open shows again";
        EXPECT_TRUE(j->isVisible());
        j->close();
        // The closed window waits for a deferred deletion. No event loop is running here to carry
        // it out, so it is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // From here on j points to a freed window, so only the global may be asked.
        EXPECT_EQ(c.global(), nullptr) << "closing frees it";
    }
}

} // namespace
