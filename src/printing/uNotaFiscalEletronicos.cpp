/*
 * Runs the NF-e, GNRE and NFS-e tabs of the parameters form, each described by one Aba record.
 * Mostrar shows the tabs the company uses and loads them through MostrarAba, which gets the
 * package's dataset, binds the controls and fills the branch list. From then on TrocaFilial brings
 * up the chosen branch's record, and the buttons act on that same dataset. Data changes and tab
 * switches start a timer whose timeout runs Verificar to colour the fields that fail their check.
 * Fechar stops the timer and detaches the observer when the form closes.
 */
#include "printing/uNotaFiscalParamInterno.h"
#include "printing/uNotaFiscalParam.h"
#include "ui_uNotaFiscalParam.h"
#include "core/uDataMod.h"
#include "core/uEntradasPacotes.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/os/Printers.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Events.h"
#include "prompts/uAutorizacao.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <functional>

// A single number whose bits LerProtocolos and AplicarProtocolos translate to and from the check
// boxes.
const char* const kChaveProtocolosSeguros = "Internet Settings/SecureProtocols";
const char* const kChaveSenhaDesenvolvedor = "Software/Drave/Mor3/NotaFiscal/SenhaDesenvolvedor";

namespace {

const char* const kSQLFiliais = "Select codigo,nome,CICCGC from ea order by codigo";
const RegistroInstrucoes kInstrucoesEletronicos{"TfmNotaFiscalParam", [] { return QStringList{kSQLFiliais}; }};

const QString kSemPermissao = QString::fromUtf8("Usuário sem permissão para executar essa função.");

// The protocols of the internet settings, by their bits.
const struct { const char* caixa; int bit; } kProtocolos[] = {
    {"ckSSL20", 8}, {"ckSSL30", 32}, {"ckTLS10", 128}, {"ckTLS11", 512}, {"ckTLS12", 2048},
};

// The development folders the developer reset writes, relative to the program folder.
struct Reset {
    // Name of a field in the tab's dataset; it has to exist there, as ResetDesenvolvedor writes to
    // it by name.
    const char* campo;
    const char* valor;
    bool pasta;       // relative to the program folder
};
// Indexed by Aba::indice, so the lists must stay in the order NF-e, GNRE, NFS-e. The environment
// entry of each list is not a path and is stored as it stands.
const std::vector<std::vector<Reset>> kResets = {
    {{"NFEDIRLOGS", R"(nfe\Log\)", true}, {"NFEDIRESQUEMAS", R"(nfe\Esquemas\)", true},
     {"NFEDIRTEMPLATES", R"(nfe\Templates\)", true}, {"NFEDIRDOWNLOAD", R"(nfe\Downloads\)", true},
     {"NFEDIRREPOSITORIO", R"(nfe\Emitidas\)", true}, {"NFECAMINHOSERVHOM", R"(nfe\nfeServidoresHom.ini)", true},
     {"NFECAMINHOSERVPROD", R"(nfe\nfeServidoresProd.ini)", true}, {"NFECAMINHOLOGO", R"(nfe\Logo.bmp)", true},
     {"NFETIPOAMBIENTE", "akHomologacao", false}},
    {{"GNREDIRLOGS", R"(GNRE\Log\)", true}, {"GNREDIRESQUEMAS", R"(GNRE\Esquemas\)", true},
     {"GNREDIRTEMPLATES", R"(GNRE\Templates\)", true}, {"GNREDIRREPOSITORIO", R"(GNRE\Emitidas\)", true},
     {"GNRECAMINHOSERVHOM", R"(GNRE\GnreServidoresHom.ini)", true},
     {"GNRECAMINHOSERVPROD", R"(GNRE\GnreServidoresProd.ini)", true},
     {"GNRECAMINHOARQUIVOTX2", R"(GNRE\TX2Complementar.Tx2)", true}, {"GNRETIPOAMBIENTE", "akHomologacao", false}},
    {{"NFSEDIRLOG", R"(nfse\Log\)", true}, {"NFSEDIRESQUEMAS", R"(nfse\Esquemas\)", true},
     {"NFSEDIRTEMPLATES", R"(nfse\Templates\)", true}, {"NFSEDIRSCRIPTS", R"(nfse\Scripts\)", true},
     {"NFSEREPOSITORIO", R"(nfse\Emitidas\)", true}, {"NFSEARQSERVERHOM", R"(nfse\nfseServidoresHom.ini)", true},
     {"NFSEARQSERPROD", R"(nfse\nfseServidoresProd.ini)", true}, {"NFSEARQUIVOLOCAIS", R"(nfse\nfseLocais.ini)", true},
     {"NFSEARQLOGOEMITENTE", R"(nfse\Logo.bmp)", true}, {"NFSETIPOAMBIENTE", "akHomologacao", false}},
};

// Throws instead of returning a result, so a handler calls it first and everything after it is
// skipped for other users. Who shows the message depends on the caller: Guardado where there is
// one, else the application's handler.
void Mestre()
{
    if (!UsuarioMestre())
        throw db::EDatabaseError(kSemPermissao);
}

// A tab that was never loaded has a null dataset and counts as not being edited.
bool EmEdicao(const db::DataSet* ds)
{
    return ds && (ds->State() == db::DataSetState::dsEdit || ds->State() == db::DataSetState::dsInsert);
}

// A failure told with its own text, the action going on.
void Avisa(const QString& texto, const std::exception& e)
{
    // The exception is passed on for handling even when nothing is shown; an operation that was
    // aborted gives no message.
    TratarExcecaoBanco(QString(), e);
    if (!OperacaoAbortada(e))
        MostraAviso(texto + "\r" + TratarExcecao(e));
}

// Runs fn and turns a std::exception into a message, so the caller's next statement runs either
// way. Exceptions of other types pass through.
template <class Fn>
void Guardado(const QString& texto, Fn fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Avisa(texto, e);
    }
}

