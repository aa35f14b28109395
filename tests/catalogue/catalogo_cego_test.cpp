// On rows written straight into their tables: the cost calculation with its sale prices fixed and with another
// user's rows beside the clerk's, and its window's options, totals and popup; the procedure-based calculation's
// figures, write-backs, column actions and product picker; the quoted item of the search by application; the
// product analysis's monthly figures; a product's characteristics beside its alternative product's and its
// categories from the auxiliary module's tree.
#include "BancoCatalogo.h"
#include "catalogue/uProdutoAquiSPPesq.h"
#include "catalogue/uProdutoAnalise.h"
#include "catalogue/uProdutoAplicacao.h"
#include "catalogue/uProdutoAquisicao.h"
#include "catalogue/uProdutoAquisicaoSP.h"
#include "catalogue/uProdutoAquiSPConfig.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "schema/Esquema.h"
#include "schema/catalogue/custo_venda.h"
#include "shared/uGlobal.h"
#include "platform/ui/Edits.h"
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QGroupBox>
#include <QRadioButton>
#include <QLineEdit>
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBTreeView.h"
#include <QListWidget>
#include "products/uCalculoCusto.h"
#include <gtest/gtest.h>

namespace {

template <class F> void AcaoC(F&& f)
{
    try {
        f();
    } catch (const db::EAbort&) {
    }
}


// ---------------------------------------------------------------- the cost calculation

class CalculoCego : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        LinhasCalculoCusto();
        c.CarregaPadrao();
        Produto("A1", "PRODUTO A1", "PCO_CUSTO, PCO_VENDA, TIPO_SUB_TRIB", "10, 20, 'T'");
    }
    // A work row of the user with every sale-side percentage 0 (sequence + 100: the table numbers its rows as
    // a whole and the reserved rows hold 0 to 2).
    void Linha(int sequencia, double valor, const QString& colunas = {}, const QString& valores = {})
    {
        Executa(QString("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCVALORCOMPRASEMDESCONTO, MCQUANTIDADE, "
                        "MCMARGEMPER, MCICMSSAIPER, MCDESCONTOPER, MCPIS, MCCOFINS, MCIR, MCCSLL, MCIS, MCOUTROS, "
                        "MCCOMISSAOPER, MCFRETE, MCSEGURO, MCDESPESAS, MCIPIVAL, MCIPIPER, MCICMSENTVAL, MCICMSENTPER, "
                        "MCCREDPISVAL, MCCREDPISPER, MCISSPER, MCDESPESAUNITARIA, MCIMPIMPOSTO, PXCODIGO%1) values "
                        "('%2', 'A1', %3, %4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0%5)")
                    .arg(colunas.isEmpty() ? QString() : ", " + colunas, c.Usuario())
                    .arg(sequencia + 100)
                    .arg(valor, 0, 'f', 4)
                    .arg(valores.isEmpty() ? QString() : ", " + valores));
    }
    double Col(const QString& coluna, int sequencia)
    {
        return Valor(QString("select %1 from ACEM14MC where MCUSUARIO = '%2' and MCSEQUENCIA = %3")
                         .arg(coluna, c.Usuario())
                         .arg(sequencia + 100))
            .toDouble();
    }
    bool Calcula()
    {
        TotaisCalculoCusto t;
        bool ok = false;
        AcaoC([&] { ok = c.CalcularProdutoTabelaTempoaria(t); });
        return ok;
    }
    TCalculoCusto c;
};

// "Fixar Valor Venda": the typed sale stays; the margin follows it and the break-even price (100 with no sale
// percentages): profit 150 - 100, margin 150 x 100 / 100 - 100.
TEST_F(CalculoCego, VendaFixada)
{
    Linha(1, 100, "MCVALORVENDA", "150");
    c.op.fixarValorVenda = true;
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Col("MCVALORVENDA", 1), 150, 1e-9);
    EXPECT_NEAR(Col("MCPE", 1), 100, 1e-6);
    EXPECT_NEAR(Col("MCLUCROREAL", 1), 50, 1e-6);
    EXPECT_NEAR(Col("MCMARGEMPER", 1), 50, 1e-6);
}

// Another user's rows are not priced or cleared; the next sequence is over the whole table.
TEST_F(CalculoCego, UsuariosSeparados)
{
    Linha(10, 100);
    Executa("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCVALORCOMPRASEMDESCONTO, MCQUANTIDADE) values "
            "('OUTRO', 'A1', 111, 50, 1)");
    ASSERT_TRUE(Calcula());
    EXPECT_NEAR(Col("MCVALORVENDA", 10), 100, 1e-6);
    EXPECT_NEAR(Valor("select coalesce(MCVALORVENDA, 0) from ACEM14MC where MCUSUARIO = 'OUTRO'").toDouble(), 0, 1e-9);
    EXPECT_EQ(TCalculoCusto::SequenciaProdutoTabelaTempoaria(), 112);
    c.LimparTabelaPesquisa();
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = '" + c.Usuario() + "'"), 0);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = 'OUTRO'"), 1);
    EXPECT_EQ(Conta("ACEM14MC", "where MCUSUARIO = 'DEFAULT'"), 1);
}

// ---------------------------------------------------------------- the picker of the procedure-based calculation

class SeletorCego : public BancoCatalogo {
protected:
    void TearDown() override
    {
        delete fmProdutoAquiSPPesq;
        fmProdutoAquiSPPesq = nullptr;
        BancoCatalogo::TearDown();
    }
    static void Linha(TfmProdutoAquiSPPesq& f, const QString& campo, const QString& valor, const QString& metodo)
    {
        db::MemTable& m = f.cdsInclusao;
        if (m.Locate("CampoBanco", campo, {}))
            m.Edit();
        else {
            m.Append();
            m.FieldByName("Campo").SetAsString(campo);
            m.FieldByName("CampoBanco").SetAsString(campo);
        }
        m.FieldByName("valor").SetAsString(valor);
        m.FieldByName("metodo").SetAsString(metodo);
        m.Post();
    }
};

