// The currency quotations register window over quMoeda.
#include "treasury/uMoeda.h"
#include "treasury/uCadastrosTesouraria.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/WorkWindow.h"
#include "search/uPesquisaGeral.h"
#include "ui_uMoeda.h"
#include <QApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <exception>
#include <optional>

// Edits currency quotations, one row per month and currency with a column for each day, and copies
// a row to another month. SalvarPasso guards new rows and navigation: it asks, then posts or
// cancels, and a false result stops the action. FormActivate reloads the full list when the user
// comes back from another window, unless a row is being edited. The copy runs as a single
// statement on the shared quExec, apart from the window's own dataset, which is therefore reopened
// afterwards.
TfmMoeda* fmMoeda = nullptr;

namespace {

const bool moedaRegistrada = [] {
    RegistrarJanelaModulo("TfmMoeda", fmMoeda);
    return true;
}();

// Dereferences dmFinanceiro() unchecked, so the constructor, event and FormClose test it first.
db::Query& Moedas() { return dmFinanceiro()->quMoeda; }

// Year and month are stored as AAAAMM, so descending text order is newest first: 202402 comes
// before 202401.
const QString selecaoMoedas = QStringLiteral("select * from AGPC7601 order by ANO_MES desc");

QString ColunasCopiadas()
{
    QStringList c{"MOEDA", "DESCRICAO"};
    // The day is padded to two digits, giving D01 for 1 and D31 for 31.
    for (int i = 1; i <= 31; ++i)
        c << QString("D%1").arg(i, 2, 10, QChar('0'));
    c << QStringList{"MEDIA", "HRMONTA", "TESTE", "IMP", "HRINDUSTRIA", "ADM", "EMBALAGEM", "HROUTRAS", "DESNVOLVIMENTO"};
    return c.join(", ");
}

QString InstrucaoCopia()
{
    // One list serves both the insert and the select, so the columns match by position and a
    // column added to it is copied as well. Only ANO_MES differs: it takes the new period. The
    // cast gives that parameter a type, which it would lack when standing alone in a select list.
    const QString colunas = ColunasCopiadas();
    return "insert into AGPC7601 (ANO_MES, " + colunas + ") select cast(:PERIODO as varchar(6)), " + colunas +
           " from AGPC7601 where ANO_MES = :ANO_MES and MOEDA = :MOEDA";
}

// Registers the text from the same function the copy runs, so the two cannot drift apart.
const RegistroInstrucoes instrucoesMoeda{"TfmMoeda", [] { return QStringList{InstrucaoCopia()}; }};

} // namespace

bool CopiaCotacaoMoeda(const QString& anoMes, const QString& moeda, const QString& periodo)
{
    // a period the copy could not tell apart from another month is refused before anything runs
    static const QRegularExpression formato("^\\d{4}(0[1-9]|1[0-2])$");
    // "202402" passes; "202413", "2024/02" and an empty text do not.
    if (!formato.match(periodo).hasMatch())
        return false;
    db::Query& q = dmGlobal->quExec;
    try {
        // quExec is shared through dmGlobal, so whatever it last had open is closed before its
        // text is replaced.
        q.Close();
        q.SetSQLText(InstrucaoCopia());
        q.ParamByName("PERIODO").SetAsString(periodo);
        q.ParamByName("ANO_MES").SetAsString(anoMes);
        q.ParamByName("MOEDA").SetAsString(moeda);
        q.ExecSQL();
    } catch (const std::exception& e) {
        // A failed copy is reported, leaves quExec closed and returns before the confirmation
        // below.
        q.Close();
        TratarExcecaoBanco("TfmMoeda.CopiarCotacao", e);
        return false;
    }
    dmGlobal->ConfirmaRetendo();
    return true;
}

struct TfmMoeda::Impl {
    std::optional<tesouraria::AoMudarEstado> observador;
    bool ativo = false;   // the window's own prompts and pickers coming and going do not count
};

