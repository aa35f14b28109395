// The question box and the information and error notices.
#include "prompts/uPergunta.h"
#include "prompts/uAutorizacaoInterno.h"
#include "core/uSessao.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Timer.h"
#include "shared/uGlobal.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <memory>
#include <algorithm>
#include <exception>
#include <QChar>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>

TfmPergunta* fmPergunta = nullptr;

namespace {

constexpr int BordaJanela = 10;
constexpr int AlturaBotao = 26;
constexpr int AlturaLinhaBotoes = AlturaBotao + 2;    // the row panel wraps its buttons with a border of 1

// The caption of the F1 text search of the active window: the box does not push itself over it.
const char* const CaptionPesquisaTrecho = "Pesquisar trecho de parâmetro";

// The parent owns the panel and deletes it; the object name lets it be found by name.
QFrame* Painel(QWidget* pai, const char* nome)
{
    auto* p = new QFrame(pai);
    p->setObjectName(nome);
    p->setFrameShape(QFrame::NoFrame);
    return p;
}

// The picture comes from the style of the parent, so it follows the look of the platform. lado is
// both the size asked for and the size of the label.
QLabel* Figura(QWidget* pai, const char* nome, QStyle::StandardPixmap figura, int lado)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setPixmap(pai->style()->standardIcon(figura).pixmap(lado, lado));
    l->setGeometry(0, 0, lado, lado);
    return l;
}

// Must run before adjustSize, which measures the label in the font it has at that moment.
void FonteDaMensagem(QLabel* rotulo)
{
    QFont f = rotulo->font();
    f.setPointSize(9);
    rotulo->setFont(f);
}

using autorizacao::NaTela;

// A box of its own in fmPergunta while it is shown; a box open below it (a notice raised while a question
// waits) gets the variable back afterwards.
class CaixaAberta {
public:
    // anterior_ is declared before caixa_ and so is initialized first, while fmPergunta still
    // holds the box below. The unique_ptr also rules out copies, which would restore the variable
    // twice.
    CaixaAberta() : anterior_(fmPergunta), caixa_(std::make_unique<TfmPergunta>()) { fmPergunta = caixa_.get(); }
    ~CaixaAberta()
    {
        // The box is destroyed before the variable goes back to the one below.
        caixa_.reset();
        fmPergunta = anterior_;
    }
    TfmPergunta* operator->() const { return caixa_.get(); }
private:
    TfmPergunta* anterior_;
    std::unique_ptr<TfmPergunta> caixa_;
};

void MostraNotificacao(const QString& rotina, const QString& texto, bool erro)
{
    TraceScope t("[" + rotina + "]");
    // A text with nothing left after this call shows no notice at all.
    const QString mensagem = ui::WithoutAbortText(texto);
    if (mensagem.isEmpty())
        return;
    try {
        // Without a screen to show the box on, the notice goes through the interaction service,
        // with the same title MontaAviso would give it.
        if (!NaTela()) {
            ui::interaction().Message(erro ? ui::MessageKind::Error : ui::MessageKind::Information, mensagem,
                                      erro ? QStringLiteral("Erro") : QStringLiteral("Informação"));
            return;
        }
        CaixaAberta caixa;
        caixa->MontaAviso(mensagem, erro);
        caixa->ShowModal();
    } catch (const std::exception& e) {
        TratarExcecaoBanco(rotina, e);
    }
}

// The data module's message boxes use this box and these notices where the company asks for them.
const bool registradoPergunta = [] {
    // The three functions go by position: information, error, question. Registering at program
    // start lets the data module reach these boxes without calling them by name.
    RegistrarCaixasMensagem({[](const QString& t) { MostraInformacao(t); },
                             [](const QString& t) { MostraInfoErro(t); },
                             [](const QString& p, const QStringList& b) { return SelecionaPergunta(p, b); }});
    return true;
}();

} // namespace

// ---------------------------------------------------------------- the window

