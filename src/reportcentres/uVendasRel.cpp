/*
 * Filters sales-order items and hands them to an outside report program through fixed-width files.
 * RelVendasPesquisar turns the controls into the SQL of quRelVenda, which also feeds the grid.
 * GerarRelatorioPedVendas dumps that query and the extra tables some kinds need, appends the
 * parameter block and runs the program, after which MostraListagemRelatorio prints or opens the
 * listing. The select and the dump both follow CamposAvec85, so columns and file layout change
 * together. ImprimirPedidoRapido takes the same path for a single order with a window it does not
 * show.
 */
#include "reportcentres/uVendasRel.h"
#include "core/uChaves.h"
#include "reportcentres/uFaturaRel.h"
#include "reportcentres/uRelatoriosLegados.h"
#include "ui_uVendasRel.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/os/Settings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "products/uPesquisaProdutos.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include "sales/uPesquisaVendas.h"
#include "sales/uServicosVendas.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPopupPesquisa.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include <QFileInfo>
#include <QStandardPaths>
#include <QEvent>
#include <QTime>
#include <climits>
#include <optional>
#include <exception>

TfmVendasRelatorios* fmVendasRelatorios = nullptr;

namespace {

// The kinds the outside program lays out; the index is the number it receives.
const char* const kVrRelatorios[] = {
    "Por Pedido", "Por Item", "Por Cliente", "Por Data de Emissão", "Por Data de Entrega", "Por Vendedor",
    "Financeiro", "Comissões", "Com Contas à Receber", "Por Vendedor/Item", "Para separação",
    "Pedidos que podem ser Entregues", "Cotas de Vendedores", "Resumo dos Impostos", "Cliente / Pedido",
    "Vendedor / Pedido", "Pedidos com Impostos", "Quantidade Vendida Por Item",
    "Conferência de Vendas X Pedido de Venda", "Gerência de Cotação", "Expediente de Vendedor ",
    "Por Observação", "Impressão de Pedido de Venda em Sequência",
};

// Indexed by the row of cbOrdem, so the combo must keep these six entries in this order; a seventh
// row without a string here would read past the array. Kinds 14 and 15 ignore the choice and bring
// their own order.
const char* const kVrOrdens[] = {
    "ped.data_entrega, vehoraentrega, Cli.CEP, Cli.Cep_entrega ", "item.data_emissao", "item.codigo",
    "ped.codigo_cliente", "item.numero_pedido", "Ped.codigo_vendedor",
};

// Ends in an open where clause, so a filter can simply be appended as "and ...". The aliases (Ped,
// Item, Vend, Cli and the rest) are the ones the filters, the orderings and the field list use;
// renaming one here means renaming it there. The left joins keep an item whose product, customer
// or carrier has no row.
const QString kVrJoins = R"(
from AVEC85IT Item
  left outer join AVEC8501 Ped on (Ped.numero_pedido = Item.numero_pedido)
  left outer join ACEC1101 Prod on (Prod.codigo = Item.codigo)
  left outer join ACEC1201 Grupo on (Grupo.codigo = Prod.grupo)
  left outer join ACEC1301 Emb on (Emb.codigo = Prod.cod_emb_colecao)
  left outer join AFVC0901 Op on (Op.cod_op = )" + chaves::SQLOperacao("Ped.operacao") + R"()
  left outer join AFVT0101 Tab on (Tab.codigo = Ped.tabela_vencimento)
  left outer join AUGC0301 Cli on (Cli.codigo_cliente = Ped.codigo_cliente)
  left outer join Ramo Ramo on (Ramo.cod_ramo = Cli.ramo)
  left outer join AUGC0501 Repres on (Repres.fcod = Ped.cod_repres)
  left outer join AUGC0501 Vend on (Vend.fcod = Ped.codigo_vendedor)
  left outer join AUGC05CV CV on (CV.cvcodigo = Vend.cvcodigo and CV.cvsequencia = 0)
  left outer join AUGC0501 Transp on (Transp.fcod = Ped.codig_transportadora)
  left outer join AUGC0501 Forn on (Forn.fcod = Prod.cod_fornecedor)
  left outer join AUGC0301 Mat on (Mat.codigo_cliente = Cli.codigo_matriz)
  left outer join AUGC0501 Redes on (Redes.fcod = Ped.focodigoredespacho)
  left outer join AUGC0301 Ent on (Ent.codigo_cliente = Ped.codigo_entrega)
where not(Item.numero_pedido is null))";

