// The auxiliary module's creation, its window dispatcher, the automated window test and the table of entries
// that answers Mor3Out70.
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDataOutInterno.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/siblings/Siblings.h"
#include "shared/uPrincipalLog.h"
#include "shared/uTesteAutomatizado.h"
#include <QApplication>
#include <QHash>
#include <QWidget>
#include <QObject>
#include <memory>
#include <utility>

namespace {

// Held in a function so that an owner may register from its static initialiser in any order.
struct CriadorRelOut {
    std::function<void()> criar;
    std::function<bool()> existe;
    bool criado = false;
};
CriadorRelOut& RelOut()
{
    static CriadorRelOut c;
    return c;
}

QHash<QString, std::function<void()>>& RotinasJanela()
{
    static QHash<QString, std::function<void()>> r;
    return r;
}

std::function<void(const QString&)>& RotinaCarregaGradeProduto()
{
    static std::function<void(const QString&)> r;
    return r;
}

using T = TipoJanelaOut;

void AbreProdutoVendedorOut() { AbreProdutoVendedor(); }
void AbrePrincipalLogOut() { MostraPrincipalLog(); }

// In the order of comparison; the first row whose name equals the given one acts.
const std::vector<JanelaOut> janelas = {
    {"fmVinculoEmail", T::Simples, "TfmVinculoEmail", true},
    {"fmProdutoVendedor", T::Grade, nullptr, true, AbreProdutoVendedorOut},
    {"fmOperacaoRegra", T::Simples, "TfmOperacaoRegra", true},
    {"fmFormula", T::Simples, "TfmFormula", true},
    {"fmComissao", T::Simples, "TfmComissao", true},
    {"fmFornecedorInfo", T::Simples, "TfmFornecedorInfo", true},
    {"fmFornecedorComissao", T::Simples, "TfmFornecedorComissao"},
    {"fmOperacaoUF", T::Grade, nullptr, true, AbreOperacaoUF},
    {"fmOperacaoProduto", T::Grade, nullptr, true, AbreOperacaoProduto},
    {"OperacaoXProdutoXFilial", T::Grade, nullptr, true, AbreOperacaoXProdutoXFilial},
    {"fmItemVerificacao", T::Grade, nullptr, true},   // its dataset's owner registers the routine
    {"fmProdutoLote", T::PorParametro, "TfmNumeroSerieMvto", false, nullptr, "PRAPLICACAO", "C", "TfmProdutoLote"},
    {"fmVendasFatura", T::Simples, "TfmVendasFatura"},
    {"fmVendasImagem", T::Simples, "TfmVendasImagem"},
    {"fmVendasCotado", T::Simples, "TfmVendasCotado"},
    {"fmSMSAgenda", T::Simples, "TfmSMSAgenda"},
    {"fmProdutoMarkup", T::Simples, "TfmProdutoMarkup"},
    {"fmProdutoProjecao", T::Simples, "TfmProdutoProjecao"},
    {"fmFaturamentoRelatorioCompraVenda", T::Simples, "TfmFaturamentoRelatorioCompraVenda"},
    {"fmProdutoNCM", T::Simples, "TfmProdutoNCM", true},
    {"fmVeiculo", T::Simples, "TfmVeiculo"},
    {"fmPMC", T::Simples, "TfmPMC"},
    {"fmContainer", T::Simples, "TfmContainer", true},
    {"fmProdutoContagem", T::PorParametro, "TFmProdutoContagemLocal", false, nullptr, "PRCONTAGEM", "P|V",
     "TfmProdutoContagem"},
    {"fmClienteContatoVisita", T::Simples, "TfmClienteContatoVisita"},
    {"fmEmailAutomatico", T::Simples, "TfmEmailAutomatico"},
    {"fmVendasConsignacao", T::Simples, "TfmVendasConsignacao"},
    {"fmProdutoRelatorioAnaliseLocal", T::Simples, "TfmProdutoRelatorioAnaliseLocal"},
    {"fmVendasRomaneioAjuste", T::Simples, "TfmVendasRomaneioAjuste"},
    {"fmVeicPosicao", T::Simples, "TfmVeicPosicao"},
    {"fmVeicDimensao", T::Simples, "TfmVeicDimensao"},
    {"fmVeicMarca", T::Simples, "TfmVeicMarca"},
    {"fmVeicModelo", T::Simples, "TfmVeicModelo"},
    {"fmVeicPneu", T::Simples, "TfmVeicPneu"},
    {"fmVeicConserto", T::Simples, "TfmVeicConserto"},
    {"fmProdutoEmbalagem", T::Simples, "TfmProdutoEmbalagem"},
    {"fmCadIntervaloCep", T::Simples, "TfmCadIntervaloCep"},
    {"fmCadValorServicos", T::Simples, "TfmCadValorServicos"},
    {"fmCadRomaneio", T::Simples, "TfmCadRomaneio"},
    {"fmPreReducaoZ", T::Simples, "TfmPreReducaoZ"},
    {"fmExportaArquivos", T::Simples, "TfmExportaArquivos"},
    {"fmProdutoDescricoes", T::Simples, "TfmProdutoDescricoes"},
    {"ProdutosCategorias", T::Simples, "TFmProdutosCategorias"},
    {"fmCadBanners", T::Simples, "TfmCadBanners"},
    {"fmPrincipalLog", T::SoMestre, nullptr, true, AbrePrincipalLogOut},
    {"fmOrcamento", T::Simples, "TfmOrcamento"},
    {"AutomatizacaoDeTeste", T::Teste, nullptr},
};

const char* const linhaGradeProduto = "Abre_CarregaGradeProduto";

const std::vector<ClasseTesteOut> classesTeste = {
    {"TdmOut", true}, {"TfmFaturamentoRelatorioCompraVenda", true}, {"TDmRelOut", true},
    {"TfmCadBanners", false}, {"TfmCadIntervaloCep", false}, {"TfmCadRomaneio", false},
    {"TfmCadValorServicos", false}, {"TfmClienteContatoVisita", false}, {"TqrClienteContatoVisitaImp", false},
    {"TfmColunaPropriedade", false}, {"TfmComissao", false}, {"TFmContagemBarras", false},
    {"TfmContainer", false}, {"TfmEmailAutomatico", false}, {"TfmEmailEditorHTML", false},
    {"TfmExportaArquivos", false}, {"TqrFaturamentoRelatorioCompraVenda", false}, {"TfmFormula", false},
    {"TfmFornecedorComissao", false}, {"TqrFornecedorComissaoImp", false}, {"TqrFornecedorComissaoImpRel", false},
    {"TfmFornecedorInfo", false}, {"TqrFornecedorInfoImp", false}, {"TfmFornecedorInfoOpcao", false},
    {"TFmLeituraLog", false}, {"TfmMensagens", false}, {"TfmNotasRomaneio", false},
    {"TfmNumeroSerie", false}, {"TfmNumeroSerieMvto", false}, {"TfmOperacaoRegra", false},
    {"TfmOrcamento", false}, {"TfmPesquisaOrcamento", false}, {"TfmPesquisaRomaneio", false},
    {"TfmPMC", false}, {"TfmPreReducaoZ", false}, {"TFmPrincipalLog", false},
    {"TfmProdutoContagem", false}, {"TfmProdutoContagemBalanco", false}, {"TqrProdutoContagemImp", false},
    {"TFmProdutoContagemLocal", false}, {"TfmProdutoContagemLocalImp", false}, {"TfmProdutoDescricoes", false},
    {"TfmProdutoEmbalagem", false}, {"TfmProdutoLote", false}, {"TfmProdutoMarkup", false},
    {"TfmProdutoNCM", false}, {"TqrProdutoNSComprovante", false}, {"TfmProdutoProjecao", false},
    {"TfmProdutoRelatorioAnaliseLocal", false}, {"TqrProdutoRelatorioAnaliseLocalImpressao", false},
    {"TFmProdutosCategorias", false}, {"TFmProdutosXCategorias", false}, {"TfmProgresso", false},
    {"TfmRelatioPMC", false}, {"TqrRelatorioPMCImp", false}, {"TfmRelatorioRomaneio", false},
    {"TfmReplicaRegraColuna", false}, {"TfmSMSAgenda", false}, {"TfmUltComprasCliente", false},
    {"TfmVeicConserto", false}, {"TfmVeicDimensao", false}, {"TfmVeicMarca", false},
    {"TfmVeicModelo", false}, {"TfmVeicPneu", false}, {"TfmVeicPneuTroca", false},
    {"TfmVeicPosicao", false}, {"TfmVeiculo", false}, {"TfmVeiculoRelatorio", true},
    {"TqrVeiculoRelatorioImp", false}, {"TqrVeiculoRelatorioImpLoc", false}, {"TfmVendasConsignacao", false},
    {"TfmVendasCotado", false}, {"TqrVendasCotadoImp", false}, {"TfmVendasFatura", false},
    {"TfmVendasImagem", false}, {"TfmVendasImagemDetalhe", false}, {"TfmVendasRomaneioAjuste", false},
    {"TfmVinculoEmail", false},
};

ModoJanela Modo(bool modal) { return modal ? ModoJanela::PrimeiroUsoModal : ModoJanela::PrimeiroUso; }

void AbreGrade(const JanelaOut& j)
{
    if (j.rotina) {
        j.rotina();
        return;
    }
    const auto it = RotinasJanela().constFind(QString::fromLatin1(j.nome));
    if (it != RotinasJanela().constEnd() && *it)
        (*it)();
    else
        MostrarJanelaIndisponivel(QString::fromLatin1(j.nome));
}

void AbrePorParametro(const JanelaOut& j)
{
    const QString valor = dmGlobal ? dmGlobal->ParamEmpresa(QString::fromLatin1(j.parametro)) : QString();
    const bool escolhe = !valor.isEmpty() && QString::fromLatin1(j.valores).split('|').contains(valor);
    AbrirJanelaModulo(QString::fromLatin1(escolhe ? j.classe : j.outraClasse), ModoJanela::PrimeiroUso,
                      QString::fromLatin1(j.nome));
}

void Abre(const JanelaOut& j)
{
    switch (j.tipo) {
    case T::Simples:
        if (QLatin1String(j.nome) == QLatin1String("fmOrcamento"))
            CriarDataOut();
        AbrirJanelaModulo(QString::fromLatin1(j.classe), Modo(j.modal), QString::fromLatin1(j.nome));
        break;
    case T::PorParametro:
        AbrePorParametro(j);
        break;
    case T::Grade:
    case T::SoMestre:
        AbreGrade(j);
        break;
    case T::Teste:
        AutomatizacaoDeTeste();
        break;
    }
}

} // namespace