// A path of the program folder as the packages store it ("nfe\Log\"), read with "/".
QString NoSistema(const QString& relativo)
{
    // cleanPath drops a trailing slash, so it is put back for folders: with the program in
    // "C:/App", "nfe\Log\" gives "C:/App/nfe/Log/" and "nfe\Logo.bmp" gives "C:/App/nfe/Logo.bmp".
    return QDir::cleanPath(sCaminhoSistema + "/" + QString(relativo).replace('\\', '/')) +
           (relativo.endsWith('\\') ? "/" : "");
}

QString Local(const QString& caminho)
{
    QString c = caminho.trimmed();
    c.replace('\\', '/');
    // An empty path also counts as relative. Without the isEmpty test it would turn into the
    // program folder, and an empty field would pass Verificar's folder check.
    return QFileInfo(c).isRelative() && !c.isEmpty() ? NoSistema(c) : c;
}

} // namespace

// The constants come first so that the constructor can give them as one braced list in this order.
// The widgets are set by the constructor, ds and pronta by MostrarAba.
struct TEletronicosNotaFiscal::Aba {
    // Also the position in abas_ and in kResets; 0 is NF-e, 1 is GNRE and 2 is NFS-e.
    int indice;
    const char* parametro;        // company parameter that shows the tab
    const char* pacote;
    const char* pasta;            // made under the program folder
    const char* acaoCertificados;
    const char* consulta;
    const char* campoFilial;      // the dataset's branch field
    // Not always the same name as the field: for NFS-e the field is NFSEFILIAL and the parameter
    // FILIAL.
    const char* parametroFilial;  // the package query's branch parameter
    const char* falhaCertificados;
    const char* falhaCarga;
    QWidget* pagina = nullptr;
    QLabel* naoInstalado = nullptr;
    QWidget* cabeca = nullptr;
    QWidget* conteudo = nullptr;  // the sub-tabs or the configuration group
    QComboBox* filial = nullptr;
    ui::DBComboBox* certificados = nullptr;
    // Null for GNRE, which has no such button; code shared by the tabs must not touch it for index
    // 1.
    QAbstractButton* popular = nullptr;
    // Obtained from the package; null while the tab is hidden, not installed or failed to load.
    db::DataSet* ds = nullptr;
    // Set once the dataset is bound and the branches are listed. Until then the branch box's
    // signal is ignored, since TrocaFilial needs ds.
    bool pronta = false;
};

class ObservadorEletronicos final : public db::DataSetObserver {
public:
    explicit ObservadorEletronicos(QTimer& t) : timer_(t) {}
    // Starting a running timer restarts it, so a burst of changes leads to a single check once the
    // data has been quiet for the interval.
    void DataChanged(db::DataSet&, db::DataEvent, db::Field*) override { timer_.start(); }
private:
    QTimer& timer_;
};

