// The message agenda: tabs by kind over the auxiliary data module's agenda dataset, the recipient and report
// searches, the column tokens of e-mail notices, their test send, the grid's print and the account settings.
#include "messaging/uSMSAgenda.h"
#include "messaging/Uemailsmtp.h"
#include "messaging/uCamposConfigEmail.h"
#include "auxiliary/uDmOut.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Statement.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "platform/ui/Interaction.h"
#include "reports/uRelatorio.h"
#include "search/uPesquisaFornecedor.h"
#include "ui_uSMSAgenda.h"
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <exception>

TfmSMSAgenda* fmSMSAgenda = nullptr;

namespace {

// The kinds: their letter, tab and the suffix of their tab's controls.
const struct {
    const char* tipo;
    const char* aba;
    const char* sufixo;
} kTipos[] = {{"M", "tsMensagens", "M"}, {"C", "tsDravePreview", "C"}, {"S", "tsSQL", "S"},
              {"E", "tsEcommerce", "E"}, {"@", "tsEmailAvisos", "A"}};

const QStringList kFrequencias = {QStringLiteral("Único"), QStringLiteral("Diário"), QStringLiteral("Semanal"),
                                  QStringLiteral("Mensal")};
const QStringList kCodigosFrequencia = {QStringLiteral("Ú"), QStringLiteral("D"), QStringLiteral("S"),
                                        QStringLiteral("M")};
const QStringList kConstantesEcommerce = {"#CODIGOPRODUTO#", "#DESCRICAOPRODUTO#", "#DESCRICAOCOMERCIAL#",
                                          "#DETALHEPRODUTO#", "#CODIGOCLIENTE#", "#NOMECLIENTE#", "#NOMEEMPRESA#"};
// The controls of the e-mail notices on which the column-token menu opens.
const char* const kControlesToken[] = {
    "edTextoA", "meSQLPosA", "meSQLNegA", "edCopiaA", "edCopiaOcultaA", "meMensagemA", "edSateliteA", "meAnexosA",
    "meImagensA", "meFiltrosA", "tsBoletos", "edBolDocumento", "edBolCliente", "edBolFilial", "edBolSeq",
    "edBolBanco", "edNfeDocumento", "edNfeCliente", "edNfeFilial", "edNfeSerie", "edNfeOperacao"};
// The grid "Mensagens Agendadas": {field, caption}.
const std::pair<const char*, const char*> kColunas[] = {
    {"MAATIVO", "Ativo"}, {"MADATA", "Data"}, {"MAHORA", "Hora"}, {"MATEXTO", "Mensagem"}, {"MAFREQUENCIA", "Freq."},
    {"MASEMDOM", "Dom"}, {"MASEMSEG", "Seg"}, {"MASEMTER", "Ter"}, {"MASEMQUA", "Qua"}, {"MASEMQUI", "Qui"},
    {"MASEMSEX", "Sex"}, {"MASEMSAB", "Sab"}};

const QString kFalhaCampos = QStringLiteral("Falha ao procurar campos disponíveis no SQL.");

// While the window's own dialog is open its return is no activation.
struct DialogoProprio {
    explicit DialogoProprio(bool& f) : f_(f) { f_ = true; }
    ~DialogoProprio() { f_ = false; }
    bool& f_;
};

void Indisponivel(const char* rotina)
{
    Log("[TfmSMSAgenda]", QString("Rotina não disponível neste módulo: ") + rotina);
    MostraAviso(QString("Rotina não disponível neste módulo: ") + rotina);
}

// The columns of a selection statement, prepared only (never run): anything that is not a select is refused.
QStringList ColunasDaSelecao(const QString& sql)
{
    db::fb::Statement st(dmGlobal->Database1);
    st.Prepare(dmGlobal->IBTransaction1, sql, false);
    if (!st.IsSelect())
        throw std::runtime_error("a instrução de seleção deve ser um select");
    QStringList nomes;
    for (const db::fb::Column& c : st.Columns())
        nomes << c.name;
    return nomes;
}

const bool agendaSMSRegistrada = [] {
    RegistrarJanelaModulo("TfmSMSAgenda", JanelaModulo{
        []() -> ui::Form* {
            // the agenda lives in the auxiliary data module: without it the window cannot work
            if (!dmOut) {
                Log("[TfmSMSAgenda]", "quSMSAgenda não disponível neste módulo");
                MostrarJanelaIndisponivel("Agenda de Mensagens");
                throw db::EAbort();
            }
            fmSMSAgenda = new TfmSMSAgenda(dmOut->quSMSAgenda);
            fmSMSAgenda->BindGlobal(&fmSMSAgenda);
            return fmSMSAgenda;
        },
        []() -> ui::Form* { return fmSMSAgenda; }});
    return true;
}();

} // namespace

