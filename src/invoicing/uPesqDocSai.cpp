// The exit document search: the window, its search and commands, and the pickers.
#include "invoicing/uPesqDocSai.h"
#include "invoicing/uPesqDocInterno.h"
#include "invoicing/uVendasSaldo.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uDataModProdutos.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageHook.h"
#include "platform/ui/StatusPanels.h"
#include "products/uPesquisaProdutos.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include "shared/uXls.h"
#include "ui_uPesqDocSai.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <exception>
#include <utility>

// Searches the exit documents and their items, and lets other windows pick from the result. The
// form collects the filters into a CriterioDocumentos, MontaSQLDocumentos turns that into a list
// query and a count, and the rows land in quConsulta for documents or quAux for items, each with
// its own grid. Menu commands then act on the current or selected rows: show items, print, or
// import into a balance, a sales order or a service order. The picker functions at the end run the
// same window through the global pointer, with one callback to prepare it and one to read the
// choice. FormShow restores the saved layout and filters first and applies the forced values
// after, so its order matters. Calculated return columns borrow the shared query
// dmGlobal->quLacoAux.
TfmPesquisaDocumentosSaida* fmPesquisaDocumentosSaida = nullptr;

using namespace pesqdoc;

namespace {

// The comma operator makes the void-like call yield true, so a namespace constant can carry the
// registration and it runs during static initialisation, with no explicit call elsewhere in this
// code.
const bool fmPesquisaDocumentosSaidaRegistrada =
    (RegistrarJanelaModulo("TfmPesquisaDocumentosSaida", fmPesquisaDocumentosSaida), true);

// The labels that cycle through their captions when clicked.
const QStringList rotulosDocumentoSaida{"Documento", "Documento NFe", "Chave Doc."};
// These captions are part of the search logic as well as text on screen. Criterio passes on the
// position of the document and city captions, and compares the series, branch and product captions
// with literals, so rewording or reordering a list means changing Criterio too.
const QStringList rotulosSerieSaida{"Série", "Modelo"};
const QStringList rotulosFilialSaida{"Filial", "Caixa"};
// The position is what reaches the criteria: with "Operador" showing, rotuloCidade is 2. A caption
// inserted in the middle would shift the meaning of those after it.
const QStringList rotulosCidadeSaida{"Cidade", "Nome Vendedor", "Operador", "Comprador"};
// Criterio treats a caption other than "Código Produto" as a search by the supplier's code.
const QStringList rotulosProdutoSaida{"Código Produto", "Cód. No Fornecedor"};

// The list's columns and their fields' display labels; the key columns are named as the print and the item
// grid name them, the city, seller and buyer as the city filter's captions.
const std::pair<const char*, const char*> colunasDocumentosSaida[] = {
    {"DOCUMENTO", "Documento"},  {"SERIE_DOC", "Série"},     {"DATA", "Data"},
    {"HORA_SAIDA", "Hora Saída"}, {"CONDICAOPAGAMENTO", "Tabela Vencimento"}, {"DESCRICAOOPERACAO", "Operação"},
    {"NOMECLIENTE", "Cliente"},  {"CIDADE", "Cidade"},       {"VENDEDOR_DOC", "Vendedor"},
    {"TOTAL_DOC", "Total"},      {"OBSERVACAO_NF", "Observação"}, {"TOTAL_ICMS", "ICMS"},
    {"TOTAL_IPI", "IPI"},        {"LOCAL_DOC", "Local"},     {"ORDEM_COMPRA", "Fatura"},
    {"OPERACAOP", ""},           {"MEOBSERVACAOPAGAMENTO", "Observação Sobre Pagamento"},
    {"NOMEVENDEDOR", "Nome Vendedor"}, {"MECOMPRADOR", "Comprador"},
};
// The column names must match the query's fields letter for letter, including the spelling
// QUNATIDADEPRODUTO, which the SQL here uses as well. The three Devolucao columns have no database
// column behind them; CalculaDevolucao fills them.
const std::pair<const char*, const char*> colunasItensSaida[] = {
    {"DOCUMENTO", "Documento"},  {"SERIE", "Série"},         {"CODIGOPRODUTO", "Código"},
    {"DESCRICAO", "Descrição"},  {"DATA", "Data"},           {"HORAMOVIMENTO", "Hora"},
    {"DESCONTOPRODUTO", "Desconto"}, {"QUNATIDADEPRODUTO", "Qtde."}, {"VALOR_UNITARIOPRODUTO", "Valor Unitário"},
    {"VALOR_TOTAL_UNIT", "Valor Total"}, {"OBSERVACAO_PRODUTO", "Observação"}, {"Devolucao", "Devolução"},
    {"DevolucaoQtde", "Qtde. Devolução"}, {"DevolucaoSaldo", "Devolução Saldo"},
    {"MEITNUMEROSERIE", "Número de Série"}, {"PRDESCRICAOCOMERCIAL", "Descrição Comercial"},
};

} // namespace

