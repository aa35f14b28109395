// Vehicles and equipment, their check items and fuel consumption, the vehicle status by contract, and the tyre
// registers, on a real database.
#include "BancoOut.h"
#include "auxiliary/uDataOut.h"
#include "core/uVeiculoStatus.h"
#include "search/uPesquisa.h"
#include "platform/ui/DBGrid.h"
#include <QDate>
#include <QWidget>

namespace {

// Exercises the vehicle and tyre datasets of O() and the functions that derive a status, a next
// check or a consumption from stored rows. A test either enters rows through a dataset, so that
// its defaults, checks and audit run, or seeds the tables with Executa when only the calculation
// matters. A dataset is opened by its Carrega call, whose argument selects the rows. A vehicle
// post stays in the open transaction until dm->ConfirmaRetendo(), so the SQL checks on it come
// after that call.
class Veiculo : public BancoOut {
public:
    // A new register row of kind "V" or "E" with its model and plate, posted.
    void NovoVeiculo(const QString& id, const QString& modelo, const QString& placa)
    {
        db::Query& v = O().quVeiculo;
        // Loads only when the dataset is closed, so a second call in the same test goes on with
        // the open one.
        if (!v.Active())
            O().CarregaVeiculo(0);
        v.Append();
        v.FieldByName("EVID").SetAsString(id);
        v.FieldByName("EVMODELO").SetAsString(modelo);
        // SetText follows the typing path, which turns "abc-1234" into "ABC-1234".
        v.FieldByName("EVPLACA").SetText(placa);
        v.Post();
        // Post alone does not commit the vehicle; without this the counts that follow would not
        // find it.
        dm->ConfirmaRetendo();
    }
};

TEST_F(Veiculo, NovoCadastroTomaTipoSituacaoEFilial)
{
    // The company's UGESPECIFICOEMPRESA decides the kind proposed: 0 gives a vehicle "V", 39 gives
    // equipment "E".
    for (const auto& [especifico, id] : {std::pair{0, "V"}, std::pair{39, "E"}}) {
        SCOPED_TRACE(especifico);
        Empresa("UGESPECIFICOEMPRESA = " + QString::number(especifico));
        O().CarregaVeiculo(0);
        O().quVeiculo.Append();
        EXPECT_EQ(O().quVeiculo.FieldByName("EVID").AsString(), id);
        EXPECT_EQ(O().quVeiculo.FieldByName("EVSTATUS").AsString(), "D");
        EXPECT_EQ(O().quVeiculo.FieldByName("EVSTATUS").DisplayText(), "Disponível");
        EXPECT_EQ(O().quVeiculo.FieldByName("EVLOCAL").AsString(), "01");
        // The code is already there on Append, and it is 1 in both passes because the cancelled
        // row uses up no code.
        EXPECT_EQ(O().quVeiculo.FieldByName("EVCODIGO").AsInteger(), 1);
        O().quVeiculo.Cancel();
    }
}

TEST_F(Veiculo, PlacaExigidaSoDoVeiculoEUnicaSoNaInclusao)
{
    NovoVeiculo("E", "Carreta", "");   // equipment needs no plate
    NovoVeiculo("V", "Caminhão", "abc-1234");
    EXPECT_EQ(Valor("select EVPLACA from AUGC20EV where EVMODELO = 'Caminhão'").toString(), "ABC-1234");
    EXPECT_EQ(Conta("ArqLog", "where ACAO = 'Novo Cadastro : Caminhão' and TABELA = 'AUGC20EV'"), 1);

    // Both cases rely on Append proposing kind "V", since EVID is not set in the loop and
    // equipment is accepted without a plate.
    struct Caso {
        const char* placa;
        const char* mensagem;
    } casos[] = {{"", "Informe a placa do veículo"}, {"ABC-1234", "Placa já cadastrada!"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.placa);
        O().quVeiculo.Append();
        O().quVeiculo.FieldByName("EVMODELO").SetAsString("Outro");
        O().quVeiculo.FieldByName("EVPLACA").SetAsString(c.placa);
        // The refusal leaves the row in insert state, hence the Cancel that closes each pass.
        EXPECT_THROW(O().quVeiculo.Post(), db::EAbort);
        EXPECT_EQ(tela->LastMessage(), c.mensagem);
        O().quVeiculo.Cancel();
    }
    // an edited vehicle is not checked for a repeated plate
    NovoVeiculo("V", "Van", "XYZ-0001");
    O().quVeiculo.Edit();
    O().quVeiculo.FieldByName("EVPLACA").SetAsString("ABC-1234");
    O().quVeiculo.Post();
    dm->ConfirmaRetendo();
    EXPECT_EQ(Conta("AUGC20EV", "where EVPLACA = 'ABC-1234'"), 2);
    // The two refused rows took no code, so the three stored vehicles are numbered without a gap.
    EXPECT_EQ(Coluna("select EVCODIGO from AUGC20EV order by EVCODIGO"), (QStringList{"1", "2", "3"}));
}

TEST_F(Veiculo, TodosOsItensDuasVezesDeixamUmaLinhaPorItem)
{
    Executa("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (1, 'Troca de óleo', 'K', 5000)");
    Executa("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (2, 'Revisão', 'P', 30)");
    NovoVeiculo("V", "Caminhão", "ABC-1234");
    O().CarregaVeiculoItensVerificacao(1);
    // The second pass finds both items already linked to the vehicle. It must report success again
    // and add nothing.
    for (int vez = 0; vez < 2; ++vez) {
        O().InserirTodosItensVerificacao(1);
        EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    }
    EXPECT_EQ(Coluna("select IVCODIGO from AUGC20EVIV where EVCODIGO = 1 order by IVCODIGO"), (QStringList{"1", "2"}));
    // The call has to close the item register it read from and to enable the grid controls again;
    // a DisableControls left without its pair would freeze the screen.
    EXPECT_FALSE(O().quVerificaIt.Active());
    EXPECT_FALSE(O().quVeiculoIt.ControlsDisabled());
}

TEST_F(Veiculo, ProximaVerificacaoPorKmOuPorPeriodo)
{
    Executa("insert into AUGC20EV (EVCODIGO, EVID, EVMODELO, EVPLACA) values (1, 'V', 'Caminhão', 'ABC-1234')");
    Executa("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (1, 'Óleo', 'K', 5000)");
    Executa("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (2, 'Revisão', 'P', 30)");
    Executa("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (3, 'Outro', 'X', 1)");
    // A kilometre item has no date here, which shows that its next check is worked out from the
    // reading alone.
    Executa("insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM, EVIVULTIMADATA) values (1, 1, 10000, null)");
    Executa("insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM, EVIVULTIMADATA) values (1, 2, 0, '2024-01-01')");
    Executa("insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM, EVIVULTIMADATA) values (1, 3, 0, '2024-01-01')");
    O().CarregaVeiculoItensVerificacao(1);
    QStringList proximas;
    // The field is calculated for each row. Type 'K' adds the frequency to the last reading, 10000
    // + 5000 = 15.000,00; type 'P' adds days to the last date, 1 January + 30 = 31/01/24; an
    // unknown type such as 'X' gives an empty text.
    for (O().quVeiculoIt.First(); !O().quVeiculoIt.Eof(); O().quVeiculoIt.Next())
        proximas << O().quVeiculoIt.FieldByName("evivProximaVerificacao").AsString();
    EXPECT_EQ(proximas, (QStringList{"15.000,00", "31/01/24", ""}));
    // Vehicle 0 means no vehicle: the list is closed instead of being opened empty.
    O().CarregaVeiculoItensVerificacao(0);
    EXPECT_FALSE(O().quVeiculoIt.Active());
}

TEST_F(Veiculo, ConsumoDoUltimoAbastecimentoDoPeriodo)
{
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_DESPESA) values ('COMB', 'Combustível', 'C')");
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_DESPESA) values ('OUTRA', 'Outra', 'N')");
    // Inserts one movement of vehicle 1. The two texts go through a single arg call, so a percent
    // mark inside one of them would not be taken for a placeholder.
    auto movimento = [this](int n, const char* conta, const char* data, double ini, double fim, double litros) {
        Executa(QString("insert into ACXM9201 (CONTROLE, CODIGO_BANCO, DATA_MVTO, EVCODIGO, XMTRAKMINICIAL, XMTRAKMFINAL, "
                        "XMTRALITROS) values (%1, '%2', '%3', 1, %4, %5, %6)")
                    .arg(n).arg(conta, data).arg(ini).arg(fim).arg(litros));
    };
    // Empty dates mean no limit on that side of the period.
    EXPECT_EQ(O().RetornaMediaConsumoVeiculo(1, {}, {}), 0);   // no refuelling
    movimento(1, "COMB", "2024-03-01", 1000, 1400, 40);
    movimento(2, "COMB", "2024-03-10", 1400, 1700, 30);
    // Were this account counted, the latest movement would give 9000 / 1 = 9000 instead of (1700 -
    // 1400) / 30 = 10.
    movimento(3, "OUTRA", "2024-03-20", 0, 9000, 1);   // not a fuel account
    EXPECT_DOUBLE_EQ(O().RetornaMediaConsumoVeiculo(1, {}, {}), 10);   // the latest only
    EXPECT_DOUBLE_EQ(O().RetornaMediaConsumoVeiculo(1, QDate(2024, 3, 1), QDate(2024, 3, 5)), 10);
    EXPECT_EQ(O().RetornaMediaConsumoVeiculo(0, {}, {}), 0);
    // The latest refuelling decides even when it gives no figure: the distance is 0, and the
    // result is 0 rather than the earlier 10.
    movimento(4, "COMB", "2024-04-01", 1700, 1700, 20);   // no kilometres
    EXPECT_EQ(O().RetornaMediaConsumoVeiculo(1, {}, {}), 0);
    // With 300 km and 0 litres the division is not possible, so the answer is 0.
    movimento(5, "COMB", "2024-05-01", 1700, 2000, 0);    // no litres typed
    EXPECT_EQ(O().RetornaMediaConsumoVeiculo(1, {}, {}), 0);
}