TEletronicosNotaFiscal::TEletronicosNotaFiscal(TfmNotaFiscalParam& form, Ui::TfmNotaFiscalParam& ui)
    : form_(form), ui_(ui), observador_(std::make_unique<ObservadorEletronicos>(TmDig))
{
    auto nova = [&](Aba a, QWidget* pagina, QLabel* aviso, QWidget* cabeca, QWidget* conteudo, QComboBox* filial,
                    ui::DBComboBox* cert, QAbstractButton* popular) {
        // Each record lives on the heap, so its address stays the same when abas_ grows. The
        // lambdas below and in Botoes keep pointers and references to it.
        auto p = std::make_unique<Aba>(a);
        p->pagina = pagina;
        p->naoInstalado = aviso;
        p->cabeca = cabeca;
        p->conteudo = conteudo;
        p->filial = filial;
        p->certificados = cert;
        p->popular = popular;
        abas_.push_back(std::move(p));
    };
    nova({0, "NFE", "Mor3Nfe70", "NFE/", "CDNFE", "QuNFeParam", "NFEFILIAL", "NFEFILIAL",
          "Falha ao adquirir certificados instalados para NF-e", "Falha ao carregar informações da NF-e "}, ui_.tsNFe,
         ui_.laNFeNaoInstalado, ui_.paNFeFilial, ui_.pcNFe, ui_.CbFilial, ui_.DBCbCertificado, ui_.btNFePopular);
    // GNRE shares the NF-e package, so both tabs are installed or missing together.
    nova({1, "GNRE", "Mor3Nfe70", "GNRE/", "CDGNRE", "QuGNREParam", "GNREFILIAL", "GNREFILIAL",
          "Falha ao adquirir certificados instalados para GNRE", "Falha ao carregar informações da GNRE "}, ui_.tsGNRE,
         ui_.laGNRENaoInstalado, ui_.paGNREFilial, ui_.gbGNREConfiguracao, ui_.cbGNREFilial,
         ui_.dbcbGNRENOMECERTIFICADO, nullptr);
    nova({2, "NFSE", "Mor3NFS70", "NFSE/", "CDNFSE", "QuNFSEParam", "NFSEFILIAL", "FILIAL",
          "Falha ao adquirir certificados instalados para NFS-e", "Falha ao carregar informações da NFS-e "}, ui_.tsNFSe,
         ui_.laNFSeNaoInstalado, ui_.paNFSeFilial, ui_.pcNFSe, ui_.CbFilialNFSE, ui_.DBCbCertificadoNFSE,
         ui_.btNFSePopular);
    // One check per start, one second after the last change or tab switch, so that typing is not
    // interrupted by disk lookups.
    TmDig.setSingleShot(true);
    TmDig.setInterval(1000);
    QObject::connect(&TmDig, &QTimer::timeout, &form_, [this] { ui::Guard([this] { Verificar(); }); });
    // The protocol boxes are read again on each visit to the NF-e tab, but only once that tab has
    // loaded.
    ui::Connect(ui_.pcConfiguracao, &QTabWidget::currentChanged, &form_, [this](int) {
        TmDig.start();
        if (ui_.pcConfiguracao->currentWidget() == ui_.tsNFe && abas_[0]->pronta)
            LerProtocolos();
    });
    // The pointer is copied into the lambda because the loop variable is gone by the time the
    // signal arrives.
    for (auto& a : abas_)
        ui::Connect(a->filial, &QComboBox::currentIndexChanged, &form_, [this, p = a.get()](int) {
            if (p->pronta)
                TrocaFilial(*p);
        });
    // Last, because it takes references to the three records created above.
    Botoes();
}

// Defined here, where Aba and ObservadorEletronicos are complete types, as the unique_ptr members
// need that to delete them.
TEletronicosNotaFiscal::~TEletronicosNotaFiscal() = default;

// Takes 0 to 2 and may return null, for a tab that has not been loaded.
db::DataSet* TEletronicosNotaFiscal::DataSet(int aba) const
{
    return abas_[aba]->ds;
}

