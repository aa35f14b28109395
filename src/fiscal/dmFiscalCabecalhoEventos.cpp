// The document header's rules around its save: the guard before an edit, the work after a post and around a
// close and a scroll, the typed operation, customer, series, branch, exit time, seller, purchase order, tax
// condition, IPI base and freight values, the defaults a customer or supplier brings, the series-F filter
// of the searches and two lookups offered to the sibling packages.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uDataModProdutos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "fiscal/uServicosFinanceiro.h"
#include "fiscal/uServicosFiscal.h"
#include "platform/db/Errors.h"
#include "search/uPesquisaProdutos.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QWidget>
#include <exception>

using documento::Codigo;
using documento::Desligado;
using documento::GravaNumero;
using documento::GravaTexto;
using documento::Numero;
using documento::NumeroM;
using documento::Texto;
using documento::TextoM;

namespace {

using EventoCampo = std::function<void(db::Field&)>;



// True in both the edit and the insert state. The callers use it to decide whether an Edit must
// come before a Post, and whether there are unsaved key changes to undo.
bool EditandoCabecalho(db::DataSet& ds)
{
    return ds.State() == db::DataSetState::dsEdit || ds.State() == db::DataSetState::dsInsert;
}

// A value the defaults bring is written only when it differs, so that an unchanged key runs no change rule.
void GravaSeDiferente(db::DataSet& ds, const char* campo, const QString& valor)
{
    // A result set without the column gives a null field and nothing is written. Both sides are
    // trimmed for the comparison, so "10 " and "10" count as equal and the field keeps its present
    // text.
    db::Field* f = ds.FindField(campo);
    if (f && f->AsString().trimmed() != valor.trimmed())
        f->SetAsString(valor);
}

// A typed amount: thousands separators dropped, the decimal comma read as a point.
bool NumeroDigitadoCabecalho(const QString& texto, double& valor)
{
    // "1.234,56" loses its point, then the comma becomes one, and 1234.56 comes out. The point is
    // read only as a thousands separator, so "12.5" gives 125. Empty or non-numeric text returns
    // false.
    QString t = texto.trimmed();
    t.remove('.');
    t.replace(',', '.');
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}

// The main window's menu item (the windows of the billing sibling open through it).
bool ExecutaItemMenu(const char* item)
{
    return ExecutarItemPrincipal(QString::fromLatin1(item));
}

bool ItemMenuVisivel(const char* item)
{
    return ItemPrincipalVisivel(QString::fromLatin1(item));
}

void FechaJanelaAtivaCabecalho()
{
    // The qApp test covers a call made while no application object exists. The main window is left
    // open even when it is the active one.
    if (QWidget* w = qApp ? QApplication::activeWindow() : nullptr; w && w != JanelaPrincipal())
        w->close();
}

} // namespace

// ---------------------------------------------------------------- edit, post, close and scroll
void TdmFiscal::quMovBeforeEdit(db::DataSet& ds)
{
    // Runs before the dataset enters the edit state, so the EAbort thrown for a blocked document
    // leaves the record in browse with nothing to undo.
    TraceScope t("[TdmGlobal.quMovBeforeEdit]");
    if (VerificaBloqueioConversaoLivro(Texto(ds, "DOCUMENTO"), Texto(ds, "COD_CLI"), Texto(ds, "SERIE_DOC"),
                                       Texto(ds, "OPERACAO_DOC"), Texto(ds, "LOCAL_DOC")))
        throw db::EAbort();
    const QString serie = Texto(ds, "SERIE_DOC");
    // The restriction covers series "01" and two-character series that begin with E, such as "E1";
    // a lone "E" or a longer "E10" falls outside it. It applies only with the parameter at "S" and
    // to users other than the master.
    if (dm_.ParamEmpresa("NFIMPEDIRALTERACAO") == "S" && (serie == "01" || (serie.size() == 2 && serie.startsWith('E'))) &&
        !UsuarioMestre())
        MostraAviso(QStringLiteral("Apenas Usuário Administrador pode alterar Nota Fiscal."), true);
}

void TdmFiscal::quMovAfterEdit(db::DataSet&)
{
    // Marks the document as having a recomputation pending. quMovBeforeClose reads this flag and
    // posts the header if the document is left with it still set.
    bAtualizarEstoque = true;
    // Key changes remembered from an earlier edit must not be mixed with those of the edit that
    // begins now.
    EsqueceMudancasChave();
}

