/*
 * Turns the filters of a billing window into one SQL selection of invoice items, then either
 * writes a partner's interchange file from it or dumps it to acem14.txt for an outside report
 * program. Filter labels and the visibility of the list fields hold the mode of a filter, and
 * bbpesqClick reads both when it builds the query. GerarRelatorioFat reopens whatever query
 * quRelFat holds, so the search comes first, except for report 16, which searches by itself. The
 * branches test the position of the chosen report in its combo. A single document can take the
 * same path through a window built just for it.
 */
#include "reportcentres/uFaturaRel.h"
#include "reportcentres/uArquivosParceiros.h"
#include "reportcentres/uRelatoriosLegados.h"
#include "reportcentres/uVendasRel.h"
#include "ui_uFaturaRel.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "partners/uObs.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPopupPesquisa.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include <QDate>
#include <QFile>
#include <exception>
#include <optional>

TfmFaturaRelatorios* fmFaturaRelatorios = nullptr;

namespace {

// The position in this list is the report number used in all the comparisons below: "Curva ABC por
// Cliente" is 0, "Arquivo para Cliente BussCar" is 68. A new report goes at the end; one inserted
// in the middle would shift the numbers after it and send reports down the wrong branches.
const char* const kFrRelatorios[] = {
    "Curva ABC por Cliente", "Curva ABC 2 anos", "Média Venda Dias do Cliente",
    "Cliente Mês a Mês com Valor e Quantidade", "Vendedor/Cliente Item", "Por Código Total Grupo",
    "Margem de Lucro", "Por Operação", "Estoque Mínimo", "Por Código (consumo)", "Comissões",
    "Produtos Mês a Mês", "Por Classificação Fiscal", "Entregas", "Acuracidade",
    "Resumo Sintético do Movimento", "Substituição Tributária", "Registro de Produção", "Acerto Por Cliente",
    "Por Vendedor Semanal", "Por Código Dezena", "Por Vendedor Mês a Mês", "Entrada Mensal Com Preço Venda",
    "Impostos", "Expedição", "Movimento por Fornecedor", "Curva ABC por Fornecedor (Venda)",
    "Curva ABC por Fornecedor (Compra)", "Curva ABC por Item", "Curva ABC Vendedor", "Curva ABC Por Grupo",
    "Curva ABC Por Data", "Comparativo Anual Por Cliente", "Comparativo Anual Por Produto",
    "Curva ABC Cidade & Cliente", "Curva ABC por Ramo", "Cliente Mês a Mês com Valores",
    "Curva ABC Por Unidade de Medida", "Curva ABC Por Série", "Curva ABC Por Transportador",
    "Curva ABC Por Vencimento", "Curva ABC Por Operação", "Arquivo para Cliente  Marcopolo (1 Etiqueta)",
    "Curva ABC Por Embalagem", "Relatório Por Pendência", "Relatório Por Tipo/Documento", "Relatório de Metas",
    "Curva ABC de Item com Sugestão", "Curva ABC Por Localização de Estoque",
    "Faturamento Diário Com Contas a Receber", "Curva ABC da Classificação Fiscal",
    "Curva ABC de Item com Classificação Fiscal", "Análise de Venda com Preço Médio",
    "Arquivo para Cliente Marcopolo (Diversas Etiquetas)", "Curva ABC por Percentual de Desconto",
    "Arquivo de Níveis de Estoque para Fornecedor", "Curva ABC de Itens do Movimento e do Cadastro",
    "Clientes/Itens por Local de Entrega", "Curva ABC por Representante", "Curva ABC por Documentos",
    "Arquivo para Fornecedor (Comil/Mascarello)", "Exportar para Arquivo Texto", "Gerar Arquivo IN86",
    "Comparativo Mês-a-Mês de Entrada e Saída",
    "Comparativo de Curvas ABC (Valor, Quantidade, Cadastro e Movimento)", "Diferença entre Entrada e Saída",
    "Itens Sem Movimento", "Curva ABC em 3 Níveis", "Arquivo para Cliente BussCar",
    "Arquivo NF Marcopolo v 2.2", "Arquivo NF Marcopolo v 2.3",
};

// Indexed by the position of cbOrdem, so the two must stay in the same order. bbpesqClick adds
// Item.Sequencia after the chosen entry.
const char* const kFrOrdens[] = {
    "Doc.data, Item.Documento", "Doc.Vendedor_Doc, Item.Documento",
    "Item.Cod_cli, Item.codigoproduto, Item.Documento", "Item.Cod_cli, Item.Documento",
    "Item.Cod_op, Item.Documento", "Op.Cod_natureza, Item.Documento", "Item.Documento",
    "Item.codigoproduto,Item.Documento,Item.Cod_cli",
};

// The outer joins keep an item even when its document, product or partner is not found.
// Item.cod_cli is looked up both as a customer (Cli) and in AUGC0501 (Forn), because a movement
// may be a sale or a purchase. Doc is matched on number, series, place, partner and operation
// together; with fewer columns, one item could meet several documents and come out repeated. Ent
// and Redes depend on Ped, which depends on Doc, so the order of the joins matters.
const char* const kFrJoins = R"(
from ACEM14IT Item
  left outer join ACEM1401 Doc on (Doc.documento = Item.documento and Doc.serie_doc = Item.serie and
       Doc.local_doc = Item.melocal and Doc.cod_cli = Item.cod_cli and Doc.operacao_doc = Item.cod_op)
  left outer join AFVC0901 Op on (Op.cod_op = Item.cod_op)
  left outer join ACEC1101 Prod on (Prod.codigo = Item.codigoproduto)
  left outer join AUGC0501 Vend on (Vend.fcod = Doc.vendedor_doc)
  left outer join AFVT0101 Tab on (Tab.codigo = Doc.tab_venc)
  left outer join AUGC0301 Cli on (Cli.codigo_cliente = Item.cod_cli)
  left outer join AUGC0501 VendCli on (VendCli.fcod = Cli.codigo_representacao)
  left outer join AUGC0501 Forn on (Forn.fcod = Item.cod_cli)
  left outer join AUGC0501 Transp on (Transp.fcod = Doc.transportadora)
  left outer join ACEC1201 Grupo on (Grupo.codigo = Prod.grupo)
  left outer join ACEC1201 GrupoPai on (GrupoPai.codigo = Grupo.grcodigopai)
  left outer join ACEC1401 Loc on (Loc.codigo = Item.lecodigo)
  left outer join AVEC8501 Ped on (Ped.numero_pedido = Doc.cod_pedido)
  left outer join ACEC1301 Emb on (Emb.codigo = Prod.cod_emb_colecao)
  left outer join Ramo Ramo on (Ramo.cod_ramo = Cli.ramo)
  left outer join AUGC0301 Ent on (Ent.codigo_cliente = Ped.codigo_entrega)
  left outer join AUGC0501 Redes on (Redes.fcod = Ped.focodigoredespacho)
  left outer join AUGC0501 FornProd on (FornProd.fcod = Prod.cod_fornecedor)
  left outer join AUGC1601 Cid on (Cid.codigo = Cli.rccodigo))";

