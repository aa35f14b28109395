// Consignment: the quantity out at customers, the return items of a consignment document, the default stock
// location of a document's items and the permission to move a serial-numbered unit between locations.
#include "fiscal/dmFiscal.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include <QDateTime>
#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <exception>
#include <vector>
#include <QStringLiteral>

namespace {

// Joined into larger WHERE clauses with "and", so the outer parentheses are needed: without them
// the "or" would let in rows that fail the other conditions. The null test matters because in SQL
// a null BAIXA compared with 'C' gives unknown, which would drop the items that carry no mark at
// all.
const QString itemNaoCancelado = QStringLiteral("(It.BAIXA <> 'C' or It.BAIXA is null)");

// The entries of a list as the location register keeps them (commas, semicolons, blanks or line breaks).
QStringList EntradasDaLista(const QString& lista)
{
    // The trailing + makes a run of mixed separators count as one cut, so "ana; beto,,01" gives
    // ANA, BETO and 01. Being static, the expression is compiled once and shared by later calls.
    static const QRegularExpression separadores(QStringLiteral("[,;\\s]+"));
    QStringList r;
    for (const QString& e : lista.split(separadores, Qt::SkipEmptyParts))
        r << e.trimmed().toUpper();
    // Entries come back in upper case, so callers must upper-case what they look for. An empty
    // list gives an empty result, in which no search succeeds.
    return r;
}

} // namespace

double TdmFiscal::RetornaProdutoConsignacaoAcerto(const QString& sProduto, const QString& sDocumento)
{
    TraceScope t("TdmGlobal.RetornaProdutoConsignacaoAcerto");
    QString sql = "select sum(It.QUNATIDADEPRODUTO) as Q from ACEM14IT It join AFVC0901 Ope on Ope.COD_OP = It.COD_OP"
                  " where It.CODIGOPRODUTO = :P and Ope.TIPO_OP = 'C' and " + itemNaoCancelado;
    // Values are listed in the order of the placeholders in the text: the product first, then the
    // document if that condition is added.
    QVariantList v{sProduto};
    if (!sDocumento.trimmed().isEmpty()) {
        sql += " and It.AUX1 = :D";
        v << sDocumento.trimmed();
    } else {
        // Without a document to match, AUX1 must still name one: null, empty and the two zero
        // fillers listed here count as no link, and those items stay out of the sum.
        sql += " and It.AUX1 is not null and It.AUX1 <> '' and It.AUX1 <> '0' and It.AUX1 <> '000000'";
    }
    return Ler(sql, v).value("Q").toDouble();
}

// Balance still out at customers: kind 'B' items sent, less linked kind 'A' items returned, less
// what was settled. The three parts go back through the reference parameters, which are
// overwritten whatever they held. With 10 sent, 3 returned and 4 settled the result is 10 - 3 - 4
// = 3.
double TdmFiscal::RetornaProdutoConsignacaoSaldo(const QString& sProduto, double& rEnviado, double& rAcertado,
                                                 double& rDevolvido)
{
    TraceScope t("TdmGlobal.RetornaProdutoConsignacaoSaldo");
    const QString base = "select sum(It.QUNATIDADEPRODUTO) as Q from ACEM14IT It join AFVC0901 Ope on Ope.COD_OP = It.COD_OP"
                         " where It.CODIGOPRODUTO = :P and " + itemNaoCancelado;
    rEnviado = Ler(base + " and Ope.TIPO_OP = 'B'", {sProduto}).value("Q").toDouble();
    // A return counts only when AUX1 is filled, whereas the sent quantity above has no such
    // condition.
    rDevolvido = Ler(base + " and Ope.TIPO_OP = 'A' and It.AUX1 is not null and It.AUX1 <> ''", {sProduto})
                     .value("Q").toDouble();
    // The empty document selects the branch that sums settlements over all linked documents, to
    // match the other two sums, which are not tied to one document either.
    rAcertado = RetornaProdutoConsignacaoAcerto(sProduto, {});
    return rEnviado - rDevolvido - rAcertado;
}

