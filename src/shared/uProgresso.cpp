// The progress window and the window layer's progress seam that shows it.
#include "shared/uProgresso.h"
#include "core/uSessao.h"
#include "shared/uTesteAutomatizado.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <QCoreApplication>
#include <QString>
#include <QWidget>

TfmProgresso* fmProgresso = nullptr;

namespace {

qint64 Relogio()
{
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t.elapsed();
}

// ui::progress() shows the module's progress window, created when first needed.
class ProgressoDoModulo final : public ui::ProgressWindow {
public:
    void Start(int total, const QString& text) override { ui::CreateForm(fmProgresso).Start(total, text); }
    void Step(const QString& text) override
    {
        if (fmProgresso)
            fmProgresso->Step(text);
    }
    void SetText(const QString& text) override
    {
        if (fmProgresso)
            fmProgresso->SetText(text);
    }
    void Finish() override
    {
        if (fmProgresso)
            fmProgresso->Finish();
    }
    bool AbortRequested() const override { return fmProgresso && fmProgresso->AbortRequested(); }
};

ProgressoDoModulo progressoDoModulo;
const bool instalado = [] {
    ui::SetProgressWindow(&progressoDoModulo);
    RegistrarJanelaTeste("TfmProgresso", fmProgresso);
    return true;
}();

} // namespace

ui::ProgressWindow& ProgressoPadraoDoModulo() { return progressoDoModulo; }

TfmProgresso::TfmProgresso(QWidget* parent) : ui::Form("fmProgresso", parent)
{
    setWindowTitle("Processando...");
    SaveLayoutOnClose = false;
    SetStayOnTop(true);
    SetCloseBox(false);
    resize(460, 120);
    btCancelar = AddButton("&Cancelar");
    ui::OnClick(btCancelar, this, [this] { btCancelarClick(); });
    PGDefineNiveis(1);
}

void TfmProgresso::PGDefineNiveis(int quantos)
{
    for (Nivel& n : niveis) {
        delete n.rotulo;
        delete n.barra;
    }
    niveis.clear();
    while (int(niveis.size()) < std::max(quantos, 1))
        AdicionaNivel();
}

void TfmProgresso::AdicionaNivel()
{
    Nivel n;
    n.rotulo = new QLabel(this);
    n.barra = new QProgressBar(this);
    n.barra->setRange(0, 0);
    n.barra->setFormat("%p%");
    ClientLayout()->addWidget(n.rotulo);
    ClientLayout()->addWidget(n.barra);
    niveis.push_back(n);
    Mostra(niveis.back());
}

TfmProgresso::Nivel& TfmProgresso::N(int nivel)
{
    nivel = std::max(nivel, 1);
    while (int(niveis.size()) < nivel)
        AdicionaNivel();
    return niveis[size_t(nivel - 1)];
}

const TfmProgresso::Nivel* TfmProgresso::Achar(int nivel) const
{
    return nivel >= 1 && nivel <= int(niveis.size()) ? &niveis[size_t(nivel - 1)] : nullptr;
}

QString TfmProgresso::TextoDe(const Nivel& n)
{
    if (!(n.opcoes & pgContador))
        return n.texto;
    return n.texto + QString(" (%1 de %2)").arg(std::max(n.posicao, 0)).arg(n.barra->maximum());
}

void TfmProgresso::Mostra(Nivel& n)
{
    n.barra->setValue(n.posicao);
    n.rotulo->setText(TextoDe(n));
    n.barra->setTextVisible(n.opcoes & pgPercentual);
}

void TfmProgresso::PGIniciaFaseManual(const QString& texto, int maximo, int nivel, int opcoes)
{
    Nivel& n = N(nivel);
    n.texto = texto;
    n.opcoes = opcoes;
    n.barra->setRange(0, std::max(maximo, 0));
    n.posicao = 0;
    Mostra(n);
    Log("[TfmProgresso.PGIniciaFaseManual]", QString("%1 (%2)").arg(texto).arg(maximo));
    Atualiza();
}

void TfmProgresso::PGAtualizaFaseManual(const QString& texto, int posicao, int nivel)
{
    Nivel& n = N(nivel);
    if (!texto.isEmpty())
        n.texto = texto;
    n.posicao = std::clamp(posicao, 0, n.barra->maximum());
    // between two repaints a move is only the level's figures: setting the bar and its text at every step cost
    // a fast routine more than its rows
    if (isVisible() && (ultimaAtualizacao < 0 || Relogio() - ultimaAtualizacao >= 100))
        for (Nivel& m : niveis)
            Mostra(m);
    Avisa(n);
    Atualiza();
}

void TfmProgresso::PGAtiva()
{
    bCancelado = false;
    btCancelar->setEnabled(true);
    ultimaAtualizacao = -1;
    // modal while the routine runs: no other window takes a click, so the same work cannot start twice
    if (!isVisible()) {
        setWindowModality(Qt::ApplicationModal);
        janelaSobProgresso = QApplication::activeWindow();
    }
    for (Nivel& m : niveis)
        Mostra(m);
    Show();
    raise();
    Avisa(N(1));
    Atualiza();
}

