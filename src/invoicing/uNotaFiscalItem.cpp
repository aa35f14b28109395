// One invoice line and its follow-ups, the header totals, the after-steps of a run and its receivables.
#include "invoicing/uNotaFiscalRegras.h"
#include <algorithm>
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uChaves.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "fiscal/uValorItem.h"
#include "partners/dmParceiros.h"
#include "platform/db/Errors.h"
#include "finance/dmFinanceiro.h"
#include "products/dmCompras.h"
#include "sales/dmVendas.h"
#include "shared/uGlobal.h"
#include <QDateTime>
#include <QFile>
#include <QTextStream>
#include <QThread>
#include <cmath>

using nf::N;
using nf::P;
using nf::T;

namespace {

// Closes the notices of a failure that gives up the run. In most places it follows a notice with
// the cause, and it is passed with true as second argument where the notice before it is not.
const char* const geracaoDesfeita = "A geração foi desfeita: nenhuma nota fiscal do pedido foi gravada.";

} // namespace

// ---------------------------------------------------------------- loaders

void TRegrasNotaFiscal::NFCarregaDadoBaseProduto(const QString& produto)
{
    // The row stays open in quProdutoAux for the steps that follow, so a second call replaces it.
    // The packaging comes through an outer join: a product without one is still found, with
    // MULTIPLICA_OU_DIVIDE null. The code is looked up in capitals, though the notice shows it as
    // it was given.
    nf::Abre(quProdutoAux,
             "select Prod.CODIGO, Prod.PERCENTUAL_ICMS, Prod.ICMS_PARA_REDUCAO, Prod.PCO_VENDA, Prod.AIQ_IPI, "
             "Prod.UNIDADE_MEDIDA, Prod.PESO_BRUTO, Prod.PESO_MERCADORIA, Prod.SERV_ISSQN, Prod.PCO_CUSTO, "
             "Prod.TIPO_SUB_TRIB, Prod.PRIMUNE, Prod.NO_VOLUMES, Emb.MULTIPLICA_OU_DIVIDE from ACEC1101 Prod "
             "left outer join ACEC1301 Emb on Emb.CODIGO = Prod.COD_EMB_COLECAO where Prod.CODIGO = ?",
             {produto.toUpper()});
    if (quProdutoAux.IsEmpty())
        MostraAviso("Produto Código \"" + produto + "\" não encontrado!", true);
}

void TRegrasNotaFiscal::NFCarregaPrecoVendaCusto(double venda, double custo, double& vendaSaida, double& custoSaida)
{
    // Negative prices become 0 and others pass unchanged: -5 gives 0 and 12.5 stays 12.5.
    vendaSaida = venda < 0 ? 0 : venda;
    custoSaida = custo < 0 ? 0 : custo;
}

void TRegrasNotaFiscal::NFCarregaVolumeItem(double noVolumes, double quantidade, const QString& multiplicaOuDivide,
                                            double& volume, double quantidadeImpressa, const QString& observacao,
                                            const QString& cupomFiscal, const QString& opcaoManual,
                                            const QString& sequenciaReferencia, const QString& serie,
                                            const QString& filial, const QString& documento)
{
    // Adds the line's volumes to a running total that the caller keeps across lines. The first
    // source that applies wins: packages of the packing list, printed quantity, the product's
    // NO_VOLUMES, and otherwise 1. An exception is swallowed and leaves the total as it stood at
    // that point, so the line may count for nothing without a notice.
    try {
        // When weights follow the quantity and cupomFiscal is "L", a collection is counted on one
        // side only: with option "I" its closed line is left out, with "N" the other lines are.
        // Leaving here also passes over the NFDIVIDEVOLUME test at the end.
        if (P("NFPESOQUANTIDADE") == "Q" && cupomFiscal == "L" &&
            ((opcaoManual == "I" && observacao == "COLECAO FECHADA") ||
             (opcaoManual == "N" && observacao != "COLECAO FECHADA")))
            return;
        if (P("USOREMANEIO") == "S" || P("USOREMANEIO") == "P") {
            // each package the packing list chose for the line is a volume
            const int pacotes =
                nf::Valor("select count(*) from ACEM14IT where MEITROMANEIO = 'S' and MEITREFERENCIASEQUENCIA = ? and "
                          "MEITREFERENCIASERIE = ? and MEITREFERENCIALOCAL = ? and MEITREFERENCIADOCUMENTO = ?",
                          {sequenciaReferencia, serie, filial, documento})
                    .toInt();
            // A line with no chosen package still counts as one volume.
            volume += pacotes > 0 ? pacotes : 1;
        } else if (P("NFQTDEIMPRESSA") == "S" && quantidadeImpressa > 0) {
            volume += quantidadeImpressa;
        } else if (noVolumes > 0) {
            // For quantity 10 and NO_VOLUMES 4, "M" adds 40, "S" adds 10 and anything else, null
            // included, adds 10 / 4 = 2.5. The division can't meet a zero, since this branch
            // requires NO_VOLUMES above 0.
            if (multiplicaOuDivide == "M")
                volume += quantidade * noVolumes;
            else if (multiplicaOuDivide == "S")
                volume += quantidade;
            else
                volume += quantidade / noVolumes;
            // The rounding up is done on the running total, not on the line's share: a total of 2
            // plus 2.5 gives 4.5 and becomes 5.
            if (volume != std::floor(volume))
                volume = std::floor(volume) + 1;
        } else {
            volume += 1;
        }
        // With "Z" the whole running total is cleared, including what earlier lines added.
        if (P("NFDIVIDEVOLUME") == "Z")
            volume = 0;
    } catch (...) {
    }
}

void TRegrasNotaFiscal::NFCarregaProdutoPorNotaFiscal(int& produtos, int& servicos)
{
    // A continued invoice gets limits so high that the line count doesn't split it. Otherwise a
    // parameter that is blank, not a number or below 1 falls back to 19 products and 8 services,
    // because toInt gives 0 for text it can't read.
    if (P("NFCONTINUA") == "S") {
        produtos = servicos = 9999;
        return;
    }
    produtos = P("PRODUTOSPORNOTAFISCAL").toInt();
    if (produtos < 1)
        produtos = 19;
    servicos = P("NFSERVICOPORNF").toInt();
    if (servicos <= 0)
        servicos = 8;
}

void TRegrasNotaFiscal::NFCarregaDocumentoReferenciaPedido(double& numero, const QString& texto)
{
    bool ok = false;
    const double n = texto.trimmed().toDouble(&ok);
    numero = ok ? n : 0;
}

QString TRegrasNotaFiscal::NFEspeciePedido(const QString& pedido)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quEspeciePedido");
    nf::Abre(q, "select Prod.PRESPECIE from AVEC85IT Item left join ACEC1101 Prod on Prod.CODIGO = Item.CODIGO where "
                "Item.NUMERO_PEDIDO = ? group by Prod.PRESPECIE",
             {pedido});
    // The grouping leaves one row per species, and the rows are fetched before they are counted so
    // that a second species shows. A species is returned only if the whole order shares it; a
    // mixed order and an order without lines both give an empty text. Products with a null species
    // form a group of their own.
    q.FetchAll();
    return q.RecordCount() == 1 ? q.Fields(0).AsString() : QString();
}

QString TRegrasNotaFiscal::OpCalculoISSQNItem(const QString& operacao)
{
    // Outside calculation by item the operation isn't consulted, so an empty result can mean that
    // as well as an operation with nothing in OFCALCISSQN.
    if (P("NFCALCULAPORITEM") != "S")
        return {};
    return nf::Texto("select OFCALCISSQN from AFVC0901 where COD_OP = ?", {operacao});
}

void TRegrasNotaFiscal::NFItemZeraValorColecao(const QString& observacao, double& valor, double& valor2)
{
    if (observacao == "COLECAO FECHADA")
        valor = valor2 = 0;
}

// Writes the low-stock notice to a file and returns the file's name without its folder. An empty
// result means there is nothing to send: unknown product, enough stock, or a file that couldn't be
// opened. The name is the same for every product and the file is truncated, so the caller has to
// use it before asking about the next one.
QString TRegrasNotaFiscal::VerificaProdutoEstoqueAbaixoMinimo(const QString& produto)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quEstoqueMinimo");
    nf::Abre(q, "select CODIGO, DESCRICAO, coalesce(ESTOQUE, 0) as ESTOQUE, coalesce(ESTOQUE_MINIMO, 0) as MINIMO "
                "from ACEC1101 where CODIGO = ?",
             {produto.toUpper()});
    if (q.IsEmpty())
        return {};
    // Both figures lose their decimals before the comparison: 4.9 against 5 is 4 < 5 and warns,
    // while 5.1 against 5.8 is 5 against 5 and doesn't.
    const int estoque = int(q.FieldByName("ESTOQUE").AsFloat());
    const int minimo = int(q.FieldByName("MINIMO").AsFloat());
    if (!(estoque < minimo))
        return {};
    const QString nome = "EmailBaixaOrigMin.txt";
    QFile f(sCaminhoSistema + nome);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return {};
    QTextStream s(&f);
    s << "AVISO: Estoque abaixo do Mínimo.\n"
      << "Código: " << q.FieldByName("CODIGO").AsString() << " - " << q.FieldByName("DESCRICAO").AsString() << "\n"
      << "Estoque Mínimo: " << minimo << "\n"
      << "Estoque: " << estoque << "\n";
    return nome;
}

