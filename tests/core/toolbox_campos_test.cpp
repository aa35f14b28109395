// Field formats and captions, and the window helpers: clearing edits and the saved filter of a window.
#include "BancoModelo.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Edits.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <string>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <utility>

namespace {

// One row feeds both mask methods: the field, its format beforehand and the format expected from
// each. The first member becomes the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct CasoMascara {
    const char* nome;
    const char* campo;
    db::FieldType tipo;
    const char* formatoAntes;
    const char* comDisplay;        // SetaMascaraField
    const char* semDisplay;        // SetaMascaraFieldSemDisplay
};

// The parameter interface is added separately because the fixture base is already BancoModelo; the
// ready-made parameterised class would bring a second fixture base.
class MascarasCampos : public BancoModelo, public ::testing::WithParamInterface<CasoMascara> {
protected:
    // the company's decimals, three for quantities and four for prices
    void PreparaBanco() override
    {
        // The two settings differ from each other and from the usual two decimals, so the expected
        // mask shows which setting was applied.
        Executa("update EA set UGDECIMALQTDE = 3, UGDECIMALVALORPROD = 4");
    }
};

TEST_P(MascarasCampos, PeloTipoEPeloNome)
{
    const CasoMascara& c = GetParam();
    for (bool semDisplay : {false, true}) {
        // A new table for each pass: the first method writes the format, and the second would
        // otherwise start from a field that already has one.
        db::MemTable t;
        db::Field& f = t.AddField(c.campo, c.tipo);
        f.DisplayFormat = QString::fromUtf8(c.formatoAntes);
        if (semDisplay)
            dm->SetaMascaraFieldSemDisplay(t);
        else
            dm->SetaMascaraField(t);
        EXPECT_EQ(f.DisplayFormat, QString::fromUtf8(semDisplay ? c.semDisplay : c.comDisplay)) << semDisplay;
    }
}

