// The items of chosen exit documents imported into the current return: the quantity still returnable, the
// exit item's prices and taxes (a partial return takes its share of them), and the company's return policy
// (time limit, warranty, unofficial series, unbilled items).
#include "invoicing/uDevolucaoRegras.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "invoicing/uPesqDocSai.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/Query.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaGeral.h"
#include "sales/dmVendas.h"
#include "shared/uGlobal.h"
#include <QDateTime>
#include <QHash>
#include <cmath>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>

using nf::N;
using nf::P;
using nf::T;

namespace {

// ADEC01DEIT <- the exit item's column, copied as they are.
const std::pair<const char*, const char*> dviColunas[] = {
    {"PRCODIGO", "CODIGOPRODUTO"}, {"DEITDESCONTO", "DESCONTOPRODUTO"}, {"DEITVALOR", "VALOR_UNITARIOPRODUTO"},
    {"DEITICMSSUBST", "MEITICMSSUBST"}, {"DEITICMSCREDITOPERC", "MEITICMSCREDITOPERC"},
    {"DEITREFERENCIASERIE", "SERIE"}, {"DEITREFERENCIALOCAL", "MELOCAL"},
    {"DEITREFERENCIADATA", "DATA"}, {"DEITREFERENCIACLCODIGO", "COD_CLI"}, {"DEITREFERENCIAOFCODIGO", "COD_OP"},
    {"DEITREFERENCIASEQUENCIA", "SEQUENCIA"}, {"DEITCHAVEREFERENTE", "MENFEIDNOTA"},
    {"DEITNUMEROSERIE", "MEITNUMEROSERIE"}, {"DEITCUSTOMEDIO", "MEITCUSTOMEDIO"},
};
// ADEC01DEIT <- the exit item's values that a partial return takes in proportion.
const std::pair<const char*, const char*> dviValores[] = {
    {"DEITVALORTOTAL", "VALOR_TOTAL_UNIT"}, {"DEITVALORSUBST", "MEITVALORSUBST"}, {"DEITBASEICMS", "MEITBASEICMS"},
    {"DEITVALORICMS", "MEITVALORICMS"}, {"DEITBASESUBST", "MEITBASESUBST"}, {"DEITBASEIPI", "MEITBASEIPI"},
    {"DEITVALORIPI", "TOTAL_IPI_ITEM"}, {"DEITICMSCREDITOVALOR", "MEITICMSCREDITOVALOR"},
    {"DEITVALORDESONERACAO", "MEITVALORDESONERACAO"},
};

// The return item's insert: the keys and quantities, the copied columns, the reference and rates, the shared values,
// the operation and, when the stock has a place, the place.
QString dviInsercao(bool comLocal)
{
    // The import binds its values by position, so this order and that of its value list must
    // change together. There are 6 keys and quantities, 14 copied columns, 3 for the reference and
    // rates, 9 shared values and the operation: 33, or 34 with LECODIGO.
    QStringList nomes{"DECODIGO", "DELOCAL", "DEITSEQUENCIA", "DEITQUANTIDADEVENDIDA", "DEITQUANTIDADE",
                      "DEITQUANTIDADEIMPRESSA"};
    for (const auto& [coluna, campo] : dviColunas)
        nomes << coluna;
    nomes << "DEITREFERENCIADOCUMENTO" << "DEITICMS" << "DEITIPI";
    for (const auto& [coluna, campo] : dviValores)
        nomes << coluna;
    nomes << "OFCODIGO";
    if (comLocal)
        nomes << "LECODIGO";
    QStringList marcas;
    for (qsizetype i = 0; i < nomes.size(); ++i)
        marcas << "?";
    return "insert into ADEC01DEIT (" + nomes.join(", ") + ") values (" + marcas.join(", ") + ")";
}

// Rounds to the nearest cent, halves away from zero. 1.005 * 100 is 100.49999999999999 in binary
// and would round down to 1.00; the added 1e-9 lifts it over the half and gives 1.01.
double dviCentavos(double v) { return std::round(v * 100 + (v >= 0 ? 1e-9 : -1e-9)) / 100; }

// The exit item's columns the import reads: its keys, quantities and rates, and those it copies (the document's
// key comes from the document).
QString dviColunasSaida()
{
    QStringList nomes{"DOCUMENTO", "SERIE", "COD_CLI", "COD_OP", "MELOCAL", "SEQUENCIA", "CODIGOPRODUTO",
                      "QUNATIDADEPRODUTO", "DATA", "VEITSEQUENCIA", "MEITQUANTIDADEIMPRESSA", "ICMS_ITEM", "IPI_ITEM"};
    // A column already in the first list, such as SERIE or DATA, is not named twice. MENFEIDNOTA
    // is passed over because dviSelecao takes it from Doc, where the copy later finds it under the
    // same name.
    for (const auto& [coluna, campo] : dviColunas)
        if (!nomes.contains(campo) && qstrcmp(campo, "MENFEIDNOTA") != 0)
            nomes << campo;
    for (const auto& [coluna, campo] : dviValores)
        nomes << campo;
    return "It." + nomes.join(", It.");
}

// The exit items of the chosen documents (the condition is the exit search's own, on It), with only the columns
// the import reads: the whole item row is some 200 columns, and the server sorted them all.
QString dviSelecao(const QString& condicaoItem)
{
    static const QString colunas = dviColunasSaida();
    // The left joins keep an exit item whose product or document row is absent. The condition sits
    // in parentheses so that an "or" inside it cannot bypass the test on DOCUMENTO, and it must
    // call the item table It.
    return "select " + colunas + ", Prod.DESCRICAO as PRDESCRICAO, Prod.PRGARANTIA, Doc.CRDOCUMENTO, "
           "Doc.COD_PEDIDO as DOCPEDIDO, Doc.MENFEIDNOTA from ACEM14IT It left join ACEC1101 Prod on Prod.CODIGO = "
           "It.CODIGOPRODUTO left join ACEM1401 Doc on Doc.DOCUMENTO = It.DOCUMENTO and Doc.SERIE_DOC = It.SERIE and "
           "Doc.COD_CLI = It.COD_CLI and Doc.OPERACAO_DOC = It.COD_OP and Doc.LOCAL_DOC = It.MELOCAL where "
           "It.DOCUMENTO is not null and (" + condicaoItem + ")";
}

const RegistroInstrucoes dviInstrucoes{"TfmDevolucao.ImportarSaidaMercadoria", [] {
    // The user's search makes the condition at run time, so the registered text uses a simple one
    // on document and series.
    return QStringList{dviSelecao("It.DOCUMENTO = ? and It.SERIE = ?") + " order by It.DOCUMENTO, It.SERIE, It.SEQUENCIA"};
}};

// The import's per-item statements, kept prepared for the session: every import runs the same four texts for
// each of its items.
struct ComandosImportacao : TdmParte {
    explicit ComandosImportacao(TdmGlobal& dm)
        : soma(&dm.Database1, &dm.IBTransaction1, "quDevolvidoSaida"),
          copiaSerie(&dm.Database1, &dm.IBTransaction1, "quSerieSaida"),
          insere(&dm.Database1, &dm.IBTransaction1, "quInsereItemDevolucao"),
          copiaObs(&dm.Database1, &dm.IBTransaction1, "quObservacaoSaida")
    {
    }
    db::Query soma, copiaSerie, insere, copiaObs;
};

ComandosImportacao& ComandosDaSessao()
{
    static const QString nome = QStringLiteral("ComandosImportacaoDevolucao");
    TdmGlobal& dm = *dmGlobal;
    auto* comandos = dm.ParteDe<ComandosImportacao>(nome);
    if (!comandos) {
        auto nova = std::make_unique<ComandosImportacao>(dm);
        // The raw pointer is taken before ownership passes to the data module. It stays valid,
        // because moving the unique_ptr does not move the object.
        comandos = nova.get();
        dm.AdicionarParte(nome, std::move(nova));
    }
    // A statement may still be open from an import that ended in an error, so each one is closed
    // and put back on the shared transaction before reuse.
    for (db::Query* q : {&comandos->soma, &comandos->copiaSerie, &comandos->insere, &comandos->copiaObs}) {
        q->Close();
        q->SetTransaction(&dm.IBTransaction1);
    }
    return *comandos;
}

} // namespace

