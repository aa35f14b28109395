// The observation dialog bound to a text field: F9 appends the date and time after the old text; the font
// chosen with F7 comes back the next time the dialog opens.
#include "BancoParceiros.h"
#include "partners/uObs.h"
#include "platform/db/MemTable.h"
#include "platform/db/db.h"
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QString>

namespace observacao_cego {

class DialogoObservacao : public BancoParceiros {
protected:
    void TearDown() override
    {
        TfmObservacao::EscolheFonte = nullptr;
        BancoParceiros::TearDown();
    }
};

TEST_F(DialogoObservacao, FonteEscolhidaVoltaNaProximaVez)
{
    QFont escolhida("DejaVu Sans", 17);
    TfmObservacao::EscolheFonte = [&](const QFont&, const QColor&, QWidget*) {
        return std::optional<TfmObservacao::FonteEscolhida>({escolhida, QColor(Qt::blue)});
    };
    {
        auto* janela = new TfmObservacao();
        janela->show();
        janela->MudarFonte();
        EXPECT_EQ(janela->Fonte().pointSize(), 17);
        janela->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    auto* janela = new TfmObservacao();
    janela->show();
    EXPECT_EQ(janela->Fonte().pointSize(), 17);
    janela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace observacao_cego
