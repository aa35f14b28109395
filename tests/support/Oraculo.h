#pragma once
// The figures an order's invoicing must give, worked out on their own from the rules of the money road (order
// line totals, the split of an order over invoices, the item taxes, the invoice header, the instalments), never
// by the module's computing code: the oracle the sweep of tests/oraculo holds every stored, printed and reported
// figure against. Amounts are decimals (Dec), exact in sums and products; no double is summed.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

namespace oraculo {

// A decimal in hundred-millionths. Sums and products are exact down to that place (a product rounds half away
// from zero at it); a division rounds half away at it too.
class Dec {
public:
    constexpr Dec() = default;
    constexpr Dec(int inteiro) : v_(int64_t(inteiro) * Escala) {}
    // "41.67", "-0.5", "1000"
    static Dec Texto(const char* texto);
    static Dec Centavos(int64_t centavos) { return Bruto(centavos * (Escala / 100)); }
    static constexpr Dec Bruto(int64_t v)
    {
        Dec d;
        d.v_ = v;
        return d;
    }
    static constexpr int64_t Escala = 100000000;

    Dec operator+(Dec o) const { return Bruto(v_ + o.v_); }
    Dec operator-(Dec o) const { return Bruto(v_ - o.v_); }
    Dec operator-() const { return Bruto(-v_); }
    Dec operator*(Dec o) const;
    Dec operator/(Dec o) const;
    Dec& operator+=(Dec o) { v_ += o.v_; return *this; }
    Dec& operator-=(Dec o) { v_ -= o.v_; return *this; }
    bool operator==(const Dec& o) const = default;
    auto operator<=>(const Dec& o) const = default;

