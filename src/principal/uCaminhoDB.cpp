/*
 * Edits the database paths that "ArqCam.ini" keeps by line position. The constructor fills the
 * three edits from that file, and each search button can put a chosen file name into its edit.
 * Nothing is written before OK, which checks two of the paths, rebuilds the whole file and then
 * closes and reopens the main connection. Reading and writing share the line positions of one
 * enum, so a change there moves both.
 */
#include "principal/uCaminhoDB.h"
#include "ui_uCaminhoDB.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/os/os.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "shared/uTesteAutomatizado.h"
#include <QLineEdit>
#include <QStringList>

TfmCaminhoDB* fmCaminhoDB = nullptr;

namespace {

// The positional lines of the station file this window owns (the file is rewritten with these alone).
enum LinhaArqCam { lcBanco = 0, lcUltimoUsuario = 2, lcDravePreview = 4, lcCEP = 10, lcLinhasJanela = 11 };

const char* const kMarcadores[lcLinhasJanela] = {
    nullptr, "[Ultimo_Usuario_Conectado]", nullptr, "[Banco_Dados_DravePreview]", nullptr,
    "[Modo_Abertura_DravePreview]", "False", "", "", "[Banco_Dados_CEP]", nullptr,
};

// A path that starts with "\" names a share without the server part.
bool CaminhoInvalido(const QString& caminho)
{
    // "\dados\x.gdb" is refused, while "srv:C:\dados\x.gdb" passes. A blank path passes too.
    return !caminho.trimmed().isEmpty() && caminho.startsWith('\\');
}

void Procura(QLineEdit* edit)
{
    const QString pasta = os::ReadSettingString("BancoDados/PastaBanco", sCaminhoSistema);
    const QString nome = ui::interaction().OpenFileName("Informe o Caminho do Banco de Dados", pasta + "dadosadm.gdb",
                                                        "Banco de Dados (*.GDB *.gdb);;Firebird (*.fdb)");
    // Cancelling the dialog gives an empty name, and the edit keeps its text.
    if (!nome.isEmpty())
        edit->setText(nome);
}

} // namespace

TfmCaminhoDB::TfmCaminhoDB(QWidget* parent)
    : ui::Form("fmCaminhoDB", parent), ui_(std::make_unique<Ui::TfmCaminhoDB>())
{
    ui_->setupUi(this);
    edCaminho = ui_->edCaminho;
    edCEP = ui_->edCEP;
    edCPrev = ui_->edCPrev;
    SaveLayoutOnClose = false;
    SetStayOnTop(true);
    DefaultButton = ui_->bbOK;
    ui::OnClick(ui_->SpeedButton1, this, [this] { SpeedButton1Click(); });
    ui::OnClick(ui_->sbPesqCEP, this, [this] { sbPesqCEPClick(); });
    ui::OnClick(ui_->sbPesqCPrev, this, [this] { sbPesqCPrevClick(); });
    ui::OnClick(ui_->bbOK, this, [this] { bbOKClick(); });
    ui::OnClick(ui_->bbCancelar, this, [this] { bbCancelarClick(); });
    FormCreate();
}

TfmCaminhoDB::~TfmCaminhoDB()
{
    // Another instance may have taken the global pointer, so it is cleared only when it names this
    // one.
    if (fmCaminhoDB == this)
        fmCaminhoDB = nullptr;
}

void TfmCaminhoDB::FormCreate()
{
    // value() gives an empty string for an index past the end, so a short file leaves the later
    // edits blank.
    const QStringList linhas = LerLinhasArquivo(ArquivoPrograma("ArqCam.ini"));
    edCaminho->setText(linhas.value(lcBanco));
    edCEP->setText(linhas.value(lcCEP));
    edCPrev->setText(linhas.value(lcDravePreview));
}

void TfmCaminhoDB::SpeedButton1Click() { Procura(edCaminho); }
void TfmCaminhoDB::sbPesqCEPClick() { Procura(edCEP); }
void TfmCaminhoDB::sbPesqCPrevClick() { Procura(edCPrev); }
void TfmCaminhoDB::bbCancelarClick() { Close(); }

void TfmCaminhoDB::bbOKClick()
{
    TraceScope t("[TfmCaminhoDB.bbOKClick]");
    if (CaminhoInvalido(edCaminho->text())) {
        MostraAviso(QString::fromUtf8("Caminho do banco de dados inválido! Informe o nome ou ip do servidor, dois pontos e em seguida o caminho do arquivo de dados."));
        return;
    }
    if (CaminhoInvalido(edCPrev->text())) {
        MostraAviso(QString::fromUtf8("Caminho do banco de dados do DravePreview inválido! Informe o nome ou ip do servidor, dois pontos e em seguida o caminho do arquivo de dados."));
        return;
    }
    QStringList linhas;
    for (int i = 0; i < lcLinhasJanela; ++i)
        linhas << (kMarcadores[i] ? QString::fromLatin1(kMarcadores[i]) : QString());
    // These four indexes are the null entries of kMarcadores; a new null entry needs its own
    // assignment here.
    linhas[lcBanco] = edCaminho->text();
    linhas[lcUltimoUsuario] = IbUserName;
    linhas[lcDravePreview] = edCPrev->text();
    linhas[lcCEP] = edCEP->text();
    // the station's own file: written whatever "-NaoGravar" says
    if (!GravarLinhasArquivo(ArquivoPrograma("ArqCam.ini"), linhas)) {
        MostraAviso(QString::fromUtf8("Não foi possível gravar o arquivo \"ArqCam.ini\"."));
        return;
    }
    // A failed write has returned before this point, leaving the connection alone and the window
    // open with the typed paths.
    dmGlobal->Database1.Close();
    MostraAviso(QString::fromUtf8("Para aplicar alterações efetuadas reinicialize o sistema"));
    dmGlobal->Database1.Open();
    Close();
}

namespace {
// The constant exists for its initialiser, which registers the window while static objects are set
// up.
const bool janelaCaminhoRegistrada = [] {
    RegistrarJanelaModulo("TfmCaminhoDB", fmCaminhoDB);
    RegistrarJanelaTeste("TfmCaminhoDB", fmCaminhoDB);
    return true;
}();
} // namespace
