// The tax routines on a real database: what they read (operation, product, company, customer, guideline and
// referenced-document rows) gives the same amounts as the tables of the arithmetic, and the order runs write
// them into the item.
#include "BancoFiscal.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include <gtest/gtest.h>
#include <tuple>
#include <vector>
#include <QFile>
#include <QIODevice>
#include <QVariant>
#include <memory>
#include <utility>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QMetaType>
#include <QStringLiteral>

using namespace impostos;

namespace {

// A dataset of the given fields (texts "T:NAME", the rest numbers), one row in edit.
using ListaCampos = std::vector<std::pair<QString, QVariant>>;

// The type of each value decides the type of its field: a QString makes a text field of 60, and
// everything else becomes a float. Numbers must therefore not be passed as text. The caller owns
// the table returned.
std::unique_ptr<db::MemTable> Registro(const QString& nome, const ListaCampos& campos)
{
    auto ds = std::make_unique<db::MemTable>(nome);
    for (const auto& [campo, valor] : campos) {
        const bool texto = valor.typeId() == QMetaType::QString;
        ds->AddField(campo, texto ? db::FieldType::ftString : db::FieldType::ftFloat, texto ? 60 : 0);
    }
    ds->CreateDataSet();
    ds->Append();
    // The values need a second pass, because the fields must exist before the dataset is created
    // and the row appended.
    for (const auto& [campo, valor] : campos)
        ds->FieldByName(campo).SetValue(valor);
    ds->Post();
    // The row is posted and then reopened for editing, because the routines under test write
    // straight into the fields of the current record.
    ds->Edit();
    return ds;
}

// Adds nothing to the base; the fixture's class name is the suite name that the tests are listed
// under.
class Banco : public BancoFiscal {};

// ---------------------------------------------------------------- rates, ISSQN, IPI
TEST_F(Banco, AliquotasLidasDaOperacaoEDoProduto)
{
    // Operation 1 plays the document and the others the item. Each column set here is the source
    // of one expected figure below, so changing one means recalculating the table.
    Operacao(1, "OFICMSSUBSTBASE = 40, OFICMSSUBST = 18, OFISENTOIE = 'C'");
    Operacao(2, "OFICMSSUBSTBASE = 40, OFPERCREDUCAOMVA = 30, VAL_ITEM_IPI = 'S', TIPO_OP = '5'");
    Operacao(3, "ASSUME_ICMS_SN = 'N', ICMS = 12, PERC_CALC = 70, OFSOMARFCPNOICMS = 'S', OFICMSALIQCPDEST = 2");
    Produto("P1", "PERCENTUAL_ICMS = 17, AIQ_IPI = 5, PRIPIENTRADA = 8, PRICMSCUPOMFISCAL = 7");
    struct Caso {
        const char* nome;
        QString cfop, calcula, serie, parceiro;
        double ipi, icms, red, mva, st;
    };
    // How the figures arise: an exempt partner takes the product's 17; operation 2 takes the entry
    // IPI of 8 and an MVA of 40 less 30 %, 28; series 03 takes the receipt rate of 7; operation 3
    // adds 2 to its own 12 and brings its reduction of 70. With per-item calculation off,
    // operation 3 is ignored in favour of the document's, and an unknown operation leaves the
    // order's rates without substitution.
    for (const Caso& c : {Caso{"por_documento", "", "S", "", "123", 10, 18, 0, 40, 18},
                          Caso{"parceiro_isento", "", "S", "", "Isento", 10, 17, 0, 40, 18},
                          Caso{"operacao_do_item_entrada", "2", "S", "", "123", 8, 18, 0, 28, 0},
                          Caso{"serie_03", "2", "S", "03", "123", 8, 7, 0, 28, 0},
                          Caso{"fcp_no_icms_da_operacao", "3", "S", "", "123", 10, 14, 70, 0, 0},
                          Caso{"sem_calculo_por_item", "3", "N", "", "123", 10, 18, 0, 40, 18},
                          Caso{"operacao_inexistente", "99", "S", "", "123", 10, 18, 0, 0, 0}}) {
        EntradaPercentuais e;
        e.rIPIItem = 10;
        e.rICMSPedido = 18;
        e.rICMSCabecalho = 12;
        // No case expects this 60, so a header reduction leaking into the item would show.
        e.rItRedICMSCabecalho = 60;
        e.sCodigoProduto = "P1";
        e.sAssumeICMS = "S";
        e.sTipoTributacao = "T";
        // The exempt case is written "Isento" here and "ISENTO" in the purchase test; both
        // spellings must be recognised.
        e.sInscricaoEstadual = c.parceiro;
        e.sCodOpIt = c.cfop;
        e.sCodOpDoc = "1";
        e.sCalculaPorItem = c.calcula;
        e.sSerie = c.serie;
        const SaidaPercentuais s = Fiscal().NFCarregaPercentualIPIeICMS(e);
        EXPECT_EQ(s.rPercentualIPI, c.ipi) << c.nome;
        EXPECT_EQ(s.rPercentualICMS, c.icms) << c.nome;
        EXPECT_EQ(s.rItRedICMS, c.red) << c.nome;
        EXPECT_EQ(s.rItSubst, c.mva) << c.nome;
        EXPECT_EQ(s.rPercentualSubstICMS, c.st) << c.nome;
    }
}

TEST_F(Banco, AliquotasDoPedidoDeCompra)
{
    Operacao(1);
    Operacao(2, "VAL_ITEM_IPI = 'S', OFISENTOIE = 'C'");
    Produto("P1", "PRICMSENTRADA = 4, PRIPIENTRADA = 8");
    EntradaPercentuais e;
    e.rIPIItem = 10;
    e.rICMSPedido = 18;
    e.sCodigoProduto = "P1";
    e.sInscricaoEstadual = "ISENTO";
    e.sCodOpIt = "2";
    e.sCodOpDoc = "1";
    e.sCalculaPorItem = "S";
    const SaidaPercentuais s = Fiscal().NFCarregaPercentualIPIeICMSEntrada(e);
    // The product's entry rates win over the item's 10 and the order's 18: the IPI because
    // operation 2 has VAL_ITEM_IPI, the ICMS because the supplier is exempt and the operation has
    // OFISENTOIE.
    EXPECT_EQ(s.rPercentualIPI, 8);
    EXPECT_EQ(s.rPercentualICMS, 4);
}

TEST_F(Banco, IssqnDaOperacaoDoItem)
{
    Operacao(7, "OFISSQN = 2, OFTIPOCALCISSQN = 1");
    Produto("S1", "COM_FAB_S_FS = '7', SERV_ISSQN = 5");
    Produto("S2", "TIPO_SUB_TRIB = 'I'");
    EntradaISSQN e;
    e.rISSQNItem = 5;
    e.rValorTotal = 1000;
    e.rValorDeducao = 100;
    e.sCodigoProduto = "S1";
    e.sCalculaPorItem = "S";
    e.sCodOpIt = "7";
    SaidaISSQN s = Fiscal().NFCarregaPercentualISSQN(e);
    // The operation's rate of 2 replaces the 5 that came with the item, and the deduction leaves
    // the base, 1000 - 100 = 900.
    EXPECT_EQ(s.rPercentualISSQN, 2);
    EXPECT_EQ(s.rBaseISSQN, 900);
    // With this calculation type the value stays at zero although rate and base are filled, so a
    // caller can't take a zero value to mean that no rate applies.
    EXPECT_EQ(s.rValorISSQN, 0);
    // S2 lacks the service mark that S1 has in COM_FAB_S_FS, so the same input must now give
    // neither rate nor base.
    e.sCodigoProduto = "S2";
    s = Fiscal().NFCarregaPercentualISSQN(e);
    EXPECT_EQ(s.rPercentualISSQN, 0);
    EXPECT_EQ(s.rBaseISSQN, 0);
}

TEST_F(Banco, IpiComSeloEFreteDaOperacaoDoItem)
{
    Operacao(2, "VAL_ITEM_IPI = 'P'");
    Operacao(3, "OFIPIFRETE = 'S'");
    Produto("P1", "PRIPIVALORSELO = 0.35");
    Produto("P2");
    EntradaIPI e;
    e.rValorTotal = 1000;
    e.rValorLiquidoItem = 1000;
    e.rTotalDocumento = 1000;
    e.rQuantidade = 10;
    e.sCodOpIt = "2";
    e.sCodigoProduto = "P1";
    SaidaIPI s = Fiscal().NFCarregaBaseValorIPI(e);
    EXPECT_EQ(s.rItBaseIPI, 1000);
    // The stamp is charged by unit, 10 x 0.35 = 3.50, and is the whole value because the input has
    // no IPI rate.
    EXPECT_DOUBLE_EQ(s.rItValorIPI, 3.5);
    // the stamp needs per-item calculation with the other amounts
    Empresa("NFCALCULAPORITEMOUTROS = 'N'");
    s = Fiscal().NFCarregaBaseValorIPI(e);
    EXPECT_EQ(s.rItValorIPI, 0);
    Empresa("NFCALCULAPORITEMOUTROS = 'I'");
    e.sCodigoProduto = "P2";
    e.sCodOpIt = "3";
    e.rPercentualIPI = 10;
    // The item is a quarter of the document's 1000, so it takes a quarter of the freight of 100:
    // the base is 250 + 25 = 275 and the tax at 10 % is 27.50.
    e.rValorTotal = e.rValorLiquidoItem = 250;
    e.rValorFrete = 100;
    s = Fiscal().NFCarregaBaseValorIPI(e);
    EXPECT_DOUBLE_EQ(s.rItBaseIPI, 275);
    EXPECT_DOUBLE_EQ(s.rItValorIPI, 27.5);
    // A document total of zero leaves no proportion to share the freight by, so the base falls
    // back to the item's 250 and no message is shown.
    e.rTotalDocumento = 0;
    s = Fiscal().NFCarregaBaseValorIPI(e);
    EXPECT_DOUBLE_EQ(s.rItBaseIPI, 250);
    EXPECT_DOUBLE_EQ(s.rItValorIPI, 25);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// ---------------------------------------------------------------- ICMS
EntradaICMS ItemICMS(double icms = 12)
{
    // An item of 10 units and 1000 in total, which is also the whole document, so apportioned
    // amounts fall on it in full. The codes it names are not created here: each test must insert
    // operations 1 and 2, product P1 and customer C1 as it needs them.
    EntradaICMS e;
    e.rPercentualICMS = icms;
    e.rValorTotal = 1000;
    e.rQuantidade = 10;
    e.rValorTotalNFBruto = 1000;
    e.rValorTotalITBruto = 1000;
    e.sSomarBaseIPI = "N";
    e.sCodOpDoc = "1";
    e.sCodOpIt = "2";
    e.sCodigoProduto = "P1";
    e.sFilial = "01";
    e.sCodigoParceiro = "C1";
    // From 2019 on the destination state keeps the whole DIFAL, so with this date nothing is left
    // for the origin unless a test changes the date or adds a referenced document.
    e.dDataDocumento = QDate(2020, 5, 4);
    return e;
}

TEST_F(Banco, IcmsProprioPelaOperacaoDoItem)
{
    Operacao(1, "OFICMSFRETE = 'S', OFICMSZERO = 'C'");
    Operacao(2, "COD_TRIB = '20'");
    Operacao(3, "OFICMSZERO = 'D'");
    Operacao(4, "OFICMSZERO = 'N'");
    Operacao(5, "OFPERMITEICMSCREDITO = 'S', OFICMSCREDITO = 2.5");
    Operacao(6, "OFICMSFRETE = 'S'");
    Produto("P1");
    Cliente("C1");
    Empresa("UGICMSCREDITO = 1.25");
    EntradaICMS e = ItemICMS(18);
    // The reduction is the percentage of the base that remains, not the part taken away: 41.67 %
    // of 1000 is 416.70, and 18 % of that is 75.006, which rounds to 75.01.
    e.rItRedICMS = 41.67;
    SaidaICMS s = Fiscal().NFCarregaBaseValorICMS(e);
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rItBaseICMS), 416.70);
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rItValorICMS), 75.01);

    e = ItemICMS(18);
    // OFICMSZERO 'D' moves the tax that would be due, 18 % of 1000, to the relief amount and
    // clears both base and value.
    e.sCodOpIt = "3";
    s = Fiscal().NFCarregaBaseValorICMS(e);
    EXPECT_DOUBLE_EQ(s.rValorDesoneracao, 180);
    EXPECT_EQ(s.rItValorICMS, 0);
    EXPECT_EQ(s.rItBaseICMS, 0);

    // OFICMSZERO 'N' keeps the base but ends the calculation there. The MVA and substitution rate
    // below are filled in to show that they no longer produce a value.
    e.sCodOpIt = "4";
    e.rItSubst = 40;
    e.rPercentualSubstICMS = 18;
    s = Fiscal().NFCarregaBaseValorICMS(e);
    EXPECT_TRUE(s.bEncerrouICMSZero);
    EXPECT_DOUBLE_EQ(s.rItBaseICMS, 1000);
    EXPECT_EQ(s.rItValorICMS, 0);
    EXPECT_EQ(s.rItValorSubst, 0);

    e = ItemICMS(0);
    e.sCodOpIt = "5";
    s = Fiscal().NFCarregaBaseValorICMS(e);
    // The company's rate of 1.25 is used, not the operation's 2.5; the credit is 1.25 % of 1000.
    EXPECT_DOUBLE_EQ(s.rCreditoICMSPerc, 1.25);
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rCreditoICMSValor), 12.50);

    // without per-item calculation neither the freight nor the credit enter
    Empresa("NFCALCULAPORITEM = 'N'");
    e = ItemICMS(18);
    e.sCodOpIt = "6";
    e.rValorFrete = 100;
    s = Fiscal().NFCarregaBaseValorICMS(e);
    EXPECT_DOUBLE_EQ(s.rItBaseICMS, 1000);
    EXPECT_DOUBLE_EQ(s.rItValorICMS, 180);
    EXPECT_EQ(s.rCreditoICMSPerc, 0);
}

