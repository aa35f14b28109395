// The customised order print on the database-laid-out form: the form, its print query and the preparation
// that applies the layout rows to every band and control.
#include "quotations/uVendasImpressaoPersonalizadaFortes.h"
#include "core/uChaves.h"
#include "quotations/uVendasImpressaoPersonalizadaFortesInterno.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/os/Printers.h"
#include "platform/report/Expression.h"
#include "platform/report/Preview.h"
#include "platform/report/Printing.h"
#include "sales/uVendas.h"
#include "shared/uTesteAutomatizado.h"
#include <cmath>
#include <exception>

// Builds the order print by laying database layout rows over a fixed set of controls. The
// constructor creates bands and controls from Controles() with provisional sizes;
// GerarImpressaoPedidoVenda then opens the print query, loads the rows of the chosen layout into
// linhas_ and has AplicaLinha bind, place, style or hide each control. Only after that is the
// report ready for Visualiza or for printing with OpcoesImpressao. Layout sizes are in millimetres
// but pass through whole pixels, and component names are matched in upper case. The layout
// identifier comes from the shared sIdImpPV, which the preparation may also change.
TfmVendasImpressaoPersonalizadaFortes* fmVendasImpressaoPersonalizadaFortes = nullptr;

namespace {

using namespace impressaofortes;

const bool impressaoRegistrada = [] {
    RegistrarJanelaTeste("TfmVendasImpressaoPersonalizadaFortes", fmVendasImpressaoPersonalizadaFortes);
    return true;
}();

// The form's unit: a layout's millimetres become whole pixels of 3.75 to the millimetre.
constexpr double pxPorMm = 3.75;
// Truncation makes the trip to pixels and back lossy: 5.5 mm gives 20.625, so 20 pixels, which Mm
// turns into 5.33 mm.
int Pixels(double mm) { return int(std::trunc(mm * pxPorMm)); }
double Mm(int pixels) { return pixels / pxPorMm; }

// The print query: one row per item, the order, its customer and registers by outer joins.
const QString sqlImpressao = R"(select it.*,
  prod.descricao, prod.unidade_medida, prod.outro_codigo, prod.com_fab_s_fs as origem, prod.cod_emb_colecao,
  prod.complemento_desc as complemento, prod.prposicionamento, prod.prcor, prod.prtamanho, prod.estoque,
  prod.qtde_producao as reservado, (coalesce(prod.estoque, 0) - coalesce(prod.qtde_producao, 0)) as disponivel,
  prod.qtde_embalagem, prod.peso_bruto as pesobrutocad, prod.peso_mercadoria as pesoliquidocad,
  (coalesce(prod.peso_bruto, 0) * coalesce(it.quantidade, 0)) as pesobruto,
  (coalesce(prod.peso_mercadoria, 0) * coalesce(it.quantidade, 0)) as pesoliquido,
  gru.codcabecalho, gru.descricao as descricaogrupo, grit.grunidadeimpressao,
  mar.descricao as descricaocolecao, mar.multiplica_ou_divide,
  ped.data_entrega, ped.data_emissao, ped.codigo_cliente, ped.desconto_geral, ped.entregue, ped.frete,
  ped.impresso_nf, ped.numero_o_com, ped.operacao, ped.tabela_vencimento, ped.operador, ped.valor_icms,
  ped.valor_ipi, ped.valor_total, ped.mgcodigo, ped.aux1 as valorfrete, ped.vecomprador, ped.veobservacaooc,
  cli.nome, cli.contato, cli.email, cli.fax, cli.telefone1, cli.cgc_cnpj, cli.clie,
  cli.endereco, cli.bairro, cli.cidade, cli.cep, cli.estado,
  cli.endereco_entrega, cli.bairro_entrega, cli.cidade_entrega, cli.cep_entrega, cli.estado_entrega,
  cli.endereco_cobranca, cli.bairro_cobranca, cli.cidade_cobranca, cli.cep_cobranca, cli.estado_cobranca,
  cli.telefone_cobranca, cli.clentregacontato, cli.clentregacomplemento, cli.clentreganumero,
  ope.desc_op_nf, tab.descricao as descricaotabela, loc.descricao as descricaolocal,
  tra.fnome as nometransporte, tra.foendereco as enderecotransporte, tra.fbairro as bairrotransporte,
  tra.fcidade as cidadetransporte, tra.ffone1 as fonetransporte, tra.ffax as faxtransporte,
  ven.fnome as nomevendedor, rep.fnome as nomerep,
  msg.descricao as msgdescricao, msg.mensagem_1, msg.mensagem_2, msg.mensagem_3, msg.mgtexto,
  (coalesce(it.valor, 0) * (1 + coalesce(it.ipi, 0) / 100)) as veitvaloripi,
  (coalesce(it.valor, 0) * (1 - coalesce(it.desconto, 0) / 100)) as veitvalorcomdesconto
from avec85it it
left outer join acec1101 prod on prod.codigo = it.codigo
left outer join acec1201 gru on gru.codigo = prod.grupo
left outer join acec1201 grit on grit.codigo = it.grcodigo
left outer join acec1301 mar on mar.codigo = prod.cod_emb_colecao
left outer join avec8501 ped on ped.numero_pedido = it.numero_pedido
left outer join augc0301 cli on cli.codigo_cliente = ped.codigo_cliente
left outer join afvc0901 ope on ope.cod_op = )" + chaves::SQLOperacao("ped.operacao") + R"(
left outer join afvt0101 tab on tab.codigo = ped.tabela_vencimento
left outer join acec1401 loc on loc.codigo = prod.localizacao
left outer join augc0501 tra on tra.fcod = ped.codig_transportadora and tra.ftipo = 'T'
left outer join augc0501 ven on ven.fcod = ped.codigo_vendedor and ven.ftipo = 'V'
left outer join augc0501 rep on rep.fcod = ped.cod_repres and rep.ftipo = 'R'
left outer join alfc2601 msg on msg.codigo = ped.mgcodigo)";

