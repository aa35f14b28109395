// The dynamic registrations over definition rows of AUGC90CY on a real database: the statement of the
// opening, the built controls, numbering, defaults, saving, the refusals and the registration list.
#include "support/ApoioBusca.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedInteraction.h"
#include "search/uFormDinamica.h"
#include "search/uPesquisa.h"
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <QDateTime>
#include <QSize>
#include <QTime>
#include <QWidget>

namespace {

// Builds a small set of registrations in the database, opens them through AbrirFormDinamica or the
// registration list, and checks the window and the rows it leaves behind. A test queues its steps
// with Roteiro's Depois before the opening call, because the opener returns only after those steps
// have closed the window. What the steps see is either checked on the spot or copied to locals for
// checks after the return. The openers also work through globals such as fmFormDinamica and
// bModoDraveControlAtivo, which outlive a test, so TearDown clears up after them.
class FormDinamica : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        sCaminhoSistema = Pasta();
        // the created columns of two fields of the product register
        Executa("alter table ACEC1101 add CY12 varchar(20), add CY13 varchar(30)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, CY12, CY13) values ('00001', 'PARAFUSO', 'AZUL', 'X')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('00002', 'PORCA')");
        // The code and the column name belong together: row 12 describes column CY12 and row 13
        // describes CY13, so a new field needs both the column and a row with its number.
        Campo(12, "Cor", "ACEC1101");
        Campo(13, "Medida", "ACEC1101");
        // a registration of its own: its key is the field of the lowest code
        Executa("create table CADDIN (CY20 integer not null primary key, CY21 varchar(30) not null, CY22 timestamp)");
        // The P row describes the registration itself and is tied to its C rows by the table name.
        // CYNOME becomes the window title, and CYCONFIRMACAOSALVAR = 'S' brings the success
        // message after Salvar.
        Executa("insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYSISTEMA, CYCONFIRMACAOSALVAR) values "
                "(19, 'P', 'Cadastro de Frotas', 'CADDIN', 'Produtos', 'S')");
        Campo(20, "Número", "CADDIN");
        Campo(21, "Nome", "CADDIN");
        // The outer single quotes belong to the SQL literal, so the stored default is the word NOW
        // inside double quotes.
        Campo(22, "Data", "CADDIN", "'\"NOW\"'");
        bModoDraveControlAtivo = false;
    }
    void TearDown() override
    {
        bModoDraveControlAtivo = false;
        // A form that was opened without being modal can still exist here. It goes first, then the
        // deferred deletions are run, so no window outlives the session that the base class ends.
        if (fmFormDinamica)
            delete fmFormDinamica;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
    // The default is put into the statement as it stands, unlike the name and the table, which get
    // quotes here. That lets the usual value be a real SQL null, and a text default has to bring
    // its own quotes.
    void Campo(int codigo, const char* nome, const char* tabela, const char* padrao = "null")
    {
        Executa(QString("insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYDEFAULT) values (%1, 'C', '%2', '%3', %4)")
                    .arg(codigo).arg(QString::fromUtf8(nome), tabela, padrao));
    }
};

TEST_F(FormDinamica, CamposDeUmRegistro)
{
    QStringList sql, rotulos;
    // These start at the opposite of what is expected, so a script that never ran or a key control
    // that was not found fails the checks below.
    bool chaveHabilitada = true, botoes = true;
    QSize tamanho;
    QString titulo;
    teste::Roteiro r;
    r.Depois([&](QWidget* j) {
        auto* f = static_cast<TfmFormDinamica*>(j);
        sql = f->quDinamico.SQL;
        titulo = j->windowTitle();
        tamanho = j->size();
        botoes = f->paBotoesPadrao->isVisible();
        for (const char* n : {"laCODIGO", "laCY12", "laCY13"})
            if (auto* l = j->findChild<QLabel*>(n))
                rotulos << l->text();
        if (auto* e = teste::Filho<ui::DBEdit>(j, "dbedCODIGO"))
            chaveHabilitada = e->isEnabled();
        EXPECT_EQ(f->quDinamico.FieldByName("CY12").AsString(), "AZUL");
        // The row is left in edit with no post, so the M8 found in the table at the end can only
        // have been written by the close.
        f->quDinamico.Edit();
        f->quDinamico.FieldByName("CY13").SetAsString("M8");
        f->Close();
    });
    AbrirFormDinamica("ACEC1101", {"CODIGO"}, {"Código"}, {"00001"}, false);
    // The key is qualified with the table and the created columns are not. Each column has a line
    // of its own, and the last one goes without a comma.
    EXPECT_EQ(sql, (QStringList{"Select ", "ACEC1101.CODIGO,", "Cy12  ,", "Cy13", "From ACEC1101 Where ",
                                "CODIGO = '00001'"}));
    EXPECT_EQ(titulo, QString::fromUtf8("Campos Dinâmicos")) << "buttons off, no registration row";
    EXPECT_EQ(tamanho, QSize(698, 385));
    EXPECT_FALSE(botoes);
    EXPECT_EQ(rotulos, (QStringList{"Código", "Cor", "Medida"}));
    EXPECT_FALSE(chaveHabilitada);
    EXPECT_EQ(Linhas("select CY13 from ACEC1101 where CODIGO = '00001'"), QStringList{"M8"}) << "closing saves";
}

