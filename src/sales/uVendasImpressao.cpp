// The standard order print: the layout switched by the company options, the computed texts of the header,
// items and summary, and the printed mark of the order.
#include "sales/uVendasImpressao.h"
#include "core/uChaves.h"
#include "sales/uVendasImpressaoInterno.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>
#include <cmath>

namespace impressaovendas {

// Returns an empty string while dmGlobal is null, so each comparison with an option letter fails
// and the caller takes its default branch. The trim lets a padded column value still match a
// single letter.
QString OpcaoEmpresa(const char* coluna) { return dmGlobal ? dmGlobal->ParamEmpresa(coluna).trimmed() : QString(); }

// The pair of code and sequence picks the text. Callers here pass the order number with -1 for the
// text of the whole order, the order number with an item's COD for the text of that item, and
// "FIXO" with -1 for the fixed message of the summary. dmGlobal must exist, since it is
// dereferenced without a test.
QString ObservacaoVenda(const QString& codigo, int sequencia)
{
    return vendas::TextoDe(vendas::Valor(*dmGlobal,
                                         "select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'V' and "
                                         "OBSEQUENCIA = ?",
                                         {codigo, sequencia}));
}

// Reads the same text that kSqlVendaPadrao joins in as VOTEXTO, for callers that hold only the
// order number.
QString TextoObservacaoPedido(const QString& numero)
{
    return vendas::TextoDe(vendas::Valor(*dmGlobal, "select VOTEXTO from AVEC85VO where VECODIGO = ?", {numero}));
}

// Builds the volume text of a collection item, or an empty string when the code does not begin
// with "COL" or its packing has no products. The empty result matters: qrbnItemExtraBeforePrint
// reads it as nothing to print.
QString RotuloVolumesColecao(const QString& codigo, double valorUnitario, const QString& mascara)
{
    if (!codigo.startsWith("COL")) return {};
    // The packing code is the three characters after the prefix, so "COL012" counts the products
    // whose COD_EMB_COLECAO is "012".
    const int n = vendas::Valor(*dmGlobal, "select count(*) from ACEC1101 where COD_EMB_COLECAO = ?",
                                {codigo.mid(3, 3)})
                      .toInt();
    // no product under that packing: nothing to divide by
    if (n <= 0) return {};
    // The unit price is split evenly over the products counted: a price of 100 with 4 products
    // gives "4 volumes x " and then 25 in the given mask.
    return QString::number(n) + " volumes x " + db::FormatFloat(mascara, valorUnitario / n);
}

// Each test below may replace the text chosen by the one before it, so the order of the tests is
// the order of precedence, with the last match winning. Moving one changes what prints when
// several options are on together.
QString DescricaoItemImpressao(const QString& produto, const QString& descricao, const QString& comercial,
                               const QString& complemento, const QString& observacao, const QString& cliente)
{
    QString d = descricao;
    if (OpcaoEmpresa("PRSALVARDESCCOM") == "S") d = comercial;
    if (ProdutoGenerico(produto)) d = observacao;
    // This starts again from the plain description, so under "A" neither the commercial
    // description nor the item's own remark survives.
    if (OpcaoEmpresa("IMPRIMIRCOMPLPRODNF") == "A") d = descricao + " " + complemento;
    if (OpcaoEmpresa("NFDESCRICAOALT") == "S") {
        // The alternative description is looked up for the pair of product and customer, with one
        // query per printed item while the option is on.
        const QString alternativa = vendas::TextoDe(vendas::Valor(
            *dmGlobal,
            "select first 1 DADESCRICAO from ACEC11DA where PRCODIGO = ? and DACODIGOEMITENTE = ? and "
            "DAIDENTIFICADOR = 'C'",
            {produto, cliente}));
        // A missing or blank alternative leaves the text chosen so far, so the item never loses
        // its description here.
        if (!alternativa.trimmed().isEmpty()) d = alternativa;
    }
    return d;
}

// One table row makes both the caption and the value label, with the same left, width and
// alignment, so the two bands stay lined up. A new column needs only its row in the table and a
// line that fills its value label by name.
void AdicionaColunasItens(report::Band& titulos, report::Band& itens, std::span<const ColunaItem> colunas)
{
    for (const ColunaItem& c : colunas) {
        report::ReportObject& t = titulos.AddLabel(c.titulo, c.left, 0, QString::fromUtf8(c.caption), c.width);
        t.Alignment = c.alinhamento;
        t.Font.Bold = true;
        // The value label starts empty; the BeforePrint of the item band fills it for each record.
        itens.AddLabel(c.texto, c.left, 0, {}, c.width).Alignment = c.alinhamento;
    }
}

} // namespace impressaovendas

using namespace impressaovendas;

// Gives a null image when there is no company record, no LOGO01 field, a null field, or bytes that
// Qt cannot decode. Callers get no error, just a picture without content.
QImage LogotipoEmpresa()
{
    QImage logo;
    if (dmGlobal && dmGlobal->quEmpresa.Active() && !dmGlobal->quEmpresa.IsEmpty())
        if (const db::Field* f = dmGlobal->quEmpresa.FindField("LOGO01"))
            if (!f->IsNull()) logo.loadFromData(f->AsBytes());
    return logo;
}

// Proposes a file name only when PVQTDECONTROLE is "E"; otherwise it is empty. Customer "ANA",
// order "123", issued in 2024, gives "ANA-123-2024".
QString NomeExportacaoPedido(const QString& cliente, const QString& numero, const QDateTime& emissao)
{
    if (OpcaoEmpresa("PVQTDECONTROLE") != "E") return {};
    return cliente + "-" + numero + "-" + emissao.toString("yyyy");
}

