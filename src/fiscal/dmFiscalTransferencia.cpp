// Documents made from other documents: the entry of a transfer in the receiving branch, copied from the exit
// document with the table's own column lists, and the import of a purchase order into the document open in
// quMov.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "fiscal/uServicosFiscal.h"
#include "core/uDataSetAcima.h"
#include "core/uPrincipal.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "search/uServicosPesquisa.h"
#include <QApplication>
#include <QCursor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>

using documento::Codigo;
using documento::Desligado;
using documento::Numero;
using documento::Texto;
using documento::TextoM;

namespace {

// The table's columns, each written once; the replaced ones take the literal given (written by StrToSQL).
QString ListaCopiaTransferencia(const QStringList& colunas, const QMap<QString, QString>& trocadas)
{
    // The copied columns keep the order they came in, because the insert's column list and this
    // select list are matched by position. A replacement is looked up by the trimmed, upper-case
    // name, so the keys of trocadas must be upper case, and a column without one is selected under
    // its own name. With the columns DOCUMENTO and SERIE_DOC and a replacement 'A' for SERIE_DOC,
    // the result is "DOCUMENTO, 'A'".
    QStringList r;
    for (const QString& c : colunas)
        r << trocadas.value(c.trimmed().toUpper(), c);
    return r.join(", ");
}

} // namespace

