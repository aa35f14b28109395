// The message agenda: the company's scheduled messages (summaries of the day, report-preview reports, statements,
// e-commerce notices and e-mail rules driven by a selection), the texts its messages are built from and the two
// senders. Nothing here runs the agenda at its hours: the agenda window sends when asked.
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutEnvioInterno.h"
#include "auxiliary/uDmOutCampos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "platform/siblings/Siblings.h"
#include "shared/uConfigEmail.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace {

using F = db::FieldType;

// The window of a summary's date column around :data.
enum class AgendaJanela { Dia, Dias7, Dias30, Amanha, Proximos7, Proximos30, SemParametro, Nenhuma };

// One message kind: its statement is built from the table, the counted column and the date column.
struct AgendaTipo {
    // Stored in MAMSGCODIGO of the agenda rows, so a kind keeps its number once rows use it.
    int codigo;
    const char* descricao;
    // Null for a kind without a statement (41 and 42). A kind with a date window must end in a
    // where clause, because AgendaInstrucao appends " and " plus the date condition; the first two
    // columns are the ones RetornaMensagem puts into the text.
    const char* selecao;   // select ... from ... [where ...], the date condition added by the window
    // Written with the table alias when the statement uses one ("me.DATA", "cr.DATA_VENCIMENTO"),
    // since it is pasted into the condition as it stands. Empty for the kinds that get no date
    // condition.
    const char* colunaData;
    AgendaJanela janela;
    // Captions of the first three columns in the message. A null first or second caption falls
    // back to "Contador" and "Valor"; a null third one means the statement has no third column to
    // read.
    const char* titulos[3];
};

// Joins string literals at compile time, so the argument must be a literal too. The result has two
// columns, the count and the sum; coalesce turns the null sum of an empty set into 0.
#define AGENDA_CONTA(t) "select count(*), coalesce(sum(" t "), 0) from "
// Sales and purchases read the same document table and differ only in the operation types they
// accept; the join is there for that filter. Both texts end in a condition the date window can be
// added to.
const char* const agendaVendas = AGENDA_CONTA("me.TOTAL_DOC")
    "ACEM1401 me join AFVC0901 op on op.COD_OP = me.OPERACAO_DOC where op.TIPO_OP in ('1', '2', '4', '7')";
const char* const agendaCompras = AGENDA_CONTA("me.TOTAL_DOC")
    "ACEM1401 me join AFVC0901 op on op.COD_OP = me.OPERACAO_DOC where op.TIPO_OP = '5'";
// Quotes and orders share AVEC8501, and AUX2 tells them apart: '1' for the quote kinds 7 to 9, '0'
// for the order kinds 10 to 12.
const char* const agendaOrcamentos = AGENDA_CONTA("VALOR_TOTAL") "AVEC8501 where AUX2 = '1'";
const char* const agendaPedidos = AGENDA_CONTA("VALOR_TOTAL") "AVEC8501 where AUX2 = '0'";
// "where 1 = 1" filters nothing; it gives the " and ..." added by AgendaInstrucao a where clause
// to continue. The same holds for the statements below that carry it.
const char* const agendaOrdens = AGENDA_CONTA("TOTAL_DOCUMENTO") "ACOC8001 where 1 = 1";
const char* const agendaReceber = AGENDA_CONTA("VALOR_DOCUMENTO") "ACRC5001 where 1 = 1";
const char* const agendaPagar = AGENDA_CONTA("VALOR_DCTO") "ACPC6001 where 1 = 1";
const char* const agendaSaidas = AGENDA_CONTA("VALOR_SAIDA") "ACXM9201 where 1 = 1";
const char* const agendaEntradas = AGENDA_CONTA("VALOR_ENTRADA") "ACXM9201 where 1 = 1";
const char* const agendaServicos = AGENDA_CONTA("AOVALORTOTAL") "AATC01AO where 1 = 1";
#undef AGENDA_CONTA

