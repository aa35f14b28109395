// The packing list: received packages chosen by size for each invoiced line, their numbering across invoices,
// a package changed by hand, the window's buttons and what "&Confirmar" writes.
#include "BancoNotaFiscal.h"
#include "invoicing/uNotaFiscalRomaneioImpressao.h"
#include "invoicing/uVendasRomaneio.h"
#include "platform/report/Export.h"
#include "platform/db/Errors.h"
#include "platform/ui/DBGrid.h"
#include <QAbstractItemModel>
#include <QPushButton>
#include <QSignalSpy>
#include <utility>

namespace {

// Tests the choice of received packages for invoiced lines, at three levels: TRomaneioCalculo
// alone, the TfmVendasRomaneio window answered by a callback, and a whole invoice run. Packages
// are item rows of an incoming document, 200, and the stock of P1 limits how many can be taken. A
// calculation fills cdsSaida with the outgoing lines and cdsEntrada with the packages chosen for
// them; confirming then marks those package rows with the invoice line they serve. Each test must
// therefore write its packages, stock and settings before it calculates. The printed report is
// checked from rows of its own.
class Romaneio : public BancoNotaFiscal {
public:
    void SetUp() override
    {
        BancoNotaFiscal::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the inserts below would run on a fixture that is not ready.
        if (HasFatalFailure())
            return;
        // Allocation by quantity is the default here; tests of another mode change USOREMANEIO
        // themselves. PRSALVARPOSICAO = 'S' takes the stock position from the product, which lets
        // Estoque set the limit by writing one column.
        Empresa("USOREMANEIO = 'P', PRODUTOSPORNOTAFISCAL = 19, PRSALVARPOSICAO = 'S'");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (5, '5', 'ENTRADA')");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) "
                "values (200, '02', '01', '00009', 5, current_date, 'E')");
        Pedido("00095");
        Item("00095", 1, "P1", 10, 2.50);
        Executa("update AVEC85IT set DESCONTO = 10 where NUMERO_PEDIDO = '00095'");
    }
    // Adds one item row to document 200 for each size, with the size both as the quantity and, as
    // text, in AUX2. The counter runs on between calls, so packages added later, or for another
    // product, do not repeat a SEQUENCIA.
    void Pacotes(const std::vector<double>& tamanhos, const QString& produto = "P1")
    {
        for (double t : tamanhos)
            Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
                            "QUNATIDADEPRODUTO, AUX2, BAIXA, DATA) values (200, '02', '01', '00009', 5, %1, '%2', %3, '%4', "
                            "'S', current_date)")
                        .arg(++sequencia)
                        .arg(produto)
                        .arg(t)
                        .arg(t));
    }
    void Estoque(double e) { Executa(QString("update ACEC1101 set ESTOQUE = %1 where CODIGO = 'P1'").arg(e)); }
    // Lists the sizes in the order they were chosen. It leaves cdsEntrada past its last row, so
    // call First again before working on a current package.
    QString Escolhidos(TRomaneioCalculo& c)
    {
        QStringList l;
        for (c.cdsEntrada.First(); !c.cdsEntrada.Eof(); c.cdsEntrada.Next())
            l << QString::number(c.cdsEntrada.FieldByName("moitEmbalagem").AsFloat());
        return l.join(" ");
    }
    int sequencia = 0;
};