// Visibility is settled for all tabs before any is loaded. Each load has its own guard, so a
// failure in one is reported and the others still load; hidden tabs are not loaded at all.
void TEletronicosNotaFiscal::Mostrar()
{
    for (auto& a : abas_) {
        const int i = ui_.pcConfiguracao->indexOf(a->pagina);
        ui_.pcConfiguracao->setTabVisible(i, dmGlobal && dmGlobal->ParamEmpresa(a->parametro) == "S");
    }
    for (auto& a : abas_)
        if (ui_.pcConfiguracao->isTabVisible(ui_.pcConfiguracao->indexOf(a->pagina)))
            Guardado(QString::fromUtf8(a->falhaCarga), [&] { MostrarAba(*a); });
}

// Prepares one tab in a fixed order: the certificates, the dataset, the bindings, the branches and
// then the current branch's record. An exception after the certificate step leaves pronta as it
// was and is reported by Mostrar.
void TEletronicosNotaFiscal::MostrarAba(Aba& a)
{
    // a package that is not installed: its notice in place of the tab, nothing else of it runs
    const bool instalado = siblings::IsInstalled(a.pacote);
    a.naoInstalado->setVisible(!instalado);
    a.cabeca->setVisible(instalado);
    a.conteudo->setVisible(instalado);
    if (!instalado)
        return;
    if (a.indice == 2) {
        // Without a printer list the tab is still usable, so a failure here is passed over.
        try {
            ui_.dbNFSEIMPRESSORA->SetItems(os::PrinterNames());
        } catch (const std::exception&) {
        }
    }
    CreatePath(sCaminhoSistema + "/" + a.pasta);
    // The package returns the certificates as text, one per line. A failure is told but does not
    // stop the load, because the rest of the configuration does not need the list.
    try {
        const QString r = a.indice == 2 ? pacotes::NFSEExecutarProcedimento(a.acaoCertificados, {}, IbUserName, IbPassword)
                                        : pacotes::NFEExecutarProcedimento(a.acaoCertificados, {}, IbUserName, IbPassword);
        QStringList linhas = r.split(QRegularExpression("\r\n|\r|\n"), Qt::SkipEmptyParts);
        a.certificados->SetItems(linhas);
    } catch (const std::exception& e) {
        Avisa(QString::fromUtf8(a.falhaCertificados), e);
    }
    a.ds = a.indice == 2 ? pacotes::RetornaNFSEQuery(a.consulta) : pacotes::RetornaNFEQuery(a.consulta);
    if (!a.ds)
        throw db::EDatabaseError(QString("O pacote não forneceu ") + a.consulta);
    // Bound before the dataset is opened for a branch, so the controls and the observer follow it
    // from its first record.
    Vincular(a);
    // the branches, the station's own selected
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quFiliaisNF");
    q.SetSQLText(kSQLFiliais);
    q.Open();
    // Clearing and filling the box would otherwise signal index changes and, on a second load with
    // pronta already set, reload the dataset for passing selections.
    a.filial->blockSignals(true);
    a.filial->clear();
    int atual = -1;
    for (; !q.Eof(); q.Next()) {
        const QString codigo = q.FieldByName("CODIGO").AsString();
        // TrocaFilial and the buttons take the branch from the first two characters of this text,
        // so the code must lead and be two characters long: "01 - Matriz CNPJ: ..." gives "01".
        a.filial->addItem(codigo + " - " + q.FieldByName("NOME").AsString() + " CNPJ: " + q.FieldByName("CICCGC").AsString());
        if (codigo == dmGlobal->FilialAtual())
            atual = a.filial->count() - 1;
    }
    q.Close();
    // Stays at -1 when the station's branch is not in the list; nothing is selected then and
    // TrocaFilial works with an empty branch.
    a.filial->setCurrentIndex(atual);
    a.filial->blockSignals(false);
    a.pronta = true;
    // Called directly because the signals were blocked while the index was set.
    TrocaFilial(a);
    if (a.indice == 2)
        CarregaListaCidades();
}

void TEletronicosNotaFiscal::Vincular(Aba& a)
{
    // The form's controls carry the names of their dataset and field as properties; only those
    // naming this tab's dataset are bound. A new control needs both properties and one of the
    // three types below.
    const QString nome = a.indice == 0 ? "DsNFEParams" : a.indice == 1 ? "dsGNREParam" : "DsNFSEParam";
    for (QWidget* w : a.pagina->findChildren<QWidget*>()) {
        if (w->property("dataSet").toString() != nome)
            continue;
        const QString campo = w->property("dataField").toString();
        if (auto* e = dynamic_cast<ui::DBEdit*>(w))
            e->Link().Bind(a.ds, campo);
        else if (auto* c = dynamic_cast<ui::DBCheckBox*>(w))
            c->Link().Bind(a.ds, campo);
        else if (auto* c = dynamic_cast<ui::DBComboBox*>(w))
            c->Link().Bind(a.ds, campo);
    }
    // Every tab shares the one observer, so a change in any of the datasets restarts the same
    // timer.
    a.ds->AddObserver(observador_.get());
}

