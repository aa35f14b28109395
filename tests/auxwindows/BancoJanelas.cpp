/*
 * Gives a test a database holding a few company rows before it runs, and closes its windows and
 * the database afterwards. It also has two helpers: one saves a picture of a window, the other
 * runs an action while a timer reads, exports and closes the report viewers it brings up.
 */
#include "BancoJanelas.h"
#include "platform/report/Export.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

namespace {

// The update changes the row with CODIGO '01' and cannot create it, so that company must exist
// beforehand.
const QStringList linhasJanelas{
    "update EA set UGNSPORUNIDADE = 'S', UGNSESPECIFICO = '', NFBLOQUEARUFOPERACAO = 'N', NFTRANSACAO = 'N', "
    "OFCODIGOPADRAO = '', ESTADO = 'SP', PRAPLICACAO = 'S', PRCONTAGEM = 'S', PRLOTERESERVA = '' where CODIGO = '01'",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('05102', '1', 'VENDA')",
    "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('01102', '5', 'COMPRA')",
};

} // namespace

void BancoJanelas::SetUp()
{
    // A fatal assertion only leaves the function it is in; the macro makes SetUp stop too.
    ASSERT_NO_FATAL_FAILURE(AbreBanco(linhasJanelas));
    ASSERT_NE(dmOut, nullptr);
}

void BancoJanelas::TearDown()
{
    // the windows a test left open go before the session they read, and so do the ones a close only scheduled
    // for deletion: the next test must not find their globals still set
    FechaBanco([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

void BancoJanelas::Retrato(QWidget& janela, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("MOR3_BUILD_DIR", QDir::tempPath()) + "/screenshots";
    QDir().mkpath(pasta);
    janela.grab().save(pasta + "/" + nome + ".png");
}

QStringList BancoJanelas::TextosDoVisualizador(const std::function<void()>& acao)
{
    QStringList textos;
    QTimer vigia;
    vigia.setInterval(20);
    // The timer can fire only while acao runs an event loop, as a modal viewer does; nothing is
    // collected after acao returns.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(w); v && v->isVisible()) {
                report::PreparedReport& pr = v->Relatorio().Prepared();
                for (int i = 0; i < pr.PageCount(); ++i)
                    textos << pr.PageTexts(i);
                report::ExportPdf(pr, pasta.filePath(v->Relatorio().Name + ".pdf"));
                v->close();
            }
    });
    vigia.start();
    acao();
    vigia.stop();
    // Pages may yield empty texts, so callers see non-empty strings only.
    textos.removeAll(QString());
    return textos;
}
