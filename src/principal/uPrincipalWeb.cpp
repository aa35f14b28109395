// The web panel of the main window. There is no embedded browser on this platform: the panel's view shows
// the address and hands it to the user's browser. Only http and https addresses are opened.
#include "principal/uPrincipal.h"
#include "core/uSessao.h"
#include "platform/ui/WebView.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QString>

namespace {

// "www." addresses are completed to http; anything else is taken as typed.
QString EnderecoCompleto(const QString& texto)
{
    const QString alvo = texto.trimmed();
    return alvo.startsWith("www.", Qt::CaseInsensitive) ? "http://" + alvo : alvo;
}

// True for an address the panel may open; the notice otherwise.
bool EnderecoAceito(const QString& texto)
{
    if (ui::IsWebAddress(EnderecoCompleto(texto)))
        return true;
    MostraAviso("Endereço inválido: " + texto.trimmed());
    return false;
}

} // namespace

void TfmPrincipal::AtivaNavegador()
{
    TraceScope t("[TfmPrincipal.AtivaNavegador]");
    if (paWeb->isHidden()) {
        paWeb->show();
        if (!wbNavegador) {
            wbNavegador = new ui::WebView(paCentral);
            wbNavegador->setObjectName("wbNavegador");
            auto* layout = static_cast<QBoxLayout*>(paCentral->layout());
            layout->insertWidget(layout->indexOf(paWeb) + 1, wbNavegador, 1);
        }
        wbNavegador->show();
        ImDefault->hide();
        dbimLogotipo->hide();
        const QString endereco = cbWebEndereco->currentText().trimmed();
        if (!endereco.isEmpty() && EnderecoAceito(endereco))
            wbNavegador->Navigate(EnderecoCompleto(endereco));
    } else {
        paWeb->hide();
        if (wbNavegador)
            wbNavegador->hide();
        MostrarLogotipo();
        TrimAppMemorySize();
    }
}

void TfmPrincipal::bbWebIrClick()
{
    const QString endereco = cbWebEndereco->currentText().trimmed();
    if (endereco.isEmpty() || !EnderecoAceito(endereco))
        return;
    if (cbWebEndereco->property("abertoNaSaida").toString() == endereco) {
        cbWebEndereco->setProperty("abertoNaSaida", QString());
        return;   // leaving the box for this button already opened it
    }
    if (!wbNavegador)
        AtivaNavegador();
    if (wbNavegador)
        wbNavegador->Navigate(EnderecoCompleto(endereco));
}

void TfmPrincipal::cbWebEnderecoExit()
{
    const QString endereco = cbWebEndereco->currentText().trimmed();
    if (endereco.isEmpty() || !wbNavegador || EnderecoCompleto(endereco) == wbNavegador->LocationURL())
        return;
    if (!EnderecoAceito(endereco))
        return;
    wbNavegador->Navigate(EnderecoCompleto(endereco));
    cbWebEndereco->setProperty("abertoNaSaida", endereco);
    if (cbWebEndereco->findText(endereco) < 0)
        cbWebEndereco->addItem(endereco);
}

bool TfmPrincipal::ChamarWebSite(const QString& endereco)
{
    TraceScope t("[TfmPrincipal.ChamarWebSite]");
    if (!EnderecoAceito(endereco))
        return false;
    return ui::WebView::Opener()(EnderecoCompleto(endereco));
}

namespace {

// AbrirArquivoAssociado's web addresses while the main window exists: into the panel.
bool AbrirEnderecoNoPainel(const QString& endereco)
{
    if (!fmPrincipal)
        return false;
    if (QWidget* ativa = QApplication::activeWindow(); ativa && ativa != fmPrincipal)
        ativa->showMinimized();
    if (fmPrincipal->paWeb->isHidden())
        fmPrincipal->AtivaNavegador();
    fmPrincipal->cbWebEndereco->setCurrentText(endereco);
    fmPrincipal->bbWebIrClick();
    return true;
}

const bool registrado = [] {
    RegistrarAbrirEnderecoWeb(AbrirEnderecoNoPainel);
    return true;
}();

} // namespace