void TfmProgresso::PGDesativa()
{
    hide();
    // the window the routine ran over is active again at once, as before it: rules that ask which window is
    // active (a document's save) run on after the hide, before the window system would give it back
    if (QWidget* w = janelaSobProgresso.data(); w && w != this && w->isVisible() && QApplication::activeWindow() != w) {
        QApplication::setActiveWindow(w);
        w->activateWindow();
    }
    janelaSobProgresso.clear();
}

void TfmProgresso::Start(int total, const QString& text)
{
    PGDefineNiveis(1);
    PGIniciaFaseManual(text, total, 1, pgPercentual);
    PGAtiva();
}

void TfmProgresso::Step(const QString& text)
{
    Nivel& n = N(1);
    PGAtualizaFaseManual(text, n.posicao + 1, 1);
}

void TfmProgresso::SetText(const QString& text)
{
    Nivel& n = N(1);
    n.texto = text;
    Mostra(n);
    Atualiza();
}

void TfmProgresso::Finish() { PGDesativa(); }

void TfmProgresso::PGRetiraNiveis(int desde)
{
    desde = std::max(desde, 2);
    while (int(niveis.size()) >= desde) {
        delete niveis.back().rotulo;
        delete niveis.back().barra;
        niveis.pop_back();
    }
    adjustSize();
    Atualiza();
}

QString TfmProgresso::TextoNivel(int nivel) const
{
    const Nivel* n = Achar(nivel);
    return n ? TextoDe(*n) : QString();
}

int TfmProgresso::PosicaoNivel(int nivel) const
{
    const Nivel* n = Achar(nivel);
    return n ? n->posicao : -1;
}

int TfmProgresso::MaximoNivel(int nivel) const
{
    const Nivel* n = Achar(nivel);
    return n ? n->barra->maximum() : -1;
}

void TfmProgresso::Avisa(const Nivel& n)
{
    // the interaction service hears every move, so an unattended run can press the stop as a person would
    if (isVisible() && ui::interaction().ProgressAdvanced(this, TextoDe(n), n.posicao, n.barra->maximum()) &&
        btCancelar->isEnabled())
        btCancelar->click();
}

void TfmProgresso::btCancelarClick()
{
    Log("[TfmProgresso.btCancelarClick]", "Cancelamento solicitado");
    bCancelado = true;
    btCancelar->setEnabled(false);
}

void TfmProgresso::Atualiza()
{
    // a routine that advances thousands of times a second repaints a few times a second only
    const qint64 agora = Relogio();
    if (!isVisible() || (ultimaAtualizacao >= 0 && agora - ultimaAtualizacao < 100))
        return;
    ultimaAtualizacao = agora;
    QCoreApplication::processEvents();
}

namespace {
AndamentoProgresso* andamentoAtual = nullptr;
}

AndamentoProgresso* AndamentoProgresso::Atual() { return andamentoAtual; }

AndamentoProgresso::AndamentoProgresso(int total, const QString& texto, bool comParada)
    : anterior_(std::exchange(andamentoAtual, this))
{
    // windows live on the application's thread only: work run elsewhere shows nothing
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        QThread::currentThread() != QCoreApplication::instance()->thread()) {
        nivel_ = -1;
        return;
    }
    if (&ui::progress() == &ProgressoPadraoDoModulo() && fmProgresso && fmProgresso->isVisible()) {
        nivel_ = fmProgresso->Niveis() + 1;
        fmProgresso->PGIniciaFaseManual(texto, total, nivel_, total > 0 ? pgPercentual : pgTexto);
        return;
    }
    ui::progress().Start(total, texto);
    if (!comParada && fmProgresso && &ui::progress() == &ProgressoPadraoDoModulo()) {
        fmProgresso->btCancelar->setEnabled(false);
        paradaDesligada_ = true;
    }
}

AndamentoProgresso::~AndamentoProgresso()
{
    andamentoAtual = anterior_;
    if (nivel_ < 0)
        return;
    if (nivel_ > 0) {
        if (fmProgresso)
            fmProgresso->PGRetiraNiveis(nivel_);
        return;
    }
    if (paradaDesligada_ && fmProgresso)
        fmProgresso->btCancelar->setEnabled(true);
    ui::progress().Finish();
}

void AndamentoProgresso::Passo(const QString& texto)
{
    ++posicao_;
    if (nivel_ < 0)
        return;
    if (nivel_ > 0) {
        if (fmProgresso)
            fmProgresso->PGAtualizaFaseManual(texto, posicao_, nivel_);
        return;
    }
    ui::progress().Step(texto);
}

void AndamentoProgresso::Texto(const QString& texto)
{
    if (nivel_ < 0)
        return;
    // a new text is a move of the window too (it repaints and may be stopped there)
    if (fmProgresso && (nivel_ > 0 || &ui::progress() == &ProgressoPadraoDoModulo())) {
        fmProgresso->PGAtualizaFaseManual(texto, posicao_, std::max(nivel_, 1));
        return;
    }
    ui::progress().SetText(texto);
}

bool AndamentoProgresso::Interrompido() const
{
    if (nivel_ < 0)
        return false;
    return nivel_ > 0 ? fmProgresso && fmProgresso->AbortRequested() : ui::progress().AbortRequested();
}
