// The partner record and the business and personal contacts on a real database.
#include "BancoParceiros.h"
#include "platform/db/db.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Runs partner, business contact and personal contact records through real inserts, edits and
// deletes, then compares the stored rows, the messages and the audit lines. A test usually seeds
// rows with Executa or GravaCliente, sets parameters with Empresa, loads a query with a Carrega
// method, changes fields, then posts or deletes. SetText takes the text as a user types it, while
// SetAsString takes the stored value. A refusal by the save or delete rules arrives as db::EAbort,
// with its reason in tela, and the answer to a question has to be given to tela before the call
// that asks it.
class Prestador : public BancoParceiros {
public:
    db::Query& q() { return P().quPrestador; }
    // Loads a code that no test here inserts, so the query is open and empty when Append starts
    // the new row. The row is left unsaved for the test to fill.
    void Novo()
    {
        P().CarregaPrestador("00000");
        q().Append();
    }
    // Turns a refused save into false so the test can go on. Only db::EAbort is caught, so a
    // database error still fails the test. After false the row is still being edited and has to be
    // cancelled before the next Novo.
    bool Salva()
    {
        try {
            q().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
};

TEST_F(Prestador, NovoComOsPadroes)
{
    // The defaults are read straight after Append, so they must be there before any save.
    Novo();
    EXPECT_EQ(q().FieldByName("FTIPO").AsString(), "F");
    EXPECT_EQ(q().FieldByName("FJUR_FIS").AsString(), "J");
    EXPECT_EQ(q().FieldByName("FOPAIS").AsString(), "BRASIL");
    EXPECT_EQ(q().FieldByName("FLOCAL").AsString(), "01");
    EXPECT_EQ(q().FieldByName("FOSIMPLES").AsString(), "N");
    EXPECT_EQ(q().FieldByName("FODIARIOAUXILIAR").AsString(), "S");
    EXPECT_EQ(q().FieldByName("FCOMISSAO").AsFloat(), 0.0);
}

TEST_F(Prestador, CodigoDigitado)
{
    Novo();
    // Typed digits are padded with zeros to five places: "7" becomes "00007".
    q().FieldByName("FCOD").SetText("7");
    EXPECT_EQ(q().FieldByName("FCOD").AsString(), "00007");
    // A letter aborts the assignment itself, before any Post, and the 00007 from the step before
    // survives.
    EXPECT_THROW(q().FieldByName("FCOD").SetText("A7"), db::EAbort);
    EXPECT_EQ(q().FieldByName("FCOD").AsString(), "00007");
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8("Código do fornecedor deve ser constituído apenas por números.\n"
                                                     "'A7' não é um número inteiro válido."));
    q().Cancel();
    // With the letter M configured, a code starting with it passes the digits rule that refused
    // A7.
    Empresa("FOLETRA = 'M'");
    Novo();
    q().FieldByName("FCOD").SetText("M0001");
    EXPECT_EQ(q().FieldByName("FCOD").AsString(), "M0001");
}

TEST_F(Prestador, NumeroRepetidoRecusadoEntreFornecedoresAceitoParaTransportadora)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FCNPJ_CIC) values ('00001', 'A', 'F', '11.222.333/0001-81')");
    Empresa("UGCNPJOBRIGATORIO = 'R'");
    // The same number is tried for kind F and then kind T, so only the kind can explain the
    // different outcome.
    for (const char* tipo : {"F", "T"}) {
        Novo();
        q().FieldByName("FNOME").SetAsString("B");
        q().FieldByName("FTIPO").SetAsString(tipo);
        // Drops what the previous pass left in tela. It has to come before AnswerQuestion, or the
        // new answer could be lost with it.
        tela->Clear();
        if (QString(tipo) == "F")
            tela->AnswerQuestion("Sim", "CNPJ/CPF já cadastrado");
        q().FieldByName("FCNPJ_CIC").OnChange = nullptr;   // the check of the save itself
        q().FieldByName("FCNPJ_CIC").SetAsString("11.222.333/0001-81");
        // The supplier is refused even though the question was answered "Sim"; the carrier is
        // saved.
        EXPECT_EQ(Salva(), QString(tipo) == "T") << tipo;
        // A refused Post leaves the row in insert state, while a successful one is already back to
        // browse and needs no Cancel.
        if (q().State() != db::DataSetState::dsBrowse)
            q().Cancel();
    }
    // The seeded row plus the carrier make 2; a supplier that slipped through would make 3.
    EXPECT_EQ(Conta("AUGC0501", "where FCNPJ_CIC = '11.222.333/0001-81'"), 2);
}

