// The characteristic-tree register's page "Multiplas Caracteristicas" at work: "Inserir Grade" on the grid
// worker's own attachment, the close refused meanwhile, the tree rebuilt by the tree worker afterwards, and the
// insertion page's rows.
#include "RegistroProduto.h"
#include "catalogue/uProdutoArvoreVariantesInterno.h"
#include "admin/uPermissoes.h"
#include "products/uDmUG.h"
#include "platform/os/Protect.h"
#include "shared/uProgresso.h"
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ArvoreVariantesJanela : public RegistroProduto {
protected:
    void LinhasDeTodoCaso() override
    {
        RegistroProduto::LinhasDeTodoCaso();
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (2, 'TAMANHO', 2)");
        Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (3, 'ESPESSURA', 3)");
        const char* cars[] = {"11, 'AZUL', 1, '1'", "12, 'VERDE', 1, '2'", "21, 'P', 2, '1'", "22, 'M', 2, '2'",
                              "31, 'FINA', 3, '1'"};
        for (const char* c : cars)
            Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARNUMERO) values (%1)").arg(c));
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO, GRNUMERO) values (1, 'CB', 'CORES', 'S', 1, 10)");
        Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO, GRNUMERO) values (2, 'TM', 'TAMANHOS', 'S', 2, 20)");
        const char* itens[] = {"1, 1, 11, 1", "2, 1, 12, 2", "3, 2, 21, 1", "4, 2, 22, 2"};
        for (const char* i : itens)
            Executa(QString("insert into AUGC11GRIT (GRITCODIGO, GRCODIGO, CARCODIGO, GRITORDEM) values (%1)").arg(i));
    }
    void SetUp() override
    {
        RegistroProduto::SetUp();
        if (HasFatalFailure())
            return;
        Empresa("PRGRADE = 'M'");
        Produto("P1", "CAMISA", "UNIDADE_MEDIDA, PRCODIGOINTEGRACAO, PRATIVO", "'PC', '77', 'S'");
    }

public:
    TArvoreVariantes& A()
    {
        TArvoreVariantes* a = TArvoreVariantes::Atual();
        EXPECT_NE(a, nullptr);
        return *a;
    }
    void AbreNoProduto(const QString& codigo)
    {
        AbreArvore();
        P().CarregarProduto(codigo);
        C<QTabWidget>("pcProduto")->setCurrentWidget(C("tsMultiplasCaracteristicas"));
    }
    // Runs the event loop until both workers are idle (or a minute passes).
    bool EsperaTrabalho()
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (A().Ocupado() == 0 && !A().ThreadGrade.Running() && !A().ThreadArvore.Running())
                return true;
        }
        return false;
    }
    QStringList Raizes()
    {
        QStringList r;
        QStandardItemModel& m = A().Modelo();
        for (int i = 0; i < m.rowCount(); ++i)
            r << m.item(i)->text();
        return r;
    }
};