TfmMoeda::TfmMoeda(QWidget* parent)
    : ui::Form("fmMoeda", parent), d(std::make_unique<Impl>()), ui_(std::make_unique<Ui::TfmMoeda>())
{
    (void)moedaRegistrada;
    ui_->setupUi(this);
    SetCaption("Viz22 - Manutenção de Moedas ");
    DefaultCloseAction = ui::CloseAction::caFree;
    ui_->dbedAnoMes->SetEditMask("9999/99");
    ui::DBGrid& g = *ui_->dbgdMoedas;
    g.ReadOnly = true;
    g.SetRowSelect(true);
    g.AddColumn("ANO_MES", "Ano/Mês");
    g.AddColumn("MOEDA", "Código");
    g.AddColumn("DESCRICAO", "Descrição");
    for (int i = 1; i <= 31; ++i)
        g.AddColumn(QString("D%1").arg(i, 2, 10, QChar('0')));
    g.AddColumn("MEDIA", "Média");
    ui::OnClick(ui_->bbNovo, this, [this] { bbNovoClick(); });
    ui::OnClick(ui_->bbSalvar, this, [this] { SalvarPasso(); });
    ui::OnClick(ui_->bbCancelar, this, [] { dmGlobal->CancelarAlteracoes(Moedas()); });
    ui::OnClick(ui_->bbExcluir, this, [this] { bbExcluirClick(); });
    ui::OnClick(ui_->sbAnterior, this, [this] { sbAnteriorProximoClick(false); });
    ui::OnClick(ui_->sbProximo, this, [this] { sbAnteriorProximoClick(true); });
    ui::OnClick(ui_->sbPesquisa, this, [this] { sbPesquisaClick(); });
    ui::OnClick(ui_->sbCopiar, this, [this] { sbCopiarClick(); });
    ui::OnClick(ui_->sbVariacao, this, [this] { sbVariacaoClick(); });
    ui::OnClick(ui_->bbRelatorio, this, [this] { bbRelatorioClick(); });
    ui::OnClick(ui_->bbSair, this, [this] { Close(); });
    if (!dmFinanceiro())
        return;
    BindFields({&Moedas()});
    d->observador.emplace(Moedas(), [this] { EstadoMudou(); });
    dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
    EstadoMudou();
}

TfmMoeda::~TfmMoeda() = default;

void TfmMoeda::EstadoMudou()
{
    // Month and currency identify a quotation, as the copy's own condition shows, so they can be
    // typed only while the row is new.
    const bool inserindo = tesouraria::Inserindo(Moedas());
    ui_->dbedAnoMes->setEnabled(inserindo);
    ui_->dbedMoeda->setEnabled(inserindo);
}

bool TfmMoeda::event(QEvent* e)
{
    // Back from its own search the window was never left: the month found stays shown until the user comes
    // back from another window.
    if (dmFinanceiro())
        ui::FollowActivation(*this, e, [this] { if (!d->ativo) FormActivate(); }, [this] { d->ativo = false; });
    return ui::Form::event(e);
}

void TfmMoeda::FormShow() { FormActivate(); }

void TfmMoeda::FormActivate()
{
    // Set before the early return, so a window activated during an edit counts as active too and
    // its own prompts do not trigger a reload.
    d->ativo = true;
    db::Query& q = Moedas();
    if (tesouraria::Editando(q))
        return;   // a row being typed stays as it is
    // The text is set again, not just reopened, because a search may have left another selection
    // in the dataset.
    q.Close();
    q.SetSQLText(selecaoMoedas);
    q.Open();
}

void TfmMoeda::FormClose(ui::CloseAction& action)
{
    action = ui::CloseAction::caFree;
    if (dmFinanceiro())
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false);
}

