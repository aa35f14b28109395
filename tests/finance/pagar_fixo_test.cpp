// Fixed accounts and the payables generated from them: the account's sequence and checks, one month, a range
// of months on a day the short months lack, every so many days, provisions, the accounts removed after the
// run, the forecast copies and the overwrite option.
#include "BancoPagar.h"
#include "platform/db/Errors.h"
#include "platform/ui/ScriptedInteraction.h"
#include "shared/uProgresso.h"
#include <QDate>
#include <QString>

namespace {

// Fixed accounts are written to ACPC9601, the generation is run, and the titles it leaves in
// ACPC6001 are read back with SQL. Fixa adds an account and reloads quFixo, Gera runs one
// generation with its answer queued beforehand, and Vencimentos lists the document numbers by due
// date. Those numbers are the due date as ddMMyy, so a comparison of the list checks dates and
// numbering together. Company options that change the outcome have to be set before the run.
class PagarFixo : public BancoPagar {
protected:
    void SetUp() override
    {
        BancoPagar::SetUp();
        F().quFixo.Open();
    }
    // A fixed account of 00007 (sequence, kind "P" or "F", day or interval, value, cash-flow account).
    void Fixa(int sequencia, const QString& pfid, int dia, double valor, const QString& conta = "000300")
    {
        // The chained arg calls fill the lowest marker left, so their order has to follow the
        // markers. A double is printed here with six significant digits, enough for values such as
        // 500 or 70.
        Executa(QString("insert into ACPC9601 (CODIGO_FORNECEDOR, SEQUENCIA, PFID, DIA_VENCIMENTO, VALOR, XCCODIGO, "
                        "PFLOCAL, CONTA_CONTABIL) values ('00007', %1, '%2', %3, %4, '%5', '01', 'P')")
                    .arg(sequencia)
                    .arg(pfid)
                    .arg(dia)
                    .arg(valor)
                    .arg(conta));
        // The row was inserted by a separate statement, so the dataset is reopened to read it.
        F().quFixo.Close();
        F().quFixo.Open();
    }
    QStringList Vencimentos()
    {
        // The ordering sits in the inner select because list() itself takes no order.
        // SkipEmptyParts turns the result of an empty table into an empty list, not a list with
        // one empty text.
        return Valor("select list(NUMERO_DOCUMENTO, ',') from (select NUMERO_DOCUMENTO from ACPC6001 order by "
                     "DATA_VCTO)")
            .toString()
            .split(',', Qt::SkipEmptyParts);
    }
    // The form of periodo follows frequencia: "P" takes one month (03/24), "M" takes the last
    // month with inicial as the first, and "F" takes a last day (31/03/24) with inicial as the
    // starting day.
    void Gera(const QString& periodo, const QString& frequencia, const QString& inicial,
              const QString& resposta = "Aberta")
    {
        // The question comes up inside the generation, so its answer must be queued before the
        // call.
        tela->AnswerQuestion(resposta, "provisão");
        F().GerarContaAutomatica(periodo, "P", frequencia, inicial);
        Confirma();
    }
};

TEST_F(PagarFixo, NovaContaFixaESuaSequencia)
{
    db::Query& q = F().quFixo;
    q.Append();
    q.FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
    EXPECT_EQ(q.FieldByName("NOMEFORNECEDOR").AsString(), "Papelaria Sul");
    EXPECT_EQ(q.FieldByName("PFID").Text(), QString::fromUtf8("Período"));
    // The value is still zero. A refused Post leaves the row in editing, so the steps below
    // correct this same row.
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Valor 0,00 inválido."));
    q.FieldByName("VALOR").SetAsFloat(80);
    q.FieldByName("DIA_VENCIMENTO").SetAsInteger(0);
    EXPECT_THROW(q.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Vencimento Inválido"));
    // The cash-flow account is checked on assignment, not at the save; the Post below succeeds
    // without another code being given.
    EXPECT_THROW(q.FieldByName("XCCODIGO").SetAsString("999999"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Conta inválida!"));
    q.FieldByName("DIA_VENCIMENTO").SetAsInteger(5);
    q.Post();
    dm->SalvarAlteracoes(q);
    Confirma();
    EXPECT_EQ(Valor("select SEQUENCIA from ACPC9601").toInt(), 1);
    // These rows bypass the open dataset, which is not reloaded. The 4 expected below therefore
    // has to come from the table, where 1, 2 and 3 are stored.
    for (int s : {2, 3})
        Executa(QString("insert into ACPC9601 (CODIGO_FORNECEDOR, SEQUENCIA) values ('00007', %1)").arg(s));
    q.Append();
    q.FieldByName("CODIGO_FORNECEDOR").SetAsString("00007");
    q.FieldByName("VALOR").SetAsFloat(10);
    q.Post();
    EXPECT_EQ(q.FieldByName("SEQUENCIA").AsInteger(), 4);
}

TEST_F(PagarFixo, UmMesDuasVezesEditaOMesmo)
{
    Fixa(1, "P", 10, 500);
    Gera("03/24", "P", {});
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Operação efetuada com sucesso!"));
    EXPECT_EQ(Pagaveis(), 1);
    // One null column would make the whole concatenation null, so this also proves that all six
    // are filled. The blank before the date is the status of an open title.
    EXPECT_EQ(Valor("select NUMERO_DOCUMENTO || '|' || SEQUENCIA_DOCUMENTO || '|' || CONTA_CAIXA_ACESSO || '|' || "
                    "PFCODIGO || '|' || SITUACAO || '|' || cast(DATA_VCTO as date) from ACPC6001")
                  .toString(),
              "100324|1|000300|1| |2024-03-10");
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DCTO from ACPC6001").toDouble(), 500.00);
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Gerou contas a pagar automática dos pgtos fixos' and "
                    "OBSERVACAO = 'Mês: 03/24'")
                  .toInt(),
              1);
    Gera("03/24", "P", {});
    EXPECT_EQ(Pagaveis(), 1);
}

TEST_F(PagarFixo, VariosMesesNoDia31)
{
    Fixa(1, "P", 31, 100);
    Gera("04/24", "M", "01/24");
    // Day 31 is cut to the month's last day, 29 in February 2024 and 30 in April. March is back at
    // 31, so the cut starts from the account's own day and not from the previous due date.
    EXPECT_EQ(Vencimentos(), (QStringList{"310124", "290224", "310324", "300424"}));
}

TEST_F(PagarFixo, PorFrequenciaEProvisao)
{
    Fixa(1, "F", 15, 70);
    Gera("31/03/24", "F", "01/03/24", QString::fromUtf8("Provisão"));
    // Counting 15 days from 01/03 gives 16/03 and then 31/03. The starting day itself yields no
    // title, and the last day of the range is included.
    EXPECT_EQ(Vencimentos(), (QStringList{"160324", "310324"}));
    EXPECT_EQ(Pagaveis("SITUACAO = 'V' and OBSERVACAO = 'Geração Automática de Contas a Pagar por Frequência'"), 2);
}

TEST_F(PagarFixo, DatasInvalidasNadaGeram)
{
    Fixa(1, "P", 10, 500);
    EXPECT_THROW(F().GerarContaAutomatica("13/24", "P", "P", {}), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith(QString::fromUtf8("Data informada inválida.\r")));
    Fixa(2, "F", 15, 70);
    tela->AnswerQuestion("Aberta");
    // With "F" the starting day is required: an empty one aborts even though 31/03/24 is valid.
    EXPECT_THROW(F().GerarContaAutomatica("31/03/24", "P", "F", {}), db::EAbort);
    Confirma();
    EXPECT_EQ(Pagaveis(), 0);
}

TEST_F(PagarFixo, OpcaoEExcluiAsContasServidas)
{
    Empresa("CPOPCAO = 'E'");
    Fixa(1, "P", 10, 500);
    Fixa(2, "F", 15, 70);
    Gera("03/24", "P", {});
    // The run covered kind "P", so account 1 is removed once served, while account 2 of kind "F"
    // stays.
    EXPECT_EQ(Valor("select list(SEQUENCIA) from ACPC9601").toString(), "2");
}

// Under the progress window: its stop comes between two fixed accounts; the payables of the accounts reached
// stay, the others are not generated, the run is audited and nothing says it went well.
TEST_F(PagarFixo, PararEntreDuasContasGuardaAsGeradas)
{
    for (int s = 1; s <= 4; ++s)
        Fixa(s, "P", 5 * s, 100);
    tela->StopProgressAt(3);   // shown, the first account, the second: the stop is seen before the third
    Gera("03/24", "P", {});
    QList<int> posicoes;
    for (const ui::ProgressShown& p : tela->Progress()) {
        EXPECT_EQ(p.window, "fmProgresso");
        EXPECT_TRUE(p.modal) << p.text.toStdString();
        EXPECT_EQ(p.maximum, 4);
        posicoes << p.position;
    }
    // Position 0 is the window being shown; 1 and 2 are the accounts reached out of the maximum of
    // 4.
    EXPECT_EQ(posicoes, (QList<int>{0, 1, 2}));
    // The window object outlives the run and is only hidden.
    ASSERT_NE(fmProgresso, nullptr);
    EXPECT_FALSE(fmProgresso->isVisible());
    EXPECT_EQ(Vencimentos(), (QStringList{"050324", "100324"}));
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Geração interrompida pelo usuário: 2 de 4 contas verificadas.\r"
                                                     "As contas a pagar já geradas permanecem; as demais contas fixas "
                                                     "não foram geradas."));
    EXPECT_EQ(Valor("select count(*) from ARQLOG where ACAO = 'Gerou contas a pagar automática dos pgtos fixos'")
                  .toInt(),
              1);
    // the next run generates the other two and keeps the first two as they were
    Gera("03/24", "P", {});
    EXPECT_EQ(Vencimentos(), (QStringList{"050324", "100324", "150324", "200324"}));
}

