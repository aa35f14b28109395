/*
 * Runs the shared search grid window: openers choose a kind in tpdTipoCorrente, set flags and
 * attach a dataset, and the window behaves accordingly. SetDataSet feeds both the grid and an
 * observer, which leads data events to dsPesquisaDataChange. Double clicks and title clicks walk
 * ordered rule tables where the first match wins, while keys and column buttons are handed to
 * routines elsewhere. FormShow restores the layouts that FormClose saves, so both must derive the
 * same names from the kind. Much state is shared through dmGlobal, ServicosPesquisa and
 * DataSetsPesquisa, whose entries are tested for null before use in many places here.
 */
#include "search/uPesquisa.h"
#include "core/uJanelasModulo.h"
#include "core/uEntradasPacotes.h"
#include "core/uPrincipal.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Errors.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusPanels.h"
#include "platform/siblings/Siblings.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGanchoMensagens.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPesquisaInterno.h"
#include "search/uPopupPesquisa.h"
#include "search/uServicosPesquisa.h"
#include "ui_uPesquisa.h"
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QKeyEvent>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QWidget>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <QDate>
#include <QEvent>
#include <QLatin1String>
#include <QObject>
#include <QStringLiteral>

TfmPesquisa* fmPesquisa = nullptr;

// opened by its class name too (its callers set it up), so that every window of the module is checked alike
namespace {
// Initialising the constant performs the registration; the comma expression merely supplies its
// value.
const bool fmPesquisaRegistrada = (RegistrarJanelaModulo("TfmPesquisa", fmPesquisa), true);
} // namespace

