// The sweep: orders generated from a seed over the settings of the money road (lines, charges, discounts, the
// operations' tax switches, products with a reduced base or substitution, taxes by item or by document, items
// per invoice, terms, services among the products, both dialects), each typed through the order rules, queued,
// invoiced with its receivables, and every stored figure held against the oracle to the cent, with the
// invariants that hold in every setting: each invoice's receivables add up to its total, its total discount
// counts the order's share once, no error-log row.
//   MOR3_ORACULO_CASOS   how many cases (default 400), in batches of eight on one database each
//   MOR3_ORACULO_SEMENTE the seed (default 20261229), printed with every difference
//   MOR3_ORACULO_CASO    one case alone (its number), to look at it again
#include "support/DocumentosDoModulo.h"
#include "support/ModeloNovoBanco.h"
#include "support/Oraculo.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include "reportcentres/uProdutoRelatoriosFaturamento.h"
#include "invoicing/uServicosImpressaoNotaFiscal.h"
#include "platform/report/ApoioRelatorio.h"
#include "printing/uNotaFiscalLayout.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QApplication>
#include <QTimer>
#include <map>
#include <set>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using oraculo::Dec;

// Gera takes a case's dialect from numero / casosPorLote, SetUp takes a batch's from its
// parameter, and the suite's range is a division by this number. They agree because all of them
// use this one constant.
constexpr int casosPorLote = 8;

// An unset variable, text that is not a number, a number too large for an int, zero and negatives
// all give padrao. So a seed of 0 or a run of 0 cases can't be asked for: both fall back to their
// defaults.
int Ambiente(const char* nome, int padrao)
{
    bool ok = false;
    const int v = qEnvironmentVariable(nome).toInt(&ok);
    return ok && v > 0 ? v : padrao;
}

uint64_t Semente() { return uint64_t(Ambiente("MOR3_ORACULO_SEMENTE", 20261229)); }
// Read both when the suite's range is built and again in each batch, so the variable must keep its
// value for the whole run.
int Casos() { return Ambiente("MOR3_ORACULO_CASOS", 400); }

// ---------------------------------------------------------------- the registers of every case

// The demo's operations as a new installation has them: 1 a sale in the state, 2 to another state at the
// operation's 12 %, 3 with substitution (MVA 40 %, ST 18 %), 4 to a final consumer, 7 a plain consignment
// without instalments; the switches not named at what the register gives a new operation.
QStringList Cadastros()
{
    QStringList l{
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, PESSOA_FISICAOUJURIDICA, CLIE, CGC_CNPJ, ESTADO, CIDADE, "
        "TIPO_CLIENTE) values ('00001', 'Ana Lima', 'J', '123456789', '12.345.678/0001-95', 'SP', 'SAO PAULO', '1')",
    };
    struct Op {
        int codigo;
        const char *tipo, *natureza, *descricao, *cst;
        int icms;
        const char* assume;
        int subst, mva;
        const char* parcelas;
    };
    // These rates are written once per database, while a case's own updates touch just the
    // switches. Gera repeats the ICMS, MVA, ST and tax code of each operation for the oracle, so a
    // rate changed here must be changed in its switch too, or the two sides calculate from
    // different registers.
    const Op ops[] = {
        {1, "2", "05102", "VENDA DE MERCADORIA", "00", 18, "S", 0, 0, "S"},
        {2, "2", "06102", "VENDA PARA OUTRO ESTADO", "00", 12, "N", 0, 0, "S"},
        {3, "2", "05403", "VENDA COM SUBSTITUICAO", "10", 18, "S", 18, 40, "S"},
        {4, "1", "05102", "VENDA A CONSUMIDOR FINAL", "00", 18, "S", 0, 0, "S"},
        {7, "6", "05949", "SIMPLES REMESSA", "41", 0, "N", 0, 0, "N"},
    };
    // Each arg call fills the lowest places still open: the code takes %1, the four texts %2 to
    // %5, and the numbers follow. %4 stands twice, so the one description goes into both
    // DESC_OP_NF and DESC_NATUREZA.
    for (const Op& o : ops)
        l << QString("insert into AFVC0901 (COD_OP, TIPO_OP, COD_NATUREZA, DESC_OP_NF, DESC_NATUREZA, COD_TRIB, ICMS, "
                     "ASSUME_ICMS_SN, OFICMSSUBST, OFICMSSUBSTBASE, OFGERARPARCELAS, OFORIGEMDEVOLUCAO) values (%1, '%2', "
                     "'%3', '%4', '%4', '%5', %6, '%7', %8, %9, '%10', 'N')")
                 .arg(o.codigo)
                 .arg(o.tipo, o.natureza, o.descricao, o.cst)
                 .arg(o.icms)
                 .arg(o.assume)
                 .arg(o.subst)
                 .arg(o.mva)
                 .arg(o.parcelas);
    // There is no where clause, so this reaches every operation in the table and has to come after
    // the inserts above. It is the common ground of the batch; each case then overwrites twelve
    // columns per operation through its own updates.
    l << "update AFVC0901 set OFORIGEM = '0', OFFORMACF = '01', OFICMSZERO = 'S', VAL_ITEM_IPI = 'N', BASE_CALC_IPI = "
         "'N', SERVICO = 'N', CON_REV = 'R', OFCSTIPI = '53', OFCSTPIS = '01', OFCSTCOFINS = '01', OFICMSFRETE = 'N', "
         "OFEXCLUIRPEDIDO = 'N', OFICMSDESCONTO = 'N', OFICMSSEGURO = 'N', OFICMSOUTROS = 'N', OFIPIFRETE = 'N', "
         "OFIPIDESCONTO = 'N', OFIPISEGURO = 'N', OFIPIOUTROS = 'N', OFCALCIRRF = 'N', OFCALCINSS = 'N', OFCALCISSQN = "
         "'N', OFCALCCOFINS = 'N', OFCALCPIS = 'N', OFCALCCSLL = 'N', OFSRVPIS = 'N', OFSRVCSLL = 'N', OFSRVCOFINS = 'N', "
         "OFSRVIRRF = 'N', OFSRVINSS = 'N', OFCUPOMFISCAL = 'N', OFGERACAIXA = 'N', PERC_CALC = 0, FUNRURAL = 0, OFPIS = "
         "0, OFCOFINS = 0, OFCSLL = 0, OFISSQN = 0, OFIRRF = 0, OFINSS = 0, OFMARKUPMINIMO = 0, OFICMSDIFERENCIAL = 0, "
         "OFICMSCREDITO = 0, OFICMSSUBSTRED = 0";
    // The third column is the number of instalments. Gera derives the code from the same order
    // (index 3 is "04") and keeps its own list of 1, 1, 2 and 3 instalments for the oracle, so
    // rows can't be moved or altered here alone.
    const char* termos[][4] = {{"01", "A VISTA", "1", "0"}, {"02", "30 DIAS", "1", "30"},
                               {"03", "30/60 DIAS", "2", "30"}, {"04", "30/60/90 DIAS", "3", "30"}};
    for (const auto& t : termos)
        l << QString("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, "
                     "DIAS_3_MENSALIDADE, MEDIA_DD, TP_FATURAMENTO, TVINTERNET, TVCUPOMFISCAL, DP_DOC, DESCONTO, "
                     "ACRESCIMO) values ('%1', '%2', %3, '%4', '30', '30', '30', 'I', 'S', 'N', 0, 0, 0)")
                 .arg(t[0], t[1], t[2], t[3]);
    return l;
}

