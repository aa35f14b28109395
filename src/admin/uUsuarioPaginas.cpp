// The users window's menu and branch pages: one dataset over AUGC71PE reloaded per page, the page table
// (rows, order, columns), the save rules and the page buttons.
#include "admin/uPermissoes.h"
#include "admin/uUsuario.h"
#include "admin/uUsuarioPermissaoMenu.h"
#include "admin/uUsuarioPreview.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "ui_uUsuario.h"
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QTabWidget>
#include <QVariant>
#include <vector>

namespace {

struct ColunaPermissao {
    const char* campo;
    const char* titulo;
    bool somenteLeitura = false;
    int lista = 0;   // 1 "Sim"/"Não", 2 "Programa"/"Menu"
};
struct PaginaPermissao {
    const char* pagina;
    const char* grade;
    const char* tipos;   // the kinds loaded, as SQL literals of this table
    bool grupo;          // the subject is the selected group, else the typed user
    std::vector<ColunaPermissao> colunas;
};
const std::vector<ColunaPermissao> colunasMenu{
    {"PENOMECAMPO", "Texto", true}, {"PENOMEOBJETO", "Nome Físico", true}, {"PEPERMISSAO", "Permissão", false, 1}};
const PaginaPermissao paginasPermissao[] = {
    {"tsMenuPadrao", "dbgMenuPadrao", "'M', 'F', 'C'", false, colunasMenu},
    {"tsGrupoMenu", "dbgGrupoMenu", "'M', 'C'", true, colunasMenu},
    {"tsMenuPersonalizado", "dbgMenuPersonalizado", "'P'", false,
     {{"PENOMECAMPO", "Texto"}, {"PENOMEOBJETO", "Nome Físico", true}, {"PEPERMISSAO", "Visível", false, 1},
      {"PETIPO", "Tipo", false, 2}, {"PEINDICE", "Índice"}, {"PENOMEPAI", "Proprietário"},
      {"PELINHAEXECUCAO", "Linha de Execução"}, {"PELOGIN", "Arq. Login", false, 1}}},
    {"tsFiliais", "dbgFiliais", "'F'", false,
     {{"PENOMECAMPO", "Filial"}, {"PEPERMISSAO", "Permitido", false, 1},
      {"PECAMINHOCONFIGURACAO", "Caminho Configurações"}}},
    {"tsGrupoCaminho", "dbgGrupoCaminho", "'F'", true,
     {{"PENOMECAMPO", "Filial"}, {"PECAMINHOCONFIGURACAO", "Caminho Configurações"},
      {"PECAMINHOMORREL", "Caminho MorRel"}, {"PECAMINHOACINF", "Caminho acinf(e).ini"}}},
};

const PaginaPermissao* PaginaDe(const char* nome)
{
    for (const auto& p : paginasPermissao)
        if (nome && QLatin1String(p.pagina) == QLatin1String(nome))
            return &p;
    return nullptr;
}

const QStringList& ListaColuna(int lista)
{
    static const QStringList simNao{"Sim", QStringLiteral("Não")}, tipo{"Programa", "Menu"}, nenhuma;
    return lista == 1 ? simNao : lista == 2 ? tipo : nenhuma;
}

const QString invalido = QStringLiteral(R"(Usuário\Perfil Inválido)");

void ComitaPermissao()
{
    if (dmGlobal && dmGlobal->IBTransaction1.InTransaction())
        dmGlobal->IBTransaction1.CommitRetaining();
}

QString UsuarioDigitado(QLineEdit* edit) { return edit->text().trimmed().toUpper(); }

} // namespace

