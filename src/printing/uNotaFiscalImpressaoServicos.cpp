// The service block of the pre-printed invoice (parallel memos kept line for line) and the closing lines
// written after the document's last item.
#include "printing/uNotaFiscalImpressao.h"
#include "core/uChaves.h"
#include "printing/uNotaFiscalImpressaoInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"

using nfimp::F;
using nfimp::Vazio;

namespace {

// The memos that follow the description line for line.
const char* const nfikMemosColunaServico[] = {"qrmeSrvVal", "qrmeSrvValUnit", "qrmeSrvQtde", "qrmeSrvISS",
                                           "qrmeSrvValISS", "qrmeSrvDesconto", "qrmeSrvUn", "qrmeSrvCod",
                                           "qrmeSrvCodListaServico", "qrmeSrvIM"};

// The description line of a service by IMPRIMIRCOMPLPRODNF: (prefix, description, complement, item and order
// observations, joined observation) -> the lines to add.
struct nfiDescricaoServico {
    const char* opcao;
    // A plain function pointer: the lambdas in the table must capture nothing, so whatever a
    // variant needs has to come in as a parameter.
    QStringList (*linhas)(const QString& p, const QString& descricao, const QString& compl_, const QString& comercial,
                          const QString& o1, const QString& o2, const QString& j);
};
// An option that is not in this table adds no description line. "I" is handled before the table is
// reached, and falls through to no lines here when its own text is blank.
const nfiDescricaoServico nfikDescricoesServico[] = {
    {"A", [](const QString& p, const QString& d, const QString& c, const QString&, const QString& o1, const QString&,
             const QString& j) {
         // With description "Reparo", complement "motor" and the rest empty, the line is "Reparo
         // motor ". The test puts blanks between the parts, but Vazio trims, so all parts blank
         // still means no line.
         return Vazio(p + " " + d + " " + c + " " + o1 + j) ? QStringList()
                                                            : QStringList{p + d + (Vazio(c) ? QString() : " " + c.trimmed() + " ") + o1 + j};
     }},
    {"O", [](const QString&, const QString& d, const QString&, const QString&, const QString&, const QString& o2,
             const QString&) { return QStringList{d + " " + o2}; }},
    {"S", [](const QString& p, const QString& d, const QString& c, const QString&, const QString& o1, const QString&,
             const QString& j) {
         // Gives zero to two lines: the description with its observations, then the complement on
         // a line of its own when it is not blank.
         QStringList r;
         if (!(p + d + o1 + j).isEmpty())
             r << p + d + o1 + j;
         if (!Vazio(c))
             r << c;
         return r;
     }},
    {"P", [](const QString&, const QString&, const QString&, const QString& comercial, const QString& o1,
             const QString&, const QString& j) {
         // Uses the commercial description alone: neither the order prefix nor the normal
         // description gets into this line.
         return Vazio(comercial + " " + o1 + j) ? QStringList() : QStringList{comercial + o1 + j};
     }},
};

} // namespace

void TfmNotaFiscalImpressao::HabilitarServico()
{
    for (const char* e : {"qrmeSrvDesc", "qrmeSrvVal", "qrmeSrvValUnit", "qrmeSrvISS", "qrmeSrvValISS", "qrmeSrvIM",
                          "qrlaSrvValorTotal"})
        Liga(e);
}

void TfmNotaFiscalImpressao::LimparServico()
{
    // Wider than the list in HabilitarServico: it also empties the column, code, quantity, unit,
    // discount and classification memos, so no line of an earlier document stays in a parallel
    // memo.
    for (const char* m : {"qrmeSrvDesc", "qrmeSrvDescCol1", "qrmeSrvDescCol2", "qrmeSrvCod", "qrmeSrvCodListaServico",
                          "qrmeSrvQtde", "qrmeSrvUn", "qrmeSrvValUnit", "qrmeSrvVal", "qrmeSrvISS", "qrmeSrvValISS",
                          "qrmeSrvDesconto", "qrmeSrvIM", "qrmeDescCF"})
        Linhas(m, {});
}

