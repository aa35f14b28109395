// Posting the company record: the checks before the post, the reasons asked after it, the audit rows and the
// database objects some parameters install or remove.
#include "support/BancoParametros.h"
#include "admin/uEmpresaParametros.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "schema/catalogue/estoque_local.h"
#include "schema/upgrade/Atualizacao.h"
#include "shared/uGlobal.h"
#include <QByteArray>
#include <algorithm>
#include <map>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QIODevice>

namespace {

// Exactly at the minimum of 20 characters that the post demands, so it proves the limit itself is
// accepted.
const QString motivo20 = "Motivo com vinte car";          // 20 characters
// 26 characters, well over the minimum. It differs from motivo20, so a stored row shows which
// queued answer it received.
const QString motivo25 = "Ajuste pedido pelo gerente";

// Shared helpers for the tests that post the company record. The prompts are answered from a queue
// filled beforehand, and the results are read back from the database with Valor and Ea.
class PostagemEmpresa : public BancoParametros {
protected:
    // Posts the record answering each reason box in turn.
    void Posta(const QStringList& motivos = {})
    {
        // The answers must be queued before the save, because the reason boxes open while
        // SalvarAlteracoes runs and take their answers in this order.
        for (const QString& m : motivos)
            tela->AnswerText(m);
        // Edits reach the table through SalvarAlteracoes here; the tests that expect a refusal
        // call Post directly so that they can catch the exception.
        dm->SalvarAlteracoes(dm->quEmpresa);
        // A leftover answer means fewer boxes opened than the test listed, so the length of
        // motivos is itself an assertion on how many reasons are asked.
        EXPECT_EQ(tela->Pending(), 0) << "every reason was asked";
    }
    // Counts the audit rows, one per changed parameter. The condition is pasted into the SQL as it
    // stands, and the default matches every row.
    int Linhas(const QString& condicao = "1 = 1")
    {
        return Valor("select count(*) from EALOGPARAMS where " + condicao).toInt();
    }
    // Looks an object up in the Firebird system tables: "T" means a trigger, and whatever else is
    // passed is looked up as a procedure. Names must be given in upper case, the way Firebird
    // stores unquoted identifiers.
    bool Existe(const QString& tipo, const QString& nome)
    {
        // The text stops just before the comparison, so that the line below can add the name for
        // either table.
        const QString tabela = tipo == "T" ? "rdb$triggers where rdb$trigger_name" : "rdb$procedures where rdb$procedure_name";
        return Valor("select count(*) from " + tabela + " = '" + nome + "'").toInt() > 0;
    }
    // A folder holding the three programs of the update repository, with its final separator.
    QString Repositorio(const QString& nome)
    {
        const QString pastaRepo = Pasta() + nome + "/";
        QDir().mkpath(pastaRepo);
        // The three files are created empty. Opening them for writing is enough to make them
        // exist, and each QFile closes when its turn of the loop ends.
        for (const char* arquivo : {"SISTEMA", "libMor3Ug70.so", "AtuMor3"}) {
            QFile f(pastaRepo + arquivo);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        return pastaRepo;
    }
    // The texts of the reason boxes in the order they were shown. A box that is asked again after
    // a refusal or a cancel appears again, so this counts askings, not fields.
    QStringList Perguntas() const
    {
        QStringList r;
        for (const ui::Shown& s : tela->History())
            if (s.kind == ui::PromptKind::Text)
                r << s.text;
        return r;
    }
};

// Covers the whole path of a post with three changed fields: the order of the questions, the two
// ways an answer is turned down, and the rows written afterwards.
TEST_F(PostagemEmpresa, TresAlteracoesPedemTresMotivosNaOrdemDosCampos)
{
    ConectarEmpresa();
    db::DataSet& ds = Empresa();
    ds.FieldByName("JMD").SetAsString("0,33");
    ds.FieldByName("FAX").SetAsString("5133334444");
    // SetText takes the text the user sees, "Sim", while the stored value is the code "S", which
    // is what the audit row is checked for below.
    ds.FieldByName("UGPEDIRFILIAL").SetText("Sim");
    // The expected order is worked out from the dataset's own field positions, so the test keeps
    // holding if the fields are rearranged, provided the questions follow them.
    QStringList ordem{"JMD", "FAX", "UGPEDIRFILIAL"};
    std::sort(ordem.begin(), ordem.end(),
              [&](const QString& a, const QString& b) { return ds.FieldByName(a).Index() < ds.FieldByName(b).Index(); });

    // The first field uses up three queued answers: this short one, the cancel and then motivo20.
    // The other two fields take one each, which makes the five questions counted below.
    tela->AnswerText("Motivo curto de 19c");   // 19 characters: refused with the notice
    tela->Cancel(ui::PromptKind::Text);         // cancelled: asked again
    Posta({motivo20, motivo25, motivo25});

    // Positions 0, 1 and 2 are the same question for the first field, so the second field is found
    // at 3 and the third at 4.
    const QStringList perguntas = Perguntas();
    ASSERT_EQ(perguntas.size(), 5);
    // each by its label, or its caption in the editor where it has no label of its own
    const std::map<QString, QString> nomes{{"JMD", QString::fromUtf8("Juros mora dia percentual")},
                                           {"FAX", "Fax"}, {"UGPEDIRFILIAL", "Pedir Filial no LogON"}};
    EXPECT_EQ(perguntas[0], "Qual o motivo da alteração do campo " + nomes.at(ordem[0]) + "?");
    EXPECT_EQ(perguntas[3], "Qual o motivo da alteração do campo " + nomes.at(ordem[1]) + "?");
    EXPECT_EQ(perguntas[4], "Qual o motivo da alteração do campo " + nomes.at(ordem[2]) + "?");
    EXPECT_TRUE(tela->MessageTexts().contains("O motivo da alteração deve ter no mínimo 20 caracteres."));

    EXPECT_EQ(Linhas(), 3);
    // In SQL a null operand makes the whole concatenation null, so this also proves that the old
    // value of a field that was empty is stored as an empty string. The two adjacent bars in the
    // expected text are that empty old value.
    EXPECT_EQ(Valor("select LPFILIAL || '|' || LPOLDVALUE || '|' || LPNEWVALUE || '|' || LPMOTIVO || '|' || LPUSUARIO"
                    " from EALOGPARAMS where LPCAMPO = 'FAX'")
                  .toString(),
              "01||5133334444|" + (ordem[0] == "FAX" ? motivo20 : motivo25) + "-->PC:\"" + Get_Nome_Computador() +
                  "\"|SYSDBA");
    EXPECT_EQ(Valor("select LPNEWVALUE from EALOGPARAMS where LPCAMPO = 'UGPEDIRFILIAL'").toString(), "S");
    // The general log gets a single row for the whole post, while EALOGPARAMS gets one for each of
    // the three fields.
    EXPECT_EQ(Valor("select count(*) from ArqLog where ACAO = 'Alterou Parâmetros da Empresa 01'"
                    " and OBSERVACAO starting with 'Razão Social: '")
                  .toInt(),
              1);
}

// A field named by its label where it has one, by its caption in the editor where it has only that: never by
// its column name when the editor shows it under a caption.
TEST_F(PostagemEmpresa, OMotivoPedidoNomeiaOCampoPeloRotulo)
{
    ConectarEmpresa();
    db::DataSet& ds = Empresa();
    ds.FieldByName("NFCALCULAPORITEM").SetText("Sim");
    ds.FieldByName("UGPEDIRFILIAL").SetText("Sim");
    // Which field is asked first doesn't matter here, so the questions are looked for with
    // contains instead of by position.
    Posta({motivo20, motivo25});
    const QStringList perguntas = Perguntas();
    EXPECT_TRUE(perguntas.contains(QString::fromUtf8(
        "Qual o motivo da alteração do campo Efetuar Cálculo dos Impostos Pela Operação do Item?")))
        << perguntas.join("\n").toStdString();
    EXPECT_TRUE(perguntas.contains(QString::fromUtf8("Qual o motivo da alteração do campo Pedir Filial no LogON?")))
        << perguntas.join("\n").toStdString();
}

// Two kinds of exception to the audit: fields that leave no row at all, and a password whose row
// is written without its values.
TEST_F(PostagemEmpresa, LogotipoESenhasNaoGravamValoresNoLog)
{
    ConectarEmpresa();
    db::DataSet& ds = Empresa();
    ds.FieldByName("LOGO01").SetAsBytes(QByteArray("BM logotipo"));
    ds.FieldByName("DRAVEDEVELOPER").SetAsString("S");
    // No reasons are queued, so the post has to go through without opening a single reason box.
    Posta();
    EXPECT_EQ(Linhas(), 0) << "a logo or the developer switch asks no reason";

    Empresa().FieldByName("SENHAEXCLUSAOVENDAS").SetText("abc123");
    Posta({motivo25});
    // The change and its reason are recorded but both value columns are blank. The second count
    // rules out a further row for the same field that would carry the password.
    EXPECT_EQ(Linhas("LPCAMPO = 'SENHAEXCLUSAOVENDAS' and LPOLDVALUE = '' and LPNEWVALUE = ''"), 1);
    EXPECT_EQ(Linhas("LPCAMPO = 'SENHAEXCLUSAOVENDAS'"), 1);
}

// A long value must be saved whole in the company record even though the audit column takes just
// its first 150 characters.
TEST_F(PostagemEmpresa, RepositorioDe200CaracteresGravaSuaLinhaCortada)
{
    QString nome = "repositorio";
    ConectarEmpresa();
    // Pads the folder name until the full path reaches 200 characters. With a base folder of 30
    // characters the path starts at 30 + 11 + 1 = 42, so 158 letters are added.
    while ((Pasta() + nome + "/").size() < 200)
        nome += "x";
    // The name is cut by whatever exceeds 200, which matters when the base folder is already so
    // long that the loop never runs. Repositorio then creates the folder with the three programs,
    // so the value passes the repository check.
    const QString repositorio = Repositorio(nome.left(nome.size() - ((Pasta() + nome + "/").size() - 200)));
    // Stops here if the path could not be brought to 200, since the comparisons below would then
    // prove nothing about the cut.
    ASSERT_EQ(repositorio.size(), 200);
    Empresa().FieldByName("UGREPOSITORIODADOS").SetAsString(repositorio);
    Posta({motivo25});
    EXPECT_EQ(Ea("UGREPOSITORIODADOS"), repositorio);
    EXPECT_EQ(Valor("select LPNEWVALUE from EALOGPARAMS where LPCAMPO = 'UGREPOSITORIODADOS'").toString(),
              repositorio.left(150));
}

// A refused post must throw, show its own notice and leave the record open for correction with the
// typed value intact.
TEST_F(PostagemEmpresa, ChecagensRecusamEORegistroFicaEmEdicao)
{
    ConectarEmpresa();
    const QString repositorio = Repositorio("repo");
    // Each case breaks one check. The repository folder exists and holds its three programs, yet
    // the value is refused because chopped(1) drops the final separator; the other two name a
    // folder and an operation that don't exist.
    struct Caso {
        const char* campo;
        QString valor;
        QString inicioMensagem;
    } casos[] = {
        {"UGREPOSITORIODADOS", repositorio.chopped(1), "Não foi possível encontrado no repositório de dados("},
        {"UGCAMINHOBOLETO", Pasta() + "naoexiste", "Diretório \"" + Pasta() + "naoexiste\" para armazenar"},
        {"ATCODOPESERVICO", "999", "Operação \"999\" não encontrada."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        Empresa().FieldByName(c.campo).SetAsString(c.valor);
        // Post is called directly, without SalvarAlteracoes, so the exception reaches the test.
        EXPECT_ANY_THROW(dm->quEmpresa.Post());
        EXPECT_TRUE(tela->LastMessage().startsWith(c.inicioMensagem)) << tela->LastMessage().toStdString();
        EXPECT_EQ(dm->quEmpresa.State(), db::DataSetState::dsEdit);
        EXPECT_EQ(dm->quEmpresa.FieldByName(c.campo).AsString(), c.valor) << "the typed value stays";
        // The record is still being edited, so the bad value has to be cleared or the next case
        // could be stopped by this check instead of its own.
        dm->quEmpresa.FieldByName(c.campo).Clear();
    }
    // None of the posts passed, so no audit row may have been left behind.
    EXPECT_EQ(Linhas(), 0);
}

// Unlike the repository, a slip folder typed without its final separator is accepted and
// completed.
TEST_F(PostagemEmpresa, PastaDeBoletosGanhaABarraFinal)
{
    ConectarEmpresa();
    const QString semBarra = Pasta().chopped(1);
    Empresa().FieldByName("UGCAMINHOBOLETO").SetAsString(semBarra);
    Posta({motivo25});
    EXPECT_EQ(Ea("UGCAMINHOBOLETO"), Pasta());
    // The post also refreshes the session's folder, so the new path is in force without reopening
    // the record.
    EXPECT_EQ(sCaminhoBoleto, Pasta());
    // Saving another folder in between makes the later return to Pasta() a real change that is
    // posted and asks for a reason. The folder may be created after the assignment because its
    // existence is checked at the post.
    Empresa().FieldByName("UGCAMINHOBOLETO").SetAsString(Pasta() + "x");
    QDir().mkpath(Pasta() + "x");
    Posta({motivo25});
    Empresa().FieldByName("UGCAMINHOBOLETO").SetAsString(Pasta());
    Posta({motivo25});
    EXPECT_EQ(Ea("UGCAMINHOBOLETO"), Pasta()) << "with its separator it stays";
}

TEST_F(PostagemEmpresa, PosicaoDeEstoquePerguntaEAgeDepoisDoPost)
{
    // Set in the table before connecting, so the record is opened with "S" as its old value.
    Executa("update EA set PRSALVARPOSICAO = 'S'");
    ConectarEmpresa();
    {
        // Installs the objects directly, without the parameter's question, so the test starts from
        // a database that has something to remove.
        schema::Esquema e(schema::ContextoDmGlobal(*dm));
        schema::InserirSTPAtualizaEstoquePeloLocal(e);
    }
    ASSERT_TRUE(Existe("T", "TR_ATUALIZAPOSICAOLOCALINSERT"));

    // "Não": saved as "N", the objects stay
    Empresa().FieldByName("PRSALVARPOSICAO").SetText("Não");
    // The second argument is part of the expected question, which ties the answer to the disabling
    // prompt. "Não" refuses the removal, not the change of the parameter.
    tela->AnswerQuestion("Não", "Para desabilitar o parâmetro \"Salvar Posição de Estoque dos Locais\"");
    Posta({motivo25});
    EXPECT_EQ(Ea("PRSALVARPOSICAO"), "N");
    EXPECT_TRUE(Existe("T", "TR_ATUALIZAPOSICAOLOCALINSERT"));

    // back to "S" with "Sim" installs, then "S" to "N" with "Sim" removes
    Empresa().FieldByName("PRSALVARPOSICAO").SetText("Sim");
    // Enabling is also answered "Não". This step brings the parameter back to "S", so that the
    // next change to "N" asks its question again while the trigger from the setup is there to be
    // removed.
    tela->AnswerQuestion("Não", "Para habilitar o parâmetro");
    Posta({motivo25});
    Empresa().FieldByName("PRSALVARPOSICAO").SetText("Não");
    tela->AnswerQuestion("Sim", "será necessário excluir as triggers");
    Posta({motivo25});
    EXPECT_FALSE(Existe("T", "TR_ATUALIZAPOSICAOLOCALINSERT"));
}

// The answer "Sim" is given before the remaining checks have run, so an action agreed to in a post
// that fails must be forgotten with it.
TEST_F(PostagemEmpresa, AcaoPendenteNaoPassaParaOProximoPost)
{
    Executa("update EA set PRSALVARPOSICAO = 'S'");
    ConectarEmpresa();
    {
        schema::Esquema e(schema::ContextoDmGlobal(*dm));
        schema::InserirSTPAtualizaEstoquePeloLocal(e);
    }
    Empresa().FieldByName("PRSALVARPOSICAO").SetText("Não");
    Empresa().FieldByName("UGCAMINHOBOLETO").SetAsString(Pasta() + "naoexiste");   // a later check aborts
    tela->AnswerQuestion("Sim", "será necessário excluir as triggers");
    // The question is answered first and then the missing slip folder stops the post, leaving a
    // removal agreed to but not carried out.
    EXPECT_ANY_THROW(dm->quEmpresa.Post());
    dm->CancelarAlteracoes(dm->quEmpresa);
    // Tag must be back at zero once the changes are cancelled; the post below then shows that the
    // removal did not survive.
    EXPECT_EQ(dm->quEmpresa.Tag, 0);

    // An unrelated change, so that a removal happening now could come just from the aborted post.
    Empresa().FieldByName("FAX").SetAsString("1234");
    Posta({motivo25});
    EXPECT_TRUE(Existe("T", "TR_ATUALIZAPOSICAOLOCALINSERT")) << "the aborted post's removal was not carried over";
}

TEST_F(PostagemEmpresa, DeNuloParaSimNaoPergunta)
{
    // The old value must be null and not "N": the case is a parameter that was never set, which is
    // turned on without the enabling question.
    Executa("update EA set PRSALVARPOSICAO = null");
    ConectarEmpresa();
    Empresa().FieldByName("PRSALVARPOSICAO").SetText("Sim");
    Posta({motivo25});   // the double fails on any question
    EXPECT_EQ(Ea("PRSALVARPOSICAO"), "S");
}

TEST_F(PostagemEmpresa, LocalDeEstoqueNaoDesligaAPosicaoEOAviso)
{
    Executa("update EA set PRSALVARPOSICAO = 'S', PRAVISALOCAL = 'S', LOCALESTOQUE = 'S'");
    ConectarEmpresa();
    Empresa().FieldByName("LOCALESTOQUE").SetText("Não");
    // The two dependent parameters change as soon as LOCALESTOQUE does, before anything is posted.
    EXPECT_EQ(dm->quEmpresa.FieldByName("PRSALVARPOSICAO").AsString(), "N");
    EXPECT_EQ(dm->quEmpresa.FieldByName("PRAVISALOCAL").AsString(), "N");
    tela->AnswerQuestion("Não", "Para desabilitar o parâmetro");
    // One reason for the field the user changed and one for each of the two it switched off; the
    // position question is still asked once.
    Posta({motivo25, motivo25, motivo25});
}

TEST_F(PostagemEmpresa, NumeroDoPedidoPerguntaSoForaDoPadrao)
{
    Executa("update EA set PVNUMERO = 'P'");
    ConectarEmpresa();
    // This question belongs to the field and not to the post, so its answer has to be queued
    // before the assignment.
    tela->AnswerQuestion("Não", "19 de Outubro de 2012 - Aumentar tamanho do Número do Pedido");
    Empresa().FieldByName("PVNUMERO").SetAsString("1");
    // Already consumed although nothing was posted, which proves that the assignment asked it.
    EXPECT_EQ(tela->Pending(), 0);
    Empresa().FieldByName("PVNUMERO").SetAsString("P");   // asks nothing
    dm->CancelarAlteracoes(dm->quEmpresa);
}

TEST_F(PostagemEmpresa, GeradorDoNumeroDoDocumentoNoMaiorNumeroDaSerieE)
{
    // Of the three documents just this one has both a series starting with E and branch 01. The
    // 9999 is in series 1 and the 5000 in branch 02, so a lookup that ignored either condition
    // would give a larger number.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values (1234, 'E1', '01', '00001', 1)");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values (9999, '1', '01', '00001', 1)");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC) values (5000, 'E1', '02', '00001', 1)");
    ConectarEmpresa();
    // The generator is set by the assignment itself; the record is not posted in this test.
    Empresa().FieldByName("UGNFNUMEROGENERATOR").SetAsString("S");
    // A step of 0 reads the generator without advancing it.
    EXPECT_EQ(Valor("select gen_id(GEN_MEDOCUMENTO_01, 0) from rdb$database").toInt(), 1234);
}

// The card-brand and loyalty-point creators need tables of the finance and customer steps that a new database
// does not have yet; the cost-of-goods-sold procedures are checked, and the loyalty mode 0 removes.
TEST_F(PostagemEmpresa, CMVInstalaSuasProceduresEPontuacaoZeroRemove)
{
    ConectarEmpresa();
    db::DataSet& ds = Empresa();
    ds.FieldByName("UGCALCULOCMVSP").SetText("Sim");
    ds.FieldByName("UGCONTROLEPONTUACAO").SetText("0 - Nenhum");
    Posta({motivo25, motivo25});
    EXPECT_TRUE(Existe("P", "SPACEM14MCSP_INSERE"));
    EXPECT_FALSE(Existe("T", "TR_AVEC85IT_PONTUACAO_1"));
}

TEST_F(PostagemEmpresa, SemMensagensOPostTerminaComOMotivoAutomatico)
{
    ConectarEmpresa();
    // Switched off after the connection, so the silence applies to the post and no reason has to
    // be queued.
    bDesligarMensagens = true;
    Empresa().FieldByName("FAX").SetAsString("1234");
    dm->SalvarAlteracoes(dm->quEmpresa);
    // With nobody to ask, a fixed text takes the place of the typed reason and still gets the
    // computer name appended.
    EXPECT_EQ(Valor("select LPMOTIVO from EALOGPARAMS where LPCAMPO = 'FAX'").toString(),
              "Alteração feita por rotina automática, sem usuário para informar o motivo.-->PC:\"" +
                  Get_Nome_Computador() + "\"");
}

} // namespace