namespace {

// The outer joins keep the order printable when a customer, seller, carrier or table is not found.
// The delivery, billing and order addresses carry the suffixes _ENTREGA, _COBRANCA and _PEDIDO on
// the same four base names, which the header handler relies on to switch address. City and state
// are joined with ||, so a null in either makes the whole text null.
const QString kSqlVendaPadrao = R"(select v.NUMERO_PEDIDO, v.CODIGO_CLIENTE, v.CODIGO_VENDEDOR, v.DATA_EMISSAO,
  v.DATA_ENTREGA, v.OPERACAO, v.ENTREGUE, v.TABELA_VENCIMENTO, v.AUX1, v.CODIG_TRANSPORTADORA, v.DESCONTO_GERAL,
  v.OPERADOR, v.VALOR_TOTAL, v.FRETE, v.VALOR_IPI, v.COD_REPRES, v.CODIGO_ENTREGA,
  c.NOME, c.ENDERECO, c.BAIRRO, c.CIDADE || '/' || c.ESTADO as CIDADE, c.ESTADO, c.CEP, c.FAX, c.TELEFONE1,
  c.TELEFONE2, c.CGC_CNPJ, c.CLIE, c.CONTATO, c.EMAIL, c.OBSERVACAO, c.TIPO_CLIENTE,
  c.ENDERECO_ENTREGA, c.BAIRRO_ENTREGA, c.CIDADE_ENTREGA || '/' || c.ESTADO_ENTREGA as CIDADE_ENTREGA,
  c.CEP_ENTREGA, c.ENDERECO_COBRANCA, c.BAIRRO_COBRANCA, c.CIDADE_COBRANCA || '/' || c.ESTADO_COBRANCA as
  CIDADE_COBRANCA, c.CEP_COBRANCA,
  e.ENDERECO as ENDERECO_PEDIDO, e.BAIRRO as BAIRRO_PEDIDO, e.CIDADE || '/' || e.ESTADO as CIDADE_PEDIDO,
  e.CEP as CEP_PEDIDO, ope.DESC_OP_NF as DESCRICAO_OPERACAO, tab.DESCRICAO as DESCRICAO_TABELA, vo.VOTEXTO,
  ven.FNOME as NOME_VENDEDOR, tra.FNOME as NOME_TRANSPORTADORA, rep.FNOME as NOME_REPRESENTANTE
from AVEC8501 v
left outer join AUGC0301 c on c.CODIGO_CLIENTE = v.CODIGO_CLIENTE
left outer join AUGC0301 e on e.CODIGO_CLIENTE = v.CODIGO_ENTREGA
left outer join AFVC0901 ope on ope.COD_OP = )" + chaves::SQLOperacao("v.OPERACAO") + R"(
left outer join AFVT0101 tab on tab.CODIGO = v.TABELA_VENCIMENTO
left outer join AVEC85VO vo on vo.VECODIGO = v.NUMERO_PEDIDO
left outer join AUGC0501 ven on ven.FCOD = v.CODIGO_VENDEDOR and ven.FTIPO = 'V'
left outer join AUGC0501 tra on tra.FCOD = v.CODIG_TRANSPORTADORA and tra.FTIPO = 'T'
left outer join AUGC0501 rep on rep.FCOD = v.COD_REPRES and rep.FTIPO = 'V'
where v.NUMERO_PEDIDO = :pcod)";

// Product columns get aliases such as PRDESCRICAO and PRESTOQUE so that they do not collide with
// the columns of it.*. The text must end in its where clause, because AbreDados appends a further
// condition and the order clause, and those refer to the aliases it, prod and loc.
const char* const kSqlItemPadrao = R"(select it.*, prod.DESCRICAO as PRDESCRICAO, prod.PRDESCRICAOCOMERCIAL,
  prod.COMPLEMENTO_DESC, prod.COM_FAB_S_FS, prod.ESTOQUE as PRESTOQUE, prod.OUTRO_CODIGO, prod.PRPOSICIONAMENTO,
  prod.PESO_BRUTO as PRPESOBRUTO, prod.NO_VOLUMES, prod.PRCODIGOFORNECEDOR, prod.PRCOR,
  loc.DESCRICAO as LEDESCRICAO, gru.CODCABECALHO, emb.MULTIPLICA_OU_DIVIDE, emb.DESCRICAO as EMBDESCRICAO
from AVEC85IT it
left outer join ACEC1101 prod on prod.CODIGO = it.CODIGO
left outer join ACEC1401 loc on loc.CODIGO = it.LECODIGO
left outer join ACEC1201 gru on gru.CODIGO = prod.GRUPO
left outer join ACEC1301 emb on emb.CODIGO = prod.COD_EMB_COLECAO
where it.NUMERO_PEDIDO = :pcod1)";

// A postal code of eight digits with its mask; any other text as stored.
QString CepComMascara(const QString& cep)
{
    // The pattern is compiled once and reused. "12345678" becomes "12345-678", while a code stored
    // with its dash does not match and passes unchanged.
    static const QRegularExpression oito("^\\d{8}$");
    return oito.match(cep).hasMatch() ? cep.left(5) + "-" + cep.mid(5) : cep;
}

QString MoedaPadrao(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }

// The columns of the item line.
const impressaovendas::ColunaItem colunasPadrao[] = {
    {"qrlaSq", "qrteSq", "Sq.", 0, 7, report::HAlign::Left},
    {"qrlaCodigo", "qrteCodigo", "Código", 7, 25, report::HAlign::Left},
    {"qrlaDescricao", "qrteDescricao", "Descrição", 32, 45, report::HAlign::Left},
    {"qrlaObs", "qrteObs", "Obs.", 77, 18, report::HAlign::Left},
    {"qrlaLocal", "qrteLocal", "Local", 95, 20, report::HAlign::Left},
    {"qrlaUn", "qrteUn", "Un", 115, 8, report::HAlign::Left},
    {"qrlaQtde", "qrteQtde", "Qtde", 123, 14, report::HAlign::Right},
    {"qrlaValor", "qrteValor", "Vlr. Unit.", 137, 18, report::HAlign::Right},
    {"qrlaDesc", "qrteDesc", "% Desc.", 155, 12, report::HAlign::Right},
    {"qrlaTotal", "qrteTotal", "Total", 167, 23, report::HAlign::Right},
};

} // namespace

