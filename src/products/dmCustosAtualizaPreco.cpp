// The price update after an entry document: the option table of I_CE, the dispatcher, the currency-cost and
// average-cost loops, the per-item update loop, the single-product update of a count and the currency repricing
// of orders.
#include "products/dmCustos.h"
#include "products/dmCustosInterno.h"
#include "products/dmProdutos.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSQLTrace.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/Busy.h"
#include "prompts/uAutorizacao.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace {

// What a value of I_CE runs.
enum class ModoAtualizacao {
    // Several option values share a mode. The loops that serve more than one value look at I_CE
    // itself to tell them apart, so the mode alone doesn't say all that will be written.
    Nenhum, Venda, Custo, Ambos, Pergunta, CustoImpostos, Aquisicao, CustoMedio, Moeda, CustoDesconto,
    CustoMedioEVenda
};

struct OpcaoAtualizacao {
    const char* valor;
    const char* legenda;
    ModoAtualizacao modo;
};

// Single place that ties an I_CE value to its loop. Options 4 and 5 have the same mode and differ
// only in the guards of AtualizaPrecoProdutosLaco. A new value mapped to Aquisicao or CustoMedio
// also needs its own handling inside that loop.
const OpcaoAtualizacao opcoesAtualizacao[] = {
    {"0", "0 - Não Atualizar Preços", ModoAtualizacao::Nenhum},
    {"1", "1 - Atualizar Preço de Venda", ModoAtualizacao::Venda},
    {"2", "2 - Atualizar Preço de Custo", ModoAtualizacao::Custo},
    {"3", "3 - Atualizar Ambos", ModoAtualizacao::Ambos},
    {"4", "4 - Mostrar Pergunta", ModoAtualizacao::Pergunta},
    {"5", "5 - Mostrar Pergunta e Atualizar mesmo com preço inferior", ModoAtualizacao::Pergunta},
    {"6", "6 - Atualizar Preço de custo e Impostos de Entrada", ModoAtualizacao::CustoImpostos},
    {"7", "7 - Atualizar Pelo Cálculo de Aquisicão", ModoAtualizacao::Aquisicao},
    {"8", "8 - Atualizar Pelo Maior Markup", ModoAtualizacao::Aquisicao},
    {"9", "9 - Atualizar Preço Custo Médio", ModoAtualizacao::CustoMedio},
    {"G", "G - Atualizar Preço Custo Médio Geral", ModoAtualizacao::CustoMedio},
    {"M", "M - Atualizar Pelo Markup Grupo/Produto", ModoAtualizacao::Aquisicao},
    {"C", "C - Preço em moeda e CMV em Moeda", ModoAtualizacao::Moeda},
    {"A", "A - CMV Médio", ModoAtualizacao::Aquisicao},
    {"D", "D - Atualizar Custo Substraído Desconto", ModoAtualizacao::CustoDesconto},
    {"I", "I - PEPS Com Frete/IPI", ModoAtualizacao::CustoMedio},
    {"U", "U - Opções 1 e 9", ModoAtualizacao::CustoMedioEVenda},
    {"E", "E - Opção 7 Sem Preço Venda", ModoAtualizacao::Aquisicao},
    {"P", "P - Preço de Custo Médio(Procedure SPCUSTOMEDIO)", ModoAtualizacao::CustoMedio},
};

// The match is exact and case-sensitive: "g" is not "G". An unknown or empty setting falls to
// Nenhum, which writes no price.
ModoAtualizacao ModoDaOpcao(const QString& valor)
{
    for (const OpcaoAtualizacao& o : opcoesAtualizacao)
        if (valor == QLatin1String(o.valor))
            return o.modo;
    return ModoAtualizacao::Nenhum;
}

// A column the dataset lacks reads as empty text, so comparisons with a fixed value simply fail.
QString Tx(db::DataSet& ds, const char* campo)
{
    db::Field* f = ds.FindField(campo);
    return f ? f->AsString().trimmed() : QString();
}

// A missing column reads as 0 and adds nothing to the costs.
double Vl(db::DataSet& ds, const char* campo)
{
    db::Field* f = ds.FindField(campo);
    return f ? f->AsFloat() : 0;
}

