// The vehicle reports on a real database: the statement's conditions (linked accounts, ranges, dates, status,
// the free condition on a field of the register, always quoted), the pages of "Completo" and "Resumido" with
// their totals, and the location of each vehicle.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uVeiculo.h"
#include "auxwindows/uVeiculoRelatorio.h"
#include "auxwindows/uVeiculoRelatorioImp.h"
#include "platform/ui/Guard.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>

namespace {

// Three vehicles cover the shapes a report row can take: 1 has three movements on two accounts, 2
// has no movement, plate or status, and 3 has status 'V' and a single movement. The expected lists
// and totals in the tests are worked out from these rows, so a value changed here moves figures in
// several of them.
class VeiculoRelatorio : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'M', 'JOAO MOTORISTA')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO, EVSTATUS, EVCONTROLE, FOMOTORISTA, CCCODIGO) "
                "values (1, 'V', 'ABC-1234', 'CARGO 816', 'D', 'K', '00007', 3)");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVMODELO) values (2, 'E', 'CACAMBA 5M')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO, EVSTATUS) values "
                "(3, 'V', 'XYZ-9999', 'STRADA', 'V')");
        // CONTA_DE_DESPESA stays null on 000050 and is filled on the other two accounts. Movements
        // 1, 2 and 4 carry 000050 in CONTA and 000150 in CODIGO_BANCO, while movement 3 carries
        // 000160 in CONTA. That lets the tests tell a condition on CONTA from one on CODIGO_BANCO.
        Executa("insert into ACXC9001 (CONTA, DESCRICAO) values ('000050', 'CAIXA')");
        Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_DESPESA) values ('000150', 'COMBUSTIVEL', 'C')");
        Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_DESPESA) values ('000160', 'MANUTENCAO', 'D')");
        Mov(1, 1, "000050", "000150", "2024-03-02", "100.00", "900", "1000", "20", "ABASTECIMENTO 1");
        Mov(2, 1, "000050", "000150", "2024-03-09", "150.00", "1000", "1450", "50", "ABASTECIMENTO 2");
        Mov(3, 1, "000160", "000050", "2024-03-05", "80.00", "null", "1200", "null", "OFICINA");
        Mov(4, 3, "000050", "000150", "2024-03-10", "60.00", "500", "800", "30", "ABASTECIMENTO 3");
        Executa("insert into AUGC20EVIT (EVCODIGO, EVITSEQUENCIA, EVCODIGOVINCULADO) values (1, 1, 2)");
        Executa("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (1, 'TROCA OLEO', 'K', 5000)");
        Executa("insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM) values (1, 1, 10000)");
    }
    // The report window is closed before the register that opened it. No event loop runs between
    // tests, so the deferred deletes are delivered by hand, and the windows are gone before the
    // base class takes down what they use.
    void TearDown() override
    {
        if (fmVeiculoRelatorio)
            fmVeiculoRelatorio->Close();
        if (fmVeiculo)
            fmVeiculo->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoJanelas::TearDown();
    }
    // The numeric values arrive as text and are placed without quotes, so the word null becomes an
    // SQL null, as in movement 3. Qt reads "%10" as marker ten, not as marker one followed by a
    // zero, so the control number does not leak into HISTORICO.
    void Mov(int n, int veiculo, const char* conta, const char* banco, const char* data, const char* valor,
             const char* inicial, const char* final, const char* litros, const char* historico)
    {
        Executa(QString("insert into ACXM9201 (CONTROLE, EVCODIGO, CONTA, CODIGO_BANCO, DATA_MVTO, VALOR_SAIDA, "
                        "XMTRAKMINICIAL, XMTRAKMFINAL, XMTRALITROS, HISTORICO) values (%1, %2, '%3', '%4', '%5', %6, %7, "
                        "%8, %9, '%10')")
                    .arg(n).arg(veiculo).arg(conta, banco, data, valor, inicial, final, litros, historico));
    }
    // The vehicle and movement of each row of the statement, as "vehicle:control".
    static QStringList Linhas(const FiltroVeiculoRelatorio& f)
    {
        db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quTeste");
        q.SetSQLText(SQLRelatorioVeiculo(f));
        QStringList r;
        // A vehicle without movements still gives a row, with CONTROLE null, and so reads "2:"
        // with nothing after the colon.
        for (q.Open(); !q.Eof(); q.Next())
            r << q.FieldByName("EVCODIGO").AsString() + ":" + q.FieldByName("CONTROLE").AsString();
        return r;
    }
    // The filter names its field by position in quVeiculo, calculated fields included, so the
    // tests look the position up by name instead of fixing a number. The result is -1 when the
    // name is not there.
    static int Campo(const char* nome)
    {
        db::Query& v = dmOut->quVeiculo;
        for (int i = 0; i < v.FieldCount(); ++i)
            if (v.Fields(i).FieldName == nome)
                return i;
        return -1;
    }
    // The widest filter: unlinked accounts and every status are let in, and each test narrows it
    // from there.
    static FiltroVeiculoRelatorio Todos()
    {
        FiltroVeiculoRelatorio f;
        f.somenteContasVinculadas = false;
        f.status = "Todos";
        return f;
    }
};

