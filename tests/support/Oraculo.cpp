#include "support/Oraculo.h"
#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace oraculo {

namespace {

using i128 = __int128;

int64_t DivideArredondando(i128 a, i128 b)
{
    if (b == 0)
        throw std::domain_error("oraculo: division by zero");
    if (b < 0) {
        a = -a;
        b = -b;
    }
    const i128 q = a / b, r = a % b;
    if (2 * (r < 0 ? -r : r) >= b)
        return int64_t(q + (a < 0 ? -1 : 1));
    return int64_t(q);
}

} // namespace

Dec Dec::Texto(const char* texto)
{
    const QString t = QString::fromLatin1(texto).trimmed();
    const bool negativo = t.startsWith('-');
    const QString s = negativo ? t.mid(1) : t;
    const int ponto = s.indexOf('.');
    const QString inteiro = ponto < 0 ? s : s.left(ponto);
    QString fracao = ponto < 0 ? QString() : s.mid(ponto + 1);
    if (fracao.size() > 8)
        throw std::invalid_argument("oraculo: more than eight decimals");
    fracao = fracao.leftJustified(8, '0');
    const int64_t v = inteiro.toLongLong() * Escala + fracao.toLongLong();
    return Bruto(negativo ? -v : v);
}

Dec Dec::operator*(Dec o) const { return Bruto(DivideArredondando(i128(v_) * o.v_, Escala)); }

Dec Dec::operator/(Dec o) const { return Bruto(DivideArredondando(i128(v_) * Escala, o.v_)); }

Dec Dec::Centavo(bool* empate) const
{
    const int64_t passo = Escala / 100;
    const int64_t resto = std::llabs(v_ % passo);
    if (empate)
        *empate = resto * 2 == passo;
    return Bruto(DivideArredondando(v_, passo) * passo);
}

Dec Dec::Monetario(bool* empate) const
{
    // four decimals, halves to even
    const int64_t passo4 = Escala / 10000;
    int64_t q = v_ / passo4;
    const int64_t r = v_ % passo4;
    if (std::llabs(r) * 2 > passo4 || (std::llabs(r) * 2 == passo4 && (q % 2) != 0))
        q += v_ < 0 ? -1 : 1;
    return Bruto(q * passo4).Centavo(empate);
}

int64_t Dec::EmCentavos() const { return Centavo().v_ / (Escala / 100); }

QString Dec::Ponto() const
{
    const int64_t c = EmCentavos();
    return QString("%1%2.%3").arg(c < 0 ? "-" : "").arg(std::llabs(c) / 100).arg(std::llabs(c) % 100, 2, 10, QChar('0'));
}

QString Dec::Virgula() const
{
    const int64_t c = EmCentavos();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return QString("%1%2,%3")
        .arg(c < 0 ? "-" : "")
        .arg(br.toString(qlonglong(std::llabs(c) / 100)))
        .arg(std::llabs(c) % 100, 2, 10, QChar('0'));
}

Dec Max(Dec a, Dec b) { return a < b ? b : a; }

namespace {

const Dec cem = 100;

struct Calculo {
    const Pedido& p;
    QStringList& empates;

    // To the cent through the money type; a value exactly half-way is noted.
    Dec A2(Dec v, const QString& oque) const
    {
        bool empate = false;
        const Dec r = v.Monetario(&empate);
        if (empate)
            empates << oque + " " + v.Ponto();
        return r;
    }
    // To the cent through the "0.00" text form; a value exactly half-way is noted.
    Dec T2(Dec v, const QString& oque) const
    {
        bool empate = false;
        const Dec r = v.Centavo(&empate);
        if (empate)
            empates << oque + " " + v.Ponto();
        return r;
    }