TEST_F(Prestador, EnderecoContaEPrevidencia)
{
    Novo();
    q().FieldByName("FNOME").SetAsString("A");
    q().FieldByName("FOENDERECO").SetAsString("RUA A");
    q().FieldByName("FOENDNUMERO").SetAsString("10");
    q().FieldByName("FOENDCOMPLEMENTO").SetAsString("FUNDOS");
    // The account is padded to six digits, so "123" is kept as "000123".
    q().FieldByName("FCTACTB").SetText("123");
    EXPECT_EQ(q().FieldByName("FCTACTB").AsString(), "000123");
    // Unlike the partner code, a bad account does not throw: the message is shown and the earlier
    // value stays.
    q().FieldByName("FCTACTB").SetText("1.2");
    EXPECT_EQ(q().FieldByName("FCTACTB").AsString(), "000123");
    EXPECT_EQ(tela->LastMessage(), "Conta Contábil do fornecedor inválida: \"1.2\"");
    // The list text is turned back into its number, so "1 - Sim" stores 1.
    q().FieldByName("FOINDPRESTSERV").SetText("1 - Sim");
    EXPECT_EQ(q().FieldByName("FOINDPRESTSERV").AsInteger(), 1);
    // A value with no list text can be assigned but displays as blank.
    q().FieldByName("FOINDPRESTSERV").SetAsInteger(2);
    EXPECT_EQ(q().FieldByName("FOINDPRESTSERV").DisplayText(), "");
    ASSERT_TRUE(Salva());
    // FENDERECO is never set here; it is put together from street, number and complement: "RUA A"
    // + ", 10" + " -  FUNDOS", with two spaces after the dash.
    EXPECT_EQ(Valor("select FENDERECO from AUGC0501").toString(), "RUA A, 10 -  FUNDOS");
    // The audit says "Alterou" for a new row too. The code 00001 was never typed either: it is the
    // one given to the first partner of an empty table.
    EXPECT_EQ(Auditoria().last(), "Alterou Fornecedor 00001-A||AUGC0501|00001");
}

TEST_F(Prestador, CodigoDeLiberacaoGuardadoComoHash)
{
    Novo();
    q().FieldByName("FNOME").SetAsString("VEND");
    q().FieldByName("FTIPO").SetAsString("V");
    q().FieldByName("FOVENDEDORREGISTRO").SetText("4321");
    ASSERT_TRUE(Salva());
    // Read from the table and not from the field, because what matters is what was written to the
    // database.
    const QString gravado = Valor("select FOVENDEDORREGISTRO from AUGC0501").toString();
    EXPECT_NE(gravado, "4321");
    EXPECT_FALSE(gravado.contains("4321"));
    // The stored value cannot be compared as text, so a typed code is checked through this
    // function.
    EXPECT_TRUE(VerificaCodigoLiberacao("4321", gravado));
    EXPECT_FALSE(VerificaCodigoLiberacao("4322", gravado));
    // The mask has eight asterisks for a code of four digits, so it does not show the length
    // either.
    EXPECT_EQ(q().FieldByName("FOVENDEDORREGISTRO").DisplayText(), "********");
}

TEST_F(Prestador, CodigoEmClaroDeBancoAntigoValeUmaVezEViraHash)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOVENDEDORREGISTRO) values ('00001', 'V', 'V', '777')");
    // The wrong code goes first: it must be refused and leave the plain value in place for the
    // right one.
    EXPECT_FALSE(VerificaCodigoLiberacaoPrestador("00001", "778"));
    EXPECT_TRUE(VerificaCodigoLiberacaoPrestador("00001", "777"));
    const QString gravado = Valor("select FOVENDEDORREGISTRO from AUGC0501").toString();
    EXPECT_NE(gravado, "777");
    // The second check runs against the rewritten value, so the same code must still be accepted
    // after the conversion.
    EXPECT_TRUE(VerificaCodigoLiberacaoPrestador("00001", "777"));
}

