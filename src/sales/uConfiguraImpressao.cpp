// The layout editor window: the rows of one layout in a grid, the font dialog, the quick locate, the hot
// keys of the master user, the group measure rows and the layout script.
#include "sales/uConfiguraImpressao.h"
#include "admin/dmAdmin.h"
#include "core/uJanelasModulo.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/report/Units.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StatusPanels.h"
#include "prompts/uAutorizacao.h"
#include "search/uGradeLayout.h"
#include "shared/uGlobal.h"
#include "ui_uConfiguraImpressao.h"
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

// Edits the rows of one print or import layout in a grid over quConfImp, the dataset of the shared
// module dmConfImp. The window observes that dataset, so the field name column locks or unlocks as
// the current row changes. Edits are saved and committed when the window loses activation, while
// hot keys delete rows, search, or add group measures, and a click on the settings box exports or
// imports the layout as a script. SelecionaConfiguracao wraps the window for import layouts: it
// runs the seed steps, hides columns, changes the number format and undoes that format on the way
// out.
TfmConfiguraImpressao* fmConfiguraImpressao = nullptr;

namespace {

struct ColunaGrade {
    const char* campo;
    const char* titulo;
};
// The constructor adds the grid columns in this order. Other code finds them by field name, so
// IPCAMPONOME, IPFONTE and IPASSUMETEXTO must remain: the constructor dereferences what FindColumn
// returns for them.
const ColunaGrade colunasGrade[] = {
    {"IPCAMPONOME", "Campo"},
    {"IPHORIZONTAL", "Posição Horizontal (Left)"},
    {"IPVERTICAL", "Posição Vertical (Top)"},
    {"IPCAMPOTAMANHO", "Tamanho / Largura"},
    {"IPFONTE", "Fonte"},
    {"IPFONTETAMANHO", "Tamanho Fonte"},
    {"IPASSUMETEXTO", "Assume Texto"},
    {"IPCAMPOFISICO", "Campo Físico"},
    {"IPTABELA", "Tabela"},
};
// Hidden while an import layout is edited.
const char* const colunasImportacaoOcultas[] = {"IPVERTICAL", "IPFONTE", "IPFONTETAMANHO", "IPASSUMETEXTO"};

// The constructor of the static object below registers the window during static initialization,
// before a window exists.
struct RegistroJanela {
    RegistroJanela() { RegistrarJanelaModulo("TfmConfiguraImpressao", fmConfiguraImpressao); }
} registroJanela;

// Asks for the font, then for the colour. Cancelling the font gives std::nullopt and skips the
// colour; cancelling only the colour still accepts the font and keeps the initial colour, which
// may be invalid.
std::optional<FonteEscolhida> DialogoFontePadrao(const FonteEscolhida& inicial, QWidget* pai)
{
    bool ok = false;
    QFont fonte(inicial.nome);
    // Qt needs a point size above zero, so a row with size 0 opens the dialog at 8.
    fonte.setPointSizeF(inicial.tamanho > 0 ? inicial.tamanho : 8);
    const QFont escolhida = QFontDialog::getFont(&ok, fonte, pai);
    if (!ok)
        return std::nullopt;
    // Qt's font dialog has no colour; the colour dialog follows it
    const QColor cor = QColorDialog::getColor(inicial.cor.isValid() ? inicial.cor : QColor(Qt::black), pai);
    FonteEscolhida r;
    r.nome = escolhida.family();
    r.tamanho = escolhida.pointSizeF();
    r.cor = cor.isValid() ? cor : inicial.cor;
    r.negrito = escolhida.bold();
    r.italico = escolhida.italic();
    r.sublinhado = escolhida.underline();
    return r;
}

} // namespace

std::function<std::optional<FonteEscolhida>(const FonteEscolhida&, QWidget*)> TfmConfiguraImpressao::DialogoFonte =
    DialogoFontePadrao;

