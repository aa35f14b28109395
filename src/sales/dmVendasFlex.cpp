// Seller-side rules of single order items: the commission by price band, and the seller's flex balance
// (credits earned selling above list price, debits spent selling below it, manual adjustments).
#include "sales/dmVendas.h"
#include "sales/dmVendasInterno.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "prompts/uAutorizacao.h"
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <exception>

using vendas::NumeroDe;
using vendas::TextoDe;
using vendas::Valor;

namespace {

// One statement on the independent update transaction, committed at once (inside a unit, the unit's);
// RETURNING values are answered.
QVariantList ExecutaCommitFlex(TdmGlobal& dm, const QString& sql, const QVariantList& valores)
{
    QVariantList retorno;
    dm.GravaComitando("SP_TABELA_FLEX", [&](db::Transaction& tr) {
        db::Query q(&dm.Database1, &tr, "quTabelaFlex");
        vendas::Prepara(q, sql, valores);
        q.ExecSQL();
        if (q.Active()) {
            for (int i = 0; i < q.FieldCount(); ++i)
                retorno << q.Fields(i).AsVariant();
            q.Close();
        }
    });
    return retorno;
}

} // namespace

// ---------------------------------------------------------------- commission by price band
double TdmVendas::RetornaPercentualComissaoVendedorFaixa(const QString& produto, int faixa, double preco)
{
    TraceScope t("[TdmGlobal.RetornaPercentualComissaoVendedorFaixa]");
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quFaixaComissao");
    vendas::Abre(q, "select PDVALORMINIMO, PDVALOR, PDCOMISSAO from ACEC11PD where PXCODIGO = ? and PRCODIGO = ?",
                 {faixa, produto});
    if (q.IsEmpty())
        MostraAviso(QStringLiteral("Aviso: operação abortada.") + "\r" + "Faixa de Preço não definida para o Produto!",
                    true);
    const double minimo = q.FieldByName("PDVALORMINIMO").AsFloat(), referencia = q.FieldByName("PDVALOR").AsFloat(),
                 comissao = q.FieldByName("PDCOMISSAO").AsFloat();
    q.Close();
    if (Trunc2Casas(preco) > 0 && Trunc2Casas(preco) < Trunc2Casas(minimo)) {
        QString senha;
        if (!SelecionaSenha(QStringLiteral("Senha de Segurança"),
                            QStringLiteral("Informe a Senha para Liberação do Valor abaixo do Mínimo."), senha) ||
            !os::VerifyPassword(senha.trimmed(), Opcao("SENHAMORREL")))
            MostraAviso(QStringLiteral("Aviso: operação abortada.") + "\r" + "A Senha Informada não é Válida!", true);
    }
    if (Trunc2Casas(referencia) <= 0)
        return 0;
    // the commission falls in proportion to the price below the reference
    return preco <= Trunc2Casas(referencia) ? Trunc2Casas(preco * comissao / referencia) : comissao;
}

// ---------------------------------------------------------------- flex entries
void TdmVendas::InsereTabelaFlex(const QString& tipo, const QString& pedido, const QString& sequencia,
                                 const QString& vendedor, const QString& produto, double credito, double debito,
                                 double valor, double desconto, double descontoPerc)
{
    TraceScope t("[TdmGlobal.InsereTabelaFlex]");
    if (vendedor.trimmed().isEmpty() || produto.trimmed().isEmpty())
        return;
    // a product the register lacks (the seller windows' "ACERTO") is not outside the scheme; an empty flag is
    const QVariant flag = Valor(dm_, "select coalesce(PRTABELAFLEX, 'N') from ACEC1101 where CODIGO = ?", {produto});
    const QString f = TextoDe(flag).trimmed().toUpper();
    if (!flag.isNull() && (f.isEmpty() || f == "N"))
        return;
    if (credito > 0 && debito > 0)
        MostraAviso(QStringLiteral("Você não pode lançar debito e crédito no mesmo registro na tabela flex"), true);
    const int codigo = Valor(dm_, "select coalesce(max(ITDSCODIGO), 0) + 1 from AVEC85ITDS").toInt();
    vendas::Executa(dm_,
                    "insert into AVEC85ITDS (ITDSCODIGO, ITDSTIPO, VECODIGO, ITSEQUENCIA, FCOD, PRCODIGO, "
                    "ITDSVALORCREDITO, ITDSVALORDEBITO, ITDSVALOR, ITUSUARIO, ITDATA, ITDSDESCONTO, ITDSDESCONTOPERC) "
                    "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {codigo, tipo, pedido, sequencia.toInt(), vendedor, produto, credito, debito, valor, IbUserName,
                     QDateTime::currentDateTime(), desconto, descontoPerc});
    // one update of the stored value, so entries from several stations all count; the change it really made
    // (the balance never goes below 0) is kept on the entry, so its removal reverses exactly that
    const QVariantList saldo = ExecutaCommitFlex(
        dm_,
        "update AUGC0501 set FOSALDOTABELAFLEX = maxvalue(coalesce(FOSALDOTABELAFLEX, 0) + cast(? as double precision) - "
        "cast(? as double precision), 0) where FCOD = ? returning old.FOSALDOTABELAFLEX, new.FOSALDOTABELAFLEX",
        {credito, debito, vendedor});
    const double aplicado = saldo.size() == 2 ? NumeroDe(saldo.at(1)) - NumeroDe(saldo.at(0)) : 0;
    vendas::Executa(dm_, "update AVEC85ITDS set ITDSVALORAPLICADO = ? where ITDSCODIGO = ?", {aplicado, codigo});
}

void TdmVendas::PVDeletaItemTabelaFlex()
{
    TraceScope t("[TdmGlobal.PVDeletaItemTabelaFlex]");
    auto item = [this](const char* c) -> db::Field& { return quVendaItem.FieldByName(c); };
    const QString numero = item("NUMERO_PEDIDO").AsString().isEmpty() ? quVenda.FieldByName("NUMERO_PEDIDO").AsString()
                                                                      : item("NUMERO_PEDIDO").AsString();
    const QVariantList chave{numero, item("COD").AsInteger(), item("CODIGO").AsString()};
    const QString onde = " from AVEC85ITDS where VECODIGO = ? and ITSEQUENCIA = ? and PRCODIGO = ? and ITDSTIPO in ('C', 'D')";
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quItemTabelaFlex");
    vendas::Abre(q, "select ITDSVALORDEBITO, ITDSVALORCREDITO, ITDSVALOR, ITDSVALORAPLICADO" + onde, chave);
    if (q.IsEmpty())
        return;
    // older entries without the applied change reverse as they always did
    const double volta = q.FieldByName("ITDSVALORAPLICADO").IsNull()
                             ? q.FieldByName("ITDSVALORDEBITO").AsFloat() - q.FieldByName("ITDSVALORCREDITO").AsFloat()
                             : -q.FieldByName("ITDSVALORAPLICADO").AsFloat();
    q.Close();
    ExecutaCommitFlex(dm_,
                  "update AUGC0501 set FOSALDOTABELAFLEX = coalesce(FOSALDOTABELAFLEX, 0) + cast(? as double precision) "
                  "where FCOD = ?",
                  {volta, quVenda.FieldByName("CODIGO_VENDEDOR").AsString()});
    ExecutaCommitFlex(dm_, "delete" + onde, chave);
}
