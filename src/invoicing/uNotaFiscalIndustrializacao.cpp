// Two steps of the invoice generation with no command of their own: the raw material an industrialised
// product returns, matched against the oldest entry balances, and the stock of an order moved by price band.
#include "invoicing/uNotaFiscalRegras.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/os/Station.h"
#include "sales/dmVendas.h"
#include "sales/uVendas.h"
#include "sales/uVendasEstoque.h"
#include "search/uPesquisaGeral.h"
#include <QFile>
#include <QFileInfo>
#include <cmath>

using nf::N;
using nf::P;
using nf::T;

namespace {

// Quantities kept to four decimals, so a walk over 0.1 + 0.2 ends at 0 and not at 1e-17.
double IndQuatroCasas(double v) { return std::round(v * 10000.0) / 10000.0; }

// SALDO is what an entry line still has to give: its quantity, less the ACEM14MECO quantities that
// name its key as origin, plus those that name it as destination. An entry of 100 with 30 taken
// and 10 given back shows 80. The where clause repeats the same sums, because a select alias can't
// be tested there; a change to one has to go into the other. The order by date is what makes the
// walk take the oldest entry first.
const char* const indSqlSaldos = R"(select It.MECHAVE, It.DOCUMENTO, It.DATA, Cli.NOME, Op.COD_NATUREZA,
  case when Mov.OPERACAOP = 'F' then Mov.ORDEM_COMPRA else Mov.DOCUMENTO end as NUMERO_DOCUMENTO,
  It.QUNATIDADEPRODUTO - coalesce((select sum(M.MECOQUANTIDADE) from ACEM14MECO M where M.PRCODIGO = It.CODIGOPRODUTO
    and M.MECHAVEORIGEM = It.MECHAVE), 0) + coalesce((select sum(M.MECOQUANTIDADE) from ACEM14MECO M
    where M.PRCODIGO = It.CODIGOPRODUTO and M.MECHAVEDESTINO = It.MECHAVE), 0) as SALDO
from ACEM14IT It
join ACEM1401 Mov on Mov.DOCUMENTO = It.DOCUMENTO and Mov.COD_CLI = It.COD_CLI and Mov.OPERACAO_DOC = It.COD_OP
  and Mov.SERIE_DOC = It.SERIE and Mov.LOCAL_DOC = It.MELOCAL
join AFVC0901 Op on Op.COD_OP = It.COD_OP
left join AUGC0301 Cli on Cli.CODIGO_CLIENTE = It.COD_CLI
where It.CODIGOPRODUTO = ? and Op.TIPO_OP in ('5', 'A', '0', 'D')
  and It.QUNATIDADEPRODUTO > coalesce((select sum(M.MECOQUANTIDADE) from ACEM14MECO M
    where M.PRCODIGO = It.CODIGOPRODUTO and M.MECHAVEORIGEM = It.MECHAVE), 0)
    + coalesce((select sum(M.MECOQUANTIDADE) from ACEM14MECO M where M.PRCODIGO = It.CODIGOPRODUTO
    and M.MECHAVEDESTINO = It.MECHAVE), 0)
order by It.DATA, It.MECHAVE, It.SEQUENCIA)";

// The material an order consumes: line quantity times PRQUANTIDADEREFERENTE, summed by alternative
// code. Two products that share a material, 10 units at 0.5 and 4 units at 2, give one row of 13.
// A null reference counts as 1, while a reference of 0 or less, or a blank alternative code,
// leaves the line out.
const char* const indSqlInsumos = R"(select Prod.PRCODIGOALTERNATIVO,
  sum(It.QUANTIDADE * coalesce(Prod.PRQUANTIDADEREFERENTE, 1)) as QUANTIDADE
from AVEC85IT It join ACEC1101 Prod on Prod.CODIGO = It.CODIGO
where It.NUMERO_PEDIDO = ? and coalesce(Prod.PRCODIGOALTERNATIVO, '') <> ''
  and coalesce(Prod.PRQUANTIDADEREFERENTE, 1) > 0
group by Prod.PRCODIGOALTERNATIVO)";

