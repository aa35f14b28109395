// The quotation search: the header and item statements, the row colours and the legend, the grid commands, the
// item import and the two entries.
#include "quotations/uPesquisaOrcamento.h"
#include "core/uChaves.h"
#include "quotations/uOrcamentoInterno.h"
#include "shared/uTesteAutomatizado.h"
#include "quotations/uOrcamentoEstoque.h"
#include "ui_uOrcamento.h"
#include "admin/uPermissaoMenu.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/os/Station.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MessageHook.h"
#include "products/dmCustos.h"
#include "reports/uRelatorio.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "search/uGradeLayout.h"
#include "shared/uXls.h"
#include "ui_uPesquisaOrcamento.h"
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <optional>

// Builds the SQL of a quotation search from the criteria on the form, shows the result in one of
// two grids and offers commands on the rows found. A search starts in bbOKClick: Criterio reads
// the controls, a statement is built with named parameters, and Abre runs it in quConsulta for
// headers or quAux for items. MostraGrade decides which grid is visible, and several commands
// follow that choice. Balances used by the row colours are cached in saldos_ until quConsulta
// opens again. Two entry functions create the form, show it modally and pass a result back, while
// merging and importing write to the database.
TfmPesquisaOrcamento* fmPesquisaOrcamento = nullptr;

namespace {
// The constant exists for the side effect of its initialiser: the registration runs while the
// program's static objects are set up, with no explicit call. The lambda returns true just to give
// the constant a value.
const bool pesquisaRegistrada = [] {
    RegistrarJanelaTeste("TfmPesquisaOrcamento", fmPesquisaOrcamento);
    return true;
}();
} // namespace

namespace orcpesquisa {

// Field name and title of the header grid's columns, in the order the constructor adds them. A
// name must match a column or alias of MontaSQLPesquisaOrcamento: DOCUMENTO, for instance, is
// there with or without the join to the documents. The titles go through fromUtf8, so they must
// stay UTF-8.
const std::pair<const char*, const char*> colunasCabecalho[] = {
    {"NUMERO_PEDIDO", "Orçamento"}, {"NUMERO_REVISAO", "Revisão"}, {"NOME", "Cliente"},
    {"DATA_EMISSAO", "Emissão"}, {"VALOR_TOTAL", "Total"}, {"DESC_OP_NF", "  Operação"},
    {"ENTREGUE", "Observação"}, {"DESCONTO_GERAL", "Desconto"}, {"COD_REPRES", "Representante"},
    {"CODIGO_VENDEDOR", "Vendedor"}, {"DATA_ENTREGA", "Data Entrega"}, {"TABELA_VENCIMENTO", "Tabela Vencimento"},
    {"DOCUMENTO", "Documento"}, {"OPCODIGO", "Ordem Produção"}, {"IMPRESSO_NF", "Situação"},
    {"VECOMPRADOR", "Comprador"},
};
// The same pairs for the item grid. SelecaoItens delivers these fields through it.*, except
// DESCRICAO, which it takes from the product table.
const std::pair<const char*, const char*> colunasItens[] = {
    {"NUMERO_PEDIDO", "Nº Orçamento"}, {"NUMERO_REVISAO", "Revisão"}, {"CODIGO", "Código"},
    {"DESCRICAO", "Descrição"}, {"VALOR", "Valor"}, {"DESCONTO", "Desconto"}, {"QUANTIDADE", "Qtde."},
    {"IPI", "% Ipi"}, {"OBS", "Observação"}, {"ICMS", "% Icms"},
};

// Finds the buttons by object name, the group followed by an index: "rg2" with 6 looks at rg20 to
// rg25. A missing button is skipped, and 0 is returned when none is checked, so the result can be
// used as an index without a test for "nothing chosen".
int Marcado(const QObject& janela, const QString& grupo, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        if (auto* r = janela.findChild<QRadioButton*>(grupo + QString::number(i)); r && r->isChecked())
            return i;
    return 0;
}

// The counterpart of Marcado. An index outside the range leaves the whole group unchecked, which
// Marcado then reads as 0.
void Marca(QObject& janela, const QString& grupo, int indice, int quantos)
{
    for (int i = 0; i < quantos; ++i)
        if (auto* r = janela.findChild<QRadioButton*>(grupo + QString::number(i))) {
            // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity
            // is lifted while the state is set and restored straight after. Without this the
            // earlier choice could stay checked beside the new one.
            r->setAutoExclusive(false);
            r->setChecked(i == indice);
            r->setAutoExclusive(true);
        }
}

// The searched column; `item`: the item search's.
QString CampoPesquisa(int campo, int modo, bool item)
{
    switch (campo) {
    case 0:
        // For this setting an exact search compares the number as a number, so a typed "00123"
        // finds 123. CondicaoTexto recognises the case by the words "as double precision" in the
        // returned text and then binds an integer, so the wording of the cast must be kept in step
        // with it.
        return orcjanela::EspecificoOrc() == 5 && modo == 3 ? "cast(Ped.Numero_pedido as double precision)"
                                                         : "Ped.Numero_pedido";
    // The header form carries its collation inside brackets because CONTAINING, unlike the other
    // comparisons in CondicaoTexto, adds none of its own.
    case 1: return item ? "Cli.Nome" : "(Cli.Nome  COLLATE PT_PT)";
    case 2: return "Ped.Data_emissao";
    case 3: return "Ped.Data_entrega";
    case 4: return "Ped.Entregue";
    case 5: return item ? "Prod.Descricao" : "(Ped.veComprador  COLLATE PT_PT)";
    // In the item search indexes 5 and 6 both lead to the product description; in the header
    // search 5 is the buyer and 6 the seller's name.
    default: return item ? "Prod.Descricao" : "(Vend.fNome  COLLATE PT_PT)";
    }
}

// Only the letters a to z in capitals, as the item search's text is compared.
QString MaiusculasSimples(const QString& texto)
{
    // Accented letters stay as typed: "maçã" becomes "MAçã", where toUpper would give "MAÇÃ".
    QString s = texto;
    for (QChar& c : s)
        if (c >= 'a' && c <= 'z')
            c = c.toUpper();
    return s;
}

// The typed text's condition; the text itself is always the bound :TEXTO.
QString CondicaoTexto(const CriterioPesquisaOrcamento& c, const QString& campo, bool item, QVariantMap& valores)
{
    const QString t = c.texto;
    // The two date fields are compared for equality, and the chosen mode plays no part. The text
    // must therefore be a complete date.
    if (c.campo == 2 || c.campo == 3) {
        const QDate data = DataDigitadaValida(t);
        // The exception leaves the statement unbuilt. PesquisarPorPedido and PesquisarPorItem
        // catch it, show the message and return without touching the query.
        if (!data.isValid())
            throw EValorDigitado("Informe a data no formato dd/mm/aa.");
        valores["TEXTO"] = data;
        return " and " + campo + " = :TEXTO";
    }
    const QString maiusculo = item ? MaiusculasSimples(t) : t.toUpper();
    // Closes the brackets that the LIKE cases open with "(upper(". Searching Ped.Entregue in the
    // header for texts beginning with "abc" gives "and (upper(Ped.Entregue)COLLATE PT_PT) LIKE
    // :TEXTO", with "ABC%" bound.
    const QString like = item ? ") COLLATE PT_PT) LIKE  :TEXTO" : ")COLLATE PT_PT) LIKE  :TEXTO";
    switch (c.modo) {
    // CONTAINING ignores case by itself, so the column is not wrapped in upper as in the cases
    // below.
    case 0: valores["TEXTO"] = maiusculo; return " and " + campo + " CONTAINING :TEXTO";
    case 1: valores["TEXTO"] = maiusculo + "%"; return " and (upper(" + campo + like;
    case 2: valores["TEXTO"] = "%" + maiusculo; return " and (upper(" + campo + like;
    default:
        // An exact search with a blank text adds no condition and binds no value, so the remaining
        // filters alone decide the list.
        if (t.trimmed().isEmpty())
            return {};
        if (campo.contains("as double precision")) {
            // The column side is a number here, so the value is bound as one. toLongLong yields 0
            // for a text that is not a whole number.
            valores["TEXTO"] = QVariant::fromValue<qint64>(t.trimmed().toLongLong());
            return " and " + campo + " =  :TEXTO";
        }
        valores["TEXTO"] = t.toUpper();
        return " and (upper(" + campo + ") COLLATE PT_PT) =  :TEXTO";
    }
}

// Returns conditions to append to an existing where clause, or an empty text when the sales module
// is not loaded. The columns are named through the aliases Ped and Cli, so a statement that uses
// this must join both tables under those names.
QString RestricaoVendedor()
{
    TdmVendas* v = dmVendas();
    if (!v)
        return {};
    const QString usuario = orcjanela::OpcaoOrc("PVUSUARIOVENDEDOR");
    // The option PVUSUARIOVENDEDOR picks the column that is matched to the user: "V" the seller on
    // the quotation, "1" the representation on the customer, any other value the representative on
    // the quotation. With "1" the customer's column is passed to the second call as well.
    const QString vendedor = usuario == "V" ? "Ped.CODIGO_VENDEDOR" : usuario == "1" ? "cli.codigo_representacao" : "Ped.COD_REPRES";
    return v->RestricaoVendedor(vendedor) +
           v->RestricaoVendedorOuRepresentada(usuario == "1" ? "cli.codigo_representacao" : "Ped.CODIGO_VENDEDOR",
                                              "Ped.COD_REPRES");
}

// Keeps the quotations that no row of acem1401 refers to. The inner alias doc hides the outer Doc
// of the statement that shows documents, so the count looks at the whole table and not at the
// joined row.
const char* const semDocumento = " and ( select count(*) from acem1401 doc where doc.cod_pedido = ped.numero_pedido  ) = 0 ";

} // namespace orcpesquisa

