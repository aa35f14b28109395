// The document header's key changes: a new operation, customer, series, branch or exit time is carried to
// the items, the observations and the titles as one unit, applied at once so that the items reload under the
// new key; each applied change keeps the statements that undo it, run (newest first) when the header's edit
// is cancelled or the header closes unposted. A post forgets them.
#include "dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <exception>

using documento::Codigo;
using documento::Desligado;
using documento::Texto;

namespace {



// What differs between the kinds of change, so that AplicaMudancaChave can treat them with one
// path. A null recusa skips the serial number check, and a null falha falls back to the general
// message about the products.
struct TextosMudancaChave {
    const char* coluna;         // the items' column
    const char* campo;          // the header's field
    const char* rotina;         // where a failure is reported
    const char* recusa;         // serial numbers recorded
    const char* falha;          // the update failed
    bool comTextoFalha;         // the failure's text follows the message
};

const TextosMudancaChave& TextosDaMudanca(int mudanca)
{
    // Indexed by the numeric value of MudancaChave, so the rows must keep the order of that
    // enumeration: a new kind needs its row at the matching place, or a change would update
    // another kind's column.
    static const TextosMudancaChave t[] = {
        {"COD_OP", "OPERACAO_DOC", "TdmGlobal.quMovOPERACAO_DOCChange",
         "Não é possível alterar operação, pois já existe lançamentos de número de série\\lote neste documento.",
         "Não foi possível atualizar Operação. Já existe um documento com esse número, série, cliente e operação.",
         true},
        {"COD_CLI", "COD_CLI", "TdmGlobal.quMovCOD_CLIChange",
         "Não é possível alterar cliente, pois já existe lançamentos de número de série\\lote neste documento.",
         "Não foi possível atualizar Emitente. Já existe um documento com esse número, série, cliente e operação.",
         true},
        {"SERIE", "SERIE_DOC", "TdmGlobal.quMovSERIE_DOCChange",
         "Não é possível alterar a série, pois já existe lançamentos de número de série\\lote neste documento.",
         "Não foi possível atualizar Série. Já existe um documento com esse número, série, cliente e operação.", false},
        {"MELOCAL", "LOCAL_DOC", "TdmGlobal.quMovLOCAL_DOCChange",
         "Não é possível alterar o local, pois já existe lançamentos de número de série\\lote neste documento.",
         "Não foi possível atualizar Filial. Já existe um documento com esse número, série, cliente e operação.", false},
        {"HORAMOVIMENTO", "HORA_SAIDA", "TdmGlobal.quMovHORA_SAIDAChange", nullptr, nullptr, false},
    };
    return t[mudanca];
}


// The values are bound by position, so this order must stay that of documento::ChaveItens:
// document, series, customer, operation, branch.
const char* const condicaoItensChave =
    "DOCUMENTO = :DOCUMENTO and SERIE = :SERIE and COD_CLI = :COD_CLI and COD_OP = :COD_OP and MELOCAL = :MELOCAL";

} // namespace

TdmFiscal::ChaveDocumento TdmFiscal::ChaveCabecalho()
{
    // A closed or empty header gives a key of empty texts.
    if (!quMov.Active() || quMov.IsEmpty())
        return {};
    return {Texto(quMov, "DOCUMENTO"), Texto(quMov, "SERIE_DOC"), Texto(quMov, "COD_CLI"), Texto(quMov, "OPERACAO_DOC"),
            Texto(quMov, "LOCAL_DOC")};
}

// Updates a column and keeps one undo statement for each row, for cases where the rows may have
// held different values. The rows must be read before the update, since afterwards the old values
// are gone.
void TdmFiscal::AtualizaComInverso(const QString& tabela, const QString& coluna, const QVariant& novo,
                                   const QString& condicao, const QVariantList& valores, const QStringList& chave,
                                   CascataChave& c)
{
    // the rows the update reaches, with the value each had: each goes back to its own
    db::Query linhas(&dm_.Database1, &dm_.IBTransaction1, "quMudancaChave");
    linhas.SetSQLText("select " + chave.join(", ") + ", " + coluna + " as VALOR_ANTERIOR from " + tabela + " where " +
                      condicao);
    // Bound by position: valores has to follow the order of the markers in condicao.
    for (int i = 0; i < linhas.GetParams().Count() && i < valores.size(); ++i)
        linhas.GetParams()[i].SetValue(valores[i]);
    linhas.Open();
    QStringList onde;
    for (const QString& k : chave)
        onde << k + " = :" + k;
    const QString volta = "update " + tabela + " set " + coluna + " = :VALOR where " + onde.join(" and ");
    for (; !linhas.Eof(); linhas.Next()) {
        QVariantList v{linhas.FieldByName("VALOR_ANTERIOR").Value()};
        // When the changed column is part of the row's key, the undo must look for the new value,
        // because that is what the row holds by then. With customer 10 changed to 20, it sets 10
        // where the customer is 20; the other key columns keep the value read.
        for (const QString& k : chave)
            v << (k.compare(coluna, Qt::CaseInsensitive) == 0 ? novo : linhas.FieldByName(k).Value());
        c.desfazer.push_back({volta, v});
    }
    linhas.Close();
    // The new value goes first because its marker comes before those of the condition.
    Executa("update " + tabela + " set " + coluna + " = :NOVO where " + condicao, QVariantList{novo} + valores);
}