void TfmUsuario::PreparaPermissoes()
{
    const QString colunas = "PEID = :PEID, PEUSUARIO = :PEUSUARIO, PEPERMISSAO = :PEPERMISSAO,"
                            " PENOMECAMPO = :PENOMECAMPO, PENOMEOBJETO = :PENOMEOBJETO, PETIPO = :PETIPO,"
                            " PEINDICE = :PEINDICE, PENOMEPAI = :PENOMEPAI, PENATIVO = :PENATIVO,"
                            " PELINHAEXECUCAO = :PELINHAEXECUCAO, PELOGIN = :PELOGIN,"
                            " PECAMINHOCONFIGURACAO = :PECAMINHOCONFIGURACAO, PECAMINHOMORREL = :PECAMINHOMORREL,"
                            " PECAMINHOACINF = :PECAMINHOACINF";
    const QString chave = " where PECODIGO = :OLD_PECODIGO and PEID = :OLD_PEID and PEUSUARIO = :OLD_PEUSUARIO";
    usPermissao.InsertSQL = QStringList{
        "insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO, PEPERMISSAO, PENOMECAMPO, PENOMEOBJETO, PETIPO, PEINDICE,"
        " PENOMEPAI, PENATIVO, PELINHAEXECUCAO, PELOGIN, PECAMINHOCONFIGURACAO, PECAMINHOMORREL, PECAMINHOACINF)"
        " values (:PECODIGO, :PEID, :PEUSUARIO, :PEPERMISSAO, :PENOMECAMPO, :PENOMEOBJETO, :PETIPO, :PEINDICE,"
        " :PENOMEPAI, :PENATIVO, :PELINHAEXECUCAO, :PELOGIN, :PECAMINHOCONFIGURACAO, :PECAMINHOMORREL,"
        " :PECAMINHOACINF)"};
    usPermissao.ModifySQL = QStringList{"update AUGC71PE set PECODIGO = :PECODIGO, " + colunas + chave};
    usPermissao.DeleteSQL = QStringList{"delete from AUGC71PE" + chave};
    quPermissao.UpdateObject = &usPermissao;
    quPermissao.AfterOpen = [](db::DataSet& ds) {
        auto simNao = [](db::Field& f, QString& texto, bool) {
            const QString v = f.AsString().trimmed();
            texto = v == "S" ? QStringLiteral("Sim") : v == "N" ? QStringLiteral("Não") : v;
        };
        ds.FieldByName("PEPERMISSAO").OnGetText = simNao;
        ds.FieldByName("PELOGIN").OnGetText = simNao;
        ds.FieldByName("PETIPO").OnGetText = [](db::Field& f, QString& texto, bool) {
            const QString v = f.AsString().trimmed();
            texto = v == "P" ? QStringLiteral("Programa") : v == "M" ? QStringLiteral("Menu") : v;
        };
        for (const char* campo : {"PEUSUARIO", "PEPERMISSAO", "PELOGIN"})
            ds.FieldByName(campo).OnSetText = [](db::Field& f, const QString& texto) {
                f.SetAsString(texto.toUpper());
            };
    };
    // a new row only on the personalised menu; only its rows can be deleted
    quPermissao.BeforeInsert = [this](db::DataSet&) {
        if (QLatin1String(paginaPermissao_ ? paginaPermissao_ : "") != QLatin1String("tsMenuPersonalizado") ||
            UsuarioDigitado(ui_->edUsuario).isEmpty())
            throw db::EAbort();
    };
    quPermissao.OnNewRecord = [this](db::DataSet& ds) {
        const QString usuario = UsuarioDigitado(ui_->edUsuario);
        ds.FieldByName("PEUSUARIO").SetAsString(usuario);
        ds.FieldByName("PEID").SetAsString("P");
        ds.FieldByName("PENATIVO").SetAsString("N");
        ds.FieldByName("PECODIGO").SetAsInteger(ProximoCodigoItemPersonalizado(usuario));
    };
    quPermissao.BeforeDelete = [](db::DataSet& ds) {
        if (ds.FieldByName("PEID").AsString().trimmed() != "P")
            throw db::EAbort();
    };
    quPermissao.BeforePost = [this](db::DataSet& ds) { quPermissaoBeforePost(ds); };
    quPermissao.AfterPost = [](db::DataSet&) { ComitaPermissao(); };
    quPermissao.AfterDelete = [](db::DataSet&) { ComitaPermissao(); };

    for (const PaginaPermissao& p : paginasPermissao) {
        auto* grade = findChild<ui::DBGrid*>(p.grade);
        if (!grade)
            continue;
        for (const ColunaPermissao& c : p.colunas) {
            ui::GridColumn& coluna = grade->AddColumn(c.campo, QString::fromUtf8(c.titulo));
            coluna.ReadOnly = c.somenteLeitura;
            coluna.PickList = ListaColuna(c.lista);
        }
    }

    ui::Connect(ui_->pcUsuario, &QTabWidget::currentChanged, this, [this](int) { pcUsuarioChange(); });
    ui::Connect(ui_->pcGrupos, &QTabWidget::currentChanged, this, [this](int) { pcGruposChange(); });
    ui::OnClick(ui_->btPermitirTudo, this, [this] { PermissaoTudo(true); });
    ui::OnClick(ui_->btBloquearTudo, this, [this] { PermissaoTudo(false); });
    ui::OnClick(ui_->btGrupoPermitirTudo, this, [this] { PermissaoTudo(true); });
    ui::OnClick(ui_->btGrupoBloquearTudo, this, [this] { PermissaoTudo(false); });
    ui::OnClick(ui_->btImportarPerfil, this, [this] { ImportarPerfil(false); });
    ui::OnClick(ui_->btImportarPerfilPersonalizado, this, [this] { ImportarPerfil(false); });
    ui::OnClick(ui_->btGrupoImportarPerfil, this, [this] { ImportarPerfil(true); });
    ui::OnClick(ui_->btAtualizarFiliais, this, [this] { btAtualizarFiliaisClick(false); });
    ui::OnClick(ui_->btGrupoAtualizarFiliais, this, [this] { btAtualizarFiliaisClick(true); });
    ui::OnClick(ui_->btCriarPadrao, this, [this] { btCriarPadraoClick(); });
    ui::OnClick(ui_->btCriarMenuPadrao, this, [this] { btCriarMenuPadraoClick(); });
    ui::OnClick(ui_->btExcluirTudo, this, [this] { btExcluirTudoClick(); });
    ui::OnClick(ui_->btSalvarPerfil, this, [this] { btSalvarPerfilClick(); });
    ui::Connect(ui_->edLocalizar, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (quPermissao.Active() && !texto.isEmpty())
            quPermissao.Locate("PENOMECAMPO", texto, {.CaseInsensitive = true, .PartialKey = true});
    });
}

