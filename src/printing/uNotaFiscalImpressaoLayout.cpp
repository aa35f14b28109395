// The layout file applied to the pre-printed invoice: page, bands, every field's position, the optional
// fields and the option texts the printing code reads afterwards.
#include "printing/uNotaFiscalImpressao.h"
#include "printing/uNotaFiscalImpressaoInterno.h"
#include "printing/uNotaFiscalLayout.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "shared/uGlobal.h"
#include "platform/report/Template.h"
#include <functional>
#include <memory>
#include <stdexcept>

using nfimp::F;

namespace {

// Tells how a top from the layout file is read. The file measures from the head of the page, so a
// Rodape top is reduced by the offset of the bottom band; Pagina and Item tops are used as they
// stand.
enum class nfiOnde { Pagina, Rodape, Item };

// Lines 2-35, 46-47, 60-113 and 116-127: left and top of one element each, in file order.
struct nfiPosicaoFixa {
    // The line with the left; the top is on the next line, so an entry takes up two lines.
    int linha;
    const char* elemento;
    nfiOnde onde;
};
// The numbers left out between the entries are read elsewhere: 36 and 37 give the band heights, 38
// to 58 the item columns, and 114 and 115 two font sizes.
const nfiPosicaoFixa nfikPosicoesFixas[] = {
    {2, "qrEntrada", nfiOnde::Pagina},      {4, "qrSaida", nfiOnde::Pagina},        {6, "qrdbNatureza", nfiOnde::Pagina},
    {8, "qrdbCFOP", nfiOnde::Pagina},       {10, "qrbdNumeroNF", nfiOnde::Pagina},  {12, "qrdbDataSaida", nfiOnde::Pagina},
    {14, "qrdbHora", nfiOnde::Pagina},      {16, "qrdbNome", nfiOnde::Pagina},      {18, "qrdbCNPJ", nfiOnde::Pagina},
    {20, "qrdbEndereco", nfiOnde::Pagina},  {22, "qrdbData", nfiOnde::Pagina},      {24, "qrdbCEP", nfiOnde::Pagina},
    {26, "qrdbCidade", nfiOnde::Pagina},    {28, "qrdbFone", nfiOnde::Pagina},      {30, "qrdbUF", nfiOnde::Pagina},
    {32, "qrdbIE", nfiOnde::Pagina},        {34, "qrdbBairro", nfiOnde::Pagina},    {46, "qrlaFatura", nfiOnde::Pagina},
    {60, "qrdbValICMS", nfiOnde::Rodape},   {62, "qrdbBCISubst", nfiOnde::Rodape},  {64, "qrdbValorICMSSubst", nfiOnde::Rodape},
    {66, "qrdbValTotProd", nfiOnde::Rodape}, {68, "qrdbValFrete", nfiOnde::Rodape}, {70, "qrdbBCI", nfiOnde::Rodape},
    {72, "qrdbDespesa", nfiOnde::Rodape},   {74, "qrdbValTotIPI", nfiOnde::Rodape}, {76, "qrdbValTotNota", nfiOnde::Rodape},
    {78, "qrdbValSeg", nfiOnde::Rodape},    {80, "qrdbInfoComplementares", nfiOnde::Rodape},
    {82, "qrdbNumeroNFInferior", nfiOnde::Rodape}, {84, "qrdbTnome", nfiOnde::Rodape}, {86, "qrdbTFrete", nfiOnde::Rodape},
    {88, "qrdbTPlaca", nfiOnde::Rodape},    {90, "qrdbTPlacaUF", nfiOnde::Rodape},  {92, "qrdbTEndereco", nfiOnde::Rodape},
    {94, "qrdbTCidade", nfiOnde::Rodape},   {96, "qrdbTUF", nfiOnde::Rodape},       {98, "qrdbTIE", nfiOnde::Rodape},
    {100, "qrdbTQtde", nfiOnde::Rodape},    {102, "qrbdEspecie", nfiOnde::Rodape},  {104, "qrdbMarca", nfiOnde::Rodape},
    {106, "qrdbTNumero", nfiOnde::Rodape},  {108, "qrdbTPesoBruto", nfiOnde::Rodape}, {110, "qrdbTPesoLiq", nfiOnde::Rodape},
    {112, "qrdbTCNPJ", nfiOnde::Rodape},    {116, "qrmeSrvDesc", nfiOnde::Rodape},  {118, "qrmeSrvIM", nfiOnde::Rodape},
    {120, "qrmeSrvVal", nfiOnde::Rodape},   {122, "qrmeSrvValISS", nfiOnde::Rodape}, {124, "qrmeSrvISS", nfiOnde::Rodape},
    {126, "qrlaSrvValorTotal", nfiOnde::Rodape},
};

// Lines 38-58: the item columns take only their left.
struct nfiEsquerdaItem {
    // The line that gives the left for the one or two elements listed with it.
    int linha;
    // The second element shares the first one's left, such as the observation memo under the
    // description; a null means there is none.
    const char* elementos[2];
};
const nfiEsquerdaItem nfikEsquerdasItem[] = {
    {38, {"qrdbCodigo", nullptr}},        {40, {"qrdbDescricao", "qrmeObsItem"}}, {42, {"qrdbSitTrib", nullptr}},
    {44, {"qrdbUnMed", nullptr}},         {48, {"qrdbValUnit", nullptr}},          {50, {"qrdbDesconto", nullptr}},
    {52, {"qrdbValorTotal", "qrteDesconto"}}, {54, {"qrdbICMS", nullptr}},         {56, {"qrdbIPI", nullptr}},
    {58, {"qrdbQtde", nullptr}},
};

// The optional fields of the tolerant part: (condition line) left, top and width lines; where the top is
// measured; how the condition acts. Liga: on when the condition line is above zero; LigaDesliga: on or off by
// it; Sempre: placed, no condition.
enum class nfiModo { Liga, LigaDesliga, Sempre, SempreLiga };
// One row drives both directions: AplicaTolerante reads the lines into the element, and
// LayoutEmbutidoNotaFiscal writes the element back into the lines. A row added here is therefore
// handled by both.
struct nfiCampoOpcional {
    // A -1 means that the field has no such line; a condition of -1 counts as met. The condition
    // may be the same line as a coordinate, in which case a position of zero also means "off".
    int condicao, esquerda, topo, largura;
    const char* elemento;
    nfiOnde onde;
    nfiModo modo;
};
// The rows are split over several tables so that AplicaTolerante can apply them in the order of
// the file, with its hand-written entries in between.
const nfiCampoOpcional nfikCamposOpcionais[] = {
    {-1, 162, 163, -1, "qrteEmpRazao", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 164, 165, -1, "qrteEmpEndereco", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 166, 167, -1, "qrteEmpCEP", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 168, 169, -1, "qrteEmpCNPJ", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 170, 171, -1, "qrteEmpIE", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 172, 173, -1, "qrteEmpFone", nfiOnde::Pagina, nfiModo::Sempre},
};
const nfiCampoOpcional nfikCamposOpcionais2[] = {
    {-1, 194, 195, -1, "qrteEmpEMAIL", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 196, 197, -1, "qrteEmpHTTP", nfiOnde::Pagina, nfiModo::Sempre},
    {199, 199, -1, -1, "qrteValUnitIPI", nfiOnde::Item, nfiModo::LigaDesliga},
    {200, 201, -1, -1, "qrteMarca", nfiOnde::Item, nfiModo::LigaDesliga},
};
const nfiCampoOpcional nfikCamposOpcionais3[] = {
    {222, 222, 221, -1, "qrteISSQNPrincipal", nfiOnde::Rodape, nfiModo::Liga},
    {224, 224, 223, -1, "qrteComprador", nfiOnde::Pagina, nfiModo::LigaDesliga},
    {226, 226, 225, -1, "qrteCobranca", nfiOnde::Pagina, nfiModo::LigaDesliga},
    {230, 230, 229, -1, "qrteOrdemCompra", nfiOnde::Rodape, nfiModo::LigaDesliga},
};
// In the first three rows the condition is the line of the top, not of the left.
const nfiCampoOpcional nfikCamposOpcionais4[] = {
    {240, 241, 240, -1, "qrlaNumPag", nfiOnde::Pagina, nfiModo::Liga},
    {242, 243, 242, -1, "qrlaNumOS", nfiOnde::Pagina, nfiModo::Liga},
    {244, 245, 244, -1, "qrlaOperadorPV", nfiOnde::Pagina, nfiModo::Liga},
    {-1, 248, 249, -1, "qrmeSrvValUnit", nfiOnde::Rodape, nfiModo::Sempre},
    {252, 252, -1, -1, "qrteNumeroONU", nfiOnde::Item, nfiModo::Liga},
    {254, 254, -1, -1, "qrteClasseRisco", nfiOnde::Item, nfiModo::Liga},
    {256, 256, 257, -1, "qrmeSrvQtde", nfiOnde::Rodape, nfiModo::Liga},
    {259, 259, -1, -1, "qrteICMSRedProd", nfiOnde::Item, nfiModo::Liga},
    {261, 261, 262, -1, "qrteNumeroContrato", nfiOnde::Pagina, nfiModo::Liga},
    {263, 263, 264, -1, "qrteCidadeCobranca", nfiOnde::Pagina, nfiModo::Liga},
    {265, 265, 266, -1, "qrteIM", nfiOnde::Pagina, nfiModo::Liga},
    {267, 267, 268, -1, "qrmeVencimentos", nfiOnde::Pagina, nfiModo::Liga},
    {269, 269, 270, -1, "qrmeSrvUn", nfiOnde::Rodape, nfiModo::Liga},
};
const nfiCampoOpcional nfikCamposOpcionais5[] = {
    {280, 280, 281, -1, "qrteValLiqImp", nfiOnde::Item, nfiModo::Liga},
    {284, 284, 285, -1, "qrmeSrvDesconto", nfiOnde::Rodape, nfiModo::Liga},
};
const nfiCampoOpcional nfikCamposOpcionais6[] = {
    {299, 299, 300, -1, "qrteMensagemTabVenc", nfiOnde::Rodape, nfiModo::Liga},
    {301, 301, 302, -1, "qrlaCFOPDescItem", nfiOnde::Item, nfiModo::Liga},
    {303, 303, -1, -1, "qrteQtdeImp", nfiOnde::Item, nfiModo::Liga},
    {305, 305, 306, -1, "qrlaFaturaRodape", nfiOnde::Rodape, nfiModo::Liga},
};
const nfiCampoOpcional nfikCamposOpcionais7[] = {
    {320, 320, 321, 322, "qrmeSrvDescCol1", nfiOnde::Rodape, nfiModo::Liga},
    {320, 323, 324, 325, "qrmeSrvDescCol2", nfiOnde::Rodape, nfiModo::Liga},
    {326, 326, 327, -1, "qrteEmpBairro", nfiOnde::Pagina, nfiModo::Liga},
};
const nfiCampoOpcional nfikCamposOpcionais8[] = {
    {335, 335, 336, 337, "qrmePedidoOriginal", nfiOnde::Rodape, nfiModo::Liga},
};
const nfiCampoOpcional nfikCamposOpcionais9[] = {
    {349, 348, 349, -1, "qrmeSrvCod", nfiOnde::Rodape, nfiModo::Liga},
    {351, 351, 352, -1, "qrteIESubst", nfiOnde::Pagina, nfiModo::Liga},
    {353, 353, 354, 355, "qrmeObsAdicPV", nfiOnde::Pagina, nfiModo::Liga},
    {356, 356, 357, 358, "qrmeContatoEntrega", nfiOnde::Rodape, nfiModo::Liga},
};

// Lines whose setting starts again at every application (the others keep the last value read).
const int nfikLinhasComPadrao[] = {202, 213, 214, 234, 239, 278, 293, 294, 307, 332, 338, 339, 346};

// A missing line: the entry that needs it is skipped and the application goes on.
struct nfiLinhaAusente {};

} // namespace