TfmConfiguraImpressao::TfmConfiguraImpressao(QWidget* parent)
    : ui::Form("fmConfiguraImpressao", parent), ui_(std::make_unique<Ui::fmConfiguraImpressao>())
{
    ui_->setupUi(this);
    SetCaption("Configuração de Impressão");
    SetStayOnTop(true);
    KeyPreview = true;
    DefaultCloseAction = ui::CloseAction::caFree;
    ui::DBGrid& g = *ui_->dbgdConfiguraImpressao;
    for (const ColunaGrade& c : colunasGrade)
        g.AddColumn(c.campo, QString::fromUtf8(c.titulo));
    ui::GridColumn& campo = *g.FindColumn("IPCAMPONOME");
    campo.Color = QColor(Qt::lightGray);
    g.FindColumn("IPFONTE")->EllipsisButton = true;
    ui::GridColumn& assume = *g.FindColumn("IPASSUMETEXTO");
    assume.PickList = {"Sim", "Não"};
    // The rest of the window compares IPASSUMETEXTO with "S", the first letter of "Sim", not with
    // the whole word.
    assume.PickListFirstChar = true;
    BindFields({&Dados()});
    g.OnEditButtonClick = [this](ui::GridColumn&) { dbgdConfiguraImpressaoEditButtonClick(); };
    g.OnTitleClick = [this, &g](ui::GridColumn& coluna) {
        // The grid reports the column as a reference while the handler takes an index, so the
        // index is found by comparing addresses.
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (&g.Columns(i) == &coluna) {
                dbgdConfiguraImpressaoTitleClick(i);
                break;
            }
    };
    ui::StatusPanels* barra = StatusBar();
    barra->AddPanel(300, "Aviso: Todas medidas devem ser informadas em MM");
    barra->AddPanel(420, "Posição Horizontal do campo deve ser medido a partir do início da banda");
    barra->AddPanel(160, "F7 - Para Pesquisa Rápida");

    CarregaCamposTabela(&Dados(), ui_->cbCampos);
    // The position in cbCampos is treated as a field index of the dataset, here and in
    // edLocalizarChange, so the combo must keep the order of the fields.
    if (db::Field* f = Dados().FindField("IPCAMPONOME"))
        ui_->cbCampos->setCurrentIndex(f->Index());
    ui::Connect(ui_->edLocalizar, &QLineEdit::textChanged, this, [this](const QString& t) { edLocalizarChange(t); });
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->gbConfiguracoes, ui_->laConfiguracoes})
        ui::OnMouseClick(w, [this] { gbConfiguracoesClick(); });
    SalvarConfiguracaoDBGrid(g, true);
    // Changes are reported only from here on, hence the direct call to AtualizaColunaCampo that
    // sets the column for the row already current.
    Dados().AddObserver(this);
    observado_ = &Dados();
    AtualizaColunaCampo();
}

TfmConfiguraImpressao::~TfmConfiguraImpressao()
{
    // DataSetDestroyed clears observado_ when the dataset goes first, so RemoveObserver is not
    // called on a destroyed object.
    if (observado_)
        observado_->RemoveObserver(this);
}

// Throws when the data module does not exist, so callers can use the reference without a check.
// The dataset may still be closed or empty, which they test themselves.
db::Query& TfmConfiguraImpressao::Dados() const
{
    TdmConfImp* p = dmConfImp();
    if (!p)
        throw db::EDatabaseError("Módulo de dados não criado.");
    return p->quConfImp;
}

void TfmConfiguraImpressao::DataChanged(db::DataSet&, db::DataEvent evento, db::Field*)
{
    if (evento == db::DataEvent::DataSetScroll || evento == db::DataEvent::ActiveChange ||
        evento == db::DataEvent::DataSetChange)
        AtualizaColunaCampo();
}

void TfmConfiguraImpressao::AtualizaColunaCampo()
{
    ui::GridColumn* c = ui_->dbgdConfiguraImpressao->FindColumn("IPCAMPONOME");
    if (!c)
        return;
    const db::Query& q = Dados();
    // The field name can be typed over only on a row whose IPASSUMETEXTO is "S". With "N", an
    // empty value, no rows or a closed dataset the column is read-only.
    c->ReadOnly = !(q.Active() && !q.IsEmpty() && q.FieldByName("IPASSUMETEXTO").AsString() == "S");
}

// A column that the grid lacks is skipped. ApplyColumns runs once, after the Visible flags are
// set.
void TfmConfiguraImpressao::OcultaColunasImportacao()
{
    for (const char* nome : colunasImportacaoOcultas)
        if (ui::GridColumn* c = ui_->dbgdConfiguraImpressao->FindColumn(nome))
            c->Visible = false;
    ui_->dbgdConfiguraImpressao->ApplyColumns();
}