void TdmFiscal::quMovAfterPost(db::DataSet& ds)
{
    // Everything that depends on the saved header hangs here, in a fixed order: confirmation, log,
    // stock, prices, supplier products, the event hook and, when asked for, a second post. The
    // dataset's Tag steers two of the steps: 2 holds back the price update and 1 asks for the
    // second post.
    TraceScope t("[TdmGlobal.quMovAfterPost]");
    auto P = [this](const char* c) { return dm_.ParamEmpresa(c); };
    dm_.ConfirmaRetendo();
    EsqueceMudancasChave();
    dm_.GravaLog(IbUserName,
                 "Alterou Dcto:" + documento::NumeroDocumento(Texto(ds, "DOCUMENTO")) + " Sér." + Texto(ds, "SERIE_DOC"),
                 " Op." + Texto(ds, "OPERACAO_DOC") + "Dt." + ds.FieldByName("DATA").DisplayText() + " E/S: " +
                     Texto(ds, "ENTRADA_SAIDA"),
                 "ACEM1401", QDate::currentDate(), QTime::currentTime());
    const QVariantList chave = documento::ChaveItens(Texto(ds, "DOCUMENTO"), Texto(ds, "SERIE_DOC"), Texto(ds, "COD_CLI"),
                                                     Texto(ds, "OPERACAO_DOC"), Texto(ds, "LOCAL_DOC"));
    // The items are counted in the table and not in quMovItem, so the stock is recomputed even
    // when the item dataset is closed. Operations with OPERACAOP "CO" and documents without item
    // rows skip it.
    if (Texto(ds, "OPERACAOP") != "CO" &&
        Ler(QString("select count(*) as N from ACEM14IT It where") + documento::CondicaoItens(), chave).value("N").toInt() > 0)
        AtualizaEstoqueDocumentoCorrente();
    const QString tipo = Texto(ds, "TIPO_OP").trimmed();
    const bool comItens = quMovItem.Active() && !quMovItem.IsEmpty();
    // These conditions need the items loaded in quMovItem, because the service receives that
    // dataset itself. When no service is registered the step is only traced and the post goes on.
    if ((tipo == "5" || tipo == "D" || Texto(ds, "OFCUPOMFISCAL").trimmed() == "U") && comItens && ds.Tag != 2) {
        if (const auto& atualiza = ServicosFiscal().AtualizaPrecoProdutos)
            atualiza(Texto(ds, "DOCUMENTO"), Texto(ds, "COD_CLI"), Texto(ds, "SERIE_DOC"),
                                  Texto(ds, "OPERACAO_DOC"), Texto(ds, "LOCAL_DOC"), Numero(ds, "SUBST_TRIB") > 0, quMovItem);
        else
            t(QStringLiteral("Atualização de preços não disponível"));
    }
    if (P("NFATUALIZAPRODFORN") == "T" && tipo == "5" && comItens && MontarProdutoFornecedor)
        MontarProdutoFornecedor(true, &quMovItem, "CODIGOPRODUTO", Texto(ds, "COD_CLI"));
    DrvDevVerificarEvento(ds, "AFTERPOST");
    // Post runs this same handler again from inside itself. Tag has to be zero before that,
    // otherwise the nested run would find 1 again and post without end. With Tag at 1 the sequence
    // is therefore two posts: the user's and this one.
    if (ds.Tag == 1) {
        // the apportionment to the items runs once more with the freight, discount and expenses changed
        ds.Tag = 0;
        ds.Edit();
        ds.Post();
    }
}

void TdmFiscal::quMovBeforeClose(db::DataSet& ds)
{
    // Closing a document with a recomputation pending saves it first, since the stock work is done
    // only by quMovAfterPost. It needs a header record and loaded items; an empty document closes
    // without a post.
    TraceScope t("[TdmGlobal.quMovBeforeClose]");
    DrvDevVerificarEvento(ds, "BEFORECLOSE");
    if (bAtualizarEstoque && !ds.IsEmpty() && quMovItem.Active() && !quMovItem.IsEmpty()) {
        // the pending recomputation runs through the after-post before the document leaves the screen
        if (!EditandoCabecalho(ds))
            ds.Edit();
        ds.Post();
    }
    // Still editing at this point means that the block above did not post, for instance because
    // there are no items. The edit will be lost with the close, so the key changes made during it
    // are undone too.
    if (EditandoCabecalho(ds))
        DesfazMudancasChave();
}

void TdmFiscal::quMovAfterClose(db::DataSet&)
{
    // The items belong to the header on screen and must not outlive it.
    quMovItem.Close();
}

void TdmFiscal::quMovAfterScroll(db::DataSet& ds)
{
    // Each header record that becomes current brings its items and, depending on the active
    // window, its payable or receivable installments. Since the choice rests on the window's name,
    // a document loaded before its window is active gets its items but not its installments.
    TraceScope t("[TdmGlobal.quMovAfterScroll]");
    const QString numeroDoc = Texto(ds, "DOCUMENTO"), cliente = Texto(ds, "COD_CLI"), serie = Texto(ds, "SERIE_DOC"),
                  operacao = Texto(ds, "OPERACAO_DOC"), filial = Texto(ds, "LOCAL_DOC");
    CarregaDocumentoItem(numeroDoc, cliente, serie, operacao, filial, true);
    const QString janela = NomeJanelaAtiva();
    if (janela == "fmEntrada") {
        if (const auto& carrega = ServicosFinanceiro().CarregaParcelasPagar)
            carrega(cliente, Texto(ds, "PGCODIGO"), " and Pag.pgLocal= " + StrToSQL(filial), serie);
        else
            t(QStringLiteral("Contas a pagar não disponíveis"));
    } else if (janela == "fmSaida") {
        // The second load differs from the first only in its last argument. It runs when the
        // parameter is "L" and the operation is marked "S"; a null SERVICO is read as "N".
        if (dm_.ParamEmpresa("NFDADOSRODAPE") == "L" &&
            TextoM(Ler("select coalesce(SERVICO, 'N') as SERVICO from AFVC0901 where COD_OP = :COD_OP",
                       {Codigo(operacao)}),
                   "SERVICO") == "S")
            CarregaDocumentoItem(numeroDoc, cliente, serie, operacao, filial, false);
        const bool faturaRecibo = Texto(ds, "OPERACAOP") == "F";
        // For OPERACAOP "F" the receivables are looked up by the number held in ORDEM_COMPRA,
        // padded with zeros to six digits: 123 becomes "000123". A longer number is kept whole.
        // Other documents use their own formatted number.
        const QString numero =
            faturaRecibo ? QString::number(qint64(Numero(ds, "ORDEM_COMPRA"))).rightJustified(6, '0') : documento::NumeroDocumento(numeroDoc);
        // Receivables with a null or empty series are accepted beside those of the document's
        // series, so that titles recorded without one still appear.
        QString condicao = " and Rec.CODIGO_FILIAL = " + StrToSQL(filial) + " and (Rec.CRSERIE = " + StrToSQL(serie) +
                           " or coalesce(Rec.CRSERIE, '') = '')";
        // Here the number searched is not the document's own, so the original document number
        // narrows the result to the titles of this header.
        if (faturaRecibo && dm_.ParamEmpresa("ATNOTARECIBO") == "F")
            condicao += " and Rec.CRDOCUMENTOORIGINAL = " + StrToSQL(documento::NumeroDocumento(numeroDoc));
        if (const auto& carrega = ServicosPrincipal().CarregaParcelasReceber)
            carrega(cliente, numero, condicao, Texto(ds, "COD_PEDIDO"));
        else
            t(QStringLiteral("Contas a receber não disponíveis"));
    }
    DrvDevVerificarEvento(ds, "AFTERSCROLL");
}

