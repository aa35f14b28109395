// The return window's buttons, pickers, tax-number lookup, item-grid commands and the checks the stock entry
// and the queue run before they act.
#include "invoicing/uDevolucaoRegras.h"
#include "invoicing/uNotaFiscalInterno.h"
#include "invoicing/uPesqDocEnt.h"
#include "invoicing/uPesqDocSai.h"
#include "invoicing/uPesquisaDevolucao.h"
#include "core/uChaves.h"
#include "core/uDataMod.h"
#include "core/uDataModProdutos.h"
#include "core/uExcecao.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "products/uPesquisaProdutos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uServicosPesquisa.h"
#include <QDateTime>

using nf::N;
using nf::P;
using nf::T;

namespace {

// The pickers of the header: a partner search (kind preset, checked when a message is given) or a generic
// search whose answer goes into the field.
struct dvrSeletor {
    TRegrasDevolucao::Seletor seletor;
    bool fornecedor;
    const char* tipo;        // partner kind preset
    const char* mensagem;    // the chosen partner must be of that kind
    TTipoPesquisa pesquisa;
    const char* resposta1;
    const char* resposta2;
    const char* campo;
};
// In partner rows tipo is the preset kind, and pesquisa, resposta1 and resposta2 play no part; in
// the other rows tipo and mensagem are not read. A null mensagem switches the kind check off:
// VendedorAuxiliar presets "V" but takes whatever partner comes back, while Vendedor refuses one
// whose kind is not "V".
const dvrSeletor dvrSeletores[] = {
    {TRegrasDevolucao::Seletor::Parceiro, true, "", nullptr, tpOperacao, nullptr, nullptr, "FNCODIGO"},
    {TRegrasDevolucao::Seletor::Operacao, false, nullptr, nullptr, tpOperacao, "cod_op", "tipo_op", "OFCODIGO"},
    {TRegrasDevolucao::Seletor::Vendedor, true, "V", "Fornecedor selecionado não é do tipo Vendedor", tpOperacao,
     nullptr, nullptr, "VECODIGO"},
    {TRegrasDevolucao::Seletor::TabelaVencimento, false, nullptr, nullptr, tpTabVenc, "Codigo", nullptr, "TVCODIGO"},
    {TRegrasDevolucao::Seletor::Transportadora, true, "T", "Fornecedor selecionado não é do tipo Transportadora",
     tpOperacao, nullptr, nullptr, "TRCODIGO"},
    {TRegrasDevolucao::Seletor::VendedorAuxiliar, true, "V", nullptr, tpOperacao, nullptr, nullptr, "FOVENDEDORAUX"},
    {TRegrasDevolucao::Seletor::CondicaoTributaria, false, nullptr, nullptr, tpRegraCT, "orctCOdigo", nullptr,
     "ORCTCODIGO"},
};

// A browsing dataset put in edit, or in insert when it has no row.
void dvrEdita(db::DataSet& ds)
{
    // A dataset in another state is left as it is, so an insert begun by bbNovoClick or an edit
    // already under way goes on undisturbed. Callers can therefore run this before each field they
    // write.
    if (ds.State() != db::DataSetState::dsBrowse)
        return;
    if (ds.IsEmpty())
        ds.Insert();
    else
        ds.Edit();
}

// Entry operation kinds.
bool dvrEntrada(const QString& tipo) { return tipo == "5" || tipo == "A" || tipo == "D" || tipo == "0"; }

} // namespace

db::Query& TRegrasDevolucao::quDev() const { return dmFiscal()->quDev; }
db::Query& TRegrasDevolucao::quDevItem() const { return dmFiscal()->quDevItem; }

void TRegrasDevolucao::Recarrega(int numero, const QString& filial)
{
    // Reloads only when another return, or none, is loaded; for the return already loaded the
    // cursor and pending edits stay. Active and IsEmpty are tested first so that the fields are
    // read only from an existing row.
    if (!quDev().Active() || quDev().IsEmpty() || quDev().FieldByName("DECODIGO").AsInteger() != numero ||
        T(quDev(), "DELOCAL") != filial)
        dmFiscal()->CarregaDevolucao(numero, filial);
}

