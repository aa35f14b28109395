// The customer record taken case by case as a clerk meets it: what a new customer starts with, what typing in
// a field stores or refuses, what saving writes and refuses, what deleting clears, and the smaller services
// around the record (linked customers, due-date tables, groups, quick registration, consumer codes, e-mails,
// the fiscal-bookkeeping checks).
#include "BancoParceiros.h"
#include "core/uExcecao.h"
#include "partners/uSPED.h"
#include "platform/db/db.h"
#include "platform/os/Protect.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// Fixture for the customer record. A test opens a new or a stored customer, assigns fields
// (SetAsString for a value set by the program, SetText for one typed by the clerk), then saves or
// deletes. Much of the behaviour runs at the assignment itself, so answers to questions and
// passwords must be queued on tela before the line that provokes them.
class CasosCliente : public BancoParceiros {
public:
    db::Query& q() { return P().quCliente; }
    db::Field& F(const char* nome) { return q().FieldByName(nome); }
    void Novo()
    {
        // An empty code loads no particular customer; it only makes the dataset ready for Append.
        P().CarregaCliente("");
        q().Append();
    }
    // Opens one stored customer. The ASSERT leaves only this helper when the code is not found,
    // and the test body goes on, so a failure here can bring further failures after it.
    void Abre(const QString& codigo)
    {
        P().CarregaCliente(codigo);
        ASSERT_EQ(q().RecordCount(), 1) << codigo.toStdString();
    }
    // Returns false for EAbort alone. A test that gets false therefore also knows that the failure
    // was turned into an abort, and that no other kind of exception escaped from Post.
    bool Salva()
    {
        try {
            q().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    // Same contract as Salva, for Delete. Questions and passwords of the deletion have to be
    // scripted before the call.
    bool Exclui()
    {
        try {
            q().Delete();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    // The messages shown, one line each ("\n" kept inside a message).
    QStringList Mensagens() { return tela->MessageTexts(); }
    // Needs the whole message to match; for a message whose ending varies, use MostrouComeco.
    bool Mostrou(const QString& texto) { return Mensagens().contains(texto); }
    // Compares only the beginning. It serves the "Falha ao salvar cliente" message, which is
    // checked without fixing the text that follows.
    bool MostrouComeco(const QString& comeco)
    {
        for (const QString& m : Mensagens())
            if (m.startsWith(comeco))
                return true;
        return false;
    }
    QString UltimaPergunta()
    {
        // Walks from the newest prompt to the oldest. The index is compared before it is lowered,
        // so the body sees size - 1 down to 0, and an empty history never enters the loop.
        for (auto i = tela->History().size(); i-- > 0;)
            if (tela->History()[i].kind == ui::PromptKind::Question)
                return tela->History()[i].text;
        return {};
    }
    QStringList BotoesUltimaPergunta()
    {
        for (auto i = tela->History().size(); i-- > 0;)
            if (tela->History()[i].kind == ui::PromptKind::Question)
                return tela->History()[i].buttons;
        return {};
    }
    // Reads the table and not the dataset, so it shows what was really stored and not what is
    // being edited. A null column comes back as an empty text, so the two cannot be told apart
    // here.
    QString Coluna(const QString& codigo, const QString& coluna)
    {
        return Valor("select " + coluna + " from AUGC0301 where CODIGO_CLIENTE = '" + codigo + "'").toString();
    }
};

// ---------------------------------------------------------------- a new customer

TEST_F(CasosCliente, NovoClienteComecaComOsValoresDoCadastro)
{
    // CLDEFAULT "N": nothing is copied from another customer.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
    Novo();
    // The registration date is kept twice: as text with a two-digit year here, and as a real date
    // in CLDATACADASTRO.
    EXPECT_EQ(F("DATA_CADASTRO").AsString(), QDate::currentDate().toString("dd/MM/yy"));
    EXPECT_EQ(F("CLDATACADASTRO").AsDate(), QDate::currentDate());
    // The bound was taken two seconds early, so a timestamp cut to whole seconds still passes.
    EXPECT_GE(F("UGMODIFICADO").AsDateTime(), antes);
    for (const char* zero : {"LIMITE_CREDITO", "ALUGUEL", "RENDA", "CLCOMISSAO", "CLDESCONTO", "CLPERIODOCONTATO",
                             "CLPERIODOCONTATOOUT", "CLPONTUACAO"}) {
        // Tells a stored zero from a column left empty, which the numeric comparison alone might
        // not do.
        EXPECT_FALSE(F(zero).IsNull()) << zero;
        EXPECT_EQ(F(zero).AsFloat(), 0.0) << zero;
    }
    EXPECT_EQ(F("CLDIARIOAUXILIAR").AsString(), "S");
    EXPECT_EQ(F("CLSIMPLES").AsString(), "N");
    EXPECT_EQ(F("CLPAIS").AsString(), "BRASIL");
    EXPECT_EQ(F("LOCAL_EMPRESA").AsString(), "01");
    EXPECT_EQ(F("TIPO_CLIENTE").AsString(), "");
}

TEST_F(CasosCliente, CopiaDoUltimoCadastradoTomaAMaiorDataEmTextoDiaPrimeiro)
{
    // DATA_CADASTRO is "dd/mm/yy" text: "31/01/20" sorts above "01/12/25", so the 2020 customer is the "last";
    // between the two "31/01/20" the greater code wins.
    GravaCliente("00001", "UM", "DATA_CADASTRO, CLDIARIOAUXILIAR, TIPO_PAGAMENTO, CONTA_CONTABIL",
                 "'31/01/20', 'N', 'B', '1.1.01'");
    GravaCliente("00002", "DOIS", "DATA_CADASTRO, CLDIARIOAUXILIAR, TIPO_PAGAMENTO, CONTA_CONTABIL",
                 "'01/12/25', 'S', 'D', '2.2.02'");
    GravaCliente("00003", "TRES", "DATA_CADASTRO, CLDIARIOAUXILIAR, TIPO_PAGAMENTO, CONTA_CONTABIL",
                 "'31/01/20', 'N', 'R', '3.3.03'");
    // Both settings switch the copying on and must give the same result.
    for (const char* modo : {"C", "2"}) {
        Empresa(QString("CLDEFAULT = '%1'").arg(modo));
        Novo();
        // "N" differs from the "S" a new customer gets without copying, so it proves that a copy
        // took place. The "R" and "3.3.03" below exist only in customer 00003, so they prove which
        // one was copied.
        EXPECT_EQ(F("CLDIARIOAUXILIAR").AsString(), "N") << modo;
        EXPECT_EQ(F("TIPO_PAGAMENTO").AsString(), "R") << modo;
        EXPECT_EQ(F("CONTA_CONTABIL").AsString(), "3.3.03") << modo;
        // Drops the unsaved row so that the second setting starts from a fresh one.
        q().Cancel();
    }
}

// ---------------------------------------------------------------- display texts

struct CasoTexto {
    const char* nome;
    const char* campo;
    const char* valor;
    const char* texto;
};
// Pairs a stored code with the text shown for it; the fixture supplies the record and the
// parameter supplies the field.
class TextosCliente : public CasosCliente, public ::testing::WithParamInterface<CasoTexto> {};

TEST_P(TextosCliente, MostraOTextoSemMudarOValor)
{
    Novo();
    F(GetParam().campo).SetAsString(QString::fromUtf8(GetParam().valor));
    // The two checks belong together. The display text is derived for showing, and the stored code
    // must remain what was set, since it is the code that other rules compare.
    EXPECT_EQ(F(GetParam().campo).DisplayText(), QString::fromUtf8(GetParam().texto));
    EXPECT_EQ(F(GetParam().campo).AsString(), QString::fromUtf8(GetParam().valor));
}
// Unknown codes behave in two ways: TIPO_PAGAMENTO "Q" is shown as it is, while "X" in
// CLENVIOMENSAGEM, CLSEXO and CLVENDIDO shows nothing. Texts are compared to the letter, spaces
// and dashes included.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextosCliente,
    ::testing::Values(CasoTexto{"pagamento_deposito", "TIPO_PAGAMENTO", "T", "T - Depósito em Carteira"},
                      CasoTexto{"pagamento_nao_protestar", "TIPO_PAGAMENTO", "N", "N - Bol. Não Protestar"},
                      CasoTexto{"pagamento_outro", "TIPO_PAGAMENTO", "Q", "Q"},
                      CasoTexto{"tipo_irrecuperavel", "TIPO_CLIENTE", "I", "I - Irrecuperável"},
                      CasoTexto{"tipo_especial_contrato", "TIPO_CLIENTE", "V", "V - Especial/Contrato"},
                      CasoTexto{"estado_civil_viuvo", "ESTADO_CIVIL", "4", "4 - Viúvo"},
                      CasoTexto{"estado_civil_solteiro", "ESTADO_CIVIL", "1", "1- Solteiro"},
                      CasoTexto{"simples_sim", "CLSIMPLES", "S", "Sim"},
                      CasoTexto{"sms_outro", "CLENVIOMENSAGEM", "X", ""},
                      CasoTexto{"sexo_feminino", "CLSEXO", "F", "Feminino"},
                      CasoTexto{"sexo_outro", "CLSEXO", "X", ""},
                      CasoTexto{"frete_fob", "CLTIPOFRETE", "2", "FOB"},
                      CasoTexto{"vendido_empresa", "CLVENDIDO", "E", "Empresa"},
                      CasoTexto{"vendido_outro", "CLVENDIDO", "X", ""},
                      CasoTexto{"vinculo_indireto", "CLVINCULO", "I", "Indireto"},
                      CasoTexto{"servico_conjugada", "CLNFFILIALSERVICO", "C", "Conjugada"},
                      CasoTexto{"servico_individual", "CLNFFILIALSERVICO", "I", "Individual Peças/Serviços"},
                      CasoTexto{"dia_util", "CLDIASEMANA", "D", "D - Dia Útil"}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- typing into fields

struct CasoDocumento {
    const char* nome;
    // Goes into the company's CLDEFAULT; "V" turns the test of the number off and "N" leaves it
    // on.
    const char* cldefault;
    const char* tipoCliente;
    // Chooses which test applies: "J" for a CNPJ, "F" for a CPF. With neither, the typed number is
    // refused.
    const char* pessoa;
    const char* digitado;
    // false means that the field keeps its former value and the typed one is dropped.
    bool gravado;
};
class DocumentoDigitado : public CasosCliente, public ::testing::WithParamInterface<CasoDocumento> {};

TEST_P(DocumentoDigitado, GuardaSoONumeroQueOTesteAceita)
{
    const CasoDocumento& c = GetParam();
    Empresa(QString("CLDEFAULT = '%1'").arg(c.cldefault));
    Novo();
    F("TIPO_CLIENTE").SetAsString(c.tipoCliente);
    F("PESSOA_FISICAOUJURIDICA").SetAsString(c.pessoa);
    // SetAsString does not go through the test for typed text, so it can plant a value that is no
    // document at all. If the typed number is refused, this marker is what remains.
    F("CGC_CNPJ").SetAsString("ANTERIOR");
    F("CGC_CNPJ").SetText(c.digitado);
    EXPECT_EQ(F("CGC_CNPJ").AsString(), c.gravado ? QString(c.digitado) : QString("ANTERIOR"));
}
// Worked digits: for 11.222.333/0001 the first weighted sum is 102, which leaves 3 when divided by
// 11, and 11 - 3 gives 8; the second is 120, leaving 10, which gives 1. For 111.444.777 the sums
// 162 and 204 leave 8 and 6, which give 3 and 5. A right CPF is still refused for "J", because the
// kind of person picks the test. CLDEFAULT "V" and customer type "8" accept whatever is typed.
INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentoDigitado,
    ::testing::Values(
        // 11.222.333/0001-81 and 111.444.777-35 carry right check digits; the "...82" and "...36" do not.
        CasoDocumento{"cnpj_valido", "N", "1", "J", "11.222.333/0001-81", true},
        CasoDocumento{"cnpj_errado", "N", "1", "J", "11.222.333/0001-82", false},
        CasoDocumento{"tipo_em_minuscula", "N", "1", "j", "11.222.333/0001-81", true},
        CasoDocumento{"cpf_valido", "N", "1", "F", "111.444.777-35", true},
        CasoDocumento{"cpf_errado", "N", "1", "F", "111.444.777-36", false},
        CasoDocumento{"cpf_em_pessoa_juridica", "N", "1", "J", "111.444.777-35", false},
        CasoDocumento{"sem_tipo_de_pessoa", "N", "1", "", "11.222.333/0001-81", false},
        CasoDocumento{"nao_validar_cnpj", "V", "1", "J", "11.222.333/0001-82", true},
        CasoDocumento{"prospecto", "N", "8", "J", "qualquer coisa", true}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosCliente, CpfDoConjugeSegueOTipoDePessoaMesmoSemValidarCnpj)
{
    // CLDEFAULT "V" and a prospect do not switch the spouse's test off.
    Empresa("CLDEFAULT = 'V'");
    Novo();
    F("TIPO_CLIENTE").SetAsString("8");
    F("PESSOA_FISICAOUJURIDICA").SetAsString("F");
    F("CPF_CONJUGE").SetText("111.444.777-36");
    // The field was empty before, so a refused number leaves it null.
    EXPECT_TRUE(F("CPF_CONJUGE").IsNull());
    F("CPF_CONJUGE").SetText("111.444.777-35");
    EXPECT_EQ(F("CPF_CONJUGE").AsString(), "111.444.777-35");
}

TEST_F(CasosCliente, FreteDigitadoSoAceitaCifEFobExatos)
{
    Novo();
    F("CLTIPOFRETE").SetText("FOB");
    EXPECT_EQ(F("CLTIPOFRETE").AsString(), "2");
    // The lower-case text is not recognised and the field keeps "2" from the line before. That is
    // why FOB is typed first: on an empty field a refusal would look different from a kept value.
    F("CLTIPOFRETE").SetText("cif");
    EXPECT_EQ(F("CLTIPOFRETE").AsString(), "2");
    F("CLTIPOFRETE").SetText("CIF");
    EXPECT_EQ(F("CLTIPOFRETE").AsString(), "1");
}

TEST_F(CasosCliente, FilialDeFaturamentoGanhaZeroEPrecisaExistir)
{
    Novo();
    // The blanks are trimmed and a zero is put in front, so " 1 " is looked up and stored as "01".
    F("CLFILIALFATURAMENTO").SetText(" 1 ");
    EXPECT_EQ(F("CLFILIALFATURAMENTO").AsString(), "01");
    EXPECT_TRUE(Mensagens().isEmpty());
    F("CLFILIALFATURAMENTO").SetText("7");
    // An unknown branch empties the field; the "01" accepted before does not come back. This
    // differs from a refused document number, where the former value stays.
    EXPECT_EQ(F("CLFILIALFATURAMENTO").AsString(), "");
    EXPECT_EQ(tela->LastMessage(), "Esta Filial não existe na base de dados.");
}

TEST_F(CasosCliente, DescontoDigitadoPrecisaSerNumero)
{
    Novo();
    // A known value to start from, so that the check after the abort can show it was kept.
    F("CLDESCONTO").SetAsFloat(5);
    EXPECT_THROW(F("CLDESCONTO").SetText("abc"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Valor informado não trata-se de um número real.");
    EXPECT_EQ(F("CLDESCONTO").AsFloat(), 5.0);
    // Typing nothing is not an error: it stores 0 and not null.
    F("CLDESCONTO").SetText("");
    EXPECT_FALSE(F("CLDESCONTO").IsNull());
    EXPECT_EQ(F("CLDESCONTO").AsFloat(), 0.0);
}

// ---------------------------------------------------------------- changes of fields

TEST_F(CasosCliente, MudarNomeDeClienteGravadoDeixaAuditoriaMesmoCancelando)
{
    GravaCliente("00001", "ANTIGO");
    Abre("00001");
    // Edit is needed here and is part of the case: the audit applies to a customer that already
    // exists.
    q().Edit();
    F("NOME").SetAsString("NOVO");
    q().Cancel();
    // The line is written when the name is assigned, so Cancel undoes the name but not the audit.
    // Comparing the whole list also proves that the change left exactly one line.
    EXPECT_EQ(Auditoria(), QStringList{"Alterou Cliente, dado: Nome|Inf. Anterior: ANTIGO|AUGC0301|00001"});
    EXPECT_EQ(Coluna("00001", "NOME"), "ANTIGO");
}

TEST_F(CasosCliente, MudarNomeNaInclusaoNaoAudita)
{
    Novo();
    // During insertion there is no earlier value to record, so neither the name nor the seller
    // leaves a line.
    F("NOME").SetAsString("NOVO");
    F("CODIGO_REPRESENTACAO").SetAsString("00001");
    EXPECT_TRUE(Auditoria().isEmpty());
}

TEST_F(CasosCliente, TabelaDeVencimentoPedeASenhaDoCliente)
{
    // The setting holds a hash and not the password, so the test has to store it through the same
    // function.
    Empresa("SENHACLIENTE = '" + os::HashPassword("123") + "'");
    GravaCliente("00001", "UM", "TABELA_VENCIMENTO", "'001'");
    Abre("00001");
    q().Edit();
    tela->AnswerPassword("999");
    // The password is asked for at the assignment. A wrong one aborts before the new table is
    // taken, and the record stays in edit, ready for the second try.
    EXPECT_THROW(F("TABELA_VENCIMENTO").SetAsString("002"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    tela->AnswerPassword("123");
    F("TABELA_VENCIMENTO").SetAsString("002");
    EXPECT_EQ(F("TABELA_VENCIMENTO").AsString(), "002");
    // The audit line names the earlier table, 001, so it also shows that the failed first attempt
    // did not change the value.
    EXPECT_TRUE(Auditoria().contains(
        "Alterou Cliente, dado: Código da Tabela de Vencimento|Inf. Anterior: 001|AUGC0301|"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(CasosCliente, TabelaDeVencimentoSemValorAnteriorNaoAudita)
{
    GravaCliente("00001", "UM");
    Abre("00001");
    q().Edit();
    F("TABELA_VENCIMENTO").SetAsString("002");   // no password stored: no prompt
    EXPECT_TRUE(Auditoria().isEmpty()) << Auditoria().join("\n").toStdString();
}

TEST_F(CasosCliente, CodigoDaCidadeTrazNomeMantenedorEEstado)
{
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, CLMANTENEDOR) values ('0010', 'LONDRINA', 'PR', '00007')");
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, CLMANTENEDOR) values ('0011', 'SEM ESTADO', ' ', '00008')");
    Novo();
    // Setting the city's code alone fills in name, keeper and state at once, without a save.
    F("RCCODIGO").SetAsString("0010");
    EXPECT_EQ(F("CIDADE").AsString(), "LONDRINA");
    EXPECT_EQ(F("CLMANTENEDOR").AsString(), "00007");
    EXPECT_EQ(F("ESTADO").AsString(), "PR");
    F("RCCODIGO").SetAsString("0011");   // a blank state keeps the one there
    EXPECT_EQ(F("CIDADE").AsString(), "SEM ESTADO");
    EXPECT_EQ(F("ESTADO").AsString(), "PR");
    F("RCCODIGO").SetAsString("9999");   // missing: city and keeper emptied, state kept
    EXPECT_EQ(F("CIDADE").AsString(), "");
    EXPECT_EQ(F("CLMANTENEDOR").AsString(), "");
    EXPECT_EQ(F("ESTADO").AsString(), "PR");
}

TEST_F(CasosCliente, OutroRamoLimpaOSubRamo)
{
    GravaCliente("00001", "UM", "RAMO, RACODIGOSUBRAMO", "'0001', '001'");
    Abre("00001");
    q().Edit();
    // Assigning the value that is already there is not a change, so the sub-branch survives. It is
    // cleared only when the branch really becomes another one.
    F("RAMO").SetAsString("0001");
    EXPECT_EQ(F("RACODIGOSUBRAMO").AsString(), "001");
    F("RAMO").SetAsString("0002");
    EXPECT_EQ(F("RACODIGOSUBRAMO").AsString(), "");
}

// Fixture for making a customer inactive, which is what setting TIPO_CLIENTE to "5" does. It
// leaves customer 00001 open in edit, with instalments that separate the open ones from the paid
// one and from another customer's.
class InativacaoCliente : public CasosCliente {
public:
    void SetUp() override
    {
        CasosCliente::SetUp();
        GravaCliente("00001", "FULANO");
        GravaCliente("00002", "OUTRO");
        // Two open instalments of 00001, one paid one ("L") and one of another customer.
        Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, SITUACAO_DOCUMENTO) "
                "values ('00001', '000001', 1, '01', null)");
        // An empty status counts as open just like the null of the row before, so together they
        // make the 2 documents named in the question.
        Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, SITUACAO_DOCUMENTO) "
                "values ('00001', '000001', 2, '01', '')");
        Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, SITUACAO_DOCUMENTO) "
                "values ('00001', '000002', 1, '01', 'L')");
        // This row is open too, but belongs to 00002. A deletion that did not filter by customer
        // would take it along.
        Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL) "
                "values ('00002', '000003', 1, '01')");
        // The record is opened after the rows are in, and put in edit, so that a test needs only
        // to assign the type.
        Abre("00001");
        q().Edit();
    }
};

TEST_F(InativacaoCliente, SimSimApagaSoAsParcelasEmAberto)
{
    // Both answers must be queued first, because the assignment on the next line asks both
    // questions.
    tela->AnswerQuestion("Sim").AnswerQuestion("Sim");
    F("TIPO_CLIENTE").SetAsString("5");
    // An assertion that stops the test, since the lines below index the history and would
    // otherwise read past its end.
    ASSERT_GE(tela->History().size(), 2);
    EXPECT_EQ(tela->History()[0].text, "O cliente \"FULANO\"  possui 2 documentos em aberto no contas a receber. "
                                       "Deseja excluir essas parcelas?");
    EXPECT_EQ(tela->History()[0].buttons, (QStringList{"Sim", "Não"}));
    EXPECT_EQ(tela->History()[1].text, "Atenção, não será possível recuperar as contas a receber após a exclusão "
                                       "desses documentos. Tem certeza de que deseja continuar?");
    q().Post();
    // Of the three rows of 00001 the one marked "L" is left, as paid instalments are not touched.
    EXPECT_EQ(Conta("ACRC5001", "where CODIGO_CLIENTE = '00001'"), 1);
    EXPECT_EQ(Conta("ACRC5001", "where CODIGO_CLIENTE = '00002'"), 1);
    EXPECT_TRUE(Auditoria().contains("Deletou Contas a Receber em Aberto|Cliente:00001 quando inativado|ACRC5001|"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(InativacaoCliente, NaoNaSegundaPerguntaMantemAsParcelasEOTipo)
{
    // The second "Não" withdraws the deletion only. The change of type goes on, so the customer
    // ends up inactive with the 3 instalments still there.
    tela->AnswerQuestion("Sim").AnswerQuestion("Não");
    F("TIPO_CLIENTE").SetAsString("5");
    q().Post();
    EXPECT_EQ(Conta("ACRC5001", "where CODIGO_CLIENTE = '00001'"), 3);
    EXPECT_EQ(Coluna("00001", "TIPO_CLIENTE"), "5");
}

TEST_F(InativacaoCliente, SenhaErradaDeExclusaoDeReceberNaoApagaNada)
{
    Empresa("SENHAEXCLUSAORECEBER = '" + os::HashPassword("abc") + "'");
    // The password comes after both questions, so the three answers are used in this order.
    tela->AnswerQuestion("Sim").AnswerQuestion("Sim").AnswerPassword("xyz");
    // A wrong password aborts the assignment itself, unlike a "Não", which lets the new type
    // through.
    EXPECT_THROW(F("TIPO_CLIENTE").SetAsString("5"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    EXPECT_EQ(Conta("ACRC5001", "where CODIGO_CLIENTE = '00001'"), 3);
}

TEST_F(CasosCliente, InativarClienteSemParcelasNaoPergunta)
{
    GravaCliente("00001", "UM");
    Abre("00001");
    q().Edit();
    F("TIPO_CLIENTE").SetAsString("5");   // an unscripted question would fail the test
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(CasosCliente, DataDaUltimaCompraFicaVaziaForaDasJanelasDeCliente)
{
    GravaCliente("00001", "UM");
    // The customer does have a sale, so the empty field below cannot be put down to a lack of
    // purchases.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA) "
            "values ('000010', '1', '01', '00001', '101', '03/10/2026', 'S')");
    Abre("00001");
    EXPECT_EQ(F("DataUltimaCompra").AsString(), "");
}

TEST_F(CasosCliente, SenhaDaWebNuncaFicaEmTextoClaro)
{
    Novo();
    F("NOME").SetAsString("WEB");
    F("CLWEBSENHA").SetText("segredo1");   // typed in the window
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    // The row is found by name because the code was left blank and is given out by the save.
    const QString gravada = Valor("select CLWEBSENHA from AUGC0301 where NOME = 'WEB'").toString();
    EXPECT_FALSE(gravada.isEmpty());
    EXPECT_NE(gravada, "segredo1");
    // Goes beyond the inequality above: the typed text must not appear inside a longer stored
    // value either.
    EXPECT_FALSE(gravada.contains("segredo1"));
}

// ---------------------------------------------------------------- saving

TEST_F(CasosCliente, CodigoVazioTomaOProximoLivreEFicaSoLeitura)
{
    // The codes 00001 and 00003 leave a gap at 00002. The first save passes it over and takes
    // 00004, the second is told to use it.
    GravaCliente("00001", "UM");
    GravaCliente("00003", "TRES");
    Novo();
    F("NOME").SetAsString("SEM LACUNA");
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "00004");   // the greatest plus one
    // Once the row is saved its code can no longer be edited.
    EXPECT_TRUE(F("CODIGO_CLIENTE").ReadOnly);
    // The option is read at the next save, so changing it between the two records is enough to
    // switch the way codes are chosen.
    Empresa("CLCODIGOLACUNA = 'S'");
    Novo();
    F("NOME").SetAsString("NA LACUNA");
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    EXPECT_EQ(Coluna("00002", "NOME"), "NA LACUNA");        // the first gap
}

TEST_F(CasosCliente, CodigoRepetidoNaInclusaoRecusaComAsDuasMensagens)
{
    GravaCliente("00001", "UM");
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00001");
    F("NOME").SetAsString("DOIS");
    EXPECT_FALSE(Salva());
    // Two messages are expected: this one gives the cause, and the general one below reports that
    // the save failed.
    EXPECT_TRUE(Mostrou("Código já cadastrado. Gravação abortada, para continuar selecione outro código e tente "
                        "novamente."))
        << Mensagens().join("\n").toStdString();
    EXPECT_TRUE(MostrouComeco("Falha ao salvar cliente")) << Mensagens().join("\n").toStdString();
    // The refused record stays in insertion with the typed name, so the clerk can choose another
    // code without entering everything again.
    EXPECT_EQ(q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(F("NOME").AsString(), "DOIS");
    EXPECT_EQ(Coluna("00001", "NOME"), "UM");
}

TEST_F(CasosCliente, GravarMontaOEnderecoEPreencheOQueFalta)
{
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00005");
    F("NOME").SetAsString("ENDERECO");
    F("CLENDERECO").SetAsString("RUA A");
    F("CLENDNUMERO").SetAsString("10");
    F("CLENDCOMPLEMENTO").SetAsString("FUNDOS");
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    // The address is joined from its parts on saving: street, comma and number, then a dash and
    // the complement. The two spaces after the dash belong to the stored form.
    EXPECT_EQ(Coluna("00005", "ENDERECO"), "RUA A, 10 -  FUNDOS");
    // The kind of person was not given, and the save fills in "J".
    EXPECT_EQ(Coluna("00005", "PESSOA_FISICAOUJURIDICA"), "J");
    // The column holds a time as well, so it is cast to a date before it is compared with today.
    EXPECT_EQ(Valor("select cast(CLDATAALTERACAO as date) from AUGC0301 where CODIGO_CLIENTE = '00005'").toDate(),
              QDate::currentDate());
}

TEST_F(CasosCliente, SemRuaDaNotaOEnderecoFicaComoDigitado)
{
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00005");
    F("ENDERECO").SetAsString("AV. B 20");
    // A number alone does not start the joining. With CLENDERECO empty, ENDERECO keeps "AV. B 20"
    // and does not gain a second 20.
    F("CLENDNUMERO").SetAsString("20");
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    EXPECT_EQ(Coluna("00005", "ENDERECO"), "AV. B 20");
}

// One save under one setting of UGCNPJOBRIGATORIO, given in regra. pais, tipo, cnpj and telefone
// are assigned as they stand, and an empty text leaves the value out.
struct CasoObrigatorio {
    const char* nome;
    const char* regra;
    const char* pais;
    const char* tipo;
    const char* cnpj;
    const char* telefone;
    const char* mensagem;   // "" = saved
};
class DocumentoObrigatorio : public CasosCliente, public ::testing::WithParamInterface<CasoObrigatorio> {};

TEST_P(DocumentoObrigatorio, RecusaOuGravaPelaRegraDaEmpresa)
{
    const CasoObrigatorio& c = GetParam();
    Empresa(QString("UGCNPJOBRIGATORIO = '%1'").arg(c.regra));
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00009");
    F("NOME").SetAsString("REGRA");
    F("CLPAIS").SetAsString(c.pais);
    F("TIPO_CLIENTE").SetAsString(c.tipo);
    F("CGC_CNPJ").SetAsString(c.cnpj);
    // Street and postal code are always given, so in the cases that complain about address, postal
    // code or telephone the telephone is what is lacking.
    F("ENDERECO").SetAsString("RUA A, 1");
    F("CEP").SetAsString("86000000");
    F("TELEFONE1").SetAsString(c.telefone);
    const bool gravou = Salva();
    const QString msg = QString::fromUtf8(c.mensagem);
    if (msg.isEmpty()) {
        EXPECT_TRUE(gravou) << Mensagens().join("\n").toStdString();
        EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00009'"), 1);
    } else {
        EXPECT_FALSE(gravou);
        EXPECT_TRUE(Mostrou(msg)) << Mensagens().join("\n").toStdString();
        // Each refusal must also show the general message of a failed save, not only its own
        // reason.
        EXPECT_TRUE(MostrouComeco("Falha ao salvar cliente")) << Mensagens().join("\n").toStdString();
        EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00009'"), 0);
    }
}
// Under "S" the number is demanded for a country that is blank, "BR" or "BRASIL"; the comparison
// minds capitals, so "bra" passes as foreign. Customers of type "8" or "5" are exempt. "X" accepts
// an empty number and one made of zeros. "E" and "2" ask for address, postal code and telephone,
// though under "E" an inactive customer without a telephone is still saved. "N" demands nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentoObrigatorio,
    ::testing::Values(
        CasoObrigatorio{"s_sem_cnpj", "S", "BRASIL", "1", "", "4333334444", "CNPJ/CPF não informado! Não é possível prosseguir."},
        CasoObrigatorio{"s_pais_vazio_conta_como_brasil", "S", "", "1", "", "4333334444",
                        "CNPJ/CPF não informado! Não é possível prosseguir."},
        CasoObrigatorio{"s_sigla_br", "S", "BR", "1", "", "4333334444", "CNPJ/CPF não informado! Não é possível prosseguir."},
        CasoObrigatorio{"s_argentina", "S", "ARGENTINA", "1", "", "", ""},
        CasoObrigatorio{"s_bra_minusculo_e_estrangeiro", "S", "bra", "1", "", "", ""},
        CasoObrigatorio{"s_prospecto", "S", "BRASIL", "8", "", "", ""},
        CasoObrigatorio{"s_inativo", "S", "BRASIL", "5", "", "", ""},
        CasoObrigatorio{"x_zeros_opcional", "X", "BRASIL", "1", "00.000.000/0000-00", "", ""},
        CasoObrigatorio{"x_vazio_opcional", "X", "BRASIL", "1", "", "", ""},
        CasoObrigatorio{"e_sem_telefone", "E", "BRASIL", "1", "11.222.333/0001-81", "",
                        "Endereço, cep ou telefone inválidos. Gravação abortada!"},
        CasoObrigatorio{"e_com_telefone", "E", "BRASIL", "1", "11.222.333/0001-81", "4333334444", ""},
        CasoObrigatorio{"e_inativo_sem_telefone", "E", "BRASIL", "5", "", "", ""},
        CasoObrigatorio{"dois_sem_telefone", "2", "BRASIL", "1", "11.222.333/0001-81", "",
                        "Endereço, cep ou telefone inválidos. Gravação abortada!"},
        CasoObrigatorio{"n_nada", "N", "BRASIL", "1", "", "", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosCliente, CepEmBrancoNaRegraDeEnderecoRecusa)
{
    // Street, number and telephone are filled in below and the postal code is not, which isolates
    // the part that the table of cases always supplies.
    Empresa("UGCNPJOBRIGATORIO = 'E'");
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00009");
    F("CGC_CNPJ").SetAsString("11.222.333/0001-81");
    F("ENDERECO").SetAsString("RUA A, 1");
    F("TELEFONE1").SetAsString("4333334444");
    EXPECT_FALSE(Salva());
    EXPECT_TRUE(Mostrou("Endereço, cep ou telefone inválidos. Gravação abortada!"))
        << Mensagens().join("\n").toStdString();
}

// One answer to the question about a repeated number, under one rule. gravado says whether the
// save should go through after it.
struct CasoRepetido {
    const char* nome;
    const char* regra;
    const char* resposta;
    bool gravado;
    const char* mensagem;   // shown after the answer, "" none
};
class CnpjRepetido : public CasosCliente, public ::testing::WithParamInterface<CasoRepetido> {};

TEST_P(CnpjRepetido, PerguntaEDecidePelaRegra)
{
    const CasoRepetido& c = GetParam();
    Empresa(QString("UGCNPJOBRIGATORIO = '%1'").arg(c.regra));
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00002");
    F("NOME").SetAsString("SEGUNDO");
    // The number is assigned while no other customer has it yet, so the check made on assignment
    // finds nothing and asks nothing. The question is then left for the save.
    F("CGC_CNPJ").SetAsString("11.222.333/0001-81");
    // The other customer is stored meanwhile (the check reads committed rows): the save finds it.
    GravaCliente("00001", "PRIMEIRO", "CGC_CNPJ", "'11.222.333/0001-81'");
    // The second argument pins the wording, in which the other customer's code and name have to
    // appear.
    tela->AnswerQuestion(c.resposta, "CNPJ/CPF do Cliente já cadastrado para 00001-PRIMEIRO . Deseja continuar?");
    // Under "S" a first "Sim" is not enough, since a second confirmation follows. It is queued
    // only for that case, because an answer nobody asks for would be left over.
    if (QString(c.regra) == "S" && QString(c.resposta) == "Sim")
        tela->AnswerQuestion("Sim", "CNPJ/CPF já cadastrado! Tem certeza de que deseja prosseguir?");
    const bool gravou = Salva();
    EXPECT_EQ(gravou, c.gravado) << Mensagens().join("\n").toStdString();
    // Rule "B" does not offer to open the other customer; the remaining rules do.
    const QStringList botoes = QString(c.regra) == "B" ? QStringList{"Sim", "Não"}
                                                       : QStringList{"Sim", "Não", "Abrir Cliente"};
    ASSERT_FALSE(tela->History().isEmpty());
    EXPECT_EQ(tela->History()[0].buttons, botoes);
    if (*c.mensagem) {
        EXPECT_TRUE(Mostrou(QString::fromUtf8(c.mensagem))) << Mensagens().join("\n").toStdString();
    }
    // Counts the row in the table, so the outcome does not rest on the return value of Post alone.
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00002'"), c.gravado ? 1 : 0);
}
// "R", "X" and "B" refuse the repeated number even when the clerk says "Sim", with a message. "N"
// and "S" leave the decision to the clerk. A "Não" ends the save without any further text to
// check.
INSTANTIATE_TEST_SUITE_P(
    Casos, CnpjRepetido,
    ::testing::Values(
        CasoRepetido{"r_sim_recusa", "R", "Sim", false, "Não é possível salvar cliente com CNPJ já existente!"},
        CasoRepetido{"x_sim_recusa", "X", "Sim", false, "Não é possível salvar cliente com CNPJ já existente!"},
        CasoRepetido{"b_sim_recusa", "B", "Sim", false, "Não é possível salvar cliente com CNPJ já existente!"},
        CasoRepetido{"b_nao_recusa", "B", "Não", false, ""},
        CasoRepetido{"n_sim_aceita", "N", "Sim", true, ""},
        CasoRepetido{"n_nao_recusa", "N", "Não", false, ""},
        CasoRepetido{"s_sim_e_sim_aceita", "S", "Sim", true, ""}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosCliente, AbrirClienteDoCnpjRepetidoMostraOOutro)
{
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00002");
    F("CGC_CNPJ").SetAsString("11.222.333/0001-81");
    // Stored after the number was assigned, as in the cases above, so that the question comes up
    // during the save.
    GravaCliente("00001", "PRIMEIRO", "CGC_CNPJ", "'11.222.333/0001-81'");
    tela->AnswerQuestion("Abrir Cliente");
    EXPECT_FALSE(Salva());
    // Lets queued work run before the dataset is looked at, since the other customer may be
    // brought up only after the aborted save has unwound.
    QCoreApplication::processEvents();
    // The new record has been given up, and the dataset now shows the customer who already had the
    // number.
    EXPECT_EQ(q().State(), db::DataSetState::dsBrowse);
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "00001");
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00002'"), 0);
}

TEST_F(CasosCliente, DigitarUmCnpjRepetidoJaPergunta)
{
    // Here the other customer exists from the start, so the assignment itself meets the
    // repetition.
    GravaCliente("00001", "PRIMEIRO", "CGC_CNPJ", "'11.222.333/0001-81'");
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00002");
    tela->AnswerQuestion("Sim", "CNPJ/CPF do Cliente já cadastrado para 00001-PRIMEIRO . Deseja continuar?");
    F("CGC_CNPJ").SetAsString("11.222.333/0001-81");
    // Nothing left pending proves that the question was really asked at the assignment.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(F("CGC_CNPJ").AsString(), "11.222.333/0001-81");
    // Answering "Sim" keeps both the number and the insertion; no save has been attempted yet.
    EXPECT_EQ(q().State(), db::DataSetState::dsInsert);
}

TEST_F(CasosCliente, NumerosVaziosOuZeradosNaoContamComoRepetidos)
{
    GravaCliente("00001", "PRIMEIRO", "CGC_CNPJ", "'00.000.000/0000-00'");
    GravaCliente("00002", "SEGUNDO", "CGC_CNPJ", "'000.000.000-00'");
    Empresa("UGCNPJOBRIGATORIO = 'X'");
    // Both masks are tried, the CNPJ's and the CPF's. Each already belongs to a stored customer,
    // so a plain comparison would report a repetition.
    for (const char* numero : {"00.000.000/0000-00", "000.000.000-00"}) {
        Novo();
        F("CGC_CNPJ").SetAsString(numero);
        EXPECT_TRUE(Salva()) << numero << Mensagens().join("\n").toStdString();   // no question scripted
    }
}

TEST_F(CasosCliente, EditarClienteQueDivideONumeroComOutroPerguntaDuasVezes)
{
    // Under "S" the edited row's own number counts too: 2 rows hold it, above 1 while editing.
    Empresa("UGCNPJOBRIGATORIO = 'S'");
    GravaCliente("00001", "PRIMEIRO", "CGC_CNPJ", "'11.222.333/0001-81'");
    GravaCliente("00002", "SEGUNDO", "CGC_CNPJ", "'11.222.333/0001-81'");
    Abre("00002");
    q().Edit();
    F("NOME").SetAsString("SEGUNDO B");
    // The first question is answered with "Sim" only to reach the second, where "Não" stops the
    // save.
    tela->AnswerQuestion("Sim", "CNPJ/CPF do Cliente já cadastrado para 00001-PRIMEIRO . Deseja continuar?");
    tela->AnswerQuestion("Não", "CNPJ/CPF já cadastrado! Tem certeza de que deseja prosseguir?");
    EXPECT_FALSE(Salva());
    // Shows that both questions came up; had the second been skipped, its answer would still be
    // waiting.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Coluna("00002", "NOME"), "SEGUNDO");
}

TEST_F(CasosCliente, SimNoRepetidoComRegraRRecusaPelaContagem)
{
    // The text of the count's refusal, through the partners' shared check (rule "R", a partner being inserted).
    Empresa("UGCNPJOBRIGATORIO = 'R'");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FCNPJ_CIC) values ('00001', 'F UM', 'F', '11.222.333/0001-81')");
    // Loaded so that Append below has a dataset to work on. The shared check receives this dataset
    // as an argument.
    P().CarregaPrestador("00001");
    tela->AnswerQuestion("Sim", "CNPJ/CPF já cadastrado! Tem certeza de que deseja prosseguir?");
    // Puts the dataset in insertion. In that state the one stored supplier with the number is
    // already a repetition, whereas an edited row would count itself.
    P().quPrestador.Append();
    // "Sim" to the question does not help under rule "R": the refusal follows from the count. The
    // column and the table are arguments, which is how one check serves customers and suppliers.
    EXPECT_THROW(P().VerificaCadastroCNPJ("11.222.333/0001-81", "FCNPJ_CIC", "AUGC0501", P().quPrestador, "F", ""),
                 db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "O sistema está configurado para não aceitar CNPJ repetido.");
    // Leaves no half-made supplier in the dataset when the test ends.
    P().quPrestador.Cancel();
}

TEST_F(CasosCliente, EvolucaoDoCreditoRegistraOInicialEAAlteracao)
{
    // This setting turns on the log of credit limits tested here.
    Empresa("CLDEFAULT = 'E'");
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00001");
    F("NOME").SetAsString("CREDITO");
    F("LIMITE_CREDITO").SetAsFloat(1000);
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    // The columns are joined into one text so that a single comparison covers them all. In SQL a
    // null in such a chain makes the whole result null, so a column left unfilled fails the test
    // as well.
    EXPECT_EQ(Valor("select ACAO || '|' || FUNCAO || '|' || ID_FUNCAO || '|' || CHAVE || '|' || TABELA from ARQLOG "
                    "where ID_FUNCAO = 'L'")
                  .toString(),
              "Limite de Crédito Inicial: R$ 1.000,00|Novo Cliente|L|00001|AUGC0301");
    // The dataset still stands on the customer just saved, so the change continues on the same
    // row.
    q().Edit();
    F("LIMITE_CREDITO").SetAsFloat(1500);
    // Raising the limit from 1000 to 1500 makes the save ask for a remark. The answer is queued
    // first, and the text has to end up in OBSERVACAO.
    tela->AnswerText("cliente pediu");
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    EXPECT_EQ(Valor("select ACAO || '|' || FUNCAO || '|' || OBSERVACAO from ARQLOG where ID_FUNCAO = 'L' and "
                    "FUNCAO = 'Limite de Crédito Alterado'")
                  .toString(),
              "De R$ 1.000,00 Para R$ 1.500,00|Limite de Crédito Alterado|cliente pediu");
    bool perguntou = false;
    // Each text prompt overwrites the result, so the check concerns the last one shown, title and
    // wording together.
    for (const ui::Shown& s : tela->History())
        if (s.kind == ui::PromptKind::Text)
            perguntou = s.title == "Alteração de limite de crédito" &&
                        s.text == "Informe uma observação sobre a alteração de crédito realizada:";
    EXPECT_TRUE(perguntou);
}

TEST_F(CasosCliente, DepoisDeGravarAuditaLimiteTipoDePagamentoENome)
{
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00001");
    F("NOME").SetAsString("FULANO");
    F("TIPO_PAGAMENTO").SetAsString("B");
    F("LIMITE_CREDITO").SetAsFloat(1000);
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    // value returns an empty text for an index outside the list, so a missing audit fails the
    // comparison and does not read out of range. The limit appears here as plain 1000, without the
    // currency form used in the credit log.
    EXPECT_EQ(Auditoria().value(Auditoria().size() - 1),
              "Alterou Cliente 00001 Lim.Cred.:1000|Tipo Pgto.:B - Boleto Nome: FULANO|AUGC0301|00001");
}

TEST_F(CasosCliente, ContatoRestritoRegistraInclusaoEMudancaDeTipo)
{
    Empresa("CLCONTATORESTRITO = 'A'");
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00001");
    F("TIPO_CLIENTE").SetAsString("1");
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    // The same customer is changed after being inserted, which gives the second of the two
    // expected contact rows.
    q().Edit();
    F("TIPO_CLIENTE").SetAsString("2");
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    EXPECT_EQ(Conta("CADCOM", "where COD_CLI = '00001'"), 2);
    // The wording may sit in either column, so both are joined; coalesce keeps a null in one from
    // wiping out the other. The order in which list gathers the rows is not relied on, as the
    // checks below only look for the texts.
    const QString textos = Valor("select list(coalesce(RESUMIDA, '') || coalesce(OBSERVACAO, ''), '|') from CADCOM "
                                 "where COD_CLI = '00001'")
                               .toString();
    EXPECT_TRUE(textos.contains("CLIENTE INSERIDO NO CADASTRO TIPO 1")) << textos.toStdString();
    EXPECT_TRUE(textos.contains("ALTERADO TIPO DO CLIENTE NO CADASTRO PARA 2")) << textos.toStdString();
}

TEST_F(CasosCliente, ClienteUnidoAoFornecedorGanhaOCadastroDeFornecedor)
{
    Empresa("UGUNIRCLIFOR = 'S'");
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00001");
    F("NOME").SetAsString("UNIDO");
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    const QString fornecedor = Coluna("00001", "FOCODIGO");
    // Stops here when no supplier was linked, because the next query is built from this code.
    ASSERT_FALSE(fornecedor.isEmpty());
    EXPECT_EQ(Valor("select FNOME from AUGC0501 where FCOD = '" + fornecedor + "'").toString(), "UNIDO");
}

// ---------------------------------------------------------------- the developer tool and the sibling packages

// The event names the developer tool hears from the customer record, in order.
QStringList Eventos(const siblings::Recorder& r)
{
    QStringList nomes;
    // The event's name is looked for among all the arguments of a call, so the test does not
    // depend on its position. The fixed list decides which words count as events, and the order of
    // the calls is kept.
    for (const siblings::CallRecord& c : r.CallsOf("Mor3Cpr70", "DrvDevVerificarEvento"))
        for (const QVariant& a : c.args)
            if (a.toString().toUpper() == a.toString() && a.toString().size() > 6 &&
                QStringList{"ONNEWRECORD", "BEFOREPOST", "AFTERPOST", "BEFOREDELETE", "AFTERDELETE", "AFTERSCROLL",
                            "BEFORECLOSE"}
                    .contains(a.toString()))
                nomes << a.toString();
    return nomes;
}

TEST_F(CasosCliente, FerramentaDoDesenvolvedorOuveOsEventosDoCliente)
{
    // The recorder has to exist before the new record is begun, or the first event would go
    // unheard.
    siblings::Recorder r;
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00001");
    ASSERT_TRUE(Salva()) << Mensagens().join("\n").toStdString();
    ASSERT_TRUE(Exclui()) << Mensagens().join("\n").toStdString();
    const QStringList e = Eventos(r);
    // This loop is needed for the order checks below. indexOf gives -1 for a name that is absent,
    // and -1 would count as coming before anything.
    for (const char* nome : {"ONNEWRECORD", "BEFOREPOST", "AFTERPOST", "BEFOREDELETE", "AFTERDELETE"})
        EXPECT_TRUE(e.contains(nome)) << nome << " " << e.join(",").toStdString();
    EXPECT_LT(e.indexOf("ONNEWRECORD"), e.indexOf("BEFOREPOST"));
    EXPECT_LT(e.indexOf("BEFOREPOST"), e.indexOf("AFTERPOST"));
    EXPECT_LT(e.indexOf("BEFOREDELETE"), e.indexOf("AFTERDELETE"));
    // The earlier events are dropped, so BEFORECLOSE can only come from the Close that follows.
    r.Clear();
    q().Close();
    EXPECT_TRUE(Eventos(r).contains("BEFORECLOSE")) << Eventos(r).join(",").toStdString();
}

TEST_F(CasosCliente, FalhaDaFerramentaAntesDeGravarEUmaGravacaoQueFalhou)
{
    siblings::Recorder r;
    r.Answer("Mor3Cpr70", "DrvDevVerificarEvento", [](QVariantList& args) -> QVariant {
        for (const QVariant& a : args)
            if (a.toString() == "BEFOREPOST")
                throw std::runtime_error("ferramenta recusou");
        return {};
    });
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00001");
    // Salva catches EAbort and nothing else. A false here means that the tool's runtime_error was
    // taken up by the save and turned into an abort.
    EXPECT_FALSE(Salva());
    EXPECT_TRUE(MostrouComeco("Falha ao salvar cliente")) << Mensagens().join("\n").toStdString();
    EXPECT_EQ(Conta("AUGC0301"), 0);
    errosEsperados = 1;   // the failure is reported under the save's name
}

// ---------------------------------------------------------------- state registration

TEST_F(CasosCliente, InscricaoEstadualComMensagensSempreResponde)
{
    // 110.042.490.114 is a right registration of SP (check digits 0 and 4); the last digit 5 is wrong.
    EXPECT_TRUE(P().ValidaInscricaoEstadual("110.042.490.114", "SP", true));
    // The SP digits can be followed by hand: the first weighted sum is 164, which leaves 10 when
    // divided by 11, and its last digit 0 is the ninth digit; the second is 125, which leaves 4,
    // the twelfth.
    EXPECT_EQ(tela->LastMessage(), "Inscrição válida para SP");
    // With messages on, the result is true for a wrong registration too. The verdict is in the
    // text shown, so a caller who needs it must pass false.
    EXPECT_TRUE(P().ValidaInscricaoEstadual("110.042.490.115", "SP", true));
    EXPECT_EQ(tela->LastMessage(), "Inscrição inválida para SP");
    // An empty registration or an empty state cannot be judged at all, and aborts where a wrong
    // one merely gets its message.
    EXPECT_THROW(P().ValidaInscricaoEstadual("", "SP", true), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "UF ou Inscrição Estadual inválidos!");
    EXPECT_THROW(P().ValidaInscricaoEstadual("110042490114", "", true), db::EAbort);
}

TEST_F(CasosCliente, InscricaoEstadualSemMensagensRespondeOVeredito)
{
    // The number of messages is noted so that the last line can prove the three calls showed none.
    const int antes = int(Mensagens().size());
    EXPECT_TRUE(P().ValidaInscricaoEstadual("110042490114", "SP", false));
    EXPECT_FALSE(P().ValidaInscricaoEstadual("110042490115", "SP", false));
    // A state that does not exist gives false and no abort.
    EXPECT_FALSE(P().ValidaInscricaoEstadual("110042490114", "XX", false));
    EXPECT_EQ(int(Mensagens().size()), antes);
}

// ---------------------------------------------------------------- deleting

TEST_F(CasosCliente, ContratoDeAssistenciaImpedeAExclusaoENadaMuda)
{
    GravaCliente("00001", "UM");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO) values (1, '00001')");
    // A deletion empties references like this one. Since the contract forbids the deletion, the
    // reference must still hold 00001 at the end, which shows that nothing was changed halfway.
    Executa("insert into ACVC02TT (TTCODIGO, CLCODIGOREMETENTE) values (1, '00001')");
    Abre("00001");
    EXPECT_FALSE(Exclui());
    EXPECT_TRUE(Mostrou("Cliente possui contratos de assistência cadastrados! Operação Abortada."))
        << Mensagens().join("\n").toStdString();
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00001'"), 1);
    EXPECT_EQ(Valor("select CLCODIGOREMETENTE from ACVC02TT").toString(), "00001");
}

TEST_F(CasosCliente, SenhaErradaDeExclusaoMantemOCliente)
{
    Empresa("SENHAEXCLUSAOCLFO = '" + os::HashPassword("777") + "'");
    GravaCliente("00001", "UM");
    Abre("00001");
    // The password is queued before Exclui, because the deletion asks for it before touching the
    // customer.
    tela->AnswerPassword("000");
    EXPECT_FALSE(Exclui());
    EXPECT_TRUE(Mostrou("Senha inválida."));
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00001'"), 1);
}

TEST_F(CasosCliente, RegistrosDeAssistenciaSoSaemComSim)
{
    GravaCliente("00001", "UM");
    Executa("insert into AATC01AO (AOCODIGO, CLCODIGO) values (1, '00001')");
    Abre("00001");
    // "Não" gives up the whole deletion and not just that of the assistance records, so both rows
    // are checked.
    tela->AnswerQuestion("Não", "Existem registros nos cadastros de Assistência Técnica associados a este cliente.");
    EXPECT_FALSE(Exclui());
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00001'"), 1);
    EXPECT_EQ(Conta("AATC01AO"), 1);
    // The second attempt runs on the same open customer, which the refused one left in place. Now
    // the assistance record goes together with the customer.
    tela->AnswerQuestion("Sim", "Existem registros nos cadastros de Assistência Técnica associados a este cliente.");
    EXPECT_TRUE(Exclui()) << Mensagens().join("\n").toStdString();
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00001'"), 0);
    EXPECT_EQ(Conta("AATC01AO"), 0);
}

TEST_F(CasosCliente, ExclusaoLimpaOsTransportesEPerguntaPelosVinculos)
{
    GravaCliente("00001", "FULANO");
    GravaCliente("00002", "OUTRO");
    // 00001 stands in three columns and 00002 in CLCODIGOCONSIGNACAO. The deletion must clear the
    // three and keep the row with the other customer's code.
    Executa("insert into ACVC03TC (TCCODIGO, TCNUMERO, TCSERIE, CLCODIGOREMETENTE, CLCODIGODESTINATARIO, "
            "CLCODIGOCONSIGNACAO, CLCODIGO) values (1, 1, '1', '00001', '00001', '00002', '00001')");
    Executa("insert into ACVC02TT (TTCODIGO, CLCODIGOREMETENTE, CLCODIGODESTINATARIO, CLCODIGO) "
            "values (1, '00002', '00001', '00001')");
    Executa("insert into ACVC04TN (TNCODIGO, CLCODIGOREMETENTE, CLCODIGODESTINATARIO) values (1, '00001', '00001')");
    Executa("insert into ACVC05TO (TOCODIGO, CLCODIGOREMETENTE) values (1, '00001')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO) "
            "values (1, 'CONTATO', 'C', '00001')");
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (1, 0, '00001', '0001')");
    // The two contacts differ in IDORIGEM, and each kind has its own question below. "C" is
    // answered with "Sim" and "O" with "Não".
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM) values ('00001', 1, 'C')");
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM) values ('00001', 2, 'O')");
    Abre("00001");
    // Four questions in a fixed order, with alternating answers, so that a question tied to the
    // wrong table would delete or keep the wrong rows.
    tela->AnswerQuestion("Não", "Esse registro possui vínculo com cadastro de contatos pessoais. Deseja excluir "
                                "contatos pessoais vinculados?")
        .AnswerQuestion("Sim", "Esse registro possui vínculo com a relação de ramos. Deseja excluir relação de "
                               "ramos vinculados?")
        .AnswerQuestion("Sim", "Esse registro possui vínculo com a relação de contatos de negócios. Deseja excluir "
                               "essa relação?")
        .AnswerQuestion("Não", "Esse registro possui vínculo com a relação de outros contatos de negócios. Deseja "
                               "excluir essa relação?");
    ASSERT_TRUE(Exclui()) << Mensagens().join("\n").toStdString();
    // All four questions were asked; none was skipped for want of linked rows.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00001'"), 0);
    // Nulls are written as "-" so that the columns can be read off one text: "--00002-" is sender
    // and recipient emptied, the consignment customer kept and the last column emptied.
    EXPECT_EQ(Valor("select coalesce(CLCODIGOREMETENTE, '-') || coalesce(CLCODIGODESTINATARIO, '-') || "
                    "coalesce(CLCODIGOCONSIGNACAO, '-') || coalesce(CLCODIGO, '-') from ACVC03TC")
                  .toString(),
              "--00002-");
    // In this table the sender is 00002 and stays, while the recipient and CLCODIGO are emptied.
    EXPECT_EQ(Valor("select coalesce(CLCODIGOREMETENTE, '-') || coalesce(CLCODIGODESTINATARIO, '-') || "
                    "coalesce(CLCODIGO, '-') from ACVC02TT")
                  .toString(),
              "00002--");
    EXPECT_EQ(Conta("ACVC04TN", "where CLCODIGOREMETENTE is null and CLCODIGODESTINATARIO is null"), 1);
    EXPECT_EQ(Conta("ACVC05TO", "where CLCODIGOREMETENTE is null"), 1);
    EXPECT_EQ(Conta("AUGC3701"), 1);                                  // "Não": kept
    EXPECT_EQ(Conta("AUGC03RR"), 0);
    // Of the two contacts only the one whose question got "Não" is left.
    EXPECT_EQ(Valor("select list(IDORIGEM) from CADCOM").toString(), "O");
    EXPECT_TRUE(Auditoria().contains("Deletou Cliente|Cód./Nome: 00001/FULANO|AUGC0301|"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(CasosCliente, FornecedorVinculadoInexistenteNaoPergunta)
{
    Empresa("UGUNIRCLIFOR = 'S'");
    // The customer points to supplier 00077, which is not in the table. The link alone must not
    // raise the question about deleting the supplier too.
    GravaCliente("00001", "UM", "FOCODIGO", "'00077'");
    Abre("00001");
    ASSERT_TRUE(Exclui()) << Mensagens().join("\n").toStdString();   // an unscripted question would fail
    EXPECT_EQ(Conta("AUGC0301"), 0);
}

TEST_F(CasosCliente, FornecedorVinculadoSaiComSim)
{
    Empresa("UGUNIRCLIFOR = 'S'");
    // The same link as in the preceding case, this time with the supplier stored, which is what
    // makes the question appear.
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00077', 'FORNECEDOR', 'F')");
    GravaCliente("00001", "UM", "FOCODIGO", "'00077'");
    Abre("00001");
    tela->CancelUnscripted = true;
    tela->AnswerQuestion("Sim", "Esse cliente tem um fornecedor vinculado. Deseja excluir o cadastro do fornecedor "
                                "também?");
    ASSERT_TRUE(Exclui()) << Mensagens().join("\n").toStdString();
    EXPECT_EQ(Conta("AUGC0501", "where FCOD = '00077'"), 0);
}

TEST_F(CasosCliente, TrocaCodigoSoNaColunaQueExiste)
{
    GravaCliente("00001", "UM", "CODIGO_REPRESENTACAO", "'v0001'");
    GravaCliente("00002", "DOIS", "CODIGO_REPRESENTACAO", "'V0001'");
    GravaCliente("00003", "TRES", "CODIGO_REPRESENTACAO", "'V0001'");
    // A column that the table lacks gives false and no exception, so the caller can tell that
    // nothing was exchanged.
    EXPECT_FALSE(TrocaCodigo("AUGC0301", "NAO_EXISTE", "V0001", "V0002", "", true));
    // Only the column is upper-cased: "v0001" and "V0001" both answer to "V0001".
    EXPECT_TRUE(TrocaCodigo("AUGC0301", "CODIGO_REPRESENTACAO", "V0001", "V0002", "and CODIGO_CLIENTE <> '00003'", true));
    // Commits the exchange and keeps the transaction open, before the rows are counted.
    dm->IBTransaction1.CommitRetaining();
    // 00001 and 00002 were changed whatever the case of the stored code. 00003 was held back by
    // the extra condition, which begins with "and" because it is appended to an existing one.
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_REPRESENTACAO = 'V0002'"), 2);
    EXPECT_EQ(Coluna("00003", "CODIGO_REPRESENTACAO"), "V0001");
    // The current value typed in lower case finds the same rows: no table keeps the old code.
    EXPECT_TRUE(TrocaCodigo("AUGC0301", "CODIGO_REPRESENTACAO", "v0002", "V0003", "", true));
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_REPRESENTACAO = 'V0003'"), 2);
}

// ---------------------------------------------------------------- satellites

TEST_F(CasosCliente, CadastroRapidoGravaClienteInativoSemDocumento)
{
    // A rule that would normally demand address and telephone. The quick registration gets through
    // because it makes the customer inactive.
    Empresa("UGCNPJOBRIGATORIO = 'E'");
    QString codigo = "antes";
    // Three spaces are no name: the call returns false and stores nothing.
    EXPECT_FALSE(P().ClienteCadastroRapido("   ", codigo));
    EXPECT_EQ(Conta("AUGC0301"), 0);
    ASSERT_TRUE(P().ClienteCadastroRapido("BALCAO", codigo)) << Mensagens().join("\n").toStdString();
    // The argument is overwritten with the code the save chose, here the first one as the table
    // was empty.
    EXPECT_EQ(codigo, "00001");
    // Three columns in one text: type 5, person J, and a number made of zeros, which stands for no
    // document.
    EXPECT_EQ(Valor("select TIPO_CLIENTE || PESSOA_FISICAOUJURIDICA || CGC_CNPJ from AUGC0301 where NOME = 'BALCAO'")
                  .toString(),
              "5J00.000.000/0000-00");
}

TEST_F(CasosCliente, ConsumidorTomaOCodigoNegativoSeguinte)
{
    P().CarregaCliente("");
    tela->AnswerQuestion("Consumidor", "Selecione o tipo de cliente:");
    P().ClienteVerificaTipoNormalConsumidor(true);
    // The row is not saved, only begun, which is why the test can cancel it and start over.
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "-0001");   // none yet
    EXPECT_EQ(F("TIPO_CLIENTE").AsString(), "5");
    q().Cancel();
    // Stores -0001 to -0007, each padded to four digits. The next consumer must then be -0008, one
    // further below zero.
    for (int i = 1; i <= 7; ++i)
        GravaCliente(QString("-%1").arg(i, 4, 10, QChar('0')), "CONSUMIDOR");
    // An ordinary code next to the negative ones, which must not affect their numbering.
    GravaCliente("00010", "NORMAL");
    tela->AnswerQuestion("Consumidor");
    P().ClienteVerificaTipoNormalConsumidor(true);
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "-0008");
    q().Cancel();
    tela->AnswerQuestion("Normal");
    P().ClienteVerificaTipoNormalConsumidor(true);
    // "Normal" leaves code and type empty, as for any new customer; the code is then given out by
    // the save.
    EXPECT_EQ(F("CODIGO_CLIENTE").AsString(), "");
    EXPECT_EQ(F("TIPO_CLIENTE").AsString(), "");
    ASSERT_FALSE(tela->History().isEmpty());
    EXPECT_EQ(tela->History().last().buttons, (QStringList{"Normal", "Consumidor"}));
}

TEST_F(CasosCliente, ObservacaoDoClienteSoAparecendoQuandoHa)
{
    GravaCliente("00001", "SEM OBS");
    GravaCliente("00002", "COM OBS", "OBSERVACAO, CLTEXTO", "'PAGA EM DIA', 'LIGAR ANTES'");
    P().ClienteMostraObservacao("00001");
    EXPECT_TRUE(Mensagens().isEmpty());
    P().ClienteMostraObservacao("00002");
    // The exact layout is fixed: heading, code with name, an empty line, then the two remarks on a
    // line each, OBSERVACAO before CLTEXTO.
    EXPECT_EQ(tela->LastMessage(), "Observações do Cliente \n00002 - COM OBS\n\nPAGA EM DIA\nLIGAR ANTES");
}

TEST_F(CasosCliente, EmailsDosContatosDoSetor)
{
    GravaCliente("00001", "UM");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANSETOR, ANVINCULOCATEGORIA, ANVINCULOCODIGO) "
            "values (1, 'A', 'a@x.com', 'COMPRAS', 'C', '00001')");
    // "COMPRAS 2" is expected in the result for "COMPRAS", so the sector is not compared for
    // equality.
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANSETOR, ANVINCULOCATEGORIA, ANVINCULOCODIGO) "
            "values (2, 'B', 'b@x.com', 'COMPRAS 2', 'C', '00001')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANSETOR, ANVINCULOCATEGORIA, ANVINCULOCODIGO) "
            "values (3, 'C', 'c@x.com', 'FINANCEIRO', 'C', '00001')");
    // Same sector and same code, but category "F" instead of "C". The code alone does not identify
    // a customer, and this address must not appear.
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANEMAIL, ANSETOR, ANVINCULOCATEGORIA, ANVINCULOCODIGO) "
            "values (4, 'D', 'd@x.com', 'COMPRAS', 'F', '00001')");
    const QString emails = GetEmailClienteContato("00001", "COMPRAS", false);
    // Either order is accepted. Each address is closed by a semicolon, the last one too.
    EXPECT_TRUE(emails == "a@x.com;b@x.com;" || emails == "b@x.com;a@x.com;") << emails.toStdString();
    // When no contact fits, the result is one space and not an empty text, so callers must trim it
    // before testing for emptiness.
    EXPECT_EQ(GetEmailClienteContato("00001", "VENDAS", false), " ");
}

