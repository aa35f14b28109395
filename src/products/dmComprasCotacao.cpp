// Simple purchase quotations: one header per quotation and supplier, its items filled from the product and its
// supplier relation, the item's value and taxes, the header total and the lock of closed quotations.
#include "products/dmCompras.h"
#include "core/uChaves.h"
#include "products/dmComprasInterno.h"
#include "products/dmProdutosInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>

namespace {

// In the items table COFORNECEDOR holds the header's COSEQUENCIA, not a supplier code; the real
// supplier is co.COFORNECEDOR, reached through the header join. The relation's supplier code is
// returned as COD_FORNECEDOR and the supplier's name as FORNECEDOR. DISPONIVEL is stock minus
// reserved, so 10 in stock with 3 reserved gives 7. Outer joins keep items whose product or
// relation is not found.
const QString selecaoItensCotacao = QStringLiteral(
    "select it.*, p.DESCRICAO, coalesce(p.ESTOQUE_MINIMO, 0) as ESTOQUE_MINIMO, coalesce(p.ESTOQUE, 0) as ESTOQUE, "
    "coalesce(p.QTDE_PRODUCAO, 0) as RESERVADO, coalesce(p.ESTOQUE, 0) - coalesce(p.QTDE_PRODUCAO, 0) as DISPONIVEL, "
    "coalesce(p.PCO_CUSTO, 0) as PCO_CUSTO, coalesce(p.AIQ_IPI, 0) as AIQ_IPI, r.FORNECEDOR as COD_FORNECEDOR, "
    "f.FNOME as FORNECEDOR, r.FICODIGOFORNECEDOR, r.PCO_VENDA, r.FICOD_OP, f.FOVALORFRETE, f.FOPERCFRETE "
    "from ACOC80COIT it "
    "left outer join ACOC8001CO co on co.CONUMEROCOTACAO = it.CONUMEROCOTACAO and co.COSEQUENCIA = it.COFORNECEDOR "
    "left outer join ACEC1101 p on p.CODIGO = it.PRCODIGO "
    "left outer join AUGM2101 r on r.PRODUTO = it.PRCODIGO and r.FORNECEDOR = co.COFORNECEDOR "
    "left outer join AUGC0501 f on f.FCOD = co.COFORNECEDOR");

int NumeroCotacao(db::DataSet& ds) { return ds.FieldByName("CONUMEROCOTACAO").AsInteger(); }
int SequenciaCotacao(db::DataSet& ds) { return ds.FieldByName("COSEQUENCIA").AsInteger(); }
double N(db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsFloat(); }
void Grava(db::DataSet& ds, const char* c, double v) { ds.FieldByName(c).SetAsFloat(v); }

int ProximaSequencia(int numero)
{
    // Sequences count inside one quotation number: a quotation with sequences 1 and 2 gets 3, and
    // a number without rows starts at 1. The table is read, so a header not yet saved does not
    // count.
    return dmprod::Valor("select coalesce(max(COSEQUENCIA), 0) + 1 from ACOC8001CO where CONUMEROCOTACAO = :N",
                         {{"N", numero}})
        .toInt();
}

int ProximoItem(int numero, int sequencia)
{
    // Items count inside one number and sequence pair, so the parameter compared with COFORNECEDOR
    // must be the header's sequence.
    return dmprod::Valor("select coalesce(max(COITSEQ), 0) + 1 from ACOC80COIT where CONUMEROCOTACAO = :N and "
                         "COFORNECEDOR = :S",
                         {{"N", numero}, {"S", sequencia}})
        .toInt();
}

} // namespace