// ---------------------------------------------------------------- the operation
void TdmFiscal::quMovOPERACAO_DOCValidate(db::Field&)
{
    // Number, series and customer are part of the key that ties the items to the header, so they
    // are asked for before an operation is accepted. Series "AC" is exempt from all three checks.
    if (Texto(quMov, "SERIE_DOC") == "AC")
        return;
    if (Texto(quMov, "DOCUMENTO").trimmed().isEmpty())
        MostraAviso(QStringLiteral("Informe Número do Documento."), true);
    if (Texto(quMov, "SERIE_DOC").trimmed().isEmpty())
        MostraAviso(QStringLiteral("Informe Série."), true);
    if (Texto(quMov, "COD_CLI").trimmed().isEmpty())
        MostraAviso(QStringLiteral("Informe Cliente ou Fornecedor."), true);
}

void TdmFiscal::quMovOPERACAO_DOCChange(db::Field& campo)
{
    // The change goes through stages: permission, copying of the operation's settings, the key
    // change, purchase orders and the import from an outgoing document. A refused permission or
    // key change ends it before the later stages, which use the new key.
    TraceScope t("[TdmGlobal.quMovOPERACAO_DOCChange]");
    const QString codigo = campo.AsString().trimmed();
    if (!codigo.isEmpty()) {
        // The check comes before any copying, so a refusal leaves the header's tax settings as
        // they were and only the operation field has to be put back. The exception goes on to the
        // caller.
        try {
            dm_.VerificaSenhaOperacao(codigo);
        } catch (...) {
            // the refused operation does not stay on the header, away from its items
            RestauraCampo(campo, chaveAtual_.operacao);
            throw;
        }
        const QVariantMap op = Operacao(codigo, "TIPO_OP, BASE_CALC_IPI, ASSUME_ICMS_SN, PERC_CALC, ICMS, COD_NATUREZA,"
                                                " OFCALCISSQN, OFISSQN, OFISENTOIE, OFCUPOMFISCAL, COD_MENSAGEM");
        // Each pair holds the header field first and the operation's column second. Most names
        // match, but CFOP is filled from COD_NATUREZA and ICMSOPERACAO from ICMS, so a new pair
        // must keep this order.
        const std::pair<const char*, const char*> copias[] = {
            {"TIPO_OP", "TIPO_OP"},          {"BASE_CALC_IPI", "BASE_CALC_IPI"},
            {"ASSUMEICMSOPERACAO", "ASSUME_ICMS_SN"}, {"PERC_CALC", "PERC_CALC"},
            {"ICMSOPERACAO", "ICMS"},        {"CFOP", "COD_NATUREZA"},
            {"OFCALCISSQN", "OFCALCISSQN"},  {"OFISSQN", "OFISSQN"},
            {"OFISENTOIE", "OFISENTOIE"},    {"OFCUPOMFISCAL", "OFCUPOMFISCAL"},
            {"COD_MENSAGEM", "COD_MENSAGEM"},
        };
        for (const auto& [campoCabecalho, coluna] : copias)
            if (db::Field* f = quMov.FindField(campoCabecalho))
                f->SetValue(op.value(coluna));
    }
    // The key is read back from the header only after the change has been applied, so the queries
    // below look for the items under the new operation.
    if (!AplicaMudancaChave(MudancaChave::Operacao, campo))
        return;
    const QString tipo = Texto(quMov, "TIPO_OP").trimmed();
    const ChaveDocumento c = ChaveCabecalho();
    const QVariantList chave = documento::ChaveItens(c.documento, c.serie, c.cliente, c.operacao, c.filial);
    if (tipo == "5" || tipo == "D" || tipo == "0") {
        QList<int> ordens;
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quOrdensDocumento");
        q.SetSQLText(QString("select distinct It.OCCODIGO from ACEM14IT It where") + documento::CondicaoItens() +
                     " and It.OCCODIGO > 0 order by It.OCCODIGO");
        // Parameters are bound by position: the order of values in ChaveItens has to follow the
        // order of the placeholders in CondicaoItens. Changing one means changing the other.
        for (int i = 0; i < chave.size(); ++i)
            q.GetParams()[i].SetValue(chave[i]);
        q.Open();
        // The order numbers are gathered and the query closed before the question is shown, so no
        // cursor stays open while the user decides.
        for (; !q.Eof(); q.Next())
            ordens << q.Fields(0).AsInteger();
        q.Close();
        if (!ordens.isEmpty() &&
            MostraPergunta(QStringLiteral("Existe uma ou mais ordem de compra vinculada a esta nota. Deseja atualizar as "
                                          "informações das OC's?"),
                           {"Sim", "Não"}) == "Sim") {
            if (AtualizaQuantidadeRecebidaOC)
                AtualizaQuantidadeRecebidaOC(c.documento, c.serie, c.operacao, c.cliente, c.filial, QString(), 0);
            else
                t(QStringLiteral("Quantidades recebidas das ordens de compra não disponíveis"));
            // the answer about one order's provisions holds for the next orders of the document
            QString mensagem;
            // With OCOPCAO at "G" the received quantities are still updated but the provisions are
            // not checked. The message lives outside the loop because each call receives the text
            // left by the previous one.
            if (dm_.ParamEmpresa("OCOPCAO") != "G")
                for (int ordem : ordens) {
                    const QString fornecedor = TextoM(
                        Ler("select CODIGO_FORNECEDOR from ACOC8001 where NUMERO_PEDIDO = :N", {ordem}), "CODIGO_FORNECEDOR");
                    if (const auto& verifica = ServicosFinanceiro().VerificaPrevisaoPagarOC) {
                        verifica(ordem, fornecedor, mensagem);
                    } else {
                        t("Previsão do contas a pagar da ordem " + QString::number(ordem) + " não disponível");
                    }
                }
        }
    }
    // Types "5" and "0" end here after the purchase order stage. Type "D" takes part in both
    // stages, and "A" only in the import that follows. An empty operation or a missing date also
    // ends it.
    if (codigo.isEmpty() || quMov.FieldByName("DATA").IsNull() || (tipo != "A" && tipo != "D"))
        return;
    if (MostraPergunta(QStringLiteral("Deseja importar produtos do Documento de Saída de mercadoria?"), {"Sim", "Não"}) !=
        "Sim")
        return;
    const auto& seleciona = ServicosPrincipal().SelecionaDocumentoSaida;
    if (!seleciona) {
        t(QStringLiteral("Pesquisa de documentos de saída não disponível"));
        return;
    }
    DocumentoEscolhido saida;
    // A selection that returns false ends the handler with the operation change kept and nothing
    // imported.
    if (!seleciona(saida))
        return;
    // A new header must be saved before products are brought into it. A header already in edit is
    // not posted here.
    if (quMov.State() == db::DataSetState::dsInsert)
        quMov.Post();
    // The post runs its own handlers, so the type is read from the header again instead of reusing
    // the earlier value. The destination key is still the one captured in c before the post.
    const QString tipoAgora = Texto(quMov, "TIPO_OP").trimmed();
    if (tipoAgora == "A" || tipoAgora == "D")
        EntradaConsignacao(saida.documento, saida.serie, saida.parceiro, saida.operacao, saida.filial, c.documento,
                           c.serie, c.cliente, c.operacao, c.filial, quMov.FieldByName("DATA").AsDate());
}

