// The cargo-movement protocol and the containers on a real database: odometers, the kind of an entry, the times,
// the containers' numbering and last location, and the cargo data module's start-up.
#include "BancoOut.h"
#include "auxiliary/uDataOut.h"
#include "core/uVeiculoStatus.h"
#include "shared/uReci.h"
#include <QDate>
#include <QDateTime>

namespace {

// Each case starts from the same three rows: vehicle 1, supplier 00001 and customer 00002. The
// tests use these codes directly, so changing a row here changes the results expected in many of
// them.
class Pmc : public BancoOut {
public:
    void LinhasDeTodoCaso() override
    {
        // The status D matters: GravarEExcluirAtualizamOVeiculo expects a saved entry to turn it
        // to L and a deleted one to bring it back.
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVMODELO, EVPLACA, EVSTATUS) values (1, 'V', 'Caminhão', 'ABC-1234', 'D')");
        // Partners and customers sit in two tables. PMDESTINOTIPO tells which one a destination
        // code belongs to: F for this table, C for the customers.
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00001', 'F', 'Sucata Ltda')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'Obra Centro')");
    }
    // An arrival odometer of the vehicle on that date.
    void Entrada(int codigo, const QString& data, double chegada)
    {
        // Written straight in SQL, so the events of quPMC do not run and no odometer question
        // comes up. The kind is M and the vehicle is fixed at 1; the departure odometer is left
        // out.
        Executa(QString("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, PMDESTINOODOMETRO, PMDESTINOTIPO, PMID) "
                        "values (%1, '%2', 1, %3, 'F', 'M')")
                    .arg(codigo).arg(data).arg(chegada));
    }
    // The same dataset that CarregaPMC loads, so a row left in insert or edit state here would
    // still be pending at the next load. That is why the tests end such rows with Post or Cancel.
    db::Query& P() { return O().quPMC; }
};

// The departure odometer is suggested from the latest arrival before the entry's date. With
// arrivals of 1000 on 1 March and 1500 on 10 March, an entry of today gets 1500 and one of 5 March
// gets 1000.
TEST_F(Pmc, DataTrocadaTrazOOdometroAnteriorEVeiculoSoQuandoZero)
{
    Entrada(1, "2024-03-01", 1000);
    Entrada(2, "2024-03-10", 1500);
    O().CarregaPMC(0, 0, 1, "M");
    P().Append();
    // The number is one above the highest stored, 2 + 1, and is already there at Append, before
    // anything is saved.
    EXPECT_EQ(P().FieldByName("PMCODIGO").AsInteger(), 3);
    EXPECT_EQ(P().FieldByName("PMDESTINO").AsString(), "00001");
    EXPECT_EQ(P().FieldByName("PMDESTINOTIPO").DisplayText(), "Fornecedor");
    P().FieldByName("EVCODIGO").SetAsInteger(1);
    EXPECT_EQ(P().FieldByName("PMODOMETRO").AsFloat(), 1500);   // before today
    // SetText takes the date as a user types it, day first, so this is 5 March. The change of date
    // alone must replace the 1500 already suggested.
    P().FieldByName("PMDATA").SetText("05/03/24");
    EXPECT_EQ(P().FieldByName("PMODOMETRO").AsFloat(), 1000);
    EXPECT_EQ(P().FieldByName("PMDATAENTRADA").AsDate(), QDate::currentDate());   // it had a date already
    // 1234 matches neither stored arrival. If setting the vehicle again brought back a suggestion,
    // the next check would show 1000 instead.
    P().FieldByName("PMODOMETRO").SetAsFloat(1234);
    P().FieldByName("EVCODIGO").SetAsInteger(1);
    EXPECT_EQ(P().FieldByName("PMODOMETRO").AsFloat(), 1234);
    P().Cancel();
}