// Brings up the record of the branch selected in the box and adapts the tab to it: what is shown
// depends on whether a record exists, what can be edited on the user being a master.
void TEletronicosNotaFiscal::TrocaFilial(Aba& a)
{
    const QString filial = a.filial->currentText().left(2);
    // a package's query takes the branch as its parameter; a dataset that holds every branch is filtered
    auto reabre = [&] {
        // Closed first, so that the new parameter value takes effect when the query is opened
        // again.
        if (auto* q = dynamic_cast<db::Query*>(a.ds); q && q->GetParams().FindParam(a.parametroFilial)) {
            q->Close();
            q->ParamByName(a.parametroFilial).SetAsString(filial);
            q->Open();
            return;
        }
        // The filter runs long after this call, so it holds its own copies of the field name and
        // branch.
        a.ds->OnFilterRecord = [campo = QString(a.campoFilial), filial](db::DataSet& ds) {
            return ds.FieldByName(campo).AsString() == filial;
        };
        if (!a.ds->Active())
            a.ds->Open();
        a.ds->SetFiltered(true);
    };
    const bool mestre = UsuarioMestre();
    // GNRE is a plain group without sub-tabs or a populate button: with no record the group is
    // hidden until btGNRENova creates one. It must return before the cast below, which holds only
    // for the other two tabs.
    if (a.indice == 1) {
        reabre();
        a.conteudo->setVisible(!a.ds->IsEmpty());
        a.conteudo->setEnabled(mestre);
        return;
    }
    auto* abas = static_cast<QTabWidget*>(a.conteudo);
    // A branch without a record shows the populate button in place of the sub-tabs.
    auto corpo = [&] {
        a.popular->hide();
        abas->show();
        reabre();
        if (a.ds->IsEmpty()) {
            a.popular->show();
            abas->hide();
        }
        // The pages are disabled one by one and not the whole tab widget, so other users can still
        // move between them and read.
        for (int i = 0; i < abas->count(); ++i)
            abas->widget(i)->setEnabled(mestre);
        abas->setCurrentIndex(0);
    };
    if (a.indice == 0) {
        corpo();
        return;
    }
    // A failure here is told with the NFS-e message, while for NF-e it goes up to the caller. The
    // city list is read again because its file path belongs to the branch's record.
    Guardado(QString::fromUtf8("Não foi possível carregar configuração da filial."), [&] {
        corpo();
        CarregaListaCidades();
    });
}

