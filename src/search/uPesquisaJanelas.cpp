// The one opener of the pickers and registers on the grid window: each routine describes its window
// (kind, caption, width, options, columns, panels, layout) and keeps in code only what it does differently.
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include <QString>
#include <QStringList>

// The previous fmPesquisa is kept for the destructor to put back, so a list opened from within
// another list unwinds in reverse order.
JanelaDaLista::JanelaDaLista() : anterior_(fmPesquisa), janela_(new TfmPesquisa()) { fmPesquisa = janela_; }

JanelaDaLista::~JanelaDaLista()
{
    // The window may already have been destroyed by the time this runs; the test keeps it from
    // being deleted a second time.
    if (janela_)
        delete janela_.data();
    fmPesquisa = anterior_;
}

void AcrescentaColunasGrade(ui::DBGrid& g, const std::vector<TColunaJanela>& colunas)
{
    for (const TColunaJanela& c : colunas) {
        ui::GridColumn& col = g.AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);
        col.Visible = !(c.opcoes & colOculta);
        col.ReadOnly = c.opcoes & colSomenteLeitura;
        col.EllipsisButton = c.opcoes & colBotao;
        col.PickList = c.lista;
    }
}

void MontaJanelaGrade(TfmPesquisa& f, const TJanelaGrade& d, db::DataSet* ds)
{
    f.tpdTipoCorrente = d.tipo;
    // A null dataset falls back to the window's own memory table.
    f.SetDataSet(ds ? ds : &f.JvMdGeral);
    f.SetCaption(d.titulo);
    // Width 0 leaves the window at its default size; the height is not touched either way.
    if (d.largura > 0)
        f.SetClientSize(d.largura, f.height());
    ui::DBGrid& g = *f.dbgdPesquisa;
    if (d.opcoes & janSomenteLeitura) {
        g.ReadOnly = true;
        g.SetRowSelect(true);
    }
    if (d.opcoes & janMultiSelecao)
        g.SetMultiSelect(true);
    f.PopupGeral = d.opcoes & janPopupGeral;
    if (d.opcoes & janPopupSeleciona)
        f.PopupMenu = f.puSeleciona;
    AcrescentaColunasGrade(g, d.colunas);
    for (std::size_t i = 0; i < d.paineis.size(); ++i) {
        // Panels the window already has are reused and missing ones are added. A negative width
        // leaves an existing panel as wide as it is and gives a new one 50, so {-1, ""} on an
        // existing panel just blanks its text.
        ui::StatusPanel& p = int(i) < f.stInformacao->Count() ? f.stInformacao->Panels(int(i))
                                                              : f.stInformacao->AddPanel(d.paineis[i].largura >= 0 ? d.paineis[i].largura : 50);
        if (d.paineis[i].largura >= 0)
            p.SetWidth(d.paineis[i].largura);
        p.SetText(QString::fromUtf8(d.paineis[i].texto));
    }
    // The stored layout goes on last because it works on the columns added above.
    if (d.layout)
        SalvarConfiguracaoDBGridComNome(g, true, QString::fromUtf8(d.layout));
}

const QStringList& DiasDaSemana()
{
    static const QStringList dias{"1 - Domingo", "2 - Segunda", "3 - Terça", "4 - Quarta",
                                  "5 - Quinta",  "6 - Sexta",   "7 - Sábado"};
    return dias;
}
