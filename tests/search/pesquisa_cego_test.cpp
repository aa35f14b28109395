// Checks written from what the search services must do, each expected value worked out by hand beside its
// case: where the column list of an insert breaks, the product lists on a blank code, the stock positioning
// and the bar codes of another product, what the customer pickers leave when closed, and the quick
// pre-registration of products.
#include "support/ApoioBusca.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StatusPanels.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uFormDinamicaSQL.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaContatos.h"
#include "search/uPesquisaProdutos.h"
#include "search/uPesquisaTipos.h"
#include "search/uServicosPesquisa.h"
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace {

using teste::Roteiro;

// ---------------------------------------------------------------- update statements (pure)

TEST(GeradoresSQLCego, QuebraSoDepoisDeSetentaCaracteres)
{
    // "  (" is 3 characters, each "COLUNA_NUMERO_0n, " 18: after the 4th field 3 + 72 = 75 > 70, so a break
    // follows it when more fields come; the next line starts with three blanks (3 + 18 = 21 after the 5th).
    const QStringList cinco{"COLUNA_NUMERO_01", "COLUNA_NUMERO_02", "COLUNA_NUMERO_03", "COLUNA_NUMERO_04",
                            "COLUNA_NUMERO_05"};
    QStringList sql;
    // The parameter line is longer by a colon a field: 3 + 3 * 19 = 60 after the third and 79
    // after the fourth, so it breaks after the same field as the column line.
    GenInsertSQL("T", "", cinco, sql);
    EXPECT_EQ(sql, (QStringList{"insert into T",
                                "  (COLUNA_NUMERO_01, COLUNA_NUMERO_02, COLUNA_NUMERO_03, COLUNA_NUMERO_04, ",
                                "   COLUNA_NUMERO_05)", "values",
                                "  (:COLUNA_NUMERO_01, :COLUNA_NUMERO_02, :COLUNA_NUMERO_03, :COLUNA_NUMERO_04, ",
                                "   :COLUNA_NUMERO_05)"}));
    // four fields: 3 + 54 + 16 = 73 > 70 but the last field: no break, ")" ends the line
    GenInsertSQL("T", "", cinco.mid(0, 4), sql);
    // The same list object was passed again and now holds four lines, so each call replaces its
    // content. Without breaks these are the table, the columns, "values" and the parameters.
    EXPECT_EQ(sql.value(1), "  (COLUNA_NUMERO_01, COLUNA_NUMERO_02, COLUNA_NUMERO_03, COLUNA_NUMERO_04)");
    EXPECT_EQ(sql.size(), 4);
}

// ---------------------------------------------------------------- sessions

class BuscaCego : public teste::SessaoBusca {
protected:
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        iPausaGradeLayout = 1;
        // The pointer is global, so it is cleared to keep a window of an earlier test from being
        // taken for an open one.
        fmPesquisa = nullptr;
        sCaminhoSistema = Pasta();
    }
    void TearDown() override
    {
        // Destroys the windows that asked for a deferred delete while the session is still up; no
        // event loop runs between tests to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
    // Runs the statements one at a time in the order given, so rows that others refer to are
    // listed first. The literals are read as UTF-8.
    void Insere(std::initializer_list<const char*> sqls)
    {
        for (const char* s : sqls)
            Executa(QString::fromUtf8(s));
    }
    // Collects one field from every row, without the blanks that pad fixed-length columns. It
    // leaves the dataset at its end, so a caller that needs a row has to position it again.
    static QStringList Campo(db::DataSet& ds, const QString& campo)
    {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(campo).AsString().trimmed();
        return r;
    }
};

// Describes each grid column in one text: field name in capitals, title, width, then "oculta" if
// hidden and "leitura" if read-only. A read-only CODIGO column 70 wide gives "CODIGO Código 70
// leitura", so one list comparison covers order, titles, widths and flags.
QStringList ColunasJanela(TfmPesquisa& f)
{
    QStringList r;
    for (int i = 0; i < f.dbgdPesquisa->ColumnCount(); ++i) {
        const ui::GridColumn& c = f.dbgdPesquisa->Columns(i);
        QString t = c.FieldName.toUpper() + " " + c.Title + " " + QString::number(c.Width);
        if (!c.Visible)
            t += " oculta";
        if (c.ReadOnly)
            t += " leitura";
        r << t;
    }
    return r;
}

// ---------------------------------------------------------------- product lists

class ProdutoListasCego : public BuscaCego {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts need the session it opens.
        BuscaCego::SetUp();
        // PAI: grid key of F1 and F2; SOLO: no grid
        Insere({"insert into ACEC1101 (CODIGO, DESCRICAO) values ('PAI', 'CAMISA')",
                "insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOALTERNATIVO) values ('F1', 'CAMISA P', 'PAI')",
                "insert into ACEC1101 (CODIGO, DESCRICAO, PRCODIGOALTERNATIVO) values ('F2', 'CAMISA M', 'PAI')",
                "insert into ACEC1101 (CODIGO, DESCRICAO) values ('SOLO', 'AVULSO')"});
    }
};

