// The fiscal-rule register on a real database: the menu's window, the condition columns, filling the states,
// copying a rule (as one unit, the validations back afterwards) and replicating a condition's operations.
#include "BancoJanelas.h"
#include "auxiliary/uDataOut.h"
#include "auxwindows/uOperacaoRegra.h"
#include "auxwindows/uReplicaColunaRF.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "fiscal/dmFiscal.h"
#include "support/OutraEstacao.h"
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>

namespace {

// The tests drive the real window and the shared dmOut datasets, then mostly read the tables back
// with SQL to see what was stored. The fixture keeps the window in its global pointer and seeds
// rules with fixed codes, so the numbers a copy receives can be worked out from the seed. A
// typical test seeds first, opens the window, loads a rule with CarregaOperacaoRegra and calls the
// click handlers directly. Answers to questions are given to tela before the click that asks them.
class RegraFiscalJanela : public BancoJanelas {
protected:
    // Reuses the window held in the global pointer, so calls within one test share it while that
    // pointer is set. After closing the window, call Abre again instead of keeping the old
    // reference.
    TfmOperacaoRegra& Abre()
    {
        if (!fmOperacaoRegra) {
            fmOperacaoRegra = new TfmOperacaoRegra();
            fmOperacaoRegra->BindGlobal(&fmOperacaoRegra);
        }
        fmOperacaoRegra->Show();
        return *fmOperacaoRegra;
    }
    void TearDown() override
    {
        // The windows go before the base fixture, because they work on its database. Deleting a
        // null pointer does nothing, so a test that never opened the replication window needs no
        // check here.
        delete fmReplicaRegraColuna;
        delete fmOperacaoRegra;
        BancoJanelas::TearDown();
    }
    // Rule 5 "REGRA SP" with three items and two classification links; the highest rule 9, item 40.
    void RegraSP()
    {
        // Other tests rely on these codes: with 9 and 40 as the highest, a copy of rule 5 becomes
        // rule 10 and its items take 41, 42 and 43.
        Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (1, '11111111', 'NCM 1')");
        Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF) values (2, '22222222', 'NCM 2')");
        Executa("insert into AFVC10OR (ORCODIGO, ORDESCRICAO, ORUFORIGEM, ORID, ORFILIALORIGEM, FLCODIGO) "
                "values (5, 'REGRA SP', 'SP', 'E', '01', 2)");
        Executa("insert into AFVC10OR (ORCODIGO, ORDESCRICAO, ORUFORIGEM, ORID) values (9, 'OUTRA', 'RJ', 'R')");
        // The three items fill different columns and leave the others null, so a copy that swaps
        // or drops a column shows up in the comparison.
        Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, ORITICMS, OFCODIGOCT02) "
                "values (1, 5, 'SP', '05102', 18, '01102')");
        Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGO, MGCODIGO) "
                "values (2, 5, 'RJ', '05102', '001')");
        Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO, OFCODIGOENTRADA) "
                "values (3, 5, 'MG', '01102')");
        Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO) values (40, 9, 'AC')");
        Executa("insert into AFVC10ORCF (ORCFCODIGO, ORCODIGO, CFCODIGO) values (1, 5, 1)");
        Executa("insert into AFVC10ORCF (ORCFCODIGO, ORCODIGO, CFCODIGO) values (2, 5, 2)");
    }
    void Condicoes(const QStringList& descricoes)
    {
        // Keys follow the position, counted from 1, and match the numbered item columns: the
        // second description gets key 2 and heads OFCODIGOCT02.
        for (int i = 0; i < descricoes.size(); ++i)
            Executa(QString("insert into AFVC10ORCT (ORCTCODIGO, ORCTDESCRICAO) values (%1, '%2')")
                        .arg(i + 1)
                        .arg(descricoes[i]));
    }
};