// The quotation log with its product, group, customer, seller and line of business.
const char* const kVrSqlCotacoes = R"(select it.*, prod.descricao as PRODDESCRICAO, grupo.descricao as GRUPODESCRICAO,
  substring(Cast(it.lxHora as varchar(24)) from 1 for 20) as LXHORATEXTO, cli.nome as NOMECLIENTE, vend.fnome as NOMEVENDEDOR, ramo.desc_ramo
from AVEC85LX it
  left outer join ACEC1101 prod on (prod.codigo = it.codigo)
  left outer join ACEC1201 grupo on (grupo.codigo = prod.grupo)
  left outer join AUGC0301 cli on (cli.codigo_cliente = it.clcodigo)
  left outer join AUGC0501 vend on (vend.fcod = it.focodigovendedor)
  left outer join Ramo ramo on (ramo.cod_ramo = cli.ramo)
where not(it.numero_pedido is null))";
// Both limits arrive as six-digit "yyyyMM" text and are inclusive, so a period within one month
// reads that month's row.
const char* const kVrSqlMeses =
    "SELECT * FROM AGPC7601  where ANO_MES >= :ANOMESINI and  ANO_MES <= :ANOMESFIM order by ANO_MES";
const char* const kVrSqlProdutos = "Select codigo, descricao, pco_venda, estoque, grupo from acec1101 order by codigo";
// An aggregate without a group by returns one row even when the order has no document, with a null
// in it; that is why the reader tests IsNull besides IsEmpty.
const char* const kVrSqlDocumento = "Select max(documento) as Doc from acem1401 Where cod_pedido = :PEDIDO";

// An untouched date or time mask still holds its separators, so "  /  /  " and "  :  " count as
// empty once these are removed. "00:00" leaves "0000" and counts as filled, so midnight is a
// usable limit.
bool vrVazio(const QString& texto)
{
    QString t = texto;
    return t.remove('/').remove(':').trimmed().isEmpty();
}

// The program of a command line: the setting "Programas/<name>" first, then the program folder, then the path.
QString vrLinhaPrograma(const QString& linhaComando)
{
    QStringList partes = DividirLinhaComando(linhaComando);
    if (partes.isEmpty())
        return {};
    // Taking the name out leaves only the arguments in partes, which the loop at the end quotes
    // one by one.
    const QString nome = partes.takeFirst();
    // A configured program goes into the line as written, without added quotes, unlike the paths
    // found below, which are quoted because folders may contain spaces.
    QString programa = os::ReadSettingString("Programas/" + nome).trimmed();
    if (programa.isEmpty()) {
        const QString local = ArquivoPrograma(nome);
        if (QFileInfo(local).isFile() && QFileInfo(local).isExecutable())
            programa = '"' + local + '"';
        else if (const QString achado = QStandardPaths::findExecutable(nome); !achado.isEmpty())
            programa = '"' + achado + '"';
    }
    if (programa.isEmpty())
        return {};
    // "Pve03 /p:1" found in the program folder becomes the quoted full path of Pve03 followed by
    // "/p:1" in quotes of its own.
    for (const QString& p : partes)
        programa += " \"" + p + '"';
    return programa;
}

} // namespace

// Resolves the command line, runs it and returns whether it ran. Only an unresolved line or a
// result of -1 counts as failure, and the user is told here, so callers need no message of their
// own; any other result is taken as having run, whatever the program reported.
bool ExecutaProgramaRelatorio(const QString& programa, int modoExibicao)
{
    TraceScope t("[ExecutaProgramaRelatorio]");
    const QString linha = vrLinhaPrograma(programa);
    t(linha);
    // A program that did not run leaves an old listing behind: it must not be printed or shown as new.
    if (linha.isEmpty() || ExecutaeEspera(linha, modoExibicao, -1) == -1) {
        // The message names only the program, without its arguments; a command line that splits
        // into nothing is shown as it came.
        const QStringList partes = DividirLinhaComando(programa);
        MostraAviso("Não foi possível localizar \"" + (partes.isEmpty() ? programa.trimmed() : partes.first()) + "\".");
        return false;
    }
    return true;
}

// The listing's name matters only for printing, where it is looked up by ArquivoLegado. The viewer
// is started without arguments.
void MostraListagemRelatorio(bool imprimir, const QString& arquivoListagem)
{
    if (imprimir) {
        ImprimirArquivo(ArquivoLegado(arquivoListagem));
        return;
    }
    const QString linha = vrLinhaPrograma("Ver.exe");
    if (linha.isEmpty() || !Executa(linha, 1))
        MostraAviso("Não foi possível localizar \"Ver.exe\", o visualizador de relatórios do Morvanto 3.");
}