// The statement's tables by alias: a layout row may name either.
const QHash<QString, QString>& TabelasDoAlias()
{
    // Keys are in upper case and values are the physical tables. ColunaValida receives this map to
    // check a layout row's column, so an alias changed in the statement must be changed here too.
    static const QHash<QString, QString> t{{"IT", "AVEC85IT"},  {"PROD", "ACEC1101"}, {"GRU", "ACEC1201"},
                                          {"MAR", "ACEC1301"}, {"PED", "AVEC8501"},  {"CLI", "AUGC0301"},
                                          {"OPE", "AFVC0901"}, {"TAB", "AFVT0101"},  {"LOC", "ACEC1401"},
                                          {"TRA", "AUGC0501"}, {"MSG", "ALFC2601"}};
    return t;
}

// The item order by PVLOCALIZACAO; any other value by item sequence.
QString Ordem(const QString& opcao)
{
    // The option is only a lookup key, so its text does not reach the SQL; an empty value takes
    // the default clause.
    static const QHash<QString, QString> o{{"S", "order by loc.descricao"},      {"Q", "order by it.cod"},
                                          {"C", "order by it.codigo"},          {"L", "order by it.lecodigo"},
                                          {"P", "order by prod.prposicionamento"}, {"O", "order by it.veitordem"}};
    return o.value(opcao, "order by it.cod");
}

} // namespace

