// "Gerar Acerto de Estoque" of a finished 2,000-item count detail (1,000 positive and 1,000 negative differences)
// through the plain function, against the statements that booking needs run bare on prepared queries of the
// same transaction in the same process: the adjustment number; per item the product read, the savepoint, the
// item's own product read, the item insert with its MEITCFOP update, the stock procedure and the release; the
// two headers with their reads and number reads; the two status updates; one commit. Main's ACEM14IT
// triggers fire on both sides. Prints the ratio; aim: within 2x.
#include "ApoioBench.h"
#include "RazaoDeTempos.h"
#include "auxiliary/uDataOut.h"
#include "catalogue/uProdutoContagemAcerto.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/ScriptedInteraction.h"
#include "products/dmProdutos.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include <QApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kItens = 2000;
std::unique_ptr<TdmGlobal> dm;
std::unique_ptr<ui::ScriptedInteraction> tela;

// Codigo(1) gives "P00001" and Codigo(2000) gives "P02000". The zero padding to five digits makes
// text order agree with numeric order.
QString Codigo(int p) { return QString("P%1").arg(p, 5, 10, QChar('0')); }

// The setup runs on a connection of its own, which commits and closes before the session is opened
// on the same file, so the session starts with these rows already in place.
void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "update EA set PRCONTAGEM = 'P', UGESPECIFICOEMPRESA = 0, PRSALVARPOSICAO = 'N', "
                            "ULT_NF = null, NFNUMEROPORIMPRESSORA = 'N', UGNFNUMEROGENERATOR = 'N' where CODIGO = '01'");
        // "update or insert ... matching (COD_OP)" leaves exactly these values whether or not the
        // copied model already holds the code. Codes 101 (entry) and 501 (exit) are the two
        // operations that both benchmarks book under.
        ExecutaBench(banco, "update or insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (101, '0', 'ENTRADA') "
                            "matching (COD_OP)");
        ExecutaBench(banco, "update or insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (501, '1', 'SAIDA') "
                            "matching (COD_OP)");
        // The count and its detail both get key 1. The booking call and Base's literal conditions
        // rely on those keys, so a change here has to be repeated there.
        ExecutaBench(banco, "insert into ACEM16CT (CTCODIGO, CTDATACADASTRO, CTSTATUS) values (1, '2025-03-10', 'A')");
        ExecutaBench(banco, "insert into ACEM16CTDT (CTDTCODIGO, CTCODIGO, CTDTDATA, CTDTNUMERO, CTDTSTATUS) "
                            "values (1, 1, '2025-03-10 10:00:00', 1, 'F')");
        // One transaction covers all 4,000 inserts. Each of the two statements gets its text once
        // and is only rebound in the loop, which keeps the setup short.
        db::Transaction tr(&banco);
        tr.StartTransaction();
        db::Query produto(&banco, &tr), item(&banco, &tr);
        produto.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, PRCUSTOMEDIO, PCO_VENDA, PCO_CUSTO, "
                           "UNIDADE_MEDIDA, PRATIVO, COM_FAB_S_FS, QTDE_PRODUCAO) values (:C, :D, 100, 2, 5, 1.8, 'UN', "
                           "'S', '1', 0)");
        item.SetSQLText("insert into ACEM16CTIT (CTITCODIGO, CTDTCODIGO, PRCODIGO, CONTAGEM, ESTOQUEATUAL, DIFERENCA) "
                        "values (:K, 1, :C, 0, 0, :D)");
        for (int p = 1; p <= kItens; ++p) {
            produto.ParamByName("C").SetAsString(Codigo(p));
            produto.ParamByName("D").SetAsString(QString("PRODUTO %1").arg(p, 5, 10, QChar('0')));
            produto.ExecSQL();
            item.ParamByName("K").SetAsInteger(p);
            item.ParamByName("C").SetAsString(Codigo(p));
            // Odd numbers get +1 and even ones -1, so the 2,000 items split into 1,000 for each
            // direction. The descriptions are padded like the codes, so a list sorted by
            // description alternates between the two directions: P00001 goes in, P00002 goes out.
            item.ParamByName("D").SetAsFloat(p % 2 ? 1 : -1);
            item.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
    // Acerto dereferences this pointer in every pass, so it has to exist before the first
    // benchmark runs.
    tela = std::make_unique<ui::ScriptedInteraction>();
    CriarDataOut();
}

