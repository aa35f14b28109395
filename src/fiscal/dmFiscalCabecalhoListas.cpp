// The display lists of the document header's coded columns and of the fiscal book's, as one table of data:
// the columns, their pairs or shared domain, what any other code shows and the entry rule. The header's
// after-open and the book's creation put them on the fields. Codes are compared exactly as stored.
#include "dmFiscalDocumentoInterno.h"
#include "shared/uGlobal.h"
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace {

using Pares = std::vector<std::pair<const char*, const char*>>;

// What TextoListaCodigo shows for a code that no pair matched, in lists without a shared domain:
// nothing, the stored code itself, or the fixed text in textoOutros. A null or empty column counts
// as such a code too.
enum class OutrosCodigo { Vazio, ProprioCodigo, Texto };
// How a text typed or picked by the user becomes a stored code. Nenhuma means LigarListasCodigo
// installs no OnSetText at all, so the list is for display only.
enum class EntradaCodigo { Nenhuma, NumeroAntesHifen, PrimeiroCaractere, TextoExato };

// The tables below fill this struct by position, so a new member belongs at the end: put in the
// middle, it would shift the values of rows that spell out the later members. Members a row leaves
// out keep the defaults given here.
struct ListaCodigo {
    QStringList colunas;
    Pares pares;
    const char* dominio = nullptr;            // the shared domain, when the list is one
    OutrosCodigo outros = OutrosCodigo::Vazio;
    const char* textoOutros = nullptr;        // OutrosCodigo::Texto: what any other code (empty too) shows
    // Works only together with a pair or fallback that translates the same code elsewhere;
    // TextoListaCodigo tests it first, so on a stock count it wins over the pairs.
    const char* codigoNoBalanco = nullptr;    // on a stock count (series "AC") this code shows as stored
    EntradaCodigo entrada = EntradaCodigo::Nenhuma;
};

// Shared by MEINDNATFRT in the header and FMINDNATFRT in the book, so a change here reaches both.
// The codes jump from 5 to 9, and both rows keep the Vazio fallback: a stored 6 shows as empty
// text.
const Pares& NaturezaFreteDocumento()
{
    static const Pares t{
        {"0", "0 - Operações de vendas, com ônus suportado pelo estabelecimento vendedor"},
        {"1", "1 - Operações de vendas, com ônus suportado pelo adquirente"},
        {"2", "2 - Operações de compras (bens para revenda, matérias-prima e outros produtos, geradores de crédito)"},
        {"3", "3 - Operações de compras (bens para revenda, matérias-prima e outros produtos, não geradores de crédito)"},
        {"4", "4 - Transferência de produtos acabados entre estabelecimentos da pessoa jurídica"},
        {"5", "5 - Transferência de produtos em elaboração entre estabelecimentos da pessoa jurídica"},
        {"9", "9 - Outras"},
    };
    return t;
}

const std::vector<ListaCodigo>& ListasCabecalho()
{
    // Built on the first call and kept until the program ends, which the field handlers rely on
    // because they hold references to these rows. Columns in the same row share one behaviour.
    // Where the fallback is Texto, the listed pairs are the exceptions: MECALCULOAUTOMATICO shows
    // "Não" for "N" and "Sim" for everything else, a null included. MECOMISSAOPAGO shows an
    // unlisted "X" as "X".
    static const std::vector<ListaCodigo> t{
        {{"FRETE1_2", "METIPORED", "MEFRETEREDESPACHO"}, {}, "FRETE"},
        {{"MEDENEGADO", "MERATEARFRETECONVERSAO", "MECONSUMIDORFINAL", "MENAOIDENTCLI"}, {}, "SIMNAO"},
        {{"MECOMISSAOPAGO"}, {{"S", "Sim"}, {"N", "Não"}}, nullptr, OutrosCodigo::ProprioCodigo, nullptr, "N"},
        {{"MECALCULOAUTOMATICO"}, {{"N", "Não"}}, nullptr, OutrosCodigo::Texto, "Sim"},
        {{"MENOTAAVULSA"}, {{"S", "Sim"}}, nullptr, OutrosCodigo::Texto, "Não"},
        {{"MEFRETEINCLUSO"}, {{"S", "Sim"}, {"N", "Não"}, {"P", "Por Conhecimento"}}},
        {{"METELEENTREGA"}, {{"S", "Sim"}, {"B", "Baixado"}}, nullptr, OutrosCodigo::Texto, "Não"},
        {{"MEVENDIDO"}, {{"E", "Empresa"}, {"V", "Vendedor"}}},
        {{"MEFRETEPAGO", "MEFRETEPAGORED"}, {{"S", "Conta Gerada"}, {"E", "Selecionado"}}, nullptr, OutrosCodigo::Texto,
         "Aberto"},
        {{"MEMODO"},
         {{"C", "C - Complementar"}, {"R", "R - Crédito / Ajuste"}, {"V", "V - Avulsa"}, {"N", "N - Normal"},
          {"D", "D - Devolução / Retorno"}, {"S", "S - Substituição"}}},
        {{"MEINDNATFRT"}, NaturezaFreteDocumento()},
        {{"MEPRODUTORMODELO"}, {{"01", "01 - Avulsa"}, {"04", "04 - Produtor"}}},
        {{"MEDOCARRECREFCODDA"}, {{"0", "0 - documento estadual de arrecadação"}, {"1", "1 - GNRE"}}},
        {{"MEIMPTPVIATRANSP"},
         {{"01", "01 - Marítima"}, {"02", "02 - Fluvial"}, {"03", "03 - Lacustre"}, {"04", "04 - Aérea"},
          {"05", "05 - Postal"}, {"06", "06 - Ferroviária"}, {"07", "07 - Rodoviária"},
          {"08", "08 - Conduto / Rede Transmissão"}, {"09", "09 - Meios Próprios"},
          {"10", "10 - Entrada / Saída ficta"}}},
        {{"MEIMPTPINTERMEDIO"},
         {{"01", "01 - Importação por conta própria"}, {"02", "02 - Importação por conta e ordem"},
          {"03", "03 - Importação por encomenda"}}},
        {{"METIPOCTE"},
         {{"0", "0-CT-e Normal"}, {"1", "1-CT-e de Complemento de Valores"},
          {"2", "2-CT-e emitido em hipótese de anulação"}, {"3", "3-CT-e substituto do CT-e anulado"}}},
        {{"MEINDPRES"},
         {{"0", "0 - Não se aplica"}, {"1", "1 - Operação Presencial"},
          {"2", "2 - Operação não Presencial, pela Internet"}, {"3", "3 - Operação não Presencial, Teleatendimento"},
          {"4", "4 - NFC-e em operação com entrega em domicílio"},
          {"5", "5 - Operação presencial, fora do estabelecimento"}, {"9", "9 - Operação não presencial, outros"}},
         nullptr, OutrosCodigo::Vazio, nullptr, nullptr, EntradaCodigo::NumeroAntesHifen},
    };
    return t;
}

const std::vector<ListaCodigo>& ListasLivro()
{
    // Static for the same reason as the header's table. Two of the three lists accept input, each
    // by its own rule; FMINDNATFRT has none and only displays.
    static const std::vector<ListaCodigo> t{
        {{"TIPO_MOVIMENTO_ESC"}, {{"E", "E - Entrada"}, {"S", "S - Saída"}, {"C", "C - Cancelado"}}, nullptr,
         OutrosCodigo::Vazio, nullptr, nullptr, EntradaCodigo::TextoExato},
        {{"FMFRETE"}, {}, "FRETESEFAZ", OutrosCodigo::Vazio, nullptr, nullptr, EntradaCodigo::PrimeiroCaractere},
        {{"FMINDNATFRT"}, NaturezaFreteDocumento()},
    };
    return t;
}

QString CodigoGravadoLista(const db::Field& f)
{
    // Null and empty string become the same empty code, so the lookups treat both alike.
    return f.IsNull() ? QString() : f.AsString();
}

QString TextoListaCodigo(const ListaCodigo& l, const db::Field& f)
{
    const QString codigo = CodigoGravadoLista(f);
    // Has to come before the pairs: with MECOMISSAOPAGO, "N" would otherwise match its pair and
    // return "Não" on a stock count as well. As it stands, "N" shows as "N" in series "AC" and as
    // "Não" in the others.
    if (l.codigoNoBalanco && codigo == QLatin1String(l.codigoNoBalanco)) {
        // FindField rather than FieldByName, because the dataset may lack SERIE_DOC; without it
        // the code goes on to the ordinary translation.
        const db::Field* serie = f.Owner().FindField("SERIE_DOC");
        if (serie && serie->AsString() == "AC")
            return codigo;
    }
    // The whole code must match, with no trimming or padding: "1" does not find the pair "01" and
    // falls through to the fallback.
    for (const auto& [c, texto] : l.pares)
        if (codigo == QLatin1String(c))
            return QString::fromUtf8(texto);
    // A list with a domain ends here whatever the code, so its outros value has no effect.
    if (l.dominio)
        return RetornaSituacaoEquivalente(codigo, QString::fromLatin1(l.dominio));
    switch (l.outros) {
    case OutrosCodigo::Vazio: return {};
    case OutrosCodigo::ProprioCodigo: return codigo;
    case OutrosCodigo::Texto: return QString::fromUtf8(l.textoOutros);
    }
    // Reached only if outros holds a value outside the enumeration; it gives such a row an empty
    // text instead of running off the end of the function.
    return {};
}

void GravaListaCodigo(const ListaCodigo& l, db::Field& f, const QString& texto)
{
    switch (l.entrada) {
    case EntradaCodigo::Nenhuma:
        f.SetAsString(texto);
        return;
    // Stored through the integer setter, unlike the other rules; MEINDPRES, the one list that uses
    // it, has purely numeric codes (0 to 5 and 9).
    case EntradaCodigo::NumeroAntesHifen:
        f.SetAsInteger(NumeroAntesDoHifen(texto));
        return;
    // Relies on the domain's texts starting with a one-character code: a text such as "1 - abc"
    // stores "1". An empty text stores an empty string.
    case EntradaCodigo::PrimeiroCaractere:
        f.SetAsString(texto.left(1));
        return;
    case EntradaCodigo::TextoExato:
        // only the list's own texts become codes; any other text leaves the column as it was
        for (const auto& [c, t] : l.pares)
            if (texto == QString::fromUtf8(t)) {
                // "S - Saída" picked in TIPO_MOVIMENTO_ESC is stored as "S". Typing the bare
                // letter "S" equals none of the texts, so it never gets to this line.
                f.SetAsString(QString::fromLatin1(c));
                return;
            }
        return;
    }
}

// The captions the header's coded columns show in grids and prints.
const std::pair<const char*, const char*> rotulosCabecalho[] = {
    {"FRETE1_2", "Frete"},
    {"METIPORED", "Redespacho - Tipo"},
    {"MEFRETEREDESPACHO", "Modo de Frete de Redespacho"},
    {"MEDENEGADO", "Nota Denegada"},
    {"MERATEARFRETECONVERSAO", "Ratear Frete Conversão"},
    {"MECONSUMIDORFINAL", "Identifica Consumidor Final"},
    {"MENAOIDENTCLI", "Não Identificar Cliente na NFS-e"},
    {"MECOMISSAOPAGO", "Comissão Paga (S/N)"},
    {"MECALCULOAUTOMATICO", "Cálculo Automático"},
    {"MENOTAAVULSA", "Nota Avulsa"},
    {"MEFRETEINCLUSO", "Frete Incluso na Nota"},
    {"METELEENTREGA", "Tele-Entrega"},
    {"MEVENDIDO", "Vendido (Empresa/Vendedor)"},
    {"MEFRETEPAGO", "Frete - Situação"},
    {"MEFRETEPAGORED", "Redespacho - Situação"},
    {"MEMODO", "Modo"},
    {"MEPRODUTORMODELO", "Produtor - Modelo"},
    {"MEDOCARRECREFCODDA", "Doc. Arrec. Codigo"},
    {"MEIMPTPVIATRANSP", "Importação - Via de Transporte"},
    {"MEIMPTPINTERMEDIO", "Importação - Intermediário"},
    {"METIPOCTE", "Tipo CT-e"},
    {"MEINDPRES", "Indicador de presença do comprador no estabelecimento comercial no momento da operação"},
};

// The handlers capture each list by reference, so listas must outlive the dataset's fields. Both
// callers pass function statics; a local or temporary vector would leave the handlers with
// dangling references.
void LigarListasCodigo(db::DataSet& ds, const std::vector<ListaCodigo>& listas)
{
    for (const ListaCodigo& l : listas)
        for (const QString& coluna : l.colunas) {
            // A column the dataset does not carry is skipped, so one table can serve queries that
            // select fewer columns.
            db::Field* f = ds.FindField(coluna);
            if (!f)
                continue;
            // The unnamed bool is ignored: the field gives the same text whatever the caller
            // passes there.
            f->OnGetText = [&l](db::Field& campo, QString& texto, bool) { texto = TextoListaCodigo(l, campo); };
            if (l.entrada != EntradaCodigo::Nenhuma)
                f->OnSetText = [&l](db::Field& campo, const QString& texto) { GravaListaCodigo(l, campo, texto); };
        }
}

} // namespace

namespace documento {

// Only assigns handlers and labels, so running it again after another open leaves the same result.
// A listed column with no row in rotulosCabecalho, such as MEINDNATFRT, keeps the label it had.
void LigarListasCabecalho(db::DataSet& ds)
{
    LigarListasCodigo(ds, ListasCabecalho());
    for (const auto& [coluna, rotulo] : rotulosCabecalho)
        if (db::Field* f = ds.FindField(QString::fromLatin1(coluna)))
            f->DisplayLabel = QString::fromUtf8(rotulo);
}

// Sets no captions: the book's fields keep the labels they already have.
void LigarListasLivro(db::DataSet& ds) { LigarListasCodigo(ds, ListasLivro()); }

} // namespace documento