// The caller converts a footer position to the band's own measure first; nothing is shifted here.
void TfmNotaFiscalImpressao::Posiciona(const QString& nome, double esquerda, double topo)
{
    report::ReportObject& o = El(nome);
    o.Left = esquerda;
    o.Top = topo;
}

void TfmNotaFiscalImpressao::AvisaLayoutIncompleto(const QString& arquivo, int linha, const QString& motivo)
{
    nfimp::AvisaLayoutIncompleto(bAvisouLayout, arquivo, linha, motivo);
}

// Applies a layout in two parts. The lines up to 161 are read strictly: a failure gives a notice
// and stops, leaving what was already applied and skipping the rest. The later lines go to
// AplicaTolerante, which accepts short files. The unit price mask is settled at the end.
void TfmNotaFiscalImpressao::CarregarConfiguracao(const QString& arquivo)
{
    TraceScope t("TfmNotaFiscalImpressao.CarregarConfiguracao");
    t(arquivo);
    arquivoLayout_ = arquivo;
    // Clearing these options keeps the choices of a previous layout from lingering when the new
    // file does not reach their lines.
    for (int l : nfikLinhasComPadrao)
        opcoes_.remove(l);
    bBancoProprio = false;
    // Holds the last line asked for, so that the notice can name the place where reading stopped.
    int linha = 0;
    LayoutNotaFiscal lay;
    try {
        lay = LayoutNotaFiscal::Ler(arquivo);
        auto num = [&](int l) {
            linha = l;
            return lay.Numero(l);
        };
        auto texto = [&](int l) {
            linha = l;
            return lay.Texto(l);
        };
        // A width of zero keeps the page size of the design. It has to be settled before the band
        // heights, which are worked out from the page.
        if (num(0) > 0)
            relatorio_->Page.SetCustom(num(0), num(1));
        report::Band& topo = *relatorio_->FindBand("qrbnTopo");
        report::Band& base = *relatorio_->FindBand("qrbnBase");
        topo.Height = num(36);
        const double comprimento = relatorio_->Page.PageSize().height();
        base.Height = std::max(0.0, comprimento - num(37) - topo.Height);
        base.AlignToBottom = true;
        // Distance from the head of the page to the bottom band. With 100 and 120 it is 220, so a
        // footer field given at 230 is placed at 10 inside the band.
        const double desloc = topo.Height + num(37);
        auto topoDe = [&](nfiOnde onde, double v) { return onde == nfiOnde::Rodape ? v - desloc : v; };
        for (const nfiPosicaoFixa& p : nfikPosicoesFixas)
            Posiciona(p.elemento, num(p.linha), topoDe(p.onde, num(p.linha + 1)));
        for (const nfiEsquerdaItem& e : nfikEsquerdasItem)
            for (const char* n : e.elementos)
                if (n)
                    El(n).Left = num(e.linha);
        // Goes back to the narrow width at every application; NFImprimirProdutoCorrente depends on
        // it when it widens the column and moves it to the left.
        El("qrdbQtde").Width = report::PxToMm(53);
        // Only a "0" gives the small size; a blank line gives 10 like the other values.
        El("qrdbValUnit").Font.Size = texto(114) == "0" ? 8 : 10;
        El("qrdbValorTotal").Font.Size = texto(115) == "0" ? 8 : 10;
        // When ISSQN is retained, these service fields are moved off the paper. This has to follow
        // the fixed positions, which would put them back.
        if (T("OFCALCISSQN") == "R")
            for (const char* n : {"qrmeSrvValISS", "qrmeSrvISS", "qrlaSrvValorTotal"})
                Posiciona(n, -100, -100);
        // A blank line leaves the printer selection as it is.
        if (!texto(128).isEmpty()) {
            sImpressora = texto(128);
            report::SetSelectedPrinter(report::ResolvePrinter(sImpressora));
        }
        // These lines are only stored here; the block further down may still rewrite 130 to 133
        // after switching its fields on.
        for (int l : {129, 130, 131, 132, 133, 135, 137, 138, 139})
            opcoes_[l] = texto(l);
        if (num(134) > 0)
            El("qrlaFatura").Width = num(134);
        if (num(136) > 0)
            El("qrdbInfoComplementares").Width = num(136);
        El("qrdbVolumeProduto").Left = num(140);
        El("qrdbVolumeProduto").Top = num(141);
        const QString cf = texto(142);
        opcoes_[142] = cf;
        const QString legOrigem = QString::fromUtf8("Legenda + Origem Fiscal (Produto) + ST (Operação)");
        const QString numOrigem = QString::fromUtf8("Nº CF + Origem Fiscal (Produto) + ST (Operação)");
        const QString semEspaco = QString::fromUtf8("CF + ST (Sem Espaço)");
        // The options that use the classification list in the footer; the printing code compares
        // the same texts, so their spelling must match on both sides.
        const QStringList rodape{QString::fromUtf8("Rodapé"), QString::fromUtf8("Número no Rodapé"), "2 Caracteres",
                                 "3 Caracteres", "2 Caracteres Sem Legenda", "Legenda", numOrigem, legOrigem,
                                 QString::fromUtf8("3 Caracteres e Rodapé"), semEspaco};
        // With "Sim" the classification is a field of the item and its top is used as given; with
        // the footer options, the same two lines place the list inside the bottom band.
        if (cf == "Sim") {
            Liga("qrdbDescCF");
            Posiciona("qrdbDescCF", num(143), num(144));
        } else if (rodape.contains(cf)) {
            Liga("qrmeDescCF");
            Posiciona("qrmeDescCF", num(143), topoDe(nfiOnde::Rodape, num(144)));
            // The doubled width starts from the design and not from the current width, so applying
            // a layout twice does not widen it further.
            if (cf == "2 Caracteres" || cf == "2 Caracteres Sem Legenda" || cf == "3 Caracteres")
                El("qrmeDescCF").Width = Desenho("qrmeDescCF").width() * 2;
            if (cf == "3 Caracteres")
                El("qrdbSitTrib").Width = Desenho("qrdbSitTrib").width() * 2;
            // In these two forms the classification number is printed in the qrdbSitTrib column,
            // so the list is placed but kept off.
            if (cf == numOrigem || cf == semEspaco)
                Liga("qrmeDescCF", false);
            if (cf == numOrigem || cf == legOrigem)
                El("qrdbSitTrib").AutoSize = true;
        }
        opcoes_[145] = texto(145);
        // One line serves as switch and as width: above zero, the amount in words is on and this
        // wide.
        if (num(146) > 0) {
            Liga("qrlaValorExtenso");
            El("qrlaValorExtenso").Width = num(146);
            Posiciona("qrlaValorExtenso", num(147), num(148));
        }
        // A file that ends before these lines skips the block and keeps the options as read.
        if (lay.Quantidade() > 149) {
            struct Bloco {
                const char* elemento;
                int linhaOpcao, esquerda;
            };
            // Each row pairs the option line read above with the first of its two position lines:
            // the left and, right after it, the top.
            for (const Bloco& b : {Bloco{"qrteCondicaoPgto", 130, 149}, Bloco{"qrteBanco", 131, 151},
                                   Bloco{"qrteVendedor", 132, 153}, Bloco{"qrtePedido", 133, 155}}) {
                Posiciona(b.elemento, num(b.esquerda), topoDe(nfiOnde::Rodape, num(b.esquerda + 1)));
                // A reference into the stored options, so each "Não" written below is what
                // OpcaoLayout returns to the printing code afterwards.
                QString& op = opcoes_[b.linhaOpcao];
                // The field has been placed by now; a top of zero or the option "Não" leaves it
                // without being switched on.
                if (!(num(b.esquerda + 1) > 0) || op == QString::fromUtf8("Não"))
                    continue;
                Liga(b.elemento);
                // The field is already on, and for other texts than these two the stored option is
                // turned to "Não".
                if (b.linhaOpcao == 130 && op != "Dias" && op != QString::fromUtf8("Cabeçalho"))
                    op = QString::fromUtf8("Não");
                if (b.linhaOpcao == 131) {
                    // Has to be decided before the option is rewritten, since "Nome (Conta)" is
                    // lost in the next statement.
                    bBancoProprio = op == "Nome (Conta)" || op == QString::fromUtf8("Agência/Conta (Cadastro)");
                    if (op != QString::fromUtf8("Agência/Conta (Cadastro)"))
                        op = QString::fromUtf8("Não");
                }
                if (b.linhaOpcao == 132 && op != "Representante")
                    op = QString::fromUtf8("Não");
                if (b.linhaOpcao == 133)
                    op = QString::fromUtf8("Não");
            }
        }
        // Replaces the font of the whole form, so the total of the invoice gets its bold 12 points
        // again right after it.
        if (texto(159) == "Sim") {
            report::FontSpec fonte;
            fonte.Family = texto(157);
            linha = 158;
            fonte.Size = InteiroLayout(lay.Texto(158), 158);
            relatorio_->SetFontAll(fonte);
            El("qrdbValTotNota").Font.Bold = true;
            El("qrdbValTotNota").Font.Size = 12;
        }
        opcoes_[160] = texto(160);
        opcoes_[161] = texto(161);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscalImpressao.CarregarConfiguracao", e);
        AvisaLayoutIncompleto(arquivo, linha, TraduzirExcecao(e));
        return;
    }
    report::Band& topo = *relatorio_->FindBand("qrbnTopo");
    // The offset is worked out again from the band as it now stands, because the one above belongs
    // to the strict part.
    AplicaTolerante(lay, topo.Height + (lay.Existe(37) ? lay.Numero(37) : 0), topo.Height);
    if (Ligado("qrlaCFOPDescItem"))
        rAlturaItem = El("qrlaCFOPDescItem").Top + El("qrlaCFOPDescItem").Height;
    sMascaraValorUnitario = "###,###,##0.00";
    bool ok = false;
    // From 1 to 9 decimals are accepted: 4 gives "###,###,##0.0000". A blank, a text or a number
    // outside the range keeps two.
    const int casas = EA("CASASVALORUNITARIO").trimmed().toInt(&ok);
    if (ok && casas >= 1 && casas <= 9)
        sMascaraValorUnitario = "###,###,##0." + QString(casas, '0');
    El("qrdbValUnit").Mask = sMascaraValorUnitario;
    // With the query already open the mask is set now; otherwise NFCarregarItens sets it at the
    // next load.
    if (db::Field* f = quProdutos.Active() ? quProdutos.FindField("VALOR_UNITARIOPRODUTO") : nullptr) {
        f->DisplayFormat = sMascaraValorUnitario;
        f->EditFormat = sMascaraValorUnitario;
    }
}

