#pragma once
// A company of n customers, products, orders, invoices and receivables, for the programs that measure how the
// module's work grows with its registers: one real sale (a queued order of 10 items invoiced by the module's
// invoice run, with its instalments) cloned by statements row for row, its keys, names and dates moved. Clone k
// is customer k (its tax number its own, no state registration: the seed's is a test value no state accepts),
// order k of ten items of the products 10k + 1 .. 10k + 10 (modulo n), invoice k and its instalments, 1 + k days
// back (modulo three years) and the sale itself one day back, so no row falls on the day the company was made; the
// two highest customer codes are left free (no customer, order, invoice or title of theirs), so a new customer
// finds room under the ceiling. The fill leaves the indexes with the statistics of the empty tables they were made
// on, as a company's database has them after its first months.
#include "ApoioBench.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "support/LinhasFaturamento.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace escala {

constexpr int kItens = 10;
constexpr int kCodigosLivres = 2;   // the highest customer codes left free

inline QString Cliente(int k) { return QString("%1").arg(k, 5, 10, QChar('0')); }
inline QString Pedido(int k) { return QString("%1").arg(k, 8, 10, QChar('0')); }
inline QString Produto(int p) { return QString("P%1").arg(p, 7, 10, QChar('0')); }

// The sale every row is cloned from: customer 1, order 1, its products 11 to 20, invoiced by the module.
// `empresa`: the statements that make the company and customer 1 ready for an invoice run of one invoice per
// order; `pedido`: the insert of order 1's header (a queued order of customer 1).
inline void Semente(const QString& arquivo, const QString& pasta, const QStringList& empresa, const QString& pedido)
{
    {
        db::Database banco;
        AbreBench(banco, arquivo);
        db::Transaction tr(&banco);
        tr.StartTransaction();
        QStringList linhas = empresa;
        for (int j = 1; j <= kItens; ++j)
            linhas << test::ProdutoFaturamento(Produto(10 + j))
                   << "update ACEC1101 set ESTOQUE = 1000000, DESCRICAO = 'PRODUTO " + Produto(10 + j).mid(1) +
                          "' where CODIGO = '" + Produto(10 + j) + "'";
        linhas << pedido;
        for (int j = 1; j <= kItens; ++j)
            linhas << test::ItemFaturamento(Pedido(1), j, Produto(10 + j), j % 3 + 1, 10.00 + j * 1.25);
        linhas << "update AVEC8501 set VALOR_TOTAL = (select sum(TOTAL_UNIT) from AVEC85IT where NUMERO_PEDIDO = '" +
                      Pedido(1) + "') where NUMERO_PEDIDO = '" + Pedido(1) + "'";
        db::Query q(&banco, &tr);
        for (const QString& sql : linhas) {
            q.Close();
            q.SetSQLText(sql);
            q.ExecSQL();
        }
        tr.Commit();
        banco.Close();
    }
    std::unique_ptr<TdmGlobal> dm = SessaoBench(pasta, arquivo);
    {
        TRegrasNotaFiscal regras;
        regras.rgTipo = 0;
        regras.rgCampo = 0;
        regras.edTexto = Pedido(1);
        regras.bbPesquisarClick();
        regras.GerarNotaFiscal(true);
    }
    dm.reset();
}

// The days a clone's dates lie before the sale's: sales spread over three years, one a day at 1,000.
constexpr int kDias = 1095;

// One replacement of a cloned column: its value in PSQL over the sale's row `s` and the clone's number :k.
struct Troca {
    const char* coluna;
    QString valor;
};

// The cloned columns of a table: every stored column, its dates moved back :d days, the replaced ones as given;
// `datas` gets the date columns among them.
inline QString Colunas(db::Database& banco, const QString& tabela, const std::vector<Troca>& trocas, QString& valores,
                       QStringList* datas = nullptr)
{
    db::Transaction tr(&banco);
    db::Query q(&banco, &tr);
    q.SetSQLText("select trim(rf.rdb$field_name), f.rdb$field_type from rdb$relation_fields rf join rdb$fields f on "
                 "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = :T and f.rdb$computed_blr is "
                 "null order by rf.rdb$field_position");
    q.ParamByName("T").SetAsString(tabela);
    QStringList colunas, expressoes;
    for (q.Open(); !q.Eof(); q.Next()) {
        const QString c = q.Fields(0).AsString();
        const int tipo = q.Fields(1).AsInteger();
        colunas << c;
        QString e = "s." + c;
        for (const Troca& t : trocas)
            if (c == t.coluna)
                e = t.valor;
        if (e == "s." + c && (tipo == 12 || tipo == 35)) {
            e = "dateadd(-:d day to s." + c + ")";
            if (datas)
                *datas << c;
        }
        expressoes << e;
    }
    q.Close();
    tr.Commit();
    valores = expressoes.join(", ");
    return colunas.join(", ");
}

