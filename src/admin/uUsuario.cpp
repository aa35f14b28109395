/*
 * Runs the window where an administrator manages accounts, groups, table rights and price
 * permissions, with a reduced mode that shows the price permissions alone. The constructor sets up
 * datasets and grids first and wires the buttons last; showing the window then builds the user
 * columns and fills the lists. Scrolling the group query drives the two rights grids, which are
 * edited in memory and reach the database only on confirmation. The user grid differs: posting a
 * row saves it at once. The queries set up here share one connection and transaction, so writes
 * are committed retaining.
 */
#include "admin/uUsuario.h"
#include "core/uJanelasModulo.h"
#include "admin/uPermissoes.h"
#include "admin/uUsuarioPreview.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/Field.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "shared/uGlobal.h"
#include "shared/uTesteAutomatizado.h"
#include "ui_uUsuario.h"
#include <QAction>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QModelIndex>
#include <iterator>
#include <utility>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPair>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>
#include <QLatin1String>
#include <QList>
#include <QObject>
#include <QStringLiteral>
#include <QWidget>
#include <utility>

TfmUsuario* fmUsuario = nullptr;

namespace {

// Fails with a database error instead of dereferencing a null module. The constructor calls it in
// its initializer list, so building the window without the data module throws before any widget
// exists.
TdmGlobal& DmUsuario()
{
    if (!dmGlobal)
        throw db::EDatabaseError(QStringLiteral("Módulo de dados não criado."));
    return *dmGlobal;
}

// Without a data module the parameter reads as empty, so a comparison with a letter is simply
// false. EspecificoEmpresa then converts the empty text to 0, which matches neither 11, 21 nor 37.
QString ParamUsuario(const char* campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }
bool EspecificoEmpresa(int codigo) { return ParamUsuario("UGESPECIFICOEMPRESA").toInt() == codigo; }

// Which pages show by the permission mode (EA.UGPERMISSAOMENU).
struct PaginaPorModo {
    // Object name of the page, looked up with findChild by PaginasPorModo; a name the form lacks
    // is skipped without an error.
    const char* pagina;
    bool (*mostra)(const QString& modo);
};
// Mode "G" leaves tsGrupos and tsFiliais; "P" leaves tsMenuPersonalizado, tsPermissao and
// tsFiliais; any other value, an empty one included, leaves tsMenuPadrao, tsPermissao and
// tsFiliais.
const PaginaPorModo paginasPorModo[] = {
    {"tsGrupos", [](const QString& m) { return m == "G"; }},
    {"tsMenuPersonalizado", [](const QString& m) { return m == "P"; }},
    {"tsMenuPadrao", [](const QString& m) { return m != "P" && m != "G"; }},
    {"tsPermissao", [](const QString& m) { return m != "G"; }},
    {"tsFiliais", [](const QString&) { return true; }},
};

// The in-memory user list.
struct CampoListaUsuario {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    // The same mark tells UsuariosListar which columns to copy from AUGC01USER.
    bool flag;           // "S" shows "Sim", anything else "Não"
};
// A flag entry and USERNIVEL must carry the exact column name of AUGC01USER, because
// UsuariosListar reads the row by that same name. The us* fields and Senha1 are filled separately.
const CampoListaUsuario camposListaUsuario[] = {
    {"usUser", db::FieldType::ftString, 100, false},
    {"usFirstName", db::FieldType::ftString, 100, false},
    {"usLastName", db::FieldType::ftString, 50, false},
    {"usGrupo", db::FieldType::ftString, 50, false},
    {"USERLIBERADESCONTO", db::FieldType::ftString, 1, true},
    {"Senha1", db::FieldType::ftString, 50, false},
    {"USERLIBERACP", db::FieldType::ftString, 1, true},
    {"USERLIBERACR", db::FieldType::ftString, 1, true},
    {"USERLIBERALIMCREDITO", db::FieldType::ftString, 1, true},
    {"USERNIVEL", db::FieldType::ftInteger, 0, false},
    {"USERVISUALIZADASHBORD", db::FieldType::ftString, 1, true},
    {"NFBLOQUEIAEMISSAOCONF", db::FieldType::ftString, 200, true},
    {"PVLIBERACLICRED", db::FieldType::ftString, 200, true},
    {"USERLIBERANFCEPENDENTE", db::FieldType::ftString, 1, true},
    {"USERLIBERAVALORFAIXA", db::FieldType::ftString, 1, true},
};
// Copied into the list as "Sim"/"Não" rather than the stored letter.
bool FlagPorExtenso(const QString& campo) { return campo == "NFBLOQUEIAEMISSAOCONF" || campo == "PVLIBERACLICRED"; }

// Works as a marker as well as a mask: cdsUsuariosBeforePost takes a Senha1 equal to it as "not
// retyped" and leaves the stored password alone.
const QString senhaOculta = QStringLiteral("***");

// The columns appended to the user grid when the window shows, in this order.
struct ColunaAnexada {
    const char* campo;
    const char* titulo;
    // Asked again each time the columns are rebuilt, so a changed company parameter takes effect
    // the next time the window shows.
    bool (*quando)();
};
// A column added here is saved only if ColunasLiberacaoUsuario also lists its name; USERNIVEL is
// the one exception, handled as an integer in cdsUsuariosBeforePost.
const ColunaAnexada colunasAnexadas[] = {
    {"USERLIBERALIMCREDITO", "Lib. Alt. Lim. Cré.", [] { return true; }},
    {"USERVISUALIZADASHBORD", "Dashboard", [] { return true; }},
    {"USERLIBERACP", "Lib. CP", [] { return ParamUsuario("CPOPCAO") == "P" || ParamUsuario("CPOPCAO") == "3"; }},
    {"USERLIBERACR", "Lib. CR", [] { return ParamUsuario("CROPCAO") == "P"; }},
    {"USERNIVEL", "Nível", [] { return EspecificoEmpresa(37); }},
    {"PVLIBERACLICRED", "Lib. P.V. Lim. Cré.", [] { return ParamUsuario("PVLIBERACLICRED") == "Sim"; }},
    {"NFBLOQUEIAEMISSAOCONF", "NF Lib. S/Conf.", [] { return ParamUsuario("NFBLOQUEIAEMISSAOCONF") == "Sim"; }},
    {"USERLIBERANFCEPENDENTE", "Lib. NFCe Pendente", [] { return ParamUsuario("NFCE") == "S"; }},
    {"USERLIBERAVALORFAIXA", "Lib. Valor Faixa", [] { return EspecificoEmpresa(11); }},
};
// Only the first letter of the choice is stored, so the entries must keep distinct initials: "Sim"
// becomes "S", "Não" becomes "N" and the blank one stays empty.
const QStringList pickListFlag{"", QStringLiteral("Não"), "Sim"};

// A page of a tab widget shown or hidden.
void MostraPagina(QWidget* pagina, bool mostrar)
{
    // QTabWidget keeps its pages inside an internal QStackedWidget, so the tab widget is the
    // page's grandparent. A page placed anywhere else fails one of the casts and is left as it is.
    auto* pilha = qobject_cast<QStackedWidget*>(pagina->parentWidget());
    auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
    if (abas)
        abas->setTabVisible(abas->indexOf(pagina), mostrar);
}

void SelecionaPagina(QWidget* pagina)
{
    // Only the tab widget directly holding the page is switched, so reaching a page nested in
    // another takes one call per level, the outer page first.
    auto* pilha = qobject_cast<QStackedWidget*>(pagina->parentWidget());
    if (auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr)
        abas->setCurrentWidget(pagina);
}

// Typing in a name field upper-cases it, the cursor kept.
void MaiusculasAoDigitar(QLineEdit* edit, QObject* ctx)
{
    // textEdited fires for the user's typing and not for setText, so writing the upper-cased text
    // back does not call this handler again.
    ui::Connect(edit, &QLineEdit::textEdited, ctx, [edit](const QString& texto) {
        // The position is read before setText, which moves the cursor to the end; without this, a
        // letter typed in the middle of a name would throw the cursor past the last one.
        const int cursor = edit->cursorPosition();
        edit->setText(texto.toUpper());
        edit->setCursorPosition(cursor);
    });
}

// Gives the caller an unopened query of its own on the shared connection and transaction;
// parameters still have to be set, and a write still needs ComitaUsuario.
std::unique_ptr<db::Query> ConsultaUsuario(const QString& sql)
{
    TdmGlobal& dm = DmUsuario();
    auto q = std::make_unique<db::Query>(&dm.Database1, &dm.IBTransaction1, "quUsuarioAux");
    q->SetSQLText(sql);
    return q;
}

void ComitaUsuario()
{
    // A retaining commit makes the change permanent but keeps the transaction context alive, so
    // the window's other open queries are not closed under the grids.
    if (DmUsuario().IBTransaction1.InTransaction())
        DmUsuario().IBTransaction1.CommitRetaining();
}

} // namespace