void TRegrasDevolucao::EditaCabecalho()
{
    // A window that has loaded nothing yet gets return 0 with an empty branch, which gives
    // dvrEdita an open dataset; if it has no row, the edit becomes an insert.
    if (!quDev().Active())
        dmFiscal()->CarregaDevolucao(0, {});
    dvrEdita(quDev());
}

// ---------------------------------------------------------------- buttons

void TRegrasDevolucao::bbNovoClick()
{
    if (!quDev().Active())
        dmFiscal()->CarregaDevolucao(0, {});
    dmGlobal->InserirRegistro(quDev());
}

void TRegrasDevolucao::bbSalvarClick()
{
    if (quDevItem().Active())
        dmGlobal->SalvarAlteracoes(quDevItem());
    if (quDev().Active())
        dmGlobal->SalvarAlteracoes(quDev());
}

void TRegrasDevolucao::bbFilaImpressaoClick()
{
    // Header and items are both saved before the queue step, because checks such as
    // DevVerificaNSItens count the items in the database, not in the dataset.
    if (quDev().Active())
        dmGlobal->SalvarAlteracoes(quDev());
    if (quDevItem().Active())
        dmGlobal->SalvarAlteracoes(quDevItem());
    EnviarFilaImpressao();
}

void TRegrasDevolucao::bbCancelarClick()
{
    if (quDev().Active())
        dmGlobal->CancelarAlteracoes(quDev());
}

void TRegrasDevolucao::bbExcluirClick()
{
    if (quDev().Active() && !quDev().IsEmpty())
        dmGlobal->ExcluirRegistro(quDev());
}

void TRegrasDevolucao::sbPesquisarDevolucaoClick()
{
    // Saved before the search opens, since CarregaDevolucao replaces the loaded return. The save
    // stands even if the user then leaves the search without choosing.
    if (quDev().Active())
        dmGlobal->SalvarAlteracoes(quDev());
    int numero = 0;
    QString filial;
    if (SelecionaDevolucao(numero, filial))
        dmFiscal()->CarregaDevolucao(numero, filial);
}

void TRegrasDevolucao::bbAtualizarClick() { EntrarMercadoriaEstoque(false); }

void TRegrasDevolucao::ImportarClienteFornecedor()
{
    // Closed for the whole operation and reopened on each way out: after "Não", after a cancelled
    // search, after the conversion, and in the catch block before the exception goes on. An early
    // return added in between would leave the partners closed.
    dmParceiros->quFornecedor.Close();
    try {
        if (MostraPergunta("Tem certeza de que deseja transformar cliente em fornecedor?", {"Sim", "Não"}) == "Sim") {
            QString nome, codigo, tipo;
            if (SelecionaCliente(nome, codigo, tipo, false) && !codigo.trimmed().isEmpty()) {
                QString parceiro;
                dmParceiros->TransformaClienteEmFornecedor(codigo, false, parceiro, true);
            }
        }
    } catch (...) {
        dmParceiros->AbrequFornecedor({});
        throw;
    }
    dmParceiros->AbrequFornecedor({});
}

// ---------------------------------------------------------------- pickers