// A row whose value is blank adds no condition: every product is listed.
TEST_F(SeletorCego, LinhaSemValorNaoFiltra)
{
    Produto("AB1", "ABCDE");
    Produto("OK1", "D'AGUA");
    auto* f = new TfmProdutoAquiSPPesq;
    fmProdutoAquiSPPesq = f;
    Linha(*f, "pd.DESCRICAO", "  ", "Igual");
    f->btnPesquisarClick();
    EXPECT_EQ(f->sFiltro, "");
    EXPECT_EQ(f->quProdutos.RecordCount(), 2);
}


// ---------------------------------------------------------------- characteristics and categories

class CaracteristicasCego : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        // COR (AZUL, VERDE), MATERIAL (ACO), VAZIA without sub-characteristics
        Executa("insert into ACEC11DC (DCCODIGO, DCTEXTO, DCCODIGOPAI) values (1, 'COR', null)");
        Executa("insert into ACEC11DC (DCCODIGO, DCTEXTO, DCCODIGOPAI) values (11, 'AZUL', 1)");
        Executa("insert into ACEC11DC (DCCODIGO, DCTEXTO, DCCODIGOPAI) values (12, 'VERDE', 1)");
        Executa("insert into ACEC11DC (DCCODIGO, DCTEXTO, DCCODIGOPAI) values (2, 'MATERIAL', null)");
        Executa("insert into ACEC11DC (DCCODIGO, DCTEXTO, DCCODIGOPAI) values (21, 'ACO', 2)");
        Executa("insert into ACEC11DC (DCCODIGO, DCTEXTO, DCCODIGOPAI) values (3, 'VAZIA', null)");
        Produto("ALT", "ALTERNATIVO");
        Produto("P1", "SEM MARCAS", "PRCODIGOALTERNATIVO", "'ALT'");
        Produto("P2", "COM MARCA", "PRCODIGOALTERNATIVO", "'ALT'");
        Marca("ALT", 1, 11);
        Marca("ALT", 2, 21);
        Marca("P2", 1, 12);
    }
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Executa("update EA set UGINTERNET = 'S'");
    }
    void Marca(const QString& produto, int pai, int codigo)
    {
        Executa(QString("insert into ACEC11DCIT (DCITCODIGO, PRCODIGO, DCCODIGOPAI, DCCODIGO) values "
                        "(gen_id(GEN_DCITCODIGO, 1), '%1', %2, %3)")
                    .arg(produto)
                    .arg(pai)
                    .arg(codigo));
    }
    // The ticks of a product as "parent/code", in code order.
    QString Marcas(const QString& produto)
    {
        return Valor("select coalesce(list(DCCODIGOPAI || '/' || DCCODIGO, ' '), '') from (select DCCODIGOPAI, "
                     "DCCODIGO from ACEC11DCIT where PRCODIGO = '" + produto + "' order by DCCODIGO)")
            .toString();
    }
    // The check list of a characteristic (its hint is the characteristic's code).
    QListWidget* Lista(int caracteristica)
    {
        for (QListWidget* l : Controle("sbChecks")->findChildren<QListWidget*>())
            if (l->toolTip() == QString::number(caracteristica))
                return l;
        ADD_FAILURE() << "no list " << caracteristica;
        return nullptr;
    }
    // "code - text" and ticked, per item.
    static QStringList Itens(QListWidget* l)
    {
        QStringList r;
        for (int i = 0; l && i < l->count(); ++i)
            r << l->item(i)->text() + (l->item(i)->checkState() == Qt::Checked ? " [x]" : " [ ]");
        return r;
    }
    void Alterna(QListWidget* l, const QString& inicio)
    {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->text().startsWith(inicio)) {
                QListWidgetItem* it = l->item(i);
                it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                return;
            }
        ADD_FAILURE() << "no item " << inicio.toStdString();
    }
};

// A product with ticks of its own shows them, though it names an alternative product.
TEST_F(CaracteristicasCego, MarcasDoProprioProduto)
{
    TfmProduto& j = Abre();
    j.CarregarDescricaoPadrao("P2");
    EXPECT_EQ(Itens(Lista(1)), QStringList({"11 - AZUL [ ]", "12 - VERDE [x]"}));
    EXPECT_EQ(Itens(Lista(2)), QStringList({"21 - ACO [ ]"}));
}

// Without ticks of its own the alternative product's show; the first change copies them all to the product and is
// recorded on it (ALT keeps 1/11 2/21); the next change, an untick, removes only the product's row.
TEST_F(CaracteristicasCego, MarcasDoAlternativoCopiadasNaPrimeiraMudanca)
{
    TfmProduto& j = Abre();
    j.CarregarDescricaoPadrao("P1");
    QListWidget* cor = Lista(1);
    ASSERT_NE(cor, nullptr);
    EXPECT_EQ(Itens(cor), QStringList({"11 - AZUL [x]", "12 - VERDE [ ]"}));
    EXPECT_EQ(Itens(Lista(2)), QStringList({"21 - ACO [x]"}));
    Alterna(cor, "12");
    EXPECT_EQ(Marcas("P1"), "1/11 1/12 2/21");
    EXPECT_EQ(Marcas("ALT"), "1/11 2/21");
    Alterna(cor, "11");
    EXPECT_EQ(Marcas("P1"), "1/12 2/21");
    EXPECT_EQ(Marcas("ALT"), "1/11 2/21");
}