// ---------------------------------------------------------------- the window
TfmPesquisaDocumentosSaida::TfmPesquisaDocumentosSaida(QWidget* parent)
    : TfmPesquisaDocumentos("fmPesquisaDocumentosSaida", "trConsultaDocumentosSaida", "quLacoAux", parent),
      ui_(std::make_unique<Ui::TfmPesquisaDocumentosSaida>())
{
    // The widgets exist from this call on, so it has to come before the code below that reads or
    // connects them.
    ui_->setupUi(this);
    clientesOnLine_ = true;
    // These three are fkCalculated, so their values come from OnCalcFields and not from the query.
    // The kind matters again in Criterio, which offers only fkData fields as a product filter.
    quAux.AddField("Devolucao", db::FieldType::ftString, 6, db::FieldKind::fkCalculated);
    quAux.AddField("DevolucaoQtde", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quAux.AddField("DevolucaoSaldo", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    // Ties the calculation to quAux, so the return columns are worked out record by record as
    // items are read. With the box unchecked the handler returns at once and costs no query.
    quAux.OnCalcFields = [this](db::DataSet& ds) { CalculaDevolucao(ds); };
    // declared before the first search, so that the grid finds them labelled (the column type comes from it)
    for (const auto& [campo, rotulo] : colunasDocumentosSaida)
        if (*rotulo)
            quConsulta.AddField(campo, db::FieldType::ftString).DisplayLabel = QString::fromUtf8(rotulo);
    // The work is repeated on each open because a new result can bring new fields and columns; the
    // situation column is therefore hidden again here and not just once at start-up.
    quConsulta.AfterOpen = [this](db::DataSet& ds) {
        if (dmGlobal)
            dmGlobal->SetaMascaraField(ds);
        MascaraDinheiro(ds);
        OcultaSituacao();
    };
    quAux.AfterOpen = [](db::DataSet& ds) {
        if (dmGlobal)
            dmGlobal->SetaMascaraField(ds);
        MascaraDinheiro(ds);
    };
    // Hands the base class the controls, the title, both column tables and the labels that cycle.
    // The caption lists are passed by address, which holds because they live at namespace scope
    // and outlast the window.
    Monta(ControlesDe(*ui_), "Pesquisa Documentos de Saída", colunasDocumentosSaida, colunasItensSaida,
          {{ui_->laDocumento, &rotulosDocumentoSaida}, {ui_->laSerie, &rotulosSerieSaida},
           {ui_->laFilial, &rotulosFilialSaida}, {ui_->laCidade, &rotulosCidadeSaida},
           {ui_->laProduto, &rotulosProdutoSaida}});
    ui::DBGrid& g = *ui_->dbgdConsulta;
    OcultaSituacao();
    // a cancelled document white on red
    g.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& estilo) {
        // Reads the situation from the dataset and not from a grid column, so the painting keeps
        // working while OcultaSituacao hides that column. Trimming and upper-casing make " ca "
        // count as "CA".
        if (TextoCampo(quConsulta, "OPERACAOP").trimmed().toUpper() == "CA") {
            estilo.Background = Qt::red;
            estilo.Foreground = Qt::white;
        }
    };
    // Double-clicking either grid runs the same select command, which decides by the current mode
    // whether it has a document or an item to start from.
    for (ui::DBGrid* grade : {&g, ui_->dbgdItens})
        grade->OnDblClick = [this] { miSelecionarDocumentoClick(); };
    ui::OnClick(ui_->laDocumento, this, [this] {
        // A plain document number is limited to six characters. The NFe number and the key are
        // longer, so the other captions get 32767, the usual default limit of a QLineEdit.
        ui_->edDocumento->setMaxLength(ui_->laDocumento->text() == "Documento" ? 6 : 32767);
    });
    ui::OnClick(ui_->sbCliente, this, [this] {
        // The picker returns a code and a type as well, but the filter works by name, so those two
        // are dropped. When the picker returns false the text already typed stays.
        QString nome, codigo, tipo;
        if (SelecionaCliente(nome, codigo, tipo, false))
            ui_->edCliente->setText(nome);
    });
    // One table pairs each menu action with its member function. A new command needs its entry
    // here, or its action does nothing when triggered.
    const std::pair<QAction*, void (TfmPesquisaDocumentosSaida::*)()> comandos[] = {
        {ui_->miSelecionarDocumento, &TfmPesquisaDocumentosSaida::miSelecionarDocumentoClick},
        {ui_->miMostrarItens, &TfmPesquisaDocumentosSaida::miMostrarItensClick},
        {ui_->miMostrarDocumentos, &TfmPesquisaDocumentosSaida::miMostrarDocumentosClick},
        {ui_->miImprimirDocumentoItens, &TfmPesquisaDocumentosSaida::miImprimirDocumentoItensClick},
        {ui_->miImprimirDocumentos, &TfmPesquisaDocumentosSaida::miImprimirDocumentosClick},
        {ui_->miExportarTexto, &TfmPesquisaDocumentosSaida::miExportarTextoClick},
        {ui_->miExportarExcel, &TfmPesquisaDocumentosSaida::miExportarExcelClick},
        {ui_->miImportarDocumento, &TfmPesquisaDocumentosSaida::miImportarDocumentoClick},
        {ui_->miImportarTodosDocumentos, &TfmPesquisaDocumentosSaida::miImportarTodosDocumentosClick},
        {ui_->miImportarItem, &TfmPesquisaDocumentosSaida::miImportarItemClick},
        {ui_->miImportarSelecionadosPV, &TfmPesquisaDocumentosSaida::miImportarSelecionadosPVClick},
        {ui_->miImportarSelecionadosOS, &TfmPesquisaDocumentosSaida::miImportarSelecionadosOSClick},
        {ui_->miMostrarNumeroSerie, &TfmPesquisaDocumentosSaida::miMostrarNumeroSerieClick},
    };
    // The method pointer is copied into the lambda under a new name: a structured binding cannot
    // be captured directly in C++17, and the copy outlives this local table.
    for (const auto& [acao, metodo] : comandos)
        ui::Connect(acao, &QAction::triggered, this, [this, m = metodo](bool) { (this->*m)(); });
}

// Defined here and not in the header because unique_ptr needs the complete Ui type to destroy it,
// and that type is known only where its generated header is included.
TfmPesquisaDocumentosSaida::~TfmPesquisaDocumentosSaida() = default;

// Keeps the return checkbox 150 pixels from the right edge and 100 from the bottom. In a window of
// 1000 by 600 it goes to (850, 500).
void TfmPesquisaDocumentosSaida::resizeEvent(QResizeEvent* event)
{
    ui::Form::resizeEvent(event);
    // "Calcular Devolução" keeps its place from the window's right and bottom edges
    if (ui_ && ui_->ckCalcularDevolucao->parentWidget() != this) {
        // Reparenting happens once, on the first resize that finds the box under another parent,
        // so that the coordinates below count from the window itself. Qt hides a widget when its
        // parent changes, hence the visibility is set again from the mode right after.
        ui_->ckCalcularDevolucao->setParent(this);
        ui_->ckCalcularDevolucao->setVisible(ModoItem());
    }
    if (ui_)
        ui_->ckCalcularDevolucao->move(width() - 150, height() - 100);
}

// Prepares the window each time it is shown. Saved state is brought back first, then the values
// that must win over it: document mode, an empty order number, the current branch and the caller's
// customer.
void TfmPesquisaDocumentosSaida::FormShow()
{
    if (!dmGlobal)
        return;
    IniciaMostra();
    SalvarConfiguracaoDBGrid(*ui_->dbgdConsulta, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdItens, true);
    // Must follow the two grid layout calls, since a stored layout may bring the situation column
    // back as visible.
    OcultaSituacao();
    PeriodoDoMes(true);
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo);
    // The restored configuration may have left item mode on. The window starts with documents, so
    // the box is cleared, and PesquisarPorItemClick is called to hide the item filters along with
    // it.
    if (ModoItem()) {
        ui_->ckPesquisarPorItem->setChecked(false);
        PesquisarPorItemClick();
    }
    ui_->edPedido->clear();
    // With "N" the previous filters are not kept. The clearing comes before the branch and the
    // customer name are filled in below; after them it would wipe both.
    if (ParametroEmpresa("UGRECUPERAPESQ") == "N")
        TdmGlobal::LimpaEdit(this, true);
    if (ParametroEmpresa("UGFILTRAFILIAL") != "N")
        ui_->edFilial->setText(dmGlobal->FilialAtual());
    // The count test loads the product fields into the combo once; without it each showing would
    // append the same names again.
    if (db::DataSet* produtos = dmGlobal->DataSetPorNome("quProdutos"); produtos && ui_->cbCampoProduto->count() == 0)
        CarregaCamposTabela(produtos, ui_->cbCampoProduto);
    // sNomeCliente is set by a picker before the window opens, as SelecionaDocumentoSaidaMultipla
    // does, and overrides whatever the restored filters held.
    if (!sNomeCliente.trimmed().isEmpty())
        ui_->edCliente->setText(sNomeCliente);
    // The label may be showing the NFe number or the key before it has been clicked, so the length
    // limit is lifted here as the click handler would do.
    if (ui_->laDocumento->text() != "Documento")
        ui_->edDocumento->setMaxLength(32767);
}

