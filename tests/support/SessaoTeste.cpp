#include "support/SessaoTeste.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/os/os.h"
#include "auxwindows/uNotasRomaneio.h"
#include "catalogue/uProdutoFormatar.h"
#include "core/uContextoNS.h"
#include "core/uDataModProdutos.h"
#include "core/uVeiculoStatus.h"
#include "finance/uLimiteCredito.h"
#include "messaging/Uemailsmtp.h"
#include "partners/uPesquisaCliente.h"
#include "products/uPesquisaProdutos.h"
#include "reportcentres/uProdutoRelatoriosCurvas.h"
#include "reports/uRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include "sales/uVendas.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaNumeroSerie.h"
#include "shared/uGlobal.h"
#include "treasury/uPesquisaPagar.h"
#include "treasury/uReceberAcerto.h"
#include <QDir>
#include <QString>
#include <QStringList>

namespace test {

namespace {

// What the windows and searches keep from one use to the next in a run of the program (the last texts searched,
// the hand-over between a caller and a search, the totals of a selection): a test starts with them as a run does.
void ZeraLembrancasDasJanelas()
{
    for (QString* s :
         {&sIdRelatorio, &sPesqProdTrechoCodigo, &sPesqProdTrechoDescricao, &sPesqProdTrechoComplemento,
          &sPesqProdTrechoGrupo, &sPesqProdTrechoFornecedor, &sPesqProdTrechoBarras, &sPesqProdTrechoOrigem,
          &sPesqProdTrechoDinamico, &sPesqProdTrechoAlternativo, &sPesqProdTrechoTamanho, &sPesqProdTrechoCor,
          &sCodigoAnterior, &sCodigoClienteAnterior, &sIdImpPV, &sClienteLimitePedido, &sNumeroSerieCondicaoLote,
          &sInstrucaoSQLObrigatoria, &sCamposAdicionaisSQL, &sSQLFinal, &sSQLTemporario, &sPesqEdit0Default,
          &sPesqEdit1Default, &sPesqEdit2Default, &sPesqEdit3Default, &sPesqEdit4Default, &sPesqEdit5Default,
          &sPesqEdit6Default, &sPesqInfoDefault, &sPesqCondicaoLoteDefault, &sClienteAuxiliar,
          &sFiltroCadastroFornecedor, &sTrechoPesquisaFornecedor, &sNomeTabelaCorrente, &sNomeCampoChave,
          &sArqConfigGlobal, &sFilialGlobal, &sTrechoPesquisaCliente, &sInserirProdutoComCodigoBarras,
          &sGridToRelSubTitulo, &sNomeArquivoPDF, &sUltPesqDataInicial, &sUltPesqDataFinal, &sCampoFormatacao,
          &sCampoFormatacaoRTF, &sCampoFormatacaoHTML, &sTipoPesquisaRapidaProduto, &sProdutoNsPesquisa})
        s->clear();
    bPesqProdAbreCadastroProduto = bIncrementaChave = bConfirmaGravacao = bProdutoNovoCorrente = false;
    iOrdenacao = iContSplashForm = iPMCCodigoContrato = 0;
    rLimitePedido = -1;
    rValTotSel = rValPagSel = rValDesSel = rValDevSel = rValJurSel = rFatorCodigoBarras = 0;
}

} // namespace

void PreparaSessao(const QString& pastaSistema)
{
    const QString pasta = QDir::cleanPath(pastaSistema);
    sCaminhoSistema = pasta + '/';
    os::SetProgramFolder(pasta);
    os::SetSettingsFolder(pasta);
    os::SetProtectionKeyFile(pasta + "/chave.key");
    os::SetExecutableName("SISTEMA");
    IbUserName.clear();
    IbPassword.clear();
    IbUserGroup.clear();
    sECFAtivaEmpresa.clear();
    // the company record's opening sets the session folders; a test starts without them
    for (QString* p : {&sCaminhoDrvDev, &sCaminhoDbgd, &sCaminhoDrvCtr, &sCaminhoMorRel, &sCaminhoBoleto,
                       &sCaminhoAcinf, &sCaminhoConfiguracao})
        p->clear();
    iDialetoDB = 3;
    bGravaLog = bDesligarMensagens = bDetectarErroSQL = bNaoGravarArquivo = bAutoExecucaoExterna = false;
    // what a run of the program starts without and a routine of an earlier test may have left: a document's pending
    // stock update, the scratch values the prompts and pickers hand over, a batch mode
    bAtualizarEstoque = bPMCTotalInformado = bModoDraveControlAtivo = bModoConfiguraMenuAtivo = false;
    bIgnorarProcedimentoReservadoOrdemProducaoComposicao = false;
    IbCodigoTecnico = iAuxiliarGeral = iOCImpressaoCorrente = 0;
    rAuxiliarGeral = 0;
    for (QString* s : {&sAuxiliarGeral, &sAuxiliarGeral2, &sAuxiliarGeral3, &sEmailDestino, &sEmailAssunto,
                       &sEmailRepositorio, &sEmailNomeArqDestino, &sCodigoExcluido, &sAuxiliarExclusao,
                       &sAuxiliarExclusaoACEM1401, &sEstCodigoLocaisFilial, &sModoLote, &sChaveModoLote})
        s->clear();
    slAuxGeral.clear();
    ZeraLembrancasDasJanelas();
}

std::unique_ptr<TdmGlobal> AbreSessaoSysdba(const QString& pastaSistema, const QString& arquivo)
{
    PreparaSessao(pastaSistema);
    GravarLinhasArquivo(pastaSistema + "/ArqCam.ini", {arquivo, "[Ultimo_Usuario_Conectado]", "SYSDBA"});
    RegistrarLogin([](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = "masterkey";
        return true;
    });
    SetFuncaoEncerramento([](int) {});
    auto dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    dm->DataModuleCreate();
    return dm;
}

} // namespace test
