#include "search/uPesquisaProdutos.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/Form.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uServicosPesquisa.h"
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

namespace {

const TJanelaGrade janelaPrecoVenda{
    tpdProdutoQuantidade, "Preços Diferenciados por Quantidade de Venda", 0, janSomenteLeitura,
    {{"daDescricao", "Descrição", 250},
     {"daValor", "Valor"},
     {"daQuantidade", "Quantidade"},
     {"DAIDENTIFICADOR", "Quantidade", -1, colOculta},
     {"daEspecie", "Espécie"},
     {"daDesconto", "% Desconto"}},
    {}, "fmPesquisa_ProdQtde"};

const TJanelaGrade janelaPrecoCusto{
    tpdProdutoQuantidadeCusto, "Preços Diferenciados por Quantidade de Custo", 0, janSomenteLeitura,
    {{"daDescricao", "Descrição", 250},
     {"daValor", "Valor"},
     {"daQuantidade", "Quantidade"},
     {"", "", -1, colOculta},
     {"daDesconto", "% Desconto"}},
    {}, "fmPesquisa_ProdQtdeCusto"};

const TJanelaGrade janelaPrecoFornecedor{
    tpdProdutoQuantidade, "Preços Diferenciados do Fornecedor", 0, janSomenteLeitura,
    {{"daDescricao", "Descrição", 250},
     {"daValor", "Valor"},
     {"daQuantidade", "Quantidade"},
     {"daDesconto", "% Desconto"}},
    {}, "fmPesquisa_ProdDescFor"};

void FechaSemFalha(db::DataSet* ds)
{
    try {
        if (ds)
            ds->Close();
    } catch (const std::exception& e) {
        Log("[TfmPesquisa]", QString("Falha ao fechar: ") + e.what());
    }
}

// What the price pickers leave behind however they end: the rows closed, and the product too when it was
// only read.
struct LimpezaPrecos {
    db::DataSet* produtos;
    db::DataSet* precos;
    bool fecharProduto;
    ~LimpezaPrecos()
    {
        if (fecharProduto)
            FechaSemFalha(produtos);
        FechaSemFalha(precos);
    }
};

bool DisponivelPrecos(const QString& titulo, db::DataSet*& produtos, db::DataSet*& precos)
{
    produtos = DataSetsPesquisa().quProdutos;
    precos = DataSetsPesquisa().quProdDesc;
    if (produtos && precos && ServicosPesquisa().CarregarProduto && ServicosPesquisa().CarregaProdutoDescricaoQuantidade)
        return true;
    Log("[TfmPesquisa]", "Rotina não disponível: CarregaProdutoDescricaoQuantidade");
    MostrarJanelaIndisponivel(titulo);
    return false;
}

bool PrecosPorQuantidade(const QString& produto, bool somenteLeitura, TJanelaGrade janela, const char* modo,
                         double& desconto, const std::function<void(db::DataSet&)>& copia)
{
    if (produto.trimmed().isEmpty())
        MostraErro("Produto Inválido");
    db::DataSet *produtos = nullptr, *precos = nullptr;
    if (!DisponivelPrecos(janela.titulo, produtos, precos))
        return false;
    LimpezaPrecos limpeza{produtos, precos, somenteLeitura};
    if (!(produtos->Active() && !produtos->IsEmpty() && produtos->FieldByName("CODIGO").AsString() == produto)) {
        ServicosPesquisa().CarregarProduto(produto.toUpper());
        if (!produtos->Active() || produtos->IsEmpty())
            MostraErro("Produto Inválido");
    }
    // the rows of the product as it is stored, whatever case the caller typed it in
    const QString codigo = produtos->FieldByName("CODIGO").AsString();
    JanelaDaLista f;
    ServicosPesquisa().CarregaProdutoDescricaoQuantidade(codigo, QString(), QString::fromLatin1(modo));
    if (!somenteLeitura)
        janela.opcoes = (janela.opcoes & ~unsigned(janSomenteLeitura)) | janPopupGeral;
    MontaJanelaGrade(*f, janela, precos);
    const bool escolhido = f->ShowModal() == ui::mrOk;
    desconto = 0;
    if (escolhido && precos->Active())
        copia(*precos);
    return escolhido;
}

const TJanelaGrade janelaCadastroRapido{
    tpdCadastroRapido, "Cadastro Rápido de Produtos (Pré-Cadastro)", 800, janPopupGeral,
    {{"codigo", "Código", 70, colSomenteLeitura},
     {"descricao", "Descrição", 200},
     {"complemento_desc", "Complemento", 100},
     {"pco_venda", "Preço Venda", 75},
     {"unidade_medida", "UN", 30},
     {"prorigemfiscal", "Origem Fiscal", 100},
     {"cod_emb_colecao", "Cód. Marca", 100}},
    {{-1, "F7 - Inserir itens do Pré cadastro no Pedido de Venda; F8 - Inserir itens do Pré cadastro para faltas."}},
    "dbgdPesquisa_ProdPreCadastro"};

const TJanelaGrade janelaTiposCaracteristica{
    tpdProdutoTipoCaracteristica, "Cadastro de Tipos de Caracteristicas", 370, janPopupGeral,
    {{"TPDESCRICAO", "Descrição", 260}, {"TPORDEM", "Ordem", 50}}, {}, "dbgdPesquisa_CadastroTipoCaracteristicas"};

const TJanelaGrade janelaCaracteristicas{
    tpdProdutoCaracteristica, "Cadastro de Caracteristicas - ", 480, janPopupGeral,
    {{"CARNUMERO", "Número", 100}, {"CARDESCRICAO", "Descrição", 250}}, {}, "dbgdPesquisa_CadastroCaracteristicas"};

bool Indisponivel(const QString& rotina, const QString& titulo)
{
    Log("[TfmPesquisa]", "Rotina não disponível: " + rotina);
    MostrarJanelaIndisponivel(titulo);
    return false;
}

} // namespace