// ---------------------------------------------------------------- the generator

struct Caso {
    int numero = 0;
    int dialeto = 3;
    oraculo::Pedido pedido;
    QString termo;
    QString empresa;                     // the company's settings of the case
    QStringList operacoes;               // the operations' switches of the case
    QString descricao;
};

// The order of the codes counts. The order's operation is drawn with um(5) from the whole list, a
// line's own with um(4), which stops before the last entry: 7 can be the operation of an order but
// not one set on a single line. A new code put at the end would make 7 eligible for lines.
const int codigosOperacao[] = {1, 2, 3, 4, 7};

// The same seed and number give the same case, which is what lets one case be run alone. All draws
// come from one generator in sequence, so adding, removing or moving a draw changes everything
// drawn after it, and the case numbers of earlier runs then stand for other orders.
Caso Gera(int numero)
{
    // The factor keeps neighbouring seeds apart: seed 1, case 5 starts from 1000008 and seed 2,
    // case 5 from 2000011, so two seeds share no start as long as case numbers stay below 1000003.
    std::mt19937_64 r(Semente() * 1000003ULL + uint64_t(numero));
    // Gives 0 to n - 1 and needs n above zero. The plain remainder is used with a generator whose
    // sequence the C++ standard fixes, whereas the standard distributions may differ between
    // libraries and would make a case number mean different orders.
    auto um = [&r](int n) { return int(r() % uint64_t(n)); };
    // True for the draws 0 to porCento - 1 out of 0 to 99: chance(30) holds for 0 to 29. Where it
    // stands behind an && the draw is made only if the left side holds, so the number of draws
    // differs from case to case.
    auto chance = [&r](int porCento) { return int(r() % 100) < porCento; };
    Caso c;
    c.numero = numero;
    // Cases 0 to 7 get dialect 3, 8 to 15 dialect 1, and so on by turns. SetUp applies the same
    // rule to the batch number when it creates the database, and Lote asserts that the two agree.
    c.dialeto = (numero / casosPorLote) % 2 == 0 ? 3 : 1;
    oraculo::Pedido& p = c.pedido;
    // the company
    const int modo = um(3);
    // Three modes come out of one draw: 0 is "N", 1 is "S" alone and 2 is "S" together with "I" in
    // outros. The combination of "N" with "I" is not generated.
    p.empresa.porItem = modo == 0 ? "N" : "S";
    p.empresa.outros = modo == 2 ? "I" : "";
    const int porNota[] = {1, 2, 3, 19};
    p.empresa.produtosPorNota = porNota[um(4)];
    p.empresa.continua = p.empresa.produtosPorNota == 19 && chance(50);
    // A list of assignments that Empresa puts behind "update EA set". It grows by one more
    // assignment further down, once the term is known, so it must not end in a comma or carry a
    // where clause.
    c.empresa = QString("NFE = 'N', NFSE = 'N', NFIMPRESSAO = 'N', CRRELATORIOAPOSNF = 'N', NFCALCULAPORITEM = '%1', "
                        "NFCALCULAPORITEMOUTROS = %2, PRODUTOSPORNOTAFISCAL = %3, NFCONTINUA = '%4'")
                    .arg(p.empresa.porItem, p.empresa.outros.isEmpty() ? "null" : "'" + p.empresa.outros + "'")
                    .arg(p.empresa.produtosPorNota)
                    .arg(p.empresa.continua ? "S" : "N");
    // the operations, their switches varied
    for (int codigo : codigosOperacao) {
        // All five operations are varied, not just the order's, because a line may bring one of
        // its own. Starting from a fresh object leaves whatever a branch below doesn't set at the
        // oracle's default.
        oraculo::Operacao o;
        o.codigo = codigo;
        switch (codigo) {
        case 2:
            o.icms = 12;
            o.assumeIcms = "N";
            break;
        case 3:
            o.icms = 18;
            o.codTrib = "10";
            o.icmsSubst = 18;
            o.mva = 40;
            break;
        case 4:
            o.tipo = "1";
            o.icms = 18;
            break;
        case 7:
            o.tipo = "6";
            o.assumeIcms = "N";
            o.codTrib = "41";
            break;
        default:
            o.icms = 18;
        }
        const char* frete[] = {"N", "S", "I", "A"};
        o.baseCalcIpi = chance(30) ? "S" : "N";
        o.icmsFrete = frete[um(4)];
        o.icmsDesconto = chance(50) ? "S" : "N";
        o.icmsOutros = chance(30) ? "S" : "N";
        o.valItemIpi = chance(50) ? "S" : "N";
        o.somarFrete = chance(20) ? "N" : "S";
        // PIS and COFINS are switched on together, at 1,65 % and 7,6 %, and their service switches
        // are drawn only then. Otherwise the four stay at the oracle's defaults, which the update
        // below writes to the database all the same.
        if (chance(30)) {
            o.calcPis = o.calcCofins = "D";
            o.pis = Dec::Texto("1.65");
            o.cofins = Dec::Texto("7.6");
            o.srvPis = chance(50) ? "S" : "N";
            o.srvCofins = chance(50) ? "S" : "N";
        }
        // One object feeds the oracle here and the SQL below. A switch that is varied must reach
        // both, or the oracle would work from a setting the database doesn't have.
        p.operacoes[codigo] = o;
        // The update names all twelve columns even when a value is the default, because the cases
        // of a batch share a database and a switch left out would keep the previous case's value.
        // The first arg call fills %1 to %9, the second %10 to %12 and the last %13, so the
        // arguments must keep the order of the columns.
        c.operacoes << QString("update AFVC0901 set BASE_CALC_IPI = '%1', OFICMSFRETE = '%2', OFICMSDESCONTO = '%3', "
                               "OFICMSOUTROS = '%4', VAL_ITEM_IPI = '%5', OFCALCPIS = '%6', OFPIS = %7, OFSRVPIS = '%8', "
                               "OFCALCCOFINS = '%9', OFCOFINS = %10, OFSRVCOFINS = '%11', OFSOMARFRETE = '%12' where COD_OP = %13")
                           .arg(o.baseCalcIpi, o.icmsFrete, o.icmsDesconto, o.icmsOutros, o.valItemIpi, o.calcPis,
                                o.pis.Ponto(), o.srvPis, o.calcCofins)
                           .arg(o.cofins.Ponto(), o.srvCofins, o.somarFrete)
                           .arg(codigo);
    }
    p.operacao = codigosOperacao[um(5)];
    // the lines
    const int linhas = 1 + um(7);
    // A fifth of the cases may hold services. Within those, each line has a 40 % chance until two
    // services have been placed, so such a case can still come out with none.
    const bool comServicos = chance(20);
    int servicos = 0;
    for (int i = 0; i < linhas; ++i) {
        oraculo::Linha l;
        // Case 12 has the products K00012A, K00012B and so on, up to G with seven lines. The
        // number keeps codes from colliding among cases on one database, and the fixed width with
        // a single closing letter is what Relatorio relies on when it turns the first code into a
        // range.
        l.produto.codigo = QString("K%1%2").arg(numero, 5, 10, QChar('0')).arg(QChar('A' + i));
        l.produto.servico = comServicos && servicos < 2 && chance(40);
        servicos += l.produto.servico;
        // Reduced base, IPI and substitution type are drawn for goods only; a service keeps the
        // defaults of those fields and has its ICMS rate set to zero.
        if (!l.produto.servico) {
            l.produto.reducao = chance(25) ? Dec::Texto("41.67") : Dec();
            l.produto.ipi = chance(35) ? Dec(10) : Dec();
            l.produto.tipoSubTrib = chance(20) ? "F" : "T";
        } else {
            l.produto.icms = Dec();
        }
        // Whole quantities from 1 to 12. One line in ten gets a further half or quarter, so the
        // largest is 12,5 and fractions reach the rounding of the line totals.
        l.quantidade = Dec(1 + um(12));
        if (chance(10))
            l.quantidade += chance(50) ? Dec::Texto("0.5") : Dec::Texto("0.25");   // a part of a unit
        // From 1,00 to 300,99, drawn in cents so that the price is exact.
        l.valor = Dec::Centavos(100 + um(30000));
        // Zero stands twice in the list, so two lines in five carry no discount of their own on
        // average; the 12,5 brings in a rate with a fraction.
        const char* descontos[] = {"0", "0", "5", "10", "12.5"};
        l.desconto = Dec::Texto(descontos[um(5)]);
        // A line without this draw keeps its default operation. Roda passes VEITCFOP for a line
        // only when the code differs from 0.
        if (chance(25))
            l.operacao = codigosOperacao[um(4)];
        p.linhas.push_back(l);
    }
    // The lines' total has to be known before the discount is drawn, since the discount is a share
    // of it. It comes from the oracle's own TotalLinha, so it follows the same rounding as the
    // expected figures.
    Dec soma;
    for (const auto& l : p.linhas)
        soma += oraculo::TotalLinha(l);
    if (chance(50))
        p.frete = Dec::Centavos(100 + um(5000));
    if (chance(35))
        p.despesas = Dec::Centavos(50 + um(2000));
    // The draw is a percentage in hundredths, 0,00 to 14,99. With lines of 200,00 a draw of 1250
    // is 12,50 %, and 200 x 12,50 / 100 = 25,00. Rounding to the cent here gives the typed order
    // and the oracle the same amount to share out.
    if (chance(45))
        p.desconto = (soma * Dec::Centavos(um(1500)) / 100).Centavo();   // up to 15 % of the lines
    // a cash sale takes the cash term (any other asks first), and its receivable only when the company says so
    const int termo = p.operacao == 4 ? 0 : um(4);
    // Either branch writes CRGERAVISTA. The company row outlives the case, so without the null in
    // the other branch a cash sale could inherit the "S" of an earlier case in the batch.
    if (p.operacao == 4 && chance(50)) {
        p.empresa.crGeraVista = "S";
        c.empresa += ", CRGERAVISTA = 'S'";
    } else {
        c.empresa += ", CRGERAVISTA = null";
    }
    c.termo = QString("0%1").arg(termo + 1);
    // Indexed like the terms in Cadastros: index 2 is term "03", 30/60 days, with two instalments.
    // The database divides by its own QUANTAS_VEZES, the oracle by this number, so the two lists
    // must agree.
    const int parcelas[] = {1, 1, 2, 3};
    p.parcelas = parcelas[termo];
    // its description, to type it again by hand
    QStringList d;
    d << QString("case %1 (seed %2), dialect %3, op %4, by item %5%6, %7 per invoice%8, term %9")
             .arg(numero)
             .arg(Semente())
             .arg(c.dialeto)
             .arg(p.operacao)
             .arg(p.empresa.porItem, p.empresa.outros)
             .arg(p.empresa.produtosPorNota)
             .arg(p.empresa.continua ? " (no limit)" : "")
             .arg(c.termo);
    d << QString("freight %1, expenses %2, discount %3").arg(p.frete.Ponto(), p.despesas.Ponto(), p.desconto.Ponto());
    for (const auto& [codigo, o] : p.operacoes)
        d << QString("op %1: BASE_CALC_IPI %2 OFICMSFRETE %3 OFICMSDESCONTO %4 OFICMSOUTROS %5 VAL_ITEM_IPI %6 "
                     "PIS/COFINS %7 (services %8/%9) OFSOMARFRETE %10")
                 .arg(codigo)
                 .arg(o.baseCalcIpi, o.icmsFrete, o.icmsDesconto, o.icmsOutros, o.valItemIpi, o.calcPis, o.srvPis,
                      o.srvCofins, o.somarFrete);
    for (const auto& l : p.linhas)
        d << QString("%1%2: %3 x %4 -%5%%, reduction %6, IPI %7, own op %8")
                 .arg(l.produto.codigo, l.produto.servico ? " (service)" : "")
                 .arg(l.quantidade.Aproximado())
                 .arg(l.valor.Ponto(), l.desconto.Ponto(), l.produto.reducao.Ponto(), l.produto.ipi.Ponto())
                 .arg(l.operacao);
    c.descricao = d.join("\n  ");
    return c;
}