// The item's own row, by its six key columns.
const QString condicaoItem = QStringLiteral(
    " DOCUMENTO = :DOCUMENTO and SERIE = :SERIE and COD_CLI = :COD_CLI and COD_OP = :COD_OP"
    " and MELOCAL = :MELOCAL and SEQUENCIA = :SEQUENCIA");

// The keys must match the placeholders of condicaoItem one by one; a column added to one has to be
// added to the other. Callers copy the map and insert the value they want to write.
QVariantMap ChaveItem(db::DataSet& it)
{
    return {{"DOCUMENTO", Tx(it, "DOCUMENTO")}, {"SERIE", Tx(it, "SERIE")},   {"COD_CLI", Tx(it, "COD_CLI")},
            {"COD_OP", Tx(it, "COD_OP")},       {"MELOCAL", Tx(it, "MELOCAL")}, {"SEQUENCIA", it.FieldByName("SEQUENCIA").AsInteger()}};
}

// Edit() is called only from browse state, so a row already being edited or inserted keeps its
// pending changes. The mark is set in the dataset without a Post.
void MarcaPrecoAtualizado(db::DataSet& mov)
{
    if (!mov.Active() || mov.IsEmpty())
        return;
    if (mov.State() == db::DataSetState::dsBrowse)
        mov.Edit();
    mov.FieldByName("MEPRECOATUALIZADO").SetAsString("S");
}

// Re-enables the item controls and marks the document, whatever the loop met.
struct FinalDoLaco {
    db::DataSet& itens;
    db::DataSet& mov;
    ~FinalDoLaco()
    {
        // An exception leaving a destructor ends the program, so a failure here is reported and
        // goes no further. Since this also runs while an exception unwinds, a loop that broke
        // halfway still marks the document.
        try {
            itens.EnableControls();
            MarcaPrecoAtualizado(mov);
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TdmGlobal.AtualizaPrecoProdutos", e);
        }
    }
};

// Prefers the header dataset that dmGlobal knows by name and falls back on the fiscal module's
// own. The result is a reference to a live dataset, so its current row decides which document is
// read and marked.
db::DataSet& Cabecalho()
{
    if (db::DataSet* ds = dmGlobal->DataSetPorNome("quMov"))
        return *ds;
    return dmFiscal()->quMov;
}

} // namespace

