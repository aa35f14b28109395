// Packing list: the free packages of each invoiced product chosen by size, shown with the invoice lines; the
// clerk may change a package, recompute, print, confirm, leave without one or cancel the generation.
#include "invoicing/uVendasRomaneio.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "reports/uRelatorio.h"
#include "ui_uVendasRomaneio.h"
#include <cmath>

// Valid only while CalcularRomaneio runs; its guard object sets it back to null.
TfmVendasRomaneio* fmVendasRomaneio = nullptr;
// When set, it receives the calculated window in place of the modal dialog and its answer becomes
// the result of CalcularRomaneio.
std::function<bool(TfmVendasRomaneio&)> ResponderRomaneio;

namespace {

// Rounds to four decimals before a comparison, so the noise of added doubles cannot force another
// pass: 0.1 + 0.2 and 0.3 both give 0.3.
double RomQuatro(double v) { return std::round(v * 10000.0) / 10000.0; }

const char* const romFormato = "###,###,##0.00##";

// A free package of the product: an entry item of an operation of kind "5" not yet taken by a packing list.
const char* const romLivres = R"(select It.DOCUMENTO, It.SEQUENCIA, It.SERIE, It.MELOCAL, It.COD_CLI, It.COD_OP, It.DATA,
  It.HORAMOVIMENTO, It.QUNATIDADEPRODUTO, cast(It.AUX2 as double precision) as EMBALAGEM, Prod.DESCRICAO
from ACEM14IT It join AFVC0901 Op on Op.COD_OP = It.COD_OP left join ACEC1101 Prod on Prod.CODIGO = It.CODIGOPRODUTO
where It.CODIGOPRODUTO = ? and Op.TIPO_OP = '5' and coalesce(It.MEITROMANEIO, 'N') in ('N', '')
  and coalesce(It.BAIXA, '') <> 'C' and coalesce(cast(It.AUX2 as double precision), 0) > 0)";

// Registers the three statement shapes that CalcularProdutoRomaneio runs. "order by 10" points at
// the tenth selected column, EMBALAGEM, so adding or moving a column in romLivres changes the
// sorting.
const RegistroInstrucoes instrucoesRomaneio{"TfmVendasRomaneio", [] {
    const QString primeiro = QString(romLivres).replace("select It.DOCUMENTO", "select first 1 It.DOCUMENTO");
    return QStringList{
        QString(romLivres) + " and It.QUNATIDADEPRODUTO > 0 order by 10, It.DOCUMENTO, It.SEQUENCIA",
        primeiro + " and cast(It.AUX2 as double precision) <= ? and not (It.DOCUMENTO = ? and It.SEQUENCIA = ? and "
                   "It.COD_CLI = ? and It.SERIE = ? and It.COD_OP = ? and It.MELOCAL = ?) order by 10 desc",
        primeiro + " order by 10"};
}};

struct RomColuna {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
};
// One row per invoice line. moitSequencia holds the line's cod here, moitQtde the invoiced
// quantity and moitQtdeRem what the packages add up to.
const RomColuna romSaida[] = {
    {"moitDocumento", db::FieldType::ftString, 6}, {"motiData", db::FieldType::ftDate, 0},
    {"moitHora", db::FieldType::ftTime, 0},        {"prCodigo", db::FieldType::ftString, 11},
    {"prDescricao", db::FieldType::ftString, 60},  {"moitQtdeRem", db::FieldType::ftFloat, 0},
    {"moitQtde", db::FieldType::ftFloat, 0},       {"moitSerie", db::FieldType::ftString, 2},
    {"moitLocal", db::FieldType::ftString, 2},     {"moitSequencia", db::FieldType::ftInteger, 0},
};
// One row per package taken. Here moitSequencia is the entry item's own sequence; the invoice line
// sits in moitCod and its document in moitDocumentoReferente.
const RomColuna romEntrada[] = {
    {"moitDocumento", db::FieldType::ftString, 6}, {"motiData", db::FieldType::ftDate, 0},
    {"moitHora", db::FieldType::ftTime, 0},        {"prCodigo", db::FieldType::ftString, 11},
    {"prDescricao", db::FieldType::ftString, 60},  {"moitEmbalagem", db::FieldType::ftFloat, 0},
    {"moitQtde", db::FieldType::ftFloat, 0},       {"moitDocumentoReferente", db::FieldType::ftString, 6},
    {"moitSerie", db::FieldType::ftString, 2},     {"moitLocal", db::FieldType::ftString, 2},
    {"moitSequencia", db::FieldType::ftInteger, 0},
    // the entry item's other key columns and the invoice line the package serves
    {"moitCliente", db::FieldType::ftString, 5},   {"moitOperacao", db::FieldType::ftString, 5},
    {"moitCod", db::FieldType::ftInteger, 0},
};

