// The customer's loyalty points (earned by an invoiced order, turned into a credit, the points ledger of the
// sibling packages), the e-mail to the customer when the order's situation changes and the environments of an
// order.
#include "sales/dmVendas.h"
#include "finance/dmFinanceiro.h"
#include "sales/dmVendasInterno.h"
#include "sales/uServicosVendas.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QChar>
#include <QVariant>
#include <QVariantList>
#include <QStringLiteral>
#include <exception>

using vendas::Valor;

namespace {

// Gives two-decimal text for messages and for the note on the receivable. The amounts written to
// the tables are the unrounded doubles, so 12.345 points are stored as they are even though the
// user reads a two-decimal figure.
QString Pontos(double v) { return db::FormatFloat("0.00", v); }

// Points rows only: a seller's flex rows may carry the same code in FCOD, but always with a product or a sequence.
const char* const linhasPontuacao = " FCOD = ? and coalesce(PRCODIGO, '') = '' and coalesce(ITSEQUENCIA, 0) = 0";

} // namespace

// Adds up the ledger itself and does not read the balance stored in CLPONTUACAO. Both sums fall
// back to 0, so a customer without rows gets 0 and not null. Credits of 150 and 90 with a debit of
// 100 give 140.
double TdmVendas::SaldoPontuacao(const QString& cliente)
{
    return Valor(dm_, QString("select coalesce(sum(ITDSVALORCREDITO), 0) - coalesce(sum(ITDSVALORDEBITO), 0) from "
                              "AVEC85ITDS where") + linhasPontuacao,
                 {cliente})
        .toDouble();
}

// Writes one points row and leaves the commit to the caller, because the row has to stand or fall
// with the caller's update of CLPONTUACAO. The fixed sequence 0 and the empty product are what
// linhasPontuacao looks for; with other values the row would drop out of the balance.
void TdmVendas::InsereLinhaPontuacao(const QString& tipo, const QString& pedido, const QString& cliente, double credito,
                                     double debito)
{
    // An empty table gives code 1; a highest code of 57 gives 58.
    const int codigo = Valor(dm_, "select coalesce(max(ITDSCODIGO), 0) + 1 from AVEC85ITDS").toInt();
    vendas::Executa(dm_,
                    "insert into AVEC85ITDS (ITDSCODIGO, ITDSTIPO, VECODIGO, ITSEQUENCIA, FCOD, PRCODIGO, "
                    "ITDSVALORCREDITO, ITDSVALORDEBITO, ITUSUARIO, ITDATA) values (?, ?, ?, 0, ?, ?, ?, ?, ?, ?)",
                    {codigo, tipo, pedido, cliente, QString(), credito, debito, IbUserName, QDateTime::currentDateTime()});
}

// ---------------------------------------------------------------- points of an order
void TdmVendas::PVGravaRegistroPontuacao(const QString& numero)
{
    // Looks up the order's total and customer and passes them to the overload that does the
    // writing. The option is tested here to spare the query, and again there because that overload
    // can be called directly.
    TraceScope t("[TdmGlobal.PVGravaRegistroPontuacao]");
    if (Opcao("AT_PRECO_VENDA").toUpper() != "O")
        return;
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quPontuacaoPedido");
    try {
        vendas::Abre(q, "select NUMERO_PEDIDO, IMPRESSO_NF, VALOR_TOTAL, CODIGO_CLIENTE from AVEC8501 where NUMERO_PEDIDO = ?",
                     {numero});
    } catch (const std::exception& e) {
        MostraAviso("Falha ao carregar dados para pontuação.\n" + TratarExcecao(e), true);
    }
    // An order number that finds no row earns nothing, and no message is shown.
    if (q.IsEmpty())
        return;
    PVGravaRegistroPontuacao(numero, q.FieldByName("VALOR_TOTAL").AsFloat(), q.FieldByName("CODIGO_CLIENTE").AsString());
}