// The lists are compared in order too. Movement 3, of 5 March, is expected after movement 2, of 9
// March: its account 000160 follows 000050, so the rows are not sorted by date alone.
TEST_F(VeiculoRelatorio, CondicoesDaSelecao)
{
    // Dates 1 to 5 March keep movements 1 and 3, so the end date counts, and drop vehicle 2, which
    // has no movement to date. "Exceto Vendido" has to keep vehicle 2, whose status is null; a
    // bare <> 'V' in SQL would lose it. The account range 000100 to 000200 takes movement 3 by its
    // CONTA, and the 000150 that the others hold in CODIGO_BANCO does not bring them in.
    struct Caso {
        const char* nome;
        std::function<void(FiltroVeiculoRelatorio&)> ajusta;
        QStringList linhas;
    } casos[] = {
        {"tudo", [](FiltroVeiculoRelatorio&) {}, {"1:1", "1:2", "1:3", "2:", "3:4"}},
        {"datas", [](FiltroVeiculoRelatorio& f) { f.inicio = QDate(2024, 3, 1); f.fim = QDate(2024, 3, 5); }, {"1:1", "1:3"}},
        {"contas vinculadas", [](FiltroVeiculoRelatorio& f) { f.somenteContasVinculadas = true; }, {"1:3"}},
        {"exceto vendido", [](FiltroVeiculoRelatorio& f) { f.status = "Exceto Vendido"; }, {"1:1", "1:2", "1:3", "2:"}},
        {"vendido", [](FiltroVeiculoRelatorio& f) { f.status = "Vendido"; }, {"3:4"}},
        {"sublocado", [](FiltroVeiculoRelatorio& f) { f.status = "Sublocado"; }, {}},
        {"placa com coringa", [](FiltroVeiculoRelatorio& f) { f.campo = Campo("EVPLACA"); f.valor = "ABC%"; }, {"1:1", "1:2", "1:3"}},
        {"aspas", [](FiltroVeiculoRelatorio& f) { f.campo = Campo("EVPLACA"); f.valor = "O'Brien"; }, {}},
        // the register's cost centre, not the movement's (both tables have the column)
        {"centro de custo", [](FiltroVeiculoRelatorio& f) { f.campo = Campo("CCCODIGO"); f.valor = "3"; }, {"1:1", "1:2", "1:3"}},
        {"faixa de veículos", [](FiltroVeiculoRelatorio& f) { f.veiculoDe = "2"; f.veiculoAte = "3"; }, {"2:", "3:4"}},
        {"faixa de contas", [](FiltroVeiculoRelatorio& f) { f.contaDe = "000100"; f.contaAte = "000200"; }, {"1:3"}},
    };
    for (const Caso& c : casos) {
        FiltroVeiculoRelatorio f = Todos();
        c.ajusta(f);
        QStringList linhas;
        ui::Guard([&] { linhas = Linhas(f); });
        EXPECT_EQ(linhas, c.linhas) << c.nome;
    }
    // a calculated field filters nothing: the notice and no statement
    FiltroVeiculoRelatorio f = Todos();
    f.campo = Campo("evUltimoPMCKM");
    f.valor = "1";
    bool montou = false;
    // The refusal leaves SQLRelatorioVeiculo as an exception, so the flag is never set, and Guard
    // turns the exception into the message read below.
    ui::Guard([&] {
        SQLRelatorioVeiculo(f);
        montou = true;
    });
    EXPECT_FALSE(montou);
    EXPECT_EQ(tela->LastMessage(), "Campo calculado não pode ser usado como filtro.");
}

