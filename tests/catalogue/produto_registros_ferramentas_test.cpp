// The tools of the simplified and the characteristic-tree registers on a real database: the margin and the
// international price, the price history, the copies from another product, the pictures with their small
// copies, the standard descriptions and the satellite tabs.
#include "RegistroProduto.h"
#include "core/uSessao.h"
#include "partners/dmParceiros.h"
#include "platform/os/Settings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DBTreeView.h"
#include "products/uDmUG.h"
#include "fiscal/dmFiscal.h"
#include "shared/uGlobal.h"
#include "support/EscolhaNaPesquisa.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Base fixture of the plain tests here and of the narrower fixtures below, which add their own
// rows on top of it.
class FerramentasRegistro : public RegistroProduto {
public:
    // Takes the dataset as a parameter, so the main product query and the variant query of the
    // tree are compared in the same way.
    double Num(db::DataSet& ds, const char* c) { return ds.FieldByName(c).AsFloat(); }
};

// ---------------------------------------------------------------- prices

struct CasoMargemRegistro {
    // Becomes the suffix of the test name, so it has to be unique and made of characters that
    // googletest accepts in a name.
    const char* nome;
    double custo;
    double margem;
    // The button chosen in the question; it decides which base the margin is applied to.
    const char* resposta;
    // The price expected after leaving the margin field, rounded to two decimals.
    double venda;
};
class MargensRegistro : public FerramentasRegistro, public ::testing::WithParamInterface<CasoMargemRegistro> {};

TEST_P(MargensRegistro, PrecoDeVendaSobreACusto)
{
    const CasoMargemRegistro& c = GetParam();
    // The average cost of 20 differs from each cost in the cases, so a price from the wrong base
    // shows up. The sale price starts at 1 to prove that "Nenhum" leaves it alone.
    Produto("00000000001", "CANETA", "PCO_CUSTO, PRCMV, MARGEM_LUCRO, PCO_VENDA", "10, 20, 0, 1");
    AbreSimplificado();
    P().CarregarProduto("00000000001");
    Q().Edit();
    Q().FieldByName("PCO_CUSTO").SetAsFloat(c.custo);
    Q().FieldByName("MARGEM_LUCRO").SetAsFloat(c.margem);
    // The answer is queued before the field is left, because leaving it is what raises the
    // question.
    tela->AnswerQuestion(c.resposta, "Deseja calcular preço de venda sobre:");
    Sai("dbedMargem");
    EXPECT_DOUBLE_EQ(Num(Q(), "PCO_VENDA"), c.venda);
}