TEST_F(Veiculo, SituacaoSegueOContratoAtivo)
{
    Executa("insert into AUGC20EV (EVCODIGO, EVID, EVMODELO, EVSTATUS) values (1, 'V', 'Caminhão', 'D')");
    // The dates are relative to current_date, so the contract is in force on whatever day the test
    // runs.
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO, ACEVDATAINICIO, ACEVDATAFIM) "
            "values (1, 7, 1, 'A', current_date - 5, null)");
    AtualizaStatusVeiculo(1);
    EXPECT_EQ(Valor("select EVSTATUS from AUGC20EV where EVCODIGO = 1").toString(), "L");
    // An end date of yesterday closes the period, and the vehicle goes from "L" back to "D"
    // although the contract is still marked 'A'.
    Executa("update AATC05ACEV set ACEVDATAFIM = current_date - 1");
    AtualizaStatusVeiculo(1);
    EXPECT_EQ(Valor("select EVSTATUS from AUGC20EV where EVCODIGO = 1").toString(), "D");
    // The reverse case: no end date, but the situation is no longer 'A'. Both conditions are
    // needed for "L".
    Executa("update AATC05ACEV set ACEVDATAFIM = null, ACEVSITUACAO = 'I'");
    AtualizaStatusVeiculo(1);
    EXPECT_EQ(Valor("select EVSTATUS from AUGC20EV where EVCODIGO = 1").toString(), "D");
}