TEST_F(ArvoreVariantesJanela, InserirGradeGeraNoSeuTrabalhoRecusaFecharEReconstroiAArvore)
{
    // the installation's system account, with its rights, as the administration creates it
    GravaSenhaSystemUser("sys12345");
    CriarUsuarioSystemUser();
    AbreNoProduto("P1");
    ASSERT_TRUE(EsperaTrabalho());
    EXPECT_EQ(Raizes(), QStringList{"P1"}) << "a parent without rows: the root alone";
    for (const char* nome : {"cbTipoCaract1", "cbTipoCaractGrade1", "edTipoCaractGrade2", "cbTipoCaractGrade3"})
        EXPECT_NE(C(nome), nullptr);
    EXPECT_EQ(C("cbTipoCaractGrade2")->geometry(), QRect(150, 16 + 25, 300, 21));
    A().EscolheGrade(1, 1);
    // the size grid found by its number
    auto* busca = C<QLineEdit>("edTipoCaractGrade2");
    busca->setText("20");
    A().BuscaGradeExit(busca);
    EXPECT_EQ(A().GradeEscolhida(2), 2);
    busca->setText("99");
    A().BuscaGradeExit(busca);
    EXPECT_EQ(A().GradeEscolhida(2), 2) << "no grid of that number: the box keeps its choice";

    Botao("BtInsereGrade");
    EXPECT_FALSE(C("BtInsereGrade")->isEnabled());
    ASSERT_NE(A().ProgressoGrade(), nullptr);
    EXPECT_EQ(A().ProgressoGrade()->windowTitle(), "Gerando Grade....");
    EXPECT_FALSE(A().ProgressoGrade()->isModal()) << "the register stays usable";
    fmProdutoArvoreCaracteristica->Close();
    EXPECT_NE(fmProdutoArvoreCaracteristica, nullptr);
    EXPECT_EQ(tela->LastMessage(), "Inserção de caracteristica em execução.\rNão é possível fechar a tela.");

    ASSERT_TRUE(EsperaTrabalho());
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '00077E' and PRATIVO = 'S'"), 4);
    EXPECT_EQ(C<QGroupBox>("GbInsercaoporGrade")->title(), "Grade Finalizada");
    EXPECT_EQ(C<QGroupBox>("gbCaracteristica")->title(), "Arvore Finalizada");
    EXPECT_TRUE(C("BtInsereGrade")->isEnabled());
    EXPECT_EQ(C<QLabel>("LbGradeTamanho")->text(), "Grade: TM - TAMANHOS");
    EXPECT_EQ(C<QLabel>("LbGradeCor")->text(), "Configurador: 10 - CORES");
    // root, two colours, four variants; collapsed but for the root
    ASSERT_EQ(Raizes(), QStringList{"P1"});
    QStandardItem* raiz = A().Modelo().item(0);
    ASSERT_EQ(raiz->rowCount(), 2);
    EXPECT_EQ(raiz->child(0)->text(), "AZUL");
    EXPECT_EQ(raiz->child(0)->rowCount(), 2);
    auto* v = C<QTreeView>("JvDBTVArvore");
    EXPECT_TRUE(v->isExpanded(A().Modelo().index(0, 0)));
    EXPECT_FALSE(v->isExpanded(raiz->child(0)->index()));

    // a double click on a variant loads it and shows its pages
    v->setCurrentIndex(raiz->child(1)->child(0)->index());
    A().JvDBTVArvoreDblClick();
    EXPECT_EQ(DmUG->quProdutosCaract.FieldByName("CODIGO").AsString(), raiz->child(1)->child(0)->data(Qt::UserRole).toString());
    EXPECT_TRUE(AbasVisiveis(*C<QTabWidget>("PcMultiplaCaract")).contains("Estoque"));

    // with grid links the manual insertion is closed; only the types in use stay open
    A().RecriaLinhas();
    EXPECT_FALSE(C("GbInsercaoManual")->isEnabled());
    EXPECT_TRUE(C("cbTipoCaractGrade1")->isEnabled());
    EXPECT_FALSE(C("cbTipoCaractGrade3")->isEnabled());
    EXPECT_EQ(C<QLineEdit>("edTipoCaractGrade2")->text(), "TM");
    EXPECT_EQ(C<QLineEdit>("edTipoCaractGrade1")->text(), "10");
}

TEST_F(ArvoreVariantesJanela, InserirSemGradeRecusaEUmProdutoComLinhasTambem)
{
    AbreNoProduto("P1");
    ASSERT_TRUE(EsperaTrabalho());
    Botao("BtInsereGrade");
    EXPECT_EQ(tela->LastMessage(), "Selecione ao menos uma predefinição de grade.");
    EXPECT_FALSE(A().ThreadGrade.Running());
    EXPECT_EQ(Conta("ACEC1101", "where PRATIVO = 'N'"), 0);
    EXPECT_EQ(Conta("ACEC11PF"), 0);
    // a hand-typed variant, then grids are refused for this company
    A().EscolheCaracteristica(1, 11);
    A().EscolheCaracteristica(2, 22);
    Botao("BtInsercaoCaract");
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGONOVO = '0000P1.0001'"), 2);
    Botao("BtInsercaoCaract");   // the same combination: silent
    EXPECT_EQ(Conta("ACEC11CP"), 2);
    // a level past 9999 gives a code too long: the step fails whole and says so
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, CPNIVEL, PRCODIGONOVO) values (90, 'P1', 31, 9999, 'X')");
    A().EscolheCaracteristica(1, 12);
    A().EscolheCaracteristica(2, 21);
    Botao("BtInsercaoCaract");
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao inserir caracteristica:\r")) << tela->LastMessage().toStdString();
    EXPECT_EQ(Conta("ACEC11CP"), 3);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '0000P1.' and CODIGO <> '0000P1.0001'"), 0);
    errosEsperados = 2;   // the code too long, recorded by its writer and by the step
    EXPECT_EQ(Conta("ARQLOGEXCEPT"), errosEsperados);
    A().EscolheGrade(1, 1);
    Botao("BtInsereGrade");
    EXPECT_EQ(tela->LastMessage(), "Para inserir predefinição por grade, produto não pode possuir caracteristicas cadastradas.");
    EXPECT_FALSE(A().ThreadGrade.Running());
    ASSERT_TRUE(EsperaTrabalho());
}

