// Stock counts: a group's products into the count being typed, a product's general line as the sum of
// its locations, the completion of a count that lacks general lines, and the opening count of a new product.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "search/uPesquisaGeral.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>

using documento::Codigo;
using documento::Numero;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;

namespace {

// The unit, prices and rates of a product, read for a count line written by statement.
struct ProdutoBalanco {
    QString unidade, localizacao, gerans;
    double venda = 0, custo = 0, ipi = 0, icms = 0;
};

} // namespace

// Reads the product codes of the chosen group first and then adds them to the open count through
// quMovItem, one line for each code. The count must already be loaded, since the lines go into
// whatever document that dataset holds.
void TdmFiscal::InserirProdutosBalancoPorGrupo()
{
    TraceScope t("[TdmGlobal.InserirProdutosBalancoPorGrupo]");
    QString grupo, descricao, r3;
    // Closing the search without a choice, or choosing a blank code, ends the method before
    // anything is read.
    if (!SelecionaPesquisaGeral(tpGrupo, grupo, descricao, r3, "CODIGO", "DESCRICAO") || grupo.trimmed().isEmpty())
        return;
    if (MostraPergunta("Grupo escolhido: " + descricao + "\r" +
                           "Deseja inserir na contagem os produtos vinculados a este grupo?",
                       {"Inserir", "Cancelar"}) != "Inserir") {
        MostraAviso(QStringLiteral("Operação Cancelada !"));
        return;
    }
    // The text is kept outside the try block so that the handler can record it with the error.
    const QString sql = QStringLiteral("select CODIGO from ACEC1101 where GRUPO = :GRUPO order by CODIGO");
    QStringList produtos;
    try {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quAux");
        q.SetSQLText(sql);
        q.ParamByName("GRUPO").SetAsString(grupo.trimmed());
        q.Open();
        for (; !q.Eof(); q.Next())
            produtos << q.Fields(0).AsString();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.InserirProdutosBalancoPorGrupo", e, sql);
        MostraAviso("Não foi possível abrir os dados de produtos para inserção dos registros da contagem.\r" +
                    TratarExcecao(e));
        // A list cut short is thrown away: if reading fails after three codes, none of the three
        // is inserted.
        produtos.clear();
    }
    for (const QString& p : produtos) {
        // The line goes through the dataset, with the product code as the one value set here; the
        // quantity is left for the user to type. The work is confirmed after each line, so a
        // failure on the fifth product leaves the first four in the count.
        quMovItem.Append();
        quMovItem.FieldByName("CODIGOPRODUTO").SetAsString(p);
        quMovItem.Post();
        dm_.ConfirmaRetendo();
    }
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}