TEST_F(Banco, PautaFiscalDoEstado)
{
    Operacao(1);
    Operacao(2, "COD_TRIB = '10', OFPAUTAFISCAL = 'S'");
    Produto("P1", "PRPAUTAFISCALVALOR = 90, PRPAUTAFISCALPERC = 50");
    Cliente("C1");
    // The product also has a fiscal price of its own, 90 at 50 %, so the results below show
    // whether the state's row or the product's was used.
    Executa("insert into ACEC11PF (PFCODIGO, PRCODIGO, PFUF, PFVALOR, PFPERCENTUAL) values (1, 'P1', 'MG', 150, 100)");
    Executa("insert into ACEC11PF (PFCODIGO, PRCODIGO, PFUF, PFVALOR, PFPERCENTUAL) values (2, 'P1', 'RJ', 5, 0)");
    EntradaICMS e = ItemICMS();
    e.rPercentualSubstICMS = 18;
    e.sEstado = "MG";
    SaidaICMS s = Fiscal().NFCarregaBaseValorICMS(e);
    // The state's price is per unit, 150 x 10 = 1500. The substitution is 18 % of that less the
    // item's own ICMS at 12 %: 270 - 120 = 150.
    EXPECT_DOUBLE_EQ(s.rItBaseSubst, 1500);
    EXPECT_DOUBLE_EQ(s.rItValorSubst, 150);
    double valor = 0, percentual = 0;
    // The row for RJ has a price but a percentage of zero, which is then taken from the product.
    // The two values fall back separately.
    Fiscal().RetornaPautaFiscal("P1", "RJ", valor, percentual);
    EXPECT_EQ(valor, 5);
    EXPECT_EQ(percentual, 50);
    // There is no row for BA, so both values come from the product.
    Fiscal().RetornaPautaFiscal("P1", "BA", valor, percentual);
    EXPECT_EQ(valor, 90);
    EXPECT_EQ(percentual, 50);
}

