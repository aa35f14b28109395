// The quotation print over the order open in the sales datasets.
#include "sales/uVendasOrcamento.h"
#include "sales/uVendasImpressao.h"
#include "sales/uVendasImpressaoInterno.h"
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "reports/uVisualizadorRelatorio.h"
#include "shared/uGlobal.h"
#include <QImage>
#include <QStringList>

using namespace impressaovendas;

namespace {

// Both accessors return the data module's own queries, not copies, so the print reads the order
// and the rows as they stand there. dmVendas() must exist before either one is called.
db::Query& VendaOrc() { return dmVendas()->quVenda; }
db::Query& ItemOrc() { return dmVendas()->quVendaItem; }
QString CampoVendaOrc(const char* c) { return VendaOrc().FieldByName(c).AsString(); }
QString CampoItemOrc(const char* c) { return ItemOrc().FieldByName(c).AsString(); }
// The 0 places of the mask keep one integer digit and two decimals at least, so a zero amount
// still prints as a number instead of a blank.
QString MoedaOrc(double v) { return db::FormatFloat("###,###,###,###,##0.00", v); }
// ValorExtenso returns the wording in parts; they are joined with nothing between them to fit a
// single label.
QString ExtensoOrc(double v) { return ValorExtenso(v, {}, {}, 3, ' ', 200, 2).join(QString()); }

// The company texts of the header and their prefixes (shown under CABECALHO "D").
struct DadoEmpresaOrc {
    const char* objeto;
    const char* prefixo;
    const char* coluna;
};
// One table serves three steps: the constructor creates a label per row, AtivarDadosEmpresa shows
// or hides them, and the report's before-print fills them. Row order is print order, 4 mm apart,
// so the first sits at 0 and the sixth at 20.
const DadoEmpresaOrc dadosEmpresaOrc[] = {
    {"qrlaRazao", "Razão:    ", "NOME"},     {"qrlaEndereco", "Endereço: ", "ENDERECO"},
    {"qrlaFone", "Fone:     ", "FONE"},      {"qrlaCNPJ", "CNPJ:     ", "CICCGC"},
    {"qrlaCEP", "CEP:      ", "CEP"},        {"qrlaCidade", "Cidade:   ", "CIDADE"},
};

// Left and width are in millimetres, and the columns run edge to edge from the description on: 33
// + 57 = 90, 90 + 14 = 104, up to 171 + 19 = 190, the printable width. Changing a width means
// shifting its neighbours, and the 90 is also used in the report's before-print.
const impressaovendas::ColunaItem colunasOrc[] = {
    {"qrlaTitCodigo", "qrteCodigo", "Código", 7, 25, report::HAlign::Left},
    {"qrlaTitDescricao", "qrteDescricao", "Descrição", 33, 57, report::HAlign::Left},
    {"qrlaTitComplemento", "qrteComplemento", "", 90, 14, report::HAlign::Left},
    {"qrlaTitUnidade", "qrteUnidade", "Un.Med.", 104, 11, report::HAlign::Left},
    {"qrlaTitQtde", "qrteQtde", "Qtde.", 115, 13, report::HAlign::Right},
    {"qrlaTitPreco", "qrtePreco", "PREÇO", 128, 18, report::HAlign::Right},
    {"qrlaTitDesconto", "qrteDesconto", "DESC %", 146, 14, report::HAlign::Right},
    {"qrlaTitIPI", "qrteIPI", "IPI %", 160, 11, report::HAlign::Right},
    {"qrlaTitTotal", "qrteTotal", "TOTAL", 171, 19, report::HAlign::Right},
};

// Normal tops of the three customer lines, in the order of kClientesOrc. They are kept apart from
// the labels because the before-print sets the positions again from these values.
const double kTopoClientesOrc[] = {34, 39, 44};
const char* const kClientesOrc[] = {"qrlaClienteEndereco", "qrlaClienteBairro", "qrlaClienteCidade"};

} // namespace

