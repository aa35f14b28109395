// The commission rules and bands of the auxiliary data module.
#include "auxiliary/uDmOut.h"
#include "partners/uServicosParceiros.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

TdmOut* dmOut = nullptr;

namespace {

const char* const nomeParte = "Out";

const bool parteRegistrada = [] {
    RegistrarParteDataModule(nomeParte, [](TdmGlobal& dm) { return std::make_unique<TdmOut>(dm); });
    return true;
}();

// Rule columns: name, kind, size, caption.
struct CampoRegra {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
};
const CampoRegra camposRegra[] = {
    {"CVCODIGO", db::FieldType::ftSmallint, 0, "Código Comissão"},
    {"CVSEQUENCIA", db::FieldType::ftSmallint, 0, "Seq"},
    {"CVDESCRICAO", db::FieldType::ftString, 50, "Descrição"},
    {"CVMONTIPO", db::FieldType::ftString, 1, "Montante"},
    {"CVMONPERCENTUAL", db::FieldType::ftFloat, 0, "Percentual do Montante"},
    {"CVALIQUOTA", db::FieldType::ftString, 1, "Alíquota Comissão"},
    {"CVPAGAMENTO", db::FieldType::ftString, 1, "Pagamento"},
    {"CVPAGAMENTOVALOR", db::FieldType::ftString, 1, "Valor de Pagamento"},
    {"CVSERVICO", db::FieldType::ftString, 1, "Serviço"},
    {"CVSERVICOCOM", db::FieldType::ftFloat, 0, "Comissão Sobre Serviços"},
    {"CVVARTIPO", db::FieldType::ftString, 1, "Tipo do Cálculo Variável"},
    {"CVALIQUOTAMANUAL", db::FieldType::ftString, 1, "Priorizar Alíquota Manual"},
    {"CVALIQUOTAGRUPO", db::FieldType::ftFloat, 0, "Alíquota Sobre Descendentes (Grupo)"},
};
const CampoRegra camposFaixa[] = {
    {"CVCODIGO", db::FieldType::ftSmallint, 0, "Código Comissão"},
    {"CVSEQUENCIA", db::FieldType::ftSmallint, 0, "Seq."},
    {"CVVARMAIORQUE", db::FieldType::ftFloat, 0, "Maior Que"},
    {"CVVARMENORQUE", db::FieldType::ftFloat, 0, "Menor Que"},
    {"CVVARCOMISSAO", db::FieldType::ftFloat, 0, "Comissão "},
};

template <size_t N>
void DeclaraCampos(db::Query& q, const CampoRegra (&campos)[N])
{
    for (const CampoRegra& c : campos) {
        db::Field& f = q.AddField(c.nome, c.tipo, c.tamanho);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        if (c.tipo == db::FieldType::ftFloat)
            f.DisplayFormat = f.EditFormat = "###,###,##0.00";
    }
}

template <size_t N>
QStringList Colunas(const CampoRegra (&campos)[N])
{
    QStringList r;
    for (const CampoRegra& c : campos)
        r << c.nome;
    return r;
}

template <size_t N>
void LigaGravacao(db::Query& q, db::UpdateSQL& us, const CampoRegra (&campos)[N])
{
    const QStringList c = Colunas(campos);
    QStringList sets, params;
    for (const QString& n : c) {
        sets << n + " = :" + n;
        params << ":" + n;
    }
    us.InsertSQL = {"insert into AUGC05CV (" + c.join(", ") + ") values (" + params.join(", ") + ")"};
    us.ModifySQL = {"update AUGC05CV set " + sets.join(", ") +
                    " where CVCODIGO = :OLD_CVCODIGO and CVSEQUENCIA = :OLD_CVSEQUENCIA"};
    us.DeleteSQL = {"delete from AUGC05CV where CVCODIGO = :OLD_CVCODIGO and CVSEQUENCIA = :OLD_CVSEQUENCIA"};
    q.UpdateObject = &us;
}

void LigaGanchos(db::Query& q)
{
    q.AfterPost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "AFTERPOST"); };
    q.BeforeDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREDELETE"); };
    q.AfterDelete = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "AFTERDELETE"); };
    q.BeforeClose = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFORECLOSE"); };
}

} // namespace

QString ComissaoPagamentoValorTexto(const QString& codigo)
{
    if (codigo == "L")
        return "Líquido";
    if (codigo == "S")
        return "Sem Impostos 1º Parcela";
    return "Bruto";
}

QString ComissaoVarTipoTexto(const QString& codigo)
{
    static const std::pair<const char*, const char*> textos[] = {{"Q", "Quantidade e Valor"},
                                                                 {"V", "Valor da Venda e Percentual"},
                                                                 {"T", "Total de Vendas e Percentual"},
                                                                 {"M", "Meta e Percentual por Faixa"},
                                                                 {"U", "Utilizar Markup"}};
    for (const auto& [c, t] : textos)
        if (codigo == c)
            return QString::fromUtf8(t);
    return "Desconto e Percentual";
}

