// The login window and the station lines it keeps ("ArqCam.ini" lines 0, 1, 2 and 4).
#include "shared/uLogin.h"
#include <QApplication>
#include "core/uDataMod.h"
#include "platform/db/db.h"
#include "platform/os/Protect.h"
#include "platform/ui/Events.h"
#include "shared/uGlobal.h"
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>
#include <utility>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include "ui_uLogin.h"

TfmLogin* fmLogin = nullptr;

namespace {

struct GanchosLogin {
    GanchoLogin aoMostrar, aoFechar;
};
GanchosLogin& Ganchos()
{
    static GanchosLogin g;
    return g;
}

const bool registradoLogin = [] {
    RegistrarLogin(ExecutaLogin);
    return true;
}();

// The password of a list entry: only a protected credential is turned back; a clear one stays unused.
QString SenhaDaLista(const BancoLista& b)
{
    const QString c = b.credencial.trimmed();
    if (c.isEmpty())
        return {};
    if (!os::IsProtected(c)) {
        Log("[TfmLogin]", "Credencial em texto claro ignorada na lista de bancos: " + b.nome);
        return {};
    }
    try {
        return os::Unprotect(c);
    } catch (const std::exception&) {
        Log("[TfmLogin]", "Credencial da lista de bancos não pôde ser lida: " + b.nome);
        return {};
    }
}

QString CaminhoDoBanco(const QString& caminho)
{
    const QString c = caminho.trimmed();
    return c.compare("DADOSADM.GDB", Qt::CaseInsensitive) == 0 ? ArquivoPrograma(c) : c;
}

// Attaches with the typed login and detaches again. "" when accepted, else the reason in Portuguese; the
// user's group (the role granted to him, as the users window grants it) comes back in grupo.
QString TestaLogin(const QString& banco, const QString& usuario, const QString& senha, QString& grupo)
{
    db::Database conexao("dbLogin");
    conexao.DatabaseName = banco;
    conexao.Params = {"user_name=" + usuario, "password=" + senha, "lc_ctype=ISO8859_1"};
    try {
        conexao.Open();
    } catch (const std::exception& e) {
        return TraduzirExcecao(e);
    }
    grupo.clear();
    try {
        db::Transaction tr(&conexao);
        tr.Params = QStringList{"read", "read_committed", "rec_version", "nowait"};
        db::Query q(&conexao, &tr);
        q.SetSQLText("select first 1 trim(RDB$RELATION_NAME) from RDB$USER_PRIVILEGES\n"
                     "where RDB$PRIVILEGE = 'M' and RDB$USER = :USUARIO and RDB$RELATION_NAME <> 'RDB$ADMIN'\n"
                     "order by RDB$RELATION_NAME");
        q.ParamByName("USUARIO").SetAsString(usuario);
        q.Open();
        if (!q.Eof())
            grupo = q.Fields(0).AsString().trimmed().toUpper();
        q.Close();
        tr.Commit();
    } catch (const std::exception& e) {
        Log("[TfmLogin]", "Grupo do usuário não lido: " + db::ExceptionMessage(e));
    }
    conexao.Close();
    return {};
}

} // namespace

void RegistrarGanchosMensagemLogin(GanchoLogin aoMostrar, GanchoLogin aoFechar)
{
    Ganchos() = {std::move(aoMostrar), std::move(aoFechar)};
}

QList<BancoLista> LerListaBancos()
{
    QList<BancoLista> r;
    const QString arquivo = ArquivoPrograma("MorDBList.ini");
    for (const QString& linha : LerLinhasArquivo(arquivo)) {
        const QStringList c = linha.split(';');
        BancoLista b{c.value(0).trimmed(), c.value(1).trimmed(), c.value(2).trimmed().toUpper(), c.value(3).trimmed(),
                     c.value(4).trimmed()};
        if (b.caminho.isEmpty())
            continue;
        if (b.nome.isEmpty())
            b.nome = b.caminho;
        r << b;
    }
    return r;
}

TfmLogin::TfmLogin(TdmGlobal& dm_, QWidget* parent) : ui::Form("fmLogin", parent), dm(dm_)
{
    Ui::TfmLogin form;
    form.setupUi(this);
    lbBanco = form.lbBanco;
    cbBanco = form.cbBanco;
    edUsuario = form.edUsuario;
    edSenha = form.edSenha;
    btEntrar = form.btEntrar;
    btCancelar = form.btCancelar;
    Add(form.pnCampos);
    ButtonLayout()->addWidget(form.pnBotoes);
    SaveLayoutOnClose = false;
    CloseOnEscape = true;
    edUsuario->setText(IbUserName);
    DefaultButton = btEntrar;
    ui::OnClick(btEntrar, this, [this] { btEntrarClick(); });
    ui::OnClick(btCancelar, this, [this] { SetModalResult(ui::mrCancel); });

    bancos = LerListaBancos();
    const bool comLista = !bancos.isEmpty();
    lbBanco->setVisible(comLista);
    cbBanco->setVisible(comLista);
    if (comLista) {
        for (const BancoLista& b : bancos)
            cbBanco->addItem(b.nome);
        const QString linha0 = LerLinhasArquivo(ArquivoPrograma("ArqCam.ini")).value(0).trimmed();
        int escolhido = 0;
        for (int i = 0; i < bancos.size(); ++i)
            if (bancos[i].caminho.compare(linha0, Qt::CaseInsensitive) == 0) {
                escolhido = i;
                break;
            }
        cbBanco->setCurrentIndex(escolhido);
        cbBancoChange(escolhido, false);
        ui::Connect(cbBanco, &QComboBox::activated, this, [this](int i) { cbBancoChange(i, true); });
    }
}