// Callers append their conditions with "and" and then an order by, because the text already ends
// inside a where clause.
QString TfmVendasRelatorios::TextoBaseRelVenda()
{
    return "select " + ListaSelectDump(CamposAvec85()) + kVrJoins;
}

TfmVendasRelatorios::TfmVendasRelatorios(QWidget* parent)
    : ui::Form("fmVendasRelatorios", parent), quRelVenda(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelVenda"),
      quDocumentoPedido(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDocumentoPedido"),
      ui_(std::make_unique<Ui::fmVendasRelatorios>())
{
    ui_->setupUi(this);
    Add(ui_->pnCliente, 1);
    SetStayOnTop(true);
    setWindowState(windowState() | Qt::WindowMaximized);
    DefaultCloseAction = ui::CloseAction::caFree;

    // The fields are declared before any opening because the list also holds calculated ones,
    // which the select does not return and quRelVendaCalcFields fills.
    DeclaraCamposDump(quRelVenda, CamposAvec85());
    quRelVenda.SetSQLText(TextoBaseRelVenda());
    quRelVenda.OnCalcFields = [this](db::DataSet& ds) { quRelVendaCalcFields(ds); };
    // each opening reads the documents as they are then
    quRelVenda.BeforeOpen = [this](db::DataSet&) { documentosPedido_.clear(); };
    quRelVenda.BeforeRefresh = [this](db::DataSet&) { documentosPedido_.clear(); };
    // the selection shows its values with the module's masks (money with its two decimals); the files the
    // outside programs read take the values, not these texts
    quRelVenda.AfterOpen = [](db::DataSet& ds) { dmGlobal->SetaMascaraField(ds); };
    quDocumentoPedido.SetSQLText(kVrSqlDocumento);

    // The search parses this text as "hh:mm", so the mask has to keep the colon in it.
    ui_->mdHoraIni->SetEditMask("!99:99;1;_");
    ui_->mdHoraFim->SetEditMask("!99:99;1;_");
    ui_->edPVAleatorio->setVisible(false);
    // Items are added in array order because the combo's index is the kind number tested
    // throughout the window and written to the parameter block.
    for (const char* r : kVrRelatorios)
        ui_->cbRelatorio->addItem(QString::fromUtf8(r));
    ui_->cbRelatorio->setCurrentIndex(0);
    ui_->cbOrdem->setCurrentIndex(0);
    ui_->cbTipo->setCurrentIndex(-1);
    ui_->ComboBox1->setCurrentIndex(-1);

    ui::DBGrid* g = ui_->dbgdPesq;
    g->ReadOnly = true;
    g->BeginUpdateColumns();
    // The grid shows the first 24 fields of the dump list. The list must keep at least that many,
    // and a field inserted among them pushes the last one off the grid.
    for (int i = 0; i < 24; ++i)
        g->AddColumn(CamposAvec85()[size_t(i)].nome);
    g->EndUpdateColumns();
    g->SetDataSet(&quRelVenda);
    ui::Connect(g, &QWidget::customContextMenuRequested, this, [g](const QPoint& p) { MostraPopupPesquisa(*g, p); });

    ui::OnClick(ui_->bbpesq, this, [this] { RelVendasPesquisar(false); });
    ui::OnClick(ui_->bbimprime, this, [this] { bbimprimeClick(); });
    ui::OnClick(ui_->bbVisualiza, this, [this] { bbVisualizaClick(); });
    ui::OnClick(ui_->bbLimpar, this, [this] { bbLimparClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    ui::OnClick(ui_->Label1, this, [this] { Label1Click(); });
    ui::OnClick(ui_->sbCliente, this, [this] { sbClienteClick(); });
    ui::OnClick(ui_->sbProduto, this, [this] { sbProdutoClick(); });
    ui::OnClick(ui_->sbVendedor, this, [this] { sbVendedorClick(); });
    ui::OnClick(ui_->sbTransportadora, this, [this] { sbTransportadoraClick(); });
    ui::OnClick(ui_->sbOperacao, this, [this] { sbOperacaoClick(); });
    ui::OnClick(ui_->sbPedido, this, [this] { sbPedidoClick(); });
    // Connected only after the combo is filled, so filling it does not load an example for each
    // change; the explicit CarregaExemplo below loads the first one.
    ui::Connect(ui_->cbRelatorio, &QComboBox::currentIndexChanged, this, [this](int) { CarregaExemplo(); });
    ui_->edPVAleatorio->installEventFilter(this);

    // Comes after the default selections above, which would otherwise overwrite what is restored.
    // The second load, with true, runs only when the company parameter is "S", the same condition
    // under which FormClose makes the matching save.
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo);
    if (dmGlobal->ParamEmpresa("UGSALVASELECAO") == "S")
        dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, true);
    CarregaExemplo();
    // The combo is filled from quVenda and its index is later used as a field index on that same
    // dataset, so neither may be sorted or filtered on its own. Without the sales module the combo
    // gets no entries here.
    if (dmVendas())
        CarregaCamposTabela(&dmVendas()->quVenda, ui_->cbCampos);
    ui_->cbCampos->setCurrentIndex(-1);
}

// The grid is a child widget and is deleted by the base class, after the members are gone;
// detaching it first keeps it from holding a pointer to a destroyed quRelVenda.
TfmVendasRelatorios::~TfmVendasRelatorios()
{
    ui_->dbgdPesq->SetDataSet(nullptr);
}

void TfmVendasRelatorios::FormClose(ui::CloseAction& action)
{
    if (dmGlobal->ParamEmpresa("UGSALVASELECAO") == "S")
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, true);
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo);
    quRelVenda.Close();
    action = ui::CloseAction::caFree;
}

