// The captions of the table columns that the grids show: a column without a title of its own, over a field
// without a label, takes the label its table's register dataset gives that column (the product search's
// CODIGOPROD is the product's "Código", the order lists' PEDCODCLI the order's "Código Cliente"), found by the
// field's origin. The labels are the register datasets' own, declared by their subsystems.
#include "core/uRotulosColunas.h"
#include "core/uDataMod.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FieldLink.h"
#include <QString>
#include <vector>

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

// Columns no window, register or print gives a caption: a short label written from what the column holds.
struct RotuloModelo {
    const char* tabela;   // "" for a column of that name in any table
    const char* coluna;
    const char* rotulo;
};
const RotuloModelo rotulosModelo[] = {
    // purchase-order items
    {"ACOC80IT", "CODIGO", "Produto"},
    {"ACOC80IT", "QUANTIDADE", "Quantidade"},
    {"ACOC80IT", "VALOR_UNITARIO", "Valor Unitário"},
    {"ACOC80IT", "QUANTIDADE_RECEBIDA", "Qtde. Recebida"},
    {"ACOC80IT", "OBSERVACAO", "Observação"},
    // purchase-order headers
    {"ACOC8001", "DATA_EMISSAO", "Data Emissão"},
    {"ACOC8001", "DATA_ENTREGA", "Previsão de Entrega"},
    {"ACOC8001", "TOTAL_DOCUMENTO", "Total da Ordem"},
    {"ACOC8001", "FRETE_CF", "Frete"},
    {"ACOC8001", "VALOR_FRETE", "Valor Frete"},
    {"ACOC8001", "OBSERVACAO", "Observação"},
    {"ACOC8001", "BAIXADO", "Tipo"},
    {"ACOC8001", "OCCOMPRADOR", "Nome do Comprador"},
    // the record's own stamps, in every table that has them
    {"", "UGINSERIDO", "Incluído em"},
    {"", "UGINSERIDOREG", "Data de Inclusão"},
    {"", "UGMODIFICADOREG", "Data de Modificação"},
    {"", "UGMODIFICADO", "Última Alteração"},
    // contacts
    {"", "ANTELEFONE_BACKUP", "Telefone Anterior"},
    {"", "ANCELULAR_BACKUP", "Celular Anterior"},
    {"", "ANCODIGO", "Código Contato"},
    {"", "STCODIGO", "Status"},
    {"", "CTCIDADE", "Cidade"},
    {"", "CTUF", "UF"},
    {"", "CTCONTATOAUXILIAR", "Contato Auxiliar"},
    {"", "AOITCODIGO", "Item da Ordem de Serviço"},
    {"", "AECODIGO", "Equipamento"},
    {"", "EVCODIGO", "Veículo"},
    // a product's suppliers, alternative descriptions and similar groups
    {"", "FICODIGOFORNECEDOR", "Código no Fornecedor"},
    {"", "FIPRODUTODESCONTO", "% Desc."},
    {"", "FICOD_OP", "Operação de Compra"},
    {"", "FIPRODUTOICMS", "% ICMS"},
    {"", "FIPRODUTOIPI", "% IPI"},
    {"", "FIPRODUTOISSQN", "% ISSQN"},
    {"", "DADESCRICAO", "Descrição Alternativa"},
    {"", "DACODIGOEMITENTE", "Cliente/Fornecedor"},
    {"", "DACODIGOALTERNATIVO", "Código Alternativo"},
    {"", "GRCODIGO", "Grupo"},
    {"", "PRGROBSERVACAO", "Observação"},
    {"ACEC1101", "PRTIPOBARRAS", "Tipo do Código de Barras"},
    {"ACEC1101", "PRCUSTOMEDIOCONVERSAO", "Custo Médio Conversão (Custo Inicial)"},
    {"ACEC1101", "PRNSTIPOCONTROL", "Tipo de Controle (Lote/Número de Série)"},
    {"ACEC1101", "PRPRECOESPECIALATIVO", "Preço Especial Ativo"},
    // receivables
    {"", "CODIGO_FILIAL", "Filial"},
    {"", "OBS10", "Outras Informações"},
    // the processed company's balances and income-tax table
    {"", "PASALDOCTAMES", "Saldo da Conta no Mês"},
    {"", "PASALDOCTAGERAL", "Saldo Geral da Conta"},
    {"", "PAIR00CLASSE", "IR - Limite da Faixa Isenta"},
    {"", "ASCODIGO", "Situação do Romaneio"},
    {"", "REGIAO", "Região"},
};