TEST_F(Prestador, TipoDefinidoPeloUsuarioEInativosNaLista)
{
    // This row gives kind Q its text. IDID 'F' marks it as a partner kind; the personal contact
    // test below uses 'T' for its own types.
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (1, 'F', 'Q', 'Q - Quadro', 0)");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOCLASSIFICACAO) values ('00001', 'ATIVO', 'Q', '1')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOCLASSIFICACAO) values ('00002', 'INATIVO', 'F', '5')");
    P().CarregaPrestador("00001");
    EXPECT_EQ(q().FieldByName("FTIPO").DisplayText(), "Q - Quadro");
    P().AbrequFornecedor("", false);
    // Classification 5 is what makes 00002 inactive: with false only 00001 is listed, with true
    // both are.
    EXPECT_EQ(P().quFornecedor.RecordCount(), 1);
    P().AbrequFornecedor("", true);
    EXPECT_EQ(P().quFornecedor.RecordCount(), 2);
}

// A supplier with entry documents is asked about them before it goes; "Cancelar" keeps it.
TEST_F(Prestador, NotasFiscaisPerguntadasNaExclusao)
{
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00009', 'FORNECEDOR', 'F')");
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP) values (5, '5')");
    // The document belongs to the supplier through COD_CLI and uses operation 5 inserted above. It
    // is the 1 counted in the question.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) "
            "values (1, '01', '01', '00009', 5, '2026-03-01')");
    P().CarregaPrestador("00009");
    tela->AnswerQuestion("Cancelar", "possui 1 notas fiscais");
    EXPECT_THROW(q().Delete(), db::EAbort);
    EXPECT_EQ(Conta("AUGC0501"), 1);
    // The cancelled delete left the supplier as the current row, so the same Delete can be
    // repeated with the other answer.
    tela->AnswerQuestion("Continuar", "possui 1 notas fiscais");
    q().Delete();
    EXPECT_EQ(Conta("AUGC0501"), 0);
    // The entry document outlives its supplier; the delete does not reach it.
    EXPECT_EQ(Conta("ACEM1401"), 1);
}

// Under "S" the foreign (I) and other (O) kinds need no tax number; under "E" the address, the postal code (not
// its empty mask) and the first phone are required of every kind.
struct CasoObrigatorioPrestador {
    // Becomes the suffix of the test name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* nome;
    const char* regra;      // UGCNPJOBRIGATORIO
    const char* tipo;       // FTIPO
    const char* cep;        // FCEP (nullptr: none)
    const char* fone;       // FFONE1 (nullptr: none)
    // Also decides the expected result: an empty text means the save succeeds, any other text
    // means it is refused with that message.
    const char* mensagem;   // "" = saved
};
// Prestador already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring a second one.
class PrestadorObrigatorio : public Prestador, public ::testing::WithParamInterface<CasoObrigatorioPrestador> {};

