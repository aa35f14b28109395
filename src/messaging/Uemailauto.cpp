// The mass-mailing window: controls, pickers, toggles, the settings tab, showing and closing.
#include "messaging/Uemailauto.h"
#include "messaging/Uemaileditorhtml.h"
#include "messaging/uCamposConfigEmail.h"
#include "messaging/UemailautoInterno.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "search/uPopupPesquisa.h"
#include "shared/uConfigEmail.h"
#include "shared/uGlobal.h"
#include "platform/ui/Events.h"
#include "platform/ui/StatusPanels.h"
#include "ui_Uemailauto.h"
#include <QEvent>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStringList>
#include <functional>

TfmEmailAutomatico* fmEmailAutomatico = nullptr;

namespace {

const bool registrada = [] {
    RegistrarJanelaModulo("TfmEmailAutomatico", fmEmailAutomatico);
    return true;
}();


// The contact types of the contacts' filter.
const QStringList kTiposContato = {
    "F - Funcionário", "C - Comprador", "P - Pessoal", "G - Gerência", "D - Direção", "E - Empresa", "S - Sócio",
    "O - Outros", "V - Vendedor", "N - Financeiro", "L - Local de Entrega", "W - Newsletter"};

// The toggle labels: the two captions each shows in turn.
const struct {
    const char* rotulo;
    const char* primeiro;
    const char* segundo;
} kRotulosAlternados[] = {
    {"laFiltroDiverso", "Ramo/Status", "Sequência Contato"},
    {"laSelCod", "Clientes", "Contatos"},
    {"laRamosCli", "Ramos (Aleatórios)", "Ramos (Excetos)"},
    {"laVendedoresCli", "Vendedores (Aleatórios)", "Vendedores (Excetos)"},
    {"laRepresentantesCli", "Representantes (Aleatórios)", "Representantes (Excetos)"},
    {"laRamosCont", "Ramos (Aleatórios)", "Ramos (Excetos)"},
    {"laVendedoresCont", "Vendedores (Aleatórios)", "Vendedores (Excetos)"},
    {"laRepresentantesCont", "Representantes (Aleatórios)", "Representantes (Excetos)"},
};

// What a picker asks and where its answer goes.
enum class Pesquisador { ClienteOuFornecedor, Cliente, RamoOuStatus, Ramo, Fornecedor };
const struct {
    const char* botao;
    Pesquisador tipo;
    const char* destino;    // the list field (appended) or the first range field
    const char* destino2;   // the second range field ("" for lists)
} kPesquisadores[] = {
    {"sbCodIni", Pesquisador::ClienteOuFornecedor, "edCodIni", ""},
    {"sbCodCli", Pesquisador::Cliente, "edCodCliIni", "edCodCliFim"},
    {"sbRamo", Pesquisador::RamoOuStatus, "edRamoIni", "edRamoFim"},
    {"sbRamosCli", Pesquisador::Ramo, "edRamosCli", ""},
    {"sbRamosCont", Pesquisador::Ramo, "edRamosCont", ""},
    {"sbVendedoresCli", Pesquisador::Fornecedor, "edVendedoresCli", ""},
    {"sbVendedoresCont", Pesquisador::Fornecedor, "edVendedoresCont", ""},
    {"sbRepresentantesCli", Pesquisador::Fornecedor, "edRepresentantesCli", ""},
    {"sbRepresentantesCont", Pesquisador::Fornecedor, "edRepresentantesCont", ""},
};

bool RecuperarPesquisaFornecedor()
{
    return dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N";
}

// The code found by a picker, or "" when nothing was chosen.
QString Pesquisa(Pesquisador tipo)
{
    QString codigo, nome, classe, r2, r3;
    switch (tipo) {
    case Pesquisador::ClienteOuFornecedor:
        if (MostraPergunta("Deseja pesquisar cliente ou fornecedor?", {"Cliente", "Fornecedor"}) == "Cliente")
            return SelecionaCliente(nome, codigo, classe, false) ? codigo : QString();
        return SelecionaFornecedor(codigo, classe, RecuperarPesquisaFornecedor()) ? codigo : QString();
    case Pesquisador::Cliente:
        return SelecionaCliente(nome, codigo, classe, false) ? codigo : QString();
    case Pesquisador::RamoOuStatus:
        if (MostraPergunta("Deseja abrir pesquisa de ramos de clientes ou status de fornecedores?",
                           {"Ramo", "Status"}) == "Ramo")
            return SelecionaPesquisaGeral(tpRamo, codigo, r2, r3, "Cod_Ramo") ? codigo : QString();
        return SelecionaPesquisaGeral(tpStatus, codigo, r2, r3, "codigo") ? codigo : QString();
    case Pesquisador::Ramo:
        return SelecionaPesquisaGeral(tpRamo, codigo, r2, r3, "Cod_Ramo") ? codigo : QString();
    case Pesquisador::Fornecedor:
        return SelecionaFornecedor(codigo, classe, RecuperarPesquisaFornecedor()) ? codigo : QString();
    }
    return {};
}


} // namespace

