// The stock-count window on a real database: the grid of the company's mode, a new count, typed items,
// the validation of a count in simple mode, browsing, the group insertions and the refusals before the
// synchronisation.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uProdutoContagem.h"
#include "auxwindows/uProdutoContagemBal.h"
#include "platform/os/Protect.h"
#include "platform/ui/DBGrid.h"
#include "support/EscolhaNaPesquisa.h"
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QApplication>
#include <QTest>

namespace {

// Header and items of a count share the table ACEM16CG: the row with CGSEQUENCIA 0 is the header,
// and the rows above 0 are the items. The assertions here split the two by that column, so a query
// without it mixes both kinds.
class ContagemJanela : public BancoJanelas {
protected:
    // Seeds one group and five products. The "002" of A, B and C is turned into "001", so the five
    // land in group 001, and they share PRLOCAL '02'. They differ in PRATIVO: S for P1, P2 and A,
    // N for B, and empty for C. The insertion tests depend on exactly this mix.
    void LinhasDeTodoCaso() override
    {
        Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'FERRAGENS')");
        for (const char* p : {"P1:10:001:S", "P2:5:001:S", "A:1:002:S", "B:1:002:N", "C:1:002:"}) {
            // The split keeps empty parts, so "C:1:002:" still gives four pieces and c[3] is an
            // empty string instead of an index out of range.
            const QStringList c = QString(p).split(':');
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, GRUPO, PRATIVO, PRLOCAL) values ('%1', "
                            "'PRODUTO %1', %2, '%3', '%4', '02')")
                        .arg(c[0], c[1], c[2] == "002" ? "001" : c[2], c[3]));
        }
    }
    // The windows go before the base class tears down what they were opened on. Deleting a null
    // pointer does nothing, so cases that never opened one of them pass through here as well.
    void TearDown() override
    {
        delete fmProdutoContagemBalanco;
        delete fmProdutoContagem;
        BancoJanelas::TearDown();
    }
    // Opens the window by its name and hands back the global instance. The check is an EXPECT
    // because the ASSERT macros of gtest compile only in functions that return void.
    TfmProdutoContagem& Abre()
    {
        ShowJanelaOut("fmProdutoContagem");
        EXPECT_NE(fmProdutoContagem, nullptr);
        return *fmProdutoContagem;
    }
    db::Query& Cab() { return dmOut->quCont; }
    db::Query& It() { return dmOut->quContIt; }
    // Appends and posts one item through the dataset, as typing would. It sets no CGSEQUENCIA; the
    // rows read back later carry 1, 2 and so on. The callers press "Novo" first, so a header is
    // there for the item to belong to.
    void Item(const char* produto, double c1)
    {
        It().Append();
        It().FieldByName("PRCODIGO").SetAsString(produto);
        It().FieldByName("CGQUANTIDADEC1").SetAsFloat(c1);
        It().Post();
    }
    // Captions of the visible quantity columns, in grid order. Hidden columns and columns of other
    // fields are left out, so the result shows which count the grid is asking for.
    QStringList Visiveis(ui::DBGrid& g)
    {
        QStringList r;
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (g.Columns(i).Visible && g.Columns(i).FieldName.contains("QUANTIDADE", Qt::CaseInsensitive))
                r << g.Columns(i).Caption();
        return r;
    }
};

TEST_F(ContagemJanela, OMenuAbreAGradeDoModo)
{
    TfmProdutoContagem& j = Abre();
    EXPECT_EQ(j.windowTitle(), "Contagem de Estoque");
    EXPECT_FALSE(j.GradeSimples().isHidden());
    EXPECT_TRUE(j.GradeComposta().isHidden());
    EXPECT_FALSE(j.Andamento().isHidden());
    j.Close();
    // Delivers pending deferred deletions now, since no event loop runs between the two openings.
    // The reference j is not used after this point; k comes from a fresh opening that meets the
    // changed mode.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Empresa("PRCONTAGEM = 'C'");
    TfmProdutoContagem& k = Abre();
    EXPECT_TRUE(k.GradeSimples().isHidden());
    EXPECT_FALSE(k.GradeComposta().isHidden());
    EXPECT_TRUE(k.Andamento().isHidden());
}