TEST_F(Banco, DifalEPartilhaPeloCliente)
{
    Operacao(1);
    // The interstate rate of the item is 12 and the destination's is 18, so the DIFAL is 6 % of
    // 1000, or 60. The amounts below are shares of this 60.
    Operacao(2, "OFICMSALIQINTDEST = 18, OFCALCULARDIFAL = 1, OFTIPOCALCBASEDIFAL = 1");
    Operacao(3, "OFICMSALIQINTDEST = 98, OFICMSALIQCPDEST = 2, OFCALCULARDIFAL = 1, OFTIPOCALCBASEDIFAL = 2");
    Produto("P1");
    Cliente("C1", "ESTADO = 'MG', CLIE = 'NÃO CONTRIBUINTE'");
    Cliente("C2", "ESTADO = 'MG'");
    // This key is the one passed further down as the referenced document. The item itself is dated
    // 2020, so the date of this row has to be what changes the split.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MENFEIDNOTA) "
            "values (10, 'E1', '01', 'C1', 1, '2017-06-10', '35170000000000000000550010000000101000000101')");
    EntradaICMS e = ItemICMS();
    e.bConsumidorFinal = true;
    SaidaICMS s = Fiscal().NFCarregaBaseValorICMS(e);
    EXPECT_DOUBLE_EQ(s.rBaseICMSUFDest, 1000);
    EXPECT_DOUBLE_EQ(s.rAliqICMSUFDest, 18);
    EXPECT_DOUBLE_EQ(s.rValorICMSDestino, 60);
    EXPECT_DOUBLE_EQ(s.rValorICMSOrigem, 0);
    // the referenced document of 2017 sets 60 % for the destination
    e.sChaveReferente = "35170000000000000000550010000000101000000101";
    s = Fiscal().NFCarregaBaseValorICMS(e);
    // The year of the referenced document decides, not that of the item: 60 % of 60 is 36, and 24
    // stays with the origin.
    EXPECT_DOUBLE_EQ(s.rValorICMSDestino, 36);
    EXPECT_DOUBLE_EQ(s.rValorICMSOrigem, 24);
    // a document dated 2016 without a referenced key: 40 %
    e.sChaveReferente.clear();
    e.dDataDocumento = QDate(2016, 8, 1);
    // In 2016 the shares are 40 and 60, which gives the same split turned round, 24 and 36.
    s = Fiscal().NFCarregaBaseValorICMS(e);
    EXPECT_DOUBLE_EQ(s.rValorICMSDestino, 24);
    EXPECT_DOUBLE_EQ(s.rValorICMSOrigem, 36);
    // a taxpayer: no sharing, the DIFAL goes into the substitution with the destination's rate
    e.sCodigoParceiro = "C2";
    s = Fiscal().NFCarregaBaseValorICMS(e);
    EXPECT_TRUE(s.bSubstituicaoMovida);
    EXPECT_DOUBLE_EQ(s.rItBaseSubst, 1000);
    EXPECT_DOUBLE_EQ(s.rItValorSubst, 60);
    EXPECT_DOUBLE_EQ(s.rAliqICMSUFDest, 18);
    // The internal rate of 98 plus the additional 2 make the 100 % of the message. The calculation
    // must stop with an abort after telling the user, not return amounts.
    e.sCodOpIt = "3";
    EXPECT_THROW(Fiscal().NFCarregaBaseValorICMS(e), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              QStringLiteral("Alíquota interna do estado de destino de 100%: não é possível calcular o DIFAL."));
}

