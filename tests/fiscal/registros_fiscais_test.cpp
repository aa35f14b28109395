// The small fiscal registers on a new database: message codes with their checks and audit rows, the fiscal
// classifications' defaults, checks in order, audit rows and display texts, the monophasic classes' numbering,
// and the generic search of messages over the data module's dataset.
#include "BancoRegistrosFiscais.h"
#include "platform/db/Errors.h"
#include "search/uPesquisaGeral.h"
#include "support/EscolhaNaPesquisa.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Exercises the message, fiscal classification and monophasic class datasets of the fiscal data
// module, from typing to the stored row. Msg and Cf give the two queries most tests share, and
// Recusa checks a post that the rules turn down. Because a refused post leaves the row open, a
// test can correct one field and post again, walking through the checks in their order. Audit rows
// are compared at the end of a test, which also shows that the refused posts left none.
class RegistrosFiscais : public BancoRegistrosFiscais {
protected:
    db::Query& Msg() { return Fiscal().quMensagem; }
    db::Query& Cf() { return Fiscal().quClasFisc; }
    // A post the rules refuse: the abort, the notice, the row still in edit.
    void Recusa(db::Query& q, const QString& aviso)
    {
        // Emptied first, so that the last message can only come from the Post below.
        tela->Clear();
        EXPECT_THROW(q.Post(), db::EAbort) << aviso.toStdString();
        EXPECT_EQ(tela->LastMessage(), aviso);
        // Insert and edit states both pass: what matters is that the row is still open and the
        // caller can go on filling it without a new Append.
        EXPECT_NE(q.State(), db::DataSetState::dsBrowse);
    }
};

TEST_F(RegistrosFiscais, CodigoDaMensagemComTresDigitos)
{
    struct Caso {
        QString digitado;
        QString gravado;        // "" = refused
        QString aviso;
    };
    // Accepted codes are trimmed and filled with zeros to three digits, so 7 becomes 007 and "
    // 999" becomes 999. An empty text counts as not numeric. -5 gets past the numeric check and is
    // refused by the one on digits, although it is only two characters long.
    const std::vector<Caso> casos{
        {"12", "012", ""},
        {"7", "007", ""},
        {" 999", "999", ""},
        {"1a", "", "Código da mensagem deve ser numérico."},
        {"", "", "Código da mensagem deve ser numérico."},
        {"1234", "", "Código da mensagem deve ter no máximo três dígitos."},
        {"-5", "", "Código da mensagem deve ter no máximo três dígitos."},
    };
    Msg().Open();
    for (const Caso& c : casos) {
        tela->Clear();
        Msg().Append();
        if (c.gravado.isEmpty()) {
            // The refusal comes while typing, not at Post, and the field stays null instead of
            // keeping the bad text.
            EXPECT_THROW(Msg().FieldByName("CODIGO").SetText(c.digitado), db::EAbort) << c.digitado.toStdString();
            EXPECT_TRUE(Msg().FieldByName("CODIGO").IsNull());
            EXPECT_EQ(tela->MessageTexts(), QStringList{c.aviso});
        } else {
            Msg().FieldByName("CODIGO").SetText(c.digitado);
            EXPECT_EQ(Msg().FieldByName("CODIGO").AsString(), c.gravado);
        }
        // Ends the insertion without storing it, so no case leaves a code for the next one.
        Msg().Cancel();
    }
}

TEST_F(RegistrosFiscais, MensagemVerificadaAuditadaEPesquisada)
{
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO, MENSAGEM_1) values ('012', 'Garantia antiga', "
            "'Garantia de 90 dias')");
    Msg().Open();
    Msg().Append();
    // A code never typed does not meet the check of the typed text, so Post has its own check,
    // with another notice.
    Recusa(Msg(), "Código da mensagem inválido");
    // Typed as 12 but held as 012, which is how it collides with the row inserted above.
    Msg().FieldByName("CODIGO").SetText("12");
    Msg().FieldByName("DESCRICAO").SetAsString("Outra");
    Recusa(Msg(), "Código do Mensagem já cadastrado. Gravação abortada, para continuar selecione outro código e "
                  "tente novamente.");
    Msg().Cancel();
    EXPECT_EQ(Valor("select count(*) from ALFC2601").toInt(), 1);

    // an existing message is edited without the duplicate check
    ASSERT_TRUE(Msg().Locate("CODIGO", "012"));
    Msg().Edit();
    Msg().FieldByName("DESCRICAO").SetAsString("Garantia");
    Msg().Post();
    EXPECT_EQ(Valor("select DESCRICAO from ALFC2601 where CODIGO = '012'").toString(), "Garantia");
    Msg().Delete();
    EXPECT_EQ(Valor("select count(*) from ALFC2601").toInt(), 0);
    // One row for the edit and one for the deletion. The two refused posts appear in neither.
    EXPECT_EQ(Auditoria(), (QStringList{"Alterou Mensagem 012 Descricao :Garantia|Mensagem:Garantia de 90 dias| ALFC2601",
                                        "Deletou Mensagem do Cadastro|Cod/Desc:012-Garantia|alfc2601"}));

    // the generic search of messages lists the register and gives the code back
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO) values ('007', 'Troca')");
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO) values ('015', 'Devolução')");
    // The two rows were inserted by direct SQL, so the dataset is opened again before the search
    // lists it.
    Msg().Close();
    Msg().Open();
    // Prepared before the search is called, because the choice is made while that call runs.
    // Escolhido then tells that it took place.
    EscolhaNaPesquisa escolha("CODIGO", "015");
    QString codigo, descricao, linha;
    ASSERT_TRUE(SelecionaPesquisaGeral(tpMensagem, codigo, descricao, linha, "CODIGO", "DESCRICAO", "MENSAGEM_1"));
    EXPECT_TRUE(escolha.Escolhido());
    EXPECT_EQ(codigo, "015");
    ASSERT_TRUE(Msg().Locate("CODIGO", codigo));
    EXPECT_EQ(Msg().FieldByName("DESCRICAO").AsString(), "Devolução");
}