namespace compras {

void LigarCotacao(TdmCompras& m)
{
    db::Query& q = m.quCotacaoSimples;
    // The condition 1 = 0 yields the columns without any row; CarregarCotacaoCompraSimples puts in
    // the real statement later.
    q.SetSQLText("Select co.* from ACOC8001CO co where 1 = 0");
    dmprod::LigarTraceAbertura(q);
    dmprod::LigarAtualizacao(q, m.usCotacaoSimples, "ACOC8001CO", {"CONUMEROCOTACAO", "COSEQUENCIA"},
                             {"select co.* from ACOC8001CO co",
                              "where co.CONUMEROCOTACAO = :CONUMEROCOTACAO and co.COSEQUENCIA = :COSEQUENCIA"});
    // Declared ahead of opening so that the display lists and the supplier change handler below
    // have fields to attach to.
    for (const char* c : {"COBAIXADO", "COPRIORIDADE", "COFRETECF", "COFORNECEDOR"})
        q.AddField(c, db::FieldType::ftString);
    // The stored "2" is the value that BloquearCotacaoCompraSituacao and
    // AtualizaTotalizadorCotacaoSimples test to recognize a closed quotation.
    dmprod::ListaExibicao(q.FieldByName("COBAIXADO"), {{"1", "1 - Aberto"}, {"2", "2 - Fechado"}});
    dmprod::ListaExibicao(q.FieldByName("COPRIORIDADE"), {{"A", "Alta"}, {"M", "Média"}, {"B", "Baixa"}});
    dmprod::ListaExibicao(q.FieldByName("COFRETECF"), {{"C", "CIF (Pago)"}, {"F", "FOB (A Pagar)"}});
    q.OnNewRecord = [&m](db::DataSet& ds) { m.quCotacaoSimplesNewRecord(ds); };
    q.BeforePost = [&m](db::DataSet& ds) { m.quCotacaoSimplesBeforePost(ds); };
    // another station took the sequence: the next one of the same quotation
    NumeraAoGravar(q, [](db::DataSet& ds) {
        ds.FieldByName("COSEQUENCIA").SetAsInteger(ProximaSequencia(NumeroCotacao(ds)));
    }, 5);
    q.AfterPost = [&m](db::DataSet& ds) {
        // Pending item edits are saved once the header is posted, and the commit that follows
        // covers both.
        if (m.quCotacaoSimplesItens.Active())
            dmGlobal->SalvarAlteracoes(m.quCotacaoSimplesItens);
        dmprod::CommitRetem();
        dmGlobal->GravaLog(IbUserName, "Alterou Cotação",
                           "Cód. " + QString::number(NumeroCotacao(ds)) + "-" + QString::number(SequenciaCotacao(ds)), "ACOC8001CO",
                           QDate::currentDate(), QTime::currentTime());
        DrvDevVerificarEvento(ds, "AFTERPOST");
    };
    q.BeforeDelete = [&m](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
        // The key is remembered here because the row no longer exists when AfterDelete writes the
        // audit.
        m.sAuxiliarExclusao = QString::number(NumeroCotacao(ds)) + "/" + QString::number(SequenciaCotacao(ds));
    };
    q.AfterDelete = [&m](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "AFTERDELETE");
        dmGlobal->GravaLog(IbUserName, "Deletou Cotação do Cadastro", m.sAuxiliarExclusao, "ACOC8001CO",
                           QDate::currentDate(), QTime::currentTime());
        dmprod::CommitRetem();
    };
    // the items go in one unit with their header
    dmprod::ExcluiFilhosComOPai(q, "quCotacaoSimples", [](db::DataSet& ds) {
        // Both parts of the key are needed: the same quotation number is shared by the headers of
        // other suppliers, whose items must stay.
        dmprod::Executa("delete from ACOC80COIT where CONUMEROCOTACAO = :N and COFORNECEDOR = :S",
                        {{"N", NumeroCotacao(ds)}, {"S", SequenciaCotacao(ds)}});
    });
    q.AfterScroll = [&m](db::DataSet& ds) {
        m.CarregarCotacaoCompraSimplesItens(NumeroCotacao(ds), SequenciaCotacao(ds), ds.FieldByName("COFORNECEDOR").AsString());
        DrvDevVerificarEvento(ds, "AFTERSCROLL");
    };
    q.FieldByName("COFORNECEDOR").OnChange = [](db::Field& f) {
        db::DataSet& ds = f.Owner();
        const QString fornecedor = f.AsString().trimmed();
        // A header without a number, or a cleared supplier, keeps the freight and operation it
        // already has.
        if (NumeroCotacao(ds) <= 0 || fornecedor.isEmpty())
            return;
        const QVariantList l =
            dmprod::Linha("select FOVALORFRETE, OFCODIGO from AUGC0501 where FCOD = :F", {{"F", fornecedor}});
        ds.FieldByName("COVALORFRETE").SetValue(l.value(0));
        ds.FieldByName("COOPERACAO").SetValue(l.value(1));
    };