TEST_F(RegraFiscalJanela, OItemDoMenuAbreOCadastroModal)
{
    QString titulo;
    bool modal = false;
    // The handler has to be registered before the window opens. It notes the title and modality
    // while the window is up, and the checks read them afterwards.
    NaJanelaModal([&](QWidget* w) {
        titulo = w->windowTitle();
        modal = w->isModal();
    });
    ShowJanelaOut("fmOperacaoRegra");
    EXPECT_EQ(titulo, "Cadastro de Regras Fiscais");
    EXPECT_TRUE(modal);
}

TEST_F(RegraFiscalJanela, SobBloqueioAGradeMostraODestinoEUmaColunaPorCondicao)
{
    Empresa("NFBLOQUEARUFOPERACAO = 'V'");
    Condicoes({"CONTRIBUINTE", "ISENTO", "NAO CONTRIBUINTE"});
    // The second pass opens the register again after a close, which would reveal condition columns
    // added twice.
    for (int vez = 0; vez < 2; ++vez) {
        ui::DBGrid& g = Abre().Grade();
        QStringList visiveis;
        for (int i = 0; i < g.ColumnCount(); ++i)
            if (g.Columns(i).Visible)
                visiveis << g.Columns(i).FieldName + "=" + g.Columns(i).Caption();
        EXPECT_EQ(visiveis, QStringList({"ORITUFDESTINO=UF Destino", "OFCODIGOCT01=CONTRIBUINTE", "OFCODIGOCT02=ISENTO",
                                         "OFCODIGOCT03=NAO CONTRIBUINTE"}));
        // This count includes hidden columns, which the visible list leaves out, so a hidden
        // duplicate is noticed too.
        int vezes = 0;
        for (int i = 0; i < g.ColumnCount(); ++i)
            vezes += g.Columns(i).FieldName == "OFCODIGOCT02";
        EXPECT_EQ(vezes, 1);
        EXPECT_TRUE(g.FindColumn("OFCODIGOCT02")->EllipsisButton);
        fmOperacaoRegra->Close();
    }
}

TEST_F(RegraFiscalJanela, PreencherEstadosAcrescentaUmItemPorEstado)
{
    Executa("insert into AFVC10OR (ORCODIGO, ORDESCRICAO, ORUFORIGEM, ORID) values (1, 'R', 'SP', 'R')");
    Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO) values (1, 1, 'SP')");
    TfmOperacaoRegra& j = Abre();
    dmOut->CarregaOperacaoRegra(1);
    tela->AnswerQuestion("Sim", "inserir todas UFs");
    j.sbEstadosClick();
    j.bbSalvarClick();
    // One item existed and 27 are added, for the 26 Brazilian states and the Federal District: 1 +
    // 27 = 28. SP is added although it was already there, hence its two rows.
    EXPECT_EQ(Conta("AFVC10ORIT", "where ORCODIGO = 1"), 28);
    EXPECT_EQ(Conta("AFVC10ORIT", "where ORCODIGO = 1 and ORITUFDESTINO = 'SP'"), 2);
    tela->AnswerQuestion("Não", "inserir todas UFs");
    j.sbEstadosClick();
    EXPECT_EQ(Conta("AFVC10ORIT", "where ORCODIGO = 1"), 28);
}

