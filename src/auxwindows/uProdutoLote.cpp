/*
 * Searches lot and serial numbers, shows each one's balance, and traces the movements behind it.
 * NSPesquisar turns the screen's filters into a FiltroLote, from which SQLSaldoLote writes the
 * statement and its parameter values together. A double click on a balance row loads that lot's
 * movements, and its reservations when the company uses them; a double click on a movement opens
 * the record it came from. The statement builders and open functions stand outside the window and
 * take the query to use, so they do not depend on its widgets.
 */
#include "auxwindows/uProdutoLote.h"
#include "ui_uProdutoLote.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "products/dmCompras.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uRelatorio.h"
#include "sales/dmVendas.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

TfmProdutoLote* fmProdutoLote = nullptr;

namespace {

// Registers the window and an entry that can be called by name. A call without the argument
// searches with an empty product, since value(0) past the end gives an empty variant.
const bool registradaLote = [] {
    RegistrarJanelaModulo("TfmProdutoLote", fmProdutoLote);
    AcrescentarEntradaOut({"MostrarLoteDisponivelPesquisa", {"produto:texto"}, [](QVariantList& a) -> QVariant {
                               MostrarLoteDisponivelPesquisa(a.value(0).toString());
                               return {};
                           }});
    return true;
}();

// Samples of the statements in their main forms: no filter, all filters, a numeric product column,
// and movements with and without their conditions. They are built inside the lambda because
// SQLSaldoLote needs dmGlobal, for a company parameter and for the product table's columns.
const RegistroInstrucoes instrucoesLote{"TfmProdutoLote", [] {
    return QStringList{SQLSaldoLote({}, nullptr),
                       SQLSaldoLote({"P", "A", "B", "C", "DESCRICAO", "X", true}, nullptr),
                       SQLSaldoLote({.campo = "ESTOQUE", .valor = "1"}, nullptr), SQLMovimentoLote(true, true, false),
                       SQLMovimentoLote(false, false, true)};
}};

QString ParamLote(const char* campo) { return dmGlobal->ParamEmpresa(campo); }

// The letter before the dash is the stored code, and PesquisaMovimentacao takes just that first
// character. The empty entry means no filter. Keep both points when adding an item here or in
// kStatus.
const QStringList kMovimentos{"", "S - Saída", "E - Entrada", "B - Reserva", "N - Nenhum"};
const QStringList kStatus{"", "D - Disponível", "E - Em Devolução", "R - Reserva", "I - Indisponível"};

// The grids' columns: field, title.
const std::pair<const char*, const char*> kColunasSaldo[] = {
    {"PRCODIGO", "Código Produto"}, {"DESCRICAO", "Descrição"}, {"NSNUMERO", "Lote/NS"},
    {"ENTRADA", "Entrada"},         {"SAIDA", "Saída"},         {"DISPONIVEL", "Disponível"},
};
// Serves both the movement grid and the reservation grid, which leaves out CMCODIGO.
// CLIENTEFORNECEDOR is computed by SQLMovimentoLote and is no column of the table.
const std::pair<const char*, const char*> kColunasMovimento[] = {
    {"PRCODIGO", "Código Produto"},     {"NSNUMERO", "Lote/NS"},         {"OCCODIGO", "Ordem Compra"},
    {"VECODIGO", "Pedido Venda"},       {"MEDOCUMENTO", "Documento"},    {"MESERIE", "Série"},
    {"OFCODIGO", "Código Operação"},    {"CLCODIGO", "Código Cliente"},  {"MELOCAL", "Filial"},
    {"OPCODIGO", "Ordem Produção"},     {"AOCODIGO", "Ordem Serviço"},   {"DECODIGO", "Pedido Devolução"},
    {"CMCODIGO", "Composto no Produto"}, {"NSQUANTIDADE", "Qtde."},      {"NSVENCIMENTO", "Vencimento"},
    {"NSFABRICACAO", "Fabricação"},     {"NSMOVIMENTO", "Movimento"},    {"CLIENTEFORNECEDOR", "Cliente / Fornecedor"},
};

// A reference counts as given unless it is blank or a plain 0: "15" does, " 0 " does not.
bool Informado(const QString& v) { return !v.trimmed().isEmpty() && v.trimmed() != "0"; }

// Where a movement row came from, in order of preference: the source test, the menu item, the loader.
struct OrigemMovimento {
    // Tested in list order; the first match wins.
    std::function<bool(db::DataSet&)> eh;
    // Menu item run before the loader.
    const char* item;
    // Receives the same row the test accepted and brings its record up.
    std::function<void(db::DataSet&)> carrega;
};
// Trims the field's text, so padded columns compare and load like plain ones.
QString C(db::DataSet& l, const char* campo) { return l.FieldByName(campo).AsString().trimmed(); }
bool Documento(db::DataSet& l) { return Informado(C(l, "MEDOCUMENTO")); }
// Looks up the type of the row's operation; 0, 5, A and D make it an entry. An operation that is
// not found gives no such type and counts as an exit.
bool Entrada(db::DataSet& l)
{
    const QString tipo = dmGlobal->CarregaDado("TIPO_OP", "AFVC0901", "where COD_OP = " + StrToSQL(C(l, "OFCODIGO")));
    return QStringList({"0", "5", "A", "D"}).contains(tipo.trimmed());
}
void CarregaDocumento(db::DataSet& l)
{
    dmFiscal()->CarregarDocumento(C(l, "MEDOCUMENTO"), C(l, "CLCODIGO"), C(l, "MESERIE"), C(l, "OFCODIGO"),
                                  C(l, "MELOCAL"));
}
// The order decides the result. A row with a document and a sales order opens the document, and
// the entry test stands before the plain document test, which then catches the remaining documents
// as exits. Documento comes first in that test, so rows without a document cost no lookup of the
// operation.
const std::vector<OrigemMovimento>& Origens()
{
    static const std::vector<OrigemMovimento> origens{
        {[](db::DataSet& l) { return Documento(l) && Entrada(l); }, "miPrincFaturamentoEntrada", CarregaDocumento},
        {Documento, "miPrincFaturamentoSaida", CarregaDocumento},
        {[](db::DataSet& l) { return Informado(C(l, "VECODIGO")); }, "miPrincFaturamentoPedido",
         [](db::DataSet& l) { dmVendas()->CarregaPedidoVenda(C(l, "VECODIGO")); }},
        {[](db::DataSet& l) { return Informado(C(l, "OCCODIGO")); }, "miPrincFornecOrdemCompra",
         [](db::DataSet& l) { dmCompras()->CarregarCompras(C(l, "OCCODIGO").toInt()); }},
        {[](db::DataSet& l) { return Informado(C(l, "DECODIGO")); }, "miPrincFaturamentoDevolucao",
         [](db::DataSet& l) {
             // the return-order loader is not in the module yet
             TraceScope t("[TfmProdutoLote.CarregaDevolucao]");
             t("Carregador de pedido de devolução não disponível: " + C(l, "DECODIGO") + " " + C(l, "MELOCAL"));
         }},
        {[](db::DataSet& l) { return Informado(C(l, "AOCODIGO")); }, "miPrincATecOrdemServico",
         [](db::DataSet& l) { siblings::Call("Mor3Tec70", "CarregaOrdemServico", {C(l, "AOCODIGO").toInt()}); }},
    };
    return origens;
}

// Adds the columns between the two pointers, leaving out semCampo when it is given. The names are
// compared as text because equal literals need not share an address.
void Colunas(ui::DBGrid& g, const std::pair<const char*, const char*>* inicio, const std::pair<const char*, const char*>* fim,
             const char* semCampo = nullptr)
{
    ui::ColumnsUpdate lote(g);
    for (auto* c = inicio; c != fim; ++c)
        if (!semCampo || QLatin1String(c->first) != QLatin1String(semCampo))
            g.AddColumn(c->first, QString::fromUtf8(c->second));
    g.ReadOnly = true;
}

// Serves both kinds of query, so each field is looked for and skipped when absent: the balance has
// no NSQUANTIDADE, the movements no DISPONIVEL. Run it after Open, when the fields are there.
void FormataQuantidades(db::DataSet& q)
{
    for (const char* c : {"ENTRADA", "SAIDA", "RESERVA", "DISPONIVEL", "NSQUANTIDADE"})
        if (db::Field* f = q.FindField(c))
            f->DisplayFormat = "#,####0.00##";
    if (db::Field* f = q.FindField("NSVENCIMENTO")) {
        // The expiry text also depends on the product and on NSVCTOINDETERMINADO, which is why the
        // balance statement selects that flag although no grid shows it.
        f->OnGetText = [](db::Field& campo, QString& texto, bool) {
            db::DataSet& ds = campo.Owner();
            texto = dmFiscal()->RetornaGetTextVencimentoLoteNs(ds.FieldByName("PRCODIGO").AsString(), campo.AsDateTime(),
                                                               ds.FieldByName("NSVCTOINDETERMINADO").AsString());
        };
    }
    if (db::Field* f = q.FindField("NSMOVIMENTO"))
        f->OnGetText = [](db::Field& campo, QString& texto, bool) { texto = TextoMovimentoNS(campo.AsString()); };
    if (db::Field* f = q.FindField("NSSTATUS"))
        f->OnGetText = [](db::Field& campo, QString& texto, bool) { texto = TextoStatusNS(campo.AsString()); };
}

} // namespace