// Chooses the work by I_CE. Modes with a loop of their own run inside the switch, over the
// caller's items; the others only raise flags, and one call to AtualizaPrecoProdutosLaco serves
// them, with items it reads from the database.
void TdmCustos::AtualizaPrecoProdutos(const QString& sDocumento, const QString& sCliente, const QString& sSerie,
                                      const QString& sOperacao, const QString& sFilial, bool bSubstituicao,
                                      db::DataSet& quItens)
{
    (void)bSubstituicao;
    TraceScope t("TdmGlobal.AtualizaPrecoProdutos");
    db::DataSet& mov = Cabecalho();
    // These documents leave before the first commit and without being marked.
    if (Tx(mov, "OPERACAOP") == "CA" || Tx(mov, "SERIE_DOC") == "AC") {
        t("OperacaoP=\"CA\" ou SERIE_DOC=\"AC\"");
        return;
    }
    const QString sICE = custos::Param("I_CE");
    sICEAtual_ = sICE;
    t("I_CE = " + sICE);
    ui::BusyCursor ampulheta;
    custos::ComitaPrincipal();
    // The columns carry the alias MOV, so each statement that appends this condition must give
    // ACEM14IT that alias.
    const QString condicao = QStringLiteral(" MOV.DOCUMENTO = :DOCUMENTO AND MOV.SERIE = :SERIE"
                                            " AND MOV.COD_CLI = :COD_CLI AND MOV.MELOCAL = :MELOCAL"
                                            " AND MOV.COD_OP = :COD_OP");
    const QVariantMap valores{{"DOCUMENTO", sDocumento}, {"SERIE", sSerie}, {"COD_CLI", sCliente},
                              {"MELOCAL", sFilial}, {"COD_OP", sOperacao}};
    // The date of one item stands for the whole document. Without items dData is an invalid date.
    // Only the average-cost loop uses it.
    const QVariantMap primeira = custos::Linha("select first 1 MOV.DATA from acem14it Mov where" + condicao, valores);
    const QDate dData = primeira.value("DATA").toDate();
    // A document already marked is run again only after a "Sim". Options A and P skip the question
    // and run again at once.
    if (Tx(mov, "MEPRECOATUALIZADO") == "S" && sICE != "A" && sICE != "P" &&
        MostraPergunta(QStringLiteral("Documento já atualizou preços, deseja atualizar novamente?"), {"Sim", "Não"}) !=
            "Sim")
        return;
    bool bCusto = false, bCustoDesconto = false, bVenda = false;
    switch (ModoDaOpcao(sICE)) {
    case ModoAtualizacao::Moeda:
        LacoCustoMoeda(quItens, mov);
        break;
    case ModoAtualizacao::CustoMedio:
        LacoCustoMedio(quItens, mov, sICE, dData);
        break;
    // Option U does both jobs: the average cost first, then the sale price through the flag and
    // the common loop below.
    case ModoAtualizacao::CustoMedioEVenda:
        LacoCustoMedio(quItens, mov, sICE, dData);
        bVenda = true;
        break;
    case ModoAtualizacao::Aquisicao:
        LacoCustoAquisicao(quItens, mov, sICE);
        break;
    // Any answer other than the first two, including a closed dialog, leaves without writing a
    // price or marking the document.
    case ModoAtualizacao::Pergunta: {
        const QString r = MostraPergunta(QStringLiteral("Deseja atualizar preços dos produtos?"),
                                         {"Custo", "Venda", "Nenhum"});
        if (r == "Custo")
            bCusto = true;
        else if (r == "Venda")
            bVenda = true;
        else
            return;
        break;
    }
    case ModoAtualizacao::Venda:
        bVenda = true;
        break;
    // Option 6 also counts as a cost update; its extra step, the entry taxes, is done inside the
    // common loop, which reads I_CE again.
    case ModoAtualizacao::Custo:
    case ModoAtualizacao::CustoImpostos:
        bCusto = true;
        break;
    case ModoAtualizacao::CustoDesconto:
        bCustoDesconto = true;
        break;
    case ModoAtualizacao::Ambos:
        bCusto = bVenda = true;
        break;
    // No flag is raised, so the step below is skipped and the document stays unmarked.
    case ModoAtualizacao::Nenhum:
        break;
    }
    if (bCusto || bCustoDesconto || bVenda) {
        AtualizaPrecoProdutosLaco(condicao, valores, bCusto, bCustoDesconto, bVenda);
        // the cost less the discount leaves the document unmarked, as it always did
        if (bCusto || bVenda)
            MarcaPrecoAtualizado(mov);
    }
    if (bDetectarErroSQL)
        MostraAviso("quMovMePrecoAtualizado.asstring = [" + Tx(mov, "MEPRECOATUALIZADO") + "]");
}