// ---------------------------------------------------------------- the classes still open

// The configurations that wait for a known fault to be mended, each named by the class it waits for: the sweep
// types them no more until the class is mended and its entry leaves this list. Keep it short; empty is the aim.
struct Espera {
    const char* classe;
    // It gets the oracle's result as well as the case, so a class can be recognised by what the
    // calculation yields (a certain tax above zero, say) and not just by its settings.
    std::function<bool(const Caso&, const oraculo::Resultado&)> afeta;
    QStringList figuras{};   // the figures it leaves out of the comparison ("order VALOR_TOTAL", "BCI"); none: the case
};

// Built once, on the first call. Lote tries the entries in order and stops at the first one that
// applies and names no figures, for that one sets the whole case aside. While the list is empty
// every case is compared in full.
const std::vector<Espera>& EsperamMenda()
{
    static const std::vector<Espera> lista{
    };
    return lista;
}

// ---------------------------------------------------------------- the printed invoice

// Where the invoice prints each total: its layout line of the left edge, and the place given it (mm), one total a
// line, right of everything else the form prints.
struct CampoImpresso {
    // The name does double duty: it is the key under which the printed text is returned and must
    // equal the column name in ACEM1401, by which Roda pairs it with the oracle's figure.
    const char* nome;
    int linhaEsquerda;   // the layout line of its left edge; the next line is its top
};
// The position in this array decides the row on the paper. The layout writer puts entry i at
// topoTotais + 6 x i mm and the reader turns the height back into i, so entries can be moved
// freely, as both sides follow.
const CampoImpresso camposImpressos[] = {
    {"BCI", 70}, {"TOTAL_ICMS", 60}, {"SUBST_TRIB", 62}, {"ICMS_SUBST", 64}, {"TOTAL_PRODUTOS", 66},
    {"FRETE", 68}, {"DESPESAS", 72}, {"TOTAL_IPI", 74}, {"TOTAL_DOC", 76},
};
constexpr double colunaTotais = 150, topoTotais = 20, passoTotais = 6;

