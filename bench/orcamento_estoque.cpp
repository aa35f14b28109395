// The stock update of a quotation of 500 items (orcamento::Estoque: the checks, the exit document's header
// posted and updated, per item the product read, the document item with its extra columns, the document
// re-posted, the quotation's two marks, the commit, the stock positions and the items reloaded) against the
// same engine work written bare in the same run: the header insert and update, per item the document-item
// insert, its extra-column update and the stock position the item service must read after the commit (the
// document's triggers, which keep the stock, run in both), the document re-post, the two quotation updates,
// the commit and the items reload (the items read, and read again, with the window's own item statement) (old aim
// 2x). The update is one unit and reads, as its rules do, the quotation, its operation, its customer and the
// numbering of the document it makes: those statements are the rules' too, so the aim, within 1.5x, is against
// every statement the update sends, recorded once and replayed bare (the quotation back as it was before each).
#include "ApoioBench.h"
#include "Reproducao.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "quotations/dmOrcamento.h"
#include "quotations/uOrcamentoEstoque.h"
#include "support/SessaoTeste.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int kItens = 500;
std::unique_ptr<TdmGlobal> dm;

void Prepara(const QString& pasta)
{
    const QString arquivo = CopiaModeloNovoParaBench(pasta);
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        ExecutaBench(banco, "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ESTADO) values ('00001', 'Ana Lima', 'SP')");
        ExecutaBench(banco, "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00001', '2', 'VENDA')");
        ExecutaBench(banco, "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO) values ('01', '30 DIAS', 'D')");
        ExecutaBench(banco, "update EA set NFCONFEREESTOQUE = 'N', PVBAIXARIMPRIMIR = 'N', UGLETRAPV = null, "
                            "UGLETRA = null, PVNUMERO = null, PRSALVARPOSICAO = 'S', PVATRASOCLIENTE = null");
        ExecutaBench(banco, "insert into AVEC85OR (NUMERO_PEDIDO, NUMERO_REVISAO, VELOCAL, AUX2, CODIGO_CLIENTE, "
                            "OPERACAO, TABELA_VENCIMENTO, DATA_EMISSAO, VALOR_TOTAL) values ('00001', 1, '01', '0', "
                            "'00001', '00001', '01', current_date, 10500)");
        db::Transaction tr(&banco);
        db::Query p(&banco, &tr), q(&banco, &tr);
        p.SetSQLText("insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA) values "
                     "(:P, 'Produto', 10.5, 4, 'UN')");
        q.SetSQLText("insert into AVEC85ORIT (NUMERO_PEDIDO, NUMERO_REVISAO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, "
                     "DESCONTO, IPI, ICMS) values ('00001', 1, :C, :P, 2, 10.5, 21, 0, 10, 18)");
        for (int i = 1; i <= kItens; ++i) {
            p.ParamByName("P").SetAsString(QString("P%1").arg(i));
            p.ExecSQL();
            q.ParamByName("C").SetAsInteger(i);
            q.ParamByName("P").SetAsString(QString("P%1").arg(i));
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    dm = test::AbreSessaoSysdba(pasta, arquivo);
    bDesligarMensagens = true;
}

// The quotation back as it was before its update, outside the timing.
void Desfaz()
{
    for (const char* sql : {"delete from ACEM14IT", "delete from ACEM1401",
                            "update AVEC85OR set IMPRESSO_NF = null, MEDOCUMENTOATUALIZADO = null"})
        if (!dm->ExecutaNaQuery("bench", sql, dm->quExec, {}))
            std::fprintf(stderr, "falhou: %s\n", sql);
    dm->IBTransaction1.CommitRetaining();
    // the deleted document, its items and the stock the triggers wrote leave nothing behind that the next run
    // reads: without this each repetition walked the versions of every earlier one
    RecolheVersoes(*dm, {"ACEM14IT", "ACEM1401", "AVEC85OR", "ACEC1101"});
    dmOrcamento()->CarregaOrcamento("00001");   // the quotation as the window shows it
}

void EstoqueOrcamento(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Desfaz();
        state.ResumeTiming();
        if (!orcamento::Estoque("00001", OpcoesEstoque{}))
            state.SkipWithError("the stock update did not run");
    }
}