using namespace orcpesquisa;

// Returns the statement and adds its parameter values to valoresSaida under their names, keeping
// what the map already holds. The caller must bind them before opening. With a null pointer the
// values are dropped, which is enough when just the text is wanted, as in instrucoesOrcamento.
QString MontaSQLPesquisaOrcamento(const CriterioPesquisaOrcamento& c, QVariantMap* valoresSaida)
{
    QVariantMap descartados;
    QVariantMap& valores = valoresSaida ? *valoresSaida : descartados;
    const char* const ordens[] = {"Ped.numero_pedido desc", "Cli.nome", "Ped.data_emissao", "Ped.data_entrega",
                                  "Ped.entregue", "Ped.veComprador "};
    QString sql =
        "select Ped.numero_pedido, Ped.numero_revisao, Ped.codigo_cliente, Ped.codigo_vendedor, Ped.data_emissao, "
        "Ped.codigo_entrega, Ped.vendedor_empresa, Ped.data_entrega, Ped.operador, Ped.numero_o_com, "
        "Ped.desconto_geral, Ped.operacao, Ped.tabela_vencimento, Ped.codig_transportadora, Ped.cod_repres, "
        "Ped.entregue, Cli.nome, Cli.codigo_cliente, Ped.valor_total, Op.Desc_op_nf, Oper.Fnome as NomeOperador, "
        "Vend.Fnome as NomeVendedor, Ped.aux2 as TIPOPEDIDO, Ped.impresso_nf, Ped.opCodigo, Ped.veComprador, "
        "ped.veObservacaoOC, Ped.ASCODIGO, ped.VECODIGODESTINO, Sit.ASCOR, Ped.Aux1, Ped.VEVALORDESPESA, "
        "Ped.VEOBSERVACAOPAGAMENTO, ";
    // Both branches deliver the names Documento and Serie, so the grid column and the colour rules
    // read the same fields whichever source is used.
    sql += c.mostrarDocumentos ? "Doc.Documento, Doc.Serie_Doc as Serie "
                               : "Ped.VeReferenciaDocumento as Documento, Ped.VeReferenciaSerie as Serie";
    // The customer is an inner join, so a quotation without a matching customer is not listed. The
    // other tables are outer joins, and a missing operation, operator, seller or situation leaves
    // its columns null but keeps the row.
    sql += "\n From avec85OR Ped \n join augc0301 Cli  On (Ped.codigo_cliente = Cli.codigo_cliente) "
           "\n Left Outer join Afvc0901 Op   On (Op.COD_OP = " + chaves::SQLOperacao("Ped.operacao") + ")  "
           "\n Left Outer Join Augc0501 oper On (ped.Operador = oper.fCod) "
           "\n Left Outer Join Augc0501 Vend On (ped.Codigo_Vendedor = Vend.fCod) "
           "\n Left outer join aatc01as Sit  On(Ped.ascodigo=Sit.ascodigo) ";
    // This join repeats a quotation for each of its documents: one with three documents takes
    // three rows.
    if (c.mostrarDocumentos)
        sql += "\n left outer join Acem1401 Doc On (Ped.Numero_Pedido = Doc.Cod_Pedido ) ";
    // A condition that is true for each row, so that the filters below can all begin with "and"
    // whether or not another one precedes them.
    sql += "\nwhere 1=1 ";
    if (dmGlobal)
        sql += dmGlobal->SQLFiltroFilial("AVEC85OR", "Ped");
    // A blank branch means no filter on it. The value is trimmed both for the test and for the
    // binding.
    if (!c.filial.trimmed().isEmpty()) {
        sql += "and ped.veLocal = :FILIAL ";
        valores["FILIAL"] = c.filial.trimmed();
    }
    sql += CondicaoTexto(c, CampoPesquisa(c.campo, c.modo, false), false, valores);
    sql += RestricaoVendedor();
    // This condition and the next may both apply. The text is then added twice, which changes
    // nothing in the result.
    if (orcjanela::OpcaoOrc("PVCONTACOMISSAO") == "R" && dmGlobal && dmGlobal->UsuarioVendedor())
        sql += semDocumento;
    const QString oculta = orcjanela::OpcaoOrc("NFOCULTASERIEF");
    if (!UsuarioMestre() && (oculta == "S" || oculta == "A"))
        sql += semDocumento;
    // The balance is summed over the lines of all revisions of the number. Lines of 10 with 4
    // delivered and 5 with 5 delivered give 6, and the quotation is listed. A quotation without
    // lines has a null sum, which is not greater than 0, and drops out.
    if (c.apenasSaldo)
        sql += " and ( select sum(ss.VEITENTREGATOTAL - ss.VEITENTREGAQUANTIDADE) from AVEC85ORIT  ss where ss.numero_pedido=ped.numero_pedido) > 0 ";
    // qBound keeps the index inside the six entries of the array: 9 sorts by buyer and -1 by
    // number, newest first. The number as second key gives rows with the same name or date a fixed
    // order.
    return sql + "\norder by " + ordens[qBound(0, c.ordem, 5)] + ", Ped.numero_pedido";
}

namespace orcpesquisa {
// The common head of the item statements, ending in an open where clause that callers extend with
// "and". A line of 10 with 4 delivered, a price of 20 and a discount of 5 has a balance of 6 and a
// balance value of 6 * 20 * 0.95 = 114. The null quantities and discounts count as 0, and the
// divisor 100.00 keeps the decimals of the division.
QString SelecaoItens()
{
    return "select it.*, Prod.descricao, coalesce(it.VEITENTREGATOTAL, 0) - coalesce(it.VEITENTREGAQUANTIDADE, 0) "
           "as VEITENTREGASALDO, (coalesce(it.VEITENTREGATOTAL, 0) - coalesce(it.VEITENTREGAQUANTIDADE, 0)) * "
           "it.VALOR * (1 - coalesce(it.DESCONTO, 0) / 100.00) as VEITENTREGASALDOVALOR"
           "\nFrom AVEC85ORIT it"
           "\njoin Avec85OR Ped On (It.Numero_Pedido=Ped.Numero_Pedido and it.numero_revisao = ped.numero_revisao)"
           "\nLeft outer join Augc0301 Cli On (Ped.codigo_cliente=Cli.codigo_cliente)"
           "\nLeft outer join Acec1101 Prod On (It.codigo=Prod.codigo)"
           "\nwhere 1=1 ";
}
} // namespace orcpesquisa

// The item counterpart of MontaSQLPesquisaOrcamento. It takes the same criteria and adds a
// ready-made condition from the caller. The filters may come in any order, but each parameter
// named in the text needs its value in the map.
QString MontaSQLPesquisaOrcamentoItens(const CriterioPesquisaOrcamento& c, bool apenasSaldo, bool apenasEntregues,
                                       const QString& condicao, QVariantMap* valoresSaida)
{
    QVariantMap descartados;
    QVariantMap& valores = valoresSaida ? *valoresSaida : descartados;
    const char* const ordens[] = {"Ped.numero_pedido, ped.numero_revisao desc", "Cli.Nome", "Ped.data_emissao",
                                  "Ped.data_entrega", "Ped.entregue", "Prod.Descricao"};
    QString sql = SelecaoItens();
    // The condition goes in as it stands, so it must begin with "and" and end in a blank or a
    // closing bracket, because the branch filter may follow directly. Values for its own
    // parameters must already be in the caller's map; PesquisarPorItem starts from
    // valoresCondicaoItem for that reason.
    if (!condicao.trimmed().isEmpty())
        sql += condicao;
    if (!c.filial.trimmed().isEmpty()) {
        sql += "and ped.veLocal = :FILIAL ";
        valores["FILIAL"] = c.filial.trimmed();
    }
    // A second branch condition under its own parameter name, so it can stand beside the typed
    // branch. If the user types another branch than the current one, both apply and no row
    // matches.
    const QString filtra = orcjanela::OpcaoOrc("UGFILTRAFILIAL");
    if ((filtra == "S" || filtra == "T") && dmGlobal) {
        sql += "and ped.veLocal = :FILIALATUAL ";
        valores["FILIALATUAL"] = dmGlobal->FilialAtual();
    }
    sql += CondicaoTexto(c, CampoPesquisa(c.campo, c.modo, true), true, valores);
    sql += RestricaoVendedor();
    // The balance filter can come from the grid command or from the check box on the form; either
    // is enough.
    if (apenasSaldo || c.apenasSaldo)
        sql += " and VEITENTREGATOTAL > IT.VEITENTREGAQUANTIDADE ";
    // The exact opposite of the balance filter. A line with a null in one of the two quantities
    // satisfies neither.
    if (apenasEntregues)
        sql += " and IT.VEITENTREGATOTAL <= IT.VEITENTREGAQUANTIDADE ";
    return sql + "\norder by " + ordens[qBound(0, c.ordem, 5)];
}

