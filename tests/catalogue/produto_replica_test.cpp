// Replication of a product by unit of measure: the units offered with their children, the quantity rule,
// new children copied from the parent and existing ones updated, the final message, and a unit whose copy
// fails while the others go on.
#include "BancoCatalogo.h"
#include "shared/uProgresso.h"
#include <QTabWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <exception>

namespace {

// Every test starts from parent 00000000020 in UN with two CX children already linked to it
// through PRCODIGOALTERNATIVO, so updating a child and creating one can both be seen. Marca only
// prepares the answer for the selection list and has to come before Replica, which runs the whole
// replication.
class ReplicaProduto : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // A fatal assertion inside the base SetUp only returns from that function, so without this
        // test the inserts below would still run on a database that was not prepared.
        if (HasFatalFailure())
            return;
        Empresa("PRBAIXAREFERENTE = 'S'");
        Produto("00000000020", "CABO", "UNIDADE_MEDIDA", "'UN'");
        Filho("00000000030", "CX", 10);
        Filho("00000000031", "CX", 12);
    }

public:
    void Filho(const QString& codigo, const QString& unidade, double quantidade)
    {
        // The quantity goes into the SQL unquoted; arg writes a double with a point whatever the
        // locale, so 1.5 would stay valid SQL.
        Produto(codigo, "CABO " + unidade, "UNIDADE_MEDIDA, PRCODIGOALTERNATIVO, PRQUANTIDADEREFERENTE",
                QString("'%1', '00000000020', %2").arg(unidade).arg(quantidade));
    }
    // The label of the stock tab, clicked.
    void Replica()
    {
        QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        // sendEvent delivers the event before it returns and does not take ownership, so the event
        // can live on the stack and the replication is over when Replica returns.
        QCoreApplication::sendEvent(Controle("laCadastroItensReferentes"), &clique);
    }
    // Marks the units and types their quantities in the list, as the user does.
    void Marca(const QList<QPair<QString, double>>& unidades)
    {
        QStringList marcadas;
        for (const auto& [u, q] : unidades)
            marcadas << u;
        // The list is captured by value because the lambda runs later, while the selection is
        // open, when the argument of Marca may be gone.
        tela->AnswerSelectionTexts(marcadas).Meanwhile([unidades] {
            db::MemTable& l = fmProduto->jvProduto();
            for (const auto& [u, q] : unidades) {
                // A fatal assertion here leaves only the lambda, so the replication and the test's
                // own checks still run after it.
                ASSERT_TRUE(l.Locate("descricao", u));
                l.Edit();
                l.FieldByName("qtde").SetAsFloat(q);
                l.Post();
            }
        });
    }
};

TEST_F(ReplicaProduto, CriaOsFilhosQueFaltamEAtualizaOsExistentes)
{
    Abre();
    P().CarregarProduto("00000000020");
    Controle<QTabWidget>("pcProduto")->setCurrentWidget(Controle("tsEstoque"));
    EXPECT_FALSE(Controle("laCadastroItensReferentes")->isHidden());
    QStringList oferecidas;
    tela->AnswerSelectionTexts({"CX", "PC"}).Meanwhile([&] {
        db::MemTable& l = fmProduto->jvProduto();
        for (l.First(); !l.Eof(); l.Next())
            oferecidas << l.FieldByName("descricao").AsString() + ":" + l.FieldByName("produto").AsString() + ":" +
                              QString::number(l.FieldByName("qtde").AsFloat());
        // a quantity of 0 is refused and the row keeps its own
        ASSERT_TRUE(l.Locate("descricao", "UN"));
        // The refused Post leaves the typed 0 pending; Cancel drops it so that the list can move
        // to the other rows.
        l.Edit();
        l.FieldByName("qtde").SetAsFloat(0);
        EXPECT_THROW(l.Post(), std::exception);
        l.Cancel();
        EXPECT_EQ(tela->LastMessage(), "Você deve informar um valor maior que 0.");
        for (const auto& [u, q] : {std::pair{"CX", 24.0}, {"PC", 1.5}}) {
            ASSERT_TRUE(l.Locate("descricao", u));
            l.Edit();
            // The quantity is typed as text with a decimal comma, and 1,5 must reach the database
            // as 1.5. u is a const char*, so the QString makes this a comparison of text and not
            // of pointers.
            l.FieldByName("qtde").SetText(u == QString("PC") ? "1,5" : "24");
            l.Post();
        }
    });
    Replica();
    // CX has two children but is offered once, with the lower code and that child's quantity. A
    // unit without a child comes with an empty code and 0.
    EXPECT_EQ(oferecidas, (QStringList{"CX:00000000030:10", "PC::0", "UN::0"}));
    EXPECT_EQ(Valor("select PRQUANTIDADEREFERENTE from ACEC1101 where CODIGO = '00000000030'").toDouble(), 24);
    // The second CX child was not the one offered, so it keeps 12 while 00000000030 goes from 10
    // to 24.
    EXPECT_EQ(Valor("select PRQUANTIDADEREFERENTE from ACEC1101 where CODIGO = '00000000031'").toDouble(), 12);
    // The new child takes the code after the highest one, 31 + 1 = 32, and its description is the
    // parent's followed by the unit.
    EXPECT_EQ(Valor("select UNIDADE_MEDIDA || '|' || PRCODIGOALTERNATIVO || '|' || DESCRICAO from ACEC1101 "
                    "where CODIGO = '00000000032'")
                  .toString(),
              "PC|00000000020|CABO PC");
    EXPECT_EQ(Valor("select PRQUANTIDADEREFERENTE from ACEC1101 where CODIGO = '00000000032'").toDouble(), 1.5);
    // The link column is used in both directions: the children hold the parent's code, and the
    // parent now holds the code of the child just created.
    EXPECT_EQ(Valor("select PRCODIGOALTERNATIVO from ACEC1101 where CODIGO = '00000000020'").toString(), "00000000032");
    EXPECT_EQ(tela->LastMessage(), "Operação realizada com sucesso!\rProdutos Gerados:\r    PC - 00000000032\r\r"
                                   "Produtos Atualizados:\r    CX - 00000000030\r\r");
    // Copying must not leave the window on the new child; the open record is the parent again.
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000020");
}

