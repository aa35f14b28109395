// The commission payables of the commission tool: per seller, by document and by instalment.
#include "partners/uFornecedorComissao.h"
#include "core/uChaves.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uNumeracao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "core/uJanelasModulo.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaGeral.h"
#include "ui_uFornecedorComissao.h"
#include <QCheckBox>
#include <QString>
#include <exception>

// One table of service functions for the whole program, built on the first call.
// InseriParcelaPagar and DesdobraContasPagar are tested for being set before they are called here,
// so a new service used from it needs the same test.
TServicosComissao& ServicosComissao()
{
    static TServicosComissao s;
    return s;
}

namespace {

const char* const numeroInvalido =
    "Número da conta inválido, verifique se o número já existe cadastrado! Operação abortada.";

// The first two characters of the current branch. The same value goes into the payable and into
// the PGLOCAL filter of the number search, so both must keep coming from here.
QString Filial() { return dmGlobal->FilialAtual().left(2); }

// The result matters inside UnidadeDeTrabalho: a false from here makes the whole unit roll back.
bool InserePagar(const ParcelaPagarComissao& p)
{
    if (!ServicosComissao().InseriParcelaPagar)
        RotinaNaoDisponivel("InseriParcelaPagar");
    return ServicosComissao().InseriParcelaPagar(p);
}

// The payable, its marks and its link rows are one unit of work on the main transaction: committed together,
// or, when any of them fails, rolled back and the action ended (each failing step has shown its message).
template <class Escrita>
void UnidadeDeTrabalho(Escrita escrever)
{
    db::Transaction& t = dmGlobal->IBTransaction1;
    // Commits whatever was pending first, so that a rollback below takes back only what `escrever`
    // wrote. The retaining forms keep the transaction context open for the work that follows.
    t.CommitRetaining();
    bool ok = false;
    try {
        ok = escrever();
    } catch (...) {
        t.RollbackRetaining();
        throw;
    }
    // A false result ends as EAbort, so the caller's lines after the unit, the new search and the
    // success message, don't run for a payment that was undone.
    if (!ok) {
        t.RollbackRetaining();
        throw db::EAbort();
    }
    t.CommitRetaining();
}

// Today is set before the dialog opens and serves as its starting date. On false, callers must not
// use the date: the payment of one seller aborts, the general run passes to the next row.
bool PerguntaVencimento(QDate& vencimento)
{
    vencimento = QDate::currentDate();
    return SelecionaData("Vencimento", "Informe a data de vencimento do pagamento da comissão:", vencimento);
}

} // namespace

// Gives the payable's number through `numero`: the next free one, or, with ckInformarDocumento
// ticked, one typed by the user. Both ways look only at the payables of the current branch.
void TfmFornecedorComissao::RetornarDocumentoPagamentoComissao(QString& numero)
{
    TdmGlobal& dm = *dmGlobal;
    const QString condicaoFilial = "where PGLOCAL = " + StrToSQL(Filial());
    if (!ui_->ckInformarDocumento->isChecked()) {
        numero = dm.CodigoCadastralDisponivel("NUMERO_DOCUMENTO", "ACPC6001", "0000000", 9999999, condicaoFilial);
        return;
    }
    QString texto;
    const bool confirmado = Seleciona1Texto("Conta a Pagar", "Informe documento a pagar de comissão", texto);
    texto = texto.trimmed();
    // The order of the tests counts: the table is queried only for a confirmed, non-empty text of
    // up to 7 characters. "12345678", with 8, is refused without a query, and cancelling gives the
    // same message as a number already in use.
    if (!confirmado || texto.isEmpty() || texto.size() > 7 ||
        dm.CarregaNumeroInteiro("count(*)", "ACPC6001",
                                condicaoFilial + " and NUMERO_DOCUMENTO = " + StrToSQL(texto)) > 0)
        MostraErro(numeroInvalido);
    numero = texto;
}