// 80 with 25% gives 100; 10 with 33.36% gives 13.336, rounded to 13.34; "CMV" ignores the cost of
// 10 and takes the seeded 20, so 50% gives 30; "Nenhum" keeps the seeded 1.
INSTANTIATE_TEST_SUITE_P(Casos, MargensRegistro,
                         ::testing::Values(CasoMargemRegistro{"custo", 80, 25, "Custo", 100},
                                           CasoMargemRegistro{"arredonda", 10, 33.36, "Custo", 13.34},
                                           CasoMargemRegistro{"cmv", 10, 50, "CMV", 30},
                                           CasoMargemRegistro{"nenhum", 80, 25, "Nenhum", 1}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(FerramentasRegistro, ArvoreMargemDaVarianteEDoPaiCadaUmNoSeu)
{
    Empresa("PRGRADE = 'M'");
    // The parent costs 40 and the variant 80, so the same 25% margin gives 50 and 100 and the two
    // results can't be confused.
    Produto("000001", "PAI", "UNIDADE_MEDIDA, PCO_CUSTO, PCO_VENDA", "'UN', 40, 0");
    Produto("000001.0001", "VARIANTE", "UNIDADE_MEDIDA, PCO_CUSTO, PCO_VENDA", "'UN', 80, 0");
    AbreArvore();
    P().CarregarProduto("000001");
    // The variant is loaded into a query of its own, next to the parent's. Each margin field has
    // to write to the query it belongs to.
    DmUG->CarregarProdutoCaract("000001.0001");
    db::Query& v = DmUG->quProdutosCaract;
    v.Edit();
    v.FieldByName("MARGEM_LUCRO").SetAsFloat(25);
    tela->AnswerQuestion("Custo", "Deseja calcular preço de venda sobre:");
    Sai("dbedMargemFilho");
    EXPECT_DOUBLE_EQ(Num(v, "PCO_VENDA"), 100);
    EXPECT_DOUBLE_EQ(Num(Q(), "PCO_VENDA"), 0) << "the parent untouched";
    Q().Edit();
    Q().FieldByName("MARGEM_LUCRO").SetAsFloat(25);
    tela->AnswerQuestion("Custo", "Deseja calcular preço de venda sobre:");
    Sai("dbedMargem");
    EXPECT_DOUBLE_EQ(Num(Q(), "PCO_VENDA"), 50) << "the parent's margin prices the parent";
    // Checked again after the parent was priced: the variant keeps its 100.
    EXPECT_DOUBLE_EQ(Num(v, "PCO_VENDA"), 100);
}

TEST_F(FerramentasRegistro, PrecoInternacionalPassoAPasso)
{
    Empresa("PRPRECOINT = 'S'");
    // the rate of the day before the date confirmed, none on the day itself
    const QDate data = QDate::currentDate();
    // Quotes are stored one row per currency and month, with one column per day. The column name
    // takes two digits, so the 5th is D05.
    const QDate ontem = data.addDays(-1);
    Executa(QString("insert into AGPC7601 (MOEDA, ANO_MES, DESCRICAO, D%1) values ('09', '%2', 'DOLAR', 5.2)")
                .arg(ontem.day(), 2, 10, QChar('0'))
                .arg(ontem.toString("yyyyMM")));
    // On the first of a month yesterday's rate lies in the previous month's row. The current month
    // then gets a row without any rate, so the search has to go back across the month boundary.
    if (ontem.month() != data.month())
        Executa("insert into AGPC7601 (MOEDA, ANO_MES, DESCRICAO) values ('09', '" + data.toString("yyyyMM") +
                "', 'DOLAR')");
    Produto("00000000001", "IMPORTADO", "UNIDADE_MEDIDA, GRUPO, PCO_MOEDA", "'UN', '001', 50");
    // Without a currency the first calculations need no quote, so no date has to be answered for
    // them.
    Executa("update ACEC1101 set MOMOEDA = null where CODIGO = '00000000001'");
    AbreSimplificado();
    P().CarregarProduto("00000000001");
    // Queues the confirmation first and then presses the button, since the question comes up
    // during the click.
    auto calcula = [&] {
        tela->AnswerQuestion("Sim", "Deseja calcular Preço FOB e Custo Brasil?");
        Botao("bbCalcPcoInt");
    };
    calcula();
    // The price of 50 in foreign currency less the discount of group 001 leaves 45.
    EXPECT_DOUBLE_EQ(Num(Q(), "PRCMVMOEDA"), 45);
    EXPECT_EQ(tela->LastMessage(),
              "Operação Efetuada com Sucesso! \rCálculos Efetuados: \rPreço FOB = Preço em Moeda - Desconto do Grupo "
              "\rPreço Especial Calculado = Preço Especial * Taxa Adicional \rCusto Brasil Fob Moeda = Preço FOB "
              "Calculado * Índice Importação      \rCusto Brasil Moeda     = Preço Especial Calculado * Índice "
              "Importação    \rCusto Brasil Fob = Cotação Moeda * Preço Especial Calculado \rCusto Brasil     = "
              "Cotação Moeda * Preço FOB Calculado  ");
    Q().Edit();
    // Changing the group asks whether to take over the group's information. The refusal is queued
    // before the assignment that raises the question, and it keeps the product's own values.
    tela->AnswerQuestion("Não", "informações do Grupo");
    Q().FieldByName("GRUPO").SetAsString("002");
    calcula();
    EXPECT_DOUBLE_EQ(Num(Q(), "PRCMVMOEDA"), 0) << "a discount above 100 gives 0";
    Q().Edit();
    tela->AnswerQuestion("Não", "informações do Grupo");
    // Back to group 001, so the FOB price is 45 again and the following figures build on it.
    Q().FieldByName("GRUPO").SetAsString("001");
    Q().FieldByName("PRCMVMOEDATAXA").SetAsFloat(10);
    Q().FieldByName("PRINDICEIMPORTACAO").SetAsFloat(2);
    Q().FieldByName("PRPRECOSUGERIDO").SetAsFloat(30);
    Q().FieldByName("PRPRECOSUGERIDOTAXA").SetAsFloat(20);
    Q().FieldByName("MOMOEDA").SetAsString("09");
    Q().Post();
    // With a currency set the calculation also asks for the date of the quote. Today has no rate,
    // so the 5.2 of the day before is expected.
    tela->AnswerQuestion("Sim", "Deseja calcular Preço FOB e Custo Brasil?").AnswerDate(data);
    Botao("bbCalcPcoInt");
    // The rate is a percentage added to the FOB price: 45 * 1.10 = 49.5. The import index of 2
    // then makes it 99.
    EXPECT_DOUBLE_EQ(Num(Q(), "PRCMVMOEDACALC"), 49.5);
    EXPECT_DOUBLE_EQ(Num(Q(), "PRCUSTOBRASILFOBMOEDA"), 99);
    // The suggested price follows the same path: 30 * 1.20 = 36, and with the index of 2 it
    // becomes 72.
    EXPECT_DOUBLE_EQ(Num(Q(), "PRPRECOSUGERIDOCALC"), 36);
    EXPECT_DOUBLE_EQ(Num(Q(), "PRCUSTOBRASILFOB"), 72);
    // The quote is applied to the two indexed amounts: 99 * 5.2 = 514.8 and 72 * 5.2 = 374.4. The
    // comparison has a tolerance because 5.2 has no exact binary form.
    EXPECT_NEAR(Num(Q(), "PRCUSTOBRASILVALOR"), 514.8, 1e-9);
    EXPECT_NEAR(Num(Q(), "PRCUSTOBRASILMOEDA"), 374.4, 1e-9);
    // a rate of 0 takes the base value (the house's one behaviour for this column)
    Q().Edit();
    Q().FieldByName("PRCMVMOEDATAXA").SetAsFloat(0);
    // A stale 7 is planted in the calculated column, so a calculation that skipped the column at
    // rate 0 would be noticed. The expected result is the base value of 45.
    Q().FieldByName("PRCMVMOEDACALC").SetAsFloat(7);
    Q().FieldByName("MOMOEDA").Clear();
    Q().Post();
    // The history is read at the end of the test, and the date prompt of the previous calculation
    // must not be found there.
    tela->Clear();
    calcula();
    EXPECT_DOUBLE_EQ(Num(Q(), "PRCMVMOEDACALC"), 45);
    // The index of 2 still applies, so both columns come to 45 * 2 = 90 when the quote counts as
    // 1.
    EXPECT_DOUBLE_EQ(Num(Q(), "PRCUSTOBRASILVALOR"), Num(Q(), "PRCUSTOBRASILFOBMOEDA")) << "no currency: quote 1";
    for (const auto& s : tela->History())
        EXPECT_NE(s.kind, ui::PromptKind::Date) << "no date is asked without a currency";
}

TEST_F(FerramentasRegistro, HistoricoDoCustoNaArvore)
{
    Empresa("PRGRADE = 'M'");
    Produto("000001", "PAI", "UNIDADE_MEDIDA, PCO_CUSTO", "'UN', 10");
    // Both changes are made in plain SQL before any window is open, so the history can't depend on
    // the screen to record them.
    Executa("update ACEC1101 set PCO_CUSTO = 12 where CODIGO = '000001'");
    Executa("update ACEC1101 set PCO_CUSTO = 15 where CODIGO = '000001'");
    AbreArvore();
    P().CarregarProduto("000001");
    tela->AnswerQuestion("Histórico", "Exibir Histórico ou Preços Diferenciados por Quantidade");
    QString titulo;
    QStringList modos, colunas;
    // The reader is set up before the click because the history opens as a modal window. Title,
    // columns and rows are copied out while the window exists, and the checks run on the copies
    // afterwards.
    NaJanelaModal([&](QWidget* janela) {
        titulo = janela->windowTitle();
        if (auto* g = janela->findChild<ui::DBGrid*>())
            if (db::DataSet* ds = g->DataSet()) {
                for (int i = 0; i < ds->FieldCount(); ++i)
                    colunas << ds->Fields(i).FieldName;
                for (ds->First(); !ds->Eof(); ds->Next())
                    modos << ds->FieldByName("MODO").AsString();
            }
    });
    CliqueEm(C("Label56"));
    EXPECT_EQ(titulo, "Histórico de Preço de Custo");
    EXPECT_EQ(colunas, QStringList({"MODO", "DATA", "ANTES", "DEPOIS", "USUARIO"}));
    // Sorted so that the check doesn't depend on the order in which the window lists the rows: one
    // "I" for the insert and two "U" for the updates.
    modos.sort();
    EXPECT_EQ(modos, QStringList({"I", "U", "U"}));
}

// ---------------------------------------------------------------- copies

class CopiasRegistro : public FerramentasRegistro {
protected:
    // Rows for each copy test. 000020 is the source, 000010 the target, and 000099 holds the
    // highest code and the highest application number, so both numberings have to look beyond the
    // source and the target.
    void LinhasDeTodoCaso() override
    {
        FerramentasRegistro::LinhasDeTodoCaso();
        // The production quantity of 7 is there to show that a copy to a new product doesn't take
        // it along.
        Produto("000020", "LAPIS", "UNIDADE_MEDIDA, GRUPO, QTDE_PRODUCAO", "'UN', '001', 7");
        Produto("000010", "ALVO", "UNIDADE_MEDIDA, GRUPO", "'UN', '001'");
        Produto("000099", "OUTRO", "UNIDADE_MEDIDA", "'UN'");
        Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO) values (1, '000020')");
        Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO) values (2, '000020')");
        // The 5 belongs to a third product. Numbering per table continues with 6, while numbering
        // per product would give 1 or 3.
        Executa("insert into ACEC11PRAP (PRAPSEQUENCIA, PRCODIGO) values (5, '000099')");
        Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR) values ('000020', '00010')");
        Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR) values ('000020', '00013')");
    }

