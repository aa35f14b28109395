// The freight packagings, the tyre and vehicle registers, the containers and the cargo-movement protocol window
// on a real database: opened from the main menu, typed, saved, searched, and the refusals of their pickers.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uContainer.h"
#include "auxwindows/uPMC.h"
#include "auxwindows/uProdutoEmbalagem.h"
#include "auxwindows/uVeicConserto.h"
#include "auxwindows/uVeicDimensao.h"
#include "auxwindows/uVeicMarca.h"
#include "auxwindows/uVeicModelo.h"
#include "auxwindows/uVeicPneu.h"
#include "auxwindows/uVeicPneuTroca.h"
#include "auxwindows/uVeicPosicao.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "principal/uPrincipal.h"
#include "partners/dmParceiros.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "shared/uTesteAutomatizado.h"
#include "support/EscolhaNaPesquisa.h"
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <QToolButton>

namespace {

// The two providers differ in FTIPO, 'F' and 'M', so that each picker can be offered one it takes
// and one it refuses. Windows are mostly reached through Menu(), and the helpers below act on
// their controls by object name.
class VeiculosCadastros : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00003', 'F', 'RECICLA LTDA')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'M', 'JOAO MOTORISTA')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO, EVSTATUS, EVCONTROLE) values "
                "(1, 'V', 'ABC-1234', 'CARGO 816', 'D', 'K')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVMODELO) values (2, 'E', 'CACAMBA 5M')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO, EVSTATUS) values "
                "(3, 'V', 'XYZ-9999', 'STRADA', 'V')");
    }
    void TearDown() override
    {
        // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
        // disturb it. The closed forms are destroyed by the deferred deletes that follow, before
        // the main window, which the tests own and delete directly. Deleting a null pointer does
        // nothing, so a test that never opened the menu passes through here too.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<ui::Form*>(w); f && f->isVisible())
                f->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete fmPrincipal;
        delete fmJanelaIndisponivel;
        BancoJanelas::TearDown();
    }
    // The main menu's item clicked as the user does, a hidden one made visible first as the menu permissions
    // would; false when it did not run or the placeholder opened.
    static bool Menu(const char* item)
    {
        TfmPrincipal* j = CriarFmPrincipal();
        if (!j->isVisible())
            j->show();
        // The climb reaches the parents as well as the item itself, and ends at an entry whose Pai
        // is empty or cannot be found.
        for (auto* i = j->Menu.Encontrar(item); i; i = i->Pai.isEmpty() ? nullptr : j->Menu.Encontrar(i->Pai))
            i->Visivel = true;
        const bool rodou = j->Menu.Executar(item);
        // A placeholder left over from an earlier call does not count against this one as long as
        // it is hidden.
        return rodou && (!fmJanelaIndisponivel || !fmJanelaIndisponivel->isVisible());
    }
    // Close() leaves the destruction of a window pending. The tests call this before they expect
    // its global pointer to be null or open the same register again.
    static void Liberar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // T may be a base class, since findChild also matches derived types: asking for
    // QAbstractButton finds push buttons and tool buttons alike.
    template <class T> static T& Botao(QWidget& j, const char* nome)
    {
        T* b = j.findChild<T*>(nome);
        EXPECT_NE(b, nullptr) << nome;
        return *b;
    }
    static void Clica(QWidget& j, const char* nome) { Botao<QAbstractButton>(j, nome).click(); }
    static QString Texto(QWidget& j, const char* nome) { return Botao<QLineEdit>(j, nome).text(); }
    // setText() does not emit textEdited, which Qt keeps for the user's typing, so the signal is
    // sent by hand for whatever listens to it. Giving up the focus afterwards stands for leaving
    // the box.
    static void Digita(QWidget& j, const char* nome, const QString& texto)
    {
        auto& e = Botao<QLineEdit>(j, nome);
        e.setFocus();
        e.setText(texto);
        emit e.textEdited(texto);
        e.clearFocus();
    }
    // A label click as the user's.
    static void ClicaLegenda(QWidget& j, const char* nome)
    {
        // A label has no click(), so a press and a release are sent straight to it. The release
        // reports no button held, as Qt does once the last one is up.
        QWidget& l = Botao<QLabel>(j, nome);
        QMouseEvent aperta(QEvent::MouseButtonPress, QPointF(2, 2), l.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), l.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&l, &aperta);
        QApplication::sendEvent(&l, &solta);
    }
};

