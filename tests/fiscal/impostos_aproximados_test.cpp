// The approximate tax burden of an item and the invoice's sentence on a new database: the total rate of the
// classification, the branch's federal, state and municipal rates, the operations that carry no burden and
// the notices of a classification or operation that excludes it.
#include "BancoRegistrosFiscais.h"
#include "platform/os/Settings.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

class ImpostosAproximados : public BancoRegistrosFiscais {
protected:
    void SetUp() override
    {
        BancoRegistrosFiscais::SetUp();
        // The classification is stored with dots and the rate row below without them, so the
        // lookup by branch has to match the two forms.
        Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (5, '8471.30.12', 'Computadores')");
        Operacao(1, "1");
        // The null municipal rate must count as zero, and operation 1 is the one the cases pass to
        // the calculation.
        Executa("insert into AFVC1201IBPT (IBPTCODIGO, IBPTFILIAL, IBPTCLASSIFICACAO, IBPTNACIONAL, IBPTIMPORTADO,"
                " IBPTESTADUAL, IBPTMUNICIPAL) values (1, '01', '84713012', 9.5, 15, 18, null)");
    }
    // UGMSGIBPT as text: "" stores null
    void Modo(const QString& modo)
    {
        // A null mode is a case of its own: the table below expects it to give the same burden as
        // mode 1.
        Empresa(modo.isEmpty() ? QString("UGMSGIBPT = null") : QString("UGMSGIBPT = %1").arg(modo));
    }
};