// For 10 units the largest package that fits is 7, and the remaining 3 is matched exactly, so 4
// and 5 stay free.
TEST_F(Romaneio, PorQuantidadeOMaiorQueCabeEConfirmaGrava)
{
    Pacotes({3, 4, 5, 7});
    Estoque(100);
    TRomaneioCalculo c;
    c.sPedido = "00095";
    c.Calcular({{"P1", "Produto P1", 10, 1}}, "000011", "01", "01", false);
    EXPECT_EQ(Escolhidos(c), "7 3");
    c.cdsSaida.First();
    EXPECT_DOUBLE_EQ(c.cdsSaida.FieldByName("moitQtdeRem").AsFloat(), 10);
    c.Confirmar();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // 10 x 2.50 is 25.00, and the 10 percent discount set in SetUp brings the total to 22.50.
    EXPECT_EQ(Valor("select cast(QUANTIDADE as numeric(9,2)) || ':' || cast(TOTAL_UNIT as numeric(9,2)) from AVEC85IT where "
                    "NUMERO_PEDIDO = '00095' and COD = 1")
                  .toString(),
              "10.00:22.50");
    // Each package reads as size, mark, then the document, series, place and sequence of the line
    // it serves. The coalesce calls are needed because joining a null would make the whole text
    // null, and list would then drop the free packages.
    EXPECT_EQ(Valor("select list(AUX2 || ':' || coalesce(MEITROMANEIO, '') || ':' || coalesce(MEITREFERENCIADOCUMENTO, '') || "
                    "':' || coalesce(MEITREFERENCIASERIE, '') || ':' || coalesce(MEITREFERENCIALOCAL, '') || ':' || "
                    "coalesce(cast(MEITREFERENCIASEQUENCIA as varchar(10)), ''), ' ') from (select * from ACEM14IT where DOCUMENTO = 200 order "
                    "by SEQUENCIA)")
                  .toString(),
              "3:S:000011:01:01:1 4:N:::: 5:N:::: 7:S:000011:01:01:1");
}

struct CasoPasse {
    const char* nome;
    std::vector<double> pacotes;
    double estoque;
    const char* escolhidos;
    double alocado;
    const char* aviso;
};
class Passes : public Romaneio, public ::testing::WithParamInterface<CasoPasse> {};