void TfmVendasRelatorios::CarregaExemplo()
{
    TdmGlobal::MostraExemploRelatorioMemo(ui_->meExemplo, "pve", ui_->cbRelatorio->currentIndex());
}

// Runs for each calculated row. Items of one order share its document, so the query is run once
// per order number and the answer is kept in documentosPedido_ until the next opening or refresh.
// An order without a document is kept too, as empty text, and is not asked for again.
void TfmVendasRelatorios::quRelVendaCalcFields(db::DataSet& ds)
{
    const QString pedido = ds.FieldByName("NUMERO_PEDIDO1").AsString();
    QString documento;
    if (!pedido.trimmed().isEmpty()) {
        const auto lido = documentosPedido_.constFind(pedido);
        if (lido != documentosPedido_.constEnd()) {
            documento = *lido;
        } else {
            quDocumentoPedido.Close();
            quDocumentoPedido.ParamByName("PEDIDO").SetAsString(pedido);
            quDocumentoPedido.Open();
            // Document 1234 becomes "001234"; a number longer than six digits keeps all of them.
            if (!quDocumentoPedido.IsEmpty() && !quDocumentoPedido.Fields(0).IsNull())
                documento = QString::number(quDocumentoPedido.Fields(0).AsLargeInt()).rightJustified(6, '0');
            quDocumentoPedido.Close();
            documentosPedido_.insert(pedido, documento);
        }
    }
    ds.FieldByName("Documento").SetAsString(documento);
}

