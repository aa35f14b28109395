// The complementary-information block of the pre-printed invoice, its message builders, and the
// instalment line and payment block.
#include "printing/uNotaFiscalImpressao.h"
#include "core/uChaves.h"
#include "printing/uNotaFiscalImpressaoInterno.h"
#include "printing/uNotaFiscalFatura.h"
#include "printing/uNotaFiscalMensagens.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/db/FieldFormat.h"
#include "sales/dmVendas.h"
#include "shared/uGlobal.h"

using nfimp::F;
using nfimp::Vazio;

namespace {

// The tax of NFRetornaImpostoPerc -> the operation's column of its rate.
struct nfiImpostoColuna {
    // Compared exactly with the caller's code, so "ISS" is the key even though its column is
    // OFISSQN.
    const char* imposto;
    // Spliced into the SQL text as a column name, which cannot be a bound parameter; keep it a
    // fixed literal from this table.
    const char* coluna;
};
const nfiImpostoColuna nfikImpostosColunas[] = {
    {"COFINS", "OFCOFINS"}, {"PIS", "OFPIS"}, {"CSLL", "OFCSLL"}, {"ISS", "OFISSQN"}, {"IRRF", "OFIRRF"}, {"INSS", "OFINSS"},
};

// The Zona Franca lines by state and city (after the registration, the nature and the relief lines).
struct nfiZonaFranca {
    // Matched exactly against DESREMESTADO, with no case folding.
    const char* estado;
    // Write these in capitals without outer spaces, because the document's city is uppercased and
    // trimmed before the lookup.
    QStringList cidades;
    // Adds the line with the relieved ICMS amount between the nature of the operation and the
    // fixed lines.
    bool desconto;
    QStringList linhas;
};
const std::vector<nfiZonaFranca>& nfiZonasFrancas()
{
    // A local static is built once, on the first call, and later calls get a reference to the same
    // list. The caller stops at the first match, so a city listed twice under one state would use
    // the earlier entry.
    static const std::vector<nfiZonaFranca> z = {
        {"RR", {"BOA VISTA", "BONFIM"}, true, {"Isencao de PIS/COFINS e ICMS de acordo com DL/37699/97 INC.26 Livro I"}},
        {"AM", {"MANAUS"}, true,
         {QString::fromUtf8("Isenção de ICMS cfe. Art.9 Livro I Inciso 25 do Reg.ICMS RS para os produtos para Z.F.MANAUS"),
          "IPI suspenso conforme Art.84 Decreto 7212/2010",
          QString::fromUtf8("Isenção de PIS/COFINS(de acordo com a lei 10996/2004 art.2. Par.1 art 3.par.4 letra B)")}},
        {"RO", {"PORTO VELHO"}, false, {"IPI suspenso conforme Art.84 Decreto 7212/2010"}},
    };
    return z;
}

// Item filter shared by the queries here. It needs the alias It and starts and ends with a space,
// so it can follow "where" and be followed by "and ...". The five placeholders take the values of
// Chave() in this order; a query that adds a placeholder after it must append its value after
// those five.
const char* const nfikItensDoc = " It.DOCUMENTO = ? and It.SERIE = ? and It.COD_CLI = ? and It.COD_OP = ? and It.MELOCAL = ? ";

// Reads by position: description, three message parts and long text must be columns 0 to 4 of the
// query. Each record ends with a carriage return, so several messages come back as one string; no
// rows give an empty string.
QString nfimpMensagemRegistro(db::Query& q, bool comDescricao)
{
    QString r;
    for (q.First(); !q.Eof(); q.Next())
        r += (comDescricao ? q.Fields(0).AsString() : QString()) + q.Fields(1).AsString() + q.Fields(2).AsString() +
             q.Fields(3).AsString() + q.Fields(4).AsString() + QChar(13);
    return r;
}

} // namespace

// Looks for the rate first on the document's own operation and then on its items' operations. An
// unlisted tax, or one with no value in either place, gives an empty string.
QString TfmNotaFiscalImpressao::NFRetornaImpostoPerc(const QString& imposto)
{
    for (const nfiImpostoColuna& c : nfikImpostosColunas) {
        if (imposto != c.imposto)
            continue;
        const QString col = c.coluna;
        QVariant v = nfimp::Valor("select " + col + " from AFVC0901 where COD_OP = ?", {T("OPERACAO_DOC").toLongLong()});
        // Taken only when the first lookup yields an invalid variant. The lowest SEQUENCIA whose
        // operation has a rate above zero then supplies the rate, so items without this tax are
        // passed over.
        if (!v.isValid())
            v = nfimp::Valor("select first 1 o." + col + " from ACEM14IT It join AFVC0901 o on o.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " where" +
                                 nfikItensDoc + "and o." + col + " > 0 order by It.SEQUENCIA",
                             Chave());
        return v.isValid() ? db::FormatFloat("", v.toDouble()) : QString();
    }
    return {};
}

