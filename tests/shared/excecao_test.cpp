// Exception translation on real Firebird failures, the message patterns, the side effects and the error row.
#include "BancoShared.h"
#include "shared/uGlobal.h"
#include "core/uSQLTrace.h"
#include <QWidget>
#include <functional>
#include <cmath>
#include <stdexcept>
#include <string>
#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTime>

namespace {

// Runs a statement that must fail and returns the server's error.
db::EIBError Falha(const std::function<void()>& acao)
{
    // Only a server error is caught; an exception of another kind passes through and fails the
    // test with its own text.
    try {
        acao();
    } catch (const db::EIBError& e) {
        return e;
    }
    // Records the failure without leaving the function, which must still return something: an
    // error with code 0 and no status codes, which then fails the caller's checks too.
    ADD_FAILURE() << "a instrução deveria ter falhado";
    return db::EIBError("nenhuma falha", 0, {});
}

// One failure to provoke on the server. The preparation is split at each semicolon, so no
// statement in it may contain one, not even inside a quoted value.
struct CasoFalha {
    const char* nome;
    const char* preparo;       // statements that must work
    const char* instrucao;     // the statement that fails
    const char* usuario;       // the user of the failing connection ("" = the test's)
    qint64 codigo;             // the Firebird error code expected in the status
    const char* traducao;      // the exact text of TratarExcecao
};

} // namespace

// Joins the database fixture with a parameter, so each case runs on its own copy and rows left by
// one cannot disturb the next.
class FalhasReais : public BancoShared, public ::testing::WithParamInterface<CasoFalha> {};

// Prepares the data, provokes the failure on the server, then checks first the code and after it
// the translated text.
TEST_P(FalhasReais, TraduzidaParaOTextoExato)
{
    const CasoFalha& c = GetParam();
    // Skipping empty parts lets a case with an empty preparation run no statement at all.
    for (const QString& s : QString::fromUtf8(c.preparo).split(';', Qt::SkipEmptyParts))
        Executa(s);
    db::EIBError e = Falha([&] {
        // An empty user text begins with its terminating zero; such a case runs on the test's own
        // connection.
        if (*c.usuario == 0) {
            Executa(QString::fromUtf8(c.instrucao));
            return;
        }
        // A second connection under the case's user is needed, because SYSDBA passes every
        // permission check and would never be refused.
        db::Database outro;
        outro.DatabaseName = Banco();
        outro.Params = {QString("user_name=%1").arg(c.usuario), "lc_ctype=ISO8859_1"};
        outro.Open();
        // Declared after the connection and before the query: when Open raises, the query is
        // destroyed first, then the transaction, then the connection they both use.
        db::Transaction t(&outro);
        db::Query q(&outro, &t);
        q.SetSQLText(QString::fromUtf8(c.instrucao));
        q.Open();
    });
    // The code comes first to show that the intended failure happened; a mistake in the case's own
    // SQL would raise another one.
    EXPECT_TRUE(e.HasCode(c.codigo)) << e.Message().toStdString();
    // TratarExcecao is used here and not TraduzirExcecao, since it is the one that may also show a
    // message or end the program.
    EXPECT_EQ(TratarExcecao(e), QString::fromUtf8(c.traducao)) << e.Message().toStdString();
    EXPECT_TRUE(tela->MessageTexts().isEmpty());   // a plain failure shows nothing of its own
    EXPECT_EQ(codigoEncerramento, -1);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Firebird, FalhasReais, ::testing::Values(
    CasoFalha{"chave_unica", "insert into RAMO (COD_RAMO, DESC_RAMO) values ('1', 'A')",
              "insert into RAMO (COD_RAMO, DESC_RAMO) values ('1', 'B')", "", 335544665,
              "Registro já cadastrado: a chave \"COD_RAMO\" = '1' já existe na tabela RAMO."},
    CasoFalha{"chave_estrangeira_inexistente", "", "insert into AUGC03CO (COCODIGO, CLCODIGO) values (1, '99999')", "",
              335544466,
              "O código informado não está cadastrado: a tabela AUGC03CO exige um registro existente "
              "(restrição FK_AUGC03COCL)."},
    CasoFalha{"excecao_da_trigger", "",
              "insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, VALOR_DOCUMENTO, PAG1) "
              "values ('00001', '000001', 1, '01', 100, 10)", "", 335544517,
              "Pagamento Parcial sem Data Informada. Operacao Cancelada.\rOrigem: trigger TR_ACRC50LC_INC_EMISSAO."},
    CasoFalha{"conversao", "", "insert into RAMO (COD_RAMO, DESC_RAMO) values ('2', cast(cast('abc' as integer) as varchar(10)))",
              "", 335544334, "Valor inválido: não foi possível converter \"abc\" para o tipo do campo."},
    CasoFalha{"sem_permissao", "", "select * from AATC01AR", "VISITANTE", 335544352,
              "Usuário sem permissão para esta operação (SELECT em tabela AATC01AR). Solicite a liberação ao "
              "administrador do sistema."}),
    [](const auto& i) { return std::string(i.param.nome); });

