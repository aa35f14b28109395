/*
 * Inserts table rows as SQL text for a commission case and reads back what the calculation made of
 * them. The base fixture collects the constant rows, copies a database that holds them and opens
 * the session; calc is then built over dm with March 2026 as its period. A case writes its rule,
 * seller, documents and items, calls Calcula for one seller's totals, and can read stored figures
 * with ItemNum or ParcelaNum.
 */
#pragma once
// The commission tool's fixture: the partners' database with sellers, rules and bands, documents, items,
// returns and instalments written row by row, and the calculation over it.
#include "BancoParceiros.h"
#include "core/uChaves.h"
#include "partners/uFornecedorComissaoCalculo.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace comissao_teste {

// dia1 and dia31 are the ends of the period SetUp puts in the filters, so abril5 falls after it.
inline const QDate dia1(2026, 3, 1), dia10(2026, 3, 10), dia20(2026, 3, 20), dia31(2026, 3, 31), abril5(2026, 4, 5);

// A quoted SQL literal, month first: dia10 becomes '03/10/2026'. An invalid date would give '', so
// Parcela tests for that before calling.
inline QString D(const QDate& d) { return "'" + d.toString("MM/dd/yyyy") + "'"; }

class Comissao : public BancoParceiros {
protected:
    // Runs before dm and calc exist, so it may use helpers that go through Executa alone.
    void LinhasDeTodoCaso() override
    {
        // Code and type are split at the colon. 101 is the default operation of Documento and
        // Item, and Devolucao writes 201.
        for (const char* op : {"101:1", "201:D", "301:5"}) {
            const QStringList p = QString(op).split(':');
            Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values ('" + p[0] + "', '" + p[1] + "')");
        }
        GravaCliente("C0001", "CLIENTE UM");
        Produto("P1");
        Produto("P2");
    }
    void SetUp() override
    {
        // The base goes first because it creates the dm that calc is built over; TearDown undoes
        // this in reverse.
        BancoParceiros::SetUp();
        calc = std::make_unique<TCalculoComissao>(*dm);
        calc->filtros.dataInicial = dia1;
        calc->filtros.dataFinal = dia31;
    }
    void TearDown() override
    {
        calc.reset();
        BancoParceiros::TearDown();
    }

