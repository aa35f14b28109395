/*
 * Builds the stock-control report in its constructor: a title band with the company's data, a
 * header and a detail band generated from one column table, and a page footer. Positions are
 * written in design pixels and converted to millimetres as the objects are added. The constructor
 * then attaches the rows through SetConsulta, which may be called again later with another
 * dataset. Before the title band prints, its handler places the movable objects from the stored
 * design positions, so the page orientation can still change after construction.
 */
#include "search/uPesquisaProdutosImpressao.h"
#include "core/uDataMod.h"
#include "platform/db/DataSet.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QHash>
#include <QString>
#include <utility>

TqrPesquisaProdutosImpressao* qrPesquisaProdutosImpressao = nullptr;

namespace {

// One entry describes a header label and the detail text under it. They share a width but have
// separate lefts, in design pixels: a width of 72 becomes 72 * 25.4 / 96 = 19.05 mm.
struct ColunaProdutoImpressao {
    const char* rotulo;
    const char* nomeRotulo;
    const char* campo;
    const char* nomeCampo;
    double esquerdaRotulo, esquerdaCampo, largura;
};

// "Auxiliar1" shares the place of "Est.Máximo": the caller shows one of the two
const ColunaProdutoImpressao colunasProdutoImpressao[] = {
    {"Código", "qrlaCodigo", "CODIGOPROD", "qrteCodigo", 3, 3, 72},
    {"Descrição", "qrlaDescricao", "DESCRICAO", "qrteDescricao", 79, 79, 95},
    {"Embarcado", "qrlaEmbarcado", "Embarcado", "qrteEmbarcado", 199, 176, 70},
    {"Saldo", "qrlaSaldo", "ESTOQUE", "qrteSaldo", 303, 248, 85},
    {"Disponível", "qrlaDisponivel", "Disponivel", "qrteDisponivel", 351, 336, 76},
    {"Reservado", "qrlaReservado", "Reservado", "qrteReservado", 426, 415, 72},
    {"Trânsito", "qrlaTransito", "Previsao", "qrteTransito", 506, 489, 62},
    {"Pco. Venda", "qrlaPcoVenda", "PCO_VENDA", "qrtePcoVenda", 559, 553, 72},
    {"Est.Mínimo", "qrlaEstMinimo", "ESTOQUE_MINIMO", "qrteEstMinimo", 635, 628, 70},
    {"Est.Máximo", "qrlaEstMaximo", "ESTOQUE_MAXIMO", "qrteEstMaximo", 707, 700, 70},
    {"Auxiliar1", "qrlaAux1", "QRTEAUX1", "qrteAux1", 707, 700, 70},
};

// What moves on a landscape page: the rules, the title and the right-hand block
const char* const titulosDeslocados[] = {"QRShape1", "qrlaTitulo", "QRShape2", "qrlaPrograma", "qrlaHoraEmissao",
                                         "qrlaDataEmissao", "qrsdData", "qrsdHora"};

} // namespace

