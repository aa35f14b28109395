// The consignment settlement search for a customer with 500 consignment items, each settled by three documents
// (two sales and a return), against the same statements run bare in the same process: the work-row deletes, the
// consignment select, per item the work-row insert and its commit-retain, the sold and returned look-ups and
// the settlement-row inserts, the work-row select, and per row the settled sum and the settlement rows.
// Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "followup/uVendasConsig.h"
#include "platform/db/db.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both sides are checked against four rows an item, the consignment row and its three settlement
// rows: 500 * 4 = 2,000.
constexpr int kItens = 500;
std::unique_ptr<TdmGlobal> dm;
// Built after dm and released before it in the closing step of main. Base also needs it alive,
// since it copies SQL texts from the window's queries.
std::unique_ptr<TfmVendasConsignacao> janela;

// Fills the database through a connection of its own, which is closed and gone before the session
// opens the same file.
void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        // Only operation 50 has TIPO_OP 'B', the type the consignment select filters on, so the
        // sales under 10 and the return under 70 are not taken as consignments.
        for (const char* sql : {"insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Maria')",
                                "insert into AFVC0901 (COD_OP, TIPO_OP) values (50, 'B')",
                                "insert into AFVC0901 (COD_OP, TIPO_OP) values (10, '1')",
                                "insert into AFVC0901 (COD_OP, TIPO_OP) values (70, 'A')"})
            ExecutaBench(banco, sql);
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query produto(&banco, &tr), item(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO) values (:C, :D)");
        item.SetSQLText("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, DESCONTOPRODUTO, MEITREFERENCIACLCODIGO, "
                        "MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, MEITREFERENCIAOFCODIGO, "
                        "MEITREFERENCIASEQUENCIA) values (:DOC, '00001', :OP, '1', :SEQ, '01', :PR, '2024-03-10', :Q, "
                        "5, 0, :RC, :RD, :RS, :RL, :RO, :RQ)");
        for (int i = 1; i <= kItens; ++i) {
            // Zero-padded to five digits, so item 7 is P00007. The codes start with P and so pass
            // the select's "not like 'COL%'" condition.
            const QString p = QString("P%1").arg(i, 5, 10, QChar('0'));
            produto.ParamByName("C").SetAsString(p);
            produto.ParamByName("D").SetAsString("PRODUTO " + QString::number(i));
            produto.ExecSQL();
            struct Linha { int doc, op; double q; bool ref; };
            // For each item, document 100 consigns 10 units, and documents 200, 201 and 300 settle
            // 2 + 3 + 1 = 6 of them. The flag ref marks the three rows that must point back to the
            // consignment.
            for (const Linha& l : {Linha{100, 50, 10, false}, {200, 10, 2, true}, {201, 10, 3, true}, {300, 70, 1, true}}) {
                item.ParamByName("DOC").SetAsInteger(l.doc);
                item.ParamByName("OP").SetAsInteger(l.op);
                item.ParamByName("SEQ").SetAsInteger(i);
                item.ParamByName("PR").SetAsString(p);
                item.ParamByName("Q").SetAsFloat(l.q);
                // The reference columns hold the consignment's key as padded text: document 100 is
                // written "000100" and operation 50 "00050". The look-ups are bound with these
                // same spellings, so a change here must be made in Base too. The consignment row
                // itself gets nulls.
                item.ParamByName("RC").SetValue(l.ref ? QVariant("00001") : QVariant());
                item.ParamByName("RD").SetValue(l.ref ? QVariant("000100") : QVariant());
                item.ParamByName("RS").SetValue(l.ref ? QVariant("1") : QVariant());
                item.ParamByName("RL").SetValue(l.ref ? QVariant("01") : QVariant());
                item.ParamByName("RO").SetValue(l.ref ? QVariant("00050") : QVariant());
                // Sequence i is shared by an item's four rows, so the reference leads to exactly
                // one line of document 100.
                item.ParamByName("RQ").SetValue(l.ref ? QVariant(i) : QVariant());
                item.ExecSQL();
            }
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    // Created once here, so building the window is not part of any timed run.
    janela = std::make_unique<TfmVendasConsignacao>();
}

// Outside the timing, after each run of either side: its work rows deleted as the next search would delete them,
// and their versions collected, so that no run walks the deleted rows of every earlier one.
void LimpaTrabalho(benchmark::State& state)
{
    state.PauseTiming();
    {
        db::Query q(&dm->Database1, &dm->IBTransaction1);
        // A table name cannot be a bound parameter, so it is put into the text, while the user is
        // bound. Only the current user's work rows go.
        for (const char* t : {"ACEM14MT", "ACEM14MTIT"}) {
            q.Close();
            q.SetSQLText(QString("delete from %1 where MTUSUARIO = :U").arg(t));
            q.ParamByName("U").SetAsString(IbUserName);
            q.ExecSQL();
        }
    }
    // Runs after the block above has destroyed its query.
    RecolheVersoes(*dm, {"ACEM14MT", "ACEM14MTIT"});
    state.ResumeTiming();
}