QString LinhaDataOrcamento(const QString& cidade, const QDate& data)
{
    static const char* const meses[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
                                        "agosto", "setembro", "outubro", "novembro", "dezembro"};
    // An order without an issue date gives the city and the comma alone. The exit is needed
    // because month() of an invalid date is 0, which would index the month table at -1.
    if (!data.isValid()) return cidade + ", ";
    return cidade + ", " + data.toString("dd") + " de " + QString::fromUtf8(meses[data.month() - 1]) + " de " +
           data.toString("yyyy");
}

// Builds the fixed layout in millimetres and hooks up the handlers; most data texts stay empty
// until those run. The handlers find components by name, so a name changed here must change in the
// tables and handlers too.
TfmVendasOrcamento::TfmVendasOrcamento() : report::Report("qrVendasOrcamento")
{
    Page.SetPaper("A4");
    Page.TopMargin = Page.BottomMargin = Page.LeftMargin = Page.RightMargin = 10;
    SetDataSet("quVenda", &VendaOrc());
    SetDataSet("quVendaItem", &ItemOrc());
    using report::BandKind;
    using report::ObjectKind;

    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 62);
    ti.Add(ObjectKind::Image, "qrimLogo", 0, 0, 40, 20);
    double y = 0;
    for (const DadoEmpresaOrc& d : dadosEmpresaOrc) {
        ti.AddLabel(d.objeto, 45, y, {}, 100).Visible = false;
        y += 4;
    }
    ti.AddLabel("qrlaCabecalho", 0, 25, {}, 190);
    ti.AddLabel("qrlaClienteNome", 0, 29, {}, 190).Font.Bold = true;
    for (int i = 0; i < 3; ++i) ti.AddLabel(kClientesOrc[i], 0, kTopoClientesOrc[i], {}, 190);
    ti.AddLabel("qrlaConferente", 0, 49, {}, 95).Visible = false;
    ti.AddLabel("qrlaContato", 95, 49, {}, 95).Visible = false;
    ti.AddLabel("qrlaMensagem", 0, 55, {}, 190);
    ti.BeforePrint = [this](report::Band&, bool&) { qrbnTituloBeforePrint(); };

    report::Band& ch = AddBand(BandKind::ColumnHeader, "qrbnTitulos", 6);
    report::Band& de = AddBand(BandKind::Detail, "qrbnItens", 5);
    de.DataSet = &ItemOrc();
    impressaovendas::AdicionaColunasItens(ch, de, colunasOrc);
    FindObject("qrteDescricao")->WordWrap = true;
    FindObject("qrteDescricao")->AutoStretch = true;
    // The handlers only read Enabled and never set it, unlike Visible, so a choice made on this
    // label or the two amount-in-words labels after construction holds for the whole print.
    de.AddLabel("qrlaVolume", 33, 5, {}, 57).Enabled = false;
    de.AddLabel("qrlaExtenso", 33, 5, {}, 157).Enabled = false;
    de.Add(ObjectKind::Memo, "qrmeItem", 33, 5, 157, 4).Visible = false;
    de.BeforePrint = [this](report::Band& b, bool&) {
        // Must run before the height test below, which looks at the memo text this call has just
        // filled for the current item.
        qrbnItensBeforePrint();
        // the lines under the item take room only when something prints there
        const bool abaixo = FindObject("qrlaVolume")->Enabled || FindObject("qrlaExtenso")->Enabled ||
                            (FindObject("qrmeItem")->Visible && !FindObject("qrmeItem")->Text.isEmpty());
        // Set in both directions because the same band object serves every item: 5 mm for the item
        // line plus 4 for the line under it, and back to 5 for an item with nothing there.
        b.Height = abaixo ? 9 : 5;
    };

    // Starts with no height; qrbnFotoBeforePrint sizes it for each item, so items without a photo
    // leave no gap.
    report::Band& fo = AddBand(BandKind::Child, "qrbnFoto", 0);
    fo.Master = &de;
    fo.Add(ObjectKind::Image, "qrimFoto", 33, 0, 60, 0);
    fo.BeforePrint = [this](report::Band& b, bool& imprime) { qrbnFotoBeforePrint(b, imprime); };

    // The header has no height and no components; it is there to carry the footer, where freight,
    // IPI, total and payment terms print.
    report::Band& gh = AddBand(BandKind::GroupHeader, "qrbnGrupo", 0);
    report::Band& gf = AddBand(BandKind::GroupFooter, "qrbnRodape", 30);
    gh.Footer = &gf;
    gf.AddLabel("qrlaFrete", 0, 1, "Frete: ", 12);
    // the freight mode's long texts take two lines
    report::ReportObject& tipoFrete = gf.AddLabel("qrteTipoFrete", 12, 1, {}, 40);
    tipoFrete.WordWrap = true;
    tipoFrete.Height = 8;
    gf.AddLabel("qrteFrete", 52, 1, {}, 30);
    gf.AddLabel("qrlaValorIPI", 95, 1, "Valor de IPI: R$ ", 30);
    gf.AddLabel("qrteValorIPI", 125, 1, {}, 30);
    gf.AddLabel("qrlaTotalLiquido", 95, 6, "TOTAL LÍQUIDO DA PROPOSTA: R$ ", 55).Font.Bold = true;
    gf.AddLabel("qrteTotalLiquido", 150, 6, {}, 40).Font.Bold = true;   // the item's total is qrteTotal
    gf.AddLabel("qrlaCondicao", 0, 11, {}, 190);
    gf.AddLabel("qrlaTotalExtenso", 0, 16, {}, 190).Enabled = false;
    gf.Add(ObjectKind::Memo, "qrmeDescricao", 0, 21, 190, 5);

    report::Band& re = AddBand(BandKind::Summary, "qrbnResumo", 42);
    re.AddLabel("qrlaAtenciosamente", 0, 2, "Atenciosamente,", 60);
    re.AddLabel("qrlaData", 0, 8, {}, 190);
    re.AddLabel("qrlaVendedor", 0, 18, {}, 95);
    re.Add(ObjectKind::Memo, "qrmeMensagemFixa", 0, 26, 190, 5);
    // the two closing lines the order window fills from messages 998 and 999
    re.AddLabel("qrlaMensagem998", 0, 32, {}, 190);
    re.AddLabel("qrlaMensagem999", 0, 36, {}, 190);
    re.BeforePrint = [this](report::Band&, bool&) { qrbnResumoBeforePrint(); };
    gf.BeforePrint = [this](report::Band&, bool&) { qrbnRodapeBeforePrint(); };

    report::Band& rp = AddBand(BandKind::PageFooter, "qrbnRodapePagina", 6);
    report::ReportObject& pg = rp.Add(ObjectKind::SystemData, "qrsdPagina", 150, 1, 40, 4);
    pg.System = report::SystemKind::PageNumber;
    pg.Text = "Página: ";
    pg.Alignment = report::HAlign::Right;

    report::FontSpec arial;
    arial.Family = "Arial";
    arial.Size = 8;
    // Has to come after the last band is added, since it reaches only components that already
    // exist. Replacing the whole font would lose the bold set above, so that flag is saved and put
    // back.
    for (auto& b : Bands())
        for (auto& o : b->Objects()) {
            const bool negrito = o->Font.Bold;
            o->Font = arial;
            o->Font.Bold = negrito;
        }
    BeforePrint = [this](report::Report&) { qrVendasOrcamentoBeforePrint(); };
}