void TRegrasDevolucao::bbImportarClick()
{
    TraceScope t("TfmDevolucao.bbImportarClick");
    db::Query& dev = quDev();
    // Pending header edits are stored first, so that statements reading ADEC01DE by number during
    // the import find the current row.
    if (dev.Active())
        dmGlobal->SalvarAlteracoes(dev);
    if (!dev.Active() || dev.IsEmpty() || dev.FieldByName("DECODIGO").AsInteger() <= 0)
        MostraAviso("Para importar uma nota fiscal de saída é necessário inserir um pedido de devolução válido.", true);
    if (MostraPergunta("Tem certeza de que deseja importar produtos de uma nota fiscal de saída?", {"Sim", "Não"}) != "Sim")
        return;
    QString condicaoDocumento, condicaoItem, documento, serie;
    QDateTime data;
    if (!SelecionaDocumentoSaidaMultipla(condicaoDocumento, condicaoItem, documento, serie, data, T(dev, "FNNOME")) ||
        condicaoDocumento.trimmed().isEmpty())
        return;
    const int numero = dev.FieldByName("DECODIGO").AsInteger();
    const QString filial = T(dev, "DELOCAL"), parceiro = T(dev, "FNCODIGO");
    if (!documento.trimmed().isEmpty()) {
        const QString dia = data.date().toString("dd/MM/yy");
        dev.Edit();
        dev.FieldByName("DEOBSERVACAO")
            .SetAsString(P("DVVERITEM") == "O" ? "Devolução da NF " + documento + " de " + dia
                                               : "Devolução Nº,Série,Data: " + documento + "," + serie + "," + dia);
    }
    ImportarSaidaMercadoria(filial, numero, T(dev, "OFCODIGO"), parceiro, documento, serie, condicaoItem);
    // Several documents may match, but the return has one key field, so the first row the server
    // gives supplies it.
    const QString chave = nf::Texto("select first 1 Doc.MENFEIDNOTA from ACEM1401 Doc where (" + condicaoDocumento + ")");
    // If a remark was written above, the dataset may still be in edit. Edit is called only from
    // browse, so that pending remark is kept and goes in with the key at the Post.
    if (dev.State() == db::DataSetState::dsBrowse)
        dev.Edit();
    dev.FieldByName("DECHAVENFE").SetAsString(chave);
    dev.Post();
    if (P("CRDEVOLUCAOAUTO") == "F") {
        const double frete = nf::Numero("select max(coalesce(FRETE, 0)) from ACEM1401 where DOCUMENTO = ? and COD_CLI = ? "
                                        "and SERIE_DOC = ? and LOCAL_DOC = ?",
                                        {documento.trimmed().toInt(), parceiro, serie, filial});
        dev.Edit();
        // The freight is cut to cents, not rounded: 12.349 is stored as 12.34.
        dev.FieldByName("DEVALORFRETE").SetAsFloat(std::trunc(frete * 100 + 1e-7) / 100);
        dev.Post();
    }
}