void Pesquisa(benchmark::State& state)
{
    for (auto _ : state) {
        // Both date masks are blank, in step with the base's consignment select, which has no date
        // condition.
        janela->PesquisarAcertoConsignacao("00001", {}, {}, "  /  /  ", "  /  /  ");
        // A wrong count reports an error, so a search that found less work cannot pass as a fast
        // one.
        if (janela->JvAcerto.RecordCount() != kItens * 4) state.SkipWithError("unexpected grid rows");
        LimpaTrabalho(state);
    }
}

// Runs one statement with its values bound by name, so their order in the list is free but each
// name must occur in the SQL. The text is set anew at every call, which lets a single query serve
// both the deletes and the inserts.
void Executa(db::Query& q, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    q.Close();
    q.SetSQLText(sql);
    for (const auto& [n, v] : valores) q.ParamByName(n).SetValue(v);
    q.ExecSQL();
}

// Replays the search's statements without the window. All nine queries share the session's
// transaction, so a row inserted by one is visible to the next, which the key reads and the final
// select depend on.
void Base(benchmark::State& state)
{
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quBase"), laco(&dm->Database1, &dm->IBTransaction1, "quBaseLaco"),
        acerto(&dm->Database1, &dm->IBTransaction1, "quBaseAcerto"), dev(&dm->Database1, &dm->IBTransaction1, "quBaseDev"),
        maximo(&dm->Database1, &dm->IBTransaction1, "quBaseMax"), achar(&dm->Database1, &dm->IBTransaction1, "quBaseAcha"),
        pesq(&dm->Database1, &dm->IBTransaction1, "quBasePesq"), soma(&dm->Database1, &dm->IBTransaction1, "quBaseSoma"),
        mtit(&dm->Database1, &dm->IBTransaction1, "quBaseMTIT");
    // These four texts are copied from the window's own queries, so the base follows any change to
    // them. The statements written out below do not, and have to be kept in step by hand.
    acerto.SetSQLText(janela->quConsigAcerto.SQLText());
    dev.SetSQLText(janela->quConsigDev.SQLText());
    pesq.SetSQLText(janela->quPesqAcerto.SQLText());
    mtit.SetSQLText(janela->quMTIT.SQLText());
    maximo.SetSQLText("select max(MTITCODIGO) from ACEM14MTIT");
    achar.SetSQLText("select MTITCODIGO from ACEM14MTIT where MEDOCUMENTO = :D and MTITDOCREFERENTE = :R and MTUSUARIO = "
                     ":U and PRCODIGO = :P and MISEQUENCIA = :S and COD_OP = :O and COD_CLI = :C");
    // Takes the same six key columns as quMTIT, so one loop further down can bind both from a work
    // row.
    soma.SetSQLText("select sum(coalesce(MTITQUANTIDADE, 0)) from ACEM14MTIT where MEDOCUMENTO = :MEDOCUMENTO and "
                    "MESERIE = :MESERIE and MELOCAL = :MELOCAL and MTUSUARIO = :MTUSUARIO and PRCODIGO = :PRCODIGO and "
                    "MISEQUENCIA = :MISEQUENCIA");
    // The coalesce on BAIXA matters: the setup leaves that column out of its insert, and a null
    // compared with <> 'C' would be unknown and drop the row. On the prepared data this returns
    // the 500 lines of document 100.
    laco.SetSQLText("select it.CODIGOPRODUTO, it.SERIE, it.DOCUMENTO, it.COD_CLI, it.COD_OP, it.QUNATIDADEPRODUTO, "
                    "it.VALOR_UNITARIOPRODUTO, it.DESCONTOPRODUTO, it.SEQUENCIA, it.MELOCAL from ACEM14IT it join "
                    "AFVC0901 op on op.COD_OP = it.COD_OP where it.COD_CLI = :CLIENTE and op.TIPO_OP = 'B' and "
                    "coalesce(it.BAIXA, '') <> 'C' and upper(coalesce(it.CODIGOPRODUTO, '')) not like 'COL%'");
    for (auto _ : state) {
        for (const char* t : {"ACEM14MT", "ACEM14MTIT"})
            Executa(q, QString("delete from %1 where MTUSUARIO = :U").arg(t), {{"U", IbUserName}});
        // CommitRetaining keeps the transaction context open. The commits inside the loop below
        // rely on that, because laco is still being read when they run.
        dm->IBTransaction1.CommitRetaining();
        laco.Close();
        laco.ParamByName("CLIENTE").SetAsString("00001");
        laco.Open();
        for (laco.First(); !laco.Eof(); laco.Next()) {
            const QString pr = laco.FieldByName("CODIGOPRODUTO").AsString();
            const int seq = laco.FieldByName("SEQUENCIA").AsInteger();
            // The literals are the key, price and discount of document 100 as the setup wrote
            // them. Only the quantity, sequence, product and user vary.
            Executa(q, "insert into ACEM14MT (MEDOCUMENTO, MIQUANTIDADE, MISEQUENCIA, PRCODIGO, MIVALORUNITARIO, "
                       "MIDESCONTO, MESERIE, MTUSUARIO, MTACERTO, MELOCAL, CLCODIGO, OFCODIGO) values ('000100', :Q, :S, "
                       ":P, 5, 0, '1', :U, 0, '01', '00001', '00050')",
                    {{"Q", laco.FieldByName("QUNATIDADEPRODUTO").AsFloat()}, {"S", seq}, {"P", pr}, {"U", IbUserName}});
            // One commit per work row and one per settlement row: with the one after the deletes,
            // a run makes 1 + 500 + 1,500 = 2,001.
            dm->IBTransaction1.CommitRetaining();
            // The sold and returned look-ups take the same seven parameters, so one body binds,
            // reads and records both.
            for (db::Query* a : {&acerto, &dev}) {
                a->Close();
                for (const auto& [n, v] : {std::pair<const char*, QVariant>{"CLIENTE", "00001"}, {"DOCUMENTO", "000100"},
                                           {"PRODUTO", pr}, {"SEQUENCIA", seq}, {"FILIAL", "01"}, {"OPERACAO", "00050"},
                                           {"SERIE", "1"}})
                    a->ParamByName(n).SetValue(v);
                a->Open();
                for (a->First(); !a->Eof(); a->Next()) {
                    // Pads on the left with zeros: document 200 becomes "000200", and operation 10
                    // becomes "00010" below. This is the form in which the work table keeps
                    // references.
                    const QString ref = QString("%1").arg(a->FieldByName("DOCUMENTO").AsString(), 6, QChar('0'));
                    const QString op = QString("%1").arg(a->FieldByName("COD_OP").AsString(), 5, QChar('0'));
                    achar.Close();
                    for (const auto& [n, v] : {std::pair<const char*, QVariant>{"D", "000100"}, {"R", ref}, {"U", IbUserName},
                                               {"P", pr}, {"S", seq}, {"O", op}, {"C", "00001"}})
                        achar.ParamByName(n).SetValue(v);
                    // Opened for its cost only. The result is not consulted, because the deletes
                    // at the start emptied the user's rows and each referring document occurs once
                    // per item, so the insert always follows.
                    achar.Open();
                    maximo.Close();
                    maximo.Open();
                    // The key is the highest one so far plus one, so the read has to be repeated
                    // before each insert; reading it once per item would give the item's
                    // settlement rows the same key.
                    const int codigo = maximo.Fields(0).AsInteger() + 1;
                    maximo.Close();
                    Executa(q, "insert into ACEM14MTIT (MTITCODIGO, MEDOCUMENTO, MESERIE, MELOCAL, PRCODIGO, MISEQUENCIA, "
                               "MTUSUARIO, MTITDOCREFERENTE, COD_OP, COD_CLI, MTITQUANTIDADE) values (:K, '000100', '1', "
                               "'01', :P, :S, :U, :R, :O, '00001', :Q)",
                            {{"K", codigo}, {"P", pr}, {"S", seq}, {"U", IbUserName}, {"R", ref}, {"O", op},
                             {"Q", a->FieldByName("QUANTIDADE").AsFloat()}});
                    dm->IBTransaction1.CommitRetaining();
                }
                a->Close();
            }
        }
        laco.Close();
        pesq.Close();
        pesq.ParamByName("MTUSUARIO").SetAsString(IbUserName);
        pesq.Open();
        // The whole list is fetched before the detail queries are opened row by row.
        pesq.FetchAll();
        int linhas = 0;
        for (pesq.First(); !pesq.Eof(); pesq.Next()) {
            for (db::Query* c : {&soma, &mtit}) {
                c->Close();
                // The names serve both as parameters of the two detail queries and as columns of
                // the work-row select, so all three statements have to agree on them.
                for (const char* n : {"MEDOCUMENTO", "MESERIE", "MELOCAL", "MTUSUARIO", "PRCODIGO", "MISEQUENCIA"})
                    c->ParamByName(n).SetValue(pesq.FieldByName(n).AsVariant());
                c->Open();
            }
            // Keeps the compiler from discarding the value that was read.
            benchmark::DoNotOptimize(soma.Fields(0).AsFloat());
            // One for the work row, then one for each settlement row, which gives 1 + 3 = 4 an
            // item.
            ++linhas;
            for (mtit.First(); !mtit.Eof(); mtit.Next()) ++linhas;
        }
        if (linhas != kItens * 4) state.SkipWithError("unexpected rows");
        LimpaTrabalho(state);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The window is released first and the session after it, the reverse of the order in which
    // Prepara made them.
    return ComparaComBase(argc, argv, Prepara, {"Pesquisa/500", Pesquisa}, {"Base/500", Base}, 2, "pesquisa/base", 2,
                          [] { janela.reset(); dm.reset(); });
}