// No key of the schema refuses the removal of a referenced row (theirs cascade or clear the reference): the
// server's own failure, as it reports one, is translated all the same.
TEST(FalhaDoServidor, ChaveEstrangeiraComDependentes)
{
    // The first status code, 335544466, is also the one of the missing parent row above, so it
    // cannot separate the two cases by itself. The second line of the message and the other codes
    // carry the difference between a row that is still referenced and a reference to nothing.
    const db::EIBError e("violation of FOREIGN KEY constraint \"FK_FILHO_PAI\" on table \"FILHO\"\n"
                         "Foreign key references are present for the record\n"
                         "Problematic key value is (\"ID\" = 7)",
                         -530, {335544466, 335544838, 335545072});
    // The table and the constraint in the text are taken from the server's message: FILHO and
    // FK_FILHO_PAI.
    EXPECT_EQ(TratarExcecao(e), "O registro não pode ser excluído ou alterado: existem registros ligados a ele na tabela "
                                "FILHO (restrição FK_FILHO_PAI).");
}

// ---------------------------------------------------------------- message patterns

struct CasoPadrao { const char* nome; const char* mensagem; const char* traducao; };

// Needs no database: TraduzirExcecao works from the exception alone.
class PadroesDeMensagem : public ::testing::TestWithParam<CasoPadrao> {};

TEST_P(PadroesDeMensagem, ViramTextoFixo)
{
    // A runtime_error carries nothing but its text, so no server code can help and the message
    // pattern has to decide.
    const std::runtime_error e(GetParam().mensagem);
    EXPECT_EQ(TraduzirExcecao(e), QString::fromUtf8(GetParam().traducao));
}