TEST_F(RegraFiscalJanela, DuplicarCopiaARegraEOsItensSemAsClassificacoes)
{
    RegraSP();
    TfmOperacaoRegra& j = Abre();
    dmOut->CarregaOperacaoRegra(5);
    Retrato(j, "regras_fiscais");
    tela->AnswerQuestion("Sim", "duplicar o cadastro");
    j.btnDuplicaCadastroClick();
    EXPECT_EQ(Valor("select ORDESCRICAO || '|' || ORUFORIGEM || '|' || ORID || '|' || ORFILIALORIGEM || '|' || "
                    "cast(FLCODIGO as integer) from AFVC10OR where ORCODIGO = 10")
                  .toString(),
              "REGRA SP Cópia|SP|E|01|2");
    // Joining a null in SQL makes the whole text null, so the nullable columns go through
    // coalesce. In 42:RJ:05102::001: the gap before 001 is the empty OFCODIGOCT02, and the empty
    // end is OFCODIGOENTRADA.
    EXPECT_EQ(Coluna("select ORITSEQUENCIA || ':' || ORITUFDESTINO || ':' || coalesce(OFCODIGO, '') || ':' || "
                     "coalesce(OFCODIGOCT02, '') || ':' || coalesce(MGCODIGO, '') || ':' || "
                     "coalesce(OFCODIGOENTRADA, '') from AFVC10ORIT where ORCODIGO = 10 order by ORITSEQUENCIA"),
              QStringList({"41:SP:05102:01102::", "42:RJ:05102::001:", "43:MG::::01102"}));
    // Rule 5 has two links, so zero shows they were left out, not that there was nothing to copy.
    EXPECT_EQ(Conta("AFVC10ORCF", "where ORCODIGO = 10"), 0);
    EXPECT_EQ(dmOut->quOpReg.FieldByName("ORCODIGO").AsInteger(), 10);
    // the item's validation is back
    dmOut->quOpRegIt.Append();
    EXPECT_THROW(dmOut->quOpRegIt.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "UF Destino Inválida");
    // Drops the refused row, which would otherwise stay pending in the shared dataset.
    dmOut->quOpRegIt.Cancel();
}

TEST_F(RegraFiscalJanela, DuplicarQueFalhaNaoDeixaCopiaENemTiraAsValidacoes)
{
    RegraSP();
    TfmOperacaoRegra& j = Abre();
    dmOut->CarregaOperacaoRegra(5);
    {
        // another station holds the sequence the copy's second item takes (after the highest, 40)
        OutraEstacao outra(caminhoBanco);
        outra.Executa("insert into AFVC10ORIT (ORITSEQUENCIA, ORCODIGO, ORITUFDESTINO) values (42, 9, 'BA')");
        // The copy's first item takes 41 and the second collides on 42, so the failure comes
        // partway through and there is something to undo.
        EXPECT_ANY_THROW(DuplicarRegraFiscal(5));
    }
    (void)j;
    EXPECT_EQ(Conta("AFVC10OR", "where ORDESCRICAO like '% Cópia'"), 0);
    // Counted after the block, because zero also requires the other station's row 42 to be gone.
    EXPECT_EQ(Conta("AFVC10ORIT", "where ORITSEQUENCIA > 40"), 0);
    dmOut->CarregaOperacaoRegra(5);
    dmOut->quOpRegIt.Append();
    EXPECT_THROW(dmOut->quOpRegIt.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "UF Destino Inválida");
    dmOut->quOpRegIt.Cancel();
}

