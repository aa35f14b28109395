// The day reminders of the main window: each label of "Lembretes do Dia" compiles a read-only digest of
// today's matters into a reminder window. Dates are bound as parameters, never written into the text.
#include "core/uJanelasModulo.h"
#include "principal/uMenuPrincipal.h"
#include "principal/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Guard.h"
#include "search/uLembrete.h"
#include "search/uServicosPesquisa.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QVariant>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

// Gathers the day's matters from the database as lines of text and shows them in a reminder
// window. A click on a label reaches its handler through FiltroLembretes, and the digest handlers
// pass a section function to MostrarLembrete, which runs it, joins the lines and shows them.
// Sections read through ConsultaLembrete, which shares the single query quTmp, so its rows are
// copied out before the next statement runs. A section list left empty means no window, which is
// why some sections add a blank line on purpose.
std::function<QDate()>& DiaDosLembretes()
{
    // Handed out by reference so that a caller can assign another source for the current day;
    // while it is empty, Hoje uses the system clock.
    static std::function<QDate()> dia;
    return dia;
}

namespace {

// The sections and handlers below take the day from here, so a function set in DiaDosLembretes
// moves them all together.
QDate Hoje()
{
    return DiaDosLembretes() ? DiaDosLembretes()() : QDate::currentDate();
}

using ParametrosLembrete = QList<QPair<QString, QVariant>>;

// Rules of dashes that set off blocks in the plain text: 60 wide for payables and expiries, 57 for
// contacts.
const QString kSeparador60(60, '-');
const QString kSeparador57(57, '-');

// Brazilian grouping and decimal comma whatever the system locale: 1234.5 becomes "1.234,50".
QString Dinheiro(double valor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2);
}

// "dd/mm/yy" inside the messages
QString Data(const QVariant& v)
{
    // A NULL column arrives as an empty variant, gives an invalid date and prints as nothing.
    const QDate d = v.toDate();
    return d.isValid() ? d.toString("dd/MM/yy") : QString();
}

// Four-digit year, used for birth and foundation dates, where two digits would leave the century
// open.
QString DataLonga(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}

// One row of a digest query, its columns by position.
using Linha = QList<QVariant>;

// Runs the statement on the data module's scratch query and gives back its rows; quTmp is left closed.
QList<Linha> ConsultaLembrete(const QString& sql, const ParametrosLembrete& parametros = {})
{
    // One query object serves all sections, so a second call discards whatever the first had open.
    // Callers hold copied rows and may run another statement while walking them. If Open throws,
    // the closing is left to the frame in MostrarLembrete.
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    q.SetSQLText(sql);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).SetValue(valor);
    q.Open();
    QList<Linha> linhas;
    for (; !q.Eof(); q.Next()) {
        Linha l;
        // NULL is stored as an invalid QVariant, which later reads as empty text, an invalid date
        // or the number 0.
        for (int i = 0; i < q.FieldCount(); ++i)
            l.append(q.Fields(i).IsNull() ? QVariant() : q.Fields(i).AsVariant());
        linhas.append(l);
    }
    q.Close();
    return linhas;
}

// The columns a section reads exist in this database; a section the database cannot answer yet (its
// subsystem's upgrade has not added them) is passed over with a trace.
bool Existem(const char* tabela, std::initializer_list<const char*> colunas)
{
    // Stops at the first missing column, so the trace names that one even when several are absent.
    for (const char* c : colunas)
        if (!dmGlobal->VerificaExistenciaTabelaCampo(tabela, c)) {
            Log("[TfmPrincipal.Lembretes]", QString("Seção omitida: falta %1.%2").arg(tabela, c));
            return false;
        }
    return true;
}

QString Texto(const Linha& l, int i)
{
    // value(i) yields an empty variant for a position outside the row, where at(i) would assert;
    // trimming drops the padding of fixed-width columns.
    return l.value(i).toString().trimmed();
}