// Writes either the currency columns or the plain cost of each product, depending on whether the
// item has a price in currency. Nothing is caught here: an error ends the loop, while the products
// already committed keep their new values.
void TdmCustos::LacoCustoMoeda(db::DataSet& itens, db::DataSet& mov)
{
    TraceScope t("I_CE=\"C\"");
    itens.DisableControls();
    FinalDoLaco final{itens, mov};
    const double frete = Vl(mov, "FRETE"), totalProdutos = Vl(mov, "TOTAL_PRODUTOS");
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const double q = Vl(itens, "QUNATIDADEPRODUTO");
        if (q <= 0)
            continue;
        const QString produto = Tx(itens, "CODIGOPRODUTO");
        // Freight per unit, shared by value. A freight of 100 on products of 1000 gives an item of
        // 200 a share of 20, which is 2 per unit when q = 10.
        const double s = frete > 0 && totalProdutos > 0 ? frete / totalProdutos * Vl(itens, "VALOR_TOTAL_UNIT") / q : 0;
        // ICMS and IPI are amounts of the whole line, so they are divided by q, while s is per
        // unit already.
        double r = Vl(itens, "VALOR_UNITARIOPRODUTO") + s + (Vl(itens, "MEITVALORICMS") + Vl(itens, "TOTAL_IPI_ITEM")) / q;
        const double moeda = Vl(itens, "MEITVALORMOEDA");
        if (moeda > 0) {
            const double taxa = Vl(itens, "MEITCOTACAONEGOCIADA");
            // The full cost is turned into currency at the negotiated rate: 55 at a rate of 5
            // gives 11. Without a rate there is nothing to divide by, and the currency price
            // itself serves as the cost.
            r = taxa > 0 ? r / taxa : moeda;
            custos::Executa("update ACEC1101 set PCO_MOEDA = :MOEDA, PRCMVMOEDA = :CMV where CODIGO = :PRODUTO",
                            {{"MOEDA", moeda}, {"CMV", r}, {"PRODUTO", produto}});
        } else {
            // Without a currency price the product receives the bare unit price; r, with its
            // freight and taxes, isn't used. PRCUSTOANTERIOR is assigned first so that it keeps
            // the old cost.
            custos::Executa("update ACEC1101 set PRCUSTOANTERIOR = PCO_CUSTO, PRDATANOVOCUSTO = :AGORA, "
                            "PCO_CUSTO = :CUSTO where CODIGO = :PRODUTO",
                            {{"AGORA", QDateTime::currentDateTime()}, {"CUSTO", Vl(itens, "VALOR_UNITARIOPRODUTO")},
                             {"PRODUTO", produto}});
        }
        custos::ComitaPrincipal();
    }
}

