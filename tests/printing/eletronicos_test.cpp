// The layout editor's NF-e, GNRE and NFS-e tabs over stand-in packages: datasets of the packages' fields,
// their certificates, the branch rows, the master user's buttons, the field check, the secure protocols and the
// developer reset.
#include "BancoImpressao.h"
#include "printing/uNotaFiscalParam.h"
#include "printing/uNotaFiscalParamInterno.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/os/Protect.h"
#include "platform/os/Settings.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The fields of a package's dataset: those the tab's controls name.
QStringList CamposDaAba(const char* dataSet)
{
    static std::map<QString, QStringList> porAba;
    if (porAba.empty()) {
        TfmNotaFiscalParam f;
        for (QWidget* w : f.findChildren<QWidget*>())
            if (!w->property("dataSet").toString().isEmpty())
                porAba[w->property("dataSet").toString()] << w->property("dataField").toString();
    }
    // Several controls may name the same field, but a table takes it once. An unknown dataset name
    // gives an empty list.
    QStringList campos = porAba[dataSet];
    campos.removeDuplicates();
    return campos;
}

// Every field is text of 250 characters, whatever the real type. The fields must be added before
// CreateDataSet, which builds the table from them.
std::unique_ptr<db::MemTable> Tabela(const QString& nome, const char* dataSet)
{
    auto t = std::make_unique<db::MemTable>(nome);
    for (const QString& c : CamposDaAba(dataSet))
        t->AddField(c, db::FieldType::ftString, 250);
    t->CreateDataSet();
    return t;
}

class Eletronicos : public BancoImpressao {
protected:
    void SetUp() override
    {
        BancoImpressao::SetUp();
        // The registry belongs to the whole process, so it is emptied before and after each test
        // to keep entries from leaking into the next.
        siblings::UnregisterAll();
        nfe = Tabela("QuNFeParam", "DsNFEParams");
        gnre = Tabela("QuGNREParam", "dsGNREParam");
        nfse = Tabela("QuNFSEParam", "DsNFSEParam");
        anterior = ui::ApplicationExceptionHandler();
        // Errors thrown by click handlers end up here, where a test can read them. The lambda
        // holds this, so TearDown must restore the previous handler before the fixture dies.
        ui::SetApplicationExceptionHandler([this](const std::exception& e) { erros << QString::fromUtf8(e.what()); });
    }
    void TearDown() override
    {
        // The form's controls point at the fixture's tables, so it is deleted while they still
        // exist.
        delete fmNotaFiscalParam;
        ui::SetApplicationExceptionHandler(anterior);
        siblings::UnregisterAll();
        BancoImpressao::TearDown();
    }
    void Linha(db::MemTable& t, const QString& campo, const QString& filial)
    {
        // Post ends the insert, leaving the table in browse state on the new row.
        t.Append();
        t.FieldByName(campo).SetAsString(filial);
        t.Post();
    }
    // The stand-in packages: certificates, the datasets and the populate entries, every call recorded.
    void Pacotes(bool nfse_ = false)
    {
        // Argument 0 is the procedure code and 1 the branch; results go back through the same
        // list. Codes starting with CD ask for certificates, answered in argument 4 with one name
        // per line. The call is recorded before a failure is thrown.
        siblings::Register("Mor3Nfe70", "NFEExecutarProcedimento", [this](QVariantList& a) {
            chamadas << a.value(0).toString() + ":" + a.value(1).toString();
            if (a.value(0).toString().startsWith("CD")) {
                if (!falhaCertificado.isEmpty())
                    throw db::EDatabaseError(falhaCertificado);
                a[4] = "CERT A\r\nCERT B";
            }
            return QVariant();
        });
        siblings::Register("Mor3Nfe70", "RetornaNFEQuery", [this](QVariantList& a) {
            // Any name other than QuNFeParam gets the GNRE table. The pointer is lent through
            // argument 1 and stays owned by the fixture.
            db::DataSet* ds = a.value(0).toString() == "QuNFeParam" ? static_cast<db::DataSet*>(nfe.get()) : gnre.get();
            a[1] = QVariant::fromValue(static_cast<void*>(ds));
            return QVariant();
        });
        siblings::Register("Mor3Nfe70", "PopulaTabelaConfig", [this](QVariantList& a) {
            chamadas << "Popula:" + a.value(0).toString();
            // Populating adds a row for the branch, so the form finds one when it looks again
            // after the click.
            Linha(*nfe, "NFEFILIAL", a.value(0).toString());
            return QVariant();
        });
        // Unless asked for, the NFS-e package stays unregistered, as if it were not installed.
        if (nfse_) {
            siblings::Register("Mor3NFS70", "NFSEExecutarProcedimento", [this](QVariantList& a) {
                chamadas << a.value(0).toString() + ":" + a.value(1).toString();
                if (a.value(0).toString() == "CDNFSE")
                    a[4] = "CERT A";
                return QVariant();
            });
            siblings::Register("Mor3NFS70", "RetornaNFSEQuery", [this](QVariantList& a) {
                a[1] = QVariant::fromValue(static_cast<void*>(nfse.get()));
                return QVariant();
            });
        }
    }
    TfmNotaFiscalParam& Abre()
    {
        TfmNotaFiscalParam& f = ui::CreateForm(fmNotaFiscalParam);
        f.Show();
        return f;
    }
    template <class T> T* W(const char* nome) { return fmNotaFiscalParam->findChild<T*>(nome); }
    bool AbaVisivel(const char* nome)
    {
        auto* abas = W<QTabWidget>("pcConfiguracao");
        // Asks the tab bar and not the page, because a page that is not current is hidden even
        // when its tab can be chosen.
        return abas->isTabVisible(abas->indexOf(W<QWidget>(nome)));
    }
    void MostraAba(const char* nome)
    {
        auto* abas = W<QTabWidget>("pcConfiguracao");
        abas->setCurrentIndex(abas->indexOf(W<QWidget>(nome)));
    }
    static void Espera(int ms)
    {
        // Runs an event loop instead of sleeping, so the form's timers can fire during the wait.
        QEventLoop l;
        QTimer::singleShot(ms, &l, &QEventLoop::quit);
        l.exec();
    }
    // The field check marks a control through its Base colour, so that is the colour read here.
    QColor Cor(const char* nome) { return W<QWidget>(nome)->palette().color(QPalette::Base); }