// Returns the ST base and puts the ST amount in valor. valor is written only when both sums are
// positive; otherwise the result is 0 and valor keeps what the caller had in it, so initialise it
// before the call.
double TfmNotaFiscalImpressao::PossuiICMSSTRetFaseAnterior(int sequencia, double& valor)
{
    try {
        QVariantList chave = Chave();
        QString sql = QString("select sum(coalesce(It.MEITVALORSUBSTENT, 0)), sum(coalesce(It.MEITBASESUBSTENT, 0)) from "
                              "ACEM14IT It where") + nfikItensDoc;
        // A negative number means the whole document; zero or more narrows the sums to one item.
        // The extra value goes after the five key values because its placeholder comes last.
        if (sequencia >= 0) {
            sql += "and It.SEQUENCIA = ?";
            chave << sequencia;
        }
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quSTFaseAnterior");
        nfimp::Abre(q, sql, chave);
        const double v = q.Fields(0).AsFloat(), b = q.Fields(1).AsFloat();
        // Sums without a group by return one row even when no item matches, so absence shows in
        // the values and not in an empty result.
        if (v > 0 && b > 0) {
            valor = v;
            return b;
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscalImpressao.PossuiICMSSTRetFaseAnterior", e);
    }
    return 0;
}

// Returns the credit rate and puts the credit amount in valor. One query fetches both candidates,
// the company's rate (UGICMSCREDITO) and the operation's (OFICMSCREDITO), and column 0 decides
// between them. Amounts are summed per item: bases of 1000 and 500 at 2% give 20 + 10 = 30.
double TfmNotaFiscalImpressao::POssuiICMSCreditoItem(double& valor)
{
    valor = 0;
    try {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quCreditoICMS");
        nfimp::Abre(q,
                    QString("select max(coalesce(o.OFPERMITEICMSCREDITO, 'N')), max(e.UGICMSCREDITO), "
                            "sum(It.MEITBASEICMS * coalesce(e.UGICMSCREDITO, 0) / 100), max(o.OFICMSCREDITO), "
                            "sum(It.MEITBASEICMS * coalesce(o.OFICMSCREDITO, 0) / 100) from ACEM14IT It "
                            "join AFVC0901 o on o.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " left join EA e on e.CODIGO = It.MELOCAL where") +
                        nfikItensDoc + "and (o.OFICMSCREDITO > 0 or e.UGICMSCREDITO > 0)",
                    Chave());
        // The aggregate returns a row of nulls when no item qualifies. Column 0 is otherwise never
        // null because of its coalesce, so the null test is what detects "no items".
        if (q.IsEmpty() || q.Fields(0).IsNull())
            return 0;
        // max() over the flags picks 'S' over 'N', so a single item whose operation permits the
        // credit moves the whole document to the company's rate and amount.
        if (q.Fields(0).AsString() != "N") {
            valor = q.Fields(2).AsFloat();
            return q.Fields(1).AsFloat();
        }
        valor = q.Fields(4).AsFloat();
        return q.Fields(3).AsFloat();
    } catch (const std::exception&) {
        // valor may already hold an amount if reading the rate failed after it, so it is cleared
        // again to keep rate and amount both zero on failure.
        valor = 0;
        return 0;
    }
}

bool TfmNotaFiscalImpressao::PossuiProdutoImune()
{
    const double n = nfimp::Numero("select count(*) from ACEM14IT It join ACEC1101 p on p.CODIGO = It.CODIGOPRODUTO where "
                                   "It.DOCUMENTO = ? and (It.SERIE = '01' or It.SERIE starting with 'E') and p.PRIMUNE = 'S'",
                                   {T("DOCUMENTO").toLongLong()});
    // The customer's registration is required as well as an immune item, because the message built
    // from this answer prints CLINSCRICAOGP straight after its text.
    return n > 0 && !Vazio(T("CLINSCRICAOGP"));
}

// Counts items as PossuiProdutoImune does, on the certificate flag, but sets no condition on the
// customer.
bool TfmNotaFiscalImpressao::PossuiProdutoCertificado()
{
    return nfimp::Numero("select count(*) from ACEM14IT It join ACEC1101 p on p.CODIGO = It.CODIGOPRODUTO where "
                         "It.DOCUMENTO = ? and (It.SERIE = '01' or It.SERIE starting with 'E') and p.PRCERTIFICADO = 'S'",
                         {T("DOCUMENTO").toLongLong()}) > 0;
}

QString TfmNotaFiscalImpressao::RetornaMensagemCadastroItens()
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMensagemItens");
    // distinct prints a message once however many items share it. CODIGO is selected as well, so
    // two records with equal text but different codes both remain; it also fixes the order and is
    // not printed.
    nfimp::Abre(q,
                QString("select distinct m.DESCRICAO, m.MENSAGEM_1, m.MENSAGEM_2, m.MENSAGEM_3, m.MGTEXTO, m.CODIGO from "
                        "ACEM14IT It join ACEC1101 p on p.CODIGO = It.CODIGOPRODUTO join ALFC2601 m on m.CODIGO = p.MGCODIGO "
                        "where") + nfikItensDoc + "order by m.CODIGO",
                Chave());
    return nfimpMensagemRegistro(q, OpcaoLayout(293) == "Sim");
}

// Collects the messages of the items' operations, leaving out the one with code excluir. The
// caller passes the document's own message code here.
QString TfmNotaFiscalImpressao::RetornaMensagemOperacaoItens(const QString& excluir)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMensagemOperacoes");
    QVariantList v = Chave();
    // Bound last, since the placeholder for the excluded code follows the five of the item filter.
    v << excluir;
    // "is distinct from" yields true or false even against null, where a plain <> would yield
    // unknown and drop the row. The OBSERVACAO_PRODUTO filter spells out its null case for the
    // same reason.
    nfimp::Abre(q,
                QString("select distinct m.DESCRICAO, m.MENSAGEM_1, m.MENSAGEM_2, m.MENSAGEM_3, m.MGTEXTO, m.CODIGO from "
                        "ACEM14IT It join AFVC0901 o on o.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " join ALFC2601 m on m.CODIGO = o.COD_MENSAGEM "
                        "where") + nfikItensDoc +
                    "and (It.OBSERVACAO_PRODUTO <> 'COLECAO FECHADA' or It.OBSERVACAO_PRODUTO is null) and "
                    "m.CODIGO is distinct from ? order by m.CODIGO",
                v);
    return nfimpMensagemRegistro(q, OpcaoLayout(293) == "Sim");
}

