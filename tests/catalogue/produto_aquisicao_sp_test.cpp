// The procedure-based calculation window on the user's own rows of ACEM14MCSP: fields from the table's columns,
// the per-row procedure runs, the calculation types file and "&Novo".
#include "BancoCatalogo.h"
#include "catalogue/uProdutoAquiSPConfig.h"
#include "catalogue/uProdutoAquiSPPesq.h"
#include "catalogue/uProdutoAquisicaoSP.h"
#include "platform/ui/DBGrid.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "schema/Esquema.h"
#include "schema/catalogue/custo_venda.h"
#include "shared/uGlobal.h"
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Runs the calculation window, its column-action window and the product picker against a test
// database, and judges them mainly by the rows and files they leave behind. SetUp seeds one
// ACEM14MCSP row for the logged-in user and one for PRECO2, so a statement that forgets the user
// shows up in the second row. Answers are queued on tela before the click or key that asks for
// them, because the handlers finish inside that call. The picker test builds its own window and
// never calls Abre.
class JanelaAquisicaoSP : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        schema::Contexto c;
        c.Database1 = &dm->Database1;
        c.IBTransaction1 = &dm->IBTransaction1;
        c.Trans_up = &dm->Trans_up;
        schema::Esquema e(c);
        schema::CriarStoredProcedureCMV(e);
        // The procedure is committed before the window runs it; the retaining form keeps the same
        // transaction usable for the inserts that follow.
        dm->IBTransaction1.CommitRetaining();
        Produto("S1", "SERRA", "PCO_VENDA", "60");
        const QString colunas = "(SPCOD, MCUSUARIO, PRCODIGO, ITMELOCAL, MCVALORCOMPRA, MCQUANTIDADE, DESCONTO, "
                                "VALOR_IPI, VALOR_ICMS, VALOR_FRETE_RATEADO, MCLUCROPERCENTUAL)";
        // The owner is stored in upper case, the form in which the tests also look up the user's
        // rows.
        Executa("insert into ACEM14MCSP " + colunas + " values (1, '" + IbUserName.toUpper() +
                "', 'S1', '01', 50, 2, 10, 10, 12, 4, 25)");
        // Price and margin are filled in here too, so a calculation that ran over this row would
        // leave a visible cost instead of nothing.
        Executa("insert into ACEM14MCSP " + colunas + " values (2, 'PRECO2', 'S1', '01', 80, 1, 0, 0, 0, 0, 10)");
    }
    void TearDown() override
    {
        // Runs before the base fixture's own teardown. Deleting a null pointer does nothing, which
        // covers a test that opened no window.
        delete FmProdutoAquisicaoSP;
        BancoCatalogo::TearDown();
    }
    // Opens the window by its class name and hands back the global instance. The check inside is
    // an EXPECT because gtest's ASSERT macros need a function that returns void.
    TFmProdutoAquisicaoSP& Abre()
    {
        AbrirJanelaModulo("TFmProdutoAquisicaoSP", ModoJanela::PrimeiroUso, "Cálculo de Preços");
        EXPECT_NE(FmProdutoAquisicaoSP, nullptr);
        if (!FmProdutoAquisicaoSP->isVisible())
            FmProdutoAquisicaoSP->show();
        return *FmProdutoAquisicaoSP;
    }
    // Reads one column of one row straight from the table. The column name is pasted into the text
    // because SQL cannot bind an identifier; a NULL comes out as 0.
    double Sp(const QString& coluna, int spcod)
    {
        return Valor(QString("select %1 from ACEM14MCSP where SPCOD = %2").arg(coluna).arg(spcod)).toDouble();
    }
};