    std::unique_ptr<db::MemTable> nfe, gnre, nfse;
    QStringList chamadas, erros;
    QString falhaCertificado;
    ui::ExceptionHandler anterior;
};

TEST_F(Eletronicos, SoANFeDoMestreNaFilialDaEstacao)
{
    Empresa("NFE = 'S', GNRE = 'N', NFSE = 'N'");
    Filial("02");
    // The row belongs to branch 01 while the station is branch 02, which therefore starts without
    // a configuration.
    Linha(*nfe, "NFEFILIAL", "01");
    Pacotes();
    Abre();
    EXPECT_TRUE(AbaVisivel("tsNFe"));
    EXPECT_FALSE(AbaVisivel("tsGNRE"));
    EXPECT_FALSE(AbaVisivel("tsNFSe"));
    auto* filial = W<QComboBox>("CbFilial");
    ASSERT_EQ(filial->count(), 2);
    EXPECT_EQ(filial->itemText(0), "01 - Matriz CNPJ: 12.345.678/0001-90");
    EXPECT_EQ(filial->itemText(1), "02 - Filial Sul CNPJ: 12.345.678/0002-70");
    // The station's branch is preselected, not the first in the list.
    EXPECT_EQ(filial->currentIndex(), 1);
    EXPECT_EQ(W<QComboBox>("DBCbCertificado")->count(), 2);
    EXPECT_EQ(W<QComboBox>("DBCbCertificado")->itemText(1), "CERT B");
    // branch 02 has no row: populate shows, the sub-tabs hide
    EXPECT_FALSE(W<QWidget>("btNFePopular")->isHidden());
    // isHidden tells whether the widget itself was hidden; isVisible would also be false just
    // because its tab is not current.
    EXPECT_TRUE(W<QWidget>("pcNFe")->isHidden());
    W<QPushButton>("btNFePopular")->click();
    EXPECT_TRUE(chamadas.contains("Popula:02"));
    EXPECT_FALSE(W<QWidget>("pcNFe")->isHidden());
    EXPECT_EQ(nfe->FieldByName("NFEFILIAL").AsString(), "02");
    // The settings page is enabled for the master user these tests start with; UsuarioComum shows
    // the opposite.
    EXPECT_TRUE(W<QWidget>("tsNFeConfiguracoes")->isEnabled());
    MostraAba("tsNFe");
    fmNotaFiscalParam->resize(1280, 800);
    fmNotaFiscalParam->grab().save(qEnvironmentVariable("MOR3_BUILD_DIR", Pasta()) + "/editor-nfe.png");   // for a person to look at
    // OK posts the visible tab's row that is in edit
    nfe->Edit();
    nfe->FieldByName("NFEDIRLOGS").SetAsString("x");
    // The GNRE tab is hidden here, so this pending row must survive OK untouched while the NF-e
    // row is posted.
    gnre->Append();
    tela->AnswerQuestion("Não");
    W<QPushButton>("bbOK")->click();
    EXPECT_EQ(nfe->State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(gnre->State(), db::DataSetState::dsInsert) << "a hidden tab's dataset is not posted";
}

TEST_F(Eletronicos, UsuarioComum)
{
    Empresa("NFE = 'S'");
    Filial("02");
    Linha(*nfe, "NFEFILIAL", "02");
    Pacotes();
    // The user name is changed before Abre, so the form opens with the ordinary user's rights.
    IbUserName = "JOAO";
    Abre();
    EXPECT_FALSE(W<QWidget>("tsNFeConfiguracoes")->isEnabled());
    // Verifying is open to an ordinary user, and the recorded call shows that it reached the
    // package.
    W<QPushButton>("btNFEVerificar")->click();
    EXPECT_TRUE(chamadas.contains("VSNFE:02"));
    for (const char* b : {"btNFESalvar", "btNFePopular", "btNFEEditarDanfe", "btNFEEditarCCe"}) {
        // Cleared on each round, so the first message belongs to the button just clicked.
        erros.clear();
        W<QPushButton>(b)->click();
        EXPECT_EQ(erros.value(0), "Usuário sem permissão para executar essa função.") << b;
    }
    // The refusal comes before any package call, so neither the edit nor the populate entry was
    // reached.
    EXPECT_FALSE(chamadas.contains("EDNFE:02"));
    EXPECT_FALSE(chamadas.contains("Popula:02"));
}

TEST_F(Eletronicos, FalhaDosCertificadosEPacoteAusente)
{
    Empresa("NFE = 'S'");
    Linha(*nfe, "NFEFILIAL", "01");
    Pacotes();
    falhaCertificado = "sem leitor";
    Abre();
    EXPECT_EQ(tela->LastMessage(), "Falha ao adquirir certificados instalados para NF-e\rsem leitor");
    // A failure to list certificates is reported and does not stop the tab from being linked to
    // its dataset.
    EXPECT_EQ(static_cast<ui::DBEdit*>(W<QWidget>("dbNFEDIRLOGS"))->Link().DataSet(), nfe.get());
    delete fmNotaFiscalParam;

    // With no package registered, the tab shows a label in place of its sub-tabs and nothing is
    // called.
    siblings::UnregisterAll();
    chamadas.clear();
    tela->Clear();
    Abre();
    EXPECT_FALSE(W<QWidget>("laNFeNaoInstalado")->isHidden());
    EXPECT_EQ(W<QLabel>("laNFeNaoInstalado")->text(), "Pacote de NF-e não instalado.");
    EXPECT_TRUE(W<QWidget>("pcNFe")->isHidden());
    EXPECT_TRUE(chamadas.isEmpty());
}

TEST_F(Eletronicos, VerificacaoDosCampos)
{
    Empresa("NFE = 'S'");
    Linha(*nfe, "NFEFILIAL", "01");
    Pacotes();
    Abre();
    MostraAba("tsNFe");
    nfe->Edit();
    // Two invalid values are set at once: a folder that does not exist and an empty certificate.
    nfe->FieldByName("NFEDIRLOGS").SetAsString(Pasta() + "nenhuma");
    nfe->FieldByName("NFENOMECERTIFICADO").SetAsString("");
    // No click starts the check, it runs by itself while the form is open. The wait has to be
    // longer than its interval, or the old colours would be read.
    Espera(1200);
    EXPECT_EQ(Cor("dbNFEDIRLOGS"), QColor(255, 85, 85));
    EXPECT_EQ(Cor("DBCbCertificado"), QColor(255, 85, 85));
    // An existing folder brings the field back to the form's normal background.
    nfe->FieldByName("NFEDIRLOGS").SetAsString(Pasta());
    Espera(1200);
    EXPECT_EQ(Cor("dbNFEDIRLOGS"), fmNotaFiscalParam->palette().color(QPalette::Base));

    // Delete in the certificate list empties the field and leaves the row in edit
    nfe->FieldByName("NFENOMECERTIFICADO").SetAsString("CERT A");
    // Posting returns the row to browse, so finding it in edit at the end shows that the key
    // handler opened it.
    nfe->Post();
    // A widget can take focus only in an active window and on a visible page. The key handler acts
    // on the focused control, hence the ASSERT before the key is sent.
    QApplication::setActiveWindow(fmNotaFiscalParam);
    W<QWidget>("tsNFeConfiguracoes")->show();
    W<QWidget>("DBCbCertificado")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), W<QWidget>("DBCbCertificado"));
    QKeyEvent apaga(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_TRUE(fmNotaFiscalParam->Eletronicos().TeclaPressionada(&apaga));
    EXPECT_EQ(nfe->FieldByName("NFENOMECERTIFICADO").AsString(), "");
    EXPECT_EQ(nfe->State(), db::DataSetState::dsEdit);
}

