// The main menu's commands: every item's click runs its row's command.
#include "principal/uMenuPrincipal.h"
#include "core/uEntradasPacotes.h"
#include "principal/uPrincipal.h"
#include "admin/uUsuarioPermissaoMenu.h"
#include "core/uDataMod.h"
#include "platform/os/os.h"
#include "shared/uGlobal.h"
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <utility>
#include <QString>

namespace {

// The permission rows of the users window name the menu's items by this table.
const bool consultaItemMenuRegistrada = [] {
    // Registration happens during static initialisation, so the query is in place without any call
    // from the window. The lambda captures nothing and reaches the table only when it is called,
    // so the table need not exist yet at this point.
    RegistrarConsultaItemMenu([](const QString& objeto, ItemMenuPermissao& item) {
        const ItemMenuPrincipal* linha = ItemDaTabela(objeto);
        if (!linha)
            return false;
        // Only caption and parent are handed over, and the caption still carries its shortcut
        // mark. An unknown name leaves `item` untouched and returns false.
        item = {QString::fromUtf8(linha->caption), QString::fromLatin1(linha->pai)};
        return true;
    });
    return true;
}();

void Abrir(const AlvoMenu& alvo, const QString& legenda)
{
    // A non-null classe wins and takes the mode and the caption with it. Otherwise codigo and
    // janela name the window, and neither modo nor legenda is read.
    if (alvo.classe)
        AbrirJanelaModulo(alvo.classe, alvo.modo, legenda);
    else
        pacotes::ShowJanela(alvo.codigo, alvo.janela);
}

// Rule A: the newer or the older report window.
void RegraA(const ComandoMenu& c, const QString& legenda)
{
    TraceScope t("[TfmPrincipal.RegraA]");
    const bool comUsuario = c.regra == RegraRelatorio::ComUsuario || c.regra == RegraRelatorio::Fiscal;
    if (comUsuario && !UsuarioMestre() && ParametroEmpresa("NFOCULTASERIEF") == "S") {
        t("NFOCULTASERIEF = S");
        return;
    }
    const QString opcao = ParametroEmpresa("UGOUTROSRELATORIOS");
    bool novo = false;
    if (c.regra == RegraRelatorio::Fiscal) {
        const QString resposta = opcao == "M"
                                     ? MostraPergunta("Relatórios Compatíveis com 64 bits?", {"Sim", "Não"})
                                     : QString(opcao == "S" ? "Sim" : "Não");
        // Under Fiscal, "S" counts as "Sim" without a question, "M" takes the user's answer, and
        // "F" or an empty option gives the older window, unless UGSALVASELECAO is "M".
        novo = ParametroEmpresa("UGSALVASELECAO") == "M" || resposta == "Sim";
    } else {
        const QString resposta = opcao == "M" ? MostraPergunta("Relatórios Compatíveis com 64bits?", {"Sim", "Não"})
                                              : QString();
        // With "F", Padrao and ComUsuario open the newer window and SoS the older one. An empty
        // option, as read without a data module, opens the older window in all three.
        novo = opcao == "S" || resposta == "Sim" || (opcao == "F" && c.regra != RegraRelatorio::SoS);
    }
    Abrir(novo ? c.alvo : c.antigo, legenda);
}

// Rule C: technicians with restricted access do not open the window.
void RegraC(const ComandoMenu& c, const QString& legenda)
{
    if (!UsuarioMestre() && dmGlobal) {
        // Both sides are upper-cased, so the user name matches ATNOME in any letter case. Master
        // users skip this query.
        const QString restrito = dmGlobal->CarregaDado(
            "ATACESSORESTRITO", "AATC06AT", "where upper(ATNOME) = " + StrToSQL(IbUserName.trimmed().toUpper()));
        if (restrito == "S")
            MostraErro("Acesso restrito: o técnico " + IbUserName + " não tem permissão para \"" + legenda + "\".");
    }
    Abrir(c.alvo, legenda);
}

} // namespace

QString ParametroEmpresa(const QString& campo)
{
    return dmGlobal ? dmGlobal->ParamEmpresa(campo) : QString();
}