TEST_F(JanelaAquisicaoSP, CalculaEAtualizaSoAsLinhasDoUsuario)
{
    TFmProdutoAquisicaoSP& f = Abre();
    EXPECT_EQ(f.windowTitle(), "Cálculo de Custo de Aquisição e Venda de Produtos");
    ASSERT_EQ(f.quPesqCalc.RecordCount(), 1) << "another user's row is not shown";
    EXPECT_EQ(f.quPesqCalc.FieldByName("PRCODIGO").DisplayLabel, "Cód. Produto");
    EXPECT_EQ(f.quPesqCalc.FieldByName("DESCRICAO").DisplayLabel, "Descrição Produto");
    // The lookup goes from the caption the user sees back to the column name; the column actions
    // name their auxiliary field by that caption.
    EXPECT_EQ(f.GetFieldbyDisplay("Quantidade Comprada"), "MCQUANTIDADE");
    EXPECT_EQ(f.TiposCalculo(), QStringList{"0 - Padrão"});

    // click() runs the connected slot before it returns, so the results can be read on the next
    // line.
    f.findChild<QPushButton*>("btnCalcular")->click();
    EXPECT_NEAR(Sp("MCCMV", 1), 58, 1e-6);
    // The 25 percent margin on the cost: 58 * 1.25 = 72.5.
    EXPECT_NEAR(Sp("MCVALORVENDA", 1), 72.5, 1e-6);
    EXPECT_NEAR(Sp("VALOR_PE", 1), 72.5, 1e-6);
    // SetUp's insert left MCCMV out for this row, so 0 means that nothing was written to it.
    EXPECT_NEAR(Sp("MCCMV", 2), 0, 1e-6) << "PRECO2's row untouched";

    f.findChild<QPushButton*>("btnAtVenda")->click();
    EXPECT_EQ(tela->LastMessage(), "Atualização realizada com sucesso!");
    // The product was created at 60, so 72.5 can only have come from the calculated row.
    EXPECT_NEAR(Valor("select PCO_VENDA from ACEC1101 where CODIGO = 'S1'").toDouble(), 72.5, 1e-6);

    // F10: a new calculation type kept in the program folder's file; a blank name adds nothing
    tela->AnswerText("Margem Fixa");
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    // sendEvent delivers synchronously and leaves ownership with the caller, so the same stack
    // event can be sent again below.
    QCoreApplication::sendEvent(&f, &f10);
    EXPECT_EQ(LerLinhasArquivo(ArquivoPrograma("CalculoCustoSP.ini")), (QStringList{"0 - Padrão", "1 - Margem Fixa"}));
    // The type just added becomes the selected one: the list held only number 0, so the new entry
    // gets 1.
    EXPECT_EQ(f.TipoCalculo(), 1);
    tela->AnswerText("  ");
    QCoreApplication::sendEvent(&f, &f10);
    EXPECT_EQ(f.TiposCalculo().size(), 2);

    tela->AnswerQuestion("Sim", "excluir todos os itens");
    f.findChild<QPushButton*>("btnNovo")->click();
    EXPECT_TRUE(f.quPesqCalc.IsEmpty());
    EXPECT_EQ(Conta("ACEM14MCSP", "where MCUSUARIO = 'PRECO2'"), 1);
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(JanelaAquisicaoSP, AcoesDeColuna)
{
    const QString u = IbUserName.toUpper();
    // Brings the user's quantities to 1, 1 and 2, a total of 4 that divides 100 evenly.
    Executa("update ACEM14MCSP set MCQUANTIDADE = 1 where SPCOD = 1");
    Executa("insert into ACEM14MCSP (SPCOD, MCUSUARIO, PRCODIGO, MCQUANTIDADE) values (3, '" + u + "', 'S1', 1)");
    Executa("insert into ACEM14MCSP (SPCOD, MCUSUARIO, PRCODIGO, MCQUANTIDADE) values (4, '" + u + "', 'S1', 2)");
    TFmProdutoAquisicaoSP& f = Abre();
    // The columns are added before PreencheAcoes, so that each field used below can be located in
    // cdsCalculo.
    for (const char* campo : {"MCQUANTIDADE", "VALOR_FRETE_RATEADO", "MCLUCROPERCENTUAL", "VALOR_II"})
        f.Grade().AddColumn(campo);
    f.PreencheAcoes();
    db::MemTable& cds = FmProdutoAquiSPConfig->cdsCalculo;
    // Fills in one field's row as a user would in the grid. The ASSERT leaves only this lambda,
    // not the test, so a missing field is reported and the remaining actions still run.
    auto acao = [&](const char* campo, int a, const QString& valor, const QString& auxiliar = {}) {
        ASSERT_TRUE(cds.Locate("CampoBanco", campo)) << campo;
        cds.Edit();
        cds.FieldByName("acao").SetAsString(kAcoesCalculoSP[a]);
        cds.FieldByName("Valor").SetAsString(valor);
        cds.FieldByName("CampoAuxiliar").SetAsString(auxiliar);
        cds.Post();
    };
    // in table order: the freight by quantity (1, 1, 2), the margin as typed, a total of 0 refused once
    acao("VALOR_FRETE_RATEADO", 2, "100", "Quantidade Comprada");
    acao("MCLUCROPERCENTUAL", 3, "12,5");
    // The auxiliary field is the column itself, which no insert filled: its total is 0 and there
    // is nothing to share by.
    acao("VALOR_II", 2, "10", "Valor II");
    FmProdutoAquiSPConfig->DefineSalvarUltima(true);
    FmProdutoAquiSPConfig->btnAcaoClick();
    // Shares are 100 * 1/4, 100 * 1/4 and 100 * 2/4. The cast fixes two decimals so that the rows
    // compare as text.
    EXPECT_EQ(Coluna("select cast(VALOR_FRETE_RATEADO as numeric(9, 2)) from ACEM14MCSP where MCUSUARIO = '" + u + "' order by SPCOD"),
              (QStringList{"25.00", "25.00", "50.00"}));
    EXPECT_EQ(Coluna("select cast(MCLUCROPERCENTUAL as numeric(9, 2)) from ACEM14MCSP where MCUSUARIO = '" + u + "' order by SPCOD"),
              (QStringList{"12.50", "12.50", "12.50"}));
    // Once rather than three times: a zero total stops the action as a whole, not row by row.
    EXPECT_EQ(tela->MessageTexts().count("Não foi possível executar a ação"), 1);
    EXPECT_NEAR(Valor("select VALOR_FRETE_RATEADO from ACEM14MCSP where SPCOD = 2").toDouble(), 0, 1e-9);
    const QStringList arquivo = LerLinhasArquivo(ArquivoPrograma("fmconfigSP.ini"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(arquivo.first(), "Sim");
    // The line keeps the field, the action and the auxiliary caption, but not the typed 100.
    EXPECT_TRUE(arquivo.contains(
        "Valor Frete Rateado;VALOR_FRETE_RATEADO;2 - Ratear proporcionalmente o valor entre os itens pelo campo "
        "auxiliar;Quantidade Comprada;"));

    // the actions come back from the file, the typed values do not; equal shares; a number with a point is none
    f.PreencheAcoes();
    ASSERT_TRUE(cds.Locate("CampoBanco", "VALOR_FRETE_RATEADO"));
    EXPECT_EQ(cds.FieldByName("Valor").AsString(), "0");
    EXPECT_EQ(cds.FieldByName("acao").AsString().left(1), "2");
    // Action 1 ignores quantities: 90 over three rows is 30 each.
    acao("VALOR_FRETE_RATEADO", 1, "90");
    acao("MCLUCROPERCENTUAL", 3, "12.5");
    // Takes this column's refused action out of the run, so its message cannot add to the count
    // below.
    acao("VALOR_II", 0, "0");
    // Drops the message of the first run; otherwise the count would be 4 instead of 3.
    tela->Clear();
    FmProdutoAquiSPConfig->DefineSalvarUltima(false);
    FmProdutoAquiSPConfig->btnAcaoClick();
    EXPECT_EQ(Coluna("select cast(VALOR_FRETE_RATEADO as numeric(9, 2)) from ACEM14MCSP where MCUSUARIO = '" + u + "' order by SPCOD"),
              (QStringList{"30.00", "30.00", "30.00"}));
    EXPECT_EQ(tela->MessageTexts().count("Não foi possível executar a ação"), 3) << "one per row that refused it";
    // With saving turned off the file is rewritten to this single line, and the actions stored
    // earlier are gone.
    EXPECT_EQ(LerLinhasArquivo(ArquivoPrograma("fmconfigSP.ini")), QStringList{"Não"});
}

TEST_F(JanelaAquisicaoSP, SeletorDeProdutos)
{
    Produto("C1", "CAIXA D'AGUA");
    Produto("C2", "ABC PARAFUSO");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (1, 'VAREJO')");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (2, 'ATACADO')");
    // Two bands for C2 and none for C1, which the picker still lists once.
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values (1, 'C2', 1)");
    Executa("insert into ACEC11PD (PDSEQUENCIA, PRCODIGO, PXCODIGO) values (2, 'C2', 2)");
    // Removes both rows from SetUp so that the counts start at zero.
    Executa("delete from ACEM14MCSP");
    TfmProdutoAquiSPPesq p;
    // Conditions are rows of cdsInclusao and stay set between searches, so a later step must
    // overwrite or blank an earlier one.
    auto condicao = [&](const char* campo, const QString& valor, const QString& metodo) {
        ASSERT_TRUE(p.cdsInclusao.Locate("Campo", QString::fromUtf8(campo))) << campo;
        p.cdsInclusao.Edit();
        p.cdsInclusao.FieldByName("valor").SetAsString(valor);
        p.cdsInclusao.FieldByName("metodo").SetAsString(metodo);
        p.cdsInclusao.Post();
    };
    p.btnIncluirClick();
    EXPECT_EQ(Conta("ACEM14MCSP"), 0) << "no search, nothing inserted";

    condicao("Descrição Produto", "ABC", "Começando por");
    p.btnPesquisarClick();
    // The fragment starts with "and", so it can be appended to a where clause that already exists.
    EXPECT_EQ(p.sFiltro, " and pd.DESCRICAO like 'ABC%'");
    EXPECT_EQ(p.quProdutos.RecordCount(), 2) << "one line per band";
    p.dbgdProdutosDblClick();
    EXPECT_EQ(Conta("ACEM14MCSP", "where PRCODIGO = 'C2'"), 2);

    // The apostrophe would end the SQL literal early unless it is escaped; finding C1 shows that
    // it is searched as text.
    condicao("Descrição Produto", "D'AGUA", "Contendo");
    p.btnPesquisarClick();
    ASSERT_EQ(p.quProdutos.RecordCount(), 1);
    EXPECT_EQ(p.quProdutos.FieldByName("CODIGO").AsString(), "C1");
    p.btnIncluirClick();
    EXPECT_EQ(Conta("ACEM14MCSP", "where PRCODIGO = 'C1'"), 1);

    // Blanks the description so that the band code is the only condition left.
    condicao("Descrição Produto", "", "Contendo");
    // Letters for a numeric code: the search ends in a message and the dataset stays closed, so no
    // result of the previous search remains.
    condicao("Código Faixa", "abc", "Igual");
    p.btnPesquisarClick();
    EXPECT_EQ(tela->LastMessage(), "Não foi possível realizar a pesquisa");
    EXPECT_FALSE(p.quProdutos.Active());
}

} // namespace