void TdmFiscal::EntradaConsignacao(const QString& sDocOrigem, const QString& sSerieOrigem,
                                   const QString& sClienteOrigem, const QString& sOperacaoOrigem,
                                   const QString& sFilialOrigem, const QString& sDocumento, const QString& sSerie,
                                   const QString& sCliente, const QString& sOperacao, const QString& sFilial,
                                   const QDate& dData)
{
    TraceScope t("TdmGlobal.EntradaConsignacao");
    // The item dataset is closed while rows are inserted behind it with separate statements; the
    // guard declared next loads it again on the way out.
    quMovItem.Close();
    struct Recarrega {
        TdmFiscal& f;
        QString d, c, s, o, l;
        // Runs on every way out of the method, including an exception halfway through the items,
        // so the target document is reloaded with whatever was written. Destructors are noexcept
        // by default, so an exception leaving this one would end the program; hence the catch-all.
        // The flag is set after the try block and so also when the reload fails.
        ~Recarrega()
        {
            try {
                f.quMovItem.EnableControls();
                f.quMovItem.Close();
                f.CarregarDocumento(d, c, s, o, l);
            } catch (...) {
            }
            bAtualizarEstoque = true;
        }
    } recarrega{*this, sDocumento, sCliente, sSerie, sOperacao, sFilial};

    // The source items are copied to memory and the query closed before the first insert. The loop
    // below writes to the same table, so it must not be walking an open cursor on it.
    std::vector<QVariantMap> itens;
    {
        auto q = dm_.CriarIbQuery();
        // MEITCFOP is text, so the join casts it only after checking that it is all digits: "1202"
        // becomes 1202, while a blank or "12A" becomes null and matches no operation. The left
        // join then keeps the item with a null OFCODIGOINVERSO. The null test on
        // OBSERVACAO_PRODUTO keeps items without a remark, which the <> comparison alone would
        // drop.
        q->SetSQLText("select It.*, Inv.OFCODIGOINVERSO from ACEM14IT It"
                      " left outer join AFVC0901 Inv on Inv.COD_OP = iif(trim(coalesce(It.MEITCFOP, '')) similar to '[0-9]+',"
                      " cast(trim(It.MEITCFOP) as integer), null)"
                      " where It.DOCUMENTO = :D and It.SERIE = :S and It.MELOCAL = :F and It.COD_CLI = :C"
                      " and It.COD_OP = :O and (upper(It.OBSERVACAO_PRODUTO) <> 'COLECAO FECHADA'"
                      " or It.OBSERVACAO_PRODUTO is null) order by It.SEQUENCIA");
        q->ParamByName("D").SetValue(sDocOrigem);
        q->ParamByName("S").SetAsString(sSerieOrigem);
        q->ParamByName("F").SetAsString(sFilialOrigem);
        q->ParamByName("C").SetAsString(sClienteOrigem);
        q->ParamByName("O").SetValue(sOperacaoOrigem);
        q->Open();
        for (; !q->Eof(); q->Next()) {
            QVariantMap m;
            // Keys are stored in upper case because the lookups below use upper-case column names
            // and QVariantMap compares keys by exact case.
            for (int i = 0; i < q->FieldCount(); ++i)
                m.insert(q->Fields(i).FieldName.toUpper(), q->Fields(i).Value());
            itens.push_back(m);
        }
        q->Close();
    }
    if (itens.empty())
        MostraAviso("Nenhum item encontrado no documento não encontrado!", true);

    // Resolved once, from the target branch and operation, and given to all the new items; the
    // location of the source item is not carried over.
    const QString local = DocumentoRetornaLocalEstoque(sFilial, sOperacao, false);
    const QString porUnidade = dm_.ParamEmpresa("UGNSPORUNIDADE");
    const auto tx = [](const QVariantMap& m, const char* c) { return m.value(c).toString().trimmed(); };
    const auto nr = [](const QVariantMap& m, const char* c) { return m.value(c).toDouble(); };
    // Keeps a database null as the SQL word null, so an absent warranty or inverse operation does
    // not turn into an empty text. Other values are trimmed and passed through StrToSQL, numbers
    // included.
    const auto literal = [](const QVariant& v) {
        return v.isNull() ? QString("null") : StrToSQL(v.toString().trimmed());
    };
    for (const QVariantMap& o : itens) {
        // Read again for each item, so it takes in the line inserted by the previous pass. An
        // empty target gives a null maximum, read as 0, and starts at 1; a document that already
        // holds lines up to 3 continues at 4.
        const int sequencia = Ler("select max(SEQUENCIA) as M from ACEM14IT where DOCUMENTO = :D and SERIE = :S"
                                  " and COD_CLI = :C and COD_OP = :O and MELOCAL = :F",
                                  {sDocumento, sSerie, sCliente, sOperacao, sFilial}).value("M").toInt() + 1;
        // In mode "L" the serial rows of the source line are copied in one statement, with new
        // keys and status 'D', onto the target document and the new sequence. A source line
        // without serials copies nothing. The values follow the placeholders: target key, sequence
        // and date first, then the six parts of the source key.
        if (porUnidade == "L") {
            dm_.ExecutaNaQuery("TdmGlobal.EntradaConsignacao",
                "insert into AUGC50NS (NSCODIGO, NSSTATUS, MEDOCUMENTO, MESERIE, MELOCAL, CLCODIGO, OFCODIGO,"
                " MEITSEQUENCIA, MEDATA, NSNUMERO, PRCODIGO, NSQUANTIDADE, NSVENCIMENTO, LECODIGO, NSPOSICIONAMENTO,"
                " NSVCTOINDETERMINADO, NSNUMEROCOMPLEMENTAR)"
                " select gen_id(GEN_NSCODIGO, 1), 'D', :D, :S, :F, :C, :O, :SEQ, :DATA, NSNUMERO, PRCODIGO,"
                " NSQUANTIDADE, NSVENCIMENTO, LECODIGO, NSPOSICIONAMENTO, NSVCTOINDETERMINADO, NSNUMEROCOMPLEMENTAR"
                " from AUGC50NS where MEDOCUMENTO = :DO and MESERIE = :SO and MELOCAL = :FO and CLCODIGO = :CO"
                " and OFCODIGO = :OO and MEITSEQUENCIA = :SEQO",
                dm_.quExec, {sDocumento, sSerie, sFilial, sCliente, sOperacao, sequencia, QDateTime(dData, QTime(0, 0)),
                             sDocOrigem, sSerieOrigem, sFilialOrigem, sClienteOrigem, sOperacaoOrigem,
                             o.value("SEQUENCIA").toInt()});
        } else if (porUnidade == "O" || porUnidade == "F") {
            // the mandatory entry of the new line: only products whose lots are mandatory, asked again until the
            // count agrees or the user aborts
            LinhaNumeroSerie l;
            l.documento = sDocumento;
            l.serie = sSerie;
            l.operacao = sOperacao;
            l.cliente = sCliente;
            l.filial = sFilial;
            l.data = dData;
            l.sequencia = sequencia;
            // Uses the sequence computed above although the item itself is inserted further down;
            // serials and item match because both take the same number.
            NumeroSerieProdutoObrigatorio(tx(o, "CODIGOPRODUTO"), l, nr(o, "QUNATIDADEPRODUTO"), false);
        }
        ItemDocumentoNovo i;
        i.filial = sFilial;
        i.documento = sDocumento;
        i.sequencia = sequencia;
        i.quantidade = nr(o, "QUNATIDADEPRODUTO");
        i.cliente = sCliente;
        i.data = dData;
        i.serie = sSerie;
        i.operacao = sOperacao;
        i.produto = tx(o, "CODIGOPRODUTO");
        i.valorUnitario = nr(o, "VALOR_UNITARIOPRODUTO");
        i.precoVenda = nr(o, "PCO_VENDA");
        i.precoCusto = nr(o, "PCO_CUSTO");
        i.unidade = tx(o, "UNIDADE_MEDIDA");
        i.ipi = nr(o, "IPI_ITEM");
        i.icms = nr(o, "ICMS_ITEM");
        i.total = nr(o, "VALOR_TOTAL_UNIT");
        i.hora = QTime::currentTime();
        i.comissao = nr(o, "COMISSAO");
        i.encargo = nr(o, "ENCARGO");
        i.desconto = nr(o, "DESCONTOPRODUTO");
        i.aux1 = tx(o, "AUX1");
        i.local = local;
        // Gross value before discount. The discount column gets the difference from the item's
        // total: 10 units at 5.00 with a total of 45.00 give a gross of 50.00 and a discount of
        // 5.00.
        const double bruto = i.quantidade * i.valorUnitario;
        // Names and values are paired by position, so a column added here needs its value at the
        // same place in the next list. The key parts are not in one fixed order: the reference
        // group has the sequence fourth, the warranty and origin groups have it last.
        const QStringList colunas{
            "MEITREFERENCIADOCUMENTO", "MEITREFERENCIASERIE", "MEITREFERENCIALOCAL", "MEITREFERENCIASEQUENCIA",
            "MEITREFERENCIACLCODIGO", "MEITREFERENCIAOFCODIGO", "MEITGARANTIADOCUMENTO", "MEITGARANTIASERIE",
            "MEITGARANTIALOCAL", "MEITGARANTIAFOCODIGO", "MEITGARANTIAOFCODIGO", "MEITGARANTIASEQUENCIA",
            "MEITORIGEMDOCUMENTO", "MEITORIGEMSERIE", "MEITORIGEMLOCAL", "MEITORIGEMFOCODIGO", "MEITORIGEMOFCODIGO",
            "MEITORIGEMSEQUENCIA", "MEITVALORBRUTOITEM", "MEITVALORDESCONTO", "MEITCFOP"};
        // Reference and origin both point at the source line itself, while the warranty link is
        // passed on as that line holds it. The last value gives the new line the inverse of the
        // source operation code as its MEITCFOP.
        const QStringList valores{
            literal(o.value("DOCUMENTO")), literal(o.value("SERIE")), literal(o.value("MELOCAL")),
            literal(o.value("SEQUENCIA")), literal(o.value("COD_CLI")), literal(o.value("COD_OP")),
            literal(o.value("MEITGARANTIADOCUMENTO")), literal(o.value("MEITGARANTIASERIE")),
            literal(o.value("MEITGARANTIALOCAL")), literal(o.value("MEITGARANTIAFOCODIGO")),
            literal(o.value("MEITGARANTIAOFCODIGO")), literal(o.value("MEITGARANTIASEQUENCIA")),
            literal(o.value("DOCUMENTO")), literal(o.value("SERIE")), literal(o.value("MELOCAL")),
            literal(o.value("COD_CLI")), literal(o.value("COD_OP")), literal(o.value("SEQUENCIA")),
            ValueToSQL(bruto), ValueToSQL(bruto - i.total), literal(o.value("OFCODIGOINVERSO"))};
        // The leading comma is part of the value, since both texts are appended to the column and
        // value lists of the item insert.
        i.colunasExtras = "," + colunas.join(',');
        i.valoresExtras = "," + valores.join(',');
        InseriItemAcem14it(i);
        bAtualizarEstoque = true;
    }
}