// The last arrival is 1000. An arrival of 999 raises the question, where No aborts the Post and
// Yes saves the row; 1000 is equal, not lower, and is saved unasked.
TEST_F(Pmc, ChegadaAbaixoDaAnteriorPerguntaEIgualPassa)
{
    Entrada(1, "2024-03-01", 1000);
    O().CarregaPMC(0, 0, 1, "M");
    // The cases share one table and run in this order: the refused 999 leaves no row, while the
    // accepted one is already stored when 1000 is entered.
    struct Caso {
        double chegada;
        const char* resposta;   // nullptr: no question
        bool gravou;
    } casos[] = {{999, "Não", false}, {999, "Sim", true}, {1000, nullptr, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chegada);
        P().Append();
        P().FieldByName("EVCODIGO").SetAsInteger(1);
        P().FieldByName("PMDESTINOODOMETRO").SetAsFloat(c.chegada);
        // The history is counted before the Post, so the difference afterwards shows whether a
        // question really came up, also in the case that expects none.
        const int antes = tela->History().size();
        // The answer has to be queued beforehand, because the question appears inside Post and the
        // test cannot act until Post returns.
        if (c.resposta)
            tela->AnswerQuestion(c.resposta, "Kilometragem é menor do que a última lançada para esse veículo. Deseja continuar?");
        if (c.gravou)
            P().Post();
        else {
            // The aborted Post leaves the new row pending, so it is cancelled before the next case
            // appends its own.
            EXPECT_THROW(P().Post(), db::EAbort);
            P().Cancel();
        }
        EXPECT_EQ(tela->History().size(), antes + (c.resposta ? 1 : 0));
    }
    // One row from Entrada plus the two accepted cases.
    EXPECT_EQ(Conta("ACOC81PM"), 3);
}