// For each item, stores the average cost on the item row, on the stock locations and on the
// product, and then reloads the items. Option P takes only the items that pass the last-entry
// check and may bring in a cost from RetornaCustoMedioItemSP; the others go straight to
// RetornaCustoMedioProduto.
void TdmCustos::LacoCustoMedio(db::DataSet& itens, db::DataSet& mov, const QString& sICE, const QDate& dData)
{
    TraceScope t("I_CE=\"P\" ou \"9\" ou \"G\" ou \"I\" ou \"U\"");
    itens.DisableControls();
    {
        // The inner block exists for this object: the controls are enabled and the document marked
        // at its closing brace, before the items are closed and reopened below.
        FinalDoLaco final{itens, mov};
        const bool bP = sICE == "P", bG = sICE == "G", bI = sICE == "I";
        // Read once before the loop, because the destructor of final sets the mark to "S". All
        // items thus get the same answer: whether the document was still unmarked when the run
        // began.
        const bool bEstoqueSemEntrada = Tx(mov, "MEPRECOATUALIZADO") != "S";
        const double frete = Vl(mov, "FRETE"), totalProdutos = Vl(mov, "TOTAL_PRODUTOS");
        // Stays 0 except under option I, where it holds the freight share of the whole line, not
        // of one unit.
        double f = 0;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            const QString produto = Tx(itens, "CODIGOPRODUTO");
            const QString documento = Tx(itens, "DOCUMENTO"), serie = Tx(itens, "SERIE"),
                          cliente = Tx(itens, "COD_CLI"), operacao = Tx(itens, "COD_OP"),
                          filial = Tx(itens, "MELOCAL"), local = Tx(itens, "LECODIGO");
            // An item that fails this check is skipped entirely, including the average by location
            // at the end of the loop body.
            if (bP && !dmProdutos()->VerificaUltimaNotaEntradaItem(documento, serie, filial, operacao, cliente, produto))
                continue;
            t("I_CE<>\"P\" ou (I_CE=\"P\" e for ultima entrada do item)");
            double q = Vl(itens, "QUNATIDADEPRODUTO");
            if (q <= 0)
                continue;
            const QVariantMap chave = ChaveItem(itens);
            double c = 0;
            const QVariantMap op = custos::Linha(
                "select TIPO_OP, OFPERMITECALCCUSTOMEDIO from AFVC0901 where COD_OP = :COD_OP", {{"COD_OP", operacao}});
            const QString permite = op.value("OFPERMITECALCCUSTOMEDIO").toString().trimmed();
            // Under P the operation's setting decides. "S" computes and stores the considered
            // cost, or reuses the stored one when the type is "D". "B" keeps the quantity with a
            // cost of 0. Any other value clears the quantity, and "N" also skips the average
            // below.
            if (bP) {
                if (permite == "S" && op.value("TIPO_OP").toString().trimmed() != "D") {
                    c = RetornaCustoMedioItemSP(documento, serie, cliente, operacao, filial,
                                                itens.FieldByName("SEQUENCIA").AsInteger());
                    // A copy, because chave is used again later as the plain key of the item.
                    QVariantMap v = chave;
                    v.insert("CUSTO", c);
                    custos::Executa("update ACEM14IT set MEITCUSTOCONSIDERADO = :CUSTO where" + condicaoItem, v);
                    if (bDetectarErroSQL)
                        MostraAviso("Atualizou custo considerado. Produto: " + produto + " [" + custos::Nr(c) + "]");
                } else if (permite == "S") {
                    c = Vl(itens, "MEITCUSTOCONSIDERADO");
                } else if (permite != "B") {
                    q = 0;
                }
            }
            if (!(bP && permite == "N")) {
                t("I_CE<>\"P\" ou (I_CE=\"P\" e PermiteCustoMedio <> \"N\")");
                // A freight of 100 on products of 1000 puts 20 on a line of 200. The quantity
                // isn't divided out here; the line's share is handed over as it is.
                if (bI && frete > 0 && totalProdutos > 0)
                    f = frete / totalProdutos * Vl(itens, "VALOR_TOTAL_UNIT");
                const double m = RetornaCustoMedioProduto(produto, dData, q, Vl(itens, "VALOR_TOTAL_UNIT"),
                                                          bEstoqueSemEntrada, bG, local, bI, f, bP, c,
                                                          itens.FieldByName("HORAMOVIMENTO").AsDateTime().time(),
                                                          filial);
                // a general average without quantities gives no cost: the product keeps the one it had
                if (!(bG && m == 0)) {
                    // The item row keeps the average unrounded; only the location and product
                    // columns get the value rounded to two places.
                    QVariantMap v = chave;
                    v.insert("CUSTO", m);
                    custos::Executa("update ACEM14IT set MEITCUSTOMEDIO = :CUSTO where" + condicaoItem, v);
                    const double centavos = ArredondaCasas(m, 2);
                    // The item's location only decides whether this runs. The update reaches the
                    // product's row in every location of the branch, not just in that one.
                    if (!local.isEmpty())
                        custos::Executa("update ACEC11PO set POPRECOMEDIO = :CUSTO where PRCODIGO = :PRODUTO and "
                                        "LECODIGO in (select CODIGO from ACEC1401 where LEFILIAL = :FILIAL)",
                                        {{"CUSTO", centavos}, {"PRODUTO", produto}, {"FILIAL", filial}});
                    custos::Executa("update ACEC1101 set PRCUSTOMEDIO = :CUSTO where CODIGO = :PRODUTO",
                                    {{"CUSTO", centavos}, {"PRODUTO", produto}});
                }
                // The last cost is the line total over the quantity: 100 for 3 units gives 33.33.
                // Only option P can have q set to 0 above, so the !bP test also keeps this
                // division away from a zero quantity.
                if (!bP)
                    custos::Executa("update ACEC1101 set PCO_CUSTO = :CUSTO where CODIGO = :PRODUTO",
                                    {{"CUSTO", ArredondaCasas(Vl(itens, "VALOR_TOTAL_UNIT") / q, 2)},
                                     {"PRODUTO", produto}});
                custos::ComitaPrincipal();
            }
            // A second average, with the general flag on and the values specific to option P off.
            // It comes after the update for the whole branch, so for this one location its result
            // is the value that stays.
            if (custos::Param("PRAVISALOCAL") == "P") {
                t("PRAVISALOCAL=\"P\"");
                // The quantity is read again from the item row because q may have been set to 0
                // for option P.
                const double quantidade = custos::Numero(
                    "select QUNATIDADEPRODUTO from ACEM14IT where" + condicaoItem, chave);
                const double m2 = RetornaCustoMedioProduto(produto, dData, quantidade, Vl(itens, "VALOR_TOTAL_UNIT"),
                                                           bEstoqueSemEntrada, true, local, bI, f, false, 0,
                                                           itens.FieldByName("HORAMOVIMENTO").AsDateTime().time(),
                                                           filial);
                custos::Executa("update ACEC11PO set POPRECOMEDIO = :CUSTO where PRCODIGO = :PRODUTO and "
                                "LECODIGO = :LOCAL",
                                {{"CUSTO", ArredondaCasas(m2, 2)}, {"PRODUTO", produto}, {"LOCAL", local}});
                custos::ComitaPrincipal();
            }
        }
    }
    // the items show the costs just written
    if (itens.Active()) {
        // The row is found again by position, not by key. If the reloaded set is shorter than the
        // old position, the cursor stays where Open() left it.
        const int linha = itens.RecNo();
        itens.Close();
        itens.Open();
        if (linha > 0 && linha <= itens.RecordCount())
            itens.SetRecNo(linha);
    }
}