// The texts must be kept in step with the colours painted by the grid's OnCellColor, which reads
// the same two options. The constructor asks for them once, so a changed option shows in the next
// window opened. Scheme "O" has its own list, and scheme "I" adds one entry to the common list.
QStringList LegendaPesquisaOrcamento()
{
    const QString esquema = orcjanela::OpcaoOrc("PVCOLORIRPROMOCAO");
    const QString parcial = orcjanela::OpcaoOrc("PVPARCIALUNICO");
    if (esquema == "O")
        return {"Roxo - Pedido Não Impresso", "Verde - Pedido na Fila de Impressão", "Laranja - Pedido de Pendência",
                "Preto - Pedido Cancelado", "Branco - Pedido Impresso"};
    QStringList l{"Cinza - Pedido Não Impresso", "Azul - Pedido na Fila de Impressão",
                  parcial == "S" || parcial == "P" ? "Vermelho - Pedido com Saldo Aberto" : "Vermelho - Pedido de Pendência"};
    if (esquema == "I")
        l << "Verde - Pedido Produzido";
    return l;
}

// Without dmGlobal the queries get a null database and transaction, so the window can still be
// built. The queries and their events are set up first, then the grids, the signals and the menu,
// and the stored window settings are loaded once those controls exist.
TfmPesquisaOrcamento::TfmPesquisaOrcamento(QWidget* parent)
    : ui::Form("fmPesquisaOrcamento", parent),
      quConsulta(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quConsulta"),
      quAux(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr, "quAux"),
      ui_(std::make_unique<Ui::TfmPesquisaOrcamento>())
{
    ui_->setupUi(this);
    SetCaption("Pesquisa Orcamento");
    SetStayOnTop(true);
    KeyPreview = true;
    DefaultButton = ui_->bbOK;
    // The two balances come from no column of the statement. They are declared as calculated
    // fields, filled by CalculaConsulta and read by the colour rules.
    quConsulta.AddField("veSaldo", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quConsulta.AddField("SaldoProduzir", db::FieldType::ftInteger, 0, db::FieldKind::fkCalculated);
    quConsulta.OnCalcFields = [this](db::DataSet& ds) { CalculaConsulta(ds); };
    // Each opening starts with an empty cache. Without this a repeated search would show the
    // balances read for the previous list.
    quConsulta.BeforeOpen = [this](db::DataSet&) { saldos_.clear(); };
    quConsulta.AfterOpen = [](db::DataSet& ds) {
        // the coded kind and sale channel read as the quotation header shows them
        for (const auto& [campo, origem] : {std::pair{"TIPOPEDIDO", "AUX2"}, std::pair{"VENDEDOR_EMPRESA", "VENDEDOR_EMPRESA"}})
            if (db::Field* f = ds.FindField(campo))
                f->OnGetText = [o = QString(origem)](db::Field& fl, QString& texto, bool) {
                    // TIPOPEDIDO is only the statement's alias for aux2, so the code is looked up
                    // under the real column name. The lambda keeps its own copy of that name
                    // because it runs long after the loop has ended.
                    texto = TextoCodigoOrcamento(o, fl.AsString());
                };
        for (const char* campo : {"VALOR_TOTAL", "DESCONTO_GERAL", "AUX1", "VEVALORDESPESA"})
            if (db::Field* f = ds.FindField(campo))
                f->DisplayFormat = "###,###,##0.00";
    };
    quAux.AfterOpen = [](db::DataSet& ds) {
        for (const char* campo : {"VALOR", "TOTAL_UNIT", "VEITENTREGASALDOVALOR"})
            if (db::Field* f = ds.FindField(campo))
                f->DisplayFormat = "###,###,##0.00";
    };
    ui::DBGrid& g = Grade();
    g.ReadOnly = true;
    g.SetRowSelect(true);
    // Several rows can be marked in the header grid, which the filter on selected quotations and
    // the merge depend on.
    g.SetMultiSelect(true);
    for (const auto& [campo, titulo] : colunasCabecalho)
        g.AddColumn(campo, QString::fromUtf8(titulo));
    ui::DBGrid& itens = GradeItens();
    itens.ReadOnly = true;
    itens.SetRowSelect(true);
    for (const auto& [campo, titulo] : colunasItens)
        itens.AddColumn(campo, QString::fromUtf8(titulo));
    g.horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: navy; color: white; font-weight: bold; }");
    itens.horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: red; color: white; font-weight: bold; }");
    BindFields({&quConsulta, &quAux});
    ui::OnClick(ui_->bbOK, this, [this] { bbOKClick(); });
    // Shows the items of the header row under the cursor. Without a row the number is empty, and
    // SetaTipoPesquisa then loads nothing.
    ui::OnClick(ui_->bbMostraItens, this, [this] {
        SetaTipoPesquisa(true, quConsulta.Active() && !quConsulta.IsEmpty() ? quConsulta.FieldByName("NUMERO_PEDIDO").AsString() : QString(),
                         quConsulta.Active() && !quConsulta.IsEmpty() ? quConsulta.FieldByName("NUMERO_REVISAO").AsString() : QString());
    });
    g.OnDblClick = [this] {
        // A double click chooses the quotation and ends the modal form, but just when there is a
        // row to choose.
        if (quConsulta.Active() && !quConsulta.IsEmpty())
            SetModalResult(ui::mrOk);
    };
    // A double click on an item leads back to the header list, which has stayed open behind it on
    // the same row.
    itens.OnDblClick = [this] {
        quAux.Close();
        MostraGrade(false);
    };
    g.OnTitleClick = [&g](ui::GridColumn&) { SalvarConfiguracaoDBGrid(g, false); };
    itens.OnTitleClick = [&itens](ui::GridColumn&) { SalvarConfiguracaoDBGrid(itens, false); };
    // Colours are decided in three stages. The situation's colour is painted first if its option
    // is on, the long chain then overwrites it with the first rule that matches, and the last test
    // can overwrite both. The order of the rules is therefore their priority. Values come from the
    // current record of quConsulta, not from the row number passed in.
    g.OnCellColor = [this](int, ui::GridColumn&, ui::CellStyle& e) {
        auto texto = [this](const char* nome) {
            db::Field* f = quConsulta.FindField(nome);
            // A field the statement lacks reads as empty, so the rules that need it do not match.
            return f ? f->AsString().trimmed() : QString();
        };
        const QString esquema = orcjanela::OpcaoOrc("PVCOLORIRPROMOCAO");
        const QString parcial = orcjanela::OpcaoOrc("PVPARCIALUNICO");
        const QString impresso = texto("IMPRESSO_NF").toUpper();
        const QString ascor = texto("ASCOR");
        // Without a valid font colour only the background changes, and the text keeps the colour
        // it had.
        const auto pinta = [&e](QColor fundo, QColor fonte = {}) {
            e.Background = fundo;
            if (fonte.isValid())
                e.Foreground = fonte;
        };
        if (orcjanela::OpcaoOrc("UGCOLORIRSITUACAO") == "S" && !ascor.isEmpty())
            pinta(TdmCustos::CorDoTexto(ascor), Qt::black);
        if (impresso == "C") {
            pinta(Qt::black, Qt::white);
        } else if ((parcial == "S" || parcial == "P") && quConsulta.FieldByName("veSaldo").AsFloat() > 0 &&
                   (impresso == "S" || orcjanela::EspecificoOrc() == 34)) {
            // Reached for an open balance on a printed quotation, or on one in any state but
            // cancelled when the setting is 34. With veSaldo 6 and IMPRESSO_NF "S" the row is
            // orange under scheme "O" and red under the others.
            if (esquema == "O")
                pinta(QColor(255, 128, 0), Qt::black);
            else
                pinta(Qt::red, Qt::white);
        } else if (orcjanela::OpcaoOrc("PRAPLICACAO") == "E" && impresso == "P") {
            pinta(Qt::red, Qt::white);
        } else if (texto("OPCODIGO").toInt() > 0 && impresso != "S") {
            pinta(QColor(255, 234, 213));
        } else if (texto("OPERACAO") == "00000") {
            pinta(QColor(255, 223, 223));
        } else if (impresso == "S" && texto("SERIE") == "F" && !texto("DOCUMENTO").isEmpty()) {
            pinta(QColor(255, 255, 168));
        } else if (!impresso.isEmpty()) {
            // Of the remaining non-empty states, only "N" gets a colour. A printed quotation
            // without an open balance that also missed the rules above keeps its background, the
            // white of the legend unless its situation has coloured it.
            if (impresso == "N") {
                if (esquema == "O")
                    pinta(Qt::green, Qt::white);
                else
                    pinta(QColor(202, 228, 255));
            }
        } else if (esquema == "O") {
            // From here on IMPRESSO_NF is empty, that is, not yet printed. A quotation with a
            // destination code takes the selection colour of the current palette instead of a
            // fixed one.
            if (!texto("VECODIGODESTINO").isEmpty())
                pinta(palette().color(QPalette::Highlight), Qt::white);
            else
                pinta(QColor(128, 0, 128), Qt::white);
        } else {
            pinta(QColor(226, 226, 226));
        }
        // Placed after the chain so that it wins over it. Under "I" something left to produce
        // turns even a red row green, except when it is cancelled; under "F" the situation's
        // colour is final, cancelled rows included.
        if (esquema == "I" && impresso != "C" && quConsulta.FieldByName("SaldoProduzir").AsInteger() != 0)
            pinta(QColor(0, 191, 139), Qt::white);
        else if (esquema == "F" && !ascor.isEmpty())
            pinta(TdmCustos::CorDoTexto(ascor), Qt::black);
    };
    for (QCheckBox* c : {ui_->ckPorItem, ui_->ckApenasComSaldo})
        ui::Connect(c, &QCheckBox::toggled, this, [this](bool) { SetaPesquisaItem(ui_->ckPorItem->isChecked()); });
    // A change of choice fires toggled for the button left and for the button taken. The handler
    // ignores the argument and reads the state of the group again.
    for (int i = 0; i < 7; ++i)
        if (auto* r = findChild<QRadioButton*>("rgCampo" + QString::number(i)))
            ui::Connect(r, &QRadioButton::toggled, this, [this](bool) {
                const int campo = Marcado(*this, "rgCampo", 7);
                // The date fields get a mask for dd/mm/yy. CondicaoTexto treats the same two
                // indexes as dates, so both places must change together.
                ui_->edTexto->setInputMask(campo == 2 || campo == 3 ? "99/99/00;_" : QString());
                // Must follow the change of mask: Qt ignores a maximum length while a mask is set
                // and resets it when the mask is removed.
                ui_->edTexto->setMaxLength(campo == 0 ? 20 : 48);
            });
    // Applies the limit again as the text changes, 20 characters for a number and 48 for other
    // fields. A masked field is left out because the mask itself fixes its length.
    ui::Connect(ui_->edTexto, &QLineEdit::textChanged, this, [this](const QString&) {
        if (ui_->edTexto->inputMask().isEmpty())
            ui_->edTexto->setMaxLength(Marcado(*this, "rgCampo", 7) == 0 ? 20 : 48);
    });
    // the grids' popup
    auto* menu = new QMenu(this);
    menu->setObjectName("puPesqVenda");
    // The text is the caption, the object name and also the key by which the handler of
    // aboutToShow finds two of the entries. A caption changed here must be changed there too.
    const std::pair<const char*, std::function<void()>> comandos[] = {
        {"Visualizar Impressão", [this] { miVisualizarClick(); }},
        {"Imprimir", [this] { miImprimirClick(); }},
        {"Exportar para Texto", [this] { miExportarTextoClick(); }},
        {"Exportar para Excel", [this] { miExportarExcelClick(); }},
        {"Atualizar Estoque", [this] { miAtualizarEstoqueClick(); }},
        {"Filtrar Selecionados", [this] { FiltrarPedidoSelecionado(); }},
        {"Apenas Entregues", [this] { ui_->ckPorItem->setChecked(true); PesquisarPorItem(false, true); }},
        {"Apenas Com Saldo", [this] { ui_->ckPorItem->setChecked(true); PesquisarPorItem(true, false); }},
        {"Importar Item", [this] { PVImportarItemCorrente(); }},
        {"Mostrar Nº Série", [this] { miMostrarNumeroSerieClick(); }},
        {"Abrir Pedido", [this] { miAbrirPedidoClick(); }},
        {"Unir Pedidos", [this] { miUnirPedidosClick(); }},
    };
    for (const auto& [texto, acao] : comandos) {
        QAction* a = menu->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromUtf8(texto));
        // The function is copied into the lambda because the table is local to the constructor,
        // while the menu lives as long as the form.
        ui::Connect(a, &QAction::triggered, this, [acao = acao](bool) { acao(); });
    }
    // Decided each time the menu opens: importing an item and showing serial numbers need the item
    // grid on screen and a sales window to work with.
    ui::Connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        const bool item = fmVendas != nullptr && ItensVisiveis();
        for (QAction* a : menu->actions())
            if (a->text() == "Importar Item" || a->text() == QString::fromUtf8("Mostrar Nº Série"))
                a->setVisible(item);
    });
    for (ui::DBGrid* grade : {&g, &itens}) {
        grade->setContextMenuPolicy(Qt::CustomContextMenu);
        // The point arrives in the coordinates of the grid's viewport, not of its outer frame, so
        // the viewport has to do the mapping. Otherwise the menu would open shifted by the
        // headers.
        ui::Connect(grade, &QWidget::customContextMenuRequested, this,
                    [grade, menu](const QPoint& p) { menu->popup(grade->viewport()->mapToGlobal(p)); });
    }
    if (dmGlobal)
        dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    for (const QString& painel : LegendaPesquisaOrcamento()) {
        auto* l = new QLabel(painel, ui_->StatusBar1);
        ui_->StatusBar1->addWidget(l);
    }
    if (dmParceiros)
        try {
            // A failure to load the situations is recorded and the window opens all the same. An
            // abort is passed on and ends the construction.
            dmParceiros->AbreSituacao("F");
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmPesquisaOrcamento.FormCreate", e);
        }
    ui_->pcResultado->setCurrentWidget(ui_->tsResultado);
    SetaPesquisaItem(false);
}

