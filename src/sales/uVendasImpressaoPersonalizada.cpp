// The personalised order print and its variants: the item statement, the layout rows applied to every
// band and component, the first-print steps, the band rules, the printed texts and the printed marks.
#include "sales/uVendasImpressaoPersonalizada.h"
#include "core/uChaves.h"
#include "sales/uVendasImpressaoPersonalizadaInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/os/Printers.h"
#include "platform/report/Expression.h"
#include "reports/uPosicionamentoPagina.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <exception>
#include <memory>
#include <utility>

// Layout identifier shared by the variants, kept as text: "6" for a quotation, "5" for an order,
// "12" for the second copy. GerarImpressaoPedidoVenda copies it into id_ for the run, so a caller
// who wants the second copy must set "12" before that call.
QString sIdImpPV;
TqrVendasImpressaoPersonalizada* qrVendasImpressaoPersonalizada = nullptr;
TqrVendasImpressaoPersonalizadaM1* qrVendasImpressaoPersonalizadaM1 = nullptr;
TqrVendasImpressaoPersonalizadaM2* qrVendasImpressaoPersonalizadaM2 = nullptr;

namespace {

using namespace impressaopersonalizada;
using Variante = VarianteImpressaoPersonalizada;

// The item statement's columns beside the item's own; the variants leave out the marked ones.
struct ColunaItens {
    // A piece of the select list that may hold several columns. SQLItens joins the pieces with
    // commas, so none may begin or end with one.
    const char* texto;
    // True for columns that only the main variant selects. vo.votexto must stay marked, because
    // SQLItens joins avec85vo for the main variant alone and the statement would fail elsewhere.
    bool soPrincipal;
};
// These follow it.* in the select list. The computed ones wrap their inputs in coalesce, since a
// single null would make the whole result null: a product without weight gives 0. With valor
// 200.00, ipi 10.00 and desconto 5.00, veitvaloripi is 220 and veitvalorcomdesconto is 190.
const ColunaItens colunasItensImpressao[] = {
    {"prod.descricao, prod.prdescricaocomercial, prod.unidade_medida, prod.outro_codigo", false},
    {"prod.com_fab_s_fs as origem, prod.cod_emb_colecao, prod.complemento_desc as complemento", false},
    {"prod.prposicionamento, prod.qtde_producao as reservado", false},
    {"(coalesce(prod.estoque, 0) - coalesce(prod.qtde_producao, 0)) as disponivel, prod.estoque, prod.qtde_embalagem", false},
    {"prod.peso_bruto as pesobrutocad, prod.peso_mercadoria as pesoliquidocad", false},
    {"(coalesce(prod.peso_bruto, 0) * coalesce(it.quantidade, 0)) as pesobruto", false},
    {"(coalesce(prod.peso_mercadoria, 0) * coalesce(it.quantidade, 0)) as pesoliquido", false},
    {"ped.codigo_cliente, ped.data_entrega, ped.data_emissao, ped.desconto_geral, ped.entregue, ped.frete", false},
    {"ped.impresso_nf, ped.numero_o_com, ped.operacao, ped.tabela_vencimento, ped.operador", false},
    {"ped.valor_icms, ped.valor_ipi, ped.valor_total, ped.mgcodigo, ped.aux1 as valorfrete", false},
    {"ped.vecomprador, ped.veobservacaooc, ped.vepesoliquido, ped.vepesobruto", false},
    {"ped.veobservacaopagamento", true},
    {"ped.aux2 as tipopedido", true},
    {"cli.endereco, cli.bairro, cli.cidade, cli.cep, cli.estado", false},
    {"cli.endereco_entrega, cli.bairro_entrega, cli.cidade_entrega, cli.cep_entrega, cli.estado_entrega", false},
    {"cli.endereco_cobranca, cli.bairro_cobranca, cli.cidade_cobranca, cli.cep_cobranca, cli.estado_cobranca", false},
    {"cli.cobranca, cli.contato, cli.email, cli.fax, cli.nome, cli.telefone1, cli.telefone_cobranca", false},
    {"cli.cgc_cnpj, cli.clie", false},
    {"cli.clentregacontato, cli.clentregacomplemento, cli.clentreganumero", true},
    {"tab.descricao as descricaotabela, ope.desc_op_nf, loc.descricao as descricaolocal", false},
    {"tra.fnome as nometransporte, tra.fcidade as cidadetransporte, tra.foendereco as enderecotransporte", false},
    {"tra.ffone1 as fonetransporte, tra.fbairro as bairrotransporte, tra.ffax as faxtransporte", false},
    {"ven.fnome as nomevendedor, gru.codcabecalho, gru.descricao as descricaogrupo", false},
    {"mar.descricao as descricaocolecao, mar.multiplica_ou_divide", false},
    {"msg.descricao as msgdescricao, msg.mensagem_1, msg.mensagem_2, msg.mensagem_3, msg.mgtexto", false},
    {"(select first 1 rep.fnome from augc0501 rep where rep.fcod = ped.cod_repres) as nomerep", false},
    {"(select first 1 opr.fnome from augc0501 opr where opr.fcod = ped.operador) as nomeoperador", false},
    {"vo.votexto", true},
    {"(coalesce(it.valor, 0) * (1 + coalesce(it.ipi, 0) / 100)) as veitvaloripi", false},
    {"(coalesce(it.valor, 0) * (1 - coalesce(it.desconto, 0) / 100)) as veitvalorcomdesconto", false},
};
// All joins are outer, so an item still prints when its product, customer or carrier has no
// record. Their order counts: gru, mar and loc hang on prod, while cli, ope, tab, tra, ven and msg
// hang on ped. A new alias that layout rows may name also belongs in TabelasDoAlias.
const QString juncoesItens[] = {
    "from avec85it it",
    "left outer join acec1101 prod on prod.codigo = it.codigo",
    "left outer join acec1201 gru on gru.codigo = prod.grupo",
    "left outer join acec1301 mar on mar.codigo = prod.cod_emb_colecao",
    "left outer join avec8501 ped on ped.numero_pedido = it.numero_pedido",
    "left outer join augc0301 cli on cli.codigo_cliente = ped.codigo_cliente",
    "left outer join afvc0901 ope on ope.COD_OP = " + chaves::SQLOperacao("ped.operacao"),
    "left outer join afvt0101 tab on tab.codigo = ped.tabela_vencimento",
    "left outer join acec1401 loc on loc.codigo = prod.localizacao",
    "left outer join augc0501 tra on tra.fcod = ped.codig_transportadora and tra.ftipo = 'T'",
    "left outer join augc0501 ven on ven.fcod = ped.codigo_vendedor and ven.ftipo = 'V'",
    "left outer join alfc2601 msg on msg.codigo = ped.mgcodigo",
};

// The tables of the statement by alias: a layout row may name either.
const QHash<QString, QString>& TabelasDoAlias()
{
    // Keys and tables are in upper case because ColunaValida converts the layout's table name
    // before looking here. AUGC0501 stands under both TRA and VEN, so a row that means one of the
    // two has to give the alias.
    static const QHash<QString, QString> t{{"IT", "AVEC85IT"},  {"PROD", "ACEC1101"}, {"GRU", "ACEC1201"},
                                          {"MAR", "ACEC1301"}, {"PED", "AVEC8501"},  {"CLI", "AUGC0301"},
                                          {"OPE", "AFVC0901"}, {"TAB", "AFVT0101"},  {"LOC", "ACEC1401"},
                                          {"TRA", "AUGC0501"}, {"VEN", "AUGC0501"},  {"MSG", "ALFC2601"},
                                          {"VO", "AVEC85VO"}};
    return t;
}

// The ordering by PVLOCALIZACAO, as each version writes it.
QString Ordem(Variante v, const QString& opcao)
{
    // An empty or unknown option falls back to the item number. "A", by description, exists for
    // this variant only; in the others it takes the fallback.
    if (v == Variante::Principal) {
        static const QHash<QString, QString> o{{"S", "order by loc.descricao"}, {"Q", "order by it.cod"},
                                              {"C", "order by it.codigo"},     {"L", "order by it.lecodigo"},
                                              {"A", "order by prod.descricao"}, {"P", "order by prod.prposicionamento"},
                                              {"O", "Order by it.VEITORDEM "}};
        return o.value(opcao, "order by it.cod");
    }
    static const QHash<QString, QString> o{{"S", "Order by  Loc.descricao"}, {"Q", "Order by it.cod"},
                                          {"C", "Order by  it.Codigo"},     {"L", "Order by  IT.LECODIGO"},
                                          {"P", "Order by  Prod.prPosicionamento"}, {"O", "Order by it.VEITORDEM "}};
    // Gives the same sort as the table entry above; only the blanks and letter case of the text
    // differ.
    if (v == Variante::M2 && opcao == "C")
        return "Order by it.codigo";
    return o.value(opcao, "Order by it.cod");
}

// Tells which kinds take font, colour, caption and width from a layout row. AplicaLinhas handles
// images and shapes in branches of their own.
bool ETexto(report::ObjectKind k)
{
    using K = report::ObjectKind;
    return k == K::Label || k == K::DataText || k == K::Memo || k == K::SystemData || k == K::Expression;
}

QString Mascara(double v, const QString& mascara) { return report::FormatValue(mascara, QVariant(v)); }
QString TextoValor(double v) { return report::ValueText(QVariant(v)); }

// One query kept prepared for the per-item lookups.
std::unique_ptr<db::Query> ConsultaImpressao(const QString& nome, const QString& sql)
{
    // The query is returned with its text set but not opened, because the caller must fill the
    // parameters first. It runs in the program's shared transaction.
    auto q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, nome);
    q->SetSQLText(sql);
    return q;
}

} // namespace

