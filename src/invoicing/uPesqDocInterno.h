#pragma once
// What the exit and entry document searches share: the filters as typed, the statement built from them with
// every typed value written by the literal builders, and its count over the very same from-part and conditions.
#include "platform/db/Field.h"
#include <QDate>
#include <QString>
#include <QStringList>

namespace db { class Query; class DataSet; }

namespace pesqdoc {

// "Onde": the column upper-cased or not, the operator letter of AdicionaFiltro and the affixes of the text.
struct ModoOnde {
    const char* legenda;
    bool maiusculo;
    const char* operador;
    const char* prefixo;
    const char* sufixo;
};
extern const ModoOnde modosOnde[5];   // "Começando com", "Contendo", "Terminando com", "Por Palavra", "Igual"

struct CriterioDocumentos {
    bool entrada = false;
    bool itens = false;              // the item statement
    QString documento;
    int rotuloDocumento = 0;         // "Documento", "Documento NFe", "Chave Doc."
    QString serie;
    bool modelo = false;             // "Modelo" in place of "Série"
    QString filial;
    bool caixa = false;              // "Caixa" in place of "Filial"
    QString operacao, parceiro;      // the operation's description, the customer's or supplier's name
    QString cidade;
    int rotuloCidade = 0;            // "Cidade", "Nome Vendedor", "Operador", "Comprador"
    QDate inicio, fim;
    QString produto;
    bool codigoFornecedor = false;   // "Cód. No Fornecedor"
    QString cfop, numeroSerie, pedido;
    QString campoProduto;            // a field of the product dataset, never typed
    db::FieldType tipoCampoProduto = db::FieldType::ftString;
    QString valorCampoProduto;
    QString localEstoque;
    bool ocultarCancelados = true;
    int onde = 1;
    int ordem = 0;
};

struct SQLDocumentos {
    QString sql;                     // the list's statement
    QString contagem;                // select count(*) over the same from-part and conditions
    QString tabela, alias;           // of the user-defined fields
};

SQLDocumentos MontaSQLDocumentos(const CriterioDocumentos& c);

// The matched filter of a column (" and ..." or "").
QString FiltroOnde(const QString& coluna, const QString& texto, int onde, bool collate = true);

// Base statements of "Mostrar Itens" and the reload on one document: the select and from-part with the base
// condition, ready for " and ..." conditions.
QString SelecaoDocumentos(bool entrada);
QString SelecaoItens(bool entrada, bool numeroSerieUnidade);
QString CondicaoBase(bool entrada);

// Opens a list: user-defined fields under UGCREATORPESQUISA "S"/"D", the SQL traced before and the end after,
// the masks set.
void AbreLista(db::Query& q, const QString& sql, const QString& tabela, const QString& alias);

// Document numbers are kept as integers and shown with six digits.
QString NumeroDocumento(const QString& valor);

QString ParametroEmpresa(const QString& campo);

} // namespace pesqdoc

class QAbstractButton;
class QWidget;
class QLineEdit;
class QDateEdit;
namespace ui { class DBGrid; }

namespace pesqdoc {

// A label that cycles through its captions when clicked.
void CiclaRotulo(QAbstractButton* rotulo, const QStringList& legendas);
// The index of the checked radio button group + index (0 when none).
int MarcadoGrupo(const QWidget& janela, const QString& grupo);
void MascaraDinheiro(db::DataSet& ds);
QString TextoCampo(const db::DataSet& ds, const char* campo);
// Export of the focused grid (one of the two): nothing when another control has the focus.
void ExportaGrade(ui::DBGrid* documentos, ui::DBGrid* itens, bool excel);
// F5: the text date edits or the calendar pickers.
void AlternaPeriodo(QLineEdit* inicio, QLineEdit* fim, QDateEdit* calendarioInicio, QDateEdit* calendarioFim);
// The period of the filters: the calendar pickers when shown, else the text edits ("dd/MM/yyyy" texts).
QString DataPeriodo(const QLineEdit* texto, const QDateEdit* calendario);

} // namespace pesqdoc

#include "platform/db/DataSet.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"