    const Operacao& Op(int codigo) const
    {
        const auto i = p.operacoes.find(codigo);
        if (i == p.operacoes.end())
            throw std::invalid_argument("oraculo: operation " + std::to_string(codigo) + " not described");
        return i->second;
    }
    bool PorItem() const { return p.empresa.porItem == "S"; }
    bool PorItemOutros() const { return PorItem() && p.empresa.outros == "I"; }
};

// The rates of a line: IPI, own ICMS, the share of the value that forms the base, MVA and substitution rate.
struct Aliquotas {
    Dec ipi, icms, reducao, mva, subst;
};

// The item tax rates from the rates the item carries (`ipiItem`, `icmsItem`), the document's operation and,
// when the company reckons by item, the item's own operation (`operacaoItem`, 0 for none).
Aliquotas Percentuais(const Calculo& c, const Linha& l, Dec ipiItem, Dec icmsItem, int operacaoItem)
{
    Aliquotas a;
    if (l.produto.servico)
        return a;
    const Operacao& doc = c.Op(c.p.operacao);
    a.ipi = ipiItem < Dec() ? Dec() : ipiItem;
    if (icmsItem >= Dec() && l.produto.tipoSubTrib != "I") {
        a.icms = icmsItem;
        if (l.produto.reducao > Dec())
            a.reducao = l.produto.reducao;
        a.mva = doc.mva;
        a.subst = doc.icmsSubst;
    }
    if (doc.assumeIcms == "N") {
        a.icms = doc.icms;
        a.reducao = doc.percCalc;
    }
    if (c.PorItem() && operacaoItem != 0) {
        const Operacao& it = c.Op(operacaoItem);
        a.mva = it.mva;
        a.subst = it.icmsSubst;
        if (it.valItemIpi == "S")
            a.ipi = l.produto.ipi;
        else if (it.valItemIpi == "N")
            a.ipi = Dec();
        if (it.assumeIcms != "N") {
            a.icms = icmsItem;
            a.reducao = l.produto.reducao;
        } else {
            a.icms = it.icms;
            a.reducao = it.percCalc;
        }
    }
    return a;
}

// The document amounts a line's bases take shares of, and the total they are shared over.
struct Rateio {
    Dec frete, despesas, desconto, base;
    Dec Parte(Dec valor, Dec quanto) const
    {
        if (quanto <= Dec() || base <= Dec())
            return Dec();
        return valor * quanto / base;
    }
};

// IPI, own ICMS and substitution of a product line of value `valor`.
void Impostos(const Calculo& c, const Linha& l, LinhaNota& n, const Aliquotas& a, int operacaoItem,
              const Rateio& r)
{
    const QString quem = QString("line %1").arg(n.indice + 1);
    const Dec valor = n.total;
    n.aliqIcms = a.icms;
    n.aliqIpi = a.ipi;
    n.aliqReducao = a.reducao;
    if (l.produto.servico)
        return;
    // IPI
    if (a.ipi > Dec()) {
        n.baseIpi = valor;
        n.ipi = c.A2(a.ipi / cem * n.baseIpi, quem + " IPI");
    }
    // the ICMS switches are the item operation's when the company reckons every tax by item
    const Operacao& doc = c.Op(c.p.operacao);
    QString somarIpi = doc.baseCalcIpi, frete, outros, desconto, cst;
    if (c.PorItemOutros() && operacaoItem != 0) {
        const Operacao& it = c.Op(operacaoItem);
        somarIpi = it.baseCalcIpi;
        frete = it.icmsFrete;
        outros = it.icmsOutros;
        desconto = it.icmsDesconto;
        cst = it.codTrib;
    }
    Dec total = valor, rateio, base, paraST;
    if (a.icms > Dec() || cst == "30") {
        if ((frete == "S" || frete == "I") && r.frete > Dec() && r.base > Dec()) {
            const Dec parte = r.Parte(valor, r.frete);
            total += parte;
            rateio += parte;
        }
        if (outros == "S" && r.despesas > Dec() && r.base > Dec()) {
            const Dec parte = r.Parte(valor, r.despesas);
            total += parte;
            rateio += parte;
        }
        if (desconto == "S" && r.desconto > Dec() && r.base > Dec()) {
            const Dec parte = r.Parte(valor, r.desconto);
            total -= parte;
            rateio -= parte;
        }
        if (somarIpi == "S")
            total += n.ipi;
        if (cst != "30") {
            if (a.reducao > Dec()) {
                if (somarIpi == "S" || somarIpi == "B")
                    rateio += n.ipi;
                base = (valor + rateio) * a.reducao / cem;
                paraST = valor + rateio;
            } else {
                base = total;
                paraST = total;
            }
        } else {
            paraST = total;
        }
    }
    n.baseIcmsBruta = base;
    n.baseIcms = c.A2(base, quem + " ICMS base");
    if (a.icms > Dec()) {
        n.icmsBruto = a.icms / cem * (a.reducao > Dec() ? base : total);
        n.icms = c.A2(a.icms / cem * (a.reducao > Dec() ? n.baseIcms : total), quem + " ICMS");
    }
    // substitution
    if (r.base > Dec()) {
        if (frete == "A" && r.frete > Dec())
            paraST += r.Parte(valor, r.frete);
        if (outros == "A" && r.despesas > Dec())
            paraST += r.Parte(valor, r.despesas);
    }
    paraST = c.A2(paraST, quem + " ST base before MVA");
    if (!a.subst.Zero()) {
        const Dec margem = Dec(1) + a.mva / cem;
        if (somarIpi != "B" || a.reducao > Dec())
            n.baseSubst = c.A2(paraST * margem, quem + " ST base");
        else
            n.baseSubst = c.A2((paraST + n.ipi) * margem, quem + " ST base");
        if (somarIpi != "A" && a.reducao > Dec() && n.baseSubst > Dec())
            n.baseSubst = c.A2(n.baseSubst * a.reducao / cem, quem + " reduced ST base");
        n.subst = c.A2(n.baseSubst * a.subst / cem - n.icms, quem + " ST");
    }
    n.baseSubst = Max(n.baseSubst, Dec());
    n.subst = Max(n.subst, Dec());
    n.icms = Max(n.icms, Dec());
}

// PIS and COFINS of a line, by its operation, when the company reckons by item: on the line's value, services
// only when the operation says so.
void Contribuicoes(const Calculo& c, LinhaNota& n, int operacaoItem)
{
    if (!c.PorItem() || operacaoItem == 0)
        return;
    const Operacao& it = c.Op(operacaoItem);
    auto calcula = [&](const QString& calc, Dec aliquota, const QString& servicos, Dec& base, Dec& valor) {
        if (n.servico && servicos != "S")
            return;
        if (calc == "S" || calc == "D" || calc == "R" || calc == "B") {
            valor = n.total * aliquota / cem;
            if (valor > Dec())
                base = n.total;
        }
        base = base.Monetario();
        valor = valor.Monetario();
    };
    calcula(it.calcPis, it.pis, it.srvPis, n.basePis, n.pis);
    calcula(it.calcCofins, it.cofins, it.srvCofins, n.baseCofins, n.cofins);
}

Dec servicos_(const Nota& n) { return n.servicos; }

// The lines of each invoice, by order line: services first, then products, each in the order's sequence; an
// invoice holds up to the company's number of services and of products.
std::vector<std::vector<int>> Particao(const Pedido& p)
{
    std::vector<int> servicos, produtos;
    for (size_t i = 0; i < p.linhas.size(); ++i)
        (p.linhas[i].produto.servico ? servicos : produtos).push_back(int(i));
    const size_t semLimite = 9999;
    const size_t maxP = p.empresa.continua ? semLimite : size_t(p.empresa.produtosPorNota < 1 ? 19 : p.empresa.produtosPorNota);
    const size_t maxS = p.empresa.continua ? semLimite : size_t(p.empresa.servicosPorNota < 1 ? 8 : p.empresa.servicosPorNota);
    std::vector<std::vector<int>> notas;
    size_t s = 0, q = 0;
    while (s < servicos.size() || q < produtos.size()) {
        std::vector<int> nota;
        for (size_t k = 0; k < maxS && s < servicos.size(); ++k)
            nota.push_back(servicos[s++]);
        for (size_t k = 0; k < maxP && q < produtos.size(); ++k)
            nota.push_back(produtos[q++]);
        notas.push_back(nota);
    }
    return notas;
}

} // namespace