// True means that the caller may leave the row: nothing was being edited, or the edit was posted
// or cancelled. False means that the post or cancel failed and the row must stay current.
bool TfmMoeda::SalvarPasso()
{
    ui_->dbedD01->setFocus();
    db::Query& q = Moedas();
    if (!tesouraria::Editando(q))
        return true;
    // The question is asked only for a modified row. An untouched new row is cancelled silently,
    // and the answer "Não" also discards the edit.
    const bool salvar = q.Modified() && MostraPergunta("Deseja salvar as alterações ?", {"Sim", "Não"}) == "Sim";
    try {
        if (salvar)
            q.Post();
        else
            q.Cancel();
    } catch (const db::EAbort&) {
        return false;   // the dataset's own refusal has shown its message
    } catch (const std::exception& e) {
        // shown, and the row keeps its state for the user to correct or cancel
        TratarExcecaoBanco("TfmMoeda.Salvar", e);
        MostraErro(TraduzirExcecao(e));
        return false;
    }
    return true;
}

void TfmMoeda::bbNovoClick()
{
    if (!SalvarPasso())
        return;
    Moedas().Append();
    // Enables the key fields before the focus is sent to one of them, since a disabled field
    // cannot take it.
    EstadoMudou();
    ui_->dbedMoeda->setFocus();
}

void TfmMoeda::bbExcluirClick()
{
    db::Query& q = Moedas();
    if (!q.Active() || q.IsEmpty())
        return;
    if (MostraPergunta("Deseja excluir o registro corrente ?", {"Sim", "Não"}) == "Sim")
        q.Delete();
}

void TfmMoeda::sbAnteriorProximoClick(bool proximo)
{
    // When the row could not be saved the cursor stays on it, so the user can correct it.
    if (!SalvarPasso())
        return;
    if (proximo)
        Moedas().Next();
    else
        Moedas().Prior();
}

void TfmMoeda::sbPesquisaClick()
{
    dmGlobal->SalvarAlteracoes(Moedas());
    QString moeda, anoMes, r3;
    // The month comes back in the second result and the currency in the first, the reverse of the
    // order CarregaMoeda takes them in. The third result is not used.
    if (!SelecionaPesquisaGeral(tpMoeda, moeda, anoMes, r3, "moeda", "ano_mes", "moeda"))
        return;
    dmFinanceiro()->CarregaMoeda(anoMes, moeda);
}

void TfmMoeda::sbCopiarClick()
{
    if (MostraPergunta("Tem certeza de que deseja copiar cotação?", {"Sim", "Não"}) != "Sim")
        return;
    const std::optional<QString> periodo = ui::interaction().PromptText(
        "Informe o período desejado ", "Informe o período desejado (formato AAAAMM):");
    // No value means that the prompt was cancelled, which ends quietly. An empty answer is a
    // value: it goes on, fails the format check and gets the error message.
    if (!periodo)
        return;
    db::Query& q = Moedas();
    if (!CopiaCotacaoMoeda(q.FieldByName("ANO_MES").AsString(), q.FieldByName("MOEDA").AsString(), periodo->trimmed())) {
        MostraErro("Não foi possível copiar moeda. Verifique o período informado!");
        return;
    }
    // The copy was inserted by another query, so this dataset has to be run again to show it. Its
    // own text is put back instead of selecaoMoedas, which keeps the selection that was on screen.
    const QString sql = q.SQLText();
    q.Close();
    q.SetSQLText(sql);
    q.Open();
    MostraAviso("Operação efetuada com sucesso!");
}

void TfmMoeda::sbVariacaoClick()
{
    db::Query& q = Moedas();
    // The arguments go by position: the currency code first, then the month.
    siblings::Call("Mor3Out70", "AbreMoedaCotacaoVariavel",
                   QVariantList{q.FieldByName("MOEDA").AsString(), q.FieldByName("ANO_MES").AsString()});
}

void TfmMoeda::bbRelatorioClick()
{
    // Pending changes are saved before the dataset is handed to the report.
    dmGlobal->SalvarAlteracoes(Moedas());
    tesouraria::RelatorioCadastro(Moedas(), "quMoeda", "Cadastro de Moedas", "Uso Geral", "Viz22",
                                  {{"Ano/Mês", "Ano_mes", 20}, {"Código", "moeda", 16}, {"Descrição", "descricao", 60},
                                   {"Média", "media", 24}});
}