// precoSomente_ is set in the initializer list because FormCreate, called from the body, already
// chooses the pages by it.
TfmUsuario::TfmUsuario(QWidget* parent, bool precoSomente)
    : ui::Form("fmUsuario", parent),
      cdsUsuarios("cdsUsuarios"),
      cdsPermissoesRole("cdsPermissoesRole"),
      cdsPermissoesPreview("cdsPermissoesPreview"),
      quGrupos(&DmUsuario().Database1, &DmUsuario().IBTransaction1, "quGrupos"),
      quDireitosGrupo(&DmUsuario().Database1, &DmUsuario().IBTransaction1, "quDireitosGrupo"),
      quPermissaoPreco(&DmUsuario().Database1, &DmUsuario().IBTransaction1, "quPermissaoPreco"),
      quPermissoesCadastradas(&DmUsuario().Database1, &DmUsuario().IBTransaction1, "quPermissoesCadastradas"),
      quPermissao(&DmUsuario().Database1, &DmUsuario().IBTransaction1, "quPermissao"),
      ui_(std::make_unique<Ui::TfmUsuario>()),
      preview_(std::make_unique<TBancoPreview>()),
      precoSomente_(precoSomente)
{
    // The widgets must exist before FormCreate, which adds columns to the grids and hides or
    // selects pages.
    ui_->setupUi(this);
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    FormCreate();
    PreparaPermissoes();
    // Comes after FormCreate so that the in-memory datasets handed over already have their fields.
    BindFields({&cdsUsuarios, &quGrupos, &quDireitosGrupo, &quPermissaoPreco, &quPermissoesCadastradas,
                &cdsPermissoesRole, &quPermissao, &cdsPermissoesPreview});

    ui::OnClick(ui_->btAdicionar, this, [this] { btAdicionarClick(); });
    ui::OnClick(ui_->btProcurar, this, [this] { btProcurarClick(); });
    ui::OnClick(ui_->btModificar, this, [this] { btModificarClick(); });
    ui::OnClick(ui_->btDeletar, this, [this] { btDeletarClick(); });
    ui::OnClick(ui_->btCriar, this, [this] { btCriarClick(); });
    ui::OnClick(ui_->btDeletarGrupo, this, [this] { btDeletarGrupoClick(); });
    ui::OnClick(ui_->ckApenasPermissao, this, [this] { UsuariosListar(); });
    // With an empty or closed list the name field keeps what was typed, and the search runs on
    // that.
    ui_->dbgUsuarios->OnDblClick = [this] {
        if (cdsUsuarios.Active() && !cdsUsuarios.IsEmpty())
            ui_->edUsuario->setText(cdsUsuarios.FieldByName("usUser").AsString().trimmed());
        btProcurarClick();
    };
    MaiusculasAoDigitar(ui_->edUsuario, this);
    MaiusculasAoDigitar(ui_->edNomeGrupo, this);
    ui::Connect(ui_->edUsuario, &QLineEdit::editingFinished, this, [this] { edUsuarioExit(); });
    ui::Connect(ui_->edNomeGrupo, &QLineEdit::editingFinished, this,
                [this] { ui_->edNomeGrupo->setText(RemoveMascaraAcento(ui_->edNomeGrupo->text())); });
    ui::OnClick(ui_->btnOK, this, [this] { btnOKClick(); });
    ui::OnClick(ui_->btnRetira, this, [this] { btnRetiraClick(); });
    ui::OnClick(ui_->btSelecionarTudo, this, [this] { MarcaModulos(true); });
    ui::OnClick(ui_->btLimpar, this, [this] { MarcaModulos(false); });
    ui::OnClick(ui_->ckFiltrarUsuario, this, [this] { UsuariosListarPermissao(); });
    ui::OnClick(ui_->btnConfirmar, this, [this] { btnConfirmarClick(); });
    // The group box has no double-click signal, so eventFilter watches for the event that switches
    // the advanced mode.
    ui_->gbIncluirPermissoes->installEventFilter(this);
    // the system's and the report viewer's rights grids behave alike
    for (auto [grade, ds] : {std::pair{ui_->dbgPermissoesRole, &cdsPermissoesRole},
                             std::pair{ui_->dbgPermissoesPreview, &cdsPermissoesPreview}}) {
        // The clicked row is passed on because the dataset's own cursor may still be on another
        // one; AlternaFlag moves it there first. The bounds test protects the access to Columns.
        ui::Connect(grade, &QAbstractItemView::clicked, this, [this, grade, ds](const QModelIndex& indice) {
            const int coluna = indice.column();
            if (coluna >= 0 && coluna < grade->ColumnCount())
                AlternaFlag(*ds, indice.row(), grade->Columns(coluna).FieldName);
        });
        // A key that yields no text, such as Shift alone, changes nothing. The "Tabela" column is
        // left out so that letters typed there go into the name instead of toggling a flag.
        grade->OnKeyDown = [this, grade, ds](QKeyEvent* tecla) {
            ui::GridColumn* coluna = grade->CurrentColumn();
            if (coluna && coluna->FieldName != "Tabela" && !tecla->text().isEmpty() && ds->Active())
                AlternaFlag(*ds, ds->CurrentRowIndex(), coluna->FieldName);
        };
    }
    for (const auto& [texto, marcar] : {std::pair{"Marcar Tudo", true}, std::pair{"Desmarcar Tudo", false}}) {
        auto* acao = new QAction(QString::fromUtf8(texto), ui_->dbgPermissoesRole);
        ui_->dbgPermissoesRole->addAction(acao);
        const bool m = marcar;
        ui::OnTriggered(acao, this, [this, m] { MarcaTudoGrupo(m); });
    }
    // Only switches the filter on or off: the OnFilterRecord set in FormCreate reads the edit
    // itself. Text made only of spaces counts as no filter.
    ui::Connect(ui_->edFiltroTabela, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (!cdsPermissoesRole.Active())
            return;
        cdsPermissoesRole.SetFiltered(!texto.trimmed().isEmpty());
    });
    // Connected after FormCreate has chosen the starting pages, so that choice does not open the
    // groups. They are read again each time the user comes to the tsGrupos page.
    ui::Connect(ui_->pcPrincipal, &QTabWidget::currentChanged, this, [this](int) {
        if (ui_->pcPrincipal->currentWidget() == ui_->tsGrupos) {
            SelecionaPagina(ui_->tsGrupoCadastro);
            AbreGrupos();
        }
    });
}