// Builds the whole layout in code, in millimetres: A4 less two margins of 10 leaves the 190 that
// the widest objects use. Objects are later reached by name, so a renamed one must be renamed in
// the handlers too. dmGlobal must already exist, since both queries take its database and
// transaction.
TfmVendasImpressao::TfmVendasImpressao()
    : report::Report("qrPedidoVendas"), qvenda(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "qvenda"),
      qitem(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "qitem")
{
    Title = "IMPRESSÃO DE PEDIDO DE VENDA";
    Page.SetPaper("A4");
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    // The header SQL is fixed and set once here; the item SQL is set in AbreDados, where its
    // filter and order are known.
    qvenda.SetSQLText(kSqlVendaPadrao);
    SetDataSet("qvenda", &qvenda);
    // The registered name is the one used by the summary expressions, as in Sum(qitem.QUANTIDADE).
    SetDataSet("qitem", &qitem);
    using report::BandKind;
    using report::ObjectKind;

    report::Band& ca = AddBand(BandKind::PageHeader, "qrbnCabecalho", 66);
    ca.Add(ObjectKind::Image, "qrimLogo", 0, 0, 30, 20);
    ca.AddLabel("qrlaEmpresa", 35, 0, {}, 90).Font.Bold = true;
    ca.AddLabel("qrlaEmpresaEndereco", 35, 5, {}, 90);
    ca.AddLabel("qrlaEmpresaCidade", 35, 10, {}, 60);
    ca.AddLabel("qrlaEmpresaCEP", 95, 10, {}, 30);
    ca.AddLabel("qrlaEmpresaFone", 35, 15, {}, 90);
    ca.AddLabel("qrlaEmpresaCNPJ", 35, 20, {}, 90);
    ca.AddLabel("qrlaTitulo", 130, 0, "PEDIDO DE VENDA", 60).Font.Bold = true;
    ca.AddLabel("qrlaNumero", 130, 5, {}, 60);
    ca.AddLabel("qrlaEmissao", 130, 10, {}, 60);
    ca.AddLabel("qrlaEntrega", 130, 15, {}, 60);
    ca.AddLabel("qrlaObservacao", 130, 20, {}, 60);
    ca.AddLabel("qrlaCliente", 0, 27, {}, 130);
    // Stays hidden unless ContatoAC is set, which the header handler checks.
    ca.AddLabel("qrlaAC", 130, 27, {}, 60).Visible = false;
    ca.AddLabel("qrteEndereco", 0, 32, {}, 120);
    ca.AddLabel("qrteBairro", 120, 32, {}, 70);
    ca.AddLabel("qrteCidade", 0, 37, {}, 90);
    ca.AddLabel("qrteCEP", 90, 37, {}, 30);
    ca.AddLabel("qrteFoneCliente", 120, 37, {}, 70);
    ca.AddLabel("qrteCNPJ", 0, 42, {}, 60);
    ca.AddLabel("qrteIE", 60, 42, {}, 60);
    ca.AddLabel("qrteEmail", 120, 42, {}, 70);
    ca.AddLabel("qrteOperacao", 0, 47, {}, 90);
    ca.AddLabel("qrteTabela", 90, 47, {}, 100);
    ca.Add(ObjectKind::Memo, "qrmeObservacao", 0, 53, 190, 5);
    // The handlers capture this object's address, so the report has to stay in place for as long
    // as its bands can print.
    ca.BeforePrint = [this](report::Band&, bool& imprime) { qrbnCabecalhoBeforePrint(imprime); };

    report::Band& ti = AddBand(BandKind::ColumnHeader, "qrbnTitulos", 6);
    report::Band& de = AddBand(BandKind::Detail, "qrbnItens", 5);
    // Ties the band to the item query, so it runs once for each item record.
    de.DataSet = &qitem;
    impressaovendas::AdicionaColunasItens(ti, de, colunasPadrao);
    // The description column is just 45 wide, so longer texts wrap and the label grows instead of
    // being cut.
    FindObject("qrteDescricao")->WordWrap = true;
    FindObject("qrteDescricao")->AutoStretch = true;
    // The mark and the box below share the 7 millimetres of the sequence column. That is why
    // qrPedidoVendasBeforePrint shows either these two or the sequence, and never both.
    report::ReportObject& marca = de.AddLabel("qrteMarcaEstoque", 4, 0, {}, 3);
    marca.Visible = false;
    report::ReportObject& caixa = de.Add(ObjectKind::Shape, "qrshAssinala", 0, 0.5, 3, 3);
    caixa.Shape = report::ShapeKind::Rectangle;
    caixa.Visible = false;
    de.BeforePrint = [this](report::Band&, bool& imprime) { qrbnItensBeforePrint(imprime); };

    // A child of the item band for the collection volumes and the item memo. Its own handler
    // decides, item by item, whether it prints.
    report::Band& ex = AddBand(BandKind::Child, "qrbnItemExtra", 5);
    ex.Master = &de;
    ex.AddLabel("qrlaVolume", 32, 0, {}, 60);
    ex.Add(ObjectKind::Memo, "qrmeItem", 92, 0, 98, 5).Visible = false;
    ex.BeforePrint = [this](report::Band&, bool& imprime) { qrbnItemExtraBeforePrint(imprime); };

    report::Band& re = AddBand(BandKind::Summary, "qrbnResumo", 62);
    // The totals differ only in name, place, expression and mask. The lambda holds a reference to
    // the local band and is used only inside this constructor.
    auto soma = [&re](const char* nome, double left, const QString& expressao, const QString& mascara) {
        report::ReportObject& o = re.Add(ObjectKind::Expression, nome, left, 1, 30, 5);
        o.Text = expressao;
        o.Mask = mascara;
        o.Alignment = report::HAlign::Right;
    };
    re.AddLabel("qrlaItens", 0, 1, "Itens:", 15);
    soma("qrexItens", 15, "Count", "0");
    soma("qrexQuantidade", 93, "Sum(qitem.QUANTIDADE)", "###,###,##0.00");
    soma("qrexTotal", 160, "Sum(qitem.TOTAL_UNIT)", "###,###,###,##0.00");
    re.AddLabel("qrlaDescontoGeral", 0, 8, "Desconto Geral", 30);
    re.AddLabel("qrteDescontoGeral", 30, 8, {}, 30);
    re.AddLabel("qrlaValorIPI", 65, 8, "Valor do IPI", 25);
    re.AddLabel("qrteValorIPI", 90, 8, {}, 30);
    re.AddLabel("qrlaFrete", 125, 8, "Frete", 12);
    re.AddLabel("qrteFrete", 137, 8, {}, 25);
    re.AddLabel("qrteTipoFrete", 162, 8, {}, 28);
    re.AddLabel("qrlaValorTotal", 125, 13, "Valor Total", 25).Font.Bold = true;
    re.AddLabel("qrteValorTotal", 150, 13, {}, 40).Alignment = report::HAlign::Right;
    re.AddLabel("qrlaPesoBruto", 0, 13, {}, 60);
    re.AddLabel("qrlaVolumes", 60, 13, {}, 60);
    re.AddLabel("qrteVendedor", 0, 19, {}, 95);
    re.AddLabel("qrteTransportadora", 95, 19, {}, 95);
    re.AddLabel("qrteRepresentante", 0, 24, {}, 95);
    re.AddLabel("qrteOperador", 95, 24, {}, 95);
    re.Add(ObjectKind::Memo, "qrmeMensagemFixa", 0, 30, 190, 5);
    re.Add(ObjectKind::Memo, "qrmeObsAdicional", 0, 36, 190, 5).Visible = false;
    // Draws the two signature lines, at 0 and at 100, each 80 wide to match the captions placed
    // under them. The name depends on x being exactly 0 for the first one.
    for (double x : {0.0, 100.0}) {
        report::ReportObject& l = re.Add(ObjectKind::Shape, x == 0 ? "qrshAssCliente" : "qrshAssOperador", x, 53,
                                         80, 0.5);
        l.Shape = report::ShapeKind::HorizontalLine;
    }
    re.AddLabel("qrlaAssCliente", 0, 55, "Ass. Cliente", 80);
    re.AddLabel("qrlaAssOperador", 100, 55, "Ass. Operador", 80);
    re.BeforePrint = [this](report::Band&, bool& imprime) { qrbnResumoBeforePrint(imprime); };

    // Follows the summary and carries the order's observation text. The header handler fills it,
    // and Orcamento enables the band for quotations.
    report::Band& au = AddBand(BandKind::Child, "qrbnResumoAuxiliar", 6);
    au.Master = &re;
    report::ReportObject& rt = au.Add(ObjectKind::RichText, "qrreObservacao", 0, 0, 190, 5);
    rt.Rich = report::RichFormat::Plain;

    report::FontSpec arial;
    arial.Family = "Arial";
    arial.Size = 8;
    // Gives every object the same font and keeps only its bold flag. It must run after the last
    // object is added; a size set before it would be lost, which is why Orcamento changes its font
    // size later.
    for (auto& b : Bands())
        for (auto& o : b->Objects()) {
            const bool negrito = o->Font.Bold;
            o->Font = arial;
            o->Font.Bold = negrito;
        }
    BeforePrint = [this](report::Report&) { qrPedidoVendasBeforePrint(); };
    // The order is marked only when the result says that it was printed, so a preview closed
    // without printing leaves it unmarked.
    AfterPrint = [this](report::Report&, const report::PrintResult& r) {
        if (r.Printed()) MarcaPedidoImpresso();
    };
}

