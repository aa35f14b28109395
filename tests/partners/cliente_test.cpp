// The customer record on a real database: defaults, coded fields, the audit of changes, saving (every
// refusal before any side effect), deletion inside its savepoint and the code change of a column.
#include "BancoParceiros.h"
#include "core/uExcecao.h"
#include "platform/db/db.h"
#include "platform/os/Protect.h"
#include "support/OutraEstacao.h"
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// Works on the customer query alone, without a window: tests set fields, post or delete, and
// compare the query, the tables and the recorded messages. The rules under test run from the field
// changes and from Post and Delete, so answers to their questions must be queued beforehand.
class Cliente : public BancoParceiros {
public:
    db::Query& q() { return P().quCliente; }
    void Novo()
    {
        // Append needs an open query; loading an empty code opens it without choosing a stored
        // customer.
        P().CarregaCliente("");
        q().Append();
    }
    void Abre(const QString& codigo) { P().CarregaCliente(codigo); }
    // Posts and answers whether the row was stored; refusals are aborts of the rules.
    bool Salva()
    {
        // Only EAbort counts as a refusal. Any other exception, such as a database error, passes
        // through and fails the test instead of being taken for a rule that said no.
        try {
            q().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
};

TEST_F(Cliente, NovoComCopiaDoUltimoClienteEmTabelaVaziaFicaVazio)
{
    // Under 'C' a new customer starts as a copy of the last one. With no customer stored there is
    // nothing to copy, so the copied columns stay empty while the fixed defaults (country, branch
    // and a zero credit limit) still apply.
    Empresa("CLDEFAULT = 'C'");
    Novo();
    EXPECT_EQ(q().FieldByName("CLDIARIOAUXILIAR").AsString(), "");
    EXPECT_EQ(q().FieldByName("TIPO_PAGAMENTO").AsString(), "");
    EXPECT_EQ(q().FieldByName("CLPAIS").AsString(), "BRASIL");
    EXPECT_EQ(q().FieldByName("LOCAL_EMPRESA").AsString(), "01");
    EXPECT_EQ(q().FieldByName("LIMITE_CREDITO").AsFloat(), 0.0);
}

TEST_F(Cliente, EmpresaEspecifica27ComecaProspectoEAceitaQualquerNumero)
{
    Empresa("UGESPECIFICOEMPRESA = 27");
    Novo();
    EXPECT_EQ(q().FieldByName("TIPO_CLIENTE").AsString(), "8");
    // "qualquer" has no digits at all, so its being kept shows that the number is not checked for
    // this company.
    q().FieldByName("CGC_CNPJ").SetText("qualquer");
    EXPECT_EQ(q().FieldByName("CGC_CNPJ").AsString(), "qualquer");
}

struct CasoExibicao {
    const char* nome;
    const char* campo;
    // The code as stored in the column; `texto` is what the field displays for it.
    const char* valor;
    const char* texto;
};
class ExibicaoCliente : public Cliente, public ::testing::WithParamInterface<CasoExibicao> {};

TEST_P(ExibicaoCliente, MostraOTextoDoCodigo)
{
    // Only type Q has a row here, so its text must come from this table; type 5 shows its text
    // without any row.
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (1, 'C', 'Q', 'Q - Quadro', 0)");
    Novo();
    q().FieldByName(GetParam().campo).SetAsString(GetParam().valor);
    EXPECT_EQ(q().FieldByName(GetParam().campo).DisplayText(), QString::fromUtf8(GetParam().texto));
}
// A code without a text is shown differently by each column: type W appears as the code itself,
// marital status 7 as a single space and freight 3 as nothing. Screens and reports that compare
// the displayed text depend on these differences.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExibicaoCliente,
    ::testing::Values(CasoExibicao{"tipo_da_tabela", "TIPO_CLIENTE", "Q", "Q - Quadro"},
                      CasoExibicao{"tipo_sem_texto", "TIPO_CLIENTE", "W", "W"},
                      CasoExibicao{"tipo_listado", "TIPO_CLIENTE", "5", "5 - Inativo"},
                      CasoExibicao{"estado_civil_outro", "ESTADO_CIVIL", "7", " "},
                      CasoExibicao{"frete_outro", "CLTIPOFRETE", "3", ""},
                      CasoExibicao{"frete_cif", "CLTIPOFRETE", "1", "CIF"},
                      CasoExibicao{"pagamento", "TIPO_PAGAMENTO", "B", "B - Boleto"},
                      CasoExibicao{"dia_util", "CLDIASEMANA", "D", "D - Dia Útil"},
                      CasoExibicao{"sim", "CLSIMPLES", "S", "Sim"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Cliente, EntradasDeTexto)
{
    Novo();
    // The lower-case "cif" is not taken as a freight kind and leaves the column null, while "FOB"
    // is stored as its code 2.
    q().FieldByName("CLTIPOFRETE").SetText("cif");
    EXPECT_TRUE(q().FieldByName("CLTIPOFRETE").IsNull());
    q().FieldByName("CLTIPOFRETE").SetText("FOB");
    EXPECT_EQ(q().FieldByName("CLTIPOFRETE").AsString(), "2");
    // The typed branch is trimmed and padded to two digits, so " 1 " becomes "01". An unknown
    // branch such as 7 clears the column and shows a message instead of keeping 01.
    q().FieldByName("CLFILIALFATURAMENTO").SetText(" 1 ");
    EXPECT_EQ(q().FieldByName("CLFILIALFATURAMENTO").AsString(), "01");
    q().FieldByName("CLFILIALFATURAMENTO").SetText("7");
    EXPECT_TRUE(q().FieldByName("CLFILIALFATURAMENTO").IsNull());
    EXPECT_EQ(tela->LastMessage(), "Esta Filial não existe na base de dados.");
    // Set before the number, because the kind of person decides whether it is checked as a
    // company's number.
    q().FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("J");
    q().FieldByName("CGC_CNPJ").SetText("11.222.333/0001-81");
    // Differs from the line above only in the last check digit. Unlike the unknown branch, a wrong
    // number leaves the previous value in place.
    q().FieldByName("CGC_CNPJ").SetText("11.222.333/0001-82");
    EXPECT_EQ(q().FieldByName("CGC_CNPJ").AsString(), "11.222.333/0001-81");
    EXPECT_EQ(tela->LastMessage(), "CNPJ Inválido !");
    // check digits right: one repeated digit included, as the placeholder of an unknown number relies on it
    q().FieldByName("CGC_CNPJ").SetText("00.000.000/0000-00");
    EXPECT_EQ(q().FieldByName("CGC_CNPJ").AsString(), "00.000.000/0000-00");
}

// Dates kept as text under a date mask take only days of the calendar: a wrong one is refused with a
// Portuguese message and the old value stays; the bare mask clears.
TEST_F(Cliente, DataEmTextoSoDoCalendario)
{
    Novo();
    db::Field& f = q().FieldByName("DATA_CADASTRO");
    // A valid date to start from, so a refusal in the first case has an old value to preserve.
    f.SetAsString("22/11/23");
    struct Caso { const char* texto; bool aceita; };
    // 11/22/23 would need a month 22 and 31/04/24 a 31st of April, so both are refused. 29/02/00
    // is accepted because the two-digit year is read as 2000, a leap year. The last case shows
    // that the field still takes a date after being cleared.
    for (const Caso& c : {Caso{"11/22/23", false}, Caso{"31/04/24", false}, Caso{"29/02/00", true},
                          Caso{"ab/cd/ef", false}, Caso{"  /  /  ", true}, Caso{"01/02/24", true}}) {
        SCOPED_TRACE(c.texto);
        // Taken afresh in each round, since the accepted cases change the value.
        const QString antes = f.AsString();
        if (c.aceita) {
            EXPECT_NO_THROW(f.SetAsString(c.texto));
        } else {
            try {
                f.SetAsString(c.texto);
                // Reached only if the assignment did not throw.
                ADD_FAILURE() << "accepted";
            } catch (const db::EDatabaseError& e) {
                // The message is compared after translation, as the user sees it: it quotes the
                // refused text and the field's caption, not the column name.
                EXPECT_EQ(TraduzirExcecao(e), QString::fromUtf8("'%1' não é uma data válida para o campo 'Data "
                                                                "Cadastro'. Informe dia, mês e ano.").arg(c.texto));
            }
            EXPECT_EQ(f.AsString(), antes);
        }
    }
    // This date has a four-digit year in its mask, unlike the two-digit one above, and refuses a
    // day outside the calendar just the same.
    EXPECT_EQ(q().FieldByName("DATA_NASCIMENTO").EditMask, "!99/99/9999;1;_");
    EXPECT_THROW(q().FieldByName("DATA_NASCIMENTO").SetAsString("31/13/1990"), db::EDatabaseError);
}

TEST_F(Cliente, SenhaWebGuardadaComoHash)
{
    Novo();
    q().FieldByName("NOME").SetAsString("A");
    q().FieldByName("CLWEBSENHA").SetText("segredo");
    // The display is a fixed row of asterisks, so it does not give away even the length: "segredo"
    // has seven letters and eight are shown.
    EXPECT_EQ(q().FieldByName("CLWEBSENHA").DisplayText(), "********");
    ASSERT_TRUE(Salva());
    const QString gravado = Valor("select CLWEBSENHA from AUGC0301").toString();
    EXPECT_FALSE(gravado.contains("segredo"));
    // The stored text cannot be compared with an expected constant; the password is verified
    // against it instead.
    EXPECT_TRUE(os::VerifyPassword("segredo", gravado));
}

TEST_F(Cliente, NomeAlteradoAuditaSoClienteGravadoEMesmoCancelado)
{
    Novo();
    q().FieldByName("NOME").SetAsString("NOVO");
    // A customer not yet stored has no earlier name, so the change leaves no audit row.
    EXPECT_TRUE(Auditoria().isEmpty());
    q().Cancel();
    GravaCliente("00001", "ANTIGO");
    Abre("00001");
    q().Edit();
    q().FieldByName("NOME").SetAsString("OUTRO");
    q().Cancel();
    // The audit row is written when the field changes, not when the record is posted. It therefore
    // survives the Cancel above, even though the table keeps the name ANTIGO.
    EXPECT_EQ(Auditoria(), QStringList{"Alterou Cliente, dado: Nome|Inf. Anterior: ANTIGO|AUGC0301|00001"});
    EXPECT_EQ(Valor("select NOME from AUGC0301").toString(), "ANTIGO");
}

TEST_F(Cliente, InativarComParcelasAbertasExcluiJuntoComAuditoria)
{
    GravaCliente("00001", "JOSE");
    // Documents D1 and D2, both of customer 00001; the question answered below must count exactly
    // 2.
    for (int i = 1; i <= 2; ++i)
        Executa(QString("insert into ACRC5001 (NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, CODIGO_CLIENTE) values ('D%1', 1, '01', '00001')").arg(i));
    Empresa("SENHAEXCLUSAORECEBER = '" + os::HashPassword("123") + "'");
    Abre("00001");
    q().Edit();
    // The assignment to TIPO_CLIENTE raises all of this itself: the count, the confirmation, then
    // the password, which is checked against the hash stored in the company row.
    tela->AnswerQuestion("Sim", "possui 2 documentos").AnswerQuestion("Sim", "Tem certeza").AnswerPassword("123");
    q().FieldByName("TIPO_CLIENTE").SetAsString("5");
    // The installments are gone as soon as the field changes; the customer has not been posted
    // yet. The two of them share a single audit entry.
    EXPECT_EQ(Conta("ACRC5001"), 0);
    EXPECT_EQ(Auditoria().filter("Deletou Contas a Receber em Aberto").size(), 1);
}

TEST_F(Cliente, InativarSemParcelasNaoPergunta)
{
    GravaCliente("00001", "JOSE");
    Abre("00001");
    q().Edit();
    q().FieldByName("TIPO_CLIENTE").SetAsString("5");
    // Without open installments neither a question nor the password may come up, so even the
    // history of boxes stays empty.
    EXPECT_TRUE(tela->History().isEmpty());
}

TEST_F(Cliente, AbrirClienteDoNumeroRepetidoCarregaDepoisDoHandler)
{
    GravaCliente("00001", "PRIMEIRO", "CGC_CNPJ, PESSOA_FISICAOUJURIDICA", "'11.222.333/0001-81', 'J'");
    Novo();
    q().FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("J");
    // Choosing to open the other customer replaces the record being typed. That cannot happen
    // while the number's own change event is still running on the same query, so the load is only
    // queued at this point.
    tela->AnswerQuestion("Abrir Cliente", "00001-PRIMEIRO");
    q().FieldByName("CGC_CNPJ").SetText("11.222.333/0001-81");
    EXPECT_EQ(q().State(), db::DataSetState::dsInsert);   // nothing closed inside the field's own event
    // Runs the queued load; only now does the query move from the new record to 00001.
    QCoreApplication::processEvents();
    EXPECT_EQ(q().FieldByName("CODIGO_CLIENTE").AsString(), "00001");
    errosEsperados = 0;
}

TEST_F(Cliente, CodigoSorteadoTravaSoOProprioRegistro)
{
    Novo();
    q().FieldByName("NOME").SetAsString("A");
    ASSERT_TRUE(Salva());
    EXPECT_EQ(q().FieldByName("CODIGO_CLIENTE").AsString(), "00001");
    q().Append();
    // A second new customer on the same open query, this time with a typed code. The code drawn
    // for the first one must not carry over: 00009 is kept and not replaced by 00002.
    q().FieldByName("CODIGO_CLIENTE").SetAsString("00009");
    q().FieldByName("NOME").SetAsString("B");
    ASSERT_TRUE(Salva());
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '00009'"), 1);
}

// The code a new customer saved without one gets: one more than the highest number among the codes (codes that are
// no number count for nothing), the lowest free one under gap search or once the next would pass 99999, written
// with five digits.
struct CasoCodigoNovo {
    const char* nome;
    // Stored before the new customer is added, as they are written, with their blanks, signs and
    // letters.
    QStringList codigos;
    bool lacuna;
    const char* esperado;
};
class CodigoNovo : public Cliente, public ::testing::WithParamInterface<CasoCodigoNovo> {};

TEST_P(CodigoNovo, DoMaiorNumeroOuDaPrimeiraLacuna)
{
    const CasoCodigoNovo& c = GetParam();
    for (const QString& codigo : c.codigos)
        GravaCliente(codigo, "JA CADASTRADO");
    Empresa(QString("UGLETRA = null, CLCODIGOLACUNA = '%1'").arg(c.lacuna ? "S" : "N"));
    Novo();
    q().FieldByName("NOME").SetAsString("NOVO");
    ASSERT_TRUE(Salva()) << tela->MessageTexts().join(" | ").toStdString();
    // The code must be visible in the query after the post as well as in the table, since a window
    // goes on showing this record.
    EXPECT_EQ(q().FieldByName("CODIGO_CLIENTE").AsString(), c.esperado);
    EXPECT_EQ(Conta("AUGC0301", "where NOME = 'NOVO' and CODIGO_CLIENTE = '" + QString(c.esperado) + "'"), 1);
}
// The highest number wins, not the count: 1, 2 and 7 give 00008. A sign or leading blanks still
// make a number, so "+41" beside 00040 gives 00042, but "9999Z" counts for nothing. After 99998
// the code 99999 is still given; once it is taken the next would be 100000, so 1, 2, 4 and 99999
// give 00003. With gap search on, 1, 3 and 9 give 00002.
INSTANTIATE_TEST_SUITE_P(
    Casos, CodigoNovo,
    ::testing::Values(
        CasoCodigoNovo{"primeiro", {}, false, "00001"},
        CasoCodigoNovo{"depois_do_maior", {"00001", "00002", "00007"}, false, "00008"},
        // "9" is the highest text, 50 the highest number
        CasoCodigoNovo{"numero_e_nao_texto", {"9", "00050"}, false, "00051"},
        CasoCodigoNovo{"quatro_digitos_acima_de_mil", {"01000", "1001"}, false, "01002"},
        CasoCodigoNovo{"cinco_digitos_acima_de_quatro", {"12000", "9999", "999"}, false, "12001"},
        CasoCodigoNovo{"com_brancos", {"00040", "  42"}, false, "00043"},
        CasoCodigoNovo{"com_sinal", {"00040", "+41"}, false, "00042"},
        CasoCodigoNovo{"so_brancos", {"  7"}, false, "00008"},
        CasoCodigoNovo{"letras_nao_contam", {"00005", "ABCDE", "1234A", "9999Z"}, false, "00006"},
        CasoCodigoNovo{"so_letras", {"ABCDE", "P0001"}, false, "00001"},
        CasoCodigoNovo{"perto_do_teto", {"00001", "99997"}, false, "99998"},
        CasoCodigoNovo{"abaixo_do_teto", {"00001", "99998"}, false, "99999"},
        CasoCodigoNovo{"no_teto", {"00001", "00002", "00004", "99999"}, false, "00003"},
        CasoCodigoNovo{"no_teto_sem_o_primeiro", {"00002", "99999"}, false, "00001"},
        CasoCodigoNovo{"lacuna", {"00001", "00003", "00009"}, true, "00002"},
        CasoCodigoNovo{"lacuna_sem_lacuna", {"00001", "00002"}, true, "00003"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The repeated-number check compares the number as typed: the same number in another form is another number, the
// same text twice is a repetition, on a new and on an edited customer alike.
TEST_F(Cliente, NumeroRepetidoComoDigitado)
{
    GravaCliente("00001", "PRIMEIRO", "CGC_CNPJ, PESSOA_FISICAOUJURIDICA", "'11.222.333/0001-81', 'J'");
    Empresa("UGCNPJOBRIGATORIO = 'R'");
    // the same number without its mask: saved without a question
    Novo();
    q().FieldByName("NOME").SetAsString("OUTRA FORMA");
    q().FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("J");
    // The digits are those of customer 00001, but the text has no dots, slash or hyphen, so it is
    // not equal to the stored one and no question comes.
    q().FieldByName("CGC_CNPJ").SetAsString("11222333000181");
    ASSERT_TRUE(Salva()) << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_TRUE(tela->History().isEmpty());
    ASSERT_EQ(q().FieldByName("CODIGO_CLIENTE").AsString(), "00002");
    // an edited customer whose number is typed as another one holds it: asked, and refused under "R"
    Abre("00002");
    q().Edit();
    // The repetition is asked about twice, once when the number is set and again when the record
    // is posted. Each answer is queued just before the step that uses it.
    tela->AnswerQuestion("Sim", "CNPJ/CPF do Cliente já cadastrado para 00001-PRIMEIRO . Deseja continuar?");
    q().FieldByName("CGC_CNPJ").SetAsString("11.222.333/0001-81");
    tela->AnswerQuestion("Sim", "CNPJ/CPF do Cliente já cadastrado para 00001-PRIMEIRO . Deseja continuar?");
    // Answering "Sim" to both questions is not enough: under 'R' the save is refused whatever the
    // user chose.
    EXPECT_FALSE(Salva());
    EXPECT_TRUE(tela->MessageTexts().contains("Não é possível salvar cliente com CNPJ já existente!"))
        << tela->MessageTexts().join(" | ").toStdString();
    q().Cancel();
    // The refused number never reached the table; the row keeps the form without a mask.
    EXPECT_EQ(Valor("select CGC_CNPJ from AUGC0301 where CODIGO_CLIENTE = '00002'").toString(), "11222333000181");
    // the edited customer keeping its own number is no repetition
    Abre("00001");
    q().Edit();
    q().FieldByName("NOME").SetAsString("PRIMEIRO ALTERADO");
    // Empties the history filled by the earlier steps, so the check below sees only what this save
    // asked.
    tela->Clear();
    ASSERT_TRUE(Salva()) << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_TRUE(tela->History().isEmpty());
}

// The one-line address is composed on saving from street, number and complement: "RUA A", "10" and
// "FUNDOS" become "RUA A, 10 -  FUNDOS", with two blanks after the hyphen. The save also passes
// with no number, postal code or telephone, because the country is not BRASIL; the next test shows
// the same setting refusing a customer of the default country.
TEST_F(Cliente, EnderecoCompletoEEstrangeiroSemRegras)
{
    Empresa("UGCNPJOBRIGATORIO = 'E'");
    Novo();
    q().FieldByName("NOME").SetAsString("A");
    q().FieldByName("CLENDERECO").SetAsString("RUA A");
    q().FieldByName("CLENDNUMERO").SetAsString("10");
    q().FieldByName("CLENDCOMPLEMENTO").SetAsString("FUNDOS");
    q().FieldByName("CLPAIS").SetAsString("ARGENTINA");
    ASSERT_TRUE(Salva());
    EXPECT_EQ(Valor("select ENDERECO from AUGC0301").toString(), "RUA A, 10 -  FUNDOS");
}

TEST_F(Cliente, EnderecoOuTelefoneFaltandoRecusaComAsDuasMensagens)
{
    Empresa("UGCNPJOBRIGATORIO = 'E'");
    Novo();
    q().FieldByName("NOME").SetAsString("A");
    q().FieldByName("TIPO_CLIENTE").SetAsString("1");
    q().FieldByName("PESSOA_FISICAOUJURIDICA").SetAsString("J");
    q().FieldByName("CGC_CNPJ").SetText("11.222.333/0001-81");
    // Address and postal code are given and the telephone is left out; one missing item is enough
    // for the refusal.
    q().FieldByName("ENDERECO").SetAsString("RUA A");
    q().FieldByName("CEP").SetAsString("01001000");
    EXPECT_FALSE(Salva());
    const QStringList m = tela->MessageTexts();
    ASSERT_GE(m.size(), 2);
    // The order matters: first the rule's own reason, then the general failure. The last two
    // messages are taken, so earlier ones do not disturb the check.
    EXPECT_EQ(m[m.size() - 2], "Endereço, cep ou telefone inválidos. Gravação abortada!");
    EXPECT_EQ(m.last(), "Falha ao salvar cliente") << "the abort's own text never reaches the box";
    // The record stays in insert with what was typed, so the user can correct it and save again.
    EXPECT_EQ(q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Conta("AUGC0301"), 0);
}

TEST_F(Cliente, RecusaDoCepNaoDeixaLinhaDeAcao)
{
    // the own postal-code database is not configured: the check refuses before the action row is written
    Empresa("CLDEFAULT = 'P', CLCONTATORESTRITO = 'A'");
    Novo();
    q().FieldByName("NOME").SetAsString("A");
    q().FieldByName("CEP").SetAsString("00000000");
    EXPECT_FALSE(Salva());
    // With the same CLCONTATORESTRITO a successful save does write a row here, as the next test
    // shows. The count of zero therefore depends on the order: refusals come first, side effects
    // after.
    EXPECT_EQ(Conta("CADCOM"), 0);
    EXPECT_EQ(Conta("AUGC0301"), 0);
}

TEST_F(Cliente, LinhaDeAcaoDoClienteNovo)
{
    Empresa("CLCONTATORESTRITO = 'A'");
    Novo();
    q().FieldByName("NOME").SetAsString("A");
    q().FieldByName("TIPO_CLIENTE").SetAsString("1");
    ASSERT_TRUE(Salva());
    // The text ends in the customer's type, here the 1 set above.
    EXPECT_EQ(Valor("select RESUMIDA from CADCOM").toString(), "CLIENTE INSERIDO NO CADASTRO TIPO 1");
}

TEST_F(Cliente, EvolucaoDoLimiteDeCredito)
{
    GravaCliente("00001", "A", "LIMITE_CREDITO", "1000");
    Empresa("CLDEFAULT = 'E'");
    Abre("00001");
    q().Edit();
    q().FieldByName("LIMITE_CREDITO").SetAsFloat(1500);
    // The save asks for a reason when the credit limit has changed, and the text typed ends up in
    // OBSERVACAO.
    tela->AnswerText("aumento");
    ASSERT_TRUE(Salva());
    // Joining with || gives null as soon as one part is null, so a single comparison also proves
    // that all three columns were filled.
    EXPECT_EQ(Valor("select ACAO || '|' || OBSERVACAO || '|' || FUNCAO from ARQLOG where ID_FUNCAO = 'L'").toString(),
              "De R$ 1.000,00 Para R$ 1.500,00|aumento|Limite de Crédito Alterado");
}

TEST_F(Cliente, NumeroRepetidoSobBSoDoisBotoesEAmbosEncerram)
{
    GravaCliente("00001", "PRIMEIRO", "CGC_CNPJ", "'11.222.333/0001-81'");
    Empresa("UGCNPJOBRIGATORIO = 'B'");
    // Both answers are tried because under 'B' neither lets the record through; the question still
    // offers the two buttons and no third one to open the other customer.
    for (const char* resposta : {"Sim", "Não"}) {
        Novo();
        q().FieldByName("NOME").SetAsString("B");
        tela->Clear();
        // typed, the number is asked about at once; saved, again
        tela->AnswerQuestion("Sim", "já cadastrado");
        q().FieldByName("CGC_CNPJ").SetAsString("11.222.333/0001-81");
        // No answer left over means that setting the number used up the first one, so the answer
        // queued next can only serve the question raised by the save.
        EXPECT_EQ(tela->Pending(), 0);
        tela->AnswerQuestion(resposta, "já cadastrado");
        EXPECT_FALSE(Salva()) << resposta;
        ASSERT_FALSE(tela->History().isEmpty());
        EXPECT_EQ(tela->History().first().buttons, (QStringList{"Sim", "Não"}));
        q().Cancel();
    }
    EXPECT_EQ(Conta("AUGC0301"), 1);
}

TEST_F(Cliente, ContratoRecusaExclusaoSemMexerEmNada)
{
    GravaCliente("00001", "A");
    // The contract alone blocks the deletion. The contact added next is there to show that the
    // refusal comes before any linked row is removed, and no answer about contacts is queued.
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO) values (1, '00001')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1, 'X', 'C', '00001')");
    Abre("00001");
    EXPECT_THROW(q().Delete(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Cliente possui contratos de assistência cadastrados! Operação Abortada.");
    EXPECT_EQ(Conta("AUGC0301"), 1);
    EXPECT_EQ(Conta("AUGC3701"), 1);
}

TEST_F(Cliente, ContatosMantidosComNaoEClienteExcluido)
{
    GravaCliente("00001", "A");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1, 'X', 'C', '00001')");
    Abre("00001");
    // "Não" refers to the contacts only: the customer is still deleted, and the contact stays with
    // its link to code 00001.
    tela->AnswerQuestion("Não", "contatos pessoais");
    q().Delete();
    EXPECT_EQ(Conta("AUGC0301"), 0);
    EXPECT_EQ(Conta("AUGC3701"), 1);
    EXPECT_TRUE(Auditoria().last().startsWith("Deletou Cliente|Cód./Nome: 00001/A"));
}

TEST_F(Cliente, ExclusaoRecusadaPeloBancoDevolveContatosERamos)
{
    GravaCliente("00001", "A");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1, 'X', 'C', '00001')");
    Executa("insert into AUGC03RR (RRCODIGO, ANCODIGO, CLCODIGO, RACODIGO) values (1, 0, '00001', '001')");
    // another station holds the customer's row: the database refuses its deletion
    OutraEstacao outra(caminhoBanco);
    outra.Executa("update AUGC0301 set NOME = NOME where CODIGO_CLIENTE = '00001'");
    Abre("00001");
    // Both answers allow the linked rows to be deleted, and these go before the customer's own
    // row. When that last delete fails, the earlier ones have to be undone with it.
    tela->AnswerQuestion("Sim", "contatos pessoais").AnswerQuestion("Sim", "relação de ramos");
    EXPECT_ANY_THROW(q().Delete());
    // Commits what the failed deletion left in the transaction. If contacts or branches of
    // activity had only been deleted and not brought back, this would make the loss final and the
    // counts below would show it.
    if (dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("AUGC0301"), 1);
    EXPECT_EQ(Conta("AUGC3701"), 1);
    EXPECT_EQ(Conta("AUGC03RR"), 1);
}

// The customer's exit documents are asked about before the row goes.
class ClienteNotas : public Cliente {
protected:
    void SetUp() override
    {
        // The base class prepares the database first. The customer, the operation and the document
        // follow, and the customer is loaded last, with its one document already stored.
        Cliente::SetUp();
        GravaCliente("00001", "A");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (1, '1')");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) "
                "values (1, '01', '01', '00001', 1, '2026-03-01')");
        Abre("00001");
    }
};

TEST_F(ClienteNotas, CancelarMantemOClienteContinuarExcluiSoOCliente)
{
    // Cancelling aborts the deletion and leaves the query on the same customer, so the second
    // Delete below needs no new load.
    tela->AnswerQuestion("Cancelar", "possui 1 notas fiscais");
    EXPECT_THROW(q().Delete(), db::EAbort);
    EXPECT_EQ(Conta("AUGC0301"), 1);
    tela->AnswerQuestion("Continuar", "possui 1 notas fiscais");
    q().Delete();
    EXPECT_EQ(Conta("AUGC0301"), 0);
    // Continuing removes the customer only; the document remains with a customer code that no
    // longer exists in AUGC0301.
    EXPECT_EQ(Conta("ACEM1401"), 1);
}

// A deletion of the documents chosen by the user is undone with the rest when the database refuses the
// customer's own delete.
TEST_F(ClienteNotas, ExclusaoRecusadaDevolveAsNotas)
{
    OutraEstacao outra(caminhoBanco);
    outra.Executa("update AUGC0301 set NOME = NOME where CODIGO_CLIENTE = '00001'");
    Abre("00001");
    // Choosing to delete the documents asks for a confirmation as well, so two answers are needed
    // before the deletion gets to the customer's row, which the other station holds.
    tela->AnswerQuestion("Excluir NF's", "possui 1 notas fiscais").AnswerQuestion("Sim", "Tem certeza");
    EXPECT_ANY_THROW(q().Delete());
    if (dm->IBTransaction1.InTransaction())
        dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Conta("ACEM1401"), 1);
    EXPECT_EQ(Conta("AUGC0301"), 1);
}

TEST_F(Cliente, TrocaCodigo)
{
    GravaCliente("ab001", "A");
    // A column that does not exist is answered with false, not with an exception.
    EXPECT_FALSE(TrocaCodigo("AUGC0301", "NAO_EXISTE", "AB001", "X0001", "", true));
    // The customer was stored with "ab001" and is looked for as "AB001", so the case of the
    // letters does not prevent the change. The extra condition begins with " and" because it
    // continues a condition on the code.
    EXPECT_TRUE(TrocaCodigo("AUGC0301", "CODIGO_CLIENTE", "AB001", "X0001", " and NOME = 'A'", true));
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select CODIGO_CLIENTE from AUGC0301").toString(), "X0001");
}

} // namespace