// Adds the fields, with the display format on the numeric ones, hooks the check and creates the
// table last, as its structure comes from those fields. Both tables need a moitDocumento field
// because the check reads it by name.
template <size_t N>
void RomCampos(db::MemTable& t, const RomColuna (&c)[N])
{
    for (const RomColuna& k : c) {
        db::Field& f = t.AddField(k.nome, k.tipo, k.tamanho);
        if (k.tipo == db::FieldType::ftFloat)
            f.DisplayFormat = romFormato;
    }
    // a row without a document is not stored (silently)
    t.BeforePost = [](db::DataSet& ds) {
        if (ds.FieldByName("moitDocumento").AsString().trimmed().isEmpty())
            throw db::EAbort();
    };
    t.CreateDataSet();
}

} // namespace

TRomaneioCalculo::TRomaneioCalculo() : cdsSaida("cdsSaida"), cdsEntrada("cdsEntrada")
{
    RomCampos(cdsSaida, romSaida);
    RomCampos(cdsEntrada, romEntrada);
}

// Products that fit on one invoice. A missing, non-numeric or below 1 setting falls to 19, as
// toInt gives 0 for text it cannot read; with NFCONTINUA the 9999 keeps practically all lines on
// one document.
int TRomaneioCalculo::ProdutosPorNota()
{
    if (dmGlobal->ParamEmpresa("NFCONTINUA") == "S")
        return 9999;
    const int p = dmGlobal->ParamEmpresa("PRODUTOSPORNOTAFISCAL").toInt();
    return p < 1 ? 19 : p;
}

double TRomaneioCalculo::PosicaoEstoque(const QString& produto)
{
    // its commit is the unit's one helper: inside the run's unit it commits nothing
    return dmFiscal()->PosicaoEstoque(produto);
}

// Compares all seven values, product included, so the key must be built in the order in which the
// acrescenta lambda stores it.
bool TRomaneioCalculo::PacoteTomado(const QVariantList& chave) const
{
    for (const QVariantList& t : tomados_)
        if (t == chave)
            return true;
    return false;
}

// Fills both tables from the invoice lines: each line first gets its packages, then a row with the
// quantity they reached. The arguments are kept for Recalcular and Confirmar. Without recalcular
// nothing is emptied, so a second call of that kind would add to the rows already there.
void TRomaneioCalculo::Calcular(const std::vector<LinhaRomaneio>& linhas, const QString& documento,
                                const QString& serie, const QString& filial, bool recalcular)
{
    TraceScope t("TfmVendasRomaneio.CalcularRomaneio");
    linhas_ = linhas;
    documento_ = documento;
    serie_ = serie;
    filial_ = filial;
    // Down while the tables fill, so a typed package size is not treated as a change; an error on
    // the way leaves it down.
    bPronto = false;
    {
        // the grids follow the tables once they are full, not row by row
        const db::ControlsOff saida(&cdsSaida), entrada(&cdsEntrada);
        ui::BusyCursor ampulheta;
        if (recalcular) {
            cdsSaida.EmptyTable();
            cdsEntrada.EmptyTable();
        }
        // Shared by all lines of the run, so two lines of one product do not take the same
        // package.
        tomados_.clear();
        const int porNota = ProdutosPorNota();
        const qint64 numero = documento.trimmed().toLongLong();
        int i = 0;
        for (const LinhaRomaneio& l : linhas) {
            const QString doc = nf::Seis(numero + i / porNota);
            ++i;
            const double quantidade = CalcularProdutoRomaneio(l.codigo, doc, l.quantidade, l.cod);
            cdsSaida.Append();
            cdsSaida.FieldByName("moitDocumento").SetAsString(doc);
            cdsSaida.FieldByName("motiData").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
            cdsSaida.FieldByName("moitHora").SetAsDateTime(QDateTime(QDate(1899, 12, 30), QTime::currentTime()));
            cdsSaida.FieldByName("prCodigo").SetAsString(l.codigo);
            cdsSaida.FieldByName("prDescricao").SetAsString(l.descricao);
            cdsSaida.FieldByName("moitQtdeRem").SetAsFloat(quantidade);
            cdsSaida.FieldByName("moitQtde").SetAsFloat(l.quantidade);
            cdsSaida.FieldByName("moitSerie").SetAsString(serie);
            cdsSaida.FieldByName("moitLocal").SetAsString(filial);
            cdsSaida.FieldByName("moitSequencia").SetAsInteger(l.cod);
            cdsSaida.Post();
        }
        cdsSaida.First();
        cdsEntrada.First();
    }
    bPronto = true;
}

