#pragma once
// The users and groups window of the master user: server accounts with their group, release flags and
// release password; the groups (SQL roles) with their rights; and, reduced to one page, the list of users
// who may change unit prices.
#include "admin/uTabelasSistema.h"
#include "platform/db/MemTable.h"
#include <QList>
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <memory>
#include <QString>
#include <QWidget>

namespace Ui { class TfmUsuario; }
namespace ui { class DBGrid; }
class TBancoPreview;
class QEvent;
class QObject;

class TfmUsuario final : public ui::Form {
public:
    // precoSomente: the price-permission list (one page, no activation step).
    explicit TfmUsuario(QWidget* parent = nullptr, bool precoSomente = false);
    ~TfmUsuario() override;

    // Fills the in-memory user list from the server's accounts and their AUGC01USER rows.
    void UsuariosListar();
    // Moves a user into a group ("" = none): every role taken back, the group granted.
    void SetaRoleUsuario(const QString& usuario, const QString& grupo);
    bool RoleExists(const QString& nome);

    // Refills "Permissões Cadastradas" (only the typed user's rows when its box is ticked).
    void UsuariosListarPermissao();
    // Refills the selected group's rights grid (module rows, or every table in the advanced mode).
    void abrePermissoesRole();
    bool ModoAvancado() const { return modoAvancado_; }
    void AlternaModoAvancado();

    db::MemTable cdsUsuarios, cdsPermissoesRole, cdsPermissoesPreview;
    db::Query quGrupos, quDireitosGrupo, quPermissaoPreco, quPermissoesCadastradas;
    db::UpdateSQL usPermissaoPreco;

    // The menu and branch pages share one dataset over AUGC71PE, reloaded per page; every post is kept at once.
    db::Query quPermissao;
    db::UpdateSQL usPermissao;
    // "Menu Padrão": the user's M, F and C rows, after the default or imported profile of a user who has none
    // and the completion list.
    void CarregaPermissaoMenuUsuario(const QString& usuario);
    // "Menu Personalizado": the user's P rows, the inherited profile's row made when missing.
    void CarregaMenuItemPersonalizado(const QString& usuario);
    // "Filiais Permitidas" of a user, or "Caminho Configurações" of the selected group.
    void CarregaPermissaoFilial(const QString& sujeito);
    // "Permitir Tudo" / "Bloquear Tudo" on the rows shown.
    void PermissaoTudo(bool permitir);

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    void FormCreate();
    void FormActivate();
    void MontaColunasUsuarios();
    void PreparaPermissaoPreco();
    void PaginasPorModo();
    void CarregaGrupos();
    void AbreGrupos();
    void GruposAfterScroll();
    void CriticaNome(const QString& critica, bool grupo);
    void cdsUsuariosBeforePost(db::DataSet& ds);

    void SemServidorRecusa();
    void btAdicionarClick();
    void btProcurarClick();
    void btModificarClick();
    void btDeletarClick();
    void btCriarClick();
    void btDeletarGrupoClick();
    void edUsuarioExit();
    void btnOKClick();
    void btnRetiraClick();
    void MarcaModulos(bool marcar);
    QList<TSistemas> ModulosMarcados();
    void AlternaFlag(db::MemTable& ds, int linha, const QString& campo);
    void PreparaGradeDireitos(db::MemTable& ds, ui::DBGrid& grade);
    void PreenchePermissoesPreview();
    void MarcaTudoGrupo(bool marcar);
    void btnConfirmarClick();
    void PreparaPermissoes();
    void AbrePermissoes(const char* pagina, const QString& sujeito);
    void pcUsuarioChange();
    void pcGruposChange();
    QString GrupoSelecionado();
    void ImportarPerfil(bool grupo);
    void btAtualizarFiliaisClick(bool grupo);
    void btCriarPadraoClick();
    void btCriarMenuPadraoClick();
    void btExcluirTudoClick();
    void btSalvarPerfilClick();
    void quPermissaoBeforePost(db::DataSet& ds);
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    std::unique_ptr<Ui::TfmUsuario> ui_;
    std::unique_ptr<TBancoPreview> preview_;
    bool precoSomente_ = false;
    bool listando_ = false;
    bool modoAvancado_ = false;
    const char* paginaPermissao_ = nullptr;   // the page whose rows quPermissao holds
};
extern TfmUsuario* fmUsuario;

// The users who may change unit prices (AUGC71PE rows of kind "V"), in a modal reduced users window.
void SelecionaUsuarioPermissaoPreco();
