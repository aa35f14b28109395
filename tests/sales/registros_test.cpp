// The order records: code lists shown and typed, the save of an existing order under a new number, the
// observation, the item row re-read after its post, the seller discount account and the supervisor list.
#include "BancoVendas.h"
#include "sales/dmVendas.h"
#include <QDate>
#include <QString>
#include <QStringList>

namespace {

// Checks the datasets that Vendas() exposes for orders, from what a coded column displays to what
// a post leaves in the tables. PedidoComCodigos seeds one order, loads it with CarregaPedidoVenda
// and the tests then work on its fields through Campo. Rows are seeded before a dataset is opened
// or loaded, because that is when it reads them. Tests that write through a dataset and compare
// stored values mostly commit first and then query with Valor. CargaItens, further down, reloads
// the items of one order under different filters and compares which rows remain and in what order.
class Registros : public BancoVendas {
public:
    void PedidoComCodigos()
    {
        // a customer and an operation, as the save gate asks of every order
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'Ana')");
        Executa("insert into AFVC0901 (COD_OP) values (1)");
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, VETELEENTREGA, VEINDPRES, VENDEDOR_EMPRESA, "
                "VESERIENF, VEREDESPACHOTIPO, VEENVIOUEMAILSIT, VECREDITO, FRETE, VEPROJETO, CODIGO_CLIENTE, OPERACAO) "
                "values ('00001', '01', '4', 'X', 3, 'E', 'E1', '2', 'S', 'S', '1', 'PRJ-7', '00001', '1')");
        Vendas().CarregaPedidoVenda("00001");
    }
    // Returns the live field of the current order record, not a copy, so an assignment or a change
    // of ReadOnly through it acts on the dataset. An order has to be loaded first for the values
    // to mean anything.
    db::Field& Campo(const char* c) { return Vendas().quVenda.FieldByName(c); }
};

// Pairs a column with the text expected for the code that PedidoComCodigos stored in it. The text
// is UTF-8 and is converted before the comparison.
struct CasoTexto {
    const char* coluna;
    const char* texto;
};

TEST_F(Registros, CadaListaMostraSeuTexto)
{
    PedidoComCodigos();
    // The codes behind these texts are in the seeded row: AUX2 '4', VEINDPRES 3, FRETE '1' and so
    // on. VETELEENTREGA holds 'X' and still shows "Não".
    const CasoTexto casos[] = {{"AUX2", "Lista de Presente"},
                               {"VETELEENTREGA", "Não"},
                               {"VEINDPRES", "3 - Operação não Presencial, Teleatendimento"},
                               {"VENDEDOR_EMPRESA", "Pela Empresa"},
                               {"VESERIENF", "Eletrônico"},
                               {"VEREDESPACHOTIPO", "2 - FOB"},
                               {"VEENVIOUEMAILSIT", "Sim"},
                               {"VECREDITO", "Sim"},
                               {"FRETE", "1 - Contratação do Frete por Conta do Remetente (CIF)"}};
    // The column name is added to a failure message, since one loop covers all cases and goes on
    // after a mismatch.
    for (const CasoTexto& c : casos)
        EXPECT_EQ(Campo(c.coluna).DisplayText(), QString::fromUtf8(c.texto)) << c.coluna;
}

// What is typed goes in through SetText, and gravado is the code the field must hold afterwards.
struct CasoEntrada {
    const char* coluna;
    const char* digitado;
    const char* gravado;
};

TEST_F(Registros, TextoDigitadoGuardaOCodigo)
{
    PedidoComCodigos();
    // The record is put in edit state so its fields accept text; it is never posted, so the checks
    // concern the field values alone.
    Vendas().quVenda.Edit();
    // The cases run in order on one record. VENDEDOR_EMPRESA is loaded as E, the first case makes
    // it V and the second expects that V to remain, so the two can't be swapped. For VEINDPRES,
    // text without a number replaces the loaded 3 with 0, while "2 - ..." keeps its leading 2.
    const CasoEntrada casos[] = {{"VENDEDOR_EMPRESA", "Pelo Vendedor", "V"},
                                 {"VENDEDOR_EMPRESA", "Outro Qualquer", "V"},   // other texts change nothing
                                 {"VEINDPRES", "abc", "0"},
                                 {"VEINDPRES", "2 - Operação não Presencial, pela Internet", "2"},
                                 {"FRETE", "Destinatário", "D"},
                                 {"VEFRETEREDESPACHO", "2 - qualquer", "2"},
                                 {"VESERIENF", "Formulário", "01"}};
    for (const CasoEntrada& c : casos) {
        Campo(c.coluna).SetText(QString::fromUtf8(c.digitado));
        EXPECT_EQ(Campo(c.coluna).AsString(), QString::fromUtf8(c.gravado)) << c.coluna << " " << c.digitado;
    }
}