namespace {

// Gives "" when there is no data module, so comparisons with a parameter value simply fail instead
// of dereferencing null.
QString ParamPesquisa(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

bool EditandoOuInserindoGrade(const db::DataSet& ds)
{
    return ds.State() == db::DataSetState::dsEdit || ds.State() == db::DataSetState::dsInsert;
}

// A missing field reads as "", the same as an empty one, so callers can build keys from datasets
// that lack some columns.
QString TextoCampoGrade(const db::DataSet& ds, const char* campo)
{
    const db::Field* f = ds.FindField(QLatin1String(campo));
    return f ? f->AsString() : QString();
}

// ---- the double-click table, in its order (the flag of the product movement sits between the kinds)
struct RegraDuploClique {
    // casa tests whether the row applies and executa acts. The table is searched from the top and
    // stops at the first match, so moving a row can change what a double click does.
    bool (*casa)(const TfmPesquisa&);
    void (*executa)(TfmPesquisa&);
};

bool DuploCliqueDoTipo(const TfmPesquisa& f, TDuploClique d) { return TipoDinamico(f.tpdTipoCorrente).duploClique == d; }

void ObservacaoReceber(TfmPesquisa& f)
{
    db::DataSet* ds = f.DataSet();
    if (!ds || !ServicosPesquisa().InserirObservacaoAdicional)
        return RotinaAusente("InserirObservacaoAdicional");
    // The key is the four texts joined without separators, in the order branch, document,
    // customer, sequence. Branch "01", document "123", customer "45" and sequence "1" give
    // "01123451".
    const QString chave = TextoCampoGrade(*ds, "CODIGO_FILIAL") + TextoCampoGrade(*ds, "NUMERO_DOCUMENTO") +
                          TextoCampoGrade(*ds, "CODIGO_CLIENTE") + TextoCampoGrade(*ds, "SEQUENCIA");
    ServicosPesquisa().InserirObservacaoAdicional("obTexto", chave, "R", 4, false, 0, QString());
}

void ContatoVisita(TfmPesquisa& f)
{
    // The customer form is opened before the customer is loaded into it. A missing main window is
    // only logged, and the load is still attempted.
    if (JanelaPrincipal())
        ExecutarItemPrincipal("miPrincClienteCadJuridica");
    else
        Log("[TfmPesquisa.dbgdPesquisaDblClick]", "Sem janela principal: miPrincClienteCadJuridica");
    if (ServicosPesquisa().CarregaCliente) {
        // The customer code is the second column of whatever quAux holds at this moment, so the
        // query behind it must still be open. A closed or one-column result passes "".
        const QString codigo = dmGlobal->quAux.Active() && dmGlobal->quAux.FieldCount() > 1
                                   ? dmGlobal->quAux.Fields(1).AsString()
                                   : QString();
        ServicosPesquisa().CarregaCliente(codigo);
    } else
        RotinaAusente("CarregaCliente");
    f.Tag = 1;   // the window it belongs to, whatever fmPesquisa holds now
}

void PedidoCliente(TfmPesquisa& f)
{
    const QString pedido = f.DataSet() ? TextoCampoGrade(*f.DataSet(), "numero_pedido") : QString();
    if (ServicosPesquisa().CarregaPedidoVenda)
        ServicosPesquisa().CarregaPedidoVenda(pedido);
    else
        RotinaAusente("CarregaPedidoVenda");
    f.Close();
}

void MovimentoRamo(TfmPesquisa& f)
{
    db::DataSet* ramo = DataSetsPesquisa().quRamo;
    // A closed or absent dataset gives an empty code, and the movement window is opened with it
    // all the same. The code goes in twice, as the last two arguments.
    const QString codigo = ramo && ramo->Active() ? TextoCampoGrade(*ramo, "COD_RAMO") : QString();
    pacotes::AbrirProdutoMovimentoItem(QString(), codigo, codigo);
    f.Close();
}

void UltimasCompras(TfmPesquisa& f)
{
    db::DataSet* item = PedidoVendaItens();
    db::DataSet* ds = f.DataSet();
    if (!item || !item->Active() || !ds)
        return;
    // The price and quantity go into the current order item, so that row must be in edit or insert
    // state before the assignments. The row is left unposted, and mrOk tells the opener that a
    // purchase was taken.
    if (!EditandoOuInserindoGrade(*item))
        item->Edit();
    item->FieldByName("VALOR").SetAsFloat(ds->FieldByName("Valor").AsFloat());
    item->FieldByName("QUANTIDADE").SetAsFloat(ds->FieldByName("QUNATIDADEPRODUTO").AsFloat());
    f.SetModalResult(ui::mrOk);
}

// bMovimentoRamo is a flag, not a kind. The kinds above it win over the flag, while for the two
// below it the product movement opens instead of the selection.
const RegraDuploClique regrasDuploClique[] = {
    {[](const TfmPesquisa& f) { return DuploCliqueDoTipo(f, TDuploClique::ObservacaoReceber); }, ObservacaoReceber},
    {[](const TfmPesquisa& f) { return DuploCliqueDoTipo(f, TDuploClique::ContatoVisita); }, ContatoVisita},
    {[](const TfmPesquisa& f) { return DuploCliqueDoTipo(f, TDuploClique::Seleciona); },
     [](TfmPesquisa& f) { f.SetModalResult(ui::mrOk); }},
    {[](const TfmPesquisa& f) { return DuploCliqueDoTipo(f, TDuploClique::SelecionaSemEditor); },
     [](TfmPesquisa& f) {
         // While a cell editor is open the double click belongs to the text being edited, so it
         // must not close the window.
         if (!f.dbgdPesquisa->EditorMode())
             f.SetModalResult(ui::mrOk);
     }},
    {[](const TfmPesquisa& f) { return DuploCliqueDoTipo(f, TDuploClique::PedidoCliente); }, PedidoCliente},
    {[](const TfmPesquisa& f) { return f.bMovimentoRamo; }, MovimentoRamo},
    {[](const TfmPesquisa& f) { return DuploCliqueDoTipo(f, TDuploClique::SelecionaAposRamo); },
     [](TfmPesquisa& f) { f.SetModalResult(ui::mrOk); }},
    {[](const TfmPesquisa& f) { return DuploCliqueDoTipo(f, TDuploClique::UltimasCompras); }, UltimasCompras},
};

// ---- the title-click names, in their order (nullptr: the next row decides)
struct RegraTitulo {
    QString (*nome)(const TfmPesquisa&);   // "" when the row does not apply
};

// Returns -1 unless the grid shows the quCXPrev dataset itself; the dataset's Tag then tells which
// forecast view is open.
int TagPrevisao(const TfmPesquisa& f)
{
    db::DataSet* prev = DataSetsPesquisa().quCXPrev;
    return prev && f.DataSet() == prev ? prev->Tag : -1;
}

// The name found here serves both the sort and the saved layout. A forecast with Tag 7 gets
// fmPesquisa_quCxPrevCtb and one with Tag 0 fmPesquisa_quCxPrev, before the kind's own gradeTitulo
// is considered.
const RegraTitulo regrasTitulo[] = {
    {[](const TfmPesquisa& f) { return f.tpdTipoCorrente == tpdMostraSQL ? f.ArquivoGrade : QString(); }},
    {[](const TfmPesquisa& f) {
        return f.tpdTipoCorrente == tpdPesquisaClientePedido ? QStringLiteral("fmPesquisa_ClientePedido") : QString();
    }},
    {[](const TfmPesquisa& f) {
        switch (TagPrevisao(f)) {
        case -1: return QString();
        case 4: case 7: case 8: return QStringLiteral("fmPesquisa_quCxPrevCtb");
        case 9: return QStringLiteral("fmPesquisa_quCxPrevCtbIMPOSTOS");
        case 6: return QStringLiteral("fmPesquisa_quCxPrevCtbOPERACAO");
        default: return QStringLiteral("fmPesquisa_quCxPrev");
        }
    }},
    {[](const TfmPesquisa& f) {
        const char* n = TipoDinamico(f.tpdTipoCorrente).gradeTitulo;
        return n ? QString::fromUtf8(n) : QString();
    }},
};

// ---- colours
const QColor clSkyBlue(0xA6, 0xCA, 0xF0);
// The hexadecimal value in the note is in blue, green, red order, the reverse of QColor's
// arguments: EC is blue, EF green and F0 red.
const QColor corEntregaParcial(0xF0, 0xEF, 0xEC);   // $00ECEFF0

// The columns each referenced-document type requires.
const struct {
    int tipo;
    QStringList colunas;
} colunasDocumentoReferenciado[] = {
    {1, {"DFRNFEIDNOTA"}},
    {2, {"DFRUF", "DFRCPFCNPJ", "DFRSERIE", "DFRNF", "DFRMOD"}},
    {3, {"DFRUF", "DFRIE", "DFRSERIE", "DFRNF", "DFRCPFCNPJ", "DFRAAMM", "DFRMOD"}},
    {4, {"DFRREFCTE"}},
    {5, {"DFRECF", "DFRCOO", "DFRMOD"}},
};

// Sets the text colour together with the background, so the text stays black on whichever fill is
// chosen.
void PintaCelula(ui::CellStyle& estilo, const QColor& fundo)
{
    estilo.Background = fundo;
    estilo.Foreground = Qt::black;
}

} // namespace

// ---------------------------------------------------------------- the shared helpers of the window's files

void RotinaAusente(const QString& rotina)
{
    // Logs and warns, then returns to the caller, which goes on with its remaining steps:
    // PedidoCliente, for example, still closes its window.
    Log("[TfmPesquisa]", "Rotina não disponível: " + rotina);
    MostraAviso("Rotina " + rotina + " não disponível nesta instalação.");
}

void EditaSeNavegando(db::DataSet& ds)
{
    if (!EditandoOuInserindoGrade(ds))
        ds.Edit();
}

// A panel index past the last one reads as "", and DefineTextoPainel ignores it likewise, so
// callers need not know how many panels the kind has. Negative indexes are not checked.
QString TextoPainel(const TfmPesquisa& f, int painel)
{
    return painel < f.stInformacao->Count() ? f.stInformacao->Panels(painel).Text() : QString();
}

void DefineTextoPainel(TfmPesquisa& f, int painel, const QString& texto)
{
    if (painel < f.stInformacao->Count())
        f.stInformacao->Panels(painel).SetText(texto);
}

// ---------------------------------------------------------------- the window

class TfmPesquisa::Observador : public db::DataSetObserver {
public:
    explicit Observador(TfmPesquisa& f) : f_(f) {}
    ~Observador() override { Solta(); }
    // Detaches from the previous dataset before attaching to the new one, so one dataset at most
    // reports to the window. Null simply stops the watching.
    void Observa(db::DataSet* ds)
    {
        Solta();
        ds_ = ds;
        if (ds_)
            ds_->AddObserver(this);
    }
    void DataChanged(db::DataSet&, db::DataEvent evento, db::Field*) override
    {
        // Handling a change can itself set fields, as the contact link does, and that raises
        // further events. ocupado_ drops those nested events, which would otherwise re-enter the
        // handler.
        if (ocupado_ || evento == db::DataEvent::UpdateState || evento == db::DataEvent::LayoutChange ||
            evento == db::DataEvent::UpdateRecord)
            return;
        ocupado_ = true;
        ui::Guard([this] { f_.dsPesquisaDataChange(); });
        ocupado_ = false;
    }
    // Forgets the dying dataset, so that Solta does not later call RemoveObserver on a destroyed
    // object.
    void DataSetDestroyed(db::DataSet&) override { ds_ = nullptr; }

private:
    void Solta()
    {
        if (ds_)
            ds_->RemoveObserver(this);
        ds_ = nullptr;
    }
    TfmPesquisa& f_;
    db::DataSet* ds_ = nullptr;
    bool ocupado_ = false;
};

TfmPesquisa::TfmPesquisa(QWidget* parent)
    : ui::Form("fmPesquisa", parent), JvMdGeral("JvMdGeral"), ui_(std::make_unique<Ui::TfmPesquisa>()),
      observador_(std::make_unique<Observador>(*this))
{
    TraceScope t("[TfmPesquisa.FormCreate]");
    ui_->setupUi(this);
    dbgdPesquisa = ui_->dbgdPesquisa;
    stInformacao = ui_->stInformacao;
    MiNulo = ui_->MiNulo;
    miSelecionar = ui_->miSelecionar;
    puSeleciona = new QMenu(this);
    puSeleciona->setObjectName("puSeleciona");
    puSeleciona->addAction(miSelecionar);
    stInformacao->AddPanel(185);
    resize(474, 353);
    WindowPosition = ui::Position::poScreenCenter;
    SetToolWindow(true);
    SetStayOnTop(true);
    KeyPreview = true;
    SaveLayoutOnClose = false;   // the close steps save the layouts the kind names

    // The memory table has three general columns of each type, and their meaning depends on the
    // kind, as JvMdGeralBeforePost shows. Fields must be added before CreateDataSet builds the
    // table.
    for (const char* c : {"Coluna1", "Coluna2", "Coluna3"})
        JvMdGeral.AddField(c, db::FieldType::ftString, 100);
    JvMdGeral.FieldByName("Coluna1").DisplayWidth = 100;
    for (const char* c : {"nColuna1", "nColuna2", "nColuna3"})
        JvMdGeral.AddField(c, db::FieldType::ftFloat);
    for (const char* c : {"iColuna1", "iColuna2", "iColuna3"})
        JvMdGeral.AddField(c, db::FieldType::ftInteger);
    for (const char* c : {"dColuna1", "dColuna2", "dColuna3"}) {
        db::Field& d = JvMdGeral.AddField(c, db::FieldType::ftDateTime);
        d.DisplayFormat = "dd/mm/yyyy";
        // JvMdGeraldColuna1GetText: blank when null or before 01/01/1900
        d.OnGetText = [](db::Field& campo, QString& texto, bool) {
            const QDateTime v = campo.AsDateTime();
            texto = !v.isValid() || v.date() < QDate(1900, 1, 1) ? QString() : v.toString("dd/MM/yyyy");
        };
    }
    JvMdGeral.BeforePost = [this](db::DataSet& ds) { JvMdGeralBeforePost(ds); };
    JvMdGeral.CreateDataSet();
    BindFields({&JvMdGeral});

    // Must be read while the window is being built, before it becomes active itself; the
    // destructor gives the focus back to this window.
    fmChamador = QApplication::activeWindow();
    dbgdPesquisa->OnDblClick = [this] { dbgdPesquisaDblClick(); };
    dbgdPesquisa->OnEditButtonClick = [this](ui::GridColumn&) { dbgdPesquisaEditButtonClick(); };
    dbgdPesquisa->OnKeyDown = [this](QKeyEvent* e) { dbgdPesquisaKeyDown(e); };
    dbgdPesquisa->OnCellColor = [this](int linha, ui::GridColumn& c, ui::CellStyle& s) {
        dbgdPesquisaDrawColumnCell(linha, c, s);
    };
    dbgdPesquisa->OnTitleClick = [this](ui::GridColumn& c) {
        // The grid hands over the column object while the title handler wants its index, so the
        // column is found by address.
        for (int i = 0; i < dbgdPesquisa->ColumnCount(); ++i)
            if (&dbgdPesquisa->Columns(i) == &c)
                return dbgdPesquisaTitleClick(i);
    };
    ui::Connect(dbgdPesquisa, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // One menu at most opens, in this order of precedence: the window's own PopupMenu, the
        // general popup, the search popup.
        if (PopupMenu)
            PopupMenu->exec(dbgdPesquisa->viewport()->mapToGlobal(p));
        else if (PopupGeral)
            MostraPopupGeral(*dbgdPesquisa, p);
        else if (PopupPesq)
            MostraPopupPesquisa(*dbgdPesquisa, p);
    });
    ui::OnTriggered(miSelecionar, this, [this] { miSelecionarClick(); });
    ui::OnTriggered(MiNulo, this, [this] { MiNuloClick(); });
}

