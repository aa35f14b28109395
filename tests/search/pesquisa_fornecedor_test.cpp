// The partner search window: the kind preset from the caller's letter, the column and match modes with the
// typed text bound, numeric codes under the customer-specific option, the product lines, F3, the partner
// filter of the register and the hand-over to the generic search.
#include "support/ApoioBusca.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "search/uPesquisaFornecedor.h"
#include "search/uPesquisaGeral.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

using teste::Filho;
using teste::Roteiro;

// Drives the partner search window through its real controls and compares the codes shown in the
// grid and the code and kind handed back. Busca types a text, clicks the search button and returns
// the codes through Codigos; Marca switches the kind, column or match mode between searches.
// Settings made in a step stay in force for the later searches of the same window, so their order
// matters. The seeded partners differ in kind, branch and classification, and one has a product
// line.
class PesquisaFornecedor : public teste::SessaoBusca {
protected:
    void LinhasDeTodoCaso() override
    {
        // Four names contain SILVA, and the one with classification '5' is the inactive one. Just
        // the first two partners have a branch, and the code 'A1B2C' is there to upset a numeric
        // comparison.
        for (const char* sql :
             {"insert into AUGC0501 (FCOD, FTIPO, FNOME, FLOCAL) values ('00012', 'F', 'JOAO SILVA', '01')",
              "insert into AUGC0501 (FCOD, FTIPO, FNOME, FLOCAL) values ('A1B2C', 'F', 'ANA SILVA', '02')",
              "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00020', 'T', 'CARLOS SILVA TRANSPORTES')",
              "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00030', 'V', 'PAULO VENDAS')",
              "insert into AUGC0501 (FCOD, FTIPO, FNOME, FOCLASSIFICACAO) values ('00040', 'F', 'INATIVO SILVA', '5')",
              "insert into AUGC05LB (LBCODIGO, FOCODIGO, LBDESCRICAO) values (1, '00012', 'PARAFUSOS')"})
            Executa(QString::fromUtf8(sql));
    }
    static void Marca(QWidget* d, const QString& nome) { Filho<QRadioButton>(d, nome)->setChecked(true); }
    static QStringList Codigos(QWidget* d)
    {
        db::DataSet* ds = Filho<ui::DBGrid>(d, "dbgdPesquisaFornecedor")->DataSet();
        QStringList r;
        // No dataset, a closed one and a search without hits all give an empty list.
        if (!ds || !ds->Active())
            return r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName("FCOD").AsString();
        // The loop ends past the last row. Going back to the first makes it the current one, which
        // is the row a following F3 hands over.
        ds->First();
        return r;
    }
    static QStringList Busca(QWidget* d, const QString& texto)
    {
        Filho<QLineEdit>(d, "edTexto")->setText(texto);
        // The click runs the search before it returns, so the grid can be read straight away.
        QTest::mouseClick(Filho<QPushButton>(d, "bbOk"), Qt::LeftButton);
        return Codigos(d);
    }
};

TEST_F(PesquisaFornecedor, TipoPreselecionadoPelaLetra)
{
    struct Caso { const char* letra; const char* item; };
    // "B", "K" and an empty letter all end on rg417, a whole word such as "VENDEDOR" selects rg40,
    // and the lower-case "t" shows that case does not matter.
    for (const Caso c : {Caso{"B", "rg417"}, Caso{"K", "rg417"}, Caso{"", "rg417"}, Caso{"VENDEDOR", "rg40"},
                         Caso{"t", "rg43"}}) {
        Roteiro r;
        bool marcado = false;
        r.Depois([&](QWidget* d) {
            marcado = Filho<QRadioButton>(d, c.item)->isChecked();
            d->close();
        });
        QString codigo, tipo = c.letra;
        EXPECT_FALSE(SelecionaFornecedor(codigo, tipo));
        EXPECT_TRUE(marcado) << c.letra;
        EXPECT_EQ(tipo, c.letra) << "cancelled: untouched";
    }
}

TEST_F(PesquisaFornecedor, ModosColunasEInativos)
{
    Roteiro r;
    r.Depois([&](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Pesquisa de Fornecedores");
        // The order is by name, ANA, CARLOS, JOAO, and not by code; the lower-case text also finds
        // names stored in capitals.
        EXPECT_EQ(Busca(d, "silva"), (QStringList{"A1B2C", "00020", "00012"})) << "by name, inactive hidden";
        Filho<QCheckBox>(d, "ckOcultarInativo")->setChecked(false);
        EXPECT_EQ(Busca(d, "silva").size(), 4);
        Marca(d, "rg42");           // Fornecedor
        Marca(d, "rg33");           // Igual
        // All partners of kind F come back, including the inactive 00040 because the box is still
        // unticked. The kind filter stays active and drops 00020 and 00030.
        EXPECT_EQ(Busca(d, "  "), (QStringList{"A1B2C", "00040", "00012"})) << "a blank Igual adds no condition";
        Filho<QCheckBox>(d, "ckOcultarInativo")->setChecked(true);
        Marca(d, "rg30");           // Começando com
        EXPECT_EQ(Busca(d, "jo"), QStringList{"00012"});
        Marca(d, "rg32");           // Terminando com
        // "ANA SILVA" ends with the typed text while "JOAO SILVA" ends in "O SILVA", so one code
        // is left.
        EXPECT_EQ(Busca(d, "a silva"), QStringList{"A1B2C"});
        Marca(d, "rg31");
        Marca(d, "rgCampo9");       // Linha
        // The text is looked up in the product lines: PARAFUSOS belongs to 00012, whose own name
        // does not contain it.
        EXPECT_EQ(Busca(d, "paraf"), QStringList{"00012"});
        Marca(d, "rgCampo0");
        Marca(d, "rg417");
        // An apostrophe placed unquoted in the SQL would break the statement; here it is just a
        // branch that no partner has.
        Filho<QLineEdit>(d, "edFilial")->setText("0'2");
        EXPECT_TRUE(Busca(d, "silva").isEmpty()) << "the branch is quoted";
        Filho<QLineEdit>(d, "edFilial")->setText("02");
        EXPECT_EQ(Busca(d, "silva"), QStringList{"A1B2C"});
        // Cleared so that the empty result of the next search is due to its text and not to the
        // branch.
        Filho<QLineEdit>(d, "edFilial")->clear();
        EXPECT_TRUE(Busca(d, "x') or ('1'='1").isEmpty());
        d->close();
    });
    QString codigo, tipo;
    // The whole step above runs inside this call, while the window is open.
    SelecionaFornecedor(codigo, tipo);
}