bool InserirCadastroRapido(db::DataSet& produtos, const QString&)
{
    TraceScope t("[InserirCadastroRapido]");
    if (!ServicosPesquisa().CarregarProduto)
        return Indisponivel("CarregarProduto", janelaCadastroRapido.titulo);
    struct Fecha {
        db::DataSet& ds;
        ~Fecha() { FechaSemFalha(&ds); }
    } fecha{produtos};
    JanelaDaLista f;
    produtos.Close();
    ServicosPesquisa().CarregarProduto(QString());
    dmGlobal->InserirRegistro(produtos);
    MontaJanelaGrade(*f, janelaCadastroRapido, &produtos);
    return f->ShowModal() == ui::mrOk;
}

int AbreProdutoTIPOCaracteristica()
{
    TraceScope t("[AbreProdutoTIPOCaracteristica]");
    db::DataSet* tipos = DataSetsPesquisa().QuTipoCaract;
    if (!tipos || !ServicosPesquisa().AbreTipoCaracteristicas) {
        Indisponivel("AbreTipoCaracteristicas", janelaTiposCaracteristica.titulo);
        return ui::mrCancel;
    }
    JanelaDaLista f;
    ServicosPesquisa().AbreTipoCaracteristicas(-1, QString());
    MontaJanelaGrade(*f, janelaTiposCaracteristica, tipos);
    return f->ShowModal();
}

void AbreProdutoCaracteristica(int tipo)
{
    TraceScope t("[AbreProdutoCaracteristica]");
    db::DataSet* tipos = DataSetsPesquisa().QuTipoCaract;
    db::DataSet* caracteristicas = DataSetsPesquisa().QuCaracteristicas;
    if (!tipos || !caracteristicas || !ServicosPesquisa().AbreTipoCaracteristicas || !ServicosPesquisa().AbreCaracteristicas) {
        Indisponivel("AbreCaracteristicas", janelaCaracteristicas.titulo);
        return;
    }
    ServicosPesquisa().AbreTipoCaracteristicas(-1, " tp.tpcodigo ");
    if (tipos->IsEmpty())
        MostraAviso("Você deve inserir primeiro os tipos de caracteristicas", true);
    if (tipo < 0) {
        QStringList respostas;
        for (tipos->First(); !tipos->Eof(); tipos->Next())
            respostas << tipos->FieldByName("TPCODIGO").AsString() + " - " + tipos->FieldByName("TPDESCRICAO").AsString();
        const QString escolha = MostraPergunta("Você deseja cadastrar caracteristica de que tipo?", respostas);
        bool numero = false;
        tipo = escolha.section('-', 0, 0).trimmed().toInt(&numero);
        if (!numero)
            tipo = -1;
    }
    caracteristicas->Tag = tipo;
    if (tipo == -1)
        return;
    JanelaDaLista f;
    ServicosPesquisa().AbreCaracteristicas(-1, tipo, QString());
    TJanelaGrade janela = janelaCaracteristicas;
    janela.titulo += dmGlobal->CarregaDado("TPDESCRICAO", "AUGC11CT", "where TPCODIGO = " + QString::number(tipo));
    MontaJanelaGrade(*f, janela, caracteristicas);
    f->ShowModal();
}

