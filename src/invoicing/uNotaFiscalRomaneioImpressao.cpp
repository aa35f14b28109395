// The packing-list report: title, the invoice's header with the entry document's customer, one line per package,
// a footer per product with its sums and the page number.
#include "invoicing/uNotaFiscalRomaneioImpressao.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include <QDateTime>

using report::BandKind;

namespace {

// One mask serves the three quantity columns and their group sums, so a column and its total show
// the same number of decimals.
const char* const romImpQuantidade = "###,###,##0.00##";

// The number of QTDE_ANTERIOR_BALANCO does two jobs: it selects the packages and, cast to an
// integer, finds the entry document. The left joins keep a package whose product, entry document
// or customer isn't found, with those columns null. TOT counts a null part as zero: QTDE 10 with a
// null TARA gives 10. CODIGOPRODUTO has to stay first in the order, because the product group
// depends on it.
const char* const romImpSql = R"(select It.CODIGOPRODUTO, It.AUX2, It.QUNATIDADEPRODUTO as QTDE,
  It.QTDE_POSTERIOR_BALANCO as TARA, It.OBSERVACAO_PRODUTO as OBS,
  coalesce(It.QUNATIDADEPRODUTO, 0) + coalesce(It.QTDE_POSTERIOR_BALANCO, 0) as TOT, It.DOCUMENTO, It.DATA,
  Prod.DESCRICAO, Ent.DATA as DATAORIGEM, Cli.NOME, Cli.ENDERECO, Cli.CIDADE, Cli.ESTADO
from ACEM14IT It
left join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO
left join ACEM1401 Ent on Ent.ENTRADA_SAIDA = 'E' and Ent.DOCUMENTO = cast(It.QTDE_ANTERIOR_BALANCO as integer)
left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = Ent.COD_CLI
where It.QTDE_ANTERIOR_BALANCO = ?
order by It.CODIGOPRODUTO, It.DOCUMENTO, It.SEQUENCIA)";

// Hands out the same constant that SelecaoRomaneio opens, so the registered text and the executed
// text stay one.
const RegistroInstrucoes instrucoesRomaneioImpressao{"TqrNotaFiscalRomaneioImpressao", [] {
    return QStringList{romImpSql};
}};

// A mask passed here also aligns the field to the right. Callers that set Mask on the returned
// object, as the dates and the document number do, keep the default alignment, because the test
// has already run by then.
report::ReportObject& RomImpCampo(report::Band& b, const QString& nome, double x, double y, double w,
                                  const QString& campo, const QString& mascara = {})
{
    report::ReportObject& o = b.AddDataText(nome, x, y, w, "quRomaneio", campo);
    o.Mask = mascara;
    if (!mascara.isEmpty())
        o.Alignment = report::HAlign::Right;
    return o;
}

} // namespace