TfmVendasOrcamento::~TfmVendasOrcamento() = default;

void TfmVendasOrcamento::Texto(const char* objeto, const QString& texto) { FindObject(objeto)->Text = texto; }

void TfmVendasOrcamento::Mostra(const char* objeto, bool visivel) { FindObject(objeto)->Visible = visivel; }

void TfmVendasOrcamento::AtivarDadosEmpresa(bool ativar)
{
    for (const DadoEmpresaOrc& d : dadosEmpresaOrc) Mostra(d.objeto, ativar);
}

// Applies the company options before the bands print. The general settings come first, then
// PVQTDECONTROLE "O" (detailed) overrides several of them, so the order of the two halves matters.
void TfmVendasOrcamento::qrVendasOrcamentoBeforePrint()
{
    const QString controle = OpcaoEmpresa("PVQTDECONTROLE"), cabecalho = OpcaoEmpresa("CABECALHO");
    const bool detalhado = controle == "O";
    const bool codigo = OpcaoEmpresa("PVCODIGOORC") == "S" || detalhado;
    Mostra("qrlaTitCodigo", codigo);
    Mostra("qrteCodigo", codigo);
    // With the code column hidden the description takes over its place: left 7 and width 83
    // instead of left 33 and width 57. The right edge stays at 90 either way.
    const double esquerda = codigo ? 33 : 7;
    for (const char* o : {"qrlaTitDescricao", "qrteDescricao"}) {
        FindObject(o)->Width = 90 - esquerda;
        FindObject(o)->Left = esquerda;
    }
    report::ReportObject* logo = FindObject("qrimLogo");
    // CABECALHO "S" prints the logo alone, "D" the logo with the company texts; other values print
    // neither.
    logo->Visible = cabecalho == "S" || cabecalho == "D";
    if (logo->Visible) logo->Picture = LogotipoEmpresa();
    AtivarDadosEmpresa(cabecalho == "D");
    if (cabecalho == "D")
        for (const DadoEmpresaOrc& d : dadosEmpresaOrc)
            Texto(d.objeto, QString::fromUtf8(d.prefixo) + dmGlobal->ParamEmpresa(d.coluna));
    Texto("qrmeDescricao", TextoObservacaoPedido(CampoVendaOrc("NUMERO_PEDIDO")));
    Mostra("qrmeItem", controle == "A");
    const bool complemento = OpcaoEmpresa("IMPRIMIRCOMPLPRODNF") != "E";
    Mostra("qrteComplemento", complemento);
    Mostra("qrlaTitComplemento", complemento);
    // Positions come from the constants, not from the current Top, so printing again with the same
    // object does not add up the 12 mm shift made below.
    for (int i = 0; i < 3; ++i) FindObject(kClientesOrc[i])->Top = kTopoClientesOrc[i];
    Mostra("qrlaConferente", detalhado);
    Mostra("qrlaContato", detalhado);
    // From here on only the detailed layout is set up; it replaces choices already made above,
    // such as the complement columns and the observation text.
    if (!detalhado) return;
    Mostra("qrteComplemento", false);
    Mostra("qrlaTitComplemento", false);
    // twice as high and half as wide again, centred on the page, not stretched
    logo->Height = 40;
    logo->Width = 60;
    // (190 - 60) / 2 puts the left edge at 65 mm within the margins.
    logo->Left = (190 - logo->Width) / 2;
    logo->Center = true;
    logo->Stretch = false;
    Mostra("qrmeItem", true);
    Mostra("qrmeDescricao", true);
    Mostra("qrlaAtenciosamente", false);
    Mostra("qrlaVendedor", false);
    Texto("qrlaConferente", RotuloConferente + " " + CampoVendaOrc("VECONFERENTE"));
    Texto("qrlaContato", "A/C: " + vendas::TextoDe(vendas::Valor(*dmGlobal,
                                                                 "select CONTATO from AUGC0301 where CODIGO_CLIENTE = ?",
                                                                 {CampoVendaOrc("CODIGO_CLIENTE")})));
    // The customer lines move up 12 mm, from 34, 39 and 44 to 22, 27 and 32.
    for (int i = 0; i < 3; ++i) FindObject(kClientesOrc[i])->Top = kTopoClientesOrc[i] - 12;
    // Replaces the text loaded earlier for the normal layout. The -1 stands where the item handler
    // passes an item's COD, as this text belongs to no single item.
    Texto("qrmeDescricao", ObservacaoVenda(CampoVendaOrc("NUMERO_PEDIDO"), -1));
}

