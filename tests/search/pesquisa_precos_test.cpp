// Customer prices, the price-band picker and the supplier product registers on the grid window: what each
// window shows, the orderings and band rules, and what comes back however the window is closed.
#include "support/ApoioBusca.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedInteraction.h"
#include "platform/ui/StatusPanels.h"
#include "search/uDataSetsPesquisa.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "search/uPesquisaInterno.h"
#include "search/uPesquisaProdutos.h"
#include "search/uPesquisaTipos.h"
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace {

using teste::Roteiro;

// Fixture shared by the tests below. It adds price rows to the search session and resets the
// globals that the grid window works with, so the expected codes, orders and amounts in the tests
// all trace back to the inserts here.
class PrecosGrade : public teste::SessaoBusca {
protected:
    void LinhasDeTodoCaso() override
    {
        // Expected values depend on these exact rows. P1 has four band rows (sequences 1 to 4),
        // the customer's row on band 4 (sequence 5) and a special price with band 0 (sequence 6).
        // P2 has one special price with no band code, and P3 has no price row, which makes it the
        // empty case. Changing a PDFAIXAVENDA or a sequence changes the orderings asserted further
        // down.
        for (const char* sql : {
                 "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')",
                 "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00020', 'FORNECEDOR VINTE', 'F')",
                 "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P1', 'PRODUTO A', 5)",
                 "insert into ACEC1101 (CODIGO, DESCRICAO, PCO_VENDA) values ('P2', 'PRODUTO B', 6)",
                 "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P3', 'PRODUTO C')",
                 // bands: everybody's, another user's, the logged user's of branch 02, another user's again
                 "insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXUSUARIO, PXOBSERVACAO) values (1, 'UM', '', 'NOTA UM')",
                 "insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXUSUARIO) values (2, 'DOIS', 'OUTRO')",
                 "insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXUSUARIO, PXLOCAL, PXOBSERVACAO) values (3, 'TRES', 'JOAO;SYSDBA', '02', 'NOTA TRES')",
                 "insert into ACEC11PX (PXCODIGO, PXDESCRICAO, PXUSUARIO) values (4, 'QUATRO', 'OUTRO')",
                 "insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, PDFAIXAVENDA, PDVALOR, PDCOMISSAO) values ('P1', 1, 'P', 1, 'A1', 10, 1)",
                 "insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, PDFAIXAVENDA, PDVALOR, PDCOMISSAO) values ('P1', 2, 'P', 2, 'B2', 20, 2)",
                 "insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, PDFAIXAVENDA, PDVALOR, PDCOMISSAO) values ('P1', 3, 'P', 3, 'C3', 30, 3)",
                 "insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, PDFAIXAVENDA, PDVALOR, PDCOMISSAO) values ('P1', 4, 'P', 4, 'D4', 40, 4)",
                 // the customer's own band, and two special prices of the customer
                 "insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, CLCODIGO, PDFAIXAVENDA) values ('P1', 5, 'X', 4, '00001', 'M')",
                 "insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, PXCODIGO, CLCODIGO, PDFAIXAVENDA, PDDESCONTO, PDVALOR) values ('P1', 6, 'P', 0, '00001', 'Z', 7, 70)",
                 "insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PDID, CLCODIGO, PDFAIXAVENDA, PDDESCONTO, PDVALOR) values ('P2', 1, 'P', '00001', 'A', 8, 80)",
                 "insert into AUGM2101 (PRODUTO, FORNECEDOR, FICODIGOFORNECEDOR) values ('P1', '00020', 'F-1')",
                 "insert into AUGM2101 (PRODUTO, FORNECEDOR, FICODIGOFORNECEDOR) values ('P2', '00020', 'F-2')"})
            Executa(QString::fromUtf8(sql));
    }
    void SetUp() override
    {
        teste::SessaoBusca::SetUp();
        // These globals outlive a test, so they are set again for each one. The window pointer
        // starts null, and the system path is the test's own folder, which is where the supplier
        // test later looks for the column file.
        iPausaGradeLayout = 1;
        fmPesquisa = nullptr;
        sCaminhoSistema = Pasta();
    }
    void TearDown() override
    {
        // Qt does not run deleteLater deletions without an event loop unless they are sent
        // explicitly by type. Sending them before the base TearDown destroys the queued windows
        // while the session they were opened in still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        teste::SessaoBusca::TearDown();
    }
    // The cast is unchecked: it relies on quProdCli really being a db::Query. The reference is to
    // the shared dataset, not a copy, so tests can check afterwards whether a call left it open.
    db::Query& ProdCli() { return *static_cast<db::Query*>(DataSetsPesquisa().quProdCli); }
};

// The rows of the window's dataset, one field each, in order.
QStringList LinhasJanela(TfmPesquisa& f, const QString& campo)
{
    QStringList r;
    // This walks the window's own dataset, so the cursor ends past the last row. A step that
    // depends on the current row has to reposition it before closing.
    db::DataSet& ds = *f.DataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
        r << ds.FieldByName(campo).AsString();
    return r;
}

// Flattens each grid column to one string of field, title and width, followed by a word for each
// flag that is set. A read-only column of width 70 gives "Pco_venda Preço Cadastro 70 leitura".
QStringList Colunas(TfmPesquisa& f)
{
    QStringList r;
    for (int i = 0; i < f.dbgdPesquisa->ColumnCount(); ++i) {
        const ui::GridColumn& c = f.dbgdPesquisa->Columns(i);
        QString t = c.FieldName + " " + c.Title + " " + QString::number(c.Width);
        if (!c.Visible)
            t += " oculta";
        if (c.EllipsisButton)
            t += " botao";
        if (c.ReadOnly)
            t += " leitura";
        if (!c.PickList.isEmpty())
            t += " [" + c.PickList.join(",") + "]";
        // A column with neither field nor title would start with two blanks; trimming reduces it
        // to "-1 oculta". Blanks inside the text stay, so a title ending in a space shows as two
        // spaces before the width, as in "Código  70".
        r << t.trimmed();
    }
    return r;
}

// One entry per panel, even when its text is empty. An expected list of {""} therefore means one
// blank panel, not an absence of panels.
QStringList Paineis(TfmPesquisa& f)
{
    QStringList r;
    for (int i = 0; i < f.stInformacao->Count(); ++i)
        r << f.stInformacao->Panels(i).Text();
    return r;
}

TEST_F(PrecosGrade, CadaJanelaComoSuaTabela)
{
    struct Caso {
        const char* rotina;
        std::function<void()> abre;
        const char* tipo;
        const char* titulo;
        QStringList colunas, paineis;
        int largura;
    };
    // Output arguments for the calls in the table. The lambdas capture them by reference, so they
    // must outlive the loop; their values are not checked in this test.
    double d = 0, v = 0, c = 0;
    QString s;
    int faixa = 0;
    // Columns shared by both customer price windows. The two cases differ only in the first two
    // columns, which show the product when a customer was given and the customer when a product
    // was given.
    const QStringList comuns{"Pco_venda Preço Cadastro 70 leitura", "pdDesconto % Desconto 80",
                             "pdValor Preço Especial 80", "-1 oculta", "-1 oculta", "PDQUANTIDADEMAXIMA Qtde. Máxima 80",
                             "-1 oculta", "PDQUANTIDADEMINIMA Qtde. Mínima 80",
                             "prDescricaoComercial Descrição Comercial 300 leitura",
                             "PDID Identificador 100 [P - Produto,G - Grupo,X - Faixa Cliente,S - Sub-Grupo]"};
    // Each row opens one window through its public routine and lists what it must show. A width of
    // 0 means that the width is not compared.
    const Caso casos[] = {
        {"SelecionaDescontoProdutoCliente cliente",
         [&] { SelecionaDescontoProdutoCliente("00001", "", ProdCli(), d, v, false, s); }, "tpdProdutoXCliente",
         "Descontos de Produtos para Cliente - CLIENTE UM",
         QStringList{"prCODIGO Código 50 botao", "Descricao Descrição 300 leitura"} + comuns, {""}, 600},
        {"SelecionaDescontoProdutoCliente produto",
         [&] { SelecionaDescontoProdutoCliente("", "P1", ProdCli(), d, v, false, s); }, "tpdClienteXProduto",
         "Descontos de Produtos para Cliente - PRODUTO A",
         QStringList{"clCodigo Código 50 botao", "NOMECLIENTE Nome 300 leitura"} + comuns,
         {"F8 - Importar de Outro Item"}, 600},
        {"SelecionaProdutoFaixaPreco", [&] { SelecionaProdutoFaixaPreco("P1", "", -1, v, c, s, faixa); },
         "tpdComposicaoGenerica", "Faixas de Preço - Produtos :PRODUTO A",
         {"pxCODIGO Código 50 botao", "PDFAIXAVENDA Faixa 250 leitura", "PDVALOR Preço 80"}, {""}, 0},
        {"MontarProdutoFornecedor", [] { MontarProdutoFornecedor(false, nullptr, "", "00020"); },
         "tpdProdutoXFornecedor", "Produtos Fornecidos Por FORNECEDOR VINTE",
         {"produto Código  70 botao", "descricao Descrição 220 leitura", "FICODIGOFORNECEDOR Código no Fornecedor 110",
          "FIPRODUTODESCONTO % Desconto -1", "pco_venda Preço Custo 70", "FIPRODUTOIcms % Icms 50",
          "FIPRODUTOIpi % Ipi 50", "FIPRODUTOIssqn % Issqn 50", "fiDataAlteracao Alterado 50 leitura",
          "fiUsuario Usuário 50 leitura"},
         {"F10 - Pesquisa Rápida Produto", "F9 - Excluir Todos Produtos", "F8 - Atualizar % Desconto dos Produtos"}, 600},
        {"MontarFornecedorProduto", [] { MontarFornecedorProduto("P1"); }, "tpdComposicaoGenerica",
         "Fornecedores de PRODUTO A",
         {"FORNECEDOR Código  100 botao", "Fnome Nome 300 leitura", "FICODIGOFORNECEDOR Código no Fornecedor 150"}, {""},
         600},
    };
    for (const Caso& caso : casos) {
        ui::ScriptedInteraction it;
        Roteiro r;
        QString tipo, titulo;
        QStringList colunas, paineis;
        int largura = 0;
        // The step has to be queued before the window opens, because the step itself closes the
        // window. Everything to be compared is copied into locals here, so the assertions do not
        // touch the window after it has closed.
        r.Depois([&](QWidget* w) {
            auto* f = static_cast<TfmPesquisa*>(w);
            tipo = TipoDinamico(f->tpdTipoCorrente).nome;
            titulo = f->windowTitle();
            colunas = Colunas(*f);
            paineis = Paineis(*f);
            largura = f->width();
            w->close();
        });
        caso.abre();
        // Zero pending steps proves that the window really opened; otherwise the comparisons below
        // would be against empty locals.
        EXPECT_EQ(r.Pendentes(), 0) << caso.rotina;
        EXPECT_EQ(tipo, caso.tipo) << caso.rotina;
        EXPECT_EQ(titulo, QString::fromUtf8(caso.titulo)) << caso.rotina;
        EXPECT_EQ(colunas, caso.colunas) << caso.rotina;
        EXPECT_EQ(paineis, caso.paineis) << caso.rotina;
        if (caso.largura) {
            EXPECT_EQ(largura, caso.largura) << caso.rotina;
        }
        // Destroys this case's window before the next case opens its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Both shared queries must be closed again after the windows that used them, so that the next
    // caller starts from a closed dataset.
    EXPECT_FALSE(ProdCli().Active());
    EXPECT_FALSE(DataSetsPesquisa().quProdXForn->Active());
}

TEST_F(PrecosGrade, PrecosDoClienteOrdemEClienteDevolvido)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList ordem;
    // Reused for both orderings, hence the clear. The loop leaves the cursor past the end, so Last
    // puts it back on a real row before closing; the customer code returned is read from that row.
    const auto fechaNoUltimo = [&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        ordem.clear();
        for (f->DataSet()->First(); !f->DataSet()->Eof(); f->DataSet()->Next())
            ordem << f->DataSet()->FieldByName("PRCODIGO").AsString() + "/" +
                         f->DataSet()->FieldByName("PDSEQUENCIA").AsString();
        f->DataSet()->Last();
        w->close();   // closed without OK
    };
    double desconto = -1, valor = -1;
    QString cliente;
    // by product description, then customer and band
    r.Depois(fechaNoUltimo);
    EXPECT_FALSE(SelecionaDescontoProdutoCliente("00001", "", ProdCli(), desconto, valor, false, cliente));
    // PRODUTO A sorts before PRODUTO B. Within P1 the customer is the same, so band code 0
    // (sequence 6) comes before band code 4 (sequence 5).
    EXPECT_EQ(ordem, (QStringList{"P1/6", "P1/5", "P2/1"}));
    EXPECT_EQ(cliente, "00001") << "the customer of the row under the cursor, even without OK";
    // Still the starting -1: closing without OK fills in the customer but leaves the discount
    // alone.
    EXPECT_EQ(desconto, -1);
    // by sales band
    Parametro("PVDESCONTOPRCL", "X");
    r.Depois(fechaNoUltimo);
    SelecionaDescontoProdutoCliente("00001", "", ProdCli(), desconto, valor, false, cliente);
    // Now sorted by PDFAIXAVENDA across products: A is P2/1, M is P1/5 and Z is P1/6.
    EXPECT_EQ(ordem, (QStringList{"P2/1", "P1/5", "P1/6"}));
    // confirmed: the row's discount and special price
    r.Depois([](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        // The sales band order is still in force, so the first row is P2/1, with discount 8 and
        // price 80. Under the description order it would be P1/6, with 7 and 70.
        f->DataSet()->First();
        f->SetModalResult(ui::mrOk);
    });
    EXPECT_TRUE(SelecionaDescontoProdutoCliente("00001", "", ProdCli(), desconto, valor, true, cliente));
    EXPECT_EQ(desconto, 8);
    EXPECT_EQ(valor, 80);
    EXPECT_FALSE(ProdCli().Active());
    // both codes empty
    EXPECT_THROW(SelecionaDescontoProdutoCliente(" ", "", ProdCli(), desconto, valor, false, cliente), db::EAbort);
    // The customer code passed was a single blank, so blanks count as empty. The call shows the
    // message and then aborts instead of opening a window.
    EXPECT_EQ(it.LastMessage(), QString::fromUtf8("Cliente inválido!"));
    EXPECT_EQ(r.Pendentes(), 0);
}

TEST_F(PrecosGrade, FaixasVisiveisPorModo)
{
    struct Caso {
        const char* modo;
        QString cliente;
        int sempre;
        QStringList faixas;
    };
    // Bands are listed in window order. The trailing 0 is P1's sequence 6, which belongs to
    // customer 00001 yet is expected even when no customer is given. Band 4 is on two P1 rows,
    // sequences 4 and 5, but is expected only once.
    const Caso casos[] = {
        // the last row has no band: everybody's
        {"", "", -1, {"1", "3", "0"}},              // everybody's and the user's; not another user's
        {"", "", 2, {"1", "2", "3", "0"}},          // the band always shown
        {"X", "00001", -1, {"1", "3", "4", "0"}},   // and the customer's own band
        {"Z", "", -1, {"1", "0"}},                  // not another branch's, even the user's
        {"K", "00001", -1, {"1", "2", "3", "4", "0"}},   // every band row and the customer's
    };
    ui::ScriptedInteraction it;
    for (const Caso& caso : casos) {
        // Set for every case, including the empty mode, so that no case inherits the mode of the
        // one before.
        Parametro("PVDESCONTOPRCL", caso.modo);
        Roteiro r;
        QStringList vistas;
        r.Depois([&](QWidget* w) {
            vistas = LinhasJanela(*static_cast<TfmPesquisa*>(w), "PXCODIGO");
            w->close();
        });
        // Required by the signature only; this test looks at which rows are visible, not at what
        // is chosen.
        double preco = 0, comissao = 0;
        QString nota;
        int faixa = 0;
        SelecionaProdutoFaixaPreco("P1", caso.cliente, caso.sempre, preco, comissao, nota, faixa);
        EXPECT_EQ(vistas, caso.faixas) << caso.modo << " " << caso.sempre;
    }
}

TEST_F(PrecosGrade, FecharAListaDeFaixasEscolheAFaixaCorrente)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    double preco = -1, comissao = -1;
    QString nota = "x";
    int faixa = -1;
    r.Depois([](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        // With no mode and no customer the visible bands are 1, 3, 0, so one Next from the first
        // row lands on band 3. Price 30 and commission 3 come from the price row, while the note
        // comes from the band's own record.
        f->DataSet()->First();
        f->DataSet()->Next();   // band 3
        w->close();
    });
    EXPECT_TRUE(SelecionaProdutoFaixaPreco("P1", "", -1, preco, comissao, nota, faixa));
    EXPECT_EQ(faixa, 3);
    EXPECT_EQ(preco, 30);
    EXPECT_EQ(comissao, 3);
    EXPECT_EQ(nota, "NOTA TRES");
    // no band: zero, empty and 0
    r.Depois([](QWidget* w) { w->close(); });
    // The variables still hold band 3's values from the previous call, so the zeros and the empty
    // note below prove that the routine overwrites them when there is no row.
    EXPECT_TRUE(SelecionaProdutoFaixaPreco("P3", "", -1, preco, comissao, nota, faixa));
    EXPECT_EQ(faixa, 0);
    EXPECT_EQ(preco, 0);
    EXPECT_EQ(comissao, 0);
    EXPECT_EQ(nota, "");
    // one company closes without choosing
    Parametro("UGESPECIFICOEMPRESA", "34");
    r.Depois([](QWidget* w) { w->close(); });
    // The previous call left 0 here, which is also a valid result. Starting from 9 makes it
    // visible that the refused choice does not write to the variable.
    faixa = 9;
    EXPECT_FALSE(SelecionaProdutoFaixaPreco("P1", "", -1, preco, comissao, nota, faixa));
    EXPECT_EQ(faixa, 9);
    EXPECT_EQ(r.Pendentes(), 0);
    EXPECT_THROW(SelecionaProdutoFaixaPreco(" ", "", -1, preco, comissao, nota, faixa), db::EAbort);
    EXPECT_EQ(it.LastMessage(), QString::fromUtf8("Produto inválido!"));
}