    // To the cent, half away from zero (the "0.00" text form). `empate` becomes true when the value lay exactly
    // half-way.
    Dec Centavo(bool* empate = nullptr) const;
    // To the cent through the four-decimal money type: first to four decimals, halves to even, then to the cent,
    // halves away from zero.
    Dec Monetario(bool* empate = nullptr) const;
    int64_t EmCentavos() const;   // the value to the cent, as cents
    bool Zero() const { return v_ == 0; }
    double Aproximado() const { return double(v_) / double(Escala); }
    QString Ponto() const;         // "1234.56" (to the cent)
    QString Virgula() const;       // "1.234,56" (to the cent), as the invoice prints
    int64_t Bruto() const { return v_; }

private:
    int64_t v_ = 0;
};

Dec Max(Dec a, Dec b);

// A fiscal operation with the switches the money road reads (AFVC0901).
struct Operacao {
    int codigo = 0;
    QString tipo = "2";            // TIPO_OP
    Dec icms;                      // ICMS, the operation's rate
    Dec percCalc;                  // PERC_CALC, the share of the value that forms the base
    QString assumeIcms = "S";      // ASSUME_ICMS_SN: "N" takes the operation's rate and share
    Dec mva, icmsSubst;            // OFICMSSUBSTBASE, OFICMSSUBST
    QString codTrib = "00";        // COD_TRIB
    QString baseCalcIpi = "N";     // BASE_CALC_IPI: "S" the IPI enters the ICMS base
    QString valItemIpi = "N";      // VAL_ITEM_IPI: per item, "S" the product's IPI, "N" none
    QString icmsFrete = "N";       // OFICMSFRETE: "S", "I" (ICMS and substitution), "A" (substitution only), "N"
    QString icmsOutros = "N";      // OFICMSOUTROS
    QString icmsDesconto = "N";    // OFICMSDESCONTO: "S" the discount lowers the ICMS base
    QString somarFrete;            // OFSOMARFRETE: "N" freight never in the total
    // the contributions: OFCALCPIS / OFCALCCOFINS ("D" shown, "S" also taken off the total, "N" none), their
    // rates, and whether they apply to services (OFSRVPIS, OFSRVCOFINS)
    QString calcPis = "N", calcCofins = "N";
    Dec pis, cofins;
    QString srvPis = "N", srvCofins = "N";
};

struct Produto {
    QString codigo;
    bool servico = false;          // COM_FAB_S_FS "7"
    Dec icms = 18;                 // PERCENTUAL_ICMS
    Dec reducao;                   // ICMS_PARA_REDUCAO: the share of the value that forms the base
    Dec ipi;                       // AIQ_IPI
    QString tipoSubTrib = "T";
};

struct Linha {
    Produto produto;
    Dec quantidade = 1;
    Dec valor;                     // unit price
    Dec desconto;                  // the line's own discount, percent
    int operacao = 0;              // the line's own operation (VEITCFOP), set once the order item is written
                                   // (its rates are the order's); 0: none
};

struct Empresa {
    QString porItem = "N";         // NFCALCULAPORITEM
    QString outros;                // NFCALCULAPORITEMOUTROS
    int produtosPorNota = 19;      // PRODUTOSPORNOTAFISCAL (below 1: 19)
    int servicosPorNota = 8;       // NFSERVICOPORNF (below 1: 8)
    bool continua = false;         // NFCONTINUA: no limit
    QString crGeraVista;           // CRGERAVISTA: "S" a cash sale gets its receivable too
};

struct Pedido {
    Empresa empresa;
    std::map<int, Operacao> operacoes;   // by code: the order's and the lines' own
    int operacao = 1;
    std::vector<Linha> linhas;
    Dec frete, despesas, desconto;       // AUX1, VEVALORDESPESA, DESCONTO_GERAL
    int parcelas = 1;                    // the payment term's QUANTAS_VEZES
};

// One line of an invoice, as stored.
struct LinhaNota {
    int indice = 0;                // the order line it bills (0-based)
    QString produto;
    bool servico = false;
    Dec total;                     // VALOR_TOTAL_UNIT
    Dec descontoProprio;           // MEITVALORDESCONTO
    Dec aliqIcms, aliqIpi;         // ICMS_ITEM, IPI_ITEM
    Dec aliqReducao;               // the share of the value that forms the ICMS base
    Dec baseIcms, icms, baseSubst, subst, baseIpi, ipi;
    Dec baseIcmsBruta, icmsBruto;  // the own base and ICMS before their rounding
    Dec basePis, pis, baseCofins, cofins;
};

struct Nota {
    std::vector<LinhaNota> linhas;
    Dec frete, despesas, desconto;       // FRETE, DESPESAS, DESCONTO_GERAL
    Dec produtos, servicos;              // TOTAL_PRODUTOS, MEVALORSERVICO
    Dec bci, icms, baseSubst, subst, baseIpi, ipi;
    Dec pis, cofins;                     // MEVALORPIS, MEVALORCOFINS
    Dec totalDesconto;                   // MEVALORTOTALDESCONTO
    Dec total;                           // TOTAL_DOC
    std::vector<Dec> parcelas;           // the receivables split from TOTAL_DOC, in order
    // By document, the header's ICMS base or value summed from the lines' values and rates (each line's value,
    // or its reduced share, at its rate) differs from the sum of the lines' own base and ICMS: the two readings
    // of the re-post part there.
    bool resumoDifereDasLinhas = false;
    // By document, the header's IPI summed from the lines' values at their rates, to the cent, differs from the
    // sum of the lines' own IPI.
    bool ipiResumoDifere = false;
    // By document, a substitution block of the operation's freight or expenses worked the substitution out anew
    // in place of the lines' own.
    bool substituicaoPorDocumento = false;
    // The same two readings part below the cent (a substitution block's margin carries that into the cents).
    bool resumoDifereNaFracao = false;
};

struct Resultado {
    std::vector<Dec> totaisLinhas;       // each order line's TOTAL_UNIT
    Dec valorTotalPedido;                // the order's VALOR_TOTAL
    std::vector<Nota> notas;
    QStringList empates;                 // figures that lay exactly half-way between two cents
    // an order line's IPI lay exactly half-way, or the order's IPI to the cent differs from the sum of its
    // lines' own
    bool empateIpiPedido = false;
    // an invoice's share of a charge differs between the "0.00" text form and the money type's rounding
    bool encargoArredondamentoDifere = false;
};

// The order line's total: quantity x price less its discount, to the cent.
Dec TotalLinha(const Linha& l);

// An amount split into `n` instalments: each the amount / n to the cent, the first taking what the cents left.
std::vector<Dec> Parcelas(Dec valor, int n);

// The invoices of the order's run, in their numbers' order.
Resultado Calcula(const Pedido& p);

// The pending-order header (its own formulas, over each line's quantity, price, discount and its product's
// ICMS and IPI rates): the lines' value less their discounts, the discounts, the ICMS on the value with the IPI,
// the IPI; unrounded.
struct CabecalhoPendencia {
    Dec total, desconto, icms, ipi;
};
CabecalhoPendencia Pendencia(const std::vector<Linha>& linhas);

} // namespace oraculo