// The descriptions are more than labels: DevolveIndiceArraySMS finds the code by comparing the
// whole text, so a change of spelling or spacing here also changes what the grid accepts. An empty
// {} leaves the three captions null.
const AgendaTipo agendaTipos[] = {
    {1, "Total de Vendas do Dia", agendaVendas, "me.DATA", AgendaJanela::Dia, {}},
    {2, "Total de Vendas da Semana", agendaVendas, "me.DATA", AgendaJanela::Dias7, {}},
    {3, "Total de Vendas do Mês", agendaVendas, "me.DATA", AgendaJanela::Dias30, {}},
    {4, "Total de Compras do Dia", agendaCompras, "me.DATA", AgendaJanela::Dia, {}},
    {5, "Total de Compras da Semana", agendaCompras, "me.DATA", AgendaJanela::Dias7, {}},
    {6, "Total de Compras do Mês", agendaCompras, "me.DATA", AgendaJanela::Dias30, {}},
    {7, "Total de Orçamentos do Dia", agendaOrcamentos, "DATA_EMISSAO", AgendaJanela::Dia, {}},
    {8, "Total de Orçamentos da Semana", agendaOrcamentos, "DATA_EMISSAO", AgendaJanela::Dias7, {}},
    {9, "Total de Orçamentos do Mês", agendaOrcamentos, "DATA_EMISSAO", AgendaJanela::Dias30, {}},
    {10, "Total de Pedidos de Venda do Dia", agendaPedidos, "DATA_EMISSAO", AgendaJanela::Dia, {}},
    {11, "Total de Pedido de Vendas da Semana", agendaPedidos, "DATA_EMISSAO", AgendaJanela::Dias7, {}},
    {12, "Total de Pedido de Vendas do Mês", agendaPedidos, "DATA_EMISSAO", AgendaJanela::Dias30, {}},
    {13, "Total de Ordens de Compra do Dia", agendaOrdens, "DATA_EMISSAO", AgendaJanela::Dia, {}},
    {14, "Total de Ordens de Compra da Semana", agendaOrdens, "DATA_EMISSAO", AgendaJanela::Dias7, {}},
    {15, "Total de Ordens de Compra  do Mês", agendaOrdens, "DATA_EMISSAO", AgendaJanela::Dias30, {}},
    {16, "Total de Contas Recebidas do Dia", agendaReceber, "DATA_PAGAMENTO", AgendaJanela::Dia, {}},
    {17, "Total de Contas Recebidas da Semana", agendaReceber, "DATA_PAGAMENTO", AgendaJanela::Dias7, {}},
    {18, "Total de Contas Recebidas do Mês", agendaReceber, "DATA_PAGAMENTO", AgendaJanela::Dias30, {}},
    {19, "Total de Contas a Receber Amanhã", agendaReceber, "DATA_VENCIMENTO", AgendaJanela::Dia, {}},
    {20, "Total de Contas a Receber na Próxima Semana", agendaReceber, "DATA_VENCIMENTO", AgendaJanela::Dias7, {}},
    {21, "Total de Contas a Receber no Próxima Mês", agendaReceber, "DATA_VENCIMENTO", AgendaJanela::Dias30, {}},
    {22, "Total de Contas Pagas do Dia", agendaPagar, "DATA_PGTO", AgendaJanela::Dia, {}},
    {23, "Total de Contas Pagas da Semana", agendaPagar, "DATA_PGTO", AgendaJanela::Dias7, {}},
    {24, "Total de Contas Pagas do Mês", agendaPagar, "DATA_PGTO", AgendaJanela::Dias30, {}},
    {25, "Total de Contas a Pagar Amanhã", agendaPagar, "DATA_VCTO", AgendaJanela::Amanha, {}},
    {26, "Total de Contas a Pagar na Próxima Semana", agendaPagar, "DATA_VCTO", AgendaJanela::Proximos7, {}},
    {27, "Total de Contas a Pagar no Próxima Mês", agendaPagar, "DATA_VCTO", AgendaJanela::Proximos30, {}},
    {28, "Total de Saída de Caixa do Dia", agendaSaidas, "DATA_MVTO", AgendaJanela::Dia, {}},
    {29, "Total de Saída de Caixa do Mês", agendaSaidas, "DATA_MVTO", AgendaJanela::Dias7, {}},
    {30, "Total de Saída de Caixa do Ano", agendaSaidas, "DATA_MVTO", AgendaJanela::Dias30, {}},
    {31, "Total de Entrada de Caixa do Dia", agendaEntradas, "DATA_MVTO", AgendaJanela::Dia, {}},
    {32, "Total de Entrada de Caixa do Mês", agendaEntradas, "DATA_MVTO", AgendaJanela::Dias7, {}},
    {33, "Total de Entrada de Caixa do Ano", agendaEntradas, "DATA_MVTO", AgendaJanela::Dias30, {}},
    {34, "Aniversariantes do Dia", "select count(*), ANNOME from AUGC3701 where 1 = 1", "ANDATA", AgendaJanela::Dia, {}},
    {35, "Produtos com Estoque Zero",
     "select CODIGO, DESCRICAO, sum(PCO_VENDA) from ACEC1101 where coalesce(ESTOQUE, 0) <= 0 "
     "group by CODIGO, DESCRICAO", "",
     AgendaJanela::SemParametro, {"Código", "Descrição", "Preço Venda"}},
    {36, "Produtos com Estoque Abaixo do Mínimo",
     "select CODIGO, DESCRICAO, sum(PCO_VENDA * ESTOQUE) from ACEC1101 where ESTOQUE < ESTOQUE_MINIMO "
     "group by CODIGO, DESCRICAO",
     "", AgendaJanela::SemParametro, {"Código", "Descrição", "Preço Venda x Estoque"}},
    {37, "Produtos com Estoque Acima do Máximo",
     "select CODIGO, DESCRICAO, sum(PCO_VENDA * ESTOQUE) from ACEC1101 where ESTOQUE > ESTOQUE_MAXIMO "
     "group by CODIGO, DESCRICAO",
     "", AgendaJanela::SemParametro, {"Código", "Descrição", "Preço Venda x Estoque"}},
    {38, "Total de Ordens de Serviço do Dia", agendaServicos, "AODATAENTRADA", AgendaJanela::Dia, {}},
    {39, "Total de Ordens de Serviço do Mês", agendaServicos, "AODATAENTRADA", AgendaJanela::Dias7, {}},
    {40, "Total de Ordens de Serviço do Ano", agendaServicos, "AODATAENTRADA", AgendaJanela::Dias30, {}},
    {41, "Aviso de Exclusão de Contas a Receber", nullptr, "", AgendaJanela::Nenhuma, {}},
    {42, "Aviso de Exclusão de Contas a Pagar", nullptr, "", AgendaJanela::Nenhuma, {}},
    {43, "Lembrete de Contas a Receber Para Cliente",
     "select cl.TELEFONE1, cl.TELEFONE2 from ACRC5001 cr join AUGC0301 cl on cl.CODIGO_CLIENTE = cr.CODIGO_CLIENTE\n"
     "where cl.CLENVIOMENSAGEM = 'S'",
     "cr.DATA_VENCIMENTO", AgendaJanela::Dia, {}},
};

// The pointer leads into the constant table, so the caller doesn't own it and it stays valid for
// the whole run. Code 0, or another code outside the table, gives nullptr and callers must test
// for it.
const AgendaTipo* AgendaTipoDe(int codigo)
{
    for (const AgendaTipo& t : agendaTipos)
        if (t.codigo == codigo)
            return &t;
    return nullptr;
}