TfmPesquisa::~TfmPesquisa()
{
    // An exception leaving a destructor would end the program, so a failure in giving back the
    // focus is caught and passed to the error handler.
    try {
        if (fmChamador) {
            Log("[TfmPesquisa.FormDestroy]", "Vai setar o foco na janela: " + fmChamador->objectName());
            fmChamador->activateWindow();
        } else
            Log("[TfmPesquisa.FormDestroy]", " Não Há form ativo para dar o foco");
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmPesquisa.FormDestroy", e);
    }
    // The observer is released while JvMdGeral still exists, because the grid may be showing that
    // table and the observer has to unregister from it.
    observador_.reset();
    // The global may already name a newer search window, so it is cleared only when it still
    // points here.
    if (fmPesquisa == this)
        fmPesquisa = nullptr;
}

void TfmPesquisa::SetDataSet(db::DataSet* ds)
{
    // Attach datasets through this method: setting the grid's dataset directly would leave the
    // observer on the previous one, and the panels would stop following the data.
    dbgdPesquisa->SetDataSet(ds);
    observador_->Observa(ds);
}

db::DataSet* TfmPesquisa::DataSet() const { return dbgdPesquisa->DataSet(); }

// Besides returning the name it refreshes NomeTipo. A kind named "Lote" gives "_Pesq_Lote"; a kind
// flagged cmpSemNome, or one with an empty name, gives "", which FormShow and FormClose take as
// having no window layout of its own.
QString TfmPesquisa::RetornaTipo()
{
    const TTipoDinamico& t = TipoDinamico(tpdTipoCorrente);
    NomeTipo = t.comportamento & cmpSemNome ? QString() : QString::fromUtf8(t.nome);
    return NomeTipo.isEmpty() ? QString() : "_Pesq_" + NomeTipo;
}