TEST_F(Banco, PartilharICMSDecidePeloClienteEPelaOperacao)
{
    Operacao(1);
    Operacao(5, "TIPO_OP = '5'");
    // The customers differ in one trait each: C1 and C2 are non-taxpayers by two different
    // columns, C3 has neither mark, C4 is in the branch's own state, and C5 is delivered in
    // another state.
    Cliente("C1", "ESTADO = 'MG', CLIE = 'NÃO CONTRIBUINTE'");
    Cliente("C2", "ESTADO = 'MG', CLINDIEDEST = '9'");
    Cliente("C3", "ESTADO = 'MG'");
    Cliente("C4", "ESTADO = 'SP', CLIE = 'NÃO CONTRIBUINTE'");
    Cliente("C5", "ESTADO = 'SP', CLIE = 'NÃO CONTRIBUINTE', ESTADO_ENTREGA = 'RJ', ENDERECO_ENTREGA = 'RUA A'");
    struct Caso {
        const char* cliente;
        const char* operacao;
        bool consumidorFinal;
        bool partilha;
        const char* destino;
    };
    // Sharing needs a non-taxpayer, a final consumer, an exit and a different state. The
    // destination is filled even when a taxpayer or an equal state rules sharing out, but stays
    // empty when the consumer flag or the entry operation does.
    for (const Caso& c : {Caso{"C1", "1", true, true, "MG"}, Caso{"C2", "1", true, true, "MG"},
                          Caso{"C3", "1", true, false, "MG"}, Caso{"C4", "1", true, false, "SP"},
                          Caso{"C1", "1", false, false, ""}, Caso{"C1", "5", true, false, ""},
                          Caso{"C5", "1", true, false, "SP"}}) {
        // Declared inside the loop so that each case starts with empty texts; otherwise the cases
        // that expect no destination would see the one before.
        QString destino, origem;
        bool contribuinte = false;
        EXPECT_EQ(Fiscal().PartilharICMS(c.cliente, c.operacao, "01", c.consumidorFinal, destino, origem, contribuinte),
                  c.partilha)
            << c.cliente << " " << c.operacao;
        EXPECT_EQ(destino, c.destino) << c.cliente;
        EXPECT_EQ(origem, "SP");
    }
    // the delivery state for customer-specific code 18
    Empresa("UGESPECIFICOEMPRESA = 18");
    QString destino, origem;
    // Starts as true so that the check below proves the call wrote false.
    bool contribuinte = true;
    // The same customer and operation gave no sharing above, where the customer's own state SP was
    // used; with the delivery state RJ the two states differ.
    EXPECT_TRUE(Fiscal().PartilharICMS("C5", "1", "01", true, destino, origem, contribuinte));
    EXPECT_EQ(destino, "RJ");
    EXPECT_FALSE(contribuinte);
}