TEST_P(PrestadorObrigatorio, NumeroEEnderecoPeloParametro)
{
    const CasoObrigatorioPrestador& c = GetParam();
    Empresa(QString("UGCNPJOBRIGATORIO = '") + c.regra + "'");
    Novo();
    q().FieldByName("FNOME").SetAsString("PARCEIRO");
    q().FieldByName("FTIPO").SetAsString(c.tipo);
    // The address is filled in every case, so under "E" only the postal code or the phone can
    // cause the refusal.
    q().FieldByName("FENDERECO").SetAsString("RUA A");
    if (c.cep)
        q().FieldByName("FCEP").SetAsString(c.cep);
    if (c.fone)
        q().FieldByName("FFONE1").SetAsString(c.fone);
    const bool gravou = Salva();
    EXPECT_EQ(gravou, !*c.mensagem);
    if (*c.mensagem) {
        // Searches all messages, since the expected one need not be the last.
        EXPECT_TRUE(tela->MessageTexts().contains(QString::fromUtf8(c.mensagem))) << tela->MessageTexts().join("\n").toStdString();
    }
    EXPECT_EQ(Conta("AUGC0501"), gravou ? 1 : 0);
}
// The three "S" cases differ only in the kind. Each refused "E" case changes one value of
// e_completo, so the refusal can only come from that value.
INSTANTIATE_TEST_SUITE_P(
    Casos, PrestadorObrigatorio,
    ::testing::Values(
        CasoObrigatorioPrestador{"s_fornecedor_sem_numero", "S", "F", nullptr, nullptr,
                        "CNPJ/CPF não informado! Não é possível prosseguir."},
        CasoObrigatorioPrestador{"s_outro_sem_numero", "S", "O", nullptr, nullptr, ""},
        CasoObrigatorioPrestador{"s_estrangeiro_sem_numero", "S", "I", nullptr, nullptr, ""},
        CasoObrigatorioPrestador{"e_completo", "E", "O", "01310-100", "1133334444", ""},
        CasoObrigatorioPrestador{"e_sem_cep", "E", "O", nullptr, "1133334444", "Endereço, cep ou telefone inválidos. Gravação abortada!"},
        CasoObrigatorioPrestador{"e_cep_mascara_vazia", "E", "O", "     -   ", "1133334444",
                        "Endereço, cep ou telefone inválidos. Gravação abortada!"},
        CasoObrigatorioPrestador{"e_sem_telefone", "E", "O", "01310-100", nullptr,
                        "Endereço, cep ou telefone inválidos. Gravação abortada!"}),
    [](const auto& i) { return std::string(i.param.nome); });

// A wrong CNPJ keeps the number before it; without a person kind nothing is stored and the user is told; a foreign
// partner types number, postal code and phones without masks, and the masks come back with another kind.
TEST_F(Prestador, NumeroDigitadoPeloTipoDePessoaEMascarasDoEstrangeiro)
{
    Novo();
    q().FieldByName("FCNPJ_CIC").SetText("11.222.333/0001-81");
    EXPECT_EQ(q().FieldByName("FCNPJ_CIC").AsString(), "11.222.333/0001-81");
    // Only the last check digit differs, 82 for 81. The refusal is a message, not an exception.
    q().FieldByName("FCNPJ_CIC").SetText("11.222.333/0001-82");
    EXPECT_EQ(q().FieldByName("FCNPJ_CIC").AsString(), "11.222.333/0001-81");
    EXPECT_EQ(tela->LastMessage(), "CNPJ Inválido !");
    q().FieldByName("FJUR_FIS").Clear();
    // This CPF has valid check digits, so the refusal comes from the cleared person kind alone.
    q().FieldByName("FCNPJ_CIC").SetText("529.982.247-25");
    EXPECT_EQ(q().FieldByName("FCNPJ_CIC").AsString(), "11.222.333/0001-81");
    EXPECT_EQ(tela->LastMessage(), "Informe o Tipo de Pessoa (Física ou Jurídica) do fornecedor!");

    // The person kind is set again because the number mask expected at the end is the one for a
    // company.
    q().FieldByName("FJUR_FIS").SetText("J - Pessoa Jurídica");
    q().FieldByName("FTIPO").SetAsString("I");
    for (const char* c : {"FCEP", "FCNPJ_CIC", "FFONE1", "FFONE2", "FFAX"})
        EXPECT_TRUE(q().FieldByName(c).EditMask.isEmpty()) << c;
    q().FieldByName("FCNPJ_CIC").SetText("AR-30-12345678-9");
    EXPECT_EQ(q().FieldByName("FCNPJ_CIC").AsString(), "AR-30-12345678-9");
    q().FieldByName("FTIPO").SetAsString("F");
    // The middle part of a mask tells whether its separators are stored: 1 keeps them, as in
    // 01310-100, and 0 drops them, so a phone is stored as 1133334444.
    EXPECT_EQ(q().FieldByName("FCEP").EditMask, "99999-999;1;_");
    EXPECT_EQ(q().FieldByName("FCNPJ_CIC").EditMask, "99.999.999/9999-99;1;_");
    EXPECT_EQ(q().FieldByName("FFONE1").EditMask, "(99)9999-9999;0;_");
    q().Cancel();
}

