// The register's price, tax and stock tabs as a clerk uses them: a price from the margin, the import prices,
// the price history, the default operations, the warranty, the manufacturer, the stock count and analysis,
// the product made an equipment and the contract lock of a unique-serial product.
#include "BancoCatalogo.h"
#include "platform/ui/DBControls.h"
#include "catalogue/uPrecoInternacional.h"
#include "catalogue/uProdutoAnalise.h"
#include "catalogue/uProdutoAquisicao.h"
#include "catalogue/uProdutoAquisicaoSP.h"
#include "platform/ui/DBGrid.h"
#include "support/EscolhaNaPesquisa.h"
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// Fixture for the register opened on a product. The cost of 10 and the CMV of 8 differ on purpose
// for the margin cases, where the answer to a question decides which of them is the base.
class PrecosProduto : public BancoCatalogo {
protected:
    void LinhasDeTodoCaso() override
    {
        Produto("P0001", "PARAFUSO M8", "GRUPO, PCO_CUSTO, PRCMV, UNIDADE_MEDIDA", "'001', 10, 8, 'PC'");
    }
    // Windows opened by a test stay reachable through these global pointers and are deleted before
    // the base class takes down the database; deleting a null one does nothing.
    void TearDown() override
    {
        delete fmProdutoAnalise;
        delete fmProdutoAquisicao;
        delete FmProdutoAquisicaoSP;
        BancoCatalogo::TearDown();
    }
    // Opens the register and loads the product into it. Rows that the lists or the product need
    // must be in the tables before this call.
    TfmProduto& AbreNo(const QString& codigo)
    {
        TfmProduto& f = Abre();
        P().CarregarProduto(codigo);
        return f;
    }
    // Reads the field from the record the window holds, which may not be saved yet; tests that
    // need the stored value query the table.
    double N(const char* c) { return Q().FieldByName(c).AsFloat(); }
};

// A margin, the answer to the question about the base, and the sale price that must result.
struct CasoMargem {
    const char* nome;
    double margem;
    const char* base;
    double venda;
};
class MargemProduto : public PrecosProduto, public ::testing::WithParamInterface<CasoMargem> {};

TEST_P(MargemProduto, PrecoDeVendaPelaMargem)
{
    const CasoMargem& c = GetParam();
    TfmProduto& f = AbreNo("P0001");
    Q().Edit();
    // The 99 stands for a price already typed: the answer "Nenhum" must leave it alone, while the
    // other answers replace it.
    Q().FieldByName("PCO_VENDA").SetAsFloat(99);
    Q().FieldByName("MARGEM_LUCRO").SetAsFloat(c.margem);
    // Leaving the margin box asks for the base at once, so the answer is queued before the exit
    // handler is called.
    tela->AnswerQuestion(c.base, "Deseja calcular preço de venda sobre:");
    f.dbedMargemExit();
    EXPECT_NEAR(N("PCO_VENDA"), c.venda, 1e-9);
}
// 25 % on the cost of 10 is 12.50; 33.36 % gives 13.336, rounded to 13.34; 50 % on the CMV of 8 is
// 12.00. The names become part of the test names, which allow only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, MargemProduto,
                         ::testing::Values(CasoMargem{"custo_25", 25, "Custo", 12.50},
                                           CasoMargem{"custo_33_36", 33.36, "Custo", 13.34},
                                           CasoMargem{"cmv_50", 50, "CMV", 12.00},
                                           CasoMargem{"nenhum", 50, "Nenhum", 99}),
                         [](const auto& i) { return std::string(i.param.nome); });