void TRegrasDevolucao::Seleciona(Seletor s)
{
    const dvrSeletor* linha = nullptr;
    for (const dvrSeletor& l : dvrSeletores)
        if (l.seletor == s)
            linha = &l;
    if (!linha)
        return;
    // Editing starts before the search opens, so a cancelled or refused choice leaves the field
    // unchanged but the header in edit, or in insert when it had no row.
    EditaCabecalho();
    db::Field& campo = quDev().FieldByName(linha->campo);
    if (linha->fornecedor) {
        // Both variables go in as the current value and the preset kind and come back as the
        // choice, which is why tipo can be compared below. Only Parceiro can pass true as the last
        // argument, and does so unless UGRECUPERAPESQ is "N".
        QString codigo = campo.AsString(), tipo = linha->tipo;
        if (!SelecionaFornecedor(codigo, tipo, s == Seletor::Parceiro && P("UGRECUPERAPESQ") != "N"))
            return;
        // With Vendedor, a chosen partner of kind "T" differs from "V": the message appears and
        // VECODIGO keeps its value.
        if (linha->mensagem && tipo.trimmed() != linha->tipo) {
            MostraAviso(linha->mensagem);
            return;
        }
        if (s == Seletor::Parceiro)
            campo.SetText(codigo);
        else
            campo.SetAsString(codigo);
        return;
    }
    QString r1, r2, r3;
    if (!SelecionaPesquisaGeral(linha->pesquisa, r1, r2, r3, linha->resposta1, linha->resposta2 ? linha->resposta2 : ""))
        return;
    // In the Operacao row r2 holds tipo_op. Kinds "5", "A", "D" and "0" pass; "9", for instance,
    // ends the call without a message and OFCODIGO stays as it was.
    if (s == Seletor::Operacao && !dvrEntrada(r2.trimmed()))
        return;   // an exit operation is not a return's
    if (s == Seletor::TabelaVencimento)
        campo.SetText(r1);
    else
        campo.SetAsString(r1);
}

// ---------------------------------------------------------------- tax-number mode

QString TRegrasDevolucao::MascaraCNPJ(const QString& tipoPessoa)
{
    return tipoPessoa == "F" ? QStringLiteral("999.999.999-99;1;_") : QStringLiteral("99.999.999/9999-99;1;_");
}

void TRegrasDevolucao::LocalizaCNPJClienteDevolucao(const QString& cnpj)
{
    TraceScope t("TfmDevolucao.LocalizaCNPJClienteDevolucao");
    if (cnpj.trimmed().isEmpty())
        return;
    // The number is compared exactly as received, with no punctuation removed, so it has to come
    // in the form the tables store.
    const QString cliente = nf::Valor("select first 1 CODIGO_CLIENTE from AUGC0301 where CGC_CNPJ = ?", {cnpj})
                                .toString();
    // There is no return here: the conversion below needs a client code and relies on the true
    // argument making MostraAviso end the call.
    if (cliente.trimmed().isEmpty())
        MostraAviso("Cliente não cadastrado!", true);
    // An existing partner with this number is reused, so the conversion runs only when there is
    // none, and it delivers the new code through parceiro. If parceiro is still blank afterwards,
    // the header is not put in edit at all.
    QString parceiro = nf::Valor("select first 1 FCOD from AUGC0501 where FCNPJ_CIC = ?", {cnpj}).toString();
    if (parceiro.trimmed().isEmpty()) {
        dmParceiros->quFornecedor.Close();
        try {
            dmParceiros->TransformaClienteEmFornecedor(cliente, true, parceiro, true);
        } catch (...) {
            dmParceiros->AbrequFornecedor({});
            throw;
        }
        dmParceiros->AbrequFornecedor({});
    }
    if (parceiro.trimmed().isEmpty())
        return;
    EditaCabecalho();
    quDev().FieldByName("FNCODIGO").SetAsString(parceiro);
}

// ---------------------------------------------------------------- item grid

void TRegrasDevolucao::ItemSelecionaProduto()
{
    QString codigo, descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    // Only the code is used; the description, prices, taxes and discount the search also returns
    // are dropped. The row goes into edit after the choice, so cancelling leaves the grid
    // untouched.
    if (!SelecionaProduto(codigo, descricao, custo, venda, icms, ipi, desconto, false))
        return;
    dvrEdita(quDevItem());
    quDevItem().FieldByName("PRCODIGO").SetText(codigo);
    // The callback is optional: a caller without a window leaves it unset, and calling an empty
    // std::function throws.
    if (FocarQuantidade)
        FocarQuantidade();
}

