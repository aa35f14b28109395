// The user-defined menu items: a permission row of kind "P" runs another item of the menu or starts an
// outside program (without a shell), after writing the login file for it when the row asks.
#include "principal/uMenuPrincipal.h"
#include "admin/uPermissaoMenu.h"
#include "principal/uPrincipal.h"
#include "core/uDataMod.h"
#include "platform/os/Process.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "shared/uGlobal.h"
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <exception>

namespace {

struct LinhaPersonalizada {
    bool achada = false;
    QString login, linhaExecucao;
};

// The row of the item's code, of the owner the company's permission mode says.
LinhaPersonalizada LerLinha(int codigo)
{
    const bool comGrupo = !IbUserGroup.trimmed().isEmpty();
    const QString dono = (comGrupo ? IbUserGroup : IbUserName).trimmed().toUpper();
    QString sql = "select PELOGIN, PELINHAEXECUCAO from AUGC71PE where PECODIGO = :CODIGO and PEID = 'P'";
    QString usuario;
    if (ParametroEmpresa("UGPERMISSAOMENU") == "P") {
        usuario = dono;
        if (!comGrupo) {
            // an inherited profile reads the items of the user it inherits from
            db::Query h(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quHeranca");
            h.SetSQLText("select PENOMECAMPO from AUGC71PE where UPPER(PEUSUARIO) = :DONO"
                         " and PENOMEOBJETO = 'PERFILHERANCA' and PEID = 'H'");
            h.ParamByName("DONO").SetAsString(dono);
            h.Open();
            if (!h.Eof() && !h.Fields(0).AsString().trimmed().isEmpty())
                usuario = h.Fields(0).AsString().trimmed().toUpper();
            h.Close();
        }
        sql += " and UPPER(PEUSUARIO) = :USUARIO";
    }
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quItemPersonalizado");
    dmGlobal->LigarTrace(q);
    q.SetSQLText(sql);
    q.ParamByName("CODIGO").SetAsInteger(codigo);
    if (!usuario.isEmpty())
        q.ParamByName("USUARIO").SetAsString(usuario);
    q.Open();
    LinhaPersonalizada l;
    if (!q.Eof())
        l = {true, q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed()};
    q.Close();
    return l;
}

// "Login.dat" for the outside program: the password only in its protected form, readable by its owner.
void GravarLoginDat()
{
    if (bNaoGravarArquivo)
        return;
    const QString caminho = ArquivoPrograma("Login.dat");
    const QFileDevice::Permissions soDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    {
        QFile f(caminho);
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.close();
        f.setPermissions(soDono);
    }
    SalvarLinhasTXT(QFileInfo(caminho).fileName(),
                    {"[DataBase]", IbDatabaseName, "[UserName]", IbUserName, "[PassWord]", os::Protect(IbPassword),
                     "[ActiveCode]", ParametroEmpresa("CODIGO")});
    QFile::setPermissions(caminho, soDono);
}

// The program of a user's command line, found as the menus' outside programs are: the setting
// "Programas/<file>", the program folder, then the path.
os::CommandLine ProgramaDaLinha(const QString& linha)
{
    os::CommandLine c = os::SplitCommandLine(linha);
    const QString configurado = os::ReadSettingString("Programas/" + QFileInfo(c.program).fileName()).trimmed();
    if (!configurado.isEmpty()) {
        const os::CommandLine s = os::SplitCommandLine(configurado);
        c.program = s.program;
        c.arguments = s.arguments + c.arguments;
        return c;
    }
    const QString local = ArquivoPrograma(c.program);
    if (QFileInfo(local).isFile() && QFileInfo(local).isExecutable()) {
        c.program = local;
        return c;
    }
    const QString noCaminho = os::FindProgram(c.program);
    if (noCaminho.isEmpty())
        MostraAviso("Programa não encontrado: " + c.program, true);
    c.program = noCaminho;
    return c;
}

} // namespace

void TfmPrincipal::miClickItemPersonalizado(const QString& nomeItem)
{
    TraceScope t("[TfmPrincipal.miClickItemPersonalizado]");
    const TMenuModelo::Item* item = Menu.Encontrar(nomeItem);
    if (!item || !dmGlobal)
        return;
    const LinhaPersonalizada linha = LerLinha(item->Tag);
    if (!linha.achada) {
        t("Item personalizado não encontrado: " + QString::number(item->Tag));
        return;
    }
    if (linha.login == "S")
        GravarLoginDat();
    if (linha.linhaExecucao.isEmpty())
        return;
    // a component name runs only through the model, so a refused item stays refused
    if (const TMenuModelo::Item* alvo = Menu.Encontrar(linha.linhaExecucao); alvo && !alvo->Personalizado) {
        Menu.Executar(alvo->Nome);
        return;
    }
    try {
        os::StartDetached(ProgramaDaLinha(linha.linhaExecucao));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        MostraAviso(QString::fromUtf8(e.what()), true);
    }
}