void TfmUsuario::AbrePermissoes(const char* pagina, const QString& sujeito)
{
    const PaginaPermissao* p = PaginaDe(pagina);
    quPermissao.Close();
    paginaPermissao_ = pagina;
    if (!p)
        return;
    quPermissao.SetSQLText(QString("select * from AUGC71PE where PEUSUARIO = :SUJEITO and PEID in (%1)"
                                   " order by PENOMECAMPO").arg(QLatin1String(p->tipos)));
    quPermissao.ParamByName("SUJEITO").SetAsString(sujeito.trimmed().toUpper());
    quPermissao.Open();
}

QString TfmUsuario::GrupoSelecionado()
{
    if (!quGrupos.Active() || quGrupos.IsEmpty())
        return {};
    return quGrupos.FieldByName("NOME").AsString().trimmed();
}

void TfmUsuario::pcUsuarioChange()
{
    quPermissao.Close();
    paginaPermissao_ = nullptr;
    QWidget* pagina = ui_->pcUsuario->currentWidget();
    const QString usuario = UsuarioDigitado(ui_->edUsuario);
    if (pagina == ui_->tsMenuPersonalizado && !usuario.isEmpty())
        CarregaMenuItemPersonalizado(usuario);
    else if (pagina == ui_->tsMenuPadrao && !usuario.isEmpty()) {
        quPermissao.DisableControls();
        const auto libera = qScopeGuard([this] { quPermissao.EnableControls(); });
        CarregaPermissaoMenuUsuario(usuario);
    } else if (pagina == ui_->tsFiliais)
        CarregaPermissaoFilial(usuario);
}

void TfmUsuario::pcGruposChange()
{
    quPermissao.Close();
    paginaPermissao_ = nullptr;
    QWidget* pagina = ui_->pcGrupos->currentWidget();
    if (pagina == ui_->tsGrupoMenu)
        AbrePermissoes("tsGrupoMenu", GrupoSelecionado());
    else if (pagina == ui_->tsGrupoCaminho)
        CarregaPermissaoFilial(GrupoSelecionado());
    else if (pagina == ui_->tsPermissoesPreview) {
        preview_->criaRolesPreview();
        PreenchePermissoesPreview();
    }
}