    db::Query& i = m.quCotacaoSimplesItens;
    // Opens with no rows but with all joined columns, so the item fields match the ones a later
    // load brings.
    i.SetSQLText(selecaoItensCotacao + " where 1 = 0");
    dmprod::LigarTraceAbertura(i);
    dmprod::LigarAtualizacao(i, m.usCotacaoSimplesItens, "ACOC80COIT", {"CONUMEROCOTACAO", "COFORNECEDOR", "COITSEQ"},
                             {selecaoItensCotacao, "where it.CONUMEROCOTACAO = :CONUMEROCOTACAO and it.COFORNECEDOR = "
                                                   ":COFORNECEDOR and it.COITSEQ = :COITSEQ"});
    for (const char* c : {"PRCODIGO", "COITOCAPROVACAO", "COITAPROVADOC"})
        i.AddField(c, db::FieldType::ftString);
    dmprod::ListaExibicao(i.FieldByName("COITOCAPROVACAO"), {{"1", "1 - Aprovado"}, {"2", "2 - Não Aprovado"}});
    dmprod::ListaExibicao(i.FieldByName("COITAPROVADOC"), {{"A", "Aprovado"}, {"N", "Não Aprovado"}});
    i.OnNewRecord = [&m](db::DataSet& ds) { m.quCotacaoSimplesItensNewRecord(ds); };
    i.BeforePost = [&m](db::DataSet& ds) { m.quCotacaoSimplesItensBeforePost(ds); };
    NumeraAoGravar(i, [](db::DataSet& ds) {
        // The pair is read from the item row itself, so the new number does not depend on where
        // the header dataset stands.
        ds.FieldByName("COITSEQ").SetAsInteger(
            ProximoItem(ds.FieldByName("CONUMEROCOTACAO").AsInteger(), ds.FieldByName("COFORNECEDOR").AsInteger()));
    }, 5);
    i.AfterPost = [&m](db::DataSet& ds) {
        // The total is summed from the table, so the item is committed before
        // AtualizaTotalizadorCotacaoSimples runs. That method leaves the header in edit mode, and
        // the Post below writes it, passing through the header's own BeforePost and AfterPost.
        dmprod::CommitRetem();
        DrvDevVerificarEvento(ds, "AFTERPOST");
        m.AtualizaTotalizadorCotacaoSimples();
        if (Editando(m.quCotacaoSimples))
            m.quCotacaoSimples.Post();
    };
    i.BeforeDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREDELETE"); };
    i.AfterDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "AFTERDELETE"); };
    i.FieldByName("PRCODIGO").OnChange = [&m](db::Field& f) {
        const QString produto = f.AsString().trimmed();
        const QString fornecedor = m.quCotacaoSimples.FieldByName("COFORNECEDOR").AsString().trimmed();
        // The item is filled only when the product exists and the header has a supplier. Otherwise
        // the item's edit is cancelled, unless OCOPCAO is "Y", which leaves the typed row open;
        // quCotacaoSimplesItensBeforePost still checks the product when it is saved.
        if (!produto.isEmpty() &&
            dmprod::Valor("select count(*) from ACEC1101 where CODIGO = :P", {{"P", produto}}).toInt() > 0 &&
            !fornecedor.isEmpty())
            m.AtualizarItemCotacaoSimples(produto, fornecedor);
        else if (Opcao("OCOPCAO") != "Y")
            f.Owner().Cancel();
    };
}

} // namespace compras