// ---------------------------------------------------------------- outside-protocol substitution and header totals
TEST_F(Banco, SubstituicaoForaDoEstadoVaiParaAsColunasFE)
{
    Operacao(1, "OFICMSSUBSTFE = 'F'");
    Operacao(2, "OFICMSSUBSTFE = 'S'");
    // Both operations move the four substitution amounts to the FE columns and clear the
    // originals. They differ in the value of 132: 'F' also puts it into the unit expense and the
    // returned amount, 'S' leaves both at zero.
    for (const char* fe : {"1", "2"}) {
        // The dataset's name matters, because the routine acts by it: quMovItem is recognised, and
        // the last block shows another name being passed over.
        auto item = Registro("quMovItem", {{"MEITSUBST", 40.0}, {"MEITBASESUBST", 1400.0}, {"MEITICMSSUBST", 18.0},
                                           {"MEITVALORSUBST", 132.0}, {"MEITFESUBST", 0.0}, {"MEITFEBASESUBST", 0.0},
                                           {"MEITFEICMSSUBST", 0.0}, {"MEITFEVALORSUBST", 0.0},
                                           {"MEITDESPESAUNITARIA", 0.0}});
        double fe_ = 0;
        EXPECT_TRUE(Fiscal().NFVerificaSubstituicaoFE(fe, "", item.get(), 132, fe_));
        EXPECT_EQ(item->FieldByName("MEITFESUBST").AsFloat(), 40);
        EXPECT_EQ(item->FieldByName("MEITFEBASESUBST").AsFloat(), 1400);
        EXPECT_EQ(item->FieldByName("MEITFEICMSSUBST").AsFloat(), 18);
        EXPECT_EQ(item->FieldByName("MEITFEVALORSUBST").AsFloat(), 132);
        // The originals must end at zero, or the same substitution would stand in both groups of
        // columns.
        for (const char* c : {"MEITSUBST", "MEITBASESUBST", "MEITICMSSUBST", "MEITVALORSUBST"})
            EXPECT_EQ(item->FieldByName(c).AsFloat(), 0) << c;
        EXPECT_EQ(item->FieldByName("MEITDESPESAUNITARIA").AsFloat(), QString(fe) == "1" ? 132 : 0);
        EXPECT_EQ(fe_, QString(fe) == "1" ? 132 : 0);
    }
    // another dataset is left alone
    auto outro = Registro("quOutro", {{"MEITSUBST", 40.0}});
    double naoUsado = 0;
    // An unrecognised dataset is not an error: the call returns true and leaves the field as it
    // was.
    EXPECT_TRUE(Fiscal().NFVerificaSubstituicaoFE("1", "", outro.get(), 132, naoUsado));
    EXPECT_EQ(outro->FieldByName("MEITSUBST").AsFloat(), 40);
}

TEST_F(Banco, OperacaoTotalizadorZeraOsTotaisDoCabecalho)
{
    Operacao(1, "OFICMSZERO = 'T'");
    Operacao(2);
    // The three headers name their columns differently, and the purchase has no base at all. Each
    // table holds just the columns expected to be cleared, since the loop below checks every field
    // in it.
    auto mov = Registro("quMov", {{"BCI", 1000.0}, {"TOTAL_ICMS", 180.0}});
    auto compra = Registro("quCompra", {{"TOTAL_ICMS", 180.0}});
    auto venda = Registro("quVenda", {{"VEBASEICMS", 1000.0}, {"VALOR_ICMS", 180.0}});
    // The casts give the list one common type, as an initializer list of pointers to the derived
    // class would not fit the loop variable's use as a plain dataset.
    for (db::DataSet* ds : {static_cast<db::DataSet*>(mov.get()), static_cast<db::DataSet*>(compra.get()),
                            static_cast<db::DataSet*>(venda.get())}) {
        double base = 1000, total = 180;
        Fiscal().NFOperacaoPrincipal("1", base, total, ds);
        EXPECT_EQ(base, 0);
        EXPECT_EQ(total, 0);
        for (const QString& c : ds->FieldNames())
            EXPECT_EQ(ds->FieldByName(c).AsFloat(), 0) << ds->Name.toStdString() << " " << c.toStdString();
    }
    double base = 1000, total = 180;
    // An operation without the totalizer mark must leave the caller's totals as they came.
    Fiscal().NFOperacaoPrincipal("2", base, total, mov.get());
    EXPECT_EQ(base, 1000);
    EXPECT_EQ(total, 180);
}

// ---------------------------------------------------------------- other taxes
TEST_F(Banco, OutrosImpostosDaOperacaoDoItem)
{
    Operacao(2, "OFCALCPISBASE = 'R', OFCALCPIS = 'S', OFPIS = 1.65, OFCALCIRRF = 'S', OFIRRF = 1.5");
    Produto("P1");
    EntradaOutros e;
    e.sCodigoProduto = "P1";
    e.sCalculaPorItem = "S";
    e.sCodOpIt = "2";
    e.sOrigemItem = "1";
    // The expected PIS base agrees with the total plus IPI and freight, less ICMS and discount:
    // 1000 + 100 + 60 - 120 - 20 = 1020. The IRRF uses the plain 1000.
    e.rValorTotalItem = 1000;
    e.rTotalDocumento = 1000;
    e.rItValorIPI = 100;
    e.rItValorICMS = 120;
    e.rFreteRateado = 60;
    e.rDescontoRateado = 20;
    SaidaOutros s = Fiscal().NFCarregaOutrosImpostosItem(e);
    EXPECT_DOUBLE_EQ(s.rValorPIS, 16.83);
    EXPECT_DOUBLE_EQ(s.rBasePIS, 1020);
    EXPECT_DOUBLE_EQ(s.rValorIRRF, 15);
    // The withheld taxes leave the document total: 1000 - 16.83 - 15 = 968.17.
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rTotalDocumento), 968.17);
    // Without per-item calculation the item's operation is not applied, so the total comes back
    // unchanged.
    e.sCalculaPorItem = "N";
    s = Fiscal().NFCarregaOutrosImpostosItem(e);
    EXPECT_EQ(s.rValorPIS, 0);
    EXPECT_EQ(s.rTotalDocumento, 1000);
}