public:
    // Gives the numbers in ascending order joined by commas, and an empty text when the product
    // has no applications.
    QString Sequencias(const QString& produto)
    {
        return Coluna("select PRAPSEQUENCIA from ACEC11PRAP where PRCODIGO = '" + produto + "' order by 1").join(",");
    }
    QString Fornecedores(const QString& produto)
    {
        return Coluna("select FORNECEDOR from AUGM2101 where PRODUTO = '" + produto + "' order by 1").join(",");
    }
    // Both questions and the choice of the source are prepared before the key is pressed. The
    // composition is left out of the copy.
    void F6(const QString& origem = "000020")
    {
        tela->AnswerQuestion("Sim", "importar todas informações cadastrais").AnswerQuestion("Não", "importar composição");
        EscolheProduto(origem);
        Aperta(Qt::Key_F6);
    }
};

// The product is only being browsed, so F6 must leave 000010 as it is and put the copy under a new
// code.
TEST_F(CopiasRegistro, F6NumProdutoNavegadoCriaUmNovoENumeraAsAplicacoes)
{
    Empresa("PRGRUPOPREFIXO = 'M'");
    AbreSimplificado();
    P().CarregarProduto("000010");
    F6();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    const QString novo = Q().FieldByName("CODIGO").AsString();
    // The highest code in use is 000099, so the next one is 000100.
    EXPECT_EQ(novo, "000100");
    // Null and 0 both read as 0 here; what matters is that the source's 7 didn't arrive.
    EXPECT_EQ(Valor("select DESCRICAO || '|' || cast(coalesce(QTDE_PRODUCAO, 0) as integer) from ACEC1101 where CODIGO = '000100'")
                  .toString(),
              "LAPIS|0");
    EXPECT_EQ(Valor("select DESCRICAO from ACEC1101 where CODIGO = '000010'").toString(), "ALVO");
    // The source has two applications. They are added as new rows numbered after the table's
    // highest, 5.
    EXPECT_EQ(Sequencias("000100"), "6,7");
    EXPECT_EQ(Fornecedores("000100"), "") << "only scheme K copies supplier links";
    ASSERT_TRUE(Q().FindField("GRUPO")->OnChange) << "the group rule is attached again";
}