void TdmCompras::CarregarCotacaoCompraSimples(int iNumero, int iSequencia)
{
    TraceScope t("TdmGlobal.CarregarCotacaoCompraSimples");
    // The constant condition lets each filter be appended with " and". A number or sequence of 0
    // or less means no filter: (12, 0) lists all sequences of quotation 12 and (0, 0) lists every
    // quotation.
    QString sql = "select * from acoc8001co where 1 = 1";
    if (iNumero > 0)
        sql += " and conumerocotacao = " + QString::number(iNumero);
    if (iSequencia > 0)
        sql += " and cosequencia = " + QString::number(iSequencia);
    // The highest number comes first, so the load lands on the latest quotation.
    sql += " order by conumerocotacao desc, cosequencia desc";
    if (bDetectarErroSQL)
        MostraAvisoExtenso("CarregarCotacaoCompraSimplesItens", sql, false, "Confirmação");
    try {
        // Closed before its statement is replaced. An abort is passed on to the caller, while any
        // other failure becomes a message and the method returns normally.
        quCotacaoSimples.Close();
        quCotacaoSimples.SetSQLText(sql);
        quCotacaoSimples.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Ocorreu um problema ao carregar a Cotação de Compra.\r" + TratarExcecao(e));
    }
}

void TdmCompras::CarregarCotacaoCompraSimplesItens(int iNumero, int iSequencia, const QString&)
{
    TraceScope t("TdmGlobal.CarregarCotacaoCompraSimplesItens");
    quCotacaoSimplesItens.Close();
    // The second argument is compared with it.COFORNECEDOR because that column holds the sequence.
    // Sorting ends with COITSEQ, so the items appear in numbering order.
    quCotacaoSimplesItens.SetSQLText(selecaoItensCotacao +
                                     " where it.CONUMEROCOTACAO = :NUMERO and it.COFORNECEDOR = :SEQUENCIA"
                                     " order by it.CONUMEROCOTACAO, it.COFORNECEDOR, it.COITSEQ");
    quCotacaoSimplesItens.ParamByName("NUMERO").SetAsInteger(iNumero);
    quCotacaoSimplesItens.ParamByName("SEQUENCIA").SetAsInteger(iSequencia);
    try {
        quCotacaoSimplesItens.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso("Ocorreu um problema ao carregar os itens da Cotação de Compra.\r" + TratarExcecao(e));
    }
}

void TdmCompras::BloquearCotacaoCompraSituacao(const QString& sSituacao, int iNumero, int iSequencia)
{
    // The row's own situation is tested first, so a quotation being set back from "2" to "1"
    // leaves here and can be reopened.
    if (sSituacao != "2")
        return;
    const QString gravada = dmprod::Valor("select COBAIXADO from ACOC8001CO where CONUMEROCOTACAO = :N and "
                                          "COSEQUENCIA = :S",
                                          {{"N", iNumero}, {"S", iSequencia}})
                                .toString()
                                .trimmed();
    // The stored situation decides the lock. Closing an open quotation has "2" in the row but "1"
    // in the table and goes through; once the table also holds "2", further edits are refused.
    if (gravada != "2")
        return;
    // The item's edit is dropped before the header's, so neither dataset is left holding changes
    // to a closed quotation.
    for (db::Query* ds : {&quCotacaoSimplesItens, &quCotacaoSimples})
        if (ds->Active() && compras::Editando(*ds))
            ds->Cancel();
    MostraAviso("Cotação de Compra com Situação = \"2 - Fechado\" não pode ser alterada.", true);
}

