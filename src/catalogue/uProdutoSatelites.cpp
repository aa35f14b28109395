// The product's satellite tabs: its suppliers (with their operation's taxes), alternative descriptions,
// similar groups, applications (types and models it fits) and similar products of other makers. The grids
// edit the data module's datasets, whose rules check and number the rows.
#include "catalogue/uProduto.h"
#include "catalogue/uProdutoInterno.h"
#include "core/uEntradasPacotes.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "products/dmProdutos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "search/uPopupPesquisa.h"
#include "ui_uProduto.h"
#include <QColor>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPoint>
#include <QVariant>
#include <QVariantList>

using namespace cadprod;

namespace {

// The taxes of an entry operation that a supplier row takes.
const char* const impostosOperacao = "select\r    op.icms,\r    op.perc_calc as icmsbase,\r    op.oficmssubst,\r"
                                     "    op.oficmssubstbase,\r    op.oficmsdiferencial,\r    op.ofirrf,\r"
                                     "    op.ofinss,\r    op.ofpis,\r    op.ofcofins,\r    op.ofissqn,\r"
                                     "    op.funrural\rfrom\r    afvc0901 op\rwhere\r    op.cod_op = :COD_OP";

} // namespace

namespace cadprod {

// Asks the auxiliary module for one of its queries by name. The result is null when the answer
// holds no object or one that is not a db::Query, so callers must test it. The pointer is borrowed
// and must not be deleted by them.
db::Query* ConsultaAuxiliar(const QString& nome)
{
    QVariantList a{nome};
    return dynamic_cast<db::Query*>(siblings::Call("Mor3Out70", "RetornaOutQuery", a).value<QObject*>());
}

// Leaving the control (not a list dropping over it, nor another window taking the focus) runs the action.
void AoSairDe(QWidget* controle, std::function<void()> acao)
{
    // A null control is accepted and leaves nothing connected.
    if (controle)
        ui::OnFocusChange(controle, [acao = std::move(acao)](bool entrando) {
            // The event fires on gaining and on losing focus; entrando false is the loss.
            if (!entrando)
                acao();
        });
}

void PopupGeral(ui::DBGrid* grade, QObject* dono)
{
    // Qt emits customContextMenuRequested only under this policy, so without it the connection
    // below would stay silent.
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(grade, &QWidget::customContextMenuRequested, dono,
                [grade](const QPoint& p) { MostraPopupGeral(*grade, p); });
}

// Copies the ICMS and ISSQN of an entry operation into a supplier row and tells whether the
// operation was found. The row must already be in edit, and posting it is left to the caller. For
// an unknown operation the row's taxes stay as they were.
bool ImpostosOperacaoFornecedor(db::DataSet& linha, const QString& operacao)
{
    db::Query impostos(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quImpostosOperacao");
    impostos.SetSQLText(QString::fromUtf8(impostosOperacao));
    impostos.ParamByName("COD_OP").SetAsString(operacao.trimmed());
    impostos.Open();
    // Kept in a variable because the query is closed before the result is returned.
    const bool achou = !impostos.IsEmpty();
    if (achou) {
        linha.FieldByName("FIPRODUTOICMS").SetValue(impostos.FieldByName("ICMS").Value());
        linha.FieldByName("FIPRODUTOISSQN").SetValue(impostos.FieldByName("OFISSQN").Value());
    }
    impostos.Close();
    return achou;
}

} // namespace cadprod

// Connects the controls of the satellite tabs to their handlers. It reads ui_, so the interface
// has to be set up beforehand.
void TfmProduto::LigaSatelites()
{
    Ui::TfmProduto& u = *ui_;
    ui::OnClick(u.sbPesqFornec, this, [this] { sbPesqFornecClick(); });
    ui::OnClick(u.bbAplicacaoIncluir, this, [this] { bbAplicacaoIncluirClick(); });
    ui::OnClick(u.bbAplicacaoSalvar, this, [this] { bbAplicacaoSalvarClick(); });
    ui::OnClick(u.bbAplicacaoImportar, this, [this] { bbAplicacaoImportarClick(); });
    ui::OnClick(u.bbSimilarNovo, this, [this] { bbSimilarNovoClick(); });
    ui::OnClick(u.bbSimilarSalvar, this, [this] { bbSimilarSalvarClick(); });
    // the partner register on the partner a caption names
    auto registro = [](std::function<QString()> codigo) {
        // The code is passed as a function and read at the click, so it belongs to the record
        // current at that moment and not to the one loaded when the caption was connected. The
        // menu item runs first, and the partner is loaded only if dmParceiros exists afterwards.
        return [codigo] {
            ExecutaItemMenu("miPrincFornecedorCadFornecedor");
            if (dmParceiros)
                dmParceiros->CarregaPrestador(codigo());
        };
    };
    CliqueLegenda(u.laFornecedor, registro([] { return Texto(Produtos(), "COD_FORNECEDOR"); }));
    CliqueLegenda(u.Label123, registro([] {
        // The similar products may not be open yet or may have no rows; the code is then empty and
        // no field is read.
        db::Query& s = P().quProdSim;
        return s.Active() && !s.IsEmpty() ? Texto(s, "FOCODIGO") : QString();
    }));
    CliqueLegenda(u.Label116, [] { pacotes::ShowJanela("Prd", "fmProdutoTipo"); });
    CliqueLegenda(u.Label117, [] { pacotes::ShowJanela("Out", "fmVeicModelo"); });
    AoSairDe(u.dblcAplicModelo, [this] { dblcAplicModeloExit(); });
    // Qt emits editingFinished on Enter and again on loss of focus. The handler copes with this by
    // comparing the text with the remembered code.
    ui::Connect(u.dbedCodFornec, &QLineEdit::editingFinished, this, [this] { dbedCodFornecExit(); });

    // The column's field name is passed on because the button serves more than one column, and the
    // handler chooses the search by it.
    u.dbgdProdutoFornecedores->OnEditButtonClick = [this](ui::GridColumn& c) {
        dbgdProdutoFornecedoresEditButtonClick(c.FieldName);
    };
    u.dbgdProdutoDescAlt->OnEditButtonClick = [this](ui::GridColumn& c) { dbgdProdutoDescAltEditButtonClick(c.FieldName); };
    u.dbgdGrupoSimilar->OnEditButtonClick = [this](ui::GridColumn&) { dbgdGrupoSimilarEditButtonClick(); };
    // The flag tells whether the grid's layout is saved after a click on a title. The
    // init-captures g and s are needed because structured bindings cannot be captured directly
    // before C++20.
    for (auto [grade, salva] : {std::pair{u.dbgdProdutoFornecedores, true}, {u.dbgdProdutoDescAlt, true},
                                {u.dbgdProdutoAplic, false}, {u.dbgdProdutoSimilar, false}})
        grade->OnTitleClick = [g = grade, s = salva](ui::GridColumn& coluna) {
            // The event hands over the column itself, while dbgdGeralTitleClick wants its
            // position, so the position is found by comparing addresses.
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &coluna)
                    dbgdGeralTitleClick(*g, i);
            if (s)
                SalvarConfiguracaoDBGridComNome(*g, false, g->objectName());
        };
    for (ui::DBGrid* g : {u.dbgdProdutoFornecedores, u.dbgdProdutoDescAlt, u.dbgdGrupoSimilar, u.dbgdProdutoAplic,
                          u.dbgdProdutoSimilar})
        PopupGeral(g, this);
    // inactive applications in silver
    u.dbgdProdutoAplic->OnCellColor = [](int, ui::GridColumn&, ui::CellStyle& estilo) {
        // An empty PRAPATIVO, or a value other than "N", leaves the cell's style as it is.
        if (Texto(P().quProdAplic, "PRAPATIVO") == "N") {
            estilo.Background = QColor(192, 192, 192);
            estilo.Foreground = Qt::black;
        }
    };
}

