// The work rows of the cost calculation: upkeep, filling, restore, the defaults row and the simulations.
#include "products/uCalculoCusto.h"
#include "products/uCalculoCustoInterno.h"
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/db.h"
#include "products/uServicosProdutos.h"
#include "schema/Esquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/base/CalculoCusto.h"
#include <QDateTime>

// Fills and maintains ACEM14MC, a work table holding each user's cost rows beside one shared
// DEFAULT row, and keeps saved copies of those rows in ACEM14MCRC. An insertion first tries to
// bring back a saved simulation if asked to, and otherwise builds a map of column values from the
// product, the default taxes and the last purchase, then writes one row or one per price band.
// Default taxes come from the member padrao, so CarregaPadrao has to run before products are
// inserted. All SQL goes through the small helpers in namespace calculo, which share the global
// database and transaction and bind parameters by name.
TCalculoCusto* CalculoCustoAberto = nullptr;

namespace calculo {

// Creates a query of its own for each call and hands it to the caller open, so it can be walked
// row by row while Executa and Valor run other statements. The cursor lives as long as the
// returned pointer.
std::unique_ptr<db::Query> Consulta(const QString& sql, const QVariantMap& valores)
{
    auto q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCalculoCusto");
    q->SetSQLText(sql);
    Liga(*q, valores);
    q->Open();
    return q;
}

// Walks the statement's parameters, not the map: extra map entries are ignored, and a parameter
// with no entry gets an invalid QVariant. Names are looked up in upper case, so map keys must be
// written in upper case whatever the SQL uses.
void Liga(db::Query& q, const QVariantMap& valores)
{
    for (const QString& n : q.GetParams().Names())
        q.ParamByName(n).SetValue(valores.value(n.toUpper()));
}

// The calculation runs the same few statements for every product: each text is prepared once for the session.
void Executa(const QString& sql, const QVariantMap& valores)
{
    db::Query& q = dm::ComandoDoModulo(*dmGlobal, sql, dmGlobal->IBTransaction1);
    Liga(q, valores);
    q.ExecSQL();
}

// Returns the first column of the first row, or an invalid QVariant when there is no row. The
// value is taken before Close, and the close matters because the same query object serves the next
// call with this text.
QVariant Valor(const QString& sql, const QVariantMap& valores)
{
    db::Query& q = dm::ComandoDoModulo(*dmGlobal, sql, dmGlobal->IBTransaction1);
    Liga(q, valores);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    q.Close();
    return v;
}

// No row and a null column both come back as 0, which lets callers use max, count or an optional
// setting without a null test, but they cannot tell a missing value from a real zero.
double Numero(const QString& sql, const QVariantMap& valores)
{
    const QVariant v = calculo::Valor(sql, valores);
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace calculo


// Upper case here matches the upper-casing of MCUSUARIO at insertion; the filters by user compare
// exactly and would miss the rows otherwise.
QString TCalculoCusto::Usuario() const { return IbUserName.toUpper(); }

// Creates the saved-calculation table when absent, then tests it column by column, so a table that
// exists with only some of the columns is completed too. A failure is passed to the database error
// handler under this routine's name.
void TCalculoCusto::AtualizaEstrutura()
{
    TraceScope t("[TfmProdutoAquisicao.AtualizaEstrutura]");
    // An older database gets the missing columns and the saved-calculation table; a table is never dropped,
    // since it holds every user's rows, the defaults row and the markup rows other routines read.
    try {
        schema::Esquema e(schema::ContextoDmGlobal(*dmGlobal));
        if (!dmGlobal->VerificaExistenciaTabelaCampo("ACEM14MCRC", {}))
            e.Criar(schema::base::ACEM14MCRC);
        for (const auto& c : schema::base::ACEM14MCRC.columns)
            if (!dmGlobal->VerificaExistenciaTabelaCampo("ACEM14MCRC", c.name))
                e.CriarCampoTabela("ACEM14MCRC", QString(c.name) + " " + c.type);
        for (const auto& c : schema::base::kColunasACEM14MC)
            e.CriarCampoTabela(c.tabela, c.definicao);
    } catch (const std::exception& ex) {
        TratarExcecaoBanco("TfmProdutoAquisicao.AtualizaEstrutura", ex);
    }
}

// The filter by user leaves other users' rows and the DEFAULT row in place; CarregaPadrao depends
// on the latter.
void TCalculoCusto::LimparTabelaPesquisa()
{
    calculo::Executa("delete from ACEM14MC where MCUSUARIO = :USUARIO", {{"USUARIO", Usuario()}});
    dmGlobal->ConfirmaRetendo();
}

// Left joins keep a work row whose product or band has no match, such as band 0. The text stops
// inside the where clause because AbreTabelaPesquisa appends its date filters there and then the
// ordering.
const char* const kSQLPesqCalc = R"(select Calc.*, Prod.DESCRICAO, Prod.PCO_VENDA, Prod.PCO_VDA_ANTERIOR,
  Prod.PRCUSTOANTERIOR, Prod.PRPRECOPROMOCIONAL, Prod.ESTOQUE, Prod.PRDESCRICAOCOMERCIAL, Prod.PRCODIGOFORNECEDOR,
  Px.PXDESCRICAO
from ACEM14MC Calc
left join ACEC1101 Prod on Prod.CODIGO = Calc.PRCODIGO
left join ACEC11PX Px on Px.PXCODIGO = Calc.PXCODIGO
where Calc.MCUSUARIO = :USUARIO)";

void TCalculoCusto::AbreTabelaPesquisa(db::Query& quPesqCalc)
{
    TraceScope t("[TfmProdutoAquisicao.AbreTabelaPesquisa]");
    // An unset date becomes an empty string, so a period may be passed with either end open.
    auto data = [](const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QString(); };
    quPesqCalc.Close();
    quPesqCalc.SetSQLText(QString(kSQLPesqCalc) + "\n" +
                          dmGlobal->AdicionaFiltro("Prod.prDataNovoCusto", data(op.custoDe), data(op.custoAte),
                                                   db::FieldType::ftDateTime, "F") +
                          dmGlobal->AdicionaFiltro("Prod.prDataNovoVenda", data(op.vendaDe), data(op.vendaAte),
                                                   db::FieldType::ftDateTime, "F") +
                          "\norder by Calc.MCSEQUENCIA");
    quPesqCalc.ParamByName("USUARIO").SetAsString(Usuario());
    quPesqCalc.Open();
}

// Takes the highest sequence over all users, not just the current one. With 41 as the maximum the
// result is 42; an empty table, or one with only the DEFAULT row at sequence 0, gives 1.
int TCalculoCusto::SequenciaProdutoTabelaTempoaria()
{
    return int(calculo::Numero("select max(MCSEQUENCIA) from ACEM14MC", {})) + 1;
}

namespace {

// The columns the insertion writes, in the order of its statement.
const QStringList kColunasInsercao{
    "MCDESCONTOPER", "MCICMSENTPER", "MCICMSSAIPER", "MCIPIPER", "MCMARGEMPER", "MCQUANTIDADE", "MCSEQUENCIA",
    "MCUSUARIO", "MCVALORCOMPRA", "PRCODIGO", "MCDESCONTOVAL", "MCVALORCOMPRASEMDESCONTO", "MCCOFINS", "MCCSLL",
    "MCIR", "MCIS", "MCOUTROS", "MCPIS", "MEDOCUMENTO", "MEITSEQUENCIA", "MELOCAL", "MESERIE", "OFCODIGO",
    "CLCODIGO", "MCCREDPISPER", "MCICMSENTRED", "MCVALORVENDA", "MCPE", "MCCMV", "MCFUNDAP", "MCISSPER",
    "MCVALORMOEDA", "LECODIGO", "PXCODIGO", "MCDESPESAUNITARIA", "MCFRETE", "MCDESPESAS", "MCSEGURO",
    "MCFAIXACOMPLEMENTAR", "MCST", "NCCODIGO", "MCTIPOTRIBUTACAO", "MCICMSCUPOMFISCAL", "MCORIGEMFISCAL",
    "MCIPISAIPER", "MCIMPIMPOSTO", "MCFRETESAIPER", "MCDESPESASAIPER", "MCCUSTOFINSAIPER", "MCRISCOSAIPER",
    "MCIPIVAL", "MCICMSENTVAL", "MCCREDPISVAL", "MCICMSBASE"};

// Column names double as parameter names, so a list of A and B yields "values (:A, :B)". A column
// added to the list is written as soon as the row map has a key of that name.
QString SQLInsercao()
{
    return "insert into ACEM14MC (" + kColunasInsercao.join(", ") + ")\nvalues (:" + kColunasInsercao.join(", :") +
           ")";
}

// The insert run once per price band of the product (the row unchanged when it has none).
void LacoInsercaoFaixa(const TCalculoCusto& c, const QString& produto, QVariantMap linha, double baseICMS)
{
    TraceScope t("[TfmProdutoAquisicao.LacoInsercaoFaixa]");
    auto faixas = calculo::Consulta(
        "select Pd.PXCODIGO, Pd.PDVALOR, Pd.PDMARGEM, Px.PXPIS, Px.PXCOFINS, Px.PXICMS, Px.PXMARGEM, "
        "Px.PXACRESCIMO, Px.PXCSLL, Px.PXIR from ACEC11PD Pd left join ACEC11PX Px on Px.PXCODIGO = Pd.PXCODIGO "
        "where Pd.PRCODIGO = :PRODUTO and Pd.PXCODIGO > 0 order by Pd.PXCODIGO",
        {{"PRODUTO", produto}});
    // Without bands the row keeps PXCODIGO 0 and the sequence chosen by the caller.
    if (faixas->IsEmpty()) {
        calculo::Executa(SQLInsercao(), linha);
        return;
    }
    // Read once before the loop because the loop overwrites MCICMSENTPER in the same map. At 18%
    // with a base of 50, each band gets 9; reading it back from the map would give 4.5 on the
    // second band.
    const double icmsCompra = linha.value("MCICMSENTPER").toDouble();
    bool primeira = true;
    try {
        for (; !faixas->Eof(); faixas->Next(), primeira = false) {
            auto n = [&](const char* campo) { return faixas->FieldByName(campo).AsFloat(); };
            linha["PXCODIGO"] = faixas->FieldByName("PXCODIGO").AsInteger();
            // Asked again for each band, since the row just inserted has raised the maximum. The
            // caller's sequence is therefore not used for products with bands.
            linha["MCSEQUENCIA"] = TCalculoCusto::SequenciaProdutoTabelaTempoaria();
            linha["MCCOFINS"] = n("PXCOFINS");
            linha["MCPIS"] = n("PXPIS");
            linha["MCICMSSAIPER"] = n("PXICMS");
            linha["MCCSLL"] = n("PXCSLL");
            linha["MCIR"] = n("PXIR");
            linha["MCVALORVENDA"] = n("PDVALOR");
            linha["MCMARGEMPER"] = n("PDMARGEM");
            // With the option off, MCOUTROS keeps the value set by the caller for all bands.
            if (c.op.carregarAcrescimoFaixa)
                linha["MCOUTROS"] = n("PXACRESCIMO");
            // Only for tax code 20 with a base above zero are both ICMS rates scaled by the base
            // percentage: a band rate of 12 with a base of 50 is stored as 6.
            if (linha.value("MCST").toString() == "20" && baseICMS > 0) {
                linha["MCICMSENTPER"] = icmsCompra * baseICMS / 100;
                linha["MCICMSSAIPER"] = n("PXICMS") * baseICMS / 100;
            }
            // The lowest band code is marked N and the following ones S, which relies on the
            // query's order by PXCODIGO.
            linha["MCFAIXACOMPLEMENTAR"] = primeira ? "N" : "S";
            calculo::Executa(SQLInsercao(), linha);
        }
    } catch (const db::EAbort&) {
        // An abort travels on to the caller without a message; other failures are reported below.
        throw;
    } catch (const std::exception& e) {
        MostraErro("Erro ao incluir itens da faixa de preço do produto no cálculo de custo.\n" +
                   QString::fromUtf8(e.what()));
    }
}

} // namespace

// Writes the work row or rows of one product. Several arguments land in columns their names do not
// suggest: filial goes to MELOCAL, local to LECODIGO and valorST to MCISSPER. Later steps
// overwrite entries of the map, so the order of the assignments decides which source wins.
void TCalculoCusto::InserirProdutoTabelaTemporariaCalculoCustos(
    const QString& produto, const QString& usuario, int sequencia, double quantidade, double valorUnitario,
    double descontoPer, double ipiPer, double icmsCompraPer, double icmsVendaPer, double margemPer,
    double baseICMSCompraPer, double /*percentualIgnorado*/, const QString& documento, const QString& fornecedor,
    const QString& operacao, const QString& serie, const QString& filial, int sequenciaItem, double valorVenda,
    double pontoEquilibrio, double cmv, double outrosPer, double creditoPisPer, double valorST, double valorMoeda,
    const QString& local, double despesaUnitaria, const QString& operacaoSituacao, double impostoImportacao,
    bool recuperar)
{
    TraceScope t("[TfmProdutoAquisicao.InserirProdutoTabelaTemporariaCalculoCustos]");
    const QString codigo = produto.trimmed().toUpper();
    bCustoRecuperado = false;
    // When a saved simulation is found the rows already stand in the work table, so the method
    // leaves here and the remaining arguments go unused. bCustoRecuperado tells the caller which
    // of the two happened.
    if (recuperar && op.carregarUltimaSimulacao) {
        bCustoRecuperado = RecuperaUltimaSimulacao(codigo);
        bPreencheCodigoDigitado = false;
        if (bCustoRecuperado)
            return;
    }
    if (op.carregarDadosUltimaNF && !recuperar)
        bNotaEntrada = true;

    // the product's row, read for every product of a run through one prepared statement
    db::Query& cadastro =
        dm::ComandoDoModulo(*dmGlobal, "select * from ACEC1101 where CODIGO = :PRODUTO", dmGlobal->IBTransaction1);
    cadastro.ParamByName("PRODUTO").SetAsString(codigo);
    cadastro.Open();
    // Closes the shared product query on every way out, exceptions included, so the next product
    // finds it ready to be bound and opened again.
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{cadastro};
    // An unknown column or a product that is not registered gives an empty text, and the numeric
    // twin below gives 0, so a row is still built for such a code.
    auto texto = [&](const char* campo) {
        db::Field* f = cadastro.FindField(campo);
        return f && !cadastro.IsEmpty() ? f->AsString().trimmed() : QString();
    };
    auto numero = [&](const char* campo) {
        db::Field* f = cadastro.FindField(campo);
        return f && !cadastro.IsEmpty() ? f->AsFloat() : 0.0;
    };

    QVariantMap l;
    l["MCDESCONTOPER"] = descontoPer;
    // For a price of 50 with a 10% discount this stores 5, and MCVALORCOMPRA further down becomes
    // 45, while MCVALORCOMPRASEMDESCONTO keeps the 50.
    l["MCDESCONTOVAL"] = descontoPer / 100 * valorUnitario;
    l["MCISSPER"] = valorST;
    l["MCICMSENTPER"] = icmsCompraPer;
    l["MCICMSSAIPER"] = icmsVendaPer;
    l["MCDESPESAUNITARIA"] = despesaUnitaria;
    l["MCIPIPER"] = op.utilizarIPICompra ? numero("PRIPIENTRADA") : ipiPer;
    l["MCICMSENTRED"] = baseICMSCompraPer;
    l["MCST"] = calculo::Valor("select COD_TRIB from AFVC0901 where COD_OP = :OPERACAO",
                      {{"OPERACAO", operacaoSituacao.trimmed().toInt()}});
    l["NCCODIGO"] = texto("NCCODIGO");
    l["MCTIPOTRIBUTACAO"] = texto("TIPO_SUB_TRIB");
    l["MCICMSCUPOMFISCAL"] = numero("PRICMSCUPOMFISCAL");
    l["MCORIGEMFISCAL"] = texto("PRORIGEMFISCAL");
    l["MCFUNDAP"] = texto("PRFUNDAP");
    l["MCIPISAIPER"] = numero("AIQ_IPI");
    l["MCIMPIMPOSTO"] = impostoImportacao;
    // the group's margin counts only when one is set: the column's default 0 must not wipe the margin given
    const double margemGrupo = calculo::Numero("select G.GRMARGEMLUCRO from ACEC1201 G where G.CODIGO = :GRUPO",
                                      {{"GRUPO", texto("GRUPO")}});
    l["MCMARGEMPER"] = margemGrupo > 0 ? margemGrupo : margemPer;
    l["MCQUANTIDADE"] = quantidade;
    l["MCSEQUENCIA"] = sequencia;
    l["MCUSUARIO"] = usuario.toUpper();
    l["MCVALORCOMPRASEMDESCONTO"] = valorUnitario;
    l["MCVALORCOMPRA"] = valorUnitario * (1 - descontoPer / 100);
    l["PRCODIGO"] = codigo;
    l["MEDOCUMENTO"] = documento;
    l["MEITSEQUENCIA"] = sequenciaItem;
    l["MELOCAL"] = filial;
    l["MESERIE"] = serie;
    l["OFCODIGO"] = operacao;
    l["CLCODIGO"] = fornecedor;
    l["MCCOFINS"] = padrao.cofins;
    l["MCCSLL"] = padrao.csll;
    l["MCIR"] = padrao.ir;
    l["MCIS"] = padrao.is;
    l["MCPIS"] = padrao.pis;
    // A zero or negative argument means none was given and falls back to the default.
    l["MCOUTROS"] = outrosPer > 0 ? outrosPer : padrao.outros;
    // Three sources in rising priority: the default credit, the purchase's own rate when that
    // option is on, and zero when consumoBaseICMSIPI is set.
    double credito = padrao.credPis;
    if (op.carregarPISCofinsEntrada)
        credito = creditoPisPer;
    if (op.consumoBaseICMSIPI)
        credito = 0;
    l["MCCREDPISPER"] = credito;
    l["MCVALORVENDA"] = valorVenda;
    l["MCPE"] = pontoEquilibrio;
    l["MCCMV"] = cmv;
    l["MCVALORMOEDA"] = valorMoeda;
    // The fiscal classification replaces the default PIS and COFINS only if its row exists. For a
    // product with price bands, both are replaced once more by the band's rates.
    if (op.impostosClassificacao && !texto("CLASSIFICACAO_FISCAL").isEmpty()) {
        auto cf = calculo::Consulta("select FLPIS, FLCOFINS from AFVC1201 where CODIGO = :CF",
                                    {{"CF", texto("CLASSIFICACAO_FISCAL")}});
        if (!cf->IsEmpty()) {
            l["MCPIS"] = cf->FieldByName("FLPIS").AsFloat();
            l["MCCOFINS"] = cf->FieldByName("FLCOFINS").AsFloat();
        }
    }
    l["LECODIGO"] = local;
    // Zero stands for no band, the same value the saved-simulation statements use when they
    // coalesce a null band.
    l["PXCODIGO"] = 0;
    // A purchase that is found overrides the rates set so far. If none is found those stay, and
    // freight, expenses and insurance are filled with zero below.
    if (op.carregarDadosUltimaNF && dmFiscal()) {
        const UltimaCompraItem u = dmFiscal()->NFItemDadosUltimaCompra(codigo);
        if (u.encontrada) {
            l["MCCREDPISPER"] = u.aliqPisCofins;
            l["MCICMSENTPER"] = u.aliqICMS;
            l["MCISSPER"] = u.valorST;
            l["MCIPIPER"] = u.aliqIPI;
            l["MCFRETE"] = u.frete;
            l["MCDESPESAS"] = u.despesas;
            l["MCSEGURO"] = u.seguro;
            l["MCICMSBASE"] = u.baseICMS;
        }
    }
    // the values follow the percentages, replacing any of the last purchase
    const double compra = l.value("MCVALORCOMPRA").toDouble();
    // The base is the price after discount: with 45 and an IPI of 10% the value is 4.5. This must
    // come after the last purchase has been applied, or value and percentage would disagree.
    l["MCIPIVAL"] = l.value("MCIPIPER").toDouble() / 100 * compra;
    l["MCICMSENTVAL"] = l.value("MCICMSENTPER").toDouble() / 100 * compra;
    l["MCCREDPISVAL"] = l.value("MCCREDPISPER").toDouble() / 100 * compra;
    for (const char* zero : {"MCFRETE", "MCDESPESAS", "MCSEGURO"})
        if (!l.contains(zero))
            l[zero] = 0.0;     // null freight, expenses and insurance would make the CMV null
    if (op.atualizaPrecoFaixa)
        LacoInsercaoFaixa(*this, codigo, l, baseICMSCompraPer);
    else
        calculo::Executa(SQLInsercao(), l);
}

namespace {

// The value columns a saved simulation keeps, as the work table names them (the copy prefixes MCRC).
const QStringList kColunasSimulacao{
    "QUANTIDADE", "VALORCOMPRASEMDESCONTO", "VALORCOMPRA", "DESCONTOVAL", "DESCONTOPER", "IPIVAL", "IPIPER",
    "ISSVAL", "ISSPER", "DESPESAS", "FRETE", "SEGURO", "ICMSENTPER", "ICMSENTVAL", "ICMSSAIPER", "ICMSSAIVAL",
    "CMV", "MARGEMVAL", "MARGEMPER", "PIS", "COFINS", "IR", "CSLL", "IS", "PE", "OUTROS", "VALORVENDA",
    "LUCROREAL", "CPMFPER", "COMISSAOPER", "COMISSAOVAL", "IPISAIPER", "IPISAIVAL", "IMPIMPOSTO",
    "FRETESAIPER", "DESPESASAIPER", "CUSTOFINSAIPER", "RISCOSAIPER", "CREDPISVAL", "CREDPISPER"};

} // namespace

// Copies the saved rows of one product into the work table, one per price band, and returns false
// only when nothing was saved. The result is also true when all bands were already present and no
// row was added, so the caller does not insert a second set.
bool TCalculoCusto::RecuperaUltimaSimulacao(const QString& produto)
{
    TraceScope t("[TfmProdutoAquisicao.RecuperaUltimaSimulacao]");
    // only the user's own copies, taken back under the user with new sequences
    QStringList origem;
    for (const QString& c : kColunasSimulacao)
        origem << "MCRC" + c;
    // The highest saved sequence comes first. If one band was saved more than once, that row is
    // the one restored, as the check in the loop then finds the band present.
    auto salvas = calculo::Consulta("select PXCODIGO, " + origem.join(", ") +
                                        " from ACEM14MCRC where MCRCUSUARIO = :USUARIO and PRCODIGO = :PRODUTO "
                                        "order by MCRCSEQUENCIA desc",
                                    {{"USUARIO", Usuario()}, {"PRODUTO", produto}});
    if (salvas->IsEmpty())
        return false;
    QStringList destino;
    for (const QString& c : kColunasSimulacao)
        destino << "MC" + c;
    const QString insercao = "insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, PXCODIGO, " +
                             destino.join(", ") + ") values (:MCUSUARIO, :PRCODIGO, :MCSEQUENCIA, :PXCODIGO, :" +
                             destino.join(", :") + ")";
    for (; !salvas->Eof(); salvas->Next()) {
        const int faixa = salvas->FieldByName("PXCODIGO").AsInteger();
        // Tests product and band together, so bands still missing are restored even when others
        // are already in the work table.
        const bool jaNaGrade =
            calculo::Numero("select count(*) from ACEM14MC where MCUSUARIO = :USUARIO and PRCODIGO = :PRODUTO "
                   "and Coalesce(PXCODIGO, 0) = :FAIXA",
                   {{"USUARIO", Usuario()}, {"PRODUTO", produto}, {"FAIXA", faixa}}) > 0;
        if (jaNaGrade)
            continue;
        // The saved sequence is not reused, because it may since have been taken by another row.
        QVariantMap l{{"MCUSUARIO", Usuario()}, {"PRCODIGO", produto},
                      {"MCSEQUENCIA", SequenciaProdutoTabelaTempoaria()}, {"PXCODIGO", faixa}};
        for (const QString& c : kColunasSimulacao)
            l["MC" + c] = salvas->FieldByName("MCRC" + c).AsFloat();   // a missing value as 0
        calculo::Executa(insercao, l);
        dmGlobal->ConfirmaRetendo();
    }
    return true;
}

// Loads the default rates into padrao, through the registered service when there is one and by
// direct select otherwise. Either way q must end up open with the MC columns read below.
void TCalculoCusto::CarregaPadrao()
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quImpostosDefault");
    if (ServicosProdutos().CarregaImpostosDefault)
        ServicosProdutos().CarregaImpostosDefault(q);
    else {
        q.SetSQLText("select * from ACEM14MC where PRCODIGO = 'DEFAULT' and MCUSUARIO = 'DEFAULT'");
        q.Open();
    }
    // Cleared before the test, so a database without the defaults row works with zero rates and
    // not with those of an earlier load.
    padrao = {};
    if (q.IsEmpty())
        return;
    auto n = [&](const char* campo) { return q.FieldByName(campo).AsFloat(); };
    // The values are matched to the struct by position, so this order has to follow the
    // declaration of its fields.
    padrao = {n("MCCOFINS"), n("MCCSLL"), n("MCIR"), n("MCIS"), n("MCOUTROS"), n("MCPIS"), n("MCCREDPISPER")};
}

