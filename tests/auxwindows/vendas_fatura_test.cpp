// Billing of orders: the search of open orders, the selection and its total, one receivable for the
// selection (the split and the marks as one unit), the refusals, and the next title number.
#include "BancoJanelas.h"
#include "support/DesdobraGravado.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uVendasFatura.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "support/OutraEstacao.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Answers the next generic searches in order: each takes the row whose column holds the value.
class EscolhasNaPesquisa {
public:
    // The search window is modal, so the test is blocked inside the call that opens it and only a
    // timer can answer from that window's event loop. Build the object before that call and keep
    // it alive until the call returns, because the slot works on its members.
    explicit EscolhasNaPesquisa(QList<QPair<QString, QString>> escolhas) : escolhas_(std::move(escolhas))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* janela = QApplication::activeModalWidget();
            if (!janela || janela->objectName() != "fmPesquisaGeral" || janela == ultima_ || escolhas_.isEmpty())
                return;
            // Remembered before anything is clicked, so that a later tick, coming while this
            // window is still closing, does not spend the next pair on it.
            ultima_ = janela;
            const auto [coluna, valor] = escolhas_.takeFirst();
            if (auto* b = janela->findChild<QPushButton*>("bbPesquisa"))
                b->click();
            auto* grade = janela->findChild<ui::DBGrid*>("dbgdPesquisaGeral");
            // Locate has to put the cursor on the wanted row before the grid's own double-click
            // handler confirms it. When the value is not found the window is closed instead and
            // escolhidas stays as it was, which the test can see.
            if (grade && grade->DataSet() && grade->DataSet()->Locate(coluna, valor) && grade->OnDblClick) {
                ++escolhidas;
                grade->OnDblClick();
                return;
            }
            janela->close();
        });
        timer_.start();
    }
    // Counts only the searches whose row was found and confirmed, so a test compares it with the
    // number of pairs it gave.
    int escolhidas = 0;

private:
    QList<QPair<QString, QString>> escolhas_;
    // A QPointer turns null when the window is destroyed, so a later window allocated at the same
    // address is not mistaken for one already answered.
    QPointer<QWidget> ultima_;
    QTimer timer_;
};

class VendasFatura : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'CLIENTE DOIS')");
        // A null or empty IMPRESSO_NF leaves an order open, so the search finds 00101, 00102 and
        // 00106; 'N', 'S' and 'C' keep 00103 to 00105 out of it.
        Pedido("00101", "00001", 100.00, "null");
        Pedido("00102", "00001", 250.50, "''");
        Pedido("00103", "00001", 10.00, "'N'");
        Pedido("00104", "00001", 10.00, "'S'");
        Pedido("00105", "00001", 10.00, "'C'");
        Pedido("00106", "00002", 80.00, "null");
        // With these titles the next number is 000011, since S00099 is not made of digits alone.
        // They are also the 3 rows of ACRC5001 that the refusal cases expect to find unchanged.
        for (const char* n : {"000009", "000010", "S00099"})
            Titulo(n);
        // one instalment thirty days after the billing day, written unpaid
        Executa("insert into AFVT0101 (CODIGO, DESCRICAO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, "
                "TVQUITARPARCELA) values ('T1', 'TRINTA DIAS', 1, '30', '30', 'A')");
        Executa("insert into AUGC0901 (CODIGO_BANCO, BCCOMPENSACAO) values ('001', 1)");
    }
    // The split's closing question, answered before each billing that writes its title.
    void SemVerParcelamento() { tela->AnswerQuestion("Não", "visualizar parcelamento"); }
    // The billed title's instalments: "sequence:value due/table/customer/bank/issue/branch/operation".
    QStringList Parcelas(const QString& numero)
    {
        return Coluna(ConsultaParcelas(numero, {"TVCODIGO", "CODIGO_CLIENTE", "NUMERO_DO_BANCO",
                                                "cast(DATA_EMISSAO as date)", "CODIGO_FILIAL", "OFCODIGO"}));
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes its own things down; when no case opened
        // it the pointer is null and the delete does nothing.
        delete fmVendasFatura;
        BancoJanelas::TearDown();
    }
    void Pedido(const char* numero, const char* cliente, double valor, const char* impresso)
    {
        // The mark goes into the statement without added quotes, so callers pass null, '' or 'N'
        // as SQL text. The value is written with a point and two decimals, 250.5 becoming 250.50.
        Executa(QString("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VALOR_TOTAL, IMPRESSO_NF, DATA_EMISSAO) "
                        "values ('%1', '%2', %3, %4, '2024-01-10')")
                    .arg(numero, cliente)
                    .arg(valor, 0, 'f', 2)
                    .arg(impresso));
    }
    void Titulo(const QString& numero)
    {
        Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO) "
                "values ('00009', '" + numero + "', 1, '01', 1)");
    }
    TfmVendasFatura& Abre()
    {
        auto& f = ui::CreateForm(fmVendasFatura);
        f.Show();
        return f;
    }
    QStringList Numeros(db::DataSet& ds)
    {
        // The walk moves the dataset's cursor and leaves it on the first row, so a test that needs
        // another current row must locate it afterwards.
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName("NUMERO_PEDIDO").AsString();
        ds.First();
        return r;
    }
    QString Marca(const char* pedido)
    {
        // Each column is coalesced because one null would make the whole concatenation null. The
        // dash also tells null from empty text: before billing, 00101 reads "-/-/-" and 00102
        // reads "/-/-".
        return Valor(QString("select coalesce(IMPRESSO_NF, '-') || '/' || coalesce(CRDOCUMENTO, '-') || '/' || "
                             "coalesce(VELOCAL, '-') from AVEC8501 where NUMERO_PEDIDO = '%1'")
                         .arg(pedido))
            .toString();
    }
};

