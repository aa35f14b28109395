// Payables settled through the cash flow, on a real database: partial payments in their slots, the reopen of
// the balance, the settlement of a payment's difference and the cancellation of a write-off. The payable rules
// stand in as a plain dataset over ACPC6001 named quPagar, with the loader and the insert they offer.
#include "BancoMovimento.h"
#include "fiscal/uServicosFinanceiro.h"
#include "platform/db/Query.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace {

// Every test starts from one seeded title of 100 and drives the form F() over it, then reads the
// table back with Pag. The loader and insert hooks belong to objects reached through free
// functions, not to the fixture, so they have to be set in SetUp and cleared in TearDown.
class PagarCaixa : public BancoMovimento {
protected:
    void SetUp() override
    {
        BancoMovimento::SetUp();
        pagar = std::make_unique<db::Query>(&dm->Database1, &dm->IBTransaction1, "quPagar");
        // The column list is read from the table, so a column added to ACPC6001 needs no change
        // here. The four names at the end identify one instalment: supplier, document, sequence
        // and PGLOCAL.
        financeiro::MontaGravacao(usPagar, "ACPC6001", dm->RetornarCampos("ACPC6001", ",").split(',', Qt::SkipEmptyParts),
                                  {"CODIGO_FORNECEDOR", "NUMERO_DOCUMENTO", "SEQUENCIA_DOCUMENTO", "PGLOCAL"});
        pagar->UpdateObject = &usPagar;
        pagar->AddField("CalcSaldo", db::FieldType::ftFloat, 0, db::FieldKind::fkCalculated);
        // The balance is the document value less what was paid, discounted and returned, plus
        // interest. With 1000 due, 10.005 of interest and 400 paid it gives 610.005, the unrounded
        // figure behind the reopening test.
        pagar->OnCalcFields = [](db::DataSet& ds) {
            auto n = [&ds](const char* c) { return ds.FieldByName(c).AsFloat(); };
            ds.FieldByName("CalcSaldo").SetAsFloat(n("VALOR_DCTO") - n("VALOR_PAGO") - n("VALOR_DESCONTO") -
                                                   n("VALOR_DEVOLUCAO") + n("VALOR_JURO"));
        };
        // An empty recusaPost lets every save through. A test that sets it can refuse chosen
        // saves, and EAbort then stops the post before anything is written.
        pagar->BeforePost = [this](db::DataSet& ds) {
            if (recusaPost && recusaPost(ds))
                throw db::EAbort();
        };
        dm->RegistrarDataSet(*pagar);
        // The condition is appended to the where clause as it comes, so it must open with its own
        // " and" or " order by"; an empty one loads the whole document. The fourth argument is
        // ignored.
        ServicosFinanceiro().CarregaParcelasPagar = [this](const QString& fornecedor, const QString& documento,
                                                           const QString& condicao, const QString&) {
            pagar->Close();
            pagar->SQL = {"select Pag.* from ACPC6001 Pag where Pag.CODIGO_FORNECEDOR = :F and Pag.NUMERO_DOCUMENTO = :D " +
                          condicao};
            pagar->ParamByName("F").SetValue(fornecedor);
            pagar->ParamByName("D").SetValue(documento);
            pagar->Open();
        };
        // Columns, placeholders and values are collected in one pass over the map, because the
        // values travel without names and must stay in the order of the placeholders.
        financeiro::RotinasPagar().InseriParcelaPagar = [this](const QVariantMap& c) {
            QStringList colunas, valores;
            QVariantList v;
            for (auto i = c.begin(); i != c.end(); ++i) {
                colunas << i.key();
                valores << ":" + i.key();
                v << i.value();
            }
            financeiro::Executa(*dm, "insert into ACPC6001 (" + colunas.join(", ") + ") values (" + valores.join(", ") + ")",
                                v);
            return true;
        };
        // A blank SITUACAO with nothing paid makes this an open title with a balance of 100. It is
        // the only row, which is why the tests can update the table without a where clause.
        Executa("insert into ACPC6001 (CODIGO_FORNECEDOR, NUMERO_DOCUMENTO, SEQUENCIA_DOCUMENTO, LOCAL, PGLOCAL, "
                "VALOR_DCTO, VALOR_PAGO, VALOR_DESCONTO, VALOR_DEVOLUCAO, VALOR_JURO, SITUACAO, DATA_EMISSAO, DATA_VCTO) "
                "values ('00007', '000555', '01', 'S', '01', 100, 0, 0, 0, 0, ' ', '2024-02-05', '2024-03-05')");
    }
    void TearDown() override
    {
        // Both hooks hold this fixture's pointer, so leaving them set would let a later test call
        // into a destroyed object.
        ServicosFinanceiro().CarregaParcelasPagar = nullptr;
        financeiro::RotinasPagar().InseriParcelaPagar = nullptr;
        // GoogleTest runs TearDown even when SetUp failed, so pagar may still be null here.
        if (pagar) {
            pagar->Close();
            dm->RemoverDataSet(*pagar);
        }
        BancoMovimento::TearDown();
        pagar.reset();
    }
    // Confirma runs before the read, so tests can check a column right after the call under test.
    // The sequence is compared as text: "01" and "2" are both used as written.
    QVariant Pag(const QString& coluna, const QString& sequencia = "01")
    {
        Confirma();
        return Valor(QString("select %1 from ACPC6001 where NUMERO_DOCUMENTO = '000555' and SEQUENCIA_DOCUMENTO = '%2'")
                         .arg(coluna, sequencia));
    }
    // Goes straight to the payment of the instalment with no cash movement typed. PagaPeloCaixa
    // takes the longer way, through the save of the movement.
    void Paga(double valor)
    {
        F().CaixaReparcelaConta(valor, "00007", "000555", "01", "P", dia, false, {}, {}, false);
        Confirma();
    }
    // A payment of the payable typed and saved.
    void PagaPeloCaixa(double saida)
    {
        db::Query& q = F().quCXMov;
        F().CarregaCXMov({}, 0, {}, {}, true, 0, -1, {}, {}, {}, {});
        q.Insert();
        q.FieldByName("VALOR_SAIDA").SetAsFloat(saida);
        q.FieldByName("CONTA").SetAsString("000010");
        q.FieldByName("CODIGO_BANCO").SetAsString("000400");
        q.FieldByName("LOCAL").SetAsString("01");
        q.FieldByName("NUMERO_DOCUMENTO").SetAsString("000555");
        q.FieldByName("CLFOCODIGO").SetAsString("00007");
        q.FieldByName("CODIGO_HISTORICO").SetAsString("P");
        q.FieldByName("COD").SetAsString("01");
        // With CLFOCODIGO and NUMERO_DOCUMENTO this points the movement at the seeded title; a
        // different value would match no payable.
        q.FieldByName("CPSEQUENCIA").SetAsString("01");
        q.FieldByName("CRSEQUENCIA").SetAsInteger(0);
        q.FieldByName("DATA_MVTO").SetAsDateTime(dia);
        q.FieldByName("HISTORICO").SetAsString("Pagto.");
        // The settlement and its questions run inside this save, so answers and the chosen account
        // must be set before the helper is called.
        q.Post();
        Confirma();
    }
    std::unique_ptr<db::Query> pagar;
    db::UpdateSQL usPagar;
    std::function<bool(db::DataSet&)> recusaPost;
    const QDateTime dia{QDate(2024, 3, 5), QTime(0, 0)};
};

