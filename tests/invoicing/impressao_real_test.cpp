// "&Imprimir" of the invoicing window through the real pre-printed invoice: each listed invoice previewed in
// the report viewer (read back from the PDF it saves).
#include "BancoNotaFiscal.h"
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "printing/uNotaFiscalLayout.h"
#include "platform/db/Errors.h"
#include "platform/report/ApoioRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

namespace {

// Nothing is faked on the print side here: the rules build the real form, which reads its measures
// from the layout file written in SetUp.
class ImpressaoReal : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Gera("00042"));   // 000001 and 000002 listed
        tela->Clear();
        // the branch's layout: a form of 90 mm header and 150 mm of items, every other line empty
        QStringList l;
        // Each line gets a neutral value of its own type, False for a flag, blank for text,
        // options and names, and 0 for the rest, so the list keeps the length and order that the
        // indexes below rely on.
        for (const LinhaLayout& d : LinhasLayoutNotaFiscal())
            l << (d.tipo == TipoLinha::Verdade ? QString("False")
                  : d.tipo == TipoLinha::Texto || d.tipo == TipoLinha::Opcao || d.tipo == TipoLinha::Nome ? QString()
                                                                                                          : QString("0"));
        l[36] = "90";
        l[37] = "150";
        GravarLayoutNotaFiscal(PastaLayoutNotaFiscal() + "ACINF.INI", l);
    }
};

// The click does not return while a viewer is open, so a timer works from inside the event loop:
// it finds the visible viewer, saves its report, reads the text back and closes it, which lets the
// next invoice come up. The texts are returned in the order shown.
QStringList VisualizaNotas(TRegrasNotaFiscal& regras)
{
    QStringList pdfs;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                // The number of texts so far goes into the file name, nota_real0 and then
                // nota_real1, so one preview does not overwrite another.
                pdfs << apoio::Texto(v->SalvarRelatorio(QDir::tempPath() + "/nota_real" + QString::number(pdfs.size()), 8));
                v->bbSair->click();
            }
    });
    vigia.start();
    try {
        regras.bbImprimirClick();
    } catch (const db::EAbort&) {
    }
    // Closed viewers may still be waiting for their deferred deletion; it is carried out here,
    // before the next case looks at the top-level windows.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return pdfs;
}

TEST_F(ImpressaoReal, VisualizaCadaNotaListadaPeloFormulario)
{
    ASSERT_TRUE(ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao) << "the printing subsystem fills the factory";
    tela->AnswerQuestion("Sim", "Deseja Visualizar Nota Fiscal?");
    const QStringList pdfs = VisualizaNotas(*regras);
    ASSERT_EQ(pdfs.size(), 2);
    EXPECT_TRUE(pdfs[0].contains("000001")) << pdfs[0].toStdString();
    EXPECT_TRUE(pdfs[1].contains("000002"));
    // a preview marks nothing printed
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where MEIMPRESSO = 'S'"), 0);
}

TEST_F(ImpressaoReal, SegundoLayoutVisualizaCadaNota)
{
    Empresa("VLR_MVTO = 'C'");
    tela->AnswerQuestion("Sim", "Deseja Visualizar Nota Fiscal?");
    const QStringList pdfs = VisualizaNotas(*regras);
    ASSERT_EQ(pdfs.size(), 2);
    EXPECT_TRUE(pdfs[0].contains("000001")) << pdfs[0].toStdString();
    EXPECT_TRUE(pdfs[1].contains("000002"));
}

} // namespace