// Takes the tax rates from the argument and the margin, expenses and switches from op. It does not
// touch padrao, so CarregaPadrao must run again before new rows use the stored rates.
void TCalculoCusto::GravarPadrao(const ImpostosPadraoCalculo& linha)
{
    TraceScope t("[TfmProdutoAquisicao.GravarConfiguracaoCalc]");
    try {
        // Makes sure the row exists first, as the update alone would change nothing on a new
        // database. Sequence 0 keeps it below the numbers given to products, which start at 1.
        if (calculo::Numero("select count(*) from ACEM14MC where upper(PRCODIGO) = 'DEFAULT'", {}) == 0)
            calculo::Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA) values ('DEFAULT', 'DEFAULT', 0)", {});
        // Rates and amounts are kept to two decimals, so 1.654 is stored as 1.65.
        auto d = [](double v) { return ArredondaCasas(v, 2); };
        // The switches are stored as the words True and False, so whoever reads these columns must
        // compare text.
        auto b = [](bool v) { return QString(v ? "True" : "False"); };
        calculo::Executa("update ACEM14MC set MCDESPESAS = :MCDESPESAS, MCFRETE = :MCFRETE, MCSEGURO = :MCSEGURO, "
                "MCMARGEMPER = :MCMARGEMPER, MCPIS = :MCPIS, MCCOFINS = :MCCOFINS, MCIR = :MCIR, MCCSLL = :MCCSLL, "
                "MCIS = :MCIS, MCCREDPISPER = :MCCREDPISPER, MCOUTROS = :MCOUTROS, MCRATEARST = :MCRATEARST, "
                "MCIMPOSTOCF = :MCIMPOSTOCF, MCVALIDARDATA = :MCVALIDARDATA "
                "where PRCODIGO = 'DEFAULT' and MCUSUARIO = 'DEFAULT'",
                {{"MCDESPESAS", d(op.outrasDespesas)}, {"MCFRETE", d(op.frete)}, {"MCSEGURO", d(op.seguro)},
                 {"MCMARGEMPER", d(op.margemGeral)}, {"MCPIS", d(linha.pis)}, {"MCCOFINS", d(linha.cofins)},
                 {"MCIR", d(linha.ir)}, {"MCCSLL", d(linha.csll)}, {"MCIS", d(linha.is)},
                 {"MCCREDPISPER", d(linha.credPis)}, {"MCOUTROS", d(linha.outros)},
                 {"MCRATEARST", b(op.ratearST)}, {"MCIMPOSTOCF", b(op.impostosClassificacao)},
                 {"MCVALIDARDATA", b(op.verificarDataDocumento)}});
        dmGlobal->ConfirmaRetendo();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmProdutoAquisicao.GravarConfiguracaoCalc", e);
    }
}