// Defaulted here and not in the class because the unique_ptr members need the complete types, such
// as Ui::TfmUsuario, to destroy them.
TfmUsuario::~TfmUsuario() = default;

// A rights grid: flags shown as boxes, toggled by a click or a key.
void TfmUsuario::PreparaGradeDireitos(db::MemTable& ds, ui::DBGrid& grade)
{
    // Both rights tables get the same field names, which lets AlternaFlag work on either of them
    // and btnConfirmarClick collect both in the same way.
    ds.AddField("Tabela", db::FieldType::ftString, 400);
    for (const char* flag : {"insercao", "alteracao", "exclusao", "visualizacao"})
        ds.AddField(flag, db::FieldType::ftBoolean).OnGetText = [](db::Field& f, QString& texto, bool) {
            texto = f.AsBoolean() ? QStringLiteral("\u2611") : QStringLiteral("\u2610");
        };
    // Kept out of the grid on purpose: it holds the table's database name, and an empty value
    // marks a row the user added by hand.
    ds.AddField("TabelaBanco", db::FieldType::ftString, 500);
    grade.AddColumn("Tabela", QStringLiteral("Tabela"), 170);
    for (const auto& [campo, titulo] : {std::pair{"visualizacao", "Visualização"}, {"insercao", "Inserção"},
                                        {"alteracao", "Alteração"}, {"exclusao", "Exclusão"}}) {
        ui::GridColumn& c = grade.AddColumn(campo, QString::fromUtf8(titulo), 74);
        // The cell editor stays closed on the flags; they change through AlternaFlag, from a click
        // or a key.
        c.ReadOnly = true;
        c.Alignment = Qt::AlignCenter;
    }
}

void TfmUsuario::FormCreate()
{
    TraceScope t("[TfmUsuario.FormCreate]");
    for (const CampoListaUsuario& c : camposListaUsuario) {
        db::Field& f = cdsUsuarios.AddField(c.nome, c.tipo, c.tamanho);
        if (c.flag)
            f.OnGetText = [](db::Field& campo, QString& texto, bool exibir) {
                // Testing the first letter covers both forms held in the list: "S" and "Sim" show
                // "Sim", while "N", "Não" and an empty value show "Não". Outside display the raw
                // text is given.
                if (exibir)
                    texto = campo.AsString().left(1) == "S" ? QStringLiteral("Sim") : QStringLiteral("Não");
                else
                    texto = campo.AsString();
            };
    }
    // what was typed is never shown back: a stored release password is "***", a typed one is masked too
    cdsUsuarios.FieldByName("Senha1").OnGetText = [](db::Field& campo, QString& texto, bool exibir) {
        texto = campo.AsString();
        if (exibir && !texto.isEmpty())
            texto = senhaOculta;
    };
    cdsUsuarios.SetIndexFieldNames("usUser");
    // UsuariosListar posts rows too, so the handler depends on listando_ to tell loading from a
    // change by the user.
    cdsUsuarios.BeforePost = [this](db::DataSet& ds) { cdsUsuariosBeforePost(ds); };

    // The role name is a padded CHAR column in Firebird, which is why NOME is trimmed wherever it
    // is read.
    quGrupos.SetSQLText("select rdb$role_name as NOME from rdb$roles where rdb$role_name <> 'RDB$ADMIN' order by 1");
    // Moving to another group is what refreshes the name field, the rights list and both rights
    // grids; no other code needs to load them one by one.
    quGrupos.AfterScroll = [this](db::DataSet&) { GruposAfterScroll(); };
    // Each privilege is a row of its own, so a group that may both read and change a table takes
    // two lines here. The editable grids fold them into one row of flags instead.
    quDireitosGrupo.SetSQLText(
        "select rdb$relation_name as TABELA, rdb$privilege as PERMISSAO from rdb$user_privileges"
        " where rdb$user = :GRUPO and rdb$user_type = 13"
        " and rdb$relation_name not in ('EA', 'EALOGPARAMS', 'ARQLOG', 'AUGC01', 'AUGC71PE')"
        " and rdb$relation_name not starting with 'RDB$' and rdb$privilege not starting with 'R'"
        " order by rdb$relation_name");
    // No fields are added to this query by hand, so the formatter is attached after each opening,
    // which happens at every change of group.
    quDireitosGrupo.AfterOpen = [](db::DataSet& ds) {
        ds.FieldByName("PERMISSAO").OnGetText = [](db::Field& campo, QString& texto, bool) {
            texto = DescricaoPermissao(campo.AsString());
        };
    };
    ui_->dbgGrupos->ReadOnly = true;
    ui_->dbgGrupos->AddColumn("NOME", QStringLiteral("Nome do Grupo"));
    ui_->dbgDireitosGrupo->ReadOnly = true;
    ui_->dbgDireitosGrupo->AddColumn("TABELA", QStringLiteral("Tabela"), 260);
    ui_->dbgDireitosGrupo->AddColumn("PERMISSAO", QStringLiteral("Permissão"), 160);

    // FILTRAR at 0 makes the first test true and lists every user whatever USUARIO holds; at 1
    // only the rows of USUARIO pass.
    quPermissoesCadastradas.SetSQLText(
        "select rdb$user as USUARIO, rdb$privilege as PERMISSAO, rdb$relation_name as TABELAS"
        " from rdb$user_privileges where (:FILTRAR = 0 or rdb$user = :USUARIO) order by rdb$user, rdb$relation_name");
    ui_->dbgPermissoesCadastradas->ReadOnly = true;
    ui_->dbgPermissoesCadastradas->AddColumn("USUARIO", QStringLiteral("Usuário"), 160);
    ui_->dbgPermissoesCadastradas->AddColumn("PERMISSAO", QStringLiteral("Permissão"), 80);
    ui_->dbgPermissoesCadastradas->AddColumn("TABELAS", QStringLiteral("Tabelas"), 260);

    PreparaGradeDireitos(cdsPermissoesRole, *ui_->dbgPermissoesRole);
    PreparaGradeDireitos(cdsPermissoesPreview, *ui_->dbgPermissoesPreview);
    ui_->dbgPermissoesPreview->Columns(0).ReadOnly = true;   // its rows are the viewer's tables, never typed
    MostraPagina(ui_->tsPermissoesPreview, false);   // shown once the report viewer's database opens
    // "Tabela" is typed only on a row of the user's own
    cdsPermissoesRole.FieldByName("Tabela").OnValidate = [this](db::Field&) {
        if (!cdsPermissoesRole.FieldByName("TabelaBanco").AsString().isEmpty())
            throw db::EAbort();
    };
    // Matches any part of the name regardless of case: "cli" keeps a row called "Clientes". The
    // edit is read at each call, not when the filter is switched on.
    cdsPermissoesRole.OnFilterRecord = [this](db::DataSet& ds) {
        return ds.FieldByName("Tabela").AsString().contains(ui_->edFiltroTabela->text().trimmed(), Qt::CaseInsensitive);
    };

    PreparaPermissaoPreco();
    // Returns before PaginasPorModo, which would hide tsUsuariosPermissao, the one page this mode
    // leaves to work with.
    if (precoSomente_) {
        MostraPagina(ui_->tsGrupos, false);
        ui_->laUsuario->hide();
        ui_->edUsuario->hide();
        for (QWidget* p : {ui_->tsCadastro, ui_->tsPermissao, ui_->tsMenuPadrao, ui_->tsMenuPersonalizado, ui_->tsFiliais})
            MostraPagina(p, false);
        SelecionaPagina(ui_->tsUsuariosPermissao);
        return;
    }
    PaginasPorModo();
    // tsUsuarios first and tsCadastro second, so both the outer and the inner tab widget start on
    // the right page.
    SelecionaPagina(ui_->tsUsuarios);
    SelecionaPagina(ui_->tsCadastro);
}