// The situation only paints a cancelled document red: hidden whatever layout the grid's file brought (the entry,
// sales and romaneio searches save theirs under the same grid name).
void TfmPesquisaDocumentosSaida::OcultaSituacao()
{
    ui::DBGrid& g = *ui_->dbgdConsulta;
    // ApplyColumns runs only when the column was really visible, which spares a rebuild of the
    // grid on the many calls that find it hidden already.
    if (ui::GridColumn* c = g.FindColumn("OPERACAOP"); c && c->Visible) {
        c->Visible = false;
        g.ApplyColumns();
    }
}

// Switches the filter panel between the two modes. The product, serial number and field values are
// emptied on either change, so a hidden box does not go on filtering; the panel is 240 pixels high
// with the item filters and 170 without them.
void TfmPesquisaDocumentosSaida::PesquisarPorItemClick()
{
    const bool item = ModoItem();
    ui_->edProduto->clear();
    ui_->edNumeroSerie->clear();
    ui_->edValorCampoProduto->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->laProduto, ui_->edProduto, ui_->sbProduto, ui_->laCFOP,
                                                       ui_->edCFOP, ui_->laNumeroSerie, ui_->edNumeroSerie,
                                                       ui_->laPedido, ui_->edPedido, ui_->cbCampoProduto,
                                                       ui_->edValorCampoProduto, ui_->ckCalcularDevolucao})
        w->setVisible(item);
    ui_->paFiltro->setFixedHeight(item ? 240 : 170);
}

// Takes a snapshot of the window's filters as plain values, so the SQL can be built without
// touching the widgets. It changes nothing in the window. The item filters are read only when
// itens is true and otherwise keep their defaults.
CriterioDocumentos TfmPesquisaDocumentosSaida::Criterio(bool itens) const
{
    CriterioDocumentos c;
    c.itens = itens;
    c.documento = ui_->edDocumento->text();
    // indexOf gives the caption's position, for example 1 for "Documento NFe", and -1 if the label
    // shows a text that is not in the list.
    c.rotuloDocumento = rotulosDocumentoSaida.indexOf(ui_->laDocumento->text());
    c.serie = ui_->edSerie->text();
    c.modelo = ui_->laSerie->text() == "Modelo";
    c.filial = ui_->edFilial->text();
    c.caixa = ui_->laFilial->text() == "Caixa";
    c.operacao = ui_->edOperacao->text();
    c.parceiro = ui_->edCliente->text();
    c.cidade = ui_->edCidade->text();
    c.rotuloCidade = rotulosCidadeSaida.indexOf(ui_->laCidade->text());
    // Dates come either from calendar controls or from text boxes, whichever the window uses.
    // isHidden tells whether a control was explicitly hidden; isVisible would also be false while
    // the window itself is not on screen.
    const bool calendario = !ui_->dtpDataInicial->isHidden();
    c.inicio = calendario ? ui_->dtpDataInicial->date() : TextoParaData(ui_->edDataInicial->text());
    c.fim = calendario ? ui_->dtpDataFinal->date() : TextoParaData(ui_->edDataFinal->text());
    if (itens) {
        c.produto = ui_->edProduto->text();
        c.codigoFornecedor = ui_->laProduto->text() != "Código Produto";
        c.cfop = ui_->edCFOP->text();
        c.numeroSerie = ui_->edNumeroSerie->text();
        c.pedido = ui_->edPedido->text();
        // the field is one of the product dataset's own, never a typed name
        if (dmGlobal && ui_->cbCampoProduto->currentIndex() >= 0 && !ui_->edValorCampoProduto->text().trimmed().isEmpty())
            if (db::DataSet* produtos = dmGlobal->DataSetPorNome("quProdutos"))
                for (const QString& nome : produtos->FieldNames())
                    if (db::Field* f = produtos->FindField(nome);
                        f && f->Kind == db::FieldKind::fkData && f->Caption() == ui_->cbCampoProduto->currentText()) {
                        // The combo shows captions while the SQL needs the field name, so the
                        // caption is looked up among the stored fields and the name and type are
                        // taken from the match. If two fields share a caption, the first one wins.
                        c.campoProduto = nome;
                        c.tipoCampoProduto = f->DataType;
                        c.valorCampoProduto = ui_->edValorCampoProduto->text();
                        break;
                    }
    } else {
        // PesquisarPorItemClick hides the order box in document mode, and a hidden box must not
        // narrow the list.
        c.pedido = ui_->edPedido->isHidden() ? QString() : ui_->edPedido->text();
    }
    c.ocultarCancelados = ui_->ckOcultarCancelados->isChecked();
    c.onde = MarcadoGrupo(*this, "rgOnde");
    c.ordem = MarcadoGrupo(*this, "rgOrdem");
    return c;
}

// Starts from the window's criteria and overwrites the values given as arguments. What has no
// argument, such as the branch, the label choices, the product field and the ordering, still comes
// from the window, so the result depends on both. The returned text is what bbOkClick puts in the
// status bar.
QString TfmPesquisaDocumentosSaida::Pesquisar(const QString& documento, const QString& serie, const QString& cliente,
                                              const QString& operacao, const QString& inicio, const QString& fim,
                                              const QString& cidade, const QString& produto, bool ocultarCancelados,
                                              db::Query& query, bool itens, const QString& cfop,
                                              const QString& numeroSerie, const QString& pedido)
{
    TraceScope t("[TfmPesquisaDocumentosSaida.Pesquisar]");
    CriterioDocumentos c = Criterio(itens);
    c.documento = documento;
    c.serie = serie;
    c.parceiro = cliente;
    c.operacao = operacao;
    // The dates arrive as text and replace those Criterio read, so the caller has to pass text
    // that TextoParaData understands.
    c.inicio = TextoParaData(inicio);
    c.fim = TextoParaData(fim);
    c.cidade = cidade;
    c.produto = produto;
    c.ocultarCancelados = ocultarCancelados;
    c.cfop = cfop;
    c.numeroSerie = numeroSerie;
    c.pedido = pedido;
    // The work is handed over as a lambda, together with the operation's name and failure message,
    // so that Pesquisa can wrap it. It captures c and query by reference and is meant to run
    // within this call.
    return Pesquisa("TfmPesquisaDocumentosSaida.Pesquisar", "Falha ao realizar pesquisa\n", query, [&] {
        const SQLDocumentos s = MontaSQLDocumentos(c);
        // The query may still hold the previous result, and it is closed before its text is
        // replaced.
        query.Close();
        query.SetSQLText(s.sql);
        if (bDetectarErroSQL)
            MostraAvisoExtenso("SQL Saída", GetSQLtextComParametros(query), false, "Confirmação");
        AbreLista(query, s.sql, s.tabela, s.alias);
        // the count runs the list's own from-part and conditions
        ultimaContagem_ = s.contagem;
        if (bDetectarErroSQL)
            MostraAvisoExtenso("SQL total de registros de Saída", s.contagem, false, "Confirmação");
        return Contagem(s.contagem);
    });
}

