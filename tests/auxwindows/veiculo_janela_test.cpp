// The vehicle and equipment register on a real database: a new row of each kind, the stored status codes, the
// insurers' list, the links and their refusals, the check items and their colours, the information line, the
// cash movements and refuellings, and the routines its buttons start.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uVeiculo.h"
#include "finance/dmFinanceiro.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "support/EscolhaNaPesquisa.h"
#include <utility>
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QTabWidget>

namespace {

// Drives the vehicle window as a user would, by object names of buttons and combos, and compares
// the result with the tables and with dmOut's datasets. Abre opens the window, NaPagina loads
// vehicle 1 and turns to a page, and Clica and Escolhe stand in for the mouse. Search choices and
// question answers are queued before the action that asks for them, because that action waits for
// its answer. The window and its datasets outlive a single step, so TearDown closes the window
// before the base cleans up.
class VeiculoJanela : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        // Codes 1 and 3 are vehicles and 2 is equipment, which gives the link case one valid
        // partner and one refused, and makes 4 the next free code. The accounts 000150 and 000160
        // differ in CONTA_DE_DESPESA, 'C' against 'D', for the refuelling page.
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00003', 'F', 'RECICLA LTDA')");
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'M', 'JOAO MOTORISTA')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO, EVSTATUS, EVCONTROLE) values "
                "(1, 'V', 'ABC-1234', 'CARGO 816', 'D', 'K')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVMODELO) values (2, 'E', 'CACAMBA 5M')");
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO, EVSTATUS) values "
                "(3, 'V', 'XYZ-9999', 'STRADA', 'V')");
        Executa("insert into ACXC9001 (CONTA, DESCRICAO) values ('000050', 'CAIXA')");
        Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_DESPESA) values ('000150', 'COMBUSTIVEL', 'C')");
        Executa("insert into ACXC9001 (CONTA, DESCRICAO, CONTA_DE_DESPESA) values ('000160', 'MANUTENCAO', 'D')");
    }
    void TearDown() override
    {
        if (fmVeiculo)
            fmVeiculo->Close();
        // A deferred deletion normally waits for an event loop to run, and none runs here. Sending
        // it by hand destroys the window while the database it uses is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BancoJanelas::TearDown();
    }
    TfmVeiculo& Abre()
    {
        ShowJanelaOut("fmVeiculo");
        // An ASSERT cannot be used here, because it needs a function that returns void.
        EXPECT_NE(fmVeiculo, nullptr);
        return *fmVeiculo;
    }
    static void Clica(QWidget& j, const char* nome)
    {
        auto* b = j.findChild<QAbstractButton*>(nome);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(b, nullptr) << nome;
        b->click();
    }
    static void Escolhe(QWidget& j, const char* combo, const QString& texto)
    {
        auto* c = j.findChild<ui::DBComboBox*>(combo);
        ASSERT_NE(c, nullptr) << combo;
        c->setCurrentIndex(c->findText(texto));
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand to run the handlers that depend on it.
        emit c->activated(c->currentIndex());
    }
    db::Query& V() { return dmOut->quVeiculo; }
    // Vehicle 1 loaded on the page named.
    void NaPagina(TfmVeiculo& j, const QString& titulo)
    {
        dmOut->CarregaVeiculo(1);
        QTabWidget& p = j.PaginasInferiores();
        // Going to page 0 first makes the next step a real change of page, even when the wanted
        // page was already showing, because setCurrentIndex emits nothing for the same index. A
        // title that is not found leaves page 0 selected.
        p.setCurrentIndex(0);
        for (int i = 0; i < p.count(); ++i)
            if (p.tabText(i) == titulo)
                p.setCurrentIndex(i);
    }
    // The grid's rows, the given column's texts.
    static QStringList Linhas(db::DataSet& ds, const char* campo)
    {
        // Moves the dataset's own cursor and leaves it past the last row.
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(campo).DisplayText();
        return r;
    }
};

