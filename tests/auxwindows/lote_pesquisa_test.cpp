// The lot and serial-number search on a real database: balances by the company's counting mode, the range
// compared as text, the movements of a lot with the partner's name, the record behind a movement and the
// reservations tab.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uProdutoLote.h"
#include "fiscal/dmFiscal.h"
#include "sales/dmVendas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Each test starts with one product, one customer and one supplier. The customer's code 00001 and
// the supplier's 00002 each exist in one table only, so a name in a result tells which table it
// came from.
class LotePesquisa : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE) values ('00010', 'PARAFUSO', 0)");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00002', 'F', 'FORNECEDOR DOIS')");
    }
    void TearDown() override
    {
        // The window is freed before the base class tears down what it works on. Deleting a null
        // pointer does nothing, so tests that never opened it pass through as well.
        delete fmProdutoLote;
        BancoJanelas::TearDown();
    }
    // Adds one movement of product 00010: "E" is an entry, "S" an exit and "B" a reservation.
    // `extra` lists further columns and `valores` their values in the same order; both go into the
    // SQL as they are, so text values must bring their own quotes.
    void Linha(const QString& numero, const QString& movimento, const QString& status, double qtde,
               const QString& extra = {}, const QString& valores = {})
    {
        // The first arg call fills %1 to %4 together, and the next two fill the lowest marker
        // left, %5 and then %6. Changing the order of the calls would put values in the wrong
        // columns.
        Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, NSMOVIMENTO, NSSTATUS, NSQUANTIDADE%1) "
                        "values (gen_id(GEN_NSCODIGO, 1), '00010', '%2', '%3', '%4', %5%6)")
                    .arg(extra.isEmpty() ? QString() : ", " + extra, numero, movimento, status)
                    .arg(qtde)
                    .arg(valores.isEmpty() ? QString() : ", " + valores));
    }
    TfmProdutoLote& Janela()
    {
        // Created on first use and then reused, so every call within a test returns the same
        // window and keeps what was typed in it.
        if (!fmProdutoLote) {
            fmProdutoLote = new TfmProdutoLote();
            fmProdutoLote->BindGlobal(&fmProdutoLote);
        }
        return *fmProdutoLote;
    }
    QStringList Saldos(db::Query& q)
    {
        // Turns each row into "number entries exits available". QString::number drops trailing
        // zeros, so 10.0 reads "10" and 2.5 stays "2.5", which is how the expected texts are
        // written. The query is left at its end.
        QStringList r;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("NSNUMERO").AsString() + " " + QString::number(q.FieldByName("ENTRADA").AsFloat()) + " " +
                     QString::number(q.FieldByName("SAIDA").AsFloat()) + " " +
                     QString::number(q.FieldByName("DISPONIVEL").AsFloat());
        return r;
    }
};

// `empresa` holds column assignments for the company row, `linhas` the movements as number,
// movement, status and quantity. `listadoDisponivel` tells whether the lot stays in the list when
// only available ones are asked for.
struct CasoSaldo {
    const char* nome;
    const char* empresa;
    std::vector<std::tuple<const char*, const char*, const char*, double>> linhas;
    const char* saldo;   // number, entries, exits, available
    bool listadoDisponivel;
};
class SaldoLote : public LotePesquisa, public ::testing::WithParamInterface<CasoSaldo> {};

TEST_P(SaldoLote, SomaPeloModoDaEmpresa)
{
    const CasoSaldo& c = GetParam();
    Empresa(c.empresa);
    for (const auto& [numero, mov, status, qtde] : c.linhas)
        Linha(numero, mov, status, qtde);
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quLote");
    // The same balance is opened twice, first unfiltered to check the sums, then with only
    // available lots to check whether the row stays.
    AbreSaldoLote(q, {.produto = "00010"});
    EXPECT_EQ(Saldos(q), QStringList({c.saldo}));
    AbreSaldoLote(q, {.produto = "00010", .apenasDisponivel = true});
    EXPECT_EQ(Saldos(q).size(), c.listadoDisponivel ? 1 : 0);
}