// Runs the search with what the window holds at the moment, into whichever query it is given. In
// document mode the product, CFOP and serial number are passed empty, so values left from item
// mode have no effect.
QString TfmPesquisaDocumentosSaida::PesquisarImpressao(db::Query& query)
{
    const bool itens = ModoItem();
    return Pesquisar(ui_->edDocumento->text(), ui_->edSerie->text(), ui_->edCliente->text(), ui_->edOperacao->text(),
                     DataPeriodo(ui_->edDataInicial, ui_->dtpDataInicial), DataPeriodo(ui_->edDataFinal, ui_->dtpDataFinal),
                     ui_->edCidade->text(), itens ? ui_->edProduto->text() : QString(),
                     ui_->ckOcultarCancelados->isChecked(), query, itens, itens ? ui_->edCFOP->text() : QString(),
                     itens ? ui_->edNumeroSerie->text() : QString(), ui_->edPedido->text());
}

// Shows the grid for the current mode, closes both lists and fills the one that belongs to that
// grid. Closing both means the rows of the other mode do not linger behind the new search.
void TfmPesquisaDocumentosSaida::bbOkClick()
{
    const bool itens = ModoItem();
    MostraGrade(itens);
    quConsulta.Close();
    quAux.Close();
    ui_->stbStatus->Panels(1).SetText(PesquisarImpressao(itens ? quAux : quConsulta));
    // The figure here is the size of the whole table ACEM1401, not of the search. It is fetched
    // only while the panel is empty, so later searches do not count the table again.
    if (ui_->stbStatus->Panels(0).Text().isEmpty() && ParametroEmpresa("UGCONTAREGISTROPESQ") != "S")
        ui_->stbStatus->Panels(0).SetText("Total de Registros: " + QString::number(TotalRegistros("ACEM1401")));
}

// ---------------------------------------------------------------- returned quantities
void TfmPesquisaDocumentosSaida::CalculaDevolucao(db::DataSet& ds)
{
    if (!ui_ || !ui_->ckCalcularDevolucao->isChecked() || !dmGlobal)
        return;
    // This query belongs to dmGlobal and is shared, so code that is looping over quLacoAux itself
    // must not read quAux records with the box checked: the calculation would replace its result.
    db::Query& q = dmGlobal->quLacoAux;
    q.Close();
    // With "S" returns are matched to the exact item, by sequence and customer as well as
    // document, branch and series. Otherwise the match is made on AUX1, branch and series, and SEQ
    // and CLI do not exist in that text, which is why they are set inside this branch only.
    if (ParametroEmpresa("DVVERITEM") == "S") {
        q.SetSQLText("select max(DOCUMENTO) as DOCUMENTO, sum(QUNATIDADEPRODUTO) as QUANTIDADE from ACEM14IT "
                     "where MEITREFERENCIADOCUMENTO = :DOC and MEITREFERENCIALOCAL = :LOCAL and "
                     "MEITREFERENCIASEQUENCIA = :SEQ and MEITREFERENCIASERIE = :SERIE and COD_CLI = :CLI");
        q.ParamByName("SEQ").SetAsInteger(ds.FieldByName("SEQUENCIA").AsInteger());
        q.ParamByName("CLI").SetAsString(TextoCampo(ds, "CODIGOCLIENTEFORNECEDOR"));
    } else {
        q.SetSQLText("select max(DOCUMENTO) as DOCUMENTO, sum(QUNATIDADEPRODUTO) as QUANTIDADE from ACEM14IT "
                     "where AUX1 = :DOC and MEITREFERENCIALOCAL = :LOCAL and MEITREFERENCIASERIE = :SERIE");
    }
    // These three parameters appear in both statements, so they are set once after the choice. The
    // document number goes through NumeroDocumento, the same form used when reading keys
    // elsewhere.
    q.ParamByName("DOC").SetAsString(NumeroDocumento(ds.FieldByName("DOCUMENTO").AsString()));
    q.ParamByName("LOCAL").SetAsString(ds.FieldByName("MELOCAL").AsString());
    q.ParamByName("SERIE").SetAsString(ds.FieldByName("SERIE").AsString());
    try {
        q.Open();
        // max and sum without a group by give one row even when nothing matches, so no test for an
        // empty result is needed; a null document is what says that there was no return.
        const QString doc = q.FieldByName("DOCUMENTO").IsNull() ? QString() : NumeroDocumento(q.FieldByName("DOCUMENTO").AsString());
        const double soma = q.FieldByName("QUANTIDADE").AsFloat();
        ds.FieldByName("Devolucao").SetAsString(doc.isEmpty() ? QStringLiteral(" ") : doc);
        ds.FieldByName("DevolucaoQtde").SetAsFloat(soma);
        ds.FieldByName("DevolucaoSaldo").SetAsFloat(ds.FieldByName("QUNATIDADEPRODUTO").AsFloat() - soma);
    } catch (...) {
        // The shared query is closed on failure as well as on success, so it is not left open for
        // its next user.
        q.Close();
        throw;
    }
    q.Close();
}

// ---------------------------------------------------------------- commands
void TfmPesquisaDocumentosSaida::miSelecionarDocumentoClick()
{
    if (ItensVisiveis() && !ModoItem() && quAux.Active() && !quAux.IsEmpty())
        return CarregaDocumentoPeloItemCorrente();
    Confirma();
}

// DocumentoDoItem prepares quConsulta to find the document that owns the current item. The query
// is then opened and its grid brought back before confirming, because in document mode the pickers
// read their answer from quConsulta.
void TfmPesquisaDocumentosSaida::CarregaDocumentoPeloItemCorrente()
{
    TraceScope t("[TfmPesquisaDocumentosSaida.CarregaDocumentoPeloItemCorrente]");
    DocumentoDoItem(false, true);
    if (bDetectarErroSQL)
        MostraAvisoExtenso("Carrega Documento pelo item corrente", GetSQLtextComParametros(quConsulta), false,
                           "Confirmação");
    quConsulta.Open();
    MostraGrade(false);
    Confirma();
}

