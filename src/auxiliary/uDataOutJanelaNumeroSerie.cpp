// The serial-number window of one document line: its rows in quNumSer, the title and key hints by the
// line's operation and the company's control, the context new rows inherit, and what the line holds when
// the window closes.
#include "auxiliary/uDataOutInterno.h"
#include "core/uChaves.h"
#include "auxiliary/uDmOut.h"
#include "core/uContextoNS.h"
#include "core/uDataMod.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include "search/uGradeLayout.h"
#include "search/uJanelaGrade.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaNumeroSerie.h"
#include <QPalette>
#include <functional>

namespace {

// AbreNumeroSerie runs the serial-number window from start to end and returns a quantity or a
// count. It loads the rows of the line into quNumSer, gathers the company's settings and the
// operation type in a SituacaoNS, and picks columns and title from them. The hints of DicasNS are
// then applied in list order, and EscreveContexto publishes the line in shared state before the
// window is shown. ResultadoJanelaNS reads the outcome last, while quNumSer is still open, because
// the guard that owns the window closes the dataset on return.
bool Informado(const QString& v) { return !v.trimmed().isEmpty(); }

// What the hints of the window read.
struct SituacaoNS {
    // Held by reference, so a SituacaoNS must not outlive the line it was built from.
    const LinhaNS& l;
    QString modo, especifico, tipo, palavra, curta;
    // The modes L and V control lots with quantities; the other modes work with single serial
    // numbers.
    bool Lote() const { return modo == "L" || modo == "V"; }
};

// A key hint: when it applies, the text of panel 0 (a later one replaces it), whether a second panel joins,
// and what else it sets on the window.
struct DicaNS {
    std::function<bool(const SituacaoNS&)> aplica;
    std::function<QString(const SituacaoNS&)> texto;
    bool acrescentaPainel;
    // Empty by default, so it has to be tested before it is called.
    std::function<void(const SituacaoNS&, TfmPesquisa&)> extra = {};
};

// The order of the list decides which hint stays on panel 0. A serial-number line with an order
// and operation type D first gets the F8 text, then the F6 purchase text over it, while the F9
// text on panel 1 remains.
const std::vector<DicaNS>& DicasNS()
{
    static const std::vector<DicaNS> dicas = {
        {[](const SituacaoNS& s) {
             return (Informado(s.l.ordemProducao) || (Informado(s.l.composto) && s.l.sequenciaComponente >= 0)) && s.Lote();
         },
         [](const SituacaoNS&) { return QString("F8 - Pesquisar Lote"); }, true},
        {[](const SituacaoNS& s) { return Informado(s.l.pedido); },
         [](const SituacaoNS& s) {
             return s.Lote() ? QString("F8 - Pesquisar Lote") : "F8 - Mostrar " + s.curta + " Disponível";
         },
         true,
         [](const SituacaoNS& s, TfmPesquisa& f) {
             // Panel 1 exists here because this hint asks for a second panel, which is added
             // before extra is called.
             if (!s.Lote())
                 f.stInformacao->Panels(1).SetText("F9 - Mostrar " + s.curta + " Em Devolução");
             // Mode F is not a lot mode, so column 1 is the status column of the serial-number
             // layout.
             if (s.modo == "F" && f.dbgdPesquisa->ColumnCount() > 1)
                 f.dbgdPesquisa->Columns(1).Visible = false;
         }},
        {[](const SituacaoNS& s) { return Informado(s.l.ordemServico) && s.modo != "L"; },
         [](const SituacaoNS& s) { return "F7 - Mostrar " + s.curta + " Disponível"; }, false},
        {[](const SituacaoNS& s) { return s.l.contrato > 0 && s.modo == "O"; },
         [](const SituacaoNS& s) { return "F7 - Mostrar " + s.curta + " Contrato Disponível"; }, false},
        {[](const SituacaoNS& s) { return s.tipo == "5" && !s.Lote(); },
         [](const SituacaoNS& s) { return "F6 - Gerar " + s.palavra; }, false},
        {[](const SituacaoNS& s) {
             // Repeats the negation of the hint before it, so a type 5 line of serial numbers that
             // also has a return order keeps its "Gerar" text.
             return !(s.tipo == "5" && !s.Lote()) && (Informado(s.l.ordemDevolucao) || s.tipo == "D");
         },
         [](const SituacaoNS&) { return QString("F6 - Mostrar Dados da Compra"); }, false},
        {[](const SituacaoNS& s) {
             // Being last, this text wins over the other F6 hints, for example for type D when the
             // company setting is S.
             return (s.especifico == "D" || s.especifico == "S") && QStringList({"5", "A", "D"}).contains(s.tipo);
         },
         [](const SituacaoNS&) { return QString("F6 - Gerar Números de Série"); }, false},
    };
    return dicas;
}

const char* const sqlContrato =
    "select count(*) from AUGC50NS where ACCODIGO = :A and PRCODIGO = :P and ACITCODIGO = :I";
const char* const sqlOrdemServico =
    "select count(*) from AUGC50NS where AOCODIGO = :O and PRCODIGO = :P and NSSTATUS = 'R' and NSMOVIMENTO = 'N'";
// The rows of no order, purchase, production, service or return order, document or contract.
const char* const condicaoEstoqueLivre =
    "Coalesce(veCodigo, '') = '' and Coalesce(ocCodigo, '0') = '0' and Coalesce(opCodigo, '0') = '0' and "
    "Coalesce(aoCodigo, '0') = '0' and Coalesce(deCodigo, '0') = '0' and Coalesce(meDocumento, '') = '' and "
    "Coalesce(accodigo, '0') = '0' ";

// Registers the two counts and the row selection with the free-stock filter in place. The
// selection is made by the same functions the window uses, with a sample product, so a change
// there shows up in the registered text too.
const RegistroInstrucoes instrucoesJanelaNS{"AbreNumeroSerie", [] {
    LinhaNS l;
    l.produto = "P1";
    db::Query q(nullptr, nullptr, "quNumSer");
    q.SetSQLText(SelecaoLinhaNS(l));
    TdmGlobal::AlocaFiltro(condicaoEstoqueLivre, q);
    return QStringList{sqlContrato, sqlOrdemServico, q.SQLText()};
}};

void EscreveContexto(const LinhaNS& l)
{
    // Shared state that other routines read while the window is open: RetornaProxNSDisponivel, for
    // one, chooses its numbering from PRCODIGO. It has to be written before ShowModal, or they
    // would see the previous line.
    TContextoNS& c = ContextoNS();
    c.PRCODIGO = l.produto, c.VECODIGO = l.pedido, c.OCCODIGO = l.ordemCompra, c.OPCODIGO = l.ordemProducao;
    c.MEDOCUMENTO = chaves::TextoDocumento(l.documento), c.MESERIE = l.serie, c.OFCODIGO = l.operacao, c.CLCODIGO = l.cliente;
    c.MELOCAL = l.filial, c.AOCODIGO = l.ordemServico, c.DECODIGO = l.ordemDevolucao, c.CMCODIGO = l.composto;
    c.OPITSEQUENCIA = l.itemOrdemProducao, c.ACCODIGO = l.contrato, c.CMSEQUENCIA = l.sequenciaComposto;
    c.ACITCODIGO = l.itemContrato, c.MEITSEQUENCIA = l.itemDocumento, c.VEITSEQUENCIA = l.itemPedido;
    c.MEDATA = l.data, c.DEITSEQUENCIA = l.itemDevolucao, c.CMPRSEQUENCIA = l.sequenciaComponente;
    // the search window's own copies of the movement
    ContextoNumeroSerie() = {l.documento, l.serie, l.cliente, l.filial};
}

// A null first value converts to 0.
int ContagemNS(const QString& sql, const QVariantMap& valores) { return PrimeiroValorNS(sql, valores).toInt(); }

// What the line holds once the window closes.
double ResultadoJanelaNS(const LinhaNS& l, const QString& modo)
{
    db::Query& ns = dmOut->quNumSer;
    if (!ns.Active())
        return 0;
    // Lots are added up by quantity: two rows of 10 and 2.5 give 12.5, not 2.
    if (modo == "L" || modo == "V") {
        double soma = 0;
        for (ns.First(); !ns.Eof(); ns.Next())
            soma += ns.FieldByName("NSQUANTIDADE").AsFloat();
        return soma;
    }
    // In mode O the result is counted in the table rather than in the window's rows, and a
    // contract takes precedence over a service order.
    if (modo == "O" && l.contrato >= 1)
        return ContagemNS(sqlContrato,
                        {{"A", l.contrato}, {"P", l.produto}, {"I", l.itemContrato}});
    if (modo == "O" && Informado(l.ordemServico))
        return ContagemNS(sqlOrdemServico,
                        {{"O", l.ordemServico.trimmed().toInt()}, {"P", l.produto}});
    // RecordCount covers only the rows fetched so far, so the rest is fetched first.
    ns.FetchAll();
    return ns.RecordCount();
}

} // namespace