// Quantity names take the company's decimals even over an existing format in SetaMascaraField, as
// ESTOQUE shows, while the other method keeps "0.0". DESCONTO keeps its format in both. Without
// display, prices fall back to two decimals and dates stay blank, except PMHORASAIDA. VALOR_TEXTO
// gets no mask because it is a string.
INSTANTIATE_TEST_SUITE_P(
    Casos, MascarasCampos,
    ::testing::Values(
        CasoMascara{"quantidade", "QTDE_ITEM", db::FieldType::ftFloat, "", "###,###,###,##0.000", "###,###,###,##0.000"},
        CasoMascara{"estoque_com_formato", "ESTOQUE", db::FieldType::ftFloat, "0.0", "###,###,###,##0.000", "0.0"},
        CasoMascara{"preco", "PCO_CUSTO", db::FieldType::ftFloat, "", "###,###,###,##0.0000", "###,###,###,###,##0.00"},
        CasoMascara{"outro_real", "DESCONTO", db::FieldType::ftBCD, "", "###,###,###,###,##0.00", "###,###,###,###,##0.00"},
        CasoMascara{"real_com_formato", "DESCONTO", db::FieldType::ftFloat, "0.0", "0.0", "0.0"},
        CasoMascara{"hora", "HORA_EMISSAO", db::FieldType::ftDateTime, "", "hh:nn", ""},
        CasoMascara{"hora_pm", "PMHORASAIDA", db::FieldType::ftDateTime, "", "hh:nn", "hh:nn"},
        CasoMascara{"hpdata", "HPDATA", db::FieldType::ftDateTime, "", "dd/mm/yy hh:nn", ""},
        CasoMascara{"data", "EMISSAO", db::FieldType::ftDate, "", "dd/mm/yy", ""},
        CasoMascara{"texto", "VALOR_TEXTO", db::FieldType::ftString, "", "", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// The number of places gives that many fixed zeros, followed by optional digits. Two gives 2 zeros
// and 4 optional digits, six places in all; seven gives 7 and 3, ten in all. Outside 0 to 10 the
// result is the general two-decimal mask.
TEST(MascaraCasasDecimais, DeZeroADezEOutras)
{
    EXPECT_EQ(TdmGlobal::RetornaMascaraCasasDecimais(0), "###,###,##0.######");
    EXPECT_EQ(TdmGlobal::RetornaMascaraCasasDecimais(2), "###,###,##0.00####");
    EXPECT_EQ(TdmGlobal::RetornaMascaraCasasDecimais(7), "###,###,##0.0000000###");
    EXPECT_EQ(TdmGlobal::RetornaMascaraCasasDecimais(10), "###,###,##0.0000000000");
    EXPECT_EQ(TdmGlobal::RetornaMascaraCasasDecimais(11), "###,###,###,###,##0.00");
    EXPECT_EQ(TdmGlobal::RetornaMascaraCasasDecimais(-1), "###,###,###,###,##0.00");
}

// A caption is copied where the origins match, whatever their case, and only into a field that has
// none. OUTRO shares the origin but keeps its own caption, and a field without origin gets
// nothing.
TEST(RotulosCampos, PelaOrigemEMinusculos)
{
    db::MemTable origem, destino;
    origem.AddField("A", db::FieldType::ftString).Origin = "T.NOME";
    origem.Fields(0).DisplayLabel = "Nome do Cliente";
    destino.AddField("NOME", db::FieldType::ftString).Origin = "t.nome";
    destino.AddField("OUTRO", db::FieldType::ftString).Origin = "T.NOME";
    destino.Fields(1).DisplayLabel = "Mantido";
    destino.AddField("SEM_ORIGEM", db::FieldType::ftString);
    TdmGlobal::SetaDisplayLabel(origem, destino);
    EXPECT_EQ(destino.Fields(0).DisplayLabel, "Nome do Cliente");
    EXPECT_EQ(destino.Fields(1).DisplayLabel, "Mantido");
    EXPECT_EQ(destino.Fields(2).DisplayLabel, "");
    // Keeps the first letter and lowers the rest. A field with no caption takes its name instead,
    // so SEM_ORIGEM becomes "Sem_origem".
    TdmGlobal::SetaDisplayLabelMinusculo(destino);
    EXPECT_EQ(destino.Fields(0).DisplayLabel, "Nome do cliente");
    EXPECT_EQ(destino.Fields(2).DisplayLabel, "Sem_origem");
    QComboBox combo;
    // This entry must disappear: the combo is emptied before it is filled, or the count would be
    // four and not three.
    combo.addItem("velho");
    TdmGlobal::CarregaCamposTabelaManterOrdem(destino, &combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "Mantido");
}

// A small window of every kind of control the filter and LimpaEdit know.
struct JanelaFiltro {
    // Must stay the first member. Members are built in the order they are declared and the
    // controls take this dialog as their parent; it also deletes them, which is why they are plain
    // pointers with no delete.
    QDialog janela;
    QLineEdit* simples = new QLineEdit(&janela);
    ui::MaskEdit* mascara = new ui::MaskEdit(&janela);
    ui::DateEdit* data = new ui::DateEdit(&janela);
    ui::NumberEdit* numero = new ui::NumberEdit(&janela);
    QCheckBox* marca = new QCheckBox(&janela);
    QComboBox* combo = new QComboBox(&janela);
    ui::DBRadioGroup* radio = new ui::DBRadioGroup(&janela);
    QPlainTextEdit* memo = new QPlainTextEdit(&janela);
    JanelaFiltro()
    {
        // The names are part of the stored format: the window's name starts the file name and each
        // control's name heads its keys, as in "cbTipo/Indice". The filter tests spell them out,
        // so a rename here needs one there.
        janela.setObjectName("fmFiltroTeste");
        simples->setObjectName("edNome");
        mascara->setObjectName("edCep");
        mascara->SetEditMask("99999-999;1;_");
        data->setObjectName("edData");
        numero->setObjectName("edValor");
        marca->setObjectName("ckAtivo");
        combo->setObjectName("cbTipo");
        combo->addItems({"A", "B", "C"});
        radio->setObjectName("rgOrdem");
        radio->SetItems({"Código", "Nome"});
        memo->setObjectName("mmObs");
    }
    // Gives the controls values that a new window does not have, so a restored filter cannot be
    // mistaken for the defaults.
    void Preenche()
    {
        simples->setText("JOÃO D'ÁVILA");
        mascara->setText("12345678");
        data->SetDate(QDate::currentDate().addDays(-7));
        numero->SetValue(1234.5);
        marca->setChecked(true);
        combo->setCurrentIndex(2);
        // The choice is made on the second button itself, as a user would; the saved filter then
        // has to bring back index 1.
        radio->findChildren<QRadioButton*>().at(1)->setChecked(true);
        memo->setPlainText("obs");
    }
};

// With false only the plain line edit is emptied; the date, the number and the memo keep their
// content. With true those are emptied too. The combo keeps its choice in both cases, so a caller
// that wants it reset must do so itself.
TEST_F(BancoModelo, LimpaEditSoSimplesOuTodos)
{
    JanelaFiltro j;
    j.Preenche();
    TdmGlobal::LimpaEdit(&j.janela, false);
    EXPECT_EQ(j.simples->text(), "");
    EXPECT_FALSE(j.data->IsBlank()) << "masked edits stay";
    EXPECT_TRUE(j.numero->Value().has_value());
    EXPECT_EQ(j.memo->toPlainText(), "obs");
    TdmGlobal::LimpaEdit(&j.janela, true);
    EXPECT_TRUE(j.data->IsBlank());
    EXPECT_FALSE(j.numero->Value().has_value());
    EXPECT_EQ(j.memo->toPlainText(), "");
    EXPECT_EQ(j.combo->currentIndex(), 2) << "combos are not edits";
}

TEST_F(BancoModelo, FiltroDaJanelaVoltaComADataRelativa)
{
    {
        // The block destroys the first window before the second one loads, so the values can only
        // come from the file.
        JanelaFiltro j;
        j.Preenche();
        dm->SalvarFiltroJanela(&j.janela, "_Pesq");
    }
    // The file name is the window's name, the suffix given by the caller and "Filtro.ini". The
    // suffix keeps apart several filters of the same window.
    ASSERT_TRUE(QFile::exists(Pasta() + "fmFiltroTeste_PesqFiltro.ini"));
    JanelaFiltro k;
    dm->CarregarFiltroJanela(&k.janela, "_Pesq");
    EXPECT_EQ(k.simples->text(), QStringLiteral("JOÃO D'ÁVILA"));
    EXPECT_EQ(k.data->Date(), QDate::currentDate().addDays(-7)) << "seven days before today, whenever it is read";
    EXPECT_EQ(k.numero->Value().value_or(0), 1234.5);
    EXPECT_TRUE(k.marca->isChecked());
    EXPECT_EQ(k.combo->currentIndex(), 2);
    EXPECT_EQ(k.radio->ItemIndex(), 1);

    // a line that does not fit is skipped, the others still apply
    QSettings s(Pasta() + "fmFiltroTeste_PesqFiltro.ini", QSettings::IniFormat);
    // The combo has three items, so index 99 fits none, and "abc" is no number. The combo then
    // stays at the 0 it has in a new window, while the check box is still restored from its own
    // line.
    s.setValue("cbTipo/Indice", 99);
    s.setValue("edValor/Valor", "abc");
    // Writes the changes to disk now; QSettings may otherwise hold them back until after the load
    // below.
    s.sync();
    JanelaFiltro m;
    dm->CarregarFiltroJanela(&m.janela, "_Pesq");
    EXPECT_EQ(m.combo->currentIndex(), 0);
    EXPECT_TRUE(m.marca->isChecked());

    // While this global flag is set no filter file is written. It is put back to false below
    // because it outlives the test.
    bNaoGravarArquivo = true;
    dm->SalvarFiltroJanela(&m.janela, "_Outro");
    EXPECT_FALSE(QFile::exists(Pasta() + "fmFiltroTeste_OutroFiltro.ini"));
    bNaoGravarArquivo = false;
}

} // namespace

// The columns the user's field table adds to a select list are checked against the table first: a name
// that is no column of it never reaches the statement.
class CamposDoCriador : public BancoModelo {};
// Two rows for the same table, one with a real column and one with a subselect as its physical
// name. Only the first may be added to the statement, under the alias the caller passes, so NOME
// enters as E.NOME.
TEST_F(CamposDoCriador, SoColunasDaTabelaEntramNoSelect)
{
    Executa("insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYNOMEFISICO) values (9001, 'C', 'Nome', 'EA', 'NOME')");
    Executa("insert into AUGC90CY (CYCODIGO, CYID, CYNOME, CYTABELA, CYNOMEFISICO) values "
            "(9002, 'C', 'Senha', 'EA', '(select first 1 USERSENHA from AUGC01USER)')");
    db::Query q(&dm->Database1, &dm->IBTransaction1);
    q.SetSQLText("select E.CODIGO from EA E");
    dm->AdicionaFieldDraveCreatorAlias(q, "EA", "E");
    EXPECT_TRUE(q.SQLText().contains("E.NOME")) << q.SQLText().toStdString();
    EXPECT_FALSE(q.SQLText().contains("AUGC01USER")) << q.SQLText().toStdString();
    // Opening the query proves that the extended text is still valid SQL for the database, which
    // the text checks alone cannot show.
    q.Open();
    EXPECT_FALSE(q.Eof());
}
