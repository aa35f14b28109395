// The postal-code search window: the own postal-code database (a second Firebird file made here), the web
// source through the local stand-in server, and the failures that keep the window usable.
#include "BancoParceiros.h"
#include "partners/uPesquisaCEP.h"
#include "core/uJanelasModulo.h"
#include "platform/db/db.h"
#include "platform/os/Settings.h"
#include "platform/ui/Edits.h"
#include "shared/uGlobal.h"
#include "support/TestDatabase.h"
#include <QComboBox>
#include <QCheckBox>
#include <QProcess>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Exercises the postal-code picker against two sources: a Firebird file built here and a local
// HTTP server run as a child process. BaseCEP creates the file and Caminho records its path in
// ArqCam.ini, which has to happen before the window opens. Escolhe then queues an action, makes
// the blocking SelecionaCEP call and returns its answer, while the five texts in r show what the
// picker wrote back. One case checks the SQL text alone, without a window.
class ServidorCepJanela {
public:
    ServidorCepJanela()
    {
        p.setProgram("/usr/bin/python3");
        p.setArguments({qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/shared/servidores/http_cep.py"});
        p.start();
        // Reads until a whole line has arrived or 10 seconds pass without data. That line is the
        // port; if the server does not start or prints something else, toInt gives 0, which the
        // web case checks before going on.
        if (p.waitForStarted(10000))
            while (!p.canReadLine() && p.waitForReadyRead(10000)) {
            }
        porta = p.readLine().trimmed().toInt();
    }
    ~ServidorCepJanela()
    {
        // The process is ended and waited for, so that the QProcess member is not destroyed while
        // its program still runs.
        p.kill();
        p.waitForFinished(5000);
    }
    int porta = 0;
private:
    QProcess p;
};

class PesquisaCEP : public BancoParceiros {
public:
    void Caminho(const QString& arquivo)
    {
        // The file is handled by line position: the section name goes at index 9 and the path at
        // index 10. A shorter file is filled with blank lines up to 11, and lines already there
        // are kept.
        QStringList arqCam = LerLinhasArquivo(Pasta() + "ArqCam.ini");
        while (arqCam.size() < 11)
            arqCam << QString();
        arqCam[9] = "[Banco_Dados_CEP]";
        arqCam[10] = arquivo;
        ASSERT_TRUE(GravarLinhasArquivo(Pasta() + "ArqCam.ini", arqCam));
    }
    void BaseCEP()
    {
        const QString arquivo = Pasta() + "cep.gdb";
        db::Database cep;
        cep.DatabaseName = arquivo;
        cep.Params = test::EmbeddedParams();
        cep.CreateDatabase(1);
        // The rows are chosen for the searches: a street with an apostrophe, and a locality whose
        // code 17600999 is on no street.
        for (const char* ddl :
             {"create table LOGRADOUROS (CEP char(8), LOGRADOURO varchar(72), NUMINICIAL integer, NUMFINAL integer, "
              "LADO char(1), CODBAIRROINICIAL integer, CODLOCALIDADE integer, SIGLA char(2), ADICIONAL varchar(72), "
              "CODLOGRADOURO integer, CODSECCAO integer, GRANDEUSUARIO char(1))",
              "create table BAIRROS (CODBAIRRO integer, BAIRRO varchar(72))",
              "create table LOCALIDADES (CODLOCALIDADE integer, LOCALIDADE varchar(72), TIPO char(1), CEPINICIAL "
              "char(8), SIGLA char(2))",
              "insert into LOGRADOUROS values ('17600000', 'RUA DAS FLORES', 1, 99, 'P', 1, 1, 'SP', '', 1, 1, 'N')",
              "insert into LOGRADOUROS values ('17600100', 'RUA D''AVILA', 2, 50, 'I', 1, 1, 'SP', '', 2, 1, 'N')",
              "insert into BAIRROS values (1, 'CENTRO')",
              "insert into LOCALIDADES values (1, 'TUPA', 'M', '17600999', 'SP')"})
            cep.ExecuteImmediate(ddl);
        // Closed before the path is published, so the window works through its own connection.
        cep.Close();
        Caminho(arquivo);
    }
    // Runs the picker; `age` acts on the open window, then it is confirmed (or cancelled).
    bool Escolhe(QStringList& r, std::function<void(TfmPesquisaCEP&)> age, bool confirma = true)
    {
        // SelecionaCEP receives r[0] to r[4] by reference, so five elements must exist before the
        // call.
        while (r.size() < 5)
            r << QString();
        bool abriu = false;
        // Runs inside the window's event loop, once SelecionaCEP is blocking. The flag shows
        // afterwards that the window really opened, since without it the action would have been
        // skipped unnoticed.
        QTimer::singleShot(0, [&] {
            abriu = fmPesquisaCEP != nullptr;
            if (!abriu)
                return;
            age(*fmPesquisaCEP);
            // Ends the modal loop after the action, which lets SelecionaCEP return.
            fmPesquisaCEP->SetModalResult(confirma ? ui::mrOk : ui::mrCancel);
        });
        const bool ok = SelecionaCEP(r[0], r[1], r[2], r[3], r[4]);
        EXPECT_TRUE(abriu);
        EXPECT_EQ(fmPesquisaCEP, nullptr);
        return ok;
    }
    static void Digita(TfmPesquisaCEP& f, const char* edit, const QString& texto)
    {
        f.findChild<ui::MaskEdit*>(edit)->SetText(texto);
    }
};

TEST_F(PesquisaCEP, SentencaDaBasePropria)
{
    CriterioPesquisaCEP c;
    // With order 5 and no filter, the statement gets neither an extra condition nor an ordering.
    // The fixed "is not null" test is what later filters can follow with "and".
    c.ordem = 5;
    QString s = MontaSQLPesquisaCEP(c);
    EXPECT_FALSE(s.contains("\nand "));
    EXPECT_FALSE(s.contains("Order by"));
    EXPECT_TRUE(s.contains("where Rua.SIGLA is not null"));
    // The typed street is put in capitals, its apostrophe doubled and the whole wrapped in "%", so
    // d'avila is searched as '%D''AVILA%'.
    c.rua = "d'avila";
    c.ordem = 1;
    s = MontaSQLPesquisaCEP(c);
    EXPECT_TRUE(s.contains("and Rua.LOGRADOURO like '%D''AVILA%'")) << s.toStdString();
    EXPECT_TRUE(s.endsWith("Order by rua.logradouro"));
    // Reset, so that the street and the order above do not carry over into the locality form.
    c = {};
    c.cep = "17600999";
    c.cepLocalidade = true;
    s = MontaSQLPesquisaCEP(c);
    EXPECT_TRUE(s.contains("and Loc.CEPINICIAL = '17600999'"));
    EXPECT_TRUE(s.contains("From LOCALIDADES Loc"));
}

TEST_F(PesquisaCEP, BasePropriaRuaLocalidadeEVazio)
{
    BaseCEP();
    QStringList r;
    ASSERT_TRUE(Escolhe(r, [](TfmPesquisaCEP& f) {
        f.findChild<QComboBox*>("cbUF")->setCurrentIndex(0);
        Digita(f, "edLogradouro", "d'avila");
        f.bbOkClick();
        EXPECT_EQ(f.quConsulta().RecordCount(), 1);
        // LOCALIDADES holds the letter 'M'; the field shows the word for it.
        EXPECT_EQ(f.quConsulta().FieldByName("TIPO").DisplayText(), QString::fromUtf8("Município"));
    }));
    EXPECT_EQ(r, (QStringList{"17600100", "RUA D'AVILA", "CENTRO", "TUPA", "SP"}));

    r.clear();
    ASSERT_TRUE(Escolhe(r, [](TfmPesquisaCEP& f) {
        f.findChild<QComboBox*>("cbUF")->setCurrentIndex(0);
        f.findChild<QCheckBox*>("ckCepLocalidade")->setChecked(true);
        Digita(f, "edCEP", "17600999");
        f.bbOkClick();
    }));
    // A locality has no street or district, so those two come back empty.
    EXPECT_EQ(r, (QStringList{"17600999", "", "", "TUPA", "SP"}));

    // The letters make overwriting visible: confirming an empty result clears the five texts,
    // while cancelling further down leaves them as they were.
    r = QStringList{"a", "b", "c", "d", "e"};
    ASSERT_TRUE(Escolhe(r, [](TfmPesquisaCEP& f) {
        f.findChild<QComboBox*>("cbUF")->setCurrentIndex(0);
        f.findChild<QCheckBox*>("ckCepLocalidade")->setChecked(true);
        Digita(f, "edLogradouro", "flores");   // a street with the locality form finds nothing
        f.bbOkClick();
        EXPECT_EQ(f.quConsulta().RecordCount(), 0);
    }));
    EXPECT_EQ(r, (QStringList{"", "", "", "", ""}));

    r = QStringList{"a", "b", "c", "d", "e"};
    EXPECT_FALSE(Escolhe(r, [](TfmPesquisaCEP& f) { f.bbOkClick(); }, false));
    EXPECT_EQ(r, (QStringList{"a", "b", "c", "d", "e"}));
}

TEST_F(PesquisaCEP, BaseAusenteAvisaEAJanelaContinua)
{
    Caminho(Pasta() + "nao_existe.gdb");
    QStringList r{"a", "b", "c", "d", "e"};
    EXPECT_FALSE(Escolhe(r, [&](TfmPesquisaCEP& f) {
        EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível se comunicar com a base de cep.\n")));
        // Cleared so that the next check sees the message of the search and not the one shown on
        // opening.
        tela->Clear();
        f.bbOkClick();   // a search without the database says the same, nothing more
        EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Não foi possível se comunicar com a base de cep.")));
        // The answer has to be queued before CaminhoBancoDados asks for the path.
        tela->AnswerText(Pasta() + "outro.gdb");
        f.CaminhoBancoDados();
    }, false));
    EXPECT_EQ(r, (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(dmGlobal->CEPRetornarCaminhoDados(), Pasta() + "outro.gdb");
}

TEST_F(PesquisaCEP, ServicoWebSoOCepUmaLinhaNormalizada)
{
    ServidorCepJanela http;
    ASSERT_GT(http.porta, 0);
    // Sends the service address to the local port; this and the company setting are written before
    // the window opens.
    os::WriteSetting("Software/Drave/Mor3/CEP/ViaCep", QString("http://127.0.0.1:%1/").arg(http.porta));
    Empresa("USA_WEBSERVICECEP = 'V'");
    QStringList r;
    ASSERT_TRUE(Escolhe(r, [](TfmPesquisaCEP& f) {
        EXPECT_FALSE(f.findChild<QWidget*>("edLogradouro")->isEnabled());
        EXPECT_FALSE(f.findChild<QWidget*>("ckCepLocalidade")->isEnabled());
        Digita(f, "edCEP", "01310100");
        f.bbOkClick();
        ASSERT_EQ(f.JvMemorDataCep().RecordCount(), 1);
        EXPECT_EQ(f.JvMemorDataCep().FieldByName("NUMINICIAL").AsInteger(), 0);
    }));
    EXPECT_EQ(r, (QStringList{"01310100", "AVENIDA PAULISTA", "BELA VISTA", QString::fromUtf8("SÃO PAULO"), "SP"}));

    r = QStringList{"a", "b", "c", "d", "e"};
    // Confirmed with four digits and no search: the window warns, the call still returns true, and
    // the texts stay untouched.
    ASSERT_TRUE(Escolhe(r, [](TfmPesquisaCEP& f) { Digita(f, "edCEP", "0131"); }));
    EXPECT_EQ(tela->LastMessage(), "Preencha o campo CEP corretamente.");
    EXPECT_EQ(r, (QStringList{"a", "b", "c", "d", "e"}));
}

TEST_F(PesquisaCEP, MenuPrincipalAbreAJanela)
{
    BaseCEP();
    bool abriu = false;
    QTimer::singleShot(0, [&] {
        abriu = fmPesquisaCEP && fmPesquisaCEP->windowTitle() == "Pesquisa de CEP";
        // Tested again because the flag is also false when the window is open under another title,
        // and it must be closed then too.
        if (fmPesquisaCEP)
            fmPesquisaCEP->SetModalResult(ui::mrCancel);
    });
    QString cep, rua, bairro, cidade, uf;   // the main menu's item calls it so and uses no result
    EXPECT_FALSE(SelecionaCEP(cep, rua, bairro, cidade, uf));
    EXPECT_TRUE(abriu);
}

} // namespace