// Chooses packages for one line, adds them to cdsEntrada and returns the total reached, which may
// lie above or below quantidade. Mode S walks the packages from the smallest size up; mode P picks
// the best fit again and again. Any other mode returns 0 without touching the tables.
double TRomaneioCalculo::CalcularProdutoRomaneio(const QString& produto, const QString& documento, double quantidade,
                                                 int cod)
{
    TraceScope t("TfmVendasRomaneio.CalcularProdutoRomaneio");
    const QString modo = dmGlobal->ParamEmpresa("USOREMANEIO");
    if (modo != "S" && modo != "P")
        return 0;
    const double estoque = PosicaoEstoque(produto);
    double a = 0;
    // appends the package of the query's current row; false when no quantity is left for it
    auto acrescenta = [&](db::Query& q) {
        // Takes no more than the stock still open for this call: with a stock of 10 and 8 already
        // counted, a package of 5 enters with 2. At the limit nothing is left and the row is
        // refused.
        double tomado = q.FieldByName("QUNATIDADEPRODUTO").AsFloat();
        if (tomado + a > estoque)
            tomado = estoque - a;
        if (tomado <= 0)
            return false;
        cdsEntrada.Append();
        cdsEntrada.FieldByName("moitDocumento").SetAsString(nf::Seis(q.FieldByName("DOCUMENTO").AsVariant().toLongLong()));
        cdsEntrada.FieldByName("motiData").SetAsVariant(q.FieldByName("DATA").AsVariant());
        cdsEntrada.FieldByName("moitHora").SetAsVariant(q.FieldByName("HORAMOVIMENTO").AsVariant());
        cdsEntrada.FieldByName("prCodigo").SetAsString(produto);
        cdsEntrada.FieldByName("prDescricao").SetAsString(q.FieldByName("DESCRICAO").AsString());
        cdsEntrada.FieldByName("moitEmbalagem").SetAsFloat(q.FieldByName("EMBALAGEM").AsFloat());
        cdsEntrada.FieldByName("moitQtde").SetAsFloat(tomado);
        cdsEntrada.FieldByName("moitDocumentoReferente").SetAsString(documento);
        cdsEntrada.FieldByName("moitSerie").SetAsString(q.FieldByName("SERIE").AsString());
        cdsEntrada.FieldByName("moitLocal").SetAsString(q.FieldByName("MELOCAL").AsString());
        cdsEntrada.FieldByName("moitSequencia").SetAsInteger(q.FieldByName("SEQUENCIA").AsInteger());
        cdsEntrada.FieldByName("moitCliente").SetAsString(q.FieldByName("COD_CLI").AsString());
        cdsEntrada.FieldByName("moitOperacao").SetAsString(q.FieldByName("COD_OP").AsString());
        cdsEntrada.FieldByName("moitCod").SetAsInteger(cod);
        cdsEntrada.Post();
        // Raw query values go in, not the formatted table texts, so the later comparison and the
        // SQL parameters match the database row.
        tomados_.push_back({q.FieldByName("DOCUMENTO").AsVariant(), q.FieldByName("SEQUENCIA").AsVariant(),
                            q.FieldByName("COD_CLI").AsVariant(), q.FieldByName("SERIE").AsVariant(),
                            q.FieldByName("COD_OP").AsVariant(), q.FieldByName("MELOCAL").AsVariant(), produto});
        return true;
    };
    auto chave = [&produto](db::Query& q) {
        return QVariantList{q.FieldByName("DOCUMENTO").AsVariant(), q.FieldByName("SEQUENCIA").AsVariant(),
                            q.FieldByName("COD_CLI").AsVariant(), q.FieldByName("SERIE").AsVariant(),
                            q.FieldByName("COD_OP").AsVariant(), q.FieldByName("MELOCAL").AsVariant(), produto};
    };
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRomaneio");
    if (modo == "S") {
        nf::Abre(q, QString(romLivres) + " and It.QUNATIDADEPRODUTO > 0 order by 10, It.DOCUMENTO, It.SEQUENCIA",
                 {produto});
        // The test comes before taking, so the last package may overshoot: for 10 with packages of
        // 4, the total runs 4, 8, 12 and stops.
        for (; !q.Eof() && a < quantidade; q.Next()) {
            if (PacoteTomado(chave(q)))
                continue;
            const double antes = a;
            if (acrescenta(q))
                a = antes + cdsEntrada.FieldByName("moitQtde").AsFloat();
        }
        return a;
    }
    // by quantity: the largest package that fits, else the smallest one as the last pass
    const bool mostrar = bDetectarErroSQL && UsuarioMestre();
    // Example for 10 with packages of 6, 5 and 3 and enough stock: 6 fits, then 3 fits the missing
    // 4, nothing fits the missing 1, so the smallest left, 5, is taken and the result is 14. Every
    // pass either takes a package or leaves the loop.
    while (RomQuatro(a) < RomQuatro(quantidade)) {
        const double falta = quantidade - a;
        // only this product's packages can match: the others stay out of the statement
        QString exclusao;
        QVariantList chaves;
        for (const QVariantList& tk : tomados_)
            if (tk.value(6).toString() == produto) {
                // One exclusion per taken package; its six marks follow the first six entries of
                // the key, and the seventh, the product, is already fixed by the statement.
                exclusao += " and not (It.DOCUMENTO = ? and It.SEQUENCIA = ? and It.COD_CLI = ? and It.SERIE = ? and "
                            "It.COD_OP = ? and It.MELOCAL = ?)";
                chaves += tk.mid(0, 6);
            }
        const QVariantList valores = QVariantList{produto} + chaves;
        const QString sql1 = QString(romLivres).replace("select It.DOCUMENTO", "select first 1 It.DOCUMENTO") +
                             " and cast(It.AUX2 as double precision) <= ?" + exclusao + " order by 10 desc";
        // The values follow the marks in the text: product, missing quantity, then the excluded
        // keys. The second statement has no size limit and so uses valores without falta.
        const QVariantList v1 = QVariantList{produto, falta} + chaves;
        if (mostrar)
            MostraAvisoExtenso("Consulta 1", sql1 + "\r\n" + QString::number(falta), false, "Confirmação");
        nf::Abre(q, sql1, v1);
        bool ultima = false;
        if (q.IsEmpty()) {
            const QString sql2 = QString(romLivres).replace("select It.DOCUMENTO", "select first 1 It.DOCUMENTO") +
                                 exclusao + " order by 10";
            if (mostrar)
                MostraAvisoExtenso("Consulta 2", sql2 + "\r\n" + QString::number(falta), false, "Confirmação");
            nf::Abre(q, sql2, valores);
            // Nothing fitted, so this package is larger than what is missing; taking it goes past
            // the quantity and must end the loop.
            ultima = true;
            if (q.IsEmpty()) {
                MostraAviso("Não foi possível calcular romaneio. Estoque para o produto código: " + produto +
                            " Não é suficiente.");
                break;
            }
        }
        const double embalagem = q.FieldByName("EMBALAGEM").AsFloat();
        if (!acrescenta(q)) {
            // no stock left for the package found: the pass cannot progress
            MostraAviso("Não foi possível calcular romaneio. Estoque para o produto código: " + produto +
                        " Não é suficiente.");
            break;
        }
        a += embalagem;
        if (ultima) {
            MostraAviso("Não foi possível calcular romaneio");
            break;
        }
    }
    return a;
}