TEST_F(VeiculoJanela, NovoVeiculoOuEquipamentoComAsPaginasDoTipo)
{
    TfmVeiculo& j = Abre();
    EXPECT_EQ(j.windowTitle(), "Controle de Veículos e Equipamentos");
    EXPECT_FALSE(j.IsModal());
    EXPECT_TRUE(V().Active() && V().IsEmpty());
    Clica(j, "bbNovo");
    // The highest code in the fixture is 3, so the new row is given 4.
    EXPECT_EQ(V().FieldByName("EVCODIGO").AsInteger(), 4);
    EXPECT_EQ(V().FieldByName("EVID").AsString(), "V");
    EXPECT_EQ(V().FieldByName("EVSTATUS").DisplayText(), "Disponível");
    EXPECT_EQ(j.TiposVisiveis(), QStringList({"Veículo"}));
    EXPECT_EQ(j.PaginasInferiores().tabText(1), "Equipamentos Associados");
    Escolhe(j, "dbcbTipo", "Equipamento");
    EXPECT_EQ(j.TiposVisiveis(), QStringList({"Equipamento"}));
    Clica(j, "bbCancelar");
    j.Close();
    // Without this the old window could still be waiting for deletion when the second Abre runs,
    // and the new company setting would not be tested on a fresh window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Empresa("UGESPECIFICOEMPRESA = '39'");
    TfmVeiculo& k = Abre();
    Clica(k, "bbNovo");
    // With this company setting a new row starts as equipment, without touching the type combo.
    EXPECT_EQ(V().FieldByName("EVID").AsString(), "E");
    EXPECT_EQ(k.TiposVisiveis(), QStringList({"Equipamento"}));
    Clica(k, "bbCancelar");
}

TEST_F(VeiculoJanela, SublocadoGravaSEMostraOTextoDoDominio)
{
    // The text of the status comes from this domain row, which ties the letter 'S' to 'Sublocado',
    // so it is stored before the window opens.
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (9, 'V', 'S', 'Sublocado', 0)");
    TfmVeiculo& j = Abre();
    dmOut->CarregaVeiculo(1);
    Escolhe(j, "dbcbStatus", "Sublocado");
    Clica(j, "bbSalvar");
    EXPECT_EQ(Valor("select EVSTATUS from AUGC20EV where EVCODIGO = 1").toString(), "S");
    // Loading again makes both the field and the combo translate the stored letter, instead of
    // showing what was just chosen.
    dmOut->CarregaVeiculo(1);
    EXPECT_EQ(V().FieldByName("EVSTATUS").DisplayText(), "Sublocado");
    EXPECT_EQ(j.findChild<ui::DBComboBox*>("dbcbStatus")->currentText(), "Sublocado");
}

TEST_F(VeiculoJanela, SeguradorasSaoAsDezPrimeirasNaoVazias)
{
    // 'L' - i runs from L down to A, so the insurers are stored in reverse and the expected order
    // cannot come from insertion. Of the twelve, K and L fall beyond the limit of ten.
    for (int i = 0; i < 12; ++i)
        Executa(QString("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVSEGURADOR) values (%1, 'V', 'P%1', '%2')")
                    .arg(10 + i)
                    .arg(QChar('L' - i)));
    // An empty insurer would sort before A and take one of the ten places if it were not left out.
    Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVSEGURADOR) values (30, 'V', 'P30', '')");
    TfmVeiculo& j = Abre();
    QStringList lista;
    for (int i = 0; i < j.Seguradoras().count(); ++i)
        lista << j.Seguradoras().itemText(i);
    EXPECT_EQ(lista, QStringList({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}));
}

TEST_F(VeiculoJanela, VinculosSoEntreVeiculoEEquipamento)
{
    TfmVeiculo& j = Abre();
    NaPagina(j, "Equipamentos Associados");
    db::Query& eq = dmOut->quVeiculoEq;
    ASSERT_TRUE(eq.Active());
    {
        // Code 3 is another vehicle, so linking it to vehicle 1 must be refused. The choice lives
        // in its own block, so it ends before the next one is prepared.
        EscolhaNaPesquisa escolha("EVCODIGO", "3");
        ui::Guard([&] { j.dbgdAssociadosEditButtonClick(); });
        EXPECT_TRUE(escolha.Escolhido());
    }
    EXPECT_EQ(tela->LastMessage(), "Um veículo somente pode estar vinculado a um equipamento");
    EXPECT_EQ(Conta("AUGC20EVIT"), 0);
    {
        EscolhaNaPesquisa escolha("EVCODIGO", "2");
        ui::Guard([&] { j.dbgdAssociadosEditButtonClick(); });
    }
    // Saves the pending link before the table is read: the vehicle's code goes in EVCODIGO and the
    // equipment's in EVCODIGOVINCULADO.
    dmGlobal->SalvarAlteracoes(eq);
    EXPECT_EQ(Coluna("select EVCODIGO || '-' || EVCODIGOVINCULADO from AUGC20EVIT"), QStringList({"1-2"}));
    EXPECT_EQ(eq.FieldByName("EVMODELOEQUIPAMENTO").AsString(), "CACAMBA 5M");

    // The same link seen from the other side. For equipment 2 the page changes its title and lists
    // vehicle 1, found through EVCODIGOVINCULADO.
    dmOut->CarregaVeiculo(2);
    QTabWidget& p = j.PaginasInferiores();
    p.setCurrentIndex(0);
    p.setCurrentIndex(1);
    EXPECT_EQ(p.tabText(1), "Veículos Associados");
    EXPECT_EQ(Linhas(eq, "EVCODIGO"), QStringList({"1"}));
    {
        // Equipment 2 is offered a piece of equipment, itself, and the refusal comes with the two
        // kinds swapped in its text.
        EscolhaNaPesquisa escolha("EVCODIGO", "2");
        ui::Guard([&] { j.dbgdAssociadosEditButtonClick(); });
    }
    EXPECT_EQ(tela->LastMessage(), "Um equipamento somente pode estar vinculado a um veículo");
}