// Clones the sale's rows of `tabela` (those `semente` picks, alias s) once for every :k of 0 .. n - 1 but `pula`,
// 1 to three years back; then the sale itself goes a day back: no row of the company falls on the day it was made
// (what a program does "today" meets its own rows alone).
inline void Clona(db::Database& banco, const QString& tabela, const QString& semente, const std::vector<Troca>& trocas, int n,
           const QString& pula)
{
    QString valores;
    QStringList datas;
    const QString colunas = Colunas(banco, tabela, trocas, valores, &datas);
    banco.ExecuteImmediate(QString("execute block as declare k integer = 0; declare d integer; begin while (k < %1) do "
                                   "begin if (not (%2)) then begin d = mod(k, %3) + 1; insert into %4 (%5) select %6 "
                                   "from %4 s where %7; end k = k + 1; end end")
                               .arg(n).arg(pula).arg(kDias).arg(tabela, colunas, valores, semente));
    if (datas.isEmpty())
        return;
    QStringList atribuicoes;
    for (const QString& c : datas)
        atribuicoes << c + " = dateadd(-1 day to " + c + ")";
    banco.ExecuteImmediate("update " + tabela + " s set " + atribuicoes.join(", ") + " where " + semente);
}

// The sale cloned to n customers, products, orders, invoices and receivables: clone k is customer k, order k of
// ten items of the products 10k + 1 .. 10k + 10 (modulo n), invoice k and its two instalments, k days back (modulo
// three years).
inline void Clones(const QString& arquivo, int n)
{
    db::Database banco;
    AbreBench(banco, arquivo);
    int documento = 0, chave = 0, operacao = 0;
    {
        db::Transaction tr(&banco);
        db::Query q(&banco, &tr);
        q.SetSQLText("select DOCUMENTO, MECHAVE, OPERACAO_DOC from ACEM1401 where COD_PEDIDO = '" + Pedido(1) + "'");
        q.Open();
        documento = q.Fields(0).AsInteger();
        chave = q.Fields(1).AsInteger();
        operacao = q.Fields(2).AsInteger();
        q.Close();
        tr.Commit();
    }
    const QString cliente = "lpad(:k, 5, '0')", pedido = "lpad(:k, 8, '0')";
    const QString doc = QString("(%1 + :k + 1)").arg(documento), doc6 = "lpad(" + doc + ", 6, '0')";
    const QString mechave = QString("(%1 + :k + 1)").arg(chave);
    const QString produto = QString("'P' || lpad(mod(:k * 10 + %2, %1), 7, '0')").arg(n);
    // the seed itself, and the clones of the free customer codes (none of their sales either)
    const QString naSemente = QString("k = 1 or k >= %1").arg(n - kCodigosLivres);
    Clona(banco, "AUGC0301", "s.CODIGO_CLIENTE = '" + Cliente(1) + "'",
          {{"CODIGO_CLIENTE", cliente},
           {"NOME", "'CLIENTE ' || lpad(:k, 5, '0') || ' ' || decode(mod(:k, 5), 0, 'SILVA', 1, 'SOUZA', 2, "
                    "'CONCEIÇÃO', 3, 'ÁVILA', 'LIMA')"},
           {"CGC_CNPJ", "lpad(:k, 14, '0')"}, {"CLIE", "null"}},
          n, naSemente);
    Clona(banco, "ACEC1101", "s.CODIGO = '" + Produto(11) + "'",
          {{"CODIGO", "'P' || lpad(:k, 7, '0')"}, {"DESCRICAO", "'PRODUTO ' || lpad(:k, 7, '0')"}}, n,
          "k between 11 and 20");
    Clona(banco, "AVEC8501", "s.NUMERO_PEDIDO = '" + Pedido(1) + "'",
          {{"NUMERO_PEDIDO", pedido}, {"CODIGO_CLIENTE", cliente}}, n, naSemente);
    Clona(banco, "AVEC85IT", "s.NUMERO_PEDIDO = '" + Pedido(1) + "'",
          {{"NUMERO_PEDIDO", pedido}, {"CODIGO", QString(produto).arg("s.COD")}, {"VEITENTREGADOCUMENTO", doc6}}, n,
          naSemente);
    Clona(banco, "ACEM1401", QString("s.DOCUMENTO = %1 and s.COD_CLI = '%2'").arg(documento).arg(Cliente(1)),
          {{"DOCUMENTO", doc}, {"COD_CLI", cliente}, {"COD_PEDIDO", pedido}, {"CRDOCUMENTO", doc6},
           {"MECHAVE", mechave}},
          n, naSemente);
    Clona(banco, "ACEM14IT",
          QString("s.COD_CLI = '%1' and s.COD_OP = %2 and s.DOCUMENTO = %3")
              .arg(Cliente(1))
              .arg(operacao)
              .arg(documento),
          {{"DOCUMENTO", doc}, {"COD_CLI", cliente}, {"VECODIGO", pedido}, {"MECHAVE", mechave},
           {"CODIGOPRODUTO", QString(produto).arg("s.VEITSEQUENCIA")}},
          n, naSemente);
    Clona(banco, "ACRC5001",
          QString("s.CODIGO_CLIENTE = '%1' and s.NUMERO_DOCUMENTO = '%2'")
              .arg(Cliente(1))
              .arg(documento, 6, 10, QChar('0')),
          {{"CODIGO_CLIENTE", cliente}, {"NUMERO_DOCUMENTO", doc6}, {"PEDIDO", pedido}}, n, naSemente);
    banco.Close();
}

} // namespace escala