// The newest purchase order that still has something to receive for a product. A null received
// quantity counts as 0, so a line of 10 with nothing recorded is open (0 < 10), while 10 received
// of 10 is not.
const char* const kFrSqlUltimaOC = R"(select first 1 oc.data_emissao, it.quantidade from ACOC8001 oc
  join ACOC80IT it on (it.numero_pedido = oc.numero_pedido)
where it.codigo = :CODIGO and coalesce(it.quantidade_recebida, 0) < it.quantidade
Order by oc.data_emissao desc )";

// An untouched date mask still holds its separators, so "  /  /    " must count as blank.
bool frVazio(const QString& texto)
{
    QString t = texto;
    return t.remove('/').remove(':').trimmed().isEmpty();
}

// The month goes first in the SQL literal: 12 March 2024 becomes 03/12/2024, unlike the day-first
// dates on the screen.
QString frDataSQL(const QDate& d)
{
    return StrToSQL(d.toString("MM/dd/yyyy"));
}

// The kinds that write a partner's file instead of running a report.
bool frArquivoParceiro(int tipo)
{
    // These numbers are positions in kFrRelatorios and must follow any change made there.
    return tipo == 42 || tipo == 53 || tipo == 55 || tipo == 60 || tipo == 68 || tipo == 69 || tipo == 70;
}

} // namespace

// The text ends after the joins with no where clause, so the caller adds its own. The column list
// comes from CamposAcem14, the same list that declares the dataset's fields, the grid columns and
// the layout of acem14.txt.
QString TextoBaseRelFat()
{
    return "select  " + ListaSelectDump(CamposAcem14()) + QString::fromLatin1(kFrJoins);
}

// Builds the window in an order that matters: fields are declared before the query text is used,
// the combos are filled before a position is chosen, and the report combo is connected only after
// its first position is set, which is why cbRelatorioChange is called once by hand.
TfmFaturaRelatorios::TfmFaturaRelatorios(QWidget* parent)
    : ui::Form("fmFaturaRelatorios", parent), quRelFat(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelFat"),
      quCadProdTXT(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCadProdTXT"),
      ui_(std::make_unique<Ui::fmFaturaRelatorios>())
{
    ui_->setupUi(this);
    Add(ui_->pnCliente, 1);
    DefaultCloseAction = ui::CloseAction::caFree;
    DeclaraCamposDump(quRelFat, CamposAcem14());
    quRelFat.SetSQLText(TextoBaseRelFat());
    quRelFat.OnCalcFields = [this](db::DataSet& ds) { quRelFatCalcFields(ds); };
    // the selection shows its values with the module's masks (money with its two decimals); the files the
    // outside programs read take the values, not these texts
    quRelFat.AfterOpen = [](db::DataSet& ds) { dmGlobal->SetaMascaraField(ds); };
    DeclaraCamposDump(quCadProdTXT, CamposAcec11());
    quCadProdTXT.SetSQLText("SELECT " + ListaSelectDump(CamposAcec11()) + " FROM ACEC1101 Prod");
    quCadProdTXT.OnCalcFields = [this](db::DataSet& ds) { quCadProdTXTCalcFields(ds); };

    for (const char* r : kFrRelatorios)
        ui_->cbRelatorio->addItem(QString::fromUtf8(r));
    ui_->cbOrdem->setCurrentIndex(7);
    // The last entry is also the one AlternaRotulo chooses when it swaps this combo for the typed
    // list.
    ui_->cbTipoOp->setCurrentIndex(ui_->cbTipoOp->count() - 1);
    ui_->cbTipoPessoa->setCurrentIndex(2);
    ui_->cbTipoCliente->setCurrentIndex(-1);
    // The list fields start hidden, which means range mode: bbpesqClick uses a list only when its
    // field is visible and filled.
    for (QWidget* w : {static_cast<QWidget*>(ui_->edVendAle), static_cast<QWidget*>(ui_->edOpAle),
                       static_cast<QWidget*>(ui_->edCliAle), static_cast<QWidget*>(ui_->edGrupoAle),
                       static_cast<QWidget*>(ui_->edTipoOpAle)})
        w->setVisible(false);

    ui::DBGrid* g = ui_->dbgdPesq;
    g->ReadOnly = true;
    g->BeginUpdateColumns();
    for (const CampoDump& c : CamposAcem14())
        g->AddColumn(c.nome);
    g->EndUpdateColumns();
    g->SetDataSet(&quRelFat);
    ui::Connect(g, &QWidget::customContextMenuRequested, this, [g](const QPoint& p) { MostraPopupPesquisa(*g, p); });

    ui::OnClick(ui_->bbpesq, this, [this] { bbpesqClick(); });
    ui::OnClick(ui_->bbVisualiza, this, [this] { bbVisualizaClick(); });
    ui::OnClick(ui_->bbimprime, this, [this] { bbimprimeClick(); });
    ui::OnClick(ui_->bbLimpar, this, [this] { bbLimparClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbOperacao, this, [this] { sbOperacaoClick(); });
    ui::OnClick(ui_->sbCliente, this, [this] { sbClienteClick(); });
    ui::OnClick(ui_->sbVendedor, this, [this] { sbVendedorClick(); });
    ui::OnClick(ui_->sbGrupo, this, [this] { sbGrupoClick(); });
    ui::OnClick(ui_->sbProduto, this, [this] { sbProdutoClick(); });
    ui::OnClick(ui_->sbFornecedor, this, [this] { sbFornecedorClick(); });
    ui::OnClick(ui_->sbCFOP, this, [this] { sbCFOPClick(); });
    ui::OnClick(ui_->laData, this, [this] { AlternaRotulo(0); });
    ui::OnClick(ui_->laSerie, this, [this] { AlternaRotulo(1); });
    ui::OnClick(ui_->laCFOP, this, [this] { AlternaRotulo(2); });
    ui::OnClick(ui_->laFornecedor, this, [this] { AlternaRotulo(3); });
    ui::OnClick(ui_->laMatriz, this, [this] { AlternaRotulo(4); });
    ui::OnClick(ui_->laTipoOp, this, [this] { AlternaRotulo(5); });

    if (dmGlobal->ParamEmpresa("UGSALVASELECAO") == "S")
        dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, true);
    SalvarConfiguracaoDBGrid(*g, true);
    // Whatever the load above left in the combo, the report goes back to the first one here.
    ui_->cbRelatorio->setCurrentIndex(0);
    cbRelatorioChange();
    ui::Connect(ui_->cbRelatorio, &QComboBox::currentIndexChanged, this, [this](int) { cbRelatorioChange(); });
    // bbpesqClick uses the position in cbCampos as the field index in quMov, so the entries must
    // keep the order of that dataset. Without the fiscal module the document filter is left out.
    if (dmFiscal())
        CarregaCamposTabela(&dmFiscal()->quMov, ui_->cbCampos);
    ui_->cbCampos->setCurrentIndex(ui_->cbCampos->findText("Documento"));
    ui_->pcFiltro->setCurrentIndex(0);
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo);
}

TfmFaturaRelatorios::~TfmFaturaRelatorios()
{
    // The grid is a child widget and is destroyed by the base class, after the member quRelFat is
    // gone. Detaching it first keeps it from holding a dataset that no longer exists.
    ui_->dbgdPesq->SetDataSet(nullptr);
}

// The filter values are stored only when the company parameter UGSALVASELECAO is "S", the same
// test the constructor makes before loading them; the grid layout and window settings are stored
// in either case.
void TfmFaturaRelatorios::FormClose(ui::CloseAction& action)
{
    if (dmGlobal->ParamEmpresa("UGSALVASELECAO") == "S")
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdPesq, false);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo);
    quRelFat.Close();
    action = ui::CloseAction::caFree;
}