// The common frame: hourglass, the window, the sections, shown modally, freed, quTmp closed, the cursor
// restored, also when a section fails. An open reminder window is reused when `reusar` says so.
void MostrarLembrete(const std::function<void(QStringList&)>& secoes, bool reusar = false, const QString& titulo = {})
{
    // Declared first, so it is destroyed last, after the window, on normal and exceptional exits
    // alike. dmGlobal is tested because a plain text can be shown without any data module.
    struct Fim {
        ~Fim()
        {
            if (dmGlobal)
                dmGlobal->quTmp.Close();
        }
    } fim;
    QStringList linhas;
    {
        // The inner block ends the busy cursor before the modal window opens; otherwise the user
        // would read the reminder under an hourglass.
        ui::BusyCursor ampulheta;
        secoes(linhas);
    }
    // No lines means nothing to tell and no window. A section that wants the window regardless
    // must add at least an empty string.
    if (linhas.isEmpty())
        return;
    // The text goes to the end of the window already on screen and the call returns immediately,
    // without a second modal loop.
    if (reusar && fmLembrete) {
        fmLembrete->meLembrete->append(linhas.join('\n'));
        return;
    }
    std::unique_ptr<TfmLembrete> janela(new TfmLembrete);
    fmLembrete = janela.get();
    // Declared after the window, so it runs before the window is deleted: fmLembrete is null by
    // the time its target goes away. The unique_ptr owns the window, and the global merely points
    // at it during the modal run.
    struct Limpa {
        ~Limpa() { fmLembrete = nullptr; }
    } limpa;
    if (!titulo.trimmed().isEmpty())
        janela->SetCaption(titulo);
    janela->meLembrete->setPlainText(linhas.join('\n'));
    janela->ShowModal();
}

// Customers registered on today's day and month of an earlier year.
void AniversarioCadastro(QStringList& l, const QDate& hoje)
{
    // On 15/03/24 the stored text "15/03/21" matches: characters 1 to 5 are "15/03" and characters
    // 7 to 8, "21", differ from "24". A customer registered today has the same year and is left
    // out.
    if (!Existem("AUGC0301", {"DATA_CADASTRO"}))
        return;
    // the registration date is kept as the text "dd/mm/yy"
    const QList<Linha> r = ConsultaLembrete(
        "select DATA_CADASTRO, CODIGO_CLIENTE, NOME from AUGC0301 where substring(cast(DATA_CADASTRO as varchar(10))"
        " from 1 for 5) = :DIAMES and substring(cast(DATA_CADASTRO as varchar(10)) from 7 for 2) <> :ANO",
        {{"DIAMES", hoje.toString("dd/MM")}, {"ANO", hoje.toString("yy")}});
    if (r.isEmpty())
        return;
    l << "Cliente completando mais um ano de cadastro!" << "Veja quem:";
    for (const Linha& c : r)
        l << "Cadastramento: " + Texto(c, 0) + "  -  " + Texto(c, 1) + "  -  " + Texto(c, 2);
}

// PRCADASTRO selects one of two digests: "3" lists new products and changed codes, any other value
// lists stock levels. The heading is added before any query, so this window opens even when
// nothing is found.
void ProdutosDoDia(QStringList& l)
{
    const QDate hoje = Hoje();
    l << "Sobre Produtos:" << "";
    // A NULL in PRATIVO counts as active. The parentheses keep the "or" from absorbing the
    // condition joined after it with "and".
    const QString ativo = " (PRATIVO <> 'N' or PRATIVO is null) ";
    // The condition is pasted into the statement, so it must stay a literal from this function.
    // The result tells whether any product was listed.
    auto lista = [&](const QString& condicao, const QString& titulo) {
        const QList<Linha> r = ConsultaLembrete("select CODIGO, DESCRICAO from ACEC1101 where" + ativo + "and " + condicao +
                                        " order by CODIGO");
        if (r.isEmpty())
            return false;
        l << titulo << "Veja quais são eles:";
        for (const Linha& p : r)
            l << Texto(p, 0) + "  -  " + Texto(p, 1);
        return true;
    };
    if (ParametroEmpresa("PRCADASTRO") != "3") {
        // Negative stock counts as zero here. A product with stock 0 and a minimum of 5 appears in
        // this list and again in the next one.
        if (lista("ESTOQUE <= 0", "Foram encontrados produtos com estoque Zero."))
            l << "";
        lista("ESTOQUE < ESTOQUE_MINIMO", "Foram encontrados produtos abaixo do estoque mínimo.");
        l << "";
        lista("ESTOQUE > ESTOQUE_MAXIMO", "Foram encontrados produtos acima do estoque máximo.");
        return;
    }
    if (!Existem("ACEC1101", {"DATA_INCLUSAO", "PRCODIGOFORNECEDOR", "PRINFORMACAO"}))
        return;
    // Three days back plus today: on the 10th, products included from the 7th onwards are listed.
    const QList<Linha> novos = ConsultaLembrete(
        "select PRCODIGOFORNECEDOR, DESCRICAO, PRINFORMACAO from ACEC1101 where DATA_INCLUSAO >= :DESDE order by CODIGO",
        {{"DESDE", hoje.addDays(-3)}});
    if (!novos.isEmpty()) {
        l << "Novos Produtos:";
        for (const Linha& p : novos)
            l << Texto(p, 0) + "  -  " + Texto(p, 1) + "  -  " + Texto(p, 2);
        l << "";
    }
    // Returning is enough because the code changes are the last section; a section added below
    // would be skipped too.
    if (!Existem("ACEC3201", {"DATA"}))
        return;
    const QList<Linha> codigos = ConsultaLembrete(
        "select CODIGO_ANTERIOR, CODIGO_NOVO from ACEC3201 where DATA >= :DESDE order by DATA", {{"DESDE", hoje.addDays(-3)}});
    if (!codigos.isEmpty()) {
        l << "Alterações de Código:";
        for (const Linha& c : codigos)
            l << "O código de " + Texto(c, 0) + "  mudou para  " + Texto(c, 1);
        l << "";
    }
}