TfmPesquisaOrcamento::~TfmPesquisaOrcamento() = default;

ui::DBGrid& TfmPesquisaOrcamento::Grade() { return *ui_->dbgdPesquisaOrcamento; }
ui::DBGrid& TfmPesquisaOrcamento::GradeItens() { return *ui_->dbgdPesquisaOrcamentoItem; }
// Asks for the explicit hidden state, not isVisible, which is false for both grids as long as the
// form itself is not on screen.
bool TfmPesquisaOrcamento::ItensVisiveis() const { return !ui_->dbgdPesquisaOrcamentoItem->isHidden(); }

QStringList TfmPesquisaOrcamento::Legenda() const
{
    QStringList l;
    for (QLabel* p : ui_->StatusBar1->findChildren<QLabel*>())
        l << p->text();
    return l;
}

// The counts 7, 6 and 4 are the sizes of the button groups and must agree with those in
// DefineCriterio. ckPorItem is not part of the criteria: bbOKClick reads it to choose between the
// two searches.
CriterioPesquisaOrcamento TfmPesquisaOrcamento::Criterio() const
{
    CriterioPesquisaOrcamento c;
    c.texto = ui_->edTexto->text();
    c.filial = ui_->edFilial->text();
    c.campo = Marcado(*this, "rgCampo", 7);
    c.ordem = Marcado(*this, "rg2", 6);
    c.modo = Marcado(*this, "rg3", 4);
    c.mostrarDocumentos = ui_->ckPorDoc->isChecked();
    c.apenasSaldo = ui_->ckApenasComSaldo->isChecked();
    return c;
}

void TfmPesquisaOrcamento::DefineCriterio(const CriterioPesquisaOrcamento& c)
{
    Marca(*this, "rgCampo", c.campo, 7);
    Marca(*this, "rg2", c.ordem, 6);
    Marca(*this, "rg3", c.modo, 4);
    // The text is set after the field buttons, because their handler exchanges the input mask and
    // that would rework or clear a text already entered.
    ui_->edTexto->setText(c.texto);
    ui_->edFilial->setText(c.filial);
    ui_->ckPorDoc->setChecked(c.mostrarDocumentos);
    ui_->ckApenasComSaldo->setChecked(c.apenasSaldo);
}

// Adapts the panel and does not touch the grids. Button 5 searches the product in the item search
// and the buyer in the header search, matching CampoPesquisa. Minimum and maximum get the same
// value, which fixes the height at 180 or 165.
void TfmPesquisaOrcamento::SetaPesquisaItem(bool item)
{
    if (auto* r = findChild<QRadioButton*>("rgCampo5"))
        r->setText(item ? "Produto" : "Comprador");
    ui_->paSelecao->setMinimumHeight(item ? 180 : 165);
    ui_->paSelecao->setMaximumHeight(item ? 180 : 165);
}

// One grid is shown and the other hidden. ItensVisiveis reads this state, and the preview, the
// Excel export and the menu act on it.
void TfmPesquisaOrcamento::MostraGrade(bool itens)
{
    ui_->dbgdPesquisaOrcamento->setVisible(!itens);
    ui_->dbgdPesquisaOrcamentoItem->setVisible(itens);
}

// Fills the two calculated fields of one row. If neither option asks for a balance it returns
// before reading the database, and the fields stay unset.
void TfmPesquisaOrcamento::CalculaConsulta(db::DataSet& ds)
{
    if (!dmGlobal)
        return;
    const QString parcial = orcjanela::OpcaoOrc("PVPARCIALUNICO");
    const bool saldo = parcial == "S" || parcial == "P";
    const bool produzir = orcjanela::OpcaoOrc("PVCOLORIRPROMOCAO") == "I";
    if (!saldo && !produzir)
        return;
    // both belong to the quotation number (every revision together): read once per number while the list is
    // open (a row is calculated when fetched and again when the cursor reaches it)
    const QString numero = ds.FieldByName("NUMERO_PEDIDO").AsString();
    auto s = saldos_.find(numero);
    if (s == saldos_.end()) {
        SaldosOrcamento novo;
        if (saldo) {
            // Total minus delivered, summed over the lines. Two additions narrow it: setting 34
            // counts just the lines with something delivered already, and PVLIBERATOTALITEM "C"
            // leaves out the lines marked "C". The test for null is needed there, since null <>
            // 'C' is not true in SQL and would drop the unmarked lines.
            QString sql = "select sum(VEITENTREGATOTAL - VEITENTREGAQUANTIDADE) from AVEC85ORIT WHERE NUMERO_PEDIDO = :NUMERO";
            if (orcjanela::EspecificoOrc() == 34)
                sql += " and VEITENTREGAQUANTIDADE >0 ";
            if (orcjanela::OpcaoOrc("PVLIBERATOTALITEM") == "C")
                sql += "  and ((veitentrega <> 'C') or (veitentrega is null)) ";
            novo.saldo = PrimeiroValorLinha(quSaldo_, sql, numero).toDouble();
        }
        // Counts the production order items that belong to a quotation line not marked "E". The
        // condition on pedit.cod removes the items for which the outer join found no line.
        if (produzir)
            novo.produzir = PrimeiroValorLinha(
                                quProduzir_,
                                "select count(ocit.opcodigo) from "
                                "agpc10opit ocit  left join avec85orit pedit    on pedit.numero_pedido = ocit.opitvecodigo and       pedit.cod = ocit.opitsequencia"
                                " where ocit.opitvecodigo = :NUMERO  and coalesce(pedit.veitentrega, ' ') <> 'E' "
                                "  and coalesce(pedit.cod,0) <> 0 ",
                                numero)
                                .toInt();
        // Results of 0 are stored as well, including those that stand for a failed read, so a
        // failing statement is not run again for each row with the same number.
        s = saldos_.insert(numero, novo);
    }
    if (saldo)
        ds.FieldByName("veSaldo").SetAsFloat(s->saldo);
    if (produzir)
        ds.FieldByName("SaldoProduzir").SetAsInteger(s->produzir);
}