TEST_F(PagarFixo, PrevisoesCopiadasDoModelo)
{
    Empresa("CRPREVISAOCX = 'S'");
    Fixa(1, "P", 10, 100);
    // The model rows have XPID 'X' and are tied to the fixed account by supplier and sequence.
    // Their 60 and 40 add up to the account's 100.
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPEMITENTE, CPSEQUENCIA, XCCODIGO, XPVALOR) values ('X', 1, "
            "'00007', '1', '000300', 60)");
    Executa("insert into ACXC94XP (XPID, XPCODIGO, XPEMITENTE, CPSEQUENCIA, XCCODIGO, XPVALOR) values ('X', 2, "
            "'00007', '1', '000250', 40)");
    Gera("03/24", "P", {});
    // The copies carry XPID 'P' and the number, sequence and place of the generated title, so they
    // can be told from the model, which remains stored.
    EXPECT_EQ(Valor("select list(XCCODIGO || '=' || cast(XPVALOR as integer)) from (select XCCODIGO, XPVALOR from "
                    "ACXC94XP where XPID = 'P' and XPDOCUMENTO = '100324' and CPSEQUENCIA = '1' and XPLOCAL = '01' "
                    "order by XPVALOR desc)")
                  .toString(),
              "000300=60,000250=40");
}

TEST_F(PagarFixo, SobrescreverSubstituiOMesmoDocumento)
{
    Empresa("CPOPCAO = 'S'");
    Fixa(1, "P", 10, 500);
    // This title has the number that day 10 of March will produce, with value 1, so the 500 read
    // at the end shows the replacement.
    Pagar("00007", "100324", "1", "PFCODIGO = 1, PGLOCAL = '01', VALOR_DCTO = 1");
    QDate inicio, fim;
    // The call is given no account code, so quFixo is placed on the account first.
    F().quFixo.First();
    F().GerarContaAutomaticaVariosMeses({}, "03/24", "03/24", "M", false, inicio, fim);
    Confirma();
    EXPECT_EQ(Pagaveis(), 1);
    EXPECT_DOUBLE_EQ(Valor("select VALOR_DCTO from ACPC6001").toDouble(), 500.00);
}

} // namespace
