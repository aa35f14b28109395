// The vehicle's movement view and the model items on a real database: the entries of the answer's kind and the
// contract, the new rows' presets and their reset afterwards, the period filter, and the items of a model.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uPackageOut.h"
#include "core/uSessao.h"
#include "core/uVeiculoStatus.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "search/uPesquisa.h"
#include <QDate>

namespace {

// Opens the search window over dmOut's quPMC or quVeicModIt and acts inside it through a callback
// queued with NaJanelaModal. Values seen in the window are copied to locals and compared after the
// routine returns. The routines preset the vehicle, contract or model for new rows through state
// shared outside the window. The cases therefore look both at the rows added while it is open and
// at what remains after it closes.
class VeiculoMovimento : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC20EV (EVCODIGO, EVID, EVPLACA, EVMODELO, EVSTATUS, EVCONTROLE) values "
                "(1, 'V', 'ABC-1234', 'CARGO 816', 'D', 'K')");
        // Only entries 1 and 2 are refuellings of contract 5: entry 3 has no contract, and 4 and 5
        // are of other kinds. The earlier one has the higher number, so listing by number would
        // give 1300 before 1100.
        Entrada(1, "2024-04-10", 5, "A", 1300);
        Entrada(2, "2024-03-10", 5, "A", 1100);
        Entrada(3, "2024-03-11", 0, "A", 1200);
        Entrada(4, "2024-03-12", 5, "M", 1250);
        Entrada(5, "2024-03-13", 5, "I", 1260);
    }
    void Entrada(int codigo, const char* data, int contrato, const char* tipo, double chegada)
    {
        Executa(QString("insert into ACOC81PM (PMCODIGO, PMDATA, EVCODIGO, ACCODIGO, PMID, PMDESTINOODOMETRO, "
                        "PMDESTINOTIPO) values (%1, '%2', 1, %3, '%4', %5, 'F')")
                    .arg(codigo)
                    .arg(data)
                    .arg(contrato ? QString::number(contrato) : QString("null"))
                    .arg(tipo)
                    .arg(chegada));
    }
    static QStringList Chegadas()
    {
        QStringList r;
        db::Query& q = dmOut->quPMC;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("PMDESTINOODOMETRO").AsString();
        return r;
    }
};

TEST_F(VeiculoMovimento, AbastecerDoContratoComOsPresetsEDepoisNenhum)
{
    tela->AnswerQuestion("Abastecer", "Deseja informar dados de Movimento, Manutenção ou Abastecimento");
    QString legenda;
    QStringList antes, marco, abril, colunas, paineis;
    QVariantList novo;
    NaJanelaModal([&](QWidget* w) {
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        ASSERT_NE(f, nullptr);
        legenda = f->windowTitle();
        for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i)
            colunas << f->dbgdPesquisa->Columns(i).Caption();
        antes = Chegadas();
        db::Query& q = dmOut->quPMC;
        // The new row is added just to read its presets, and then cancelled so that it does not
        // appear in the lists taken afterwards.
        q.Append();
        novo = {q.FieldByName("EVCODIGO").AsInteger(), q.FieldByName("PMPLACA").AsString(),
                q.FieldByName("ACCODIGO").AsInteger()};
        q.Cancel();
        tela->AnswerDate(QDate(2024, 3, 1)).AnswerDate(QDate(2024, 3, 31));
        ui::Guard([&] { f->ExecutaTecla(Qt::Key_F3, Qt::NoModifier); });
        marco = Chegadas();
        // The second period must replace the first. If it narrowed the March rows instead, the
        // April list would be empty.
        tela->AnswerDate(QDate(2024, 4, 1)).AnswerDate(QDate(2024, 4, 30));
        ui::Guard([&] { f->ExecutaTecla(Qt::Key_F3, Qt::NoModifier); });
        abril = Chegadas();
        Retrato(*f, "movimento_veiculo");
    });
    AbreMovimentoKMVeiculo(5, 1);
    EXPECT_EQ(legenda, "Abastecer - Veículo: ABC-1234 - CARGO 816");
    EXPECT_EQ(antes, QStringList({"1100", "1300"}));
    EXPECT_EQ(novo, QVariantList({1, "ABC-1234", 5}));
    EXPECT_EQ(colunas, QStringList({"Data", "Litros", "KM ", "Código Histórico", "Observação", "Valor Unitário",
                                    "Valor Total", "Percorrido KM", "Média KM"}));
    EXPECT_EQ(marco, QStringList({"1100"}));
    EXPECT_EQ(abril, QStringList({"1300"}));
    // the window is gone, the dataset closed and new entries carry no vehicle nor contract
    EXPECT_EQ(fmPesquisa, nullptr);
    EXPECT_FALSE(dmOut->quPMC.Active());
    // These two variables supply the presets. Left at 5 and 1, they would mark later entries made
    // elsewhere with this contract and vehicle.
    EXPECT_EQ(iPMCCodigoContrato, 0);
    EXPECT_EQ(dmOut->iCodigoVeiculoPMC, 0);
    // The routine closed the dataset, so it is opened again before a row can be appended.
    dmOut->CarregaPMC(-1, 0, 0, "M");
    dmOut->quPMC.Append();
    EXPECT_TRUE(dmOut->quPMC.FieldByName("EVCODIGO").IsNull());
    EXPECT_TRUE(dmOut->quPMC.FieldByName("ACCODIGO").IsNull());
    dmOut->quPMC.Cancel();
}