// Rebuilds the whole SQL from the controls at each call and opens it. Conditions are collected as
// lines in sql, the ordering goes last, and the time parameters are filled once the text is set.
void TfmVendasRelatorios::RelVendasPesquisar(bool unidirecional)
{
    (void)unidirecional;
    TraceScope t("[TfmVendasRelatorios.RelVendasPesquisar]");
    ui::BusyCursor ampulheta;
    TdmGlobal& g = *dmGlobal;
    const auto texto = [](ui::MaskEdit* e) { return e->Text(); };
    quRelVenda.Close();
    QStringList sql{TextoBaseRelVenda()};
    // Adds a condition for a from/to pair of edits. AdicionaFiltro builds it, and an empty result
    // adds nothing, so a filter that yields no condition leaves the select open.
    const auto faixa = [&](const QString& coluna, ui::MaskEdit* de, ui::MaskEdit* ate, db::FieldType tipo) {
        const QString c = g.AdicionaFiltro(coluna, texto(de), texto(ate), tipo, "F");
        if (!c.isEmpty())
            sql << c;
    };
    faixa("Vend.fcod", ui_->edVendInicial, ui_->edVendFim, db::FieldType::ftString);
    faixa("ped.data_entrega", ui_->MaskEdit1, ui_->MaskEdit2, db::FieldType::ftDate);
    faixa("item.data_emissao", ui_->mdDataEmissaoInicial, ui_->mdDataEmissaoFinal, db::FieldType::ftDate);
    faixa("ped.codigo_cliente", ui_->Edit5, ui_->Edit6, db::FieldType::ftString);
    faixa("ped.operacao", ui_->edOpIni, ui_->edOpFim, db::FieldType::ftString);
    faixa("item.codigo", ui_->edCodProdIni, ui_->edCodProdFim, db::FieldType::ftString);
    faixa("ped.codig_transportadora", ui_->edTranspIni, ui_->edTranspFim, db::FieldType::ftString);
    faixa("cli.Ramo", ui_->edRamoIni, ui_->edRamoFim, db::FieldType::ftString);
    // The column only from the order's own fields: the combo lists them in field order.
    if (const int i = ui_->cbCampos->currentIndex(); i >= 0 && dmVendas() && i < dmVendas()->quVenda.FieldCount()) {
        const db::Field& f = dmVendas()->quVenda.Fields(i);
        const QString c = g.AdicionaFiltro("Ped." + f.FieldName, ui_->edAlternativo->Text(), {}, f.DataType, "C");
        if (!c.isEmpty())
            sql << c;
    }
    // A delivery time from and to is a range: each an equality would leave nothing between two times.
    const bool horaIni = !vrVazio(ui_->mdHoraIni->Text()), horaFim = !vrVazio(ui_->mdHoraFim->Text());
    if (horaIni)
        sql << "and cast(ped.veHoraEntrega as time) >= :phi";
    if (horaFim)
        sql << "and cast(ped.veHoraEntrega as time) <= :phf";
    // Matched by the caption shown in ComboBox1, so these texts must equal the combo's items
    // letter for letter. With nothing selected the text is empty and no condition is added.
    static const char* const posicoes[][2] = {
        {"Entregues", " and  not(ped.data_entrega is null)"},
        {"Não Entregues", " and  (ped.data_entrega is null)"},
        {"Entregue Por Quantidade", " and  item.VEITENTREGATOTAL <= Item.VEITENTREGAQUANTIDADE "},
        {"Não Entregue Por Quantidade", " and  (item.VEITENTREGATOTAL > Item.VEITENTREGAQUANTIDADE)"},
    };
    for (const auto& p : posicoes)
        if (ui_->ComboBox1->currentText() == QString::fromUtf8(p[0]))
            sql << p[1];
    const QString lista = ui_->edPVAleatorio->text().trimmed();
    // The typed list applies only while its box is shown and filled; otherwise the from/to range
    // decides. isVisibleTo(this) tells whether the box itself was hidden, even when the window is
    // not on screen.
    if (ui_->edPVAleatorio->isVisibleTo(this) && !lista.isEmpty())
        sql << " and ped.numero_pedido in (" + ListaCodigosLegadoSQL(lista) + ")";
    else
        faixa("item.numero_pedido", ui_->edPVIni, ui_->edPVFim, db::FieldType::ftString);
    switch (ui_->cbTipo->currentIndex()) {
    case 0: sql << " and  (ped.aux2 = " + StrToSQL("0") + ")"; break;
    case 1: sql << " and  (ped.aux2 = " + StrToSQL("1") + ")"; break;
    case 2: sql << " and  (ped.Impresso_NF = " + StrToSQL("N") + ")"; break;
    case 3: sql << " and  (ped.Impresso_NF = " + StrToSQL("S") + ")"; break;
    case 4: sql << " and  (ped.Impresso_NF = " + StrToSQL("C") + ")"; break;
    // The null test is needed because in SQL a null compared with <> is not true, so orders
    // without a value in Impresso_NF would drop out.
    case 5: sql << " and  ((ped.Impresso_NF <> " + StrToSQL("C") + ") or (ped.Impresso_NF is Null))"; break;
    default: break;
    }
    const int tipo = ui_->cbRelatorio->currentIndex();
    // With no ordering selected the index is -1, which is raised to 0 and gives the delivery date
    // order.
    const int ordem = std::max(0, ui_->cbOrdem->currentIndex());
    // Rows of one order keep the order of their items.
    sql << "order by " + QString(tipo == 14   ? "ped.codigo_cliente, ped.numero_pedido"
                                 : tipo == 15 ? "Ped.codigo_vendedor, ped.numero_pedido"
                                              : kVrOrdens[ordem]) + ", item.numero_pedido, item.cod";
    quRelVenda.SetSQLText(sql.join('\n'));
    // Parameters exist only after the SQL text is set, and :phi and :phf only when their condition
    // was added, so the same flags guard both places.
    if (horaIni)
        quRelVenda.ParamByName("phi").SetAsTime(QTime::fromString(ui_->mdHoraIni->Text(), "hh:mm"));
    if (horaFim)
        quRelVenda.ParamByName("phf").SetAsTime(QTime::fromString(ui_->mdHoraFim->Text(), "hh:mm"));
    if (bDetectarErroSQL)
        MostraAviso(quRelVenda.SQLText());
    try {
        // An abort passes on to the caller. Any other standard exception is handled and shown
        // here, and the method then returns normally, so callers learn of a failed search only
        // from quRelVenda not being active.
        quRelVenda.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmVendasRelatorios.RelVendasPesquisar", e, GetSQLtextComParametros(quRelVenda));
        MostraAviso("Falha ao realizar pesquisa\r" + TraduzirExcecao(e));
    }
}