// A customer change takes the document's payables (entry kinds) or receivables (exit kinds) along.
void TdmFiscal::RegistraTitulosCliente(const ChaveDocumento& anterior, const ChaveDocumento& nova, CascataChave& c)
{
    // Without an earlier customer there are no titles to take along.
    if (anterior.cliente.trimmed().isEmpty())
        return;
    const QString numero = documento::NumeroDocumento(anterior.documento);
    if (documento::TipoEntrada(Texto(quMov, "TIPO_OP"))) {
        if (Ler("select first 1 1 as EXISTE from ACPC6001 where NUMERO_DOCUMENTO = :D and CODIGO_FORNECEDOR = :C and"
                " PGLOCAL = :F",
                {numero, anterior.cliente, anterior.filial})
                .isEmpty())
            return;
        AtualizaComInverso("ACPC6001", "CODIGO_FORNECEDOR", nova.cliente,
                           "NUMERO_DOCUMENTO = :D and CODIGO_FORNECEDOR = :C and PGLOCAL = :F",
                           {Texto(quMov, "PGCODIGO"), anterior.cliente, anterior.filial},
                           {"LOCAL", "NUMERO_DOCUMENTO", "CODIGO_FORNECEDOR", "PGLOCAL", "SEQUENCIA_DOCUMENTO"}, c);
        return;
    }
    // The receivables are moved only when every other part of the old key is filled in.
    for (const QString& s : {anterior.documento, anterior.filial, anterior.operacao, anterior.serie})
        if (s.trimmed().isEmpty())
            return;
    // "first 1" is Firebird's row limit and the second 1 the constant selected: the query only
    // asks whether a row exists.
    if (Ler("select first 1 1 as EXISTE from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C and"
            " CODIGO_FILIAL = :F",
            {numero, anterior.cliente, anterior.filial})
            .isEmpty())
        return;
    AtualizaComInverso("ACRC5001", "CODIGO_CLIENTE", nova.cliente,
                       "NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C and CODIGO_FILIAL = :F and"
                       " (CRSERIE = :S or coalesce(CRSERIE, '') = '')",
                       {numero, anterior.cliente, anterior.filial, anterior.serie},
                       {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "CODIGO_FILIAL", "SEQUENCIA"}, c);
}

// A series change gives the titles loaded for the document the new series.
void TdmFiscal::RegistraTitulosSerie(const ChaveDocumento& anterior, const ChaveDocumento& nova, CascataChave& c)
{
    auto carregado = [this](const char* nome) {
        db::DataSet* d = dm_.DataSetPorNome(nome);
        return d && d->Active() && !d->IsEmpty();
    };
    const QString numero = documento::NumeroDocumento(anterior.documento);
    // Payables are taken only in the entry window with quPagar loaded. In every other case,
    // including that window without payables, the receivables change if quReceber has rows.
    if (NomeJanelaAtiva() == "fmEntrada" && carregado("quPagar"))
        AtualizaComInverso("ACPC6001", "SERIE_DCTO", nova.serie,
                           "NUMERO_DOCUMENTO = :D and CODIGO_FORNECEDOR = :C and PGLOCAL = :F",
                           {numero, anterior.cliente, anterior.filial},
                           {"LOCAL", "NUMERO_DOCUMENTO", "CODIGO_FORNECEDOR", "PGLOCAL", "SEQUENCIA_DOCUMENTO"}, c);
    else if (carregado("quReceber"))
        AtualizaComInverso("ACRC5001", "CRSERIE", nova.serie,
                           "NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C and CODIGO_FILIAL = :F",
                           {numero, anterior.cliente, anterior.filial},
                           {"NUMERO_DOCUMENTO", "CODIGO_CLIENTE", "CODIGO_FILIAL", "SEQUENCIA"}, c);
}