void TRegrasDevolucao::ItemExcluirSemQuantidadePergunta()
{
    if (MostraPergunta("Tem certeza de que deseja excluir todos itens com quantidade de devolução zero?",
                       {"Sim", "Não"}) != "Sim")
        return;
    if (!quDev().Active() || quDev().IsEmpty())
        return;
    DevItemExcluirSemQuantidade(quDev().FieldByName("DECODIGO").AsInteger(), T(quDev(), "DELOCAL"));
}

void TRegrasDevolucao::DevItemExcluirSemQuantidade(int numero, const QString& filial)
{
    TraceScope t("TfmDevolucao.DevItemExcluirSemQuantidade");
    ui::BusyCursor ampulheta;
    Recarrega(numero, filial);
    db::Query& itens = quDevItem();
    if (!itens.Active())
        return;
    // The loop counts on Delete leaving the cursor on the following row, so Next runs only after a
    // kept one. With quantities 0, 0, 3 the first two rows go one after the other and the third is
    // stepped over; a Next after each Delete would skip the second zero.
    itens.First();
    while (!itens.Eof()) {
        if (N(itens, "DEITQUANTIDADE") == 0)
            itens.Delete();
        else
            itens.Next();
    }
}

void TRegrasDevolucao::ItemReticencias(const QString& coluna)
{
    db::Query& it = quDevItem();
    // The upper-case name selects the branch and, for LECODIGO and OFCODIGO, is also the field
    // written. Where a search fills the row, edita() comes after the answer, so cancelling changes
    // nothing. A column not listed does nothing.
    const QString c = coluna.toUpper();
    auto edita = [&] { dvrEdita(it); };
    if (c == "PRCODIGO") {
        ItemSelecionaProduto();
    } else if (c == "PRDESCRICAO" || c == "PRDESCRICAOCOMERCIAL") {
        // The text is attached by DECODIGO and DEITSEQUENCIA, so the row is saved before those
        // keys are read. An empty grid has no item to attach it to.
        dmGlobal->SalvarAlteracoes(it);
        if (it.IsEmpty())
            return;
        if (!ServicosPesquisa().InserirObservacaoAdicional)
            MostraAviso("Rotina não disponível neste módulo: InserirObservacaoAdicional", true);
        ServicosPesquisa().InserirObservacaoAdicional("obTexto", T(it, "DECODIGO"), "D",
                                                      it.FieldByName("DEITSEQUENCIA").AsInteger(), false, 200, {});
    } else if (c == "LECODIGO" || c == "OFCODIGO") {
        QString r1, r2, r3;
        if (!SelecionaPesquisaGeral(c == "LECODIGO" ? tpLocal : tpOperacao, r1, r2, r3,
                                    c == "LECODIGO" ? "CODIGO" : "cod_op"))
            return;
        edita();
        it.FieldByName(c).SetAsString(r1);
    } else if (c == "DEITNUMEROSERIE") {
        LinhaNumeroSerie l;
        l.filial = T(it, "DELOCAL");
        l.sequencia = it.FieldByName("DEITSEQUENCIA").AsInteger();
        l.outras.insert("DECODIGO", T(it, "DECODIGO"));
        AbreNumeroSerie(l, T(it, "PRCODIGO"), N(it, "DEITQUANTIDADE"));
    } else if (c == "DEITREFERENCIADOCUMENTO") {
        QString documento, serie, operacao, cliente, filial, situacao, caixa;
        double total = 0;
        QDateTime data;
        if (!SelecionaDocumentoSaida(documento, serie, operacao, cliente, filial, situacao, total, data, caixa))
            return;
        // These six fields tie the item to its exit document. DevItemVerificaLocalizacaoDocumento
        // later passes five of them, all but the date, to DevItemValidaNumeroSerie. The situacao,
        // total and caixa answers are not kept.
        edita();
        it.FieldByName("DEITREFERENCIADOCUMENTO").SetAsString(documento);
        it.FieldByName("DEITREFERENCIASERIE").SetAsString(serie);
        it.FieldByName("DEITREFERENCIALOCAL").SetAsString(filial);
        it.FieldByName("DEITREFERENCIADATA").SetAsDateTime(data);
        it.FieldByName("DEITREFERENCIAOFCODIGO").SetAsString(operacao);
        it.FieldByName("DEITREFERENCIACLCODIGO").SetAsString(cliente);
    } else if (c == "DEITGARANTIADOCUMENTO") {
        QString documento, serie, operacao, fornecedor, filial;
        int sequencia = 0;
        if (!SelecionaDocumentoEntradaGarantiaItem(T(it, "PRCODIGO"), documento, serie, operacao, fornecedor,
                                                   filial, sequencia))
            return;
        edita();
        it.FieldByName("DEITGARANTIADOCUMENTO").SetAsString(documento);
        it.FieldByName("DEITGARANTIASERIE").SetAsString(serie);
        it.FieldByName("DEITGARANTIALOCAL").SetAsString(filial);
        it.FieldByName("DEITGARANTIAOFCODIGO").SetAsString(operacao);
        it.FieldByName("DEITGARANTIAFOCODIGO").SetAsString(fornecedor);
        it.FieldByName("DEITGARANTIASEQUENCIA").SetAsInteger(sequencia);
    }
}