TqrPesquisaProdutosImpressao::TqrPesquisaProdutosImpressao(db::DataSet* consulta) : report::Report("qrPesquisaProdutosImpressao")
{
    using report::BandKind;
    using report::ObjectKind;
    const auto u = &Unidades;
    Title = "Relatório do Controle de Estoque";
    Page.SetPaper("Letter");
    // The company query lives in the data module, so it is registered only when that module
    // exists.
    if (dmGlobal)
        SetDataSet("quEmpresa", &dmGlobal->quEmpresa);

    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", u(70));
    ti.AddLabel("qrlaTitulo", u(303), u(2), "Relatório do Controle de Estoque", u(260)).Font.Bold = true;
    ti.AddLabel("QRLabelEmpresa", u(3), u(20), " Empresa:", u(52));
    ti.AddDataText("qrteEmpresa", u(56), u(20), u(190), "quEmpresa", "Nome");
    ti.AddLabel("QRLabelCNPJ", u(3), u(36), "CNPJ:", u(52));
    ti.AddDataText("qrteCNPJ", u(56), u(36), u(190), "quEmpresa", "Ciccgc");
    ti.AddLabel("qrlaNomeSistema", u(3), u(52), "Morvanto 3", u(190));
    ti.AddLabel("qrlaPrograma", u(592), u(20), "Programa           Controle de Estoque", u(200));
    ti.AddLabel("qrlaDataEmissao", u(592), u(36), "Data Emissão", u(78));
    report::ReportObject& data = ti.Add(ObjectKind::SystemData, "qrsdData", u(672), u(36), u(80), u(16));
    data.System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraEmissao", u(592), u(52), "Hora Emissão", u(78));
    report::ReportObject& hora = ti.Add(ObjectKind::SystemData, "qrsdHora", u(672), u(52), u(80), u(16));
    hora.System = report::SystemKind::Time;
    for (const auto& [nome, x] : {std::pair{"QRShape1", 248}, std::pair{"QRShape2", 576}}) {
        report::ReportObject& s = ti.Add(ObjectKind::Shape, nome, u(x), u(18), u(2), u(50));
        s.Shape = report::ShapeKind::VerticalLine;
    }
    // Must run after the last title object is added and before anything is shifted. The names are
    // lower-cased here and again in EsquerdaProjeto, which makes the lookup independent of case.
    for (const auto& o : ti.Objects())
        projeto_.insert(o->Name.toLower(), o->Left);
    ti.BeforePrint = [this](report::Band&, bool&) { qrbnTituloBeforePrint(); };

    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", u(20));
    report::Band& det = AddBand(BandKind::Detail, "qrbnDetalhe", u(17));
    for (const ColunaProdutoImpressao& c : colunasProdutoImpressao) {
        cab.AddLabel(c.nomeRotulo, u(c.esquerdaRotulo), u(2), QString::fromUtf8(c.rotulo), u(c.largura)).Font.Bold = true;
        det.AddDataText(c.nomeCampo, u(c.esquerdaCampo), u(1), u(c.largura), {}, c.campo);
    }
    // Off by default, so the maximum stock column prints. Whoever enables this pair has to disable
    // qrlaEstMaximo and qrteEstMaximo, or the two columns overprint.
    FindObject("qrlaAux1")->Enabled = false;
    FindObject("qrteAux1")->Enabled = false;

    report::Band& rod = AddBand(BandKind::PageFooter, "qrbnRodape", u(20));
    report::ReportObject& pagina = rod.Add(ObjectKind::SystemData, "qrsdPagina", u(640), u(2), u(110), u(16));
    pagina.System = report::SystemKind::PageNumber;
    pagina.Text = "Página ";

    // Comes after the bands are built, because SetConsulta uses the detail band without testing
    // for null.
    SetConsulta(consulta);
    UsaVisualizador(*this);
}

// Null is accepted and leaves the detail band without rows to read. A dataset without a name
// drives the band but is not registered by name.
void TqrPesquisaProdutosImpressao::SetConsulta(db::DataSet* consulta)
{
    report::Band* det = FindBand("qrbnDetalhe");
    det->DataSet = consulta;
    if (consulta && !consulta->Name.isEmpty())
        SetDataSet(consulta->Name, consulta);
}

double TqrPesquisaProdutosImpressao::EsquerdaProjeto(const QString& objeto) const
{
    // An unknown name gives 0, so an object added to the title after construction would be taken
    // as standing at the left edge.
    return projeto_.value(objeto.toLower());
}

void TqrPesquisaProdutosImpressao::qrbnTituloBeforePrint()
{
    // from the design place every time, so a second preparation does not move them again
    const double deslocamento = Page.Landscape ? Unidades(50) : 0;
    // On a landscape page qrlaTitulo goes from 303 pixels, 80.17 mm, to 80.17 + 13.23 = 93.40 mm;
    // back in portrait the shift is 0 and it returns to 80.17.
    for (const char* nome : titulosDeslocados)
        if (report::ReportObject* o = FindObject(nome))
            o->Left = EsquerdaProjeto(nome) + deslocamento;
}