// Credits the order total as points, one for one: an order of 250.00 earns 250 points. The
// customer's stored balance is then rebuilt from the ledger.
void TdmVendas::PVGravaRegistroPontuacao(const QString& numero, double total, const QString& cliente)
{
    TraceScope t("[TdmGlobal.PVGravaRegistroPontuacao]");
    if (Opcao("AT_PRECO_VENDA").toUpper() != "O")
        return;
    // A ledger row that already bears this order number ends the routine, so calling it again for
    // the same order adds no second credit.
    if (Valor(dm_, "select count(*) from AVEC85ITDS where VECODIGO = ?", {numero}).toInt() > 0)
        return;
    // the points credit keeps the letter the ledger has always used for it
    InsereLinhaPontuacao("D", numero, cliente, total, 0);
    // Both sums are read after the insert so that the new row counts in the stored balance.
    const double creditos = Valor(dm_, QString("select coalesce(sum(ITDSVALORCREDITO), 0) from AVEC85ITDS where") +
                                           linhasPontuacao, {cliente}).toDouble();
    const double debitos = Valor(dm_, QString("select coalesce(sum(ITDSVALORDEBITO), 0) from AVEC85ITDS where") +
                                          linhasPontuacao, {cliente}).toDouble();
    // Shown when SQL diagnosis is switched on; the balance is written either way.
    if (bDetectarErroSQL)
        MostraAviso("- Cliente: " + cliente + "\nCréditos: " + Pontos(creditos) + "\nDébitos: " + Pontos(debitos) +
                    "\nSaldo: " + Pontos(creditos - debitos));
    // The balance is replaced, not increased: credits of 400 and debits of 150 store 250, whatever
    // CLPONTUACAO held before. A stored value that had drifted from the ledger is put right here.
    vendas::Executa(dm_, "update AUGC0301 set CLPONTUACAO = ? where CODIGO_CLIENTE = ?", {creditos - debitos, cliente});
    // One commit covers the ledger row and the balance, since InsereLinhaPontuacao does not commit
    // by itself.
    dm_.ConfirmaRetendo();
}