// ---------------------------------------------------------------- the customer or supplier
void TdmFiscal::quMovCOD_CLIChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quMovCOD_CLIChange]");
    // The key change comes first. If it is not accepted, none of the new partner's defaults may
    // reach the header.
    if (!AplicaMudancaChave(MudancaChave::Cliente, campo))
        return;
    const QString codigo = campo.AsString();
    const QString janela = NomeJanelaAtiva();
    // Entry windows read the partner from the supplier table and the outgoing window from the
    // customer table. The value "IC" selects the supplier path whatever window is active.
    if (janela == "fmEntrada" || janela == "fmImportaXML" || sAuxiliarGeral3 == "IC") {
        const QString sql = "select TVCODIGO, OFCODIGO, FOTRANSPORTADOR, FOFRETE, ORCTCODIGO, FOBS from AUGC0501"
                            " where FCOD = :FCOD";
        if (bDetectarErroSQL)
            MostraAvisoExtenso(QStringLiteral("Busca dados fornecedor"), sql + "\n-- FCOD = " + StrToSQL(codigo), false,
                               QStringLiteral("Confirmação"));
        const QVariantMap f = Ler(sql, {codigo});
        if (f.isEmpty())
            return;
        if (!TextoM(f, "TVCODIGO").isEmpty())
            GravaSeDiferente(quMov, "TAB_VENC", TextoM(f, "TVCODIGO"));
        const QString operacao = TextoM(f, "OFCODIGO");
        // The supplier's usual operation is used only when its type is an entry type. Writing it
        // runs the operation's validation and change handlers from inside this one, with the
        // prompts they may show.
        if (!operacao.isEmpty() && documento::TipoEntrada(TextoM(Operacao(operacao, "TIPO_OP"), "TIPO_OP")))
            GravaSeDiferente(quMov, "OPERACAO_DOC", operacao);
        if (!TextoM(f, "FOTRANSPORTADOR").isEmpty())
            GravaSeDiferente(quMov, "TRANSPORTADORA", TextoM(f, "FOTRANSPORTADOR"));
        if (!TextoM(f, "FOFRETE").isEmpty())
            GravaSeDiferente(quMov, "FRETE1_2", TextoM(f, "FOFRETE"));
        // Written after the operation on purpose of order: validating this field saves the items
        // again through NFLacoGravacaoItem, which reads the operation from the header.
        if (f.value("ORCTCODIGO").toInt() > 0)
            GravaSeDiferente(quMov, "ORCTCODIGO", TextoM(f, "ORCTCODIGO"));
        const QString transferencia = dm_.ParamEmpresa("NFTRANSFERENCIA");
        if ((transferencia == "F" || transferencia == "2") && !TextoM(f, "FOBS").isEmpty())
            MostraAviso(TextoM(f, "FOBS"));
        return;
    }
    if (janela != "fmSaida")
        return;
    const QVariantMap c = Ler("select NOME, CLINSCRICAOGP, CLIE, ESTADO, OFCODIGOFORAESTADO, NATUREZA_OPERACAO,"
                              " TABELA_VENCIMENTO, ORCTCODIGO from AUGC0301 where CODIGO_CLIENTE = :C",
                              {codigo});
    if (c.isEmpty())
        return;
    // These are copies of the customer's data, written without comparison. Fields absent from the
    // header's result set are skipped.
    for (const auto& [campoCabecalho, coluna] :
         {std::pair{"CLIENTENOME", "NOME"}, {"CLINSCRICAOGP", "CLINSCRICAOGP"}, {"CLIE", "CLIE"}, {"ESTADO", "ESTADO"}})
        if (db::Field* f = quMov.FindField(campoCabecalho))
            f->SetValue(c.value(coluna));
    const QString foraEstado = TextoM(c, "OFCODIGOFORAESTADO");
    // The out-of-state operation wins when the customer has one and its state differs from the
    // company's: with the company in SP and the customer in RJ, OFCODIGOFORAESTADO is used. In the
    // same state, or without that code, NATUREZA_OPERACAO is used if filled.
    if (!foraEstado.isEmpty() && TextoM(c, "ESTADO") != dm_.ParamEmpresa("ESTADO").trimmed())
        GravaSeDiferente(quMov, "OPERACAO_DOC", foraEstado);
    else if (!TextoM(c, "NATUREZA_OPERACAO").isEmpty())
        GravaSeDiferente(quMov, "OPERACAO_DOC", TextoM(c, "NATUREZA_OPERACAO"));
    if (!TextoM(c, "TABELA_VENCIMENTO").isEmpty())
        GravaSeDiferente(quMov, "TAB_VENC", TextoM(c, "TABELA_VENCIMENTO"));
    // As on the supplier path, the tax condition follows the operation, because its validation
    // goes through the items again.
    if (c.value("ORCTCODIGO").toInt() > 0)
        GravaSeDiferente(quMov, "ORCTCODIGO", TextoM(c, "ORCTCODIGO"));
}

