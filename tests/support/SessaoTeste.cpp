#include "support/SessaoTeste.h"
#include "core/uDataMod.h"
#include "platform/os/os.h"
#include <QDir>
#include <QString>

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
}

} // namespace test