void TfmPesquisa::LogIdentificacao(const QString& tag)
{
    Log(tag, "Tipo:" + RetornaTipo());
    Log(tag, "Nome:" + objectName());
    Log(tag, QStringLiteral("fmpesquisa:") + (fmPesquisa ? "FmPesquisa" : "nil"));
}

void TfmPesquisa::UsarDuploClique(void (TfmPesquisa::*handler)())
{
    // Replaces the handler set in the constructor, so the rule table is no longer consulted for
    // this window's double clicks.
    dbgdPesquisa->OnDblClick = [this, handler] { (this->*handler)(); };
}

// ---------------------------------------------------------------- show and close

void TfmPesquisa::FormShow()
{
    TraceScope t("[TfmPesquisa.FormShow]");
    // Leaves out both layout loads and the reopening, for openers that set bSemPassosAoMostrar.
    if (bSemPassosAoMostrar)
        return;
    if (bProdutoXFornecedor) {
        QFile arquivo(sCaminhoSistema + "dbgdFornXProd.ini");
        if (arquivo.exists() && arquivo.open(QIODevice::ReadOnly)) {
            const QString texto = QString::fromUtf8(arquivo.readAll());
            try {
                AplicaTextoLayoutGrade(*dbgdPesquisa, texto);
            } catch (const std::exception& e) {
                t(QString("Falha ao carregar dbgdFornXProd.ini: ") + e.what());   // the designed columns stay
            }
        }
    }
    // The layout named by the kind is loaded after the file above, so where both touch the same
    // setting the later one stands.
    const QString nome = RetornaTipo();
    if (!nome.trimmed().isEmpty())
        dmGlobal->CarregarConfiguracaoJanela(this, bModoDraveControlAtivo, false, nome);
    if (TipoDinamico(tpdTipoCorrente).comportamento & cmpReabreAoMostrar)
        if (db::DataSet* ds = DataSet()) {
            // Closing and opening again runs the query anew, so rows changed since the opener
            // prepared it appear.
            ds->Close();
            ds->Open();
        }
}