TEST_F(RegistrosFiscais, ClassificacaoNovaVerificadaEmOrdem)
{
    Cf().Open();
    Cf().Append();
    // On an empty table the proposed code is 1, and the rates start at 0 rather than null.
    EXPECT_EQ(Cf().FieldByName("CODIGO").AsString(), "1");
    for (const char* c : {"FLPIS", "FLCOFINS", "FLIPICOMPRA", "FLALIQIMPOSTONAC", "FLALIQIMPOSTOIMP",
                          "FLPERCINCIDENCIAPREV"})
        EXPECT_EQ(Cf().FieldByName(c).AsString(), "0") << c;
    // Description and number are both missing here, and the notice names the description: it is
    // checked before the number.
    Recusa(Cf(), "Descrição não informada. Gravação abortada");
    Cf().FieldByName("DESCRICAO_CF").SetAsString("Computadores");
    // Append has already filled the code, so it must be cleared to reach the check for a missing
    // one. The number is still empty, which shows that the code is checked before it.
    Cf().FieldByName("CODIGO").Clear();
    Recusa(Cf(), "Código não informado. Gravação abortada");
    Cf().FieldByName("CODIGO").SetAsInteger(1);
    Recusa(Cf(), "Número não informado. Gravação abortada");
    Cf().FieldByName("NUMERO_CF").SetAsString("8471.30.12");
    Cf().Post();
    EXPECT_EQ(Valor("select NUMERO_CF from AFVC1201 where CODIGO = 1").toString(), "8471.30.12");

    Cf().Append();
    EXPECT_EQ(Cf().FieldByName("CODIGO").AsString(), "2");
    // Replaces the proposed 2 by the code already stored. The other fields are filled in so that
    // no check for a missing value stops the post before the duplicate is found.
    Cf().FieldByName("CODIGO").SetAsInteger(1);
    Cf().FieldByName("DESCRICAO_CF").SetAsString("Outra");
    Cf().FieldByName("NUMERO_CF").SetAsString("8471.30.19");
    Recusa(Cf(), "Código da Classificação Fiscal já cadastrado. Gravação abortada, para continuar selecione outro "
                 "código e tente novamente.");
    Cf().Cancel();

    ASSERT_TRUE(Cf().Locate("CODIGO", 1));
    Cf().Delete();
    EXPECT_EQ(Valor("select count(*) from AFVC1201").toInt(), 0);
    // The inserted row is audited with the word "Alterou" too, so the text does not tell an
    // insertion from an edit.
    EXPECT_EQ(Auditoria(), (QStringList{"Alterou Clas.Fisc.:1|Nº/Desc:8471.30.12/Computadores|AFVC1201",
                                        "Deletou Classificacao Fiscal|1-8471.30.12-Computadores|AFVC1201"}));
}

TEST_F(RegistrosFiscais, ClassificacaoMostraSeusCodigos)
{
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF, FLCSTPIS, FLCSTCOFINS, FLINCIDENCIAPREV,"
            " FLPERCINCIDENCIAPREV) values (4, '84713012', 'Computadores', '01', '10', 'S', 1234.5)");
    Executa("insert into AFVC1201 (CODIGO, NUMERO_CF, DESCRICAO_CF, FLINCIDENCIAPREV) values (3, '85171231',"
            " 'Telefones', 'X')");
    Cf().Open();
    // Code 4 comes before code 3 because 84713012 sorts before 85171231.
    EXPECT_EQ(Cf().FieldByName("CODIGO").AsString(), "4") << "ordered by the number";
    EXPECT_EQ(Cf().FieldByName("FLCSTPIS").DisplayText(), "01 - Operação Tributável com Alíquota Básica");
    // The column holds 10, yet its display text is empty; the same goes for the X in
    // FLINCIDENCIAPREV of the second row.
    EXPECT_EQ(Cf().FieldByName("FLCSTCOFINS").DisplayText(), "");
    EXPECT_EQ(Cf().FieldByName("FLINCIDENCIAPREV").DisplayText(), "Sim");
    EXPECT_EQ(Cf().FieldByName("FLPERCINCIDENCIAPREV").DisplayText(), "1.234,50");
    EXPECT_EQ(Cf().FieldByName("NUMERO_CF").DisplayLabel, "Nº Classificação Fiscal");
    Cf().Next();
    EXPECT_EQ(Cf().FieldByName("FLINCIDENCIAPREV").DisplayText(), "");
}

TEST_F(RegistrosFiscais, ClasseMonofasicaNumeradaAposAMaior)
{
    // The same number fills both code columns, since %1 appears twice. The highest code is then 2,
    // so Append has to propose 3.
    for (int codigo : {1, 2})
        Executa(QString("insert into ACEC16NCNT (NCNTCODIGO, NCNTCODIGOSPED, NCNTDESCRICAO) values (%1, %1, 'Classe')")
                    .arg(codigo));
    db::Query& m = Fiscal().quClasMonofasico;
    m.Open();
    m.Append();
    EXPECT_EQ(m.FieldByName("NCNTCODIGO").AsInteger(), 3);
    // The SPED code is independent of the register's own: 105 is stored under key 3.
    m.FieldByName("NCNTCODIGOSPED").SetAsInteger(105);
    m.Post();
    EXPECT_EQ(Valor("select NCNTCODIGOSPED from ACEC16NCNT where NCNTCODIGO = 3").toInt(), 105);
}

} // namespace