Dec TotalLinha(const Linha& l)
{
    return (l.quantidade * l.valor * (cem - l.desconto) / cem).Centavo();
}

std::vector<Dec> Parcelas(Dec valor, int n)
{
    if (n < 1)
        n = 1;
    const Dec parcela = (valor / Dec(n)).Centavo();
    std::vector<Dec> r(size_t(n), parcela);
    r[0] = valor - parcela * Dec(n - 1);
    return r;
}

Resultado Calcula(const Pedido& p)
{
    Resultado res;
    const Calculo c{p, res.empates};
    const Operacao& doc = c.Op(p.operacao);
    const bool freteCobrado = doc.somarFrete != "N";

    // the order: its lines' totals and rates, its total. An order item carries its product's rates; the order's
    // IPI is the sum of its lines' IPI, each to the cent.
    Dec soma, ipiPedido, ipiPedidoBruto;
    std::vector<Aliquotas> doPedido;
    for (const Linha& l : p.linhas) {
        const Dec t = TotalLinha(l);
        res.totaisLinhas.push_back(t);
        soma += t;
        Aliquotas a;
        if (!l.produto.servico) {
            a.ipi = l.produto.ipi;
            a.icms = l.produto.icms;
        }
        doPedido.push_back(a);
        if (a.ipi > Dec()) {
            bool empate = false;
            ipiPedido += (a.ipi / cem * t).Monetario(&empate);
            ipiPedidoBruto += a.ipi / cem * t;
            res.empateIpiPedido = res.empateIpiPedido || empate;
        }
    }
    res.empateIpiPedido = res.empateIpiPedido || ipiPedidoBruto.Centavo() != ipiPedido;
    res.valorTotalPedido =
        c.A2(soma - p.desconto + (freteCobrado ? p.frete : Dec()) + ipiPedido, "order total") + p.despesas;

    const Rateio doPedidoTodo{p.frete, p.despesas, p.desconto, soma};
    Dec freteCobradoAte, despesasAte, descontoAte;
    const auto particao = Particao(p);
    for (size_t k = 0; k < particao.size(); ++k) {
        const bool ultima = k + 1 == particao.size();
        Nota nota;
        Dec fretePartes, despesasPartes, descontoPartes, somaNota;
        std::vector<Aliquotas> aliquotas;
        for (int i : particao[k]) {
            const Linha& l = p.linhas[size_t(i)];
            LinhaNota n;
            n.indice = i;
            n.produto = l.produto.codigo;
            n.servico = l.produto.servico;
            n.total = res.totaisLinhas[size_t(i)];
            n.descontoProprio = l.desconto > Dec() ? (l.quantidade * l.valor).Centavo() - n.total : Dec();
            fretePartes += doPedidoTodo.Parte(n.total, p.frete);
            despesasPartes += doPedidoTodo.Parte(n.total, p.despesas);
            descontoPartes += doPedidoTodo.Parte(n.total, p.desconto);
            somaNota += n.total;
            const int operacaoItem = l.operacao != 0 ? l.operacao : (c.PorItem() ? p.operacao : 0);
            const Aliquotas& o = doPedido[size_t(i)];
            const Aliquotas a = Percentuais(c, l, o.ipi, o.icms, operacaoItem);
            aliquotas.push_back(a);
            Impostos(c, l, n, a, operacaoItem, doPedidoTodo);
            Contribuicoes(c, n, operacaoItem);
            nota.linhas.push_back(n);
        }
        // the invoice's part of each charge: its lines' shares to the cent, the last invoice what is left
        auto parte = [&](Dec partes, Dec todo, Dec& ate, const char* oque) {
            const Dec v = Max(Dec(), ultima ? todo - ate : c.T2(partes, QString("invoice %1 %2").arg(k + 1).arg(oque)));
            if (!ultima && partes.Monetario() != partes.Centavo())
                res.encargoArredondamentoDifere = true;
            ate += v;
            return v;
        };
        nota.frete = parte(fretePartes, p.frete, freteCobradoAte, "freight");
        nota.despesas = parte(despesasPartes, p.despesas, despesasAte, "expenses");
        nota.desconto = parte(descontoPartes, p.desconto, descontoAte, "discount");

        // the re-post of every line with the invoice's own charges, when every tax is reckoned by item
        if (c.PorItemOutros()) {
            const Rateio daNota{nota.frete, nota.despesas, nota.desconto, somaNota};
            for (size_t j = 0; j < nota.linhas.size(); ++j) {
                LinhaNota& n = nota.linhas[j];
                const Linha& l = p.linhas[size_t(n.indice)];
                const int operacaoItem = l.operacao != 0 ? l.operacao : p.operacao;
                LinhaNota nova;
                nova.indice = n.indice;
                nova.produto = n.produto;
                nova.servico = n.servico;
                nova.total = n.total;
                nova.descontoProprio = n.descontoProprio;
                Impostos(c, l, nova, aliquotas[j], operacaoItem, daNota);
                Contribuicoes(c, nova, operacaoItem);
                n = nova;
            }
        }

        Dec servicos, todas, descontosProprios, bci, icms, baseSt, st, baseIpi, ipi, maiorIcms, bciResumo, icmsResumo, ipiResumo;
        for (const LinhaNota& n : nota.linhas) {
            todas += n.total;
            if (n.servico)
                servicos += n.total;
            descontosProprios += n.descontoProprio;
            bci += n.baseIcms;
            icms += n.icms;
            if (n.aliqIpi > Dec())
                ipiResumo += n.aliqIpi / cem * n.total;
            if (n.aliqIcms > Dec()) {
                const Dec parte = n.aliqReducao > Dec() ? n.aliqReducao / cem * n.total : n.total;
                bciResumo += parte;
                icmsResumo += parte * n.aliqIcms / cem;
            }
            baseSt += n.baseSubst;
            st += n.subst;
            baseIpi += n.baseIpi;
            ipi += n.ipi;
            nota.pis += n.pis;
            nota.cofins += n.cofins;
            maiorIcms = Max(maiorIcms, n.aliqIcms);
        }
        nota.servicos = servicos.Monetario();
        nota.produtos = Max(Dec(), (todas - nota.servicos).Monetario());
        const Dec frete = freteCobrado ? nota.frete : Dec();
        nota.total = c.A2(todas + frete + nota.despesas - nota.desconto, QString("invoice %1 total").arg(k + 1));
        nota.totalDesconto = (descontosProprios + nota.desconto).Monetario();
        nota.baseSubst = baseSt;
        nota.subst = st;
        nota.baseIpi = baseIpi;
        nota.ipi = ipi;
        if (c.PorItem()) {
            nota.bci = bci;
            nota.icms = icms;
        } else {
            // by document: the lines' sums and the operation's additions, to the cent
            const Dec fator = (doc.icms > Dec() ? doc.icms : maiorIcms) / cem;
            auto adicoes = [&](Dec& b, Dec& v) {
                if (doc.icmsFrete == "S" || doc.icmsFrete == "I") {
                    b += frete;
                    v += fator * frete;
                }
                if (doc.icmsDesconto == "S") {
                    b = Max(Dec(), b - nota.desconto);
                    v = Max(Dec(), v - fator * nota.desconto);
                }
                if (doc.icmsOutros == "S" || doc.icmsOutros == "I") {
                    b += nota.despesas;
                    v += fator * nota.despesas;
                }
            };
            // an operation that does not assume the items' ICMS sets the base and value from the document's
            // total (less services, immune, expenses and freight) at its own rate and share, before the additions
            if (doc.assumeIcms == "N") {
                const Dec l = todas - servicos;
                bci = doc.icms > Dec() ? (doc.percCalc > Dec() ? l * doc.percCalc / cem : l) : Dec();
                if (doc.icms > Dec() && doc.baseCalcIpi == "S")
                    bci += ipi;
                icms = doc.icms / cem * bci;
            }
            adicoes(bci, icms);
            adicoes(bciResumo, icmsResumo);
            // the substitution of the freight (OFICMSFRETE), then of the expenses (OFICMSOUTROS), each block in
            // place of what stood before: on the ICMS base that holds the freight ("I"), or the base and the amount
            // ("A"), at the operation's margin and rate
            auto bloco = [&](const QString& chave, Dec valorA, bool doFrete) {
                if (chave != "I" && chave != "A")
                    return;
                nota.baseSubst = Dec();
                nota.subst = Dec();
                if (doc.icmsSubst.Zero() || doc.mva.Zero())
                    return;
                nota.substituicaoPorDocumento = true;
                const Dec k = chave == "A" ? valorA : doFrete ? bci : Dec();
                const Dec m = Dec(1) + doc.mva / cem;
                const bool ipiNaBase = doc.baseCalcIpi == "B" || doc.baseCalcIpi == "A";
                if (doFrete)
                    nota.baseSubst = c.T2(ipiNaBase ? (ipi + k) * m : k * m, "invoice ST base");
                else
                    nota.baseSubst = c.T2(ipiNaBase ? (bci + ipi + k) * m : (bci + k) * m, "invoice ST base");
                nota.subst = c.T2(doc.icmsSubst > Dec() ? doc.icmsSubst / cem * nota.baseSubst - icms
                                                        : doc.icmsSubst / cem * nota.baseSubst,
                                  "invoice ST");
            };
            bloco(doc.icmsFrete, bci + frete, true);
            bloco(doc.icmsOutros, nota.despesas, false);
            nota.baseSubst = Max(Dec(), nota.baseSubst);
            nota.subst = Max(Dec(), nota.subst);
            nota.bci = c.T2(bci, QString("invoice %1 BCI").arg(k + 1));
            nota.icms = c.T2(icms, QString("invoice %1 ICMS").arg(k + 1));
            // either rounding of the summed form
            nota.resumoDifereDasLinhas = bciResumo.Centavo() != nota.bci || icmsResumo.Centavo() != nota.icms ||
                                         bciResumo.Monetario() != nota.bci || icmsResumo.Monetario() != nota.icms;
            nota.ipiResumoDifere = ipiResumo.Centavo() != nota.ipi || ipiResumo.Monetario() != nota.ipi;
            nota.resumoDifereNaFracao = bciResumo != bci || icmsResumo != icms || ipiResumo != ipi;
        }
        // the contributions by the invoice's operation, where they are not every line's own: by document on the
        // total as it stands, by item without every tax by item on the lines' total at the run's close; to the
        // cent; on the services' value when the operation says so; an operation that computes none keeps the
        // lines' sums
        if (!c.PorItemOutros()) {
            const Dec geral = c.PorItem() ? todas : nota.total;
            auto contribuicao = [&](const QString& calc, Dec aliquota, const QString& servicos, Dec& valor) {
                if (calc != "D" && calc != "S" && calc != "R")
                    return;
                if (aliquota > Dec())
                    valor = aliquota / cem * (servicos == "S" ? servicos_(nota) : geral);
                valor = valor.Centavo();
            };
            contribuicao(doc.calcCofins, doc.cofins, doc.srvCofins, nota.cofins);
            contribuicao(doc.calcPis, doc.pis, doc.srvPis, nota.pis);
        }
        nota.total += nota.ipi.Centavo() + nota.subst.Centavo();
        // the receivables: sales on credit, to a consumer, consignments; a cash sale only when the company says so
        const bool divide = doc.tipo == "2" || doc.tipo == "4" || doc.tipo == "7" ||
                            (doc.tipo == "1" && p.empresa.crGeraVista == "S");
        if (divide)
            nota.parcelas = Parcelas(nota.total, p.parcelas);
        res.notas.push_back(nota);
    }
    return res;
}

CabecalhoPendencia Pendencia(const std::vector<Linha>& linhas)
{
    CabecalhoPendencia c;
    Dec bruto;
    for (const Linha& l : linhas) {
        const Dec q = l.quantidade;
        c.desconto += q * l.valor * l.desconto / cem;
        bruto += l.valor * q;
        c.icms += q * (l.valor + l.valor * l.produto.ipi / cem) * l.produto.icms / cem;
        c.ipi += q * l.valor * l.produto.ipi / cem;
    }
    c.total = bruto - c.desconto;
    return c;
}

} // namespace oraculo