// The branch's layout: every field at the form's corner but the totals, each alone on its line at the right.
void GravaLayoutDosTotais()
{
    // One entry for each layout line, in the order LinhasLayoutNotaFiscal gives them, since the
    // numbers used below are indexes into that list. Numeric lines get "0", which is what sends
    // the unplaced fields to the corner and keeps them out of the totals' column.
    QStringList l;
    for (const LinhaLayout& d : LinhasLayoutNotaFiscal())
        l << (d.tipo == TipoLinha::Verdade ? QString("False")
              : d.tipo == TipoLinha::Texto || d.tipo == TipoLinha::Opcao || d.tipo == TipoLinha::Nome ? QString()
                                                                                                      : QString("0"));
    l[36] = "90";
    l[37] = "150";
    for (size_t i = 0; i < std::size(camposImpressos); ++i) {
        l[camposImpressos[i].linhaEsquerda] = QString::number(colunaTotais);
        l[camposImpressos[i].linhaEsquerda + 1] = QString::number(topoTotais + passoTotais * double(i));
    }
    GravarLayoutNotaFiscal(ArquivoLayoutImpressao("01", "S", "01"), l);
}

// The invoice previewed as the print run previews it, saved to PDF and read back: each total's text, by its place.
std::map<QString, QString> TotaisImpressos(const QString& serie, const QString& documento, const QString& filial,
                                           const QString& operacao, const QString& cliente, const QString& pasta)
{
    std::map<QString, QString> r;
    // Both the result's path and the sign that a viewer has been dealt with. If it is still empty
    // after the preview, no viewer was caught and an empty map goes back, which Roda reports.
    QString pdf;
    // a viewer of an earlier print still waiting for its deletion is not this one's
    std::set<QWidget*> anteriores;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (dynamic_cast<TfmVisualizadorRelatorio*>(t))
            anteriores.insert(t);
    // A timer fires only while events are being processed, so it is started before Visualizar and
    // has to find the viewer during the calls below. It looks every 10 ms and does nothing until a
    // new viewer is visible.
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t);
                v && v->isVisible() && pdf.isEmpty() && !anteriores.count(t)) {
                // Set before the report is saved. Should the saving process events, the next tick
                // finds the path filled and doesn't save or close the same viewer a second time.
                pdf = pasta + "/nota" + documento + ".pdf";
                v->SalvarRelatorio(pdf, 8);
                v->bbSair->click();
            }
    });
    vigia.start();
    std::unique_ptr<INotaFiscalImpressao> f = ServicosImpressaoNotaFiscal().CriarNotaFiscalImpressao();
    f->AbrirDocumento(serie, documento, filial, operacao, cliente);
    f->TotalPaginas(QString::number(f->Preparar()));
    f->LimparServico();
    f->Visualizar();
    f->Fechar();
    vigia.stop();
    // Carries out the deletions that are waiting, so closed viewers don't pile up over the many
    // invoices of a batch. One that still survives is left out by the set taken at the start of
    // the next call.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (pdf.isEmpty())
        return r;
    for (const auto& w : apoio::Palavras(pdf)) {
        // Totals are looked for on the first page alone, and from 2 mm left of their column
        // onwards, which allows for a small shift of the text. Everything the form prints further
        // left is passed over.
        if (w.page != 1 || w.mm.left() < colunaTotais - 2)
            continue;
        // The height gives the row: a word whose top is at 38,4 mm yields 18,4 / 6 = 3,07, so row
        // 3, ICMS_SUBST. Words above or below the nine rows fail the range check, and a total
        // split into several words is joined in the order they are read.
        const int i = int(std::lround((w.mm.top() - topoTotais) / passoTotais));
        if (i >= 0 && i < int(std::size(camposImpressos)) &&
            std::fabs(w.mm.top() - (topoTotais + passoTotais * i)) < 3)
            r[camposImpressos[i].nome] += w.text;
    }
    return r;
}

// ---------------------------------------------------------------- the run and the comparison