void TEletronicosNotaFiscal::Botoes()
{
    // Read at each click, so a button acts on the branch selected at that moment.
    auto filial = [](Aba& a) { return a.filial->currentText().left(2); };
    Aba& nfe = *abas_[0];
    Aba& gnre = *abas_[1];
    Aba& nfse = *abas_[2];
    auto nfeAcao = [](const char* acao, const QString& f) { pacotes::NFEExecutarProcedimento(acao, f, IbUserName, IbPassword); };
    // NF-e and GNRE: a failure reaches the application's handler
    ui::OnClick(ui_.btNFePopular, &form_, [this, &nfe, filial] {
        // The destructor reloads the tab on leaving the handler, also when the permission check or
        // the package throws. The reload goes through ui::Guard because an exception leaving a
        // destructor would end the program.
        struct Depois { std::function<void()> f; ~Depois() { ui::Guard(f); } } depois{[this, &nfe] { TrocaFilial(nfe); }};
        Mestre();
        pacotes::PopulaTabelaConfig(filial(nfe));
    });
    ui::OnClick(ui_.btNFESalvar, &form_, [&nfe] { Mestre(); dmGlobal->SalvarAlteracoes(*nfe.ds); });
    // Cancelling and verifying ask for no master user, unlike saving and the layout editors.
    ui::OnClick(ui_.btNFECancelar, &form_, [&nfe] { dmGlobal->CancelarAlteracoes(*nfe.ds); });
    ui::OnClick(ui_.btNFEVerificar, &form_, [&nfe, filial, nfeAcao] { nfeAcao("VSNFE", filial(nfe)); });
    ui::OnClick(ui_.btNFEEditarDanfe, &form_, [&nfe, filial, nfeAcao] { Mestre(); nfeAcao("EDNFE", filial(nfe)); });
    ui::OnClick(ui_.btNFEEditarCCe, &form_, [&nfe, filial, nfeAcao] { Mestre(); nfeAcao("ECC", filial(nfe)); });
    ui::OnClick(ui_.btGNRESalvar, &form_, [&gnre] { Mestre(); dmGlobal->SalvarAlteracoes(*gnre.ds); });
    ui::OnClick(ui_.btGNRECancelar, &form_, [&gnre] { dmGlobal->CancelarAlteracoes(*gnre.ds); });
    ui::OnClick(ui_.btGNRENova, &form_, [this, &gnre, filial] {
        db::DataSet& ds = *gnre.ds;
        // Tag is 1 only while the new record is appended and posted, and is set back to 0 on
        // failure as well as on success.
        ds.Tag = 1;
        try {
            ds.Append();
            ds.FieldByName("GNREFILIAL").SetAsString(filial(gnre));
            ds.Post();
        } catch (...) {
            ds.Tag = 0;
            throw;
        }
        ds.Tag = 0;
        // The record is posted with its branch first and then reopened for editing, so the user
        // fills in an existing row in the group, which was hidden while there was none.
        ds.Edit();
        gnre.conteudo->show();
    });
    ui::OnClick(ui_.btGNREEditarDanfe, &form_, [&gnre, filial, nfeAcao] { Mestre(); nfeAcao("EDGNRE", filial(gnre)); });
    ui::OnClick(ui_.sbGNREFornecedor, &form_, [&gnre] {
        QString codigo, tipo;
        // Any value other than "N", an empty one included, passes true.
        if (SelecionaFornecedor(codigo, tipo, dmGlobal->ParamEmpresa("UGRECUPERAPESQ") != "N")) {
            // Edit mode is entered only after a choice was made, so leaving the search without one
            // does not mark the record as changed.
            gnre.ds->Edit();
            gnre.ds->FieldByName("FOCODIGO").SetAsString(codigo);
        }
    });
    ui::OnClick(ui_.sbGNRETabVenc, &form_, [&gnre] {
        QString codigo, r2, r3;
        if (SelecionaPesquisaGeral(tpTabVenc, codigo, r2, r3, "Codigo")) {
            gnre.ds->Edit();
            gnre.ds->FieldByName("TVCODIGO").SetAsString(codigo);
        }
    });
    // NFS-e: each with its own message
    ui::OnClick(ui_.btNFSePopular, &form_, [this, &nfse, filial] {
        Guardado(QString::fromUtf8("Não foi possível criar configuração a partir do arquivo .INI"), [&] {
            Mestre();
            pacotes::PopulaTabelaConfigNFSE(filial(nfse));
        });
        // Runs after a failure too, since Guardado has already reported it; the tab then shows
        // whatever record now exists.
        TrocaFilial(nfse);
    });
    ui::OnClick(ui_.btNFSESalvar, &form_, [this, &nfse] {
        Guardado(QString::fromUtf8("Não foi possível salvar configuração."), [&] {
            Mestre();
            dmGlobal->SalvarAlteracoes(*nfse.ds);
        });
        // The saved record may name another city file, so the list is rebuilt from it.
        CarregaListaCidades();
    });
    ui::OnClick(ui_.btNFSECancelar, &form_, [&nfse] {
        Guardado(QString::fromUtf8("Não foi possível cancelar alterações."), [&] { dmGlobal->CancelarAlteracoes(*nfse.ds); });
    });
    ui::OnClick(ui_.btNFSEEditarDanfe, &form_, [&nfse, filial] {
        Guardado(QString::fromUtf8("Não foi possível editar Danfe."), [&] {
            Mestre();
            pacotes::NFSEExecutarProcedimento("EDNFSE", filial(nfse), IbUserName, IbPassword);
        });
    });
    ui::OnClick(ui_.btAplicarTLS, &form_, [this] { AplicarProtocolos(); });
}

