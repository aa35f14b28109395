// The standard messages, currency quotations and cost centre registers as their menu items open them: the audit
// of a deleted message, the refusals of a month's save, and a cost centre's first code and refused saves.
#include "BancoTesouraria.h"
#include "core/uJanelasModulo.h"
#include "finance/dmFinanceiro.h"
#include "fiscal/dmFiscal.h"
#include "treasury/uCentroCusto.h"
#include "treasury/uMensagem.h"
#include "treasury/uMoeda.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// ---------------------------------------------------------------- standard messages

class CadastroMensagens : public BancoTesouraria {
protected:
    // The window is closed while the base fixture is still up, and fmMensagem is tested because it
    // is null when no window was opened.
    void TearDown() override
    {
        if (fmMensagem)
            fmMensagem->close();
        Libera();
        BancoTesouraria::TearDown();
    }
    // Opens the window by the menu's own route and returns the one left in the global fmMensagem.
    // FormActivate is called directly, so its code has run before the test goes on.
    TfmMensagem& Abre()
    {
        AbrirJanelaModulo("TfmMensagem", ModoJanela::PrimeiroUso, "Mensag&em");
        EXPECT_NE(fmMensagem, nullptr);
        fmMensagem->FormActivate();
        return *fmMensagem;
    }
    db::Query& Q() { return dmFiscal()->quMensagem; }
};

TEST_F(CadastroMensagens, ExclusaoGravaAAuditoria)
{
    // The table is emptied so that '010' is the current record when the window opens and a count
    // of 0 can mean nothing but its deletion.
    Executa("delete from ALFC2601");
    Executa("insert into ALFC2601 (CODIGO, DESCRICAO) values ('010', 'DEZ')");
    TfmMensagem& f = Abre();
    // The answer is queued before the click because the question is asked inside bbExcluirClick.
    tela->AnswerQuestion("Sim", "Deseja excluir o registro corrente ?");
    f.bbExcluirClick();
    EXPECT_EQ(Conta("ALFC2601"), 0);
    EXPECT_TRUE(Auditoria().last().startsWith("Deletou Mensagem do Cadastro")) << Auditoria().join('\n').toStdString();
}

// ---------------------------------------------------------------- currency quotations

class CadastroMoedas : public BancoTesouraria {
protected:
    void TearDown() override
    {
        if (fmMoeda) {
            // Set before close, so that a question raised by a record still in edit is cancelled
            // instead of waiting for an answer.
            tela->CancelUnscripted = true;
            fmMoeda->close();
        }
        Libera();
        BancoTesouraria::TearDown();
    }
    TfmMoeda& Abre()
    {
        AbrirJanelaModulo("TfmMoeda", ModoJanela::PrimeiroUso, "&Moedas");
        EXPECT_NE(fmMoeda, nullptr);
        fmMoeda->FormActivate();
        return *fmMoeda;
    }
    db::Query& Q() { return dmFinanceiro()->quMoeda; }
};