TEST_F(CopiasRegistro, F6EmEdicaoSobrescreveMasMantemOQueAFonteNaoTem)
{
    Empresa("PRGRUPOPREFIXO = 'M'");
    AbreSimplificado();
    P().CarregarProduto("000010");
    // The edit state is the whole difference from the previous test: here F6 writes into the open
    // product instead of creating one.
    Q().Edit();
    // The source has no colour, so this value has to survive the copy while the description is
    // replaced.
    Q().FieldByName("PRCOR").SetAsString("Azul");
    F6();
    EXPECT_EQ(Valor("select DESCRICAO || '|' || PRCOR from ACEC1101 where CODIGO = '000010'").toString(), "LAPIS|Azul");
}

// Under scheme K the new code is the source's code followed by the fiscal origin: 000020 with
// origin 1 becomes 0000201. The origin also selects which supplier link is copied: 00013 for 1,
// and 00010 for 0 and 2.
TEST_F(CopiasRegistro, EsquemaKCopiaOsFornecedoresDoTipoDaOrigem)
{
    for (auto [resposta, fornecedor] : {std::pair{"1", "00013"}, {"0", "00010"}, {"2", "00010"}}) {
        SCOPED_TRACE(resposta);
        // Removes the codes that the rounds can create, so each round finds its code free.
        Executa("delete from ACEC1101 where CODIGO starting with '0000201' or CODIGO = '0000200' or CODIGO = '0000202'");
        Empresa("PRGRUPOPREFIXO = 'K'");
        AbreSimplificado();
        // Starts from an empty record and then presses the new button, so the copy goes into a
        // product that is still being inserted.
        P().CarregarProduto({});
        Botao("bbnovo");
        tela->AnswerQuestion("Não", "informações do Grupo");
        Q().FieldByName("GRUPO").SetAsString("001");
        // One answer for each question on the way. The fiscal origin is asked here because it
        // forms the last digit of the code.
        tela->AnswerQuestion("Sim", "importar todas informações cadastrais")
            .AnswerQuestion(resposta, "Informe a origem fiscal:")
            .AnswerQuestion("Não", "importar composição");
        EscolheProduto("000020");
        Aperta(Qt::Key_F6);
        const QString novo = "000020" + QString(resposta);
        EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), novo) << tela->MessageTexts().join("\n").toStdString();
        EXPECT_EQ(Valor("select PRORIGEMFISCAL from ACEC1101 where CODIGO = '" + novo + "'").toString(), resposta);
        EXPECT_EQ(Fornecedores(novo), fornecedor);
        // Each round opens a window of its own, so the current one is destroyed before the next is
        // created.
        delete fmProdutoSimplificado;
        // The links and applications of the copy are stored apart from the product and need their
        // own deletion, otherwise they would stay for the next round.
        Executa("delete from AUGM2101 where PRODUTO = '" + novo + "'");
        Executa("delete from ACEC11PRAP where PRCODIGO = '" + novo + "'");
    }
}

TEST_F(CopiasRegistro, ImportarAplicacoesNumeraUmaAUma)
{
    AbreSimplificado();
    P().CarregarProduto("000010");
    EscolheProduto("000020");
    Botao("bbAplicacaoImportar");
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    EXPECT_EQ(Sequencias("000010"), "6,7");
}

TEST_F(CopiasRegistro, ImportarComAsUnicasLinhasDaTabela)
{
    // With the third product's row gone, the source's 1 and 2 are the only applications left, so
    // the copies must get 3 and 4.
    Executa("delete from ACEC11PRAP where PRCODIGO = '000099'");
    AbreSimplificado();
    P().CarregarProduto("000010");
    EscolheProduto("000020");
    Botao("bbAplicacaoImportar");
    EXPECT_EQ(Sequencias("000010"), "3,4");
}

