// The order search's row colours and its status-bar legend: one table of rules, read top to bottom.
#include "sales/uPesquisaVendas.h"
#include "core/uDataMod.h"
#include "platform/ui/DBGrid.h"
#include <QApplication>
#include <QPalette>
#include <iterator>

namespace {

using Linha = LinhaCorPesquisaVendas;
using Opcoes = OpcoesCorPesquisaVendas;

// Decides the background and text colour of an order row from its print mark, balances and
// situation. CorPedidoPesquisa tries the situation's own colour, then cancellation, then walks
// regras and stops at the first match, so a rule's place in the table is its priority. The schemes
// "I" and "F" may paint over that result at the end. OpcoesCorPesquisaAtuais gathers the company
// parameters that steer both the colours and the legend, so a changed colour has to be changed in
// LegendaPesquisaVendas too.
bool NaoImpresso(const Linha& l) { return l.impresso.trimmed().isEmpty(); }

// A rule: when it applies, its colours (the second pair under the colour scheme "O"); an invalid colour leaves
// the grid's own, and a rule without colours ends the search leaving them so.
struct RegraCor {
    // A plain function pointer: the lambdas in the table cannot capture and must decide from the
    // row and the options alone.
    bool (*aplica)(const Linha&, const Opcoes&);
    QColor fundo, texto, fundoO, textoO;
};

// A default QColor is invalid, which is what marks "no colour" here.
const QColor semCor;
const QColor cinza(226, 226, 226), azul(202, 228, 255), amarelo(255, 255, 168), rosa(255, 223, 223),
    salmao(255, 234, 213), laranja(255, 128, 0);

// The first that applies to an order that is not cancelled.
const RegraCor regras[] = {
    {[](const Linha& l, const Opcoes& o) { return o.parcial && l.saldo > 0 && (l.impresso == "S" || o.especifico34); },
     Qt::red, Qt::white, laranja, Qt::black},
    {[](const Linha& l, const Opcoes& o) { return o.aplicacaoE && l.impresso == "P"; }, Qt::red, Qt::white, Qt::red,
     Qt::white},
    {[](const Linha& l, const Opcoes&) { return l.producao > 0 && NaoImpresso(l); }, salmao, semCor, salmao, semCor},
    {[](const Linha& l, const Opcoes&) { return l.operacao.trimmed() == "00000"; }, rosa, semCor, rosa, semCor},
    {[](const Linha& l, const Opcoes&) {
         // An order printed with series "F" but a blank document number does not match and goes on
         // to the later rules.
         return l.impresso == "S" && l.serie.trimmed().toUpper() == "F" && !l.documento.trimmed().isEmpty();
     },
     amarelo, semCor, amarelo, semCor},
    {[](const Linha& l, const Opcoes&) { return l.impresso == "N"; }, azul, semCor, Qt::green, Qt::white},
    {[](const Linha& l, const Opcoes&) { return l.situacao > 0; }, semCor, semCor, semCor, semCor},
    {[](const Linha& l, const Opcoes&) { return NaoImpresso(l); }, cinza, semCor, QColor(128, 0, 128), Qt::white},
};

} // namespace


OpcoesCorPesquisaVendas OpcoesCorPesquisaAtuais()
{
    OpcoesCorPesquisaVendas o;
    // Without the data module the defaults stand: no option on and no scheme.
    if (!dmGlobal)
        return o;
    // Trimmed and in upper case, so a stored " s " counts as "S".
    auto opcao = [](const char* nome) { return dmGlobal->ParamEmpresa(nome).trimmed().toUpper(); };
    o.colorirSituacao = opcao("UGCOLORIRSITUACAO") == "S";
    o.parcial = opcao("PVPARCIALUNICO") == "S" || opcao("PVPARCIALUNICO") == "P";
    o.especifico34 = opcao("UGESPECIFICOEMPRESA").toInt() == 34;
    o.aplicacaoE = opcao("PRAPLICACAO") == "E";
    o.esquema = opcao("PVCOLORIRPROMOCAO");
    return o;
}

void CorPedidoPesquisa(const LinhaCorPesquisaVendas& l, const OpcoesCorPesquisaVendas& o, ui::CellStyle& estilo)
{
    const bool cancelado = l.impresso == "C";
    // Comes before the cancelled test, so a situation with a colour wins even on a cancelled
    // order.
    if (o.colorirSituacao && l.corSituacao.isValid()) {
        estilo.Background = l.corSituacao;
        estilo.Foreground = Qt::black;
    } else if (cancelado) {
        estilo.Background = Qt::black;
        estilo.Foreground = Qt::white;
    } else {
        const bool esquemaO = o.esquema == "O";
        // A blank mark with production 3 is salmon, since that rule stands above the grey one; the
        // mark "N" is not blank, so the same production leaves it blue, or green under "O". If no
        // rule applies the style stays as it came.
        for (const RegraCor& r : regras)
            if (r.aplica(l, o)) {
                estilo.Background = esquemaO ? r.fundoO : r.fundo;
                estilo.Foreground = esquemaO ? r.textoO : r.texto;
                // a merged order keeps the active-caption colour under "O"
                if (esquemaO && &r == &regras[std::size(regras) - 1] && !l.destino.trimmed().isEmpty())
                    estilo.Background = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
                break;
            }
    }
    // Paints over the colours chosen above, except on a cancelled order.
    if (o.esquema == "I" && !cancelado && l.saldoProduzir > 0) {
        estilo.Background = QColor(0, 191, 139);
        // The scheme "F" uses the situation's colour even with colorirSituacao off, and over a
        // cancelled order.
        estilo.Foreground = Qt::white;
    } else if (o.esquema == "F" && l.corSituacao.isValid()) {
        estilo.Background = l.corSituacao;
        estilo.Foreground = Qt::black;
    }
}

QStringList LegendaPesquisaVendas(const OpcoesCorPesquisaVendas& o)
{
    // The scheme "O" has a list of its own, matching the second colour pair of the rules.
    if (o.esquema == "O")
        return {QString::fromUtf8("Roxo - Pedido Não Impresso"), QString::fromUtf8("Verde - Pedido na Fila de Impressão"),
                QString::fromUtf8("Laranja - Pedido de Pendência"), "Preto - Pedido Cancelado",
                "Branco - Pedido Impresso"};
    QStringList l{QString::fromUtf8("Cinza - Pedido Não Impresso"), QString::fromUtf8("Azul - Pedido na Fila de Impressão"),
                  o.parcial ? "Vermelho - Pedido com Saldo Aberto" : QString::fromUtf8("Vermelho - Pedido de Pendência")};
    if (o.esquema == "I")
        l << "Verde - Pedido Produzido";
    return l;
}