// ---------------------------------------------------------------- the line

namespace {

using ColunasLinha = std::vector<std::pair<QString, QVariant>>;

// The line's columns and their values: what the builder gives, the costs, the entry's substitution and the
// totals the routine reckons itself; a copied column replaces the routine's own value of that column.
ColunasLinha ColunasDaLinha(const LinhaNotaFiscal& l, const db::Query& prod, const QString& unidade, TdmFiscal& fiscal)
{
    // The product's average cost serves only a line without a stock location; with one, the
    // location's own average from ACEC11PO takes its place. Both MEITPCOMEDIO and MEITCUSTOMEDIO
    // receive the result.
    double custoMedio = N(prod, "PRCUSTOMEDIO");
    if (!l.local.trimmed().isEmpty())
        custoMedio = nf::Numero("select POPRECOMEDIO from ACEC11PO where LECODIGO = ? and PRCODIGO = ?",
                                {l.local, l.produto});
    // Stays 0 except for an entry whose operation is of kind "D". There the cost comes from the
    // earlier invoice line that the MEITREFERENCIA columns point to, so the caller has to put
    // those six columns in copiados.
    double custoConsiderado = 0;
    if (l.movimento == "Entrada" && dmVendas()->TipoOperacao(l.operacao) == "D")
        custoConsiderado = nf::Numero(
            "select MEITCUSTOMEDIO from ACEM14IT where MELOCAL = ? and DOCUMENTO = ? and COD_CLI = ? and SERIE = ? "
            "and COD_OP = ? and SEQUENCIA = ?",
            {l.copiados.value("MEITREFERENCIALOCAL"), l.copiados.value("MEITREFERENCIADOCUMENTO"),
             l.copiados.value("MEITREFERENCIACLCODIGO"), l.copiados.value("MEITREFERENCIASERIE"),
             l.copiados.value("MEITREFERENCIAOFCODIGO"), l.copiados.value("MEITREFERENCIASEQUENCIA")});
    // These are amounts per unit; the columns MEITVALORSUBSTENT and MEITBASESUBSTENT multiply them
    // by the line's quantity.
    const UltimaEntradaST ultima = fiscal.NFItemUltimaEntradaSTICMS(l.operacao, l.cfop, l.produto, QDate::currentDate());
    // Only the returned total is used, for VALOR_TOTAL_UNIT. The output variables exist because
    // the function asks for them; the gross and discount columns below take the figures already in
    // the line.
    double bruto = 0, comDesconto = 0, valorDesconto = 0, unitTrib = 0, descCond = 0;
    const double totalUnit =
        CalculaValorTotalUnitarioPed(l.quantidade, l.valorUnitario, l.desconto, l.quantidadeImpressa, l.totalLinha, "N",
                                     bruto, comDesconto, valorDesconto, l.opcaoManual, l.valorManual, l.quantidadeTrib,
                                     unitTrib, descCond, l.percDescCond);
    // Read once, so HORAMOVIMENTO and UGMODIFICADO of the line hold the same instant.
    const QDateTime agora = QDateTime::currentDateTime();
    // Most columns are copied from the line, while some are cut or derived here. The remark is
    // limited to 40 characters and the manual option to one. Destination ICMS is base times rate
    // over 100, so 1000 at 18 gives 180, and the FCP share uses the same base with its own rate. A
    // cost of 0 or less is stored as 0. A column name may stand only once in this list, because
    // the insert is built from it.
    ColunasLinha c{
        {"DOCUMENTO", l.documento}, {"SEQUENCIA", l.sequencia}, {"SERIE", l.serie}, {"COD_OP", l.operacao},
        {"COD_CLI", l.cliente}, {"DATA", QDateTime(l.data, QTime(0, 0))}, {"HORAMOVIMENTO", agora},
        {"MELOCAL", l.filial}, {"CODIGOPRODUTO", l.produto}, {"QUNATIDADEPRODUTO", l.quantidade},
        {"VALOR_UNITARIOPRODUTO", l.valorUnitario}, {"PCO_VENDA", l.precoVenda}, {"ICMS_ITEM", l.icms},
        {"IPI_ITEM", l.ipi}, {"DESCONTOPRODUTO", l.desconto}, {"MEITQUANTIDADEIMPRESSA", l.quantidadeImpressa},
        {"AUX1", l.aux1}, {"MEITCOMISSAOPER", l.comissao}, {"VEITCOMISSAOPER", l.comissao}, {"VENDEDOR", l.vendedor},
        {"ENCARGO", 0.0}, {"OBSERVACAO_PRODUTO", l.observacao.left(40)}, {"ISSQN_ITEM", l.issqn},
        {"LECODIGO", l.local}, {"VEITSEQUENCIA", l.sequenciaPedido}, {"VECODIGO", l.pedido},
        {"MEITNUMEROSERIE", l.numeroSerie}, {"MEITCFOP", chaves::NuloSeVazio(l.cfop)}, {"MEITSUBST", l.subst},
        {"MEITICMSSUBST", l.icmsSubst}, {"MEITPIS", l.pis}, {"MEITCOFINS", l.cofins}, {"MEITIR", l.ir},
        {"MEITCSLL", l.csll}, {"MEITINSS", l.inss}, {"MECHAVE", l.chave}, {"MEITPESOLIQUIDO", l.pesoLiquido},
        {"MEITPESOBRUTO", l.pesoBruto}, {"MEITPISALIQ", l.pisAliq}, {"MEITCOFINSALIQ", l.cofinsAliq},
        {"MEITVALORTOTALIMPOSTOS", l.totalImpostos}, {"MEITVALORIBPTFED", l.ibptFed},
        {"MEITVALORIBPTEST", l.ibptEst}, {"MEITVALORIBPTMUN", l.ibptMun}, {"MEITPERCDEVOLVIDO", 0.0},
        // the columns the routine sets itself
        {"UNIDADE_MEDIDA", unidade}, {"TOTAL_IPI_ITEM", Arredonda2Monetario(l.valorIPI)},
        {"MEITBASEIPI", Arredonda2Monetario(l.baseIPI)}, {"MEITBASEICMS", Arredonda2Monetario(l.baseICMS)},
        {"MEITVALORICMS", Arredonda2Monetario(l.valorICMS)}, {"MEITVALORSUBST", Arredonda2Monetario(l.valorSubst)},
        {"MEITBASESUBST", Arredonda2Monetario(l.baseSubst)}, {"MEITBASEISSQN", Arredonda2Monetario(l.baseISSQN)},
        {"MEITVALORISSQN", Arredonda2Monetario(l.valorISSQN)}, {"MEITBASEPIS", Arredonda2Monetario(l.basePIS)},
        {"MEITBASECOFINS", Arredonda2Monetario(l.baseCOFINS)},
        {"MEITVALORDESCONTO", Arredonda2Monetario(l.valorDesconto)},
        {"MEITVALORICMSUFDEST", Arredonda2Monetario(l.icmsUFDest)},
        {"MEITVALORICMSUFREMET", Arredonda2Monetario(l.icmsUFRemet)},
        {"MEITBASEICMSUFDEST", Arredonda2Monetario(l.baseUFDest)},
        {"MEITVALORICMSDEST", Arredonda2Monetario(l.baseUFDest * l.aliqUFDest / 100)},
        {"MEITVALORICMSFCPDEST", Arredonda2Monetario(l.baseUFDest * l.aliqFCPUFDest / 100)},
        {"MEITVALORICMSDIF", Arredonda2Monetario(l.icmsUFDest + l.icmsUFRemet)},
        {"MEITALIQICMSUFDEST", l.aliqUFDest}, {"MEITALIQFCPICMSUFDEST", l.aliqFCPUFDest},
        {"MEITVALORBRUTOITEM", Arredonda2Monetario(l.valorBruto)},
        {"MEITVALORBRUTOSERVICO", Arredonda2Monetario(l.valorBrutoServico)}, {"VALOR_TOTAL_UNIT", totalUnit},
        {"MEITOPCAOMANUAL", l.opcaoManual.left(1)}, {"PCO_CUSTO", l.precoCusto > 0 ? l.precoCusto : 0.0},
        {"VALOR_MOEDA", 0.0}, {"QTDE_ANTERIOR_BALANCO", 0.0}, {"QTDE_POSTERIOR_BALANCO", 0.0},
        {"QTDE_BALANCO", 0.0}, {"BAIXA", "S"}, {"UGMODIFICADO", agora}, {"MEITPE", prod.IsEmpty() ? QVariant() : prod.FieldByName("PRPRECOEQUILIBRIO").AsVariant()},
        {"MEITNUMEROFCI", T(prod, "PRFCI")}, {"MEITPCOMEDIO", custoMedio}, {"MEITCUSTOMEDIO", custoMedio},
        {"MEITCUSTOCONSIDERADO", custoConsiderado}, {"MEITVALORSUBSTENT", ultima.valorST * l.quantidade},
        {"MEITBASESUBSTENT", ultima.baseST * l.quantidade}};
    // a copied column replaces the routine's own value of that column
    for (auto it = l.copiados.cbegin(); it != l.copiados.cend(); ++it) {
        // The match is on the exact column name, so a key in another case would be added as a
        // second column instead of replacing the first. Keys not in the list are appended, as
        // happens with the MEITSERVICO that BaixaColecaoNotaFiscal supplies.
        auto mesma = std::find_if(c.begin(), c.end(), [&](const auto& par) { return par.first == it.key(); });
        if (mesma != c.end())
            mesma->second = it.value();
        else
            c.emplace_back(it.key(), it.value());
    }
    return c;
}

// The insert of the line's columns, tried again a few times before the run stops.
void InsereLinhaTentando(db::Query& q, const ColunasLinha& c, const QString& produto, const TraceScope& t)
{
    QStringList nomes, parametros;
    // Column names double as parameter names, and one list drives the columns, the marks and the
    // values, so they can't drift apart. Keys that came from copiados enter the statement text
    // here and have to be real columns of ACEM14IT.
    for (const auto& [nome, valor] : c) {
        nomes << nome;
        parametros << ":" + nome;
    }
    q.Close();
    q.SetTransaction(&dmGlobal->IBTransaction1);
    q.SetSQLText("insert into ACEM14IT (" + nomes.join(", ") + ")\nvalues (" + parametros.join(", ") + ")");
    for (const auto& [nome, valor] : c)
        q.ParamByName(nome).SetValue(valor);
    // inside the run's unit a failed attempt leaves nothing of itself; five attempts, then the run stops
    const int pausa = TRegrasNotaFiscal::PausaTentativaItemMs();
    // Any failure but EAbort is logged with its attempt number and the same statement is run again
    // after a pause. EAbort goes straight up, since it stands for a stop already decided. On the
    // fifth failure the user gets the cause and then the notice that the run was undone.
    for (int tentativa = 1;; ++tentativa) {
        try {
            if (bDetectarErroSQL && UsuarioMestre())
                MostraAvisoExtenso("SQL Item ", GetSQLtextComParametros(q), false, "Confirmação");
            // Traced before it runs, so the trace also holds the statement of an attempt that
            // failed, with its values.
            t(GetSQLtextComParametros(q));
            q.ExecSQL();
            break;
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmNotaFiscal.InseriItemNotaFiscal", e, "Tentativa " + QString::number(tentativa));
            if (tentativa >= 5) {
                MostraAviso("Não foi possível inserir produto código " + produto +
                            ", provavelmente esse produto já havia sido inserido nessa nota fiscal. " + "\r\n" + "*" +
                            TratarExcecao(e));
                MostraAviso(geracaoDesfeita, true);
            }
            // A negative pause has to become 0 first: cast to unsigned it would turn into an
            // enormous wait.
            QThread::msleep(static_cast<unsigned long>(std::max(0, pausa)));
        }
    }
}

// The line's stock movement ("Saida" takes out, "Entrada" puts in), and the minimum-stock notice after the commit.
void MovimentaEstoqueLinha(TRegrasNotaFiscal& r, TdmFiscal& fiscal, const LinhaNotaFiscal& l, const db::DataSet& prod,
                           bool saida)
{
    // no line without its stock movement: a product another station keeps holding undoes the run
    try {
        if (saida)
            fiscal.SubtraiEstoque(l.produto.toUpper(), l.quantidade);
        else
            fiscal.SomaEstoque(l.produto.toUpper(), l.quantidade);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Only database errors go to the database error handling; any other failure reaches the
        // user through the two notices alone.
        if (dynamic_cast<const db::EIBError*>(&e))
            TratarExcecaoBanco("TfmNotaFiscal.InseriItemNotaFiscal", e, saida ? "SubtraiEstoque" : "SomaEstoque");
        MostraAviso(TratarExcecao(e));
        MostraAviso(geracaoDesfeita, true);
    }
    if (saida && P("PRESTOQUEMINIMO") == "E") {
        // The callback runs after the commit, when the line and the product query may be gone, so
        // it takes copies of the code and the origin. The rules object is held by pointer and has
        // to outlive the commit. Waiting also keeps an undone run from announcing a stock level
        // that was never saved.
        const QString produto = l.produto;
        const int origem = T(prod, "COM_FAB_S_FS").toInt();
        TRegrasNotaFiscal* regras = &r;
        dmGlobal->AposConfirmar([regras, produto, origem] {
            const QString arquivo = regras->VerificaProdutoEstoqueAbaixoMinimo(produto);
            // Nothing is sent unless a notice file was written, the product has an origin above 0
            // and the purchasing module exists.
            if (!arquivo.trimmed().isEmpty() && origem > 0 && dmCompras())
                dmCompras()->MandaEmailBaixaEstoqueAbaixoMinimo(origem, arquivo);
        });
    }
}

// The order line's remark copied to the invoice line.
void ObservacaoDaLinha(const LinhaNotaFiscal& l, const QString& tipoObservacao)
{
    // The invoice line's remarks are filed under these five codes joined without separators, in
    // this order, together with the line number. Any code that looks a remark up has to build the
    // same text; changing the order would leave earlier remarks unreachable.
    const QString dono = l.filial + l.documento + l.serie + l.operacao + l.cliente;
    // The text is copied inside the database. An order line without a remark makes the select
    // return no row, so nothing is inserted and no error is raised.
    nf::Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) select ?, 'M', ?, OBTEXTO from "
                "AUGC70OB where OBCODIGO = ? and OBID = ? and OBSEQUENCIA = ?",
                {dono, l.sequencia, l.pedido, tipoObservacao, l.sequenciaPedido});
    dmGlobal->ConfirmaRetendo();
    // a configurable product's remark repeats its description, which the line already prints
    if (P("PRAPLICACAO") == "C") {
        const QVariantList chaveObs{dono, l.sequencia};
        const QString onde = " where OBCODIGO = ? and OBID = 'M' and OBSEQUENCIA = ?";
        const QString descricao =
            nf::Texto("select DESCRICAO from ACEC1101 where CODIGO = ?", {l.produto.toUpper()}).trimmed();
        if (!descricao.isEmpty() && nf::Valor("select count(*) from AUGC70OB" + onde, chaveObs).toInt() > 0) {
            QString texto = nf::Valor("select OBTEXTO from AUGC70OB" + onde, chaveObs).toString();
            // Each occurrence of the description is removed, with capitals respected: description
            // "MESA" turns "MESA com vidro" into " com vidro". The surrounding spaces stay.
            texto.replace(descricao, QString(), Qt::CaseSensitive);
            // The marks are bound in order of appearance: the new text belongs to the set clause
            // and so goes before the two key values.
            nf::Executa("update AUGC70OB set OBTEXTO = ?" + onde, QVariantList{texto} + chaveObs);
            dmGlobal->ConfirmaRetendo();
        }
    }
    if (bDetectarErroSQL && UsuarioMestre())
        MostraAviso("Gravou Observação do Item.");
}