// A category already assigned: "Categoria Já Cadastrada." and nothing added; another (last-level) one is added once.
TEST_F(CaracteristicasCego, CategoriaJaCadastrada)
{
    Executa("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO, CATCODIGOPAI) values (1, 'ELETRICA', null)");
    Executa("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO, CATCODIGOPAI) values (2, 'LAMPADAS', 1)");
    Executa("insert into ACEC11CAT (CATCODIGO, CATDESCRICAO, CATCODIGOPAI) values (3, 'TOMADAS', 1)");
    Executa("insert into ACEC11CATPR (CODIGO, PRCODIGO, CATCODIGO) values (1, 'P1', 2)");
    TfmProduto& j = Abre();
    P().CarregarProduto("P1");   // the register's current product receives the category
    j.CarregarCategorias("P1");
    auto* arvore = Controle<ui::DBTreeView>("jvdbtvArvoreCat");
    ASSERT_NE(arvore, nullptr);
    const auto escolhe = [&](const QString& codigo) {
        const auto itens = arvore->findItems(codigo + " -", Qt::MatchStartsWith | Qt::MatchRecursive);
        if (itens.isEmpty()) {
            const auto todos = arvore->findItems(codigo, Qt::MatchStartsWith | Qt::MatchRecursive);
            EXPECT_FALSE(todos.isEmpty()) << codigo.toStdString();
            if (!todos.isEmpty())
                arvore->setCurrentItem(todos[0]);
            return;
        }
        arvore->setCurrentItem(itens[0]);
    };
    const auto jaCadastrada = [&] {
        return tela->MessageTexts().count(QString::fromUtf8("Categoria Já Cadastrada."));
    };
    escolhe("2");
    tela->Clear();
    j.jvdbtvArvoreCatDblClick();
    EXPECT_EQ(jaCadastrada(), 1);
    escolhe("3");   // a last-level category: only those are linked to a product
    tela->Clear();
    j.jvdbtvArvoreCatDblClick();
    EXPECT_EQ(jaCadastrada(), 0);
    j.jvdbtvArvoreCatDblClick();
    EXPECT_EQ(jaCadastrada(), 1);
}


// ---------------------------------------------------------------- the cost calculation window

class JanelaCalculoCego : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        LinhasCalculoCusto();
        Produto("A1", "PRODUTO A1", "PCO_CUSTO, PCO_VENDA", "10, 20");
    }
    void TearDown() override
    {
        if (fmProdutoAquisicao)
            fmProdutoAquisicao->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoCatalogo::TearDown();
    }
    TfmProdutoAquisicao& Janela() { return ui::ShowForm(fmProdutoAquisicao); }
    // A work row of the clerk with every percentage 0 (sequences above the reserved rows 0 to 2), written once the
    // window is open: it deletes the clerk's rows when created.
    void Linha(int sequencia, double valor, double quantidade = 1, double margem = 0)
    {
        Executa(QString("insert into ACEM14MC (MCUSUARIO, PRCODIGO, MCSEQUENCIA, MCVALORCOMPRASEMDESCONTO, "
                        "MCQUANTIDADE, MCMARGEMPER, MCICMSSAIPER, MCDESCONTOPER, MCPIS, MCCOFINS, MCIR, MCCSLL, MCIS, "
                        "MCOUTROS, MCCOMISSAOPER, MCFRETE, MCSEGURO, MCDESPESAS, MCIPIVAL, MCIPIPER, MCICMSENTVAL, "
                        "MCICMSENTPER, MCCREDPISVAL, MCCREDPISPER, MCISSPER, MCDESPESAUNITARIA, MCIMPIMPOSTO) values "
                        "('%1', 'A1', %2, %3, %4, %5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                        "0, 0, 0, 0)")
                    .arg(TCalculoCusto().Usuario())
                    .arg(sequencia + 100)
                    .arg(valor, 0, 'f', 4)
                    .arg(quantidade, 0, 'f', 4)
                    .arg(margem, 0, 'f', 4));
    }
    // The number edit a caption labels: the nearest one to its right or below, in the same parent.
    static ui::NumberEdit* Edit(QWidget& j, const QString& legenda)
    {
        for (QLabel* l : j.findChildren<QLabel*>()) {
            if (l->text().remove('&').trimmed() != legenda)
                continue;
            ui::NumberEdit* melhor = nullptr;
            int distancia = 1 << 30;
            for (ui::NumberEdit* e : l->parentWidget()->findChildren<ui::NumberEdit*>(Qt::FindDirectChildrenOnly)) {
                const QPoint d = e->geometry().topLeft() - l->geometry().topLeft();
                if (d.x() < -4 || d.y() < -8)
                    continue;
                if (d.manhattanLength() < distancia) {
                    distancia = d.manhattanLength();
                    melhor = e;
                }
            }
            if (melhor)
                return melhor;
        }
        ADD_FAILURE() << "no edit " << legenda.toStdString();
        return nullptr;
    }
    static QCheckBox* Caixa(QWidget& j, const QString& texto)
    {
        for (QCheckBox* c : j.findChildren<QCheckBox*>())
            if (c->text().remove('&') == texto)
                return c;
        ADD_FAILURE() << "no box " << texto.toStdString();
        return nullptr;
    }
    static QAction* Item(TfmProdutoAquisicao& j, const QString& texto)
    {
        for (QAction* a : j.Popup().actions())
            if (a->text() == texto)
                return a;
        ADD_FAILURE() << "no item " << texto.toStdString();
        return nullptr;
    }
    static QLabel* Rotulo(QWidget& j, const QString& inicio)
    {
        for (QLabel* l : j.findChildren<QLabel*>())
            if (l->text().startsWith(inicio))
                return l;
        return nullptr;
    }
    int LinhasDoUsuario() { return Conta("ACEM14MC", "where MCUSUARIO = '" + TCalculoCusto().Usuario() + "'"); }
};

// The option boxes that set "% Margem Geral" to 0 while "Fixar Valor Venda" is not checked.
TEST_F(JanelaCalculoCego, OpcoesZeramAMargemGeral)
{
    TfmProdutoAquisicao& j = Janela();
    for (const char* caixa : {"Margem Lucro Efetiva", "Fixar CMV", "Utilizar Custo de Face", "Atualiza Preço Por Faixa",
                              "Impostos da Classificação Fiscal", "Utilizar % IPI de Compra "}) {
        const QString nome = QString::fromUtf8(caixa);
        QCheckBox* c = Caixa(j, nome);
        ASSERT_NE(c, nullptr);
        j.DefineValor("% Margem Geral", 25);
        c->click();
        EXPECT_DOUBLE_EQ(j.Calculo().op.margemGeral, 0) << caixa;
        c->click();
    }
    // with "Fixar Valor Venda" checked the margin stays
    j.DefineOpcao("Fixar Valor Venda", true);
    j.DefineValor("% Margem Geral", 25);
    Caixa(j, "Margem Lucro Efetiva")->click();
    EXPECT_DOUBLE_EQ(j.Calculo().op.margemGeral, 25);
}