// Picks the default location in rising priority: the branch's first location, then the operation's
// own, then none at all for certain returns. Each step depends on a company parameter, and an
// empty result means that no default applies.
QString TdmFiscal::DocumentoRetornaLocalEstoque(const QString& sFilial, const QString& sOperacao, bool bDevolucao)
{
    TraceScope t("TdmGlobal.DocumentoRetornaLocalEstoque");
    QString local;
    if (dm_.ParamEmpresa("LOCALESTOQUE") == "S")
        local = Ler("select first 1 CODIGO from ACEC1401 where LEFILIAL = :F order by CODIGO", {sFilial})
                    .value("CODIGO").toString().trimmed();
    const QString verifica = dm_.ParamEmpresa("OFVERIFICA");
    // The operation overrides the branch only when it names a location. With branch location "01"
    // and operation location "05" the result is "05"; with a blank one it stays "01".
    if ((verifica == "L" || verifica == "A") && !sOperacao.trimmed().isEmpty()) {
        const QString daOperacao = Operacao(sOperacao, "LECODIGO").value("LECODIGO").toString().trimmed();
        if (!daOperacao.isEmpty())
            local = daOperacao;
    }
    // Must come last, because it discards a location found by either step above.
    if (dm_.ParamEmpresa("DVVERITEM") == "V" && bDevolucao)
        local.clear();
    t("Resultado:" + local);
    return local;
}