class Varredura : public ::testing::TestWithParam<int> {
protected:
    // Each batch gets a folder and a database of its own, so batches don't depend on one another.
    // A failed ASSERT here skips the batch's cases, but TearDown still runs, so it has to cope
    // with members that were not yet created.
    void SetUp() override
    {
        pasta_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(pasta_->isValid());
        arquivo_ = pasta_->filePath("varredura.fdb");
        dialeto_ = GetParam() % 2 == 0 ? 3 : 1;
        // Both branches end with the same registers in the file before a session opens on it. For
        // dialect 3 the statements go along with the copy; for dialect 1 the model is copied first
        // and they are run one by one.
        if (dialeto_ == 3) {
            ASSERT_TRUE(test::CopiaModeloNovo(arquivo_, Cadastros()));
        } else {
            ASSERT_TRUE(test::CopiaBanco(test::ModeloNovoBanco(1).arquivo, arquivo_));
            for (const QString& s : Cadastros())
                test::ExecOn(arquivo_, s);
        }
        // The level against which Roda looks for new error rows. It is read before the session
        // opens, so a row logged during the opening shows up as a difference in the batch's first
        // compared case.
        errosIniciais_ = test::ScalarOn(arquivo_, "select count(*) from ARQLOGEXCEPT").toInt();
        // In place before the session, so it is there for questions asked while that opens. Its
        // failures are recorded with ADD_FAILURE, which doesn't end the test: the batch goes on
        // and is reported as failed.
        tela_ = std::make_unique<ui::ScriptedInteraction>();
        tela_->OnFailure = [](const QString& f) { ADD_FAILURE() << f.toStdString(); };
        dm_ = test::AbreSessaoSysdba(pasta_->path(), arquivo_);
        ASSERT_TRUE(dm_->Database1.Connected());
        GravaLayoutDosTotais();
    }
    void TearDown() override
    {
        // The data module goes first, while the scripted answers still exist, and the folder goes
        // last, after the connections are closed, because the database file lies inside it.
        dm_.reset();
        RegistrarLogin({});
        SetFuncaoEncerramento(nullptr);
        tela_.reset();
        test::FechaConexoes();
        // These flags are global to the process and would otherwise carry over into the next
        // batch.
        bGravaLog = bDesligarMensagens = false;
        pasta_.reset();
    }

    // The update touches every row of EA. The company's query is closed before it and opened again
    // after it, since an open dataset would go on showing the settings of the previous case.
    void Empresa(const QString& atribuicao)
    {
        dm_->quEmpresa.Close();
        test::ExecOn(arquivo_, "update EA set " + atribuicao);
        dm_->quEmpresa.Open();
    }

    // The figures of one case that differ from the oracle's, each as "<what>: stored <x>, oracle <y>".
    QStringList Roda(const Caso& c, const oraculo::Resultado& o);

    QString arquivo_;
    int dialeto_ = 3;
    int errosIniciais_ = 0;
    std::unique_ptr<QTemporaryDir> pasta_;
    std::unique_ptr<ui::ScriptedInteraction> tela_;
    std::unique_ptr<TdmGlobal> dm_;
};

// Runs a query from the constructor on and stands on its first row; callers walk on through q with
// Eof and Next. Values are bound by position, so there must be as many as there are "?" in the
// text. The replacement doesn't look at quotes: a "?" inside an SQL literal would become a
// parameter as well.
struct Leitura {
    std::unique_ptr<db::Query> q;
    Leitura(TdmGlobal& dm, const QString& sql, const QVariantList& valores) : q(dm.CriarIbQuery())
    {
        // "?" in order becomes :P0, :P1, ...
        QString texto;
        int n = 0;
        for (QChar ch : sql)
            texto += ch == '?' ? QString(":P%1").arg(n++) : QString(ch);
        q->SetSQLText(texto);
        for (int i = 0; i < valores.size(); ++i)
            q->ParamByName(QString("P%1").arg(i)).SetValue(valores[i]);
        q->Open();
    }
    double N(const char* c) const { return q->FieldByName(c).AsFloat(); }
    QString T(const char* c) const { return q->FieldByName(c).AsString().trimmed(); }
};

// The margin is there for the binary form of a double and not for rounding: a figure one cent off,
// or one stored with a stray third decimal, is reported. The name followed by a colon is the form
// Lote searches when it leaves figures out.
void Compara(QStringList& dif, const QString& oque, double gravado, Dec esperado)
{
    if (std::fabs(gravado - esperado.Aproximado()) > 0.000001)
        dif << QString("%1: stored %2, oracle %3").arg(oque).arg(gravado, 0, 'f', 6).arg(esperado.Ponto());
}

