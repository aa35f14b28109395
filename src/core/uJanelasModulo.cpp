// The module's windows by class name and the placeholder of those still to come.
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QHash>
#include <QLabel>
#include <utility>
#include <QString>
#include <QStringList>
#include <QWidget>

TfmJanelaIndisponivel* fmJanelaIndisponivel = nullptr;

namespace {

QHash<QString, JanelaModulo>& Janelas()
{
    static QHash<QString, JanelaModulo> j;
    return j;
}

// the names as registered, by their upper-case key
QHash<QString, QString>& Nomes()
{
    static QHash<QString, QString> n;
    return n;
}

} // namespace

void RegistrarJanelaModulo(const QString& classe, JanelaModulo janela)
{
    if (!janela.Nova || !janela.Atual) {
        Janelas().remove(classe.toUpper());
        Nomes().remove(classe.toUpper());
    } else {
        Janelas().insert(classe.toUpper(), std::move(janela));
        Nomes().insert(classe.toUpper(), classe);
    }
}

JanelaModulo JanelaModuloDe(const QString& classe) { return Janelas().value(classe.toUpper()); }

bool JanelaModuloRegistrada(const QString& classe)
{
    return Janelas().contains(classe.toUpper());
}

QStringList JanelasModuloRegistradas()
{
    QStringList l = Nomes().values();
    l.sort(Qt::CaseInsensitive);
    return l;
}

void LiberarJanelasModulo()
{
    const QHash<QString, JanelaModulo> janelas = Janelas();   // a window's end may register or take a class away
    for (const JanelaModulo& j : janelas)
        if (j.Atual)
            delete j.Atual();   // its global goes back to null with it
}

ui::Form* NovaJanelaModulo(const QString& classe)
{
    const auto it = Janelas().constFind(classe.toUpper());
    return it == Janelas().constEnd() ? nullptr : it->Nova();
}

void AbrirJanelaModulo(const QString& classe, ModoJanela modo, const QString& legenda)
{
    TraceScope t("[AbrirJanelaModulo]");
    t(classe);
    const auto it = Janelas().constFind(classe.toUpper());
    if (it == Janelas().constEnd() || !it->Nova || !it->Atual) {
        MostrarJanelaIndisponivel(legenda);
        return;
    }
    const JanelaModulo& j = *it;
    switch (modo) {
    case ModoJanela::PrimeiroUso: {
        ui::Form* f = j.Atual() ? j.Atual() : j.Nova();
        f->DefaultCloseAction = ui::CloseAction::caFree;
        f->Show();
        f->raise();
        f->activateWindow();
        break;
    }
    case ModoJanela::NovaCadaVez: {
        ui::Form* f = j.Nova();
        f->DefaultCloseAction = ui::CloseAction::caFree;
        f->Show();
        break;
    }
    case ModoJanela::NovaModal:
        j.Nova()->ShowModal();
        break;
    case ModoJanela::ModalLiberada: {
        ui::Form* f = j.Nova();
        f->ShowModal();
        delete f;   // the global goes back to null with it
        break;
    }
    case ModoJanela::PrimeiroUsoModal:
        (j.Atual() ? j.Atual() : j.Nova())->ShowModal();
        break;
    case ModoJanela::ExistenteOuModal:
        if (ui::Form* f = j.Atual()) {
            f->Show();
            f->raise();
        } else {
            j.Nova()->ShowModal();
        }
        break;
    }
}

QString LegendaSemAtalho(const QString& caption)
{
    QString s;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                s += caption[++i];
            continue;
        }
        s += caption[i];
    }
    return s;
}

TfmJanelaIndisponivel::TfmJanelaIndisponivel(QWidget* parent) : ui::Form("fmJanelaIndisponivel", parent)
{
    CloseOnEscape = true;
    laAviso = new QLabel(this);
    laAviso->setObjectName("laAviso");
    laAviso->setAlignment(Qt::AlignCenter);
    laAviso->setWordWrap(true);
    laAviso->setMinimumSize(420, 80);
    Add(laAviso, 1);
    AddButton("&Fechar", ui::mrCancel);
}

void TfmJanelaIndisponivel::Mostrar(const QString& legenda)
{
    SetCaption(legenda);
    laAviso->setText(QString("A janela \"%1\" ainda não está disponível nesta versão do sistema.").arg(legenda));
    Show();
    raise();
}

QString TfmJanelaIndisponivel::Texto() const
{
    return laAviso->text();
}

void MostrarJanelaIndisponivel(const QString& legenda)
{
    Log("[MostrarJanelaIndisponivel]", legenda);
    ui::CreateForm(fmJanelaIndisponivel).Mostrar(legenda);
}

TServicosPrincipal& ServicosPrincipal()
{
    static TServicosPrincipal s;
    return s;
}

void RotinaNaoDisponivel(const QString& nome)
{
    MostraAviso(QStringLiteral("Rotina não disponível neste módulo: ") + nome);
    throw db::EAbort();
}
