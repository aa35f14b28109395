// The save of a document item typed as a window types it: keys and defaults, derived quantities and
// totals, the taxes stored with their roundings, the checks and the header's re-total marker.
#include "DocumentoRegras.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include <QDateTime>
#include <QString>
#include <QTime>
#include <gtest/gtest.h>
#include <utility>

namespace {

class ItemDocumento : public DocumentoRegras {};

TEST_F(ItemDocumento, NovoItemRecebeAsChavesDoCabecalho)
{
    Abre(123, 1, "01", "VENDEDOR_DOC = '00007'");
    NovoItem("P1", 2, 10);
    EXPECT_EQ(ItemGravado(1, "COD_CLI").toString(), "00001");
    EXPECT_EQ(ItemGravado(1, "SERIE").toString(), "01");
    EXPECT_EQ(ItemGravado(1, "COD_OP").toInt(), 1);
    EXPECT_EQ(ItemGravado(1, "MELOCAL").toString(), "01");
    // The 77 was not typed here. It comes from the header that Abre creates, as do the customer,
    // series, operation and place checked above.
    EXPECT_EQ(ItemGravado(1, "MECHAVE").toInt(), 77);
    EXPECT_EQ(ItemGravado(1, "VENDEDOR").toString(), "00007");
    // A seller typed on the line wins over the header's, which is just a default.
    NovoItem("P2", 1, 5, {{"VENDEDOR", QString("00009")}});
    EXPECT_EQ(ItemGravado(2, "SEQUENCIA").toInt(), 2);
    EXPECT_EQ(ItemGravado(2, "VENDEDOR").toString(), "00009");
    // an existing item keeps its keys even when the header's change
    I().First();
    // The header's seller changes before the edit. The item must still read 00007 afterwards, so
    // the defaults are applied on insertion and not on a later save.
    M().FieldByName("VENDEDOR_DOC").SetAsString("00008");
    I().Edit();
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(3);
    I().Post();
    EXPECT_EQ(ItemGravado(1, "VENDEDOR").toString(), "00007");
    EXPECT_EQ(ItemGravado(1, "SEQUENCIA").toInt(), 1);
}

TEST_F(ItemDocumento, HoraDeSaidaInvalidaDaAHoraAtual)
{
    Abre(123, 1, "01", "HORA_SAIDA = '25:99'");
    // Taken before the save to give a lower bound. One second of slack on both sides allows for a
    // stored time with less precision than the clock.
    const QTime antes = QTime::currentTime();
    NovoItem("P1", 1, 10);
    const QTime hora = ItemGravado(1, "HORAMOVIMENTO").toDateTime().time();
    EXPECT_GE(hora.msecsSinceStartOfDay() + 1000, antes.msecsSinceStartOfDay());
    EXPECT_LE(hora.msecsSinceStartOfDay(), QTime::currentTime().msecsSinceStartOfDay() + 1000);
    Executa("update ACEM1401 set HORA_SAIDA = '08:40'");
    Recarrega();
    NovoItem("P2", 1, 10);
    EXPECT_EQ(ItemGravado(2, "HORAMOVIMENTO").toDateTime().time(), QTime(8, 40));
}

TEST_F(ItemDocumento, LinhasNumeradasPeloDocumentoEOperacao)
{
    Abre();
    NovoItem("P1", 1, 1);
    EXPECT_EQ(ItemGravado(1, "SEQUENCIA").toInt(), 1);
    // lines 1, 2 and 5; a document of the same number under another operation does not count
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, BAIXA)"
            " values (123, '01', '00001', 1, '01', 2, 'P1', 'S')");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, BAIXA)"
            " values (123, '01', '00001', 1, '01', 5, 'P1', 'S')");
    Executa("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, BAIXA)"
            " values (123, '01', '00001', 5, '01', 9, 'P1', 'S')");
    Recarrega();
    NovoItem("P2", 1, 1);
    // The next line is 6, the highest number of this document and operation plus one. Counting the
    // lines would give 4, and including operation 5 would give 10.
    EXPECT_EQ(Valor("select max(SEQUENCIA) from ACEM14IT where DOCUMENTO = 123 and COD_OP = 1").toInt(), 6);
}