TfmEmailAutomatico::TfmEmailAutomatico(QWidget* parent)
    : ui::Form("fmEmailAutomatico", parent), quPesq(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quPesq"),
      cdsHistorico("cdsHistorico"), ui_(std::make_unique<Ui::TfmEmailAutomatico>())
{
    (void)registrada;
    ui_->setupUi(this);
    SetCaption("Ferramenta de Envio de Mala Direta Eletrônica");
    SetStayOnTop(true);
    KeyPreview = true;
    WindowPosition = ui::Position::poScreenCenter;
    layout()->setContentsMargins(4, 4, 4, 4);
    dmGlobal->LigarTrace(quPesq);
    cdsHistorico.AddField("CODIGO", db::FieldType::ftString, 10);
    cdsHistorico.AddField("EMAIL", db::FieldType::ftString, 100);
    cdsHistorico.AddField("ID", db::FieldType::ftString, 1);
    cdsHistorico.AddField("ENVIADO", db::FieldType::ftString, 1);
    cdsHistorico.AddField("RecNo", db::FieldType::ftInteger);
    cdsHistorico.CreateDataSet();
    for (int largura : {200, 125, 125, 50})
        ui_->stInfoCfg->AddPanel(largura);
    tmReenvio.setInterval(120000);
    tmReenvio.setSingleShot(false);
    QObject::connect(&tmReenvio, &QTimer::timeout, this, [this] { ui::Guard([this] { tmReenvioTimer(); }); });

    BindFields({&quPesq});
    ui::DBGrid* grade = ui_->dbgdPesquisa;
    grade->SetRowSelect(true);
    for (const auto& [campo, titulo, largura] : ColunasPesquisa())
        grade->AddColumn(campo, titulo, largura);
    grade->ApplyColumns();
    grade->OnCellColor = [this](int linha, ui::GridColumn&, ui::CellStyle& estilo) {
        if (SituacaoEnvio(linha + 1) == "N") {
            estilo.Background = Qt::red;
            estilo.Foreground = Qt::white;
        }
    };
    ui::Connect(grade, &QWidget::customContextMenuRequested, this,
                [grade](const QPoint& p) { MostraPopupPesquisa(*grade, p); });
    ui_->cbEstado->setCurrentIndex(-1);
    SetDestino(3);
    ui_->ckEmailComercial->setVisible(true);
    for (int i = 0; i < 4; ++i)
        ui::Connect(findChild<QRadioButton*>(QString("rbDestino%1").arg(i)), &QRadioButton::toggled, this,
                    [this](bool) { ui_->ckEmailComercial->setVisible(Destino() == 0 || Destino() == 3); });
    for (const auto& r : kRotulosAlternados)
        findChild<QLabel*>(r.rotulo)->installEventFilter(this);
    ui_->laCfgPapelCarta->installEventFilter(this);
    ui_->lbArquivos->installEventFilter(this);
    for (QLineEdit* e : {ui_->edAlternativoCli, ui_->edAlternativoFor, ui_->edAlternativoCont})
        e->installEventFilter(this);
    LigarPesquisadores();

    ui::OnClick(ui_->btPesquisar, this, [this] { btPesquisarClick(); });
    ui::OnClick(ui_->btNovo, this, [this] { btNovoClick(); });
    ui::OnClick(ui_->btEnviar, this, [this] { btEnviarClick(); });
    ui::OnClick(ui_->btAnexar, this, [this] { btAnexarClick(); });
    ui::OnClick(ui_->btSair, this, [this] { Close(); });
    ui::OnClick(ui_->sbPesquisarMensagem, this, [this] {
        QString codigo, descricao, linha1;
        if (!SelecionaPesquisaGeral(tpMensagem, codigo, descricao, linha1, "Codigo", "DESCRICAO", "mensagem_1"))
            return;
        const QString condicao = "where CODIGO = " + StrToSQL(codigo);
        for (const QString& linha : {descricao, linha1, dmGlobal->CarregaDado("MENSAGEM_2", "ALFC2601", condicao),
                                     dmGlobal->CarregaDado("MENSAGEM_3", "ALFC2601", condicao),
                                     dmGlobal->CarregaDado("substring(MGTEXTO from 1 for 300)", "ALFC2601", condicao)})
            ui_->meMensagem->appendPlainText(linha);
    });
    ui::OnClick(ui_->sbPapelCarta, this, [this] {
        const QString arquivo = email::EscolheArquivo("Abrir Papel de Carta", "Papel de Carta (*.html)|*.html", true);
        if (!arquivo.isEmpty())
            ui_->edCfgPapelCarta->setText(arquivo);
    });
    ui::OnClick(ui_->sbAbrir, this, [this] {
        const QString arquivo = email::EscolheArquivo("Abrir Arquivo de Configuração", email::kFiltroConfiguracao, true);
        if (!arquivo.isEmpty())
            CarregarCfgEmail(arquivo);
    });
    ui::OnClick(ui_->sbSalvar, this, [this] {
        const QString arquivo = email::EscolheArquivo({}, email::kFiltroConfiguracao, false);
        if (!arquivo.isEmpty())
            GravarCfgEmail(arquivo);
    });
    ui::OnClick(ui_->chkConfOutlook, this, [this] { chkConfOutlookClick(); });
    dmGlobal->CarregarConfiguracaoJanela(this);
}

TfmEmailAutomatico::~TfmEmailAutomatico() = default;

int TfmEmailAutomatico::Destino() const
{
    for (int i = 0; i < 4; ++i)
        if (findChild<QRadioButton*>(QString("rbDestino%1").arg(i))->isChecked())
            return i;
    return -1;
}

void TfmEmailAutomatico::SetDestino(int destino)
{
    if (auto* r = findChild<QRadioButton*>(QString("rbDestino%1").arg(destino)))
        r->setChecked(true);
    ui_->ckEmailComercial->setVisible(destino == 0 || destino == 3);
}

void TfmEmailAutomatico::LigarPesquisadores()
{
    for (const auto& p : kPesquisadores) {
        auto* botao = findChild<QAbstractButton*>(p.botao);
        ui::OnClick(botao, this, [this, tipo = p.tipo, destino = QString(p.destino), destino2 = QString(p.destino2)] {
            const QString codigo = Pesquisa(tipo);
            if (codigo.isEmpty())
                return;
            auto* ed = findChild<QLineEdit*>(destino);
            if (destino2.isEmpty()) {
                ed->setText(ed->text().isEmpty() ? "'" + codigo + "'" : ed->text() + ",'" + codigo + "'");
            } else {
                ed->setText(codigo);
                findChild<QLineEdit*>(destino2)->setText(codigo);
            }
        });
    }
}

void TfmEmailAutomatico::AlternaRotulo(QLabel* rotulo)
{
    for (const auto& r : kRotulosAlternados)
        if (rotulo->objectName() == QLatin1String(r.rotulo)) {
            rotulo->setText(rotulo->text() == QString::fromUtf8(r.primeiro) ? QString::fromUtf8(r.segundo)
                                                                           : QString::fromUtf8(r.primeiro));
            return;
        }
}

bool TfmEmailAutomatico::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease) {
        bool tratado = false;
        ui::Guard([&] {
            if (objeto == ui_->laCfgPapelCarta) {
                tratado = true;
                if (ui_->laCfgPapelCarta->isEnabled())
                    SelecionaEmailEditorHTML(ui_->edCfgPapelCarta->text());
            } else if (auto* rotulo = qobject_cast<QLabel*>(objeto)) {
                tratado = true;
                AlternaRotulo(rotulo);
            }
        });
        if (tratado)
            return true;
    }
    if (evento->type() == QEvent::MouseButtonDblClick) {
        if (auto* ed = qobject_cast<QLineEdit*>(objeto)) {
            // the field filters: the field list of the register, the field chosen by its label
            ui::Guard([&] {
                QComboBox* campos = ed == ui_->edAlternativoCli   ? ui_->cbCamposCli
                                    : ed == ui_->edAlternativoFor ? ui_->cbCamposFor
                                                                  : ui_->cbCamposCont;
                QStringList lista;
                for (int i = 0; i < campos->count(); ++i)
                    lista << campos->itemText(i);
                QString escolhido;
                if (SelecionaFitraLista("Pesquisa de Campo", "Filtro", lista, escolhido))
                    campos->setCurrentIndex(campos->findText(escolhido));
            });
            return true;
        }
    }
    if (evento->type() == QEvent::KeyPress && objeto == ui_->lbArquivos &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        delete ui_->lbArquivos->currentItem();
        return true;
    }
    return ui::Form::eventFilter(objeto, evento);
}