TEST_F(Veiculo, UltimaVerificacaoTomaALeituraMaisRecente)
{
    // Starts with no date and a reading of 0, to be replaced from the three tables seeded below.
    Executa("insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM) values (1, 2, 0)");
    Executa("insert into ACXM9201 (CONTROLE, DATA_MVTO, EVCODIGO, IVCODIGO, XMTRAKMFINAL) values (1, '2024-01-10', 1, 2, 100)");
    Executa("insert into AATC01AA (AACODIGO, AOCODIGO, AOITCODIGO, AADATA, EVCODIGO, IVCODIGO, AAKM) values (1, 1, 1, '2024-02-10', 1, 2, 200)");
    // The highest reading, 300, has an older date than the 200 of 10 February. The expected 200
    // shows that the choice goes by date and not by kilometres.
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, IVCODIGO, PMDESTINOODOMETRO, PMDESTINOTIPO) "
            "values (1, '2024-01-20', 1, 2, 300, 'F')");
    AtualizarUltimaVerificacaoVeiculo(1, 2);
    // Commits the update before it is read back by SQL.
    dm->ConfirmaRetendo();
    EXPECT_EQ(Valor("select EVIVULTIMAKM from AUGC20EVIV").toDouble(), 200);
    EXPECT_EQ(Valor("select cast(EVIVULTIMADATA as date) from AUGC20EVIV").toDate(), QDate(2024, 2, 10));
}