// One line with the kind and the filters as typed. An empty pair still writes its " a " between
// the two texts, so every label is present whatever was filled in.
QString TfmVendasRelatorios::BlocoFiltroLinha1() const
{
    const auto par = [](ui::MaskEdit* de, ui::MaskEdit* ate) { return de->Text() + " a " + ate->Text(); };
    return "Relatorio: " + TipoRelatorioLegado(ui_->cbRelatorio->currentIndex()) + " " + "Entrega  : " +
           par(ui_->MaskEdit1, ui_->MaskEdit2) + " Emissao  : " +
           par(ui_->mdDataEmissaoInicial, ui_->mdDataEmissaoFinal) + " Produtos : " +
           par(ui_->edCodProdIni, ui_->edCodProdFim) + " Clientes : " + par(ui_->Edit5, ui_->Edit6) +
           " Pedidos  : " + par(ui_->edPVIni, ui_->edPVFim) + " Posicao  : " + ui_->ComboBox1->currentText();
}

// Writes the files the chosen kind needs, then avec85.txt, and runs the program. Returns whether
// the program ran; with somenteGerar it stops there and no listing is printed or shown, so
// arquivoListagem may be empty.
bool TfmVendasRelatorios::GerarRelatorioPedVendas(bool imprimir, const QString& programa, bool somenteGerar,
                                                  const QString& arquivoListagem)
{
    TraceScope t("[TfmVendasRelatorios.GerarRelatorioPedVendas]");
    // Held in an optional so the busy cursor can be dropped while the user is asked for a value
    // and set again afterwards.
    std::optional<ui::BusyCursor> ampulheta(std::in_place);
    TdmGlobal& g = *dmGlobal;
    const int tipo = ui_->cbRelatorio->currentIndex();
    // Dumps a one-off select through the shared quTmp. It is closed before the text changes and
    // again after the dump, so no later user finds it open, and parameters are filled after the
    // SQL that declares them.
    const auto despeja = [&](const QString& sql, const QString& arquivo, const QList<QPair<QString, QString>>& p = {}) {
        g.quTmp.Close();
        g.quTmp.SetSQLText(sql);
        for (const auto& [nome, valor] : p)
            g.quTmp.ParamByName(nome).SetAsString(valor);
        g.quTmp.Open();
        GeraTextoLegado(g.quTmp, arquivo);
        g.quTmp.Close();
    };
    if (tipo == 16 || tipo == 17)
        despeja(kVrSqlProdutos, "acec11.txt");
    // Stays 0 when the box is not ticked or the prompt is cancelled; the balance line is written
    // to the block in either case.
    double saldo = 0;
    if (ui_->ckSaldoManual->isChecked()) {
        ampulheta.reset();
        if (!SelecionaValorNumerico("Saldo Manual", "Saldo Manual", saldo))
            saldo = 0;
        ampulheta.emplace();
    }
    const QString emissaoIni = ui_->mdDataEmissaoInicial->Text(), emissaoFim = ui_->mdDataEmissaoFinal->Text();
    if (tipo == 18) {
        if (vrVazio(emissaoIni))
            MostraAviso("Informe um período inicial de emissão!", true);
        // This window is created only for its quRelFat query and is destroyed at the end of the
        // block. The dump uses CamposAcem14, so the select from TextoBaseRelFat has to supply
        // those fields.
        TfmFaturaRelatorios fat;
        fat.quRelFat.Close();
        fat.quRelFat.SetSQLText(TextoBaseRelFat() + " where Item.Documento is not null " +
                                g.AdicionaFiltro("item.data", emissaoIni, emissaoFim, db::FieldType::ftDateTime, "F") +
                                " order by item.documento, item.sequencia");
        fat.quRelFat.Open();
        GeraTextoLegado(fat.quRelFat, CamposAcem14(), "acem14.txt");
        fat.quRelFat.Close();
    }
    if (tipo == 17 || tipo == 19) {
        if (vrVazio(emissaoIni) || vrVazio(emissaoFim))
            MostraErro("Informe Data de Emissão início/fim do relatório!");
        // kVrSqlCotacoes ends in a where clause, so the date filter follows directly and the
        // ordering comes last.
        despeja(QString::fromLatin1(kVrSqlCotacoes) +
                    g.AdicionaFiltro("it.data_emissao", emissaoIni, emissaoFim, db::FieldType::ftDate, "F") +
                    "\norder by it.numero_pedido, it.lxhora",
                "avec85lx.txt");
        // Turns a date into the key of the monthly table: 15 March 2024 gives "202403".
        const auto anoMes = [](const QString& data) { return ui::ParseDate(data).toString("yyyyMM"); };
        despeja(kVrSqlMeses,
                "agpc7601.txt", {{"ANOMESINI", anoMes(emissaoIni)}, {"ANOMESFIM", anoMes(emissaoFim)}});
    }
    // A query already open is used as it is, with whatever SQL its caller set; this is how
    // ImprimirPedidoRapido gets its single order through.
    if (!quRelVenda.Active())
        quRelVenda.Open();
    // The rows must be written before the block below is appended, since the parameter lines
    // belong after the last row of the same file.
    GeraTextoLegado(quRelVenda, CamposAvec85(), "avec85.txt");
    QStringList bloco{BlocoFiltroLinha1(), "+ Resumido : " + VerdadeiroFalsoLegado(ui_->ckResumido->isChecked())};
    // The order of the lines is part of the file's layout: filters, summary flag, the nine company
    // lines, then the balance.
    bloco << LinhasEmpresaLegado() << "+ Saldo    : " + SaldoLegado(saldo);
    AcrescentaLinhasLegado("avec85.txt", bloco);
    const bool executou = ExecutaProgramaRelatorio(programa, 0);
    // Released before the listing is printed or opened, so the busy cursor does not stay on during
    // that step.
    ampulheta.reset();
    if (somenteGerar || !executou)
        return executou;
    MostraListagemRelatorio(imprimir, arquivoListagem);
    return true;
}

