/*
 * Turns an imported product's foreign prices into its costs, in two functions that share their
 * first half. The product price goes through discount, surcharge and import index, while the
 * special price goes through its own surcharge. After that the functions fill the three remaining
 * cost fields from different products, so a caller cannot swap one for the other. Neither keeps
 * anything between calls: the inputs stay untouched, and each call returns a new result with its
 * summary text.
 */
#include "catalogue/uPrecoInternacional.h"
#include <QStringList>
#include <algorithm>

namespace {
// Floors a step at zero. A discount fraction above 1 would turn the price negative: (1 - 1.2) * 50
// = -10 becomes 0.
double NaoNegativo(double v) { return std::max(0.0, v); }
// The rate is a percentage added on top: base 200 with taxa 10 gives (0.1 + 1) * 200 = 220.
double ComTaxa(double base, double taxa) { return taxa > 0 ? (taxa / 100 + 1) * base : base; }
} // namespace

ResultadoPrecoInternacional CalcularPrecoInternacional(const ValoresPrecoInternacional& v, double descontoGrupo,
                                                       double cotacao)
{
    ResultadoPrecoInternacional r;
    r.cmvMoeda = NaoNegativo((1 - descontoGrupo) * v.pcoMoeda);
    r.cmvMoedaCalc = ComTaxa(r.cmvMoeda, v.cmvMoedaTaxa);
    // With price 100, discount 0.1, surcharge 10, index 1.5 and cotacao 5: 90, then 99, then 148.5
    // here, and 742.5 in custoBrasilFob.
    r.custoBrasilFobMoeda = NaoNegativo(v.indiceImportacao * r.cmvMoedaCalc);
    r.precoSugeridoCalc = ComTaxa(v.precoSugerido, v.precoSugeridoTaxa);
    r.custoBrasilMoeda = NaoNegativo(r.precoSugeridoCalc * v.indiceImportacao);
    r.custoBrasilFob = NaoNegativo(r.custoBrasilFobMoeda * cotacao);
    r.custoBrasilValor = NaoNegativo(r.custoBrasilMoeda * cotacao);
    r.resumo = QStringLiteral("Operação Efetuada com Sucesso! \rCálculos Efetuados: \rPreço FOB = Preço em Moeda - "
                              "Desconto do Grupo \rPreço Especial Calculado = Preço Especial * Taxa Adicional \rCusto "
                              "Brasil Fob Moeda = Preço FOB Calculado * Índice Importação      \r") +
               QStringLiteral("Custo Brasil Moeda = Preço Especial Calculado * Índice Importação\r"
                              "Custo Brasil FOB = Custo Brasil Fob Moeda * Cotação\r"
                              "Custo Brasil = Custo Brasil Moeda * Cotação");
    return r;
}

ResultadoPrecoInternacional CalcularCustoBrasil(const ValoresPrecoInternacional& v, double descontoGrupo,
                                                double cotacao)
{
    ResultadoPrecoInternacional r;
    r.cmvMoeda = NaoNegativo(v.pcoMoeda * (1 - descontoGrupo));
    r.cmvMoedaCalc = ComTaxa(r.cmvMoeda, v.cmvMoedaTaxa);
    r.custoBrasilFobMoeda = NaoNegativo(v.indiceImportacao * r.cmvMoedaCalc);
    r.precoSugeridoCalc = ComTaxa(v.precoSugerido, v.precoSugeridoTaxa);
    // The product price chain ends in custoBrasilValor here, not in custoBrasilFob as above: 148.5
    // * 5 = 742.5.
    r.custoBrasilValor = NaoNegativo(r.custoBrasilFobMoeda * cotacao);
    r.custoBrasilFob = NaoNegativo(v.indiceImportacao * r.precoSugeridoCalc);
    // Builds on the line before, so the order matters: special price 120 without surcharge, index
    // 1.5 and cotacao 5 give 180, then 900.
    r.custoBrasilMoeda = NaoNegativo(r.custoBrasilFob * cotacao);
    r.resumo = QStringList{QStringLiteral("Operação Efetuada com Sucesso! "),
                           QStringLiteral("Cálculos Efetuados: "),
                           QStringLiteral("Preço FOB = Preço em Moeda - Desconto do Grupo "),
                           QStringLiteral("Preço Especial Calculado = Preço Especial * Taxa Adicional "),
                           QStringLiteral("Custo Brasil Fob Moeda = Preço FOB Calculado * Índice Importação      "),
                           QStringLiteral("Custo Brasil Moeda     = Preço Especial Calculado * Índice Importação    "),
                           QStringLiteral("Custo Brasil Fob = Cotação Moeda * Preço Especial Calculado "),
                           QStringLiteral("Custo Brasil     = Cotação Moeda * Preço FOB Calculado  ")}
                   .join('\r');
    return r;
}