// The load's last argument decides the kind stored in PMID, the wording of the audit row and the
// Tag of the dataset. The total and the audit row are both produced by Post.
TEST_F(Pmc, TotalTipoDaListaEAuditoria)
{
    struct Caso {
        const char* tipo;
        const char* pmid;
        const char* acao;
    } casos[] = {{"A", "A", "Alterou PMC Abastecimento"}, {"I", "I", "Alterou PMC Item de Verificação"},
                 {"M", "M", "Alterou PMC Movimentação"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        O().CarregaPMC(0, 0, 1, c.tipo);
        P().Append();
        P().FieldByName("EVCODIGO").SetAsInteger(1);
        P().FieldByName("PMLITROS").SetAsFloat(40);
        // The total is not typed. 40 × 5.555 gives 222.20, whereas rounding the unit price first
        // would give 40 × 5.56 = 222.40, so the product is what gets rounded.
        P().FieldByName("PMVALORUNITARIO").SetAsFloat(5.555);
        P().Post();
        const int codigo = P().FieldByName("PMCODIGO").AsInteger();
        // The values are read back from the table and not from the dataset, so they prove what was
        // written.
        EXPECT_EQ(Valor("select PMID from ACOC81PM where PMCODIGO = " + QString::number(codigo)).toString(), c.pmid);
        EXPECT_DOUBLE_EQ(Valor("select PMVALORTOTAL from ACOC81PM where PMCODIGO = " + QString::number(codigo)).toDouble(),
                         222.20);
        // The audit row is filed under the vehicle's table and names the vehicle, not the entry.
        // The action text differs by kind, so each pass finds exactly one.
        EXPECT_EQ(Conta("ArqLog", QString("where ACAO = '%1' and TABELA = 'AUGC20EV' and OBSERVACAO = 'Veículo 1'").arg(c.acao)),
                  1);
    }
    // the kind list: "M" takes rows without kind too
    Executa("insert into ACOC81PM (PMCODIGO, EVCODIGO, PMDESTINOTIPO, PMID) values (50, 1, 'F', null)");
    O().CarregaPMC(0, 0, 1, "M");
    EXPECT_EQ(P().RecordCount(), 2);
    EXPECT_EQ(P().Tag, 0);
    O().CarregaPMC(0, 0, 1, "I");
    // The Tag follows the loaded kind, 0 for M and 2 for I. Closing sets it back to 0, so a kind
    // does not outlive its list.
    EXPECT_EQ(P().Tag, 2);
    P().Close();
    EXPECT_EQ(P().Tag, 0);
    // With all three codes at zero there is nothing to select by, and the load answers with a
    // notice.
    O().CarregaPMC(0, 0, 0, "M");
    EXPECT_EQ(tela->LastMessage(), "Código inválido");
}

// Times are typed as text and the elapsed time is calculated: 08:00 to 09:30 gives 01:30, and
// odometers 100 to 200 give 100 km.
TEST_F(Pmc, TempoDecorridoEMediaPelaParteDosMinutos)
{
    O().CarregaPMC(0, 0, 1, "M");
    P().Append();
    P().FieldByName("PMHORASAIDA").SetText("08:00");
    P().FieldByName("PMHORAENTRADA").SetText("09:30");
    P().FieldByName("PMLITROS").SetAsFloat(10);
    P().FieldByName("PMODOMETRO").SetAsFloat(100);
    P().FieldByName("PMDESTINOODOMETRO").SetAsFloat(200);
    P().Post();
    // The row is read again after the Post, so the calculated fields are checked on stored values.
    P().Refresh();
    EXPECT_EQ(P().FieldByName("PMHORASAIDA").DisplayText(), "08:00");
    EXPECT_EQ(P().FieldByName("PercorridoMin").AsString(), "01:30");
    EXPECT_DOUBLE_EQ(P().FieldByName("PercorridoMedia").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(P().FieldByName("PercorridoKM").AsFloat(), 100);
    P().Edit();
    // This is what a time mask holds when the user has cleared it. It must become null and not be
    // refused as a bad time.
    P().FieldByName("PMHORASAIDA").SetText("  :  ");
    EXPECT_TRUE(P().FieldByName("PMHORASAIDA").IsNull());
    // An impossible time is refused as soon as the text is set, without waiting for the Post.
    EXPECT_THROW(P().FieldByName("PMHORASAIDA").SetText("25:99"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Hora Inválida");
    P().Cancel();
}

// A new container takes the highest numeric code plus one, and its last location is worked out
// from the cargo entries that name it.
TEST_F(Pmc, ContainerNumeradoPelosCodigosNumericosELocalizadoPeloPMC)
{
    // The three codes are chosen to mislead: compared as text, 9 is above 10, and CX-A is no
    // number at all. The right result is 10 + 1 = 11.
    Executa("insert into ACOC81PMIT (PMITCODIGO, PMITTIPO) values ('9', 'P')");
    Executa("insert into ACOC81PMIT (PMITCODIGO, PMITTIPO) values ('10', 'P')");
    Executa("insert into ACOC81PMIT (PMITCODIGO, PMITTIPO) values ('CX-A', 'G')");
    db::Query& c = O().quContainer;
    c.Open();
    c.Append();
    EXPECT_EQ(c.FieldByName("PMITTIPO").DisplayText(), "Poliguindaste");
    c.Post();
    EXPECT_EQ(c.FieldByName("PMITCODIGO").AsString(), "11");
    EXPECT_EQ(Conta("ArqLog", "where ACAO = 'Alterou Container 11' and TABELA = 'ACOC81PMIT'"), 1);
    // left at the supplier; then taken away to a customer
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, FOCODIGO, PMDESTINO, PMDESTINOTIPO, PMCONTAINERCOLOCA) "
            "values (1, '2024-03-01', '00001', '00002', 'C', '9')");
    // Container 10 is taken away, so it is now at the destination, customer 00002. Container 9 was
    // put down by entry 1 and therefore stands at that entry's FOCODIGO, supplier 00001, not at
    // its destination.
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, FOCODIGO, PMDESTINO, PMDESTINOTIPO, PMCONTAINERRETIRA) "
            "values (2, '2024-03-02', '00001', '00002', 'C', '10')");
    // The list was opened before the two entries existed, so it is opened again to pick up the
    // locations.
    c.Close();
    c.Open();
    QStringList locais;
    for (c.First(); !c.Eof(); c.Next())
        locais << c.FieldByName("PMITCODIGO").AsString() + "=" + c.FieldByName("PMITUltimaLocalizacao").AsString();
    // Sorted as text to be independent of the dataset's order, which puts 10 before 9. Containers
    // 11 and CX-A appear in no entry, so their location is empty.
    locais.sort();
    EXPECT_EQ(locais, (QStringList{"10=Obra Centro", "11=", "9=Sucata Ltda", "CX-A="}));
    // an entry names only containers of the register
    O().CarregaPMC(0, 0, 1, "M");
    P().Append();
    // The code is checked while the field is being set. The refused value is taken out again, so
    // the field is null afterwards and the row can be corrected.
    EXPECT_THROW(P().FieldByName("PMCONTAINERRETIRA").SetAsString("77"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Container não cadastrado!");
    EXPECT_TRUE(P().FieldByName("PMCONTAINERRETIRA").IsNull());
    P().FieldByName("PMCONTAINERRETIRA").SetAsString("9");
    P().Cancel();
}

// Saving an entry updates the vehicle's status and the last odometer of its check item, and
// deleting the entry works out the status again.
TEST_F(Pmc, GravarEExcluirAtualizamOVeiculo)
{
    // The vehicle has an active contract link that began yesterday; with it in place the saved
    // entry leaves status L.
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO, ACEVDATAINICIO) "
            "values (1, 7, 1, 'A', current_date - 1)");
    // The last odometer starts at 0 for item 3. The entry must name both vehicle 1 and item 3 to
    // reach this row, which then takes the arrival of 4321.
    Executa("insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM) values (1, 3, 0)");
    O().CarregaPMC(0, 0, 1, "I");
    P().Append();
    P().FieldByName("EVCODIGO").SetAsInteger(1);
    P().FieldByName("IVCODIGO").SetAsInteger(3);
    P().FieldByName("PMDESTINOODOMETRO").SetAsFloat(4321);
    P().Post();
    EXPECT_EQ(Valor("select EVSTATUS from AUGC20EV where EVCODIGO = 1").toString(), "L");
    EXPECT_EQ(Valor("select EVIVULTIMAKM from AUGC20EVIV").toDouble(), 4321);
    // The link is made inactive before the delete, so that the status worked out there has no
    // active contract behind it and returns to D.
    Executa("update AATC05ACEV set ACEVSITUACAO = 'I'");
    P().Delete();
    EXPECT_EQ(Valor("select EVSTATUS from AUGC20EV where EVCODIGO = 1").toString(), "D");
    EXPECT_EQ(Conta("ACOC81PM"), 0);
}