// The price band's stock call and its trace, by the customer-specific branch.
struct IndCasoFaixa {
    int especifico;   // 0: any other
    const char* rastro;
    ChamadaEstoque chamada;
};
// The last row has to stay at index 2, because the lookup in NFAtualizarEstoquePorFaixa starts
// from it and keeps it when no company matches.
const IndCasoFaixa indCasosFaixa[] = {
    {47, "UGESPECIFICOEMPRESA=47", ChamadaEstoque::FaixaCliente47},
    {22, "UGESPECIFICOEMPRESA=22", ChamadaEstoque::FaixaCliente22},
    {0, "ELSE", ChamadaEstoque::Faixa},
};

const RegistroInstrucoes instrucoesIndustrializacao{"TfmNotaFiscal.NFMateriaPrimaRetornada", [] {
    return QStringList{indSqlSaldos, indSqlInsumos};
}};

} // namespace

// Shares the quantity of one material among the open entries and writes an ACEM14MECO row for each
// share, with the entry's key as origin and chave as destination. For 50 against balances of 30
// and 40 it takes 30 from the first, noted as "total", and 20 from the second, noted as "parcial".
// True means that at least one row was written, not that the whole quantity was covered.
bool TRegrasNotaFiscal::NFRetornaMateriaPrimaDisponivel(double chave, const QString& codigo, double quantidade,
                                                        QString& texto)
{
    TraceScope t("TfmNotaFiscal.NFRetornaMateriaPrimaDisponivel");
    texto.clear();
    bool gravou = false;
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSaldoMateriaPrima");
    nf::Abre(q, indSqlSaldos, {codigo});
    // A quantity below 0.00005 rounds to 0 here, so the loop isn't entered and the result is false
    // with an empty text.
    double restante = IndQuatroCasas(quantidade);
    for (; !q.Eof() && restante > 0; q.Next()) {
        const double saldo = IndQuatroCasas(q.FieldByName("SALDO").AsFloat());
        // The select compares unrounded sums, so a leftover such as 0.00003 gets through it and
        // becomes 0 only after rounding. Without this test it would produce a row of no quantity.
        if (saldo <= 0)
            continue;
        // A balance equal to what is still wanted counts as a total return: 20 against 20 uses the
        // entry up.
        const bool parcial = saldo > restante;
        const double tomado = parcial ? restante : saldo;
        // The number comes from a generator, which a rollback doesn't wind back, so a failed
        // insert leaves a gap in MECOCODIGO and not a duplicate.
        const QVariant codigoLinha =
            nf::Valor("select gen_id(GEN_MECOCODIGO, 1) from RDB$DATABASE");
        // a line counts only when its row was written
        if (!dmGlobal->InsertTable("ACEM14MECO",
                                   {"MECOCODIGO", "MECOID", "MEDATA", "MECHAVEORIGEM", "MECHAVEDESTINO",
                                    "MECOQUANTIDADE", "PRCODIGO"},
                                   {codigoLinha, "I", QDateTime(QDate::currentDate(), QTime(0, 0)),
                                    q.FieldByName("MECHAVE").AsFloat(), chave, tomado, codigo},
                                   nullptr, !dmGlobal->EmUnidade()))
            continue;
        texto += "Devolução " + QString(parcial ? "parcial" : "total") + " da NF " +
                 nf::Seis(q.FieldByName("DOCUMENTO").AsVariant().toLongLong()) + " de " +
                 q.FieldByName("DATA").AsDateTime().date().toString("dd/MM/yy") + " p/ conta e ordem de " +
                 q.FieldByName("NOME").AsString() + ", NF Fatura: " +
                 nf::Seis(q.FieldByName("NUMERO_DOCUMENTO").AsVariant().toLongLong()) + " CFOP " +
                 q.FieldByName("COD_NATUREZA").AsString() + "\r";
        // Reduced only after the row is in: when an insert fails, the same remainder is asked of
        // the next entry, and the text has no sentence for the one skipped.
        restante = IndQuatroCasas(restante - tomado);
        gravou = true;
    }
    return gravou;
}