// Unconditional blank lines between the sections keep the list from being empty, so the window
// opens even on a day without birthdays or contacts.
void ClientesDoDia(QStringList& l)
{
    const QDate hoje = Hoje();
    // birthdays of today and, under PRCADASTRO "3", of the three days before
    QString dias;
    ParametrosLembrete p;
    const int quantos = ParametroEmpresa("PRCADASTRO") == "3" ? 4 : 1;
    // Builds one day-and-month pair per date, joined by "or", with numbered parameters. With four
    // dates on 02/03/2023 the pairs are 2/3, 1/3, 28/2 and 27/2; addDays handles the month change,
    // which a plain range of day numbers could not.
    for (int i = 0; i < quantos; ++i) {
        const QDate d = hoje.addDays(-i);
        dias += QString(i ? " or " : "") + QString("(extract(day from CLDATANASCIMENTO) = :D%1 and "
                                                   "extract(month from CLDATANASCIMENTO) = :M%1)").arg(i);
        p << qMakePair(QString("D%1").arg(i), QVariant(d.day())) << qMakePair(QString("M%1").arg(i), QVariant(d.month()));
    }
    // Shared by the individuals' and the companies' sections. When the columns are missing, both
    // get an empty list instead of a return, so the contacts and the registration anniversaries
    // still follow.
    const bool pessoa = Existem("AUGC0301", {"PESSOA_FISICAOUJURIDICA", "CLDATANASCIMENTO"});
    const QList<Linha> aniversarios = !pessoa ? QList<Linha>() : ConsultaLembrete(
        "select CLDATANASCIMENTO, CODIGO_CLIENTE, NOME from AUGC0301 where PESSOA_FISICAOUJURIDICA = 'F' and (" + dias +
            ") order by extract(month from CLDATANASCIMENTO), extract(day from CLDATANASCIMENTO)",
        p);
    if (!aniversarios.isEmpty()) {
        l << "Cliente(s) de Aniversário!" << "Veja quem:";
        for (const Linha& c : aniversarios)
            l << "Nascimento: " + DataLonga(c.value(0)) + "  -  " + Texto(c, 1) + "  -  " + Texto(c, 2);
        l << "";
    }
    // The cast drops the time of day, so a contact at 15:00 still equals the bound date. The left
    // join keeps contacts whose customer is not found, with an empty name.
    const QList<Linha> contatos = ConsultaLembrete(
        "select c.DATA_SOLICITADA, cl.NOME, c.PESSOA_CONTATO from CADCOM c left join AUGC0301 cl on cl.CODIGO_CLIENTE = "
        "c.COD_CLI where cast(c.DATA_SOLICITADA as date) in (:HOJE, :AMANHA) order by c.DATA_SOLICITADA",
        {{"HOJE", hoje}, {"AMANHA", hoje.addDays(1)}});
    if (!contatos.isEmpty()) {
        l << "Próximo(s) Contato(s) marcado(s) com Clientes: " << "";
        for (const Linha& c : contatos)
            l << "Data   : " + Data(c.value(0)) << "Cliente: " + Texto(c, 1) << "Pessoa : " + Texto(c, 2) << kSeparador57;
    }
    l << "";
    // Companies are matched on today alone, even where individuals are searched over four days.
    const QList<Linha> fundacao = !pessoa ? QList<Linha>() : ConsultaLembrete(
        "select CLDATANASCIMENTO, CODIGO_CLIENTE, NOME from AUGC0301 where PESSOA_FISICAOUJURIDICA = 'J' and "
        "extract(day from CLDATANASCIMENTO) = :DIA and extract(month from CLDATANASCIMENTO) = :MES order by NOME",
        {{"DIA", hoje.day()}, {"MES", hoje.month()}});
    if (!fundacao.isEmpty()) {
        l << "Cliente(s) de Aniversário de Fundação! " << "Veja quem :";
        for (const Linha& c : fundacao)
            l << "Fundação: " + DataLonga(c.value(0)) + "  -  " + Texto(c, 1) + "  -  " + Texto(c, 2);
    }
    l << "";
    AniversarioCadastro(l, hoje);
}

