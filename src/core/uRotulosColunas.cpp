// The captions of the table columns that the grids show: a column without a title of its own, over a field
// without a label, takes the label its table's register dataset gives that column (the product search's
// CODIGOPROD is the product's "Código", the order lists' PEDCODCLI the order's "Código Cliente"), found by the
// field's origin. The labels are the register datasets' own, declared by their subsystems.
#include "core/uRotulosColunas.h"
#include "core/uDataMod.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrid.h"
#include <QString>

namespace {

// The register dataset whose field labels are the captions of a table's columns.
struct TabelaRotulada {
    const char* tabela;
    const char* dataSet;
};
const TabelaRotulada tabelasRotuladas[] = {
    {"ACEC1101", "quProdutosCaract"}, {"AVEC8501", "quVenda"},  {"AVEC85IT", "quVendaItem"},
    {"ADEC01DE", "quDev"},            {"ADEC01DEIT", "quDevItem"}, {"AUGC0301", "quCliente"},
    {"AFVT0101", "quTabVenc"},        {"AUGC0501", "quTransportador"},
};

// "Não Disponível" marks a field the generated grids leave out; it is no caption.
bool RotuloProprio(const QString& rotulo) { return !rotulo.isEmpty() && rotulo != QStringLiteral("Não Disponível"); }

QString Rotulo(const QString& tabela, const QString& coluna, const db::DataSet* exceto)
{
    if (!dmGlobal)
        return {};
    for (const TabelaRotulada& t : tabelasRotuladas)
        if (tabela.trimmed().toUpper() == QLatin1String(t.tabela)) {
            const db::DataSet* registro = dmGlobal->DataSetPorNome(QString::fromLatin1(t.dataSet));
            const db::Field* f = registro && registro != exceto ? registro->FindField(coluna.trimmed()) : nullptr;
            return f && RotuloProprio(f->DisplayLabel) ? f->DisplayLabel : QString();
        }
    return {};
}

QString RotuloDaColuna(const db::Field& campo)
{
    if (RotuloProprio(campo.DisplayLabel) || campo.Origin.isEmpty())
        return {};
    return Rotulo(campo.Origin.section('.', 0, 0), campo.Origin.section('.', 1), &campo.Owner());
}

} // namespace

QString RotuloColunaTabela(const QString& tabela, const QString& coluna) { return Rotulo(tabela, coluna, nullptr); }

namespace {

const bool instalada = [] {
    ui::SetColumnCaptionSource(RotuloDaColuna);
    return true;
}();

} // namespace