TEST_F(CopiasRegistro, DuplicacaoAbreOBalancoDeCadaCopia)
{
    Empresa("PRGRUPOPREFIXO = 'M'");
    AbreSimplificado();
    P().CarregarProduto("000010");
    // The expected counts are relative to this, as the base fixture may bring products of its own.
    const int antes = Conta("ACEC1101");
    tela->AnswerNumber(3);
    Botao("sbDuplicaCadastro");
    EXPECT_EQ(Conta("ACEC1101"), antes + 3);
    int balancos = 0;
    // Counts the recorded calls that open the balance window; other windows opened through the
    // same function don't count. One is expected per copy.
    for (const auto& c : Chamadas("Mor3Prd70", "ShowJanelaPrd"))
        balancos += c.args.value(0).toString() == "fmProdutoBalanco";
    EXPECT_EQ(balancos, 3);
    EXPECT_EQ(tela->LastMessage(), "Cadastro \"000010\" duplicado com sucesso!");
    // The original is loaded again so that the second run duplicates 000010, whatever record the
    // first run ended on.
    P().CarregarProduto("000010");
    // Zero copies is accepted: no product is added and the closing message is the same.
    tela->AnswerNumber(0);
    Botao("sbDuplicaCadastro");
    EXPECT_EQ(Conta("ACEC1101"), antes + 3);
    EXPECT_EQ(tela->LastMessage(), "Cadastro \"000010\" duplicado com sucesso!");
}

// ---------------------------------------------------------------- pictures

class ImagensRegistro : public FerramentasRegistro {
protected:
    void LinhasDeTodoCaso() override
    {
        FerramentasRegistro::LinhasDeTodoCaso();
        Produto("00000000001", "CANETA", "UNIDADE_MEDIDA", "'UN'");
    }
    void SetUp() override
    {
        FerramentasRegistro::SetUp();
        // With 'N' the pictures are referred to by their path and not stored in the database.
        Empresa("PRFOTOGRAVA = 'N', PRPRECOINT = 'I'");
        QImage im(40, 30, QImage::Format_RGB32);
        im.fill(Qt::blue);
        // A folder with ".jpg" inside its name: replacing the first ".jpg" of the path would
        // change the folder instead of the file name.
        QDir().mkpath(Pasta() + "x.jpg.d");
        for (const char* nome : {"a.jpeg", "a.jpg", "c.png", "d.JPG", "x.jpg.d/a.jpg"})
            im.save(Pasta() + nome, QString(nome).endsWith("png") ? "PNG" : "JPG");
        im.save(Pasta() + "b.bmp", "BMP");
    }

public:
    // File and size are queued first, because the insert button of the navigator asks for both
    // during the click.
    void Adiciona(const QString& arquivo)
    {
        tela->AnswerOpenFile(Pasta() + arquivo).AnswerQuestion("Média", "Informe o Tamanho da Imagem?");
        C<ui::DBNavigator>("dbnvImagem")->Click(ui::NavigateButton::Insert);
    }
    // The picture query is loaded after the product, for the same code, so the navigator adds to
    // this product's pictures.
    void Abre()
    {
        AbreSimplificado();
        P().CarregarProduto("00000000001");
        CarregaImagemProduto(dmParceiros->quFoto, "00000000001", "P");
    }
};

// Lower-case jpeg, jpg and bmp get a small copy. png and the upper-case JPG get none, though their
// pictures are still added.
TEST_F(ImagensRegistro, MiniaturasPelaExtensaoExata)
{
    Abre();
    for (const char* a : {"a.jpeg", "b.bmp", "c.png", "d.JPG", "x.jpg.d/a.jpg"})
        Adiciona(a);
    // An image that is missing or can't be decoded loads with an invalid format, so this checks
    // both that the file exists and that it is readable.
    EXPECT_TRUE(QImage(Pasta() + "a_thumb.jpeg").format() != QImage::Format_Invalid);
    QFile bmp(Pasta() + "b_thumb.bmp");
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    // FF D8 are the two bytes that open a JPEG file; the name keeps the .bmp ending all the same.
    EXPECT_EQ(bmp.read(2), QByteArray("\xFF\xD8")) << "the bitmap's small copy is a JPEG";
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "c_thumb.png"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "d_thumb.JPG"));
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "x.jpg.d/a_thumb.jpg")) << "only the final suffix is taken off";
    // All five pictures have a row, with or without a small copy, numbered from 1 in the order
    // they were added.
    EXPECT_EQ(Coluna("select FTSEQUENCIA from AUGC70FT where FTCODIGO = '00000000001' order by 1").join(","),
              "1,2,3,4,5");
}

TEST_F(ImagensRegistro, FerramentaDeMiniaturasConfigurada)
{
    const QString script = Pasta() + "miniaturas.sh";
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Stands in for the external program: it writes each argument on its own line, takes the
    // folder from the second one by dropping the three characters "/D=", and leaves a copy of the
    // picture there with the prefix "tn_".
    f.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> \"" + (Pasta() + "args.txt").toUtf8() +
            "\"; done\ndir=$(echo \"$2\" | cut -c4-)\ncp \"$1\" \"$dir/tn_$(basename \"$1\")\"\n");
    f.close();
    // Without the execute permission the script couldn't be started as a program.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    os::WriteSetting("Software/Drave/Mor3/Produto/ProgramaMiniaturas", script);
    Abre();
    Adiciona("a.jpg");
    // The setting outlives the window, so it is emptied before the first check that could end the
    // test early; other tests then don't run this script.
    os::WriteSetting("Software/Drave/Mor3/Produto/ProgramaMiniaturas", QString());
    QFile args(Pasta() + "args.txt");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QString pasta = QFileInfo(Pasta() + "a.jpg").absolutePath();
    EXPECT_EQ(QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts),
              QStringList({Pasta() + "a.jpg", "/D=" + pasta, "/P=tn_", "/Z=ShrinkToFit"}));
    // The tool's tn_a.jpg has to end up under the usual name a_thumb.jpg, with no file left under
    // the prefix.
    EXPECT_TRUE(QFileInfo::exists(Pasta() + "a_thumb.jpg"));
    EXPECT_FALSE(QFileInfo::exists(Pasta() + "tn_a.jpg"));
}