class Contato : public BancoParceiros {
public:
    db::Query& q() { return P().quContato; }
};

TEST_F(Contato, DatasPorOrigemENumeracao)
{
    GravaCliente("00001", "CLI", "TELEFONE1", "'1133334444'");
    P().CarregaCliente("00001");
    P().CarregaContato("00001", "C");
    q().Append();
    // With origin C the visit date starts as today and the requested date stays empty.
    EXPECT_TRUE(q().FieldByName("DATA_SOLICITADA").IsNull());
    EXPECT_EQ(q().FieldByName("DATA_VISITA").AsDate(), QDate::currentDate());
    EXPECT_EQ(q().FieldByName("COD_CLI").AsString(), "00001");
    // The phone comes from the client's record, not from the test.
    EXPECT_EQ(q().FieldByName("TELEFONE1").AsString(), "1133334444");
    q().Post();
    q().Append();
    q().Post();
    EXPECT_EQ(Valor("select list(SEQUENCIA) from CADCOM").toString(), "1,2");
    EXPECT_EQ(Valor("select first 1 IDORIGEM from CADCOM").toString(), "C");
    // The cursor is still on the contact just posted, so number 2 is deleted, as the audit line
    // shows.
    q().Delete();
    EXPECT_EQ(Auditoria().last(), "Deletou Contato |00001/2/|CADCOM|");
}

TEST_F(Contato, SoAPrimeiraMensagemQuandoFaltamCodigoEData)
{
    P().CarregaContato("", "O");
    q().Append();
    // The default date is removed so that code and date are both missing; the list of exactly one
    // message then shows that the save stops at the first failure.
    q().FieldByName("DATA_VISITA").Clear();
    EXPECT_THROW(q().Post(), db::EAbort);
    EXPECT_EQ(tela->MessageTexts(), QStringList{"Cliente/Fornecedor não informada. Gravação abortada!"});
}

TEST_F(Contato, RestritoNaoAlteraGravado)
{
    GravaCliente("00001", "CLI");
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA) values ('00001', 1, current_date)");
    Empresa("CLCONTATORESTRITO = 'S'");
    P().CarregaCliente("00001");
    P().CarregaContato("00001", "C");
    q().Edit();
    q().FieldByName("RESUMIDA").SetAsString("mudou");
    // Edit and the field change are let through; the restriction acts at Post.
    EXPECT_THROW(q().Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não é possível alterar registro");
    q().Cancel();
    // New contacts are still allowed under the restriction, so 1 seeded row and 1 new one make 2.
    q().Append();
    q().Post();
    EXPECT_EQ(Conta("CADCOM"), 2);
}

TEST_F(Contato, MovidoParaOutroCodigoVaiParaOFim)
{
    GravaCliente("00001", "A");
    GravaCliente("00002", "B");
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA) values ('00001', 1, current_date)");
    for (int i = 1; i <= 3; ++i)
        Executa(QString("insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA) values ('00002', %1, current_date)").arg(i));
    P().CarregaContato("00001", "C");
    q().Edit();
    q().FieldByName("COD_CLI").SetAsString("00002");
    // Client 00002 already has numbers 1 to 3, so the moved contact gets 4. The number and the
    // name change on assigning the code, before any Post.
    EXPECT_EQ(q().FieldByName("SEQUENCIA").AsInteger(), 4);
    EXPECT_EQ(q().FieldByName("NOME").AsString(), "B");
}

class Aniversariante : public BancoParceiros {
public:
    db::Query& q() { return P().quAniversariante; }
};