// The document item's columns, as the item service writes them, and the extra columns the quotation adds.
const QStringList colunasItem{
    "MELOCAL", "DOCUMENTO", "SEQUENCIA", "QUNATIDADEPRODUTO", "MEITQUANTIDADEIMPRESSA", "COD_CLI", "DATA", "SERIE",
    "COD_OP", "CODIGOPRODUTO", "VALOR_UNITARIOPRODUTO", "PCO_VENDA", "PCO_CUSTO", "MEITCUSTOCADASTRO",
    "UNIDADE_MEDIDA", "IPI_ITEM", "TOTAL_IPI_ITEM", "ICMS_ITEM", "VALOR_TOTAL_UNIT", "HORAMOVIMENTO", "COMISSAO",
    "ENCARGO", "VENDEDOR", "OBSERVACAO_PRODUTO", "DESCONTOPRODUTO", "AUX1", "LECODIGO", "OCCODIGO", "AOCODIGO",
    "MEITREFERENCIADOCUMENTO", "MEITREFERENCIASERIE", "VEITSEQUENCIA", "MEITSEQUENCIAITEMORIGEM", "OPCODIGO",
    "MEACERTO", "VALOR_MOEDA", "QTDE_ANTERIOR_BALANCO", "QTDE_POSTERIOR_BALANCO", "QTDE_BALANCO", "BAIXA",
    "ISSQN_ITEM", "AUX2", "UGMODIFICADO", "MEITPE", "MEITNUMEROFCI", "MEITPCOMEDIO", "MEITCUSTOMEDIO", "MEITCMV"};
const QStringList colunasExtras{
    "MEITREFERENCIASEQUENCIA", "MEITREFERENCIALOCAL", "MEITCOMISSAOAUX", "MEITBASEICMS", "MEITBASEIPI",
    "MEITBASESUBST", "MEITSUBST", "MEITICMSSUBST", "MEITVALORICMS", "MEITVALORSUBST", "MEITCOMISSAOPER",
    "VEITCOMISSAOPER", "MEITREFERENCIACLCODIGO", "MEITREFERENCIAOFCODIGO", "MEITGARANTIADOCUMENTO",
    "MEITGARANTIASERIE", "MEITGARANTIALOCAL", "MEITGARANTIAFOCODIGO", "MEITGARANTIAOFCODIGO",
    "MEITGARANTIASEQUENCIA", "MEITCMV", "MEITVALORORIGINAL", "VECODIGO", "MEITCFOP"};

QString Insercao(const QString& tabela, const QStringList& colunas)
{
    QStringList p;
    for (const QString& c : colunas)
        p << ":" + c;
    return "insert into " + tabela + " (" + colunas.join(", ") + ") values (" + p.join(", ") + ")";
}