// Slots 1 and 2 add up to zero, yet both count as taken. The 50 must land in slot 3 with its date,
// leaving the reversal of -100 readable, and the title stays partly paid.
TEST_F(PagarCaixa, SlotDeEstornoNaoEReaproveitado)
{
    Executa("update ACPC6001 set VALOR_PARCIAL1 = 100, VALOR_PARCIAL2 = -100");
    Paga(50);
    EXPECT_DOUBLE_EQ(Pag("VALOR_PARCIAL2").toDouble(), -100.00);
    EXPECT_DOUBLE_EQ(Pag("VALOR_PARCIAL3").toDouble(), 50.00);
    EXPECT_EQ(Pag("DATA_PARCIAL3").toDate(), QDate(2024, 3, 5));
    EXPECT_DOUBLE_EQ(Pag("VALOR_PAGO").toDouble(), 50.00);
    EXPECT_EQ(Pag("SITUACAO").toString(), "P");
}

// Paying 95 closes a title of 100 because the discount of 5 is taken off first: 100 - 5 = 95.
TEST_F(PagarCaixa, QuitadoPeloValorLiquido)
{
    Executa("update ACPC6001 set VALOR_DESCONTO = 5");
    Paga(95);
    EXPECT_EQ(Pag("SITUACAO").toString(), "*");
}

