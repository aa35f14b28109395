/*
 * Lays the invoicing scenario over BancoVendas in two stages: LinhasFixas supplies the rows that
 * must exist before the session opens, and SetUp adds the customer, the order and the company
 * settings once the base is ready. The rules object is created last, over the finished data, and
 * released before the base tears down. Pesquisa and Gera then drive it as the window would, by
 * setting the search fields and calling the click handlers, with the answers taken from tela.
 */
#include "BancoNotaFiscal.h"
#include "support/DesdobraGravado.h"
#include "support/LinhasFaturamento.h"
#include "platform/db/Errors.h"
#include "finance/dmFinanceiro.h"
#include "platform/os/Settings.h"

namespace {
// Splits LinhasFaturamento in two: SetUp runs the rows that match and LinhasFixas takes the
// others, so no row is inserted twice.
bool DoCliente(const QString& sql) { return sql.startsWith("insert into AUGC0301 "); }
} // namespace

void BancoNotaFiscal::SetUp()
{
    BancoVendas::SetUp();
    // A fatal assertion in the base only returns from the base's own SetUp, so it has to be
    // checked before the database is used.
    if (HasFatalFailure())
        return;
    Empresa(test::EmpresaFaturamento());
    // the customer's credit date is the day's: its row is written by each case
    for (const QString& linha : test::LinhasFaturamento())
        if (DoCliente(linha))
            Executa(linha);
    Pedido("00042");
    Item("00042", 1, "P1", 3, 10.00);
    Item("00042", 2, "P2", 2, 25.50);
    Item("00042", 3, "P3", 1, 7.99);
    Empresa(test::EmpresaReceber());
    os::WriteSetting("Software/Drave/Mor3/NotaFiscal\\PausaTentativaItem", 0);
    regras = std::make_unique<TRegrasNotaFiscal>();
}

QStringList BancoNotaFiscal::LinhasFixas() const
{
    QStringList linhas = BancoVendas::LinhasFixas();
    for (const QString& linha : test::LinhasFaturamento())
        if (!DoCliente(linha))
            linhas << linha;
    for (const char* p : {"P1", "P2", "P3"})
        linhas << test::ProdutoFaturamento(p);
    // the receivables split for real: the payment term "01" in two instalments 30 days apart
    return linhas << test::TabelaDuasParcelas();
}

void BancoNotaFiscal::TearDown()
{
    regras.reset();
    BancoVendas::TearDown();
}

QStringList BancoNotaFiscal::Parcelas(const QString& documento, const QStringList& colunas)
{
    return Coluna(ConsultaParcelas(documento, colunas));
}

qint64 BancoNotaFiscal::Devido(const QString& documento)
{
    // The sum is turned into whole cents in SQL, so cases compare integers: 87.99 comes back as
    // 8799. With no titles coalesce gives 0, and an empty documento adds up all the customer's
    // titles.
    return Valor("select cast(coalesce(sum(VALOR_DOCUMENTO), 0) * 100 as bigint) from ACRC5001 where CODIGO_CLIENTE = "
                 "'00001'" + (documento.isEmpty() ? QString() : " and NUMERO_DOCUMENTO = '" + documento + "'"))
        .toLongLong();
}

void BancoNotaFiscal::Produto(const QString& codigo, const QString& colunas, const QString& valores)
{
    Executa(test::ProdutoFaturamento(codigo, colunas, valores));
}

void BancoNotaFiscal::Pedido(const QString& numero, const QString& colunas, const QString& valores)
{
    Executa(test::PedidoFaturamento(numero, colunas, valores));
}

void BancoNotaFiscal::Item(const QString& numero, int cod, const QString& produto, double quantidade, double valor,
                           const QString& colunas, const QString& valores)
{
    Executa(test::ItemFaturamento(numero, cod, produto, quantidade, valor, colunas, valores));
}

void BancoNotaFiscal::Pesquisa(const QString& numero)
{
    regras->rgTipo = 0;
    regras->rgCampo = 0;
    regras->edTexto = numero;
    regras->bbPesquisarClick();
}

bool BancoNotaFiscal::Gera(const QString& numero)
{
    Pesquisa(numero);
    // Queued before the click, because the question is asked while the click is still running.
    tela->AnswerQuestion("Sim", "Deseja Gerar Nota Fiscal do Pedido de Venda");
    try {
        regras->bbGeraNotaClick();
        return true;
    } catch (const db::EAbort&) {
        // Only an abort becomes false; another exception passes through and fails the test.
        return false;
    }
}