// ---------------------------------------------------------------- the data module

void RegistrarCriadorRelOut(std::function<void()> criar, std::function<bool()> existe)
{
    RelOut() = {std::move(criar), std::move(existe), false};
}

void CriarDataOut()
{
    if (!dmOut && dmGlobal)
        dmGlobal->AdicionarParte("Out", std::make_unique<TdmOut>(*dmGlobal));
    CriadorRelOut& c = RelOut();
    const bool existe = c.existe ? c.existe() : c.criado;
    if (existe)
        return;
    if (!c.criar) {
        Log("[CriarDataOut]", "TDmRelOut não disponível neste módulo");
        return;
    }
    c.criar();
    c.criado = true;
}

QueryOut* RetornaOutQuery(const QString& nome)
{
    CriarDataOut();
    QueryOut* achada = dmOut ? dmOut->QueryPorNome(nome) : nullptr;
    if (!achada)
        MostraAviso("Não foi possível encontrar a query!");
    return achada;
}

// ---------------------------------------------------------------- the dispatcher

const std::vector<JanelaOut>& JanelasOut() { return janelas; }

void RegistrarRotinaJanelaOut(const QString& nome, std::function<void()> rotina)
{
    if (rotina)
        RotinasJanela().insert(nome, std::move(rotina));
    else
        RotinasJanela().remove(nome);
}

