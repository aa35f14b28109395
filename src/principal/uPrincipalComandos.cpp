// The menu commands of the main window that do more than open one window.
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "principal/uAjuda.h"
#include "principal/uMenuPrincipal.h"
#include "admin/dmAdmin.h"
#include "principal/uPrincipal.h"
#include "core/uDataMod.h"
#include "platform/os/os.h"
#include "platform/ui/Busy.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include "shared/uModulo.h"
#include "catalogue/uCaracteristicas.h"
#include "catalogue/uGrade.h"
#include "fiscal/dmFiscal.h"
#include "partners/dmParceiros.h"
#include "partners/uPesquisaCEP.h"
#include "partners/uPesquisaCliente.h"
#include "products/dmProdutos.h"
#include "products/uPesquisaProdutos.h"
#include "reports/uVisualizadorRelatorio.h"
#include "sales/uConfiguraImpressao.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaLembretes.h"
#include "search/uPesquisaProdutos.h"
#include <QDesktopServices>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// The caption of an item as the placeholder and the traces show it.
QString Legenda(const char* nome)
{
    const ItemMenuPrincipal* i = ItemDaTabela(nome);
    return LegendaSemAtalho(i ? QString::fromUtf8(i->caption) : QString::fromLatin1(nome));
}

// A register's loader on its part of the data module; without the part only the trace says so.
template <class Parte, class Carga>
void Carregar(Parte* parte, Carga carga, const QString& chave)
{
    if (parte)
        (parte->*carga)(chave);
    else
        Log("[TfmPrincipal]", "Carga ainda não disponível: " + chave);
}

// The installation settings of the help menu's addresses.
// The installation's addresses; none is built in, so an unset one says so instead of opening nothing.
QString Endereco(const QString& chave)
{
    const QString valor = os::ReadSettingString("Principal/" + chave, QString()).trimmed();
    if (valor.isEmpty())
        MostraAviso("Endereço não configurado nesta instalação (Principal/" + chave + ").", true);
    return valor;
}

// ---- the records the search items pick and load

struct Escolha {
    QString chave;
    QString tipo;      // the customer's kind ("F": natural person)
};

std::optional<bool> SelecionaNumero(bool (*seleciona)(int&), Escolha& e)
{
    int numero = 0;
    if (!seleciona(numero))
        return false;
    e.chave = QString::number(numero);
    return true;
}

// The open processing company's code, which the account's window is loaded under.
QString EmpresaProcessada()
{
    if (dmGlobal && dmGlobal->quEmpProc.Active() && !dmGlobal->quEmpProc.IsEmpty())
        if (const db::Field* f = dmGlobal->quEmpProc.FindField("PACODIGO"))
            return f->AsString();
    return {};
}

struct PesquisaRegistro {
    std::optional<bool> (*seleciona)(Escolha& e);
    void (*carrega)(const Escolha& e);
    const char* itemIndisponivel;     // whose caption titles the placeholder; nullptr: the item clicked
    const char* pacote = nullptr;     // the sibling package whose picker it is
};

bool RecuperaPesquisa() { return ParametroEmpresa("UGRECUPERAPESQ").trimmed() != "N"; }

std::optional<bool> EscolheProduto(Escolha& e)
{
    QString descricao;
    double custo = 0, venda = 0, icms = 0, ipi = 0, desconto = 0;
    return SelecionaProduto(e.chave, descricao, custo, venda, icms, ipi, desconto, RecuperaPesquisa());
}
std::optional<bool> EscolheCliente(Escolha& e)
{
    QString nome;
    e.tipo.clear();
    return SelecionaCliente(nome, e.chave, e.tipo, RecuperaPesquisa());
}
std::optional<bool> EscolheFornecedor(Escolha& e)
{
    QString nome;
    return SelecionaFornecedor(e.chave, nome, ParametroEmpresa("UGRECUPERAPESQ") != "N");
}
std::optional<bool> SelecionaConta(Escolha& e)
{
    QString texto;
    return pacotes::SelecionaCtbConta(e.chave, texto);
}