TEST_F(Banco, RetencaoDosServicosDoMes)
{
    Operacao(1);
    Operacao(2, "OFCALCPISBASE = 'T', OFCALCPIS = 'S', OFPIS = 1.65, OFSRVPIS = 'S', OFPISACIMA = 5000");
    Produto("S1", "COM_FAB_S_FS = '7'");
    Empresa("NFTRANSACAO = 'S'");
    // The earlier service is dated today so that it falls in the month being added up.
    const QString hoje = QDate::currentDate().toString("yyyy-MM-dd");
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, DATA, "
            "VALOR_TOTAL_UNIT, MEITPIS, MECHAVE) values (5, 'C1', 1, 'S1', 3, '01', 'S1', '" + hoje +
            "', 4800, 79.20, 5)");
    EntradaOutros e;
    e.sCodigoProduto = "S1";
    e.sCalculaPorItem = "S";
    e.sCodOpIt = "2";
    e.sOrigemItem = "7";
    e.rValorTotalItem = 300;
    e.rTotalDocumento = 300;
    e.sCodigoCliente = "C1";
    // A key other than the stored row's 5, so that the row counts as an earlier document and not
    // as the item being calculated.
    e.rChaveDocumento = 6;
    e.iSequencia = 1;
    SaidaOutros s = Fiscal().NFCarregaOutrosImpostosItem(e);
    // The month reaches 4800 + 300 = 5100, above the limit of 5000, so the PIS is taken on the
    // whole month: 1.65 % of 5100 is 84.15. The 79.20 already recorded for the first service is
    // returned apart.
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rValorPIS), 84.15);
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rPISSub), 79.20);
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rTotalDocumento), 220.80);
    Executa("update ACEM14IT set VALOR_TOTAL_UNIT = 4600 where DOCUMENTO = 5");
    s = Fiscal().NFCarregaOutrosImpostosItem(e);
    // Now 4600 + 300 = 4900 stays under the limit: the PIS covers this item alone, 1.65 % of 300,
    // and there is nothing earlier to subtract.
    EXPECT_DOUBLE_EQ(Arredonda2Monetario(s.rValorPIS), 4.95);
    EXPECT_EQ(s.rPISSub, 0);
}

// ---------------------------------------------------------------- document level
TEST_F(Banco, ImpostosDoDocumentoPelaOperacao)
{
    Operacao(1, "ASSUME_ICMS_SN = 'N', OFICMSFRETE = 'S', OFCALCPIS = 'S', OFPIS = 1.65, OFSRVPIS = 'N'");
    Operacao(2, "OFICMSZERO = 'N'");
    Produto("P1");
    Produto("P2");
    // Per-item calculation is turned off for ICMS and for the other taxes, so that the document's
    // operation is the one that decides.
    Empresa("NFCALCULAPORITEM = 'N', NFCALCULAPORITEMOUTROS = 'N'");
    // The two items have different rates, 12 and 18, which shows the rate given to the freight in
    // the expected ICMS.
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, ICMS_ITEM) "
            "values (9, 'C1', 1, '1', 1, '01', 'P1', 12)");
    Executa("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, ICMS_ITEM) "
            "values (9, 'C1', 1, '1', 2, '01', 'P2', 18)");
    EntradaImpostoOperacao v;
    v.v.rTotal = 1000;
    v.rBaseICMS = 1000;
    v.rValorICMS = 150;
    v.rValorFrete = 100;
    Fiscal().CalculoImpostoPelaOperacao("01", "1", "9", "1", "C1", v);
    EXPECT_DOUBLE_EQ(v.rBaseICMS, 1100);
    // The freight of 100 is taxed at 18, the rate of P2, and added to the ICMS already there: 150
    // + 18 = 168.
    EXPECT_DOUBLE_EQ(v.rValorICMS, 168);
    EXPECT_DOUBLE_EQ(v.v.rPIS, 16.5);
    // The PIS is 1.65 % of 1000, without the freight, and is taken off the total.
    EXPECT_DOUBLE_EQ(v.v.rTotal, 983.5);

    double icms = 0, base = 0;
    // The discount comes off before the reduction: (1000 - 200) x 60 % = 480, and 18 % of that is
    // 86.40.
    Fiscal().VerificaBCIeICMSPelaOperacao("N", "N", icms, base, 18, 60, 1000, 0, 200, 0, 0, 0, "1");
    EXPECT_DOUBLE_EQ(base, 480);
    EXPECT_DOUBLE_EQ(icms, 86.4);
    // The same amounts with operation 2, whose OFICMSZERO is 'N', must give no ICMS.
    Fiscal().VerificaBCIeICMSPelaOperacao("N", "N", icms, base, 18, 60, 1000, 0, 200, 0, 0, 0, "2");
    EXPECT_DOUBLE_EQ(icms, 0);

    // This entry point takes the operation as an open query instead of a code, so the caller has
    // to run it and stand on its row first. The result must agree with the PIS of the call by
    // code.
    db::Query operacao(&dm->Database1, &dm->IBTransaction1);
    operacao.SetSQLText("select * from AFVC0901 where COD_OP = 1");
    operacao.Open();
    Contribuicoes c;
    c.rTotal = 1000;
    Fiscal().CalculoImpostoPelaOperacaoContribuicao(operacao, c, {0, 1000, 1000, 0});
    EXPECT_DOUBLE_EQ(c.rPIS, 16.5);
    EXPECT_DOUBLE_EQ(c.rTotal, 983.5);
}

// ---------------------------------------------------------------- order runs
struct Pedido {
    // Owns the header and item datasets that an order run receives, so they live as long as the
    // test's variable.
    std::unique_ptr<db::MemTable> quVenda, quVendaItem;
};

