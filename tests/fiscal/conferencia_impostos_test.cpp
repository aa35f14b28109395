// The item's tax sequence held against hand computations: rates, IPI, ICMS with substitution, FCP, DIFAL and
// sharing, the contributions and withholdings, each through the data module's routine on real operation,
// product and company rows.
#include "BancoFiscal.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "support/TextoNoTeste.h"
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace impostos;

namespace conferencia_impostos {

constexpr double kCentavo = 1e-6;

// A dataset of the given fields (texts as QString, the rest numbers), one row in edit, under the name given.
std::unique_ptr<db::MemTable> Registro(const QString& nome, const std::vector<std::pair<QString, QVariant>>& campos)
{
    auto ds = std::make_unique<db::MemTable>(nome);
    for (const auto& [campo, valor] : campos) {
        const bool texto = valor.typeId() == QMetaType::QString;
        ds->AddField(campo, texto ? db::FieldType::ftString : db::FieldType::ftFloat, texto ? 60 : 0);
    }
    ds->CreateDataSet();
    ds->Append();
    for (const auto& [campo, valor] : campos)
        ds->FieldByName(campo).SetValue(valor);
    ds->Post();
    ds->Edit();
    return ds;
}

class ConfImpostos : public BancoFiscal {
protected:
    void SetUp() override
    {
        BancoFiscal::SetUp();
        // document operation 1: MVA 40, substitution rate 18
        Operacao(1, "ICMS = 12, PERC_CALC = 100, OFICMSSUBSTBASE = 40, OFICMSSUBST = 18");
        Produto("P1", "PERCENTUAL_ICMS = 17, AIQ_IPI = 10, PRIPIENTRADA = 4, PRICMSENTRADA = 7, "
                      "PRICMSCUPOMFISCAL = 0, PCO_CUSTO = 600");
        Cliente("C1");
    }

    EntradaPercentuais Item() const
    {
        EntradaPercentuais e;
        e.rIPIItem = 5;
        e.rICMSPedido = 18;
        e.rICMSCabecalho = 12;
        e.rItRedICMSItem = 50;
        e.rItRedICMSCabecalho = 80;
        e.sCodigoProduto = "P1";
        e.sAssumeICMS = "S";
        e.sTipoTributacao = "T";
        e.sInscricaoEstadual = "123456";
        e.sCodOpDoc = "1";
        e.sCalculaPorItem = "S";
        e.sSerie = "01";
        return e;
    }

    // An item of 1,000.00 that is its own apportionment share, ICMS at the rate given, document operation 1.
    static EntradaICMS Icms(double aliquota, const QString& opItem = {})
    {
        EntradaICMS e;
        e.rPercentualICMS = aliquota;
        e.rValorTotal = 1000;
        e.rValorTotalNFBruto = 1000;
        e.rValorTotalITBruto = 1000;
        e.rQuantidade = 10;
        e.sCodigoProduto = "P1";
        e.sCodOpDoc = "1";
        e.sCodOpIt = opItem;
        e.sSomarBaseIPI = "N";
        e.sCodigoParceiro = "C1";
        e.sFilial = "01";
        e.dDataDocumento = QDate(2026, 5, 4);
        return e;
    }