TEST_F(Veiculo, ItensDeVerificacaoAbremDoDespachanteEGravam)
{
    // The handler works inside the open window and therefore has to be registered before
    // ShowWindow, which returns only when the window has closed.
    NaJanelaModal([&](QWidget* w) {
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "Cadastro de Itens de Verificação");
        EXPECT_EQ(f->tpdTipoCorrente, tpdItemVerificacaoCad);
        db::Query& q = O().quVerificaIt;
        q.Append();
        q.FieldByName("IVDESCRICAO").SetAsString("Calibragem");
        // The typed text is accepted without its accent; it is stored as "P" and displayed as
        // "Período".
        q.FieldByName("IVFREQTIPO").SetText("Periodo");
        q.FieldByName("IVFREQ").SetAsFloat(15);
        q.Post();
        EXPECT_EQ(q.FieldByName("IVFREQTIPO").DisplayText(), "Período");
    });
    siblings::ShowWindow("Out", "fmItemVerificacao");   // what the menu item calls
    EXPECT_FALSE(O().quVerificaIt.Active());
    // Type and code are joined in one text: "P" for the period and 1 for the first item of the
    // table.
    EXPECT_EQ(Valor("select IVFREQTIPO || IVCODIGO from AUGC20IV where IVDESCRICAO = 'Calibragem'").toString(), "P1");
}