// The first column of the row statement for one quotation number, the statement prepared once for its text; a
// failure is recorded and counts as 0.
QVariant TfmPesquisaOrcamento::PrimeiroValorLinha(std::unique_ptr<db::Query>& q, const QString& sql,
                                                  const QString& numero)
{
    try {
        if (!q)
            q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSaldoPesquisa");
        q->Close();
        // Setting the text again would throw away the preparation, so it happens only when the
        // options have changed it. The two balances use separate query objects, or they would
        // replace each other's text for each new number.
        if (q->SQLText() != sql)
            q->SetSQLText(sql);
        q->ParamByName("NUMERO").SetAsString(numero);
        q->Open();
        // A sum over no lines still returns one row holding null, which becomes 0 here. The value
        // is copied out before the query is closed.
        const QVariant v = q->IsEmpty() || q->Fields(0).IsNull() ? QVariant(0) : q->Fields(0).Value();
        q->Close();
        return v;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregaNumero", e, sql);
        // Leaves the query closed after a failure, ready for the next number.
        if (q)
            q->Close();
        return 0;
    }
}

// Runs a search in one of the two queries. Failures are recorded and shown here and do not reach
// the caller, so a caller that needs to know tests whether the query is active, as
// miAbrirPedidoClick does.
void TfmPesquisaOrcamento::Abre(db::Query& q, const QString& sql, const QString& tabela, const QString& alias,
                                const char* rotina, const QVariantMap& valores)
{
    ui::BusyCursor ampulheta;
    try {
        q.Close();
        q.SetSQLText(sql);
        // This call takes the query and may extend its text, so it stands between setting the text
        // and binding the values.
        const QString criador = orcjanela::OpcaoOrc("UGCREATORPESQUISA");
        if (criador == "S" || criador == "D")
            dmGlobal->AdicionaFieldDraveCreatorAlias(q, tabela, alias);
        if (bDetectarErroSQL)
            MostraAvisoExtenso(q.Name == "quConsulta" ? QString("Consulta Pedido") : QString("[PesquisarPorItem]"),
                               q.SQLText(), false, QString::fromUtf8("Confirmação"));
        // Values are matched by name, and one whose parameter is not in the final text is passed
        // over without an error.
        for (auto v = valores.cbegin(); v != valores.cend(); ++v)
            if (db::Param* p = q.GetParams().FindParam(v.key()))
                p->SetValue(v.value());
        {
            TraceScope t("[" + q.Name + "Open]");
            t(q.SQLText());
            q.Open();
        }
    } catch (const db::EAbort&) {
        // An abort ends the search without a message, since it stands for a deliberate stop and
        // not for an error.
        return;
    } catch (const std::exception& e) {
        q.Close();
        TratarExcecaoBanco(rotina, e);
        MostraAviso("Falha ao realizar pesquisa" + QString("\n") + TratarExcecao(e));
    }
}

// Also called after a stock update or a merge to refresh the list. The two false arguments add no
// filter of their own; the balance check box still takes effect through Criterio.
void TfmPesquisaOrcamento::bbOKClick()
{
    if (ui_->ckPorItem->isChecked())
        PesquisarPorItem(false, false);
    else
        PesquisarPorPedido();
}

void TfmPesquisaOrcamento::PesquisarPorPedido()
{
    TraceScope t("[TfmPesquisaOrcamento.PesquisarPorPedido]");
    MostraGrade(false);
    QString sql;
    QVariantMap valores;
    try {
        // The statement is built before the query is touched. If the typed date is refused, the
        // previous list stays open in the grid.
        sql = MontaSQLPesquisaOrcamento(Criterio(), &valores);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaOrcamento.PesquisarPorPedido", e);
        MostraAviso("Falha ao realizar pesquisa" + QString("\n") + TratarExcecao(e));
        return;
    }
    Abre(quConsulta, sql, "AVEC85OR", "Ped", "TfmPesquisaOrcamento.PesquisarPorPedido", valores);
    // Puts the cursor back in the search text so that the next search can be typed at once.
    ui_->edTexto->setFocus();
}

void TfmPesquisaOrcamento::PesquisarPorItem(bool apenasSaldo, bool apenasEntregues)
{
    TraceScope t("[TfmPesquisaOrcamento.PesquisarPorItem]");
    MostraGrade(true);
    QString sql;
    // Works on a copy that starts with the values belonging to sCondicaoItem. The form's own map
    // stays as the opener set it, and repeated searches do not pile up values in it.
    QVariantMap valores = valoresCondicaoItem;
    try {
        sql = MontaSQLPesquisaOrcamentoItens(Criterio(), apenasSaldo, apenasEntregues, sCondicaoItem, &valores);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaOrcamento.PesquisarPorItem", e);
        MostraAviso("Falha ao realizar pesquisa" + QString("\n") + TratarExcecao(e));
        return;
    }
    Abre(quAux, sql, "AVEC85ORIT", "it", "TfmPesquisaOrcamento.PesquisarPorItem", valores);
}

// Loads the items of exactly one revision and takes no search criteria, because the number comes
// from a header row already found. The revision is bound as an integer, and an empty text becomes
// 0.
void TfmPesquisaOrcamento::CarregaPesquisaItem(const QString& numero, const QString& revisao)
{
    const QString sql = SelecaoItens() + " and it.NUMERO_PEDIDO = :NUMERO and it.NUMERO_REVISAO = :REVISAO";
    Abre(quAux, sql, "AVEC85ORIT", "it", "TfmPesquisaOrcamento.PesquisarPorItem",
         {{"NUMERO", numero}, {"REVISAO", revisao.toInt()}});
    MostraGrade(true);
}

void TfmPesquisaOrcamento::SetaTipoPesquisa(bool itens, const QString& numero, const QString& revisao)
{
    if (itens && !numero.trimmed().isEmpty())
        CarregaPesquisaItem(numero, revisao);
    // The caption follows the check box, not the argument: looking at the items of one quotation
    // does not change which kind of search OK will run.
    SetaPesquisaItem(ui_->ckPorItem->isChecked());
}

void TfmPesquisaOrcamento::FiltrarPedidoSelecionado()
{
    if (!quConsulta.Active())
        return;
    ui::BusyCursor ampulheta;
    QStringList numeros;
    const QList<db::Bookmark> marcas = Grade().SelectedRows();
    for (const db::Bookmark b : marcas) {
        // The bookmarks belong to the open dataset, so the numbers must be collected before the
        // query is closed below.
        quConsulta.GotoBookmark(b);
        const QString n = quConsulta.FieldByName("NUMERO_PEDIDO").AsString();
        // Two marked revisions of the same quotation count once. The filter works on the number,
        // so it does not tell revisions apart.
        if (!numeros.contains(n))
            numeros << n;
    }
    quConsulta.Close();
    TdmGlobal::LimpaFiltro(quConsulta);
    // no row chosen lists nothing; the numbers are bound
    QStringList marcadores;
    // One parameter for each number, counted from 1: two quotations give "Ped.numero_pedido in
    // (:SELECIONADO1,:SELECIONADO2)".
    for (int i = 0; i < numeros.size(); ++i)
        marcadores << ":SELECIONADO" + QString::number(i + 1);
    TdmGlobal::AlocaFiltro(numeros.isEmpty() ? QString("1 = 0") : "Ped.numero_pedido in (" + marcadores.join(",") + ")",
                           quConsulta);
    // Binding has to wait until the filter is in the statement, as these parameters do not exist
    // before.
    for (int i = 0; i < numeros.size(); ++i)
        quConsulta.ParamByName("SELECIONADO" + QString::number(i + 1)).SetAsString(numeros[i]);
    quConsulta.Open();
}

void TfmPesquisaOrcamento::Imprime(bool visualizar)
{
    BloquearPermissaoUsuarioComum();
    const QString texto = ui_->edTexto->text().trimmed();
    // The report's subtitle repeats the search: with button 5 chosen in the item search and
    // "porca" typed it reads "Produto: porca". Without a text it is not set here.
    if (!texto.isEmpty())
        for (QRadioButton* r : ui_->rgCampo->findChildren<QRadioButton*>())
            if (r->isChecked())
                sGridToRelSubTitulo = r->text() + ": " + texto;
    if (visualizar && ItensVisiveis())
        GridtoRelatorioComTotal(GradeItens(), true, "sum(quAux.TOTAL_UNIT)", "sum(quAux.VEITENTREGASALDOVALOR)", 80,
                                120, 40, 40);
    else
        GridtoRelatorio(Grade(), visualizar);
}

void TfmPesquisaOrcamento::miVisualizarClick() { Imprime(true); }
void TfmPesquisaOrcamento::miImprimirClick() { Imprime(false); }

