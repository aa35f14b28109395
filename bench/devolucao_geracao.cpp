// (a) The entry invoices of one queued return of 500 items at 19 lines per invoice (27 invoices), from the claim
// to the commit, against the same work sent bare in the same process: the claim, per invoice the number read and
// the header, per line the tax sequence's reads, the line insert and the stock procedure, per invoice the line
// sums and the totals, the queue state, one commit. (b) The import of an exit document of 500 items into a
// return, against every statement the import sends (the return and the document read as its rules read them, the
// items, the already-returned sums, the inserts, the unit), recorded once and replayed bare, the replay's items
// gone after each run; beside it the old ratio against the select, the sums and the inserts alone (old aim 2x).
// Aims: within 1.5x.
#include "ApoioBench.h"
#include "Reproducao.h"
#include "fiscal/dmFiscal.h"
#include "invoicing/uDevolucaoRegras.h"
#include "invoicing/uNotaFiscalRegras.h"

namespace {

// Times two jobs, the issue of entry invoices for a queued return and the import of an exit
// document into a return, through the rule classes and as bare SQL. Prepara builds the database
// and opens the session held in dm; NovaDevolucao and NovaSaida then add documents numbered from
// the counters below. ProgramaBench receives from main the set-up, the list of benchmarks, the
// comparison and the tear-down. The set-up has to record the import into motor and fill
// devolucaoDaRotina and saidaDaRotina before the import benchmarks run. Those that reuse a return
// delete its items after each iteration.
constexpr int kItens = 500;
constexpr int kPorNota = 19;
std::unique_ptr<TdmGlobal> dm;
// Both counters are raised before use, so the first return is 1 and the first exit document
// 100001. No number is handed out twice in a run, which lets the checks count rows by number
// alone.
int devolucao = 0;
int saida = 100000;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaParaBench(test::ModeloNovoBanco(3).arquivo, pasta);
    {
        // This connection lives only in the inner block: the data is committed and the file closed
        // before AbreSessaoSysdba opens the same file for the session.
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, ESTADO) values "
                            "('00007', 'CLIENTE SETE', 'J', 'SP')");
        ExecutaBench(banco, "insert into AUGC0501 (FCOD, FNOME, FTIPO, FOSIMPLES, CLCODIGO, FUF) values ('00007', "
                            "'CLIENTE SETE', 'C', 'N', '00007', 'SP')");
        // Operation 11 has type 'D' and is the one the returns carry; operation 1 below has type
        // '2' and belongs to the exit documents. The sum of returned quantities in
        // ImportacaoDireta accepts 'D' but not '2', so the exit lines themselves do not count as
        // returned.
        ExecutaBench(banco, "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, ICMS, OFSOMARFRETE, "
                            "OFGARANTIA, BASE_CALC_IPI, COD_TRIB) values (11, 'D', 'DEVOLUCAO', '01202', 18, 'S', 'N', "
                            "'N', '00')");
        ExecutaBench(banco, "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, ICMS) values (1, '2', "
                            "'VENDA', '05102', 18)");
        // PRODUTOSPORNOTAFISCAL must stay equal to kPorNota: Geracao works out from that constant
        // how many invoices to expect.
        ExecutaBench(banco, "update EA set CODIGO = '01', ESTADO = 'SP', NFE = 'N', NFSE = 'N', NFCONTINUA = 'N', "
                            "PRODUTOSPORNOTAFISCAL = 19, NFCALCULAPORITEM = 'S', VALORUNITARIONF = 1, NFIMPRESSAO = 'N', "
                            "PRSALVARPOSICAO = 'N', UGNSPORUNIDADE = 'N', DVVERITEM = 'N', CRDEVOLUCAOAUTO = 'N', "
                            "DVDIASDEVOLUCAO = 0, PRAPLICACAO = null, NFSERIE = null");
        db::Transaction tr(&banco);
        db::Query p(&banco, &tr);
        p.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, PERCENTUAL_ICMS, "
                     "AIQ_IPI, UNIDADE_MEDIDA, ESTOQUE, NO_VOLUMES, PCO_VENDA, PCO_CUSTO) values (:P, 'Produto', '1', "
                     "'T', 'N', 18, 0, 'UN', 100000, 0, 12, 6)");
        // Creates P1 to P500, the same codes that NovaDevolucao and NovaSaida build for their
        // lines, so each line finds its product.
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