TEST_F(ItemDocumento, CabecalhoEmInsercaoGravadoAntesDoItem)
{
    Empresa("CODIGO = '01'");
    // Both datasets are opened on document 0, so the header insert below starts with nothing
    // loaded.
    Fiscal().CarregarDocumento("0", "00001", "01", "1", "01");
    Fiscal().CarregaDocumentoItem("0", "00001", "01", "1", "01", false);
    // An unrelated document with MECHAVE 40 is stored first, so the new header must be given 41.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, MECHAVE)"
            " values (1, 'X', '01', '00001', 1, '2026-03-01', 40)");
    M().Insert();
    M().FieldByName("DOCUMENTO").SetAsString("124");
    M().FieldByName("SERIE_DOC").SetAsString("02");
    M().FieldByName("COD_CLI").SetAsString("00001");
    M().FieldByName("OPERACAO_DOC").SetAsString("1");
    M().FieldByName("DATA").SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    // Appending the item is what saves the pending header. The item needs the header's keys, so
    // the header has to be in browse state before any item field is typed.
    I().Append();
    EXPECT_EQ(tela->MessageTexts().join("|"), "");
    EXPECT_EQ(M().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(M().FieldByName("MECHAVE").AsInteger(), 41);
    I().FieldByName("CODIGOPRODUTO").SetAsString("P1");
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(1);
    I().Post();
    EXPECT_EQ(ItemGravado(1, "MECHAVE", 124).toInt(), 41);
}

TEST_F(ItemDocumento, QuantidadesETotaisDerivados)
{
    Produto("V1", "NO_VOLUMES = 2");
    // the volumes' total holds on the apportioned re-post, which ends before the item total is formed again
    Empresa("NFDIVIDEVOLUME = 'S', PVTRUNCAVALOR = 'N', NFE = 'N'");
    Abre();
    NovoItem("V1", 3, 10.004, {{"MEITQUANTIDADEIMPRESSA", 3.0}, {"DESCONTOPRODUTO", 10.0}, {"NO_VOLUMES", 2.0}});
    Recarrega();
    // The flag is raised by hand to force the apportioned save. The call must lower it again, or
    // later saves would go on being treated as apportioned.
    Fiscal().bMovItemImpostoRatear = true;
    Fiscal().NFItemCalculoImpostosComRateio();
    I().First();
    EXPECT_NEAR(I().FieldByName("VALOR_TOTAL_UNIT").AsFloat(), 27.009, 1e-9);
    EXPECT_FALSE(Fiscal().bMovItemImpostoRatear);
    // a normal post forms the total from the quantity again (10.004 x 3 less 10 %)
    I().First();
    I().Edit();
    I().FieldByName("OBSERVACAO_PRODUTO").SetAsString("x");
    I().Post();
    // Editing just the observation is enough to form the total again: 3 x 10.004 = 30.012, less 10
    // % = 27.0108, in place of the 27.009 held before.
    EXPECT_NEAR(ItemGravado(1, "VALOR_TOTAL_UNIT").toDouble(), 27.0108, 1e-9);
}

TEST_F(ItemDocumento, QuebraDeIndustrializacaoNaEntrada)
{
    Empresa("NFTRANSFERENCIA = 'C'");
    Abre(200, 5);
    NovoItem("P1", 0, 10, {{"MEITQUANTIDADEIMPRESSA", 100.0}, {"MEITQUEBRAPERC", 2.0}, {"MEITQUEBRAQTDE", 1.0}});
    // The typed quantity of 0 is replaced by the printed 100 less 2 % (2) and less the fixed loss
    // of 1, which gives 97.
    EXPECT_DOUBLE_EQ(ItemGravado(1, "QUNATIDADEPRODUTO", 200).toDouble(), 97);
}

