// The code help of the bank settings pages as one table of rows: for each label's handler, the banks in the
// order they are tried, the lists each gives per layout, and whether an unknown bank hears that the field is
// not used. The first bank that holds decides.
#include "treasury/uBancoAjuda.h"
#include "treasury/uBancoAjudaInterno.h"
#include "treasury/uBancoCampos.h"
#include "treasury/uCadastrosTesouraria.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include <QLabel>
#include <QWidget>

namespace banco {

namespace {

// Answers a click on a field's label with the list of codes the current record's bank accepts
// there. LigaAjudaBanco ties each label it finds to a handler name; a click passes that name and
// the open data set to MostraAjuda, which shows what AjudaDoCampo returns. AjudaDoCampo walks one
// constant table in three levels, handler, then bank, then layout, and the first match at each
// level settles it, so the order of rows is part of the behaviour. Nothing here writes to the
// record, and the only state kept is that table, built on first use.
enum class bcoTeste { Modelo, Numero, ModeloENumero, ModelosCaixa };

// One box of a row: its title and list; a row's layout entry may give several.
struct bcoCaixa {
    // Names the bank in the box's text and also goes out as its heading. It is read as UTF-8, so
    // accented titles such as "Itaú 400" need this source kept in that encoding.
    const char* titulo;
    // Key handed to ListaAjuda for the lines of the box. It is not read when the layout entry has
    // an escolheLista, which is why such an entry can leave it empty.
    const char* lista;
};

// The table fills this by position, so a new field belongs at the end with a default; put
// elsewhere, it would shift the functions and the flag that some rows pass.
struct bcoLayoutAjuda {
    // Each character is one accepted layout, so "12" takes layout "1" or layout "2", not a layout
    // called "12".
    const char* layouts;   // "0" 240, "1" 400, "2" 400 with message; "" any
    std::vector<bcoCaixa> caixas;
    // Null means no further test. When it fails, the search stops there and later entries of the
    // same bank are not tried.
    bool (*condicao)(const db::DataSet&) = nullptr;    // a further test of the record
    // When set, its result replaces the list of each box in the entry, while the titles stay as
    // written.
    const char* (*escolheLista)(const db::DataSet&) = nullptr;   // the list, where the record chooses it
    // Sends the box through MostraAvisoExtenso, with its heading, instead of MostraAviso.
    bool extenso = false;
};

// One bank's answer for a handler. Once its test holds, the rows after it are out of play, even if
// none of its layouts fits.
struct bcoLinhaAjuda {
    // Read by three of the tests; ModelosCaixa ignores it and checks both Caixa models itself.
    Banco banco;
    bcoTeste teste;
    std::vector<bcoLayoutAjuda> layouts;
};

struct bcoHandlerAjuda {
    const char* handler;
    // Applies only when no bank row holds. A bank that is listed but has nothing for the current
    // layout stays silent even with this set.
    bool fallback;
    std::vector<bcoLinhaAjuda> linhas;
};

// Short names that keep the table rows readable. ModelosCaixa has none because a single row uses
// it.
constexpr bcoTeste bcoM = bcoTeste::Modelo;
constexpr bcoTeste bcoN = bcoTeste::Numero;
constexpr bcoTeste bcoMN = bcoTeste::ModeloENumero;

// Accepts 1 to 999999, that is, a number of up to six digits: 123456 passes, 0 and 1234567 do not.
// The -1 given to InteiroOu lies outside the range, so a field that yields it fails the test.
bool bcoConvenio6(const db::DataSet& ds)
{
    const qint64 c = InteiroOu(Texto(ds, "CONTA_CNAB"), -1);
    return c >= 1 && c <= 999999;
}

// Accepts exactly seven digits: 1234567 passes, 999999 and 10000000 do not. It never overlaps
// bcoConvenio6, so a record satisfies at most one of the two.
bool bcoConvenio7(const db::DataSet& ds)
{
    const qint64 c = InteiroOu(Texto(ds, "CONTA_CNAB"), -1);
    return c >= 1000000 && c <= 9999999;
}

// Picks the list by the registration setting: 1 or less gives the "comCadastro" list, 2 or more
// the "semCadastro" one. The -1 default therefore falls on the "comCadastro" side, together with 0
// and 1.
const char* bcoCarteirasBB400(const db::DataSet& ds)
{
    return InteiroOu(Texto(ds, "BCCNABFORMACADASTRO"), -1) <= 1 ? "carteiras.bb400.comCadastro"
                                                                 : "carteiras.bb400.semCadastro";
}

// Holds the whole help table. Handler names must be spelled as in bcoRotulos, since the two are
// joined by text alone, and a name missing here makes its label show nothing.
const std::vector<bcoHandlerAjuda>& bcoHandlers()
{
    // Built once, at the first call, and kept until the program ends, so callers may hold
    // references into it. The text pointers are string literals and need no owner.
    static const std::vector<bcoHandlerAjuda> h{
        {"LbEspecieDocumentoClick", false,
         {{Banco::Santander, bcoM, {{"", {{"SANTANDER", "documentos.A"}}}}},
          {Banco::CaixaSICOB, bcoTeste::ModelosCaixa, {{"", {{"CAIXA", "documentos.A"}}}}},
          {Banco::BB, bcoM, {{"", {{"BB", "documentos.A"}}}}},
          {Banco::Bradesco, bcoM, {{"", {{"BRADESCO", "documentos.B"}}}}},
          {Banco::Sicredi, bcoM, {{"", {{"SICREDI", "documentos.C"}}}}},
          {Banco::Unicred, bcoM, {{"", {{"UNICREDI", "documentos.D"}}}}},
          {Banco::Banrisul, bcoMN, {{"0", {{"BANRISUL 240", "documentos.E"}}}}},
          {Banco::HSBC, bcoMN, {{"0", {{"HSBC 240", "documentos.F"}}}}}}},
        {"LbEspecieTituloClick", true,
         {{Banco::Santander, bcoMN,
           {{"0", {{"SANTANDER 240", "titulos.santander240"}}}, {"1", {{"SANTANDER 400", "titulos.santander400"}}}}},
          {Banco::CaixaSIGCB, bcoMN, {{"", {{"CEF SIGCB 240", "titulos240.sigcb"}}}}},
          {Banco::Bradesco, bcoMN, {{"1", {{"Bradesco 400", "titulos.bradesco400"}}}}},
          {Banco::Sicredi, bcoMN, {{"1", {{"Sicredi 400", "titulos.sicredi400"}}}}},
          {Banco::Itau, bcoMN, {{"12", {{"Itaú 400", "titulos.itau400"}}}}},
          {Banco::CaixaSICOB, bcoMN,
           {{"0", {{"CEF SICOB 240", "titulos240.sicob"}}}, {"1", {{"CEF SICOB 400", "titulos.sicob400"}}}}},
          {Banco::BB, bcoMN, {{"0", {{"BB 240", "titulos240.bb"}}}}},
          {Banco::Banrisul, bcoMN, {{"0", {{"Banrisul 240", "titulos.banrisul240"}}}}},
          {Banco::Sicoob, bcoMN, {{"0", {{"SICOOB 240", "titulos240.sicoob"}}}}}}},
        {"LbCarteiraClick", false,
         {{Banco::Santander, bcoM, {{"", {{"SANTANDER", "carteira.santander"}}}}},
          {Banco::BB, bcoM, {{"", {{"BANCO DO BRASIL", "carteira.bb"}}}}},
          {Banco::CaixaSICOB, bcoM, {{"", {{"CAIXA ECONÔMICA FEDERAL SICOB", "carteira.sicob"}}}}},
          {Banco::CaixaSIGCB, bcoM, {{"", {{"CAIXA ECONÔMICA FEDERAL SIGCB", "carteira.sigcb"}}}}}}},
        {"lbCodigoCarteiraClick", false,
         {{Banco::CaixaSIGCB, bcoMN,
           {{"0", {{"CEF SIGCB 240", "codcarteira.sigcb240"}}}, {"1", {{"CEF SIGCB 400", "codcarteira.sigcb400"}}}}},
          {Banco::Banrisul, bcoMN,
           {{"0", {{"BANRISUL 240", "carteiras.banrisul240"}}}, {"1", {{"BANRISUL 400", "carteiras.banrisul400"}}}}},
          {Banco::HSBC, bcoMN, {{"", {{"HSBC 400", "carteiras.hsbc"}}}}},
          {Banco::Santander, bcoMN, {{"", {{"Santander 400", "codcarteira.santander400"}}}}},
          {Banco::CaixaSICOB, bcoMN,
           {{"0", {{"CEF SICOB 240", "codcarteira.sicob240"}}}, {"1", {{"CEF SICOB 400", "codcarteira.sicob400"}}}}},
          {Banco::BB, bcoMN,
           {{"0", {{"BB 240", "codcarteira.bb240"}}},
            {"1", {{"BB 400 6 Posições", ""}}, bcoConvenio6, bcoCarteirasBB400}}},
          {Banco::Unicred, bcoMN, {{"0", {{"UNICRED 240", "codcarteira.unicred240"}}}}},
          {Banco::Itau, bcoMN,
           {{"1", {{"ITAU 400", "carteiras.itau"}}}, {"2", {{"ITAU 400 com Msg", "carteiras.itauMsg"}}}}}}},
        {"laCarteiraBoletoClick", false,
         {{Banco::Itau, bcoMN, {{"1", {{"Itaú 400", "carteiras.itau"}}}}},
          {Banco::CaixaSICOB, bcoMN, {{"1", {{"CEF SICOB 400", "carteiraboleto.sicob400"}}}}}}},
        {"Label153Click", false, {{Banco::Itau, bcoMN, {{"1", {{"ITAU 400", "variacao.itau400"}}}}}}},
        {"LbTipoCobrancaClick", true,
         {{Banco::Santander, bcoN, {{"", {{"SANTANDER", "tipocobranca.santander"}}}}},
          {Banco::CaixaSIGCB, bcoMN, {{"", {{"CEF SIGCB 240", "tipocobranca.sigcb"}}}}},
          {Banco::Sicredi, bcoM, {{"", {{"SICREDI", "tipocobranca.sicredi"}}}}},
          {Banco::BB, bcoMN, {{"1", {{"BB 400", "tipocobranca.bb400"}}, bcoConvenio7}}}}},
        {"lbTipoCobrancaBolClick", false, {{Banco::Sicredi, bcoM, {{"", {{"SICREDI", "tipocobranca.sicredi"}}}}}}},
        {"LbCodigoMoedaClick", true,
         {{Banco::Santander, bcoN, {{"", {{"SANTANDER", "moeda.santander"}}}}},
          {Banco::CaixaSIGCB, bcoMN, {{"", {{"CEF SIGCB 240", "moeda.real09"}}}}},
          {Banco::Banrisul, bcoMN, {{"", {{"Banrisul 240", "moeda.real09"}}}}},
          {Banco::CaixaSICOB, bcoMN,
           {{"0", {{"CEF SICOB 240", "moeda.real09"}}}, {"1", {{"CEF SICOB 400", "moeda.sicob400"}}}}},
          {Banco::BB, bcoMN, {{"0", {{"BB 240", "moeda.real09"}}}}},
          {Banco::Sicoob, bcoMN, {{"0", {{"SICOOB 240", "moeda.sicoob"}}}}}}},
        {"laTipoDocumentoClick", false,
         {{Banco::Banrisul, bcoMN, {{"1", {{"BANRISUL 400", "tipodocumento.banrisul400"}}}}},
          {Banco::BB, bcoMN, {{"0", {{"BB 240", "tipodocumento.bb240"}}}}}}},
        {"LbIdentBloquetoClick", false,
         {{Banco::CaixaSIGCB, bcoMN,
           {{"0", {{"CEF SIGCB 240", "bloqueto.sigcb240"}}}, {"12", {{"CEF SIGCB 400", "bloqueto.sigcb400"}}}}},
          {Banco::BB, bcoMN, {{"0", {{"BB 240", "bloqueto.bb240"}}}}},
          {Banco::Banrisul, bcoMN, {{"0", {{"Banrisul 240", "bloqueto.banrisul240"}}}}},
          {Banco::CaixaSICOB, bcoMN, {{"0", {{"CEF SICOB 240", "bloqueto.sicob240"}}}}},
          {Banco::Sicoob, bcoMN, {{"0", {{"SICOOB 240", "bloqueto.sicoob240"}}}}}}},
        {"LbIdentDistribClick", false,
         {{Banco::CaixaSIGCB, bcoMN,
           {{"0", {{"CEF SIGCB 240", "distribuicao.sigcb240"}}}, {"12", {{"CEF SIGCB 400", "distribuicao.sigcb400"}}}}},
          {Banco::CaixaSICOB, bcoMN, {{"0", {{"CEF SICOB 240", "distribuicao.sicob240"}}}}},
          {Banco::BB, bcoMN, {{"0", {{"BB 240", "distribuicao.bb240"}}}}},
          {Banco::Bradesco, bcoMN, {{"1", {{"Bradesco 400", "distribuicao.bradesco400"}}}}},
          {Banco::Itau, bcoMN, {{"2", {{"Itau 400 com msg", "distribuicao.itau400msg"}}}}},
          {Banco::Sicoob, bcoMN, {{"0", {{"SICOOB 240", "distribuicao.sicoob240"}}}}}}},
        {"lbTipoVencClick", false, {{Banco::HSBC, bcoMN, {{"1", {{"HSBC 400", "vencimento.hsbc400"}}}}}}},
        {"LbCodigoProtestoClick", false,
         {{Banco::Santander, bcoMN,
           {{"0", {{"SANTANDER 240", "protesto.santander240"}}}, {"1", {{"SANTANDER 400", "protesto.santander400"}}}}},
          {Banco::CaixaSIGCB, bcoMN, {{"", {{"CEF SIGCB 240", "protesto.sigcb"}}}}},
          {Banco::Itau, bcoMN,
           {{"12",
             {{"Itaú 400", "instrucoes.itau1"}, {"Itaú 400 continuação", "instrucoes.itau2"},
              {"Itaú 400 continuação", "instrucoes.itau3"}}}}},
          {Banco::CaixaSICOB, bcoMN,
           {{"0", {{"CEF SICOB 240", "protesto.sicob240"}}}, {"1", {{"CEF SICOB 400", "protesto.sicob400"}}}}},
          {Banco::Banrisul, bcoMN,
           {{"0", {{"BANRISUL 240", "protesto.banrisul240"}}}, {"1", {{"BANRISUL 400", "protesto.banrisul400"}}}}},
          {Banco::BB, bcoMN, {{"0", {{"BB 240", "protesto.bb240"}}}, {"1", {{"BB 400", "protesto.bb400"}}}}}}},
        {"laSegundaInstrucaoClick", false,
         {{Banco::BB, bcoMN, {{"0", {{"BB 240", "protesto.bb240"}}}, {"1", {{"BB 400", "protesto.bb400"}}}}},
          {Banco::Itau, bcoMN,
           {{"12",
             {{"Itaú 400", "instrucoes.itau1.segunda"}, {"Itaú 400 continuação", "instrucoes.itau2"},
              {"Itaú 400 continuação", "instrucoes.itau3"}}}}}}},
        {"LbCodigoDescontoClick", true,
         {{Banco::Santander, bcoN, {{"", {{"SANTANDER", "desconto.santander"}}}}},
          {Banco::CaixaSIGCB, bcoMN, {{"", {{"CEF SIGCB 240", "desconto.sigcb"}}}}},
          {Banco::BB, bcoMN, {{"0", {{"BB 240", "desconto.bb240"}}}}},
          {Banco::Banrisul, bcoMN, {{"0", {{"BANRISUL 240", "desconto.banrisul240"}}}}},
          {Banco::Sicoob, bcoMN, {{"0", {{"SICOOB 240", "desconto.sicoob240"}}}}}}},
        {"Label189Click", false, {{Banco::BB, bcoMN, {{"0", {{"BB 240", "descontoperc.bb240"}}}}}}},
        {"LbCodigoJurosClick", true,
         {{Banco::Santander, bcoN, {{"", {{"SANTANDER", "juros.santander"}}}}},
          {Banco::CaixaSIGCB, bcoMN, {{"", {{"CEF SIGCB 240", "juros.informar"}}}}},
          {Banco::BB, bcoMN, {{"0", {{"BB 240", "juros.bb240"}}}, {"1", {{"BB 400", "juros.informar"}}}}},
          {Banco::CaixaSICOB, bcoMN, {{"0", {{"CEF SICOB 240", "juros.sicob240"}}}}},
          {Banco::Banrisul, bcoMN,
           {{"0", {{"BANRISUL 240", "juros.banrisul240"}}}, {"1", {{"BANRISUL 400", "juros.banrisul400"}}}}},
          {Banco::Sicoob, bcoMN, {{"0", {{"SICOOB 240", "juros.sicoob240"}}}}}}},
        {"Label158Click", false, {{Banco::BB, bcoMN, {{"0", {{"BB 240", "diasjuros.bb240"}}}}}}},
        {"Label192Click", false, {{Banco::BB, bcoMN, {{"0", {{"BB 240", "jurosdia.bb240"}}}}}}},
        {"LbCodMovimentoClick", false,
         {{Banco::CaixaSIGCB, bcoMN,
           {{"0", {{"CEF SIGCB 240", "movimentos240.sigcb"}}},
            {"12", {{"CEF SIGCB 400", "movimentos.sigcb400"}}, nullptr, nullptr, true}}},
          {Banco::Banrisul, bcoMN,
           {{"0", {{"BANRISUL 240", "movimentos.banrisul240"}}}, {"1", {{"BANRISUL 400", "movimentos.banrisul400"}}}}},
          {Banco::Itau, bcoMN, {{"12", {{"ITAÚ 400", "movimentos.itau400"}}}}},
          {Banco::HSBC, bcoMN, {{"1", {{"HSBC 400", "movimentos.hsbc400"}}}}},
          {Banco::Santander, bcoMN, {{"1", {{"Santander 400", "movimentos.santander400"}}}}},
          {Banco::CaixaSICOB, bcoMN,
           {{"0", {{"CEF SICOB 240", "movimentos240.sicob"}}}, {"1", {{"CEF SICOB 400", "movimentos.sicob400"}}}}},
          {Banco::BB, bcoMN, {{"0", {{"BB 240", "movimentos240.bb"}}}}},
          {Banco::Unicred, bcoMN, {{"0", {{"UNICRED 240", "movimentos240.unicred"}}}}},
          {Banco::Sicoob, bcoMN, {{"0", {{"SICOOB 240", "movimentos.sicoob240"}}}}}}},
    };
    return h;
}

// The labels and the handler each runs ("Tipo Cob." and "Parâmetro Mov." share one; so do the two kinds labels).
const struct {
    // Object name of the label on the form, matched exactly, including case: "LbCarteira" and
    // "lbCodigoCarteira" start differently on purpose. A name the form lacks is skipped without
    // notice.
    const char* rotulo;
    // Key into bcoHandlers. Two labels may carry the same one, as "LbTipoCobranca" and "Label165"
    // do, and then show the same help.
    const char* handler;
} bcoRotulos[] = {
    {"LbEspecieDocumento", "LbEspecieDocumentoClick"}, {"laEspecieDoc", "LbEspecieDocumentoClick"},
    {"LbEspecieTitulo", "LbEspecieTituloClick"},       {"LbCarteira", "LbCarteiraClick"},
    {"lbCodigoCarteira", "lbCodigoCarteiraClick"},     {"laCarteiraBoleto", "laCarteiraBoletoClick"},
    {"Label153", "Label153Click"},                     {"LbTipoCobranca", "LbTipoCobrancaClick"},
    {"Label165", "LbTipoCobrancaClick"},               {"lbTipoCobrancaBol", "lbTipoCobrancaBolClick"},
    {"LbCodigoMoeda", "LbCodigoMoedaClick"},           {"laTipoDocumento", "laTipoDocumentoClick"},
    {"LbIdentBloqueto", "LbIdentBloquetoClick"},       {"LbIdentDistrib", "LbIdentDistribClick"},
    {"lbTipoVenc", "lbTipoVencClick"},                 {"LbCodigoProtesto", "LbCodigoProtestoClick"},
    {"laSegundaInstrucao", "laSegundaInstrucaoClick"}, {"LbCodigoDesconto", "LbCodigoDescontoClick"},
    {"Label189", "Label189Click"},                     {"LbCodigoJuros", "LbCodigoJurosClick"},
    {"Label158", "Label158Click"},                     {"Label192", "Label192Click"},
    {"LbCodMovimento", "LbCodMovimentoClick"},
};

// Tells whether a row applies to the current record, using the kind of test the row asks for. A
// new bcoTeste value needs its own case here, otherwise it reaches the final false and its rows
// never apply.
bool bcoBancoVale(const db::DataSet& ds, const bcoLinhaAjuda& l)
{
    switch (l.teste) {
    case bcoTeste::Modelo: return EhModelo(ds, l.banco);
    case bcoTeste::Numero: return EhNumero(ds, l.banco);
    case bcoTeste::ModeloENumero: return EhModeloENumero(ds, l.banco);
    // One row serves both Caixa models, so the bank written in the row plays no part.
    case bcoTeste::ModelosCaixa: return EhModelo(ds, Banco::CaixaSICOB) || EhModelo(ds, Banco::CaixaSIGCB);
    }
    return false;
}

} // namespace

// Builds the text of a box: the title line, an empty line, then each item indented by six spaces.
// For "BB" with items a and b it gives "Opções do Banco BB:", a blank line, "      a" and "
// b". Breaks are carriage returns, not line feeds. With no items only the title line and one break
// remain.
QString Monta_Aviso(const QString& titulo, const QStringList& linhas)
{
    QString t = "Opções do Banco " + titulo + ":" + "\r";
    for (const QString& l : linhas)
        t += "\r      " + l;
    return t;
}

// Works out the boxes for a handler without showing them. The result is empty for an unknown
// handler name, for a bank whose layouts don't fit, and for a failed condition. Only the case
// where no bank holds can give the "não utilizada" message.
std::vector<CaixaAjuda> AjudaDoCampo(const db::DataSet& ds, const QString& handler)
{
    std::vector<CaixaAjuda> r;
    for (const bcoHandlerAjuda& h : bcoHandlers()) {
        if (handler != QLatin1String(h.handler))
            continue;
        // Example: "LbEspecieTituloClick" on a Bradesco record with layout "0" stops at the
        // Bradesco row, which lists only "1". The result is empty, and the handler's fallback
        // message is not used either.
        for (const bcoLinhaAjuda& l : h.linhas) {
            if (!bcoBancoVale(ds, l))
                continue;
            // the first bank that holds decides: a layout it gives no list for shows nothing
            const QString layout = Layout(ds);
            for (const bcoLayoutAjuda& la : l.layouts) {
                // An empty layouts text fits whatever the record holds, even no layout. Otherwise
                // the record's layout must be one character: without the size check an empty one
                // would match every entry, because any string contains the empty string, and "12"
                // would match as a whole.
                const bool noLayout = !*la.layouts || (layout.size() == 1 && QString::fromLatin1(la.layouts).contains(layout));
                if (!noLayout)
                    continue;
                // Leaves the layout loop with no box added. For "lbCodigoCarteiraClick" on Banco
                // do Brasil with layout "1", a CONTA_CNAB of 123456 goes on to the list, while
                // 1234567 ends here and shows nothing.
                if (la.condicao && !la.condicao(ds))
                    break;
                // Boxes keep the order of the table, which matters where one list is split over
                // several, as in Itaú's three instruction boxes.
                for (const bcoCaixa& c : la.caixas) {
                    const char* lista = la.escolheLista ? la.escolheLista(ds) : c.lista;
                    const QString titulo = QString::fromUtf8(c.titulo);
                    CaixaAjuda caixa{Monta_Aviso(titulo, ListaAjuda(lista)), la.extenso, titulo};
                    r.push_back(caixa);
                }
                // Only the first entry that fits is used, so an entry with empty layouts placed
                // ahead of others would hide them.
                break;
            }
            return r;
        }
        // Reached only when no bank row held, since a row that holds has already returned. The
        // message carries no heading and is not marked extenso, so it goes through the plain box.
        if (h.fallback)
            r.push_back({"Informação não utilizada para este banco", false, {}});
        return r;
    }
    return r;
}

// Shows the boxes one call after another in table order. They are all worked out before the first
// is shown, so the record is not consulted again between them.
void MostraAjuda(const db::DataSet& ds, const QString& handler)
{
    for (const CaixaAjuda& c : AjudaDoCampo(ds, handler)) {
        if (c.extenso)
            MostraAvisoExtenso(c.cabecalho, c.texto, false, "Confirmação");
        else
            MostraAviso(c.texto, false);
    }
}

// Names of the handlers that have a label, in the order the labels first mention them. Shared
// handlers appear once: "LbEspecieDocumentoClick" is listed for two labels and comes out a single
// time.
QStringList HandlersAjuda()
{
    QStringList r;
    for (const auto& x : bcoRotulos)
        r << QString::fromLatin1(x.handler);
    r.removeDuplicates();
    return r;
}

} // namespace banco

// Wires the help labels found under the given form. The form's labels must already exist when this
// runs, because the search is made once, here.
void LigaAjudaBanco(QWidget& form)
{
    for (const auto& x : banco::bcoRotulos)
        if (QLabel* l = form.findChild<QLabel*>(QString::fromLatin1(x.rotulo))) {
            const QString handler = QString::fromLatin1(x.handler);
            // The name is captured by copy because the click comes long after the loop has ended.
            // The data set is fetched at click time instead of being captured, so the help follows
            // the record current at that moment, and a click does nothing while the finance module
            // is absent or its data set is closed.
            tesouraria::AoClicar(l, [handler] {
                if (dmFinanceiro() && dmFinanceiro()->quBanco.Active())
                    banco::MostraAjuda(dmFinanceiro()->quBanco, handler);
            });
        }
}