// Gives -1 when nothing is chosen, which matches none of the special cases below.
int TfmFaturaRelatorios::TipoRelatorio() const
{
    return ui_->cbRelatorio->currentIndex();
}

void TfmFaturaRelatorios::cbRelatorioChange()
{
    const int tipo = TipoRelatorio();
    const bool pasta = tipo == 42 || tipo == 53 || tipo == 60 || tipo == 68;
    ui_->laPastaArquivo->setVisible(pasta);
    ui_->edPastaArquivo->setVisible(pasta);
    ui_->pcFiltro->setTabVisible(ui_->pcFiltro->indexOf(ui_->tsArquivo), tipo == 69 || tipo == 70);
    TdmGlobal::MostraExemploRelatorioMemo(ui_->meExemplo, "pce", tipo);
}

// The label text is the state of the filter: bbpesqClick compares the same strings to choose the
// column. A text changed here must be changed there too, or the filter falls through to another
// column.
void TfmFaturaRelatorios::AlternaRotulo(int qual)
{
    switch (qual) {
    case 0:
        ui_->laData->setText(ui_->laData->text() == "Data Movimento" ? "Data (Item)" : "Data Movimento");
        break;
    case 1: ui_->laSerie->setText(ui_->laSerie->text() == "Série" ? "Série (Item)" : "Série"); break;
    case 2: {
        // cf tells that the label was still "CFOP" before the click, so true means changing to the
        // fiscal classification. Both bounds are cleared because a CFOP of up to 5 characters
        // means nothing as a classification number of up to 11.
        const bool cf = ui_->laCFOP->text() == "CFOP";
        ui_->laCFOP->setText(cf ? "Classificação Fiscal" : "CFOP");
        for (ui::MaskEdit* e : {ui_->edCFOPIni, ui_->edCFOPFim}) {
            e->Clear();
            e->setMaxLength(cf ? 11 : 5);
        }
        break;
    }
    case 3: {
        const QString t = ui_->laFornecedor->text();
        // Each click moves one step round: "Fornecedor", "Fornecedor Produto", "Origem do Produto"
        // and back. The origin is a single character with no range, so the upper bound disappears
        // and bbpesqClick passes only the first field.
        const QString novo = t == "Fornecedor" ? "Fornecedor Produto" : t == "Fornecedor Produto" ? "Origem do Produto" : "Fornecedor";
        ui_->laFornecedor->setText(novo);
        const bool origem = novo == "Origem do Produto";
        ui_->edFornIni->setMaxLength(origem ? 1 : 5);
        ui_->edFornFim->setVisible(!origem);
        ui_->laFornecedorAte->setVisible(!origem);
        break;
    }
    case 4: {
        const QString t = ui_->laMatriz->text();
        // The cycle is "Matriz" (5 characters), "Ramo do Cliente" (3), "UF" (2) and back to
        // "Matriz"; the length limit follows the new label.
        const QString novo = t == "Matriz" ? "Ramo do Cliente" : t == "Ramo do Cliente" ? "UF" : "Matriz";
        ui_->laMatriz->setText(novo);
        const int tamanho = novo == "Matriz" ? 5 : novo == "UF" ? 2 : 3;
        ui_->edMatrizIni->setMaxLength(tamanho);
        ui_->edMatrizFim->setMaxLength(tamanho);
        break;
    }
    default: {
        // Swaps the combo and the typed list, so just one of them is in use. Text left in the
        // hidden list has no effect, since bbpesqClick tests its visibility. isVisibleTo(this) is
        // used because it answers properly even while the window itself is not on screen.
        const bool lista = !ui_->edTipoOpAle->isVisibleTo(this);
        ui_->edTipoOpAle->setVisible(lista);
        ui_->cbTipoOp->setVisible(!lista);
        if (lista) {
            ui_->cbTipoOp->setCurrentIndex(ui_->cbTipoOp->count() - 1);
            MostraAviso(
                "Na seleção aleatório do tipo de operação, colocar apenas o número do tipo, entre aspas simples e separado por vírgula.");
        }
        break;
    }
    }
}

// Sets the calculated fields of a row from the state of the window, so a change of report, dates
// or ckOutrasSaidas shows only when the rows are calculated again. All four fields get a value in
// every report, even when it is just a zero.
void TfmFaturaRelatorios::quRelFatCalcFields(db::DataSet& ds)
{
    QString tipoOp = ds.FieldByName("TIPO_OP").AsString();
    // With the box checked, type "8" is reported as "1"; TIPO_OP itself is left as read, and only
    // the calculated TipoOperacao changes.
    if (ui_->ckOutrasSaidas->isChecked() && tipoOp == "8")
        tipoOp = "1";
    ds.FieldByName("TipoOperacao").SetAsString(tipoOp);
    double sugestao = 0, media = 0;
    // The zero date stands for "no purchase order" and prints as 30/12/99.
    QString ultima = QDate(1899, 12, 30).toString("dd/MM/yy");
    const int tipo = TipoRelatorio();
    // The average and the last order are worked out row by row, with a query for the order, so
    // they are limited to the two reports that ask for them: 47 and 56.
    if ((tipo == 47 || tipo == 56) && dmFiscal()) {
        const QString produto = ds.FieldByName("CODIGOPRODUTO").AsString();
        const QString de = ui::ParseDate(ui_->meDataIni->Text()).toString("dd/MM/yyyy");
        const QString ate = ui::ParseDate(ui_->meDataFim->Text()).toString("dd/MM/yyyy");
        media = dmFiscal()->CalculaQuantidadeEstimada(produto, de, ate, 30, 0, true, false, false, false, false, {},
                                                      false, false, false, false, false);
        ultima = RetornarUltimaOrdemCompra(produto, sugestao);
    }
    ds.FieldByName("UltimaOC").SetAsString(ultima);
    ds.FieldByName("MediaConsumo").SetAsFloat(media);
    ds.FieldByName("Sugestao").SetAsFloat(sugestao);
}