// Builds the layout; the rows come later, with SelecaoRomaneio. Without dmGlobal the query gets
// null pointers and the company labels stay empty, so the constructor itself doesn't need the data
// module.
TqrNotaFiscalRomaneioImpressao::TqrNotaFiscalRomaneioImpressao()
    : report::Report("qrNotaFiscalRomaneioImpressao"),
      quRomaneio(dmGlobal ? &dmGlobal->Database1 : nullptr, dmGlobal ? &dmGlobal->IBTransaction1 : nullptr,
                 "quRomaneio")
{
    Title = "Relatório de Romaneio";
    Page.SetPaper("A4");
    // The data texts, the detail band and the group key refer to the query by this name in plain
    // strings, so a new name has to be changed in all of them.
    SetDataSet("quRomaneio", &quRomaneio);
    const QString empresa = dmGlobal ? dmGlobal->ParamEmpresa("NOME") : QString();
    const QString cnpj = dmGlobal ? dmGlobal->ParamEmpresa("CGC") : QString();

    report::Band& titulo = AddBand(BandKind::Title, "qrbnTitulo", 22);
    titulo.AddLabel("qrlaTitulo", 70, 1, "Relatório de Romaneio", 60).Font.Bold = true;
    titulo.AddLabel("qrlaEmpresa", 0, 8, " Empresa:", 18);
    titulo.AddLabel("qrlaNomeEmpresa", 19, 8, empresa, 90);
    titulo.AddLabel("qrlaCNPJ", 112, 8, "CNPJ:", 12);
    titulo.AddLabel("qrlaNumeroCNPJ", 125, 8, cnpj, 45);
    titulo.AddLabel("qrlaSistema", 0, 14, "Sistema:  ", 18);
    titulo.AddLabel("qrlaNomeSistema", 19, 14, "Mor3Ug70", 40);
    titulo.AddLabel("qrlaPrograma", 62, 14, "Programa : ", 20);
    titulo.AddLabel("qrlaNomePrograma", 83, 14, "Romaneio", 30);
    titulo.AddLabel("qrlaDataEmissao", 115, 14, "Data Emissão", 22);
    // The date and the time are fixed when the report is built, not when it prints. This is a Qt
    // format, where "MM" is the month and "mm" the minutes, unlike the "dd/mm/yy" masks of the
    // fields below.
    titulo.AddLabel("qrlaData", 138, 14, QDate::currentDate().toString("dd/MM/yy"), 18);
    titulo.AddLabel("qrlaHoraEmissao", 158, 14, "Hora Emissão", 22);
    titulo.AddLabel("qrlaHora", 181, 14, QTime::currentTime().toString("hh:mm"), 12);

    report::Band& cabecalho = AddBand(BandKind::PageHeader, "qrbnCabecalho", 26);
    cabecalho.AddLabel("qrlaNotaFiscal", 0, 1, "Nota Fiscal", 22).Font.Bold = true;
    // the invoice the packing list was selected for
    cabecalho.AddLabel("qrlaNumeroNotaFiscal", 23, 1, {}, 20).OnPrint = [this](QString& texto) {
        // Read at print time, since documento_ is still empty while the constructor runs. "1234"
        // prints as "001234", and text that isn't a whole number as "000000".
        texto = nf::Seis(documento_.trimmed().toLongLong());
    };
    cabecalho.AddLabel("qrlaCliente", 0, 6, "Cliente", 18).Font.Bold = true;
    RomImpCampo(cabecalho, "qrdbCliente", 19, 6, 90, "NOME");
    cabecalho.AddLabel("qrlaEndereco", 0, 11, "Endereço", 18).Font.Bold = true;
    RomImpCampo(cabecalho, "qrdbEndereco", 19, 11, 90, "ENDERECO");
    cabecalho.AddLabel("qrlaCidade", 112, 11, "Cidade", 14).Font.Bold = true;
    RomImpCampo(cabecalho, "qrdbCidade", 127, 11, 45, "CIDADE");
    cabecalho.AddLabel("qrlaEstado", 174, 11, "Estado", 14).Font.Bold = true;
    RomImpCampo(cabecalho, "qrdbEstado", 189, 11, 8, "ESTADO");
    cabecalho.AddLabel("qrlaDataOrigem", 112, 6, "Data", 10).Font.Bold = true;
    RomImpCampo(cabecalho, "qrdbDataOrigem", 127, 6, 25, "DATAORIGEM").Mask = "dd/mm/yy";
    // The titles repeat the positions of the detail fields and of the footer sums, for instance
    // 123 and 16 for the quantity. Moving a column means changing the three places together.
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } colunas[] = {{"qrlaDocumento", "Documento", 0, 18},   {"qrlaData2", "Data", 20, 15},
                   {"qrlaCodigo", "Código", 36, 20},        {"qrlaDescricao", "Descrição", 57, 48},
                   {"qrlaEmbalagem", "Embalagem", 106, 16}, {"qrlaQtde", "Qtde.", 123, 16},
                   {"qrlaTara", "Tara", 140, 14},           {"qrlaTotal", "Total", 155, 16},
                   {"qrlaObservacao", "Observação", 172, 24}};
    for (const auto& c : colunas)
        cabecalho.AddLabel(c.nome, c.x, 20, c.texto, c.w).Font.Bold = true;

    // Has no height and prints nothing of its own: it carries the key whose change ends a
    // product's group.
    report::Band& grupo = AddBand(BandKind::GroupHeader, "qrgrProduto", 0);
    grupo.GroupKey = "quRomaneio.CODIGOPRODUTO";

    report::Band& detalhe = AddBand(BandKind::Detail, "qrbnDetalhe", 5);
    detalhe.DataSetName = "quRomaneio";
    RomImpCampo(detalhe, "qrdbDocumento", 0, 0, 18, "DOCUMENTO").Mask = "000000";
    RomImpCampo(detalhe, "qrdbData", 19, 0, 16, "DATA").Mask = "dd/mm/yy";
    RomImpCampo(detalhe, "qrdbCodigo", 36, 0, 20, "CODIGOPRODUTO");
    RomImpCampo(detalhe, "qrdbDescricao", 57, 0, 48, "DESCRICAO");
    RomImpCampo(detalhe, "qrdbEmbalagem", 106, 0, 16, "AUX2");
    RomImpCampo(detalhe, "qrdbQtde", 123, 0, 16, "QTDE", romImpQuantidade);
    RomImpCampo(detalhe, "qrdbTara", 140, 0, 14, "TARA", romImpQuantidade);
    RomImpCampo(detalhe, "qrdbTotal", 155, 0, 16, "TOT", romImpQuantidade);
    RomImpCampo(detalhe, "qrdbObservacao", 172, 0, 24, "OBS");
    // Adds from the query's current row, so the query must still stand on the printed row when
    // this runs.
    detalhe.AfterPrint = [this](report::Band&) {
        tot_ += quRomaneio.FieldByName("TOT").AsFloat();
        tara_ += quRomaneio.FieldByName("TARA").AsFloat();
        qtde_ += quRomaneio.FieldByName("QTDE").AsFloat();
    };

    report::Band& rodapeGrupo = AddBand(BandKind::GroupFooter, "qrbnTotalItem", 6);
    // The reference from an earlier AddBand is used after further bands were added, so bands have
    // to keep their addresses.
    grupo.Footer = &rodapeGrupo;
    rodapeGrupo.AddLabel("qrlaTotalItem", 90, 0, "Total do Item", 30).Font.Bold = true;
    const struct {
        const char* nome;
        double x, w;
        double TqrNotaFiscalRomaneioImpressao::*soma;
    } somas[] = {{"qrlaSomaQtde", 123, 16, &TqrNotaFiscalRomaneioImpressao::qtde_},
                 {"qrlaSomaTara", 140, 14, &TqrNotaFiscalRomaneioImpressao::tara_},
                 {"qrlaSomaTotal", 155, 16, &TqrNotaFiscalRomaneioImpressao::tot_}};
    for (const auto& s : somas) {
        report::ReportObject& o = rodapeGrupo.AddLabel(s.nome, s.x, 0, {}, s.w);
        o.Alignment = report::HAlign::Right;
        // The table entry is captured by value because the local array is gone by print time. The
        // member pointer is followed only then, so the text shows the sum as it stands when the
        // footer prints.
        o.OnPrint = [this, s](QString& texto) { texto = db::FormatFloat(romImpQuantidade, this->*s.soma); };
    }
    // the sums start again for the next product
    rodapeGrupo.AfterPrint = [this](report::Band&) { tot_ = tara_ = qtde_ = 0; };

    report::Band& rodape = AddBand(BandKind::PageFooter, "qrbnRodape", 6);
    report::ReportObject& pagina = rodape.Add(report::ObjectKind::SystemData, "qrsdPagina", 170, 0, 26, 5);
    pagina.System = report::SystemKind::PageNumber;
    pagina.Alignment = report::HAlign::Right;
}

// Has to run before the report prints, and can run again for another invoice, since nf::Abre
// closes the query first.
void TqrNotaFiscalRomaneioImpressao::SelecaoRomaneio(const QString& documento)
{
    TraceScope t("TqrNotaFiscalRomaneioImpressao.SelecaoRomaneio");
    if (documento.trimmed().isEmpty())
        MostraAviso("Código do produto inválido. Operação abortada.", true);
    try {
        documento_ = documento;
        // The number is bound as a double, so leading zeros don't matter: "001234" looks for 1234.
        nf::Abre(quRomaneio, romImpSql, {documento.trimmed().toDouble()});
        // Reading every row here lets a failed read reach the handlers below instead of turning up
        // during printing.
        quRomaneio.FetchAll();
        // A print that stopped inside a group would otherwise leave its sums to the first product
        // of this selection.
        tot_ = tara_ = qtde_ = 0;
    } catch (const db::EAbort&) {
        // An abort passes on as it is, without being reported as a failed search.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TqrNotaFiscalRomaneioImpressao.SelecaoRomaneio", e);
        MostraAviso("Falha ao pesquisar romaneio.\r" + TratarExcecao(e), true);
    }
}