// Runs the later entries as separate steps. A missing line ends the step that asked for it, with
// what it had already applied left in place, and the next step goes on. Another error gives one
// notice and ends the rest. Splitting or joining steps therefore changes what a short file still
// gets.
void TfmNotaFiscalImpressao::AplicaTolerante(const LayoutNotaFiscal& lay, double desloc, double alturaTopo)
{
    (void)alturaTopo;
    int linha = 0;
    // Notes the line before checking it, so a later conversion error can be reported with the
    // right number.
    auto falta = [&](int l) {
        linha = l;
        if (!lay.Existe(l))
            throw nfiLinhaAusente();
    };
    auto num = [&](int l) {
        falta(l);
        return lay.Numero(l);
    };
    auto texto = [&](int l) {
        falta(l);
        return lay.Texto(l);
    };
    auto verdade = [&](int l) {
        falta(l);
        return lay.Verdade(l);
    };
    auto topoDe = [&](nfiOnde onde, double v) { return onde == nfiOnde::Rodape ? v - desloc : v; };
    // Reads the condition first and leaves the coordinates unread when it fails, except for
    // Sempre. For LigaDesliga a failed condition switches the field off; for Liga it leaves the
    // state as it was. Coordinates are read in the order left, top, width, and a missing one stops
    // there.
    auto aplica = [&](const nfiCampoOpcional& c) {
        const bool cond = c.condicao < 0 || num(c.condicao) > 0;
        if (c.modo == nfiModo::LigaDesliga)
            Liga(c.elemento, cond);
        if (!cond && c.modo != nfiModo::Sempre)
            return;
        if (c.modo == nfiModo::Liga || c.modo == nfiModo::SempreLiga)
            Liga(c.elemento);
        report::ReportObject& o = El(c.elemento);
        if (c.esquerda >= 0)
            o.Left = num(c.esquerda);
        if (c.topo >= 0)
            o.Top = topoDe(c.onde, num(c.topo));
        if (c.largura >= 0)
            o.Width = num(c.largura);
    };
    auto tabela = [&](const auto& campos) {
        for (const nfiCampoOpcional& c : campos)
            aplica(c);
    };
    // Stores line by line, so when one is missing those before it in the list are kept.
    auto guarda = [&](std::initializer_list<int> linhas) {
        for (int l : linhas)
            opcoes_[l] = texto(l);
    };
    const auto alto = [&] { return lay.Quantidade() > 178; };
    const auto maisDe208 = [&] { return lay.Quantidade() > 208; };
    // the entries in the order of the file's reader; each skipped when a line it needs is past the end
    const std::vector<std::function<void()>> passos = {
        [&] { tabela(nfikCamposOpcionais); },
        [&] {
            // One switch for the sender's printed data. It applies to the e-mail and site fields
            // too, although their positions are read in a later step.
            const bool sim = texto(174) == "Sim";
            for (const char* e : {"qrteEmpRazao", "qrteEmpEndereco", "qrteEmpCEP", "qrteEmpCNPJ", "qrteEmpIE",
                                  "qrteEmpFone", "qrteEmpEMAIL", "qrteEmpHTTP"})
                Liga(e, sim);
            opcoes_[174] = texto(174);
        },
        [&] {
            // Both places of the invoice number get the same emphasis; another value leaves the
            // design's font.
            if (texto(175) == "Sim")
                for (const char* e : {"qrbdNumeroNF", "qrdbNumeroNFInferior"}) {
                    El(e).Font.Size = 10;
                    El(e).Font.Bold = true;
                }
        },
        [&] { guarda({176}); },
        [&] {
            // One height for the service columns, so that the entries of a service stay level
            // across them.
            if (num(177) > 0)
                for (const char* e : {"qrmeSrvDesc", "qrmeSrvValISS", "qrmeSrvVal", "qrmeSrvValUnit", "qrmeSrvUn",
                                      "qrmeSrvCod", "qrmeSrvDesconto", "qrmeSrvISS"})
                    El(e).Height = num(177);
        },
        [&] {
            // Reads lines near the end of the file in a step of its own, so a file without them
            // loses this field and nothing else.
            if (num(368) > 0) {
                Liga("qrmeSrvCodListaServico");
                Posiciona("qrmeSrvCodListaServico", num(368), topoDe(nfiOnde::Rodape, num(369)));
            }
        },
        [&] {
            if (alto())
                AplicaImpostos(lay, desloc);
        },
        [&] {
            if (!alto())
                return;
            // One coordinate above zero is enough here, which allows the field to stand at the
            // left or top edge.
            if (num(190) > 0 || num(191) > 0) {
                Liga("qrteIdentificacaoRecebedor");
                Posiciona("qrteIdentificacaoRecebedor", num(190), topoDe(nfiOnde::Rodape, num(191)));
            }
            guarda({192, 193});
            tabela(nfikCamposOpcionais2);
            guarda({202});
            if (texto(203) == "1") {
                El("qrdbValICMS").Font.Size = 12;
                El("qrdbValICMS").Font.Bold = true;
            }
            if (texto(204) == "1") {
                El("qrdbValTotIPI").Font.Size = 12;
                El("qrdbValTotIPI").Font.Bold = true;
            }
            // Stored as the text of the converted integer, so comparing it with "7" does not
            // depend on how the file writes the number.
            opcoes_[205] = QString::number(InteiroLayout(texto(205), 205));
            if (opcoes_[205] == "7") {
                report::ReportObject& f = El("qrlaFatura");
                if (f.Parent && f.Parent->Name != "qrbnBase")
                    relatorio_->MoveObject(f, *relatorio_->FindBand("qrbnBase"), topoDe(nfiOnde::Rodape, num(47)));
            }
        },
        [&] {
            // These two lines come in the order top, left, the reverse of most entries.
            El("qrmeRedespacho").Top = num(206);
            El("qrmeRedespacho").Left = num(207);
        },
        [&] {
            struct Data {
                const char* elemento;
                int linha;
            };
            // Day, month and year have three lines each: left, top and width. The day uses 359,
            // 360 and 361, and a left of zero leaves that part off.
            for (const Data& d : {Data{"qrlaDtEmisDia", 359}, Data{"qrlaDtEmisMes", 362}, Data{"qrlaDtEmisAno", 365}})
                if (num(d.linha) > 0) {
                    Liga(d.elemento);
                    Posiciona(d.elemento, num(d.linha), num(d.linha + 1));
                    El(d.elemento).Width = num(d.linha + 2);
                }
        },
        [&] {
            // Returns before reading, so a file of the shorter kind leaves these options and
            // fields untouched.
            if (!maisDe208())
                return;
            // Switched on without a condition line; 208 is the top and 209 the left.
            Liga("qrlaCFOPProd");
            El("qrlaCFOPProd").Top = num(208);
            El("qrlaCFOPProd").Left = num(209);
            if (texto(210) == "Sim" && !OpcaoLayout(145).isEmpty()) {
                Liga("qrmeMsgFixa");
                Posiciona("qrmeMsgFixa", num(212), num(211));
                Linhas("qrmeMsgFixa", {OpcaoLayout(145)});
                opcoes_[145].clear();
            }
            guarda({213, 214, 215, 216});
            opcoes_[217] = texto(217);
            // Switches the client code off as well as on, so a layout without it undoes the choice
            // of an earlier one.
            Liga("qrdbCodCli", texto(217) == "Sim");
            if (texto(217) == "Sim")
                Posiciona("qrdbCodCli", num(219), topoDe(nfiOnde::Rodape, num(218)));
            if (verdade(220))
                El("qrbdNumeroNF").Font.Bold = true;
            tabela(nfikCamposOpcionais3);
            // Trimmed because qrbnProdutoBeforePrint compares it with exact texts, and a trailing
            // blank would make them differ.
            opcoes_[227] = texto(227).trimmed();
            guarda({228, 231, 232, 233, 234});
            if (!verdade(235)) {
                El("qrdbQtde").Font.Bold = false;
                El("qrdbQtde").Font.Size = 9;
            }
            if (verdade(236)) {
                El("qrdbMarca").Font.Bold = true;
                El("qrdbMarca").Font.Size = 9;
            }
            guarda({237});
        },
        [&] {
            // A separate step for one late line: if it were joined to the step above, its absence
            // would be treated as part of that step's entries.
            if (maisDe208())
                guarda({370});
        },
        [&] {
            guarda({238, 239});
            tabela(nfikCamposOpcionais4);
            if (num(250) > 0) {
                // The amount is taken from the invoice at the moment the layout is applied, so the
                // invoice record must be loaded first.
                Texto("qrlaDescontoGeral", "Desconto Geral: " + F(N("DESCONTO_GERAL")));
                Liga("qrlaDescontoGeral");
                Posiciona("qrlaDescontoGeral", num(250), topoDe(nfiOnde::Rodape, num(251)));
            }
            if (num(258) > 0) {
                // A fixed height only holds with the automatic sizes switched off.
                El("qrdbInfoComplementares").Height = num(258);
                El("qrdbInfoComplementares").AutoSize = El("qrdbInfoComplementares").AutoStretch = false;
            }
            guarda({271});
            if (num(272) > 0) {
                El("qrteCobranca").AutoSize = false;
                El("qrteCobranca").Width = num(272);
                El("qrteCobranca").Height = 40;
            }
            // For one given CFOP the invoice block and the due dates are hidden. It follows the
            // table that may switch qrmeVencimentos on, so the hiding prevails.
            if (!texto(273).isEmpty() && texto(273) == T("COD_NATUREZA"))
                for (const char* e : {"qrlaFatura", "qrmeVencimentos"}) {
                    Liga(e, false);
                    El(e).Visible = false;
                }
            const bool empresa = OpcaoLayout(174) == "Sim";
            for (int l : {274, 276}) {
                const char* e = l == 274 ? "qrteEmpCidade" : "qrteEmpEstado";
                Posiciona(e, num(l), num(l + 1));
                Liga(e, empresa);
            }
            guarda({278, 279});
            tabela(nfikCamposOpcionais5);
            if (num(282) > 0) {
                Liga("qrlaSrvCFOP");
                Posiciona("qrlaSrvCFOP", num(282), topoDe(nfiOnde::Rodape, num(283)));
                // The service CFOP is written when the invoice has both products and services and
                // the setting is filled; otherwise a single blank stands in the field.
                Texto("qrlaSrvCFOP", !nfimp::Vazio(EA("NFOPERACAOSRV")) && N("TOTAL_PRODUTOS") > 0 && N("MEVALORSERVICO") > 0
                                         ? "CFOP: " + T("SRVCFOP") + " - " + T("SRVCFOPDESCRICAO")
                                         : QString(" "));
            }
            // Reduces the total's font after the strict part may have set it to 12; a blank line
            // changes nothing.
            if (!texto(286).isEmpty() && texto(286) == "False")
                El("qrdbValTotNota").Font.Size = 8;
            // Only "Sim" is stored; another text leaves the option as it stood.
            for (int l : {287, 288, 289})
                if (texto(l) == "Sim")
                    opcoes_[l] = "Sim";
            if (OpcaoLayout(278) == "Sub-Total no Desconto Geral")
                Texto("qrlaDescontoGeral", "Desconto Geral: " + F(N("DESCONTO_GERAL")) + "   Sub-Total: " +
                                               F(N("TOTAL_PRODUTOS") - N("DESCONTO_GERAL")));
            guarda({290});
            // With ISSQN retained the base is not placed, in line with the service fields moved
            // off by the strict part.
            if (num(291) > 0 && T("OFCALCISSQN") != "R") {
                Liga("qrteISSQNBase");
                Posiciona("qrteISSQNBase", num(291), topoDe(nfiOnde::Rodape, num(292)));
            }
            guarda({293, 294});
            if (num(295) > 0)
                relatorio_->Page.LeftMargin = num(295);
            if (num(296) > 0)
                relatorio_->Page.TopMargin = num(296);
            if (num(297) > 0)
                El("qrmeObsItem").Width = num(297);
            guarda({298});
            tabela(nfikCamposOpcionais6);
            if (texto(307) == "Sim")
                for (const char* e : {"qrmeSrvVal", "qrmeSrvValISS", "qrmeSrvValUnit", "qrmeSrvISS", "qrmeSrvQtde"})
                    El(e).Alignment = report::HAlign::Right;
            opcoes_[307] = texto(307);
            // A free field: its left line, its top line (or -1 to keep the design's top) and the
            // line naming what it prints.
            struct Livre {
                int esquerda, topo, nome;
                const char* elemento;
                nfiOnde onde;
            };
            for (const Livre& c : {Livre{308, -1, 309, "qrlaCampo1Prod", nfiOnde::Item}, Livre{310, -1, 311, "qrlaCampo2Prod", nfiOnde::Item},
                                   Livre{312, 313, 314, "qrlaCampo1NF", nfiOnde::Pagina},
                                   Livre{315, 316, 317, "qrlaCampo2NF", nfiOnde::Rodape}}) {
                // Both a position and a name are required; with one of them missing the field
                // keeps its state.
                if (!(num(c.esquerda) > 0) || texto(c.nome).trimmed().isEmpty())
                    continue;
                // Stored under the same line number that the handlers in LigaEventosItens ask for,
                // 309 and 311 for the product columns.
                opcoes_[c.nome] = texto(c.nome).trimmed();
                Liga(c.elemento);
                El(c.elemento).Left = num(c.esquerda);
                if (c.topo >= 0)
                    El(c.elemento).Top = topoDe(c.onde, num(c.topo));
            }
            // The width is set after the automatic sizing is switched off, since the text could
            // otherwise change it again.
            if (num(318) > 0) {
                El("qrmeSrvDesc").AutoStretch = El("qrmeSrvDesc").AutoSize = false;
                El("qrmeSrvDesc").Width = num(318);
            }
            if (verdade(319) && quNotaFiscal.Active() && !(N("DESCONTO_GERAL") > 0))
                Liga("qrlaDescontoGeral", false);
            tabela(nfikCamposOpcionais7);
            for (const Livre& c : {Livre{328, -1, 329, "qrlaCampo1It", nfiOnde::Item}, Livre{330, -1, 331, "qrlaCampo2It", nfiOnde::Item}}) {
                if (!(num(c.esquerda) > 0) || texto(c.nome).trimmed().isEmpty())
                    continue;
                opcoes_[c.nome] = texto(c.nome).trimmed();
                Liga(c.elemento);
                El(c.elemento).Left = num(c.esquerda);
                // These have no top line of their own and are levelled with the product code.
                El(c.elemento).Top = El("qrdbCodigo").Top;
            }
            guarda({332});
            if (num(333) > 0)
                El("qrmeObsItem").Top = num(333);
            {
                // a line 334 that is no number is left alone
                bool ok = false;
                // The number is converted here to tell a text from a number, so the presence of
                // the line is checked by hand. A decimal comma is accepted: "4,5" gives 4.5.
                falta(334);
                const double altura = QString(lay.Texto(334)).replace(',', '.').toDouble(&ok);
                if (ok && altura > 0)
                    rAlturaItem = altura;
            }
            tabela(nfikCamposOpcionais8);
            if (!texto(338).isEmpty())
                opcoes_[338] = texto(338);
            opcoes_[339] = texto(339).trimmed();
            if (num(340) > 0 && !texto(342).trimmed().isEmpty()) {
                opcoes_[342] = texto(342).trimmed();
                Liga("qrlaCampo3NF");
                Posiciona("qrlaCampo3NF", num(340), topoDe(nfiOnde::Rodape, num(341)));
            }
            if (num(343) > 0)
                El("qrmeDescCF").Height = num(343);
            if (num(344) > 0)
                El("qrmeRedespacho").Width = num(344);
            if (num(345) > 0)
                El("qrmeObsItem").Width = num(345);
            guarda({346});
            if (EA("IMPRIMIRCOMPLPRODNF") == "A")
                El("qrdbDescricao").AutoSize = true;
            if (num(347) > 0) {
                El("qrdbDescricao").AutoSize = false;
                El("qrdbDescricao").Width = num(347);
            }
            tabela(nfikCamposOpcionais9);
            guarda({350});
        },
    };
    for (const auto& passo : passos) {
        try {
            passo();
        } catch (const nfiLinhaAusente&) {
            // a short file: what it has is applied
        } catch (const std::exception& e) {
            TratarExcecaoBanco("TfmNotaFiscalImpressao.CarregarConfiguracao", e);
            AvisaLayoutIncompleto(arquivoLayout_, linha, TraduzirExcecao(e));
            return;
        }
    }
}

