// The settings edits' formatting as tables of data: which edit, for which bank and layout, is padded to how
// many digits or characters; the standard place-of-payment texts; the digits-only edits.
#include "treasury/uBancoNormaliza.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include <QRegularExpression>
#include <cmath>
#include <cstddef>

namespace banco {

namespace {

// Formats a settings edit when the user leaves it and filters the characters typed into it.
// NormalizaAoSair looks the edit up in a table by page, column, bank and CNAB layout, puts the
// record in edit state if needed, and writes the field in the way the matching row names. The
// place-of-payment edit is handled apart, from a table of texts by slip model. AceitaCaractere
// works on its own lists of digits-only columns and changes nothing in the record. The bank tests
// come from the shared identity table, so both paths agree on which bank a record is for.
enum class nrmTeste { Modelo, Numero, ModeloENumero };
// Numerico adds leading zeros or rounds, Texto hands the value to RetornaCampoTamanhoCaracter with
// the row's width, and Limpa empties the field and does not use the width.
enum class bcoModo { Numerico, Texto, Limpa };

// A row applies only when its page, column, bank test and layout all agree with the record, so an
// edit with no matching row is left as typed.
struct bcoPreenche {
    Pagina pagina;
    const char* coluna;    // the edit's column
    Banco banco;
    nrmTeste teste;
    // Read as a set of one-character layout codes: "01" means layout "0" or layout "1", not a code
    // "01".
    const char* layouts;   // the layouts it applies to ("" any)
    bcoModo modo;
    int n;
    // The density edit shown as BCCNABDENSIDADEBPI uses this to write its result to
    // BCCNABDENSIDADE.
    const char* destino = "";   // the column written, when not the edit's own
};

constexpr Pagina bcoBol = Pagina::ConfigBoleto;
constexpr Pagina bcoCnab = Pagina::ConfigCnab;
constexpr nrmTeste nrmM = nrmTeste::Modelo;
constexpr nrmTeste nrmN = nrmTeste::Numero;
constexpr nrmTeste nrmMN = nrmTeste::ModeloENumero;
constexpr bcoModo bcoNum = bcoModo::Numerico;
constexpr bcoModo bcoTxt = bcoModo::Texto;

// Two rows for the same page and column must differ in bank or in layout, because the loop in
// NormalizaAoSair does not stop at the first match. Santander's BCCNABNUMERO shows the layout
// case: 15 digits under "0", 20 characters under "1". Many widths here are also demanded by the
// checks in uBancoRegras.cpp, so change the two together.
const bcoPreenche bcoPreenchimentos[] = {
    // "Config. Boleto": by the slip model
    {bcoBol, "BCCODCEDENTE", Banco::Santander, nrmM, "", bcoNum, 7},
    {bcoBol, "BCCODCEDENTE", Banco::Bradesco, nrmM, "", bcoNum, 7},
    {bcoBol, "BCCODCEDENTE", Banco::Banrisul, nrmM, "", bcoNum, 9},
    {bcoBol, "BCCODCEDENTE", Banco::HSBC, nrmM, "", bcoNum, 5},
    {bcoBol, "BCCODCEDENTE", Banco::Sicredi, nrmM, "", bcoNum, 5},
    {bcoBol, "BCCODCEDENTE", Banco::Sicoob, nrmM, "", bcoNum, 7},
    {bcoBol, "BCCODCEDENTE", Banco::CaixaSICOB, nrmM, "", bcoNum, 8},
    {bcoBol, "BCULTIMONN", Banco::Santander, nrmM, "", bcoNum, 12},
    {bcoBol, "BCULTIMONN", Banco::CaixaSICOB, nrmM, "", bcoNum, 8},
    {bcoBol, "BCULTIMONN", Banco::CaixaSIGCB, nrmM, "", bcoNum, 15},
    {bcoBol, "BCULTIMONN", Banco::Banrisul, nrmM, "", bcoNum, 8},
    {bcoBol, "BCULTIMONN", Banco::Itau, nrmM, "", bcoNum, 8},
    {bcoBol, "BCULTIMONN", Banco::HSBC, nrmM, "", bcoNum, 5},
    {bcoBol, "BCULTIMONN", Banco::Sicredi, nrmM, "", bcoNum, 5},
    {bcoBol, "BCULTIMONN", Banco::Unicred, nrmM, "", bcoNum, 10},
    {bcoBol, "BCULTIMONN", Banco::Sicoob, nrmM, "", bcoNum, 7},
    {bcoBol, "BCULTIMONN", Banco::Bradesco, nrmM, "", bcoNum, 11},
    {bcoBol, "NUMERO_CONTA_CORRENTE", Banco::Bradesco, nrmM, "", bcoNum, 7},
    {bcoBol, "NUMERO_CONTA_CORRENTE", Banco::BB, nrmM, "", bcoNum, 8},
    {bcoBol, "NUMERO_CONTA_CORRENTE", Banco::HSBC, nrmM, "", bcoNum, 7},
    {bcoBol, "NUMERO_CONTA_CORRENTE", Banco::Unicred, nrmM, "", bcoNum, 10},
    {bcoBol, "BCCODOPERACAOCONTA", Banco::Bradesco, nrmM, "", bcoNum, 3},
    // "Config CNAB": Santander by its numbers whatever the model, the others by model and number
    {bcoCnab, "BCCNABNUMERO", Banco::Santander, nrmN, "0", bcoNum, 15},
    {bcoCnab, "BCCNABNUMERO", Banco::Santander, nrmN, "1", bcoTxt, 20},
    {bcoCnab, "BCCNABDENSIDADE", Banco::Santander, nrmN, "", bcoNum, 6},
    {bcoCnab, "BCCNABDENSIDADEBPI", Banco::Santander, nrmN, "", bcoNum, 6, "BCCNABDENSIDADE"},
    {bcoCnab, "BCCNABESPECIETITULO", Banco::Santander, nrmN, "01", bcoNum, 2},
    {bcoCnab, "BCCNABESPECIETITULO", Banco::BB, nrmMN, "0", bcoTxt, 2},
    {bcoCnab, "BCCNABESPECIETITULO", Banco::Itau, nrmMN, "1", bcoTxt, 2},
    {bcoCnab, "BCCNABESPECIETITULO", Banco::Banrisul, nrmMN, "0", bcoModo::Limpa, 0},
    {bcoCnab, "BCCNABMOEDA", Banco::Santander, nrmN, "", bcoNum, 2},
    {bcoCnab, "BCCNABPROTCODIGO", Banco::Sicredi, nrmMN, "1", bcoTxt, 2},
    {bcoCnab, "BCCNABPROTCODIGO", Banco::Banrisul, nrmMN, "1", bcoTxt, 2},
    {bcoCnab, "BCCNABPROTCODIGO", Banco::CaixaSICOB, nrmMN, "1", bcoTxt, 2},
    {bcoCnab, "BCCODCEDENTE", Banco::CaixaSICOB, nrmMN, "0", bcoTxt, 8},
    {bcoCnab, "COD_AGENCIA", Banco::CaixaSICOB, nrmMN, "0", bcoTxt, 4},
    {bcoCnab, "BCCNABCODIGOMOVIMENTO", Banco::CaixaSICOB, nrmMN, "01", bcoTxt, 2},
    {bcoCnab, "BCCNABCODIGOMOVIMENTO", Banco::BB, nrmMN, "0", bcoTxt, 2},
    {bcoCnab, "BCCNABCODIGOMOVIMENTO", Banco::Unicred, nrmMN, "0", bcoTxt, 2},
    {bcoCnab, "BCCNABTIPODOCUMENTO", Banco::Banrisul, nrmMN, "1", bcoTxt, 1},
    {bcoCnab, "BCCNABPROTDIAS", Banco::Banrisul, nrmMN, "01", bcoTxt, 2},
};

struct bcoMensagemLocal {
    Banco banco;
    const char* texto;
};

// CECRED has no entry, so its records get no standard text.
const bcoMensagemLocal bcoMensagensLocal[] = {
    {Banco::Santander, "Pagável Preferencialmente nas Agências Santander"},
    {Banco::CaixaSICOB, "Pagável Preferencialmente nas Agências Caixa"},
    {Banco::CaixaSIGCB, "Pagável Preferencialmente nas casas lotéricas até o valor limite"},
    {Banco::BB, "Pagável Preferencialmente nas Agências do Banco do Brasil"},
    {Banco::Banrisul, "Pagável Preferencialmente nas Agências do Banrisul"},
    {Banco::Itau, "Pagável Preferencialmente nas Agências do Itaú"},
    {Banco::HSBC, "Pagável Preferencialmente nas Agências do HSBC"},
    {Banco::Sicredi, "Pagável Preferencialmente nas Cooperativas de crédito do Sicredi"},
    {Banco::Unicred, "Pagável Preferencialmente nas Agências de crédito da Unicredi"},
    {Banco::Sicoob, "Pagável em qualquer banco até o vencimento"},
    {Banco::Bradesco, "Pagável Preferencialmente nas Agências Bradesco"},
};

// The edits that take digits only while typing.
const char* const bcoDigitosBoleto[] = {"BCNUMERO", "BCDVBANCO", "COD_AGENCIA", "BCCODCEDENTE", "BCULTIMONN",
                                        "BCCNABMULTAPERC", "BCCNABMULTAVALOR", "NUMERO_CONTA_CORRENTE",
                                        "BCDIGAGENCIACONTA", "BCCNABPROTDIAS", "BCCNABDESCONTODIAS", "BCCNABMULTADIAS"};
const char* const bcoDigitosCnab[] = {"BCCNABNUMERO", "BCCNABAGENCIACOBRANCA", "BCCNABMOEDA", "BCCNABDENSIDADE",
                                      "BCNUMERO", "BCDVBANCO", "COD_AGENCIA", "BCDIGAGENCIA", "NUMERO_CONTA_CORRENTE",
                                      "BCDIGAGENCIACONTA", "BCCODCEDENTE", "BCCNABJUROSCODIGO", "BCCNABPROTCODIGO",
                                      "BCCNABPROTDIAS", "BCCNABDESCONTOCODIGO", "BCCNABDESCONTODIAS", "BCCNABBAIXADIAS",
                                      "BCCNABDENSIDADEBPI"};

// The model test tells the two Caixa entries apart, which share number 104; the number test
// accepts a record whatever slip model it has.
bool nrmVale(const db::DataSet& ds, const bcoPreenche& p)
{
    switch (p.teste) {
    case nrmTeste::Modelo: return EhModelo(ds, p.banco);
    case nrmTeste::Numero: return EhNumero(ds, p.banco);
    case nrmTeste::ModeloENumero: return EhModeloENumero(ds, p.banco);
    }
    return false;
}

bool bcoNoLayout(const db::DataSet& ds, const char* layouts)
{
    const QString l = Layout(ds);
    // The length test is needed because an empty text is contained in any string, so a record
    // without a layout would otherwise match every row.
    return !*layouts || (l.size() == 1 && QString::fromLatin1(layouts).contains(l));
}

// Numeric to n digits: a text of digits gets its leading zeros as text (a longer one stays whole); anything else
// is left for the checks to flag. A numeric column's value is rounded to a whole number.
void bcoNumerico(db::Field& f, int n)
{
    // A number cannot hold leading zeros, so n plays no part here: 12.6 becomes 13 and a null
    // becomes 0.
    if (f.IsNumeric()) {
        f.SetAsFloat(std::round(f.IsNull() ? 0.0 : f.AsFloat()));
        return;
    }
    static const QRegularExpression digitos("^[0-9]+$");
    const QString t = f.AsString();
    // With n = 7, "123" becomes "0000123", "12345678" is kept, and "12A" or an empty text is not
    // touched.
    if (digitos.match(t).hasMatch() && t.size() < n)
        f.SetAsString(QString(n - t.size(), '0') + t);
}

// The array is taken by reference so that its length N is deduced; the comparison is exact, letter
// case included.
template <std::size_t N> bool bcoEm(const char* const (&lista)[N], const QString& c)
{
    for (const char* x : lista)
        if (c == QLatin1String(x))
            return true;
    return false;
}

} // namespace

// Goes by the slip model alone, not the bank number. The empty result is what tells
// NormalizaAoSair that there is nothing to fill in.
QString MensagemLocalPadrao(const db::DataSet& ds)
{
    for (const bcoMensagemLocal& m : bcoMensagensLocal)
        if (EhModelo(ds, m.banco))
            return QString::fromUtf8(m.texto);
    return {};
}

void NormalizaAoSair(db::DataSet& ds, Pagina pagina, const QString& coluna)
{
    // Without a current record there is no field to write and no bank to test.
    if (!ds.Active() || ds.IsEmpty())
        return;
    // Worked out before any field is written and used after the try block, so a failure that is
    // handled in the catch does not suppress the notice.
    const bool especieBanrisul =
        pagina == Pagina::ConfigCnab && coluna == "BCCNABESPECIETITULO" && EhModeloENumero(ds, Banco::Banrisul);
    try {
        if (pagina == Pagina::ConfigBoleto && coluna == "BCMSGLOCALPGTO") {
            const QString padrao = MensagemLocalPadrao(ds);
            // Only an empty message is filled; a text the user typed is kept even if it differs
            // from the bank's.
            if (Texto(ds, coluna).isEmpty() && !padrao.isEmpty()) {
                // A record already being edited or inserted stays in that state; Edit is called
                // only from browse, and only once there is a text to write.
                if (ds.State() == db::DataSetState::dsBrowse)
                    ds.Edit();
                ds.FieldByName(coluna).SetAsString(padrao);
            }
        }
        // the bank rows of one edit test different banks, so at most one applies
        for (const bcoPreenche& p : bcoPreenchimentos) {
            // The cheap page and column comparisons come first, so the record is read only for
            // rows of the edit being left.
            if (p.pagina != pagina || coluna != QLatin1String(p.coluna) || !nrmVale(ds, p) || !bcoNoLayout(ds, p.layouts))
                continue;
            if (ds.State() == db::DataSetState::dsBrowse)
                ds.Edit();
            // An empty destino means that the edit's own column is written.
            db::Field& f = ds.FieldByName(*p.destino ? QString::fromLatin1(p.destino) : coluna);
            switch (p.modo) {
            case bcoModo::Numerico: bcoNumerico(f, p.n); break;
            case bcoModo::Texto: f.SetAsString(RetornaCampoTamanhoCaracter(f.AsString(), p.n, '0')); break;
            case bcoModo::Limpa: f.Clear(); break;
            }
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmBanco.NormalizaAoSair", e);
    }
    if (especieBanrisul)
        MostraAviso("Utilizar o campo \"Espécie Doc.\"", false);
}

bool SoDigitos(Pagina pagina, const QString& coluna)
{
    switch (pagina) {
    case Pagina::ConfigBoleto: return bcoEm(bcoDigitosBoleto, coluna);
    case Pagina::ConfigCnab: return bcoEm(bcoDigitosCnab, coluna);
    // On this page a single column is restricted, so it needs no list.
    case Pagina::CnabOutros: return coluna == "BCCNABPROTCODIGO";
    default: return false;
    }
}

bool AceitaCaractere(const db::DataSet& ds, Pagina pagina, const QString& coluna, QChar c)
{
    // Backspace arrives as a character as well, and refusing it would stop the user from deleting.
    if (!SoDigitos(pagina, coluna) || c.isDigit() || c == QChar('\b'))
        return true;
    // These banks take letters in edits that are otherwise digits-only: the Sicredi slip check,
    // for one, demands "X" as the bank's check digit in BCDVBANCO. Bradesco is recognised here by
    // its number, the other two by slip model.
    if (EhModelo(ds, Banco::Sicredi) || EhModelo(ds, Banco::BB) || Texto(ds, "BCNUMERO") == "237")
        return true;
    // the two money edits take the decimal comma
    return c == QChar(',') && (coluna == "BCCNABMULTAPERC" || coluna == "BCCNABMULTAVALOR");
}

} // namespace banco