TEST_F(Eletronicos, GNRENovaConfiguracao)
{
    Empresa("GNRE = 'S'");
    Filial("02");
    Pacotes();
    Abre();
    EXPECT_TRUE(AbaVisivel("tsGNRE"));
    EXPECT_TRUE(W<QWidget>("gbGNREConfiguracao")->isHidden());
    // The GNRE table is empty, so this creates its first row, for the station's branch.
    W<QPushButton>("btGNRENova")->click();
    EXPECT_EQ(gnre->RecordCount(), 1);
    EXPECT_EQ(gnre->FieldByName("GNREFILIAL").AsString(), "02");
    // The state is edit and not insert, so the new row has already been posted once and is open
    // for further changes.
    EXPECT_EQ(gnre->State(), db::DataSetState::dsEdit);
    EXPECT_EQ(gnre->Tag, 0);
    EXPECT_FALSE(W<QWidget>("gbGNREConfiguracao")->isHidden());
}

TEST_F(Eletronicos, ListaDeCidades)
{
    Empresa("NFSE = 'S'");
    // Just the names in [LOCAIS] count, so Recife is left out. The list is sorted: Londrina comes
    // first in the file but second in the combo.
    ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "locais.ini", {"[OUTRA]", "Recife=1", "[LOCAIS]", "Londrina=2", "Curitiba=1"}));
    Linha(*nfse, "NFSEFILIAL", "01");
    nfse->Edit();
    nfse->FieldByName("NFSEARQUIVOLOCAIS").SetAsString(Pasta() + "locais.ini");
    nfse->Post();
    Pacotes(true);
    Abre();
    auto* cidades = W<QComboBox>("dbNFSECIDADE");
    ASSERT_EQ(cidades->count(), 2);
    EXPECT_EQ(cidades->itemText(0), "Curitiba");
    EXPECT_EQ(cidades->itemText(1), "Londrina");
    // A second load must replace the list; appending would give 4 entries.
    fmNotaFiscalParam->Eletronicos().CarregaListaCidades();
    EXPECT_EQ(cidades->count(), 2);
    // The trailing space is part of the item's text.
    EXPECT_EQ(W<QComboBox>("dbNFSEREGESPTRIB")->itemText(1), "1 - Microempresa municipal ");
}