void TfmUsuario::PaginasPorModo()
{
    const QString modo = ParamUsuario("UGPERMISSAOMENU");
    for (const PaginaPorModo& p : paginasPorModo)
        if (auto* pagina = findChild<QWidget*>(p.pagina))
            MostraPagina(pagina, p.mostra(modo));
    // The price permissions belong to the reduced window opened by SelecionaUsuarioPermissaoPreco,
    // so the full window hides their page in every mode.
    MostraPagina(ui_->tsUsuariosPermissao, false);
}

// The price-permission rows: kind "V", numbered by its rule, the subject upper-cased, each post kept at once.
void TfmUsuario::PreparaPermissaoPreco()
{
    quPermissaoPreco.SetSQLText("Select * From augc71pe where peId = 'V'");
    usPermissaoPreco.InsertSQL = QStringList{
        "insert into AUGC71PE (PECODIGO, PEID, PEUSUARIO) values (:PECODIGO, :PEID, :PEUSUARIO)"};
    // The key is made of the same columns that can change, so the row is found by its OLD_ values;
    // searching by the new PEUSUARIO would miss the row being renamed.
    usPermissaoPreco.ModifySQL = QStringList{
        "update AUGC71PE set PECODIGO = :PECODIGO, PEID = :PEID, PEUSUARIO = :PEUSUARIO where PECODIGO = :OLD_PECODIGO"
        " and PEID = :OLD_PEID and PEUSUARIO = :OLD_PEUSUARIO"};
    usPermissaoPreco.DeleteSQL = QStringList{
        "delete from AUGC71PE where PECODIGO = :OLD_PECODIGO and PEID = :OLD_PEID and PEUSUARIO = :OLD_PEUSUARIO"};
    quPermissaoPreco.UpdateObject = &usPermissaoPreco;
    // Gives a new row the same kind the SELECT filters by; with another value it would be missing
    // at the next opening.
    quPermissaoPreco.OnNewRecord = [](db::DataSet& ds) { ds.FieldByName("PEID").SetAsString("V"); };
    quPermissaoPreco.BeforePost = [](db::DataSet& ds) {
        ds.FieldByName("PEUSUARIO").SetAsString(ds.FieldByName("PEUSUARIO").AsString().trimmed().toUpper());
        // The number is drawn only for an insert; an edited row keeps its PECODIGO.
        if (ds.State() == db::DataSetState::dsInsert)
            ds.FieldByName("PECODIGO").SetAsInteger(CodigoPermissaoPreco());
    };
    // Commits after each post or delete, so closing the window leaves no price permission pending
    // in the shared transaction.
    auto comita = [](db::DataSet&) { ComitaUsuario(); };
    quPermissaoPreco.AfterPost = comita;
    quPermissaoPreco.AfterDelete = comita;
    ui_->dbgPermissaoPreco->AddColumn("PEUSUARIO", QStringLiteral("Usuário"), 300);
}

void TfmUsuario::FormShow()
{
    TraceScope t("[TfmUsuario.FormShow]");
    if (precoSomente_) {
        // Closing first forces a fresh read when the window is shown again.
        quPermissaoPreco.Close();
        quPermissaoPreco.Open();
        return;
    }
    // The columns come before the list because their conditions depend on parameters that may have
    // changed since the last showing.
    MontaColunasUsuarios();
    ui_->cbTabelaIndividual->clear();
    // The blank first item stands for "no single table": btnOKClick and btnRetiraClick then act on
    // the ticked modules only.
    ui_->cbTabelaIndividual->addItem(QString());
    ui_->cbTabelaIndividual->addItems(CarregarTabelas());
    FormActivate();
    // In mode "G" the tsPermissao page is hidden, so its query is not run.
    if (ParamUsuario("UGPERMISSAOMENU") != "G")
        UsuariosListarPermissao();
    // Abrir's result decides the page, so a viewer database that does not open costs only this tab
    // and the rest of the window goes on.
    MostraPagina(ui_->tsPermissoesPreview, preview_->Abrir());
}

void TfmUsuario::FormActivate()
{
    TraceScope t("[TfmUsuario.FormActivate]");
    CarregaGrupos();
    DmUsuario().SetaPropriedades(DmUsuario().IBSecurity);
    UsuariosListar();
    SelecionaPagina(ui_->tsCadastro);
}

// Only the datasets are closed and the requested action is left as it came. FormShow fills the
// user list again, and CreateDataSet is called there because the table is found inactive.
void TfmUsuario::FormClose(ui::CloseAction& action)
{
    (void)action;
    cdsUsuarios.Close();
    quDireitosGrupo.Close();
    quGrupos.Close();
    quPermissaoPreco.Close();
    quPermissoesCadastradas.Close();
    cdsPermissoesRole.Close();
    cdsPermissoesPreview.Close();
}

// "Grupo" offers the groups only: another role's text would reach the grant and the middle name.
void TfmUsuario::CarregaGrupos()
{
    // clear() would lose the choice, so the text is saved and put back after the names are
    // reloaded.
    const QString atual = ui_->cbGrupo->currentText();
    ui_->cbGrupo->clear();
    ui_->cbGrupo->addItems(GruposBanco());
    ui_->cbGrupo->setCurrentText(atual);
}

void TfmUsuario::MontaColunasUsuarios()
{
    ui::DBGrid& g = *ui_->dbgUsuarios;
    // Starts from no columns, otherwise each showing would append the whole set once more.
    g.ClearColumns();
    struct Fixa { const char* campo; const char* titulo; int largura; };
    for (const Fixa& f : {Fixa{"usUser", "Nome de Usuário", 130}, Fixa{"usFirstName", "Primeiro Nome", 120},
                          Fixa{"usLastName", "Último Nome", 120}, Fixa{"usGrupo", "Grupo", 110}})
        g.AddColumn(f.campo, QString::fromUtf8(f.titulo), f.largura).ReadOnly = true;
    ui::GridColumn& desconto = g.AddColumn("USERLIBERADESCONTO", QStringLiteral("Libera Desconto"));
    desconto.PickList = pickListFlag;
    // Hidden rather than left out: cdsUsuariosBeforePost uses this column's position as the start
    // of those it saves, so it must exist even for other companies.
    desconto.Visible = EspecificoEmpresa(21);
    g.AddColumn("Senha1", QStringLiteral("Senha Lib."));
    for (const ColunaAnexada& c : colunasAnexadas) {
        if (!c.quando())
            continue;
        ui::GridColumn& coluna = g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
        coluna.Alignment = Qt::AlignCenter;
        // USERNIVEL is an integer typed freely; the other appended columns accept one of the three
        // listed answers.
        if (QLatin1String(c.campo) != QLatin1String("USERNIVEL"))
            coluna.PickList = pickListFlag;
    }
    g.ApplyColumns();
}

