// The satellite tabs: the preferred supplier's kind, the supplier rows' pickers and operation taxes, what
// leaving a tab does to a pending row, the application rows (type of the current row, inactive rows, the
// model lists of the window) and the rename of the similarity rows with the supplier's code.
#include "BancoCatalogo.h"
#include "core/uSessao.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "support/EscolhaNaPesquisa.h"
#include <QColor>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The fixture gives each test one product, 00000000001, whose supplier code is ABC-1. Abre1 opens
// the window and loads that product, and it has to run before Aba, which looks up the tabs of the
// open window. Changing the current tab is what saves or discards a pending row, so the tests use
// Aba both to reach a tab and to leave one.
class SatelitesProduto : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Produto("00000000001", "BROCA", "UNIDADE_MEDIDA, PRCODIGOFORNECEDOR", "'PC', 'ABC-1'");
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        if (HasFatalFailure())
            return;
    }

public:
    void Aba(const char* aba) { Controle<QTabWidget>("pcProduto")->setCurrentWidget(Controle(aba)); }
    TfmProduto& Abre1()
    {
        TfmProduto& f = Abre();
        P().CarregarProduto("00000000001");
        return f;
    }
};

TEST_F(SatelitesProduto, FornecedorPreferencialSoDoTipoFornecedorOuImportador)
{
    Abre1();
    // The partner is chosen before the click, because the click opens the search and needs its
    // answer ready.
    EscolheParceiro("FABRICANTE TRES");
    Clica("sbPesqFornec");
    EXPECT_EQ(tela->LastMessage(), "Prestador selecionado não é do tipo Fornecedor");
    EXPECT_TRUE(Q().FieldByName("COD_FORNECEDOR").AsString().isEmpty());
    // The second pass runs with the first partner already in the field, so it also shows that a
    // valid choice replaces the earlier one.
    for (const auto& [nome, codigo] : {std::pair{"IMPORTADORA UM", "00001"}, {"FORNECEDOR DOIS", "00002"}}) {
        EscolheParceiro(nome);
        Clica("sbPesqFornec");
        EXPECT_EQ(Q().FieldByName("COD_FORNECEDOR").AsString(), codigo);
    }
}

TEST_F(SatelitesProduto, LinhaDeFornecedorTomaQualquerParceiroEOsImpostosDaOperacao)
{
    TfmProduto& f = Abre1();
    Aba("tsFornecedores");
    db::Query& forn = P().quProdXForn;
    ASSERT_TRUE(forn.Active());
    dmGlobal->InserirRegistro(forn);
    EscolheParceiro("FABRICANTE TRES");
    // The handler is called directly with the column's field name, which decides what is searched:
    // FORNECEDOR looks for a partner, FICOD_OP for an operation.
    f.dbgdProdutoFornecedoresEditButtonClick("FORNECEDOR");
    EXPECT_EQ(forn.FieldByName("FORNECEDOR").AsString(), "00003") << "the grid's column takes any partner";
    {
        EscolhaNaPesquisa escolha("COD_OP", "1102");
        f.dbgdProdutoFornecedoresEditButtonClick("FICOD_OP");
        // Without this check, a search that was not opened would show up only later, as a wrong
        // value.
        EXPECT_TRUE(escolha.Escolhido());
    }
    EXPECT_EQ(forn.State(), db::DataSetState::dsBrowse) << "posted at once";
    const QString linha = "from AUGM2101 where PRODUTO = '00000000001' and FORNECEDOR = '00003'";
    EXPECT_EQ(Valor("select FICOD_OP " + linha).toString(), "1102");
    // Nobody typed the 18 and the 5; they come with operation 1102 when it is chosen.
    EXPECT_EQ(Valor("select FIPRODUTOICMS " + linha).toDouble(), 18);
    EXPECT_EQ(Valor("select FIPRODUTOISSQN " + linha).toDouble(), 5);
}

TEST_F(SatelitesProduto, SairDeFornecedoresSalvaESairDeAplicacaoDescarta)
{
    Empresa("PRAPLICACAO = 'S'");
    Executa("insert into ACEC17PN (PNCODIGO, PNCODIGOSINONIMO, PNDESCRICAO) values (1, 0, 'PNEU')");
    Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (7, 'GOL')");
    // PRAPATIVO 'N' makes this the inactive row that the silver background below is checked on,
    // and its type 1 is what the new row must inherit.
    Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO, PNCODIGO, ENCODIGO, PRAPATIVO) "
            "values (1, '00000000001', 1, 7, 'N')");
    Abre1();
    Aba("tsFornecedores");
    db::Query& forn = P().quProdXForn;
    dmGlobal->InserirRegistro(forn);
    // The row is left pending on purpose: no post or save follows, so the count of 1 after the
    // change of tab can only come from leaving the tab.
    forn.FieldByName("FORNECEDOR").SetAsString("00002");
    Aba("tsAplicacao");
    EXPECT_EQ(Conta("AUGM2101", "where PRODUTO = '00000000001' and FORNECEDOR = '00002'"), 1);

    // the application lists: the window's own model list, the type of the current row for a new one
    EXPECT_EQ(Controle<QComboBox>("dblcAplicModelo")->count(), 1);
    ASSERT_NE(fmProduto->ModeloAplicacao(), nullptr);
    ui::DBGrid* grade = Controle<ui::DBGrid>("dbgdProdutoAplic");
    // The colour is asked from the grid's model through the background role, so nothing has to be
    // painted for the check.
    const QColor fundo = grade->model()->data(grade->model()->index(0, 0), Qt::BackgroundRole).value<QColor>();
    EXPECT_EQ(fundo, QColor(192, 192, 192)) << "an inactive application is silver";
    Clica("bbAplicacaoIncluir");
    db::Query& aplic = P().quProdAplic;
    EXPECT_EQ(aplic.State(), db::DataSetState::dsInsert);
    // The new row has not been given a type by the test; the 1 is taken from the application that
    // was current before the insert.
    EXPECT_EQ(aplic.FieldByName("PNCODIGO").AsInteger(), 1);
    Aba("tsFornecedores");
    EXPECT_EQ(aplic.State(), db::DataSetState::dsBrowse);
    // The one row left is the one inserted by SQL, so the pending application was dropped and not
    // stored.
    EXPECT_EQ(Conta("ACEC11PRAP"), 1);
}