// Starts the font dialog from the values of the current row and writes back name, size and colour
// in one post. A cancelled dialog leaves the row untouched.
void TfmConfiguraImpressao::dbgdConfiguraImpressaoEditButtonClick()
{
    db::Query& q = Dados();
    if (!q.Active() || q.IsEmpty())
        return;
    FonteEscolhida inicial;
    inicial.nome = q.FieldByName("IPFONTE").AsString();
    inicial.tamanho = q.FieldByName("IPFONTETAMANHO").AsFloat();
    const QString cor = q.FieldByName("IPFONTECOR").AsString().trimmed();
    if (!cor.isEmpty()) {
        try {
            inicial.cor = report::ColorFromName(cor);
        } catch (const std::exception&) {
            // a colour name the user mistyped: the dialog starts on black
        }
    }
    const std::optional<FonteEscolhida> f = DialogoFonte(inicial, this);
    if (!f)
        return;
    // Edit comes after the dialog: opening another window can deactivate this one, and
    // FormDeactivate then saves the dataset.
    q.Edit();
    q.FieldByName("IPFONTE").SetAsString(f->nome);
    q.FieldByName("IPFONTETAMANHO").SetAsFloat(f->tamanho);
    // With no valid colour chosen, the text stored in IPFONTECOR stays as it is.
    if (f->cor.isValid())
        q.FieldByName("IPFONTECOR").SetAsString(report::ColorToName(f->cor));
    q.Post();
}

void TfmConfiguraImpressao::dbgdConfiguraImpressaoTitleClick(int coluna)
{
    ui::DBGrid& g = *ui_->dbgdConfiguraImpressao;
    if (coluna < 0 || coluna >= g.ColumnCount())
        return;
    TdmGlobal::AlocaOrderBy(g.Columns(coluna).FieldName, Dados(), true);
    dbgdGeralTitleClick(g, coluna);
    SalvarConfiguracaoDBGrid(g, false);
}

void TfmConfiguraImpressao::edLocalizarChange(const QString& texto)
{
    const int indice = ui_->cbCampos->currentIndex();
    db::Query& q = Dados();
    // Clearing the search box leaves the cursor where it is. The range check guards
    // Fields(indice), as the combo may have no selection.
    if (texto.isEmpty() || indice < 0 || indice >= q.FieldCount() || !q.Active())
        return;
    db::LocateOptions o;
    o.CaseInsensitive = true;
    o.PartialKey = true;
    q.Locate(q.Fields(indice).FieldName, texto, o);
}