// Reads the customer's name and address from the customer table by the order's customer code, not
// from the order itself.
void TfmVendasOrcamento::qrbnTituloBeforePrint()
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quClienteOrcamento");
    vendas::Abre(q, "select CODIGO_CLIENTE, NOME, ENDERECO, ESTADO, BAIRRO, CIDADE, CEP, TELEFONE1, FAX from AUGC0301 "
                    "where CODIGO_CLIENTE = ?",
                 {CampoVendaOrc("CODIGO_CLIENTE")});
    // A customer that is not found gives empty strings, so the address line keeps its bare
    // captions and the city line prints just "/".
    auto c = [&q](const char* n) { return q.IsEmpty() ? QString() : q.FieldByName(n).AsString(); };
    Texto("qrlaClienteNome", c("NOME"));
    Texto("qrlaClienteEndereco",
          c("ENDERECO") + "  CEP: " + c("CEP") + "  Fone: " + c("TELEFONE1") + "  Fax: " + c("FAX"));
    Texto("qrlaClienteBairro", c("BAIRRO"));
    Texto("qrlaClienteCidade", c("CIDADE") + "/" + c("ESTADO"));
}

// Runs for each item and reads the item dataset at its current row, so it must not move that
// cursor.
void TfmVendasOrcamento::qrbnItensBeforePrint()
{
    const QString produto = CampoItemOrc("CODIGO");
    const double valor = ItemOrc().FieldByName("VALOR").AsFloat();
    Texto("qrlaVolume", RotuloVolumesColecao(produto, valor, "0.00"));
    Texto("qrmeItem", ObservacaoVenda(CampoVendaOrc("NUMERO_PEDIDO"), ItemOrc().FieldByName("COD").AsInteger()));
    // Kept for the photo band, whose handler reads it after this one has run for the same item.
    foto_ = CampoItemOrc("VEITFOTO") == "S";
    Texto("qrteCodigo", produto);
    Texto("qrteDescricao", DescricaoItemImpressao(produto, CampoItemOrc("DESCRICAO"), CampoItemOrc("PRDESCRICAOCOMERCIAL"),
                                                  CampoItemOrc("COMPLEMENTO"), CampoItemOrc("OBS"),
                                                  CampoVendaOrc("CODIGO_CLIENTE")));
    Texto("qrteComplemento", CampoItemOrc("COMPLEMENTO"));
    const QString unidade = CampoItemOrc("VEITUNIDADE");
    // The unit stored with the item wins; when it is empty or only spaces, the UNIDADE_MEDIDA
    // column is used.
    Texto("qrteUnidade", unidade.trimmed().isEmpty() ? CampoItemOrc("UNIDADE_MEDIDA") : unidade);
    Texto("qrteQtde", db::FormatFloat("###,###,##0.00", ItemOrc().FieldByName("QUANTIDADE").AsFloat()));
    Texto("qrtePreco", MoedaOrc(valor));
    Texto("qrteDesconto", db::FormatFloat("0.00", ItemOrc().FieldByName("DESCONTO").AsFloat()));
    Texto("qrteIPI", db::FormatFloat("0.00", ItemOrc().FieldByName("IPI").AsFloat()));
    Texto("qrteTotal", MoedaOrc(ItemOrc().FieldByName("TOTAL_UNIT").AsFloat()));
    // Spells out the unit price, the same value as the price column, not the item's total. It is
    // worked out only when the label is enabled.
    if (FindObject("qrlaExtenso")->Enabled) Texto("qrlaExtenso", ExtensoOrc(valor));
}

