// A return entered into stock without an invoice: an entry document of the return's operation, its items, the
// return's serials and lots bound to it and the return marked "E", as one unit; the document's rules recompute
// it and, in the automatic mode, the receivables are settled once that unit is committed.
#include "invoicing/uDevolucaoRegras.h"
#include "core/uChaves.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uPrincipal.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "prompts/uAutorizacao.h"
#include "sales/dmVendas.h"
#include <QDateTime>
#include <utility>

using nf::N;
using nf::P;
using nf::T;

namespace {

// The controls of the four datasets stay off until the entry ends, whatever way it ends.
struct dveControles {
    std::vector<db::DataSet*> ds;
    explicit dveControles(std::vector<db::DataSet*> d) : ds(std::move(d))
    {
        // Done in the constructor body, once the list has been moved into the member, so the
        // destructor enables exactly the datasets disabled here.
        for (db::DataSet* x : ds)
            x->DisableControls();
    }
    ~dveControles()
    {
        for (db::DataSet* x : ds)
            x->EnableControls();
    }
};

// The header rules of quMov (its save, after-save, after-scroll and the operation and partner handlers) off
// while the return's header is written, on again in every case.
struct dveRegrasDesligadas {
    // A reference and raw field pointers are kept, so the query must outlive this object, and its
    // fields must not be rebuilt while it exists.
    db::Query& mov;
    db::DataSet::Event antes, depois, rolagem;
    std::vector<std::pair<db::Field*, std::function<void(db::Field&)>>> mudancas;
    std::vector<std::pair<db::Field*, std::function<void(db::Field&)>>> validacoes;
    explicit dveRegrasDesligadas(db::Query& q) : mov(q)
    {
        // exchange empties the handler and hands back the old one in a single step, ready for the
        // destructor to restore.
        antes = std::exchange(mov.BeforePost, nullptr);
        depois = std::exchange(mov.AfterPost, nullptr);
        rolagem = std::exchange(mov.AfterScroll, nullptr);
        // Handlers are collected only from fields that exist at this moment, so the query has to
        // be loaded before the object is built. A column that is absent is passed over.
        for (const char* c : {"OPERACAO_DOC", "COD_CLI"})
            if (db::Field* f = mov.FindField(c)) {
                mudancas.emplace_back(f, std::exchange(f->OnChange, nullptr));
                validacoes.emplace_back(f, std::exchange(f->OnValidate, nullptr));
            }
    }
    ~dveRegrasDesligadas()
    {
        mov.BeforePost = antes;
        mov.AfterPost = depois;
        mov.AfterScroll = rolagem;
        for (auto& [f, e] : mudancas)
            f->OnChange = e;
        for (auto& [f, e] : validacoes)
            f->OnValidate = e;
    }
};

// The return-item columns the entry item takes as further columns (entry column <- return column).
const std::pair<const char*, const char*> dveColunasExtras[] = {
    {"MEITREFERENCIALOCAL", "DEITREFERENCIALOCAL"}, {"MEITREFERENCIASEQUENCIA", "DEITREFERENCIASEQUENCIA"},
    {"MEITREFERENCIACLCODIGO", "DEITREFERENCIACLCODIGO"}, {"MEITREFERENCIAOFCODIGO", "DEITREFERENCIAOFCODIGO"},
    {"MEITGARANTIADOCUMENTO", "DEITGARANTIADOCUMENTO"}, {"MEITGARANTIASERIE", "DEITGARANTIASERIE"},
    {"MEITGARANTIALOCAL", "DEITGARANTIALOCAL"}, {"MEITGARANTIAFOCODIGO", "DEITGARANTIAFOCODIGO"},
    {"MEITGARANTIAOFCODIGO", "DEITGARANTIAOFCODIGO"}, {"MEITGARANTIASEQUENCIA", "DEITGARANTIASEQUENCIA"},
    {"DECODIGO", "DECODIGO"}, {"MEITCFOP", "OFCODIGO"}, {"MEITCHAVEREFERENTE", "DEITCHAVEREFERENTE"},
};

// Gives a field's value as text for direct insertion into an SQL statement: null becomes the bare
// word, integers and floats go through ValueToSQL, and the remaining types are written as strings
// by StrToSQL. The types are told apart so that numbers are not written as quoted text.
QString dveLiteral(const db::Field& f)
{
    if (f.IsNull())
        return "null";
    if (f.DataType == db::FieldType::ftInteger || f.DataType == db::FieldType::ftFloat)
        return ValueToSQL(f.AsFloat());
    return StrToSQL(f.AsString());
}

} // namespace