// Updates cost, sale price or both for the items the condition selects. Each item has its own try
// block and commit, so one failure doesn't undo or stop the others. The rules on lower prices are
// part of the WHERE clause, so a refused product simply updates no row.
void TdmCustos::AtualizaPrecoProdutosLaco(const QString& sCondicao, const QVariantMap& valores, bool bCusto,
                                          bool bCustoDesconto, bool bVenda)
{
    TraceScope t("TdmGlobal.AtualizaPrecoProdutosLaco");
    const QString sICE = custos::Param("I_CE");
    const bool bMenor = custos::Param("PRATUALIZAPRECOMENOR") == "S";
    const auto itens = custos::Linhas("select MOV.CODIGOPRODUTO, MOV.VALOR_UNITARIOPRODUTO, MOV.DESCONTOPRODUTO, "
                                      "MOV.ICMS_ITEM, MOV.IPI_ITEM, MOV.ISSQN_ITEM from ACEM14IT MOV where" +
                                          sCondicao,
                                      valores);
    for (const QVariantMap& it : itens) {
        const QString produto = it.value("CODIGOPRODUTO").toString().trimmed();
        const double unitario = it.value("VALOR_UNITARIOPRODUTO").toDouble();
        // Declared outside the try block so that the handler can still report the statement that
        // failed.
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quAtualizaPreco");
        try {
            // A separate statement without guards: the entry taxes are written even when the cost
            // guard below refuses the new cost.
            if (sICE == "6")
                custos::Executa("update ACEC1101 set PRICMSENTRADA = :ICMS, PRIPIENTRADA = :IPI, "
                                "PRISSQNENTRADA = :ISSQN where CODIGO = :PRODUTO",
                                {{"ICMS", it.value("ICMS_ITEM")}, {"IPI", it.value("IPI_ITEM")},
                                 {"ISSQN", it.value("ISSQN_ITEM")}, {"PRODUTO", produto}});
            QStringList atribuicoes, guardas;
            QVariantMap v{{"PRODUTO", produto}, {"AGORA", QDateTime::currentDateTime()}};
            if (bCusto || bCustoDesconto) {
                // A unit price of 50 with a 10% discount becomes a cost of 45. When both cost
                // flags are set, the discounted one wins.
                const double custo = bCustoDesconto
                                         ? unitario * (1 - it.value("DESCONTOPRODUTO").toDouble() / 100)
                                         : unitario;
                v.insert("CUSTO", custo);
                atribuicoes << "PRCUSTOANTERIOR = PCO_CUSTO" << "PRDATANOVOCUSTO = :AGORA" << "PCO_CUSTO = :CUSTO";
                // "<=" lets a cost rise or stay, while "<>" also lets it fall. With 10 stored and
                // 9 on the document, option 2 changes nothing and option 6 writes 9. The coalesce
                // treats an empty cost as 0; a comparison with null would never hold and the
                // product would never get its first cost.
                guardas << (sICE == "5" || sICE == "6" || bMenor ? "coalesce(PCO_CUSTO, 0) <> :CUSTO"
                                                                  : "coalesce(PCO_CUSTO, 0) <= :CUSTO");
            }
            if (bVenda) {
                v.insert("UNITARIO", unitario);
                // The price is computed by the database from the product's own margin: 10 with a
                // margin of 30 gives 13, and an empty margin leaves the unit price. The guard
                // repeats the same expression, so test and assignment can't drift apart.
                const QString venda = QStringLiteral("(:UNITARIO * (1 + coalesce(MARGEM_LUCRO, 0) / 100))");
                atribuicoes << "PCO_VDA_ANTERIOR = PCO_VENDA" << "PRDATANOVOVENDA = :AGORA" << "PCO_VENDA = " + venda;
                guardas << (sICE == "5" || bMenor ? "coalesce(PCO_VENDA, 0) <> " + venda
                                                  : "coalesce(PCO_VENDA, 0) <= " + venda);
            }
            if (atribuicoes.isEmpty())
                continue;
            // The guards are joined with "and", so with cost and sale price together both must
            // pass. If the cost may rise but the formed price is below the current one, neither
            // column changes.
            const QString sql = "update ACEC1101 set " + atribuicoes.join(", ") + " where CODIGO = :PRODUTO and " +
                                guardas.join(" and ");
            custos::Liga(q, sql, v);
            TraceSQL(t, q);
            q.ExecSQL();
        } catch (const std::exception& e) {
            // A deliberate abort must get through; any other error is logged, shown for this item,
            // and the loop continues.
            if (OperacaoAbortada(e))
                throw;
            TratarExcecaoBanco("TdmGlobal.AtualizaPrecoProdutosLaco", e, q.SQLText());
            MostraAviso("Não foi possível atualizar preços do item código " + produto +
                        "\nAs prováveis causas são que algum produto esteja digitado repetidamente no documento ou possua uma valor inválido.\n" +
                        TraduzirExcecao(e));
        }
        // Also runs after a failed item, so each product starts in a transaction of its own.
        custos::ComitaPrincipal();
    }
}