// Works out the general line of a product as the sum over the stock locations and writes it into
// the current count, either by statement or through the open dataset. The quantity of one location
// may come from the caller, for a line whose new value is not yet in the database.
void TdmFiscal::InserirBalancoItemGeral(const QString& sProduto, const QString& sLocalExcluido,
                                        double rQuantidadeExcluido, bool bRecarregar, bool bSemPergunta,
                                        bool bUsarDocumentos, bool bInserirDireto, const QString& sDocumentos)
{
    TraceScope t("[TdmGlobal.InserirBalancoItemGeral]");
    if (!bSemPergunta &&
        MostraPergunta(QStringLiteral("Deseja lançar balanço geral do item, somando todos locais de estoque?"),
                       {"Não", "Sim"}) != "Sim")
        return;
    QStringList locais;
    {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quAux");
        q.SetSQLText("select CODIGO from ACEC1401 order by CODIGO");
        q.Open();
        for (; !q.Eof(); q.Next())
            locais << q.Fields(0).AsString();
    }
    // The list may carry quotes, as in '12','15'; they are removed when the number is bound. Empty
    // parts are dropped, so an empty text gives no documents, and the location balances are used
    // even when bUsarDocumentos is set.
    const QStringList documentos = sDocumentos.split(',', Qt::SkipEmptyParts);
    double total = 0;
    for (const QString& local : locais) {
        // The location supplied by the caller is left out here because its quantity is added after
        // the loop. With 10, 4 and 6 in locations 1, 2 and 3, and location 2 passed with 9, the
        // total is 10 + 6 + 9 = 25. A quantity of 0 means no exclusion, and the sum is 20.
        if (rQuantidadeExcluido != 0 && local.trimmed() == sLocalExcluido.trimmed())
            continue;
        if (bUsarDocumentos && !documentos.isEmpty()) {
            // The first listed document with a line for this location supplies the quantity, and
            // the rest are not read, so a location counted twice is not added twice. With 12,15
            // and a line in both, document 12 counts. A location in none of them adds nothing.
            for (const QString& d : documentos) {
                const QVariantMap r = Ler("select first 1 QUNATIDADEPRODUTO from ACEM14IT where CODIGOPRODUTO = :PRODUTO"
                                          " and LECODIGO = :LOCAL and SERIE = 'AC' and DOCUMENTO = :DOCUMENTO and"
                                          " coalesce(BAIXA, '') <> 'C' order by SEQUENCIA",
                                          {sProduto, local, Codigo(QString(d).remove('\''))});
                if (!r.isEmpty()) {
                    total += NumeroM(r, "QUNATIDADEPRODUTO");
                    break;
                }
            }
        } else {
            // The three variables receive results that the call hands back; the sum uses the
            // return value alone.
            double saldo = 0, entrada = 0, saida = 0;
            total += QuantidadeLocalProduto(local, sProduto, saldo, entrada, saida);
        }
    }
    // A general line is one without a location, stored as null or as an empty text, and the
    // condition accepts both. The same condition and values serve the count and the delete, so
    // what is deleted is exactly what was found.
    const QVariantList geral{Codigo(Texto(quMov, "DOCUMENTO")), Texto(quMov, "LOCAL_DOC"), sProduto};
    const QString condicaoGeral = " DOCUMENTO = :DOCUMENTO and MELOCAL = :MELOCAL and CODIGOPRODUTO = :PRODUTO and"
                                  " SERIE = 'AC' and (LECODIGO is null or LECODIGO = '')";
    if (Ler("select count(*) as N from ACEM14IT where" + condicaoGeral, geral).value("N").toInt() > 0) {
        const QString descricao = TextoM(Ler("select DESCRICAO from ACEC1101 where CODIGO = :CODIGO", {sProduto}),
                                      "DESCRICAO");
        if (MostraPergunta("Produto \"" + descricao +
                               "\" já possui um balanço lançado no estoque geral. Deseja excluir esse lançamento ?",
                           {"Sim", "Não"}) == "Sim") {
            dm_.ExecutaNaQuery("InserirBalancoItemGeral", "delete from ACEM14IT where" + condicaoGeral, dm_.quExec,
                               geral);
            // The delete went past quMovItem, which would go on showing the removed line until it
            // is read again.
            if (bRecarregar)
                CarregaDocumentoItem(Texto(quMov, "DOCUMENTO"), Texto(quMov, "COD_CLI"), Texto(quMov, "SERIE_DOC"),
                                     Texto(quMov, "OPERACAO_DOC"), Texto(quMov, "LOCAL_DOC"), true);
        }
    }
    const double quantidade = rQuantidadeExcluido + total;
    if (bInserirDireto) {
        ItemDocumentoNovo i;
        i.filial = Texto(quMov, "LOCAL_DOC");
        i.documento = Texto(quMov, "DOCUMENTO");
        // On a document without lines the maximum is null and reads as 0, so the first sequence is
        // 1; with 7 as the highest, the new line gets 8.
        i.sequencia = Ler("select max(SEQUENCIA) as M from ACEM14IT where DOCUMENTO = :DOCUMENTO and MELOCAL = :MELOCAL",
                          {Codigo(i.documento), i.filial})
                          .value("M")
                          .toInt() +
                      1;
        i.quantidade = quantidade;
        // Client, series, operation, prices and rates are copied from the row on which quMovItem
        // stands, while the product comes from the argument. The caller must therefore leave the
        // dataset on a line of that product.
        i.cliente = Texto(quMovItem, "COD_CLI");
        i.serie = Texto(quMovItem, "SERIE");
        i.operacao = Texto(quMovItem, "COD_OP");
        i.data = quMov.FieldByName("DATA").AsDate();
        i.hora = QTime::currentTime();
        i.produto = sProduto;
        i.valorUnitario = Numero(quMovItem, "VALOR_UNITARIOPRODUTO");
        i.precoVenda = Numero(quMovItem, "PCO_VENDA");
        i.precoCusto = Numero(quMovItem, "PCO_CUSTO");
        i.unidade = Texto(quMovItem, "UNIDADE_MEDIDA");
        i.ipi = Numero(quMovItem, "IPI_ITEM");
        i.icms = Numero(quMovItem, "ICMS_ITEM");
        i.total = Numero(quMovItem, "VALOR_TOTAL_UNIT");
        InseriItemAcem14it(i);
    } else {
        // Here the line goes in through the dataset, which supplies its own keys and runs whatever
        // is attached to its events.
        quMovItem.Append();
        quMovItem.FieldByName("CODIGOPRODUTO").SetAsString(sProduto);
        quMovItem.FieldByName("QUNATIDADEPRODUTO").SetAsFloat(quantidade);
        quMovItem.Post();
    }
}