TEST_F(Veiculo, ItemDoVeiculoSemVeiculoValidoERecusado)
{
    // No vehicle is current after loading code 0, even though the item list is opened for vehicle
    // 1. The refusal comes on Append itself, before a field can be filled.
    O().CarregaVeiculo(0);
    O().CarregaVeiculoItensVerificacao(1);
    EXPECT_THROW(O().quVeiculoIt.Append(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione um veículo válido");
}

// ---- tyres

TEST_F(Veiculo, ModeloNovoTomaOPeriodoDoAnoEOrigemNacional)
{
    O().CarregaVeicModelo(0, {});
    O().quVeicMod.Append();
    // The proposed period runs from 1 January of this year to 1 January of the next, so the
    // expected dates are computed and not fixed.
    const int ano = QDate::currentDate().year();
    EXPECT_EQ(O().quVeicMod.FieldByName("ENDATAINICIO").AsDate(), QDate(ano, 1, 1));
    EXPECT_EQ(O().quVeicMod.FieldByName("ENDATAFIM").AsDate(), QDate(ano + 1, 1, 1));
    EXPECT_EQ(O().quVeicMod.FieldByName("ENORIGEM").DisplayText(), "Nacional");
    O().quVeicMod.FieldByName("ENDESCRICAO").SetAsString("Modelo A");
    O().quVeicMod.Post();
    EXPECT_EQ(Valor("select ENCODIGO from AUGC23EN where ENDESCRICAO = 'Modelo A'").toInt(), 1);
}

TEST_F(Veiculo, ListasDePneusAbremNaPrimeiraLinhaENosLimitesDaTabela)
{
    // The name is padded to two digits, giving M01 to M20.
    for (int n = 1; n <= 20; ++n)
        Executa(QString("insert into AUGC23EN (ENCODIGO, ENDESCRICAO, FOCODIGO) values (%1, 'M%2', '00001')")
                    .arg(n).arg(n, 2, 10, QChar('0')));
    Executa("insert into AUGC25EI (EICODIGO, EIDESCRICAO) values (1, '295/80')");
    Executa("insert into AUGC25EI (EICODIGO, EIDESCRICAO) values (2, '275/80')");
    O().CarregaVeicModelo(0, "00001");
    // The list must open on its first row with all 20 already counted; a count that walks to the
    // end must not leave the cursor there.
    EXPECT_EQ(O().quVeicMod.RecNo(), 1);
    EXPECT_EQ(O().quVeicMod.RecordCount(), 20);
    // An apostrophe in the filter is plain text: it matches nothing and must not break the query.
    O().CarregaVeicModelo(0, "o'99");
    EXPECT_TRUE(O().quVeicMod.IsEmpty());
    // Code 0 opens an empty list, -1 brings the whole table, and a positive code brings just its
    // own row.
    const std::pair<int, int> casos[] = {{0, 0}, {-1, 2}, {2, 1}};
    for (const auto& [codigo, linhas] : casos) {
        O().CarregaVeicDimensao(codigo);
        EXPECT_EQ(O().quVeicDim.RecordCount(), linhas) << codigo;
    }
    // the entry the product windows call
    QVariantList a{5, QString()};
    siblings::Call("Mor3Out70", "CarregaVeicModelo", a);
    EXPECT_EQ(O().quVeicMod.FieldByName("ENDESCRICAO").AsString(), "M05");
}

TEST_F(Veiculo, ConsertoVidaDoPneuEDataDeVolta)
{
    O().CarregaVeicConserto(0);
    O().quVeicConserto.Append();
    db::Field& data = O().quVeicConserto.FieldByName("ECDATA");
    // Types a date and then clears it: an emptied field falls back to today instead of staying
    // null or keeping 10/03/24.
    data.SetText("10/03/24");
    data.SetText("");
    EXPECT_EQ(data.AsDate(), QDate::currentDate());
    // 0 is a new tyre, a number such as 3 is shown as that retread, and a code outside the known
    // ones shows an empty text.
    const std::pair<const char*, const char*> vidas[] = {{"0", "Novo"}, {"3", "3º Recape"}, {"9", ""}};
    for (const auto& [codigo, texto] : vidas) {
        O().quVeicConserto.FieldByName("ECPNEUVIDA").SetAsString(codigo);
        EXPECT_EQ(O().quVeicConserto.FieldByName("ECPNEUVIDA").DisplayText(), texto);
    }
    // The last code set, "9", has no text and yet does not stop the post.
    O().quVeicConserto.Post();
    EXPECT_EQ(Valor("select ECCODIGO from AUGC27EC").toInt(), 1);
}

TEST_F(Veiculo, TrocaDePneuRecebeSuaChave)
{
    O().CarregaVeicPneuTroca(-1);
    // Both rows name the same tyre, 7, so only the generated key tells them apart.
    for (int n = 0; n < 2; ++n) {
        O().quVeicMovPn.Append();
        O().quVeicMovPn.FieldByName("EPCODIGO").SetAsInteger(7);
        O().quVeicMovPn.Post();
    }
    EXPECT_EQ(Coluna("select ELCODIGO from AUGC21EL order by ELCODIGO"), (QStringList{"1", "2"}));
}

} // namespace

#include "search/uPesquisaGeral.h"

namespace {

TEST_F(Veiculo, PesquisaGeralLeOsRotulosPeloModulo)
{
    const std::tuple<TTipoPesquisa, const char*, const char*> casos[] = {{tpPMC, "PMDATA", "Data de Saída"},
                                                                        {TpVeiculo, "EVDATAIPVA", "Venc. IPVA"}};
    for (const auto& [tipo, campo, rotulo] : casos) {
        SCOPED_TRACE(campo);
        // A new form for each type keeps the field list of one search out of the next.
        TfmPesquisaGeral f;
        ASSERT_TRUE(f.PreencherArraysPesquisa(tipo, true));
        QString achado;
        // The field name is compared without regard to case. If the field is not in the catalogue,
        // achado stays empty and the comparison fails.
        for (const TCampoCatalogo& c : f.CamposTabela)
            if (c.nome.compare(campo, Qt::CaseInsensitive) == 0)
                achado = c.rotulo;
        EXPECT_EQ(achado, QString::fromUtf8(rotulo));
    }
}

TEST_F(Veiculo, AuditoriaSemConfirmarETextosDosCodigos)
{
    NovoVeiculo("E", "Carreta", "");
    db::Query& v = O().quVeiculo;
    // NovoVeiculo would commit, so this row is entered by hand to look at the state between Post
    // and the commit.
    v.Append();
    v.FieldByName("EVID").SetAsString("V");
    v.FieldByName("EVMODELO").SetAsString("Cargo 816");
    v.FieldByName("EVPLACA").SetText("abc-1234");
    v.Post();
    // the caller's save commits: another station does not see the row yet
    EXPECT_EQ(Conta("AUGC20EV", "where EVMODELO = 'Cargo 816'"), 0);
    dm->ConfirmaRetendo();
    EXPECT_EQ(Conta("AUGC20EV", "where EVMODELO = 'Cargo 816'"), 1);
    EXPECT_EQ(Conta("ArqLog", "where ACAO = 'Novo Cadastro : Cargo 816' and TABELA = 'AUGC20EV'"), 1);
    // Edit opens the row just to set codes and read their display texts. An empty EVCONTROLE is
    // shown as kilometres, and the final Cancel throws the changes away.
    v.Edit();
    const std::tuple<const char*, const char*, const char*> textos[] = {
        {"EVSTATUS", "L", "Locado"}, {"EVCONTROLE", "", "Kilômetro"}, {"EVCOMBUSTIVEL", "D", "D - Diesel"}};
    for (const auto& [campo, codigo, texto] : textos) {
        v.FieldByName(campo).SetAsString(codigo);
        EXPECT_EQ(v.FieldByName(campo).DisplayText(), QString::fromUtf8(texto)) << campo;
    }
    v.Cancel();
}

TEST_F(Veiculo, PeriodoDeDiasFracionadoArredondaOsDias)
{
    Executa("insert into AUGC20EV (EVCODIGO, EVID, EVMODELO, EVPLACA) values (1, 'V', 'Caminhão', 'ABC-1234')");
    // 30.6 days round to 31, so 1 January becomes 1 February; cutting off the fraction would give
    // 31/01/24.
    Executa("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (3, 'Lavagem', 'P', 30.6)");
    Executa("insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM, EVIVULTIMADATA) values (1, 3, 0, '2024-01-01')");
    O().CarregaVeiculoItensVerificacao(1);
    EXPECT_EQ(O().quVeiculoIt.FieldByName("evivProximaVerificacao").AsString(), "01/02/24") << "31 days";
}

TEST_F(Veiculo, LocadoSemContratoAtivoVoltaADisponivel)
{
    // Here the stored status is already "L", so the function has to write "D" itself; a row that
    // started as "D" would not show that.
    Executa("insert into AUGC20EV (EVCODIGO, EVID, EVMODELO, EVSTATUS) values (1, 'V', 'Caminhão', 'L')");
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO, ACEVDATAINICIO, ACEVDATAFIM) "
            "values (1, 7, 1, 'I', '2024-01-01', null)");
    AtualizaStatusVeiculo(1);
    EXPECT_EQ(Valor("select EVSTATUS from AUGC20EV where EVCODIGO = 1").toString(), "D");
}