// "Calcular": "Valor Total" becomes the rows' sale total when 0 and stays when filled (an imported document's
// total); "% de Lucratividade" = "Lucro Líquido" / "Valor Total" x 100.
TEST_F(JanelaCalculoCego, CalcularValorTotalELucratividade)
{
    // one row: value 100, margin 25, no taxes: sale 125, net profit 25
    TfmProdutoAquisicao& j = Janela();
    Linha(1, 100, 1, 25);
    j.AbreTabelaPesquisa(false);
    ui::NumberEdit* total = Edit(j, "Valor Total");
    ui::NumberEdit* lucro = Edit(j, QString::fromUtf8("Lucro Líquido"));
    ui::NumberEdit* lucratividade = Edit(j, "% de Lucratividade");
    ASSERT_TRUE(total && lucro && lucratividade);
    const struct { double totalAntes, total, lucratividade; } casos[] = {
        {0, 125, 20},                     // 25 / 125 x 100
        {999, 999, 25.0 / 999 * 100},     // 2,5025: the document's total kept
    };
    for (const auto& c : casos) {
        total->SetValue(c.totalAntes);
        j.bbCalcularClick();
        EXPECT_NEAR(total->AsFloat(), c.total, 1e-6) << c.totalAntes;
        EXPECT_NEAR(lucro->AsFloat(), 25, 1e-6) << c.totalAntes;
        EXPECT_NEAR(lucratividade->AsFloat(), c.lucratividade, 1e-4) << c.totalAntes;   // four decimals shown
    }
}

// "Alterar % IPI": cancelled changes nothing and says nothing; answered, every row takes the value and the count is
// told.
TEST_F(JanelaCalculoCego, AlterarPercentualIPI)
{
    TfmProdutoAquisicao& j = Janela();
    Linha(1, 100);
    Linha(2, 50);
    j.AbreTabelaPesquisa(false);
    QAction* ipi = Item(j, "Alterar % IPI");
    ASSERT_NE(ipi, nullptr);
    const auto ipis = [&] {
        QStringList r;
        for (j.quPesqCalc.First(); !j.quPesqCalc.Eof(); j.quPesqCalc.Next())
            r << QString::number(j.quPesqCalc.FieldByName("MCIPIPER").AsFloat());
        return r.join(",");
    };
    tela->Clear();
    tela->Cancel(ui::PromptKind::Number);
    ipi->trigger();
    EXPECT_EQ(ipis(), "0,0");
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join("|").toStdString();
    tela->AnswerNumber(12);
    ipi->trigger();
    EXPECT_EQ(ipis(), "12,12");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso! Foram atualizados 2 produtos"));
}

// "&Novo" clears the rows and the edits, keeps "Valor Total" and the last imported document's labels.
TEST_F(JanelaCalculoCego, NovoGuardaTotalEDocumento)
{
    TfmProdutoAquisicao& j = Janela();
    Linha(1, 100);
    j.DefineDocumento("000123", "1", "00001", "OP1", "01");
    j.AbreTabelaPesquisa(false);
    j.DefineValor("Frete", 5);
    j.DefineValor("Seguro", 3);
    j.DefineValor("% Margem Geral", 10);
    ui::NumberEdit* total = Edit(j, "Valor Total");
    ASSERT_NE(total, nullptr);
    total->SetValue(999);
    QLabel* documento = Rotulo(j, "Documento: ");
    QLabel* filial = Rotulo(j, "Filial: ");
    ASSERT_TRUE(documento && filial);
    EXPECT_EQ(documento->text(), "Documento: 000123");
    EXPECT_EQ(filial->text(), "Filial: 01");
    j.bbNovoClick();
    EXPECT_EQ(LinhasDoUsuario(), 0);
    EXPECT_EQ(j.quPesqCalc.RecordCount(), 0);
    const OpcoesCalculoCusto& op = j.Calculo().op;
    EXPECT_DOUBLE_EQ(op.frete, 0);
    EXPECT_DOUBLE_EQ(op.seguro, 0);
    EXPECT_DOUBLE_EQ(op.margemGeral, 0);
    EXPECT_NEAR(total->AsFloat(), 999, 1e-9);
    EXPECT_EQ(documento->text(), "Documento: 000123");
    EXPECT_EQ(filial->text(), "Filial: 01");
}


// ---------------------------------------------------------------- the search by application

class AplicacaoCego : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Produto("P1", "FILTRO AR", "PRCODIGOFORNECEDOR, PCO_VENDA, DESCONTO, PERCENTUAL_ICMS, AIQ_IPI",
                "'FA-100', 12.349, 5, 18, 10");
    }
    void TearDown() override
    {
        delete fmProdutoAplicacao;
        fmProdutoAplicacao = nullptr;
        BancoCatalogo::TearDown();
    }
    // The window with the code typed and searched.
    TfmProdutoAplicacao& Pesquisa(const QString& codigo)
    {
        TfmProdutoAplicacao& f = ui::CreateForm(fmProdutoAplicacao);
        auto* edCodigo = f.findChild<QLineEdit*>("edCodigo");
        EXPECT_NE(edCodigo, nullptr);
        if (edCodigo)
            edCodigo->setText(codigo);
        f.PesquisarProdutoAplicacao(f.quPesquisa);
        return f;
    }
};