// The closed collection's share of the order line's AUX2 percentage, as a line of no quantity.
void ColecaoFechadaDoDesconto(TdmFiscal& fiscal, const LinhaNotaFiscal& l, const QString& unidade)
{
    // Applies only to a discounted line that comes from an order. Lines built by
    // BaixaColecaoNotaFiscal carry no order number, so they add no such extra line.
    if (P("PRGRUPODESCONTO") == "I" && l.desconto > 0 && !l.pedido.trimmed().isEmpty()) {
        const double percentual = nf::Numero("select coalesce(AUX2, 0) from AVEC85IT where NUMERO_PEDIDO = ? and COD = ?",
                                             {l.pedido, l.sequenciaPedido});
        if (percentual > 0) {
            // QString::number writes a decimal point whatever the locale, which matters because
            // this text is placed directly in the SQL value list; a decimal comma would split it
            // into two values.
            const QString comissao = QString::number(l.comissao, 'f', 2);
            ItemDocumentoNovo i;
            i.filial = l.filial;
            i.documento = l.documento;
            // The extra line takes the number right after its own line, so a caller that numbers
            // lines has to leave that number free.
            i.sequencia = l.sequencia + 1;
            i.cliente = l.cliente;
            i.data = l.data;
            i.serie = l.serie;
            i.operacao = l.operacao;
            i.produto = l.produto;
            i.valorUnitario = l.valorUnitario;
            i.precoVenda = l.precoVenda;
            i.precoCusto = l.precoCusto;
            i.unidade = unidade;
            i.ipi = l.ipi;
            i.icms = l.icms;
            // A unit price of 20, quantity 5 and AUX2 of 10 percent give 20 * 5 * 10 / 100 = 10.
            i.total = l.valorUnitario * l.quantidade * percentual / 100;
            i.hora = QTime::currentTime();
            i.comissao = l.comissao;
            i.vendedor = l.vendedor;
            i.observacao = "COLECAO FECHADA";
            i.local = l.local;
            i.sequenciaOrigem = l.sequenciaPedido;
            // Both texts start with a comma because they extend an existing column list and value
            // list; they have to name as many columns as they give values.
            i.colunasExtras = ", VEITCOMISSAOPER, MEITCOMISSAOPER";
            i.valoresExtras = ", " + comissao + " , " + comissao;
            fiscal.InseriItemAcem14it(i);
        }
    }
}

} // namespace