// Each exit item passes the company's checks (a to d), then gets its quantities (e, f) and is
// inserted (g). A check can drop the one item or stop the whole import. condicaoItem alone picks
// the items; the document and series parameters are not read.
void TRegrasDevolucao::ImportarSaidaMercadoria(const QString& filial, int numero, const QString& operacao,
                                               const QString& parceiro, const QString& /*documento*/,
                                               const QString& /*serie*/, const QString& condicaoItem)
{
    TraceScope t("TfmDevolucao.ImportarSaidaMercadoria");
    TdmFiscal& fiscal = *dmFiscal();
    // Yes takes what is still returnable of each item. No inserts the items with quantity 0, which
    // also brings the shared values of a sold item to 0.
    const bool todas = MostraPergunta("Deseja emitir devolução de todas quantidades?", {"Sim", "Não"}) == "Sim";
    const QString garantia = nf::Texto("select OFGARANTIA from AFVC0901 where COD_OP = ?", {operacao});
    const QString verItem = P("DVVERITEM");
    int sequencia = int(nf::Numero("select coalesce(max(DEITSEQUENCIA), 0) from ADEC01DEIT where DECODIGO = ? and "
                                   "DELOCAL = ?",
                                   {numero, filial})) + 1;
    QString sql = dviSelecao(condicaoItem);
    // The question appears only when such items are among the chosen ones. "Não" leaves them out
    // and imports the rest; the coalesce keeps items with a null remark, which a bare <> would
    // drop.
    if (nf::Valor("select count(*) from ACEM14IT It where It.DOCUMENTO is not null and (" + condicaoItem +
                  ") and It.OBSERVACAO_PRODUTO = 'COLECAO FECHADA'")
                .toInt() > 0 &&
        MostraPergunta(
            "O documento selecionado possui insumos e/ou itens de coleção.\rTem certeza de que deseja inserir no pedido de devolução?",
            {"Sim", "Não"}) != "Sim")
        sql += " and coalesce(It.OBSERVACAO_PRODUTO, '') <> 'COLECAO FECHADA'";
    sql += " order by It.DOCUMENTO, It.SERIE, It.SEQUENCIA";
    const bool mostrar = bDetectarErroSQL && UsuarioMestre();
    if (mostrar)
        MostraAvisoExtenso("Importar Saida Pedido de Devolução", sql, false, "Confirmação");
    db::Query it(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quImportarSaida");
    nf::Abre(it, sql);
    // read whole before the loop's statements run, unless an unbilled item may have its exit document saved again
    // on the way (its document's columns are then read as they stand when the item comes)
    if (!(verItem == "S" && (garantia == "F" || garantia == "M")))
        it.FetchAll();
    // Closed while rows are inserted behind it, and opened again whether the loop ends or fails.
    quDevItem().Close();
    const int limiteDias = int(dmGlobal->ParamEmpresa("DVDIASDEVOLUCAO").toDouble());
    double icmsSimples = 0, ipiSimples = 0;
    const bool simples = FornecedorVerificaSimplesNacional(parceiro, icmsSimples, ipiSimples);
    const QString bloqueio = P("NFBLOQUEARUFOPERACAO").trimmed().toUpper();
    // One stock place serves the whole import, so whether LECODIGO is in the insert is settled
    // here and the text stays the same for each item.
    const QString local = fiscal.DocumentoRetornaLocalEstoque(filial, operacao, true);
    const bool comLocal = !local.trimmed().isEmpty();
    const QString textoInsere = dviInsercao(comLocal);
    const int condicaoTributaria =
        nf::Valor("select ORCTCODIGO from ADEC01DE where DECODIGO = ? and DELOCAL = ?", {numero, filial}).toInt();
    // the per-item statements are prepared once for the session
    ComandosImportacao& comandos = ComandosDaSessao();
    db::Query &soma = comandos.soma, &copiaSerie = comandos.copiaSerie, &insere = comandos.insere,
              &copiaObs = comandos.copiaObs;
    // the exit item's fields, looked up once for the whole document
    std::unordered_map<const char*, db::Field*> campos;
    // The map is keyed by the pointer of the literal, not by its text. The same name written in
    // two places may therefore be looked up twice, which costs a lookup but returns the same
    // field. The stored pointers are good only while this query stays open.
    auto F = [&](const char* nome) -> db::Field& {
        db::Field*& f = campos[nome];
        if (!f)
            f = &it.FieldByName(nome);
        return *f;
    };
    auto TX = [&](const char* nome) { return F(nome).AsString(); };
    auto NX = [&](const char* nome) { return F(nome).AsFloat(); };
    // which exit documents have serial rows or item remarks at all, asked once per document
    QHash<QString, bool> comSeries, comObservacoes;
    // each per-item text is given to its statement once; the items after the first only bind their values
    bool somaPronta = false, seriePronta = false, insercaoPronta = false, observacaoPronta = false;
    // pronta belongs to this run, not to the session: the first item that needs a statement gives
    // it the text again, since the insert can differ between imports by LECODIGO. After that only
    // the values are bound.
    const auto Liga = [](db::Query& q, bool& pronta, const QString& sql, const QVariantList& valores) {
        if (pronta) {
            nf::Liga(q, valores);
            return;
        }
        nf::Prepara(q, sql, valores);
        pronta = true;
    };
    // Finds what was already returned by adding up the document items that refer back to this exit
    // item by document, series, branch, sequence and product. Items of returns in ADEC01DEIT are
    // not counted.
    static const QString textoSoma = QStringLiteral(
        "select coalesce(sum(It.QUNATIDADEPRODUTO), 0) from ACEM14IT It join AFVC0901 Op on Op.COD_OP = "
        "It.COD_OP where Op.TIPO_OP in ('5', 'A', '0', 'D') and It.MEITREFERENCIADOCUMENTO = ? and "
        "It.MEITREFERENCIASERIE = ? and It.MEITREFERENCIALOCAL = ? and It.MEITREFERENCIASEQUENCIA = ? and "
        "It.CODIGOPRODUTO = ?");
    // Copies the exit item's serial rows to the return under new codes and with status 'I'. A row
    // without MEITSEQUENCIA fits any item of that document with the same product.
    static const QString textoSerie = QStringLiteral(
        "insert into AUGC50NS (NSCODIGO, DECODIGO, NSSTATUS, MELOCAL, NSNUMERO, PRCODIGO, "
        "NSVENCIMENTO, NSPOSICIONAMENTO, NSNUMEROCOMPLEMENTAR, NSVCTOINDETERMINADO, NSQUANTIDADE) "
        "select gen_id(GEN_NSCODIGO, 1), ?, 'I', ?, NSNUMERO, PRCODIGO, NSVENCIMENTO, "
        "NSPOSICIONAMENTO, NSNUMEROCOMPLEMENTAR, NSVCTOINDETERMINADO, NSQUANTIDADE from AUGC50NS "
        "where MEDOCUMENTO = ? and MESERIE = ? and MELOCAL = ? and CLCODIGO = ? and OFCODIGO = ? "
        "and PRCODIGO = ? and (MEITSEQUENCIA = ? or MEITSEQUENCIA is null)");
    static const QString textoObservacao = QStringLiteral(
        "insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) select ?, 'D', ?, "
        "OBTEXTO from AUGC70OB where OBID = 'M' and OBCODIGO = ? and OBSEQUENCIA = ?");
    const QDate hoje = QDate::currentDate();
    // the exit document's number in six digits, made again only when the document changes
    QString documentoSeis;
    qint64 documentoAnterior = 0;
    try {
        for (; !it.Eof(); it.Next()) {
            const QString produto = TX("CODIGOPRODUTO"), descricao = TX("PRDESCRICAO");
            const qint64 documentoSaida = F("DOCUMENTO").AsLargeInt();
            if (documentoSeis.isEmpty() || documentoSaida != documentoAnterior) {
                documentoSeis = nf::Seis(documentoSaida);
                documentoAnterior = documentoSaida;
            }
            // The order of the parts matters: this is the key under which AUGC70OB holds a
            // document's remarks (OBID 'M'). It also serves as the key of the two per-document
            // answers below.
            const QString dono = TX("MELOCAL") + documentoSeis + TX("SERIE") + TX("COD_OP") + TX("COD_CLI");
            if (!comSeries.contains(dono)) {
                comSeries[dono] = nf::Valor("select count(*) from AUGC50NS where MEDOCUMENTO = ? and MESERIE = ? and "
                                            "MELOCAL = ? and CLCODIGO = ? and OFCODIGO = ?",
                                            {documentoSaida, TX("SERIE"), TX("MELOCAL"), TX("COD_CLI"), TX("COD_OP")})
                                      .toInt() > 0;
                comObservacoes[dono] =
                    nf::Valor("select count(*) from AUGC70OB where OBID = 'M' and OBCODIGO = ?", {dono}).toInt() > 0;
            }
            const QDate dia = F("DATA").AsDateTime().date();
            // A missing date counts as 0 days, so neither the time limit nor the warranty test
            // applies to that item.
            const qint64 dias = dia.isValid() ? dia.daysTo(hoje) : 0;
            const double quantidadeSaida = NX("QUNATIDADEPRODUTO");
            // a.
            if (limiteDias > 0 && dias > limiteDias)
                if (!VerificaValidadeSenhaComTexto(P("SENHAMORREL"), "Senha para Operações Especiais",
                                                   "Senha Para Liberação de Item Comprado a mais de " +
                                                       QString::number(limiteDias) + ": " + descricao))
                    throw db::EAbort();
            // b.
            if ((verItem == "S" || verItem == "V") && garantia == "S" && NX("PRGARANTIA") > 0 &&
                dias > NX("PRGARANTIA")) {
                // With 90 days of warranty, day 90 passes and day 91 lands here. Only this item is
                // dropped, unlike the time limit above, where a refused password ends the import.
                MostraAviso("Não é possível inserir produto " + produto + " - " + descricao + "\r\n" +
                            "Produto não se encontra em Garantia!" + "\r\n" + "Dias de Garantia do Produto: " +
                            QString::number(NX("PRGARANTIA")) + " Dias");
                continue;
            }
            // c.
            if ((verItem == "S" || verItem == "V") && TX("SERIE") == "F" &&
                nf::Valor("select count(*) from ACEM1401 where COD_PEDIDO = ? and (SERIE_DOC = '01' or SERIE_DOC "
                          "starting with 'E')",
                          {TX("DOCPEDIDO")})
                        .toInt() > 0) {
                // A series F item is refused when its order also has a document in series 01 or in
                // one starting with E.
                MostraAviso("Item possui documento referente com série 01 ou E1!\rNão é possível inserir produto " +
                            produto + " - " + descricao);
                continue;
            }
            // d.
            bool digitada = false;
            double quantidadeDigitada = 0;
            // An item without CRDOCUMENTO can be taken back by lowering the sale itself. With
            // garantia F the order and the exit item both shrink and no return item is made; with
            // M the exit item keeps its quantity and a return item is inserted with the typed one.
            // Cancelling, or typing 0, sends the item on like any other.
            if (verItem == "S" && (garantia == "F" || garantia == "M") && TX("CRDOCUMENTO").trimmed().isEmpty()) {
                double q = 0;
                if (SelecionaValorNumerico("Devolução de item não faturado",
                                           "Documento " + documentoSeis +
                                               " não faturado! Deseja excluir quantidade devolvida do item código " +
                                               produto + "\" do documento de venda? Informe a quantidade para devolução:",
                                           q) &&
                    q > 0) {
                    if (q > quantidadeSaida) {
                        MostraAviso("Quantidade informada maior que a do item do documento.");
                        continue;
                    }
                    digitada = true;
                    quantidadeDigitada = q;
                    // The values follow the question marks in onde. The update puts q in front of
                    // them, since its own mark comes first in the statement.
                    const QVariantList chaveItem{documentoSaida, TX("SERIE"), TX("COD_CLI"),
                                                 TX("COD_OP"), TX("MELOCAL"), F("SEQUENCIA").AsInteger()};
                    const QString onde = " where DOCUMENTO = ? and SERIE = ? and COD_CLI = ? and COD_OP = ? and MELOCAL = "
                                         "? and SEQUENCIA = ?";
                    PVAjustaQuantidadeDevolvidaDocumento(TX("DOCPEDIDO"), F("VEITSEQUENCIA").AsInteger(), q);
                    // Of 10 sold, a return of 4 leaves 6; a return of 10 deletes the row, so no
                    // exit item with quantity 0 remains.
                    if (garantia == "F") {
                        if (quantidadeSaida <= q)
                            nf::Executa("delete from ACEM14IT" + onde, chaveItem);
                        else
                            nf::Executa("update ACEM14IT set QUNATIDADEPRODUTO = QUNATIDADEPRODUTO - ?" + onde,
                                        QVariantList{q} + chaveItem);
                        dmGlobal->ConfirmaRetendo();
                    }
                    // the exit document's rules recompute it
                    fiscal.CarregarDocumento(documentoSeis, TX("COD_CLI"), TX("SERIE"), TX("COD_OP"),
                                             TX("MELOCAL"));
                    if (fiscal.quMov.Active() && !fiscal.quMov.IsEmpty()) {
                        fiscal.quMov.Edit();
                        dmGlobal->SalvarAlteracoes(fiscal.quMov);
                    }
                    fiscal.quMov.Close();
                    if (mostrar)
                        MostraAviso("Quantidade devolvida: " + QString::number(q));
                    if (garantia == "F")
                        continue;
                }
            }
            // e.
            double quantidade = 0, impressa = 0;
            if (digitada) {
                quantidade = impressa = quantidadeDigitada;
            } else if (todas) {
                quantidade = quantidadeSaida;
                impressa = NX("MEITQUANTIDADEIMPRESSA");
            }
            // f.
            double vendida = quantidadeSaida;
            soma.Close();
            Liga(soma, somaPronta,
                 textoSoma,
                 {documentoSeis, TX("SERIE"), TX("MELOCAL"), F("SEQUENCIA").AsInteger(), produto});
            // one value read straight from the prepared statement, no dataset opened for it
            QVector<QVariant> somada;
            const double devolvida = soma.ReadFirstRow(somada) && somada.value(0).isValid() ? somada[0].toDouble() : 0;
            // Of 10 sold with 4 already returned, 6 remain; had 12 been returned, the floor would
            // hold it at 0. This remainder, not the quantity sold, goes into
            // DEITQUANTIDADEVENDIDA.
            if (devolvida > 0)
                vendida = std::max(0.0, quantidadeSaida - devolvida);
            if (todas && !digitada) {
                // A full return is limited to what remains, so an item already returned in full is
                // still inserted, with quantity 0.
                quantidade = vendida;
                // Serial rows come along only with a full return. An error goes to
                // TratarExcecaoBanco with the table's name, whereas an abort must pass through and
                // end the import.
                if (comSeries.value(dono)) try {
                    Liga(copiaSerie, seriePronta, textoSerie,
                                {numero, filial, documentoSaida, TX("SERIE"), TX("MELOCAL"),
                                 TX("COD_CLI"), TX("COD_OP"), produto, F("SEQUENCIA").AsInteger()});
                    copiaSerie.ExecSQL();
                } catch (const db::EAbort&) {
                    throw;
                } catch (const std::exception& e) {
                    TratarExcecaoBanco("TfmDevolucao.ImportarSaidaMercadoria", e, "AUGC50NS");
                }
            }
            // g. the values in the order of dviInsercao's columns
            QVariantList valores;
            valores.reserve(qsizetype(std::size(dviColunas) + std::size(dviValores) + 11));
            valores << numero << filial << sequencia << vendida << quantidade << impressa;
            for (const auto& [coluna, campo] : dviColunas)
                valores << F(campo).AsVariant();
            valores << documentoSeis << (simples ? 0.0 : NX("ICMS_ITEM")) << (simples ? 0.0 : NX("IPI_ITEM"));
            // the exit values in the share of the quantity returned
            const double parte = quantidadeSaida != 0 ? quantidade / quantidadeSaida : 0;
            for (const auto& [coluna, campo] : dviValores) {
                const double v = NX(campo);
                // With equal quantities the exit value is copied unrounded, so a full return
                // carries the exact amounts of the exit item. Otherwise each share is rounded on
                // its own.
                valores << (quantidade == quantidadeSaida ? v : dviCentavos(v * parte));
            }
            QString operacaoItem = operacao;
            // Under R or V the fiscal rule may give this product another operation than the
            // return's own; a blank answer keeps the return's.
            if (bloqueio == "R" || bloqueio == "V") {
                QString mensagem;
                const QString regra = fiscal.RetornaOperacaoRegraFiscal(P("ESTADO"), parceiro, operacao, produto, mensagem,
                                                                       false, filial, condicaoTributaria);
                if (!regra.trimmed().isEmpty())
                    operacaoItem = regra;
            }
            valores << operacaoItem;
            if (comLocal)
                valores << local;
            Liga(insere, insercaoPronta, textoInsere, valores);
            insere.ExecSQL();
            // The remark takes the new item's sequence. On the return's side its key is the plain
            // return number, unlike the composed key of the exit document.
            if (comObservacoes.value(dono)) try {
                Liga(copiaObs, observacaoPronta, textoObservacao,
                            {QString::number(numero), sequencia, dono, F("SEQUENCIA").AsInteger()});
                copiaObs.ExecSQL();
            } catch (const db::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                TratarExcecaoBanco("TfmDevolucao.ImportarSaidaMercadoria", e, "AUGC70OB");
            }
            // Reached only after an insert, so dropped items leave no gap in the sequence.
            ++sequencia;
        }
    } catch (...) {
        // Items inserted before the failure are kept and appear in the reopened list. The error
        // then goes on to the caller, so the key and freight steps of bbImportarClick do not run.
        dmGlobal->ConfirmaRetendo();
        quDevItem().Open();
        throw;
    }
    dmGlobal->ConfirmaRetendo();
    // Runs once the last item is stored; the list opens after it and so shows the rows as this
    // step left them.
    fiscal.SomaDevolucaoItem(numero, filial, true);
    quDevItem().Open();
}

// Takes the returned quantity off the order's item when an unbilled exit item is taken back. It
// works on the shared sales datasets, so their rules are set aside first and both datasets are
// closed at the end.
void TRegrasDevolucao::PVAjustaQuantidadeDevolvidaDocumento(const QString& pedido, int sequencia, double quantidade)
{
    TraceScope t("TfmDevolucao.PVAjustaQuantidadeDevolvidaDocumento");
    if (pedido.trimmed().isEmpty() || sequencia < 1)
        return;
    TdmVendas& vendas = *dmVendas();
    db::Query& venda = vendas.quVenda;
    db::Query& item = vendas.quVendaItem;
    // the order's rules are off for this and on again in every case
    struct Regras {
        db::Query& venda;
        db::Query& item;
        db::DataSet::Event antes, depois, itemDepois;
        Regras(db::Query& v, db::Query& i)
            : venda(v), item(i), antes(std::exchange(v.BeforePost, nullptr)), depois(std::exchange(v.AfterPost, nullptr)),
              itemDepois(std::exchange(i.AfterPost, nullptr))
        {
        }
        // A destructor does this so that the early return after Locate, or an exception, also puts
        // the handlers back and closes both datasets. A handler not put back would leave the
        // shared datasets without that rule for later use.
        ~Regras()
        {
            venda.BeforePost = antes;
            venda.AfterPost = depois;
            item.AfterPost = itemDepois;
            item.Close();
            venda.Close();
        }
    } regras(venda, item);
    vendas.CarregaPedidoVenda(pedido);
    if (!item.Active())
        item.Open();
    // If the order has no such item, the call ends with the order unchanged.
    if (!item.Locate("COD", sequencia))
        return;
    item.Edit();
    // An item of 10 with 4 returned is left with 6. OBS is overwritten, not extended, so only the
    // latest return shows there.
    item.FieldByName("QUANTIDADE").SetAsFloat(N(item, "QUANTIDADE") - quantidade);
    item.FieldByName("OBS").SetAsString("Devolvido " + db::FormatFloat("###,###,###,###,##0.00", quantidade));
    item.Post();
    dmGlobal->ConfirmaRetendo();
    // Runs after the Post and commit, so the item's new quantity is already stored. The order is
    // then saved while regras is still in scope, with its post handlers off.
    vendas.PedidoVendaAtualizarTotalizador();
    dmGlobal->SalvarAlteracoes(venda);
}