// By serial number an entry of 5 counts as 1. By lot, 10 in, 3 out and 2 reserved leave 10 - 3 - 2
// = 5: the reservation lowers what is available without showing as an exit, and the entry with
// status "I" is left out. A lot at 4 - 4 = 0 is listed only without the filter.
INSTANTIATE_TEST_SUITE_P(
    Casos, SaldoLote,
    ::testing::Values(
        CasoSaldo{"numero_de_serie", "UGNSPORUNIDADE = 'S'", {{"NS001", "E", "D", 5}}, "NS001 1 0 1", true},
        CasoSaldo{"lote_com_reserva",
                  "UGNSPORUNIDADE = 'L'",
                  {{"L1", "E", "D", 10}, {"L1", "S", "D", 3}, {"L1", "B", "D", 2}, {"L1", "E", "I", 5}},
                  "L1 10 3 5",
                  true},
        CasoSaldo{"lote_esgotado", "UGNSPORUNIDADE = 'L'", {{"L2", "E", "D", 4}, {"L2", "S", "D", 4}}, "L2 4 4 0", false},
        CasoSaldo{"especifico", "UGNSPORUNIDADE = '', UGNSESPECIFICO = 'A'", {{"L3", "E", "D", 2.5}}, "L3 2.5 0 2.5",
                  true}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(LotePesquisa, AFaixaComparaComoTexto)
{
    // As text, "A100" lies between "A10" and "A20", and "A2" comes before "A20" because it is its
    // beginning. "A21" and "A9" sort after the upper bound, although 9 is less than 10 as a
    // number.
    for (const char* n : {"A10", "A100", "A2", "A21", "A9"})
        Linha(n, "E", "D", 1);
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quLote");
    AbreSaldoLote(q, {.inicial = "A10", .final = "A20"});
    EXPECT_EQ(Saldos(q), QStringList({"A10 1 0 1", "A100 1 0 1", "A2 1 0 1"}));
}

TEST_F(LotePesquisa, TextosComAspasSaoValoresEUmNumeroInvalidoEAvisado)
{
    Linha("A1", "E", "D", 1);
    TfmProdutoLote& j = Janela();
    // typed text is a value: "A1" sorts after "A' OR ..." and equals or contains nothing else
    for (const auto& [e, linhas] : {std::pair{&j.Produto(), 0}, std::pair{&j.Inicial(), 1},
                                    std::pair{&j.Complemento(), 0}}) {
        // Each box is cleared at the end of its turn, so one filter acts at a time. Were the text
        // read as SQL, its OR would match the existing row, and the product and complement
        // searches would not give 0.
        e->setText("A' OR '1'='1");
        j.NSPesquisar();
        EXPECT_TRUE(j.quLote.Active());
        EXPECT_EQ(j.quLote.RecordCount(), linhas);
        e->clear();
    }
    j.NSPesquisar();
    ASSERT_EQ(j.quLote.RecordCount(), 1);
    // findText gives -1 when the entry is missing, and the ASSERT stops the test before that index
    // is selected.
    const int estoque = j.Campos().findText("Estoque", Qt::MatchFixedString);
    ASSERT_GE(estoque, 0) << j.Campos().itemText(0).toStdString();
    j.Campos().setCurrentIndex(estoque);
    j.Alternativo().setText("ABC");
    j.NSPesquisar();
    EXPECT_EQ(tela->LastMessage(),
              "Falha ao realizar pesquisa\nValor numérico inválido: ABC. Informe apenas algarismos e a vírgula.");
    // The product was inserted with ESTOQUE 0, so "0" finds its lot and "1,5" finds nothing. The
    // second value also shows that a decimal comma is accepted.
    for (const auto& [valor, linhas] : {std::pair{"0", 1}, std::pair{"1,5", 0}}) {
        j.Alternativo().setText(valor);
        j.NSPesquisar();
        EXPECT_EQ(j.quLote.RecordCount(), linhas) << valor;
    }
}

TEST_F(LotePesquisa, OsMovimentosDoLoteTrazemOParceiro)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    // CLCODIGO holds a supplier on entries and a customer on exits, so the name has to be looked
    // up according to the movement.
    Linha("L1", "E", "D", 10, "CLCODIGO", "'00002'");
    Linha("L1", "S", "D", 3, "CLCODIGO", "'00001'");
    Linha("L1", "B", "D", 2, "CLCODIGO", "'00001'");
    Linha("L1", "E", "I", 5, "CLCODIGO", "'00002'");
    TfmProdutoLote& j = Janela();
    j.Show();
    j.NSPesquisar();
    j.dbgdProdutoLoteDblClick();
    EXPECT_EQ(j.Abas().currentIndex(), 1);
    QStringList linhas;
    for (j.quLoteDetalhe.First(); !j.quLoteDetalhe.Eof(); j.quLoteDetalhe.Next())
        linhas << j.quLoteDetalhe.FieldByName("NSMOVIMENTO").AsString() + ":" +
                      j.quLoteDetalhe.FieldByName("CLIENTEFORNECEDOR").AsString();
    // The reservation is missing from the list, while the entry with status "I" appears here
    // although the balance ignores it. Reservations have their own tab, which stays hidden with
    // its query closed because this company does not have PRLOTERESERVA set.
    EXPECT_EQ(linhas, QStringList({"E:FORNECEDOR DOIS", "S:CLIENTE UM", "E:FORNECEDOR DOIS"}));
    EXPECT_FALSE(j.ReservadoVisivel());
    EXPECT_FALSE(j.quLoteReservado.Active());
    j.Movimento().setCurrentIndex(j.Movimento().findText("S - Saída"));
    j.PesquisaMovimentacao();
    EXPECT_EQ(j.quLoteDetalhe.RecordCount(), 1);
    EXPECT_EQ(j.quLoteDetalhe.FieldByName("NSMOVIMENTO").AsString(), "S");
    Retrato(j, "pesquisa_lote");
}

TEST_F(LotePesquisa, ODuploCliqueAbreORegistroDoMovimento)
{
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) "
            "values (321, '01', '01', '00002', '01102')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE) values ('00077', '00001')");
    // The five values repeat the key of the ACEM1401 row above, in the order of the column list.
    // They are what leads from the movement back to its document.
    Linha("E1", "E", "D", 1, "MEDOCUMENTO, MESERIE, MELOCAL, CLCODIGO, OFCODIGO", "'321', '01', '01', '00002', '01102'");
    Linha("S1", "S", "D", 1, "VECODIGO", "'00077'");
    // The service order has no row in this test: it is opened by a call to another module, which
    // the recorder catches with its number, 15. X1 carries no origin at all and must end in the
    // message.
    Linha("O1", "S", "D", 1, "AOCODIGO", "15");
    Linha("X1", "S", "D", 1);
    db::Query q(&dm->Database1, &dm->IBTransaction1, "quLoteDetalhe");
    // AbreOrigemMovimento works on the current row of the query, so exactly one movement must be
    // loaded first. A failed ASSERT returns from this lambda only, and the checks after it still
    // run.
    const auto abre = [&](const char* numero) {
        AbreMovimentoLote(q, "00010", numero, {}, {}, false);
        ASSERT_EQ(q.RecordCount(), 1);
        AbreOrigemMovimento(q);
    };
    abre("E1");
    EXPECT_EQ(dmFiscal()->quMov.FieldByName("DOCUMENTO").AsInteger(), 321);
    abre("S1");
    EXPECT_EQ(dmVendas()->quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "00077");
    abre("O1");
    const auto chamadas = gravador->CallsOf("Mor3Tec70", "CarregaOrdemServico");
    // Exactly one call also shows that the entry and the sale opened before it did not go through
    // that module.
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].args.value(0).toInt(), 15);
    abre("X1");
    EXPECT_EQ(tela->LastMessage(), "Não foi possível localizar registro referente ao movimento.");
}