// Finds the operation for returned material, then takes each material of the order from the open
// entries and adds it to the order as a new item. The result is true as soon as the order has one
// material, even when no entry had a balance for it.
bool TRegrasNotaFiscal::NFMateriaPrimaRetornada(double chave, const QString& pedido)
{
    TraceScope t("TfmNotaFiscal.NFMateriaPrimaRetornada");
    const QString arquivo = ArquivoPrograma("AOPRI.INI");
    QString operacao;
    if (QFileInfo::exists(arquivo)) {
        t("Achou o arquivo " + arquivo);
        QFile f(arquivo);
        // Only the first line counts, trimmed. A file that is empty or can't be opened leaves
        // operacao blank and leads to the same question as a missing file.
        if (f.open(QIODevice::ReadOnly))
            operacao = QString::fromLatin1(f.readLine()).trimmed();
    } else
        t("NÃO Achou o arquivo " + arquivo);
    if (operacao.isEmpty()) {
        MostraAviso(
            "Não foi encontrada transação/operação padrão para retorno de item industrializado, pressione OK e selecione a transação adequada.");
        QStringList r;
        if (!Pesquisa(tpOperacao, {"cod_op"}, r) || r.value(0).trimmed().isEmpty()) {
            t("Saiu do procedimento pois não selecionou a operação");
            // Giving up the selection raises EAbort instead of returning false, and it does so
            // before a balance is taken or an item added.
            throw db::EAbort();
        }
        operacao = r.value(0).trimmed();
        QFile f(arquivo);
        // The choice is kept for the next run. If the file can't be written the step goes on with
        // the selected operation, and the question comes back next time.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write((operacao + "\r\n").toLatin1());
    }
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quInsumosPedido");
    nf::Abre(q, indSqlInsumos, {pedido});
    bool algum = false;
    const QString operacaoPedido = nf::Texto("select OPERACAO from AVEC8501 where NUMERO_PEDIDO = ?", {pedido});
    for (; !q.Eof(); q.Next()) {
        const QString codigo = q.Fields(0).AsString();
        const double quantidade = q.Fields(1).AsFloat();
        t("Insumo: " + codigo);
        t("Qtde: " + QString::number(quantidade));
        QString texto;
        // The balances are taken before the item exists, so the text waits in a local until
        // InseriProdutoPendencia returns the item number it is filed under.
        const bool retornou = NFRetornaMateriaPrimaDisponivel(chave, codigo, quantidade, texto);
        ItemNovo i;
        i.produto = codigo;
        i.pedido = pedido;
        // The item carries the full quantity of the material, whatever part of it the entries
        // covered.
        i.quantidade = quantidade;
        i.precoProduto = true;
        i.taxasOperacao = true;
        i.cfop = operacao;
        Q_UNUSED(operacaoPedido);
        const int item = dmVendas()->InseriProdutoPendencia(i);
        if (retornou)
            dmVendas()->InserirObservacaoAdicionalTabela(pedido, QString::number(item), "V", texto);
        algum = true;
    }
    return algum;
}