TEST_F(ItemDocumento, QuantidadeNulaSoEmDocumentoComplementar)
{
    for (const auto& [modo, aceito] : {std::pair{"C", true}, std::pair{"R", true}, std::pair{"N", false}}) {
        // The items are deleted before their header, and both tables are emptied because each mode
        // reuses document 123.
        Executa("delete from ACEM14IT");
        Executa("delete from ACEM1401");
        Abre(123, 1, "01", QString("MEMODO = '%1'").arg(modo));
        tela->Clear();
        if (aceito) {
            NovoItem("P1", 0, 10);
            EXPECT_EQ(Valor("select count(*) from ACEM14IT").toInt(), 1) << modo;
        } else {
            EXPECT_THROW(NovoItem("P1", 0, 10), db::EAbort);
            EXPECT_EQ(tela->LastMessage(), "Quantidade inválida");
            // A refused save leaves the item in insertion, so the user could correct it. Here it
            // is cancelled to free the dataset.
            EXPECT_EQ(I().State(), db::DataSetState::dsInsert);
            I().Cancel();
        }
    }
}

TEST_F(ItemDocumento, CustoDaEntradaComIPIeICMS)
{
    Abre(300, 5);
    NovoItem("P1", 10, 100, {{"IPI_ITEM", 10.0}, {"ICMS_ITEM", 12.0}});
    // Per unit, 100 plus 10 % IPI is 110, and 12 % on top of that is 123.20. Adding both rates to
    // the bare price would give 122.
    EXPECT_NEAR(ItemGravado(1, "PCO_CUSTO", 300).toDouble(), 123.20, 1e-9);
}

TEST_F(ItemDocumento, CustoDaDevolucaoSemItemReferenteZero)
{
    Operacao(7, "TIPO_OP = 'D'");
    Abre(400, 7);
    // The return points at document 999, which was not created. The cost of 55 typed by hand is
    // not kept and 0 is stored instead.
    NovoItem("P1", 1, 10, {{"MEITREFERENCIADOCUMENTO", QString("999")}, {"MEITCUSTOCONSIDERADO", 55.0}});
    EXPECT_DOUBLE_EQ(ItemGravado(1, "MEITCUSTOCONSIDERADO", 400).toDouble(), 0);
}

TEST_F(ItemDocumento, MarcaDoCabecalhoSoQuandoOTotalMuda)
{
    Abre();
    NovoItem("P1", 2, 10);
    I().First();
    // The marker is cleared by hand after the first save, so what is read later comes from the two
    // edits below. The first leaves the total alone, and the second raises it from 20 to 30.
    M().Tag = 0;
    I().Edit();
    I().FieldByName("OBSERVACAO_PRODUTO").SetAsString("só a observação");
    I().Post();
    EXPECT_EQ(M().Tag, 0);
    I().Edit();
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(3);
    I().Post();
    EXPECT_EQ(M().Tag, 1);
    EXPECT_DOUBLE_EQ(ItemGravado(1, "VALOR_TOTAL_UNIT").toDouble(), 30);
}

