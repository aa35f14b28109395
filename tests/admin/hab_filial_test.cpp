// Branch enabling of records: the check list of every branch, each tick and untick stored at once, and the
// refusals and numbering of the AUGC02HL rows.
#include "support/BancoAdmin.h"
#include "admin/dmAdmin.h"
#include "platform/db/Errors.h"
#include "support/ModeloNovoBanco.h"
#include <QFile>
#include "platform/db/Query.h"
#include "platform/ui/ScriptedInteraction.h"
#include <ostream>
#include <string>
#include <QString>
#include <QStringList>

namespace {

class HabFilial : public BancoAdmin {
protected:
    // The file from the base SetUp is replaced before Conectar, because the swap has to happen
    // while the data module has no connection to it. The branches also go in first, so the
    // connection finds 01 and 02 in EA.
    void SetUp() override
    {
        BancoAdmin::SetUp();
        // the branch rows' table is made by a later step of the chain; HLLOCAL comes with an upgrade
        ASSERT_TRUE(QFile::remove(caminhoBanco));
        ASSERT_TRUE(QFile::exists(test::ModeloNovoBanco(3).arquivo)) << test::ModeloNovoBanco(3).arquivo.toStdString();
        ASSERT_TRUE(test::CopiaModeloNovo(caminhoBanco));
        Filiais({"01", "02"}, false);
        ASSERT_TRUE(Conectar());
        filial01 = "01 - " + Valor("select trim(NOME) from EA where CODIGO = '01'").toString();
    }
    // Gives the rows as id|key|branch joined by commas, such as "L|A1|01,L|A1|09". The derived
    // table sorts first because list() takes no order of its own; with no rows it gives null,
    // which toString turns into "".
    QString Linhas()
    {
        return Valor("select list(HLID || '|' || HLCHAVE || '|' || HLLOCAL, ',') from (select * from AUGC02HL"
                     " order by HLLOCAL)").toString();
    }
    QString filial01;
};

TEST_F(HabFilial, MarcarGravaUmaLinhaEDesmarcarApagaNaHora)
{
    // The answer is queued before the call, since the list is shown inside HabFilialInsDel. It
    // names the ticks left at the end, so the later {} unticks branch 02 and its row goes.
    tela->AnswerChecks({"02 - FILIAL 02"});
    HabFilialInsDel("P", "00001");
    ASSERT_FALSE(tela->History().isEmpty());
    const ui::Shown& lista = tela->History().last();
    EXPECT_EQ(lista.title, "Filiais Habilitadas");
    EXPECT_EQ(lista.text, " Filial X Produto ");
    EXPECT_EQ(lista.items, (QStringList{filial01, "02 - FILIAL 02"}));
    EXPECT_EQ(Linhas(), "P|00001|02");
    EXPECT_EQ(Valor("select HLCODIGO from AUGC02HL").toInt(), 1);

    tela->AnswerChecks({});
    HabFilialInsDel("P", "00001");
    EXPECT_EQ(Linhas(), "");
}

TEST_F(HabFilial, FilialQueNaoExisteMaisFicaGuardadaENaoAparece)
{
    // Branch 09 is not among the branches set up, so the list cannot offer it. Its row must
    // survive while 01 is added, and its HLCODIGO of 7 makes the new one 8.
    Executa("insert into AUGC02HL (HLCODIGO, HLID, HLCHAVE, HLLOCAL) values (7, 'L', 'A1', '09')");
    tela->AnswerChecks({filial01});
    HabFilialInsDel("L", "A1");
    const ui::Shown& lista = tela->History().last();
    EXPECT_EQ(lista.title, QString::fromUtf8("Estoque Disponível"));
    EXPECT_EQ(lista.text, " Filial X Local de Estoque ");
    EXPECT_FALSE(lista.items.join(",").contains("09"));
    EXPECT_EQ(Linhas(), "L|A1|01,L|A1|09");
    EXPECT_EQ(Valor("select HLCODIGO from AUGC02HL where HLLOCAL = '01'").toInt(), 8) << "after the highest";
}

TEST_F(HabFilial, TipoForaDaTabelaNaoAbreNada)
{
    HabFilialInsDel("Z", "00001");
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(tela->Pending(), 0);
}

struct CasoRecusa { const char* nome; const char* id; const char* chave; const char* local; const char* mensagem; };
void PrintTo(const CasoRecusa& c, std::ostream* os) { *os << c.nome; }
class RecusaHabFilial : public HabFilial, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaHabFilial, CampoEmBrancoNaoGrava)
{
    const CasoRecusa& c = GetParam();
    // Drives the dataset directly, past the check list, so the refusal has to come from Post. The
    // refused row stays pending until Cancel.
    db::Query& q = dm->QuHabFilial;
    q.Close();
    q.ParamByName("hlid").SetAsString("P");
    q.ParamByName("hlchave").SetAsString("1");
    q.Open();
    q.Append();
    q.FieldByName("HLID").SetAsString(c.id);
    q.FieldByName("HLCHAVE").SetAsString(c.chave);
    q.FieldByName("HLLOCAL").SetAsString(c.local);
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.mensagem));
    q.Cancel();
    EXPECT_EQ(Linhas(), "");
}

// The key " " shows that a blank counts as missing. With both ID and branch empty the ID message
// wins, which fixes the order of the checks.
INSTANTIATE_TEST_SUITE_P(Casos, RecusaHabFilial, ::testing::Values(
    CasoRecusa{"id", "", "1", "01", "Você deve informar o ID"},
    CasoRecusa{"chave", "P", " ", "01", "Você deve informar a chave referêncial"},
    CasoRecusa{"filial", "P", "1", "", "Você deve informar a filial"},
    CasoRecusa{"id_antes_da_filial", "", "1", "", "Você deve informar o ID"}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