TEST_F(VeiculosCadastros, EmbalagemDosDoisMenusNumeradaZeradaEFormatada)
{
    ASSERT_TRUE(Menu("miPrincLojaVirtualEmbFrete"));
    ASSERT_NE(fmProdutoEmbalagem, nullptr);
    TfmProdutoEmbalagem& j = *fmProdutoEmbalagem;
    EXPECT_EQ(j.windowTitle(), "Cadastro de Embalagens");
    EXPECT_FALSE(j.IsModal());
    EXPECT_FALSE(Botao<QLineEdit>(j, "dbedCodigo").isEnabled());
    db::Query& q = dmOut->quEmbalagens;
    // The table is empty, so numbering starts at 1.
    Clica(j, "bbNovo");
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 1);
    for (const char* c : {"ALTURA", "LARGURA", "COMPRIMENTO", "PESO_CUBICO", "PESO_CAIXA", "PRECO"})
        EXPECT_EQ(q.FieldByName(c).AsVariant(), QVariant(0.0)) << c;
    // The fields are set through the dataset and read back from the boxes, which checks the
    // display formats: 1.23456 is rounded to four decimals, while 1234.5 keeps two and gains the
    // thousands point.
    q.FieldByName("ALTURA").SetAsFloat(1.23456);
    q.FieldByName("LARGURA").SetAsFloat(1234.5);
    q.FieldByName("PRECO").SetAsFloat(12.5);
    EXPECT_EQ(Texto(j, "dbedAltura"), "1,2346");
    EXPECT_EQ(Texto(j, "dbedLargura"), "1.234,50");
    EXPECT_EQ(Texto(j, "dbedPreco"), "12,50");
    Clica(j, "bbSalvar");
    // Two more packagings give the codes 1, 2 and 3, so the highest one can be deleted below.
    for (int i = 2; i <= 3; ++i) {
        Clica(j, "bbNovo");
        q.FieldByName("DESCRICAO").SetAsString(QString("CAIXA %1").arg(i));
        Clica(j, "bbSalvar");
    }
    EXPECT_EQ(Coluna("select CODIGO from EMBALAGENS order by CODIGO"), QStringList({"1", "2", "3"}));
    ASSERT_TRUE(q.Locate("CODIGO", 3));
    // The answer has to be waiting before the click, because the question is asked while the click
    // is still running.
    tela->AnswerQuestion("Sim");
    Clica(j, "bbExcluir");
    EXPECT_EQ(Conta("EMBALAGENS"), 2);
    Clica(j, "bbNovo");
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 3);   // the highest deleted is taken again
    Clica(j, "bbCancelar");
    // Stepping back from the first row must leave the register on it.
    q.First();
    Clica(j, "sbAnt");
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 1);
    Retrato(j, "embalagens");
    j.Close();
    Liberar();
    EXPECT_EQ(fmProdutoEmbalagem, nullptr);
    // The dataset belongs to dmOut and outlives the window, so q is still valid here; closing the
    // window must have closed the query as well.
    EXPECT_FALSE(q.Active());
    // the products menu's row opens the same register
    ASSERT_TRUE(Menu("miPrincProdutosEmbFrete"));
    ASSERT_NE(fmProdutoEmbalagem, nullptr);
    EXPECT_EQ(fmProdutoEmbalagem->windowTitle(), "Cadastro de Embalagens");
}

