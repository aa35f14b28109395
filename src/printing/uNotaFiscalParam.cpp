/*
 * Loads a layout file into the editor's widgets and writes it back, using the line table in both
 * directions so that the position of a value is its line number. The constructor links each widget
 * to its line; showing the window loads the first document kind, and btOutraNF moves on to the
 * next. Edits stay in the widgets and in impressora_ until bbOK writes the file of the kind shown.
 * The electronic document tabs are handed to eletronicos_, which follows the window's show, key,
 * OK and close steps.
 */
#include "printing/uNotaFiscalParam.h"
#include "printing/uNotaFiscalLayout.h"
#include "printing/uNotaFiscalParamInterno.h"
#include "ui_uNotaFiscalParam.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/os/Printers.h"
#include "platform/os/Station.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "search/uGanchoMensagens.h"
#include "search/uPesquisaGeral.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVariant>
#include <exception>

TfmNotaFiscalParam* fmNotaFiscalParam = nullptr;

// Both arguments go in as the preset and come out as the choice; on cancel they are left
// untouched. A size of 0 or less means no preset size, so the font keeps its default one.
std::function<bool(QString&, int&)> TfmNotaFiscalParam::DialogoFonte = [](QString& nome, int& tamanho) {
    QFont atual(nome);
    if (tamanho > 0)
        atual.setPointSize(tamanho);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, atual, QApplication::activeWindow());
    if (!ok)
        return false;
    nome = f.family();
    tamanho = f.pointSize();
    return true;
};

namespace {

// The four kinds the editor cycles through, in order.
struct TipoDocumento {
    const char* titulo;
    const char* botao;      // the caption of btOutraNF while this kind is shown: the next kind
    const char* arquivo;    // "" = the output-document file of the station's branch
};
// The order matters: btOutraNF walks the rows by index, bbOK relies on index 0 being the output
// document and 1 the entry document, and each button caption must name the title of the following
// row, the last one pointing back to the first.
const TipoDocumento kTipos[] = {
    {"Configuração da Nota Fiscal de Saída", "NF de Entrada", ""},
    {"Configuração da Nota Fiscal de Entrada", "Recibo", "ACINFE.INI"},
    {"Configuração de Recibo", "Documento Série 3", "ACINFR.INI"},
    {"Configuração de Documento Série 3", "NF de Saída", "ACINF3.INI"},
};
constexpr int kQuantidadeTipos = int(sizeof(kTipos) / sizeof(kTipos[0]));

QString ArquivoDoTipo(int tipo)
{
    if (!*kTipos[tipo].arquivo)
        return ArquivoLayoutSaida(dmGlobal ? dmGlobal->FilialAtual() : QString());
    return os::FindFileNoCase(PastaLayoutNotaFiscal(), kTipos[tipo].arquivo);
}

} // namespace

// The vector starts with one null slot per layout line, so a line without a widget stays null and
// both loading and saving can index it directly by line number.
TfmNotaFiscalParam::TfmNotaFiscalParam(QWidget* parent)
    : ui::Form("fmNotaFiscalParam", parent), ui_(std::make_unique<Ui::TfmNotaFiscalParam>()),
      controles_(kLinhasLayoutNotaFiscal, nullptr)
{
    ui_->setupUi(this);
    KeyPreview = true;
    SetStayOnTop(true);
    DefaultButton = ui_->bbOK;
    // every control names its line; the table says what kind of value it holds
    for (QWidget* w : findChildren<QWidget*>()) {
        // The property comes from the form's design, so this loop has to run after setupUi. A
        // widget without it gives an invalid QVariant and is skipped, and a number outside 0 to
        // 370 is ignored rather than written past the vector. If two widgets carry the same
        // number, the one found last keeps the slot.
        const QVariant l = w->property("linhaLayout");
        if (l.isValid() && l.toInt() >= 0 && l.toInt() < kLinhasLayoutNotaFiscal)
            controles_[l.toInt()] = w;
    }
    eletronicos_ = std::make_unique<TEletronicosNotaFiscal>(*this, *ui_);
    ui::OnClick(ui_->bbOK, this, [this] { bbOKClick(); });
    ui::OnClick(ui_->bbCancel, this, [this] { bbCancelClick(); });
    ui::OnClick(ui_->btOutraNF, this, [this] { btOutraNFClick(); });
    ui::OnClick(ui_->bbImpressora, this, [this] { bbImpressoraClick(); });
    ui::OnClick(ui_->bbFontes, this, [this] { bbFontesClick(); });
    ui::OnClick(ui_->bbPesq, this, [this] { bbPesqClick(); });
    ui::OnClick(ui_->sbSrvCodOp, this, [this] { sbSrvCodOpClick(); });
}