void TdmFiscal::RestauraCampo(db::Field& campo, const QString& valor)
{
    if (quMov.State() != db::DataSetState::dsEdit && quMov.State() != db::DataSetState::dsInsert)
        return;
    // With OnChange on, putting the old value back would start another key change; with OnValidate
    // on, the old value could be refused.
    Desligado<std::function<void(db::Field&)>> semMudanca(campo.OnChange), semValidacao(campo.OnValidate);
    campo.SetAsString(valor);
}

// Applies one change of a header field to the rows that depend on it. The field already holds the
// new value, so the old key comes from chaveAtual_, which must therefore always be the key the
// items are stored under. Returns true once applied, and false when refused or failed.
bool TdmFiscal::AplicaMudancaChave(MudancaChave mudanca, db::Field& campo)
{
    const TextosMudancaChave& m = TextosDaMudanca(static_cast<int>(mudanca));
    TraceScope t("[TdmGlobal.AplicaMudancaChave]");
    // a closed item dataset counts as a document with items
    const bool temItens = !quMovItem.Active() || !quMovItem.IsEmpty();
    const ChaveDocumento anterior = chaveAtual_;
    const ChaveDocumento nova = ChaveCabecalho();
    // The time is not part of the key, so no earlier value is known for it and the text stays
    // empty.
    const QString valorAnterior = mudanca == MudancaChave::Operacao ? anterior.operacao
                                  : mudanca == MudancaChave::Cliente ? anterior.cliente
                                  : mudanca == MudancaChave::Serie   ? anterior.serie
                                  : mudanca == MudancaChave::Filial  ? anterior.filial
                                                                     : QString();
    if (temItens && m.recusa) {
        // the serial numbers are looked up with every key but the one that changes
        const bool lancado = VerificaNSLancado(documento::NumeroDocumento(anterior.documento),
                                               mudanca == MudancaChave::Serie ? QString() : anterior.serie,
                                               mudanca == MudancaChave::Operacao ? QString() : anterior.operacao,
                                               mudanca == MudancaChave::Cliente ? QString() : anterior.cliente,
                                               mudanca == MudancaChave::Filial ? QString() : anterior.filial, QString());
        if (lancado) {
            // Put back before the message, so the header is already on its old key while the user
            // reads it. A refused operation cancels the whole header edit; the other fields only
            // get their old value again.
            if (mudanca == MudancaChave::Operacao)
                quMov.Cancel();
            else
                RestauraCampo(campo, valorAnterior);
            MostraAviso(QString::fromUtf8(m.recusa), true);
            return false;
        }
    }
    // Stays local until the unit succeeds: after a failure its undo statements are dropped with it
    // and never reach cascatas_.
    CascataChave cascata;
    cascata.anterior = anterior;
    const QVariantList chaveAnterior =
        documento::ChaveItens(anterior.documento, anterior.serie, anterior.cliente, anterior.operacao, anterior.filial);
    const QVariantList chaveNova =
        documento::ChaveItens(nova.documento, nova.serie, nova.cliente, nova.operacao, nova.filial);
    try {
        // Items, observations and titles go in one unit, so that a failure in the titles does not
        // leave the items alone under the new key.
        dm_.UmaUnidade("SP_CHAVE_DOCUMENTO", [&] {
            if (temItens && mudanca == MudancaChave::Hora) {
                const QTime hora = QTime::fromString(Texto(quMov, "HORA_SAIDA"), "HH:mm");
                AtualizaComInverso("ACEM14IT", "HORAMOVIMENTO",
                                   hora.isValid() ? QVariant(QDateTime(QDate(1899, 12, 30), hora)) : QVariant(),
                                   condicaoItensChave, chaveAnterior,
                                   {"DOCUMENTO", "SERIE", "COD_CLI", "COD_OP", "MELOCAL", "SEQUENCIA"}, cascata);
            } else if (temItens) {
                dm_.GravaTrocaChavePrimariaAcem14it(sAuxiliarGeral, "ACEM14IT");
                const QString coluna = QString::fromLatin1(m.coluna);
                const QVariant novo = mudanca == MudancaChave::Operacao ? Codigo(nova.operacao) : QVariant(campo.AsString());
                const QVariant velho = mudanca == MudancaChave::Operacao ? Codigo(anterior.operacao) : QVariant(valorAnterior);
                // One undo statement is enough here, unlike for the time: the condition includes
                // the changed column, so every row reached had the same old value.
                Executa("update ACEM14IT set " + coluna + " = :NOVO where " + condicaoItensChave, QVariantList{novo} + chaveAnterior);
                // The undo searches with the new key, where the items now are. For operation 10
                // changed to 20, the update looks for 10 and writes 20, and the undo looks for 20
                // and writes 10.
                cascata.desfazer.push_back(
                    {"update ACEM14IT set " + coluna + " = :ANTERIOR where " + condicaoItensChave, QVariantList{velho} + chaveNova});
                // ChaveObservacao takes its parts in another order than ChaveItens: branch,
                // document, series, operation, customer.
                const QString obsAnterior = documento::ChaveObservacao(anterior.filial, anterior.documento, anterior.serie,
                                                            anterior.operacao, anterior.cliente);
                const QString obsNova = documento::ChaveObservacao(nova.filial, nova.documento, nova.serie, nova.operacao, nova.cliente);
                const QString obs = "update AUGC70OB set OBCODIGO = :NOVO where OBID = 'M' and OBCODIGO = :ANTERIOR";
                Executa(obs, {obsNova, obsAnterior});
                cascata.desfazer.push_back({obs, {obsAnterior, obsNova}});
            }
            // A customer change reaches the titles even when the document has no items, a series
            // change only when it has some. The other changes leave the titles alone.
            if (mudanca == MudancaChave::Cliente)
                RegistraTitulosCliente(anterior, nova, cascata);
            else if (mudanca == MudancaChave::Serie && temItens)
                RegistraTitulosSerie(anterior, nova, cascata);
        });
    } catch (const db::EAbort&) {
        // An abort goes on to the caller without a message; chaveAtual_ and cascatas_ are still as
        // they were before the change.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(QString::fromLatin1(m.rotina), e, GetSQLtextComFields(quMov));
        // The typed time stays in the header: its earlier value was not kept, and restoring would
        // blank it.
        if (mudanca != MudancaChave::Hora)
            RestauraCampo(campo, valorAnterior);
        const QString texto = m.falha ? QString::fromUtf8(m.falha) : QStringLiteral("Não foi possível atualizar produtos.");
        MostraAviso(m.comTextoFalha ? texto + "\r" + TratarExcecao(e) : texto, true);
        return false;
    }
    // Nothing is recorded when no statement was kept, as for a document without items or titles.
    if (!cascata.desfazer.empty())
        cascatas_.push_back(std::move(cascata));
    // The next change starts from this key. Changing operation 10 to 20 and then customer A to B
    // gives the second cascade the earlier key 20 and A. It is set even when there were no items.
    chaveAtual_ = nova;
    if (temItens)
        CarregaDocumentoItem(nova.documento, nova.cliente, nova.serie, nova.operacao, nova.filial, true);
    return true;
}