TEST_F(PagarCaixa, ReaberturaArredondadaEUmaSoUnidade)
{
    Executa("update ACPC6001 set VALOR_DCTO = 1000, VALOR_JURO = 10.005, VALOR_PAGO = 400, SITUACAO = 'P'");
    // Refuses just the save that would close the original title. The reopening must then leave no
    // new instalment behind and keep the original at 1000.
    recusaPost = [](db::DataSet& ds) { return ds.FieldByName("SITUACAO").AsString() == "*"; };
    ServicosFinanceiro().CarregaParcelasPagar("00007", "000555", {}, {});
    EXPECT_THROW(F().CPPagarReparcelaReabrir(), db::EAbort);
    // The refused post leaves the dataset in edit state; the pending change is dropped before the
    // table is checked and loaded again.
    pagar->Cancel();
    Confirma();
    EXPECT_EQ(Valor("select count(*) from ACPC6001").toInt(), 1);
    EXPECT_DOUBLE_EQ(Pag("VALOR_DCTO").toDouble(), 1000.00);
    recusaPost = nullptr;
    ServicosFinanceiro().CarregaParcelasPagar("00007", "000555", {}, {});
    // The balance of 610.005 becomes an instalment of 610.01, and the original shrinks to the 400
    // already paid and closes. The new row's note carries the sequence it came from.
    F().CPPagarReparcelaReabrir();
    // the new instalment's sequence is written unpadded, as the direct insert writes every generated one
    EXPECT_DOUBLE_EQ(Pag("VALOR_DCTO", "2").toDouble(), 610.01);
    EXPECT_EQ(Pag("OBSERVACAO", "2").toString(), " 01");
    EXPECT_EQ(Pag("SITUACAO", "2").toString(), " ");
    EXPECT_DOUBLE_EQ(Pag("VALOR_DCTO").toDouble(), 400.00);
    EXPECT_EQ(Pag("SITUACAO").toString(), "*");
}

// Both slots hold the same value and day, so a match on those two alone would empty both. One
// cancellation of 40 clears the first, and the paid total goes from 80 to 40.
TEST_F(PagarCaixa, CancelamentoEsvaziaUmSoSlotDoDia)
{
    Executa("update ACPC6001 set VALOR_PARCIAL1 = 40, DATA_PARCIAL1 = '2024-03-05', VALOR_PARCIAL2 = 40, "
            "DATA_PARCIAL2 = '2024-03-05', VALOR_PAGO = 80, SITUACAO = 'P'");
    F().CancelarBaixaContasCXMov(0, 40, "01", "000555", {}, "00007", dia, "01", {});
    EXPECT_DOUBLE_EQ(Pag("VALOR_PARCIAL1").toDouble(), 0);
    EXPECT_TRUE(Pag("DATA_PARCIAL1").isNull());
    EXPECT_DOUBLE_EQ(Pag("VALOR_PARCIAL2").toDouble(), 40.00);
    EXPECT_DOUBLE_EQ(Pag("VALOR_PAGO").toDouble(), 40.00);
    EXPECT_EQ(Pag("SITUACAO").toString(), "P");
    // a payable not found: nothing saved
    F().CancelarBaixaContasCXMov(0, 40, "09", "000555", {}, "00007", dia, "01", {});
    EXPECT_DOUBLE_EQ(Pag("VALOR_PAGO").toDouble(), 40.00);
}

TEST_F(PagarCaixa, DescontoDaBaixaSemEntradaAcertaPeloDevido)
{
    Empresa("CXAVISABAIXA = 'S'");
    // Takes the place of the sibling's settlement screen: it writes the payment of 100 and the
    // discount of 5 itself and reports success.
    siblings::Register("Mor3Cxa70", "BaixarContasPagar", [this](QVariantList&) {
        Executa("update ACPC6001 set VALOR_PAGO = 100, VALOR_DESCONTO = 5, SITUACAO = '*'");
        return QVariant(true);
    });
    contaEscolhida = "000700";
    tela->AnswerQuestion("Desconto", "Valor de entrada é menor que o valor da conta a pagar");
    PagaPeloCaixa(100.00);
    // The outflow grows to 105, the payment plus the discount, and the 5 returns as an entry on
    // the chosen account, so the net cash out is still the 100 typed.
    EXPECT_DOUBLE_EQ(Mov("VALOR_SAIDA", "000010", "CONTROLE = 1").toDouble(), 105.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_ENTRADA", "000700").toDouble(), 5.00);
    EXPECT_DOUBLE_EQ(Pag("VALOR_DESCONTO").toDouble(), 5.00);
}

// Of the 120 typed, 100 settles the title and stays on the movement. The other 20 becomes an
// outflow of its own on the chosen account and is recorded as interest on the title.
TEST_F(PagarCaixa, PagamentoMaiorLancaJuros)
{
    contaEscolhida = "000710";
    tela->AnswerQuestion("Sim", "Deseja selecionar conta para lançamento da diferença como juros?");
    PagaPeloCaixa(120.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_SAIDA", "000010", "CONTROLE = 1").toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(Mov("VALOR_SAIDA", "000710").toDouble(), 20.00);
    EXPECT_DOUBLE_EQ(Pag("VALOR_JURO").toDouble(), 20.00);
}

} // namespace