// Lists the items of the current document in quAux, in their order of entry by SEQUENCIA. It does
// nothing without an open, non-empty document list.
void TfmPesquisaDocumentosSaida::miMostrarItensClick()
{
    TraceScope t("[TfmPesquisaDocumentosSaida.MostrarItens]");
    if (!quConsulta.Active() || quConsulta.IsEmpty())
        return;
    try {
        MostraGrade(true);
        quAux.Close();
        // The "is null" half of the condition is needed because in SQL a null compared with <> is
        // neither true nor false, so items without an observation would vanish from the list.
        ItensDoDocumento(SelecaoItens(false, false) +
                             " and It.COD_CLI = :cli and It.DOCUMENTO = :doc and It.SERIE = :ser and It.COD_OP = :op "
                             "and (upper(It.OBSERVACAO_PRODUTO) <> 'COLECAO FECHADA' or It.OBSERVACAO_PRODUTO is null) "
                             "order by It.SEQUENCIA",
                         false);
        if (bDetectarErroSQL)
            MostraAvisoExtenso("Visualização de Itens", GetSQLtextComParametros(quAux), false, "Confirmação");
        quAux.Open();
    } catch (const db::EAbort&) {
        // An abort is a deliberate stop and passes on unchanged; other errors are replaced by a
        // message for the user. The order of the two handlers matters if EAbort derives from
        // std::exception, since the first match is taken.
        throw;
    } catch (const std::exception&) {
        MostraErro("Não foi possível visualizar itens do documento");
    }
}

void TfmPesquisaDocumentosSaida::miMostrarDocumentosClick() { MostraSoDocumentos(); }

void TfmPesquisaDocumentosSaida::AtualizaMenu()
{
    // the consignment imports exist only while that window does, and never beside the caller's item import
    const bool saldo = fmVendasSaldo != nullptr && !dsImportacao;
    ui_->miImportarDocumento->setVisible(saldo);
    ui_->miImportarTodosDocumentos->setVisible(saldo);
}

// Passes the current document's key to the balance window: number, series, customer, operation and
// branch. miImportarTodosDocumentosClick relies on it working from the current row alone, without
// moving the list.
void TfmPesquisaDocumentosSaida::miImportarDocumentoClick()
{
    if (!fmVendasSaldo || !quConsulta.Active() || quConsulta.IsEmpty())
        return;
    fmVendasSaldo->SaldoInserirSaida(true, quConsulta.FieldByName("DOCUMENTO").AsString(),
                                     quConsulta.FieldByName("SERIE_DOC").AsString(),
                                     quConsulta.FieldByName("COD_CLI").AsString(),
                                     quConsulta.FieldByName("OPERACAO_DOC").AsString(),
                                     quConsulta.FieldByName("LOCAL_DOC").AsString());
}

void TfmPesquisaDocumentosSaida::miImportarTodosDocumentosClick()
{
    if (!fmVendasSaldo || !quConsulta.Active())
        return;
    if (MostraPergunta("Tem certeza de que deseja importar todos documentos?", {"Sim", "Não"}) != "Sim")
        return;
    {
        // The inner block ends before the success message, so the busy cursor is gone by the time
        // the user has to answer it.
        ui::BusyCursor ampulheta;
        // Controls are detached during the walk so the grid does not follow row by row. Both exits
        // return to the first row and enable them again; without that a failed import would leave
        // the grid frozen. Documents passed on before the failure are not undone here.
        quConsulta.DisableControls();
        try {
            for (quConsulta.First(); !quConsulta.Eof(); quConsulta.Next())
                miImportarDocumentoClick();
        } catch (...) {
            quConsulta.First();
            quConsulta.EnableControls();
            throw;
        }
        quConsulta.First();
        quConsulta.EnableControls();
    }
    MostraAviso("Operação efetuada com sucesso!");
}

// Appends the current item to the caller's dataset. The names in camposImportacao are used by
// position: product, quantity, document, series, branch, sequence, as SaidaImportarItemCodigo
// fills them.
void TfmPesquisaDocumentosSaida::miImportarItemClick()
{
    if (!ItensVisiveis())
        MostraAviso("Selecione um Produto!", true);
    // The dataset and its six names are present only when the window was opened for this import,
    // and fewer than six would make the indexing below run past the list.
    if (!quAux.Active() || quAux.IsEmpty() || !dsImportacao || camposImportacao.size() < 6)
        return;
    db::DataSet& d = *dsImportacao;
    d.Append();
    d.FieldByName(camposImportacao[0]).SetAsString(quAux.FieldByName("CODIGOPRODUTO").AsString());
    d.FieldByName(camposImportacao[1]).SetAsFloat(quAux.FieldByName("QUNATIDADEPRODUTO").AsFloat());
    // The reference is taken from the item's own MEITREFERENCIA columns, not from its DOCUMENTO
    // and SERIE.
    d.FieldByName(camposImportacao[2]).SetAsString(quAux.FieldByName("MEITREFERENCIADOCUMENTO").AsString());
    d.FieldByName(camposImportacao[3]).SetAsString(quAux.FieldByName("MEITREFERENCIASERIE").AsString());
    d.FieldByName(camposImportacao[4]).SetAsString(quAux.FieldByName("MEITREFERENCIALOCAL").AsString());
    d.FieldByName(camposImportacao[5]).SetAsInteger(quAux.FieldByName("MEITREFERENCIASEQUENCIA").AsInteger());
    d.Post();
}

// Imports the selected documents into the current sales order and closes the window whether it
// succeeds or fails. The total counts only the calls that return true, so it can be lower than the
// number of rows selected.
void TfmPesquisaDocumentosSaida::miImportarSelecionadosPVClick()
{
    TraceScope t("[TfmPesquisaDocumentosSaida.ImportarSelecionadosPV]");
    // One company parameter decides all three trailing flags of the import, which are on together
    // or off together.
    const bool flags = ParametroEmpresa("PVIMPORTAENTRADA") == "C";
    int total = 0;
    // A modal window has to end through its result and a modeless one through Close. The result is
    // mrCancel even after a good import, since the work was done here and there is no row left to
    // hand back.
    const auto fecha = [this] {
        if (IsModal())
            SetModalResult(ui::mrCancel);
        else
            Close();
    };
    try {
        // With true the notice also interrupts the command, so the catch below closes the window
        // and passes the exception on.
        if (!quConsulta.Active())
            MostraAviso("Documento não selecionado", true);
        PercorreSelecionados(*ui_->dbgdConsulta, quConsulta, [&] {
            if (dmVendas()->PVCorrenteImportarDocumento(
                    quConsulta.FieldByName("DOCUMENTO").AsString(), quConsulta.FieldByName("SERIE_DOC").AsString(),
                    quConsulta.FieldByName("OPERACAO_DOC").AsString(), quConsulta.FieldByName("COD_CLI").AsString(),
                    quConsulta.FieldByName("LOCAL_DOC").AsString(), flags, flags, flags))
                ++total;
        });
        MostraAviso("Operação efetuada com sucesso!\nPedidos importados com sucesso: " + QString::number(total));
    } catch (...) {
        fecha();
        throw;
    }
    fecha();
}

