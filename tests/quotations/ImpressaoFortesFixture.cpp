/*
 * Stores print layouts and orders, runs the customised print form on them and finds the printed
 * controls again by objectName. A test first writes the layout with Bandas and Linha and the order
 * with Pedido and ItemPedido, then calls Gera, since the form works from the stored rows. The
 * lookups take a prepared report, which the test gets from the returned form. The global sIdImpPV
 * is cleared on both sides of a test, because it lives outside the database.
 */
#include "ImpressaoFortesFixture.h"
#include "sales/uVendas.h"

void ImpressaoFortesBase::SetUp()
{
    // The base must open the database before the delete can run. Removing the existing layout rows
    // leaves a test with just the ones it adds.
    BancoOrcamento::SetUp();
    Executa("delete from AUGC11IP");
    sIdImpPV.clear();
}

void ImpressaoFortesBase::TearDown()
{
    sIdImpPV.clear();
    BancoOrcamento::TearDown();
}

void ImpressaoFortesBase::Linha(int layout, const QString& componente, double tamanho, double fonte,
                                double horizontal, double vertical, const QString& atribuicoes)
{
    // The next IPCODIGO comes from the table itself: max over an empty table is null, coalesce
    // makes it 0 and the first row gets 1. The aggregate select returns one row even then, so the
    // insert still happens.
    Executa(QString("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME, IPCAMPOTAMANHO, "
                    "IPFONTE, IPFONTETAMANHO, IPHORIZONTAL, IPVERTICAL) select coalesce(max(IPCODIGO), 0) + 1, %1, "
                    "'%2', 'x', %3, 'Arial', %4, %5, %6 from AUGC11IP")
                .arg(layout)
                .arg(componente)
                .arg(tamanho)
                .arg(fonte)
                .arg(horizontal)
                .arg(vertical));
    // The match is on layout and component, not on IPCODIGO, so a component entered twice in one
    // layout has both rows changed.
    if (!atribuicoes.isEmpty())
        Executa(QString("update AUGC11IP set %1 where IPIDENTIFICADOR = %2 and IPNOMECOMPONENTE = '%3'")
                    .arg(atribuicoes)
                    .arg(layout)
                    .arg(componente));
}

void ImpressaoFortesBase::Bandas(int layout)
{
    // The page row carries its width and height in the left and top columns; its size and font
    // stay 0.
    Linha(layout, "qrVendasImpressaoPersonalizada", 0, 0, 210, 297);
    Linha(layout, "qrbnTitulo", 50, 12, 0, 0);
    Linha(layout, "qrbnCabecalho", 5, 8, 0, 0);
    Linha(layout, "qrbnItem", 8, 8, 0, 0);
    Linha(layout, "qrbnRodape", 40, 12, 0, 0);
}

void ImpressaoFortesBase::Pedido(const QString& numero)
{
    // This replaces the seeded name 'Cliente Um'. The order's total is a fixed 100, whatever items
    // are added later.
    Executa("update AUGC0301 set NOME = 'Ana Lima', CEP = '91350000', TELEFONE1 = '5133334444' "
            "where CODIGO_CLIENTE = '00001'");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VALOR_TOTAL, VELOCAL) values ('" + numero +
            "', '00001', 100, '01')");
}

void ImpressaoFortesBase::ItemPedido(const QString& numero, int cod, const QString& produto, double quantidade,
                                     double valor, const QString& atribuicoes)
{
    Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('%1', "
                    "%2, '%3', %4, %5, %6)")
                .arg(numero)
                .arg(cod)
                .arg(produto)
                .arg(quantidade)
                .arg(valor)
                .arg(quantidade * valor));
    if (!atribuicoes.isEmpty())
        Executa(QString("update AVEC85IT set %1 where NUMERO_PEDIDO = '%2' and COD = %3").arg(atribuicoes, numero).arg(cod));
}

std::unique_ptr<TfmVendasImpressaoPersonalizadaFortes> ImpressaoFortesBase::Gera(const QString& pedido,
                                                                                const QString& segundo,
                                                                                const QString& tipo)
{
    // The caller owns the form and must keep it alive while it uses the report, which is a member
    // of the form.
    auto f = std::make_unique<TfmVendasImpressaoPersonalizadaFortes>();
    f->GerarImpressaoPedidoVenda(pedido, segundo, tipo);
    return f;
}

std::optional<report::PageItem> ImpressaoFortesBase::Impresso(const report::PreparedReport& p, const QString& controle,
                                                              int pagina)
{
    // Pages count from 0, so an empty report gives nullopt even for the default page. A negative
    // page is not allowed for.
    if (pagina >= p.PageCount())
        return std::nullopt;
    for (const report::PageItem& i : p.Pages[size_t(pagina)].items)
        if (i.objectName == controle)
            return i;
    return std::nullopt;
}

int ImpressaoFortesBase::Vezes(const report::PreparedReport& p, const QString& controle)
{
    // A control printed with empty text counts too.
    return int(Textos(p, controle).size());
}

QStringList ImpressaoFortesBase::Textos(const report::PreparedReport& p, const QString& controle)
{
    // Texts come page by page, in the order of the items on the page, so a test can compare
    // printing order.
    QStringList t;
    for (const report::Page& pg : p.Pages)
        for (const report::PageItem& i : pg.items)
            if (i.objectName == controle)
                t << i.text;
    return t;
}