void TfmPesquisaOrcamento::miExportarTextoClick()
{
    BloquearPermissaoUsuarioComum();
    TdmGlobal::DialogoSalvar& d = dmGlobal->s_SalvarArquivo;
    d.Filter = "Texto (*.txt)|*.txt";
    const bool escolheu = d.Execute();
    // The dialog belongs to dmGlobal and is used by several commands, so the filter is removed at
    // once, even when the user cancels.
    d.Filter.clear();
    if (!escolheu || d.FileName.trimmed().isEmpty() || !quConsulta.Active())
        return;
    Grade().setEnabled(false);
    // Switches the grid on again when the function is left, also by an exception from the export.
    // The grid is disabled while the export walks through its dataset.
    struct Religa {
        QWidget* w;
        ~Religa() { w->setEnabled(true); }
    } religa{&Grade()};
    dmGlobal->GeraTexto(quConsulta, d.FileName + ".txt", 2, 3, true);
}

void TfmPesquisaOrcamento::miExportarExcelClick()
{
    BloquearPermissaoUsuarioComum();
    // The grid with the focus is exported. When the focus is elsewhere, the grid on screen is
    // taken.
    auto* grade = dynamic_cast<ui::DBGrid*>(QApplication::focusWidget());
    if (!grade)
        grade = ItensVisiveis() ? &GradeItens() : &Grade();
    TdmGlobal::DialogoSalvar& d = dmGlobal->s_SalvarArquivo;
    d.Filter = "Excel (*.xlsx)|*.xlsx";
    const bool escolheu = d.Execute();
    d.Filter.clear();
    if (!escolheu || d.FileName.trimmed().isEmpty())
        return;
    // The extension is added only when it is missing, in whatever case it was typed: "lista"
    // becomes "lista.xlsx", "lista.XLSX" stays.
    QString arquivo = d.FileName;
    if (!arquivo.endsWith(".xlsx", Qt::CaseInsensitive))
        arquivo += ".xlsx";
    GridToExcelFile(grade, arquivo);
}

void TfmPesquisaOrcamento::miAtualizarEstoqueClick()
{
    if (!quConsulta.Active() || quConsulta.IsEmpty())
        return;
    OpcoesEstoque o;
    o.bPerguntar = true;
    orcamento::Estoque(quConsulta.FieldByName("NUMERO_PEDIDO").AsString(), o);
    // Runs the search again so that the list shows the state after the update.
    bbOKClick();
}

void TfmPesquisaOrcamento::miUnirPedidosClick()
{
    // Counts marked rows, not quotations. Two revisions of one number pass here and are turned
    // down by UnirOrcamentos, which counts the numbers.
    if (Grade().SelectedCount() < 2) {
        MostraAviso(QString::fromUtf8("Selecione mais de um pedido para realizar união."));
        return;
    }
    QList<QPair<QString, int>> escolhidos;
    for (const db::Bookmark b : Grade().SelectedRows()) {
        quConsulta.GotoBookmark(b);
        escolhidos.append({quConsulta.FieldByName("NUMERO_PEDIDO").AsString(), quConsulta.FieldByName("NUMERO_REVISAO").AsInteger()});
    }
    if (orcamento::UnirOrcamentos(escolhidos))
        bbOKClick();
}

// Copies the items of the chosen quotations into the first or the last of them. The checks and the
// question come before the first write, the copying runs as one unit, and the totals and the log
// entry follow. The source quotations are read but not changed or deleted. The result is true only
// after the whole sequence; a refusal, a cancelled question or a recorded failure gives false.
bool orcamento::UnirOrcamentos(const QList<QPair<QString, int>>& escolhidos)
{
    TraceScope t("[TfmPesquisaOrcamento.UnirOrcamentos]");
    // one revision per quotation, in the order chosen
    QList<QPair<QString, int>> lista;
    QStringList numeros;
    // The first revision marked for a number wins: 100/2, 100/1 and 105/0 leave 100/2 and 105/0.
    for (const auto& e : escolhidos)
        if (!numeros.contains(e.first)) {
            numeros << e.first;
            lista << e;
        }
    if (lista.size() < 2) {
        MostraAviso(QString::fromUtf8("Selecione mais de um pedido para realizar união."));
        return false;
    }
    QStringList clientes;
    for (const auto& e : lista) {
        // a quotation that produced an order is frozen
        const QString pedido = PedidoGeradoOrcamento(e.first);
        if (!pedido.isEmpty()) {
            MostraAviso(QString::fromUtf8("Este orçamento gerou pedido nº: ") + pedido + " e não pode ser unido.");
            return false;
        }
        const QString cliente = orcjanela::Texto(orcjanela::Valor(
            "select CODIGO_CLIENTE from AVEC85OR where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?", {e.first, e.second}));
        if (!clientes.contains(cliente))
            clientes << cliente;
    }
    // Only the value "N" forbids mixed customers. The list holds each customer once, so more than
    // one entry means that they differ.
    if (orcjanela::OpcaoOrc("PVUNIRCLIENTEDIF") == "N" && clientes.size() > 1) {
        MostraAviso(QString::fromUtf8("Não é possível unir pedidos com clientes diferentes!"));
        return false;
    }
    const QString modo = MostraPergunta(
        QString::fromUtf8("Tem certeza que deseja unir os pedidos selecionados?\nDeseja salvar no primeiro ou no último "
                          "pedido selecionado? "),
        {"Primeiro", QString::fromUtf8("Último"), "Cancelar"});
    // Cancelling or any other answer ends here, with nothing written so far.
    if (modo != "Primeiro" && modo != QString::fromUtf8("Último"))
        return false;
    const QString destino = modo == "Primeiro" ? lista.first().first : lista.last().first;
    // The items go to the latest revision of the destination, whichever of its revisions was
    // marked in the grid.
    const int revisaoDestino =
        orcjanela::Valor("select max(NUMERO_REVISAO) from AVEC85OR where NUMERO_PEDIDO = ?", {destino}).toInt();
    // The columns copied unchanged. Those excluded are the key and the two origin columns, which
    // the insert fills itself; naming them twice would make the statement invalid.
    const QString colunas = dmGlobal->RetornarCamposVariosExceto(
        "AVEC85ORIT", ",", {"NUMERO_PEDIDO", "NUMERO_REVISAO", "COD", "VEPEDIDOORIGEM", "VEITSEQUENCIAORIGEM"});
    const QString medidas = dmGlobal->RetornarCamposVariosExceto("AVEC85VEME", ",", {"VECODIGO", "VEITCODIGO"});
    try {
        dmGlobal->UmaUnidade("SP_UNIR_ORCAMENTOS", [&] {
            // New lines continue after the highest number found in any revision of the
            // destination: with 7 as the highest the copies become 8, 9 and so on. Without lines
            // the null maximum becomes 0 and the first copy gets 1.
            int proximo = orcjanela::Valor("select max(COD) from AVEC85ORIT where NUMERO_PEDIDO = ?", {destino}).toInt();
            double desconto = 0, despesa = 0;
            for (const auto& [origem, revisao] : lista) {
                // The destination's own items are already in place, and its discount and expense
                // must not be added to themselves.
                if (origem == destino)
                    continue;
                auto itens = dmGlobal->CriarIbQuery();
                itens->SetSQLText("select COD from AVEC85ORIT where NUMERO_PEDIDO = :N and NUMERO_REVISAO = :R order by COD");
                itens->ParamByName("N").SetAsString(origem);
                itens->ParamByName("R").SetAsInteger(revisao);
                itens->Open();
                // The line numbers are read to the end before anything is inserted, because the
                // inserts go into the table that this query reads.
                QList<int> cods;
                for (; !itens->Eof(); itens->Next())
                    cods << itens->Fields(0).AsInteger();
                for (const int cod : cods) {
                    ++proximo;
                    // The parameters in the select list carry a cast because Firebird cannot
                    // derive a type for them there. The origin columns receive the source
                    // quotation and its line number, so each copy can be traced back.
                    orcjanela::Executa("insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, VEPEDIDOORIGEM, "
                                       "VEITSEQUENCIAORIGEM, " + colunas + ") select cast(? as varchar(20)), cast(? as integer), "
                                       "cast(? as integer), cast(? as varchar(20)), cast(? as integer), " + colunas +
                                           " from AVEC85ORIT where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ? and COD = ?",
                                       {destino, revisaoDestino, proximo, origem, cod, origem, revisao, cod});
                    // The line's rows in AVEC85VEME are copied under its new number. An empty
                    // column list means there is nothing to copy, and the statement could not be
                    // formed.
                    if (!medidas.isEmpty())
                        orcjanela::Executa("insert into AVEC85VEME (VECODIGO, VEITCODIGO, " + medidas +
                                               ") select cast(? as varchar(20)), cast(? as integer), " + medidas +
                                               " from AVEC85VEME where VECODIGO = ? and VEITCODIGO = ?",
                                           {destino, proximo, origem, cod});
                }
                desconto += orcjanela::NumeroOrc(orcjanela::Valor(
                    "select DESCONTO_GERAL from AVEC85OR where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?", {origem, revisao}));
                despesa += orcjanela::NumeroOrc(orcjanela::Valor(
                    "select VEVALORDESPESA from AVEC85OR where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?", {origem, revisao}));
            }
            // Discounts and expenses are added up: a destination with a discount of 10 and sources
            // with 5 and 3 ends at 18. Without coalesce a null in the destination would make the
            // sum null.
            orcjanela::Executa("update AVEC85OR set DESCONTO_GERAL = coalesce(DESCONTO_GERAL, 0) + ?, "
                               "VEVALORDESPESA = coalesce(VEVALORDESPESA, 0) + ? where NUMERO_PEDIDO = ? and NUMERO_REVISAO = ?",
                               {desconto, despesa, destino, revisaoDestino});
        });
    } catch (const db::EAbort&) {
        // An abort is passed to the caller and not reported as a failed merge.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisaOrcamento.UnirOrcamentos", e);
        MostraAviso(QString::fromUtf8("Não foi possível unir os orçamentos; nenhum orçamento foi alterado.") + "\n" +
                    TratarExcecao(e));
        return false;
    }
    // the destination's totals with its new items
    O().CarregaOrcamento(destino);
    TdmOrcamento& o = O();
    if (o.quOrcamento.Active() && !o.quOrcamento.IsEmpty()) {
        o.quOrcamento.First();
        // The totals are worked out once the copied items are in the database and the destination
        // has been loaded again, so that they take part in the sum.
        o.OrcamentoAtualizaTotal();
        dmGlobal->SalvarAlteracoes(o.quOrcamento);
    }
    // The log text lists the chosen numbers, the destination among them, and is cut to 50
    // characters.
    dmGlobal->GravaLog(IbUserName, QString::fromUtf8("Uniu orçamentos ao ") + destino,
                       ("Números:" + numeros.join(",")).left(50), "AVEC85OR", QDate::currentDate(), QTime::currentTime());
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
    return true;
}