bool IniciarProgramaSistema(const QString& arquivo, int modoExibicao, const QString& aviso)
{
    TraceScope t("[IniciarProgramaSistema]");
    // A configured command line wins over the search and is run as written, so it may hold
    // arguments and must bring its own quotes.
    QString linha = os::ReadSettingString("Programas/" + arquivo).trimmed();
    if (linha.isEmpty()) {
        QString programa = ArquivoPrograma(arquivo);
        if (!QFileInfo(programa).isExecutable())
            programa = QStandardPaths::findExecutable(arquivo);
        // The quotes keep a path with spaces, such as a folder under "Program Files", together as
        // one program name in the command line.
        if (!programa.isEmpty())
            linha = '"' + programa + '"';
    }
    t(linha);
    if (!linha.isEmpty() && Executa(linha, modoExibicao))
        return true;
    MostraAviso(aviso.isEmpty() ? "Não foi possível localizar \"" + arquivo + "\"." : aviso);
    return false;
}

const ItemMenuPrincipal* ItemDaTabela(const QString& nome)
{
    // Built once, on the first call. The stored pointers stay valid because the table is a static
    // vector that never changes. With two names equal but for letter case, the later row would
    // replace the earlier one.
    static const QHash<QString, const ItemMenuPrincipal*> porNome = [] {
        QHash<QString, const ItemMenuPrincipal*> h;
        for (const ItemMenuPrincipal& i : TabelaMenuPrincipal())
            h.insert(QString::fromLatin1(i.nome).toUpper(), &i);
        return h;
    }();
    return porNome.value(nome.trimmed().toUpper(), nullptr);
}

void ExecutarComando(TfmPrincipal& janela, const ItemMenuPrincipal& item)
{
    const ComandoMenu& c = item.comando;
    const QString legenda = LegendaSemAtalho(QString::fromUtf8(item.caption));
    TraceScope t("[TfmPrincipal." + QString::fromLatin1(item.nome) + "Click]");
    switch (c.tipo) {
    case TipoComando::Submenu:
        break;
    case TipoComando::Janela:
    case TipoComando::Irma:
        Abrir(c.alvo, legenda);
        break;
    case TipoComando::Executa:
        janela.Menu.Executar(c.item);
        break;
    case TipoComando::Especial:
        (janela.*c.especial)();
        break;
    case TipoComando::Grade:
        (janela.*c.grade)(item.nome);
        break;
    case TipoComando::RegraA:
        RegraA(c, legenda);
        break;
    case TipoComando::RegraB:
        // A refusal is silent: the click simply does nothing. Master users pass without the
        // parameter being read.
        if (UsuarioMestre() || ParametroEmpresa("NFOCULTASERIEF") != "S")
            Abrir(c.alvo, legenda);
        break;
    case TipoComando::RegraC:
        RegraC(c, legenda);
        break;
    case TipoComando::Patrimonio:
        pacotes::SelecionaPatCadastro(c.numero);
        break;
    case TipoComando::Impressao:
        janela.ConfigurarImpressao(c.numero, QString::fromLatin1(c.item).split(','));
        break;
    case TipoComando::Programa:
        IniciarProgramaSistema(c.item, 1);
        break;
    case TipoComando::DravePreview:
        janela.miPrincATecDravePreviewClick(item.nome);
        break;
    case TipoComando::DraveCreator:
        janela.miPrincATecDraveCreatorClick(item.nome);
        break;
    case TipoComando::Pesquisa:
        janela.AbrirRegistroPesquisado(c, item.nome);
        break;
    }
}

void PreencherMenuPrincipal(TfmPrincipal& janela)
{
    // The rows are added between IniciarAlteracao and TerminarAlteracao; an early exit in between
    // would leave the model in its changing state.
    janela.Menu.IniciarAlteracao();
    for (const ItemMenuPrincipal& linha : TabelaMenuPrincipal()) {
        TMenuModelo::Item i;
        i.Nome = QString::fromLatin1(linha.nome);
        i.Caption = QString::fromUtf8(linha.caption);
        i.Pai = QString::fromLatin1(linha.pai);
        i.Hint = linha.hint ? QString::fromUtf8(linha.hint) : QString();
        i.Visivel = !linha.oculto;
        if (linha.comando.tipo != TipoComando::Submenu) {
            TfmPrincipal* j = &janela;
            const ItemMenuPrincipal* p = &linha;
            // The click keeps plain pointers. The row lives as long as the program, but the window
            // must outlive its menu's clicks. Hidden rows get their click too, so showing one
            // later needs no further binding.
            i.OnClick = [j, p] { ExecutarComando(*j, *p); };
        }
        janela.Menu.Adicionar(std::move(i));
    }
    janela.Menu.TerminarAlteracao();
}