TEST_F(Registros, NovoNumeroSubstituiOAntigoEGuardaAsColunasNaoDeclaradas)
{
    PedidoComCodigos();
    // Confirms that the column is in the record as a data field, which is what lets PRJ-7 follow
    // the order to its new number.
    EXPECT_EQ(Vendas().quVenda.FindField("VEPROJETO")->Kind, db::FieldKind::fkData);
    Vendas().quVenda.Edit();
    Campo("NUMERO_PEDIDO").ReadOnly = false;   // the save rule assigns the number so
    Campo("NUMERO_PEDIDO").SetAsString("00002");
    // Put back before the post, so that the save runs with the field as the load leaves it.
    Campo("NUMERO_PEDIDO").ReadOnly = true;
    Vendas().quVenda.Post();
    dm->IBTransaction1.CommitRetaining();
    // No row may remain under the old number: the order is renumbered, not copied.
    EXPECT_EQ(Valor("select count(*) from AVEC8501 where NUMERO_PEDIDO = '00001'").toInt(), 0);
    EXPECT_EQ(Valor("select VEPROJETO from AVEC8501 where NUMERO_PEDIDO = '00002'").toString(), "PRJ-7");
    EXPECT_EQ(Valor("select AUX2 from AVEC8501 where NUMERO_PEDIDO = '00002'").toString(), "4");
}

TEST_F(Registros, RotulosEFormatos)
{
    PedidoComCodigos();
    EXPECT_EQ(Campo("NUMERO_PEDIDO").DisplayLabel, QString::fromUtf8("Nº do Pedido"));
    EXPECT_TRUE(Campo("NUMERO_PEDIDO").Required);
    EXPECT_TRUE(Campo("NUMERO_PEDIDO").ReadOnly);
    EXPECT_EQ(Campo("VALOR_TOTAL").DisplayFormat, "###,###,##0.00");
    // Shows two to four decimals: 1.5 appears as 1.50 and 1.2345 in full.
    EXPECT_EQ(Campo("VEPESOBRUTO").DisplayFormat, "###,###,##0.00##");
    // In these format strings nn stands for minutes.
    EXPECT_EQ(Campo("VEHORAENTREGA").DisplayFormat, "hh:nn");
    EXPECT_EQ(Campo("NOME").DisplayLabel, QString::fromUtf8("Não Disponível"));
    EXPECT_EQ(Campo("Info").Kind, db::FieldKind::fkCalculated);
}

TEST_F(Registros, ObservacaoDoPedido)
{
    PedidoComCodigos();
    db::Query& obs = Vendas().quVendaObs;
    // Opened after the order is loaded and without setting a parameter here; the empty result is
    // the starting point for the append.
    obs.Open();
    EXPECT_TRUE(obs.IsEmpty());
    obs.Append();
    obs.FieldByName("VOTEXTO").SetAsString("Entregar de manhã");
    obs.Post();
    dm->IBTransaction1.CommitRetaining();
    // The test never fills VECODIGO, so the number of the loaded order must have been put there
    // during the append or post.
    EXPECT_EQ(Valor("select VECODIGO from AVEC85VO").toString(), "00001");
    obs.Edit();
    obs.FieldByName("VOTEXTO").SetAsString("outra coisa");
    obs.Cancel();
    // Committing after the cancel shows that nothing of the abandoned edit was left pending.
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select cast(VOTEXTO as varchar(100)) from AVEC85VO").toString(), QString::fromUtf8("Entregar de manhã"));
}