TfmVendasImpressao::~TfmVendasImpressao() = default;

QString TfmVendasImpressao::Opcao(const char* coluna) const { return OpcaoEmpresa(coluna); }

// The name must be one created by the constructor, as the object found is used without a test. The
// same holds for Mostra.
void TfmVendasImpressao::Texto(const char* objeto, const QString& texto) { FindObject(objeto)->Text = texto; }

void TfmVendasImpressao::Mostra(const char* objeto, bool visivel) { FindObject(objeto)->Visible = visivel; }

// Opens header and items for one order and has to run before the report is prepared, previewed or
// printed, since the handlers read the current record of qvenda. Closing first lets the same
// object be loaded again with another number.
void TfmVendasImpressao::AbreDados(const QString& numero, const QString& ordem)
{
    TraceScope t("[TfmVendasImpressao.AbreDados]");
    qvenda.Close();
    qvenda.ParamByName("pcod").SetValue(numero);
    qvenda.Open();
    QString sql = kSqlItemPadrao;
    // The coalesce keeps items whose OBS is null; comparing null directly would give unknown, and
    // the where clause would drop them.
    if (Opcao("PVQTDECONTROLE") == "C" || Opcao("GPITEMGENERICO") == "V")
        sql += "\n  and coalesce(it.OBS, '') <> 'COLECAO FECHADA'";
    qitem.Close();
    // The order text goes in as it stands after the conditions, so it must be a complete "Order
    // by" clause or empty. The parameter is set after the text that declares it.
    qitem.SetSQLText(sql + "\n" + ordem);
    qitem.ParamByName("pcod1").SetValue(numero);
    qitem.Open();
}

