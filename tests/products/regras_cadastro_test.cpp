// The checks of characteristic types, characteristics, product branches, grades and grade items: one row
// per message, with the cases that pass beside them.
#include "BancoProdutos.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <QStringList>

namespace {

using Valores = std::vector<std::pair<const char*, QVariant>>;

// Goes to the row whose key has the value (a new row when the value is null), sets the fields and posts.
void Grava(db::Query& q, const char* chave, const QVariant& valor, const Valores& campos)
{
    // A null key value asks for a new row; the cases pass it as {}. The data set must already be
    // open in either branch.
    if (valor.isNull()) {
        q.Insert();
    } else {
        // A failed assertion leaves this helper but not its caller. It is still needed, because
        // without it the edit would hit whichever row happens to be current.
        ASSERT_TRUE(q.Locate(chave, valor));
        q.Edit();
    }
    // The fields are set in the order of the list, so handlers that react to a field see those
    // listed before it already filled.
    for (const auto& [campo, v] : campos)
        q.FieldByName(campo).SetValue(v);
    // A refused save raises an exception that passes through to the test body, and the row stays
    // in whatever state the rule left it. The checks of a case can look at that state.
    q.Post();
}

void Exclui(db::Query& q, const char* chave, const QVariant& valor)
{
    // Guards against deleting the current row when the wanted one is not there.
    ASSERT_TRUE(q.Locate(chave, valor));
    q.Delete();
}

// One row of the table of cases. The action runs on the data module, the message is compared in
// full, and the optional check looks at what is left in the database or in the data set.
struct CasoRegra {
    // Used as the test's name suffix, so it must be unique and limited to letters, digits and
    // underscores.
    const char* nome;
    std::function<void(TDmUG&)> acao;
    const char* mensagem;                           // "" = accepted without a message
    // "class RegrasCadastro" declares the fixture on the spot, because its definition below needs
    // this struct as its parameter type. Left empty, the function is not called.
    std::function<void(class RegrasCadastro&)> confere = {};
};

class RegrasCadastro : public BancoProdutos, public ::testing::WithParamInterface<CasoRegra> {
protected:
    void SetUp() override
    {
        // The rows are inserted anew for each case, so the codes and counts expected below can
        // rely on them: the next type is 5, the next grade 9 and the next branch 2.
        BancoProdutos::SetUp();
        // types (highest order 4; MATERIAL has no characteristic)
        for (const char* t : {"(1, 'COR', 1)", "(2, 'TAMANHO', 2)", "(3, 'VOLTAGEM', 4)", "(4, 'MATERIAL', 3)"})
            Executa(QString("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values ") + t);
        // AZUL is used nowhere, VERDE by a product branch, P only by a grade item
        for (const char* c : {"(1, 'AZUL', 'COR', 1, '1', 1)", "(2, 'VERDE', 'COR', 1, '2', 2)",
                              "(3, 'P', 'TAMANHO', 2, '1', 1)", "(4, '110V', 'VOLTAGEM', 3, '1', 1)",
                              "(5, 'M', 'TAMANHO', 2, '2', 2)"})
            Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, CARTIPO, TPCODIGO, CARNUMERO, CARORDEM) "
                            "values ") + c);
        // This link makes VERDE (2) a characteristic in use by a product, which locks its number
        // and its deletion.
        Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, CPNIVEL, PRCODIGONOVO) "
                "values (1, '000001', 2, 1, '000002')");
        // grade 2 is used by a product; grade 8 of COR has no abbreviation
        for (const char* g : {"(2, 'PMG', 'TAMANHOS', 'S', 2, 10)", "(7, 'CR', 'CORES', 'S', 1, null)",
                              "(8, null, 'CORES SEM SIGLA', 'S', 1, null)"})
            Executa(QString("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO, GRNUMERO) values ") +
                    g);
        // P (3) is used here and in no product branch, so the refusal to delete it can come from
        // nothing but the grade.
        Executa("insert into AUGC11GRIT (GRITCODIGO, GRCODIGO, CARCODIGO, GRITATIVO, GRITORDEM) values (1, 2, 3, 'S', 1)");
        // Ties grade 2 to a product, which forbids deleting the grade and also its items.
        Executa("insert into ACEC11PF (PFCODIGO, PRCODIGO, GRCODIGO) values (1, '000001', 2)");
        // The data sets are opened after the rows are in place, so that Locate finds them in the
        // cases.
        TDmUG& u = Ug();
        u.AbreGrade(-1, -1);   // first: scrolling to a grade reopens the characteristics of its type
        u.AbreTipoCaracteristicas(-1, "");
        u.AbreCaracteristicas(-1, -1, "");
        u.AbreCaractXProd("");
    }
};