void TfmPesquisaOrcamento::miMostrarNumeroSerieClick()
{
    if (!quAux.Active() || quAux.IsEmpty())
        return;
    QVariantList a{quAux.FieldByName("CODIGO").AsString(), quAux.FieldByName("NUMERO_PEDIDO").AsString()};
    // Fills the argument list up to 21 entries: after the product and the quotation come nine
    // empty texts and then ten zeros. The arguments are passed by position, so their number and
    // order matter.
    while (a.size() < 21)
        a << (a.size() < 11 ? QVariant(QString()) : QVariant(0));
    siblings::Call("Mor3Out70", "AbreNumeroSerie", a);
}

void TfmPesquisaOrcamento::miAbrirPedidoClick()
{
    if (!quAux.Active() || quAux.IsEmpty())
        return;
    const QString numero = quAux.FieldByName("NUMERO_PEDIDO").AsString();
    // Goes from an item to its quotation by way of a header search: the number is entered as the
    // criterion, the item mode is switched off and the search is run. The number was read first,
    // while the item row was still current.
    Marca(*this, "rgCampo", 0, 7);
    ui_->edTexto->setText(numero);
    ui_->ckPorItem->setChecked(false);
    PesquisarPorPedido();
    // The form is confirmed only when the header search found something, so that
    // SelecionaOrcamento has a current row to read.
    if (quConsulta.Active() && !quConsulta.IsEmpty())
        SetModalResult(ui::mrOk);
}