// Replaces the saved copy of each row in the dataset, matched by user, product and band; saved
// bands that are not in the dataset stay as they were. The walk moves the dataset's cursor and
// leaves it at the end.
void TCalculoCusto::SalvarCalculo(db::DataSet& ds)
{
    TraceScope t("[TfmProdutoAquisicao.bbSalvarCalculoClick]");
    // The two lists run in parallel: position i in one is copied to position i in the other, so an
    // addition must go into both at the same place.
    QStringList origem{"MCUSUARIO", "PRCODIGO", "MCSEQUENCIA", "PXCODIGO"}, destino{"MCRCUSUARIO", "PRCODIGO",
                                                                                    "MCRCSEQUENCIA", "PXCODIGO"};
    for (const QString& c : kColunasSimulacao) {
        origem << "MC" + c;
        destino << "MCRC" + c;
    }
    const QString insercao =
        "insert into ACEM14MCRC (" + destino.join(", ") + ") values (:" + destino.join(", :") + ")";
    try {
        // Deletes and inserts run inside one named unit, so that an old copy is not given up
        // without its replacement.
        dmGlobal->UmaUnidade("SP_SALVAR_CALCULO", [&] {
            for (ds.First(); !ds.Eof(); ds.Next()) {
                // A null band reads as 0 here and matches the coalesced band in the delete.
                const QVariantMap chave{{"USUARIO", ds.FieldByName("MCUSUARIO").AsString()},
                                        {"PRODUTO", ds.FieldByName("PRCODIGO").AsString()},
                                        {"FAIXA", ds.FieldByName("PXCODIGO").AsInteger()}};
                calculo::Executa("delete from ACEM14MCRC where MCRCUSUARIO = :USUARIO and PRCODIGO = :PRODUTO "
                        "and Coalesce(PXCODIGO, 0) = :FAIXA",
                        chave);
                QVariantMap l;
                for (int i = 0; i < origem.size(); ++i) {
                    db::Field& f = ds.FieldByName(origem[i]);
                    // From index 3 on, that is the band and the value columns, null is saved as 0.
                    // User, product and sequence come before that and keep their value as it is.
                    l[destino[i]] = f.IsNull() && i >= 3 ? QVariant(0.0) : f.Value();
                }
                // Sets the band again as an integer, since the loop above may have left it as the
                // floating-point 0.
                l["PXCODIGO"] = ds.FieldByName("PXCODIGO").AsInteger();
                calculo::Executa(insercao, l);
            }
        });
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro("Erro: ao gravar cópia do cálculo de custo.\n" + QString::fromUtf8(e.what()));
    }
    MostraAviso("Simulação de Custo Gravada.");
}