void TfmPesquisa::FormClose(ui::CloseAction& action)
{
    const QString tag = "[TfmPesquisa.FormClose]";
    TraceScope t(tag);
    LogIdentificacao(tag);
    const TTipoDinamico& tipo = TipoDinamico(tpdTipoCorrente);
    db::DataSet* ds = DataSet();

    // 1. an open edit is posted; a refused validation has warned already and the close goes on, any other
    // failure keeps the window open with the row
    if (ds && ds->Active() && EditandoOuInserindoGrade(*ds)) {
        try {
            ds->Post();
            // CommitRetaining makes the posted row permanent but keeps the transaction context, so
            // open datasets on it are not closed by the commit.
            if (dmGlobal->IBTransaction1.InTransaction())
                dmGlobal->IBTransaction1.CommitRetaining();
        } catch (const db::EAbort&) {
            t("Gravação recusada pela validação");
        } catch (const std::exception& e) {
            if (!OperacaoAbortada(e)) {
                TratarExcecaoBanco("SalvarAlteracoes", e);
                MostraErro(QStringLiteral("Falha ao Salvar Alterações.") + "\n" + TraduzirExcecao(e));
            }
        }
    }
    // Windows the caller releases are only hidden, so the caller can still read them after the
    // close; the others are freed.
    action = tipo.liberacao == TLiberacao::Chamador ? ui::CloseAction::caHide : ui::CloseAction::caFree;
    // 2. the opener reads the memory table
    if (tipo.comportamento & cmpParaAoPostar)
        return;
    // 3. to 7. layouts
    const QString nome = RetornaTipo();
    if (!nome.trimmed().isEmpty())
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false, nome);
    if (bProdutoXFornecedor && !bNaoGravarArquivo) {
        QFile arquivo(sCaminhoSistema + "dbgdFornXProd.ini");
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            arquivo.write(TextoLayoutGrade(*dbgdPesquisa).toUtf8());
    }
    if (tipo.gradeFechamento) {
        QString grade = QString::fromUtf8(tipo.gradeFechamento);
        // The list kind serves many datasets, so the dataset's name is appended to keep one layout
        // for each. With gradeFechamento "Lista" and dataset "quCor" the name would be
        // "ListaquCor".
        if (tpdTipoCorrente == tpdCadastroListagem)
            grade += ds ? ds->Name : QString();
        SalvarConfiguracaoDBGridComNome(*dbgdPesquisa, false, grade);
    }
    // The price-band layout and the forced mrOk are both left out when UGESPECIFICOEMPRESA is
    // "34"; there the result stays as the user left it.
    if (bFaixaPreco && ParamPesquisa("UGESPECIFICOEMPRESA") != "34") {
        SalvarConfiguracaoDBGridComNome(*dbgdPesquisa, false, "dbgdPesquisa_ProdFaixa");
        SetCloseResult(ui::mrOk);   // closing a price-band list in any way selects its row
    }
    // The flag wins over the kind: with bProdutoXFornecedor set, the layout goes under "Prod_Forn"
    // and janelaFechamento is not used.
    if (bProdutoXFornecedor)
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false, "Prod_Forn");
    else if (tipo.janelaFechamento)
        dmGlobal->SalvarConfiguracaoJanela(this, bModoDraveControlAtivo, false, QString::fromUtf8(tipo.janelaFechamento));
    // 8. the datasets the flags opened
    if (bLancamentosEPP)
        if (db::DataSet* lf = DataSetsPesquisa().quLFMov)
            lf->Close();
    if (bFornecedorXProduto)
        if (db::DataSet* pf = DataSetsPesquisa().quProdXForn)
            pf->Close();
    // 9. the quick customer search remembers whether it was maximised
    if (tpdTipoCorrente == tpdPesquisaClientePedido) {
        // bNaoGravarArquivo suppresses the file but not the closing of quTmp below. The file is a
        // bracketed heading followed by a bare "True" or "False" on the next line, not a key with
        // a value.
        if (!bNaoGravarArquivo) {
            QFile arquivo(sCaminhoSistema + "fmPesquisa_RapidaCliente.ini");
            if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
                QTextStream s(&arquivo);
                s << "[Janela_Pesquisa_Rapida_Cliente_Maximizada]\n" << (isMaximized() ? "True" : "False") << "\n";
            }
        }
        dmGlobal->quTmp.Close();
    }
    // 10. the contact visit's opener reads the tag
    if (tipo.comportamento & cmpTagAoFechar) {
        // Returning here skips the steps by dataset name and the release below; for a freed window
        // the destructor still clears fmPesquisa.
        Tag = 1;
        return;
    }
    // 11. datasets known by name
    if (ds && ds->Name == "quCtrCadastroDet")
        ds->Close();
    // Runs while the dataset is still open, as the routine takes no argument and its name refers
    // to the current row.
    if (ds && ds->Name == "quLFRet")
        pacotes::LFGerarContaRetencaoCorrente();
    if (tipo.gradeFechamentoFinal)
        SalvarConfiguracaoDBGridComNome(*dbgdPesquisa, false, QString::fromUtf8(tipo.gradeFechamentoFinal));
    // Comes after the layout steps, which still needed the flag to choose their file and name.
    if (tpdTipoCorrente == tpdCadastroRapido)
        bProdutoXFornecedor = false;
    // 13. release
    if (action == ui::CloseAction::caFree && fmPesquisa == this)
        fmPesquisa = nullptr;
}

// ---------------------------------------------------------------- keys

bool TfmPesquisa::FormKeyDown(QKeyEvent* event)
{
    // The result is dropped on purpose of the return below: a key that triggered a rule also
    // reaches the grid.
    ExecutaTecla(event->key(), event->modifiers());
    return false;   // the grid gets every key as well
}

bool TfmPesquisa::ExecutaTecla(int tecla, Qt::KeyboardModifiers modificadores)
{
    return ExecutaRegraTeclaPesquisa(*this, tecla, modificadores);
}

void TfmPesquisa::dbgdPesquisaKeyDown(QKeyEvent* evento)
{
    // In a price-band list the Clear key acts as a double click, so it goes through the same rule
    // table.
    if (evento->key() == Qt::Key_Clear && bFaixaPreco)
        dbgdPesquisaDblClick();
}

// ---------------------------------------------------------------- selection

void TfmPesquisa::dbgdPesquisaDblClick()
{
    const QString tag = "[TfmPesquisa.dbgdPesquisaDblClick]";
    TraceScope t(tag);
    LogIdentificacao(tag);
    // When no rule matches, the double click does nothing and the window stays open.
    for (const RegraDuploClique& r : regrasDuploClique)
        if (r.casa(*this))
            return r.executa(*this);
}

