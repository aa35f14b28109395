#pragma once
// The toolbox routines and unit globals that the product rules share: the product-code lookup of typed
// texts, the group loader, and the active window's name that some rules test.
#include <QString>

namespace db { class Query; class DataSet; }
namespace ui { struct GridColumn; }
class QWidget;

// Set by the opening count of a new product; cleared by the product's after-post handling.
extern bool bProdutoNovoCorrente;
// The quantity a bar code of ACEC11CBQ stands for, found by RetornaCodigoProduto (0 when none).
extern double rFatorCodigoBarras;

// The object name of the active window ("fmProduto"), "" when none is active.
QString NomeJanelaAtiva();

// A typed text as a product code, by the company's code-entry option I_ITENS_NF: "1" the product's other
// code (OUTRO_CODIGO), then a bar code of ACEC11CBQ when PRMULTCODBARRAS is "S" (its quantity goes into
// quantidade and rFatorCodigoBarras); "2" the code at the preferred supplier (PRCODIGOFORNECEDOR); "3" the
// description complement; "4" the supplier's own code of AUGM2101 for the given supplier; any other the text
// itself. The answer is upper case, "" when nothing matches; a failure is reported and answers "".
QString RetornaCodigoProduto(const QString& digitado, const QString& fornecedor, QString& produto,
                             double& quantidade);

// Reopens the group dataset on the groups of the parent and code given (an empty one does not narrow),
// plus the extra condition written by the calling code (" and ...", the group aliased Gru); every column of
// the group, its parent's DESCRICAOGRUPOPAI and DESCCOMBO (code, " - ", description), by description.
void CarregaGrupo(const QString& pai, const QString& grupo, db::Query& ds, const QString& condicao);

// Reopens the query on the items of the vehicle model (AUGC23ENIT), every item when the model is 0 or less,
// ordered by description. A failure is reported and the query stays closed.
void CarregaVeicModeloItens(int modelo, db::Query& query);

// The child control of that name of the active window; nullptr when there is none.
QWidget* ComponenteJanelaAtiva(const QString& nome);

// The stock location an item takes by the company's OFVERIFICA: "C" the location whose CLCODIGO is the
// customer, "L" or "A" the operation's own location (AFVC0901.LECODIGO); any other value none. A location
// found is written into the column of the dataset's current row (a browsing dataset is put in edit first).
// Answers the location, "" when none.
QString VerificaLocalEstoqueOperacao(const QString& operacao, const QString& coluna, const QString& cliente,
                                     db::DataSet* ds);

// The session's product quick-search kind: "" the code, "BARRAS", "FORNECEDOR" or "POSICIONAMENTO".
extern QString sTipoPesquisaRapidaProduto;
// The quick-search kind by the letter ("C" the code, "B" bar code, "F" supplier's code, "P" shelf position):
// the field's column retitled, the field's display width and size set, and the query reopened. Another letter
// changes nothing. The column may be null.
void PesquisaRapidaProduto(const QString& letra, const QString& campo, db::Query& query, ui::GridColumn* coluna);
