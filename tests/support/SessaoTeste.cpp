#include "support/SessaoTeste.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/os/os.h"
#include <QDir>
#include <QString>
#include <QStringList>

namespace test {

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
