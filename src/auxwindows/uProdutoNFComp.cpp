/*
 * Builds and previews a printed list of the serial numbers registered for one document.
 * NSDocumentoListagem creates the report and has AbreItens open the document's items; the preview
 * then prints a detail band per item, and just before each one NSListarProduto runs a second query
 * keyed by the current item row. Two counters in the report object grow along the way and are
 * printed in the summary, so that band depends on the details having run first.
 */
#include "auxwindows/uProdutoNFComp.h"
#include "core/uChaves.h"
#include "auxiliary/uDataOut.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "reports/uVisualizadorRelatorio.h"

namespace {

// Ends without an "order by" because the product condition may still be appended before it. The
// "is null" test keeps items without a remark: in SQL a null compared with <> is unknown, so they
// would otherwise drop out. Partner and operation are left joined, so an item stays listed with
// blank names when either has no row.
const char* const kSQLItensNS =
    "select it.DOCUMENTO, it.SERIE, it.MELOCAL, it.COD_OP, it.COD_CLI, it.CODIGOPRODUTO, it.SEQUENCIA, it.DATA,\n"
    "  it.HORAMOVIMENTO, pr.DESCRICAO, pr.PRDESCRICAOCOMERCIAL, cl.NOME, cl.ENDERECO, cl.CIDADE, cl.ESTADO,\n"
    "  cl.BAIRRO, cl.CEP, op.COD_NATUREZA, op.DESC_NATUREZA\n"
    "from ACEM14IT it\n"
    "join ACEC1101 pr on pr.CODIGO = it.CODIGOPRODUTO\n"
    "left join AUGC0301 cl on cl.CODIGO_CLIENTE = it.COD_CLI\n"
    "left join AFVC0901 op on op.COD_OP = it.COD_OP\n"
    "where it.DOCUMENTO = :Documento and it.COD_OP = :COD_OP and it.MELOCAL = :meLocal and it.SERIE = :Serie\n"
    "  and it.COD_CLI = :Cod_Cli and pr.PRGERANS in ('S', 'O')\n"
    "  and (upper(it.OBSERVACAO_PRODUTO) <> 'COLECAO FECHADA' or it.OBSERVACAO_PRODUTO is null)";
// the number and the operation are text there ("000123", "05102"): the number as its six-digit text, the
// operation by its integer value
const QString kSQLNumerosItem =
    "select NSNUMERO from AUGC50NS\n"
    "where MEDOCUMENTO = :MEDOCUMENTO\n"
    "  and MESERIE = :MESERIE and MELOCAL = :MELOCAL and CLCODIGO = :CLCODIGO and PRCODIGO = :PRCODIGO\n"
    "  and " + chaves::SQLOperacao("OFCODIGO") + " = :OFCODIGO\n"
    "order by NSCODIGO";

// The item statement is given in its longer form, the one AbreItens builds when a product is
// passed.
const RegistroInstrucoes instrucoesNSDocumento{"TqrProdutoNSComprovante", [] {
    return QStringList{QString(kSQLItensNS) + "\n  and it.CODIGOPRODUTO = :PRODUTO\norder by it.SEQUENCIA",
                       kSQLNumerosItem};
}};

// Exists for the side effect of its initialiser, which registers the entry point during static
// initialisation.
const bool entradaNSDocumento = [] {
    AcrescentarEntradaOut({"NSDocumentoListagem",
                           {"documento:texto", "serie:texto", "filial:texto", "operacao:texto", "parceiro:texto",
                            "produto:texto"},
                           [](QVariantList& a) -> QVariant {
                               // value() yields an empty variant past the end of the list, so a
                               // call with five arguments leaves the product empty and lists the
                               // whole document.
                               return NSDocumentoListagem(a.value(0).toString(), a.value(1).toString(),
                                                          a.value(2).toString(), a.value(3).toString(),
                                                          a.value(4).toString(), a.value(5).toString());
                           }});
    return true;
}();

} // namespace