class Pedidos : public BancoFiscal {
protected:
    // Builds an order in both places a run uses: the datasets in edit that receive the results,
    // and the database rows of the order. The total must be given to agree with price, quantity
    // and discount, because it is not derived here.
    Pedido Venda(double icms, double reducao = 0, double valor = 100, double quantidade = 10, double desconto = 0,
                 double totalUnit = 1000)
    {
        Pedido p;
        p.quVenda = Registro("quVenda", {{"NUMERO_PEDIDO", QString("PV1")}, {"ICMS", 12.0}, {"PERC_CALC", 0.0},
                                         {"ASSUME_ICMS_SN", QString("S")}, {"CLINSCRICAOGP", QString("")},
                                         {"CLIE", QString("123")}, {"OPERACAO", QString("1")},
                                         {"VELOCAL", QString("01")}, {"CODIGO_CLIENTE", QString("C1")},
                                         {"VECONSUMIDORFINAL", QString("N")}, {"AUX1", 100.0},
                                         {"BASE_CALC_IPI", QString("N")}, {"ESTADO", QString("SP")},
                                         {"DESCONTO_GERAL", 0.0}, {"VEVALORDESPESA", 0.0}});
        // The columns a run fills, created at zero so that it has somewhere to write and a test
        // can see what changed. A new output column of the calculation has to be added here too.
        QStringList saidas{"VEITSUBST", "VEITICMSSUBST", "VEITVALORIPI", "VEITBASEIPI", "VEITBASEICMS",
                           "VEITVALORICMS", "VEITBASESUBST", "VEITVALORSUBST", "VEITICMSPERCDIF", "VEITICMSVALOROP",
                           "VEITICMSVALORDIF", "VEITVALORICMSUFDEST", "VEITVALORICMSUFREMET", "VEITBASEICMSUFDEST",
                           "VEITALIQICMSUFDEST", "VEITALIQFCPICMSUFDEST", "VEITVALORICMSFCPDEST", "VEITBASEFCP",
                           "VEITVALORFCPST", "VEITBASEFCPST", "VEITPERCFCPST", "VEITVALORICMSDEST",
                           "VEITVALORICMSDIF", "VEITFESUBST", "VEITFEBASESUBST", "VEITFEICMSSUBST",
                           "VEITFEVALORSUBST", "VEITCOFINS", "VEITIR", "VEITINSS", "VEITCSLL", "VEITPIS",
                           "VEITCOFINSSUB", "VEITIRSUB", "VEITINSSSUB", "VEITCSLLSUB", "VEITPISSUB"};
        ListaCampos item{{"NUMERO_PEDIDO", QString("PV1")}, {"IPI", 0.0}, {"ICMS", icms},
                                                 {"ICMS_PARA_REDUCAO", reducao}, {"CODIGO", QString("P1")},
                                                 {"TIPO_SUB_TRIB", QString("T")}, {"PRIMUNE", QString("N")},
                                                 {"VEITCFOP", QString("2")}, {"VEITSERVICO", QString("N")},
                                                 {"ORIGEM", QString("1")}, {"VALOR", valor},
                                                 {"QUANTIDADE", quantidade}, {"DESCONTO", desconto},
                                                 {"TOTAL_UNIT", totalUnit}, {"VEITFRETERATEADO", 0.0},
                                                 {"VEITDESCONTORATEADO", 0.0}};
        for (const QString& c : saidas)
            item.emplace_back(c, 0.0);
        p.quVendaItem = Registro("quVendaItem", item);
        // The order number is fixed, so a test that calls this more than once has to delete the
        // rows of both tables before each call.
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE) values ('PV1', 'C1')"));
        // The order's items are added up in the database for the apportionment, so the item has to
        // exist there as well as in the dataset.
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, TOTAL_UNIT, ICMS) values ('PV1', 1, 'P1', %1, %2)")
                    .arg(totalUnit)
                    .arg(icms));
        return p;
    }
};

TEST_F(Pedidos, PedidoSemNumeroNaoCalcula)
{
    // The log must be on, because the reason for not calculating is checked in the log file and
    // not in a message.
    bGravaLog = true;
    Pedido p = Venda(18);
    p.quVenda->FieldByName("NUMERO_PEDIDO").SetAsString("");
    Fiscal().PVItemCalculaImpostoCorrente(*p.quVenda, *p.quVendaItem);
    // The item keeps the rate it came with and its outputs stay at zero, so an order not yet
    // numbered is left untouched.
    EXPECT_EQ(p.quVendaItem->FieldByName("ICMS").AsFloat(), 18);
    EXPECT_EQ(p.quVendaItem->FieldByName("VEITBASEICMS").AsFloat(), 0);
    QFile f(ArquivoLogAtual());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("Sem número do pedido ou query vazia"));
}

TEST_F(Pedidos, FreteRateadoConformeFreteIntegral)
{
    Operacao(1);
    Operacao(2, "OFICMSCREDITO = 2, OFICMSFRETE = 'S'");
    Produto("P1");
    Cliente("C1");
    // Header AUX1 brings an amount of 100 and the order has a single item, so its share is the
    // whole: with 'N' the base is 1000 + 100, with 'S' it stays at 1000.
    for (const auto& [integral, base] : {std::pair{"S", 1000.0}, std::pair{"N", 1100.0}}) {
        Empresa(QString("NFFRETEINTEGRAL = '%1'").arg(integral));
        // Removes the rows of the previous round before Venda inserts the same order again;
        // otherwise the old item would enter the apportionment.
        Executa("delete from AVEC85IT");
        Executa("delete from AVEC8501");
        Pedido p = Venda(0);
        Fiscal().PVItemCalculaImpostoCorrente(*p.quVenda, *p.quVendaItem);
        EXPECT_DOUBLE_EQ(p.quVendaItem->FieldByName("VEITBASEICMS").AsFloat(), base) << integral;
    }
}

TEST_F(Pedidos, ParteDoItemSemDescontoParaOCliente22)
{
    Operacao(1);
    Operacao(2);
    Produto("P1");
    Cliente("C1");
    // Price times quantity is 1000 and the discount of 10 % leaves 900. Code 22 applies the 50 %
    // to the full amount, 500 with ICMS of 90; otherwise it applies to 900, giving 450 and 81.
    for (const auto& [especifico, base, icms] : {std::tuple{22, 500.0, 90.0}, std::tuple{0, 450.0, 81.0}}) {
        Empresa(QString("UGESPECIFICOEMPRESA = %1").arg(especifico));
        Executa("delete from AVEC85IT");
        Executa("delete from AVEC8501");
        Pedido p = Venda(18, 50, 100, 10, 10, 900);
        Fiscal().PVItemCalculaImpostoCorrente(*p.quVenda, *p.quVendaItem);
        EXPECT_DOUBLE_EQ(p.quVendaItem->FieldByName("VEITBASEICMS").AsFloat(), base) << especifico;
        EXPECT_DOUBLE_EQ(p.quVendaItem->FieldByName("VEITVALORICMS").AsFloat(), icms) << especifico;
    }
}