TEST_F(Registros, ItemRelidoDepoisDeGravar)
{
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO, ESTOQUE, QTDE_PRODUCAO) values ('P1', 'Parafuso', 10, 3)");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL) values ('00001', '01')");
    Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, IPI, DESCONTO) values "
            "('00001', 1, 'P1', 2, 10, 20, 10, 0)");
    Vendas().CarregaPedidoVenda("00001");
    db::Query& it = Vendas().quVendaItem;
    ASSERT_EQ(it.RecordCount(), 1);
    EXPECT_EQ(it.FieldByName("DESCRICAO").AsString(), "Parafuso");
    // No alternative code is seeded, and the column then shows the product's own code.
    EXPECT_EQ(it.FieldByName("DACODIGOALTERNATIVO").AsString(), "P1");
    // 10 in stock less 3 in production gives 7, and the same 3 appears as RESERVADO below.
    EXPECT_DOUBLE_EQ(it.FieldByName("ESTOQUE").AsFloat(), 7);
    EXPECT_DOUBLE_EQ(it.FieldByName("RESERVADO").AsFloat(), 3);
    // IPI of 10 % on the line total: 2 x 10 = 20, plus 2, gives 22. The net value on the next line
    // is per unit, 10 with no discount.
    EXPECT_DOUBLE_EQ(it.FieldByName("VEITVALORIPICALC").AsFloat(), 22);
    EXPECT_DOUBLE_EQ(it.FieldByName("veitValorLiquido").AsFloat(), 10);
    it.Edit();
    it.FieldByName("VALOR").SetAsFloat(20);
    // The unit price is now 20, and 20 plus 10 % is the 22 expected from the re-read row. With the
    // old price of 10 it would be 11.
    it.Post();
    // the row comes back from the database with the select's own computed columns
    EXPECT_DOUBLE_EQ(it.FieldByName("VEITVALORUNITARIOIPI").AsFloat(), 22);
}

TEST_F(Registros, ContaDeDescontoDoVendedor)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'V', 'Vendedor Um')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'Parafuso')");
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, DATA_EMISSAO) values ('A1', '01', '2026-03-10')");
    // Rows 1 and 2 share type, order and product and come back as one: debit 10 + 5 = 15, credit
    // 2, discount 1 + 0.5 = 1.5. Row 3 shows its own date. Row 4 has neither order nor date and is
    // listed under 01/01/2000. Row 5 belongs to another seller, so its 99 must not appear.
    const char* linhas[] = {
        "(1, 'D', 'A1', '00001', 'P1', 10, 0, 0, 1, null)",
        "(2, 'D', 'A1', '00001', 'P1', 5, 2, 0, 0.5, null)",
        "(3, 'A', null, '00001', 'ACERTO', 0, 0, 7, 0, '2026-03-15')",
        "(4, 'C', null, '00001', 'ACERTO', 0, 3, 0, 0, null)",
        "(5, 'D', 'A1', '00002', 'P1', 99, 0, 0, 0, null)"};
    for (const char* l : linhas)
        Executa(QString("insert into AVEC85ITDS (ITDSCODIGO, ITDSTIPO, VECODIGO, FCOD, PRCODIGO, ITDSVALORDEBITO, "
                        "ITDSVALORCREDITO, ITDSVALOR, ITDSDESCONTO, ITDATA) values ") + l);
    db::Query& ds = Vendas().quVendaItemDS;
    ds.ParamByName("Vendedor").SetAsString("00001");
    // The range starts before 2000 so that it also contains the date shown for the undated row.
    ds.ParamByName("dDataIni").SetAsDate(QDate(1999, 1, 1));
    ds.ParamByName("dDataFim").SetAsDate(QDate(2026, 12, 31));
    ds.Open();
    QStringList linhasLidas;
    for (ds.First(); !ds.Eof(); ds.Next())
        linhasLidas << QString("%1|%2|%3|%4|%5|%6|%7")
                           .arg(ds.FieldByName("DATA_EMISSAO").DisplayText(), ds.FieldByName("ITDSTIPO").AsString(),
                                ds.FieldByName("DESCRICAO").AsString(), ds.FieldByName("DEBITO").AsString(),
                                ds.FieldByName("CREDITO").AsString(), ds.FieldByName("VALORACERTO").AsString(),
                                ds.FieldByName("DESCONTO").AsString());
    EXPECT_EQ(linhasLidas, (QStringList{"01/01/2000|C|ACERTO|0|3|0|0", "10/03/2026|D|Parafuso|15|2|0|1.5",
                                        "15/03/2026|A|ACERTO|0|0|7|0"}));
}

