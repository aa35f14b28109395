/*
 * Prepares print layouts and orders through committed SQL, and looks up components in the prepared
 * report. A case writes its layout with Bandas and Linha and its order with Pedido and Item, then
 * inspects the pages with Impresso and Vezes.
 */
#include "ImpressaoPersonalizadaFixture.h"
#include "sales/uVendas.h"
#include <QStringList>

void ImpressaoPersonalizadaBase::SetUp()
{
    BancoVendas::SetUp();
    // Clears the template's rows for these three layouts, so that only rows written by the case
    // count in them.
    Executa("delete from AUGC11IP where IPIDENTIFICADOR in (5, 6, 12)");
    // This state outlives a single test, so it is emptied both before and after each one.
    sIdImpPV.clear();
}

void ImpressaoPersonalizadaBase::TearDown()
{
    sIdImpPV.clear();
    BancoVendas::TearDown();
}

void ImpressaoPersonalizadaBase::Linha(int layout, const QString& componente, double tamanho, double fonte,
                                       double horizontal, double vertical, const QString& nome,
                                       const QString& assume, const QString& campoFisico, const QString& tabela)
{
    // The aggregate returns one row even for an empty table, so the insert always happens: the
    // first IPCODIGO is 0 + 1 = 1, and after 7 comes 8. Each arg call fills the lowest markers
    // left, so the calls must follow marker order, not parameter order: componente and nome
    // together take %2 and %3, and tamanho then takes %4.
    Executa(QString("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME, IPCAMPOTAMANHO, "
                    "IPFONTE, IPFONTETAMANHO, IPFONTECOR, IPHORIZONTAL, IPVERTICAL, IPASSUMETEXTO, IPCAMPOFISICO, "
                    "IPTABELA) select coalesce(max(IPCODIGO), 0) + 1, %1, '%2', '%3', %4, 'Arial', %5, 'clBlack', %6, "
                    "%7, '%8', '%9', '%10' from AUGC11IP")
                .arg(layout)
                .arg(componente, nome)
                .arg(tamanho)
                .arg(fonte)
                .arg(horizontal)
                .arg(vertical)
                .arg(assume, campoFisico, tabela));
}

void ImpressaoPersonalizadaBase::Bandas(int layout)
{
    Linha(layout, "qrbnTitulo", 50, 12, 0, 0);
    Linha(layout, "qrbnCabecalho", 5, 8, 0, 0);
    Linha(layout, "qrbnItem", 8, 8, 0, 0);
    Linha(layout, "qrbnRodape", 40, 12, 0, 0);
}

void ImpressaoPersonalizadaBase::Pedido(const QString& numero)
{
    // Customer and packing rows are upserted, so several orders in one case can share them. The
    // order is a plain insert, and its total stays 100 whatever items are added.
    Executa("update or insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE, CEP, TELEFONE1) values ('00001', "
            "'Ana Lima', 'Porto Alegre', '91350000', '5133334444') matching (CODIGO_CLIENTE)");
    Executa("update or insert into ACEC1301 (CODIGO, DESCRICAO, MULTIPLICA_OU_DIVIDE) values ('001', 'Caixa', 'D') "
            "matching (CODIGO)");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, CODIGO_CLIENTE, VALOR_TOTAL) values ('" + numero +
            "', '00001', 100)");
}

void ImpressaoPersonalizadaBase::Item(const QString& numero, int cod, const QString& produto, double quantidade,
                                      double valor)
{
    // The product is upserted too, so it may appear on several lines. Its packing code '001'
    // matches the row Pedido writes.
    Executa("update or insert into ACEC1101 (CODIGO, DESCRICAO, QTDE_EMBALAGEM, COD_EMB_COLECAO, UNIDADE_MEDIDA) "
            "values ('" + produto + "', 'Produto " + produto + "', 12, '001', 'UN') matching (CODIGO)");
    Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('%1', "
                    "%2, '%3', %4, %5, %6)")
                .arg(numero)
                .arg(cod)
                .arg(produto)
                .arg(quantidade)
                .arg(valor)
                .arg(quantidade * valor));
}

std::optional<report::PageItem> ImpressaoPersonalizadaBase::Impresso(const report::PreparedReport& p,
                                                                     const QString& componente, int pagina)
{
    // Pages count from zero, so on a two-page report pagina 2 already gives nullopt.
    if (pagina >= p.PageCount())
        return std::nullopt;
    for (const report::PageItem& i : p.Pages[size_t(pagina)].items)
        if (i.objectName == componente)
            return i;
    return std::nullopt;
}

int ImpressaoPersonalizadaBase::Vezes(const report::PreparedReport& p, const QString& componente)
{
    int n = 0;
    for (const report::Page& pg : p.Pages)
        for (const report::PageItem& i : pg.items)
            n += i.objectName == componente;
    return n;
}