TEST_F(ArvoreVariantesJanela, ImportarCopiaAsCombinacoesDeOutroProdutoSemAsLinhasDeIntermediario)
{
    Produto("P2", "CALCA", "UNIDADE_MEDIDA, PRATIVO", "'PC', 'S'");
    ConexaoVariantes principal{&dm->Database1, &dm->IBTransaction1, 3};
    ASSERT_EQ(int(InserirCaracteristicaThread(false, false, {11, 21}, "P2", {}, principal).resultado), int(ResultadoVariante::Criada));
    ASSERT_EQ(int(InserirCaracteristicaThread(false, false, {12, 22}, "P2", {}, principal).resultado), int(ResultadoVariante::Criada));
    // a link row to an intermediate product is no combination to import
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, CPNIVEL, PRCODIGONOVO) values (99, 'P2', 11, -1, 'X')");
    AbreNoProduto("P1");
    ASSERT_TRUE(EsperaTrabalho());
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P2' and CPNIVEL > 0"), 4);
    A().ImportaCaracteristicas("P2");
    EXPECT_EQ(tela->LastMessage(), "Processo finalizado.");
    EXPECT_EQ(Coluna("select distinct PRCODIGONOVO from ACEC11CP where PRCODIGO = 'P1' order by 1").join(","),
              "0000P1.0001,0000P1.0002");
    EXPECT_EQ(Coluna("select CARCODIGO from ACEC11CP where PRCODIGONOVO = '0000P1.0002' order by 1").join(","), "12,22");
    ASSERT_TRUE(EsperaTrabalho());
}

TEST_F(ArvoreVariantesJanela, DeletarGradesRemoveTodasAsVariantesEOsVinculos)
{
    ConexaoVariantes principal{&dm->Database1, &dm->IBTransaction1, 3};
    InserirCaracteristicaThread(false, false, {11, 21}, "P1", {}, principal);
    InserirCaracteristicaThread(false, false, {12, 22}, "P1", {}, principal);
    Executa("insert into ACEC11PF (PFCODIGO, PRCODIGO, PFID, GRCODIGO) values (1, 'P1', 'GP', 1)");
    AbreNoProduto("P1");
    ASSERT_TRUE(EsperaTrabalho());
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja excluir todas as caracteristicas deste produto?");
    Botao("BtDeletaGrade");
    EXPECT_EQ(tela->LastMessage(), "Procedimento finalizado.");
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '0000P1.'"), 0);
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 0);
    EXPECT_EQ(Conta("ACEC11PF", "where PRCODIGO = 'P1'"), 0);
    EXPECT_TRUE(C("BtInsereGrade")->isEnabled());
    ASSERT_TRUE(EsperaTrabalho());
}