TEST_F(VeiculoJanela, ItensVencidosEmVermelhoETodosPeloTitulo)
{
    Executa("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (1, 'TROCA OLEO', 'K', 5000)");
    Executa("insert into AUGC20IV (IVCODIGO, IVDESCRICAO, IVFREQTIPO, IVFREQ) values (2, 'REVISAO', 'P', 30)");
    // the rule of the colours, at the edges
    const QDate hoje = QDate::currentDate();
    // Type K compares kilometres: 15001 - 10000 = 5001 exceeds 5000, but exactly 5000 does not.
    // Type P compares days: 31 exceeds 30, and 30 does not. An unknown type is not overdue,
    // however large its numbers.
    struct Caso {
        const char* tipo;
        double pmc, km;
        QDate data;
        bool vencido;
    } casos[] = {{"K", 15001, 10000, {}, true},           {"K", 15000, 10000, {}, false},
                 {"P", 0, 0, hoje.addDays(-31), true},    {"P", 0, 0, hoje.addDays(-30), false},
                 {"X", 99999, 0, hoje.addDays(-999), false}};
    for (const Caso& c : casos)
        EXPECT_EQ(ItemVerificacaoVencido(c.tipo, c.pmc, c.km, c.data, c.tipo[0] == 'K' ? 5000 : 30, hoje), c.vencido)
            << c.tipo << " " << c.pmc << " " << c.data.toString().toStdString();

    // the grid paints the row of the overdue item
    Executa("insert into AUGC20EVIV (EVCODIGO, IVCODIGO, EVIVULTIMAKM) values (1, 1, 10000)");
    // The odometer at the destination, 15001, is the current reading that the grid sets against
    // the item's last 10000, one kilometre over the frequency of 5000.
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, PMDESTINOODOMETRO, PMDESTINOTIPO, PMID) values "
            "(1, '2024-03-01', 1, 15001, 'F', 'M')");
    TfmVeiculo& j = Abre();
    NaPagina(j, "Itens Para Verificação");
    ASSERT_TRUE(dmOut->quVeiculoIt.Active());
    ui::DBGrid& g = j.Itens();
    ui::CellStyle estilo;
    g.OnCellColor(0, g.Columns(0), estilo);
    EXPECT_EQ(estilo.Background, QColor(Qt::red));
    // At 15000 the difference equals the frequency. The vehicle is loaded again so that the
    // handler sees the new reading, and an invalid colour means that the cell keeps its normal
    // background.
    Executa("update ACOC81PM set PMDESTINOODOMETRO = 15000");
    dmOut->CarregaVeiculo(1);
    ui::CellStyle normal;
    g.OnCellColor(0, g.Columns(0), normal);
    EXPECT_FALSE(normal.Background.isValid());

    // the title "Código" answered "Sim" gives every item once, a second time too
    for (int vez = 0; vez < 2; ++vez) {
        // Item 1 is already linked, so the first round adds just item 2 and the second adds
        // nothing. The answer is queued in each round because the question is asked each time.
        tela->AnswerQuestion("Sim", "Deseja inserir todos itens de verificação");
        ui::Guard([&] { j.dbgdItensTitleClick(); });
        EXPECT_EQ(Coluna("select IVCODIGO from AUGC20EVIV where EVCODIGO = 1 order by IVCODIGO"),
                  QStringList({"1", "2"}));
    }
}