void TfmUsuario::UsuariosListar()
{
    TraceScope t("[TfmUsuario.UsuariosListar]");
    // Keeps cdsUsuariosBeforePost from writing every loaded row back to the database. The guard
    // clears the flag on the early return and on an exception too; left set, the user's own
    // changes would never be saved.
    listando_ = true;
    auto fim = qScopeGuard([this] { listando_ = false; });
    if (cdsUsuarios.Active())
        cdsUsuarios.EmptyTable();
    else
        cdsUsuarios.CreateDataSet();
    QList<db::UserInfo> usuarios;
    try {
        usuarios = ListarUsuarios();
    } catch (const std::exception& e) {
        // without the security service (no server) the list stays empty; the rest of the window works
        TratarExcecaoBanco("TfmUsuario.UsuariosListar", e);
        return;
    }
    // Both helper queries are created once and reused for each account, which is why they are
    // closed before the next parameter value is used.
    auto privilegios = ConsultaUsuario("select count(*) from rdb$user_privileges where rdb$user = :USUARIO");
    auto linha = ConsultaUsuario("select * from AUGC01USER where trim(USERNOME) = :USUARIO");
    cdsUsuarios.DisableControls();
    auto reabilita = qScopeGuard([this] { cdsUsuarios.EnableControls(); });
    for (const db::UserInfo& u : usuarios) {
        const QString nome = u.UserName.trimmed();
        // Tested before Append, so an account without privileges is skipped without leaving a
        // half-filled row in the list.
        if (ui_->ckApenasPermissao->isChecked()) {
            privilegios->ParamByName("USUARIO").SetValue(nome.toUpper());
            privilegios->Open();
            const bool tem = privilegios->Fields(0).AsInteger() > 0;
            privilegios->Close();
            if (!tem)
                continue;
        }
        const QString grupo = u.MiddleName.trimmed();
        cdsUsuarios.Append();
        linha->ParamByName("USUARIO").SetValue(nome);
        linha->Open();
        // An account the server knows but AUGC01USER does not gets its row created here; its flags
        // stay unset in this listing and are read from the table the next time.
        if (linha->IsEmpty()) {
            GaranteUsuarioTabela(nome, grupo);
        } else {
            // The account's middle name on the server holds the group and wins: when USERGRUPO
            // differs, the table is corrected to match it, as part of merely listing.
            if (linha->FieldByName("USERGRUPO").AsString().trimmed() != grupo) {
                auto grava = ConsultaUsuario("update AUGC01USER set USERGRUPO = :GRUPO where USERCODIGO = :CODIGO");
                grava->ParamByName("GRUPO").SetValue(grupo);
                grava->ParamByName("CODIGO").SetValue(linha->FieldByName("USERCODIGO").AsInteger());
                grava->ExecSQL();
                ComitaUsuario();
            }
            for (const CampoListaUsuario& c : camposListaUsuario) {
                const QString campo = QString::fromLatin1(c.nome);
                if (!c.flag && campo != "USERNIVEL")
                    continue;
                const db::Field& origem = linha->FieldByName(campo);
                if (campo == "USERNIVEL") {
                    // A null level stays null in the list instead of becoming 0, and
                    // cdsUsuariosBeforePost writes it back as null.
                    if (!origem.IsNull())
                        cdsUsuarios.FieldByName(campo).SetAsInteger(origem.AsInteger());
                } else if (FlagPorExtenso(campo)) {
                    // Only an exact "S" becomes "Sim"; a null or any other letter becomes "Não".
                    // On saving, the first letter turns them back into "S" and "N".
                    cdsUsuarios.FieldByName(campo).SetAsString(origem.AsString() == "S" ? QStringLiteral("Sim")
                                                                                       : QStringLiteral("Não"));
                } else {
                    cdsUsuarios.FieldByName(campo).SetAsString(origem.AsString());
                }
            }
            // The stored password itself never enters the list: the mask only tells that there is
            // one, and an empty cell that there is none.
            if (!linha->FieldByName("USERSENHA1").AsString().trimmed().isEmpty())
                cdsUsuarios.FieldByName("Senha1").SetAsString(senhaOculta);
        }
        linha->Close();
        cdsUsuarios.FieldByName("usUser").SetAsString(nome);
        cdsUsuarios.FieldByName("usFirstName").SetAsString(u.FirstName.trimmed());
        cdsUsuarios.FieldByName("usLastName").SetAsString(u.LastName.trimmed());
        cdsUsuarios.FieldByName("usGrupo").SetAsString(grupo);
        cdsUsuarios.Post();
    }
    cdsUsuarios.First();
}

// A row of the grid saved: each visible flag column written to the user's row, then the release password.
void TfmUsuario::cdsUsuariosBeforePost(db::DataSet& ds)
{
    // Rows posted by UsuariosListar come from the database and have nothing to save.
    if (listando_)
        return;
    TraceScope t("[TfmUsuario.cdsUsuariosBeforePost]");
    const QString usuario = ds.FieldByName("usUser").AsString().trimmed();
    ui::DBGrid& g = *ui_->dbgUsuarios;
    bool aPartirDoDesconto = false;
    for (int i = 0; i < g.ColumnCount(); ++i) {
        const ui::GridColumn& c = g.Columns(i);
        // Stays true from the USERLIBERADESCONTO column onwards, so the name and group columns
        // before it are never written.
        aPartirDoDesconto = aPartirDoDesconto || c.FieldName == "USERLIBERADESCONTO";
        if (!aPartirDoDesconto || !c.Visible || c.FieldName == "Senha1")
            continue;
        const bool inteiro = c.FieldName == "USERNIVEL";
        // The field name is joined into the SQL text below, so it must belong to the known list;
        // USERNIVEL passes as the integer case.
        if (!inteiro && !ColunasLiberacaoUsuario().contains(c.FieldName))
            continue;
        const db::Field& f = ds.FieldByName(c.FieldName);
        // the column name comes from this window's own list, never from the user
        auto grava = ConsultaUsuario("update AUGC01USER set " + c.FieldName + " = :VALOR where trim(USERNOME) = :USUARIO");
        // "Sim" is saved as "S", "Não" as "N" and a blank as an empty text; a cleared level goes
        // in as null, not 0.
        grava->ParamByName("VALOR").SetValue(inteiro ? (f.IsNull() ? QVariant() : QVariant(f.AsInteger()))
                                                     : QVariant(f.AsString().left(1)));
        grava->ParamByName("USUARIO").SetValue(usuario);
        grava->ExecSQL();
        // Each column is committed on its own, so an error in a later one leaves the earlier ones
        // already saved.
        ComitaUsuario();
    }
    db::Field& senha = ds.FieldByName("Senha1");
    // Any value but the mask was typed by the user, an emptied cell included, and is handed on to
    // be saved.
    if (senha.AsString() != senhaOculta) {
        GravaSenhaLiberacao(usuario, senha.AsString());
        // The mask replaces the typed text once it is saved, so the password does not stay in the
        // list and the next post of this row does not save it again. An emptied cell stays empty
        // to show there is none.
        if (!senha.AsString().isEmpty())
            senha.SetAsString(senhaOculta);
    }
}

// A refused name shows its message and changes nothing; digits only also clear the field.
void TfmUsuario::CriticaNome(const QString& critica, bool grupo)
{
    if (critica.isEmpty())
        return;
    QLineEdit* campo = grupo ? ui_->edNomeGrupo : ui_->edUsuario;
    // The decision rests on the wording of the message, so rephrasing "apenas números" where it is
    // produced would stop the field from being cleared.
    if (critica.contains(QStringLiteral("apenas números")))
        campo->clear();
    campo->setFocus();
    // The callers have no return after CriticaNome and count on the true argument to end the
    // operation here; passing false would let a refused name go on.
    MostraAviso(critica, true);
}

void TfmUsuario::edUsuarioExit()
{
    // editingFinished comes on Enter as well as on leaving the field, so the name is normalised
    // before a button reads it.
    ui_->edUsuario->setText(RemoveMascaraAcento(ui_->edUsuario->text()));
    if (ui_->pcUsuario->currentWidget() == ui_->tsMenuPadrao)
        SelecionaPagina(ui_->tsCadastro);
}

bool TfmUsuario::RoleExists(const QString& nome)
{
    // The name is compared as given, without changing its case, so callers pass it trimmed and
    // upper-cased as the group buttons do.
    auto q = ConsultaUsuario("select count(*) from rdb$roles where rdb$role_name = :NOME");
    q->ParamByName("NOME").SetValue(nome);
    q->Open();
    return q->Fields(0).AsInteger() > 0;
}