// Gives each product its cost from the balance of the month that holds the end date. It stays 0
// when the inventory box is off or the end date is not valid.
void TfmFaturaRelatorios::quCadProdTXTCalcFields(db::DataSet& ds)
{
    double custo = 0;
    const QDate fim = ui::ParseDate(ui_->meDataFim->Text());
    if (ui_->ckInventario->isChecked() && fim.isValid()) {
        // The whole month is searched, whatever the day typed: an end date of 15/02/2024 looks
        // from 01/02/2024 to 29/02/2024. Stepping to the next month and back one day gives the
        // right last day in leap years and in December.
        const QDate primeiro(fim.year(), fim.month(), 1);
        const QDate ultimo = primeiro.addMonths(1).addDays(-1);
        custo = dmGlobal->CarregaNumero("Bal.BLPRECOCUSTO", "ACEC11BL Bal",
                                        "  Where Bal.BLDATA >= " + frDataSQL(primeiro) + "    and Bal.BLDATA <= " +
                                            frDataSQL(ultimo) + "    and Bal.BLCODIGOPRODUTO = " +
                                            StrToSQL(ds.FieldByName("CODIGO").AsString()));
    }
    ds.FieldByName("PRCUSTOINVENTARIO").SetAsFloat(custo);
}

// Returns the issue date of the newest open order as dd/MM/yy and puts the ordered quantity in
// quantidade: for 100 ordered and 40 received it gives 100, not 60. With no open order the result
// is 30/12/99 and 0. A blank code returns an empty text and leaves quantidade untouched.
QString TfmFaturaRelatorios::RetornarUltimaOrdemCompra(const QString& codigo, double& quantidade)
{
    if (codigo.trimmed().isEmpty())
        return {};
    // This query object is shared by the program, so it is closed before and after use, and no
    // caller may be in the middle of reading it.
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    q.SetSQLText(kFrSqlUltimaOC);
    q.ParamByName("CODIGO").SetAsString(codigo);
    q.Open();
    QString data = QDate(1899, 12, 30).toString("dd/MM/yy");
    quantidade = 0;
    if (!q.IsEmpty()) {
        data = q.Fields(0).AsDateTime().toString("dd/MM/yy");
        quantidade = q.Fields(1).AsFloat();
    }
    q.Close();
    return data;
}