TEST_P(Passes, TerminamComOAvisoDoPasse)
{
    const CasoPasse& c = GetParam();
    Pacotes(c.pacotes);
    Estoque(c.estoque);
    TRomaneioCalculo r;
    EXPECT_DOUBLE_EQ(r.CalcularProdutoRomaneio("P1", "000011", 10), c.alocado);
    EXPECT_EQ(Escolhidos(r), c.escolhidos);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(c.aviso));
}
// All cases ask for 10. With {4, 4} both go and 2 units stay uncovered. With {4, 7}, 7 leaves 3,
// which 4 does not fit, so the smallest one left is taken anyway and the total reaches 11. With a
// stock of 5, the 7 is still chosen, but the pass ends there although 3 would fit the rest.
INSTANTIATE_TEST_SUITE_P(
    Casos, Passes,
    ::testing::Values(
        CasoPasse{"faltam_pacotes", {4, 4}, 100, "4 4", 8,
                  "Não foi possível calcular romaneio. Estoque para o produto código: P1 Não é suficiente."},
        CasoPasse{"menor_passa", {4, 7}, 100, "7 4", 11, "Não foi possível calcular romaneio"},
        CasoPasse{"estoque_parado", {3, 4, 5, 7}, 5, "7", 7,
                  "Não foi possível calcular romaneio. Estoque para o produto código: P1 Não é suficiente."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Romaneio, SequencialESemRomaneio)
{
    Pacotes({6, 6});
    Estoque(100);
    Empresa("USOREMANEIO = 'S'");
    TRomaneioCalculo s;
    // The first 6 does not cover 10, so the second is taken too, and whole: 12.
    EXPECT_DOUBLE_EQ(s.CalcularProdutoRomaneio("P1", "000011", 10), 12);
    Empresa("USOREMANEIO = 'N'");
    TRomaneioCalculo n;
    EXPECT_DOUBLE_EQ(n.CalcularProdutoRomaneio("P1", "000011", 10), 0);
    EXPECT_EQ(n.cdsEntrada.RecordCount(), 0);
}

// Five lines at two per invoice take the numbers 11, 11, 12, 12 and 13, counted on from the number
// passed in. With NFCONTINUA they all keep that first number.
TEST_F(Romaneio, NumeroPeloLimiteDeProdutosDaNota)
{
    Empresa("PRODUTOSPORNOTAFISCAL = 2");
    std::vector<LinhaRomaneio> linhas;
    for (int i = 1; i <= 5; ++i) {
        Produto(QString("Q%1").arg(i));
        Pacotes({1}, QString("Q%1").arg(i));
        linhas.push_back({QString("Q%1").arg(i), "", 1, i});
    }
    auto numeros = [&] {
        TRomaneioCalculo c;
        c.Calcular(linhas, "000011", "01", "01", false);
        QStringList l;
        for (c.cdsSaida.First(); !c.cdsSaida.Eof(); c.cdsSaida.Next())
            l << c.cdsSaida.FieldByName("moitDocumento").AsString();
        return l.join(" ");
    };
    EXPECT_EQ(numeros(), "000011 000011 000012 000012 000013");
    Empresa("NFCONTINUA = 'S'");
    EXPECT_EQ(numeros(), "000011 000011 000011 000011 000011");
}

TEST_F(Romaneio, PacoteTrocadoAMaoERecalculoComAChamada)
{
    Pacotes({3, 4, 5, 7});
    Estoque(100);
    // An invoice already stored under another series and number: Recalcular must still use the
    // number, series and place given to Calcular, as the last check shows.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) values (50, '01', '01', "
            "'00001', 2, current_date)");
    TRomaneioCalculo c;
    c.Calcular({{"P1", "Produto P1", 10, 1}}, "000011", "E1", "02", false);
    c.cdsEntrada.First();   // package 7
    // Replacing 7 by 5 leaves the other package alone: 5 + 3 = 8 becomes the line's quantity, and
    // nothing is added to get back to 10.
    c.AlteraEmbalagem(5);
    EXPECT_EQ(Escolhidos(c), "5 3");
    c.cdsSaida.First();
    EXPECT_DOUBLE_EQ(c.cdsSaida.FieldByName("moitQtdeRem").AsFloat(), 8);
    c.cdsEntrada.First();
    // No package of 9 was received. The refusal must come before the current row changes, so the
    // choice is still 5 and 3.
    EXPECT_THROW(c.AlteraEmbalagem(9), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Embalagem não existe ou não possui o produto desejado!");
    EXPECT_EQ(Escolhidos(c), "5 3");
    c.Recalcular();
    c.cdsSaida.First();
    EXPECT_EQ(c.cdsSaida.FieldByName("moitDocumento").AsString() + " " + c.cdsSaida.FieldByName("moitSerie").AsString() +
                  " " + c.cdsSaida.FieldByName("moitLocal").AsString(),
              "000011 E1 02");
}

// Both lines are of P1, so the product alone cannot tell whose package is whose. The line of 6
// takes 6 and the line of 4 takes 4, and each package must keep the sequence of its own line.
TEST_F(Romaneio, CadaPacoteFicaComASuaLinha)
{
    Pacotes({4, 6});
    Estoque(100);
    Item("00095", 2, "P1", 4, 2.50);
    TRomaneioCalculo c;
    c.sPedido = "00095";
    c.Calcular({{"P1", "", 6, 1}, {"P1", "", 4, 2}}, "000011", "01", "01", false);
    c.Confirmar();
    EXPECT_EQ(Valor("select list(AUX2 || ':' || cast(MEITREFERENCIASEQUENCIA as varchar(10)), ' ') from (select * from ACEM14IT where "
                    "DOCUMENTO = 200 order by SEQUENCIA)")
                  .toString(),
              "4:2 6:1");
}

// The grids follow the tables once they are full, not row by row: they show every row when the window opens
// and after "&Recalcular", which rebuilds each of them once.
TEST_F(Romaneio, AsGradesMostramAsTabelasCheias)
{
    Pacotes({3, 4, 6, 7});
    Estoque(100);
    Item("00095", 2, "P1", 10, 2.50);
    ResponderRomaneio = [](TfmVendasRomaneio& j) {
        auto* saida = j.findChild<ui::DBGrid*>("dbgdSaida");
        auto* entrada = j.findChild<ui::DBGrid*>("dbgdEntrada");
        const auto linhas = [&] { return std::pair{saida->model()->rowCount(), entrada->model()->rowCount()}; };
        // Two outgoing lines of 10 and four packages: the first line takes 7 and 3, the second 6
        // and 4, since a package already taken is not offered again.
        EXPECT_EQ(linhas(), (std::pair{2, 4}));
        // The spies are attached after the window has filled its grids, so they count only the
        // resets caused by the click below.
        QSignalSpy refeitaSaida(saida->model(), &QAbstractItemModel::modelReset);
        QSignalSpy refeitaEntrada(entrada->model(), &QAbstractItemModel::modelReset);
        j.findChild<QPushButton*>("bbRecalcular")->click();
        EXPECT_EQ(linhas(), (std::pair{2, 4}));
        EXPECT_EQ(refeitaSaida.count(), 1);
        EXPECT_EQ(refeitaEntrada.count(), 1);
        EXPECT_FALSE(j.Calculo.cdsSaida.ControlsDisabled() || j.Calculo.cdsEntrada.ControlsDisabled());
        return true;
    };
    EXPECT_TRUE(CalcularRomaneio({{"P1", "", 10, 1}, {"P1", "", 10, 2}}, "00095", "000011", "01", "01"));
    // The callback outlives the test, so it is cleared to keep it from answering the window in a
    // later one.
    ResponderRomaneio = nullptr;
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
}

TEST_F(Romaneio, BotoesDaJanela)
{
    Pacotes({3, 7});
    Estoque(100);
    auto clica = [](const char* botao) {
        ResponderRomaneio = [botao](TfmVendasRomaneio& j) {
            EXPECT_EQ(j.windowTitle(), "Romaneio de Nota Fiscal");
            j.findChild<QPushButton*>(botao)->click();
            return j.GetModalResult() == ui::mrOk;
        };
    };
    tela->AnswerQuestion("Não", "Tem certeza de que deseja sair sem efetuar o romaneio?");
    clica("bbSair");
    EXPECT_FALSE(CalcularRomaneio({{"P1", "", 10, 1}}, "00095", "000011", "01", "01"));
    // Leaving with "Sim" ends in mrOk, so the result is true although no package is marked. "Não"
    // and bbCancelar both give false.
    tela->AnswerQuestion("Sim", "Tem certeza de que deseja sair sem efetuar o romaneio?");
    clica("bbSair");
    EXPECT_TRUE(CalcularRomaneio({{"P1", "", 10, 1}}, "00095", "000011", "01", "01"));
    clica("bbCancelar");
    EXPECT_FALSE(CalcularRomaneio({{"P1", "", 10, 1}}, "00095", "000011", "01", "01"));
    ResponderRomaneio = nullptr;
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where MEITROMANEIO = 'S'"), 0);
    EXPECT_EQ(tela->Pending(), 0);
}

} // namespace

namespace {

TEST_F(Romaneio, RelatorioDoRomaneioDaNota)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, CIDADE, ESTADO) values ('00009', 'INDUSTRIA ALFA', "
            "'RUA A', 'CAMPINAS', 'SP')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) values "
            "(11, '01', '01', '00009', 5, current_date, 'E')");
    const struct {
        const char* produto;
        const char* embalagem;
        double quantidade, tara;
    } itens[] = {{"P1", "5", 10, 0.5}, {"P2", "3", 6, 0.25}};
    int s = 0;
    // The items belong to document 1 and carry 11 in QTDE_ANTERIOR_BALANCO, the number the report
    // is asked for, while the customer's data hangs on header 11 inserted above.
    for (const auto& i : itens)
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, MELOCAL, COD_CLI, COD_OP, SEQUENCIA, CODIGOPRODUTO, "
                        "AUX2, QUNATIDADEPRODUTO, QTDE_POSTERIOR_BALANCO, QTDE_ANTERIOR_BALANCO, OBSERVACAO_PRODUTO, DATA) "
                        "values (1, '01', '01', '00001', 2, %1, '%2', '%3', %4, %5, 11, 'CX A', current_date)")
                    .arg(++s)
                    .arg(i.produto, i.embalagem)
                    .arg(i.quantidade)
                    .arg(i.tara));
    TqrNotaFiscalRomaneioImpressao r;
    r.SelecaoRomaneio("000011");
    const report::PreparedReport& p = r.Prepare();
    QStringList t;
    for (int i = 0; i < p.PageCount(); ++i)
        t << p.PageTexts(i);
    const QString texto = t.join("|");
    // 10,50 and 6,25 are each quantity plus its tare, 10 + 0.5 and 6 + 0.25, printed with a
    // decimal comma.
    for (const char* esperado : {"Relatório de Romaneio", "Nota Fiscal", "000011", "INDUSTRIA ALFA", "CAMPINAS", "10,50", "6,25", "0,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << " in " << texto.toStdString();
    EXPECT_EQ(texto.count("Total do Item"), 2);
    const QString pdf = qEnvironmentVariable("MOR3_BUILD_DIR", pasta.path()) + "/romaneio.pdf";
    report::ExportPdf(r.Prepared(), pdf);   // for a person to look at
    TqrNotaFiscalRomaneioImpressao vazio;
    EXPECT_THROW(vazio.SelecaoRomaneio(""), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código do produto inválido. Operação abortada.");
}

} // namespace

namespace {

TEST_F(Romaneio, NaGeracaoConfirmaComANotaOuNadaFica)
{
    Pacotes({3});
    Pacotes({2}, "P2");
    Pacotes({1}, "P3");
    Estoque(100);
    ResponderRomaneio = [](TfmVendasRomaneio& j) {
        j.bbConfirmarClick();
        return j.GetModalResult() == ui::mrOk;
    };
    // the invoice's first line cannot be written: the packing list goes back with it
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO) values "
            "(1, '01', '00001', 2, '01', 0, 'P9')");
    errosEsperados = 5;
    EXPECT_FALSE(Gera("00042"));
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where MEITROMANEIO = 'S'"), 0);
    EXPECT_EQ(Conta("select count(*) from ACEM1401 where DOCUMENTO = 1"), 0);
    // With the blocking row gone, the same order must go through as invoice 1 with the same three
    // packages, which shows that the failed run kept neither the number nor the packages.
    Executa("delete from ACEM14IT where CODIGOPRODUTO = 'P9'");
    tela->Clear();
    ASSERT_TRUE(Gera("00042"));
    ResponderRomaneio = nullptr;
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where MEITROMANEIO = 'S' and MEITREFERENCIADOCUMENTO = '000001'"), 3);
    EXPECT_EQ(Valor("select list(cast(QUNATIDADEPRODUTO as integer), ',') from (select * from ACEM14IT where DOCUMENTO = 1 "
                    "and COD_OP = 2 order by SEQUENCIA)")
                  .toString(),
              "3,2,1");
}

// Ten of P1 leave in the packages of 7 and 3 the packing list chose: the invoice counts two volumes, one per
// package of its line (not one for the line).
TEST_F(Romaneio, NaGeracaoCadaPacoteDaLinhaEUmVolume)
{
    Pacotes({3, 4, 5, 7});
    Estoque(100);
    ResponderRomaneio = [](TfmVendasRomaneio& j) {
        j.bbConfirmarClick();
        return j.GetModalResult() == ui::mrOk;
    };
    ASSERT_TRUE(Gera("00095"));
    ResponderRomaneio = nullptr;
    // Of the four packages only 7 and 3 are marked, as in the calculation tested alone; 4 and 5
    // stay free for other invoices.
    EXPECT_EQ(Conta("select count(*) from ACEM14IT where MEITROMANEIO = 'S' and MEITREFERENCIADOCUMENTO = '000001'"), 2);
    EXPECT_DOUBLE_EQ(Valor("select QTDE_VOLUMES from ACEM1401 where DOCUMENTO = 1 and OPERACAO_DOC = 2").toDouble(), 2);
    tela->Clear();
}

} // namespace