TEST_F(VendasFatura, OMenuAbreAJanelaNaoModal)
{
    ShowJanelaOut("fmVendasFatura");
    ASSERT_NE(fmVendasFatura, nullptr);
    EXPECT_EQ(fmVendasFatura->windowTitle(), "Faturamento de Pedidos");
    EXPECT_FALSE(fmVendasFatura->isModal());
    EXPECT_TRUE(fmVendasFatura->isVisible());
}

TEST_F(VendasFatura, PesquisaSoOsPedidosEmAbertoESelecionaUmaVezCada)
{
    auto& f = Abre();
    f.btPesquisarClick();
    EXPECT_EQ(Numeros(f.quRegEnc), (QStringList{"00101", "00102", "00106"}));
    f.IncluirNaSelecao("00101");
    f.IncluirNaSelecao("00102");
    // The repeated order must add nothing: 100.00 + 250.50 gives 350.50, where counting 00101
    // twice would give 450.50.
    f.IncluirNaSelecao("00101");
    EXPECT_EQ(f.Total().text(), "Total Selecionado R$ 350,50");
    Retrato(f, "faturamento-pedidos");
    // The double click takes out the row under the cursor, so 00102 is located first; 350.50 less
    // its 250.50 leaves 100.00. Adding it again below shows that a removed order can come back.
    ASSERT_TRUE(f.quSelecao.Locate("NUMERO_PEDIDO", "00102"));
    f.GradeSelecionados().OnDblClick();
    EXPECT_EQ(f.Total().text(), "Total Selecionado R$ 100,00");
    EXPECT_EQ(Numeros(f.quSelecao), QStringList{"00101"});
    f.IncluirNaSelecao("00102");
    EXPECT_EQ(f.Total().text(), "Total Selecionado R$ 350,50");
}

TEST_F(VendasFatura, FiltrosEAColunaLivreVinculados)
{
    auto& f = Abre();
    // Lower-case "dois" must find CLIENTE DOIS, so the filter ignores case and matches part of the
    // name.
    f.Cliente().setText("dois");
    f.btPesquisarClick();
    EXPECT_EQ(Numeros(f.quRegEnc), QStringList{"00106"});
    f.Cliente().clear();
    const int coluna = f.ListaColunas().findData("NUMERO_PEDIDO");
    ASSERT_GT(coluna, 0);
    EXPECT_EQ(f.ListaColunas().findData("NOME"), -1) << "joined fields are not offered";
    f.ListaColunas().setCurrentIndex(coluna);
    // Pasted into the statement, the quote would end the literal and "or 1=1" would bring every
    // order. Bound as a parameter it is plain text that matches no order number, so the result is
    // empty.
    f.TextoColuna().setText("X' or 1=1 --");
    f.btPesquisarClick();
    EXPECT_TRUE(Numeros(f.quRegEnc).isEmpty());
    f.TextoColuna().setText("0102");
    f.btPesquisarClick();
    EXPECT_EQ(Numeros(f.quRegEnc), QStringList{"00102"});
}