void RegistrarCarregaGradeProduto(std::function<void(const QString& produto)> rotina)
{
    RotinaCarregaGradeProduto() = std::move(rotina);
}

void ShowJanelaOut(const QString& nome)
{
    TraceScope t("[ShowJanelaOut]");
    t(nome);
    CriarDataOut();
    for (const JanelaOut& j : janelas) {
        if (nome != QLatin1String(j.nome))
            continue;
        if (j.tipo == T::Teste)
            break;   // compared after the product-grade row
        Abre(j);
        return;
    }
    const QStringList campos = nome.split(';');
    if (campos.value(0) == QLatin1String(linhaGradeProduto)) {
        if (RotinaCarregaGradeProduto())
            RotinaCarregaGradeProduto()(campos.value(1));
        else
            MostrarJanelaIndisponivel(QString::fromLatin1(linhaGradeProduto));
        return;
    }
    if (nome == QLatin1String("AutomatizacaoDeTeste")) {
        AutomatizacaoDeTeste();
        return;
    }
    MostraAviso("Janela não encontrada!");
}

void ShowCloseJanelaOut(const QString& nome)
{
    if (nome != QLatin1String("fmVendasImagem"))
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible()) {
            w->close();
            return;
        }
    AbrirJanelaModulo("TfmVendasImagem", ModoJanela::PrimeiroUso, nome);
}