double AbreNumeroSerie(const LinhaNS& l)
{
    TraceScope t("[AbreNumeroSerie]");
    CriarDataOut();
    dmOut->CarregaNumeroSerie(l);
    const QString modo = dmGlobal->ParamEmpresa("UGNSPORUNIDADE");
    const QString palavra = PalavraLoteOuNS();
    SituacaoNS s{l, modo, dmGlobal->ParamEmpresa("UGNSESPECIFICO"), TipoOperacaoNS(l.operacao), palavra,
                 palavra == "Número de Série" ? QString("NS") : QString("Lote")};

    // Exit is the default, types 5, A, D and 0 make it an entry, and the series AC overrides both,
    // so this test has to come last.
    QString direcao = "(Saída) ";
    if (QStringList({"5", "A", "D", "0"}).contains(s.tipo))
        direcao = "(Entrada) ";
    if (l.serie == "AC")
        direcao = "(Balanço) ";
    const QString descricao = dmGlobal->CarregaDado("DESCRICAO", "ACEC1101", "where CODIGO = " + StrToSQL(l.produto));

    std::vector<TColunaJanela> colunas;
    // The positions matter: columns 2 and 3 of the lot layout and column 1 of the serial-number
    // layout are addressed by index further on.
    if (s.Lote())
        colunas = {{"NSNUMERO", "Lote", 150},
                   {"NSQUANTIDADE", "Quantidade ", 90},
                   {"NSMOVIMENTO", "Movimento", 80, colOculta, {"Sim", "Não"}},
                   {"CALCNSDISPONIVEL", "Disponível", 80, colOculta | colSomenteLeitura}};
    else
        colunas = {{"NSNUMERO", "Número de Série", 150}, {"NSSTATUS", "Status      ", 90, 0, {"Disponível", "Indisponível"}}};
    db::Query& ns = dmOut->quNumSer;
    LiberaJanelaGrade janela{
        NovaJanelaGrade({tpdNumeroSerie, direcao + palavra + ": " + l.produto + " - " + descricao, 0, janPopupGeral,
                         colunas},
                        &ns),
        &ns};
    TfmPesquisa& f = *janela.f;
    sProdutoNsPesquisa = l.produto;
    f.ProdutoNS = l.produto;
    f.OrdemServicoNS = l.ordemServico.trimmed().toInt();
    f.ContratoNS = l.contrato;
    f.ItemNS = l.itemContrato;
    ui::DBGrid& g = *f.dbgdPesquisa;
    if (s.Lote()) {
        g.Columns(3).Color = f.palette().color(QPalette::Button);
        // A line tied to no order, document or contract shows only the free rows of the product,
        // and only then are the hidden movement and availability columns made visible.
        const bool livre = !Informado(l.pedido) && !Informado(l.ordemCompra) && !Informado(l.ordemProducao) && !Informado(l.ordemServico) &&
                           !Informado(l.ordemDevolucao) && !Informado(l.documento) && l.contrato == 0;
        if (livre) {
            TdmGlobal::AlocaFiltro(condicaoEstoqueLivre, ns);
            ns.Open();
            g.Columns(2).Visible = g.Columns(3).Visible = true;
        }
    }
    for (const DicaNS& d : DicasNS()) {
        if (!d.aplica(s))
            continue;
        // Several hints may ask for the second panel, but it is added once.
        if (d.acrescentaPainel && f.stInformacao->Count() < 2) {
            f.stInformacao->AddPanel(185);
            f.stInformacao->Panels(0).SetWidth(250);
        }
        f.stInformacao->Panels(0).SetText(d.texto(s));
        if (d.extra)
            d.extra(s, f);
    }
    // Comes after the colour and visibility changes so that the grid takes them in.
    g.ApplyColumns();
    EscreveContexto(l);
    SalvarConfiguracaoDBGridComNome(g, true, "dbgdPesquisa_NumeroSerie");
    f.ShowModal();
    SalvarConfiguracaoDBGridComNome(g, false, "dbgdPesquisa_NumeroSerie");
    // Must be read before janela leaves the scope, since its destructor closes quNumSer and a
    // closed dataset would count as 0.
    const double r = ResultadoJanelaNS(l, modo);
    t("Resultado: " + QString::number(r));
    return r;
}