// Allows a move when the user is listed at the destination and the destination's list of locations
// includes the one where the unit is now. A blank argument, an unknown current location or an
// empty list refuses it.
bool TdmFiscal::VerificaPermissaoTrocaLocal(const QString& sLocalDestino, const QString& sProduto,
                                            const QString& sNumeroSerie)
{
    TraceScope t("TdmGlobal.VerificaPermissaoTrocaLocal");
    if (sLocalDestino.trimmed().isEmpty() || sProduto.trimmed().isEmpty() || sNumeroSerie.trimmed().isEmpty())
        return false;
    // The unit's present location is taken from its newest serial row, by highest NSCODIGO, that
    // has one filled in; later rows with a blank location are passed over.
    const QString sql = "select first 1 LECODIGO from AUGC50NS where PRCODIGO = :P and NSNUMERO = :N"
                        " and LECODIGO is not null and LECODIGO <> '' order by NSCODIGO desc";
    try {
        const QString atual = Ler(sql, {sProduto, sNumeroSerie}).value("LECODIGO").toString().trimmed();
        if (atual.isEmpty())
            return false;
        const QVariantMap destino = Ler("select LEUSUARIOS, LELOCAIS from ACEC1401 where CODIGO = :L", {sLocalDestino});
        // whole entries: "ANA" is not "MARIANA", location "01" is not "101"
        const QString usuario = IbUserName.trimmed().toUpper();
        // SYSDBA skips the user list but not the location list checked next.
        if (usuario != "SYSDBA" && !EntradasDaLista(destino.value("LEUSUARIOS").toString()).contains(usuario))
            return false;
        return EntradasDaLista(destino.value("LELOCAIS").toString()).contains(atual.toUpper());
    } catch (const db::EAbort&) {
        // An abort passes through untouched, so it is not reported as a database failure by the
        // general handler below.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("tdmGlobal.VerificaPermissaoTrocaLocal", e, sql);
        MostraErro("Falha ao verificar permissão de troca de local.\r" + TratarExcecao(e));
    }
}