TEST_F(SatelitesProduto, ItensDoModeloEscolhido)
{
    Empresa("PRAPLICACAO = 'S'");
    Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (7, 'GOL')");
    Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (8, 'UNO')");
    Executa("insert into AUGC23ENIT (ENITCODIGO, ENCODIGO, ENITDESCRICAO) values (1, 7, 'PORTA')");
    // CAPO is stored after PORTA but expected before it, which shows that the list is ordered by
    // description and not by code.
    Executa("insert into AUGC23ENIT (ENITCODIGO, ENCODIGO, ENITDESCRICAO) values (2, 7, 'CAPO')");
    Executa("insert into AUGC23ENIT (ENITCODIGO, ENCODIGO, ENITDESCRICAO) values (3, 8, 'RODA')");
    TfmProduto& f = Abre1();
    Aba("tsAplicacao");
    Clica("bbAplicacaoIncluir");
    auto* modelo = Controle<ui::DBLookupComboBox>("dblcAplicModelo");
    modelo->SetKeyValue(7);
    // Setting the key by code moves no focus, so the exit handler that fills the item list is
    // called by hand.
    f.dblcAplicModeloExit();
    auto* itens = Controle<QComboBox>("dblcAplicItemModelo");
    // Two entries mean that RODA, an item of model 8, is left out; the fatal form also protects
    // the itemText calls below.
    ASSERT_EQ(itens->count(), 2);
    EXPECT_EQ(itens->itemText(0), "CAPO");
    EXPECT_EQ(itens->itemText(1), "PORTA");
    Clica("bbCancelar");
}

TEST_F(SatelitesProduto, CodigoDoFornecedorRenomeiaAsSimilaridadesDoProduto)
{
    Empresa("UGUTILIZAINTEGRA = 'A'");
    // Only the first row carries the product's own supplier code; XYZ is there to show that other
    // codes are left alone.
    for (const auto& [s, c] : {std::pair{1, "ABC-1"}, {2, "XYZ"}})
        Executa(QString("insert into ACEC11PRPR (PRPRSEQUENCIA, PRCODIGO, PRPRCODIGOFABRICANTE) values (%1, "
                        "'00000000001', '%2')")
                    .arg(s)
                    .arg(c));
    Produto("00000000002", "OUTRO", "PRCODIGOFORNECEDOR", "'QQQ'");
    Abre();
    // Another product is loaded first, so a previous code kept from that load would be QQQ. The
    // rename has to start from ABC-1, the code of the product now open.
    P().CarregarProduto("00000000002");
    P().CarregarProduto("00000000001");
    bGravaLog = true;
    auto* edit = Controle<QLineEdit>("dbedCodFornec");
    emit edit->editingFinished();   // left with the code unchanged
    QFile trace(ArquivoLogAtual());
    const QString lido = trace.open(QIODevice::ReadOnly) ? QString::fromUtf8(trace.readAll()) : QString();
    EXPECT_FALSE(lido.contains("update ACEC11PRPR")) << "no statement";
    bGravaLog = false;

    Q().Edit();
    Q().FieldByName("PRCODIGOFORNECEDOR").SetText("ABC-2");
    // The signal is emitted without a focus event before it, so the old code must be known from
    // the load and not from entering the field.
    emit edit->editingFinished();   // left without a click in it first
    Clica("bbSalvar");
    EXPECT_EQ(Coluna("select PRPRCODIGOFABRICANTE from ACEC11PRPR order by PRPRSEQUENCIA").join(","), "ABC-2,XYZ");
}

TEST_F(SatelitesProduto, EmitenteDaDescricaoAlternativaPeloTipoEscolhido)
{
    TfmProduto& f = Abre1();
    Aba("tsDescAlt");
    db::Query& desc = P().quProdDesc;
    ASSERT_TRUE(desc.Active());
    dmGlobal->InserirRegistro(desc);
    desc.FieldByName("DADESCRICAO").SetAsString("BROCA DO FORNECEDOR");
    // Both answers are prepared before the button: first the kind of partner, then the partner
    // itself.
    tela->AnswerQuestion("Fornecedores", "clientes ou fornecedores");
    EscolheParceiro("FORNECEDOR DOIS");
    f.dbgdProdutoDescAltEditButtonClick("DACODIGOEMITENTE");
    EXPECT_EQ(desc.FieldByName("DACODIGOEMITENTE").AsString(), "00002");
    dmGlobal->SalvarAlteracoes(desc);
    // The answer to the question is stored too: F for a supplier, ahead of the partner's code
    // 00002.
    EXPECT_EQ(Valor("select DAIDENTIFICADOR || DACODIGOEMITENTE from ACEC11DA where PRCODIGO = '00000000001'").toString(),
              "F00002");
}

} // namespace