// The daily billing with receivables of the day, over the case's products: each item of a reported invoice with
// its value and quantity, paired by position with its invoice's instalments; every figure as stored and as the
// oracle has it.
template <class Gravadas>
QStringList Relatorio(const Caso& c, const oraculo::Resultado& o, const Gravadas& gravadas)
{
    QStringList dif;
    const oraculo::Operacao& op = c.pedido.operacoes.at(c.pedido.operacao);
    // Whether rows are expected depends on the type of the order's operation, not on the lines'
    // own. An order under operation 7 has type "6", so the report must then hold no item row at
    // all.
    const bool listada = op.tipo == "1" || op.tipo == "2" || op.tipo == "4" || op.tipo == "7";
    TFiltrosProdutoRelatorio f;
    f.relatorio = "Faturamento > Diário com Contas a Receber";
    f.dataDe = f.dataAte = QDate::currentDate();
    // K00012A without its last letter is K00012, and the range K00012A to K00012Z takes in all the
    // lines a case can have and no product of the other cases in the same database.
    const QString prefixo = c.pedido.linhas.front().produto.codigo.chopped(1);
    f.produtoDe = prefixo + "A";
    f.produtoAte = prefixo + "Z";
    f.opcoes = {true, false, false};
    db::MemTable itens, tela;
    ui::DBGrid grade;
    // Sets up the two tables and the grid, which is why CreateDataSet follows it: the fields have
    // to be defined before a table is created from them.
    DefineFatDiarioComContasReceb(itens, tela, grade);
    itens.CreateDataSet();
    tela.CreateDataSet();
    std::unique_ptr<db::Query> parcelas = dmGlobal->CriarIbQuery();
    TResultadosProdutoRelatorio r;
    r.JvMdFatDiarioComContasReceb = &itens;
    r.JvMdFatDiarioComContasRecebTela = &tela;
    r.quExec = parcelas.get();
    try {
        CarregaDadosDiarioNFContasReceber(f, r);
    } catch (const std::exception& e) {
        return {QString("the daily billing stopped: %1").arg(QString::fromUtf8(e.what()))};
    }
    // The next row for each document. A document seen for the first time starts at 0, and counting
    // them separately keeps the pairing right even if rows of different invoices alternate.
    std::map<QString, size_t> posicao;
    size_t linhas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (itens.FieldByName("Identificador").AsString() != "NF")
            continue;
        // Counted before any check, so rows of an unknown document or beyond the invoice's lines
        // also weigh in the total compared at the end.
        ++linhas;
        const QString documento = itens.FieldByName("Documento").AsString().trimmed();
        const auto g = gravadas.find(documento);
        if (g == gravadas.end()) {
            dif << "report: document " + documento + " not of the case";
            continue;
        }
        const size_t j = posicao[documento]++;
        const oraculo::Nota& n = o.notas[g->second.nota];
        const QString quem = QString("report invoice %1 row %2 ").arg(g->second.nota + 1).arg(j + 1);
        if (j >= n.linhas.size()) {
            dif << quem + "more rows than lines";
            continue;
        }
        const oraculo::LinhaNota& e = n.linhas[j];
        if (itens.FieldByName("Codigo").AsString() != e.produto)
            dif << quem + QString("product %1, oracle %2").arg(itens.FieldByName("Codigo").AsString(), e.produto);
        // the sale value: the line's gross value less its own discount and its share of the order's (none is
        // stored on the line), unrounded; the line's total to the cent
        const double venda = itens.FieldByName("VlrVenda").AsFloat();
        // indice leads from the invoice's line back to the order's, where quantity and price
        // stand. The product is left unrounded: 1,25 x 3,33 without a discount is expected as
        // 4,1625, although the stored line holds cents.
        const oraculo::Linha& pedida = c.pedido.linhas[size_t(e.indice)];
        Compara(dif, quem + "VlrVenda", venda, pedida.quantidade * pedida.valor - e.descontoProprio);
        // shown to the cent, the value is the stored line's (a half cent may show either way)
        if (j < g->second.linhas.size() && std::fabs(venda - g->second.linhas[j]) > 0.005 + 0.000001)
            dif << quem + QString("VlrVenda: %1 is not the stored line's %2").arg(venda).arg(g->second.linhas[j]);
        // the report's quantity is a whole number
        Compara(dif, quem + "Qtde", itens.FieldByName("Qtde").AsFloat(),
                Dec(int(std::lround(c.pedido.linhas[size_t(e.indice)].quantidade.Aproximado()))));
        // Row j carries instalment j, and rows beyond the last instalment carry zero: with three
        // lines and two instalments the third row is expected at 0. The stored instalments are
        // read by the same rule just below, so the report is held against both sources.
        const Dec parcela = j < n.parcelas.size() ? n.parcelas[j] : Dec();
        Compara(dif, quem + "VlrDocumento", itens.FieldByName("VlrDocumento").AsFloat(), parcela);
        const double gravada = j < g->second.parcelas.size() ? g->second.parcelas[j] : 0;
        if (std::fabs(itens.FieldByName("VlrDocumento").AsFloat() - gravada) > 0.000001)
            dif << quem + QString("VlrDocumento: not the stored instalment %1").arg(gravada);
    }
    size_t esperadas = 0;
    if (listada)
        for (const auto& n : o.notas)
            esperadas += n.linhas.size();
    if (linhas != esperadas)
        dif << QString("report: %1 item rows, oracle %2").arg(linhas).arg(esperadas);
    return dif;
}