// Runs after the commit of an invoice, from AposGeracao. Companies 22 and 47 go straight to the
// stock call; the others first pass a test on operation kind and customer band and have their
// order lines marked. The early returns leave before both the stock call and the remark on the
// invoice.
void TRegrasNotaFiscal::NFAtualizarEstoquePorFaixa(const QString& pedido, const QString& documento,
                                                   const QString& cliente, const QString& operacao,
                                                   const QString& /*naoUsado*/, const QString& serie)
{
    TraceScope t("TfmNotaFiscal.NFAtualizarEstoquePorFaixa");
    const int especifico = dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt();
    try {
        if (especifico != 22 && especifico != 47) {
            const QString tipo = dmVendas()->TipoOperacao(operacao);
            if (tipo != "1" && tipo != "2") {
                t("Saiu do procedimento pois sTipoOp<>\"1\" e sTipoOp<>\"2\"");
                return;
            }
            // Two characters are cut first and trimmed after, so "L " becomes "L" and "LLX"
            // becomes "LL", while "LA" stays as it is and is turned away below.
            const QString faixa =
                nf::Texto("select CLFAIXAVENDA from AUGC0301 where CODIGO_CLIENTE = ?", {cliente}).left(2).trimmed();
            if (faixa != "L" && faixa != "LL") {
                t("Saiu do procedimento pois sTipoCliente<>\"L\" e sTipoCliente<>\"LL\"");
                return;
            }
            // the three item updates stand or fall together
            try {
                dmGlobal->GravaComitando("TfmNotaFiscal.NFAtualizarEstoquePorFaixa", [&](db::Transaction& tr) {
                    db::Query u(&dmGlobal->Database1, &tr, "quFaixaItens");
                    // The order of the statements matters: the first gives AUX2 = 0.5 to the whole
                    // order and the second puts the lines of species 'P' back to 0. Swapped, the
                    // 'P' lines would end at 0.5.
                    for (const char* sql :
                         {"update AVEC85IT set AUX2 = 0.5 where NUMERO_PEDIDO = ?",
                          "update AVEC85IT It set It.AUX2 = 0 where It.NUMERO_PEDIDO = ? and exists (select 1 from "
                          "ACEC1101 Prod where Prod.CODIGO = It.CODIGO and Prod.PRESPECIE = 'P')",
                          "update AVEC85IT set VEITENTREGA = 'I' where NUMERO_PEDIDO = ?"}) {
                        nf::Prepara(u, sql, {pedido});
                        u.ExecSQL();
                    }
                });
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TfmNotaFiscal.NFAtualizarEstoquePorFaixa", e);
                MostraAviso("Não foi possível emitir documento complementar\r" + TratarExcecao(e), true);
            }
        }
        const IndCasoFaixa* caso = &indCasosFaixa[2];
        for (const IndCasoFaixa& c : indCasosFaixa)
            if (c.especifico == especifico) {
                caso = &c;
                break;
            }
        t(caso->rastro);
        // Both branches take the options of the same table row; EstoqueFaixa, when it is set,
        // stands in for Estoque.
        auto estoque = [&] {
            if (EstoqueFaixa)
                EstoqueFaixa(pedido, OpcoesDaChamada(caso->chamada));
            else
                Estoque(pedido, OpcoesDaChamada(caso->chamada));
        };
        if (especifico == 47) {
            const double fator = nf::Numero("select coalesce(VEFATORSERIEF, 0) from AVEC8501 where NUMERO_PEDIDO = ?",
                                             {pedido});
            // Both limits are excluded and a null factor was read as 0. With 0 or 100 company 47
            // gets no discount and no stock call, but the remark below is still written.
            if (fator > 0 && fator < 100) {
                // the order leaves the queue while its band document is written, and comes back however it ends
                struct Volta {
                    QString pedido;
                    ~Volta()
                    {
                        // The destructor may run while another exception is unwinding, and one
                        // escaping from here would then end the program, so a failure to restore
                        // the flag is swallowed.
                        try {
                            dmGlobal->UpdateCampoCommit("AVEC8501", "IMPRESSO_NF", "N",
                                                        " where NUMERO_PEDIDO = " + StrToSQL(pedido));
                        } catch (...) {
                        }
                    }
                } volta{pedido};
                // The guard is built before this update, so the flag goes back to "N" even when
                // the update itself fails.
                dmGlobal->UpdateCampoCommit("AVEC8501", "IMPRESSO_NF", "", " where NUMERO_PEDIDO = " + StrToSQL(pedido));
                dmVendas()->CarregaPedidoVenda(pedido);
                VendaItemDescontoPercentualGeral(true, fator);
                // Loaded a second time because the discount has just changed the order; the stock
                // call has to follow this load and not the one made before the discount.
                dmVendas()->CarregaPedidoVenda(pedido);
                estoque();
            }
        } else
            estoque();
        dmGlobal->GravaComitando("TfmNotaFiscal.NFAtualizarEstoquePorFaixa", [&](db::Transaction& tr) {
            db::Query u(&dmGlobal->Database1, &tr, "quFaixaObservacao");
            // Reaches every ACEM1401 row of the order, not just the last invoice. Document 000123
            // of series 1 leaves "Ref. Documento/Série: 000123/1".
            nf::Prepara(u, "update ACEM1401 set MEOBSERVACAOPAGAMENTO = ? where COD_PEDIDO = ?",
                        {"Ref. Documento/Série: " + documento + "/" + serie, pedido});
            u.ExecSQL();
        });
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscal.NFAtualizarEstoquePorFaixa", e);
        MostraAviso("Não foi possível emitir documento complementar \"NFAtualizarEstoquePorFaixa\"\r" + TratarExcecao(e),
                    true);
    }
}