// The calculation alone, on the example import: the group's 10 % discount, rate 5.
TEST(PrecoInternacional, ValoresDoExemploEAsTaxasZeradas)
{
    struct Caso {
        const char* nome;
        // In order: the purchase price in the currency, its rate in percent, the suggested price,
        // its own rate in percent, and the import index. The discount that follows is a fraction,
        // 0.1 for 10 %.
        ValoresPrecoInternacional v;
        double desconto, cotacao;
        std::vector<double> esperado;   // cmv, cmvCalc, fobMoeda, sugeridoCalc, brasilMoeda, brasilFob, brasilValor
    } casos[] = {
        {"exemplo", {200, 5, 250, 10, 1.6}, 0.1, 5, {180, 189, 302.4, 275, 440, 1512, 2200}},
        {"sem_moeda", {200, 5, 250, 10, 1.6}, 0.1, 1, {180, 189, 302.4, 275, 440, 302.4, 440}},
        {"desconto_120", {200, 0, 250, 10, 1.6}, 1.2, 5, {0, 0, 0, 275, 440, 0, 2200}},
        {"taxa_fob_zero", {200, 0, 250, 10, 1.6}, 0.1, 5, {180, 180, 288, 275, 440, 1440, 2200}},
        {"taxa_especial_zero", {200, 5, 250, 0, 1.6}, 0.1, 5, {180, 189, 302.4, 250, 400, 1512, 2000}},
    };
    for (const Caso& c : casos) {
        const ResultadoPrecoInternacional r = CalcularPrecoInternacional(c.v, c.desconto, c.cotacao);
        // The same order as the expected values, since the two lists are compared by position and
        // a failure prints only the index.
        const std::vector<double> obtido{r.cmvMoeda,         r.cmvMoedaCalc,   r.custoBrasilFobMoeda, r.precoSugeridoCalc,
                                         r.custoBrasilMoeda, r.custoBrasilFob, r.custoBrasilValor};
        for (size_t i = 0; i < obtido.size(); ++i)
            EXPECT_NEAR(obtido[i], c.esperado[i], 1e-4) << c.nome << " #" << i;
        EXPECT_TRUE(r.resumo.startsWith("Operação Efetuada com Sucesso! ")) << c.nome;
        EXPECT_EQ(r.resumo.split('\r').size(), 8) << "the five lines of the steps and three of Custo Brasil";
    }
}

TEST_F(PrecosProduto, PrecoInternacionalNaCotacaoDoDia)
{
    // The group holds its discount as a percentage, 10, which must reach the calculation as 0.1
    // for the result to be 1512.
    Executa("update ACEC1201 set GRDESCONTOCOMPRA = 10 where CODIGO = '001'");
    Executa("update ACEC1101 set PCO_MOEDA = 200, PRCMVMOEDATAXA = 5, PRINDICEIMPORTACAO = 1.6, PRPRECOSUGERIDO = 250,"
            " PRPRECOSUGERIDOTAXA = 10, MOMOEDA = '02' where CODIGO = 'P0001'");
    // The rates of a month stand in one row, with a column for each day: D14 holds that of 14 May
    // 2025, and the answer of the 15th must lead to it.
    Executa("insert into AGPC7601 (MOEDA, ANO_MES, DESCRICAO, D14) values ('02', '202505', 'DOLAR', 5.0)");
    TfmProduto& f = AbreNo("P0001");
    tela->AnswerDate(QDate(2025, 5, 15));
    // the caption "Valor Pauta Fiscal" runs the same calculation
    Controle<QLabel>("laValorPauta");
    ASSERT_NO_THROW(f.CalcularPrecoInternacional()) << tela->MessageTexts().join("\n").toStdString();
    EXPECT_NEAR(N("PRCUSTOBRASILFOB"), 1512, 1e-4) << "the rate of the 14th, the day before";
    EXPECT_NEAR(N("PRCUSTOBRASILVALOR"), 2200, 1e-4);
    EXPECT_TRUE(tela->LastMessage().startsWith("Operação Efetuada com Sucesso! "));
    // Read from the table, because the window would show the new value even if it had not been
    // posted.
    EXPECT_NEAR(Valor("select PRCUSTOBRASILVALOR from ACEC1101 where CODIGO = 'P0001'").toDouble(), 2200, 1e-4)
        << "posted (the data module's rule commits a post)";

    // without a currency no date is asked and the rate is 1
    Q().Edit();
    Q().FieldByName("MOMOEDA").SetAsString("");
    Q().Post();
    // No date is queued this time. The discount and the two percentages still apply, so the
    // results are those of the first run before the exchange rate: 302.40 and 440.
    f.CalcularPrecoInternacional();
    EXPECT_NEAR(N("PRCUSTOBRASILFOB"), 302.4, 1e-4);
    EXPECT_NEAR(N("PRCUSTOBRASILVALOR"), 440, 1e-4);
}