    static EntradaOutros Outros(const QString& opItem, double total = 1000)
    {
        EntradaOutros e;
        e.sCodigoProduto = "P1";
        e.sCalculaPorItem = "S";
        e.sCodOpIt = opItem;
        e.sOrigemItem = "1";
        e.rTotalDocumento = total;
        e.rValorTotalItem = total;
        e.sCodigoCliente = "C1";
        return e;
    }
};

// ---------------------------------------------------------------- rates
TEST_F(ConfImpostos, AliquotasDoItemNosCasosDeBorda)
{
    Operacao(14, "VAL_ITEM_IPI = 'S', TIPO_OP = '1', ASSUME_ICMS_SN = 'S'");
    Operacao(17, "VAL_ITEM_IPI = 'A', ASSUME_ICMS_SN = 'S'");
    Operacao(18, "ASSUME_ICMS_SN = 'S', OFISENTOIE = 'C'");
    struct Caso {
        const char* nome;
        std::function<void(EntradaPercentuais&)> muda;
        double ipi, icms, reducao, mva, st;
    };
    const std::vector<Caso> casos = {
        // a negative IPI on the item is 0
        {"ipi_negativo", [](auto& e) { e.rIPIItem = -1; }, 0, 18, 50, 40, 18},
        // immune with CLINSCRICAOGP: the product's IPI zeroed again; the item operation's ICMS step takes the
        // item's rate
        {"ipi_produto_imune",
         [](auto& e) { e.sCodOpIt = "14"; e.sProdutoImune = "S"; e.sClienteInscricaoGP = "X"; }, 0, 18, 50, 0, 0},
        // VAL_ITEM_IPI "A" keeps the typed IPI
        {"ipi_digitado", [](auto& e) { e.sCodOpIt = "17"; }, 5, 18, 50, 0, 0},
        {"icms_do_produto", [](auto& e) { e.sCodOpIt = "17"; e.bICMSProduto = true; }, 5, 17, 50, 0, 0},
        // an exempt partner under an item operation with OFISENTOIE "C": PERCENTUAL_ICMS
        {"item_isento_ie", [](auto& e) { e.sCodOpIt = "18"; e.sInscricaoEstadual = "ISENTO"; }, 5, 17, 50, 0, 0},
    };
    for (const auto& c : casos) {
        auto e = Item();
        c.muda(e);
        const auto s = Fiscal().NFCarregaPercentualIPIeICMS(e);
        EXPECT_NEAR(s.rPercentualIPI, c.ipi, kCentavo) << c.nome;
        EXPECT_NEAR(s.rPercentualICMS, c.icms, kCentavo) << c.nome;
        EXPECT_NEAR(s.rItRedICMS, c.reducao, kCentavo) << c.nome;
        EXPECT_NEAR(s.rItSubst, c.mva, kCentavo) << c.nome;
        EXPECT_NEAR(s.rPercentualSubstICMS, c.st, kCentavo) << c.nome;
    }
    // the purchase-order variant: the product's entry ICMS rate, and no service step
    Operacao(16, "VAL_ITEM_IPI = 'N', ASSUME_ICMS_SN = 'S'");
    auto e = Item();
    e.sCodOpIt = "16";
    e.bICMSProduto = true;
    EXPECT_NEAR(Fiscal().NFCarregaPercentualIPIeICMSEntrada(e).rPercentualICMS, 7, kCentavo);
    e = Item();
    e.sServico = "S";
    const auto s = Fiscal().NFCarregaPercentualIPIeICMSEntrada(e);
    EXPECT_NEAR(s.rPercentualIPI, 5, kCentavo);
    EXPECT_NEAR(s.rPercentualICMS, 18, kCentavo);
}

// ---------------------------------------------------------------- IPI
TEST_F(ConfImpostos, BaseDoIPIComAsPartesDoDocumento)
{
    Operacao(33, "OFIPIFRETE = 'S', OFIPIDESCONTO = 'S', OFIPISEGURO = 'S', OFIPIOUTROS = 'S'");
    struct Caso {
        const char* nome;
        std::function<void(EntradaIPI&)> muda;
        double base, valor;
    };
    const std::vector<Caso> casos = {
        // shares of a document of 1,000 for an item of 250: discount 40 -> -10, insurance 20 -> +5, other 8 -> +2
        {"partes_proporcionais",
         [](auto& e) {
             e.rValorDesconto = 40;
             e.rValorSeguro = 20;
             e.rValorOutros = 8;
         },
         247, 24.70},
        // switches on but no amounts: the item total
        {"chaves_sem_valores", [](auto&) {}, 250, 25},
    };
    for (const auto& c : casos) {
        EntradaIPI e;
        e.rPercentualIPI = 10;
        e.rValorTotal = 250;
        e.rTotalDocumento = 1000;
        e.rValorLiquidoItem = 250;
        e.sCodigoProduto = "P1";
        e.sCodOpIt = "33";
        e.rQuantidade = 10;
        c.muda(e);
        const auto s = Fiscal().NFCarregaBaseValorIPI(e);
        EXPECT_NEAR(s.rItBaseIPI, c.base, kCentavo) << c.nome;
        EXPECT_NEAR(s.rItValorIPI, c.valor, kCentavo) << c.nome;
    }
}

// ---------------------------------------------------------------- own ICMS
TEST_F(ConfImpostos, ICMSComOutrasDespesasESeguroNaBase)
{
    // freight 100 and other expenses 50 (shares of a one-item document) and the item's insurance 20
    Operacao(46, "OFICMSFRETE = 'S', OFICMSOUTROS = 'S', OFICMSSEGURO = 'S'");
    auto e = Icms(18, "46");
    e.rValorFrete = 100;
    e.rValorOutros = 50;
    e.rItValorSeguroRateado = 20;
    e.rTotalICMS = 5;
    e.rTotalBCIICMS = 10;
    const auto s = Fiscal().NFCarregaBaseValorICMS(e);
    EXPECT_NEAR(s.rItBaseICMS, 1170, kCentavo);
    EXPECT_NEAR(s.rItValorICMS, 210.60, kCentavo);
    // the running totals grow by the item's
    EXPECT_NEAR(s.rTotalICMS, 215.60, kCentavo);
    EXPECT_NEAR(s.rTotalBCIICMS, 1180, kCentavo);
}

TEST_F(ConfImpostos, ICMSZeroDaOperacaoDoDocumento)
{
    // the document operation's "N" ends it when the item operation does not decide
    Operacao(2, "OFICMSZERO = 'N'");
    auto d = Icms(12);
    d.sCodOpDoc = "2";
    EXPECT_NEAR(Fiscal().NFCarregaBaseValorICMS(d).rItValorICMS, 0, kCentavo);
    // an item operation that says "C" decides over the document's "N"
    Operacao(49, "OFICMSZERO = 'C'");
    d.sCodOpIt = "49";
    EXPECT_NEAR(Fiscal().NFCarregaBaseValorICMS(d).rItValorICMS, 120, kCentavo);
}

// ---------------------------------------------------------------- substitution
TEST_F(ConfImpostos, IPIEFreteNaBaseDaSubstituicao)
{
    Operacao(54, "OFICMSFRETE = 'A'");
    struct Caso {
        const char* nome;
        std::function<void(EntradaICMS&)> muda;
        double base, icms, baseST, valorST;
    };
    const std::vector<Caso> casos = {
        // "A" without a base share: the IPI 50 only in the substitution base, (1,000 + 50) x 1.40; 264.60 - 120
        {"ipi_a", [](auto& e) { e.sSomarBaseIPI = "A"; e.rItValorIPI = 50; }, 1000, 120, 1470, 144.60},
        // "S": the IPI in both bases, 1,050 x 12 % = 126 own; 1,470 x 18 % - 126
        {"ipi_s", [](auto& e) { e.sSomarBaseIPI = "S"; e.rItValorIPI = 50; }, 1050, 126, 1470, 138.60},
        // freight "A" 100 only into the substitution base: 1,100 x 1.40 = 1,540; 277.20 - 120
        {"frete_so_st", [](auto& e) { e.sCodOpIt = "54"; e.rValorFrete = 100; }, 1000, 120, 1540, 157.20},
    };
    for (const auto& c : casos) {
        auto e = Icms(12);
        e.rPercentualSubstICMS = 18;
        e.rItSubst = 40;
        c.muda(e);
        const auto s = Fiscal().NFCarregaBaseValorICMS(e);
        EXPECT_NEAR(s.rItBaseICMS, c.base, kCentavo) << c.nome;
        EXPECT_NEAR(s.rItValorICMS, c.icms, kCentavo) << c.nome;
        EXPECT_NEAR(s.rItBaseSubst, c.baseST, kCentavo) << c.nome;
        EXPECT_NEAR(s.rItValorSubst, c.valorST, kCentavo) << c.nome;
    }
}

TEST_F(ConfImpostos, MVANegativaAvisaAFormula)
{
    tela->CancelUnscripted = true;
    auto e = Icms(12);
    e.rPercentualSubstICMS = 18;
    e.rItSubst = -10;
    const auto s = Fiscal().NFCarregaBaseValorICMS(e);
    // 1,000 x 0.90 = 900; 900 x 18 % = 162, the own 120 not subtracted
    EXPECT_NEAR(s.rItValorSubst, 162, kCentavo);
    EXPECT_TRUE(tela->MessageTexts().join("\n").contains("*** rItValorSubst[162"))
        << tela->MessageTexts().join("|").toStdString();
}

// ---------------------------------------------------------------- DIFAL, sharing
TEST_F(ConfImpostos, PartilhaDoSimplesComOpcaoDeNaoZerarAOrigem)
{
    // single base of 1,000: 180 - 120 = 60, in 2017 36 to the destination and 24 to the origin, which a
    // Simples Nacional company keeps under OFOPCOESGERAIS 1
    Empresa("UGCRT = 1");
    Operacao(61, "OFCALCULARPARTILHA = 1, OFCALCULARDIFAL = 1, OFTIPOCALCBASEDIFAL = 1, OFICMSALIQINTDEST = 18, "
                 "OFOPCOESGERAIS = 1");
    auto e = Icms(12, "61");
    e.dDataDocumento = QDate(2017, 6, 1);
    const auto s = Fiscal().NFCarregaBaseValorICMS(e);
    EXPECT_NEAR(s.rValorICMSDestino, 36, kCentavo);
    EXPECT_NEAR(s.rValorICMSOrigem, 24, kCentavo);
}

TEST_F(ConfImpostos, SubstituicaoForaDoEstadoDoPedido)
{
    Operacao(91, "OFICMSSUBSTFE = 'S'");
    auto item = [] {
        return Registro("quVendaItem", {{"VEITSUBST", 40.0}, {"VEITBASESUBST", 1400.0}, {"VEITICMSSUBST", 18.0},
                                        {"VEITVALORSUBST", 132.0}, {"VEITFESUBST", 0.0}, {"VEITFEBASESUBST", 0.0},
                                        {"VEITFEICMSSUBST", 0.0}, {"VEITFEVALORSUBST", 0.0}});
    };
    auto v = item();
    double fe = 0;
    EXPECT_TRUE(Fiscal().NFVerificaSubstituicaoFE("1", "91", v.get(), 132, fe));
    EXPECT_NEAR(v->FieldByName("VEITFEBASESUBST").AsFloat(), 1400, kCentavo);
    EXPECT_NEAR(v->FieldByName("VEITFEVALORSUBST").AsFloat(), 132, kCentavo);
    EXPECT_NEAR(v->FieldByName("VEITBASESUBST").AsFloat(), 0, kCentavo);
    EXPECT_NEAR(v->FieldByName("VEITVALORSUBST").AsFloat(), 0, kCentavo);
    // with compute by item off, the document operation decides
    Empresa("NFCALCULAPORITEM = 'N'");
    auto w = item();
    EXPECT_FALSE(Fiscal().NFVerificaSubstituicaoFE("1", "91", w.get(), 132, fe));
    EXPECT_NEAR(w->FieldByName("VEITVALORSUBST").AsFloat(), 132, kCentavo);
}

// ---------------------------------------------------------------- contributions and withholdings
TEST_F(ConfImpostos, ContribuicoesNosCasosDeBorda)
{
    Operacao(105, "OFCALCPIS = 'D', OFPIS = 1, OFCALCPISBASE = 'I'");
    Operacao(108, "OFCALCPIS = 'S', OFPIS = 1.65, OFPISACIMA = 1000");
    struct Caso {
        const char* nome;
        const char* operacao;
        std::function<void(EntradaOutros&)> muda;
        double pis, base, retido, totalDocumento;
    };
    const std::vector<Caso> casos = {
        // an item equal to the threshold is not withheld
        {"igual_ao_limite", "108", [](auto&) {}, 16.50, 1000, 0, 1000},
        // "I": the item total + IPI 50 = 1,050; 1 %
        {"base_i", "105", [](auto& e) { e.rItValorIPI = 50; }, 10.50, 1050, 0, 1000},
        {"sem_operacao", "", [](auto&) {}, 0, 0, 0, 1000},
    };
    for (const auto& c : casos) {
        auto e = Outros(c.operacao);
        c.muda(e);
        const auto s = Fiscal().NFCarregaOutrosImpostosItem(e);
        EXPECT_NEAR(s.rValorPIS, c.pis, kCentavo) << c.nome;
        EXPECT_NEAR(s.rBasePIS, c.base, kCentavo) << c.nome;
        EXPECT_NEAR(s.rPISSub, c.retido, kCentavo) << c.nome;
        EXPECT_NEAR(s.rTotalDocumento, c.totalDocumento, kCentavo) << c.nome;
    }
    // deductions beyond the item leave an INSS base of 0
    Operacao(113, "OFCALCINSS = 'S', OFINSS = 11");
    auto e = Outros("113");
    e.rValorDeducao = 2000;
    const auto s = Fiscal().NFCarregaOutrosImpostosItem(e);
    EXPECT_NEAR(s.rItINSSBase, 0, kCentavo);
    EXPECT_NEAR(s.rValorINSS, 0, kCentavo);
    EXPECT_NEAR(s.rTotalDocumento, 1000, kCentavo);
}

TEST_F(ConfImpostos, PercentuaisDasContribuicoesDoProduto)
{
    Operacao(140, "OFCALCPIS = 'S', OFPIS = 1.65, OFCALCCOFINS = 'D', OFCOFINS = 7.6, OFCALCCSLL = 'N', OFCSLL = 1, "
                  "OFCALCIRRF = 'S', OFIRRF = 1.5, OFSRVIRRF = 'N', OFCALCINSS = 'S', OFINSS = 11, OFSRVINSS = 'S', "
                  "OFSRVPIS = 'S', OFSRVCOFINS = 'S'");
    auto p = Fiscal().NFRetornaOutrosImpostosItemPercentual("P1", "140", "1");
    EXPECT_NEAR(p.rPIS, 1.65, kCentavo);
    EXPECT_NEAR(p.rCOFINS, 7.6, kCentavo);
    EXPECT_NEAR(p.rCSLL, 0, kCentavo);   // "N"
    EXPECT_NEAR(p.rIRRF, 1.5, kCentavo);
    EXPECT_NEAR(p.rINSS, 11, kCentavo);
    // a service: IRRF has OFSRVIRRF "N", the others apply to services
    p = Fiscal().NFRetornaOutrosImpostosItemPercentual("P1", "140", "7");
    EXPECT_NEAR(p.rIRRF, 0, kCentavo);
    EXPECT_NEAR(p.rINSS, 11, kCentavo);
    EXPECT_NEAR(p.rPIS, 1.65, kCentavo);
    // no item operation: all 0
    p = Fiscal().NFRetornaOutrosImpostosItemPercentual("P1", "", "1");
    EXPECT_NEAR(p.rPIS + p.rCOFINS + p.rCSLL + p.rIRRF + p.rINSS, 0, kCentavo);
    // "G": the rates of the product's fiscal classification
    Executa("insert into AFVC1201 (CODIGO, FLPIS, FLCOFINS) values (5, 1.2, 5.5)");
    Executa("update ACEC1101 set CLASSIFICACAO_FISCAL = '5' where CODIGO = 'P1'");
    Operacao(141, "OFCALCPIS = 'S', OFPIS = 1.65, OFCALCCOFINS = 'S', OFCOFINS = 7.6, OFCUPOMFISCAL = 'G'");
    p = Fiscal().NFRetornaOutrosImpostosItemPercentual("P1", "141", "1");
    EXPECT_NEAR(p.rPIS, 1.2, kCentavo);
    EXPECT_NEAR(p.rCOFINS, 5.5, kCentavo);
}

} // namespace conferencia_impostos