void TdmCompras::quCotacaoSimplesNewRecord(db::DataSet& ds)
{
    // Zeroing comes first so that the defaults below stay as set. The date is built with an
    // invalid time, which QDateTime turns into midnight.
    TdmGlobal::ZerarFloatField(ds);
    ds.FieldByName("COBAIXADO").SetAsString("1");
    ds.FieldByName("CODATAEMISSAO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
    ds.FieldByName("COREQUISITANTE").SetAsString(IbUserName);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

void TdmCompras::quCotacaoSimplesBeforePost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCotacaoSimplesBeforePost");
    // The lock is checked before any number is given or total written, using the key the row came
    // with.
    BloquearCotacaoCompraSituacao(ds.FieldByName("COBAIXADO").AsString().trimmed(), NumeroCotacao(ds), SequenciaCotacao(ds));
    // Only a header without a number gets the next one. A header that already carries a number
    // keeps it, which is how another supplier is added to an existing quotation.
    if (ds.FieldByName("CONUMEROCOTACAO").IsNull() || NumeroCotacao(ds) == 0)
        ds.FieldByName("CONUMEROCOTACAO")
            .SetAsInteger(dmprod::Valor("select coalesce(max(CONUMEROCOTACAO), 0) + 1 from ACOC8001CO").toInt());
    // Must follow the number, since the sequence is counted inside it: a brand new quotation gets
    // sequence 1, while a second header for quotation 12 gets 2.
    if (ds.FieldByName("COSEQUENCIA").IsNull() || SequenciaCotacao(ds) == 0)
        ds.FieldByName("COSEQUENCIA").SetAsInteger(ProximaSequencia(NumeroCotacao(ds)));
    // Runs after both keys are set, because the total is skipped while either of them is 0.
    AtualizaTotalizadorCotacaoSimples();
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmCompras::AtualizaTotalizadorCotacaoSimples()
{
    db::Query& c = quCotacaoSimples;
    // A closed quotation is left out so that totalling never puts its header back into edit mode.
    if (!c.Active() || NumeroCotacao(c) <= 0 || SequenciaCotacao(c) <= 0 || c.FieldByName("COBAIXADO").AsString() == "2")
        return;
    // Only saved items enter the sum, as it is read from the table. With no items the sum is null
    // and converts to 0.
    const double total = dmprod::Valor("select sum(COITVALORTOTAL) from ACOC80COIT where CONUMEROCOTACAO = :N and "
                                       "COFORNECEDOR = :S",
                                       {{"N", NumeroCotacao(c)}, {"S", SequenciaCotacao(c)}})
                             .toDouble();
    // The header may be merely browsed when an item triggers this, so it is put into edit mode
    // first; during its own BeforePost it already is. Nothing is posted here, the caller does
    // that.
    if (!compras::Editando(c))
        c.Edit();
    Grava(c, "COTOTALDOCUMENTO", Arredonda2Monetario(total));
}

void TdmCompras::quCotacaoSimplesItensNewRecord(db::DataSet& ds)
{
    TdmGlobal::ZerarFloatField(ds);
    // Both keys come from the header's current row, so the header must be positioned on the right
    // quotation when an item is added. The sequence is what goes into the item's COFORNECEDOR.
    const int numero = NumeroCotacao(quCotacaoSimples), sequencia = SequenciaCotacao(quCotacaoSimples);
    ds.FieldByName("CONUMEROCOTACAO").SetAsInteger(numero);
    ds.FieldByName("COFORNECEDOR").SetAsInteger(sequencia);
    ds.FieldByName("COITSEQ").SetAsInteger(ProximoItem(numero, sequencia));
    // Items start as "2 - Não Aprovado" and need an explicit approval.
    ds.FieldByName("COITOCAPROVACAO").SetAsString("2");
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

void TdmCompras::AtualizarItemCotacaoSimples(const QString& sProduto, const QString& sFornecedor)
{
    TraceScope t("TdmGlobal.AtualizarItemCotacaoSimples");
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quProdutoCotacao");
    try {
        // The relation, supplier and operation are outer joined, so a product not yet linked to
        // this supplier still returns its row, with zeros where coalesce applies and nulls
        // elsewhere.
        q.SetSQLText("select p.DESCRICAO, p.UNIDADE_MEDIDA, coalesce(p.PCO_CUSTO, 0) as PCO_CUSTO, "
                     "coalesce(p.AIQ_IPI, 0) as AIQ_IPI, coalesce(p.PRIPIENTRADA, 0) as PRIPIENTRADA, "
                     "coalesce(p.PRICMSENTRADA, 0) as PRICMSENTRADA, coalesce(p.ESTOQUE, 0) as ESTOQUE, "
                     "coalesce(p.QTDE_PRODUCAO, 0) as RESERVADO, "
                     "coalesce(p.ESTOQUE, 0) - coalesce(p.QTDE_PRODUCAO, 0) as DISPONIVEL, "
                     "coalesce(r.PCO_VENDA, 0) as PRECO, coalesce(r.FIPRODUTODESCONTO, 0) as FIPRODUTODESCONTO, "
                     "coalesce(r.FIPRODUTOICMS, 0) as FIPRODUTOICMS, coalesce(r.FIPRODUTOIPI, 0) as FIPRODUTOIPI, "
                     "r.FICODIGOFORNECEDOR, r.FICOD_OP, r.PCO_VENDA, f.FCOD, f.FNOME, "
                     "coalesce(f.FOVALORFRETE, 0) as FOVALORFRETE, coalesce(f.FOPERCFRETE, 0) as FOPERCFRETE, "
                     "o.ICMS, o.OFICMSSUBST, o.OFICMSSUBSTBASE from ACEC1101 p "
                     "left outer join AUGM2101 r on r.PRODUTO = p.CODIGO and r.FORNECEDOR = :F "
                     "left outer join AUGC0501 f on f.FCOD = :F "
                     "left outer join AFVC0901 o on o.COD_OP = " + chaves::SQLOperacao("r.FICOD_OP") + " "
                     "where p.CODIGO = :P");
        q.ParamByName("F").SetAsString(sFornecedor);
        q.ParamByName("P").SetAsString(sProduto);
        q.Open();
        // An unknown product leaves the item untouched, without even entering edit mode.
        if (q.IsEmpty()) {
            q.Close();
            return;
        }
        db::DataSet& it = quCotacaoSimplesItens;
        if (!compras::Editando(it))
            it.Edit();
        auto v = [&q](const char* c) { return q.FieldByName(c).Value(); };
        auto n = [&q](const char* c) { return q.FieldByName(c).AsFloat(); };
        // These descriptive fields always follow the product and supplier. Discount, price and
        // quantity further down are filled only while they are not positive, so typed values
        // survive a change of product.
        it.FieldByName("DESCRICAO").SetValue(v("DESCRICAO"));
        it.FieldByName("COD_FORNECEDOR").SetValue(v("FCOD"));
        it.FieldByName("FICODIGOFORNECEDOR").SetValue(v("FICODIGOFORNECEDOR"));
        it.FieldByName("COITUNIDADE").SetValue(v("UNIDADE_MEDIDA"));
        it.FieldByName("COITOCITICMSSUBST").SetValue(v("OFICMSSUBST"));
        it.FieldByName("COITOCITBASESUBST").SetValue(v("OFICMSSUBSTBASE"));
        it.FieldByName("FICOD_OP").SetValue(v("FICOD_OP"));
        it.FieldByName("PCO_VENDA").SetValue(v("PCO_VENDA"));
        it.FieldByName("FORNECEDOR").SetValue(v("FNOME"));
        for (const char* c : {"RESERVADO", "ESTOQUE", "DISPONIVEL"})
            it.FieldByName(c).SetValue(v(c));
        Grava(it, "COITPERCFRETE", n("FOPERCFRETE"));
        Grava(it, "COITVALORFRETE", n("FOVALORFRETE"));
        if (N(it, "COITDESCONTO") <= 0 && n("FIPRODUTODESCONTO") > 0)
            Grava(it, "COITDESCONTO", n("FIPRODUTODESCONTO"));
        if (N(it, "COITVALORUNITARIO") <= 0) {
            // The supplier's price for the product wins, then the product's cost, then 0: a price
            // of 0 with a cost of 8.50 gives 8.50. The original value gets the same figure, since
            // the supplier percentage in quCotacaoSimplesItensBeforePost is applied to it.
            const double preco = n("PRECO") > 0 ? n("PRECO") : n("PCO_CUSTO") > 0 ? n("PCO_CUSTO") : 0;
            Grava(it, "COITVALORUNITARIO", preco);
            Grava(it, "COITVALORORIGINAL", preco);
        }
        // The quantity defaults to 1, so the item's total is not zero merely because no quantity
        // was typed.
        if (N(it, "COITQUANTIDADE") <= 0)
            Grava(it, "COITQUANTIDADE", 1);
        // The first positive rate is used: the supplier relation, then AIQ_IPI, then PRIPIENTRADA,
        // and otherwise 0. Unlike the price, IPI and ICMS are replaced on each call, even over a
        // typed rate.
        Grava(it, "COITIPI", n("FIPRODUTOIPI") > 0 ? n("FIPRODUTOIPI") : n("AIQ_IPI") > 0 ? n("AIQ_IPI")
                                                                                          : n("PRIPIENTRADA") > 0 ? n("PRIPIENTRADA") : 0);
        Grava(it, "COITICMS", n("FIPRODUTOICMS") > 0 ? n("FIPRODUTOICMS") : n("PRICMSENTRADA") > 0 ? n("PRICMSENTRADA") : 0);
        // Read before the query is closed, because its fields are no longer available afterwards.
        const QString operacao = q.FieldByName("FICOD_OP").AsString().trimmed();
        q.Close();
        if (!operacao.isEmpty()) {
            const QVariantList o = dmprod::Linha("select OFICMSSUBST, OFICMSDIFERENCIAL, OFICMSALIQINTDEST, ICMS, "
                                                 "OFPERCFORNECEDOR from AFVC0901 where COD_OP = :O",
                                                 {{"O", chaves::ValorOperacao(operacao)}});
            it.FieldByName("COITOCITICMSSUBST").SetValue(o.value(0));
            const double diferencial = o.value(1).toDouble();
            // A positive stored differential is used as it is. Otherwise it is the destination
            // rate minus the operation's ICMS: 18 and 12 give 6.
            Grava(it, "COITICMSDIFERENCIAL", diferencial > 0 ? diferencial : o.value(2).toDouble() - o.value(3).toDouble());
            Grava(it, "COITPERCFORNECEDOR", o.value(4).toDouble());
        }
    } catch (const std::exception& e) {
        // The query is closed on failure as well. An abort is passed on, while other errors are
        // recorded with the SQL text and shown, and fields already written to the item stay
        // written.
        q.Close();
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("TdmGlobal.AtualizarItemCotacaoSimples", e, q.SQLText());
        MostraAviso("Não foi possível abrir os dados do produto.\r" + TratarExcecao(e));
    }
}

void TdmCompras::quCotacaoSimplesItensBeforePost(db::DataSet& ds)
{
    TraceScope t("TdmGlobal.quCotacaoSimplesItensBeforePost");
    // The lock is decided by the header's situation, so it is checked before the item is
    // recalculated.
    BloquearCotacaoCompraSituacao(quCotacaoSimples.FieldByName("COBAIXADO").AsString().trimmed(),
                                  NumeroCotacao(quCotacaoSimples), SequenciaCotacao(quCotacaoSimples));
    if (dmprod::Valor("select count(*) from ACEC1101 where CODIGO = :P",
                      {{"P", ds.FieldByName("PRCODIGO").AsString().trimmed()}})
            .toInt() == 0)
        MostraErro("Este produto não consta no cadastro de produtos!");
    const double quantidade = N(ds, "COITQUANTIDADE");
    if (N(ds, "COITPERCFORNECEDOR") > 0) {
        // Works from the original value, so saving again does not reduce the price twice. With an
        // original of 100, 60 percent and quantity 2, the unit value becomes 60 and the commission
        // (100 - 60) * 2 = 80.
        const double o = N(ds, "COITVALORORIGINAL"), p = N(ds, "COITPERCFORNECEDOR") / 100;
        Grava(ds, "COITVALORUNITARIO", o - (o - p * o));
        Grava(ds, "COITCOMISSAOFORNECEDOR", (o - p * o) * quantidade);
    }
    // The total is rebuilt from quantity, price and discount on each save, so taxes from an
    // earlier save do not pile up. Continuing with 2 at 60 and a 10 percent discount: 120 - 12 =
    // 108.
    const double bruto = quantidade * N(ds, "COITVALORUNITARIO");
    Grava(ds, "COITVALORTOTAL", bruto - bruto * N(ds, "COITDESCONTO") / 100);
    // IPI is charged on the discounted value, before any tax is added: 10 percent of 108 is 10.80,
    // and the total becomes 118.80.
    Grava(ds, "COITOCITBASEIPI", N(ds, "COITVALORTOTAL"));
    Grava(ds, "COITOCITVALORIPI", N(ds, "COITIPI") > 0 ? N(ds, "COITIPI") / 100 * N(ds, "COITOCITBASEIPI") : 0);
    if (N(ds, "COITOCITVALORIPI") > 0)
        Grava(ds, "COITVALORTOTAL", N(ds, "COITVALORTOTAL") + N(ds, "COITOCITVALORIPI"));
    // The ICMS base already includes IPI, so this block must come after it. At 12 percent of
    // 118.80 the tax is 14.256 and the total rises to 133.056.
    Grava(ds, "COITOCITBASEICMS", N(ds, "COITVALORTOTAL"));
    Grava(ds, "COITOCITVALORICMS", N(ds, "COITICMS") > 0 ? N(ds, "COITICMS") / 100 * N(ds, "COITOCITBASEICMS") : 0);
    if (N(ds, "COITOCITVALORICMS") > 0)
        Grava(ds, "COITVALORTOTAL", N(ds, "COITVALORTOTAL") + N(ds, "COITOCITVALORICMS"));
    // When the two rates differ, the differential is recalculated from them, 18 - 12 = 6,
    // replacing the one brought from the operation. With equal rates or no base, the stored one
    // stays.
    if (N(ds, "COITOCITBASEICMS") > 0 && N(ds, "COITICMSALIQINTDEST") != N(ds, "COITICMS"))
        Grava(ds, "COITICMSDIFERENCIAL", N(ds, "COITICMSALIQINTDEST") - N(ds, "COITICMS"));
    // Uses the ICMS base and not the running total: 6 percent of 118.80 is 7.128. A negative
    // differential gives 0.
    Grava(ds, "COITVALORDIFAL",
          N(ds, "COITICMSDIFERENCIAL") > 0 ? N(ds, "COITICMSDIFERENCIAL") / 100 * N(ds, "COITOCITBASEICMS") : 0);
    // The substitution base is taken after ICMS has entered the total. With 133.056 and a
    // destination rate of 18, the value is 23.95008 - 14.256 = 9.69408.
    Grava(ds, "COITOCITBASESUBST", N(ds, "COITVALORTOTAL"));
    if (N(ds, "COITOCITICMSSUBST") > 0)
        Grava(ds, "COITOCITVALORSUBST",
              N(ds, "COITICMSALIQINTDEST") / 100 * N(ds, "COITOCITBASESUBST") - N(ds, "COITOCITVALORICMS"));
    else {
        // without substitution no substitution value may stay from an earlier save
        Grava(ds, "COITOCITICMSSUBST", 0);
        Grava(ds, "COITOCITVALORSUBST", 0);
    }
    // Only with the value 46 do substitution, DIFAL and freight enter the item's total; otherwise
    // this method leaves them out of it. They are added after all tax bases are fixed, so they
    // change none of them.
    if (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").trimmed().toInt() == 46) {
        for (const char* c : {"COITOCITVALORSUBST", "COITVALORDIFAL"})
            if (N(ds, c) > 0)
                Grava(ds, "COITVALORTOTAL", N(ds, "COITVALORTOTAL") + N(ds, c));
        // The header's freight value takes precedence, and the item's percentage applies only
        // without it. The percentage is taken on the total with taxes: 5 percent on 200 gives 210.
        const double frete = N(quCotacaoSimples, "COVALORFRETE");
        if (frete > 0)
            Grava(ds, "COITVALORTOTAL", N(ds, "COITVALORTOTAL") + frete);
        else if (N(ds, "COITPERCFRETE") > 0)
            Grava(ds, "COITVALORTOTAL", N(ds, "COITVALORTOTAL") + N(ds, "COITPERCFRETE") / 100 * N(ds, "COITVALORTOTAL"));
    }
    // The commission is added last, so it enters neither the tax bases nor the freight percentage.
    if (N(ds, "COITCOMISSAOFORNECEDOR") > 0)
        Grava(ds, "COITVALORTOTAL", N(ds, "COITVALORTOTAL") + N(ds, "COITCOMISSAOFORNECEDOR"));
    else
        Grava(ds, "COITCOMISSAOFORNECEDOR", 0);
    // The event comes after the whole calculation, so it receives the item with its final values.
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}