// The kind's statement with its date window on :data (none for the stock kinds).
QString AgendaInstrucao(const AgendaTipo& t)
{
    // Kind 2, for example, ends as "... in ('1', '2', '4', '7') and me.DATA between cast(:data as
    // timestamp) - 7 and cast(:data as timestamp)". Both ends of a between count, so that window
    // takes in the day itself and the seven before it.
    QString sql = t.selecao;
    const QString c = t.colunaData;
    // The cast gives the parameter a type, which the arithmetic in the windows below (- 7, + 1, +
    // 30) relies on.
    const QString d = "cast(:data as timestamp)";
    QString condicao;
    switch (t.janela) {
    case AgendaJanela::Dia: condicao = c + " = " + d; break;
    case AgendaJanela::Dias7: condicao = c + " between " + d + " - 7 and " + d; break;
    case AgendaJanela::Dias30: condicao = c + " between " + d + " - 30 and " + d; break;
    case AgendaJanela::Amanha: condicao = c + " = " + d + " + 1"; break;
    case AgendaJanela::Proximos7: condicao = c + " between " + d + " and " + d + " + 7"; break;
    case AgendaJanela::Proximos30: condicao = c + " between " + d + " and " + d + " + 30"; break;
    // SemParametro and Nenhuma leave here with the statement untouched. It then has no :data, and
    // a caller must not try to bind one.
    default: return sql;
    }
    sql += " and " + condicao;
    // Kind 34 selects ANNOME beside count(*), which SQL accepts only with a grouping. It can't be
    // part of the table's text, because the date condition has to come before it.
    if (t.codigo == 34)
        sql += " group by ANNOME";
    return sql;
}

// Stock less the quantity in production, each counted as 0 when null: 10 in stock with 4 in
// production gives 6, and with 10 in production gives 0, which RetornaMensagem treats as not
// arrived.
const char* const agendaSQLEstoque =
    "select coalesce(ESTOQUE, 0) - coalesce(QTDE_PRODUCAO, 0) from ACEC1101 where CODIGO = :CODIGO";
const char* const agendaSQLDescricao = "select DESCRICAO from ACEC1101 where CODIGO = :CODIGO";
const char* const agendaSQLComercial = "select PRDESCRICAOCOMERCIAL from ACEC1101 where CODIGO = :CODIGO";
// Sets the frequency to 'I', a code that has no entry among the display texts of agendaTextos.
const char* const agendaSQLEnviado = "update AUGC34MA set MAFREQUENCIA = 'I' where MACODIGO = :MACODIGO";
const char* const agendaSQLRegra = "select * from AUGC34MA where MACODIGO = :MACODIGO";

// Registers the agenda's statement texts under the dataset's name. The last literal repeats what
// CarregaSMS builds for a given type, so a change of its order or filter belongs in both places.
const RegistroInstrucoes agendaInstrucoes{"TdmOut.quSMSAgenda", [] {
    QStringList r{agendaSQLEstoque, agendaSQLDescricao, agendaSQLComercial, agendaSQLEnviado, agendaSQLRegra,
                  "select * from AUGC34MA where MAID = :MAID order by MADATA, MAHORA, MATEXTO"};
    // The kinds go through AgendaInstrucao, so the list holds the very text RetornaMensagem runs,
    // date window included. Kinds without a statement are passed over, as they would only add an
    // empty entry.
    for (const AgendaTipo& t : agendaTipos)
        if (t.selecao)
            r << AgendaInstrucao(t);
    return r;
}};

// Pairs of stored code and shown text, handed to MostraTextosOut for the MAFREQUENCIA field.
const std::vector<TextoColunaOut> agendaTextos = {
    {"MAFREQUENCIA", "Ú", "Único"},  {"MAFREQUENCIA", "S", "Semanal"},
    {"MAFREQUENCIA", "D", "Diário"}, {"MAFREQUENCIA", "M", "Mensal"},
};

// The names DeclaraCamposOut returns for this list go on to LigaGravacaoColunas in LigaAgenda, so
// the list governs both the dataset's fields and the columns that are written. It has to stay in
// step with AUGC34MA.
const std::vector<CampoOut> agendaCampos = {
    {"MACODIGO", F::ftSmallint, 0, "Código"},
    {"MAID", F::ftFixedChar, 1, "Identificador"},
    {"MATEXTO", F::ftString, 50, "Título"},
    {"MAMSGCODIGO", F::ftSmallint, 0, "Mensagem"},
    {"MAHORA", F::ftDateTime, 0, "Hora", "hh:nn:ss"},
    {"MADATA", F::ftDateTime, 0, "Data", "DD/MM/YY"},
    {"MADIA", F::ftString, 2, "Dia"},
    {"MASEMDOM", F::ftString, 1, "Domingo"},
    {"MASEMSEG", F::ftString, 1, "Segunda"},
    {"MASEMTER", F::ftString, 1, "Terça"},
    {"MASEMQUA", F::ftString, 1, "Quarta"},
    {"MASEMQUI", F::ftString, 1, "Quinta"},
    {"MASEMSEX", F::ftString, 1, "Sexta"},
    {"MASEMSAB", F::ftString, 1, "Sábado"},
    {"MAFREQUENCIA", F::ftString, 1, "Frequência"},
    {"MANUMREG", F::ftSmallint, 0, "No Reg."},
    {"MATIPO", F::ftString, 1, "Tipo"},
    {"MACONDICAO", F::ftString, 1, "Condição"},
    {"MAENVIO", F::ftString, 1, "Envio"},
    {"MAFONES", F::ftMemo, 0, "Telefones"},
    {"MAEMAIL", F::ftMemo, 0, "E-mails"},
    {"RPCODIGO", F::ftInteger, 0, "Código do DravePreview"},
    {"MADATAULTIMOENVIO", F::ftDateTime, 0, "Data Último Envio", "DD/MM/YY"},
    {"MAHORAULTIMOENVIO", F::ftDateTime, 0, "Hora Último Envio", "hh:nn:ss"},
    {"VECODIGO", F::ftString, 20, "Pedido"},
    {"PRCODIGO", F::ftString, 11, "Produto"},
    {"CLCODIGO", F::ftString, 5, "Cliente"},
    {"MACLNOME", F::ftString, 60, "Nome do Cliente"},
    {"MAMENSAGEM", F::ftMemo, 0, "Mensagem base"},
    {"MACOPIA", F::ftString, 1000, "Cópia"},
    {"MACOPIAOCULTA", F::ftString, 1000, "Cópia Oculta"},
    {"MASQLSELECAO", F::ftMemo, 0, "SQL de Seleção"},
    {"MALISTAANEXOS", F::ftMemo, 0, "Anexos"},
    {"MALISTAIMAGENS", F::ftMemo, 0, "Imagens"},
    {"MASATELITE", F::ftString, 1000, "Satélite"},
    {"MAINTERVALOEMAIL", F::ftInteger, 0, "Intervalo entre E-mails"},
    {"MASQLUPDATEPOS", F::ftMemo, 0, "SQL Positivo"},
    {"MASQLUPDATENEG", F::ftMemo, 0, "SQL Negativo"},
    {"MACHAVE", F::ftString, 200, "Chave"},
    {"MAATIVO", F::ftSmallint, 0, "Ativo"},
    {"MAFILTROSDPV", F::ftMemo, 0, "Filtros do DravePreview"},
    {"MABOLANEXAR", F::ftString, 1, "Anexar Boleto"},
    {"MABOLDOCUMENTO", F::ftString, 50, "Documento"},
    {"MABOLCLIENTE", F::ftString, 50, "Cliente"},
    {"MABOLFILIAL", F::ftString, 50, "Filial"},
    {"MABOLSEQ", F::ftString, 50, "Sequência"},
    {"MABOLBANCO", F::ftString, 50, "Banco"},
    {"MABOLDATAVENC", F::ftString, 50, "Vencimento"},
    {"MANFEANEXAR", F::ftString, 1, "Anexar NFe"},
    {"MANFEDOCUMENTO", F::ftString, 50, "Documento"},
    {"MANFEFILIAL", F::ftString, 50, "Filial"},
    {"MANFESERIE", F::ftString, 50, "Série"},
    {"MANFEOPERACAO", F::ftString, 50, "Operação"},
    {"MANFECLIENTE", F::ftString, 50, "Cliente"},
};