// F4 stores the typed total as typed and keeps the other rules of the post: the number, the kind, the vehicle
// and the required fields.
TEST_F(VeiculoMovimento, F4GravaOTotalInformadoComAsDemaisRegras)
{
    tela->AnswerQuestion("Abastecer", "Deseja informar dados de Movimento, Manutenção ou Abastecimento");
    NaJanelaModal([&](QWidget* w) {
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        ASSERT_NE(f, nullptr);
        db::Query& q = dmOut->quPMC;
        q.Append();
        q.FieldByName("PMLITROS").SetAsFloat(40);
        q.FieldByName("PMVALORUNITARIO").SetAsFloat(2);
        q.FieldByName("PMDESTINOODOMETRO").SetAsFloat(1400);
        // 40 litres at 2 would give 80; the typed 100 is what has to be stored. The entry becomes
        // number 6, after the five of the fixture.
        tela->AnswerNumber(100);
        ui::Guard([&] { f->ExecutaTecla(Qt::Key_F4, Qt::NoModifier); });
        q.Append();
        q.FieldByName("PMLITROS").SetAsFloat(10);
        q.FieldByName("PMDESTINOODOMETRO").SetAsFloat(1500);
        // Clearing a required field makes the post fail, although a total was typed.
        q.FieldByName("PMDESTINOTIPO").Clear();
        tela->AnswerNumber(50);
        ui::Guard([&] { f->ExecutaTecla(Qt::Key_F4, Qt::NoModifier); });
        // A refused post leaves the row still being inserted, so it is cancelled before the window
        // goes away.
        if (q.State() != db::DataSetState::dsBrowse)
            q.Cancel();
    });
    AbreMovimentoKMVeiculo(5, 1);
    // The flag must be down again even though the last F4 was refused; otherwise a later post
    // would still take its total as typed.
    EXPECT_FALSE(bPMCTotalInformado);
    EXPECT_EQ(Valor("select PMVALORTOTAL from ACOC81PM where PMCODIGO = 6").toDouble(), 100.0);
    EXPECT_EQ(Valor("select PMID from ACOC81PM where PMCODIGO = 6").toString(), "A");
    EXPECT_EQ(Valor("select PMPLACA from ACOC81PM where PMCODIGO = 6").toString(), "ABC-1234");
    EXPECT_EQ(Conta("ACOC81PM", "where PMDESTINOODOMETRO = 1500"), 0);
    // The messages are searched together, so the notice need not be the last one shown.
    EXPECT_TRUE(tela->MessageTexts().join("|").contains(QStringLiteral("não preenchido!")))
        << tela->MessageTexts().join("|").toStdString();
}

TEST_F(VeiculoMovimento, SemUmaDasTresRespostasNadaAbre)
{
    // Cancelling the question counts as no answer, and the routine returns without opening a
    // window or the dataset.
    tela->Cancel(ui::PromptKind::Question);
    AbreMovimentoKMVeiculo(5, 1);
    EXPECT_EQ(fmPesquisa, nullptr);
    EXPECT_FALSE(dmOut->quPMC.Active());
}

TEST_F(VeiculoMovimento, ItensDoModeloGravadosNoModelo)
{
    bool voltou = false;   // the notice aborts the routine
    // Guard keeps the abort from leaving the lambda, so the flag is what tells an aborted routine
    // from one that returned.
    ui::Guard([&] {
        AbreItensModelo(0);
        voltou = true;
    });
    EXPECT_FALSE(voltou);
    EXPECT_EQ(tela->LastMessage(), "Modelo inválido!");
    EXPECT_EQ(fmPesquisa, nullptr);

    Executa("insert into AUGC23EN (ENCODIGO, ENDESCRICAO) values (3, 'CARGO 816')");
    QString legenda;
    QStringList colunas;
    NaJanelaModal([&](QWidget* w) {
        auto* f = dynamic_cast<TfmPesquisa*>(w);
        ASSERT_NE(f, nullptr);
        legenda = f->windowTitle();
        for (int i = 0; i < f->dbgdPesquisa->ColumnCount(); ++i)
            colunas << f->dbgdPesquisa->Columns(i).Caption();
        db::Query& q = dmOut->quVeicModIt;
        dmOut->CarregaVeicModelo(3, {});
        q.Append();
        // Just the description is filled in; the model's code 3, read from the table at the end,
        // has to come from the preset.
        q.FieldByName("ENITDESCRICAO").SetAsString("EXTINTOR");
        q.Post();
        // Closes the window as accepted, which is what makes AbreItensModelo return true.
        f->SetModalResult(ui::mrOk);
    });
    EXPECT_TRUE(AbreItensModelo(3));
    EXPECT_EQ(legenda, "Itens do Modelo :CARGO 816");
    EXPECT_EQ(colunas, QStringList({"Descrição"}));
    EXPECT_EQ(Valor("select ENCODIGO from AUGC23ENIT where ENITDESCRICAO = 'EXTINTOR'").toInt(), 3);
    EXPECT_FALSE(dmOut->quVeicModIt.Active());
}

} // namespace