TEST_F(CasosCliente, ConsultaListaUmaLinhaPorRamoEmOrdemDeNome)
{
    GravaCliente("00001", "ZULU");
    GravaCliente("00002", "ALFA");
    // Two branches for ZULU give two rows in the query. ALFA has none and still appears once.
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (1, 0, '00001', '0001')");
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (2, 0, '00001', '0002')");
    P().AbrequClienteConsulta();
    QStringList nomes;
    for (P().quClienteConsulta.First(); !P().quClienteConsulta.Eof(); P().quClienteConsulta.Next())
        nomes << P().quClienteConsulta.FieldByName("NOME").AsString();
    EXPECT_EQ(nomes, (QStringList{"ALFA", "ZULU", "ZULU"}));
    EXPECT_EQ(P().quClienteConsulta.FieldByName("TABELA_VENCIMENTO").Caption(), "Tabela de Vencimento");
}

TEST_F(CasosCliente, ListagemFiltraPorVendedorEFilial)
{
    GravaCliente("00001", "UM", "CODIGO_REPRESENTACAO, LOCAL_EMPRESA", "'00010', '01'");
    GravaCliente("00002", "DOIS", "CODIGO_REPRESENTACAO, LOCAL_EMPRESA", "'00010', '02'");
    GravaCliente("00003", "TRES", "CODIGO_REPRESENTACAO, LOCAL_EMPRESA", "'00020', '01'");
    // The second argument filters by branch and the third by seller. 00002 fails on the branch and
    // 00003 on the seller, which leaves 00001.
    P().CarregarListagemCliente("", "01", "00010");
    ASSERT_TRUE(P().quClienteListagem.Active());
    EXPECT_EQ(P().quClienteListagem.RecordCount(), 1);
    EXPECT_EQ(P().quClienteListagem.FieldByName("CODIGO_CLIENTE").AsString(), "00001");
    // Empty arguments put no filter on, so all three customers are listed.
    P().CarregarListagemCliente("", "", "");
    EXPECT_EQ(P().quClienteListagem.RecordCount(), 3);
    EXPECT_EQ(P().quClienteListagem.FieldByName("NOME").AsString(), "DOIS");   // by name
}