// Searches IPCAMPONOME for the text anywhere in the name, ignoring case, from the current row
// down. If nothing matches, the cursor goes to the first row.
void TfmConfiguraImpressao::PesquisaRapida()
{
    db::Query& q = Dados();
    QString texto;
    if (!Seleciona1Texto("Pesquisa Rápida de Campo", "Informe a descrição do campo desejado:", texto) || !q.Active())
        return;
    q.DisableControls();
    try {
        // On the first row there is no question and that row is tested too. Further down, "Não"
        // steps past the current row, so a repeated search finds the next match: from row 3 it
        // resumes at row 4.
        if (q.RecNo() > 1) {
            if (MostraPergunta("Deseja efetuar a pesquisa do início da lista?", {"Sim", "Não"}) == "Sim")
                q.First();
            else
                q.Next();
        }
        const QString procurado = texto.toUpper();
        bool achou = false;
        while (!q.Eof()) {
            if (q.FieldByName("IPCAMPONOME").AsString().toUpper().contains(procurado)) {
                achou = true;
                break;
            }
            q.Next();
        }
        if (!achou)
            q.First();
    } catch (...) {
        // DisableControls must be matched by one EnableControls on both ways out, or the grid
        // would stop following the dataset.
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

void TfmConfiguraImpressao::ExcluiConfiguracao()
{
    db::Query& q = Dados();
    if (!q.Active() || q.IsEmpty())
        return;
    if (MostraPergunta("Tem certeza de que deseja excluir configuração?", {"Sim", "Não"}) != "Sim")
        return;
    // Read before the delete, since the same identifier is needed for the reload. The delete
    // removes the whole layout, not just the current row.
    const int id = q.FieldByName("IPIDENTIFICADOR").AsInteger();
    dmGlobal->DeletaRegistros("AUGC11ip", "where ipIdentificador=" + StrToSQL(QString::number(id)));
    dmGlobal->ConfirmaRetendo();
    CarregaConfiguracao(id);
}

void TfmConfiguraImpressao::ExcluiLinha()
{
    db::Query& q = Dados();
    if (!q.Active() || q.IsEmpty())
        return;
    if (MostraPergunta("Tem certeza de que deseja excluir linha de configuração? Pode não ser possível recuperá-la posteriormente !", {"Sim", "Não"}) != "Sim")
        return;
    dmGlobal->ExcluirRegistro(q);
    dmGlobal->ConfirmaRetendo();
}

void TfmConfiguraImpressao::AdicionaMedidaGrupo()
{
    db::Query& q = Dados();
    if (!q.Active() || q.IsEmpty())
        return;
    const int id = q.FieldByName("IPIDENTIFICADOR").AsInteger();
    // Group measures are offered for these three layouts only; for another identifier Ctrl+G ends
    // here without a message.
    if (id != 5 && id != 6 && id != 12)
        return;
    QString grupo;
    if (!Seleciona1Texto("Grupo", "Informe o código do grupo (3 dígitos):", grupo))
        return;
    double posicao = 0;
    if (!SelecionaValorNumerico("Medida", "Informe a posição da medida:", posicao))
        return;
    // Pads to three digits without cutting longer numbers: 45 becomes "045" and 1234 stays "1234".
    // With group "012" and position 45 the component is stored as "GRUPO=012 MEDIDA=045".
    const QString medida = QString::number(qint64(ArredondaCasas(posicao, 0))).rightJustified(3, '0');
    const QString codigo = grupo.left(3);
    // Goes through AdicionaLinha because the dataset cancels ordinary inserts. The identifier was
    // read earlier, as the current row changes with the append.
    dmConfImp()->AdicionaLinha([&](db::DataSet& ds) {
        ds.FieldByName("IPCAMPONOME").SetAsString("Medida " + medida + " do Grupo " + codigo);
        ds.FieldByName("IPNOMECOMPONENTE").SetAsString("GRUPO=" + codigo + " MEDIDA=" + medida);
        ds.FieldByName("IPIDENTIFICADOR").SetAsInteger(id);
    });
    dmGlobal->ConfirmaRetendo();
}

void TfmConfiguraImpressao::gbConfiguracoesClick()
{
    if (MostraPergunta("Deseja importar ou exportar o arquivo?", {"Importar", "Exportar"}) == "Exportar")
        ExportaScript();
    else
        ImportaScript();
}

void TfmConfiguraImpressao::ExportaScript()
{
    QStringList linhas;
    {
        // The inner block ends the busy cursor before the file dialog opens.
        ui::BusyCursor ampulheta;
        linhas = ScriptConfiguracao(Dados());
    }
    const QString arquivo = ui::interaction().SaveFileName("Salvar Como", sCaminhoSistema,
                                                           "Arquivo Texto (*.txt);;Todos Arquivos (*.*)");
    // a cancelled dialog saved nothing: no success to report
    if (arquivo.isEmpty())
        return;
    if (!GravarLinhasArquivo(arquivo, linhas))
        MostraErro("Não foi possível gravar o arquivo " + arquivo + ".");
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmConfiguraImpressao::ImportaScript()
{
    const QString arquivo = ui::interaction().OpenFileName("Abrir", sCaminhoSistema,
                                                           "Arquivos Texto (*.txt);;Todos Arquivos (*.*)");
    if (arquivo.isEmpty())
        return;
    db::Query& q = Dados();
    // An empty or closed dataset has no row to read, so the identifier comes from the query
    // parameter. Either way it must be taken before q.Close(), for the reload below.
    const int id = q.Active() && !q.IsEmpty() ? q.FieldByName("IPIDENTIFICADOR").AsInteger()
                                              : q.ParamByName("IPIDENTIFICADOR").AsInteger();
    ResultadoScript r;
    {
        ui::BusyCursor ampulheta;
        q.Close();
        try {
            r = AplicaScriptConfiguracao(LerLinhasArquivo(arquivo));
        } catch (...) {
            // Reopens the layout before passing the error on; otherwise the grid would be left on
            // the closed dataset.
            CarregaConfiguracao(id);
            throw;
        }
        CarregaConfiguracao(id);
    }
    MostraAviso(TextoResultadoScript(r));
}

// Saves pending edits and commits whenever the window loses activation, which includes opening one
// of its own dialogs. With the dataset closed it does nothing.
void TfmConfiguraImpressao::FormDeactivate()
{
    TraceScope t("[TfmConfiguraImpressao.FormDeactivate]");
    db::Query& q = Dados();
    if (!q.Active())
        return;
    dmGlobal->SalvarAlteracoes(q);
    dmGlobal->ConfirmaRetendo();
}

bool TfmConfiguraImpressao::event(QEvent* e)
{
    // ativo_ is set at the first activation and not cleared afterwards, so a deactivation that
    // comes before it saves nothing. The guard is there because Qt does not support exceptions
    // leaving an event handler.
    if (e->type() == QEvent::WindowActivate)
        ativo_ = true;
    else if (e->type() == QEvent::WindowDeactivate && ativo_)
        ui::Guard([this] { FormDeactivate(); });
    return ui::Form::event(e);
}

// Adds the maximized flag to the current state, keeping the other flags.
void TfmConfiguraImpressao::FormShow() { setWindowState(windowState() | Qt::WindowMaximized); }

bool TfmConfiguraImpressao::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F7 && e->modifiers() == Qt::NoModifier) {
        PesquisaRapida();
        return true;
    }
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier) {
        // The key counts as handled even when the user is not the master user, so F10 and F11 do
        // not travel further.
        if (UsuarioMestre())
            ExcluiConfiguracao();
        return true;
    }
    if (e->key() == Qt::Key_F11 && e->modifiers() == Qt::NoModifier) {
        if (UsuarioMestre())
            ExcluiLinha();
        return true;
    }
    if (e->key() == Qt::Key_G && e->modifiers() == Qt::ControlModifier) {
        AdicionaMedidaGrupo();
        return true;
    }
    return false;
}