// ---------------------------------------------------------------- points into a credit
void TdmVendas::GerarCreditoPontuacaoCliente()
{
    // Works on the customer where quCliente stands, and does nothing when that dataset is missing,
    // closed or empty. The points come from the dataset's CLPONTUACAO, not from a new sum of the
    // ledger, which is why the refresh at the end matters.
    TraceScope t("[TdmGlobal.GerarCreditoPontuacaoCliente]");
    db::DataSet* cli = dm_.DataSetPorNome("quCliente");
    if (!cli || !cli->Active() || cli->IsEmpty())
        return;
    const QString cliente = cli->FieldByName("CODIGO_CLIENTE").AsString();
    const double pontos = cli->FieldByName("CLPONTUACAO").AsFloat();
    // A point is worth 0.05, so 200 points become a credit of 10.00.
    const double credito = pontos * 0.05;
    // The question comes before the first write, so any answer other than "Sim" leaves the ledger,
    // the balance and the receivables as they were.
    if (MostraPergunta("Este cliente possui uma pontuação de " + Pontos(pontos) + " que gera crédito de R$ " +
                           Pontos(credito) + "\nDeseja gerar o crédito para o cliente agora?",
                       {"Sim", "Não"}) != "Sim")
        return;
    // the ledger row, the zero balance and the receivable are one unit: all or nothing
    try {
        dm_.UmaUnidade("SP_CREDITO_PONTUACAO", [&] {
            // Takes the whole balance out through the debit column, with no order number because
            // no order caused it. The letter is "C" although the amount is a debit, the reverse of
            // the "D" used for earned points. SaldoPontuacao goes by the columns and ignores the
            // letter.
            InsereLinhaPontuacao("C", {}, cliente, 0, pontos);
            vendas::Executa(dm_, "update AUGC0301 set CLPONTUACAO = 0 where CODIGO_CLIENTE = ?", {cliente});
            // Looks for the customer's highest document within series CR, so receivables of other
            // series have no influence on the number.
            const QString maior = Valor(dm_,
                                        "select max(NUMERO_DOCUMENTO) from ACRC5001 where CODIGO_CLIENTE = ? and "
                                        "CRSERIE = 'CR'",
                                        {cliente})
                                      .toString();
            // The highest document is used again, not raised by one: "000007" stays "000007" and
            // the new credit becomes a further sequence of it. A customer with no CR document
            // starts at "000001". The padding to six digits keeps the text comparison done by max
            // in step with the numbers.
            const QString documento = QString("%1").arg(maior.isEmpty() ? 1 : maior.toInt(), 6, 10, QChar('0'));
            TdmFinanceiro* financeiro = dmFinanceiro();
            if (!financeiro)
                RotinaNaoDisponivel("InseriParcelaReceber");
            ParcelaReceber p;
            p.cliente = cliente;
            p.documento = documento;
            p.serie = QStringLiteral("CR");
            p.filial = dm_.FilialAtual();
            p.tipoDocumento = QStringLiteral("CR");
            p.situacao = QStringLiteral("C");
            p.observacao = QStringLiteral("Crédito de Pontuação");
            p.valorDocumento = credito;
            // Issue and due date are both today at midnight, so the credit falls due on the day it
            // is made.
            p.emissao = p.vencimento = QDateTime(QDate::currentDate(), QTime(0, 0));
            // after the document's highest sequence, or after one another station's credit took meanwhile
            const int sequencia = financeiro->InseriParcelaReceberNaSequencia(
                p, "select max(SEQUENCIA) from ACRC5001 where NUMERO_DOCUMENTO = :D and CODIGO_CLIENTE = :C",
                {documento, cliente});
            // A sequence of 0 means that no receivable was written. The exception leaves the unit,
            // so the debit and the zeroed balance do not remain without their credit.
            if (sequencia == 0)
                throw db::EAbort();
            // The note's key is document, customer and sequence run together: "000007", "123" and
            // 2 give "0000071232". Whoever reads the note has to build the key in the same order.
            InserirObservacaoAdicionalTabela(documento + cliente + QString::number(sequencia), "4", "R",
                                             "Crédito referente a pontuação de " + Pontos(pontos));
        });
    } catch (const std::exception& e) {
        // An edit still open on the customer is cancelled, which puts the dataset back in browse
        // state before the error is reported.
        if (cli->State() != db::DataSetState::dsBrowse)
            cli->Cancel();
        // An operation that was merely aborted ends quietly; other errors are recorded and shown.
        if (!OperacaoAbortada(e)) {
            TratarExcecaoBanco("TdmGlobal.GerarCreditoPontuacaoCliente", e);
            MostraAviso("Não foi possível inserir a pontuação para o cliente.\n" + TratarExcecao(e));
        }
        return;
    }
    // CLPONTUACAO was changed by direct SQL, which the open dataset does not notice. Without the
    // refresh it would still hold the old points, and a second run would turn them into credit
    // again.
    cli->Refresh();
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}