// ---------------------------------------------------------------- the automated window test

const std::vector<ClasseTesteOut>& ClassesTesteOut() { return classesTeste; }

QStringList AutomatizacaoDeTeste()
{
    TraceScope t("[AutomatizacaoDeTeste]");
    if (!FmTesteAutomatizado)
        FmTesteAutomatizado = new TFmTesteAutomatizado();
    TFmTesteAutomatizado& teste = *FmTesteAutomatizado;
    const QStringList registradas = JanelasTeste();
    QStringList linhas;
    for (const ClasseTesteOut& c : classesTeste) {
        const QString classe = QString::fromLatin1(c.classe);
        if (!registradas.contains(classe)) {
            linhas << classe + ": não disponível neste módulo";
            continue;
        }
        const int falhas = teste.Falhas();
        teste.TestaJanela(classe, FabricaJanelaTesteDe(classe), !c.mantida);
        linhas << classe + (teste.Falhas() == falhas ? ": testada" : ": falhou");
    }
    for (const QString& l : linhas)
        t(l);
    teste.Show();
    return linhas;
}

// ---------------------------------------------------------------- the entries

namespace {

std::vector<EntradaOut>& Entradas()
{
    static std::vector<EntradaOut> e = EntradasOutDoModulo();
    return e;
}

void RegistraEntrada(const EntradaOut& e)
{
    const QString nome = QString::fromLatin1(e.nome);
    const bool cria = nome != QLatin1String("ShowCloseJanelaOut");
    // the routines of the data module answer the neutral value while there is no session to make it on
    const bool precisaModulo = cria && nome != QLatin1String("ShowJanelaOut") && nome != QLatin1String("CriarDataOut");
    // the module's own copy: the package's other entries keep the "not installed" answer
    siblings::RegisterOwnCopy("Mor3Out70", nome, [rotina = e.rotina, cria, precisaModulo](QVariantList& a) -> QVariant {
        if (cria)
            CriarDataOut();
        if (precisaModulo && !dmOut)
            return {};
        return rotina(a);
    });
}

const bool entradasRegistradas = [] {
    RegistrarEntradasOut();
    return true;
}();

} // namespace

const std::vector<EntradaOut>& EntradasOut() { return Entradas(); }

void RegistrarEntradasOut()
{
    (void)entradasRegistradas;
    for (const EntradaOut& e : Entradas())
        RegistraEntrada(e);
}

void AcrescentarEntradaOut(EntradaOut e)
{
    RegistraEntrada(e);
    Entradas().push_back(std::move(e));
}

bool ECVerificaContrato()
{
    CriarDataOut();
    if (!dmOut)
        return false;
    db::Query& q = dmOut->quECParam;
    if (!q.Active())
        q.Open();
    if (!q.Locate("EACODIGO", dmGlobal->ParamEmpresa("CODIGO").toInt()))
        return false;
    return !q.FieldByName("EALOGINCORREIOS").AsString().trimmed().isEmpty() &&
           !q.FieldByName("EASENHACORREIOS").AsString().trimmed().isEmpty();
}