// Builds the selection from the base text and one condition per filled filter, then opens it into
// the grid. The partner files read these same rows, and GerarRelatorioFat later reopens this same
// query.
void TfmFaturaRelatorios::bbpesqClick()
{
    TraceScope t("[TfmFaturaRelatorios.bbpesqClick]");
    ui::BusyCursor ampulheta;
    TdmGlobal& g = *dmGlobal;
    const int tipo = TipoRelatorio();
    quRelFat.Close();
    // This opening condition lets every later one start with "and", whichever filters are filled.
    QStringList sql{TextoBaseRelFat(), " where Item.Documento is not null "};
    const auto add = [&](const QString& c) {
        if (!c.isEmpty())
            sql << c;
    };
    // Bounds are compared as text here; the operation and document filters call AdicionaFiltro
    // themselves because their types differ.
    const auto faixa = [&](const QString& coluna, ui::MaskEdit* de, ui::MaskEdit* ate) {
        add(g.AdicionaFiltro(coluna, de->Text(), ate->Text(), db::FieldType::ftString, "F"));
    };
    // A list counts only while its field is the one in use and has something in it; otherwise the
    // range fields of the same filter apply.
    const auto lista = [&](ui::MaskEdit* e) { return e->isVisibleTo(this) && !e->Text().trimmed().isEmpty(); };
    // The null test is needed: in SQL, null <> 'COLECAO FECHADA' is not true, and items without an
    // observation would vanish.
    if (ui_->ckOcultarReferentes->isChecked())
        sql << " and ( (Item.observacao_produto <> 'COLECAO FECHADA') or (Item.observacao_produto is null) ) ";
    // "Grupo - Exceto" is the label set by sbGrupoClick and turns the list into an exclusion.
    // Under it, a product with no group also drops out, because "not in" on a null is not true
    // either.
    if (lista(ui_->edGrupoAle))
        sql << QString(ui_->laGrupo->text() == "Grupo - Exceto" ? "and not(prod.grupo in (" : "and (prod.grupo in (") +
                   ListaCodigosLegadoSQL(ui_->edGrupoAle->Text()) + "))";
    else
        faixa("prod.grupo", ui_->edGrupoIni, ui_->edGrupoFim);
    // A null code is compared as an empty text, so these products stay in the selection.
    if (ui_->ckExcetoServicos->isChecked())
        sql << "and Coalesce(prod.com_fab_s_fs,'') <> '7'  ";
    if (lista(ui_->edVendAle))
        sql << "and (Doc.vendedor_doc  in (" + ListaCodigosLegadoSQL(ui_->edVendAle->Text()) + "))";
    else
        faixa("Doc.vendedor_doc", ui_->edVendIni, ui_->edVendFim);
    // The product holds the internal code of its classification, while the user types the number,
    // so the subquery translates one into the other before comparing.
    faixa(ui_->laCFOP->text() == "CFOP"
              ? QStringLiteral("Op.cod_natureza")
              : QStringLiteral("(select first 1 cf.numero_cf from afvc1201 cf where cf.codigo = prod.classificacao_fiscal)"),
          ui_->edCFOPIni, ui_->edCFOPFim);
    const QString matriz = ui_->laMatriz->text();
    faixa(matriz == "Matriz" ? "Cli.codigo_matriz" : matriz == "UF" ? "Cli.Estado" : "Cli.ramo", ui_->edMatrizIni,
          ui_->edMatrizFim);
    // Both the document and the item can be cancelled, and both are tested. A null mark counts as
    // not cancelled, which also keeps items whose document was not found.
    if (!ui_->ckCancelados->isChecked())
        sql << " and (Doc.operacaop<>'CA' or doc.operacaop is null) and (Item.Baixa<>'C' or item.baixa is null) ";
    faixa(ui_->laSerie->text() == "Série" ? "Doc.Serie_Doc" : "Item.Serie", ui_->edSerieIni, ui_->edSerieFim);
    // The city may belong to a customer or to a supplier, so either one can satisfy the bound. The
    // comparison is alphabetical: an upper bound of "B" leaves out "BAURU", which sorts after it.
    if (const QString c = ui_->edCidadeIni->Text().trimmed(); !c.isEmpty())
        sql << " and ((cli.Cidade  >= " + StrToSQL(c) + ") " + "  or (forn.fCidade >= " + StrToSQL(c) + "))";
    if (const QString c = ui_->edCidadeFim->Text().trimmed(); !c.isEmpty())
        sql << " and ((cli.Cidade  <= " + StrToSQL(c) + ") " + "  or (forn.fCidade <= " + StrToSQL(c) + "))";
    if (lista(ui_->edOpAle))
        sql << "and (Doc.operacao_doc in (" + ListaCodigosLegadoSQL(ui_->edOpAle->Text()) + "))";
    else
        add(g.AdicionaFiltro("Doc.Operacao_Doc", ui_->edOpIni->Text(), ui_->edOpFim->Text(), db::FieldType::ftInteger, "F"));
    if (lista(ui_->edCliAle))
        sql << "and (Item.cod_cli  in (" + ListaCodigosLegadoSQL(ui_->edCliAle->Text()) + "))";
    else
        faixa("Item.cod_cli", ui_->edCliIni, ui_->edCliFim);
    const QString forn = ui_->laFornecedor->text();
    if (forn == "Origem do Produto")
        add(g.AdicionaFiltro("Prod.Com_fab_s_Fs", ui_->edFornIni->Text(), {}, db::FieldType::ftString, "I"));
    else
        faixa(forn == "Fornecedor" ? "Item.Cod_Cli" : "Prod.Cod_Fornecedor", ui_->edFornIni, ui_->edFornFim);
    // The document field only from the document dataset's own list.
    if ((!ui_->edDocIni->Text().trimmed().isEmpty() || !ui_->edDocFim->Text().trimmed().isEmpty()) && dmFiscal()) {
        const int i = ui_->cbCampos->currentIndex();
        // A combo with nothing chosen gives -1, and the field must exist before its name and type
        // are used to build the condition.
        if (i >= 0 && i < dmFiscal()->quMov.FieldCount()) {
            const db::Field& f = dmFiscal()->quMov.Fields(i);
            add(g.AdicionaFiltro("(doc." + f.FieldName + ")", ui_->edDocIni->Text(), ui_->edDocFim->Text(), f.DataType, "F"));
        }
    }
    if (const QString t = ui_->cbTipoOp->currentText(); ui_->cbTipoOp->isVisibleTo(this) && !t.trimmed().isEmpty() && t != "Todos")
        sql << "and (Op.Tipo_op= " + StrToSQL(t.left(1)) + ")";
    if (lista(ui_->edTipoOpAle))
        sql << " and Op.Tipo_op  in (" + ListaCodigosLegadoSQL(ui_->edTipoOpAle->Text()) + ")";
    faixa("Item.codigoproduto", ui_->edProdIni, ui_->edProdFim);
    // The period applies only when both dates are filled; with one of them blank there is no date
    // condition at all.
    if (!frVazio(ui_->meDataIni->Text()) && !frVazio(ui_->meDataFim->Text())) {
        QDate d1 = ui::ParseDate(ui_->meDataIni->Text()), d2 = ui::ParseDate(ui_->meDataFim->Text());
        if (!d1.isValid() || !d2.isValid())
            MostraAviso("Data Inválida\r" + QString("'%1' não é uma data válida.").arg(!d1.isValid() ? ui_->meDataIni->Text() : ui_->meDataFim->Text()), true);
        // Report 12 takes a month more on each side: 01/03/2024 to 31/03/2024 becomes 01/02/2024
        // to 30/04/2024.
        if (tipo == 12) {
            d1 = d1.addMonths(-1);
            d2 = d2.addMonths(1);
        }
        const QString col = ui_->laData->text() == "Data Movimento" ? "Doc.data" : "Item.data";
        // The end day counts whole.
        const QString fim = "dateadd(1 day to cast(" + frDataSQL(d2) + " as date))";
        // Reports 32 and 33 compare years, so they also take the same period twelve months
        // earlier: 01/01/2024 to 31/03/2024 brings 01/01/2023 to 31/03/2023 too. Report 52 adds
        // the rows of operation type 5 dated later than six months before the end day, even if
        // they precede the start: an end of 30/06/2024 reaches back to just after 30/12/2023. The
        // others take the plain period, with the upper limit placed before the day after the end
        // so that times during the last day are included.
        if (tipo == 32 || tipo == 33)
            sql << "and ((" + col + " >= " + frDataSQL(d1) + " and " + col + " < " + fim + ") or " + "     (" + col +
                       " >= " + frDataSQL(d1.addMonths(-12)) + "    and " + col + " < dateadd(1 day to cast(" +
                       frDataSQL(d2.addMonths(-12)) + " as date))) )";
        else if (tipo == 52)
            sql << "and ((" + col + " >= " + frDataSQL(d1) + " and " + col + " < " + fim + ") or " + "     ((" + col +
                       "  > " + frDataSQL(d2.addMonths(-6)) + ") and (Op.Tipo_OP = " + StrToSQL("5") + ") ) )";
        else
            sql << "and (" + col + " >=" + frDataSQL(d1) + ")  and (" + col + " < " + fim + ")";
    }
    const QString pessoa = ui_->cbTipoPessoa->currentText();
    // The person type is read from the customer on outgoing documents ("S") and from the supplier
    // on incoming ones ("E"), since the partner code may exist in both tables. Any other choice
    // adds no condition.
    if (pessoa == "Física" || pessoa == "Jurídica") {
        const QString l = pessoa == "Física" ? "F" : "J";
        sql << "and ((Cli.PESSOA_FISICAOUJURIDICA = '" + l + "' and Doc.ENTRADA_SAIDA='S') or (Forn.FJUR_FIS = '" + l +
                   "' and Doc.ENTRADA_SAIDA='E')) ";
    }
    // A null PRATIVO counts as active, so products never marked stay in.
    if (ui_->ckOcultarInativos->isChecked())
        sql << " and  (Prod.PRATIVO = 'S'  or Prod.PRATIVO is null) ";
    // The line break between the pieces matters: several of them start with "and" and no space,
    // and would otherwise stick to the text before.
    quRelFat.SetSQLText(sql.join('\n'));
    // This call gets the query while it still ends in the where conditions. The order by is added
    // only afterwards, because a condition placed behind it would not be valid SQL. Report 42 then
    // has its fixed order by document and sequence, and an unset cbOrdem falls back to the first
    // entry.
    if (dmFiscal())
        dmFiscal()->VerificaVisualizacaoSerieF(quRelFat, "Doc.serie_doc");
    else
        t("VerificaVisualizacaoSerieF: sem a parte fiscal");
    // Rows of one document keep the order of their items.
    quRelFat.SQL << (tipo == 42 ? QStringLiteral(" order by item.documento, item.Sequencia ")
                                : "order by " + QString(kFrOrdens[std::max(0, ui_->cbOrdem->currentIndex())]) +
                                      ", Item.Sequencia");
    if (bDetectarErroSQL)
        MostraAvisoExtenso("SQL", quRelFat.SQLText(), false, "Confirmação");
    // EAbort passes through untouched, with no log or message. Other failures are logged with the
    // SQL and its parameters, then shown to the user in translated form.
    try {
        quRelFat.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmFaturaRelatorios.bbpesqClick", e, GetSQLtextComParametros(quRelFat));
        MostraAviso("Não foi possível gerar relatório.\r" + TraduzirExcecao(e));
    }
}