// Writes the case's settings, products and order, has it invoiced, then reads back the order, its
// invoices, lines, receivables and report. Differences are collected rather than asserted, so one
// wrong figure doesn't hide the others. What a case writes stays in the batch's database, which is
// why each one sets everything it varies anew.
QStringList Varredura::Roda(const Caso& c, const oraculo::Resultado& o)
{
    QStringList dif;
    Empresa(c.empresa);
    for (const QString& s : c.operacoes)
        test::ExecOn(arquivo_, s);
    fixtures::PedidoVenda pv;
    pv.operacao = QString::number(c.pedido.operacao);
    pv.tabela = c.termo;
    pv.frete = c.pedido.frete.Aproximado();
    pv.despesas = c.pedido.despesas.Aproximado();
    pv.desconto = c.pedido.desconto.Aproximado();
    for (const oraculo::Linha& l : c.pedido.linhas) {
        const oraculo::Produto& pr = l.produto;
        // PCO_VENDA is 10 for every product because the price of the sale travels with the item.
        // The stock of 1000 is well above the largest line, 12,5. Rates come from the same object
        // the oracle reads.
        test::ExecOn(arquivo_, QString("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, TIPO_SUB_TRIB, PRIMUNE, "
                                       "PERCENTUAL_ICMS, ICMS_PARA_REDUCAO, AIQ_IPI, UNIDADE_MEDIDA, ESTOQUE, NO_VOLUMES, "
                                       "PCO_VENDA, SERV_ISSQN) values ('%1', 'Produto %1', '%2', '%3', 'N', %4, %5, %6, "
                                       "'UN', 1000, 0, 10, 0)")
                                   .arg(pr.codigo, pr.servico ? "7" : "1", pr.tipoSubTrib, pr.icms.Ponto(),
                                        pr.reducao.Ponto(), pr.ipi.Ponto()));
        fixtures::ItemVenda it{pr.codigo, l.quantidade.Aproximado(), l.valor.Aproximado(), l.desconto.Aproximado()};
        if (l.operacao != 0) {
            it.colunas = {"VEITCFOP"};
            it.valores = {QString::number(l.operacao)};
        }
        pv.itens.push_back(it);
    }
    QString numero;
    // When saving or invoicing throws there are no complete figures to compare, so the message
    // becomes the case's difference and the method returns; the batch then goes on with the next
    // case.
    try {
        numero = fixtures::GravaPedido(pv);
        fixtures::FaturaPedido(numero);
    } catch (const std::exception& e) {
        dif << QString("the run stopped: %1").arg(QString::fromUtf8(e.what()));
        return dif;
    }
    {
        Leitura ped(*dm_, "select VALOR_TOTAL from AVEC8501 where NUMERO_PEDIDO = ?", {numero});
        Compara(dif, "order VALOR_TOTAL", ped.N("VALOR_TOTAL"), o.valorTotalPedido);
    }
    // what each invoice stored, for the report
    struct Gravada {
        // The line values and instalments as the database has them, and in nota the index of the
        // oracle's invoice they were paired with. Relatorio needs both sides to tell a wrong
        // report from a wrong invoice.
        std::vector<double> linhas, parcelas;
        size_t nota = 0;
    };
    std::map<QString, Gravada> gravadas;   // by document number
    Leitura cab(*dm_,
                "select DOCUMENTO, SERIE_DOC, COD_CLI, FRETE, DESPESAS, DESCONTO_GERAL, TOTAL_PRODUTOS, MEVALORSERVICO, "
                "BCI, TOTAL_ICMS, SUBST_TRIB, ICMS_SUBST, RBCIIPI, TOTAL_IPI, MEVALORPIS, MEVALORCOFINS, MEVALORTOTALDESCONTO, "
                "TOTAL_DOC from "
                "ACEM1401 where COD_PEDIDO = ? order by DOCUMENTO",
                {numero});
    // Invoices are paired by position: the one with the lowest document number against the
    // oracle's first. k goes on counting past the oracle's last invoice, so after the loop it is
    // the number stored and a shortage can be told from it.
    size_t k = 0;
    for (; !cab.q->Eof(); cab.q->Next(), ++k) {
        if (k >= o.notas.size()) {
            dif << QString("invoice %1 more than the oracle's %2").arg(k + 1).arg(o.notas.size());
            continue;
        }
        const oraculo::Nota& n = o.notas[k];
        const QString nota = QString("invoice %1 ").arg(k + 1);
        // Read as a number to lose any leading zeros. Document 42 is keyed as "42" for the report,
        // while the print and the receivables are asked for "000042".
        const int documento = int(cab.N("DOCUMENTO"));
        const QString serie = cab.T("SERIE_DOC");
        Gravada& gravada = gravadas[QString::number(documento)];
        gravada.nota = k;
        struct Campo {
            const char* coluna;
            Dec esperado;
        };
        // The list serves twice: all of it against the stored columns, and those also named in
        // camposImpressos against the paper.
        const Campo campos[] = {{"FRETE", n.frete},
                                {"DESPESAS", n.despesas},
                                {"DESCONTO_GERAL", n.desconto},
                                {"TOTAL_PRODUTOS", n.produtos},
                                {"MEVALORSERVICO", n.servicos},
                                {"BCI", n.bci},
                                {"TOTAL_ICMS", n.icms},
                                {"SUBST_TRIB", n.baseSubst},
                                {"ICMS_SUBST", n.subst},
                                {"RBCIIPI", n.baseIpi},
                                {"TOTAL_IPI", n.ipi},
                                {"MEVALORPIS", n.pis},
                                {"MEVALORCOFINS", n.cofins},
                                {"MEVALORTOTALDESCONTO", n.totalDesconto},
                                {"TOTAL_DOC", n.total}};
        for (const Campo& f : campos)
            Compara(dif, nota + f.coluna, cab.N(f.coluna), f.esperado);
        // the printed invoice: each total as stored and as the oracle has it
        {
            const auto impressos = TotaisImpressos(serie, QString("%1").arg(documento, 6, 10, QChar('0')), "01",
                                                   QString::number(c.pedido.operacao), cab.T("COD_CLI"), pasta_->path());
            if (impressos.empty())
                dif << nota + "printed: no preview";
            if (qEnvironmentVariableIsSet("MOR3_ORACULO_CASO"))
                for (const auto& [campo, texto] : impressos)
                    std::cout << nota.toStdString() << "printed " << campo.toStdString() << " " << texto.toStdString()
                              << std::endl;
            for (const Campo& f : campos) {
                bool impresso = false;
                for (const auto& ci : camposImpressos)
                    impresso = impresso || QString(ci.nome) == f.coluna;
                if (!impresso)
                    continue;
                const auto i = impressos.find(f.coluna);
                // A total missing from the paper gives an empty text here and so counts as a
                // difference, even where the amount is zero.
                const QString texto = i == impressos.end() ? QString() : i->second;
                // The stored double is brought to whole cents before it is formatted, so 82,67
                // held as 82,669999 still reads "82,67". The comparison is of texts, which makes
                // the thousands point and the two decimals part of what is checked.
                const QString gravado = Dec::Centavos(std::llround(cab.N(f.coluna) * 100)).Virgula();
                if (texto != f.esperado.Virgula())
                    dif << nota + QString("printed %1: \"%2\", oracle %3").arg(f.coluna, texto, f.esperado.Virgula());
                if (texto != gravado)
                    dif << nota + QString("printed %1: \"%2\" is not the stored %3").arg(f.coluna, texto, gravado);
            }
        }
        // the lines
        Leitura li(*dm_,
                   "select CODIGOPRODUTO, VALOR_TOTAL_UNIT, MEITVALORDESCONTO, ICMS_ITEM, IPI_ITEM, MEITBASEICMS, "
                   "MEITVALORICMS, MEITBASESUBST, MEITVALORSUBST, MEITBASEIPI, TOTAL_IPI_ITEM, MEITPIS, MEITBASEPIS, MEITCOFINS, "
                   "MEITBASECOFINS from ACEM14IT where "
                   "DOCUMENTO = ? and SERIE = ? and COD_CLI = ? order by SEQUENCIA",
                   {documento, serie, cab.T("COD_CLI")});
        size_t j = 0;
        Dec descontosProprios;
        double descontosGravados = 0;
        for (; !li.q->Eof(); li.q->Next(), ++j) {
            if (j >= n.linhas.size()) {
                dif << nota + QString("line %1 %2 more than the oracle's").arg(j + 1).arg(li.T("CODIGOPRODUTO"));
                continue;
            }
            const oraculo::LinhaNota& e = n.linhas[j];
            const QString linha = nota + QString("line %1 ").arg(j + 1);
            if (li.T("CODIGOPRODUTO") != e.produto)
                dif << linha + QString("product %1, oracle %2").arg(li.T("CODIGOPRODUTO"), e.produto);
            const Campo colunas[] = {{"VALOR_TOTAL_UNIT", e.total},     {"MEITVALORDESCONTO", e.descontoProprio},
                                     {"ICMS_ITEM", e.aliqIcms},         {"IPI_ITEM", e.aliqIpi},
                                     {"MEITBASEICMS", e.baseIcms},      {"MEITVALORICMS", e.icms},
                                     {"MEITBASESUBST", e.baseSubst},    {"MEITVALORSUBST", e.subst},
                                     {"MEITBASEIPI", e.baseIpi},        {"TOTAL_IPI_ITEM", e.ipi},
                                     {"MEITPIS", e.pis},                {"MEITBASEPIS", e.basePis},
                                     {"MEITCOFINS", e.cofins},          {"MEITBASECOFINS", e.baseCofins}};
            for (const Campo& f : colunas)
                Compara(dif, linha + f.coluna, li.N(f.coluna), f.esperado);
            // Kept for Relatorio at the same index as the oracle's line; lines beyond the oracle's
            // have already been skipped above.
            gravada.linhas.push_back(li.N("VALOR_TOTAL_UNIT"));
            descontosProprios += e.descontoProprio;
            descontosGravados += li.N("MEITVALORDESCONTO");
        }
        if (j < n.linhas.size())
            dif << nota + QString("%1 lines, oracle %2").arg(j).arg(n.linhas.size());
        // the total discount counts the order's share once, whatever the figures
        if (std::fabs(cab.N("MEVALORTOTALDESCONTO") - (cab.N("DESCONTO_GERAL") + descontosGravados)) > 0.005)
            dif << nota + QString("MEVALORTOTALDESCONTO %1 is not DESCONTO_GERAL %2 + the lines' own %3")
                              .arg(cab.N("MEVALORTOTALDESCONTO"))
                              .arg(cab.N("DESCONTO_GERAL"))
                              .arg(descontosGravados);
        // the receivables
        Leitura rec(*dm_,
                    "select VALOR_DOCUMENTO from ACRC5001 where NUMERO_DOCUMENTO = ? and CRSERIE = ? order by SEQUENCIA",
                    {QString("%1").arg(documento, 6, 10, QChar('0')), serie});
        std::vector<double> parcelas;
        double soma = 0;
        for (; !rec.q->Eof(); rec.q->Next()) {
            parcelas.push_back(rec.N("VALOR_DOCUMENTO"));
            gravada.parcelas.push_back(parcelas.back());
            soma += parcelas.back();
        }
        // Holds stored figures against each other, apart from the oracle's amounts. Where the
        // oracle expects no instalments the sum has nothing to match, and the comparison of the
        // counts below covers that invoice.
        if (!n.parcelas.empty() && std::fabs(soma - cab.N("TOTAL_DOC")) > 0.005)
            dif << nota + QString("receivables add up to %1, TOTAL_DOC %2").arg(soma, 0, 'f', 2).arg(cab.N("TOTAL_DOC"));
        // With different counts the positions no longer correspond, so only the counts are
        // reported and the amounts are not compared.
        if (parcelas.size() != n.parcelas.size())
            dif << nota + QString("%1 instalments, oracle %2").arg(parcelas.size()).arg(n.parcelas.size());
        else
            for (size_t i = 0; i < parcelas.size(); ++i)
                Compara(dif, nota + QString("instalment %1").arg(i + 1), parcelas[i], n.parcelas[i]);
    }
    if (k < o.notas.size())
        dif << QString("%1 invoices, oracle %2").arg(k).arg(o.notas.size());
    // Comes after the loop because it needs every invoice's entry in gravadas; a document absent
    // from there is reported as not belonging to the case.
    dif += Relatorio(c, o, gravadas);
    const int erros = test::ScalarOn(arquivo_, "select count(*) from ARQLOGEXCEPT").toInt();
    if (erros != errosIniciais_) {
        dif << "error log: " + test::ScalarOn(arquivo_, "select list(EXCPROCEDIMENTO || ': ' || cast(substring("
                                                         "EXCEXCECAO from 1 for 200) as varchar(200)), ' / ') from "
                                                         "ARQLOGEXCEPT")
                                   .toString();
        // The level moves up, so the rows of this case are not held against the following ones in
        // the batch.
        errosIniciais_ = erros;
    }
    return dif;
}