// Each pass registers its "Sim" before the call that asks the question. A booking that was not
// carried out, or that reports failed items, turns the run into an error, so a shortened booking
// can't pass for a fast one.
void Acerto(benchmark::State& state)
{
    for (auto _ : state) {
        tela->AnswerQuestion("Sim", "acertar o estoque");
        const ResultadoAcerto r = AcertarContagem({1, 1, "101", "501"});
        if (!r.realizado || r.falhas > 0)
            state.SkipWithError("the adjustment was not booked");
    }
}

// The item columns as the item insert writes them, with this run's values.
std::vector<std::pair<QString, QVariant>> ColunasItem(const QString& documento, int sequencia, const QString& operacao,
                                                      const QString& produto, double quantidade, int acerto,
                                                      db::Query& p, db::Query& custos)
{
    // Both p and custos must already be open on the product's row: this function only reads their
    // current record and neither opens nor checks them. The sale price is held in a variable
    // because it fills two columns and is a factor of the total.
    const double venda = p.FieldByName("PCO_VENDA").AsFloat();
    // The clock is read once, so HORAMOVIMENTO and UGMODIFICADO describe the same instant.
    const QDateTime agora = QDateTime::currentDateTime();
    // The order of this list is a contract. Base builds the insert text from the first list it
    // receives and binds later lists by position, so every call must return the same columns in
    // the same order. HORAMOVIMENTO carries only a time of day, placed on 30 December 1899, the
    // zero day of Delphi-style date values. With a sale price of 5 and a quantity of 1,
    // VALOR_TOTAL_UNIT is 5. The custos indexes follow the select list in Base, where column 2,
    // PRCUSTOMEDIO, feeds two item columns.
    return {{"MELOCAL", "01"}, {"DOCUMENTO", documento}, {"SEQUENCIA", sequencia}, {"QUNATIDADEPRODUTO", quantidade},
            {"MEITQUANTIDADEIMPRESSA", 0.0}, {"COD_CLI", "00000"}, {"DATA", QDateTime(QDate(2025, 3, 10), QTime(0, 0))},
            {"SERIE", "A"}, {"COD_OP", operacao}, {"CODIGOPRODUTO", produto}, {"VALOR_UNITARIOPRODUTO", venda},
            {"PCO_VENDA", venda}, {"PCO_CUSTO", p.FieldByName("PCO_CUSTO").AsFloat()},
            {"MEITCUSTOCADASTRO", p.FieldByName("PCO_CUSTO").AsFloat()}, {"UNIDADE_MEDIDA", p.FieldByName("UNIDADE_MEDIDA").AsString()},
            {"IPI_ITEM", p.FieldByName("AIQ_IPI").AsFloat()}, {"TOTAL_IPI_ITEM", 0.0},
            {"ICMS_ITEM", p.FieldByName("PERCENTUAL_ICMS").AsFloat()}, {"VALOR_TOTAL_UNIT", venda * quantidade},
            {"HORAMOVIMENTO", QDateTime(QDate(1899, 12, 30), agora.time())}, {"COMISSAO", 0.0}, {"ENCARGO", 0.0},
            {"VENDEDOR", QString()}, {"OBSERVACAO_PRODUTO", "ACERTO DE ESTOQUE PELA CONTAGEM DE PRODU"},
            {"DESCONTOPRODUTO", 0.0}, {"AUX1", QString()}, {"LECODIGO", QString()}, {"OCCODIGO", 0}, {"AOCODIGO", 0},
            {"MEITREFERENCIADOCUMENTO", QString()}, {"MEITREFERENCIASERIE", QString()}, {"VEITSEQUENCIA", 0},
            {"MEITSEQUENCIAITEMORIGEM", 0}, {"OPCODIGO", 0}, {"MEACERTO", acerto}, {"VALOR_MOEDA", 0.0},
            {"QTDE_ANTERIOR_BALANCO", 0.0}, {"QTDE_POSTERIOR_BALANCO", 0.0}, {"QTDE_BALANCO", 0.0}, {"BAIXA", "S"},
            {"ISSQN_ITEM", 0.0}, {"AUX2", "0"}, {"UGMODIFICADO", agora}, {"MEITPE", custos.Fields(0).Value()},
            {"MEITNUMEROFCI", custos.Fields(1).Value()}, {"MEITPCOMEDIO", custos.Fields(2).Value()},
            {"MEITCUSTOMEDIO", custos.Fields(2).Value()}, {"MEITCMV", custos.Fields(3).Value()}};
}