TEST_F(PrecosProduto, HistoricoDePreco)
{
    // The apostrophe is doubled because the text goes into an SQL literal; the stored code is
    // P'02, with one, and that is how it is loaded further down.
    Produto("P''02", "OUTRO", "PCO_VENDA, UNIDADE_MEDIDA", "5, 'PC'");
    TfmProduto& f = AbreNo("P0001");
    Q().Edit();
    Q().FieldByName("PCO_VENDA").SetAsFloat(12);
    Q().Post();
    Q().Edit();
    Q().FieldByName("PCO_VENDA").SetAsFloat(15);
    Q().Post();
    // One history row for each post that changed the price, so the two saves above must give two.
    EXPECT_EQ(Conta("ACEC11HP", "where PRCODIGO = 'P0001' and HPCAMPO = 'PCO_VENDA' and HPOPERACAO = 'U'"), 2);
    QString titulo;
    QStringList depois;
    // The click below returns only when the window is closed, so what to read from it is set up
    // beforehand. The title and the rows are copied out because the window is gone by the time
    // they are checked.
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        if (auto* g = w->findChild<ui::DBGrid*>())
            for (g->DataSet()->First(); !g->DataSet()->Eof(); g->DataSet()->Next())
                depois << g->DataSet()->FieldByName("DEPOIS").AsString();
    });
    tela->AnswerQuestion("Histórico", "Exibir Histórico ou Preços Alternativos");
    Controle<QLabel>("laPrecosVenda");
    f.laPrecosVendaClick();
    EXPECT_EQ(titulo, "Histórico de Preço de Venda");
    ASSERT_GE(depois.size(), 2);
    EXPECT_EQ(depois[0].toDouble(), 15) << "the newest first";
    // The other answer opens no history: it asks the product package for a window by name, and the
    // recorded call shows which one.
    tela->AnswerQuestion("Preços", "Exibir Histórico ou Preços Alternativos");
    f.laPrecosVendaClick();
    ASSERT_EQ(Chamadas("Mor3Prd70", "ShowJanelaPrd").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Prd70", "ShowJanelaPrd")[0].args.value(0).toString(), "fmProdutoPrecoAlternativo");
    // a code with an apostrophe shows its own rows
    P().CarregarProduto("P'02");
    // Cleared so that the title left by the first history cannot satisfy the check below.
    titulo.clear();
    NaJanelaModal([&](QWidget* w) { titulo = w->windowTitle(); });
    f.HistoricoPreco("PRCUSTOMEDIO");
    EXPECT_EQ(titulo, "Histórico de Preço do Custo Médio");
}

