#pragma once
// The login window: user, password and, with a "MorDBList.ini" in the program folder, the database. The
// password is tried on the database before the window closes, so a refused login is told in Portuguese and
// typed again. Database1BeforeConnect shows it (registered with RegistrarLogin).
#include "platform/ui/Form.h"
#include <QList>
#include <functional>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmGlobal;

// One line of "MorDBList.ini": name;path;user;credential;report-viewer path. The credential is kept only in
// its protected form (os::Protect); a clear one is never used.
struct BancoLista {
    QString nome, caminho, usuario, credencial, caminhoDravePreview;
};
// The entries with a path, in file order (none when the file does not exist).
QList<BancoLista> LerListaBancos();

// The message hooks of the search windows: the first runs when the login is shown, the second when it
// closes. Empty functions remove them.
using GanchoLogin = std::function<void()>;
void RegistrarGanchosMensagemLogin(GanchoLogin aoMostrar, GanchoLogin aoFechar);

class TfmLogin final : public ui::Form {
public:
    explicit TfmLogin(TdmGlobal& dm, QWidget* parent = nullptr);

    QLabel* lbBanco;
    QComboBox* cbBanco;                 // shown only with a database list
    QLineEdit* edUsuario;
    QLineEdit* edSenha;
    QPushButton* btEntrar;
    QPushButton* btCancelar;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void btEntrarClick();
    void cbBancoChange(int indice, bool escolhidoPeloUsuario);
    void GravaArqCam(const QString& usuario, const BancoLista* banco);
    TdmGlobal& dm;
    QList<BancoLista> bancos;
};

extern TfmLogin* fmLogin;   // while it is shown

// The login of Database1BeforeConnect: fills IbUserName, IbPassword, IbUserGroup (and the database with a
// list); false when the user cancelled.
bool ExecutaLogin(TdmGlobal& dm);