TEST_F(VeiculoJanela, InformacaoFluxoEAbastecimentos)
{
    Executa("insert into ACXM9201 (CONTROLE, CONTA, CODIGO_BANCO, DATA_MVTO, EVCODIGO, XMTRAKMINICIAL, XMTRAKMFINAL, "
            "XMTRALITROS, VALOR_SAIDA) values (1, '000050', '000150', current_date, 1, 1000, 1450, 50, 100)");
    Executa("insert into ACXM9201 (CONTROLE, CONTA, CODIGO_BANCO, DATA_MVTO, EVCODIGO, VALOR_SAIDA) values "
            "(2, '000050', '000160', current_date, 1, 80)");
    Executa("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, PMDESTINOODOMETRO, PMDESTINOTIPO, PMID) values "
            "(1, '2024-03-01', 1, 15001, 'F', 'M')");
    TfmVeiculo& j = Abre();
    NaPagina(j, "Fluxo de Caixa");
    // The average comes from the refuelling movement: (1450 - 1000) km / 50 litres = 9,00. The
    // odometer reading comes from ACOC81PM instead.
    EXPECT_EQ(j.Informacao().text(), "Última KM informada pelo PMC: 15001  Consumo Médio: 9,00");
    db::Query& cx = dmFinanceiro()->quCXMov;
    ASSERT_TRUE(cx.Active());
    EXPECT_EQ(Linhas(cx, "CODIGO_BANCO"), QStringList({"000150", "000160"}));
    NaPagina(j, "Abastecimentos");
    ASSERT_TRUE(cx.Active());
    // The same quCXMov serves both pages, but here the movement against 000160 drops out.
    EXPECT_EQ(Linhas(cx, "CODIGO_BANCO"), QStringList({"000150"}));
    QStringList campos;
    for (int i = 0; i < j.Abastecimentos().ColumnCount(); ++i)
        campos << j.Abastecimentos().Columns(i).FieldName;
    EXPECT_TRUE(campos.contains("XMTRAKMINICIAL"));
    // The change goes straight to the table, so NaPagina has to load the vehicle again before the
    // page can swap its kilometre columns for the minute ones.
    Executa("update AUGC20EV set EVCONTROLE = 'H' where EVCODIGO = 1");
    NaPagina(j, "Abastecimentos");
    campos.clear();
    for (int i = 0; i < j.Abastecimentos().ColumnCount(); ++i)
        campos << j.Abastecimentos().Columns(i).FieldName;
    EXPECT_TRUE(campos.contains("XMTRAMINUTOINICIAL") && campos.contains("XMTRAMINUTOFINAL"))
        << campos.join(",").toStdString();
    Retrato(j, "veiculo");
}

TEST_F(VeiculoJanela, BotoesChamamFotoItensEMovimento)
{
    TfmVeiculo& j = Abre();
    dmOut->CarregaVeiculo(1);
    // The answer is registered before the click, so that the recorder has a reply ready when the
    // button makes its call.
    gravador->AnswerWith("Mor3Out70", "ShowJanelaOut", {});
    Clica(j, "sbItensVerificacao");
    const auto janelas = gravador->CallsOf("Mor3Out70", "ShowJanelaOut");
    ASSERT_FALSE(janelas.isEmpty());
    EXPECT_EQ(janelas.last().args.value(0).toString(), "fmItemVerificacao");
    gravador->AnswerWith("Mor3Out70", "AbreMovimentoKMVeiculo", {});
    Clica(j, "sbMovimentoKM");
    const auto movimento = gravador->CallsOf("Mor3Out70", "AbreMovimentoKMVeiculo");
    ASSERT_EQ(movimento.size(), 1);
    // The first argument is the contract, 0 for none, and the second is the loaded vehicle.
    EXPECT_EQ(movimento[0].args, QVariantList({0, 1}));

    // the picture window sees the vehicle's row of the pictures under its caption
    QString chave, tipo, titulo;
    // The replacement writes to locals of this test by reference, so it must not stay registered
    // once they are gone; the previous function is kept to be put back.
    JanelaFotoFn anterior = RegistrarJanelaFoto([&](db::DataSet& ds, const QString&, bool, const QString& t) {
        chave = ds.FieldByName("FTCODIGO").AsString();
        tipo = ds.FieldByName("FTID").AsString();
        titulo = t;
    });
    Clica(j, "sbFoto");
    RegistrarJanelaFoto(std::move(anterior));   // the real window, for the tests that follow
    // trimmed() allows for blanks around the stored key.
    EXPECT_EQ(chave.trimmed(), "1");
    EXPECT_EQ(tipo, "V");
    EXPECT_EQ(titulo, "Imagem de Veículos e Equipamentos");
}

} // namespace