TEST_F(Registros, SupervisoresPorNomeNaPrimeiraLinha)
{
    // The values are code, type, name, seller type and classification. Bia fails on N, Caio on
    // classification 5 and Davi on type C; null, empty and '1' classifications all pass.
    const char* parceiros[] = {"('00001', 'V', 'Zeca', 'S', null)", "('00002', 'V', 'Ana', 'S', '1')",
                               "('00003', 'V', 'Bia', 'N', null)",  "('00004', 'V', 'Caio', 'S', '5')",
                               "('00005', 'C', 'Davi', 'S', null)", "('00006', 'V', 'Edu', 'S', '')"};
    for (const char* p : parceiros)
        Executa(QString("insert into AUGC0501 (FCOD, FTIPO, FNOME, FOVENDEDORTIPO, FOCLASSIFICACAO) values ") + p);
    db::Query& s = Vendas().quVendSuper;
    s.Open();
    // Read before First is called, so it proves that opening alone leaves the list on its first
    // row.
    EXPECT_EQ(s.RecNo(), 1);
    QStringList nomes;
    for (s.First(); !s.Eof(); s.Next())
        nomes << s.FieldByName("FNOME").AsString();
    EXPECT_EQ(nomes, (QStringList{"Ana", "Edu", "Zeca"}));
}

TEST_F(Registros, NumeroVazioAbreSemPedido)
{
    Vendas().CarregaPedidoVenda("");
    // An empty number still leaves the dataset open, just without rows, so code that reads it does
    // not meet a closed dataset.
    EXPECT_TRUE(Vendas().quVenda.Active());
    EXPECT_TRUE(Vendas().quVenda.IsEmpty());
    EXPECT_TRUE(Vendas().quVendaItem.IsEmpty());
}

} // namespace

namespace {

// Seeds three items that differ in VEITENTREGA, OBS and VEITORDEM, so that each filter removes a
// different one and the sort differs from the COD order.
class CargaItens : public BancoVendas {
public:
    void Itens()
    {
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2) values ('00001', '01', '0')");
        const char* itens[] = {"(1, 'P1', 'E', null, 3)", "(2, 'P2', null, 'COLECAO FECHADA', 1)",
                               "(3, 'P3', 'P', null, 2)"};
        // chopped(1) drops the closing parenthesis so the order number can be added as the last
        // value: "(1, 'P1', 'E', null, 3" becomes "(1, 'P1', 'E', null, 3, '00001')".
        for (const char* i : itens)
            Executa(QString("insert into AVEC85IT (COD, CODIGO, VEITENTREGA, OBS, VEITORDEM, NUMERO_PEDIDO) values ") +
                    QString(i).chopped(1) + ", '00001')");
        Vendas().CarregaPedidoVenda("00001");
    }
    // Reloads the items on each call, so results don't depend on the filter used before, and
    // returns the product codes in dataset order.
    QStringList Carregados(const QString& entregue, bool ocultar)
    {
        Vendas().CarregaPedidoVendaItem("00001", entregue, "", ocultar);
        QStringList r;
        db::Query& it = Vendas().quVendaItem;
        for (it.First(); !it.Eof(); it.Next())
            r << it.FieldByName("CODIGO").AsString();
        return r;
    }
};

TEST_F(CargaItens, FiltrosDeEntregueEColecaoEOrdem)
{
    Itens();
    EXPECT_EQ(Carregados("", false), (QStringList{"P2", "P3", "P1"}));   // by VEITORDEM, then COD
    // "S" removes P1, whose VEITENTREGA is E. P2 has null there and must stay, which a bare SQL <>
    // 'E' would not allow.
    EXPECT_EQ(Carregados("S", false), (QStringList{"P2", "P3"}));
    // P1 is back under "N", and the true flag hides P2, the one with COLECAO FECHADA in OBS.
    EXPECT_EQ(Carregados("N", true), (QStringList{"P3", "P1"}));
    EXPECT_FALSE(Vendas().quVendaItem.FieldByName("VALOR").ReadOnly);
    Vendas().CarregaPedidoVendaItem("", "", "", false);
    EXPECT_TRUE(Vendas().quVendaItem.IsEmpty());
}

} // namespace