// Copies the current item into the quotation being edited. When the form was opened for
// undelivered items, the user gives a quantity, and that quantity is also booked as delivered on
// the source line.
void TfmPesquisaOrcamento::PVImportarItemCorrente()
{
    TraceScope t("[TfmPesquisaOrcamento.PVImportarItemCorrente]");
    if (!quAux.Active() || quAux.IsEmpty() || !dmOrcamento())
        return;
    double quantidade = 0;
    if (bItemNaoEntregue) {
        const std::optional<double> q = ui::interaction().PromptNumber("Quantidade", "Informe a quantidade desejada:", 0);
        // Cancelling the prompt or entering 0 or less aborts before a record is appended, so no
        // half-made item is left behind.
        if (!q || *q <= 0)
            throw db::EAbort();
        quantidade = *q;
        // A line of 10 with 4 delivered has 6 left, so asking for 7 brings up this notice.
        if (quAux.FieldByName("VEITENTREGATOTAL").AsFloat() - quAux.FieldByName("VEITENTREGAQUANTIDADE").AsFloat() < quantidade)
            MostraAviso(QString::fromUtf8("Quantidade é maior que o total requerido no pedido de origem!"), true);
    }
    ui::BusyCursor ampulheta;
    // the row chosen now: the dataset's later moves must not change what is copied
    const QString origem = quAux.FieldByName("NUMERO_PEDIDO").AsString();
    const QString produto = quAux.FieldByName("CODIGO").AsString();
    const int cod = quAux.FieldByName("COD").AsInteger();
    const int revisaoOrigem = quAux.FieldByName("NUMERO_REVISAO").AsInteger();
    db::Query& it = orcjanela::Itens();
    if (!it.Active())
        it.Open();
    it.Append();
    // Fields are matched by name. Those that exist only in the search, such as the balances, are
    // passed over when the item dataset has no counterpart that can be written.
    for (int i = 0; i < quAux.FieldCount(); ++i) {
        db::Field& f = quAux.Fields(i);
        const QString nome = f.FieldName.toUpper();
        // These columns belong to the new item and stay as the appended record has them; copying
        // them would tie it to the source quotation.
        if (nome == "NUMERO_PEDIDO" || nome == "UGINSERIDO" || nome == "COD" || nome == "VEITENTREGA")
            continue;
        db::Field* destino = it.FindField(f.FieldName);
        if (!destino || destino->ReadOnly || destino->Kind != db::FieldKind::fkData)
            continue;
        try {
            destino->SetValue(f.AsVariant());
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception&) {
            // a column the item cannot take is left as the new item has it
        }
    }
    if (bItemNaoEntregue) {
        // Set after the copying loop, which has just brought over the quantities of the source
        // line. The new item starts with nothing delivered.
        it.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
        it.FieldByName("VEITENTREGATOTAL").SetAsFloat(quantidade);
        it.FieldByName("VEITENTREGAQUANTIDADE").SetAsFloat(0);
    }
    // Records the line and the quotation the item came from. These columns are filled only if the
    // dataset has them.
    if (db::Field* f = it.FindField("VEITSEQUENCIAORIGEM"))
        f->SetAsInteger(cod);
    if (db::Field* f = it.FindField("VEPEDIDOORIGEM"))
        f->SetAsString(origem);
    it.Post();
    // Raises the delivered quantity of the source line: 4 of 10 delivered and 3 imported make 7,
    // and the next item search shows a balance of 3. The item is posted first, so a failure there
    // leaves the source line alone.
    if (bItemNaoEntregue) {
        // the source line of its own revision only
        orcjanela::Executa("update avec85orit set VEITENTREGAQUANTIDADE = VEITENTREGAQUANTIDADE + ? "
                           "where numero_pedido = ? and codigo = ? and cod = ? and numero_revisao = ?",
                           {quantidade, origem, produto, cod, revisaoOrigem});
        dmGlobal->ConfirmaRetendo();
    }
    dmGlobal->SalvarAlteracoes(orcjanela::Cabecalho());
    saldos_.clear();   // the balances of the list read again
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

void TfmPesquisaOrcamento::FormShow()
{
    if (!dmGlobal)
        return;
    SalvarConfiguracaoDBGrid(Grade(), true);
    SalvarConfiguracaoDBGrid(GradeItens(), true);
    const QString filtra = orcjanela::OpcaoOrc("UGFILTRAFILIAL");
    // Starts with the user's current branch when the branch filter is on.
    // MontaSQLPesquisaOrcamentoItens tests the same two option values.
    if (filtra == "S" || filtra == "T")
        ui_->edFilial->setText(dmGlobal->FilialAtual());
    const QString parcial = orcjanela::OpcaoOrc("PVPARCIALUNICO");
    ui_->ckApenasComSaldo->setVisible(parcial == "S" || parcial == "P");
    // The automatic item search runs on the first showing only. If the form is shown again, the
    // user's choices and the list stay as they were.
    if (bItemNaoEntregue && !ativado_) {
        ativado_ = true;
        ui_->ckPorItem->setChecked(true);
        PesquisarPorItem(false, false);
    }
    raise();
    activateWindow();
}

// Returns true for a key that has been dealt with. A key pressed with a modifier is left to the
// normal handling.
bool TfmPesquisaOrcamento::FormKeyDown(QKeyEvent* e)
{
    if (e->modifiers() != Qt::NoModifier)
        return false;
    switch (e->key()) {
    case Qt::Key_F11:
        Grade().setFocus();
        return true;
    case Qt::Key_F12:
        ui_->edTexto->setFocus();
        return true;
    case Qt::Key_Escape:
        // only the point-of-sale front end closes the search with Esc
        if (os::RunningAs("NFCE"))
            Close();
        // Escape counts as handled in the other programs too. It does nothing there, but the form
        // gets no chance to close on it.
        return true;
    default:
        return false;
    }
}

void TfmPesquisaOrcamento::FormClose(ui::CloseAction&)
{
    if (!dmGlobal)
        return;
    dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    SalvarConfiguracaoDBGrid(Grade(), false);
}

namespace orcpesquisa {
// The search window of the two entries, freed when the entry returns.
std::unique_ptr<TfmPesquisaOrcamento> NovaPesquisa()
{
    auto janela = std::make_unique<TfmPesquisaOrcamento>();
    janela->BindGlobal(&fmPesquisaOrcamento);
    // The global pointer only refers to the window. The returned unique_ptr owns it, and the
    // caller must keep that for as long as the window is in use.
    fmPesquisaOrcamento = janela.get();
    return janela;
}

// Shown modally; on OK both lists are closed.
bool MostraPesquisa(TfmPesquisaOrcamento& janela, const std::function<void()>& aoConfirmar = {})
{
    const bool ok = janela.ShowModal() == ui::mrOk;
    if (ok) {
        // Runs while the lists are still open, because the callback reads the chosen row from
        // them. After a cancel it is not called.
        if (aoConfirmar)
            aoConfirmar();
        janela.Consulta().Close();
        janela.ItensConsulta().Close();
    }
    return ok;
}
} // namespace orcpesquisa

// numero and revisao are written only when the result is true; after a cancel they keep the
// caller's values.
bool SelecionaOrcamento(QString& numero, int& revisao)
{
    TraceScope t("[SelecionaOrcamento]");
    auto janela = NovaPesquisa();
    bool escolhido = false;
    MostraPesquisa(*janela, [&] {
        db::Query& c = janela->Consulta();
        // OK without a row in the header list counts as no choice.
        if (!c.Active() || c.IsEmpty())
            return;
        escolhido = true;
        numero = c.FieldByName("NUMERO_PEDIDO").AsString();
        revisao = c.FieldByName("NUMERO_REVISAO").AsInteger();
    });
    return escolhido;
}

bool orcamento::SelecionaVendaItemNaoEntregue(const QString& cliente, const QString& nome)
{
    TraceScope t("[SelecionaVendaItemNaoEntregue]");
    // Saves pending changes of the current quotation before the search starts, as importing an
    // item works on that same quotation.
    if (dmOrcamento())
        dmGlobal->SalvarAlteracoes(orcjanela::Cabecalho());
    if (cliente.trimmed().isEmpty())
        MostraAviso(QString::fromUtf8("Cliente Inválido. Selecione um cliente no pedido de venda corrente!"), true);
    auto janela = NovaPesquisa();
    // Must be set before the form is shown: FormShow reads it to start the item search by itself,
    // and the import reads it to ask for a quantity.
    janela->bItemNaoEntregue = true;
    janela->SetCaption(janela->Caption() + QString::fromUtf8(" - Itens não-entregues do Cliente: ") + nome);
    // Undelivered lines of one customer: not marked or marked F or I, with an open balance, and
    // not from the quotation being edited. The text begins with "and" because it is appended to an
    // open where clause.
    janela->sCondicaoItem = "and Ped.Codigo_Cliente = :CLIENTEITEM "
                            " and ((it.VEITENTREGA is Null) or (it.VEITENTREGA = 'F') or (it.VEITENTREGA = 'I')) "
                            " and (it.VEITENTREGATOTAL - it.VEITENTREGAQUANTIDADE) > 0 "
                            " and not(Ped.Numero_pedido = :NUMEROATUAL)";
    // The keys must be the parameter names used in the condition above, since Abre passes over
    // names it cannot find.
    janela->valoresCondicaoItem = {{"CLIENTEITEM", cliente}, {"NUMEROATUAL", orcjanela::NumeroOrc()}};
    return MostraPesquisa(*janela);
}

namespace orcpesquisa {
// The window's and the search's statements for the test that prepares every statement on a new database.
const RegistroInstrucoes instrucoesOrcamento{"TfmOrcamento", [] {
    // Two sets of criteria, one plain and one with documents and balance, so that both forms of
    // the header statement are covered. The item statement gets both delivery filters at once;
    // they exclude each other, but the statement is only prepared and needs no rows.
    CriterioPesquisaOrcamento c;
    CriterioPesquisaOrcamento documentos;
    documentos.mostrarDocumentos = documentos.apenasSaldo = true;
    // The fixed texts are copies of statements run elsewhere and have to follow a change made
    // there. The update of VEITENTREGAQUANTIDADE, for instance, is the one in
    // PVImportarItemCorrente, with named parameters in place of the question marks.
    return QStringList{
        MontaSQLPesquisaOrcamento(c),
        MontaSQLPesquisaOrcamento(documentos),
        MontaSQLPesquisaOrcamentoItens(c, true, true),
        "select max(pdnumero_pedido) as pedido from avec85or where numero_pedido = :numero_pedido",
        "update AVEC85OR set NUMERO_PEDIDO = :P1 where NUMERO_PEDIDO = :P2",
        "update AVEC85ORIT set NUMERO_PEDIDO = :P1 where NUMERO_PEDIDO = :P2",
        "select First 10 obs from AVEC85ORIT Where (obs <>'') and not(obs is null) Group by obs ",
        "select NUMERO_REVISAO from AVEC85OR where NUMERO_PEDIDO = :N order by NUMERO_REVISAO desc",
        "Select codigo, sum(quantidade) from avec85orit Where Numero_pedido = :N and NUMERO_REVISAO = (select max(NUMERO_REVISAO) from AVEC85OR where NUMERO_PEDIDO = :N) Group By Codigo order by codigo",
        "select DACODIGOALTERNATIVO from ACEC11DA where DAIDENTIFICADOR = 'C' and DACODIGOEMITENTE = :P1 and PRCODIGO = :P2",
        "select first 1 DOCUMENTO, SERIE_DOC, OPERACAO_DOC, COD_CLI, LOCAL_DOC from ACEM1401 where cod_pedido = :N and "
        "entrada_Saida = 'S'",
        "update avec85orit set VEITENTREGAQUANTIDADE = VEITENTREGAQUANTIDADE + :P1 where numero_pedido = :P2 and "
        "codigo = :P3 and cod = :P4 and numero_revisao = :P5",
        "select max(op.opcodigo) from AGPC10OP op join AGPC10OPIT oi on oi.opcodigo = op.opcodigo where op.vecodigo = "
        ":P1 and oi.prcodigo = :P2",
        "select PXDESCRICAO from ACEC11PX where PXCODIGO = :P1",
        "select LIMITE_CREDITO from AUGC0301 where CODIGO_CLIENTE = :P1",
        "select sum(VALOR_DOCUMENTO) from ACRC5001 where CODIGO_CLIENTE = :P1 and (SITUACAO_DOCUMENTO <> '*' or "
        "SITUACAO_DOCUMENTO is null)",
        "select TIPO_CLIENTE from AUGC0301 where CODIGO_CLIENTE = :P1",
        "select CLCLIENTEPRINCIPAL from AUGC0301 where CODIGO_CLIENTE = :P1",
        "select count(*) from AUGC70OB where OBID = 'V' and OBCODIGO = :P1",
        "select count(*) from AUGC50NS where VECODIGO = :P1",
        "select count(*) from AGPC10OP where VECODIGO = :P1",
        "select count(*) from AVEC85ORIT where VEPEDIDOORIGEM = :P1",
        "select count(*) from AUGC70FT where FTID = 'V' and FTCODIGO starting with :P1",
        "select count(*) from AVEC85VEME where VECODIGO = :P1",
        "select count(*) from ACRC5001 where NUMERO_DOCUMENTO = :P1",
        "Select First 1 (indice) from margens where total > :Qtde order by total",
        "select LECODIGO, sum(TOTAL_UNIT) + sum(TOTAL_UNIT * IPI / 100), sum(QUANTIDADE), count(*) from AVEC85ORIT "
        "where NUMERO_PEDIDO = :N and NUMERO_REVISAO = :R group by LECODIGO",
        "select first 1 Quantidade, veitNumeroSerie from AVEC85ORIT where veitNumeroSerie similar to '[0-9]{1,18}' and "
        "Codigo = :C order by cast(veitNumeroSerie as double precision) desc",
        "select CLPONTUACAO from AUGC0301 where CODIGO_CLIENTE = :P1",
        "select OFCUPOMFISCAL from AFVC0901 where COD_OP = :P1",
        "select first 1 fCod from AUGC0501 where CLCODIGO = :P1",
        "select it.documento, it.serie, it.melocal, it.cod_cli, it.cod_op from ACEM14IT it join AFVC0901 op on "
        "op.cod_op = it.cod_op where it.codigoproduto = :P and it.cod_cli = :F and op.tipo_op in ('5', 'A', 'D', '0') "
        "order by it.Data desc",
        "select count(*) from AVEC85ORIT where VEITREFERENCIADOCUMENTO = :D and VEITREFERENCIASERIE = :S and "
        "VEITREFERENCIALOCAL = :L and VEITREFERENCIACLCODIGO = :C and VEITREFERENCIAOFCODIGO = :O",
        "update AVEC85OR set OPERACAO = :OPERACAO where NUMERO_PEDIDO = :NUMERO",
        "select sum(VALOR * QUANTIDADE * AUX2 / 100) from AVEC85ORIT where NUMERO_PEDIDO = :P1 and NUMERO_REVISAO = :P2",
        "select OFCODIGOALTERNATIVO from AFVC0901 where COD_OP = :P1",
        "select CON_REV from AFVC0901 where COD_OP = :P1",
        "select NATUREZA_OPERACAO from AUGC0301 where CODIGO_CLIENTE = :P1",
        "select PESSOA_FISICAOUJURIDICA from AUGC0301 where CODIGO_CLIENTE = :P1",
        "select moMoeda from ACEC1101 where CODIGO = :P1",
        "select count(*) from AGPC10OP where vecodigo = :P1",
        "select PRGERANS from ACEC1101 where CODIGO = :P1",
        "select nome from EA where Codigo = :P1",
        "select email from AUGC0301 where codigo_cliente = :P1",
        "select coalesce(endereco_entrega, '') from AUGC0301 where codigo_cliente = :P1",
        "delete from AVEC8501 where NUMERO_PEDIDO = :P1",
    };
}};
} // namespace orcpesquisa
