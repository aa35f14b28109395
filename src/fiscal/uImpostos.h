#pragma once
// The arithmetic of an item's and a document's taxes, apart from the reading: each routine of TdmFiscal reads
// what it needs into a settings struct and hands it here with the caller's inputs. Nothing here touches the
// database; the traces and the debug notices are the routines' own. Members carry the routines' argument names;
// outputs start at 0 (every caller passes zeros).
#include <QDate>
#include <QString>
#include <optional>

namespace impostos {

// ---------------------------------------------------------------- rates (IPI, ICMS, MVA, ST)
struct EntradaPercentuais {
    double rIPIItem = 0;              // 1
    double rICMSPedido = 0;           // 2 item ICMS rate
    double rICMSCabecalho = 0;        // 3
    double rItRedICMSItem = 0;        // 4 item base share
    double rItRedICMSCabecalho = 0;   // 5 header base share
    QString sCodigoProduto;           // 6
    QString sAssumeICMS;              // 7 header ASSUME_ICMS_SN
    QString sTipoTributacao;          // 8
    QString sProdutoImune;            // 9
    QString sClienteInscricaoGP;      // 10
    QString sInscricaoEstadual;       // 11 partner's state registration (CLIE, FIE)
    QString sCodOpIt;                 // 12 item operation
    QString sCodOpDoc;                // 13 document operation
    QString sCalculaPorItem;          // 14 EA.NFCALCULAPORITEM (the purchase order passes OCTOTALITEM)
    bool bICMSProduto = false;        // 19 take the product's ICMS rate
    QString sServico;                 // 21 (exit only)
    QString sSerie;                   // 22 (exit only)
};

struct OperacaoItemPercentuais {      // the item operation's columns, read in one statement
    double icms = 0, PERC_CALC = 0, OFICMSSUBSTBASE = 0, OFICMSSUBST = 0, OFICMSALIQCPDEST = 0,
           OFPERCREDUCAOMVA = 0;
    QString ASSUME_ICMS_SN, OFISENTOIE, VAL_ITEM_IPI, OFSOMARFCPNOICMS, TIPO_OP;
};

struct ConfigPercentuais {
    // document operation
    double rMVADocumento = 0, rSubstDocumento = 0;   // OFICMSSUBSTBASE, OFICMSSUBST
    QString sIsentoIEDocumento;                      // OFISENTOIE
    // product
    double PERCENTUAL_ICMS = 0, PRICMSCUPOMFISCAL = 0, PRICMSENTRADA = 0, AIQ_IPI = 0, PRIPIENTRADA = 0;
    // read only when compute-by-item is "S" and the item operation is set
    std::optional<OperacaoItemPercentuais> operacaoItem;
};

struct SaidaPercentuais {
    double rPercentualIPI = 0;        // 15
    double rPercentualICMS = 0;       // 16
    double rItRedICMS = 0;            // 17
    double rItSubst = 0;              // 18 MVA
    double rPercentualSubstICMS = 0;  // 20
};

// True when the item operation's columns are to be read (compute by item "S" and an item operation).
bool PorItem(const QString& sCalculaPorItem, const QString& sCodOpIt);
// Exit or general item; bEntrada for the purchase-order variant. tag: the routine's trace tag.
SaidaPercentuais CalculaPercentuais(const EntradaPercentuais& e, const ConfigPercentuais& c, bool bEntrada,
                                    const QString& tag);

// ---------------------------------------------------------------- ISSQN
struct EntradaISSQN {
    QString sCalculoISSQN;            // 1 document OFCALCISSQN
    double rISSQNDocumento = 0;       // 2
    double rISSQNItem = 0;            // 3 SERV_ISSQN
    QString sCodOpIt;                 // 4
    QString sCalculaPorItem;          // 5
    QString sCodigoProduto;           // 6
    double rValorTotal = 0;           // 7
    double rValorDeducao = 0;         // 11
    double rDescontoRateado = 0;      // 12
};
struct ConfigISSQN {
    QString sTipoSubTrib;             // product Tipo_Sub_Trib
    double OFISSQN = 0;               // item operation
    int OFTIPOCALCISSQN = 0;
};
struct SaidaISSQN {
    double rPercentualISSQN = 0, rBaseISSQN = 0, rValorISSQN = 0;   // 8, 9, 10
};
SaidaISSQN CalculaISSQN(const EntradaISSQN& e, const ConfigISSQN& c, const QString& tag);

// ---------------------------------------------------------------- IPI
// An item's share of a document amount: item × (amount / total) when both are above 0, else 0 (unrounded).
double RetornaRateio(double rValorItem, double rValorRatear, double rValorTotal);

struct EntradaIPI {
    double rPercentualIPI = 0;        // 1
    double rValorTotal = 0;           // 2
    double rTotalIPI = 0;             // 3 running total (in and out)
    double rTotalBCIIPI = 0;          // 4 running total (in and out)
    double rValorFrete = 0;           // 7
    double rValorDesconto = 0;        // 8
    double rValorSeguro = 0;          // 9
    double rValorOutros = 0;          // 10
    double rTotalDocumento = 0;       // 11
    double rValorLiquidoItem = 0;     // 12
    QString sCodOpIt;                 // 13
    QString sCodigoProduto;           // 14
    double rQuantidade = 0;           // 15
    double rItValorFreteRateado = 0;  // 16
    double rItValorOutrosRateado = 0; // 17
    double rItValorSeguroRateado = 0; // 18
    double rItValorDescontoRateado = 0;   // 19
};
struct ConfigIPI {
    double rIPISelo = 0;              // product's PRIPIVALORSELO
    bool bPorItem = false;            // NFCALCULAPORITEM "S", NFCALCULAPORITEMOUTROS "I", item operation set
    QString ofIPIFrete, ofIPIDesconto, ofIPISeguro, ofIPIOutros, VAL_ITEM_IPI;   // item operation
};
struct SaidaIPI {
    double rItValorIPI = 0, rItBaseIPI = 0;       // 5, 6
    double rTotalIPI = 0, rTotalBCIIPI = 0;       // 3, 4 after the call
};
SaidaIPI CalculaBaseValorIPI(const EntradaIPI& e, const ConfigIPI& c, const QString& tag);

// ---------------------------------------------------------------- ICMS, ST, FCP, DIFAL and sharing
struct EntradaICMS {
    double rPercentualICMS = 0;       // 1
    double rValorTotal = 0;           // 2
    double rItRedICMS = 0;            // 3
    double rTotalICMS = 0;            // 4 running total
    double rTotalBCIICMS = 0;         // 5 running total
    QString sSomarBaseIPI;            // 8
    double rItValorIPI = 0;           // 9
    double rPercentualSubstICMS = 0;  // 10
    double rItSubst = 0;              // 13 MVA
    QString sCodOpDoc;                // 14
    QString sCodOpIt;                 // 15
    double rValorFrete = 0;           // 16
    double rValorTotalNFBruto = 0;    // 17
    double rValorTotalITBruto = 0;    // 18
    double rValorOutros = 0;          // 19
    double rValorDescontoGeral = 0;   // 22
    double rQuantidade = 0;           // 23
    QString sCodigoProduto;           // 24
    QString sEstado;                  // 26 state of the guideline value
    bool bConsumidorFinal = false;    // 32
    QString sCodigoParceiro;          // 33
    QString sFilial;                  // 37
    double rItValorDescontoRateado = 0;   // 38
    double rItValorFreteRateado = 0;  // 39
    double rItValorSeguroRateado = 0; // 40
    QString sChaveReferente;          // 42
    QDate dDataDocumento;             // the document's date: the sharing year (today when not given)
};

struct OperacaoItemICMS {             // the item operation's settings, read in one statement
    QString BASE_CALC_IPI, OFICMSFRETE, OFICMSOUTROS, OFICMSSEGURO, OFICMSDESCONTO, COD_TRIB;
    QString OFPERMITEICMSCREDITO = "N";
    double OFICMSCREDITO = 0, OFPERCDIFERIMENTO = 0;
    QString OFPAUTAFISCAL, OFICMSSUBSTREDTIPO;
    double OFCARGATRIBUTARIAMEDIA = 0, OFICMSALIQINTDEST = 0, OFICMSALIQCPDEST = 0, OFPERCFCPST = 0;
    QString OFSOMARFCPNOICMS = "N";
    int OFBENEFICIOFISCALDEST = 0;
    double OFPERCBENEFICIOFISCALDEST = 0;
    int OFCALCULARDIFAL = 0;
    std::optional<int> OFCALCULARPARTILHA;   // null: the decision is automatic
    int OFTIPOCALCBASEDIFAL = 0;
    int OFOPCOESGERAIS = -1;
};

struct ConfigICMS {
    std::optional<OperacaoItemICMS> operacaoItem;   // only with per-item calculation
    double UGICMSCREDITO = 0;                       // company credit percent (OFPERMITEICMSCREDITO "S")
    QString UGCRT;                                  // "1" Simples Nacional
    double rItSubstRed = 0;                         // OFICMSSUBSTRED of the item (else document) operation
    QString sICMSZeroItem;                          // OFICMSZERO of the item operation ("" when blank)
    QString sICMSZeroDocumento;                     // OFICMSZERO of the document operation
    // guideline value (read when OFPAUTAFISCAL is "S" and a product is given)
    double rPFiscalValor = 0, rPFiscalPerc = 0;
    // sharing decision and the states (PartilharICMS)
    bool bPartilhar = false;
    QString sUFDestino, sUFOrigem;
    // the date whose year sets the sharing percent (the referenced document's, else the document's)
    QDate dDataReferencia;
};

struct SaidaICMS {
    double rItBaseICMS = 0, rItValorICMS = 0;                    // 6, 7
    double rTotalICMS = 0, rTotalBCIICMS = 0;                    // 4, 5 after the call
    double rItBaseSubst = 0, rItValorSubst = 0;                  // 11, 12
    double rCreditoICMSPerc = 0, rCreditoICMSValor = 0;          // 20, 21
    double rValorDesoneracao = 0;                                // 25
    double rPercDifICMS = 0, rValorICMSOperacao = 0, rValorICMSDif = 0;   // 27, 28, 29
    double rValorICMSDestino = 0, rValorICMSOrigem = 0;          // 30, 31
    double rBaseICMSUFDest = 0, rAliqICMSUFDest = 0;             // 34, 35
    double rAliqFCPUFDest = 0;                                   // 36
    bool bSubstituicaoMovida = false;                            // 41
    double rValorFCP = 0, rBaseFCP = 0;                          // 43, 44
    double rValorFCPST = 0, rBaseFCPST = 0, rPercFCPST = 0;      // 45, 46, 47
    bool bEncerrouICMSZero = false;                              // OFICMSZERO "N" ended the routine
};

// The sharing percent of the year: 2016 40, 2017 60, 2018 80, 2019 and later 100, before 0.
double PercentualPartilha(int ano);
// Raises (MostraErro) when the destination's internal rate is 100 %.
SaidaICMS CalculaBaseValorICMS(const EntradaICMS& e, const ConfigICMS& c, const QString& tag);

// ---------------------------------------------------------------- PIS, COFINS, CSLL, IRRF, INSS, FUNRURAL
struct EntradaOutros {
    QString sCodigoProduto;           // 1
    QString sCalculaPorItem;          // 2
    QString sCodOpIt;                 // 3
    QString sOrigemItem;              // 4
    double rTotalDocumento = 0;       // 10 (in and out)
    double rValorTotalItem = 0;       // 11
    double rItValorIPI = 0;           // 18
    double rFreteRateado = 0;         // 23
    QString sCodigoCliente;           // 28
    double rChaveDocumento = 0;       // 29
    int iSequencia = 0;               // 30
    double rDescontoRateado = 0;      // 31
    double rValorDeducao = 0;         // 32
    double rSeguroRateado = 0;        // 33
    double rOutrosRateado = 0;        // 34
    double rItValorICMS = 0;          // 39
    double rReducaoBaseINSS = 0;      // 40
};

struct OperacaoItemOutros {
    QString OFCALCPIS, OFCALCCOFINS, OFCALCCSLL, OFCALCIRRF, OFCALCINSS;
    double OFPIS = 0, OFCOFINS = 0, OFCSLL = 0, OFIRRF = 0, OFINSS = 0;
    QString OFSRVPIS, OFSRVCOFINS, OFSRVCSLL, OFSRVIRRF, OFSRVINSS;
    double OFPISACIMA = 0, OFCOFINSACIMA = 0, OFCSLLACIMA = 0, OFIRACIMA = 0, OFINSSACIMA = 0;
    QString OFCALCPISBASE, OFCALCCOFINSBASE;
    double OFPERCPISDESQNAOCUMULATIVO = 0, OFPERCCOFINSDESQNAOCUMULATIVO = 0;
    QString OFENQUADRAIPI, OFCUPOMFISCAL;
    double FUNRURAL = 0;
};

// The month's service sales and their taxes (read only when NFTRANSACAO is "S").
struct ServicoMes {
    double rVendido = 0;                              // services sold to the customer this month
    double rPISSemRetencao = 0, rCOFINSSemRetencao = 0, rCSLLSemRetencao = 0;
    double rPISRetido = 0, rCOFINSRetido = 0, rCSLLRetido = 0;
};

struct ConfigOutros {
    std::optional<OperacaoItemOutros> operacaoItem;  // only with compute by item and an item operation
    double Pco_Custo = 0, FLPIS = 0, FLCOFINS = 0;   // product and its fiscal classification
    QString CPOPCAO, NFTRANSACAO;
    ServicoMes servicoMes;
};

struct SaidaOutros {
    double rValorCOFINS = 0, rValorIRRF = 0, rValorINSS = 0, rValorCSLL = 0, rValorPIS = 0;   // 5-9
    double rTotalDocumento = 0;                                                              // 10
    double rCOFINSSub = 0, rIRRFSub = 0, rINSSSub = 0, rCSLLSub = 0, rPISSub = 0;            // 12-16
    double rValorFunrural = 0;                                                               // 17
    double rBaseCOFINS = 0, rBasePIS = 0;                                                    // 19, 20
    double rItCOFINSPerc = 0, rItPISPerc = 0;                                                // 21, 22
    double rItIRRFBase = 0, rItINSSBase = 0;                                                 // 26, 27
    double rPercPISNC = 0, rPercCOFINSNC = 0, rValorPISNC = 0, rValorCOFINSNC = 0;           // 35-38
};
SaidaOutros CalculaOutrosImpostosItem(const EntradaOutros& e, const ConfigOutros& c, const QString& tag);

// The five rates an item operation applies to a product (product entry window).
struct SaidaPercentuaisOutros {
    double rCOFINS = 0, rIRRF = 0, rINSS = 0, rCSLL = 0, rPIS = 0;
};
SaidaPercentuaisOutros RetornaPercentuaisOutros(const QString& sOrigem, const OperacaoItemOutros& op,
                                                double FLPIS, double FLCOFINS);

// ---------------------------------------------------------------- document level
struct EntradaBCIeICMS {
    QString sAssumeICMS, sSomarIPI;
    double rValorICMS = 0, rBaseICMS = 0;              // var
    double rICMSOperacao = 0, rPercCalc = 0, rTotalDocumento = 0, rValorIPI = 0, rValorServico = 0,
           rValorImune = 0, rValorOutros = 0, rValorFrete = 0;
    QString sOperacao;
};
struct SaidaBCIeICMS {
    double rValorICMS = 0, rBaseICMS = 0;
};
SaidaBCIeICMS VerificaBCIeICMS(const EntradaBCIeICMS& e, const QString& OFICMSZERO);

// The operation's columns the document-level routines use.
struct OperacaoDocumento {
    QString BASE_CALC_IPI, OFICMSFRETE, OFICMSSEGURO, OFICMSOUTROS, OFICMSDESCONTO;
    QString OFIPIFRETE, OFIPIDESCONTO, OFIPISEGURO, OFIPIOUTROS;
    double OFICMSSUBST = 0, OFICMSSUBSTBASE = 0;
    QString OFCALCIRRF, OFCALCCOFINS, OFCALCCSLL, OFCALCPIS, OFCALCINSS;
    double OFIRRF = 0, OFCOFINS = 0, OFCSLL = 0, OFPIS = 0, OFINSS = 0;
    QString OFSRVIRRF, OFSRVCOFINS, OFSRVCSLL, OFSRVPIS, OFSRVINSS;
    QString OFCALCISSQN;
    double OFISSQN = 0, FUNRURAL = 0;
};

struct Contribuicoes {                 // the var money arguments of the contribution routine
    double rTotal = 0, rISSQN = 0, rCOFINS = 0, rCSLL = 0, rPIS = 0, rINSS = 0, rIRRF = 0, rFunrural = 0;
};
struct BasesContribuicao {
    double rBaseServico = 0, rBaseFunrural = 0, rBaseGeral = 0, rDeducaoISSQN = 0;
};
void CalculaContribuicao(const OperacaoDocumento& op, const QString& CPOPCAO, double NFISENTOIR,
                         const BasesContribuicao& b, Contribuicoes& v, const QString& tag);

struct EntradaImpostoOperacao {
    Contribuicoes v;                   // total, ISSQN, COFINS, CSLL, PIS, INSS, IRRF, FUNRURAL (var)
    double rBaseICMS = 0, rBaseIPI = 0, rValorICMS = 0, rValorIPI = 0;   // var
    double rValorSeguro = 0, rValorFrete = 0, rValorOutros = 0, rDescontoGeral = 0;
    double rValorServico = 0, rTotalProdutos = 0;
    double rValorSubst = 0, rBaseSubst = 0;                              // var
    double rICMS = 0, rIPI = 0;                                          // header rates
};
struct ConfigImpostoOperacao {
    OperacaoDocumento op;
    double rMaiorICMSItem = 0, rMaiorIPIItem = 0;
    QString NFCALCULAPORITEM, NFCALCULAPORITEMOUTROS, CPOPCAO;
    double NFISENTOIR = 0;
};
// Returns the inputs' var values after the run.
EntradaImpostoOperacao CalculaImpostoOperacao(const EntradaImpostoOperacao& e, const ConfigImpostoOperacao& c,
                                              const QString& tag);

} // namespace impostos
