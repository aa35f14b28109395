// The amounts a user overwrites on a document item (its taxes and values), its typed total, its own operation,
// and the words its coded columns show.
#include "fiscal/dmFiscal.h"
#include "dmFiscalDocumentoInterno.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "shared/uGlobal.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using documento::Codigo;
using documento::Desligado;
using documento::Numero;

namespace {

// The typed-amount columns and the message a text that does not read gives.
struct ValorDigitado {
    const char* coluna;
    const char* mensagem;
};
const std::vector<ValorDigitado>& ValoresDigitados()
{
    // Built on the first call and shared from then on. A column gets the numeric reading and
    // rounding of quMovItemValorDigitadoSetText just by having a row here.
    static const std::vector<ValorDigitado> t{
        {"MEITBASEICMS", "Valor da Base de ICMS Inválido."},
        {"MEITVALORICMS", "Valor de ICMS Inválido."},
        {"MEITSUBST", "Valor da Base de ICMS ST Inválido."},
        {"MEITVALORSUBST", "Valor de ICMS ST Inválido."},
        {"TOTAL_IPI_ITEM", "Valor de IPI Inválido."},
        {"MEITPIS", "Valor de PIS Inválido."},
        {"MEITCOFINS", "Valor de COFINS Inválido."},
        {"MEITVALORDESCONTO", "Valor de Desconto Inválido."},
        {"MEITIMPIMPOSTO", "Valor do Imposto de Importação Inválido."},
        {"MEITINSS", "Valor de INSS Inválido."},
        {"MEITCSLL", "Valor de CSLL Inválido."},
        {"MEITIR", "Valor de IR Inválido."},
        {"MEITIRSUB", "Valor de IR à Subtrair Inválido."},
        {"MEITINSSSUB", "Valor de INSS à Subtrair Inválido."},
        {"MEITCOFINSSUB", "Valor de COFINS à Subtrair Inválido."},
        {"MEITCSLLSUB", "Valor de CSLL à Subtrair Inválido."},
        {"MEITPISSUB", "Valor de PIS à Subtrair Inválido."},
    };
    return t;
}

// A typed amount: the dots are the display's thousands, the comma its decimals ("1.234,56"; "12.5" is 125).
std::optional<double> LeValor(const QString& texto)
{
    QString t = texto.trimmed();
    t.remove('.');
    // Blank text, or only dots, counts as unreadable rather than as zero, so to clear an amount
    // the user has to type 0.
    if (t.isEmpty())
        return std::nullopt;
    return db::ParseNumber(t);
}

// The words a coded column shows: its own pairs, else the text of any other code (the SIMNAO domain for
// MEITSERVICO).
struct CodigoMostrado {
    const char* coluna;
    std::vector<std::pair<const char*, const char*>> pares;
    const char* outros;          // nullptr: the domain's text
};
const std::vector<CodigoMostrado>& CodigosMostrados()
{
    // The pairs are compared with the code trimmed and upper-cased, so the stored codes must be
    // written here in capitals.
    static const std::vector<CodigoMostrado> t{
        {"BAIXA", {{"C", "Cancelado"}}, "OK"},
        {"MEITROMANEIO", {{"S", "Sim"}, {"R", "Rejeitado"}}, "Não"},
        {"MEITDEVABATERCOMISSAO", {{"N", "Não"}}, "Sim"},
        {"MEITSERVICO", {}, nullptr},
    };
    return t;
}

} // namespace

// One handler serves many columns: it finds the row of ValoresDigitados by the field's name,
// ignoring case. A column without a row takes the text unchanged.
void TdmFiscal::quMovItemValorDigitadoSetText(db::Field& f, const QString& texto)
{
    for (const ValorDigitado& v : ValoresDigitados()) {
        if (f.FieldName.compare(QLatin1String(v.coluna), Qt::CaseInsensitive) != 0)
            continue;
        const std::optional<double> valor = LeValor(texto);
        if (!valor) {
            // On unreadable text nothing is written, so the field keeps its previous amount.
            MostraAviso(QString::fromUtf8(v.mensagem), true);
            return;
        }
        f.SetAsFloat(*valor);
        // Rounds what the field holds after the first write, so the stored amount has two
        // decimals.
        f.SetAsFloat(Arredonda2Monetario(f.AsFloat()));
        return;
    }
    f.SetAsString(texto);
}