void TfmEmailAutomatico::PreencheListas()
{
    auto preenche = [](QComboBox* cb, const QStringList& itens) {
        cb->clear();
        cb->addItem(QString());
        cb->addItems(itens);
    };
    preenche(ui_->cbClassificaCliente, sClienteClassificacao);
    preenche(ui_->cbClassificaClienteCont, sClienteClassificacao);
    preenche(ui_->cbClassificaFornecedor, sFornecedorClassificacao);
    preenche(ui_->cbClassificaContato, kTiposContato);
    const std::pair<QComboBox*, const char*> campos[] = {
        {ui_->cbCamposCli, "quCliente"}, {ui_->cbCamposFor, "quPrestador"}, {ui_->cbCamposCont, "quAniversariante"}};
    for (const auto& [cb, ds] : campos) {
        CarregaCamposTabela(dmGlobal->DataSetPorNome(ds), cb);
        cb->insertItem(0, QString());
        cb->setCurrentIndex(0);
    }
}

void TfmEmailAutomatico::FormShow()
{
    TraceScope t("[TfmEmailAutomatico.FormShow]");
    if (const QStringList h = LerLinhasArquivo(ArquivoPrograma("HistEmail.ini")); !h.isEmpty())
        ui_->meHistorico->setPlainText(h.join('\n'));
    if (const QStringList m = LerLinhasArquivo(ArquivoPrograma("MsgEmail.ini")); !m.isEmpty())
        ui_->meMensagem->setPlainText(m.join('\n'));
    ui_->pcPrincipal->setCurrentIndex(0);
    CarregarCfgEmail(email::ArquivoConfigEmail());
    PreencheListas();
}