TEST_F(FormDinamica, PrimeiraChaveVaziaMostraTodasAsLinhas)
{
    int linhas = 0;
    teste::Roteiro r;
    r.Depois([&](QWidget* j) {
        auto* f = static_cast<TfmFormDinamica*>(j);
        linhas = f->quDinamico.RecordCount();
        // An empty first key turns the condition into a test for not null, and the value given for
        // DESCRICAO is ignored. Otherwise QUALQUER, which matches neither product, would leave no
        // rows.
        EXPECT_EQ(f->quDinamico.SQL.last(), " not(CODIGO is null)");
        f->Close();
    });
    AbrirFormDinamica("ACEC1101", {"CODIGO", "DESCRICAO"}, {"Código", "Descrição"}, {"", "QUALQUER"}, false);
    EXPECT_GE(linhas, 2);
}

TEST_F(FormDinamica, SoAChaveEColunaCyEChaveNumerada)
{
    // with buttons on the key's own row is left out: only the key remains, without the comma
    Executa("create table CADSO (CY30 integer not null primary key)");
    Campo(30, "Número", "CADSO");
    QStringList sql;
    teste::Roteiro r;
    r.Depois([&](QWidget* j) {
        auto* f = static_cast<TfmFormDinamica*>(j);
        sql = f->quDinamico.SQL;
        f->Close();
    });
    AbrirFormDinamica("CADSO", {"CY30"}, {"Número"}, {""}, true);
    EXPECT_EQ(sql, (QStringList{"Select ", "CADSO.CY30", "From CADSO Where ", " not(CY30 is null)"}));

    TfmFormDinamica f;
    sNomeTabelaCorrente = "ACEC1101";
    // The code is whatever follows the CY prefix and need not be a number: CY12 gives 12 and
    // CYNOME gives NOME.
    EXPECT_EQ(f.CodigoDoCampo("CY12"), "12") << "a CY column is a created field by its name";
    EXPECT_EQ(f.CodigoDoCampo("CYNOME"), "NOME");
}