// Makes the header's present key the starting point and drops the undo statements, which would
// otherwise take back changes that are meant to stay.
void TdmFiscal::EsqueceMudancasChave()
{
    cascatas_.clear();
    chaveAtual_ = ChaveCabecalho();
}

void TdmFiscal::DesfazMudancasChave()
{
    if (cascatas_.empty())
        return;
    TraceScope t("[TdmGlobal.DesfazMudancasChave]");
    // The first cascade holds the key from before any change, which is the one the items return to
    // however many changes followed.
    const ChaveDocumento original = cascatas_.front().anterior;
    try {
        dm_.UmaUnidade("SP_DESFAZ_CHAVE", [&] {
            // Newest first, because each undo searches for the key its own change left behind.
            // After operation 10 to 20 and customer A to B, the items are under 20 and B; the
            // operation's undo looks for 20 and A, and finds them only once the customer is back.
            for (auto c = cascatas_.rbegin(); c != cascatas_.rend(); ++c)
                for (auto p = c->desfazer.rbegin(); p != c->desfazer.rend(); ++p)
                    Executa(p->sql, p->valores);
        });
    } catch (const db::EAbort&) {
        cascatas_.clear();
        throw;
    } catch (const std::exception& e) {
        // The statements are dropped on failure too, so a later cancel does not run them again.
        // chaveAtual_ then keeps the last key applied.
        cascatas_.clear();
        TratarExcecaoBanco("TdmGlobal.DesfazMudancasChave", e);
        MostraAviso("Não foi possível desfazer a alteração da chave nos itens do documento.\r" + TratarExcecao(e));
        return;
    }
    cascatas_.clear();
    chaveAtual_ = original;
    // With the header closed there are no items on show to reload; the tables have already been
    // put back.
    if (quMov.Active())
        CarregaDocumentoItem(original.documento, original.cliente, original.serie, original.operacao, original.filial,
                             true);
}