// Vehicle 1 adds 100 and 150 on account 000050 (250,00) and 80 on 000160, which makes 330,00; with
// the 60,00 of vehicle 3 the grand total is 390,00. Movement 2 runs 450 km on 50 litres, giving
// 9,00, and movement 4 runs 300 km on 30 litres, giving 10,00.
TEST_F(VeiculoRelatorio, CompletoEResumidoComOsTotais)
{
    ShowJanelaOut("fmVeiculo");
    ASSERT_NE(fmVeiculo, nullptr);
    fmVeiculo->findChild<QAbstractButton*>("bbImprimir")->click();
    ASSERT_NE(fmVeiculoRelatorio, nullptr);
    TfmVeiculoRelatorio& j = *fmVeiculoRelatorio;
    EXPECT_EQ(j.windowTitle(), "Relatório de Veículos e Equipamentos");
    EXPECT_GT(j.Campos().count(), 10);
    j.findChild<QComboBox*>("cbStatus")->setCurrentText("Todos");
    j.findChild<QAbstractButton*>("ckContasVinculadas")->click();
    Retrato(j, "veiculo_relatorio");
    const QString completo = TextosDoVisualizador([&] { j.Imprime(true); }).join("\n");
    // Vehicle 2 must be printed although nothing was spent on it. The last reading from the PMC is
    // 0 because this test inserts no protocol.
    for (const char* t : {"Veíc. e Eq.", "Consumo Médio", "9,00", "Total Percorrido Km:", "450", "00002     CACAMBA 5M",
                          "Total da Conta :", "250,00", "80,00", "Total do Veículo", "330,00", "60,00", "10,00",
                          "Total Geral", "390,00", "ABASTECIMENTO 1", "Última Kilometragem Registrada no PMC: 0 Km"})
        EXPECT_TRUE(completo.contains(QString::fromUtf8(t))) << t;
    // The summary keeps the vehicle and grand totals but drops the movement lines together with
    // their "Histórico" heading.
    j.findChild<QRadioButton*>("rbResumido")->setChecked(true);
    const QString resumido = TextosDoVisualizador([&] { j.Imprime(true); }).join("\n");
    EXPECT_TRUE(resumido.contains("390,00"));
    EXPECT_TRUE(resumido.contains("Total do Veículo"));
    EXPECT_FALSE(resumido.contains("ABASTECIMENTO 1"));
    EXPECT_FALSE(resumido.contains("Histórico"));
    EXPECT_TRUE(j.findChild<QAbstractButton*>("bbVisualizar")->isEnabled());
}

// The distance is the spread of the final readings: 1450 less 1000 is 450, while starting from the
// initial reading of 900 would give 550. Between 1 and 5 March the finals are 1000 and 1200, hence
// 200. One movement has no spread, so vehicle 3 gives 0 and not the 300 between its own two
// readings.
TEST_F(VeiculoRelatorio, TotalPercorridoSoComAsDuasDatas)
{
    EXPECT_EQ(TotalPercorridoVeiculo(1, {}, {}), 450);
    EXPECT_EQ(TotalPercorridoVeiculo(1, QDate(2024, 3, 1), QDate(2024, 3, 5)), 200);
    EXPECT_EQ(TotalPercorridoVeiculo(1, QDate(2024, 3, 1), {}), 450);
    EXPECT_EQ(TotalPercorridoVeiculo(3, {}, {}), 0);   // one movement
    EXPECT_EQ(TotalPercorridoVeiculo(2, {}, {}), 0);
}

// Vehicle 1 has both a protocol and an active contract, vehicle 3 a contract alone and vehicle 2
// neither. With both, the contract number is still given, but the situation and the departure date
// follow the protocol: 10 March, not the contract's 1 March. With neither, the numbers are 0 and
// the date is null.
TEST_F(VeiculoRelatorio, LocalizacaoPeloProtocoloEPeloContrato)
{
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, PMDESTINOTIPO, PMID) values (12, '2024-03-10', 1, 'F', 'M')");
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO, ACEVDATAINICIO) values "
            "(1, 5, 1, 'A', '2024-03-01')");
    Executa("insert into AATC05ACEV (ACEVCODIGO, ACCODIGO, EVCODIGO, ACEVSITUACAO, ACEVDATAINICIO) values "
            "(2, 7, 3, 'A', '2024-02-02')");
    struct Caso {
        int veiculo;
        const char* situacao;
        int contrato, pmc;
        QDate saida;
    } casos[] = {{1, "Em Uso", 5, 12, QDate(2024, 3, 10)}, {3, "Locado", 7, 0, QDate(2024, 2, 2)},
                 {2, "Disponível", 0, 0, {}}};
    for (const Caso& c : casos) {
        const LocalizacaoVeiculo l = LinhaLocalizacaoVeiculo(c.veiculo);
        EXPECT_EQ(l.situacao, QString::fromUtf8(c.situacao)) << c.veiculo;
        EXPECT_EQ(l.contrato, c.contrato) << c.veiculo;
        EXPECT_EQ(l.pmc, c.pmc) << c.veiculo;
        EXPECT_EQ(l.saida, c.saida) << c.veiculo;
    }
    ShowJanelaOut("fmVeiculo");
    fmVeiculo->findChild<QAbstractButton*>("bbImprimir")->click();
    ASSERT_NE(fmVeiculoRelatorio, nullptr);
    TfmVeiculoRelatorio& j = *fmVeiculoRelatorio;
    j.findChild<QComboBox*>("cbStatus")->setCurrentText("Todos");
    j.findChild<QAbstractButton*>("ckContasVinculadas")->click();
    j.findChild<QRadioButton*>("rbLocalizacao")->setChecked(true);
    // On paper the protocol and contract numbers are filled with zeros to six digits, so 12 reads
    // 000012 and contract 7 reads 000007.
    const QString texto = TextosDoVisualizador([&] { j.Imprime(true); }).join("\n");
    for (const char* t : {"Em Uso", "000012", "000005", "10/03/2024", "Locado", "000007", "02/02/2024", "Disponível",
                          "Total de Registros"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

} // namespace