// The first three cases leave out one field apiece; the fourth is complete but repeats the month
// and currency already stored. Each must be refused with its own message.
TEST_F(CadastroMoedas, RecusasDaGravacao)
{
    // This row is the key the fourth case repeats, and also the one row the final count expects.
    Executa("insert into AGPC7601 (ANO_MES, MOEDA, DESCRICAO) values ('202601', 'US', 'DOLAR')");
    Abre();
    struct {
        const char* anoMes;
        const char* moeda;
        const char* descricao;
        const char* mensagem;
    } casos[] = {
        {"", "EU", "EURO", "Ano/Mês inválidos"},
        {"202603", "EU", "", "Descrição inválida"},
        {"202603", "", "EURO", "Código da Moeda Inválido"},
        {"202601", "US", "DOLAR",
         "Moeda já cadastrada. Gravação abortada, para continuar selecione outra moeda e tente novamente."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A refused Post leaves the record pending, so every turn starts with its own Append and
        // ends with Cancel.
        Q().Append();
        tela->Cancel(ui::PromptKind::Text);   // a new currency's name box, should it be asked
        tela->CancelUnscripted = true;
        Q().FieldByName("ANO_MES").SetAsString(c.anoMes);
        Q().FieldByName("MOEDA").SetAsString(c.moeda);
        Q().FieldByName("DESCRICAO").SetAsString(c.descricao);
        // Cleared after the fields are filled, so the message read below comes from Post and not
        // from typing a value.
        tela->Clear();
        EXPECT_ANY_THROW(Q().Post());
        EXPECT_EQ(tela->LastMessage(), c.mensagem);
        Q().Cancel();
    }
    EXPECT_EQ(Conta("AGPC7601"), 1);
}


// MEDIA is worked out again as a day is typed, from the days that hold a quotation. The 5 typed
// before the month is not lost: it enters the average at the next day typed.
TEST_F(CadastroMoedas, MediaSoComOMesInformadoEZeroSemCotacao)
{
    Abre();
    Q().Append();
    // no month yet: a day typed leaves the average alone
    Q().FieldByName("D01").SetAsFloat(5);
    EXPECT_DOUBLE_EQ(Q().FieldByName("MEDIA").AsFloat(), 0.0);
    Q().FieldByName("ANO_MES").SetAsString("202607");
    // (5 + 3) / 2 days with a quotation = 4
    Q().FieldByName("D02").SetAsFloat(3);
    EXPECT_NEAR(Q().FieldByName("MEDIA").AsFloat(), 4.0, 1e-9);
    // (5 + 3 + 1) / 3 = 3
    Q().FieldByName("D31").SetAsFloat(1);
    EXPECT_NEAR(Q().FieldByName("MEDIA").AsFloat(), 3.0, 1e-9);
    // every day back at zero: the average is 0, not a division by zero
    for (const char* d : {"D01", "D02", "D31"})
        Q().FieldByName(d).SetAsFloat(0);
    // On the way down the divisor shrinks with the days: 3 and 1 give 2, then 1 alone gives 1,
    // then no day is left.
    EXPECT_DOUBLE_EQ(Q().FieldByName("MEDIA").AsFloat(), 0.0);
    Q().Cancel();
}

// ---------------------------------------------------------------- cost centres

class CadastroCentrosCusto : public BancoTesouraria {
protected:
    void TearDown() override
    {
        if (fmCentroCusto) {
            tela->CancelUnscripted = true;
            fmCentroCusto->close();
        }
        Libera();
        BancoTesouraria::TearDown();
    }
    TfmCentroCusto& Abre()
    {
        AbrirJanelaModulo("TfmCentroCusto", ModoJanela::NovaCadaVez, "Centros de Custo");
        EXPECT_NE(fmCentroCusto, nullptr);
        fmCentroCusto->FormActivate();
        return *fmCentroCusto;
    }
    db::Query& Q() { return dmFinanceiro()->quCCusto; }
    // Writes the row by SQL, past the register's own checks. descricao goes inside a quoted
    // literal, so it must not hold an apostrophe.
    void Centro(int codigo, const QString& descricao)
    {
        Executa(QString("insert into AUGC19CC (CCCODIGO, CCDESCRICAO) values (%1, '%2')").arg(codigo).arg(descricao));
    }
};

TEST_F(CadastroCentrosCusto, NovoNumaTabelaVaziaComecaEm1ComValoresZerados)
{
    Executa("delete from AUGC19CC");
    TfmCentroCusto& f = Abre();
    // The button only prepares the record: it is in insert state with its code filled, and nothing
    // is saved.
    f.sbProxCodClick();
    EXPECT_EQ(Q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Q().FieldByName("CCCODIGO").AsInteger(), 1);
    for (const char* c : {"CCVALORMAXIMO", "CCRATEIOPERCENTUAL", "CCVALORMEDIO"}) {
        // Null is tested apart from the value, to tell a zero really filled in from an empty
        // field.
        EXPECT_FALSE(Q().FieldByName(c).IsNull()) << c;
        EXPECT_DOUBLE_EQ(Q().FieldByName(c).AsFloat(), 0.0) << c;
    }
    Q().Cancel();
}

// Both refusals are tried on one pending record, since a refused Post leaves it in insert and its
// fields can still be changed.
TEST_F(CadastroCentrosCusto, GravacaoSemDescricaoOuComCodigoRepetido)
{
    Centro(4, "QUATRO");
    Abre();
    Q().Append();
    Q().FieldByName("CCCODIGO").SetAsInteger(4);
    Q().FieldByName("CCDESCRICAO").SetAsString("OUTRO");
    tela->Clear();
    EXPECT_ANY_THROW(Q().Post());
    EXPECT_EQ(tela->LastMessage(), "Código já cadastrado. Gravação abortada, para continuar selecione outro código e "
                                   "tente novamente.");
    // A free code takes the repeated-code rule out of the way, so the missing description is what
    // stops this Post.
    Q().FieldByName("CCCODIGO").SetAsInteger(8);
    Q().FieldByName("CCDESCRICAO").Clear();
    tela->Clear();
    EXPECT_ANY_THROW(Q().Post());
    EXPECT_EQ(tela->LastMessage(), "Descrição não informada. Gravação abortada");
    Q().Cancel();
    // Counts both codes tried: the seeded 4 gives 1, and a refused record that got through would
    // make it 2.
    EXPECT_EQ(Conta("AUGC19CC", "where CCCODIGO in (4, 8)"), 1);
}

} // namespace