// Swaps the package in the current row of cdsEntrada for another one of the size given and
// corrects the invoice line it serves. Nothing happens before Calcular has finished, and a row
// without a document ends in a silent abort.
void TRomaneioCalculo::AlteraEmbalagem(double embalagem)
{
    if (!bPronto)
        return;
    if (cdsEntrada.FieldByName("moitDocumento").AsString().trimmed().isEmpty())
        throw db::EAbort();
    const QString produto = cdsEntrada.FieldByName("prCodigo").AsString();
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRomaneioMao");
    // Besides the free packages this also accepts those marked R. The replacement works only while
    // the text matches romLivres letter for letter. The size must be equal, and the lowest
    // document and sequence wins.
    nf::Abre(q,
             QString(romLivres).replace("coalesce(It.MEITROMANEIO, 'N') in ('N', '')",
                                        "coalesce(It.MEITROMANEIO, 'N') in ('N', '', 'R')") +
                 " and It.QUNATIDADEPRODUTO > 0 and cast(It.AUX2 as double precision) = ? order by It.DOCUMENTO, "
                 "It.SEQUENCIA",
             {produto, embalagem});
    if (q.IsEmpty())
        MostraErro("Embalagem não existe ou não possui o produto desejado!");
    const double anterior = cdsEntrada.FieldByName("moitQtde").AsFloat();
    const double nova = q.FieldByName("QUNATIDADEPRODUTO").AsFloat();
    const int cod = cdsEntrada.FieldByName("moitCod").AsInteger();
    const db::Bookmark pacote = cdsEntrada.GetBookmark();
    // the invoice line the package serves keeps it
    for (cdsSaida.First(); !cdsSaida.Eof(); cdsSaida.Next())
        if (cdsSaida.FieldByName("prCodigo").AsString() == produto &&
            (cod == 0 || cdsSaida.FieldByName("moitSequencia").AsInteger() == cod)) {
            // Replaces the old share by the new one: 14 with a package of 5 changed for one of 3
            // gives 12. With cod 0 the first line of the product is used.
            cdsSaida.Edit();
            cdsSaida.FieldByName("moitQtdeRem").SetAsFloat(cdsSaida.FieldByName("moitQtdeRem").AsFloat() - anterior + nova);
            cdsSaida.Post();
            break;
        }
    cdsEntrada.GotoBookmark(pacote);
    // The call may come from a field being edited, when the row is already in edit state; Edit is
    // needed only from browse.
    if (cdsEntrada.State() == db::DataSetState::dsBrowse)
        cdsEntrada.Edit();
    // The row takes over the identity of the new package, by which Confirmar finds it. Product,
    // moitDocumentoReferente and moitCod stay, so it goes on serving the same line.
    cdsEntrada.FieldByName("moitDocumento").SetAsString(nf::Seis(q.FieldByName("DOCUMENTO").AsVariant().toLongLong()));
    cdsEntrada.FieldByName("moitSequencia").SetAsInteger(q.FieldByName("SEQUENCIA").AsInteger());
    cdsEntrada.FieldByName("moitHora").SetAsVariant(q.FieldByName("HORAMOVIMENTO").AsVariant());
    cdsEntrada.FieldByName("motiData").SetAsVariant(q.FieldByName("DATA").AsVariant());
    cdsEntrada.FieldByName("moitSerie").SetAsString(q.FieldByName("SERIE").AsString());
    cdsEntrada.FieldByName("moitLocal").SetAsString(q.FieldByName("MELOCAL").AsString());
    cdsEntrada.FieldByName("moitCliente").SetAsString(q.FieldByName("COD_CLI").AsString());
    cdsEntrada.FieldByName("moitOperacao").SetAsString(q.FieldByName("COD_OP").AsString());
    cdsEntrada.FieldByName("moitEmbalagem").SetAsFloat(embalagem);
    cdsEntrada.FieldByName("moitQtde").SetAsFloat(nova);
    cdsEntrada.Post();
}