void TfmLogin::FormShow()
{
    if (Ganchos().aoMostrar)
        Ganchos().aoMostrar();
    if (edUsuario->text().trimmed().isEmpty())
        edUsuario->setFocus();
    else
        edSenha->setFocus();
}

void TfmLogin::FormClose(ui::CloseAction&)
{
    if (Ganchos().aoFechar)
        Ganchos().aoFechar();
}

void TfmLogin::cbBancoChange(int indice, bool escolhidoPeloUsuario)
{
    if (indice < 0 || indice >= bancos.size())
        return;
    const BancoLista& b = bancos[indice];
    // the entry's own login, unless it belongs to another user than the one the station remembers
    if (!b.usuario.isEmpty() && escolhidoPeloUsuario)
        edUsuario->setText(b.usuario);
    if (b.usuario.isEmpty() || b.usuario.compare(edUsuario->text().trimmed(), Qt::CaseInsensitive) == 0) {
        const QString senha = SenhaDaLista(b);
        if (!senha.isEmpty() || escolhidoPeloUsuario)
            edSenha->setText(senha);
    }
}

void TfmLogin::btEntrarClick()
{
    TraceScope t("[TfmLogin.btEntrarClick]");
    const QString usuario = edUsuario->text().trimmed().toUpper();
    const QString senha = edSenha->text();
    if (usuario.isEmpty()) {
        edUsuario->setFocus();
        MostraAviso("Informe o usuário.");
        return;
    }
    const BancoLista* banco = nullptr;
    QString caminho = dm.Database1.DatabaseName;
    if (!bancos.isEmpty() && cbBanco->currentIndex() >= 0) {
        banco = &bancos[cbBanco->currentIndex()];
        if (banco->caminho.startsWith('\\')) {
            cbBanco->setFocus();
            MostraAviso(QStringLiteral("Caminho do banco de dados inválido! Informe o nome ou ip do servidor, dois pontos e em seguida o caminho do arquivo de dados.") +
                        "\r" + QStringLiteral("Caminho informado: ") + banco->caminho);
            return;
        }
        caminho = CaminhoDoBanco(banco->caminho);
    }
    t("Usuário: " + usuario + "; Banco: " + caminho);
    QString grupo;
    const QString recusa = TestaLogin(caminho, usuario, senha, grupo);
    if (!recusa.isEmpty()) {
        t("Login recusado: " + recusa);
        edSenha->selectAll();
        edSenha->setFocus();
        MostraAviso(recusa);
        return;
    }
    IbUserName = usuario;
    IbPassword = senha;
    IbUserGroup = grupo;
    if (banco) {
        dm.Database1.DatabaseName = caminho;
        IbServerName = caminho;
        sCaminhoDravePreview = banco->caminhoDravePreview;
    }
    GravaArqCam(usuario, banco);
    SetModalResult(ui::mrOk);
}

void TfmLogin::GravaArqCam(const QString& usuario, const BancoLista* banco)
{
    QList<std::pair<int, QString>> linhas{{1, "[Ultimo_Usuario_Conectado]"}, {2, usuario}};
    if (banco)
        linhas << std::pair<int, QString>{0, banco->caminho} << std::pair<int, QString>{4, banco->caminhoDravePreview};
    dm.GravaLinhasArqCam(3, linhas, "TfmLogin.GravaArqCam");
}

bool ExecutaLogin(TdmGlobal& dm)
{
    TraceScope t("[TfmLogin]");
    if (dm.ArgumentosLinhaComando.value(1).compare("-NaoGravar", Qt::CaseInsensitive) == 0)
        bNaoGravarArquivo = true;
    if (ExecucaoDesassistida()) {
        // nobody could type the password: the run ends as a refused login instead of waiting
        MostraAviso(QStringLiteral("Login necessário e não há usuário para informá-lo (execução sem usuário)."));
        t(QStringLiteral("Cancelado"));
        return false;
    }
    TfmLogin janela(dm);
    // the start-up splash stays on top while the connection asks: the login box must not open under it
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            janela.SetStayOnTop(true);
            break;
        }
    fmLogin = &janela;
    const bool confirmado = janela.ShowModal() == ui::mrOk;
    fmLogin = nullptr;
    t(confirmado ? "Confirmado: " + IbUserName : QStringLiteral("Cancelado"));
    return confirmado;
}