// ---------------------------------------------------------------- series, branch, exit time
void TdmFiscal::quMovSERIE_DOCChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quMovSERIE_DOCChange]");
    // MEMODELO can only be written while the header is being edited. Any series starting with E
    // gives "55", "01" and "1" both give "01", and "M1" gives "1B"; other series leave the model
    // as it is.
    if (EditandoCabecalho(quMov)) {
        const QString serie = campo.AsString().trimmed();
        if (serie.startsWith('E'))
            GravaTexto(quMov, "MEMODELO", "55");
        else if (serie == "01" || serie == "1")
            GravaTexto(quMov, "MEMODELO", "01");
        else if (serie == "M1")
            GravaTexto(quMov, "MEMODELO", "1B");
    }
    // Applied after the model is set and outside the state test, so the series change is handled
    // in every state.
    AplicaMudancaChave(MudancaChave::Serie, campo);
}

void TdmFiscal::quMovLOCAL_DOCChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quMovLOCAL_DOCChange]");
    AplicaMudancaChave(MudancaChave::Filial, campo);
}

void TdmFiscal::quMovHORA_SAIDASetText(db::Field& campo, const QString& texto)
{
    const QString t = texto.trimmed();
    QTime hora;
    // The first format that fits wins. "9:05" is stored as "09:05" and "14:30:45" as "14:30",
    // since seconds are accepted but not kept.
    for (const char* formato : {"H:mm", "HH:mm", "H:mm:ss", "HH:mm:ss"}) {
        hora = QTime::fromString(t, QString::fromLatin1(formato));
        if (hora.isValid())
            break;
    }
    if (!hora.isValid()) {
        MostraAviso(QStringLiteral("Hora Inválida"), true);
        return;
    }
    campo.SetAsString(hora.toString("HH:mm"));
}

void TdmFiscal::quMovHORA_SAIDAChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quMovHORA_SAIDAChange]");
    AplicaMudancaChave(MudancaChave::Hora, campo);
}

// ---------------------------------------------------------------- seller, purchase order, tax condition
void TdmFiscal::quMovVENDEDOR_DOCChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quMovVENDEDOR_DOCChange]");
    // With no items loaded there is nothing to carry the seller to; the header keeps its new
    // value.
    if (!quMovItem.Active() || quMovItem.IsEmpty())
        return;
    const ChaveDocumento c = ChaveCabecalho();
    try {
        // no key changes: the items take the seller at once
        dm_.GravaComitando("SP_VENDEDOR_DOCUMENTO", [&](db::Transaction& tr) {
            db::Query q(&dm_.Database1, &tr, "quVendedorItens");
            q.SetSQLText(QString("update ACEM14IT It set It.VENDEDOR = :VENDEDOR where") + documento::CondicaoItens());
            // The seller comes first because its placeholder stands before those of the item
            // condition in the statement; the values are bound by position.
            const QVariantList v = QVariantList{campo.AsString()} +
                                   documento::ChaveItens(c.documento, c.serie, c.cliente, c.operacao, c.filial);
            for (int i = 0; i < v.size(); ++i)
                q.GetParams()[i].SetValue(v[i]);
            q.ExecSQL();
        });
    } catch (const db::EAbort&) {
        // An abort continues to the caller untouched. Other errors are logged and shown but not
        // thrown again, so the seller typed in the header stands even though the items were not
        // updated.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.quMovVENDEDOR_DOCChange", e);
        MostraAviso(QStringLiteral("Não foi possível atualizar produtos."));
    }
}