void Bare(benchmark::State& state)
{
    QStringList atribuicoes;
    for (const QString& c : colunasExtras)
        atribuicoes << c + " = :" + c;
    const QString chave = " where DOCUMENTO = :DOCUMENTO and SEQUENCIA = :SEQUENCIA and MELOCAL = :MELOCAL and "
                          "SERIE = :SERIE and COD_OP = :COD_OP and COD_CLI = :COD_CLI";
    const QString cabecalho = "update ACEM1401 set DATA = :DATA, TAB_VENC = :TAB, COD_PEDIDO = :PEDIDO, "
                              "TOTAL_DOC = :TOTAL, DESCONTO_GERAL = 0, FRETE = 0, DESPESAS = 0 where DOCUMENTO = :DOC "
                              "and SERIE_DOC = 'F' and LOCAL_DOC = '01' and COD_CLI = '00001' and OPERACAO_DOC = '00001'";
    for (auto _ : state) {
        state.PauseTiming();
        Desfaz();
        state.ResumeTiming();
        db::Transaction tr(&dm->Database1);
        db::Query doc(&dm->Database1, &tr), atu(&dm->Database1, &tr), itens(&dm->Database1, &tr),
            produto(&dm->Database1, &tr), ins(&dm->Database1, &tr), extra(&dm->Database1, &tr),
            marca(&dm->Database1, &tr), posicao(&dm->Database1, &tr);
        const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
        doc.SetSQLText("insert into ACEM1401 (DOCUMENTO, LOCAL_DOC, SERIE_DOC, COD_CLI, OPERACAO_DOC) values "
                       "('000001', '01', 'F', '00001', '00001')");
        doc.ExecSQL();
        atu.SetSQLText(cabecalho);
        auto postaCabecalho = [&] {
            atu.ParamByName("DATA").SetAsDateTime(hoje);
            atu.ParamByName("TAB").SetAsString("01");
            atu.ParamByName("PEDIDO").SetAsString("00001");
            atu.ParamByName("TOTAL").SetAsFloat(10500);
            atu.ParamByName("DOC").SetAsString("000001");
            atu.ExecSQL();
        };
        postaCabecalho();
        // the items read with the statement the window reads them with, and read again after the commit
        const QString sqlItens = dmOrcamento()->quOrcamentoItem.SQLText();
        itens.SetSQLText(sqlItens);
        itens.Open();
        produto.SetSQLText("select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO, PRPRECOEQUILIBRIO, PRFCI, "
                           "PRCUSTOMEDIO, PRCMV from ACEC1101 where CODIGO = :C");
        ins.SetSQLText(Insercao("ACEM14IT", colunasItem));
        extra.SetSQLText("update ACEM14IT set " + atribuicoes.join(", ") + chave);
        QStringList produtos;
        int s = 0;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ++s;
            const QString codigo = itens.FieldByName("CODIGO").AsString();
            produtos << codigo;
            produto.Close();
            produto.ParamByName("C").SetAsString(codigo);
            produto.Open();
            for (const QString& c : colunasItem)
                ins.ParamByName(c).Clear();
            ins.ParamByName("MELOCAL").SetAsString("01");
            ins.ParamByName("DOCUMENTO").SetAsString("000001");
            ins.ParamByName("SEQUENCIA").SetAsInteger(s);
            ins.ParamByName("QUNATIDADEPRODUTO").SetAsFloat(itens.FieldByName("QUANTIDADE").AsFloat());
            ins.ParamByName("COD_CLI").SetAsString("00001");
            ins.ParamByName("DATA").SetAsDateTime(hoje);
            ins.ParamByName("SERIE").SetAsString("F");
            ins.ParamByName("COD_OP").SetAsString("00001");
            ins.ParamByName("CODIGOPRODUTO").SetAsString(codigo);
            ins.ParamByName("VALOR_UNITARIOPRODUTO").SetAsFloat(itens.FieldByName("VALOR").AsFloat());
            ins.ParamByName("PCO_VENDA").SetAsFloat(produto.FieldByName("PCO_VENDA").AsFloat());
            ins.ParamByName("PCO_CUSTO").SetAsFloat(produto.FieldByName("PCO_CUSTO").AsFloat());
            ins.ParamByName("UNIDADE_MEDIDA").SetAsString(produto.FieldByName("UNIDADE_MEDIDA").AsString());
            ins.ParamByName("IPI_ITEM").SetAsFloat(itens.FieldByName("IPI").AsFloat());
            ins.ParamByName("ICMS_ITEM").SetAsFloat(itens.FieldByName("ICMS").AsFloat());
            ins.ParamByName("VALOR_TOTAL_UNIT").SetAsFloat(itens.FieldByName("TOTAL_UNIT").AsFloat());
            ins.ParamByName("BAIXA").SetAsString("S");
            ins.ParamByName("AUX2").SetAsString("0");
            ins.ParamByName("VEITSEQUENCIA").SetAsInteger(itens.FieldByName("COD").AsInteger());
            ins.ExecSQL();
            for (const QString& c : colunasExtras)
                extra.ParamByName(c).Clear();
            extra.ParamByName("VECODIGO").SetAsString("00001");
            extra.ParamByName("DOCUMENTO").SetAsString("000001");
            extra.ParamByName("SEQUENCIA").SetAsInteger(s);
            extra.ParamByName("MELOCAL").SetAsString("01");
            extra.ParamByName("SERIE").SetAsString("F");
            extra.ParamByName("COD_OP").SetAsString("00001");
            extra.ParamByName("COD_CLI").SetAsString("00001");
            extra.ExecSQL();
        }
        produto.Close();
        itens.Close();
        postaCabecalho();   // the re-post
        marca.SetSQLText("update AVEC85OR set MEDOCUMENTOATUALIZADO = :D where NUMERO_PEDIDO = :N");
        marca.ParamByName("D").SetAsString("000001");
        marca.ParamByName("N").SetAsString("00001");
        marca.ExecSQL();
        marca.SetSQLText("update AVEC85OR set IMPRESSO_NF = 'S' where NUMERO_PEDIDO = :N and NUMERO_REVISAO = 1");
        marca.ParamByName("N").SetAsString("00001");
        marca.ExecSQL();
        tr.Commit();
        // after the commit: each item's stock position, then the items as the window shows them again
        db::Transaction leitura(&dm->Database1);
        db::Query pos(&dm->Database1, &leitura), recarga(&dm->Database1, &leitura);
        pos.SetSQLText("select ESTOQUE from ACEC1101 where CODIGO = :CODIGO");
        for (const QString& codigo : produtos) {
            pos.Close();
            pos.ParamByName("CODIGO").SetAsString(codigo);
            pos.Open();
            benchmark::DoNotOptimize(pos.Fields(0).AsFloat());
        }
        pos.Close();
        recarga.SetSQLText(sqlItens);
        recarga.Open();
        recarga.FetchAll();
        benchmark::DoNotOptimize(recarga.RecordCount());
        recarga.Close();
        leitura.Commit();
    }
}