// "Inserir Item Cotado": one AVEC85LX row of kind "C" for the row's product, numbered after the highest of the
// same order ("00000" with no order open), the unit price rounded to the cent (12,349 gives 12,35), the
// product's discount, ICMS and IPI; a cancelled quantity prompt gives 1.
TEST_F(AplicacaoCego, InserirItemCotado)
{
    Executa("insert into AVEC85LX (LXID, COD, CODIGO, NUMERO_PEDIDO, QUANTIDADE) values ('C', 4, 'P1', '00000', 1)");
    TfmProdutoAplicacao& f = Pesquisa("P1");
    ASSERT_TRUE(f.quPesquisa.Active());
    ASSERT_EQ(f.quPesquisa.FieldByName("CODIGO").AsString().trimmed(), "P1");
    tela->AnswerNumber(3);
    f.InserirProdutoCorrenteAplicacao();
    tela->Cancel(ui::PromptKind::Number);
    f.InserirProdutoCorrenteAplicacao();
    const struct { int cod; double quantidade; } linhas[] = {{5, 3}, {6, 1}};
    EXPECT_EQ(Conta("AVEC85LX"), 3);
    for (const auto& l : linhas) {
        const QString onde = QString(" from AVEC85LX where NUMERO_PEDIDO = '00000' and COD = %1").arg(l.cod);
        EXPECT_EQ(Valor("select LXID || '|' || trim(CODIGO) || '|' || trim(CLCODIGO)" + onde).toString(), "C|P1|00000")
            << l.cod;
        const struct { const char* coluna; double valor; } numeros[] = {
            {"QUANTIDADE", l.quantidade}, {"DESCONTO", 5}, {"ICMS", 18}, {"IPI", 10},
            {"TOTAL_UNIT", 12.35}, {"VALOR", 12.35}};
        for (const auto& n : numeros)
            EXPECT_NEAR(Valor(QString("select %1").arg(n.coluna) + onde).toDouble(), n.valor, 1e-9)
                << l.cod << " " << n.coluna;
        EXPECT_TRUE(Valor("select DATA_EMISSAO = current_date" + onde).toBool()) << l.cod;
    }
}


// ---------------------------------------------------------------- the procedure-based calculation

class CalculoSPCego : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        // what saving EA.UGCALCULOCMVSP "S" installs: the work tables and their procedures
        schema::Contexto c;
        c.Database1 = &dm->Database1;
        c.IBTransaction1 = &dm->IBTransaction1;
        c.Trans_up = &dm->Trans_up;
        schema::Esquema e(c);
        schema::CriarStoredProcedureCMV(e);
        dm->IBTransaction1.CommitRetaining();
        Produto("S1", "SERRA", "PCO_VENDA, PCO_CUSTO", "60, 30");
    }
    void TearDown() override
    {
        delete FmProdutoAquisicaoSP;
        FmProdutoAquisicaoSP = nullptr;
        BancoCatalogo::TearDown();
    }
    TFmProdutoAquisicaoSP& Abre()
    {
        AbrirJanelaModulo("TFmProdutoAquisicaoSP", ModoJanela::PrimeiroUso, QString::fromUtf8("Cálculo de Preços"));
        EXPECT_NE(FmProdutoAquisicaoSP, nullptr);
        if (!FmProdutoAquisicaoSP->isVisible())
            FmProdutoAquisicaoSP->show();
        return *FmProdutoAquisicaoSP;
    }
    void Linha(int spcod, const QString& colunas, const QString& valores)
    {
        Executa(QString("insert into ACEM14MCSP (SPCOD, MCUSUARIO, PRCODIGO, %1) values (%2, '%3', 'S1', %4)")
                    .arg(colunas)
                    .arg(spcod)
                    .arg(IbUserName.toUpper(), valores));
    }
    double Col(const QString& coluna, int spcod)
    {
        return Valor(QString("select %1 from ACEM14MCSP where SPCOD = %2").arg(coluna).arg(spcod)).toDouble();
    }
};

// The calculation per row. Every case: purchase 50, quantity 2, discount 10, IPI 10, ICMS 12, freight 4, expenses
// 2, insurance 1, own expense 3, PIS 1, COFINS 2, INSS 0,5, IR 0,5, II 1 (25 without ICMS and ST).
// CMV = 50 - 10/2 + (25 + ICMS + ST)/2; sale = CMV x (1 + margin/100); break-even = sale.
TEST_F(CalculoSPCego, CalculaCMVVendaEPontoDeEquilibrio)
{
    const struct { const char* caso; const char* crt; const char* filial; double st; const char* margem; double cmv, venda; } casos[] = {
        {"no ST", "3", "01", 0, "20", 63.5, 76.2},                 // 45 + 37/2
        {"ST, not Simples: no ICMS", "3", "01", 6, "20", 60.5, 72.6},   // 45 + 31/2
        {"ST under Simples keeps ICMS", "1", "01", 6, "20", 66.5, 79.8},   // 45 + 43/2
        {"Simples 2 alike", "2", "01", 6, "20", 66.5, 79.8},
        {"no regime found: not Simples", "1", "99", 6, "20", 60.5, 72.6},
        {"margin empty counts 0", "3", "01", 0, "null", 63.5, 63.5},
    };
    TFmProdutoAquisicaoSP& j = Abre();
    int spcod = 0;
    for (const auto& c : casos) {
        Executa("delete from ACEM14MCSP");
        Executa(QString("update EA set UGCRT = '%1' where CODIGO = '01'").arg(c.crt));
        Linha(++spcod,
              "ITMELOCAL, MCVALORCOMPRA, MCQUANTIDADE, DESCONTO, VALOR_IPI, VALOR_ICMS, VALOR_ST, VALOR_FRETE_RATEADO, "
              "VALOR_DESPESA_RATEADO, VALOR_SEGURO_RATEADO, VALOR_DESPESA_INDIVIDUAL, VALOR_PIS, VALOR_COFINS, "
              "VALOR_INSS, VALOR_IR, VALOR_II, MCLUCROPERCENTUAL",
              QString("'%1', 50, 2, 10, 10, 12, %2, 4, 2, 1, 3, 1, 2, 0.5, 0.5, 1, %3")
                  .arg(c.filial)
                  .arg(c.st)
                  .arg(c.margem));
        j.Reabre();
        j.btnCalcularClick();
        EXPECT_NEAR(Col("MCCMV", spcod), c.cmv, 1e-9) << c.caso;
        EXPECT_NEAR(Col("MCVALORVENDA", spcod), c.venda, 1e-9) << c.caso;
        EXPECT_NEAR(Col("VALOR_PE", spcod), c.venda, 1e-9) << c.caso;
    }
}