// Three kinds of result are covered. Most messages are replaced by a fixed sentence; the fiscal
// document ones keep the original after a Portuguese heading, since it names the rejected field or
// reason; a message that matches no pattern comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Tabela, PadroesDeMensagem, ::testing::Values(
    CasoPadrao{"deadlock", "deadlock\nupdate conflicts with concurrent update",
               "O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente."},
    CasoPadrao{"memoria", "Out of memory", "Memória insuficiente para concluir a operação. Feche outras janelas e "
                                           "tente novamente."},
    CasoPadrao{"recursos", "Out of system resources",
               "Os recursos do sistema se esgotaram. Feche outras janelas e programas e tente novamente."},
    CasoPadrao{"handle", "invalid statement handle",
               "Falha interna ao executar a instrução no banco de dados. Feche a janela e abra-a novamente."},
    CasoPadrao{"data", "'31/02/2024' is not a valid date", "Data inválida. Informe a data no formato dd/mm/aa."},
    CasoPadrao{"hora", "'25:00' is not a valid time", "Hora inválida. Informe a hora no formato hh:mm."},
    CasoPadrao{"inteiro", "'1,5' is not a valid integer value", "Número inteiro inválido. Informe apenas algarismos."},
    CasoPadrao{"decimal", "'1x' is not a valid floating point value",
               "Valor numérico inválido. Informe apenas algarismos e a vírgula."},
    CasoPadrao{"obrigatorio", "Field 'NOME' must have a value", "Campo obrigatório não informado: NOME."},
    CasoPadrao{"rede", "Unable to complete network request to host \"srv\"",
               "A conexão com o servidor de banco de dados foi perdida."},
    CasoPadrao{"rede_generica", "Network is unreachable",
               "Falha de comunicação com a rede. Verifique a conexão e tente novamente."},
    CasoPadrao{"senha", "Your user name and password are not defined. Ask your database administrator",
               "Usuário ou senha inválidos."},
    CasoPadrao{"impressora", "There is no default printer currently selected",
               "Nenhuma impressora padrão está instalada. Instale ou selecione uma impressora e tente novamente."},
    CasoPadrao{"nfe_rejeitada", "Rejeicao: CNPJ do destinatario invalido",
               "Documento fiscal eletrônico rejeitado:\rRejeicao: CNPJ do destinatario invalido"},
    CasoPadrao{"nfe_campo", "The 'xNome' element is invalid - The value 'A' is invalid",
               "Campo da nota fiscal eletrônica com conteúdo inválido:\r"
               "The 'xNome' element is invalid - The value 'A' is invalid"},
    CasoPadrao{"outra_mensagem_fica", "Saldo insuficiente", "Saldo insuficiente"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The data layer's own English texts reach a person in Portuguese: the ones a clerk meets in their own words,
// the rest after the Portuguese lead-in; its Portuguese ones and a routine's own text stay as they are.
struct CasoCamada { const char* nome; const char* mensagem; const char* traducao; };

// Kept apart from the patterns above because these texts arrive as db::EDatabaseError, the data
// layer's own exception type.
class TextosDaCamadaDeDados : public ::testing::TestWithParam<CasoCamada> {};

TEST_P(TextosDaCamadaDeDados, LevamOPrefixoQuandoEmIngles)
{
    // The message goes through UTF-8 because some cases are already in Portuguese, with accents.
    const db::EDatabaseError e(QString::fromUtf8(GetParam().mensagem));
    EXPECT_EQ(TraduzirExcecao(e), QString::fromUtf8(GetParam().traducao));
}

// Some messages begin like others: "Record not found" also opens the one about a change by another
// user, and the boolean text for a parameter contains the general one. The longer form has to win,
// or its second half would be lost. Field names, parameter names, values and limits must pass into
// the translation, as with 99999, -32768 and 32767.
INSTANTIATE_TEST_SUITE_P(Tabela, TextosDaCamadaDeDados, ::testing::Values(
    CasoCamada{"fechado", "Cannot perform this operation on a closed dataset",
               "Não é possível realizar esta operação: os dados não estão abertos."},
    CasoCamada{"campo", "Field 'QUANTAS_VEZES' not found", "Campo 'QUANTAS_VEZES' não encontrado."},
    CasoCamada{"registro", "Record not found or changed by another user",
               "Registro não encontrado ou alterado por outro usuário."},
    CasoCamada{"registro_localizado", "Record not found", "Registro não encontrado."},
    CasoCamada{"fora_da_faixa", "99999 is not a valid value for field 'Prazo de Venda'. The allowed range is -32768 "
                                "to 32767",
               "99999 não é um valor válido para o campo 'Prazo de Venda'. Os valores permitidos vão de -32768 a 32767."},
    CasoCamada{"sem_edicao", "Dataset not in edit or insert mode", "O registro não está em edição nem em inclusão."},
    CasoCamada{"somente_leitura", "Cannot modify a read-only dataset",
               "Estes dados são somente para consulta e não podem ser alterados."},
    CasoCamada{"indice", "List index out of bounds (7)", "Índice fora dos limites da lista (7)."},
    CasoCamada{"transacao", "Transaction is not active", "A transação não está ativa."},
    // every text the data layer raises reads in Portuguese, none behind "Erro do banco de dados:"
    CasoCamada{"parametro", "Parameter 'CODIGO' not found", "Parâmetro 'CODIGO' não encontrado na instrução."},
    CasoCamada{"desconectado", "Database not connected", "O banco de dados não está conectado."},
    CasoCamada{"logico_do_campo", "'talvez' is not a valid boolean value",
               "'talvez' não é um valor lógico válido (Sim ou Não)."},
    CasoCamada{"logico_do_parametro", "'talvez' is not a valid boolean value for parameter 'ATIVO'",
               "'talvez' não é um valor lógico válido para o parâmetro 'ATIVO'."},
    CasoCamada{"inteiro_do_parametro", "'12a' is not a valid integer value for parameter 'CODIGO'",
               "'12a' não é um número válido para o parâmetro 'CODIGO'."},
    CasoCamada{"data_do_parametro", "'32/13/26' is not a valid date value for parameter 'DATA'",
               "'32/13/26' não é uma data válida para o parâmetro 'DATA'."},
    CasoCamada{"texto_longo", "Text too long for parameter 'NOME'",
               "O texto informado é maior que o tamanho permitido para o parâmetro 'NOME'."},
    CasoCamada{"campo_repetido", "Duplicate field name 'CODIGO'", "O campo 'CODIGO' foi declarado duas vezes."},
    CasoCamada{"sem_instrucao", "No modify statement for 'quVenda'", "Não há instrução de alteração definida para 'quVenda'."},
    CasoCamada{"instrucao_vazia", "SQL statement is empty", "A instrução SQL está vazia."},
    CasoCamada{"sem_registros", "The statement returns no result set", "A instrução não retorna registros."},
    CasoCamada{"ja_conectado", "Database is already connected", "O banco de dados já está conectado."},
    CasoCamada{"transacao_ativa", "Transaction is active",
               "Há uma transação em andamento: conclua-a antes desta operação."},
    CasoCamada{"sem_usuario", "User name is missing", "O usuário do banco de dados não foi informado."},
    CasoCamada{"portugues", "'12,3x' não é um valor numérico válido.", "'12,3x' não é um valor numérico válido."},
    CasoCamada{"da_rotina", "Falha de teste nas permissões", "Falha de teste nas permissões"}),
    [](const auto& i) { return std::string(i.param.nome); });

// What the one guard reports for an exception that is none of ours.
TEST(TextosDaCamadaDeDadosGuarda, FalhaDesconhecidaEmPortugues)
{
    EXPECT_EQ(TraduzirExcecao(std::runtime_error("Unknown exception")), "Ocorreu uma falha desconhecida.");
}

TEST(AbortoSilencioso, ReconhecidoPorTipoEPorTexto)
{
    // The type alone is enough to recognise a silent abort; the next line shows that the exact
    // text is enough as well, for an exception of another type.
    EXPECT_TRUE(OperacaoAbortada(db::EAbort()));
    EXPECT_TRUE(OperacaoAbortada(std::runtime_error("Operation aborted")));
    // A text that merely begins in a similar way is an ordinary error and must not be swallowed.
    EXPECT_FALSE(OperacaoAbortada(std::runtime_error("Operação concluída")));
}

// ---------------------------------------------------------------- side effects

class EfeitosDoServidor : public BancoShared {};

TEST_F(EfeitosDoServidor, EstruturaProtegidaMostraOperacaoInvalidaESegue)
{
    // Either code must bring the same warning, though the message text is identical for both.
    for (qint64 codigo : {335544342LL, 335545030LL}) {
        // Messages add up in `tela`; without clearing them the second pass would count two instead
        // of one.
        tela->Clear();
        const db::EIBError e("action cancelled by trigger (1) to preserve data integrity", -607, {codigo});
        // The warning is both shown and returned, so a caller that displayed the result as well
        // would tell the user twice.
        const QString texto = TratarExcecao(e);
        EXPECT_TRUE(texto.startsWith("Operação Inválida.")) << texto.toStdString();
        ASSERT_EQ(tela->MessageTexts().size(), 1);
        EXPECT_TRUE(tela->LastMessage().startsWith("Operação Inválida."));
        // The value -1 means that no end was asked for: after this failure the program carries on.
        EXPECT_EQ(codigoEncerramento, -1);
    }
}

TEST_F(EfeitosDoServidor, ConexaoPerdidaAvisaEEncerraComOCodigoDaConexao)
{
    for (qint64 codigo : {335544721LL, 335544726LL, 335544727LL, 335544856LL, 335544333LL}) {
        tela->Clear();
        // Reset for each code; otherwise the value left by the first would let the others pass
        // without ending anything.
        codigoEncerramento = -1;
        const db::EIBError e("Error reading data from the connection.", -902, {codigo});
        // The fixture records the exit code instead of ending the process, which is why the loop
        // can go on to the next code.
        TratarExcecao(e);
        ASSERT_EQ(tela->MessageTexts().size(), 1) << codigo;
        EXPECT_TRUE(tela->LastMessage().startsWith("ATENÇÃO!")) << codigo;
        EXPECT_TRUE(tela->LastMessage().contains("será fechado"));
        // The caller of the program can tell a lost connection from other endings by this exit
        // code.
        EXPECT_EQ(codigoEncerramento, SaidaConexao) << codigo;
    }
}

TEST_F(EfeitosDoServidor, TraduzirSozinhaNaoTemEfeito)
{
    // 335544727 is one of the codes that end the program in the test above; here it goes to
    // TraduzirExcecao, which only returns a text.
    const db::EIBError e("Error writing data to the connection.", -902, {335544727});
    EXPECT_EQ(TraduzirExcecao(e), "A conexão com o servidor de banco de dados foi perdida.");
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_EQ(codigoEncerramento, -1);
}

TEST_F(EfeitosDoServidor, RelatorioDeErroGravaAntesDeEncerrar)
{
    // The error is built by hand and the test's connection is in fact alive, so the error row can
    // be written and read back.
    const db::EIBError e("connection shutdown", -902, {335544856});
    TratarExcecaoBanco("TarefaDeFundo", e);
    // A row found here together with the exit code below shows that the report came first; a
    // program that really ended before it would leave no trace of the cause.
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT where EXCPROCEDIMENTO = 'TarefaDeFundo'").toInt(), 1);
    EXPECT_EQ(codigoEncerramento, SaidaConexao);
}

// Before a connection exists nothing can be lost: a refused server is told by the caller, the program goes on.
TEST_F(EfeitosDoServidor, SemConexaoUmErroDeRedeNaoEncerra)
{
    // With the main connection closed, 335544721 must neither warn nor end the program, although
    // the same code does both while connected.
    dmGlobal->Database1.Close();
    const db::EIBError e("Unable to complete network request to host \"127.0.0.1\".", -902, {335544721});
    TratarExcecao(e);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_EQ(codigoEncerramento, -1);
}

// ---------------------------------------------------------------- the error table

class TabelaDeErros : public BancoShared {};

TEST_F(TabelaDeErros, UmaLinhaComAsColunasPreenchidas)
{
    Executa("insert into RAMO (COD_RAMO) values ('1')");
    // Repeats the insert above, so the second row breaks the unique key and gives a genuine server
    // error to report.
    const db::EIBError e = Falha([&] { Executa("insert into RAMO (COD_RAMO) values ('1')"); });
    // The third argument is extra text for the row, here the statement that failed.
    TratarExcecaoBanco("[TdmGlobal.GravaRamo]", e, "insert into RAMO (COD_RAMO) values ('1')");

    // A transaction of its own, begun after the report, sees the row already committed, and one
    // query then serves all the column checks.
    db::Transaction t(&dmGlobal->Database1);
    db::Query q(&dmGlobal->Database1, &t);
    q.SetSQLText("select * from ARQLOGEXCEPT");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_GT(q.FieldByName("EXCCODIGO").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("EXCPROCEDIMENTO").AsString(), "[TdmGlobal.GravaRamo]");
    // The column is read as bytes and decoded as UTF-8 here, so that the accents in the headings
    // compare correctly.
    const QString excecao = QString::fromUtf8(q.FieldByName("EXCEXCECAO").AsBytes());
    const QStringList linhas = excecao.split("\r\n");
    // Asserted and not merely expected, because the lines below read up to index 5 and would run
    // past a shorter list.
    ASSERT_GE(linhas.size(), 6);
    EXPECT_EQ(linhas[0], "Banco:" + Banco());
    EXPECT_EQ(linhas[1], "Inicialização do sistema:16/12/26 08:30:15.123");
    EXPECT_EQ(linhas[2], "Form Ativo:Não há form Ativo");
    // No window is open in this test, so a fixed text takes the place of the form's name.
    EXPECT_EQ(linhas[3], "Classe da exceção:EIBError [335544665]");
    // The extra text comes before the "Exceção:" part, which holds the original message followed
    // by the translated one.
    EXPECT_EQ(linhas[4], "insert into RAMO (COD_RAMO) values ('1')");
    EXPECT_TRUE(linhas[5].startsWith("Exceção:"));
    EXPECT_TRUE(excecao.contains("Mensagem Tratada:\nRegistro já cadastrado"));
    EXPECT_EQ(q.FieldByName("EXCUSUARIO").AsString(), "SYSDBA");
    // The absolute difference allows for a clock slightly ahead or behind; two minutes leave room
    // for a slow run.
    EXPECT_LT(std::abs(q.FieldByName("EXCDATA").AsDateTime().secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_EQ(q.FieldByName("EXCFILIAL").AsString(), "01");
    // Mind the columns: EXCUSERMAQUINA holds the computer's name and EXCMAQUINA the system user,
    // the reverse of what their names suggest.
    EXPECT_EQ(q.FieldByName("EXCUSERMAQUINA").AsString(), Get_Nome_Computador());
    EXPECT_EQ(q.FieldByName("EXCMAQUINA").AsString(), NomeUsuarioSistema());
    EXPECT_TRUE(q.FieldByName("EXCVERSAOSISTEMA").AsDateTime().isValid());
    EXPECT_TRUE(q.FieldByName("EXCPRINT").IsNull());   // UGTIRAPRINT is "N"
    q.Close();
    t.Commit();
    // Reporting to the table is silent; telling the user is left to the caller.
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(TabelaDeErros, AbortoSilenciosoNaoGravaNada)
{
    // Three ways to recognise a cancelled operation: the exception's type, the extra text when
    // there is no exception, and the message of an exception of another type. In none of them is a
    // row written.
    TratarExcecaoBanco("Rotina", db::EAbort());
    TratarExcecaoBanco("Rotina", nullptr, "Operação anulada pelo usuário");
    TratarExcecaoBanco("Rotina", std::runtime_error("Operation aborted"));
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), 0);
}

TEST_F(TabelaDeErros, SemExcecaoGravaOTextoExtra)
{
    // A null exception is allowed: the failure is then described by the extra text alone, which
    // ends the stored text.
    TratarExcecaoBanco("EnviarEmail", nullptr, "Falha ao enviar o e-mail: servidor recusou");
    const QString excecao = QString::fromUtf8(Valor("select EXCEXCECAO from ARQLOGEXCEPT").toByteArray());
    EXPECT_TRUE(excecao.endsWith("Falha ao enviar o e-mail: servidor recusou")) << excecao.toStdString();
}

TEST_F(TabelaDeErros, NomeLongoNaoCustaALinha)
{
    TratarExcecaoBanco(QString(200, 'R'), std::runtime_error("falhou"));
    // 200 characters go in and 80 are kept, so a long routine name shortens the entry instead of
    // losing the whole row.
    EXPECT_EQ(Valor("select char_length(EXCPROCEDIMENTO) from ARQLOGEXCEPT").toInt(), 80);
}

TEST_F(TabelaDeErros, FalhaDoInsertEEngolida)
{
    // the number the next error row takes is held by a row already there
    Executa("insert into ARQLOGEXCEPT (EXCCODIGO, EXCPROCEDIMENTO) select gen_id(GEN_ARQLOGEXCEPT_ID, 0) + 1, 'ocupado' "
            "from RDB$DATABASE");
    // Checked at compile time: reports are made from within exception handlers, where a second
    // exception would hide the first.
    static_assert(noexcept(TratarExcecaoBanco(QString(), nullptr)), "the error report never raises");
    // gen_id with a step of 0 reads the generator without moving it. If it stands at 5, the row
    // above occupies 6, the report draws 6 too, and its insert is refused by the key.
    TratarExcecaoBanco("Rotina", std::runtime_error("falhou"));
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    // list() joins the names of all rows, so the single word shows both that the new row is absent
    // and that the old one is untouched.
    EXPECT_EQ(Valor("select list(EXCPROCEDIMENTO) from ARQLOGEXCEPT").toString(), "ocupado") << "the row was refused";
}

TEST_F(TabelaDeErros, CapturaDaJanelaQuandoPedida)
{
    Executa("update EA set UGTIRAPRINT = 'S'");
    // The switch is read from the open company query, which keeps the old "N" until it is opened
    // again.
    dmGlobal->quEmpresa.Close();
    dmGlobal->quEmpresa.Open();
    QWidget janela;
    janela.setObjectName("fmTeste");
    janela.resize(200, 100);
    janela.show();
    janela.activateWindow();
    // Showing and activating a window take effect through events; without handling them the window
    // could not be active yet when the report looks for it.
    QApplication::processEvents();
    TratarExcecaoBanco("Rotina", std::runtime_error("falhou"));
    const QByteArray print = Valor("select EXCPRINT from ARQLOGEXCEPT").toByteArray();
    // Some platforms, such as one without a screen, never activate a window, so the expected
    // result depends on what happened here.
    if (QApplication::activeWindow() == &janela) {
        // The column holds the path of the picture and not the picture itself; the file is written
        // in the SqlQuery folder under the program folder.
        const QString caminho = QString::fromUtf8(print);
        EXPECT_TRUE(caminho.startsWith(Pasta() + "/SqlQuery/")) << caminho.toStdString();
        EXPECT_TRUE(caminho.endsWith(".jpg"));
        EXPECT_TRUE(QFile::exists(caminho));
    } else {
        EXPECT_TRUE(print.isEmpty());   // no active window on this platform: nothing to capture
    }
}

// ---------------------------------------------------------------- statement text for traces

TEST_F(TabelaDeErros, SQLComParametrosEscritos)
{
    // The query is never opened, so the columns need not exist in RAMO; only its text and
    // parameters matter.
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1);
    // Two traps are built in: ':NAO' stands inside a quoted text and :COMENTARIO after a comment
    // mark, so neither is a parameter. The line break ends the comment, so :DATA and :SENHA count
    // again.
    q.SetSQLText("select * from RAMO where NOME = :NOME and ID > :ID and ':NAO' <> '' -- :COMENTARIO\n"
                 "and :DATA is not null and :SENHA = :SENHA");
    // The apostrophe has to be doubled in the written text, or it would end the literal early.
    q.ParamByName("NOME").SetAsString("D'Ávila");
    q.ParamByName("ID").SetAsFloat(1.5);
    // The trace writes month before day, so 5 March appears as 03/05/2024; a reader used to day
    // first would take it for 3 May.
    q.ParamByName("DATA").SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    // A parameter of this name is written as four asterisks, both within the statement and in the
    // list after it.
    q.ParamByName("SENHA").SetAsString("segredo");
    EXPECT_EQ(GetSQLtextComParametros(q), q.SQLText());   // switches off: the text as it is
    // The second argument asks for the written-out form even while the log switch is off.
    const QString t = GetSQLtextComParametros(q, true);
    // Keeps only what stands before the parameter list, that is, the statement with its values
    // filled in.
    EXPECT_EQ(t.section("\n-- [Parametros]:", 0, 0),
              "select * from RAMO where NOME = 'D''Ávila' and ID > 1.5 and ':NAO' <> '' -- :COMENTARIO\n"
              "and '03/05/2024 14:07:09' is not null and '****' = '****'");
    // The list follows the order in which the parameters first appear, and each line is a SQL
    // comment so that the whole text can still be run.
    EXPECT_TRUE(t.contains("\n-- [Parametros]:\n-- NOME = 'D''Ávila'\n-- ID = 1.5\n"));
    EXPECT_FALSE(t.contains("segredo"));
    // The global switch alone gives the same text as the explicit argument.
    bGravaLog = true;
    EXPECT_EQ(GetSQLtextComParametros(q), t);
    // The switch is global and outlives the test, so it is turned off again to keep later tests
    // from writing to the log.
    bGravaLog = false;

    // as a routine's trace line: the same text, written only while the trace is on
    {
        TraceScope traco("[SQLComParametrosEscritos]");
        // A value used nowhere else, so that its absence from the file shows that the first
        // TraceSQL call wrote nothing.
        q.ParamByName("NOME").SetAsString("Fora do Traço");
        TraceSQL(traco, q);
        // Brings back the earlier value, so that the traced text can be compared with `t`.
        q.ParamByName("NOME").SetAsString("D'Ávila");
        bGravaLog = true;
        TraceSQL(traco, q);
        bGravaLog = false;
    }
    QFile arquivo(ArquivoLogAtual());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString trace = QString::fromUtf8(arquivo.readAll());
    // The scope's name is what ties a line in the trace to the routine that ran the statement.
    EXPECT_TRUE(trace.contains("([SQLComParametrosEscritos]);#")) << trace.right(400).toStdString();
    // Looks for the first line of the statement only; how the trace lays out the following lines
    // is not checked here.
    EXPECT_TRUE(trace.contains(t.section('\n', 0, 0))) << trace.right(400).toStdString();
    EXPECT_FALSE(trace.contains(QString::fromUtf8("Fora do Traço")));
}