TEST_F(ProdutoListasCego, PosicionamentoGuardaMaximoEMinimoAoFechar)
{
    // Location 002 of F1 is inserted before 001 to show that the list is sorted by code, and the
    // row of F2 must neither be listed nor changed.
    Insere({"insert into ACEC1401 (CODIGO, DESCRICAO) values ('001', 'DEPOSITO')",
            "insert into ACEC1401 (CODIGO, DESCRICAO) values ('002', 'LOJA')",
            "insert into ACEC11PO (PRCODIGO, LECODIGO, POMAXIMO, POMINIMO) values ('F1', '002', 10, 2)",
            "insert into ACEC11PO (PRCODIGO, LECODIGO, POMAXIMO, POMINIMO) values ('F1', '001', 20, 4)",
            "insert into ACEC11PO (PRCODIGO, LECODIGO, POMAXIMO, POMINIMO) values ('F2', '001', 30, 6)"});
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList linhas;
    r.Depois([&](QWidget* w) {
        db::DataSet& ds = *static_cast<TfmPesquisa*>(w)->DataSet();
        // An exception must not leave this step, which runs inside the window's own loop. It is
        // recorded as a failure instead, and the close below is still reached.
        try {
            for (ds.First(); !ds.Eof(); ds.Next())
                linhas << ds.FieldByName("LECODIGO").AsString().trimmed() + " " +
                              ds.FieldByName("LOCALIZACAO").AsString();
            // rows are neither added nor removed here
            EXPECT_THROW(ds.Append(), db::EAbort);
            EXPECT_THROW(ds.Delete(), db::EAbort);
            ASSERT_TRUE(ds.Locate("LECODIGO", "002"));
            // The row is left in edit state on purpose, with no Post here: storing the two values
            // is the job of the close.
            ds.Edit();
            ds.FieldByName("POMAXIMO").SetAsFloat(15);
            ds.FieldByName("POMINIMO").SetAsFloat(3);
            // meanwhile a movement of another station adds to the row's balance
            Executa("update ACEC11PO set POENTRADA = 7 where PRCODIGO = 'F1' and LECODIGO = '002'");
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        w->close();   // posted by the close
    });
    // The result is false although the changes are stored, so a caller cannot read false as
    // "nothing changed".
    EXPECT_FALSE(SelecionaPosicionamentoLocal("F1")) << "closed without OK";
    // Two equal messages: one for the refused Append, one for the refused Delete.
    EXPECT_EQ(it.MessageTexts(), QStringList(2, QString::fromUtf8("No posicionamento por local só se alteram o máximo e o mínimo.")));
    // the product's rows only, by location code, with the location's description
    EXPECT_EQ(linhas, (QStringList{"001 DEPOSITO", "002 LOJA"}));
    // the typed maximum and minimum stored, the other station's balance kept
    EXPECT_EQ(Linhas("select PRCODIGO, LECODIGO, POMAXIMO, POMINIMO, coalesce(POENTRADA, 0) from ACEC11PO "
                     "order by PRCODIGO, LECODIGO"),
              (QStringList{"F1|001|20|4|0", "F1|002|15|3|7", "F2|001|30|6|0"}));
}

TEST_F(ProdutoListasCego, CodigosDeBarrasDeOutroProdutoRecarregamOProduto)
{
    ui::ScriptedInteraction it;
    db::DataSet& produtos = *DataSetsPesquisa().quProdutos;
    // The shared product dataset is put on F1 first, so finding F2 inside the window proves that
    // the call moved it.
    ServicosPesquisa().CarregarProduto("F1");
    ASSERT_EQ(produtos.FieldByName("CODIGO").AsString().trimmed(), "F1");
    Roteiro r;
    QString carregado;
    r.Depois([&](QWidget* w) {
        carregado = produtos.FieldByName("CODIGO").AsString().trimmed();
        db::DataSet& ds = *static_cast<TfmPesquisa*>(w)->DataSet();
        // Only the bar code and the quantity are filled in. The product code has to come from the
        // window's dataset, and the stored row must show F2, the listed product, not F1.
        ds.Append();
        ds.FieldByName("CBQEAN").SetAsString("7891234567895");
        ds.FieldByName("CBQQUANTIDADE").SetAsFloat(12);
        ds.Post();
        w->close();
    });
    MostrarCBQ("F2");
    // A step left over would mean that the window never opened and that nothing inside the step
    // was checked.
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(carregado, "F2") << "the product window's dataset is moved to the listed product";
    // the new bar code belongs to the listed product
    EXPECT_EQ(Linhas("select PRCODIGO, CBQEAN, CBQQUANTIDADE from ACEC11CBQ"), QStringList{"F2|7891234567895|12"});
    EXPECT_TRUE(it.MessageTexts().isEmpty()) << it.MessageTexts().join(" / ").toStdString();
}

TEST_F(ProdutoListasCego, SemGradeOuCodigoEmBranco)
{
    {
        // Each block has its own interaction object, so its message list starts empty and the
        // exact comparison covers this one call.
        ui::ScriptedInteraction it;
        // A product without a grid gives a message followed by EAbort, so the caller's action
        // stops instead of getting an empty window.
        EXPECT_THROW(MostrarGradeJanela("SOLO"), db::EAbort);
        EXPECT_EQ(it.MessageTexts(), QStringList{QString::fromUtf8("Não há grade do produto!")});
    }
    {
        // blank: warned, goes on, and finds no grid
        ui::ScriptedInteraction it;
        EXPECT_THROW(MostrarGradeJanela(""), db::EAbort);
        EXPECT_EQ(it.MessageTexts(), (QStringList{QString::fromUtf8("Produto Inválido!"),
                                                  QString::fromUtf8("Não há grade do produto!")}));
    }
    {
        ui::ScriptedInteraction it;
        QString componente = "ANTES";
        // Unlike the grid window, the composition window ends at the blank code: one message, a
        // false result, no exception, and the caller's variable untouched.
        EXPECT_FALSE(MostrarComposicaoJanela("", componente));
        EXPECT_EQ(it.MessageTexts(), QStringList{QString::fromUtf8("Produto Inválido!")});
        EXPECT_EQ(componente, "ANTES");
    }
}

// ---------------------------------------------------------------- customer pickers

class PickersClienteCego : public BuscaCego {
protected:
    void SetUp() override
    {
        BuscaCego::SetUp();
        // Customer 00001 has two linked customers through CLCLIENTEPRINCIPAL. The contacts point
        // to their customer through ANVINCULOCODIGO, and ANTIPO tells the kinds apart: C, L and 1.
        Insere({"insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'MATRIZ')",
                "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CLCLIENTEPRINCIPAL) values ('00010', 'FILIAL A', '00001')",
                "insert into AUGC0301 (CODIGO_CLIENTE, NOME, CLCLIENTEPRINCIPAL) values ('00011', 'FILIAL B', '00001')",
                "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'OUTRO')",
                // one contact of each kind for 00001, and a buyer of 00002
                "insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1, 'COMPRADOR', 'C', 'C', '00001')",
                "insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (2, 'ENTREGA', 'L', 'C', '00001')",
                "insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (3, 'COBRANCA', '1', 'C', '00001')",
                "insert into AUGC3701 (ANCODIGO, ANNOME, ANTIPO, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (4, 'OUTRO COMPRADOR', 'C', 'C', '00002')"});
    }
};

TEST_F(PickersClienteCego, CadaPickerSoSeuTipo)
{
    int contato = 0;
    QString vinculado;
    // One row of the table drives one picker. Three pickers return an int and one a QString, so
    // "devolvido" gives either as text and the same checks serve all four.
    struct Caso {
        const char* rotina;
        std::function<bool()> abre;
        const char* titulo;
        const char* campo;
        QStringList chaves;   // sorted
        std::function<QString()> devolvido;
        const char* esperado;   // the key of the first row confirmed
    };
    // The closures refer to the two variables above, so resetting those at the start of a round
    // resets what "devolvido" reads.
    const Caso casos[] = {
        {"SelecionaContatoCliente", [&] { return SelecionaContatoCliente("00001", contato); }, "Seleção de Compradores",
         "ANCODIGO", {"1"}, [&] { return QString::number(contato); }, "1"},
        {"SelecionaContatoClienteEntrega", [&] { return SelecionaContatoClienteEntrega("00001", contato); },
         "Seleção de Locais de Entrega", "ANCODIGO", {"2"}, [&] { return QString::number(contato); }, "2"},
        {"SelecionaContatoClienteCobranca", [&] { return SelecionaContatoClienteCobranca("00001", contato); },
         "Seleção de Locais de Cobrança", "ANCODIGO", {"3"}, [&] { return QString::number(contato); }, "3"},
        {"SelecionaClienteVinculado", [&] { return SelecionaClienteVinculado("00001", vinculado); },
         "Seleção de Clientes Vinculados", "CODIGO_CLIENTE", {"00010", "00011"}, [&] { return vinculado; }, "00010"},
    };
    for (const Caso& c : casos) {
        ui::ScriptedInteraction it;
        // closed without a confirmation: false, the key left as it was
        contato = -7;
        vinculado = "ANTES";
        // Read after the reset, so it is "-7" or "ANTES", depending on the variable the picker
        // fills in. Neither value is a key in the data.
        const QString antes = c.devolvido();
        Roteiro r;
        QString titulo;
        QStringList chaves;
        // First round: note the title and the keys, then close without confirming.
        r.Depois([&](QWidget* w) {
            auto* f = static_cast<TfmPesquisa*>(w);
            titulo = f->windowTitle();
            chaves = Campo(*f->DataSet(), c.campo);
            w->close();
        });
        EXPECT_FALSE(c.abre()) << c.rotina;
        EXPECT_EQ(c.devolvido(), antes) << c.rotina;
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo)) << c.rotina;
        // The order of the rows is not part of this check, so the keys are sorted to match the
        // expected list.
        chaves.sort();
        EXPECT_EQ(chaves, c.chaves) << c.rotina;
        // the first row confirmed
        r.Depois([&](QWidget* w) {
            auto* f = static_cast<TfmPesquisa*>(w);
            // Reading the keys in the first round does not matter here, as the second call opens
            // the list anew; the row is looked up by key instead of relying on where the cursor
            // starts.
            ASSERT_TRUE(f->DataSet()->Locate(c.campo, c.esperado));
            // Setting the result to mrOk ends the modal window as confirmed, with no need to find
            // a button.
            f->SetModalResult(ui::mrOk);
        });
        EXPECT_TRUE(c.abre()) << c.rotina;
        EXPECT_EQ(c.devolvido(), c.esperado) << c.rotina;
        EXPECT_EQ(r.Pendentes(), 0);
        // The pickers share the temporary query of the data module, so each must leave it closed
        // for the next user.
        EXPECT_FALSE(dm->quTmp.Active()) << c.rotina;
        // Destroys the windows of this case before the next one opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PickersClienteCego, TabelasDeVencimentoDoVinculoEditadasNoLugar)
{
    Insere({"insert into AFVT0101 (CODIGO, DESCRICAO) values ('30', '30 DIAS')",
            "insert into AFVT0101 (CODIGO, DESCRICAO) values ('60', '60 DIAS')",
            // the customer's table, another customer's, and a supplier link of the same code
            "insert into AUGC03CLTV (CLTVCODIGO, CLTVCODVINCULO, CLTVTIPOVINCULO, TVCODIGO, CLTVID) values (1, '00001', 'C', '30', 'CT')",
            "insert into AUGC03CLTV (CLTVCODIGO, CLTVCODVINCULO, CLTVTIPOVINCULO, TVCODIGO, CLTVID) values (2, '00002', 'C', '60', 'CT')",
            "insert into AUGC03CLTV (CLTVCODIGO, CLTVCODVINCULO, CLTVTIPOVINCULO, TVCODIGO, CLTVID) values (3, '00001', 'F', '60', 'CT')"});
    ui::ScriptedInteraction it;
    Roteiro r;
    QString titulo, tipo;
    QStringList linhas;
    // Only row 1 of the three matches CT, 00001 and C together: row 2 has another customer's code
    // and row 3 the same code with link kind F.
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        titulo = f->windowTitle();
        // The current type is compared by its name in the table of dynamic types, which also makes
        // a failure readable.
        tipo = TipoDinamico(f->tpdTipoCorrente).nome;
        db::DataSet& ds = *f->DataSet();
        try {
            for (ds.First(); !ds.Eof(); ds.Next())
                linhas << ds.FieldByName("TVCODIGO").AsString().trimmed() + " " + ds.FieldByName("DESCRICAO").AsString();
            // a table added in place
            ds.Append();
            // Only the table code is typed. The number and the three link values must be filled in
            // by the dataset, otherwise the new row would not belong to the list it was added to.
            ds.FieldByName("TVCODIGO").SetAsString("60");
            ds.Post();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        w->close();
    });
    // The arguments go to CLTVID, CLTVCODVINCULO and CLTVTIPOVINCULO, in that order.
    MostraClientesXTabelasVencimento("CT", "00001", "C");
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_EQ(titulo, "Cliente X Tabela de Vencimento");
    EXPECT_EQ(tipo, "tpdClientesXTabelasVencimento");
    EXPECT_EQ(linhas, QStringList{"30 30 DIAS"}) << "only the link's own tables";
    // the new row belongs to the same link: identifier, link code and link kind
    EXPECT_EQ(Linhas("select CLTVID, CLTVCODVINCULO, CLTVTIPOVINCULO, TVCODIGO from AUGC03CLTV where CLTVCODIGO > 3"),
              QStringList{"CT|00001|C|60"});
    EXPECT_TRUE(DataSetsPesquisa().QuCliTab->Active()) << "the long-lived dataset stays open";
    EXPECT_TRUE(it.MessageTexts().isEmpty()) << it.MessageTexts().join(" / ").toStdString();
}