// ---------------------------------------------------------------- the points ledger of the sibling packages
void TdmVendas::InserePONTUACAO(const QString& tipo, const QString& cliente, const QString& crDocumento,
                                const QString& crCliente, const QString& crFilial, const QString& documento,
                                const QString& docCliente, const QString& docSerie, const QString& docFilial,
                                const QString& docOperacao, double crSequencia, double pontos,
                                const QDateTime& docData)
{
    // Writes one row to AUGC03VP, a different table from the one SaldoPontuacao adds up, and
    // leaves CLPONTUACAO alone. The row can point to a receivable, to a document, to both or to
    // neither.
    TraceScope t("[TdmGlobal.InserePONTUACAO]");
    try {
        const int codigo = Valor(dm_, "select coalesce(max(VPCODIGO), 0) + 1 from AUGC03VP").toInt();
        // A reference counts when both its number and its customer are filled. With document
        // "000007" and a blank crCliente, all four receivable columns are written empty or null,
        // so no half reference gets into the table.
        const bool receber = !crDocumento.trimmed().isEmpty() && !crCliente.trimmed().isEmpty();
        const bool doc = !documento.trimmed().isEmpty() && !docCliente.trimmed().isEmpty();
        // The letter picks the column: "C" with 30 points stores a credit of 30 and a null debit,
        // "D" the reverse, and another letter leaves both null. A row without a document gets 1
        // January 1900 as its date, not null. The values follow the column list by position, so
        // docFilial comes after docOperacao.
        vendas::Executa(dm_,
                        "insert into AUGC03VP (VPCODIGO, VPPONTOSCREDITO, VPPONTOSDEBITO, CLCODIGO, CRNUMERODOCUMENTO, "
                        "CRCODCLI, CRSEQUENCIA, CRFILIAL, DOCDOCUMENTO, DOCCODCLI, DOCSERIE, DOCOPERACAO, DOCLOCAL, "
                        "DOCDATA) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {codigo, tipo == "C" ? QVariant(pontos) : QVariant(), tipo == "D" ? QVariant(pontos) : QVariant(),
                         cliente, receber ? crDocumento : QString(), receber ? crCliente : QString(),
                         receber ? QVariant(crSequencia) : QVariant(), receber ? crFilial : QString(),
                         doc ? documento : QString(), doc ? docCliente : QString(), doc ? docSerie : QString(),
                         doc ? docOperacao : QString(), doc ? docFilial : QString(),
                         doc ? docData : QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
        dm_.ConfirmaRetendo();
    } catch (const std::exception& e) {
        // The error is reported and not passed on, so the caller carries on and gets no sign that
        // the row is missing.
        TratarExcecaoBanco("TdmGlobal.InserePONTUACAO", e);
        MostraAviso("Falha ao Registrar sistema de pontuação.\n" + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- situation e-mail
void TdmVendas::PVEnviarEmailPorSituacao(const QString& numero, int situacao)
{
    // Goes through a series of tests that end quietly with a trace line, then asks the user, then
    // sends. The situation received as argument is tested first because that needs no access to
    // the order.
    TraceScope t("[TdmGlobal.PVEnviarEmailPorSituacao]");
    if (numero.trimmed().isEmpty()) {
        t("Pedido não informado");
        return;
    }
    // A situation sends mail when its ASEMAIL flag is "S" after trimming and upper-casing; other
    // contents count as no.
    const auto avisa = [this](int codigo) {
        return dm_.CarregaDado("ASEMAIL", "AATC01AS", " where ASCODIGO = " + QString::number(codigo)).trimmed().toUpper() ==
               "S";
    };
    if (!avisa(situacao)) {
        t("Situação não envia e-mail");
        return;
    }
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quEmailSituacao");
    try {
        // The left joins keep the order's row when its customer or its situation is not found, so
        // an empty result means that the order itself does not exist.
        vendas::Abre(q,
                     "select ped.CODIGO_CLIENTE, ped.ASCODIGO, ped.VEENVIOUEMAILSIT, cli.EMAIL, cli.CLENVIOMENSAGEM, "
                     "sit.ASDESCRICAO from AVEC8501 ped left join AUGC0301 cli on cli.CODIGO_CLIENTE = "
                     "ped.CODIGO_CLIENTE left join AATC01AS sit on sit.ASCODIGO = ped.ASCODIGO where "
                     "ped.NUMERO_PEDIDO = ?",
                     {numero});
    } catch (const std::exception& e) {
        MostraAviso("Não foi possível abrir os dados para envio de e-mail ao Cliente.\n" + TratarExcecao(e));
        return;
    }
    if (q.IsEmpty())
        return;
    const QString cliente = q.FieldByName("CODIGO_CLIENTE").AsString();
    // An "N" in CLENVIOMENSAGEM removes the customer's own address from the list. The contacts
    // read further down are added regardless of it.
    QString destinatarios =
        q.FieldByName("CLENVIOMENSAGEM").AsString().trimmed().toUpper() == "N" ? QString() : q.FieldByName("EMAIL").AsString().trimmed();
    // The situation saved in the order is tested too, since it may differ from the argument. An
    // order already marked "S" in VEENVIOUEMAILSIT gets no second message.
    if (!avisa(q.FieldByName("ASCODIGO").AsInteger()) || q.FieldByName("VEENVIOUEMAILSIT").AsString() == "S") {
        t("Situação do pedido não envia e-mail ou e-mail já enviado");
        return;
    }
    const QString contatos = dm_.CarregaVariosDados(
        "ANEMAIL", "AUGC3701",
        " where ANTIPO = 'G' and ANVINCULOCATEGORIA = 'C' and ANVINCULOCODIGO = " + StrToSQL(cliente) +
            " and coalesce(ANEMAIL, '') <> ''",
        nullptr, ";").trimmed();
    // The separator goes in when something stands before it: an own address A and contacts "B;C"
    // give "A;B;C", and without an own address the list is just "B;C".
    if (!contatos.isEmpty())
        destinatarios += (destinatarios.isEmpty() ? QString() : QString(";")) + contatos;
    if (destinatarios.isEmpty()) {
        t("Sem destinatário");
        return;
    }
    const QString emailEmpresa = Opcao("EMAIL");
    if (emailEmpresa.isEmpty())
        MostraAviso(QStringLiteral("Empresa não possui e-mail válido para envio da mensagem! Ver em Outros > Dados da Empresa."),
                    true);
    // The description belongs to the situation saved in the order, as read by the query above, not
    // to the one passed as argument.
    QString corpo = "Informamos para seu controle que a situação do seu Pedido Nº " + numero + " foi alterado para \"" +
                    q.FieldByName("ASDESCRICAO").AsString() + "\".";
    if (!Opcao("HTTP").isEmpty())
        corpo += "\nAcesse " + Opcao("HTTP") + " para ter mais informações!";
    const QString linha = RetornaLinhaArquivoTexto(ArquivoPrograma("CfgEmail.ini"), 1).trimmed();
    // A line filled in CfgEmail.ini takes precedence over the company's address as sender.
    const QString remetente = linha.isEmpty() ? emailEmpresa : linha;
    if (MostraPergunta("Deseja enviar email ao cliente informando a mudança de situação do pedido?", {"Sim", "Não"}) !=
        "Sim")
        return;
    if (EnviarEmail(remetente, QStringLiteral("Informação sobre Pedido"), destinatarios, corpo, {})) {
        // The order is read again when it is in browse state; an edit in progress is left
        // untouched.
        if (quVenda.Active() && quVenda.State() == db::DataSetState::dsBrowse && !quVenda.IsEmpty())
            quVenda.Refresh();
        MostraAviso(QStringLiteral("Email com informações do Pedido de Venda enviado para o cliente."));
    }
}

// ---------------------------------------------------------------- environments
void TdmVendas::CriaAmbientes(TdmGlobal& dm)
{
    // Prepares two datasets: the register of environments and the environments of one order. This
    // has to run before the two loading methods below, which rely on the fields, the :Pedido
    // parameter and the events set here.
    quAmbientes.SetSQLText("select am.* from augc74am am ");
    quAmbientes.AddField("AMCODIGO", db::FieldType::ftInteger).DisplayLabel = QStringLiteral("Código");
    quAmbientes.FieldByName("AMCODIGO").Required = true;
    quAmbientes.AddField("AMDESCRICAO", db::FieldType::ftString, 50).DisplayLabel = QStringLiteral("Nome Ambiente");
    usAmbientes.InsertSQL = {"insert into AUGC74AM (AMCODIGO, AMDESCRICAO) values (:AMCODIGO, :AMDESCRICAO)"};
    // The row is found by the old code, so the code itself can be edited: changing 3 to 5 updates
    // row 3.
    usAmbientes.ModifySQL = {"update AUGC74AM set AMCODIGO = :AMCODIGO, AMDESCRICAO = :AMDESCRICAO where AMCODIGO = "
                             ":OLD_AMCODIGO"};
    usAmbientes.DeleteSQL = {"delete from AUGC74AM where AMCODIGO = :OLD_AMCODIGO"};
    quAmbientes.UpdateObject = &usAmbientes;
    dm.LigarTrace(quAmbientes);
    // The code is proposed when the new record is opened, not when it is saved. An empty register
    // starts at 1.
    quAmbientes.OnNewRecord = [this](db::DataSet& ds) {
        ds.FieldByName("AMCODIGO").SetAsInteger(
            dm_.CarregaNumeroInteiro("coalesce(max(AMCODIGO), 0) + 1", "AUGC74AM", {}));
    };

    // The left join keeps an order's line in the list even if its environment is gone from the
    // register. CarregarAmbientesPedido fills :Pedido.
    quAmbientesPedido.SQL = {"select amve.*, am.AMDESCRICAO from AVEC85AMVE amve",
                             "left outer join AUGC74AM am on am.AMCODIGO = amve.AMCODIGO",
                             "where amve.VECODIGO = :Pedido"};
    db::Field& codigo = quAmbientesPedido.AddField("AMVECODIGO", db::FieldType::ftInteger);
    codigo.Required = true;
    quAmbientesPedido.AddField("AMVEDESCRICAO", db::FieldType::ftString, 50).DisplayLabel = QStringLiteral("Descrição");
    db::Field& pedido = quAmbientesPedido.AddField("VECODIGO", db::FieldType::ftString, 20);
    pedido.DisplayLabel = QStringLiteral("Número do Pedido");
    pedido.Required = true;
    db::Field& tipo = quAmbientesPedido.AddField("AMCODIGO", db::FieldType::ftInteger);
    tipo.DisplayLabel = QStringLiteral("Cód. Ambiente");
    tipo.Required = true;
    quAmbientesPedido.AddField("AMDESCRICAO", db::FieldType::ftString, 50).DisplayLabel = QStringLiteral("Ambiente");
    // The name comes from the join and is in neither the insert nor the update. It is made
    // writable so that the change event below can show the name of the chosen environment.
    quAmbientesPedido.FieldByName("AMDESCRICAO").ReadOnly = false;
    usAmbientesPedido.InsertSQL = {"insert into AVEC85AMVE (AMCODIGO, AMVECODIGO, AMVEDESCRICAO, VECODIGO) values "
                                   "(:AMCODIGO, :AMVECODIGO, :AMVEDESCRICAO, :VECODIGO)"};
    usAmbientesPedido.ModifySQL = {"update AVEC85AMVE set AMCODIGO = :AMCODIGO, AMVECODIGO = :AMVECODIGO, AMVEDESCRICAO = "
                                   ":AMVEDESCRICAO, VECODIGO = :VECODIGO where AMVECODIGO = :OLD_AMVECODIGO"};
    usAmbientesPedido.DeleteSQL = {"delete from AVEC85AMVE where AMVECODIGO = :OLD_AMVECODIGO"};
    // Repeats the join for a single row, so a refreshed line gets its environment name back as
    // well.
    usAmbientesPedido.RefreshSQL = {"select amve.*, am.AMDESCRICAO from AVEC85AMVE amve left outer join AUGC74AM am on "
                                    "am.AMCODIGO = amve.AMCODIGO where amve.AMVECODIGO = :AMVECODIGO"};
    quAmbientesPedido.UpdateObject = &usAmbientesPedido;
    dm.LigarTrace(quAmbientesPedido);
    // A new line takes the number of the order loaded in quVenda. With no order loaded VECODIGO
    // stays blank, and the field is marked as required.
    quAmbientesPedido.OnNewRecord = [this](db::DataSet& ds) {
        if (quVenda.Active() && !quVenda.IsEmpty())
            ds.FieldByName("VECODIGO").SetAsString(quVenda.FieldByName("NUMERO_PEDIDO").AsString());
    };
    // Choosing a code fills in the name at once. Clearing the code leaves the displayed name as it
    // was, which is why the check before saving does not rely on that name.
    tipo.OnChange = [this](db::Field& f) {
        if (f.IsNull())
            return;
        quAmbientesPedido.FieldByName("AMDESCRICAO")
            .SetAsString(dm_.CarregaDado("AMDESCRICAO", "AUGC74AM", " where AMCODIGO = " + QString::number(f.AsInteger())));
    };
    // Looks the environment up in the register again, so a code that does not exist there is
    // caught even when a name is on display.
    quAmbientesPedido.BeforePost = [this](db::DataSet& ds) {
        const QString tipoDescricao =
            ds.FieldByName("AMCODIGO").IsNull()
                ? QString()
                : dm_.CarregaDado("AMDESCRICAO", "AUGC74AM",
                                  " where AMCODIGO = " + QString::number(ds.FieldByName("AMCODIGO").AsInteger()));
        if (tipoDescricao.trimmed().isEmpty())
            MostraAviso(QStringLiteral("Você deve informar um ambiente válido."), true);
        if (ds.FieldByName("AMVEDESCRICAO").AsString().trimmed().isEmpty())
            MostraAviso(QStringLiteral("Você deve informar a descrição do ambiente"), true);
        // The key is drawn at the last moment and only for a line without one, so an edited line
        // keeps its code.
        if (ds.FieldByName("AMVECODIGO").IsNull())
            ds.FieldByName("AMVECODIGO").SetAsInteger(
                dm_.CarregaNumeroInteiro("coalesce(max(AMVECODIGO), 0) + 1", "AVEC85AMVE", {}));
    };
    // Both datasets commit after each save and each deletion, so an environment change does not
    // wait for the order to be saved.
    for (db::Query* q : {&quAmbientes, &quAmbientesPedido}) {
        q->AfterPost = [this](db::DataSet&) { dm_.ConfirmaRetendo(); };
        q->AfterDelete = [this](db::DataSet&) { dm_.ConfirmaRetendo(); };
    }
}

void TdmVendas::CarregarAmbientesPedido(const QString& numero)
{
    TraceScope t("[TdmGlobal.CarregarAmbientesPedido]");
    try {
        // The query is closed before the parameter changes and opened again, because an open
        // result would still be that of the previous order. After all rows are fetched the cursor
        // goes back to the first.
        quAmbientesPedido.Close();
        quAmbientesPedido.ParamByName("Pedido").SetAsString(numero);
        quAmbientesPedido.Open();
        quAmbientesPedido.FetchAll();
        quAmbientesPedido.First();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.CarregarAmbientesPedido", e, numero);
        MostraAviso("Não foi possível abrir os dados de ambientes do Pedido.\n" + TratarExcecao(e));
    }
}

void TdmVendas::CarregarAmbientesCadastro()
{
    TraceScope t("[TdmGlobal.CarregarAmbientesCadastro]");
    try {
        quAmbientes.Close();
        // Replaces the text set in CriaAmbientes with the same selection sorted by name. The
        // fields and update statements defined there remain valid because the columns are the
        // same.
        quAmbientes.SQL = {"select am.* from augc74am am ", " Order by am.amdescricao "};
        quAmbientes.Open();
        quAmbientes.First();
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TdmGlobal.CarregarAmbientesCadastro", e);
        MostraAviso("Não foi possível abrir os dados do cadastro de ambientes.\n" + TratarExcecao(e));
    }
}

// Lets code without access to the data module record points. If the module does not exist the call
// does nothing and reports nothing.
void InserePONTUACAO(const QString& tipo, const QString& cliente, const QString& crDocumento, const QString& crCliente,
                     const QString& crFilial, const QString& documento, const QString& docCliente,
                     const QString& docSerie, const QString& docFilial, const QString& docOperacao, double crSequencia,
                     double pontos, const QDateTime& docData)
{
    if (TdmVendas* v = dmVendas())
        v->InserePONTUACAO(tipo, cliente, crDocumento, crCliente, crFilial, documento, docCliente, docSerie, docFilial,
                           docOperacao, crSequencia, pontos, docData);
}