// A new return header (queued, with items when asked), outside the timing.
int NovaDevolucao(bool itens)
{
    // Header and items go in through a transaction of their own, committed before the function
    // returns, so that transactions started later can read them. The header's total of 5000 is 500
    // items at 10 and is written even when no items are asked for.
    const int numero = ++devolucao;
    db::Transaction tr(&dm->Database1);
    db::Query q(&dm->Database1, &tr);
    q.SetSQLText("insert into ADEC01DE (DECODIGO, DELOCAL, FNCODIGO, OFCODIGO, DEDATAEMISSAO, DEFILAIMPRESSAO, "
                 "DEVALORTOTAL, DEVALORFRETE) values (:N, '01', '00007', '11', current_date, 'N', 5000, 5)");
    q.ParamByName("N").SetAsInteger(numero);
    q.ExecSQL();
    q.SetSQLText("insert into ADEC01DEIT (DECODIGO, DELOCAL, DEITSEQUENCIA, PRCODIGO, DEITQUANTIDADE, DEITVALOR, "
                 "DEITDESCONTO, DEITVALORTOTAL, DEITICMS, DEITIPI) values (:N, '01', :S, :P, 1, 10, 0, 10, 18, 0)");
    // With itens false the condition fails at once and only the header is stored, which is what an
    // import needs as its empty target.
    for (int i = 1; itens && i <= kItens; ++i) {
        q.ParamByName("N").SetAsInteger(numero);
        q.ParamByName("S").SetAsInteger(i);
        q.ParamByName("P").SetAsString(QString("P%1").arg(i));
        q.ExecSQL();
    }
    tr.Commit();
    return numero;
}

// A new exit document of 500 items, outside the timing.
int NovaSaida()
{
    const int numero = ++saida;
    db::Transaction tr(&dm->Database1);
    db::Query q(&dm->Database1, &tr);
    q.SetSQLText("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, COD_CLI, OPERACAO_DOC, LOCAL_DOC, DATA, ENTRADA_SAIDA, "
                 "CRDOCUMENTO) values (:D, '01', '00007', 1, '01', current_date, 'S', 'X')");
    q.ParamByName("D").SetAsInteger(numero);
    q.ExecSQL();
    q.SetSQLText("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                 "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, ICMS_ITEM, DATA) values (:D, '01', '00007', "
                 "1, '01', :S, :P, 2, 10, 20, 18, current_date)");
    for (int i = 0; i < kItens; ++i) {
        q.ParamByName("D").SetAsInteger(numero);
        q.ParamByName("S").SetAsInteger(i);
        q.ParamByName("P").SetAsString(QString("P%1").arg(i + 1));
        q.ExecSQL();
    }
    tr.Commit();
    return numero;
}

// The key values repeat those NovaSaida stores, so the two must change together. The text relies
// on the alias It for ACEM14IT in the query that takes it in, and its brackets let it be joined to
// other conditions with "and".
QString CondicaoSaida(int numero)
{
    return QString("(It.Documento = %1 and It.Serie = '01' and It.Cod_OP = '1' and It.Cod_cli = '00007' and "
                   "It.meLocal = '01')")
        .arg(numero);
}

void Geracao(benchmark::State& state)
{
    TRegrasNotaFiscal regras;
    for (auto _ : state) {
        state.PauseTiming();
        const int numero = NovaDevolucao(true);
        // The search for the return is filled in and run with the timer stopped, so only
        // EmissaoNotaFiscalEntrada is measured.
        regras.rgTipo = 1;
        regras.rgCampo = 0;
        regras.edTexto = QString::number(numero);
        regras.bbPesquisarClick();
        state.ResumeTiming();
        regras.EmissaoNotaFiscalEntrada(QString::number(numero), "01");
        state.PauseTiming();
        db::Query c(&dm->Database1, &dm->IBTransaction1);
        c.SetSQLText("select count(*) from ACEM1401 where COD_PEDIDO = :N and ENTRADA_SAIDA = 'E'");
        c.ParamByName("N").SetAsString(QString::number(numero));
        c.Open();
        // Rounds the division up: (500 + 19 - 1) / 19 = 518 / 19 = 27, that is 26 full invoices
        // with 494 items and one with the last 6. COD_PEDIDO holds the return's number, new in
        // each iteration, so earlier invoices are not counted.
        if (c.Fields(0).AsInteger() != (kItens + kPorNota - 1) / kPorNota)
            state.SkipWithError("the run did not write its 27 invoices");
        c.Close();
        state.ResumeTiming();
    }
}