void TfmConfiguraImpressao::FormClose(ui::CloseAction& action)
{
    // Uses dmConfImp() and not Dados(), which would throw if the module were already gone. Pending
    // edits are saved before the close.
    if (TdmConfImp* p = dmConfImp()) {
        if (p->quConfImp.Active() && p->quConfImp.State() != db::DataSetState::dsBrowse)
            dmGlobal->SalvarAlteracoes(p->quConfImp);
        p->quConfImp.Close();
    }
    action = ui::CloseAction::caFree;
}

bool SelecionaConfiguracao(int identificador)
{
    TraceScope t("[TdmGlobal.SelecionaConfiguracao]");
    TdmConfImp* p = dmConfImp();
    if (!p)
        return false;
    auto* janela = new TfmConfiguraImpressao();
    janela->BindGlobal(&fmConfiguraImpressao);
    fmConfiguraImpressao = janela;
    janela->DefaultCloseAction = ui::CloseAction::caHide;
    auto passo = [](const char* nome) { ExecutarPassoAtualizacao(nome); };
    p->CarregaConfiguracao(identificador);
    // Layout 4 runs its seed step only if the component "IPI" is missing, then loads again to show
    // the new rows. Layouts 11 and 19 run theirs on each call, so they are loaded twice.
    if (identificador == 4) {
        db::LocateOptions o;
        o.CaseInsensitive = true;
        if (!p->quConfImp.Locate("IPNOMECOMPONENTE", "IPI", o)) {
            passo("Atualizacao26112003");
            p->CarregaConfiguracao(identificador);
        }
        janela->SetCaption("Configuração do Arquivo de Movimentação de Estoque (Entrada/Balanço)");
    } else if (identificador == 11 || identificador == 19) {
        passo(identificador == 11 ? "Atualizacao09122004" : "Atualizacao25012005");
        p->CarregaConfiguracao(identificador);
        janela->SetCaption("Configuração do Arquivo de Importação de Arquivo Texto");
    }
    if (identificador == 4 || identificador == 11 || identificador == 19) {
        // The format belongs to the shared data module, not to this window, so fim must put the
        // two-decimal format back.
        p->FormatoMedidas("0");
        janela->OcultaColunasImportacao();
    }
    // QPointer becomes null if the window is destroyed during ShowModal, and deleting null does
    // nothing, so fim cannot delete it twice.
    QPointer<TfmConfiguraImpressao> guarda(janela);
    auto fim = [&] {
        p->quConfImp.Close();
        p->FormatoMedidas("###,###,###,###,##0.00");
        delete guarda.data();
    };
    bool ok = false;
    try {
        ok = janela->ShowModal() == ui::mrOk;
    } catch (...) {
        fim();
        throw;
    }
    fim();
    return ok;
}