// ---------------------------------------------------------------- suppliers
void TfmProduto::sbPesqFornecClick()
{
    db::Query& q = Produtos();
    EditaSeNavegando(q);
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo, Vale(chave::recuperaPesquisa)))
        return;
    // Types "F" and "I" pass without a message; the value is trimmed before it is compared.
    if (tipo.trimmed() != "F" && tipo.trimmed() != "I")
        MostraErro("Prestador selecionado não é do tipo Fornecedor");
    q.FieldByName("COD_FORNECEDOR").SetAsString(codigo);
}

void TfmProduto::dbgdProdutoFornecedoresEditButtonClick(const QString& campo)
{
    db::Query& f = P().quProdXForn;
    if (!f.Active())
        return;
    // Upper case lets the comparison ignore how the grid's column spells the field name. Columns
    // other than the two handled here do nothing.
    const QString coluna = campo.toUpper();
    if (coluna == "FORNECEDOR") {
        QString codigo, tipo;
        if (!SelecionaFornecedor(codigo, tipo, Vale(chave::recuperaPesquisa)))
            return;
        // The row goes into edit only after a supplier was chosen, so a cancelled search leaves it
        // untouched.
        EditaSeNavegando(f);
        f.FieldByName("FORNECEDOR").SetAsString(codigo);
    } else if (coluna == "FICOD_OP") {
        QString operacao, r2, r3;
        if (!SelecionaPesquisaGeral(tpOperacaoEntrada, operacao, r2, r3, "COD_OP"))
            return;
        EditaSeNavegando(f);
        f.FieldByName("FICOD_OP").SetAsString(operacao);
        // Has to come after the edit call and before the post, so that the operation and its taxes
        // are stored together. This branch posts at once, while the supplier branch leaves the row
        // open.
        ImpostosOperacaoFornecedor(f, operacao);
        f.Post();
    }
}