// A section whose columns are missing becomes an empty list rather than a return, so the ones
// after it still run.
void PedidosDoDia(QStringList& l)
{
    const QDate hoje = Hoje();
    const QString dia = Data(hoje);
    // Strict equality with today: orders whose delivery date has already passed are not part of
    // this count.
    const QList<Linha> vendas = ConsultaLembrete(
        "select p.NUMERO_PEDIDO, p.DATA_EMISSAO, c.NOME from AVEC8501 p left join AUGC0301 c on c.CODIGO_CLIENTE = "
        "p.CODIGO_CLIENTE where cast(p.DATA_ENTREGA as date) = :HOJE order by p.NUMERO_PEDIDO",
        {{"HOJE", hoje}});
    if (!vendas.isEmpty()) {
        const int n = int(vendas.size());
        l << (n == 1 ? "Há 1 pedido de venda a ser entregue hoje (" + dia + ")"
                     : "Há " + QString::number(n) + " pedidos de venda a serem entregues hoje (" + dia + ")")
          << "Veja quais são eles:";
        for (const Linha& v : vendas)
            l << "Pedido nº " + Texto(v, 0) + "  Emitido em  " + Data(v.value(1)) + "  para Cliente  " + Texto(v, 2);
        l << "";
    }
    const QList<Linha> compras = !Existem("ACOC8001", {"CODIGO_FORNECEDOR"}) ? QList<Linha>() : ConsultaLembrete(
        "select o.NUMERO_PEDIDO, o.DATA_EMISSAO, f.FNOME from ACOC8001 o left join AUGC0501 f on f.FCOD = "
        "o.CODIGO_FORNECEDOR where cast(o.DATA_ENTREGA as date) = :HOJE order by o.NUMERO_PEDIDO",
        {{"HOJE", hoje}});
    if (!compras.isEmpty()) {
        const int n = int(compras.size());
        l << (n == 1 ? "Há 1 ordem de compra a ser entregue hoje (" + dia + ") "
                     : "Há " + QString::number(n) + " ordens de compra a serem entregues hoje (" + dia + ") ")
          << "Veja quais são:";
        for (const Linha& o : compras)
            l << "Ordem nº " + Texto(o, 0) + "  Emitido em  " + Data(o.value(1)) + "  para o Fornecedor  " + Texto(o, 2);
    }
    // Added whatever was found, so the list is never empty and the window opens.
    l << "";
    AniversarioCadastro(l, hoje);
    l << "";
    // Due today counts as expired, since the comparison is "<=". The inner join on the operation
    // drops orders whose operation code has no record, as their type cannot be tested.
    const QList<Linha> consignados = !Existem("AVEC8501", {"OPERACAO"}) ? QList<Linha>() : ConsultaLembrete(
        "select p.NUMERO_PEDIDO, p.DATA_EMISSAO, p.DATA_ENTREGA, c.NOME from AVEC8501 p join AFVC0901 op on op.COD_OP = "
        "p.OPERACAO left join AUGC0301 c on c.CODIGO_CLIENTE = p.CODIGO_CLIENTE where op.TIPO_OP = 'B' and "
        "cast(p.DATA_ENTREGA as date) <= :HOJE order by p.NUMERO_PEDIDO",
        {{"HOJE", hoje}});
    if (!consignados.isEmpty()) {
        l << "Há pedido(s) de venda consignada com prazo de devolução vencido!" << "Veja quais são:";
        for (const Linha& c : consignados)
            l << "Nº: " + Texto(c, 0) + " - Emissão: " + Data(c.value(1)) + " - Devolução: " + Data(c.value(2)) +
                     " - Cliente: " + Texto(c, 3);
    }
    // One line per item, so an order with three items due today appears three times. The user name
    // is upper-cased for the comparison with FOUSUARIO but shown as it is in the heading.
    const QList<Linha> entregas = !Existem("AVEC85IT", {"VEITENTREGA", "VEITENTREGADATA"}) ? QList<Linha>() : ConsultaLembrete(
        "select p.NUMERO_PEDIDO, p.DATA_EMISSAO, pr.DESCRICAO from AVEC85IT it join AVEC8501 p on p.NUMERO_PEDIDO = "
        "it.NUMERO_PEDIDO left join ACEC1101 pr on pr.CODIGO = it.CODIGO where it.VEITENTREGA = 'F' and "
        "cast(it.VEITENTREGADATA as date) = :HOJE and p.CODIGO_VENDEDOR in (select FCOD from AUGC0501 where "
        "FOUSUARIO = :USUARIO) order by p.NUMERO_PEDIDO",
        {{"HOJE", hoje}, {"USUARIO", IbUserName.toUpper()}});
    if (!entregas.isEmpty()) {
        l << "Há produtos a serem entregues hoje pelo usuário/vendedor " + IbUserName << "Veja quais são:";
        for (const Linha& e : entregas)
            l << "Nº: " + Texto(e, 0) + " - Emissão: " + Data(e.value(1)) + " - Produto: " +
                     RetornaCampoTamanho(Texto(e, 2), 50);
    }
}