TEST_F(Veiculo, ConsumoNoPeriodoPelasDatasDoMovimento)
{
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_DESPESA) values ('10', 'Combustível', 'C')");
    Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_DESPESA) values ('20', 'Outra', 'N')");
    int controle = 0;
    // The counter is captured by reference and raised on each call, which gives every movement its
    // own CONTROLE.
    auto movimento = [&](const char* conta, const char* data, double ini, double fim, double litros) {
        Executa(QString("insert into ACXM9201 (CONTROLE, CODIGO_BANCO, DATA_MVTO, EVCODIGO, XMTRAKMINICIAL, XMTRAKMFINAL, "
                        "XMTRALITROS) values (%1, '%2', '%3', 1, %4, %5, %6)")
                    .arg(++controle).arg(conta, data).arg(ini).arg(fim).arg(litros));
    };
    movimento("10", "2024-03-05", 1000, 1450, 50);
    movimento("10", "2024-03-20", 1450, 1850, 40);
    movimento("20", "2024-03-25", 1850, 2000, 10);
    // Within March the latest fuel movement is that of the 20th, 400 / 40 = 10; an average of both
    // would be 850 / 90, about 9.4. Up to the 10th only 450 / 50 = 9 is left. From April on, with
    // no end date, there is nothing and the result is 0.
    const std::tuple<QDate, QDate, double> casos[] = {{QDate(2024, 3, 1), QDate(2024, 3, 31), 10},
                                                     {QDate(2024, 3, 1), QDate(2024, 3, 10), 9},
                                                     {QDate(2024, 4, 1), QDate(), 0}};
    for (const auto& [inicio, fim, media] : casos)
        EXPECT_DOUBLE_EQ(O().RetornaMediaConsumoVeiculo(1, inicio, fim), media) << inicio.toString().toStdString();
    // This refuelling of the 28th becomes the latest of March. Having no litres it gives 0, and
    // the 10 of the 20th is not used in its place.
    movimento("10", "2024-03-28", 1850, 1950, 0);
    EXPECT_EQ(O().RetornaMediaConsumoVeiculo(1, QDate(2024, 3, 1), QDate(2024, 3, 31)), 0);
}

} // namespace