bool TfmEmailAutomatico::FormCloseQuery()
{
    if (!emExecucao_)
        return true;
    // the run stops after the message it is sending, then the window closes
    pararExecucao_ = fecharAposExecucao_ = true;
    if (espera_)
        espera_->quit();
    return false;
}

void TfmEmailAutomatico::FormClose(ui::CloseAction& action)
{
    TraceScope t("[TfmEmailAutomatico.FormClose]");
    dmGlobal->SalvarConfiguracaoJanela(this);
    SalvarLinhasTXT(ArquivoPrograma("HistEmail.ini"), ui_->meHistorico->toPlainText().split('\n'));
    SalvarLinhasTXT(ArquivoPrograma("MsgEmail.ini"), ui_->meMensagem->toPlainText().split('\n'));
    GravarCfgEmail(FContaAtual);
    action = ui::CloseAction::caFree;
}

bool TfmEmailAutomatico::FormKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        return false;
    MostraAviso("Aviso: operação abortada pelo Usuário.");
    ui_->ckReenvioAuto->setChecked(false);
    return true;
}

// ---------------------------------------------------------------- buttons

void TfmEmailAutomatico::btPesquisarClick()
{
    TraceScope t("[TfmEmailAutomatico.btPesquisarClick]");
    cdsHistorico.EmptyTable();
    PesquisarEmail(quPesq);
}