// Adds nothing at all when neither day has a document, and then no window opens.
void ReceberDoDia(QStringList& l)
{
    const QDate hoje = Hoje();
    // Today first, then tomorrow, each with its own heading and total; an empty day is skipped
    // with continue so that the other is still read.
    for (const bool amanha : {false, true}) {
        const QDate d = amanha ? hoje.addDays(1) : hoje;
        const QList<Linha> r = ConsultaLembrete(
            "select r.NUMERO_DOCUMENTO, r.SEQUENCIA, r.DATA_EMISSAO, c.NOME, r.VALOR_DOCUMENTO, r.SITUACAO_DOCUMENTO "
            "from ACRC5001 r left join AUGC0301 c on c.CODIGO_CLIENTE = r.CODIGO_CLIENTE "
            "where cast(r.DATA_VENCIMENTO as date) = :DIA order by r.NUMERO_DOCUMENTO, r.SEQUENCIA",
            {{"DIA", d}});
        if (r.isEmpty())
            continue;
        const int n = int(r.size());
        const QString quando = amanha ? "amanhã (" : "hoje (";
        l << "Há " + QString::number(n) + (n == 1 ? " documento vencendo " : " documentos vencendo ") + quando +
                 Data(d) + (amanha ? ") " : ")")
          << "Veja quais são eles:";
        double total = 0;
        for (const Linha& t : r) {
            // A NULL amount becomes 0, so it prints as "0,00" and leaves the total unchanged.
            const double valor = t.value(4).toDouble();
            total += valor;
            l << "Nº " + Texto(t, 0) + "/" + Texto(t, 1) + " Emitido em  " + Data(t.value(2)) + "  para Cliente  " +
                     Texto(t, 3) + (amanha ? " no Valor de R$" : " no Valor de R$ ") + Dinheiro(valor) + " (" +
                     t.value(5).toString() + ")";
        }
        l << "Valor Total R$ " + Dinheiro(total) << "";
    }
}

// The payables dataset's situation text; the stored code while the finance part is missing.
QString SituacaoPagar(const QVariant& situacao)
{
    TdmFinanceiro* financeiro = dmFinanceiro();
    return financeiro ? financeiro->TextoSituacaoPagar(situacao.toString()) : situacao.toString();
}

// The column order is a contract with PagarPeriodo and PagarDia, which read by position: 2 issue
// date, 3 due date, 4 value, 5 situation, 6 supplier. The trailing space separates the text from
// the "where" added by each.
const char* const kPagarSelect =
    "select p.NUMERO_DOCUMENTO, p.SEQUENCIA_DOCUMENTO, p.DATA_EMISSAO, p.DATA_VCTO, p.VALOR_DCTO, p.SITUACAO, "
    "f.FNOME from ACPC6001 p left join AUGC0501 f on f.FCOD = p.CODIGO_FORNECEDOR ";