// Copies each selected item into AATC01AP under the service order iOS and its item iOSItem, both
// set by SelecionaDocumentoSaidaMultiplaOS before the window opens.
void TfmPesquisaDocumentosSaida::miImportarSelecionadosOSClick()
{
    TraceScope t("[TfmPesquisaDocumentosSaida.ImportarSelecionadosOS]");
    // without a service order the window stays as it was; without a list it closes as after an import
    if (quAux.Active() && iOS <= 0)
        MostraAviso("OS não informada", true);
    TdmGlobal& dm = *dmGlobal;
    int total = 0;
    const auto fecha = [this] {
        if (IsModal())
            SetModalResult(ui::mrCancel);
        else
            Close();
    };
    try {
        if (!quAux.Active())
            MostraAviso("Documento não selecionado", true);
        PercorreSelecionados(*ui_->dbgdItens, quAux, [&] {
            db::Query& q = dm.quExec;
            q.Close();
            q.SetSQLText("insert into AATC01AP (APSEQUENCIA, AOCODIGO, PRCODIGO, AOITCODIGO, APVALUNITARIO, APVALTOTAL, "
                         "APQUANTIDADE, APITREFERENCIADOCUMENTO, APITREFERENCIASERIE, APITREFERENCIALOCAL, "
                         "APITREFERENCIAOFCODIGO, APITREFERENCIACLCODIGO, OFCODIGO) values (:APSEQUENCIA, :AOCODIGO, "
                         ":PRCODIGO, :AOITCODIGO, :APVALUNITARIO, :APVALTOTAL, :APQUANTIDADE, :APITREFERENCIADOCUMENTO, "
                         ":APITREFERENCIASERIE, :APITREFERENCIALOCAL, :APITREFERENCIAOFCODIGO, :APITREFERENCIACLCODIGO, "
                         ":OFCODIGO)");
            // The next sequence is the highest one of this order plus one, so 4 gives 5. It is
            // read again for each item, which lets several items in one run get successive
            // numbers.
            q.ParamByName("APSEQUENCIA").SetAsInteger(dm.MaximoDado("apsequencia", "AATC01AP", "aocodigo",
                                                                    QString::number(iOS)) + 1);
            q.ParamByName("AOCODIGO").SetAsInteger(iOS);
            q.ParamByName("PRCODIGO").SetAsString(quAux.FieldByName("CODIGOPRODUTO").AsString());
            q.ParamByName("AOITCODIGO").SetAsInteger(iOSItem);
            q.ParamByName("APVALUNITARIO").SetAsFloat(quAux.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat());
            q.ParamByName("APVALTOTAL").SetAsFloat(quAux.FieldByName("VALOR_TOTAL_UNIT").AsFloat());
            q.ParamByName("APQUANTIDADE").SetAsFloat(quAux.FieldByName("QUNATIDADEPRODUTO").AsFloat());
            // The reference columns keep the exit document's full key, which is what links the new
            // line back to the sale it came from.
            q.ParamByName("APITREFERENCIADOCUMENTO").SetAsString(NumeroDocumento(quAux.FieldByName("DOCUMENTO").AsString()));
            q.ParamByName("APITREFERENCIASERIE").SetAsString(quAux.FieldByName("SERIE").AsString());
            q.ParamByName("APITREFERENCIALOCAL").SetAsString(quAux.FieldByName("MELOCAL").AsString());
            q.ParamByName("APITREFERENCIAOFCODIGO").SetAsString(quAux.FieldByName("COD_OP").AsString());
            q.ParamByName("APITREFERENCIACLCODIGO").SetAsString(quAux.FieldByName("COD_CLI").AsString());
            q.ParamByName("OFCODIGO").SetAsString(quAux.FieldByName("MEITCFOP").AsString());
            q.ExecSQL();
            // Called after each insert and not once at the end, so the items are confirmed one at
            // a time and a later failure concerns only the item being written.
            dm.ConfirmaRetendo();
            ++total;
        });
        MostraAviso("Operação efetuada com sucesso!\nItens importados com sucesso: " + QString::number(total));
    } catch (...) {
        fecha();
        throw;
    }
    fecha();
}

// Works in item mode and also with a document's items on screen, because both fill quAux. The
// values go by position, so their order is part of the call.
void TfmPesquisaDocumentosSaida::miMostrarNumeroSerieClick()
{
    if (!quAux.Active() || quAux.IsEmpty())
        return;
    // the entry's own order: document, series, branch, operation, customer, product
    QVariantList a{NumeroDocumento(quAux.FieldByName("DOCUMENTO").AsString()), quAux.FieldByName("SERIE").AsString(),
                   quAux.FieldByName("MELOCAL").AsString(), quAux.FieldByName("COD_OP").AsString(),
                   quAux.FieldByName("COD_CLI").AsString(), quAux.FieldByName("CODIGOPRODUTO").AsString()};
    siblings::Call("Mor3Out70", "NSDocumentoListagem", a);
}

// The flag tells Imprime to print documents alone; false prints them with their items.
void TfmPesquisaDocumentosSaida::miImprimirDocumentoItensClick() { Imprime(false); }
void TfmPesquisaDocumentosSaida::miImprimirDocumentosClick() { Imprime(true); }

// ---------------------------------------------------------------- selection conditions
namespace {

// Joins column and value pairs, matched by index, into one "and" condition, so both lists must
// have the same length and order. Values pass through StrToSQL because the text is returned as
// finished SQL, without parameters.
QString Conjuncao(const QStringList& colunas, const QStringList& valores, const QString& operacaoColuna)
{
    QStringList partes;
    for (int i = 0; i < colunas.size(); ++i) {
        // The comparison is case-sensitive, so the name given as operacaoColuna has to be spelled
        // as in the list, "It.Cod_OP" and not "It.COD_OP".
        if (colunas[i] == operacaoColuna) {
            // the operation code is a number: checked, never pasted
            bool ok = false;
            // Going through an integer normalises the code: " 07 " becomes 7. A value that does
            // not parse falls back to ordinary text and is passed through StrToSQL like the
            // others.
            const int n = valores[i].trimmed().toInt(&ok);
            partes << colunas[i] + " = " + (ok ? StrToSQL(QString::number(n)) : StrToSQL(valores[i]));
        } else {
            partes << colunas[i] + " = " + StrToSQL(valores[i]);
        }
    }
    return partes.join(" and ");
}

} // namespace