// These lines go at the end of acem14.txt, where the outside program finds the filters next to the
// data. A range appears as "+ Movimento: 01/03/2024 a 31/03/2024"; the company lines follow the
// filters and the observation closes the block.
QStringList TfmFaturaRelatorios::BlocoParametros(const QString& observacao) const
{
    const auto par = [](ui::MaskEdit* de, ui::MaskEdit* ate) { return de->Text() + " a " + ate->Text(); };
    QStringList b{"+ Relatorio: " + TipoRelatorioLegado(TipoRelatorio()),
                  "+ Movimento: " + par(ui_->meDataIni, ui_->meDataFim),
                  "+ Produtos : " + par(ui_->edProdIni, ui_->edProdFim),
                  "+ Serie    : " + par(ui_->edSerieIni, ui_->edSerieFim),
                  "+ Operacao : " + par(ui_->edOpIni, ui_->edOpFim),
                  "+ Natureza : " + par(ui_->edCFOPIni, ui_->edCFOPFim),
                  "+ Cliente  : " + par(ui_->edCliIni, ui_->edCliFim),
                  "+ Cidade   : " + par(ui_->edCidadeIni, ui_->edCidadeFim),
                  "+ Vendedor : " + par(ui_->edVendIni, ui_->edVendFim),
                  "+ Fornec.  : " + par(ui_->edFornIni, ui_->edFornFim),
                  "+ Tipo Cli.: " + ui_->cbTipoCliente->currentText(),
                  "+ Tipo Op. : " + ui_->cbTipoOp->currentText(),
                  "+ Resumido : " + VerdadeiroFalsoLegado(ui_->ckResumido->isChecked()),
                  "+ Sem  IPI : " + VerdadeiroFalsoLegado(ui_->ckOcultarIPI->isChecked())};
    b << LinhasEmpresaLegado() << "+ Obs.     : " + observacao;
    return b;
}