void TfmUsuario::CarregaPermissaoMenuUsuario(const QString& usuario)
{
    TraceScope t("[TfmUsuario.CarregaPermissaoMenuUsuario]");
    {
        ui::BusyCursor ampulheta;
        AbrePermissoes("tsMenuPadrao", usuario);
    }
    if (quPermissao.IsEmpty()) {
        const QString resposta = MostraPergunta(
            QStringLiteral("Não foi encontrado menu para esse usuário, deseja criar menu padrão ou importar?"),
            {QStringLiteral("Padrão"), "Importar", "Cancelar"});
        if (resposta == QStringLiteral("Padrão")) {
            CriarPermissaoMenuPadrao(usuario);
            AbrePermissoes("tsMenuPadrao", usuario);
            return;
        }
        if (resposta != "Importar")
            return;
        MenuImportarUsuario(usuario);
        AbrePermissoes("tsMenuPadrao", usuario);
    }
    GarantePermissoesMenu(usuario);
    AbrePermissoes("tsMenuPadrao", usuario);
}

void TfmUsuario::CarregaMenuItemPersonalizado(const QString& usuario)
{
    TraceScope t("[TfmUsuario.CarregaMenuItemPersonalizado]");
    PermissoesSujeito linhas(usuario);
    if (!linhas.Tem("H", "PERFILHERANCA"))
        linhas.Adiciona("PERFILHERANCA", QString(""), "H", 0, "S");
    AbrePermissoes("tsMenuPersonalizado", usuario);
    db::Query herdado(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPerfilHeranca");
    herdado.SetSQLText("select PENOMECAMPO from AUGC71PE where PEUSUARIO = :USUARIO and PEID = 'H'"
                       " and PENOMEOBJETO = 'PERFILHERANCA'");
    herdado.ParamByName("USUARIO").SetAsString(usuario.trimmed().toUpper());
    herdado.Open();
    ui_->edHerdar->setText(herdado.IsEmpty() ? QString() : herdado.Fields(0).AsString().trimmed());
    herdado.Close();
}

void TfmUsuario::CarregaPermissaoFilial(const QString& sujeito)
{
    const bool grupo = ui_->pcPrincipal->currentWidget() == ui_->tsGrupos;
    AbrePermissoes(grupo ? "tsGrupoCaminho" : "tsFiliais", sujeito);
}

void TfmUsuario::PermissaoTudo(bool permitir)
{
    if (!quPermissao.Active() || quPermissao.IsEmpty())
        MostraAviso(invalido, true);
    const QString pergunta = permitir
                                 ? QStringLiteral(R"(Tem certeza de que deseja liberar todo menu para o usuário\perfil?)")
                                 : QStringLiteral("Tem certeza de que deseja bloquear todo menu para o usuário?");
    if (MostraPergunta(pergunta, {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    {
        ui::BusyCursor ampulheta;
        quPermissao.DisableControls();
        const auto libera = qScopeGuard([this] { quPermissao.EnableControls(); });
        for (quPermissao.First(); !quPermissao.Eof(); quPermissao.Next()) {
            quPermissao.Edit();
            quPermissao.FieldByName("PEPERMISSAO").SetAsString(permitir ? "S" : "N");
            quPermissao.Post();
        }
        quPermissao.First();
    }
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}

void TfmUsuario::ImportarPerfil(bool grupo)
{
    const QString alvo = grupo ? GrupoSelecionado() : UsuarioDigitado(ui_->edUsuario);
    if (alvo.isEmpty())
        MostraAviso(grupo ? invalido : QStringLiteral("Usuário Inválido"), true);
    MenuImportarUsuario(alvo);
    QWidget* pagina = ui_->pcUsuario->currentWidget();
    if (grupo)
        AbrePermissoes("tsGrupoMenu", alvo);
    else if (pagina == ui_->tsMenuPersonalizado)
        CarregaMenuItemPersonalizado(alvo);
    else
        CarregaPermissaoMenuUsuario(alvo);
}

void TfmUsuario::btAtualizarFiliaisClick(bool grupo)
{
    const QString sujeito = grupo ? GrupoSelecionado() : UsuarioDigitado(ui_->edUsuario);
    if (grupo && sujeito.isEmpty())
        MostraAviso(invalido, true);
    if (!grupo) {
        // branches that no longer exist go too
        db::Query apaga(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quApagaFiliais");
        apaga.SetSQLText("delete from AUGC71PE where PEUSUARIO = :SUJEITO and PENOMEOBJETO containing 'FILIAL'");
        apaga.ParamByName("SUJEITO").SetAsString(sujeito);
        apaga.ExecSQL();
        ComitaPermissao();
    }
    InserirPermissaoUsuarioFilial(sujeito);
    CarregaPermissaoFilial(sujeito);
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}

void TfmUsuario::btCriarPadraoClick()
{
    const QString usuario = UsuarioDigitado(ui_->edUsuario);
    if (usuario.isEmpty())
        MostraAviso(QStringLiteral("Usuário Inválido"), true);
    CriarPermissaoMenuPadrao(usuario);
    CarregaMenuItemPersonalizado(usuario);
}

void TfmUsuario::btCriarMenuPadraoClick()
{
    const QString grupo = GrupoSelecionado();
    if (grupo.isEmpty())
        MostraAviso(invalido, true);
    quPermissao.DisableControls();
    const auto libera = qScopeGuard([this] { quPermissao.EnableControls(); });
    CriarPermissaoMenuPadrao(grupo);
    AbrePermissoes("tsGrupoMenu", grupo);
}

void TfmUsuario::btExcluirTudoClick()
{
    const QString usuario = UsuarioDigitado(ui_->edUsuario);
    if (MostraPergunta(QStringLiteral("Tem certeza de que deseja excluir configurações de menu do usuário?"),
                       {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    db::Query apaga(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quApagaPersonalizado");
    apaga.SetSQLText("delete from AUGC71PE where PEUSUARIO = :USUARIO and PEID = 'P'");
    apaga.ParamByName("USUARIO").SetAsString(usuario);
    apaga.ExecSQL();
    ComitaPermissao();
    CarregaMenuItemPersonalizado(usuario);
}

void TfmUsuario::btSalvarPerfilClick()
{
    if (MostraPergunta(QStringLiteral("Tem certeza de que deseja herdar menu do usuário?") + "\n" +
                           QStringLiteral("Continuando a operação, será desconsiderada configuração de menu individual."),
                       {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    db::Query grava(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quGravaHeranca");
    grava.SetSQLText("update AUGC71PE set PENOMECAMPO = :HERDADO where PEUSUARIO = :USUARIO and PEID = 'H'"
                     " and PENOMEOBJETO = 'PERFILHERANCA'");
    grava.ParamByName("HERDADO").SetAsString(ui_->edHerdar->text().trimmed().toUpper());
    grava.ParamByName("USUARIO").SetAsString(UsuarioDigitado(ui_->edUsuario));
    grava.ExecSQL();
    ComitaPermissao();
}

void TfmUsuario::quPermissaoBeforePost(db::DataSet& ds)
{
    if (ds.FieldByName("PENATIVO").AsString().trimmed() == "S")
        ds.FieldByName("PENATIVO").SetAsString("A");   // a standard item the user has touched
    if (ds.State() == db::DataSetState::dsInsert &&
        QLatin1String(paginaPermissao_ ? paginaPermissao_ : "") == QLatin1String("tsMenuPersonalizado"))
        ds.FieldByName("PENOMEOBJETO").SetAsString("miPersonal" + ds.FieldByName("PECODIGO").AsString());
    QString morrel = ds.FieldByName("PECAMINHOMORREL").AsString().trimmed();
    if (!morrel.isEmpty()) {
        morrel.replace('\\', '/');
        if (!morrel.endsWith('/'))
            morrel += '/';
        ds.FieldByName("PECAMINHOMORREL").SetAsString(morrel);
        if (!QDir(morrel).exists())
            MostraAviso(QStringLiteral("Caminho de configuração do MorRel é inválido"), true);
    }
}