// Builds one condition for the document table and one for the item table from the same rows. Both
// start with four characters to be cut off: " or " before the first bracket, or four spaces for a
// single row. SelecionaDocumentoSaidaMultipla does the cutting with mid(4).
void TfmPesquisaDocumentosSaida::MontaSQLDocumentoSelecionado(QString& condicaoDocumento, QString& condicaoItem,
                                                              QString& documento, QString& serie, QDateTime& data)
{
    const QStringList colunasDoc{"Doc.Documento", "Doc.Serie_Doc", "Doc.Operacao_Doc", "Doc.Cod_Cli", "Doc.Local_Doc"};
    const QStringList colunasIt{"It.Documento", "It.Serie", "It.Cod_OP", "It.Cod_cli", "It.meLocal"};
    // The values follow the order of both column lists above: number, series, operation, customer,
    // branch. A change to one of the three has to be made in all.
    const auto valores = [this] {
        return QStringList{quConsulta.FieldByName("DOCUMENTO").AsString(), quConsulta.FieldByName("SERIE_DOC").AsString(),
                           quConsulta.FieldByName("OPERACAO_DOC").AsString(), quConsulta.FieldByName("COD_CLI").AsString(),
                           quConsulta.FieldByName("LOCAL_DOC").AsString()};
    };
    // Reads the header values of the row the list stands on. With several rows selected it runs
    // for each, so the caller ends up with those of the last selected one.
    const auto le = [&] {
        documento = NumeroDocumento(quConsulta.FieldByName("DOCUMENTO").AsString());
        serie = quConsulta.FieldByName("SERIE_DOC").AsString();
        data = quConsulta.FieldByName("DATA").AsDateTime();
    };
    condicaoDocumento.clear();
    condicaoItem.clear();
    // A single selected row takes the simple path below and is read from the current record, as
    // when nothing is marked.
    if (ui_->dbgdConsulta->SelectedCount() > 1) {
        ui::BusyCursor ampulheta;
        quConsulta.DisableControls();
        try {
            for (quConsulta.First(); !quConsulta.Eof(); quConsulta.Next()) {
                if (!ui_->dbgdConsulta->IsSelected(quConsulta.GetBookmark()))
                    continue;
                const QStringList v = valores();
                condicaoDocumento += " or (" + Conjuncao(colunasDoc, v, "Doc.Operacao_Doc") + ")";
                condicaoItem += " or (" + Conjuncao(colunasIt, v, "It.Cod_OP") + ")";
                le();
            }
        } catch (...) {
            quConsulta.EnableControls();
            throw;
        }
        quConsulta.EnableControls();
        return;
    }
    const QStringList v = valores();
    condicaoDocumento = "    " + Conjuncao(colunasDoc, v, "Doc.Operacao_Doc");
    condicaoItem = "    " + Conjuncao(colunasIt, v, "It.Cod_OP");
    le();
}

// The item-mode counterpart. Its column names carry no alias, and instead of a document condition
// it returns the table name ACEM14IT, padded with the same four spaces so that mid(4) suits both
// forms.
void TfmPesquisaDocumentosSaida::MontaSQLItemSelecionado(QString& condicaoDocumento, QString& condicaoItem)
{
    const QStringList colunas{"Documento", "Serie", "Cod_OP", "Cod_cli", "meLocal"};
    const auto valores = [this] {
        return QStringList{quAux.FieldByName("DOCUMENTO").AsString(), quAux.FieldByName("SERIE").AsString(),
                           quAux.FieldByName("COD_OP").AsString(), quAux.FieldByName("COD_CLI").AsString(),
                           quAux.FieldByName("MELOCAL").AsString()};
    };
    condicaoDocumento = "    ACEM14IT";
    condicaoItem.clear();
    if (ui_->dbgdItens->SelectedCount() > 1) {
        ui::BusyCursor ampulheta;
        quAux.DisableControls();
        try {
            for (quAux.First(); !quAux.Eof(); quAux.Next())
                if (ui_->dbgdItens->IsSelected(quAux.GetBookmark()))
                    condicaoItem += " or (" + Conjuncao(colunas, valores(), "Cod_OP") + ")";
        } catch (...) {
            quAux.EnableControls();
            throw;
        }
        quAux.EnableControls();
        return;
    }
    // For one row the sequence is added, which narrows the condition from the document's items to
    // that very item.
    condicaoItem = "    (" + Conjuncao(colunas, valores(), "Cod_OP") + " and Sequencia = " +
                   QString::number(quAux.FieldByName("SEQUENCIA").AsInteger()) + ")";
}

// ---------------------------------------------------------------- pickers
namespace {

// Ties the generic picker to this window's type and global pointer, so the functions below only
// supply the two steps: prepara sets the window up and le copies the choice out, its result saying
// whether there was one.
bool ExecutaPesquisaSaida(const std::function<void(TfmPesquisaDocumentosSaida&)>& prepara, const std::function<bool(TfmPesquisaDocumentosSaida&)>& le)
{
    return ExecutaPesquisa(fmPesquisaDocumentosSaida, prepara, le);
}

} // namespace

bool SelecionaDocumentoSaida(QString& Documento, QString& Serie, QString& Operacao, QString& Cliente, QString& Filial,
                             QString& Situacao, double& Total, QDateTime& Data, QString& Caixa)
{
    TraceScope t("[SelecionaDocumentoSaida]");
    // No preparation is needed for a single choice, so the first callback is empty.
    return ExecutaPesquisaSaida([](TfmPesquisaDocumentosSaida&) {}, [&](TfmPesquisaDocumentosSaida& j) {
        const bool item = j.ModoItem();
        // The answer comes from the list the user was searching in. The item list names series and
        // operation differently, hence the two choices below; the remaining fields have the same
        // name in both.
        db::DataSet& ds = item ? static_cast<db::DataSet&>(j.quAux) : j.quConsulta;
        // Leaves before the first assignment, so the caller's variables keep their values when
        // there is no list to read.
        if (!Aberta(ds))
            return false;
        Documento = NumeroDocumento(ds.FieldByName("DOCUMENTO").AsString());
        Serie = ds.FieldByName(item ? "SERIE" : "SERIE_DOC").AsString();
        Operacao = ds.FieldByName(item ? "COD_OP" : "OPERACAO_DOC").AsString();
        Data = ds.FieldByName("DATA").AsDateTime();
        Filial = ds.FieldByName("LOCAL_DOC").AsString();
        Cliente = ds.FieldByName("COD_CLI").AsString();
        Total = ds.FieldByName("TOTAL_DOC").AsFloat();
        // This is the same field that paints the row: a cancelled document comes back as "CA",
        // possibly with spaces or in lower case.
        Situacao = ds.FieldByName("OPERACAOP").AsString();
        Caixa = ds.FieldByName("MECAIXA").AsString();
        return true;
    });
}

bool SelecionaDocumentoSaidaMultipla(QString& CondicaoDocumento, QString& CondicaoItem, QString& Documento,
                                     QString& Serie, QDateTime& Data, const QString& NomeCliente)
{
    TraceScope t("[SelecionaDocumentoSaidaMultipla]");
    return ExecutaPesquisaSaida(
        [&](TfmPesquisaDocumentosSaida& j) {
            // Both grids get multiple selection because the user may still switch between
            // documents and items once the window is open.
            j.GradeDocumentos().SetMultiSelect(true);
            j.GradeItens().SetMultiSelect(true);
            if (!NomeCliente.trimmed().isEmpty())
                j.sNomeCliente = NomeCliente;
        },
        [&](TfmPesquisaDocumentosSaida& j) {
            // Works on copies and assigns them at the end, so a failure halfway leaves the
            // caller's variables as they were. In item mode the number, series and date are not
            // touched and return unchanged.
            QString doc, item, documento = Documento, serie = Serie;
            QDateTime data = Data;
            if (j.ModoItem()) {
                if (!Aberta(j.quAux))
                    return false;
                j.MontaSQLItemSelecionado(doc, item);
            } else {
                if (!Aberta(j.quConsulta))
                    return false;
                j.MontaSQLDocumentoSelecionado(doc, item, documento, serie, data);
            }
            // Drops the four leading characters: " or (A) or (B)" becomes "(A) or (B)", and a
            // single condition just loses its padding. Changing the prefix in either builder means
            // changing this number.
            CondicaoDocumento = doc.mid(4);
            CondicaoItem = item.mid(4);
            Documento = documento;
            Serie = serie;
            Data = data;
            return true;
        });
}