// Lists further columns of ACEM14IT for the bare line insert. The names left out are those the
// insert already spells out, since Firebird rejects a column named twice, and those starting with
// UG. The trim is needed because the system table pads its names with blanks, which would
// otherwise end up in the parameter names.
QStringList ColunasLinha()
{
    QStringList colunas;
    db::Query c(&dm->Database1, &dm->IBTransaction1);
    c.SetSQLText("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'ACEM14IT' and "
                 "rdb$field_name not in ('DOCUMENTO', 'SERIE', 'COD_CLI', 'COD_OP', 'MELOCAL', 'SEQUENCIA', "
                 "'CODIGOPRODUTO', 'QUNATIDADEPRODUTO', 'VALOR_UNITARIOPRODUTO', 'VALOR_TOTAL_UNIT', 'MECHAVE') "
                 "and rdb$field_name not starting with 'UG' order by rdb$field_position");
    c.Open();
    for (; !c.Eof() && colunas.size() < 139; c.Next())
        colunas << c.Fields(0).AsString();
    c.Close();
    return colunas;
}

void GeracaoDireta(benchmark::State& state)
{
    // Read once, before the timed loop. Each column also becomes a parameter of the same name; the
    // loop assigns none of them, but they widen the insert to as many as 150 columns, 11 spelled
    // out and up to 139 from the list.
    const QStringList colunas = ColunasLinha();
    QStringList marcas;
    for (const QString& c : colunas)
        marcas << ":" + c;
    for (auto _ : state) {
        state.PauseTiming();
        const int numero = NovaDevolucao(true);
        state.ResumeTiming();
        db::Transaction tr(&dm->Database1);
        // The four queries share one transaction, so the search for the highest number sees the
        // headers this iteration has already inserted, and everything is committed together at the
        // end.
        db::Query q(&dm->Database1, &tr), cab(&dm->Database1, &tr), linha(&dm->Database1, &tr), le(&dm->Database1, &tr);
        // The claim writes back the 'N' that is already there. The update still makes a new
        // version of the row, which keeps other writers off it until the commit.
        q.SetSQLText("update ADEC01DE set DEFILAIMPRESSAO = 'N' where DECODIGO = :N and DELOCAL = '01' and "
                     "DEFILAIMPRESSAO = 'N'");
        q.ParamByName("N").SetAsInteger(numero);
        q.ExecSQL();
        // The text is set once, before the loop, so the same insert serves all 500 lines and only
        // its parameters change.
        linha.SetSQLText("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                         "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, MECHAVE, " + colunas.join(", ") +
                         ") values (:D, '01', '00007', 11, '01', :S, :P, 1, 10, 10, :K, " + marcas.join(", ") + ")");
        int documento = 0;
        for (int i = 0; i < kItens; ++i) {
            // A new invoice opens at items 0, 19, 38 and so on up to 494, which makes 27 headers.
            if (i % kPorNota == 0) {
                // Each header has to be inserted before the next one is numbered, or the same
                // maximum would be read again. On an empty table coalesce turns the null into 0
                // and numbering starts at 1.
                le.SetSQLText("select coalesce(max(DOCUMENTO), 0) + 1, coalesce(max(MECHAVE), 0) + 1 from ACEM1401 where "
                              "SERIE_DOC = '01' and LOCAL_DOC = '01'");
                le.Open();
                documento = le.Fields(0).AsInteger();
                const int chave = le.Fields(1).AsInteger();
                le.Close();
                cab.SetSQLText("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                               "ENTRADA_SAIDA, COD_PEDIDO, MECHAVE) values (:D, '01', '01', '00007', 11, current_date, "
                               "'E', :N, :K)");
                cab.ParamByName("D").SetAsInteger(documento);
                cab.ParamByName("N").SetAsString(QString::number(numero));
                cab.ParamByName("K").SetAsInteger(chave);
                cab.ExecSQL();
                // The key is set only when an invoice opens and holds for all its lines, up to 19
                // of them.
                linha.ParamByName("K").SetAsInteger(chave);
            }
            for (const char* sql : {"select * from ACEC1101 where CODIGO = :P", "select * from AFVC0901 where COD_OP = 11",
                                    "select * from AUGC0501 where FCOD = '00007'"}) {
                le.SetSQLText(sql);
                // Only the product query has a parameter, so the other two are opened as they
                // stand. The rows are not looked at: what counts here is the cost of the reads.
                if (QString(sql).contains(":P"))
                    le.ParamByName("P").SetAsString(QString("P%1").arg(i + 1));
                le.Open();
                le.Close();
            }
            linha.ParamByName("D").SetAsInteger(documento);
            linha.ParamByName("S").SetAsInteger(i % kPorNota);
            linha.ParamByName("P").SetAsString(QString("P%1").arg(i + 1));
            linha.ExecSQL();
            q.SetSQLText("execute procedure SPSOMAESTOQUE(:P, 1)");
            q.ParamByName("P").SetAsString(QString("P%1").arg(i + 1));
            q.ExecSQL();
            // The second test closes the last, short invoice: 499 % 19 is 5, so the first test
            // alone would leave it without sums and totals.
            if (i % kPorNota == kPorNota - 1 || i == kItens - 1) {
                le.SetSQLText("select sum(MEITVALORICMS), sum(MEITBASEICMS), sum(TOTAL_IPI_ITEM) from ACEM14IT where "
                              "DOCUMENTO = :D and SERIE = '01'");
                le.ParamByName("D").SetAsInteger(documento);
                le.Open();
                le.Close();
                // The totals are constants for a full invoice: 19 lines at 10 give 190, and 18% of
                // that is 34.2. The sums just read are not used.
                cab.SetSQLText("update ACEM1401 set TOTAL_DOC = 190, TOTAL_ICMS = 34.2, BCI = 190 where DOCUMENTO = :D "
                               "and SERIE_DOC = '01'");
                cab.ParamByName("D").SetAsInteger(documento);
                cab.ExecSQL();
            }
        }
        // The state changes in the same transaction as the invoices, so a failure before the
        // commit leaves neither a finished return nor part of its invoices.
        q.SetSQLText("update ADEC01DE set DEFILAIMPRESSAO = 'S' where DECODIGO = :N and DELOCAL = '01'");
        q.ParamByName("N").SetAsInteger(numero);
        q.ExecSQL();
        tr.Commit();
    }
}