// The window's own data source: the row changes of the agenda reach the window.
class TfmSMSAgenda::Fonte : public db::DataSetObserver {
public:
    explicit Fonte(TfmSMSAgenda& f) : f_(f) {}
    void DataChanged(db::DataSet&, db::DataEvent, db::Field*) override
    {
        if (mudando_)
            return;
        mudando_ = true;
        ui::Guard([&] { f_.AtualizaAgendamento(); });
        mudando_ = false;
    }
private:
    TfmSMSAgenda& f_;
    bool mudando_ = false;
};

TfmSMSAgenda::TfmSMSAgenda(db::DataSet& agenda, QWidget* parent)
    : ui::Form("fmSMSAgenda", parent), agenda_(agenda), ui_(std::make_unique<Ui::TfmSMSAgenda>())
{
    (void)agendaSMSRegistrada;
    ui_->setupUi(this);
    SetCaption("Agenda de Mensagens");
    SetStayOnTop(true);
    WindowPosition = ui::Position::poScreenCenter;
    BindFields({&agenda_});
    for (const auto& t : kTipos) {
        const QString s = t.sufixo;
        findChild<ui::DBComboBox*>("cbFrequencia" + s)->SetItems(kFrequencias, kCodigosFrequencia);
        auto* ativo = findChild<ui::DBCheckBox*>("ckAtivo" + s);
        ativo->ValueChecked = "1";
        ativo->ValueUnchecked = "0";
        ativo->Refresh();
        findChild<ui::DBEdit*>("edHora" + s)->DefaultMask = "!99:99:99;1;_";
    }
    ui_->cbTextoE->SetItems({"Avise-me quando chegar", "Status do Pagamento"});
    // the message kinds: a blank entry, then the captions in code order (the layout's list is not used)
    QStringList mensagens{QString()}, codigos{"0"};
    for (int codigo = 1; !DescricaoTipoSMS(codigo).isEmpty(); ++codigo) {
        mensagens << DescricaoTipoSMS(codigo);
        codigos << QString::number(codigo);
    }
    ui_->cbMensagemM->SetItems(mensagens, codigos);
    if (db::DataSet* relatorios = dmGlobal->DataSetPorNome("quRPPesquisa"))
        for (ui::DBLookupComboBox* cb : {ui_->cbRelatorioC, ui_->cbRelatorioA})
            cb->SetListSource(relatorios, "RPCODIGO", "RPTITULO");
    ui_->cbRelatorioA->installEventFilter(this);

    ui::DBGrid* grade = ui_->dbgdAgenda;
    for (const auto& [campo, titulo] : kColunas)
        grade->AddColumn(campo, QString::fromUtf8(titulo));
    grade->ApplyColumns();
    grade->OnCellColor = [this](int linha, ui::GridColumn&, ui::CellStyle& estilo) {
        if (db::Field* ativo = agenda_.FindField("MAATIVO"); ativo && agenda_.ValueAt(linha, *ativo).toInt() == 0)
            estilo.Background = QColor(Qt::lightGray);
    };

    for (const char* nome : kControlesToken) {
        QWidget* w = findChild<QWidget*>(nome);
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        ui::Connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& p) {
            QMenu menu;
            MontaMenuCampos(menu, w);
            if (QAction* a = menu.exec(w->mapToGlobal(p)))
                InsereToken(w, a->text());
        });
    }
    for (QLabel* l : {ui_->laAnexosA, ui_->laImagensA})
        l->installEventFilter(this);
    fonte_ = std::make_unique<Fonte>(*this);
    agenda_.AddObserver(fonte_.get());

    ui::Connect(ui_->pcAgenda, &QTabWidget::currentChanged, this, [this](int) { MudaAba(); });
    ui::OnClick(ui_->btNovo, this, [this] { btNovoClick(); });
    ui::OnClick(ui_->btExcluir, this, [this] { dmGlobal->ExcluirRegistro(agenda_); });
    ui::OnClick(ui_->btCancelar, this, [this] { dmGlobal->CancelarAlteracoes(agenda_); });
    ui::OnClick(ui_->btSalvar, this, [this] { btSalvarClick(); });
    ui::OnClick(ui_->btRelatorio, this, [this] {
        btSalvarClick();
        GridtoRelatorio(*ui_->dbgdAgenda, true);
    });
    ui::OnClick(ui_->btConfigurarSMTP, this, [this] {
        DialogoProprio dialogo(dialogoProprio_);
        ConfigurarSMTP(email::ArquivoConfigEmail(), {});
    });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    for (QAbstractButton* b : {ui_->sbEmailM, ui_->sbEmailC, ui_->sbEmailE})
        ui::OnClick(b, this, [this] { PesquisaEmail(); });
    for (QAbstractButton* b : {ui_->sbRelatorioC, ui_->sbRelatorioA})
        ui::OnClick(b, this, [this] { PesquisaRelatorio(); });
    ui::OnClick(ui_->btConstantes, this, [] {
        MostraAviso("Lista de constantes para criação de mensagem:\r" + kConstantesEcommerce.join('\r') + "\r");
    });
    ui::OnClick(ui_->btTestar, this, [this] { btTestarClick(); });
    const std::pair<ui::DBCheckBox*, QWidget*> anexos[] = {{ui_->ckBoletoA, ui_->tsBoletos}, {ui_->ckNFeA, ui_->tsNFe}};
    for (const auto& [caixa, pagina] : anexos)
        ui::OnClick(caixa, this, [caixa = caixa, pagina = pagina] {
            for (ui::DBEdit* e : pagina->findChildren<ui::DBEdit*>())
                e->setEnabled(caixa->isChecked());
        });
    installEventFilter(this);
    dmGlobal->CarregarConfiguracaoJanela(this);
}