// There is no lower limit, so unsettled documents already overdue are listed too. Searching for
// the name with its quotation marks keeps whole names apart: 'ANA' is not found inside 'MARIANA'.
void PagarPeriodo(QStringList& l, const QDate& data, int dias, const QString& usuario)
{
    // PGUSUARIO lists the users to warn, each between single quotation marks
    const QList<Linha> r = ConsultaLembrete(
        QString(kPagarSelect) +
            "where cast(p.DATA_VCTO as date) <= :LIMITE and (p.SITUACAO <> '*' or p.SITUACAO is null) and "
            "p.PGUSUARIO containing :USUARIO order by p.DATA_VCTO, p.SITUACAO",
        {{"LIMITE", data.addDays(dias)}, {"USUARIO", "'" + usuario + "'"}});
    if (r.isEmpty())
        return;
    const int n = int(r.size());
    l << "Há " + QString::number(n) + (n == 1 ? " documento vencendo no período!" : " documentos vencendo no período!")
      << "Veja quais são eles:" << kSeparador60;
    // The subtotal restarts with each due date, which relies on the query being ordered by
    // DATA_VCTO first.
    double total = 0, subtotal = 0;
    for (int i = 0; i < n; ++i) {
        const Linha& t = r.at(i);
        const double valor = t.value(4).toDouble();
        total += valor;
        subtotal += valor;
        l << "Documento: " + Texto(t, 0) + "/" + Texto(t, 1) + " - Emissão: " + Data(t.value(2)) + " - Vencimento: " +
                 Data(t.value(3)) + "  - Valor R$: " + Dinheiro(valor) + "  - Situação: " + SituacaoPagar(t.value(5)) +
                 " - Fornecedor: " + RetornaCampoTamanho(Texto(t, 6), 60);
        // The end test comes first, so row i + 1 is not read past the list. With 100 and 50 due on
        // 05/03 and 30 on 06/03, the subtotals are 150,00 and 30,00 and the general total 180,00.
        if (i + 1 == n || r.at(i + 1).value(3).toDate() != t.value(3).toDate()) {
            l << kSeparador60 << "Total Vencimento " + Data(t.value(3)) + ": " + Dinheiro(subtotal) << kSeparador60;
            subtotal = 0;
        }
    }
    l << "Valor Total Geral R$ " + Dinheiro(total) << "";
}

// The section is added whole: a failure while it is read leaves no half of it.
void PagarDia(QStringList& saida, const QDate& hoje, bool amanha)
{
    // Lines are collected here and handed over at the end, because the caller may catch a failure
    // and go on adding other sections to the same list.
    QStringList l;
    const QDate d = amanha ? hoje.addDays(1) : hoje;
    const QList<Linha> r = ConsultaLembrete(QString(kPagarSelect) + "where cast(p.DATA_VCTO as date) = :DIA "
                                                             "order by p.NUMERO_DOCUMENTO, p.SEQUENCIA_DOCUMENTO",
                                    {{"DIA", d}});
    if (r.isEmpty())
        return;
    const int n = int(r.size());
    l << "Há " + QString::number(n) + (n == 1 ? " documento vencendo " : " documentos vencendo ") +
             (amanha ? "amanhã (" : "hoje (") + Data(d) + (amanha ? ") " : ")")
      << "Veja quais são eles:";
    double total = 0;
    for (const Linha& t : r) {
        const double valor = t.value(4).toDouble();
        total += valor;
        l << "Nº " + Texto(t, 0) + "/" + Texto(t, 1) + " Emitido em  " + Data(t.value(2)) +
                 (amanha ? "  pelo Fornecedor  " : "  pelo Fornecedor ") + Texto(t, 6) +
                 (amanha ? " no Valor de R$" : " no Valor de R$ ") + Dinheiro(valor) + " (" + SituacaoPagar(t.value(5)) +
                 ")";
    }
    l << "Valor Total R$ " + Dinheiro(total) << "";
    saida << l;
}

void VeiculosDoDia(QStringList& l, const QDate& hoje)
{
    // The tables are joined in a single statement, so one missing column rules out the whole
    // section, date-based items included.
    if (!Existem("AUGC20EVIV", {"EVIVULTIMADATA", "EVIVULTIMAKM"}) || !Existem("AUGC20IV", {"IVFREQ", "IVFREQTIPO"}) ||
        !Existem("AUGC20EV", {"EVPLACA", "EVMODELO"}) || !Existem("ACOC81PM", {"EVCODIGO", "PMDESTINOODOMETRO"}))
        return;
    // "K" items: the vehicle's highest trip odometer against the last count plus the frequency
    const QList<Linha> r = ConsultaLembrete(
        "select ev.EVPLACA, ev.EVMODELO, iv.IVDESCRICAO from AUGC20EVIV ei join AUGC20IV iv on iv.IVCODIGO = ei.IVCODIGO "
        "join AUGC20EV ev on ev.EVCODIGO = ei.EVCODIGO where (iv.IVFREQTIPO = 'P' and "
        "cast(ei.EVIVULTIMADATA + iv.IVFREQ as date) <= :HOJE) or (iv.IVFREQTIPO = 'K' and ei.EVIVULTIMAKM + iv.IVFREQ < "
        "(select max(pm.PMDESTINOODOMETRO) from ACOC81PM pm where pm.EVCODIGO = ei.EVCODIGO)) "
        "order by ev.EVPLACA, iv.IVDESCRICAO",
        {{"HOJE", hoje}});
    // A "P" item last done on 01/03 with frequency 30 is due from 31/03. A "K" item last done at
    // 10000 with frequency 5000 is listed at 15001 but not at 15000. A vehicle without trips has a
    // NULL maximum, so its "K" items stay out.
    if (r.isEmpty())
        return;
    const int n = int(r.size());
    l << "Há " + QString::number(n) +
             (n == 1 ? " item de verificação de veículo para manutenção hoje!"
                     : " itens de verificação de veículo para manutenção hoje!")
      << "Veja quais são eles:";
    for (const Linha& v : r)
        l << "Veículo Placa " + Texto(v, 0) + "/" + Texto(v, 1) + " para Verificação de " + Texto(v, 2);
    l << "";
}