// A value as a person reads it in a message: numbers the Brazilian way.
QString AgendaTextoValor(const db::Field& f)
{
    // A null becomes an empty text, so the message shows the caption with nothing after it.
    if (f.IsNull())
        return {};
    // Only floating and BCD values go through the number format; counts, codes and names keep
    // their plain text.
    if (f.DataType == F::ftFloat || f.DataType == F::ftBCD)
        return db::FormatFloat({}, f.AsFloat());
    return f.AsString();
}

// The entries of a ";" list; blanks outside double quotes also separate them.
QStringList AgendaLista(const QString& texto)
{
    // The list a.pdf;"my files/b.pdf" gives two entries, a.pdf and my files/b.pdf: the blank
    // inside the quotes is kept and the quotes themselves are dropped.
    QStringList r;
    QString atual;
    bool aspas = false;
    for (QChar c : texto) {
        // A quote switches the mode and is never copied. Without a closing quote the rest of the
        // text, separators included, becomes one entry.
        if (c == '"') {
            aspas = !aspas;
            continue;
        }
        if (!aspas && (c == ';' || c.isSpace())) {
            // Separators in a row add no empty entries: "a; b" meets ';' and then a blank, and
            // still gives just a and b.
            if (!atual.isEmpty())
                r << atual;
            atual.clear();
            continue;
        }
        atual += c;
    }
    // The last entry has no separator after it and is added here.
    if (!atual.isEmpty())
        r << atual;
    return r;
}

// The pause and the outside command keep the event loop running, so a second send could start meanwhile:
void AgendaPausa(int segundos)
{
    // Zero or a negative interval means no pause, and no event loop is started.
    if (segundos <= 0)
        return;
    // A local loop holds the caller here for the given seconds while windows, timers and other
    // events are still served. Code started by such an event can call a sender again, which is
    // what VezDoEnvio guards against.
    QEventLoop espera;
    QTimer::singleShot(segundos * 1000, &espera, &QEventLoop::quit);
    espera.exec();
}

// Commits what the statement wrote: the unit's commit when it is the main transaction.
void AgendaConfirma(db::Transaction& tr)
{
    // Compares addresses, so it asks whether the caller passed that very transaction object. The
    // main one is committed through ConfirmaRetendo, like the other writes of the module; a
    // caller's own transaction is committed directly and stays open for further statements.
    if (&tr == &dmGlobal->IBTransaction1)
        dmGlobal->ConfirmaRetendo();
    else
        tr.CommitRetaining();
}

} // namespace

QString DescricaoTipoSMS(int codigo)
{
    // An unknown code gives an empty text, so a row with kind 0 shows a blank cell.
    const AgendaTipo* t = AgendaTipoDe(codigo);
    return t ? QString::fromUtf8(t->descricao) : QString();
}

LinhaAgenda LinhaAgenda::DeDataSet(db::DataSet& ds)
{
    auto s = [&ds](const char* c) { return ds.FieldByName(c).AsString(); };
    // The values fill the struct by position, not by name. Their order must follow the member
    // order of LinhaAgenda exactly, since most neighbours are strings and a swap would still
    // compile.
    return {ds.FieldByName("MACODIGO").AsInteger(), s("MAID"), ds.FieldByName("MAMSGCODIGO").AsInteger(),
            ds.FieldByName("MANUMREG").AsInteger(), ds.FieldByName("RPCODIGO").AsInteger(), s("MATEXTO"),
            s("PRCODIGO"), s("CLCODIGO"), s("MACLNOME"), s("MAMENSAGEM"), s("MAFONES"), s("MAEMAIL")};
}