void TfmUsuario::SetaRoleUsuario(const QString& usuario, const QString& grupo)
{
    TraceScope t("[TfmUsuario.SetaRoleUsuario]");
    ConcedeGrupoUsuario(usuario, grupo);
    CarregaGrupos();
}

// On a database opened without a server there are no accounts to add, find, change or delete: said once, in
// the user's words, and nothing else runs.
void TfmUsuario::SemServidorRecusa()
{
    if (!UsuariosNoServidor())
        MostraAviso(AvisoUsuariosSemServidor(), true);
}

void TfmUsuario::btAdicionarClick()
{
    TraceScope t("[TfmUsuario.btAdicionarClick]");
    CriticaNome(CriticaNomeUsuario(ui_->edUsuario->text()), false);
    const QString nome = ui_->edUsuario->text().trimmed().toUpper();
    const QString grupo = ui_->cbGrupo->currentText().trimmed().toUpper();
    // Checked before the account is created, so a mistyped group does not leave a user behind
    // without one.
    if (!grupo.isEmpty() && !GrupoExiste(grupo))
        MostraAviso(QStringLiteral("Grupo inexistente: ") + grupo + QStringLiteral(". Operação abortada."), true);
    SemServidorRecusa();
    // Runs after success and after failure alike, so the grid shows what the server really holds.
    // It is called by hand and not from a scope guard because UsuariosListar may throw, which a
    // destructor must not do.
    auto depois = [this] {
        UsuariosListar();
        ui::Guard([this] { btProcurarClick(); });
    };
    try {
        ui::BusyCursor ampulheta;
        quDireitosGrupo.Close();
        // The third value is the group: it travels as the account's middle name, which
        // btProcurarClick and UsuariosListar read back as the group.
        AdicionarUsuario({nome, ui_->edPrimeiroNome->text().trimmed(), grupo, ui_->edUltimoNome->text().trimmed(), false},
                         ui_->edSenha->text());
        CarregaGrupos();
        MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
    } catch (...) {
        depois();
        throw;
    }
    depois();
}

void TfmUsuario::btProcurarClick()
{
    TraceScope t("[TfmUsuario.btProcurarClick]");
    const QString nome = ui_->edUsuario->text().trimmed().toUpper();
    if (nome.isEmpty()) {
        ui_->edUsuario->setFocus();
        MostraAviso(QStringLiteral("Informe o nome do usuário"));
        MostraAviso(QStringLiteral("Você deve informar o nome para procurar."), true);
    }
    SemServidorRecusa();
    for (const db::UserInfo& u : ListarUsuarios())
        if (u.UserName.trimmed().toUpper() == nome) {
            ui_->edPrimeiroNome->setText(u.FirstName.trimmed());
            ui_->edUltimoNome->setText(u.LastName.trimmed());
            ui_->cbGrupo->setCurrentText(u.MiddleName.trimmed());
            // The password cannot be read back from the server; leaving the field blank makes a
            // later btModificarClick keep the current one.
            ui_->edSenha->clear();
            return;
        }
    // Reached only when no account has this name; the other fields keep what they had.
    MostraAviso(QStringLiteral("Usuário não possui permissões!"));
}

// A blank password keeps the one the server has.
void TfmUsuario::btModificarClick()
{
    TraceScope t("[TfmUsuario.btModificarClick]");
    const QString nome = ui_->edUsuario->text().trimmed().toUpper();
    if (nome.isEmpty()) {
        ui_->edUsuario->setFocus();
        MostraAviso(QStringLiteral("Informe o nome do usuário"), true);
    }
    SemServidorRecusa();
    const QString grupo = ui_->cbGrupo->currentText().trimmed().toUpper();
    try {
        ui::BusyCursor ampulheta;
        AlterarUsuario({nome, ui_->edPrimeiroNome->text().trimmed(), grupo, ui_->edUltimoNome->text().trimmed(), false},
                       ui_->edSenha->text());
        CarregaGrupos();
    } catch (...) {
        // The list is reloaded before the error goes on, since part of the change may already have
        // been made.
        UsuariosListar();
        throw;
    }
    quDireitosGrupo.Close();
    UsuariosListar();
    // Searches again so that the fields show the values read from the server rather than those
    // typed, and the password field ends up blank.
    btProcurarClick();
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
}

void TfmUsuario::btDeletarClick()
{
    TraceScope t("[TfmUsuario.btDeletarClick]");
    const QString nome = ui_->edUsuario->text().trimmed().toUpper();
    // Compared after trimming and upper-casing, so "sysdba" typed in any case is refused too,
    // before the server is contacted.
    if (nome == "SYSDBA" || nome == "SYSTEMUSER")
        MostraAviso(QStringLiteral("Você não pode excluir este usuário"), true);
    if (nome.isEmpty()) {
        ui_->edUsuario->setFocus();
        MostraAviso(QStringLiteral("Informe o nome do usuário"), true);
    }
    SemServidorRecusa();
    try {
        ui::BusyCursor ampulheta;
        quDireitosGrupo.Close();
        ExcluirUsuario(nome);
    } catch (...) {
        UsuariosListar();
        throw;
    }
    // Emptied only after a successful deletion; on an error the name stays in place for another
    // attempt.
    for (QLineEdit* e : {ui_->edUsuario, ui_->edPrimeiroNome, ui_->edUltimoNome, ui_->edSenha})
        e->clear();
    ui_->cbGrupo->setCurrentText(QString());
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
    UsuariosListar();
}

// ---------------------------------------------------------------- groups

void TfmUsuario::AbreGrupos()
{
    quGrupos.Close();
    quGrupos.Open();
    // With no group left there is nothing to list, so the rights query is closed instead of
    // keeping the rows of the last one.
    if (quGrupos.IsEmpty())
        quDireitosGrupo.Close();
}

void TfmUsuario::GruposAfterScroll()
{
    const QString grupo = quGrupos.FieldByName("NOME").AsString().trimmed();
    ui_->edNomeGrupo->setText(grupo);
    // The query is closed before its parameter changes and opened again, otherwise the rights of
    // the previous group would remain on show.
    quDireitosGrupo.Close();
    quDireitosGrupo.ParamByName("GRUPO").SetValue(grupo);
    quDireitosGrupo.Open();
    abrePermissoesRole();
}