TEST_F(PrecosGrade, ProdutosDoFornecedorEmModoLista)
{
    ui::ScriptedInteraction it;
    Roteiro r;
    QStringList produtos;
    int colunas = 0;
    // Used for both openings, so the two modes are compared on the same readings.
    const auto le = [&](QWidget* w) {
        auto* f = static_cast<TfmPesquisa*>(w);
        produtos = LinhasJanela(*f, "PRODUTO");
        colunas = f->dbgdPesquisa->ColumnCount();
        w->close();
    };
    // the full register keeps its columns in the station's file when it closes
    r.Depois(le);
    MontarProdutoFornecedor(false, nullptr, "", "00020");
    EXPECT_EQ(produtos, (QStringList{"P1", "P2"}));
    EXPECT_EQ(colunas, 10);
    // An assertion that stops the test: without the saved file, the later column count would not
    // show whether the list mode ignores it.
    ASSERT_TRUE(QFile::exists(Pasta() + "dbgdFornXProd.ini"));
    // the list shows only the dataset's products with its own short columns, the file not applied
    db::Query lista(&dm->Database1, &dm->IBTransaction1);
    // The supplier has P1 and P2 and this list holds P2 and P3, so only P2 is in both. P3 has no
    // supplier row and must not appear.
    lista.SetSQLText("select CODIGO from ACEC1101 where CODIGO in ('P2', 'P3') order by CODIGO");
    lista.Open();
    // Starts the caller's cursor on P3, so finding it on P2 afterwards shows that the routine
    // moved it to the first row.
    lista.Last();
    r.Depois(le);
    MontarProdutoFornecedor(true, &lista, "CODIGO", "00020");
    EXPECT_EQ(produtos, (QStringList{"P2"}));
    // Ten columns were saved by the full register, so a count of 5 shows that the saved layout was
    // not loaded over the short one.
    EXPECT_EQ(colunas, 5);
    EXPECT_EQ(lista.FieldByName("CODIGO").AsString(), "P2") << "the dataset is left on its first row";
    EXPECT_FALSE(DataSetsPesquisa().quProdXForn->Active());
    EXPECT_EQ(r.Pendentes(), 0);
}

} // namespace
