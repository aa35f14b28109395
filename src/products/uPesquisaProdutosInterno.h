#pragma once
// What the product search's files share (not for other folders).
#include <QComboBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include "platform/db/Field.h"

class QEvent;
class QKeyEvent;
class QMenu;
class QTabWidget;
class QWidget;
class TfmPesquisaProdutos;
struct TCriteriosPesquisaProdutos;
namespace db { class Query; }
namespace ui { class MaskEdit; }

namespace pesqprod {

QString Param(const QString& campo);
int Especifico();
// The index of the checked radio button named grupo + index.
int Marcado(const QWidget* janela, const QString& grupo, int quantos);
// The open traces of the window's queries ("[" + name + "Open]" with the statement and its parameters).
void LigarTraceAbertura(db::Query& q);
void MostraAba(QTabWidget& paginas, QWidget* aba, bool visivel);
// The ten location fields, the six band fields (their names).
QStringList CamposLocalFaixa();
// The free column chosen by its caption: the column of ACEC1101 and its type.
void CampoLivre(const QString& legenda, QString& coluna, db::FieldType& tipo);
// The open sales order and its items, as the statement reads them.
void PedidoAberto(TCriteriosPesquisaProdutos& c);
// Quoted items must be justified (PVITEMCOTADO "S" or "P").
bool JustificaItemCotado();

void PesquisaGrupo(ui::MaskEdit& campo);
void PesquisaFornecedor(ui::MaskEdit& campo);
// The result's double click: confirms, or shows the product's details under quoted-item justification.
void ConfirmaOuDetalha(TfmPesquisaProdutos& f);
// Before the result scrolls or closes: the looked-at product recorded as a quoted item.
void CapturaItemCotado(TfmPesquisaProdutos& f);

// Switches the result's per-row calculations; answers how they were.
bool Calculos(TfmPesquisaProdutos& f, bool ligados);
// The simulator's last row (the largest discount with the lowest price); false when it has none.
bool UltimaLinhaSimulador(TfmPesquisaProdutos& f, double& preco, double& desconto);

QMenu* MontaPopup(TfmPesquisaProdutos& f);
void AntesDoPopup(TfmPesquisaProdutos& f, QMenu& menu);
bool TeclaPesquisa(TfmPesquisaProdutos& f, QKeyEvent* evento);

} // namespace pesqprod