void TfmVendasRelatorios::bbimprimeClick()
{
    // The search runs again so the files follow the filters as they are now, not as they were at
    // the last search. The window closes only when the program ran; on failure it stays open with
    // its filters.
    RelVendasPesquisar(false);
    if (GerarRelatorioPedVendas(true, "Pve03 /p:1", false, "COBSP1.lst"))
        Close();
}

void TfmVendasRelatorios::bbVisualizaClick()
{
    RelVendasPesquisar(false);
    if (GerarRelatorioPedVendas(false, "Pve03 /p:1", false, "COBSP1.lst"))
        Close();
}

// Clears the rows, the two date ranges and the order, product and customer filters. The other
// filters, the kind and the ordering keep their values.
void TfmVendasRelatorios::bbLimparClick()
{
    quRelVenda.Close();
    for (ui::MaskEdit* e : {static_cast<ui::MaskEdit*>(ui_->MaskEdit1), static_cast<ui::MaskEdit*>(ui_->MaskEdit2),
                            static_cast<ui::MaskEdit*>(ui_->mdDataEmissaoInicial),
                            static_cast<ui::MaskEdit*>(ui_->mdDataEmissaoFinal)})
        e->SetText("      ");
    for (ui::MaskEdit* e : {ui_->edPVIni, ui_->edPVFim, ui_->edPVAleatorio, ui_->edCodProdIni, ui_->edCodProdFim,
                            ui_->Edit5, ui_->Edit6})
        e->Clear();
}

// Switches between the from/to range and a free list of order numbers. The list box's own
// visibility is the state, and the search and sbPedidoClick read it to decide which input counts.
void TfmVendasRelatorios::Label1Click()
{
    const bool lista = !ui_->edPVAleatorio->isVisibleTo(this);
    ui_->edPVAleatorio->setVisible(lista);
    ui_->edPVIni->setVisible(!lista);
    ui_->edPVFim->setVisible(!lista);
    ui_->Label1Ate->setVisible(!lista);
    ui_->Label1->setText(lista ? "Pedidos Aleatórios" : "Número Pedido   De");
    if (lista)
        MostraAviso("Use a pesquisa para adicionar pedidos ao filtro.\rDuplo clique na seleção para limpar filtro.");
}