void TdmFiscal::quMovORDEM_COMPRAChange(db::Field& campo)
{
    TraceScope t("[TdmGlobal.quMovORDEM_COMPRAChange]");
    // The field is read as a float and any fraction is cut. The import runs only for a positive
    // number, with the parameter at "S" and on documents not marked as outgoing.
    const int ordem = static_cast<int>(campo.AsFloat());
    if (ordem > 0 && dm_.ParamEmpresa("NFIMPORTAOC") == "S" && Texto(quMov, "ENTRADA_SAIDA") != "S")
        ImportaOrdemCompraNotaFiscalCorrente(ordem);
}

void TdmFiscal::quMovORCTCODIGOValidate(db::Field&)
{
    // Saving the items again during validation lets an exception from the loop reach the field's
    // validation instead of appearing after the change.
    NFLacoGravacaoItem();
}

void TdmFiscal::NFLacoGravacaoItem()
{
    // Goes through the loaded items and saves each one again. Under rule "R" or "V" it also asks
    // for the operation and message that the fiscal rule gives for the product; under other values
    // the items are just edited and posted.
    TraceScope t("[TdmGlobal.NFLacoGravacaoItem]");
    if (bDetectarErroSQL)
        MostraAviso(QStringLiteral("[NFLacoGravacaoItem] Inicio"));
    if (!quMovItem.Active() || quMovItem.IsEmpty())
        return;
    // the header is not saved by the items' posts; its handlers and the item controls come back in every case
    Desligado<db::DataSet::Event> antes(quMov.BeforePost), depois(quMov.AfterPost);
    // The destructor turns the controls back on even when an item's post throws. Being declared
    // last, it runs before the header's handlers are put back.
    struct Controles {
        db::DataSet& ds;
        explicit Controles(db::DataSet& d) : ds(d) { ds.DisableControls(); }
        ~Controles() { ds.EnableControls(); }
    } controles(quMovItem);
    const QString regra = dm_.ParamEmpresa("NFBLOQUEARUFOPERACAO");
    const bool porRegra = regra == "R" || regra == "V";
    const QString operacao = Texto(quMov, "OPERACAO_DOC");
    // Everything that is not an entry type counts as outgoing for the rule lookup.
    const bool saida = !documento::TipoEntrada(TextoM(Operacao(operacao, "TIPO_OP"), "TIPO_OP"));
    for (quMovItem.First(); !quMovItem.Eof(); quMovItem.Next()) {
        quMovItem.Edit();
        if (porRegra) {
            if (bDetectarErroSQL)
                MostraAviso(QStringLiteral("[Verificando Condição Tributária]"));
            QString mensagem;
            const QString cfop = RetornaOperacaoRegraFiscal(
                dm_.ParamEmpresa("ESTADO"), Texto(quMov, "COD_CLI"), operacao, Texto(quMovItem, "CODIGOPRODUTO"), mensagem,
                saida, Texto(quMov, "LOCAL_DOC"), static_cast<int>(Numero(quMov, "ORCTCODIGO")));
            // Both fields are written with whatever the rule returned, so an empty answer replaces
            // the values the item had.
            quMovItem.FieldByName("MEITCFOP").SetAsString(cfop);
            quMovItem.FieldByName("MGCODIGO").SetAsString(mensagem);
        }
        quMovItem.Post();
    }
}

// ---------------------------------------------------------------- IPI base and freight
void TdmFiscal::quMovRBCIIPISetText(db::Field& campo, const QString& texto)
{
    double valor = 0;
    // Empty text does not parse either, so unlike the freight fields this one cannot be cleared by
    // erasing it.
    if (!NumeroDigitadoCabecalho(texto, valor)) {
        MostraAviso(QStringLiteral("Valor da Base de IPI Inválido."), true);
        return;
    }
    campo.SetAsFloat(Arredonda2Monetario(valor));
}

void TdmFiscal::quMovRBCIIPIChange(db::Field& campo)
{
    // Only traces the accepted value; nothing is recalculated here.
    Log("[TdmGlobal.quMovRBCIIPIChange]", "Base IPI: " + campo.AsString());
}

void TdmFiscal::quMovFreteSetText(db::Field& campo, const QString& texto)
{
    // One handler serves three freight fields, and the field name picks the flag that locks it:
    // MEFRETEVALORRED looks at MEFRETEPAGORED, the other two at MEFRETEPAGO. With the flag at "S"
    // the typed text is dropped and the old value stays.
    const QString nome = campo.FieldName.toUpper();
    const char* situacao = nome == "MEFRETEVALORRED" ? "MEFRETEPAGORED" : "MEFRETEPAGO";
    if (Texto(quMov, situacao) == "S") {
        MostraAviso(QStringLiteral("Não é possível alterar valor do frete depois de gerado contas a pagar!"));
        return;
    }
    double valor = 0;
    // Erasing the text stores null and not zero. Text that is not a number is handed to the field
    // as it is, so the field's own conversion decides what happens to it.
    if (texto.trimmed().isEmpty())
        campo.Clear();
    else if (NumeroDigitadoCabecalho(texto, valor))
        campo.SetAsFloat(valor);
    else
        campo.SetAsString(texto);
}