// Writes the tax texts of the footer from the amounts of the invoice loaded at that moment, so
// another invoice needs the layout applied again. The sections share elements, and the later ones
// overwrite what the earlier ones wrote. A missing line throws and ends the remaining sections;
// the caller skips it as one step.
void TfmNotaFiscalImpressao::AplicaImpostos(const LayoutNotaFiscal& lay, double desloc)
{
    auto num = [&](int l) {
        if (!lay.Existe(l))
            throw nfiLinhaAusente();
        return lay.Numero(l);
    };
    auto texto = [&](int l) {
        if (!lay.Existe(l))
            throw nfiLinhaAusente();
        return lay.Texto(l);
    };
    // These elements belong to the bottom band, so the offset is always taken from the top; the
    // top is on the line after the left.
    auto poe = [&](const char* e, int esquerda) {
        Posiciona(e, num(esquerda), num(esquerda + 1) - desloc);
        Liga(e);
    };
    const QString cupom = T("OFCUPOMFISCAL"), iss = T("OFCALCISSQN");
    auto em = [](const QString& v, std::initializer_list<const char*> l) {
        for (const char* x : l)
            if (v == x)
                return true;
        return false;
    };
    // 1. ISSQN
    if (N("METOTALISSQN") > 0 || em(iss, {"D", "S", "A", "C", "R"})) {
        // The label is stored as well, so it can be read after this method ends.
        opcoes_[186] = texto(186);
        const QString valor = F(N("METOTALISSQN"));
        // The percentage appears for the coupon types M, with calculation S, and F. Otherwise the
        // text is the label and the amount, and for retained ISSQN it is left alone, since section
        // 4 deals with that case.
        if (cupom == "M" && iss == "S")
            Texto("qrlaISSQN", "Retencao  ISSQN  " + texto(186) + " (" + NFRetornaImpostoPerc("ISS") + "%) " + valor);
        else if (cupom == "F")
            Texto("qrlaISSQN", texto(186) + " (" + NFRetornaImpostoPerc("ISS") + "%) " + valor);
        else if (iss != "R")
            Texto("qrlaISSQN", texto(186) + " " + valor);
        poe("qrlaISSQN", 178);
        // the footer's own rule would rewrite it
        impressao_.remove("qrlaissqn");
    }
    // 2. IR
    if (em(T("OFCALCIRRF"), {"D", "S", "R"}) || N("MEVALORIR") > 0) {
        Texto("qrlaIR", texto(187) + " " + F(N("MEVALORIR")));
        poe("qrlaIR", 180);
    }
    // 3. COFINS, PIS, CSLL
    struct Contribuicao {
        // The tax name passed to NFRetornaImpostoPerc.
        const char* nome;
        // The invoice field with the amount; a contribution at zero is left out.
        const char* campo;
        // Starts a line of its own for coupon type M with calculation S.
        const char* retencaoM;
        // Joined to the label's line when the contributions share one line.
        const char* somada;
        // Starts a line of its own for coupon type F.
        const char* retencaoF;
    };
    const Contribuicao contribuicoes[] = {
        {"COFINS", "MEVALORCOFINS", "Retencao  COFINS  ", " COFINS: R$ ", "Retencao COFINS Conforme IN 306 ("},
        {"CSLL", "MEVALORCSLL", "Retencao  CSLL  ", " CSLL: R$ ", "Retencao  CSLL  Conforme IN 306 ("},
        {"PIS", "MEVALORPIS", "Retencao  PIS  ", " PIS: R$ ", "Retencao  PIS  Conforme IN 306 ("},
    };
    // The three contributions share one element, and COFINS decides whether it is used. The
    // amounts either get lines of their own or are chained after the label: COFINS and PIS above
    // zero give the label, " COFINS: R$ " with its amount and " PIS: R$ " with its amount.
    if (em(T("OFCALCCOFINS"), {"D", "S", "R"}) || N("MEVALORCOFINS") > 0) {
        QStringList l{texto(188)};
        for (const Contribuicao& c : contribuicoes) {
            if (!(N(c.campo) > 0))
                continue;
            if (cupom == "M" && T("OFCALCCOFINS") == "S")
                l << c.retencaoM + texto(188) + " (" + NFRetornaImpostoPerc(c.nome) + "%): R$ " + F(N(c.campo));
            else if (cupom != "F")
                l[0] = l[0].trimmed() + c.somada + F(N(c.campo));
            else
                l << c.retencaoF + NFRetornaImpostoPerc(c.nome) + "%): R$ " + F(N(c.campo));
        }
        Linhas("qrlaCofins", l);
        poe("qrlaCofins", 182);
    }
    // 4. retained taxes
    const char* const retidos[] = {"OFCALCCOFINS", "OFCALCINSS", "OFCALCIRRF", "OFCALCPIS", "OFCALCISSQN", "OFCALCCSLL"};
    // A single retained tax among the six is enough to use the list below.
    bool algumRetido = false;
    for (const char* r : retidos)
        algumRetido = algumRetido || T(r) == "R";
    if (algumRetido) {
        struct Retido {
            const char* calculo;
            const char* imposto;
            const char* campo;
            const char* rotulo;
            const char* meio;
        };
        const Retido lista[] = {
            {"OFCALCCOFINS", "COFINS", "MEVALORCOFINS", "Retenção COFINS (", "%): R$ "},
            {"OFCALCCSLL", "CSLL", "MEVALORCSLL", "Retenção CSLL (", "%):     R$ "},
            {"OFCALCPIS", "PIS", "MEVALORPIS", "Retenção PIS  (", "%):     R$ "},
            {"OFCALCIRRF", "IRRF", "MEVALORIR", "Retenção IRRF (", "%):     R$ "},
            {"OFCALCINSS", "INSS", "MEVALORINSS", "Retenção INSS (", "%):     R$ "},
            {"OFCALCISSQN", "ISS", "METOTALISSQN", "Retenção ISSQN (", "%):     R$ "},
        };
        // The list is written to the same element as the contributions and so replaces the text of
        // section 3; it must stay after it.
        QStringList l;
        poe("qrlaCofins", 182);
        for (const Retido& r : lista) {
            // A tax needs both the mark R and an amount above zero to get a line.
            if (T(r.calculo) != "R" || !(N(r.campo) > 0))
                continue;
            l << QString::fromUtf8(r.rotulo) + NFRetornaImpostoPerc(r.imposto) + r.meio + F(N(r.campo));
            // A retained ISS is shown in this list, so its own fields are switched off, moved off
            // the paper and, for the label, turned white. This undoes the placing done in section
            // 1 and depends on running after it.
            if (QString(r.imposto) == "ISS") {
                for (const char* e : {"qrlaISSQN", "qrmeSrvValISS"}) {
                    Liga(e, false);
                    El(e).Left = -100;
                }
                El("qrlaISSQN").Font.Color = Qt::white;
            }
        }
        Linhas("qrlaCofins", l);
    }
    // 5. INSS
    if (em(T("OFCALCINSS"), {"D", "S", "R"}) || N("MEVALORINSS") > 0) {
        // Has an element of its own, so a retained INSS can appear both here and in the list
        // above.
        Texto("qrlaINSS", texto(189) + " " + F(N("MEVALORINSS")));
        poe("qrlaINSS", 184);
    }
}

