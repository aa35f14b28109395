/*
 * Shows the NCM dataset of the auxiliary module in a modal grid and hands the code of the
 * confirmed row back to the caller. SelecionaNCM makes the window, which opens the dataset if
 * needed; a confirmed double click ends the modal loop with mrOk, and only then is NCCODIGO read
 * from the grid's current row. The extern "C" form wraps the same path for callers that pass a
 * plain byte buffer.
 */
#include "catalogue/uProdutoNCM.h"
#include "ui_uProdutoNCM.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "search/uPopupPesquisa.h"
#include <QByteArray>
#include <cstring>

TfmProdutoNCM* fmProdutoNCM = nullptr;

namespace {

// Runs during static initialisation, so the window is registered by name before any instance
// exists.
const bool ncmRegistrada = [] {
    RegistrarJanelaModulo("TfmProdutoNCM", fmProdutoNCM);
    return true;
}();

// The auxiliary module's NCM dataset (nullptr, with a trace, while its owner has not registered it).
db::DataSet* ncmDados()
{
    db::DataSet* ds = dmGlobal ? dmGlobal->DataSetPorNome("quNCM") : nullptr;
    if (!ds)
        Log("[TfmProdutoNCM]", "quNCM não registrado pelo módulo auxiliar");
    return ds;
}

struct ncmColuna {
    const char* campo;
    const char* titulo;
    int largura;
};
const ncmColuna ncmColunas[] = {{"NCCODIGO", "Código", 67}, {"NCDESCRICAO", "Descrição", 207}, {"NCIPI", "% IPI", 37},
                                {"NCII", "% Índice Imp.", 68}, {"NCCUSTO", "Custo", 53}};

} // namespace

TfmProdutoNCM::TfmProdutoNCM(QWidget* parent) : ui::Form("fmProdutoNCM", parent), ui_(std::make_unique<Ui::TfmProdutoNCM>())
{
    (void)ncmRegistrada;
    ui_->setupUi(this);
    setObjectName("fmProdutoNCM");
    SetCaption("NCM - Nomenclatura Comum do Mercosul");
    SetClientSize(485, 302);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    AutoPlace = false;
    ui::DBGrid& g = *ui_->dbgdNCM;
    {
        ui::ColumnsUpdate lote(g);
        for (const ncmColuna& c : ncmColunas)
            g.AddColumn(c.campo, c.titulo, c.largura);
    }
    // creation opens the dataset
    if (db::DataSet* ds = ncmDados()) {
        // The dataset is shared: it may be open already, and the destructor does not close it, so
        // it stays open after the window goes.
        if (!ds->Active())
            ds->Open();
        g.SetDataSet(ds);
    }
    g.setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(&g, &QWidget::customContextMenuRequested, this, [&g](const QPoint& p) { MostraPopupGeral(g, p); });
    g.OnDblClick = [this] { dbgdNCMDblClick(); };
}

TfmProdutoNCM::~TfmProdutoNCM() = default;

ui::DBGrid& TfmProdutoNCM::Grade() { return *ui_->dbgdNCM; }

void TfmProdutoNCM::resizeEvent(QResizeEvent* e)
{
    ui::Form::resizeEvent(e);
    ui_->dbgdNCM->setGeometry(rect());
}

void TfmProdutoNCM::dbgdNCMDblClick()
{
    if (MostraPergunta("Tem certeza de que deseja selecionar NCM?", {"Sim", "Não"}) == "Sim")
        SetModalResult(ui::mrOk);
}

bool SelecionaNCM(QString& codigo)
{
    TraceScope t("[SelecionaNCM]");
    CriarDataOut();
    if (!ncmDados())
        RotinaNaoDisponivel("quNCM");
    std::unique_ptr<TfmProdutoNCM> janela(new TfmProdutoNCM());
    fmProdutoNCM = janela.get();
    // Clears the global pointer on every way out, an exception included. Declared after janela, it
    // runs first, so fmProdutoNCM never points at a destroyed window.
    struct Limpa {
        ~Limpa() { fmProdutoNCM = nullptr; }
    } limpa;
    if (janela->ShowModal() == ui::mrOk) {
        // On an empty grid the confirmation changes nothing: codigo keeps the value it came in
        // with.
        if (db::DataSet* ds = janela->Grade().DataSet(); ds && ds->Active() && !ds->IsEmpty())
            codigo = ds->FieldByName("NCCODIGO").AsString();
    }
    return true;
}

// For the sibling packages: the code in and out as UTF-8 in the caller's buffer of `tamanho` bytes.
extern "C" __attribute__((visibility("default"))) bool SelecionaNCM(char* codigo, int tamanho)
{
    // The read is bounded by tamanho, so a buffer filled to its end without a terminator is not
    // overrun.
    QString c = codigo && tamanho > 0 ? QString::fromUtf8(codigo, int(qstrnlen(codigo, size_t(tamanho)))) : QString();
    bool r = true;
    ui::Guard([&] { r = SelecionaNCM(c); });
    if (codigo && tamanho > 0) {
        const QByteArray b = c.toUtf8();
        // One byte is kept for the terminator: with tamanho 9, a code of 10 bytes is cut to 8 and
        // codigo[8] becomes the zero.
        const int n = std::min<int>(int(b.size()), tamanho - 1);
        std::memcpy(codigo, b.constData(), size_t(n));
        codigo[n] = '\0';
    }
    return r;
}