int TfmNotaFiscalImpressao::RetornaNumeroLinhaMemo(const QString& nome)
{
    const report::ReportObject& m = El(nome);
    // The count depends on the font and the width of the object as well as on its text, so set
    // both before asking.
    return report::Report::LineCount(Memo(nome).join('\n'), m.Font, m.Width);
}

void TfmNotaFiscalImpressao::ImprimirCFOPPorServicoCorrente()
{
    // A service without an operation code gets no CFOP line.
    const QString op = P("MEITCFOP").trimmed();
    if (op.isEmpty())
        return;
    // Code and description come from two separate lookups by the same key; an operation that is
    // not found leaves both blank.
    const QString cfop = nfimp::Texto("select COD_NATUREZA from AFVC0901 where COD_OP = ?", {chaves::ValorOperacao(op)});
    const QString descricao =
        nfimp::Texto("select DESC_NATUREZA from AFVC0901 where COD_OP = ?", {chaves::ValorOperacao(op)});
    // characters 7-11 of a "CFOP: " line hold the code: compared trimmed, and up to the " - " that follows it,
    // so a code of any length is found
    for (const QString& l : Memo("qrmeSrvDesc"))
        if (l.mid(6, 5).trimmed() == cfop.trimmed() ||
            (l.startsWith("CFOP: ") && l.mid(6).section(" - ", 0, 0).trimmed() == cfop.trimmed()))
            return;
    // Printed once per code: the loop above returns as soon as any earlier line of the memo
    // carries it, even with services of other codes in between.
    AdicionaLinha("qrmeSrvDesc", "CFOP: " + cfop + " - " + descricao);
    // The CFOP line takes a row in the description, so the parallel memos get a filler of spaces
    // to keep the next service's figures beside its own text.
    for (const char* m : {"qrmeSrvQtde", "qrmeSrvValISS", "qrmeSrvISS", "qrmeSrvUn", "qrmeSrvCod",
                          "qrmeSrvCodListaServico", "qrmeSrvDesconto"})
        AdicionaLinha(m, "   ");
    AdicionaLinha("qrmeSrvValUnit", "    ");
    AdicionaLinha("qrmeSrvVal", "    ");
}