void TRegrasDevolucao::ItemTituloClick(const QString& coluna, ui::GridColumn* grade)
{
    const QString c = coluna.toUpper();
    if (c == "PRDESCRICAO" || c == "PRDESCRICAOCOMERCIAL") {
        if (MostraPergunta("Deseja acessar cadastro de produtos?", {"Sim", "Não"}) == "Sim")
            ExecutarItemPrincipal("miPrincProdutosCadProduto");
    } else if (c == "PRCODIGO") {
        const QString r = MostraPergunta("Deseja pesquisar produto pelo código de barras ou posicionamento no local?",
                                         {"Barras", "Posição", "Código"});
        // The first letter of the answer is the search kind passed on: "Barras" gives "B",
        // "Posição" gives "P" and "Código" gives "C". The button texts are therefore part of the
        // logic; an empty answer does nothing.
        if (!r.isEmpty())
            PesquisaRapidaProduto(r.left(1), "PRCODIGO", quDevItem(), grade);
    }
}

// ---------------------------------------------------------------- checks

void TRegrasDevolucao::DevItemVerificaLocalizacaoDocumento(int numero, const QString& filial)
{
    TraceScope t("TfmDevolucao.DevItemVerificaLocalizacaoDocumento");
    Recarrega(numero, filial);
    db::Query& it = quDevItem();
    if (!it.Active())
        return;
    for (it.First(); !it.Eof(); it.Next()) {
        // every rule of the item save runs again and stops on the first failing item
        it.Edit();
        it.Post();
        // Only products with "O" in PRGERANS, the mark DevVerificaNSItens also counts, go through
        // the serial check, and only after Post has accepted the row.
        if (nf::Valor("select PRGERANS from ACEC1101 where CODIGO = ?", {T(it, "PRCODIGO")}).toString() == "O")
            DevItemValidaNumeroSerie(numero, filial, it.FieldByName("DEITSEQUENCIA").AsInteger(),
                                     T(it, "DEITREFERENCIAOFCODIGO"), T(it, "DEITREFERENCIACLCODIGO"),
                                     T(it, "DEITREFERENCIALOCAL"), T(it, "DEITREFERENCIASERIE"),
                                     T(it, "DEITREFERENCIADOCUMENTO"), T(it, "PRCODIGO"));
    }
}