TEST_P(RegrasCadastro, MensagemDaRegra)
{
    const CasoRegra& c = GetParam();
    // A refusal shows itself by its message, so the abort is swallowed here. Any other exception
    // still fails the case, since it is not a rule speaking.
    try {
        c.acao(Ug());
    } catch (const db::EAbort&) {
    }
    // The messages contain accented letters, and the source text is read as UTF-8.
    const QString esperada = QString::fromUtf8(c.mensagem);
    EXPECT_EQ(tela->LastMessage(), esperada);
    // The last message alone would hide an earlier one. A refusal must show exactly one message,
    // and an accepted action none.
    EXPECT_EQ(tela->MessageTexts().size(), esperada.isEmpty() ? 0 : 1) << tela->MessageTexts().join(" / ").toStdString();
    // Runs for accepted and refused cases alike, after the message was checked.
    if (c.confere)
        c.confere(*this);
}

// Shown when the order of a type that already has characteristics is changed.
const char* const usadaNaOrdem =
    "Tipo já está sendo utilizada em uma caracteristica.\rNão é possível modificar a ordenação \rOperação abortada.";

// A new characteristic of the type in the tag.
std::function<void(TDmUG&)> NovaCaracteristica(int tag, const char* descricao)
{
    // The returned function runs later than this call and keeps just the pointer to the
    // description, so the text must be a literal or live as long.
    return [tag, descricao](TDmUG& u) {
        // The Tag of the data set carries the code of the type, from which the save fills in the
        // type of the new characteristic. It has to be set before the insert inside Grava.
        u.QuCaracteristicas.Tag = tag;
        Grava(u.QuCaracteristicas, "CARCODIGO", {}, {{"CARDESCRICAO", descricao}});
    };
}

std::function<void(TDmUG&)> NovaRamificacao(Valores campos)
{
    // The list is copied into the function because the case runs long after the argument is gone.
    return [campos](TDmUG& u) { Grava(u.quCaracXProd, "CPCODIGO", {}, campos); };
}