TEST_F(PesquisaFornecedor, CodigoNumericoNaoFalhaComCodigosDeLetras)
{
    Parametro("UGESPECIFICOEMPRESA", "5");
    Roteiro r;
    r.Depois([&](QWidget* d) {
        Marca(d, "rgCampo2");
        Marca(d, "rg33");
        // "12" and "0012" both find 00012 because the codes are compared as numbers under this
        // company setting, and the stored 'A1B2C' must not make that comparison fail.
        EXPECT_EQ(Busca(d, "12"), QStringList{"00012"});
        EXPECT_EQ(Busca(d, "0012"), QStringList{"00012"});
        EXPECT_TRUE(Busca(d, "abc").isEmpty()) << "code 0";
        // The text is set without a click and the last search found nothing, so the code returned
        // must come from a search run without that button.
        Filho<QLineEdit>(d, "edTexto")->setText("00012");
        teste::Tecla(d, Qt::Key_F3);
    });
    QString codigo, tipo;
    EXPECT_TRUE(SelecionaFornecedor(codigo, tipo));
    EXPECT_EQ(codigo, "00012");
    EXPECT_EQ(tipo, "F");
}

TEST_F(PesquisaFornecedor, ConfirmaVazioEFiltroDoCadastro)
{
    Parametro("UGFORNECEDORCTB", "T");
    Roteiro r;
    r.Depois([&](QWidget* d) {
        Busca(d, "ninguem");
        // Sent to the viewport, which is the widget that receives mouse events in a Qt item view.
        // If the double click on the empty grid leaves the window open, F3 confirms it instead.
        QTest::mouseDClick(Filho<ui::DBGrid>(d, "dbgdPesquisaFornecedor")->viewport(), Qt::LeftButton);
        if (d->isVisible())
            teste::Tecla(d, Qt::Key_F3);
    });
    // Starts with old values in the filter, code and kind, so the empty results below prove that
    // each was cleared and not just left alone.
    sFiltroCadastroFornecedor = "antigo";
    QString codigo = "x", tipo = "y";
    EXPECT_TRUE(SelecionaFornecedor(codigo, tipo));
    EXPECT_TRUE(codigo.isEmpty() && tipo.isEmpty());
    EXPECT_TRUE(sFiltroCadastroFornecedor.isEmpty());

    r.Depois([&](QWidget* d) {
        Busca(d, "carlos");
        teste::Tecla(d, Qt::Key_F3);
    });
    EXPECT_TRUE(SelecionaFornecedor(codigo, tipo));
    EXPECT_EQ(codigo, "00020");
    // The leading " and " lets the text be appended to an existing where clause.
    EXPECT_EQ(sFiltroCadastroFornecedor, " and ftipo = 'T'");
    // The filter is a global, so it is emptied to keep it from reaching other tests.
    sFiltroCadastroFornecedor.clear();
}

TEST_F(PesquisaFornecedor, PesquisaAvancadaUsaAPesquisaGeral)
{
    Parametro("UGPESQAVANCADA", "S");
    Roteiro r;
    QString titulo;
    r.Depois([&](QWidget* d) {
        titulo = d->windowTitle();
        d->close();
    });
    QString codigo, tipo;
    EXPECT_FALSE(SelecionaFornecedor(codigo, tipo));
    // The title tells the two windows apart; the partner window itself is called "Pesquisa de
    // Fornecedores".
    EXPECT_EQ(titulo, "Consulta de Fornecedores");
}

TEST_F(PesquisaFornecedor, TextoRestauradoDaUltimaPesquisa)
{
    Roteiro r;
    QString restaurado;
    r.Depois([&](QWidget* d) {
        Busca(d, "silva");
        d->close();
    }).Depois([&](QWidget* d) {
        restaurado = Filho<QLineEdit>(d, "edTexto")->text();
        d->close();
    });
    QString codigo, tipo;
    SelecionaFornecedor(codigo, tipo);
    // The third argument asks for the previous text. It was typed in a window closed without a
    // choice, so the text is kept even after a cancelled search.
    SelecionaFornecedor(codigo, tipo, true);
    EXPECT_EQ(restaurado, "silva");
}

} // namespace