TEST_F(Pedidos, MvaReduzidaGravadaSemArredondar)
{
    Operacao(1);
    Operacao(2, "OFICMSSUBSTBASE = 40, OFPERCREDUCAOMVA = 33.333, OFICMSSUBST = 18");
    Produto("P1");
    Cliente("C1");
    Pedido p = Venda(12);
    Fiscal().PVItemCalculaImpostoCorrente(*p.quVenda, *p.quVendaItem);
    // 40 less 33.333 % is 26.6668. Rounded to 26.67 before use, it would give a base of 1266.70
    // instead of 1266.67, so the percentage must be kept whole and just the amounts rounded.
    EXPECT_NEAR(p.quVendaItem->FieldByName("VEITSUBST").AsFloat(), 26.6668, 1e-9);
    EXPECT_DOUBLE_EQ(p.quVendaItem->FieldByName("VEITICMSSUBST").AsFloat(), 18);
    EXPECT_DOUBLE_EQ(p.quVendaItem->FieldByName("VEITBASESUBST").AsFloat(), Arredonda2Monetario(1000 * 1.266668));
}

TEST_F(Pedidos, PedidoDeCompraPelaOperacaoDoItem)
{
    Operacao(1, "ICMS = 17");
    Operacao(2, "ASSUME_ICMS_SN = 'N', ICMS = 12, OFCSLL = 1, OFINSS = 11, OFIRRF = 1.5");
    Produto("P1");
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FIE, FUF) values ('F1', 'F', 'FORNECEDOR', '123', 'SP')");
    // OCTOTALITEM decides whose ICMS ends in the item: with 'S' the 12 of the item's operation,
    // with 'N' the 18 it already had. The operation's CSLL, INSS and IRRF percentages are written
    // either way.
    for (const auto& [totalItem, icms] : {std::pair{"S", 12.0}, std::pair{"N", 18.0}}) {
        Empresa(QString("OCTOTALITEM = '%1'").arg(totalItem));
        auto compra = Registro("quCompra", {{"NUMERO_PEDIDO", QString("1")}, {"OFCODIGO", QString("1")},
                                            {"CODIGO_FORNECEDOR", QString("F1")}, {"LOCAL_PEDIDO", QString("01")},
                                            {"VALOR_FRETE", 0.0}, {"TOTAL_DESCONTO", 0.0},
                                            {"TOTAL_DOCUMENTO", 1000.0}});
        // The fields from OCITSUBST on start at zero, so the percentages checked below can only
        // have come from the run.
        auto item = Registro("quCompraItem",
                             {{"NUMERO_PEDIDO", QString("1")}, {"CODIGO", QString("P1")}, {"IPI", 0.0},
                              {"ICMS", 18.0}, {"TIPO_SUB_TRIB", QString("T")}, {"OCITCFOP", QString("2")},
                              {"VALOR_TOTAL", 1000.0}, {"VALOR_UNITARIO", 100.0}, {"QUANTIDADE", 10.0},
                              {"DESCONTO", 0.0}, {"OCITFRETERATEADO", 0.0}, {"OCITSUBST", 0.0},
                              {"OCITICMSSUBST", 0.0}, {"OCITVALORIPI", 0.0}, {"OCITBASEIPI", 0.0},
                              {"OCITBASEICMS", 0.0}, {"OCITVALORICMS", 0.0}, {"OCITBASESUBST", 0.0},
                              {"OCITVALORSUBST", 0.0}, {"OCITICMSVALOROP", 0.0}, {"OCITICMSVALORDIF", 0.0},
                              {"OCITVALORFCPST", 0.0}, {"OCITBASEFCPST", 0.0}, {"OCITICMSPERCDIF", 0.0},
                              {"OCITPERCFCPST", 0.0}, {"OCITCSLLPERC", 0.0}, {"OCITINSSPERC", 0.0},
                              {"OCITIRPERC", 0.0}, {"OCITPIS", 0.0}, {"OCITPISPERC", 0.0}, {"OCITCSLL", 0.0},
                              {"OCITINSS", 0.0}, {"OCITCOFINS", 0.0}, {"OCITCOFINSPERC", 0.0}, {"OCITIR", 0.0}});
        Fiscal().OCItemCalculaImpostoCorrente(*compra, *item);
        EXPECT_EQ(item->FieldByName("ICMS").AsFloat(), icms) << totalItem;
        EXPECT_EQ(item->FieldByName("OCITCSLLPERC").AsFloat(), 1);
        EXPECT_EQ(item->FieldByName("OCITINSSPERC").AsFloat(), 11);
        EXPECT_EQ(item->FieldByName("OCITIRPERC").AsFloat(), 1.5);
    }
}

TEST_F(Pedidos, FalhaNoCalculoInterrompeOPedido)
{
    Operacao(1);
    Operacao(2);
    Produto("P1");
    Cliente("C1");
    // Taken before the run, because the check at the end is that the exception log grew and not
    // that it holds a fixed number.
    const int antes = Valor("select count(*) from ARQLOGEXCEPT").toInt();
    Pedido p = Venda(18);
    // two items of the order whose totals the engine cannot add: the apportionment base overflows
    for (int cod : {2, 3})
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, TOTAL_UNIT, ICMS) "
                        "values ('PV1', %1, 'P1', 1.5e308, 18)")
                    .arg(cod));
    // The failure must reach the caller as an abort, so that the order run stops instead of going
    // on with an item left half calculated.
    EXPECT_THROW(Fiscal().PVItemCalculaImpostoCorrente(*p.quVenda, *p.quVendaItem), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao calcular impostos do item.\n"));
    // The item stays open for editing after the failure: the run neither posts nor cancels it,
    // which is left to the caller.
    EXPECT_EQ(p.quVendaItem->State(), db::DataSetState::dsEdit);
    EXPECT_GT(Valor("select count(*) from ARQLOGEXCEPT").toInt(), antes);
}

} // namespace