void TfmVendasOrcamento::qrbnFotoBeforePrint(report::Band& banda, bool& imprime)
{
    QImage foto;
    // The item's flag is tested first, so no image is loaded for items not marked to show one. A
    // failed load or a null image also suppresses the band.
    imprime = foto_ && CarregaQRImagemTabela(CampoItemOrc("CODIGO"), "P", 0, foto) && !foto.isNull();
    report::ReportObject* o = FindObject("qrimFoto");
    if (!imprime) {
        banda.Height = 0;
        return;
    }
    o->Picture = foto;
    // Pixels become millimetres at a fixed 96 per inch, whatever resolution the image declares:
    // 192 pixels give 50.8 mm. The width given in the constructor is replaced as well, which keeps
    // the proportions.
    o->Height = foto.height() * 25.4 / 96.0;
    o->Width = foto.width() * 25.4 / 96.0;
    banda.Height = o->Height;
}

void TfmVendasOrcamento::qrbnRodapeBeforePrint()
{
    const double frete = VendaOrc().FieldByName("AUX1").AsFloat();
    // Zero freight hides only the amount; the caption and the freight mode still print.
    Mostra("qrteFrete", frete != 0);
    Texto("qrteFrete", MoedaOrc(frete));
    Texto("qrteTipoFrete", RetornaSituacaoEquivalente(CampoVendaOrc("FRETE"), "FRETE"));
    Texto("qrteValorIPI", MoedaOrc(VendaOrc().FieldByName("VALOR_IPI").AsFloat()));
    Texto("qrteTotalLiquido", MoedaOrc(VendaOrc().FieldByName("VALOR_TOTAL").AsFloat()));
    const QString tabela = vendas::TextoDe(vendas::Valor(*dmGlobal, "select DESCRICAO from AFVT0101 where CODIGO = ?",
                                                         {CampoVendaOrc("TABELA_VENCIMENTO")}));
    // Without a description for the payment table the caption is dropped too, leaving the line
    // blank.
    Texto("qrlaCondicao", tabela.trimmed().isEmpty() ? QString() : "Condição de Pgto: " + tabela);
    if (FindObject("qrlaTotalExtenso")->Enabled)
        Texto("qrlaTotalExtenso", ExtensoOrc(VendaOrc().FieldByName("VALOR_TOTAL").AsFloat()));
}

