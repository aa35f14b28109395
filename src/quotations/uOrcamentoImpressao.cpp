// The quotation window's prints and mail: the revision print (the follow-up's report module), the tracking e-mail, the quick and the exported
// standard print in the quotation look, and the quantities by product code.
#include "quotations/uOrcamentoInterno.h"
#include <QMenu>
#include "ui_uOrcamento.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "followup/uDmRelOut.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Interaction.h"
#include "sales/uVendasImpressao.h"
#include "shared/uGlobal.h"
#include <QLabel>
#include <QPushButton>

using namespace orcjanela;

namespace orcimpressao {

// The quotation items of the standard print, in the alias the order print's item rules read; %1 is the shelf
// position the company reads (the product's own, or the greatest among the branch's stock locations).
const char* const sqlItensOrcamento = R"(select it.*, it.CODIGO as cod_prod, prod.DESCRICAO as PRDESCRICAO,
  prod.DESCRICAO as prod, prod.PRDESCRICAOCOMERCIAL, prod.COMPLEMENTO_DESC, prod.COM_FAB_S_FS,
  prod.ESTOQUE as PRESTOQUE, prod.OUTRO_CODIGO, %1 as PRPOSICIONAMENTO, prod.PESO_BRUTO as PRPESOBRUTO,
  prod.NO_VOLUMES, prod.PRCODIGOFORNECEDOR, prod.PRCOR, loc.DESCRICAO as LEDESCRICAO,
  loc.DESCRICAO as LocalizacaoDesc, gru.CODCABECALHO, emb.MULTIPLICA_OU_DIVIDE, emb.DESCRICAO as EMBDESCRICAO,
  emb.DESCRICAO as DESCRICAOCOLECAO
from AVEC85ORIT it
left outer join ACEC1101 prod on prod.CODIGO = it.CODIGO
left outer join ACEC1401 loc on loc.CODIGO = it.LECODIGO
left outer join ACEC1201 gru on gru.CODIGO = prod.GRUPO
left outer join ACEC1301 emb on emb.CODIGO = prod.COD_EMB_COLECAO
where it.NUMERO_PEDIDO = :pcod1 and it.NUMERO_REVISAO = :prev)";

// The same expression fills %1 in the item statement and serves as the sort key for PVLOCALIZACAO
// "E", so under that option the lines are sorted by the very position they print.
QString PosicionamentoItem() { return RetornaSQLCampoPosicionamento("it.CODIGO", QString(), "prod.PRPOSICIONAMENTO"); }

// The rules in the order the company's options are weighed: VLR_MVTO "L" orders by the product's own position
// before PVLOCALIZACAO "E" is looked at.
QString OrdemItens()
{
    // OpcaoOrc returns the option trimmed and in upper case, so comparing with single capital
    // letters is enough.
    const QString localizacao = OpcaoOrc("PVLOCALIZACAO");
    if (localizacao == "S") return "Order by Prod.prPosicionamento, Loc.descricao";
    if (localizacao == "A") return "Order by Prod.descricao";
    if (localizacao == "Q") return "Order by it.cod";
    if (localizacao == "P") return "Order by Prod.prPosicionamento";
    // Only options that got past the tests above reach this line: VLR_MVTO "L" with PVLOCALIZACAO
    // "A" still sorts by description, while "L" with "E", "C" or a blank option sorts by the
    // product's position.
    if (OpcaoOrc("VLR_MVTO") == "L" || localizacao == "D") return "Order by Prod.prPosicionamento";
    if (localizacao == "E") return "Order by " + PosicionamentoItem().trimmed();
    if (localizacao == "L") return "Order by it.LECODIGO";
    if (localizacao == "C") return "Order by it.CODIGO";
    // An empty or unlisted option ends here, with the same order as "Q".
    return "Order by it.cod";
}

// The position goes into %1 before the order clause is appended, so arg() never scans the clause's
// text.
QString SQLItens() { return QString(sqlItensOrcamento).arg(PosicionamentoItem().trimmed()) + "\n" + OrdemItens(); }

// The order print's header statement over the quotation's header table, on the shown revision.
void AbreCabecalho(TfmVendasImpressao& r, const QString& numero, int revisao)
{
    // The report's own statement is turned into the quotation's by exact text replacement. Both
    // fragments must stay letter for letter as the report writes them, because replace() leaves
    // the text alone when it finds no match, and :prev exists only through the second one.
    QString sql = r.qvenda.SQLText();
    sql.replace("from AVEC8501 v", "from AVEC85OR v");
    sql.replace("where v.NUMERO_PEDIDO = :pcod", "where v.NUMERO_PEDIDO = :pcod and v.NUMERO_REVISAO = :prev");
    r.qvenda.Close();
    r.qvenda.SetSQLText(sql);
    r.qvenda.ParamByName("pcod").SetAsString(numero);
    r.qvenda.ParamByName("prev").SetAsInteger(revisao);
    r.qvenda.Open();
}

