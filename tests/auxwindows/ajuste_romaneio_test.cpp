// The packing-list adjustment on a real database: only packed items (a box number made of digits), the mark
// choices, the ranges read as numbers, typed values bound, F8 over the list, nothing deleted.
#include "ApoioMenu.h"
#include "BancoJanelas.h"
#include "auxwindows/uVendasRomaneioAjuste.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "platform/ui/DBGrid.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class AjusteRomaneio : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        // Both products start with zero stock; P1 owns seven of the eight items below and P2 only
        // the one in box 3.
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P1', 'PRODUTO UM', 0)");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('P2', 'PRODUTO DOIS', 0)");
        int seq = 0;
        // document, box, mark, product, date, remark, reference
        const struct {
            // The char pointers hold complete SQL literals, quotes included, so that a column can
            // also be given a bare null. The product is the exception: it comes without quotes and
            // the insert adds them.
            int doc;
            const char* caixa;
            const char* marca;
            const char* produto;
            const char* obs;
            const char* ref;
        } itens[] = {
            {100, "'7'", "'N'", "P1", "'FRAGIL'", "null"}, {100, "'12'", "null", "P1", "null", "null"},
            {101, "'0'", "null", "P1", "null", "null"},    {101, "''", "null", "P1", "null", "null"},
            {101, "'ABC'", "null", "P1", "null", "null"},  {102, "'3'", "'S'", "P2", "null", "'000055'"},
            {102, "'5'", "'R'", "P1", "null", "null"},     {102, "null", "null", "P1", "null", "null"},
        };
        // SEQUENCIA runs from 1 to 8 in the order of the array, and later queries sort by it. The
        // last arg call fills %3 to %7 in one pass, so a value is not searched again for place
        // markers.
        for (const auto& i : itens)
            Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, "
                            "CODIGOPRODUTO, AUX2, MEITROMANEIO, DATA, OBSERVACAO_PRODUTO, MEITREFERENCIADOCUMENTO, "
                            "QUNATIDADEPRODUTO) values (%1, '1', '00001', '05102', '01', %2, '%3', %4, %5, "
                            "'2024-03-01', %6, %7, 1)")
                        .arg(i.doc)
                        .arg(++seq)
                        .arg(i.produto, i.caixa, i.marca, i.obs, i.ref));
    }
    void SetUp() override
    {
        BancoJanelas::SetUp();
        CliqueMenu("miPrincFaturamentoOutrosAjusteRomaneio");
        ASSERT_NE(fmVendasRomaneioAjuste, nullptr);
    }
    void TearDown() override
    {
        // The windows hold datasets on the session, so they are freed before the base class closes
        // the database.
        FechaJanelasEPrincipal();
        BancoJanelas::TearDown();
    }
    TfmVendasRomaneioAjuste& J() { return *fmVendasRomaneioAjuste; }
    QStringList Caixas()
    {
        // Searches again on each call, so filters typed just before take effect. Each row becomes
        // "box:mark", the mark as the grid displays it; box 7 marked N gives "7:Não".
        J().bbPesquisarClick();
        QStringList r;
        db::Query& q = J().quRomaneio;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("AUX2").AsString() + ":" + q.FieldByName("MEITROMANEIO").DisplayText();
        return r;
    }
};

TEST_F(AjusteRomaneio, SoItensEmbaladosEmOrdemNumerica)
{
    EXPECT_EQ(J().windowTitle(), "Ajuste de Romaneio");
    // Of the eight items four remain: box '0', the empty box, 'ABC' and null are left out. The
    // order is that of the numbers, since as text "12" would come before "3". A null mark shows as
    // nothing, hence "12:".
    EXPECT_EQ(Caixas(), QStringList({"3:Sim", "5:Rejeitado", "7:Não", "12:"}));
    Retrato(J(), "ajuste_romaneio");
}

// One filter setting and the boxes it must leave. The field nome becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores.
struct CasoFiltro {
    const char* nome;
    const char* romaneio;
    const char* produto;
    const char* de;
    const char* ate;
    QStringList caixas;
};
class FiltroAjuste : public AjusteRomaneio, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(FiltroAjuste, ListaAsCaixas)
{
    const CasoFiltro& c = GetParam();
    J().Romaneio().setCurrentText(QString::fromUtf8(c.romaneio));
    J().Produto().setText(c.produto);
    J().CaixaInicial().setText(c.de);
    J().CaixaFinal().setText(c.ate);
    QStringList caixas;
    // Only the part before the colon is compared, so these cases do not depend on how a mark is
    // displayed.
    for (const QString& l : Caixas())
        caixas << l.section(':', 0, 0);
    EXPECT_EQ(caixas, c.caixas);
}

