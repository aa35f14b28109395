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

TEST_F(DialogoObservacao, DataEHoraDepoisDoTexto)
{
    db::MemTable q("quObsTeste");
    q.AddField("TEXTO", db::FieldType::ftString, 500);
    q.CreateDataSet();
    q.Append();
    q.FieldByName("TEXTO").SetAsString("PRIMEIRA LINHA");
    q.Post();
    TfmObservacao janela;
    janela.Vincula(q, "TEXTO", 0);
    janela.InsereDataHora();
    const QString texto = q.FieldByName("TEXTO").AsString();
    EXPECT_TRUE(texto.startsWith("PRIMEIRA LINHA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Data/Hora: " + QDate::currentDate().toString("dd/MM/yyyy") + " / "))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains("PRIMEIRA LINHAData/Hora")) << "a line break between them";
    q.Cancel();
}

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