TEST_F(LotePesquisa, AReservaAbreOProprioPedido)
{
    // The company is set before Janela creates the window, because the reservations tab must
    // already be visible before the first search.
    Empresa("UGNSPORUNIDADE = 'L', PRLOTERESERVA = 'S'");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) "
            "values (321, '01', '01', '00002', '01102')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE) values ('00077', '00001')");
    Linha("L1", "E", "D", 5, "MEDOCUMENTO, MESERIE, MELOCAL, CLCODIGO, OFCODIGO", "'321', '01', '01', '00002', '01102'");
    Linha("L1", "B", "D", 2, "VECODIGO", "'00077'");
    TfmProdutoLote& j = Janela();
    EXPECT_TRUE(j.ReservadoVisivel());
    j.NSPesquisar();
    j.dbgdProdutoLoteDblClick();
    ASSERT_EQ(j.quLoteReservado.RecordCount(), 1);
    // The current movement is the entry with document 321, while the reservation belongs to order
    // 00077. The double click on the reservation must follow its own row and not the movement's.
    EXPECT_EQ(j.quLoteDetalhe.FieldByName("MEDOCUMENTO").AsInteger(), 321);
    j.dbgdRerservadoDblClick();
    EXPECT_EQ(dmVendas()->quVenda.FieldByName("NUMERO_PEDIDO").AsString(), "00077");
}

TEST_F(LotePesquisa, AEntradaDoModuloMostraOsLotesDisponiveis)
{
    Empresa("UGNSPORUNIDADE = 'L'");
    Linha("NS001", "E", "D", 5);
    Linha("L1", "E", "D", 10);
    Linha("L1", "S", "D", 3);
    Linha("L1", "B", "D", 2);
    Linha("L2", "E", "D", 4);
    Linha("L2", "S", "D", 4);
    // Goes through the module call by name, as another module would. The window it opens is not
    // modal, so the call returns with it still on screen, and TearDown frees it.
    siblings::Call("Mor3Out70", "MostrarLoteDisponivelPesquisa", {QString("00010")});
    ASSERT_NE(fmProdutoLote, nullptr);
    EXPECT_TRUE(fmProdutoLote->isVisible());
    EXPECT_FALSE(fmProdutoLote->isModal());
    EXPECT_EQ(fmProdutoLote->Produto().text(), "00010");
    EXPECT_TRUE(fmProdutoLote->ApenasDisponivel().isChecked());
    // L1 has 10 - 3 - 2 = 5 available and L2 drops out at 4 - 4 = 0. NS001 counts 5 and not 1,
    // because this company works by lot.
    EXPECT_EQ(Saldos(fmProdutoLote->quLote), QStringList({"L1 10 3 5", "NS001 5 0 5"}));
}

} // namespace