// The case "nao" also expects box 12, whose mark is null, so null counts as "Não". The product is
// found from lower case "p1". The range 5 to 10 keeps 5 and 7; compared as text it would be empty,
// because "5" sorts after "10". The quoted text in "injecao" must be taken as a plain product
// code, which matches no row; pasted into the SQL it would change the condition.
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltroAjuste,
    ::testing::Values(CasoFiltro{"nao", "Não", "", "", "", {"7", "12"}},
                      CasoFiltro{"sim", "Sim", "", "", "", {"3"}},
                      CasoFiltro{"rejeitado", "Rejeitado", "", "", "", {"5"}},
                      CasoFiltro{"produto", "Todos", "p1", "", "", {"5", "7", "12"}},
                      CasoFiltro{"faixa", "Todos", "", "5", "10", {"5", "7"}},
                      CasoFiltro{"injecao", "Todos", "X' or 1=1 --", "", "", {}}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(AjusteRomaneio, CampoEscolhidoComTextoLigado)
{
    // The field may be listed by its name or by its label, so the name is tried first and the
    // label's beginning second.
    const int i = J().Campos().findText("OBSERVACAO_PRODUTO", Qt::MatchFixedString) >= 0
                      ? J().Campos().findText("OBSERVACAO_PRODUTO", Qt::MatchFixedString)
                      : J().Campos().findText("Observação", Qt::MatchStartsWith);
    // findText answers -1 when nothing matches, and entry 0 is not accepted as the field either.
    ASSERT_GT(i, 0) << J().Campos().count();
    J().Campos().setCurrentIndex(i);
    J().Texto().setText("fragil");
    // The stored remark is 'FRAGIL' and the typed text is lower case, so the comparison ignores
    // case.
    EXPECT_EQ(Caixas(), QStringList({"7:Não"}));
    J().Texto().setText("X' or 1=1 --");
    EXPECT_TRUE(Caixas().isEmpty());
}

TEST_F(AjusteRomaneio, F8MarcaTodosERecalculaOEstoque)
{
    // 999 is a deliberately wrong stock, so a recalculation shows up as a changed value.
    Executa("update ACEC1101 set ESTOQUE = 999 where CODIGO = 'P1'");
    // a stock count of 40 before the items, so the position is written back
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
            "QUNATIDADEPRODUTO, DATA, HORAMOVIMENTO) values (1, 'AC', '00001', '05102', '01', 99, 'P1', 40, "
            "'2024-01-01', '2024-01-01 08:00')");
    // The filter decides which rows F8 reaches: boxes 5, 7 and 12 of P1, but not box 3, which
    // belongs to P2.
    J().Produto().setText("P1");
    J().bbPesquisarClick();
    // The answer is queued before the key is sent, because sendEvent returns only after the key
    // has been handled.
    tela->AnswerQuestion("Cancelar", "mudar o romaneio de todos");
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QApplication::sendEvent(&J(), &f8);
    // After "Cancelar" the marks are as inserted. By SEQUENCIA the rows are box 7 (N), box 12
    // (null, shown as "-") and box 5 (R).
    EXPECT_EQ(Coluna("select coalesce(MEITROMANEIO, '-') from ACEM14IT where AUX2 in ('5', '7', '12') order by SEQUENCIA"),
              QStringList({"N", "-", "R"}));
    tela->AnswerQuestion("Rejeitado", "mudar o romaneio de todos");
    QApplication::sendEvent(&J(), &f8);
    EXPECT_EQ(Coluna("select coalesce(MEITROMANEIO, '-') from ACEM14IT where AUX2 in ('5', '7', '12') order by SEQUENCIA"),
              QStringList({"R", "R", "R"}));
    // Box 3 was outside the filtered list and keeps its S.
    EXPECT_EQ(Valor("select coalesce(MEITROMANEIO, '-') from ACEM14IT where AUX2 = '3'").toString(), "S");
    // The expected stock is asked of dmFiscal instead of being written as a number; the check
    // against 999 shows that the column was rewritten.
    const double posicao = dmFiscal()->PosicaoEstoque("P1");
    EXPECT_NE(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), 999.0);
    EXPECT_DOUBLE_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'P1'").toDouble(), posicao);
}

TEST_F(AjusteRomaneio, DeleteNaoApagaEPickListGravaAPrimeiraLetra)
{
    J().bbPesquisarClick();
    db::Query& q = J().quRomaneio;
    // Locate makes box 7 the current row, which both the refused Delete and the later Edit act on.
    ASSERT_TRUE(q.Locate("AUX2", "7"));
    EXPECT_ANY_THROW(q.Delete());
    EXPECT_EQ(Conta("ACEM14IT"), 8);  // nothing deleted
    ui::GridColumn* c = J().Grade().FindColumn("MEITROMANEIO");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->PickList, QStringList({"Sim", "Não", "Rejeitado"}));
    q.Edit();
    // The pick list offers whole words while the column stores one letter, so "Sim" is saved as
    // "S".
    q.FieldByName("MEITROMANEIO").SetAsString(c->PickList.first().left(1));
    q.Post();
    EXPECT_EQ(Valor("select MEITROMANEIO from ACEM14IT where AUX2 = '7'").toString(), "S");
}

TEST_F(AjusteRomaneio, ComDeteccaoDeErroMostraAInstrucao)
{
    // The flag is global and outlives this test, so it is set only around the search.
    bDetectarErroSQL = true;
    J().bbPesquisarClick();
    bDetectarErroSQL = false;
    bool achou = false;
    // The instruction may turn up in the title or in the text of a shown window, so the whole
    // history is looked through.
    for (const ui::Shown& s : tela->History())
        achou = achou || (s.text.contains("Sql Romaneio") || s.title.contains("Sql Romaneio") ||
                          s.text.contains("ACEM14IT It"));
    EXPECT_TRUE(achou);
}

} // namespace