TfmSMSAgenda::~TfmSMSAgenda()
{
    agenda_.RemoveObserver(fonte_.get());
}

QString TfmSMSAgenda::TipoAtivo() const
{
    return QString::fromLatin1(kTipos[std::clamp(ui_->pcAgenda->currentIndex(), 0, 4)].tipo);
}

void TfmSMSAgenda::FormShow()
{
    ui_->pcAgenda->blockSignals(true);
    ui_->pcAgenda->setCurrentIndex(0);
    ui_->pcAgenda->blockSignals(false);
    ui_->pcEmailAvisos->setCurrentIndex(0);
    MudaAba();
}

void TfmSMSAgenda::FormClose(ui::CloseAction& action)
{
    TraceScope t("[TfmSMSAgenda.FormClose]");
    dmGlobal->SalvarConfiguracaoJanela(this);
    if (db::DataSet* relatorios = dmGlobal->DataSetPorNome("quRPPesquisa"))
        relatorios->Close();
    // pending changes are not kept
    dmGlobal->CancelarAlteracoes(agenda_);
    agenda_.Close();
    action = ui::CloseAction::caFree;
}

bool TfmSMSAgenda::eventFilter(QObject* objeto, QEvent* evento)
{
    // coming back from a dialog of its own (a search, a question) is no new activation
    if (objeto == this && evento->type() == QEvent::WindowActivate && isVisible() && !QApplication::activeModalWidget()
        && !dialogoProprio_) {
        ui::Guard([this] { MudaAba(); });
        return false;
    }
    if (evento->type() == QEvent::MouseButtonDblClick && (objeto == ui_->laAnexosA || objeto == ui_->laImagensA)) {
        ui::Guard([&] {
            const QString arquivo = email::EscolheArquivo({}, {}, true);
            if (arquivo.isEmpty())
                return;
            if (agenda_.State() == db::DataSetState::dsBrowse)
                agenda_.Edit();
            const bool imagem = objeto == ui_->laImagensA;
            db::Field& lista = agenda_.FieldByName(imagem ? "MALISTAIMAGENS" : "MALISTAANEXOS");
            lista.SetAsString(lista.AsString() + arquivo + ";");
            if (imagem) {
                db::Field& corpo = agenda_.FieldByName("MAMENSAGEM");
                corpo.SetAsString(corpo.AsString() + "<IMG src=\"cid:" + arquivo + "\">");
            }
        });
        return true;
    }
    if (objeto == ui_->cbRelatorioA && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Delete || tecla == Qt::Key_Backspace) {
            ui::Guard([this] {
                if (agenda_.State() == db::DataSetState::dsBrowse)
                    agenda_.Edit();
                agenda_.FieldByName("RPCODIGO").Clear();
            });
            return true;
        }
    }
    return ui::Form::eventFilter(objeto, evento);
}