// Gathers all that the user must decide before anything is written: the confirmation, the due date
// and then the number. A refusal of either of the first two leaves by EAbort, so no payable exists
// yet and there is nothing to undo.
ParcelaPagarComissao TfmFornecedorComissao::ConfirmaPagamentoVendedor(const QString& vendedor, const QString& nome,
                                                                      int documentos, double total)
{
    if (MostraPergunta("Tem certeza de que deseja gerar pagamento ao vendedor?\nVendedor: " + nome +
                           "\nDocumentos: " + QString::number(documentos) + "\nValor: " +
                           db::FormatFloat("###,###,###,###,##0.00", total),
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    ParcelaPagarComissao p;
    if (!PerguntaVencimento(p.vencimento))
        throw db::EAbort();
    RetornarDocumentoPagamentoComissao(p.numero);
    p.fornecedor = vendedor.left(6);
    p.filial = Filial();
    p.valor = total;
    p.emissao = QDate::currentDate();
    return p;
}

// Walks the calculated result and creates a payable for each row with a positive value: split by a
// due-date table when cvPagamento is "P", otherwise with one due date asked for that seller. It
// doesn't go through UnidadeDeTrabalho; the commit comes once, when the block ends.
void TfmFornecedorComissao::GerarPagamentoComissao()
{
    TraceScope t("[TfmFornecedorComissao.GerarPagamentoComissao]");
    if (MostraPergunta("Tem certeza de que deseja gerar pagamento da comissão?", {"Sim", "Não"}) != "Sim")
        return;
    TdmGlobal& dm = *dmGlobal;
    db::MemTable& c = calc_.cdsComissao;
    {
        ui::BusyCursor ampulheta;
        // The destructor commits however the block is left, by the end of the loop or by an
        // exception. Being declared after the busy cursor, it runs before the cursor is restored.
        struct Depois {
            TfmFornecedorComissao& f;
            ~Depois() { dmGlobal->IBTransaction1.CommitRetaining(); }
        } depois{*this};
        for (c.First(); !c.Eof(); c.Next()) {
            if (c.FieldByName("cvValor").AsFloat() <= 0)
                continue;
            ParcelaPagarComissao p;
            p.fornecedor = c.FieldByName("foCodigo").AsString().left(6);
            // The number is sought among this supplier's payables, not the branch's as in
            // RetornarDocumentoPagamentoComissao, so two sellers may receive the same number.
            p.numero = dm.CodigoCadastralDisponivel("NUMERO_DOCUMENTO", "ACPC6001", "0000000", 9999999,
                                                    "where CODIGO_FORNECEDOR = " + StrToSQL(p.fornecedor));
            p.filial = Filial();
            p.valor = c.FieldByName("cvValor").AsFloat();
            p.emissao = QDate::currentDate();
            if (c.FieldByName("cvPagamento").AsString() == "P") {
                QString tabela, r2, r3;
                // Cancelling, or a blank table code, skips this seller only; the remaining rows
                // are still offered.
                if (!SelecionaPesquisaGeral(tpTabVenc, tabela, r2, r3, "CODIGO") || tabela.trimmed().isEmpty())
                    continue;
                if (!ServicosComissao().DesdobraContasPagar)
                    RotinaNaoDisponivel("DesdobraContasPagar");
                p.vencimento = p.emissao;
                ServicosComissao().DesdobraContasPagar(p, tabela);
            } else {
                if (!PerguntaVencimento(p.vencimento))
                    continue;
                InserePagar(p);
            }
        }
    }
    // Must stay outside the block above: by now its commit is done, and the search reads the
    // result after it.
    btPesquisarClick();
    MostraAviso("Operação efetuada com sucesso!");
}

// Pays the selected documents of one seller with a single payable. A first pass only reads, adding
// up the unpaid rows and keeping their bookmarks; after the user's answers, a second pass marks
// those rows with the payable's number.
void TfmFornecedorComissao::ComissaoGeraPagamentoItem(ui::DBGrid& grade)
{
    TraceScope t("[TfmFornecedorComissao.ComissaoGeraPagamentoItem]");
    const QList<db::Bookmark> selecionados = grade.SelectedRows();
    if (selecionados.isEmpty() || !quPesq.Active())
        MostraAviso("Selecione os itens desejados (Click + CTRL Pressionado)!", true);
    const QString campoConta = "MECOMISSAODOCUMENTO";   // the search names the column of the seller paid
    // The column written in ACEM1401 follows the ckCalcVendedorAux filter, while the test for
    // "already paid" reads the search's own column name, which is the same in both cases.
    const QString colunaDoc = calc_.filtros.ck("ckCalcVendedorAux") ? "MECOMISSAODOCUMENTOAUX" : "MECOMISSAODOCUMENTO";
    double total = 0;
    int documentos = 0;
    QString vendedor, nome;
    QList<db::Bookmark> aPagar;
    {
        ui::BusyCursor ampulheta;
        // Keeps the grid from following the cursor through the selected rows. The guard below
        // turns the controls on again even when an exception leaves the loop.
        quPesq.DisableControls();
        struct Reativa {
            db::Query& q;
            ~Reativa() { q.EnableControls(); }
        } reativa{quPesq};
        for (db::Bookmark b : selecionados) {
            quPesq.GotoBookmark(b);
            const QString doVendedor = quPesq.FieldByName("CODIGOVENDEDOR").AsString().trimmed();
            // The seller is settled by the first unpaid row, since paid ones leave both counters
            // at 0. A paid row of A followed by an unpaid one of B gives B; from then on a row of
            // another seller is refused.
            if (total == 0 && documentos == 0)
                vendedor = doVendedor;
            if (doVendedor != vendedor)
                MostraAviso("Para gerar pagamento por documento é necessário selecionar apenas um vendedor por vez!", true);
            // A row that already carries a payable's number is left out, so it isn't paid twice.
            // Selecting 10, 20 and 30 with the 20 already marked gives a total of 40 and 2
            // documents.
            if (quPesq.FieldByName(campoConta).AsString().trimmed().isEmpty()) {
                total += quPesq.FieldByName("COMISSAO").AsFloat();
                nome = quPesq.FieldByName("VENDEDOR").AsString();
                ++documentos;
                aPagar << b;
            }
        }
    }
    // Asked before the unit of work starts, so the transaction's writes don't wait on an open
    // dialog.
    const ParcelaPagarComissao p = ConfirmaPagamentoVendedor(vendedor, nome, documentos, total);
    UnidadeDeTrabalho([&] {
        if (!InserePagar(p))
            return false;
        for (db::Bookmark b : aPagar) {
            // The bookmarks come from the first pass, so quPesq must not be reopened or reordered
            // between the two.
            quPesq.GotoBookmark(b);
            if (!dmGlobal->UpdateCampo(
                    "ACEM1401", colunaDoc, StrToSQL(p.numero),
                    "where Documento = " + StrToSQL(quPesq.FieldByName("DOCUMENTO").AsString()) +
                        " and operacao_doc = " + StrToSQL(quPesq.FieldByName("COD_OP").AsString()) +
                        " and serie_doc = " + StrToSQL(quPesq.FieldByName("SERIE").AsString()) +
                        " and local_doc = " + StrToSQL(quPesq.FieldByName("MELOCAL").AsString()) +
                        " and cod_cli = " + StrToSQL(quPesq.FieldByName("COD_CLI").AsString())))
                return false;
        }
        return true;
    });
    PesquisarComissao(quPesq, TTipoPesquisaComissao::tpcPagamentoDocumento, false, false);
    MostraAviso("Operação efetuada com sucesso!\nConta gerada: " + p.numero);
}

// The counterpart of ComissaoGeraPagamentoItem for receivable instalments, with the same two
// passes. Here each instalment gets a link row in ACEM14REF as well as its mark in ACRC5001.
void TfmFornecedorComissao::ComissaoGeraPagamentoParcela(ui::DBGrid& grade)
{
    TraceScope t("[TfmFornecedorComissao.ComissaoGeraPagamentoParcela]");
    const QList<db::Bookmark> selecionados = grade.SelectedRows();
    if (selecionados.isEmpty() || !quPesq.Active())
        MostraAviso("Selecione os itens desejados (Click + CTRL Pressionado)", true);
    const bool aux = calc_.filtros.ck("ckCalcVendedorAux");
    // Here the same column is read to find the unpaid instalments and written to mark them, so
    // both uses must change together.
    const QString coluna = aux ? "CRCOMISSAODOCUMENTOAUX" : "CRCOMISSAODOCUMENTO";
    double total = 0;
    int documentos = 0;
    QString vendedor, nome;
    QList<db::Bookmark> aPagar;
    {
        ui::BusyCursor ampulheta;
        for (db::Bookmark b : selecionados) {
            quPesq.GotoBookmark(b);
            // In this search VENDEDOR holds the value compared as the seller's code and FNOME the
            // name; in the search by document the code is CODIGOVENDEDOR and VENDEDOR is the name.
            const QString doVendedor = quPesq.FieldByName("VENDEDOR").AsString().trimmed();
            if (total == 0 && documentos == 0)
                vendedor = doVendedor;
            if (doVendedor != vendedor)
                MostraAviso("Para gerar pagamento por documento é necessário selecionar apenas um vendedor por vez!", true);
            if (quPesq.FieldByName(coluna).AsString().trimmed().isEmpty()) {
                total += quPesq.FieldByName("COMISSAOCALCULADA").AsFloat();
                nome = quPesq.FieldByName("FNOME").AsString();
                ++documentos;
                aPagar << b;
            }
        }
    }
    // Stops before any question when nothing is due, for example when every selected instalment is
    // already marked and the total stays 0.
    if (total <= 0)
        MostraAviso("Não foi encontrado valor a pagar de comissão!", true);
    const ParcelaPagarComissao p = ConfirmaPagamentoVendedor(vendedor, nome, documentos, total);
    UnidadeDeTrabalho([&] {
        if (!InserePagar(p))
            return false;
        for (db::Bookmark b : aPagar) {
            quPesq.GotoBookmark(b);
            // the instalment's own key: the receivable keeps the number as its six-digit text
            const QString documento = chaves::TextoDocumento(quPesq.FieldByName("DOCUMENTO_CHAVE").AsString());
            const QString cliente = quPesq.FieldByName("COD_CLI").AsString();
            const QString filial = quPesq.FieldByName("LOCAL_DOC").AsString();
            const QString sequencia = quPesq.FieldByName("SEQUENCIA").AsString();
            // the link row goes with the payable: written on the main transaction, not on its own; a code another
            // station's link took a moment ago is refused, and the next one taken
            try {
                InsereAposMaior(*dmGlobal, "select max(REFCODIGO) from ACEM14REF", {}, [&](qint64 codigo) {
                    db::Query& q = dmGlobal->quExec;
                    q.Close();
                    q.SetSQLText("insert into ACEM14REF (REFCODIGO, REFTIPO, REFRECCODIGO_CLIENTE, "
                                 "REFRECNUMERO_DOCUMENTO, REFRECCODIGO_FILIAL, REFRECSEQUENCIA, REFPAGPGLOCAL, "
                                 "REFPAGLOCAL, REFPAGCODIGO_FORNECEDOR, REFPAGNUMERO_DOCUMENTO, "
                                 "REFPAGSEQUENCIA_DOCUMENTO) values (:REFCODIGO, :REFTIPO, :CLIENTE, :DOCUMENTO, "
                                 ":FILIAL, :SEQUENCIA, :PGLOCAL, :PAGLOCAL, :FORNECEDOR, :NUMERO, :PAGSEQUENCIA)");
                    // The values are bound by position, so their order must match the eleven
                    // placeholders above: index 0 is REFCODIGO, index 2 CLIENTE, index 10
                    // PAGSEQUENCIA. A new column needs its value at the same place in both lists.
                    const QVariantList valores{int(codigo), aux ? "A" : "V", cliente, documento, filial, sequencia,
                                               p.filial, "1", p.fornecedor, p.numero, "1"};
                    for (int i = 0; i < valores.size(); ++i)
                        q.GetParams()[i].SetValue(valores[i]);
                    q.ExecSQL();
                    q.Close();
                });
            } catch (const std::exception& e) {
                // The exception is reported here and turned into false, which makes
                // UnidadeDeTrabalho roll back the payable together with the links and marks
                // already written.
                TratarExcecaoBanco("ComissaoGeraPagamentoParcela", e);
                return false;
            }
            if (!dmGlobal->UpdateCampo("ACRC5001", coluna, StrToSQL(p.numero),
                                       "where NUMERO_DOCUMENTO = " + StrToSQL(documento) +
                                           " and CODIGO_CLIENTE = " + StrToSQL(cliente) +
                                           " and sequencia = " + StrToSQL(sequencia) +
                                           " and CODIGO_FILIAL = " + StrToSQL(filial)))
                return false;
        }
        return true;
    });
    // Runs the current tab's change handler again once the unit is committed.
    pcInferiorChange(ui_->pcInferior->currentIndex());
    MostraAviso("Operação efetuada com sucesso!\nConta gerada: " + p.numero);
}