// Completes a count in which products have location lines but no general line. A count without
// location lines passes untouched. The user may have the lines created or stop, in which case
// EAbort reaches the caller.
void TdmFiscal::MovVerificaBalancoGeral(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                                        const QString& sOperacao, const QString& sFilial, const QDate& dData)
{
    TraceScope t("[TdmGlobal.MovVerificaBalancoGeral]");
    const QVariantList chave = documento::ChaveItens(sDocumento, sSerie, sCliente, sOperacao, sFilial);
    const QString itens = QString(" from ACEM14IT It where") + documento::CondicaoItens();
    if (Ler("select count(*) as N" + itens + " and coalesce(It.LECODIGO, '') <> ''", chave).value("N").toInt() == 0)
        return;
    QStringList faltam;
    {
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quAux");
        // The sum counts the general lines of a product. One general and two location lines give
        // 1, and the product is complete; two location lines alone give 0, and it goes on the
        // list.
        q.SetSQLText("select It.CODIGOPRODUTO, sum(case when coalesce(It.LECODIGO, '') = '' then 1 else 0 end)" + itens +
                     " group by It.CODIGOPRODUTO");
        for (int i = 0; i < chave.size(); ++i)
            q.GetParams()[i].SetValue(chave[i]);
        q.Open();
        for (; !q.Eof(); q.Next())
            if (q.Fields(1).AsInteger() == 0)
                faltam << q.Fields(0).AsString();
    }
    if (faltam.isEmpty())
        return;
    if (MostraPergunta(QStringLiteral("Balanço possui itens sem balanço geral! \rDeseja inserir balanço automaticamente com os estoques dos locais ou abortar gravação?"),
                       {"Automático", "Abortar"}) != "Automático")
        throw db::EAbort();
    for (const QString& produto : faltam) {
        ItemDocumentoNovo i;
        i.filial = sFilial;
        i.documento = sDocumento;
        // The maximum is read again for each product because the insert before it has raised it:
        // starting from 8, two products get 9 and 10.
        i.sequencia = NumeroM(Ler("select max(It.SEQUENCIA) as M" + itens, chave), "M") + 1;
        // The quantity is the stock of the locations as of the date of the count, not as of today.
        i.quantidade = PosicaoEstoquePassadoLocalSomatorio(produto, dData, true, QString(), false, false, true, false);
        i.cliente = sCliente;
        i.data = dData;
        i.hora = QTime::currentTime();
        i.serie = sSerie;
        i.operacao = sOperacao;
        i.produto = produto;
        // Only the unit is fetched from the product; prices and rates keep the initial values of
        // the structure.
        i.unidade = TextoM(Ler("select UNIDADE_MEDIDA from ACEC1101 where CODIGO = :CODIGO", {produto}), "UNIDADE_MEDIDA");
        InseriItemAcem14it(i);
    }
    // The lines were written by statement, so the dataset has to be loaded again to show them.
    CarregaDocumentoItem(sDocumento, sCliente, sSerie, sOperacao, sFilial, true);
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}