// Saves what is still being edited in the visible tabs; a dataset that is only browsed is left
// alone.
void TEletronicosNotaFiscal::PostarEdicoes()
{
    for (auto& a : abas_)
        if (ui_.pcConfiguracao->isTabVisible(ui_.pcConfiguracao->indexOf(a->pagina)) && EmEdicao(a->ds))
            dmGlobal->SalvarAlteracoes(*a->ds);
}

void TEletronicosNotaFiscal::Fechar()
{
    // The timer and the observer go first, so that nothing can start a check or touch a dataset
    // while the package's data module is being deleted.
    TmDig.stop();
    for (auto& a : abas_)
        if (a->ds)
            a->ds->RemoveObserver(observador_.get());
    try {
        // Searched only among the application's direct children; when it is not there, nothing is
        // deleted.
        if (QObject* dm = qApp ? qApp->findChild<QObject*>("dmNFEGlobal", Qt::FindDirectChildrenOnly) : nullptr)
            delete dm;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("TfmNotaFiscalParam.FormClose", e);
    }
}

// Null when the current page belongs to another part of the form.
TEletronicosNotaFiscal::Aba* TEletronicosNotaFiscal::AbaAtiva()
{
    for (auto& a : abas_)
        if (ui_.pcConfiguracao->currentWidget() == a->pagina)
            return a.get();
    return nullptr;
}

// True means the key was used here and the caller should not process it further.
bool TEletronicosNotaFiscal::TeclaPressionada(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete) {
        for (auto& a : abas_)
            if (a->indice != 1 && a->ds && QApplication::focusWidget() == a->certificados) {
                a->ds->Edit();
                a->ds->FieldByName(a->indice == 0 ? "NFENOMECERTIFICADO" : "NFSENOMECERTIFICADO").Clear();
                return true;
            }
        return false;
    }
    // Ctrl+Shift+D resets the current tab, for a master user and a loaded dataset only; otherwise
    // the key is passed on.
    if (e->key() == Qt::Key_D && (e->modifiers() & Qt::ControlModifier) && (e->modifiers() & Qt::ShiftModifier)) {
        Aba* a = AbaAtiva();
        if (!a || !a->ds || !UsuarioMestre())
            return false;
        ResetDesenvolvedor(*a);
        return true;
    }
    return false;
}

void TEletronicosNotaFiscal::ResetDesenvolvedor(Aba& a)
{
    QString senha;
    if (!SelecionaSenha("Senha Desenvolvedor", "Senha para Setar Configuração do Desenvolvimento", senha))
        return;
    // no password is built in: without the setting every attempt is refused
    const QString guardada = os::ReadSettingString(kChaveSenhaDesenvolvedor);
    if (guardada.isEmpty() || !os::VerifyPassword(senha, guardada)) {
        MostraAviso(QString::fromUtf8("Senha Inválida"));
        return;
    }
    // The values are only put into the record being edited. Nothing is posted here, so they can
    // still be saved or cancelled with the tab's buttons.
    a.ds->Edit();
    for (const Reset& r : kResets[a.indice])
        a.ds->FieldByName(r.campo).SetAsString(r.pasta ? NoSistema(r.valor) : QString(r.valor));
}

void TEletronicosNotaFiscal::Verificar()
{
    TmDig.stop();
    // Nothing is checked while another page is in front, but once one of the three is current the
    // controls of all of them are checked.
    if (!AbaAtiva())
        return;
    for (auto& a : abas_) {
        for (QWidget* w : a->pagina->findChildren<QWidget*>()) {
            // The property says what the field must hold: "F" an existing file, "D" an existing
            // folder, "d" an existing folder or nothing, "R" any text. A list is checked for "R"
            // only, and a control without a code always passes.
            const QString tipo = w->property("verifica").toString();
            auto* edit = dynamic_cast<ui::DBEdit*>(w);
            auto* lista = dynamic_cast<ui::DBComboBox*>(w);
            if (!edit && !lista)
                continue;
            const QString texto = edit ? edit->text() : lista->currentText().trimmed();
            bool ok = true;
            if (lista)
                ok = tipo != "R" || !texto.isEmpty();
            else if (tipo == "F")
                ok = QFileInfo(Local(texto)).isFile();
            else if (tipo == "D")
                ok = !texto.trimmed().isEmpty() && QFileInfo(Local(texto)).isDir();
            else if (tipo == "d")
                ok = texto.trimmed().isEmpty() || QFileInfo(Local(texto)).isDir();
            else if (tipo == "R")
                ok = !texto.trimmed().isEmpty();
            QPalette p = w->palette();
            // A passing field gets the form's own background back, which clears the red of an
            // earlier check.
            p.setColor(QPalette::Base, ok ? form_.palette().color(QPalette::Base) : QColor(255, 85, 85));
            w->setPalette(p);
        }
    }
}