void TfmSMSAgenda::MudaAba()
{
    TraceScope t("[TfmSMSAgenda.MudaAba]");
    btSalvarClick();
    const QString tipo = TipoAtivo();
    if (tipo == "E")
        ui_->pcEcommerce->setCurrentIndex(0);
    // the row shown stays the current one when its kind is reloaded
    const QVariant atual = agenda_.Active() && !agenda_.IsEmpty() && agenda_.FieldByName("MAID").AsString() == tipo
                               ? agenda_.FieldByName("MACODIGO").Value()
                               : QVariant();
    if (dmOut)
        dmOut->CarregaSMS(tipo);
    else
        Indisponivel("CarregaSMS");
    if (atual.isValid() && agenda_.Active())
        agenda_.Locate("MACODIGO", atual);
    if (tipo == "C" || tipo == "@")
        if (db::DataSet* relatorios = dmGlobal->DataSetPorNome("quRPPesquisa")) {
            std::unique_ptr<ui::BusyCursor> ampulheta;
            if (tipo == "C")
                ampulheta = std::make_unique<ui::BusyCursor>();
            if (!relatorios->Active())
                relatorios->Open();
        }
    AtualizaAgendamento();
}

void TfmSMSAgenda::btSalvarClick()
{
    dmGlobal->SalvarAlteracoes(agenda_);
}

void TfmSMSAgenda::btNovoClick()
{
    dmGlobal->InserirRegistro(agenda_);
    if (agenda_.State() != db::DataSetState::dsInsert)
        return;
    const QString tipo = TipoAtivo();
    agenda_.FieldByName("MAID").SetAsString(tipo);
    agenda_.FieldByName("MAATIVO").SetAsInteger(1);
    agenda_.FieldByName("MABOLANEXAR").SetAsString("N");
    if (tipo == "M")
        ui_->edTextoM->setFocus();
    else if (tipo == "C")
        ui_->edTextoC->setFocus();
    else if (tipo == "S")
        ui_->meInstrucaoS->setFocus();
}

void TfmSMSAgenda::AtualizaAgendamento()
{
    if (!agenda_.Active())
        return;
    if (agenda_.State() == db::DataSetState::dsInsert && agenda_.FieldByName("MAID").AsString().isEmpty())
        agenda_.FieldByName("MAID").SetAsString(TipoAtivo());
    const QString frequencia = agenda_.IsEmpty() && agenda_.State() == db::DataSetState::dsBrowse
                                   ? QString()
                                   : agenda_.FieldByName("MAFREQUENCIA").AsString();
    for (const auto& t : kTipos) {
        const QString s = t.sufixo;
        for (const char* c : {"laData", "edData"})
            findChild<QWidget*>(c + s)->setVisible(frequencia == "Ú");
        findChild<QWidget*>("gbSemanal" + s)->setVisible(frequencia == "S");
        for (const char* c : {"laDia", "edDia"})
            findChild<QWidget*>(c + s)->setVisible(frequencia == "M");
    }
}

// ---------------------------------------------------------------- searches