// Positions and dimensions open with no row although their tables hold one, while makes and models
// load everything. The row in each of the first two tables is what gives the zero its meaning.
TEST_F(VeiculosCadastros, RegistrosAbremVaziosOuComTodasAsLinhas)
{
    // arg() replaces both occurrences of %1, so one call fills the code and the description.
    for (int i = 1; i <= 3; ++i)
        Executa(QString("insert into AUGC24ER (ERCODIGO, ERDESCRICAO) values (%1, 'MARCA %1')").arg(i));
    // The number in the description is padded to two digits, so that text order agrees with code
    // order: unpadded, MODELO 10 would come before MODELO 2.
    for (int i = 1; i <= 20; ++i)
        Executa(QString("insert into AUGC23EN (ENCODIGO, ENDESCRICAO, ERCODIGO) values (%1, 'MODELO %2', 1)")
                    .arg(i)
                    .arg(i, 2, 10, QChar('0')));
    Executa("insert into AUGC26ES (ESCODIGO, ESDESCRICAO) values (1, 'DIANTEIRA')");
    Executa("insert into AUGC25EI (EICODIGO, EIDESCRICAO) values (1, '295/80')");
    // The window and the dataset are given as functions because the global pointers are still null
    // when this table is built. Calling janela() again after the close also shows that the pointer
    // was cleared.
    struct Caso {
        const char* item;
        const char* legenda;
        std::function<ui::Form*()> janela;
        std::function<db::Query&()> dados;
        int linhas;
        const char* primeiro;   // the key of the first row, when it has rows
    } casos[] = {
        {"miVeicPosicao", "Cadastro de Posição", [] { return fmVeicPosicao; }, [] () -> db::Query& { return dmOut->quVeicPos; }, 0, nullptr},
        {"miVeicDimensao", "Cadastro de Dimensão", [] { return fmVeicDimensao; }, [] () -> db::Query& { return dmOut->quVeicDim; }, 0, nullptr},
        {"miVeicMarca", "Cadastro de Marca", [] { return fmVeicMarca; }, [] () -> db::Query& { return dmOut->quVeicMar; }, 3, "1"},
        {"miVeicModelo", "Cadastro de Modelo", [] { return fmVeicModelo; }, [] () -> db::Query& { return dmOut->quVeicMod; }, 20, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(Menu(c.item));
        ui::Form* j = c.janela();
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->windowTitle(), QString::fromUtf8(c.legenda));
        db::Query& q = c.dados();
        // Reading to the end first keeps the count of 20 independent of how many rows the window
        // has fetched so far.
        q.FetchAll();
        EXPECT_EQ(q.RecordCount(), c.linhas);
        if (c.primeiro) {
            EXPECT_EQ(q.Fields(0).AsString(), c.primeiro);
        }
        // The picture is named after the menu item without its leading "mi", for example
        // VeicPosicao.
        Retrato(*j, QString(c.item).mid(2));
        j->Close();
        Liberar();
        EXPECT_EQ(c.janela(), nullptr);
    }
}

TEST_F(VeiculosCadastros, PosicaoPesquisadaMostraUmRegistroEGravaONovo)
{
    Executa("insert into AUGC26ES (ESCODIGO, ESDESCRICAO, ESNOMENCLATURA) values (4, 'TRASEIRA', 'TE')");
    ShowJanelaOut("fmVeicPosicao");
    ASSERT_NE(fmVeicPosicao, nullptr);
    TfmVeicPosicao& j = *fmVeicPosicao;
    // The choice is set up before the click, since the search opens and is answered inside it.
    // Escolhido() then confirms that the search was really used, and not that the row happened to
    // be there already.
    EscolhaNaPesquisa escolha("ESCODIGO", "4");
    Clica(j, "sbPesquisar");
    EXPECT_TRUE(escolha.Escolhido());
    EXPECT_EQ(Texto(j, "dbedDescricao"), "TRASEIRA");
    Clica(j, "bbNovo");
    // The next code comes from the table, 4 plus 1, and not from the single row that the search
    // brought in.
    EXPECT_EQ(dmOut->quVeicPos.FieldByName("ESCODIGO").AsInteger(), 5);
    Digita(j, "dbedDescricao", "ESTEPE");
    Clica(j, "bbSalvar");
    EXPECT_EQ(Valor("select ESDESCRICAO from AUGC26ES where ESCODIGO = 5").toString(), "ESTEPE");
}