void AbreItens(TfmVendasImpressao& r, const QString& numero, int revisao)
{
    r.qitem.Close();
    r.qitem.SetSQLText(SQLItens());
    r.qitem.ParamByName("pcod1").SetAsString(numero);
    r.qitem.ParamByName("prev").SetAsInteger(revisao);
    r.qitem.Open();
    r.qitem.FetchAll();
}

// With the header closed the revision is 0, just as the number in ImpressaoPadraoPedido is then
// empty.
int Revisao() { return Cabecalho().Active() ? Cabecalho().FieldByName("NUMERO_REVISAO").AsInteger() : 0; }

} // namespace orcimpressao

using namespace orcimpressao;

// Builds the report in the global fmVendasImpressao, points its two queries at the shown number
// and revision, prepares it and shows it. With pedido false it takes the quotation look; with
// manterPreparado true it stops after Prepare and leaves the report to the caller.
void orcamento::ImpressaoPadraoPedido(bool pedido, bool manterPreparado)
{
    TraceScope t("[TfmOrcamento.ImpressaoPadraoPedido]");
    const QString numero = Cabecalho().Active() ? Cabecalho().FieldByName("NUMERO_PEDIDO").DisplayText() : QString();
    // An earlier call with manterPreparado may have left a report behind; it is dropped here, and
    // deleting a null pointer does nothing.
    delete fmVendasImpressao;
    fmVendasImpressao = new TfmVendasImpressao();
    // Resetting the pointer matters as much as the delete: the next call deletes whatever
    // fmVendasImpressao holds, so a stale address would be freed twice.
    const auto libera = [] {
        delete fmVendasImpressao;
        fmVendasImpressao = nullptr;
        sIdRelatorio.clear();
    };
    try {
        TfmVendasImpressao& r = *fmVendasImpressao;
        if (!pedido) {
            sIdRelatorio = "_PVORCAMENTOPERSONAL_P";
            r.Orcamento(numero);
        }
        if (OpcaoOrc("VLR_MVTO") == "L")
            r.FindBand("qrbnItens")->FrameSides = report::fsAll;
        AbreCabecalho(r, numero, Revisao());
        AbreItens(r, numero, Revisao());
        r.Prepare();
        // The report stays alive in fmVendasImpressao and sIdRelatorio keeps its value; no address
        // is asked for and nothing is shown.
        if (manterPreparado)
            return;
        if (OpcaoOrc("VLR_MVTO") == "E") {
            // Texto turns a null into an empty string, so a customer without a delivery address
            // gets the three-way question below.
            const QString entrega = Texto(Valor("select coalesce(endereco_entrega, '') from AUGC0301 where codigo_cliente = ?",
                                                {Cabecalho().FieldByName("CODIGO_CLIENTE").AsString()}));
            // The two questions offer different lists, the first choice being "Cadastro" in one
            // and "Principal" in the other, so r.Endereco has a meaning only together with whether
            // this text is blank.
            sAuxiliarGeral = entrega;
            r.Endereco = !entrega.trimmed().isEmpty()
                             ? MostraPergunta("Deseja imprimir endereço do Cadastro do Cliente ou do Pedido de Vendas?",
                                              {"Cadastro", "Pedido"})
                             : MostraPergunta("Deseja imprimir endereço Principal,de Entrega, ou de Cobrança?",
                                              {"Principal", "Entrega", QString::fromUtf8("Cobrança")});
        }
        r.Visualiza();
    } catch (...) {
        // A kept report is not released on failure either; it remains in the global until the next
        // call deletes it.
        if (!manterPreparado)
            libera();
        throw;
    }
    libera();
}

// Fills linhas with a heading and then the summed quantities, two product codes to a line.
void orcamento::PVImpressaoTotalPorCodigo(const QString& numero, QStringList& linhas)
{
    TraceScope t("[TfmOrcamento.PVImpressaoTotalPorCodigo]");
    auto q = dmGlobal->CriarIbQuery();
    // The highest revision of the number is totalled, whichever one the window shows; a code on
    // several item lines appears once with its sum.
    q->SetSQLText("Select codigo, sum(quantidade) from avec85orit Where Numero_pedido = :N and NUMERO_REVISAO = (select max(NUMERO_REVISAO) from AVEC85OR where NUMERO_PEDIDO = :N) Group By Codigo order by codigo");
    q->ParamByName("N").SetAsString(numero);
    q->Open();
    // Formats the current row as one column: the code to 11 places, two spaces, then the quantity
    // with two to four decimals, right-aligned and held to 11 characters.
    const auto par = [](db::Query& q) {
        return RetornaCampoTamanho(q.Fields(0).AsString(), 11) + "  " +
               RetornaCampoTamanhoDireita(db::FormatFloat("###,###,###,###,##0.00##", q.Fields(1).AsFloat()), 11).left(11);
    };
    // The assignment discards whatever the caller's list held; without items the heading is the
    // only line.
    linhas = QStringList{RetornaCampoTamanho(QString::fromUtf8("Código"), 11) + "  " + RetornaCampoTamanhoDireita("Qtde.", 11)};
    // Each pass uses up one or two rows: five codes give lines of two, two and one, so four
    // entries with the heading.
    while (!q->Eof()) {
        QString linha = par(*q);
        q->Next();
        // The second column is read only after Next has moved on and found a row, which is what
        // lets an odd count end on a half line.
        if (!q->Eof()) {
            linha += "    " + par(*q);
            q->Next();
        }
        linhas << linha;
    }
}