void TfmNotaFiscalImpressao::NFImprimirServicoCorrente()
{
    // Handles the current service. The order matters: the CFOP heading comes first, then the
    // description lines, then the figures, and the padding comes last because it measures the
    // finished description.
    TraceScope t("TfmNotaFiscalImpressao.NFImprimirServicoCorrente");
    const QString compl_ = EA("IMPRIMIRCOMPLPRODNF"), l161 = OpcaoLayout(161), l278 = OpcaoLayout(278);
    HabilitarServico();
    if (l278 == QString::fromUtf8("Imprimir CFOP Por Serviço") || l278 == QString::fromUtf8("Opções 2 e 6") ||
        l278 == QString::fromUtf8("Opção 2 e 8"))
        ImprimirCFOPPorServicoCorrente();
    QString p;
    if (OpcaoLayout(160) == "Sim")
        p = nfimp::Texto("select AOCODIGO from AATC01AO where VECODIGO = ?", {T("COD_PEDIDO")}) + " - ";
    QString o1, o2, j;
    const bool observacoes = l161 == "Sim" || l161 == "Remanufatura" || l161 == QString::fromUtf8("Junto com Descrição") ||
                             l161 == QString::fromUtf8("Veículo");
    if (observacoes) {
        o1 = P("OBSERVACAO_PRODUTO");
        o2 = nfimp::Texto("select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'V' and OBSEQUENCIA = ?",
                          {T("COD_PEDIDO"), P("VEITSEQUENCIA")});
        // With "Junto com Descrição" the order's observation travels inside the description line,
        // and the separate line for it below is skipped so that it does not print twice.
        if (l161 == QString::fromUtf8("Junto com Descrição") && !Vazio(o2))
            j = " " + o2.trimmed();
        if (l161 == "Remanufatura")
            o1 += "-" + nfimp::Texto("select AAESPECIE from AATC01AA where AOCODIGO = ? and PRCODIGO = ?",
                                     {P("AOCODIGO"), P("CODIGOPRODUTO")});
    }
    // Gives the observation one space on either side, or makes it empty, so the table can join it
    // without testing: "urgente" becomes " urgente ".
    o1 = Vazio(o1) ? QString() : " " + o1.trimmed() + " ";
    QStringList linhas;
    // The first case that holds wins: the item's own information text, the equipment list, the
    // note of a generic product, then the table by option.
    if (compl_ == "I" && !Vazio(P("MEITINFORMACAO"))) {
        linhas << P("MEITINFORMACAO").trimmed();
    } else if (l278 == QString::fromUtf8("Equipamento + Descrição")) {
        // The whole equipment list is printed with the first service that gets here; the flag is
        // then cleared, so the following services do not repeat it.
        if (bEquipamentoPendente) {
            db::Query eq(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quEquipamentos");
            nfimp::Abre(eq, "select AOITQUANTIDADE, AOITEQUIPDESCRICAO, AOITMARCA, AOITMODELO, AOITSERIE, TENSAO, "
                            "AOITCODIGO from AATC01AOIT where AOCODIGO = ? order by AOITCODIGO",
                        {P("AOCODIGO")});
            // An equipment line is built from the filled fields only, for example "2 Split 12000
            // BTUs 220 V". Each line added to the description has a partner in the value memo:
            // spaces for the equipment, the total for its services.
            for (eq.First(); !eq.Eof(); eq.Next()) {
                QString l = eq.FieldByName("AOITQUANTIDADE").AsString();
                auto junta = [&l](const QString& v, const QString& sufixo = {}) {
                    if (!v.isEmpty())
                        l += " " + v + sufixo;
                };
                junta(eq.FieldByName("AOITEQUIPDESCRICAO").AsString());
                junta(eq.FieldByName("AOITMARCA").AsString());
                junta(eq.FieldByName("AOITMODELO").AsString());
                junta(eq.FieldByName("AOITSERIE").AsString(), " BTUs");
                junta(eq.FieldByName("TENSAO").AsString(), " V");
                AdicionaLinha("qrmeSrvDesc", l);
                AdicionaLinha("qrmeSrvVal", "   ");
                db::Query sv(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quEquipamentoServicos");
                nfimp::Abre(sv, "select coalesce(p.PRDESCRICAOCOMERCIAL, p.DESCRICAO), aa.AAVALORTOTAL from AATC01AA aa "
                                "left join ACEC1101 p on p.CODIGO = aa.PRCODIGO where aa.AOCODIGO = ? and aa.AOITCODIGO = ?",
                            {P("AOCODIGO"), eq.FieldByName("AOITCODIGO").AsString()});
                // Fields are read by position: 0 is the description and 1 the total, so the select
                // list must keep its order.
                for (sv.First(); !sv.Eof(); sv.Next()) {
                    AdicionaLinha("qrmeSrvDesc", "    " + sv.Fields(0).AsString());
                    AdicionaLinha("qrmeSrvVal", F(sv.Fields(1).AsFloat()));
                }
            }
            bEquipamentoPendente = false;
        }
    } else if (ProdutoGenerico(P("CODIGOPRODUTO")) && !Vazio(p + " " + P("OBSERVACAO_PRODUTO") + o1 + j)) {
        linhas << p + P("OBSERVACAO_PRODUTO") + o1 + j;
    } else {
        for (const nfiDescricaoServico& d : nfikDescricoesServico)
            if (compl_ == d.opcao)
                linhas = d.linhas(p, P("DESCRICAO"), P("COMPLEMENTO_DESC"), P("PRDESCRICAOCOMERCIAL"), o1, o2, j);
    }
    for (const QString& l : linhas)
        AdicionaLinha("qrmeSrvDesc", l);
    // Option "O" has already put this observation beside the description, so it is left out here
    // as well.
    if (!Vazio(o2) && l161 != QString::fromUtf8("Junto com Descrição") && compl_ != "O")
        AdicionaLinha("qrmeSrvDesc", o2.trimmed());
    // On an empty memo the index is -1, and value() then returns an empty string instead of
    // failing.
    const QString ultima = Memo("qrmeSrvDesc").value(Memo("qrmeSrvDesc").size() - 1);
    // Records 1 to 5 go to the first column and later ones to the second. What is copied is the
    // last line of the description memo, so a service with several lines shows its final one here.
    if (Ligado("qrmeSrvDescCol1") && quProdutos.RecNo() <= 5)
        AdicionaLinha("qrmeSrvDescCol1", ultima);
    else if (Ligado("qrmeSrvDescCol2") && quProdutos.RecNo() > 5)
        AdicionaLinha("qrmeSrvDescCol2", ultima);
    const bool cupom = T("OFCUPOMFISCAL") == "F";
    // In equipment mode the value lines were written with the list, so another one here would
    // break the pairing.
    if (l278 != QString::fromUtf8("Equipamento + Descrição")) {
        AdicionaLinha("qrmeSrvVal", F(OpcaoLayout(238) == "Sim" ? PN("VALOR_TOTAL_UNIT") + PN("ISSQNVALOR") : PN("VALOR_TOTAL_UNIT")));
        AdicionaLinha("qrmeSrvValUnit", nfimp::Mascara(sMascaraValorUnitario, PN("VALOR_UNITARIOPRODUTO")));
    }
    AdicionaLinha("qrmeSrvCod", P("CODIGOPRODUTO"));
    AdicionaLinha("qrmeSrvCodListaServico", P("PRNFECLISTSERV"));
    // The mask prints up to four decimals and drops the ones not needed: 2 prints without
    // decimals.
    AdicionaLinha("qrmeSrvQtde", nfimp::Mascara("###,###,##0.####", PN("QUNATIDADEPRODUTO")));
    AdicionaLinha("qrmeSrvISS", F(cupom ? 0 : PN("ISSQNPERCENTUAL")));
    AdicionaLinha("qrmeSrvValISS", F(cupom ? 0 : PN("ISSQNVALOR")));
    // the pre-printed box holds five characters: 100% prints "100,0"
    AdicionaLinha("qrmeSrvDesconto", F(PN("DESCONTOPRODUTO")).rightJustified(5, ' ').left(5));
    AdicionaLinha("qrmeSrvUn", P("UNIDADEPRODUTO"));
    // Replaces the memo instead of adding to it: the company's registration is written again, not
    // piled up, with each service.
    Linhas("qrmeSrvIM", {EA("INSC_MUN")});
    if (l161 != "Remanufatura") {
        // Pads the columns to the height of the description. If it takes 3 lines and the value
        // memo has 1, two rounds add an empty line to each memo in the list. The loop ends because
        // "qrmeSrvVal" is in that list; taking it out would make the loop endless.
        const int n = RetornaNumeroLinhaMemo("qrmeSrvDesc");
        while (Memo("qrmeSrvVal").size() < n)
            for (const char* m : nfikMemosColunaServico)
                AdicionaLinha(m, QString());
    }
    rTotalServico += PN("VALOR_TOTAL_UNIT");
    // Replaces the note memo with the full description so far, which the closing step below then
    // takes as its starting text.
    if ((EA("NFE") == "S" || EA("NFSE") == "S") && compl_ != "O" &&
        (l161 == "Sim" || l161 == "Remanufatura" || l161 == QString::fromUtf8("Junto com Descrição")))
        Linhas("qrmeObsItem", Memo("qrmeSrvDesc"));
    // The closing lines belong after the last item, so they wait for the last record of the item
    // query.
    if (quProdutos.RecNo() == quProdutos.RecordCount()) {
        El("qrmeObsItem").Width = report::PxToMm(200);
        QStringList memo = Memo("qrmeObsItem");
        QString totais;
        const QString texto = NFImprimirUltimoItemObservacao(memo, true, totais);
        Linhas("qrmeObsItem", memo);
        // When nothing was added, the text is just the description copied above; the comparison
        // keeps it from printing a second time.
        if (!Vazio(texto) && texto.trimmed() != Memo("qrmeSrvDesc").join('\n').trimmed())
            AdicionaLinha("qrmeSrvDesc", texto);
        if (!Vazio(totais))
            AdicionaLinha("qrmeSrvDesc", totais);
    }
}

QString TfmNotaFiscalImpressao::NFImprimirUltimoItemObservacao(QStringList& m, bool comValores, QString& totais)
{
    TraceScope t("TfmNotaFiscalImpressao.NFImprimirUltimoItemObservacao");
    // Switches the note object on with the first line added; the caller's list is extended in
    // place and must be written back to the report by the caller.
    auto adiciona = [this, &m](const QString& l) {
        Liga("qrmeObsItem");
        m << l;
    };
    auto aposBranco = [&](const QString& l) {
        adiciona(QString());
        adiciona(l);
    };
    // 1. (the contract's vehicles)
    if (OpcaoLayout(161) == QString::fromUtf8("Veículo")) {
        // Vehicles with status 'I' are left out and a NULL status counts as 'A'. One plate prints
        // alone, several as "AAA; BBB; ".
        const QStringList placas = nfimp::Lista(
            "select distinct ev.EVPLACA from AATC05ACEV a join AUGC20EV ev on ev.EVCODIGO = a.EVCODIGO where a.ACCODIGO = ? "
            "and coalesce(a.ACEVSITUACAO, 'A') <> 'I' order by ev.EVPLACA",
            {T("ACCODIGO")});
        if (!placas.isEmpty())
            AdicionaLinha("qrmeSrvDesc", placas.size() == 1 ? placas[0] : placas.join("; ") + "; ");
    }
    if (N("MEFUNRURAL") > 0) {
        if (EA("NFE") != "S") {
            adiciona("Funrural: R$ " + F(N("MEFUNRURAL")) + " " + F(N("FUNRURAL")) + "%.");
        } else {
            // The values must come in the order of the marks: document, series, customer,
            // operation, branch. No matching item makes the sum NULL, which Numero turns into 0,
            // and the products total then stands in as the base.
            double base = nfimp::Numero("select sum(VALOR_TOTAL_UNIT) from ACEM14IT where DOCUMENTO = ? and SERIE = ? and "
                                        "COD_CLI = ? and COD_OP = ? and MELOCAL = ? and MEITFUNRURAL > 0",
                                        Chave());
            if (base == 0)
                base = N("TOTAL_PRODUTOS");
            AdicionaLinha("qrdbInfoComplementares", "Funrural: R$ " + F(N("MEFUNRURAL")) + QString::fromUtf8("  Alíq.: ") +
                                                        F(N("FUNRURAL")) + "%  Base: R$ " + F(base));
        }
    }
    if (EA("VALORUNITARIONF") != "2" && N("DESCONTO_GERAL") > 0) {
        adiciona(comValores ? "Desconto R$ " + F(N("DESCONTO_GERAL")) : QString("Desconto"));
        Liga("qrteDesconto");
        Texto("qrteDesconto", F(N("DESCONTO_GERAL")));
        if (EA("IMPRIMIRCOMPLPRODNF") != "P") {
            // The note is placed first because the discount takes its top from it: here both share
            // one row, in the other branch the discount goes below the note.
            El("qrmeObsItem").Top = El("qrdbDescricao").Top + El("qrdbDescricao").Height;
            relatorio_->FindBand("qrbnProduto")->Height = report::PxToMm(20);
            El("qrteDesconto").Top = El("qrmeObsItem").Top;
        } else {
            El("qrteDesconto").Top = El("qrmeObsItem").Top + El("qrmeObsItem").Height;
        }
    }
    if (!Vazio(OpcaoLayout(145)))
        aposBranco(OpcaoLayout(145));
    if (!Vazio(T("MGCODIGOCORPO"))) {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMensagemCorpo");
        nfimp::Abre(q, "select MENSAGEM_1, MENSAGEM_2, MENSAGEM_3, MGTEXTO from ALFC2601 where CODIGO = ?", {T("MGCODIGOCORPO")});
        if (!q.IsEmpty())
            aposBranco(q.Fields(0).AsString() + " " + q.Fields(1).AsString() + " " + q.Fields(2).AsString() + " " +
                       q.Fields(3).AsString() + " ");
    }
    if (!Vazio(OpcaoLayout(193)) && bSemIPI && T("TIPO_OP") != "6")
        aposBranco(OpcaoLayout(193));
    const QString l213 = OpcaoLayout(213);
    if (l213 == "Sim" || l213 == "Descritivo") {
        Liga("qrmeObsItem");
        totais = RetornaTotalPorCFOP();
        if (!comValores && !totais.isEmpty()) {
            adiciona(QString());
            adiciona(totais);
        }
    }
    if (OpcaoLayout(214) == "Sim" && !Vazio(T("MENSAGEM0") + T("MENSAGEM1")))
        adiciona((OpcaoLayout(293) == "Sim" ? T("MENSAGEM0") : QString()) + T("MENSAGEM1") + T("MENSAGEM2") +
                 T("MENSAGEM3") + T("MENSAGEM4"));
    const QString l227 = OpcaoLayout(227);
    if ((l227 == "Sim" || l227 == QString::fromUtf8("Rodapé") || l227 == "Sim + ICMS-ST Fase Anterior") &&
        T("OFMENSAGEMITEM") != "N") {
        const QString msg = RetornaMensagemCadastroItens();
        if (!Vazio(msg)) {
            // With "Rodapé" the message goes to the complementary information and does not reach
            // the returned text.
            if (l227 == QString::fromUtf8("Rodapé"))
                AdicionaLinha("qrdbInfoComplementares", msg);
            else
                adiciona(msg);
        }
    }
    return m.join('\n');
}

void TfmNotaFiscalImpressao::NFPreencherContatoEntrega()
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quContatoEntrega");
    nfimp::Abre(q, "select ANNOME, ANCIDADE, ANBAIRRO, ANUF, ANENDERECO, ANCEP from AUGC3701 where ANCODIGO = ?",
                {T("ANCODIGOENTREGA")});
    QStringList r;
    if (!q.IsEmpty()) {
        auto c = [&q](const char* n) { return q.FieldByName(n).AsString(); };
        if (!Vazio(c("ANNOME")))
            r << c("ANNOME");
        QString endereco = c("ANENDERECO");
        if (!Vazio(c("ANBAIRRO")))
            endereco += " Bairro: " + c("ANBAIRRO");
        // The postal code prints only as part of the address line, so it is dropped when street
        // and district are both blank.
        if (!Vazio(endereco))
            r << QString::fromUtf8("Endereço: ") + endereco + "    CEP:" + c("ANCEP");
        if (!Vazio(c("ANCIDADE")))
            r << c("ANCIDADE") + "/" + c("ANUF");
    }
    // Also runs when no contact was found: the empty list clears the contact of the previous
    // document.
    Linhas("qrmeContatoEntrega", r);
}