TEST_F(ContagemJanela, ValidarAPrimeiraContagemCopiaOsIguaisEListaOsDiferentes)
{
    TfmProdutoContagem& j = Abre();
    // gen_id with a step of 0 reads the generator without advancing it, so the number the window
    // takes next is the value plus one: a generator at 7 means the new count is 8.
    const int proximo = Valor("select gen_id(GEN_CGCODIGO, 0) from RDB$DATABASE").toInt() + 1;
    j.bbNovoClick();
    EXPECT_EQ(Cab().FieldByName("CGCODIGO").AsInteger(), proximo);
    EXPECT_EQ(Cab().FieldByName("CGSITUACAO").AsString(), "1");
    EXPECT_EQ(Cab().FieldByName("CGLOCAL").AsString(), "01");
    // P1 is typed as 10, equal to its seeded stock; P2 is typed as 4 against a stock of 5. That
    // gives one matching and one differing item for the validation.
    Item("P1", 10);
    Item("P2", 4);
    j.bbSalvarClick();
    // The answer has to be set before the click, because the question is asked inside
    // sbValidarClick. "Não" must leave the header at situation 1, which the next query proves.
    tela->AnswerQuestion("Não", "validar contagem");
    j.sbValidarClick();
    EXPECT_EQ(Valor(QString("select CGSITUACAO from ACEM16CG where CGSEQUENCIA = 0 and CGCODIGO = %1").arg(proximo))
                  .toString(),
              "1");
    tela->AnswerQuestion("Sim", "validar contagem");
    j.sbValidarClick();
    // Validation writes into two columns of the header: PRCODIGO becomes "VALIDADO (1" and
    // CGSITUACAO becomes 2. The query joins them with a bar, which gives the expected "VALIDADO
    // (1|2".
    EXPECT_EQ(Valor(QString("select PRCODIGO || '|' || CGSITUACAO from ACEM16CG where CGSEQUENCIA = 0 and CGCODIGO = %1")
                        .arg(proximo))
                  .toString(),
              "VALIDADO (1|2");
    // The coalesce to -1 tells a null from a real zero. The matching P1 has its 10 copied to
    // counts 2 and 3, while the differing P2 gets 0 in both and waits to be counted again.
    EXPECT_EQ(Coluna(QString("select PRCODIGO || ':' || coalesce(cast(CGQUANTIDADEC2 as integer), -1) || ':' || "
                             "coalesce(cast(CGQUANTIDADEC3 as integer), -1) from ACEM16CG where CGSEQUENCIA > 0 and "
                             "CGCODIGO = %1 order by CGSEQUENCIA")
                         .arg(proximo)),
              QStringList({"P1:10:10", "P2:0:0"}));
    // After validation the dataset holds just the items still to be recounted, here P2, although
    // both rows remain in the table.
    ASSERT_EQ(It().RecordCount(), 1);
    EXPECT_EQ(It().FieldByName("PRCODIGO").AsString(), "P2");
    EXPECT_EQ(Visiveis(j.GradeSimples()), QStringList({"2º Contagem"}));
    Retrato(j, "contagem_estoque");
    // the balance of a count still in count 1 is refused before any password
    Executa(QString("update ACEM16CG set CGSITUACAO = '1' where CGCODIGO = %1").arg(proximo));
    // The update above went straight to the table, so the count is loaded again for the window to
    // see situation 1.
    dmOut->CarregaContagem(proximo);
    EXPECT_THROW(j.bbCalcularClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Contagem não validada! Efetue uma validação e tente novamente.");
}

TEST_F(ContagemJanela, NaTerceiraContagemAValidacaoERecusadaEOMotivoApareceUmaVez)
{
    Executa("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, CGSITUACAO) values (3, 0, '3')");
    TfmProdutoContagem& j = Abre();
    // Situation 3 is the last count, so validation stops with EAbort after showing its message.
    // The test types no count: the window opens on the header inserted above.
    EXPECT_THROW(j.sbValidarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Recontagem máxima (3) alcançada!");
    // Called twice on purpose: the column for CGMOTIVO is added to the grid by the adjustment, and
    // a second call must not add another.
    j.AjustaColunasContagem(3);
    j.AjustaColunasContagem(3);
    int motivos = 0;
    for (int i = 0; i < j.GradeSimples().ColumnCount(); ++i)
        motivos += j.GradeSimples().Columns(i).FieldName.compare("CGMOTIVO", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(motivos, 1);
}

TEST_F(ContagemJanela, AnteriorEProximoParamNasPontas)
{
    for (int c : {1, 2, 3})
        Executa(QString("insert into ACEM16CG (CGCODIGO, CGSEQUENCIA, CGSITUACAO) values (%1, 0, '1')").arg(c));
    TfmProdutoContagem& j = Abre();
    // The window opens on the highest code. "Próximo" therefore stays at 3, and three steps back
    // go 2, 1 and again 1, with no error at either end.
    EXPECT_EQ(Cab().FieldByName("CGCODIGO").AsInteger(), 3);
    j.sbProximoClick();
    EXPECT_EQ(Cab().FieldByName("CGCODIGO").AsInteger(), 3);
    j.sbAnteriorClick();
    j.sbAnteriorClick();
    j.sbAnteriorClick();
    EXPECT_EQ(Cab().FieldByName("CGCODIGO").AsInteger(), 1);
}

TEST_F(ContagemJanela, ASelecaoPorCodigoUsaOValorDigitado)
{
    TfmProdutoContagem& j = Abre();
    j.bbNovoClick();
    Item("P1", 1);
    Item("P2", 1);
    j.bbSalvarClick();
    j.SelecaoCodigo().setText("P1");
    j.btSelPesquisarClick();
    EXPECT_EQ(It().RecordCount(), 1);
    // The quotes are part of the value being compared. No item has this whole text as its product
    // code, so the result is empty; if the text were joined into the statement, the condition
    // would hold for both items.
    j.SelecaoCodigo().setText("P1' OR '1'='1");
    j.btSelPesquisarClick();
    EXPECT_EQ(It().RecordCount(), 0);
}

TEST_F(ContagemJanela, InclusaoRapidaPorGrupo)
{
    TfmProdutoContagem& j = Abre();
    j.bbNovoClick();
    Item("P1", 1);
    j.bbSalvarClick();
    const int numero = Cab().FieldByName("CGCODIGO").AsInteger();
    {
        // The choice lives as long as its block, so each click of the quick insertion gets its own
        // one. Here group 001 is picked and the question then cancelled, which must leave the
        // single typed item alone.
        EscolhaNaPesquisa escolha("CODIGO", "001");
        tela->AnswerQuestion("Cancelar", "Deseja inserir na contagem");
        j.sbInclusaoRapidaClick();
        EXPECT_EQ(tela->LastMessage(), "Operação Cancelada !");
        EXPECT_EQ(Conta("ACEM16CG", QString("where CGSEQUENCIA > 0 and CGCODIGO = %1").arg(numero)), 1);
    }
    {
        EscolhaNaPesquisa escolha("CODIGO", "001");
        tela->AnswerQuestion("Inserir", "Deseja inserir na contagem");
        j.sbInclusaoRapidaClick();
    }
    // the group's five products after the one typed
    EXPECT_EQ(Coluna(QString("select CGSEQUENCIA || ':' || PRCODIGO from ACEM16CG where CGSEQUENCIA > 0 and "
                             "CGCODIGO = %1 order by CGSEQUENCIA")
                         .arg(numero)),
              QStringList({"1:P1", "2:A", "3:B", "4:C", "5:P1", "6:P2"}));
}

TEST_F(ContagemJanela, F7AcrescentaOsAtivosDoGrupoDaFilialDaContagem)
{
    TfmProdutoContagem& j = Abre();
    j.bbNovoClick();
    // The counter's name is put on the header before saving; the rows inserted later by
    // InsereSelecao must carry the same name.
    Cab().FieldByName("CGRESPONSAVELC1").SetAsString("ANA");
    Item("P1", 3);
    j.bbSalvarClick();
    const int numero = Cab().FieldByName("CGCODIGO").AsInteger();
    {
        // the count's branch "01": no product of the group is kept there
        EscolhaNaPesquisa escolha("CODIGO", "001");
        j.InsereSelecao();
    }
    // The products are kept at '02' and the count is for '01', so nothing is added and the typed
    // P1 is still the one item.
    EXPECT_EQ(Conta("ACEM16CG", QString("where CGSEQUENCIA > 0 and CGCODIGO = %1").arg(numero)), 1);
    // With a null CGLOCAL the branch no longer restricts the products. The reload after it brings
    // the changed header into the dataset that InsereSelecao works from.
    Executa(QString("update ACEM16CG set CGLOCAL = null where CGCODIGO = %1 and CGSEQUENCIA = 0").arg(numero));
    dmOut->CarregaContagem(numero);
    {
        EscolhaNaPesquisa escolha("CODIGO", "001");
        j.InsereSelecao();
    }
    // every active product of the group (B is not), after the highest sequence, with the header's counter
    EXPECT_EQ(Coluna(QString("select CGSEQUENCIA || ':' || PRCODIGO || ':' || cast(CGQUANTIDADEC1 as integer) || ':' "
                             "|| CGRESPONSAVELC1 from ACEM16CG where CGSEQUENCIA > 1 and CGCODIGO = %1 order by "
                             "CGSEQUENCIA")
                         .arg(numero))
                  .size(),
              4);
    // B has PRATIVO 'N' and is left out, while C with an empty PRATIVO goes in: the four new rows
    // are A, C, P1 and P2. P1 is added although it was typed already. The quick insertion, by
    // contrast, takes B too.
    EXPECT_EQ(Conta("ACEM16CG", QString("where CGCODIGO = %1 and PRCODIGO = 'B'").arg(numero)), 0);
    EXPECT_EQ(Conta("ACEM16CG", QString("where CGCODIGO = %1 and CGSEQUENCIA > 1 and CGRESPONSAVELC1 = 'ANA' and "
                                        "CGQUANTIDADEC1 = 0").arg(numero)),
              4);
}

} // namespace

namespace {

// "Novo", one item typed into the grid, "Salvar", the saved row's "Código" clicked and open for typing, and ↓
// pressed: a new item row, never a data-layer error in a box.
TEST_F(ContagemJanela, SetaParaBaixoNoItemSalvoAcrescentaUmaLinha)
{
    Empresa("PRCONTAGEM = 'C'");
    TfmProdutoContagem& j = Abre();
    j.show();
    // Key events reach the focus widget only in an active window, so the test stops here if the
    // window cannot be activated.
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    j.bbNovoClick();
    ui::DBGrid& g = j.GradeComposta();
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Insert);
    QTest::keyClicks(&g, "P");   // the first key opens the cell, the rest go into it
    // After the first key the focus is in the cell's editor and no longer in the grid, so the
    // second character goes to whatever widget has the focus now.
    QTest::keyClicks(QApplication::focusWidget(), "1");
    j.bbSalvarClick();
    ASSERT_EQ(It().RecordCount(), 1);
    ASSERT_EQ(It().FieldByName("PRCODIGO").AsString(), "P1");
    const QRect codigo = g.visualRect(g.model()->index(0, 0));
    // the second click on the current cell opens it, once the double click's time is over
    for (int clique = 0; clique < 2 && QApplication::focusWidget() == &g; ++clique) {
        // An item view takes mouse events on its viewport, and visualRect gives coordinates of
        // that same viewport. The loop ends as soon as the focus leaves the grid, which means the
        // editor is open.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, codigo.center());
        QTest::qWait(2 * QApplication::doubleClickInterval());
    }
    ASSERT_NE(QApplication::focusWidget(), &g) << "the cell is open " << g.currentIndex().row() << ","
                                                << g.currentIndex().column() << " flags "
                                                << int(g.model()->flags(g.currentIndex())) << " ativa "
                                                << j.isActiveWindow() << " " << int(It().State()) << " ro "
                                                << g.ReadOnly << " " << g.Columns(0).ReadOnly;
    // Drops earlier messages, so that the check after the key press sees only what the arrow key
    // caused.
    tela->Clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
    // The new row exists in the dataset but is not posted, which is why the table still holds just
    // P1.
    EXPECT_EQ(It().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Coluna("select PRCODIGO from ACEM16CG where CGSEQUENCIA > 0"), QStringList{"P1"});
    // Discards the pending row, so that no open insert remains when TearDown deletes the window.
    It().Cancel();
}

} // namespace