void TfmUsuario::btCriarClick()
{
    TraceScope t("[TfmUsuario.btCriarClick]");
    const QString grupo = ui_->edNomeGrupo->text().trimmed().toUpper();
    CriticaNome(CriticaNomeGrupo(grupo), true);
    if (RoleExists(grupo))
        MostraAviso(QStringLiteral("Este grupo já existe. Operação abortada."), true);
    // Any answer other than "Sim" cancels, so the button text and this comparison must stay the
    // same.
    if (MostraPergunta(QStringLiteral("Você realmente deseja criar o grupo ") + grupo, {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    CriarGrupo(grupo);
    CarregaGrupos();
    AbreGrupos();
}

void TfmUsuario::btDeletarGrupoClick()
{
    TraceScope t("[TfmUsuario.btDeletarGrupoClick]");
    const QString grupo = ui_->edNomeGrupo->text().trimmed().toUpper();
    // The name comes from the edit and not from the selected grid row, so it may be anything
    // typed; it must match an existing role.
    if (grupo.isEmpty() || !RoleExists(grupo))
        MostraAviso(QStringLiteral("Não existe grupo para excluir. Operação abortada."), true);
    if (MostraPergunta(QStringLiteral("Você realmente deseja excluir o grupo ") + grupo, {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    quDireitosGrupo.Close();
    ExcluirGrupo(grupo);
    CarregaGrupos();
    AbreGrupos();
}

// ---------------------------------------------------------------- table rights

void TfmUsuario::UsuariosListarPermissao()
{
    TraceScope t("[TfmUsuario.UsuariosListarPermissao]");
    quPermissoesCadastradas.Close();
    quPermissoesCadastradas.ParamByName("FILTRAR").SetValue(ui_->ckFiltrarUsuario->isChecked() ? 1 : 0);
    // Set even when the filter is off, where the query ignores it.
    quPermissoesCadastradas.ParamByName("USUARIO").SetValue(ui_->edUsuario->text().trimmed().toUpper());
    quPermissoesCadastradas.Open();
}

// Finds the boxes by the names in the Sistemas table: an entry with an empty nomeCaixa has none,
// and a name the form lacks is passed over. With nothing ticked the list is empty.
QList<TSistemas> TfmUsuario::ModulosMarcados()
{
    QList<TSistemas> modulos;
    for (const TSistemaInfo& s : Sistemas)
        if (auto* caixa = *s.nomeCaixa ? findChild<QCheckBox*>(s.nomeCaixa) : nullptr; caixa && caixa->isChecked())
            modulos << s.sistema;
    return modulos;
}

void TfmUsuario::MarcaModulos(bool marcar)
{
    for (const TSistemaInfo& s : Sistemas)
        if (auto* caixa = *s.nomeCaixa ? findChild<QCheckBox*>(s.nomeCaixa) : nullptr)
            caixa->setChecked(marcar);
    // The four rights go along with the modules, so marking everything and pressing btnOK asks for
    // every right on every module that has a box.
    for (QCheckBox* c : {ui_->ckVisualizar, ui_->ckDeletar, ui_->ckInserir, ui_->ckAlterar})
        c->setChecked(marcar);
}

void TfmUsuario::btnOKClick()
{
    TraceScope t("[TfmUsuario.btnOKClick]");
    const QString usuario = ui_->edUsuario->text().trimmed().toUpper();
    CriticaNome(CriticaNomeUsuario(usuario), false);
    // Placed after the name check, so a refused name reloads nothing. From here on both lists are
    // refreshed on every way out; the work runs in a destructor, which must not let an exception
    // escape, hence ui::Guard.
    auto depois = qScopeGuard([this] {
        ui::Guard([this] { UsuariosListarPermissao(); UsuariosListar(); });
    });
    ui::BusyCursor ampulheta;
    try {
        // A chosen description is turned into table names by RetornarNomeTabelas; an empty choice
        // is passed as an empty text.
        const QString individual = ui_->cbTabelaIndividual->currentText().trimmed();
        ConcedeDireitosUsuario(usuario,
                               {ui_->ckVisualizar->isChecked(), ui_->ckDeletar->isChecked(), ui_->ckInserir->isChecked(),
                                ui_->ckAlterar->isChecked()},
                               ModulosMarcados(), individual.isEmpty() ? QString() : RetornarNomeTabelas(individual));
    } catch (const db::EAbort&) {
        // An abort has already been dealt with, so it passes on without the error message shown
        // for other exceptions.
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmUsuario.btnOKClick", e);
        MostraAviso(QStringLiteral("Erro ao disponibilizar permissões!"));
        return;
    }
    MostraAviso(QStringLiteral("Permissão disponibilizada com sucesso!"));
}

void TfmUsuario::btnRetiraClick()
{
    TraceScope t("[TfmUsuario.btnRetiraClick]");
    const QString usuario = ui_->edUsuario->text().trimmed().toUpper();
    if (usuario.isEmpty()) {
        ui_->edUsuario->setFocus();
        MostraAviso(QStringLiteral("Informe o nome do usuário"), true);
    }
    auto depois = qScopeGuard([this] {
        ui::Guard([this] { UsuariosListarPermissao(); UsuariosListar(); });
    });
    ui::BusyCursor ampulheta;
    try {
        const QString individual = ui_->cbTabelaIndividual->currentText().trimmed();
        // Unlike btnOKClick, the four rights boxes are not passed: they play no part in what is
        // withdrawn.
        RetiraDireitosUsuario(usuario, ModulosMarcados(), individual.isEmpty() ? QString() : RetornarNomeTabelas(individual));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmUsuario.btnRetiraClick", e);
        MostraAviso(QStringLiteral("Erro ao disponibilizar permissões!"));
        return;
    }
    MostraAviso(QStringLiteral("Permissão retirada com sucesso!"));
}

void TfmUsuario::abrePermissoesRole()
{
    TraceScope t("[TfmUsuario.abrePermissoesRole]");
    const QString grupo = quGrupos.Active() && !quGrupos.IsEmpty()
                              ? quGrupos.FieldByName("NOME").AsString().trimmed() : QString();
    // Emptied before the group is tested, so with no current group the grid is left blank and not
    // with the rows of the previous one.
    if (cdsPermissoesRole.Active())
        cdsPermissoesRole.EmptyTable();
    else
        cdsPermissoesRole.CreateDataSet();
    if (grupo.isEmpty())
        return;
    cdsPermissoesRole.DisableControls();
    auto reabilita = qScopeGuard([this] { cdsPermissoesRole.EnableControls(); });
    // The mode is passed along because it takes part in choosing the rows; that is why
    // AlternaModoAvancado has to load the grid again.
    for (const LinhaDireitosGrupo& l : LinhasDireitosGrupo(grupo, modoAvancado_)) {
        cdsPermissoesRole.Append();
        // Must come before TabelaBanco: the OnValidate of "Tabela" aborts as soon as the row has a
        // database name.
        cdsPermissoesRole.FieldByName("Tabela").SetAsString(l.tabela);
        cdsPermissoesRole.FieldByName("TabelaBanco").SetAsString(l.tabelaBanco);
        cdsPermissoesRole.FieldByName("insercao").SetAsBoolean(l.insercao);
        cdsPermissoesRole.FieldByName("alteracao").SetAsBoolean(l.alteracao);
        cdsPermissoesRole.FieldByName("exclusao").SetAsBoolean(l.exclusao);
        cdsPermissoesRole.FieldByName("visualizacao").SetAsBoolean(l.visualizacao);
        cdsPermissoesRole.Post();
    }
    cdsPermissoesRole.First();
    PreenchePermissoesPreview();
}

void TfmUsuario::PreenchePermissoesPreview()
{
    if (cdsPermissoesPreview.Active())
        cdsPermissoesPreview.EmptyTable();
    else
        cdsPermissoesPreview.CreateDataSet();
    const QString grupo = quGrupos.Active() && !quGrupos.IsEmpty()
                              ? quGrupos.FieldByName("NOME").AsString().trimmed() : QString();
    // The table is already emptied here, so a closed viewer database or a missing group shows no
    // rows.
    if (grupo.isEmpty() || !preview_->Aberto())
        return;
    cdsPermissoesPreview.DisableControls();
    auto reabilita = qScopeGuard([this] { cdsPermissoesPreview.EnableControls(); });
    for (const LinhaDireitosGrupo& l : preview_->LinhasDireitos(grupo)) {
        cdsPermissoesPreview.Append();
        cdsPermissoesPreview.FieldByName("Tabela").SetAsString(l.tabela);
        cdsPermissoesPreview.FieldByName("TabelaBanco").SetAsString(l.tabelaBanco);
        cdsPermissoesPreview.FieldByName("insercao").SetAsBoolean(l.insercao);
        cdsPermissoesPreview.FieldByName("alteracao").SetAsBoolean(l.alteracao);
        cdsPermissoesPreview.FieldByName("exclusao").SetAsBoolean(l.exclusao);
        cdsPermissoesPreview.FieldByName("visualizacao").SetAsBoolean(l.visualizacao);
        cdsPermissoesPreview.Post();
    }
    cdsPermissoesPreview.First();
}

void TfmUsuario::AlternaModoAvancado()
{
    modoAvancado_ = !modoAvancado_;
    ui_->gbIncluirPermissoes->setTitle(modoAvancado_ ? QStringLiteral("Incluir Permissões (Modo Avançado)")
                                                     : QStringLiteral(" Incluir Permissões "));
    ui_->gbIncluirPermissoes->setStyleSheet(modoAvancado_ ? QStringLiteral("QGroupBox { color: red; }")
                                                          : QStringLiteral("QGroupBox { color: black; }"));
    // Rebuilds the grid from the database, so ticks not yet confirmed are lost when the mode
    // changes.
    abrePermissoesRole();
}

bool TfmUsuario::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui_->gbIncluirPermissoes && evento->type() == QEvent::MouseButtonDblClick) {
        // The switch queries the database and can fail; the guard is there because an exception
        // must not travel through Qt's event delivery. Returning true ends the handling of the
        // double click.
        ui::Guard([this] { AlternaModoAvancado(); });
        return true;
    }
    return ui::Form::eventFilter(objeto, evento);
}

void TfmUsuario::AlternaFlag(db::MemTable& ds, int linha, const QString& campo)
{
    // A negative row comes from an empty or unselected grid. "Tabela" is refused here as well,
    // since it is text and not a flag.
    if (campo == "Tabela" || !ds.Active() || linha < 0 || !ds.FindField(campo))
        return;
    if (linha != ds.CurrentRowIndex())
        ds.MoveBy(linha - ds.CurrentRowIndex());
    ds.Edit();
    db::Field& f = ds.FieldByName(campo);
    f.SetAsBoolean(!f.AsBoolean());
    // Posted at once so the row does not stay in edit state; the change is still only in memory
    // until btnConfirmarClick.
    ds.Post();
}

void TfmUsuario::MarcaTudoGrupo(bool marcar)
{
    if (!cdsPermissoesRole.Active())
        return;
    cdsPermissoesRole.DisableControls();
    auto reabilita = qScopeGuard([this] { cdsPermissoesRole.EnableControls(); });
    // Walks only the rows the filter lets through, so with a text in edFiltroTabela the marking is
    // limited to the tables on show. The filter looks at the name alone, so changing flags does
    // not drop rows during the walk.
    for (cdsPermissoesRole.First(); !cdsPermissoesRole.Eof(); cdsPermissoesRole.Next()) {
        cdsPermissoesRole.Edit();
        for (const char* flag : {"insercao", "alteracao", "exclusao", "visualizacao"})
            cdsPermissoesRole.FieldByName(flag).SetAsBoolean(marcar);
        cdsPermissoesRole.Post();
    }
    cdsPermissoesRole.First();
}

void TfmUsuario::btnConfirmarClick()
{
    TraceScope t("[TfmUsuario.btnConfirmarClick]");
    const QString grupo = quGrupos.Active() && !quGrupos.IsEmpty()
                              ? quGrupos.FieldByName("NOME").AsString().trimmed() : QString();
    if (grupo.isEmpty())
        return;
    if (MostraPergunta(QStringLiteral("Você realmente deseja confirmar as permissões deste grupo?"),
                       {"Sim", QStringLiteral("Não")}) != "Sim")
        return;
    // A row still being typed is not in the table yet; without this post its values would be
    // missing from what is saved.
    if (cdsPermissoesRole.State() == db::DataSetState::dsEdit || cdsPermissoesRole.State() == db::DataSetState::dsInsert)
        cdsPermissoesRole.Post();
    // every row counts, the filter aside
    const bool filtrado = cdsPermissoesRole.Filtered();
    cdsPermissoesRole.SetFiltered(false);
    QList<LinhaDireitosGrupo> linhas;
    for (cdsPermissoesRole.First(); !cdsPermissoesRole.Eof(); cdsPermissoesRole.Next())
        linhas.append({cdsPermissoesRole.FieldByName("Tabela").AsString().trimmed(),
                       cdsPermissoesRole.FieldByName("TabelaBanco").AsString().trimmed(),
                       cdsPermissoesRole.FieldByName("insercao").AsBoolean(),
                       cdsPermissoesRole.FieldByName("alteracao").AsBoolean(),
                       cdsPermissoesRole.FieldByName("exclusao").AsBoolean(),
                       cdsPermissoesRole.FieldByName("visualizacao").AsBoolean()});
    // Restored before anything is written, so the user's filter is back even if the saving fails.
    cdsPermissoesRole.SetFiltered(filtrado);
    ui::ProgressWindow& barra = ui::progress();
    // The total is five opening steps plus one for each entry of sTabelas: with 100 entries it is
    // 105, and the bar stands at 5 when the first callback arrives.
    barra.Start(5 + int(std::size(sTabelas)), QString());
    for (int i = 0; i < 5; ++i)
        barra.Step();
    {
        // The inner block closes the progress window as soon as the rights are written, or when an
        // exception leaves it.
        auto esconde = qScopeGuard([&barra] { barra.Finish(); });
        GravaDireitosGrupo(grupo, linhas, [&barra] { barra.Step(); });
    }
    // Runs only after the system's own rights were written: an exception there leaves the viewer's
    // untouched. A viewer database that never opened is skipped and the success message still
    // appears.
    if (preview_->Aberto() && cdsPermissoesPreview.Active()) {
        if (cdsPermissoesPreview.State() == db::DataSetState::dsEdit)
            cdsPermissoesPreview.Post();
        QList<LinhaDireitosGrupo> doPreview;
        for (cdsPermissoesPreview.First(); !cdsPermissoesPreview.Eof(); cdsPermissoesPreview.Next())
            doPreview.append({cdsPermissoesPreview.FieldByName("Tabela").AsString().trimmed(),
                              cdsPermissoesPreview.FieldByName("TabelaBanco").AsString().trimmed(),
                              cdsPermissoesPreview.FieldByName("insercao").AsBoolean(),
                              cdsPermissoesPreview.FieldByName("alteracao").AsBoolean(),
                              cdsPermissoesPreview.FieldByName("exclusao").AsBoolean(),
                              cdsPermissoesPreview.FieldByName("visualizacao").AsBoolean()});
        preview_->GravaDireitos(grupo, doPreview);
    }
    MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
    // Loads the group again, so the grids show the rights as recorded and not merely as ticked.
    GruposAfterScroll();
}

// ---------------------------------------------------------------- price permissions

void SelecionaUsuarioPermissaoPreco()
{
    TraceScope t("[SelecionaUsuarioPermissaoPreco]");
    // Another instance may be using the global pointer, so it is kept and put back when the modal
    // window ends.
    TfmUsuario* anterior = fmUsuario;
    auto janela = std::make_unique<TfmUsuario>(nullptr, true);
    fmUsuario = janela.get();
    // Declared after janela and therefore destroyed before it: fmUsuario is restored while the
    // window still exists and never points to a deleted one.
    auto restaura = qScopeGuard([anterior] { fmUsuario = anterior; });
    janela->ShowModal();
}

namespace {
// The constant exists only so that the lambda runs during static initialisation, before main;
// nothing in it may depend on the application object or an open database.
const bool usuarioRegistrado = [] {
    QList<QPair<QString, QString>> descricoes;
    // Entries without a description are left out of the catalogue; the others pair the description
    // with the upper-cased table name.
    for (const TEstruturaBancoDados& e : sTabelas)
        if (*e.descricao)
            descricoes.append({QString::fromUtf8(e.descricao), QString::fromLatin1(e.tabela).toUpper()});
    RegistrarCatalogoTabelas(descricoes);
    RegistrarJanelaModulo("TfmUsuario", fmUsuario);
    RegistrarJanelaTeste("TfmUsuario", fmUsuario);
    return true;
}();
} // namespace