// Reads the company options before the bands print and leaves the results for the item handlers in
// visibility, in the Tag of two labels and in the member flags. This way the options about columns
// are resolved once rather than for each item.
void TfmVendasImpressao::qrPedidoVendasBeforePrint()
{
    // The item band adds to both totals and the summary reads them. Without this reset, preparing
    // the same object a second time would count its items twice.
    PesoBruto = 0;
    Volumes = 0;
    // Operation "00000" prints as a pending order; with any other operation the stored ENTREGUE
    // text appears.
    Texto("qrlaObservacao", qvenda.FieldByName("OPERACAO").AsString() == "00000"
                                ? QString("PENDÊNCIA")
                                : qvenda.FieldByName("ENTREGUE").AsString());
    report::ReportObject* logo = FindObject("qrimLogo");
    logo->Visible = Opcao("CABECALHO") == "S";
    if (logo->Visible) logo->Picture = LogotipoEmpresa();
    const QString controle = Opcao("PVQTDECONTROLE");
    const bool desconto = controle != "D";
    // "D" removes the discount in both places, the summary line and the item column, captions
    // included.
    for (const char* o : {"qrlaDescontoGeral", "qrteDescontoGeral", "qrlaDesc", "qrteDesc"}) Mostra(o, desconto);
    const bool ipi = qvenda.FieldByName("VALOR_IPI").AsFloat() > 0;
    Mostra("qrlaValorIPI", ipi);
    Mostra("qrteValorIPI", ipi);
    const QString completo = Opcao("PVCOMPLETO");
    const bool peso = completo == "C" || completo == "A";
    Mostra("qrlaPesoBruto", peso);
    Mostra("qrlaVolumes", peso);

    const QString localizacao = Opcao("PVLOCALIZACAO"), modo = Opcao("VLR_MVTO");
    // The first flag decides whether the column shows, the second what it holds. "S" alone shows
    // the location description, "P" shows the positioning, and VLR_MVTO "L" shows the positioning
    // whatever PVLOCALIZACAO says. "F" affects only the second flag, so by itself it does not
    // bring the column up.
    const bool local = localizacao == "S" || localizacao == "P" || modo == "L";
    const bool posicionamento = localizacao == "P" || localizacao == "F" || modo == "L" ||
                                Opcao("UGUTILIZAINTEGRA") == "A";
    Mostra("qrlaLocal", local);
    Mostra("qrteLocal", local);
    Texto("qrlaLocal", posicionamento ? "Posicionamento" : "Local");
    // The Tag carries the choice to the item handler: 1 prints PRPOSICIONAMENTO, 0 prints
    // LEDESCRICAO.
    FindObject("qrteLocal")->Tag = posicionamento ? 1 : 0;
    // Orcamento has already set this Tag to 3 to show the unit, so the reset is limited to real
    // orders.
    if (!orcamento_) FindObject("qrteObs")->Tag = 0;
    const bool assinala = Opcao("PVQTDEASSINALA") == "S";
    Mostra("qrshAssinala", assinala);
    Mostra("qrteMarcaEstoque", assinala);
    Mostra("qrlaSq", !assinala);
    Mostra("qrteSq", !assinala);
    // With PVQTDECONTROLE "S" as well, the location moves into the remark column through Tag 1 or
    // 2 and the location column disappears, so the same information is not printed twice.
    if (assinala) {
        Texto("qrlaLocal", "Em Estoque");
        if (controle == "S") {
            if (localizacao == "S") {
                Texto("qrlaObs", "Localização");
                FindObject("qrteObs")->Tag = 1;
            } else if (localizacao == "P" || modo == "L") {
                Texto("qrlaObs", "Posicionamento");
                FindObject("qrteObs")->Tag = 2;
            }
            Mostra("qrlaLocal", false);
            Mostra("qrteLocal", false);
        }
    }
    // Kept in a member because the extra band needs it for each item to decide whether the memo
    // alone justifies printing.
    memoItem_ = Opcao("IMPRIMIRCOMPLPRODNF") == "I";
    Mostra("qrmeItem", memoItem_);
    ocultaServico_ = Opcao("PVOCULTARSRV") == "S";
    Mostra("qrmeObsAdicional", ObservacaoAdicional);
    if (ObservacaoAdicional) Texto("qrmeObsAdicional", qvenda.FieldByName("VOTEXTO").AsString());
    // Read once per run and kept, since the page header handler uses it on each page.
    observacaoPagamento_ = ObservacaoVenda(qvenda.FieldByName("NUMERO_PEDIDO").AsString(), -1);
}

// Fills the header from the current qvenda record, and also the observation of the band after the
// summary. The print flag is left alone, so the header is never suppressed here.
void TfmVendasImpressao::qrbnCabecalhoBeforePrint(bool&)
{
    auto campo = [this](const char* c) { return qvenda.FieldByName(c).AsString(); };
    Texto("qrmeObservacao", observacaoPagamento_ + "\n");
    Texto("qrreObservacao", observacaoPagamento_);
    Texto("qrlaEmpresa", dmGlobal->ParamEmpresa("NOME"));
    Texto("qrlaEmpresaEndereco", dmGlobal->ParamEmpresa("ENDERECO"));
    Texto("qrlaEmpresaCidade", dmGlobal->ParamEmpresa("CIDADE") + "/" + dmGlobal->ParamEmpresa("ESTADO"));
    Texto("qrlaEmpresaCEP", "CEP: " + dmGlobal->ParamEmpresa("CEP"));
    Texto("qrlaEmpresaFone", "Fone:" + dmGlobal->ParamEmpresa("FONE") + " Fax:" + dmGlobal->ParamEmpresa("FAX"));
    Texto("qrlaEmpresaCNPJ", dmGlobal->ParamEmpresa("CICCGC"));
    // A quotation shows the text composed in Orcamento in place of the order number.
    Texto("qrlaNumero", orcamento_ ? numeroOrcamento_ : "Nº " + campo("NUMERO_PEDIDO"));
    Texto("qrlaEmissao", "Emissão: " + qvenda.FieldByName("DATA_EMISSAO").AsDateTime().toString("dd/MM/yy"));
    Texto("qrlaEntrega", "Entrega: " + qvenda.FieldByName("DATA_ENTREGA").AsDateTime().toString("dd/MM/yy"));
    Texto("qrlaCliente", campo("CODIGO_CLIENTE") + " - " + campo("NOME"));
    // the address the caller chose, under the print option "E"; the main one otherwise
    QString sufixo;
    // With "Entrega" chosen, the suffix turns ENDERECO into ENDERECO_ENTREGA, and likewise for
    // district, city and postal code. "Pedido" applies only when the order has a delivery code;
    // without one the main address prints rather than blank lines.
    if (Opcao("VLR_MVTO") == "E") {
        if (Endereco == "Entrega")
            sufixo = "_ENTREGA";
        else if (Endereco == QString("Cobrança"))
            sufixo = "_COBRANCA";
        else if (Endereco == "Pedido" && !campo("CODIGO_ENTREGA").trimmed().isEmpty())
            sufixo = "_PEDIDO";
    }
    // A new kind of address needs all four suffixed columns in kSqlVendaPadrao, because the suffix
    // goes onto each name.
    auto endereco = [&](const QString& c) { return qvenda.FieldByName(c + sufixo).AsString(); };
    Texto("qrteEndereco", endereco("ENDERECO"));
    Texto("qrteBairro", endereco("BAIRRO"));
    Texto("qrteCidade", endereco("CIDADE"));
    Texto("qrteCEP", CepComMascara(endereco("CEP")));
    // a caption prints only with its value
    Texto("qrteFoneCliente", campo("FAX").trimmed().isEmpty() ? campo("TELEFONE1")
                                                                : campo("TELEFONE1") + " Fax:" + campo("FAX"));
    Texto("qrteCNPJ", campo("CGC_CNPJ"));
    Texto("qrteIE", campo("CLIE"));
    Texto("qrteEmail", campo("EMAIL"));
    Texto("qrteOperacao", campo("OPERACAO") + " - " + campo("DESCRICAO_OPERACAO"));
    Texto("qrteTabela", campo("TABELA_VENCIMENTO") + " - " + campo("DESCRICAO_TABELA"));
    Mostra("qrlaAC", ContatoAC);
    if (ContatoAC) {
        QString contato = campo("CONTATO");
        if (TdmVendas* v = dmVendas(); v && v->quVenda.Active() && !v->quVenda.IsEmpty())
            contato = vendas::TextoDe(vendas::Valor(*dmGlobal,
                                                    "select CONTATO from AUGC0301 where CODIGO_CLIENTE = ?",
                                                    {v->quVenda.FieldByName("CODIGO_CLIENTE").AsString()}));
        Texto("qrlaAC", "A/C: " + contato);
    }
}