// In the order of RegistroPesquisa.
const PesquisaRegistro pesquisas[] = {
    {EscolheProduto, [](const Escolha& e) { Carregar(dmProdutos(), &TdmProdutos::CarregarProduto, e.chave); }, nullptr},
    {EscolheCliente, [](const Escolha& e) { Carregar(dmParceiros, &TdmParceiros::CarregaCliente, e.chave); }, nullptr},
    {EscolheFornecedor, [](const Escolha& e) { Carregar(dmParceiros, &TdmParceiros::CarregaPrestador, e.chave); },
     "miPrincFornecedorCadFornecedor"},
    {[](Escolha& e) { return SelecionaNumero(pacotes::SelecionaOrdemServico, e); },
     [](const Escolha& e) { pacotes::CarregaOrdemServico(e.chave.toInt()); }, nullptr, "Mor3Tec70"},
    {[](Escolha& e) -> std::optional<bool> { return pacotes::SelecionaConhecimento(e.chave); },
     [](const Escolha& e) { pacotes::CarregaConhecimento(e.chave); }, nullptr, "Mor3Tra70"},
    {[](Escolha& e) -> std::optional<bool> { return pacotes::SelecionaCTe(e.chave); },
     [](const Escolha& e) { pacotes::CteCarregaConhecimento(e.chave); }, nullptr, "Mor3Cte70"},
    {[](Escolha& e) -> std::optional<bool> { return pacotes::SelecionaNotaFiscal(e.chave); },
     [](const Escolha& e) { pacotes::CarregaNotaFiscal(e.chave); }, nullptr, "Mor3Tra70"},
    {[](Escolha& e) -> std::optional<bool> { return pacotes::SelecionaCtbLancamento(e.chave); },
     [](const Escolha& e) { pacotes::CarregaCtbLancamento(e.chave); }, nullptr, "Mor3Ctb70"},
    {SelecionaConta, [](const Escolha& e) { pacotes::CarregaCtbConta(e.chave, EmpresaProcessada()); }, nullptr,
     "Mor3Ctb70"},
};
static_assert(std::size(pesquisas) == size_t(RegistroPesquisa::CtbConta) + 1);

bool Visivel(TMenuModelo& menu, const char* nome)
{
    const TMenuModelo::Item* i = menu.Encontrar(nome);
    return i && i->Visivel && !i->Recusado;
}

} // namespace

// ---------------------------------------------------------------- the search items

void TfmPrincipal::AbrirRegistroPesquisado(const ComandoMenu& comando, const char* itemClicado)
{
    const PesquisaRegistro& p = pesquisas[size_t(comando.registro)];
    Escolha escolha;
    const std::optional<bool> escolheu = p.seleciona(escolha);
    if (!escolheu) {
        MostrarJanelaIndisponivel(Legenda(p.itemIndisponivel ? p.itemIndisponivel : itemClicado));
        return;
    }
    if (!*escolheu) {
        if (p.pacote)
            pacotes::EscolhidoNoPacote(p.pacote, false);
        return;
    }
    Menu.Executar(comando.itemOutroTipo && escolha.tipo != "F" ? comando.itemOutroTipo : comando.item);
    p.carrega(escolha);
}

// ---------------------------------------------------------------- Produtos

void TfmPrincipal::miPrincProdutosCadProdutoClick()
{
    const bool somenteArvore = Param("UGMENUPRINCIPAL") == "Á";
    if (!somenteArvore && (!Visivel(Menu, "miPrincProdutosCadProduto") || !Visivel(Menu, "miPrincProdutosCad") ||
                           !Visivel(Menu, "miPrincProdutos"))) {
        Log("[TfmPrincipal.miPrincProdutosCadProdutoClick]", "Item de menu oculto");
        return;
    }
    AbrirJanelaModulo(Param("PRGRADE") == "M" ? "TfmProdutoArvoreCaracteristica" : "TfmProduto",
                      ModoJanela::PrimeiroUso, Legenda("miPrincProdutosCadProduto"));
}

void TfmPrincipal::miPrincProdutosCalculoPrecoClick()
{
    if (Param("UGCALCULOCMVSP") != "S") {
        AbrirJanelaModulo("TfmProdutoAquisicao", ModoJanela::PrimeiroUso, Legenda("miPrincProdutosCalculoPreco"));
        return;
    }
    if (!JanelaModuloRegistrada("TFmProdutoAquisicaoSP")) {
        MostrarJanelaIndisponivel(Legenda("miPrincProdutosCalculoPreco"));
        return;
    }
    if (dmGlobal)
        dmGlobal->DeletaRegistros("ACEM14MCSP", "where MCUSUARIO = " + StrToSQL(IbUserName.toUpper()));   // other users' rows stay
    AbrirJanelaModulo("TFmProdutoAquisicaoSP", ModoJanela::PrimeiroUsoModal, Legenda("miPrincProdutosCalculoPreco"));
}

void TfmPrincipal::miTiposdeCaracteristicasClick()
{
    AbreProdutoTIPOCaracteristica();
}