TEST_F(ItemDocumento, SemCalculoAutomaticoSoOISSQNDoServico)
{
    // The operation is removed and created again so that it carries the ISSQN settings this test
    // needs.
    Executa("delete from AFVC0901 where COD_OP = 1");
    Operacao(1, "TIPO_OP = '1', OFCALCISSQN = 'S', OFISSQN = 5");
    Produto("S1", "COM_FAB_S_FS = '7', SERV_ISSQN = 5");
    Abre(123, 1, "01", "MECALCULOAUTOMATICO = 'N'");
    // The typed IPI, ICMS and base of 11 do not fit an item of 400 on purpose. If they survive, no
    // recalculation has replaced them.
    NovoItem("S1", 4, 100, {{"IPI_ITEM", 7.0}, {"ICMS_ITEM", 3.0}, {"MEITBASEICMS", 11.0}, {"COM_FAB_S_FS", QString("7")}});
    EXPECT_DOUBLE_EQ(ItemGravado(1, "IPI_ITEM").toDouble(), 7);
    EXPECT_DOUBLE_EQ(ItemGravado(1, "ICMS_ITEM").toDouble(), 3);
    EXPECT_DOUBLE_EQ(ItemGravado(1, "MEITBASEICMS").toDouble(), 11);
    EXPECT_DOUBLE_EQ(ItemGravado(1, "ISSQN_ITEM").toDouble(), 5);
    // ISSQN is still worked out: 4 x 100 = 400 as the base, and 5 % of it is 20.
    EXPECT_DOUBLE_EQ(ItemGravado(1, "MEITBASEISSQN").toDouble(), 400);
    EXPECT_DOUBLE_EQ(ItemGravado(1, "MEITVALORISSQN").toDouble(), 20);
}

TEST_F(ItemDocumento, BaseReduzidaSemRateioUsaOValorDoItem)
{
    Produto("R1", "ICMS_PARA_REDUCAO = 41.67");
    Operacao(2, "ICMS = 18, TIPO_OP = '1'");
    Abre();
    NovoItem("R1", 10, 100, {{"ICMS_ITEM", 18.0}, {"MEITCFOP", QString("2")}, {"ICMS_PARA_REDUCAO", 41.67}});
    // The item is worth 1000 and 41.67 % of it is the base, 416.70. At 18 % that gives 75.006,
    // stored as 75.01.
    EXPECT_DOUBLE_EQ(ItemGravado(1, "MEITBASEICMS").toDouble(), 416.70);
    EXPECT_DOUBLE_EQ(ItemGravado(1, "MEITVALORICMS").toDouble(), 75.01);
}

TEST_F(ItemDocumento, MargemReduzidaGravadaAoCentavo)
{
    Operacao(2, "OFICMSSUBSTBASE = 40, OFPERCREDUCAOMVA = 33.333, OFICMSSUBST = 18, TIPO_OP = '1'");
    Abre();
    NovoItem("P1", 10, 100, {{"MEITCFOP", QString("2")}});
    // A margin of 40 reduced by 33.333 % is 26.6668, stored as 26.67.
    EXPECT_DOUBLE_EQ(ItemGravado(1, "MEITSUBST").toDouble(), 26.67);
}

TEST_F(ItemDocumento, LocalObrigatorioDepoisDoRateioDoCabecalho)
{
    // without the apportioned re-post the header's save must not leave the flag set for later edits
    Empresa("NFCALCULAPORITEM = 'N', NFOBRIGARLOCAL = 'S'");
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEFILIAL) values ('L1', 'LOCAL 1', '01')");
    Abre();
    // The location L1 satisfies the mandatory check, so the item can be saved before the header is
    // touched.
    NovoItem("P1", 1, 10, {{"LECODIGO", QString("L1")}});
    M().Edit();
    M().FieldByName("OBSERVACAO_NF").SetAsString("gravado");
    M().Post();
    EXPECT_FALSE(Fiscal().bMovItemImpostoRatear);
    I().First();
    I().Edit();
    I().FieldByName("LECODIGO").Clear();
    // Clearing the location must now be refused. This ties the flag tested above to its effect,
    // since the check has to be active again for an ordinary edit.
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Informe uma localização de estoque válida!");
}