// Other modules reach these two methods by name with a list of arguments. The entry they start
// must arrive filled with order, supplier, weight, contract and vehicle, and still be unsaved.
TEST_F(Pmc, EntradasDaOrdemDeCompraEDoContrato)
{
    // Contract and vehicle do not travel in the argument lists. They are handed over in these two
    // variables, which must be set before the row is inserted.
    iPMCCodigoContrato = 9;
    O().iCodigoVeiculoPMC = 1;
    QVariantList carrega{0, 0, 1, QString("M"), QString(), QString()};
    siblings::Call("Mor3Out70", "CarregaPMC", carrega);
    QVariantList insere{QString("00001"), 123, 456.5};
    siblings::Call("Mor3Out70", "InserirPMCOrdemCompra", insere);
    // Both are cleared once the row exists. The row keeps the values it took, and
    // iPMCCodigoContrato, being global, would otherwise reach the entries of later tests.
    iPMCCodigoContrato = 0;
    O().iCodigoVeiculoPMC = 0;
    // An assert, because the field checks below mean nothing unless a new row is pending.
    ASSERT_EQ(P().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(P().FieldByName("OCCODIGO").AsInteger(), 123);
    EXPECT_EQ(P().FieldByName("FOCODIGO").AsString(), "00001");
    EXPECT_EQ(P().FieldByName("NOMEFORNECEDOR").AsString(), "Sucata Ltda");
    EXPECT_EQ(P().FieldByName("PMPESO").AsFloat(), 456.5);
    EXPECT_EQ(P().FieldByName("ACCODIGO").AsInteger(), 9);
    EXPECT_EQ(P().FieldByName("PMPLACA").AsString(), "ABC-1234");
    EXPECT_EQ(P().FieldByName("EVCODIGO").AsInteger(), 1);
    P().Cancel();
}

// Building the module sets the text of its query but does not open it. Without a connection the
// constructor must still return, leaving the text empty.
TEST_F(Pmc, ModuloDeCargaNaoFalhaComAsTabelasProntasNemSemConexao)
{
    TdmReci r;
    EXPECT_EQ(r.quPlacas.SQLText(), "select EVPLACA, EVCODIGO from AUGC20EV");
    EXPECT_FALSE(r.quPlacas.Active());
    r.quPlacas.Open();
    EXPECT_EQ(r.quPlacas.FieldByName("EVPLACA").AsString(), "ABC-1234");
    r.quPlacas.Close();
    // The shared connection is closed first, so the second module is built with no database behind
    // it.
    dm->Database1.Close();
    TdmReci semBanco;
    EXPECT_TRUE(semBanco.quPlacas.SQLText().isEmpty());
}

} // namespace