TEST_F(PrecosProduto, OperacoesGarantiaEFabricante)
{
    TfmProduto& f = AbreNo("P0001");
    // the operation kind decides which field takes it
    for (const char* op : {"(5102, '1', 'VENDA')", "(9001, 'A', 'CONSIGNACAO')"})
        Executa(QString("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ") + op);
    struct {
        bool entrada;
        const char* operacao;
        bool aceito;
    } casos[] = {{false, "5102", true}, {false, "1102", false}, {false, "9001", false}, {true, "5102", false},
                 {true, "1102", true}};
    for (const auto& c : casos) {
        const char* campo = c.entrada ? "OFCODIGOENTRADA" : "OFCODIGO";
        // The accepted choice leaves the product in edit. It is cancelled here so that the value
        // read next is the stored one and not left over from the case before.
        if (Q().State() != db::DataSetState::dsBrowse)
            Q().Cancel();
        const QString antes = Q().FieldByName(campo).AsString();
        EscolhaNaPesquisa escolha("COD_OP", c.operacao);
        if (c.aceito) {
            f.OperacaoPesquisa(c.entrada);
            EXPECT_EQ(Q().FieldByName(campo).AsString(), c.operacao);
        } else {
            EXPECT_THROW(f.OperacaoPesquisa(c.entrada), db::EAbort) << c.operacao;
            EXPECT_EQ(tela->LastMessage(), "Tipo de operação inválido!");
            EXPECT_EQ(Q().FieldByName(campo).AsString(), antes);
        }
        // Shows that the search really offered the row, so that a refusal comes from the kind of
        // the operation and not from an empty search.
        EXPECT_TRUE(escolha.Escolhido()) << c.operacao;
    }
    // warranty in years
    Q().Edit();
    // The click on the caption switches the box to years, but the field goes on holding days: 2 is
    // stored as 2 * 365 = 730, and text that is not a number as 0.
    f.laGarantiaClick();
    EXPECT_EQ(Controle<QLabel>("laInfoDiasGarantia")->text(), "Anos Garantia");
    auto* garantia = Controle<QLineEdit>("dbedGarantia");
    garantia->setText("2");
    f.dbedGarantiaExit();
    EXPECT_EQ(Q().FieldByName("PRGARANTIA").AsInteger(), 730);
    garantia->setText("abc");
    f.dbedGarantiaExit();
    EXPECT_EQ(Q().FieldByName("PRGARANTIA").AsInteger(), 0);
    // A known value of 10 goes in first, so that the refused 90 can be seen to leave the field as
    // it was, without writing 0 or 32850.
    Q().FieldByName("PRGARANTIA").SetAsInteger(10);
    garantia->setText("90");
    EXPECT_THROW(f.dbedGarantiaExit(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informe no máximo 89 anos de garantia.");
    EXPECT_EQ(Q().FieldByName("PRGARANTIA").AsInteger(), 10);
    // the manufacturer must be of kind "B"
    EscolheParceiro("FORNECEDOR DOIS");
    EXPECT_THROW(f.sbFabricanteClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Fornecedor não é do tipo fabricante!");
    EXPECT_TRUE(Q().FieldByName("FOFABRICANTE").AsString().isEmpty());
    // The same button with a partner that is a manufacturer: the code is stored, where the refused
    // one left the field empty.
    EscolheParceiro("FABRICANTE TRES");
    f.sbFabricanteClick();
    EXPECT_EQ(Q().FieldByName("FOFABRICANTE").AsString(), "00003");
}

TEST_F(PrecosProduto, BalancoEAnaliseDoEstoque)
{
    TfmProduto& f = AbreNo("P0001");
    // The question names the product by its description, so the queued answer matches only if the
    // right product is loaded.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja efetuar balanço do Produto \"PARAFUSO M8\" ?");
    f.bbBalancoClick();
    ASSERT_EQ(Chamadas("Mor3Prd70", "ShowJanelaPrd").size(), 1);
    EXPECT_EQ(Chamadas("Mor3Prd70", "ShowJanelaPrd")[0].args.value(0).toString(), "fmProdutoBalanco");
    tela->AnswerQuestion("Movimento", "Deseja efetuar pesquisa de movimento por item ou análise?");
    f.bbPesqDetalhadaClick();
    const auto mov = Chamadas("Mor3Prd70", "SelecionaMovimentoItem");
    ASSERT_EQ(mov.size(), 1);
    EXPECT_EQ(mov[0].args.value(0).toString(), "P0001");
    // The movement search is asked for the last month up to today, with both dates sent as text
    // with a two-digit year.
    EXPECT_EQ(mov[0].args.value(1).toString(), QDate::currentDate().addMonths(-1).toString("dd/MM/yy"));
    EXPECT_EQ(mov[0].args.value(2).toString(), QDate::currentDate().toString("dd/MM/yy"));
    // The same button and the same question, but this answer opens the analysis window here
    // instead of calling the product package.
    tela->AnswerQuestion("Análise", "Deseja efetuar pesquisa de movimento por item ou análise?");
    f.bbPesqDetalhadaClick();
    ASSERT_NE(fmProdutoAnalise, nullptr);
    EXPECT_EQ(fmProdutoAnalise->cdsSintetico.RecordCount(), 12) << "opened already searched";
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "P0001") << "the product loaded again";
}

TEST_F(PrecosProduto, ProdutoViraEquipamento)
{
    Empresa("ATEQUIPPRODUTO = 'S'");
    Executa("update ACEC1301 set MARCA = 'ACME' where CODIGO = '001'");
    Executa("insert into AUGC05LB (LBCODIGO, LBDESCRICAO) values (1, 'LINHA PESADA')");
    // The equipment takes its brand from the collection with code '001' and its model from the
    // line with LBCODIGO 1, so both rows are prepared and linked to the product first.
    Executa("update ACEC1101 set COD_EMB_COLECAO = '001', LBCODIGO = 1 where CODIGO = 'P0001'");
    Produto("P0002", "PORCA M8");
    TfmProduto& f = AbreNo("P0001");
    // The product is put in edit on purpose: cancelling that edit afterwards must not take the new
    // equipment with it.
    Q().Edit();
    f.laProdutoEquipamentoClick();
    EXPECT_EQ(tela->LastMessage(), "Equipamento criado com sucesso!\rEquipamento código 1");
    Q().Cancel();
    EXPECT_EQ(Valor("select AECODIGO || '|' || AEMARCA || '|' || AEMODELO || '|' || AEIDENTIFICADOR || '|' || AEATIVO"
                    " from AATC03AE where PRCODIGO = 'P0001'")
                  .toString(),
              "1|ACME|LINHA PESADA|E|S")
        << "committed on its own: cancelling the product keeps it";
    f.laProdutoEquipamentoClick();
    EXPECT_EQ(tela->LastMessage(), "Já existe um ou mais equipamentos vinculados a este produto!");
    EXPECT_EQ(Conta("AATC03AE"), 1);
    // The next number follows the highest one in use: with 7 stored the new equipment gets 8,
    // where counting the rows would give 2.
    Executa("update AATC03AE set AECODIGO = 7");
    P().CarregarProduto("P0002");
    f.laProdutoEquipamentoClick();
    // P0002 has no brand. In SQL a null joined to a text makes the whole result null, so coalesce
    // is needed to see the 8.
    EXPECT_EQ(Valor("select AECODIGO || '|' || coalesce(AEMARCA, '') from AATC03AE where PRCODIGO = 'P0002'").toString(), "8|");
}

TEST_F(PrecosProduto, EquipamentoPeloCodigoNumerico)
{
    Empresa("ATEQUIPPRODUTO = 'S', UGESPECIFICOEMPRESA = 18");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('003', 'MAQUINAS')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('002', 'PECAS')");
    // With these settings the equipment takes the number of the product's own code, zeros dropped:
    // 00000000123 becomes 123. Group 003 may become equipment; group 002 is refused, and the count
    // at the end shows that nothing was written for it.
    Produto("00000000123", "TORNO", "GRUPO", "'003'");
    Produto("00000000124", "PECA", "GRUPO", "'002'");
    TfmProduto& f = AbreNo("00000000123");
    f.laProdutoEquipamentoClick();
    EXPECT_EQ(Valor("select AECODIGO from AATC03AE where PRCODIGO = '00000000123'").toInt(), 123);
    P().CarregarProduto("00000000124");
    EXPECT_THROW(f.laProdutoEquipamentoClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Este produto não pode ser transformado em equipamento!");
    EXPECT_EQ(Conta("AATC03AE"), 1);
}

} // namespace

namespace {

TEST_F(PrecosProduto, CustoDeAquisicaoDoItem)
{
    // The IPI of the entry is 0 and AIQ_IPI is 10; the calculation must then use the 10. The
    // purchase value expected is the cost of 80, not the 70 of PRCUSTOFACE.
    Executa("update ACEC1101 set PCO_CUSTO = 80, PRCUSTOFACE = 70, DESCONTO = 5, PRIPIENTRADA = 0, AIQ_IPI = 10,"
            " PRICMSENTRADA = 12, PERCENTUAL_ICMS = 18, MARGEM_LUCRO = 30, PCO_VENDA = 120 where CODIGO = 'P0001'");
    LinhasCalculoCusto();
    TfmProduto& f = AbreNo("P0001");
    double valor = 0, ipi = 0;
    int linhas = 0;
    NaJanelaModal([&](QWidget*) {
        // The window's query is read while the window is still open. FetchAll comes first because
        // the record count covers only the rows already fetched.
        db::Query& c = fmProdutoAquisicao->quPesqCalc;
        c.FetchAll();
        linhas = c.RecordCount();
        valor = c.FieldByName("MCVALORCOMPRASEMDESCONTO").AsFloat();
        ipi = c.FieldByName("MCIPIPER").AsFloat();
    });
    f.bbCalculaClick();
    EXPECT_EQ(linhas, 1);
    EXPECT_NEAR(valor, 80, 1e-4);
    EXPECT_NEAR(ipi, 10, 1e-4);
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "P0001") << "the product loaded again";

    // the procedure-based calculation keeps what the user typed and did not save
    Empresa("UGCALCULOCMVSP = 'S'");
    Q().Edit();
    // 130 is typed over the stored 120 and not saved, so finding 130 at the end shows that the
    // product was not reloaded over the edit.
    Q().FieldByName("PCO_VENDA").SetAsFloat(130);
    // Starts at -1, so that a window that never opened is told apart from one that prepared no
    // rows.
    int linhasSP = -1;
    NaJanelaModal([&](QWidget*) {
        linhasSP = Valor("select count(*) from ACEM14MCSP where PRCODIGO = 'P0001'").toInt();
    });
    f.bbCalculaClick();
    EXPECT_EQ(linhasSP, 1);
    EXPECT_NEAR(Q().FieldByName("PCO_VENDA").AsFloat(), 130, 1e-4);
}

TEST_F(PrecosProduto, BloqueioDeContratoECoresDosNumerosDeSerie)
{
    Empresa("PRAPLICACAO = 'C'");
    Executa("update ACEC1101 set PRGERANS = 'Ú' where CODIGO = 'P0001'");
    TfmProduto& f = AbreNo("P0001");
    // the auxiliary module's serial rows stand in the dataset it loads by name
    db::DataSet* ns = dm->DataSetPorNome("quNSProduto");
    ASSERT_NE(ns, nullptr);
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSSTATUS, ACCODIGO) values (5, 'P0001', 'NS001', 'I', 9)");
    // The lookup gives the base type, while the SQL text belongs to Query, so the cast is right
    // only while the dataset under this name is a Query. It is closed before its text is changed
    // and opened again to load the serial row.
    auto* q = static_cast<db::Query*>(ns);
    q->Close();
    q->SetSQLText("select * from AUGC50NS where PRCODIGO = 'P0001'");
    q->Open();
    // The serial number is tied to contract 9, and the lock stops a change to its product: the
    // product must be in edit for the call to abort.
    Q().Edit();
    EXPECT_THROW(f.BloqueioContrato(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Aviso: operação abortada.\rProduto \"PARAFUSO M8\" \r\nnão pode ser alterado por estar em Contrato.");
    // The dataset is not reopened here, so the lock has to find the released serial number by
    // itself.
    Executa("update AUGC50NS set ACCODIGO = 0");
    EXPECT_NO_THROW(f.BloqueioContrato());
    Q().Cancel();
    EXPECT_NO_THROW(f.BloqueioContrato()) << "only a product in edit is locked";

    ui::DBGrid& g = *Controle<ui::DBGrid>("dbgdProdutoNumerosSerie");
    g.SetDataSet(ns);
    struct {
        const char* status;
        QColor fundo, texto;
    } casos[] = {{"I", Qt::red, Qt::white}, {"R", Qt::yellow, Qt::black}, {"A", Qt::white, Qt::black}};
    for (const auto& c : casos) {
        Executa(QString("update AUGC50NS set NSSTATUS = '%1'").arg(c.status));
        // The dataset keeps the rows it read, so it is reopened for the new status to reach the
        // grid.
        q->Close();
        q->Open();
        ui::CellStyle s;
        g.OnCellColor(0, g.Columns(0), s);
        EXPECT_EQ(s.Background, c.fundo) << c.status;
        EXPECT_EQ(s.Foreground, c.texto) << c.status;
    }
}

} // namespace

namespace {

TEST_F(PrecosProduto, LegendasDaProducaoExplicamOsCustos)
{
    AbreNo("P0001");
    struct {
        const char* legenda;
        const char* inicio;
    } casos[] = {{"Label95", "Este custo refere-se ao somatório dos custos calculados em cada matéria-prima"},
                 {"laPercQuebra", "O custo unitário de composição pode ser calculado de três formas:"},
                 {"Label93", "Este custo refere-se ao somatório dos custos calculados em cada processo/CC/fase"}};
    for (const auto& c : casos) {
        QWidget* l = Controle<QLabel>(c.legenda);
        ASSERT_NE(l, nullptr);
        // The release event reports no button as still held, unlike the press. The order of the
        // two declarations does not matter; the press must be sent before the release for the
        // label to see a click.
        QMouseEvent clique(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        QMouseEvent aperta(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        // sendEvent delivers at once, so events on the stack are enough and the message is already
        // there when it is checked.
        QCoreApplication::sendEvent(l, &aperta);
        QCoreApplication::sendEvent(l, &clique);
        EXPECT_TRUE(tela->LastMessage().startsWith(c.inicio)) << c.legenda << ": " << tela->LastMessage().toStdString();
    }
}

} // namespace

TEST_F(PrecosProduto, PesquisasDosImpostosGravamOCodigoEscolhido)
{
    // Each row has a key different from the code the user sees, 7 against 84713012. The search
    // finds the row by the visible code, and the product must store the key.
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (7, '84713012', 'COMPUTADORES')");
    Executa("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO, IGTAGDESCRICAO) values (31, 'CEST', '0100100', "
            "'PECAS')");
    // CEST codes and service types share one table and are told apart by IGID, so each list must
    // hold its own kind only. The rows go in before the register opens, which fills the lists.
    Executa("insert into AFVC09IG (IGCODIGO, IGID, IGTAGCODIGO, IGTAGDESCRICAO) values (42, 'REINFTAB06', "
            "'100000001', 'LIMPEZA')");
    AbreNo("P0001");
    // the lists of the tax tab hold the rows of their kind
    auto* cest = Controle<ui::DBLookupComboBox>("dblcCEST");
    auto* servico = Controle<ui::DBLookupComboBox>("DBLcPRTIPOSERVICO");
    ASSERT_TRUE(cest && servico);
    EXPECT_NE(cest->findText("0100100-PECAS"), -1);
    EXPECT_EQ(cest->findText("100000001-LIMPEZA"), -1);
    EXPECT_NE(servico->findText("100000001-LIMPEZA"), -1);
    const struct {
        const char* botao;
        const char* coluna;     // of the search's result
        const char* valor;
        const char* campo;      // of the product
    } casos[] = {
        {"spPesqCF", "NUMERO_CF", "84713012", "CLASSIFICACAO_FISCAL"},
        {"SbPesqCest", "IGTAGCODIGO", "0100100", "PRCEST"},
        {"btpesqDBLcPRTIPOSERVICO", "IGTAGCODIGO", "100000001", "PRTIPOSERVICO"},
    };
    const char* esperado[] = {"7", "31", "42"};
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        if (Q().State() != db::DataSetState::dsBrowse)
            Q().Cancel();
        // Lives through the click and makes the choice in the search that the button opens;
        // afterwards it tells whether the row was found.
        EscolhaNaPesquisa escolha(c.coluna, c.valor);
        Clica(c.botao);
        EXPECT_TRUE(escolha.Escolhido()) << c.botao;
        // The choice puts the product in edit but does not save it, so the Cancel at the start of
        // the next case drops it.
        EXPECT_NE(Q().State(), db::DataSetState::dsBrowse) << c.botao;
        EXPECT_EQ(Q().FieldByName(c.campo).AsString(), esperado[i]) << c.botao;
    }
    // a search closed without a choice leaves the column as it was
    Q().Cancel();
    {
        // No row has this number, so the search closes without a choice.
        EscolhaNaPesquisa escolha("NUMERO_CF", "nenhum");
        Clica("spPesqCF");
        EXPECT_FALSE(escolha.Escolhido());
    }
    EXPECT_TRUE(Q().FieldByName("CLASSIFICACAO_FISCAL").AsString().isEmpty());
    // the accounting account: cancelled keeps the edit, confirmed stores the number
    gravador->AnswerWith("Mor3Ctb70", "SelecionaCtbConta", false);
    Clica("sbPesqCtaCtb");
    EXPECT_EQ(Q().State(), db::DataSetState::dsEdit);
    EXPECT_TRUE(Q().FieldByName("PCCODIGO").IsNull());
    // The numbers are the positions of the arguments that the called routine fills in: the account
    // goes back as the text "1234" in the first, and the product stores it as an integer.
    gravador->AnswerWith("Mor3Ctb70", "SelecionaCtbConta", true, {{0, QString("1234")}, {1, QString("ESTOQUE")}});
    Clica("sbPesqCtaCtb");
    EXPECT_EQ(Q().FieldByName("PCCODIGO").AsInteger(), 1234);
}

TEST_F(PrecosProduto, PesquisaDeLoteOuSerieSegueAEmpresa)
{
    // Two company settings pick the routine: 'L' opens the lots whatever kind of company comes
    // with it here, while 'N' opens the selection of serial numbers with application 'C' and the
    // plain serial window with 'N'.
    const struct {
        const char* empresa;
        const char* entrada;
    } casos[] = {
        {"UGNSESPECIFICO = 'L', PRAPLICACAO = 'C'", "MostrarLoteDisponivelPesquisa"},
        {"UGNSESPECIFICO = 'N', PRAPLICACAO = 'C'", "SelecionaNumerosSerie"},
        {"UGNSESPECIFICO = 'N', PRAPLICACAO = 'N'", "AbreNumeroSerie"},
    };
    // Each routine is told to answer that nothing was chosen, since the test is only about which
    // one is called and with what.
    for (const auto& c : casos)
        gravador->AnswerWith("Mor3Out70", c.entrada, false);
    for (const auto& c : casos) {
        // The settings are written before the register is opened again, so that it works with
        // those of the current case.
        Empresa(c.empresa);
        AbreNo("P0001");
        // Recorded calls add up over the cases, so the count before the click is kept and exactly
        // one more is expected.
        const int antes = Chamadas("Mor3Out70", c.entrada).size();
        Clica("sbPesquisaLoteNS");
        const auto chamadas = Chamadas("Mor3Out70", c.entrada);
        ASSERT_EQ(chamadas.size(), antes + 1) << c.entrada;
        const QVariantList& a = chamadas.last().args;
        if (QString(c.entrada) == "SelecionaNumerosSerie") {
            // This routine receives the product code in its second argument and a filter in its
            // third; the other two receive the code first.
            EXPECT_EQ(a.value(1).toString(), "P0001");
            EXPECT_TRUE(a.value(2).toString().contains("coalesce(ACCODIGO, 0) = 0")) << "free serial numbers only";
        } else {
            EXPECT_EQ(a.value(0).toString(), "P0001") << c.entrada;
        }
    }
}

TEST_F(PrecosProduto, ListasDosImpostosGravamOsCodigos)
{
    AbreNo("P0001");
    const struct {
        const char* combo;
        const char* texto;
        const char* campo;
        const char* gravado;
    } casos[] = {
        {"dbcbTipoTributacao", "F - Substituição Tributária", "TIPO_SUB_TRIB", "F"},
        {"dbcbOrigemFiscal", "2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7",
         "PRORIGEMFISCAL", "2"},
        {"dbcbImune", "Não", "PRIMUNE", "N"},
        {"dbcbGeraNS", "Único", "PRGERANS", "Ú"},
        {"dbcbTipoControleNS", "2-Número de Série", "PRNSTIPOCONTROL", "2"},
        {"dbcbInternet", "T - Site e Mobile", "PRINTERNET", "T"},
        {"dbcbDestaque", "Banner Principal", "PRDESTAQUE", "B"},
        {"dbcbTipoControle", "R - Rastreável (Enviar Rastro NF-e)", "PRTIPOCONTROLE", "R"},
        {"dbcbEscalaRelevante", "Não", "PRINDESCALA", "N"},
    };
    for (const auto& c : casos) {
        auto* cb = Controle<ui::DBComboBox>(c.combo);
        ASSERT_NE(cb, nullptr) << c.combo;
        const int i = cb->findText(QString::fromUtf8(c.texto));
        ASSERT_NE(i, -1) << c.combo;
        // Edit is needed only for the first case: the product then stays in edit and the later
        // choices join the same change.
        if (Q().State() == db::DataSetState::dsBrowse)
            Q().Edit();
        cb->setCurrentIndex(i);
        // Setting the index from code does not send activated, which Qt reserves for a choice by
        // the user, so it is sent by hand for the field to be written.
        emit cb->activated(i);
        EXPECT_EQ(Q().FieldByName(c.campo).AsString(), QString::fromUtf8(c.gravado)) << c.combo;
    }
}

TEST_F(PrecosProduto, TextosDoSiteNaAbaInternet)
{
    Executa("update ACEC1101 set PRSITETEXTOCOMERCIAL = 'Texto simples', PRSITEESPECIFICAOTECNICA = 'Aço 1020', "
            "PRSITEDESCRICAO = 'Parafuso para madeira' where CODIGO = 'P0001'");
    AbreNo("P0001");
    EXPECT_EQ(Controle<ui::DBMemo>("dbmeSiteTextoComercial")->Text(), "Texto simples");
    EXPECT_EQ(Controle<ui::DBMemo>("dbmeSiteEspecificacao")->Text(), "Aço 1020");
    auto* descricao = Controle<ui::DBMemo>("dbmeSiteDescricao");
    EXPECT_EQ(descricao->Text(), "Parafuso para madeira");
    // typed and saved, as any field of the register
    Q().Edit();
    Q().FieldByName("PRSITEDESCRICAO").SetAsString("Parafuso inox");
    Clica("bbSalvar");
    // Read from the table, so the new text must have passed through the save button and not only
    // through the field.
    EXPECT_EQ(Valor("select PRSITEDESCRICAO from ACEC1101 where CODIGO = 'P0001'").toString(), "Parafuso inox");
}

TEST_F(PrecosProduto, FilialEControlesOcultosDoEstoque)
{
    Executa("update ACEC1101 set PRLOCAL = '02' where CODIGO = 'P0001'");
    AbreNo("P0001");
    EXPECT_EQ(Controle<QLineEdit>("dbedFilial")->text(), "02");
    auto* minimo = Controle<QAbstractButton>("bbCalcularEstoqueMinimo");
    auto* lista = Controle<QLabel>("laListaPreco");
    ASSERT_TRUE(minimo && lista);
    EXPECT_EQ(minimo->text(), "Estoque Mínimo");
    // isHidden tells that the control itself was hidden. isVisible would also be false for a
    // control that merely sits on a tab not shown.
    EXPECT_TRUE(minimo->isHidden() && lista->isHidden()) << "only a saved layout shows them";
    // the caption opens the price lists of the product package
    lista->show();
    QMouseEvent aperta(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(lista, &aperta);
    QCoreApplication::sendEvent(lista, &solta);
    const auto janelas = Chamadas("Mor3Prd70", "ShowJanelaPrd");
    ASSERT_EQ(janelas.size(), 1);
    EXPECT_EQ(janelas[0].args.value(0).toString(), "fmProdutoListaPreco");
    // the minimum stock is worked out again and the product loaded with it
    Executa("update ACEC1101 set ESTOQUE_MINIMO = 99 where CODIGO = 'P0001'");
    tela->AnswerDate(QDate::currentDate().addMonths(-3));
    // click works on a hidden button as long as it is enabled. The date queued above answers the
    // question of the calculation.
    minimo->click();
    EXPECT_EQ(Q().FieldByName("CODIGO").AsString(), "P0001");
    EXPECT_EQ(Q().FieldByName("ESTOQUE_MINIMO").AsFloat(),
              Valor("select ESTOQUE_MINIMO from ACEC1101 where CODIGO = 'P0001'").toDouble())
        << "the product loaded again after the calculation";
}