// ---------------------------------------------------------------- the entry of a transfer
void TdmFiscal::EmitirEntradaTransferencia(const QString& sDocumento, const QString& sCliente,
                                           const QString& sOperacao, const QString& sFilial, const QString& sSerie,
                                           bool bPerguntar)
{
    // Works out the new document's key first (series, operation, supplier, branch), refuses if
    // that key exists, and only then copies header and items. Each return before the copy leaves
    // the database as it was.
    TraceScope t("[TdmGlobal.EmitirEntradaTransferencia]");
    // The entry's series depends on the company parameter alone, not on sSerie: "T" gives "A" and
    // every other value, empty included, gives "1".
    const QString serieEntrada = dm_.ParamEmpresa("NFTRANSFERENCIA") == "T" ? "A" : "1";
    t("sSerieRef=" + serieEntrada);
    if (bPerguntar &&
        MostraPergunta(QStringLiteral("Tem certeza de que deseja emitir transferência de entrada desse documento?"),
                       {"Sim", "Não"}) != "Sim")
        return;
    // The entry's operation is the one named in the exit operation's own record. If it is not of
    // an entry type it is cleared, so that it meets the same refusal below as a missing one.
    QString operacaoEntrada = TextoM(Operacao(sOperacao, "OFCODIGOALTERNATIVO"), "OFCODIGOALTERNATIVO");
    if (!operacaoEntrada.isEmpty() && !documento::TipoEntrada(TextoM(Operacao(operacaoEntrada, "TIPO_OP"), "TIPO_OP"))) {
        t(QStringLiteral("sOperacaoEntrada não é TIPO_OP em 5,A,D,0"));
        operacaoEntrada.clear();
    }
    if (operacaoEntrada.isEmpty()) {
        // When the caller does not want questions, the method stops here without a message and
        // nothing tells the caller that no entry was made.
        if (bPerguntar)
            MostraAviso("Operação Código \"" + sOperacao + "\" não possui \"Outra Operação\", do tipo entrada, em seu "
                                                           "cadastro!",
                        true);
        return;
    }
    // The exit document's customer stands for the receiving side: its stock location gives both
    // the location for the items and the destination branch. With several locations the lowest
    // CODIGO is taken.
    const QVariantMap local = Ler("select first 1 CODIGO, LEFILIAL from ACEC1401 where CLCODIGO = :C order by CODIGO",
                                  {sCliente});
    const QString codigoLocal = TextoM(local, "CODIGO");
    QString filialDestino = TextoM(local, "LEFILIAL");
    if (filialDestino.isEmpty()) {
        // asked also when the caller does not talk to the user: the branch is the user's decision
        if (MostraPergunta(QStringLiteral("Filial não vinculada no cadastro de localização de estoque. Desejar continuar e "
                                          "lançar na filial desse documento?"),
                           {"Sim", "Não"}) == "Não")
            return;
        // The entry then goes to the branch of the exit document itself.
        filialDestino = sFilial;
    }
    // Two steps lead from a branch to a supplier: the location row of that branch with codigoLocal
    // gives a customer code, and the supplier sharing that customer code gives FCOD. An empty
    // result means that either step found nothing.
    auto fornecedorDaFilial = [&](const QString& filial) {
        const QString cliente = TextoM(Ler("select first 1 CLCODIGO from ACEC1401 where LEFILIAL = :F and CODIGO = :L",
                                           {filial, codigoLocal}),
                                       "CLCODIGO");
        if (cliente.isEmpty())
            return QString();
        return TextoM(Ler("select first 1 FCOD from AUGC0501 where CLCODIGO = :C order by FCOD", {cliente}), "FCOD");
    };
    // The sending branch is tried first, as it is the one that supplies the goods; the destination
    // branch is only a second choice.
    QString fornecedor = fornecedorDaFilial(sFilial);
    if (fornecedor.isEmpty())
        fornecedor = fornecedorDaFilial(filialDestino);
    // The supplier fills COD_CLI, which is part of the entry's key, so no entry can be written
    // without one.
    if (fornecedor.isEmpty()) {
        MostraAviso(QStringLiteral("Fornecedor referente não cadastrado."), true);
        return;
    }
    const QString existe = "select first 1 1 as EXISTE from ACEM1401 where DOCUMENTO = :D and SERIE_DOC = :S and"
                           " COD_CLI = :C and OPERACAO_DOC = :O and LOCAL_DOC = :F";
    // The values are positional and must follow the order of the markers in existe: document,
    // series, supplier, operation, branch. The same five values identify the header that the copy
    // is about to write.
    const QVariantList chaveEntrada{Codigo(sDocumento), serieEntrada, fornecedor, Codigo(operacaoEntrada), filialDestino};
    if (!Ler(existe, chaveEntrada).isEmpty()) {
        t(existe);
        MostraAviso(QStringLiteral("Já existe um documento com esse número e série de entrada! Operação Abortada."), true);
        return;
    }
    // Reading the column names from the database means that a column added to either table is
    // copied without a change here, unless it needs a replacement of its own.
    const QStringList colunasCabecalho = dm_.RetornarCampos("ACEM1401", ",").split(',', Qt::SkipEmptyParts);
    const QStringList colunasItem = dm_.RetornarCampos("ACEM14IT", ",").split(',', Qt::SkipEmptyParts);
    // The operation is written into the select without quotes, so it passes through an integer
    // first; " 12 " becomes 12.
    const QString operacaoLiteral = QString::number(operacaoEntrada.trimmed().toInt());
    // DOCUMENTO is not replaced, so the entry carries the same number as the exit and differs from
    // it by series, customer, operation and branch. The where clause still uses the exit's key,
    // which finds the row to copy.
    const QString cabecalho =
        "insert into ACEM1401 (" + colunasCabecalho.join(", ") + ") select " +
        ListaCopiaTransferencia(colunasCabecalho, {{"SERIE_DOC", StrToSQL(serieEntrada)}, {"OPERACAO_DOC", operacaoLiteral},
                                      {"COD_CLI", StrToSQL(fornecedor)}, {"LOCAL_DOC", StrToSQL(filialDestino)}}) +
        " from ACEM1401 where DOCUMENTO = :DOCUMENTO and SERIE_DOC = :SERIE and COD_CLI = :CLIENTE and"
        " OPERACAO_DOC = :OPERACAO and LOCAL_DOC = :FILIAL";
    // The item table has other names for the same key parts (SERIE, COD_OP, MELOCAL) and also
    // takes the receiving stock location. Its markers stand in the same order as the header's, so
    // one list of values serves both statements.
    const QString itens =
        "insert into ACEM14IT (" + colunasItem.join(", ") + ") select " +
        ListaCopiaTransferencia(colunasItem, {{"SERIE", StrToSQL(serieEntrada)}, {"COD_OP", operacaoLiteral},
                                 {"COD_CLI", StrToSQL(fornecedor)}, {"MELOCAL", StrToSQL(filialDestino)},
                                 {"LECODIGO", StrToSQL(codigoLocal)}}) +
        " from ACEM14IT where DOCUMENTO = :DOCUMENTO and SERIE = :SERIE and COD_CLI = :CLIENTE and COD_OP = :OPERACAO"
        " and MELOCAL = :FILIAL";
    // Declared outside the try so that the handler can report the statement that was running when
    // it failed.
    QString sql;
    try {
        // Header and items are copied as one unit, the header first.
        dm_.UmaUnidade("SP_TRANSFERENCIA_ENTRADA", [&] {
            for (const QString& s : {cabecalho, itens}) {
                sql = s;
                Executa(s, {Codigo(sDocumento), sSerie, sCliente, Codigo(sOperacao), sFilial});
            }
        });
    } catch (const db::EAbort&) {
        // An abort goes on to the caller as it is, without being reported as a database error.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.EmitirEntradaTransferencia", e, sql);
        MostraErro("Não foi possível inserir documento de transferência.\r" + TratarExcecao(e));
    }
    if (!bPerguntar) {
        MostraAviso(QStringLiteral("Documento de transferência gerado com sucesso."));
        return;
    }
    if (MostraPergunta(QStringLiteral("Operação efetuada com sucesso!\rDeseja Abrir Documento?"), {"Sim", "Não"}) != "Sim")
        return;
    // The entry screen is opened before the document is loaded into it. The key passed is the new
    // one, with the supplier in the customer's place.
    ExecutarItemPrincipal("miPrincFaturamentoEntrada");
    CarregarDocumento(sDocumento, fornecedor, serieEntrada, operacaoEntrada, filialDestino);
}