// ---------------------------------------------------------------- texts shared with the tests

QString TextoCEPImpressao(const QString& cep)
{
    // "12345678" becomes "12345-678". A code of six characters or fewer, or one that already has
    // its hyphen in sixth place, is returned unchanged, so formatting twice does no harm.
    if (cep.size() > 6 && cep.mid(5, 1) != "-")
        return cep.left(5) + "-" + cep.mid(5, 3);
    return cep;
}

// Puts the first two characters in brackets: "1234567890" becomes "(12)34567890". Anything shorter
// than ten characters, an empty text included, comes back as it is.
QString TextoFoneImpressao(const QString& fone)
{
    if (fone.size() >= 10)
        return "(" + fone.left(2) + ")" + fone.mid(2, 10);
    return fone;
}

// Converts an item quantity by the collection's rule: with 24 units and a pack size of 12, "D"
// gives 2 and "M" gives 288. Any other letter returns the quantity itself, and so does a pack size
// of zero or less, which also keeps the division away from zero.
double QuantidadeEmbalagemImpressao(const QString& multiplicaOuDivide, double quantidade, double qtdeEmbalagem)
{
    if (qtdeEmbalagem > 0 && multiplicaOuDivide == "D")
        return quantidade / qtdeEmbalagem;
    if (qtdeEmbalagem > 0 && multiplicaOuDivide == "M")
        return quantidade * qtdeEmbalagem;
    return quantidade;
}

// ---------------------------------------------------------------- the report

// The order's item observations and measures, read once per print.
struct DadosItensImpressao {
    // Looked up with the item's COD in qrbnItemBeforePrint; an item without an entry gets an empty
    // text.
    QHash<int, QString> observacoes;                    // AUGC70OB "V" of the order, by item sequence
    // Each pair is VEMEMEDIDA1 and VEMEMEDIDA2, kept in VEMECODIGO order. That order decides which
    // qrlaItemM label shows which measure.
    QHash<int, QList<QPair<double, double>>> medidas;   // AVEC85VEME of the order, by item sequence
    // The pairs of the item being printed. They are cleared at the start of each item, so that an
    // item without measures does not repeat those of the one before.
    QList<QPair<double, double>> medidasAtuais;
    QString observacaoAtual, observacaoAdicional;   // printed as they are (no inline expressions)
    // Null until the first item that needs a product photo; after that it is only closed, given
    // the next code and reopened.
    std::unique_ptr<db::Query> foto;                // the item photo, prepared once for the print
};