TEST_F(ImpostosAproximados, ValorDoItem)
{
    // The defaults describe a plain national sale of 200.00 in mode 1, with nothing expected. A
    // case changes just the fields it is about, so one that sets no expected value demands zeros
    // and no notice.
    struct Caso {
        const char* nome;
        double total = 200.00;
        double nacional = 31.45, importado = 0;
        QString origem = "0", tipo = "1", tipoOutro = "", calcula = "S", modo = "1", filial = "01";
        QString classificacao = "5";
        double esperado = 0, federal = 0, estadual = 0, municipal = 0;
        QString aviso;
    };
    // Builds a case from the defaults and lets the lambda adjust it, which keeps each row of the
    // table down to its differences.
    auto caso = [](const char* nome, auto&& ajusta) {
        Caso c;
        c.nome = nome;
        ajusta(c);
        return c;
    };
    // The first case takes the national rate: 31.45 % of 200.00 is 62.90.
    const std::vector<Caso> casos{
        caso("nacional_taxa_total", [](Caso& c) { c.esperado = 62.90; }),
        caso("importada_arredondada", [](Caso& c) {
            // Origin 2 takes the imported rate instead, and the result is rounded to cents: 13.45
            // % of 33.33 is 4.482885, so 4.48.
            c.total = 33.33, c.importado = 13.45, c.origem = "2", c.tipo = "2", c.esperado = 4.48;
        }),
        caso("modo_vazio", [](Caso& c) { c.modo = "", c.esperado = 62.90; }),
        caso("por_filial", [](Caso& c) {
            // Mode 2 reads the branch's row: the imported 15 and the state's 18 on 100 give 33.00,
            // and the national 9.5 is not used. A branch without a row gives zeros and no notice,
            // as the next case shows.
            c.total = 100, c.origem = "1", c.tipo = "7", c.modo = "2";
            c.esperado = 33.00, c.federal = 15.00, c.estadual = 18.00;
        }),
        caso("filial_sem_tabela", [](Caso& c) { c.total = 100, c.origem = "1", c.tipo = "7", c.modo = "2", c.filial = "02"; }),
        caso("origem_vazia", [](Caso& c) { c.origem = ""; }),
        caso("transferencia_sem_tipo_outro", [](Caso& c) { c.tipo = "3"; }),
        caso("transferencia_como_venda", [](Caso& c) { c.tipo = "3", c.tipoOutro = "2", c.esperado = 62.90; }),
        caso("operacao_nao_calcula", [](Caso& c) {
            c.calcula = "N", c.aviso = "Operação marcada para não calcular valor aproximado dos tributos.";
        }),
        caso("sem_classificacao", [](Caso& c) {
            // An empty classification and an unknown one give the same notice, which carries the
            // product code passed in.
            c.classificacao = "", c.aviso = "Classificação Fiscal do Produto Cód.: 000123 não informada ou não encontrada.";
        }),
        caso("classificacao_inexistente", [](Caso& c) {
            c.classificacao = "77", c.aviso = "Classificação Fiscal do Produto Cód.: 000123 não informada ou não encontrada.";
        }),
        caso("sem_tributos", [](Caso& c) { c.modo = "0"; }),
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both rates are written for each case, so no case depends on the one before it.
        // QString::arg writes the numbers with a decimal point in any locale, as the SQL needs.
        Executa(QString("update AFVC1201 set FLALIQIMPOSTONAC = %1, FLALIQIMPOSTOIMP = %2 where CODIGO = 5")
                    .arg(c.nacional)
                    .arg(c.importado));
        Executa(QString("update AFVC0901 set OFCALCAPROXIMP = '%1', OFTIPOOUTRO = '%2' where COD_OP = 1")
                    .arg(c.calcula, c.tipoOutro));
        Modo(c.modo);
        // Drops the notices of the previous case, since the check at the end compares the whole
        // list.
        tela->Clear();
        const ValorImpostosItem v =
            Fiscal().NFVerificaValorTotalImpostos("000123", c.classificacao, c.origem, c.tipo, "1", c.total, c.filial);
        EXPECT_DOUBLE_EQ(v.total, c.esperado);
        EXPECT_DOUBLE_EQ(v.federal, c.federal);
        EXPECT_DOUBLE_EQ(v.estadual, c.estadual);
        EXPECT_DOUBLE_EQ(v.municipal, c.municipal);
        EXPECT_EQ(tela->MessageTexts(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
    }
}

TEST_F(ImpostosAproximados, FraseDaNota)
{
    Modo("1");
    // The percentage is the burden over the invoice total, 62.90 / 200.00 = 31.45 %. The closing
    // bar is part of the text.
    EXPECT_EQ(Fiscal().RetornaMensagemIBPT(0, 0, 0, 62.90, 200.00),
              "Valor Total Aprox. dos Tributos: R$62,90(31,45%) - Fonte IBPT. |");
    // A total of zero gives 0,00% instead of a division by zero.
    EXPECT_EQ(Fiscal().RetornaMensagemIBPT(0, 0, 0, 62.90, 0),
              "Valor Total Aprox. dos Tributos: R$62,90(0,00%) - Fonte IBPT. |");
    // The thousands carry no separator, and 1234.5 / 5000 = 24.69 %.
    EXPECT_EQ(Fiscal().RetornaMensagemIBPT(0, 0, 0, 1234.5, 5000), "Valor Total Aprox. dos Tributos: R$1234,50(24,69%) - "
                                                                     "Fonte IBPT. |");

    Modo("2");
    EXPECT_EQ(Fiscal().RetornaMensagemIBPT(15, 18, 0, 33, 100), "Valor Aprox. Trib.: Fed:R$ 15,00 Est:R$ 18,00 - Fonte IBPT. (000000)|")
        << "no row has a version";
    os::WriteSetting("Fiscal/VersaoIBPTPadrao", "17.2.B");
    // Parts equal to zero are left out of the sentence, and the version comes from the setting
    // while no row has one.
    EXPECT_EQ(Fiscal().RetornaMensagemIBPT(0, 0, 2.5, 2.5, 100), "Valor Aprox. Trib.: Mun:R$ 2,50 - Fonte IBPT. (17.2.B)|");
    // The row modified today is inserted before yesterday's, so taking the last row inserted would
    // give A1. The expected B2 is the latest by modification, and it also wins over the setting.
    const QString ontem = QDateTime::currentDateTime().addDays(-1).toString("yyyy-MM-dd hh:mm:ss");
    const QString hoje = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss");
    Executa("insert into AFVC1201IBPT (IBPTCODIGO, IBPTFILIAL, IBPTCLASSIFICACAO, IBPTVERSAO, UGMODIFICADOREG)"
            " values (3, '01', '85171231', 'B2', '" + hoje + "')");
    Executa("insert into AFVC1201IBPT (IBPTCODIGO, IBPTFILIAL, IBPTCLASSIFICACAO, IBPTVERSAO, UGMODIFICADOREG)"
            " values (2, '01', '85171232', 'A1', '" + ontem + "')");
    EXPECT_EQ(Fiscal().RetornaMensagemIBPT(15, 18, 0, 33, 100), "Valor Aprox. Trib.: Fed:R$ 15,00 Est:R$ 18,00 - Fonte IBPT. (B2)|");

    Modo("0");
    // Mode 0 gives no sentence even when there are amounts.
    EXPECT_EQ(Fiscal().RetornaMensagemIBPT(15, 18, 0, 33, 100), "");
}

} // namespace