void TfmPesquisa::dbgdPesquisaDblClickFecharJanela() { SetModalResult(ui::mrOk); }

void TfmPesquisa::miSelecionarClick()
{
    TraceScope t("[TfmPesquisa.miSelecionarClick]");
    // For other kinds selecting just closes with mrOk, and the opener reads the current or marked
    // rows itself.
    if (tpdTipoCorrente != tpdPedidoPendenteCliente)
        return SetModalResult(ui::mrOk);
    // the pending items of a customer
    const QString r = MostraPergunta("Deseja  carregar pedido pendente ou inserir produtos selecionados?",
                                     {"Carregar", "Inserir", "Cancelar"});
    db::DataSet* ds = DataSet();
    if (r == "Carregar" && ds) {
        if (ServicosPesquisa().CarregaPedidoVenda)
            ServicosPesquisa().CarregaPedidoVenda(ds->FieldByName("numero_pedido").AsString());
        else
            RotinaAusente("CarregaPedidoVenda");
    } else if (r == "Inserir" && ds) {
        db::DataSet* venda = PedidoVendaCabecalho();
        if (!venda || !ServicosPesquisa().InseriProdutoPendencia) {
            RotinaAusente("InseriProdutoPendencia");
        } else {
            // Pending changes in the order header are saved before its number is read, because the
            // items inserted below refer to that number.
            dmGlobal->SalvarAlteracoes(*venda);
            const QString pedido = venda->FieldByName("NUMERO_PEDIDO").AsString();
            for (ds->First(); !ds->Eof(); ds->Next()) {
                // Only marked rows whose stock covers the whole quantity are moved. Quantity 5
                // with Disp 3 is passed over and stays pending, while 5 with Disp 5 goes in.
                if (!dbgdPesquisa->IsSelected(ds->GetBookmark()) ||
                    ds->FieldByName("quantidade").AsFloat() > ds->FieldByName("Disp").AsFloat())
                    continue;
                const QString codigo = ds->FieldByName("codigo").AsString();
                const QString origem = ds->FieldByName("numero_pedido").AsString();
                // read in the main transaction, where the new item is still uncommitted
                const auto itensNoPedido = [&] {
                    return dmGlobal->CarregaNumeroInteiro("count(*)", "avec85it",
                                                          "where numero_pedido=" + StrToSQL(pedido) +
                                                              "  and codigo       =" + StrToSQL(codigo),
                                                          &dmGlobal->quAux);
                };
                // Success is measured as well as reported: if the order held 2 rows of the product
                // before, it must hold 3 or more afterwards, otherwise the pending item is kept.
                const int antes = itensNoPedido();
                // the pending item goes only once the order holds one more item of the product
                if (ServicosPesquisa().InseriProdutoPendencia(pedido, -1, codigo, ds->FieldByName("quantidade").AsFloat(),
                                                             ds->FieldByName("DESCONTO").AsFloat(), "Pendência") &&
                    itensNoPedido() > antes)
                    dmGlobal->ExecutaSQL("delete from avec85it where numero_pedido=" + StrToSQL(origem) +
                                         "  and codigo       =" + StrToSQL(codigo));
            }
            // One commit after the loop covers the inserted items together with the deletions of
            // their pending origins.
            if (dmGlobal->IBTransaction1.InTransaction())
                dmGlobal->IBTransaction1.CommitRetaining();
        }
    }
    // Reached for the three answers alike, so "Cancelar" closes the window without touching any
    // order.
    Close();
}

// ---------------------------------------------------------------- title click, colours, data change

void TfmPesquisa::dbgdPesquisaTitleClick(int coluna)
{
    const QString tag = "[TfmPesquisa.dbgdPesquisaTitleClick]";
    TraceScope t(tag);
    LogIdentificacao(tag);
    // A named grid is sorted under that name and its layout saved at once, so the new order is
    // there at the next opening. Without a name the general routine sorts instead.
    for (const RegraTitulo& r : regrasTitulo) {
        const QString nome = r.nome(*this);
        if (!nome.isEmpty()) {
            dbgdGeralTitleClickArquivo(*dbgdPesquisa, coluna, nome);
            SalvarConfiguracaoDBGridComNome(*dbgdPesquisa, false, nome);
            return;
        }
    }
    t("ELSE");
    ::dbgdGeralTitleClick(*dbgdPesquisa, coluna);
}

void TfmPesquisa::dbgdPesquisaDrawColumnCell(int, ui::GridColumn& coluna, ui::CellStyle& estilo)
{
    db::DataSet* ds = DataSet();
    if (!ds)
        return;
    switch (tpdTipoCorrente) {
    case tpdDocumentosReferenciados: {
        // White is the base for this kind; the columns that the row's document type requires are
        // painted over it afterwards.
        PintaCelula(estilo, Qt::white);
        db::DataSet* ref = DataSetsPesquisa().quSaidaDocsRef;
        if (!ref || ref != ds)
            ref = ds;
        const db::Field* f = ref->FindField("DFRTIPO");
        bool ok = false;
        // A missing field or a text that is not a number counts as type 0, which is not in the
        // table, so the row stays white. Type 4 colours DFRREFCTE and type 5 colours DFRECF,
        // DFRCOO and DFRMOD.
        const int tipo = f ? f->AsString().trimmed().toInt(&ok) : 0;
        for (const auto& c : colunasDocumentoReferenciado)
            if (c.tipo == (ok ? tipo : 0) && c.colunas.contains(coluna.FieldName.toUpper()))
                PintaCelula(estilo, clSkyBlue);
        break;
    }
    case tpdPesquisaClientePedido:
        // The column must be in the grid as well as the field in the dataset: if the user cannot
        // see the delivered quantity, rows are not coloured for it.
        if (dbgdPesquisa->FindColumn("VEITENTREGAQUANTIDADE") && ds->FindField("VEITENTREGAQUANTIDADE") &&
            ds->FieldByName("VEITENTREGAQUANTIDADE").AsFloat() > 0)
            PintaCelula(estilo, corEntregaParcial);
        break;
    case tpdOSPendente:
        // Red marks an order that is not closed and whose date has passed. The comparison includes
        // the time, so a date stored as today at 00:00 already counts as past.
        if (ds->FindField("AOBAIXA") && ds->FindField("AODATASAIDA") && ds->FieldByName("AOBAIXA").AsString() != "S" &&
            !ds->FieldByName("AODATASAIDA").IsNull() &&
            ds->FieldByName("AODATASAIDA").AsDateTime() < QDateTime::currentDateTime())
            PintaCelula(estilo, Qt::red);
        break;
    default:
        break;
    }
}