TEST_F(ReplicaProduto, DescricaoComApostrofoEhGuardadaComoTexto)
{
    // The doubled quote is SQL's way to write one apostrophe, so the parent holds D'ÁVILA and the
    // copy has to carry that apostrophe into its own insert.
    Executa("update ACEC1101 set DESCRICAO = 'D''ÁVILA' where CODIGO = '00000000020'");
    Abre();
    P().CarregarProduto("00000000020");
    Marca({{"PC", 2}});
    Replica();
    EXPECT_EQ(Valor("select DESCRICAO from ACEC1101 where CODIGO = '00000000032'").toString(), "D'ÁVILA PC");
}

TEST_F(ReplicaProduto, NadaMarcadoNaoCriaNada)
{
    Abre();
    P().CarregarProduto("00000000020");
    tela->AnswerSelectionTexts({});
    Replica();
    EXPECT_EQ(tela->LastMessage(), "Nenhum registro selecionado, operação abortada!");
    // The three rows are the parent and the two CX children from SetUp.
    EXPECT_EQ(Conta("ACEC1101"), 3);
}

TEST_F(ReplicaProduto, CopiaQueFalhaEntraNaListaDeFalhasEOPaiFicaComoEstava)
{
    Abre();
    P().CarregarProduto("00000000020");
    errosEsperados = 1;
    {
        // another station holds the next code, not yet committed
        OutraEstacao outra(caminhoBanco, "insert into ACEC1101 (CODIGO, DESCRICAO) values ('00000000032', 'OUTRA ESTACAO')");
        // PC needs a new row and runs into the code held by the other station, while CX only
        // updates child 00000000030 and does not depend on that code.
        Marca({{"PC", 2}, {"CX", 30}});
        Replica();
    }
    const QStringList mensagens = tela->MessageTexts();
    // The check below indexes the list at size minus 2, so a shorter list has to end the test
    // here.
    ASSERT_GE(mensagens.size(), 2);
    EXPECT_TRUE(mensagens[mensagens.size() - 2].startsWith("Falha ao duplicar Cadastro do Produto."));
    EXPECT_TRUE(mensagens.last().contains("-->Falha ao verificar unidade PC - Falha ao duplicar Cadastro do Produto."))
        << mensagens.last().toStdString();
    EXPECT_TRUE(mensagens.last().contains("    CX - 00000000030")) << "the other unit was still done";
    EXPECT_EQ(Valor("select PRQUANTIDADEREFERENTE from ACEC1101 where CODIGO = '00000000030'").toDouble(), 30);
    // In SQL a null joined to text gives null, so coalesce is needed to tell an empty link from a
    // missing row.
    EXPECT_EQ(Valor("select coalesce(PRCODIGOALTERNATIVO, '') || '|' || UNIDADE_MEDIDA from ACEC1101 "
                    "where CODIGO = '00000000020'")
                  .toString(),
              "|UN");
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000020");
}

// The progress window's stop between two units of measure: the units done keep their child, whole; the unit not
// reached gets none, and the message says the run was stopped.
TEST_F(ReplicaProduto, PararEntreDuasUnidadesGuardaAsFeitas)
{
    Abre();
    P().CarregarProduto("00000000020");
    Marca({{"CX", 24}, {"PC", 2}, {"UN", 3}});
    tela->StopProgressAt(3);   // shown, the first unit, the second: the stop is seen before the third
    Replica();
    QList<int> posicoes;
    for (const ui::ProgressShown& p : tela->Progress()) {
        EXPECT_EQ(p.window, "fmProgresso");
        EXPECT_TRUE(p.modal) << p.text.toStdString();
        EXPECT_EQ(p.maximum, 3);
        posicoes << p.position;
    }
    // The maximum is 3 but position 3 is not shown: the stop is honoured before the third unit is
    // counted.
    EXPECT_EQ(posicoes, (QList<int>{0, 1, 2}));
    ASSERT_NE(fmProgresso, nullptr);
    EXPECT_FALSE(fmProgresso->isVisible());
    EXPECT_EQ(Valor("select PRQUANTIDADEREFERENTE from ACEC1101 where CODIGO = '00000000030'").toDouble(), 24);
    EXPECT_EQ(Valor("select UNIDADE_MEDIDA from ACEC1101 where CODIGO = '00000000032'").toString(), "PC");
    EXPECT_EQ(Valor("select PRQUANTIDADEREFERENTE from ACEC1101 where CODIGO = '00000000032'").toDouble(), 2);
    // Three rows from SetUp and the PC child make 4.
    EXPECT_EQ(Conta("ACEC1101"), 4) << "no child for UN";
    EXPECT_EQ(Valor("select PRCODIGOALTERNATIVO from ACEC1101 where CODIGO = '00000000020'").toString(), "00000000032");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Replicação interrompida pelo usuário: 2 de 3 unidades "
                                                     "verificadas.\rProdutos Gerados:\r    PC - 00000000032\r\r"
                                                     "Produtos Atualizados:\r    CX - 00000000030\r\r"));
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "00000000020");
}

} // namespace