bool TfmVendasRelatorios::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui_->edPVAleatorio && evento->type() == QEvent::MouseButtonDblClick)
        ui_->edPVAleatorio->Clear();
    // The event is still passed on, so the double click also gets its normal handling after the
    // list is emptied. This filter runs only because the constructor installed it on
    // edPVAleatorio.
    return ui::Form::eventFilter(objeto, evento);
}

void TfmVendasRelatorios::sbClienteClick()
{
    QString nome, codigo, tipo;
    if (!SelecionaCliente(nome, codigo, tipo, false))
        return;
    // The chosen code goes into both ends, making a range of one customer; the pickers below do
    // the same. A cancelled search returns earlier and leaves the old range untouched.
    ui_->Edit5->SetText(codigo);
    ui_->Edit6->SetText(codigo);
}

void TfmVendasRelatorios::sbProdutoClick()
{
    QString codigo, descricao;
    // Filled by the product search because its signature asks for them; only the code is used
    // here.
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
        return;
    ui_->edCodProdIni->SetText(codigo);
    ui_->edCodProdFim->SetText(codigo);
}

void TfmVendasRelatorios::sbVendedorClick()
{
    QString codigo, tipo;
    // Anything but "N" in the company parameter, an empty value included, passes true to the
    // search.
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N"))
        return;
    ui_->edVendInicial->SetText(codigo);
    ui_->edVendFim->SetText(codigo);
}

void TfmVendasRelatorios::sbTransportadoraClick()
{
    QString codigo, tipo;
    if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N"))
        return;
    ui_->edTranspIni->SetText(codigo);
    ui_->edTranspFim->SetText(codigo);
}

void TfmVendasRelatorios::sbOperacaoClick()
{
    QString r1, r2, r3;
    if (!SelecionaPesquisaGeral(tpOperacao, r1, r2, r3, "cod_op"))
        return;
    ui_->edOpIni->SetText(r1);
    ui_->edOpFim->SetText(r1);
}

void TfmVendasRelatorios::sbPedidoClick()
{
    QString numero;
    if (!SelecionaVenda(numero))
        return;
    // In list mode each pick is added to the end, so 10 and then 11 give "'10' , '11'", which the
    // search later re-quotes code by code. In range mode a pick replaces both ends.
    if (ui_->edPVAleatorio->isVisibleTo(this)) {
        const QString atual = ui_->edPVAleatorio->text().trimmed();
        ui_->edPVAleatorio->SetText(atual.isEmpty() ? StrToSQL(numero) : atual + " , " + StrToSQL(numero));
    } else {
        ui_->edPVIni->SetText(numero);
        ui_->edPVFim->SetText(numero);
    }
}

// Prints one order through a window that is created but not shown. The query is opened here with
// its own SQL, since GerarRelatorioPedVendas would otherwise have to open it itself; no search
// from the controls takes place. The listing name is empty because somenteGerar stops before it is
// needed.
void ImprimirPedidoRapido(const QString& numero)
{
    TraceScope t("[ImprimirPedidoRapido]");
    TfmVendasRelatorios janela;
    janela.quRelVenda.Close();
    janela.quRelVenda.SetSQLText(TfmVendasRelatorios::TextoBaseRelVenda() + "\nAnd ped.numero_pedido = " +
                                 StrToSQL(numero) + "\norder by item.cod");
    janela.quRelVenda.Open();
    janela.GerarRelatorioPedVendas(true, "pve15", true, "");
    janela.quRelVenda.Close();
}

namespace {
// Hands over the SQL texts this window runs. The first is the order select of ImprimirPedidoRapido
// with :N in place of the literal number, so a change to that select should be repeated here.
const RegistroInstrucoes vrInstrucoes{"TfmVendasRelatorios", [] {
    return QStringList{TfmVendasRelatorios::TextoBaseRelVenda() + "\nand ped.numero_pedido = :N order by item.cod",
                       QString::fromLatin1(kVrSqlCotacoes), kVrSqlMeses, kVrSqlProdutos, kVrSqlDocumento};
}};

// The constant exists only so that its initializer runs the registrations when the program's
// static objects are built. The quick print is also hung on ServicosVendas, so sales code can call
// it without including this window.
const bool vrRegistrada = [] {
    RegistrarJanelaModulo("TfmVendasRelatorios", fmVendasRelatorios);
    RegistrarJanelaTeste("TfmVendasRelatorios", fmVendasRelatorios);
    ServicosVendas().RelatorioPve15 = [](const QString& pedido) { ImprimirPedidoRapido(pedido); };
    return true;
}();
} // namespace