TEST_F(Aniversariante, CpfRepetidoListaOsOutrosEPergunta)
{
    GravaCliente("00001", "CLI", "ENDERECO, CIDADE", "'RUA X', 'CIDADE Y'");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANCPF, ANVINCULOCODIGO) values (90, 'ANA', '529.982.247-25', '00001')");
    // Month 0 means no month filter.
    P().CarregaAniversariantesDoMes(0);
    q().Append();
    q().FieldByName("ANNOME").SetAsString("BIA");
    q().FieldByName("ANCPF").SetText("529.982.247-26");
    // A CPF with a wrong check digit leaves the field empty here, as there was no earlier value.
    EXPECT_TRUE(q().FieldByName("ANCPF").IsNull());
    EXPECT_EQ(tela->LastMessage(), "CPF. Inválido !");
    // A valid but repeated CPF is accepted by the field; the question about it comes at Post.
    q().FieldByName("ANCPF").SetText("529.982.247-25");
    q().FieldByName("ANVINCULOCATEGORIA").SetText("Cliente");
    q().FieldByName("ANVINCULOCODIGO").SetAsString("00001");
    tela->AnswerQuestion("Não", "90  -  ANA - Código Cliente:00001");
    EXPECT_THROW(q().Post(), db::EAbort);
    // The refused Post kept the new row in insert state, so the same row is saved once the answer
    // is "Sim".
    tela->AnswerQuestion("Sim", "Contato Pessoal já cadastrado");
    q().Post();
    EXPECT_EQ(Conta("AUGC3701"), 2);
    EXPECT_EQ(q().FieldByName("ANVINCULOCATEGORIA").AsString(), "C");
    // The extra condition is added to the query's own, so it starts with "and" and uses the alias
    // an.
    P().CarregaAniversariantesDoMes(0, " and an.ANNOME = 'BIA'");
    // The city was never entered for BIA; it comes from the linked client 00001.
    EXPECT_EQ(q().FieldByName("VICIDADE").AsString(), "CIDADE Y");
    EXPECT_EQ(q().FieldByName("ANTIPOENDERECO").AsString(), "Rua");
}

TEST_F(Aniversariante, MesDeAniversarioETipos)
{
    Executa("insert into AUGC72ID (IDCODIGO, IDID, IDCARACTER, IDTEXTO, IDDIAS) values (1, 'T', 'Z', 'Z - Zelador', 0)");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANDATA, ANTIPO) values (1, 'ABRIL', '2000-04-10', 'Z')");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANDATA, ANTIPO) values (2, 'MAIO', '2000-05-10', 'C')");
    // Month 4 keeps 2000-04-10 and leaves out 2000-05-10, whatever the year.
    P().CarregaAniversariantesDoMes(4);
    ASSERT_EQ(q().RecordCount(), 1);
    EXPECT_EQ(q().FieldByName("ANTIPO").DisplayText(), "Z - Zelador");
    P().CarregaAniversariantesDoMes(0);
    EXPECT_EQ(q().RecordCount(), 2);
    q().Last();
    // Type C has a text without any row in AUGC72ID, unlike type Z.
    EXPECT_EQ(q().FieldByName("ANTIPO").DisplayText(), "C - Comprador");
}

} // namespace

namespace {

class Carregadores : public BancoParceiros {};

TEST_F(Carregadores, ContatosPorOrigemEVendedoresAtivos)
{
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA, IDORIGEM) values ('00001', 1, current_date, 'C')");
    // A contact without origin counts as a client's: "C" finds rows 1 and 2, "F" only row 3, and
    // an empty origin all 3.
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA) values ('00001', 2, current_date)");
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, DATA_VISITA, IDORIGEM) values ('00001', 3, current_date, 'F')");
    P().CarregaContato("00001", "C");
    EXPECT_EQ(P().quContato.RecordCount(), 2);
    // Tag follows the origin of the last load: 0 for "C", 1 for "F".
    EXPECT_EQ(P().quContato.Tag, 0);
    P().CarregaContato("00001", "F");
    EXPECT_EQ(P().quContato.RecordCount(), 1);
    EXPECT_EQ(P().quContato.Tag, 1);
    P().CarregaContato("00001", "");
    EXPECT_EQ(P().quContato.RecordCount(), 3);

    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00001', 'BRUNO', 'V')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00002', 'ANA', 'V')");
    Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOCLASSIFICACAO) values ('00003', 'CARLA', 'V', '5')");
    P().CarregaVendedores("00001");
    // CARLA has classification 5 and is left out, and the query stands on the seller whose code
    // was passed.
    EXPECT_EQ(P().quVendedor.RecordCount(), 2);
    EXPECT_EQ(P().quVendedor.FieldByName("FNOME").AsString(), "BRUNO");
}

} // namespace