void TdmOut::LigaAgenda()
{
    // The steps of this method build on one another: connection and statement first, then the
    // fields, then what refers to those fields. The handlers come after DeclararQuery.
    ConectaOut({&quSMSAgenda});
    quSMSAgenda.SetSQLText("select * from AUGC34MA");
    const QStringList colunas = DeclaraCamposOut(quSMSAgenda, agendaCampos);
    // the statements are asked for by the rule rows' own check ("@"): a summary row goes without them
    for (const char* c : {"MACODIGO", "MAID"})
        quSMSAgenda.FieldByName(c).Required = true;
    // Rows are found by the old values of both key columns, so an edit that changes MAID still
    // reaches the stored row.
    LigaGravacaoColunas(quSMSAgenda, usSMSAgenda, "AUGC34MA", colunas, {"MACODIGO", "MAID"});
    // Has to precede the OnNewRecord and BeforePost assignments below: it binds the family's
    // handlers, and a dataset's own handler replaces the family's for the same event.
    DeclararQuery(quSMSAgenda);
    MostraTextosOut(quSMSAgenda, agendaTextos);
    db::Field& tipo = quSMSAgenda.FieldByName("MAMSGCODIGO");
    // The column stores the number and shows the description: 4 appears as "Total de Compras do
    // Dia". The handler below goes the other way.
    tipo.OnGetText = [](db::Field& f, QString& texto, bool) { texto = DescricaoTipoSMS(f.AsInteger()); };
    tipo.OnSetText = [this](db::Field& f, const QString& texto) {
        // A text that matches no description is stored as 0, the same as an empty one, and is
        // shown as blank afterwards.
        f.SetAsInteger(texto.isEmpty() ? 0 : DevolveIndiceArraySMS(texto));
    };
    db::Field& ativo = quSMSAgenda.FieldByName("MAATIVO");
    // Whatever isn't 1 reads as "N".
    ativo.OnGetText = [](db::Field& f, QString& texto, bool) { texto = f.AsInteger() == 1 ? "S" : "N"; };
    // the agenda window's check boxes write "1"/"0", the grid "S"/"N"
    ativo.OnSetText = [](db::Field& f, const QString& texto) { f.SetAsInteger(texto == "S" || texto == "1" ? 1 : 0); };
    quSMSAgenda.FieldByName("MADATA").OnSetText = [this](db::Field& f, const QString& t) { dm_.ValidaData(f, t); };
    // The number is taken first, then each weekday flag gets "N" so that none stays null, and the
    // hook runs last, where it can still change these defaults.
    quSMSAgenda.OnNewRecord = [](db::DataSet& ds) {
        ds.FieldByName("MACODIGO").SetAsInteger(ProximoCodigoOut("MACODIGO", "AUGC34MA"));
        for (const char* c : {"MASEMDOM", "MASEMSEG", "MASEMTER", "MASEMQUA", "MASEMQUI", "MASEMSEX", "MASEMSAB"})
            ds.FieldByName(c).SetAsString("N");
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
    };
    // Runs in three steps: the statements are put in upper case, the rule rows are checked, and
    // the hook is called last, so it sees the values in their final form. These must stay in one
    // handler, as a second assignment would replace the first.
    quSMSAgenda.BeforePost = [](db::DataSet& ds) {
        for (const char* c : {"MASQLSELECAO", "MASQLUPDATEPOS", "MASQLUPDATENEG"})
            if (!ds.FieldByName(c).IsNull())
                ds.FieldByName(c).SetAsString(ds.FieldByName(c).AsString().toUpper());
        // Only rows of type "@" carry statements and document keys. Rows of the other types are
        // posted without these checks.
        if (ds.FieldByName("MAID").AsString() == "@") {
            // A value made only of blanks counts as missing.
            auto vazio = [&ds](const char* c) { return ds.FieldByName(c).AsString().trimmed().isEmpty(); };
            if (vazio("MASQLUPDATEPOS"))
                MostraAviso(QStringLiteral("Você deve informar o SQL Positivo. "), true);
            if (vazio("MASQLUPDATENEG"))
                MostraAviso(QStringLiteral("Você deve informar o SQL Negativo."), true);
            // The fields checked here are those that identify the document. MABOLDATAVENC is not
            // among them, so a rule can be posted without it.
            if (ds.FieldByName("MABOLANEXAR").AsString() == "S")
                for (const char* c : {"MABOLDOCUMENTO", "MABOLCLIENTE", "MABOLFILIAL", "MABOLSEQ", "MABOLBANCO"})
                    if (vazio(c))
                        MostraAviso(QStringLiteral("Preencha todos os chaves referentes ao CR na aba \"Boleto\"."), true);
            if (ds.FieldByName("MANFEANEXAR").AsString() == "S")
                for (const char* c : {"MANFEDOCUMENTO", "MANFEFILIAL", "MANFESERIE", "MANFEOPERACAO", "MANFECLIENTE"})
                    if (vazio(c))
                        MostraAviso(QStringLiteral("Preencha todos os chaves referentes a NFe na aba \"NFe\"."), true);
        }
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    NumeraNaGravacaoOut(quSMSAgenda, "MACODIGO", "AUGC34MA");
}

void TdmOut::CarregaSMS(const QString& tipo)
{
    // An empty type lists the agenda rows of every type; otherwise only rows with that MAID, in
    // either case by date, hour and title.
    TraceScope t("[TdmOut.CarregaSMS]");
    quSMSAgenda.Close();
    quSMSAgenda.SetSQLText("select * from AUGC34MA" + QString(tipo.isEmpty() ? "" : " where MAID = :MAID") +
                           " order by MADATA, MAHORA, MATEXTO");
    // The parameter exists only in the filtered text, so the binding must follow the same test as
    // the where clause above.
    if (!tipo.isEmpty())
        quSMSAgenda.ParamByName("MAID").SetAsString(tipo);
    quSMSAgenda.Open();
}

int TdmOut::DevolveIndiceArraySMS(const QString& descricao)
{
    // The loop runs to the end without a break, so the last match wins. The comparison is exact in
    // case, accents and spacing.
    int r = 0;
    for (const AgendaTipo& t : agendaTipos)
        if (descricao == QString::fromUtf8(t.descricao))
            r = t.codigo;
    return r;
}

QString TdmOut::RetornaMensagem(const LinhaAgenda& l, bool confirmar, db::Database& banco, db::Transaction& transacao)
{
    // The row's type picks the path. "E" fills the tags of the row's own text, "M" runs the
    // summary statement of its kind, and "C" or "@" returns an empty text but leaves the report
    // PDF on disk for EnviaEmailEstatico to attach. Another type gives an empty text.
    TraceScope t("TdmOut.RetornaMensagem");
    // One query reads and the other writes, so marking a row as sent doesn't disturb the lookups.
    // If either can't be made, the caller gets an empty message.
    std::unique_ptr<db::Query> busca = CriarQuery(banco, transacao), instrucao = CriarQuery(banco, transacao);
    if (!busca || !instrucao)
        return {};
    t("sId: " + l.id);
    t("iNumReg: " + QString::number(l.numeroRegistros));
    QString mensagem;
    // Returns the first column of the first row, or an invalid QVariant when there is no row;
    // callers turn that into an empty text or 0. It reopens the shared query with a new text, so
    // it must not be called while a result in busca is still being read.
    auto valor = [&busca](const QString& sql, const QVariantMap& v) {
        busca->Close();
        busca->SetSQLText(sql);
        for (auto i = v.cbegin(); i != v.cend(); ++i)
            busca->ParamByName(i.key()).SetValue(i.value());
        busca->Open();
        const QVariant r = busca->IsEmpty() ? QVariant() : busca->Fields(0).AsVariant();
        busca->Close();
        return r;
    };
    // Works on its own copy, so the row's base text stays as it is. A product that isn't found
    // replaces its description tags with nothing, leaving no tag in the message.
    auto substitui = [&](QString m) {
        const QVariantMap produto{{"CODIGO", l.produto}};
        m.replace("#CODIGOPRODUTO#", l.produto);
        m.replace("#DESCRICAOPRODUTO#", valor(agendaSQLDescricao, produto).toString());
        m.replace("#DESCRICAOCOMERCIAL#",
                  valor(agendaSQLComercial, produto).toString());
        m.replace("#CODIGOCLIENTE#", l.cliente);
        m.replace("#NOMECLIENTE#", l.nomeCliente);
        m.replace("#NOMEEMPRESA#", dm_.ParamEmpresa("NOME"));
        return m;
    };
    // Finds the row by MACODIGO and commits on the caller's transaction through AgendaConfirma.
    auto marcaEnviado = [&] {
        instrucao->Close();
        instrucao->SetSQLText(agendaSQLEnviado);
        instrucao->ParamByName("MACODIGO").SetAsInteger(l.codigo);
        instrucao->ExecSQL();
        AgendaConfirma(transacao);
    };
    if (l.id == "E") {
        if (confirmar)
            MostraAvisoExtenso("Opção encontrada", l.titulo, false, "Confirmação");
        // The notices are told apart by their exact title. Any other title of type "E" yields an
        // empty text and leaves the row unmarked.
        if (l.titulo == "Avise-me quando chegar") {
            const QString sql = agendaSQLEstoque;
            // With no free stock, or with an unknown product, the text stays empty and the
            // frequency unchanged, so the notice can be tried again later.
            if (valor(sql, {{"CODIGO", l.produto}}).toDouble() > 0) {
                if (confirmar)
                    MostraAvisoExtenso("SQL", sql, false, "Confirmação");
                mensagem = substitui(l.mensagem);
                marcaEnviado();
            }
        } else if (l.titulo == "Status do Pagamento") {
            mensagem = substitui(l.mensagem);
            marcaEnviado();
        }
        if (confirmar)
            MostraAvisoExtenso("Texto que será enviado", mensagem, false, "Confirmação");
    } else if (l.id == "M") {
        const AgendaTipo* tipo = AgendaTipoDe(l.tipoMensagem);
        // A kind missing from the table, or one without a statement such as 41 and 42, leaves the
        // message empty.
        if (tipo && tipo->selecao) {
            busca->Close();
            busca->SetSQLText(AgendaInstrucao(*tipo));
            // The stock kinds have no :data to bind. For the others the value is today at
            // midnight, and the windows are counted from that.
            if (tipo->janela != AgendaJanela::SemParametro)
                busca->ParamByName("data").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
            busca->Open();
            // The pure count-and-sum kinds return a row even with nothing to count. Grouped kinds
            // and plain selections can come back empty, and then there is no message.
            if (!busca->IsEmpty()) {
                // The message reads the first row. Three sales start the text with "Contador: 3;
                // Valor: ", while kind 35 uses its own captions and starts with "Código: ".
                const QString t1 = tipo->titulos[0] ? QString::fromUtf8(tipo->titulos[0]) : "Contador";
                const QString t2 = tipo->titulos[1] ? QString::fromUtf8(tipo->titulos[1]) : "Valor";
                mensagem = t1 + ": " + AgendaTextoValor(busca->Fields(0)) + "; " + t2 + ": " +
                           AgendaTextoValor(busca->Fields(1));
                // Most kinds select just two columns, so the third may be read only when its
                // caption exists.
                if (tipo->titulos[2])
                    mensagem += "; " + QString::fromUtf8(tipo->titulos[2]) + ": " + AgendaTextoValor(busca->Fields(2));
            }
            busca->Close();
        }
    } else if (l.id == "C" || l.id == "@") {
        // The report is made only for a row whose MANUMREG is above 0; otherwise no file is
        // written here.
        if (l.numeroRegistros > 0) {
            try {
                // Creates the folder the PDF goes to; an existing one is no error.
                QDir().mkpath(sCaminhoSistema + "DrvTemp");
                QVariantList a{l.relatorio, 0, QString("Pdf"), ArquivoPreviewDrave(), QStringList(), QStringList()};
                siblings::Call("Mor3Cpr70", "SalvarDravePreview", a);
            } catch (const db::EAbort&) {
                // An abort passes through unchanged and ends the send quietly in
                // EnviaEmailEstatico. It has to be caught ahead of the general case, which would
                // show it as a report error.
                throw;
            } catch (const std::exception& e) {
                // Other failures of the report are shown and then dropped, so the method still
                // returns normally.
                MostraAviso("Exception no dravepreview:\r" + TratarExcecao(e));
            }
        }
    }
    return mensagem;
}

namespace {
// One flag for the whole program, shared by the senders through VezDoEnvio. It is a plain bool,
// meant for calls that come back in through the event loop.
bool envioEmAndamento = false;
} // namespace

// The old value is read into minha before the body sets the flag. The other way round, no send
// would ever get the turn.
VezDoEnvio::VezDoEnvio() : minha(!envioEmAndamento) { envioEmAndamento = true; }

VezDoEnvio::~VezDoEnvio()
{
    // A refused send also builds and destroys one of these. Only the holder may clear the flag, or
    // the refused call would free the turn of the send still running.
    if (minha)
        envioEmAndamento = false;
}

void TdmOut::EnviaEmailEstatico(const LinhaAgenda& l, const QString& destinatarios, db::Database& banco,
                                db::Transaction& transacao)
{
    TraceScope t("[TdmOut.EnviaEmailEstatico]");
    // Held until the method returns, by whichever way it leaves, so it also covers the removal of
    // the PDF at the end.
    const VezDoEnvio vez;
    // Returns before the PDF is touched, because the file may belong to the send that holds the
    // turn.
    if (!vez.minha) {
        t("Envio de e-mail em andamento");
        return;
    }
    const QString anexoPdf = ArquivoPreviewDrave();
    try {
        // Must come before the file test below: for types "C" and "@" this call is what writes the
        // PDF.
        QString mensagem = RetornaMensagem(l, false, banco, transacao);
        t("Retornou msg: " + mensagem);
        // The file is attached only for the report types, and only if it is really there;
        // otherwise the empty path means no attachment.
        const QString anexo = QFile::exists(anexoPdf) && (l.id == "C" || l.id == "@") ? anexoPdf : QString();
        t("Arquivo: " + anexo);
        // Types other than "E" get the addresses in front of the text. With addresses given, a
        // report row, whose own text is empty, therefore passes the blank test below.
        if (l.id != "E")
            mensagem = destinatarios + mensagem;
        // Five characters or fewer are taken as no usable address.
        if (destinatarios.size() > 5 && !mensagem.trimmed().isEmpty()) {
            t("Envia email");
            const QString remetente = email::LerConfigEmail(email::ArquivoConfigEmail()).Valor(email::lRemetente);
            t(EnviarEmail(remetente, l.titulo, destinatarios, mensagem, anexo) ? "email OK" : "email erro");
        }
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        // Failures are reported here and not passed on, so a caller working through several rows
        // isn't interrupted.
        TratarExcecaoBanco("TdmOut.EnviaEmailEstatico", e);
    }
    // Reached after success and after failure alike. A PDF left behind would satisfy the file test
    // of the next report row and go out with the wrong message.
    QFile::remove(anexoPdf);
}

void TdmOut::EnviaEmailDinamico(const QString& chamador, const QString& destinatarios, int regra, db::Database& banco,
                                db::Transaction& transacao, const QStringList& nomesFiltro,
                                const QStringList& valoresFiltro, QStringList* memo)
{
    // Control runs in this order: load the rule, open its selection, fill the tags from the first
    // row, run the outside command, gather the attachments, send, then run the positive or
    // negative statement. One call handles one row.
    TraceScope t("[" + chamador + ".EnviaEmailDinamico]");
    const VezDoEnvio vez;
    if (!vez.minha) {
        t("Envio de e-mail em andamento");
        return;
    }
    // The memo is optional; callers that pass none still get the trace lines.
    auto registra = [memo](const QString& texto) {
        if (memo)
            *memo << QDateTime::currentDateTime().toString("dd/MM/yy - hh:mm - ") + texto;
    };
    try {
        std::unique_ptr<db::Query> qRegra = CriarQuery(banco, transacao);
        if (!qRegra)
            return;
        qRegra->SetSQLText(agendaSQLRegra);
        qRegra->ParamByName("MACODIGO").SetAsInteger(regra);
        qRegra->Open();
        if (qRegra->IsEmpty()) {
            t("Saiu do procedimento pois não encontrou registro");
            return;
        }
        // The rule's own query stays open during the whole send, as its fields are read until the
        // pause at the end, so the selection and the closing statement need queries of their own.
        std::unique_ptr<db::Query> selecao = CriarQuery(banco, transacao), instrucao = CriarQuery(banco, transacao);
        const QString sqlSelecao = qRegra->FieldByName("MASQLSELECAO").AsString();
        t(sqlSelecao);
        selecao->SetSQLText(sqlSelecao);
        selecao->Open();
        selecao->First();
        const int total = selecao->RecordCount();
        const QString progresso = "Enviando e-mail " + QString::number(selecao->RecNo()) + " de " + QString::number(total);
        t(progresso);
        auto campo = [&qRegra](const char* c) { return qRegra->FieldByName(c).AsString(); };
        // message, positive, negative, copy, blind copy, attachments, images, outside command, subject
        QStringList textos{campo("MAMENSAGEM"), campo("MASQLUPDATEPOS"), campo("MASQLUPDATENEG"), campo("MACOPIA"),
                           campo("MACOPIAOCULTA"), campo("MALISTAANEXOS"), campo("MALISTAIMAGENS"), campo("MASATELITE"),
                           campo("MATEXTO")};
        // Labels for the first eight entries of textos, in the same order. The ninth, the subject,
        // is not traced, which is why the trace loops stop at 8.
        const char* const rotulos[] = {"Msg:", "UpPositivo:", "UpNegativo:", "Copia:", "CopiaOculta:",
                                       "ListaAnexo:", "ListaImagens:", "Satelite:"};
        // The first memo line of a send, written before anything in the row can fail.
        registra(progresso);
        // the message is its author's markup: only the values put into the HTML copy are escaped
        QString html = textos[0];
        // This inner block keeps a failure within the row: it is noted in the trace and the memo,
        // and control goes on to the Next below. The outer block handles failures in loading the
        // rule or its selection.
        try {
            t("ANTES......");
            for (int i = 0; i < 8; ++i)
                t(QString(rotulos[i]) + textos[i]);
            if (!selecao->IsEmpty())
                for (int c = 0; c < selecao->FieldCount(); ++c) {
                    db::Field& f = selecao->Fields(c);
                    // Tags carry the column's name between angle brackets: a column NOME holding
                    // Ana turns "<nome>" into Ana. The match ignores case, as the rule's
                    // statements are stored in upper case while its message is not.
                    const QString nome = f.FieldName.toUpper();
                    t("Campo:" + nome);
                    const QString marca = "<" + nome + ">";
                    const QString v = f.AsString();
                    // The HTML copy gets the value escaped, so "A & B" becomes "A &amp; B" there,
                    // while textos[0], the plain version, receives it as it is.
                    html.replace(marca, v.toHtmlEscaped(), Qt::CaseInsensitive);
                    // For the value O'Neil, the two statements receive O''Neil, and the message,
                    // lists, command and subject receive O'Neil.
                    for (int i = 0; i < textos.size(); ++i) {
                        if (i == 3 || i == 4)
                            continue;   // copies are kept as stored: the e-mail goes without them
                        // a quote in the data stays a quote of the value in the rule's statements
                        textos[i].replace(marca, i == 1 || i == 2 ? QString(v).replace("'", "''") : v,
                                          Qt::CaseInsensitive);
                    }
                }
            t("DEPOIS......");
            for (int i = 0; i < 8; ++i)
                t(QString(rotulos[i]) + textos[i]);
            // Read after the tags are filled, so the command can carry values of the row. A blank
            // one means there is nothing to run.
            const QString satelite = textos[7].trimmed();
            if (!satelite.isEmpty()) {
                // the runner takes command lines of at most 512 characters
                // (a longer one is refused and the row fails: no mail, no statement)
                if (satelite.size() > 512)
                    throw std::runtime_error("Comando externo com mais de 512 caracteres: não executado.");
                // Runs ahead of the attachments and the mail. An exception here goes to the catch
                // below, so the row gets neither the mail nor its closing statement.
                ExecutaeEspera(satelite, 1, -1);
            }
            // The tags are already filled here, so a file name with blanks that comes from the
            // data must have its tag inside double quotes in the rule; otherwise it is split into
            // several entries.
            QStringList anexos = AgendaLista(textos[5]);
            const QStringList imagens = AgendaLista(textos[6]);
            const int relatorio = qRegra->FieldByName("RPCODIGO").AsInteger();
            if (relatorio > 0) {
                // SalvaDpv would refuse this call, because the turn is already taken by this very
                // send.
                GravaPdfDravePreview(relatorio, nomesFiltro, valoresFiltro);   // under this send's turn
                QVariantList a{relatorio};
                // Below 1 the report is a single file under the plain name. From 1 on it has
                // auxiliary reports, and the numbered files 0 and 1 are looked for instead. A file
                // that doesn't exist is left out without an error.
                if (siblings::Call("Mor3Cpr70", "RetornarRelatorioAuxiliar", a).toInt() < 1) {
                    if (QFile::exists(ArquivoPreviewDrave()))
                        anexos << ArquivoPreviewDrave();
                } else
                    for (int n : {0, 1})
                        if (QFile::exists(ArquivoPreviewDrave(n)))
                            anexos << ArquivoPreviewDrave(n);
            }
            // Addresses may be separated by ';' or ',', and empty parts are dropped: "a;b,,c"
            // gives three. The two empty lists keep the stored copies out of the mail.
            const QString resultado = EnviaEmailHTML(destinatarios.split(QRegularExpression("[;,]"), Qt::SkipEmptyParts),
                                                     {}, {}, textos[8], textos[0], RetornaHTMLMarcado(html), imagens, anexos);
            registra(resultado);
            // Only the exact result "OK" selects the positive statement; any other text counts as
            // a failure and selects the negative one.
            const QString& posterior = resultado == "OK" ? textos[1] : textos[2];
            // The chosen statement may be blank, and then nothing is run or committed.
            if (!posterior.trimmed().isEmpty()) {
                t(posterior);
                instrucao->SetSQLText(posterior);
                instrucao->ExecSQL();
                // Committed before the pause, so the result is already stored while the event loop
                // serves other work.
                AgendaConfirma(transacao);
            }
            // The pause spaces out successful mails only. The turn is still held meanwhile, so a
            // send started during it is refused.
            if (resultado == "OK")
                AgendaPausa(qRegra->FieldByName("MAINTERVALOEMAIL").AsInteger());
        } catch (const db::EAbort&) {
            // An abort leaves the row at once and is swallowed by the outer block, with no memo
            // line. Catching it first keeps it from being recorded as a failed mail.
            throw;
        } catch (const std::exception& e) {
            t(QString(" EXCEPTION --> ") + e.what());
            registra(QString("Falha ao enviar e-mail ") + e.what());
        }
        // Reached after a sent mail and after a failure recorded above, but not after an abort.
        selecao->Next();
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        // Failures before the row is processed go to the trace only; the memo gets no line for
        // them.
        t(e.what());
    }
}