namespace {

// Reads the five key fields for the two import pickers. When the list is not open it returns false
// before writing to the caller's strings.
bool LeChavesDocumento(db::DataSet& ds, QString& Documento, QString& Serie, QString& Operacao,
                       QString& Cliente, QString& Filial)
{
    if (!Aberta(ds))
        return false;
    Documento = NumeroDocumento(ds.FieldByName("DOCUMENTO").AsString());
    Serie = ds.FieldByName("SERIE_DOC").AsString();
    Operacao = ds.FieldByName("OPERACAO_DOC").AsString();
    Filial = ds.FieldByName("LOCAL_DOC").AsString();
    Cliente = ds.FieldByName("COD_CLI").AsString();
    return true;
}

} // namespace

// Opens the search with the sales order import shown in the menu. That command does the importing
// by itself; the five strings carry the key of the current document.
bool SelecionaDocumentoSaidaMultiplaPV(QString& Documento, QString& Serie, QString& Operacao, QString& Cliente,
                                       QString& Filial)
{
    TraceScope t("[SelecionaDocumentoSaidaMultiplaPV]");
    return ExecutaPesquisaSaida(
        [](TfmPesquisaDocumentosSaida& j) {
            j.GradeDocumentos().SetMultiSelect(true);
            j.Tela().miImportarSelecionadosPV->setVisible(true);
        },
        [&](TfmPesquisaDocumentosSaida& j) {
            return LeChavesDocumento(j.quConsulta, Documento, Serie, Operacao, Cliente, Filial);
        });
}

bool SelecionaDocumentoSaidaMultiplaOS(QString& Documento, QString& Serie, QString& Operacao, QString& Cliente,
                                       QString& Filial, int OS, int OSItem)
{
    TraceScope t("[SelecionaDocumentoSaidaMultiplaOS]");
    return ExecutaPesquisaSaida(
        [&](TfmPesquisaDocumentosSaida& j) {
            j.GradeItens().SetMultiSelect(true);
            j.Tela().miImportarSelecionadosOS->setVisible(true);
            // The order and its item have to be in place before the command runs:
            // miImportarSelecionadosOSClick refuses to go on with an order of zero or less and
            // writes both numbers into each new line.
            j.iOS = OS;
            j.iOSItem = OSItem;
        },
        [&](TfmPesquisaDocumentosSaida& j) {
            return LeChavesDocumento(j.quAux, Documento, Serie, Operacao, Cliente, Filial);
        });
}

// Opens the window for consultation and not as a picker: nothing is prepared and no choice is read
// back.
void SelecionaSaidaOnLine()
{
    TraceScope t("[SelecionaSaidaOnLine]");
    AbreOnLine(fmPesquisaDocumentosSaida);
}

// The text arguments are names of fields in destino, not values to search for. miImportarItemClick
// writes each chosen item there while the window is open, so there is nothing left to read at the
// end and the second callback just returns true.
bool SaidaImportarItemCodigo(const QString& produto, const QString& quantidade, const QString& documento,
                             const QString& serie, const QString& filial, const QString& sequencia,
                             db::DataSet& destino)
{
    TraceScope t("[SaidaImportarItemCodigo]");
    return ExecutaPesquisaSaida(
        [&](TfmPesquisaDocumentosSaida& j) {
            j.camposImportacao = {produto, quantidade, documento, serie, filial, sequencia};
            // The window keeps a pointer to the caller's dataset, which must therefore outlive the
            // search. A non-null pointer also makes AtualizaMenu hide the two balance imports, in
            // agreement with the lines below.
            j.dsImportacao = &destino;
            j.Tela().miImportarTodosDocumentos->setVisible(false);
            j.Tela().miImportarDocumento->setVisible(false);
            j.Tela().miImportarItem->setVisible(true);
        },
        [](TfmPesquisaDocumentosSaida&) { return true; });
}

// Copies the product, quantity and unit price of the selected items into destino, whose field
// names are given as text. The parameters without a name have no effect. The result is false when
// the item list is not open.
bool SelecionaInseriItemDocumentoSaida(const QString&, db::DataSet& destino, const QString& quantidade,
                                       const QString& produto, const QString& valorUnitario, const QString&, bool, bool,
                                       const QString&, const QString&)
{
    TraceScope t("[SelecionaInseriItemDocumentoSaida]");
    return ExecutaPesquisaSaida(
        [&](TfmPesquisaDocumentosSaida& j) {
            j.GradeItens().SetMultiSelect(true);
            j.Tela().miImportarSelecionados->setVisible(true);
            j.quDestino = &destino;
            if (dmGlobal)
                dmGlobal->CarregarConfiguracaoJanela(&j, bModoDraveControlAtivo);
        },
        [&](TfmPesquisaDocumentosSaida& j) {
            db::Query& it = j.quAux;
            if (!it.Active())
                return false;
            try {
                for (it.First(); !it.Eof(); it.Next()) {
                    if (!j.GradeItens().IsSelected(it.GetBookmark()))
                        continue;
                    // If the caller already has a record open for editing, the first item goes
                    // into it; after Post the dataset is browsing and the next ones are appended.
                    // With an insert pending and three items selected, one fills it and two are
                    // added.
                    if (destino.State() == db::DataSetState::dsBrowse)
                        destino.Append();
                    destino.FieldByName(produto).SetAsString(it.FieldByName("CODIGOPRODUTO").AsString());
                    destino.FieldByName(quantidade).SetAsFloat(it.FieldByName("QUNATIDADEPRODUTO").AsFloat());
                    destino.FieldByName(valorUnitario).SetAsFloat(it.FieldByName("VALOR_UNITARIOPRODUTO").AsFloat());
                    destino.Post();
                }
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                // Discards the record left half filled so the dataset is usable again. Items
                // posted earlier in the loop stay.
                if (destino.State() != db::DataSetState::dsBrowse)
                    destino.Cancel();
                TratarExcecaoBanco("SelecionaInseriItemDocumentoSaida", e);
                MostraAviso("Falha ao inserir item.\n" + TratarExcecao(e));
            }
            return true;
        });
}

namespace {
// the two lists as the window opens them, with no filter typed
const RegistroInstrucoes instrucoesPesquisaDocumentosSaida{"TfmPesquisaDocumentosSaida", [] {
    // Registers the statements this window can produce. The document text is taken first, because
    // the same criteria object is then switched to items for the item list and its count.
    CriterioDocumentos c;
    const QString documentos = MontaSQLDocumentos(c).sql;
    c.itens = true;
    return QStringList{documentos, MontaSQLDocumentos(c).sql, MontaSQLDocumentos(c).contagem,
                       SelecaoDocumentos(false), SelecaoItens(false, true)};
}};
} // namespace