// Defined here and not in the header because the unique_ptr members need the complete types to
// destroy them, and the header only declares those types.
TfmNotaFiscalParam::~TfmNotaFiscalParam() = default;

void TfmNotaFiscalParam::FormShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // only the first activation loads: the window's own questions and dialogs must not undo the edits
    if (carregado_)
        return;
    // Set before the loading starts, so that another activation during it does not load again.
    carregado_ = true;
    MostraTipo(0);
    eletronicos_->Mostrar();
}

void TfmNotaFiscalParam::FormClose(ui::CloseAction& action)
{
    (void)action;
    eletronicos_->Fechar();
}

bool TfmNotaFiscalParam::FormKeyDown(QKeyEvent* event)
{
    return eletronicos_->TeclaPressionada(event);
}

// tipo_ has to be set first, because ArquivoDoTipo() reads it to choose the file loaded at the
// end.
void TfmNotaFiscalParam::MostraTipo(int tipo)
{
    tipo_ = tipo;
    ui::ShowFirstVisibleTab(*ui_->pcConfiguracao);
    SetCaption(QString::fromUtf8(kTipos[tipo].titulo));
    ui_->btOutraNF->setText(QString::fromUtf8(kTipos[tipo].botao));
    CarregaArquivo(ArquivoDoTipo());
}

QString TfmNotaFiscalParam::ArquivoDoTipo() const
{
    // The leading :: is required: inside the class the plain name finds this member, which takes
    // no argument and hides the free function.
    return ::ArquivoDoTipo(tipo_);
}

void TfmNotaFiscalParam::CarregaArquivo(const QString& caminho)
{
    TraceScope t("TfmNotaFiscalParam.CarregaArquivo");
    t(caminho);
    try {
        const LayoutNotaFiscal layout = LayoutNotaFiscal::Ler(caminho);
        for (const LinhaLayout& d : LinhasLayoutNotaFiscal()) {
            const QString v = layout.Texto(d.linha);
            if (d.linha == kLinhaImpressoraLayout) {
                impressora_ = v;
                continue;
            }
            QWidget* w = controles_[d.linha];
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                e->setText(v);
            } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
                // a "1"/"0" flag only ticks: a "0" leaves the box as it is
                if (d.tipo == TipoLinha::Flag10) {
                    if (v == "1")
                        c->setChecked(true);
                } else {
                    c->setChecked(VerdadeLayout(v, d.linha));
                }
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                // Three ways to restore a combo: an editable one takes the raw text, an integer
                // line holds the item's index, and the others are looked up by their trimmed text.
                // A text that matches no item gives index -1, which leaves the combo without a
                // selection.
                if (c->isEditable())
                    c->setEditText(v);
                else if (d.tipo == TipoLinha::Inteiro)
                    c->setCurrentIndex(InteiroLayout(v, d.linha));
                else
                    c->setCurrentIndex(c->findText(v.trimmed(), Qt::MatchExactly));
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                l->setText(v);
            }
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscalParam.CarregaArquivo", e, caminho);
    }
}

void TfmNotaFiscalParam::GravaConfiguracao(const QString& caminho)
{
    TraceScope t("TfmNotaFiscalParam.GravaConfiguracao");
    t(caminho);
    QStringList linhas;
    // Each table row must add exactly one entry, even an empty one for a line without a widget; a
    // skipped row would shift every later value to the wrong line. The widget tests and value
    // forms mirror those of CarregaArquivo, so a change to one side needs the same change in the
    // other.
    for (const LinhaLayout& d : LinhasLayoutNotaFiscal()) {
        QWidget* w = controles_[d.linha];
        if (d.linha == kLinhaImpressoraLayout)
            linhas << impressora_;
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            linhas << e->text();
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            linhas << (d.tipo == TipoLinha::Flag10 ? (c->isChecked() ? "1" : "0") : (c->isChecked() ? "True" : "False"));
        else if (auto* c = qobject_cast<QComboBox*>(w))
            linhas << (d.tipo == TipoLinha::Inteiro ? QString::number(c->currentIndex()) : c->currentText());
        else if (auto* l = qobject_cast<QLabel*>(w))
            linhas << l->text();
        else
            linhas << QString();
    }
    try {
        GravarLayoutNotaFiscal(caminho, linhas);
    } catch (const db::EAbort&) {
        // Stands before the general handler so that an abort passes on to the caller without the
        // failure message.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscalParam.GravaConfiguracao", e, caminho);
        MostraAviso("Falha ao salvar arquivo de configuração\r" + TratarExcecao(e));
    }
}