void TfmVendasOrcamento::qrbnResumoBeforePrint()
{
    Texto("qrlaData", LinhaDataOrcamento(dmGlobal->ParamEmpresa("CIDADE"),
                                         VendaOrc().FieldByName("DATA_EMISSAO").AsDateTime().date()));
    // A code may match several rows; the one with the highest FTIPO gives the name.
    Texto("qrlaVendedor", vendas::TextoDe(vendas::Valor(*dmGlobal,
                                                        "select first 1 FNOME from AUGC0501 where FCOD = ? "
                                                        "order by FTIPO desc",
                                                        {CampoVendaOrc("CODIGO_VENDEDOR")})));
    // "FIXO" goes where an order number normally does, so the same closing text is requested for
    // every quotation.
    Texto("qrmeMensagemFixa", ObservacaoVenda("FIXO", -1));
}

// The export name is worked out before the preview opens and captured by value, so the callback
// does not depend on the dataset still being on this order. OnPreview must be set before Preview()
// is called.
void TfmVendasOrcamento::Visualiza()
{
    const QString nome = NomeExportacaoPedido(CampoVendaOrc("NOME"), CampoVendaOrc("NUMERO_PEDIDO"),
                                              VendaOrc().FieldByName("DATA_EMISSAO").AsDateTime());
    OnPreview = [nome](report::Report& r, report::PreparedReport&) { VisualizaRelatorio(r, nome); };
    Preview();
}

void ImprimeOrcamentoVenda()
{
    TraceScope t("[ImprimeOrcamentoVenda]");
    // The tests go from the module to its dataset to its rows; each relies on the one before,
    // since VendaOrc() goes through dmVendas(). The report's constructor does the same when it
    // takes the dataset addresses.
    if (!dmVendas() || !VendaOrc().Active() || VendaOrc().IsEmpty()) MostraErro("Nenhum pedido carregado.");
    TfmVendasOrcamento r;
    r.Visualiza();
}