TEST_P(Varredura, Lote)
{
    const int primeiro = GetParam() * casosPorLote;
    // The last batch may be shorter: with 20 cases, batch 2 starts at 16 and stops before 20.
    const int ultimo = std::min(Casos(), primeiro + casosPorLote);
    QStringList falhas, esperando;
    int comparados = 0;
    // -1 stands for all cases, since 0 is a valid number. The variable narrows the run within the
    // range of Casos(), so a number at or beyond that count compares nothing. A value that isn't a
    // number reads as 0 and picks case 0.
    const int so = qEnvironmentVariableIsSet("MOR3_ORACULO_CASO") ? qEnvironmentVariableIntValue("MOR3_ORACULO_CASO") : -1;
    for (int numero = primeiro; numero < ultimo; ++numero) {
        if (so >= 0 && numero != so)
            continue;
        const Caso c = Gera(numero);
        ASSERT_EQ(c.dialeto, dialeto_);
        const oraculo::Resultado o = oraculo::Calcula(c.pedido);
        QString classe;
        QStringList figuras;
        // An entry without figures ends the search and sets the case aside, whatever earlier
        // entries had collected. Entries with figures add up, and the case is still run.
        for (const Espera& e : EsperamMenda())
            if (e.afeta(c, o)) {
                if (e.figuras.isEmpty()) {
                    classe = e.classe;
                    break;
                }
                figuras += e.figuras;
                esperando << QString("case %1 waits for %2 (%3)").arg(numero).arg(e.classe, e.figuras.join(", "));
            }
        if (!classe.isEmpty()) {
            esperando << QString("case %1 waits for %2").arg(numero).arg(classe);
            continue;
        }
        QStringList dif;
        for (const QString& d : Roda(c, o)) {
            // With the figure "BCI", both "invoice 1 BCI: ..." and "invoice 1 printed BCI: ..."
            // are dropped, for every invoice of the case. The space in front keeps longer names
            // that merely end the same way, and the test at the start is for names such as "order
            // VALOR_TOTAL".
            bool deixada = false;
            for (const QString& f : figuras)
                deixada = deixada || d.startsWith(f + ":") || d.contains(" " + f + ":");
            if (!deixada)
                dif << d;
        }
        ++comparados;
        if (!dif.isEmpty())
            falhas << c.descricao + "\n    " + dif.join("\n    ");
    }
    std::cout << "cases " << primeiro << " to " << ultimo - 1 << ": " << comparados << " compared" << std::endl;
    if (!esperando.isEmpty())
        std::cout << esperando.join("\n").toStdString() << std::endl;
    // Checked once, after the loop, so a batch lists all its differing cases together, each with
    // the description needed to type it again.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " case(s) differ from the oracle:\n"
                                  << falhas.join("\n").toStdString();
}

// The division is rounded up: 400 cases make 407 / 8 = 50 batches, 401 make 51, the last of them
// with a single case.
INSTANTIATE_TEST_SUITE_P(Casos, Varredura, ::testing::Range(0, (Casos() + casosPorLote - 1) / casosPorLote));

} // namespace