// The namespace is needed in the call: unqualified, the name would find this member first and
// recurse without end.
void TfmOrcamento::PVImpressaoTotalPorCodigo(const QString& numero, QStringList& linhas)
{
    orcamento::PVImpressaoTotalPorCodigo(numero, linhas);
}

void TfmOrcamento::bbImprimirClick()
{
    TraceScope t("[TfmOrcamento.bbImprimirClick]");
    // Pending edits are saved, items before header, ahead of opening the print, which receives
    // only the number and the revision.
    dmGlobal->SalvarAlteracoes(orcjanela::Itens());
    dmGlobal->SalvarAlteracoes(Cabecalho());
    // the header's number: a revision without items prints too
    AbreFrOrcamentoRevisao(NumeroOrc(), Cabecalho().FieldByName("NUMERO_REVISAO").AsInteger());
}

// Quotation look, shown and released at once; unlike sbImprimePedidoClick it saves nothing
// beforehand.
void TfmOrcamento::ImpressaoPadrao() { orcamento::ImpressaoPadraoPedido(false, false); }

// The result is dereferenced directly, so a child menu named puImprimir must exist before this is
// called.
QMenu& TfmOrcamento::MenuImprimir() { return *findChild<QMenu*>("puImprimir"); }

void TfmOrcamento::sbImprimePedidoClick()
{
    TraceScope t("[TfmOrcamento.sbImprimePedidoClick]");
    // The report runs its own statements against the tables rather than reading the window's
    // datasets, hence the saves first.
    dmGlobal->SalvarAlteracoes(orcjanela::Itens());
    dmGlobal->SalvarAlteracoes(Cabecalho());
    ui::BusyCursor ampulheta;
    orcamento::ImpressaoPadraoPedido(true, false);
}

void TfmOrcamento::sbEmailClick()
{
    TraceScope t("[TfmOrcamento.sbEmailClick]");
    // Goes through the save button so that its handler runs before the header's fields are read
    // for the message.
    ui_->bbSalvar->click();
    db::Query& q = Cabecalho();
    // The address comes from the customer's record; null, empty and blank all end up as the empty
    // text that stops the mail.
    const QString email = Texto(Valor("select email from AUGC0301 where codigo_cliente = ?",
                                      {q.FieldByName("CODIGO_CLIENTE").AsString()})).trimmed();
    if (email.isEmpty()) {
        MostraAviso(QString::fromUtf8("Email não encontrado."));
        return;
    }
    const QString rastreio = q.FieldByName("VECODIGORASTREAMENTOCORREIOS").AsString().trimmed();
    if (rastreio.isEmpty()) {
        MostraAviso(QString::fromUtf8("Código para Rastreamento não informado."));
        return;
    }
    const QString empresa = dmGlobal->ParamEmpresa("NOME");
    const QStringList corpo{"### Mensagem Automática ###",
                            empresa,
                            QString::fromUtf8("Olá ") + q.FieldByName("NOME").AsString(),
                            "Status: ",
                            QString::fromUtf8("Nº do Pedido: ") + q.FieldByName("NUMERO_PEDIDO").AsString(),
                            "Valor: R$ " + q.FieldByName("VALOR_TOTAL").DisplayText(),
                            QString::fromUtf8("Código para Rastreamento: ") + rastreio,
                            QString(35, ' '),
                            "Atenciosamente, ",
                            empresa};
    // The confirmation depends on EnviarEmail returning true; otherwise no message is shown from
    // here.
    if (EnviarEmail(dmGlobal->ParamEmpresa("EMAIL"), "Rastreamento de Pedido: " + NumeroOrc(), email,
                    corpo.join("\n"), QString()))
        MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!"));
}

namespace orcimpressao {
// Registers the print's two statements under the method's name. The lambda works on a local
// report, so fmVendasImpressao is untouched, and its replacements repeat those of AbreCabecalho:
// change both together, or the registered text no longer matches what is run.
const RegistroInstrucoes instrucoesImpressao{"TfmOrcamento.ImpressaoPadraoPedido", [] {
    TfmVendasImpressao r;
    QString cabecalho = r.qvenda.SQLText();
    cabecalho.replace("from AVEC8501 v", "from AVEC85OR v");
    cabecalho.replace("where v.NUMERO_PEDIDO = :pcod", "where v.NUMERO_PEDIDO = :pcod and v.NUMERO_REVISAO = :prev");
    return QStringList{cabecalho, SQLItens()};
}};
} // namespace orcimpressao