void TEletronicosNotaFiscal::LerProtocolos()
{
    // In -1 every bit is set, so after a failed read all the boxes appear checked.
    int valor = -1;
    try {
        if (!os::SettingExists(kChaveProtocolosSeguros))
            throw db::EDatabaseError(QString::fromUtf8("Valor não encontrado: ") + kChaveProtocolosSeguros);
        bool ok = false;
        valor = os::ReadSetting(kChaveProtocolosSeguros).toInt(&ok);
        if (!ok)
            throw db::EDatabaseError(QString::fromUtf8("Valor inválido: ") + kChaveProtocolosSeguros);
    } catch (const std::exception& e) {
        valor = -1;
        MostraAviso(QString::fromUtf8("Falha ao ler as configurações.\r") + TratarExcecao(e));
    }
    // A stored 2560 is 2048 + 512 and checks ckTLS12 and ckTLS11 only. The names must match check
    // boxes of the form, as the result of findChild is used directly.
    for (const auto& p : kProtocolos)
        form_.findChild<QCheckBox*>(p.caixa)->setChecked((valor & p.bit) != 0);
}

void TEletronicosNotaFiscal::AplicarProtocolos()
{
    try {
        // Each bit is added at most once, so the sum equals the bits combined. The stored value is
        // replaced whole: bits outside kProtocolos are not kept, and with no box checked 0 is
        // written.
        int valor = 0;
        for (const auto& p : kProtocolos)
            if (form_.findChild<QCheckBox*>(p.caixa)->isChecked())
                valor += p.bit;
        os::WriteSetting(kChaveProtocolosSeguros, valor);
        MostraAviso(QString::fromUtf8("Configurações aplicadas com sucesso."));
    } catch (const std::exception& e) {
        MostraAviso(QString::fromUtf8("Falha ao aplicar as configurações.\r") + TratarExcecao(e));
    }
}

// Fills the city box from the file named in the current NFS-e record. The box is set only after
// the whole file has been read, so a missing or unreadable file leaves the earlier list in place.
void TEletronicosNotaFiscal::CarregaListaCidades()
{
    Aba& a = *abas_[2];
    if (!a.ds || !a.ds->Active())
        return;
    try {
        const QString arquivo = Local(a.ds->FieldByName("NFSEARQUIVOLOCAIS").AsString());
        // A missing file is only logged, without a message, whereas one that exists but cannot be
        // opened is reported below.
        if (!QFileInfo(arquivo).isFile()) {
            Log("TfmNotaFiscalParam.CarregaListaCidades", QString::fromUtf8("Não encontrou o caminho: ") + arquivo);
            return;
        }
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw db::EDatabaseError("Cannot open file \"" + arquivo + "\". " + f.errorString());
        // the file is data: section "LOCAIS", one entry per city; the entry "0" is listed by its value
        QStringList cidades;
        bool naSecao = false;
        for (QString l : De1252(f.readAll()).split(QRegularExpression("\r\n|\r|\n"))) {
            l = l.trimmed();
            if (l.startsWith('[')) {
                // Any other section header switches collecting off again, so only entries under
                // LOCAIS count.
                naSecao = l.compare("[LOCAIS]", Qt::CaseInsensitive) == 0;
                continue;
            }
            const int igual = l.indexOf('=');
            // Skips lines without "=" and lines with nothing before it.
            if (!naSecao || igual <= 0)
                continue;
            const QString nome = l.left(igual).trimmed();
            // "Campinas=10" lists "Campinas", while "0=Outra" lists "Outra".
            cidades << (nome == "0" ? l.mid(igual + 1).trimmed() : nome);
        }
        cidades.sort();
        cidades.removeDuplicates();
        ui_.dbNFSECIDADE->SetItems(cidades);
    } catch (const std::exception& e) {
        Avisa(QString::fromUtf8("Falha ao carregar lista de cidades."), e);
    }
}