// Table and column names are plain ASCII: compared without case, no upper-cased copies (a list window asks this
// for each of a few hundred columns).
bool MesmoNome(QStringView nome, const char* declarado)
{
    const QLatin1StringView d(declarado);
    return nome.size() == d.size() && nome.compare(d, Qt::CaseInsensitive) == 0;
}

// The register dataset's name as the data module files it (upper case), made once.
const QString& NomeDoRegistro(const TabelaRotulada& t)
{
    static const std::vector<QString> nomes = [] {
        std::vector<QString> v;
        for (const TabelaRotulada& r : tabelasRotuladas)
            v.push_back(QString::fromLatin1(r.dataSet).toUpper());
        return v;
    }();
    return nomes[size_t(&t - tabelasRotuladas)];
}

QString RotuloDoModelo(QStringView tabela, QStringView coluna, QStringView campo)
{
    const QStringView t = tabela.trimmed();
    const QStringView c = (coluna.trimmed().isEmpty() ? campo : coluna).trimmed();
    for (const RotuloModelo& r : rotulosModelo)
        if (MesmoNome(c, r.coluna) && (!*r.tabela || MesmoNome(t, r.tabela)))
            return QString::fromUtf8(r.rotulo);
    return {};
}

// "Não Disponível" marks a field the generated grids leave out; it is no caption.
bool RotuloProprio(const QString& rotulo) { return !rotulo.isEmpty() && rotulo != QStringLiteral("Não Disponível"); }

QString Rotulo(QStringView tabela, QStringView coluna, const db::DataSet* exceto)
{
    if (!dmGlobal)
        return {};
    const QStringView nome = tabela.trimmed();
    for (const TabelaRotulada& t : tabelasRotuladas)
        if (MesmoNome(nome, t.tabela)) {
            const db::DataSet* registro = dmGlobal->DataSetPorNome(NomeDoRegistro(t));
            const db::Field* f = registro && registro != exceto ? registro->FindField(coluna.trimmed().toString()) : nullptr;
            return f && RotuloProprio(f->DisplayLabel) ? f->DisplayLabel : QString();
        }
    return {};
}

// A field's origin is "TABLE.COLUMN".
struct Origem {
    QStringView tabela, coluna;
};
Origem OrigemDe(const db::Field& campo)
{
    const QStringView o(campo.Origin);
    const qsizetype ponto = o.indexOf(u'.');
    return ponto < 0 ? Origem{o, {}} : Origem{o.left(ponto), o.mid(ponto + 1)};
}

QString RotuloPelaOrigem(const db::Field& campo, const Origem& o)
{
    if (RotuloProprio(campo.DisplayLabel) || campo.Origin.isEmpty())
        return {};
    return Rotulo(o.tabela, o.coluna, &campo.Owner());
}

QString RotuloDaColuna(const db::Field& campo) { return RotuloPelaOrigem(campo, OrigemDe(campo)); }

} // namespace

QString RotuloColunaTabela(const QString& tabela, const QString& coluna) { return Rotulo(tabela, coluna, nullptr); }

namespace {

// A field without a label of its own is named as a window shows it beside its box, else as the register dataset
// of its table labels that column, else by the caption the column's meaning gives it.
QString RotuloDoCampo(const db::Field& campo)
{
    if (QString r = ui::BoundCaption(campo); !r.isEmpty())
        return r;
    const Origem o = OrigemDe(campo);
    if (QString r = RotuloPelaOrigem(campo, o); !r.isEmpty())
        return r;
    return RotuloDoModelo(o.tabela, o.coluna, campo.FieldName);
}

const bool instalada = [] {
    ui::SetColumnCaptionSource(RotuloDaColuna);
    db::SetFieldCaptionSource(RotuloDoCampo);
    ui::SetClosedColumnCaptionSource([](const QString& campo) { return RotuloDoModelo({}, campo, campo); });
    return true;
}();

} // namespace