void TfmEmailAutomatico::btNovoClick()
{
    quPesq.Close();
    QWidget* configuracoes = ui_->tsConfiguracoes;
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!configuracoes->isAncestorOf(e))
            e->clear();
    for (QPlainTextEdit* m : findChildren<QPlainTextEdit*>())
        m->clear();
    ui_->cbEstado->setCurrentIndex(-1);
    ui_->cbEstado->setEditText({});
}

void TfmEmailAutomatico::btAnexarClick()
{
    const QString arquivo = email::EscolheArquivo({}, {}, true);
    if (!arquivo.isEmpty())
        ui_->lbArquivos->addItem(arquivo);
}

// ---------------------------------------------------------------- the settings tab

void TfmEmailAutomatico::CarregarCfgEmail(const QString& arquivo)
{
    const email::TConfigEmail c = email::LerConfigEmail(arquivo);
    email::CarregarControles(this, c);
    if (email::lPapelCarta < c.linhasLidas)
        ui_->edCfgPapelCarta->setText(c.Valor(email::lPapelCarta));
    usarCnfOutlook_ = c.Valor(email::lUsarCnfOutlook);
    if (usarCnfOutlook_ == "S") {
        ui_->chkConfOutlook->setChecked(true);
        chkConfOutlookClick();
    }
    FContaAtual = arquivo;
}

void TfmEmailAutomatico::GravarCfgEmail(const QString& arquivo)
{
    if (arquivo.isEmpty())
        return;
    email::TConfigEmail c = email::LerControles(this);
    c.SetValor(email::lPapelCarta, ui_->edCfgPapelCarta->text().trimmed());
    c.SetValor(email::lUsarCnfOutlook, ui_->chkConfOutlook->isChecked() ? "S" : "N");
    email::GravarConfigEmail(arquivo, c);
}

void TfmEmailAutomatico::chkConfOutlookClick()
{
    const bool outlook = ui_->chkConfOutlook->isChecked();
    QFont f = ui_->chkConfOutlook->font();
    f.setBold(outlook);
    ui_->chkConfOutlook->setFont(f);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_->edCfgRemete, ui_->edCfgRemeteNome, ui_->edCfgSmtp, ui_->edCfgPop, ui_->edCfgUserConta,
             ui_->edCfgSenhaConta, ui_->cbContentType, ui_->edCfgPorta, ui_->cbTLS, ui_->edCfgPapelCarta,
             ui_->laCfgPapelCarta, ui_->sbPapelCarta, ui_->sbAbrir, ui_->sbSalvar})
        w->setEnabled(!outlook);
}

void TfmEmailAutomatico::RegistraLog(const QString& linha)
{
    ui_->meLog->appendPlainText(linha);
}

// ---------------------------------------------------------------- the entry of the other packages

void PesquisarEmailCodigoAleatorio(const QString& codigos, const QString& mensagem, int destino)
{
    TraceScope t("[PesquisarEmailCodigoAleatorio]");
    TfmEmailAutomatico& f = ui::ShowForm(fmEmailAutomatico);
    auto* variavel = f.findChild<QPlainTextEdit*>("meMsgVar");
    const QString anterior = variavel->toPlainText();
    variavel->clear();
    if (!mensagem.trimmed().isEmpty())
        variavel->appendPlainText(mensagem);
    if (!anterior.isEmpty())
        variavel->appendPlainText(anterior);
    f.findChild<QLineEdit*>("edCodIni")->setText(codigos);
    f.SetDestino(destino);
    f.findChild<QAbstractButton*>("btPesquisar")->click();
}