// Carries a changed manufacturer code over to the product's rows in ACEC11PRPR. Rows holding a
// code other than the remembered one are not touched. It does nothing unless the integra setting
// is on and a product is loaded.
void TfmProduto::dbedCodFornecExit()
{
    if (!Vale(chave::integra))
        return;
    db::Query& q = Produtos();
    if (!q.Active() || q.IsEmpty())
        return;
    const QString novo = ui_->dbedCodFornec->text().trimmed();
    const QString antigo = d->codigoFornecedorLembrado.trimmed();
    // Also stops a repeated signal for the same text from running the update again.
    if (novo == antigo)
        return;
    // in the open transaction: it is stored with the product, or undone with it
    Executa(" update ACEC11PRPR sim \r set sim.prprcodigofabricante = :NOVO\r where sim.prcodigo = :PRODUTO\r"
            " and sim.prprcodigofabricante = :ANTIGO",
            {{"NOVO", novo}, {"PRODUTO", CodigoAtual()}, {"ANTIGO", antigo}});
    // Set after the update, so if that raises, the old code is still remembered and the next exit
    // tries again. Going from "A1" to "B2" changes the rows with "A1", and from then on "B2" is
    // the code to look for.
    d->codigoFornecedorLembrado = novo;
}

// ---------------------------------------------------------------- descriptions and similar groups
void TfmProduto::dbgdProdutoDescAltEditButtonClick(const QString& campo)
{
    db::Query& desc = P().quProdDesc;
    if (campo.compare("DACODIGOEMITENTE", Qt::CaseInsensitive) != 0 || !desc.Active())
        return;
    QString codigo, nome, tipo;
    bool escolheu = false;
    // The two searches take their arguments in different orders: the client search starts with the
    // name, the supplier search with the code. An answer other than "Clientes" leads to the
    // supplier search.
    if (MostraPergunta("Deseja efetuar pesquisa de clientes ou fornecedores?", {"Clientes", "Fornecedores"}) == "Clientes")
        escolheu = SelecionaCliente(nome, codigo, tipo, Vale(chave::recuperaPesquisa));
    else
        escolheu = SelecionaFornecedor(codigo, tipo, Vale(chave::recuperaPesquisa));
    if (!escolheu)
        return;
    EditaSeNavegando(desc);
    desc.FieldByName("DACODIGOEMITENTE").SetAsString(codigo);
}

// Stores just the group's code; the description returned by the search is not written to the row.
void TfmProduto::dbgdGrupoSimilarEditButtonClick()
{
    db::Query& g = P().quProdGru;
    if (!g.Active())
        return;
    QString codigo, descricao, r3;
    if (!SelecionaPesquisaGeral(tpGrupo, codigo, descricao, r3, "CODIGO", "DESCRICAO", "CODIGO"))
        return;
    EditaSeNavegando(g);
    g.FieldByName("GRCODIGO").SetAsString(codigo);
}