TEST_F(CasosCliente, GrupoNovoTomaOMaiorCodigoMaisUm)
{
    P().quClienteGrupo.Close();
    P().quClienteGrupo.Open();
    P().quClienteGrupo.Append();
    // With no groups stored the numbering begins at 1.
    EXPECT_EQ(P().quClienteGrupo.FieldByName("CLLCCODIGO").AsInteger(), 1);
    P().quClienteGrupo.Cancel();
    Executa("insert into AUGC03CLLC (CLLCCODIGO, CLLCNOME) values (7, 'GRUPO')");
    // Closed and opened again because the group was put in behind the dataset's back, by a direct
    // insert.
    P().quClienteGrupo.Close();
    P().quClienteGrupo.Open();
    P().quClienteGrupo.Append();
    // Follows the greatest code, 7, and not the number of rows, which would give 2.
    EXPECT_EQ(P().quClienteGrupo.FieldByName("CLLCCODIGO").AsInteger(), 8);
    P().quClienteGrupo.Cancel();
}

TEST_F(CasosCliente, TabelaDoClienteRecusaOQueFaltaENumeraAsLinhas)
{
    Executa("insert into AFVT0101 (CODIGO, DESCRICAO) values ('001', '30 DIAS')");
    P().CarregaClientesTabelasVencimento("CT", "00001", "C");
    db::Query& t = P().QuCliTab;
    t.Append();
    // The three arguments of the load are carried into each new row: identifier, linked code and
    // kind of link.
    EXPECT_EQ(t.FieldByName("CLTVID").AsString(), "CT");
    EXPECT_EQ(t.FieldByName("CLTVCODVINCULO").AsString(), "00001");
    EXPECT_EQ(t.FieldByName("CLTVTIPOVINCULO").AsString(), "C");
    t.FieldByName("TVCODIGO").SetAsString("999");
    // The unknown table is accepted when assigned and refused on saving. The row stays in
    // insertion, so the tries below continue on it.
    EXPECT_THROW(t.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Tabela De Vencimento Inválida.");
    t.FieldByName("TVCODIGO").SetAsString("001");
    EXPECT_EQ(t.FieldByName("DESCRICAO").AsString(), "30 DIAS");
    t.FieldByName("CLTVTIPOVINCULO").SetAsString(" ");
    EXPECT_THROW(t.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o Tipo do Vinculo");
    t.FieldByName("CLTVTIPOVINCULO").SetAsString("C");
    // Code and identifier are both emptied, and the message that comes up is the one for the
    // identifier.
    t.FieldByName("CLTVCODVINCULO").SetAsString("");
    t.FieldByName("CLTVID").SetAsString("");
    EXPECT_THROW(t.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Você deve informar o ID");
    t.FieldByName("CLTVID").SetAsString("CT");
    t.FieldByName("CLTVCODVINCULO").SetAsString("00001");
    t.Post();
    // The row's number is given out by the save; the attempts that failed before used none up.
    EXPECT_EQ(Valor("select CLTVCODIGO from AUGC03CLTV").toInt(), 1);
}

TEST_F(CasosCliente, TabelaDoClienteForaDeCTNaoTestaOCodigo)
{
    P().CarregaClientesTabelasVencimento("XX", "00001", "C");
    db::Query& t = P().QuCliTab;
    t.Append();
    // 999 is in no table of due dates, just as in the preceding test. With an identifier other
    // than "CT" it is stored without being looked up.
    t.FieldByName("TVCODIGO").SetAsString("999");
    t.Post();
    EXPECT_EQ(Conta("AUGC03CLTV", "where TVCODIGO = '999'"), 1);
}

// One pair of numbers: principal belongs to the main customer and vinculado to the one being
// linked. An empty mensagem means that the link is saved.
struct CasoVinculado {
    const char* nome;
    const char* principal;
    const char* vinculado;
    const char* mensagem;   // "" = saved
};
class ClienteVinculado : public CasosCliente, public ::testing::WithParamInterface<CasoVinculado> {};

TEST_P(ClienteVinculado, RaizDoCnpjDoPrincipal)
{
    const CasoVinculado& c = GetParam();
    GravaCliente("00001", "MATRIZ", "CGC_CNPJ, PESSOA_FISICAOUJURIDICA", QString("'%1', 'J'").arg(c.principal));
    // The main customer has to be the open record, because the new linked row takes its code from
    // there.
    Abre("00001");
    db::Query& v = P().quClientesVinculados;
    v.Close();
    // The query is narrowed to the linked customers of 00001; it has to be closed while its text
    // changes.
    v.SetSQLText("select Cli.* from augc0301 Cli  where Cli.clclienteprincipal = '00001'");
    v.Open();
    v.Append();
    EXPECT_EQ(v.FieldByName("CLCLIENTEPRINCIPAL").AsString(), "00001");
    // A linked customer begins as type "5", before the clerk has entered anything.
    EXPECT_EQ(v.FieldByName("TIPO_CLIENTE").AsString(), "5");
    v.FieldByName("NOME").SetAsString("FILIAL");
    v.FieldByName("CGC_CNPJ").SetAsString(c.vinculado);
    const QString msg = QString::fromUtf8(c.mensagem);
    if (msg.isEmpty()) {
        v.Post();
        EXPECT_EQ(Conta("AUGC0301", "where CLCLIENTEPRINCIPAL = '00001'"), 1);
    } else {
        EXPECT_THROW(v.Post(), db::EAbort);
        EXPECT_TRUE(Mostrou(msg)) << Mensagens().join("\n").toStdString();
        // The refused row is dropped, so that it does not stay in insertion when the test ends.
        v.Cancel();
    }
}
// The root is the part before the slash: both numbers begin with 11.222.333 in the first case,
// while 22.333.444 differs in the second. A mask without digits counts as no number, on either
// side, and then there is nothing to compare.
INSTANTIATE_TEST_SUITE_P(
    Casos, ClienteVinculado,
    ::testing::Values(
        CasoVinculado{"mesma_raiz", "11.222.333/0001-81", "11.222.333/0002-62", ""},
        CasoVinculado{"outra_raiz", "11.222.333/0001-81", "22.333.444/0001-05",
                      "O Cnpj deve iniciar com 11.222.333. Verifique e tente novamente."},
        CasoVinculado{"vinculado_em_branco", "11.222.333/0001-81", "  .   .   /    -  ", ""},
        CasoVinculado{"principal_em_branco", "  .   .   /    -  ", "22.333.444/0001-05", ""}),
    [](const auto& i) { return std::string(i.param.nome); });

// ---------------------------------------------------------------- fiscal-bookkeeping checks

TEST_F(CasosCliente, ConferenciaDoParticipanteJuntaAsMensagens)
{
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO, RCIBGECIDADE, RCIBGEESTADO, RCIBGEPAIS) "
            "values ('0001', 'LONDRINA', 'PR', 4113700, 41, 1058)");
    // Three things to look at in one customer: a wrong last digit in the CNPJ, no city code, and a
    // word in place of the state registration. The first two must be reported together.
    GravaCliente("00001", "J SEM CIDADE", "PESSOA_FISICAOUJURIDICA, CGC_CNPJ, CLIE, ESTADO",
                 "'J', '11.222.333/0001-82', 'isento', 'SP'");
    Abre("00001");
    QString r = SPEDValidaCadastroParticipante(q());
    EXPECT_TRUE(r.contains("\nO CNPJ informado é inválido.")) << r.toStdString();
    EXPECT_TRUE(r.contains("\nCódigo da Cidade não vinculado ao Cadastro.")) << r.toStdString();
    EXPECT_FALSE(r.contains("Inscrição Estadual")) << r.toStdString();   // "isento" upper-cased is a word
    GravaCliente("00002", "F CERTO", "PESSOA_FISICAOUJURIDICA, CGC_CNPJ, CLIE, ESTADO, RCCODIGO",
                 "'F', '111.444.777-35', '123', 'SP', '0001'");
    Abre("00002");
    // Compared after trimming, so for this customer line breaks around the result do not matter.
    EXPECT_EQ(SPEDValidaCadastroParticipante(q()).trimmed(), "");   // a person's registration is not checked
    GravaCliente("00003", "J IE ERRADA", "PESSOA_FISICAOUJURIDICA, CGC_CNPJ, CLIE, ESTADO, RCCODIGO",
                 "'J', '11.222.333/0001-81', '110.042.490.115', 'SP', '0001'");
    Abre("00003");
    // Equality with the whole text shows that the registration is the only complaint: number and
    // city of this customer pass.
    EXPECT_EQ(SPEDValidaCadastroParticipante(q()), "\nA Inscrição Estadual informada é inválida.");
    GravaCliente("00004", "SEM TIPO", "PESSOA_FISICAOUJURIDICA, RCCODIGO", "'X', '0001'");
    Abre("00004");
    // "X" is neither of the two kinds of person. No document is stored either, yet the kind is the
    // only thing reported.
    EXPECT_EQ(SPEDValidaCadastroParticipante(q()), "\nTipo de Pessoa não definido.");
}

TEST_F(CasosCliente, ConferenciaDaCidadePeloPais)
{
    Executa("insert into AUGC1601 (CODIGO, NOME, RCIBGEPAIS) values ('0001', 'BRASILEIRA SEM CODIGOS', 1058)");
    Executa("insert into AUGC1601 (CODIGO, NOME, RCIBGEPAIS) values ('0002', 'ESTRANGEIRA', 1600)");
    Executa("insert into AUGC1601 (CODIGO, NOME) values ('0003', 'SEM NADA')");
    // Each complaint starts with a line break, so the results can be joined as they are. For
    // country 1058 the municipality is reported first and then the state.
    EXPECT_EQ(SPEDValidaCadastroCidadesIBGE("0001"),
              "\nCódigo do Município do IBGE não informado no Cadastro de Cidades."
              "\nCódigo do Estado do IBGE não informado no Cadastro de Cidades.");
    // With country 1600 neither state nor municipality is asked for, although both are empty.
    EXPECT_EQ(SPEDValidaCadastroCidadesIBGE("0002"), "");
    // Without a country the other two codes are not reported: the country decides whether they are
    // needed.
    EXPECT_EQ(SPEDValidaCadastroCidadesIBGE("0003"), "\nCódigo do País do IBGE não informado no Cadastro de Cidades.");
    // A blank code is reported as a customer without a city, and not as a city with missing data.
    EXPECT_EQ(SPEDValidaCadastroCidadesIBGE(" "), "\nCódigo da Cidade não vinculado ao Cadastro.");
}

TEST_F(CasosCliente, ConferenciaNaGravacaoRecusaComOsTextosNaJanelaLonga)
{
    // With this setting the checks run as part of the save, so what they find prevents the record
    // from being stored.
    Empresa("UGSPED = 'C'");
    Novo();
    F("CODIGO_CLIENTE").SetAsString("00001");
    F("PESSOA_FISICAOUJURIDICA").SetAsString("F");
    // The number is a right CPF, so the missing city is what the check is left to complain about.
    F("CGC_CNPJ").SetAsString("111.444.777-35");
    EXPECT_FALSE(Salva());
    EXPECT_EQ(Conta("AUGC0301"), 0);
    bool mostrou = false;
    // The heading and the complaint may be held in the prompt's text or in its list of lines, and
    // the heading in its title too, so these are joined before searching. One prompt must contain
    // both.
    for (const ui::Shown& s : tela->History())
        mostrou = mostrou || ((s.text + s.title + s.items.join(' ')).contains("Validações SPED") &&
                              (s.text + s.items.join(' ')).contains("Código da Cidade não vinculado ao Cadastro."));
    EXPECT_TRUE(mostrou) << Mensagens().join("\n").toStdString();
}

} // namespace