// The cases follow the order of the data: types, characteristics, branches, grades, grade items.
// Each one starts from the rows of SetUp, so no case depends on another, and a refused case
// usually has its accepted counterpart close by.
INSTANTIATE_TEST_SUITE_P(Casos, RegrasCadastro, ::testing::Values(
    // ---- types
    CasoRegra{"tipo_sem_descricao",
              [](TDmUG& u) { Grava(u.QuTipoCaract, "TPCODIGO", {}, {{"TPORDEM", 7}}); },
              "Você deve informar a descrição",
              [](RegrasCadastro& t) {
                  // The refused type stays open for correction, with the order 7 that was already
                  // typed still in it.
                  EXPECT_EQ(t.Ug().QuTipoCaract.State(), db::DataSetState::dsInsert);
                  EXPECT_EQ(t.Ug().QuTipoCaract.FieldByName("TPORDEM").AsInteger(), 7);
              }},
    CasoRegra{"tipo_de_ordem_zero_vem_depois_do_maior",
              [](TDmUG& u) { Grava(u.QuTipoCaract, "TPCODIGO", {}, {{"TPDESCRICAO", "BRILHO"}, {"TPORDEM", 0}}); },
              "",
              [](RegrasCadastro& t) {
                  // Order 0 asks for the next free place. The highest order is VOLTAGEM's 4, so
                  // BRILHO gets 5, and its code is also 5 because four types exist.
                  EXPECT_EQ(t.Valor("select TPORDEM from AUGC11CT where TPDESCRICAO = 'BRILHO'").toInt(), 5);
                  EXPECT_EQ(t.Valor("select TPCODIGO from AUGC11CT where TPDESCRICAO = 'BRILHO'").toInt(), 5);
              }},
    CasoRegra{"tipo_de_ordem_usada",
              [](TDmUG& u) { Grava(u.QuTipoCaract, "TPCODIGO", {}, {{"TPDESCRICAO", "BRILHO"}, {"TPORDEM", 2}}); },
              "Ordem já existente",
              [](RegrasCadastro& t) { EXPECT_EQ(t.Conta("AUGC11CT"), 4); }},
    // the lock comes before the duplicate order: 2 is TAMANHO's
    CasoRegra{"ordem_de_tipo_com_caracteristicas_nao_muda",
              [](TDmUG& u) { Grava(u.QuTipoCaract, "TPCODIGO", 1, {{"TPORDEM", 2}}); }, usadaNaOrdem,
              [](RegrasCadastro& t) { EXPECT_EQ(t.Valor("select TPORDEM from AUGC11CT where TPCODIGO = 1").toInt(), 1); }},
    CasoRegra{"ordem_de_tipo_sem_caracteristicas_muda",
              [](TDmUG& u) { Grava(u.QuTipoCaract, "TPCODIGO", 4, {{"TPORDEM", 9}}); }, "",
              [](RegrasCadastro& t) { EXPECT_EQ(t.Valor("select TPORDEM from AUGC11CT where TPCODIGO = 4").toInt(), 9); }},
    CasoRegra{"tipo_com_caracteristicas_nao_sai",
              [](TDmUG& u) { Exclui(u.QuTipoCaract, "TPCODIGO", 1); },
              "Tipo já está sendo utilizada em uma caracteristica.\rOperação abortada.",
              [](RegrasCadastro& t) { EXPECT_EQ(t.Conta("AUGC11CT", "where TPCODIGO = 1"), 1); }},
    CasoRegra{"tipo_sem_caracteristicas_sai",
              [](TDmUG& u) { Exclui(u.QuTipoCaract, "TPCODIGO", 4); }, "",
              [](RegrasCadastro& t) {
                  EXPECT_EQ(t.Conta("AUGC11CT", "where TPCODIGO = 4"), 0);
                  // The whole audit is compared, so the deletion must write this one entry and
                  // nothing else.
                  EXPECT_EQ(t.Auditoria(), QStringList{"Deletou Tipo Caracteristica 4/MATERIAL||AUGC11CT|"});
              }},
    // ---- characteristics
    CasoRegra{"caracteristica_sem_descricao", NovaCaracteristica(1, ""), "Você deve informar a descrição"},
    CasoRegra{"caracteristica_do_tipo_do_tag", NovaCaracteristica(3, "220V"), "",
              [](RegrasCadastro& t) {
                  // Type 3 has a single characteristic, 110V, with order 1 and number 1. The new
                  // one therefore gets 2 for both, and CARTIPO takes the description of the type,
                  // VOLTAGEM.
                  EXPECT_EQ(t.Valor("select TPCODIGO || '/' || CARTIPO || '/' || CARORDEM || '/' || CARNUMERO "
                                    "from AUGC11CAR where CARDESCRICAO = '220V'").toString(),
                            "3/VOLTAGEM/2/2");
              }},
    CasoRegra{"caracteristica_de_tipo_inexistente", NovaCaracteristica(99, "OURO"),
              "Você deve informar o tipo da caracteristica"},
    CasoRegra{"descricao_repetida_no_tipo", NovaCaracteristica(1, "AZUL"), "Caracteristica já cadastrada.",
              [](RegrasCadastro& t) { EXPECT_EQ(t.Conta("AUGC11CAR", "where CARDESCRICAO = 'AZUL'"), 1); }},
    CasoRegra{"mesma_descricao_em_outro_tipo", NovaCaracteristica(2, "AZUL"), "",
              [](RegrasCadastro& t) { EXPECT_EQ(t.Conta("AUGC11CAR", "where CARDESCRICAO = 'AZUL'"), 2); }},
    CasoRegra{"numero_de_caracteristica_usada_nao_muda",
              [](TDmUG& u) { Grava(u.QuCaracteristicas, "CARCODIGO", 2, {{"CARNUMERO", "9"}}); },
              "Caracteristica já está sendo utilizada em um produto.\rNão é possível modificar a numeração.\r"
              "Operação abortada."},
    CasoRegra{"numero_de_caracteristica_livre_muda",
              [](TDmUG& u) { Grava(u.QuCaracteristicas, "CARCODIGO", 1, {{"CARNUMERO", "9"}}); }, "",
              [](RegrasCadastro& t) {
                  // AZUL (1) is in no product, so its number may change; the same change on VERDE
                  // (2) is refused in the case before.
                  EXPECT_EQ(t.Valor("select CARNUMERO from AUGC11CAR where CARCODIGO = 1").toString(), "9");
              }},
    CasoRegra{"caracteristica_de_produto_nao_sai",
              [](TDmUG& u) { Exclui(u.QuCaracteristicas, "CARCODIGO", 2); },
              "Caracteristica já está sendo utilizada em um produto.\rOperação abortada."},
    CasoRegra{"caracteristica_so_de_grade_nao_sai",
              [](TDmUG& u) { Exclui(u.QuCaracteristicas, "CARCODIGO", 3); },
              "Caracteristica já está sendo utilizada em uma pré-definição de grade.\rOperação abortada.",
              [](RegrasCadastro& t) { EXPECT_EQ(t.Conta("AUGC11CAR", "where CARCODIGO = 3"), 1); }},
    // ---- product branches
    CasoRegra{"ramificacao_sem_produto",
              NovaRamificacao({{"CARCODIGO", 1}, {"PRCODIGONOVO", "000003"}, {"CPNIVEL", 1}}),
              "Produto não informado"},
    CasoRegra{"ramificacao_sem_caracteristica",
              NovaRamificacao({{"PRCODIGO", "000001"}, {"PRCODIGONOVO", "000003"}, {"CPNIVEL", 1}}),
              "Caracteristica não informada"},
    CasoRegra{"ramificacao_sem_produto_criado",
              NovaRamificacao({{"PRCODIGO", "000001"}, {"CARCODIGO", 1}, {"CPNIVEL", 1}}),
              "Código do Produto criado para o agrupamento não informado"},
    CasoRegra{"ramificacao_sem_nivel",
              NovaRamificacao({{"PRCODIGO", "000001"}, {"CARCODIGO", 1}, {"PRCODIGONOVO", "000003"}}),
              "Agrupamento não informado"},
    CasoRegra{"ramificacao_completa",
              NovaRamificacao({{"PRCODIGO", "000001"}, {"CARCODIGO", 1}, {"PRCODIGONOVO", "000003"}, {"CPNIVEL", 2}}),
              "",
              [](RegrasCadastro& t) {
                  // SetUp created branch 1, so the new one is number 2.
                  EXPECT_EQ(t.Valor("select CPCODIGO from ACEC11CP where PRCODIGONOVO = '000003'").toInt(), 2);
                  // The audit says "Alterou" for a new branch too, and it is the only entry.
                  EXPECT_EQ(t.Auditoria(), QStringList{"Alterou Ramificação 2||ACEC11CP|2"});
              }},
    // ---- grades
    CasoRegra{"grade_sem_tipo",
              [](TDmUG& u) { Grava(u.QuGrade, "GRCODIGO", {}, {{"GRDESCRICAO", "X"}, {"TPCODIGO", QVariant()}}); },
              "Tipo de Caracteristica não informada."},
    CasoRegra{"grade_sem_descricao",
              [](TDmUG& u) {
                  // The tag supplies the type, so the missing description is the one thing left to
                  // refuse.
                  u.QuGrade.Tag = 1;
                  Grava(u.QuGrade, "GRCODIGO", {}, {{"GRSIGLA", "X"}});
              },
              "Descrição não informada."},
    CasoRegra{"grade_do_tipo_do_tag",
              [](TDmUG& u) {
                  // The tag stands in for a typed TPCODIGO; the grade must take type 2 from it.
                  u.QuGrade.Tag = 2;
                  Grava(u.QuGrade, "GRCODIGO", {}, {{"GRSIGLA", "GG"}, {"GRDESCRICAO", "GRANDES"}});
              },
              "",
              [](RegrasCadastro& t) {
                  // The highest grade is 8, which makes this one 9. Type 2 comes from the tag, and
                  // GRATIVO becomes "S" without being typed.
                  EXPECT_EQ(t.Valor("select GRCODIGO || '/' || TPCODIGO || '/' || GRATIVO from AUGC11GR "
                                    "where GRSIGLA = 'GG'").toString(),
                            "9/2/S");
              }},
    CasoRegra{"sigla_usada_no_tipo",
              [](TDmUG& u) {
                  // Grade 2 of the same type already has the abbreviation PMG.
                  u.QuGrade.Tag = 2;
                  Grava(u.QuGrade, "GRCODIGO", {}, {{"GRSIGLA", "PMG"}, {"GRDESCRICAO", "OUTRA"}});
              },
              "Sigla já cadastrada."},
    CasoRegra{"sigla_usada_em_outro_tipo",
              [](TDmUG& u) {
                  // PMG exists in type 2 but not in type 1, so it is accepted here: an
                  // abbreviation has to be unique within its type and not across the table.
                  u.QuGrade.Tag = 1;
                  Grava(u.QuGrade, "GRCODIGO", {}, {{"GRSIGLA", "PMG"}, {"GRDESCRICAO", "OUTRA"}});
              },
              ""},
    CasoRegra{"sem_sigla_duas_vezes_no_tipo",
              [](TDmUG& u) {
                  // Grade 8 of type 1 has no abbreviation either, and two missing ones count as
                  // equal. A plain SQL comparison would not find this, because null never equals
                  // null.
                  u.QuGrade.Tag = 1;
                  Grava(u.QuGrade, "GRCODIGO", {}, {{"GRDESCRICAO", "OUTRA"}});
              },
              "Sigla já cadastrada."},
    CasoRegra{"numero_usado_no_tipo",
              [](TDmUG& u) {
                  // The abbreviation X is new, so the check of the abbreviation passes and the
                  // repeated number 10 of grade 2 is what gets refused.
                  u.QuGrade.Tag = 2;
                  Grava(u.QuGrade, "GRCODIGO", {}, {{"GRSIGLA", "X"}, {"GRDESCRICAO", "OUTRA"}, {"GRNUMERO", 10}});
              },
              "Número já cadastrado."},
    CasoRegra{"grade_de_produto_nao_sai",
              [](TDmUG& u) { Exclui(u.QuGrade, "GRCODIGO", 2); },
              "Você não pode uma predefinição que esteja sendo utilizada em um produto.\rVocê deve desativar o item.",
              [](RegrasCadastro& t) { EXPECT_EQ(t.Conta("AUGC11GR", "where GRCODIGO = 2"), 1); }},
    CasoRegra{"item_de_grade_de_produto_nao_sai",
              [](TDmUG& u) {
                  // The item data set follows the current grade, so grade 2 must be selected
                  // before its item 1 can be found.
                  ASSERT_TRUE(u.QuGrade.Locate("GRCODIGO", 2));
                  Exclui(u.QuGradeItem, "GRITCODIGO", 1);
              },
              "Você não pode excluir um item cuja a predefinição esteja sendo utilizada em um produto.\r"
              "Você deve desativar o item.",
              [](RegrasCadastro& t) { EXPECT_EQ(t.Conta("AUGC11GRIT"), 1); }},
    CasoRegra{"item_sem_caracteristica",
              [](TDmUG& u) {
                  // Grade 7 has no items and belongs to no product, which leaves the missing
                  // characteristic as the reason for the refusal.
                  ASSERT_TRUE(u.QuGrade.Locate("GRCODIGO", 7));
                  Grava(u.QuGradeItem, "GRITCODIGO", {}, {});
              },
              "Caracteristica não informada."},
    CasoRegra{"item_repetido_e_cancelado",
              [](TDmUG& u) {
                  ASSERT_TRUE(u.QuGrade.Locate("GRCODIGO", 2));
                  // Characteristic 3 is already item 1 of this grade.
                  Grava(u.QuGradeItem, "GRITCODIGO", {}, {{"CARCODIGO", 3}});
              },
              "Caracteristica já cadastrada para esta configuração.",
              [](RegrasCadastro& t) {
                  // Unlike the type without a description, a repeated item does not stay open: the
                  // insert is cancelled, the data set is back to browsing, and the one old item
                  // remains.
                  EXPECT_EQ(t.Ug().QuGradeItem.State(), db::DataSetState::dsBrowse);
                  EXPECT_EQ(t.Ug().QuGradeItem.RecordCount(), 1);
                  EXPECT_EQ(t.Conta("AUGC11GRIT"), 1);
              }},
    CasoRegra{"item_novo_recebe_a_grade_e_a_ordem",
              [](TDmUG& u) {
                  ASSERT_TRUE(u.QuGrade.Locate("GRCODIGO", 2));
                  // Number 2 belongs to VERDE (2) in COR and to M (5) in TAMANHO. Grade 2 is of
                  // type 2, so the item must get characteristic 5. Its order follows the existing
                  // item's 1 and becomes 2, and GRITATIVO is filled with "S".
                  Grava(u.QuGradeItem, "GRITCODIGO", {}, {{"CARNUMERO", "2"}});
              },
              "",
              [](RegrasCadastro& t) {
                  // the number typed picks TAMANHO's characteristic, not COR's of the same number
                  EXPECT_EQ(t.Valor("select GRCODIGO || '/' || CARCODIGO || '/' || GRITORDEM || '/' || GRITATIVO "
                                    "from AUGC11GRIT where GRITCODIGO = 2").toString(),
                            "2/5/2/S");
              }}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