TEST_F(Eletronicos, ProtocolosSeguros)
{
    Empresa("NFE = 'S'");
    Linha(*nfe, "NFEFILIAL", "01");
    Pacotes();
    Abre();
    const char* caixas[] = {"ckSSL20", "ckSSL30", "ckTLS10", "ckTLS11", "ckTLS12"};
    // No setting has been written yet, so reading fails with a message and every box is ticked.
    fmNotaFiscalParam->Eletronicos().LerProtocolos();
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao ler as configurações.\r")) << tela->LastMessage().toStdString();
    for (const char* c : caixas)
        EXPECT_TRUE(W<QCheckBox>(c)->isChecked()) << c;
    // 168 is 8 + 32 + 128, three bits, and must tick the first three boxes and clear the other
    // two.
    os::WriteSetting(kChaveProtocolosSeguros, 168);
    fmNotaFiscalParam->Eletronicos().LerProtocolos();
    const bool esperado[] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(W<QCheckBox>(caixas[i])->isChecked(), esperado[i]) << caixas[i];
    // The opposite selection is ticked, so the value written must come from the boxes and not from
    // what was read. It is 2560, or 512 + 2048.
    for (int i = 0; i < 5; ++i)
        W<QCheckBox>(caixas[i])->setChecked(i >= 3);
    W<QPushButton>("btAplicarTLS")->click();
    EXPECT_EQ(os::ReadSetting(kChaveProtocolosSeguros).toInt(), 2560);
    EXPECT_EQ(tela->LastMessage(), "Configurações aplicadas com sucesso.");
}