// Sets up the page, the fields of the item query, the components and their handlers, but opens
// nothing; GerarImpressaoPedidoVenda does that. CriaComponentes has to run before LigaEventos,
// which finds the components by name and passes over those it does not find.
TqrVendasImpressaoPersonalizada::TqrVendasImpressaoPersonalizada(VarianteImpressaoPersonalizada variante)
    : report::Report(variante == Variante::Principal ? "qrVendasImpressaoPersonalizada"
                     : variante == Variante::M1       ? "qrVendasImpressaoPersonalizadaM1"
                                                      : "qrVendasImpressaoPersonalizadaM2"),
      quVendaImpPer(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVendaImpPer"),
      variante_(variante), dados_(std::make_unique<DadosItensImpressao>())
{
    Title = "Pedido de Vendas";
    Page.SetPaper("A4");
    Page.Landscape = false;
    Page.FirstPageHeader = true;
    Page.LastPageFooter = true;
    // An order without items still prints its other bands.
    Page.PrintIfEmpty = true;
    // Both calculated fields are declared before the query is first opened and are filled by
    // OnCalcFields, so they must not appear in the select list.
    db::Field& liquido = quVendaImpPer.AddField("VEITVALORLIQUIDO", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    liquido.DisplayFormat = "###,###,##0.00";
    quVendaImpPer.AddField("VEITVALORIMPRESSO", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
    quVendaImpPer.OnCalcFields = [this](db::DataSet& ds) {
        const double total = ds.FieldByName("TOTAL_UNIT").AsFloat(), qtde = ds.FieldByName("QUANTIDADE").AsFloat();
        const bool principal = variante_ == Variante::Principal;
        // The unit price after all deductions: a total of 90 for 4 units gives 22.5, and a
        // quantity of zero gives 0 instead of a division by zero. The main variant also wants a
        // positive total, while M1 and M2 divide a negative one as it is.
        ds.FieldByName("VEITVALORLIQUIDO").SetAsFloat((principal ? total > 0 && qtde > 0 : qtde > 0) ? total / qtde : 0);
        // Looked up with FindField because the column may be absent; it then counts as 0, and so
        // does the value derived from it.
        const double impressa = ds.FindField("VEQUANTIDADEIMPRESSA") ? ds.FieldByName("VEQUANTIDADEIMPRESSA").AsFloat() : 0;
        ds.FieldByName("VEITVALORIMPRESSO").SetAsFloat(total > 0 && impressa > 0 ? total / impressa : 0);
    };
    // Only the displayed text gets the hyphen; the stored value stays as it is. All three
    // postcodes are covered because GerarImpressaoPedidoVenda may point the postcode component at
    // the delivery or collection address.
    for (const char* cep : {"CEP", "CEP_ENTREGA", "CEP_COBRANCA"})
        quVendaImpPer.AddField(cep, db::FieldType::ftString, 10).OnGetText = [](db::Field& f, QString& t, bool) {
            t = TextoCEPImpressao(f.AsString());
        };
    quVendaImpPer.AddField("ENTREGUE", db::FieldType::ftString, 1).OnGetText = [](db::Field& f, QString& t, bool) {
        t = f.AsString().isEmpty() ? QStringLiteral(" ") : f.AsString();
    };
    dmGlobal->LigarTrace(quVendaImpPer);
    SetDataSet("quVendaImpPer", &quVendaImpPer);
    CriaComponentes();
    LigaEventos();
}

TqrVendasImpressaoPersonalizada::~TqrVendasImpressaoPersonalizada() = default;

QString TqrVendasImpressaoPersonalizada::Opcao(const char* coluna) const
{
    const QString chave = QString::fromLatin1(coluna);
    auto it = opcoes_.constFind(chave);
    // Each option is read once per run and then kept, as the handlers ask for the same ones for
    // every item. GerarImpressaoPedidoVenda empties the cache, so a changed option counts from the
    // next prepared print.
    if (it == opcoes_.constEnd())
        it = opcoes_.insert(chave, dmGlobal ? dmGlobal->ParamEmpresa(chave).trimmed() : QString());
    return *it;
}

report::ReportObject* TqrVendasImpressaoPersonalizada::Objeto(const QString& nome) const
{
    // The letter case of the name does not matter. The result is null for a component the variant
    // does not create, so callers must test it.
    return objetos_.value(nome.toUpper());
}

// Builds the bands and then one object per row of the component table. Positions and sizes given
// here are only starting values; AplicaLinhas replaces them from the layout rows.
void TqrVendasImpressaoPersonalizada::CriaComponentes()
{
    using report::BandKind;
    using report::ObjectKind;
    report::Band& titulo = AddBand(BandKind::Title, "qrbnTitulo", 50);
    AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 5);
    report::Band& item = AddBand(BandKind::Detail, "qrbnItem", 8);
    item.DataSet = &quVendaImpPer;
    // In M1 the footer belongs to the page and repeats on each one; in the other variants it
    // prints once, after the last item.
    AddBand(variante_ == Variante::M1 ? BandKind::PageFooter : BandKind::Summary, "qrbnRodape", 40);
    // Starts switched off. For the second copy GerarImpressaoPedidoVenda switches it on and makes
    // it the title band.
    report::Band& topo = AddBand(BandKind::PageHeader, "qrbnTopo", 1);
    topo.Enabled = false;
    report::Band* fora = nullptr;
    // M1 keeps some components outside the normal bands. AplicaLinhas leaves the height and switch
    // of this overlay band alone, but its objects still take their own layout rows.
    if (variante_ == Variante::M1) {
        fora = &AddBand(BandKind::Overlay, "qrbnForaDasBandas", 0);
        fora->Enabled = false;
    }
    const bool principal = variante_ == Variante::Principal;
    for (const Componente& c : Componentes()) {
        // A skipped component never enters objetos_, so later lookups by its name return null in
        // M1 and M2.
        if (!principal && (c.opcoes & SoPrincipal))
            continue;
        report::Band* b = c.banda == 'T' ? &titulo : c.banda == 'C' ? FindBand("qrbnCabecalho")
                        : c.banda == 'I' ? &item : FindBand("qrbnRodape");
        if (fora && (c.opcoes & ForaDaBandaM1))
            b = fora;
        const QString nome = QString::fromLatin1(c.nome);
        const QString campo = c.campo ? QString::fromLatin1(c.campo) : QString();
        report::ReportObject* o = nullptr;
        // The table's letter picks the object: L label, T data text, M memo, S system data, E
        // expression, and anything else an image. The field column changes its meaning with it:
        // for E it is the expression itself, for S it selects time, date or page number.
        switch (c.tipo) {
        case 'L':
            o = &b->AddLabel(nome, 0, 0, QString::fromUtf8(c.legenda ? c.legenda : ""), 30);
            o->Height = 4.5;
            if (c.opcoes & impressaopersonalizada::Linha) {
                o->FrameSides = report::fsBottom;
                o->Height = 1;
                o->Width = 190;
            } else if (c.opcoes & Caixa) {
                o->FrameSides = report::fsAll;
                o->Width = o->Height = 4;
            } else {
                o->AutoSize = true;
            }
            break;
        case 'T':
            o = &b->Add(ObjectKind::DataText, nome, 0, 0, 40, 4.5);
            // For a company text the field column names a column of the company record, not of the
            // item query, so it must not become the DataField; LigaEventos supplies the text when
            // printing.
            if (!(c.opcoes & Empresa))
                o->DataField = campo;
            break;
        case 'M':
            o = &b->Add(ObjectKind::Memo, nome, 0, 0, 190, 4.5);
            o->DataField = campo;
            o->WordWrap = true;
            o->AutoStretch = true;
            break;
        case 'S':
            o = &b->Add(ObjectKind::SystemData, nome, 0, 0, 25, 4.5);
            o->System = campo == "HORA" ? report::SystemKind::Time : campo == "DATA" ? report::SystemKind::Date
                                                                                     : report::SystemKind::PageNumber;
            if (campo == "HORA")
                o->Mask = "hh:nn";
            break;
        case 'E':
            o = &b->Add(ObjectKind::Expression, nome, 0, 0, 30, 4.5);
            o->Text = campo;
            break;
        default:
            o = &b->Add(ObjectKind::Image, nome, 0, 0, 30, 20);
            o->Stretch = true;
            o->KeepAspect = true;
            break;
        }
        if (c.mascara)
            o->Mask = QString::fromLatin1(c.mascara);
        objetos_.insert(nome.toUpper(), o);
    }
}

// Unlike Opcao, this neither trims nor caches: blanks in a company text print as stored.
QString TqrVendasImpressaoPersonalizada::TextoEmpresa(const QString& coluna) const
{
    return dmGlobal ? dmGlobal->ParamEmpresa(coluna) : QString();
}

// Attaches the handlers that change a text just before it prints. A handler receives the text
// already taken from the component's field, so one that returns without assigning leaves that
// value in place.
void TqrVendasImpressaoPersonalizada::LigaEventos()
{
    // A component missing from the variant is passed over, which lets one list of handlers serve
    // all three variants.
    auto texto = [this](const char* nome, std::function<void(QString&)> fn) {
        if (report::ReportObject* o = FindObject(nome))
            o->OnPrint = std::move(fn);
    };
    // Columns that a variant does not select read as "". The handlers capture this helper and the
    // next one by value, since they run long after this function has returned and a reference
    // would dangle.
    auto campo = [this](const char* nome) -> QString {
        db::Field* f = quVendaImpPer.FindField(nome);
        return f ? f->AsString() : QString();
    };
    auto numero = [this](const char* nome) -> double {
        db::Field* f = quVendaImpPer.FindField(nome);
        return f ? f->AsFloat() : 0;
    };
    // the company texts
    for (const Componente& c : Componentes())
        if (c.opcoes & Empresa)
            if (report::ReportObject* o = FindObject(c.nome)) {
                // This loop must come before the named handlers below: setting OnPrint replaces
                // what was there, so a named handler for the same component has to be set last to
                // win.
                const QString coluna = QString::fromLatin1(c.campo);
                o->OnPrint = [this, coluna](QString& t) { t = TextoEmpresa(coluna); };
            }
    texto("qrteEmpEndereco", [this](QString& t) {
        t = TextoEmpresa("ENDERECO");
        // When the layout leaves out the state component, the district is added to the address
        // line. The test runs at print time because AplicaLinhas decides Enabled long after the
        // handlers are attached.
        report::ReportObject* uf = Objeto("qrteEmpUF");
        if (uf && !uf->Enabled)
            t += " Bairro: " + TextoEmpresa("BAIRRO");
    });
    texto("qrteEmpCep", [this](QString& t) { t = TextoCEPImpressao(TextoEmpresa("CEP")); });
    texto("qrtePedNumero", [this, campo](QString& t) {
        if (Opcao("PVINTEGRAPENDENCIA") != "S")
            return;
        // The main variant shows both numbers as GerarImpressaoPedidoVenda joined them, or the
        // plain number when there is no second order. M1 and M2 look up the pending order's number
        // themselves.
        if (variante_ == Variante::Principal) {
            if (!NumeroPedidos.isEmpty())
                t = NumeroPedidos;
            return;
        }
        t = campo("NUMERO_PEDIDO") + " ; " +
            dmGlobal->CarregaDado("VECODIGOPENDENCIA", "AVEC8501",
                                  " where NUMERO_PEDIDO = " + StrToSQL(campo("NUMERO_PEDIDO")));
    });
    texto("qrteProdCodigo", [campo](QString& t) {
        // The heading code of the product's group chooses what prints as the code: "2" the
        // complement, "3" the other code, and anything else, an absent group included, the
        // product's own code.
        const QString cabecalho = campo("CODCABECALHO").trimmed();
        t = cabecalho == "2" ? campo("COMPLEMENTO") : cabecalho == "3" ? campo("OUTRO_CODIGO") : campo("CODIGO");
    });
    texto("qrteProdDescricao", [this, campo](QString& t) {
        // Each later step overrides the earlier ones. A generic product starts with the item's
        // remark and any other with its description; then, in the main variant, the commercial
        // description may replace either; last, the customer's own description wins if ACEC11DA
        // has one. When no row is found, the text so far stays.
        t = ProdutoGenerico(campo("CODIGO")) ? campo("OBS") : campo("DESCRICAO");
        if (variante_ == Variante::Principal && Opcao("PRSALVARDESCCOM") == "S")
            t = campo("PRDESCRICAOCOMERCIAL");
        if (Opcao("NFDESCRICAOALT") == "S") {
            db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDescricaoAlternativa");
            q.SetSQLText("select first 1 DADESCRICAO from ACEC11DA where PRCODIGO = :PRODUTO and "
                         "DACODIGOEMITENTE = :CLIENTE and DAIDENTIFICADOR = 'C'");
            q.ParamByName("PRODUTO").SetAsString(campo("CODIGO"));
            q.ParamByName("CLIENTE").SetAsString(campo("CODIGO_CLIENTE"));
            q.Open();
            if (!q.Eof())
                t = q.Fields(0).AsString();
        }
    });
    texto("qrteProdQuantidade", [this, numero](QString& t) {
        if (Opcao("NFQTDEIMPRESSA") == "S")
            t = Mascara(numero("VEQUANTIDADEIMPRESSA"), "###,###,##0.##");
    });
    texto("qrteProdQtdeEmb", [numero, campo](QString& t) {
        t = Mascara(QuantidadeEmbalagemImpressao(campo("MULTIPLICA_OU_DIVIDE").trimmed(), numero("QUANTIDADE"),
                                                 numero("QTDE_EMBALAGEM")),
                    "###,###,##0.##");
    });
    for (const auto& [nome, coluna] : {std::pair{"qrteProdPesoBruto", "PESOBRUTO"}, std::pair{"qrteProdPesoLiquido", "PESOLIQUIDO"}})
        texto(nome, [this, numero, coluna](QString& t) {
            t = Mascara(numero(Opcao("NFQTDEIMPRESSA") == "S" ? "QUANTIDADE" : coluna), "###,###,###,###,##0.00##");
        });
    texto("qrteProdUnMed", [this, campo](QString& t) {
        // Under "S" or "E" the unit comes from the order item; otherwise it comes from the
        // product.
        const QString u = Opcao("UGALTERAUNIDADE");
        t = u == "S" || u == "E" ? campo("VEITUNIDADE") : campo("UNIDADE_MEDIDA");
    });
    texto("qrteItemGrupo", [campo](QString& t) {
        const QString grupo = campo("GRCODIGO").trimmed();
        if (!grupo.isEmpty())
            t = dmGlobal->CarregaDado("DESCRICAO", "ACEC1201", " where CODIGO = " + StrToSQL(grupo));
    });
    texto("qrlaItemColecao", [this](QString& t) { t = Opcao("PRMARCA") == "S" ? "Marca" : "Coleção"; });
    // An ordered quantity of 10 against a stock of 8 prints the asterisk; equal quantities print a
    // blank. Whether the label shows at all is settled per item in qrbnItemBeforePrint.
    texto("qrlaAssinala", [numero](QString& t) { t = numero("QUANTIDADE") > numero("ESTOQUE") ? "*" : " "; });
    texto("qrteItemMedida", [this](QString& t) {
        QStringList pares;
        // The pairs 2, 3 and 4, 5 print as "2 X 3 X 4 X 5" with a closing blank. An item without
        // measures prints just the blank.
        for (const auto& m : (*dados_).medidasAtuais)
            pares << TextoValor(m.first) + " X " + TextoValor(m.second);
        t = pares.join(" X ") + " ";
    });
    for (int n = 1; n <= 24; ++n)
        if (report::ReportObject* o = FindObject("qrlaItemM" + QString::number(n)))
            o->OnPrint = [this, n, campo](QString& t) {
                const auto& m = (*dados_).medidasAtuais;
                // Labels go two to a pair, the odd one showing the first measure and the even one
                // the second: labels 5 and 6 both give k = 2, the third pair. The 24 labels
                // therefore cover twelve pairs, and labels beyond the item's pairs, like measures
                // of zero, print a blank.
                const int k = (n - 1) / 2;
                t = " ";
                if (k >= m.size())
                    return;
                const double v = n % 2 == 1 ? m[k].first : m[k].second;
                if (v != 0)
                    t = TextoValor(v) + " " + campo("UNIDADE_MEDIDA");
            };
    for (const char* nome : {"qrtePedFone", "qrtePedFoneCob", "qrtePedFax"})
        texto(nome, [](QString& t) { t = TextoFoneImpressao(t); });
    texto("qrteObservacao", [campo](QString& t) {
        t = campo("ENTREGUE");
        // The message parts are added only when the order names a message, and they are joined
        // without separators between them.
        if (!campo("MGCODIGO").trimmed().isEmpty())
            t += " " + campo("MSGDESCRICAO") + campo("MENSAGEM_1") + campo("MENSAGEM_2") + campo("MENSAGEM_3") +
                 campo("MGTEXTO");
    });
    texto("qrteParcela", [campo](QString& t) {
        // Instalments exist here only for an invoiced order; otherwise the component keeps its own
        // text. The order number leads to its document in ACEM1401, and document and customer
        // together lead to the instalments in ACRC5001, listed in sequence and each closed by " ;
        // ".
        if (campo("IMPRESSO_NF") != "S")
            return;
        const QString documento = dmGlobal->CarregaDado("DOCUMENTO", "ACEM1401",
                                                        " where COD_PEDIDO = " + StrToSQL(campo("NUMERO_PEDIDO")));
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quParcelasImpressao");
        q.SetSQLText("select SEQUENCIA, DATA_VENCIMENTO, VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = "
                     ":DOCUMENTO and CODIGO_CLIENTE = :CLIENTE order by SEQUENCIA");
        q.ParamByName("DOCUMENTO").SetAsString(documento);
        q.ParamByName("CLIENTE").SetAsString(campo("CODIGO_CLIENTE"));
        q.Open();
        QString s;
        while (!q.Eof()) {
            s += "Parcela " + QString::number(q.Fields(0).AsInteger()) + " >> " + " Vcto.: " +
                 q.Fields(1).AsDateTime().toString("dd/MM/yy") + " Valor: " +
                 Mascara(q.Fields(2).AsFloat(), "###,###,###,###,##0.00") + " ; ";
            q.Next();
        }
        t = s;
    });
    // Reads what qrbnItemBeforePrint stored for the current item, so the band's handler has to run
    // before its components print.
    texto("qrteItemObs", [this](QString& t) { t = dados_->observacaoAtual; });
    texto("qrteObsAdic", [this](QString& t) { t = dados_->observacaoAdicional; });
    // With a total of 5, page 2 prints as "2/5"; without a total, only the page number shows.
    texto("qrteNumeroPagina", [this](QString& t) {
        if (!TotalPaginas.isEmpty())
            t += "/" + TotalPaginas;
    });
    if (report::Band* b = FindBand("qrbnTitulo"))
        b->BeforePrint = [this](report::Band&, bool&) { qrbnTituloBeforePrint(); };
    if (report::Band* b = FindBand("qrbnItem"))
        b->BeforePrint = [this](report::Band&, bool& imprimir) { qrbnItemBeforePrint(imprimir); };
    BeforePrint = [this](report::Report&) { PrimeiraImpressao(); };
    // Only a result that reports Printed() sets the order's printed mark; any other outcome leaves
    // the order as it was.
    AfterPrint = [this](report::Report&, const report::PrintResult& r) {
        if (r.Printed())
            qrVendasImpressaoPersonalizadaAfterPrint();
    };
}

// Builds the statement in fixed order: columns, joins, the order or orders, optional filters,
// sorting. The optional filters begin with "and", so they must come after the where line, and the
// sorting must stay last.
QString TqrVendasImpressaoPersonalizada::SQLItens(const QString& pedido, const QString& segundoPedido) const
{
    const bool principal = variante_ == Variante::Principal;
    QStringList colunas{"it.*"};
    for (const ColunaItens& c : colunasItensImpressao)
        if (principal || !c.soPrincipal)
            colunas << QString::fromLatin1(c.texto);
    QStringList sql{"select " + colunas.join(",\n  ")};
    for (const QString& j : juncoesItens)
        sql << j;
    if (principal)
        sql << "left outer join avec85vo vo on vo.vecodigo = it.numero_pedido";
    // with a second order both optional filters hold for the items of both orders
    QString pedidos = "it.numero_pedido = " + StrToSQL(pedido);
    // The main variant adds the second order only when the company option allows it, while M1 and
    // M2 take any number that is not blank.
    const bool segundo = !segundoPedido.trimmed().isEmpty() && (!principal || Opcao("PVINTEGRAPENDENCIA") == "S");
    // The outer brackets are needed because "and" binds tighter than "or": without them the
    // filters added below would apply to the second order's items alone.
    if (segundo)
        pedidos = "(" + pedidos + " or (it.numero_pedido = " + StrToSQL(segundoPedido) + "))";
    sql << "where " + pedidos;
    // Leaves out items whose remark is exactly this text, in any letter case. The coalesce keeps
    // items without a remark: comparing null gives neither true nor false, and the row would be
    // dropped.
    if (principal && (Opcao("PVQTDECONTROLE") == "C" || Opcao("GPITEMGENERICO") == "V"))
        sql << " and coalesce(upper(it.obs), '') <> 'COLECAO FECHADA'";
    // Both wordings drop items marked "E" or "F" and keep those with no mark at all, which a plain
    // "not in" would lose.
    if (Opcao("PVOCULTAENTREGUE") == "E")
        sql << (principal ? " and coalesce(it.veitentrega, '') not in ('E', 'F')"
                          : "and  (not(it.VEITENTREGA in ('E','F')) or (it.VEITENTREGA is null))");
    sql << Ordem(variante_, Opcao("PVLOCALIZACAO"));
    return sql.join("\n");
}

// Reads the layout rows of id_ into linhas_, keyed by component name in upper case. If the
// identifier is not a number the table stays empty, and Linha then answers with a default row for
// every name.
void TqrVendasImpressaoPersonalizada::CarregaLinhas()
{
    linhas_.clear();
    bool ok = false;
    const int id = id_.toInt(&ok);
    if (!ok)
        return;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quConfImpImpressao");
    q.SetSQLText("select * from AUGC11IP where IPIDENTIFICADOR = :ID order by IPCODIGO");
    q.ParamByName("ID").SetAsInteger(id);
    q.Open();
    while (!q.Eof()) {
        const LinhaLayoutImpressao l = LinhaLayoutDoRegistro(q);
        const QString chave = l.nome.toUpper();
        // When a component has several rows, the one with the lowest IPCODIGO counts and the rest
        // are ignored.
        if (!linhas_.contains(chave))
            linhas_.insert(chave, l);
        q.Next();
    }
}

// A component without a row gets a default-constructed one, so callers need no null test.
LinhaLayoutImpressao TqrVendasImpressaoPersonalizada::Linha(const QString& componente) const
{
    return linhas_.value(componente.toUpper());
}

// Font, colour, column and table names are trimmed because they are compared or looked up later.
// Captions and masks are kept exactly as typed, since blanks in them can be intended.
LinhaLayoutImpressao LinhaLayoutDoRegistro(const db::DataSet& q)
{
    LinhaLayoutImpressao l;
    l.existe = true;
    l.nome = q.FieldByName("IPNOMECOMPONENTE").AsString();
    l.fonte = q.FieldByName("IPFONTE").AsString().trimmed();
    l.fonteCor = q.FieldByName("IPFONTECOR").AsString().trimmed();
    l.assumeTexto = q.FieldByName("IPASSUMETEXTO").AsString();
    l.campoNome = q.FieldByName("IPCAMPONOME").AsString();
    l.campoFisico = q.FieldByName("IPCAMPOFISICO").AsString().trimmed();
    l.tabela = q.FieldByName("IPTABELA").AsString().trimmed();
    l.tamanho = q.FieldByName("IPCAMPOTAMANHO").AsFloat();
    l.fonteTamanho = q.FieldByName("IPFONTETAMANHO").AsFloat();
    l.horizontal = q.FieldByName("IPHORIZONTAL").AsFloat();
    l.vertical = q.FieldByName("IPVERTICAL").AsFloat();
    l.altura = q.FieldByName("IPALTURA").AsFloat();
    l.mascara = q.FieldByName("IPMASCARA").AsString();
    return l;
}

// Decides whether a layout row may bring its own column into the print and, if so, makes sure the
// statement selects it. It may close the query on the way, so the caller has to reopen it. A false
// result means the component must not use the column.
bool ColunaValida(const LinhaLayoutImpressao& l, db::Query& impressao, const QHash<QString, QString>& tabelasDoAlias,
                  QString& coluna)
{
    // Names cannot be bound as query parameters; they become part of the statement's text. So only
    // a plain identifier goes on, and one with a blank, quote, dot or bracket is refused.
    static const QRegularExpression identificador("^[A-Za-z_][A-Za-z0-9_$]*$");
    if (!identificador.match(l.campoFisico).hasMatch() || (!l.tabela.isEmpty() && !identificador.match(l.tabela).hasMatch()))
        return false;
    if (l.tabela.isEmpty()) {
        // no table: only a column the statement already selects
        coluna = l.campoFisico;
        return impressao.FindField(l.campoFisico) != nullptr;
    }
    QString tabela = l.tabela.toUpper(), alias;
    // "PROD" and "ACEC1101" both lead to alias prod and table ACEC1101: the first is found as a
    // key, the second by searching the values. A table the statement does not join is refused even
    // if the database has it.
    if (tabelasDoAlias.contains(tabela)) {
        alias = tabela.toLower();
        tabela = tabelasDoAlias.value(tabela);
    } else {
        for (auto it = tabelasDoAlias.begin(); it != tabelasDoAlias.end(); ++it)
            if (it.value() == tabela) {
                alias = it.key().toLower();
                break;
            }
    }
    if (alias.isEmpty())
        return false;
    if (!dmGlobal->VerificaExistenciaTabelaCampo(tabela, l.campoFisico.toUpper()))
        return false;
    coluna = alias + "." + l.campoFisico;
    // A column already among the query's fields is not added twice. A new one needs the query
    // closed first, because its select text and field list change.
    if (!TdmGlobal::ExisteTField(l.campoFisico, impressao)) {
        impressao.Close();
        TdmGlobal::AlocaSelect(coluna, impressao);
        dmGlobal->CriarTField(l.campoFisico, tabela, l.campoFisico, {}, impressao);
    }
    return true;
}

// A caption typed in the layout prints as it is written: brackets are not read as expressions.
void TqrVendasImpressaoPersonalizada::LegendaLiteral(report::ReportObject& o, const QString& legenda)
{
    // Without an opening bracket the text can go straight into the label; an entry left from an
    // earlier run is removed so that it no longer overrides the new caption.
    if (!legenda.contains('[')) {
        legendas_.remove(&o);
        o.Text = legenda;
        return;
    }
    // The label's own text is emptied and the caption is handed over by OnPrint instead, which
    // keeps its brackets away from the expression reading.
    o.Text.clear();
    // The handler is attached only once per label. On later runs a new map entry is enough;
    // attaching again would wrap the handler in another one each time.
    const bool ligada = legendas_.contains(&o);
    legendas_.insert(&o, legenda);
    if (ligada)
        return;
    // The caption is read from the map at print time, so later changes take effect. The handler
    // that was there before runs afterwards and can still replace the text, as the one for the
    // collection label does.
    o.OnPrint = [this, alvo = &o, anterior = std::move(o.OnPrint)](QString& t) {
        if (auto it = legendas_.constFind(alvo); it != legendas_.constEnd())
            t = *it;
        if (anterior)
            anterior(t);
    };
}

// Applies the layout rows to bands and components. It needs the query open, the rows loaded and
// the page orientation already set, since the page height decides which components belong to the
// footer.
void TqrVendasImpressaoPersonalizada::AplicaLinhas()
{
    using K = report::ObjectKind;
    report::Band* titulo = FindBand("qrbnTitulo");
    report::Band* rodape = FindBand("qrbnRodape");
    const double comprimento = Page.PageSize().height();
    // The objects are gathered first because MoveObject below takes them from one band to another,
    // which would disturb a loop running over the bands' own lists.
    std::vector<report::ReportObject*> objetos;
    for (const auto& b : Bands()) {
        if (b->Kind != report::BandKind::Overlay) {
            const LinhaLayoutImpressao l = Linha(b->Name);
            // In a band's row the width column holds the height and the font size acts as a
            // switch: anything that rounds to 0 turns the band off.
            b->Height = l.tamanho;
            b->Enabled = qRound(l.fonteTamanho) != 0;
        }
        for (const auto& o : b->Objects())
            objetos.push_back(o.get());
    }
    const bool principal = variante_ == Variante::Principal;
    QStringList avisos;
    for (report::ReportObject* o : objetos) {
        const LinhaLayoutImpressao l = Linha(o->Name);
        if (o->Kind == K::DataText && principal && !l.campoFisico.isEmpty()) {
            QString coluna;
            QHash<QString, QString> aliases = TabelasDoAlias();
            if (!principal)
                aliases.remove("VO");
            if (!ColunaValida(l, quVendaImpPer, aliases, coluna)) {
                // user-edited text never reaches the statement: the component stays out of the print
                o->Enabled = false;
                recusadas_ << o->Name;
                avisos << QString("%1 (%2): %3%4").arg(o->Name, l.campoNome, l.tabela.isEmpty() ? "" : l.tabela + ".",
                                                      l.campoFisico);
                // Skipping the rest is essential: the last line of the loop sets Enabled again
                // from the font size and would bring the refused component back.
                continue;
            }
            o->DataField = l.campoFisico;
        }
        if (o->Kind == K::Image) {
            // An image placed at 0, 0 counts as not placed and stays hidden, and so does one whose
            // size is 0.
            o->Visible = l.vertical > 0 || l.horizontal > 0;
            o->Left = l.horizontal;
            o->Top = l.vertical;
            if (l.fonteTamanho == 0)
                o->Visible = false;
        } else if (ETexto(o->Kind)) {
            o->Enabled = true;
            if (!l.fonte.isEmpty())
                o->Font.Family = l.fonte;
            o->Font.Size = qRound(l.fonteTamanho);
            o->Left = l.horizontal;
            o->Top = l.vertical;
            if (!l.fonteCor.isEmpty()) {
                try {
                    o->Font.Color = report::ColorFromName(l.fonteCor);
                } catch (const std::exception&) {
                    // a colour name the engine does not know keeps the design colour
                }
            }
            // Only "S" replaces the design caption with the row's own name text.
            if (o->Kind == K::Label && l.assumeTexto == "S")
                LegendaLiteral(*o, l.campoNome);
            // A positive width is fixed and ends the automatic sizing; zero keeps the width from
            // the design.
            if (l.tamanho > 0) {
                o->Width = l.tamanho;
                o->AutoSize = false;
            }
            // A width of -1 is no measure but a marker: it moves the component to the title band
            // at the same height.
            if (l.tamanho == -1 && titulo)
                MoveObject(*o, *titulo, o->Top);
            // Positions count from the top of the page, so a component lying in the footer's area
            // is moved there with its position made relative. With a page height of 297 and a
            // footer of 40 the limit is 257, and a component at 270 lands in the footer at 13.
            if (rodape && o->Parent != rodape && o->Top > comprimento - rodape->Height)
                MoveObject(*o, *rodape, o->Top - (comprimento - rodape->Height));
        } else if (o->Kind == K::Shape) {
            o->Left = l.horizontal;
            o->Top = l.vertical;
        }
        // Comes last so that, for every kind of component that gets this far, a size rounding to 0
        // means it does not print, whatever was set above.
        o->Enabled = qRound(l.fonteTamanho) != 0;
    }
    // Refused columns are collected and shown in one message rather than interrupting once per
    // component.
    if (!avisos.isEmpty())
        MostraAviso("Configuração de impressão com campo inexistente no banco de dados; não será impresso:\n" +
                    avisos.join("\n"));
}

// Prepares the print without starting it. The steps depend on each other: the identifier selects
// the layout rows, the open query serves the address question and the column checks, and applying
// the rows may close the query, which is then reopened with the added columns.
void TqrVendasImpressaoPersonalizada::GerarImpressaoPedidoVenda(const QString& pedido, const QString& segundoPedido,
                                                               const QString& tipo)
{
    TraceScope t("[TqrVendasImpressaoPersonalizada.GerarImpressaoPedidoVenda]");
    t(pedido);
    const bool principal = variante_ == Variante::Principal;
    numeroPedido_ = pedido;
    // State from an earlier run is dropped here, so one instance can prepare several orders in
    // turn.
    recusadas_.clear();
    opcoes_.clear();
    NumeroPedidos.clear();
    report::ReportObject* documento = FindObject("qrlaPedidoVenda");
    if (tipo == "ORC") {
        documento->Text = "Orçamento";
        sIdImpPV = "6";
        if (!principal) {
            // the quotation printer of the station, when it exists; failures leave the default printer
            try {
                const QString impressora = dmGlobal->RetornaLinhaArquivo("ACIPO.INI", 1).trimmed();
                if (!impressora.isEmpty() && os::PrinterExists(impressora))
                    Impressora = impressora;
            } catch (const std::exception&) {
            }
        }
    } else {
        documento->Text = "Pedido de Vendas";
        // an order prints on layout 5 unless its caller asked for the second copy for this print
        if (principal && sIdImpPV != "12")
            sIdImpPV = "5";
        // The second copy puts the extra top band in the title's place and turns the usual title
        // into the page header, so that it repeats on each page.
        if (sIdImpPV == "12") {
            report::Band* topo = FindBand("qrbnTopo");
            report::Band* titulo = FindBand("qrbnTitulo");
            topo->Enabled = true;
            topo->Kind = report::BandKind::Title;
            titulo->Kind = report::BandKind::PageHeader;
        }
    }
    // Orders 100 and 101 give "100 ; 101", which the handler of qrtePedNumero prints in place of
    // the single number.
    if (segundoPedido.trimmed().size() && principal && Opcao("PVINTEGRAPENDENCIA") == "S")
        NumeroPedidos = pedido + " ; " + segundoPedido;
    quVendaImpPer.Close();
    quVendaImpPer.SetSQLText(SQLItens(pedido, segundoPedido));
    quVendaImpPer.Open();
    if (principal && sIdImpPV.isEmpty())
        sIdImpPV = "5";
    id_ = sIdImpPV;
    // The second copy holds for this print only. id_ keeps the "12", which later selects the
    // layout rows, the fixed observation and the mark to set.
    if (principal && sIdImpPV == "12")
        sIdImpPV = "5";

    // address choice
    if (!quVendaImpPer.IsEmpty() && (!quVendaImpPer.FieldByName("ENDERECO_ENTREGA").AsString().trimmed().isEmpty() ||
                                     !quVendaImpPer.FieldByName("ENDERECO_COBRANCA").AsString().trimmed().isEmpty())) {
        const QString pergunta = principal ? "Deseja imprimir endereço Principal, de Entrega, ou de Cobrança?"
                                           : "Deseja imprimir endereço Principal,de Entrega, ou de Cobrança?";
        // Asked only when the order's customer has a delivery or collection street. Any answer
        // other than "Entrega" or "Cobrança" leaves the components on the fields they already
        // have.
        const QString r = MostraPergunta(pergunta, {"Principal", "Entrega", "Cobrança"});
        // The three lists run in parallel: position 2 is the district in each, so an entry added
        // to one needs its partner at the same place in the others.
        const char* const componentes[] = {"qrtePedCidade", "qrtePedEndereco", "qrtePedBairro", "qrtePedCep", "qrteUF"};
        const char* const entrega[] = {"cidade_entrega", "endereco_entrega", "bairro_entrega", "cep_entrega",
                                       "estado_entrega"};
        const char* const cobranca[] = {"cidade_Cobranca", "endereco_Cobranca", "bairro_Cobranca", "cep_Cobranca",
                                        "estado_Cobranca"};
        if (r == "Entrega" || r == "Cobrança")
            for (int i = 0; i < 5; ++i)
                if (report::ReportObject* o = FindObject(componentes[i]))
                    o->DataField = QString::fromLatin1(r == "Entrega" ? entrega[i] : cobranca[i]);
    }
    // Must come before AplicaLinhas, which takes the page height from the orientation to find the
    // footer's area.
    if (variante_ != Variante::M1 && Opcao("PVIMPRESSAORODAPE") == "1")
        Page.Landscape = true;
    CarregaLinhas();
    if (report::Band* rodape = FindBand("qrbnRodape"))
        rodape->Height = Linha(rodape->Name).tamanho;
    AplicaLinhas();
    // ColunaValida closes the query when it adds a column, so it is opened again here with the
    // enlarged statement.
    if (!quVendaImpPer.Active())
        quVendaImpPer.Open();

    // the observations and measures of the order's items, read once
    DadosItensImpressao& d = *dados_;
    d.observacoes.clear();
    d.medidas.clear();
    QStringList numeros{pedido};
    if (!segundoPedido.trimmed().isEmpty())
        numeros << segundoPedido;
    for (const QString& n : numeros) {
        auto obs = ConsultaImpressao("quObsItemImpressao", "select OBSEQUENCIA, OBTEXTO from AUGC70OB where OBCODIGO = :PEDIDO "
                                                  "and OBID = 'V'");
        obs->ParamByName("PEDIDO").SetAsString(n);
        obs->Open();
        while (!obs->Eof()) {
            d.observacoes.insert(obs->Fields(0).AsInteger(), obs->Fields(1).AsString());
            obs->Next();
        }
        auto med = ConsultaImpressao("quMedidaItemImpressao", "select VEITCODIGO, PRCODIGO, VEMEMEDIDA1, VEMEMEDIDA2 from "
                                                     "AVEC85VEME where VECODIGO = cast(:PEDIDO as varchar(20)) order by VEITCODIGO, VEMECODIGO");
        med->ParamByName("PEDIDO").SetAsString(n);
        med->Open();
        while (!med->Eof()) {
            // The first measure of an item creates its list; later ones are appended in the
            // VEMECODIGO order of the query.
            d.medidas[med->Fields(0).AsInteger()].append({med->Fields(2).AsFloat(), med->Fields(3).AsFloat()});
            med->Next();
        }
    }
}

// Runs from BeforePrint at the start of each preview or print. In the main variant the observation
// and page setup happen only once per instance, guarded by impresso_; M1 and M2 collect the
// observation every time.
void TqrVendasImpressaoPersonalizada::PrimeiraImpressao()
{
    TraceScope t("[TqrVendasImpressaoPersonalizada.BeforePrint]");
    const bool principal = variante_ == Variante::Principal;
    // Under "R" the unit value is the item's total divided by the printed quantity, as
    // OnCalcFields works it out.
    if (Opcao("PVLIBERATOTALITEM") == "R")
        if (report::ReportObject* o = FindObject("qrteProdValor"))
            o->DataField = "VEITVALORIMPRESSO";
    if (!principal || !impresso_) {
        if (Objeto("qrteObsAdic")) {
            QString texto;
            // The order's text comes from the sales data module's open observation dataset, so it
            // is empty when that dataset is closed or has no row.
            if (TdmVendas* v = dmVendas())
                if (v->quVendaObs.Active() && !v->quVendaObs.IsEmpty())
                    texto = v->quVendaObs.FieldByName("VOTEXTO").AsString();
            // Orders carry a fixed closing text whose sequence equals the layout identifier, so
            // the first and second copies can differ. Quotations, with identifier "6", get none.
            if (id_ == "5" || id_ == "12") {
                db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quObsFixaImpressao");
                q.SetSQLText("select OBTEXTO from AUGC70OB where OBCODIGO = 'FIXO' and OBID = 'V' and "
                             "OBSEQUENCIA = :SEQUENCIA");
                q.ParamByName("SEQUENCIA").SetAsInteger(id_.toInt());
                q.Open();
                if (!q.Eof())
                    texto += q.Fields(0).AsString();
            }
            dados_->observacaoAdicional = texto;
        }
    }
    if (principal && !impresso_) {
        // the generic applier adds page size, margins and containers; the placement of the rows above (the
        // title and footer moves, the refused columns) is the print's own and is put back afterwards
        struct Lugar {
            report::ReportObject* o;
            report::Band* banda;
            double left, top, width;
            bool enabled, visible;
            QString campo, dados, texto;
        };
        // A snapshot of each component with its band, taken before the applier runs and used
        // afterwards to undo its changes to them. Page settings are not in it, so those the
        // applier makes remain.
        std::vector<Lugar> lugares;
        for (const auto& b : Bands())
            for (const auto& o : b->Objects()) {
                lugares.push_back({o.get(), b.get(), o->Left, o->Top, o->Width, o->Enabled, o->Visible, o->DataField,
                                   o->DataSetName, o->Text});
                // the column overrides were checked and applied above; the applier must not add them again
                if (o->Kind == report::ObjectKind::DataText)
                    o->DataSetName = "quVendaImpPerColunasVerificadas";
            }
        bool ok = false;
        const int id = id_.toInt(&ok);
        if (ok)
            AplicaPosicionamentoPagina(*this, id, *this, *FindBand("qrbnTitulo"));
        for (const Lugar& l : lugares) {
            // The component goes back to its band first; position, width and texts are then
            // restored over whatever the move set.
            if (l.o->Parent != l.banda)
                MoveObject(*l.o, *l.banda, l.top);
            l.o->Left = l.left;
            l.o->Top = l.top;
            l.o->Width = l.width;
            l.o->Enabled = l.enabled;
            l.o->Visible = l.visible;
            l.o->DataField = l.campo;
            l.o->DataSetName = l.dados;
            l.o->Text = l.texto;
        }
        // The question appears only when the option is on, and the answer "Não" sets all four
        // margins to zero, after the applier has set its own.
        if (Opcao("ATCENTRALIZA") == "S" && MostraPergunta("Deseja Centralizar Página?", {"Sim", "Não"}) == "Não")
            Page.RightMargin = Page.TopMargin = Page.LeftMargin = Page.BottomMargin = 0;
        impresso_ = true;
    }
    if (principal && !quVendaImpPer.Active())
        quVendaImpPer.Open();
}

void TqrVendasImpressaoPersonalizada::qrbnTituloBeforePrint()
{
    // Under option "R" an order of type "1" prints with the quotation heading, though it was
    // prepared as an order. The type column is selected by the main variant only.
    if (variante_ == Variante::Principal && Opcao("PVORCAMENTOPERSONAL") == "R" && quVendaImpPer.Active() &&
        quVendaImpPer.FindField("TIPOPEDIDO") && quVendaImpPer.FieldByName("TIPOPEDIDO").AsString() == "1")
        FindObject("qrlaPedidoVenda")->Text = "Orçamento";
    // The logo is loaded the first time the band prints and then kept, so further pages and prints
    // do not decode it again.
    if (report::ReportObject* logo = FindObject("qrimLogotipo"))
        if (logo->Picture.isNull() && dmGlobal->quEmpresa.Active())
            if (db::Field* f = dmGlobal->quEmpresa.FindField("LOGO02"))
                logo->Picture = QImage::fromData(f->AsBytes());
}

void TqrVendasImpressaoPersonalizada::qrbnItemBeforePrint(bool& imprimir)
{
    DadosItensImpressao& d = *dados_;
    // Cleared before any early return, so that nothing of the previous item can show up in this
    // one.
    d.observacaoAtual.clear();
    d.medidasAtuais.clear();
    // Refusing the band here leaves the item out of the print, and returning at once spares it the
    // photo lookup.
    if (Opcao("PVOCULTARSRV") == "S" && quVendaImpPer.FieldByName("ORIGEM").AsString() == "7") {
        imprimir = false;
        return;
    }
    const int cod = quVendaImpPer.FieldByName("COD").AsInteger();
    d.observacaoAtual = d.observacoes.value(cod);
    d.medidasAtuais = d.medidas.value(cod);
    if (report::ReportObject* a = Objeto("qrlaAssinala"))
        a->Visible = Opcao("PVQTDEASSINALA") == "S";
    db::Field* grupoCampo = quVendaImpPer.FindField("GRCODIGO");
    const QString grupo = grupoCampo ? grupoCampo->AsString().trimmed() : QString();
    if (!grupo.isEmpty() && Opcao("PVMEDIDAITEM") == "S") {
        // A layout may place the measure labels differently for each product group: rows whose
        // name contains "GRUPO=" and the group code override the general placement while such an
        // item prints.
        const QString chave = ("GRUPO=" + grupo).toUpper();
        for (auto it = linhas_.begin(); it != linhas_.end(); ++it) {
            if (!it.key().contains(chave))
                continue;
            bool ok = false;
            // The label number stands in the 18th to 20th characters of the row's name: "005"
            // there leads to qrlaItemM5. Rows without a number in that place, or with one no label
            // has, are passed over.
            const int n = it.value().nome.mid(17, 3).toInt(&ok);
            report::ReportObject* m = ok ? Objeto("qrlaItemM" + QString::number(n)) : nullptr;
            if (!m)
                continue;
            m->Enabled = it.value().fonteTamanho > 0;
            m->Font.Size = std::trunc(it.value().fonteTamanho);
            m->Left = it.value().horizontal;
            m->Top = it.value().vertical;
        }
    }
    CarregaImagemItem();
}

// Finds the picture for the current item. A hidden or switched-off component returns at once,
// which saves a query per item.
void TqrVendasImpressaoPersonalizada::CarregaImagemItem()
{
    report::ReportObject* img = Objeto("qrimItemImagem");
    if (!img || !img->Enabled || !img->Visible)
        return;
    // Emptied first, so that an item without a photo does not show the previous item's.
    img->Picture = QImage();
    try {
        db::Field* grupoCampo = quVendaImpPer.FindField("GRCODIGO");
        const QString grupo = grupoCampo ? grupoCampo->AsString().trimmed() : QString();
        // An item with a group shows the group's picture and never reaches the product photo
        // below, even when the group has none.
        if (!grupo.isEmpty()) {
            CarregaQRImagem(dmGlobal->CarregaDado("FOTO", "ACEC1201", " where CODIGO = " + StrToSQL(grupo)), img->Picture);
            return;
        }
        if (!dados_->foto) {
            dados_->foto = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1,
                                                       "quFotoItemImpressao");
            dados_->foto->SetSQLText("select FTFOTO, FTCAMINHO from AUGC70FT where FTCODIGO = :CODIGO and "
                                     "FTID = 'P' and FTSEQUENCIA = 0");
        }
        db::Query& q = *dados_->foto;
        q.Close();
        q.ParamByName("CODIGO").SetAsString(quVendaImpPer.FieldByName("CODIGO").AsString());
        q.Open();
        if (q.Eof())
            return;
        // Under "N" the photo row holds just a file path; otherwise the picture is stored in the
        // database.
        if (Opcao("PRFOTOGRAVA") == "N") {
            CarregaQRImagem(q.FieldByName("FTCAMINHO").AsString(), img->Picture);
        } else if (!q.FieldByName("FTFOTO").IsNull()) {
            // The stored picture passes through a temporary bitmap file. The old file is removed
            // first so that an earlier item's picture cannot be loaded by mistake; if decoding or
            // saving fails, the place stays empty.
            const QString arquivo = ArquivoPrograma("FotoTmpPV.bmp");
            QFile::remove(arquivo);
            const QByteArray dados = q.FieldByName("FTFOTO").AsBytes();
            if (!dados.isEmpty()) {
                QImage foto = QImage::fromData(dados);
                if (!foto.isNull() && foto.save(arquivo, "BMP"))
                    img->Picture.load(arquivo, "BMP");
            }
        }
    } catch (const std::exception&) {
        img->Picture = QImage();   // a picture that cannot be read leaves the place empty
    }
}

// Sets the printed mark on the order open in the sales data module. It does nothing when no order
// is open there or when a different one is, since the print may concern an order the user has
// already left.
void TqrVendasImpressaoPersonalizada::qrVendasImpressaoPersonalizadaAfterPrint()
{
    TdmVendas* v = dmVendas();
    if (!v || !v->quVenda.Active() || v->quVenda.IsEmpty() || !quVendaImpPer.Active())
        return;
    // A print without items has no row to take the number from, so the number given to
    // GerarImpressaoPedidoVenda is used.
    const QString numero = quVendaImpPer.IsEmpty() ? numeroPedido_ : quVendaImpPer.FieldByName("NUMERO_PEDIDO").AsString();
    if (v->quVenda.FieldByName("NUMERO_PEDIDO").AsString() != numero)
        return;
    db::DataSet& ds = v->quVenda;
    // The order's own edit and save rules are taken off while the mark is written, so that setting
    // one flag does not trigger them. The members are then set to null explicitly, because a
    // moved-from handler is not guaranteed to be empty.
    auto antesGravar = std::move(ds.BeforePost);
    auto depoisGravar = std::move(ds.AfterPost);
    auto antesEditar = std::move(ds.BeforeEdit);
    ds.BeforePost = nullptr;
    ds.AfterPost = nullptr;
    ds.BeforeEdit = nullptr;
    // Has to run on both ways out, success and failure; otherwise the order window would go on
    // without its rules.
    auto religa = [&] {
        ds.BeforePost = antesGravar;
        ds.AfterPost = depoisGravar;
        ds.BeforeEdit = antesEditar;
    };
    try {
        ds.Edit();
        // The second copy has a flag of its own, so printing it does not mark the first copy as
        // printed.
        ds.FieldByName(id_ == "12" ? "VEPEDIDOIMPRESSO2VIA" : "VEPEDIDOIMPRESSO").SetAsString("S");
        ds.Post();
        // Only the main variant confirms the change here; M1 and M2 post it and leave the
        // transaction as it is.
        if (variante_ == Variante::Principal)
            dmGlobal->ConfirmaRetendo();
    } catch (...) {
        // A failed write can leave the dataset in edit state. The edit is cancelled while the
        // rules are still off, then they are put back and the error goes on to the caller.
        if (ds.State() != db::DataSetState::dsBrowse)
            ds.Cancel();
        religa();
        throw;
    }
    religa();
}