namespace {
int CodigoDoHint(TMenuModelo& menu, const QString& nomeItem)
{
    const TMenuModelo::Item* i = menu.Encontrar(nomeItem);
    bool ok = false;
    const int codigo = i ? i->Hint.toInt(&ok) : -1;
    return ok ? codigo : -1;
}
} // namespace

void TfmPrincipal::MiPredefinicaoPadraoClick(const QString& nomeItem)
{
    CadastraGrade(-1, CodigoDoHint(Menu, nomeItem));
}

void TfmPrincipal::MiCaractGradePadrao1Click(const QString& nomeItem)
{
    CadastraCaracteristica(-1, CodigoDoHint(Menu, nomeItem));
}

// ---------------------------------------------------------------- Assistência, Transporte, Faturamento

void TfmPrincipal::miPrincATecContCadastroClick()
{
    pacotes::ShowJanela("Tec", Param("ATOPCAOCONTRATO") == "E" ? "fmAssContratosLocEquip" : "fmAssContratos");
}

void TfmPrincipal::miPrincATecEntradaEquipClick()
{
    // this module's own entry knows only the main window: the user gets "Janela não encontrada!"
    if (Param("PRAPLICACAO") == "E")
        ShowJanelaUg("fmAssEntradaEquip");
    else
        pacotes::ShowJanela("Tec", "fmAssEntradaEquip");
}

void TfmPrincipal::miPrincTransManifestoClick()
{
    if (Param("MDFE") == "S")
        pacotes::ShowJanela("MDFe", "FmEmissaoMDFe");
    else
        pacotes::ShowJanela("Tra", "fmTraManifesto");
}

void TfmPrincipal::miPrincTransPesqConhecClick()
{
    ComandoMenu c;
    c.tipo = TipoComando::Pesquisa;
    const bool cte = Param("CTE") == "S";
    c.registro = cte ? RegistroPesquisa::CTe : RegistroPesquisa::Conhecimento;
    c.item = cte ? "miPrincTransCTeEmissao" : "miPrincTransConhec";
    AbrirRegistroPesquisado(c, "miPrincTransPesqConhec");
}

void TfmPrincipal::miPrincFaturamentoPedidoClick()
{
    TraceScope t("[TfmPrincipal.miPrincFaturamentoPedidoClick]");
    if (!Visivel(Menu, "miPrincFaturamentoPedido")) {
        t("Saiu do Procedimento pois não tem permissão habilitada no menu");
        return;
    }
    QString escolha = "Vendas";
    if (Param("UGCONTROLEORCAMENTO") == "S")
        escolha = MostraPergunta("Deseja abrir Pedido de Venda ou Orçamento?", {"Vendas", "Orçamento"});
    if (escolha == "Vendas")
        AbrirJanelaModulo("TfmVendas", ModoJanela::PrimeiroUso, Legenda("miPrincFaturamentoPedido"));
    else
        pacotes::ShowJanela("Out", "fmOrcamento");
}

void TfmPrincipal::miPrincFaturamentoSituacaoNFeClick()
{
    const bool nfe = Param("NFE") == "S";
    const bool nfse = Param("NFSE") == "S";
    QString escolha = nfe ? "NF-e" : nfse ? "NFS-e" : QString();
    if (nfe && nfse)
        escolha = MostraPergunta("Deseja abrir Situação de NF-e ou NFS-e?", {"NF-e", "NFS-e", "Cancelar"});
    if (escolha == "NF-e")
        pacotes::NFEExecutarProcedimento("P", {}, IbUserName, IbPassword);
    else if (escolha == "NFS-e")
        pacotes::NFSEExecutarProcedimento("P", {}, IbUserName, IbPassword);
}

// ---------------------------------------------------------------- Clientes, Fornecedores

void TfmPrincipal::miPrincForOrcamentosPendentesClick()
{
    if (Param("PVITEMCOTADO") == "V")
        VerificaVendedorOrcamentosPendentes(IbUserName);
}

void TfmPrincipal::miPrincFornecedorCotacaoClick()
{
    pacotes::ShowJanela("For", "fmComprasCotacao");
}

void TfmPrincipal::miPrincCPagFixoClick()
{
    MontarCadastroPagamentosFixos();
}

// ---------------------------------------------------------------- Livro Fiscal, Contabilidade

void TfmPrincipal::miPrincLFiscalMovClick()
{
    if (TdmFiscal* fiscal = dmFiscal())
        fiscal->DefinirUltimaDataMovimento(QDate::currentDate());
    pacotes::ShowJanela("Ctb", Param("LFOPERACAOITEM") == "O" ? "fmLFMovimentoApurado" : "fmLFMovimento");
}