TEST_F(VeiculosCadastros, ModeloNovoTemAsDatasDoAnoEOsItensPeloIrmao)
{
    Executa("insert into AUGC24ER (ERCODIGO, ERDESCRICAO) values (1, 'VOLKS')");
    Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO, ERCODIGO) values (3, 'CARGO 816', 1)");
    ShowJanelaOut("fmVeicModelo");
    ASSERT_NE(fmVeicModelo, nullptr);
    TfmVeicModelo& j = *fmVeicModelo;
    db::Query& q = dmOut->quVeicMod;
    // The items are opened for the current model, so the register has to stand on code 3 before
    // the button is pressed.
    ASSERT_TRUE(q.Locate("ENCODIGO", 3));
    // The items window is reached by a call to another module, which the recorder answers in its
    // place. The answer must be registered before the click, and the recorded first argument shows
    // which model was asked for.
    gravador->AnswerWith("Mor3Out70", "AbreItensModelo", true);
    Clica(j, "bbItensModelo");
    const auto chamadas = gravador->CallsOf("Mor3Out70", "AbreItensModelo");
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toInt(), 3);
    Clica(j, "bbNovo");
    // The two dates are the first of January of this year and of the next, with two-digit years:
    // in 2024 they read 01/01/24 and 01/01/25. They are computed from the current date so that the
    // test does not age.
    const int ano = QDate::currentDate().year() % 100;
    EXPECT_EQ(Texto(j, "dbedDataInicial"), QString("01/01/%1").arg(ano, 2, 10, QChar('0')));
    EXPECT_EQ(Texto(j, "dbedDataFinal"), QString("01/01/%1").arg(ano + 1, 2, 10, QChar('0')));
    EXPECT_EQ(Botao<QComboBox>(j, "dbcbOrigem").currentText(), "Nacional");
    Clica(j, "bbCancelar");
}

// Both pickers search the same table of providers and check FTIPO after the choice. A provider of
// the wrong type brings a message and leaves the field empty, so the tyre window refuses the
// driver 00007 and the repair window refuses the supplier 00003.
TEST_F(VeiculosCadastros, PneuSoAceitaFornecedorEConsertoSoMotorista)
{
    Empresa("UGPESQAVANCADA = 'S'");
    Executa("insert into AUGC22EP (EPCODIGO, EPSERIE) values (1, 'S-1')");
    ShowJanelaOut("fmVeicPneu");
    ASSERT_NE(fmVeicPneu, nullptr);
    TfmVeicPneu& p = *fmVeicPneu;
    EXPECT_EQ(p.windowTitle(), "Controle de Pneus");
    db::Query& pn = dmOut->quVeicPneu;
    ASSERT_TRUE(pn.Active());
    ASSERT_TRUE(pn.Locate("EPCODIGO", 1));
    {
        // Each choice lives in a block of its own, so the first is gone before the next search is
        // prepared.
        EscolhaNaPesquisa escolha("FCOD", "00007");
        Clica(p, "sbFornecedor");
        EXPECT_TRUE(escolha.Escolhido());
    }
    EXPECT_EQ(tela->LastMessage(), "Prestador selecionado não é do tipo Fornecedor");
    EXPECT_TRUE(pn.FieldByName("FCOD").AsString().isEmpty());
    {
        EscolhaNaPesquisa escolha("FCOD", "00003");
        Clica(p, "sbFornecedor");
    }
    EXPECT_EQ(pn.FieldByName("FCOD").AsString(), "00003");
    Clica(p, "bbSalvar");
    EXPECT_EQ(Valor("select FCOD from AUGC22EP where EPCODIGO = 1").toString(), "00003");
    Retrato(p, "pneu");

    ShowJanelaOut("fmVeicConserto");
    ASSERT_NE(fmVeicConserto, nullptr);
    TfmVeicConserto& c = *fmVeicConserto;
    EXPECT_EQ(c.windowTitle(), "Lançamento de Consertos");
    db::Query& ec = dmOut->quVeicConserto;
    Clica(c, "bbNovo");
    auto& vida = Botao<ui::DBComboBox>(c, "dbcbVida");
    vida.setCurrentIndex(vida.findText("Novo"));
    // Choosing by code moves the combo box but does not emit activated, which Qt keeps for the
    // user's choice. Sending it by hand lets the control pass the value on to the field.
    emit vida.activated(vida.currentIndex());
    {
        EscolhaNaPesquisa escolha("FCOD", "00003");
        Clica(c, "sbMotorista");
    }
    EXPECT_EQ(tela->LastMessage(), "Prestador selecionado não é do tipo Motorista");
    EXPECT_TRUE(ec.FieldByName("FOMOTORISTA").AsString().isEmpty());
    // The code is taken before saving, to find this same row in the table and to load it again.
    const int codigo = ec.FieldByName("ECCODIGO").AsInteger();
    Clica(c, "bbSalvar");
    // The table keeps the code "0" while the screen shows "Novo". Loading the row again afterwards
    // checks the way back, from the stored code to the text in both the field and the combo box.
    EXPECT_EQ(Valor(QString("select ECPNEUVIDA from AUGC27EC where ECCODIGO = %1").arg(codigo)).toString(), "0");
    dmOut->CarregaVeicConserto(codigo);
    EXPECT_EQ(ec.FieldByName("ECPNEUVIDA").DisplayText(), "Novo");
    EXPECT_EQ(vida.currentText(), "Novo");
    Retrato(c, "conserto");
}