QString TfmNotaFiscalImpressao::RetornaTotalPorCFOP()
{
    const QString modo = OpcaoLayout(213);
    const bool descritivo = modo == "Descritivo";
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTotalCFOP");
    // The second column is the description in "Descritivo" mode and an empty constant otherwise.
    // That keeps four columns in both modes, so the group by positions and the field indexes below
    // hold. Without the constant, the totals would shift to other positions.
    nfimp::Abre(q,
                QString("select o.COD_NATUREZA, %1 sum(It.VALOR_TOTAL_UNIT), sum(It.TOTAL_IPI_ITEM) from ACEM14IT It "
                        "left join AFVC0901 o on o.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " left join ACEC1101 p on p.CODIGO = It.CODIGOPRODUTO "
                        "where")
                        .arg(descritivo ? "o.DESC_NATUREZA," : "cast('' as varchar(1)),") +
                    nfikItensDoc +
                    "and (p.COM_FAB_S_FS <> '7' or p.COM_FAB_S_FS is null) and (It.MEITSERVICO <> 'S' or It.MEITSERVICO "
                    "is null) and (It.OBSERVACAO_PRODUTO <> 'COLECAO FECHADA' or It.OBSERVACAO_PRODUTO is null) "
                    "group by 1, 2 order by 1, 2",
                Chave());
    QList<TotalCFOP> grupos;
    for (q.First(); !q.Eof(); q.Next())
        grupos << TotalCFOP{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsFloat(), q.Fields(3).AsFloat()};
    // The formatting happens in TextoTotaisPorCFOP, which also gets the document's own nature and
    // freight; this method only gathers the groups.
    return TextoTotaisPorCFOP(grupos, modo, T("COD_NATUREZA"), N("FRETE"));
}