TEST_F(ItemDocumento, OperacaoDoItemVerificada)
{
    Empresa("NFBLOQUEARUFOPERACAO = 'V'");
    Abre();
    I().Append();
    I().FieldByName("CODIGOPRODUTO").SetAsString("P1");
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(1);
    I().FieldByName("MEITCFOP").SetAsString("");
    // Both refusals leave the item in insertion with its other fields, so the same line is
    // corrected from blank to 88 and then to 1, and finally saved.
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi informada operação no Item.\rOperação Abortada.");
    I().FieldByName("MEITCFOP").SetAsString("88");
    EXPECT_THROW(I().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Operação informada não cadastrada.\rOperação Abortada.");
    I().FieldByName("MEITCFOP").SetAsString("1");
    I().Post();
    EXPECT_EQ(Valor("select count(*) from ACEM14IT").toInt(), 1);
}

TEST_F(ItemDocumento, PesosDoItem)
{
    Produto("W1", "PESO_BRUTO = 2, PESO_MERCADORIA = 0");
    Operacao(3, "TIPO_OP = '1', OFCUPOMFISCAL = 'L'");
    struct Caso {
        const char* nome;
        const char* empresa;
        const char* produto;
        double quantidade;
        const char* observacao;
        int operacao;
        double bruto, liquido;
    };
    // The first case weighs by quantity, 3 giving 3. The second multiplies the product's gross
    // weight, 2 x 4 = 8, for the net weight as well. The third has the same quantity as the first
    // but weighs 0, as a closed collection line under operation 3.
    for (const Caso& c : {Caso{"pela_quantidade", "NFPESOQUANTIDADE = 'S'", "P1", 3, "", 1, 3, 3},
                          Caso{"pelo_produto", "NFPESOQUANTIDADE = 'N'", "W1", 4, "", 1, 8, 8},
                          Caso{"colecao_fechada", "NFPESOQUANTIDADE = 'S'", "P1", 3, "COLECAO FECHADA", 3, 0, 0}}) {
        Empresa(c.empresa);
        PesoItem p;
        // Wrapping the literal in a QString compares the text. Two plain const char pointers would
        // be compared by address.
        p.rPesoBrutoProduto = c.produto == QString("W1") ? 2 : 0;
        p.rQuantidade = c.quantidade;
        p.sObservacao = c.observacao;
        p.sOperacao = QString::number(c.operacao);
        NFCarregaPesoLiquidoBruto(p);
        EXPECT_DOUBLE_EQ(p.rItemPesoBruto, c.bruto) << c.nome;
        EXPECT_DOUBLE_EQ(p.rItemPesoLiquido, c.liquido) << c.nome;
    }
}

TEST_F(ItemDocumento, QuantidadeNormalOuImpressa)
{
    Empresa("NFQTDEIMPRESSA = 'S'");
    Abre();
    I().Append();
    I().FieldByName("QUNATIDADEPRODUTO").SetAsFloat(10);
    I().FieldByName("MEITQUANTIDADEIMPRESSA").SetAsFloat(0);
    // A printed quantity of 0 falls back to the normal one, 10. Once it is 12 it takes over, and a
    // document kind the method does not know gives 0.
    EXPECT_DOUBLE_EQ(Fiscal().RetornaQuantidadeNormalImpressa("NF"), 10);
    I().FieldByName("MEITQUANTIDADEIMPRESSA").SetAsFloat(12);
    EXPECT_DOUBLE_EQ(Fiscal().RetornaQuantidadeNormalImpressa("NF"), 12);
    EXPECT_DOUBLE_EQ(Fiscal().RetornaQuantidadeNormalImpressa("XX"), 0);
    I().Cancel();
}

TEST_F(ItemDocumento, CargaAproximadaDosTributosNaGravacao)
{
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF, FLALIQIMPOSTONAC) values (5, '8471.30.12',"
            " 'Computadores', 31.45)");
    Executa("update AFVC0901 set OFCALCAPROXIMP = 'S' where COD_OP = 1");
    Empresa("UGMSGIBPT = 1");
    Abre();
    // the product's classification and origin as the item's product lookup leaves them
    NovoItem("P1", 1, 200, {{"CLASSIFICACAO_FISCAL", 5}, {"PRORIGEMFISCAL", QString("0")}});
    EXPECT_DOUBLE_EQ(ItemGravado(1, "VALOR_TOTAL_UNIT").toDouble(), 200.00);
    // The rate of 31.45 % on 200.00 gives 62.90. The three separate parts below stay at 0, as the
    // inserted row carries no rates for them.
    EXPECT_DOUBLE_EQ(ItemGravado(1, "MEITVALORTOTALIMPOSTOS").toDouble(), 62.90) << tela->MessageTexts().join(" / ").toStdString();
    for (const char* parte : {"MEITVALORIBPTFED", "MEITVALORIBPTEST", "MEITVALORIBPTMUN"})
        EXPECT_DOUBLE_EQ(ItemGravado(1, parte).toDouble(), 0) << parte;
    // an item without classification is told and saved all the same
    tela->Clear();
    NovoItem("P2", 1, 50);
    EXPECT_EQ(ItemGravado(2, "CODIGOPRODUTO").toString(), "P2");
    EXPECT_DOUBLE_EQ(ItemGravado(2, "MEITVALORTOTALIMPOSTOS").toDouble(), 0);
    EXPECT_TRUE(tela->MessageTexts().contains("Classificação Fiscal do Produto Cód.: P2 não informada ou não encontrada."))
        << tela->MessageTexts().join(" / ").toStdString();
}