void TRegrasDevolucao::DevItemValidaNumeroSerie(int numero, const QString& filial, int /*sequencia*/,
                                                const QString& operacao, const QString& cliente,
                                                const QString& filialDocumento, const QString& serie,
                                                const QString& documento, const QString& produto)
{
    // AUGC50NS is read in two roles: rows with this DECODIGO are the serials entered for the
    // return, rows with MEDOCUMENTO are those of the exit document. Each of the first needs a
    // match among the second. A product with no serial entered passes here; missing ones are the
    // concern of DevVerificaNSItens.
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDevNumerosSerie");
    nf::Abre(q, "select NSNUMERO from AUGC50NS where DECODIGO = ? and MELOCAL = ? and PRCODIGO = ?",
                    {numero, filial, produto});
    for (; !q.Eof(); q.Next()) {
        const QString ns = q.Fields(0).AsString();
        // the sold serial keeps the document as its six digits and the operation as text, padded or not
        if (nf::Valor("select count(*) from AUGC50NS where MEDOCUMENTO = ? and MESERIE = ? and MELOCAL = ? and "
                      "CLCODIGO = ? and " + chaves::SQLOperacao("OFCODIGO") + " = ? and NSNUMERO = ? and PRCODIGO = ?",
                      {chaves::TextoDocumento(documento), serie, filialDocumento, cliente,
                       chaves::ValorOperacao(operacao), ns, produto})
                .toInt() == 0)
            MostraAviso("Número de série não consta no documento devolvido !\rCódigo Produto: " + produto + "\r" +
                            "Número de Série " + ns + "\r" + "Documento Devolvido: " + documento + "\r" + "Série: " +
                            serie + "\r" + "Filial: " + filialDocumento + "\r" + "Código Operação: " + operacao,
                        true);
    }
}

void TRegrasDevolucao::DevVerificaNSItens()
{
    if (!quDev().Active() || quDev().IsEmpty())
        return;
    const int numero = quDev().FieldByName("DECODIGO").AsInteger();
    const QString filial = T(quDev(), "DELOCAL");
    // Queried again at each call, so rows saved during the loop below are seen. It counts item
    // lines, not pieces: two lines of 5 pieces each make 2.
    auto necessarios = [&] {
        return nf::Valor("select count(*) from ADEC01DEIT It join ACEC1101 Pr on Pr.CODIGO = It.PRCODIGO where "
                                "It.DECODIGO = ? and It.DELOCAL = ? and It.DEITQUANTIDADE > 0 and Pr.PRGERANS = 'O'",
                                {numero, filial})
            .toInt();
    };
    auto lancados = [&] {
        return nf::Valor("select count(*) from AUGC50NS where DECODIGO = ?", {numero}).toInt();
    };
    // Starting at -1, a value no count can have, guarantees the first pass. With messages off and
    // 2 rows needed, a pass that leaves the count at 0 finds antes equal to it and stops; one that
    // raises it to 1 is followed by another. With messages on the loop goes on until the count is
    // reached.
    for (int antes = -1; lancados() < necessarios();) {
        // with messages off nobody types the missing rows: one pass only
        if (bDesligarMensagens && antes == lancados())
            break;
        antes = lancados();
        MostraAviso("Existem produtos sem número de série ou lote informados! Pressione qualquer tecla para continuar.");
        // The walk hands over each loaded line that has a quantity, whatever its product; only the
        // count above filters on PRGERANS.
        db::Query& it = quDevItem();
        for (it.First(); !it.Eof(); it.Next())
            if (N(it, "DEITQUANTIDADE") > 0) {
                LinhaNumeroSerie l;
                l.filial = filial;
                l.sequencia = it.FieldByName("DEITSEQUENCIA").AsInteger();
                l.outras.insert("DECODIGO", QString::number(numero));
                dmFiscal()->NumeroSerieProdutoObrigatorio(T(it, "PRCODIGO"), l, N(it, "DEITQUANTIDADE"), false);
            }
    }
}
