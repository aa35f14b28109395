// The companion picture print of an order.
#include "quotations/uVendasImpressaoDesenho.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "shared/uTesteAutomatizado.h"
#include <QImage>

// Prints the stored pictures of an order's products, one picture band after another on landscape
// pages. CarregaFotoProduto runs the query into quAux, the detail band walks its rows, and the
// band's BeforePrint handler decodes each row's blob into rlimFoto. Load an order before printing
// the report, because the band has no other source of rows. The constructor binds quAux to
// dmGlobal's database and transaction, so dmGlobal must exist first.
TfmVendasImpressaoDesenho* fmVendasImpressaoDesenho = nullptr;

namespace {

const bool desenhoRegistrado = [] {
    RegistrarJanelaTeste("TfmVendasImpressaoDesenho", fmVendasImpressaoDesenho);
    return true;
}();

// The band's picture: 1033 by 689 pixels of the design, in millimetres.
constexpr double larguraFoto = 1033 / 3.75, alturaFoto = 689 / 3.75;

} // namespace

TfmVendasImpressaoDesenho::TfmVendasImpressaoDesenho(QWidget* parent)
    : ui::Form("fmVendasImpressaoDesenho", parent), rlqrDesenhoProduto("rlqrDesenhoProduto"),
      quAux(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quAux")
{
    SetStayOnTop(true);
    quAux.AddField("CODIGO", db::FieldType::ftString, 11);
    quAux.AddField("DESCRICAO", db::FieldType::ftString, 40);
    quAux.AddField("FTCODIGO", db::FieldType::ftString);
    quAux.AddField("FTFOTO", db::FieldType::ftBlob);
    report::Report& r = rlqrDesenhoProduto;
    r.Page.Landscape = true;
    r.Page.PrintIfEmpty = false;
    report::Band& b = r.AddBand(report::BandKind::Detail, "rlbnDesenho", alturaFoto);
    b.DataSet = &quAux;
    b.Add(report::ObjectKind::Image, "rlimFoto", 0, 0, larguraFoto, alturaFoto);
    // the bar code the design places below the band's printable height is left out: it never fits the page
    b.BeforePrint = [this](report::Band&, bool&) {
        if (report::ReportObject* o = rlqrDesenhoProduto.FindObject("rlimFoto")) {
            QImage foto;
            // A new QImage is decoded for each row, so bytes that cannot be decoded give a null
            // picture rather than repeating the previous product's.
            foto.loadFromData(quAux.FieldByName("FTFOTO").AsBytes());
            o->Picture = foto;
        }
    };
}

TfmVendasImpressaoDesenho::~TfmVendasImpressaoDesenho()
{
    if (fmVendasImpressaoDesenho == this)
        fmVendasImpressaoDesenho = nullptr;
}

bool TfmVendasImpressaoDesenho::CarregaFotoProduto(const QString& pedido)
{
    TraceScope t("[TfmVendasImpressaoDesenho.CarregaFotoProduto]");
    quAux.Close();
    // The inner joins drop items whose product has no picture, and a product with three pictures
    // gives three rows, in FTSEQUENCIA order within the item.
    quAux.SetSQLText("select it.CODIGO, pr.DESCRICAO, ft.FTCODIGO, ft.FTFOTO from AVEC85IT it "
                     "join ACEC1101 pr on pr.CODIGO = it.CODIGO join AUGC70FT ft on ft.FTCODIGO = it.CODIGO "
                     "where it.NUMERO_PEDIDO = :PEDIDO and ft.FTFOTO is not null order by it.COD, ft.FTSEQUENCIA");
    quAux.ParamByName("PEDIDO").SetAsString(pedido);
    quAux.Open();
    quAux.FetchAll();
    return !quAux.IsEmpty();
}