// ---------------------------------------------------------------- characteristic registers, pre-registration

class CaracteristicasCego : public BuscaCego {};

TEST_F(CaracteristicasCego, PreCadastroComecaComUmaLinhaNova)
{
    // An existing product, there to show that the window starts from a new row and does not list
    // the register.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('JA', 'JA CADASTRADO')");
    ui::ScriptedInteraction it;
    Roteiro r;
    QString titulo, tipo, painel;
    int linhas = -1;
    // Starts as false, so the later check also fails if the step never runs.
    bool inserindo = false;
    QStringList colunas;
    r.Depois([&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        titulo = f->windowTitle();
        tipo = TipoDinamico(f->tpdTipoCorrente).nome;
        // The count is only held to at most one, which allows for the unsaved new row being
        // counted or not.
        linhas = f->DataSet()->RecordCount();
        // Read before anything else touches the dataset, so the insert state is the one the window
        // opened with.
        inserindo = f->DataSet()->State() == db::DataSetState::dsInsert;
        painel = f->stInformacao->Panels(0).Text();
        colunas = ColunasJanela(*f);
        // Drops the unsaved row, so the window closes with nothing left to store and the call
        // returns false.
        f->DataSet()->Cancel();
        w->close();
    });
    db::DataSet& produtos = *DataSetsPesquisa().quProdutos;
    EXPECT_FALSE(InserirCadastroRapido(produtos, "ignorado"));
    EXPECT_EQ(titulo, QString::fromUtf8("Cadastro Rápido de Produtos (Pré-Cadastro)"));
    EXPECT_EQ(tipo, "tpdCadastroRapido");
    EXPECT_TRUE(inserindo);
    EXPECT_LE(linhas, 1) << "JA is not listed";
    EXPECT_EQ(painel, QString::fromUtf8("F7 - Inserir itens do Pré cadastro no Pedido de Venda; F8 - Inserir itens do "
                                        "Pré cadastro para faltas."));
    // The code is the only read-only column: the user fills in all the others but not the code. No
    // column is hidden.
    EXPECT_EQ(colunas, (QStringList{QString::fromUtf8("CODIGO Código 70 leitura"), QString::fromUtf8("DESCRICAO Descrição 200"),
                                    "COMPLEMENTO_DESC Complemento 100", QString::fromUtf8("PCO_VENDA Preço Venda 75"),
                                    "UNIDADE_MEDIDA UN 30", "PRORIGEMFISCAL Origem Fiscal 100",
                                    QString::fromUtf8("COD_EMB_COLECAO Cód. Marca 100")}));
    EXPECT_FALSE(produtos.Active()) << "the given dataset is closed afterwards";
}

} // namespace