// Fills the line for the current item and adds its weight and volumes to the totals. The adding
// comes before the test that hides an item, so hidden items still count in the summary.
void TfmVendasImpressao::qrbnItensBeforePrint(bool& imprime)
{
    auto campo = [this](const char* c) { return qitem.FieldByName(c).AsString(); };
    auto numero = [this](const char* c) { return qitem.FieldByName(c).AsFloat(); };
    const double q = numero("QUANTIDADE");
    PesoBruto += numero("PRPESOBRUTO") * q;
    const double v = numero("NO_VOLUMES");
    // NO_VOLUMES either multiplies or divides the quantity: 10 units with 2 volumes give 20 under
    // "M" and 5 otherwise. An item without a positive figure counts as one volume whatever its
    // quantity, which also avoids dividing by zero.
    if (v > 0)
        Volumes += campo("MULTIPLICA_OU_DIVIDE") == "M" ? q * v : q / v;
    else
        Volumes += 1;
    // Suppresses the line when PVOCULTARSRV is "S" and the product's COM_FAB_S_FS is "7"; the
    // labels are then left unfilled.
    if (ocultaServico_ && campo("COM_FAB_S_FS") == "7") {
        imprime = false;
        return;
    }
    const QString produto = campo("CODIGO");
    Texto("qrlaVolume", RotuloVolumesColecao(produto, numero("VALOR"), "###,###,###,###,##0.00"));
    // The item's COD serves as the sequence of its observation, and the company option decides
    // which complement is joined to it.
    QString memo = ObservacaoVenda(campo("NUMERO_PEDIDO"), qitem.FieldByName("COD").AsInteger());
    const QString complemento = Opcao("IMPRIMIRCOMPLPRODNF");
    if (complemento == "I")
        memo += campo("VEITINFORMACAO").trimmed();
    else if (complemento == "S")
        memo += campo("COMPLEMENTO_DESC").trimmed();
    Texto("qrmeItem", memo);

    QString codigo = produto;
    const QString cabecalho = campo("CODCABECALHO");
    // CODCABECALHO of the product's group can replace the printed code by the complement or by the
    // other code. The integration option is tested last, so under "A" the supplier's code wins
    // over both.
    if (cabecalho == "2") codigo = campo("COMPLEMENTO_DESC");
    if (cabecalho == "3") codigo = campo("OUTRO_CODIGO");
    if (Opcao("UGUTILIZAINTEGRA") == "A") codigo = campo("PRCODIGOFORNECEDOR");
    Texto("qrteCodigo", codigo);
    Texto("qrteDescricao", DescricaoItemImpressao(produto, campo("PRDESCRICAO"), campo("PRDESCRICAOCOMERCIAL"),
                                                  campo("COMPLEMENTO_DESC"), campo("OBS"),
                                                  qvenda.FieldByName("CODIGO_CLIENTE").AsString()));
    // The star means that the quantity exceeds the stock: 6 ordered with 5 in stock gets it, 5
    // with 5 does not. The label shows only under PVQTDEASSINALA.
    Texto("qrteMarcaEstoque", q > numero("PRESTOQUE") ? "*" : " ");
    Texto("qrteSq", campo("COD"));
    // The Tag picks the content of the remark column: 1 location, 2 positioning, 3 unit of
    // measure, anything else the item's remark. Values 1 and 2 come from
    // qrPedidoVendasBeforePrint, 3 from Orcamento.
    const int obs = FindObject("qrteObs")->Tag;
    Texto("qrteObs", obs == 1   ? campo("LEDESCRICAO")
                     : obs == 2 ? campo("PRPOSICIONAMENTO")
                     : obs == 3 ? campo("VEITUNIDADE")
                                : campo("OBS"));
    Texto("qrteLocal", FindObject("qrteLocal")->Tag ? campo("PRPOSICIONAMENTO") : campo("LEDESCRICAO"));
    Texto("qrteUn", campo("VEITUNIDADE"));
    Texto("qrteQtde", db::FormatFloat("###,###,##0.00", q));
    Texto("qrteValor", MoedaPadrao(numero("VALOR")));
    Texto("qrteDesc", db::FormatFloat("0.00", numero("DESCONTO")));
    Texto("qrteTotal", MoedaPadrao(numero("TOTAL_UNIT")));
}