TEST_F(Eletronicos, ResetDoDesenvolvedor)
{
    Empresa("NFE = 'S'");
    Linha(*nfe, "NFEFILIAL", "01");
    Pacotes();
    Abre();
    MostraAba("tsNFe");
    // Ctrl+Shift+D is the key combination that asks for the developer password.
    QKeyEvent d(QEvent::KeyPress, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // no password set up: every attempt is refused
    tela->AnswerPassword("dev123");
    // The key counts as handled even when the password is refused, and the row stays in browse.
    EXPECT_TRUE(fmNotaFiscalParam->Eletronicos().TeclaPressionada(&d));
    EXPECT_EQ(tela->LastMessage(), "Senha Inválida");
    EXPECT_EQ(nfe->State(), db::DataSetState::dsBrowse);
    // The setting holds a hash of the password. From here on dev123 is accepted, while any other
    // text is still refused.
    os::WriteSetting(kChaveSenhaDesenvolvedor, os::HashPassword("dev123", 1000));
    tela->AnswerPassword("x");
    fmNotaFiscalParam->Eletronicos().TeclaPressionada(&d);
    EXPECT_EQ(tela->LastMessage(), "Senha Inválida");
    tela->AnswerPassword("dev123");
    fmNotaFiscalParam->Eletronicos().TeclaPressionada(&d);
    // The reset fills the row but does not post it, so it can still be cancelled, as happens
    // below.
    EXPECT_EQ(nfe->State(), db::DataSetState::dsEdit);
    EXPECT_EQ(nfe->FieldByName("NFEDIRLOGS").AsString(), Pasta() + "nfe/Log/");
    EXPECT_EQ(nfe->FieldByName("NFETIPOAMBIENTE").AsString(), "akHomologacao");
    EXPECT_EQ(tela->History().last().title, "Senha Desenvolvedor");

    // closing releases the packages' data module
    auto* modulo = new QObject(qApp);
    // The form finds the data module by this object name, so a plain QObject can stand in for it.
    modulo->setObjectName("dmNFEGlobal");
    // QPointer turns null when its object is destroyed, so it can be tested after Close, where a
    // raw pointer would dangle.
    QPointer<QObject> vivo(modulo);
    nfe->Cancel();
    fmNotaFiscalParam->Close();
    EXPECT_TRUE(vivo.isNull());
}

} // namespace