// "&Atualizar Venda" with two bands: each band row of ACEC11PD gets its own row's CMV, sale, margin and
// break-even; the product's sale price ends with the later row's (SPCOD 2: 90), the former price kept as the
// previous one. "&Atualizar Custo": the cost becomes the later row's CMV (75), the former cost kept.
TEST_F(CalculoSPCego, AtualizarVendaPorFaixaECusto)
{
    for (const char* faixa : {"1, 'ATACADO'", "2, 'VAREJO'"})
        Executa(QString("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (%1)").arg(faixa));
    for (int faixa : {1, 2})
        Executa(QString("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR) values ('S1', %1, %1, 1)")
                    .arg(faixa));
    TFmProdutoAquisicaoSP& j = Abre();
    const QString colunas = "PXCODIGO, MCCMV, MCVALORVENDA, MCLUCROPERCENTUAL, VALOR_PE, MCQUANTIDADE";
    Linha(1, colunas, "1, 50, 70, 40, 70, 1");
    Linha(2, colunas, "2, 75, 90, 20, 90, 1");
    j.Reabre();
    tela->Clear();
    j.btnAtVendaClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Atualização realizada com sucesso!"));
    const struct { int faixa; double cmv, valor, margem, pe; } bandas[] = {{1, 50, 70, 40, 70}, {2, 75, 90, 20, 90}};
    for (const auto& b : bandas) {
        const QString onde = QString(" from ACEC11PD where PRCODIGO = 'S1' and PXCODIGO = %1").arg(b.faixa);
        EXPECT_NEAR(Valor("select PDCMV" + onde).toDouble(), b.cmv, 1e-9) << b.faixa;
        EXPECT_NEAR(Valor("select PDVALOR" + onde).toDouble(), b.valor, 1e-9) << b.faixa;
        EXPECT_NEAR(Valor("select PDMARGEM" + onde).toDouble(), b.margem, 1e-9) << b.faixa;
        EXPECT_NEAR(Valor("select PDPE" + onde).toDouble(), b.pe, 1e-9) << b.faixa;
    }
    EXPECT_NEAR(Valor("select PCO_VENDA from ACEC1101 where CODIGO = 'S1'").toDouble(), 90, 1e-9);
    EXPECT_NEAR(Valor("select PCO_VDA_ANTERIOR from ACEC1101 where CODIGO = 'S1'").toDouble(), 70, 1e-9)
        << "each row writes in turn: the second found the first's price";
    j.btnAtCustoClick();
    EXPECT_NEAR(Valor("select PCO_CUSTO from ACEC1101 where CODIGO = 'S1'").toDouble(), 75, 1e-9);
    EXPECT_NEAR(Valor("select PRCUSTOANTERIOR from ACEC1101 where CODIGO = 'S1'").toDouble(), 50, 1e-9);
}

// A row without a band: "&Atualizar Venda" writes the product only.
TEST_F(CalculoSPCego, SemFaixaSoOProduto)
{
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (1, 'ATACADO')");
    Executa("insert into ACEC11PD (PRCODIGO, PDSEQUENCIA, PXCODIGO, PDVALOR, PDCMV) values ('S1', 1, 1, 5, 4)");
    TFmProdutoAquisicaoSP& j = Abre();
    Linha(1, "MCCMV, MCVALORVENDA, VALOR_PE, MCQUANTIDADE", "40, 55, 55, 1");
    j.Reabre();
    j.btnAtVendaClick();
    EXPECT_NEAR(Valor("select PCO_VENDA from ACEC1101 where CODIGO = 'S1'").toDouble(), 55, 1e-9);
    EXPECT_NEAR(Valor("select PCO_VDA_ANTERIOR from ACEC1101 where CODIGO = 'S1'").toDouble(), 60, 1e-9);
    EXPECT_NEAR(Valor("select PDVALOR from ACEC11PD where PRCODIGO = 'S1'").toDouble(), 5, 1e-9);
    EXPECT_NEAR(Valor("select PDCMV from ACEC11PD where PRCODIGO = 'S1'").toDouble(), 4, 1e-9);
}


// "Salvar Cálculo" keeps one saved calculation per product, band and user, replaced when saved again; "Carregar
// Cálculo" copies its values back into a row of the same product and band, but not the row's key, user and
// document references; a row with nothing saved stays as it was. With the grid closed "Salvar Cálculo" says
// nothing and "&Atualizar Venda" still says it is done.
TEST_F(CalculoSPCego, SalvarECarregarCalculo)
{
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (1, 'ATACADO')");
    Executa("insert into ACEC11PX (PXCODIGO, PXDESCRICAO) values (2, 'VAREJO')");
    TFmProdutoAquisicaoSP& j = Abre();
    const QString colunas = "PXCODIGO, MCVALORCOMPRA, MCQUANTIDADE, MCCMV, MCVALORVENDA, MCLUCROPERCENTUAL, ITDOCUMENTO";
    Linha(1, colunas, "null, 50, 2, 58, 72.5, 25, '000123'");
    Linha(2, colunas, "1, 80, 1, 80, 88, 10, '000123'");
    j.Reabre();
    tela->Clear();
    j.btnSalvaCalcClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    Executa("update ACEM14MCSP set MCVALORCOMPRA = 55 where SPCOD = 1");
    j.Reabre();
    j.btnSalvaCalcClick();
    const QString usuario = "MCUSUARIO = '" + IbUserName.toUpper() + "'";
    EXPECT_EQ(Conta("ACEM14MCRCSP", "where " + usuario), 2);
    EXPECT_NEAR(Valor("select MCVALORCOMPRA from ACEM14MCRCSP where PXCODIGO is null and " + usuario).toDouble(), 55,
                1e-9);

    // new rows of the same product and bands, with nothing in them and another document
    Executa("delete from ACEM14MCSP");
    Linha(5, colunas, "null, 0, 0, 0, 0, 0, '000999'");
    Linha(6, colunas, "1, 0, 0, 0, 0, 0, '000999'");
    Linha(7, colunas, "2, 0, 0, 0, 0, 0, '000999'");
    j.Reabre();
    tela->Clear();
    j.btnImprimirClick();
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    const struct { int spcod; double compra, quantidade, cmv, venda, margem; } linhas[] = {
        {5, 55, 2, 58, 72.5, 25}, {6, 80, 1, 80, 88, 10}, {7, 0, 0, 0, 0, 0}};
    for (const auto& l : linhas) {
        EXPECT_NEAR(Col("MCVALORCOMPRA", l.spcod), l.compra, 1e-9) << l.spcod;
        EXPECT_NEAR(Col("MCQUANTIDADE", l.spcod), l.quantidade, 1e-9) << l.spcod;
        EXPECT_NEAR(Col("MCCMV", l.spcod), l.cmv, 1e-9) << l.spcod;
        EXPECT_NEAR(Col("MCVALORVENDA", l.spcod), l.venda, 1e-9) << l.spcod;
        EXPECT_NEAR(Col("MCLUCROPERCENTUAL", l.spcod), l.margem, 1e-9) << l.spcod;
        EXPECT_EQ(Valor(QString("select trim(ITDOCUMENTO) || '|' || MCUSUARIO from ACEM14MCSP where SPCOD = %1")
                            .arg(l.spcod))
                      .toString(),
                  "000999|" + IbUserName.toUpper())
            << l.spcod;
    }

    j.quPesqCalc.Close();
    tela->Clear();
    j.btnSalvaCalcClick();
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    j.quPesqCalc.Close();
    j.btnAtVendaClick();
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Atualização realizada com sucesso!"));
}