void TfmPrincipal::miPrincLFiscalLctoEPPClick()
{
    MontarLancamentosEPP();
}

void TfmPrincipal::miContabilidadeLctoClick()
{
    pacotes::ShowJanela("Ctb", Param("CAD_UN_PLF") == "C" ? "fmCtbLancamentoCorrelacionados" : "fmCtbLancamento");
}

// ---------------------------------------------------------------- Outros

void TfmPrincipal::miPrincOutroUsuariosClick()
{
    TraceScope t("[TfmPrincipal.miPrincOutroUsuariosClick]");
    if (UsuarioMestre()) {
        t("Usuário MESTRE");
        AbrirJanelaModulo("TfmUsuario", ModoJanela::ModalLiberada, Legenda("miPrincOutroUsuarios"));
    } else if (dmGlobal && dmGlobal->Database1.Connected() &&
               MostraPergunta("Tem certeza de que deseja alterar senha do usuário " + IbUserName + "?",
                              {"Sim", "Não"}) == "Sim") {
        AlterarSenhaUsuario();
    }
    if (TdmAdmin* admin = dmAdmin())
        admin->AbreUsuarioLogado();
}

// A common user changes the own password on the own connection after typing the current one: nobody but
// the administrator ever types the administrator's password. The connection starts again in every case.
void TfmPrincipal::AlterarSenhaUsuario()
{
    TraceScope t("[TfmPrincipal.AlterarSenhaUsuario]");
    const QString usuario = IbUserName;
    bool alterada = false;
    try {
        QString atual, nova, repetida;
        if (SelecionaSenha("Senha Atual de " + usuario, "Informe a senha atual do usuário " + usuario + ":", atual) &&
            SelecionaSenha("Nova Senha de " + usuario, "Informe a Nova Senha para o Usuário " + usuario + ":", nova) &&
            SelecionaSenha("Nova Senha de " + usuario, "Repita a Digitação da Nova Senha:", repetida)) {
            if (!os::ConstantTimeEquals(atual.toUtf8(), IbPassword.toUtf8()) || nova != repetida ||
                nova.trimmed().isEmpty())
                MostraErro("Senha inválida.");
            dmGlobal->Database1.ExecuteImmediate("alter current user set password " + StrToSQL(nova));
            alterada = true;
            MostraAviso("Operação efetuada com sucesso!\rSua conexão será reiniciada!");
        }
    } catch (const std::exception& e) {
        if (!OperacaoAbortada(e)) {
            TratarExcecaoBanco("AlterarSenhaUsuario", e);
            MostraAviso(TratarExcecao(e));
        }
    }
    t(alterada ? "Senha alterada" : "Senha mantida");
    dmGlobal->Database1.Close();
    // the login comes back filled with the user's own name, never the administrator's
    IbUserName = usuario;
    IbPassword.clear();
    dmGlobal->Database1.Open();
}

void TfmPrincipal::miPrincOutroDadosClick()
{
    if (!UsuarioMestre())
        MostraErro("Opção permitida apenas para o usuário administrador");
    try {
        AbrirJanelaModulo("TfmEmpresa", ModoJanela::NovaModal, Legenda("miPrincOutroDados"));
    } catch (const std::exception& e) {
        if (OperacaoAbortada(e))
            throw;
        TratarExcecaoBanco("miPrincOutroDadosClick", e);
        MostraAviso("Falha ao acessar menu.\n" + TratarExcecao(e));
    }
}

void TfmPrincipal::miPrincOutroCalculadoraClick()
{
    IniciarProgramaSistema("calc.exe", 0);
}

void TfmPrincipal::miPrincOutroFeriadoClick()
{
    SelecionaAgendaFeriado();
}

void TfmPrincipal::miPrincOutroCEPClick()
{
    QString cep, rua, bairro, cidade, uf;   // the result is not used
    SelecionaCEP(cep, rua, bairro, cidade, uf);
}

void TfmPrincipal::miPrincOutroImpressoraClick()
{
    ConfiguraImpressora();
}

void TfmPrincipal::miPrincOutroVisualizaClick()
{
    IniciarProgramaSistema("Ver.exe", 1,
                           "Não foi possível localizar \"Ver.exe\", o visualizador de relatórios do Morvanto 3.");
}