TfmVendasImpressaoPersonalizadaFortes::TfmVendasImpressaoPersonalizadaFortes(QWidget* parent)
    : ui::Form("fmVendasImpressaoPersonalizadaFortes", parent),
      rlVendasImpressaoPersonalizadaFortes("rlVendasImpressaoPersonalizadaFortes"), rlPaisagem("rlPaisagem"),
      quVendaImpPer(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quVendaImpPer")
{
    setWindowTitle("fmVendasImpressaoPersonalizadaFortes");
    report::Report& r = rlVendasImpressaoPersonalizadaFortes;
    r.Title = "Visualização da Impressão de Venda";
    r.Page.SetCustom(210, 297);
    r.Page.TopMargin = r.Page.BottomMargin = r.Page.LeftMargin = r.Page.RightMargin = 5;
    r.Page.PrintIfEmpty = true;
    // the form's export filters (RLPDFFilter1, RLRichFilter1, RLHTMLFilter1, RLXLSFilter1, RLDraftFilter1)
    r.SaveFormats = {"Documento PDF (*.pdf)", "Formato RichText (*.rtf)", "Página da Web (*.htm)",
                     "Planilha Excel (*.xlsx)", "Impressora de texto (*.txt)"};
    rlPaisagem.Page.SetPaper("A4");
    rlPaisagem.Page.Landscape = true;
    // Controls refer to their data set by these names in DataSetName, so the strings here must
    // match those used in CriaComponentes and AplicaLinha.
    r.SetDataSet("quVendaImpPer", &quVendaImpPer);
    r.SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    // The bands and named controls must exist first: until this has run, Objeto has nothing to
    // find.
    CriaComponentes();
    LigaRegras();
    LigaRegrasDaLinha();
}

TfmVendasImpressaoPersonalizadaFortes::~TfmVendasImpressaoPersonalizadaFortes()
{
    // The global may already point to another instance, so it is cleared only when it points to
    // this one.
    if (fmVendasImpressaoPersonalizadaFortes == this)
        fmVendasImpressaoPersonalizadaFortes = nullptr;
}

// Reads a company parameter once and keeps it trimmed until GerarImpressaoPedidoVenda clears the
// cache. The key is the pointer, not the text, so pass string literals: a reused buffer would
// return the value of an earlier name.
QString TfmVendasImpressaoPersonalizadaFortes::Opcao(const char* coluna) const
{
    auto it = opcoes_.constFind(coluna);
    if (it == opcoes_.constEnd())
        it = opcoes_.insert(coluna, dmGlobal->ParamEmpresa(QString::fromLatin1(coluna)).trimmed());
    return *it;
}

// Keeps the pointer FindField returned, keyed by the address of the literal as in Opcao. The
// pointers belong to the current opening of the query, so the cache must not outlive it.
db::Field* TfmVendasImpressaoPersonalizadaFortes::Campo(const char* nome) const
{
    auto it = campos_.constFind(nome);
    if (it == campos_.constEnd())
        it = campos_.insert(nome, quVendaImpPer.FindField(QString::fromLatin1(nome)));
    return *it;
}

report::ReportObject* TfmVendasImpressaoPersonalizadaFortes::Objeto(const QString& nome) const
{
    return rlVendasImpressaoPersonalizadaFortes.FindObject(nome);
}

// A component without a layout row gets a default-constructed LinhaLayoutImpressao, not an error;
// a caller that must tell the difference tests existe.
LinhaLayoutImpressao TfmVendasImpressaoPersonalizadaFortes::Linha(const QString& componente) const
{
    return linhas_.value(componente.toUpper());
}

QString TfmVendasImpressaoPersonalizadaFortes::PedidoImpresso() const
{
    // With two orders in one print, the sort order can put an item of the second one first, so the
    // number is taken from the row. The order passed in serves only when the query is closed or
    // empty.
    if (quVendaImpPer.Active() && !quVendaImpPer.IsEmpty())
        return quVendaImpPer.FieldByName("NUMERO_PEDIDO").AsString();
    return pedido_;
}

// Turns the table of Controles() into report objects on six bands. Positions start at 0,0 and
// sizes are provisional, since AplicaLinha sets them from the layout; what stays from here is the
// kind, the design binding, the caption and the mask unless a row replaces them.
void TfmVendasImpressaoPersonalizadaFortes::CriaComponentes()
{
    using report::BandKind;
    using report::ObjectKind;
    report::Report& r = rlVendasImpressaoPersonalizadaFortes;
    report::Band& titulo = r.AddBand(BandKind::Title, "qrbnTitulo", Mm(200));
    report::Band& cabecalho = r.AddBand(BandKind::ColumnHeader, "qrbnCabecalho", Mm(19));
    cabecalho.FrameSides = report::fsTop | report::fsBottom;
    report::Band& item = r.AddBand(BandKind::Detail, "qrbnItem", Mm(19));
    item.DataSet = &quVendaImpPer;
    report::Band& imagem = r.AddBand(BandKind::Child, "qrbnImagemPedido", Mm(1));
    // Attached to the item band, so it follows each item; it starts hidden until a layout row
    // shows it.
    imagem.Master = &item;
    imagem.Visible = false;
    report::Band& rodape = r.AddBand(BandKind::Summary, "qrbnRodape", Mm(150));
    rodape.FrameSides = report::fsTop | report::fsBottom;
    // the report's own controls print on every page
    report::Band& pagina = r.AddBand(BandKind::Overlay, "rlVendasImpressaoPersonalizadaFortes", 0);
    for (const Controle& c : Controles()) {
        // Any band letter outside T, C, I, F and R falls to the overlay band.
        report::Band* b = c.banda == 'T' ? &titulo : c.banda == 'C' ? &cabecalho : c.banda == 'I' ? &item
                        : c.banda == 'F' ? &imagem : c.banda == 'R' ? &rodape : &pagina;
        const QString nome = QString::fromLatin1(c.nome);
        QString campo = c.campo ? QString::fromLatin1(c.campo) : QString();
        // The prefix selects the company data set and is cut off, so "EA.X" binds column X of
        // quEmpresa. Only field texts use this flag; a bar code is bound to the print query.
        const bool empresa = campo.startsWith("EA.");
        if (empresa)
            campo = campo.mid(3);
        report::ReportObject* o = nullptr;
        switch (c.tipo) {
        case 'L':
        case 'R':
            o = &b->AddLabel(nome, 0, 0, QString::fromUtf8(c.legenda ? c.legenda : ""), Mm(100));
            // A total is a label too, but keeps its fixed width instead of shrinking to its text.
            o->AutoSize = c.tipo == 'L';
            if (nome == "qrlaItemConferencia")
                o->FrameSides = report::fsAll;
            if (nome.endsWith("Linha"))
                o->FrameSides = report::fsTop;
            break;
        case 'T':
            o = &b->Add(ObjectKind::DataText, nome, 0, 0, Mm(100), Mm(17));
            o->DataSetName = empresa ? "quEmpresa" : "quVendaImpPer";
            o->DataField = campo;
            break;
        case 'M':
            o = &b->Add(ObjectKind::Memo, nome, 0, 0, Mm(700), Mm(17));
            o->WordWrap = true;
            o->AutoStretch = true;
            break;
        case 'S':
            o = &b->Add(ObjectKind::SystemData, nome, 0, 0, Mm(100), Mm(17));
            // Anything other than HORA or DATA becomes the page number.
            o->System = campo == "HORA" ? report::SystemKind::Time : campo == "DATA" ? report::SystemKind::Date
                                                                                     : report::SystemKind::PageNumber;
            break;
        case 'D':
            o = &b->Add(ObjectKind::Shape, nome, 0, 0, Mm(700), Mm(4));
            o->Shape = report::ShapeKind::HorizontalLine;
            break;
        case 'B':
            o = &b->Add(ObjectKind::Barcode, nome, 0, 0, Mm(150), Mm(30));
            o->DataSetName = "quVendaImpPer";
            o->DataField = campo;
            break;
        default:
            // Pictures and picture fields both arrive here and become the same object kind.
            o = &b->Add(ObjectKind::Image, nome, 0, 0, Mm(100), Mm(100));
            o->Stretch = true;
            o->KeepAspect = true;
            break;
        }
        if (c.mascara)
            o->Mask = QString::fromLatin1(c.mascara);
        if (nome == "qrtePedNome" || c.banda == 'C' || nome == "qrtePedValorTotal")
            o->Font.Bold = true;
        o->Visible = !c.oculto;
        // The design letter is kept because the object kind alone cannot tell a label from a
        // total, and AplicaLinha treats them differently.
        tipos_.insert(nome.toUpper(), c.tipo);
    }
}

// Loads the rows of layout id_, which must be set beforehand, through the caller's query, whose
// SQL is replaced and which is closed at the end.
void TfmVendasImpressaoPersonalizadaFortes::CarregaLinhas(db::Query& q)
{
    linhas_.clear();
    q.SetSQLText("select * from AUGC11IP where IPIDENTIFICADOR = :ID order by IPCODIGO");
    q.ParamByName("ID").SetAsString(id_);
    q.Open();
    while (!q.Eof()) {
        LinhaLayoutImpressao l = LinhaLayoutDoRegistro(q);
        l.nome = l.nome.trimmed();
        const QString chave = l.nome.toUpper();
        // The first row by IPCODIGO wins: "qrteX" and "QRTEX " share one key, so the second is
        // ignored.
        if (!linhas_.contains(chave))
            linhas_.insert(chave, l);
        q.Next();
    }
    q.Close();
}

// Prepares everything in a fixed order: kind of print, query, delivery or billing address, layout
// rows, page, bands and then controls. An EAbort passes to the caller; any other standard
// exception is shown and leaves the report prepared only up to that step.
void TfmVendasImpressaoPersonalizadaFortes::GerarImpressaoPedidoVenda(const QString& pedidoA, const QString& pedidoB,
                                                                     const QString& tipo)
{
    TraceScope t("[TfmVendasImpressaoPersonalizadaFortes.GerarImpressaoPedidoVenda]");
    t(pedidoA + " " + pedidoB + " " + tipo);
    report::Report& r = rlVendasImpressaoPersonalizadaFortes;
    pedido_ = pedidoA;
    // These hold the state of one preparation; clearing them makes the options be read again and
    // drops the refusals and masks of the previous layout.
    recusadas_.clear();
    opcoes_.clear();
    mascaraForcada_.clear();
    db::Query aux(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quAux");
    try {
        report::ReportObject* documento = Objeto("qrlaPedidoVenda");
        if (tipo == "ORC") {
            documento->Text = "Orçamento";
            sIdImpPV = "6";
            // A failure to find the station's printer is shown with "1:" and the quotation goes
            // on. A configured printer that does not exist gives an empty name, while an empty
            // line leaves Impressora as it was.
            try {
                const QString impressora = dmGlobal->RetornaLinhaArquivo("ACIPO.INI", 1).trimmed();
                if (!impressora.isEmpty())
                    Impressora = os::PrinterExists(impressora) ? impressora : QString();
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                MostraAviso("1:" + QString::fromUtf8(e.what()));
            }
        } else {
            documento->Text = "Pedido de Vendas";
            // the quotation layout a quotation print left behind is not an order's (as the other order print does)
            if (sIdImpPV == "6")
                sIdImpPV = "5";
            // As a page header, the title band prints on every page instead of once at the start.
            if (sIdImpPV == "12")
                r.FindBand("qrbnTitulo")->Kind = report::BandKind::PageHeader;
        }
        QStringList sql{sqlImpressao};
        QString pedidos = "it.numero_pedido = " + StrToSQL(pedidoA);
        if (!pedidoB.trimmed().isEmpty() && Opcao("PVINTEGRAPENDENCIA") == "S") {
            NumerosPedido = pedidoA + " ; " + pedidoB;
            // The parentheses matter because another condition may follow: "and" binds tighter
            // than "or", so without them the delivery filter would apply to the second order
            // alone.
            pedidos = "(" + pedidos + " or it.numero_pedido = " + StrToSQL(pedidoB) + ")";
        }
        sql << "where " + pedidos;
        if (Opcao("PVOCULTAENTREGUE") == "E")
            sql << "and (it.veitentrega is null or it.veitentrega not in ('E', 'F'))";
        sql << Ordem(Opcao("PVLOCALIZACAO"));
        quVendaImpPer.Close();
        quVendaImpPer.SetSQLText(sql.join("\n"));
        quVendaImpPer.Open();
        // An unset layout falls back to the order layout. CarregaLinhas filters by id_, so this
        // copy has to precede it.
        if (sIdImpPV.isEmpty())
            sIdImpPV = "5";
        id_ = sIdImpPV;

        // the address the user chooses, when the customer has another one
        if (!quVendaImpPer.IsEmpty() && (!quVendaImpPer.FieldByName("ENDERECO_ENTREGA").AsString().trimmed().isEmpty() ||
                                         !quVendaImpPer.FieldByName("ENDERECO_COBRANCA").AsString().trimmed().isEmpty())) {
            const QString resposta = MostraPergunta("Deseja imprimir endereço Principal,de Entrega, ou de Cobrança?",
                                                    {"Principal", "Entrega", "Cobrança"});
            // The three arrays run in parallel: for "Entrega", index 0 binds qrtePedCidade to
            // cidade_entrega. Any other answer, "Principal" included, leaves the bindings as they
            // are.
            const char* const controles[] = {"qrtePedCidade", "qrtePedEndereco", "qrtePedBairro", "qrtePedCep", "qrteUF"};
            const char* const entrega[] = {"cidade_entrega", "endereco_entrega", "bairro_entrega", "cep_entrega",
                                           "estado_entrega"};
            const char* const cobranca[] = {"cidade_Cobranca", "endereco_Cobranca", "bairro_Cobranca", "cep_Cobranca",
                                            "estado_Cobranca"};
            if (resposta == "Entrega" || resposta == "Cobrança")
                for (int i = 0; i < 5; ++i)
                    Objeto(controles[i])->DataField = QString::fromLatin1(resposta == "Entrega" ? entrega[i] : cobranca[i]);
        }

        CarregaLinhas(aux);
        const LinhaLayoutImpressao pagina = Linha("qrVendasImpressaoPersonalizada");
        // Both measures must be positive for the row to define the page; for this row, vertical is
        // the page's length, horizontal its width, and a tamanho of 1 asks for landscape.
        if (pagina.existe && pagina.vertical > 0 && pagina.horizontal > 0) {
            if (pagina.tamanho == 1)
                r.Page.Landscape = rlPaisagem.Page.Landscape;
            r.Page.SetCustom(pagina.horizontal, pagina.vertical);
        } else {
            // a page of 0 by 0 mm prints nothing: the form's A4 and a word to the user
            r.Page.SetCustom(210, 297);
            r.Page.Landscape = false;
            MostraAviso("Layout de impressão incompleto: impresso em A4.");
        }
        report::Band* rodape = r.FindBand("qrbnRodape");
        const int alturaRodape = Pixels(Linha(rodape->Name).tamanho);
        rodape->Height = Mm(alturaRodape);
        // The line, in pixels from the top, below which controls move to the footer. With a page
        // length of 297 and a 40 mm footer: 1173 - 150 = 1023.
        const int linhaRodape = int(std::trunc(3.95 * r.Page.Length)) - alturaRodape;
        report::Band* titulo = r.FindBand("qrbnTitulo");
        // For a band, tamanho is the height and a font size of 0 hides it. The overlay band is
        // skipped so that it keeps its zero height and stays visible.
        for (const auto& b : r.Bands()) {
            if (b->Kind == report::BandKind::Overlay)
                continue;
            const LinhaLayoutImpressao l = Linha(b->Name);
            b->Height = Mm(Pixels(l.tamanho));
            b->Visible = l.fonteTamanho != 0;
        }
        // The controls are collected first because AplicaLinha can move one to another band, which
        // would change the object lists while they are being walked.
        std::vector<std::pair<report::ReportObject*, char>> controles;
        for (const auto& b : r.Bands())
            for (const auto& o : b->Objects())
                controles.emplace_back(o.get(), tipos_.value(o->Name.toUpper()));
        for (auto& [o, k] : controles)
            AplicaLinha(*o, k, titulo, rodape, linhaRodape);
        if (Opcao("PVQTDECONTROLE") == "F")
            rodape->FrameSides = 0;
        // Set after the loop so that these two show even when their layout rows hide them.
        Objeto("qrteVendedor")->Visible = true;
        Objeto("qrtePedNumero")->Visible = true;
        LigaRegrasDaLinha();
        if (!quVendaImpPer.Active())
            quVendaImpPer.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("2:" + QString::fromUtf8(e.what()));
    }
}

// Applies one layout row to one control: binding, position and style, visibility, a possible move
// to the footer, then the mask. The order counts, since the footer move overrides the position and
// visibility set before it.
void TfmVendasImpressaoPersonalizadaFortes::AplicaLinha(report::ReportObject& o, char tipo, report::Band* titulo,
                                                       report::Band* rodape, int linhaRodape)
{
    const LinhaLayoutImpressao l = Linha(o.Name);
    // field binding: identifiers of a column of the database only
    if (tipo == 'T' && !l.campoFisico.isEmpty()) {
        QString coluna;
        // A refused column hides the control and returns at once, so no later step can make it
        // visible again. The name goes to ColunasRecusadas and the log.
        if (!ColunaValida(l, quVendaImpPer, TabelasDoAlias(), coluna)) {
            o.Visible = false;
            recusadas_ << o.Name;
            Log("[TfmVendasImpressaoPersonalizadaFortes.GerarImpressaoPedidoVenda]",
                "Coluna recusada em " + o.Name + ": " + l.tabela + "." + l.campoFisico);
            return;
        }
        // The row's column replaces whatever binding the control had, including one to the company
        // data set.
        o.DataSetName = "quVendaImpPer";
        o.DataField = l.campoFisico;
    }
    const int topo = Pixels(l.vertical), esquerda = Pixels(l.horizontal);
    if (tipo == 'I' || tipo == 'P' || tipo == 'B') {
        // One positive coordinate is enough to show a picture or bar code: 0 and 10 shows it, 0
        // and 0 hides it.
        o.Visible = !(l.vertical <= 0 && l.horizontal <= 0);
        o.Left = Mm(esquerda);
        o.Top = Mm(topo);
        if (l.altura > 0)
            o.Height = Mm(Pixels(l.altura));
    } else if (tipo == 'D') {
        // A drawing takes only its position from the row; its size stays that of the design.
        o.Left = Mm(esquerda);
        o.Top = Mm(topo);
    } else {
        if (!l.fonte.isEmpty())
            o.Font.Family = l.fonte;
        // Copied even when it is 0, which is the mark for a hidden control tested further down.
        o.Font.Size = l.fonteTamanho;
        o.Left = Mm(esquerda);
        o.Top = Mm(topo);
        if (l.altura > 0)
            o.Height = Mm(Pixels(l.altura));
        if (!l.fonteCor.isEmpty()) {
            try {
                o.Font.Color = report::ColorFromName(l.fonteCor);
            } catch (const std::exception&) {
                // a colour the engine does not know keeps the design's
            }
        }
        if (tipo == 'L' && l.assumeTexto == "S")
            o.Text = l.campoNome;
        if (l.tamanho > 0) {
            // A given width is fixed, so automatic sizing is switched off. A zero or negative
            // tamanho keeps the current width.
            o.Width = Mm(Pixels(l.tamanho));
            o.AutoSize = false;
        }
        // The value -1 is not a width but an order to move the control to the title band, at the
        // same top.
        if (l.tamanho == -1 && titulo && o.Parent != titulo)
            rlVendasImpressaoPersonalizadaFortes.MoveObject(o, *titulo, o.Top);
    }
    // A font size of 0 hides every kind. Pictures and bar codes must also have passed the
    // coordinate test above, while the other kinds become visible even if the design hid them.
    o.Visible = l.fonteTamanho != 0 && (o.Visible || !(tipo == 'I' || tipo == 'P' || tipo == 'B'));
    // a label, field text or memo laid out below the footer line prints in the footer
    if ((tipo == 'L' || tipo == 'T' || tipo == 'M') && rodape && o.Parent != rodape && o.Parent->Kind != report::BandKind::Overlay &&
        topo > linhaRodape) {
        // The top becomes relative to the footer: 1100 pixels against a line at 1023 leaves 77, or
        // 20.53 mm.
        rlVendasImpressaoPersonalizadaFortes.MoveObject(o, *rodape, Mm(topo - linhaRodape));
        o.Top = Mm(topo - linhaRodape);
        // Overrides the visibility decided above, so a font size of 0 does not hide a control
        // moved here.
        o.Visible = true;
        if (l.altura > 0) {
            // The height is fixed, so growing and automatic sizing are switched off to keep it.
            o.Height = Mm(Pixels(l.altura));
            o.AutoSize = false;
            o.AutoStretch = false;
            if (o.Kind == report::ObjectKind::Memo)
                o.WordWrap = true;
        }
        if (tipo == 'T')
            textoDeEdicao_ << o.Name;
    }
    // A blank mask in the row keeps the design's. For a field text the name is also recorded in
    // mascaraForcada_, as its value then prints as a number; a total needs only the mask.
    if (!l.mascara.trimmed().isEmpty() && (tipo == 'T' || tipo == 'R')) {
        o.Mask = l.mascara;
        if (tipo == 'T')
            mascaraForcada_ << o.Name;
    }
}

ui::PrintOptions TfmVendasImpressaoPersonalizadaFortes::OpcoesImpressao() const
{
    ui::PrintOptions o;
    // An empty name leaves the choice to the default printer.
    o.Printer = Impressora;
    return o;
}

// Shows the report as it stands, so GerarImpressaoPedidoVenda has to run first; the call is modal.
void TfmVendasImpressaoPersonalizadaFortes::Visualiza()
{
    rlVendasImpressaoPersonalizadaFortes.PreviewModal();
}