// Writes the columns chosen by one letter for a single product: M the CMV, U the average cost, V
// the sale price, C the cost, and A both cost and sale price. Unlike the loop above it compares
// nothing with the stored values, so a lower price is written too, and it doesn't commit.
void TdmCustos::AtualizaPrecoProdutoIndividual(const QString& sEscolha, const QString& sProduto, double rCusto,
                                               double rVenda, double rCMV, const QDate& dDataVenda)
{
    TraceScope t("TdmGlobal.AtualizaPrecoProdutoIndividual");
    const QString escolha = sEscolha.trimmed().toUpper();
    QStringList atribuicoes;
    QVariantMap v{{"PRODUTO", sProduto}};
    if (escolha == "M") {
        atribuicoes << "PRCMV = :CMV";
        v.insert("CMV", rCMV);
    } else if (escolha == "U") {
        atribuicoes << "PRCUSTOMEDIO = :CUSTO";
        v.insert("CUSTO", rCusto);
    } else if (escolha == "V" || escolha == "C" || escolha == "A") {
        atribuicoes << "DATA_MODIFICACAO = :HOJE";
        v.insert("HOJE", QDate::currentDate());
        // Letter A passes this test and the next one, so it collects both groups of assignments. V
        // stops at the sale price and C at the cost.
        if (escolha != "C") {
            // The old price is copied before the new one is assigned, so the history column
            // doesn't depend on how the engine orders assignments.
            atribuicoes << "PCO_VDA_ANTERIOR = PCO_VENDA" << "PRDATANOVOVENDA = :DATAVENDA" << "PCO_VENDA = :VENDA";
            v.insert("DATAVENDA", QDateTime(dDataVenda, QTime(0, 0)));
            v.insert("VENDA", rVenda);
        }
        if (escolha != "V") {
            atribuicoes << "PRCUSTOANTERIOR = PCO_CUSTO" << "PRDATANOVOCUSTO = :AGORA" << "PCO_CUSTO = :CUSTO";
            v.insert("AGORA", QDateTime::currentDateTime());
            v.insert("CUSTO", rCusto);
        }
    } else {
        // An unknown letter writes nothing and gives no message.
        return;
    }
    try {
        custos::Executa("update ACEC1101 set " + atribuicoes.join(", ") + " where CODIGO = :PRODUTO", v);
    } catch (const std::exception& e) {
        // An abort goes on to the caller. Any other failure ends in a trace and a warning, so the
        // caller gets no sign that the product was left unchanged.
        if (OperacaoAbortada(e))
            throw;
        t(TraduzirExcecao(e));
        MostraAviso("Não foi possível atualizar produto código '" + sProduto +
                    "'. Verifique se este não está sendo alterado por outro usuário!");
    }
}