// The column actions over four rows of purchase values 10, 20, 30 and 40 (sum 100), in table order.
class AcoesSPCego : public CalculoSPCego {
protected:
    void Linhas()
    {
        for (int i = 1; i <= 4; ++i)
            Linha(i, "MCVALORCOMPRA, MCQUANTIDADE, VALOR_COFINS, VALOR_II, VALOR_IR", QString("%1, 1, 9, 7, 0").arg(i * 10));
    }
    void Acao(const QString& campo, const QString& acao, const QString& valor, const QString& auxiliar = {})
    {
        db::MemTable& t = FmProdutoAquiSPConfig->cdsCalculo;
        t.Append();
        t.FieldByName("Campo").SetAsString(campo);
        t.FieldByName("CampoBanco").SetAsString(campo);
        t.FieldByName("acao").SetAsString(acao);
        t.FieldByName("Valor").SetAsString(valor);
        t.FieldByName("CampoAuxiliar").SetAsString(auxiliar);
        t.Post();
    }
    QString Rotulo(TFmProdutoAquisicaoSP& j, const char* campo) { return j.quPesqCalc.FieldByName(campo).DisplayLabel; }
    QList<double> Coluna(const QString& campo)
    {
        QList<double> r;
        for (int i = 1; i <= 4; ++i)
            r << Col(campo, i);
        return r;
    }
    static void Perto(const QList<double>& obtido, const QList<double>& esperado, const char* nome)
    {
        ASSERT_EQ(obtido.size(), esperado.size()) << nome;
        for (int i = 0; i < obtido.size(); ++i)
            EXPECT_NEAR(obtido[i], esperado[i], 1e-9) << nome << " row " << i + 1;
    }
};

TEST_F(AcoesSPCego, AcoesEmOrdem)
{
    TFmProdutoAquisicaoSP& j = Abre();
    Linhas();
    j.Reabre();
    ASSERT_NE(FmProdutoAquiSPConfig, nullptr);
    FmProdutoAquiSPConfig->cdsCalculo.EmptyTable();
    Acao("VALOR_FRETE_RATEADO", kAcoesCalculoSP.value(1), "100");                             // 100 / 4
    Acao("VALOR_DESPESA_RATEADO", kAcoesCalculoSP.value(2), "50", Rotulo(j, "MCVALORCOMPRA"));  // 10 x 50 / 100 ...
    Acao("MCLUCROPERCENTUAL", kAcoesCalculoSP.value(3), "30");
    Acao("VALOR_SEGURO_RATEADO", kAcoesCalculoSP.value(2), "10", Rotulo(j, "VALOR_FRETE_RATEADO"));   // 25 x 10 / 100
    Acao("VALOR_PIS", kAcoesCalculoSP.value(1), "1,5");         // a decimal comma: 1,5 / 4
    Acao("VALOR_COFINS", kAcoesCalculoSP.value(1), "abc");      // no number: 0
    Acao("VALOR_II", "9 - outra", "5");                         // no such action: 7 stays
    tela->Clear();
    j.btnAcaoClick();
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join("|").toStdString();
    Perto(Coluna("VALOR_FRETE_RATEADO"), {25, 25, 25, 25}, "freight");
    Perto(Coluna("VALOR_DESPESA_RATEADO"), {5, 10, 15, 20}, "expenses");
    Perto(Coluna("MCLUCROPERCENTUAL"), {30, 30, 30, 30}, "margin");
    Perto(Coluna("VALOR_SEGURO_RATEADO"), {2.5, 2.5, 2.5, 2.5}, "insurance");
    Perto(Coluna("VALOR_PIS"), {0.375, 0.375, 0.375, 0.375}, "PIS");
    Perto(Coluna("VALOR_COFINS"), {0, 0, 0, 0}, "COFINS");
    Perto(Coluna("VALOR_II"), {7, 7, 7, 7}, "II");
}