// Writes the result: order lines get the packed quantity, packages get their mark. sPedido must
// hold the order number and Calcular must have set series and branch.
void TRomaneioCalculo::Confirmar()
{
    TraceScope t("TfmVendasRomaneio.bbConfirmarClick");
    for (db::MemTable* m : {&cdsSaida, &cdsEntrada})
        if (m->State() != db::DataSetState::dsBrowse)
            m->Post();
    // the order lines and the package marks stand or fall together; inside the run they go with the invoice
    dmGlobal->GravaComitando("TfmVendasRomaneio.bbConfirmarClick", [&](db::Transaction& tr) {
        // Bound to the transaction handed in, so its updates belong to that unit.
        db::Query u(&dmGlobal->Database1, &tr, "quRomaneioConfirma");
        for (cdsSaida.First(); !cdsSaida.Eof(); cdsSaida.Next()) {
            const double qtde = cdsSaida.FieldByName("moitQtdeRem").AsFloat();
            // qtde is bound twice, for the quantity and for the total: 12 at 10.00 with 5 percent
            // discount gives 12 * 10 * 0.95 = 114. An empty price or discount counts as 0.
            nf::Prepara(u,
                        "update AVEC85IT set QUANTIDADE = ?, TOTAL_UNIT = ? * coalesce(VALOR, 0) * (1 - coalesce(DESCONTO, "
                        "0) / 100) where NUMERO_PEDIDO = ? and CODIGO = ? and COD = ?",
                        {qtde, qtde, sPedido, cdsSaida.FieldByName("prCodigo").AsString(),
                         cdsSaida.FieldByName("moitSequencia").AsInteger()});
            u.ExecSQL();
        }
        for (cdsEntrada.First(); !cdsEntrada.Eof(); cdsEntrada.Next()) {
            const double embalagem = cdsEntrada.FieldByName("moitEmbalagem").AsFloat();
            if (int(embalagem) <= 0)
                continue;
            // The mark S takes the package out of the free ones, since romLivres accepts only N or
            // blank, and the reference columns tie it to the invoice line.
            nf::Prepara(u,
                        "update ACEM14IT set MEITROMANEIO = 'S', MEITREFERENCIADOCUMENTO = ?, MEITREFERENCIASERIE = ?, "
                        "MEITREFERENCIALOCAL = ?, MEITREFERENCIASEQUENCIA = ? where DOCUMENTO = ? and CODIGOPRODUTO = ? "
                        "and MELOCAL = ? and SERIE = ? and SEQUENCIA = ? and cast(AUX2 as double precision) = ?",
                        {cdsEntrada.FieldByName("moitDocumentoReferente").AsString(), serie_, filial_,
                         cdsEntrada.FieldByName("moitCod").AsInteger(),
                         cdsEntrada.FieldByName("moitDocumento").AsString().toLongLong(),
                         cdsEntrada.FieldByName("prCodigo").AsString(), cdsEntrada.FieldByName("moitLocal").AsString(),
                         cdsEntrada.FieldByName("moitSerie").AsString(),
                         cdsEntrada.FieldByName("moitSequencia").AsInteger(), embalagem});
            u.ExecSQL();
        }
    });
    MostraAviso("Operação efetuada com sucesso!");
}