namespace {

// Each case types one trip and reads its calculated fields after saving.
TEST_F(Pmc, CamposCalculadosDoTrajeto)
{
    struct Caso {
        const char *saida, *volta;
        double litros, partida, chegada, litrosDestino;
        double km;
        const char* tempo;
        QVariant media;   // null: empty
        double mediaDestino;
    };
    // Equal times give a plain 0 instead of 00:00. With 20 litres at the destination, 100 km / 20
    // gives 5. An arrival of 1000 below the departure of 1100 counts as 0 km, not -100, and leaves
    // the average empty.
    const Caso casos[] = {
        {"08:00", "09:30", 10, 1000, 1100, 0, 100, "01:30", 3.0, 0},        // the minute part, as it has always been
        {"08:00", "10:00", 10, 1000, 1100, 0, 100, "02:00", 10.0, 0},
        {"08:00", "08:00", 10, 1000, 1100, 20, 100, "0", 10.0, 5},
        {"08:00", "08:00", 10, 1100, 1000, 0, 0, "0", QVariant(), 0},
    };
    O().CarregaPMC(0, 0, 1, "M");
    for (const Caso& c : casos) {
        // The last two cases have the same times, so the arrival is added to the trace to tell
        // them apart.
        SCOPED_TRACE(std::string(c.saida) + "-" + c.volta + " " + std::to_string(c.chegada));
        P().Append();
        P().FieldByName("PMHORASAIDA").SetText(c.saida);
        P().FieldByName("PMHORAENTRADA").SetText(c.volta);
        P().FieldByName("PMLITROS").SetAsFloat(c.litros);
        P().FieldByName("PMODOMETRO").SetAsFloat(c.partida);
        P().FieldByName("PMDESTINOODOMETRO").SetAsFloat(c.chegada);
        P().FieldByName("PMDESTINOLITROS").SetAsFloat(c.litrosDestino);
        P().Post();
        P().Refresh();
        EXPECT_DOUBLE_EQ(P().FieldByName("PercorridoKM").AsFloat(), c.km);
        EXPECT_EQ(P().FieldByName("PercorridoMin").AsString(), c.tempo);
        if (c.media.isNull())
            EXPECT_TRUE(P().FieldByName("PercorridoMedia").IsNull());
        else
            EXPECT_DOUBLE_EQ(P().FieldByName("PercorridoMedia").AsFloat(), c.media.toDouble());
        EXPECT_DOUBLE_EQ(P().FieldByName("MediaDestinoLitros").AsFloat(), c.mediaDestino);
    }
}

// An entry takes the contract that was running on its own date, and container numbering starts at
// 1 when the register is empty.
TEST_F(Pmc, ContratoDoVeiculoNaDataDaEntradaEPrimeiroContainer)
{
    Empresa("ATOPCAOCONTRATO = 'P'");
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO, ACEVDATAINICIO) "
            "values (1, 7, 1, 'A', '2024-03-01')");
    O().CarregaPMC(0, 0, 1, "M");
    // The contract begins on 1 March: an entry of 15 March falls inside it and gets 7, while one
    // of 20 February comes before it and gets none.
    for (const auto& [data, contrato] : {std::pair{"15/03/24", 7}, std::pair{"20/02/24", 0}}) {
        SCOPED_TRACE(data);
        P().Append();
        P().FieldByName("EVCODIGO").SetAsInteger(1);
        P().FieldByName("PMDATA").SetText(data);
        P().Post();
        // toInt turns a null into 0 as well, so the second case accepts an empty contract column
        // as much as a stored 0.
        EXPECT_EQ(Valor("select ACCODIGO from ACOC81PM where PMCODIGO = " + P().FieldByName("PMCODIGO").AsString())
                      .toInt(),
                  contrato);
    }
    // the first container of an empty register
    db::Query& c = O().quContainer;
    c.Open();
    c.Append();
    c.Post();
    EXPECT_EQ(c.FieldByName("PMITCODIGO").AsString(), "1");
}