// ---------------------------------------------------------------- searches and sibling lookups
void TdmFiscal::VerificaVisualizacaoSerieF(db::Query& query, const QString& sColuna)
{
    TraceScope t("[TdmGlobal.VerificaVisualizacaoSerieF]");
    const QString oculta = dm_.ParamEmpresa("NFOCULTASERIEF");
    if (UsuarioMestre() || (oculta != "S" && oculta != "A"))
        return;
    // The query must already have a where clause for this line to extend. With sColuna
    // "Mov.SERIE_DOC" it adds and Mov.SERIE_DOC<>'F'. In SQL a null series does not satisfy that
    // comparison, so such rows are hidden too. The column name enters the text unquoted.
    query.SQL << "and " + sColuna + "<>'F'";
}

void TdmFiscal::AbrirSaidaMercadoria(const QString& sPedido)
{
    TraceScope t("[TdmGlobal.AbrirSaidaMercadoria]");
    // A user who does not see the menu item does not reach the window through this path either;
    // the refusal is only traced.
    if (!ItemMenuVisivel("miPrincFaturamentoSaida")) {
        t(QStringLiteral("Saída de Mercadoria não visível"));
        return;
    }
    // An order may have several documents; the newest by date and exit time is taken, with the
    // series settling a tie. When there is none, the method ends before any window is closed.
    const QVariantMap d = Ler("select first 1 DOCUMENTO, COD_CLI, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC from ACEM1401"
                              " where COD_PEDIDO = :PEDIDO order by DATA desc, HORA_SAIDA desc, SERIE_DOC",
                              {sPedido});
    if (d.isEmpty())
        return;
    // The window is opened before the document is loaded because quMovAfterScroll chooses the
    // installments to show by the active window.
    FechaJanelaAtivaCabecalho();
    ExecutaItemMenu("miPrincFaturamentoSaida");
    CarregarDocumento(TextoM(d, "DOCUMENTO"), TextoM(d, "COD_CLI"), TextoM(d, "SERIE_DOC"), TextoM(d, "OPERACAO_DOC"),
                      TextoM(d, "LOCAL_DOC"));
}

QString TdmFiscal::RetornaOperacaoMaisUsada(const QString& sTipo)
{
    TraceScope t("[TdmGlobal.RetornaOperacaoMaisUsada]");
    // Position 2 is the count, so the operation with the most documents comes first. When two have
    // the same count, the lower code is taken, which keeps the answer stable.
    return TextoM(Ler("select first 1 Mov.OPERACAO_DOC, count(*) as N from ACEM1401 Mov"
                      " join AFVC0901 Ope on Ope.COD_OP = Mov.OPERACAO_DOC where Ope.TIPO_OP = :TIPO"
                      " group by Mov.OPERACAO_DOC order by 2 desc, 1",
                      {sTipo}),
                  "OPERACAO_DOC");
}

QString RetornaOperacaoMaisUsada(const QString& sTipo)
{
    // Entry point for callers that do not hold the module. While the module does not exist the
    // answer is an empty string.
    TdmFiscal* f = dmFiscal();
    return f ? f->RetornaOperacaoMaisUsada(sTipo) : QString();
}

void AbrirSaidaMercadoria(const char* pedido)
{
    // A null pointer is turned into an empty order number, and the call does nothing while the
    // module does not exist.
    if (TdmFiscal* f = dmFiscal())
        f->AbrirSaidaMercadoria(QString::fromUtf8(pedido ? pedido : ""));
}

// ---------------------------------------------------------------- wiring
void TdmFiscal::LigarRegrasCabecalho()
{
    // The handlers capture this object, so they must not fire once it is being destroyed;
    // DesligarRegrasCabecalho removes the ones that run on close and scroll.
    quMov.BeforeEdit = [this](db::DataSet& ds) { quMovBeforeEdit(ds); };
    quMov.AfterEdit = [this](db::DataSet& ds) { quMovAfterEdit(ds); };
    // A new record starts with no key changes remembered, while a cancel undoes those made since
    // the edit began.
    quMov.AfterInsert = [this](db::DataSet&) { EsqueceMudancasChave(); };
    quMov.AfterCancel = [this](db::DataSet&) { DesfazMudancasChave(); };
    quMov.AfterPost = [this](db::DataSet& ds) { quMovAfterPost(ds); };
    quMov.BeforeDelete = [this](db::DataSet& ds) { quMovBeforeDelete(ds); };
    quMov.AfterDelete = [this](db::DataSet& ds) { quMovAfterDelete(ds); };
    quMov.OnDeleteError = [this](db::DataSet&, db::EDatabaseError&, db::DataAction&) {
        // the header's own delete failed: nothing of its deletion stays
        if (exclusao_) {
            exclusao_.reset();
            dm_.DesfazUnidade();
        }
    };
    quMov.BeforeClose = [this](db::DataSet& ds) { quMovBeforeClose(ds); };
    quMov.AfterClose = [this](db::DataSet& ds) { quMovAfterClose(ds); };
    quMov.AfterScroll = [this](db::DataSet& ds) { quMovAfterScroll(ds); };
    // The handler already installed is kept and runs first. Calling this method twice would chain
    // its own handler to itself, so it is meant to run once per object.
    quMov.AfterOpen = [this, anterior = quMov.AfterOpen](db::DataSet& ds) {
        if (anterior)
            anterior(ds);
        // Field rules are attached to the field objects found in the open dataset, so they are set
        // again at each opening.
        LigarCamposCabecalho(ds);
        EsqueceMudancasChave();
    };
}