// The window is created from its class name instead of a menu item. It still has to register
// itself in its global pointer and clear that pointer once destroyed.
TEST_F(VeiculosCadastros, TrocaDePneusSoPeloTesteDeJanelas)
{
    QWidget* w = CriaJanelaTeste("TfmVeicPneuTroca");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Troca de Pneus");
    fmVeicPneuTroca->Close();
    Liberar();
    EXPECT_EQ(fmVeicPneuTroca, nullptr);
}

TEST_F(VeiculosCadastros, ContainerModalNumeradoComAsMetragensDoTipo)
{
    // The codes are text, and the next number must come from the numeric ones: 10 plus 1 is 11. As
    // text, '9' sorts after '10' and 'A1' after both.
    Executa("insert into ACOC81PMIT (PMITCODIGO, PMITTIPO) values ('9', 'P')");
    Executa("insert into ACOC81PMIT (PMITCODIGO, PMITTIPO) values ('10', 'G')");
    Executa("insert into ACOC81PMIT (PMITCODIGO, PMITTIPO) values ('A1', 'P')");
    // The last location has to be found from either end of a protocol: A1 was placed at supplier
    // 00003, whose code is in FOCODIGO, and 9 was collected for client 00001, whose code is in
    // PMDESTINO.
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, FOCODIGO, PMCONTAINERCOLOCA, PMDESTINOTIPO, PMID) values "
            "(1, '2024-03-01', '00003', 'A1', 'F', 'M')");
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, PMCONTAINERRETIRA, PMDESTINOTIPO, PMDESTINO, PMID) values "
            "(2, '2024-03-02', '9', 'C', '00001', 'M')");
    bool modal = false;
    QStringList titulos, pequenos, grandes, locais;
    // The menu call further down does not return while the modal window is open, so the checks are
    // queued first and run inside the window's own loop. They leave their findings in the
    // variables declared outside, which are compared after the window has closed.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(fmContainer, nullptr);
        TfmContainer& j = *fmContainer;
        modal = j.IsModal();
        db::Query& q = dmOut->quContainer;
        ASSERT_TRUE(q.Locate("PMITCODIGO", "10"));
        // The measures follow the type of the current row, so each list is read right after
        // moving: 'G' offers the two large sizes and 'P' the four small ones, padded with a space
        // to line up.
        grandes = j.Metragens();
        ASSERT_TRUE(q.Locate("PMITCODIGO", "9"));
        pequenos = j.Metragens();
        locais << q.FieldByName("PMITUltimaLocalizacao").AsString();
        ASSERT_TRUE(q.Locate("PMITCODIGO", "A1"));
        locais << q.FieldByName("PMITUltimaLocalizacao").AsString();
        Clica(j, "bbNovo");
        {
            // nine characters typed: the box takes eight
            auto& codigo = Botao<QLineEdit>(j, "dbedCodigo");
            // validate() takes the text and the position by non-const reference, so both need
            // named variables. The box itself is not changed, and the record stays ready to be
            // saved with its own number.
            int pos = 0;
            QString nove = "123456789";
            EXPECT_NE(codigo.validator()->validate(nove, pos), QValidator::Acceptable);
            QString oito = "12345678";
            EXPECT_EQ(codigo.validator()->validate(oito, pos), QValidator::Acceptable);
        }
        EXPECT_EQ(q.FieldByName("PMITTIPO").AsString(), "P");
        EXPECT_EQ(Botao<QComboBox>(j, "dbcbTipo").currentText(), "Poliguindaste");
        Clica(j, "bbSalvar");
        titulos = TextosDoVisualizador([&] { Clica(j, "bbImprimir"); });
        // The printed list has the heading "Localização", yet the field's own label must read "Não
        // Disponível" once printing is over.
        EXPECT_EQ(q.FieldByName("PMITUltimaLocalizacao").DisplayLabel, "Não Disponível");
        Retrato(j, "container");
        // Closing the window ends the modal loop and lets the waiting menu call return.
        j.Close();
    });
    ASSERT_TRUE(Menu("miPrincOutroVeiculoCont"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(grandes, QStringList({"20 MTs", "30 MTs"}));
    EXPECT_EQ(pequenos, QStringList({" 5 MTs", " 7 MTs", " 9 MTs", "14 MTs"}));
    EXPECT_EQ(locais, QStringList({"CLIENTE UM", "RECICLA LTDA"}));
    EXPECT_EQ(Conta("ACOC81PMIT", "where PMITCODIGO = '11'"), 1);
    EXPECT_TRUE(titulos.join("\n").contains("Localização")) << titulos.join("\n").toStdString();
}

// A new protocol starts with a supplier as its destination and its code open for typing. Changing
// the destination type swaps the two panels, and saving locks the code.
TEST_F(VeiculosCadastros, ProtocoloNovoTrocaODestinoEGravaComCodigoFechado)
{
    Empresa("UGPESQAVANCADA = 'S'");
    ASSERT_TRUE(Menu("miPrincOutroVeiculoPMC"));
    ASSERT_NE(fmPMC, nullptr);
    TfmPMC& j = *fmPMC;
    EXPECT_EQ(j.windowTitle(), "PMC - Protocolo de Movimento de Cargas");
    EXPECT_FALSE(j.IsModal());
    db::Query& q = dmOut->quPMC;
    Clica(j, "bbNovo");
    EXPECT_FALSE(j.Codigo().isReadOnly());
    EXPECT_EQ(q.FieldByName("PMDESTINOTIPO").AsString(), "F");
    // isHidden() tells whether the panel itself was hidden, whatever the state of the widgets
    // around it.
    EXPECT_FALSE(j.DestinoFornecedor().isHidden());
    EXPECT_TRUE(j.DestinoCliente().isHidden());
    auto& tipo = Botao<ui::DBComboBox>(j, "dbcbTipoDestino");
    tipo.setCurrentIndex(tipo.findText("Cliente"));
    emit tipo.activated(tipo.currentIndex());
    EXPECT_EQ(q.FieldByName("PMDESTINOTIPO").AsString(), "C");
    EXPECT_FALSE(j.DestinoCliente().isHidden());
    EXPECT_TRUE(j.DestinoFornecedor().isHidden());
    {
        EscolhaNaPesquisa escolha("CODIGO_CLIENTE", "00001");
        Clica(j, "sbDestino");
    }
    EXPECT_EQ(q.FieldByName("PMDESTINO").AsString(), "00001");
    {
        // The container is added with the protocol already open, so the picker has to search the
        // table when it is clicked.
        Executa("insert into ACOC81PMIT (PMITCODIGO, PMITTIPO) values ('9', 'P')");
        EscolhaNaPesquisa escolha("PMITCODIGO", "9");
        Clica(j, "sbContainerRetira");
    }
    EXPECT_EQ(q.FieldByName("PMCONTAINERRETIRA").AsString(), "9");
    // SetText goes through the field's check as typed text does. An unknown container raises an
    // error, which Guard shows as the message, and the field stays empty, so the save below can go
    // on.
    ui::Guard([&] { q.FieldByName("PMCONTAINERCOLOCA").SetText("ZZ"); });   // typed and left
    EXPECT_EQ(tela->LastMessage(), "Container não cadastrado!");
    EXPECT_TRUE(q.FieldByName("PMCONTAINERCOLOCA").AsString().isEmpty());
    Clica(j, "bbSalvar");
    EXPECT_TRUE(j.Codigo().isReadOnly()) << tela->MessageTexts().join("\n").toStdString();
    const int codigo = q.FieldByName("PMCODIGO").AsInteger();
    // The three columns are joined into one value, "00001", "C" and "9". In SQL a null in any of
    // them makes the whole result null, so one comparison covers all three.
    EXPECT_EQ(Valor(QString("select PMDESTINO || PMDESTINOTIPO || PMCONTAINERRETIRA from ACOC81PM where PMCODIGO = %1")
                        .arg(codigo))
                  .toString(),
              "00001C9");
    Retrato(j, "pmc");

    // an entry of a purchase order stays unsaved until "Salvar"
    const int antes = Conta("ACOC81PM");
    // The supplier, the order number and the weight go into the window that is already open. The
    // count of rows taken just before shows that nothing reaches the table until the save, which
    // adds exactly one.
    dmOut->InserirPMCOrdemCompra("00003", 45, 12.5);
    EXPECT_EQ(Texto(j, "dbedOrdemCompra"), "45");
    EXPECT_EQ(q.FieldByName("FOCODIGO").AsString(), "00003");
    EXPECT_DOUBLE_EQ(q.FieldByName("PMPESO").AsFloat(), 12.5);
    EXPECT_EQ(Conta("ACOC81PM"), antes);
    Clica(j, "bbSalvar");
    EXPECT_EQ(Conta("ACOC81PM"), antes + 1);
}

TEST_F(VeiculosCadastros, ProtocoloPesquisadoELegendasQueAbremJanelas)
{
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, PMDESTINOTIPO, PMID, PMPESO) values "
            "(12, '2024-03-10', 1, 'F', 'M', 777)");
    ShowJanelaOut("fmPMC");
    ASSERT_NE(fmPMC, nullptr);
    TfmPMC& j = *fmPMC;
    {
        EscolhaNaPesquisa escolha("PMCODIGO", "12");
        Clica(j, "sbPesquisar");
        EXPECT_TRUE(escolha.Escolhido());
    }
    EXPECT_EQ(dmOut->quPMC.FieldByName("PMCODIGO").AsInteger(), 12);
    EXPECT_TRUE(j.Codigo().isReadOnly());
    // Reached from this label the container window is not modal, unlike from the main menu, so the
    // test can carry on in line without a timer.
    ClicaLegenda(j, "laContainerRetira");
    ASSERT_NE(fmContainer, nullptr);
    EXPECT_FALSE(fmContainer->IsModal());
    EXPECT_TRUE(fmContainer->isVisible());
    fmContainer->Close();
    Liberar();
}

} // namespace