void TdmFiscal::quMovItemVALOR_TOTAL_UNITSetText(db::Field& f, const QString& texto)
{
    const std::optional<double> valor = LeValor(texto);
    if (!valor)
        MostraAviso(QStringLiteral("Valor total inválido."), true);
    db::DataSet& it = f.Owner();
    // Should the flow continue after the warning, the field's current value stands in for the
    // unreadable text.
    const double total = Arredonda2Monetario(valor.value_or(f.AsFloat()));
    f.SetAsFloat(total);
    db::Field& unitario = it.FieldByName("VALOR_UNITARIOPRODUTO");
    // The question is asked only if there is a positive unit value to replace; otherwise just the
    // total changes.
    if (unitario.AsFloat() <= 0 ||
        MostraPergunta(QStringLiteral("Deseja recalcular valor unitário?"), {"Sim", "Não"}) != "Sim")
        return;
    const double quantidade = Numero(it, "QUNATIDADEPRODUTO"), d = Numero(it, "DESCONTOPRODUTO");
    // without a quantity (or with the whole value discounted) no unit value gives the total back
    if (quantidade == 0 || d == 100)
        return;
    // Takes hold of the unit value's OnChange for the rest of the scope, so it must be created
    // before the SetAsFloat at the end; otherwise that write could set off the handler and disturb
    // the total just typed.
    Desligado<std::function<void(db::Field&)>> semMudanca(unitario.OnChange);
    double novo = total / quantidade;
    if (d != 0) {
        // Undoes the discount. With a total of 90, quantity 10 and 10% discount, novo starts at 9,
        // fator is 0.1 / 0.9 and adds 1, giving 10; and 10 x 10 less 10% is 90 again.
        const double fator = (d / 100) / (1 - d / 100);
        novo = novo + (total * fator) / quantidade;
    }
    unitario.SetAsFloat(novo);
}

void TdmFiscal::quMovItemMEITCFOPSetText(db::Field& f, const QString& texto)
{
    const QString codigo = texto.trimmed();
    // A blank text is accepted and clears the operation. An unknown code gives a warning and
    // leaves the former one in place.
    if (!codigo.isEmpty() &&
        Ler("select count(*) as N from AFVC0901 where COD_OP = :COD_OP", {Codigo(codigo)}).value("N").toInt() == 0) {
        MostraAviso(QStringLiteral("Operação não cadastrada!"));
        return;
    }
    f.SetAsString(codigo);
}

void TdmFiscal::quMovItemMEITDEVABATERCOMISSAOSetText(db::Field& f, const QString& texto)
{
    // Stored in capitals, the form in which CodigosMostrados lists its codes.
    f.SetAsString(texto.toUpper());
}

void TdmFiscal::quMovItemCodigoGetText(db::Field& f, QString& texto, bool)
{
    const QString codigo = f.AsString().trimmed().toUpper();
    for (const CodigoMostrado& c : CodigosMostrados()) {
        if (f.FieldName.compare(QLatin1String(c.coluna), Qt::CaseInsensitive) != 0)
            continue;
        // A null text marks a column whose words come from the SIMNAO domain instead of the pairs.
        if (!c.outros) {
            texto = RetornaSituacaoEquivalente(codigo, "SIMNAO");
            return;
        }
        for (const auto& [guardado, mostrado] : c.pares)
            if (codigo == QLatin1String(guardado)) {
                texto = QString::fromUtf8(mostrado);
                return;
            }
        // Any code outside the pairs ends here, an empty one included: a blank MEITROMANEIO shows
        // "Não" and a blank MEITDEVABATERCOMISSAO shows "Sim".
        texto = QString::fromUtf8(c.outros);
        return;
    }
    // A column that is not in the table shows its stored text, without the trimming and capitals
    // used for the comparison.
    texto = f.AsString();
}