TEST_F(ImagensRegistro, LinhaVaziaEPreenchidaNaoAcrescentada)
{
    // A row for the product that has no path yet; adding a picture must fill this one, so the
    // table still holds one row.
    Executa("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA) values ('00000000001', 'P', 1)");
    Abre();
    Adiciona("a.jpg");
    EXPECT_EQ(Conta("AUGC70FT"), 1);
    EXPECT_EQ(Valor("select FTCAMINHO from AUGC70FT").toString(), Pasta() + "a.jpg");
}

TEST_F(ImagensRegistro, NoBancoMostraDaMemoria)
{
    // Replaces the 'N' of the set-up before the window opens, so the picture goes into the
    // database.
    Empresa("PRFOTOGRAVA = 'S', PRPRECOINT = 'I'");
    Abre();
    Adiciona("a.jpg");
    CarregaImagemProduto(dmParceiros->quFoto, "00000000001", "P");
    C<QTabWidget>("pcProduto")->setCurrentWidget(C("tsImagem"));
    Comandos().FotoMudou();
    // The size is that of the original image. Together with the missing temporary file it shows
    // that the picture is displayed without passing through the disk.
    EXPECT_EQ(Comandos().ImagemMostrada(false).size(), QSize(40, 30));
    EXPECT_FALSE(QFileInfo::exists(sCaminhoSistema + "fototmp.bmp"));
}

// ---------------------------------------------------------------- descriptions

class DescricoesRegistro : public FerramentasRegistro {
protected:
    // Two characteristics: 1 with the options 11 to 13, and 2 with 21 and 22. The choices are
    // stored for the alternative product alone, and 22 is the one option not chosen.
    void LinhasDeTodoCaso() override
    {
        FerramentasRegistro::LinhasDeTodoCaso();
        Executa("insert into ACEC11DC (DCCODIGO, DCTEXTO) values (1, 'COR')");
        Executa("insert into ACEC11DC (DCCODIGO, DCTEXTO) values (2, 'TAMANHO')");
        for (int i = 11; i <= 13; ++i)
            Executa(QString("insert into ACEC11DC (DCCODIGO, DCTEXTO, DCCODIGOPAI) values (%1, 'C%1', 1)").arg(i));
        for (int i = 21; i <= 22; ++i)
            Executa(QString("insert into ACEC11DC (DCCODIGO, DCTEXTO, DCCODIGOPAI) values (%1, 'T%1', 2)").arg(i));
        Produto("00000000002", "ALTERNATIVO");
        Produto("00000000001", "CANETA", "PRCODIGOALTERNATIVO", "'00000000002'");
        int n = 0;
        for (auto [pai, sub] : {std::pair{1, 11}, {1, 12}, {1, 13}, {2, 21}})
            Executa(QString("insert into ACEC11DCIT (DCITCODIGO, PRCODIGO, DCCODIGOPAI, DCCODIGO) values (%1, "
                            "'00000000002', %2, %3)")
                        .arg(++n)
                        .arg(pai)
                        .arg(sub));
    }
};

TEST_F(DescricoesRegistro, PaineisMarcasDoAlternativoETomadaNaPrimeiraMudanca)
{
    AbreSimplificado();
    P().CarregarProduto("00000000001");
    Comandos().CarregarDescricaoPadrao("00000000001", false);
    // The second load is deliberate: it must replace the panels of the first and not add another
    // set of lists.
    Comandos().CarregarDescricaoPadrao("00000000001", false);
    QWidget* area = C("sbChecksConteudo");
    auto* painel1 = area->findChild<QWidget*>("paCaracteristica1");
    auto* painel2 = area->findChild<QWidget*>("paCaracteristica2");
    ASSERT_TRUE(painel1 && painel2);
    EXPECT_EQ(area->findChildren<QListWidget*>().size(), 2) << "one set of lists";
    EXPECT_EQ(painel1->height(), 70);
    EXPECT_EQ(painel1->findChild<QListWidget*>()->height(), 60);
    // The second panel starts where the first one ends, at its height of 70.
    EXPECT_EQ(painel2->y(), 70);
    auto* lista2 = painel2->findChild<QListWidget*>();
    EXPECT_EQ(lista2->item(0)->checkState(), Qt::Checked) << "the alternative's choice";
    // The first change gives the product choices of its own: the alternative's four are copied and
    // 22 is added, which makes five. The alternative keeps its four.
    lista2->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(Conta("ACEC11DCIT", "where PRCODIGO = '00000000001'"), 5);
    EXPECT_EQ(Conta("ACEC11DCIT", "where PRCODIGO = '00000000002'"), 4);
    // The product now has its own rows, so unmarking 21 deletes one of them and leaves four.
    lista2->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Conta("ACEC11DCIT", "where PRCODIGO = '00000000001'"), 4);
    EXPECT_EQ(Conta("ACEC11DCIT", "where PRCODIGO = '00000000001' and DCCODIGO = 21"), 0);
}