// An auxiliary column empty on a row: its share is unknown, so one message and no further action.
TEST_F(AcoesSPCego, AuxiliarVazioParaAsAcoes)
{
    TFmProdutoAquisicaoSP& j = Abre();
    Linhas();
    Executa("update ACEM14MCSP set VALOR_IR = 1");
    Executa("update ACEM14MCSP set VALOR_IR = null where SPCOD = 3");
    j.Reabre();
    FmProdutoAquiSPConfig->cdsCalculo.EmptyTable();
    Acao("VALOR_DESPESA_RATEADO", kAcoesCalculoSP.value(2), "50", Rotulo(j, "VALOR_IR"));
    Acao("MCLUCROPERCENTUAL", kAcoesCalculoSP.value(3), "40");
    tela->Clear();
    j.btnAcaoClick();
    EXPECT_EQ(tela->MessageTexts(), QStringList{QString::fromUtf8("Não foi possível executar a ação")});
    Perto(Coluna("VALOR_DESPESA_RATEADO"), {0, 0, 0, 0}, "expenses not shared");
    Perto(Coluna("MCLUCROPERCENTUAL"), {0, 0, 0, 0}, "margin not set");
}


// ---------------------------------------------------------------- the product analysis

// PA (2 kg, cost 3): this month a sale of 5 (value 50, series NF) with 1 returned (value 10); the same month a year
// ago a sale of 3 (value 30, series XX); this month a purchase of 7 (value 70).
class AnaliseCego : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Produto("PA", "PECA A", "PESO_MERCADORIA, PCO_CUSTO", "2, 3");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5102, '1', 'VENDA')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (1202, 'D', 'DEVOLUCAO')");
        Item(10, "NF", 5102, mes, 5, 50);
        Item(20, "NF", 1202, hoje, 1, 10, ", MEITREFERENCIADOCUMENTO, MEITREFERENCIASERIE, MEITREFERENCIALOCAL, "
                                          "MEITREFERENCIAOFCODIGO, MEITREFERENCIACLCODIGO",
             ", '000010', 'NF', '01', '5102', '00001'");   // a referenced document as its six-digit text
        Item(11, "XX", 5102, mes.addYears(-1), 3, 30);
        Item(30, "1", 1102, mes, 7, 70);
    }
    void TearDown() override
    {
        if (fmProdutoAnalise)
            fmProdutoAnalise->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoCatalogo::TearDown();
    }
    void Item(int documento, const char* serie, int operacao, const QDate& data, double quantidade, double valor,
              const QString& colunas = {}, const QString& valores = {})
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "DATA, QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, BAIXA%1) values (%2, '00001', "
                        "%3, '%4', 1, '01', 'PA', '%5', %6, %7, %8, 'S'%9)")
                    .arg(colunas)
                    .arg(documento)
                    .arg(operacao)
                    .arg(serie, data.toString("yyyy-MM-dd"))
                    .arg(quantidade)
                    .arg(valor / quantidade)
                    .arg(valor)
                    .arg(valores));
    }
    TfmProdutoAnalise& Abre()
    {
        SelecionaAnaliseProduto("PA", mes.toString("dd/MM/yy"), hoje.toString("dd/MM/yy"));
        EXPECT_NE(fmProdutoAnalise, nullptr);
        return *fmProdutoAnalise;
    }
    // The measure of the sales ("Cálculo") or of the purchases (" Cálculo Compras ").
    static void Medida(TfmProdutoAnalise& j, const QString& grupo, const QString& item)
    {
        for (QGroupBox* g : j.findChildren<QGroupBox*>())
            if (g->title().trimmed() == grupo)
                for (QRadioButton* r : g->findChildren<QRadioButton*>())
                    if (r->text().remove('&') == item) {
                        r->setChecked(true);
                        return;
                    }
        ADD_FAILURE() << "no measure " << grupo.toStdString() << " " << item.toStdString();
    }
    // The current-year and previous-year figures of this month.
    static QPair<double, double> DoMes(db::MemTable& t, const QDate& mes)
    {
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("Data").AsDateTime().date() == mes)
                return {t.FieldByName("ValorAtual").AsFloat(), t.FieldByName("ValorAnterior").AsFloat()};
        ADD_FAILURE() << "no month " << mes.toString().toStdString();
        return {-1, -1};
    }
    QDate hoje = QDate::currentDate();
    QDate mes = QDate(hoje.year(), hoje.month(), 1);
};

// Each measure of this month for the sales, with and without the returns (5 sold and 1 back, 2 kg, cost 3, values
// 50 and 10; the year before 3, value 30), and for the purchases by their own " Cálculo Compras " (7 bought).
TEST_F(AnaliseCego, MedidasDoMesComESemDevolucao)
{
    const struct { const char* medida; bool devolucao; double atual, anterior; } casos[] = {
        {"Qtde.", false, 5, 3},  {"Qtde.", true, 4, 3},      // 5 - 1
        {"Valor", false, 50, 30}, {"Valor", true, 40, 30},   // 50 - 10
        {"Custo", false, 15, 9},  {"Custo", true, 12, 9},    // 3 x 5 - 3 x 1
        {"Peso", false, 10, 6},   {"Peso", true, 8, 6},      // 2 x 5 - 2 x 1
    };
    TfmProdutoAnalise& j = Abre();
    for (const auto& c : casos) {
        Medida(j, QString::fromUtf8("Cálculo"), QString::fromUtf8(c.medida));
        Medida(j, QString::fromUtf8("Cálculo Compras"), QString::fromUtf8(c.medida));
        QCheckBox* devolucao = nullptr;
        for (QCheckBox* ck : j.findChildren<QCheckBox*>())
            if (ck->text().remove('&').trimmed() == QString::fromUtf8("Calcular Devolução"))
                devolucao = ck;
        ASSERT_NE(devolucao, nullptr);
        devolucao->setChecked(c.devolucao);
        j.bbPesquisarClick();
        const auto v = DoMes(j.cdsSintetico, mes);
        EXPECT_NEAR(v.first, c.atual, 1e-9) << c.medida << " " << c.devolucao;
        EXPECT_NEAR(v.second, c.anterior, 1e-9) << c.medida << " " << c.devolucao;
        // purchases: 7 units of 2 kg, cost 3, value 70
        const double compra = QString(c.medida) == "Qtde." ? 7 : QString(c.medida) == "Valor" ? 70
                              : QString(c.medida) == "Custo" ? 21 : 14;
        EXPECT_NEAR(DoMes(j.cdsSinteticoCompra, mes).first, compra, 1e-9) << c.medida;
    }
}

} // namespace