// Works from the texts that qrbnItensBeforePrint has just set, so it must run after the item band.
// The band is skipped when there is neither a collection volume nor a memo to show, which saves an
// empty line per item.
void TfmVendasImpressao::qrbnItemExtraBeforePrint(bool& imprime)
{
    imprime = !FindObject("qrlaVolume")->Text.isEmpty() || (memoItem_ && !FindObject("qrmeItem")->Text.isEmpty());
}

// Prints the totals gathered by the item band, so it is right only after all items have passed.
void TfmVendasImpressao::qrbnResumoBeforePrint(bool&)
{
    auto campo = [this](const char* c) { return qvenda.FieldByName(c).AsString(); };
    // Dividing quantities can leave part of a volume, which still needs a whole one: 2.5 becomes
    // 3, while 3 stays 3.
    const double volumes = Volumes > std::floor(Volumes) ? std::ceil(Volumes) : Volumes;
    Texto("qrlaPesoBruto", "Peso Bruto : " + MoedaPadrao(PesoBruto));
    Texto("qrlaVolumes", "Volume (s) : " + MoedaPadrao(volumes));
    Texto("qrmeMensagemFixa", ObservacaoVenda("FIXO", -1));
    Texto("qrteDescontoGeral", MoedaPadrao(qvenda.FieldByName("DESCONTO_GERAL").AsFloat()));
    Texto("qrteValorIPI", MoedaPadrao(qvenda.FieldByName("VALOR_IPI").AsFloat()));
    // The freight amount is taken from AUX1; the FRETE column holds the code of who pays, handled
    // next.
    Texto("qrteFrete", MoedaPadrao(qvenda.FieldByName("AUX1").AsFloat()));
    const QString frete = campo("FRETE").trimmed();
    // Codes other than "1" and "2" print nothing instead of a wrong payer.
    Texto("qrteTipoFrete", frete == "1" ? QString("Emitente") : frete == "2" ? QString("Destinatário") : QString());
    Texto("qrteValorTotal", MoedaPadrao(qvenda.FieldByName("VALOR_TOTAL").AsFloat()));
    // Joins caption and value, or gives an empty text when the value is blank, so no caption
    // stands alone.
    const auto comValor = [&](const char* legenda, const char* coluna) {
        return campo(coluna).trimmed().isEmpty() ? QString() : QString::fromUtf8(legenda) + campo(coluna);
    };
    Texto("qrteVendedor", comValor("Vendedor: ", "NOME_VENDEDOR"));
    Texto("qrteTransportadora", comValor("Transportadora: ", "NOME_TRANSPORTADORA"));
    Texto("qrteRepresentante", comValor("Representante: ", "NOME_REPRESENTANTE"));
    Texto("qrteOperador", comValor("Operador: ", "OPERADOR"));
}

// Requires AbreDados first, since the suggested name comes from the open qvenda record. The name
// is captured by value, so the callback does not depend on this method's locals.
void TfmVendasImpressao::Visualiza()
{
    const QString nome = NomeExportacaoPedido(qvenda.FieldByName("NOME").AsString(),
                                              qvenda.FieldByName("NUMERO_PEDIDO").AsString(),
                                              qvenda.FieldByName("DATA_EMISSAO").AsDateTime());
    OnPreview = [nome](report::Report& r, report::PreparedReport&) { VisualizaRelatorio(r, nome); };
    Preview();
}

report::PrintResult TfmVendasImpressao::Imprime(const report::PrintOptions& opcoes) { return Print(opcoes); }

// Writes the mark through the order window's own dataset, and only when the order open there is
// the one just printed. With the window closed, empty or on another order, it does nothing.
void TfmVendasImpressao::MarcaPedidoImpresso()
{
    TraceScope t("[TfmVendasImpressao.MarcaPedidoImpresso]");
    TdmVendas* v = dmVendas();
    if (!v || !v->quVenda.Active() || v->quVenda.IsEmpty() ||
        v->quVenda.FieldByName("NUMERO_PEDIDO").AsString() != qvenda.FieldByName("NUMERO_PEDIDO").AsString())
        return;
    db::Query& venda = v->quVenda;
    // The guards are built on the handlers that Edit and Post would reach and live until the
    // method ends, so they have to be declared before both calls.
    vendas::Desligado antesEditar(venda.BeforeEdit), antesGravar(venda.BeforePost), depoisGravar(venda.AfterPost);
    venda.Edit();
    // Print id "12" marks the second copy in its own column; other ids mark the first.
    venda.FieldByName(IdImpressao == "12" ? "VEPEDIDOIMPRESSO2VIA" : "VEPEDIDOIMPRESSO").SetAsString("S");
    venda.Post();
    dmGlobal->ConfirmaRetendo();
}

// Owned by ImpressaoPadraoPedido, which replaces it on each call. It is non-null between calls
// only when that function was asked to keep the prepared report.
TfmVendasImpressao* fmVendasImpressao = nullptr;

// Returns a complete clause for AbreDados, written with the aliases of kSqlItemPadrao. Without
// location "S" or "P", including when there is no option at all, items keep their own sequence.
QString OrdemItensImpressaoPedido()
{
    const QString localizacao = OpcaoEmpresa("PVLOCALIZACAO");
    if (localizacao == "S") return "Order by Prod.prPosicionamento, Loc.descricao";
    if (localizacao == "P") return "Order by  Prod.prPosicionamento";
    return "Order by it.cod";
}

namespace {

// The item order of the unit-level standard print (the item table goes by its alias "it" here).
QString OrdemItensImpressaoPadrao()
{
    // The order of the tests matters: "S" and "Q" win over VLR_MVTO "L", whereas location "L" is
    // reached only when VLR_MVTO is something else.
    const QString localizacao = OpcaoEmpresa("PVLOCALIZACAO");
    if (localizacao == "S") return "Order by Prod.prPosicionamento, Loc.descricao";
    if (localizacao == "Q") return "Order by it.cod";
    if (localizacao == "P" || OpcaoEmpresa("VLR_MVTO") == "L") return "Order by  Prod.prPosicionamento";
    if (localizacao == "L") return "Order by  it.LECODIGO";
    return "Order by it.cod";
}

// The layout's moves are given in the form's design unit (1/96 inch).
constexpr double unidade = 25.4 / 96;

} // namespace

