// The account settings' controls by line of the settings file.
#include "messaging/uCamposConfigEmail.h"
#include "core/uDataMod.h"
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QWidget>

namespace email {

namespace {

// The edits of the value lines (the combo boxes and the spin edit are read apart).
const struct {
    int linha;
    const char* edit;
} kEdits[] = {
    {lRemetente, "edCfgRemete"},      {lSMTP, "edCfgSmtp"},           {lPOP, "edCfgPop"},
    {lUsuarioConta, "edCfgUserConta"}, {lSenhaConta, "edCfgSenhaConta"}, {lPorta, "edCfgPorta"},
    {lNomeRemetente, "edCfgRemeteNome"}, {lEmailCopia, "EdEmailCopia"}, {lEmailCopiaOculta, "EdEmailCopiaOculta"},
};

template <class T> T* Controle(const QWidget* janela, const char* nome)
{
    return janela->findChild<T*>(QString::fromLatin1(nome));
}

} // namespace

void CarregarControles(QWidget* janela, const TConfigEmail& c)
{
    const int n = c.linhasLidas;
    for (const auto& e : kEdits)
        if (e.linha < n)
            if (auto* ed = Controle<QLineEdit>(janela, e.edit))
                ed->setText(c.Valor(e.linha));
    auto* tipo = Controle<QLineEdit>(janela, "edTipoCorrente");
    auto* tls = Controle<QLineEdit>(janela, "edTLSCorrente");
    if (lContentType < n && tipo) {
        tipo->setText(c.Valor(lContentType));
        if (!tipo->text().isEmpty())
            Controle<QComboBox>(janela, "cbContentType")->setCurrentText(tipo->text());
    }
    if (lTLS < n && tls) {
        tls->setText(c.Valor(lTLS));
        if (!tls->text().isEmpty()) {
            auto* cb = Controle<QComboBox>(janela, "cbTLS");
            cb->setCurrentIndex(cb->findText(tls->text(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
    }
    if (lTempoEntreDisparos < n)
        if (auto* tempo = Controle<QSpinBox>(janela, "EdTempoEntreDisparo"))
            tempo->setValue(c.Valor(lTempoEntreDisparos).toInt());
}

TConfigEmail LerControles(const QWidget* janela)
{
    TConfigEmail c;
    c.linhasLidas = kLinhasConfigEmail;
    for (const auto& e : kEdits)
        if (auto* ed = Controle<QLineEdit>(janela, e.edit))
            c.SetValor(e.linha, ed->text().trimmed());
    c.SetValor(lContentType, Controle<QComboBox>(janela, "cbContentType")->currentText().trimmed());
    c.SetValor(lTLS, Controle<QComboBox>(janela, "cbTLS")->currentText().trimmed());
    if (auto* tempo = Controle<QSpinBox>(janela, "EdTempoEntreDisparo"))
        c.SetValor(lTempoEntreDisparos, QString::number(tempo->value()));
    // a port the server could never answer on is refused where it was typed, before anything is saved
    VerificaPortaDigitada(c.Valor(lPorta));
    return c;
}

const QString kFiltroConfiguracao = QStringLiteral("Arquivo de Configuração (*.ini)|*.ini");

QString EscolheArquivo(const QString& titulo, const QString& filtro, bool abrir)
{
    TdmGlobal::DialogoSalvar& d = dmGlobal->s_SalvarArquivo;
    struct Repoe {
        TdmGlobal::DialogoSalvar& d;
        ~Repoe()
        {
            d.Filter.clear();
            d.Title = QStringLiteral("Salvar");
        }
    } repoe{d};
    d.Filter = filtro;
    if (!titulo.isEmpty())
        d.Title = titulo;
    return (abrir ? d.ExecuteOpen() : d.Execute()) ? d.FileName : QString();
}

} // namespace email