bool SelecionaProdutoQuantidade(const QString& produto, QString& descricao, double& valor, double& quantidade,
                                double& desconto, double& comissao, bool somenteLeitura, QString& unidade)
{
    TraceScope t("[SelecionaProdutoQuantidade]");
    desconto = 0;
    TJanelaGrade janela = janelaPrecoVenda;
    if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").trimmed() == "1")
        janela.titulo = "Preço de Venda/Comissão";
    return PrecosPorQuantidade(produto, somenteLeitura, janela, "Q", desconto, [&](db::DataSet& ds) {
        descricao = ds.FieldByName("DADESCRICAO").AsString();
        valor = ds.FieldByName("DAVALOR").AsFloat();
        quantidade = ds.FieldByName("DAQUANTIDADE").AsFloat();
        desconto = ds.FieldByName("DADESCONTO").AsFloat();
        comissao = ds.FieldByName("DACOMISSAO").AsFloat();
        unidade = ds.FieldByName("DAUNIDADEMEDIDA").AsString();
    });
}

bool SelecionaProdutoQuantidadeCusto(const QString& produto, QString& descricao, double& valor, double& quantidade,
                                     double& desconto, bool somenteLeitura)
{
    TraceScope t("[SelecionaProdutoQuantidadeCusto]");
    desconto = 0;
    return PrecosPorQuantidade(produto, somenteLeitura, janelaPrecoCusto, "C", desconto, [&](db::DataSet& ds) {
        descricao = ds.FieldByName("DADESCRICAO").AsString();
        valor = ds.FieldByName("DAVALOR").AsFloat();
        quantidade = ds.FieldByName("DAQUANTIDADE").AsFloat();
        desconto = ds.FieldByName("DADESCONTO").AsFloat();
    });
}

bool SelecionaProdutoDescAlt(const QString& produto, const QString& fornecedor, QString& descricao, double& valor,
                             double& desconto)
{
    TraceScope t("[SelecionaProdutoDescAlt]");
    valor = 0;
    desconto = 0;
    if (produto.trimmed().isEmpty())
        MostraErro("Produto Inválido");
    if (fornecedor.trimmed().isEmpty())
        MostraErro("Fornecedor Inválido");
    db::DataSet *produtos = nullptr, *precos = nullptr;
    if (!DisponivelPrecos(janelaPrecoFornecedor.titulo, produtos, precos))
        return false;
    LimpezaPrecos limpeza{produtos, precos, false};
    const auto copia = [&](db::DataSet& ds) {
        descricao = ds.FieldByName("DADESCRICAO").AsString();
        valor = ds.FieldByName("DAVALOR").AsFloat();
        desconto = ds.FieldByName("DADESCONTO").AsFloat();
    };
    ServicosPesquisa().CarregaProdutoDescricaoQuantidade(produto, fornecedor, "F");
    precos->First();
    if (precos->Eof())
        return false;
    precos->Next();
    const bool varias = !precos->Eof();
    precos->First();
    if (!varias) {
        copia(*precos);
        return true;
    }
    JanelaDaLista f;
    MontaJanelaGrade(*f, janelaPrecoFornecedor, precos);
    const bool escolhido = f->ShowModal() == ui::mrOk;
    desconto = 0;
    if (escolhido)
        copia(*precos);
    return escolhido;
}

bool SelecionaProdutoCodigoFabricante(const QString& codigo, db::Field& campo)
{
    if (!ServicosPesquisa().SelecionaProdutoCodigoFabricante) {
        TraceScope t("[SelecionaProdutoCodigoFabricante]");
        MostrarJanelaIndisponivel("Pesquisa por Código do Fabricante");
        return false;
    }
    return ServicosPesquisa().SelecionaProdutoCodigoFabricante(codigo, campo);
}