TEST_F(VendasFatura, GeraUmReceberEMarcaOsPedidos)
{
    // Leaves a single operation of type 2, so the one used for billing is known. The instalment
    // gives it back as 5405, without the leading zero.
    Executa("delete from AFVC0901 where TIPO_OP = '2'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('05405', '2', 'FATURA')");
    SemVerParcelamento();
    const QString numero = FaturarSelecao({"00101", "00102"}, 350.50, "T1", "001");
    EXPECT_EQ(numero, "000011");
    // the selection's 100.00 + 250.50 in one instalment of T1, due 30 days after today's issue, in the
    // company's branch and on the billing operation
    const QString hoje = DiaGravado(QDate::currentDate());
    EXPECT_EQ(Parcelas("000011"), QStringList{"1:350.50 " + DiaGravado(QDate::currentDate().addDays(30)) +
                                              "/T1/00001/001/" + hoje + "/01/5405"});
    EXPECT_EQ(Marca("00101"), "S/000011/01");
    EXPECT_EQ(Marca("00102"), "S/000011/01");
    auto& f = Abre();
    // The 'S' marks just written take 00101 and 00102 out of the open orders, which leaves 00106
    // of the other customer.
    f.btPesquisarClick();
    EXPECT_EQ(Numeros(f.quRegEnc), QStringList{"00106"});
}

TEST_F(VendasFatura, OutraEstacaoFaturandoAoMesmoTempoNaoDaONumeroDela)
{
    Executa("delete from AFVC0901 where TIPO_OP = '2'");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('05405', '2', 'FATURA')");
    // another station of this program bills the same customer and has not committed its title yet: a split on
    // its number would overwrite its instalments
    test::OutraEstacao outra(caminhoBanco);
    // (its draw: the generator, moved past the highest title number 000010)
    const int n = outra.Valor("select gen_id(GEN_CRFATURA, 11) from RDB$DATABASE").toInt();
    outra.Executa(QString("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, "
                          "VALOR_DOCUMENTO) values ('00001', '%1', 1, '01', 80)").arg(n, 6, 10, QChar('0')));
    EXPECT_EQ(outra.Valor("select NUMERO_DOCUMENTO from ACRC5001 where VALOR_DOCUMENTO = 80").toString(), "000011");
    SemVerParcelamento();
    // The other station's row cannot be seen from here, so the highest visible title, 000010,
    // would lead to 000011 again; the generator, already at 11, leads to 000012. The other station
    // commits only afterwards, so the two billings really overlap.
    EXPECT_EQ(FaturarSelecao({"00101", "00102"}, 350.50, "T1", "001"), "000012");
    outra.Confirma();
    EXPECT_EQ(Marca("00101"), "S/000012/01");
}

TEST_F(VendasFatura, RecusaPedidosDeDoisClientes)
{
    // The total is right, 100.00 + 80.00, so the mix of customers is the only ground for refusal.
    // Guard lets the case go on and check the message and the rows.
    ui::Guard([] { FaturarSelecao({"00101", "00106"}, 180.00, "T1", "001"); });
    EXPECT_EQ(tela->LastMessage(),
              "Os pedidos selecionados pertencem a mais de um cliente. Selecione pedidos de um único cliente.");
    EXPECT_EQ(Conta("ACRC5001"), 3);
    EXPECT_EQ(Marca("00101"), "-/-/-");
    EXPECT_EQ(Marca("00106"), "-/-/-");
}