std::unique_ptr<Reproducao> motor;

void Motor(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Desfaz();
        state.ResumeTiming();
        motor->Executa();
        state.PauseTiming();
        motor->Encerra();
        state.ResumeTiming();
    }
}

} // namespace

// A short program on a shared machine: each side's best of 15 repetitions, interleaved, so that a spell of a
// faster machine falls to both sides (with 5, one side's lucky repetition moved the ratio by a fifth).
constexpr int kRepeticoes = 15;

int main(int argc, char** argv)
{
    return ProgramaBench(
        argc, argv,
        [](const QString& pasta) {
            Prepara(pasta);
            // recorded on the second update: the first one also writes the numbering's lock row, once for good
            const auto atualiza = [] {
                if (!orcamento::Estoque("00001", OpcoesEstoque{}))
                    qFatal("the stock update did not run");
            };
            Desfaz();
            atualiza();
            Desfaz();
            motor = std::make_unique<Reproducao>(dm->Database1, Reproducao::Grava(atualiza));
        },
        {{"Estoque/500_itens", EstoqueOrcamento, 3, benchmark::kMillisecond, kRepeticoes},
         {"Motor/500_itens", Motor, 3, benchmark::kMillisecond, kRepeticoes},
         {"Bare/500_itens", Bare, 3, benchmark::kMillisecond, kRepeticoes}},
        [](const TemposDasRodadas& r, Metas& m) {
            motor->Imprime("estoque");
            m.Razao("estoque/motor", r.Razao("Estoque/", "Motor/"), 1.5);
            m.Antiga("estoque/bare", r.Razao("Estoque/", "Bare/"), 2);
        },
        [] {
            motor.reset();
            dm.reset();
        });
}