// ---------------------------------------------------------------- the built-in layout
namespace {

// Fields the reader places by hand rather than through its tables: (condition) left, top and width lines as
// in the tables above, for the built-in layout.
const nfiCampoOpcional nfikCamposAvulsos[] = {
    {-1, 140, 141, -1, "qrdbVolumeProduto", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 143, 144, -1, "qrdbDescCF", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 149, 150, -1, "qrteCondicaoPgto", nfiOnde::Rodape, nfiModo::Sempre},
    {-1, 151, 152, -1, "qrteBanco", nfiOnde::Rodape, nfiModo::Sempre},
    {-1, 153, 154, -1, "qrteVendedor", nfiOnde::Rodape, nfiModo::Sempre},
    {-1, 155, 156, -1, "qrtePedido", nfiOnde::Rodape, nfiModo::Sempre},
    {146, 147, 148, 146, "qrlaValorExtenso", nfiOnde::Pagina, nfiModo::Liga},
    {-1, 178, 179, -1, "qrlaISSQN", nfiOnde::Rodape, nfiModo::Sempre},
    {-1, 180, 181, -1, "qrlaIR", nfiOnde::Rodape, nfiModo::Sempre},
    {-1, 182, 183, -1, "qrlaCofins", nfiOnde::Rodape, nfiModo::Sempre},
    {-1, 184, 185, -1, "qrlaINSS", nfiOnde::Rodape, nfiModo::Sempre},
    {190, 190, 191, -1, "qrteIdentificacaoRecebedor", nfiOnde::Rodape, nfiModo::Liga},
    {-1, 207, 206, -1, "qrmeRedespacho", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 209, 208, -1, "qrlaCFOPProd", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 212, 211, -1, "qrmeMsgFixa", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 219, 218, -1, "qrdbCodCli", nfiOnde::Rodape, nfiModo::Sempre},
    {250, 250, 251, -1, "qrlaDescontoGeral", nfiOnde::Rodape, nfiModo::Liga},
    {-1, 274, 275, -1, "qrteEmpCidade", nfiOnde::Pagina, nfiModo::Sempre},
    {-1, 276, 277, -1, "qrteEmpEstado", nfiOnde::Pagina, nfiModo::Sempre},
    {282, 282, 283, -1, "qrlaSrvCFOP", nfiOnde::Rodape, nfiModo::Liga},
    {291, 291, 292, -1, "qrteISSQNBase", nfiOnde::Rodape, nfiModo::Liga},
    {340, 340, 341, -1, "qrlaCampo3NF", nfiOnde::Rodape, nfiModo::Liga},
    {359, 359, 360, 361, "qrlaDtEmisDia", nfiOnde::Pagina, nfiModo::Liga},
    {362, 362, 363, 364, "qrlaDtEmisMes", nfiOnde::Pagina, nfiModo::Liga},
    {365, 365, 366, 367, "qrlaDtEmisAno", nfiOnde::Pagina, nfiModo::Liga},
    {368, 368, 369, -1, "qrmeSrvCodListaServico", nfiOnde::Rodape, nfiModo::Liga},
};

// Lines whose reader takes a value other than the neutral one of their kind to leave the form as designed.
const std::pair<int, const char*> nfikLinhasEmbutidas[] = {
    {130, "Não"}, {131, "Não"}, {132, "Não"}, {133, "Não"}, {157, "Arial"}, {158, "9"}, {159, "Não"}, {234, "Sim"}, {235, "True"}, {239, "Sim"}, {286, "True"},
};

// Writes millimetres as the layout file does, with a comma and no idle zeros: 12.50 becomes
// "12,5", 40.00 becomes "40" and 0 becomes "0". The decimal point stops the loop, so the zeros of
// 40 itself are not cut.
QString TextoMm(double v)
{
    QString t = QString::number(v, 'f', 2);
    while (t.endsWith('0'))
        t.chop(1);
    if (t.endsWith('.'))
        t.chop(1);
    return t.replace('.', ',');
}

} // namespace