TEST_F(ItemDocumento, EntradaAbreOrdemDeServicoComCopiaDosAcessorios)
{
    Empresa("ATREMANUFATURA = 'I'");
    Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASINSERCAO, ASTIPO) values (3, 'Entrada', 'A', 'I')");
    // The supplier row points to customer 00001 through CLCODIGO, and this is the customer the
    // order is expected to carry.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, CLCODIGO) values ('00001', 'FORNECEDOR', 'F', '00001')");
    // two accessories typed for line 1 of the entry (MECHAVE 77) before the item is saved
    Executa("insert into AATC01AOAD (AOADCODIGO, ADCODIGO, AOADQUANTIDADE, MECHAVE, MEITSEQUENCIA) values (10, 1, 2, 77, 1)");
    Executa("insert into AATC01AOAD (AOADCODIGO, ADCODIGO, AOADQUANTIDADE, MECHAVE, MEITSEQUENCIA) values (11, 2, 1, 77, 1)");
    Abre(300, 5);
    // Typing service 3 on the entry item is what makes its save open an order.
    NovoItem("P1", 1, 100, {{"ASCODIGO", 3}});
    // the first order of the table, for the supplier's customer, tied to the header and to the item
    EXPECT_EQ(ItemGravado(1, "AOCODIGO", 300).toInt(), 1);
    EXPECT_EQ(Valor("select CLCODIGO || '/' || ASCODIGO from AATC01AO where AOCODIGO = 1").toString(), "00001/3");
    EXPECT_EQ(Valor("select count(*) from AATC01AOIT where AOCODIGO = 1 and MEITSEQUENCIA = 1").toInt(), 1);
    // the accessories are copied, numbered after the highest (10, 11: so 12 and 13); the entry keeps its own
    EXPECT_EQ(Valor("select list(AOADCODIGO || ':' || ADCODIGO, ' ') from (select AOADCODIGO, ADCODIGO from AATC01AOAD"
                    " where AOCODIGO = 1 order by AOADCODIGO)").toString(),
              "12:1 13:2");
    // Still two rows under key 77, so the copies belong to the order and do not carry the entry's
    // key.
    EXPECT_EQ(Valor("select count(*) from AATC01AOAD where MECHAVE = 77 and MEITSEQUENCIA = 1").toInt(), 2);
    // deleting the entry item takes its own rows, not the order's
    I().First();
    // Deleting the item relies on that separation: the rows under key 77 go, and the two under
    // order 1 remain.
    I().Delete();
    EXPECT_EQ(Valor("select count(*) from AATC01AOAD where MECHAVE = 77").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from AATC01AOAD where AOCODIGO = 1").toInt(), 2);
}

} // namespace