TEST_F(RegraFiscalJanela, ReplicarCopiaAColunaDaCondicaoPelaChave)
{
    RegraSP();
    // two conditions of one description: the key decides
    Condicoes({"CONTRIBUINTE", "ISENTO", "ISENTO"});
    // Gives the target column a value to lose: item 2 has no OFCODIGOCT02, so replicating 2 to 3
    // must replace 09999 with null.
    Executa("update AFVC10ORIT set OFCODIGOCT03 = '09999' where ORITSEQUENCIA = 2");
    TfmOperacaoRegra& j = Abre();
    dmOut->CarregaOperacaoRegra(5);
    j.btnReplicarColunaClick();
    TfmReplicaRegraColuna& r = *fmReplicaRegraColuna;
    r.Origem().SetKeyValue(2);
    r.Destino().SetKeyValue(2);
    EXPECT_THROW(r.btReplicarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione Condições de Origem e Destino diferentes!");
    r.Destino().SetKeyValue(3);
    tela->AnswerQuestion("Não", "deseja sobrescrever");
    r.btReplicarClick();
    EXPECT_EQ(Valor("select OFCODIGOCT03 from AFVC10ORIT where ORITSEQUENCIA = 2").toString(), "09999");
    tela->AnswerQuestion("Sim", "deseja sobrescrever");
    r.btReplicarClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    // Empty origins are copied as well: item 1 receives 01102, while item 2 loses 09999.
    EXPECT_EQ(Coluna("select coalesce(OFCODIGOCT03, '-') from AFVC10ORIT where ORCODIGO = 5 order by ORITSEQUENCIA"),
              QStringList({"01102", "-", "-"}));
    // Item 40 belongs to rule 9 and must stay untouched, since replication is limited to the
    // loaded rule.
    EXPECT_EQ(Valor("select OFCODIGOCT03 from AFVC10ORIT where ORITSEQUENCIA = 40").toString(), "");
}

TEST_F(RegraFiscalJanela, ReplicarSemCondicaoERecusado)
{
    RegraSP();
    Condicoes({"CONTRIBUINTE", "ISENTO"});
    Abre().btnReplicarColunaClick();
    TfmReplicaRegraColuna& r = *fmReplicaRegraColuna;
    // The origin is checked before the destination: with both empty, the message speaks of the
    // origin.
    EXPECT_THROW(r.btReplicarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione uma Condição de Origem válida!");
    r.Origem().SetKeyValue(1);
    EXPECT_THROW(r.btReplicarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Selecione uma Condição de Destino válida!");
}

TEST_F(RegraFiscalJanela, ORotuloDaClassificacaoFicaVermelhoComVinculo)
{
    RegraSP();
    TfmOperacaoRegra& j = Abre();
    dmOut->CarregaOperacaoRegra(5);
    EXPECT_EQ(j.RotuloClassificacao().palette().color(QPalette::WindowText), QColor(Qt::red));
    dmOut->CarregaOperacaoRegra(9);
    // Rule 9 has no links. The expected colour is read from the window's palette, so the test does
    // not depend on the theme.
    EXPECT_EQ(j.RotuloClassificacao().palette().color(QPalette::WindowText), j.palette().color(QPalette::WindowText));
}

TEST_F(RegraFiscalJanela, CtrlONoDestinoNaoFazNada)
{
    RegraSP();
    TfmOperacaoRegra& j = Abre();
    dmOut->CarregaOperacaoRegra(5);
    dmOut->quOpRegIt.First();
    j.Grade().setCurrentIndex(j.Grade().model()->index(0, 0));
    j.AbreOperacaoDaColuna();
    QEventLoop espera;
    // Waits beyond the half-second delay, so a late opening would be caught before the check.
    QTimer::singleShot(700, &espera, &QEventLoop::quit);
    espera.exec();
    EXPECT_FALSE(dmFiscal()->quOperacao.Active());
    // on the operation column the register is positioned on its code half a second later
    j.Grade().setCurrentIndex(j.Grade().model()->index(1, 1));   // RJ, operation 05102
    // Stops the test if column 1 is no longer the operation, as the checks below would then prove
    // nothing.
    ASSERT_EQ(j.Grade().CurrentColumn()->FieldName, "OFCODIGO");
    j.AbreOperacaoDaColuna();
    // Still closed right after the call, which shows that the opening is delayed.
    EXPECT_FALSE(dmFiscal()->quOperacao.Active());
    QTimer::singleShot(700, &espera, &QEventLoop::quit);
    espera.exec();
    ASSERT_TRUE(dmFiscal()->quOperacao.Active());
    EXPECT_EQ(dmFiscal()->quOperacao.FieldByName("COD_OP").AsInteger(), 5102);
}

TEST_F(RegraFiscalJanela, ClassificacaoSemRegraERecusada)
{
    TfmOperacaoRegra& j = Abre();
    // No rule is seeded or loaded here, so the classification has nothing to attach to and the
    // click must abort.
    EXPECT_THROW(j.Label5Click(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve selecionar um cadastro de regra primeiro.");
}

} // namespace