TfmPergunta::TfmPergunta(QWidget* parent) : ui::Form("fmPergunta", parent)
{
    // Both panels are built once here, the question's and the notice's; MontaPergunta or
    // MontaAviso then shows one and hides the other, and must run before ShowModal.
    SetCaption(QStringLiteral("Confirmação"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    SetStayOnTop(true);
    SetCloseBox(true);
    AutoPlace = false;
    SaveLayoutOnClose = false;

    pnlPergunta = Painel(this, "pnlPergunta");
    paTopo = Painel(pnlPergunta, "paTopo");
    Image1 = Figura(paTopo, "Image1", QStyle::SP_MessageBoxQuestion, 34);
    Image1->move(7, 7);
    laMsg = new QLabel(paTopo);
    laMsg->setObjectName("laMsg");
    laMsg->move(53, 7);
    paBase = Painel(pnlPergunta, "paBase");
    paBase2 = Painel(pnlPergunta, "paBase2");
    paBase2->hide();
    // All the buttons exist from the start and stay hidden until MontaPergunta gives them a
    // caption. The first BotoesPorLinha belong to the upper row panel and the others to the lower
    // one, so an index in the caption list is also the index in bt.
    for (int n = 0; n < MaxBotoes; ++n) {
        auto* b = new QPushButton(n < BotoesPorLinha ? paBase : paBase2);
        b->setObjectName(QString("bt%1").arg(n));
        b->setGeometry(0, 1, 43, AlturaBotao);
        b->hide();
        ui::OnClick(b, this, [this, b] { bt1Click(b); });
        bt[n] = b;
    }

    pnlInformacao = Painel(this, "pnlInformacao");
    pnlInformacao->hide();
    imgErro = Figura(pnlInformacao, "imgErro", QStyle::SP_MessageBoxCritical, 32);
    imgInformacao = Figura(pnlInformacao, "imgInformacao", QStyle::SP_MessageBoxInformation, 32);
    lblInfo = new QLabel(pnlInformacao);
    lblInfo->setObjectName("lblInfo");
    lblInfo->move(45, 0);
    btnInfoOk = new QPushButton(QStringLiteral("OK"), pnlInformacao);
    btnInfoOk->setObjectName("btnInfoOk");
    btnInfoOk->resize(66, 22);
    ui::OnClick(btnInfoOk, this, [this] { bt1Click(btnInfoOk); });

    // Ctrl+C copies the message; the menu bar itself never shows
    Copiar1 = new QAction(QStringLiteral("Copiar"), this);
    Copiar1->setObjectName("Copiar1");
    Copiar1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // The shortcut works wherever the focus is inside the window, and through addAction it needs
    // no visible menu.
    Copiar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Copiar1);
    ui::OnTriggered(Copiar1, this, [this] { Copiar1Click(); });

    // The timer isn't started here: event() does that once the window becomes active.
    tmr1 = new ui::Timer(this, 20, false);
    tmr1->OnTimer = [this] { tmr1Timer(); };
}

QString TfmPergunta::AjustaString(const QString& texto) const
{
    // Falls back to the primary screen, and to a width of 1024 when there is none. A screen 1920
    // wide leaves lines of up to 1820.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const int limite = (tela ? tela->geometry().width() : 1024) - 100;
    const QFontMetrics medida(QApplication::font());
    QString resultado;
    QString linha;
    const auto junta = [&resultado](const QString& parte) {
        if (!resultado.isEmpty())
            resultado += "\r\n";
        resultado += parte;
    };
    // Adds one character at a time. When the line gets too wide it is cut at its last space, and
    // what follows the space starts the next line: if "one two thr" is the first text over the
    // limit, "one two" goes out and "thr" is carried on. A word without a space is cut right after
    // the character that passed the limit.
    for (const QChar c : texto) {
        linha += c;
        if (medida.horizontalAdvance(linha) <= limite)
            continue;
        const int espaco = int(linha.lastIndexOf(' '));
        if (espaco >= 0) {
            junta(linha.left(espaco).trimmed());
            linha = linha.mid(espaco).trimmed();
        } else {
            junta(linha);
            linha.clear();
        }
    }
    if (!linha.isEmpty())
        junta(linha);
    return resultado;
}

void TfmPergunta::Dimensiona(int largura, int altura)
{
    // The fixed size keeps the user from resizing the box. It comes before the centring, which
    // depends on it.
    setFixedSize(largura, altura);
    CenterOnScreen();
}

void TfmPergunta::MontaPergunta(const QString& mensagem, const QStringList& botoes)
{
    // Ctrl+C on a question copies the wrapped text, line breaks included, while a notice keeps the
    // message as it was given.
    sTextoCopia = AjustaString(mensagem);
    btnInfoOk->hide();
    pnlInformacao->hide();
    pnlPergunta->show();
    laMsg->setText(sTextoCopia);
    FonteDaMensagem(laMsg);
    laMsg->adjustSize();
    // An answer left from an earlier question must not be returned if this one is closed without a
    // click.
    sBotaoEscolhido.clear();
    const int alturaTopo = laMsg->height() + 10;

    // first row: as wide as the caption (8 pixels a character, 44 at least); the box grows with it
    int largura = 1;
    int esquerda = 4;
    for (int n = 0; n < BotoesPorLinha && n < botoes.size(); ++n) {
        // An empty caption leaves its button hidden and takes no space, since esquerda doesn't
        // advance; the captions after it keep their own index.
        if (botoes[n].isEmpty())
            continue;
        QPushButton* b = bt[n];
        b->setText(botoes[n]);
        const int w = std::max(44, 8 * int(botoes[n].size()));
        b->setGeometry(esquerda, 1, w, AlturaBotao);
        b->show();
        // The right edge of the last button shown plus 30. "Sim" and "Não" are 44 wide each: the
        // first starts at 4, the second at 4 + 44 + 2 = 50, and largura ends at 50 + 44 + 30 =
        // 124.
        largura = esquerda + w + 30;
        esquerda += w + 2;
    }
    int larguraPainel = largura;
    // The text starts at 53, so a text 200 wide ends at 253. With largura at 124 the panel becomes
    // 283, and the window, with a border of 10 on both sides, 303.
    const int larguraTexto = laMsg->x() + laMsg->width();
    if (larguraPainel < larguraTexto + 30)
        larguraPainel = larguraTexto + 30;

    // second row: every button 44 wide whatever its caption; it does not widen the box
    bool segundaLinha = false;
    esquerda = 4;
    for (int n = BotoesPorLinha; n < MaxBotoes && n < botoes.size(); ++n) {
        if (botoes[n].isEmpty())
            continue;
        QPushButton* b = bt[n];
        segundaLinha = true;
        // The constructor made the buttons 43 wide, so the maximum gives 44 and they start at 4,
        // 50, 96 and so on.
        b->setGeometry(esquerda, 1, std::max(44, b->width()), AlturaBotao);
        b->show();
        b->setText(botoes[n]);
        esquerda += b->width() + 2;
    }
    paBase2->setVisible(segundaLinha);

    // A short text gets a fixed height: a label 15 high gives alturaTopo 25 and a panel of 28 + 52
    // = 80. A label 60 high gives 70 + 28 + 5 = 103. A second row adds 28 to either.
    int alturaPainel = alturaTopo < 50 ? AlturaLinhaBotoes + 52 : alturaTopo + AlturaLinhaBotoes + 5;
    if (segundaLinha)
        alturaPainel += AlturaLinhaBotoes;
    int larguraJanela = largura;
    if (larguraJanela < larguraTexto + 40)
        larguraJanela = larguraTexto + 40;
    larguraPainel = std::max(larguraPainel, larguraJanela - 2 * BordaJanela);

    // the rows sit at the bottom of the question panel, under the picture and the text
    pnlPergunta->setGeometry(BordaJanela, BordaJanela, larguraPainel, alturaPainel);
    // the picture is never cut, whatever the height the text asks
    paTopo->setGeometry(0, 0, larguraPainel, std::max(alturaTopo, Image1->y() + Image1->height() + 7));
    // Counted from the bottom, so a second row doesn't move the first: 80 - 28 and 108 - 56 both
    // give 52, just under the 48 that the picture needs with its margins.
    const int topoBase = alturaPainel - AlturaLinhaBotoes * (segundaLinha ? 2 : 1);
    paBase->setGeometry(0, topoBase, larguraPainel, AlturaLinhaBotoes);
    paBase2->setGeometry(0, topoBase + AlturaLinhaBotoes, larguraPainel, AlturaLinhaBotoes);
    Dimensiona(larguraPainel + 2 * BordaJanela, alturaPainel + 2 * BordaJanela);
}

void TfmPergunta::MontaAviso(const QString& mensagem, bool erro)
{
    sTextoCopia = mensagem;
    // Both pictures sit at the same place in the panel, so exactly one of them may be visible.
    imgErro->setVisible(erro);
    imgInformacao->setVisible(!erro);
    for (QPushButton* b : bt)
        b->hide();
    SetCaption(erro ? QStringLiteral("Erro") : QStringLiteral("Informação"));
    pnlPergunta->hide();
    pnlInformacao->show();
    lblInfo->setText(AjustaString(mensagem));
    FonteDaMensagem(lblInfo);
    lblInfo->adjustSize();
    const int direitaTexto = lblInfo->x() + lblInfo->width();
    const int topoBotao = std::max(imgInformacao->height(), lblInfo->y() + lblInfo->height()) + 10;
    // Centres the button under picture and text together. A text 200 wide ends at 245, so the
    // button starts at 122 - 33 = 89, and the window is 265 wide.
    btnInfoOk->move(direitaTexto / 2 - btnInfoOk->width() / 2, topoBotao);
    btnInfoOk->setText(QStringLiteral("OK"));
    btnInfoOk->show();
    const int larguraPainel = std::max(direitaTexto, btnInfoOk->x() + btnInfoOk->width());
    const int alturaPainel = btnInfoOk->y() + btnInfoOk->height();
    pnlInformacao->setGeometry(BordaJanela, BordaJanela, larguraPainel, alturaPainel);
    const int larguraJanela = std::max(lblInfo->x() + lblInfo->width() + 20, larguraPainel + 2 * BordaJanela);
    Dimensiona(larguraJanela, alturaPainel + 2 * BordaJanela);
}

void TfmPergunta::FormShow()
{
    // The number of timer ticks during which the box keeps pushing itself to the front, counted
    // afresh each time it is shown.
    iContadorFrente = 3000;
    if (btnInfoOk->isVisible())
        btnInfoOk->setFocus();
    // The first button of a question gets the focus; if its caption was empty, none is focused
    // here.
    if (bt[0]->isVisible())
        bt[0]->setFocus();
}

bool TfmPergunta::event(QEvent* e)
{
    // Each activation starts the timer but doesn't refill the counter. Once that is used up, a new
    // activation brings a single further tick, which stops the timer again.
    if (e->type() == QEvent::WindowActivate)
        tmr1->SetEnabled(true);
    return ui::Form::event(e);
}

void TfmPergunta::bt1Click(QPushButton* botao)
{
    // The answer is the caption itself, so callers compare it with the texts they passed. The OK
    // of a notice comes through here too, but MostraNotificacao doesn't read it.
    sBotaoEscolhido = botao->text();
    SetModalResult(ui::mrOk);
}

void TfmPergunta::tmr1Timer()
{
    // Counted before the early return, so the time spent in the search window is used up as well.
    // The timer itself stops only on a tick that gets past that return.
    --iContadorFrente;
    // the text search that F1 opens over the box keeps the front while it is up
    if (const QWidget* ativa = QApplication::activeWindow(); ativa && ativa != this &&
                                                             ativa->windowTitle() == QString::fromUtf8(CaptionPesquisaTrecho))
        return;
    if (iContadorFrente < 1)
        tmr1->SetEnabled(false);
    // raise() puts the window above the others and activateWindow() asks for the keyboard; neither
    // does the work of the other.
    raise();
    activateWindow();
}

void TfmPergunta::Copiar1Click()
{
    QGuiApplication::clipboard()->setText(sTextoCopia);
}

// ---------------------------------------------------------------- entry points

QString SelecionaPergunta(const QString& mensagem, const QStringList& botoes)
{
    TraceScope t("[SelecionaPergunta]");
    // With messages off nobody is asked and the second button is the answer, so {"Sim", "Não"}
    // gives "Não". A single button gives its own caption and an empty list an empty text.
    if (bDesligarMensagens) {
        t("Retornou o indice 1 dos botões por default");
        t("Saiu do Procedimento pois não é para mostrar a pergunta.");
        return botoes.value(1, botoes.value(0));
    }
    t("Pergunta:" + mensagem);
    QString resposta;
    if (!NaTela()) {
        QStringList usados;
        // The service gets the captions the box would show: the list is cut at MaxBotoes first and
        // the empty ones are dropped afterwards, so an empty caption still counts towards the
        // limit.
        for (const QString& b : botoes.mid(0, TfmPergunta::MaxBotoes))
            if (!b.isEmpty())
                usados << b;
        resposta = ui::interaction().Question(mensagem, usados, QStringLiteral("Confirmação"));
    } else {
        CaixaAberta caixa;
        caixa->MontaPergunta(mensagem, botoes);
        // The answer is copied out while the box still exists, since the end of this block
        // destroys it. Closing without a click leaves resposta empty, which callers must take as
        // no choice.
        if (caixa->ShowModal() == ui::mrOk)
            resposta = caixa->BotaoEscolhido();
    }
    t("Resultado:" + resposta);
    return resposta;
}

void MostraInformacao(const QString& mensagem) { MostraNotificacao("MostraInformacao", mensagem, false); }

void MostraInfoErro(const QString& mensagem) { MostraNotificacao("MostraInfoErro", mensagem, true); }