void TdmFiscal::LigarCamposCabecalho(db::DataSet& ds)
{
    documento::LigarListasCabecalho(ds);
    // The three helpers attach a rule by field name and pass over names the result set lacks, so a
    // misspelled name here leaves its rule silently unattached.
    auto mudanca = [&ds](const char* nome, EventoCampo evento) {
        if (db::Field* f = ds.FindField(nome))
            f->OnChange = std::move(evento);
    };
    auto validacao = [&ds](const char* nome, EventoCampo evento) {
        if (db::Field* f = ds.FindField(nome))
            f->OnValidate = std::move(evento);
    };
    auto texto = [&ds](const char* nome, std::function<void(db::Field&, const QString&)> evento) {
        if (db::Field* f = ds.FindField(nome))
            f->OnSetText = std::move(evento);
    };
    validacao("OPERACAO_DOC", [this](db::Field& f) { quMovOPERACAO_DOCValidate(f); });
    mudanca("OPERACAO_DOC", [this](db::Field& f) { quMovOPERACAO_DOCChange(f); });
    mudanca("COD_CLI", [this](db::Field& f) { quMovCOD_CLIChange(f); });
    mudanca("SERIE_DOC", [this](db::Field& f) { quMovSERIE_DOCChange(f); });
    mudanca("LOCAL_DOC", [this](db::Field& f) { quMovLOCAL_DOCChange(f); });
    texto("HORA_SAIDA", [this](db::Field& f, const QString& t) { quMovHORA_SAIDASetText(f, t); });
    mudanca("HORA_SAIDA", [this](db::Field& f) { quMovHORA_SAIDAChange(f); });
    mudanca("VENDEDOR_DOC", [this](db::Field& f) { quMovVENDEDOR_DOCChange(f); });
    mudanca("ORDEM_COMPRA", [this](db::Field& f) { quMovORDEM_COMPRAChange(f); });
    validacao("ORCTCODIGO", [this](db::Field& f) { quMovORCTCODIGOValidate(f); });
    texto("RBCIIPI", [this](db::Field& f, const QString& t) { quMovRBCIIPISetText(f, t); });
    mudanca("RBCIIPI", [this](db::Field& f) { quMovRBCIIPIChange(f); });
    // The handler tells these fields apart by the name of the field it receives, so a freight
    // field added here also needs its paid flag chosen there.
    for (const char* c : {"FRETE", "MEVALORFRETEPAGO", "MEFRETEVALORRED"})
        texto(c, [this](db::Field& f, const QString& t) { quMovFreteSetText(f, t); });
}

// What a unit that is undone gives back of the header: its rows are gone, so a header it loaded or posted shows a
// record no longer there, and the post it asked for (bAtualizarEstoque) would write that record over whatever
// takes its key next (a retry's document, whose items then point to another MECHAVE). The header goes back to the
// document it showed when the unit opened (or closes), with that document's own pending post; an edit begun
// before the unit is the user's and stays.
std::function<void()> TdmFiscal::GuardaCabecalhoNaUnidade()
{
    // The state is captured now, when the unit opens, and compared later by the returned function.
    // Without a loaded header the key list stays empty and must not be indexed.
    const bool ativo = quMov.Active() && !quMov.IsEmpty();
    const auto chave = [this] {
        return QStringList{Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "COD_CLI"),
                           Texto(quMov, "OPERACAO_DOC"), Texto(quMov, "LOCAL_DOC")};
    };
    // The copies of the key, the pending flag, Tag and the save counter are taken by value at this
    // moment. The returned function also uses this object, which must still exist when it is
    // called.
    return [this, ativo, chave, antes = ativo ? chave() : QStringList(), pendente = bAtualizarEstoque,
            tag = quMov.Tag, gravacoes = gravacoesCabecalho_] {
        quMov.Tag = tag;
        const bool mesmo = ativo && quMov.Active() && !quMov.IsEmpty() && chave() == antes;
        // The same key alone does not prove that the record is intact: if the counter went from 7
        // to 8, the header was posted inside the unit and has to be read again. With key and
        // counter unchanged, or with an edit open, only the flag is restored.
        if (EditandoCabecalho(quMov) || (mesmo && gravacoes == gravacoesCabecalho_)) {
            bAtualizarEstoque = pendente;
            return;
        }
        // Cleared before the reload or close because either may run quMovBeforeClose, which would
        // otherwise post the undone record.
        bAtualizarEstoque = false;
        if (ativo)
            CarregarDocumento(antes[0], antes[2], antes[1], antes[3], antes[4]);
        else
            quMov.Close();
        // The pending mark returns only when a document is really loaded again; an empty header
        // has nothing to save.
        bAtualizarEstoque = pendente && quMov.Active() && !quMov.IsEmpty();
    };
}

void TdmFiscal::DesligarRegrasCabecalho()
{
    // the datasets close as the part goes: no rule runs on the way out
    for (db::DataSet* ds : std::initializer_list<db::DataSet*>{&quMov, &quMovItem, &quLFMov, &quLFMovItem, &quLFMovNF,
                                                               &quVolumeMov}) {
        // Without this, closing quMov could still post a pending document, and the captured
        // handlers would reach members already being destroyed.
        ds->BeforeClose = nullptr;
        ds->AfterClose = nullptr;
        ds->AfterScroll = nullptr;
    }
}