// ---------------------------------------------------------------- applications
namespace cadprod {

// Loads the applications of a product and refreshes the lists behind them. The first call also
// finds the list queries and attaches them to the controls; later calls reuse them and reload the
// data. Either control may be null.
void ListasAplicacao::Abre(const QString& produto, ui::DBLookupComboBox* listaModelo, ui::DBLookupComboBox* listaItens,
                           const QString& rotina)
{
    TraceScope t("[" + rotina + "]");
    TdmProdutos& p = P();
    p.CarregaProdutoAplicacao(produto);
    // Closed and reopened so that types registered since the last call show up.
    p.tbProdTipo.Close();
    p.tbProdTipo.Open();
    if (!preparadas) {
        modelo = ConsultaAuxiliar("quVeicMod");
        if (!modelo) {
            // without the auxiliary module's model list, the models themselves, read only
            t("quVeicMod ausente: lista de modelos da janela");
            // The unique_ptr owns this substitute, while modelo is a plain pointer in both cases,
            // so the rest of the code need not know where the query came from.
            modeloProprio = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVeicMod");
            modeloProprio->SQL = QStringList{"select ENCODIGO, ENDESCRICAO from AUGC23EN", "order by ENDESCRICAO"};
            modelo = modeloProprio.get();
        }
        if (listaModelo) {
            listaModelo->SetListSource(modelo, "ENCODIGO", "ENDESCRICAO");
            // With this setting the list edits the ENCODIGO of the product itself.
            if (Vale(chave::modeloProprio))
                listaModelo->Link().Bind(&Produtos(), "ENCODIGO");
        }
    }
    // Runs on each call, not just the first. The substitute query is reopened here, whereas the
    // auxiliary module's query is reloaded by the module.
    if (modeloProprio) {
        modelo->Close();
        modelo->Open();
    } else {
        siblings::Call("Mor3Out70", "CarregaVeicModelo", {0, QString()});
    }
    if (!preparadas) {
        modeloItens = ConsultaAuxiliar("quVeicModIt");
        if (!modeloItens) {
            // Gets no statement here; ModeloDeixado later hands the query to
            // CarregaVeicModeloItens.
            modeloItensProprio =
                std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVeicModIt");
            modeloItens = modeloItensProprio.get();
        }
        if (listaItens)
            listaItens->SetListSource(modeloItens, "ENITCODIGO", "ENITDESCRICAO");
        // Set at the end because both preparation blocks test it: set in the first, it would skip
        // the list of items. If something raises on the way, it stays false and the next call
        // prepares again.
        preparadas = true;
    }
}

void ListasAplicacao::ModeloDeixado(ui::DBLookupComboBox& listaModelo)
{
    // The items query is null until Abre has run, and leaving the control before that does
    // nothing.
    if (!modeloItens)
        return;
    // An empty choice has a null key and is passed on as model 0.
    const QVariant m = listaModelo.KeyValue();
    CarregaVeicModeloItens(m.isNull() ? 0 : m.toInt(), *modeloItens);
}

} // namespace cadprod

// Null until the application lists have been opened once. The caller does not own the query.
db::Query* TfmProduto::ModeloAplicacao() const { return d->aplicacao.modelo; }
db::Query* TfmProduto::ItensModeloAplicacao() const { return d->aplicacao.modeloItens; }

void TfmProduto::ProdutoAbreListaAplicacaoModelo()
{
    d->aplicacao.Abre(CodigoAtual(), ui_->dblcAplicModelo, ui_->dblcAplicItemModelo,
                      "TfmProduto.ProdutoAbreListaAplicacaoModelo");
}

void TfmProduto::dblcAplicModeloExit() { d->aplicacao.ModeloDeixado(*ui_->dblcAplicModelo); }

void TfmProduto::bbAplicacaoIncluirClick()
{
    db::Query& a = P().quProdAplic;
    if (!a.Active())
        P().CarregaProdutoAplicacao(CodigoAtual());
    // Read before the insert, because the insert moves the dataset to the new row. The new
    // application then starts with the type of the one that was current, which helps when several
    // of the same type are entered. With no rows the variant is null and the type is left blank.
    const QVariant tipo = a.IsEmpty() ? QVariant() : a.FieldByName("PNCODIGO").Value();
    dmGlobal->InserirRegistro(a);
    if (!tipo.isNull())
        a.FieldByName("PNCODIGO").SetValue(tipo);
    ui_->dblcAplicTipo->setFocus();
}

void TfmProduto::bbAplicacaoSalvarClick() { dmGlobal->SalvarAlteracoes(P().quProdAplic); }

// ---------------------------------------------------------------- similar products
void TfmProduto::bbSimilarNovoClick()
{
    db::Query& s = P().quProdSim;
    // The dataset is opened on demand, so the button works even if the similar products have not
    // been loaded for this product yet.
    if (!s.Active())
        P().CarregaProdutoSimilaridade(CodigoAtual());
    dmGlobal->InserirRegistro(s);
    ui_->dbedSimilarCodigo->setFocus();
}

void TfmProduto::bbSimilarSalvarClick() { dmGlobal->SalvarAlteracoes(P().quProdSim); }