// Turns the order layout into a quotation. Call it once per object and before the report is
// prepared: the moves below are relative, so a second call would shift the columns again, and
// qrPedidoVendasBeforePrint tests orcamento_.
void TfmVendasImpressao::Orcamento(const QString& numero)
{
    orcamento_ = true;
    Title = QStringLiteral("Orçamento");
    const QString mensagem = vendas::TextoDe(
        vendas::Valor(*dmGlobal, "select DESCRICAO from ALFC2601 Where codigo = '996' "));
    numeroOrcamento_ = QStringLiteral("Orçamento  ") + numero + " - " + mensagem;
    FindObject("qrlaNumero")->Font.Size = 9;
    FindObject("qrlaNumero")->Width = 190 - FindObject("qrlaNumero")->Left;
    // the longer total caption takes room on its left; the value moves right, within the page
    Texto("qrlaValorTotal", QStringLiteral("Total Geral do Orçamento"));
    // The caption grows to the left and still ends at 150, where the value used to begin.
    FindObject("qrlaValorTotal")->Left = 105;
    FindObject("qrlaValorTotal")->Width = 45;
    // Twenty units are about 5.29 mm, so the value starts near 155.29. Taking the same amount from
    // the width keeps its right edge at 190, the printable limit.
    FindObject("qrteValorTotal")->Left += 20 * unidade;
    FindObject("qrteValorTotal")->Width -= 20 * unidade;
    FindObject("qrteOperacao")->Enabled = false;
    // the item's remark column shows the unit
    Texto("qrlaObs", "Un.Med.");
    FindObject("qrteObs")->Tag = 3;
    for (const char* o : {"qrlaTotal", "qrteTotal", "qrlaDesc", "qrteDesc", "qrlaValor", "qrteValor"})
        FindObject(o)->Left += 10 * unidade;
    // Only the last column is narrowed: it starts about 2.65 mm further right, and without this it
    // would run past the margin by as much.
    for (const char* o : {"qrlaTotal", "qrteTotal"})
        FindObject(o)->Width -= 10 * unidade;
    FindObject("qrlaQtde")->Left -= 7 * unidade;
    FindObject("qrteQtde")->Left -= 7 * unidade;
    Texto("qrlaQtde", "Qtde.");
    ContatoAC = true;
    // The observation leaves the page header and prints once after the summary instead, through
    // the auxiliary band enabled below.
    FindObject("qrmeObservacao")->Enabled = false;
    FindBand("qrbnCabecalho")->Height += 5 * unidade;
    FindBand("qrbnResumoAuxiliar")->Enabled = true;
}

// Prints the order open in dmVendas, or its quotation when pedido is false. With manterPreparado
// there is no preview: the prepared report stays in fmVendasImpressao for the caller, until the
// next call deletes it.
void ImpressaoPadraoPedido(bool pedido, bool manterPreparado)
{
    TraceScope t("[ImpressaoPadraoPedido]");
    TdmVendas* v = dmVendas();
    const QString numero =
        v && v->quVenda.Active() && !v->quVenda.IsEmpty() ? v->quVenda.FieldByName("NUMERO_PEDIDO").AsString() : QString();
    // Frees a report kept by an earlier call, so pointers taken from it are no longer valid after
    // this line. Deleting null does nothing.
    delete fmVendasImpressao;
    fmVendasImpressao = new TfmVendasImpressao();
    const auto libera = [] {
        delete fmVendasImpressao;
        fmVendasImpressao = nullptr;
    };
    try {
        TfmVendasImpressao& r = *fmVendasImpressao;
        // Comes before the data is opened and prepared, since the handlers that run during
        // preparation already depend on the quotation settings.
        if (!pedido) r.Orcamento(numero);
        if (OpcaoEmpresa("VLR_MVTO") == "L") r.FindBand("qrbnItens")->FrameSides = report::fsAll;
        r.AbreDados(numero, OrdemItensImpressaoPadrao());
        r.Prepare();
        // Leaves without calling libera on purpose, as the caller will use the global report.
        if (manterPreparado) return;
        r.Visualiza();
    } catch (...) {
        // Without manterPreparado the report is freed before the exception goes on, so the global
        // is not left pointing at a half-built one.
        if (!manterPreparado) libera();
        throw;
    }
    libera();
}

// Uses a local report, freed on return even after an exception, and leaves fmVendasImpressao
// untouched. The address choice takes effect only while VLR_MVTO is "E", and idImpressao decides
// which printed mark is set.
void ImprimePedidoVendaPadrao(const QString& numero, bool visualizar, const QString& endereco,
                              const QString& idImpressao)
{
    TraceScope t("[ImprimePedidoVendaPadrao]");
    TfmVendasImpressao r;
    r.Endereco = endereco;
    r.IdImpressao = idImpressao;
    r.AbreDados(numero);
    if (visualizar)
        r.Visualiza();
    else
        r.Imprime({});
}

// Produces text lines with the summed quantity of each product code, so a product on several items
// appears once. The query has no order clause, so callers should not count on the sequence of the
// codes.
void PVImpressaoTotalPorCodigo(const QString& pedido, QStringList& linhas)
{
    TraceScope t("[TdmGlobal.PVImpressaoTotalPorCodigo]");
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTotalPorCodigo");
    q.SetSQLText("Select codigo, sum(quantidade) from avec85it Where Numero_pedido = :NUMERO Group By Codigo");
    q.ParamByName("NUMERO").SetAsString(pedido);
    q.Open();
    // The assignment discards whatever the list held before. An order without items therefore
    // returns just this heading line.
    linhas = {RetornaCampoTamanho(QStringLiteral("Código"), 11) + "  " + RetornaCampoTamanhoDireita("Qtde.", 11)};
    for (; !q.Eof(); q.Next())
        linhas << RetornaCampoTamanho(q.Fields(0).AsString(), 11) + "  " +
                      RetornaCampoTamanhoDireita(db::FormatFloat("###,###,###,###,##0.00##", q.Fields(1).AsFloat()), 11);
}