TEST_F(VendasFatura, PedidoEnfileiradoPorOutraEstacaoDesfazTudo)
{
    auto& f = Abre();
    f.IncluirNaSelecao("00101");
    f.IncluirNaSelecao("00102");
    // Changed after the selection was made, so the window's list is out of date and the billing
    // itself has to notice that 00102 is no longer open.
    Executa("update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = '00102'");
    ui::Guard([] { FaturarSelecao({"00101", "00102"}, 350.50, "T1", "001"); });
    EXPECT_EQ(tela->LastMessage(), "Pedido 00102 não está mais em aberto. Nada foi gravado.");
    // Commits whatever the billing may have left pending; a title that was not undone would then
    // count as a fourth row.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACRC5001"), 3) << "the title is undone with the marks";
    EXPECT_EQ(Marca("00101"), "-/-/-");
}

TEST_F(VendasFatura, DesdobramentoQueParaDeixaOsPedidosAbertos)
{
    // a split that warns and writes nothing: the payment-term table is gone
    Executa("delete from AFVT0101 where CODIGO = 'T1'");
    // This stop is reported by an empty number and a message, so the call needs no Guard, unlike
    // the refusals above.
    EXPECT_EQ(FaturarSelecao({"00101", "00102"}, 350.50, "T1", "001"), "");
    EXPECT_EQ(tela->LastMessage(), "Tabela de vencimento não informada ou documento com valor zerado");
    EXPECT_EQ(Conta("ACRC5001"), 3);
    EXPECT_EQ(Marca("00101"), "-/-/-");
    EXPECT_EQ(Marca("00102"), "/-/-");   // its empty text stays
}

TEST_F(VendasFatura, SelecaoVaziaEValorInvalido)
{
    auto& f = Abre();
    // No search is answered in this case, so the empty selection must be refused before the table
    // or the bank is asked for.
    ui::Guard([&] { f.btGerarReceberClick(); });
    EXPECT_EQ(tela->LastMessage(), "Valor Inválido.");
    EXPECT_EQ(Conta("ACRC5001"), 3);
}

TEST_F(VendasFatura, GerarReceberPelaJanelaPedeTabelaEBancoEAvisaONumero)
{
    auto& f = Abre();
    f.IncluirNaSelecao("00101");
    f.IncluirNaSelecao("00102");
    // The pairs follow the order in which the window asks, first the payment table and then the
    // bank. The helper must exist before the click, which returns only after both searches are
    // answered.
    EscolhasNaPesquisa escolhas({{"Codigo", "T1"}, {"codigo_banco", "001"}});
    SemVerParcelamento();
    f.btGerarReceberClick();
    EXPECT_EQ(escolhas.escolhidas, 2);
    // the next title after 000010, on the table and bank chosen: 100.00 + 250.50 in one instalment
    const QStringList parcelas = Coluna(ConsultaParcelas("000011", {"TVCODIGO", "NUMERO_DO_BANCO"}));
    EXPECT_EQ(parcelas, QStringList{"1:350.50 " + DiaGravado(QDate::currentDate().addDays(30)) + "/T1/001"});
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\rDocumento gerado: 000011");
    EXPECT_EQ(Marca("00101"), "S/000011/01");
    f.btPesquisarClick();
    EXPECT_EQ(Numeros(f.quRegEnc), QStringList{"00106"});
}

// One case of the numbering test: the titles stored beforehand and the number expected next. The
// name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct CasoNumero {
    const char* nome;
    QStringList numeros;
    const char* esperado;
};
// Derives from the base fixture and not from VendasFatura, so that fixture's three titles are
// absent and the case without numbers starts from none.
class ProximoTitulo : public BancoJanelas, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(ProximoTitulo, MaiorNumeroSoDeDigitosMaisUm)
{
    for (const QString& n : GetParam().numeros)
        Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO) "
                "values ('00009', '" + n + "', 1, '01', 1)");
    EXPECT_EQ(ProximoNumeroTitulo(), GetParam().esperado);
}
// Compared as text, 99999 would rank above 100000 and give 100000 once more; compared as numbers
// the next is 100001. Without any title the numbering starts at 000001, filled with zeros to six
// digits.
INSTANTIATE_TEST_SUITE_P(Casos, ProximoTitulo, ::testing::Values(
    CasoNumero{"ignora_S_e_texto", {"000009", "000010", "S00099", "ABC"}, "000011"},
    CasoNumero{"numerico_nao_textual", {"99999", "100000"}, "100001"},
    CasoNumero{"nenhum", {}, "000001"}),
    [](const auto& i) { return std::string(i.param.nome); });

} // namespace