// Gives a product its opening count: a header of series "AC", one general line and, where stock is
// kept by location, one line for each location.
void TdmFiscal::VerificaBalancoInicialProduto(const QString& sProduto)
{
    TraceScope t("[TdmGlobal.VerificaBalancoInicialProduto]");
    const QVariantMap pr = Ler("select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, AIQ_IPI, PERCENTUAL_ICMS, LOCALIZACAO,"
                               " PRGERANS from ACEC1101 where CODIGO = :CODIGO",
                               {sProduto});
    // The normal opening count is zero and dated a month back, so that movements entered today
    // fall after it. On the last days of a long month the date moves to the end of the shorter
    // one: 31 March gives the last day of February.
    QDate data = QDate::currentDate().addMonths(-1);
    double quantidade = 0;
    // In this case the product starts with one unit, registered through the sibling package, and
    // the count carries today's date.
    if (dm_.ParamEmpresa("PRAPLICACAO") == "C" && TextoM(pr, "PRGERANS") == QStringLiteral("Ú")) {
        quantidade = 1;
        data = QDate::currentDate();
        // one unit registered, no window
        QVariantList a{QString(), sProduto, QString(), QString(), QString(), QString(), QString(), 0, 0, QString(), false,
                       1, QString(), QString(), QString(), QString(), QString(), true};
        siblings::Call("Mor3Out70", "SelecionaNumerosSerie", a);
    }
    bProdutoNovoCorrente = true;
    DocumentoNovo d;
    d.data = data;
    d.serie = "AC";
    d.filial = dm_.FilialAtual();
    d.horaSaida = QTime::currentTime().toString("HH:mm");
    d.cliente = "00000";
    d.operacao = "00000";
    const QString documento = InseriDocumentoAcem1401(d);
    // Without a header number no line could be attached, so nothing more is written.
    if (documento.isEmpty())
        return;
    // Builds one count line from the values read above. The general line and the location lines
    // share it, and differ in sequence, location and quantity.
    auto linha = [&](int sequencia, const QString& local, double q) {
        ItemDocumentoNovo i;
        i.filial = d.filial;
        i.documento = documento;
        i.sequencia = sequencia;
        i.quantidade = q;
        i.cliente = "00000";
        i.data = data;
        i.serie = "AC";
        i.operacao = "00000";
        i.produto = sProduto;
        i.valorUnitario = i.precoVenda = NumeroM(pr, "PCO_VENDA");
        i.precoCusto = NumeroM(pr, "PCO_CUSTO");
        i.unidade = TextoM(pr, "UNIDADE_MEDIDA");
        i.ipi = NumeroM(pr, "AIQ_IPI");
        i.icms = NumeroM(pr, "PERCENTUAL_ICMS");
        i.hora = QTime::currentTime();
        i.observacao = QStringLiteral("Balanço Automático");
        i.local = local;
        InseriItemAcem14it(i);
    };
    // An empty location is what makes this the general line; it takes sequence 1, ahead of the
    // locations.
    linha(1, QString(), quantidade);
    t("Inseriu balanço Geral com Quantidade " + QString::number(quantidade));
    if (dm_.ParamEmpresa("LOCALESTOQUE") != "S")
        return;
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quProdLocal");
    q.SetSQLText("select CODIGO from ACEC1401 order by CODIGO");
    q.Open();
    // The counter starts at 1 and the sequence is one more, so three locations get 2, 3 and 4
    // after the general line.
    for (int n = 1; !q.Eof(); q.Next(), ++n) {
        const QString local = q.Fields(0).AsString();
        // The quantity goes to the product's own location and the others get zero. With one unit,
        // and locations 1, 2 and 3 of which 2 is its own, the lines read 0, 1 and 0, which add up
        // to the general line.
        const double ql = local.trimmed() == TextoM(pr, "LOCALIZACAO") ? quantidade : 0;
        linha(n + 1, local, ql);
        t("Inseriu balanço para o local de estoque Cód. " + local + " com Quantidade " + QString::number(ql));
    }
}