namespace {

TEST_F(Veiculo, GravarPneuChamaOGanchoComoSempreChamou)
{
    O().CarregaVeicPneu(-1);
    O().quVeicPneu.Append();
    O().quVeicPneu.Post();
    // The model is posted before its items are opened, so that the item row has a stored model to
    // belong to.
    O().CarregaVeicModelo(0, {});
    O().quVeicMod.Append();
    O().quVeicMod.FieldByName("ENDESCRICAO").SetAsString("Modelo A");
    O().quVeicMod.Post();
    O().quVeicModIt.Open();
    O().quVeicModIt.Append();
    O().quVeicModIt.Post();
    // Reduces the recorded hook calls to the AFTER events of one dataset, matching argument 0 with
    // its name and argument 2 with the event. Comparing the whole list also proves that the event
    // was sent exactly once.
    auto ganchos = [this](const char* dataset) {
        QStringList g;
        for (const siblings::CallRecord& r : Chamadas("Mor3Cpr70", "DrvDevVerificarEvento"))
            if (r.args.value(0).toString() == dataset && r.args.value(2).toString().startsWith("AFTER"))
                g << r.args.value(2).toString();
        return g;
    };
    EXPECT_EQ(ganchos("quVeicPneu"), QStringList{"AFTERDELETE"}) << "the name the tyre's after-post has always sent";
    EXPECT_EQ(ganchos("quVeicModIt"), QStringList{"AFTERPOST"});
}

} // namespace