// ---------------------------------------------------------------- a purchase order into the current document
void TdmFiscal::ImportaOrdemCompraNotaFiscalCorrente(int iOrdem)
{
    TraceScope t("[TdmGlobal.ImportaOrdemCompraNotaFiscalCorrente]");
    // Both data sets belong to the search side and may be null, so each use below is either
    // guarded or comes after the check that refuses a missing order.
    db::DataSet* compra = DataSetAcima(ServicosFiscal().OrdemCompra);
    db::DataSet* compraItem = DataSetAcima(ServicosFiscal().OrdemCompraItens);
    // in every case: the cursor, the rules and the controls back, the order closed
    documento::Ampulheta ampulheta;
    quMov.DisableControls();
    quMovItem.DisableControls();
    // The order items' rule is taken off for the whole import, because the loop at the end posts
    // each of them to record the received quantity. It is kept here to be put back by Fim.
    db::DataSet::Event regraCompraItem = compraItem ? std::exchange(compraItem->BeforePost, nullptr) : nullptr;
    const db::DataSet::Event regraCabecalho = quMov.BeforePost;
    // Its destructor runs on every way out, the user's refusal and exceptions included. It holds
    // references to the two saved rules, so it must be declared after them and thus be destroyed
    // before them.
    struct Fim {
        TdmFiscal& f;
        db::DataSet* compra;
        db::DataSet* compraItem;
        db::DataSet::Event& regraCompraItem;
        const db::DataSet::Event& regraCabecalho;
        ~Fim()
        {
            if (compraItem)
                compraItem->BeforePost = regraCompraItem;
            // Needed when saving the header throws, since the line that normally puts the rule
            // back is then skipped.
            f.quMov.BeforePost = regraCabecalho;
            f.quMov.EnableControls();
            f.quMovItem.EnableControls();
            for (db::DataSet* d : {compraItem, compra})
                if (d) {
                    // An exception leaving a destructor would end the program, so a failed close
                    // is swallowed and the other data set is still closed.
                    try {
                        d->Close();
                    } catch (...) {
                    }
                }
        }
    } fim{*this, compra, compraItem, regraCompraItem, regraCabecalho};
    if (MostraPergunta(QStringLiteral("Tem certeza de que deseja importar Ordem de Compra?"), {"Sim", "Não"}) != "Sim")
        return;
    // The loader is optional. If it is not set, nothing is loaded here and the check below judges
    // the order by the state of the data sets.
    if (const auto& carrega = ServicosPesquisa().CarregarCompras)
        carrega(QString::number(iOrdem));
    if (!compra || !compra->Active() || compra->IsEmpty() || !compraItem) {
        MostraAviso(QStringLiteral("Ordem de Compra Inválida!"), true);
        return;
    }
    // A document already being edited or inserted receives the order; otherwise a new one is
    // started.
    if (quMov.State() != db::DataSetState::dsEdit && quMov.State() != db::DataSetState::dsInsert)
        quMov.Append();
    // the number is read under the numbering lock of the series and branch and the header saved before it is let go
    dm_.UmaUnidade("SP_IMPORTA_ORDEM_COMPRA", [&] {
        // The lock must come before the maximum is read; taken later, two stations could read the
        // same last number.
        TravaNumeracaoDocumento("01", dm_.FilialAtual());
        const int ultimo = Ler("select max(DOCUMENTO) as M from ACEM1401 where SERIE_DOC = '01' and LOCAL_DOC = :F",
                               {dm_.FilialAtual()})
                               .value("M")
                               .toInt();
        // With 41 as the last number this writes "000042". Without any document in the series the
        // maximum is null, toInt gives 0 and the first number is "000001".
        quMov.FieldByName("DOCUMENTO").SetAsString(QString::number(ultimo + 1).rightJustified(6, '0'));
        quMov.FieldByName("SERIE_DOC").SetAsString("01");
        quMov.FieldByName("COD_CLI").SetAsString(Texto(*compra, "CODIGO_FORNECEDOR"));
        // An operation the user has already chosen is kept; otherwise the lowest code of type '5'
        // is used.
        if (Texto(quMov, "OPERACAO_DOC").trimmed().isEmpty())
            quMov.FieldByName("OPERACAO_DOC")
                .SetAsString(TextoM(Ler("select first 1 COD_OP from AFVC0901 where TIPO_OP = '5' order by COD_OP"),
                                    "COD_OP"));
        quMov.FieldByName("TAB_VENC").SetAsString(Texto(*compra, "CONDICAO_PAGAMENTO"));
        quMov.FieldByName("TRANSPORTADORA").SetAsString(Texto(*compra, "TRANSPORTADOR"));
        quMov.FieldByName("OBSERVACAO_NF").SetAsString(Texto(*compra, "OBSERVACAO"));
        quMov.FieldByName("MECOMPRADOR").SetAsString(Texto(*compra, "OCCOMPRADOR").left(30));
        // numbering and the header's checks do not run for it
        quMov.BeforePost = nullptr;
        // Saving inside the unit makes the new number visible in the table while the lock is still
        // held.
        dm_.SalvarAlteracoes(quMov);
        quMov.BeforePost = regraCabecalho;
    });
    // The key is read only now, because number, series, supplier and operation were set above. The
    // items must be loaded for it before any is appended.
    const ChaveDocumento c = ChaveCabecalho();
    CarregaDocumentoItem(c.documento, c.cliente, c.serie, c.operacao, c.filial, true);
    // The order is taken as received in full: a line of 10 units makes a document item of 10, also
    // 10 in the printed quantity, and marks 10 as received on the order. Only the order items'
    // rule is off; quMovItem keeps its own, so Post may still refuse an item.
    for (compraItem->First(); !compraItem->Eof(); compraItem->Next()) {
        quMovItem.Append();
        quMovItem.FieldByName("CODIGOPRODUTO").SetAsString(Texto(*compraItem, "CODIGO"));
        quMovItem.FieldByName("QUNATIDADEPRODUTO").SetAsFloat(Numero(*compraItem, "QUANTIDADE"));
        quMovItem.FieldByName("MEITQUANTIDADEIMPRESSA").SetAsFloat(Numero(*compraItem, "QUANTIDADE"));
        quMovItem.FieldByName("VALOR_UNITARIOPRODUTO").SetAsFloat(Numero(*compraItem, "VALOR_UNITARIO"));
        quMovItem.Post();
        compraItem->Edit();
        compraItem->FieldByName("QUANTIDADE_RECEBIDA").SetAsFloat(Numero(*compraItem, "QUANTIDADE"));
        compraItem->Post();
    }
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}