// "Inserir Especial" copies, for the characteristic type asked, every one of the selected branch's siblings
// onto the combination typed in the other boxes; the manual "Deletar" removes the loaded variant through the
// variant dataset's rules and rebuilds the tree.
TEST_F(ArvoreVariantesJanela, InserirEspecialCopiaARamificacaoEDeletarApagaAVariante)
{
    ConexaoVariantes principal{&dm->Database1, &dm->IBTransaction1, 3};
    InserirCaracteristicaThread(false, false, {11, 21}, "P1", {}, principal);
    InserirCaracteristicaThread(false, false, {12, 21}, "P1", {}, principal);
    Empresa("SENHAEXCLUSAOPRODUTO = '" + os::HashPassword("apaga", 1000) + "'");
    AbreNoProduto("P1");
    ASSERT_TRUE(EsperaTrabalho());
    tela->AnswerQuestion("Cancelar", "COPIAR");
    Botao("BtInsereEspecial");
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 4) << "cancelled: nothing";

    // the branch AZUL/P selected, size M typed: both colours of P are made with M
    DmUG->CarregarProdutoCaract("0000P1.0001");
    A().EscolheCaracteristica(2, 22);
    tela->AnswerQuestion("1 - COR", "COPIAR");
    Botao("BtInsereEspecial");
    EXPECT_EQ(tela->LastMessage(), "Processo finalizado.");
    EXPECT_EQ(Coluna("select CARCODIGO from ACEC11CP where PRCODIGONOVO = '0000P1.0003' order by 1").join(","), "11,22");
    EXPECT_EQ(Coluna("select CARCODIGO from ACEC11CP where PRCODIGONOVO = '0000P1.0004' order by 1").join(","), "12,22");
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '0000P1.'"), 4);
    // again: both combinations exist, nothing more, no failure counted
    tela->AnswerQuestion("1 - COR", "COPIAR");
    Botao("BtInsereEspecial");
    EXPECT_EQ(tela->LastMessage(), "Processo finalizado.");
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGO = 'P1'"), 8);
    ASSERT_TRUE(EsperaTrabalho());

    DmUG->CarregarProdutoCaract("0000P1.0004");
    tela->AnswerQuestion("Sim", "excluir o registro");
    tela->AnswerPassword("apaga");
    Botao("BtDeletarCaracteristica");
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO = '0000P1.0004'"), 0);
    EXPECT_EQ(Conta("ACEC11CP", "where PRCODIGONOVO = '0000P1.0004'"), 0);
    EXPECT_EQ(Conta("ACEC1101", "where CODIGO starting with '0000P1.'"), 3);
    ASSERT_TRUE(EsperaTrabalho());
    QStringList chaves;
    std::function<void(QStandardItem*)> percorre = [&](QStandardItem* i) {
        chaves << i->data(Qt::UserRole).toString();
        for (int r = 0; r < i->rowCount(); ++r)
            percorre(i->child(r));
    };
    for (int r = 0; r < A().Modelo().rowCount(); ++r)
        percorre(A().Modelo().item(r));
    EXPECT_TRUE(chaves.contains("0000P1.0003")) << chaves.join(",").toStdString();
    EXPECT_FALSE(chaves.contains("0000P1.0004"));
}

// Under company 53 the size grid is found by its sigla and the other types' by number; the rows read
// "Configurador" and "Grade" for the types COR and TAMANHO.
TEST_F(ArvoreVariantesJanela, Empresa53BuscaAGradeDeTamanhoPelaSigla)
{
    Empresa("UGESPECIFICOEMPRESA = '53'");
    AbreNoProduto("P1");
    ASSERT_TRUE(EsperaTrabalho());
    EXPECT_EQ(C<QLabel>("LbTipoCaractGrade1")->text(), "Configurador");
    EXPECT_EQ(C<QLabel>("LbTipoCaractGrade2")->text(), "Grade");
    EXPECT_EQ(C<QLabel>("LbTipoCaractGrade3")->text(), "ESPESSURA");
    EXPECT_EQ(C<QLabel>("LbTipoCaract1")->text(), "COR");
    struct Caso {
        const char* caixa;
        const char* texto;
        int tipo, esperada;
    } casos[] = {
        {"edTipoCaractGrade2", "TM", 2, 2},   // sigla
        {"edTipoCaractGrade2", "20", 2, 2},   // a number is no sigla: unchanged
        {"edTipoCaractGrade2", "' or 1=1 --", 2, 2},   // longer than any sigla: no grid, no error
        {"edTipoCaractGrade1", "CB", 1, 0},   // the colours go by number
        {"edTipoCaractGrade1", "10", 1, 1},
    };
    for (const Caso& c : casos) {
        auto* busca = C<QLineEdit>(c.caixa);
        busca->setText(c.texto);
        A().BuscaGradeExit(busca);
        EXPECT_EQ(A().GradeEscolhida(c.tipo), c.esperada) << c.texto;
    }
}

} // namespace