// ---------------------------------------------------------------- satellite tabs

// A dataset of the auxiliary module as the package hands it over.
class ConsultaOutRegistro final : public QObject, public db::Query {
public:
    // Being a QObject as well as a query, it can be handed over as a QObject pointer inside a
    // QVariant. It uses the shared database and transaction, so it sees the same rows as the
    // window.
    explicit ConsultaOutRegistro(const QString& nome) : db::Query(&dmGlobal->Database1, &dmGlobal->IBTransaction1, nome) {}
};

TEST_F(FerramentasRegistro, CategoriaJaCadastradaNaoEntraDeNovo)
{
    Empresa("UGINTERNET = 'S'");
    Produto("00000000001", "CANETA");
    for (const char* linha : {"1, null, 'Casa'", "5, 1, 'Ferramentas'"})
        Executa(QString("insert into ACEC11CAT (CATCODIGO, CATCODIGOPAI, CATDESCRICAO) values (%1)").arg(linha));
    ConsultaOutRegistro arvore("quProdCat"), doProduto("quProdXCat");
    // The text of the tree node is built here, which is why the test later selects "5 -
    // Ferramentas".
    arvore.SetSQLText("select CATCODIGO, CATCODIGOPAI, CATCODIGO || ' - ' || CATDESCRICAO as Descricao_Completa "
                      "from ACEC11CAT order by CATCODIGO");
    doProduto.SetSQLText("select cp.CODIGO, cp.PRCODIGO, cp.CATCODIGO, c.CATDESCRICAO as DESC_CAT from ACEC11CATPR cp "
                         "left join ACEC11CAT c on c.CATCODIGO = cp.CATCODIGO where cp.PRCODIGO = :PRCODIGO");
    db::UpdateSQL grava;
    grava.InsertSQL = {"insert into ACEC11CATPR (CODIGO, PRCODIGO, CATCODIGO) values (:CODIGO, :PRCODIGO, :CATCODIGO)"};
    doProduto.UpdateObject = &grava;
    // The key is given just before the row is written: the highest one plus 1, or 1 when the table
    // is empty.
    doProduto.BeforePost = [](db::DataSet& ds) {
        ds.FieldByName("CODIGO").SetAsInteger(dmGlobal->CarregaNumeroInteiro("coalesce(max(CODIGO), 0) + 1", "ACEC11CATPR", {}));
    };
    // Commits the row but keeps the transaction going, so the open queries stay usable.
    doProduto.AfterPost = [](db::DataSet&) { dmGlobal->IBTransaction1.CommitRetaining(); };
    // Answers the window's request for a query by its name; an unknown name gets an empty value.
    // The queries are captured by reference and must outlive the window that uses them.
    gravador->Answer("Mor3Out70", "RetornaOutQuery", [&](QVariantList& a) -> QVariant {
        const QString nome = a.value(0).toString();
        return nome == "quProdCat"    ? QVariant::fromValue<QObject*>(&arvore)
               : nome == "quProdXCat" ? QVariant::fromValue<QObject*>(&doProduto)
                                      : QVariant();
    });
    AbreSimplificado();
    P().CarregarProduto("00000000001");
    C<QTabWidget>("pcProduto")->setCurrentWidget(C("TsCategorias"));
    auto* t = C<ui::DBTreeView>("jvdbtvArvoreCat");
    ASSERT_TRUE(t->SelectText("5 - Ferramentas"));
    emit t->itemDoubleClicked(t->currentItem(), 0);
    EXPECT_EQ(Coluna("select PRCODIGO || ':' || CATCODIGO from ACEC11CATPR").join(","), "00000000001:5");
    // The same node a second time: the category is already linked, so a message appears and no
    // second row is written.
    emit t->itemDoubleClicked(t->currentItem(), 0);
    EXPECT_EQ(tela->LastMessage(), "Categoria Já Cadastrada.");
    EXPECT_EQ(Conta("ACEC11CATPR"), 1);
    delete fmProdutoSimplificado;   // the window lets the test's datasets go before they do
}

TEST_F(FerramentasRegistro, GarantiaEmAnosViraDias)
{
    Produto("00000000001", "CANETA");
    AbreSimplificado();
    P().CarregarProduto("00000000001");
    // A click on the label switches the unit of the field from days to years.
    CliqueEm(C("laInfoDiasGarantia"));
    EXPECT_EQ(C<QLabel>("laInfoDiasGarantia")->text(), "Anos Garantia");
    // Two years are stored as 2 * 365 = 730 days; text that isn't a number is stored as 0.
    for (auto [digitado, dias] : {std::pair{"2", 730}, {"x", 0}}) {
        C<QLineEdit>("dbedGarantia")->setText(digitado);
        Sai("dbedGarantia");
        EXPECT_EQ(Q().FieldByName("PRGARANTIA").AsInteger(), dias) << digitado;
    }
}