    // A rule's head row: the columns given over the defaults of a new rule.
    void Regra(int codigo, const QString& aliquota, const QString& colunas = {}, const QString& valores = {})
    {
        // nomes and vals run in parallel, so a position found in one addresses the other. Sequence
        // 0 marks the rule's head row.
        QStringList nomes{"CVCODIGO", "CVSEQUENCIA", "CVDESCRICAO", "CVMONTIPO", "CVMONPERCENTUAL", "CVALIQUOTA",
                          "CVPAGAMENTO", "CVSERVICO", "CVSERVICOCOM", "CVVARTIPO", "CVALIQUOTAMANUAL"};
        QStringList vals{QString::number(codigo), "0", "'REGRA " + QString::number(codigo) + "'", "'V'", "100",
                         "'" + aliquota + "'", "'V'", "'N'", "0", "'D'", "'N'"};
        // Both lists are cut at commas and paired by position, so no value may contain a comma,
        // and an empty text must be written as '' to keep its place.
        const QStringList c = colunas.split(',', Qt::SkipEmptyParts), v = valores.split(',', Qt::SkipEmptyParts);
        for (int i = 0; i < c.size(); ++i) {
            // A column that already has a default gets its value replaced, since naming it twice
            // would make the insert invalid: CVSERVICO with 'S' overwrites 'N'. Other columns are
            // appended.
            const int j = int(nomes.indexOf(c[i].trimmed()));
            if (j >= 0)
                vals[j] = v[i].trimmed();
            else {
                nomes << c[i].trimmed();
                vals << v[i].trimmed();
            }
        }
        Executa("insert into AUGC05CV (" + nomes.join(", ") + ") values (" + vals.join(", ") + ")");
    }
    // Bands share the table with the rule's head, so number them from 1. Limits and value are
    // written with two decimals.
    void Faixa(int codigo, int seq, double de, double ate, double valor)
    {
        Executa(QString("insert into AUGC05CV (CVCODIGO, CVSEQUENCIA, CVVARMAIORQUE, CVVARMENORQUE, CVVARCOMISSAO) "
                        "values (%1, %2, %3, %4, %5)")
                    .arg(codigo).arg(seq).arg(de, 0, 'f', 2).arg(ate, 0, 'f', 2).arg(valor, 0, 'f', 2));
    }
    void Vendedor(const QString& codigo, const QString& nome, int regra, double taxa = 0)
    {
        // Rule 0 stands for a seller without a rule and is stored as null.
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, CVCODIGO, FCOMISSAO) values ('" + codigo + "', '" + nome +
                "', 'V', " + (regra ? QString::number(regra) : QString("null")) + ", " + QString::number(taxa) + ")");
    }
    void Produto(const QString& codigo, double comissao = 0, const QString& origem = "0")
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COMISSAO, COM_FAB_S_FS) values ('" + codigo + "', 'PRODUTO " +
                codigo + "', " + QString::number(comissao) + ", '" + origem + "')");
    }
    // The further columns and values are pasted in unsplit, so commas inside a value are fine
    // here, but both lists must agree in order and count.
    void Documento(const QString& doc, const QString& vendedor, const QDate& data, double total = 0,
                   const QString& op = "101", const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, VENDEDOR_DOC, "
                "TOTAL_DOC" + (colunas.isEmpty() ? QString() : ", " + colunas) + ") values ('" + doc + "', '1', '01', "
                "'C0001', '" + op + "', " + D(data) + ", '" + vendedor + "', " + QString::number(total) +
                (valores.isEmpty() ? QString() : ", " + valores) + ")");
    }
    // Customer, series and branch repeat the constants of Documento; pass the same doc and op to
    // both so that the item matches its document.
    void Item(const QString& doc, int seq, const QString& produto, double qtd, double total, const QDate& data,
              const QString& op = "101", const QString& colunas = {}, const QString& valores = {})
    {
        Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
                "QUNATIDADEPRODUTO, VALOR_TOTAL_UNIT, UGINSERIDO" + (colunas.isEmpty() ? QString() : ", " + colunas) +
                ") values ('" + doc + "', 'C0001', '" + op + "', '1', " + QString::number(seq) + ", '01', '" +
                produto + "', " + D(data) + ", " + QString::number(qtd) + ", " + QString::number(total) + ", " +
                "cast(" + D(data) + " as timestamp) + " + QString::number(seq) + " / 86400.0" +
                (valores.isEmpty() ? QString() : ", " + valores) + ")");
    }
    // A return of the sold item doc/seq's product, dated `data`.
    void Devolucao(const QString& doc, int seq, const QString& produto, double total, const QDate& data,
                   const QString& docVenda, const QString& abater = "S")
    {
        // The return's own document carries an empty seller; its link to the sale lies in the
        // item's reference columns.
        Documento(doc, "", data, total, "201");
        // seq numbers the return's own line. The reference names the sale by document, series 1,
        // operation 101, customer and branch, so the sale must have been written with the default
        // operation.
        Item(doc, seq, produto, 1, total, data, "201",
             "MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIAOFCODIGO, MEITREFERENCIACLCODIGO, "
             "MEITREFERENCIALOCAL, MEITDEVABATERCOMISSAO",
             "'" + docVenda + "', '1', '101', 'C0001', '01', '" + abater + "'");
    }
    double ItemNum(const QString& doc, int seq, const QString& coluna)
    {
        // Looks up by document and sequence without the operation, so give a return another number
        // than its sale. A null column reads as 0.
        return Valor("select " + coluna + " from ACEM14IT where DOCUMENTO = '" + doc + "' and SEQUENCIA = " +
                     QString::number(seq))
            .toDouble();
    }
    // An instalment of document doc (customer C0001, branch 01): value, paid, payment date, then further columns.
    void Parcela(const QString& doc, int seq, double valor, double pago, const QDate& pagamento,
                 const QString& colunas = {}, const QString& valores = {})
    {
        // An invalid payment date is stored as null, which is how to write an unpaid instalment.
        // The number passes through TextoDocumento, and ParcelaNum must convert it the same way to
        // find the row.
        Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, DATA_EMISSAO, "
                "DATA_VENCIMENTO, DATA_PAGAMENTO, VALOR_DOCUMENTO, VALOR_PAGO" +
                (colunas.isEmpty() ? QString() : ", " + colunas) + ") values ('C0001', '" + chaves::TextoDocumento(doc) + "', " +
                QString::number(seq) + ", '01', " + D(dia1) + ", " + D(dia31) + ", " +
                (pagamento.isValid() ? D(pagamento) : QString("null")) + ", " + QString::number(valor) + ", " +
                QString::number(pago) + (valores.isEmpty() ? QString() : ", " + valores) + ")");
    }
    double ParcelaNum(const QString& doc, int seq, const QString& coluna)
    {
        return Valor("select " + coluna + " from ACRC5001 where NUMERO_DOCUMENTO = '" + chaves::TextoDocumento(doc) +
                     "' and SEQUENCIA = " +
                     QString::number(seq))
            .toDouble();
    }
    // The per-seller row of a run.
    struct Linha {
        double valor = 0, montante = 0, servico = 0, devolvido = 0, paga = 0, emPagamento = 0;
        // Stays -1 when the run gave the seller no row, which tells that apart from a row with 0
        // items.
        int itens = -1;
    };
    // Runs the whole calculation again on each call, so write the rows first. The scan goes on to
    // the end of cdsComissao: with two rows for a seller the last would count, and with none the
    // defaults of Linha come back.
    Linha Calcula(const QString& vendedor)
    {
        calc->CalcularComissao();
        Linha l;
        db::MemTable& c = calc->cdsComissao;
        for (c.First(); !c.Eof(); c.Next())
            if (c.FieldByName("foCodigo").AsString() == vendedor) {
                l.valor = c.FieldByName("cvValor").AsFloat();
                l.montante = c.FieldByName("cvMontante").AsFloat();
                l.servico = c.FieldByName("cvMontanteServico").AsFloat();
                l.devolvido = c.FieldByName("cvValorDevolvido").AsFloat();
                l.paga = c.FieldByName("cvComissaoPaga").AsFloat();
                l.emPagamento = c.FieldByName("cvComissaoEmPagamento").AsFloat();
                l.itens = c.FieldByName("cvItens").AsInteger();
            }
        return l;
    }
    std::unique_ptr<TCalculoComissao> calc;
};

} // namespace comissao_teste