// Called by the observer on data events, so it must cope with a closed dataset and stay cheap
// enough for row changes. Its field assignments raise new events, which ocupado_ swallows.
void TfmPesquisa::dsPesquisaDataChange()
{
    db::DataSet* ds = DataSet();
    if (!ds || !ds->Active())
        return;
    // 1. contact rows inserted in the grid take the link
    db::DataSet* contato = DataSetsPesquisa().quAniversariante;
    if (!VinculoCategoria.isEmpty() && !VinculoCodigo.isEmpty() && ds->State() == db::DataSetState::dsInsert &&
        contato && contato->Active()) {
        // Only blank fields are filled, so a link already present in the new row is kept, and a
        // dataset without these columns is left alone.
        if (ds->FindField("ANVINCULOCODIGO") && ds->FieldByName("ANVINCULOCODIGO").AsString().isEmpty())
            ds->FieldByName("ANVINCULOCODIGO").SetAsString(VinculoCodigo);
        if (ds->FindField("ANVINCULOCATEGORIA") && ds->FieldByName("ANVINCULOCATEGORIA").AsString().isEmpty())
            ds->FieldByName("ANVINCULOCATEGORIA").SetAsString(VinculoCategoria);
    }
    // 2. what remains of the purchase item
    if (tpdTipoCorrente == tpdComprasItemFilial) {
        // on the window's own transaction: the rows typed here count before the window's closing commits them
        db::Query soma(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quRestanteCompra");
        const int usado = dmGlobal->CarregaNumeroInteiro(
            "sum(ocflQuantidade)", "ACOC80OCFL",
            "Where ocCodigo = " + QString::number(CompraCodigo) + " and ocitSequencia = " + QString::number(CompraSequencia),
            &soma);
        // With 10 bought and 4 already distributed to branches the panel reads "Restante: 6". A
        // negative figure means that more was distributed than bought.
        DefineTextoPainel(*this, 0, "Restante: " + db::FormatFloat("0", QuantidadeCompra - usado));
    }
    // 3. the measured totals of one company
    if (ParamPesquisa("UGESPECIFICOEMPRESA") == "7") {
        const QString formato = "###,###,###,###,##0.00##";
        if (ds->Name == "quMovItemMed") {
            // The whole item key goes into the condition, since the document number alone would
            // add up the measures of other items, series or customers.
            const QString c = " Where MEITDOCUMENTO   = " + StrToSQL(TextoCampoGrade(*ds, "MEITDOCUMENTO")) +
                              "  and MEITSEQUENCIA = " + QString::number(ds->FieldByName("MEITSEQUENCIA").AsInteger()) +
                              "  and MEITLOCAL     = " + StrToSQL(TextoCampoGrade(*ds, "MEITLOCAL")) +
                              "  and MEITSERIE     = " + StrToSQL(TextoCampoGrade(*ds, "MEITSERIE")) +
                              "  and MEITOPCODIGO  = " + StrToSQL(TextoCampoGrade(*ds, "MEITOPCODIGO")) +
                              "  and MEITCLCODIGO  = " + StrToSQL(TextoCampoGrade(*ds, "MEITCLCODIGO")) +
                              "  and MEITPRCODIGO  = " + StrToSQL(TextoCampoGrade(*ds, "MEITPRCODIGO"));
            DefineTextoPainel(*this, 0,
                              "Total: " + db::FormatFloat(formato, dmGlobal->CarregaNumero("Sum(MEMEMEDIDATOTAL)", "acem14meme", c)));
        } else if (ds->Name == "quVendaItemMed") {
            const QString c = " Where VECODIGO = " + StrToSQL(TextoCampoGrade(*ds, "VECODIGO")) +
                              "  and VEITCODIGO = " + QString::number(ds->FieldByName("VEITCODIGO").AsInteger()) +
                              "  and PRCODIGO     = " + StrToSQL(TextoCampoGrade(*ds, "PRCODIGO"));
            DefineTextoPainel(*this, 0,
                              "Total: " + db::FormatFloat(formato, dmGlobal->CarregaNumero("Sum(VEMEMEDIDATOTAL)", "avec85veme", c)));
        }
    }
}

void TfmPesquisa::MiNuloClick()
{
    db::DataSet* ds = DataSet();
    ui::GridColumn* coluna = dbgdPesquisa->CurrentColumn();
    if (tpdTipoCorrente != tpdCXPrevisao || !ds || !coluna)
        return;
    // Clearing needs the row in edit state; the change is left unposted, so the user can still
    // cancel it or FormClose will post it.
    EditaSeNavegando(*ds);
    ds->FieldByName(coluna->FieldName).Clear();
}

void TfmPesquisa::JvMdGeralBeforePost(db::DataSet& ds)
{
    // The column roles differ by kind. Here nColuna3 is the balance and nColuna1 the quantity; for
    // tpdSelecionaLote nColuna1 is what is available and nColuna2 the quantity. Equal values pass:
    // with a balance of 5, a quantity of 5 is accepted and 6 is refused, which stops the post.
    if (tpdTipoCorrente == tpdNSLoteAcertoConsignacao &&
        ds.FieldByName("nColuna3").AsFloat() < ds.FieldByName("nColuna1").AsFloat())
        MostraAviso("A quantidade deve ser menor que o saldo.", true);
    if (tpdTipoCorrente == tpdSelecionaLote && ds.FieldByName("nColuna1").AsFloat() < ds.FieldByName("nColuna2").AsFloat())
        MostraAviso("A quantidade deve ser menor que o disponível.", true);
}

void TfmPesquisa::dbgdPesquisaEditButtonClick()
{
    TraceScope t("[TfmPesquisa.dbgdPesquisaEditButtonClick]");
    // The number returned serves the trace alone; nothing here depends on which rule ran.
    const int regra = ExecutaBotaoColunaPesquisa(*this);
    t("Regra: " + QString::number(regra));
}

// ---------------------------------------------------------------- the services without a window

bool TfmPesquisa::SalvarConfiguracaoDBGrid(ui::DBGrid& grade, bool carregar) { return ::SalvarConfiguracaoDBGrid(grade, carregar); }
// The leading :: calls the free function of the same name; without it the method would call itself
// without end. The same holds for the forwarding methods that follow.
bool TfmPesquisa::SalvarConfiguracaoDBGrid_SM(ui::DBGrid& grade, bool carregar)
{
    return ::SalvarConfiguracaoDBGrid_SM(grade, carregar);
}
void TfmPesquisa::dbgdGeralTitleClick(ui::DBGrid& grade, int coluna) { ::dbgdGeralTitleClick(grade, coluna); }
void TfmPesquisa::dbgdGeralTitleClick_SM(ui::DBGrid& grade, int coluna) { ::dbgdGeralTitleClick_SM(grade, coluna); }
bool TfmPesquisa::ProcessaMsg(QObject* receptor, QEvent* evento) { return ::ProcessaMsg(receptor, evento); }
bool TfmPesquisa::ProcessaMsgPesquisa(QObject* receptor, QEvent* evento) { return ::ProcessaMsgPesquisa(receptor, evento); }

// ---------------------------------------------------------------- label lists

void TfmPesquisa::ImportaDocumentoEntradaEtiqueta()
{
    TraceScope t("[TfmPesquisa.ImportaDocumentoEntradaEtiqueta]");
    db::DataSet* ds = DataSet();
    QStringList chaves;
    if (!ds)
        return;
    // Both services are checked before the user is asked, so nobody picks documents that could not
    // be loaded afterwards.
    if (!ServicosPesquisa().SelecionaDocumentoEntrada || !ServicosPesquisa().CarregarDocumento)
        return RotinaAusente("SelecionaDocumentoEntrada");
    if (!ServicosPesquisa().SelecionaDocumentoEntrada(chaves))
        return;
    // Loading comes before the datasets are fetched: the loop below reads the chosen documents'
    // items from quMovItem.
    ServicosPesquisa().CarregarDocumento(chaves);
    db::DataSet* itens = DataSetsPesquisa().quMovItem;
    db::DataSet* documento = DataSetsPesquisa().quMov;
    if (!itens)
        return RotinaAusente("quMovItem");
    // Shared by the normal and the failing path, so the controls are enabled again and the
    // datasets closed exactly once either way.
    const auto fecha = [&] {
        itens->EnableControls();
        itens->Close();
        if (documento)
            documento->Close();
    };
    itens->DisableControls();
    try {
        for (itens->First(); !itens->Eof(); itens->Next()) {
            ds->Append();
            ds->FieldByName("Codigo").SetAsString(itens->FieldByName("CODIGOPRODUTO").AsString());
            // The quantity received becomes the quantity for the product, one appended row per
            // document item; a product on two items therefore gives two rows.
            ds->FieldByName("QunatidadeProduto").SetAsFloat(itens->FieldByName("QUNATIDADEPRODUTO").AsFloat());
            ds->Post();
        }
    } catch (...) {
        fecha();
        // Rethrown after the clean-up, so the caller learns of the failure. Rows posted before it
        // remain in the label list.
        throw;
    }
    fecha();
}

void TfmPesquisa::ImportaFornecedorEtiqueta()
{
    TraceScope t("[TfmPesquisa.ImportaFornecedorEtiqueta]");
    db::DataSet* ds = DataSet();
    QString codigo, tipo;
    // Any value but "N" passes true, an unset parameter included. A cancelled choice of supplier
    // leaves the list as it was.
    if (!ds || !SelecionaFornecedor(codigo, tipo, ParamPesquisa("UGRECUPERAPESQ") != "N"))
        return;
    std::unique_ptr<db::Query> q = dmGlobal->CriarIbQuery();
    if (!q)
        return;
    q->Name = "quEtiqTmp";
    q->SetSQLText("select pr.codigo from acec1101 pr left outer join augc0501 fc on(fc.fcod = pr.cod_fornecedor) where pr.cod_fornecedor = " +
                  StrToSQL(codigo));
    // The busy cursor lasts until the method ends, covering both the query and the appending of
    // rows.
    ui::BusyCursor ocupado;
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        ds->Append();
        ds->FieldByName("Codigo").SetAsString(q->FieldByName("CODIGO").AsString());
        // No document gives a quantity here, so each of the supplier's products enters the list
        // with 1.
        ds->FieldByName("QunatidadeProduto").SetAsFloat(1);
        ds->Post();
    }
    q->Close();
}