// Writes the text files a report needs, runs the outside program on them and shows the listing it
// leaves. The extra files come first, then acem14.txt, then the parameter lines, and only then the
// program, which needs them all in place. It uses the query quRelFat already holds; before any
// search that is the constructor's base text, with no filter.
void TfmFaturaRelatorios::GerarRelatorioFat(bool imprimir, const QString& programa, bool bSomenteExecutaPrograma,
                                            bool limparTextos)
{
    TraceScope t("[TfmFaturaRelatorios.GerarRelatorioFat]");
    TdmGlobal& g = *dmGlobal;
    const int tipo = TipoRelatorio();
    QString observacao;
    if (ui_->ckObservacao->isChecked())
        SelecionaObservacao(observacao);
    if (tipo == 55)
        GerarArquivoNiveisEstoque(CondicaoGrupoEstoque());
    // These reports also need the products from the register itself, since one without movement
    // never appears in acem14.txt. The query's own where clause lets the group filter follow with
    // "and".
    if (tipo == 56 || tipo == 64 || tipo == 66) {
        quCadProdTXT.Close();
        quCadProdTXT.SetSQLText("SELECT " + ListaSelectDump(CamposAcec11()) +
                                " FROM ACEC1101 Prod Where not(Prod.Codigo is null) " +
                                g.AdicionaFiltro("Prod.grupo", ui_->edGrupoIni->Text(), ui_->edGrupoFim->Text(),
                                                 db::FieldType::ftString, "F") +
                                " order by Prod.codigo");
        quCadProdTXT.Open();
        GeraTextoLegado(quCadProdTXT, CamposAcec11(), "acec11.txt");
        quCadProdTXT.Close();
    }
    // Asks the sibling module Mor3Cxa70 to write its text for the period. An empty answer is only
    // traced, and the report goes on without that file.
    const auto caixa = [&](const char* entrada) {
        const QVariant r = siblings::Call("Mor3Cxa70", entrada,
                                          {QString(), QString(), ui_->meDataIni->Text(), ui_->meDataFim->Text()});
        if (!r.isValid() || r.toString().isEmpty())
            t(QString("Mor3Cxa70.%1 sem resposta").arg(entrada));
    };
    // The text export takes both receivables and payables; report 49, further down, takes only the
    // receivables.
    if (tipo == 61) {
        caixa("AbrirReceberRelatorioGeraTexto");
        caixa("AbrirPagarRelatorioGeraTexto");
    }
    if (tipo == 10) {
        try {
            // This window is never shown: it lends its query and field setup for the sales orders
            // of the period and is gone at the end of the block.
            TfmVendasRelatorios vendas;
            vendas.quRelVenda.Close();
            vendas.quRelVenda.SetSQLText(TfmVendasRelatorios::TextoBaseRelVenda() + "\n" +
                                         g.AdicionaFiltro("item.data_emissao", ui_->meDataIni->Text(),
                                                          ui_->meDataFim->Text(), db::FieldType::ftDateTime, "F") +
                                         "\norder by item.numero_pedido, item.cod");
            vendas.quRelVenda.Open();
            // A text that could not be written is raised as a database error, so it ends in the
            // same message as a failed query.
            if (!GeraTextoLegado(vendas.quRelVenda, CamposAvec85(), "avec85.txt"))
                throw db::EDatabaseError("avec85.txt");
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmFaturaRelatorios.GerarRelatorioFat", e);
            MostraAviso("Não foi possível gerar arquivo de pedido de vendas.\r" + TraduzirExcecao(e), true);
        }
    }
    if (tipo == 49)
        caixa("AbrirReceberRelatorioGeraTexto");
    // Held in an optional so the cursor can be restored as soon as the program ends, before the
    // listing opens.
    std::optional<ui::BusyCursor> ampulheta(std::in_place);
    // Only report 16 searches again here, so its query follows the filters now on screen. The
    // others use the query of the last search, even if the filters have changed since.
    if (tipo == 16)
        bbpesqClick();
    // Closing and opening again rereads the rows and recalculates their fields, which depend on
    // the report and options chosen now and not on those in force at the time of the search.
    quRelFat.Close();
    quRelFat.Open();
    GeraTextoLegado(quRelFat, CamposAcem14(), "acem14.txt");
    // The cleaning needs both the parameter "C" and the caller's request; the window's own buttons
    // do not ask for it. It runs before the parameter lines are appended, so those lines keep
    // their text as written.
    if (g.ParamEmpresa("VLR_MVTO") == "C" && limparTextos)
        for (const char* nome : {"acem14.txt", "acem14dc.txt", "acem14ob.txt"}) {
            const QString arquivo = ArquivoLegado(nome);
            QFile f(arquivo);
            if (!f.exists() || !f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromLatin1(f.readAll());
            f.close();
            // The lines are cleaned one at a time so the line breaks never pass through the
            // cleaning. Splitting "a\r\nb\r\n" gives "a", "b" and an empty piece, and joining them
            // brings back the final break.
            QStringList linhas = texto.split("\r\n");
            for (QString& l : linhas)
                l = RetornaTextoSemCaracterEspecial(l);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(linhas.join("\r\n").toLatin1());
        }
    AcrescentaLinhasLegado("acem14.txt", BlocoParametros(observacao));
    const bool executou = ExecutaProgramaRelatorio(programa, 1);
    ampulheta.reset();
    // The caller wanted only the program to run: no listing is shown and the window is not closed,
    // whether or not the program ran.
    if (bSomenteExecutaPrograma) {
        t("Saiu do procedimento pois bSomenteExecutaPrograma=\"True\"");
        return;
    }
    // a program that did not run was said: the window stays with its filters for another try
    if (!executou)
        return;
    MostraListagemRelatorio(imprimir, "cobsp1.lst");
    Close();
}

// The group condition on its own, for the stock level file, which does not use quRelFat. A
// visible, filled list wins over the range, as in bbpesqClick.
QString TfmFaturaRelatorios::CondicaoGrupoEstoque() const
{
    if (ui_->edGrupoAle->isVisibleTo(this) && !ui_->edGrupoAle->Text().trimmed().isEmpty())
        return "and (prod.grupo in (" + ListaCodigosLegadoSQL(ui_->edGrupoAle->Text()) + "))";
    return dmGlobal->AdicionaFiltro("prod.grupo", ui_->edGrupoIni->Text(), ui_->edGrupoFim->Text(),
                                    db::FieldType::ftString, "F");
}

// Sends a partner kind to its file writer and returns; any other report goes to GerarRelatorioFat,
// which does not repeat the search.
void TfmFaturaRelatorios::bbVisualizaClick()
{
    const int tipo = TipoRelatorio();
    if (frArquivoParceiro(tipo)) {
        // Kinds 55 and 60 do not depend on a document being typed; the rest of the partner files
        // do.
        if (tipo != 55 && tipo != 60 && ui_->edDocIni->Text().trimmed().isEmpty())
            MostraErro("Para geração de arquivo é necessário selecionar documentos.");
        if (tipo == 55) {
            GerarArquivoNiveisEstoque(CondicaoGrupoEstoque());
            return;
        }
        // The file is written from a fresh search on the current filters. Kind 60 is the exception
        // and uses the rows already selected, so its search must be made beforehand.
        if (tipo != 60)
            bbpesqClick();
        if (tipo == 68) {
            GerarArquivoClienteBussCar(quRelFat, ui_->edPastaArquivo->Text());
            return;
        }
        // Both kinds share one writer: 42 asks for one label per item, 53 for several.
        if (tipo == 42 || tipo == 53) {
            GerarArquivoCliente(quRelFat, tipo == 42, ui_->edPastaArquivo->Text());
            return;
        }
        if (tipo == 60 || tipo == 69 || tipo == 70) {
            GerarArquivoNotaFiscalParceiro(quRelFat,
                                           tipo == 60   ? LeiauteNotaParceiro::Comil
                                           : tipo == 69 ? LeiauteNotaParceiro::Marcopolo22
                                                        : LeiauteNotaParceiro::Marcopolo23,
                                           ui_->edArqCodigoFornecedor->Text(), ui_->edPastaArquivo->Text());
            return;
        }
    }
    GerarRelatorioFat(false, "pce03del.exe  /p:1", false, false);
}

// Unlike bbVisualizaClick, kinds 42 and 68 are written here from the rows already in quRelFat,
// with no new search, so the user must have searched first.
void TfmFaturaRelatorios::bbimprimeClick()
{
    const int tipo = TipoRelatorio();
    if (tipo == 55) {
        GerarArquivoNiveisEstoque(CondicaoGrupoEstoque());
        return;
    }
    if (tipo == 68) {
        GerarArquivoClienteBussCar(quRelFat, ui_->edPastaArquivo->Text());
        return;
    }
    if (tipo == 42) {
        GerarArquivoCliente(quRelFat, true, ui_->edPastaArquivo->Text());
        return;
    }
    GerarRelatorioFat(false, "pce03del.exe /p:1", false, false);
}

void TfmFaturaRelatorios::bbLimparClick()
{
    // Only the rows go away: the typed filters and the query text stay, and GerarRelatorioFat can
    // open that query again.
    quRelFat.Close();
}

namespace {

// After a pick: "Intervalo" fills both bounds, any other answer hides them and appends the code to the list.
void frEscolhaAleatoria(QWidget* janela, const QString& pergunta, const QStringList& botoes, const QString& codigo,
                        ui::MaskEdit* de, ui::MaskEdit* ate, QLabel* ateRotulo, ui::MaskEdit* lista,
                        const std::function<void(const QString&)>& rotulo = {})
{
    (void)janela;
    const QString resposta = MostraPergunta(pergunta, botoes);
    const bool intervalo = resposta == "Intervalo";
    // The visibility set here is what bbpesqClick later reads to choose between list and range.
    // Hidden range fields keep their text and apply again if the list is left blank.
    de->setVisible(intervalo);
    ate->setVisible(intervalo);
    ateRotulo->setVisible(intervalo);
    lista->setVisible(!intervalo);
    if (rotulo)
        rotulo(resposta);
    if (intervalo) {
        de->SetText(codigo);
        ate->SetText(codigo);
        return;
    }
    // Codes pile up over successive picks: with '12' in the list, picking 15 gives '12','15'. A
    // code picked twice is listed twice, which changes nothing in an SQL "in".
    const QString atual = lista->Text().trimmed();
    lista->SetText(atual.isEmpty() ? StrToSQL(codigo) : atual + "," + StrToSQL(codigo));
}

const QString kFrPergunta = QStringLiteral("Deseja efetuar seleção aleatória ou por intervalo do código?");

} // namespace

void TfmFaturaRelatorios::sbOperacaoClick()
{
    QString r1, r2, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, r1, r2, r3, "cod_op"))
        return;
    frEscolhaAleatoria(this, kFrPergunta, {"Aleatório", "Intervalo"}, r1, ui_->edOpIni, ui_->edOpFim,
                       ui_->laOperacaoAte, ui_->edOpAle);
}