TEST_F(FerramentasRegistro, OperacaoDoFornecedorLevaOsImpostosSoNaArvore)
{
    for (bool arvore : {true, false}) {
        SCOPED_TRACE(arvore);
        // The company's setting and the window opened below have to agree, so both follow the same
        // flag.
        Empresa(arvore ? "PRGRADE = 'M'" : "PRGRADE = 'N'");
        Executa("delete from AUGM2101");
        Produto(arvore ? "000001" : "00000000001", "CANETA", "UNIDADE_MEDIDA", "'UN'");
        const QString codigo = arvore ? "000001" : "00000000001";
        Executa("insert into AUGM2101 (PRODUTO, FORNECEDOR) values ('" + codigo + "', '00010')");
        if (arvore)
            AbreArvore();
        else
            AbreSimplificado();
        P().CarregarProduto(codigo);
        P().CarregaProdutoXFornecedor(codigo, {}, {});
        {
            // the entry operations' search lists only entry kinds: "10102"
            EscolhaNaPesquisa escolha("COD_OP", "10102");
            Comandos().FornecedorEdicao("FICOD_OP");
            EXPECT_TRUE(escolha.Escolhido());
        }
        // The supplier query belongs to the open window's product data, so it is fetched anew in
        // each round.
        db::Query& f = P().quProdXForn;
        EXPECT_EQ(f.FieldByName("FICOD_OP").AsString().trimmed(), "10102");
        if (arvore) {
            // In the tree the row is already saved, with the operation's ICMS of 18 and ISSQN of 5
            // filled in.
            EXPECT_EQ(f.State(), db::DataSetState::dsBrowse);
            EXPECT_DOUBLE_EQ(f.FieldByName("FIPRODUTOICMS").AsFloat(), 18);
            EXPECT_DOUBLE_EQ(f.FieldByName("FIPRODUTOISSQN").AsFloat(), 5);
        } else {
            // The simplified register leaves the row open for editing, so it is cancelled before
            // the window is destroyed.
            EXPECT_NE(f.State(), db::DataSetState::dsBrowse);
            f.Cancel();
        }
        // One of the two windows was opened in this round. The other pointer has to be null here,
        // since delete has no effect on null alone.
        delete fmProdutoSimplificado;
        delete fmProdutoArvoreCaracteristica;
    }
}

TEST_F(FerramentasRegistro, CodigoDoFornecedorSegueNasSimilaridades)
{
    Empresa("PRGRADE = 'M', UGUTILIZAINTEGRA = 'A'");
    Produto("000001", "CANETA", "UNIDADE_MEDIDA, PRCODIGOFORNECEDOR", "'UN', 'AB-1'");
    Executa("insert into ACEC11PRPR (PRPRSEQUENCIA, PRCODIGO, PRPRCODIGOFABRICANTE) values (1, '000001', 'AB-1')");
    // The same manufacturer code under another product: a change made by code alone would alter
    // this row too.
    Executa("insert into ACEC11PRPR (PRPRSEQUENCIA, PRCODIGO, PRPRCODIGOFABRICANTE) values (2, '000099', 'AB-1')");
    AbreArvore();
    P().CarregarProduto("000001");
    // The click comes while the field still holds AB-1 and the exit after it holds AB-2, as when a
    // user edits the field. The result is checked after saving.
    Comandos().CodigoFornecedorClick();
    Q().Edit();
    Q().FieldByName("PRCODIGOFORNECEDOR").SetAsString("AB-2");
    Comandos().CodigoFornecedorSaida();
    Botao("bbSalvar");
    EXPECT_EQ(Coluna("select PRPRCODIGOFABRICANTE from ACEC11PRPR order by PRPRSEQUENCIA").join(","), "AB-2,AB-1");
}

TEST_F(FerramentasRegistro, LoteOuSerieDoEquipamentoPassaACondicaoDosLivres)
{
    Empresa("PRAPLICACAO = 'C'");
    Produto("00000000001", "EQUIPAMENTO");
    AbreSimplificado();
    P().CarregarProduto("00000000001");
    Botao("sbPesquisaLoteNS");
    const auto chamadas = Chamadas("Mor3Out70", "SelecionaNumerosSerie");
    // Stops the test if the call is missing, because the lines below index the first entry.
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.size(), 18);
    EXPECT_EQ(chamadas[0].args.value(1).toString(), "00000000001");
    EXPECT_FALSE(chamadas[0].args.value(10).toBool()) << "only available serial numbers count";
    EXPECT_FALSE(chamadas[0].args.value(17).toBool()) << "interactive";
    // The condition starts with " and " so that it can follow an existing where clause. Each of
    // the six links has to be free, and coalesce makes null count the same as an empty text or 0.
    EXPECT_EQ(chamadas[0].args.value(2).toString(),
              " and coalesce(VECODIGO, '') = ''  and coalesce(OPCODIGO, '') = ''  and coalesce(CMCODIGO, '') = ''  and "
              "coalesce(AOCODIGO, 0) = 0  and coalesce(ACCODIGO, 0) = 0  and coalesce(OCCODIGO, '') = '' ");
}

} // namespace