// Mouse moves arrive in a stream, so the font is set only when the underline really changes,
// sparing needless repaints.
void Sublinhar(QLabel* rotulo, bool sim)
{
    QFont f = rotulo->font();
    if (f.underline() == sim)
        return;
    f.setUnderline(sim);
    rotulo->setFont(f);
}

} // namespace

// ---------------------------------------------------------------- the strip's labels

bool TfmPrincipal::FiltroLembretes(QObject* alvo, QEvent* evento)
{
    // The result follows Qt's event filter convention: true stops the event, false lets it reach
    // the widget.
    const QList<QLabel*> rotulos{laEstoque, laClientes, laPedidos, laReceber, LaPagar, laAnotacao, laGeral};
    if (evento->type() == QEvent::MouseMove || evento->type() == QEvent::Enter) {
        if (auto* rotulo = qobject_cast<QLabel*>(alvo); rotulo && rotulos.contains(rotulo)) {
            Sublinhar(rotulo, true);
        } else if (alvo == paLembrete || alvo == ImDefault || alvo == dbimLogotipo) {
            // Reaching the strip's background or one of the images clears the underline from all
            // seven labels, whichever had it.
            for (QLabel* r : rotulos)
                Sublinhar(r, false);
        }
        // Hover changes the look alone and is passed on, so the widgets keep their own mouse
        // handling.
        return false;
    }
    if (evento->type() != QEvent::MouseButtonRelease)
        return false;
    using Click = void (TfmPrincipal::*)();
    // Pairs each label with its handler. A new label needs an entry here to react to clicks and
    // one in the list above to be underlined.
    const QList<QPair<QLabel*, Click>> cliques{
        {laEstoque, &TfmPrincipal::laEstoqueClick},   {laClientes, &TfmPrincipal::laClientesClick},
        {laPedidos, &TfmPrincipal::laPedidosClick},   {laReceber, &TfmPrincipal::laReceberClick},
        {LaPagar, &TfmPrincipal::LaPagarClick},       {laAnotacao, &TfmPrincipal::laAnotacaoClick},
        {laGeral, &TfmPrincipal::laGeralClick}};
    for (const auto& [rotulo, click] : cliques)
        if (alvo == rotulo) {
            // click is copied by an init-capture because a lambda cannot capture a structured
            // binding by name before C++20.
            ui::Guard([this, click = click] { (this->*click)(); });
            return true;
        }
    return false;
}

void TfmPrincipal::laEstoqueClick()
{
    TraceScope t("[TfmPrincipal.laEstoqueClick]");
    // Without the reuse argument MostrarLembrete creates a window of its own and blocks until the
    // user closes it.
    MostrarLembrete(ProdutosDoDia);
}

void TfmPrincipal::laClientesClick()
{
    TraceScope t("[TfmPrincipal.laClientesClick]");
    MostrarLembrete(ClientesDoDia);
}

void TfmPrincipal::laPedidosClick()
{
    TraceScope t("[TfmPrincipal.laPedidosClick]");
    MostrarLembrete(PedidosDoDia);
}

void TfmPrincipal::laReceberClick()
{
    TraceScope t("[TfmPrincipal.laReceberClick]");
    // With nothing due today or tomorrow, the click shows no window.
    MostrarLembrete(ReceberDoDia);
}

void TfmPrincipal::LaPagarClick()
{
    // Zero days and an empty user select the today-and-tomorrow digest rather than the period one.
    VerificaAvisoContasPagar(Hoje(), 0, QString());
}

void TfmPrincipal::laAnotacaoClick()
{
    // The note editor is a service that may not be registered; an empty one leads to the
    // unavailable notice instead of a call.
    const auto& editor = ServicosPesquisa().InserirObservacaoAdicional;
    if (!editor) {
        MostrarJanelaIndisponivel("Anotações");
        return;
    }
    editor("obTexto", "Anotação", "A", -1, false, 0, "Anotações");
}