// Either parameter alone is enough. The answer decides whether a row of AUGC50NS weighs its
// NSQUANTIDADE or counts as one unit.
bool LotePorQuantidade()
{
    return QStringList({"L", "V"}).contains(ParamLote("UGNSPORUNIDADE")) ||
           QStringList({"A", "3"}).contains(ParamLote("UGNSESPECIFICO"));
}

// Writes the balance statement and, when parametros is not null, the values for its parameters. A
// null pointer serves callers that only want the text.
QString SQLSaldoLote(const FiltroLote& f, std::vector<std::pair<QString, QVariant>>* parametros)
{
    // Entries of 10, 5 and 1 add up to 16 by quantity, but to 3 when each row is one unit.
    const QString qtde = LotePorQuantidade() ? "coalesce(ns.NSQUANTIDADE, 0)" : "1.00";
    // Sums one kind of movement over the rows with status D; rows of any other status add 0.
    const auto soma = [&](const char* mov) {
        return QString("cast(sum(case when ns.NSSTATUS = 'D' and ns.NSMOVIMENTO = '%1' then %2 else 0 end) "
                       "as double precision)")
            .arg(mov, qtde);
    };
    // Entries less exits and reservations: 10 received, 3 issued and 2 reserved leave 5.
    const QString disponivel = soma("E") + " - (" + soma("S") + " + " + soma("B") + ")";
    QString where;
    std::vector<std::pair<QString, QVariant>> valores;
    // Adds a condition and stores its value under the name found after the last colon, so each
    // text must end with its parameter. "ns.PRCODIGO = :PPRODUTO" stores the value as PPRODUTO.
    const auto condicao = [&](const QString& texto, const QVariant& v) {
        where += "\n  and " + texto;
        valores.emplace_back(texto.mid(texto.lastIndexOf(':') + 1), v);
    };
    // Emptied at the start, so a field or value rejected further down does not leave the caller
    // with the values of an earlier search.
    if (parametros)
        parametros->clear();
    // Both ends are included, so the same number in both fields finds just that lot.
    if (!f.inicial.trimmed().isEmpty())
        condicao("ns.NSNUMERO >= :PINICIAL", f.inicial.trimmed().toUpper());
    if (!f.final.trimmed().isEmpty())
        condicao("ns.NSNUMERO <= :PFINAL", f.final.trimmed().toUpper());
    // Firebird's containing ignores case, so this value is not turned to capitals like the others.
    if (!f.complemento.trimmed().isEmpty())
        condicao("ns.NSNUMEROCOMPLEMENTAR containing :PCOMPLEMENTO", f.complemento.trimmed());
    if (!f.produto.trimmed().isEmpty())
        condicao("ns.PRCODIGO = :PPRODUTO", f.produto.trimmed().toUpper());
    // The alternative filter needs both a column and a value; either one alone is ignored.
    if (!f.campo.isEmpty() && !f.valor.trimmed().isEmpty()) {
        // the column comes from the product table's own list, never from the screen
        db::Query colunas(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCamposProduto");
        // The false condition returns the columns without reading a product.
        colunas.SetSQLText("select * from ACEC1101 where 1 = 0");
        colunas.Open();
        const db::Field* campo = colunas.FindField(f.campo);
        if (!campo)
            throw db::EDatabaseError("Campo do produto inválido: " + f.campo);
        // Text columns are searched by part of their content, the others by an equal value.
        const bool texto = campo->DataType == db::FieldType::ftString || campo->DataType == db::FieldType::ftFixedChar ||
                           campo->DataType == db::FieldType::ftMemo;
        // Name and type are copied because campo belongs to the query, which is closed before they
        // are used.
        const QString nome = campo->FieldName;
        const db::FieldType tipo = campo->DataType;
        colunas.Close();
        // a typed value that is no value of the column's kind is said before the query
        QVariant valor = f.valor.trimmed();
        // Dates and numbers are converted from the typed text; a value for a boolean, time or blob
        // column goes on as typed, only trimmed. With ESTOQUE and "1", the condition becomes
        // pr.ESTOQUE = :PALTERNATIVO with the number 1.
        if (tipo == db::FieldType::ftDate || tipo == db::FieldType::ftDateTime)
            valor = DataDigitadaValida(f.valor);
        else if (!texto && tipo != db::FieldType::ftBoolean && tipo != db::FieldType::ftTime &&
                 tipo != db::FieldType::ftBlob)
            valor = *NumeroDigitadoValido(f.valor);
        condicao("pr." + nome + (texto ? " containing :PALTERNATIVO" : " = :PALTERNATIVO"), valor);
    }
    // The sums already ignore other statuses, so this only removes lots that have no row with
    // status D. The having clause below then removes those whose balance is not above 0.
    if (f.apenasDisponivel)
        where += "\n  and ns.NSSTATUS = 'D'";
    if (parametros)
        *parametros = valores;
    // The fixed 1=1 lets each condition start with "and". Expiry and complement are part of the
    // grouping, so one lot number with two expiry dates gives two rows, each with its own balance.
    return "select ns.NSNUMERO, ns.PRCODIGO, ns.NSVENCIMENTO, pr.DESCRICAO,\n"
                 "  coalesce(ns.NSVCTOINDETERMINADO, '') as NSVCTOINDETERMINADO,\n"
                 "  coalesce(ns.NSNUMEROCOMPLEMENTAR, '') as NSNUMEROCOMPLEMENTAR,\n  " +
                 soma("S") + " as SAIDA,\n  " + soma("E") + " as ENTRADA,\n  " + soma("B") + " as RESERVA,\n  " +
                 disponivel + " as DISPONIVEL\n"
                 "from AUGC50NS ns\njoin ACEC1101 pr on pr.CODIGO = ns.PRCODIGO\nwhere 1=1" + where +
                 "\ngroup by ns.NSNUMERO, ns.PRCODIGO, ns.NSVENCIMENTO, pr.DESCRICAO, coalesce(ns.NSVCTOINDETERMINADO, ''), "
                 "coalesce(ns.NSNUMEROCOMPLEMENTAR, '')" +
                 (f.apenasDisponivel ? "\nhaving " + disponivel + " > 0" : QString()) +
                 "\norder by ns.NSNUMERO, pr.DESCRICAO";
}

// Opens the balance in a query given by the caller. The statement is set before the values,
// because the parameters come from its text, and the formats are applied once the fields exist.
void AbreSaldoLote(db::Query& q, const FiltroLote& f)
{
    std::vector<std::pair<QString, QVariant>> valores;
    q.Close();
    q.SetSQLText(SQLSaldoLote(f, &valores));
    for (const auto& [nome, v] : valores)
        q.ParamByName(nome).SetValue(v);
    q.Open();
    FormataQuantidades(q);
}

// Lists the movements of one lot, or only its reservations. The two optional conditions bring
// parameters of their own, so the caller has to set exactly those it asked for.
QString SQLMovimentoLote(bool movimento, bool status, bool reservas)
{
    // CLCODIGO is looked up among both customers and suppliers, and the movement says which name
    // applies: S shows the customer, E the supplier. The left joins keep rows that match neither.
    QString sql = "select ns.*, case ns.NSMOVIMENTO when 'S' then cl.NOME when 'E' then fo.FNOME else '' end "
                  "as CLIENTEFORNECEDOR\n"
                  "from AUGC50NS ns\nleft join AUGC0301 cl on cl.CODIGO_CLIENTE = ns.CLCODIGO\n"
                  "left join AUGC0501 fo on fo.FCOD = ns.CLCODIGO\n"
                  "where ns.PRCODIGO = :PRCODIGO and ns.NSNUMERO = :NSNUMERO\n";
    // Without coalesce, rows with a null movement would vanish, since comparing null with B is
    // never true in SQL.
    sql += reservas ? "  and ns.NSMOVIMENTO = 'B'" : "  and coalesce(ns.NSMOVIMENTO, '') <> 'B'";
    if (movimento)
        sql += "\n  and ns.NSMOVIMENTO = :NSMOVIMENTO";
    if (status)
        sql += "\n  and ns.NSSTATUS = :NSSTATUS";
    return sql + "\norder by ns.NSCODIGO";
}

// An empty movement or status means no condition. The same emptiness tests choose the conditions
// and set the parameters, so the two cannot disagree.
void AbreMovimentoLote(db::Query& q, const QString& produto, const QString& numero, const QString& movimento,
                       const QString& status, bool reservas)
{
    q.Close();
    q.SetSQLText(SQLMovimentoLote(!movimento.isEmpty(), !status.isEmpty(), reservas));
    q.ParamByName("PRCODIGO").SetAsString(produto);
    q.ParamByName("NSNUMERO").SetAsString(numero);
    if (!movimento.isEmpty())
        q.ParamByName("NSMOVIMENTO").SetAsString(movimento);
    if (!status.isEmpty())
        q.ParamByName("NSSTATUS").SetAsString(status);
    q.Open();
    FormataQuantidades(q);
}

// Opens the record a movement came from. A row with no document but with sales order 120 runs the
// order's menu item and then loads order 120.
void AbreOrigemMovimento(db::DataSet& linha)
{
    TraceScope t("[TfmProdutoLote.AbreOrigemMovimento]");
    if (linha.Active() && !linha.IsEmpty())
        for (const OrigemMovimento& o : Origens())
            if (o.eh(linha)) {
                // The item runs before the loader, so the record is loaded with its window already
                // called.
                ExecutarItemPrincipal(o.item);
                o.carrega(linha);
                return;
            }
    // Reached when the query is closed or empty, or when no origin recognises the row.
    MostraAviso("Não foi possível localizar registro referente ao movimento.");
}

// Sets up the grids and filter lists and connects the events; no lot is searched until the user
// asks or MostrarLoteDisponivelPesquisa runs.
TfmProdutoLote::TfmProdutoLote(QWidget* parent)
    : ui::Form("fmProdutoLote", parent), quLote(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLote"),
      quLoteDetalhe(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLoteDetalhe"),
      quLoteReservado(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLoteReservado"),
      ui_(std::make_unique<Ui::TfmProdutoLote>())
{
    ui_->setupUi(this);
    setObjectName("fmProdutoLote");
    SetCaption("Pesquisa de Lote/NS");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caFree;
    DefaultButton = ui_->bbPesquisar;
    // textEdited fires only for the user's typing, so the setText inside does not call the handler
    // again. Text set by code must already be in capitals.
    for (QLineEdit* e : {ui_->edCodProd, ui_->edNSIni, ui_->edNSFim, ui_->edAlternativo})
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& s) {
            // setText moves the cursor to the end, which would disturb typing in the middle of a
            // number.
            const int p = e->cursorPosition();
            e->setText(s.toUpper());
            e->setCursorPosition(p);
        });
    ui_->CbMovimento->addItems(kMovimentos);
    ui_->CbStatus->addItems(kStatus);
    Colunas(*ui_->dbgdProdutoLote, std::begin(kColunasSaldo), std::end(kColunasSaldo));
    Colunas(*ui_->dbgdProdutoLoteDetalhe, std::begin(kColunasMovimento), std::end(kColunasMovimento));
    Colunas(*ui_->dbgdRerservado, std::begin(kColunasMovimento), std::end(kColunasMovimento), "CMCODIGO");
    BindFields({&quLote, &quLoteDetalhe, &quLoteReservado});
    {
        // Reads the product table's columns once. NSPesquisar uses the combo's index as an index
        // into camposProduto_, so the two lists must keep the same order.
        db::Query produtos(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutos");
        produtos.SetSQLText("select * from ACEC1101 where 1 = 0");
        produtos.Open();
        CarregaCamposTabela(&produtos, ui_->cbCampos);
        for (int i = 0; i < produtos.FieldCount(); ++i)
            camposProduto_ << produtos.Fields(i).FieldName;
    }
    SalvarConfiguracaoDBGrid(*ui_->dbgdProdutoLote, true);
    SalvarConfiguracaoDBGrid(*ui_->dbgdProdutoLoteDetalhe, true);
    // The reservations tab appears only when the company uses lot reservation; the double click
    // tests the same parameter before querying them.
    ui_->pcLote->setTabVisible(2, ParamLote("PRLOTERESERVA") == "S");
    QObject::connect(ui_->pcLote, &QTabWidget::currentChanged, this, [this](int i) {
        ui_->lbDica->setText(i == 0 ? "Duplo-clique para abrir rastreamento do produto/lote"
                                    : "Duplo-clique para abrir registro");
    });
    ui_->dbgdProdutoLote->OnDblClick = [this] { ui::Guard([this] { dbgdProdutoLoteDblClick(); }); };
    ui_->dbgdProdutoLoteDetalhe->OnDblClick = [this] { ui::Guard([this] { dbgdProdutoLoteDetalheDblClick(); }); };
    ui_->dbgdRerservado->OnDblClick = [this] { ui::Guard([this] { dbgdRerservadoDblClick(); }); };
    // The handler receives a column, but dbgdGeralTitleClick wants its position, which is found by
    // comparing addresses.
    for (ui::DBGrid* g : {ui_->dbgdProdutoLote, ui_->dbgdProdutoLoteDetalhe, ui_->dbgdRerservado})
        g->OnTitleClick = [g](ui::GridColumn& c) {
            for (int i = 0; i < g->ColumnCount(); ++i)
                if (&g->Columns(i) == &c)
                    dbgdGeralTitleClick(*g, i);
        };
    // activated answers only the user's choice, so a change of index made by code starts no query.
    QObject::connect(ui_->CbMovimento, &QComboBox::activated, this, [this] { ui::Guard([this] { PesquisaMovimentacao(); }); });
    QObject::connect(ui_->CbStatus, &QComboBox::activated, this, [this] { ui::Guard([this] { PesquisaMovimentacao(); }); });
    ui::OnClick(ui_->bbPesquisar, this, [this] { NSPesquisar(); });
    // Both buttons print the balance grid; the flag separates the preview from the direct print.
    ui::OnClick(ui_->bbVisualizarRelatorio, this, [this] { GridtoRelatorio(*ui_->dbgdProdutoLote, true); });
    ui::OnClick(ui_->bbImprimir, this, [this] { GridtoRelatorio(*ui_->dbgdProdutoLote, false); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    // SelecionaProduto returns more than is needed here; only the code is used.
    ui::OnClick(ui_->sbPesqProd, this, [this] {
        QString codigo, descricao;
        double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
        if (SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
            ui_->edCodProd->setText(codigo);
    });
    // The chosen number fills both ends of the range, which narrows the search to that lot.
    ui::OnClick(ui_->sbPesqLote, this, [this] {
        QString numero, r2, r3;
        if (SelecionaPesquisaGeral(TTipoPesquisa::tpNumeroSerie, numero, r2, r3, "NSNUMERO")) {
            ui_->edNSIni->setText(numero);
            ui_->edNSFim->setText(numero);
        }
    });
}

// Defined here, where the Ui class is complete, so that unique_ptr can delete it.
TfmProdutoLote::~TfmProdutoLote() = default;

// The accessors let code outside the window set and read the filters, as
// MostrarLoteDisponivelPesquisa does.
QLineEdit& TfmProdutoLote::Produto() { return *ui_->edCodProd; }
QLineEdit& TfmProdutoLote::Inicial() { return *ui_->edNSIni; }
QLineEdit& TfmProdutoLote::Final() { return *ui_->edNSFim; }
QLineEdit& TfmProdutoLote::Complemento() { return *ui_->EdComplemento; }
QLineEdit& TfmProdutoLote::Alternativo() { return *ui_->edAlternativo; }
QComboBox& TfmProdutoLote::Campos() { return *ui_->cbCampos; }
QComboBox& TfmProdutoLote::Movimento() { return *ui_->CbMovimento; }
QComboBox& TfmProdutoLote::Status() { return *ui_->CbStatus; }
QCheckBox& TfmProdutoLote::ApenasDisponivel() { return *ui_->ckApenasDisponivel; }
QTabWidget& TfmProdutoLote::Abas() { return *ui_->pcLote; }
bool TfmProdutoLote::ReservadoVisivel() const { return ui_->pcLote->isTabVisible(2); }

void TfmProdutoLote::FormShow() { ui_->pcLote->setCurrentIndex(0); }

void TfmProdutoLote::FormClose(ui::CloseAction& action)
{
    SalvarConfiguracaoDBGrid(*ui_->dbgdProdutoLote, false);
    SalvarConfiguracaoDBGrid(*ui_->dbgdProdutoLoteDetalhe, false);
    quLote.Close();
    quLoteDetalhe.Close();
    quLoteReservado.Close();
    action = ui::CloseAction::caFree;
}

// Shows the statement just opened when the SQL error detection flag is on; otherwise does nothing.
void TfmProdutoLote::MostraSQL(db::Query& q, const QString& texto)
{
    if (bDetectarErroSQL)
        MostraAvisoExtenso(texto, q.SQLText(), false, "Confirmação");
}

// Runs the search with the filters on screen and reports a failure in a message instead of letting
// it leave the method.
void TfmProdutoLote::NSPesquisar()
{
    TraceScope t("[TfmProdutoLote.NSPesquisar]");
    // The open movements belong to a lot of the former result, so they are closed and the balance
    // tab comes back to the front.
    ui_->pcLote->setCurrentIndex(0);
    quLoteDetalhe.Close();
    // The values follow the field order of FiltroLote; the empty one is the product column, filled
    // in below.
    FiltroLote f{Produto().text(), Inicial().text(), Final().text(), Complemento().text(), {}, Alternativo().text(),
                 ApenasDisponivel().isChecked()};
    // With nothing chosen the index is -1, the column stays empty and the alternative value is
    // ignored.
    const int i = ui_->cbCampos->currentIndex();
    if (i >= 0 && i < camposProduto_.size())
        f.campo = camposProduto_[i];
    // EAbort is caught ahead of the general handler and passed on, so an abort is not reported as
    // a failed search.
    try {
        AbreSaldoLote(quLote, f);
        MostraSQL(quLote, "Pesquisa NS");
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmProdutoLote.NSPesquisar", e);
        MostraAviso("Falha ao realizar pesquisa\n" + TraduzirExcecao(e));
    }
}

// Loads the current lot's movements and, if used, its reservations, then shows the movement tab. A
// failed query has been reported by then and does not stop the change of tab.
void TfmProdutoLote::dbgdProdutoLoteDblClick()
{
    if (!quLote.Active() || quLote.IsEmpty() || quLote.FieldByName("NSNUMERO").AsString().isEmpty())
        return;
    PesquisaMovimentacao();
    if (ParamLote("PRLOTERESERVA") == "S") {
        try {
            // Movement and status stay empty because the reservation form of the statement already
            // fixes movement B.
            AbreMovimentoLote(quLoteReservado, quLote.FieldByName("PRCODIGO").AsString(),
                              quLote.FieldByName("NSNUMERO").AsString(), {}, {}, true);
            MostraSQL(quLoteReservado, "Pesquisa Reserva NS");
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmProdutoLote.dbgdProdutoLoteDblClick", e);
            MostraAviso("Falha ao abrir dados dos Lotes Reservados\n" + TraduzirExcecao(e));
        }
    }
    ui_->pcLote->setCurrentIndex(1);
}

// Runs from the double click and from the two combos, which can be used before any search; hence
// the test for a current lot.
void TfmProdutoLote::PesquisaMovimentacao()
{
    TraceScope t("[TfmProdutoLote.PesquisaMovimentacao]");
    if (!quLote.Active() || quLote.IsEmpty())
        return;
    try {
        // "S - Saída" is cut to S; the empty entry stays empty and adds no condition.
        AbreMovimentoLote(quLoteDetalhe, quLote.FieldByName("PRCODIGO").AsString(),
                          quLote.FieldByName("NSNUMERO").AsString(), ui_->CbMovimento->currentText().left(1).trimmed(),
                          ui_->CbStatus->currentText().left(1).trimmed(), false);
        MostraSQL(quLoteDetalhe, "Pesquisa detalhe NS");
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmProdutoLote.PesquisaMovimentacao", e);
        MostraAviso("Falha ao carregar dados de rastreabilidade de lotes\n" + TraduzirExcecao(e));
    }
}

// Both grids hold rows of the same statement, so one function finds the origin for either.
void TfmProdutoLote::dbgdProdutoLoteDetalheDblClick() { AbreOrigemMovimento(quLoteDetalhe); }
void TfmProdutoLote::dbgdRerservadoDblClick() { AbreOrigemMovimento(quLoteReservado); }

// Shows the available lots of a product, using the window again if it already exists.
void MostrarLoteDisponivelPesquisa(const QString& produto)
{
    if (!fmProdutoLote) {
        fmProdutoLote = new TfmProdutoLote();
        fmProdutoLote->BindGlobal(&fmProdutoLote);
    }
    // Setting the text by code does not trigger the capitals handler, so they are made here.
    fmProdutoLote->Produto().setText(produto.toUpper());
    fmProdutoLote->ApenasDisponivel().setChecked(true);
    // The search runs before the window is shown, so it appears with its rows; FormShow only picks
    // the first tab.
    fmProdutoLote->NSPesquisar();
    fmProdutoLote->Show();
}
