// The commission rules' code texts, and the keys of the commission rules, information requests and visits drawn
// when the row is saved (the value a new row shows is provisional).
#include "auxiliary/uDataOutRegistros.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCamposInterno.h"
#include "core/uContextoNS.h"
#include "shared/uGlobal.h"

namespace {

const char* const numAvisoCodigoTomado = "Código já utilizado por outro usuário. Grave novamente.";

// A row with a null text shows its code through the domain "SIMNAO".
const std::vector<CodigoTextoComissao> numTextosComissao = {
    {"CVMONTIPO", "E", "E - Vendido Pela Empresa"},
    {"CVMONTIPO", "V", "V - Vendido Pelo Vendedor"},
    {"CVALIQUOTA", "V", "V - Cadastro do Vendedor"},
    {"CVALIQUOTA", "C", "C - Cadastro do Cliente"},
    {"CVALIQUOTA", "D", "D - Variável"},
    {"CVALIQUOTA", "P", "P - Cadastro do Produto"},
    {"CVALIQUOTA", "I", "I - Item da Venda"},
    {"CVPAGAMENTO", "V", "V - A Vista"},
    {"CVPAGAMENTO", "P", "P - Parcelado"},
    {"CVPAGAMENTO", "C", "C - Pelos Pagamentos do Cliente"},
    {"CVPAGAMENTO", "F", "F - Faixa Pelos Pagamentos do Cliente"},
    {"CVPAGAMENTOVALOR", "L", "Líquido"},
    {"CVPAGAMENTOVALOR", "S", "Sem Impostos 1º Parcela"},
    {"CVPAGAMENTOVALOR", nullptr, "Bruto"},
    {"CVSERVICO", "S", "Sim"},
    {"CVSERVICO", "N", "Não"},
    {"CVSERVICO", "V", "Variável"},
    {"CVVARTIPO", "Q", "Quantidade e Valor"},
    {"CVVARTIPO", "V", "Valor da Venda e Percentual"},
    {"CVVARTIPO", "T", "Total de Vendas e Percentual"},
    {"CVVARTIPO", "M", "Meta e Percentual por Faixa"},
    {"CVVARTIPO", "U", "Utilizar Markup"},
    {"CVVARTIPO", nullptr, "Desconto e Percentual"},
    {"CVALIQUOTAMANUAL", "S", nullptr},
    {"CVALIQUOTAMANUAL", "N", nullptr},
    {"CVALIQUOTAMANUAL", "P", "Produto > Pedido > Cliente"},
    {"CVALIQUOTAMANUAL", "M", "Menor Vendedor/SubGrupo/Produto"},
};

QString numTexto(const CodigoTextoComissao& t, const QString& codigo)
{
    return t.texto ? QString::fromUtf8(t.texto) : RetornaSituacaoEquivalente(codigo, "SIMNAO");
}

} // namespace

const std::vector<CodigoTextoComissao>& TextosCodigoComissao() { return numTextosComissao; }

QString TextoCodigoComissao(const QString& coluna, const QString& codigo)
{
    const CodigoTextoComissao* outro = nullptr;
    for (const CodigoTextoComissao& t : numTextosComissao) {
        if (coluna.compare(QLatin1String(t.coluna), Qt::CaseInsensitive) != 0)
            continue;
        if (!t.codigo)
            outro = &t;
        else if (codigo == QLatin1String(t.codigo))
            return numTexto(t, codigo);
    }
    return outro ? numTexto(*outro, codigo) : QString();
}

QStringList ListaCodigoComissao(const QString& coluna)
{
    QStringList codigos, outros;
    for (const CodigoTextoComissao& t : numTextosComissao)
        if (coluna.compare(QLatin1String(t.coluna), Qt::CaseInsensitive) == 0)
            (t.codigo ? codigos : outros) << numTexto(t, t.codigo ? QString::fromLatin1(t.codigo) : QString());
    return codigos + outros;
}

void TdmOut::LigaNumeracaoRegistros()
{
    // the rule's coded columns show their texts
    QStringList colunas;
    for (const CodigoTextoComissao& t : numTextosComissao)
        if (!colunas.contains(QLatin1String(t.coluna)))
            colunas << QString::fromLatin1(t.coluna);
    for (const QString& c : colunas)
        quComissao.FieldByName(c).OnGetText = [c](db::Field& f, QString& texto, bool) {
            texto = TextoCodigoComissao(c, f.AsString());
        };

    // rules and bands wait for the register window's save: their numbers are read in that same transaction, so
    // a band typed after another one not yet saved takes the next number
    NumeraNaGravacao(quComissao, [this](db::DataSet& ds) {
        ds.FieldByName("CVCODIGO")
            .SetAsInteger(dm_.CarregaNumeroInteiro("max(CVCODIGO)", "AUGC05CV", "", &dm_.quExec) + 1);
    });
    NumeraNaGravacao(quComissaoIt, [this](db::DataSet& ds) {
        ds.FieldByName("CVSEQUENCIA")
            .SetAsInteger(dm_.CarregaNumeroInteiro("max(CVSEQUENCIA)", "AUGC05CV",
                                                   "where CVCODIGO = " +
                                                       QString::number(ds.FieldByName("CVCODIGO").AsInteger()),
                                                   &dm_.quExec) +
                          1);
    });
    NumeraNaGravacao(quInfo, [this](db::DataSet& ds) {
        ds.FieldByName("INCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(INCODIGO)", "ACEC11IN", "") + 1);
    });
    NumeraNaGravacao(quInfoIt, [this](db::DataSet& ds) {
        ds.FieldByName("INITSEQUENCIA")
            .SetAsInteger(dm_.CarregaNumeroInteiro("max(INITSEQUENCIA)", "ACEC11INIT",
                                                   "where INCODIGO = " +
                                                       QString::number(ds.FieldByName("INCODIGO").AsInteger())) +
                          1);
    });
    // the visit draws its number in its own before-post, on insert only
    NumeraAoGravar(quVisita, [this](db::DataSet& ds) {
        ds.FieldByName("SEQUENCIA").SetAsInteger(dm_.CarregaNumeroInteiro("max(SEQUENCIA)", "CADCOM", "") + 1);
    }, 1, numAvisoCodigoTomado);
}