void TfmPrincipal::laGeralClick()
{
    // A fixed span of 30 days from today.
    VerificaAvisoGeral(Hoje(), 30);
}

// Positive days together with a user name give the period digest for that user. Any other
// combination gives today, tomorrow and the vehicles, and then data is not used.
void TfmPrincipal::VerificaAvisoContasPagar(const QDate& data, int dias, const QString& usuario)
{
    TraceScope t("[TfmPrincipal.VerificaAvisoContasPagar]");
    if (!dmGlobal)
        return;
    if (dias > 0 && !usuario.isEmpty()) {
        // Capturing by reference works because the lambda runs before MostrarLembrete returns. The
        // final true appends to a reminder window that is already open.
        MostrarLembrete([&](QStringList& l) { PagarPeriodo(l, data, dias, usuario); }, true);
        return;
    }
    const QDate hoje = Hoje();
    MostrarLembrete(
        [&](QStringList& l) {
            // A failure in today's section is reported and the remaining sections still run,
            // except for an aborted operation, which ends the whole digest. Tomorrow's payables
            // and the vehicles are outside this try, so their errors go to the caller.
            try {
                PagarDia(l, hoje, false);
            } catch (const std::exception& e) {
                if (OperacaoAbortada(e))
                    throw;
                TratarExcecaoBanco("VerificaAvisoContasPagar", e);
                MostraAviso("Falha ao Verificar Aviso de Contas a Pagar.\n" + TraduzirExcecao(e));
            }
            PagarDia(l, hoje, true);
            VeiculosDoDia(l, hoje);
            if (l.isEmpty())
                l << "";   // the window shows also when every section is empty
        },
        true);
}

void TfmPrincipal::VerificaAvisoGeral(const QDate& data, int dias)
{
    TraceScope t("[TfmPrincipal.VerificaAvisoGeral]");
    (void)data;   // the limit is always today plus the days
    if (!dmGlobal || dias <= 0)
        return;
    // The column name is pasted into the statement, since SQL cannot bind an identifier as a
    // parameter; it must therefore come from the constant table below.
    struct Validade {
        const char* coluna;
        const char* titulo;
        const char* segunda;
    };
    static const Validade validades[] = {
        {"FOVALIDADESEGURO", " Seguro(s) vencendo no período!", "Veja quais são eles:"},
        {"FOVALIDADECNH", " CNH(s) vencendo no período!", "Veja quais são elas:"},
        {"FOVALIDADEMOPP", " MOPP(s) vencendo no período!", "Veja quais são eles:"},
    };
    // On 01/03 with 30 days the limit is 31/03. There is no lower limit, so papers already expired
    // are listed as well, while a NULL date fails the comparison and is left out.
    const QDate limite = Hoje().addDays(dias);
    MostrarLembrete([&](QStringList& l) {
        for (const Validade& v : validades) {
            const QString coluna = QString::fromLatin1(v.coluna);
            const QList<Linha> r = ConsultaLembrete("select FCOD, FNOME, " + coluna + " from AUGC0501 where FTIPO = 'M' and cast(" +
                                                coluna + " as date) <= :LIMITE order by " + coluna,
                                            {{"LIMITE", limite}});
            if (r.isEmpty())
                continue;
            l << "Há " + QString::number(r.size()) + QString::fromUtf8(v.titulo) << QString::fromUtf8(v.segunda)
              << kSeparador60;
            for (const Linha& m : r)
                l << "Motorista: " + Texto(m, 0) + " - " + Texto(m, 1) + " - " + "Vencimento: " + Data(m.value(2));
            l << "";
        }
        // The blank line makes the window open even when nothing expires within the period.
        if (l.isEmpty())
            l << "";
    });
}

void EtapaAvisoContasPagar(TdmGlobal& dm)
{
    // An empty or non-numeric parameter converts to 0, which turns the warning off.
    const int dias = dm.ParamEmpresa("PGDIASAVISO").toInt();
    if (fmPrincipal && dias > 0)
        fmPrincipal->VerificaAvisoContasPagar(Hoje(), dias, IbUserName);
}

void MostrarTextoJanelaLembrete(const QString& titulo, const QString& texto)
{
    // The text counts as one line even when it is empty, so the window is shown in any case, and a
    // blank title leaves the window's own caption.
    MostrarLembrete([&](QStringList& l) { l << texto; }, false, titulo);
}