namespace pesqdoc {

// Walks the selected rows with the display frozen and the busy cursor, restored in
// every case.
template <class Fn>
void PercorreSelecionados(ui::DBGrid& grade, db::DataSet& ds, Fn fn)
{
    ui::BusyCursor ampulheta;
    ds.DisableControls();
    const db::Bookmark atual = ds.GetBookmark();
    try {
        for (const db::Bookmark b : grade.SelectedRows()) {
            ds.GotoBookmark(b);
            fn();
        }
    } catch (...) {
        if (ds.BookmarkValid(atual))
            ds.GotoBookmark(atual);
        ds.EnableControls();
        throw;
    }
    if (ds.BookmarkValid(atual))
        ds.GotoBookmark(atual);
    ds.EnableControls();
}


} // namespace pesqdoc

namespace report { class Band; class Report; class ReportObject; }

namespace pesqdoc {
// The title band both prints share: company, tax number, system, title, program, date and time.
void BandaTituloPesquisa(report::Report& r, const QString& titulo);
// The page footer "Página:  " with the page number.
void RodapePaginaPesquisa(report::Report& r);
// Money and quantities as the prints write them ("1.234,56").
QString ValorImpresso(double v);
// Both prints' start: the lists traced and named for the layout, the title band.
void IniciaImpressao(report::Report& r, db::Query& consulta, db::Query& itens, const QString& titulo);
// The item list of a printed document: `colunas` of the item (It) and product (Prod), in sequence order, on
// :cod_cli, :documento, :serie_doc and :operacao_doc; the closed collection's lines left out.
QString SQLItensImpressao(const QString& colunas);
// Those parameters from the document row, with `documento` as its number.
void ParametrosItensImpressao(db::Query& itens, const db::DataSet& doc, int documento);
// A data field of a band; with a mask, right-aligned.
report::ReportObject& CampoImpresso(report::Band& b, const QString& nome, double x, double y, double w,
                                    const QString& ds, const QString& campo, const QString& mascara = {});
// The group header's "Documento" and "Data", and its "Operação" and "Tab.Venc." line (the operation's field
// returned).
void CabecalhoDocumentoData(report::Band& g);
report::ReportObject& CabecalhoOperacao(report::Band& g, double larguraTabela);
} // namespace pesqdoc

#include "invoicing/uPesqDoc.h"
#include "platform/ui/Form.h"
#include <functional>
#include <memory>

namespace pesqdoc {

// Creates the window, lets `prepara` set its mode, shows it modally and lets `le` read the result while the
// window still exists; both lists are closed and the window freed in every case.
template <class Janela>
bool ExecutaPesquisa(Janela*& global, const std::function<void(Janela&)>& prepara,
                     const std::function<bool(Janela&)>& le)
{
    auto janela = std::make_unique<Janela>();
    janela->BindGlobal(&global);
    global = janela.get();
    bool r = false;
    try {
        prepara(*janela);
        if (janela->ShowModal() == ui::mrOk)
            r = le(*janela);
    } catch (...) {
        janela->quConsulta.Close();
        janela->quAux.Close();
        throw;
    }
    janela->quConsulta.Close();
    janela->quAux.Close();
    return r;
}

inline bool Aberta(const db::DataSet& ds) { return ds.Active() && !ds.IsEmpty(); }

// The controls of a search's form that the frame works on (uPesqDoc.h).
template <class Tela>
TelaPesquisaDocumentos ControlesDe(Tela& t)
{
    return {t.bbOk,       t.dbgdConsulta, t.dbgdItens,   t.stbStatus,     t.ckPesquisarPorItem,
            t.sbOperacao, t.sbProduto,    t.edOperacao,  t.edProduto,     t.edDocumento,
            t.edDataInicial, t.edDataFinal, t.dtpDataInicial, t.dtpDataFinal};
}

// The online window (an entry of the sibling packages): the one open shown again, else a new one that stays on
// top and is freed when closed.
template <class Janela>
void AbreOnLine(Janela*& global)
{
    if (global && global->bOnLine) {
        global->Show();
        global->raise();
        return;
    }
    auto* janela = new Janela();
    janela->BindGlobal(&global);
    global = janela;
    janela->bOnLine = true;
    janela->SetStayOnTop(true);
    janela->DefaultCloseAction = ui::CloseAction::caFree;
    janela->Show();
}

// On close: the layouts of the grids shown and, unless UGRECUPERAPESQ is "N", the window's.
void SalvaConfiguracaoPesquisa(ui::Form& janela, ui::DBGrid* documentos, ui::DBGrid* itens);

} // namespace pesqdoc