TEST_F(FormDinamica, RegistroProprioNumeraPadraoEConfirma)
{
    ui::ScriptedInteraction tela;
    teste::Roteiro r;
    r.Depois([&](QWidget* j) {
        auto* f = static_cast<TfmFormDinamica*>(j);
        EXPECT_TRUE(f->paBotoesPadrao->isVisible());
        EXPECT_EQ(j->windowTitle(), "Cadastro de Frotas");
        teste::Clica(j, "Novo");
        EXPECT_EQ(f->quDinamico.FieldByName("CY20").AsInteger(), 1) << "an empty table starts at 1";
        // The NOW default arrives as today's date at midnight, without the time of day.
        EXPECT_EQ(f->quDinamico.FieldByName("CY22").AsDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
        // a required field left empty stops the post and keeps the row
        teste::Clica(j, "Salvar");
        EXPECT_EQ(f->quDinamico.State(), db::DataSetState::dsInsert);
        f->quDinamico.FieldByName("CY21").SetAsString("CAMINHAO");
        // Clearing first makes the message checked below belong to this save and not to the
        // refused one before it.
        tela.Clear();
        teste::Clica(j, "Salvar");
        EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
        teste::Clica(j, "Novo");
        EXPECT_EQ(f->quDinamico.FieldByName("CY20").AsInteger(), 2);
        f->quDinamico.FieldByName("CY21").SetAsString("MOTO");
        // Without this the success message of the first save would still be in the list, and the
        // check that closing is silent would fail.
        tela.Clear();
        f->Close();
        EXPECT_TRUE(tela.MessageTexts().isEmpty()) << "closing saves without the message";
    });
    AbrirFormDinamica("CADDIN", {"CY20"}, {"Número"}, {""}, true);
    // The expectations inside the script count only if it ran, and a step still pending would mean
    // that no window came up.
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(Linhas("select CY20, CY21 from CADDIN order by CY20"), (QStringList{"1|CAMINHAO", "2|MOTO"}));
}

TEST_F(FormDinamica, NomeQueNaoEColunaEPulado)
{
    // The physical name carries a second statement, so the row must be refused as a column and its
    // text must never reach the SQL.
    Executa("insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYORIGEM, CYNOMEFISICO) values "
            "(14, 'C', 'Mau', 'ACEC1101', 'E', 'X; drop table ACEC1101')");
    Executa("insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYLIGACAOTABELA, CYLIGACAOCAMPO, CYLIGACAOAMOSTRA) "
            "values (15, 'C', 'Grupo', 'ACEC1101', 'NAOEXISTE', 'CODIGO', 'NOME')");
    // The column of row 15 does exist and only its lookup table is missing, which is why the field
    // can fall back to an edit instead of being skipped like row 14.
    Executa("alter table ACEC1101 add CY15 varchar(10)");
    ui::ScriptedInteraction tela;
    QStringList sql;
    bool lookup = true, edicao = false;
    teste::Roteiro r;
    r.Depois([&](QWidget* j) {
        sql = static_cast<TfmFormDinamica*>(j)->quDinamico.SQL;
        lookup = j->findChild<QWidget*>("dblcCY15") != nullptr;
        edicao = j->findChild<QWidget*>("dbedCY15") != nullptr;
        static_cast<TfmFormDinamica*>(j)->Close();
    });
    AbrirFormDinamica("ACEC1101", {"CODIGO"}, {"Código"}, {"00001"}, false);
    // Counted from zero in code order, rows 12, 13 and 14 are 0, 1 and 2, so the message points at
    // row 14.
    EXPECT_TRUE(tela.MessageTexts().contains(QString::fromUtf8("Não foi possível criar controle de dados do campo 2")))
        << tela.MessageTexts().join(" / ").toStdString();
    EXPECT_FALSE(sql.join(' ').contains("drop"));
    EXPECT_FALSE(lookup) << "a lookup over a missing table is dropped";
    EXPECT_TRUE(edicao) << "the field is shown as a plain edit";
    EXPECT_EQ(Linhas("select count(*) from ACEC1101"), QStringList{"2"}) << "the table is intact";
}

TEST_F(FormDinamica, RecusasEModoDePersonalizacao)
{
    ui::ScriptedInteraction tela;
    // The fixture defines no field rows for AUGC0501. The refusal comes before a form is left in
    // the global, as the null check shows.
    EXPECT_THROW(AbrirFormDinamica("AUGC0501", {"FCOD"}, {"Código"}, {"1"}, false), db::EAbort);
    EXPECT_EQ(tela.LastMessage(), QString::fromUtf8("Cadastro não possui campos dinâmicos criados."));
    EXPECT_EQ(fmFormDinamica, nullptr);

    bModoDraveControlAtivo = true;
    // This abort differs from the one above: the exception still reaches the caller, but the form
    // stays open and not modal, so the test has to close it itself.
    EXPECT_THROW(AbrirFormDinamica("ACEC1101", {"CODIGO"}, {"Código"}, {"00001"}, false), db::EAbort);
    EXPECT_TRUE(tela.LastMessage().startsWith(QString::fromUtf8("Atenção: Você está usando uma janela do dravecreator")));
    ASSERT_NE(fmFormDinamica, nullptr);
    EXPECT_TRUE(fmFormDinamica->isVisible());
    EXPECT_FALSE(fmFormDinamica->IsModal());
    fmFormDinamica->Close();
}

TEST_F(FormDinamica, ModoGradeEditaNaPropriaGrade)
{
    // Row 19 is changed before the opening, since CYGRID = 'S' is what makes the form show a grid
    // in place of single controls.
    Executa("update AUGC90CY set CYGRID = 'S', CYCONFIRMACAOSALVAR = 'N' where CYCODIGO = 19");
    Executa("insert into CADDIN (CY20, CY21) values (7, 'ONIBUS')");
    teste::Roteiro r;
    r.Depois([&](QWidget* j) {
        auto* grade = j->findChild<ui::DBGrid*>("dbgdFormDinamicoCADDIN");
        ASSERT_NE(grade, nullptr);
        EXPECT_EQ(dbgdTmp, grade);
        EXPECT_FALSE(grade->ReadOnly);
        auto* f = static_cast<TfmFormDinamica*>(j);
        // The row inserted above is the only one in the table, so the edit lands on key 7 without
        // any search.
        f->quDinamico.Edit();
        f->quDinamico.FieldByName("CY21").SetAsString("VAN");
        f->quDinamico.Post();
        f->Close();
    });
    AbrirFormDinamica("CADDIN", {"CY20"}, {"Número"}, {""}, true);
    EXPECT_EQ(Linhas("select CY21 from CADDIN where CY20 = 7"), QStringList{"VAN"});
}

TEST_F(FormDinamica, ListaDeCadastrosDoMenu)
{
    ui::ScriptedInteraction tela;
    {
        teste::Roteiro r;
        QStringList vistos;
        // The steps are used up in the order of the windows: this one answers the list and the
        // next one works the form that opens from the chosen row.
        r.Depois([&](QWidget* j) {
            auto* p = static_cast<TfmPesquisa*>(j);
            EXPECT_EQ(j->windowTitle(), "DraveCreator - Cadastros Dinâmicos");
            // Only row 19 is a P row of the system Produtos. The rows made by Campo describe
            // fields and do not count as registrations.
            EXPECT_EQ(p->DataSet()->RecordCount(), 1);
            p->SetModalResult(ui::mrOk);
        });
        r.Depois([&](QWidget* j) {
            auto* f = static_cast<TfmFormDinamica*>(j);
            teste::Clica(j, "Novo");
            f->quDinamico.FieldByName("CY21").SetAsString("TRATOR");
            teste::Clica(j, "Salvar");
            f->Close();
        });
        AbrePesquisaDraveCreator("Produtos");   // as the main menu's DraveCreator item calls it
        EXPECT_EQ(r.Pendentes(), 0);
    }
    EXPECT_EQ(Linhas("select CY21 from CADDIN"), QStringList{"TRATOR"});
    {
        // opened again, F3 lists the registration's rows
        teste::Roteiro r;
        QStringList listados;
        r.Depois([&](QWidget* j) {
            QWidget* campo = j->findChild<ui::DBEdit*>("dbedCY21");
            ASSERT_NE(campo, nullptr);
            teste::Foca(campo);
            teste::Tecla(campo, Qt::Key_F3);   // the list runs modally inside
            static_cast<TfmFormDinamica*>(j)->Close();
        });
        // This step must be queued before the form opens, because the list appears while the first
        // step is still inside the F3 key press. Closing the list lets that step go on and close
        // the form.
        r.Depois([&](QWidget* j) {
            auto* p = static_cast<TfmPesquisa*>(j);
            for (db::DataSet* ds = p->DataSet(); ds && !ds->Eof(); ds->Next())
                listados << ds->FieldByName("CY21").AsString();
            p->Close();
        });
        AbrirFormDinamica("CADDIN", {"CY20"}, {"Número"}, {""}, true);
        EXPECT_EQ(r.Pendentes(), 0);
        EXPECT_EQ(listados, QStringList{"TRATOR"}) << r.Vistos().join(",").toStdString() << " / "
                                                   << tela.MessageTexts().join(",").toStdString();
    }
    {
        teste::Roteiro r;
        // Closing the list without a modal result counts as a cancel, so the call returns false
        // and no form is created.
        r.Depois([&](QWidget* j) { static_cast<TfmPesquisa*>(j)->Close(); });
        EXPECT_FALSE(AbrePesquisaDraveCreator("Produtos"));
        EXPECT_EQ(fmFormDinamica, nullptr) << "cancelled: nothing opened";
    }
    // The fixture's five fields, 12, 13, 20, 21 and 22, are defined without any lookup link.
    EXPECT_EQ(ContaDataControl("DBLOOK"), 0);
    EXPECT_GE(ContaDataControl(""), 5);
}

} // namespace