void TfmPrincipal::miPrincOutroMenutencaoClick()
{
    if (UsuarioMestre())
        AbrirJanelaModulo("TfmBancoDados", ModoJanela::NovaModal, Legenda("miPrincOutroMenutencao"));
}

void TfmPrincipal::miAtTabClick()
{
    if (!UsuarioMestre()) {
        MostraAviso("Usuário sem permissão. Para acessar esse menu conecte-se com o usuário mestre.");
        return;
    }
    AbrirJanelaModulo("TfmAtualizacao", ModoJanela::PrimeiroUso, Legenda("miAtTab"));
}

void TfmPrincipal::miPrincOutroPesqDravePrClick()
{
    pacotes::CriarDataCpr();
    QString codigo;
    if (!pacotes::EscolhidoNoPacote("Mor3Cpr70", pacotes::SelecionaPesquisaDravePreview("rpCodigo", codigo)))
        return;
    ui::BusyCursor ampulheta;
    pacotes::EmitirRelatorioDravePreview(codigo.toInt(), QVariant(QString()), 0, QVariant(QString()), 0);
}

void TfmPrincipal::ConfigurarImpressao(int tipo, const QStringList& passos)
{
    TraceScope t("[TfmPrincipal.ConfigurarImpressao]");
    t(QString::number(tipo));
    for (const QString& passo : passos)
        ExecutarPassoAtualizacao(passo);
    CarregaConfiguracao(tipo);
    AbrirJanelaModulo("TfmConfiguraImpressao", ModoJanela::NovaCadaVez, "Configurações de Impressão");
}

// ---------------------------------------------------------------- Ajuda

void TfmPrincipal::miAjudaAcessoRemotoClick()
{
    TraceScope t("[TfmPrincipal.miAjudaAcessoRemotoClick]");
    const QString arquivo = ArquivoPrograma("Suporte.exe");
    // BaixaExecuta verifies the published digest before it runs anything; a file that fails is removed
    if (!QFileInfo::exists(arquivo) && !BaixaArquivoFTPDrave("Suporte.exe", "/AtuaMor", arquivo, " Suporte Remoto"))
        return;
    QThread::msleep(1000);
    if (!QFileInfo::exists(arquivo))
        return;
    BaixaExecuta("Suporte.exe", " Suporte Remoto");
}

// The guide is shown by the program itself (no browser needed); where it is missing, the notice says where it
// should be.
void TfmPrincipal::miAjudaConteudoClick()
{
    if (!QFileInfo(HelpFile).isReadable()) {
        MostraAviso("A ajuda não foi encontrada. O guia do balconista deveria estar em:\r" + HelpFile);
        return;
    }
    AbrirJanelaModulo("TfmAjuda", ModoJanela::PrimeiroUso, "Conteúdo e Índice");
    if (fmAjuda)
        fmAjuda->MostraGuia(HelpFile);
}

void TfmPrincipal::Sugestes1Click()
{
    QUrl url("mailto:" + Endereco("EmailSugestoes"));
    QUrlQuery q;
    q.addQueryItem("subject", "Suporte On-Line");
    q.addQueryItem("body", "Escreva abaixo sua dúvida e o nome de sua empresa:");
    url.setQuery(q);
    QDesktopServices::openUrl(url);
}

void TfmPrincipal::miAjudaSuporteClick()
{
    const QString portal = Endereco("PortalCliente");
    MostraAviso("Para abrir chamado On-line informe a senha de acesso ao portal do cliente.");
    QUrl url(portal);
    QUrlQuery q(url);
    q.addQueryItem("cnpj", Param("CICCGC"));
    url.setQuery(q);
    AbrirArquivoAssociado(url.toString());
}

void TfmPrincipal::miAjudaDraventoClick()
{
    AbrirArquivoAssociado(Endereco("SiteFabricante"));
}

// ---------------------------------------------------------------- the report tools of each top menu

namespace {
QString HintDoPai(TMenuModelo& menu, const QString& nomeItem)
{
    const TMenuModelo::Item* i = menu.Encontrar(nomeItem);
    const TMenuModelo::Item* pai = i ? menu.Encontrar(i->Pai) : nullptr;
    return pai ? pai->Hint : QString();
}
} // namespace

void TfmPrincipal::miPrincATecDravePreviewClick(const QString& nomeItem)
{
    pacotes::AbrePesquisaDravePreview(HintDoPai(Menu, nomeItem));
}

void TfmPrincipal::miPrincATecDraveCreatorClick(const QString& nomeItem)
{
    AbrePesquisaDraveCreator(HintDoPai(Menu, nomeItem));
}