void Base(benchmark::State& state)
{
    db::Database& b = dm->Database1;
    db::Transaction& tr = dm->IBTransaction1;
    // the product dataset's own statement, as the booking reads each product
    dmProdutos()->CarregarProduto(Codigo(1));
    // Taking the text from the dataset keeps the baseline on the same product select even when
    // that statement changes. It must still have a CODIGO parameter, because the item loop binds
    // it by that name.
    const QString selecaoProduto = dmProdutos()->quProdutos.SQLText();
    // The queries live outside the timed loop, so their texts are set once and each pass only
    // binds new values.
    db::Query maiorAcerto(&b, &tr), conta(&b, &tr), itens(&b, &tr), produto(&b, &tr), custos(&b, &tr), item(&b, &tr),
        cfop(&b, &tr), soma(&b, &tr), subtrai(&b, &tr), transportadora(&b, &tr), chave(&b, &tr), especie(&b, &tr),
        operacao(&b, &tr), numero(&b, &tr), cabecalho(&b, &tr), statusDetalhe(&b, &tr), statusContagem(&b, &tr);
    maiorAcerto.SetSQLText("select max(MEACERTO) from ACEM1401");
    conta.SetSQLText("select count(*) from ACEM16CTIT where DIFERENCA <> 0 and CTDTCODIGO = 1");
    // CTITCODIGO breaks ties between equal descriptions, which makes the order repeatable. Unlike
    // the count above, this select has no filter on DIFERENCA.
    itens.SetSQLText("select it.PRCODIGO, it.DIFERENCA from ACEM16CTIT it left join ACEC1101 pr on pr.CODIGO = it.PRCODIGO "
                     "where it.CTDTCODIGO = 1 order by pr.DESCRICAO, it.CTITCODIGO");
    produto.SetSQLText(selecaoProduto);
    custos.SetSQLText("select PRPRECOEQUILIBRIO, PRFCI, PRCUSTOMEDIO, PRCMV from ACEC1101 where CODIGO = :C");
    // MEITCFOP is not among the columns of the item insert, so it takes a second statement. The
    // six conditions repeat values that the insert has just written.
    cfop.SetSQLText("update ACEM14IT set MEITCFOP = :V1 where DOCUMENTO = :DOCUMENTO and SEQUENCIA = :SEQUENCIA and "
                    "MELOCAL = :MELOCAL and SERIE = :SERIE and COD_OP = :COD_OP and COD_CLI = :COD_CLI");
    soma.SetSQLText("execute procedure SPSOMAESTOQUE(:SCODIGO, :RQUANTIDADE)");
    subtrai.SetSQLText("execute procedure SPSUBTRAIESTOQUE(:SCODIGO, :RQUANTIDADE)");
    transportadora.SetSQLText("select FUF, FOPLACAUF from AUGC0501 where FCOD = :FCOD");
    chave.SetSQLText("select max(MECHAVE) from ACEM1401");
    especie.SetSQLText("select first 1 ESPECIE, MARCA from ACEM1401 where SERIE_DOC = :S order by DOCUMENTO desc");
    operacao.SetSQLText("select OFIESUBSTITUTO from AFVC0901 where COD_OP = :C");
    // DOCUMENTO is text with leading zeros. The cast makes max compare numbers, so that 1000000
    // ranks above 999999.
    numero.SetSQLText("select max(cast(DOCUMENTO as integer)) from ACEM1401 where SERIE_DOC = :SERIE and LOCAL_DOC = :FILIAL");
    cabecalho.SetSQLText("insert into ACEM1401 (DOCUMENTO, DATA, SERIE_DOC, LOCAL_DOC, ENTRADA_SAIDA, HORA_SAIDA, COD_CLI, "
                         "OPERACAO_DOC, OBSERVACAO_NF, DATA_SAIDA, MEDATASAIDA, MECREDITO, MEACERTO, MECOMISSAOPAGO, "
                         "UGMODIFICADO, MENUMEROIMPRESSAO, MECHAVE) values (:DOCUMENTO, '2025-03-10', 'A', '01', :ES, "
                         ":HORA, '00000', :OPERACAO, 'Usuário: SYSDBA', '10/03/2025', '2025-03-10', 'N', :ACERTO, 'N', "
                         "current_timestamp, '00000000', :CHAVE)");
    statusDetalhe.SetSQLText("update ACEM16CTDT set CTDTSTATUS = 'G' where CTDTCODIGO = 1");
    statusContagem.SetSQLText("update ACEM16CT set CTSTATUS = 'F' where CTCODIGO = 1");
    // Reading the first field and passing it to DoNotOptimize keeps the result in use. Closing
    // afterwards lets the same query be opened again with other parameters.
    const auto le = [](db::Query& q) {
        q.Open();
        benchmark::DoNotOptimize(q.Fields(0).AsString());
        q.Close();
    };
    for (auto _ : state) {
        // CommitRetaining at the end of a pass keeps the transaction active, so a start is needed
        // only when none is open.
        if (!tr.InTransaction())
            tr.StartTransaction();
        le(conta);
        // One adjustment number serves the whole pass: with a highest value of 7, both headers and
        // all 2,000 items carry 8. It is read before the first header is inserted, because that
        // header would raise the maximum.
        maiorAcerto.Open();
        const int acerto = maiorAcerto.Fields(0).AsInteger() + 1;
        maiorAcerto.Close();
        // The list is read completely into memory and its cursor closed before the first write, so
        // no cursor stays open across the savepoints and updates below.
        std::vector<std::pair<QString, double>> lista;
        for (itens.Open(); !itens.Eof(); itens.Next())
            lista.emplace_back(itens.Fields(0).AsString(), itens.Fields(1).AsFloat());
        itens.Close();
        // Index 0 is the entry side and index 1 the exit side. An empty document number means that
        // this side has no header yet. Both arrays are local to the pass, so every pass opens two
        // new documents and numbers their items from 1 again.
        QString documentos[2];
        int sequencias[2] = {0, 0};
        for (const auto& [codigo, diferenca] : lista) {
            // A difference of +1 selects side 0, operation 101 and the adding procedure; -1
            // selects side 1, operation 501 and the subtracting one. A zero would fall on side 1,
            // but the prepared items hold only +1 and -1.
            const int lado = diferenca > 0 ? 0 : 1;
            const QString op = lado == 0 ? "101" : "501";
            // The savepoint opens before the header check, so the header of a side belongs to the
            // savepoint of that side's first item.
            b.ExecuteImmediate("savepoint ACERTOITEM", &tr);
            // This block is entered twice in a pass, for the first item of each side: P00001 and
            // P00002 with the prepared data.
            if (documentos[lado].isEmpty()) {
                transportadora.ParamByName("FCOD").SetAsString(QString());
                le(transportadora);
                chave.Open();
                const double k = chave.Fields(0).AsFloat() + 1;
                chave.Close();
                especie.ParamByName("S").SetAsString("A");
                le(especie);
                operacao.ParamByName("C").SetAsString(op);
                le(operacao);
                numero.ParamByName("SERIE").SetAsString("A");
                numero.ParamByName("FILIAL").SetAsString("01");
                numero.Open();
                // If the highest number is 41, the first header becomes "000042". The second one
                // sees that row, because it runs in the same transaction with the same series and
                // branch, and becomes "000043". The number must therefore be read just before each
                // header and not for both in advance.
                documentos[lado] = QString::number(numero.Fields(0).AsInteger() + 1).rightJustified(6, '0');
                numero.Close();
                cabecalho.ParamByName("DOCUMENTO").SetAsString(documentos[lado]);
                cabecalho.ParamByName("ES").SetAsString(lado == 0 ? "E" : "S");
                cabecalho.ParamByName("HORA").SetAsString(QTime::currentTime().toString("hh:mm:ss"));
                cabecalho.ParamByName("OPERACAO").SetAsString(op);
                cabecalho.ParamByName("ACERTO").SetAsInteger(acerto);
                cabecalho.ParamByName("CHAVE").SetAsFloat(k);
                cabecalho.ExecSQL();
            }
            produto.ParamByName("CODIGO").SetAsString(codigo);
            // This query and custos stay open until ColunasItem has copied their fields. Closing
            // either one earlier would leave it nothing to read.
            produto.Open();
            custos.ParamByName("C").SetAsString(codigo);
            custos.Open();
            // The quantity is positive on both sides; the direction lies in the operation and in
            // the choice of procedure. A difference of -1 is booked as 1.
            const double quantidade = lado == 0 ? diferenca : -diferenca;
            const auto colunas = ColunasItem(documentos[lado], ++sequencias[lado], op, codigo, quantidade, acerto,
                                             produto, custos);
            produto.Close();
            custos.Close();
            // The text is built from the first item of the whole benchmark and then kept, since
            // item outlives the passes. Each column gets a parameter of its own name, starting
            // ":MELOCAL, :DOCUMENTO, :SEQUENCIA".
            if (item.SQL.isEmpty()) {
                QStringList nomes, parametros;
                for (const auto& c : colunas) {
                    nomes << c.first;
                    parametros << ":" + c.first;
                }
                item.SetSQLText("insert into ACEM14IT (" + nomes.join(", ") + ")\nvalues (" + parametros.join(", ") + ")");
            }
            // Binding by index avoids a name search for each of the columns. It is correct only
            // because the parameters appear in the text in the order of colunas.
            for (int k = 0; k < int(colunas.size()); ++k)
                item.GetParams()[k].SetValue(colunas[size_t(k)].second);
            item.ExecSQL();
            // The update has to follow the insert, since it looks for the row just written. The
            // literals "01", "A" and "00000" must match those in ColunasItem, or it would find no
            // row.
            cfop.ParamByName("V1").SetAsString(op);
            cfop.ParamByName("DOCUMENTO").SetAsString(documentos[lado]);
            cfop.ParamByName("SEQUENCIA").SetAsInteger(sequencias[lado]);
            cfop.ParamByName("MELOCAL").SetAsString("01");
            cfop.ParamByName("SERIE").SetAsString("A");
            cfop.ParamByName("COD_OP").SetAsString(op);
            cfop.ParamByName("COD_CLI").SetAsString("00000");
            cfop.ExecSQL();
            // A reference is enough here, because both procedures take the same two parameters.
            db::Query& estoque = lado == 0 ? soma : subtrai;
            estoque.ParamByName("SCODIGO").SetAsString(codigo);
            estoque.ParamByName("RQUANTIDADE").SetAsFloat(quantidade);
            estoque.ExecSQL();
            // Releasing the savepoint lets the next item use the same name and keeps the
            // savepoints from piling up over 2,000 items. The item's changes remain in the
            // transaction.
            b.ExecuteImmediate("release savepoint ACERTOITEM only", &tr);
        }
        // Both status changes share the transaction of the items, and the only commit of the pass
        // follows them, so the booking becomes permanent as one unit.
        statusDetalhe.ExecSQL();
        statusContagem.ExecSQL();
        tr.CommitRetaining();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return ComparaComBase(argc, argv, Prepara, {"Acerto/2000", Acerto}, {"Base/2000", Base}, 3, "acerto/base", 2, [] {
        // Both pointers have namespace scope and would otherwise live until static destruction
        // after main. The scripted interaction goes first, then the session that was created
        // before it.
        tela.reset();
        dm.reset();
    });
}
