/*
 * Lays out a portrait print form by handing a fixed table of labels, data texts and lines to the
 * drawing routine of its base class. The constructor loads the Qt form, sets the column count and
 * then has the table drawn; nothing here fetches or computes the printed figures. Each data text
 * names the field it shows, which ties the layout to the column names of the dataset. A
 * registration run during static initialisation hands the class name and the global form pointer
 * to the automated test.
 */
#include "reportcentres/uProdutoRelatoriosVertical.h"
#include "ui_uProdutoRelatoriosVertical.h"
#include "shared/uTesteAutomatizado.h"
#include <iterator>

TfmProdutoRelatoriosVertical* fmProdutoRelatoriosVertical = nullptr;

namespace {

// The kind settles how the last entry of a kVertical row reads: a Rot row holds its caption there,
// possibly empty, while a Dad row holds a field name, as rldbCOLUNA1 does with COLUNA1.
constexpr report::ObjectKind Rot = report::ObjectKind::Label, Dad = report::ObjectKind::DataText,
                             Lin = report::ObjectKind::Shape;

// The portrait design: A4 upright, 794 x 1123 pixels.
const ObjetoDesenho kVertical[] = {
    {"rlbnCabecalho", "rllaEmpresa", Rot, 1, 1, 400, 16, 11, true, false, 'L', ""},
    {"rlbnCabecalho", "rllaCNPJ", Rot, 1, 19, 300, 16, 11, true, false, 'L', ""},
    {"rlbnCabecalho", "rllaTitulo", Rot, 160, 19, 418, 18, 13, true, true, 'C', "Título"},
    {"rlbnCabecalho", "rllaSubTitulo", Rot, 8, 35, 706, 18, 13, true, true, 'C', ""},
    {"rlbnCabecalho", "rllaPeriodo", Rot, 537, 3, 180, 16, 11, true, false, 'L', ""},
    {"rlbnCabecalho", "rldwLinha", Lin, 0, 58, 718, 2, 0, false, false, 'L', ""},
    {"rlbnCabecalho", "rllaDESCRICAO", Rot, 2, 67, 224, 14, 9, true, false, 'L', "DESCRIÇÃO"},
    {"rlbnCabecalho", "rllaCOLUNA1", Rot, 228, 67, 80, 14, 9, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA2", Rot, 309, 67, 80, 14, 9, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA3", Rot, 391, 67, 80, 14, 9, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA4", Rot, 474, 67, 80, 14, 9, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA5", Rot, 557, 67, 80, 14, 9, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA6", Rot, 640, 66, 74, 14, 9, true, false, 'C', ""},
    {"rlbnCabecalho", "rllaCOLUNA7", Rot, 640, 67, 74, 14, 9, true, false, 'C', ""},
    {"rlbnDetalhe", "rldbDESCRICAO", Dad, 0, 2, 227, 12, 9, false, false, 'L', "DESCRICAO"},
    {"rlbnDetalhe", "rldbCOLUNA1", Dad, 228, 2, 81, 12, 9, false, false, 'R', "COLUNA1"},
    {"rlbnDetalhe", "rldbCOLUNA2", Dad, 309, 2, 81, 12, 9, false, false, 'R', "COLUNA2"},
    {"rlbnDetalhe", "rldbCOLUNA3", Dad, 390, 2, 81, 12, 9, false, false, 'R', "COLUNA3"},
    {"rlbnDetalhe", "rldbCOLUNA4", Dad, 470, 2, 81, 12, 9, false, false, 'R', "COLUNA4"},
    {"rlbnDetalhe", "rldbCOLUNA5", Dad, 551, 2, 81, 12, 9, false, false, 'R', "COLUNA5"},
    {"rlbnDetalhe", "rldbCOLUNA6", Dad, 632, 2, 81, 12, 9, false, false, 'R', "COLUNA6"},
    {"rlbnDetalhe", "rldbCOLUNA7", Dad, 634, 2, 81, 12, 9, false, false, 'R', "COLUNA7"},
    {"rlbnRodape", "rldwRodape", Lin, 0, 4, 718, 2, 0, false, false, 'L', ""},
    {"rlbnRodape", "rllaEmissao", Rot, 3, 16, 400, 14, 11, true, false, 'L', ""},
    {"rlbnRodape", "rllaPagina", Rot, 477, 16, 200, 14, 11, true, false, 'R', "Página: [Page#]"},
    {"rlbnRodape", "rllaUltimaPagina", Rot, 680, 16, 40, 14, 11, true, false, 'L', "/[TotalPages#]"},
};

// The bool exists so that its initialiser performs the registration at load time, before an
// ordinary call creates the form.
const bool registradaVertical = [] {
    RegistrarJanelaTeste("TfmProdutoRelatoriosVertical", fmProdutoRelatoriosVertical);
    return true;
}();

} // namespace

TfmProdutoRelatoriosVertical::TfmProdutoRelatoriosVertical(QWidget* parent)
    : TfmProdutoRelatoriosBase("fmProdutoRelatoriosVertical", "rlImpressaoVertical", false, parent)
{
    (void)registradaVertical;
    // This object may be local: it holds pointers, and the widgets belong to the window through
    // Qt's parent ownership.
    Ui::fmProdutoRelatoriosVertical form;
    form.setupUi(this);
    // Has to match the COLUNA1 to COLUNA7 pairs of title and data text in kVertical.
    colunas_ = 7;
    Desenha(kVertical, int(std::size(kVertical)), 83, 16, 32, 13);
}
