// The partner record (suppliers, carriers, sellers and the other kinds) case by case: what a new partner
// starts with, what typing stores or refuses, what saving and deleting write and refuse, and the lists.
#include "BancoParceiros.h"
#include "platform/db/db.h"
#include "platform/os/Protect.h"
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace {

// Takes the partner dataset through inserting, typing, saving and deleting, and checks field
// values, messages, audit lines and table rows. Novo or Abre puts the dataset in place, SetText
// follows the path of typed input while SetAsString assigns the value, and Salva or Exclui turns a
// refusal into false. Coluna then reads the table itself, so a check on it proves what was
// written. Answers to questions and passwords are queued on tela before the step that asks. The
// last cases do the same for status, product lines, seller hierarchy and routes.
class CasosPrestador : public BancoParceiros {
public:
    db::Query& q() { return P().quPrestador; }
    db::Field& F(const char* nome) { return q().FieldByName(nome); }
    void Novo()
    {
        // A code that matches no partner loads the dataset empty before the new record is
        // appended.
        P().CarregaPrestador("#nenhum#");
        q().Append();
    }
    void Abre(const QString& codigo)
    {
        P().CarregaPrestador(codigo);
        ASSERT_EQ(q().RecordCount(), 1) << codigo.toStdString();
    }
    bool Salva()
    {
        // EAbort is how a save is refused, and it becomes false. Other exceptions, such as a
        // database error, pass through and fail the case.
        try {
            q().Post();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    bool Exclui()
    {
        // Treats a refused deletion as Salva treats a refused save.
        try {
            q().Delete();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    void Grava(const QString& codigo, const QString& nome, const QString& tipo, const QString& colunas = {},
               const QString& valores = {})
    {
        // colunas and valores go together and in the same order. The values arrive already quoted,
        // as in "FCNPJ_CIC" with "'11.222.333/0001-81'", while the three fixed ones are quoted
        // here.
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO" + (colunas.isEmpty() ? QString() : ", " + colunas) +
                ") values ('" + codigo + "', '" + nome + "', '" + tipo + "'" +
                (valores.isEmpty() ? QString() : ", " + valores) + ")");
    }
    QString Coluna(const QString& codigo, const QString& coluna)
    {
        return Valor("select " + coluna + " from AUGC0501 where FCOD = '" + codigo + "'").toString();
    }
    QString Msgs() { return tela->MessageTexts().join("\n"); }
};

TEST_F(CasosPrestador, NovoComecaComOsValoresDoCadastro)
{
    Novo();
    EXPECT_EQ(F("FTIPO").AsString(), "F");
    EXPECT_EQ(F("FJUR_FIS").AsString(), "J");
    EXPECT_EQ(F("FOVENDEDORDESCONTO").AsString(), "S");
    EXPECT_EQ(F("FODIARIOAUXILIAR").AsString(), "S");
    EXPECT_EQ(F("FOPAIS").AsString(), "BRASIL");
    EXPECT_EQ(F("FLOCAL").AsString(), "01");
    EXPECT_EQ(F("FOSIMPLES").AsString(), "N");
    // Null and zero are told apart: the first check proves that a value was put in, the second
    // that it is 0.
    for (const char* zero : {"FJUROS", "FODESCONTOMAXIMO", "FCOMISSAO", "FOSALDOTABELAFLEX", "FOMETAMENSAL"}) {
        EXPECT_FALSE(F(zero).IsNull()) << zero;
        EXPECT_EQ(F(zero).AsFloat(), 0.0) << zero;
    }
    EXPECT_FALSE(F("UGINSERIDO").IsNull());
}

TEST_F(CasosPrestador, CodigoDigitadoGanhaZerosOuEhRecusado)
{
    Novo();
    F("FCOD").SetText("7");
    EXPECT_EQ(F("FCOD").AsString(), "00007");
    // The refused text raises EAbort and leaves the earlier 00007 in the field.
    EXPECT_THROW(F("FCOD").SetText("A7"), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().startsWith("Código do fornecedor deve ser constituído apenas por números.\n"))
        << tela->LastMessage().toStdString();
    EXPECT_EQ(F("FCOD").AsString(), "00007");
    // A typing slip, not a failure of the system: nothing in the error log (errosEsperados stays 0).
}

TEST_F(CasosPrestador, ComLetraDaEmpresaOCodigoFicaComoDigitadoEOLivreSegueALetra)
{
    Empresa("FOLETRA = 'M'");
    Grava("M0001", "PRIMEIRO", "F");
    Novo();
    F("FCOD").SetText("M0009");
    EXPECT_EQ(F("FCOD").AsString(), "M0009");
    // With the code empty, saving has to pick one. M0001 is taken, so the next with the company's
    // letter is M0002.
    F("FCOD").Clear();
    F("FNOME").SetAsString("SEGUNDO");
    ASSERT_TRUE(Salva()) << Msgs().toStdString();
    EXPECT_EQ(Coluna("M0002", "FNOME"), "SEGUNDO");
}

TEST_F(CasosPrestador, CodigoVazioTomaOLivrePelaLacuna)
{
    Grava("00001", "UM", "F");
    Grava("00003", "TRES", "F");
    // With this setting the first gap is used: between 00001 and 00003 that is 00002, not 00004.
    Empresa("CLCODIGOLACUNA = 'S'");
    Novo();
    F("FNOME").SetAsString("LACUNA");
    ASSERT_TRUE(Salva()) << Msgs().toStdString();
    EXPECT_EQ(Coluna("00002", "FNOME"), "LACUNA");
    // Once saved, the code can no longer be edited.
    EXPECT_TRUE(F("FCOD").ReadOnly);
}

struct CasoRecusa {
    const char* nome;
    const char* campo;      // set null before saving ("" none)
    const char* mensagem;
};
// Joins the partner helpers with the parameter interface, so a TEST_P body can use Novo and Salva
// along with GetParam.
class RecusaPrestador : public CasosPrestador, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaPrestador, RecusaEFicaEmEdicao)
{
    Grava("00001", "EXISTENTE", "F");
    Novo();
    // The missing-field cases use the free code 00002, so that the refusal cannot come from a
    // duplicate. The case without a field takes 00001, which already exists.
    F("FCOD").SetAsString(QString(GetParam().campo).isEmpty() ? "00001" : "00002");
    F("FNOME").SetAsString("NOVO");
    if (*GetParam().campo)
        F(GetParam().campo).SetAsString("");   // an empty text is null
    EXPECT_FALSE(Salva());
    EXPECT_EQ(tela->LastMessage(), QString::fromUtf8(GetParam().mensagem));
    // A refused save keeps the record in insertion, so the user can correct it; the table still
    // holds just the existing partner.
    EXPECT_EQ(q().State(), db::DataSetState::dsInsert);
    EXPECT_EQ(Conta("AUGC0501"), 1);
}
// The last argument names the cases from nome, which must be unique and made of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaPrestador,
    ::testing::Values(CasoRecusa{"sem_tipo", "FTIPO",
                                 "Tipo de Fornecedor  é obrigatório. Gravação abortada, para continuar selecione o "
                                 "tipo de fornecedor."},
                      CasoRecusa{"sem_nome", "FNOME", "Razão Social/Nome inválido!"},
                      CasoRecusa{"codigo_repetido", "",
                                 "Código do Fornecedor já cadastrado. Gravação abortada, para continuar selecione "
                                 "outro código e tente novamente."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosPrestador, GravarMontaOEnderecoEAudita)
{
    Novo();
    F("FCOD").SetAsString("00001");
    F("FNOME").SetAsString("FORNECE");
    F("FOENDERECO").SetAsString("RUA A");
    F("FOENDNUMERO").SetAsString("10");
    F("FOENDCOMPLEMENTO").SetAsString("FUNDOS");
    ASSERT_TRUE(Salva()) << Msgs().toStdString();
    // Saving builds FENDERECO from street, number and complement. The two spaces after the hyphen
    // are part of the stored text.
    EXPECT_EQ(Coluna("00001", "FENDERECO"), "RUA A, 10 -  FUNDOS");
    EXPECT_EQ(Valor("select cast(FODATAALTERACAO as date) from AUGC0501").toDate(), QDate::currentDate());
    EXPECT_TRUE(Auditoria().contains("Alterou Fornecedor 00001-FORNECE||AUGC0501|00001"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(CasosPrestador, SemRuaDaNotaOEnderecoFicaComoDigitado)
{
    Novo();
    F("FCOD").SetAsString("00001");
    F("FNOME").SetAsString("FORNECE");
    F("FENDERECO").SetAsString("AV. DIGITADA 5");
    // A number without the street in FOENDERECO does not start the building, so the typed
    // FENDERECO survives.
    F("FOENDNUMERO").SetAsString("5");
    ASSERT_TRUE(Salva()) << Msgs().toStdString();
    EXPECT_EQ(Coluna("00001", "FENDERECO"), "AV. DIGITADA 5");
}

TEST_F(CasosPrestador, CnpjRepetidoEContadoPorTipo)
{
    Empresa("UGCNPJOBRIGATORIO = 'R'");
    // A second supplier with the number is refused after the question.
    Novo();
    F("FCOD").SetAsString("00002");
    F("FNOME").SetAsString("SEGUNDO FORNECEDOR");
    F("FJUR_FIS").SetAsString("J");
    F("FCNPJ_CIC").SetAsString("11.222.333/0001-81");
    // The first holder of the number enters the table after the field was filled, so the duplicate
    // is met at saving.
    Grava("00001", "PRIMEIRO", "F", "FCNPJ_CIC", "'11.222.333/0001-81'");
    // The answer is yes and the save is still refused: under the setting 'R' the question does not
    // decide.
    tela->AnswerQuestion("Sim", "CNPJ/CPF já cadastrado! Tem certeza de que deseja prosseguir?");
    EXPECT_FALSE(Salva());
    EXPECT_TRUE(tela->MessageTexts().contains("O sistema está configurado para não aceitar CNPJ repetido."))
        << Msgs().toStdString();
    // Drops the refused record, which is still in insertion, before another one is begun.
    q().Cancel();
    // A carrier with the same number is another kind: no question.
    Novo();
    F("FCOD").SetAsString("00003");
    F("FNOME").SetAsString("TRANSPORTA");
    F("FTIPO").SetAsString("T");
    F("FCNPJ_CIC").SetAsString("11.222.333/0001-81");
    EXPECT_TRUE(Salva()) << Msgs().toStdString();
    // The first supplier and the carrier; the refused second supplier was not written.
    EXPECT_EQ(Conta("AUGC0501"), 2);
}

TEST_F(CasosPrestador, OutrosEEstrangeirosGravamSemDocumento)
{
    Empresa("UGCNPJOBRIGATORIO = 'S'");
    for (const char* tipo : {"O", "I"}) {
        Novo();
        F("FNOME").SetAsString(QString("SEM DOCUMENTO ") + tipo);
        F("FTIPO").SetAsString(tipo);
        EXPECT_TRUE(Salva()) << tipo << " " << Msgs().toStdString();
    }
    // The kind is left at its starting value F, which is not exempt.
    Novo();
    F("FNOME").SetAsString("FORNECEDOR SEM DOCUMENTO");
    EXPECT_FALSE(Salva());
    EXPECT_EQ(tela->LastMessage(), "CNPJ/CPF não informado! Não é possível prosseguir.");
}

TEST_F(CasosPrestador, DocumentoDigitadoSegueOTipoDePessoa)
{
    Novo();
    F("FCNPJ_CIC").SetAsString("11.222.333/0001-81");
    F("FCNPJ_CIC").SetText("11.222.333/0001-82");   // wrong check digits: the previous stays
    EXPECT_EQ(F("FCNPJ_CIC").AsString(), "11.222.333/0001-81");
    // From here on the number is checked as that of a natural person, with 11 digits instead of
    // 14.
    F("FJUR_FIS").SetAsString("F");
    F("FCNPJ_CIC").SetText("111.444.777-35");
    EXPECT_EQ(F("FCNPJ_CIC").AsString(), "111.444.777-35");
    // Without the kind of person there is no rule to check the number by, so the user is told to
    // choose it first.
    F("FJUR_FIS").Clear();
    F("FCNPJ_CIC").SetText("111.444.777-35");
    EXPECT_EQ(tela->LastMessage(), "Informe o Tipo de Pessoa (Física ou Jurídica) do fornecedor!");
}

TEST_F(CasosPrestador, EstrangeiroTiraAsMascarasEVoltarAsDevolve)
{
    Novo();
    // Changing the kind acts at once on the masks, before anything is saved.
    F("FTIPO").SetAsString("I");
    EXPECT_EQ(F("FCEP").EditMask, "");
    EXPECT_EQ(F("FCNPJ_CIC").EditMask, "");
    EXPECT_EQ(F("FFONE1").EditMask, "");
    F("FCNPJ_CIC").SetText("AR-30-1234");   // no check of a foreign number
    EXPECT_EQ(F("FCNPJ_CIC").AsString(), "AR-30-1234");
    // The document mask comes back in its 14-digit form because a new record starts as a legal
    // person, J.
    F("FTIPO").SetAsString("F");
    EXPECT_EQ(F("FCEP").EditMask, "99999-999;1;_");
    EXPECT_EQ(F("FCNPJ_CIC").EditMask, "99.999.999/9999-99;1;_");
    EXPECT_EQ(F("FFONE1").EditMask, "(99)9999-9999;0;_");
}

TEST_F(CasosPrestador, TipoDePessoaEscolhidoGuardaALetraEAMascara)
{
    Novo();
    // The text picked from the list is cut down to its letter, and the document mask changes with
    // it.
    F("FJUR_FIS").SetText("F - Pessoa Física");
    EXPECT_EQ(F("FJUR_FIS").AsString(), "F");
    EXPECT_EQ(F("FCNPJ_CIC").EditMask, "999.999.999-99;1;_");
    F("FJUR_FIS").SetText("J - Pessoa Jurídica");
    EXPECT_EQ(F("FJUR_FIS").AsString(), "J");
    EXPECT_EQ(F("FCNPJ_CIC").EditMask, "99.999.999/9999-99;1;_");
}

TEST_F(CasosPrestador, ContaContabilDigitadaGanhaSeisDigitos)
{
    Novo();
    F("FCTACTB").SetText("123");
    EXPECT_EQ(F("FCTACTB").AsString(), "000123");
    F("FCTACTB").SetText("abc");
    // An invalid account is reported by message and without an exception, unlike the partner code.
    // The earlier 000123 stays, while an empty text is accepted and clears the field.
    EXPECT_EQ(tela->LastMessage(), "Conta Contábil do fornecedor inválida: \"abc\"");
    EXPECT_EQ(F("FCTACTB").AsString(), "000123");
    F("FCTACTB").SetText("");
    EXPECT_EQ(F("FCTACTB").AsString(), "");
}

TEST_F(CasosPrestador, ContribuinteDaPrevidenciaPeloNumeroAntesDoHifen)
{
    Novo();
    F("FOINDPRESTSERV").SetText("1 - Sim");
    EXPECT_EQ(F("FOINDPRESTSERV").AsInteger(), 1);
    EXPECT_EQ(F("FOINDPRESTSERV").DisplayText(), "1 - Sim");
    // With no hyphen there is no number to take, so 0 is stored.
    F("FOINDPRESTSERV").SetText("sem hifen");
    EXPECT_EQ(F("FOINDPRESTSERV").AsInteger(), 0);
    EXPECT_EQ(F("FOINDPRESTSERV").DisplayText(), "0 - Não");
    // A number outside 0 and 1 is kept but shows as an empty text.
    F("FOINDPRESTSERV").SetAsInteger(2);
    EXPECT_EQ(F("FOINDPRESTSERV").DisplayText(), "");
}

// valor is the code stored in campo, and texto is what the field must show for it.
struct CasoTextoPrestador {
    const char* nome;
    const char* campo;
    const char* valor;
    const char* texto;
};
class TextosPrestador : public CasosPrestador, public ::testing::WithParamInterface<CasoTextoPrestador> {};

TEST_P(TextosPrestador, MostraOTextoDoCodigo)
{
    Novo();
    F(GetParam().campo).SetAsString(GetParam().valor);
    EXPECT_EQ(F(GetParam().campo).DisplayText(), QString::fromUtf8(GetParam().texto));
}
// The unknown codes are here because the fields treat them differently: X in FSUBSTITUICAO_TRIB
// and Q in FOVENDEDORTIPO show nothing, while Q in FOCLASSIFICACAO shows itself.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextosPrestador,
    ::testing::Values(
        CasoTextoPrestador{"frete_terceiros", "FOFRETE", "3", "3 - Contratação do Frete por Conta de Terceiros"},
        CasoTextoPrestador{"frete_proprio_destinatario", "FOFRETE", "6",
                           "6 - Transporte Próprio por Conta do Destinatário"},
        CasoTextoPrestador{"substituicao", "FSUBSTITUICAO_TRIB", "F", "F - Subst.Tributária"},
        CasoTextoPrestador{"substituicao_outra", "FSUBSTITUICAO_TRIB", "X", ""},
        CasoTextoPrestador{"classificacao_cliente", "FOCLASSIFICACAO", "Z", "Z - Cliente"},
        CasoTextoPrestador{"classificacao_outra", "FOCLASSIFICACAO", "Q", "Q"},
        CasoTextoPrestador{"vendedor_gerente", "FOVENDEDORTIPO", "G", "Gerente"},
        CasoTextoPrestador{"vendedor_outro", "FOVENDEDORTIPO", "Q", ""},
        CasoTextoPrestador{"pessoa_fisica", "FJUR_FIS", "F", "F - Pessoa Física"},
        CasoTextoPrestador{"vinculo_direto", "FOVINCULO", "D", "Direto"},
        CasoTextoPrestador{"credito_acumulado", "FOCREDITODESCONTOACUMULADO", "N", "Não"},
        CasoTextoPrestador{"vende_op", "FOVENDOPR", "S", "Sim"}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(CasosPrestador, CodigoDaCidadeTrazCidadeEEstado)
{
    Executa("insert into AUGC1601 (CODIGO, NOME, ESTADO) values ('0010', 'MARINGA', 'PR')");
    Novo();
    // Another state is set first, so that PR afterwards proves the city code replaced it.
    F("FUF").SetAsString("SP");
    F("RCCODIGO").SetAsString("0010");
    EXPECT_EQ(F("FCIDADE").AsString(), "MARINGA");
    EXPECT_EQ(F("FUF").AsString(), "PR");
    // An unknown city code empties the city name but leaves the state of the previous one.
    F("RCCODIGO").SetAsString("9999");
    EXPECT_EQ(F("FCIDADE").AsString(), "");
    EXPECT_EQ(F("FUF").AsString(), "PR");
}

TEST_F(CasosPrestador, TextoMaisLongoQueAColunaECortado)
{
    Novo();
    F("FCOD").SetAsString("00001");
    F("FNOME").SetAsString(QString(200, 'N'));
    // Three letters for a column of two: the save goes through and keeps PR instead of failing.
    F("FUF").SetAsString("PRX");
    ASSERT_TRUE(Salva()) << Msgs().toStdString();
    EXPECT_EQ(Coluna("00001", "FUF"), "PR");
    EXPECT_LT(Coluna("00001", "FNOME").size(), 200);
}

TEST_F(CasosPrestador, UnidoAoClienteCriaOEspelhoEOfereceExcluirJunto)
{
    Empresa("UGUNIRCLIFOR = 'S'");
    Novo();
    F("FCOD").SetAsString("00001");
    F("FNOME").SetAsString("ESPELHADO");
    ASSERT_TRUE(Salva()) << Msgs().toStdString();
    // Saving fills CLCODIGO with the code of the mirrored customer, which is the link used to find
    // and delete it.
    const QString cliente = Coluna("00001", "CLCODIGO");
    ASSERT_FALSE(cliente.isEmpty());
    EXPECT_EQ(Valor("select NOME from AUGC0301 where CODIGO_CLIENTE = '" + cliente + "'").toString(), "ESPELHADO");
    // The partner is loaded again by code, so the deletion starts from the stored record.
    Abre("00001");
    tela->CancelUnscripted = true;
    tela->AnswerQuestion("Sim", "Esse fornecedor tem um cliente vinculado. Deseja excluir o cadastro do cliente "
                                "também?");
    ASSERT_TRUE(Exclui()) << Msgs().toStdString();
    EXPECT_EQ(Conta("AUGC0501"), 0);
    EXPECT_EQ(Conta("AUGC0301", "where CODIGO_CLIENTE = '" + cliente + "'"), 0);
}

TEST_F(CasosPrestador, ExcluirPedeASenhaEAudita)
{
    // The company record holds the hash and not the password, so the typed 55 has to be hashed to
    // match it.
    Empresa("SENHAEXCLUSAOCLFO = '" + os::HashPassword("55") + "'");
    Grava("00001", "SAI", "F");
    Abre("00001");
    tela->AnswerPassword("99");
    // A wrong password refuses the deletion and leaves the row, and the same open record can then
    // be tried again.
    EXPECT_FALSE(Exclui());
    EXPECT_EQ(tela->LastMessage(), "Senha inválida.");
    EXPECT_EQ(Conta("AUGC0501"), 1);
    tela->AnswerPassword("55");
    ASSERT_TRUE(Exclui()) << Msgs().toStdString();
    EXPECT_EQ(Conta("AUGC0501"), 0);
    EXPECT_TRUE(Auditoria().contains("Deletou Fornecedor|Cód./Nome:00001/SAI|augc0501|"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(CasosPrestador, ContatosDoFornecedorSaoOferecidosNaExclusao)
{
    Grava("00001", "SAI", "F");
    Executa("insert into AUGC3701 (ANCODIGO, ANNOME, ANVINCULOCATEGORIA, ANVINCULOCODIGO) values (1, 'P', 'F', '00001')");
    Executa("insert into CADCOM (COD_CLI, SEQUENCIA, IDORIGEM) values ('00001', 1, 'F')");
    Abre("00001");
    // A part of the question is enough to match an answer. Yes removes the personal contact and no
    // keeps the business one, so the two decisions are separate.
    tela->AnswerQuestion("Sim", "contatos pessoais").AnswerQuestion("Não", "contatos de negócios");
    ASSERT_TRUE(Exclui()) << Msgs().toStdString();
    // Zero answers left proves that both questions were really asked.
    EXPECT_EQ(tela->Pending(), 0);
    EXPECT_EQ(Conta("AUGC3701"), 0);
    EXPECT_EQ(Conta("CADCOM"), 1);
}

TEST_F(CasosPrestador, ListaDeFornecedoresDeixaOsInativosDeFora)
{
    Grava("00001", "ZECA", "F", "FOCLASSIFICACAO", "'1'");
    Grava("00002", "INATIVO", "F", "FOCLASSIFICACAO", "'5'");
    // This one has no classification. It must still be listed, so null must not count as inactive,
    // which is '5' here.
    Grava("00003", "ABEL", "T");
    // Collects the names in the order of the query, so the comparisons check the sorting by name
    // as well as the contents.
    auto nomes = [&] {
        QStringList r;
        for (P().quFornecedor.First(); !P().quFornecedor.Eof(); P().quFornecedor.Next())
            r << P().quFornecedor.FieldByName("FNOME").AsString();
        return r;
    };
    P().AbrequFornecedor("");
    EXPECT_EQ(nomes(), (QStringList{"ABEL", "ZECA"}));
    P().AbrequFornecedor("", true);
    EXPECT_EQ(nomes(), (QStringList{"ABEL", "INATIVO", "ZECA"}));
    // The text is added to conditions already in the statement, so it has to start with "and".
    P().AbrequFornecedor("and fo.FTIPO = 'T'");
    EXPECT_EQ(nomes(), QStringList{"ABEL"});
}

TEST_F(CasosPrestador, RepresentantesSemOsInativos)
{
    Grava("00001", "VENDE", "V", "FOCLASSIFICACAO", "'1'");
    Grava("00002", "VENDIA", "V", "FOCLASSIFICACAO", "'5'");
    // Kind R with no classification: both kinds belong in the list, and null again does not count
    // as inactive.
    Grava("00003", "REPRESENTA", "R");
    db::Query& r = P().quRepresentante;
    // Opened anew so that the rows just inserted are read.
    r.Close();
    r.Open();
    QStringList codigos;
    for (r.First(); !r.Eof(); r.Next())
        codigos << r.FieldByName("FCOD").AsString();
    EXPECT_TRUE(codigos.contains("00001"));
    EXPECT_TRUE(codigos.contains("00003"));
    EXPECT_FALSE(codigos.contains("00002"));
}

// ---------------------------------------------------------------- satellites of the partner

TEST_F(CasosPrestador, StatusComQuatroDigitosUnicoEAuditado)
{
    db::Query& st = P().quStatusFornec;
    st.Close();
    st.Open();
    st.Append();
    st.FieldByName("CODIGO").SetText("12");
    EXPECT_EQ(st.FieldByName("CODIGO").AsString(), "0012");
    EXPECT_THROW(st.FieldByName("CODIGO").SetText("x"), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Código deve ser um número inteiro");
    // The refused "x" left 0012 in place, so this refusal is due to the missing description.
    EXPECT_THROW(st.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Descrição não preenchida.");
    st.FieldByName("DESCRICAO").SetAsString("BOM");
    st.Post();
    EXPECT_TRUE(Auditoria().contains("Alterou Cadastro de Status|Codigo/Nome : 0012-BOM|augc1501|"))
        << Auditoria().join("\n").toStdString();
    st.Append();
    // Typed as 12, it is filled to 0012 before the comparison and so meets the saved status.
    st.FieldByName("CODIGO").SetText("12");
    st.FieldByName("DESCRICAO").SetAsString("REPETIDO");
    EXPECT_THROW(st.Post(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Status já cadastrado. Gravação abortada, para continuar selecione outro código e "
                                   "tente novamente.");
    // The refused record is dropped first, so that Locate and Delete work on the stored row.
    st.Cancel();
    ASSERT_TRUE(st.Locate("CODIGO", "0012"));
    tela->CancelUnscripted = true;
    st.Delete();
    EXPECT_EQ(Conta("AUGC1501"), 0);
    EXPECT_TRUE(Auditoria().contains("Deletou Staus do Cadastro|Codigo/Nome: 0012-BOM|AUGC1501|"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(CasosPrestador, LinhasDoFornecedorCarregamNumeramEAuditam)
{
    Grava("00012", "FORNECE", "F");
    Grava("00013", "OUTRO", "F");
    Executa("insert into AUGC05LB (LBCODIGO, LBDESCRICAO, FOCODIGO) values (40, 'ZINCO', '00013')");
    Executa("insert into AUGC05LB (LBCODIGO, LBDESCRICAO, FOCODIGO) values (41, 'ACO', '00013')");
    db::Query& l = P().quPrestLinha;
    // With an empty code the second argument decides: false gives no lines, true gives those of
    // the other suppliers too, sorted by description, so ACO comes before ZINCO.
    P().CarregaLinhaFornecedor("", false);
    EXPECT_EQ(l.RecordCount(), 0);
    P().CarregaLinhaFornecedor("", true);
    ASSERT_EQ(l.RecordCount(), 2);
    EXPECT_EQ(l.FieldByName("LBDESCRICAO").AsString(), "ACO");
    Abre("00012");
    P().CarregaLinhaFornecedor("00012", false);
    l.Append();
    // The new line already carries the supplier, without the case setting it.
    EXPECT_EQ(l.FieldByName("FOCODIGO").AsString(), "00012");
    l.FieldByName("LBDESCRICAO").SetAsString("COBRE");
    l.Post();
    // The number follows the highest in the table, not that of the supplier: 41, owned by 00013,
    // plus 1.
    EXPECT_EQ(Valor("select LBCODIGO from AUGC05LB where LBDESCRICAO = 'COBRE'").toInt(), 42);
    tela->CancelUnscripted = true;
    l.Delete();
    EXPECT_TRUE(Auditoria().contains("Deletou Linha Fornecedor|Desc.:COBRE|AUGC05LB|"))
        << Auditoria().join("\n").toStdString();
}

TEST_F(CasosPrestador, VendedoresDescendentesERotas)
{
    Grava("00001", "GERENTE", "V");
    Grava("00002", "VENDEDOR", "V");
    GravaCliente("00050", "CLIENTE DA ROTA");
    // These two rows belong to another seller and fix the highest numbers at 7 and 3, so the next
    // must be 8 and 4.
    Executa("insert into AUGC05VD (VDCODIGO, FOCODIGO, FOCODIGODESCENDENTE) values (7, '00009', '00009')");
    Executa("insert into AUGC05FORO (FOROCODIGO, FOCODIGO) values (3, '00009')");
    Abre("00001");
    P().CarregaPrestadorItem("00001");
    db::Query& d = P().quPrestIt;
    d.Append();
    d.FieldByName("FOCODIGODESCENDENTE").SetAsString("00002");
    // Setting the descendant's code brings the name at once, before saving.
    EXPECT_EQ(d.FieldByName("FNOME").AsString(), "VENDEDOR");
    d.Post();
    // The number 8 joined to the seller 00001 checks both columns in one value.
    EXPECT_EQ(Valor("select VDCODIGO || FOCODIGO from AUGC05VD where FOCODIGODESCENDENTE = '00002'").toString(),
              "800001");
    P().CarregaRotaVendedor("00001");
    db::Query& r = P().quRotasVendedor;
    r.Append();
    EXPECT_EQ(r.FieldByName("FOROCODIGO").AsInteger(), 4);
    // Cleared on purpose: the last check of this case shows that saving puts the seller back.
    r.FieldByName("FOCODIGO").Clear();
    r.FieldByName("CLCODIGO").SetAsString("00050");
    EXPECT_EQ(r.FieldByName("NOME").AsString(), "CLIENTE DA ROTA");
    r.FieldByName("FORODIASEMANA").SetAsString("3");
    r.FieldByName("FOROTIPO").SetAsString("S");
    // Day 3 is Tuesday, so the week counts from Sunday as 1.
    EXPECT_EQ(r.FieldByName("FORODIASEMANA").DisplayText(), "3 - Terça");
    EXPECT_EQ(r.FieldByName("FOROTIPO").DisplayText(), "S - Semanal");
    r.Post();
    EXPECT_EQ(Valor("select FOCODIGO from AUGC05FORO where FOROCODIGO = 4").toString(), "00001");
}

TEST_F(CasosPrestador, TiposDeVendedorExatos)
{
    // The letter is compared as it is, so a small "e" is not taken for a known kind.
    EXPECT_EQ(RetornaFOVENDEDORTIPO("e"), "");
    EXPECT_EQ(RetornaFOVENDEDORTIPO("D"), "Diretor");
    // The names are joined by carriage returns, with none after the last, and their order is part
    // of what is checked.
    EXPECT_EQ(RetornaFOVENDEDORTIPOLista(), "Externo\rInterno\rAmbos\rSupervisor\rGerente\rDiretor");
}

} // namespace