// The counterpart of the customer case: with destination type F, the code 00003 is looked up among
// the partners and gives Aterro Sul.
TEST_F(Pmc, ContainerLevadoAoParceiroDoDestino)
{
    Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00003', 'F', 'Aterro Sul')");
    Executa("insert into ACOC81PMIT (PMITCODIGO, PMITTIPO) values ('C1', 'P')");
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, FOCODIGO, PMDESTINO, PMDESTINOTIPO, PMCONTAINERRETIRA) "
            "values (1, '2024-03-02', '00001', '00003', 'F', 'C1')");
    db::Query& c = O().quContainer;
    c.Open();
    EXPECT_EQ(c.FieldByName("PMITUltimaLocalizacao").AsString(), "Aterro Sul");
}

TEST_F(Pmc, SelecaoMostradaAoDetectarErroSQL)
{
    // This switch is global. It is turned off straight after the load, before the assert, because
    // a failing assert leaves the test at once and would keep it on for the others.
    bDetectarErroSQL = true;
    O().CarregaPMC(0, 0, 1, "M");
    bDetectarErroSQL = false;
    ASSERT_FALSE(tela->History().isEmpty());
    EXPECT_TRUE(tela->History().first().text.startsWith("[CarregaPMC] Abriu seleção de Dados.\rSql da Seleção:\rselect "))
        << tela->History().first().text.toStdString();
}

} // namespace

#include "support/TestDatabase.h"

namespace {

// Building the cargo module on a database that lacks the containers' table must create it with its
// key, and building it again must add nothing.
TEST_F(Pmc, ModuloDeCargaCriaATabelaDosContainersQueFalta)
{
    // an older database: the movement table is complete, the containers' table never came
    {
        // The table is dropped through a separate connection in its own block, so query,
        // transaction and database are gone before the module under test starts.
        db::Database outra;
        outra.DatabaseName = caminhoBanco;
        outra.Params = test::EmbeddedParams();
        outra.Open();
        db::Transaction tr(&outra);
        tr.StartTransaction();
        db::Query q(&outra, &tr);
        q.SetSQLText("drop table ACOC81PMIT");
        q.ExecSQL();
        tr.Commit();
        outra.Close();
    }
    test::FechaConexoes();
    // If the table were still there, the rest would pass without proving anything, so the test
    // stops here.
    ASSERT_FALSE(dm->VerificaExistenciaTabelaCampo("ACOC81PMIT", {}));
    TdmReci r;
    EXPECT_TRUE(dm->VerificaExistenciaTabelaCampo("ACOC81PMIT", {}));
    for (const char* c : {"PMITCODIGO", "PMITTIPO"})
        EXPECT_TRUE(dm->VerificaExistenciaTabelaCampo("ACOC81PMIT", c)) << c;
    // Firebird keeps its own catalogue in the rdb$ tables, where unquoted names are stored in
    // capitals; hence the capitals in the comparison.
    EXPECT_EQ(Valor("select count(*) from rdb$relation_constraints where rdb$relation_name = 'ACOC81PMIT' and "
                    "rdb$constraint_type = 'PRIMARY KEY'")
                  .toInt(),
              1);
    const QString colunas = "select count(*) from rdb$relation_fields where rdb$relation_name = 'ACOC81PMIT'";
    // Four columns are expected in all, the two checked above and two more. The same count after
    // the second module shows that it altered nothing.
    EXPECT_EQ(Valor(colunas).toInt(), 4);
    // on a complete database nothing changes
    TdmReci outra;
    EXPECT_EQ(Valor(colunas).toInt(), 4);
}

} // namespace

#include "products/dmCompras.h"

namespace {

// While a purchase order is open in the purchasing module, a new entry takes its number, 345. Once
// quCompra is closed, the next entry gets 0, so an old order does not stick.
TEST_F(Pmc, EntradaNovaTomaAOrdemDeCompraAberta)
{
    Executa("insert into ACOC8001 (NUMERO_PEDIDO, LOCAL_PEDIDO, CODIGO_FORNECEDOR, BAIXADO) values (345, '01', '00001', 'O')");
    ASSERT_NE(dmCompras(), nullptr);
    dmCompras()->CarregarCompras(345);
    O().CarregaPMC(0, 0, 1, "M");
    P().Append();
    EXPECT_EQ(P().FieldByName("OCCODIGO").AsInteger(), 345);
    P().Cancel();
    dmCompras()->quCompra.Close();
    P().Append();
    EXPECT_EQ(P().FieldByName("OCCODIGO").AsInteger(), 0);
    P().Cancel();
}

} // namespace
