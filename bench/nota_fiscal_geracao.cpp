// The invoice run of one queued order of 500 product items at 19 lines per invoice (27 invoices): the checks,
// the claim, per invoice the number and header, per line the tax sequence, the line insert, the stock and the
// order-item mark, per invoice the totals, the queue state, one commit and the after-steps (the operation
// generates no instalments, so the receivables split stops at its first check). Baseline: the same work sent bare in the same process on a fresh copy. Aim: within 1.5x; the ratio
// is printed.
#include "ApoioBench.h"
#include "invoicing/uNotaFiscalRegras.h"
#include <QDateTime>
#include <cstdio>

namespace {

// Times GerarNotaFiscal on a freshly queued order against the same work sent as plain statements.
// Prepara builds the customer, operation, payment table, settings and products that both sides
// use. For every iteration NovoPedido commits a new order with the clock stopped; Geracao then
// lets the rules object find and invoice it, while Direto walks the items itself in one
// transaction. Both split the order into invoices of kPorNota lines.
constexpr int kItens = 500;
// Must equal PRODUTOSPORNOTAFISCAL in Prepara's settings update, where 19 is written out: the
// rules take their limit from the database, while Direto and the invoice count check use this
// constant.
constexpr int kPorNota = 19;
std::unique_ptr<TdmGlobal> dm;
// Shared by both sides and only ever increased, so no two orders get the same number.
int pedido = 0;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CLIE, CGC_CNPJ, ESTADO, "
                            "TIPO_CLIENTE) values ('00001', 'Ana Lima', 'J', '123456789', '12.345.678/0001-95', 'SP', '1')");
        ExecutaBench(banco, "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_TRIB, ICMS, OFSOMARFRETE, "
                            "OFGERARPARCELAS) values (2, '2', 'VENDA', '00', 18, 'S', 'N')");
        ExecutaBench(banco, "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30/60/90', 'I')");
        ExecutaBench(banco, "update EA set CODIGO = '01', ESTADO = 'SP', NFE = 'N', NFSE = 'N', NFCONTINUA = 'N', "
                            "PRODUTOSPORNOTAFISCAL = 19, NFCALCULAPORITEM = 'S', VALORUNITARIONF = 1, NFIMPRESSAO = 'N', "
                            "CRSALVASIMULA = 'N', I_CR = 'A', CLDEFAULT = 'D', USOREMANEIO = 'N', PVLOCALIZACAO = 'Q', "
                            "PVUNIRSOMAR = 'N', PRSALVARPOSICAO = 'N', NFCONFEREESTOQUE = null, "
                            "NFBLOQUEIAEMISSAOCONF = null, PRLOTERESERVA = null, UGNSPORUNIDADE = null");
        db::Transaction tr(&banco);
        db::Query p(&banco, &tr);
        // Every order takes one unit of each product, so a stock of 100000 lasts far beyond the
        // runs made here.
        p.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, PERCENTUAL_ICMS, "
                     "AIQ_IPI, UNIDADE_MEDIDA, ESTOQUE, NO_VOLUMES) values (:P, 'Produto', '1', 'T', 'N', 18, 0, 'UN', "
                     "100000, 0)");
        for (int i = 1; i <= kItens; ++i) {
            p.ParamByName("P").SetAsString(QString("P%1").arg(i));
            p.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

// A new queued order of 500 items, outside the timing.
QString NovoPedido()
{
    // Incremented before use, so the first order is "00001".
    const QString numero = QString("%1").arg(++pedido, 5, 10, QChar('0'));
    // A transaction of its own, committed before returning, so that the order is there for the
    // transactions of either side.
    db::Transaction tr(&dm->Database1);
    db::Query q(&dm->Database1, &tr);
    q.SetSQLText("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, TABELA_VENCIMENTO, "
                 "IMPRESSO_NF, AUX2, AUX1, DESCONTO_GERAL, VEVALORDESPESA, DATA_EMISSAO, DATA_ENTREGA) values (:N, "
                 "'01', '00001', '2', '01', 'N', '0', 0, 0, 0, current_date, current_date)");
    q.ParamByName("N").SetAsString(numero);
    q.ExecSQL();
    q.SetSQLText("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, ICMS, DESCONTO, "
                 "VEITOPCAOMANUAL) values (:N, :C, :P, 1, 10, 10, 18, 0, 'N')");
    // Item number and product code share the same index (item 7 is product P7); Direto relies on
    // this when it rebuilds both from its loop counter.
    for (int i = 1; i <= kItens; ++i) {
        q.ParamByName("N").SetAsString(numero);
        q.ParamByName("C").SetAsInteger(i);
        q.ParamByName("P").SetAsString(QString("P%1").arg(i));
        q.ExecSQL();
    }
    tr.Commit();
    return numero;
}

void Geracao(benchmark::State& state)
{
    TRegrasNotaFiscal regras;
    for (auto _ : state) {
        state.PauseTiming();
        const QString numero = NovoPedido();
        // The search that picks the new order runs with the clock stopped; only the generation
        // itself is timed.
        regras.rgTipo = 0;
        regras.rgCampo = 0;
        regras.edTexto = numero;
        regras.bbPesquisarClick();
        state.ResumeTiming();
        regras.GerarNotaFiscal(true);
        state.PauseTiming();
        db::Query c(&dm->Database1, &dm->IBTransaction1);
        c.SetSQLText("select count(*) from ACEM1401 where COD_PEDIDO = :N");
        c.ParamByName("N").SetAsString(numero);
        c.Open();
        // Rounds the division up: (500 + 18) / 19 gives 27, that is 26 full invoices and one with
        // the remaining 6 items. A run that wrote fewer or more is reported as an error instead of
        // as a time.
        if (c.Fields(0).AsInteger() != (kItens + kPorNota - 1) / kPorNota)
            state.SkipWithError("the run did not write its 27 invoices");
        c.Close();
        state.ResumeTiming();
    }
}

// The same work as statements: claim, numbers, headers, the tax sequence's reads, the line inserts of the same
// columns, stock, marks, sums, totals and the queue state, committed once.
void Direto(benchmark::State& state)
{
    // the line's columns as the run writes them (every item column but the key's, bound empty)
    QStringList colunas;
    {
        db::Query c(&dm->Database1, &dm->IBTransaction1);
        // The names excluded here are the eleven that the line insert spells out itself; leaving
        // one in would list that column twice. The trim removes the blanks that pad names in the
        // system tables.
        c.SetSQLText("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'ACEM14IT' and "
                     "rdb$field_name not in ('DOCUMENTO', 'SERIE', 'COD_CLI', 'COD_OP', 'MELOCAL', 'SEQUENCIA', "
                     "'CODIGOPRODUTO', 'QUNATIDADEPRODUTO', 'VALOR_UNITARIOPRODUTO', 'VALOR_TOTAL_UNIT', 'MECHAVE') "
                     "and rdb$field_name not starting with 'UG' order by rdb$field_position");
        c.Open();
        // With the eleven fixed columns, the cap of 139 keeps the insert at 150 columns at most.
        for (; !c.Eof() && colunas.size() < 139; c.Next())
            colunas << c.Fields(0).AsString();
        c.Close();
    }
    QStringList marcas;
    // Built in the same order as colunas, so each marker lines up with its column; the loop below
    // never assigns these parameters.
    for (const QString& c : colunas)
        marcas << ":" + c;
    for (auto _ : state) {
        state.PauseTiming();
        const QString numero = NovoPedido();
        state.ResumeTiming();
        // All four queries share this transaction, so the reads see the headers and lines written
        // earlier in the same run, before the commit.
        db::Transaction tr(&dm->Database1);
        db::Query q(&dm->Database1, &tr), cab(&dm->Database1, &tr), linha(&dm->Database1, &tr),
            le(&dm->Database1, &tr);
        // The value does not change, but the update still writes the row, which holds the order
        // for this transaction until the commit.
        q.SetSQLText("update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = :N and IMPRESSO_NF = 'N'");
        q.ParamByName("N").SetAsString(numero);
        q.ExecSQL();
        linha.SetSQLText("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                         "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, MECHAVE, " + colunas.join(", ") +
                         ") values (:D, '01', '00001', 2, '01', :S, :P, 1, 10, 10, :K, " + marcas.join(", ") + ")");
        int documento = 0;
        for (int i = 0; i < kItens; ++i) {
            // True at items 0, 19, 38 and so on up to 494, which makes 27 headers.
            if (i % kPorNota == 0) {
                // The maximum includes the headers this run has just inserted, so each invoice
                // gets the next number; with no earlier invoice the coalesce makes both values
                // start at 1.
                le.SetSQLText("select coalesce(max(DOCUMENTO), 0) + 1, coalesce(max(MECHAVE), 0) + 1 from ACEM1401 where "
                              "SERIE_DOC = '01' and LOCAL_DOC = '01'");
                le.Open();
                documento = le.Fields(0).AsInteger();
                const int chave = le.Fields(1).AsInteger();
                le.Close();
                cab.SetSQLText("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                               "ENTRADA_SAIDA, COD_PEDIDO, TAB_VENC, MECHAVE) values (:D, '01', '01', '00001', 2, "
                               "current_date, 'S', :N, '01', :K)");
                cab.ParamByName("D").SetAsInteger(documento);
                cab.ParamByName("N").SetAsString(numero);
                cab.ParamByName("K").SetAsInteger(chave);
                cab.ExecSQL();
                // Set once per invoice and kept for all its lines, while the other line parameters
                // are set for every item.
                linha.ParamByName("K").SetAsInteger(chave);
            }
            // The rows are opened and closed without using a field: only the cost of the reads
            // matters here.
            for (const char* sql : {"select * from ACEC1101 where CODIGO = :P", "select * from AFVC0901 where COD_OP = 2",
                                    "select * from AUGC0301 where CODIGO_CLIENTE = '00001'"}) {
                le.SetSQLText(sql);
                // Only the product statement has a :P parameter; the other two use fixed keys.
                if (QString(sql).contains(":P"))
                    le.ParamByName("P").SetAsString(QString("P%1").arg(i + 1));
                le.Open();
                le.Close();
            }
            linha.ParamByName("D").SetAsInteger(documento);
            // Starts again at 0 on every invoice and reaches 18 on a full one.
            linha.ParamByName("S").SetAsInteger(i % kPorNota);
            linha.ParamByName("P").SetAsString(QString("P%1").arg(i + 1));
            linha.ExecSQL();
            q.SetSQLText("execute procedure SPSUBTRAIESTOQUE(:P, 1)");
            q.ParamByName("P").SetAsString(QString("P%1").arg(i + 1));
            q.ExecSQL();
            q.SetSQLText("update AVEC85IT set VEITCONTROLENF = 'S' where NUMERO_PEDIDO = :N and COD = :C");
            q.ParamByName("N").SetAsString(numero);
            q.ParamByName("C").SetAsInteger(i + 1);
            q.ExecSQL();
            // The first test closes a full invoice (items 18, 37 and so on), the second the short
            // last one: item 499 has remainder 5, so the first test alone would leave it without
            // totals.
            if (i % kPorNota == kPorNota - 1 || i == kItens - 1) {
                le.SetSQLText("select sum(MEITVALORICMS), sum(MEITBASEICMS), sum(TOTAL_IPI_ITEM) from ACEM14IT where "
                              "DOCUMENTO = :D and SERIE = '01'");
                le.ParamByName("D").SetAsInteger(documento);
                le.Open();
                le.Close();
                // Fixed figures for a full invoice: 19 lines of 10 make 190, and 18% of that is
                // 34.2. The sums read just above are not used.
                cab.SetSQLText("update ACEM1401 set TOTAL_DOC = 190, TOTAL_ICMS = 34.2, BCI = 190 where DOCUMENTO = :D "
                               "and SERIE_DOC = '01'");
                cab.ParamByName("D").SetAsInteger(documento);
                cab.ExecSQL();
            }
        }
        // Marked only after all the lines, in the same transaction, so the order's state and its
        // invoices become visible together.
        q.SetSQLText("update AVEC8501 set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = :N");
        q.ParamByName("N").SetAsString(numero);
        q.ExecSQL();
        tr.Commit();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv, [](const QString& pasta) { Prepara(pasta); },
        {{"Geracao/500_itens", Geracao, 2},
         {"Direto/500_itens", Direto, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            metas.Razao("geracao/direto", relatorio.Razao("Geracao", "Direto"), 1.5);
        },
        [] { dm.reset(); });
}