// Recalculates the local price of each row from its currency price and a quote. The column names
// come from the caller, so the same loop serves datasets with different layouts. Each row is
// posted by itself, and an error on a later row leaves the earlier ones repriced.
void TdmCustos::AtualizaPrecoMoedaLaco(db::DataSet& ds, const QString& sCampoMoeda, const QString& sCampoValorMoeda,
                                       const QString& sCampoValor, const QString& sCampoCotacao,
                                       const QString& sCampoDataCotacao)
{
    TraceScope t("TdmGlobal.AtualizaPrecoMoedaLaco");
    const QString r = MostraPergunta(
        QStringLiteral("Tem certeza de que deseja atualizar preço dos itens pelo preço em moeda pela cotação do dia?\n"
                       "Importante: verificar se o dia informado possui cotação no cadastro de moedas!"),
        {"Sim", "P/ Data", "Manual", "Cancelar"});
    // Closing the question without an answer counts as a cancel.
    if (r.isEmpty() || r == "Cancelar") {
        t("***Ação Cancelada pelo usuário");
        return;
    }
    // Today's date serves "Sim" and "Manual"; only "P/ Data" lets the user replace it. The same
    // date is later written to each row as the date of its quote.
    QDate data = QDate::currentDate();
    if (r == "P/ Data" && !SelecionaData(QStringLiteral("Cotação"), QStringLiteral("Informe a data da cotação desejada:"), data)) {
        t("***Ação Cancelada pelo usuário");
        return;
    }
    ui::BusyCursor ampulheta;
    ds.DisableControls();
    // Enables the controls again on each way out, including the error raised for a missing quote.
    struct Reabilita {
        db::DataSet& ds;
        ~Reabilita() { ds.EnableControls(); }
    } reabilita{ds};
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const QString moeda = ds.FieldByName(sCampoMoeda).AsString().trimmed();
        if (moeda.isEmpty()) {
            t("Não editou registro, pois o campo moeda não foi informado.");
            continue;
        }
        // "Manual" uses the quote already in the row, whatever it is; the other answers look it up
        // by currency and date.
        double cotacao = r == "Manual" ? ds.FieldByName(sCampoCotacao).AsFloat() : dm_.CotacaoMoeda(moeda, data, false);
        // a currency without any quote row answers 0 without a word: it stops the loop like a missing day
        if (cotacao <= 0 && r != "Manual")
            MostraErro(QStringLiteral("Cotação da moeda não informada, dia ") + data.toString("dd/MM") +
                       ". Operação Abortada!");
        // Edit() and Post() enclose the three assignments, so value, quote and date reach the row
        // together. A currency price of 20 at a quote of 5.10 gives 102.
        ds.Edit();
        ds.FieldByName(sCampoValor).SetAsFloat(ds.FieldByName(sCampoValorMoeda).AsFloat() * cotacao);
        ds.FieldByName(sCampoCotacao).SetAsFloat(cotacao);
        ds.FieldByName(sCampoDataCotacao).SetAsDateTime(QDateTime(data, QTime(0, 0)));
        ds.Post();
    }
    // Reached only when no row stopped the loop. The cursor moves back while the controls are
    // still disabled, as they are enabled when the function returns.
    ds.First();
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}