void TRegrasNotaFiscal::InseriItemNotaFiscal(const LinhaNotaFiscal& l)
{
    // Writes one invoice line and what hangs on it. Inside the run come the insert, the stock
    // movement, the remark and the collection's extra line; composed products, the collection's
    // position and accounting wait for the commit. The insert goes first, so a line that can't be
    // written moves no stock.
    TraceScope t("TfmNotaFiscal.InseriItemNotaFiscal");
    TdmFiscal& fiscal = *dmFiscal();
    const QString unidade = l.unidade.left(4);
    db::Query prod(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutoLinha");
    nf::Abre(prod, "select PRPRECOEQUILIBRIO, PRFCI, PRCUSTOMEDIO, COD_EMB_COLECAO, COM_FAB_S_FS from ACEC1101 where "
                   "CODIGO = ?",
             {l.produto.toUpper()});
    InsereLinhaTentando(quInserirProduto, ColunasDaLinha(l, prod, unidade, fiscal), l.produto, t);
    dmGlobal->ConfirmaRetendo();
    QString tipoObservacao = "V";
    // Any other movement writes the line without touching stock, and its remark is looked up under
    // "V" as for a sale.
    if (l.movimento == "Saida" || l.movimento == "Entrada") {
        const bool saida = l.movimento == "Saida";
        if (!saida)
            tipoObservacao = "D";
        MovimentaEstoqueLinha(*this, fiscal, l, prod, saida);
        if (bDetectarErroSQL && UsuarioMestre())
            MostraAviso("Atualizou o Estoque.");
    }
    // the collection's position follows the commit
    const QString colecao = T(prod, "COD_EMB_COLECAO");
    if (!colecao.isEmpty())
        dmGlobal->AposConfirmar([colecao] {
            try {
                dmFiscal()->PosicaoColecao("COL" + colecao);
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                MostraAviso("Não foi possível atualizar produto da coleção:" + QString::fromUtf8(e.what()));
            }
        });
    // Entries copy their remark whatever the parameter says; other lines do so only when
    // NFGRAVAROBSPV is "S".
    if (P("NFGRAVAROBSPV") == "S" || tipoObservacao == "D")
        ObservacaoDaLinha(l, tipoObservacao);
    ColecaoFechadaDoDesconto(fiscal, l, unidade);
    // after the commit, in line order
    const QString produto = l.produto;
    // Copied whole, because the callbacks below run after the commit, when the caller may have
    // reused or released the line it passed by reference.
    const LinhaNotaFiscal linha = l;
    if (P("GPGERAPV") == "B" || P("GPGERAPV") == "Q" || P("GPGERAPV") == "U" || fiscal.BaixaKitHabilitada(produto) ||
        P("NFDADOSRODAPE") == "T")
        dmGlobal->AposConfirmar([linha] {
            dmFiscal()->BaixaCompostoOcultoDocumento(linha.filial, linha.documento, linha.cliente, linha.serie,
                                                     linha.operacao, linha.local, linha.produto, linha.data,
                                                     QTime::currentTime(), linha.quantidade, linha.quantidadeImpressa,
                                                     linha.sequenciaPedido);
        });
    if (P("CBLOTEDIARIO") == "1")
        dmGlobal->AposConfirmar([linha] {
            dmFiscal()->CtbVerificarLancamentoAutomaticoItem(linha.documento, linha.cliente, linha.serie, linha.operacao,
                                                             linha.filial, linha.produto, linha.quantidade,
                                                             linha.totalLinha, 0);
        });
}

// ---------------------------------------------------------------- totals

void TRegrasNotaFiscal::AtualizaTotalDocumento(const TotaisNotaFiscal& a)
{
    TraceScope t("TfmNotaFiscal.AtualizaTotalDocumento");
    // Works on a copy, since the sums of the lines may replace the totals the caller reckoned. The
    // document, series, customer, operation and branch together pick the header row and its lines.
    TotaisNotaFiscal v = a;
    double selo = 0, baseSelo = 0, icmsDest = 0, icmsRemet = 0, baseDest = 0, fcp = 0, fcpST = 0, ipiDevolvido = 0;
    const QVariantList chave{v.documento, v.serie, v.cliente, v.operacao, v.filial};
    // With calculation by item the header is made to agree with its lines, so the lines have to be
    // written before this runs. Without it the caller's totals stand, and the stamp, destination,
    // FCP and returned IPI figures, which are read only here, stay at 0.
    if (P("NFCALCULAPORITEM") == "S") {
        db::Query s(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSomaLinhas");
        nf::Abre(s, "select sum(MEITVALORSUBST), sum(MEITVALORSUBSTSELO), sum(MEITBASESUBST), sum(MEITBASESUBSTSELO), "
                    "sum(MEITVALORICMS), sum(MEITBASEICMS), sum(MEITVALORDESONERACAO), sum(TOTAL_IPI_ITEM), "
                    "sum(cast(MEITPIS as numeric(9,2))), sum(cast(MEITCOFINS as numeric(9,2))), sum(MEITIR), "
                    "sum(MEITINSS), sum(MEITCSLL), sum(MEITFUNRURAL), sum(MEITVALORICMSUFDEST), "
                    "sum(MEITVALORICMSUFREMET), sum(MEITBASEICMSUFDEST), sum(MEITVALORICMSFCPDEST), "
                    "sum(MEITVALORFCPST), sum(MEITIPIDEVOLVIDO), "
                    "sum(case when IPI_ITEM > 0 then VALOR_TOTAL_UNIT else 0 end) "
                    "from ACEM14IT where DOCUMENTO = ? and SERIE = ? and COD_CLI = ? and COD_OP = ? and MELOCAL = ?",
                 chave);
        // Fields are read by position, so a sum added in the middle of the select shifts the ones
        // after it; a new one belongs at the end. Position 20 is the IPI base: the totals of the
        // lines with a rate above 0.
        auto S = [&s](int i) { return s.Fields(i).AsFloat(); };
        v.valorSubst = S(0);
        selo = S(1);
        v.baseSubst = S(2);
        baseSelo = S(3);
        v.icms = S(4);
        v.baseICMS = S(5);
        v.desoneracao = S(6);
        v.ipi = S(7);
        icmsDest = S(14);
        icmsRemet = S(15);
        baseDest = S(16);
        fcp = S(17);
        fcpST = S(18);
        ipiDevolvido = S(19);
        v.baseIPI = S(20);
        // Has to follow the sums, because it is handed the ICMS base and value just read from the
        // lines and both are stored below.
        dmFiscal()->NFOperacaoPrincipal(v.operacao, v.baseICMS, v.icms, nullptr);
        // PIS, COFINS, IR, INSS, CSLL and FUNRURAL were summed with the others, but replace the
        // caller's figures only when this parameter is "I".
        if (P("NFCALCULAPORITEMOUTROS") == "I") {
            v.pis = S(8);
            v.cofins = S(9);
            v.ir = S(10);
            v.inss = S(11);
            v.csll = S(12);
            v.funrural = S(13);
        }
    }
    // Company 22 takes the order's discount and the others the invoice's. The choice affects both
    // TOTAL_DOC and DESCONTO_GERAL.
    const double D = dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 22 ? v.descontoPedido : v.desconto;
    // Items 1000, freight 50, expenses 10 and discount 100 give 960. When the operation and
    // freight type say the freight isn't charged, the total is reckoned again without it and
    // becomes 910, though FRETE still stores the 50. IPI and ICMS substitution are not added here.
    double total = Trunc2Casas(v.totalItens + v.frete + v.despesas - D + fcpST + ipiDevolvido);
    if (!RetornaFreteCobrar(v.operacao, v.tipoFrete))
        total = Trunc2Casas(v.totalItens + v.despesas - D + fcpST + ipiDevolvido);
    // A null QVariant clears OFCODIGOSERVICO when the invoice has no service value or no service
    // operation is configured.
    const QVariant servicoOp = !P("NFOPERACAOSRV").isEmpty() && v.servicos > 0 ? QVariant(P("NFOPERACAOSRV")) : QVariant();
    const std::vector<std::pair<QString, QVariant>> c{
        {"TOTAL_DOC", total}, {"SUBSTVALORSELO", selo}, {"SUBSTBASESELO", baseSelo}, {"TOTAL_ICMS", Trunc2Casas(v.icms)},
        {"TOTAL_IPI", v.ipi}, {"TOTAL_PRODUTOS", v.produtos}, {"DESCONTO_GERAL", Trunc2Casas(D)},
        {"BCI", Trunc2Casas(v.baseICMS)}, {"RBCIIPI", Trunc2Casas(v.baseIPI)}, {"PESO_BRUTO", Trunc2Casas(v.pesoBruto)},
        {"PESO_LIQ", Trunc2Casas(v.pesoLiquido)}, {"FRETE", Trunc2Casas(v.frete)},
        {"METOTALISSQN", Trunc2Casas(v.issqn)}, {"MEVALORSERVICO", Trunc2Casas(v.servicos)},
        {"DESPESAS", Trunc2Casas(v.despesas)}, {"MEVALORCOFINS", Trunc2Casas(v.cofins)},
        {"MEVALORCSLL", Trunc2Casas(v.csll)}, {"MEVALORPIS", Trunc2Casas(v.pis)}, {"MEVALORIR", Trunc2Casas(v.ir)},
        {"MEVALORINSS", Trunc2Casas(v.inss)}, {"QTDE_VOLUMES", v.volumes}, {"MEVALORIMUNE", Trunc2Casas(v.imune)},
        {"OFCODIGOSERVICO", servicoOp}, {"ORDEM_COMPRA", 0}, {"MEOBSERVACAOPAGAMENTO", v.observacaoPagamento},
        {"MECOMPRADOR", v.comprador}, {"MEFUNRURAL", Trunc2Casas(v.funrural)}, {"ACCODIGO", v.acCodigo},
        {"ANCODIGO", v.anCodigo}, {"ANCODIGOENTREGA", v.anCodigoEntrega}, {"ORCTCODIGO", v.orctCodigo},
        {"FOVENDEDORAUX", v.vendedorAux.trimmed()}, {"ICMS_SUBST", Trunc2Casas(v.valorSubst)},
        {"SUBST_TRIB", Trunc2Casas(v.baseSubst)}, {"MEVENDIDO", v.vendedorEmpresa},
        {"MEBASEISSQN", Trunc2Casas(v.baseISSQN)}, {"VOLUME", v.volumeNumero},
        {"FOCODIGOREPRESENTANTE", v.representante}, {"MEFRETEESTIMADO", Trunc2Casas(v.freteEstimado)},
        {"METIPORED", v.tipoRedespacho}, {"MECODIGOENTREGA", v.codigoEntrega}, {"FOCODIGORED", v.redespacho},
        {"MEFRETEREDESPACHO", v.freteRedespacho}, {"MEMODO", v.consignacao ? "C" : "N"},
        {"MEVALORTOTALDESCONTO", Trunc2Casas(v.desconto + v.descontoItens)}, {"MEVALORTOTALBRUTOITEM", Trunc2Casas(v.brutoProdutos)},
        {"MEVALORTOTALBRUTOSERVICO", Trunc2Casas(v.brutoServicos)},
        {"MEVALORTOTALIMPOSTOS", Arredonda2Monetario(v.impostosAproximados)},
        {"MEVALORIBPTFED", Arredonda2Monetario(v.ibptFed)}, {"MEVALORIBPTEST", Arredonda2Monetario(v.ibptEst)},
        {"MEVALORIBPTMUN", Arredonda2Monetario(v.ibptMun)}, {"MEVALORDESONERACAO", Trunc2Casas(v.desoneracao)},
        {"MEVALORICMSUFDEST", Arredonda2Monetario(icmsDest)}, {"MEVALORICMSUFREMET", Arredonda2Monetario(icmsRemet)},
        {"MEBASEICMSUFDEST", Arredonda2Monetario(baseDest)}, {"MEVALORFCPICMS", Arredonda2Monetario(fcp)}};
    // The set clause is built from the same list that later binds the values, so a new header
    // column needs only one entry above.
    QStringList atribuicoes;
    for (const auto& [coluna, valor] : c)
        atribuicoes << coluna + " = :" + coluna;
    QuInsUp.Close();
    // The commission is reckoned in the statement from the total being stored: 960 at 5 percent
    // gives 48, and a null percentage gives 0. The key parameters have names of their own,
    // starting with p, so they don't meet a parameter named after a column.
    QuInsUp.SetSQLText("update ACEM1401 set " + atribuicoes.join(", ") +
                       ", MECOMISSAOVAL = :TOTAL_DOC * (coalesce(MECOMISSAOPER, 0) / 100.00) where DOCUMENTO = :pDoc and "
                       "SERIE_DOC = :pSerie and COD_CLI = :pCli and OPERACAO_DOC = :pOp and LOCAL_DOC = :pFilial");
    for (const auto& [coluna, valor] : c)
        QuInsUp.ParamByName(coluna).SetValue(valor);
    QuInsUp.ParamByName("pDoc").SetValue(v.documento);
    QuInsUp.ParamByName("pSerie").SetValue(v.serie);
    QuInsUp.ParamByName("pCli").SetValue(v.cliente);
    QuInsUp.ParamByName("pOp").SetValue(v.operacao);
    QuInsUp.ParamByName("pFilial").SetValue(v.filial);
    t(GetSQLtextComParametros(QuInsUp));
    QuInsUp.ExecSQL();
    dmGlobal->ConfirmaRetendo();
    // 4. cash sale
    if (P("CXGERAAVISTA") == "S") {
        const int xm = int(nf::Numero("select XMCODIGO from ACEM1401 where DOCUMENTO = ? and SERIE_DOC = ? and COD_CLI = ? "
                                      "and OPERACAO_DOC = ? and LOCAL_DOC = ?",
                                      chave));
        // A header without a cash entry has no XMCODIGO above 0, and then the cash book is left
        // alone.
        if (xm > 0) {
            db::Query cx(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCaixaDocumento");
            nf::Abre(cx, "select LANCAMENTO, CONTA, CODIGO_BANCO from ACXM9201 where CONTROLE = ?", {xm});
            const QString ligado = T(cx, "LANCAMENTO");
            const bool bancos = VerificaContaCxBanco(T(cx, "CONTA")) && VerificaContaCxBanco(T(cx, "CODIGO_BANCO"));
            const QString k = dmVendas()->TipoOperacao(v.operacao);
            const double valor = v.totalItens;
            // These four kinds bring goods in, so the money goes out and the amount is written to
            // VALOR_SAIDA; for other kinds it goes to VALOR_ENTRADA.
            const bool entrada = k == "5" || k == "0" || k == "A" || k == "D";
            dmGlobal->UpdateCampoValorCommit("ACXM9201", entrada ? "VALOR_SAIDA" : "VALOR_ENTRADA", valor,
                                             " where CONTROLE = " + QString::number(xm));
            if (!ligado.isEmpty()) {
                // The linked entry normally gets the amount on the same side as the first. When
                // both the account and the bank code are bank accounts it gets the opposite side:
                // a sale then puts VALOR_ENTRADA on the first entry and VALOR_SAIDA on the linked
                // one.
                const char* coluna = entrada ? (bancos ? "VALOR_ENTRADA" : "VALOR_SAIDA")
                                             : (bancos ? "VALOR_SAIDA" : "VALOR_ENTRADA");
                dmGlobal->UpdateCampoValorCommit("ACXM9201", coluna, valor, " where CONTROLE = " + StrToSQL(ligado));
            }
        }
    }
}

// ---------------------------------------------------------------- after the lines

void TRegrasNotaFiscal::AposGeracao(const QString& pedido, bool bParcelas, const QString& sApenasServico)
{
    TraceScope t("TfmNotaFiscal.EmissaoNotaFiscalSaida");
    // The customer is read from quPedido, so the order has to be loaded still, and the sSerieRun,
    // sFilialRun, sOperacaoRun and sUltimoDocumento of the run have to be set. What comes before
    // the callback belongs to the run's unit; the callback holds what may happen only once the
    // invoices are committed.
    const QString cliente = T(quPedido, "CODIGO_CLIENTE");
    // a step whose loss would leave a title, an instalment or the run's record wrong undoes the run
    const auto desfaz = [](const char* passo, const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscal.EmissaoNotaFiscalSaida", e, passo);
        MostraAviso(TratarExcecao(e));
        MostraAviso(geracaoDesfeita, true);
    };
    // Titles of series F made for the order earlier are moved to the run's branch. They are
    // numbered "D" plus the order, cut to six characters, so order 12345 has title D12345.
    nf::Executa("update ACRC5001 set CODIGO_FILIAL = ? where CRSERIE = 'F' and CODIGO_CLIENTE = ? and "
                "NUMERO_DOCUMENTO = ? and CODIGO_FILIAL <> ?",
                {sFilialRun, cliente, ("D" + pedido).left(6), sFilialRun});
    // 2. and the contract's title of each line
    if (P("ATOPCAOCONTRATO") == "T") {
        try {
            // The total is read back from the header instead of carried along, so the contract
            // receives the amount that was stored.
            const double total = nf::Numero("select coalesce(TOTAL_DOC, 0) from ACEM1401 where DOCUMENTO = ? and "
                                            "SERIE_DOC = ? and COD_CLI = ? and OPERACAO_DOC = ? and LOCAL_DOC = ?",
                                            {sUltimoDocumento, sSerieRun, cliente, sOperacaoRun, sFilialRun});
            NFAtualizaCReceberContrato(int(N(quPedido, "AOCODIGO")), pedido, sUltimoDocumento, cliente, sFilialRun,
                                       total, sOperacaoRun, sSerieRun);
            for (const LinhaContrato& l : linhasContrato)
                NFAtualizaCReceberContratoFaturamentoItem(l.contrato, l.item, l.documento, cliente, sFilialRun, l.valor,
                                                          sOperacaoRun, sSerieRun, QDate::currentDate());
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            desfaz("NFAtualizaCReceberContrato", e);
        }
    }
    // 3. the queue state, on the unit
    dmVendas()->AtualizaPedidoImpresso(sFilialRun, pedido, "Saida");
    // 4. the receivables below split the invoices listed here
    try {
        MostraNotasReferentePedido(sFilialRun, pedido, "S", true, QDate(), {}, sListaDocumentos,
                                   int(N(quPedido, "ACCODIGO")));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        desfaz("MostraNotasReferentePedido", e);
    }
    // 5. no invoice is committed without its receivables and its audit rows
    NFCarregaLogECReceber(bParcelas);
    // 7. the invoicing as an action of the customer, with the invoices it records
    try {
        // Needs the invoice list still open. NFCarregaLogECReceber walks the same list just before
        // and puts it back on its first row.
        if (dmParceiros && qnota.Active())
            dmParceiros->ClienteRegistroAcao(qnota, "N", cliente);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        desfaz("ClienteRegistroAcao", e);
    }
    // 9. only a run of the whole order: a run of its services or of its products alone would change the items
    // the other run is still to invoice
    try {
        if (sApenasServico != "S" && sApenasServico != "N") {
            const QString parcial = P("PVPARCIALUNICO");
            // Limits the updates to lines marked 'I' with a delivered quantity. The update that
            // sets VEITENTREGA to 'F' has to stay last: run earlier, it would leave no line for
            // the others to find.
            const QString condicaoEntrega =
                " where NUMERO_PEDIDO = ? and VEITENTREGA = 'I' and VEITENTREGAQUANTIDADE > 0";
            // "S" clears the ordered quantity and line total, except for company 34; "P" clears
            // only the printed quantity. The else belongs to the whole test, so company 34 with
            // "S" gets neither.
            if (parcial == "S" && dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() != 34)
                nf::Executa("update AVEC85IT set QUANTIDADE = 0, TOTAL_UNIT = 0" + condicaoEntrega, {pedido});
            else if (parcial == "P")
                nf::Executa("update AVEC85IT set VEQUANTIDADEIMPRESSA = 0" + condicaoEntrega, {pedido});
            const QString conta = P("PVCONTACOMISSAO");
            if (conta == "C" || conta == "P" || conta == "W")
                nf::Executa("update AVEC85IT set VEITENTREGA = 'F'" + condicaoEntrega, {pedido});
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Unlike the steps above, a failure here is logged and the run goes on; the invoices stay
        // valid with the order's delivery marks unchanged.
        TratarExcecaoBanco("TfmNotaFiscal.EmissaoNotaFiscalSaida", e, "Atualização de entrega pedido");
    }
    // With several matching invoice lines the one of the highest document number is taken. A row
    // that matches none gets a null MEITSEQUENCIA, because the subselect then has no row to give.
    if (P("UGNSPORUNIDADE") == "L")
        // the order's rows carry no document yet: the line is found by the order line and product
        nf::Executa("update AUGC50NS Ns set MEITSEQUENCIA = (select first 1 It.SEQUENCIA from ACEM14IT It where "
                    "It.VECODIGO = Ns.VECODIGO and It.VEITSEQUENCIA = Ns.VEITSEQUENCIA and It.CODIGOPRODUTO = Ns.PRCODIGO "
                    "and It.SERIE = ? and It.MELOCAL = ? and It.COD_CLI = ? and It.COD_OP = ? order by It.DOCUMENTO desc) "
                    "where Ns.VECODIGO = ?",
                    {sSerieRun, sFilialRun, cliente, sOperacaoRun, pedido});
    dmVendas()->PVGravaRegistroPontuacao(pedido);
    // what follows the commit, in the order of the after-steps
    const QString operacao = sOperacaoRun, serie = sSerieRun, filial = sFilialRun;
    const QString ultimo = sUltimoDocumento;
    dmGlobal->AposConfirmar([this, pedido, cliente, operacao, serie, filial, ultimo] {
        if (P("PVCONTACOMISSAO") == "L") {
            const QVariantList chave{ultimo.toLongLong(), serie, cliente, operacao, filial};
            const QString sql = " from ACEM1401 where DOCUMENTO = ? and SERIE_DOC = ? and COD_CLI = ? and "
                                "OPERACAO_DOC = ? and LOCAL_DOC = ?";
            NFVerificaListaPresente(pedido, ultimo, cliente, operacao, filial, serie,
                                    nf::Texto("select TAB_VENC" + sql, chave),
                                    nf::Numero("select coalesce(TOTAL_DOC, 0)" + sql, chave));
        }
        // Company 22 goes through the band step whatever the parameter says; the step itself
        // decides by company, operation and customer whether there is anything to move.
        if (P("PVBAIXARIMPRIMIR") == "P" || dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 22) {
            NFAtualizarEstoquePorFaixa(pedido, ultimo, cliente, operacao, {}, serie);
        }
        // A failed stock reservation doesn't stop the steps after it. Its message is kept and
        // shown at the very end, so a dialog doesn't hold up the transfer, the removal of the
        // order or the commission.
        QString reserva;
        try {
            TrimAppMemorySize();
            dmFiscal()->AtualizaReservaEstoque(pedido, false);
        } catch (const db::EAbort&) {
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmNotaFiscal.EmissaoNotaFiscalSaida", e, "Reserva");
            reserva = "Falha ao atualizar reserva dos produto.\rEntre em contato com o suporte técnico.\r" +
                      TratarExcecao(e);
        }
        // 12. the receiving branch's entry of a transfer, for the last invoice, without talking to the user
        const QString transferencia = P("NFTRANSFERENCIA");
        if (transferencia == "S" || transferencia == "T")
            dmFiscal()->EmitirEntradaTransferencia(ultimo, cliente, operacao, filial, serie, false);
        if (P("NFEXCLUIRPV") == "A") {
            VerificarExclusaoPedido(operacao, pedido, ultimo, serie, filial);
        }
        if (P("PVCONTACOMISSAO") == "E")
            NFComissaoRepresentante(pedido, operacao, serie);
        // 16. ran at the close of each invoice (RecalculaNotaGerada), before its receivables
        bbPesquisarClick();
        if (!reserva.isEmpty())
            MostraAviso(reserva);
    });
}

void TRegrasNotaFiscal::RecalculaNotaGerada(const QString& documento, const QString& cliente, const QString& serie,
                                            const QString& operacao, const QString& filial)
{
    TraceScope t("TfmNotaFiscal.EmissaoNotaFiscalSaida");
    // the invoice's receivables are split from what the document rules make of it, so a failure here undoes the run
    try {
        dmFiscal()->CarregarDocumento(documento, cliente, serie, operacao, filial);
        db::Query& mov = dmFiscal()->quMov;
        // No field is assigned between Edit and Post: posting the loaded record is what makes the
        // document's rules work on it again. When no document was loaded nothing happens and no
        // notice is given.
        if (mov.Active() && !mov.IsEmpty()) {
            mov.Edit();
            mov.Post();
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscal.EmissaoNotaFiscalSaida", e);
        MostraAviso("Falha ao recalcular nota fiscal.\r" + TratarExcecao(e));
        MostraAviso(geracaoDesfeita, true);
    }
}

// ---------------------------------------------------------------- receivables

void TRegrasNotaFiscal::NFCarregaLogECReceber(bool bParcelas)
{
    TraceScope t("TfmNotaFiscal.NFCarregaLogECReceber");
    if (!qnota.Active())
        return;
    // For an invoice tied to an ACCODIGO under "F" this leaves before the loop, so neither
    // receivables nor audit rows are made. Only the row the cursor stands on is looked at.
    if (P("ATNOTARECIBO") == "F" && !qnota.IsEmpty() && N(qnota, "ACCODIGO") != 0)
        return;
    bool gerar = bParcelas;
    // The receivables and the audit row of an invoice are made in the same pass. gerar only goes
    // from true to false: with three invoices and a "Não" at the second, the first has receivables
    // and all three have their audit row.
    for (qnota.First(); !qnota.Eof(); qnota.Next()) {
        const QString documento = nf::Seis(qnota.FieldByName("DOCUMENTO").AsLargeInt());
        if (gerar) {
            // "Não" ends the receivables of this and the following invoices; a failure undoes the whole run
            try {
                gerar = NFCarregaParcelamentoNotaFiscal(true);
            } catch (const db::EAbort&) {
                // EAbort out of the split is turned into the notice of an undone run; here it
                // would otherwise pass without the user learning that the invoices are gone.
                MostraAviso(geracaoDesfeita, true);
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TfmNotaFiscal.NFCarregaParcelamentoNotaFiscal", e);
                MostraAviso("Não foi possível gerar contas a receber da nota fiscal " + documento + "." + "\r\n" +
                            TratarExcecao(e));
                MostraAviso(geracaoDesfeita, true);
            }
        }
        // the audit rows belong to the run's unit: an undone run leaves none, a committed one has each, and one
        // that cannot be written undoes the run
        try {
            dmGlobal->GravaLog(IbUserName, "Inseriu Nota Fiscal nº " + documento, {}, "acem1401", QDate::currentDate(),
                               QTime::currentTime());
            if (P("CLDEFAULT") == "B" && bGerarLogLiberacao) {
                dmGlobal->GravaLogComChaveFuncao(IbUserName, "Liberação do faturamento com senha", {}, "acem1401",
                                                 QDate::currentDate(), QTime::currentTime(),
                                                 T(qnota, "COD_PEDIDO") + documento, "V", T(qnota, "COD_CLI"));
                // Cleared after the first invoice, so a release by password is recorded once for
                // the run and not once per invoice.
                bGerarLogLiberacao = false;
            }
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmNotaFiscal.NFCarregaLogECReceber", e, documento);
            MostraAviso("Não foi possível gravar o registro da nota fiscal " + documento + "." + "\r\n" +
                        TratarExcecao(e));
            MostraAviso(geracaoDesfeita, true);
        }
    }
    // Leaves the list on its first invoice, where the next reader of qnota expects to begin.
    qnota.First();
}

namespace {

QString PerguntaReceber(const QString& documento)
{
    // Shared by the question asked before the run, with the expected number, and the one asked
    // during it, with the real number.
    return "Tem certeza de que deseja gerar contas à receber da Nota Fiscal \"" + documento + "\" ?";
}

const char* const perguntaServicos =
    "A nota fiscal corrente refere-se a uma devolução, deseja emitir contas a receber apenas dos serviços?";

bool HaSimulacao(const QString& pedido, const QString& cliente)
{
    // The count is made only if CRSALVASIMULA is S, I, R or V. Simulated titles are numbered "S"
    // plus the order's simulation number, and NFCarregaParcelamentoNotaFiscal looks them up under
    // the same number.
    const QString simula = P("CRSALVASIMULA");
    return (simula == "S" || simula == "I" || simula == "R" || simula == "V") &&
           nf::Valor("select count(*) from ACRC5001 where NUMERO_DOCUMENTO = ? and CODIGO_CLIENTE = ?",
                     {"S" + TdmVendas::PVRetornaNumeroSimulacao(pedido), cliente})
                   .toInt() > 0;
}

// 4. to 6.: the payment term and the operation split the document; k is the operation's kind.
bool DivideEmReceber(const QString& tabela, const QString& operacao, const QString& operacaoP, QString& k)
{
    // Decides whether a document becomes receivables, in three gates: the company parameter or a
    // term of type "I", then a term that exists and isn't of type "D" or "S", then the kind of
    // operation. k is filled only when the first two pass, so the caller may not read it after an
    // earlier false.
    const QString icr = P("I_CR");
    const QString faturamento = nf::Texto("select TP_FATURAMENTO from AFVT0101 where CODIGO = ?", {tabela});
    if (!(icr == "S" || icr == "A" || icr == "C" || faturamento == "I"))
        return false;
    if (tabela.trimmed().isEmpty() || nf::Valor("select count(*) from AFVT0101 where CODIGO = ?", {tabela}).toInt() == 0 ||
        faturamento == "D" || faturamento == "S")
        return false;
    k = dmVendas()->TipoOperacao(operacao);
    // Kinds 7, 2 and 4 split on any accepted term; C and 9 need a term of type "I". Kind 1 depends
    // on CRGERAVISTA: "S" splits it, "D" splits it unless operacaoP is "CA", and other values
    // don't.
    return k == "7" || k == "2" || k == "4" || ((k == "C" || k == "9") && faturamento == "I") ||
           (k == "1" && P("CRGERAVISTA") == "S") || (k == "1" && P("CRGERAVISTA") == "D" && operacaoP != "CA");
}

// With I_CR at "A" or "C" the receivables are made without a question, even though DivideEmReceber
// accepts those values too.
bool PerguntaConfirmacao() { return P("I_CR") == "S" && P("CRDESDOBRASEMCENTAVO") != "P"; }

} // namespace

QString TRegrasNotaFiscal::NumeroPrevistoNota(const QString& serie, const QString& filial)
{
    // Tells the number the next invoice would get, for use in a question. An empty result means it
    // can't be foretold. Nothing is reserved, so another station may take the number first.
    const QString s = serie.trimmed();
    // a printer's counter, a generator or a preset number is only known once drawn
    if ((P("NFNUMEROPORIMPRESSORA") == "S" && s != "AC" && s != "A" && s != "PR" && !s.startsWith('E')) ||
        P("UGNFNUMEROGENERATOR") == "S" || !P("ULT_NF").isEmpty())
        return {};
    const qint64 maior = qint64(nf::Numero("select max(DOCUMENTO) from ACEM1401 where SERIE_DOC = ? "
                                           "and LOCAL_DOC = ?",
                                           {s, filial}));
    // A highest number of 122 gives "000123", and a series with no invoice yet gives "000001".
    return nf::Seis(maior <= 0 ? 1 : maior + 1);
}

void TRegrasNotaFiscal::PerguntasReceber(const QString& pedido, const QString& operacao, const QString& serie,
                                         const QString& filial)
{
    TraceScope t("TfmNotaFiscal.PerguntasReceber");
    // Asks before the run's unit opens, so that no transaction waits on a dialog. Answers of an
    // earlier run are dropped first. One left unset means "not asked", and
    // NFCarregaParcelamentoNotaFiscal then asks it itself; one that is set to false counts as
    // answered.
    respostasReceber = {};
    const QString cliente = T(quPedido, "CODIGO_CLIENTE");
    if ((P("ATNOTARECIBO") == "F" && N(quPedido, "ACCODIGO") != 0) || HaSimulacao(pedido, cliente))
        return;
    QString k;
    // OPERACAOP is passed empty, so the "CA" exception of kind 1 can't apply yet. The same test is
    // made again later with the invoice's own value and has the last word.
    if (!DivideEmReceber(T(quPedido, "TABELA_VENCIMENTO"), operacao, QString(), k))
        return;
    if (PerguntaConfirmacao()) {
        const QString numero = NumeroPrevistoNota(serie, filial);
        // Without a number to show, the remaining questions are left out too and all of them wait
        // for the real invoice.
        if (numero.isEmpty())
            return;
        respostasReceber.gerar = MostraPergunta(PerguntaReceber(numero), {"Sim", "Não"}) == "Sim";
        // After a "Não" the services and credits no longer matter, so they aren't asked.
        if (!*respostasReceber.gerar)
            return;
    }
    if (k == "9")
        respostasReceber.apenasServicos = MostraPergunta(perguntaServicos, {"Sim", "Não"}) == "Sim";
    // An order already marked to use credits needs no question; the later step reads that mark
    // from the invoice.
    if (T(quPedido, "VECREDITO") != "S")
        if (TdmFinanceiro* financeiro = dmFinanceiro())
            respostasReceber.creditos = financeiro->CRUtilizarCreditoDesdobre(cliente);
}

bool TRegrasNotaFiscal::NFCarregaParcelamentoNotaFiscal(bool bParcelas)
{
    // Makes the receivables of the invoice qnota stands on. False comes only from a "Não" and
    // tells the caller to ask for no more; an invoice that needs no receivables returns true, so
    // the following ones are still tried.
    if (!bParcelas || !qnota.Active() || qnota.IsEmpty())
        return true;
    const QString documento = nf::Seis(qnota.FieldByName("DOCUMENTO").AsLargeInt());
    const QString cliente = T(qnota, "COD_CLI"), serie = T(qnota, "SERIE_DOC"), filial = T(qnota, "LOCAL_DOC");
    const QString operacao = T(qnota, "OPERACAO_DOC"), pedido = T(qnota, "COD_PEDIDO"), tabela = T(qnota, "TAB_VENC");
    const double total = N(qnota, "TOTAL_DOC");
    // With "E" the due dates start from the issue date. Otherwise they start from DATA_SAIDA, a
    // text that has to be in dd/MM/yyyy; any other form gives an invalid date.
    const QDateTime base = P("CRDATAEMISSAONF") == "E"
                               ? qnota.FieldByName("DATA").AsDateTime()
                               : QDateTime(QDate::fromString(T(qnota, "DATA_SAIDA"), "dd/MM/yyyy"), QTime(0, 0));
    if (HaSimulacao(pedido, cliente)) {
        const QString sim = TdmVendas::PVRetornaNumeroSimulacao(pedido);
        // Simulated titles are taken over only if they add up to the invoice within half a cent:
        // 300.00 matches a total of 300.00, while 299.99 doesn't, and then the normal split below
        // goes on.
        if (std::abs(nf::Numero("select coalesce(sum(VALOR_DOCUMENTO), 0) from ACRC5001 where NUMERO_DOCUMENTO = ? "
                                "and CODIGO_CLIENTE = ?",
                                {"S" + sim, cliente}) -
                     total) < 0.005) {
            dmGlobal->UmaUnidade("SP_APROVEITA_SIMULACAO", [&] {
                dmVendas()->CRVerificaAproveitamentoSimulacao("S" + sim, documento, cliente, operacao, filial, serie);
            });
            return true;
        }
    }
    QString k;
    if (!DivideEmReceber(tabela, operacao, T(qnota, "OPERACAOP"), k))
        return true;
    // 7. the answer given before the run's unit, else asked now
    if (PerguntaConfirmacao()) {
        // The answer is kept in respostasReceber, so a run with several invoices is asked once and
        // the reply holds for the rest.
        if (!respostasReceber.gerar)
            respostasReceber.gerar = MostraPergunta(PerguntaReceber(documento), {"Sim", "Não"}) == "Sim";
        if (!*respostasReceber.gerar)
            return false;
    }
    double valor = total;
    if (k == "9") {
        if (!respostasReceber.apenasServicos)
            respostasReceber.apenasServicos = MostraPergunta(perguntaServicos, {"Sim", "Não"}) == "Sim";
        if (*respostasReceber.apenasServicos)
            valor = total - N(qnota, "TOTAL_PRODUTOS") - N(qnota, "TOTAL_IPI");
    }
    // 9. with the credits the customer chose to use before the unit (asked by the split when not asked yet)
    const bool creditos = T(qnota, "MECREDITO") == "S" || respostasReceber.creditos.value_or(false);
    // valor is the amount to split and totalDocumento the full invoice; they differ only when a
    // return bills its services alone. The credit question is handed on only if it wasn't put
    // before, so a customer who declined isn't asked again.
    const ArgumentosDesdobra a{.valor = valor,
                               .tabela = tabela,
                               .documento = documento,
                               .cliente = cliente,
                               .representante = T(qnota, "VENDEDOR_DOC"),
                               .banco = T(qnota, "BCCODIGO"),
                               .dataDocumento = base,
                               .perguntar = P("CRRELATORIOAPOSNF") != "N",
                               .operacaoDocumento = operacao,
                               .totalDocumento = total,
                               .serie = serie,
                               .filial = filial,
                               .operacao = operacao,
                               .usarCreditos = creditos,
                               .sobrescrever = true,
                               .previsao = true,
                               .pedido = pedido,
                               .perguntarCreditos = !respostasReceber.creditos.has_value()};
    ParteFinanceiro("DesdobraContasReceber").DesdobraContasReceber(a);
    return true;
}

// ---------------------------------------------------------------- collections

int TRegrasNotaFiscal::BaixaColecaoNotaFiscal(const LinhaNotaFiscal& colecao, bool precoAnterior)
{
    TraceScope t("TfmNotaFiscal.BaixaColecaoNotaFiscal");
    // Turns a collection into one invoice line per component and returns the next free line
    // number, which the caller uses for its following line. A collection without components
    // returns the number it came with.
    int sequencia = colecao.sequencia;
    try {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quColecaoComponentes");
        nf::Abre(q, "select CODIGO, PCO_VENDA, PCO_VDA_ANTERIOR, PCO_CUSTO, UNIDADE_MEDIDA, AIQ_IPI, PERCENTUAL_ICMS, "
                    "COMISSAO, SERV_ISSQN from ACEC1101 where COD_EMB_COLECAO = ? order by DESCRICAO",
                 {colecao.produto.mid(3, 3)});
        // The components are gathered and the query closed before the first insert, because
        // InseriItemNotaFiscal confirms the transaction and updates stock while it works.
        std::vector<LinhaNotaFiscal> linhas;
        for (; !q.Eof(); q.Next()) {
            LinhaNotaFiscal l;
            l.movimento = colecao.movimento;
            l.filial = colecao.filial;
            l.documento = colecao.documento;
            l.serie = colecao.serie;
            l.cliente = colecao.cliente;
            l.operacao = colecao.operacao;
            l.data = QDate::currentDate();
            l.chave = colecao.chave;
            l.produto = T(q, "CODIGO");
            l.quantidade = colecao.quantidade;
            // The older price affects only what the line charges; precoVenda keeps the current
            // sale price. Component quantity equals the collection's, so 3 collections give 3 of
            // each component.
            l.valorUnitario = precoAnterior ? N(q, "PCO_VDA_ANTERIOR") : N(q, "PCO_VENDA");
            l.precoVenda = N(q, "PCO_VENDA");
            l.precoCusto = N(q, "PCO_CUSTO");
            l.unidade = T(q, "UNIDADE_MEDIDA");
            l.ipi = N(q, "AIQ_IPI");
            l.icms = N(q, "PERCENTUAL_ICMS");
            l.totalLinha = l.valorUnitario * l.quantidade;
            l.comissao = N(q, "COMISSAO");
            l.vendedor = colecao.vendedor;
            l.observacao = colecao.observacao;
            l.desconto = colecao.desconto;
            l.opcaoManual = colecao.opcaoManual;
            l.aux1 = colecao.aux1;
            l.local = "001";
            l.issqn = N(q, "SERV_ISSQN");
            // Neither column is in the routine's own list, so ColunasDaLinha appends both. The
            // first ties the component to the order line of its collection.
            l.copiados.insert("MEITSEQUENCIAITEMORIGEM", colecao.sequenciaPedido);
            l.copiados.insert("MEITSERVICO", "N");
            linhas.push_back(l);
        }
        q.Close();
        for (LinhaNotaFiscal& l : linhas) {
            // The number moves on before the insert, so after a failure the returned value is
            // already past the line that failed.
            l.sequencia = sequencia++;
            InseriItemNotaFiscal(l);
        }
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A failure other than EAbort is shown here and not passed on; the caller still receives a
        // line number and can't tell from it that components are absent.
        MostraErro("Não foi possivel baixar itens da coleção " + colecao.produto + "\r" + TratarExcecao(e));
    }
    return sequencia;
}
