// The insertion rows of the characteristic tree, enabled by the types the product already uses, and a new count
// by location with its first open pass.
#include "RegistroProduto.h"
#include "auxiliary/uDataOut.h"
#include "auxiliary/uDmOut.h"
#include "catalogue/uProdutoArvoreVariantesInterno.h"
#include "catalogue/uProdutoContagemLocal.h"

namespace {

// ---------------------------------------------------------------- insertion rows of the tree

class LinhasDeInsercao : public RegistroProduto {
protected:
    // Inserts the base class's rows first, then three types, one characteristic for each type and
    // the product PAI. It adds nothing to ACEC11CP, so a test that needs variants inserts them
    // itself.
    void LinhasDeTodoCaso() override
    {
        RegistroProduto::LinhasDeTodoCaso();
        for (const char* t : {"(1, 'COR', 1)", "(2, 'TAMANHO', 2)", "(3, 'BRILHO', 3)"})
            Executa(QString("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values ") + t);
        // The third value ties the characteristic to its type: 11 belongs to type 1, 21 to type 2
        // and 31 to type 3.
        for (const char* c : {"(11, 'AZUL', 1)", "(21, 'P', 2)", "(31, 'FOSCO', 3)"})
            Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO) values ") + c);
        Produto("PAI", "PRODUTO PAI");
    }
    // Rebuilds the rows for PAI on each call, so a test must insert its variants before calling
    // this.
    TArvoreVariantes& Arvore()
    {
        AbreArvore();
        P().CarregarProduto("PAI");
        TArvoreVariantes* a = TArvoreVariantes::Atual();
        EXPECT_NE(a, nullptr);
        a->RecriaLinhas();
        return *a;
    }
    // A missing control records a failure and counts as disabled. Qt also reports a widget as
    // disabled when a parent is, so the answer covers the boxes around it too.
    static bool Habilitado(TArvoreVariantes& a, const QString& nome)
    {
        QWidget* w = a.Controle(nome);
        EXPECT_NE(w, nullptr) << nome.toStdString();
        return w && w->isEnabled();
    }
    // Sums up the rows as text, one "type:flags" group for each: M when cbTipoCaract plus the type
    // number is enabled, G when cbTipoCaractGrade is, and "-" in place of either. Type 2 with both
    // combos disabled gives "2:--". The order of TiposDasLinhas is kept, so a comparison checks
    // that too.
    static QString Linhas(TArvoreVariantes& a)
    {
        QStringList r;
        for (int t : a.TiposDasLinhas())
            r << QString("%1:%2%3").arg(t)
                     .arg(Habilitado(a, "cbTipoCaract" + QString::number(t)) ? "M" : "-")
                     .arg(Habilitado(a, "cbTipoCaractGrade" + QString::number(t)) ? "G" : "-");
        return r.join(' ');
    }
};

TEST_F(LinhasDeInsercao, ProdutoSemVariantesHabilitaTodasAsLinhas)
{
    TArvoreVariantes& a = Arvore();
    // type order, then description
    EXPECT_EQ(a.TiposDasLinhas(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(Linhas(a), "1:MG 2:MG 3:MG");
    for (const char* g : {"GbInsercaoManual", "GbInsercaoporGrade"})
        EXPECT_TRUE(Habilitado(a, g)) << g;
}

TEST_F(LinhasDeInsercao, SoOsTiposQueOProdutoJaUsa)
{
    // variants of types 1 and 3 only
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, CPNIVEL, PRCODIGONOVO) values (1, 'PAI', 11, 1, 'PAI01')");
    // CARCODIGO 31 is of type 3 and 11, above, of type 1. Both rows carry the same PRCODIGONOVO,
    // and type 2 is left without a row.
    Executa("insert into ACEC11CP (CPCODIGO, PRCODIGO, CARCODIGO, CPNIVEL, PRCODIGONOVO) values (2, 'PAI', 31, 1, 'PAI01')");
    TArvoreVariantes& a = Arvore();
    // The row of the unused type stays in the list; only its two combos are disabled.
    EXPECT_EQ(Linhas(a), "1:MG 2:-- 3:MG");
    // the search box is not disabled with its row
    EXPECT_TRUE(Habilitado(a, "edTipoCaractGrade2"));
}

// ---------------------------------------------------------------- count by location

class ContagemPorLocal : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // Set before a test opens the window; a test that needs another value overwrites it before
        // calling Abre.
        Empresa("PRCONTAGEM = 'P'");
    }
    void TearDown() override
    {
        // Has to come before close(), which may ask something the test has not scripted.
        tela->CancelUnscripted = true;
        if (FmProdutoContagemLocal)
            FmProdutoContagemLocal->close();
        // A deletion postponed with deleteLater runs here, while what the base TearDown takes down
        // still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoCatalogo::TearDown();
    }
    TFmProdutoContagemLocal& Abre()
    {
        ShowJanelaOut("fmProdutoContagem");
        EXPECT_NE(FmProdutoContagemLocal, nullptr);
        return *FmProdutoContagemLocal;
    }
    db::Query& Cab() { return dmOut->QuContProd; }
};

TEST_F(ContagemPorLocal, NovaContagemSalvaJaTemADetalhe1Aberta)
{
    TFmProdutoContagemLocal& f = Abre();
    f.bbNovoClick();
    EXPECT_EQ(Cab().FieldByName("CTSTATUS").AsString(), "A");
    EXPECT_EQ(Cab().FieldByName("CTVALIDAPOSIONAMENTO").AsString(), "N");   // PRCONTAGEM "P"
    EXPECT_EQ(Cab().FieldByName("CTDATACADASTRO").AsDateTime().date(), QDate::currentDate());
    f.bbSalvarClick();
    // Read only after saving, because the checks below look for this code in the tables and no
    // longer in the open record.
    const int codigo = Cab().FieldByName("CTCODIGO").AsInteger();
    EXPECT_EQ(Conta("ACEM16CT", QString("where CTCODIGO = %1 and CTSTATUS = 'A'").arg(codigo)), 1);
    EXPECT_EQ(Conta("ACEM16CTDT", QString("where CTCODIGO = %1").arg(codigo)), 1);
    // With the count above, this shows that the single detail row is number 1 and has status "A".
    EXPECT_EQ(Conta("ACEM16CTDT", QString("where CTCODIGO = %1 and CTDTNUMERO = 1 and CTDTSTATUS = 'A'").arg(codigo)),
              1);
}

TEST_F(ContagemPorLocal, ComValidacaoDePosicaoANovaContagemJaValida)
{
    Empresa("PRCONTAGEM = 'V'");
    TFmProdutoContagemLocal& f = Abre();
    f.bbNovoClick();
    EXPECT_EQ(Cab().FieldByName("CTVALIDAPOSIONAMENTO").AsString(), "S");
    // Drops the unsaved record before TearDown closes the window.
    f.bbCancelarClick();
}

} // namespace