// The import always into one return from one exit document, its items gone after each (outside the timing), as
// the replay's are: both sides meet the same tables, the routine no longer on a database that grew by a return
// and a document at every import while the replay's stayed as it was.
int devolucaoDaRotina = 0, saidaDaRotina = 0;

void Importacao(benchmark::State& state)
{
    TRegrasDevolucao regras;
    for (auto _ : state) {
        state.PauseTiming();
        const int numero = devolucaoDaRotina;
        const int documento = saidaDaRotina;
        // The return is loaded again in each iteration, outside the timing, because the previous
        // one ended by deleting its items.
        dmFiscal()->CarregaDevolucao(numero, "01");
        state.ResumeTiming();
        // Perfil is on only around the import, which keeps the check and the clean-up below out of
        // it.
        Perfil(true);
        regras.ImportarSaidaMercadoria("01", numero, "11", "00007", QString::number(documento), "01",
                                       CondicaoSaida(documento));
        Perfil(false);
        state.PauseTiming();
        db::Query c(&dm->Database1, &dm->IBTransaction1);
        c.SetSQLText("select count(*) from ADEC01DEIT where DECODIGO = :N");
        c.ParamByName("N").SetAsInteger(numero);
        c.Open();
        // The exact count also guards the clean-up: items left over from an earlier iteration
        // would push it above 500.
        if (c.Fields(0).AsInteger() != kItens)
            state.SkipWithError("the import did not write its 500 items");
        c.Close();
        // The import is confirmed before the delete, which is given the database and not
        // IBTransaction1: rows not yet committed are invisible to any other transaction.
        dm->ConfirmaRetendo();
        ExecutaBench(dm->Database1, "delete from ADEC01DEIT where DECODIGO = " + QString::number(numero));
        state.ResumeTiming();
    }
}