TqrProdutoNSComprovante::TqrProdutoNSComprovante()
    : report::Report("qrProdutoNSComprovante"),
      quRelatorio(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRelatorio")
{
    using report::BandKind;
    using report::ObjectKind;
    Title = "Listagem de Nº de Série por Documento";
    SetDataSet("quEmpresa", &dmGlobal->quEmpresa);
    // The data texts below find their rows by this name, so it must match the one they pass.
    SetDataSet("quRelatorio", &quRelatorio);

    report::Band& ti = AddBand(BandKind::Title, "qrbnTitulo", 24);
    ti.AddLabel("qrlaTitulo", 60, 1, "Listagem de Nº de Série por Documento", 90).Font.Bold = true;
    ti.AddLabel("qrlaPrograma", 140, 8, "Programa : ", 20);
    ti.AddLabel("qrlaProdutos", 160, 8, "Produtos", 30);
    ti.AddLabel("qrlaSistema", 0, 8, "Sistema:  ", 16);
    ti.AddLabel("qrlaNomeSistema", 16, 8, "Morvanto 3", 50);
    ti.AddLabel("qrlaEmpresa", 0, 13, "Empresa:", 16);
    ti.AddDataText("qrteEmpresa", 16, 13, 100, "quEmpresa", "NOME");
    ti.AddLabel("qrlaCNPJ", 0, 18, "CNPJ:", 16);
    ti.AddDataText("qrteCNPJ", 16, 18, 60, "quEmpresa", "CICCGC");
    ti.AddLabel("qrlaDataEmissao", 140, 13, "Data Emissão", 24);
    ti.Add(ObjectKind::SystemData, "qrsdData", 165, 13, 25, 5).System = report::SystemKind::Date;
    ti.AddLabel("qrlaHoraEmissao", 140, 18, "Hora Emissão", 24);
    ti.Add(ObjectKind::SystemData, "qrsdHora", 165, 18, 25, 5).System = report::SystemKind::Time;

    struct Par {
        const char* rotulo;
        const char* campo;
        double x, y, largura;
    };
    // Each entry places a bold caption at x and its field 18 further right. "Documento" at 0 has
    // its value from 18 to 48, which clears the "Cliente" caption at 50.
    const Par cabecalho[] = {
        {"Documento", "DOCUMENTO", 0, 1, 30},   {"Cliente", "NOME", 50, 1, 90},  {"Endereço", "ENDERECO", 0, 6, 90},
        {"Cidade", "CIDADE", 100, 6, 50},       {"UF", "ESTADO", 170, 6, 10},    {"Bairro", "BAIRRO", 0, 11, 60},
        {"CEP", "CEP", 100, 11, 30},            {"Operação", "COD_NATUREZA", 0, 16, 15},
        {"Data", "DATA", 100, 16, 25},          {"Hora", "HORAMOVIMENTO", 150, 16, 20},
    };
    report::Band& cab = AddBand(BandKind::ColumnHeader, "qrbnCabecalho", 22);
    for (const Par& p : cabecalho) {
        cab.AddLabel(QString("qrla%1").arg(p.campo), p.x, p.y, QString::fromUtf8(p.rotulo), 18).Font.Bold = true;
        cab.AddDataText(QString("qrte%1").arg(p.campo), p.x + 18, p.y, p.largura, "quRelatorio", p.campo);
    }
    // Kept out of the table because it has no caption of its own; from 50 to 95 it fits between
    // the operation code and the "Data" caption at 100.
    cab.AddDataText("qrteDESC_NATUREZA", 50, 16, 45, "quRelatorio", "DESC_NATUREZA");
    report::Band& filho = AddBand(BandKind::Child, "qrbnCabecalhoItens", 6);
    filho.Master = &cab;
    filho.AddLabel("qrlaCodigo", 0, 1, "Código", 25).Font.Bold = true;
    filho.AddLabel("qrlaDescricaoNS", 30, 1, "Descrição e Nº de Série", 80).Font.Bold = true;

    report::Band& det = AddBand(BandKind::Detail, "qrbnDetalhe", 11);
    det.DataSet = &quRelatorio;
    det.AddDataText("qrteCodigo", 0, 1, 28, "quRelatorio", "CODIGOPRODUTO");
    det.AddDataText("qrteDescricao", 30, 1, 150, "quRelatorio", "DESCRICAO");
    report::ReportObject& ns = det.Add(ObjectKind::Memo, "qrrtNS", 30, 6, 160, 5);
    // The memo cannot be bound to a field, since its text comes from another query per item.
    // NSListarProduto also adds to iTotalNS, so it must be called once per printed item; a second
    // call would count the same numbers twice. The captured reference needs the memo to stay at
    // its address while the report lives.
    det.BeforePrint = [this, &ns](report::Band&, bool&) {
        ns.Text.clear();
        ns.Text = NSListarProduto();
        ++iItens;
    };

    report::Band& so = AddBand(BandKind::Summary, "qrbnSumario", 12);
    so.AddLabel("qrlaItens", 0, 1, "Itens Listados:", 40).Font.Bold = true;
    report::ReportObject& itens = so.AddLabel("qrlaQtdeItens", 42, 1, {}, 20);
    so.AddLabel("qrlaNS", 0, 6, "Números de Série Listados:", 40).Font.Bold = true;
    report::ReportObject& total = so.AddLabel("qrlaQtdeNS", 42, 6, {}, 20);
    so.BeforePrint = [this, &itens, &total](report::Band&, bool&) {
        itens.Text = QString::number(iItens);
        total.Text = QString::number(iTotalNS);
    };
    // Without this reset a second run of the same report object would add to the first: 3 items
    // and 7 numbers would print as 6 and 14.
    BeforePrint = [this](report::Report&) { iTotalNS = iItens = 0; };
    UsaVisualizador(*this);
}

void TqrProdutoNSComprovante::AbreItens(const QString& documento, const QString& serie, const QString& filial,
                                        const QString& operacao, const QString& parceiro, const QString& produto)
{
    TraceScope t("[quRelatorioOpen]");
    quRelatorio.Close();
    // The PRODUTO parameter exists only when its condition is appended, so the binding below
    // repeats the same test on produto.
    quRelatorio.SetSQLText(QString(kSQLItensNS) + (produto.isEmpty() ? QString() : "\n  and it.CODIGOPRODUTO = :PRODUTO") +
                           "\norder by it.SEQUENCIA");
    quRelatorio.ParamByName("Documento").SetAsString(documento);
    quRelatorio.ParamByName("COD_OP").SetAsString(operacao);
    quRelatorio.ParamByName("meLocal").SetAsString(filial);
    quRelatorio.ParamByName("Serie").SetAsString(serie);
    quRelatorio.ParamByName("Cod_Cli").SetAsString(parceiro);
    if (!produto.isEmpty())
        quRelatorio.ParamByName("PRODUTO").SetAsString(produto);
    t(quRelatorio.SQLText());
    quRelatorio.Open();
}

QString TqrProdutoNSComprovante::NSListarProduto()
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quNSProduto");
    q.SetSQLText(kSQLNumerosItem);
    const auto c = [this](const char* campo) { return quRelatorio.FieldByName(campo).AsString(); };
    // Numbers are stored under the document's text form, so item document 123 must be looked up as
    // "000123". The keys come from the current row of quRelatorio, which has to be open and
    // positioned on the item.
    q.ParamByName("MEDOCUMENTO").SetAsString(chaves::TextoDocumento(quRelatorio.FieldByName("DOCUMENTO").AsInteger()));
    q.ParamByName("MESERIE").SetAsString(c("SERIE"));
    q.ParamByName("MELOCAL").SetAsString(c("MELOCAL"));
    q.ParamByName("OFCODIGO").SetAsInteger(quRelatorio.FieldByName("COD_OP").AsInteger());
    q.ParamByName("CLCODIGO").SetAsString(c("COD_CLI"));
    q.ParamByName("PRCODIGO").SetAsString(c("CODIGOPRODUTO"));
    QStringList numeros;
    for (q.Open(); !q.Eof(); q.Next())
        numeros << q.Fields(0).AsString().trimmed();
    iTotalNS += numeros.size();
    // "A1 " and "A2" give "NS: A1 / A2" and add 2 to the total; an item without numbers adds 0 and
    // leaves its line blank.
    return numeros.isEmpty() ? QString() : ("NS: " + numeros.join(" / ")).trimmed();
}

bool NSDocumentoListagem(const QString& documento, const QString& serie, const QString& filial,
                         const QString& operacao, const QString& parceiro, const QString& produto)
{
    TraceScope t("[NSDocumentoListagem]");
    TqrProdutoNSComprovante r;
    r.AbreItens(documento, serie, filial, operacao, parceiro, produto);
    // Tests the items, not their numbers: an item whose product passes the PRGERANS filter is
    // previewed even when no number is registered for it.
    if (r.quRelatorio.IsEmpty()) {
        MostraAviso("Item não possui número de série");
        return false;
    }
    r.Preview();
    return true;
}