TdmOut::TdmOut(TdmGlobal& dm)
    : quComissao(&dm.Database1, &dm.IBTransaction1, "quComissao"),
      quComissaoIt(&dm.Database1, &dm.IBTransaction1, "quComissaoIt"),
      quInfo(&dm.Database1, &dm.IBTransaction1, "quInfo"), quInfoIt(&dm.Database1, &dm.IBTransaction1, "quInfoIt"),
      quVisita(&dm.Database1, &dm.IBTransaction1, "quVisita"),
      quProdVend(&dm.Database1, &dm.IBTransaction1, "quProdVend"),
      dm_(dm)
{
}

TdmOut::~TdmOut()
{
    if (dmOut != this)
        return;
    dmOut = nullptr;
    TServicosParceiros& p = ServicosParceiros();
    p.CarregaRequisicaoInformacao = nullptr;
    p.RestricaoVendedorUsuario = nullptr;
    p.CarregaVendedorProduto = nullptr;
}

void TdmOut::DataModuleCreate(TdmGlobal& dm)
{
    dmOut = this;
    // the partner windows reach the requests, visits and commissions through their floor's table
    TServicosParceiros& p = ServicosParceiros();
    p.CarregaRequisicaoInformacao = [this](int codigo) { CarregaRequisicaoInformacao(codigo); };
    p.RestricaoVendedorUsuario = [this](QString& vendedor) { return RestricaoVendedorUsuario(vendedor); };
    p.CarregaVendedorProduto = [this](const QString& produto, const QString& vendedor) {
        CarregaVendedorProduto(produto, vendedor);
    };
    quComissao.SetSQLText("select * From AUGC05CV where cvsequencia =0");
    DeclaraCampos(quComissao, camposRegra);
    LigaGravacao(quComissao, usComissao, camposRegra);
    LigaGanchos(quComissao);
    dm.LigarTrace(quComissao);
    quComissao.OnNewRecord = [this](db::DataSet& ds) { quComissaoNewRecord(ds); };
    quComissao.BeforePost = [this](db::DataSet& ds) { quComissaoBeforePost(ds); };
    quComissao.AfterScroll = [this](db::DataSet& ds) {
        if (!ds.IsEmpty())
            CarregaComissaoDesconto(ds.FieldByName("CVCODIGO").AsInteger());
    };

    quComissaoIt.SetSQLText("select CVCODIGO, CVSEQUENCIA, CVVARMAIORQUE, CVVARMENORQUE, CVVARCOMISSAO from AUGC05CV "
                            "where CVCODIGO = :CVCODIGO and CVSEQUENCIA > 0 order by CVSEQUENCIA");
    DeclaraCampos(quComissaoIt, camposFaixa);
    LigaGravacao(quComissaoIt, usComissaoIt, camposFaixa);
    LigaGanchos(quComissaoIt);
    dm.LigarTrace(quComissaoIt);
    quComissaoIt.OnNewRecord = [this](db::DataSet& ds) { quComissaoItNewRecord(ds); };
    quComissaoIt.BeforePost = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "BEFOREPOST"); };
    dm.RegistrarDataSet(quComissao);
    dm.RegistrarDataSet(quComissaoIt);
    LigaRequisicaoInformacao(dm);
    LigaVisita(dm);
    LigaProdutoVendedor(dm);
}

void TdmOut::CarregaComissaoDesconto(int codigo)
{
    quComissaoIt.Close();
    quComissaoIt.ParamByName("CVCODIGO").SetAsInteger(codigo);
    quComissaoIt.Open();
}

void TdmOut::quComissaoNewRecord(db::DataSet& ds)
{
    ds.FieldByName("CVVARTIPO").SetAsString("D");
    ds.FieldByName("CVSEQUENCIA").SetAsInteger(0);
    ds.FieldByName("CVSERVICO").SetAsString("S");
    ds.FieldByName("CVALIQUOTAMANUAL").SetAsString("N");
    ds.FieldByName("CVMONTIPO").SetAsString("V");
    ds.FieldByName("CVMONPERCENTUAL").SetAsFloat(100);
    ds.FieldByName("CVSERVICOCOM").SetAsFloat(0);
    ds.FieldByName("CVCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(CVCODIGO)", "AUGC05CV", "") + 1);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

void TdmOut::quComissaoBeforePost(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "BEFOREPOST");
    if (ds.FieldByName("CVDESCRICAO").AsString().trimmed().isEmpty())
        MostraErro("Descrição não informada. Gravação abortada!");
}

void TdmOut::quComissaoItNewRecord(db::DataSet& ds)
{
    const int codigo = quComissao.Active() && !quComissao.IsEmpty() ? quComissao.FieldByName("CVCODIGO").AsInteger() : 0;
    ds.FieldByName("CVCODIGO").SetAsInteger(codigo);
    ds.FieldByName("CVSEQUENCIA")
        .SetAsInteger(dm_.CarregaNumeroInteiro("max(CVSEQUENCIA)", "AUGC05CV",
                                               "where CVCODIGO = " + QString::number(codigo)) + 1);
    for (const char* c : {"CVVARMAIORQUE", "CVVARMENORQUE", "CVVARCOMISSAO"})
        ds.FieldByName(c).SetAsFloat(0);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}