// Checks the return, settles the document number and series, writes everything in one unit, then
// has the document's rules recompute it and offers to open it. With perguntarNumero the user types
// number and series; without it the series comes from a parameter, the number is the next free
// one, and the receivables are handled at the end. The checks come before the unit, so a refusal
// or a cancelled prompt leaves no entry behind.
void TRegrasDevolucao::EntrarMercadoriaEstoque(bool perguntarNumero)
{
    TraceScope t("TfmDevolucao.EntrarMercadoriaEstoque");
    TdmFiscal& fiscal = *dmFiscal();
    db::Query& dev = quDev();
    if (!dev.Active() || dev.IsEmpty())
        MostraAviso("Selecione uma devolução válida.", true);
    // 1. 13.
    ui::BusyCursor ampulheta;
    // Declared ahead of the later checks, so that their exits also pass through its destructor. It
    // lasts until the routine returns, which includes the final question.
    dveControles controles({&dev, &quDevItem(), &fiscal.quMov, &fiscal.quMovItem});
    const int numero = dev.FieldByName("DECODIGO").AsInteger();
    const QString filial = T(dev, "DELOCAL"), parceiro = T(dev, "FNCODIGO"), operacao = T(dev, "OFCODIGO").trimmed();
    if (P("DVVERITEM") == "V")
        DevItemVerificaLocalizacaoDocumento(numero, filial);
    // Finds an earlier entry through ACEM14IT.DECODIGO, which the items written below receive
    // through dveColunasExtras. Without that pair in the table this check would no longer see
    // them.
    if (P("DVVERITEM") == "S" && nf::Valor("select count(*) from ACEM14IT where DECODIGO = ?", {numero}).toInt() > 0)
        MostraAviso("Pedido já devolvido!", true);
    const QString ns = P("UGNSPORUNIDADE");
    if (ns == "O" || ns == "F" || ns == "L")
        DevVerificaNSItens();
    QString documento, serie, documentoNFe, serieNFe;
    if (perguntarNumero) {
        // Cancelling either prompt ends the routine by exception, before the unit has started.
        QString digitado, serieDigitada;
        if (!Seleciona1Texto("Número do Documento", "Informe o número do documento de entrada:", digitado))
            throw db::EAbort();
        if (!Seleciona1Texto("Série do Documento", "Informe a série do documento de entrada:", serieDigitada))
            throw db::EAbort();
        digitado = digitado.trimmed();
        serieDigitada = serieDigitada.trimmed();
        if (digitado.isEmpty() || digitado.size() > 9)
            MostraAviso("Documento inválido", true);
        // The key takes at most six characters, so a longer number is kept whole for
        // MENFEDOCUMENTO and cut for DOCUMENTO: "123456789" gives documentoNFe "123456789" and
        // digitado "123456". With six or fewer, documentoNFe stays empty.
        if (digitado.size() > 6) {
            documentoNFe = digitado;
            digitado = digitado.left(6);
        }
        if (serieDigitada.isEmpty() || serieDigitada.size() > 3)
            MostraAviso("Série inválida", true);
        // Same treatment for the series, with two characters as the limit: "001" is kept in
        // serieNFe and shortened to "00" in the key, while "1" passes unchanged and leaves
        // serieNFe empty.
        if (serieDigitada.size() > 2) {
            serieNFe = serieDigitada;
            serieDigitada = serieDigitada.left(2);
        }
        bool inteiro = false;
        const qint64 n = digitado.toLongLong(&inteiro);
        if (!inteiro || n < 0)
            MostraAviso("Documento Inválido", true);
        documento = nf::Seis(n);
        serie = serieDigitada;
        // A document counts as repeated only when number, series, partner, branch and operation
        // all agree; the same number from another partner is accepted. Both sides of the series
        // are compared in upper case, so "a" meets "A".
        if (nf::Valor("select count(*) from ACEM1401 where DOCUMENTO = ? and upper(SERIE_DOC) = ? and COD_CLI = ? and "
                      "LOCAL_DOC = ? and OPERACAO_DOC = ?",
                      {n, serie.toUpper(), parceiro, filial, operacao})
                .toInt() > 0)
            MostraAviso("Documento e série já existem para esse fornecedor já existem.", true);
    } else {
        // A blank parameter means series "1".
        serie = P("DVSERIEAUTOMATICA").trimmed().isEmpty() ? QString("1") : P("DVSERIEAUTOMATICA").trimmed();
    }
    // 6. to 11.: one unit
    dmGlobal->UmaUnidade("SP_ENTRADA_DEVOLUCAO", [&] {
        if (!perguntarNumero) {
            // the number is read while this unit holds the numbering lock of the series and branch (the one every
            // routine numbering in this branch takes) and the series' own over every branch, whose highest it reads
            TRegrasNotaFiscal::TravaNumeracao(serie, filial);
            TRegrasNotaFiscal::TravaNumeracao(serie, " ");
            // The highest number is taken over all branches of the series: with 41 in one branch
            // and 57 in another the next is 58. A series without documents gives 0 from coalesce
            // and so starts at 1.
            documento = nf::Seis(qint64(nf::Numero("select coalesce(max(DOCUMENTO), 0) from ACEM1401 where SERIE_DOC = ?",
                                                   {serie})) + 1);
        }
        // Opens quMov for the Append below. It has to come before the handlers are switched off,
        // because those are taken from the fields of the loaded query.
        fiscal.CarregarDocumento("000000", "00000", "01", "00000", "00");
        db::Query& mov = fiscal.quMov;
        {
            // The inner braces end this object's life right after the Post, so the handlers are
            // back before the items are written and when the header is saved again after the unit.
            dveRegrasDesligadas desligadas(mov);
            mov.Append();
            mov.FieldByName("DOCUMENTO").SetAsString(documento);
            mov.FieldByName("SERIE_DOC").SetAsString(serie);
            mov.FieldByName("COD_CLI").SetAsString(parceiro);
            mov.FieldByName("OPERACAO_DOC").SetAsString(operacao);
            mov.FieldByName("LOCAL_DOC").SetAsString(filial);
            mov.FieldByName("DATA").SetAsDateTime(dev.FieldByName("DEDATAEMISSAO").AsDateTime());
            mov.FieldByName("VENDEDOR_DOC").SetAsString(T(dev, "VECODIGO"));
            mov.FieldByName("COD_PEDIDO").SetAsString(QString::number(numero));
            mov.FieldByName("TRANSPORTADORA").SetAsString(T(dev, "TRCODIGO"));
            mov.FieldByName("TAB_VENC").SetAsString(T(dev, "TVCODIGO"));
            mov.FieldByName("FRETE").SetAsFloat(N(dev, "DEVALORFRETE"));
            mov.FieldByName("FRETE1_2").SetAsString(T(dev, "DETIPOFRETE"));
            mov.FieldByName("FOVENDEDORAUX").SetAsString(T(dev, "FOVENDEDORAUX"));
            mov.FieldByName("MENFEIDNOTAREFERENTE").SetAsString(T(dev, "DECHAVENFE"));
            mov.FieldByName("MENFEDOCUMENTO").SetAsString(documentoNFe);
            mov.FieldByName("MENFESERIE").SetAsString(serieNFe);
            bool numerico = false;
            // The reference is stored only when the whole text reads as a number: "1234" is
            // written as 1234, while a blank text or one with letters leaves the column untouched.
            const double referencia = T(dev, "DEREFERENCIADOCUMENTO").trimmed().toDouble(&numerico);
            if (numerico)
                mov.FieldByName("QTDE_ANTERIOR_BALANCO").SetAsFloat(referencia);
            if (db::Field* chave = mov.FindField("MECHAVE"))
                chave->SetAsFloat(fiscal.ProximaChaveDocumento());   // the header's rule, switched off here
            mov.Post();
        }
        // Numbers the entry's items on their own, apart from the return's sequence. Lines with
        // nothing returned don't advance it: quantities 2, 0 and 5 on ordinary products become
        // items 1 and 2.
        int contador = 1;
        db::Query& it = quDevItem();
        for (it.First(); !it.Eof(); it.Next()) {
            // Written as a negated comparison, so zero and negative quantities are both passed
            // over.
            if (!(N(it, "DEITQUANTIDADE") > 0))
                continue;
            const QString produto = T(it, "PRCODIGO");
            db::Query pr(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutoEntradaDevolucao");
            // Sale price, cost, unit and commission come from the product record as it stands now;
            // quantity, value, discount and taxes come from the return's line.
            nf::Abre(pr, "select PCO_VENDA, PCO_CUSTO, UNIDADE_MEDIDA, COMISSAO from ACEC1101 where CODIGO = ?", {produto});
            ItemDocumentoNovo i;
            i.filial = filial;
            i.documento = documento;
            i.sequencia = contador;
            i.quantidade = N(it, "DEITQUANTIDADE");
            i.cliente = parceiro;
            i.data = dev.FieldByName("DEDATAEMISSAO").AsDateTime().date();
            i.serie = serie;
            i.operacao = operacao;
            i.produto = produto;
            i.valorUnitario = N(it, "DEITVALOR");
            i.precoVenda = N(pr, "PCO_VENDA");
            i.precoCusto = N(pr, "PCO_CUSTO");
            i.unidade = T(pr, "UNIDADE_MEDIDA");
            i.ipi = N(it, "DEITIPI");
            i.icms = N(it, "DEITICMS");
            i.total = N(it, "DEITVALORTOTAL");
            i.hora = QTime::currentTime();
            i.comissao = N(pr, "COMISSAO");
            i.vendedor = T(dev, "VECODIGO");
            i.observacao = "Entrada p/ Devolução";
            i.desconto = N(it, "DEITDESCONTO");
            i.documentoReferente = T(it, "DEITREFERENCIADOCUMENTO");
            i.serieReferente = T(it, "DEITREFERENCIASERIE");
            i.local = T(it, "LECODIGO");
            // Keeps the number of the return's own line, since contador may differ from it once a
            // line has been skipped.
            i.sequenciaOrigem = it.FieldByName("DEITSEQUENCIA").AsInteger();
            // Column name and value are appended together, so the two lists stay aligned. A column
            // the return query lacks adds to neither, and the leading comma lets each pair follow
            // what is already there.
            for (const auto& [coluna, campo] : dveColunasExtras)
                if (const db::Field* f = it.FindField(campo)) {
                    i.colunasExtras += QString(",") + coluna;
                    i.valoresExtras += "," + dveLiteral(*f);
                }
            // the considered cost is written with a decimal point
            i.colunasExtras += ",MEITCUSTOCONSIDERADO";
            i.valoresExtras += "," + ValueToSQL(N(it, "DEITCUSTOMEDIO"));
            // A refused item is turned into an exception so that it leaves the unit and the return
            // is not entered with items missing.
            if (!fiscal.InseriItemAcem14it(i))
                throw db::EDatabaseError("Não foi possível inserir o item " + QString::number(contador));
            // the goods come back into stock with the unit
            fiscal.SomaEstoque(produto.toUpper(), i.quantidade);
            // The commission mark has a unit of its own, so that a failure in it is reported
            // through TratarExcecaoBanco apart from the item already written. An EAbort is passed
            // on and ends the entry.
            if (T(it, "DEITDEVABATERCOMISSAO") == "N") {
                try {
                    dmGlobal->UmaUnidade("SP_ENTRADA_DEVOLUCAO_COMISSAO", [&] {
                        nf::Executa("update ACEM14IT set MEITDEVABATERCOMISSAO = 'N' where COD_CLI = ? and COD_OP = ? and "
                                    "DOCUMENTO = ? and SEQUENCIA = ? and SERIE = ? and MELOCAL = ?",
                                    {parceiro, operacao, documento, contador, serie, filial});
                    });
                } catch (const db::EAbort&) {
                    throw;
                } catch (const std::exception& e) {
                    TratarExcecaoBanco("TfmDevolucao.EntrarMercadoriaEstoque", e, "MEITDEVABATERCOMISSAO");
                }
            }
            // Applies to six-character codes starting with COL in either case, such as "COL123"
            // but not "COL12". The call returns the sequence it ended on, which replaces contador
            // before the increment: if it returns 4, the next item is 5.
            if (produto.size() == 6 && produto.left(3).toUpper() == "COL")
                contador = fiscal.BaixaEstoqueColecao(produto, documento, "01", parceiro, operacao, i.data, i.quantidade,
                                                      contador, 0, i.vendedor, false, "Colecao Fechada", false,
                                                      i.documentoReferente, filial);
            ++contador;
        }
        if ((ns == "S" || ns == "F" || ns == "L" || ns == "O" || P("UGNSESPECIFICO") == "2") &&
            !documento.trimmed().isEmpty()) {
            const QString tipo = dmVendas()->TipoOperacao(operacao);
            const QString status = tipo == "D" ? "E" : tipo == "A" ? "D" : "I";
            // Copies the return's serial rows that are not tied to a document yet, giving each
            // copy a new code from the generator and this entry's key. The null test keeps out
            // rows bound to a document before, which would otherwise be copied again.
            nf::Executa("insert into AUGC50NS (NSCODIGO, CLCODIGO, MEDOCUMENTO, MELOCAL, MESERIE, OFCODIGO, NSSTATUS, "
                        "NSNUMERO, PRCODIGO, NSVENCIMENTO, NSPOSICIONAMENTO, NSNUMEROCOMPLEMENTAR, NSVCTOINDETERMINADO, "
                        "DEITSEQUENCIA, DECODIGO) select gen_id(GEN_NSCODIGO, 1), ?, ?, ?, ?, ?, ?, NSNUMERO, PRCODIGO, "
                        "NSVENCIMENTO, NSPOSICIONAMENTO, NSNUMEROCOMPLEMENTAR, NSVCTOINDETERMINADO, DEITSEQUENCIA, "
                        "DECODIGO from AUGC50NS where DECODIGO = ? and MEDOCUMENTO is null",
                        {parceiro, chaves::TextoDocumento(documento), filial, serie, operacao, status, numero});
            nf::Executa("update AUGC50NS set NSSTATUS = 'I' where DECODIGO = ?", {numero});
        }
        // Needs both the items and the serial copies in place, as it looks up each serial's item
        // by document key, product and the sequence of the return's line. "first 1" holds the
        // subquery to one row, because Firebird rejects a single-value subquery that yields
        // several; a serial without a matching item gets null.
        if (ns == "L")
            nf::Executa("update AUGC50NS NS set NS.MEITSEQUENCIA = (select first 1 It.SEQUENCIA from ACEM14IT It where "
                        "NS.MEDOCUMENTO = " + chaves::SQLTextoDocumento("It.DOCUMENTO") + " and It.COD_CLI = NS.CLCODIGO and It.SERIE = NS.MESERIE and "
                        "It.CODIGOPRODUTO = NS.PRCODIGO and It.COD_OP = " + chaves::SQLOperacao("NS.OFCODIGO") + " and It.VEITSEQUENCIA = "
                        "NS.DEITSEQUENCIA) where NS.DECODIGO = ?",
                        {numero});
        // If the user is already editing or inserting the return, that state is kept and the
        // pending changes go out with the Post below.
        if (dev.State() == db::DataSetState::dsBrowse)
            dev.Edit();
        dev.FieldByName("DEFILAIMPRESSAO").SetAsString("E");
        dev.Post();
    });
    // 10. the document's rules recompute it
    fiscal.CarregarDocumento(documento, parceiro, serie, operacao, filial);
    // The handlers that were off during the insertion are active again, so editing and saving the
    // header runs them over the finished document with its items. If the reload finds no record,
    // there is nothing to recompute.
    if (fiscal.quMov.Active() && !fiscal.quMov.IsEmpty()) {
        fiscal.quMov.Edit();
        dmGlobal->SalvarAlteracoes(fiscal.quMov);
    }
    fiscal.quMov.Close();
    // 5. the automatic mode's receivables, once the entry stands
    if (!perguntarNumero)
        VerificaDevolucaoCReceber(numero, operacao, filial, parceiro);
    if (MostraPergunta("Entrada no estoque realizada com sucesso!\rDocumento: " + documento + "\r\n" + "Série: " + serie,
                       {"OK", "Abrir"}) == "Abrir") {
        // The document is loaded after the menu item has run, so it is the last one placed in
        // quMov, which was closed above.
        ExecutarItemPrincipal("miPrincFaturamentoEntrada");
        fiscal.CarregarDocumento(documento, parceiro, serie, operacao, filial);
    }
}