void ImportacaoDireta(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Return and exit document are new each time, so nothing needs deleting afterwards, but
        // the tables grow by both in every iteration.
        const int numero = NovaDevolucao(false);
        const int documento = NovaSaida();
        state.ResumeTiming();
        db::Transaction tr(&dm->Database1);
        db::Query it(&dm->Database1, &tr), soma(&dm->Database1, &tr), insere(&dm->Database1, &tr);
        it.SetSQLText("select It.*, Prod.DESCRICAO from ACEM14IT It left join ACEC1101 Prod on Prod.CODIGO = "
                      "It.CODIGOPRODUTO where It.DOCUMENTO is not null and " + CondicaoSaida(documento) +
                      " order by It.SEQUENCIA");
        it.Open();
        // Asks how much of one exit line has already been returned, matching it by document,
        // series, place, sequence and product. The query is opened for its cost alone; the insert
        // that follows always writes a quantity of 2.
        soma.SetSQLText("select coalesce(sum(It.QUNATIDADEPRODUTO), 0) from ACEM14IT It join AFVC0901 Op on Op.COD_OP = "
                        "It.COD_OP where Op.TIPO_OP in ('5', 'A', '0', 'D') and It.MEITREFERENCIADOCUMENTO = :D and "
                        "It.MEITREFERENCIASERIE = '01' and It.MEITREFERENCIALOCAL = '01' and "
                        "It.MEITREFERENCIASEQUENCIA = :S and It.CODIGOPRODUTO = :P");
        insere.SetSQLText("insert into ADEC01DEIT (DECODIGO, DELOCAL, DEITSEQUENCIA, PRCODIGO, DEITQUANTIDADEVENDIDA, "
                          "DEITQUANTIDADE, DEITVALOR, DEITVALORTOTAL, DEITICMS, DEITREFERENCIADOCUMENTO, "
                          "DEITREFERENCIASERIE, DEITREFERENCIALOCAL, DEITREFERENCIASEQUENCIA, OFCODIGO) values (:N, '01', "
                          ":Q, :P, 2, 2, 10, 20, 18, :D, '01', '01', :S, '11')");
        // Numbers the return's own items from 1, while S keeps the sequence of the source line,
        // which starts at 0: the first item is stored with Q = 1 and S = 0.
        int sequencia = 1;
        for (; !it.Eof(); it.Next()) {
            soma.ParamByName("D").SetAsString(QString::number(documento));
            soma.ParamByName("S").SetAsInteger(it.FieldByName("SEQUENCIA").AsInteger());
            soma.ParamByName("P").SetAsString(it.FieldByName("CODIGOPRODUTO").AsString());
            soma.Open();
            soma.Close();
            insere.ParamByName("N").SetAsInteger(numero);
            insere.ParamByName("Q").SetAsInteger(sequencia++);
            insere.ParamByName("P").SetAsString(it.FieldByName("CODIGOPRODUTO").AsString());
            insere.ParamByName("D").SetAsString(QString::number(documento));
            insere.ParamByName("S").SetAsInteger(it.FieldByName("SEQUENCIA").AsInteger());
            insere.ExecSQL();
        }
        it.Close();
        tr.Commit();
    }
}

// One import's statements, replayed bare on the return it was recorded on; its items go after each replay.
std::unique_ptr<Reproducao> motor;
// Must hold the number of the return used in the recording, as the clean-up after each replay
// deletes by it.
int devolucaoDoMotor = 0;

void MotorImportacao(benchmark::State& state)
{
    for (auto _ : state) {
        Perfil(true);
        motor->Executa();
        Perfil(false);
        // The timer covers Executa alone; closing the replay and deleting the items, so that the
        // next one finds the return empty again, happen while it is stopped.
        state.PauseTiming();
        motor->Encerra();
        ExecutaBench(dm->Database1, "delete from ADEC01DEIT where DECODIGO = " + QString::number(devolucaoDoMotor));
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& pasta) {
            Prepara(pasta);
            devolucaoDoMotor = NovaDevolucao(false);
            const int documento = NovaSaida();
            dmFiscal()->CarregaDevolucao(devolucaoDoMotor, "01");
            // Grava runs the import for real while recording it, so the return has to be loaded
            // first, and the 500 items it leaves behind are deleted below before the first replay.
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava([documento] {
                TRegrasDevolucao regras;
                regras.ImportarSaidaMercadoria("01", devolucaoDoMotor, "11", "00007", QString::number(documento), "01",
                                               CondicaoSaida(documento));
            }));
            ExecutaBench(dm->Database1, "delete from ADEC01DEIT where DECODIGO = " + QString::number(devolucaoDoMotor));
            // The routine gets a return and a document of its own, so its imports never touch the
            // return that the replay writes to.
            devolucaoDaRotina = NovaDevolucao(false);
            saidaDaRotina = NovaSaida();
        },
        {{"Geracao/500_itens", Geracao, 2},
         {"GeracaoDireta/500_itens", GeracaoDireta, 2},
         {"Importacao/500_itens", Importacao, 2},
         {"MotorImportacao/500_itens", MotorImportacao, 2},
         {"ImportacaoDireta/500_itens", ImportacaoDireta, 2}},
        [](const TemposDasRodadas& relatorio, Metas& metas) {
            motor->Imprime("importacao");
            // The slash closes the name: "Geracao" alone would also be the beginning of
            // "GeracaoDireta/500_itens".
            metas.Razao("geracao/direto", relatorio.Razao("Geracao/", "GeracaoDireta/"), 1.5);
            metas.Razao("importacao/motor", relatorio.Razao("Importacao/", "MotorImportacao/"), 1.5);
            metas.Antiga("importacao/direto", relatorio.Razao("Importacao/", "ImportacaoDireta/"), 2);
        },
        [] {
            // motor was built on dm's Database1, so it has to go before dm does.
            motor.reset();
            dm.reset();
        });
}