// Builds the block as a list of lines. The blocks below run in print order, so moving one moves
// its text on the invoice. Most depend on layout options and document fields, and the method also
// alters the ISSQN label, so it does more than return text.
QStringList TfmNotaFiscalImpressao::ComporInformacoesComplementares()
{
    TraceScope t("TfmNotaFiscalImpressao.qrdbInfoComplementares");
    QStringList b;
    // Drops blank text. Blocks that push to b directly skip this test and can add an empty line.
    auto soma = [&b](const QString& l) {
        if (!Vazio(l))
            b << l;
    };
    if (OpcaoLayout(129) != QString::fromUtf8("Não") && EA("NFE") == "S" && !Vazio(T("FFONE1")))
        b << "Fone Transportadora:" + T("FFONE1");
    if (T("OFCUPOMFISCAL") == "X" && !Vazio(T("MEMSGDEVOLUCAO"))) {
        b << QString::fromUtf8("Devolução parcial da nota fiscal nº ") + T("MEMSGDEVOLUCAO");
        b << QString::fromUtf8("Base de cálculo ICMS por substituição R$ ") + T("MEMSGBCIST") + " para o Valor de R$ " +
                 T("MEMSGVALORST");
        b << QString::fromUtf8("Base de cálculo ICMS proprio ") + T("MEMSGBCICMS") + " para o Valor de R$ " + T("MEMSGVALORICMS");
        b << QString::fromUtf8("Base de cálculo IPI ") + T("MEMSGBCIPI") + " para o Valor de R$ " + T("MEMSGVALORIPI");
    }
    // One option value picks at most one branch of the chain below. It is kept because the ICMS-ST
    // block further down tests the same option for other values.
    const QString l227 = OpcaoLayout(227);
    if (l227 == "Mensagem de ICMS Diferencial") {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quICMSDiferencial");
        // The amount is computed per item and added up, while the rate is the highest one found. A
        // base of 1000 at 5 adds 1000 * 5 / 100 = 50.
        nfimp::Abre(q, QString("select sum(It.MEITBASEICMS * o.OFICMSDIFERENCIAL / 100), max(o.OFICMSDIFERENCIAL) from "
                               "ACEM14IT It join AFVC0901 o on o.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " where") +
                           nfikItensDoc + "and o.OFICMSDIFERENCIAL > 0",
                    Chave());
        soma(TextoICMSDiferencial(q.Fields(0).AsFloat(), q.Fields(1).AsFloat()));
    } else if (l227 == "Mensagem de Diferimento de ICMS") {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quDiferimento");
        nfimp::Abre(q, QString("select sum(It.MEITICMSVALORDIF), max(o.OFPERCDIFERIMENTO) from ACEM14IT It join AFVC0901 o "
                               "on o.COD_OP = " + chaves::SQLOperacao("It.MEITCFOP") + " where") +
                           nfikItensDoc + "and o.OFPERCDIFERIMENTO > 0",
                    Chave());
        soma(TextoDiferimentoICMS(q.Fields(0).AsFloat(), q.Fields(1).AsFloat()));
    } else if (l227 == "Mensagem Valor Aproximado dos Tributos") {
        // dmFiscal() can be null; the tax message is then left out.
        if (dmFiscal())
            soma(dmFiscal()->RetornaMensagemIBPT(N("MEVALORIBPTFED"), N("MEVALORIBPTEST"), N("MEVALORIBPTMUN"),
                                                 N("MEVALORTOTALIMPOSTOS"), N("TOTAL_PRODUTOS")));
    } else if (l227 == QString::fromUtf8("Mensagem Área de Livre Comércio - Zona Franca") && N("MEVALORDESONERACAO") > 0 &&
               !Vazio(T("CLSUFRAMA"))) {
        // The city is normalised to match the capitals in the table; the state is compared as
        // stored.
        const QString estado = T("DESREMESTADO"), cidade = T("DESREMCIDADE").toUpper().trimmed();
        for (const nfiZonaFranca& z : nfiZonasFrancas()) {
            if (estado != z.estado || !z.cidades.contains(cidade))
                continue;
            // Two lines at once: the Suframa registration, then the nature of the operation. The
            // optional discount line and the fixed texts of the matching entry follow.
            b << QString::fromUtf8("Empresa Inscrita no Suframa nº:") + T("CLSUFRAMA") << T("DESC_NATUREZA");
            if (z.desconto)
                b << "Desconto de ICMS: R$" + F(N("MEVALORDESONERACAO"));
            b << z.linhas;
            break;
        }
    }
    // 4. three-party sale: the goods belong to the customer of the referenced invoice
    if (T("OFTRIANGULAR") == "S" && quProdutos.Active() && !quProdutos.IsEmpty() && !Vazio(P("MEITREFERENCIADOCUMENTO"))) {
        db::Query c(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTriangular");
        nfimp::Abre(c, "select NOME, CLENDERECO, CIDADE, ESTADO, CGC_CNPJ, CLIE from AUGC0301 where "
                       "CODIGO_CLIENTE = ?",
                    {P("MEITREFERENCIACLCODIGO")});
        if (!c.IsEmpty()) {
            // Fetches the date of the referenced invoice by its full key of branch, document,
            // customer, series and operation. If no valid date comes back, Qt formats it as an
            // empty string and the sentence is still added.
            const QVariant data = nfimp::Valor(
                "select first 1 DATA from ACEM14IT where MELOCAL = ? and DOCUMENTO = ? and COD_CLI = ? and SERIE = ? and "
                "COD_OP = ?",
                {P("MEITREFERENCIALOCAL"), P("MEITREFERENCIADOCUMENTO").toLongLong(), P("MEITREFERENCIACLCODIGO"),
                 P("MEITREFERENCIASERIE"), chaves::ValorOperacao(P("MEITREFERENCIAOFCODIGO"))});
            auto f = [&c](int i) { return c.Fields(i).AsString(); };
            b << "Mercadoria de propriedade da empresa " + f(0) + QString::fromUtf8(", endereço ") + f(1) +
                     QString::fromUtf8(", Município ") + f(2) + ", UF " + f(3) + ", CNPJ " + f(4) + ", I.E. " + f(5) +
                     ", vendida com a n/NF." + P("MEITREFERENCIADOCUMENTO") + " de " +
                     data.toDateTime().date().toString("dd/MM/yyyy") +
                     ", onde foram destacados todos os impostos, que ora estamos  remetendo por sua conta e ordem.";
        }
    }
    if (OpcaoLayout(278) == "Impostos Totalizados no Corpo NF") {
        // One printed tax line: label, tax code for NFRetornaImpostoPerc, document field with the
        // total, and the text between rate and amount. With a rate text of 11, the first entry
        // gives "INSS (11%):     R$ " followed by the formatted total.
        struct Corpo {
            const char* rotulo;
            const char* imposto;
            const char* campo;
            const char* meio;
        };
        for (const Corpo& c : {Corpo{"INSS (", "INSS", "MEVALORINSS", "%):     R$ "}, Corpo{"ISSQN (", "ISS", "METOTALISSQN", "%):     R$ "},
                               Corpo{"IRRF (", "IRRF", "MEVALORIR", "%):     R$ "}, Corpo{"COFINS (", "COFINS", "MEVALORCOFINS", "%): R$ "},
                               Corpo{"CSLL (", "CSLL", "MEVALORCSLL", "%):     R$ "}, Corpo{"PIS   (", "PIS", "MEVALORPIS", "%):     R$ "}}) {
            if (!(N(c.campo) > 0))
                continue;
            b << c.rotulo + NFRetornaImpostoPerc(c.imposto) + c.meio + F(N(c.campo));
            // ISS also has a label of its own in the layout. Once the tax is in this text, that
            // label is switched off and moved left of the page so the value does not appear twice.
            if (QString(c.imposto) == "ISS") {
                Liga("qrlaISSQN", false);
                El("qrlaISSQN").Left = -100;
            }
        }
    }
    // The document's message comes first, then the order's. Here the description is included
    // whatever option 293 says, and the long text is limited to its first 200 characters.
    for (const QString& codigo : {T("MGCODIGO"), T("MSGPEDIDO")}) {
        if (Vazio(codigo))
            continue;
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quMensagemRegistro");
        nfimp::Abre(q, "select DESCRICAO, MENSAGEM_1, MENSAGEM_2, MENSAGEM_3, cast(substring(MGTEXTO from 1 for 200) as "
                       "varchar(200)) from ALFC2601 where CODIGO = ?",
                    {codigo});
        if (!q.IsEmpty())
            soma(q.Fields(0).AsString() + q.Fields(1).AsString() + q.Fields(2).AsString() + q.Fields(3).AsString() +
                 q.Fields(4).AsString());
    }
    const QString l278 = OpcaoLayout(278);
    if ((l278 == QString::fromUtf8("Observações do Cliente no Rodapé") || l278 == QString::fromUtf8("Opção 2 e 8")))
        soma(T("OBSERVACAO_CLIENTE"));
    {
        // The ICMS credit statement. Rate and amount come either from the document totals or from
        // the items, depending on NFCALCULAPORITEM, and both paths end in the same sentence.
        double taxa = 0, valor = 0;
        bool poe = false;
        if (EA("NFCALCULAPORITEM") != "S") {
            // The operation's rate applies unless the operation is flagged "S"; the flag switches
            // to the company's rate. If neither case holds, taxa stays 0 and nothing is printed.
            if (N("OFICMSCREDITO") > 0 && T("OFPERMITEICMSCREDITO") != "S")
                taxa = N("OFICMSCREDITO");
            else if (T("OFPERMITEICMSCREDITO") == "S")
                taxa = nfimp::Numero("select UGICMSCREDITO from EA where CODIGO = ?", {T("LOCAL_DOC")});
            // A base of 1000 at 1.25% gives 1000 * 1.25 / 100 = 12.50.
            valor = N("BCI") * taxa / 100;
            // For an NF-e series a rate alone is enough, so the sentence can appear with an amount
            // of zero. Other series also need a positive base.
            poe = (taxa > 0 && N("BCI") > 0) || (SerieNFe(T("SERIE_DOC")) && taxa > 0);
        } else {
            taxa = POssuiICMSCreditoItem(valor);
            poe = (taxa > 0 && valor > 0) || (SerieNFe(T("SERIE_DOC")) && taxa > 0);
        }
        if (poe)
            b << QString::fromUtf8("PERMITE  O APROVEITAMENTO  DO CRÉDITO DE ICMS NO VALOR DE R$ ") + F(valor) +
                     QString::fromUtf8(" CORRESPONDENTE A ALÍQUOTA  DE  ") + db::FormatFloat("##0.##", taxa) +
                     "% NOS TERMOS DO ART. 23 DA LC 123";
    }
    if (EA("NFCALCULAPORITEM") == "S" && EA("NFE") == "S" &&
        (l227 == "Mensagem de ICMS-ST Fase Anterior" || l227 == "Sim + ICMS-ST Fase Anterior")) {
        double valor = 0;
        // -1 asks for the sums of the whole document. valor must start at 0, because the method
        // leaves it untouched when it finds nothing.
        const double base = PossuiICMSSTRetFaseAnterior(-1, valor);
        if (base > 0 && valor > 0)
            b << "NF-E EMITIDA NOS TERMOS DO ART. 211 DO DECR N 1.090-R/2002 (RICMS), BCR-ST FASE ANTERIOR: R$ " + F(base) +
                     " e ICMS-ST FASE ANTERIOR: R$" + F(valor);
    }
    if (!T("OBSERVACAO_NF").isEmpty() && OpcaoLayout(239) != QString::fromUtf8("Não"))
        b << quNotaFiscal.FieldByName("OBSERVACAO_NF").DisplayText();
    // The option is tested first, so the lookup in AATC01AO runs only for layouts that use it.
    if (OpcaoLayout(161) == "Remanufatura" &&
        nfimp::Texto("select AOREMANUFATURA from AATC01AO where AOCODIGO = ?", {T("AOCODIGO")}) == "R")
        soma(dmGlobal->RetornaObservacaoRemanufatura(T("AOCODIGO")));
    if (OpcaoLayout(214) != "Sim") {
        const QString m[5] = {T("MENSAGEM0"), T("MENSAGEM1"), T("MENSAGEM2"), T("MENSAGEM3"), T("MENSAGEM4")};
        const QString cfop = T("COD_NATUREZA"), l293 = OpcaoLayout(293);
        // Breaks a message into at most two lines of 30 characters: 45 characters give lines of 30
        // and 15. At most the first 60 are printed.
        auto partes = [&b](const QString& s) {
            if (s.isEmpty())
                return;
            b << s.mid(0, 30);
            if (s.size() > 30)
                b << s.mid(30, 30);
        };
        // Picks the natures whose second character is 3: "5301" takes this branch, "5102" does
        // not. The size test comes first because indexing a shorter string would be out of range.
        if (cfop.size() > 2 && cfop[1] == '3') {
            if (l293 == "Sim")
                partes(m[0]);
            partes(m[1]);
            partes(m[2]);
            for (int i = 3; i < 5; ++i)
                if (!m[i].isEmpty())
                    b << m[i];
        } else if (l293 == "Mesma Linha") {
            if (!(m[0] + m[1] + m[2] + m[3]).isEmpty())
                b << m[1] + m[2] + m[3] + m[4];
        } else {
            // MENSAGEM0 is included only when option 293 is "Sim"; otherwise the loop starts at
            // MENSAGEM1.
            for (int i = l293 == "Sim" ? 0 : 1; i < 5; ++i)
                if (!m[i].isEmpty())
                    b << m[i];
        }
    }
    const QString l130 = OpcaoLayout(130);
    // "Dias" is served by TextoCondicaoPagamentoNF, which replaces the description with the due
    // days, so the terms are not repeated here.
    if (l130 != QString::fromUtf8("Não") && l130 != "Dias" && l130 != QString::fromUtf8("Cabeçalho") && !Vazio(T("DESCRICAO")))
        b << QString::fromUtf8("Condição Pgto: ") + T("DESCRICAO") + " - " + T("TIPO_PAGAMENTO");
    if (T("ENTRADA_SAIDA") == "S") {
        const QString l131 = OpcaoLayout(131);
        // Tested before option 131, so with "C" the bank line appears even when that option is
        // "Não".
        if (EA("VLR_MVTO") == "C") {
            b << "Banco:" + NFRetornarBancoNome();
        } else if (l131 != QString::fromUtf8("Não")) {
            // The bank code is searched in three places: COBRANCA, then BCCODIGO, then the
            // receivable instalment with the lowest SEQUENCIA. The first non-blank one wins, and
            // the table is read only if both document fields are blank.
            QString banco = T("COBRANCA");
            if (Vazio(banco))
                banco = T("BCCODIGO");
            if (Vazio(banco))
                banco = nfimp::Texto("select first 1 NUMERO_DO_BANCO from ACRC5001 where NUMERO_DOCUMENTO = ? and "
                                     "CODIGO_CLIENTE = ? and CRSERIE = ? and CODIGO_FILIAL = ? order by SEQUENCIA",
                                     {chaves::TextoDocumento(T("DOCUMENTO")), T("COD_CLI"), T("SERIE_DOC"), T("LOCAL_DOC")});
            QString l = " Banco:" + banco;
            if (l131 == "Nome (Conta)")
                l += " - " + nfimp::Texto("select NOME_BANCO from AUGC0901 where CODIGO_BANCO = ?", {banco});
            else if (l131 == QString::fromUtf8("Agência/Conta (Cadastro)"))
                l += " - " + TextoAgenciaConta(banco);
            b << l;
        }
        const QString l202 = OpcaoLayout(202);
        if (l202 != "Ocultar") {
            const QString ent = T("CODIGO_ENTREGA"), titulo = OpcaoLayout(298);
            // Delivery data has an order of preference: a separate delivery record, then the
            // customer's delivery address, then, only with option 202 "Sim", the customer's main
            // address. Code "01" and addresses of five characters or fewer do not count as a
            // separate record.
            if (!Vazio(ent) && ent != "01" && T("ENTENDERECO").size() > 5) {
                // A configured title takes a line of its own with the name below it; without one,
                // name and label share a line.
                if (!Vazio(titulo))
                    b << titulo << T("ENTNOME");
                else
                    b << "Entrega  : " + T("ENTNOME");
                b << "End.     : " + T("ENTENDERECO") + " - Bairro: " + T("ENTBAIRRO") + " - CEP: " + T("ENTCEP");
                b << "Cidade/UF: " + T("ENTCIDADE") + "/" + T("ENTESTADO");
                const QString cnpj = T("ENTCNPJ");
                // An input mask without digits, or one filled with zeros, counts as no CNPJ.
                if (!Vazio(cnpj) && cnpj != "  .   .   /    -  " && cnpj != "00.000.000/0000-00")
                    b << "CNPJ: " + cnpj;
                if (!Vazio(T("ENTINSCEST")))
                    b << "Insc.Est.: " + T("ENTINSCEST");
            } else if (!Vazio(T("ENDERECO_ENTREGA")) && T("ENDERECO_ENTREGA").toUpper() != "O MESMO") {
                if (l202 == "Sim")
                    b << QString::fromUtf8("Razão Social:") + T("CLINOME");
                b << "Entrega: " + T("ENDERECO_ENTREGA") + ", " + T("CLENTREGANUMERO") + " " + T("CLENTREGACOMPLEMENTO") +
                         " - Bairro: " + T("BAIRRO_ENTREGA") + " - CEP: " + T("CEP_ENTREGA");
                b << "         Cidade/UF: " + T("CIDADE_ENTREGA") + "/" + T("ESTADO_ENTREGA");
            } else if (l202 == "Sim") {
                b << QString::fromUtf8("Razão Social:") + T("CLINOME");
                b << "Entrega  : " + T("CLIENDERECO") + " - Bairro: " + T("CLIBAIRRO") + " - CEP: " + T("CLICEP");
                b << "Cidade/UF: " + T("CLICIDADE") + "/" + T("CLIESTADO");
            }
        }
    }
    {
        const QString pedido = OpcaoLayout(133) != QString::fromUtf8("Não") && !Vazio(T("COD_PEDIDO"))
                                   ? "Pedido: " + T("COD_PEDIDO") : QString();
        QString vendedor;
        const QString l132 = OpcaoLayout(132);
        // Without dmVendas the operation is treated as not being an entry, so the seller can still
        // be printed.
        const bool entrada = dmVendas() && dmVendas()->TipoOperacaoEntrada(T("OPERACAO_DOC"));
        if (l132 != QString::fromUtf8("Não") && l132 != "Representante" && !Vazio(T("VENDEDOR_DOC")) && !entrada) {
            // A trade name shorter than three characters gives way to the full name, provided that
            // one has at least three. If both are short, the trade name is used.
            if (T("NOMEFANTASIAVENDEDOR").trimmed().size() < 3 && T("NOMEVENDEDOR").trimmed().size() > 2)
                vendedor = "Vendedor: " + T("NOMEVENDEDOR");
            else
                vendedor = "Vendedor: " + T("NOMEFANTASIAVENDEDOR");
        } else if (l132 == "Representante" && EA("NFE") == "S" && !Vazio(T("COD_REPRES"))) {
            vendedor = "Representante: " + T("REPNOME");
        }
        // Added whether or not either part was filled, so with neither the line is just the three
        // separating spaces.
        b << pedido + "   " + vendedor;
    }
    soma(OpcaoLayout(137));
    if (T("TIPO_OP") != "6") {
        // bSubstituicao and bIsento are only read here; they must be up to date before this method
        // runs, or the ST and exemption texts will not match the invoice.
        if (bSubstituicao)
            soma(OpcaoLayout(139));
        if (bIsento)
            soma(OpcaoLayout(192));
    }
    // The document's own message code is passed as the exclusion, so the items do not bring that
    // message in a second time. The result is one entry that may hold several messages split by
    // carriage returns.
    if (EA("NFCALCULAPORITEM") == "S")
        b << RetornaMensagemOperacaoItens(T("COD_MENSAGEM"));
    if (OpcaoLayout(228) == "Sim")
        soma(nfimp::Texto("select VOTEXTO from AVEC85VO where VECODIGO = ?", {T("COD_PEDIDO")}));
    // The option text is tested first, which saves the item count when there is nothing to print.
    if (!Vazio(OpcaoLayout(215)) && PossuiProdutoImune())
        b << OpcaoLayout(215) + QString::fromUtf8(" Inscrição GP:") + T("CLINSCRICAOGP");
    if (!Vazio(OpcaoLayout(370)) && PossuiProdutoCertificado())
        b << OpcaoLayout(370);
    if (EA("NFE") == "S" || EA("NFSE") == "S") {
        // Text typed for this invoice is read under sequence -2, while qrbnBaseAfterPrint passes
        // "-1" for the finished block. Keep the two apart, or the printed block could come back as
        // typed text in the next printing.
        QString digitado = nfimp::Texto("select OBTEXTO from AUGC70OB where OBCODIGO = ? and OBID = 'M' and OBSEQUENCIA = -2",
                                        {ChaveObservacao()});
        if (Ligado("qrteCondicaoPgto") && l130 != QString::fromUtf8("Cabeçalho"))
            digitado += " " + T("DESCRICAO");
        b << digitado;
    }
    // Shows the finished text for diagnosis; the returned list is not changed.
    if (bDetectarErroSQL)
        MostraAviso(b.join("\r"));
    return b;
}

void TfmNotaFiscalImpressao::qrbnBaseAfterPrint()
{
    // Saves what the memo holds, so the memo must already contain the block when this handler
    // runs. Without dmVendas, or when both electronic flags are off, nothing is stored.
    if ((EA("NFE") == "S" || EA("NFSE") == "S") && dmVendas())
        dmVendas()->InserirObservacaoAdicionalTabela(ChaveObservacao(), "-1", "M",
                                                     Memo("qrdbInfoComplementares").join("\r\n").trimmed());
}

// ---------------------------------------------------------------- instalments and payment block

QString TfmNotaFiscalImpressao::TextoAgenciaConta(const QString& banco)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quAgenciaConta");
    nfimp::Abre(q, "select BCNUMERO, NOME_BANCO, COD_AGENCIA, NUMERO_CONTA_CORRENTE, BCDIGAGENCIACONTA from AUGC0901 "
                   "where CODIGO_BANCO = ?",
                {banco});
    // The empty string tells callers that the bank is unknown; NFRetornarBancoNome relies on it to
    // fall back to the plain name.
    if (q.IsEmpty())
        return {};
    auto c = [&q](int i) { return q.Fields(i).AsString(); };
    // The result begins with a space. Number 1, name X, agency 1234, account 567 and digit 8 give
    // " 1 - X - Agência: 1234- Conta: 567-8".
    return " " + c(0) + " - " + c(1) + QString::fromUtf8(" - Agência: ") + c(2) + "-" + " Conta: " + c(3) + "-" + c(4);
}

QString TfmNotaFiscalImpressao::NFRetornarBancoNome()
{
    QString r;
    if (OpcaoLayout(131) == QString::fromUtf8("Agência/Conta (Cadastro)")) {
        const QString banco = nfimp::Texto("select first 1 NUMERO_DO_BANCO from ACRC5001 where NUMERO_DOCUMENTO = ? and "
                                           "CRSERIE = ? and CODIGO_FILIAL = ? and CODIGO_CLIENTE = ?",
                                           {chaves::TextoDocumento(T("DOCUMENTO")), T("SERIE_DOC"), T("LOCAL_DOC"), T("COD_CLI")});
        // Account details are shown only for a bank flagged for printing on the invoice; otherwise
        // r stays empty and the next step supplies code and name.
        if (nfimp::Texto("select BCIMPRESSAONF from AUGC0901 where CODIGO_BANCO = ?", {banco}) == "S")
            r = TextoAgenciaConta(banco);
    }
    if (r.isEmpty()) {
        // Descending order takes the instalment with the highest SEQUENCIA, whereas the bank
        // lookups of ComporInformacoesComplementares and TextoBanco take the lowest.
        const QString banco = nfimp::Texto("select first 1 NUMERO_DO_BANCO from ACRC5001 where NUMERO_DOCUMENTO = ? and "
                                           "CODIGO_FILIAL = ? and CODIGO_CLIENTE = ? order by SEQUENCIA desc",
                                           {chaves::TextoDocumento(T("DOCUMENTO")), T("LOCAL_DOC"), T("COD_CLI")});
        r = banco + " - " + nfimp::Texto("select NOME_BANCO from AUGC0901 where CODIGO_BANCO = ?", {banco});
    }
    return r;
}

// Builds the bank text of the payment block from option 131: registered account, code and name
// from the first instalment, or, for any other value, the COBRANCA field as it stands.
QString TfmNotaFiscalImpressao::TextoBanco()
{
    const QString modo = OpcaoLayout(131);
    if (modo == QString::fromUtf8("Agência/Conta (Cadastro)")) {
        const QString banco = T("BCCODIGO");
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quBancoNF");
        nfimp::Abre(q, "select BCIMPRESSAONF, NOME_BANCO, BCNUMERO, COD_AGENCIA, NUMERO_CONTA_CORRENTE from AUGC0901 where "
                       "CODIGO_BANCO = ?",
                    {banco});
        // A bank that is missing or not flagged for printing gives a single space, not an empty
        // string; a caller testing for emptiness must allow for that.
        if (q.IsEmpty() || q.Fields(0).AsString() != "S")
            return " ";
        return "Banco: " + q.Fields(1).AsString() + "-" + q.Fields(2).AsString() + "-" + q.Fields(3).AsString() + "-" +
               q.Fields(4).AsString();
    }
    if (modo == "Nome (Conta)") {
        const QString banco = nfimp::Texto("select first 1 NUMERO_DO_BANCO from ACRC5001 where NUMERO_DOCUMENTO = ? and "
                                           "CODIGO_CLIENTE = ? and CODIGO_FILIAL = ? order by SEQUENCIA",
                                           {chaves::TextoDocumento(T("DOCUMENTO")), T("COD_CLI"), T("LOCAL_DOC")});
        return "Banco: " + banco + " - " + nfimp::Texto("select NOME_BANCO from AUGC0901 where CODIGO_BANCO = ?", {banco});
    }
    return "Banco: " + T("COBRANCA");
}

QString TfmNotaFiscalImpressao::TextoCobranca(const QString& proprio)
{
    // proprio is the fallback in both exits: when there is no billing address or its element is
    // off, and when the formatted address comes back empty.
    if (Vazio(T("ENDERECO_COBRANCA")) || !Ligado("qrteCobranca"))
        return proprio;
    const QString t = TextoEnderecoCobranca(OpcaoLayout(233), T("ENDERECO_COBRANCA"), T("BAIRRO_COBRANCA"), T("CEP_COBRANCA"),
                                            T("CIDADE_COBRANCA"), T("ESTADO_COBRANCA"));
    return t.isEmpty() ? proprio : t;
}

QString TfmNotaFiscalImpressao::TextoCidadeCobrancaNF() { return TextoCidadeCobranca(T("CIDADE_COBRANCA"), T("ESTADO_COBRANCA")); }

QString TfmNotaFiscalImpressao::TextoCondicaoPagamentoNF(const QString& descricao)
{
    QString d = descricao;
    // "Dias" swaps the description for the days worked out by dmVendas; if that module is absent,
    // the description passed in is kept.
    if (OpcaoLayout(130) == "Dias" && dmVendas())
        d = dmVendas()->RetornaDiasVencimento(T("DOCUMENTO"), T("COD_CLI"), T("LOCAL_DOC"), T("TAB_VENC"));
    return TextoCondicaoPagamento(d, T("TIPO_OP"), OpcaoLayout(237));
}

// Fills the options and document data, lets TextoFaturaSemParcelas settle the cases that need no
// instalments, and otherwise loads the instalments and hands them to TextoFatura. The text is
// returned and also copied to the footer label when that is on.
QString TfmNotaFiscalImpressao::qrlaFaturaPrint()
{
    OpcoesFatura o;
    // A value that is not a number becomes layout 0.
    o.layout = OpcaoLayout(205).toInt();
    o.legendas = OpcaoLayout(135) != QString::fromUtf8("Não");
    // The width of the element selects the separator: 2200 means the wide one. The tolerance
    // avoids an exact comparison of floating-point values.
    o.separadorLargo = std::abs(El("qrlaFatura").Width - 2200) < 0.001;
    o.vendaVista = T("TIPO_OP") == "1";
    o.codigoDestinatario = T("DESREMCODIGO");
    o.nomeDestinatario = T("DESREMNOME");
    o.numeroNota = T("DOCUMENTO");
    DocumentoFatura d;
    d.tipoOperacao = T("TIPO_OP");
    d.modo = T("MEMODO");
    // When dmVendas is not there to classify the operation, operation types 0, 5, A and D count as
    // entries.
    d.entrada = dmVendas() ? dmVendas()->TipoOperacaoEntrada(T("OPERACAO_DOC"))
                           : (d.tipoOperacao == "0" || d.tipoOperacao == "5" || d.tipoOperacao == "A" || d.tipoOperacao == "D");
    d.linha231 = OpcaoLayout(231);
    d.linha237 = OpcaoLayout(237);
    d.linha278 = OpcaoLayout(278);
    d.linha294 = OpcaoLayout(294);
    QString texto;
    // A true result means texto is already complete. The instalment query is then skipped and
    // qrmeVencimentos is not filled here.
    if (!TextoFaturaSemParcelas(d, o, texto)) {
        std::vector<ParcelaFatura> parcelas;
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quParcelasNF");
        // With "Não", instalments due on the issue date are left out. Both sides are cut down to
        // the day, so a time stored in either date does not affect the comparison.
        const bool semEmissao = OpcaoLayout(234) == QString::fromUtf8("Não");
        const QVariant emissao = quNotaFiscal.FieldByName("DATA").AsDateTime().date();
        // Entries read the payables (ACPC6001) and other operations the receivables (ACRC5001).
        // Both queries return number, sequence, due date and value in that order, because the loop
        // below reads by position; keep them aligned.
        if (d.entrada) {
            QString sql = "select NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, DATA_VCTO, VALOR_DCTO from ACPC6001 where "
                          "NUMERO_DOCUMENTO = ? and CODIGO_FORNECEDOR = ? and PGLOCAL = ?";
            QVariantList v{chaves::TextoDocumento(T("DOCUMENTO")), T("COD_CLI"), T("LOCAL_DOC")};
            if (semEmissao) {
                sql += " and cast(DATA_VCTO as date) <> ?";
                v << emissao;
            }
            nfimp::Abre(q, sql + " order by SEQUENCIA_DOCUMENTO", v);
        } else {
            // The order number takes the place of the document number in the first column, so it
            // reaches the invoice text without further changes.
            const bool pedido = OpcaoLayout(278) == QString::fromUtf8("Nº Pedido na Fatura");
            QString sql = QString("select %1, SEQUENCIA, DATA_VENCIMENTO, VALOR_DOCUMENTO from ACRC5001 where CODIGO_CLIENTE = ? "
                                  "and CRSERIE = ? and CODIGO_FILIAL = ?")
                              .arg(pedido ? "PEDIDO" : "NUMERO_DOCUMENTO");
            QVariantList v{T("COD_CLI"), T("SERIE_DOC"), T("LOCAL_DOC")};
            // In this mode the instalments are found by AOCODIGO and the original document number
            // instead of their own number. Each branch adds its conditions and values together, so
            // placeholders and arguments stay in step.
            if (EA("ATNOTARECIBO") == "F" && !Vazio(T("ACCODIGO"))) {
                sql += " and AOCODIGO = ? and CRDOCUMENTOORIGINAL = ?";
                v << T("ACCODIGO") << chaves::TextoDocumento(T("DOCUMENTO"));
            } else {
                sql += " and NUMERO_DOCUMENTO = ?";
                v << chaves::TextoDocumento(T("DOCUMENTO"));
            }
            // Comes after the branch above, since its placeholder must match the last value in the
            // list.
            if (semEmissao) {
                sql += " and cast(DATA_VENCIMENTO as date) <> ?";
                v << emissao;
            }
            nfimp::Abre(q, sql + " order by SEQUENCIA", v);
        }
        QStringList vencimentos;
        for (q.First(); !q.Eof(); q.Next()) {
            parcelas.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsDateTime().date(),
                                q.Fields(3).AsFloat()});
            // Gathered alongside the instalments so that the separate due-date element lists the
            // same rows in the same order.
            vencimentos << q.Fields(2).AsDateTime().date().toString("dd/MM/yy");
        }
        if (Ligado("qrmeVencimentos"))
            Linhas("qrmeVencimentos", vencimentos);
        texto = TextoFatura(d, parcelas, o);
    }
    if (Ligado("qrlaFaturaRodape"))
        Texto("qrlaFaturaRodape", texto);
    return texto;
}