// Does the reader's work backwards: it takes the positions from the form's template and writes the
// lines that would give them back. The offset and the tables are shared with the reader, so a
// change to the meaning of a line has to be made on both sides. An element missing from the
// template throws.
QStringList LayoutEmbutidoNotaFiscal()
{
    TraceScope t("LayoutEmbutidoNotaFiscal");
    const std::unique_ptr<report::Report> r = report::Template::Load(":/impressao/qrNotaFiscalImpressao.json");
    // every line at the value its reader passes over: no position, no option, flags off
    QStringList l;
    for (const LinhaLayout& d : LinhasLayoutNotaFiscal())
        l << (d.tipo == TipoLinha::Verdade                               ? QStringLiteral("False")
              : d.tipo == TipoLinha::mm || d.tipo == TipoLinha::Flag10 ||
                      d.tipo == TipoLinha::Inteiro                       ? QStringLiteral("0")
                                                                         : QString());
    // Comes after the neutral values and writes by line number, which works because the list holds
    // one entry per line in line order, starting at 0.
    for (const auto& [linha, valor] : nfikLinhasEmbutidas)
        l[linha] = QString::fromUtf8(valor);
    const report::Band& topo = *r->FindBand("qrbnTopo");
    const report::Band& base = *r->FindBand("qrbnBase");
    l[36] = TextoMm(topo.Height);
    // The inverse of the reader's sum: a page of 280 less a bottom band of 60 and a top band of
    // 100 gives 120, and the reader gets 60 back from it.
    l[37] = TextoMm(r->Page.PageSize().height() - base.Height - topo.Height);
    const double desloc = r->Page.PageSize().height() - base.Height;
    // Stops with the element's name when the tables and the template disagree, instead of writing
    // a wrong position.
    auto el = [&](const char* nome) -> const report::ReportObject& {
        const report::ReportObject* o = r->FindObject(QString::fromLatin1(nome));
        if (!o)
            throw std::runtime_error(std::string("Elemento ") + nome + " não encontrado.");
        return *o;
    };
    auto topoDe = [&](nfiOnde onde, double v) { return onde == nfiOnde::Rodape ? v + desloc : v; };
    for (const nfiPosicaoFixa& p : nfikPosicoesFixas) {
        l[p.linha] = TextoMm(el(p.elemento).Left);
        l[p.linha + 1] = TextoMm(topoDe(p.onde, el(p.elemento).Top));
    }
    // The line has room for one left, so the first element of the pair supplies it and the second
    // will follow it when read.
    for (const nfiEsquerdaItem& e : nfikEsquerdasItem)
        l[e.linha] = TextoMm(el(e.elementos[0]).Left);
    // A row marked Sempre is written even when its field is off in the form, because the reader
    // places it without a condition. The coordinates go first, since one of them may already serve
    // as a condition above zero.
    auto campos = [&](const auto& tabela) {
        for (const nfiCampoOpcional& c : tabela) {
            const report::ReportObject& o = el(c.elemento);
            if (!o.Enabled && c.modo != nfiModo::Sempre)
                continue;   // a field the form has off is written off: no position, no condition
            if (c.esquerda >= 0)
                l[c.esquerda] = TextoMm(o.Left);
            if (c.topo >= 0)
                l[c.topo] = TextoMm(topoDe(c.onde, o.Top));
            if (c.largura >= 0)
                l[c.largura] = TextoMm(o.Width);
            // the condition line switches the field on when above zero
            if (c.condicao >= 0 && o.Enabled && !(NumeroLayout(l[c.condicao]) > 0))
                l[c.condicao] = QStringLiteral("1");
        }
    };
    campos(nfikCamposOpcionais);
    campos(nfikCamposOpcionais2);
    campos(nfikCamposOpcionais3);
    campos(nfikCamposOpcionais4);
    campos(nfikCamposOpcionais5);
    campos(nfikCamposOpcionais6);
    campos(nfikCamposOpcionais7);
    campos(nfikCamposOpcionais8);
    campos(nfikCamposOpcionais9);
    // Covers the fields that the reader handles step by step, so that they too keep their place
    // from the design.
    campos(nfikCamposAvulsos);
    return l;
}