void TfmFaturaRelatorios::sbClienteClick()
{
    QString nome, codigo, tipo;
    if (!SelecionaCliente(nome, codigo, tipo, false))
        return;
    frEscolhaAleatoria(this, kFrPergunta, {"Aleatório", "Intervalo"}, codigo, ui_->edCliIni, ui_->edCliFim,
                       ui_->laClienteAte, ui_->edCliAle);
}

// Sellers are picked with the supplier search because both live in AUGC0501, the table joined as
// Vend and as Forn.
void TfmFaturaRelatorios::sbVendedorClick()
{
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N"))
        return;
    frEscolhaAleatoria(this, "Deseja efetuar seleção aleatória ou por intervalo de código?", {"Aleatório", "Intervalo"},
                       codigo, ui_->edVendIni, ui_->edVendFim, ui_->laVendedorAte, ui_->edVendAle);
}

void TfmFaturaRelatorios::sbGrupoClick()
{
    QString r1, r2, r3;
    if (!SelecionaPesquisaGeral(tpGrupo, r1, r2, r3, "CODIGO", "DESCRICAO"))
        return;
    frEscolhaAleatoria(this, kFrPergunta, {"Aleatório", "Intervalo", "Exceto"}, r1, ui_->edGrupoIni, ui_->edGrupoFim,
                       ui_->laGrupoAte, ui_->edGrupoAle, [this](const QString& resposta) {
                           // bbpesqClick looks for exactly "Grupo - Exceto" to exclude the groups,
                           // so the button text and this prefix must not change separately.
                           ui_->laGrupo->setText(resposta == "Intervalo" ? QString("Grupo") : "Grupo - " + resposta);
                       });
}

void TfmFaturaRelatorios::sbProdutoClick()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
        return;
    // The same code in both bounds selects just this product; the user can then widen the range by
    // hand.
    ui_->edProdIni->SetText(codigo);
    ui_->edProdFim->SetText(codigo);
}

void TfmFaturaRelatorios::sbFornecedorClick()
{
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo))
        return;
    ui_->edFornIni->SetText(codigo);
    ui_->edFornFim->SetText(codigo);
}

void TfmFaturaRelatorios::sbCFOPClick()
{
    QString r1, r2, r3;
    // The label decides the search and the column it returns. For a classification that is its
    // number and not the internal code, matching what bbpesqClick compares.
    const bool cf = ui_->laCFOP->text() != "CFOP";
    if (!SelecionaPesquisaGeral(cf ? tpCFiscal : tpOperacao, r1, r2, r3, cf ? "numero_cf" : "COD_NATUREZA"))
        return;
    ui_->edCFOPIni->SetText(r1);
    ui_->edCFOPFim->SetText(r1);
}

namespace {

// Runs the report for a single document through a window of its own, since the calculated fields
// and the parameter lines read its controls. The query is replaced as a whole, so the window's
// filters do not limit the rows.
void frRelatorioDocumento(const QString& documento, const QString& serie, const QString& operacao, bool imprimir,
                          const QString& programa, bool apenasPrograma, bool limparTextos)
{
    TfmFaturaRelatorios janela;
    janela.quRelFat.Close();
    janela.quRelFat.SetSQLText(TextoBaseRelFat() + "\nWhere Item.Documento = " + StrToSQL(documento) +
                               "  and Item.Serie     = " + StrToSQL(serie) + "  and Item.Cod_op    = " +
                               StrToSQL(operacao) + "\norder by Item.Sequencia");
    janela.quRelFat.Open();
    janela.GerarRelatorioFat(imprimir, programa, apenasPrograma, limparTextos);
}

} // namespace

// With "V" or "F" the listing is opened without printing and the program gets "/p:1"; any other
// value prints it. Both paths ask for the texts to be cleaned, but GerarRelatorioFat does so only
// for "C", so the cleaning happens only on the printing path.
void ImprimirFaturamentoRapido(const QString& documento, const QString& serie, const QString& operacao)
{
    TraceScope t("[ImprimirFaturamentoRapido]");
    const QString modo = dmGlobal->ParamEmpresa("VLR_MVTO");
    if (modo == "V" || modo == "F")
        frRelatorioDocumento(documento, serie, operacao, false, "ruv52 /p:1", false, true);
    else
        frRelatorioDocumento(documento, serie, operacao, true, "ruv52", true, true);
}

namespace {
// Registers the module's main queries, built with the same functions and field lists the window
// uses, so a change in those lists reaches this copy too.
const RegistroInstrucoes frInstrucoes{"TfmFaturaRelatorios", [] {
    return QStringList{TextoBaseRelFat() + " where Item.Documento is not null order by Item.Documento",
                       "SELECT " + ListaSelectDump(CamposAcec11()) + " FROM ACEC1101 Prod Where not(Prod.Codigo is null)",
                       QString::fromLatin1(kFrSqlUltimaOC)};
}};

// The variable exists only so that the registrations run while the program is loading. Invoice
// printing reaches frRelatorioDocumento through the function stored here, so its parameters must
// keep matching that hook.
const bool frRegistrada = [] {
    RegistrarJanelaModulo("TfmFaturaRelatorios", fmFaturaRelatorios);
    RegistrarJanelaTeste("TfmFaturaRelatorios", fmFaturaRelatorios);
    ServicosImpressaoNotaFiscal().GerarRelatorioFat = frRelatorioDocumento;
    return true;
}();
} // namespace