void TfmNotaFiscalParam::btOutraNFClick()
{
    // The remainder wraps the last kind to the first: from 3, (3 + 1) % 4 gives 0.
    MostraTipo((tipo_ + 1) % kQuantidadeTipos);
}

void TfmNotaFiscalParam::bbOKClick()
{
    GravaConfiguracao(ArquivoDoTipo());
    // Only the output document offers the copy. It writes the same widget values to the file of
    // index 1 and leaves tipo_ as it is. An abort raised by either write skips the posting and the
    // Close below, so the window stays open.
    if (tipo_ == 0 &&
        MostraPergunta("Deseja salvar essa configuração também como nota fiscal de entrada?", {"Sim", "Não"}) == "Sim")
        GravaConfiguracao(::ArquivoDoTipo(1));
    eletronicos_->PostarEdicoes();
    Close();
}

void TfmNotaFiscalParam::bbCancelClick()
{
    Close();
}

void TfmNotaFiscalParam::bbImpressoraClick()
{
    const QString r = MostraPergunta("Impressora padrão para notas fiscais é " + impressora_ + "\r" +
                                         "Deseja selecionar outra impressora padrão?",
                                     {"Sim", "Limpar", "Não"});
    // "Limpar" empties the name and then still goes on to the printer choice; cancelling there
    // leaves the layout with no printer of its own. "Não" returns with the name unchanged.
    if (r == "Limpar")
        impressora_.clear();
    if (r != "Sim" && r != "Limpar")
        return;
    ui::PrintOptions opcoes;
    opcoes.Printer = impressora_;
    if (ui::interaction().SelectPrinter(opcoes))
        impressora_ = opcoes.Printer.isEmpty() ? os::DefaultPrinterName() : opcoes.Printer;
}

void TfmNotaFiscalParam::bbFontesClick()
{
    QString nome = ui_->laFonteNome->text();
    bool ok = false;
    int tamanho = ui_->laFonteTamanho->text().trimmed().toInt(&ok);
    // A label that is blank or not a whole number gives 0, which DialogoFonte takes as no preset
    // size.
    if (!ok)
        tamanho = 0;
    // DialogoFonte can be replaced from outside, and calling an empty std::function would throw,
    // so it is tested first. The labels change only after an accepted choice, and they are what
    // the save reads.
    if (!DialogoFonte || !DialogoFonte(nome, tamanho))
        return;
    ui_->laFonteNome->setText(nome);
    ui_->laFonteTamanho->setText(QString::number(tamanho));
}

void TfmNotaFiscalParam::bbPesqClick()
{
    MarcaTextoJanelaAtiva();
}

void TfmNotaFiscalParam::sbSrvCodOpClick()
{
    // An operation row in edit or insert is posted before the search opens; without the fiscal
    // data module the step is skipped. The field takes the code only when the search reports a
    // selection.
    if (TdmFiscal* f = dmFiscal(); f && (f->quOperacao.State() == db::DataSetState::dsEdit ||
                                         f->quOperacao.State() == db::DataSetState::dsInsert))
        f->quOperacao.Post();
    QString codigo, r2, r3;
    if (SelecionaPesquisaGeral(tpOperacao, codigo, r2, r3, "cod_op"))
        ui_->edSrvCodOp->setText(codigo);
}

void AbrirConfiguracaoNotaFiscal()
{
    TfmNotaFiscalParam& f = ui::CreateForm(fmNotaFiscalParam);
    f.DefaultCloseAction = ui::CloseAction::caFree;
    f.ShowModal();
    delete fmNotaFiscalParam;
}