// Starts again from the lines of the last calculation; package changes made by hand are lost.
void TRomaneioCalculo::Recalcular()
{
    // the call's number, series and branch, not the highest of series "01"
    Calcular(linhas_, documento_, serie_, filial_, true);
    MostraAviso("Operação efetuada com sucesso!");
}

// ---------------------------------------------------------------- the window

TfmVendasRomaneio::TfmVendasRomaneio(QWidget* parent)
    : ui::Form("fmVendasRomaneio", parent), ui_(std::make_unique<Ui::TfmVendasRomaneio>())
{
    ui_->setupUi(this);
    BindFields({&Calculo.cdsSaida, &Calculo.cdsEntrada});
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultButton = ui_->bbVisualizar;
    struct Coluna {
        const char* campo;
        const char* titulo;
        bool editavel;
    };
    // Only the packed quantity may be typed over in this grid; Confirmar writes it to the order
    // line as it stands.
    const Coluna saida[] = {{"moitDocumento", "Documento", false}, {"prCodigo", "Código", false},
                            {"prDescricao", "Descrição", false},   {"moitQtde", "Quantidade", false},
                            {"moitQtdeRem", "Qtde.Romaneio", true}};
    const Coluna entrada[] = {{"moitDocumento", "Documento", false}, {"motiData", "Data", false},
                              {"moitHora", "Hora", false},           {"prCodigo", "Código", false},
                              {"prDescricao", "Descrição", false},   {"moitEmbalagem", "Embalagem", true},
                              {"moitQtde", "Quantidade", false}};
    for (const Coluna& c : saida)
        ui_->dbgdSaida->AddColumn(c.campo, QString::fromUtf8(c.titulo)).ReadOnly = !c.editavel;
    for (const Coluna& c : entrada)
        ui_->dbgdEntrada->AddColumn(c.campo, QString::fromUtf8(c.titulo)).ReadOnly = !c.editavel;
    // a package size typed by hand takes that package
    Calculo.cdsEntrada.FieldByName("moitEmbalagem").OnSetText = [this](db::Field& f, const QString& texto) {
        if (!Calculo.bPronto) {
            f.SetAsFloat(texto.toDouble());
            return;
        }
        bool ok = false;
        // Brazilian notation first, where 1.234,5 is 1234.5; text it rejects is read with a
        // decimal point, and gives 0 if that fails too, a size that no package has.
        const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto, &ok);
        Calculo.AlteraEmbalagem(ok ? v : texto.toDouble());
    };
    ui::OnClick(ui_->bbConfirmar, this, [this] { bbConfirmarClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { bbSairClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    ui::OnClick(ui_->bbImprimir, this, [this] { bbImprimirClick(false); });
    ui::OnClick(ui_->bbVisualizar, this, [this] { bbImprimirClick(true); });
    ui::OnClick(ui_->bbRecalcular, this, [this] { bbRecalcularClick(); });
    ui_->dbgdSaida->OnDblClick = [this] { dbgdSaidaDblClick(); };
}

TfmVendasRomaneio::~TfmVendasRomaneio() = default;

void TfmVendasRomaneio::FormShow() { dmGlobal->CarregarConfiguracaoJanela(this); }

// The window is only hidden, as CalcularRomaneio owns it and destroys it on return.
void TfmVendasRomaneio::FormClose(ui::CloseAction& action)
{
    dmGlobal->SalvarConfiguracaoJanela(this);
    action = ui::CloseAction::caHide;
}

// The dialog closes only when Confirmar returns; an error in it leaves the window open.
void TfmVendasRomaneio::bbConfirmarClick()
{
    Calculo.Confirmar();
    SetModalResult(ui::mrOk);
}

// Leaving without a packing list also gives mrOk, so CalcularRomaneio returns true although
// nothing was written.
void TfmVendasRomaneio::bbSairClick()
{
    if (MostraPergunta("Tem certeza de que deseja sair sem efetuar o romaneio?", {"Sim", "Não"}) == "Sim")
        SetModalResult(ui::mrOk);
}

void TfmVendasRomaneio::bbCancelarClick() { SetModalResult(ui::mrCancel); }

void TfmVendasRomaneio::bbImprimirClick(bool visualizar) { GridtoRelatorio(*ui_->dbgdEntrada, visualizar); }

void TfmVendasRomaneio::bbRecalcularClick() { Calculo.Recalcular(); }

// Moves to a package of the same product, not necessarily one serving this line.
void TfmVendasRomaneio::dbgdSaidaDblClick()
{
    const QString produto = Calculo.cdsSaida.FieldByName("prCodigo").AsString();
    Calculo.cdsEntrada.Locate("prCodigo", produto);
}

bool CalcularRomaneio(const std::vector<LinhaRomaneio>& linhas, const QString& pedido, const QString& documento,
                      const QString& serie, const QString& filial)
{
    auto janela = std::make_unique<TfmVendasRomaneio>();
    fmVendasRomaneio = janela.get();
    // Declared after janela, so it is destroyed first: the global is null before the window goes,
    // also when an error passes through.
    struct Solta {
        ~Solta() { fmVendasRomaneio = nullptr; }
    } solta;
    janela->Calculo.sPedido = pedido;
    janela->Calculo.Calcular(linhas, documento, serie, filial, false);
    if (ResponderRomaneio)
        return ResponderRomaneio(*janela);
    return janela->ShowModal() == ui::mrOk;
}