void TfmSMSAgenda::PesquisaEmail()
{
    TraceScope t("[TfmSMSAgenda.PesquisaEmail]");
    DialogoProprio dialogo(dialogoProprio_);
    QString nome, codigo, tipo;
    QString email;
    if (MostraPergunta("Deseja pesquisar Clientes ou Fornecedores?", {"Cliente", "Fornecedor"}) == "Cliente") {
        if (agenda_.State() == db::DataSetState::dsBrowse)
            agenda_.Edit();
        if (!SelecionaCliente(nome, codigo, tipo, false) || codigo.isEmpty())
            return;
        email = dmGlobal->CarregaDado("email", "AUGC0301", "where codigo_cliente = " + StrToSQL(codigo));
        if (email.trimmed().isEmpty())
            MostraAviso("Cliente não possui email cadastrado", true);
        if (agenda_.State() == db::DataSetState::dsBrowse)
            agenda_.Edit();
    } else {
        if (!SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N") || codigo.isEmpty())
            return;
        email = dmGlobal->CarregaDado("FOBS2", "AUGC0501", "where fCod = " + StrToSQL(codigo));
        if (email.trimmed().isEmpty())
            MostraAviso("Fornecedor não possui email cadastrado", true);
        // as the customer branch does, so the address is kept with the row
        if (agenda_.State() == db::DataSetState::dsBrowse)
            agenda_.Edit();
    }
    agenda_.FieldByName("MAEMAIL").SetAsString(email.trimmed() + "; ");
}

void TfmSMSAgenda::PesquisaRelatorio()
{
    TraceScope t("[TfmSMSAgenda.PesquisaRelatorio]");
    DialogoProprio dialogo(dialogoProprio_);
    pacotes::CriarDataCpr();
    QString codigo;
    if (!pacotes::SelecionaPesquisaDravePreview("rpCodigo", codigo)) {
        t("nenhum relatório escolhido");
        return;
    }
    if (agenda_.State() == db::DataSetState::dsBrowse)
        agenda_.Edit();
    agenda_.FieldByName("RPCODIGO").SetAsString(codigo);
}

// ---------------------------------------------------------------- column tokens

void TfmSMSAgenda::MontaMenuCampos(QMenu& menu, QWidget* controle)
{
    (void)controle;
    menu.clear();
    try {
        bool temEmail = false;
        for (const QString& coluna : ColunasDaSelecao(agenda_.FieldByName("MASQLSELECAO").AsString())) {
            QAction* a = menu.addAction(coluna);
            a->setObjectName(coluna);
            temEmail = temEmail || coluna.toUpper() == "EMAIL";
        }
        if (!temEmail)
            MostraAviso("Você deve ter um campo chamado \"EMAIL\" no SQL, ele irá ser o destinatário do disparo de "
                        "e-mail's", true);
    } catch (const std::exception& e) {
        MostraAviso(kFalhaCampos + "\r" + db::ExceptionMessage(e));
    }
}

void TfmSMSAgenda::InsereToken(QWidget* controle, const QString& coluna)
{
    const QString token = "<" + coluna + ">";
    const QString campo = controle->property("dataField").toString();
    if (campo.isEmpty())
        return;   // the "Boletos" page itself
    if (agenda_.State() == db::DataSetState::dsBrowse)
        agenda_.Edit();
    db::Field& f = agenda_.FieldByName(campo);
    f.SetAsString(f.AsString() + token);
    if (campo.toUpper() == "MALISTAIMAGENS") {
        db::Field& corpo = agenda_.FieldByName("MAMENSAGEM");
        corpo.SetAsString(corpo.AsString() + "<IMG src=\"cid:" + token + "\">");
    }
}

// ---------------------------------------------------------------- the test send

void TfmSMSAgenda::btTestarClick()
{
    TraceScope t("[TfmSMSAgenda.btTestarClick]");
    DialogoProprio dialogo(dialogoProprio_);
    t("Aba: " + ui_->pcAgenda->tabText(ui_->pcAgenda->currentIndex()));
    // the test runs the real selection and the positive or negative statement: the user agrees first
    if (MostraPergunta("O teste executará a seleção e as instruções SQL Pos. ou SQL Neg. desta mensagem. Deseja "
                       "continuar?", {"Sim", "Não"}) != "Sim")
        return;
    const std::optional<QString> email = ui::interaction().PromptText("Dravento", "EMAIL Para teste:");
    if (!email || email->trimmed().isEmpty())
        return;
    QStringList campos, valores;
    try {
        const QString selecao = agenda_.FieldByName("MASQLSELECAO").AsString();
        ColunasDaSelecao(selecao);
        db::Query& q = dmGlobal->quExec;
        q.Close();
        q.SetSQLText(selecao);
        q.Open();
        for (int i = 0; i < q.FieldCount(); ++i) {
            campos << q.Fields(i).FieldName;
            valores << q.Fields(i).AsString();
        }
        q.Close();
    } catch (const std::exception& e) {
        MostraAviso(kFalhaCampos + "\r" + db::ExceptionMessage(e));
    }
    if (!dmOut) {
        Indisponivel("EnviaEmailDinamico");
        return;
    }
    t("EnviaEmailDinamico");
    try {
        dmOut->EnviaEmailDinamico("TfmSMSAgenda", *email, agenda_.FieldByName("MACODIGO").AsInteger(),
                                  dmGlobal->Database1, dmGlobal->IBTransaction1, campos, valores);
    } catch (const std::exception& e) {
        t(db::ExceptionMessage(e));   // a failed send is only traced
    }
}
